/*
 * Keeps the station's entry form and brings the screen, the scale and the reader into line with
 * it. The form itself lives in the shared EstadoEstacao as tela.formaEntrada. escolher and
 * definirFormaEntradaProduto save the earlier form, write the new one and then call
 * cxRadioGroup1Click, which takes no argument and derives the other flags from the stored value.
 * aplicarPadrao sets the opening value without touching a device. The object holds references, so
 * the state, scale, cycle and reader must outlive it.
 */
#include "FormaEntradaEstacao.h"

#include "BalancaEstacao.h"
#include "CicloPesagemEstacao.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "EntradaProdutoAcoes.h"
#include "EstadoPesagem.h"
#include "LeitorCodigoBarras.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
// The class is not a QObject and has no tr of its own, so the translation context is named by hand
// here. Translations are found under exactly this context.
QString tr(const char* texto)
{
    return QCoreApplication::translate("desossa::FormaEntradaEstacao", texto);
}
} // namespace

FormaEntradaEstacao::FormaEntradaEstacao(EstadoEstacao& estado, BalancaEstacao& balanca,
                                         CicloPesagemEstacao& ciclo, LeitorCodigoBarras& leitor)
    : m_estado(estado), m_balanca(balanca), m_ciclo(ciclo), m_leitor(leitor)
{}

// The code is trimmed and uppercased first, so " m " counts as M. B gives 0 without a slaughter
// date and 2 with one, M gives 1 or 2, L gives 2 and A gives 3 either way.
int FormaEntradaEstacao::formaPadrao(const QString& padrao, bool comDataAbate, int atual)
{
    const QString p = padrao.trimmed().toUpper();
    int forma = atual;
    if (p.isEmpty() || p == u"B"_s)
        forma = comDataAbate ? FormaLeitor : FormaBalanca;
    else if (p == u"M"_s)
        forma = comDataAbate ? FormaLeitor : FormaManual;
    else if (p == u"L"_s)
        forma = FormaLeitor;
    else if (p == u"A"_s)
        forma = FormaLeitorBalanca;
    // Relies on the enum's numbers: the two forms without a reader are 0 and 1, below FormaLeitor.
    // It matters for an unknown code that kept atual: 1 with a slaughter date becomes 2, while 3
    // stays 3.
    if (comDataAbate && forma < FormaLeitor)
        forma = FormaLeitor;
    return forma;
}

// The form is the index, so the array must keep the order of the enum: 3 gives "A". A form outside
// 0 to 3 gives a null string instead of a read past the array.
QString FormaEntradaEstacao::valor(int forma)
{
    static const char* valores[] = {"B", "M", "L", "A"};
    return forma >= 0 && forma < 4 ? QString::fromLatin1(valores[forma]) : QString();
}

void FormaEntradaEstacao::aplicarPadrao()
{
    EstadoEstacao& e = m_estado;
    TelaEstacao& t = e.tela;
    t.formaEntrada = formaPadrao(e.painel.linha.formaEntradaPadrao,
                                 e.painel.ordem.dataAbate.isValid(), t.formaEntrada);
    // Manual weighing needs both worker flags at 1. The test comes after the default is chosen
    // because it may take that default back: M without a slaughter date gives 1, which turns into
    // 0 when the item is disabled.
    t.itemManualHabilitado = e.funcionario.PERMITE_PESAGEM_DESOSSA_MANUAL == 1 &&
                             e.funcionario.PESAGEM_DESOSSA_MANUAL == 1;
    if (!t.itemManualHabilitado && t.formaEntrada == FormaManual)
        t.formaEntrada = FormaBalanca;
}

void FormaEntradaEstacao::cxRadioGroup1Editing()
{
    m_estado.indexFormaEntradaAntigo = m_estado.tela.formaEntrada;
}

void FormaEntradaEstacao::escolher(int forma)
{
    if (forma < 0 || forma > 3)
        return;
    if (forma == FormaManual && !m_estado.tela.itemManualHabilitado)
        return;
    // The earlier form must be saved before the next line overwrites it. Refused choices have
    // returned by now, so they leave the saved form alone too.
    cxRadioGroup1Editing();
    m_estado.tela.formaEntrada = forma;
    cxRadioGroup1Click();
}

void FormaEntradaEstacao::exibirEnderecamento()
{
    const int f = m_estado.tela.formaEntrada;
    m_estado.tela.enderecamentoVisivel = f == FormaBalanca || f == FormaManual;
}

void FormaEntradaEstacao::abrirPortaLeitor()
{
    if (m_leitor.parametros().TipoLeitor == u"S"_s)
        m_leitor.abrirPorta();
}

// Stops at the first missing setting, so the operator sees one error at a time. FormaLeitorBalanca
// faces the scale tests and the reader test, while FormaManual passes all three. A serial scale
// without a port is still accepted when TerminalSemPortaSerial is not 0.
bool FormaEntradaEstacao::terminalConfigurado(int forma)
{
    EstadoEstacao& e = m_estado;
    const TParametrizacaoPeriferico& p = e.pesagem->parametroPeriferico;
    const bool usaBalanca = forma == FormaBalanca || forma == FormaLeitorBalanca;
    const QString terminal = tr("Terminal: ") + e.painel.nomeTerminal;
    if (p.balancaComunicacao == u"S"_s && p.PortaComunicacao.isEmpty() && usaBalanca &&
        p.TerminalSemPortaSerial == 0) {
        e.dialogos->erro(
            terminal +
            tr(". É necessário configurar a porta da Balança em Parâmetros de Produção!!"));
        return false;
    }
    if (p.balancaComunicacao == u"I"_s && p.balancaIP.isEmpty() && usaBalanca) {
        e.dialogos->erro(
            terminal + tr(". É necessário configurar o IP da Balança em Parâmetros de Produção!!"));
        return false;
    }
    if ((forma == FormaLeitor || forma == FormaLeitorBalanca) &&
        p.PortaComunicacaoLeitor.isEmpty() && p.TipoLeitor != u"L"_s) {
        e.dialogos->erro(
            terminal +
            tr(". É necessário configurar a porta do Leitor em Parâmetros de Produção!!"));
        return false;
    }
    return true;
}

void FormaEntradaEstacao::atualizarPaineisTara()
{
    // The product part is optional; without it there are no tare panels to refresh.
    if (!m_estado.produto)
        return;
    m_estado.produto->habilitaPaineisTara(m_estado.codigoProduto.trimmed());
    m_estado.produto->atualizarVaraRecipiente();
    m_estado.produto->setTaraRecipiente();
}

// Applies the form already stored in tela.formaEntrada, so that has to be written first. If the
// terminal is not configured for it, steps 4 to 10 are skipped and just the tare panels are
// refreshed.
void FormaEntradaEstacao::cxRadioGroup1Click()
{
    EstadoEstacao& e = m_estado;
    TelaEstacao& t = e.tela;
    EstadoPesagem& l = *e.pesagem;
    const FuncionarioEstacao& f = e.funcionario;
    const int forma = t.formaEntrada;
    const bool prix = l.balancaPrix();

    // 1. Scale choice.
    m_balanca.exibirEscolha();
    if (t.escolhaBalancaVisivel)
        m_balanca.cmbBalancaClick();

    // 2. "Pesagem Manual" inside the reader-and-scale form.
    if (f.PERMITE_PESAGEM_DESOSSA_MANUAL == 1) {
        if (forma == FormaManual || forma == FormaLeitorBalanca) {
            // Two cases fall through here and leave the box and pesagemManual as they were:
            // FormaManual, and FormaLeitorBalanca for a worker with PESAGEM_DESOSSA_LEITOR 1 when
            // versaoControleEstoque is not 1.
            if (f.PESAGEM_DESOSSA_LEITOR == 1 && forma == FormaLeitorBalanca &&
                e.versaoControleEstoque == 1) {
                t.chkPesagemManualVisivel = true;
            } else if (f.PESAGEM_DESOSSA_LEITOR == 0 && forma == FormaLeitorBalanca) {
                t.chkPesagemManualVisivel = false;
                l.pesagemManual = false;
            }
        } else {
            t.chkPesagemManualVisivel = false;
            l.pesagemManual = false;
        }
    }

    // 3. The terminal must be configured for the form.
    if (!terminalConfigurado(forma)) {
        atualizarPaineisTara();
        return;
    }

    // 4.
    t.panelEtiquetaVisivel = false;
    l.manualF12 = false;
    // Drops label text left over from the earlier form. Step 7 may open the field again, so this
    // has to come first.
    CheckBox2Click(false);
    e.verifica_forma_entrada = forma != FormaManual;
    t.pnlQtdManualVisivel = forma == FormaManual && f.PERMITE_PESAGEM_DESOSSA_MANUAL == 1;
    const bool usaBalanca = forma == FormaBalanca || forma == FormaLeitorBalanca;
    t.panel3Visivel = usaBalanca;
    t.gancheiraHabilitada = usaBalanca;
    if (!usaBalanca)
        t.gancheiraMarcada = false;

    if (forma == FormaBalanca || forma == FormaManual || forma == FormaLeitorBalanca) {
        // 5.1
        exibirEnderecamento();
        // These two forms read no labels, so the reader is blocked and its port released.
        // FormaLeitorBalanca shares the branch but keeps its reader.
        if (forma == FormaBalanca || forma == FormaManual) {
            m_leitor.bloquearLeitor();
            if (m_leitor.ComPortLeitor().isOpen())
                m_leitor.fecharPorta();
        }
        t.pesagemAutomaticaHabilitada = true;
        t.b_LigaHabilitado = true;
        // 5.2
        if (usaBalanca) {
            if (!l.arquivo_balanca.isEmpty()) {
                t.b_LigaVisivel = true;
            } else {
                t.b_LigaVisivel = false;
                m_balanca.recarregarEscolhida();
                l.Pesando = false;
            }
        }
        // 5.3
        if (forma == FormaLeitorBalanca)
            t.panelEtiquetaVisivel = true;
        else
            t.btnOpVisivel = false;
        // 5.4
        if (e.ordemEstacao().value(u"FORMA_MOVIMENTACAO"_s).toString() == u"L"_s) {
            e.codigoProduto = e.codigoProdutoOrdem();
            if (e.produto)
                e.produto->Edit3Exit();
            // Has to follow 5.3, which hides this button for forms other than FormaLeitorBalanca.
            t.btnOpVisivel = true;
            t.manualF12Esquerda = 281;
        }
        // 5.5
        t.f1Habilitado = forma == FormaBalanca;
        if (forma == FormaManual) {
            // 5.6: the manual form's first F1 makes the weight editable.
            t.panel9Visivel = false;
            t.f1Habilitado = true;
            // f1Aberta is set just before SpeedButton10Click in both branches, false here and true
            // in 5.7, so that the call starts from a known state and not from whatever the earlier
            // form left.
            t.f1Aberta = false;
            m_ciclo.SpeedButton10Click();
            t.gancheiraMarcada = false;
        } else {
            // 5.7: closes any open weighing.
            t.panel9Visivel = true;
            t.f1Aberta = true;
            // When the call answers false, the closed state is set by hand: scale off, F1 not
            // open, no weighing running.
            if (!m_ciclo.SpeedButton10Click()) {
                m_balanca.desligar();
                t.f1Aberta = false;
                l.Pesando = false;
            }
            t.edit2Editavel = false;
            l.confirmaHabilitado = l.pesagemManual || prix;
        }
        // 5.8
        t.taraCarretilhaHabilitada = usaBalanca && !e.tara_fixa;
        // A fixed tare locks both tare fields even for the forms that use the scale.
        t.taraGancheiraHabilitada = usaBalanca && !e.tara_fixa;
    } else {
        // 6. "Leitor".
        exibirEnderecamento();
        t.panelEtiquetaVisivel = true;
        t.pesagemAutomaticaHabilitada = false;
        t.f1Habilitado = false;
        t.f1Aberta = false;
        l.Pesando = false;
        t.edit2Editavel = false;
        t.panel9Visivel = false;
        t.b_LigaHabilitado = false;
        // No weight comes from the scale in this form, so it is switched off before the reader is
        // opened and released.
        m_balanca.desligar();
        abrirPortaLeitor();
        m_leitor.liberarLeitor();
    }

    // 7. Keyboard reader: the codes are typed into Edit6.
    t.manualF12Visivel = true;
    if ((forma == FormaLeitor || forma == FormaLeitorBalanca) &&
        l.parametroPeriferico.TipoLeitor == u"L"_s) {
        // Reverses the CheckBox2Click(false) of step 4 for a reader that types its codes, which is
        // why this step comes late.
        l.manualF12 = true;
        t.manualF12Visivel = false;
        t.panelEtiquetaVisivel = true;
        CheckBox2Click(true);
    }
    // 8., 9.
    l.confirmaHabilitado = forma == FormaManual || l.pesagemManual || prix;
    l.Nova_Pesagem = true;
    // 10.
    if (m_estado.produto)
        m_estado.produto->aplicarFormaEntrada(forma);
}

// pesagemManual is stored for each worker, but the screen and the scale follow it only with
// PESAGEM_DESOSSA_LEITOR 1. The two branches are mirror images: marked means an editable weight
// and the scale off, unmarked means a locked weight and the scale on.
void FormaEntradaEstacao::ChkPesagemManualClick(bool marcado)
{
    EstadoEstacao& e = m_estado;
    EstadoPesagem& l = *e.pesagem;
    l.pesagemManual = marcado;
    if (e.funcionario.PESAGEM_DESOSSA_LEITOR != 1)
        return;
    if (marcado) {
        e.tela.edit2Editavel = true;
        m_balanca.desligar();
        l.confirmaHabilitado = true;
        e.tela.panel9Visivel = false;
        l.Pesando = false;
    } else {
        e.tela.edit2Editavel = false;
        m_balanca.ligar();
        l.confirmaHabilitado = false;
        e.tela.panel9Visivel = true;
        l.Pesando = true;
    }
}

// The flag and the label field move together; switching off also empties the text so that no
// half-typed code stays behind.
void FormaEntradaEstacao::CheckBox2Click(bool marcado)
{
    EstadoEstacao& e = m_estado;
    e.pesagem->manualF12 = marcado;
    e.tela.edit6Habilitado = marcado;
    if (!marcado)
        e.tela.textoEtiqueta.clear();
}

void FormaEntradaEstacao::definirFormaEntradaProduto()
{
    EstadoEstacao& e = m_estado;
    TelaEstacao& t = e.tela;
    EstadoPesagem& l = *e.pesagem;
    ConsultasEstacao::FlagsProduto flags;
    if (!ConsultasEstacao::flagsProduto(e.idTabelaEstacao(), e.codigoProduto, flags))
        return;
    // With vFormaMovimentacao other than "S": both flags 0 give form 3, ignoraPesagemConferencia 1
    // gives form 2, and ignoraLeituraEtiqueta 1 gives form 0 whatever the other flag says.
    const bool leEtiqueta = flags.ignoraLeituraEtiqueta != 1 && e.vFormaMovimentacao != u"S"_s;
    const bool pesaConferencia = flags.ignoraPesagemConferencia != 1;
    const int antes = t.formaEntrada;
    int forma = FormaBalanca;
    if (leEtiqueta && pesaConferencia) {
        t.leitorVisivel = true;
        forma = FormaLeitorBalanca;
        t.mensagem = tr("Aguardando Pesagem");
        t.mensagemVisivel = true;
        if (l.pesagemAutomaticaVisivel)
            t.pesagemAutomaticaHabilitada = true;
    } else if (leEtiqueta) {
        t.leitorVisivel = true;
        forma = FormaLeitor;
        t.mensagem.clear();
        if (l.pesagemAutomaticaVisivel && !l.balancaPrix()) {
            l.pesagemAutomatica = true;
            t.pesagemAutomaticaHabilitada = false;
        }
    } else {
        t.leitorVisivel = false;
        forma = FormaBalanca;
        t.mensagem.clear();
        if (l.pesagemAutomaticaVisivel && !l.balancaPrix()) {
            t.pesagemAutomaticaHabilitada = true;
            l.pesagemAutomatica = true;
        }
    }
    // An unchanged form is not applied again, because cxRadioGroup1Click would close a weighing
    // that is under way.
    if (forma != antes) {
        e.indexFormaEntradaAntigo = antes;
        t.formaEntrada = forma;
        cxRadioGroup1Click();
    }
}

} // namespace desossa

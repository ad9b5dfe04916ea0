/*
 * Runs a weighing station: it builds the scale, reader, weighing cycle, entry form and product
 * helpers around one shared EstadoEstacao and passes keys, buttons, scans and scale signals on to
 * them. abrir() resets that state and fills it from the configuration and the queries, then opens
 * the ports. A weight reaches confirmarPesagem() from the confirm button, from the scale's signal
 * or after a read, and goes from there to ConfirmacaoPesagem. ligar() has to run before the first
 * confirmation or label read. Handlers change the state first and then emit telaAlterada or focar,
 * so the view has only to follow those signals.
 */
#include "EstacaoPesagem.h"

#include "ArquivosPortaImpressora.h"
#include "BalancaEstacao.h"
#include "BalancaTerminal.h"
#include "CicloPesagemEstacao.h"
#include "ConfirmacaoPesagem.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "EstadoPesagem.h"
#include "PesoConfirmacao.h"
#include "EstornoUltimaPesagem.h"
#include "FormaEntradaEstacao.h"
#include "JanelasEstacao.h"
#include "LeitorBalanca.h"
#include "LeitorCodigoBarras.h"
#include "LeituraEtiqueta.h"
#include "NomeTerminal.h"
#include "ProdutoTarasEstacao.h"
#include "RotinasLeituraBalanca.h"
#include "RotinasPeriferico.h"
#include "RotinasSessao.h"
#include "TocadorSom.h"
#include "TotaisEstacao.h"

#include <cmath>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : int(std::lround(v.toDouble()));
}
} // namespace

// The creation order matters. The scale receives m_estado once its pesagem pointer is set, the
// cycle takes the scale, and the entry forms take the scale, the cycle and the reader. The reader
// and the product helper get the station itself, while it is still being built.
EstacaoPesagem::EstacaoPesagem(const ContextoPainel& painel, DialogosEstacao& dialogos,
                               JanelasEstacao& janelas, ParadaEstacao* parada, QObject* parent)
    : QObject(parent), m_janelas(janelas), m_parada(parada)
{
    m_estado.painel = painel;
    m_estado.dialogos = &dialogos;
    m_pesagem = new EstadoPesagem(this);
    m_estado.pesagem = m_pesagem;
    m_balanca = new BalancaEstacao(m_estado, this);
    m_ciclo = std::make_unique<CicloPesagemEstacao>(m_estado, *m_balanca);
    m_leitor = std::make_unique<LeitorCodigoBarras>(*this);
    m_formas = std::make_unique<FormaEntradaEstacao>(m_estado, *m_balanca, *m_ciclo, *m_leitor);
    m_produto = new ProdutoTarasEstacao(*this, this);
    m_estado.produto = m_produto;
    connect(m_produto, &ProdutoTarasEstacao::alterado, this, &EstacaoPesagem::telaAlterada);

    connect(m_balanca, &BalancaEstacao::alterada, this, &EstacaoPesagem::telaAlterada);
    connect(m_pesagem, &EstadoPesagem::exibicaoAlterada, this, &EstacaoPesagem::telaAlterada);
    // The scale's own press of "F5 - &Confirma" (automatic weighing, a Prix
    // scale's answer), with the weight it gave.
    connect(m_balanca, &BalancaEstacao::confirmarPelaBalanca, this, [this](double liquido) {
        // This press carries its own net weight instead of Peso_Gravar. The pelaBalanca mark makes
        // confirmarPesagem() keep quiet when there is nothing to confirm, and hold the scale back
        // after a refusal.
        PesoConfirmacao peso;
        peso.pelaBalanca = true;
        peso.balanca = liquido;
        peso.digitado = m_pesagem->pesoDigitado;
        confirmarPesagem(peso);
    });
    // Passes the flag as it stands, to apply its current value. The Manual shortcut in executar()
    // passes the negated flag instead, because there the key press is what toggles it.
    connect(m_balanca, &BalancaEstacao::manualF12Clicado, this,
            [this] { CheckBox2Click(m_pesagem->manualF12); });
    connect(m_balanca, &BalancaEstacao::focarPesoDigitado, this,
            [this] { emit focar(Controle::Peso); });
    connect(m_leitor.get(), &LeitorCodigoBarras::leituraDescartada, this,
            &EstacaoPesagem::leituraDescartada);
}

// The ports are closed here while the reader and the scale still exist; members and child objects
// are destroyed only after this body has run.
EstacaoPesagem::~EstacaoPesagem()
{
    fechar();
}

// Only the addresses are kept, so both objects must stay alive as long as the station can confirm
// or read. confirmarPesagem() and processarEtiqueta() use the pointers without a null check, which
// makes this call a precondition for them.
void EstacaoPesagem::ligar(ConfirmacaoPesagem& confirmacao, LeituraEtiqueta& leitura)
{
    m_confirmacao = &confirmacao;
    m_leituraEtiqueta = &leitura;
}

// Gives the stop control the table id of the station's current order. It has to be repeated
// whenever the order changes, which AtualizaGrids() takes care of. A station may have no stop
// control, hence the null test.
void EstacaoPesagem::informarTabelaParada()
{
    if (m_parada)
        m_parada->setIdTabelaPCP(m_estado.idTabelaEstacao());
}

void EstacaoPesagem::naoDisponivel(const QString& oque)
{
    m_estado.dialogos->informacao(tr("%1 ainda não está disponível.").arg(oque));
}

// ---------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------

void EstacaoPesagem::abrir()
{
    // FormCreate.
    m_estado.vUltimoCodigoBarraConfirmado.clear();
    m_estado.PastaTemp = PastaTemporaria();
    m_pesagem->brutoExibido = u"0"_s;
    m_estado.id_tabela_pcp_tendal = 0;
    FormShow();
    emit telaAlterada();
}

// Brings the whole station state to its starting values. The numbers mark steps that depend on
// earlier ones: the order list comes before the order index, the peripheral parameters before the
// ports, and the tares before the displayed weights. Step 9 is split, because the employee's
// rights must be known before m_balanca->iniciar().
void EstacaoPesagem::FormShow()
{
    EstadoEstacao& e = m_estado;
    TelaEstacao& t = e.tela;
    EstadoPesagem& l = *m_pesagem;
    const ContextoPainel& p = e.painel;
    const double empresa = p.linha.codigoEmpresa;

    // 1.
    e.vTaraCarretilha = 0;
    t.btnOpVisivel = false;
    e.ValidandoPallet = false;
    e.vLendoPallet = false;
    // 2.
    const double processo = p.linha.possuiEtapasProducao == 1 ? p.idProcesso : 0;
    e.Q_OrdemProducao =
        ConsultasEstacao::ordensProducao(p.linha.idLinhaProducao, p.dataProducao, processo,
                                         p.nomeTerminal, p.parametros.controlaProducaoTerminal);
    t.terminalVisivel = p.parametros.controlaProducaoTerminal != 0;
    t.txtTerminal = p.aliasTerminal;
    // Stays -1 when the panel's order is not in the list. If the id occurred twice, the last row
    // would win.
    e.indiceOrdem = -1;
    for (int i = 0; i < e.Q_OrdemProducao.size(); ++i)
        if (e.Q_OrdemProducao[i].value(u"ID_ORDEM_PRODUCAO"_s).toDouble() ==
            p.ordem.idOrdemProducao)
            e.indiceOrdem = i;
    // 3.
    l.Timer1Timer();
    t.panelEtiquetaVisivel = false;
    e.codigoProdutoOld = 0;
    // 4.
    e.versaoControleEstoque = inteiro(LerConfiguracao("VERSAO_CONTROLE_ESTOQUE"));
    l.taraBalancim = 0;
    e.v_apuracao_quantidade_expedida = 0;
    e.v_tipo_classificacao = u"CSO"_s;
    e.utiliza_rendimento = inteiro(LerConfiguracao("nvl(utiliza_rendimento,0)"));
    // 5.
    e.exigeMateriaPrimaOP =
        int(ConsultasEstacao::lerParametroProducao("EXIGE_PRODUTO_MATERIA_PRIMA_OP", empresa));
    e.utiliza_controle_producao =
        int(ConsultasEstacao::lerParametroProducao("UTILIZA_CONTROLE_PRODUCAO", empresa));
    // 9 (the rights decide the scale choice's automatic weighing too).
    e.funcionario = ConsultasEstacao::funcionario();
    // 6., 7.
    m_balanca->iniciar();
    // The peripheral parameters are handed to the reader before its port is opened, since the port
    // opening and fechar() work from the reader's own copy.
    m_leitor->setParametros(l.parametroPeriferico);
    if (l.parametroPeriferico.TerminalSemPortaSerial == 0)
        m_formas->abrirPortaLeitor();
    // 8.
    e.Q_Parametros = ConsultasEstacao::parametros(empresa);
    e.Q_ParametrosVendas = ConsultasEstacao::parametrosVendas(empresa);
    e.Q_ParametroNumeroEtiqueta = ConsultasEstacao::parametroNumeroEtiqueta(empresa);
    const QVariant etq = LerConfiguracao("imprimir_etq_quarteio");
    // A missing setting counts as yes: null gives true, 0 gives false and 1 gives true. The
    // separate null test is needed because inteiro() alone would turn null into 0, and so into no.
    e.ProcessoEtiqueta = etq.isNull() || inteiro(etq) != 0;
    // 9.
    e.Q_Enderecamento = ConsultasEstacao::enderecamento(p.linha.codigoAlmoxarifadoProducao);
    e.indexFormaEntradaAntigo = -1;
    // 10., 11. The printer port list starts at its first item.
    m_formas->aplicarPadrao();
    // Has to be set before step 20, which passes this value to lerPortaImpressora() together with
    // the form's name.
    e.portaImpressora = u"PRN"_s;
    // 12.
    if (e.funcionario.PERMITIR_PESAGEM_DESOSSA_AUT != 1 || l.balancaPrix()) {
        l.pesagemAutomaticaVisivel = false;
        l.pesagemAutomatica = false;
    } else {
        l.pesagemAutomaticaVisivel = true;
        l.pesagemAutomatica = true;
    }
    // 13.
    const QVariant pecas = e.Q_Parametros.value(u"pecas_maxima_gancheira"_s);
    // A null, zero or negative limit leaves the spin box maximum as it was, so a company without
    // the setting does not end up with a maximum of 0.
    if (!pecas.isNull() && inteiro(pecas) > 0)
        t.spinGancheiraMaximo = inteiro(pecas);
    // -1 means that no address is chosen, and it remains so when the line's address is not among
    // those of the warehouse.
    t.enderecamentoEscolhido = -1;
    for (int i = 0; i < e.Q_Enderecamento.size(); ++i)
        if (e.Q_Enderecamento[i].value(u"id_endereco_almoxarifado"_s).toDouble() ==
            p.linha.idEnderecoAlmoxarifado)
            t.enderecamentoEscolhido = i;
    e.Usuario_conectado = UsuarioBanco();
    e.AtualizouOrdem = false;
    t.f1Habilitado = false;
    // 14. The default reel tare without the container panel; fixed tares.
    e.produto->iniciarTaras();
    // With nothing on the scale the gross shows zero and the net shows the tare with a minus in
    // front: a total tare of 1.5 is displayed as minus 1.5. The tares must already be loaded by
    // iniciarTaras().
    l.brutoExibido = u"0.0"_s;
    l.taraExibida = l.taraTotal();
    l.liquidoExibido = u'-' + formatarPeso(l.taraTotal());
    l.confirmaHabilitado = false;
    // 15.
    l.arquivo_balanca = LerConfiguracao("arquivo_balanca_desossa").toString();
    e.produto->AtualizaNumeroCarcaca();
    t.numero = e.textoNumero();
    e.produto->F8Gancheira(false);
    // 16.
    e.produto->abrirEspecies();
    // 17.
    if (!m_playerOk) {
        m_playerOk = new TocadorSom(TocadorSom::arquivoSomOk(), this);
        m_playerErro = new TocadorSom(TocadorSom::arquivoSomErro(), this);
    }
    // 19.
    t.loteHabilitado = e.utiliza_rendimento == 1;
    e.produto->carregarLoteOrdem();
    // 20. The label printer port this station keeps.
    e.portaImpressora = ArquivosPortaImpressora::lerPortaImpressora(u"F_PesagemDesossaDetalhe"_s,
                                                                    e.portaImpressora);
    // 21.
    e.habilitadoUE = ConsultasEstacao::verifica_habilitado_ue(empresa);
    TotaisEstacao::AtualizaGrids(e);
    informarTabelaParada();
    e.produto->F8Gancheira(false);
    m_formas->cxRadioGroup1Click();
    // 22.
    t.formaEntradaVisivel = e.versaoControleEstoque != 2;
    t.loteSomenteLeitura = e.versaoControleEstoque == 2;
    // Passing false sets the lock without clearing a product code; only a change of order clears
    // it.
    aplicarTravaProduto(false);
    // 23.
    t.mensagemVisivel = false;
    t.colunaReprocesso = p.ordem.operacao == u"R"_s;
    // 24.
    e.nomeTerminal = ObterNomeTerminal();
    TotaisEstacao::AtualizaGrids(e);
    // 25.
    t.retornarMateriaPrimaVisivel = p.linha.utilizaRetornoMateriaPrima == 1;
    t.pnlPararVisivel = p.parametros.utilizaControleParadas == 1;
    t.especieVisivel = p.ordem.origem != u"I"_s;
    // 26.
    e.produto->habilitaPaineisTara(e.codigoProduto.trimmed());
    e.produto->atualizarVaraRecipiente();
    e.produto->setTaraRecipiente();
    // 28.
    e.produto->cbGancheiraClick();
    // The port is opened now only if the form in force is the scale one and the terminal may use a
    // serial port. In the other forms SpeedButton10Click() opens it with the first weighing.
    if (t.formaEntrada == FormaEntradaEstacao::FormaBalanca &&
        l.parametroPeriferico.TerminalSemPortaSerial == 0)
        m_balanca->conectar(true);
    emit focar(t.loteHabilitado ? Controle::Lote : Controle::Produto);
}

// Decides whether the product may be typed. The lock applies only under stock control version 2,
// and only when the operation is not R, the movement form is not S and reclassification is off.
// For example, version 2 with operation R leaves the field open, and version 1 leaves it open
// whatever the order says.
void EstacaoPesagem::aplicarTravaProduto(bool limpar)
{
    EstadoEstacao& e = m_estado;
    TelaEstacao& t = e.tela;
    const QString formaMov = e.ordemEstacao().value(u"FORMA_MOVIMENTACAO"_s).toString();
    const bool reclassifica = e.painel.parametros.reclasProdutosEntrDesossa == 1;
    if (e.versaoControleEstoque == 2) {
        t.produtoSomenteLeitura =
            e.painel.ordem.operacao != u"R"_s && formaMov != u"S"_s && !reclassifica;
        if (t.produtoSomenteLeitura) {
            // While the field is locked the operator cannot type a product, so after clearing it
            // the label panel is shown.
            if (limpar) {
                e.codigoProduto.clear();
                t.panelEtiquetaVisivel = true;
            }
        } else if (m_pesagem->pesagemAutomaticaVisivel) {
            // With the product open for typing, automatic weighing remains available but starts
            // unticked, so the operator has to turn it on.
            t.pesagemAutomaticaHabilitada = true;
            m_pesagem->pesagemAutomatica = false;
        }
    } else {
        t.produtoSomenteLeitura = false;
        if (limpar)
            e.codigoProduto.clear();
    }
}

void EstacaoPesagem::fechar()
{
    // Without a reader there is nothing to close. The reader's port is closed only for type S,
    // while the scale's terminal is closed in either case.
    if (!m_leitor)
        return;
    if (m_leitor->parametros().TipoLeitor == u"S"_s)
        m_leitor->fecharPorta();
    m_balanca->terminal().fechar();
}

// ---------------------------------------------------------------------------
// Keys and buttons
// ---------------------------------------------------------------------------

bool EstacaoPesagem::FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores)
{
    const AtalhosEstacao::Acao acao = AtalhosEstacao::acao(tecla, modificadores);
    if (acao == AtalhosEstacao::Acao::Nenhuma)
        return false;
    // Every shortcut is ignored while the order is closed.
    if (!m_estado.ordemFechada() && m_estado.tela.habilitada)
        executar(acao);
    // True tells the caller that the key was a shortcut, even if it was ignored because the order
    // is closed or the screen disabled. Returning false there would let the key go on to be
    // handled as ordinary input.
    return true;
}

// Branches that end in break share the telaAlterada at the bottom. Those that return either call a
// handler that does its own refreshing, only move the focus, or have changed nothing. A new branch
// that changes state must take one of the first two ways, or the screen goes stale.
void EstacaoPesagem::executar(AtalhosEstacao::Acao acao)
{
    using A = AtalhosEstacao::Acao;
    EstadoEstacao& e = m_estado;
    TelaEstacao& t = e.tela;
    switch (acao) {
    case A::Nenhuma:
        return;
    case A::FocarLote:
        if (t.loteHabilitado && !t.loteSomenteLeitura)
            emit focar(Controle::Lote);
        return;
    case A::FocarProduto:
        if (!t.produtoSomenteLeitura)
            emit focar(Controle::Produto);
        return;
    case A::Abrir:
        SpeedButton10Click();
        return;
    case A::Produto:
    case A::Especie:
    case A::Tipificacao:
    case A::Qualidade:
        // The four field shortcuts first close the weighing through the cycle and refresh the
        // screen, and move the focus last, so the field receives it with the screen already up to
        // date.
        m_ciclo->fecharPelosBotoes();
        emit telaAlterada();
        emit focar(acao == A::Produto       ? Controle::Produto
                   : acao == A::Especie     ? Controle::Especie
                   : acao == A::Tipificacao ? Controle::Tipificacao
                                            : Controle::Qualidade);
        return;
    case A::Confirmar:
        B_ConfirmaClick();
        return;
    case A::Peso:
        emit focar(Controle::Peso);
        return;
    case A::Gancheira:
        e.produto->F8Gancheira(true);
        break;
    case A::Tara:
        e.produto->F9Tara();
        break;
    case A::Lote:
        e.produto->F11Lote();
        break;
    case A::EstornoEtiqueta:
        // A false result means that no such window could be shown, so the operator is told instead
        // of the key seeming dead.
        if (!m_janelas.estornarEtiqueta())
            naoDisponivel(tr("O estorno de etiquetas"));
        break;
    case A::Ultima:
        SpeedButton11Click();
        return;
    case A::Parar:
        b_pararClick();
        return;
    case A::Manual:
        CheckBox2Click(!m_pesagem->manualF12);
        if (m_pesagem->manualF12)
            emit focar(Controle::Etiqueta);
        break;
    case A::CodigoDigitado: {
        // A typed code makes sense only in the two forms that work with a reader; in the others
        // the shortcut does nothing.
        if (t.formaEntrada != FormaEntradaEstacao::FormaLeitor &&
            t.formaEntrada != FormaEntradaEstacao::FormaLeitorBalanca)
            return;
        const QString codigo = e.dialogos->entradaTexto(tr("Entrada da Desossa - Código de Barras"),
                                                        tr("Código de Barras:"));
        // A blank entry is dropped. Anything else goes to the reader's packet handler untrimmed,
        // so a typed code gets the same treatment as one arriving there from the reader.
        if (!codigo.trimmed().isEmpty())
            m_leitor->DataPacketLeitorPacket(nullptr, codigo);
        break;
    }
    }
    emit telaAlterada();
}

void EstacaoPesagem::B_ConfirmaClick()
{
    B_ConfirmaClick(m_pesagem->pesoDigitado);
}

// Takes the typed text from the caller, because Edit2Exit() confirms with the text just entered.
// Peso_Gravar goes along as the scale's weight, so both candidates reach the confirmation. Unlike
// the scale's own signal, this path does not set pelaBalanca.
void EstacaoPesagem::B_ConfirmaClick(const QString& pesoNaTela)
{
    PesoConfirmacao peso;
    peso.digitado = pesoNaTela;
    peso.balanca = m_pesagem->Peso_Gravar;
    confirmarPesagem(peso);
}

// Every confirmation passes here, whatever its source. The checks run from cheap to costly: screen
// enabled, something to confirm, pending edits applied, box reserved, and only then the recording.
// confirmacaoTerminada is emitted only when the recording was attempted, so a caller must not wait
// for it after an early return.
void EstacaoPesagem::confirmarPesagem(const PesoConfirmacao& peso)
{
    EstadoPesagem& p = *m_pesagem;
    if (!m_estado.tela.habilitada)
        return;
    if (!p.confirmaHabilitado || m_balanca->aguardandoPrix()) {
        // Pressed while there is nothing to confirm: the operator is told
        // why on the message line (the scale's own presses never come here).
        if (!peso.pelaBalanca)
            informarSemConfirmacao();
        return;
    }
    // Edits still open in a window are applied before anything is reserved or recorded; if they
    // cannot be applied, the confirmation stops with no box reserved.
    if (!m_janelas.aplicarEdicaoPendente())
        return;
    // The box read is reserved with the wait limit first, which then bounds
    // every lock wait of the confirmation.
    if (!m_leituraEtiqueta->reservarCaixaLida()) {
        emit telaAlterada();
        return;
    }
    const bool gravou = m_confirmacao->B_ConfirmaClick(peso, m_leituraEtiqueta->materiaPrima());
    // A piece the scale confirmed and that was refused is not confirmed by
    // the scale again until it has left the scale.
    if (peso.pelaBalanca && !gravou)
        p.aguardandoBalancaVazia = true;
    emit telaAlterada();
    emit confirmacaoTerminada(gravou);
}

// Picks the message by the first cause that applies, so the order of the tests counts. A
// disconnected scale is named before a closed weighing, since opening the weighing would not bring
// a weight. In manual mode, or in a form without a scale, only the last message can apply once the
// Prix wait is ruled out.
void EstacaoPesagem::informarSemConfirmacao()
{
    const EstadoPesagem& p = *m_pesagem;
    TelaEstacao& t = m_estado.tela;
    if (m_balanca->aguardandoPrix())
        t.mensagem = tr("Aguardando a resposta da balança. Confirme novamente em instantes.");
    else if (m_estado.formaUsaBalanca() && !p.pesagemManual && p.balancaAusente)
        t.mensagem = tr("Balança desconectada! Não há peso para confirmar.");
    else if (m_estado.formaUsaBalanca() && !p.pesagemManual && !t.f1Aberta)
        t.mensagem = tr("Abra a pesagem (F1) e aguarde o peso estável da balança.");
    else if (m_estado.formaUsaBalanca() && !p.pesagemManual)
        t.mensagem = tr("Aguardando peso estável da balança.");
    else
        t.mensagem = tr("Informe o peso antes de confirmar.");
    t.mensagemVisivel = true;
    TocarSom(1);
    emit telaAlterada();
}

void EstacaoPesagem::SpeedButton10Click()
{
    EstadoPesagem& l = *m_pesagem;
    // Noted before the call because the same button opens and closes. Only a change from closed to
    // open may set Pesando and ask for the validation of a new weighing; a press that closes
    // leaves both alone.
    const bool abria = !m_estado.tela.f1Aberta;
    if (m_ciclo->SpeedButton10Click() && abria && m_estado.tela.f1Aberta) {
        // The scale port is opened at the station's opening only for the
        // "Balança" form; a weighing opened in another form (or after the
        // form changed) opens it now, or no weight would ever arrive.
        if (!m_balanca->terminal().aberta() && l.parametroPeriferico.TerminalSemPortaSerial == 0)
            m_balanca->conectar(true);
        l.Pesando = true;
        l.v_validar_nova_pesagem = true;
    }
    // Opening in "Manual" unticks the hook rack.
    if (!m_estado.tela.gancheiraMarcada)
        m_estado.produto->desmarcarGancheira();
    emit telaAlterada();
}

// Undoes the last weighing of the station's order. If its label belongs to a hook rack, all boxes
// of that rack are undone after a second question; otherwise only the box of that weighing is.
void EstacaoPesagem::SpeedButton11Click()
{
    EstadoEstacao& e = m_estado;
    // The weighing closes while the question is up, and opens again after
    // the undo when it was open.
    const bool estavaAberta = e.tela.f1Aberta;
    m_ciclo->fecharParaEstorno();
    // The guard covers each way out, including a refused question. It tests the state at the
    // moment of leaving, so nothing is reopened if the weighing is already open or the screen has
    // been disabled. f1Habilitado is set first because the reopening goes through the ordinary
    // button handler.
    const auto reabrir = qScopeGuard([this, estavaAberta] {
        if (estavaAberta && !m_estado.tela.f1Aberta && m_estado.tela.habilitada) {
            m_estado.tela.f1Habilitado = true;
            SpeedButton10Click();
        }
    });
    emit telaAlterada();
    if (!e.tela.habilitada)
        return;
    if (!e.dialogos->pergunta(tr("Deseja estornar a última pesagem?")))
        return;
    // 0 stands for a panel that does not work with production locations.
    const int local = e.painel.usandoLocalProducao ? e.painel.localProducao : 0;
    const double empresa = e.painel.linha.codigoEmpresa;
    EstornoUltimaPesagem estorno;
    const auto ultima = estorno.ultimaPesagem(e.idOrdemEstacao(), local);
    QList<EstornoUltimaPesagem::Caixa> caixas;
    bool estornar = true;
    const QString gancheira = estorno.gancheiraDaEtiqueta(ultima.etiquetaRastreabilidade);
    if (!gancheira.isEmpty()) {
        estornar =
            e.dialogos->pergunta(tr("Esta etiqueta está na gancheira %1. Serão estornadas todas as "
                                    "etiquetas desta gancheira.")
                                     .arg(gancheira) +
                                 u'\n' + tr("Deseja continuar?"));
        if (estornar)
            for (const QString& c : estorno.caixasDaGancheira(gancheira))
                caixas << estorno.caixa(c, empresa);
    } else {
        const auto c = estorno.caixa(ultima.numeroCaixa, empresa);
        // A box without an entry lot is left out of the list. The undo still runs then, with an
        // empty list.
        if (c.idLoteEntrada != 0)
            caixas << c;
    }
    // Declining the rack question skips the undo, but the carcass number and the screen are still
    // refreshed below.
    if (estornar) {
        switch (estorno.estornar(e.idOrdemEstacao(), local, ultima, caixas)) {
        case EstornoUltimaPesagem::Resultado::Estornada:
            AtualizaGrids();
            // Said on the message line: a window could swallow the next scan.
            e.tela.mensagem = tr("Pesagem número %1 estornada.")
                                  .arg(QString::number(ultima.numero, 'f', 0));
            e.tela.mensagemVisivel = true;
            break;
        case EstornoUltimaPesagem::Resultado::SemPesagem:
            break;
        case EstornoUltimaPesagem::Resultado::Alterada:
            e.dialogos->aviso(
                tr("A última pesagem desta ordem foi alterada em outro terminal. Nada foi "
                   "estornado."));
            // The grids are reloaded although nothing was undone, because another terminal changed
            // the data they show.
            AtualizaGrids();
            break;
        case EstornoUltimaPesagem::Resultado::OrdemEncerrada:
            m_ciclo->ordemPermitePesagem();
            break;
        }
    }
    e.produto->AtualizaNumeroCarcaca();
    e.tela.numero = e.textoNumero();
    emit telaAlterada();
}

// A stop must not begin with a weighing open. The weighing button toggles, so it is pressed only
// when the weighing is open; pressing it while closed would start one.
void EstacaoPesagem::b_pararClick()
{
    if (!m_estado.tela.pnlPararVisivel)
        return;
    if (m_estado.tela.f1Aberta)
        SpeedButton10Click();
    if (m_parada) {
        m_parada->setIdTabelaPCP(m_estado.idTabelaEstacao());
        m_parada->ativaParadaProducao();
    }
    emit telaAlterada();
}

void EstacaoPesagem::escolherFormaEntrada(int forma)
{
    m_formas->escolher(forma);
    emit telaAlterada();
}

void EstacaoPesagem::ChkPesagemManualClick(bool marcado)
{
    m_formas->ChkPesagemManualClick(marcado);
    emit telaAlterada();
}

void EstacaoPesagem::CheckBox2Click(bool marcado)
{
    m_formas->CheckBox2Click(marcado);
    emit telaAlterada();
}

void EstacaoPesagem::cmbBalancaClick(int linha)
{
    if (linha < 0 || linha >= m_estado.qryBalanca.size())
        return;
    // The row is stored before the scale's handler runs, since that handler gets no argument and
    // has only the shared state to go by.
    m_estado.tela.balancaEscolhida = linha;
    m_balanca->cmbBalancaClick();
    // The chosen scale is read from now on.
    if (m_estado.formaUsaBalanca() && m_pesagem->parametroPeriferico.TerminalSemPortaSerial == 0)
        m_balanca->conectar(true);
    emit telaAlterada();
}

void EstacaoPesagem::cmbOrdemProducaoClick(int linha)
{
    EstadoEstacao& e = m_estado;
    if (linha < 0 || linha >= e.Q_OrdemProducao.size())
        return;
    // The order chosen must be one the panel lists; its totals and history
    // follow it.
    if (selecionarOrdem(e.Q_OrdemProducao.at(linha).value(u"ID_ORDEM_PRODUCAO"_s).toDouble()))
        AtualizaGrids();
    e.produto->AtualizaNumeroCarcaca();
    e.tela.numero = e.textoNumero();
    aplicarTravaProduto(true);
    const QString formaMov = e.ordemEstacao().value(u"FORMA_MOVIMENTACAO"_s).toString();
    // An order without a movement form keeps the value of the one before it.
    if (!formaMov.isEmpty())
        e.vFormaMovimentacao = formaMov;
    emit telaAlterada();
}

// Looks the order up in the station's list and then loads it from the database. The index, the
// panel's order and the text change only after both have succeeded, so a false result leaves the
// previous selection whole.
bool EstacaoPesagem::selecionarOrdem(double idOrdemProducao)
{
    EstadoEstacao& e = m_estado;
    int linha = -1;
    for (int i = 0; i < e.Q_OrdemProducao.size(); ++i)
        if (e.Q_OrdemProducao.at(i).value(u"ID_ORDEM_PRODUCAO"_s).toDouble() == idOrdemProducao)
            linha = i;
    if (linha < 0)
        return false;
    OrdemPainel ordem;
    if (!ConsultasEstacao::ordemDoPainel(e.painel, idOrdemProducao, ordem))
        return false;
    e.indiceOrdem = linha;
    e.painel.ordem = ordem;
    e.tela.txtOrdemProducao = QString::number(ordem.idTabelaPcp, 'f', 0);
    emit telaAlterada();
    return true;
}

// Leaving the weight field confirms the weighing in manual mode, provided the text reads as a
// number above zero. Empty or unreadable text counts as 0 and is only stored.
void EstacaoPesagem::Edit2Exit(const QString& texto)
{
    EstadoPesagem& l = *m_pesagem;
    l.definirPesoDigitado(texto);
    if (l.pesagemManual && PesoConfirmacao::lerDigitado(texto).value_or(0) > 0) {
        B_ConfirmaClick(texto);
        // When recording was not allowed, the field goes back to the tare without its sign, so a
        // displayed tare of minus 1.5 is offered as 1.5 and the refused weight does not stay
        // there.
        if (!m_estado.PermiteGravar)
            l.definirPesoDigitado(formatarPeso(std::abs(l.taraExibida)));
        if (l.leitor_usb) {
            m_estado.tela.edit6Habilitado = true;
            emit focar(Controle::Etiqueta);
        }
    }
    // For an employee with this right the manual box is ticked again after the field is left,
    // which keeps the station in manual mode for the next piece.
    if (m_estado.funcionario.PESAGEM_DESOSSA_LEITOR == 1 && l.pesagemManual)
        m_formas->ChkPesagemManualClick(true);
    emit telaAlterada();
}

void EstacaoPesagem::Edit6Enter(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return;
    // Edit6Exit: with a keyboard reader in the manual box the flags of the
    // previous read are reset before the handler; afterwards the manual box
    // is ticked again (its click focuses the label field), so the next scan
    // lands in the label field whatever the read did with the focus.
    EstadoPesagem& l = *m_pesagem;
    const int forma = m_estado.tela.formaEntrada;
    // True for a type L reader in one of the two reader forms. Such a reader types into the label
    // field, so the focus has to be brought back there for the next scan.
    const bool leitorTeclado = (forma == FormaEntradaEstacao::FormaLeitor ||
                                forma == FormaEntradaEstacao::FormaLeitorBalanca) &&
                               l.parametroPeriferico.TipoLeitor == u"L"_s;
    if (leitorTeclado && l.manualF12) {
        l.leitor_usb = false;
        m_estado.erroUSB = false;
    }
    m_leitor->LerCodigoBarraAcumulado(texto);
    // After a failed read the text is removed and the field enabled; otherwise the next scan would
    // be appended to the old code or find the field closed.
    if (m_estado.erroUSB) {
        m_estado.tela.textoEtiqueta.clear();
        m_estado.tela.edit6Habilitado = true;
    }
    if (leitorTeclado && (l.leitor_usb || m_estado.erroUSB || l.manualF12)) {
        CheckBox2Click(true);
        emit focar(Controle::Etiqueta);
    }
    emit telaAlterada();
}

bool EstacaoPesagem::existeOrdemAtivaProduto() const
{
    const EstadoEstacao& e = m_estado;
    return ConsultasEstacao::existeOrdemAtivaProduto(e.painel.linha.idLinhaProducao,
                                                     e.painel.ordem.data, e.codigoProduto);
}

bool EstacaoPesagem::validaProcedenciaAtiva() const
{
    return ConsultasEstacao::validaProcedenciaAtiva(m_estado.painel.linha.idLinhaProducao);
}

// Stores the id even when it is 0, so an id from an earlier search does not survive a failed one.
// The operator is told here, and callers need only test the result.
bool EstacaoPesagem::localizarOrdemTendal()
{
    EstadoEstacao& e = m_estado;
    const double empresa = e.painel.linha.codigoEmpresa;
    e.id_tabela_pcp_tendal = ConsultasEstacao::ordemTendalAtiva(empresa);
    if (e.id_tabela_pcp_tendal != 0)
        return true;
    TocarSom(1);
    e.dialogos->mensagemOperador(
        tr("Não é possível iniciar/estornar a pesagem! \rNão existe Ordem de Produção Tendal "
           "ativa  para a empresa %1 !")
            .arg(QString::number(empresa, 'f', 0)),
        27);
    return false;
}

// Decides what follows a successful read. With reader and scale the weighing opens by itself; the
// same form in manual mode waits for a typed weight; a rack read in another form confirms at once.
// Any other read only refreshes the screen.
void EstacaoPesagem::iniciarPesagemAposLeitura()
{
    EstadoEstacao& e = m_estado;
    TelaEstacao& t = e.tela;
    EstadoPesagem& l = *m_pesagem;
    if (e.versaoControleEstoque == 2)
        t.mensagemVisivel = true;
    if (t.formaEntrada == FormaEntradaEstacao::FormaLeitorBalanca && !l.pesagemManual) {
        e.produto->Edit3Exit();
        // The weighing is marked as closed before the button handler is called. The button
        // toggles, so a weighing still marked open from the previous piece would be closed instead
        // of started.
        t.f1Habilitado = true;
        t.f1Aberta = false;
        SpeedButton10Click();
    } else if (t.formaEntrada == FormaEntradaEstacao::FormaLeitorBalanca) {
        emit focar(Controle::Peso);
        l.Nova_Pesagem = true;
    } else if (lendo_gancheira) {
        // confirmarPesagem() refuses while this flag is off, so it is raised before the
        // confirmation is called from code.
        l.confirmaHabilitado = true;
        B_ConfirmaClick();
    }
    emit telaAlterada();
}

void EstacaoPesagem::leituraDescartada(const QString& codigo)
{
    m_estado.tela.mensagem = tr("O código %1 não foi lido (chegou durante outra leitura ou com uma "
                                "mensagem aberta). Leia-o novamente.")
                                 .arg(codigo);
    m_estado.tela.mensagemVisivel = true;
    TocarSom(1);
    emit telaAlterada();
}

// Reloads totals and history and then informs the stop control, which keeps its table id in step
// with the order on screen.
void EstacaoPesagem::AtualizaGrids()
{
    TotaisEstacao::AtualizaGrids(m_estado);
    informarTabelaParada();
    emit telaAlterada();
}

void EstacaoPesagem::LimpaDados(bool historicoLido)
{
    m_ciclo->LimpaDados(historicoLido);
    emit telaAlterada();
}

// Type 1 plays the error sound, other types the success sound. A player may still be null before
// FormShow() has run. Exceptions are swallowed so that a sound failure cannot interrupt a
// weighing, and somTocado is emitted either way.
void EstacaoPesagem::TocarSom(int tipo)
{
    try {
        if (tipo == 1 && m_playerErro)
            m_playerErro->tocar();
        else if (tipo != 1 && m_playerOk)
            m_playerOk->tocar();
    } catch (...) {
    }
    emit somTocado(tipo);
}

// ---------------------------------------------------------------------------
// The reader handler's view
// ---------------------------------------------------------------------------

EstadoLeitor& EstacaoPesagem::estadoLeitor()
{
    m_estadoLeitor.Pesando = m_pesagem->Pesando;
    m_estadoLeitor.leitor_usb = m_pesagem->leitor_usb;
    m_estadoLeitor.v_validar_nova_pesagem = m_pesagem->v_validar_nova_pesagem;
    m_estadoLeitor.v_erro = m_estado.v_erro;
    m_estadoLeitor.erroUSB = m_estado.erroUSB;
    return m_estadoLeitor;
}

int EstacaoPesagem::formaEntrada() const
{
    return m_estado.tela.formaEntrada;
}

bool EstacaoPesagem::manualMarcado() const
{
    return m_pesagem->manualF12;
}

bool EstacaoPesagem::manualVisivel() const
{
    return m_estado.tela.manualF12Visivel;
}

void EstacaoPesagem::desmarcarManual()
{
    CheckBox2Click(false);
}

QString EstacaoPesagem::textoEtiqueta() const
{
    return m_estado.tela.textoEtiqueta;
}

void EstacaoPesagem::mostrarEtiqueta(const QString& texto)
{
    m_estado.tela.textoEtiqueta = texto;
    emit telaAlterada();
}

void EstacaoPesagem::habilitarLimparEtiqueta()
{
    m_estado.tela.edit6Habilitado = true;
    m_estado.tela.textoEtiqueta.clear();
    emit telaAlterada();
}

// Detaches the terminal, where fechar() closes it. reconectarBalanca() is the counterpart that
// connects the scale again.
void EstacaoPesagem::fecharBalanca()
{
    m_balanca->terminal().desanexar();
}

// Copies the reader's flags back into the station. Pesando and v_validar_nova_pesagem are written
// after conectar(), so the reader's values stand even if connecting touches them; moving them up
// would lose that.
void EstacaoPesagem::reconectarBalanca(bool usaBalanca)
{
    m_pesagem->leitor_usb = m_estadoLeitor.leitor_usb;
    m_estado.v_erro = m_estadoLeitor.v_erro;
    m_estado.erroUSB = m_estadoLeitor.erroUSB;
    m_balanca->conectar(usaBalanca && m_pesagem->parametroPeriferico.TerminalSemPortaSerial == 0);
    m_pesagem->Pesando = m_estadoLeitor.Pesando;
    m_pesagem->v_validar_nova_pesagem = m_estadoLeitor.v_validar_nova_pesagem;
    emit telaAlterada();
}

void EstacaoPesagem::processarEtiqueta(const CodigoEtiqueta& codigo)
{
    m_leituraEtiqueta->processarEtiqueta(codigo);
    // The reader handler ends with the outcome of the read.
    m_estadoLeitor.v_erro = m_estado.v_erro;
    m_estadoLeitor.erroUSB = m_estado.erroUSB;
    m_estadoLeitor.leitor_usb = m_pesagem->leitor_usb;
    emit telaAlterada();
}

void EstacaoPesagem::focarProximoControle()
{
    emit focar(Controle::Proximo);
}

void EstacaoPesagem::focarPeso()
{
    emit focar(Controle::Peso);
}

} // namespace desossa

/*
 * Opens and closes the weighing and prepares the screen for the next one. SpeedButton10Click is
 * the centre: it checks the order against the database, then switches the scale and sets f1Aberta
 * and Pesando together. The other closing paths reuse it or switch the scale off directly.
 * LimpaDados resets the weighing fields from the history in Q_Principal.
 */
#include "CicloPesagemEstacao.h"

#include "BalancaEstacao.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "EstadoPesagem.h"
#include "TotaisEstacao.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
QString tr(const char* texto)
{
    return QCoreApplication::translate("desossa::CicloPesagemEstacao", texto);
}
} // namespace

CicloPesagemEstacao::CicloPesagemEstacao(EstadoEstacao& estado, BalancaEstacao& balanca)
    : m_estado(estado), m_balanca(balanca)
{}

void CicloPesagemEstacao::desabilitarEstacao()
{
    // With habilitada false, SpeedButton10Click refuses further clicks, so the weighing stays
    // closed until the station is enabled elsewhere.
    m_estado.tela.habilitada = false;
    m_balanca.desligar();
    m_estado.tela.f1Aberta = false;
    m_estado.pesagem->Pesando = false;
}

bool CicloPesagemEstacao::ordemPermitePesagem()
{
    EstadoEstacao& e = m_estado;
    OrdemPainel& ordem = e.painel.ordem;
    // The panel's copy is as old as the station; the stored order is what
    // counts (another terminal may have closed it since).
    const QString situacao = ConsultasEstacao::situacaoOrdem(ordem.idOrdemProducao);
    // An order without a stored status counts as closed. The copy is only ever changed to closed
    // here: once it holds "A", a stored order that is open again does not lift the refusal.
    if (situacao == u"A"_s || situacao.isEmpty())
        ordem.situacao = u"A"_s;
    if (ordem.situacao == u"A"_s) {
        e.dialogos->aviso(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
        desabilitarEstacao();
        return false;
    }
    // Orders without a production control table (id 0) skip this check; the others need exactly
    // the status "Iniciada".
    if (e.utiliza_controle_producao == 1 && ordem.idTabelaPcp != 0) {
        ordem.situacaoTabelaPcp = ConsultasEstacao::situacaoTabelaPcp(ordem.idTabelaPcp);
        if (ordem.situacaoTabelaPcp != u"Iniciada"_s) {
            e.dialogos->aviso(
                tr("A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! ")
                    .arg(QString::number(ordem.idTabelaPcp, 'f', 0)));
            desabilitarEstacao();
            return false;
        }
    }
    return true;
}

bool CicloPesagemEstacao::SpeedButton10Click()
{
    EstadoEstacao& e = m_estado;
    TelaEstacao& t = e.tela;
    EstadoPesagem& l = *e.pesagem;
    if (!t.f1Habilitado || !t.habilitada)
        return false;
    if (e.verifica_forma_entrada && !ordemPermitePesagem())
        return false;

    const int forma = t.formaEntrada;
    // Only forms 0 and 3 can open the scale. For other forms the click takes the closing branch,
    // whatever the state.
    if (!t.f1Aberta && (forma == 0 || forma == 3)) {
        m_balanca.ligar();
        t.f1Aberta = true;
        l.Pesando = true;
    } else {
        m_balanca.desligar();
        t.f1Aberta = false;
        l.Pesando = false;
    }

    const bool gancheira = forma == 0 || forma == 3 ||
                           (forma == 1 && e.funcionario.PERMITE_PESAGEM_DESOSSA_MANUAL == 1);
    t.gancheiraHabilitada = gancheira;
    if (!gancheira)
        t.gancheiraMarcada = false;

    // This must come after the scale switch, because ligar and desligar may recompute
    // confirmaHabilitado. F1 is then disabled, so a further click is refused.
    if (forma == 1 || l.pesagemManual) {
        t.edit2Editavel = true;
        l.confirmaHabilitado = true;
        t.f1Habilitado = false;
        t.gancheiraMarcada = false;
        emit m_balanca.focarPesoDigitado();
    }
    return true;
}

void CicloPesagemEstacao::fecharPelosBotoes()
{
    m_balanca.desligar();
    m_estado.tela.f1Aberta = false;
}

void CicloPesagemEstacao::fecharParaEstorno()
{
    m_balanca.desligar();
    // The caption "F1-E&ncerrar" makes the click close the weighing.
    m_estado.tela.f1Aberta = true;
    // If the click was refused, nothing was closed, so the flag forced above is taken back.
    if (!SpeedButton10Click())
        m_estado.tela.f1Aberta = false;
}

void CicloPesagemEstacao::LimpaDados(bool historicoLido)
{
    EstadoEstacao& e = m_estado;
    EstadoPesagem& l = *e.pesagem;
    l.brutoExibido = u"0.0"_s;
    l.liquidoExibido = u"0.0"_s;
    const int forma = e.tela.formaEntrada;
    if ((forma == 2 || forma == 3) && e.painel.ordem.operacao != u"R"_s &&
        e.vFormaMovimentacao != u"S"_s) {
        l.Nova_Pesagem = false;
        e.PermiteGravar = false;
        l.Pesando = false;
    }
    // A caller that has just read the history passes true to spare a second read; the lines below
    // depend on current rows.
    if (!historicoLido)
        TotaisEstacao::lerHistorico(e);
    e.tela.f10Habilitado = !e.Q_Principal.isEmpty();
    // The newest weight comes from the first row, or is 0 without history; aplicarGenerica
    // compares the next piece with it.
    l.pesoUltimaPesagem =
        e.Q_Principal.isEmpty() ? 0 : e.Q_Principal.first().value(u"PESO"_s).toDouble();
    e.tela.numero = e.textoNumero();
    if (e.versaoControleEstoque != 1) {
        l.definirPesoDigitado(u"0"_s);
        e.tela.quantidadeManual = 1;
    }
}

} // namespace desossa

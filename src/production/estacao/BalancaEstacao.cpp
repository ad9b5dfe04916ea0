/*
 * Turns the frames of the terminal's scales into the weighing state that the station shows and
 * records. A frame enters through aoReceberQuadro, is decoded by the terminal and goes to
 * aplicarGenerica or aplicarFixa, depending on the routine type of the current scale record. Both
 * update the display and decide whether a new piece is on the scale; if so, aceitarNovaPeca
 * enables the confirmation or requests it by signal. The state lives in the shared EstadoEstacao,
 * so a change made here is followed by alterada to have the screen redrawn. The record in
 * parametroPeriferico and the terminal's chosen scale must change together.
 */
#include "BalancaEstacao.h"

#include "BalancaTerminal.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "Erro.h"
#include "EstadoPesagem.h"
#include "RotinasPeriferico.h"

#include <cmath>
#include <QCoreApplication>
#include <exception>
#include <QFile>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

const QColor corVermelha = QColor(Qt::red);
const QColor corVerde = QColor(Qt::green);
const QColor corAmarela = QColor(Qt::yellow);

double arredondar2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// The translation context is fixed here, so the texts are looked up under RotinasLeituraBalanca
// and not under this class.
QString traduzir(const char* texto)
{
    return QCoreApplication::translate("desossa::RotinasLeituraBalanca", texto);
}

} // namespace

BalancaEstacao::BalancaEstacao(EstadoEstacao& estado, QObject* parent)
    : QObject(parent), m_estado(estado), m_terminal(new BalancaTerminal(this))
{
    m_esperaPrix.setSingleShot(true);
    // The end of the wait does not simply enable the confirmation: confirmaLivre is asked again,
    // because the state may have changed meanwhile.
    connect(&m_esperaPrix, &QTimer::timeout, this, [this] {
        EstadoPesagem& p = *m_estado.pesagem;
        p.confirmaHabilitado = p.confirmaLivre();
        emit alterada();
    });
    connect(m_terminal, &BalancaTerminal::quadroRecebido, this, &BalancaEstacao::aoReceberQuadro);
    connect(m_terminal, &BalancaTerminal::aviso, this,
            [this](const QString& texto) { m_estado.dialogos->aviso(texto); });
    connect(m_terminal, &BalancaTerminal::conexaoPerdida, this, &BalancaEstacao::balancaPerdida);
    connect(m_terminal, &BalancaTerminal::conexaoRestabelecida, this,
            &BalancaEstacao::balancaRestabelecida);
}

BalancaEstacao::~BalancaEstacao() = default;

// ---------------------------------------------------------------------------
// Scales of the terminal
// ---------------------------------------------------------------------------

TParametrizacaoPeriferico BalancaEstacao::carregarParametrizacao(double item) const
{
    return CarregarParametrizacaoPeriferico(int(std::lround(m_estado.painel.linha.codigoEmpresa)),
                                            m_estado.painel.nomeTerminal, int(std::lround(item)));
}

// The order matters: the query comes first, because the choice, its visibility and the item id are
// all read from its rows. Without scales the choice is -1 and the item id 0, which loads the
// terminal's default record.
void BalancaEstacao::iniciar()
{
    EstadoEstacao& e = m_estado;
    EstadoPesagem& p = *e.pesagem;
    e.qryBalanca = ConsultasEstacao::balancas(e.painel.linha.codigoEmpresa, e.painel.nomeTerminal);
    e.tela.balancaEscolhida = e.qryBalanca.isEmpty() ? -1 : 0;
    exibirEscolha();
    // The device list is built only once, so a later call of iniciar refreshes the query and the
    // choice but keeps the existing devices.
    if (!m_terminal->listaMontada())
        m_terminal->montarLista(e.painel.linha.codigoEmpresa, e.painel.nomeTerminal,
                                [this](double item) { return carregarParametrizacao(item); });
    p.parametroPeriferico = carregarParametrizacao(idItemEscolhido());
    m_terminal->escolher(p.parametroPeriferico);
}

void BalancaEstacao::exibirEscolha()
{
    const EscolhaBalancaVisivel v = exibirEscolhaBalanca(m_estado.tela.formaEntrada, quantidade());
    m_estado.tela.escolhaBalancaVisivel = v.visivel;
    m_estado.tela.escolhaBalancaHabilitada = v.habilitada;
}

int BalancaEstacao::indice() const
{
    // The choice is checked against the current rows, as the query may have been reloaded with
    // fewer scales since it was made.
    const int r = m_estado.tela.balancaEscolhida;
    if (r < 0 || r >= m_estado.qryBalanca.size())
        return -1;
    return m_estado.qryBalanca.at(r).value(u"INDICE"_s).toInt();
}

double BalancaEstacao::idItemEscolhido() const
{
    const int r = m_estado.tela.balancaEscolhida;
    if (r < 0 || r >= m_estado.qryBalanca.size())
        return 0;
    return m_estado.qryBalanca.at(r).value(u"ID_PARAMETRO_BALANCA_ITEM"_s).toDouble();
}

void BalancaEstacao::cmbBalancaClick()
{
    EstadoPesagem& p = *m_estado.pesagem;
    const TParametrizacaoPeriferico item = carregarParametrizacao(idItemEscolhido());
    m_terminal->escolher(item);
    p.parametroPeriferico = item;
    // The port is touched only when the record has TerminalSemPortaSerial at 0; otherwise the new
    // record is current, but the connection and the automatic weighing flags stay as they were.
    if (item.TerminalSemPortaSerial == 0) {
        conectar(false);
        if (item.protocoloBalancaPrix == 1) {
            p.aguardandoPesagemVisivel = true;
            // Automatic weighing is off for a Prix scale because its answers are already confirmed
            // at the end of aoReceberQuadro.
            p.pesagemAutomatica = false;
            p.pesagemAutomaticaVisivel = false;
        } else {
            if (m_estado.funcionario.PERMITIR_PESAGEM_DESOSSA_AUT == 1) {
                p.pesagemAutomaticaVisivel = true;
                p.pesagemAutomatica = true;
            }
            p.aguardandoPesagemVisivel = false;
        }
    }
    emit alterada();
}

void BalancaEstacao::recarregarEscolhida()
{
    EstadoPesagem& p = *m_estado.pesagem;
    m_estado.tela.balancaEscolhida = m_estado.qryBalanca.isEmpty() ? -1 : 0;
    p.parametroPeriferico = carregarParametrizacao(idItemEscolhido());
    m_terminal->escolher(p.parametroPeriferico);
    if (p.parametroPeriferico.TerminalSemPortaSerial == 0)
        conectar(false);
}

void BalancaEstacao::conectar(bool abrir)
{
    EstadoPesagem& p = *m_estado.pesagem;
    // Pesando is cleared before the terminal is called, so serial frames that arrive from then on
    // are dropped by aoReceberQuadro. Opening does not set it; the code that opens the weighing
    // does.
    if (!abrir)
        p.Pesando = false;
    m_terminal->conectar(p.parametroPeriferico, abrir, indice());
    emit alterada();
}

bool BalancaEstacao::enviarComandoPrix()
{
    return m_terminal->enviarComandoPrix();
}

// ---------------------------------------------------------------------------
// Scale switch and the Prix wait
// ---------------------------------------------------------------------------

void BalancaEstacao::liberarConfirmaSomenteManual()
{
    EstadoPesagem& p = *m_estado.pesagem;
    p.confirmaHabilitado = p.confirmaLivre();
}

void BalancaEstacao::ligar()
{
    EstadoPesagem& p = *m_estado.pesagem;
    m_estado.tela.balancaLigada = true;
    if (!p.arquivo_balanca.isEmpty()) {
        p.ligou = 1;
        // Reading pairs from an earlier weighing must not count for this one, so the pair check of
        // aplicarFixa starts again.
        p.pares.reiniciar();
        p.xleu_peso1 = false;
        p.xleu_peso2 = true;
        emit focarPesoDigitado();
        liberarConfirmaSomenteManual();
        if (QFile::exists(p.arquivo_balanca))
            QFile::remove(p.arquivo_balanca);
    }
    emit alterada();
}

// Shows an empty scale as its tares see it: gross 0 and net minus the total tare. With tares of
// 2.5 the net is -2.5, in red and not stable. Clearing Nova_Pesagem keeps a piece still lying on
// the scale from being taken as new at once by the generic routine.
void BalancaEstacao::desligar()
{
    EstadoPesagem& p = *m_estado.pesagem;
    m_estado.tela.balancaLigada = false;
    p.definirPesoDigitado(u'-' + formatarPeso(p.taraTotal()));
    exibir(0, -p.taraTotal(), corVermelha, false);
    liberarConfirmaSomenteManual();
    p.Nova_Pesagem = false;
    emit alterada();
}

// Uses a timer instead of a blocking wait, so frames are still decoded and displayed; only their
// confirmation is held back, through aguardandoPrix. A call during a running wait starts the time
// again.
void BalancaEstacao::aguardarPrix(int ms)
{
    EstadoPesagem& p = *m_estado.pesagem;
    p.confirmaHabilitado = false;
    p.aguardandoPesagemVisivel = true;
    m_esperaPrix.start(ms);
    emit alterada();
}

// ---------------------------------------------------------------------------
// A lost scale
// ---------------------------------------------------------------------------

// While the scale is away nothing it gave is shown or confirmable: the last
// weight is no longer on the scale's word.
void BalancaEstacao::balancaPerdida(const QString& porta)
{
    EstadoPesagem& p = *m_estado.pesagem;
    m_estado.tela.avisoBalanca = tr("Balança desconectada (%1). Tentando reconectar...").arg(porta);
    p.balancaAusente = true;
    // The recorded weight is cleared together with the display, so that a confirmation cannot use
    // the last weight from before the loss.
    p.Peso_Gravar = 0;
    p.estavelExibido = false;
    p.leituraEstavel = false;
    p.brutoExibido = u"---"_s;
    p.liquidoExibido = u"---"_s;
    p.corLiquido = QColor();
    liberarConfirmaSomenteManual();
    emit alterada();
}

void BalancaEstacao::balancaRestabelecida()
{
    EstadoPesagem& p = *m_estado.pesagem;
    m_estado.tela.avisoBalanca.clear();
    p.balancaAusente = false;
    // The display restarts as an empty scale, without bringing back the old weight; the next frame
    // fills it in.
    p.brutoExibido = formatarPeso(0);
    p.liquidoExibido = formatarPeso(-p.taraTotal());
    liberarConfirmaSomenteManual();
    emit alterada();
}

// ---------------------------------------------------------------------------
// Readings
// ---------------------------------------------------------------------------

void BalancaEstacao::exibir(double bruto, double liquido, const QColor& cor, bool estavel)
{
    EstadoPesagem& p = *m_estado.pesagem;
    p.brutoExibido = formatarPeso(bruto);
    p.liquidoExibido = formatarPeso(liquido);
    p.corLiquido = cor;
    p.estavelExibido = estavel;
}

// Serial frames count only while the weighing is open. Other frames pass even when it is closed,
// which lets aplicarGenerica notice that the scale was emptied in the meantime.
void BalancaEstacao::aoReceberQuadro(const QString& quadro, bool serial)
{
    EstadoPesagem& p = *m_estado.pesagem;
    if (serial && !p.Pesando)
        return;
    // A frame proves that the scale is back, even if the terminal has not reported the
    // reconnection. The state is restored first, so that the reset display does not overwrite this
    // reading.
    if (p.balancaAusente)
        balancaRestabelecida();
    const bool generica = p.parametroPeriferico.TipoRotinaBalanca == u"G"_s;
    if (!generica) {
        const LeituraBalanca r = m_terminal->ler(quadro);
        aplicarFixa(r);
    } else {
        try {
            aplicarGenerica(m_terminal->ler(quadro));
        } catch (const Erro& erro) {
            // After a failed reading no piece counts as new until a later reading shows the scale
            // emptied. The exceptions are caught here because they must not pass through Qt's
            // event loop.
            p.Nova_Pesagem = false;
            m_estado.dialogos->erro(traduzir("Erro na Rotina de Pesagem Genérica. Erro:") +
                                    erro.mensagem());
        } catch (const std::exception& erro) {
            p.Nova_Pesagem = false;
            m_estado.dialogos->erro(traduzir("Erro na Rotina de Pesagem Genérica. Erro:") +
                                    QString::fromUtf8(erro.what()));
        }
    }
    // A Prix scale weighs on demand: its answer is confirmed at once, when
    // it was read (an unreadable answer keeps the previous weight, which
    // must never be recorded again; one whose stability character says
    // "moving" is not a weighing either).
    if (!serial || !p.balancaPrix() || !m_estado.tela.f1Aberta || aguardandoPrix())
        return;
    if (!generica || m_terminal->prixConfirmavel(quadro)) {
        emit confirmarPelaBalanca(p.Peso_Gravar);
    } else {
        m_estado.tela.mensagem =
            traduzir("Peso instável ou ilegível na balança. Pese novamente.");
        m_estado.tela.mensagemVisivel = true;
        emit alterada();
    }
}

// A new stable piece: the weight goes to the weight field and "F5 -
// &Confirma" is enabled; automatic weighing confirms it, otherwise a keyboard
// reader in the reader forms keeps "F12 - Manual " on.
void BalancaEstacao::aceitarNovaPeca()
{
    EstadoPesagem& p = *m_estado.pesagem;
    p.definirPesoDigitado(formatarPeso(p.Peso_Gravar));
    p.confirmaHabilitado = true;
    emit alterada();
    if (p.pesagemAutomatica) {
        // After a confirmation pressed by the scale was refused, aguardandoBalancaVazia blocks a
        // repeat for the same piece; the reading routines clear it once the scale is empty.
        if (m_estado.tela.f1Aberta && !p.aguardandoBalancaVazia)
            emit confirmarPelaBalanca(p.Peso_Gravar);
        return;
    }
    const int forma = m_estado.tela.formaEntrada;
    if (p.manualF12 && (forma == 2 || forma == 3) && p.parametroPeriferico.TipoLeitor == u"L"_s)
        p.leitor_usb = true;
    // F12 is set from leitor_usb before the signal, because the click handler then runs with the
    // new value.
    p.manualF12 = p.leitor_usb;
    emit manualF12Clicado();
}

void BalancaEstacao::aplicarGenerica(const LeituraBalanca& r)
{
    EstadoPesagem& p = *m_estado.pesagem;
    const double peso = r.bruto;
    p.leituraEstavel = r.estavel;
    // The scale emptied (nothing but its tares on it): the next stable piece
    // may be confirmed by the scale again.
    if (r.legivel && (peso < 1 || peso - p.taraTotal() <= 0))
        p.aguardandoBalancaVazia = false;
    if (p.Pesando && r.estavel) {
        // The absolute value makes the sign of the displayed tare irrelevant: gross 20 with a tare
        // shown as 2 or -2 gives net 18.
        const double liquido = peso - std::abs(p.taraExibida);
        exibir(peso, liquido, liquido < 0 ? corVermelha : corVerde, true);
        emit alterada();
        if (peso <= 0)
            return;
        p.Peso_Gravar = liquido;
        // This check runs once, when v_validar_nova_pesagem is set. It compares with the last
        // recorded weight at two decimals: after 12.34, a reading of 12.344 is the same piece,
        // while 12.346 rounds to 12.35 and is new.
        if (p.v_validar_nova_pesagem) {
            p.Nova_Pesagem = arredondar2(liquido) != arredondar2(p.pesoUltimaPesagem);
            p.v_validar_nova_pesagem = false;
        }
        if (!p.Nova_Pesagem || liquido <= 0) {
            liberarConfirmaSomenteManual();
            emit alterada();
        } else {
            aceitarNovaPeca();
        }
    } else if (p.Pesando) {
        const double liquido = peso - p.taraTotal();
        exibir(peso, liquido, peso >= p.PesoMinimoBalanca ? corAmarela : corVermelha, false);
        // The piece has left the scale: the next stable weight is a new one.
        if (!p.Nova_Pesagem && (liquido <= 1 || liquido <= p.PesoMinimoBalanca))
            p.Nova_Pesagem = true;
        liberarConfirmaSomenteManual();
        emit alterada();
    } else {
        // With the weighing closed nothing is displayed or recorded; the reading only serves to
        // notice that the last piece was taken off.
        const double liquido = peso - (p.taraBobina + p.taraGancheira + p.taraBalancim);
        if (!p.Nova_Pesagem && liquido <= p.PesoMinimoBalanca)
            p.Nova_Pesagem = true;
    }
}

void BalancaEstacao::aplicarFixa(const LeituraBalanca& r)
{
    EstadoPesagem& p = *m_estado.pesagem;
    if (!p.Pesando || !r.usada)
        return;
    p.leituraEstavel = r.estavel;
    if (r.legivel) {
        if (r.bruto < 1 || r.bruto - p.taraTotal() <= 0)
            p.aguardandoBalancaVazia = false;
        const double liquido = r.bruto - p.taraTotal();
        // The minimum comes before stability. With a minimum of 5, a stable 4 is red, a stable 6
        // is green and a moving 6 is yellow.
        const QColor cor = r.bruto < p.PesoMinimoBalanca ? corVermelha
                           : r.estavel                   ? corVerde
                                                         : corAmarela;
        exibir(r.bruto, liquido, cor, r.estavel);
        emit alterada();
    }
    // Movement ends the current piece: the pairs start over, and the next stable readings may be
    // accepted as a new one.
    if (!r.estavel) {
        liberarConfirmaSomenteManual();
        p.pares.reiniciar();
        p.Nova_Pesagem = true;
        emit alterada();
        return;
    }
    // A stable but unreadable frame is treated as an empty scale, so it rearms the detection and
    // leaves Peso_Gravar alone.
    const double w = r.legivel ? r.bruto : 0;
    if (w < 1) {
        p.pares.reiniciar();
        p.Nova_Pesagem = true;
        liberarConfirmaSomenteManual();
    }
    if (w > 0) {
        const double liquido = w - std::abs(p.taraExibida);
        p.Peso_Gravar = liquido;
        // The reading is registered before the condition on purpose: inside it, the short-circuit
        // would skip readings and the pair would miss them.
        const bool par = p.pares.registrar(w);
        if (p.Nova_Pesagem && liquido > 0 && par) {
            aceitarNovaPeca();
            // aceitarNovaPeca has already enabled the confirmation and emitted alterada; going on
            // would recompute confirmaHabilitado and could take it back.
            return;
        }
        liberarConfirmaSomenteManual();
    }
    emit alterada();
}

} // namespace desossa

#include "RotinasLeituraBalanca.h"

#include "Consulta.h"
#include "Erro.h"
#include "EstadoLeituraBalanca.h"
#include "LeitorBalanca.h"
#include "TBalanca.h"
#include "TParametrizacaoPeriferico.h"

#include <cmath>
#include <exception>
#include <QCoreApplication>
#include <QFile>
#include <QThread>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

QString traduzir(const char* texto)
{
    return QCoreApplication::translate("desossa::RotinasLeituraBalanca", texto);
}

const QColor corVermelha = QColor(Qt::red);
const QColor corVerde = QColor(Qt::green);
const QColor corAmarela = QColor(Qt::yellow);

double arredondar2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

void liberarConfirmaSomenteManual(EstadoLeituraBalanca& e)
{
    e.confirmaHabilitado = e.confirmaLivre();
}

void reiniciarPareamento(EstadoLeituraBalanca& e)
{
    e.contador = 0;
    e.nPeso1 = 1;
    e.nPeso2 = 2;
    e.nPeso3 = 3;
}

// A new stable piece: the weight goes to Edit2 and "F5 - &Confirma" is
// enabled; automatic weighing confirms it, otherwise a keyboard reader in
// the reader forms keeps "F12 - Manual " on.
void aceitarNovaPeca(EstadoLeituraBalanca& e)
{
    e.pesoDigitado = formatarPeso(e.Peso_Gravar);
    e.confirmaHabilitado = true;
    emit e.exibicaoAlterada();
    if (e.pesagemAutomatica) {
        emit e.confirmar();
    } else {
        if (e.manualF12 && (e.formaEntrada == 2 || e.formaEntrada == 3) &&
            e.parametroPeriferico.TipoLeitor == u"L"_s)
            e.leitor_usb = true;
        e.manualF12 = e.leitor_usb;
        emit e.manualF12Clicado();
    }
}

// Position of a character code in the frame, 1-based; 0 when absent.
int posicao(const QString& quadro, int codigo)
{
    if (codigo <= 0)
        return 0;
    return int(quadro.indexOf(QChar(char16_t(codigo)))) + 1;
}

QString somenteDigitos(const QString& s)
{
    QString r;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

// The DIGITRON weight field: its digits, the other characters dropped. A
// minus sign keeps the reading negative, as the TOLEDO and LIDER fields
// convert it (a negative weight is never taken as a piece); a minus that is
// not the field's first character makes the field unreadable.
QString pesoDigitron(const QString& campo)
{
    const qsizetype menos = campo.indexOf(u'-');
    if (menos < 0)
        return somenteDigitos(campo);
    if (menos > 0 || campo.indexOf(u'-', 1) >= 0)
        return {};
    const QString digitos = somenteDigitos(campo);
    return digitos.isEmpty() ? QString() : u'-' + digitos;
}

} // namespace

QString formatarPeso(double peso)
{
    QString t = QString::number(peso, 'f', 3);
    if (t == u"-0.000"_s)
        t = u"0.000"_s;
    return t;
}

void LeituraGenerica(EstadoLeituraBalanca& e, const QString& quadro)
{
    try {
        if (e.parametroPeriferico.TempoEspera > 0)
            QThread::msleep(ulong(e.parametroPeriferico.TempoEspera));
        e.objBalanca.processarString(quadro);
        const double peso = e.objBalanca.Peso();

        if (e.Pesando && e.objBalanca.PesoEstavel()) {
            const double liquido = peso - std::abs(e.taraExibida);
            e.brutoExibido = formatarPeso(peso);
            e.liquidoExibido = formatarPeso(liquido);
            e.corLiquido = liquido < 0 ? corVermelha : corVerde;
            emit e.exibicaoAlterada();
            if (peso <= 0)
                return;
            e.Peso_Gravar = liquido;
            if (e.v_validar_nova_pesagem) {
                e.Nova_Pesagem = arredondar2(liquido) != arredondar2(e.pesoUltimaPesagem);
                e.v_validar_nova_pesagem = false;
            }
            if (!e.Nova_Pesagem || liquido <= 0) {
                liberarConfirmaSomenteManual(e);
                emit e.exibicaoAlterada();
            } else {
                aceitarNovaPeca(e);
            }
        } else if (e.Pesando) {
            const double liquido = peso - e.taraTotal();
            e.brutoExibido = formatarPeso(peso);
            e.liquidoExibido = formatarPeso(liquido);
            e.corLiquido = peso >= e.PesoMinimoBalanca ? corAmarela : corVermelha;
            // The piece has left the scale: the next stable weight is a new one.
            if (!e.Nova_Pesagem && (liquido <= 1 || liquido <= e.PesoMinimoBalanca))
                e.Nova_Pesagem = true;
            liberarConfirmaSomenteManual(e);
            emit e.exibicaoAlterada();
        } else {
            const double liquido = peso - (e.taraBobina + e.taraGancheira + e.taraBalancim);
            if (!e.Nova_Pesagem && liquido <= e.PesoMinimoBalanca)
                e.Nova_Pesagem = true;
        }
    } catch (const Erro& erro) {
        e.Nova_Pesagem = false;
        emit e.mensagem(traduzir("Erro na Rotina de Pesagem Genérica. Erro:") + erro.mensagem());
    } catch (const std::exception& erro) {
        e.Nova_Pesagem = false;
        emit e.mensagem(traduzir("Erro na Rotina de Pesagem Genérica. Erro:") +
                        QString::fromUtf8(erro.what()));
    }
}

void LeituraFixa(EstadoLeituraBalanca& e, const QString& quadro)
{
    if (!e.Pesando)
        return;
    const ParametroBalancaPainel& p = e.Q_Parametro_Balanca;
    const QString modelo = p.balanca.toUpper();
    const int i = posicao(quadro, p.Inicio_String);
    const int f = posicao(quadro, p.Fim_String);
    const bool comInicio = i > 0 && quadro.at(i - 1) == QChar(char16_t(p.Inicio_String));
    if (!(i < f && (comInicio || modelo == u"DIGITRON"_s)))
        return;

    QString estabilidade;
    QString textoPeso;
    if (modelo == u"TOLEDO"_s) {
        estabilidade = TBalanca::copiar(quadro, i + 2, 1);
        textoPeso = TBalanca::copiar(TBalanca::copiar(quadro, i + 4, f - i - 2), 1, 6);
    } else if (modelo == u"LIDER"_s) {
        // The content of the last complete frame of what arrived.
        QString trabalho;
        const QChar inicio(char16_t(p.Inicio_String));
        const QChar fim(char16_t(p.Fim_String));
        qsizetype de = quadro.indexOf(inicio);
        while (de >= 0) {
            const qsizetype ate = quadro.indexOf(fim, de + 1);
            if (ate < 0)
                break;
            trabalho = quadro.mid(de + 1, ate - de - 1);
            de = quadro.indexOf(inicio, ate + 1);
        }
        estabilidade = trabalho.right(1);
        const qsizetype corte = estabilidade.isEmpty() ? -1 : trabalho.indexOf(estabilidade);
        textoPeso = (corte >= 0 ? trabalho.left(corte) : trabalho);
        textoPeso.replace(u',', u'.');
        textoPeso = textoPeso.trimmed();
    } else if (modelo == u"DIGITRON"_s) {
        estabilidade = TBalanca::copiar(quadro, p.POSICOES_ESTAB, 1);
        const QString trabalho = TBalanca::copiar(quadro, i, f - 1);
        textoPeso =
            pesoDigitron(TBalanca::copiar(trabalho, p.POSICOES_PESO, p.TAMANHO_STRING).trimmed());
    } else {
        return; // a model this routine does not know: nothing is read
    }

    const bool estavel = estabilidade == p.Caracter_Estab;
    const double divisor = std::pow(10.0, p.numero_decimais);
    double valor = 0;
    const bool convertido = TBalanca::converterNumero(textoPeso, valor);
    double bruto = 0;
    if (convertido) {
        bruto = valor / divisor;
        const double liquido = bruto - e.taraTotal();
        e.brutoExibido = formatarPeso(bruto);
        e.liquidoExibido = formatarPeso(liquido);
        if (bruto < e.PesoMinimoBalanca)
            e.corLiquido = corVermelha;
        else
            e.corLiquido = estavel ? corVerde : corAmarela;
        emit e.exibicaoAlterada();
    }

    if (!estavel) {
        liberarConfirmaSomenteManual(e);
        reiniciarPareamento(e);
        e.Nova_Pesagem = true;
        emit e.exibicaoAlterada();
        return;
    }

    const double w = convertido ? bruto : 0;
    if (w < 1) {
        reiniciarPareamento(e);
        e.Nova_Pesagem = true;
        liberarConfirmaSomenteManual(e);
    }
    if (w > 0) {
        const double liquido = w - std::abs(e.taraExibida);
        e.Peso_Gravar = liquido;
        e.contador += 1;
        if (e.contador == 1) {
            e.nPeso1 = w;
        } else if (e.contador == 2) {
            e.nPeso2 = w;
            e.contador = 0;
        }
        if (e.Nova_Pesagem && liquido > 0 && e.nPeso1 > 0 && e.nPeso1 == e.nPeso2) {
            aceitarNovaPeca(e);
            return;
        }
        liberarConfirmaSomenteManual(e);
    }
    emit e.exibicaoAlterada();
}

void aoReceberPacoteSerial(EstadoLeituraBalanca& e, const QString& quadro)
{
    if (!e.Pesando)
        return;
    // The weights are converted with '.' as decimal separator whatever the
    // system's locale (the station's ajustarSeparadores).
    if (e.parametroPeriferico.TipoRotinaBalanca != u"G"_s) {
        LeituraFixa(e, quadro);
        if (e.balancaPrix())
            emit e.confirmar();
        return;
    }
    LeituraGenerica(e, quadro);
    // A Prix answer is confirmed only when it was read: an unreadable one
    // keeps the previous weight, which must never be recorded again; one
    // whose stability character says "moving" is not a weighing either.
    if (!e.balancaPrix())
        return;
    if (quadroPrixConfirmavel(e, quadro))
        emit e.confirmar();
    else
        emit e.prixRecusado(traduzir("Peso instável ou ilegível na balança. Pese novamente."));
}

bool quadroPrixConfirmavel(const EstadoLeituraBalanca& e, const QString& quadro)
{
    const TBalanca& b = e.objBalanca;
    if (!b.StringProcessada)
        return false;
    if (b.UtilizaEstabilizacaoBalanca == 1 && !b.CaracterPesoEstavel.isEmpty() &&
        b.lerCaracterEstabilidade(quadro) != b.CaracterPesoEstavel)
        return false;
    return true;
}

void aoReceberDadosTcp(EstadoLeituraBalanca& e, const QString& texto)
{
    if (e.parametroPeriferico.TipoRotinaBalanca != u"G"_s)
        LeituraFixa(e, texto);
    else
        LeituraGenerica(e, texto);
}

void b_LigaOn(EstadoLeituraBalanca& e)
{
    if (e.arquivo_balanca.isEmpty())
        return;
    e.ligou = 1;
    reiniciarPareamento(e);
    e.xleu_peso1 = false;
    e.xleu_peso2 = true;
    emit e.focarPesoDigitado();
    liberarConfirmaSomenteManual(e);
    if (QFile::exists(e.arquivo_balanca))
        QFile::remove(e.arquivo_balanca);
    emit e.exibicaoAlterada();
}

void b_LigaOff(EstadoLeituraBalanca& e)
{
    e.pesoDigitado = u'-' + formatarPeso(e.taraTotal());
    e.brutoExibido = formatarPeso(0);
    e.liquidoExibido = formatarPeso(-e.taraTotal());
    e.corLiquido = corVermelha;
    liberarConfirmaSomenteManual(e);
    e.Nova_Pesagem = false;
    emit e.exibicaoAlterada();
}

EscolhaBalancaVisivel exibirEscolhaBalanca(int formaEntrada, int quantidadeBalancas)
{
    EscolhaBalancaVisivel r;
    r.visivel = formaEntrada == 0 || formaEntrada == 3;
    r.habilitada = quantidadeBalancas != 1;
    r.cor = r.habilitada ? QPalette::Base : QPalette::Button;
    return r;
}

bool montarListaBalancas(EstadoLeituraBalanca& e, double codigoEmpresa, const QString& nomeTerminal,
                         const CarregadorParametrizacao& carregar)
{
    if (e.listaBalancasMontada)
        return true;
    Consulta q;
    q.setSql(
        u"SELECT /*PRG #5107*/ ROW_NUMBER() OVER (ORDER BY TMP.PORTA) - 1 INDICE, TMP.PORTA, "
        u"TMP.ID_PARAMETRO_BALANCA_ITEM "
        u"FROM (SELECT PBI.PORTA, MIN(PBI.ID_PARAMETRO_BALANCA_ITEM) ID_PARAMETRO_BALANCA_ITEM "
        u"FROM KORVA_PCP.PARAMETRO_BALANCA_ITEM PBI "
        u"JOIN KORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = "
        u"PBI.ID_PARAMETRO_BALANCA "
        u"WHERE PB.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PB.ESTACAO = :NOME_TERMINAL "
        u"GROUP BY PBI.PORTA) TMP "
        u"ORDER BY TMP.PORTA"_s);
    q.bind(u"CODIGO_EMPRESA"_s, codigoEmpresa);
    q.bind(u"NOME_TERMINAL"_s, nomeTerminal);
    q.abrir();
    if (q.eof()) {
        emit e.aviso(
            traduzir("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        return false;
    }
    e.listaBalancasMontada = true;
    while (!q.eof()) {
        e.parametroPeriferico = carregar(q.campo(u"ID_PARAMETRO_BALANCA_ITEM"_s).toDouble());
        const QString comunicacao = e.parametroPeriferico.balancaComunicacao.toUpper();
        if (comunicacao == u"S"_s)
            e.adicionarPorta(true);
        else if (comunicacao == u"I"_s)
            e.adicionarPorta(false);
        else
            e.adicionarPorta(true); // keeps list index = INDICE; never opened
        q.proximo();
    }
    return true;
}

void conectarBalanca(EstadoLeituraBalanca& e, const TParametrizacaoPeriferico& p, bool abrir,
                     int indice)
{
    if (!abrir)
        e.Pesando = false;
    const QString comunicacao = p.balancaComunicacao.toUpper();
    if (comunicacao == u"S"_s) {
        e.ssClientBalanca->fechar();
        for (LeitorBalanca* porta : std::as_const(e.FListaDeBalanca))
            porta->anexarMoldura(false);
        e.ComPortBalanca = (indice >= 0 && indice < e.FListaDeBalanca.size())
                               ? e.FListaDeBalanca.at(indice)
                               : nullptr;
        if (!e.ComPortBalanca)
            return;
        e.ComPortBalanca->definirMolduraCaracteres(p.CaracterInicio, p.CaracterFim);
        e.ComPortBalanca->anexarMoldura(true);
        if (abrir) {
            if (e.abrirPortaSerial) {
                e.abrirPortaSerial(*e.ComPortBalanca, p);
            } else {
                e.ComPortBalanca->fechar();
                e.ComPortBalanca->aplicarConfiguracao(p);
                if (!p.PortaComunicacao.isEmpty())
                    e.ComPortBalanca->abrirSerial(p.PortaComunicacao);
            }
        }
    } else if (comunicacao == u"I"_s) {
        if (e.ssClientBalanca->aberto())
            return;
        if (e.ComPortBalanca)
            e.ComPortBalanca->fechar();
        if (abrir)
            e.ssClientBalanca->conectarTcp(p.balancaIP, quint16(p.balancaIpPorta));
    }
}

void escolherBalanca(EstadoLeituraBalanca& e, const TParametrizacaoPeriferico& p, int indice,
                     bool permitePesagemAutomatica)
{
    for (LeitorBalanca* porta : std::as_const(e.FListaDeBalanca))
        porta->anexarMoldura(false);
    e.parametroPeriferico = p;
    if (p.TerminalSemPortaSerial == 0) {
        if (p.TipoRotinaBalanca == u"G"_s)
            e.objBalanca.prepararRotinaGenerica(p);
        conectarBalanca(e, p, false, indice);
        if (p.protocoloBalancaPrix == 1) {
            e.aguardandoPesagemVisivel = true;
            e.pesagemAutomatica = false;
            e.pesagemAutomaticaVisivel = false;
        } else {
            if (permitePesagemAutomatica) {
                e.pesagemAutomaticaVisivel = true;
                e.pesagemAutomatica = true;
            }
            e.aguardandoPesagemVisivel = false;
        }
    }
    emit e.exibicaoAlterada();
}

bool enviarComandoLeituraPrix(EstadoLeituraBalanca& e)
{
    if (!e.ComPortBalanca)
        return false;
    return e.ComPortBalanca->enviarComandoLeituraPrix(e.parametroPeriferico.ComandoLeituraPrix);
}

} // namespace desossa

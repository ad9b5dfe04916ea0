/*
 * Loads the device parameters of a terminal from the database into one record, and uses that
 * record to set up, open, probe and close the serial ports and the TCP client of its scale and
 * readers. CarregarParametrizacaoPeriferico comes first and its record goes to the ConfigurarPorta
 * functions; a TCP scale then needs AguardarConexaoBalancaIP to learn whether it connected.
 * Closing a serial port saves its settings to PORT.INI, which is read back when the terminal has
 * no database row. Configured port names are translated to system paths by MapaPortas, and the
 * configured name travels with the port object as a dynamic property.
 */
#include "RotinasPeriferico.h"

#include "AvisoDispositivo.h"
#include "Consulta.h"
#include "MapaPortas.h"
#include "PacoteSerial.h"
#include "PastaEstacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPort>
#include <QSettings>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QThread>
#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// The free functions here have no class context, so the translation context is this fixed string.
// Translation files must use the same one, or the texts stay as written in the source.
QString tr(const char* texto)
{
    return QCoreApplication::translate("desossa::RotinasPeriferico", texto);
}

QString avisoPortaIndisponivel(const QString& descricao)
{
    return tr("Porta de Comunicação parametrizada %1 não existe ou está indisponível.").arg(u'"' + descricao + u'"');
}

void avisarDispositivoDesconhecido()
{
    mostrarAviso(tr("Dispositivo desconhecido.") + u'\r' + tr("Entre em contato com o suporte técnico!"));
}

// The configured name is kept on the port object because setPortName receives the resolved path.
// nomePorta reads it back for the settings file and for the port search.
constexpr const char* PropriedadeNomePorta = "desossaNomePorta";
// Host and port asked of a TCP client (a failed client no longer knows its peer).
constexpr const char* PropriedadeHost = "desossaHost";
constexpr const char* PropriedadePortaIp = "desossaPortaIp";

// Item else terminal: the item's column, or the terminal's when null.
QString itemSenaoTerminal(const char* coluna)
{
    // "PORTA" gives "NVL(PBI.PORTA, P.PORTA) PORTA". The alias keeps the plain column name, which
    // is the name the fields are read by. The column goes into the SQL as text, so it must be a
    // constant from the code and not input.
    const QString c = QString::fromLatin1(coluna);
    return u"NVL(PBI.%1, P.%1) %1"_s.arg(c);
}

// As itemSenaoTerminal, but the fallback is the scale model (B) instead of the terminal (P).
QString itemSenaoModelo(const char* coluna)
{
    const QString c = QString::fromLatin1(coluna);
    return u"NVL(PBI.%1, B.%1) %1"_s.arg(c);
}

// Readings of a column: null is 0 / empty.
int inteiro(const Consulta& q, const QString& c)
{
    // Halves round away from zero here (2.5 gives 3), unlike in arredondar.
    const QVariant v = q.campo(c);
    return v.isNull() ? 0 : static_cast<int>(std::lround(v.toDouble()));
}

double real(const Consulta& q, const QString& c)
{
    const QVariant v = q.campo(c);
    return v.isNull() ? 0.0 : v.toDouble();
}

QString texto(const Consulta& q, const QString& c)
{
    return q.campo(c).toString();
}

// Used for status characters: lerQuadroFixo compares them with a single character of the frame, so
// a longer text could not match.
QString primeiroCaractere(const Consulta& q, const QString& c)
{
    return texto(q, c).left(1);
}

// Whole number with ties to even, as the terminals' record always rounded.
double arredondar(double v)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

// A terminal without a scale item has a null item id after the LEFT JOIN; the record then carries
// 0.
QVariant numeroOuZero(const QVariant& v)
{
    return v.isNull() ? QVariant(0) : QVariant(v.toDouble());
}

// --- Serial settings --------------------------------------------------------

void aplicarParada(QSerialPort& p, double bits)
{
    // Comparing doubles with == is exact here, since 1 and 1.5 have exact binary forms. Other
    // values, including the 0 of a null column, give two stop bits.
    if (bits == 1)
        p.setStopBits(QSerialPort::OneStop);
    else if (bits == 1.5)
        p.setStopBits(QSerialPort::OneAndHalfStop);
    else
        p.setStopBits(QSerialPort::TwoStop);
}

// The default branch covers ppEspaco, which is also what paridadeDoTexto returns for an empty or
// unknown text.
void aplicarParidade(QSerialPort& p, TParidadePeriferico paridade)
{
    switch (paridade) {
    case ppNenhum: p.setParity(QSerialPort::NoParity); break;
    case ppPar: p.setParity(QSerialPort::EvenParity); break;
    case ppImpar: p.setParity(QSerialPort::OddParity); break;
    case ppMarca: p.setParity(QSerialPort::MarkParity); break;
    default: p.setParity(QSerialPort::SpaceParity); break;
    }
}

void aplicarFluxo(QSerialPort& p, TControleFluxo fluxo)
{
    switch (fluxo) {
    case cfNenhum: p.setFlowControl(QSerialPort::NoFlowControl); break;
    case cfHardware: p.setFlowControl(QSerialPort::HardwareControl); break;
    case cfSoftware: p.setFlowControl(QSerialPort::SoftwareControl); break;
    }
}

// A baud rate outside the accepted list, or data bits outside 5 to 8, leaves the port's present
// value in place, so the 0 of a null column changes nothing. Stop bits, parity and flow control
// are set from the record in every case. The callers close the port first, and the settings take
// effect when it is opened.
void aplicarSerial(QSerialPort& p, const QString& nome, int baud, std::initializer_list<int> baudsAceitos, int dados,
                   double parada, TParidadePeriferico paridade, TControleFluxo fluxo)
{
    definirNomePorta(p, nome);
    if (std::find(baudsAceitos.begin(), baudsAceitos.end(), baud) != baudsAceitos.end())
        p.setBaudRate(baud);
    if (dados >= 5 && dados <= 8)
        p.setDataBits(static_cast<QSerialPort::DataBits>(dados));
    aplicarParada(p, parada);
    aplicarParidade(p, paridade);
    aplicarFluxo(p, fluxo);
}

constexpr std::initializer_list<int> BaudsBalanca = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                                      19200, 38400, 56000, 57600, 115200, 128000, 256000};
// Shorter than the scale list: a reader configured for 115200 keeps the speed the port object
// already has.
constexpr std::initializer_list<int> BaudsLeitor = {2400, 4800, 9600, 14400, 19200, 38400};

// Opens the port and clears both buffers; false on any failure.
bool abrirLimpando(QSerialPort& p)
{
    try {
        if (!p.open(QIODevice::ReadWrite))
            return false;
        // Needs an open port, so it comes after open. It drops bytes that were already waiting,
        // which could otherwise be read as part of the first frame.
        p.clear(QSerialPort::AllDirections);
        return true;
    } catch (...) {
        return false;
    }
}

// A blank folder means PastaTemporaria, which also creates the folder. Either kind of slash at the
// end is accepted, so no second separator is added.
QString caminhoArquivo(const QString& pasta, const QString& arquivo)
{
    QString dir = pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta;
    if (!dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    return dir + arquivo;
}

// The section in the INI file is the object's name, so ports with different names can share one
// PORT.INI. Unnamed ports share "ComPort" and overwrite each other's settings; renaming a port
// object makes its saved settings unreachable.
QString secaoPorta(const QSerialPort& p)
{
    return p.objectName().isEmpty() ? u"ComPort"_s : p.objectName();
}

} // namespace

// --- Record ------------------------------------------------------------------

TParidadePeriferico paridadeDoTexto(const QString& t)
{
    // Case and outer spaces do not matter, but the accent of "ÍMPAR" does. Whatever matches none
    // of the four words, an empty text included, ends as ppEspaco.
    const QString s = t.trimmed().toUpper();
    if (s == u"NENHUM"_s)
        return ppNenhum;
    if (s == u"PAR"_s)
        return ppPar;
    if (s == u"ÍMPAR"_s)
        return ppImpar;
    if (s == u"MARCA"_s)
        return ppMarca;
    return ppEspaco;
}

// Here the fallback for empty or unknown text is no flow control.
TControleFluxo controleFluxoDoTexto(const QString& t)
{
    const QString s = t.trimmed().toUpper();
    if (s == u"HARDWARE"_s)
        return cfHardware;
    if (s == u"SOFTWARE"_s)
        return cfSoftware;
    return cfNenhum;
}

namespace {

// The serial settings of one reader of the record (reader 1, reader 2, pH
// reader): the same nine columns, named with the reader's suffix
// (PORTA_LEITOR, PORTA_LEITOR_2, PORTA_LEITOR_PH ...).
struct CamposLeitor
{
    // References into the caller's record, so lerLeitor writes straight into it. The braces at the
    // call sites fill these members by position, and the first four have the same type: swapping
    // two of them there would compile and mix up the settings.
    QString& porta;
    QString& tipo;
    QString& inicio;
    QString& fim;
    int32_t& bitsSegundos;
    int32_t& bitsDados;
    double& bitsParada;
    TParidadePeriferico& paridade;
    TControleFluxo& controleFluxo;
};

// The suffix is appended to fixed stems, so "_LEITOR_2" reads PORTA_LEITOR_2, TIPO_LEITOR_2 and so
// on. Each resulting name must be in the column list of the query.
void lerLeitor(const Consulta& q, const QString& sufixo, const CamposLeitor& c)
{
    c.porta = texto(q, u"PORTA"_s + sufixo).toUpper();
    c.tipo = texto(q, u"TIPO"_s + sufixo);
    c.inicio = texto(q, u"STRING_INICIO"_s + sufixo);
    c.fim = texto(q, u"STRING_FIM"_s + sufixo);
    c.bitsSegundos = inteiro(q, u"BITS_SEGUNDOS"_s + sufixo);
    c.bitsDados = inteiro(q, u"BITS_DADOS"_s + sufixo);
    c.bitsParada = real(q, u"BITS_PARADA"_s + sufixo);
    c.paridade = paridadeDoTexto(texto(q, u"PARIDADE"_s + sufixo));
    c.controleFluxo = controleFluxoDoTexto(texto(q, u"CONTROLE_FLUXO"_s + sufixo));
}

} // namespace

// Builds one SELECT over the terminal (P), its scale item (PBI) and the scale model (B), then
// copies the first row into the record. With itemBalanca 0 the default item is taken, otherwise
// the item with that id. Without a row the result is a default record with Parametrizado false,
// which makes the ConfigurarPorta functions turn to PORT.INI.
TParametrizacaoPeriferico CarregarParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeTerminal,
                                                           int itemBalanca)
{
    TParametrizacaoPeriferico r;

    Consulta q;
    q.adicionarLinha(u"SELECT /*ROTINASBALANCA*/"_s);
    QStringList colunas;
    for (const char* c :
         {"ARMAZENA_BUFFER", "BITS_DADOS", "BITS_PARADA", "BITS_SEGUNDOS", "CARACTER_ESTAB", "CARACTER_ZERADA",
          "CASAS_DECIMAIS_ARREDONDA_PESO", "CONTROLE_FLUXO", "FIM_STRING", "INICIO_STRING", "INTERVALO_PESO",
          "MASCARA_STRING_PESO", "NUMERO_DECIMAIS", "PARIDADE", "PORTA", "POSICOES_ESTAB", "POSICOES_PESO",
          "QUANTIDADE_VERIFICACAO_PESO", "SLEEP", "TAMANHO_STRING", "UTILIZA_ESTABILIZACAO_BALANCA",
          "VARIACAO_VERIFICACAO_PESO"})
        colunas << itemSenaoTerminal(c);
    // Without a scale model the terminal's own BALANCA names it, and the routine becomes 'G', the
    // generic one.
    colunas << u"NVL(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA"_s
            << u"NVL(B.ROTINA, 'G') ROTINA"_s
            << u"P.UTILIZA_ESTABILIZACAO_BALANCAO"_s
            // reader 1
            << u"P.PORTA_LEITOR"_s << u"P.TIPO_LEITOR"_s << u"P.STRING_INICIO_LEITOR"_s << u"P.STRING_FIM_LEITOR"_s
            << u"LENGTH(P.STRING_INICIO_LEITOR) TAMANHO_STRING_INICIO_LEITOR"_s
            << u"LENGTH(P.STRING_FIM_LEITOR) TAMANHO_STRING_FIM_LEITOR"_s << u"P.BITS_SEGUNDOS_LEITOR"_s
            << u"P.BITS_DADOS_LEITOR"_s << u"P.BITS_PARADA_LEITOR"_s << u"P.PARIDADE_LEITOR"_s
            << u"P.CONTROLE_FLUXO_LEITOR"_s << u"P.ENVIAR_FEEDBACK_LEITOR_SERIAL"_s
            // pH reader
            << u"P.UTILIZA_LEITOR_PH"_s << u"P.PORTA_LEITOR_PH"_s << u"P.TIPO_LEITOR_PH"_s
            << u"P.STRING_INICIO_LEITOR_PH"_s << u"P.STRING_FIM_LEITOR_PH"_s
            << u"LENGTH(P.STRING_INICIO_LEITOR_PH) TAMANHO_STRING_INICIO_LEITOR_PH"_s
            << u"LENGTH(P.STRING_FIM_LEITOR_PH) TAMANHO_STRING_FIM_LEITOR_PH"_s << u"P.BITS_SEGUNDOS_LEITOR_PH"_s
            << u"P.BITS_DADOS_LEITOR_PH"_s << u"P.BITS_PARADA_LEITOR_PH"_s << u"P.PARIDADE_LEITOR_PH"_s
            << u"P.CONTROLE_FLUXO_LEITOR_PH"_s << u"P.TAMANHO_MEDICAO_PH"_s << u"P.POSICAO_INICIO_MEDICAO_PH"_s
            << u"P.NUMERO_DECIMAIS_MEDICAO_PH"_s
            << u"P.UTILIZA_RFID"_s
            // carcass classification equipment
            << u"P.EQUIP_CLAS_UTILIZA"_s << u"P.EQUIP_CLAS_CONFIRMACAO_AUTO"_s << u"P.EQUIP_CLAS_CARC_INI_STR"_s
            << u"P.EQUIP_CLAS_CARC_FIM_STR"_s << u"P.EQUIP_CLAS_PORTA"_s << u"P.EQUIP_CLAS_BITS_SEGUNDOS"_s
            << u"P.EQUIP_CLAS_BITS_DADOS"_s << u"P.EQUIP_CLAS_BITS_PARADA"_s << u"P.EQUIP_CLAS_PARIDADE"_s
            << u"P.EQUIP_CLAS_CONTROLE_FLUXO"_s << u"P.EQUIP_CLAS_INICIO_TOUCINHO"_s
            << u"P.EQUIP_CLAS_TAMANHO_TOUCINHO"_s << u"P.EQUIP_CLAS_INICIO_LOMBO"_s << u"P.EQUIP_CLAS_TAMANHO_LOMBO"_s
            << u"P.EQUIP_CLAS_INICIO_PCM"_s << u"P.EQUIP_CLAS_TAMANHO_PCM"_s
            << u"PBI.COMANDO_LEITURA_BALANCA"_s << u"PBI.PROTOCOLO_CAPTURA_PESO"_s
            << u"P.TROCAR_PROD_BALANCA_ZERADA"_s << u"PBI.COMUNICACAO"_s << u"PBI.ID_PARAMETRO_BALANCA_ITEM"_s
            << u"PBI.DETECTAR_PORTA_SERIAL"_s << u"PBI.IP"_s << u"PBI.IP_PORTA"_s << u"P.PORTA_IMPRESSORA_1"_s
            << u"P.PORTA_IMPRESSORA_2"_s << u"P.USA_SPOOL_IMPRESSAO_ETIQUETA"_s << u"P.TERMINAL_DIF"_s
            << u"NVL(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER"_s
            // reader 2
            << u"P.ATIVA_LEITOR_2"_s << u"P.PORTA_LEITOR_2"_s << u"P.TIPO_LEITOR_2"_s << u"P.STRING_INICIO_LEITOR_2"_s
            << u"P.STRING_FIM_LEITOR_2"_s << u"LENGTH(P.STRING_INICIO_LEITOR_2) TAMANHO_STRING_INICIO_LEITOR_2"_s
            << u"LENGTH(P.STRING_FIM_LEITOR_2) TAMANHO_STRING_FIM_LEITOR_2"_s << u"P.BITS_SEGUNDOS_LEITOR_2"_s
            << u"P.BITS_DADOS_LEITOR_2"_s << u"P.BITS_PARADA_LEITOR_2"_s << u"P.PARIDADE_LEITOR_2"_s
            << u"P.CONTROLE_FLUXO_LEITOR_2"_s << u"P.ENV_FEEDBACK_LEITOR_SERIAL_2"_s
            << u"P.ID_PARAMETRO_BALANCA"_s << u"P.TERMINAL_SEM_PORTA_SERIAL"_s
            << itemSenaoModelo("FORMA_ENVIO_PESO") << itemSenaoModelo("POSICAO_INICIO_SEQ_PESAGEM")
            << itemSenaoModelo("TAMANHO_SEQ_PESAGEM");
    // The comma depends on the position in the list, so columns can be added or removed above
    // without caring which one is last.
    for (qsizetype i = 0; i < colunas.size(); ++i)
        q.adicionarLinha(u"       "_s + colunas[i] + (i + 1 < colunas.size() ? u","_s : QString()));
    q.adicionarLinha(u"  FROM KORVA_PCP.PARAMETRO_BALANCA P"_s);
    // LEFT JOINs keep a terminal that has no scale item, so its readers and printers are still
    // loaded.
    q.adicionarLinha(u"  LEFT JOIN KORVA_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA"_s);
    q.adicionarLinha(u"  LEFT JOIN KORVA_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA"_s);
    q.adicionarLinha(u" WHERE P.ESTACAO = :NOME_ESTACAO"_s);
    q.adicionarLinha(u"   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"_s);
    if (itemBalanca != 0) {
        q.adicionarLinha(u"   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA"_s);
    } else {
        // PADRAO is also null when the join found no item, so the IS NULL test keeps terminals
        // without a scale in the result.
        q.adicionarLinha(u"   AND (PBI.PADRAO IS NULL OR PBI.PADRAO = 1)"_s);
        // Always true for the bound 0. It keeps the parameter in both forms of the query, so the
        // three binds below serve both.
        q.adicionarLinha(u"   AND :ITEM_BALANCA = :ITEM_BALANCA"_s);
    }
    // One row per terminal is the rule; should a terminal have two default
    // items, the first one created counts.
    q.adicionarLinha(u" ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM"_s);
    q.bind(u"NOME_ESTACAO"_s, nomeTerminal);
    q.bind(u"CODIGO_EMPRESA"_s, codigoEmpresa);
    q.bind(u"ITEM_BALANCA"_s, itemBalanca);
    q.abrir();
    if (q.eof())
        return r;

    // Set only once a row was found; the functions that set up ports choose between this record
    // and PORT.INI by it.
    r.Parametrizado = true;
    r.id_parametro_balanca = numeroOuZero(q.campo(u"ID_PARAMETRO_BALANCA"_s));
    r.id_parametro_balanca_item = numeroOuZero(q.campo(u"ID_PARAMETRO_BALANCA_ITEM"_s));

    r.Balanca = texto(q, u"NOME_MODELO_BALANCA"_s).toUpper();
    r.TipoRotinaBalanca = texto(q, u"ROTINA"_s).toUpper();
    r.balancaComunicacao = texto(q, u"COMUNICACAO"_s);
    r.balancaIP = texto(q, u"IP"_s);
    r.balancaIpPorta = inteiro(q, u"IP_PORTA"_s);
    // Upper case matters later: DetectarPortaSerial compares this name exactly with names such as
    // "COM3", and a lower-case one would look like a changed port.
    r.PortaComunicacao = texto(q, u"PORTA"_s).toUpper();
    r.BitsSegundos = inteiro(q, u"BITS_SEGUNDOS"_s);
    r.BitsDados = inteiro(q, u"BITS_DADOS"_s);
    r.BitsParada = real(q, u"BITS_PARADA"_s);
    r.Paridade = paridadeDoTexto(texto(q, u"PARIDADE"_s));
    r.ControleFluxo = controleFluxoDoTexto(texto(q, u"CONTROLE_FLUXO"_s));
    r.TempoEspera = inteiro(q, u"SLEEP"_s);
    r.ArmazenaBuffer = inteiro(q, u"ARMAZENA_BUFFER"_s) == 1;
    r.TamanhoBuffer = inteiro(q, u"TAMANHO_BUFFER"_s);
    r.detectar_porta_serial = static_cast<int16_t>(inteiro(q, u"DETECTAR_PORTA_SERIAL"_s));
    r.TerminalSemPortaSerial = inteiro(q, u"TERMINAL_SEM_PORTA_SERIAL"_s);
    r.ComandoLeituraPrix = static_cast<int16_t>(inteiro(q, u"COMANDO_LEITURA_BALANCA"_s));
    r.protocoloBalancaPrix = static_cast<int16_t>(inteiro(q, u"PROTOCOLO_CAPTURA_PESO"_s));
    r.protocoloCapturaPeso = r.protocoloBalancaPrix;
    r.trocarProdBalancaZerada = static_cast<int16_t>(inteiro(q, u"TROCAR_PROD_BALANCA_ZERADA"_s));

    r.TamanhoString = inteiro(q, u"TAMANHO_STRING"_s);
    // The frame limits are character codes, not characters. A null column gives 0, which the fixed
    // scale routine treats as not configured.
    r.CaracterInicio = inteiro(q, u"INICIO_STRING"_s);
    r.CaracterFim = inteiro(q, u"FIM_STRING"_s);
    r.PosicoesInicioPeso = inteiro(q, u"POSICOES_PESO"_s);
    r.PosicoesInicioEstab = inteiro(q, u"POSICOES_ESTAB"_s);
    r.CaracterEstab = primeiroCaractere(q, u"CARACTER_ESTAB"_s);
    r.CaracterOsc = primeiroCaractere(q, u"CARACTER_ZERADA"_s);
    r.MascaraStringPeso = texto(q, u"MASCARA_STRING_PESO"_s);
    r.NumeroDecimais = inteiro(q, u"NUMERO_DECIMAIS"_s);
    r.UtilizaEstabilizacaoBalanca = inteiro(q, u"UTILIZA_ESTABILIZACAO_BALANCA"_s);
    r.UtilizaEstabilizacaoBalancao = inteiro(q, u"UTILIZA_ESTABILIZACAO_BALANCAO"_s);
    r.QuantidadeVerificacaoPeso = inteiro(q, u"QUANTIDADE_VERIFICACAO_PESO"_s);
    // Rounded to a whole number although the field is a double: 0.5 becomes 0 and 1.5 becomes 2.
    r.VariacaoVerificacaoPeso = arredondar(real(q, u"VARIACAO_VERIFICACAO_PESO"_s));
    r.IntervaloPeso = inteiro(q, u"INTERVALO_PESO"_s);
    r.FormaEnvioPeso = inteiro(q, u"FORMA_ENVIO_PESO"_s);
    r.PosicaoInicioIndicadorPesagem = inteiro(q, u"POSICAO_INICIO_SEQ_PESAGEM"_s);
    r.TamanhoIndicadorPesagem = inteiro(q, u"TAMANHO_SEQ_PESAGEM"_s);

    lerLeitor(q, u"_LEITOR"_s,
              {r.PortaComunicacaoLeitor, r.TipoLeitor, r.StringInicioLeitor, r.StringFimLeitor,
               r.BitsSegundosLeitor, r.BitsDadosLeitor, r.BitsParadaLeitor, r.ParidadeLeitor,
               r.ControleFluxoLeitor});
    r.EnviarFeedBackLeitorSerial = inteiro(q, u"ENVIAR_FEEDBACK_LEITOR_SERIAL"_s);

    r.AtivaLeitor2 = inteiro(q, u"ATIVA_LEITOR_2"_s);
    lerLeitor(q, u"_LEITOR_2"_s,
              {r.PortaComunicacaoLeitor2, r.TipoLeitor2, r.StringInicioLeitor2, r.StringFimLeitor2,
               r.BitsSegundosLeitor2, r.BitsDadosLeitor2, r.BitsParadaLeitor2, r.ParidadeLeitor2,
               r.ControleFluxoLeitor2});
    r.EnviarFeedBackLeitorSerial2 = inteiro(q, u"ENV_FEEDBACK_LEITOR_SERIAL_2"_s);

    r.TerminalPossuiLeitorPH = inteiro(q, u"UTILIZA_LEITOR_PH"_s);
    lerLeitor(q, u"_LEITOR_PH"_s,
              {r.PortaComunicacaoLeitorPH, r.TipoLeitorPH, r.StringInicioLeitorPH,
               r.StringFimLeitorPH, r.BitsSegundosLeitorPH, r.BitsDadosLeitorPH,
               r.BitsParadaLeitorPH, r.ParidadeLeitorPH, r.ControleFluxoLeitorPH});
    r.TamanhoMedicaoPH = inteiro(q, u"TAMANHO_MEDICAO_PH"_s);
    r.PosicaoInicioMedicaoPH = inteiro(q, u"POSICAO_INICIO_MEDICAO_PH"_s);
    r.NumeroDecimaisMedicaoPH = inteiro(q, u"NUMERO_DECIMAIS_MEDICAO_PH"_s);

    r.EquipClasConfirmacaoAuto = inteiro(q, u"EQUIP_CLAS_CONFIRMACAO_AUTO"_s) == 1;
    r.EquipClasCarcIniStr = texto(q, u"EQUIP_CLAS_CARC_INI_STR"_s);
    r.EquipClasCarcFimStr = texto(q, u"EQUIP_CLAS_CARC_FIM_STR"_s);
    r.EquipClasPortaComunicacao = texto(q, u"EQUIP_CLAS_PORTA"_s).toUpper();
    r.EquipClasBitsSegundos = inteiro(q, u"EQUIP_CLAS_BITS_SEGUNDOS"_s);
    r.EquipClasBitsDados = inteiro(q, u"EQUIP_CLAS_BITS_DADOS"_s);
    // Also rounded to whole, unlike the stop bits of the scale and the readers: 1.5 in the column
    // becomes 2 here.
    r.EquipClasBitsParada = arredondar(real(q, u"EQUIP_CLAS_BITS_PARADA"_s));
    r.EquipClasParidade = paridadeDoTexto(texto(q, u"EQUIP_CLAS_PARIDADE"_s));
    r.EquipClasControleFluxo = controleFluxoDoTexto(texto(q, u"EQUIP_CLAS_CONTROLE_FLUXO"_s));
    r.PosicaoInicialToucinho = static_cast<int16_t>(inteiro(q, u"EQUIP_CLAS_INICIO_TOUCINHO"_s));
    r.TamanhoToucinho = static_cast<int16_t>(inteiro(q, u"EQUIP_CLAS_TAMANHO_TOUCINHO"_s));
    r.PosicaoInicialLombo = static_cast<int16_t>(inteiro(q, u"EQUIP_CLAS_INICIO_LOMBO"_s));
    r.TamanhoLombo = static_cast<int16_t>(inteiro(q, u"EQUIP_CLAS_TAMANHO_LOMBO"_s));
    r.PosicaoCarneMagra = static_cast<int16_t>(inteiro(q, u"EQUIP_CLAS_INICIO_PCM"_s));
    r.TamanhoCarneMagra = static_cast<int16_t>(inteiro(q, u"EQUIP_CLAS_TAMANHO_PCM"_s));

    r.portaImpressora1 = texto(q, u"PORTA_IMPRESSORA_1"_s);
    r.portaImpressora2 = texto(q, u"PORTA_IMPRESSORA_2"_s);
    r.UsaSpoolImpressaoEtiqueta = inteiro(q, u"USA_SPOOL_IMPRESSAO_ETIQUETA"_s) == 1;
    r.utilizaRFID = inteiro(q, u"UTILIZA_RFID"_s);
    r.terminalDIF = static_cast<int16_t>(inteiro(q, u"TERMINAL_DIF"_s));
    return r;
}

// --- Ports -------------------------------------------------------------------

void definirNomePorta(QSerialPort& porta, const QString& nome)
{
    // Name and path are set together. Calling setPortName directly on a port named here would
    // leave the old name in the property, and nomePorta would go on returning it.
    porta.setProperty(PropriedadeNomePorta, nome);
    porta.setPortName(MapaPortas::resolver(nome));
}

QString nomePorta(const QSerialPort& porta)
{
    // A port that was not named through definirNomePorta has no such property and answers with its
    // own port name.
    const QVariant v = porta.property(PropriedadeNomePorta);
    return v.isValid() ? v.toString() : porta.portName();
}

// For a serial port, true means it is open and cleared. For a TCP client the result is false even
// when the connection attempt has started, so the caller must ask AguardarConexaoBalancaIP.
// Another kind of object, or null, gives the unknown-device notice. Whatever was open before is
// closed first, which also saves the old serial settings before new ones replace them.
bool ConfigurarPortaBalanca(QObject* porta, const TParametrizacaoPeriferico& r)
{
    // Called for its side effect: the folder that will hold PORT.INI is created before FecharPorta
    // writes there.
    PastaTemporaria();
    FecharPorta(porta);
    if (auto* serial = qobject_cast<QSerialPort*>(porta)) {
        if (r.Parametrizado)
            aplicarSerial(*serial, r.PortaComunicacao, r.BitsSegundos, BaudsBalanca, r.BitsDados, r.BitsParada,
                          r.Paridade, r.ControleFluxo);
        else
            CarregarConfiguracaoPorta(*serial, QString(), u"PORT.INI"_s);
        // An empty port name ends without a notice: the settings are applied, but the port stays
        // closed.
        if (r.PortaComunicacao.isEmpty())
            return false;
        // The test opens the same device through a port object of its own, so it works only
        // because FecharPorta has released the device above.
        if (!PortaExiste(r.PortaComunicacao)) {
            mostrarAviso(avisoPortaIndisponivel(r.PortaComunicacao));
            return false;
        }
        return abrirLimpando(*serial);
    }
    if (auto* tcp = qobject_cast<QTcpSocket*>(porta)) {
        // Drops whatever is left of an earlier connection. The pause that follows blocks the
        // calling thread for a quarter of a second.
        tcp->abort();
        QThread::msleep(250);
        // Stored before connecting, so that AguardarConexaoBalancaIP can name the address in its
        // notice even after a failure.
        tcp->setProperty(PropriedadeHost, r.balancaIP);
        tcp->setProperty(PropriedadePortaIp, static_cast<int>(r.balancaIpPorta));
        // Returns at once; the connection is completed later by the event loop.
        tcp->connectToHost(r.balancaIP, static_cast<quint16>(r.balancaIpPorta));
        // Errors known at once (no address, no port) are shown now; the
        // rest shows up in AguardarConexaoBalancaIP.
        if (tcp->state() == QAbstractSocket::UnconnectedState && tcp->error() != QAbstractSocket::UnknownSocketError)
            mostrarAviso(tr("Não foi possível abrir a porta de comunicação %1").arg(
                             u'"' + r.balancaIP + u':' + QString::number(r.balancaIpPorta) + u'"')
                         + u'\r' + tcp->errorString());
        return false;
    }
    avisarDispositivoDesconhecido();
    return false;
}

// Readers are serial only, so a TCP client gets the unknown-device notice. The name to test comes
// from PORT.INI when the terminal has no database row, otherwise from the record. True means that
// the port is open and the framer is bound to it.
bool ConfigurarPortaLeitor(QObject* porta, PacoteSerial& pacote, const TParametrizacaoPeriferico& r)
{
    PastaTemporaria();
    FecharPorta(porta);
    auto* serial = qobject_cast<QSerialPort*>(porta);
    if (!serial) {
        avisarDispositivoDesconhecido();
        return false;
    }
    QString nome;
    if (!r.Parametrizado) {
        // The result is not checked: without a saved section the port keeps its present name, and
        // the existence test below decides.
        CarregarConfiguracaoPorta(*serial, QString(), u"PORT.INI"_s);
        nome = nomePorta(*serial);
    } else {
        nome = r.PortaComunicacaoLeitor;
    }
    if (!PortaExiste(nome)) {
        mostrarAviso(avisoPortaIndisponivel(nome));
        return false;
    }
    if (r.Parametrizado)
        aplicarSerial(*serial, r.PortaComunicacaoLeitor, r.BitsSegundosLeitor, BaudsLeitor, r.BitsDadosLeitor,
                      r.BitsParadaLeitor, r.ParidadeLeitor, r.ControleFluxoLeitor);
    // Delimiters and port are handed to the framer before the port opens, so it is ready for the
    // first bytes that arrive.
    pacote.setInicio(r.StringInicioLeitor);
    pacote.setFim(r.StringFimLeitor);
    pacote.setPorta(serial);
    if (!abrirLimpando(*serial))
        return false;
    // Comes after the opening, so the framer restarts together with the emptied port buffers.
    pacote.limpar();
    return true;
}

// Can be called repeatedly and with null: a closed port, an unconnected client or an unknown
// object is left alone. The serial settings are saved only if the port was open.
void FecharPorta(QObject* porta)
{
    if (auto* serial = qobject_cast<QSerialPort*>(porta)) {
        if (!serial->isOpen())
            return;
        // A failure while saving must not keep the port from being closed.
        try {
            GravarConfiguracaoPorta(*serial, QString(), u"PORT.INI"_s);
        } catch (...) {
        }
        // Has to precede close, because clearing needs an open port.
        serial->clear(QSerialPort::AllDirections);
        serial->close();
        return;
    }
    if (auto* tcp = qobject_cast<QTcpSocket*>(porta)) {
        if (tcp->state() != QAbstractSocket::UnconnectedState) {
            tcp->disconnectFromHost();
            // disconnectFromHost waits for pending data to be written; abort ends the connection
            // at once, so the socket can be used again immediately.
            tcp->abort();
        }
    }
}

// --- "PORT.INI" -------------------------------------------------------------

namespace {

// The texts of these three functions are the ones CarregarConfiguracaoPorta looks for, so a change
// here needs the same change there. Stop bits are compared exactly, parity and flow control
// without regard to case.
QString textoParada(QSerialPort::StopBits s)
{
    switch (s) {
    case QSerialPort::OneAndHalfStop: return u"1.5"_s;
    case QSerialPort::TwoStop: return u"2"_s;
    default: return u"1"_s;
    }
}

QString textoParidade(QSerialPort::Parity p)
{
    switch (p) {
    case QSerialPort::OddParity: return u"Odd"_s;
    case QSerialPort::EvenParity: return u"Even"_s;
    case QSerialPort::MarkParity: return u"Mark"_s;
    case QSerialPort::SpaceParity: return u"Space"_s;
    default: return u"None"_s;
    }
}

QString textoFluxo(QSerialPort::FlowControl f)
{
    switch (f) {
    case QSerialPort::HardwareControl: return u"Hardware"_s;
    case QSerialPort::SoftwareControl: return u"Software"_s;
    default: return u"None"_s;
    }
}

// Decides only how a speed is written to the file: a listed one goes directly into BaudRate,
// another one as "Custom" with its number in a second key.
constexpr int BaudsArquivo[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                19200, 38400, 56000, 57600, 115200, 128000, 256000};

} // namespace

// Writes the settings into the section of this port and leaves the other sections alone. Failures
// are not reported to the caller, so a saved file cannot be taken for granted.
void GravarConfiguracaoPorta(const QSerialPort& porta, const QString& pasta, const QString& arquivo)
{
    try {
        QSettings ini(caminhoArquivo(pasta, arquivo), QSettings::IniFormat);
        ini.beginGroup(secaoPorta(porta));
        // The configured name is saved, not the system path, so MapaPortas resolves it afresh at
        // the next load.
        ini.setValue(u"Port"_s, nomePorta(porta));
        const int baud = porta.baudRate();
        if (std::find(std::begin(BaudsArquivo), std::end(BaudsArquivo), baud) != std::end(BaudsArquivo)) {
            ini.setValue(u"BaudRate"_s, QString::number(baud));
        } else {
            // 250000, for example, is saved as BaudRate=Custom and CustomBaudRate=250000. If a
            // listed speed is saved later, the old CustomBaudRate stays in the file, but the
            // loader does not read it then.
            ini.setValue(u"BaudRate"_s, u"Custom"_s);
            ini.setValue(u"CustomBaudRate"_s, QString::number(baud));
        }
        ini.setValue(u"StopBits"_s, textoParada(porta.stopBits()));
        ini.setValue(u"DataBits"_s, QString::number(static_cast<int>(porta.dataBits())));
        ini.setValue(u"Parity"_s, textoParidade(porta.parity()));
        ini.setValue(u"FlowControl"_s, textoFluxo(porta.flowControl()));
        ini.endGroup();
        ini.sync();
    } catch (...) {
    }
}

// False means that the file or the section of this port is missing and the port was not touched.
// True means that the section was found, not that every key was usable: a missing or unknown value
// leaves the port's present setting, except for a custom speed. The port is not opened here.
bool CarregarConfiguracaoPorta(QSerialPort& porta, const QString& pasta, const QString& arquivo)
{
    const QString caminho = caminhoArquivo(pasta, arquivo);
    if (!QFileInfo::exists(caminho))
        return false;
    QSettings ini(caminho, QSettings::IniFormat);
    if (!ini.childGroups().contains(secaoPorta(porta)))
        return false;
    ini.beginGroup(secaoPorta(porta));
    const QString nome = ini.value(u"Port"_s).toString().trimmed();
    if (!nome.isEmpty())
        definirNomePorta(porta, nome);
    const QString baud = ini.value(u"BaudRate"_s).toString().trimmed();
    if (baud.compare(u"Custom"_s, Qt::CaseInsensitive) == 0) {
        bool ok = false;
        // A custom speed that is missing, not a number or not positive becomes 9600.
        const int v = ini.value(u"CustomBaudRate"_s, 9600).toString().toInt(&ok);
        porta.setBaudRate(ok && v > 0 ? v : 9600);
    } else if (bool ok = false; baud.toInt(&ok) > 0 && ok) {
        porta.setBaudRate(baud.toInt());
    }
    const QString parada = ini.value(u"StopBits"_s).toString().trimmed();
    if (parada == u"1"_s)
        porta.setStopBits(QSerialPort::OneStop);
    else if (parada == u"1.5"_s)
        porta.setStopBits(QSerialPort::OneAndHalfStop);
    else if (parada == u"2"_s)
        porta.setStopBits(QSerialPort::TwoStop);
    const int dados = ini.value(u"DataBits"_s).toString().toInt();
    if (dados >= 5 && dados <= 8)
        porta.setDataBits(static_cast<QSerialPort::DataBits>(dados));
    const QString paridade = ini.value(u"Parity"_s).toString().trimmed().toLower();
    if (paridade == u"none"_s)
        porta.setParity(QSerialPort::NoParity);
    else if (paridade == u"odd"_s)
        porta.setParity(QSerialPort::OddParity);
    else if (paridade == u"even"_s)
        porta.setParity(QSerialPort::EvenParity);
    else if (paridade == u"mark"_s)
        porta.setParity(QSerialPort::MarkParity);
    else if (paridade == u"space"_s)
        porta.setParity(QSerialPort::SpaceParity);
    // "custom" is accepted as no flow control, although textoFluxo does not write that word.
    const QString fluxo = ini.value(u"FlowControl"_s).toString().trimmed().toLower();
    if (fluxo == u"hardware"_s)
        porta.setFlowControl(QSerialPort::HardwareControl);
    else if (fluxo == u"software"_s)
        porta.setFlowControl(QSerialPort::SoftwareControl);
    else if (fluxo == u"none"_s || fluxo == u"custom"_s)
        porta.setFlowControl(QSerialPort::NoFlowControl);
    ini.endGroup();
    return true;
}

// --- Probing -------------------------------------------------------------------

bool PortaExiste(const QString& nome)
{
    // An unknown name gives an empty path and fails before a device is touched. Otherwise the
    // device is opened for a moment and closed again. QSerialPort opens with exclusive access, so
    // a port in use elsewhere, or by this program, also counts as not existing.
    const QString caminho = MapaPortas::resolver(nome);
    if (caminho.isEmpty() || !QFileInfo::exists(caminho))
        return false;
    QSerialPort teste;
    teste.setPortName(caminho);
    if (!teste.open(QIODevice::ReadWrite))
        return false;
    teste.close();
    return true;
}

// Gives the connection started by ConfigurarPortaBalanca about 600 ms. The socket advances through
// the event loop, so sleeping alone would not change its state; processEvents is what lets it
// connect. Other pending events run here too, so handlers may be entered during the call. On false
// the notice has been shown, but the socket is not aborted.
bool AguardarConexaoBalancaIP(QTcpSocket& cliente)
{
    QThread::msleep(300);
    QCoreApplication::processEvents();
    QThread::msleep(300);
    QCoreApplication::processEvents();
    if (cliente.state() == QAbstractSocket::ConnectedState)
        return true;
    const QVariant host = cliente.property(PropriedadeHost);
    const QVariant porta = cliente.property(PropriedadePortaIp);
    mostrarAviso(avisoPortaIndisponivel((host.isValid() ? host.toString() : cliente.peerName()) + u':'
                                        + QString::number(porta.isValid() ? porta.toInt() : cliente.peerPort())));
    return false;
}

// Moves the port to the given name and returns the first bytes that arrive, or an empty text when
// it cannot be opened, fails or stays silent. Once opened it is left open, so after a hit it is
// ready for use. The speed and the other settings stay as they were.
QString LerPorta(QSerialPort& porta, const QString& nome)
{
    if (porta.isOpen())
        porta.close();
    definirNomePorta(porta, nome);
    if (!porta.open(QIODevice::ReadWrite))
        return {};
    // A packet framer bound to the port must not take the probe's bytes.
    const QSignalBlocker semSinais(&porta);
    // 31 waits of 4 ms, so a silent port costs about 124 ms. A timeout is the normal outcome of a
    // silent wait and continues the loop; another error ends the probe.
    for (int i = 0; i < 31; ++i) {
        porta.waitForReadyRead(4);
        if (porta.error() != QSerialPort::NoError && porta.error() != QSerialPort::TimeoutError)
            return {};
        const QByteArray dados = porta.read(1024);
        // Latin-1 maps each byte to one character, so control characters and bytes above 127
        // survive unchanged.
        if (!dados.isEmpty())
            return QString::fromLatin1(dados);
    }
    return {};
}

// Acts only when the parameter is 1. The port's present name is tried first, then COM1 to COM20
// until one sends something; whatever sends bytes is taken as the scale. If the record says COM1
// and data comes on COM3, achada ends as "COM3" and is saved. The search blocks the caller, for up
// to about 2.6 seconds of waiting if all 21 probes stay silent, and then leaves the port named
// COM20.
void DetectarPortaSerial(const TParametrizacaoPeriferico& r, QSerialPort& porta)
{
    if (r.detectar_porta_serial != 1)
        return;
    QString recebido = LerPorta(porta, nomePorta(porta));
    QString achada;
    for (int n = 1; n <= 20 && recebido.isEmpty(); ++n) {
        achada = u"COM%1"_s.arg(n);
        recebido = LerPorta(porta, achada);
    }
    if (recebido.isEmpty()) {
        mostrarAviso(tr("Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação "
                        "de Trabalho!!"));
        return;
    }
    // achada is empty when the first probe already answered, so nothing is written then. The
    // record passed in keeps its old port name; a caller that needs the new one must load it
    // again.
    if (!achada.isEmpty() && achada != r.PortaComunicacao)
        GravarPortaSerialBalanca(r, achada);
}

// Stores the port through a database function called inside a SELECT, so opening the query is what
// runs it, and its result is not read. A blank name is ignored, which keeps an existing setting
// from being emptied.
void GravarPortaSerialBalanca(const TParametrizacaoPeriferico& r, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        return;
    Consulta q(u"Data_Base"_s);
    q.adicionarLinha(u" SELECT "_s);
    q.adicionarLinha(u"   pkg_parametro_balanca_item.setar_porta_serial_balanca(:p_id_parametro_balanca_item, "_s);
    q.adicionarLinha(u":p_porta) "_s);
    q.bind(u"p_id_parametro_balanca_item"_s, r.id_parametro_balanca_item.toDouble());
    q.bind(u"p_porta"_s, nome);
    q.abrir();
}

// --- Small helpers ---------------------------------------------------------------

QString PastaTemporaria()
{
    // A folder of its own inside the workstation folder: the files the port
    // dialogs keep beside the program (".\PORT.INI" of the printer port) must
    // not meet the serial settings' "PORT.INI" kept here.
    QString pasta = pastaEstacao() + u"/temp"_s;
    // mkpath also succeeds for an existing folder, so the second test is what catches one that
    // cannot be written. The system's temporary folder then takes its place, and PORT.INI is saved
    // and looked for there.
    if (!QDir().mkpath(pasta) || !QFileInfo(pasta).isWritable()) {
        pasta = QDir::tempPath() + u"/desossa"_s;
        QDir().mkpath(pasta);
    }
    // The trailing slash is part of the result, so callers can append a file name directly.
    return pasta + u'/';
}

QString SomenteDigitos(const QString& t)
{
    // Only the ASCII digits 0 to 9 are kept, not those of other scripts. Signs and separators
    // vanish too: "-12,5" gives "125", so the result is not a weight or an amount.
    QString r;
    r.reserve(t.size());
    for (QChar c : t)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

QString SubstituirCaractere(const QString& t, QChar caractere, QChar substituto)
{
    QString r = t;
    r.replace(caractere, substituto);
    return r;
}

QVariant Nvl(const QVariant& valor, const QVariant& substituto)
{
    // Only a null value is replaced; a zero is kept. An empty but non-null text is kept as well,
    // while Oracle's NVL would replace it.
    return valor.isNull() ? substituto : valor;
}

} // namespace desossa

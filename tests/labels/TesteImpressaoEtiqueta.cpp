// Labels rendered from stored layouts and printed through every channel: a
// port mapped to a file, a network printer (tcp: on a loopback listener) and
// the GENERIC queue of the test CUPS scheduler (tests/ambiente/cups.sh).
// The same label shows the same accents on each, and a channel that fails is
// reported as a failure with its message, never as printed.
#include "ArquivosTeste.h"
#include "FilaCupsTeste.h"
#include "BancoTeste.h"
#include "Erro.h"
#include "EtiquetasEstacao.h"
#include "ImpressoraAtual.h"
#include "TParametrosEtiquetaList.h"

#include <future>
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

using namespace Qt::StringLiterals;
using desossa::teste::CapturaFila;
using desossa::teste::comandoCups;
using namespace desossa;
using desossa::teste::conteudo;
using desossa::teste::gravar;
using desossa::teste::TesteComBanco;

namespace {

// 911: field list declaring ^CI27; 912: field list without ^CI; 913:
// template declaring ^CI28. Each prints "Ação é ñ".
const char* const layoutsTeste = R"SQL(
INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta)
VALUES
 (911, 'CP1252', 'SELECT CAST(:ID_ORDEM_PRODUCAO AS numeric) AS "OP", ''Ação é ñ'' AS "TEXTO"', 1, 0, NULL),
 (912, 'SEM CI', 'SELECT CAST(:ID_ORDEM_PRODUCAO AS numeric) AS "OP", ''Ação é ñ'' AS "TEXTO"', 1, 0, NULL),
 (913, 'MODELO', 'SELECT CAST(:ID_ORDEM_PRODUCAO AS numeric) AS "OP", ''Ação é ñ'' AS "TEXTO"', 1, 1,
  '^XA^CI28^FO10,10^FD<<TEXTO>> <<OP>>^FS^XZ');
INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
 (9111, 911, 1, 0), (9112, 911, 2, 0), (9113, 911, 3, 0), (9121, 912, 1, 0), (9122, 912, 2, 0);
INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,
                                        formato, tamanho, conteudo) VALUES
 (91101, 9111, 1, 'C', NULL, NULL, '^XA^CI27'),
 (91102, 9112, 1, 'C', NULL, NULL, '^FO10,10^FD'), (91103, 9112, 2, 'V', NULL, NULL, 'TEXTO'),
 (91104, 9112, 3, 'C', NULL, NULL, ' '), (91105, 9112, 4, 'V', 'FM0000', NULL, 'OP'),
 (91106, 9112, 5, 'C', NULL, NULL, '^FS'),
 (91107, 9113, 1, 'C', NULL, NULL, '^XZ'),
 (91201, 9121, 1, 'C', NULL, NULL, '^XA^FD'), (91202, 9121, 2, 'V', NULL, NULL, 'TEXTO'),
 (91203, 9121, 3, 'C', NULL, NULL, '^FS'), (91204, 9122, 1, 'C', NULL, NULL, '^XZ');
)SQL";

// A network label printer: takes one connection at a time on its own thread
// and keeps what each one sent.
class ImpressoraRede
{
public:
    ImpressoraRede()
    {
        std::promise<quint16> porta;
        auto futuro = porta.get_future();
        m_thread = std::thread([this, &porta] {
            QTcpServer servidor;
            servidor.listen(QHostAddress::LocalHost);
            porta.set_value(servidor.serverPort());
            while (!m_parar) {
                if (!servidor.waitForNewConnection(50))
                    continue;
                std::unique_ptr<QTcpSocket> s(servidor.nextPendingConnection());
                QByteArray dados;
                while (s->state() == QAbstractSocket::ConnectedState && !m_parar) {
                    s->waitForReadyRead(50);
                    dados += s->readAll();
                }
                dados += s->readAll();
                std::lock_guard trava(m_mutex);
                m_recebidos << dados;
            }
        });
        m_porta = futuro.get();
    }
    ~ImpressoraRede()
    {
        m_parar = true;
        m_thread.join();
    }
    QString porta() const { return u"tcp:127.0.0.1:%1"_s.arg(m_porta); }
    QList<QByteArray> recebidos(int quantos)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            {
                std::lock_guard trava(m_mutex);
                if (m_recebidos.size() >= quantos || t.elapsed() > 10000)
                    return std::exchange(m_recebidos, {});
            }
            QThread::msleep(20);
        }
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_parar = false;
    std::mutex m_mutex;
    QList<QByteArray> m_recebidos;
    quint16 m_porta = 0;
};

QString erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return u"(no error)"_s;
}

} // namespace

class ImpressaoEtiqueta : public TesteComBanco
{
protected:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        executar(QString::fromUtf8(layoutsTeste));
        qputenv("LPDEST", qgetenv("DESOSSA_CUPS_FILA_PADRAO"));
    }
    void SetUp() override
    {
        TesteComBanco::SetUp();
        const QString captura = qEnvironmentVariable("DESOSSA_CUPS_CAPTURA");
        ASSERT_FALSE(captura.isEmpty())
            << "no test print queues: run through './desossa test' (tests/ambiente/cups.sh)";
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toUtf8());
        gravar(m_pasta.path() + u"/portas.ini"_s, "ETIQUETAS=" + arquivo().toUtf8() + "\n");
        ImpressoraAtual::limparSelecao();
        m_generic = std::make_unique<CapturaFila>(captura + u"/generic"_s);
    }
    void TearDown() override
    {
        ImpressoraAtual::limparSelecao();
        qunsetenv("DESOSSA_PASTA_ESTACAO");
    }
    QString arquivo() const { return m_pasta.path() + u"/etiquetas.prn"_s; }
    static EtiquetasEstacao::EntradaDesossa entrada(double layout)
    {
        return {layout, 1, u"ENTRADA"_s, 42.0};
    }
    // Prints layout `layout` on `porta` as the station (field lists) or the
    // template engine (913) does.
    void imprimir(double layout, const QString& porta)
    {
        if (layout == 913) {
            TParametrosEtiquetaList l;
            l.Add({u"ID_ORDEM_PRODUCAO"_s, 42, TParametrosEtiqueta::Tipo::Float});
            EXPECT_TRUE(l.ImprimirZPL(porta, {}, u"1"_s, layout));
        } else {
            EXPECT_TRUE(m_estacao.ImprimirEtiquetaEntradaDesossa(entrada(layout), porta).impressa);
        }
    }

    QTemporaryDir m_pasta;
    std::unique_ptr<CapturaFila> m_generic;
    EtiquetasEstacao m_estacao;
};

TEST_F(ImpressaoEtiqueta, MesmosAcentosEmCadaCanal)
{
    ImpressoraRede rede;
    struct Caso
    {
        double layout;
        QByteArray esperado;
    };
    const Caso casos[] = {
        // ^CI27: code page 1252 bytes.
        {911, "^XA^CI27\r\n^FO10,10^FDA\xe7\xe3o \xe9 \xf1 0042^FS\r\n^XZ\r\n"},
        // No ^CI: the label says UTF-8 and is sent so.
        {912, "^XA^CI28^FD" + u"Ação é ñ"_s.toUtf8() + "^FS\r\n^XZ\r\n"},
        {913, "^XA^CI28^FO10,10^FD" + u"Ação é ñ"_s.toUtf8() + " 42^FS^XZ\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        imprimir(c.layout, u"ETIQUETAS"_s);
        EXPECT_EQ(conteudo(arquivo()), c.esperado);
        imprimir(c.layout, rede.porta());
        EXPECT_EQ(rede.recebidos(1), QList<QByteArray>{c.esperado});
        imprimir(c.layout, u"generic"_s);
        EXPECT_EQ(m_generic->novos(), QList<QByteArray>{c.esperado});
    }
    // The template engine stamps the layout's use.
    EXPECT_FALSE(
        valor(u"select data_utilizacao from korva_ven.layout_exp where id_layout_exp = 913"_s)
            .isNull());
}

// A template layout on the line prints through the station's routine as the
// template engine prints it.
TEST_F(ImpressaoEtiqueta, EstacaoImprimeLayoutModelo)
{
    EXPECT_TRUE(m_estacao.ImprimirEtiquetaEntradaDesossa(entrada(913), u"ETIQUETAS"_s).impressa);
    EXPECT_EQ(conteudo(arquivo()),
              "^XA^CI28^FO10,10^FD" + u"Ação é ñ"_s.toUtf8() + " 42^FS^XZ\r\n");
}

TEST_F(ImpressaoEtiqueta, CanalQueFalhaNaoImprime)
{
    QTcpServer s;
    ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
    const QString recusa = u"tcp:127.0.0.1:%1"_s.arg(s.serverPort());
    s.close(); // nobody listens there: the connection is refused

    const QString usoAntes =
        valor(u"select data_utilizacao from korva_ven.layout_exp where id_layout_exp = 913"_s)
            .toString();
    EXPECT_EQ(erroDe([&] { imprimir(911, recusa); }),
              u"Problemas ao abrir a porta "_s + recusa + u" da impressora !"_s);
    EXPECT_EQ(erroDe([&] { imprimir(913, recusa); }),
              u"Problemas ao abrir conexão com a porta "_s + recusa + u" da impressora !"_s);
    // A label that did not go out does not stamp the layout's use.
    EXPECT_EQ(valor(u"select data_utilizacao from korva_ven.layout_exp where id_layout_exp = 913"_s)
                  .toString(),
              usoAntes);

    // A queue that refuses jobs.
    comandoCups(u"cupsreject"_s, {qEnvironmentVariable("DESOSSA_CUPS_FILA_GENERIC")});
    const QString naFila = erroDe([&] { imprimir(911, u"GENERIC"_s); });
    const QString modeloNaFila = erroDe([&] { imprimir(913, u"GENERIC"_s); });
    comandoCups(u"cupsaccept"_s, {qEnvironmentVariable("DESOSSA_CUPS_FILA_GENERIC")});
    EXPECT_EQ(naFila, u"Problemas ao abrir a porta GENERIC da impressora !"_s);
    EXPECT_EQ(modeloNaFila, u"Problemas ao abrir conexão com a porta GENERIC da impressora !"_s);
    EXPECT_TRUE(m_generic->novos(1, 1500).isEmpty());

    // A port this workstation does not know: nothing is created.
    EXPECT_EQ(erroDe([&] { imprimir(911, u"ZEBRA"_s); }),
              u"A porta \"ZEBRA\" não está configurada nesta estação (portas.ini)."_s);
    EXPECT_FALSE(QFile::exists(u"ZEBRA"_s));
}

// A stopped queue (cupsdisable) keeps the job and prints it whole when it is
// started again: the label was taken, so it counts as printed.
TEST_F(ImpressaoEtiqueta, FilaParadaGuardaAEtiqueta)
{
    comandoCups(u"cupsdisable"_s, {qEnvironmentVariable("DESOSSA_CUPS_FILA_GENERIC")});
    imprimir(911, u"GENERIC"_s);
    const QList<QByteArray> enquantoParada = m_generic->novos(1, 1500);
    comandoCups(u"cupsenable"_s, {qEnvironmentVariable("DESOSSA_CUPS_FILA_GENERIC")});
    EXPECT_TRUE(enquantoParada.isEmpty());
    EXPECT_EQ(m_generic->novos().value(0).left(8), QByteArray("^XA^CI27"));
}

// Nothing half-written: a label that cannot be rendered, or a layout that
// is missing or inactive, leaves the port as it was.
TEST_F(ImpressaoEtiqueta, EtiquetaQueNaoRenderizaNaoTocaAPorta)
{
    gravar(arquivo(), "anterior");
    const QVariant sql = valor(u"select sql from korva_ven.layout_exp where id_layout_exp = 912"_s);
    executar(
        u"update korva_ven.layout_exp set sql = sql || ' WHERE false' where id_layout_exp = 912"_s);
    const QString semLinha = erroDe([&] { imprimir(912, u"ETIQUETAS"_s); });
    executar(u"update korva_ven.layout_exp set sql = '"_s + sql.toString().replace(u'\'', u"''"_s) +
             u"' where id_layout_exp = 912"_s);
    EXPECT_EQ(semLinha,
              u"Etiqueta não impressa, faça a pesagem novamente.Layout (912) ! Parametros: "
              "ID_ORDEM_PRODUCAO = 42\rTotal parametros: 1"_s);
    EXPECT_EQ(conteudo(arquivo()), QByteArray("anterior"));

    const auto semLayout =
        m_estacao.ImprimirEtiquetaEntradaDesossa({QVariant(), 1, {}, 42.0}, u"ETIQUETAS"_s);
    EXPECT_FALSE(semLayout.impressa);
    EXPECT_EQ(
        semLayout.mensagem,
        u"É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"_s);
    const auto inativo =
        m_estacao.ImprimirEtiquetaEntradaDesossa({911, 0, u"ENTRADA 1"_s, 42.0}, u"ETIQUETAS"_s);
    EXPECT_EQ(inativo.mensagem,
              u"O Layout (ENTRADA 1) encontra-se inativo! Por favor, verifique! "_s);
    const auto destino =
        m_estacao.ImprimirEtiquetaDestinoAbate({QVariant(), 1, {}, {}, {}, {}}, u"ETIQUETAS"_s);
    EXPECT_EQ(destino.mensagem,
              u"É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"_s);
    const auto destinoInativo =
        m_estacao.ImprimirEtiquetaDestinoAbate({911, 0, {}, {}, {}, {}}, u"ETIQUETAS"_s);
    EXPECT_EQ(destinoInativo.mensagem,
              u"O Layout (911) encontra-se inativo! Por favor, verifique! "_s);
    EXPECT_EQ(conteudo(arquivo()), QByteArray("anterior"));
}

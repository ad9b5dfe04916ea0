// The room's page in a real browser (headless Chromium): after a scripted
// morning of two terminals (confirmations, a refusal, a stop, a reversal) the
// tiles and the order rows show what SQL says, in the module's number
// formats and in the three languages; a confirmation reaches the page's
// listener within a second; a terminal that stops publishing turns grey.
// The weighings, the stop and the reversal are written with the statements'
// shapes of the station (an INSERT of a weighing, the stop control's INSERT,
// the undo's DELETE): the page learns of them through the triggers only.

#include "ApoioSala.h"
#include "EstadoSala.h"
#include "Navegador.h"
#include "PublicacaoTerminal.h"
#include "ServidorSala.h"

#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

using namespace Qt::StringLiterals;
using namespace desossa;
using namespace desossa::teste;

namespace {

using Estado = PublicacaoTerminal::Estado;

class SalaNavegadorTeste : public TesteSala
{
protected:
    static inline std::unique_ptr<EstadoSala> s_estado;
    static inline std::unique_ptr<ServidorSala> s_servidor;
    static inline std::unique_ptr<Navegador> s_navegador;
    static inline std::unique_ptr<PublicacaoTerminal> s_a, s_b;

    static void SetUpTestSuite()
    {
        TesteSala::SetUpTestSuite();
        if (nomeBanco().isEmpty())
            return;
        const QString leitor = criarLogin(u"leitor"_s, u"korva_sala_leitura"_s, u"Leitura-2"_s);
        s_estado = std::make_unique<EstadoSala>(configuracao(leitor, u"Leitura-2"_s));
        s_estado->iniciar();
        s_servidor =
            std::make_unique<ServidorSala>(*s_estado, configuracao(leitor, u"Leitura-2"_s));
        s_servidor->escutar();
        s_navegador = std::make_unique<Navegador>();
    }
    static void TearDownTestSuite()
    {
        s_a.reset();
        s_b.reset();
        s_navegador.reset();
        s_servidor.reset();
        s_estado.reset();
        TesteSala::TearDownTestSuite();
    }

    static QString url(const QString& consulta = {}) { return s_servidor->endereco() + consulta; }
    static Navegador& nav() { return *s_navegador; }

    // A terminal publishing every second.
    static std::unique_ptr<PublicacaoTerminal> terminal(const QString& nome, double ordem,
                                                        const QString& forma)
    {
        auto p = std::make_unique<PublicacaoTerminal>(BaseDados::Principal);
        p->definir({nome,
                    ordem,
                    forma,
                    true,
                    {1, {}},
                    {3, QDateTime(QDate::currentDate(), QTime(6, 5))},
                    {1, {}},
                    {}});
        p->iniciar(1000);
        return p;
    }

    // A weighing of `terminal` on `ordem` now, as the confirmation writes one
    // (a copy of one of the order's demo weighings): its id.
    static double pesar(const QString& terminal, double ordem, double peso)
    {
        QSqlQuery q(db());
        q.prepare(
            u"INSERT INTO korva_pec.pesagem_desossa SELECT (jsonb_populate_record(p, "
            u"jsonb_build_object("
            u"'id_pesagem_desossa', nextval('korva_pec.sq_pesagem_desossa'), 'nome_terminal', "
            u"CAST(:t AS text), 'peso', CAST(:peso AS numeric), 'data_movimento', "
            u"localtimestamp(0), "
            u"'id_lote_entrada', NULL, 'etiqueta_rastreabilidade', NULL))).* "
            u"FROM korva_pec.pesagem_desossa p WHERE p.id_ordem_producao = :o "
            u"ORDER BY p.id_pesagem_desossa LIMIT 1 RETURNING id_pesagem_desossa"_s);
        q.bindValue(u":t"_s, terminal);
        q.bindValue(u":peso"_s, peso);
        q.bindValue(u":o"_s, ordem);
        EXPECT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        return q.value(0).toDouble();
    }

    // The page's text of a field: a tile's or an order row's.
    static QString campoTerminal(const QString& terminal, const QString& campo)
    {
        return nav()
            .executar(u"const e = document.querySelector(`[data-terminal=\"${arguments[0]}\"] "
                      u"[data-campo=\"${arguments[1]}\"]`);"
                      u"return e ? e.textContent : null;"_s,
                      {terminal, campo})
            .toString();
    }
    static QString campoOrdem(double ordem, const QString& campo)
    {
        return nav()
            .executar(u"const e = document.querySelector(`[data-ordem=\"${arguments[0]}\"] "
                      u"[data-campo=\"${arguments[1]}\"]`);"
                      u"return e ? e.textContent : null;"_s,
                      {QString::number(ordem, 'f', 0), campo})
            .toString();
    }
    // Waits until the field shows `esperado`; returns what it showed last.
    static QString esperarCampo(const std::function<QString()>& ler, const QString& esperado,
                                int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        QString v;
        do {
            v = ler();
            if (v == esperado)
                return v;
            Navegador::esperar(50);
        } while (t.elapsed() < ms);
        return v;
    }

    // The module's formats: "1.500,250".
    static QString numero(double v, int casas)
    {
        QLocale pt(QLocale::Portuguese, QLocale::Brazil);
        return pt.toString(v, 'f', casas);
    }
};

TEST_F(SalaNavegadorTeste, APaginaMostraOQueOBancoDiz)
{
    executar(u"DELETE FROM korva_pcp.estado_terminal"_s);
    s_a = terminal(u"NAV_A"_s, 1001, u"B"_s);
    s_b = terminal(u"NAV_B"_s, 1007, u"L"_s);
    nav().abrir(url(u"?idioma=pt"_s));
    ASSERT_TRUE(
        nav()
            .esperarPor(u"return document.querySelectorAll('[data-terminal]').length === 2"_s)
            .toBool())
        << nav().executar(u"return document.body.innerText"_s).toString().toStdString();

    // The morning: three pieces on A, two on B, a refusal on B's order, a
    // stop on B (no reason yet), then A's last piece undone.
    std::vector<double> ids;
    for (double peso : {61.250, 58.125, 1500.5})
        ids.push_back(pesar(u"NAV_A"_s, 1001, peso));
    for (double peso : {59.0, 60.75})
        pesar(u"NAV_B"_s, 1007, peso);
    executar(
        u"INSERT INTO /*PRG #5107*/ KORVA_PEC.PESAGEM_DESOSSA_LOG (ID_PESAGEM_DESOSSA_LOG, "
        u"ID_PESAGEM_DESOSSA, DATA, "
        u"USERNAME, DESCRICAO, LIBERACAO, ID_ORDEM_PRODUCAO) VALUES "
        u"(nextval('KORVA_PEC.SQ_PESAGEM_DESOSSA_LOG'), 0, "
        u"localtimestamp(0), 'operador', 'PESO INVÁLIDO - ID_PESAGEM: 9 NÚMERO: 3 PESO: 200 ', 1, 1007)"_s);
    executar(u"insert into korva_pcp.controle_parada_producao (ID_CONTROLE_PARADA_PRODUCAO, "
             u"ID_LINHA_PRODUCAO, "
             u"ID_TABELA_PCP, ESTACAO_TRABALHO, DATA_HORA_INICIO, OPERADOR, ORIGEM_PARADA) values "
             u"(nextval('korva_pcp.sq_controle_parada_producao'), NULL, NULL, 'NAV_B', "
             u"localtimestamp(0) - interval "
             u"'3 minutes', 'operador', 0)"_s);
    executar(u"delete /*PRG #5107*/ from korva_pec.pesagem_desossa where id_pesagem_desossa = "_s +
             QString::number(ids.back(), 'f', 0));

    // What SQL says, in the page's words.
    for (const QString& t : {u"NAV_A"_s, u"NAV_B"_s}) {
        const QString dia =
            valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE nome_terminal = '"_s + t +
                  u"' AND data_movimento >= current_date"_s)
                .toString();
        EXPECT_EQ(esperarCampo([&] { return campoTerminal(t, u"dia"_s); }, dia), dia)
            << t.toStdString();
        EXPECT_EQ(campoTerminal(t, u"hora"_s), dia) << t.toStdString();
    }
    EXPECT_EQ(campoTerminal(u"NAV_A"_s, u"dia"_s), u"2"_s);
    for (double ordem : {1001.0, 1007.0}) {
        QSqlQuery q(db());
        q.exec(
            u"SELECT sum(qtde), sum(peso) FROM korva_pec.pesagem_desossa_resumo WHERE id_ordem_producao = "_s +
            QString::number(ordem, 'f', 0));
        q.next();
        const QString realizado = QString::number(q.value(0).toInt()) + u" peças · "_s +
                                  numero(q.value(1).toDouble(), 3) + u" kg"_s;
        EXPECT_EQ(esperarCampo([&] { return campoOrdem(ordem, u"realizado"_s); }, realizado),
                  realizado)
            << ordem;
    }
    EXPECT_EQ(campoOrdem(1007, u"recusas"_s), u"PESO INVÁLIDO: 1"_s);
    EXPECT_EQ(campoOrdem(1001, u"recusas"_s),
              u"PESO INVÁLIDO: 1"_s); // the demo's refusal of order 1001
    EXPECT_EQ(campoOrdem(1007, u"quem"_s),
              u"NAV_B ("_s + valor(u"SELECT session_user"_s).toString() + u")"_s);
    // The stop's start as the stop control wrote it.
    const QString inicio =
        valor(
            u"SELECT to_char(data_hora_inicio, 'HH24:MI') FROM korva_pcp.controle_parada_producao "
            u"WHERE estacao_trabalho = 'NAV_B'"_s)
            .toString();
    const QString parada = u"Parada: sem motivo · desde "_s + inicio + u" · 3 min"_s;
    EXPECT_EQ(
        esperarCampo([&] { return campoTerminal(u"NAV_B"_s, u"parada"_s).left(parada.size()); },
                     parada),
        parada);
    EXPECT_EQ(campoTerminal(u"NAV_A"_s, u"forma"_s), u"Balança"_s);
    EXPECT_EQ(campoTerminal(u"NAV_B"_s, u"forma"_s), u"Leitor"_s);
    EXPECT_EQ(campoTerminal(u"NAV_A"_s, u"impressora"_s), u"Impressora: ausente desde 06:05"_s);
    EXPECT_EQ(campoTerminal(u"NAV_A"_s, u"aberta"_s), u"aberta"_s);

    // The same numbers in Spanish and English, in the module's formats.
    const QString kg1001 = numero(
        valor(
            u"SELECT sum(peso) FROM korva_pec.pesagem_desossa_resumo WHERE id_ordem_producao = 1001"_s)
            .toDouble(),
        3);
    struct Idioma
    {
        QString codigo, titulo, pecas;
    };
    for (const Idioma& i : {Idioma{u"es"_s, u"Sala de deshuese en vivo"_s, u"piezas"_s},
                            Idioma{u"en"_s, u"Deboning room live"_s, u"pieces"_s}}) {
        nav().abrir(url(u"?idioma="_s + i.codigo));
        EXPECT_EQ(
            nav()
                .esperarPor(
                    u"return document.querySelector('[data-ordem=\"1001\"]') ? document.title : null"_s)
                .toString(),
            i.titulo);
        EXPECT_TRUE(campoOrdem(1001, u"realizado"_s)
                        .endsWith(u" "_s + i.pecas + u" · "_s + kg1001 + u" kg"_s))
            << campoOrdem(1001, u"realizado"_s).toStdString();
    }
    nav().abrir(url(u"?idioma=pt"_s));
    ASSERT_TRUE(
        nav()
            .esperarPor(u"return document.querySelectorAll('[data-terminal]').length === 2"_s)
            .toBool());
}

TEST_F(SalaNavegadorTeste, UmaConfirmacaoChegaAPaginaEmMenosDeUmSegundo)
{
    ASSERT_TRUE(s_a) << "runs after APaginaMostraOQueOBancoDiz";
    nav().executar(
        u"window.__vistas = []; document.addEventListener('sala-pesagens', e => window.__vistas.push(...e.detail));"_s);
    const double id = pesar(u"NAV_A"_s, 1001, 62.0);
    // The listener hears of it within the second the supervisor waits.
    const QJsonValue visto = nav().esperarPor(
        u"return window.__vistas.includes(%1) ? true : null"_s.arg(QString::number(id, 'f', 0)),
        1000);
    EXPECT_TRUE(visto.toBool()) << "weighing " << id << " not shown within 1 s";
}

TEST_F(SalaNavegadorTeste, UmTerminalEmSilencioFicaCinza)
{
    ASSERT_TRUE(s_a && s_b) << "runs after APaginaMostraOQueOBancoDiz";
    s_b->parar(); // NAV_B's station is gone; NAV_A keeps publishing
    const QString cinza =
        u"return document.querySelector('[data-terminal=\"NAV_B\"]').dataset.online"_s;
    EXPECT_EQ(nav().executar(cinza).toString(), u"1"_s);
    QElapsedTimer t;
    t.start();
    while (nav().executar(cinza).toString() == u"1"_s && t.elapsed() < 25000)
        Navegador::esperar(250);
    EXPECT_EQ(nav().executar(cinza).toString(), u"0"_s);
    EXPECT_GE(t.elapsed(), 10000) << "grey too soon";
    EXPECT_TRUE(
        nav()
            .executar(
                u"return document.querySelector('[data-terminal=\"NAV_B\"]').classList.contains('silencioso')"_s)
            .toBool());
    EXPECT_EQ(
        nav()
            .executar(
                u"return document.querySelector('[data-terminal=\"NAV_A\"]').dataset.online"_s)
            .toString(),
        u"1"_s);
    EXPECT_TRUE(campoTerminal(u"NAV_B"_s, u"sinal"_s).startsWith(u"sem sinal há "_s));
}

} // namespace

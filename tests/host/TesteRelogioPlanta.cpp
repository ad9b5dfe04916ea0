// The plant's clock and the module's formats. This program also runs under
// other workstation zones and locales (see CMakeLists.txt): the server's zone
// and the workstation's must never be mixed up.

#include "BancoTeste.h"
#include "BaseDados.h"
#include "Consulta.h"
#include "FormatosProcesso.h"
#include "ModuloDesossa.h"
#include "RotinasSessao.h"

#include <QDateEdit>
#include <QSqlQuery>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::BancoTeste;
using desossa::teste::TesteComBanco;

namespace {

// Wall clock of a date-time, as a zone-free value to compare.
QDateTime relogio(const QDateTime& dt)
{
    return QDateTime(dt.date(), dt.time(), Qt::UTC);
}

QDateTime agoraNoFuso(const QByteArray& fuso)
{
    return relogio(QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(fuso)));
}

// A zone whose date differs from UTC's right now: the day boundary between
// the server's UTC clock and the plant's.
QByteArray fusoOutroDia()
{
    return QDateTime::currentDateTimeUtc().time().hour() < 12 ? "Etc/GMT+12" : "Etc/GMT-13";
}

// The workstation's own zone (TZ of this run), or empty under UTC.
QByteArray fusoDaEstacao()
{
    const QByteArray tz = qgetenv("TZ");
    return tz.isEmpty() || tz == "UTC" || tz == "Etc/UTC" ? QByteArray() : tz;
}

} // namespace

class RelogioPlanta : public TesteComBanco
{
protected:
    // A new session on the suite's database after its zone is set, as a
    // terminal that connects to a server configured for the plant.
    QSqlDatabase sessaoNoFuso(const QByteArray& fuso)
    {
        executar(u"ALTER DATABASE %1 SET timezone TO '%2'"_s.arg(nomeBanco(), QString::fromLatin1(fuso)));
        const QString nome = u"relogio_%1"_s.arg(++m_sessoes);
        QSqlDatabase s = BancoTeste::abrir(nomeBanco(), nome);
        BaseDados::registrar(BaseDados::Principal, [s] { return s; });
        return s;
    }

    void TearDown() override
    {
        BaseDados::registrar(BaseDados::Principal, [] { return db(); });
        executar(u"ALTER DATABASE %1 RESET timezone"_s.arg(nomeBanco()));
    }

    int m_sessoes = 0;
};

TEST_F(RelogioPlanta, SysdateEhAHoraLocalDaPlanta)
{
    QList<QByteArray> fusos{"America/Cuiaba", "America/Sao_Paulo", fusoOutroDia()};
    if (!fusoDaEstacao().isEmpty())
        fusos << fusoDaEstacao();
    for (const QByteArray& fuso : fusos) {
        SCOPED_TRACE(fuso.constData());
        QSqlDatabase s = sessaoNoFuso(fuso);
        const QDateTime esperado = agoraNoFuso(fuso);
        EXPECT_LE(qAbs(relogio(DataHoraServidor()).secsTo(esperado)), 5);

        // Statements and stored programs that say SYSDATE() or LOCALTIMESTAMP
        // see the same day as the plant, also across the UTC day boundary.
        QSqlQuery q(s);
        ASSERT_TRUE(q.exec(u"SELECT trunc(sysdate())::date, trunc(localtimestamp(0))::date, "
                           "abs(extract(epoch from sysdate() - localtimestamp(0)))"_s));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toDate(), esperado.date());
        EXPECT_EQ(q.value(1).toDate(), esperado.date());
        EXPECT_LE(q.value(2).toDouble(), 2.0);
    }
}

TEST_F(RelogioPlanta, DataHoraLidaVoltaAoBancoComoEra)
{
    // Whatever the workstation's zone, a date-time read from the server and
    // bound again reaches it as the same wall clock.
    for (const QByteArray& fuso : {QByteArray("America/Cuiaba"), fusoOutroDia()}) {
        SCOPED_TRACE(fuso.constData());
        sessaoNoFuso(fuso);
        const QDateTime lida = DataHoraServidor();
        Consulta q;
        q.setSql(u"SELECT CAST(:DATA AS timestamp(0)) D, CAST(:DATA AS timestamp(0)) = LOCALTIMESTAMP(0) "
                 "OR abs(extract(epoch from CAST(:DATA AS timestamp(0)) - LOCALTIMESTAMP(0))) < 5 PERTO FROM DUAL"_s);
        q.bind(u"DATA"_s, lida);
        q.abrir();
        EXPECT_EQ(relogio(q.campo(u"D"_s).toDateTime()), relogio(lida));
        EXPECT_TRUE(q.campo(u"PERTO"_s).toBool());
    }
}

TEST_F(RelogioPlanta, DatasVaoComoDatasNaoComoTexto)
{
    // Under a month-first date style, "07/03/2026" as text would be 3 July.
    QSqlDatabase s = sessaoNoFuso("America/Cuiaba");
    executar(u"SET datestyle TO 'ISO, MDY'"_s, s);
    ExcluirClausulaIn(77);
    InserirClausulaIn(77, QDate(2026, 3, 7));
    EXPECT_EQ(valor(u"SELECT data::date FROM korva.clausula_in WHERE chave = 77"_s, s).toDate(), QDate(2026, 3, 7));
    ExcluirClausulaIn(77);
}

TEST_F(RelogioPlanta, RelogioDoPainelAceitaAEstacaoNoFusoDaPlanta)
{
    // The modal panel's clock check: a workstation whose clock is right in
    // the plant's zone is accepted, whatever zone the server's host runs in.
    const QByteArray fuso = fusoDaEstacao().isEmpty() ? QByteArray("Etc/UTC") : fusoDaEstacao();
    sessaoNoFuso(fuso);
    EXPECT_TRUE(ModuloDesossa::relogioAceitavel(DataHoraServidor(), QDateTime::currentDateTime()));
}

TEST(FormatosProcesso, DatasENumerosNoFormatoDoModulo)
{
    // The workstation's locale of this run may be en_US: the module's grids
    // and editors still show "07/03/2026" and "1.500,25".
    aplicarFormatosProcesso();
    const QLocale l;
    EXPECT_EQ(l.toString(QDate(2026, 3, 7), QLocale::ShortFormat), u"07/03/2026"_s);
    EXPECT_EQ(l.toString(1500.25, 'f', 2), u"1.500,25"_s);
    QDateEdit editor(QDate(2026, 3, 7));
    EXPECT_EQ(editor.text(), u"07/03/2026"_s);
}

// Operators and administrators: from a plain operator session (a login that
// is only a member of korva_user) the room's configuration reads but cannot
// be changed, while what the screens write still works: the station opens
// and confirms a weighing with its box, label and layout stamp; stops, second
// copies, logs and the session hand-over are written. A member of
// korva_admin changes the configuration.
#include "BancoTeste.h"
#include "DialogosTextos.h"
#include "BaseDados.h"
#include "ConfirmacaoPesagem.h"
#include "ConsultasEstacao.h"
#include "DialogosEstacao.h"
#include "EstacaoPesagem.h"
#include "LeituraEtiqueta.h"
#include "MontagemEstacao.h"
#include "EstadoEstacao.h"
#include "EstadoPesagem.h"
#include "PseudoTerminal.h"
#include "RotinasSessao.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

namespace {

// Questions are kept with the other texts.
struct DialogosGravados : desossa::teste::DialogosTextos
{
    DialogosGravados() { guardarPerguntas = true; }
};

class PapeisOperador : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        if (nomeBanco().isEmpty())
            return;
        const QString s = QString::number(QRandomGenerator::global()->bounded(100000000));
        operador() = u"teste_papel_operador_"_s + s;
        administrador() = u"teste_papel_admin_"_s + s;
        executar(u"CREATE ROLE %1 LOGIN IN ROLE korva_user"_s.arg(operador()));
        executar(u"CREATE ROLE %1 LOGIN IN ROLE korva_admin"_s.arg(administrador()));
        // The operator's rights on the demo lines, as an operator login has them.
        executar(u"INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                 u"SELECT l, '%1' FROM unnest(ARRAY[1, 2]) l"_s.arg(operador()));
        executar(u"INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, "
                 u"permitir_pesagem_desossa_aut, permite_pesagem_desossa_manual, "
                 u"pesagem_desossa_manual, pesagem_desossa_leitor) "
                 u"VALUES (91, 'OPERADOR DE TESTE', '%1', 1, 1, 1, 1)"_s.arg(operador()));
    }
    static void TearDownTestSuite()
    {
        if (!operador().isEmpty()) {
            for (const QString& r : {operador(), administrador()}) {
                executar(u"REASSIGN OWNED BY %1 TO CURRENT_USER"_s.arg(r));
                executar(u"DROP OWNED BY %1"_s.arg(r));
                executar(u"DROP ROLE IF EXISTS %1"_s.arg(r));
            }
        }
        TesteComBanco::TearDownTestSuite();
    }

protected:
    static QString& operador()
    {
        static QString s;
        return s;
    }
    static QString& administrador()
    {
        static QString s;
        return s;
    }
    // A session of that login alone: session and current user are the login,
    // with no superuser right left.
    static QSqlDatabase sessaoDe(const QString& conexao, const QString& login)
    {
        QSqlDatabase s = outraSessao(conexao);
        executar(u"SET SESSION AUTHORIZATION %1"_s.arg(login), s);
        EXPECT_EQ(valor(u"SELECT session_user || '/' || current_user"_s, s).toString(),
                  login + u'/' + login);
        return s;
    }
    // The statement's SQLSTATE, empty when it ran.
    static QString estado(const QSqlDatabase& s, const QString& sql)
    {
        QSqlQuery q(s);
        if (q.exec(sql))
            return {};
        return q.lastError().nativeErrorCode().isEmpty() ? u"?"_s : q.lastError().nativeErrorCode();
    }
};

// What an operator may no longer change: the texts every terminal shows, the
// scales' addresses, the label statements, his own rights, the parameters.
// Each is refused with "insufficient privilege", the row unchanged; each
// still reads; the administrators' role changes them.
TEST_F(PapeisOperador, ConfiguracaoSoLeituraParaOperador)
{
    QSqlDatabase op = sessaoDe(u"operador"_s, operador());
    struct Caso
    {
        const char* leitura;
        const char* escrita;
    };
    const Caso casos[] = {
        {"SELECT count(*) FROM korva.erro_mensagem", "UPDATE korva.erro_mensagem SET mensagem = 'x'"},
        {"SELECT count(*) FROM korva.erro_mensagem",
         "INSERT INTO korva.erro_mensagem (padrao, mensagem, prioridade) VALUES ('%', 'x', 0)"},
        {"SELECT count(*) FROM korva_pcp.parametro_balanca_item",
         "UPDATE korva_pcp.parametro_balanca_item SET ip = '10.9.9.9', ip_porta = 9"},
        {"SELECT count(*) FROM korva_pcp.parametro_balanca",
         "UPDATE korva_pcp.parametro_balanca SET porta_impressora_1 = '/tmp/x'"},
        {"SELECT count(*) FROM korva_ven.layout_exp", "UPDATE korva_ven.layout_exp SET data_utilizacao = NULL"},
        {"SELECT count(*) FROM korva_ven.layout_exp_registro", "DELETE FROM korva_ven.layout_exp_registro"},
        {"SELECT count(*) FROM korva_ven.layout_exp_campo", "DELETE FROM korva_ven.layout_exp_campo"},
        {"SELECT count(*) FROM korva.config_korva", "UPDATE korva.config_korva SET utiliza_rendimento = 1"},
        {"SELECT count(*) FROM korva_pcp.parametros", "UPDATE korva_pcp.parametros SET limite_peso_maximo = 900"},
        {"SELECT count(*) FROM korva_rh.funcionario",
         "UPDATE korva_rh.funcionario SET permite_pesagem_desossa_manual = 1"},
        {"SELECT count(*) FROM korva_pcp.usuario_linha_producao",
         "INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES (3, current_user)"},
        {"SELECT count(*) FROM korva_pcp.parametro_codigo_barras", "DELETE FROM korva_pcp.parametro_codigo_barras"},
        {"SELECT count(*) FROM korva_ven.produto", "UPDATE korva_ven.produto SET peso_bruto = 1"},
        {"SELECT count(*) FROM korva_pec.destino_abate", "DELETE FROM korva_pec.destino_abate"},
        {"SELECT count(*) FROM korva_pcp.linha_producao", "TRUNCATE korva_pcp.linha_producao CASCADE"},
    };
    const QString antes = valor(u"SELECT md5(string_agg(mensagem, '|' ORDER BY padrao)) FROM korva.erro_mensagem"_s)
                              .toString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrita);
        EXPECT_EQ(estado(op, QString::fromUtf8(c.leitura)), QString());
        EXPECT_EQ(estado(op, QString::fromUtf8(c.escrita)), u"42501"_s);
    }
    EXPECT_EQ(valor(u"SELECT md5(string_agg(mensagem, '|' ORDER BY padrao)) FROM korva.erro_mensagem"_s)
                  .toString(),
              antes);
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pcp.parametro_balanca_item WHERE ip = '10.9.9.9'"_s).toInt(), 0);

    // An administrator: inside a transaction rolled back, the same writes pass.
    QSqlDatabase adm = sessaoDe(u"administrador"_s, administrador());
    EXPECT_EQ(estado(adm, u"BEGIN"_s), QString());
    for (const Caso& c : casos)
        if (QByteArray(c.escrita).startsWith("UPDATE"))
            EXPECT_EQ(estado(adm, QString::fromUtf8(c.escrita)), QString()) << c.escrita;
    EXPECT_EQ(estado(adm, u"ROLLBACK"_s), QString());
}

// What the screens write, from the same operator session: the station opens
// and confirms a weighing of a box read (weighing, box consumed, capote,
// label rendered and printed to a file); a stop, a second copy, a log, the
// session hand-over, a clause list; the scale's port found by the serial
// port discovery and a layout's last-use stamp.
TEST_F(PapeisOperador, TelasFuncionamParaOperador)
{
    QSqlDatabase op = sessaoDe(u"operador_telas"_s, operador());
    BaseDados::registrar(BaseDados::Principal, [op] { return op; });
    SetEmpresa(1);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    qputenv("DESOSSA_PASTA_ESTACAO", pasta.path().toLocal8Bit());
    qputenv("ClientName", "DESOSSA01");
    {
        QFile mapa(pasta.filePath(u"portas.ini"_s));
        ASSERT_TRUE(mapa.open(QIODevice::WriteOnly));
        mapa.write("COM1=" + pasta.filePath(u"balanca"_s).toLocal8Bit() + "\nETIQUETAS=" +
                   pasta.filePath(u"etiquetas.prn"_s).toLocal8Bit() + "\n");
    }
    teste::PseudoTerminal balanca; // the terminal's serial scale, silent
    ASSERT_TRUE(balanca.ligar(pasta.filePath(u"balanca"_s)));
    balanca.manterEscravoAberto();
    {
        DialogosGravados dialogos;
        const ContextoPainel ctx =
            ConsultasEstacao::contextoDaOrdem(2, 2001, u"DESOSSA01"_s, QDate::currentDate());
        MontagemEstacao montagem(ctx, dialogos);
        montagem.abrir();
        EstacaoPesagem& s = montagem.estacao();
        ConfirmacaoPesagem& conf = montagem.confirmacao();
        LinhaPainel& linha = s.estado().painel.linha;
        linha.localizaOpSaidProdCodbarra = 1;
        linha.idLayoutEtqEntradaDesossa = 6;
        linha.etiquetaAtiva = 1;
        s.estado().portaImpressora = u"ETIQUETAS"_s;
        s.escolherFormaEntrada(2);
        dialogos.textos.clear();
        EstadoEstacao& e = s.estado();
        e.codigoProduto = u"1004"_s;
        e.tela.textoEtiqueta = u"00010010"_s;
        s.pesagem().pesoDigitado = u"20.210"_s;
        s.pesagem().confirmaHabilitado = true;
        s.pesagem().Nova_Pesagem = true;
        MateriaPrimaConfirmacao& mp = montagem.leituraEtiqueta().materiaPrima();
        mp.id_lote_entrada = 510;
        mp.CodBarra = u"00010010"_s;
        mp.Q_LoteEntrada.idLoteEntrada = 510;
        mp.Q_LoteEntrada.numeroCaixa = u"00010010"_s;
        s.B_ConfirmaClick();
        EXPECT_TRUE(dialogos.textos.isEmpty()) << dialogos.textos.join(u" | "_s).toStdString();
    }
    EXPECT_EQ(valor(u"SELECT count(*) FROM korva_pec.pesagem_desossa WHERE id_lote_entrada = 510 "
                    u"AND usuario = '%1'"_s.arg(operador()))
                  .toInt(),
              1);
    EXPECT_EQ(valor(u"SELECT cancelado FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 510"_s).toInt(), 1);
    EXPECT_TRUE(QFile(pasta.filePath(u"etiquetas.prn"_s)).size() > 0);

    const char* escritas[] = {
        "INSERT INTO korva_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
        "estacao_trabalho, data_hora_inicio, operador, origem_parada) VALUES "
        "(nextval('korva_pcp.sq_controle_parada_producao'), 2, 'DESOSSA01', localtimestamp(0), current_user, 0)",
        "INSERT INTO korva_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao) "
        "VALUES (510, 3, 'DESOSSA01')",
        "INSERT INTO korva_pec.pesagem_desossa_log (id_pesagem_desossa_log, id_pesagem_desossa, data, "
        "username, descricao, liberacao, id_ordem_producao) VALUES "
        "(nextval('korva_pec.sq_pesagem_desossa_log'), 0, localtimestamp(0), USER, 'teste', 0, 2001)",
        "INSERT INTO korva.korva_session (name, c_value) VALUES ('*BDE*TESTE', 'x')",
        "DELETE FROM korva.korva_session WHERE name = '*BDE*TESTE'",
        "INSERT INTO korva.clausula_in (chave, numero) VALUES (3, 1)",
        "SELECT pkg_parametro_balanca_item.setar_porta_serial_balanca(i.id_parametro_balanca_item, "
        "i.porta) FROM korva_pcp.parametro_balanca_item i LIMIT 1",
        "SELECT pkg_layout_exp.setar_data_utilizacao(6)",
    };
    for (const char* sql : escritas)
        EXPECT_EQ(estado(op, QString::fromUtf8(sql)), QString()) << sql;
    BaseDados::registrar(BaseDados::Principal, [] { return db(); });
    qunsetenv("DESOSSA_PASTA_ESTACAO");
}

} // namespace

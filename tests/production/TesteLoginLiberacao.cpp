// The release login, the password check and the credential proof behind them,
// against real PostgreSQL roles created for the suite (roles belong to the
// whole cluster: unique names, dropped at the end). The test cluster's
// pg_hba.conf lets the role desossa_confianca in without a password (trust,
// set by ./desossa test): its sessions must never count as a proof.

#include "BancoTeste.h"
#include "Janelas.h"
#include "TF_LoginLiberacaoPesagemDesossa.h"
#include "TF_VerificaSenha.h"
#include "VerificacaoCredenciais.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;
using desossa::teste::TesteComBanco;

namespace {

// Every message Qt and the module write while a test runs.
class CapturaMensagens
{
public:
    CapturaMensagens() { m_anterior = qInstallMessageHandler(&CapturaMensagens::registrar); }
    ~CapturaMensagens() { qInstallMessageHandler(m_anterior); }
    static QStringList& mensagens()
    {
        static QStringList m;
        return m;
    }

private:
    static void registrar(QtMsgType, const QMessageLogContext&, const QString& texto)
    {
        static QMutex trava;
        QMutexLocker l(&trava);
        mensagens() << texto;
    }
    QtMessageHandler m_anterior = nullptr;
};

// Acts on the next message box that opens (while a dialog of the test is
// already up, so the usual wait for the next modal window would find that
// dialog instead). Gives up after the time limit.
void aoAbrirCaixa(std::function<void(QMessageBox*)> acao, int limiteMs = 10000)
{
    auto* timer = new QTimer;
    auto passado = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, acao, passado, limiteMs] {
        *passado += 10;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible()) {
                timer->stop();
                timer->deleteLater();
                acao(caixa);
                return;
            }
        }
        if (*passado > limiteMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Counts the message boxes shown while it lives, keeps their texts, and
// closes each one.
class ContadorCaixas : public QObject
{
public:
    ContadorCaixas() { qApp->installEventFilter(this); }
    ~ContadorCaixas() override { qApp->removeEventFilter(this); }
    int caixas = 0;
    QStringList textos;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            if (auto* caixa = qobject_cast<QMessageBox*>(o)) {
                ++caixas;
                textos << caixa->text();
                QMetaObject::invokeMethod(caixa, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

const QString SenhaMista = u"Senha-Forte.9X"_s;
const QString SenhaMinuscula = u"couve flor 42"_s;
const QString SenhaDoBloqueado = u"Bloqueado.77"_s;
const QString SenhaSemLogin = u"SemLogin.55"_s;
const QString SenhaConfianca = u"Confianca.31"_s;
const QString PapelConfianca = u"desossa_confianca"_s;
const QString MensagemSemConferencia =
    u"O servidor não conferiu a senha deste usuário; peça ao administrador que exija senha "
    "(scram-sha-256) no pg_hba.conf."_s;

class LoginLiberacao : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        const QString sufixo = QString::number(QRandomGenerator::global()->bounded(100000000));
        papelMisto() = u"teste_lib_misto_"_s + sufixo;
        papelMinusculo() = u"teste_lib_min_"_s + sufixo;
        papelBloqueado() = u"teste_lib_bloq_"_s + sufixo;
        papelSemLogin() = u"teste_lib_nolog_"_s + sufixo;
        executar(u"CREATE ROLE %1 LOGIN PASSWORD '%2'"_s.arg(papelMisto(), SenhaMista));
        executar(u"CREATE ROLE %1 LOGIN PASSWORD '%2'"_s.arg(papelMinusculo(), SenhaMinuscula));
        // A database that refuses new sessions of the user.
        executar(u"CREATE ROLE %1 LOGIN CONNECTION LIMIT 0 PASSWORD '%2'"_s.arg(papelBloqueado(),
                                                                                SenhaDoBloqueado));
        executar(u"CREATE ROLE %1 NOLOGIN PASSWORD '%2'"_s.arg(papelSemLogin(), SenhaSemLogin));
        // The trust login has a password too: were it not let in without
        // one, only that password would open its session.
        executar(u"DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN "
                 "CREATE ROLE %1 LOGIN; END IF; END $$"_s.arg(PapelConfianca));
        executar(u"ALTER ROLE %1 LOGIN PASSWORD '%2'"_s.arg(PapelConfianca, SenhaConfianca));
        for (const QString& p :
             {papelMisto(), papelMinusculo(), papelBloqueado(), papelSemLogin(), PapelConfianca})
            executar(u"GRANT CONNECT ON DATABASE \"%1\" TO %2"_s.arg(nomeBanco(), p));
    }
    static void TearDownTestSuite()
    {
        for (const QString& p :
             {papelMisto(), papelMinusculo(), papelBloqueado(), papelSemLogin(), PapelConfianca}) {
            if (p.isEmpty())
                continue;
            executar(u"REVOKE ALL ON DATABASE \"%1\" FROM %2"_s.arg(nomeBanco(), p));
            executar(u"DROP ROLE IF EXISTS %1"_s.arg(p));
        }
        TesteComBanco::TearDownTestSuite();
    }

protected:
    static QString& papelMisto()
    {
        static QString s;
        return s;
    }
    static QString& papelMinusculo()
    {
        static QString s;
        return s;
    }
    static QString& papelBloqueado()
    {
        static QString s;
        return s;
    }
    static QString& papelSemLogin()
    {
        static QString s;
        return s;
    }

    static qint64 idDoPapel(const QString& papel)
    {
        return valor(u"select oid::bigint from pg_roles where rolname = '%1'"_s.arg(papel))
            .toLongLong();
    }

    // No verification connection is left behind, neither in Qt nor on the
    // server (a backend ends a moment after its client closes: wait for it).
    static void semSessaoDeVerificacao()
    {
        for (const QString& nome : QSqlDatabase::connectionNames())
            EXPECT_FALSE(nome.startsWith(u"Database_Login"_s)) << nome.toStdString();
        int sessoes = -1;
        for (int i = 0; i < 100 && sessoes != 0; ++i) {
            sessoes =
                valor(
                    u"select count(*) from pg_stat_activity where application_name = 'desossa_login'"_s)
                    .toInt();
            if (sessoes != 0)
                QTest::qWait(50);
        }
        EXPECT_EQ(sessoes, 0);
    }

    static void ativar(QWidget* janela)
    {
        janela->activateWindow();
        QApplication::setActiveWindow(janela);
    }

    void TearDown() override
    {
        // Whatever happened, no password reached the log.
        for (const QString& m : CapturaMensagens::mensagens())
            for (const QString& senha :
                 {SenhaMista, SenhaMinuscula, SenhaDoBloqueado, SenhaSemLogin, SenhaMista.toLower(),
                  SenhaMinuscula.toUpper(), SenhaConfianca})
                EXPECT_FALSE(m.contains(senha)) << "logged: " << m.toStdString();
        CapturaMensagens::mensagens().clear();
    }

    CapturaMensagens m_captura;
};

TEST_F(LoginLiberacao, ProvaDasCredenciais)
{
    using enum ResultadoCredenciais;
    struct Caso
    {
        const char* nome;
        QString usuario;
        QString senha;
        ResultadoCredenciais esperado;
    };
    const std::vector<Caso> casos{
        {"senha com maiúsculas como digitada", papelMisto(), SenhaMista, Aceitas},
        {"nome digitado em maiúsculas e com brancos", u"  "_s + papelMisto().toUpper() + u" "_s,
         SenhaMista, Aceitas},
        {"senha com maiúsculas digitada em minúsculas", papelMisto(), SenhaMista.toLower(), Recusadas},
        {"senha minúscula digitada em maiúsculas", papelMinusculo(), SenhaMinuscula.toUpper(), Aceitas},
        {"senha minúscula como digitada", papelMinusculo(), SenhaMinuscula, Aceitas},
        {"senha errada", papelMisto(), u"Senha-Forte.9Y"_s, Recusadas},
        {"senha de outro usuário", papelMisto(), SenhaMinuscula, Recusadas},
        {"usuário desconhecido", u"teste_lib_ninguem_x"_s, SenhaMista, Recusadas},
        {"senha vazia", papelMisto(), QString(), Recusadas},
        {"usuário vazio", u"  "_s, SenhaMista, Recusadas},
        {"papel com limite de conexões 0", papelBloqueado(), SenhaDoBloqueado, Recusadas},
        {"papel sem LOGIN", papelSemLogin(), SenhaSemLogin, Recusadas},
        // pg_hba.conf trusts this login: no password is proven, whichever.
        {"login sem senha (trust), senha qualquer", PapelConfianca, u"qualquer"_s, SenhaNaoConferida},
        {"login sem senha (trust), a sua senha", PapelConfianca, SenhaConfianca, SenhaNaoConferida},
        {"login sem senha (trust), em maiúsculas", PapelConfianca.toUpper(), u"QUALQUER"_s,
         SenhaNaoConferida},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(conferirCredenciais(caso.usuario, caso.senha), caso.esperado);
    }
    semSessaoDeVerificacao();
}

// libpq would find a missing password in PGPASSWORD or the password file:
// an empty typed password must never borrow them.
TEST_F(LoginLiberacao, SenhaVaziaNaoUsaSenhaDoAmbiente)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile pgpass(pasta.filePath(u"pgpass"_s));
    ASSERT_TRUE(pgpass.open(QIODevice::WriteOnly));
    pgpass.write(u"*:*:*:%1:%2\n"_s.arg(papelMisto(), SenhaMista).toUtf8());
    pgpass.close();
    pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("PGPASSFILE", pgpass.fileName().toUtf8());
    qputenv("PGPASSWORD", SenhaMista.toUtf8());
    EXPECT_EQ(conferirCredenciais(papelMisto(), QString()), ResultadoCredenciais::Recusadas);
    TF_LoginLiberacaoPesagemDesossa dlg;
    aoAbrirModal([&](QWidget* w) {
        ativar(w);
        dlg.Edit1->setText(papelMisto());
        QTest::keyClick(dlg.Edit2, Qt::Key_Return);
    });
    dlg.exec();
    EXPECT_FALSE(dlg.Conected);
    qunsetenv("PGPASSFILE");
    qunsetenv("PGPASSWORD");
}

TEST_F(LoginLiberacao, NomeDoPapel)
{
    EXPECT_EQ(nomeDoPapel(u" SUPERVISOR "_s), u"supervisor"_s);
    EXPECT_EQ(nomeDoPapel(u"Operador"_s), u"operador"_s);
}

TEST_F(LoginLiberacao, OperadorLiberaComEnter)
{
    TF_LoginLiberacaoPesagemDesossa dlg;
    QString titulo, prefixado;
    bool focoNaSenha = false;
    aoAbrirModal([&](QWidget* w) {
        ativar(w);
        titulo = dlg.windowTitle();
        prefixado = dlg.Edit1->text();
        focoNaSenha = dlg.Edit2->hasFocus();
        dlg.Edit1->setFocus();
        dlg.Edit1->selectAll();
        QTest::keyClicks(dlg.Edit1, papelMisto().toUpper());
        dlg.Edit2->setFocus();
        QTest::keyClicks(dlg.Edit2, SenhaMista);
        EXPECT_EQ(dlg.Edit2->echoMode(), QLineEdit::Password);
        QTest::keyClick(dlg.Edit2, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(titulo, u"Login para Liberação"_s);
    EXPECT_EQ(prefixado, valor(u"select current_user"_s).toString());
    EXPECT_TRUE(focoNaSenha);
    EXPECT_TRUE(dlg.Conected);
    EXPECT_EQ(dlg.Username, papelMisto());
    EXPECT_EQ(dlg.UserCode, idDoPapel(papelMisto()));
    EXPECT_TRUE(dlg.Edit2->text().isEmpty()) << "the password is not kept";
    semSessaoDeVerificacao();
}

// Enter in the user name also confirms (Enter anywhere = "&OK"); the typed
// upper-case password of a lower-case password is accepted.
TEST_F(LoginLiberacao, EnterNoUsuarioConfirma)
{
    TF_LoginLiberacaoPesagemDesossa dlg;
    aoAbrirModal([&](QWidget* w) {
        ativar(w);
        dlg.Edit2->setFocus();
        QTest::keyClicks(dlg.Edit2, SenhaMinuscula.toUpper());
        dlg.Edit1->setFocus();
        dlg.Edit1->selectAll();
        QTest::keyClicks(dlg.Edit1, papelMinusculo());
        QTest::keyClick(dlg.Edit1, Qt::Key_Return);
    });
    dlg.exec();
    EXPECT_TRUE(dlg.Conected);
    EXPECT_EQ(dlg.UserCode, idDoPapel(papelMinusculo()));
}

// Refusals close the dialog without a message; the caller sees Conected false.
TEST_F(LoginLiberacao, RecusasFechamSemMensagem)
{
    struct Caso
    {
        const char* nome;
        QString usuario;
        QString senha;
        bool clicarOk; // the toolbar button instead of Enter
    };
    const std::vector<Caso> casos{
        {"senha errada", papelMisto(), u"errada"_s, false},
        {"usuário desconhecido", u"ninguem_aqui"_s, SenhaMista, true},
        {"senha vazia", papelMisto(), QString(), false},
        {"sessões recusadas", papelBloqueado(), SenhaDoBloqueado, true},
        {"papel sem LOGIN", papelSemLogin(), SenhaSemLogin, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_LoginLiberacaoPesagemDesossa dlg;
        ContadorCaixas caixas;
        aoAbrirModal([&](QWidget* w) {
            ativar(w);
            dlg.Edit1->setText(caso.usuario);
            dlg.Edit2->setFocus();
            QTest::keyClicks(dlg.Edit2, caso.senha);
            if (caso.clicarOk)
                QTest::mouseClick(dlg.barra()->widgetForAction(dlg.B_OK), Qt::LeftButton);
            else
                QTest::keyClick(dlg.Edit2, Qt::Key_Enter, Qt::KeypadModifier);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Rejected);
        EXPECT_FALSE(dlg.Conected);
        EXPECT_TRUE(dlg.Username.isEmpty());
        EXPECT_EQ(dlg.UserCode, 0);
        EXPECT_EQ(caixas.caixas, 0);
        EXPECT_TRUE(dlg.Edit2->text().isEmpty());
    }
    semSessaoDeVerificacao();
}

TEST_F(LoginLiberacao, EscECancelaNaoTentam)
{
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "&Cancela");
        TF_LoginLiberacaoPesagemDesossa dlg;
        QString rotuloCancela;
        aoAbrirModal([&](QWidget* w) {
            ativar(w);
            dlg.Edit1->setText(papelMisto());
            QTest::keyClicks(dlg.Edit2, SenhaMista);
            rotuloCancela = dlg.B_Cancela->text();
            if (esc)
                QTest::keyClick(dlg.Edit2, Qt::Key_Escape);
            else
                QTest::mouseClick(dlg.barra()->widgetForAction(dlg.B_Cancela), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Rejected);
        EXPECT_EQ(rotuloCancela, u"&Cancela"_s);
        EXPECT_FALSE(dlg.Conected);
        EXPECT_TRUE(dlg.Edit2->text().isEmpty());
    }
}

// The password check: user name in upper case, Enter in it moves on, Esc in
// the password tries the login; a refusal shows the error and lets the
// operator try again.
TEST_F(LoginLiberacao, VerificaSenhaNovaTentativaDepoisDoErro)
{
    TF_VerificaSenha dlg;
    EXPECT_FALSE(dlg.encerra_item);
    QString titulo, prefixado, mensagem, usuarioMaiusculo;
    bool focoNaSenha = false, enterFoiParaSenha = false, abertaDepoisDoErro = false,
         senhaLimpaEFocada = false;
    aoAbrirModal([&](QWidget* w) {
        ativar(w);
        titulo = dlg.windowTitle();
        prefixado = dlg.Usuario->text();
        focoNaSenha = dlg.Senha->hasFocus();
        dlg.Usuario->setFocus();
        dlg.Usuario->selectAll();
        QTest::keyClicks(dlg.Usuario, papelMisto());
        usuarioMaiusculo = dlg.Usuario->text();
        QTest::keyClick(dlg.Usuario, Qt::Key_Return);
        enterFoiParaSenha = dlg.Senha->hasFocus();
        QTest::keyClicks(dlg.Senha, u"errada"_s);
        aoAbrirCaixa([&](QMessageBox* caixa) {
            mensagem = caixa->text();
            caixa->accept();
        });
        QTest::keyClick(dlg.Senha, Qt::Key_Return);
        abertaDepoisDoErro = dlg.isVisible();
        senhaLimpaEFocada = dlg.Senha->text().isEmpty() && dlg.focusWidget() == dlg.Senha;
        QTest::keyClicks(dlg.Senha, SenhaMista);
        QTest::keyClick(dlg.Senha, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(titulo, u"Login"_s);
    EXPECT_EQ(prefixado, valor(u"select upper(current_user)"_s).toString());
    EXPECT_TRUE(focoNaSenha);
    EXPECT_EQ(usuarioMaiusculo, papelMisto().toUpper());
    EXPECT_TRUE(enterFoiParaSenha);
    EXPECT_EQ(mensagem, u"Senha e usuário não combinam !"_s);
    EXPECT_TRUE(abertaDepoisDoErro);
    EXPECT_TRUE(senhaLimpaEFocada);
    EXPECT_TRUE(dlg.Conectou);
    EXPECT_EQ(dlg.Usuario->text(), papelMisto().toUpper());
    EXPECT_TRUE(dlg.Senha->text().isEmpty());
    semSessaoDeVerificacao();
}

// Esc in the user name tries the login too (and is refused here: the
// database refuses sessions of this user), never cancels.
TEST_F(LoginLiberacao, VerificaSenhaEscNoUsuarioTentaOLogin)
{
    for (const QString& papel : {papelBloqueado(), papelSemLogin()}) {
        SCOPED_TRACE(papel.toStdString());
        TF_VerificaSenha dlg;
        int erros = 0;
        aoAbrirModal([&](QWidget* w) {
            ativar(w);
            QTest::keyClicks(dlg.Senha,
                             papel == papelBloqueado() ? SenhaDoBloqueado : SenhaSemLogin);
            dlg.Usuario->setFocus();
            dlg.Usuario->setText(papel.toUpper());
            aoAbrirCaixa([&](QMessageBox* caixa) {
                ++erros;
                caixa->accept();
            });
            QTest::keyClick(dlg.Usuario, Qt::Key_Escape);
            // Still open after the refusal: the operator gives up.
            if (dlg.isVisible())
                QTest::mouseClick(dlg.barra()->widgetForAction(dlg.B_Cancela), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Rejected);
        EXPECT_EQ(erros, 1);
        EXPECT_FALSE(dlg.Conectou);
    }
    semSessaoDeVerificacao();
}

// A server that lets the user in without a password proves nothing: both
// dialogs refuse and tell the operator why; the password does not stay in
// the field.
TEST_F(LoginLiberacao, ServidorQueNaoConfereASenhaNaoProva)
{
    {
        // The test cluster really trusts this login (./desossa test puts the
        // line in pg_hba.conf); without it this test proves nothing.
        QSqlDatabase sem = QSqlDatabase::addDatabase(u"QPSQL"_s, u"teste_confianca"_s);
        sem.setHostName(qEnvironmentVariable("DESOSSA_TEST_HOST"));
        sem.setDatabaseName(nomeBanco());
        sem.setUserName(PapelConfianca);
        sem.setConnectOptions(u"passfile=/dev/null"_s);
        ASSERT_TRUE(sem.open()) << "pg_hba.conf of the test cluster does not trust " << PapelConfianca.toStdString();
        sem.close();
    }
    QSqlDatabase::removeDatabase(u"teste_confianca"_s);

    {
        TF_LoginLiberacaoPesagemDesossa dlg;
        ContadorCaixas caixas;
        aoAbrirModal([&](QWidget* w) {
            ativar(w);
            dlg.Edit1->setText(PapelConfianca);
            dlg.Edit2->setFocus();
            QTest::keyClicks(dlg.Edit2, SenhaConfianca);
            QTest::keyClick(dlg.Edit2, Qt::Key_Return);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Rejected);
        EXPECT_EQ(caixas.textos, QStringList{MensagemSemConferencia});
        EXPECT_FALSE(dlg.Conected);
        EXPECT_TRUE(dlg.Username.isEmpty());
        EXPECT_EQ(dlg.UserCode, 0);
        EXPECT_TRUE(dlg.Edit2->text().isEmpty());
    }
    {
        TF_VerificaSenha dlg;
        ContadorCaixas caixas;
        bool aberta = false, senhaLimpa = false;
        aoAbrirModal([&](QWidget* w) {
            ativar(w);
            dlg.Usuario->setText(PapelConfianca.toUpper());
            dlg.Senha->setFocus();
            QTest::keyClicks(dlg.Senha, u"Qualquer.1"_s);
            QTest::keyClick(dlg.Senha, Qt::Key_Return);
            aberta = dlg.isVisible();
            senhaLimpa = dlg.Senha->text().isEmpty();
            QTest::mouseClick(dlg.barra()->widgetForAction(dlg.B_Cancela), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Rejected);
        EXPECT_TRUE(aberta);
        EXPECT_TRUE(senhaLimpa);
        EXPECT_EQ(caixas.textos, QStringList{MensagemSemConferencia})
            << "only the reason, not also \"Senha e usuário não combinam !\"";
        EXPECT_FALSE(dlg.Conectou);
    }
    semSessaoDeVerificacao();
}

} // namespace

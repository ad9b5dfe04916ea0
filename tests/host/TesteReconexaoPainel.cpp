// The production order panel when the host's session is lost under it: the
// next action shows one clear message through the module's error dialog and
// the action after that works. This program acts as the host, so exceptions
// escaping the panel's handlers reach the module's error dialog.

#include "BancoTeste.h"
#include "Espera.h"
#include "ModuloDesossa.h"
#include "RotinasSessao.h"
#include "TF_PesagemDesossa.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::BancoTeste;
using desossa::teste::esperar;
using desossa::teste::TesteComBanco;

namespace {

// Every window the panel opens while it lives, closed as soon as it is up:
// the error dialog's text, a message box's text, or another dialog's title.
class Janelas : public QObject
{
public:
    Janelas() { qApp->installEventFilter(this); }
    ~Janelas() override { qApp->removeEventFilter(this); }
    QStringList erros;
    QStringList outras;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* d = qobject_cast<QDialog*>(o);
        if (e->type() != QEvent::Show || !d || d->objectName() == u"F_PesagemDesossa"_s)
            return false;
        if (d->objectName() == u"F_Erro"_s)
            erros << d->findChild<QPlainTextEdit*>(u"Memo1"_s)->toPlainText();
        else if (auto* caixa = qobject_cast<QMessageBox*>(d))
            outras << caixa->text();
        else
            outras << d->windowTitle();
        QPointer<QDialog> p(d);
        QMetaObject::invokeMethod(
            d,
            [p] {
                if (p)
                    p->reject();
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

class PainelReconexao : public TesteComBanco
{
public:
    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        qputenv("ClientName", "DESOSSA01");
        // The test's user works on the demo lines 1 and 2.
        executar(u"INSERT INTO korva_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                 u"SELECT l, current_user FROM unnest(ARRAY[1, 2]) l"_s);
    }
};

TEST_F(PainelReconexao, AcaoAposQuedaDaUmAvisoEASeguinteFunciona)
{
    ModuloDesossa* m = ModuloDesossa::instancia();
    QSqlDatabase host = BancoTeste::abrir(nomeBanco(), u"host_painel"_s);
    m->DBSync(host);
    SetEmpresa(1);

    Janelas janelas;
    auto painel = std::make_unique<TF_PesagemDesossa>();
    painel->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(janelas.erros.isEmpty()) << janelas.erros.join(u'\n').toStdString();
    ASSERT_FALSE(painel->ordens().isEmpty());
    QAction* localizar = nullptr;
    for (QAction* a : painel->barra()->actions())
        if (a->objectName() == u"B_Localizar"_s)
            localizar = a;
    ASSERT_NE(localizar, nullptr);
    QWidget* botao = painel->barra()->widgetForAction(localizar);
    ASSERT_NE(botao, nullptr);

    // The server ends the host's session (as a restart does).
    const int pid = valor(u"select pg_backend_pid()"_s, host).toInt();
    executar(u"select pg_terminate_backend(%1)"_s.arg(pid));
    ASSERT_TRUE(esperar([&] {
        return valor(u"select count(*) from pg_stat_activity where pid = %1"_s.arg(pid)).toInt() ==
               0;
    }));

    QTest::mouseClick(botao, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(
        janelas.erros,
        QStringList{
            u"A conexão com o banco de dados foi perdida e foi restabelecida. Repita a operação."_s});
    EXPECT_TRUE(janelas.outras.isEmpty()) << janelas.outras.join(u'\n').toStdString();

    janelas.erros.clear();
    QTest::mouseClick(botao, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(janelas.erros.isEmpty()) << janelas.erros.join(u'\n').toStdString();
    EXPECT_FALSE(painel->ordens().isEmpty()) << "the orders are listed again";

    painel.reset();
    ModuloDesossa::destruir();
    host.close();
}

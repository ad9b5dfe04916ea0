// The module as the host sees it: loaded by file name, the three entry
// points, the hand-over, the error handler, the clock check.

#include "BancoTeste.h"
#include "Erro.h"
#include "Janelas.h"
#include "ModuloDesossa.h"
#include "TDataModule_Library.h"
#include "TF_Erro.h"
#include "TF_PesagemDesossa.h"

#include <QLibrary>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;
using desossa::teste::TesteComBanco;

namespace {
using FnDBSync = void (*)(void*, void*, void*);
using FnExibir = void (*)(void*, bool);
using FnLibExit = void (*)();

// An object whose event handler fails, as a screen's handler would.
class HandlerQueFalha : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw Erro(u"Falha no tratamento do evento"_s);
        return QObject::event(e);
    }
};
} // namespace

class Modulo : public TesteComBanco
{
protected:
    static inline QLibrary* biblioteca = nullptr;
    static inline FnDBSync dbSync = nullptr;
    static inline FnExibir exibir = nullptr;
    static inline FnLibExit libExit = nullptr;

    static void SetUpTestSuite()
    {
        TesteComBanco::SetUpTestSuite();
        biblioteca = new QLibrary(QStringLiteral(DESOSSA_MODULO));
        if (biblioteca->load()) {
            dbSync = reinterpret_cast<FnDBSync>(biblioteca->resolve("DBSync"));
            exibir = reinterpret_cast<FnExibir>(biblioteca->resolve("Ex_F_PesagemDesossa"));
            libExit = reinterpret_cast<FnLibExit>(biblioteca->resolve("LibExit"));
        }
    }
    static void TearDownTestSuite()
    {
        biblioteca->unload();
        delete biblioteca;
        TesteComBanco::TearDownTestSuite();
    }
};

TEST_F(Modulo, CicloDoHost)
{
    ASSERT_TRUE(dbSync && exibir && libExit) << biblioteca->errorString().toStdString();
    ModuloDesossa* m = ModuloDesossa::instancia();
    ASSERT_TRUE(m->F_Erro() && m->DataModule_Library() && m->F_PesquisaGlobal5Report())
        << "module-wide objects exist from start-up";

    // DBSync: hand-over rows consumed, English from LANGUAGE.
    executar(u"insert into korva.korva_session (name, n_value, c_value) values "
             "('*BDE*USER NAME', 1, 'operador'), ('*BDE*LANGUAGE', 2, '3')"_s);
    dbSync(nullptr, &db(), nullptr);
    EXPECT_EQ(valor(u"select count(*) from korva.korva_session"_s).toInt(), 0);
    EXPECT_EQ(m->DataModule_Library()->parametros(), (QStringList{u"USER NAME=operador"_s, u"LANGUAGE=3"_s}));
    EXPECT_EQ(m->F_Erro()->windowTitle(), u"Message"_s);

    // An exception escaping an event handler reaches the error dialog.
    HandlerQueFalha falha;
    QString mostrado;
    aoAbrirModal([&](QWidget* w) {
        mostrado = m->F_Erro()->Memo1->toPlainText();
        w->close();
    });
    QEvent evento(QEvent::User);
    QCoreApplication::sendEvent(&falha, &evento);
    EXPECT_EQ(mostrado, u"Falha no tratamento do evento"_s);
    EXPECT_EQ(m->F_Erro()->sMensagemTecnica, u"Falha no tratamento do evento"_s);

    // Modal, server clock exactly three hours ahead: the panel opens.
    const QDateTime servidor(QDate(2026, 12, 15), QTime(12, 0, 0));
    m->relogioServidor = [&] { return servidor; };
    m->relogioLocal = [&] { return servidor.addSecs(-3 * 3600); };
    bool painelVisto = false;
    QString titulo;
    m->aoCriarPainel = [&](TF_PesagemDesossa* painel) {
        aoAbrirModal([&, painel](QWidget* w) {
            painelVisto = w == painel;
            titulo = w->windowTitle();
            w->close();
        });
    };
    exibir(nullptr, true);
    EXPECT_TRUE(painelVisto);
    EXPECT_EQ(titulo, u"Production Entry"_s);
    EXPECT_EQ(m->F_PesagemDesossa(), nullptr) << "the modal panel is destroyed before returning";

    // Three hours and one second: the warning, and no panel.
    m->relogioLocal = [&] { return servidor.addSecs(-3 * 3600 - 1); };
    painelVisto = false;
    QString aviso;
    m->aoCriarPainel = [&](TF_PesagemDesossa* painel) {
        aoAbrirModal([&, painel](QWidget* w) {
            painelVisto = w == painel;
            if (auto* caixa = qobject_cast<QMessageBox*>(w))
                aviso = caixa->text();
            w->close();
        });
    };
    exibir(nullptr, true);
    EXPECT_FALSE(painelVisto);
    EXPECT_EQ(aviso, u"The server's date/time is very different from this computer's."_s);

    // Non-modal: returns at once, the panel stays usable, the newest is the reference.
    m->aoCriarPainel = nullptr;
    m->relogioLocal = [] { return QDateTime::currentDateTime().addDays(10); }; // not checked
    exibir(nullptr, false);
    TF_PesagemDesossa* primeiro = m->F_PesagemDesossa();
    ASSERT_NE(primeiro, nullptr);
    EXPECT_TRUE(primeiro->isVisible());
    exibir(nullptr, false);
    EXPECT_NE(m->F_PesagemDesossa(), primeiro);
    EXPECT_TRUE(primeiro->isVisible());

    // LibExit: no module-wide object left; open panels are not touched.
    libExit();
    EXPECT_EQ(m->F_Erro(), nullptr);
    EXPECT_EQ(m->DataModule_Library(), nullptr);
    EXPECT_EQ(m->F_PesquisaGlobal(), nullptr);
    EXPECT_EQ(m->F_PesquisaGlobal2(), nullptr);
    EXPECT_EQ(m->F_PesquisaGlobal5(), nullptr);
    EXPECT_EQ(m->F_PesquisaGlobal5Report(), nullptr);
    EXPECT_TRUE(primeiro->isVisible());
}

// Operator message windows, the weight release window and their sound, driven
// offscreen with keys and clicks as an operator would.

#include "ImpressaoQt.h"
#include "Janelas.h"
#include "TF_ImpressaoEtiquetasMensagem.h"
#include "TF_Mensagem.h"
#include "TF_MensagemPadrao.h"
#include "TF_MensagensPesagemDesossa.h"
#include "TocadorSom.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;

namespace {

// Each test gets an empty workstation folder: no sound files unless it
// writes them.
class Mensagens : public ::testing::Test
{
protected:
    // The variable is set before the test body runs, and so before any window is built. A sound
    // path looked up at construction or later therefore points into this test's own folder.
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // folder that could not be created.
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toUtf8());
    }
    // GoogleTest calls this even after a failed assertion. Without it the variable would still
    // name this folder after the fixture has deleted it, and later tests in the same process would
    // inherit the path.
    void TearDown() override { qunsetenv("DESOSSA_PASTA_ESTACAO"); }

    // A short valid wave file (8 kHz mono, 16 bit, silence).
    void gravarSomErro()
    {
        // The name must match the end of the path that arquivoSomErro() returns, otherwise the
        // player would not find the file.
        QFile f(m_pasta.filePath(u"Erro.wav"_s));
        // ASSERT leaves only this helper: the calling test goes on, already marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 800 samples at 8000 per second last 0.1 s, and at 2 bytes each they take 1600 bytes.
        const quint32 amostras = 800, dados = amostras * 2;
        QByteArray w;
        // Appends the bytes in the machine's own order. RIFF wants the lowest byte first, which is
        // the native order on x86 and on ARM as normally run.
        const auto u32 = [&](quint32 v) {
            w.append(reinterpret_cast<const char*>(&v), 4);
        };
        const auto u16 = [&](quint16 v) {
            w.append(reinterpret_cast<const char*>(&v), 2);
        };
        w.append("RIFF");
        // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk
        // and 8 of the data header make 36, so here 36 + 1600 = 1636.
        u32(36 + dados);
        w.append("WAVEfmt ");
        // The comma operator runs the calls from left to right, which gives the field order of the
        // header: chunk length 16, PCM, one channel, 8000 samples/s, 16000 bytes/s (8000 x 2), 2
        // bytes per frame, 16 bits. Rate, frame size and data length depend on each other and must
        // change together.
        u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
        w.append("data");
        u32(dados);
        w.append(QByteArray(dados, '\0'));
        // The QFile closes when it goes out of scope at the end of this helper, so the contents
        // are flushed before the caller builds its window.
        f.write(w);
    }

    // Makes the modal window active, as the operator's click on it would, so
    // that typed keys reach its focused control.
    static void ativar(QWidget* janela)
    {
        // activateWindow() is a request to the window system, while setActiveWindow() changes Qt's
        // own idea of the active window at once. The keys sent next depend on the latter.
        janela->activateWindow();
        QApplication::setActiveWindow(janela);
    }

    // Belongs to the fixture object, which GoogleTest builds anew for each test; its destructor
    // removes the folder together with any sound written there.
    QTemporaryDir m_pasta;
};

TEST_F(Mensagens, SonsFicamNaPastaDaEstacao)
{
    EXPECT_EQ(TocadorSom::arquivoSomErro(), m_pasta.path() + u"/Erro.wav"_s);
    EXPECT_EQ(TocadorSom::arquivoSomOk(), m_pasta.path() + u"/ok.wav"_s);
}

// With no sound file the player reports itself as not enabled, yet the window must still be heard,
// so the last form has to be the beep.
TEST_F(Mensagens, SemArquivoDeSomCadaMensagemApita)
{
    TF_Mensagem mensagem;
    TF_MensagemPadrao padrao;
    TF_ImpressaoEtiquetasMensagem impressao;
    // This window sounds on request, unlike the other two, which beep here without any flag being
    // set.
    padrao.DisparaSomErro = true;
    for (QDialog* janela : std::initializer_list<QDialog*>{&mensagem, &padrao, &impressao}) {
        // exec() blocks until the window closes, so the action that closes it has to be registered
        // first. The same order holds in the tests below.
        aoAbrirModal([](QWidget* w) { static_cast<QDialog*>(w)->done(QDialog::Accepted); });
        janela->exec();
    }
    // The players belong to windows that are closed but still alive, so the last form can be read
    // after exec() has returned.
    for (TocadorSom* t : {mensagem.PlayerErro(), padrao.PlayerErro(), impressao.PlayerErro()}) {
        EXPECT_FALSE(t->habilitado());
        EXPECT_EQ(t->ultimaForma(), TocadorSom::Forma::Bip);
    }
}

TEST_F(Mensagens, ComArquivoDeSomOTocadorFicaHabilitadoENaoTrava)
{
    // The file must exist before the window is built, because the player is asked whether it is
    // enabled straight after construction.
    gravarSomErro();
    TF_Mensagem janela;
    EXPECT_TRUE(janela.PlayerErro()->habilitado());
    // click() triggers the button directly and needs no keyboard focus, so the window is not
    // activated first.
    aoAbrirModal([&](QWidget*) { janela.btnOk->click(); });
    janela.setTexto(u"Atenção"_s);
    EXPECT_EQ(janela.exec(), QDialog::Accepted);
    // Played from the file, or the beep on a machine without audio output.
    EXPECT_NE(janela.PlayerErro()->ultimaForma(), TocadorSom::Forma::Nenhuma);
}

// DisparaSomErro is left untouched here, which pins its default: neither the file nor the beep may
// be used.
TEST_F(Mensagens, MensagemPadraoSemSomNaoToca)
{
    TF_MensagemPadrao janela;
    aoAbrirModal([&](QWidget*) { janela.B_Ok->click(); });
    janela.exec();
    EXPECT_EQ(janela.PlayerErro()->ultimaForma(), TocadorSom::Forma::Nenhuma);
}

// mostrarMensagem: line layout, the text at its size, closed by F5 or by the
// button; Esc and Enter on nothing else do not close it by accident.
TEST_F(Mensagens, MostrarMensagemFechaComF5OuOk)
{
    enum class Fecho { F5, Clique, Enter };
    for (Fecho fecho : {Fecho::F5, Fecho::Clique, Fecho::Enter}) {
        SCOPED_TRACE(static_cast<int>(fecho));
        // The results start at values that fail the checks below, so a callback that never runs
        // cannot pass for a success. The later tests with captured flags do the same.
        bool viu = false, continuouAberta = false;
        QString texto;
        int tamanho = 0;
        bool principalVisivel = true;
        // mostrarMensagem gives the test no handle to its window, so the window is reached through
        // the callback and its properties are copied out while it is still open.
        aoAbrirModal([&](QWidget* w) {
            auto* janela = qobject_cast<TF_Mensagem*>(w);
            ASSERT_NE(janela, nullptr);
            ativar(janela);
            viu = true;
            texto = janela->lblPnlMsg->text();
            tamanho = janela->lblPnlMsg->font().pointSize();
            principalVisivel = janela->pnlPrincipal->isVisible();
            // Esc goes first, while the window is certainly open; one of the three accepted ways
            // then closes it.
            QTest::keyClick(janela, Qt::Key_Escape);
            continuouAberta = janela->isVisible();
            switch (fecho) {
            case Fecho::F5:
                QTest::keyClick(janela, Qt::Key_F5);
                break;
            case Fecho::Clique:
                QTest::mouseClick(janela->btnOkMsg, Qt::LeftButton);
                break;
            case Fecho::Enter:
                QTest::keyClick(janela->btnOkMsg, Qt::Key_Return);
                break;
            }
        });
        mostrarMensagem(u"Etiqueta não Encontrada !"_s, 27);
        EXPECT_TRUE(viu);
        EXPECT_EQ(texto, u"Etiqueta não Encontrada !"_s);
        EXPECT_EQ(tamanho, 27);
        EXPECT_FALSE(principalVisivel);
        EXPECT_TRUE(continuouAberta) << "Esc does not answer the message";
        // A modal window left over from one pass would be taken for the next one, so each pass
        // must end with none.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The main panel: a question with "&Sim" and "&Não" (Ok hidden), answered by
// click or keys; the line panel and the detail lines stay hidden.
TEST_F(Mensagens, PainelPrincipalResponde)
{
    struct Caso
    {
        const char* nome;
        // Receives the open window and must close it, or exec() would not return. Enter goes to
        // whichever widget has focus, which also checks that focus starts on "&Sim"; Alt+N checks
        // the shortcut in the "&Não" caption.
        std::function<void(TF_Mensagem&)> responder;
        int esperado;
    };
    const std::vector<Caso> casos{
        {"clique em Sim", [](TF_Mensagem& j) { QTest::mouseClick(j.btnSim, Qt::LeftButton); },
         QDialog::Accepted},
        {"clique em Não", [](TF_Mensagem& j) { QTest::mouseClick(j.btnNao, Qt::LeftButton); },
         QDialog::Rejected},
        {"Enter no botão focado (Sim)",
         [](TF_Mensagem& j) { QTest::keyClick(j.focusWidget(), Qt::Key_Return); },
         QDialog::Accepted},
        {"Alt+N", [](TF_Mensagem& j) { QTest::keyClick(&j, Qt::Key_N, Qt::AltModifier); },
         QDialog::Rejected},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_Mensagem janela;
        janela.setTexto(u"\nDeseja reimprimir a etiqueta?"_s);
        // The details are filled in on purpose: setting them must not make their panel appear.
        janela.setDetalhes(u"COXÃO MOLE"_s, u"123"_s, u"10,000"_s, u"1,000"_s, u"9,000"_s);
        // Hidden before exec(), so that F5 has no visible button to press.
        janela.btnOk->setVisible(false);
        bool linhaVisivel = true, detalhesVisiveis = true, f5Fechou = false;
        aoAbrirModal([&](QWidget* w) {
            ativar(w);
            linhaVisivel = janela.pnlMsg->isVisible();
            detalhesVisiveis = janela.pnlDetalhes->isVisible();
            // F5 presses "&Ok <F5>" only when it is there.
            QTest::keyClick(&janela, Qt::Key_F5);
            f5Fechou = !janela.isVisible();
            // If F5 did close the window, no answer is sent to it; the f5Fechou check then reports
            // the failure.
            if (!f5Fechou)
                caso.responder(janela);
        });
        EXPECT_EQ(janela.exec(), caso.esperado);
        EXPECT_FALSE(linhaVisivel);
        EXPECT_FALSE(detalhesVisiveis);
        EXPECT_FALSE(f5Fechou);
        // The leading line break survives, so this window keeps the text exactly as given, while
        // mostrarMensagemPadrao trims it.
        EXPECT_EQ(janela.texto(), u"\nDeseja reimprimir a etiqueta?"_s);
    }
}

// The counterpart of the question above: with "&Ok <F5>" left visible, the same key closes the
// window as accepted.
TEST_F(Mensagens, PainelPrincipalF5PressionaOk)
{
    TF_Mensagem janela;
    EXPECT_FALSE(janela.montagem_pallet);
    janela.setTexto(u"Operação não permitida! Etiqueta não informada!"_s);
    janela.btnSim->setVisible(false);
    janela.btnNao->setVisible(false);
    aoAbrirModal([&](QWidget* w) {
        ativar(w);
        QTest::keyClick(&janela, Qt::Key_F5);
    });
    EXPECT_EQ(janela.exec(), QDialog::Accepted);
}

TEST_F(Mensagens, TextosDaJanela)
{
    TF_Mensagem janela;
    EXPECT_EQ(janela.btnSim->text(), u"&Sim"_s);
    EXPECT_EQ(janela.btnOk->text(), u"&Ok <F5>"_s);
    EXPECT_EQ(janela.btnNao->text(), u"&Não"_s);
    EXPECT_EQ(janela.btnOkMsg->text(), u"&Ok <F5>"_s);
    QStringList rotulos;
    // The captions have no object name, which tells them apart from the named labels in the panel.
    // The comparison also fixes their order.
    for (QLabel* l : janela.pnlDetalhes->findChildren<QLabel*>())
        if (l->objectName().isEmpty())
            rotulos << l->text();
    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ(rotulos, (QStringList{u"Produto:"_s, u"Número Caixa:"_s, u"Peso Bruto:"_s, u"Tara:"_s,
                                    u"Peso Líquido:"_s}));
    EXPECT_TRUE(janela.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(janela.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(Mensagens, MostrarMensagemPadraoApresentaTextoAparado)
{
    for (bool som : {true, false}) {
        SCOPED_TRACE(som);
        QString titulo, texto;
        int tamanho = 0;
        bool simVisivel = true, naoVisivel = true;
        TocadorSom::Forma forma = TocadorSom::Forma::Nenhuma;
        aoAbrirModal([&](QWidget* w) {
            auto* janela = qobject_cast<TF_MensagemPadrao*>(w);
            ASSERT_NE(janela, nullptr);
            ativar(janela);
            titulo = janela->windowTitle();
            texto = janela->lblMensagem->text();
            tamanho = janela->lblMensagem->font().pointSize();
            simVisivel = janela->B_Sim->isVisible();
            naoVisivel = janela->B_Nao->isVisible();
            // Read while the window is open, since the window is out of the test's reach once the
            // call returns. It also shows that the sound comes with the opening and not with the
            // answer.
            forma = janela->PlayerErro()->ultimaForma();
            // "Ok" is the default button: Enter answers it.
            QTest::keyClick(janela->focusWidget(), Qt::Key_Return);
        });
        // The three leading spaces and the trailing spaces with the line break must go, while the
        // single spaces between the words stay.
        mostrarMensagemPadrao(u"   Impressora não encontrada!  \r\n"_s, 20, som);
        EXPECT_EQ(titulo, u"Mensagem"_s);
        EXPECT_EQ(texto, u"Impressora não encontrada!"_s);
        EXPECT_EQ(tamanho, 20);
        EXPECT_FALSE(simVisivel);
        EXPECT_FALSE(naoVisivel);
        // The test folder holds no sound file, so a requested sound can only end as the beep.
        EXPECT_EQ(forma, som ? TocadorSom::Forma::Bip : TocadorSom::Forma::Nenhuma);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(Mensagens, MensagemPadraoDevolveARespostaDoBotao)
{
    struct Caso
    {
        const char* nome;
        // Picks the button from a window that does not exist yet when the table is built, which is
        // why the table holds a function and not a pointer.
        std::function<QPushButton*(TF_MensagemPadrao&)> botao;
        int esperado;
    };
    const std::vector<Caso> casos{
        {"Ok", [](TF_MensagemPadrao& j) { return j.B_Ok; }, RespostaOk},
        {"&Sim", [](TF_MensagemPadrao& j) { return j.B_Sim; }, RespostaSim},
        {"&Não", [](TF_MensagemPadrao& j) { return j.B_Nao; }, RespostaNao},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_MensagemPadrao janela;
        // The case name doubles as the expected caption, so renaming a case changes what is
        // checked.
        EXPECT_EQ(caso.botao(janela)->text(), QString::fromUtf8(caso.nome));
        aoAbrirModal([&](QWidget*) { QTest::mouseClick(caso.botao(janela), Qt::LeftButton); });
        // In this window exec() itself returns the answer code, unlike the label window below,
        // which keeps its answer in resultado.
        EXPECT_EQ(janela.exec(), caso.esperado);
    }
}

TEST_F(Mensagens, ImpressaoEtiquetasGuardaOResultado)
{
    struct Caso
    {
        const char* nome;
        std::function<void(TF_ImpressaoEtiquetasMensagem&)> responder;
        // "&Sim" and "&OK" both end the window as accepted, so resultado is what tells them apart.
        // Esc must leave the same pair as "&Não": RespostaNao and rejected.
        int resultado;
        int modal;
    };
    const std::vector<Caso> casos{
        {"&Sim", [](auto& j) { QTest::mouseClick(j.btnSim, Qt::LeftButton); }, RespostaSim,
         QDialog::Accepted},
        {"&Não", [](auto& j) { QTest::mouseClick(j.btnNao, Qt::LeftButton); }, RespostaNao,
         QDialog::Rejected},
        {"&OK", [](auto& j) { QTest::mouseClick(j.btnOk, Qt::LeftButton); }, RespostaOk,
         QDialog::Accepted},
        {"Esc", [](auto& j) { QTest::keyClick(&j, Qt::Key_Escape); }, RespostaNao,
         QDialog::Rejected},
        {"Alt+S", [](auto& j) { QTest::keyClick(&j, Qt::Key_S, Qt::AltModifier); }, RespostaSim,
         QDialog::Accepted},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_ImpressaoEtiquetasMensagem janela;
        janela.setTexto(u"Deseja imprimir a segunda via?"_s);
        aoAbrirModal([&](QWidget* w) {
            ativar(w);
            caso.responder(janela);
        });
        EXPECT_EQ(janela.exec(), caso.modal);
        EXPECT_EQ(janela.resultado, caso.resultado);
        EXPECT_EQ(janela.PlayerErro()->ultimaForma(), TocadorSom::Forma::Bip);
    }
}

// The weight release window: Cancelou is false while it shows and true after
// any close except "&Continuar"; only "Cancela&r" asks for the refusal log.
TEST_F(Mensagens, JanelaDeLiberacaoDoPeso)
{
    struct Caso
    {
        const char* nome;
        // "&Continuar" is hidden except in the case that clicks it. The Enter case relies on this:
        // the key must reach "Cancela&r" and so ask for the log.
        bool continuarVisivel;
        std::function<void(TF_MensagensPesagemDesossa&)> fechar;
        bool cancelou;
        bool log;
    };
    const std::vector<Caso> casos{
        {"Cancela&r", false, [](auto& j) { QTest::mouseClick(j.btnCancelar, Qt::LeftButton); },
         true, true},
        {"Enter no botão padrão", false,
         [](auto& j) { QTest::keyClick(j.focusWidget(), Qt::Key_Return); }, true, true},
        {"Alt+R", false, [](auto& j) { QTest::keyClick(&j, Qt::Key_R, Qt::AltModifier); }, true,
         true},
        {"Esc", false, [](auto& j) { QTest::keyClick(&j, Qt::Key_Escape); }, true, false},
        {"fechar a janela", false, [](auto& j) { j.close(); }, true, false},
        {"&Continuar", true, [](auto& j) { QTest::mouseClick(j.btnContinuar, Qt::LeftButton); },
         false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_MensagensPesagemDesossa janela;
        int logs = 0;
        // Counts emissions instead of noting that one came, so a signal sent twice for a single
        // cancel fails the check of exactly 1. Esc and closing the window must leave it at 0
        // although Cancelou becomes true.
        QObject::connect(&janela, &TF_MensagensPesagemDesossa::cancelado, [&] { ++logs; });
        janela.setMensagem(u"Peso Inválido !!! 12,50 acima do peso máximo 10,00"_s, 16);
        janela.btnContinuar->setVisible(caso.continuarVisivel);
        bool cancelouAoMostrar = true;
        QString texto;
        int tamanho = 0;
        aoAbrirModal([&](QWidget* w) {
            ativar(w);
            // Has to be read before caso.fechar runs, because closing changes the answer in every
            // case but "&Continuar".
            cancelouAoMostrar = janela.Cancelou();
            texto = janela.lblMensagem->text();
            tamanho = janela.lblMensagem->font().pointSize();
            caso.fechar(janela);
        });
        janela.exec();
        EXPECT_FALSE(cancelouAoMostrar);
        EXPECT_EQ(texto, u"Peso Inválido !!! 12,50 acima do peso máximo 10,00"_s);
        EXPECT_EQ(tamanho, 16);
        EXPECT_EQ(janela.Cancelou(), caso.cancelou);
        EXPECT_EQ(logs, caso.log ? 1 : 0);
    }
}

// The "&" in "Cancela&r" stands before the last letter, so its shortcut is Alt+R, the key used in
// the test above.
TEST_F(Mensagens, JanelaDeLiberacaoTextos)
{
    TF_MensagensPesagemDesossa janela;
    EXPECT_EQ(janela.windowTitle(), u"Mensagem"_s);
    EXPECT_EQ(janela.btnContinuar->text(), u"&Continuar"_s);
    EXPECT_EQ(janela.btnContinuar->toolTip(), u"Liberação para Aceitar o Peso"_s);
    EXPECT_EQ(janela.btnCancelar->text(), u"Cancela&r"_s);
    EXPECT_EQ(janela.btnCancelar->toolTip(), u"Fecha a Janela"_s);
    EXPECT_TRUE(janela.lblMensagem->font().bold());
}

// A window shown a second time starts again with Cancelou false.
TEST_F(Mensagens, JanelaDeLiberacaoReaberta)
{
    TF_MensagensPesagemDesossa janela;
    janela.btnContinuar->setVisible(false);
    aoAbrirModal([&](QWidget*) { janela.btnCancelar->click(); });
    janela.exec();
    // The first pass has to leave Cancelou true; otherwise finding it false on the second showing
    // would prove no reset. ASSERT therefore stops the test here.
    ASSERT_TRUE(janela.Cancelou());
    bool aoMostrar = true;
    janela.btnContinuar->setVisible(true);
    aoAbrirModal([&](QWidget*) {
        // Taken before the click, so it shows that the reset comes from the window opening again
        // and not from "&Continuar".
        aoMostrar = janela.Cancelou();
        janela.btnContinuar->click();
    });
    janela.exec();
    EXPECT_FALSE(aoMostrar);
    EXPECT_FALSE(janela.Cancelou());
}

} // namespace

// The product / lot panel, the tare panels and the species look-ups of the
// weighing station, offscreen, driven with keys and clicks as the operator
// does, against the demo database (terminal DESOSSA01, today's order 1001 of
// table 101 unless a test says otherwise): what each field does with what is
// typed, the search dialogs, the messages and what the station is told, the
// three languages and the room they take on a 1366×768 screen.

#include "AvisoOperador.h"
#include "BancoTeste.h"
#include "ContextoEstacaoTeste.h"
#include "Espera.h"
#include "IdiomaModulo.h"
#include "Janelas.h"
#include "ModeloPesquisa.h"
#include "PainelEspecie.h"
#include "PainelProdutoLote.h"
#include "PainelTaras.h"
#include "TF_Mensagem.h"
#include "TF_PesquisaGlobal5.h"

#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::aoAbrirModal;
using desossa::teste::esperar;
using desossa::teste::TesteComBanco;
using Resultado = EntradaProdutoEstacao::ResultadoProduto;

// Fixture that puts the product, species and tare panels in one window over the demo database and
// records every signal it connects, so a test types and clicks and then reads the lists. SetUp
// only prepares the order context and the station data. Each test calls montar() itself, which
// leaves room to change the order, the data or the configuration table before the panels start.
class PaineisProduto : public TesteComBanco
{
protected:
    void SetUp() override
    {
        // The base class goes first because executar() and db(), used just below, work on its
        // database.
        TesteComBanco::SetUp();
        executar(
            u"UPDATE korva.config_korva SET utiliza_rendimento = 0, versao_controle_estoque = 2"_s);
        m_contexto = teste::contextoDaOrdem(db(), 1001);
        m_dados = teste::dadosDemo();
    }
    void TearDown() override
    {
        // The window goes while the fixture's members still exist, because the connected lambdas
        // write into them through this. The raw panel pointers dangle from here on.
        m_janela.reset();
        // Objects released with deleteLater() are destroyed now instead of living on into the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The three panels in one window, as the station embeds them, plus a
    // field after them for the focus to go to.
    void montar()
    {
        m_janela = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_janela.get());
        produto = new PainelProdutoLote(m_janela.get());
        especie = new PainelEspecie(m_janela.get());
        taras = new PainelTaras(m_janela.get());
        proximo = new QLineEdit(m_janela.get());
        layout->addWidget(produto);
        layout->addWidget(especie);
        layout->addWidget(taras);
        layout->addWidget(proximo);
        // The panel receives functions, not values, so each call returns the fixture's current
        // m_contexto and m_dados. They are set before iniciar() is called.
        produto->setFontes([this] { return m_contexto; }, [this] { return m_dados; });
        // Links the panels: the tests rely on it when an accepted product fills the reel tare, and
        // when TestaNumeracaoPecas() makes the species panel editable again.
        produto->vincular(taras, especie);
        // The connections are made before the panels start, so signals sent during start-up are
        // recorded too. They also keep a refusal from opening a dialog: a tare panel without a
        // listener shows its message itself, which would block the test.
        QObject::connect(produto, &PainelProdutoLote::mensagem,
                         [this](const AvisoOperador& a) { avisos << a; });
        QObject::connect(taras, &PainelTaras::mensagem,
                         [this](const AvisoOperador& a) { avisos << a; });
        QObject::connect(produto, &PainelProdutoLote::produtoEntrado,
                         [this](const Resultado& r) { produtos << r; });
        QObject::connect(produto, &PainelProdutoLote::loteEntrado,
                         [this](const EntradaProdutoEstacao::ResultadoLote& r) { lotes << r; });
        // Both panels add to the same counter, so a test sets it to 0 right before the action it
        // measures.
        QObject::connect(produto, &PainelProdutoLote::desligarBalanca, [this] { ++desligou; });
        QObject::connect(taras, &PainelTaras::desligarBalanca, [this] { ++desligou; });
        // Total and format are appended together, so the two last() values belong to the same
        // signal. Tests clear totais alone, after which the other indexes no longer match.
        QObject::connect(
            taras, &PainelTaras::taraAlterada,
            [this](double total, TarasEstacao::FormatoPeso f) { totais << total, formatos << f; });
        m_janela->resize(1366, 500);
        m_janela->show();
        m_janela->activateWindow();
        // hasFocus() is only true inside the active window, so the focus checks depend on this
        // activation.
        QApplication::setActiveWindow(m_janela.get());
        // FormShow: look-ups, tares, entry form, lot.
        especie->abrir();
        taras->iniciar();
        taras->aplicarFormaEntrada(m_dados.formaEntrada, QString());
        // Started last: after montar() the tests expect the lot to be filled in and the focus to
        // be in this panel, not in the tares.
        produto->iniciar();
        QCoreApplication::processEvents();
    }

    // The operator clicks into a field, selects what is there and types.
    static void digitar(QLineEdit* campo, const QString& texto)
    {
        // The click also makes the previously focused field lose the focus, so that field's exit
        // handling runs before anything is typed here.
        QTest::mouseClick(campo, Qt::LeftButton);
        // With the old text selected, the first key replaces it; without this the new text would
        // be added to the old.
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(campo, texto);
    }
    static void tab(QWidget* campo)
    {
        // Leaving the field is what submits it: the checks, the messages and the result signals
        // come from the exit, not from the typing.
        QTest::keyClick(campo, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Fingerprint of the database as one text: number of weighings, each order's id with its
    // status, number of products. Comparing two of them reveals a row added or removed or an order
    // status changed, but not an edit to an existing product.
    static QString retrato()
    {
        return valor(u"SELECT (SELECT count(*) FROM korva_pec.pesagem_desossa) || '/' || "
                     u"(SELECT string_agg(id_ordem_producao || situacao, ',') FROM "
                     u"korva_pcp.ordem_producao) || "
                     u"'/' || (SELECT count(*) FROM korva_ven.produto)"_s)
            .toString();
    }

    ContextoPainel m_contexto;
    DadosEstacaoProduto m_dados;
    // Owns the panels and the extra field as their Qt parent; the raw pointers below are null
    // until montar() and must not be deleted.
    std::unique_ptr<QWidget> m_janela;
    PainelProdutoLote* produto = nullptr;
    PainelEspecie* especie = nullptr;
    PainelTaras* taras = nullptr;
    QLineEdit* proximo = nullptr;

    // Messages of the product and tare panels together, in order of arrival. Tests clear it before
    // a step so that a size of 1 means one message for that step.
    QList<AvisoOperador> avisos;
    QList<Resultado> produtos;
    QList<EntradaProdutoEstacao::ResultadoLote> lotes;
    QList<double> totais;
    QList<TarasEstacao::FormatoPeso> formatos;
    int desligou = 0;
};

TEST_F(PaineisProduto, ProdutoDigitadoCertoEErrado)
{
    montar();
    EXPECT_TRUE(produto->Edit3->hasFocus()) << "no yield control: the product field first";
    EXPECT_FALSE(produto->Edit4->isEnabled());
    EXPECT_EQ(produto->Edit4->text(), u"1"_s) << "the order's lot";
    EXPECT_EQ(produto->Label16->text(), u"LOTE PADRÃO DESOSSA"_s);

    // The focus is moved away first, so that the click inside digitar() is a real entry into the
    // product field and is counted once.
    QTest::mouseClick(proximo, Qt::LeftButton);
    desligou = 0;
    digitar(produto->Edit3, u"1001"_s);
    EXPECT_EQ(desligou, 1) << "entering the product field turns the scale off";
    tab(produto->Edit3);
    ASSERT_EQ(produtos.size(), 1);
    EXPECT_EQ(produtos.last().situacao, Resultado::Situacao::Aceito);
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(produto->Label13->text(), u"TRASEIRO BOVINO"_s);
    // The reel tare comes from the product just accepted. It is the only tare in force, so the
    // total below is also 3.3.
    EXPECT_EQ(taras->NumEdit1->text(), u"3.3"_s);
    ASSERT_FALSE(totais.isEmpty());
    EXPECT_DOUBLE_EQ(totais.last(), 3.3);

    // Typed wrong: one message each, nothing written, the field still works.
    const QString antes = retrato();
    // Letters, a sign, 25 digits (more than a 64-bit integer holds), a space inside that must not
    // be read as 1001, and 1004, which is a well-formed number but is refused for this order.
    const QStringList errados{u"abc"_s, u"-7"_s, u"1234567890123456789012345"_s, u"10 01"_s,
                              u"1004"_s};
    for (const QString& t : errados) {
        avisos.clear();
        digitar(produto->Edit3, t);
        tab(produto->Edit3);
        ASSERT_EQ(avisos.size(), 1) << t.toStdString();
        EXPECT_TRUE(avisos.first().texto.startsWith(u"O Produto "_s))
            << avisos.first().texto.toStdString();
        EXPECT_EQ(avisos.first().tamanhoFonte, 20);
        EXPECT_TRUE(produtos.last().reiniciarLeitura);
    }
    // Pasted, with a line break and a statement.
    avisos.clear();
    // The text begins with a valid code, so the test also shows that the part before the line
    // break is not accepted on its own.
    QApplication::clipboard()->setText(u"1001\r\n'; DROP TABLE korva_ven.produto; --"_s);
    QTest::mouseClick(produto->Edit3, Qt::LeftButton);
    QTest::keyClick(produto->Edit3, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(produto->Edit3, Qt::Key_V, Qt::ControlModifier);
    tab(produto->Edit3);
    ASSERT_EQ(avisos.size(), 1);
    // The refusal quotes what was entered, so a pasted line break could otherwise end up in the
    // message.
    EXPECT_FALSE(avisos.first().texto.contains(u'\n'));
    // The fingerprint counts korva_ven.produto, so it could not even be read if the pasted
    // statement had run.
    EXPECT_EQ(retrato(), antes);

    // Enter leaves the field as Tab does.
    digitar(produto->Edit3, u"1003"_s);
    QTest::keyClick(produto->Edit3, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(produtos.last().situacao, Resultado::Situacao::Aceito);
    EXPECT_EQ(produto->Label13->text(), u"PONTA DE AGULHA"_s);
    EXPECT_TRUE(produtos.last().mostrarBtnOp);

    // A locked product field (version 2) is cleared by a refusal.
    produto->bloquearProduto(true);
    EXPECT_FALSE(produto->SpeedButton1->isEnabled());
    // The code is set by the program instead of by keys, and the exit handler is called directly
    // because no Tab is sent to the locked field.
    produto->setCodigoProduto(u"1004"_s);
    produto->Edit3Exit();
    EXPECT_TRUE(produto->Edit3->text().isEmpty());
}

TEST_F(PaineisProduto, PesquisaDeProdutoPeloF3)
{
    montar();
    QStringList listados;
    // Registered before the key is pressed: the dialog is modal, so keyClick() does not return
    // until this function has closed it.
    aoAbrirModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
        ASSERT_TRUE(p);
        for (int i = 0; i < p->Query->rowCount(); ++i)
            listados << p->Query->valor(i, 0).toString();
        // The row is looked up while the list is still in the dialog's order; sorting it before
        // this point would select the wrong row.
        p->posicionar(listados.indexOf(u"1003"_s));
        p->B_OK->trigger();
    });
    QTest::mouseClick(produto->Edit3, Qt::LeftButton);
    QTest::keyClick(produto->Edit3, Qt::Key_F3);
    std::sort(listados.begin(), listados.end());
    // Product 1004, refused when typed in the previous test, is not offered here either.
    EXPECT_EQ(listados, (QStringList{u"1001"_s, u"1003"_s}));
    EXPECT_EQ(produto->Edit3->text(), u"1003"_s);
    // The choice alone enters the product; no Tab was sent after the dialog closed.
    EXPECT_EQ(produto->Label13->text(), u"PONTA DE AGULHA"_s);
    ASSERT_FALSE(produtos.isEmpty());
    EXPECT_EQ(produtos.last().situacao, Resultado::Situacao::Aceito);

    // Cancelled: the field keeps its code.
    const auto antes = produtos.size();
    aoAbrirModal([](QWidget* w) { qobject_cast<TF_PesquisaGlobal5*>(w)->B_Cancela->trigger(); });
    produto->SpeedButton1->click();
    EXPECT_EQ(produto->Edit3->text(), u"1003"_s);
    EXPECT_EQ(produtos.size(), antes + 1) << "product entry runs again for the code in the field";
}

TEST_F(PaineisProduto, TarasDigitadasEMarcadas)
{
    montar();
    digitar(produto->Edit3, u"1001"_s);
    tab(produto->Edit3);

    avisos.clear();
    // Product 1001 has set the reel tare to 3.3, and that is the value a refused entry falls back
    // to.
    digitar(taras->NumEdit1, u"-2"_s);
    tab(taras->NumEdit1);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos.first().texto, u"Valor da tara carretilha não pode ser menor que zero!"_s);
    EXPECT_EQ(avisos.first().forma, AvisoOperador::Forma::Principal);
    EXPECT_EQ(taras->NumEdit1->text(), u"3.3"_s) << "the tare in force is back";
    // The focus may return only after the Tab has been handled, so the test waits for it instead
    // of checking at once.
    EXPECT_TRUE(esperar([&] { return taras->NumEdit1->hasFocus(); }))
        << "the field gets the focus again";

    totais.clear();
    // A decimal comma is accepted and the field is rewritten with a point: 2,5 becomes 2.5.
    digitar(taras->NumEdit1, u"2,5"_s);
    tab(taras->NumEdit1);
    ASSERT_FALSE(totais.isEmpty());
    EXPECT_DOUBLE_EQ(totais.last(), 2.5);
    EXPECT_EQ(taras->NumEdit1->text(), u"2.5"_s);
    EXPECT_TRUE(esperar([&] { return produto->Edit3->hasFocus(); })) << "then the product field";
    // Leaving the product field enters the product again: its own reel tare
    // is back.
    tab(produto->Edit3);
    EXPECT_EQ(taras->NumEdit1->text(), u"3.3"_s);

    // Hook rack ticked by hand: its tare and piece counter appear.
    EXPECT_FALSE(taras->edtTaraGancheira->isVisible());
    // A check box reacts only over its box and label, so the click goes near the left edge; the
    // centre of a stretched widget could miss it.
    QTest::mouseClick(taras->cbGancheira, Qt::LeftButton, {},
                      QPoint(5, taras->cbGancheira->height() / 2));
    EXPECT_TRUE(taras->cbGancheira->isChecked());
    EXPECT_TRUE(taras->edtTaraGancheira->isVisible());
    EXPECT_TRUE(taras->SpinGancheira->isEnabled());
    EXPECT_EQ(taras->edtTaraGancheira->text(), u"3.3"_s) << "the product's reel tare";
    QTest::mouseClick(taras->SpinGancheira, Qt::LeftButton);
    QTest::keyClick(taras->SpinGancheira, Qt::Key_Up);
    QTest::keyClick(taras->SpinGancheira, Qt::Key_Up);
    // The counter starts at 1, so two presses of Up give 3.
    EXPECT_EQ(taras->taras().pecasGancheira(), 3);

    avisos.clear();
    digitar(taras->edtTaraGancheira, u"1.5.5"_s);
    tab(taras->edtTaraGancheira);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos.first().texto,
              u"Valor da tara gancheira inválido! Informe um peso de 0 a 9999.999 kg."_s);
    digitar(taras->edtTaraGancheira, u"1.2"_s);
    tab(taras->edtTaraGancheira);
    // 3.3 for the reel plus 1.2 for the hook rack gives 4.5. The 3 pieces do not multiply the
    // tare.
    EXPECT_DOUBLE_EQ(totais.last(), 4.5);
    EXPECT_EQ(formatos.last(), TarasEstacao::FormatoPeso::Longo);

    QTest::mouseClick(taras->chkBalancim, Qt::LeftButton, {},
                      QPoint(5, taras->chkBalancim->height() / 2));
    EXPECT_TRUE(taras->edtTaraBalancim->isVisible());
    EXPECT_EQ(taras->edtTaraBalancim->text(), u"2.000"_s);
    // The 2.000 of this box is added to the running total: 4.5 + 2.0 = 6.5.
    EXPECT_DOUBLE_EQ(totais.last(), 6.5);

    // F8 with the box ticked unticks it; the counter goes back to 1.
    desligou = 0;
    taras->SpeedButton4Click();
    EXPECT_EQ(desligou, 1);
    EXPECT_FALSE(taras->cbGancheira->isChecked());
    EXPECT_FALSE(taras->edtTaraGancheira->isVisible());
    EXPECT_EQ(taras->SpinGancheira->value(), 1);
    // Only the hook rack's 1.2 leaves the total: 6.5 - 1.2 = 5.3.
    EXPECT_DOUBLE_EQ(totais.last(), 5.3);
    // F8 again: the product's hook-rack tare, with its notice.
    avisos.clear();
    taras->SpeedButton4Click();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos.first().forma, AvisoOperador::Forma::Informacao);
    // This way of switching the hook rack on brings 1.5, whereas ticking the box by hand proposed
    // the reel tare, 3.3.
    EXPECT_EQ(taras->edtTaraGancheira->text(), u"1.5"_s);
    EXPECT_TRUE(esperar([&] { return taras->SpinGancheira->hasFocus(); }));

    // What is still being typed counts for the confirmation.
    QTest::mouseClick(taras->NumEdit1, Qt::LeftButton);
    QTest::keyClick(taras->NumEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(taras->NumEdit1, u"3"_s);
    // The focus is still in the field, so its exit has not run; this call must take over the typed
    // 3 by itself.
    EXPECT_TRUE(taras->aplicarEdicaoPendente());
    EXPECT_DOUBLE_EQ(taras->taras().taraCarretilha(), 3.0);
    QTest::keyClick(taras->NumEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(taras->NumEdit1, u"-3"_s);
    // A refused pending value returns false and leaves the tare in force at 3.0, so a caller has
    // to check the result before going on.
    EXPECT_FALSE(taras->aplicarEdicaoPendente());
    EXPECT_DOUBLE_EQ(taras->taras().taraCarretilha(), 3.0);
}

TEST_F(PaineisProduto, RecipienteEVarasPorTeclado)
{
    // The order is replaced before montar(), so the panels start with it.
    m_contexto = teste::contextoDaOrdem(db(), 2002);
    montar();
    EXPECT_TRUE(taras->pnlTaraGancheira->isVisible());
    digitar(produto->Edit3, u"1005"_s);
    tab(produto->Edit3);
    // The product decides which panel is shown: 1005 swaps the hook rack panel for the container
    // panel.
    EXPECT_TRUE(taras->pnlRecipienteIndustrial->isVisible());
    EXPECT_FALSE(taras->pnlTaraGancheira->isVisible());
    EXPECT_EQ(taras->cmbRecipienteIndustrial->currentText(), u"CARRINHO INOX 200 L"_s);

    // F9 takes the operator to the container list.
    taras->SpeedButton2Click();
    EXPECT_TRUE(esperar([&] { return taras->cmbRecipienteIndustrial->hasFocus(); }));
    // End jumps to the last container of the list, and the tare label follows the selection
    // without the list being left.
    QTest::keyClick(taras->cmbRecipienteIndustrial, Qt::Key_End);
    EXPECT_EQ(taras->cmbRecipienteIndustrial->currentText(), u"CAIXA INOX 10 KG"_s);
    EXPECT_EQ(taras->lblTaraCarrinho->text(), u"10.000"_s);

    digitar(taras->edtVaras, u"3"_s);
    tab(taras->edtVaras);
    EXPECT_EQ(taras->lblTaraCarrinho->text(), u"10.000"_s);
    EXPECT_EQ(taras->lblTaraVara->text(), u"4.500"_s);
    // Three rods weigh 4.500, that is 1.500 each, and the container adds 10.000, which gives
    // 14.500.
    EXPECT_EQ(taras->lblTaraTotalRecipiente->text(), u"14.500"_s);
    EXPECT_DOUBLE_EQ(totais.last(), 14.5);
    // The tare is kept as a positive number; the minus sign and the three decimals appear only in
    // the text.
    EXPECT_EQ(TarasEstacao::textoTara(totais.last()), u"-14.500"_s);

    avisos.clear();
    digitar(taras->edtVaras, u"tres"_s);
    tab(taras->edtVaras);
    ASSERT_EQ(avisos.size(), 1);
    // A word is refused with one message and the last valid count returns, so the total stays at
    // 14.5.
    EXPECT_EQ(taras->edtVaras->text(), u"3"_s);
    EXPECT_DOUBLE_EQ(taras->taras().vTaraTotalRecipiente(), 14.5);
}

TEST_F(PaineisProduto, LoteComRendimentoEF11)
{
    // Yield control is switched on in both places, the configuration table and the station data
    // handed to the panel, so that they agree.
    executar(
        u"UPDATE korva.config_korva SET utiliza_rendimento = 1, versao_controle_estoque = 1"_s);
    m_dados.versaoControleEstoque = 1;
    m_dados.utilizaRendimento = 1;
    montar();
    EXPECT_TRUE(produto->Edit4->isEnabled());
    EXPECT_TRUE(esperar([&] { return produto->Edit4->hasFocus(); }))
        << "yield control: the lot field first";
    EXPECT_EQ(produto->entrada().id_parametro_lote(), 1);

    // The focus is taken out of the lot field first; otherwise the check after the button could
    // pass without the button doing anything.
    QTest::mouseClick(proximo, Qt::LeftButton);
    desligou = 0;
    produto->SpeedButton13Click();
    EXPECT_EQ(desligou, 1);
    EXPECT_TRUE(produto->Edit4->hasFocus());

    struct Caso
    {
        QString digitado;
        QString mensagem;
        double id;
    };
    // A lot of another family, a text that is no number, and a valid lot. An id of 0 stands for no
    // lot, and an empty message means that no notice is expected.
    const std::vector<Caso> casos{
        {u"41"_s, u"Este Lote não pertence à Família TRASEIRO!"_s, 0},
        {u"abc"_s, u"Número de lote inválido: abc! Informe somente números."_s, 0},
        {u"2"_s, {}, 2},
    };
    for (const Caso& c : casos) {
        avisos.clear();
        digitar(produto->Edit4, c.digitado);
        tab(produto->Edit4);
        ASSERT_FALSE(lotes.isEmpty());
        EXPECT_EQ(lotes.last().idParametroLote, c.id) << c.digitado.toStdString();
        // An empty list is turned into an empty text, so one comparison covers both the refused
        // lots and the accepted one.
        EXPECT_EQ(avisos.isEmpty() ? QString() : avisos.first().texto, c.mensagem);
    }
    EXPECT_EQ(produto->Label16->text(), u"SOBRA DE PRODUÇÃO"_s);

    // F3 in the lot field: the operator's lots of the family for the chosen
    // species; the only one is lot 1.
    int linhas = -1;
    // The starting value of -1 tells a dialog that never opened from one that opened with an empty
    // list.
    aoAbrirModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
        linhas = p->Query->rowCount();
        p->posicionar(0);
        p->B_OK->trigger();
    });
    QTest::keyClick(produto->Edit4, Qt::Key_F3);
    EXPECT_EQ(linhas, 1);
    // Lot 2 was in force from the last case, so the 1 shown here can only come from the dialog.
    EXPECT_EQ(produto->Edit4->text(), u"1"_s);
    EXPECT_EQ(lotes.last().idParametroLote, 1);
    EXPECT_TRUE(lotes.last().habilitarAbrir);
}

TEST_F(PaineisProduto, EspecieEMensagens)
{
    montar();
    EXPECT_EQ(especie->DBLookupComboBox1->count(), 2);
    EXPECT_EQ(especie->DBLookupComboBox2->count(), 4);
    EXPECT_EQ(especie->DBLookupComboBox3->count(), 3);
    EXPECT_EQ(especie->idEspecieGado(), 1);
    EXPECT_EQ(especie->siglaTipificacao(), u"M"_s);
    EXPECT_TRUE(especie->selecionarQualidade(2));
    especie->setEditavel(false);
    // Called on the product panel, yet it is the species panel that becomes editable again,
    // through the link made in montar().
    produto->TestaNumeracaoPecas(0, 1001);
    EXPECT_TRUE(especie->editavel());
    especie->reselecionar();
    // Quality 2, chosen above, survives both the locking and the reselection.
    EXPECT_EQ(especie->idQualidadeCarcaca(), 2);
    EXPECT_EQ(produto->AtualizaNumeroCarcaca(), 3);

    // The station's way of showing each kind of message.
    QString visto;
    bool soPrimeiro = false;
    int fonte = 0;
    aoAbrirModal([&](QWidget* w) {
        auto* m = qobject_cast<TF_Mensagem*>(w);
        ASSERT_TRUE(m);
        visto = m->texto();
        // A message of this kind offers a single button, and it is btnSim, not btnOk.
        soPrimeiro = m->btnSim->isVisible() && !m->btnOk->isVisible() && !m->btnNao->isVisible();
        fonte = m->lblTexto->font().pointSize();
        m->btnSim->click();
    });
    // The call returns only once the function above has closed the dialog, so the captured values
    // are ready for the checks that follow.
    exibirAvisoOperador(AvisoOperador::principal(u"Valor da tara"_s, 20, true), m_janela.get());
    EXPECT_EQ(visto, u"Valor da tara"_s);
    EXPECT_TRUE(soPrimeiro);
    EXPECT_EQ(fonte, 20);

    QString caixa;
    aoAbrirModal([&](QWidget* w) {
        auto* b = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(b);
        // The object name is joined to the text so that one comparison proves both which box
        // opened and what it said.
        caixa = b->objectName() + u':' + b->text();
        b->accept();
    });
    exibirAvisoOperador(AvisoOperador::erro(u"Este Lote"_s, true), m_janela.get());
    EXPECT_EQ(caixa, u"MensagemEstacao:Este Lote"_s);

    // A panel nobody listens to shows its messages itself.
    PainelTaras sozinho;
    sozinho.show();
    QString linha;
    aoAbrirModal([&](QWidget* w) {
        auto* m = qobject_cast<TF_Mensagem*>(w);
        ASSERT_TRUE(m);
        linha = m->texto();
        m->btnSim->click();
    });
    // No signal of this panel is connected. The text is set and the exit handler called directly,
    // so the test does not depend on the focus.
    sozinho.NumEdit1->setText(u"-1"_s);
    sozinho.NumEdit1Exit();
    EXPECT_EQ(linha, u"Valor da tara carretilha não pode ser menor que zero!"_s);
}

TEST_F(PaineisProduto, TresIdiomasEm1366)
{
    montar();
    IdiomaModulo idioma;
    struct Caso
    {
        int idioma;
        QString produto, lote, gancheira, carretilha, mensagem;
    };
    // Spanish, English, then Portuguese. Portuguese comes last so that the language set when the
    // test ends is the one the other tests expect in their messages.
    const std::vector<Caso> casos{
        {2, u"Producto <Ctrl+F3>"_s, u"Lote<Ctrl+F2>"_s, u"Gancho"_s, u"Tara Carretilla"_s,
         u"¡El Producto abc no está registrado como Materia Prima en la OP 101! ¡Verifique!"_s},
        {3, u"Product <Ctrl+F3>"_s, u"Lot<Ctrl+F2>"_s, u"Hook rack"_s, u"Reel Tare"_s,
         u"Product abc is not registered as Raw Material of PO 101! Please check!"_s},
        {1, u"Produto <Ctrl+F3>"_s, u"Lote<Ctrl+F2>"_s, u"Gancheira"_s, u"Tara Carretilha"_s,
         u"O Produto abc não está cadastrado como Matéria-Prima na OP 101! Verifique!"_s},
    };
    for (const Caso& c : casos) {
        idioma.definir(c.idioma);
        // The panels are not rebuilt between languages, so the labels of the open window must
        // change in place; pending events are handled before they are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(produto->lblProduto->text(), c.produto);
        EXPECT_EQ(produto->lblLote->text(), c.lote);
        EXPECT_EQ(taras->cbGancheira->text(), c.gancheira);
        EXPECT_EQ(taras->lblTaraCarretilha->text(), c.carretilha);
        avisos.clear();
        digitar(produto->Edit3, u"abc"_s);
        tab(produto->Edit3);
        ASSERT_EQ(avisos.size(), 1);
        // The refusal is made anew in each language, which checks that the message text follows
        // the change as the labels do.
        EXPECT_EQ(avisos.first().texto, c.mensagem);

        // Room on a 1366×768 screen beside the station's other panels: the
        // header half the width, the tares beside the weights, two lines high.
        for (bool recipiente : {false, true}) {
            // Both layouts are measured, since product 1005 shows the container panel and 1001 the
            // hook rack panel, and each must fit.
            taras->atualizarPaineis(recipiente ? u"1005"_s : u"1001"_s);
            // The minimum size is measured because the current size only reflects the test window,
            // while a long translation raises the minimum.
            const QSize t = taras->minimumSizeHint();
            EXPECT_LE(t.width(), 460) << c.idioma << " container " << recipiente;
            EXPECT_LE(t.height(), 200) << c.idioma << " container " << recipiente;
        }
        // 683 is half of 1366, the share of the screen width given to the header.
        EXPECT_LE(produto->minimumSizeHint().width(), 683) << c.idioma;
        EXPECT_LE(produto->minimumSizeHint().height(), 90) << c.idioma;
        EXPECT_LE(especie->minimumSizeHint().width(), 683) << c.idioma;
    }
}

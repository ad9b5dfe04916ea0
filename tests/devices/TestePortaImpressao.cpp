// Printer port dialogs and the workstation files that remember the port.
#include "ArquivoIniEstacao.h"
#include "ArquivosPortaImpressora.h"
#include "ArquivosTeste.h"
#include "ImpressaoQt.h"
#include "Janelas.h"
#include "TF_PesagemQuarteioImpressora.h"
#include "TF_PortaImpressao.h"
#include "TF_QuarteioImpressora.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace desossa;
using teste::conteudo;
using teste::gravar;

namespace {

// Exercises three port dialogs and the INI helper against real files in a temporary directory that
// takes the place of the station folder. The fixture passes that directory through an environment
// variable, so paths have to be asked for after SetUp. Tests typically plant raw bytes, operate a
// dialog, then compare the bytes on disk or build a second dialog to see what was remembered.
// PORT.INI holds two formats at once: a raw first line for one dialog and section/key entries for
// another. Saving a key must keep the raw line, whereas confirming the port dialog replaces the
// whole file.
QStringList itens(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// GoogleTest builds a new fixture object for each test, so every test starts with an empty
// directory and no remembered port carries over to the next one.
class PortaImpressao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp before the variable is set, and GoogleTest then skips the
        // test body.
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("DESOSSA_PASTA_ESTACAO", m_pasta.path().toUtf8());
    }
    // Runs after a failed body too, and before m_pasta is destroyed, so the variable does not go
    // on naming a deleted directory.
    void TearDown() override { qunsetenv("DESOSSA_PASTA_ESTACAO"); }

    QString portIni() const { return m_pasta.path() + u"/PORT.INI"_s; }
    QString portImpressoraIni() const { return m_pasta.path() + u"/PORTIMPRESSORA.INI"_s; }

    QTemporaryDir m_pasta;
};

} // namespace

TEST_F(PortaImpressao, ArquivoNaPastaDaEstacao)
{
    EXPECT_EQ(ArquivosPortaImpressora::arquivoPorta(), portIni());
    EXPECT_EQ(ArquivosPortaImpressora::arquivoPortaImpressora(), portImpressoraIni());
}

TEST_F(PortaImpressao, DialogoPortaMostraPortaDoArquivo)
{
    // No line end and no key: the port is simply what follows "[PORTA]" on the line.
    gravar(portIni(), "[PORTA] LPT2");
    TF_PortaImpressao f;
    EXPECT_EQ(f.windowTitle(), u"Porta Impressão"_s);
    EXPECT_EQ(f.b_OK->text(), u"&OK"_s);
    EXPECT_EQ(f.b_OK->toolTip(), u"Confirma a Porta de Impressão"_s);
    // List equality includes the order. GENERIC, LPT4 and COM4 are offered only here; the other
    // two dialogs list eight ports instead of eleven.
    EXPECT_EQ(itens(f.ComboBox1),
              QStringList({u"PRN"_s, u"TSPRN"_s, u"GENERIC"_s, u"LPT1"_s, u"LPT2"_s, u"LPT3"_s,
                           u"LPT4"_s, u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s}));
    f.show();
    EXPECT_EQ(f.ComboBox1->currentText(), u"LPT2"_s);
}

TEST_F(PortaImpressao, DialogoPortaLeSoAPrimeiraLinhaAPartirDoOitavoCaractere)
{
    // Three edge cases in one file: blanks around the port are trimmed, the CR LF is not part of
    // it, and the PORT=LPT1 of the later section must not be picked up.
    gravar(portIni(), "[PORTA]   /dev/usb/lp0  \r\n[F_PesagemQuarteioImpressora]\r\nPORT=LPT1\r\n");
    TF_PortaImpressao f;
    f.show();
    EXPECT_EQ(f.ComboBox1->currentText(), u"/dev/usb/lp0"_s);
}

TEST_F(PortaImpressao, ConfirmarGravaPortaSemFimDeLinhaEReabrirMostraEla)
{
    // The extra section lets the byte comparison below tell a file written afresh from one edited
    // in place.
    gravar(portIni(), "[PORTA] LPT2\r\n[OUTRA]\r\nX=1\r\n");
    {
        TF_PortaImpressao f;
        f.show();
        // On a combo box that is not editable, setCurrentText ignores a text missing from the
        // list, so this step also relies on free typing being allowed.
        f.ComboBox1->setCurrentText(u"tcp:10.0.0.7:9100"_s);
        QTest::mouseClick(f.b_OK, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_FALSE(f.isVisible());
    }
    // The file is created anew: only the port line, no line end.
    EXPECT_EQ(conteudo(portIni()), QByteArray("[PORTA] tcp:10.0.0.7:9100"));
    // A second instance has its own combo box, so the port can reach it only by way of the file.
    TF_PortaImpressao outra;
    outra.show();
    EXPECT_EQ(outra.porta(), u"tcp:10.0.0.7:9100"_s);
}

TEST_F(PortaImpressao, ConfirmarSemPortaMostraErroEDeixaArquivo)
{
    gravar(portIni(), "[PORTA] LPT2");
    TF_PortaImpressao f;
    f.show();
    f.ComboBox1->setCurrentText(QString());
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // The message box blocks b_OKClick until it is closed, so the reaction has to be registered
    // before the call. It copies text and icon out because the box is gone when the assertions
    // run.
    teste::aoAbrirModal([&](QWidget* w) {
        if (auto* caixa = qobject_cast<QMessageBox*>(w)) {
            texto = caixa->text();
            icone = caixa->icon();
            caixa->accept();
        }
    });
    f.b_OKClick();
    EXPECT_EQ(texto, u"A porta de impressão não foi selecionada!"_s);
    EXPECT_EQ(icone, QMessageBox::Critical);
    // The check for an empty port has to come before both the write and the closing: the dialog
    // stays up and the old bytes survive.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(conteudo(portIni()), QByteArray("[PORTA] LPT2"));
}

TEST_F(PortaImpressao, DialogoPortaSemArquivoComecaVazio)
{
    TF_PortaImpressao f;
    f.show();
    EXPECT_TRUE(f.porta().isEmpty());
    // Showing the dialog only reads; a missing file must not be created as a side effect.
    EXPECT_FALSE(QFile::exists(portIni()));
}

TEST_F(PortaImpressao, ImpressoraDaEstacaoComecaEmPrnELembraAoFechar)
{
    {
        TF_PesagemQuarteioImpressora f;
        EXPECT_EQ(f.objectName(), u"F_PesagemQuarteioImpressora"_s);
        EXPECT_EQ(f.windowTitle(), u"Impressora"_s);
        EXPECT_EQ(itens(f.ComboBox1), QStringList({u"PRN"_s, u"TSPRN"_s, u"LPT1"_s, u"LPT2"_s,
                                                   u"LPT3"_s, u"COM1"_s, u"COM2"_s, u"COM3"_s}));
        // With no PORT.INI yet the selection is PRN, and it is there before show().
        EXPECT_EQ(f.porta(), u"PRN"_s);
        f.show();
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(u"LPT3"_s));
        // This dialog has no confirm step in the test: leaving through b_Sair is what stores the
        // port.
        QTest::mouseClick(f.b_Sair, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    }
    // The empty default makes a missing key fail the comparison instead of hiding it.
    EXPECT_EQ(ArquivoIniEstacao::ler(portIni(), u"F_PesagemQuarteioImpressora"_s, u"PORT"_s, {}),
              u"LPT3"_s);
    TF_PesagemQuarteioImpressora outra;
    EXPECT_EQ(outra.porta(), u"LPT3"_s);
}

// Both dialogs share PORT.INI: the station's key does not disturb the port
// dialog's raw line.
TEST_F(PortaImpressao, ImpressoraDaEstacaoPreservaLinhaDoDialogoDePorta)
{
    gravar(portIni(), "[PORTA] LPT2");
    {
        TF_PesagemQuarteioImpressora f;
        f.show();
        f.definirPorta(u"/dev/usb/lp1"_s);
        // Closes the window without the button, so the port must be saved on this route as well.
        f.close();
    }
    EXPECT_EQ(ArquivosPortaImpressora::lerPortaImpressao(), u"LPT2"_s);
    TF_PesagemQuarteioImpressora outra;
    EXPECT_EQ(outra.porta(), u"/dev/usb/lp1"_s);
}

TEST_F(PortaImpressao, ImpressoraDoRetorno)
{
    TF_QuarteioImpressora f;
    EXPECT_EQ(f.windowTitle(), u"Impressora"_s);
    EXPECT_EQ(f.gbPortaImpressora->title(), u"Porta Impressora"_s);
    EXPECT_EQ(itens(f.cmbPortaImpressora),
              QStringList({u"PRN"_s, u"TSPRN"_s, u"LPT1"_s, u"LPT2"_s, u"LPT3"_s, u"COM1"_s,
                           u"COM2"_s, u"COM3"_s}));
    // Here the caller moves the port between file and dialog. f.porta() is passed as the default,
    // so with no file the dialog gets back its own initial PRN.
    f.definirPorta(
        ArquivosPortaImpressora::lerPortaImpressora(u"F_PesagemDesossaRetorno"_s, f.porta()));
    EXPECT_EQ(f.porta(), u"PRN"_s);
    f.definirPorta(u"COM2"_s);
    ASSERT_TRUE(
        ArquivosPortaImpressora::gravarPortaImpressora(u"F_PesagemDesossaRetorno"_s, f.porta()));
    // A second section with another port shows that entries are kept per section: writing LPT1
    // here must leave the COM2 stored above untouched.
    ASSERT_TRUE(
        ArquivosPortaImpressora::gravarPortaImpressora(u"F_PesagemDesossaDetalhe"_s, u"LPT1"_s));
    EXPECT_EQ(ArquivosPortaImpressora::lerPortaImpressora(u"F_PesagemDesossaRetorno"_s, {}),
              u"COM2"_s);
    EXPECT_EQ(ArquivosPortaImpressora::lerPortaImpressora(u"F_PesagemDesossaDetalhe"_s, {}),
              u"LPT1"_s);
}

TEST_F(PortaImpressao, ArquivoIni)
{
    struct Caso
    {
        const char* nome;
        // A null array means that the file does not exist before the write.
        QByteArray antes;
        QString secao, chave, valor;
        QByteArray depois;
    };
    // In the second case "port = LPT1" becomes "PORT=COM1": names match without regard to case,
    // the key line is rewritten in the caller's spelling without blanks, and the header keeps its
    // own. A new key goes after the last non-blank line of its section, so Z=3 lands before the
    // empty line preceding [B]. A last line without an end gets one only when something is
    // appended after it, so Y=2 stays bare.
    const Caso casos[] = {
        {"arquivo novo", {}, u"S"_s, u"K"_s, u"v"_s, "[S]\nK=v\n"},
        {"troca valor, ignora caixa", "[porta]\r\nport = LPT1\r\nX=2\r\n", u"PORTA"_s, u"PORT"_s,
         u"COM1"_s, "[porta]\r\nPORT=COM1\r\nX=2\r\n"},
        {"chave nova com CRLF do arquivo", "[A]\r\nX=1\r\n\r\n[B]\r\nY=2", u"A"_s, u"Z"_s, u"3"_s,
         "[A]\r\nX=1\r\nZ=3\r\n\r\n[B]\r\nY=2"},
        {"secao nova apos ultima linha sem fim", "[A]\r\nX=1", u"B"_s, u"K"_s, u"v"_s,
         "[A]\r\nX=1\r\n[B]\r\nK=v\r\n"},
        {"arquivo UTF-8 recebe valor em UTF-8", "[A]\nN=Jo\xc3\xa3o\n", u"A"_s, u"K"_s,
         u"Ma\u00e7\u00e3"_s, "[A]\nN=Jo\xc3\xa3o\nK=Ma\xc3\xa7\xc3\xa3\n"},
        {"acrescenta chave ao fim da sua secao", "[A]\nX=1\n\n[B]\nY=2\n", u"A"_s, u"Z"_s, u"3"_s,
         "[A]\nX=1\nZ=3\n\n[B]\nY=2\n"},
        {"acrescenta secao e guarda linha crua", "[PORTA] LPT2", u"F"_s, u"PORT"_s, u"PRN"_s,
         "[PORTA] LPT2\n[F]\nPORT=PRN\n"},
        {"mesma chave em outra secao", "[A]\nK=1\n[B]\nK=2\n", u"B"_s, u"K"_s, u"9"_s,
         "[A]\nK=1\n[B]\nK=9\n"},
    };
    const QString arquivo = m_pasta.path() + u"/teste.ini"_s;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases share one path, so the bytes of the previous case must go first.
        QFile::remove(arquivo);
        if (!c.antes.isNull())
            gravar(arquivo, c.antes);
        ASSERT_TRUE(ArquivoIniEstacao::gravar(arquivo, c.secao, c.chave, c.valor));
        EXPECT_EQ(conteudo(arquivo), c.depois);
        // Looks up in lower case to prove that reading ignores case too; "?" is no case's value,
        // so falling back to the default fails.
        EXPECT_EQ(ArquivoIniEstacao::ler(arquivo, c.secao.toLower(), c.chave.toLower(), u"?"_s),
                  c.valor);
    }
    EXPECT_EQ(ArquivoIniEstacao::ler(m_pasta.path() + u"/nao.ini"_s, u"A"_s, u"B"_s, u"padrao"_s),
              u"padrao"_s);
    // The file left by the last case has section [A] but no such key, which must also yield the
    // default.
    EXPECT_EQ(ArquivoIniEstacao::ler(arquivo, u"A"_s, u"NAO"_s, u"padrao"_s), u"padrao"_s);
}

// A PORT.INI kept by the terminals in their 8-bit code page with CR LF line
// ends: writing one key changes that line only, writes the value in the same
// code page and keeps CR LF; the accented values elsewhere read back whole.
TEST_F(PortaImpressao, ArquivoIniLatin1ComCrLfMantemOsOutrosBytes)
{
    // The accented bytes do not form valid UTF-8, which sets this file apart from the UTF-8 case
    // in the table above.
    const QByteArray antes = "[PORTA] LPT2\r\n"
                             "[Esta\xe7\xe3o]\r\n"
                             "Descri\xe7\xe3o=Sala de desossa \x96 a\xe7ougue\r\n"
                             "\r\n"
                             "[F_PesagemQuarteioImpressora]\r\n"
                             "PORT=LPT1\r\n"
                             "Observa\xe7\xe3o=m\xe1quina nova\r\n";
    gravar(portIni(), antes);
    ASSERT_TRUE(ArquivoIniEstacao::gravar(portIni(), u"F_PesagemQuarteioImpressora"_s, u"PORT"_s,
                                          u"/dev/usb/lp1"_s));
    QByteArray esperado = antes;
    esperado.replace("PORT=LPT1\r\n", "PORT=/dev/usb/lp1\r\n");
    EXPECT_EQ(conteudo(portIni()), esperado);

    ASSERT_TRUE(ArquivoIniEstacao::gravar(portIni(), u"F_PesagemQuarteioImpressora"_s,
                                          u"Operador"_s, u"Jo\u00e3o Gon\u00e7alves"_s));
    // The literal is split because "a" is a hex digit: written together, the escape \xe7 would
    // swallow it.
    esperado += "Operador=Jo\xe3o Gon\xe7"
                "alves\r\n";
    EXPECT_EQ(conteudo(portIni()), esperado);

    // Byte 0x96 must come back as U+0096, so each byte maps to the code point of the same number,
    // as in Latin-1.
    EXPECT_EQ(
        ArquivoIniEstacao::ler(portIni(), u"esta\u00e7\u00e3o"_s, u"descri\u00e7\u00e3o"_s, {}),
        u"Sala de desossa \u0096 a\u00e7ougue"_s);
    EXPECT_EQ(
        ArquivoIniEstacao::ler(portIni(), u"F_PesagemQuarteioImpressora"_s, u"Operador"_s, {}),
        u"Jo\u00e3o Gon\u00e7alves"_s);
    // A value the code page cannot hold is refused, the file left as it was.
    EXPECT_FALSE(ArquivoIniEstacao::gravar(portIni(), u"F_PesagemQuarteioImpressora"_s, u"PORT"_s,
                                           u"\u20ac"_s));
    EXPECT_EQ(conteudo(portIni()), esperado);
    // The port dialog's raw first line still reads.
    EXPECT_EQ(ArquivosPortaImpressora::lerPortaImpressao(), u"LPT2"_s);
}

// "&OK" and "&Sair" of the port dialogs answer to Alt+O and Alt+S.
TEST_F(PortaImpressao, TeclasDosBotoesDosDialogos)
{
    // Without a port, OK would open the error box and the first dialog would not close.
    gravar(portIni(), "[PORTA] LPT2");
    struct Caso
    {
        const char* nome;
        // A factory, so each dialog is built in its own turn and no other one competes for the
        // active window.
        std::function<QDialog*()> criar;
        Qt::Key tecla;
    };
    const Caso casos[] = {
        {"TF_PortaImpressao", [] { return new TF_PortaImpressao; }, Qt::Key_O},
        {"TF_QuarteioImpressora", [] { return new TF_QuarteioImpressora; }, Qt::Key_S},
        {"TF_PesagemQuarteioImpressora", [] { return new TF_PesagemQuarteioImpressora; },
         Qt::Key_S},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<QDialog> d(c.criar());
        d->show();
        d->activateWindow();
        // Shortcuts act only in the active window, and activateWindow() is merely a request to the
        // window system.
        QApplication::setActiveWindow(d.get());
        QTest::keyClick(d.get(), c.tecla, Qt::AltModifier);
        // A button pressed through its shortcut may finish its click later in the event loop, so
        // closing is awaited instead of checked at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }, 2000));
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
}

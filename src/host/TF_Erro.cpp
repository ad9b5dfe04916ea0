/*
 * Routes an error message either to a modal dialog or to the list of accounting inconsistencies.
 * Translate chooses by a marker in the text, and both routes can end in mostrar, which keeps the
 * raw message, asks the database for the operator's wording and runs the dialog. Database failures
 * on either route are caught here, so that the raw message can still be shown. The window is
 * frameless, so paintEvent draws the caption and border itself, and the texts are set again on
 * each language change.
 */
#include "TF_Erro.h"

#include "BaseDados.h"
#include "Consulta.h"
#include "SessaoBanco.h"
#include "TF_ProcessarContabilizacaoInconsistencia.h"
#include "Transacao.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

// The widgets are created without texts; traduzirTela fills them in as the last step, because it
// dereferences the button and both menu actions.
TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(u"F_Erro"_s);
    setModal(true);
    resize(480, 240);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    m_icone = new QLabel(this);
    m_icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    m_icone->setAlignment(Qt::AlignTop);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Makes the memo emit customContextMenuRequested instead of opening its built-in edit menu, so
    // that m_menu appears in its place.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette pm = Memo1->palette();
    pm.setColor(QPalette::Text, QColor(0, 0, 128));
    pm.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(pm);
    QFont f = Memo1->font();
    f.setPointSize(11);
    Memo1->setFont(f);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(u"B_OK"_s);
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setDefault(true);
    QPalette pb = m_ok->palette();
    pb.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    m_ok->setPalette(pb);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_menu = new QMenu(this);
    m_copiar = m_menu->addAction(QString());
    m_fechar = m_menu->addAction(QString());
    m_fechar->setShortcut(QKeySequence(Qt::Key_Return));
    connect(m_copiar, &QAction::triggered, this, &TF_Erro::CopiarInformacoesTecnicasClick);
    connect(m_fechar, &QAction::triggered, this, &QDialog::accept);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_menu->exec(Memo1->mapToGlobal(pos)); });

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(m_icone);
    corpo->addWidget(Memo1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    // The top margin of 36 keeps the widgets clear of the 28-pixel band drawn in paintEvent,
    // leaving a gap of 8.
    layout->setContentsMargins(18, 36, 18, 14);
    layout->addLayout(corpo, 1);
    layout->addLayout(botoes);
    traduzirTela();
}

void TF_Erro::traduzirTela()
{
    setWindowTitle(tr("Mensagem"));
    m_ok->setText(tr("&OK"));
    m_copiar->setText(tr("Copiar informações técnicas"));
    m_fechar->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

void TF_Erro::paintEvent(QPaintEvent* e)
{
    // Background: a navy band with the caption over white.
    QPainter p(this);
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, QColor(0, 0, 128));
    g.setColorAt(1, QColor(70, 110, 190));
    p.fillRect(QRect(0, 0, width(), 28), g);
    p.setPen(Qt::white);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(10, 0, width() - 20, 28), Qt::AlignVCenter | Qt::AlignLeft, windowTitle());
    p.setPen(QColor(0, 0, 128));
    // A one-pixel outline is drawn at x + width and y + height, so the rectangle is shrunk by one.
    // At 480 by 240 the right and bottom edges land on pixels 479 and 239; unshrunk, they would
    // fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QDialog::paintEvent(e);
}

QString TF_Erro::informacoesTecnicas() const
{
    return QStringList{u"****** Mensagem Exibida ******"_s, Memo1->toPlainText(), QString(),
                       u"****** Mensagem Técnica ******"_s, sMensagemTecnica}
        .join(u'\n');
}

void TF_Erro::CopiarInformacoesTecnicasClick()
{
    QApplication::clipboard()->setText(informacoesTecnicas());
}

void TF_Erro::Translate(QObject* /*sender*/, const QString& mensagem)
{
    // The marker is matched anywhere in the text and with its exact case. The early return matters
    // because caminhoContabil calls mostrar itself when it needs to.
    if (mensagem.contains(u"CTB_ONLINE"_s)) {
        caminhoContabil(mensagem);
        return;
    }
    mostrar(mensagem);
}

// Finds the text in three stages: the database's wording, then the raw message, then a fixed
// sentence. A wording of only blanks counts as missing, so it yields the raw message; if that is
// blank too, the fixed sentence is used.
QString TF_Erro::textoParaOperador(const QString& mensagem)
{
    QString texto;
    try {
        // Only a session that is up is asked: a lost one has nothing to say
        // and asking it would only delay the message.
        const QSqlDatabase db = BaseDados::obter();
        if (SessaoBanco::sessaoUtil(db)) {
            Consulta q(db);
            q.setSql(u"select pkg_erro.mensagem_erro(:1) mensagem from dual"_s);
            q.bind(u"1"_s, mensagem);
            q.abrir();
            if (!q.eof())
                texto = q.campo(u"mensagem"_s).toString();
        }
    } catch (...) {
        // No database to ask (connection lost, not yet adopted): the raw text.
    }
    if (texto.trimmed().isEmpty())
        texto = mensagem;
    if (texto.trimmed().isEmpty())
        texto = tr("Ocorreu um erro sem descrição.");
    return texto;
}

void TF_Erro::mostrar(const QString& mensagem)
{
    // Stored before the dialog opens, since exec blocks until it is closed and the copy command
    // reads this field in the meantime.
    sMensagemTecnica = mensagem;
    Memo1->setPlainText(textoParaOperador(mensagem));
    exec();
}

void TF_Erro::exibirInconsistencias()
{
    TF_ProcessarContabilizacaoInconsistencia janela(this);
    // An exception from carregar is left to caminhoContabil, which then knows that the list was
    // not shown.
    if (janela.carregar() > 0)
        janela.exec();
}

// Records, lists and then empties the inconsistencies. The two try blocks are separate so that the
// emptying is attempted even when recording or listing failed.
void TF_Erro::caminhoContabil(const QString& mensagem)
{
    bool listada = false;
    try {
        Consulta q;
        q.setSql(u"SELECT pkg_inconsistencia_contabil.grava_inconsistencia() FROM DUAL"_s);
        q.abrir();
        exibirInconsistencias();
        // Set last, so an exception in any step above leaves it false and the message is shown at
        // the end.
        listada = true;
    } catch (...) {
        // The list is emptied below in any case.
    }
    try {
        // Reached only after the modal list has been closed; its grid holds its own copy of the
        // rows. Both statements run before confirmar, and an exception here is swallowed so that
        // the final check is still reached.
        Transacao t;
        Consulta q;
        q.setSql(u"SELECT pkg_inconsistencia_contabil.zera_inconsistencia() FROM DUAL"_s);
        q.abrir();
        q.setSql(u"DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"_s);
        q.executar();
        t.confirmar();
    } catch (...) {
    }
    // Without the list the operator still learns that the accounting failed.
    if (!listada)
        mostrar(mensagem);
}

} // namespace desossa

#include "TF_Global_Form5.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// The toolbar of the screens. A tool button shows its action's iconText(),
// which Qt derives from the text without the mnemonic ("&Sair" -> "Sair"),
// and so neither underlines the key nor reacts to Alt+key. Here each
// button shows the caption with its mnemonic, and Alt+key presses it at once
// (like a click: only when the button is visible and enabled). The button's
// own mnemonic is the only shortcut of the key, so it is never ambiguous.
class BarraBotoes : public QToolBar
{
public:
    explicit BarraBotoes(QWidget* parent) : QToolBar(parent) {}

protected:
    void actionEvent(QActionEvent* e) override
    {
        QToolBar::actionEvent(e);
        if (e->type() != QEvent::ActionAdded)
            return;
        QAction* a = e->action();
        if (!a->property(LigadaMnemonico).toBool()) {
            a->setProperty(LigadaMnemonico, true);
            // changed() comes after the buttons have taken the change.
            connect(a, &QAction::changed, a, [a] { mostrarMnemonico(a); });
        }
        mostrarMnemonico(a);
        if (auto* botao = qobject_cast<QToolButton*>(widgetForAction(a))) {
            if (!a->objectName().isEmpty())
                botao->setObjectName(a->objectName());
            botao->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::Shortcut) {
            auto* botao = qobject_cast<QToolButton*>(objeto);
            if (botao && !static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
                // At once, not after the animated press of QAbstractButton.
                if (botao->isEnabled() && botao->isVisible())
                    botao->click();
                return true;
            }
        }
        return QToolBar::eventFilter(objeto, e);
    }

private:
    static constexpr auto LigadaMnemonico = "desossa_mnemonico";

    static void mostrarMnemonico(QAction* a)
    {
        // The button's caption is the icon text; kept equal to the text, "&"
        // included, so the button underlines and grabs the key.
        if (a->iconText() != a->text())
            a->setIconText(a->text());
    }
};

} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_barra = new BarraBotoes(this);
    m_barra->setObjectName(u"ToolBar1"_s);
    m_barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(m_barra);
    m_area = new QVBoxLayout;
    m_area->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(m_area, 1);
    m_popup = new QMenu(this);
    m_popup->setObjectName(u"PopupMenu1"_s);
}

TF_Global_Form5::~TF_Global_Form5()
{
    if (m_filtroInstalado)
        qApp->removeEventFilter(this);
}

QAction* TF_Global_Form5::adicionarBotao(const QString& nome)
{
    auto* a = new QAction(this);
    a->setObjectName(nome);
    m_barra->addAction(a);
    if (auto* w = m_barra->widgetForAction(a))
        w->setObjectName(nome);
    m_popup->addAction(a);
    return a;
}

QWidget* TF_Global_Form5::widgetDoBotao(QAction* botao) const
{
    return m_barra->widgetForAction(botao);
}

QWidget* TF_Global_Form5::sairDoControleAtivo()
{
    QWidget* foco = QApplication::focusWidget();
    if (!foco || foco->window() != this)
        foco = focusWidget();
    if (!foco)
        return nullptr;
    // Removing the focus runs the control's focus-out handling once
    // (editingFinished of an edit box and the like); then it gets it back.
    foco->clearFocus();
    if (foco->isEnabled() && foco->isVisible() && foco->focusPolicy() != Qt::NoFocus)
        foco->setFocus(Qt::OtherFocusReason);
    return foco;
}

bool TF_Global_Form5::focarProximo()
{
    QWidget* antes = focusWidget();
    const bool ok = focusNextChild();
    return ok && focusWidget() != antes;
}

bool TF_Global_Form5::teclaEnter(QWidget* foco)
{
    if (qobject_cast<QPlainTextEdit*>(foco) || qobject_cast<QTextEdit*>(foco))
        return false;
    // An editor open inside a grid commits its value itself.
    for (QWidget* p = foco->parentWidget(); p && p != this; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p))
            return false;
    if (auto* grade = qobject_cast<QAbstractItemView*>(foco)) {
        auto* modelo = grade->model();
        if (!modelo || modelo->columnCount() == 0)
            return true;
        QModelIndex atual = grade->currentIndex();
        const int linha = atual.isValid() ? atual.row() : 0;
        int coluna = atual.isValid() ? atual.column() + 1 : 0;
        // Next visible column, wrapping to the first after the last.
        auto* tabela = grade;
        for (int i = 0; i < modelo->columnCount(); ++i, ++coluna) {
            if (coluna >= modelo->columnCount())
                coluna = 0;
            if (auto* tv = qobject_cast<QTableView*>(tabela); tv && tv->isColumnHidden(coluna))
                continue;
            break;
        }
        grade->setCurrentIndex(modelo->index(linha, coluna));
        return true;
    }
    focarProximo();
    return true;
}

bool TF_Global_Form5::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            auto* w = qobject_cast<QWidget*>(objeto);
            // Only the focused control of this screen, once (the event is
            // offered again to each parent while it propagates).
            if (w && w->window() == this && w == focusWidget())
                return teclaEnter(w);
        }
    }
    return QDialog::eventFilter(objeto, e);
}

void TF_Global_Form5::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

void TF_Global_Form5::showEvent(QShowEvent* e)
{
    if (!m_filtroInstalado) {
        qApp->installEventFilter(this);
        m_filtroInstalado = true;
    }
    QDialog::showEvent(e);
}

void TF_Global_Form5::hideEvent(QHideEvent* e)
{
    if (m_filtroInstalado) {
        qApp->removeEventFilter(this);
        m_filtroInstalado = false;
    }
    QDialog::hideEvent(e);
}

void TF_Global_Form5::contextMenuEvent(QContextMenuEvent* e)
{
    if (!m_popup->actions().isEmpty())
        m_popup->popup(e->globalPos());
}

void TF_Global_Form5::traduzirTela() {}

} // namespace desossa

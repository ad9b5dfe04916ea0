#pragma once

#include "desossa_forms_export.h"

#include <QDialog>

class QAction;
class QMenu;
class QToolBar;
class QVBoxLayout;

namespace desossa {

// Root of the module's screens. It gives every screen:
// - a toolbar (barra()) whose buttons are QActions; the same actions go into
//   the pop-up menu PopupMenu1, so a menu item presses its button and a
//   disabled button disables its menu item; a button shows its caption's
//   underlined key ("&Sair") and Alt+key presses it while it is enabled;
// - the Enter key: outside grids and multi-line texts Enter is swallowed and
//   the focus moves to the next control; in a grid it moves to the next
//   column, wrapping to the first after the last (teclaEnter() can take over);
// - Esc closes the screen (reject), through done(), where record screens ask
//   about unsaved changes;
// - re-labelling on a language change: traduzirTela() runs on every
//   LanguageChange. Each class of the tree sets its own texts with tr() in its
//   traduzirTela() after calling its base's, and calls its own version once at
//   the end of its constructor (a virtual call from a base constructor would
//   not reach it);
// - sairDoControleAtivo(): runs the exit (focus-out) handling of the focused
//   control once, as the save and close buttons need before they act.
//
// Derived screens put their controls in areaTela(), below the toolbar.
class DESOSSA_FORMS_EXPORT TF_Global_Form5 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

    QToolBar* barra() const { return m_barra; }
    QMenu* PopupMenu1() const { return m_popup; }
    // The layout under the toolbar where the screen's controls go.
    QVBoxLayout* areaTela() const { return m_area; }

    // Runs the focus-out handling of the active control once and gives the
    // focus back to it when it can take it. Returns the control (or null).
    QWidget* sairDoControleAtivo();

protected:
    // A toolbar button (and its pop-up menu item) named `nome`; the caption is
    // set by traduzirTela().
    QAction* adicionarBotao(const QString& nome);
    // The toolbar's widget of a button (what a click lands on).
    QWidget* widgetDoBotao(QAction* botao) const;

    // Enter in `foco` (a control of this screen). Returns true when handled.
    // The base moves the focus as described above.
    virtual bool teclaEnter(QWidget* foco);
    virtual void traduzirTela();

    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

    // Moves to the next control; false when nothing could take the focus.
    bool focarProximo();

private:
    QToolBar* m_barra = nullptr;
    QMenu* m_popup = nullptr;
    QVBoxLayout* m_area = nullptr;
    bool m_filtroInstalado = false;
};

} // namespace desossa

#pragma once

#include "desossa_devices_export.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QToolButton;

namespace desossa {

// What the two "Impressora" dialogs share: a "&Sair" button (b_Sair, closes
// with accept) above a group with an editable port list (PRN, TSPRN, LPT1-3,
// COM1-3; the first chosen at the start). The group stands under the button
// or, when a panel name is given, inside a frame of that name.
//
// The screens keep their own object names and texts (tr() in their own
// context, given to mostrarTextos() from their traduzirTela(), which runs
// again on every language change).
class DESOSSA_DEVICES_EXPORT DialogoPortaImpressora : public QDialog
{
    Q_OBJECT
public:
    QString porta() const;
    void definirPorta(const QString& porta);

    QToolButton* b_Sair = nullptr;

protected:
    DialogoPortaImpressora(const QString& nomeGrupo, const QString& nomeLista,
                           const QString& nomePainel, QWidget* parent);

    QFrame* painel() const { return m_painel; }
    QGroupBox* grupo() const { return m_grupo; }
    QComboBox* lista() const { return m_lista; }

    // Sets the screen's texts (a virtual call made while the base is being
    // built or destroyed reaches this empty one).
    virtual void traduzirTela() {}
    void mostrarTextos(const QString& janela, const QString& grupo, const QString& sair);
    void changeEvent(QEvent* e) override;

private:
    QFrame* m_painel = nullptr;
    QGroupBox* m_grupo = nullptr;
    QComboBox* m_lista = nullptr;
};

} // namespace desossa

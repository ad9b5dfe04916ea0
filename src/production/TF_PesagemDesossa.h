#pragma once

#include "desossa_production_export.h"

#include <QDialog>

class QToolBar;
class QAction;

namespace desossa {

// The production order panel "Entrada Produção", from which every production
// screen is reached. For now it shows its toolbar; the order list, the
// station and the stop control are added to it screen by screen.
class DESOSSA_PRODUCTION_EXPORT TF_PesagemDesossa : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget* parent = nullptr);

    QToolBar* barra() const { return m_barra; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void traduzirTela();

    QToolBar* m_barra = nullptr;
    QAction* B_Iniciar = nullptr;
    QAction* B_Parar = nullptr;
    QAction* B_Sair = nullptr;
    QAction* B_Localizar = nullptr;
    QAction* B_Imprime = nullptr;
    QAction* B_EncerrarOrdem = nullptr;
    QAction* B_Finalizar = nullptr;
};

} // namespace desossa

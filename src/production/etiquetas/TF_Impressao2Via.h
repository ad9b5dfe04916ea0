#pragma once

#include "desossa_production_export.h"
#include "TFilter5.h"

#include <functional>
#include <QVariant>

class QLabel;
class QLineEdit;

namespace desossa {

// "Impressão Segunda Via ": confirms that a box label may be printed again
// and asks for the reason. The caller sets idLoteEntrada before showing it
// and, on OK, reads motivo() (never empty nor 0 then). A box that was shipped
// or belongs to an order lot closes the dialog with its message.
class DESOSSA_PRODUCTION_EXPORT TF_Impressao2Via : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_Impressao2Via(QWidget* parent = nullptr);

    QVariant idLoteEntrada;
    // Messages of the dialog (TF_ImpressaoEtiquetasMensagem by default).
    std::function<void(const QString&)> mensagem;

    // Q_Etiqueta: the box is there, not shipped, not tied to an order lot;
    // fills the details. False otherwise (the dialog then closes).
    bool abrirEtiqueta();
    // Leaving edtMotivo: the description of the reason typed.
    bool edtMotivoExit();
    double motivo() const;

    QLineEdit* edtMotivo = nullptr;
    QLabel* txtMotivo = nullptr;
    QLabel* txtProduto = nullptr;
    QLabel* txtNumeroSerie = nullptr;
    QLabel* txtPesoLiquido = nullptr;

public slots:
    void B_OKClick() override;

protected:
    void showEvent(QShowEvent* e) override;
    void traduzirTela() override;

private:
    void avisar(const QString& texto);
    QList<QLabel*> m_rotulos;
};

} // namespace desossa

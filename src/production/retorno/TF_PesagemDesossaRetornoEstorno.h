#pragma once

#include "desossa_production_export.h"
#include "PesagemRetorno.h"
#include "TFilter5.h"

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace desossa {

// "Estorno Pesagem": the return to reverse is the newest of the order
// ("<F2> Última Pesagem") or the one whose new box has the number typed
// ("<F3> Etiqueta"); "<F5> &OK" deletes it with its box (PesagemRetorno).
class DESOSSA_PRODUCTION_EXPORT TF_PesagemDesossaRetornoEstorno : public TFilter5
{
    Q_OBJECT
public:
    TF_PesagemDesossaRetornoEstorno(const PesagemRetorno& retorno, QWidget* parent = nullptr);

    std::function<void(const QString&)> mensagem;

    // The look-up: the return shown and OK enabled when one is current.
    void localizar();

    QRadioButton* rbUltima = nullptr;
    QRadioButton* rbEtiqueta = nullptr;
    QLineEdit* edtEtiqueta = nullptr;
    QLabel* txtProduto = nullptr;
    QLabel* txtPecas = nullptr;
    QLabel* txtPeso = nullptr;

public slots:
    void B_OKClick() override;

protected:
    void traduzirTela() override;

private:
    void avisar(const QString& texto);
    const PesagemRetorno& m_retorno;
    QString m_numeroAtual;
    QList<QLabel*> m_rotulos;
};

} // namespace desossa

#pragma once

#include "desossa_production_export.h"
#include "EstornoEtiqueta.h"
#include "PortaLeitorSerial.h"
#include "TFilter5.h"

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace desossa {

class DialogosEstacao;

// "Informe o Número da Etiqueta....": the label to reverse is read again or
// typed, its details shown, and "<F5> &OK" confirms. A thin dialog over
// EstornoEtiqueta: a box or traceability label found is handed back
// (etiqueta(), ConfimadoEstorno) for the station to reverse; a hook rack is
// reversed here, whole or not at all, and a rack with a box not weighed in
// the order keeps the dialog open with "Etiqueta de Gancheira não encontrada
// nessa Pesagem !".
//
// Codes from the terminal's serial reader (the station lets go of it while
// the dialog is open; packets end at CR LF) arrive through
// ComDataPacket1Packet(); in "Manual" leaving the code field (or Enter)
// hands the typed text to it. "<F8> Configurar" (serial reader only) opens
// the port's settings dialog; the light shows whether the port is open.
class DESOSSA_PRODUCTION_EXPORT TF_PesagemDesossaDetalheEstorno : public TFilter5
{
    Q_OBJECT
public:
    TF_PesagemDesossaDetalheEstorno(const EstornoEtiqueta& estorno, DialogosEstacao& dialogos,
                                    bool leitorSerial, QWidget* parent = nullptr);

    // The error sound (TocarSom(1) of the station).
    std::function<void()> somErro;

    void ComDataPacket1Packet(const QString& codigo);
    // The reader port; its parameters are set before the dialog is shown.
    PortaLeitorSerial& leitor() { return *m_leitor; }
    void SpeedButton3Click(); // "<F8> Configurar"
    void done(int r) override;
    void consultarEtiqueta();

    bool ConfimadoEstorno() const { return m_confirmado; }
    const EstornoEtiqueta::Etiqueta& etiqueta() const { return m_leitura.etiqueta; }
    // A hook rack was reversed by the dialog.
    bool gancheiraEstornada() const { return m_gancheiraEstornada; }

    QAction* B_Configurar = nullptr;
    QLabel* ledLeitor = nullptr;
    QRadioButton* chkLeitor = nullptr;
    QRadioButton* chkManual = nullptr;
    QLineEdit* edtEtiqueta = nullptr;
    QLabel* txtProduto = nullptr;
    QLabel* txtDataProducao = nullptr;
    QLabel* txtQuantidade = nullptr;
    QLabel* txtNumeroSerie = nullptr;
    QLabel* txtPesoBruto = nullptr;
    QLabel* txtTara = nullptr;
    QLabel* txtPesoLiquido = nullptr;
    QLabel* txtLote = nullptr;
    QLabel* txtUsuario = nullptr;
    QLabel* txtEtiqueta = nullptr;

public slots:
    void B_OKClick() override;      // "<F5> &OK"
    void B_CancelaClick() override; // "<F4> &Cancel"

protected:
    void traduzirTela() override;
    void showEvent(QShowEvent* e) override;

private:
    void limparDetalhes();
    void mensagem(const QString& texto);
    void modoEntrada(bool manual);

    void acenderLuz(bool aberta);

    PortaLeitorSerial* m_leitor = nullptr;
    bool m_portaIniciada = false;
    const EstornoEtiqueta& m_estorno;
    DialogosEstacao& m_dialogos;
    EstornoEtiqueta::Leitura m_leitura;
    QString DadosEntrada;
    bool m_confirmado = false;
    bool m_gancheiraEstornada = false;
    QList<QLabel*> m_rotulos;
};

} // namespace desossa

#pragma once

#include "ConfiguracaoPortaSerial.h"
#include "desossa_devices_export.h"

#include <QDialog>

class QComboBox;

namespace desossa {

// The serial port settings dialog (reader settings "&Leitor"): port, baud
// rate, data bits, parity, stop bits and flow control. Edits a copy of the
// settings; the caller applies and saves configuracao() after OK.
class DESOSSA_DEVICES_EXPORT DialogoPortaSerial : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoPortaSerial(const ConfiguracaoPortaSerial& configuracao, QWidget* parent = nullptr);

    ConfiguracaoPortaSerial configuracao() const;

private:
    QComboBox* m_porta;
    QComboBox* m_velocidade;
    QComboBox* m_bitsDados;
    QComboBox* m_paridade;
    QComboBox* m_bitsParada;
    QComboBox* m_controleFluxo;
};

} // namespace desossa

#pragma once

#include "desossa_production_export.h"

#include <QDialog>
#include <QString>

namespace desossa {

class VisorEtiqueta;

// The last label this terminal printed, drawn as the printer printed it
// (from the archive of printed labels), with its box, time and port. Opened
// on demand from the station ("Última e&tiqueta"); "&Atualizar" reads the
// archive again, and the station refreshes it after each recorded weighing
// while it is open. The graphics the printer holds (korva_pcp.arquivos_grf) are
// drawn where the label recalls them.
class DESOSSA_PRODUCTION_EXPORT PainelUltimaEtiqueta : public QDialog
{
    Q_OBJECT

public:
    explicit PainelUltimaEtiqueta(QString nomeTerminal,
                                  QString nomeBase = QStringLiteral("Data_Base"),
                                  QWidget* parent = nullptr);

    void atualizar();
    const VisorEtiqueta& visor() const { return *m_visor; }

private:
    QString m_terminal;
    QString m_base;
    VisorEtiqueta* m_visor;
};

} // namespace desossa

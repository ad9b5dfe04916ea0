#pragma once

#include "desossa_labels_export.h"
#include "EtiquetaZpl.h"

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace desossa {

class EtiquetasEstacao;

// The archive of printed labels (korva_pec.etiqueta_impressa): the bytes of
// every production label the station sent, exactly as the printer got them,
// with the terminal, port, order, weighing, box and time. The station's
// pane and the preview tool draw them again; labels older than the
// retention are removed (pkg_etiqueta_impressa.apagar_antigas, at most once
// a day per terminal, never labels of the last 30 days).
//
// Keeping a label never fails the weighing it belongs to: the label is on
// the printer already, so a failed insert is logged and the confirmation
// goes on (inside its transaction the statement's savepoint undoes it).
class DESOSSA_LABELS_EXPORT ArquivoEtiquetas
{
public:
    static constexpr int DiasRetencao = 90;

    // What the label was printed for.
    struct Origem
    {
        double idOrdemProducao = 0;
        double idPesagem = 0;
        double idLoteEntrada = 0;
        QString numeroCaixa;
        QString nomeTerminal;
    };
    struct Guardada
    {
        qint64 id = 0;
        QDateTime data;
        QString nomeTerminal;
        QString usuario;
        QString porta;
        double idOrdemProducao = 0;
        double idPesagem = 0;
        QString numeroCaixa;
        QByteArray bytes;
    };

    explicit ArquivoEtiquetas(QString nomeBase = QStringLiteral("Data_Base"));

    // True when the label was kept.
    bool guardar(const EtiquetaZpl& etiqueta, const QString& porta, const Origem& origem);

    // The last label the terminal printed; none when it printed none.
    std::optional<Guardada> ultima(const QString& nomeTerminal) const;
    // The labels printed for a box, newest first.
    QList<Guardada> daCaixa(const QString& numeroCaixa) const;
    // The ~DG graphics the printers were sent (korva_pcp.arquivos_grf), for
    // the preview to draw where a label recalls them.
    QByteArray graficos() const;
    // Removes labels older than `dias` (30 at least); returns how many.
    int apagarAntigas(int dias = DiasRetencao) const;

    // While it lives, every label `etiquetas` sends is kept with `origem`.
    class DESOSSA_LABELS_EXPORT Gancho
    {
    public:
        Gancho(EtiquetasEstacao& etiquetas, const QString& nomeBase, Origem origem);
        ~Gancho();
        Gancho(const Gancho&) = delete;
        Gancho& operator=(const Gancho&) = delete;

    private:
        EtiquetasEstacao& m_etiquetas;
    };

private:
    QString m_nomeBase;
};

} // namespace desossa

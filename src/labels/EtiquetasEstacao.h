#pragma once

#include "desossa_labels_export.h"
#include "EtiquetaZpl.h"
#include "LayoutListaCampos.h"

#include <functional>
#include <map>
#include <memory>
#include <QDate>
#include <QString>
#include <QVariant>

namespace desossa {

// The weighing station's two production labels, without a window: the
// confirmation passes the station's state and the port of its printer
// dialog. Field lists through the station's column builder, templates through
// the template engine with the same binds; the
// layouts are read once per station and kept (esquecerLayouts() reads them
// again at the next label).
//
// A missing or inactive layout is not an error: the routine returns the
// message for the station to show (TF_Mensagem, font 15) and to set v_erro
// (and erroUSB); nothing is rendered or opened. Rendering and sending raise
// Erro with the text to show: the label is rendered whole before the port is
// opened, so a failed label leaves nothing half-written on the printer, and
// a label is never reported printed when the channel failed.
class DESOSSA_LABELS_EXPORT EtiquetasEstacao
{
public:
    // ImprimirEtiquetaDestinoAbate: Q_VerificaDestino (LAYOUT, ativo),
    // Q_RegistroAbate (LOTE_ETIQUETA, DIA), the panel's production date and
    // the order's DATA_ABATE.
    struct DestinoAbate
    {
        QVariant layout; // null: not configured
        QVariant ativo;  // 0: inactive
        QVariant lote;
        QVariant dia;
        QVariant dataProducao;
        QVariant dataAbate;
    };
    // ImprimirEtiquetaEntradaDesossa: the production line's
    // id_layout_etq_entrada_desossa, etiqueta_ativa and DESCRICAO_ETIQUETA,
    // and the order's ID_ORDEM_PRODUCAO.
    struct EntradaDesossa
    {
        QVariant layout;
        QVariant ativa;
        QString descricaoEtiqueta;
        QVariant idOrdemProducao;
    };

    struct Resultado
    {
        bool impressa = false;
        // Missing or inactive layout: the message to show; empty otherwise.
        QString mensagem;
    };

    explicit EtiquetasEstacao(QString nomeBase = QStringLiteral("Data_Base"));
    ~EtiquetasEstacao();

    Resultado ImprimirEtiquetaDestinoAbate(const DestinoAbate& dados, const QString& porta);
    Resultado ImprimirEtiquetaEntradaDesossa(const EntradaDesossa& dados, const QString& porta);

    // Rendering alone (benchmarks, second copies): the label that would be
    // sent. Raise Erro also for a missing or inactive layout (its message).
    EtiquetaZpl renderizarDestinoAbate(const DestinoAbate& dados);
    EtiquetaZpl renderizarEntradaDesossa(const EntradaDesossa& dados);

    void esquecerLayouts() { m_layouts.clear(); }

    // Called with each label once the printer's channel took it whole (the
    // archive of printed labels, ArquivoEtiquetas::Gancho).
    std::function<void(const EtiquetaZpl& etiqueta, const QString& porta)> aoImprimir;

private:
    const LayoutListaCampos& layout(double id);
    // One label of a layout with the station's binds: a field list through
    // the station's column builder, a template (NOVO_LAYOUT = 1) through the
    // template engine at the workstation's resolution.
    EtiquetaZpl renderizar(double id, const BindsEtiqueta& binds);
    Resultado imprimir(const EtiquetaZpl& etiqueta, const QString& porta);

    QString m_nomeBase;
    std::map<double, std::unique_ptr<LayoutListaCampos>> m_layouts;
};

} // namespace desossa

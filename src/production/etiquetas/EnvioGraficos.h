#pragma once

#include "desossa_production_export.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace desossa {

// Printer graphics ("&Carregar GRF") without the windows: the layouts the
// station's order uses, the graphic packages (pre-ticked for those layouts),
// their files, and the sending of the ticked files to the label printer,
// each logged in korva_pcp.arquivos_grf_impressao. A file that fails is
// counted and the others are still sent; a file sent is unticked, so sending
// again after a partial failure sends only the rest.
//
// The layouts and packages chosen are kept in the object (bound as arrays)
// rather than in the session's key table: nothing is left behind for the
// next use and two screens never share them.
class DESOSSA_PRODUCTION_EXPORT EnvioGraficos
{
    Q_DECLARE_TR_FUNCTIONS(desossa::EnvioGraficos)

public:
    struct Pacote
    {
        double id = 0;
        QString descricao;
        bool selecionado = false;
    };
    struct Layout
    {
        double id = 0;
        QString descricao;
    };
    struct Arquivo
    {
        double id = 0;
        QString nome;
        QString descricaoPacote;
        bool selecionado = true;
        QString status;
    };

    // The layouts: the slaughter destination's (FpLayout), those of the
    // materials of the boxes weighed in the order, and the line's entry layout.
    void carregarLayouts(double fpLayout, double idOrdemProducao, double idLayoutEntrada);
    const QList<Layout>& layouts() const { return m_layouts; }

    // Every package; those the layouts need ticked.
    QList<Pacote> pacotes() const;
    // The files of the ticked packages, all ticked.
    QList<Arquivo> arquivos(const QList<Pacote>& pacotes) const;

    // Sends the ticked files to `porta`, in order. Returns the number of
    // failures; `log` gets the memo lines.
    int enviar(QList<Arquivo>& arquivos, const QString& porta, const QString& terminal,
               QStringList* log) const;

private:
    QList<Layout> m_layouts;
};

} // namespace desossa

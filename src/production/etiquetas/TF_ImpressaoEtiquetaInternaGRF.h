#pragma once

#include "desossa_production_export.h"
#include "EnvioGraficos.h"
#include "TF_Global_Form5.h"

#include <functional>

class QPlainTextEdit;
class QTableWidget;

namespace desossa {

// "Selecionar Pacotes GRF": the graphic packages (those the order's layouts
// need already ticked) and, on "Layouts Utilizados", the layouts. "&Arquivos"
// opens "Selecionar Arquivos" (TF_ImpressaoEtiquetaInternaGRF_Enviar) with
// the files of the ticked packages, for the printer port given.
class DESOSSA_PRODUCTION_EXPORT TF_ImpressaoEtiquetaInternaGRF : public TF_Global_Form5
{
    Q_OBJECT
public:
    TF_ImpressaoEtiquetaInternaGRF(EnvioGraficos& envio, QString porta, QString terminal,
                                   QWidget* parent = nullptr);

    // Warnings and summaries (a message box by default).
    std::function<void(const QString&)> mensagem;
    // The sending screen while it is open (tests drive it).
    class TF_ImpressaoEtiquetaInternaGRF_Enviar* F_Enviar = nullptr;

    void btnConfirmarClick();   // "&Arquivos"
    void marcarTodos(int modo); // 1 all, 0 none, -1 invert
    QList<EnvioGraficos::Pacote> pacotesMarcados() const;

    QAction* btnConfirmar = nullptr;
    QAction* B_Sair = nullptr;
    QTableWidget* grdPacotes = nullptr;
    QTableWidget* grdLayouts = nullptr;

protected:
    void traduzirTela() override;

private:
    EnvioGraficos& m_envio;
    QString m_porta;
    QString m_terminal;
    QList<EnvioGraficos::Pacote> m_pacotes;
    QList<class QPushButton*> m_botoes;
};

// "Selecionar Arquivos": the files to send, ticked, with their status, and
// the log lines of "&Enviar".
class DESOSSA_PRODUCTION_EXPORT TF_ImpressaoEtiquetaInternaGRF_Enviar : public TF_Global_Form5
{
    Q_OBJECT
public:
    TF_ImpressaoEtiquetaInternaGRF_Enviar(const EnvioGraficos& envio,
                                          QList<EnvioGraficos::Arquivo> arquivos, QString porta,
                                          QString terminal, QWidget* parent = nullptr);

    std::function<void(const QString&)> mensagem;
    QString sPorta;

    void btnConfirmarClick(); // "&Enviar"
    const QList<EnvioGraficos::Arquivo>& arquivos() const { return m_arquivos; }

    QAction* btnConfirmar = nullptr;
    QTableWidget* grdArquivos = nullptr;
    QPlainTextEdit* memo = nullptr;

protected:
    void traduzirTela() override;

private:
    void mostrar();
    void lerMarcas();
    const EnvioGraficos& m_envio;
    QList<EnvioGraficos::Arquivo> m_arquivos;
    QString m_terminal;
};

} // namespace desossa

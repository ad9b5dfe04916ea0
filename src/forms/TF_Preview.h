#pragma once

#include "TF_Global_Form5.h"

#include <QBuffer>
#include <QByteArray>

class QComboBox;
class QLabel;
class QLineEdit;
class QPdfDocument;
class QPdfView;

namespace desossa {

class RelatorioImpresso;

// The report preview "Visualização": the report's pages as rendered for the
// PDF file (Qt PDF's viewer), one page at a time. Toolbar "&Sair",
// "&Imprime" (the system print dialog), page buttons, the page-number field
// (Enter or leaving it goes to the typed page; PgUp/PgDn, Home/End,
// Ctrl+Home/End and the arrows scroll and turn pages), the zoom list and a
// status line with the page shown. The window lives for one Execute().
class DESOSSA_FORMS_EXPORT TF_Preview : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Produces the report, shows it and returns when the window closes.
    void Execute(RelatorioImpresso& relatorio);
    // Produces the report into the viewer without showing the window.
    void carregar(RelatorioImpresso& relatorio);

    bool Executed = false;

    QAction* B_Sair = nullptr;
    QAction* B_Imprime = nullptr;
    QAction* B_Primeira = nullptr;
    QAction* B_Anterior = nullptr;
    QAction* B_Proxima = nullptr;
    QAction* B_Ultima = nullptr;
    QLineEdit* edtPagina = nullptr;
    QComboBox* cmbZoom = nullptr;
    QLabel* lblStatus = nullptr;
    QPdfView* visualizador() const { return m_view; }
    QPdfDocument* documento() const { return m_documento; }

    int paginaAtual() const; // 1-based
    int quantidadePaginas() const;
    void irParaPagina(int pagina); // 1-based, clamped

public slots:
    void B_ImprimeClick();

protected:
    bool teclaEnter(QWidget* foco) override;
    void traduzirTela() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void traduzirPreview();
    void aplicarZoom(int indice);
    void paginaAlterada();
    void edtPaginaExit();
    bool teclaPagina(QKeyEvent* e);

    RelatorioImpresso* m_relatorio = nullptr;
    QByteArray m_pdf;
    QBuffer m_buffer;
    QPdfDocument* m_documento = nullptr;
    QPdfView* m_view = nullptr;
    QMenu* m_menuZoom = nullptr;
    QAction* m_popImprime = nullptr;
    QAction* m_popIrPara = nullptr;
    QAction* m_popSair = nullptr;
};

// Prints the report through the system print dialog (CUPS queues, or a
// file); false when the operator cancels.
DESOSSA_FORMS_EXPORT bool imprimirComDialogo(RelatorioImpresso& relatorio, QWidget* pai);

} // namespace desossa

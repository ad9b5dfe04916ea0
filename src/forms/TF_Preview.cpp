/*
 * Renders a report to a PDF in memory and shows it page by page in a Qt PDF view. carregar() fills
 * m_pdf through m_buffer and hands the buffer to the document, which needs both members for as
 * long as it is loaded. Buttons, keys and the page field all move through irParaPagina(), and
 * paginaAlterada() then brings the field, status line and buttons into step. The Zooms table, the
 * zoom list and the zoom menu share one index. Printing goes back to the report itself, not to the
 * PDF.
 */
#include "TF_Preview.h"

#include "RelatorioImpresso.h"

#include <QAction>
#include <QComboBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
// Zoom list: (factor, mode); factor 0 for the fitted modes.
struct Zoom
{
    // Kept untranslated; traduzirPreview() passes it through tr() each time the texts are set.
    const char* texto;
    QPdfView::ZoomMode modo;
    double fator;
};
// The order matters: carregar() selects entry 0 by index as the starting zoom.
constexpr Zoom Zooms[] = {
    {QT_TRANSLATE_NOOP("desossa::TF_Preview", "Largura da Página"), QPdfView::ZoomMode::FitToWidth,
     0},
    {QT_TRANSLATE_NOOP("desossa::TF_Preview", "Página Inteira"), QPdfView::ZoomMode::FitInView, 0},
    {QT_TRANSLATE_NOOP("desossa::TF_Preview", "Tamanho Normal"), QPdfView::ZoomMode::Custom, 1.0},
    {"10%", QPdfView::ZoomMode::Custom, 0.10},
    {"25%", QPdfView::ZoomMode::Custom, 0.25},
    {"50%", QPdfView::ZoomMode::Custom, 0.50},
    {"75%", QPdfView::ZoomMode::Custom, 0.75},
    {"100%", QPdfView::ZoomMode::Custom, 1.0},
    {"150%", QPdfView::ZoomMode::Custom, 1.5},
};
// Scroll bar single steps moved by one PgUp or PgDn; with a single step of 20, that is 200 units.
constexpr int PassosPagina = 10;
} // namespace

TF_Preview::TF_Preview(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(u"F_Preview"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 760);

    B_Sair = adicionarBotao(u"B_Sair"_s);
    B_Imprime = adicionarBotao(u"B_Imprime"_s);
    connect(B_Sair, &QAction::triggered, this, &QDialog::reject);
    connect(B_Imprime, &QAction::triggered, this, &TF_Preview::B_ImprimeClick);
    barra()->addSeparator();
    auto pagina = [this](const QString& nome, const QString& seta) {
        auto* a = new QAction(seta, this);
        a->setObjectName(nome);
        barra()->addAction(a);
        return a;
    };
    B_Primeira = pagina(u"B_Primeira"_s, u"|◀"_s);
    B_Anterior = pagina(u"B_Anterior"_s, u"◀"_s);
    edtPagina = new QLineEdit(this);
    edtPagina->setObjectName(u"edtPagina"_s);
    // This only bounds the typing; the real page count is applied by irParaPagina().
    edtPagina->setValidator(new QIntValidator(1, 999999, edtPagina));
    edtPagina->setMaximumWidth(70);
    edtPagina->setAlignment(Qt::AlignRight);
    // The filter sees the keys before the line edit does, so Home, End and the arrows scroll the
    // page instead of moving the text cursor.
    edtPagina->installEventFilter(this);
    barra()->addWidget(edtPagina);
    B_Proxima = pagina(u"B_Proxima"_s, u"▶"_s);
    B_Ultima = pagina(u"B_Ultima"_s, u"▶|"_s);
    barra()->addSeparator();
    cmbZoom = new QComboBox(this);
    cmbZoom->setObjectName(u"cmbZoom"_s);
    // Empty entries are enough here, because traduzirPreview() fills in the texts by index.
    for (int i = 0; i < int(std::size(Zooms)); ++i)
        cmbZoom->addItem(QString());
    barra()->addWidget(cmbZoom);

    m_documento = new QPdfDocument(this);
    m_view = new QPdfView(this);
    m_view->setObjectName(u"ppViewer1"_s);
    m_view->setDocument(m_documento);
    m_view->setPageMode(QPdfView::PageMode::SinglePage);
    areaTela()->addWidget(m_view, 1);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(u"lblStatus"_s);
    areaTela()->addWidget(lblStatus);

    // Pop-up: "Imprime", "Ir para página ...", "Zoom", "Sair".
    PopupMenu1()->clear();
    m_popImprime = PopupMenu1()->addAction(QString(), B_Imprime, &QAction::trigger);
    m_popIrPara = PopupMenu1()->addAction(QString(), this, [this] {
        edtPagina->setFocus(Qt::OtherFocusReason);
        edtPagina->selectAll();
    });
    m_menuZoom = PopupMenu1()->addMenu(QString());
    // Changing the list's index is all the menu does; currentIndexChanged then applies the zoom
    // and keeps both in agreement.
    for (int i = 0; i < int(std::size(Zooms)); ++i)
        m_menuZoom->addAction(QString(), this, [this, i] { cmbZoom->setCurrentIndex(i); });
    m_popSair = PopupMenu1()->addAction(QString(), B_Sair, &QAction::trigger);

    connect(B_Primeira, &QAction::triggered, this, [this] { irParaPagina(1); });
    connect(B_Anterior, &QAction::triggered, this, [this] { irParaPagina(paginaAtual() - 1); });
    connect(B_Proxima, &QAction::triggered, this, [this] { irParaPagina(paginaAtual() + 1); });
    connect(B_Ultima, &QAction::triggered, this, [this] { irParaPagina(quantidadePaginas()); });
    connect(edtPagina, &QLineEdit::editingFinished, this, &TF_Preview::edtPaginaExit);
    // activated also fires when the operator picks the current entry again, which
    // currentIndexChanged does not report. The focus returns to the page field so that the page
    // keys work again.
    connect(cmbZoom, &QComboBox::activated, this, [this](int i) {
        aplicarZoom(i);
        edtPagina->setFocus(Qt::OtherFocusReason);
    });
    connect(cmbZoom, &QComboBox::currentIndexChanged, this, &TF_Preview::aplicarZoom);
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &TF_Preview::paginaAlterada);
    // Must come last, as it touches the widgets and menu entries created above. It also calls
    // paginaAlterada(), which disables the page buttons while no document is loaded.
    traduzirPreview();
}

TF_Preview::~TF_Preview()
{
    // m_buffer and m_pdf are members and die before the child objects, which the base destructor
    // deletes. The document therefore has to let go of the buffer here, after the view has let go
    // of the document.
    m_view->setDocument(nullptr);
    m_documento->close();
}

void TF_Preview::carregar(RelatorioImpresso& relatorio)
{
    // Only the address is kept, so the report must live as long as B_ImprimeClick() can be
    // triggered.
    m_relatorio = &relatorio;
    // The document reads from m_buffer, so it is closed before the bytes are replaced. The buffer
    // is closed next, because setBuffer() does nothing on an open one.
    m_documento->close();
    m_buffer.close();
    m_pdf.clear();
    m_buffer.setBuffer(&m_pdf);
    m_buffer.open(QIODevice::WriteOnly);
    gerarPdf(relatorio, m_buffer);
    m_buffer.close();
    // Reopening for reading puts the position back at the start, where the PDF begins.
    m_buffer.open(QIODevice::ReadOnly);
    m_documento->load(&m_buffer);
    Executed = true;
    cmbZoom->setCurrentIndex(0); // "Largura da Página"
    // Needed besides the line above, which emits no signal when the list already stands at 0.
    aplicarZoom(0);
    irParaPagina(1);
    // irParaPagina() returns early for a document without pages, so the display is refreshed here
    // for that case too.
    paginaAlterada();
}

void TF_Preview::Execute(RelatorioImpresso& relatorio)
{
    carregar(relatorio);
    // The page keys are caught on this field, so it gets the focus before the window opens.
    edtPagina->setFocus(Qt::OtherFocusReason);
    exec();
}

int TF_Preview::paginaAtual() const
{
    return m_view->pageNavigator()->currentPage() + 1;
}

int TF_Preview::quantidadePaginas() const
{
    return m_documento->pageCount();
}

void TF_Preview::irParaPagina(int pagina)
{
    const int total = quantidadePaginas();
    // Besides having nowhere to go, std::clamp needs an upper bound that is not below the lower
    // one. With 8 pages, 12 becomes 8 and 0 becomes 1.
    if (total == 0)
        return;
    pagina = std::clamp(pagina, 1, total);
    m_view->pageNavigator()->jump(pagina - 1, QPointF(), m_view->zoomFactor());
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->minimum());
    // A jump to the page already shown sends no change signal, yet a typed number beyond the end
    // must still be replaced in the field.
    paginaAlterada();
}

void TF_Preview::paginaAlterada()
{
    const int total = quantidadePaginas();
    const int atual = total ? paginaAtual() : 0;
    // A number being typed is left alone: the field is overwritten unless it has the focus, holds
    // text and was edited by the operator.
    if (!edtPagina->hasFocus() || edtPagina->text().isEmpty() || !edtPagina->isModified())
        edtPagina->setText(total ? QString::number(atual) : QString());
    lblStatus->setText(total ? tr("Página %1 de %2").arg(atual).arg(total) : QString());
    // Without pages atual and total are both 0, which disables all four. On page 1 of 3 only the
    // two forward buttons are enabled.
    B_Primeira->setEnabled(atual > 1);
    B_Anterior->setEnabled(atual > 1);
    B_Proxima->setEnabled(atual < total);
    B_Ultima->setEnabled(atual < total);
}

void TF_Preview::edtPaginaExit()
{
    bool ok = false;
    const int pagina = edtPagina->text().toInt(&ok);
    // Cleared first, or paginaAlterada() would take the text for unfinished typing and leave it.
    // Unreadable text or the current page number thus ends with the shown page's number back in
    // the field.
    edtPagina->setModified(false);
    if (ok && pagina != paginaAtual())
        irParaPagina(pagina);
    else
        paginaAlterada();
}

void TF_Preview::aplicarZoom(int indice)
{
    // A combo box reports -1 when nothing is selected.
    if (indice < 0 || indice >= int(std::size(Zooms)))
        return;
    const Zoom& z = Zooms[indice];
    m_view->setZoomMode(z.modo);
    // The fitted modes compute their own factor, and their 0 in the table must not reach the view.
    if (z.modo == QPdfView::ZoomMode::Custom)
        m_view->setZoomFactor(z.fator);
}

bool TF_Preview::teclaEnter(QWidget* foco)
{
    if (foco == edtPagina) {
        edtPaginaExit();
        return true;
    }
    return TF_Global_Form5::teclaEnter(foco);
}

bool TF_Preview::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == edtPagina && e->type() == QEvent::KeyPress &&
        teclaPagina(static_cast<QKeyEvent*>(e)))
        return true;
    return TF_Global_Form5::eventFilter(objeto, e);
}

bool TF_Preview::teclaPagina(QKeyEvent* e)
{
    QScrollBar* v = m_view->verticalScrollBar();
    QScrollBar* h = m_view->horizontalScrollBar();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_PageUp:
        // Scrolls within the page first and turns back only from its top, arriving at the top of
        // the previous page. On page 1 the clamping keeps it where it is.
        if (v->value() > v->minimum())
            v->setValue(v->value() - PassosPagina * v->singleStep());
        else
            irParaPagina(paginaAtual() - 1);
        return true;
    case Qt::Key_PageDown:
        // On the last page nothing happens at the bottom; without the page test, the clamped jump
        // would throw the view back to that page's top.
        if (v->value() < v->maximum())
            v->setValue(v->value() + PassosPagina * v->singleStep());
        else if (paginaAtual() < quantidadePaginas())
            irParaPagina(paginaAtual() + 1); // at its top
        return true;
    case Qt::Key_End:
        if (ctrl)
            irParaPagina(quantidadePaginas());
        else
            v->setValue(v->maximum());
        return true;
    case Qt::Key_Home:
        if (ctrl)
            irParaPagina(1);
        else
            v->setValue(v->minimum());
        return true;
    case Qt::Key_Up:
        v->setValue(v->value() - v->singleStep());
        return true;
    case Qt::Key_Down:
        v->setValue(v->value() + v->singleStep());
        return true;
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        return true;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        return true;
    default:
        // Digits and other keys go on to the field, so a page number can still be typed.
        return false;
    }
}

void TF_Preview::B_ImprimeClick()
{
    if (m_relatorio)
        imprimirComDialogo(*m_relatorio, this);
}

void TF_Preview::traduzirTela()
{
    TF_Global_Form5::traduzirTela();
    traduzirPreview();
}

void TF_Preview::traduzirPreview()
{
    setWindowTitle(tr("Visualização"));
    B_Sair->setText(tr("&Sair"));
    B_Imprime->setText(tr("&Imprime"));
    B_Primeira->setToolTip(tr("Primeira página"));
    B_Anterior->setToolTip(tr("Página anterior"));
    B_Proxima->setToolTip(tr("Próxima página"));
    B_Ultima->setToolTip(tr("Última página"));
    edtPagina->setToolTip(tr("Ir para a página ..."));
    for (int i = 0; i < int(std::size(Zooms)); ++i) {
        const QString texto = tr(Zooms[i].texto);
        cmbZoom->setItemText(i, texto);
        // Relies on the constructor having added one menu action per table entry, in the same
        // order.
        m_menuZoom->actions().at(i)->setText(texto);
    }
    m_popImprime->setText(tr("Imprime"));
    m_popIrPara->setText(tr("Ir para página ..."));
    m_menuZoom->setTitle(tr("Zoom"));
    m_popSair->setText(tr("Sair"));
    // The status line is translated text too and is rebuilt there.
    paginaAlterada();
}

bool imprimirComDialogo(RelatorioImpresso& relatorio, QWidget* pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(relatorio.titulo());
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setObjectName(u"DialogoImpressao"_s);
    // Printing to a file stays allowed (the dialog's own option).
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
    // True tells the caller that the operator accepted the dialog; a cancelled one leaves the
    // report untouched apart from reading its title.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    relatorio.imprimir(impressora);
    return true;
}

} // namespace desossa

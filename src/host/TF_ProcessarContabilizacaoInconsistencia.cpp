/*
 * Shows the recorded accounting inconsistencies in a read-only grid and prints them. The printout
 * is built from the grid's cells and not from a second query, so it holds the rows loaded by
 * carregar. Company and period are filled in by the print command just before the HTML is built,
 * and are empty until then.
 */
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "Consulta.h"
#include "RotinasSessao.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
// Query columns in grid order: the index is the column number, so the order and count must agree
// with the header labels in traduzirTela and with the six columns of the grid.
const char* const Campos[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO"};
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"F_ProcessarContabilizacaoInconsistencia"_s);
    resize(820, 420);
    m_grade = new QTableWidget(0, 6, this);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->verticalHeader()->hide();
    m_total = new QLabel(this);
    m_imprime = new QPushButton(this);
    m_sair = new QPushButton(this);
    connect(m_imprime, &QPushButton::clicked, this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    connect(m_sair, &QPushButton::clicked, this, &QDialog::accept);

    auto* barra = new QHBoxLayout;
    barra->addWidget(m_imprime);
    barra->addWidget(m_sair);
    barra->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(m_grade, 1);
    layout->addWidget(m_total);
    traduzirTela();
}

void TF_ProcessarContabilizacaoInconsistencia::traduzirTela()
{
    setWindowTitle(tr("Inconsistências Contábeis"));
    // This also creates the header items, which textoImpressao dereferences without a check.
    m_grade->setHorizontalHeaderLabels(
        {tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"), tr("Descrição")});
    // The count is taken from the grid again, so a language change after loading keeps the right
    // total.
    m_total->setText(tr("Total: %1").arg(m_grade->rowCount()));
    m_imprime->setText(tr("&Imprime"));
    m_sair->setText(tr("&Sair"));
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        traduzirTela();
    QDialog::changeEvent(e);
}

// Replaces the grid's content. The old rows are cleared only after the query has opened, so if
// opening throws, the previous list stays in place.
int TF_ProcessarContabilizacaoInconsistencia::carregar()
{
    Consulta q;
    q.setSql(u"SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO "
             "FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO I ORDER BY I.data, I.especie"_s);
    q.abrir();
    m_grade->setRowCount(0);
    for (; !q.eof(); q.proximo()) {
        // The row count is also the index of the next row: with two rows present, the new one is
        // inserted at 2.
        const int linha = m_grade->rowCount();
        m_grade->insertRow(linha);
        for (int c = 0; c < 6; ++c) {
            const QVariant v = q.campo(QString::fromLatin1(Campos[c]));
            // The table takes ownership of the item. Each cell must get one, even for a null
            // value, because the printout reads every cell's item.
            m_grade->setItem(linha, c, new QTableWidgetItem(textoDoValor(v)));
        }
    }
    m_total->setText(tr("Total: %1").arg(m_grade->rowCount()));
    return m_grade->rowCount();
}

QString TF_ProcessarContabilizacaoInconsistencia::textoImpressao() const
{
    const auto esc = [](const QString& s) { return s.toHtmlEscaped(); };
    // The three texts go into a single arg call, which substitutes in one pass; with chained
    // calls, a "%2" inside the window title would be taken for a placeholder. Everything inserted
    // is escaped, so a "<" in a description prints as a character.
    QString html = u"<h3>%1</h3><p>%2</p><p>%3</p><table border=1 cellspacing=0 cellpadding=2><tr>"_s.arg(
        esc(windowTitle()), esc(m_empresa), esc(m_periodo));
    for (int c = 0; c < m_grade->columnCount(); ++c)
        html += u"<th>"_s + esc(m_grade->horizontalHeaderItem(c)->text()) + u"</th>"_s;
    html += u"</tr>"_s;
    for (int r = 0; r < m_grade->rowCount(); ++r) {
        html += u"<tr>"_s;
        for (int c = 0; c < m_grade->columnCount(); ++c)
            html += u"<td>"_s + esc(m_grade->item(r, c)->text()) + u"</td>"_s;
        html += u"</tr>"_s;
    }
    html += u"</table><p>"_s + esc(m_total->text()) + u"</p>"_s;
    return html;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Company of the session and the period "today a today" of the server.
    const QVariant empresa = EmpresaAtual();
    // With no company in the session, the name is looked up for code 0.
    m_empresa = NomeEmpresa(empresa.isNull() ? 0 : empresa.toDouble());
    const QString hoje = DataHoraServidor().date().toString(QString::fromLatin1(FormatoDataCurta));
    m_periodo = hoje + u" a "_s + hoje;
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    // Cancelling ends here, before the document is built; accepting has already put the chosen
    // settings into impressora.
    if (dialogo.exec() != QDialog::Accepted)
        return;
    QTextDocument doc;
    doc.setHtml(textoImpressao());
    doc.print(&impressora);
}

} // namespace desossa

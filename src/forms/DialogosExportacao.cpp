/*
 * Shows the export messages as modal boxes, all built by one helper that returns the pressed
 * button, and hands files to the desktop to open.
 */
#include "DialogosExportacao.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace desossa {

DialogosExportacao::~DialogosExportacao() = default;

namespace {
int caixa(QWidget* pai, QMessageBox::Icon icone, const QString& titulo, const QString& texto,
          QMessageBox::StandardButtons botoes)
{
    QMessageBox m(icone, titulo, texto, botoes, pai);
    m.setObjectName(u"MensagemExportacao"_s);
    return m.exec();
}
} // namespace

bool DialogosExportacaoTela::pergunta(const QString& titulo, const QString& texto)
{
    // Closing the box without choosing counts as No, because only Yes is compared.
    return caixa(m_pai, QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void DialogosExportacaoTela::informacao(const QString& texto)
{
    caixa(m_pai, QMessageBox::Information, QString(), texto, QMessageBox::Ok);
}

void DialogosExportacaoTela::erro(const QString& texto)
{
    caixa(m_pai, QMessageBox::Critical, QString(), texto, QMessageBox::Ok);
}

bool DialogosExportacaoTela::abrirArquivo(const QString& caminho)
{
    // fromLocalFile keeps characters such as # in a file name from being read as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

} // namespace desossa

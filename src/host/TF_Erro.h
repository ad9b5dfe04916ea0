#pragma once

#include "desossa_host_export.h"

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QMenu;
class QLabel;

namespace desossa {

// The module's error dialog and the handler of exceptions that escape an event
// handler. Translate() asks the database for the wording users see and keeps
// the raw message for support staff, who can copy both. Messages marked
// "CTB_ONLINE" (failures of the online accounting) become the list of
// accounting inconsistencies instead; when that list cannot be read, the
// message itself is shown. The handler itself never fails and never shows an
// empty text: when the database cannot be asked or has no wording, the raw
// message is shown.
class DESOSSA_HOST_EXPORT TF_Erro : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    void Translate(QObject* sender, const QString& mensagem);

    // Raw message of the last exception shown.
    QString sMensagemTecnica;
    QPlainTextEdit* Memo1 = nullptr;

    // The five lines "Copiar informações técnicas" puts on the clipboard.
    QString informacoesTecnicas() const;

public slots:
    void CopiarInformacoesTecnicasClick();

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // Shows the accounting inconsistency list (modally, when not empty).
    virtual void exibirInconsistencias();

private:
    void traduzirTela();
    void caminhoContabil(const QString& mensagem);
    void mostrar(const QString& mensagem);
    QString textoParaOperador(const QString& mensagem);

    QPushButton* m_ok = nullptr;
    QLabel* m_icone = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_copiar = nullptr;
    QAction* m_fechar = nullptr;
};

} // namespace desossa

#pragma once

#include "TF_Global_Form5.h"

#include <functional>
#include <QMessageBox>
#include <QPointer>
#include <vector>

class QLineEdit;
class QTableView;

namespace desossa {

class TabelaEdicao;

// Root of the record-editing screens. The caller creates the screen, opens
// MainTable and calls NovoRegistro/AlteraRegistro/ConsultaRegistro (each
// shows the screen modally) or ExcluiRegistro, then frees the screen.
//
// Toolbar "&Novo" (B_Novo), "&Grava" (B_Grava), "&Sair" (B_Sair), the same in
// PopupMenu1; a second pop-up (PopupMenu2) "&Adiciona", "&Modifica",
// "&Exclui" for the screen's detail grid (the screen connects them).
//
// Saving (Grava) and deleting run in a Transacao (a savepoint inside an open
// one): post, apply the cached updates, OnCommit(0 save / 1 delete), commit.
// Any failure rolls back and reaches the caller unchanged; a failed save keeps
// the record in edit with the values typed, a failed delete discards the
// cached changes. Writing what the user's restrictions forbid (NO_Insert,
// NO_Update, NO_Delete) is refused before anything is written.
//
// Closing (Esc, "&Sair", the window's close) with pending changes asks
// "Dados alterados. Deseja gravar o registro?" (Yes saves, No discards,
// Cancel keeps the screen open), unless NO_Update is set.
class DESOSSA_FORMS_EXPORT TF_DetailGrid5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    TabelaEdicao* MainTable = nullptr; // not owned
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Receives the focus on every show (the focused control at creation when
    // the screen does not set it).
    QPointer<QWidget> FirstTabField;
    std::function<void(int tipo)> OnCommit = [](int) {
    };
    std::function<void()> OnCancel = [] {
    };
    // Asks the next activation to lock the screen (see travarTela()).
    bool SaveObjectsNow = false;

    QAction* B_Novo = nullptr;
    QAction* B_Grava = nullptr;
    QAction* B_Sair = nullptr;
    QAction* B_Adiciona = nullptr;
    QAction* B_Modifica = nullptr;
    QAction* B_Exclui = nullptr;
    QMenu* PopupMenu2() const { return m_popup2; }

    // Reads NO_Insert/NO_Update/NO_Delete of the signed-in user.
    void lerRestricoes();

    int NovoRegistro(TabelaEdicao* tabela);
    // With NO_Update the screen is locked on showing; without it a lock left
    // by an earlier call is lifted first.
    int AlteraRegistro(TabelaEdicao* tabela);
    // Deletes the current row of `tabela` after asking "Deseja excluir
    // registro?" (when `perguntar`); `resposta` stands for the answer when not
    // asking. Returns whether it deleted.
    bool ExcluiRegistro(TabelaEdicao* tabela, bool perguntar = true,
                        QMessageBox::StandardButton resposta = QMessageBox::Yes);
    int ConsultaRegistro(TabelaEdicao* tabela);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();

    // Shows `tabela` in `grade` with the module's grid colours; title clicks
    // sort it (CliqueTitulo).
    void ligarGrade(QTableView* grade, TabelaEdicao* tabela);
    void CliqueTitulo(int coluna);

    // Keeps `campo` of MainTable and `edit` in step: typing edits the record,
    // moving or reopening shows the row's value (empty text = null).
    void vincularCampo(QLineEdit* edit, const QString& campo);

    static QString IDS_0(); // "Deseja excluir registro?"
    static QString IDS_1(); // "Dados alterados. Deseja gravar o registro?"
    // "Usuário sem permissão para esta operação. Procure o administrador do sistema."
    static QString textoSemPermissao();

public slots:
    void B_NovoClick();
    void B_GravaClick();
    void B_SairClick();

protected:
    // The form's show handler (runs on every show unless the screen is locked).
    virtual void FormShow() {}
    // Asked before closing; false keeps the screen open.
    virtual bool podeFechar();

    void done(int resultado) override;
    void showEvent(QShowEvent* e) override;
    void traduzirTela() override;

private:
    struct TSavedObject
    {
        QPointer<QObject> objeto;
        QString classe;
        bool estado = false; // enabled (buttons, items) or read-only (grids)
    };
    void travarTela();
    void destravarTela();
    void cancelarPendentes(TabelaEdicao* tabela);
    void gravarComProtocolo(TabelaEdicao* tabela);
    void traduzirDetail();

    QMenu* m_popup2 = nullptr;
    std::vector<TSavedObject> m_salvos;
    bool m_showDesligado = false;
    QTableView* m_grade = nullptr;
    TabelaEdicao* m_tabelaGrade = nullptr;
};

} // namespace desossa

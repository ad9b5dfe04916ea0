#pragma once

#include <QDialog>

namespace desossa {

// Answers of the message windows, as exec() returns them and as
// TF_ImpressaoEtiquetasMensagem keeps them in `resultado`. Closing a window
// without an answer (Esc where a window allows it) gives QDialog::Rejected.
enum RespostaMensagem : int {
    RespostaOk = QDialog::Accepted, // 1
    RespostaSim = 6,
    RespostaNao = 7,
};

} // namespace desossa

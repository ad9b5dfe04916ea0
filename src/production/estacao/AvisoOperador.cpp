/*
 * Builds operator messages as plain values and shows them in a window that fits their form. The
 * factory functions only fill in form, text, font size and error mark; nothing appears until
 * exibirAvisoOperador picks the window. The mark marcaErro is carried along but not acted on here,
 * so setting the station's flag is left to the code that receives the message.
 */
#include "AvisoOperador.h"

#include "TF_Mensagem.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace desossa {

AvisoOperador AvisoOperador::linha(const QString& texto, int tamanhoFonte, bool marcaErro)
{
    return {Forma::Linha, texto, tamanhoFonte, marcaErro};
}

AvisoOperador AvisoOperador::principal(const QString& texto, int tamanhoFonte, bool marcaErro)
{
    return {Forma::Principal, texto, tamanhoFonte, marcaErro};
}

AvisoOperador AvisoOperador::erro(const QString& texto, bool marcaErro)
{
    // The size 0 is only a filler, since the message box branch does not read it.
    return {Forma::Erro, texto, 0, marcaErro};
}

AvisoOperador AvisoOperador::informacao(const QString& texto)
{
    return {Forma::Informacao, texto, 0, false};
}

void exibirAvisoOperador(const AvisoOperador& aviso, QWidget* pai)
{
    switch (aviso.forma) {
    case AvisoOperador::Forma::Nenhuma:
        return;
    case AvisoOperador::Forma::Linha:
        mostrarMensagem(aviso.texto, aviso.tamanhoFonte);
        return;
    case AvisoOperador::Forma::Principal: {
        TF_Mensagem janela(pai ? pai->window() : nullptr);
        QFont f = janela.lblTexto->font();
        // A size of 0 keeps the window's own font; QFont accepts only point sizes above zero.
        if (aviso.tamanhoFonte > 0)
            f.setPointSize(aviso.tamanhoFonte);
        janela.lblTexto->setFont(f);
        janela.setTexto(aviso.texto);
        janela.btnOk->hide();
        janela.btnNao->hide();
        janela.exec();
        return;
    }
    case AvisoOperador::Forma::Erro:
    case AvisoOperador::Forma::Informacao: {
        const bool erro = aviso.forma == AvisoOperador::Forma::Erro;
        QWidget* janela = pai ? pai->window() : nullptr;
        QMessageBox caixa(erro ? QMessageBox::Critical : QMessageBox::Information,
                          janela ? janela->windowTitle() : QString(), aviso.texto, QMessageBox::Ok,
                          janela);
        caixa.setObjectName(u"MensagemEstacao"_s);
        caixa.exec();
        return;
    }
    }
}

} // namespace desossa

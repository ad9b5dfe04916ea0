#pragma once

#include "CanalImpressora.h"

namespace desossa {

// A raw job on a CUPS queue: abrir() creates the job and starts its one
// document (format application/vnd.cups-raw, so the bytes reach the printer
// as they are), escrever() streams the bytes, fechar() closes the document,
// which releases the job for printing. When a write failed, fechar() cancels
// the job instead, so no partial label is printed.
//
// A stopped queue (cupsdisable) accepts the job and holds it until it is
// started again; a queue that rejects jobs (cupsreject) or does not exist
// fails abrir().
class DESOSSA_DEVICES_EXPORT CanalFilaCups : public CanalImpressora
{
public:
    CanalFilaCups(QString fila, Codificacao codificacao, QString titulo = QString());
    ~CanalFilaCups() override;

    bool abrir() override;
    bool fechar() override;
    // Job id of the last job created (0 none).
    int trabalho() const { return m_trabalho; }
    const QString& fila() const { return m_fila; }

    // Stages of abrir(): the job is created, then its document started; the
    // spool routine reports them apart.
    bool criarTrabalho();
    bool iniciarDocumento();
    // Abandons the job being written: nothing of it is printed.
    void descartar();

protected:
    bool escreverBytes(const QByteArray& dados) override;

private:
    void cancelar();

    QString m_fila;
    QString m_titulo;
    int m_trabalho = 0;
    bool m_documentoAberto = false;
    bool m_falhou = false;
};

} // namespace desossa

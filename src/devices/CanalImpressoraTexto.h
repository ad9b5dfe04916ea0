#pragma once

#include "CanalImpressora.h"

#include <memory>
#include <QStringList>

class QPainter;
class QPrinter;

namespace desossa {

// The print system's text printer (port "TSPRN", and "PRN" where it means
// the same): one print job per opening on the current printer
// (ImpressoraAtual), each written line drawn as one line of text in a fixed
// pitch font, new pages as needed. The job is submitted when the channel is
// closed. Text written without a line end is drawn as the last line at
// closing.
//
// Qt's printer and painter may be used outside the interface thread, so the
// label worker can use this channel directly.
class DESOSSA_DEVICES_EXPORT CanalImpressoraTexto : public CanalImpressora
{
public:
    explicit CanalImpressoraTexto(Codificacao codificacao, QString nomeDocumento = QString());
    ~CanalImpressoraTexto() override;

    // Sends the job to a PDF file instead of a queue (tests, previews).
    void definirArquivoSaida(const QString& arquivoPdf) { m_arquivoSaida = arquivoPdf; }
    // Lines drawn so far in the current job.
    const QStringList& linhasDesenhadas() const { return m_linhas; }

    bool abrir() override;
    bool escrever(const QString& texto) override;
    bool fechar() override;

protected:
    bool escreverBytes(const QByteArray& dados) override;

private:
    bool desenharLinha(const QString& linha);

    QString m_nomeDocumento;
    QString m_arquivoSaida;
    std::unique_ptr<QPrinter> m_impressora;
    std::unique_ptr<QPainter> m_pintor;
    QString m_pendente;
    QStringList m_linhas;
    int m_y = 0;
};

} // namespace desossa

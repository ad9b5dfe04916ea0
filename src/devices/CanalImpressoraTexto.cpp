#include "CanalImpressoraTexto.h"

#include "ImpressoraAtual.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace desossa {

CanalImpressoraTexto::CanalImpressoraTexto(Codificacao codificacao, QString nomeDocumento)
    : CanalImpressora(codificacao),
      m_nomeDocumento(nomeDocumento.isEmpty() ? u"Etiqueta"_s : std::move(nomeDocumento))
{}

CanalImpressoraTexto::~CanalImpressoraTexto()
{
    if (m_pintor && m_pintor->isActive())
        m_pintor->end();
}

bool CanalImpressoraTexto::abrir()
{
    limparErro();
    m_linhas.clear();
    m_pendente.clear();
    m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (m_arquivoSaida.isEmpty()) {
        const QString fila = ImpressoraAtual::nome();
        if (fila.isEmpty())
            return falhar(u"nenhuma impressora padrão"_s);
        if (QPrinterInfo::printerInfo(fila).isNull())
            return falhar(u"impressora %1 não encontrada"_s.arg(fila));
        m_impressora->setPrinterName(fila);
    } else {
        m_impressora->setOutputFormat(QPrinter::PdfFormat);
        m_impressora->setOutputFileName(m_arquivoSaida);
    }
    m_impressora->setDocName(m_nomeDocumento);
    m_pintor = std::make_unique<QPainter>();
    if (!m_pintor->begin(m_impressora.get())) {
        m_pintor.reset();
        return falhar(
            u"a impressora %1 não pôde iniciar o trabalho"_s.arg(m_impressora->printerName()));
    }
    QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonte.setPointSize(10);
    m_pintor->setFont(fonte);
    m_y = 0;
    return true;
}

bool CanalImpressoraTexto::desenharLinha(const QString& linha)
{
    const QFontMetrics medidas = m_pintor->fontMetrics();
    const int altura =
        m_impressora->pageLayout().paintRectPixels(m_impressora->resolution()).height();
    if (m_y > 0 && m_y + medidas.lineSpacing() > altura) {
        if (!m_impressora->newPage())
            return falhar(u"falha ao iniciar nova página"_s);
        m_y = 0;
    }
    m_pintor->drawText(0, m_y + medidas.ascent(), linha);
    m_y += medidas.lineSpacing();
    m_linhas << linha;
    return true;
}

bool CanalImpressoraTexto::escrever(const QString& texto)
{
    if (!m_pintor || !m_pintor->isActive())
        return falhar(u"impressora não aberta"_s);
    m_pendente += texto;
    qsizetype fim;
    while ((fim = m_pendente.indexOf(u'\n')) >= 0) {
        QString linha = m_pendente.left(fim);
        m_pendente.remove(0, fim + 1);
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        if (!desenharLinha(linha))
            return false;
    }
    return true;
}

bool CanalImpressoraTexto::escreverBytes(const QByteArray& dados)
{
    return escrever(decodificar(dados, codificacao()));
}

bool CanalImpressoraTexto::fechar()
{
    if (!m_pintor)
        return true;
    bool ok = true;
    if (m_pintor->isActive()) {
        if (!m_pendente.isEmpty()) {
            ok = desenharLinha(m_pendente);
            m_pendente.clear();
        }
        if (!m_pintor->end() && ok)
            ok = falhar(
                u"falha ao enviar o trabalho à impressora %1"_s.arg(m_impressora->printerName()));
    }
    m_pintor.reset();
    m_impressora.reset();
    return ok;
}

} // namespace desossa

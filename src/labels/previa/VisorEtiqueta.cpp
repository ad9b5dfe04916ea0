/*
 * Shows one rendered label with a title above it and a note of undrawn commands below. The
 * full-size image is kept and scaled afresh on each new label or resize, so shrinking and then
 * growing the widget loses no detail.
 */
#include "VisorEtiqueta.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

VisorEtiqueta::VisorEtiqueta(QWidget* parent)
    : QWidget(parent), m_titulo(new QLabel(this)), m_figura(new QLabel(this)),
      m_notas(new QLabel(this))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    m_titulo->setWordWrap(true);
    m_notas->setWordWrap(true);
    m_figura->setAlignment(Qt::AlignCenter);
    m_figura->setMinimumSize(160, 100);
    // With the size hint ignored, a new pixmap cannot push the layout wider and set off further
    // resizes.
    m_figura->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_figura->setStyleSheet(u"background: #808080;"_s);
    l->addWidget(m_titulo);
    l->addWidget(m_figura, 1);
    l->addWidget(m_notas);
}

void VisorEtiqueta::mostrar(const EtiquetaDesenhada& etiqueta, const QString& titulo)
{
    m_imagem = etiqueta.imagem;
    m_titulo->setText(titulo);
    m_notas->setText(etiqueta.ignorados.isEmpty()
                         ? QString()
                         : tr("Não desenhado: %1").arg(etiqueta.ignorados.join(u"; "_s)));
    m_notas->setVisible(!etiqueta.ignorados.isEmpty());
    ajustar();
}

void VisorEtiqueta::limpar(const QString& aviso)
{
    // Dropping the kept image stops a later resize from bringing the old label back.
    m_imagem = QImage();
    m_titulo->setText(aviso);
    m_notas->clear();
    m_notas->hide();
    m_figura->clear();
}

QString VisorEtiqueta::titulo() const
{
    return m_titulo->text();
}

QString VisorEtiqueta::notas() const
{
    return m_notas->text();
}

void VisorEtiqueta::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    ajustar();
}

void VisorEtiqueta::ajustar()
{
    if (m_imagem.isNull()) {
        m_figura->clear();
        return;
    }
    // Bounding by the image's own size prevents enlargement: an 800x400 image becomes 400x200 in a
    // 400x300 space, but stays 800x400 in a 1000x900 one.
    const QSize espaco = m_figura->size().boundedTo(m_imagem.size());
    m_figura->setPixmap(
        QPixmap::fromImage(m_imagem.scaled(espaco, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace desossa

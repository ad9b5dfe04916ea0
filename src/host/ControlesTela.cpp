/*
 * Switches the input controls of a container on or off by walking its child widgets, and
 * separately reads the company logo from the database. The two functions share no state.
 */
#include "ControlesTela.h"

#include "Consulta.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Editors are handled as a whole: their inner widgets (the line edit of a
// combo box or spin box, the viewport of a grid) are not walked.
bool ehEditor(QWidget* w)
{
    // Date editors and check boxes are covered through their base classes, QAbstractSpinBox and
    // QAbstractButton.
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSlider*>(w);
}

} // namespace

void HabilitarControles(QWidget* container, bool habilitar)
{
    if (!container)
        return;
    const auto filhos = container->children();
    for (QObject* o : filhos) {
        auto* w = qobject_cast<QWidget*>(o);
        // A child that is a window of its own, such as a dialog, keeps its state.
        if (!w || w->isWindow())
            continue;
        if (!ehEditor(w)) {
            // Containers are entered but not disabled themselves, since that would also disable
            // the line edits inside.
            if (!w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
                HabilitarControles(w, habilitar);
            continue;
        }
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!habilitar);
        else
            w->setEnabled(habilitar);
    }
}

std::optional<QImage> LogotipoEmpresa()
{
    try {
        Consulta q;
        q.setSql(u"SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"_s);
        q.adicionarLinha(u" WHERE CODIGO_EMPRESA = pkg_korva.get_empresa()"_s);
        q.abrir();
        // No row and a null picture both count as having no logo.
        if (q.eof() || q.campo(0).isNull())
            return std::nullopt;
        QImage imagem;
        if (!imagem.loadFromData(q.campo(0).toByteArray()))
            return std::nullopt;
        return imagem;
    } catch (...) {
        // A database error must not stop the caller, which just goes without the picture.
        return std::nullopt;
    }
}

} // namespace desossa

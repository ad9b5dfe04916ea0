/*
 * Switches the language of the running program by replacing two translators, one for the module's
 * texts and one for Qt's own. definir() removes the old pair, installs what it can load, has open
 * screens relabel themselves and then emits alterado() if the language differs.
 */
#include "IdiomaModulo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace desossa {

IdiomaModulo::IdiomaModulo(QObject* parent) : QObject(parent) {}

IdiomaModulo::~IdiomaModulo()
{
    if (m_tradutor)
        QCoreApplication::removeTranslator(m_tradutor.get());
    if (m_tradutorQt)
        QCoreApplication::removeTranslator(m_tradutorQt.get());
}

int IdiomaModulo::deTexto(const QString& valor)
{
    bool ok = false;
    // " 2 " gives 2; empty or non-numeric text gives Portugues. The range is checked later, in
    // definir().
    const int n = valor.trimmed().toInt(&ok);
    return ok ? n : Portugues;
}

void IdiomaModulo::definir(int idioma)
{
    if (idioma < Portugues || idioma > Ingles)
        idioma = Portugues;
    if (m_tradutor) {
        QCoreApplication::removeTranslator(m_tradutor.get());
        m_tradutor.reset();
    }
    if (m_tradutorQt) {
        QCoreApplication::removeTranslator(m_tradutorQt.get());
        m_tradutorQt.reset();
    }
    const QString sufixo = idioma == Espanhol ? u"es"_s : idioma == Ingles ? u"en"_s : u"pt_BR"_s;
    // Portuguese needs no file, as the source texts are already in it.
    if (idioma != Portugues) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(u":/i18n/desossa_"_s + sufixo + u".qm"_s)) {
            QCoreApplication::installTranslator(t.get());
            // installTranslator() does not take ownership, so the member must keep the object
            // alive while it is installed.
            m_tradutor = std::move(t);
        }
    }
    // Qt's own texts (standard buttons, context menus) in the same language.
    auto tq = std::make_unique<QTranslator>();
    if (tq->load(u"qtbase_"_s + sufixo, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(tq.get());
        m_tradutorQt = std::move(tq);
    }
    // Open screens re-label themselves now, not at the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Compared before m_ativo is overwritten; choosing the same language again reloads the
    // translators without a signal.
    const bool mudou = m_ativo != idioma;
    m_ativo = idioma;
    if (mudou)
        emit alterado(idioma);
}

} // namespace desossa

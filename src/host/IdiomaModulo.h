#pragma once

#include "desossa_host_export.h"

#include <QObject>
#include <QString>
#include <memory>

class QTranslator;

namespace desossa {

// The module-wide interface language: 1 Portuguese (the texts of the source),
// 2 Spanish, 3 English. Changing it installs the matching translation, which
// makes Qt send a LanguageChange event to every open screen so that it
// re-labels itself; screens created later start in it.
class DESOSSA_HOST_EXPORT IdiomaModulo : public QObject
{
    Q_OBJECT
public:
    enum Idioma { Portugues = 1, Espanhol = 2, Ingles = 3 };

    explicit IdiomaModulo(QObject* parent = nullptr);
    ~IdiomaModulo() override;

    int ativo() const { return m_ativo; }
    // A number outside 1 to 3 falls back to Portuguese.
    void definir(int idioma);

    // The "LANGUAGE" value handed over by the host: 1 when missing, empty or
    // not an integer.
    static int deTexto(const QString& valor);

signals:
    void alterado(int idioma);

private:
    int m_ativo = Portugues;
    std::unique_ptr<QTranslator> m_tradutor;
    std::unique_ptr<QTranslator> m_tradutorQt;
};

} // namespace desossa

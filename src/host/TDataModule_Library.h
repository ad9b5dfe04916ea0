#pragma once

#include "IdiomaModulo.h"
#include "desossa_host_export.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace desossa {

// Translation of the UI toolkit's own texts from "traducaodevexpress.ini"
// beside the host executable. The file is an ini file with one section per
// language, [0], [1], ...; each key is a text as Qt shows it and its value the
// translation. Language number 1 (the second section) is used.
class DESOSSA_HOST_EXPORT TradutorToolkit : public QTranslator
{
    Q_OBJECT
public:
    bool carregar(const QString& arquivo, int idioma);
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return m_textos.isEmpty(); }

private:
    QHash<QString, QString> m_textos;
};

// Colours of the module's grids.
struct EstilosGrade
{
    QColor linhaBranca{Qt::white};
    QColor linhaCinza{0xF0, 0xF0, 0xF0};
    QColor cabecalho{0xD8, 0xE4, 0xF0};
    QColor rodape{0xE8, 0xE8, 0xE8};
};

// The module's data module: the one connection Database1 (alias
// "Data_Base"), its parameter list, the interface language and the grid
// styles. Lives from module start-up to LibExit, on the UI thread.
//
// Normally Database1 is the host's own session, adopted by sincronizar()
// (DBSync). Only a statement run before that makes it open a connection of its
// own from its parameter list, followed by Database1AfterConnect.
//
// A lost session (server restart, network) is re-opened on the same
// QSqlDatabase by the statement that meets the loss, with the session
// settings put back (SessaoBanco): search path and date style, the company,
// and for its own connection korva.set_nls_parameters().
class DESOSSA_HOST_EXPORT TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    // Start-up step of the data module: the toolkit translation file in the
    // given folder (the host executable's).
    void DataModuleCreate(const QString& pastaExecutavel);

    // DBSync steps 3 to 8: adopt the host's session, read and consume the
    // hand-over rows, replace the parameter list, apply LANGUAGE.
    void sincronizar(const QSqlDatabase& sessaoHost);

    QSqlDatabase Database1();
    bool adotada() const { return m_adotada; }
    const QStringList& parametros() const { return m_parametros; }
    QString parametro(const QString& nome) const;

    void SetEmpresa(double codigoEmpresa);

    IdiomaModulo* siLangDispatcher_Main() const { return m_idioma.get(); }
    TradutorToolkit* cxLocalizer() const { return m_localizador.get(); }
    const EstilosGrade& estilosGrade() const { return m_estilos; }

    static QStringList parametrosPadrao();

private:
    void conectarSozinho();
    void Database1AfterConnect();
    void fecharPropria();

    QSqlDatabase m_database1;
    QStringList m_parametros;
    bool m_adotada = false;
    bool m_propria = false;
    std::unique_ptr<IdiomaModulo> m_idioma;
    std::unique_ptr<TradutorToolkit> m_localizador;
    EstilosGrade m_estilos;
};

} // namespace desossa

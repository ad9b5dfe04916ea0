// The host program: stands in for the ERP that loads the deboning module. It
// logs in to the database, leaves the module's connection parameters in the
// session hand-over table, loads the module by file name and calls DBSync,
// Ex_F_PesagemDesossa and LibExit, then unloads it.

#include "ConfiguracaoConexao.h"
#include "Consulta.h"
#include "Erro.h"
#include "HostApplication.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLibrary>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace desossa;

namespace {

using FnDBSync = void (*)(void*, void*, void*);
using FnExibir = void (*)(void*, bool);
using FnLibExit = void (*)();

// The message goes to stderr in the local 8-bit encoding in every case; the box is extra and
// blocks until it is dismissed.
void falhar(const QString& mensagem, bool janela)
{
    std::fprintf(stderr, "desossa-host: %s\n", mensagem.toLocal8Bit().constData());
    if (janela)
        QMessageBox::critical(nullptr, u"Entrada Produção"_s, mensagem);
}

// The parameters the module takes over. No PASSWORD row: the module works on
// this open session and a password would sit in a table in the clear.
void entregarParametros(QSqlDatabase& db, const ConfiguracaoConexao& c, int idioma, int empresa)
{
    // Rows left by an earlier run go first, so each name is there once after the inserts. In LIKE
    // the asterisks are literal and only the % is a wildcard.
    Consulta limpa(db);
    limpa.setSql(u"delete from korva.korva_session where name like '*BDE*%'"_s);
    limpa.executar();
    const QList<std::pair<QString, QString>> linhas{
        {u"*BDE*SERVER NAME"_s, c.descricao()},
        {u"*BDE*USER NAME"_s, c.usuario},
        {u"*BDE*DEFAULT COMPANY"_s, QString::number(empresa)},
        {u"*BDE*LANGUAGE"_s, QString::number(idioma)},
    };
    // n_value numbers the rows in list order: SERVER NAME gets 1, USER NAME 2, DEFAULT COMPANY 3
    // and LANGUAGE 4.
    int ordem = 1;
    for (const auto& [nome, valor] : linhas) {
        Consulta q(db);
        q.setSql(u"insert into korva.korva_session (name, n_value, c_value) values (:name, :n, :c)"_s);
        q.bind(u"name"_s, nome);
        q.bind(u"n"_s, ordem++);
        q.bind(u"c"_s, valor);
        q.executar();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Started before the application object, so the time reported for the panel also covers Qt's
    // start, the login and the loading of the module.
    QElapsedTimer relogio;
    relogio.start();
    HostApplication app(argc, argv);
    QApplication::setApplicationName(u"desossa-host"_s);

    QCommandLineParser p;
    p.setApplicationDescription(u"Programa hospedeiro do módulo de entrada de produção da desossa."_s);
    p.addHelpOption();
    p.addOption({u"config"_s, u"Arquivo de configuração da conexão."_s, u"arquivo"_s,
                 qEnvironmentVariable("DESOSSA_CONFIG")});
    p.addOption({u"modulo"_s, u"Arquivo do módulo a carregar."_s, u"arquivo"_s,
                 QDir(QCoreApplication::applicationDirPath()).filePath(u"../lib/libdesossa.so"_s)});
    p.addOption({u"idioma"_s, u"Idioma: 1 português, 2 espanhol, 3 inglês."_s, u"n"_s, u"1"_s});
    p.addOption({u"empresa"_s, u"Empresa padrão."_s, u"n"_s, u"1"_s});
    p.addOption({u"nao-modal"_s, u"Abre o painel sem esperar por ele."_s});
    p.addOption({u"fechar-apos-exibir"_s,
                 u"Fecha assim que o painel aparecer, informando o tempo (medições)."_s});
    p.process(app);

    const bool medir = p.isSet(u"fechar-apos-exibir"_s);
    // A measurement or an offscreen run has nobody to dismiss a message box, and a modal one would
    // hang it; errors then go to stderr only.
    const bool janelas = !medir && QGuiApplication::platformName() != u"offscreen"_s;
    // Declared outside the try because the module receives its address later and works on this
    // same session until LibExit.
    QSqlDatabase db;
    // Exit codes tell the stages apart: 2 for configuration, login or parameters, 3 for the
    // module's loading or exports, 4 for an exception out of the module's calls.
    try {
        const ConfiguracaoConexao c = ConfiguracaoConexao::carregar(p.value(u"config"_s));
        db = c.abrir(u"host"_s);
        entregarParametros(db, c, p.value(u"idioma"_s).toInt(), p.value(u"empresa"_s).toInt());
    } catch (const Erro& e) {
        falhar(e.mensagem(), janelas);
        return 2;
    }

    QLibrary modulo(p.value(u"modulo"_s));
    auto dbSync = modulo.load() ? reinterpret_cast<FnDBSync>(modulo.resolve("DBSync")) : nullptr;
    // resolve returns null when the library cannot be loaded, so a failed load and a missing
    // export both end in the check below.
    auto exibir = reinterpret_cast<FnExibir>(modulo.resolve("Ex_F_PesagemDesossa"));
    auto libExit = reinterpret_cast<FnLibExit>(modulo.resolve("LibExit"));
    if (!dbSync || !exibir || !libExit) {
        // Nobody will take the parameters over: leave no rows behind.
        try {
            Consulta limpa(db);
            limpa.setSql(u"delete from korva.korva_session where name like '*BDE*%'"_s);
            limpa.executar();
        } catch (const Erro&) {
        }
        // The rows are deleted before this call because the message box would otherwise keep them
        // in the table while it is open.
        falhar(modulo.isLoaded() ? u"O módulo não exporta DBSync, Ex_F_PesagemDesossa e LibExit."_s
                                 : u"Não foi possível carregar o módulo: "_s + modulo.errorString(),
               janelas);
        return 3;
    }

    int resultado = 0;
    try {
        dbSync(nullptr, &db, nullptr);
        // Measuring forces the non-modal way even without --nao-modal: the timer that looks for
        // the panel is only created after exibir returns.
        const bool modal = !(p.isSet(u"nao-modal"_s) || medir);
        exibir(nullptr, modal);
        if (!modal) {
            if (medir) {
                // Wait for the panel to be on screen, report, and leave.
                auto* espera = new QTimer(&app);
                // The panel is found by object name, since the host knows none of the module's
                // types. Capturing locals by reference works because main stays in app.exec while
                // the timer runs.
                QObject::connect(espera, &QTimer::timeout, &app, [&] {
                    for (QWidget* w : QApplication::topLevelWidgets()) {
                        if (w->objectName() == u"F_PesagemDesossa"_s && w->isVisible()) {
                            std::printf("painel exibido em %lld ms\n", relogio.elapsed());
                            // Into a pipe stdout is block buffered; flushing gets the figure out
                            // before the shutdown steps.
                            std::fflush(stdout);
                            w->close();
                            app.quit();
                        }
                    }
                });
                // Polling every 5 ms can add about that much to the reported time.
                espera->start(5);
            }
            // Without a modal panel the host has to run the event loop itself; by Qt's default it
            // ends when the last window closes. In the modal case this is skipped and the result
            // stays 0.
            resultado = app.exec();
        }
        libExit();
    } catch (const std::exception& e) {
        falhar(QString::fromUtf8(e.what()), janelas);
        resultado = 4;
    }
    // Unloading comes after LibExit, as the module's code is gone from here on, and the session
    // closes last because the module was using it.
    modulo.unload();
    db.close();
    return resultado;
}

// desossa-etiquetas [--dpi 203|300|600] [--graficos arquivo] [--png pasta] arquivo.zpl...
// desossa-etiquetas --config desossa.ini --caixa NUMERO | --terminal NOME [--dpi] [--png]
//
// Draws the labels of each file (ZPL as the printer received it: a printer
// port file, a captured job) and shows them in a window, or with --png
// writes one image per label, "<file>-<n>.png", and prints one line per
// label: its size, the barcodes drawn with their values, what was not drawn.
// --graficos names a file of ~DG graphics the printer already holds.
// --caixa and --terminal read the archive of printed labels instead
// (korva_pec.etiqueta_impressa) on the database of --config: every label
// printed for the box, or the terminal's last one; the graphics the printers
// were sent come from the database.
#include "ArquivoEtiquetas.h"
#include "ConfiguracaoConexao.h"
#include "Erro.h"
#include "RenderizadorZpl.h"
#include "VisorEtiqueta.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSplitter>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace desossa;

namespace {

// One drawn label with the name it is listed under. Labels from files and from the archive both
// end up in one list of these, which the PNG branch and the window then read alike.
struct Lida
{
    // Holds no folder: either the bare name of an input file or a name made up for an archived
    // print. The PNG branch cuts its last suffix to name the image.
    QString arquivo;
    int numero = 1; // label of the file
    EtiquetaDesenhada etiqueta;

    QString nome() const { return arquivo + u" #"_s + QString::number(numero); }
};

// The text goes through "%s", so a percent sign in a path or a database message is printed as it
// stands.
void dizer(FILE* saida, const QString& texto)
{
    std::fprintf(saida, "%s\n", texto.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    // The arguments are scanned by hand because QApplication picks its platform plugin when it is
    // constructed, before the parser below can run. Both "--png pasta" and "--png=pasta" count. A
    // QT_QPA_PLATFORM that is already set wins over the offscreen choice.
    bool emArquivo = false;
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--png") == 0 || qstrncmp(argv[i], "--png=", 6) == 0)
            emArquivo = true;
    // Images need no display.
    if (emArquivo && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"desossa-etiquetas"_s);

    QCommandLineParser cmd;
    cmd.setApplicationDescription(u"Labels (ZPL) shown or written as PNG images."_s);
    cmd.addHelpOption();
    const QCommandLineOption dpi(u"dpi"_s, u"Printer resolution: 203, 300 or 600 (default 203)."_s,
                                 u"dpi"_s, u"203"_s);
    const QCommandLineOption png(u"png"_s, u"Write PNG images into this folder."_s, u"pasta"_s);
    const QCommandLineOption graficos(u"graficos"_s, u"File of ~DG graphics the printer holds."_s,
                                      u"arquivo"_s);
    const QCommandLineOption config(
        u"config"_s, u"Database settings file (for --caixa, --terminal)."_s, u"arquivo"_s);
    const QCommandLineOption caixa(u"caixa"_s, u"Labels printed for this box (archive)."_s,
                                   u"numero"_s);
    const QCommandLineOption terminal(u"terminal"_s, u"Last label of this terminal (archive)."_s,
                                      u"nome"_s);
    cmd.addOptions({dpi, png, graficos, config, caixa, terminal});
    cmd.addPositionalArgument(u"arquivo.zpl"_s, u"Label files."_s, u"arquivo.zpl..."_s);
    cmd.process(app);

    // Text that is no number converts to 0, which the check below refuses, so no separate
    // conversion flag is needed.
    const int resolucao = cmd.value(dpi).toInt();
    if (resolucao != 203 && resolucao != 300 && resolucao != 600) {
        dizer(stderr, u"desossa-etiquetas: --dpi must be 203, 300 or 600"_s);
        return 2;
    }
    // Either archive option makes label files optional but requires --config. Files and archive
    // options may also be combined; their labels are then shown together, files first.
    const bool doArquivo = cmd.isSet(caixa) || cmd.isSet(terminal);
    if (cmd.positionalArguments().isEmpty() && !doArquivo) {
        dizer(stderr, u"desossa-etiquetas: no label file given (--help)"_s);
        return 2;
    }
    if (doArquivo && !cmd.isSet(config)) {
        dizer(stderr, u"desossa-etiquetas: --caixa and --terminal need --config"_s);
        return 2;
    }
    // One renderer serves the graphics file, the label files and the archive, so graphics have to
    // be loaded into it before the labels that use them are rendered.
    RenderizadorZpl renderizador(resolucao);
    if (cmd.isSet(graficos)) {
        QFile f(cmd.value(graficos));
        if (!f.open(QIODevice::ReadOnly)) {
            dizer(stderr,
                  u"desossa-etiquetas: cannot read %1: %2"_s.arg(f.fileName(), f.errorString()));
            return 1;
        }
        renderizador.carregarGraficos(f.readAll());
    }

    QList<Lida> lidas;
    for (const QString& caminho : cmd.positionalArguments()) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) {
            dizer(stderr, u"desossa-etiquetas: cannot read %1: %2"_s.arg(caminho, f.errorString()));
            return 1;
        }
        const QList<EtiquetaDesenhada> etiquetas = renderizador.renderizar(f.readAll());
        // A file without labels only gets a warning and the run goes on; an unreadable file ends
        // it with code 1.
        if (etiquetas.isEmpty())
            dizer(stderr, u"desossa-etiquetas: %1: no label in it"_s.arg(caminho));
        // Numbers start again at 1 for each file, so the third label of "a.zpl" is listed as
        // "a.zpl #3".
        for (qsizetype i = 0; i < etiquetas.size(); ++i)
            lidas << Lida{QFileInfo(caminho).fileName(), int(i + 1), etiquetas[i]};
    }

    if (doArquivo) {
        try {
            // The returned connection is not kept here and ArquivoEtiquetas is constructed without
            // one, so the database has to be opened before the archive is read.
            ConfiguracaoConexao::carregar(cmd.value(config)).abrir(u"Data_Base"_s);
            const ArquivoEtiquetas arquivo;
            // The label files were already rendered above, so the graphics from the database serve
            // the archived labels only.
            renderizador.carregarGraficos(arquivo.graficos());
            QList<ArquivoEtiquetas::Guardada> guardadas;
            if (cmd.isSet(caixa))
                guardadas = arquivo.daCaixa(cmd.value(caixa));
            // With --caixa given too, the terminal's last label is added after those of the box.
            if (cmd.isSet(terminal))
                if (const auto u = arquivo.ultima(cmd.value(terminal)))
                    guardadas << *u;
            // Finding nothing in the archive ends the run with code 1, even when label files were
            // read before.
            if (guardadas.isEmpty()) {
                dizer(stderr, u"desossa-etiquetas: no printed label in the archive for that"_s);
                return 1;
            }
            for (const ArquivoEtiquetas::Guardada& g : std::as_const(guardadas)) {
                // One archived print can yield several labels, which share the name built below
                // and differ by number.
                const QList<EtiquetaDesenhada> etiquetas = renderizador.renderizar(g.bytes);
                // "caixa-<box>-<time>-<terminal>": a file name of safe characters.
                QString nome =
                    u"caixa-%1-%2-%3"_s.arg(g.numeroCaixa.isEmpty() ? u"-"_s : g.numeroCaixa,
                                            g.data.toString(u"yyyyMMdd-HHmmss"_s), g.nomeTerminal);
                // Anything but letters, digits, "-" and "_" becomes "_": box "12/3" and terminal
                // "PC.01" give "caixa-12_3-<time>-PC_01". Accented letters count as letters and
                // stay.
                for (QChar& c : nome)
                    if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
                        c = u'_';
                // The ".zpl" ending gives the PNG branch a suffix to cut, leaving the built name
                // whole.
                for (qsizetype i = 0; i < etiquetas.size(); ++i)
                    lidas << Lida{nome + u".zpl"_s, int(i + 1), etiquetas[i]};
            }
        } catch (const Erro& e) {
            dizer(stderr, u"desossa-etiquetas: "_s + e.mensagem());
            return 1;
        }
    }

    if (cmd.isSet(png)) {
        const QString pasta = cmd.value(png);
        // mkpath creates missing parent folders as well and also succeeds when the folder already
        // exists.
        if (!QDir().mkpath(pasta)) {
            dizer(stderr, u"desossa-etiquetas: cannot create %1"_s.arg(pasta));
            return 1;
        }
        for (const Lida& l : std::as_const(lidas)) {
            // Only the last suffix is cut: label 2 of "lote.a.zpl" is written as "lote.a-2.png".
            const QString destino = QDir(pasta).filePath(
                u"%1-%2.png"_s.arg(QFileInfo(l.arquivo).completeBaseName()).arg(l.numero));
            // The first image that cannot be written stops the run; those written before it stay
            // in the folder.
            if (!l.etiqueta.imagem.save(destino, "PNG")) {
                dizer(stderr, u"desossa-etiquetas: cannot write %1"_s.arg(destino));
                return 1;
            }
            QStringList codigos;
            for (const CodigoBarrasDesenhado& c : l.etiqueta.codigos)
                codigos << c.comando + u' ' + c.valor;
            QString linha = u"%1 -> %2 (%3x%4 dots)"_s.arg(l.nome(), destino)
                                .arg(l.etiqueta.imagem.width())
                                .arg(l.etiqueta.imagem.height());
            if (!codigos.isEmpty())
                linha += u"; barcodes: "_s + codigos.join(u", "_s);
            if (!l.etiqueta.ignorados.isEmpty())
                linha += u"; not drawn: "_s + l.etiqueta.ignorados.join(u", "_s);
            dizer(stdout, linha);
        }
        // Code 1 tells a calling script that there was no label to write, although no step failed.
        return lidas.isEmpty() ? 1 : 0;
    }

    // The splitter lives on the stack and is the parent of the list and the viewer, so it deletes
    // both when main returns.
    QSplitter janela;
    janela.setWindowTitle(
        QCoreApplication::translate("desossa::VisorEtiqueta", "Etiquetas impressas"));
    auto* lista = new QListWidget(&janela);
    auto* visor = new VisorEtiqueta(&janela);
    for (const Lida& l : std::as_const(lidas))
        lista->addItem(l.nome());
    // Rows were added in the order of the labels, so the row number is also the index into them.
    // The list reports -1 when no row is current, hence the range check. The captured references
    // stay valid because exec() returns before these locals go away.
    QObject::connect(lista, &QListWidget::currentRowChanged, visor, [&](int i) {
        if (i >= 0 && i < lidas.size())
            visor->mostrar(lidas[i].etiqueta, lidas[i].nome());
    });
    janela.addWidget(lista);
    janela.addWidget(visor);
    // Index 1 is the viewer, so it takes the larger share when the window is widened.
    janela.setStretchFactor(1, 4);
    janela.resize(1000, 650);
    // Done after the connection is made, so that selecting the first row also draws its label.
    if (!lidas.isEmpty())
        lista->setCurrentRow(0);
    janela.show();
    return QApplication::exec();
}

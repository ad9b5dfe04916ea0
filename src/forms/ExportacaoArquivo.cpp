/*
 * Exports a query to an xlsx sheet and a report to a PDF, replacing the target file only once the
 * new content is complete. exportar_excel2 and exportar_pdf are the entry points that talk to the
 * operator: they ask before overwriting, call gravarPlanilha or gravarPdf, and show the outcome
 * through DialogosExportacao. The two inner functions use no dialogs and report failure by
 * throwing Erro. Database and connection errors pass through the entry points to their caller.
 */
#include "ExportacaoArquivo.h"

#include "Consulta.h"
#include "DialogosExportacao.h"
#include "Erro.h"
#include "RelatorioImpresso.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// The folder of `caminho` must exist: a file is never created with its
// folders on the way.
void conferirPasta(const QString& caminho)
{
    // A bare file name resolves against the current folder, so that is the folder checked then.
    const QFileInfo info(caminho);
    const QString pasta = info.absolutePath();
    if (!QFileInfo(pasta).isDir())
        throw Erro(QCoreApplication::translate("desossa::ExportacaoArquivo",
                                               "A pasta \"%1\" não existe. Por favor, verifique!")
                       .arg(QDir::toNativeSeparators(pasta)));
    if (info.isDir())
        throw Erro(QCoreApplication::translate("desossa::ExportacaoArquivo",
                                               "\"%1\" é uma pasta. Informe o nome do arquivo.")
                       .arg(QDir::toNativeSeparators(caminho)));
}

QString semGravar(const QString& caminho, const QString& motivo)
{
    // Both values go into a single arg call: a path that itself contains %2 is then not filled in
    // a second time.
    return QCoreApplication::translate("desossa::ExportacaoArquivo",
                                       "Não foi possível gravar o arquivo \"%1\": %2")
        .arg(QDir::toNativeSeparators(caminho), motivo);
}

enum class TipoCelula { Numero, Data, DataHora, Texto };

// Decides how a column's cells are written from the field's declared type; types not listed, such
// as times and booleans, are written as text.
TipoCelula tipoDoCampo(const QSqlField& campo)
{
    switch (campo.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return TipoCelula::Numero;
    case QMetaType::QDate:
        return TipoCelula::Data;
    case QMetaType::QDateTime:
        return TipoCelula::DataHora;
    default:
        return TipoCelula::Texto;
    }
}

// The seconds field is fractional, so milliseconds are kept: 30 s and 250 ms become 30.25.
lxw_datetime dataPlanilha(const QDateTime& dh)
{
    const QDate d = dh.date();
    const QTime t = dh.time();
    return lxw_datetime{d.year(), d.month(),  d.day(),
                        t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

// libxlsxwriter reports write failures as codes; the file's own error
// (errno) says more when there is one.
void conferir(lxw_error codigo, const QString& caminho)
{
    if (codigo != LXW_NO_ERROR)
        throw Erro(semGravar(caminho, QString::fromUtf8(lxw_strerror(codigo))));
}

// Owns the workbook until it is closed. workbook_close both writes the file and frees the
// workbook, even when it fails, so it must run exactly once: through fechar on success, where its
// result is checked, or through the destructor when an exception unwinds, where the result is
// ignored.
class PastaDeTrabalho
{
public:
    explicit PastaDeTrabalho(const QString& caminho) : m_caminho(caminho)
    {
        lxw_workbook_options opcoes{};
        // All cells stay in memory until the close, so a large result costs memory in proportion.
        opcoes.constant_memory = LXW_FALSE;
        opcoes.tmpdir = nullptr;
        m_livro = workbook_new_opt(QFile::encodeName(caminho).constData(), &opcoes);
        if (!m_livro)
            throw Erro(
                semGravar(caminho, QCoreApplication::translate("desossa::ExportacaoArquivo",
                                                               "a planilha não pôde ser criada")));
    }
    ~PastaDeTrabalho()
    {
        if (m_livro)
            workbook_close(m_livro); // only after a failure: its file is discarded
    }
    lxw_workbook* livro() { return m_livro; }
    void fechar()
    {
        lxw_workbook* livro = m_livro;
        // Cleared before the close: if conferir throws, the destructor must not close the freed
        // workbook again.
        m_livro = nullptr;
        conferir(workbook_close(livro), m_caminho);
    }

private:
    QString m_caminho;
    lxw_workbook* m_livro = nullptr;
};

} // namespace

void gravarPlanilha(Consulta& consulta, const QString& caminho, int numeroColunas,
                    const QStringList& titulos)
{
    conferirPasta(caminho);
    consulta.abrir();
    const QSqlRecord registro = consulta.registro();
    int colunas = registro.count();
    // Only a positive number below the field count limits the export: of 10 fields, 4 exports the
    // first four, while 0 or 12 exports all ten.
    if (numeroColunas > 0 && numeroColunas < colunas)
        colunas = numeroColunas;

    // The sheet is written into a temporary file of the target's folder and
    // renamed over the target at the end (same file system: the rename is
    // atomic and the old file stays whole until then).
    QTemporaryFile temporario(QFileInfo(caminho).absolutePath() + u"/.desossa-XXXXXX.xlsx"_s);
    if (!temporario.open())
        throw Erro(semGravar(caminho, temporario.errorString()));
    const QString caminhoTemporario = temporario.fileName();
    // Only the reserved name is needed, as libxlsxwriter opens the file by itself. The object
    // still removes the file when it is destroyed, so an exception from here on leaves no
    // temporary file behind.
    temporario.close();

    {
        // Declared after temporario, so on a failure the workbook is closed first and the file it
        // writes is removed afterwards.
        PastaDeTrabalho pasta(caminhoTemporario);
        lxw_workbook* livro = pasta.livro();
        lxw_worksheet* folha = workbook_add_worksheet(livro, "Relatório");
        if (!folha)
            throw Erro(
                semGravar(caminho, QCoreApplication::translate("desossa::ExportacaoArquivo",
                                                               "a folha não pôde ser criada")));
        // Formats belong to the workbook and are freed with it.
        lxw_format* negrito = workbook_add_format(livro);
        format_set_bold(negrito);
        lxw_format* formatoData = workbook_add_format(livro);
        format_set_num_format(formatoData, "dd/mm/yyyy");
        lxw_format* formatoDataHora = workbook_add_format(livro);
        format_set_num_format(formatoDataHora, "dd/mm/yyyy hh:mm:ss");

        QList<TipoCelula> tipos;
        for (int c = 0; c < colunas; ++c) {
            tipos << tipoDoCampo(registro.field(c));
            // Titles are matched by position; columns past the end of the list show their field
            // name in upper case.
            const QString titulo =
                c < titulos.size() ? titulos.at(c) : registro.fieldName(c).toUpper();
            conferir(worksheet_write_string(folha, 0, lxw_col_t(c), titulo.toUtf8().constData(),
                                            negrito),
                     caminho);
            // Widths are in characters: dd/mm/yyyy hh:mm:ss takes 19 and dd/mm/yyyy takes 10 plus
            // one spare. A longer title widens its column, so 20 letters give 22.
            const double largura = tipos.last() == TipoCelula::DataHora ? 19
                                   : tipos.last() == TipoCelula::Data   ? 11
                                                                        : 14;
            worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c),
                                 std::max(largura, titulo.size() + 2.0), nullptr);
        }

        lxw_row_t linha = 1;
        // The query must already stand on its first row after abrir, since proximo is called only
        // after a row is written. An empty result gives a sheet with titles only. Row 0 holds the
        // titles, so data starts at 1.
        for (bool tem = !consulta.eof(); tem; tem = consulta.proximo(), ++linha) {
            for (int c = 0; c < colunas; ++c) {
                const QVariant valor = consulta.campo(c);
                // A null leaves the cell blank instead of showing 0 or an empty text.
                if (valor.isNull())
                    continue;
                const auto col = lxw_col_t(c);
                lxw_error r = LXW_NO_ERROR;
                switch (tipos.at(c)) {
                case TipoCelula::Numero:
                    // Sheet numbers are doubles, so whole numbers above 2^53 may be rounded.
                    r = worksheet_write_number(folha, linha, col, valor.toDouble(), nullptr);
                    break;
                case TipoCelula::Data: {
                    lxw_datetime d = dataPlanilha(QDateTime(valor.toDate(), QTime(0, 0)));
                    r = worksheet_write_datetime(folha, linha, col, &d, formatoData);
                    break;
                }
                case TipoCelula::DataHora: {
                    // Dates are timestamps here (also Oracle-style DATE):
                    // the time is shown only when it is not midnight.
                    const QDateTime dh = valor.toDateTime();
                    lxw_datetime d = dataPlanilha(dh);
                    r = worksheet_write_datetime(folha, linha, col, &d,
                                                 dh.time() == QTime(0, 0) ? formatoData
                                                                          : formatoDataHora);
                    break;
                }
                case TipoCelula::Texto:
                    r = worksheet_write_string(folha, linha, col,
                                               valor.toString().toUtf8().constData(), nullptr);
                    break;
                }
                // A row beyond the sheet's limit of 1,048,576 or a text over 32,767 characters
                // comes back as an error code; throwing ends the export instead of dropping data
                // unnoticed.
                conferir(r, caminho);
            }
        }
        // Must come before the rename: the sheet's content reaches the disk in this call, and a
        // full disk shows up in its result.
        pasta.fechar();
    }
    // The temporary file now holds the sheet; it takes the target's place.
    if (std::rename(QFile::encodeName(caminhoTemporario).constData(),
                    QFile::encodeName(caminho).constData()) != 0)
        throw Erro(semGravar(caminho, QString::fromLocal8Bit(std::strerror(errno))));
    // The temporary name no longer exists after the rename, so there is nothing left to remove.
    temporario.setAutoRemove(false);
    // QTemporaryFile creates its file for the owner alone and the rename keeps that, so other
    // users could not read the sheet without this.
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

int gravarPdf(RelatorioImpresso& relatorio, const QString& caminho)
{
    conferirPasta(caminho);
    // QSaveFile writes beside the target and replaces it only in commit. If gerarPdf throws, the
    // new content is discarded and an existing file stays as it was.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Erro(semGravar(caminho, arquivo.errorString()));
    const int paginas = gerarPdf(relatorio, arquivo);
    // commit also reports write errors that happened earlier, while the pages were being produced.
    if (!arquivo.commit())
        throw Erro(semGravar(caminho, arquivo.errorString()));
    return paginas;
}

namespace {
// True when the file may be written: absent, or the operator agrees to replace it.
bool podeGravar(const QString& caminho, DialogosExportacao& dialogos)
{
    if (!QFileInfo::exists(caminho))
        return true;
    return dialogos.pergunta(
        QString(),
        QCoreApplication::translate(
            "desossa::ExportacaoArquivo",
            "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"));
}
} // namespace

// Returns true once the sheet is written, even if opening it afterwards fails; false when the
// operator declines to overwrite or a file error was shown.
bool exportar_excel2(Consulta& consulta, const QString& caminho, DialogosExportacao& dialogos,
                     int numeroColunas, const QStringList& titulos)
{
    if (!podeGravar(caminho, dialogos))
        return false;
    // Handlers are tried in order, so the two database errors stand before Erro and are not shown
    // as a file problem.
    try {
        gravarPlanilha(consulta, caminho, numeroColunas, titulos);
    } catch (const ErroBanco&) {
        throw; // the statement's failure goes to the error dialog
    } catch (const ErroConexao&) {
        throw;
    } catch (const Erro& e) {
        dialogos.erro(
            QCoreApplication::translate(
                "desossa::ExportacaoArquivo",
                "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: "
                "Office ou OpenOffice.") +
            u"\n\n"_s + e.mensagem());
        return false;
    }
    // The file is opened only after a Yes, and the error appears only if that opening fails.
    if (dialogos.pergunta(
            QCoreApplication::translate("desossa::ExportacaoArquivo", ".:: Processo Concluído ::."),
            QCoreApplication::translate(
                "desossa::ExportacaoArquivo",
                "Exportação concluída! \r\nDeseja visualizar a planilha?")) &&
        !dialogos.abrirArquivo(caminho))
        dialogos.erro(QCoreApplication::translate(
            "desossa::ExportacaoArquivo",
            "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se "
            "algum destes softwares estão instalado!"));
    return true;
}

// Follows the same steps as exportar_excel2, but ends with a plain message and does not offer to
// open the file.
bool exportar_pdf(RelatorioImpresso& relatorio, const QString& caminho,
                  DialogosExportacao& dialogos)
{
    if (!podeGravar(caminho, dialogos))
        return false;
    try {
        // The page count is not needed here; success means that no exception was thrown.
        gravarPdf(relatorio, caminho);
    } catch (const ErroBanco&) {
        throw; // the statement's failure goes to the error dialog
    } catch (const ErroConexao&) {
        throw;
    } catch (const Erro& e) {
        dialogos.erro(e.mensagem());
        return false;
    }
    dialogos.informacao(QCoreApplication::translate("desossa::ExportacaoArquivo",
                                                    "Relatório exportado com sucesso"));
    return true;
}

} // namespace desossa

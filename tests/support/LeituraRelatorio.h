#pragma once

// Reading back what the reports wrote, with tools that are not our writers:
// pdftotext (poppler-utils) for the text of a PDF, unzip and the sheet XML
// for the cells of an .xlsx.

#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace desossa::teste {

// The text of a PDF as pdftotext lays it out (-layout); empty on failure.
inline QString textoDoPdf(const QString& caminho)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caminho, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Number of pages of a PDF (pdfinfo); -1 on failure.
inline int paginasDoPdf(const QString& caminho)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {caminho});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QStringLiteral("Pages:")))
            return l.mid(6).trimmed().toInt();
    return -1;
}

// A member of a zip file (unzip -p); empty when missing.
inline QByteArray membroZip(const QString& arquivo, const QString& membro)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, membro});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// One cell of a sheet: its kind as stored ("s" shared text, "n" number,
// "str"/"inlineStr" text), its value (the text, or the number as written) and
// the number format of its style ("General" when none).
struct CelulaPlanilha
{
    QString tipo;
    QString valor;
    QString formato;
};

struct Planilha
{
    QString nomeFolha;
    QHash<QString, CelulaPlanilha> celulas; // by reference, "A1"
    int linhas = 0;                         // rows holding cells
};

inline Planilha lerPlanilha(const QString& arquivo)
{
    Planilha planilha;
    // Name of the first sheet.
    {
        QXmlStreamReader x(membroZip(arquivo, QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"sheet") {
                planilha.nomeFolha = x.attributes().value(QStringLiteral("name")).toString();
                break;
            }
    }
    QStringList textos;
    {
        QXmlStreamReader x(membroZip(arquivo, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si")
                textos << QString();
            else if (x.isStartElement() && x.name() == u"t" && !textos.isEmpty())
                textos.last() += x.readElementText();
        }
    }
    QHash<int, QString> formatos{{0, QStringLiteral("General")},
                                 {14, QStringLiteral("mm-dd-yy")},
                                 {22, QStringLiteral("m/d/yy h:mm")}};
    QList<int> estilos; // numFmtId of each cellXfs entry
    {
        QXmlStreamReader x(membroZip(arquivo, QStringLiteral("xl/styles.xml")));
        bool emCellXfs = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"numFmt")
                formatos.insert(x.attributes().value(QStringLiteral("numFmtId")).toInt(),
                                x.attributes().value(QStringLiteral("formatCode")).toString());
            else if (x.isStartElement() && x.name() == u"cellXfs")
                emCellXfs = true;
            else if (x.isEndElement() && x.name() == u"cellXfs")
                emCellXfs = false;
            else if (emCellXfs && x.isStartElement() && x.name() == u"xf")
                estilos << x.attributes().value(QStringLiteral("numFmtId")).toInt();
        }
    }
    QXmlStreamReader x(membroZip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    CelulaPlanilha celula;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"row") {
            ++planilha.linhas;
        } else if (x.isStartElement() && x.name() == u"c") {
            ref = x.attributes().value(QStringLiteral("r")).toString();
            celula = CelulaPlanilha();
            celula.tipo = x.attributes().hasAttribute(QStringLiteral("t"))
                              ? x.attributes().value(QStringLiteral("t")).toString()
                              : QStringLiteral("n");
            const int s = x.attributes().value(QStringLiteral("s")).toInt();
            celula.formato = formatos.value(s < estilos.size() ? estilos.at(s) : 0);
        } else if (x.isStartElement() && (x.name() == u"v" || x.name() == u"t")) {
            celula.valor = x.readElementText();
            if (celula.tipo == u"s")
                celula.valor = textos.value(celula.valor.toInt());
        } else if (x.isEndElement() && x.name() == u"c") {
            planilha.celulas.insert(ref, celula);
        }
    }
    return planilha;
}

} // namespace desossa::teste

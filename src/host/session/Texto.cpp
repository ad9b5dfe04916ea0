/*
 * Text helpers that build new strings by scanning their input once from left to right. The
 * statement version applies the plain replacement line by line, so a marker split over two lines
 * is not found.
 */
#include "Texto.h"

#include "Consulta.h"

namespace desossa {

QString SubstituirTexto(const QString& texto, const QString& procurado, const QString& substituto)
{
    if (procurado.isEmpty())
        return texto;
    QString resultado;
    resultado.reserve(texto.size());
    qsizetype inicio = 0;
    for (;;) {
        const qsizetype achado = texto.indexOf(procurado, inicio, Qt::CaseSensitive);
        if (achado < 0)
            break;
        resultado += QStringView(texto).mid(inicio, achado - inicio);
        resultado += substituto;
        // Resuming after the match keeps matches from overlapping: "aa" in "aaa" is replaced once
        // and the last "a" is copied by the tail append.
        inicio = achado + procurado.size();
    }
    resultado += QStringView(texto).mid(inicio);
    return resultado;
}

void SubstituirNoSQL(Consulta& consulta, const QString& marcador, const QString& substituto)
{
    QStringList linhas = consulta.linhas();
    for (QString& linha : linhas)
        linha = SubstituirTexto(linha, marcador, substituto);
    // The edited copy was taken before this call, so resetting the statement text cannot disturb
    // it.
    consulta.setSql(QString());
    consulta.linhas() = linhas;
}

namespace {

int valorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString HexParaTexto(const QByteArray& hex)
{
    const qsizetype bytes = hex.size() / 2;
    QByteArray dados;
    dados.reserve(bytes);
    for (qsizetype i = 0; i < bytes; ++i) {
        const int alto = valorHex(hex.at(2 * i));
        const int baixo = valorHex(hex.at(2 * i + 1));
        if (alto < 0 || baixo < 0)
            break;
        dados.append(char(alto * 16 + baixo));
    }
    // Two bytes make one UTF-16 unit, low byte first: "41004200" gives 41 00 42 00, hence "AB". A
    // leftover single byte is dropped.
    const qsizetype caracteres = dados.size() / 2;
    QString texto(caracteres, Qt::Uninitialized);
    for (qsizetype i = 0; i < caracteres; ++i) {
        const auto lo = uchar(dados.at(2 * i));
        const auto hi = uchar(dados.at(2 * i + 1));
        texto[i] = QChar(char16_t(lo | (hi << 8)));
    }
    return texto;
}

} // namespace desossa

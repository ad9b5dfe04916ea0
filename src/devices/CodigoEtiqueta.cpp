#include "CodigoEtiqueta.h"

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

bool ignoravel(QChar c)
{
    return c.unicode() <= 0x20 || c.unicode() == 0x7f || c.isSpace() || c.category() == QChar::Other_Control;
}

bool somenteDigitos(QStringView t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString normalizarCodigo(const QString& codigo)
{
    qsizetype ini = 0;
    qsizetype fim = codigo.size();
    while (ini < fim && ignoravel(codigo[ini]))
        ++ini;
    while (fim > ini && ignoravel(codigo[fim - 1]))
        --fim;
    QString r = codigo.mid(ini, fim - ini);
    // A NUL inside a code is line noise (the reader gate drops NUL bytes for
    // the same reason), and no statement could carry it: the database
    // refuses text with NUL.
    r.remove(QChar(u'\0'));
    return r;
}

QString cortarTrecho(const QString& codigo, int posicao, int quantidade)
{
    if (quantidade <= 0)
        return {};
    const QString c = normalizarCodigo(codigo);
    const qsizetype inicio = posicao < 1 ? 0 : posicao - 1;
    if (inicio >= c.size())
        return {};
    return c.mid(inicio, quantidade);
}

CodigoEtiqueta CodigoEtiqueta::reconhecer(const QString& entrada)
{
    CodigoEtiqueta r;
    r.codigo = normalizarCodigo(entrada);
    const QString& c = r.codigo;
    if (c.startsWith(u'G')) {
        r.tipo = TipoCodigoEtiqueta::Gancheira;
        r.idGancheira = c.mid(1, 15).trimmed();
    } else if (c.startsWith(u'P')) {
        r.tipo = TipoCodigoEtiqueta::Pallet;
        // Only digits make a pallet id: a number conversion would also take
        // "inf", "nan", signs, exponents and decimals.
        const QString id = c.mid(1).trimmed();
        r.camposValidos = somenteDigitos(id);
        r.idPallet = r.camposValidos ? id.toDouble() : 0;
    } else if (c.startsWith(u"OP"_s) || c.startsWith(u"RP"_s)) {
        r.tipo = TipoCodigoEtiqueta::PalletAgrupado;
        r.tipoAgrupado = c.left(2);
        r.chaveAgrupado = c.mid(2, 9);
        r.codigoProdutoAgrupado = c.mid(11, 8);
        r.camposValidos =
            somenteDigitos(r.chaveAgrupado) && somenteDigitos(r.codigoProdutoAgrupado);
    } else if (c.startsWith(u'R') && c.size() == 16) {
        r.tipo = TipoCodigoEtiqueta::Rastreabilidade;
        const QStringView registro = QStringView(c).mid(1, 13);
        const QChar lado = c[14];
        const QChar peca = c[15];
        if (lado == u'A' || lado == u'1')
            r.banda = 1;
        else if (lado == u'B' || lado == u'2')
            r.banda = 2;
        if (peca >= u'0' && peca <= u'9')
            r.tipoPeca = peca.unicode() - u'0';
        const bool registroOk = somenteDigitos(registro);
        if (registroOk)
            r.idRegistroAbate = registro.toString().toDouble();
        r.camposValidos = registroOk && r.banda != 0 && r.tipoPeca >= 0;
    } else {
        r.tipo = TipoCodigoEtiqueta::Caixa;
    }
    return r;
}

} // namespace desossa

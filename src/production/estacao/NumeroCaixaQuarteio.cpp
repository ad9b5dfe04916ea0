/*
 * Fills a digit picture with a number from right to left, and joins two such texts into a box
 * number.
 */
#include "NumeroCaixaQuarteio.h"

namespace desossa {

QString NumeroCaixaQuarteio::formatar(qint64 numero, const QString& formato)
{
    const QString picture =
        formato.trimmed().isEmpty() ? QStringLiteral("00000000") : formato.trimmed();
    const QString digitos = QString::number(numero < 0 ? -numero : numero);
    int primeiro = -1;
    for (int i = 0; i < picture.size(); ++i)
        if (picture[i] == u'0' || picture[i] == u'#') {
            primeiro = i;
            break;
        }
    // A picture without placeholders serves as a prefix: "CX" with 12 gives "CX12".
    if (primeiro < 0)
        return picture + digitos;
    QString texto;
    int restante = int(digitos.size());
    for (int i = int(picture.size()) - 1; i >= 0; --i) {
        const QChar c = picture[i];
        if (c == u'0' || c == u'#') {
            // The leftmost placeholder takes all the digits still left. With 12345 and "000" the
            // loop puts 5, then 4, then "123", giving "12345"; with 7 and "000" the digits run out
            // and zeros follow.
            if (i == primeiro && restante > 0) {
                texto.prepend(digitos.left(restante));
                restante = 0;
            } else if (restante > 0) {
                texto.prepend(digitos[restante - 1]);
                --restante;
            } else if (c == u'0') {
                texto.prepend(u'0');
            }
        } else {
            texto.prepend(c);
        }
    }
    return texto;
}

QString NumeroCaixaQuarteio::numero(qint64 sequencia, const QString& formato, bool imprimeEmpresa,
                                    qint64 idLinhaProducao)
{
    QString r = formatar(sequencia, formato);
    if (imprimeEmpresa)
        r += formatar(idLinhaProducao, QStringLiteral("000"));
    return r;
}

} // namespace desossa

/*
 * Turns the text a scale sends into a LeituraBalanca. The fixed routine cuts weight and status out
 * of the frame at places that depend on the model, while the generic one hands the frame to a
 * TBalanca and copies what that object then holds. ParesEstaveis takes weights one at a time and
 * tells when two agree. quadroPrixConfirmavel relies on the state the generic routine left in the
 * same TBalanca, so it has to run after it with the same frame.
 */
#include "RotinasLeituraBalanca.h"

#include "TBalanca.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Position of a character code in the frame, 1-based; 0 when absent.
int posicao(const QString& quadro, int codigo)
{
    // A code of 0 means none is configured (a null column is loaded as 0), so it counts as absent
    // instead of searching for a NUL character.
    if (codigo <= 0)
        return 0;
    return int(quadro.indexOf(QChar(char16_t(codigo)))) + 1;
}

QString somenteDigitos(const QString& s)
{
    QString r;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

// The DIGITRON weight field: its digits, the other characters dropped. A
// minus sign keeps the reading negative, as the TOLEDO and LIDER fields
// convert it (a negative weight is never taken as a piece); a minus that is
// not the field's first character makes the field unreadable.
QString pesoDigitron(const QString& campo)
{
    const qsizetype menos = campo.indexOf(u'-');
    if (menos < 0)
        return somenteDigitos(campo);
    // "-125" stays negative; "1-25" and "--125" give an empty text.
    if (menos > 0 || campo.indexOf(u'-', 1) >= 0)
        return {};
    const QString digitos = somenteDigitos(campo);
    return digitos.isEmpty() ? QString() : u'-' + digitos;
}

} // namespace

ParametroBalancaPainel ParametroBalancaPainel::deParametrizacao(const TParametrizacaoPeriferico& p)
{
    ParametroBalancaPainel r;
    r.balanca = p.Balanca.toUpper();
    r.Inicio_String = p.CaracterInicio;
    r.Fim_String = p.CaracterFim;
    r.POSICOES_ESTAB = p.PosicoesInicioEstab;
    r.POSICOES_PESO = p.PosicoesInicioPeso;
    r.TAMANHO_STRING = p.TamanhoString;
    r.Caracter_Estab = p.CaracterEstab;
    r.numero_decimais = p.NumeroDecimais;
    return r;
}

QString formatarPeso(double peso)
{
    // -0.0004 rounds to "-0.000", which would show a sign on a zero weight.
    QString t = QString::number(peso, 'f', 3);
    if (t == u"-0.000"_s)
        t = u"0.000"_s;
    return t;
}

LeituraBalanca lerQuadroGenerico(TBalanca& b, const QString& quadro)
{
    b.processarString(quadro);
    LeituraBalanca r;
    r.usada = true;
    r.legivel = b.StringProcessada;
    r.bruto = b.Peso();
    r.estavel = b.PesoEstavel();
    return r;
}

LeituraBalanca lerQuadroFixo(const ParametroBalancaPainel& p, const QString& quadro)
{
    LeituraBalanca r;
    const QString modelo = p.balanca.toUpper();
    const int i = posicao(quadro, p.Inicio_String);
    const int f = posicao(quadro, p.Fim_String);
    // DIGITRON may lack the start character (i = 0), the other models may not. An end character
    // ahead of the start, as in the tail of an earlier frame, makes any model skip the text.
    const bool comInicio = i > 0 && quadro.at(i - 1) == QChar(char16_t(p.Inicio_String));
    if (!(i < f && (comInicio || modelo == u"DIGITRON"_s)))
        return r;

    QString estabilidade;
    QString textoPeso;
    if (modelo == u"TOLEDO"_s) {
        // With the start at position 1, the status is taken at 3 and the weight from 5, six
        // characters at most.
        estabilidade = TBalanca::copiar(quadro, i + 2, 1);
        textoPeso = TBalanca::copiar(TBalanca::copiar(quadro, i + 4, f - i - 2), 1, 6);
    } else if (modelo == u"LIDER"_s) {
        // The content of the last complete frame of what arrived.
        QString trabalho;
        const QChar inicio(char16_t(p.Inicio_String));
        const QChar fim(char16_t(p.Fim_String));
        qsizetype de = quadro.indexOf(inicio);
        while (de >= 0) {
            const qsizetype ate = quadro.indexOf(fim, de + 1);
            if (ate < 0)
                break;
            trabalho = quadro.mid(de + 1, ate - de - 1);
            de = quadro.indexOf(inicio, ate + 1);
        }
        // The last character is the status and the weight ends at its first occurrence: "12,50E"
        // gives status "E" and weight "12.50". The status character must therefore not occur
        // inside the weight.
        estabilidade = trabalho.right(1);
        const qsizetype corte = estabilidade.isEmpty() ? -1 : trabalho.indexOf(estabilidade);
        textoPeso = (corte >= 0 ? trabalho.left(corte) : trabalho);
        textoPeso.replace(u',', u'.');
        textoPeso = textoPeso.trimmed();
    } else if (modelo == u"DIGITRON"_s) {
        // The status position counts from the beginning of the received text, the weight position
        // from the start character.
        estabilidade = TBalanca::copiar(quadro, p.POSICOES_ESTAB, 1);
        const QString trabalho = TBalanca::copiar(quadro, i, f - 1);
        textoPeso =
            pesoDigitron(TBalanca::copiar(trabalho, p.POSICOES_PESO, p.TAMANHO_STRING).trimmed());
    } else {
        return r; // a model this routine does not know: nothing is read
    }

    r.usada = true;
    r.estavel = estabilidade == p.Caracter_Estab;
    double valor = 0;
    // An unreadable weight leaves bruto at 0 with usada true, so callers must check legivel. With
    // two decimals, 1250 becomes 12.5.
    r.legivel = TBalanca::converterNumero(textoPeso, valor);
    if (r.legivel)
        r.bruto = valor / std::pow(10.0, p.numero_decimais);
    return r;
}

bool ParesEstaveis::registrar(double w)
{
    // Readings go alternately to nPeso1 and nPeso2, so 10, 12, 12 matches on the third. The test
    // above zero keeps the zeros left by limpar from matching.
    contador += 1;
    if (contador == 1) {
        nPeso1 = w;
    } else if (contador == 2) {
        nPeso2 = w;
        contador = 0;
    }
    return nPeso1 > 0 && nPeso1 == nPeso2;
}

bool quadroPrixConfirmavel(const TBalanca& b, const QString& quadro)
{
    if (!b.StringProcessada)
        return false;
    if (b.UtilizaEstabilizacaoBalanca == 1 && !b.CaracterPesoEstavel.isEmpty() &&
        b.lerCaracterEstabilidade(quadro) != b.CaracterPesoEstavel)
        return false;
    return true;
}

EscolhaBalancaVisivel exibirEscolhaBalanca(int formaEntrada, int quantidadeBalancas)
{
    EscolhaBalancaVisivel r;
    r.visivel = formaEntrada == 0 || formaEntrada == 3;
    r.habilitada = quantidadeBalancas != 1;
    r.cor = r.habilitada ? QPalette::Base : QPalette::Button;
    return r;
}

} // namespace desossa

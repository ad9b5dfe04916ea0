/*
 * Turns scale text into a weight and a stability flag. geraStringLeitura cuts frames out of raw
 * serial text; processarString takes one frame, reads its weight through extrairPeso or, for
 * bracketed frames, extrairPesoPrix, and decides whether it counts. These two steps report an
 * unusable field through m_campoInvalido, and processarString then goes back to the values it
 * saved at the start. Counters and previous weights carry over between frames, so frames must come
 * in order of arrival, after the layout fields are set.
 */
#include "TBalanca.h"

#include "TParametrizacaoPeriferico.h"

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

QString semQuebras(QString s)
{
    s.remove(u'\r');
    s.remove(u'\n');
    return s;
}

void removerPrimeiro(QString& s, QChar c)
{
    const qsizetype i = s.indexOf(c);
    if (i >= 0)
        s.remove(i, 1);
}

bool somenteDigitos(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The field of a weight or sequence number: the first "," and the first "."
// leave the text that is converted; it is valid when, without blanks, only
// digits remain (so a minus sign, letters, control characters or a second
// decimal point make it invalid, and a value is never read a power of ten
// off).
bool campoNumerico(const QString& campo, double& valor)
{
    QString w = campo;
    removerPrimeiro(w, u',');
    removerPrimeiro(w, u'.');
    QString validacao = w;
    // Blanks are dropped only for this check; converterNumero gets them too, so padding around the
    // digits passes but "1 2" is refused there.
    validacao.remove(u' ');
    if (validacao.isEmpty() || !somenteDigitos(validacao))
        return false;
    return TBalanca::converterNumero(w, valor);
}

} // namespace

QString TBalanca::copiar(const QString& s, int p, int n)
{
    if (p < 1)
        p = 1;
    if (n <= 0 || p > s.size())
        return {};
    return s.mid(p - 1, n);
}

bool TBalanca::converterNumero(const QString& texto, double& valor)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 64)
        return false;
    qsizetype i = 0;
    if (t[0] == u'-' || t[0] == u'+')
        ++i;
    bool digito = false;
    bool ponto = false;
    for (qsizetype k = i; k < t.size(); ++k) {
        const QChar c = t[k];
        if (c >= u'0' && c <= u'9')
            digito = true;
        else if (c == u'.' && !ponto)
            ponto = true;
        else
            return false;
    }
    if (!digito)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok); // QString::toDouble uses the C locale
    if (!ok || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

double TBalanca::divisorDecimais() const
{
    return std::pow(10.0, CasasDecimaisPeso);
}

void TBalanca::restaurarAnterior()
{
    // The weight and stability held before this frame. (FPesoAnterior lags one
    // frame behind in the bracketed protocol, so it is not used here.)
    m_peso = m_pesoAntesDoQuadro;
    m_pesoEstavel = m_estavelAntesDoQuadro;
}

void TBalanca::processarString(const QVariant& variante)
{
    StringProcessada = false;
    m_pesoAntesDoQuadro = m_peso;
    m_estavelAntesDoQuadro = m_pesoEstavel;
    const QString s = variante.toString();

    if (TamanhoBuffer > 0 && s.size() != TamanhoBuffer) {
        restaurarAnterior();
        return;
    }

    // A new sequence number starts a new weighing: its first frame only resets the weight to 0,
    // and the weight is read from later frames with the same number. extrairSequencia must run
    // before extrairPeso because it also moves PosicaoInicioPeso behind the number.
    if (FormaEnvioPeso == 1) {
        const double sequencia = extrairSequencia(s);
        if (sequencia != vSeqPesagemAnterior) {
            FPesoAnterior = m_peso;
            m_pesoEstavel = true;
            m_peso = 0;
            QuantidadeVezesPesoVerificado = 0;
            StringProcessada = true;
            vSeqPesagemAnterior = sequencia;
            return;
        }
    }

    const bool colchetes = ProtocoloCapturaPeso == 2;
    if (colchetes) {
        QString t = s;
        removerPrimeiro(t, u'[');
        removerPrimeiro(t, u']');
        QString semPonto = t;
        removerPrimeiro(semPonto, u'.');
        // With one bracket of each kind removed, a leftover bracket, a second point or a "U" past
        // the first character rejects the frame: "[U12.345]" passes, "[U12.3[U12.345]" does not.
        const bool rejeitado = t.contains(u'[') || t.contains(u']') || semPonto.contains(u'.') ||
                               t.indexOf(u'U', 1) >= 0;
        if (rejeitado) {
            restaurarAnterior();
            return;
        }
        StringProcessada = true;
    }

    try {
        // A weight field that is not a number keeps the previous weight and
        // stability and does not count as a repeated reading.
        m_campoInvalido = false;
        if (colchetes) {
            const double peso = extrairPesoPrix(s);
            if (m_campoInvalido) {
                restaurarAnterior();
                StringProcessada = false;
                return;
            }
            m_peso = peso;
        } else {
            const double peso = extrairPeso(s);
            if (m_campoInvalido) {
                restaurarAnterior();
                return;
            }
            m_peso = peso;
            // With QuantidadeVerificacoesPeso = 2, the first frame of a new weight sets the
            // counter to 0, the next two raise it to 1 and 2, and the third counts as stable.
            if (m_peso == FPesoAnterior)
                ++QuantidadeVezesPesoVerificado;
            else
                QuantidadeVezesPesoVerificado = 0;

            if (FormaEnvioPeso == 1)
                m_pesoEstavel = true;
            else if (UtilizaEstabilizacaoBalanca == 1 &&
                     lerCaracterEstabilidade(s) == CaracterPesoEstavel)
                m_pesoEstavel = true;
            else if (UtilizaEstabilizacaoBalanca == 0 &&
                     QuantidadeVezesPesoVerificado >= QuantidadeVerificacoesPeso)
                m_pesoEstavel = true;
            else
                m_pesoEstavel = false;

            // With zero checks the repetition test above holds for every frame (0 >= 0), so
            // stability is withdrawn here; UtilizaProtocoloPrt1 comes last and overrides this.
            if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0)
                m_pesoEstavel = false;
            if (UtilizaProtocoloPrt1)
                m_pesoEstavel = true;

            FPesoAnterior = m_peso;
            FPesoEstavelAnterior = m_pesoEstavel;
        }
    } catch (const std::exception&) {
        restaurarAnterior();
        return;
    }

    if (colchetes) {
        // A bracketed weight counts only after the same value came three
        // times in a row.
        if (m_peso == FPesoAnteriorChecagem)
            ++QuantidadeChecagemPeso;
        else
            QuantidadeChecagemPeso = 0;
        FPesoAnteriorChecagem = m_peso;
        if (QuantidadeChecagemPeso > 1) {
            StringProcessada = true;
        } else {
            // extrairPesoPrix left the weight from before this frame in FPesoAnterior, so an
            // unconfirmed value does not replace it.
            m_peso = FPesoAnterior;
            FPesoEstavelAnterior = m_pesoEstavel;
            StringProcessada = false;
        }
    } else {
        StringProcessada = true;
    }
}

// Decimal marks are dropped and CasasDecimaisPeso alone sets the scale: with 3 decimals, "012345"
// and "12,345" both give 12345 / 1000 = 12.345. m_campoInvalido is raised on failure but not
// cleared here, so the caller resets it first.
double TBalanca::extrairPeso(const QString& s)
{
    const QString campo = copiar(semQuebras(s), PosicaoInicioPeso, TamanhoPeso);
    double valor = 0;
    // A frame cut inside the weight field leaves fewer digits than the field
    // has; reading them would give a wrong weight.
    if (campo.size() < TamanhoPeso || !campoNumerico(campo, valor)) {
        m_campoInvalido = true;
        return FPesoAnterior;
    }
    return valor / divisorDecimais();
}

QString TBalanca::lerCaracterEstabilidade(const QString& s) const
{
    return copiar(s, PosicaoCaracterEstabilizacao, 1);
}

// The number runs up to and including the first blank, and the weight starts right after it. For
// "0042 012345" with position 1, the length is 5, the weight position 6 and the result 42. Without
// a blank the length is 0 and the previous number is returned, so processarString sees no new
// weighing.
double TBalanca::extrairSequencia(const QString& s)
{
    const QString t = semQuebras(s);
    const QString resto = copiar(t, PosicaoInicioIndicadorPesagem, t.size());
    TamanhoIndicadorPesagem = int16_t(resto.indexOf(u' ') + 1);
    PosicaoInicioPeso = int16_t(PosicaoInicioIndicadorPesagem + TamanhoIndicadorPesagem);
    double valor = 0;
    const QString campo = copiar(t, PosicaoInicioIndicadorPesagem, TamanhoIndicadorPesagem);
    if (campo.isEmpty() || !campoNumerico(campo, valor))
        return vSeqPesagemAnterior;
    return valor;
}

double TBalanca::extrairPesoPrix(const QString& s)
{
    QString t = semQuebras(s);
    removerPrimeiro(t, u'[');
    removerPrimeiro(t, u']');
    // '.' is already the decimal separator of the conversion.
    m_pesoEstavel = !t.isEmpty() && (t[0] == u'-' || (t[0] >= u'0' && t[0] <= u'9'));
    if (t.startsWith(u'U'))
        t.remove(0, 1);
    double valor = 0;
    if (!converterNumero(t, valor)) {
        m_campoInvalido = true;
        return FPesoAnterior;
    }
    if (valor == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    if (UtilizaEstabilizacaoBalanca == 0 &&
        QuantidadeVezesPesoVerificado < QuantidadeVerificacoesPeso)
        m_pesoEstavel = false;
    if (UtilizaEstabilizacaoBalanca == 0 && QuantidadeVerificacoesPeso == 0)
        m_pesoEstavel = false;
    // m_peso is still the previous frame's weight here, since processarString assigns the new one
    // after the return.
    FPesoAnterior = m_peso;
    return valor;
}

// Returns at most one frame per call, without its start character; the rest stays buffered for
// later calls. With TamanhoBuffer = 6 and '#' as the start, "x#012345y" gives "012345" and leaves
// "y".
QString TBalanca::geraStringLeitura(const QString& texto)
{
    QString resultado;
    try {
        FStringSerial += texto;
        const int tamanho = TamanhoBuffer > 0 ? TamanhoBuffer : 25;
        if (FStringSerial.size() >= tamanho) {
            const qsizetype i = FStringSerial.indexOf(QChar(char16_t(CaracterInicioString)));
            if (i >= 0) {
                if (FStringSerial.size() - (i + 1) >= tamanho) {
                    resultado = FStringSerial.mid(i + 1, tamanho);
                    FStringSerial.remove(0, i + 1 + tamanho);
                } else {
                    FStringSerial.remove(0, i);
                }
            }
        }
        if (FStringSerial.size() > 200)
            FStringSerial = FStringSerial.right(200);
    } catch (const std::exception&) {
        FStringSerial.clear();
        resultado.clear();
    }
    return resultado;
}

// Leaves the protocol, buffer length, start character and sequence settings as they are; the
// caller sets those separately.
void TBalanca::prepararRotinaGenerica(const TParametrizacaoPeriferico& p)
{
    PosicaoCaracterEstabilizacao = int16_t(p.PosicoesInicioEstab);
    CaracterPesoEstavel = p.CaracterEstab;
    PosicaoInicioPeso = int16_t(p.PosicoesInicioPeso);
    TamanhoPeso =
        int16_t(p.TamanhoString); // the string length parameter is the weight field's length
    CasasDecimaisPeso = int16_t(p.NumeroDecimais);
    UtilizaEstabilizacaoBalanca = int16_t(p.UtilizaEstabilizacaoBalanca);
    QuantidadeVerificacoesPeso = int16_t(p.QuantidadeVerificacaoPeso);
    UtilizaProtocoloPrt1 = p.protocoloBalancaPrix == 1;
}

} // namespace desossa

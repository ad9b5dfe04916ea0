/*
 * Produces the readings of a simulated scale and turns each one into the bytes of a chosen frame
 * format. A cycle queues the readings of one piece, hands them out one per call and queues the
 * next piece when they run out. The caller passes each reading to the frame function, which keeps
 * no state. Equal seeds and settings give the same sequence.
 */
#include "SimuladorBalanca.h"

#include <cmath>

namespace simbalanca {

// Letter case is ignored. An unknown name returns false and leaves the output argument unchanged.
bool formatoDoTexto(const QString& texto, Formato& formato)
{
    const QString t = texto.toLower();
    if (t == QLatin1String("generico"))
        formato = Formato::Generico;
    else if (t == QLatin1String("toledo"))
        formato = Formato::Toledo;
    else if (t == QLatin1String("lider"))
        formato = Formato::Lider;
    else if (t == QLatin1String("digitron"))
        formato = Formato::Digitron;
    else if (t == QLatin1String("prix"))
        formato = Formato::Prix;
    else
        return false;
    return true;
}

namespace {

// Weight with 3 decimals in width 7 ("012.345"); the scale never shows a
// negative weight.
QByteArray pesoComPonto(double peso)
{
    if (peso < 0)
        peso = 0;
    // The cap keeps the text at 7 characters, since 1000 would need 8; 8.5 becomes "008.500".
    if (peso > 999.999)
        peso = 999.999;
    return QByteArray::number(peso, 'f', 3).rightJustified(7, '0');
}

// Six digits with 3 implied decimals ("012345").
QByteArray pesoSeisDigitos(double peso)
{
    if (peso < 0)
        peso = 0;
    // Rounding, not truncating, keeps 12.345 kg at 12345 even if the product falls slightly below
    // it.
    const qint64 gramas = qMin<qint64>(std::llround(peso * 1000.0), 999999);
    return QByteArray::number(gramas).rightJustified(6, '0');
}

} // namespace

QByteArray quadro(Formato formato, double peso, bool estavel)
{
    const char estab = estavel ? 'E' : 'M';
    switch (formato) {
    case Formato::Generico:
        return QByteArray("\x02") + estab + pesoComPonto(peso) + '\x03';
    case Formato::Toledo:
        // The digit is appended separately because "\x020" would be read as one longer hex escape.
        return QByteArray("\x02") + '0' + estab + '0' + pesoSeisDigitos(peso) + "000000" + '\r';
    case Formato::Lider: {
        QByteArray p = pesoComPonto(peso);
        p.replace('.', ',');
        return QByteArray("\x02") + p + estab + '\x03';
    }
    case Formato::Digitron:
        return QByteArray(1, estab) + ' ' + pesoSeisDigitos(peso) + '\r';
    case Formato::Prix:
        return QByteArray("[") + (estavel ? QByteArray() : QByteArray("U")) + pesoComPonto(peso) +
               "]\r\n";
    }
    return {};
}

Ciclo::Ciclo(QList<double> pesos, quint32 semente, int instaveis, int estaveis, int zeros)
    : m_pesos(std::move(pesos)), m_aleatorio(semente), m_instaveis(qMax(0, instaveis)),
      m_estaveis(qMax(1, estaveis)), m_zeros(qMax(1, zeros))
{}

void Ciclo::montarPeca()
{
    double peso;
    if (!m_pesos.isEmpty()) {
        // The list wraps around: with two weights, the third piece gets the first again.
        peso = m_pesos.at(m_indicePeso % m_pesos.size());
        ++m_indicePeso;
    } else {
        peso = std::round((2.0 + m_aleatorio.generateDouble() * 33.0) * 1000.0) / 1000.0;
    }
    m_roteiro.clear();
    for (int k = 1; k <= m_instaveis; ++k) {
        // With 4 unstable readings the fractions run from 0.44 to 0.86, stopping short of the full
        // weight.
        const double fracao = 0.3 + 0.7 * double(k) / double(m_instaveis + 1);
        const double ruido = (m_aleatorio.generateDouble() - 0.5) * 0.2;
        m_roteiro.append({std::round((peso * fracao + ruido) * 1000.0) / 1000.0, false});
    }
    for (int k = 0; k < m_estaveis; ++k)
        m_roteiro.append({peso, true});
    // Removal shows half, then a tenth of the weight: 10 kg gives 5 and 1.
    m_roteiro.append({std::round(peso * 500.0) / 1000.0, false});
    m_roteiro.append({std::round(peso * 100.0) / 1000.0, false});
    for (int k = 0; k < m_zeros; ++k)
        m_roteiro.append({0.0, true});
    m_passo = 0;
}

Leitura Ciclo::proxima()
{
    // The script starts empty, so the first call builds the first piece.
    if (m_passo >= m_roteiro.size())
        montarPeca();
    m_atual = m_roteiro.at(m_passo++);
    return m_atual;
}

} // namespace simbalanca

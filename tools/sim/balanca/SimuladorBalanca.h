#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>

// Frames of a simulated scale and its scripted weighing cycle. Plain code,
// no I/O: main.cpp sends what this produces.
namespace simbalanca {

enum class Formato { Generico, Toledo, Lider, Digitron, Prix };

bool formatoDoTexto(const QString& texto, Formato& formato);

// One frame of the format for a weight in kg and its stability.
QByteArray quadro(Formato formato, double peso, bool estavel);

struct Leitura
{
    double peso = 0;
    bool estavel = false;
};

// The cycle of one piece: placed (a few unstable readings rising to the
// weight), stable for a while, removed (unstable readings falling), zero for
// a while.
class Ciclo
{
public:
    Ciclo(QList<double> pesos, quint32 semente, int instaveis, int estaveis, int zeros);
    Leitura proxima();
    // Weight the scale shows now (answers of the read command).
    Leitura atual() const { return m_atual; }

private:
    void montarPeca();

    QList<double> m_pesos;
    int m_indicePeso = 0;
    QRandomGenerator m_aleatorio;
    int m_instaveis;
    int m_estaveis;
    int m_zeros;
    QList<Leitura> m_roteiro;
    int m_passo = 0;
    Leitura m_atual;
};

} // namespace simbalanca

#pragma once

#include "desossa_devices_export.h"

#include <cstdint>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace desossa {

struct TParametrizacaoPeriferico;

// Turns the text frames of a scale into a weight and its stability. One
// instance per form (objBalanca); it keeps the previous weight between frames
// and is never reset except by its own steps. A frame that cannot be used
// keeps the previous weight and stability and never raises.
//
// Positions are 1-based as the terminal parameters give them. Weight
// positions count in the frame without carriage returns and line feeds; the
// stability character is taken from the frame as received.
class DESOSSA_DEVICES_EXPORT TBalanca
{
public:
    TBalanca() = default;

    int16_t PosicaoCaracterEstabilizacao = 0;
    QString CaracterPesoEstavel;
    int16_t PosicaoInicioPeso = 0;
    int16_t TamanhoPeso = 0;
    int16_t CasasDecimaisPeso = 0;
    int16_t UtilizaEstabilizacaoBalanca = 0; // 1: stability character; 0: repeated readings
    int16_t QuantidadeVerificacoesPeso = 0;
    bool StringProcessada = false;
    bool UtilizaProtocoloPrt1 = false; // every weight counts as stable
    int16_t ProtocoloCapturaPeso = 0;  // 2: bracketed frames "[U12.345]"
    int32_t CaracterInicioString = 0;  // frame start for geraStringLeitura
    QDateTime UltimaLeituraBalanca;
    int16_t TamanhoBuffer = 0;  // > 0: exact length of a usable frame
    int16_t FormaEnvioPeso = 0; // 1: a weighing sequence number precedes the weight
    int16_t PosicaoInicioIndicadorPesagem = 0;
    int16_t TamanhoIndicadorPesagem = 0; // recomputed on every frame

    double Peso() const { return m_peso; }
    bool PesoEstavel() const { return m_pesoEstavel; }

    // Updates Peso, PesoEstavel and StringProcessada from one frame.
    void processarString(const QVariant& s);

    // Frame assembly from raw serial text: the next complete frame, or empty.
    QString geraStringLeitura(const QString& texto);

    // Copies the weight layout of the terminal's scale (generic routine).
    void prepararRotinaGenerica(const TParametrizacaoPeriferico& parametro);

    // Copy of n characters from the 1-based position p, as the scale layouts
    // cut their fields: a position below 1 counts as 1 and a copy beyond the
    // end is cut.
    static QString copiar(const QString& s, int p, int n);

    // The parsing steps, public so the forms and tests can use them alone.
    double extrairPeso(const QString& s);
    QString lerCaracterEstabilidade(const QString& s) const;
    double extrairSequencia(const QString& s);
    double extrairPesoPrix(const QString& s);

    double divisorDecimais() const;

    // Text to number the way the scale routines convert weights: blanks
    // around it are allowed, '.' is the decimal separator, nothing else.
    static bool converterNumero(const QString& texto, double& valor);

private:
    void restaurarAnterior();

    double m_peso = 0;
    bool m_pesoEstavel = false;
    double FPesoAnterior = 0;
    bool FPesoEstavelAnterior = false;
    int QuantidadeVezesPesoVerificado = 0;
    double FPesoAnteriorChecagem = 0;
    int QuantidadeChecagemPeso = 0;
    double vSeqPesagemAnterior = 0;
    QString FStringSerial;
    bool m_campoInvalido = false;
    double m_pesoAntesDoQuadro = 0;
    bool m_estavelAntesDoQuadro = false;
};

} // namespace desossa

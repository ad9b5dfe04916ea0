#pragma once

// A weighing station without a window, as the benchmarks drive it: the
// station of an order assembled as the screen assembles it (MontagemEstacao:
// the station, its confirmation and its label reading) and opened headless,
// the production entry label rendered and sent to a port that discards its
// bytes, and what the station says answered by the benchmark.
// bench_confirmacao measures one such terminal; bench_sala runs a room of
// them.

#include "ConfirmacaoPesagem.h"
#include "ContextoPainel.h"
#include "DialogosEstacao.h"
#include "Erro.h"
#include "EstacaoPesagem.h"
#include "EstadoEstacao.h"
#include "EstadoPesagem.h"
#include "LeituraEtiqueta.h"
#include "MontagemEstacao.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace desossa::bench {

// What the station says. By default anything stops the run (the path
// measured is the one that records a weighing); `registrar` keeps the texts
// instead, as the reasons a weighing was refused.
class DialogosBench : public DialogosEstacao
{
public:
    explicit DialogosBench(bool registrar = false) : m_registrar(registrar) {}
    QStringList mensagens;

    void aviso(const QString& t) override { dizer(t); }
    void erro(const QString& t) override { dizer(t); }
    void informacao(const QString& t) override { dizer(t); }
    bool pergunta(const QString& t) override
    {
        dizer(t);
        return false;
    }
    void mensagemOperador(const QString& t, int) override { dizer(t); }
    QString entradaTexto(const QString&, const QString&) override { return {}; }

private:
    void dizer(const QString& t)
    {
        if (!m_registrar)
            throw Erro(t);
        mensagens << t;
    }
    bool m_registrar;
};

// The label port of a headless terminal: DESCARTE in the workstation's
// portas.ini, a device that takes the bytes and keeps nothing.
inline const QString& portaDescarte()
{
    static const QString p = QStringLiteral("DESCARTE");
    return p;
}
inline void mapearPortaDescarte(const QString& pastaEstacao)
{
    QFile mapa(QDir(pastaEstacao).filePath(QStringLiteral("portas.ini")));
    if (!mapa.open(QIODevice::WriteOnly))
        throw Erro(QStringLiteral("portas.ini: ") + mapa.errorString());
    mapa.write("DESCARTE=/dev/null\n");
}

// The station of one order and its confirmation, as the screen connects
// them, printing to the discarding port. The demo lines print their entry
// label (field list, layout 6) so that every confirmation renders and sends
// one label.
struct TerminalSemTela
{
    TerminalSemTela(const ContextoPainel& ctx, DialogosEstacao& dialogos)
        : montagem(ctx, dialogos), estacao(montagem.estacao()),
          confirmacao(montagem.confirmacao())
    {
        montagem.abrir();
        LinhaPainel& linha = estacao.estado().painel.linha;
        linha.localizaOpSaidProdCodbarra = 1;
        linha.idLayoutEtqEntradaDesossa = 6;
        linha.etiquetaAtiva = 1;
        estacao.estado().portaImpressora = portaDescarte();
    }

    // A weight the scale gave ("Balança"), the weighing open.
    void pesoDaBalanca(double peso, const QString& produto)
    {
        EstadoPesagem& l = estacao.pesagem();
        estacao.estado().codigoProduto = produto;
        if (!estacao.estado().tela.f1Aberta)
            estacao.SpeedButton10Click();
        l.Peso_Gravar = peso;
        l.Nova_Pesagem = true;
        l.confirmaHabilitado = true;
    }

    // A raw-material box read as the label reading leaves it ("Leitor" and
    // "Manual": the weight typed).
    void caixaLida(double idLote, const QString& numero, const QString& peso,
                   const QString& produto)
    {
        EstadoEstacao& e = estacao.estado();
        EstadoPesagem& l = estacao.pesagem();
        e.codigoProduto = produto;
        e.tela.textoEtiqueta = numero;
        l.pesoDigitado = peso;
        l.confirmaHabilitado = true;
        l.Nova_Pesagem = true;
        MateriaPrimaConfirmacao& mp = montagem.leituraEtiqueta().materiaPrima();
        mp.id_lote_entrada = idLote;
        mp.CodBarra = numero;
        mp.Q_LoteEntrada.idLoteEntrada = idLote;
        mp.Q_LoteEntrada.numeroCaixa = numero;
    }

    MontagemEstacao montagem;
    EstacaoPesagem& estacao;
    ConfirmacaoPesagem& confirmacao;
};

} // namespace desossa::bench

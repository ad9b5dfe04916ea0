#pragma once

#include "desossa_production_export.h"
#include "TEtiqueta.h"

#include <atomic>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QThread>

namespace desossa {

// The label worker: one background thread per label request. For each label
// it gives the box its number, validates the request and creates the box
// record when asked (ValidacaoEtiquetaTesteira, GerarLoteEntrada), records a
// second copy, prints the primary and the secondary layout, and undoes the
// box of a label that could not be printed (CancelarCaixaNaoImpressa, with
// the reason "04-Falha na impressão"); the operator reads the channel's
// message.
//
// Threads and connections: every statement of the worker runs on a
// connection of its own, opened in the worker's thread with the settings of
// the module's connection (or of dataBaseName), never on the screen's; the
// screen keeps answering while labels print. Requests printing through a
// port (usaSpoolImpressora false) hold the process-wide lock
// TFixCriticalSection::travaEtiquetas() for the whole request, so two
// workers never interleave their labels on a printer. Screen work runs
// through the request's hooks on the screen's thread; the worker waits for
// each.
//
// CriarEtq starts the worker; it deletes itself when it ends (through the
// event loop of the thread that created it). processoTerminado turns true
// however it ends.
class DESOSSA_PRODUCTION_EXPORT TGeraEtiquetaTesteira : public QThread
{
    Q_OBJECT

public:
    static TGeraEtiquetaTesteira* CriarEtq(const TEtiqueta& etq, bool etqInterna = false);

    ~TGeraEtiquetaTesteira() override;

    bool processoTerminado() const { return m_terminado; }
    // Module unload: asks every running worker to stop after its current
    // label, waits for them (the screen's event loop keeps turning, so
    // their screen calls are answered), at most limiteMs, and deletes them.
    // False when one is still running. Runs on the screen's thread.
    static bool encerrarTodos(int limiteMs = 30000);
    // The worker's copy of the request (results: idLoteEntradaGerado,
    // retornoValidacaoTesteira, iteracaoEtiquetas). Read it after the end.
    const TEtiqueta& etiqueta() const { return etiqueta_; }

    // Box number of the request's line (any error gives an empty number).
    QString GerarNumeroCaixa();

signals:
    // Queued to the creator's thread when the worker has finished.
    void terminou(const desossa::TEtiqueta& etiqueta);

protected:
    void run() override;

private:
    explicit TGeraEtiquetaTesteira(const TEtiqueta& etq);
    void Execute();
    void mostrarMensagem(const QString& texto, int tamanho, bool som);
    void naTela(const std::function<void()>& f);
    QVariant valor(const QString& sql, const QList<std::pair<QString, QVariant>>& binds);
    void executar(const QString& sql, const QList<std::pair<QString, QVariant>>& binds);
    bool ValidarEtiquetaTesteira();
    void GerarLoteEntrada();
    void AtualizarLoteAbate();
    // Prints one layout; false with the message shown when it failed.
    bool ImprimirEtiquetaLayout(double idLayout);
    void CancelarCaixaNaoImpressa(const QString& motivo);
    void marcarSegundaVia(int valor);

    TEtiqueta etiqueta_;
    QSqlDatabase m_db;
    QString m_nomeConexao;
    QString m_conexaoOrigem;
    bool validouEtq = true;
    bool etiquetaImpressa = false;
    std::atomic<bool> m_terminado{false};
};

// Thrown inside the worker to abandon the request after its message.
struct AbandonoEtiqueta
{};

} // namespace desossa

Q_DECLARE_METATYPE(desossa::TEtiqueta)

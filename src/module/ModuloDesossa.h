#pragma once

#include "desossa_module_export.h"
#include "TF_PesagemDesossa.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QSqlDatabase;

namespace desossa {

class TDataModule_Library;
class TF_Erro;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The module's own application object: owns the module-wide objects from
// start-up to LibExit and the panels opened without waiting, and carries out
// the three entry points. Everything here runs on the UI thread.
class DESOSSA_MODULE_EXPORT ModuloDesossa : public QObject
{
    Q_OBJECT
public:
    // The module object, created (with the start-up steps) on first use.
    static ModuloDesossa* instancia();
    // Releases the module object and whatever it still owns (module unload).
    static void destruir();

    void DBSync(const QSqlDatabase& sessaoHost);
    void Ex_F_PesagemDesossa(bool modal);
    void LibExit();

    TF_PesquisaGlobal* F_PesquisaGlobal() const { return m_pesquisa; }
    TF_PesquisaGlobal2* F_PesquisaGlobal2() const { return m_pesquisa2; }
    TF_PesquisaGlobal5* F_PesquisaGlobal5() const { return m_pesquisa5; }
    TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report() const { return m_pesquisa5Report; }
    TF_Erro* F_Erro() const { return m_erro; }
    TDataModule_Library* DataModule_Library() const { return m_dataModule; }
    // The newest panel; null when none is open.
    TF_PesagemDesossa* F_PesagemDesossa() const { return m_painel; }

    // Whether the server clock may be trusted: it differs from the local one
    // by at most three hours (exactly three hours is accepted).
    static bool relogioAceitavel(const QDateTime& servidor, const QDateTime& local);

    // Clocks compared by the modal check (tests set their own).
    std::function<QDateTime()> relogioServidor;
    std::function<QDateTime()> relogioLocal = [] { return QDateTime::currentDateTime(); };
    // Called with the panel before it is shown (tests use it to inspect or close it).
    std::function<void(TF_PesagemDesossa*)> aoCriarPainel;

    static QString textoAvisoRelogio();

private:
    ModuloDesossa();
    ~ModuloDesossa() override;
    void iniciar();
    static void tratarExcecao(void* contexto, const char* mensagem);

    TF_PesquisaGlobal* m_pesquisa = nullptr;
    TF_PesquisaGlobal2* m_pesquisa2 = nullptr;
    TF_PesquisaGlobal5* m_pesquisa5 = nullptr;
    TF_PesquisaGlobal5Report* m_pesquisa5Report = nullptr;
    TF_Erro* m_erro = nullptr;
    TDataModule_Library* m_dataModule = nullptr;
    QPointer<TF_PesagemDesossa> m_painel;
    QList<QPointer<TF_PesagemDesossa>> m_paineisSoltos;
};

} // namespace desossa

/*
 * Keeps one module object behind a file-level pointer and carries out the host's calls on it.
 * First use creates the shared forms and the data module; DBSync then routes exceptions to the
 * error form and passes the session to the data module. LibExit frees those shared objects but
 * leaves the module object in place, so start-up is not repeated and a later DBSync throws.
 * destruir also deletes the loose panels and the module object itself.
 */
#include "ModuloDesossa.h"

#include "Erro.h"
#include "FormatosProcesso.h"
#include "GanchoExcecoes.h"
#include "RotinasSessao.h"
#include "TDataModule_Library.h"
#include "TF_Erro.h"
#include "TF_PesagemDesossa.h"
#include "TF_PesagemDesossaDetalhe.h"
#include "TF_RelatorioPesagemDesossa.h"
#include "TF_PesquisaGlobal.h"
#include "TGeraEtiquetaTesteira.h"
#include "TFixCriticalSection.h"

#include <QApplication>
#include <QMessageBox>
#include <QSqlDatabase>
#include <dlfcn.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {
ModuloDesossa* g_modulo = nullptr;

template<typename T>
void destruirReferencia(T*& referencia)
{
    // The reference is cleared first, so nothing reaches a half-destroyed object.
    T* objeto = referencia;
    referencia = nullptr;
    delete objeto;
}
} // namespace

ModuloDesossa* ModuloDesossa::instancia()
{
    if (!g_modulo) {
        if (!QApplication::instance())
            throw Erro(u"O módulo exige a aplicação Qt do programa hospedeiro."_s);
        // The pointer is set before iniciar() runs, so a call to instancia() during start-up gets
        // this object instead of creating a second one.
        g_modulo = new ModuloDesossa;
        g_modulo->iniciar();
    }
    return g_modulo;
}

void ModuloDesossa::destruir()
{
    ModuloDesossa* m = g_modulo;
    // Cleared before the delete, so a message arriving during destruction fails the check in
    // tratarExcecao and is dropped.
    g_modulo = nullptr;
    delete m;
}

ModuloDesossa::ModuloDesossa() = default;

ModuloDesossa::~ModuloDesossa()
{
    // Panels opened without waiting end with the module's application object.
    for (const auto& p : std::as_const(m_paineisSoltos))
        delete p.data();
    LibExit();
}

void ModuloDesossa::iniciar()
{
    TFixCriticalSection::travaEtiquetas();
    m_pesquisa = new TF_PesquisaGlobal;
    m_pesquisa2 = new TF_PesquisaGlobal2;
    m_pesquisa5 = new TF_PesquisaGlobal5;
    m_pesquisa5Report = new TF_PesquisaGlobal5Report;
    m_erro = new TF_Erro;
    m_dataModule = new TDataModule_Library;
    m_dataModule->DataModuleCreate(QCoreApplication::applicationDirPath());
    aplicarFormatosProcesso();
    // "I&niciar" of the panel opens the weighing station.
    TF_PesagemDesossaDetalhe::instalarNoPainel();
    // "&Imprime" of the panel opens the deboning weighing report.
    TF_RelatorioPesagemDesossa::instalarNoPainel();
}

void ModuloDesossa::tratarExcecao(void* contexto, const char* mensagem)
{
    auto* modulo = static_cast<ModuloDesossa*>(contexto);
    if (modulo != g_modulo || !modulo->m_erro)
        return;
    modulo->m_erro->Translate(nullptr, QString::fromUtf8(mensagem));
}

// The handler installer is looked up by name among the loaded libraries at run time; if it is not
// found, the session is still synchronised, without a handler.
void ModuloDesossa::DBSync(const QSqlDatabase& sessaoHost)
{
    if (!m_dataModule)
        throw Erro(u"O módulo já foi liberado."_s);
    // From now on exceptions escaping the module's handlers reach F_Erro.
    if (auto instalar = reinterpret_cast<DesossaInstalarTratador>(
            dlsym(RTLD_DEFAULT, NomeFuncaoInstalarTratador)))
        instalar(&ModuloDesossa::tratarExcecao, this);
    m_dataModule->sincronizar(sessaoHost);
}

bool ModuloDesossa::relogioAceitavel(const QDateTime& servidor, const QDateTime& local)
{
    constexpr qint64 tresHoras = 3 * 60 * 60 * 1000;
    // Positive when the server is ahead. Server 12:00 against local 15:00 gives -10800000 ms,
    // which is just accepted; one millisecond further apart is refused.
    const qint64 diferenca = local.msecsTo(servidor);
    return diferenca <= tresHoras && diferenca >= -tresHoras;
}

QString ModuloDesossa::textoAvisoRelogio()
{
    return QCoreApplication::translate("desossa::ModuloDesossa",
                                       "Data/hora do servidor é muito diferente do computador local.");
}

void ModuloDesossa::Ex_F_PesagemDesossa(bool modal)
{
    auto painel = std::make_unique<TF_PesagemDesossa>();
    m_painel = painel.get();
    if (aoCriarPainel)
        aoCriarPainel(painel.get());
    // A panel opened without waiting skips the clock check and outlives this call, so the
    // unique_ptr gives it up to the module's list. The guarded pointers there turn null if the
    // panel is deleted first.
    if (!modal) {
        m_paineisSoltos.append(painel.get());
        painel.release()->show();
        return;
    }
    // On this path the panel is destroyed on return, whether it ran or the clock warning took its
    // place, and m_painel then becomes null by itself.
    const QDateTime servidor = relogioServidor ? relogioServidor() : DataHoraServidor();
    if (!relogioAceitavel(servidor, relogioLocal())) {
        QMessageBox aviso(QMessageBox::Warning, painel->windowTitle(), textoAvisoRelogio(),
                          QMessageBox::Ok);
        aviso.setObjectName(u"AvisoRelogio"_s);
        aviso.exec();
    } else {
        painel->exec();
    }
}

void ModuloDesossa::LibExit()
{
    // Label workers still printing finish their current label first.
    TGeraEtiquetaTesteira::encerrarTodos();
    destruirReferencia(m_pesquisa);
    destruirReferencia(m_pesquisa2);
    destruirReferencia(m_pesquisa5);
    destruirReferencia(m_pesquisa5Report);
    // The handler goes before the error form it uses. LibExit can run again from the destructor:
    // m_erro is then null, this step is skipped and the deletes do nothing.
    if (m_erro) {
        if (auto instalar = reinterpret_cast<DesossaInstalarTratador>(
                dlsym(RTLD_DEFAULT, NomeFuncaoInstalarTratador)))
            instalar(nullptr, nullptr);
    }
    destruirReferencia(m_erro);
    destruirReferencia(m_dataModule);
}

} // namespace desossa

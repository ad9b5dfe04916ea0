/*
 * Keeps a PublicacaoTerminal up to date with the station and its devices. Signals from both run
 * one reader, which gathers the whole current state and passes it to definir(); iniciar() follows
 * the first reading.
 */
#include "PublicacaoEstacao.h"

#include "EstacaoPesagem.h"
#include "EstadoDispositivos.h"
#include "EstadoEstacao.h"
#include "PublicacaoTerminal.h"

#include <QPointer>
#include <QTimer>

namespace desossa {

namespace {

PublicacaoTerminal::Dispositivo dispositivo(const EstadoDispositivos::Item& item)
{
    return {int(item.situacao), item.desde};
}

} // namespace

PublicacaoTerminal* publicarEstacao(EstacaoPesagem& estacao, EstadoDispositivos& dispositivos,
                                    const QString& nomeBase, QObject* dono)
{
    auto* p = new PublicacaoTerminal(nomeBase, dono);
    // The publisher belongs to `dono` and may outlive the station or the devices; the guarded
    // pointers turn a late reading into a no-op.
    QPointer<EstacaoPesagem> s(&estacao);
    QPointer<EstadoDispositivos> d(&dispositivos);
    // `pesou`: a weighing was just recorded.
    auto ler = [p, s, d](bool pesou = false) {
        if (!s || !d)
            return;
        const EstadoEstacao& e = s->estado();
        // Starts from the last published state, so ultimaPesagem survives readings that follow no
        // weighing.
        PublicacaoTerminal::Estado v = p->estado();
        v.terminal = e.nomeTerminal.isEmpty() ? e.painel.nomeTerminal : e.nomeTerminal;
        // Without a positive station order, the panel's order is published.
        v.idOrdem = e.idOrdemEstacao() > 0 ? e.idOrdemEstacao() : e.painel.ordem.idOrdemProducao;
        v.formaEntrada = PublicacaoTerminal::letraForma(e.tela.formaEntrada);
        v.pesagemAberta = e.tela.f1Aberta;
        v.balanca = dispositivo(d->balanca());
        v.impressora = dispositivo(d->impressora());
        v.banco = dispositivo(d->banco());
        if (pesou)
            v.ultimaPesagem = QDateTime::currentDateTime();
        p->definir(v);
    };
    QObject::connect(&estacao, &EstacaoPesagem::telaAlterada, p, [ler] { ler(); });
    QObject::connect(&dispositivos, &EstadoDispositivos::alterado, p, [ler] { ler(); });
    // A confirmation that recorded nothing must not move the time of the last weighing.
    QObject::connect(&estacao, &EstacaoPesagem::confirmacaoTerminada, p, [ler](bool gravou) {
        if (gravou)
            ler(true);
    });
    // The rounds start once the station has opened (its first screen).
    QTimer::singleShot(0, p, [p, ler] {
        ler();
        p->iniciar();
    });
    return p;
}

} // namespace desossa

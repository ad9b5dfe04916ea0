#include "ProdutoTarasEstacao.h"

#include "BalancaEstacao.h"
#include "CicloPesagemEstacao.h"
#include "DialogosEstacao.h"
#include "EstacaoPesagem.h"
#include "EstadoPesagem.h"
#include "FormaEntradaEstacao.h"
#include "RotinasLeituraBalanca.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace desossa {

ProdutoTarasEstacao::ProdutoTarasEstacao(EstacaoPesagem& estacao, QObject* parent)
    : QObject(parent), m_estacao(estacao), m_estado(estacao.estado()), m_entrada(&m_taras)
{}

ProdutoTarasEstacao::~ProdutoTarasEstacao() = default;

ContextoPainel ProdutoTarasEstacao::contexto() const
{
    // painel.ordem follows the order chosen on the station (cmbOrdemProducaoClick).
    return m_estado.painel;
}

DadosEstacaoProduto ProdutoTarasEstacao::dados() const
{
    const EstadoEstacao& e = m_estado;
    DadosEstacaoProduto d;
    d.formaEntrada = e.tela.formaEntrada;
    d.versaoControleEstoque = e.versaoControleEstoque;
    d.utilizaRendimento = e.utiliza_rendimento;
    d.exigeMateriaPrimaOP = e.exigeMateriaPrimaOP;
    d.usuarioConectado = e.Usuario_conectado;
    d.limitePesoMinimo = e.Q_Parametros.value(u"limite_peso_minimo"_s).toDouble();
    d.pecasMaximaGancheira = e.Q_Parametros.value(u"pecas_maxima_gancheira"_s).toInt();
    d.erroUSB = e.erroUSB;
    d.validandoPallet = e.ValidandoPallet;
    d.leituraRastreabilidadeAberta = false;
    return d;
}

void ProdutoTarasEstacao::sincronizar()
{
    const ContextoPainel c = contexto();
    const DadosEstacaoProduto d = dados();
    m_entrada.atualizar(c, d);
    m_taras.atualizar(c, d);
    m_taras.setCodigoProduto(m_estado.codigoProduto);
}

// ---------------------------------------------------------------------------
// Messages and the station's share
// ---------------------------------------------------------------------------

void ProdutoTarasEstacao::avisar(const AvisoOperador& aviso)
{
    if (aviso.vazio())
        return;
    if (aviso.marcaErro)
        m_estado.v_erro = true;
    m_estado.dialogos->avisoOperador(aviso);
}

void ProdutoTarasEstacao::reiniciarLeitura()
{
    EstadoEstacao& e = m_estado;
    e.tela.textoEtiqueta.clear();
    e.tela.edit6Habilitado = true;
    m_estacao.LimpaDados();
    e.ValidandoPallet = false;
    e.pesagem->Nova_Pesagem = true;
}

void ProdutoTarasEstacao::desligarBalanca()
{
    m_estacao.ciclo().fecharPelosBotoes();
    emit m_estacao.telaAlterada();
}

void ProdutoTarasEstacao::copiarTaras()
{
    EstadoEstacao& e = m_estado;
    EstadoPesagem& l = *e.pesagem;
    TelaEstacao& t = e.tela;
    const TarasEstacao& x = m_taras;
    l.taraBobina = x.taraCarretilha();
    l.taraGancheira = x.gancheiraMarcada() ? x.taraGancheira() : 0.0;
    l.taraRecipiente = x.vTaraTotalRecipiente();
    l.taraBalancim = x.balancimMarcado() ? x.taraBalancim() : 0.0;
    e.tara_carretilha_produto = x.tara_carretilha_produto();
    e.tara_gancheira_produto = x.tara_gancheira_produto();
    e.vTaraCarretilha = x.vTaraCarretilha();
    e.tara_fixa = x.tara_fixa();
    t.panel3Visivel = x.painelVisivel();
    t.gancheiraHabilitada = x.gancheiraHabilitada();
    t.gancheiraMarcada = x.gancheiraMarcada();
    t.taraCarretilhaHabilitada = x.camposTaraHabilitados();
    t.taraGancheiraHabilitada = x.camposTaraHabilitados();
    t.spinGancheiraMaximo = x.pecasMaxima();
}

namespace {
// The gross weight the station shows (0 when it shows none).
double brutoExibido(const EstadoPesagem& l)
{
    bool ok = false;
    const double bruto = QLocale::c().toDouble(l.brutoExibido.trimmed(), &ok);
    return ok ? bruto : 0;
}
} // namespace

void ProdutoTarasEstacao::taraAlterada(TarasEstacao::FormatoPeso formato)
{
    copiarTaras();
    EstadoPesagem& l = *m_estado.pesagem;
    const double total = m_taras.taraTotal();
    const double bruto = brutoExibido(l);
    l.taraExibida = total;
    l.liquidoExibido = TarasEstacao::formatarPeso(bruto - total, formato);
    l.definirPesoDigitado(TarasEstacao::formatarPeso(bruto - total));
    emit m_estacao.telaAlterada();
}

void ProdutoTarasEstacao::zerarTarasCarretilhaGancheira()
{
    sincronizar();
    m_taras.zerarTarasCarretilhaGancheira();
    copiarTaras();
    if (m_taras.camposTaraVisiveis()) {
        EstadoPesagem& l = *m_estado.pesagem;
        const double total = m_taras.taraTotal();
        l.taraExibida = total;
        l.liquidoExibido = TarasEstacao::formatarPeso(brutoExibido(l) - total);
    }
    emit alterado();
    emit m_estacao.telaAlterada();
}

void ProdutoTarasEstacao::aplicarTaras(const TarasEstacao::Resultado& r)
{
    copiarTaras();
    if (r.desligarBalanca)
        desligarBalanca();
    avisar(r.aviso);
    if (r.redesenhar)
        taraAlterada(r.formatoLiquido);
    emit alterado();
    if (r.foco != TarasEstacao::Foco::Nenhum)
        emit focarTara(r.foco);
}

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

void ProdutoTarasEstacao::AtualizaNumeroCarcaca()
{
    sincronizar();
    m_estado.numero_carcaca = m_entrada.AtualizaNumeroCarcaca();
    m_estado.tela.numero = m_estado.textoNumero();
}

void ProdutoTarasEstacao::iniciarTaras()
{
    sincronizar();
    m_taras.iniciar();
    copiarTaras();
    emit alterado();
}

void ProdutoTarasEstacao::carregarLoteOrdem()
{
    sincronizar();
    QString numero, descricao;
    if (m_entrada.carregarLoteOrdem(&numero, &descricao)) {
        m_estado.numeroLote = numero;
        m_estado.descricaoLote = descricao;
        m_estado.id_parametro_lote = m_entrada.id_parametro_lote();
    }
    emit alterado();
}

void ProdutoTarasEstacao::abrirEspecies()
{
    sincronizar();
    EstadoEstacao& e = m_estado;
    e.Q_Especie = m_entrada.lerEspecies();
    e.Q_SiglaTipificacao = m_entrada.lerTipificacoes();
    e.Q_QualidadeCarcaca = m_entrada.lerQualidades();
    const auto primeira = [](const QList<QSqlRecord>& linhas, const QString& chave) {
        return linhas.isEmpty() ? 0.0 : linhas.first().value(chave).toDouble();
    };
    e.idEspecieGado = primeira(e.Q_Especie, u"id_especie_gado"_s);
    e.idTipificacaoGado = primeira(e.Q_SiglaTipificacao, u"id_tipificacao_gado"_s);
    e.idQualidadeCarcaca = primeira(e.Q_QualidadeCarcaca, u"id_qualidade_carcaca"_s);
    emit alterado();
}

namespace {
bool escolher(const QList<QSqlRecord>& linhas, const QString& chave, double id, double& destino)
{
    for (const QSqlRecord& r : linhas)
        if (r.value(chave).toDouble() == id) {
            destino = id;
            return true;
        }
    return false;
}
} // namespace

bool ProdutoTarasEstacao::escolherEspecie(double id)
{
    return escolher(m_estado.Q_Especie, u"id_especie_gado"_s, id, m_estado.idEspecieGado);
}

bool ProdutoTarasEstacao::escolherTipificacao(double id)
{
    return escolher(m_estado.Q_SiglaTipificacao, u"id_tipificacao_gado"_s, id,
                    m_estado.idTipificacaoGado);
}

bool ProdutoTarasEstacao::escolherQualidade(double id)
{
    return escolher(m_estado.Q_QualidadeCarcaca, u"id_qualidade_carcaca"_s, id,
                    m_estado.idQualidadeCarcaca);
}

// ---------------------------------------------------------------------------
// Tare panels
// ---------------------------------------------------------------------------

void ProdutoTarasEstacao::habilitaPaineisTara(const QString& codigoProduto)
{
    sincronizar();
    m_taras.habilitaPaineisTara(codigoProduto);
    copiarTaras();
    emit alterado();
}

void ProdutoTarasEstacao::atualizarVaraRecipiente()
{
    sincronizar();
    m_taras.atualizarRecipienteProduto(m_estado.codigoProduto);
    copiarTaras();
    emit alterado();
}

void ProdutoTarasEstacao::setTaraRecipiente()
{
    sincronizar();
    m_taras.setTaraRecipiente();
    taraAlterada();
    emit alterado();
}

void ProdutoTarasEstacao::aplicarFormaEntrada(int formaEntrada)
{
    sincronizar();
    aplicarTaras(m_taras.aplicarFormaEntrada(formaEntrada, m_estado.codigoProduto.trimmed()));
}

void ProdutoTarasEstacao::desmarcarGancheira()
{
    if (!m_taras.gancheiraMarcada())
        return;
    sincronizar();
    aplicarTaras(m_taras.marcarGancheira(false));
}

void ProdutoTarasEstacao::F8Gancheira(bool porBotaoOuTecla)
{
    sincronizar();
    aplicarTaras(m_taras.acaoGancheira(porBotaoOuTecla));
}

void ProdutoTarasEstacao::F9Tara()
{
    sincronizar();
    aplicarTaras(m_taras.acaoTara(true));
}

void ProdutoTarasEstacao::cbGancheiraClick()
{
    sincronizar();
    aplicarTaras(m_taras.marcarGancheira(m_taras.gancheiraMarcada()));
}

void ProdutoTarasEstacao::marcarGancheira(bool marcada)
{
    sincronizar();
    aplicarTaras(m_taras.marcarGancheira(marcada));
}

void ProdutoTarasEstacao::marcarBalancim(bool marcado)
{
    sincronizar();
    aplicarTaras(m_taras.marcarBalancim(marcado));
}

void ProdutoTarasEstacao::sairTaraCarretilha(const QString& digitado)
{
    sincronizar();
    // The species look-ups are editable on the station (FormShow step 19).
    aplicarTaras(m_taras.sairTaraCarretilha(digitado, true));
}

void ProdutoTarasEstacao::sairTaraGancheira(const QString& digitado)
{
    sincronizar();
    aplicarTaras(m_taras.sairTaraGancheira(digitado));
}

void ProdutoTarasEstacao::escolherRecipiente(int indice)
{
    sincronizar();
    aplicarTaras(m_taras.escolherRecipiente(indice));
}

void ProdutoTarasEstacao::sairVaras(const QString& digitado)
{
    sincronizar();
    aplicarTaras(m_taras.sairVaras(digitado));
}

// ---------------------------------------------------------------------------
// Product and lot
// ---------------------------------------------------------------------------

void ProdutoTarasEstacao::Edit3Exit()
{
    sincronizar();
    const EntradaProdutoEstacao::ResultadoProduto r =
        m_entrada.entrarProduto(m_estado.codigoProduto);
    if (r.situacao == EntradaProdutoEstacao::ResultadoProduto::Situacao::Ignorado)
        return;
    if (r.localizarOrdem)
        localizarOrdemProduto(m_estado.codigoProduto.trimmed());
    avisar(r.aviso);
    if (r.reiniciarLeitura && m_estado.tela.produtoSomenteLeitura)
        m_estado.codigoProduto.clear();
    aplicarProduto(r);
    if (r.focarProduto)
        m_estacao.pedirFoco(EstacaoPesagem::Controle::Produto);
}

void ProdutoTarasEstacao::aplicarProduto(const EntradaProdutoEstacao::ResultadoProduto& r)
{
    using S = EntradaProdutoEstacao::ResultadoProduto::Situacao;
    if (r.situacao == S::Ignorado)
        return;
    EstadoEstacao& e = m_estado;
    TelaEstacao& t = e.tela;
    EstadoPesagem& l = *e.pesagem;
    e.v_erro = r.erro;
    if (r.mostrarLoteOrdem) {
        e.numeroLote = r.numeroLote;
        e.descricaoLote = r.descricaoLote;
    }
    e.id_parametro_lote = m_entrada.id_parametro_lote();
    if (r.mostrarDescricao)
        e.descricaoProduto = r.descricao;
    copiarTaras();
    if (r.redesenharTara)
        taraAlterada();
    if (r.reiniciarLeitura)
        reiniciarLeitura();
    if (r.desabilitarAbrir)
        t.f1Habilitado = false;
    if (r.situacao == S::Aceito) {
        e.codigoProdutoOld = m_entrada.codigoProdutoOld().toDouble();
        l.PesoMinimoBalanca = m_entrada.PesoMinimoBalanca();
        e.vFormaMovimentacao = r.produto.formaMovimentacao;
        if (r.habilitarAbrir) {
            t.f1Habilitado = true;
            if (!t.f1Aberta)
                m_estacao.SpeedButton10Click();
        }
        if (r.definirFormaEntrada)
            m_estacao.formas().definirFormaEntradaProduto();
        t.btnOpVisivel = r.mostrarBtnOp;
        t.manualF12Esquerda = r.mostrarBtnOp ? 281 : 265;
        if (r.mostrarBtnOp && t.panelEtiquetaVisivel && t.edit6Habilitado)
            m_estacao.pedirFoco(EstacaoPesagem::Controle::Etiqueta);
        if (r.atualizarGrids)
            m_estacao.AtualizaGrids();
    }
    emit alterado();
    emit m_estacao.telaAlterada();
}

void ProdutoTarasEstacao::localizarOrdemProduto(const QString& codigoProduto)
{
    const EstadoEstacao& e = m_estado;
    const double tabela = e.ordemEstacao().value(u"ID_TABELA_PCP"_s).toDouble();
    for (const QSqlRecord& r : e.Q_OrdemProducao)
        if (r.value(u"ID_TABELA_PCP"_s).toDouble() == tabela &&
            r.value(u"CODIGO_PRODUTO"_s).toString().trimmed() == codigoProduto) {
            m_estacao.selecionarOrdem(r.value(u"ID_ORDEM_PRODUCAO"_s).toDouble());
            return;
        }
}

void ProdutoTarasEstacao::Edit4Exit()
{
    sincronizar();
    const EntradaProdutoEstacao::ResultadoLote r = m_entrada.entrarLote(m_estado.numeroLote);
    if (!r.processado)
        return;
    avisar(r.aviso);
    aplicarLote(r);
}

void ProdutoTarasEstacao::aplicarLote(const EntradaProdutoEstacao::ResultadoLote& r)
{
    if (!r.processado)
        return;
    EstadoEstacao& e = m_estado;
    e.v_erro = r.erro;
    e.id_parametro_lote = r.idParametroLote;
    e.descricaoLote = r.descricao;
    if (r.habilitarAbrir)
        e.tela.f1Habilitado = true;
    if (r.desabilitarAbrir)
        e.tela.f1Habilitado = false;
    emit alterado();
    emit m_estacao.telaAlterada();
}

void ProdutoTarasEstacao::F11Lote()
{
    desligarBalanca();
    m_estacao.pedirFoco(EstacaoPesagem::Controle::Lote);
}

void ProdutoTarasEstacao::TestaNumeracaoPecas(double restantes, double idOrdemProducaoHistorico)
{
    sincronizar();
    m_entrada.TestaNumeracaoPecas(restantes, idOrdemProducaoHistorico);
    m_estado.AtualizouOrdem = m_entrada.AtualizouOrdem();
}

void ProdutoTarasEstacao::localizarOrdemMateriaPrima(double sequencialProduto)
{
    sincronizar();
    const auto r = m_entrada.localizarOrdemMateriaPrima(sequencialProduto, m_estado.codigoProduto);
    using S = EntradaProdutoEstacao::ResultadoOrdemMateriaPrima::Situacao;
    if (r.situacao == S::Ignorado)
        return;
    if (r.situacao == S::Varias) {
        avisar(r.aviso);
        if (m_estado.tela.produtoSomenteLeitura)
            m_estado.codigoProduto.clear();
        aplicarOrdemMateriaPrima(r);
        return;
    }
    aplicarOrdemMateriaPrima(r);
    if (r.colocarProduto)
        m_estado.codigoProduto = r.codigoProduto;
    Edit3Exit();
}

void ProdutoTarasEstacao::aplicarOrdemMateriaPrima(
    const EntradaProdutoEstacao::ResultadoOrdemMateriaPrima& r)
{
    EstadoEstacao& e = m_estado;
    if (r.erro)
        e.v_erro = true;
    if (r.idOrdemProducao != 0) {
        m_estacao.selecionarOrdem(r.idOrdemProducao);
    } else if (r.reiniciarLeitura) {
        reiniciarLeitura();
    }
    emit alterado();
    emit m_estacao.telaAlterada();
}

} // namespace desossa

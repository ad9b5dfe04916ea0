/*
 * Keeps the tares of the weighing station and works out the total to subtract from the gross
 * weight. Product and company tares come from the database, typed values come through the "sair"
 * operations, and both end in the same fields, which taraTotal adds up. Two modes exclude each
 * other: with the container panel shown, the container and its rods replace the reel and hook-rack
 * tares; without it, those two and the balancer count. atualizar has to supply the context and
 * station values first, because queries and refusals depend on them. Operations answer with a
 * Resultado that tells the screen what to show, focus or redraw.
 */
#include "TarasEstacao.h"

#include "Consulta.h"
#include "Erro.h"
#include "ValorDigitado.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Statements of the tare entry (program 5107).
const QString SqlTarasFixas =
    u" SELECT /*PRG #5107*/ TARA_FIXA_DESOSSA, TARA_CARRETILHA, TARA_GANCHEIRA "
    u"FROM KORVA_PCP.Parametros WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s;
// lerParametroProducao of the two company tares.
const QString SqlParametroTaraCarretilha =
    u" SELECT /*PRG #5107*/ TARA_CARRETILHA   FROM KORVA_PCP.Parametros "
    u"  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s;
// lerParametroTara reads this statement and the one above by position, so the tare must stay the
// first column.
const QString SqlParametroTaraGancheira =
    u" SELECT /*PRG #5107*/ TARA_GANCHEIRA   FROM KORVA_PCP.Parametros "
    u"  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s;
const QString SqlPaineisTara =
    u"Select p.utiliza_recipiente_industrial , p.tara_vara from korva_ven.produto p "
    u"Where p.codigo_produto = :codigo_produto"_s;
// Q_RecipienteIndustrial.
const QString SqlRecipienteIndustrial =
    u"select r.codigo , r.descricao , r.peso, r.id_recipiente_industrial "
    u"from korva_pcp.recipiente_industrial r order by codigo"_s;
// The latest weighing of today on the line for the product.
const QString SqlRecipienteProduto =
    u"select pd.id_recipiente_industrial , pd.qtde_vara "
    u"from korva_pec.pesagem_desossa pd , korva_pcp.ordem_producao op , korva_pcp.tabela_pcp t , "
    u"korva_ven.produto pr "
    u"where pd.id_ordem_producao = op.id_ordem_producao and op.id_tabela_pcp = t.id_tabela_pcp "
    u"and t.id_linha_producao = :id_linha_producao and pr.sequencial_produto = "
    u"pd.sequencial_produto "
    u"and pr.codigo_produto = :codigo_produto and CAST(pd.data_movimento AS date) >= CURRENT_DATE "
    u"order by pd.id_pesagem_desossa desc LIMIT 1"_s;
const QString SqlTarasGancheiraProduto =
    u"Select /*PRG #5107*/ p.tara_gancheira, p.tara_balancim "
    u"from korva_ven.produto p Where p.codigo_produto = :codigo_produto"_s;

// Product codes are digits without leading zeros, at most 20 of them.
constexpr int DigitosProduto = 20;

} // namespace

// A maximum of zero or less falls back to 12, which keeps the upper bound at 1 or more, as clamp
// needs. A counter at 10 drops to 8 when the new maximum is 8.
void TarasEstacao::atualizar(const ContextoPainel& contexto, const DadosEstacaoProduto& dados)
{
    m_contexto = contexto;
    m_dados = dados;
    m_pecasMaxima = dados.pecasMaximaGancheira > 0 ? dados.pecasMaximaGancheira : 12;
    m_pecasGancheira = std::clamp(m_pecasGancheira, 1, m_pecasMaxima);
}

double TarasEstacao::arredondar(double peso)
{
    // Rounds to the gram, halves away from zero: 3.30049 becomes 3300 thousandths, so 3.3. A value
    // such as -0.0004 rounds to negative zero, which equals 0 and is replaced by a plain 0.
    const double r = std::round(peso * 1000.0) / 1000.0;
    return r == 0 ? 0.0 : r; // never "-0.000"
}

bool TarasEstacao::ehProduto(const QString& codigo)
{
    // Any text that is not blank counts as a product here; the queries use the stricter
    // codigoDigitado instead.
    return !codigo.trimmed().isEmpty();
}

// --- Opening ----------------------------------------------------------------

void TarasEstacao::iniciar()
{
    // Defaults go in first and are copied before the company's row is read, so the product tares
    // already hold them if that query throws. carregarTarasFixas may then replace both and copies
    // again.
    m_vTaraCarretilha = 0;
    m_vTaraBalancim = 0;
    if (!m_painelRecipienteVisivel)
        m_taraCarretilha = TaraCarretilhaPadrao;
    m_taraGancheira = 0;
    copiarTarasProduto();
    carregarTarasFixas();
}

TarasEstacao::TarasEmpresa TarasEstacao::lerTarasEmpresa() const
{
    // existe separates a company without a row from one whose tares are zero; carregarTarasFixas
    // treats the two differently. Database errors pass to the caller, unlike in lerParametroTara.
    TarasEmpresa e;
    Consulta q;
    q.setSql(SqlTarasFixas);
    q.bind(u"CODIGO_EMPRESA"_s, m_contexto.linha.codigoEmpresa);
    q.abrir();
    if (!q.eof()) {
        e.existe = true;
        e.taraFixaDesossa = q.campo(u"TARA_FIXA_DESOSSA"_s).toInt();
        e.taraCarretilha = arredondar(q.campo(u"TARA_CARRETILHA"_s).toDouble());
        e.taraGancheira = arredondar(q.campo(u"TARA_GANCHEIRA"_s).toDouble());
    }
    return e;
}

double TarasEstacao::lerParametroTara(bool carretilha) const
{
    // lerParametroProducao: 0 when absent or on any error.
    try {
        Consulta q;
        q.setSql(carretilha ? SqlParametroTaraCarretilha : SqlParametroTaraGancheira);
        q.bind(u"CODIGO_EMPRESA"_s, m_contexto.linha.codigoEmpresa);
        q.abrir();
        return q.eof() ? 0.0 : arredondar(q.campo(0).toDouble());
    } catch (const Erro&) {
        return 0.0;
    }
}

void TarasEstacao::carregarTarasFixas()
{
    // The container's tare stands in for these two, so the product tares are zeroed and the
    // company's row is not read. m_taraFixa and the enabled state keep their earlier values.
    if (m_painelRecipienteVisivel) {
        m_taraCarretilhaProduto = 0;
        m_taraGancheiraProduto = 0;
        return;
    }
    // Cleared before the query, so a failed read leaves the tares as not fixed.
    m_taraFixa = false;
    const TarasEmpresa e = lerTarasEmpresa();
    if (e.existe) {
        // Only the value 1 fixes the tares. With 1, a reel of 2.5 and a rack of 1.2, the fields
        // take 2.5 and 1.2 and are locked; with 0 they keep what they hold and stay open to
        // typing.
        if (e.taraFixaDesossa == 1) {
            m_taraCarretilha = e.taraCarretilha;
            m_taraGancheira = e.taraGancheira;
        }
        m_taraFixa = e.taraFixaDesossa == 1;
        m_camposHabilitados = !m_taraFixa;
    } else {
        m_camposHabilitados = true;
    }
    copiarTarasProduto();
}

void TarasEstacao::copiarTarasProduto()
{
    // Takes a snapshot of the two fields. Values typed later do not reach it until the next
    // product, fixed-tare load or opening copies again.
    m_taraCarretilhaProduto = m_taraCarretilha;
    m_taraGancheiraProduto = m_taraGancheira;
}

TarasEstacao::Resultado TarasEstacao::aplicarFormaEntrada(int formaEntrada,
                                                          const QString& codigoProduto)
{
    // Forms 0 and 3 are the two that use the scale; form 2 is the reader alone.
    const bool comBalanca = formaEntrada == 0 || formaEntrada == 3;
    m_painelVisivel = comBalanca;
    m_gancheiraHabilitada = comBalanca;
    // Unticks directly instead of through marcarGancheira, which would refuse while a label
    // reading is open. The call then zeroes the rack tare and puts the piece counter back to 1.
    if (!comBalanca && m_gancheiraMarcada) {
        m_gancheiraMarcada = false;
        aplicarCaixaGancheira(true);
    }
    // Form 2 leaves the enabled state of the tare fields as it was.
    if (formaEntrada != 2)
        m_camposHabilitados = comBalanca && !m_taraFixa;
    // Must be stored before the panels are updated, since habilitaPaineisTara hides the container
    // panel when it finds form 2 here.
    m_dados.formaEntrada = formaEntrada;
    atualizarPaineis(codigoProduto);
    Resultado r;
    r.redesenhar = true;
    return r;
}

void TarasEstacao::atualizarPaineis(const QString& codigoProduto)
{
    // The order matters: the first call loads the containers and selects the first, the second
    // moves the selection to the one last used for the product, and the third computes the totals
    // from the final choice.
    habilitaPaineisTara(codigoProduto);
    atualizarRecipienteProduto(codigoProduto);
    setTaraRecipiente();
}

// --- Container ----------------------------------------------------------------

void TarasEstacao::habilitaPaineisTara(const QString& codigoProduto)
{
    setCodigoProduto(codigoProduto);
    bool usaRecipiente = false;
    double taraVara = 0;
    const QString codigo = codigoDigitado(codigoProduto, DigitosProduto);
    // Without a usable code no query runs and the product counts as one without a container.
    if (!codigo.isEmpty()) {
        Consulta q;
        q.setSql(SqlPaineisTara);
        q.bind(u"codigo_produto"_s, codigo);
        q.abrir();
        if (!q.eof()) {
            usaRecipiente = q.campo(u"utiliza_recipiente_industrial"_s).toInt() == 1;
            taraVara = arredondar(q.campo(u"tara_vara"_s).toDouble());
        }
    }
    // Container totals are not cleared here; setTaraRecipiente does that once the panel is hidden,
    // and atualizarPaineis calls it last.
    if (!usaRecipiente || m_dados.formaEntrada == 2) {
        m_painelRecipienteVisivel = false;
        m_vtaraVara = 0;
        return;
    }
    m_painelRecipienteVisivel = true;
    // A hidden balancer must not weigh in the container's tare.
    m_balancimMarcado = false;
    m_taraBalancim = 0;
    Consulta q;
    q.setSql(SqlRecipienteIndustrial);
    q.abrir();
    // The list is read again on each call, so the old index no longer means anything: the
    // selection goes to the first container, or to -1 when there is none.
    m_recipientes.clear();
    for (; !q.eof(); q.proximo())
        m_recipientes.append({q.campo(u"id_recipiente_industrial"_s).toDouble(),
                              q.campo(u"codigo"_s).toString(), q.campo(u"descricao"_s).toString(),
                              arredondar(q.campo(u"peso"_s).toDouble())});
    m_recipientesAbertos = true;
    m_indiceRecipiente = m_recipientes.isEmpty() ? -1 : 0;
    // Has to be set before setTaraRecipiente, which multiplies it by the number of rods.
    m_vtaraVara = taraVara;
    setTaraRecipiente();
}

void TarasEstacao::zerarRecipiente()
{
    // Clears the rod count along with the totals, so a later container product does not inherit
    // rods from an earlier one.
    m_vTaraTotalRecipiente = 0;
    m_varas = 0;
    m_vTaraTotalVara = 0;
    m_pesoRecipiente = 0;
}

void TarasEstacao::setTaraRecipiente()
{
    if (!(m_recipientesAbertos && m_painelRecipienteVisivel)) {
        zerarRecipiente();
        return;
    }
    // With no valid selection the container weighs 0, but the rods still count.
    const double peso = m_indiceRecipiente >= 0 && m_indiceRecipiente < m_recipientes.size()
                            ? m_recipientes.at(m_indiceRecipiente).peso
                            : 0.0;
    // For example, 4 rods of 0.85 make 3.4, and a container of 12.5 brings the total to 15.9.
    m_vTaraTotalVara = arredondar(m_varas * m_vtaraVara);
    m_vTaraTotalRecipiente = arredondar(m_vTaraTotalVara + peso);
    m_pesoRecipiente = peso;
    // Reel and hook-rack tares are zeroed because taraTotal adds them to the container's total;
    // left in place they would be subtracted as well.
    m_taraCarretilha = 0;
    m_taraGancheira = 0;
}

void TarasEstacao::atualizarRecipienteProduto(const QString& codigoProduto)
{
    // Changes the selection and the rods but not the totals, so setTaraRecipiente must follow.
    // When there is no weighing today, the first container and the current rod count stand.
    if (!m_painelRecipienteVisivel)
        return;
    const QString codigo = codigoDigitado(codigoProduto, DigitosProduto);
    if (codigo.isEmpty())
        return;
    Consulta q;
    q.setSql(SqlRecipienteProduto);
    q.bind(u"id_linha_producao"_s, m_contexto.linha.idLinhaProducao);
    q.bind(u"codigo_produto"_s, codigo);
    q.abrir();
    if (q.eof())
        return;
    // A stored count outside 0 to 9999 is brought into the range the field accepts.
    m_varas = std::clamp(q.campo(u"qtde_vara"_s).toInt(), 0, VarasMaximas);
    const double id = q.campo(u"id_recipiente_industrial"_s).toDouble();
    // If the id is no longer in the list, the selection stays where it was.
    for (int i = 0; i < m_recipientes.size(); ++i)
        if (m_recipientes.at(i).idRecipienteIndustrial == id)
            m_indiceRecipiente = i;
}

double TarasEstacao::idRecipienteIndustrial() const
{
    // The list and index survive when the panel is hidden, so visibility is checked too; otherwise
    // an earlier product's container would be reported.
    if (!m_painelRecipienteVisivel || m_indiceRecipiente < 0 ||
        m_indiceRecipiente >= m_recipientes.size())
        return 0;
    return m_recipientes.at(m_indiceRecipiente).idRecipienteIndustrial;
}

TarasEstacao::Resultado TarasEstacao::escolherRecipiente(int indice)
{
    Resultado r;
    // -1 is accepted and means no container. With three containers, -1 to 2 pass and 3 is refused,
    // leaving the selection untouched.
    if (indice < -1 || indice >= m_recipientes.size()) {
        r.recusado = true;
        return r;
    }
    m_indiceRecipiente = indice;
    setTaraRecipiente();
    r.redesenhar = true;
    return r;
}

TarasEstacao::Resultado TarasEstacao::sairVaras(const QString& digitado)
{
    Resultado r;
    const QString t = digitado.trimmed();
    int varas = 0;
    // A blank field means no rods. m_varas is assigned after the checks, so a refused entry keeps
    // the previous count.
    if (!t.isEmpty()) {
        const QString codigo = codigoDigitado(t, 4);
        if (codigo.isEmpty() || codigo.toInt() > VarasMaximas) {
            r.aviso = AvisoOperador::principal(
                tr("Quantidade de varas inválida! Informe um número inteiro de 0 a %1.")
                    .arg(VarasMaximas),
                20, true);
            r.foco = Foco::Varas;
            r.recusado = true;
            return r;
        }
        varas = codigo.toInt();
    }
    m_varas = varas;
    setTaraRecipiente();
    r.redesenhar = true;
    return r;
}

// --- Product tares ----------------------------------------------------------------

TarasEstacao::Resultado TarasEstacao::aplicarTarasProduto(const ProdutoEstacao& produto)
{
    Resultado r;
    // Code and balancer tare have to be in place before marcarBalancim runs below, because it
    // reads both. With the container panel shown the balancer tare stays 0.
    setCodigoProduto(produto.codigoProduto);
    m_vTaraBalancim = 0;
    if (!m_painelRecipienteVisivel) {
        // The product's own tare wins, then the company's when tares are fixed; otherwise the
        // field keeps its value. A product with reel tare 0 thus gets the company's 2.5 if fixed,
        // or leaves 3.3 as it stands.
        if (produto.taraCarretilha > 0)
            m_taraCarretilha = arredondar(produto.taraCarretilha);
        else if (m_taraFixa)
            m_taraCarretilha = lerParametroTara(true);
        // Remembered apart from the field, because ticking the hook rack later uses it as the
        // rack's tare.
        m_vTaraCarretilha = m_taraCarretilha;
        m_vTaraBalancim = arredondar(produto.taraBalancim);
        // Applying the box again takes the new product's balancer tare, or unticks it with a
        // notice when the product has none. That notice and refusal travel back in r.
        r = marcarBalancim(m_balancimMarcado);
        if (m_gancheiraMarcada) {
            if (produto.taraGancheira > 0)
                m_taraGancheira = arredondar(produto.taraGancheira);
            else if (m_taraFixa)
                m_taraGancheira = lerParametroTara(false);
        }
    }
    copiarTarasProduto();
    r.redesenhar = true;
    return r;
}

// --- Hook rack ----------------------------------------------------------------

void TarasEstacao::aplicarCaixaGancheira(bool definirValor)
{
    m_alterandoGancheira = true;
    // A ticked box takes the reel tare remembered from the last product. Callers that decide the
    // rack tare themselves pass false.
    if (definirValor)
        m_taraGancheira = m_gancheiraMarcada ? m_vTaraCarretilha : 0.0;
    if (!m_gancheiraMarcada)
        m_pecasGancheira = 1;
    m_alterandoGancheira = false;
}

TarasEstacao::Resultado TarasEstacao::marcarGancheira(bool marcada)
{
    Resultado r;
    if (m_alterandoGancheira)
        return r;
    // Tested before the refusals, so applying the current state succeeds even during a label
    // reading. On a ticked box this replaces a typed rack tare with the remembered reel tare.
    if (marcada == m_gancheiraMarcada) {
        // The box applied again as it stands (FormShow step 28): no change
        // to refuse.
        aplicarCaixaGancheira(true);
        r.redesenhar = true;
        return r;
    }
    if (m_dados.leituraRastreabilidadeAberta) {
        r.aviso =
            AvisoOperador::linha(tr("Está iniciado a leitura de Etiquetas da Rastreabilidade!\n"
                                    "Termine esse processo para poder alterar a gancheira!"),
                                 25, false);
        r.recusado = true;
        return r;
    }
    // A disabled box refuses only the tick; unticking is still possible.
    if (marcada && !m_gancheiraHabilitada) {
        r.recusado = true;
        return r;
    }
    m_gancheiraMarcada = marcada;
    aplicarCaixaGancheira(true);
    r.redesenhar = true;
    return r;
}

TarasEstacao::Resultado TarasEstacao::acaoGancheira(bool porBotaoOuTecla)
{
    // Unticking, and the cases that would be refused, go through marcarGancheira so that its rules
    // and messages apply. Below this point the box is known to be free to tick.
    if (m_gancheiraMarcada || m_dados.leituraRastreabilidadeAberta || !m_gancheiraHabilitada) {
        Resultado r = marcarGancheira(!m_gancheiraMarcada);
        r.desligarBalanca = true;
        return r;
    }
    m_gancheiraMarcada = true;
    // Passes false because the rack tare is chosen below from the product or the company.
    aplicarCaixaGancheira(false);

    double taraGancheira = 0, taraBalancim = 0;
    const QString codigo = codigoDigitado(m_codigoProduto, DigitosProduto);
    if (!codigo.isEmpty()) {
        Consulta q;
        q.setSql(SqlTarasGancheiraProduto);
        q.bind(u"codigo_produto"_s, codigo);
        q.abrir();
        if (!q.eof()) {
            taraGancheira = arredondar(q.campo(u"tara_gancheira"_s).toDouble());
            taraBalancim = arredondar(q.campo(u"tara_balancim"_s).toDouble());
        }
    }
    AvisoOperador aviso;
    // The product's rack tare comes first, then the company's fixed one if the button or key was
    // used; failing both it is 0, ready for typing.
    if (taraGancheira > 0) {
        m_taraGancheira = taraGancheira;
        aviso = AvisoOperador::informacao(
            tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual "
               "de acordo com o produto informado!"));
    } else if (m_taraFixa && porBotaoOuTecla) {
        m_taraGancheira = lerParametroTara(false);
        aviso = AvisoOperador::informacao(
            tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual!"));
    } else {
        m_taraGancheira = 0;
    }
    if (m_balancimMarcado)
        m_taraBalancim = taraBalancim;

    // Runs the chosen tare through the same checks as a typed one, which also asks for the long
    // net format. The notice is added afterwards because this call returns a new result.
    Resultado r = sairTaraGancheira(textoCampoTara(m_taraGancheira));
    r.aviso = aviso;
    r.desligarBalanca = true;
    // The focus moves to the piece counter only if the panel that holds it is on screen.
    if (m_painelVisivel && painelGancheiraVisivel())
        r.foco = Foco::PecasGancheira;
    return r;
}

std::optional<double> TarasEstacao::lerTara(const QString& digitado, const QString& negativo,
                                            const QString& invalido, Foco foco, Resultado& r) const
{
    const QString t = digitado.trimmed();
    // A blank field means a tare of 0, not an error.
    if (t.isEmpty())
        return 0.0;
    const std::optional<double> v = numeroDigitado(t, 15);
    QString texto;
    // The sign is judged after rounding: -0.0004 is accepted as 0, while -0.0006 rounds to -0.001
    // and is refused. The maximum is compared before rounding, so 9999.9991 is refused.
    if (v && *v < 0 && arredondar(*v) < 0)
        texto = negativo;
    else if (!v || *v > TaraMaxima)
        texto = invalido;
    if (texto.isEmpty())
        return arredondar(*v);
    r.aviso = AvisoOperador::principal(texto, 20, true);
    r.foco = foco;
    r.recusado = true;
    return std::nullopt;
}

TarasEstacao::Resultado TarasEstacao::sairTaraGancheira(const QString& digitado)
{
    Resultado r;
    const auto v = lerTara(digitado, tr("Valor da tara gancheira não pode ser menor que zero!"),
                           tr("Valor da tara gancheira inválido! Informe um peso de 0 a %1 kg.")
                               .arg(formatarPeso(TaraMaxima)),
                           Foco::TaraGancheira, r);
    // On refusal lerTara has already filled r with message, focus and flag, and the field keeps
    // its old tare.
    if (!v)
        return r;
    m_taraGancheira = *v;
    r.redesenhar = true;
    r.formatoLiquido = FormatoPeso::Longo;
    return r;
}

void TarasEstacao::definirPecasGancheira(int pecas)
{
    // Values out of range are adjusted without a message: with a maximum of 12, 0 becomes 1 and 20
    // becomes 12.
    m_pecasGancheira = std::clamp(pecas, 1, m_pecasMaxima);
}

// --- Reel and balancer ----------------------------------------------------------------

TarasEstacao::Resultado TarasEstacao::acaoTara(bool porBotaoOuTecla)
{
    // Changes no tare; it stops the scale and points the operator to the right field. The
    // container is tested first, since the reel tare is not in use while its panel is shown.
    Resultado r;
    r.desligarBalanca = true;
    if (m_painelRecipienteVisivel)
        r.foco = Foco::Recipiente;
    else if (m_taraFixa && porBotaoOuTecla)
        r.aviso = AvisoOperador::informacao(
            tr("A tara da Carretilha foi fixada nos parâmetros com o valor atual!"));
    else
        r.foco = Foco::TaraCarretilha;
    return r;
}

TarasEstacao::Resultado TarasEstacao::sairTaraCarretilha(const QString& digitado,
                                                         bool especieHabilitada)
{
    Resultado r;
    const auto v = lerTara(digitado, tr("Valor da tara carretilha não pode ser menor que zero!"),
                           tr("Valor da tara carretilha inválido! Informe um peso de 0 a %1 kg.")
                               .arg(formatarPeso(TaraMaxima)),
                           Foco::TaraCarretilha, r);
    if (!v)
        return r;
    // Changes the field alone: the reel tare remembered for the hook rack stays that of the last
    // product.
    m_taraCarretilha = *v;
    if (especieHabilitada)
        r.foco = Foco::Produto;
    r.redesenhar = true;
    return r;
}

TarasEstacao::Resultado TarasEstacao::marcarBalancim(bool marcado)
{
    Resultado r;
    r.redesenhar = true;
    m_balancimMarcado = marcado;
    // Needs a product whose balancer tare was loaded by aplicarTarasProduto. A notice set here
    // doubles as the sign of refusal, and the tick is then taken back.
    if (marcado) {
        if (!ehProduto(m_codigoProduto))
            r.aviso = AvisoOperador::linha(tr("É Necessário informar o produto!"), 18, false);
        else if (m_vTaraBalancim <= 0)
            r.aviso =
                AvisoOperador::linha(tr("Produto não possui tara balancim cadastrada!"), 18, false);
        else
            m_taraBalancim = m_vTaraBalancim;
        if (!r.aviso.vazio()) {
            r.recusado = true;
            m_balancimMarcado = false;
        }
    }
    // Covers both a plain untick and a refused tick, so an unticked balancer holds no tare.
    if (!m_balancimMarcado)
        m_taraBalancim = 0;
    return r;
}

// --- Totals and texts ----------------------------------------------------------------

double TarasEstacao::taraTotal() const
{
    // Rack and balancer count only while ticked: reel 3.3, rack 1.2 and balancer 0.85 give 5.35.
    // The container part is not tested here, so it relies on setTaraRecipiente having zeroed it
    // when the panel is hidden.
    return arredondar(m_taraCarretilha + (m_gancheiraMarcada ? m_taraGancheira : 0.0) +
                      m_vTaraTotalRecipiente + (m_balancimMarcado ? m_taraBalancim : 0.0));
}

QString TarasEstacao::formatarPeso(double peso, FormatoPeso formato)
{
    const double v = arredondar(peso);
    if (formato == FormatoPeso::Curto)
        return QString::number(v, 'f', 3);
    // The sign is added after padding so that zeros do not land before it: 12.5 gives "0012.500"
    // and -12.5 gives "-0012.500".
    const QString numero = QString::number(std::abs(v), 'f', 3).rightJustified(8, u'0');
    return v < 0 ? u'-' + numero : numero;
}

QString TarasEstacao::textoTara(double total)
{
    // The minus marks the tare as a deduction and is put even before zero, giving "-0.000".
    return u'-' + formatarPeso(total);
}

QString TarasEstacao::textoCampoTara(double tara)
{
    const double v = arredondar(tara);
    const double decimos = v * 10.0;
    // Shows one decimal when the tare is a whole number of tenths: 3.3 gives "3.3", while 1.25
    // gives 12.5 tenths and so "1.250". The tolerance absorbs binary error; after rounding to
    // grams a real remainder is at least 0.01 tenths, far above it.
    return QString::number(v, 'f', std::abs(decimos - std::round(decimos)) < 1e-6 ? 1 : 3);
}

} // namespace desossa

/*
 * Finds the graphics an order's labels need and sends them to the label printer. carregarLayouts
 * must run first: it fills m_layouts, and pacotes() ticks the packages linked to those layouts.
 * The caller may change the ticks before arquivos() turns the ticked packages into a file list,
 * and enviar() then sends that list and writes the result back into it. Sets of ids travel between
 * these steps as one array parameter per query.
 */
#include "EnvioGraficos.h"

#include "Consulta.h"
#include "EnvioEtiqueta.h"
#include "Erro.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// Writes the ids as a PostgreSQL array literal, so 12 and 7 become {12,7}. The 'f' format with no
// decimals matters: the default format would write 1234567 as 1.23457e+06. An empty list gives {},
// which = ANY matches with no row.
QString lista(const QList<double>& ids)
{
    QStringList t;
    for (double id : ids)
        t << QString::number(id, 'f', 0);
    return u'{' + t.join(u',') + u'}';
}

const QString SqlEtiquetasMaterial = uR"(SELECT /*PRG #5107*/ DISTINCT M.ID_LAYOUT_EXP
  FROM KORVA_PCP.LOTE_ENTRADA L
  JOIN KORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE PD.ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS numeric)
   AND M.ID_LAYOUT_EXP IS NOT NULL)"_s;

const QString SqlLayouts = uR"(SELECT LE.ID_LAYOUT_EXP
      ,LE.DESCRICAO
  FROM KORVA_VEN.LAYOUT_EXP LE
 WHERE LE.ID_LAYOUT_EXP = ANY(CAST(:LAYOUTS AS numeric[]))
 ORDER BY LE.ID_LAYOUT_EXP ASC)"_s;

const QString SqlPacotes = uR"(SELECT 0 SELECIONADO,
       P.*
FROM KORVA_PCP.PACOTE_GRF P
ORDER BY P.ID_PACOTE_GRF)"_s;

const QString SqlPacotesLayouts = uR"(SELECT DISTINCT
      EXG.ID_PACOTE_GRF
FROM KORVA_VEN.LAYOUT_EXP_GRF EXG
WHERE EXG.ID_LAYOUT_EXP = ANY(CAST(:LAYOUTS AS numeric[]))
ORDER BY EXG.ID_PACOTE_GRF)"_s;

// The sort order here is also the order in which enviar() sends the files. The contents are not
// read at this point; SqlArquivo fetches them one file at a time when sending.
const QString SqlArquivos =
    uR"(SELECT 1 SELECIONADO, G.ID_ARQUIVOS_GRF, g.nome_arquivo, lpad(' ', 254) status
      ,P.DESCRICAO DESCRICAO_PACOTE
  FROM KORVA_PCP.ARQUIVOS_GRF G
      ,KORVA_PCP.PACOTE_GRF   P
 WHERE P.ID_PACOTE_GRF = G.ID_PACOTE_GRF
   AND G.ID_PACOTE_GRF = ANY(CAST(:PACOTES AS numeric[]))
ORDER BY P.ID_PACOTE_GRF, G.ID_ARQUIVOS_GRF)"_s;

const QString SqlArquivo = uR"(SELECT ARQUIVO
FROM KORVA_PCP.ARQUIVOS_GRF
WHERE ID_ARQUIVOS_GRF = CAST(:ID_ARQUIVOS_GRF AS numeric))"_s;

const QString SqlLog = uR"(insert into korva_pcp.arquivos_grf_impressao
   (id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote, nome_arquivo, data_impressao,
    usuario_impressao, estacao_trabalho, porta_impressao)
 values
   (nextval('korva_pcp.sq_arquivos_grf_impressao'), CAST(:id_arquivos_grf AS numeric),
    :descricao_pacote, :nome_arquivo, localtimestamp(0), trim(current_user), :estacao_trabalho,
    :porta_impressao))"_s;

} // namespace

// A zero in fpLayout or idLayoutEntrada means there is no such layout, so it is left out of the
// list.
void EnvioGraficos::carregarLayouts(double fpLayout, double idOrdemProducao, double idLayoutEntrada)
{
    QList<double> ids;
    if (fpLayout != 0)
        ids << fpLayout;
    Consulta m;
    m.setSql(SqlEtiquetasMaterial);
    m.bind(u"ID_ORDEM_PRODUCAO"_s, idOrdemProducao);
    m.abrir();
    for (; !m.eof(); m.proximo())
        ids << m.campo(0).toDouble();
    if (idLayoutEntrada != 0)
        ids << idLayoutEntrada;
    // Cleared only after the order's materials have been read, so an exception in that first query
    // leaves the former layouts in place.
    m_layouts.clear();
    Consulta q;
    q.setSql(SqlLayouts);
    // The ids may repeat, for instance when the entry layout is also a material's. ANY tests each
    // row of LAYOUT_EXP once, so a layout still appears once, and an id with no row there drops
    // out.
    q.bind(u"LAYOUTS"_s, lista(ids));
    q.abrir();
    for (; !q.eof(); q.proximo())
        m_layouts << Layout{q.campo(0).toDouble(), q.campo(1).toString()};
}

QList<EnvioGraficos::Pacote> EnvioGraficos::pacotes() const
{
    QList<Pacote> r;
    Consulta q;
    q.setSql(SqlPacotes);
    q.abrir();
    for (; !q.eof(); q.proximo())
        r << Pacote{q.campo(u"ID_PACOTE_GRF"_s).toDouble(), q.campo(u"DESCRICAO"_s).toString(),
                    false};
    // Without layouts the parameter is {} and the second query returns nothing, so the packages
    // are still listed but none is ticked.
    QList<double> ids;
    for (const Layout& l : m_layouts)
        ids << l.id;
    Consulta n;
    n.setSql(SqlPacotesLayouts);
    n.bind(u"LAYOUTS"_s, lista(ids));
    n.abrir();
    // Every package some layout needs is ticked (two layouts needing the
    // same package, or a package missing from the list, never stop it).
    QSet<qint64> necessarios;
    for (; !n.eof(); n.proximo())
        necessarios.insert(qRound64(n.campo(0).toDouble()));
    // Ids come from the database as doubles; rounding both sides to whole numbers lets the set
    // find them by exact equality.
    for (Pacote& p : r)
        p.selecionado = necessarios.contains(qRound64(p.id));
    return r;
}

// With nothing ticked the query gets {} and the result is empty, the same as for ticked packages
// that hold no files.
QList<EnvioGraficos::Arquivo> EnvioGraficos::arquivos(const QList<Pacote>& pacotes) const
{
    QList<double> ids;
    for (const Pacote& p : pacotes)
        if (p.selecionado)
            ids << p.id;
    QList<Arquivo> r;
    Consulta q;
    q.setSql(SqlArquivos);
    q.bind(u"PACOTES"_s, lista(ids));
    q.abrir();
    for (; !q.eof(); q.proximo())
        r << Arquivo{q.campo(u"ID_ARQUIVOS_GRF"_s).toDouble(),
                     q.campo(u"nome_arquivo"_s).toString(),
                     q.campo(u"DESCRICAO_PACOTE"_s).toString(), true, QString()};
    return r;
}

// log is written to without a check, so it must not be null. The try block sits inside the loop,
// so an Erro costs one file: with three ticked and the second failing, the result is 1 and the
// third is still sent. Another kind of exception would leave the loop.
int EnvioGraficos::enviar(QList<Arquivo>& arquivos, const QString& porta, const QString& terminal,
                          QStringList* log) const
{
    int falhas = 0;
    for (Arquivo& a : arquivos) {
        if (!a.selecionado)
            continue;
        try {
            // Tested inside the try so that each ticked file gets its own failure line and status,
            // instead of one exception ending the call.
            if (porta.trimmed().compare(u"GENERIC"_s, Qt::CaseInsensitive) == 0)
                throw Erro(tr("Porta inválida! (") + porta + u')');
            Consulta q;
            q.setSql(SqlArquivo);
            q.bind(u"ID_ARQUIVOS_GRF"_s, a.id);
            q.abrir();
            const QString conteudo = q.eof() ? QString() : q.campo(0).toString();
            EnvioEtiqueta::imprimir({EtiquetaZpl::preparar(conteudo)}, porta,
                                    EnvioEtiqueta::Mensagens::Etapa);
            *log << tr("SUCESSO: Arquivo ") + a.nome + tr(" OK!");
            // Unticked as soon as imprimir returns and before the log row is inserted. If that
            // insert throws, the file is counted as a failure and shows "Falhou", but it stays
            // unticked, so the next sending does not print it twice.
            a.selecionado = false;
            a.status = tr("Enviado com sucesso!");
            Consulta l;
            l.setSql(SqlLog);
            l.bind(u"id_arquivos_grf"_s, a.id);
            l.bind(u"descricao_pacote"_s, a.descricaoPacote);
            l.bind(u"nome_arquivo"_s, a.nome);
            l.bind(u"estacao_trabalho"_s, terminal);
            l.bind(u"porta_impressao"_s, porta);
            l.executar();
        } catch (const Erro& e) {
            *log << tr("FALHA: ") + e.mensagem() + tr(". Arquivo ") + a.nome;
            a.status = tr("Falhou");
            ++falhas;
        }
    }
    return falhas;
}

} // namespace desossa

// The destination market requirements of raw material, against the demo
// database. Order 1004 (table 103) produces for the Chilean sales order 9001
// (destination 3 "CHILE", 'CL': slaughter date equal to the order's = today,
// Chile classification V or A for both procedences); order 1001 has no sales
// order (internal market); order 1011 produces for the demo destination 7
// "ESTADOS UNIDOS" (age up to 30 months, pH, 8 hours of maturation).
// Carcasses: 1001, 1002 (lot 501, procedence LG) and 1003, 1004 (lot 502,
// SB) of today in the unmatured chamber "02"; 1011, 1012 of yesterday (lot
// 503, disqualified for Chile) matured 9 hours in chamber "01". Their
// quartering boxes are "R" + record (13 digits) + side + piece.
//
// Each case runs in a transaction rolled back afterwards.

#include "BancoTeste.h"
#include "ExigenciasDestino.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDate>

using namespace Qt::StringLiterals;
using namespace desossa;
using desossa::teste::TesteComBanco;

namespace {

// Checks which raw material a production order's destinations accept, by running ExigenciasDestino
// against the demo database. The fixture opens a transaction before each test and undoes it
// afterwards, so the tests can rewrite destinations, lots and readings in place. The raw material
// built by quarto goes with a side into verificarExigenciasDestino, and the returned verdict is
// compared in acceptance, message, font size and error flags. One checker object serves many data
// changes within a test, so the expected results hold only if it reads the rules from the database
// at each call. The procedence check and the text helpers have tests of their own.
QString caixaQuarto(int registro, int banda, int peca)
{
    // The record is padded with zeros to 13 digits, then side and piece follow as they are. For
    // record 1003, side 1, piece 3 the result is "R000000000100313". Side and piece are not
    // padded, so each must be a single digit for the positions to hold.
    return u"R%1%2%3"_s.arg(registro, 13, 10, QChar(u'0')).arg(banda).arg(peca);
}

// Gives a day in the dd/MM/yyyy form the messages use, moved by the given number of days: hoje(-2)
// is the day before yesterday. It takes the date of the test machine while the statements use the
// database's current_date, so the expected texts match only when both are on the same day.
QString hoje(int dias = 0)
{
    return QDate::currentDate().addDays(dias).toString(u"dd/MM/yyyy"_s);
}

} // namespace

class ExigenciasDestinoTeste : public TesteComBanco
{
protected:
    // The base class prepares the connection first, then the transaction opens on it. A failed
    // assertion here makes GoogleTest skip the test body, so no statement of a test runs outside a
    // transaction.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ASSERT_TRUE(db().transaction());
    }
    // Runs after a failed assertion too, so the data a test changed does not reach the next one.
    void TearDown() override { db().rollback(); }

    // The raw material as label reading leaves it for the confirmation: a
    // quartering box read in "Leitor e Balança", its carcass weighing known.
    static MateriaPrimaDestino quarto(double ordem, int registro, int banda, int peca = 3)
    {
        MateriaPrimaDestino mp;
        mp.idOrdemProducao = ordem;
        mp.codigoEmpresa = 1;
        // An ordinary operation. The reprocess case replaces it with 'R', which is expected to
        // bypass the checks.
        mp.operacao = u"N"_s;
        mp.formaEntrada = 3;
        mp.caixa.numeroCaixa = caixaQuarto(registro, banda, peca);
        mp.idRegistroAbate = registro;
        // The demo data numbers a carcass weighing 1000 above its slaughter record: record 1003
        // has weighing 2003. The test that lets the check find the carcass by its box expects this
        // same pair.
        mp.idCarcacaPesagem = registro + 1000;
        // The age range is read from the record's age class and comes back as one text, such as
        // "30-36" for record 1011, because the helper returns a single value. The query runs
        // whenever quarto is called, so it sees the changes made so far in the transaction.
        const QVariant idade = valor(
            u"SELECT i.meses_inicio || '-' || i.meses_fim FROM korva_pec.registro_abate r "
            "JOIN korva_pec.idade i ON i.id_idade = r.id_idade WHERE r.id_registro_abate = %1"_s
                .arg(registro));
        // The text is split at the hyphen, "30-36" giving 30 here and 36 on the next line. An
        // empty text would become 0 in both.
        mp.minimoMesesCronologia = idade.toString().section(u'-', 0, 0).toDouble();
        mp.maximoMesesCronologia = idade.toString().section(u'-', 1, 1).toDouble();
        return mp;
    }
};

// One refusal or acceptance of the destination check: the data changed for
// it, the raw material and side, and the message (empty = accepted).
struct Caso
{
    const char* nome;
    QStringList preparacao;
    // A function rather than a value, so the raw material is built when the case runs, after its
    // preparation statements, and not while the table is being filled.
    std::function<MateriaPrimaDestino()> materiaPrima;
    // The side as the check receives it, passed apart from the raw material: "1" or "2" for
    // quarters, "A" for the stock boxes.
    QString banda;
    QString mensagem;
    // The font size expected with the refusal. Like somErro below, it is compared only when a
    // message is given, so accepted cases leave both at their defaults.
    int tamanho = 0;
    bool somErro = false;
};

// Each row changes as little as it can from a neighbouring row, so a failure points to one rule.
// Several acceptances repeat a refused raw material with one condition altered, and a new rule is
// best added as such a pair.
TEST_F(ExigenciasDestinoTeste, RegrasEMensagensDoDestino)
{
    const QString semRegistro =
        u"A etiqueta lida não foi gerada pela pesagem de Quarteio!\n"
        u"Não é possível obter dados necessários para validação de exigências do destino informado "
        u"nos "
        u"Itens da Ordem de Venda desta O.P. !\nEsta etiqueta não pode ser lida nesta O.P.!"_s;
    const QString semParametrizacao =
        u"Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta "
        u"Ordem de "
        u"Produção.\nAcesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!"_s;
    // Ends right after SET, so a case appends its column assignments and its own WHERE clause.
    // Without that clause the statement would change the requirements of every destination.
    const QString chDestino = u"UPDATE korva_pec.destino_abate SET "_s;
    // Takes the raw material by value and returns the changed copy, so it can wrap a call of
    // quarto. The flag decides some cases by itself: with the procedence pairs deleted, the same
    // quarter is refused with it and accepted without it.
    auto ue = [](MateriaPrimaDestino mp) {
        mp.habilitadoUE = true;
        return mp;
    };

    const std::vector<Caso> casos = {
        {"quarter of today on the Chilean order: accepted",
         {},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         {}},
        {"side B classified U is not allowed for Chile",
         {},
         [] { return quarto(1004, 1004, 2); },
         u"2"_s,
         u"O Mercado Destino \"CHILE\" da O.V. não permite a Classificação Chile \"U\""_s,
         18},
        {"side A of the same carcass (V) passes",
         {},
         [] { return quarto(1004, 1004, 1); },
         u"1"_s,
         {}},
        {"reprocess order skips every check",
         {},
         [] {
             // The same carcass side that the second case refuses for its classification "U". Its
             // acceptance here can therefore come only from the operation set on the next line.
             auto mp = quarto(1004, 1004, 2);
             mp.operacao = u"R"_s;
             return mp;
         },
         u"2"_s,
         {}},
        {"product moved by 'S' skips every check",
         {},
         [] {
             // Again the side refused for "U", with the operation left at 'N', so this case
             // isolates the form of movement.
             auto mp = quarto(1004, 1004, 2);
             mp.formaMovimentacao = u"S"_s;
             return mp;
         },
         u"2"_s,
         {}},
        {"stock box of the planning passes",
         {},
         [] {
             // Built by hand instead of by quarto because a stock box has no slaughter record: the
             // record and weighing ids stay as the type initialises them, and the check has just
             // the box number to go by.
             MateriaPrimaDestino mp;
             mp.idOrdemProducao = 1004;
             mp.codigoEmpresa = 1;
             mp.formaEntrada = 3;
             mp.caixa.numeroCaixa = u"00010001"_s;
             return mp;
         },
         u"A"_s,
         {}},
        {"box without planning, reception nor slaughter record",
         {},
         [] {
             // Filled like the stock box above except for the number. The different verdict thus
             // comes from what the database holds for box 00010008 and not from the other fields.
             MateriaPrimaDestino mp;
             mp.idOrdemProducao = 1004;
             mp.codigoEmpresa = 1;
             mp.formaEntrada = 3;
             mp.caixa.numeroCaixa = u"00010008"_s;
             return mp;
         },
         u"A"_s,
         semRegistro,
         16,
         true},
        {"lot disqualified for the order's destination",
         {},
         [] { return quarto(1004, 1011, 1); },
         u"1"_s,
         u"Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado "
         u"de "
         u"Destino CL!"_s,
         18},
        {"order without destinations still refuses a disqualified lot",
         {u"INSERT INTO korva_pec.lote_abate_desclassificacao (id_lote_abate, id_destino_abate) VALUES (503, 1)"_s},
         [] { return quarto(1001, 1011, 1); },
         u"1"_s,
         u"Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado "
         u"de "
         u"Destino MI!"_s,
         18},
        {"order without destinations accepts the lot otherwise",
         {},
         [] { return quarto(1001, 1011, 1); },
         u"1"_s,
         {}},
        {"UE plant without procedence pairs",
         {u"DELETE FROM korva_pec.destino_abate_procedencia WHERE id_destino_abate = 3"_s},
         [ue] { return ue(quarto(1004, 1003, 1)); },
         u"1"_s,
         semParametrizacao,
         18},
        {"no procedence pairs outside a UE plant: nothing to check",
         {u"DELETE FROM korva_pec.destino_abate_procedencia WHERE id_destino_abate = 3"_s},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         {}},
        {"UE plant: destination refuses the procedence",
         {u"UPDATE korva_pec.destino_abate_procedencia SET permitir = 0 WHERE id_destino_abate = 3"_s},
         [ue] { return ue(quarto(1004, 1003, 1)); },
         u"1"_s,
         u"O Mercado Destino \"CL\" - CHILE da O.V. não permite carcaças habilitada para \"SB\" - "
         u"RASTREADO "
         u"SISBOV"_s,
         18},
        {"order without slaughter date",
         {u"UPDATE korva_pcp.ordem_producao SET data_abate = NULL WHERE id_ordem_producao = 1004"_s},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         u"Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção "
         u"na Aba "
         u"\"Lote Matéria-Prima\"."_s,
         20,
         true},
        {"slaughter dates differ",
         {u"UPDATE korva_pcp.ordem_producao SET data_abate = current_date - 2 WHERE id_ordem_producao = 1004"_s},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         u"A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). \nE o "
         u"destino "
         u"informado na Ordem de Venda exige que essas datas sejam iguais.!"_s.arg(hoje(-2),
                                                                                   hoje()),
         20,
         true},
        {"pH required, no reading",
         {chDestino + u"ph = 1 WHERE id_destino_abate = 3"_s,
          u"DELETE FROM korva_pec.historico_abertura_camara_item WHERE id_registro_abate = 1003"_s},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         u"PH não informado para esta Carcaça!\nData Abate: %1\nSequência: 3"_s.arg(hoje()),
         22,
         true},
        {"UE plant: pH outside the unmatured window",
         {chDestino + u"ph = 1, minimo_ph = 5.5, maximo_ph = 5.55 WHERE id_destino_abate = 3"_s},
         [ue] { return ue(quarto(1004, 1003, 1)); },
         u"1"_s,
         u"Esta carcaça não está classificada por PH!\nPH Carcaça = 5,59\nPH Mercado Destino = 5,5 a 5,55"_s,
         22,
         true},
        {"UE plant: pH inside the window",
         {chDestino + u"ph = 1, minimo_ph = 5.5, maximo_ph = 5.6 WHERE id_destino_abate = 3"_s},
         [ue] { return ue(quarto(1004, 1003, 1)); },
         u"1"_s,
         {}},
        {"model B demands EX",
         {chDestino + u"ph = 1 WHERE id_destino_abate = 3"_s},
         [] { return quarto(1004, 1004, 1); },
         u"1"_s,
         u"Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \nE o "
         u"destino "
         u"informado na Ordem de Venda exige que o PH seja verificado.!!"_s,
         20,
         true},
        {"model N accepts NR",
         {chDestino + u"ph = 1, modelo_rastreabilidade = 'N' WHERE id_destino_abate = 3"_s},
         [] { return quarto(1004, 1004, 1); },
         u"1"_s,
         {}},
        {"model N refuses NE",
         {chDestino + u"ph = 1, modelo_rastreabilidade = 'N' WHERE id_destino_abate = 3"_s,
          u"UPDATE korva_pec.historico_abertura_camara_item SET resultado_classificacao = 'NE' WHERE id_registro_abate = 1004"_s},
         [] { return quarto(1004, 1004, 1); },
         u"1"_s,
         u"Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não Exportável "
         u"na "
         u"Digitação de PH. \nE o destino informado na Ordem de Venda exige que o PH seja verificado.!!"_s,
         20,
         true},
        {"maturation required, chamber not matured",
         {chDestino +
          u"tempo_maturacao = 1, qtde_tempo_maturacao = 24 WHERE id_destino_abate = 3"_s},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         u"A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!"_s,
         22,
         true},
        {"matured 20 hours against 24",
         {chDestino +
              u"tempo_maturacao = 1, qtde_tempo_maturacao = 24 WHERE id_destino_abate = 3"_s,
          u"UPDATE korva_pec.historico_abertura_camara_item SET maturacao = 1 WHERE id_registro_abate = 1003"_s,
          u"UPDATE korva_pec.historico_abertura_camara SET data_fechamento_camara = current_date - "
          u"1 + time "
          u"'09:30' WHERE id_historico_abertura_camara = 2"_s},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         u"A quantidade de tempo de maturação - 24 hora(s) -  é maior que o intervalo entre o "
         u"fechamento e a "
         u"abertura da câmara (02 - CÂMARA DE RESFRIAMENTO DE CARCAÇAS) - 20 hora(s) -. \nE o "
         u"destino "
         u"informado na Ordem de Venda exige que seja maior ou igual.!!"_s,
         20,
         true},
        {"matured 20 hours against 20",
         {chDestino +
              u"tempo_maturacao = 1, qtde_tempo_maturacao = 20 WHERE id_destino_abate = 3"_s,
          u"UPDATE korva_pec.historico_abertura_camara_item SET maturacao = 1 WHERE id_registro_abate = 1003"_s,
          u"UPDATE korva_pec.historico_abertura_camara SET data_fechamento_camara = current_date - "
          u"1 + time "
          u"'09:30' WHERE id_historico_abertura_camara = 2"_s},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         {}},
        {"disqualification motives of both sides and of this side",
         {chDestino + u"classificado_abate = 1 WHERE id_destino_abate = 3"_s,
          u"INSERT INTO korva_pec.destino_abate_motivo VALUES (3, 'ABSCESSO', 1), (3, 'HEMATOMA', 1)"_s,
          u"INSERT INTO korva_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, "
          u"banda, "
          u"motivo_desclassificacao) VALUES (91, 1003, 'AB', 'CONTUSÃO GRAVE'), (92, 1003, 'A', "
          u"'ABSCESSO'), "
          u"(93, 1003, 'B', 'HEMATOMA')"_s},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         u"Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino "
         u"CL\nMotivo(s) "
         u":ABSCESSO , CONTUSÃO GRAVE"_s,
         18},
        {"motives of the other side only",
         {chDestino + u"classificado_abate = 1 WHERE id_destino_abate = 3"_s,
          u"INSERT INTO korva_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, "
          u"banda, "
          u"motivo_desclassificacao) VALUES (93, 1003, 'B', 'CONTUSÃO GRAVE')"_s},
         [] { return quarto(1004, 1003, 1); },
         u"1"_s,
         {}},
        {"demo destination US refuses 30 to 36 months",
         {},
         [] { return quarto(1011, 1011, 1); },
         u"1"_s,
         u"Esta carcaça possui uma cronologia(30 - 36) não válida para o Destino da Ordem de Venda "
         u"que prevê "
         u"Cronologia de \"0 à 30\". \nO destino informado na Ordem de Venda exige que a "
         u"Cronologia seja "
         u"válida!!"_s,
         18,
         true},
        {"demo destination US accepts carcass 1012",
         {},
         [] { return quarto(1011, 1012, 1); },
         u"1"_s,
         {}},
    };

    const ExigenciasDestino exigencias;
    // The cases share one transaction and one checker. Nothing may pass from one to the next,
    // which the savepoint inside the loop takes care of, so their order does not matter.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A savepoint is needed because the fixture's transaction is already open. Reusing the
        // name on each pass is allowed in PostgreSQL, where the newest savepoint of that name is
        // the one rolled back to.
        executar(u"SAVEPOINT caso"_s);
        for (const QString& sql : c.preparacao)
            executar(sql);
        // The raw material is built here, inside the savepoint, so quarto reads the prepared data.
        const VerificacaoDestino v =
            exigencias.verificarExigenciasDestino(c.materiaPrima(), c.banda);
        // Undone before the expectations, since the accepted branch leaves the pass early with
        // continue. The verdict is already held in v and does not depend on the data any more.
        executar(u"ROLLBACK TO SAVEPOINT caso"_s);
        // An accepted case must also leave no notice and no reader error. The loop then moves on,
        // because the remaining fields describe refusals.
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(v.aceita) << v.aviso.texto.toStdString();
            EXPECT_TRUE(v.aviso.vazio());
            EXPECT_FALSE(v.erroLeitor);
            continue;
        }
        EXPECT_FALSE(v.aceita);
        EXPECT_EQ(v.aviso.texto, c.mensagem);
        // Refusals of the destination check are shown as a line, unlike those of
        // verificarProcedencia, which are expected in the form Erro.
        EXPECT_EQ(v.aviso.forma, AvisoOperador::Forma::Linha);
        EXPECT_EQ(v.aviso.tamanhoFonte, c.tamanho);
        EXPECT_TRUE(v.aviso.marcaErro);
        EXPECT_TRUE(v.erroLeitor);
        // Compared case by case because refusals differ in it: the disqualified lot expects no
        // error sound, while the box without a slaughter record expects one.
        EXPECT_EQ(v.somErro, c.somErro);
    }
}

// Two destinations with age windows 6-30 and 12-24 months: only carcasses
// whose range lies inside 12-24 enter.
TEST_F(ExigenciasDestinoTeste, CronologiaDeDoisDestinos)
{
    // The wider of the two windows. Destination 3 already belongs to order 1004 through sales
    // order 9001, so changing its requirement is enough.
    executar(
        u"UPDATE korva_pec.destino_abate SET exigencia_cronologia = 1, mes_minimo_cronologia = 6, "
        "mes_maximo_cronologia = 30 WHERE id_destino_abate = 3"_s);
    // The narrower window, inside the first. Destination 4 does not reach the order until the two
    // inserts below link it.
    executar(
        u"UPDATE korva_pec.destino_abate SET exigencia_cronologia = 1, mes_minimo_cronologia = 12, "
        "mes_maximo_cronologia = 24, classificado_abate = 0 WHERE id_destino_abate = 4"_s);
    executar(
        u"INSERT INTO korva_ven.ordem_venda (id_ordem_venda, id_destino_abate) VALUES (9099, 4)"_s);
    // Planning table 103 is the one order 1004 produces from. This item ties it to sales order
    // 9099 and so brings destination 4 into the order's rules.
    executar(u"INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, "
             u"sequencial_produto, "
             "id_ordem_venda) VALUES (1039, 103, 18, 9099)"_s);

    const ExigenciasDestino exigencias;
    const RegrasDestino r = exigencias.regrasDestino(1004);
    EXPECT_EQ(r.ordemExportacao, 4); // destination rows: three items for CL, one for CN
    // The windows are intersected: the larger of the minimums 6 and 12 is kept here, and the
    // smaller of the maximums 30 and 24 on the next line.
    EXPECT_EQ(r.mesMinimoCronologia, 12);
    EXPECT_EQ(r.mesMaximoCronologia, 24);
    EXPECT_EQ(r.dataAbateOp, QDate::currentDate());

    const struct
    {
        // Both limits are inclusive, so 12-24 itself passes. 6-24 fails by its minimum alone and
        // 12-30 by its maximum alone, which shows that each end is tested separately, and 0-99
        // fails by both.
        double minimo, maximo;
        bool aceita;
    } faixas[] = {{12, 24, true}, {14, 20, true}, {6, 24, false}, {12, 30, false}, {0, 99, false}};
    for (const auto& f : faixas) {
        MateriaPrimaDestino mp = quarto(1004, 1003, 1);
        // Replaces the age quarto read from the database, so one carcass can stand for each range
        // while its other data stay acceptable.
        mp.minimoMesesCronologia = f.minimo;
        mp.maximoMesesCronologia = f.maximo;
        const VerificacaoDestino v = exigencias.verificarExigenciasDestino(mp, u"1"_s);
        EXPECT_EQ(v.aceita, f.aceita) << f.minimo << "-" << f.maximo;
        // The message must quote the intersected window, not that of either destination taken
        // singly.
        if (!f.aceita)
            EXPECT_TRUE(v.aviso.texto.contains(u"Cronologia de \"12 à 24\""_s))
                << v.aviso.texto.toStdString();
    }
}

// Without the carcass known, the check finds it by the box's quartering and
// hands both ids back; in "Leitor" the box as read is used, in the other
// forms it is looked up again (a box consumed meanwhile is no longer found).
TEST_F(ExigenciasDestinoTeste, CarcacaPelaCaixaEReleituraDaCaixa)
{
    const ExigenciasDestino exigencias;
    MateriaPrimaDestino mp = quarto(1004, 1003, 1);
    // With both ids at 0 the check has to resolve the carcass from the box number, which quarto
    // still filled with "R000000000100313".
    mp.idRegistroAbate = 0;
    mp.idCarcacaPesagem = 0;
    VerificacaoDestino v = exigencias.verificarExigenciasDestino(mp, u"1"_s);
    EXPECT_TRUE(v.aceita) << v.aviso.texto.toStdString();
    // The caller gets the ids from the verdict: the raw material passed in is not where the test
    // looks for them.
    EXPECT_EQ(v.idRegistroAbate, 1003);
    EXPECT_EQ(v.idCarcacaPesagem, 2003);

    // A stock box as read in "Leitor" passes on its planning item; looked up
    // again in "Balança" after being cancelled, it is no box at all.
    executar(u"UPDATE korva_pcp.lote_entrada SET cancelado = 1 WHERE numero_caixa = '00010001'"_s);
    MateriaPrimaDestino estoque;
    estoque.idOrdemProducao = 1004;
    estoque.codigoEmpresa = 1;
    // Entry form 2 is "Leitor". The box's ids below are filled as its reading would leave them,
    // and they are enough for acceptance although the box is cancelled in the database by now.
    estoque.formaEntrada = 2;
    estoque.caixa.numeroCaixa = u"00010001"_s;
    estoque.caixa.idLoteEntrada = 501;
    estoque.caixa.idItemTabelaPcp = 1073;
    EXPECT_TRUE(exigencias.verificarExigenciasDestino(estoque, u"A"_s).aceita);
    // Entry form 0 is "Balança". Nothing else changes, so the refusal comes from looking the box
    // up again and not finding it.
    estoque.formaEntrada = 0;
    v = exigencias.verificarExigenciasDestino(estoque, u"A"_s);
    EXPECT_FALSE(v.aceita);
    // 16 is the font size of the refusal for a box without a slaughter record in the case table,
    // which tells this refusal from the others there.
    EXPECT_EQ(v.aviso.tamanhoFonte, 16);
    // In "Leitor" a hook rack being read also reopens the box.
    estoque.formaEntrada = 2;
    // Form 2 was accepted a moment ago with the same box, so this flag alone turns the verdict.
    estoque.lendoGancheira = true;
    EXPECT_FALSE(exigencias.verificarExigenciasDestino(estoque, u"A"_s).aceita);
}

// The refusal for missing procedence pairs in a UE plant, met while a hook rack is being read. The
// verdict must then also carry the rack's own error flag, so that the caller can tell it from a
// single label's refusal, and no error sound is asked for.
TEST_F(ExigenciasDestinoTeste, GancheiraSemParametrizacaoMarcaErroDaGancheira)
{
    executar(u"DELETE FROM korva_pec.destino_abate_procedencia WHERE id_destino_abate = 3"_s);
    MateriaPrimaDestino mp = quarto(1004, 1003, 1);
    mp.habilitadoUE = true;
    mp.lendoGancheira = true;
    const VerificacaoDestino v = ExigenciasDestino().verificarExigenciasDestino(mp, u"1"_s);
    EXPECT_FALSE(v.aceita);
    EXPECT_TRUE(v.erroEtqGancheira);
    EXPECT_FALSE(v.somErro);
}

// The procedence check of the reader: line 1 validates procedences; order
// 1004 allows only SB.
TEST_F(ExigenciasDestinoTeste, Procedencia)
{
    const ExigenciasDestino exigencias;
    // The placeholder takes the allowed procedences, or a whole sentence when the order has none,
    // as the last expectation of this test shows.
    const QString recusa =
        u"Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"LG\" e não está "
        u"permitida para esta Ordem de Produção! Procedências permitidas: (%1)!"_s;

    // Carcass 1001 (LG) by its weighing and by its quartering box.
    VerificacaoDestino v = exigencias.verificarProcedencia(1004, 1, 2001, 0);
    // The arguments are the order, the line, the carcass weighing and the stock box, with 0 for
    // the one that is not known. Weighing 2001 belongs to carcass 1001, of procedence LG.
    EXPECT_FALSE(v.aceita);
    EXPECT_EQ(v.aviso.forma, AvisoOperador::Forma::Erro);
    EXPECT_EQ(v.aviso.texto, recusa.arg(u"SB"_s));
    // The same refusal reached without a weighing, from box 11 alone.
    EXPECT_FALSE(exigencias.verificarProcedencia(1004, 1, 0, 11).aceita);

    EXPECT_TRUE(exigencias.verificarProcedencia(1004, 1, 2003, 0).aceita) << "SB is allowed";
    EXPECT_TRUE(exigencias.verificarProcedencia(1004, 2, 2001, 0).aceita)
        << "line 2 does not validate";
    EXPECT_TRUE(exigencias.verificarProcedencia(1004, 1, 0, 501).aceita)
        << "stock box: no slaughter record";

    // The box's own procedence comes before the record's.
    executar(u"UPDATE korva_pcp.lote_entrada SET procedencia = 6 WHERE id_lote_entrada = 11"_s);
    // Box 11 was refused above through its carcass. After only its own procedence column is set it
    // passes, so that column must win over the slaughter record's value.
    EXPECT_TRUE(exigencias.verificarProcedencia(1004, 1, 0, 11).aceita);

    // An order without allowed procedences refuses the carcass instead of accepting any, and the
    // explanation takes the place of the list in the message.
    executar(u"DELETE FROM korva_pcp.ordem_producao_procedencia WHERE id_ordem_producao = 1004"_s);
    v = exigencias.verificarProcedencia(1004, 1, 2001, 0);
    EXPECT_EQ(
        v.aviso.texto,
        recusa.arg(
            u"Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique."_s));
}

TEST_F(ExigenciasDestinoTeste, ProcedenciasPermitidasEmTextoComVirgulas)
{
    const ExigenciasDestino exigencias;
    EXPECT_EQ(exigencias.procedenciasPermitidas(1001), u"LG,SB"_s);
    // An item is quoted when it holds a space, a comma or a quotation mark, and an inner quotation
    // mark is doubled: Q"R becomes "Q""R". LG needs no quotes and stays bare.
    EXPECT_EQ(ExigenciasDestino::textoVirgulas({u"LG"_s, u"A B"_s, u"X,Y"_s, u"Q\"R"_s}),
              u"LG,\"A B\",\"X,Y\",\"Q\"\"R\""_s);
    EXPECT_EQ(ExigenciasDestino::letraBanda(u"1"_s), u"A"_s);
    EXPECT_EQ(ExigenciasDestino::letraBanda(u"2"_s), u"B"_s);
    // Only "1" and "2" are translated to letters here; a text that already names sides, such as
    // "AB", must come back unchanged.
    EXPECT_EQ(ExigenciasDestino::letraBanda(u"AB"_s), u"AB"_s);
}

#pragma once

#include "AvisoOperador.h"
#include "desossa_production_export.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

namespace desossa {

// What the market destinations of an order's sales orders demand of the
// carcasses that feed it (Q_VerificaDestino, one row aggregated over the
// destinations). Without destinations every flag is off.
struct DESOSSA_PRODUCTION_EXPORT RegrasDestino
{
    bool dataAbate = false;         // slaughter date must equal the order's
    bool ph = false;                // pH checked
    bool tempoMaturacao = false;    // maturation time checked
    bool classificadoAbate = false; // disqualification motives checked
    bool imprimeEtiqueta = false;   // a production label is printed at confirmation
    QDate dataAbateOp;              // the order's slaughter date; invalid when none
    double layout = 0;              // label layout of the destination
    double qtdeTempoMaturacao = 0;  // required maturation hours
    int modeloRastreabilidade = 0;  // 'S' 3, 'B' 2, 'N' 1, none 0
    bool exigenciaCronologia = false;
    double mesMinimoCronologia = 0;  // largest minimum among destinations demanding age
    double mesMaximoCronologia = 99; // smallest maximum among them
    double minimoPhMaturado = 0;
    double maximoPhMaturado = 99;
    double minimoPh = 0;
    double maximoPh = 99;
    bool ativo = false;      // the layout is active
    int ordemExportacao = 0; // number of destination rows

    // The destinations demand something of the carcass itself.
    bool exigeCarcaca() const { return dataAbate || ph || tempoMaturacao || exigenciaCronologia; }
};

// The raw-material box being checked, as the station read it (Q_LoteEntrada).
struct DESOSSA_PRODUCTION_EXPORT CaixaDestino
{
    double idLoteEntrada = 0; // 0: no box found
    QString numeroCaixa;      // the box number, or the code read when no box was found
    double idItemTabelaPcp = 0;
    double idItemRecepcaoProduto = 0;
    double idQuarteio = 0;
};

// What the destination check needs from the station.
struct DESOSSA_PRODUCTION_EXPORT MateriaPrimaDestino
{
    double idOrdemProducao = 0; // the order chosen on the station
    double codigoEmpresa = 0;   // company of the line: the box is looked up again in it
    QString operacao;           // the order's OPERACAO ('R' = reprocess)
    QString formaMovimentacao;  // vFormaMovimentacao of the order's product
    int formaEntrada = 0;       // 0 "Balança", 1 "Manual", 2 "Leitor", 3 "Leitor e Balança"
    bool lendoGancheira = false;
    bool habilitadoUE = false;
    CaixaDestino caixa;
    double idRegistroAbate = 0;  // of the label read; 0 = not known
    double idCarcacaPesagem = 0; // of the label read
    double minimoMesesCronologia = 0;
    double maximoMesesCronologia = 0;
};

// Outcome of a check. Accepted: `aceita`, nothing else set but the ids.
// Refused: `aviso` is the message for the operator (the station shows it and
// sets v_erro), and the flags say what else the station does.
struct DESOSSA_PRODUCTION_EXPORT VerificacaoDestino
{
    bool aceita = true;
    AvisoOperador aviso;
    // Reader error: erroUSB := true when "F12 - Manual " is ticked, the entry
    // form reads labels and the reader is a keyboard reader.
    bool erroLeitor = false;
    // The station plays its error sound (TocarSom(1)) besides the window's.
    bool somErro = false;
    // A box of the hook rack being read was refused.
    bool erroEtqGancheira = false;
    // The carcass as found (the station keeps them in id_registro_abate and
    // id_carcaca_pesagem); the input values when nothing new was found.
    double idRegistroAbate = 0;
    double idCarcacaPesagem = 0;
    // v_mensagens_motivos: the disqualification motives, " , " between them.
    QString motivos;
};

// The two checks that the weighing station runs on raw material identified
// by its label, against the market destinations of the order: the full
// destination check (confirmation and pallet consumption) and the procedence
// check (reader handler). Both only read the database, on a database name of
// BaseDados ("Data_Base" by default); they show nothing: a refusal comes back
// as the message to show. Database errors propagate.
class DESOSSA_PRODUCTION_EXPORT ExigenciasDestino
{
    Q_DECLARE_TR_FUNCTIONS(desossa::ExigenciasDestino)

public:
    explicit ExigenciasDestino(QString nomeBase = QStringLiteral("Data_Base"));

    // verificarExigenciasDestino: may the raw material enter the order? The
    // side is "1" (side 'A'), "2" (side 'B') or any other text, used as it is.
    VerificacaoDestino verificarExigenciasDestino(const MateriaPrimaDestino& mp,
                                                  const QString& banda) const;

    // verificarProcedencia: accepted unless the line validates procedences
    // (ATIVAR_VALIDACAO_PROCEDENCIA) and the order does not allow the
    // procedence of the carcass's slaughter record; the refusal is an error
    // dialog. Raw material without a slaughter record has no procedence to
    // check and is accepted.
    VerificacaoDestino verificarProcedencia(double idOrdemProducao, double idLinhaProducao,
                                            double idCarcacaPesagem, double idLoteEntrada) const;

    RegrasDestino regrasDestino(double idOrdemProducao) const;
    // The destinations of the order for which the slaughter lot is
    // disqualified; empty when none.
    QString desclassificaLoteAbate(double idLoteAbate, double idOrdemProducao) const;
    // The procedence abbreviations the order allows, comma-separated, or
    // "Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor,
    // verifique." when it allows none.
    QString procedenciasPermitidas(double idOrdemProducao) const;
    // Q_LoteEntrada for the check: the company's box of that number that is
    // not cancelled, not shipped and not tied to a sales order item.
    CaixaDestino caixa(const QString& numeroCaixa, double codigoEmpresa) const;

    // "1" -> "A", "2" -> "B", anything else as it is.
    static QString letraBanda(const QString& banda);
    // Items joined with commas; an item holding a blank, a comma or a double
    // quote is enclosed in double quotes with its quotes doubled.
    static QString textoVirgulas(const QStringList& itens);

private:
    QString m_base;
};

} // namespace desossa

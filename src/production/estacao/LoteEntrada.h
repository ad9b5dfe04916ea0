#pragma once

#include "desossa_production_export.h"

#include <QDate>
#include <QString>

namespace desossa {

// A raw-material box (KORVA_PCP.LOTE_ENTRADA) as the station reads it by its
// box number: with its product, reception item, quarter, pallet and
// warehouse. Identifiers are 0 when null; `idLoteEntrada` 0 = no box.
struct DESOSSA_PRODUCTION_EXPORT LoteEntrada
{
    double idLoteEntrada = 0;
    QString numeroCaixa;
    double sequencialProduto = 0;
    double peso = 0;
    QString especieMovimento;
    int liberado = 0;
    QDate dataValidade;
    // The box's pieces when the product counts shipped quantity, else 1.
    double quantidade = 1;
    int apuracaoQuantidadeExpedida = 0;
    double codigoAlmoxarifado = 0;
    double idEnderecoAlmoxarifado = 0;
    double idPallet = 0;
    double idItemRecepcaoProduto = 0;
    double idItemTabelaPcp = 0;
    int bloqueado = 0;
    QDate dataAbate;
    QString codigoSif;
    double idRastreioOrigem = 0;
    QString tipoClassificacao;
    QString codigoProduto;
    QString descProduto;
    int produtoComposto = 0; // the reception item has an origin product
    double idQuarteio = 0;
    int desmontarAutomatico = 0; // of its pallet
    double idRecepcaoProduto = 0;
    QString formaMovimentacao;
    QString movimentacaoProducao;
    double tipoMovimento = 0;
    double idParametroLote = 0;
    double idLinhaProducao = 0;
    int desossa = 0;
    QString idGancheira;
    // Read with the box for the label reading, so that one statement answers
    // them: a deboning weighing of the box exists; its quarter's carcass
    // weighing and side; the sobra_producao of its lot parameter; the kind of
    // its tracked reception (empty without one); the server's date.
    bool pesadaNaDesossa = false;
    double idCarcacaPesagemQuarteio = 0;
    int bandaQuarteio = 0;
    double sobraProducao = 0;
    QString tipoRecepcaoRastreada;
    QDate hojeServidor;

    bool existe() const { return idLoteEntrada != 0; }
};

// Q_LoteEntrada: the company's box of a box number that is not cancelled
// (consumed), not shipped and not tied to a sales order item, the newest
// when several carry the number. The number is a bound value, whatever it
// holds. On a database name of BaseDados ("Data_Base" by default); database
// errors propagate. Used by label reading, the destination check, the undo
// of a weighing, label reversal and return weighing.
class DESOSSA_PRODUCTION_EXPORT Q_LoteEntrada
{
public:
    explicit Q_LoteEntrada(QString nomeBase = QStringLiteral("Data_Base"));

    LoteEntrada abrir(const QString& numeroCaixa, double codigoEmpresa) const;

private:
    QString m_base;
};

} // namespace desossa

#pragma once

#include "desossa_production_export.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace desossa {

// Undo of the last weighing of an order ("F10-&Ultima"), without the
// station's questions: reading the last weighing (Q_UltimoPeso), the hook rack
// its label hangs on, the boxes to give back, and the reversal itself.
//
// The reversal is one transaction on the given connection: the order row is
// locked first (SELECT ... FOR UPDATE), so undos and confirmations of the
// same order on other terminals wait for each other; under the lock the
// weighing chosen is checked to be still the last one of the order (same id)
// and the order to be still open. Anything else changes nothing. Then every
// row goes or none does: the stock-movement links and rows of the weighing
// (and of the other reader weighings of the same box), the weighing, every
// weighing that consumed the box, the composite box's stock entry, and the
// box made available again.
class DESOSSA_PRODUCTION_EXPORT EstornoUltimaPesagem
{
public:
    struct UltimaPesagem
    {
        bool existe = false;
        double idPesagemDesossa = 0;
        double numero = 0;
        QString etiquetaRastreabilidade;
        double idQuarteio = 0;
        QString numeroCaixa; // box of the weighing (numero_caixa of its lote_entrada)
    };
    // A box given back by the reversal (TEtiqueta's box fields; all empty or 0
    // when the box is not found).
    struct Caixa
    {
        double idLoteEntrada = 0;
        QString especieMovimento;
        QString numeroCaixa;
        double tipoMovimento = 0;
        double peso = 0;
        double idParametroLote = 0;
        double quantidade = 0;
        double idLinhaProducao = 0;
        double codigoAlmoxarifado = 0;
        double sequencialProduto = 0;
        int flagProdutoComposto = 0;
        int flagDesossa = 0;
    };
    enum class Resultado {
        Estornada,      // the rows are gone
        SemPesagem,     // the order has no weighing (for this location)
        Alterada,       // another terminal changed the last weighing meanwhile: nothing done
        OrdemEncerrada, // the order was closed meanwhile: nothing done
    };

    // On a database name of BaseDados ("Data_Base" by default).
    explicit EstornoUltimaPesagem(QString nomeBase = QStringLiteral("Data_Base"));

    // Q_UltimoPeso: the weighing with the greatest number of the order among
    // those of the location (0 = without location).
    UltimaPesagem ultimaPesagem(double idOrdemProducao, int idLocalProducao) const;
    // The hook rack of a box label; empty when the box hangs on none.
    QString gancheiraDaEtiqueta(const QString& numeroCaixa) const;
    QList<QString> caixasDaGancheira(const QString& idGancheira) const;
    // Q_LoteEntrada: a box of the company that is not cancelled, not shipped
    // and not tied to a sales order item.
    Caixa caixa(const QString& numeroCaixa, double codigoEmpresa) const;

    // The reversal of `ultima` giving back `caixas` (none, one, or the hook
    // rack's boxes).
    Resultado estornar(double idOrdemProducao, int idLocalProducao, const UltimaPesagem& ultima,
                       const QList<Caixa>& caixas) const;

    // The rows of one weighing and its box, inside the caller's open
    // transaction on `db`: the stock-movement links and rows of the weighing
    // (and of the other reader weighings of the box), the weighing, every
    // weighing that consumed the box, the composite box's stock entry, and
    // the box made available again. Returns how many rows the delete of the
    // weighing itself removed (0: it was gone already). Also used by the
    // label reversal (EstornoEtiqueta).
    static int desfazerPesagem(const QSqlDatabase& db, double idPesagemDesossa,
                               const QString& etiquetaRastreabilidade, const Caixa& caixa);

private:
    QString m_base;
};

} // namespace desossa

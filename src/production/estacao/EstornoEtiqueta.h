#pragma once

#include "desossa_production_export.h"
#include "EstornoUltimaPesagem.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

namespace desossa {

// Reversal of a label read again at the station ("Alt+F10-Et&iq."), without
// the dialog: the code is classified and looked up among the weighings of
// the order (Q_Etiqueta, Q_EtiquetaGancheira), and a confirmed label is
// reversed: its weighings and their stock-movement rows go, the consumed box
// is available again, a composite box gets its stock entry back and an
// automatic quartering taken from a traceability label is reversed.
//
// A hook rack is reversed whole or not at all: every box of the rack is
// looked up in the order first; one that was not weighed in it stops the
// reversal before anything is written. All boxes go in one transaction.
//
// Each reversal runs in one transaction on the given database name that
// first locks the order row (the lock confirmations and F10 take) and then
// the boxes, and checks under those locks that each weighing still consumes
// its box. A confirmation of the same box on another terminal therefore
// either ran first (the box is consumed by it; the reversal finds its own
// weighing gone or the box taken by another and changes nothing) or waits
// and finds the box available again: the box ends consumed once or
// available, never both.
class DESOSSA_PRODUCTION_EXPORT EstornoEtiqueta
{
    Q_DECLARE_TR_FUNCTIONS(desossa::EstornoEtiqueta)

public:
    // TEtiqueta of the reversal: the weighing and the box it consumed.
    struct Etiqueta
    {
        QString CodigoBarras; // the weighing's ETIQUETA_RASTREABILIDADE
        int flagProdutoComposto = 0;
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
        int flagDesossa = 0;
        double idQuarteio = 0;
        double idPesagemDesossa = 0;
        QString codigoProduto;
        QString descricaoProduto;
        QString numeroLote;
        QDate dataProducao;
        double pesoBruto = 0;
        double taraTotal = 0;
    };

    // What the dialog shows of a label found.
    struct Detalhes
    {
        QString produto; // "code - description"
        QString lote;
        QString dataProducao; // dd/MM/yyyy
        QString quantidade;   // "0000"
        QString numeroSerie;
        QString pesoBruto, tara, pesoLiquido; // "0.000"
        QString usuario;
        QString etiqueta;
    };

    enum class Situacao {
        Ignorada,       // no barcode layout for its length: no message
        NaoEncontrada,  // "Etiqueta não Encontrada !"
        CodigoInvalido, // "Código de barra inválido !"
        NaGancheira,    // the box hangs on a hook rack
        Encontrada,     // a weighing of the order (etiqueta)
        Gancheira,      // a hook rack (idGancheira)
    };

    struct Leitura
    {
        Situacao situacao = Situacao::Ignorada;
        QString mensagem; // the operator message (size 27) when refused
        Etiqueta etiqueta;
        QString idGancheira;
        Detalhes detalhes;
        bool podeConfirmar() const
        {
            return situacao == Situacao::Encontrada || situacao == Situacao::Gancheira;
        }
    };

    enum class Resultado {
        Estornada,
        // A box of the hook rack was not weighed in the order: nothing done.
        GancheiraIncompleta,
        // Another terminal changed the weighing or its box meanwhile: nothing done.
        Alterada,
    };

    // codigoEmpresa: the company whose box numbering cuts the box number;
    // versaoControleEstoque: the station's stock control version (the
    // automatic quartering is reversed only with version 1).
    EstornoEtiqueta(double idOrdemProducao, double codigoEmpresa, int versaoControleEstoque,
                    QString nomeBase = QStringLiteral("Data_Base"));

    // consultarEtiqueta: the trimmed code classified and looked up.
    Leitura consultar(const QString& codigo) const;

    // The reversal of one label found by consultar().
    Resultado estornar(const Etiqueta& etiqueta) const;
    // The reversal of a whole hook rack: every box looked up first.
    Resultado estornarGancheira(const QString& idGancheira) const;

    // Q_Etiqueta: the weighing of the order for a code of type 'R'
    // (traceability label) or 'C' (box number). False when none.
    bool localizar(QChar tipo, const QString& valor, Etiqueta* etiqueta) const;

    // Q_VerificaQuarteioAutomatico: the product's code when it is quartered
    // automatically (the station takes it into its product field after the
    // reversal); empty otherwise.
    QString produtoQuarteioAutomatico(const QString& codigoProduto) const;

    static Detalhes detalhesDe(const Etiqueta& e, const QString& usuario);
    static EstornoUltimaPesagem::Caixa caixaDe(const Etiqueta& e);

private:
    void desfazer(const QSqlDatabase& db, const Etiqueta& e) const;

    double m_idOrdem;
    double m_empresa;
    int m_versao;
    QString m_base;
};

} // namespace desossa

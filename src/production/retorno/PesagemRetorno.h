#pragma once

#include "desossa_production_export.h"
#include "TEtiqueta.h"

#include <functional>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace desossa {

// Return weighing of raw material ("Pesagem Retorno de Matéria-Prima")
// without its window: the label of the box the material came from is
// checked against the order, the returned weight becomes a new box with a
// row of KORVA_PEC.ENTRADA_DESOSSA_RETORNO, and the new box's label is
// requested; second copies of return labels (reason and user kept, never a
// new box) and the reversal of a return.
//
// Saving is one transaction (new box and return row, or neither). The
// label is printed after the commit through imprimirEtiqueta (the label
// worker in the screen); a label that fails to print leaves the return
// registered. Statements run on the given database name.
class DESOSSA_PRODUCTION_EXPORT PesagemRetorno
{
    Q_DECLARE_TR_FUNCTIONS(desossa::PesagemRetorno)

public:
    // The order, line and terminal the screen works for.
    struct Contexto
    {
        double idOrdemProducao = 0;
        double idTabelaPcp = 0;
        double idLinhaProducao = 0;
        double codigoEmpresa = 0;
        QString nomeTerminal;
    };

    // Q_DadosEtiqueta: the label read (newest box of that number weighed in
    // the order).
    struct Etiqueta
    {
        double idLoteEntrada = 0;
        QString numeroCaixa;
        double sequencialProduto = 0;
        QVariant dataValidade;
        QVariant dataProducao;
        QVariant tipoEmbalagem;
        QString origem;
        QVariant idItemRecepcaoProduto;
        QVariant idIdioma;
        QString descricao;
        QString codigoProduto;
        QVariant idLayoutExp;
        QString descricaoLinha;
        QVariant dataProgramacao;
        double pesoDesossa = 0;
        double idTabelaPcpProducao = 0;
        QVariant idIdiomaPcp;
        QString codigoSif;
        QVariant dataImpressa;
    };

    // One return of the order (Q_PesagemRetorno), newest first.
    struct Retorno
    {
        double idEntradaDesossaRetorno = 0;
        double idLoteEntradaLido = 0;
        double pesoRetorno = 0;
        double qtdePecasRetorno = 0;
        double idLoteEntradaRetorno = 0;
        QString numeroCaixa;
        QString descricao;
        QString codigoProduto;
        QVariant dataProducao;
        QVariant dataValidade;
        double peso = 0;
        double quantidade = 0;
        int segundaVia = 0;
        int expedido = 0;
        int cancelado = 0;
        QVariant idLayoutExp;
        QVariant idIdioma; // the box's, else the plan's
    };

    // A label to print: the new box and its layout. The screen hands it to
    // the label worker.
    struct PedidoEtiqueta
    {
        double idLoteEntrada = 0;
        QString numeroCaixa;
        double idLayoutImpressao = 0;
        QVariant idIdioma;
        bool imprimir = true; // the product's IMPRIMIR_ETIQUETA_PRODUCAO = 1
        bool segundaVia = false;
        double idMotivoSegundaVia = 0;
    };

    struct Resultado
    {
        bool ok = false;
        QString mensagem; // refusal (font size in tamanhoFonte) or the message line
        int tamanhoFonte = 24;
        bool erroEtiqueta = false; // the refusal concerns the label field
        double idLoteEntrada = 0;  // the new box
        QString numeroCaixa;
    };

    explicit PesagemRetorno(Contexto contexto, QString nomeBase = QStringLiteral("Data_Base"));

    // Step 2 of the label check: a number typed with "<F6>Etiqueta:" shorter
    // than 16 characters whose barcode layout does not give it that length is
    // padded to 16 ("R"/"A" keep their letter). "PA" is left alone.
    static QString completarNumero(const QString& numero, int qtdDigitosLayout);
    QString completarNumero(const QString& numero) const;

    // The label check: the box weighed in the order and its plan active in
    // production control. False with the message in *mensagem.
    bool verificarEtiqueta(const QString& numero, Etiqueta* etiqueta, QString* mensagem) const;

    // Weight already returned from a box (Q_ValidaPesoRestante).
    double pesoRetornado(double idLoteEntradaLido) const;

    // The confirmation: checks 3 to 7 with their messages, then the new box
    // and the return row in one transaction. `etiquetaLida` is the text of
    // the label field; `etiqueta` what verificarEtiqueta found.
    Resultado confirmar(const QString& etiquetaLida, const QString& codigoProduto,
                        const Etiqueta& etiqueta, double pesoLiquido, double tara, int pecas,
                        PedidoEtiqueta* pedido) const;

    QList<Retorno> retornos() const;

    // GerarNumeroCaixaRetorno: the next box number of the line's company;
    // any error gives an empty number.
    QString gerarNumeroCaixaRetorno() const;

    // Second copy: the user must be allowed (PERMITE_IMPRESSAO_2_VIA) and the
    // reason must exist; the box must not be shipped. Returns the request for
    // the worker (segundaVia set); the worker marks and records the copy.
    static bool usuarioPodeSegundaVia(const QString& usuario);
    bool motivoExiste(double idMotivo, QString* descricao) const;

    // The worker's request for a new box's label or a second copy: no
    // progress or status, no box created, no checklist; one label on the
    // station printer's port; second copies with their reason and user.
    TEtiqueta requisicao(const PedidoEtiqueta& pedido, const QString& porta,
                         const QString& usuarioSegundaVia = QString()) const;
    // The request of a second copy of a return's new box.
    static PedidoEtiqueta pedidoSegundaVia(const Retorno& retorno, double idMotivo);

    // The reversal of a return: by box number, or the newest when empty.
    Resultado estornar(const QString& numeroCaixa) const;

    // Product check: the product typed among those weighed in the order's
    // production plan. False when it is not one of them.
    bool verificarProduto(const QString& codigoProduto, QString* descricao) const;

    // A search statement with its bound values (search dialogs, F3).
    struct Pesquisa
    {
        QString sql;
        std::vector<std::pair<QString, QVariant>> binds;
    };
    // The distinct products weighed in the plan ("Código", "Descrição").
    Pesquisa pesquisaProdutos() const;
    // The boxes of the product weighed in the order with the weight already
    // returned from each ("Serial", "Data Produção", "Data Validade", "Peso",
    // "Peso Retornado"); the product code is a bound value.
    Pesquisa pesquisaEtiquetas(const QString& codigoProduto) const;

private:
    Contexto m_ctx;
    QString m_base;
};

} // namespace desossa

// The stored barcode layout and cutting the box number out of a box label,
// against the database (demo layouts and rows of the test).
#include "BancoTeste.h"
#include "LayoutCodigoBarras.h"

#include <gtest/gtest.h>

using namespace desossa;
using namespace Qt::StringLiterals;
using desossa::teste::TesteComBanco;

namespace {

class LayoutLeitor : public TesteComBanco
{
protected:
    // A 20-character layout: box number at 3 with 10 characters, factory
    // code after it with 4.
    static void criarLayout20()
    {
        executar(u"INSERT INTO korva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave)"
                 u" VALUES (90, 'TESTE 20', 20) ON CONFLICT DO NOTHING"_s);
        executar(u"INSERT INTO korva_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras,"
                 u" id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) VALUES"
                 u" (901, 90, 'NUMERO_CAIXA', 3, 10), (902, 90, 'CODIGO_FABRICA', 13, 4) ON CONFLICT DO NOTHING"_s);
    }
    static void imprimeEmpresa(int v)
    {
        executar(u"UPDATE korva_pcp.parametro_numero_etiqueta SET imprime_empresa = %1 WHERE codigo_empresa = 1"_s
                     .arg(v));
    }
};

TEST_F(LayoutLeitor, LocalizaParametros)
{
    struct Caso
    {
        QString coluna;
        int comprimento;
        int posicao, qtd;
    } casos[] = {
        {u"NUMERO_CAIXA"_s, 30, 19, 8},
        {u"CODIGO_FABRICA"_s, 30, 27, 3},
        {u"NUMERO_CAIXA"_s, 8, 1, 8},
        {u"NUMERO_CAIXA"_s, 16, 1, 16},
        {u"NUMERO_CAIXA"_s, 12, 0, 0}, // no layout for that length
        {u"CODIGO_FABRICA"_s, 8, 0, 0}, // no such field in the layout
        {QString(), 30, 1, 2},          // empty name: any field (the first)
    };
    for (const Caso& c : casos) {
        const auto r = LayoutCodigoBarras::LocalizaParametros(c.coluna, c.comprimento);
        EXPECT_EQ(r.posicao, c.posicao) << c.coluna.toStdString() << c.comprimento;
        EXPECT_EQ(r.qtd_digitos, c.qtd) << c.coluna.toStdString() << c.comprimento;
    }
}

TEST_F(LayoutLeitor, NumeroDaCaixaComEsemCodigoDeFabrica)
{
    criarLayout20();
    const QString codigo20 = u"AB0123456789WXYZ0000"_s;
    const QString codigo30 = u"010012340253401234000012340011"_s;
    struct Caso
    {
        int imprime;
        QString codigo;
        bool comFabrica;
        QString numero;
        bool valido;
    } casos[] = {
        {1, codigo20, true, u"0123456789WXYZ"_s, true}, // 10 + 4 from position 3
        {0, codigo20, true, u"0123456789"_s, true},
        {1, codigo20, false, u"0123456789"_s, true},     // the pre-lookup cuts the box field alone
        {1, codigo30, true, u"00001234001"_s, true},
        {0, codigo30, true, u"00001234"_s, true},
        {0, u" \r\n00001234\r\n"_s, true, u"00001234"_s, true}, // normalised first
        {1, u"123456789012"_s, true, QString(), true},          // unknown length: empty and "valid"
    };
    for (const Caso& c : casos) {
        imprimeEmpresa(c.imprime);
        const auto r = LayoutCodigoBarras::cortarNumeroCaixa(c.codigo, 1, c.comFabrica);
        EXPECT_EQ(r.numero, c.numero) << c.codigo.toStdString() << c.imprime;
        EXPECT_EQ(r.valido(), c.valido) << c.codigo.toStdString() << c.imprime;
    }
    EXPECT_EQ(LayoutCodigoBarras::imprimeEmpresa(987), 0); // company without numbering row
}

TEST_F(LayoutLeitor, CodigoMaisCurtoQueOLayoutEInvalido)
{
    // A layout whose box field runs past the end of the code.
    executar(u"INSERT INTO korva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave)"
             u" VALUES (91, 'TESTE 6', 6)"_s);
    executar(u"INSERT INTO korva_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras,"
             u" id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) VALUES"
             u" (911, 91, 'NUMERO_CAIXA', 3, 8)"_s);
    imprimeEmpresa(0);
    const auto r = LayoutCodigoBarras::cortarNumeroCaixa(u"AB1234"_s, 1);
    EXPECT_EQ(r.numero, u"1234"_s);
    EXPECT_FALSE(r.valido());
}

} // namespace

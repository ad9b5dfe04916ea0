/*
 * Asks why a box label is to be printed again and accepts only a reason found in the database.
 * idLoteEntrada must be set before the dialog is shown, because showEvent loads the box through
 * abrirEtiqueta and rejects the dialog when there is none to show. Leaving the reason field runs
 * edtMotivoExit, and B_OKClick runs it once more before accepting.
 */
#include "TF_Impressao2Via.h"

#include "Consulta.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// A null EXPEDIDO counts as not shipped. No row comes back for an unknown box, a shipped one or
// one tied to an order lot, and the caller cannot tell these cases apart.
const QString SqlEtiqueta =
    uR"(SELECT /*PRG #5107*/ lpad(P.CODIGO_PRODUTO, 5, '0') || ' - ' || P.DESCRICAO DESCRICAO_PRODUTO,
       PL.NUMERO_LOTE, L.QUANTIDADE, L.PESO + nvl(L.TARA_TOTAL, 0) PESO_BRUTO, L.TARA_TOTAL,
       L.PESO PESO_LIQUIDO, L.USUARIO_CRIACAO, L.DATA_PRODUCAO, L.NUMERO_CAIXA,
       CASE WHEN L.SEGUNDA_VIA = 1 THEN '2ª VIA' END SEGUNDA_VIA
  FROM KORVA_PCP.LOTE_ENTRADA L
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN KORVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
 WHERE L.ID_LOTE_ENTRADA = CAST(:ID_LOTE_ENTRADA AS numeric)
   AND nvl(L.EXPEDIDO, 0) = 0
   AND L.ID_ITEM_PEDIDO_LOTE IS NULL)"_s;

const QString SqlMotivo =
    u"SELECT /*PRG #5107*/ DESCRICAO FROM KORVA_PCP.MOTIVO_SEGUNDA_VIA WHERE ID_MOTIVO_SEGUNDA_VIA = CAST(:ID AS numeric)"_s;

} // namespace

TF_Impressao2Via::TF_Impressao2Via(QWidget* parent) : TFilter5(parent)
{
    setObjectName(u"F_Impressao2Via"_s);
    auto* topo = new QHBoxLayout;
    auto* rotuloMotivo = new QLabel(this);
    m_rotulos << rotuloMotivo;
    edtMotivo = new QLineEdit(this);
    edtMotivo->setObjectName(u"edtMotivo"_s);
    txtMotivo = new QLabel(u"-"_s, this);
    txtMotivo->setObjectName(u"txtMotivo"_s);
    topo->addWidget(rotuloMotivo);
    topo->addWidget(edtMotivo);
    topo->addWidget(txtMotivo, 1);
    areaTela()->addLayout(topo);
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(u"grpDetalhes"_s);
    auto* form = new QFormLayout(grupo);
    // Adds one row to the form: an empty caption, remembered in m_rotulos, and the value label
    // that is returned. The order of the calls decides which caption each row gets in
    // traduzirTela.
    const auto valor = [&](const char* nome) {
        auto* l = new QLabel(grupo);
        l->setObjectName(QString::fromLatin1(nome));
        auto* r = new QLabel(grupo);
        m_rotulos << r;
        form->addRow(r, l);
        return l;
    };
    txtProduto = valor("txtProduto");
    txtNumeroSerie = valor("txtNumeroSerie");
    txtPesoLiquido = valor("txtPesoLiquido");
    areaTela()->addWidget(grupo);
    grupo->setTitle(tr("Detalhes da Etiqueta"));
    connect(edtMotivo, &QLineEdit::editingFinished, this, [this] { edtMotivoExit(); });
    // Must come after the rows are built, since it writes the captions into the labels collected
    // in m_rotulos.
    traduzirTela();
}

void TF_Impressao2Via::traduzirTela()
{
    TFilter5::traduzirTela();
    setWindowTitle(tr("Impressão Segunda Via "));
    // Captions are matched to m_rotulos by position: 0 is the reason, then the three detail rows.
    // A row added in the constructor needs its text at the same index here, or r[i] would go past
    // the end.
    const QStringList r{tr("Motivo"), tr("Produto"), tr("Número de Série"), tr("Peso Líquido")};
    for (int i = 0; i < m_rotulos.size(); ++i)
        m_rotulos[i]->setText(r[i]);
}

void TF_Impressao2Via::avisar(const QString& texto)
{
    if (mensagem)
        mensagem(texto);
    else
        QMessageBox::information(this, windowTitle(), texto);
}

bool TF_Impressao2Via::abrirEtiqueta()
{
    Consulta q;
    q.setSql(SqlEtiqueta);
    q.bind(u"ID_LOTE_ENTRADA"_s, idLoteEntrada);
    q.abrir();
    if (q.eof())
        return false;
    txtProduto->setText(q.campo(u"DESCRICAO_PRODUTO"_s).toString());
    txtNumeroSerie->setText(q.campo(u"NUMERO_CAIXA"_s).toString());
    // The C locale fixes the decimal point whatever the station's settings, so 12.5 shows as
    // 12.500.
    txtPesoLiquido->setText(
        QLocale(QLocale::C).toString(q.campo(u"PESO_LIQUIDO"_s).toDouble(), 'f', 3));
    return true;
}

void TF_Impressao2Via::showEvent(QShowEvent* e)
{
    TFilter5::showEvent(e);
    if (!abrirEtiqueta()) {
        // Put off to the event loop so that the message and reject() run after the show event has
        // ended. With this as context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] {
            avisar(tr("Número de Etiqueta inexistente ou já expedida!") + u'\r' +
                   tr("Caso a etiqueta for expedida, utilize a reimpressão."));
            reject();
        });
    }
}

// An empty field or "0" clears the description and returns false without a message, so the
// operator can leave the field freely; B_OKClick has its own message for that case.
bool TF_Impressao2Via::edtMotivoExit()
{
    const QString t = edtMotivo->text().trimmed();
    if (t.isEmpty() || t == u"0"_s) {
        edtMotivo->clear();
        txtMotivo->clear();
        return false;
    }
    bool ok = false;
    const double id = t.toDouble(&ok);
    QString descricao;
    // Text that is not a number skips the query and ends in the same "not found" message as an
    // unknown id or a reason with an empty description.
    if (ok) {
        Consulta q;
        q.setSql(SqlMotivo);
        q.bind(u"ID"_s, id);
        q.abrir();
        if (!q.eof())
            descricao = q.campo(0).toString();
    }
    if (descricao.isEmpty()) {
        txtMotivo->clear();
        avisar(tr("Motivo Impressão 2ª Via não Localizado!"));
        edtMotivo->setFocus();
        return false;
    }
    txtMotivo->setText(descricao);
    return true;
}

// Gives 0 for text that is not a number, so the value is meaningful only after the dialog was
// accepted.
double TF_Impressao2Via::motivo() const
{
    return edtMotivo->text().trimmed().toDouble();
}

void TF_Impressao2Via::B_OKClick()
{
    const QString t = edtMotivo->text().trimmed();
    if (t.isEmpty() || t == u"0"_s) {
        avisar(tr("É obrigatório informar o motivo da 2ª Via da Etiqueta!"));
        return;
    }
    // Looks up the text as it is now, because the field may still have the focus and its last edit
    // may not have been checked yet.
    if (!edtMotivoExit())
        return;
    accept();
}

} // namespace desossa

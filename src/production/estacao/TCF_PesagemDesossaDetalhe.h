#pragma once

#include "desossa_production_export.h"
#include "TF_DetailGrid5.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

namespace desossa {

class PainelEspecie;

// Base layer of the weighing station ("Detalhes da Pesagem da Carcaça"): the
// panels every carcass-weighing screen has — the species, typing and quality
// lookups, the number and weight fields, the place of the tare panels, and the
// history grid — on the detail-grid form. The inherited "&Novo" and "&Grava"
// stay hidden and do nothing.
class DESOSSA_PRODUCTION_EXPORT TCF_PesagemDesossaDetalhe : public TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaDetalhe(QWidget* parent = nullptr);

    // Species panel (its look-ups below).
    PainelEspecie* pnlDadosEspecie = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr; // "Espécie"
    QComboBox* DBLookupComboBox2 = nullptr; // "Tipificação"
    QComboBox* DBLookupComboBox3 = nullptr; // "Qualidade"
    QLineEdit* Edit1 = nullptr;             // "Número"
    QLineEdit* Edit2 = nullptr;             // "Peso"
    // Place of the tare panels (PainelTaras: industrial container, reel /
    // hook-rack / balancer tares).
    QFrame* Panel3 = nullptr;
    QVBoxLayout* layoutPanel3 = nullptr;
    // History grid.
    QTableView* DBGrid1 = nullptr;
    QStandardItemModel* modeloHistorico = nullptr;

protected:
    void traduzirTela() override;

private:
    void traduzirBase();
    QLabel* m_lblNumero = nullptr;
    QLabel* m_lblPeso = nullptr;
};

} // namespace desossa

/*
 * Shows three look-ups as combo boxes whose items carry the key of their row as item data. The
 * chosen keys are also held in members, which the index signals keep up to date, so that a
 * selection can be put back later. Filling a box blocks those signals, so `mostrar` copies the
 * keys and announces the species itself. The rows come from `abrir`, which reads them through a
 * temporary entry object, or straight from the caller of `mostrar`.
 */
#include "PainelEspecie.h"

#include "EntradaProdutoEstacao.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace desossa {

PainelEspecie::PainelEspecie(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"pnlDadosEspecie"_s);
    QFont fonte = font();
    fonte.setPointSize(11);
    setFont(fonte);
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    // Puts a label above its combo box in one grid column. The label goes back through the
    // reference because its text is set later, by `traduzirTela`.
    const auto lista = [&](int coluna, QLabel*& rotulo, const QString& nome) {
        rotulo = new QLabel(this);
        auto* c = new QComboBox(this);
        c->setObjectName(nome);
        c->setMinimumWidth(150);
        rotulo->setBuddy(c);
        grade->addWidget(rotulo, 0, coluna);
        grade->addWidget(c, 1, coluna);
        grade->setColumnStretch(coluna, 1);
        return c;
    };
    DBLookupComboBox1 = lista(0, m_lblEspecie, u"DBLookupComboBox1"_s);
    DBLookupComboBox2 = lista(1, m_lblTipificacao, u"DBLookupComboBox2"_s);
    DBLookupComboBox3 = lista(2, m_lblQualidade, u"DBLookupComboBox3"_s);
    // Of the three boxes only the species announces its change; the other two just record their
    // key. Without a current row the key sent is 0.
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        m_especie = chaveAtual(DBLookupComboBox1);
        emit especieAlterada(m_especie);
    });
    connect(DBLookupComboBox2, &QComboBox::currentIndexChanged, this,
            [this] { m_tipificacao = chaveAtual(DBLookupComboBox2); });
    connect(DBLookupComboBox3, &QComboBox::currentIndexChanged, this,
            [this] { m_qualidade = chaveAtual(DBLookupComboBox3); });
    traduzirTela();
}

void PainelEspecie::traduzirTela()
{
    m_lblEspecie->setText(tr("Espécie"));
    m_lblTipificacao->setText(tr("Tipificação"));
    m_lblQualidade->setText(tr("Qualidade"));
}

void PainelEspecie::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange)
        traduzirTela();
    QWidget::changeEvent(evento);
}

void PainelEspecie::setFontes(FonteContexto contexto, FonteDados dados)
{
    m_fonteContexto = std::move(contexto);
    m_fonteDados = std::move(dados);
}

void PainelEspecie::preencher(QComboBox* lista, const QList<QSqlRecord>& linhas,
                              const QString& chave)
{
    // Clearing the box and adding its first item both move the current index. Unblocked, they
    // would record passing keys and announce a species before the list is complete.
    const QSignalBlocker b(lista);
    lista->clear();
    // The key is stored as a double because `selecionar` searches for a double.
    for (const QSqlRecord& r : linhas)
        lista->addItem(r.value(u"descricao"_s).toString(), r.value(chave).toDouble());
    lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
}

double PainelEspecie::chaveAtual(const QComboBox* lista)
{
    return lista->currentIndex() < 0 ? 0.0 : lista->currentData().toDouble();
}

bool PainelEspecie::selecionar(QComboBox* lista, double id)
{
    // With a repeated key the first item wins. An unknown key leaves the current row as it is.
    const int i = lista->findData(id);
    if (i < 0)
        return false;
    lista->setCurrentIndex(i);
    return true;
}

void PainelEspecie::abrir()
{
    EntradaProdutoEstacao entrada;
    // Without both sources the entry object keeps its initial values, and the three reads still
    // run.
    if (m_fonteContexto && m_fonteDados)
        entrada.atualizar(m_fonteContexto(), m_fonteDados());
    mostrar(entrada.lerEspecies(), entrada.lerTipificacoes(), entrada.lerQualidades());
}

void PainelEspecie::mostrar(const QList<QSqlRecord>& especies,
                            const QList<QSqlRecord>& tipificacoes,
                            const QList<QSqlRecord>& qualidades)
{
    preencher(DBLookupComboBox1, especies, u"id_especie_gado"_s);
    // Kept in the order of the combo items, so that item i is row i and its abbreviation and
    // discount can be read by the current index.
    m_tipificacoes = tipificacoes;
    preencher(DBLookupComboBox2, m_tipificacoes, u"id_tipificacao_gado"_s);
    preencher(DBLookupComboBox3, qualidades, u"id_qualidade_carcaca"_s);
    // The index handlers did not run during the filling, so the keys are taken here and the
    // species is announced once, also as 0 when the list is empty.
    m_especie = chaveAtual(DBLookupComboBox1);
    m_tipificacao = chaveAtual(DBLookupComboBox2);
    m_qualidade = chaveAtual(DBLookupComboBox3);
    emit especieAlterada(m_especie);
}

void PainelEspecie::setEditavel(bool editavel)
{
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        c->setEnabled(editavel);
}

bool PainelEspecie::editavel() const
{
    // `setEditavel` switches the three boxes together, so the first one answers for all.
    return DBLookupComboBox1->isEnabled();
}

void PainelEspecie::reselecionar()
{
    // A box already on its recorded key does not move and so emits nothing.
    selecionar(DBLookupComboBox1, m_especie);
    selecionar(DBLookupComboBox2, m_tipificacao);
    selecionar(DBLookupComboBox3, m_qualidade);
}

double PainelEspecie::idEspecieGado() const
{
    return chaveAtual(DBLookupComboBox1);
}

double PainelEspecie::idTipificacaoGado() const
{
    return chaveAtual(DBLookupComboBox2);
}

QString PainelEspecie::siglaTipificacao() const
{
    const int i = DBLookupComboBox2->currentIndex();
    // Covers both no current row (index -1) and an index beyond the rows kept by `mostrar`.
    return i < 0 || i >= m_tipificacoes.size() ? QString()
                                               : m_tipificacoes.at(i).value(u"sigla"_s).toString();
}

double PainelEspecie::descontoTipificacao() const
{
    const int i = DBLookupComboBox2->currentIndex();
    return i < 0 || i >= m_tipificacoes.size()
               ? 0.0
               : m_tipificacoes.at(i).value(u"desconto"_s).toDouble();
}

double PainelEspecie::idQualidadeCarcaca() const
{
    return chaveAtual(DBLookupComboBox3);
}

bool PainelEspecie::selecionarEspecie(double id)
{
    // Signals are not blocked here: a real change of row updates the recorded key and emits
    // `especieAlterada`, while choosing the current row again does neither.
    return selecionar(DBLookupComboBox1, id);
}

bool PainelEspecie::selecionarTipificacao(double id)
{
    return selecionar(DBLookupComboBox2, id);
}

bool PainelEspecie::selecionarQualidade(double id)
{
    return selecionar(DBLookupComboBox3, id);
}

void PainelEspecie::focarEspecie()
{
    DBLookupComboBox1->setFocus(Qt::ShortcutFocusReason);
}

void PainelEspecie::focarTipificacao()
{
    DBLookupComboBox2->setFocus(Qt::ShortcutFocusReason);
}

void PainelEspecie::focarQualidade()
{
    DBLookupComboBox3->setFocus(Qt::ShortcutFocusReason);
}

} // namespace desossa

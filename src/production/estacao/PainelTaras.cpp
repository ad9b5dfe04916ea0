#include "PainelTaras.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

QLabel* novoRotulo(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

QLineEdit* novoCampo(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    return e;
}

QLabel* novoValor(QWidget* pai, const QString& nome)
{
    auto* l = novoRotulo(pai, nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setMinimumWidth(70);
    return l;
}

} // namespace

PainelTaras::PainelTaras(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"Panel3"_s);
    montarTela();
    traduzirTela();
    atualizarTela();
}

void PainelTaras::montarTela()
{
    QFont fonte = font();
    fonte.setPointSize(11);
    setFont(fonte);

    // Container panel.
    pnlRecipienteIndustrial = new QWidget(this);
    pnlRecipienteIndustrial->setObjectName(u"pnlRecipienteIndustrial"_s);
    auto* gr = new QGridLayout(pnlRecipienteIndustrial);
    gr->setContentsMargins(4, 2, 4, 2);
    m_lblRecipiente = novoRotulo(pnlRecipienteIndustrial, u"lblRecipiente"_s);
    cmbRecipienteIndustrial = new QComboBox(pnlRecipienteIndustrial);
    cmbRecipienteIndustrial->setObjectName(u"cmbRecipienteIndustrial"_s);
    cmbRecipienteIndustrial->setMinimumWidth(200);
    m_lblRecipiente->setBuddy(cmbRecipienteIndustrial);
    m_lblVaras = novoRotulo(pnlRecipienteIndustrial, u"lblVaras"_s);
    edtVaras = novoCampo(pnlRecipienteIndustrial, u"edtVaras"_s);
    m_lblVaras->setBuddy(edtVaras);
    m_lblCapRecipiente = novoRotulo(pnlRecipienteIndustrial, u"lblCapRecipiente"_s);
    m_lblCapVara = novoRotulo(pnlRecipienteIndustrial, u"lblCapVara"_s);
    m_lblCapTotal = novoRotulo(pnlRecipienteIndustrial, u"lblCapTotal"_s);
    lblTaraCarrinho = novoValor(pnlRecipienteIndustrial, u"lblTaraCarrinho"_s);
    lblTaraVara = novoValor(pnlRecipienteIndustrial, u"lblTaraVara"_s);
    lblTaraTotalRecipiente = novoValor(pnlRecipienteIndustrial, u"lblTaraTotalRecipiente"_s);
    gr->addWidget(m_lblRecipiente, 0, 0);
    gr->addWidget(cmbRecipienteIndustrial, 0, 1, 1, 3);
    gr->addWidget(m_lblVaras, 1, 0);
    gr->addWidget(edtVaras, 1, 1);
    gr->addWidget(m_lblCapRecipiente, 2, 1, Qt::AlignRight);
    gr->addWidget(m_lblCapVara, 2, 2, Qt::AlignRight);
    gr->addWidget(m_lblCapTotal, 2, 3, Qt::AlignRight);
    gr->addWidget(lblTaraCarrinho, 3, 1);
    gr->addWidget(lblTaraVara, 3, 2);
    gr->addWidget(lblTaraTotalRecipiente, 3, 3);

    // Reel, hook-rack and balancer panel.
    pnlTaraGancheira = new QWidget(this);
    pnlTaraGancheira->setObjectName(u"pnlTaraGancheira"_s);
    auto* gg = new QGridLayout(pnlTaraGancheira);
    gg->setContentsMargins(4, 2, 4, 2);
    lblTaraCarretilha = novoRotulo(pnlTaraGancheira, u"lblTaraCarretilha"_s);
    NumEdit1 = novoCampo(pnlTaraGancheira, u"NumEdit1"_s);
    lblTaraCarretilha->setBuddy(NumEdit1);
    cbGancheira = new QCheckBox(pnlTaraGancheira);
    cbGancheira->setObjectName(u"cbGancheira"_s);
    SpinGancheira = new QSpinBox(pnlTaraGancheira);
    SpinGancheira->setObjectName(u"SpinGancheira"_s);
    SpinGancheira->setRange(1, 12);
    SpinGancheira->setMaximumWidth(110);
    SpinGancheira->setAlignment(Qt::AlignRight);
    lblTaraGancheira = novoRotulo(pnlTaraGancheira, u"lblTaraGancheira"_s);
    edtTaraGancheira = novoCampo(pnlTaraGancheira, u"edtTaraGancheira"_s);
    lblTaraGancheira->setBuddy(edtTaraGancheira);
    chkBalancim = new QCheckBox(pnlTaraGancheira);
    chkBalancim->setObjectName(u"chkBalancim"_s);
    edtTaraBalancim = novoCampo(pnlTaraGancheira, u"edtTaraBalancim"_s);
    edtTaraBalancim->setReadOnly(true);
    edtTaraBalancim->setFocusPolicy(Qt::NoFocus);
    gg->addWidget(lblTaraCarretilha, 0, 0);
    gg->addWidget(NumEdit1, 0, 1);
    gg->addWidget(cbGancheira, 1, 0);
    gg->addWidget(SpinGancheira, 1, 1);
    gg->addWidget(lblTaraGancheira, 2, 0);
    gg->addWidget(edtTaraGancheira, 2, 1);
    gg->addWidget(chkBalancim, 3, 0);
    gg->addWidget(edtTaraBalancim, 3, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(); // the visible panel sits on the right
    layout->addWidget(pnlRecipienteIndustrial);
    layout->addWidget(pnlTaraGancheira);

    for (QLineEdit* e : {NumEdit1, edtTaraGancheira, edtVaras})
        e->installEventFilter(this);
    connect(cbGancheira, &QCheckBox::clicked, this, &PainelTaras::cbGancheiraClick);
    connect(chkBalancim, &QCheckBox::clicked, this, &PainelTaras::chkBalancimClick);
    connect(cmbRecipienteIndustrial, &QComboBox::activated, this,
            &PainelTaras::cmbRecipienteIndustrialCloseUp);
    connect(SpinGancheira, &QSpinBox::valueChanged, this,
            [this](int v) { m_taras->definirPecasGancheira(v); });
}

void PainelTaras::traduzirTela()
{
    m_lblRecipiente->setText(tr("Recipiente"));
    m_lblVaras->setText(tr("Varas"));
    m_lblCapRecipiente->setText(tr("Recipiente"));
    m_lblCapVara->setText(tr("Vara"));
    m_lblCapTotal->setText(tr("Total Tara"));
    lblTaraCarretilha->setText(tr("Tara Carretilha"));
    cbGancheira->setText(tr("Gancheira"));
    lblTaraGancheira->setText(tr("Tara Gancheira"));
    chkBalancim->setText(tr("Balancim"));
}

void PainelTaras::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange)
        traduzirTela();
    QWidget::changeEvent(evento);
}

void PainelTaras::setFontes(FonteContexto contexto, FonteDados dados)
{
    m_fonteContexto = std::move(contexto);
    m_fonteDados = std::move(dados);
}

void PainelTaras::usarModelo(TarasEstacao* modelo)
{
    m_taras = modelo ? modelo : &m_tarasProprio;
    atualizarTela();
}

void PainelTaras::sincronizar()
{
    if (m_fonteContexto && m_fonteDados)
        m_taras->atualizar(m_fonteContexto(), m_fonteDados());
    if (m_fonteCodigo)
        m_taras->setCodigoProduto(m_fonteCodigo());
}

void PainelTaras::atualizarTela()
{
    const TarasEstacao& t = *m_taras;
    pnlRecipienteIndustrial->setVisible(t.painelRecipienteVisivel());
    pnlTaraGancheira->setVisible(t.painelGancheiraVisivel());

    {
        const QSignalBlocker b(cmbRecipienteIndustrial);
        const bool mesmaLista = cmbRecipienteIndustrial->count() == t.recipientes().size();
        bool igual = mesmaLista;
        for (int i = 0; igual && i < t.recipientes().size(); ++i)
            igual = cmbRecipienteIndustrial->itemData(i).toString() == t.recipientes().at(i).codigo;
        if (!igual) {
            cmbRecipienteIndustrial->clear();
            for (const auto& r : t.recipientes())
                cmbRecipienteIndustrial->addItem(r.descricao, r.codigo);
        }
        cmbRecipienteIndustrial->setCurrentIndex(t.indiceRecipiente());
    }
    edtVaras->setText(QString::number(t.varas()));
    lblTaraCarrinho->setText(TarasEstacao::formatarPeso(t.pesoRecipiente()));
    lblTaraVara->setText(TarasEstacao::formatarPeso(t.vTaraTotalVara()));
    lblTaraTotalRecipiente->setText(
        TarasEstacao::formatarPeso(t.pesoRecipiente() + t.vTaraTotalVara()));

    NumEdit1->setText(TarasEstacao::textoCampoTara(t.taraCarretilha()));
    NumEdit1->setEnabled(t.camposTaraHabilitados());
    lblTaraCarretilha->setEnabled(t.camposTaraHabilitados());
    {
        const QSignalBlocker b1(cbGancheira), b2(SpinGancheira), b3(chkBalancim);
        cbGancheira->setChecked(t.gancheiraMarcada());
        cbGancheira->setEnabled(t.gancheiraHabilitada());
        SpinGancheira->setMaximum(t.pecasMaxima());
        SpinGancheira->setValue(t.pecasGancheira());
        SpinGancheira->setEnabled(t.pecasHabilitadas());
        chkBalancim->setChecked(t.balancimMarcado());
    }
    lblTaraGancheira->setVisible(t.taraGancheiraVisivel());
    edtTaraGancheira->setVisible(t.taraGancheiraVisivel());
    edtTaraGancheira->setText(TarasEstacao::textoCampoTara(t.taraGancheira()));
    edtTaraGancheira->setEnabled(t.camposTaraHabilitados());
    edtTaraBalancim->setVisible(t.taraBalancimVisivel());
    edtTaraBalancim->setText(TarasEstacao::formatarPeso(t.taraBalancim()));
}

void PainelTaras::avisarTara(TarasEstacao::FormatoPeso formato)
{
    emit taraAlterada(m_taras->taraTotal(), formato);
}

void PainelTaras::avisar(const AvisoOperador& aviso)
{
    if (aviso.vazio())
        return;
    if (isSignalConnected(QMetaMethod::fromSignal(&PainelTaras::mensagem)))
        emit mensagem(aviso);
    else
        exibirAvisoOperador(aviso, this);
}

void PainelTaras::focar(TarasEstacao::Foco foco)
{
    QWidget* alvo = nullptr;
    switch (foco) {
    case TarasEstacao::Foco::Nenhum:
        return;
    case TarasEstacao::Foco::Produto:
        emit focoProdutoPedido();
        return;
    case TarasEstacao::Foco::TaraCarretilha:
        alvo = NumEdit1;
        break;
    case TarasEstacao::Foco::TaraGancheira:
        alvo = edtTaraGancheira;
        break;
    case TarasEstacao::Foco::PecasGancheira:
        alvo = SpinGancheira;
        break;
    case TarasEstacao::Foco::Recipiente:
        alvo = cmbRecipienteIndustrial;
        break;
    case TarasEstacao::Foco::Varas:
        alvo = edtVaras;
        break;
    }
    // After the focus change that is going on (a field being left) is over.
    QPointer<QWidget> p(alvo);
    QTimer::singleShot(0, this, [p] {
        if (p && p->isEnabled() && p->isVisible()) {
            p->setFocus(Qt::OtherFocusReason);
            if (auto* e = qobject_cast<QLineEdit*>(p.data()))
                e->selectAll();
        }
    });
}

void PainelTaras::tratar(const TarasEstacao::Resultado& r)
{
    m_ultimoRecusado = r.recusado;
    atualizarTela();
    if (r.desligarBalanca)
        emit desligarBalanca();
    avisar(r.aviso);
    if (r.redesenhar)
        avisarTara(r.formatoLiquido);
    emit alterada();
    focar(r.foco);
}

// --- Actions ----------------------------------------------------------------

void PainelTaras::iniciar()
{
    sincronizar();
    m_taras->iniciar();
    atualizarTela();
    avisarTara();
}

void PainelTaras::carregarTarasFixas()
{
    sincronizar();
    m_taras->carregarTarasFixas();
    atualizarTela();
    avisarTara();
}

void PainelTaras::aplicarFormaEntrada(int formaEntrada, const QString& codigoProduto)
{
    sincronizar();
    tratar(m_taras->aplicarFormaEntrada(formaEntrada, codigoProduto));
    setVisible(m_taras->painelVisivel());
}

void PainelTaras::atualizarPaineis(const QString& codigoProduto)
{
    sincronizar();
    m_taras->atualizarPaineis(codigoProduto);
    atualizarTela();
    avisarTara();
}

void PainelTaras::acaoGancheira(bool porBotaoOuTecla)
{
    sincronizar();
    tratar(m_taras->acaoGancheira(porBotaoOuTecla));
}

void PainelTaras::acaoTara(bool porBotaoOuTecla)
{
    sincronizar();
    tratar(m_taras->acaoTara(porBotaoOuTecla));
}

void PainelTaras::desmarcarGancheira()
{
    sincronizar();
    tratar(m_taras->marcarGancheira(false));
}

void PainelTaras::cbGancheiraClick(bool marcado)
{
    sincronizar();
    tratar(m_taras->marcarGancheira(marcado));
}

void PainelTaras::chkBalancimClick(bool marcado)
{
    sincronizar();
    tratar(m_taras->marcarBalancim(marcado));
}

void PainelTaras::cmbRecipienteIndustrialCloseUp(int indice)
{
    sincronizar();
    tratar(m_taras->escolherRecipiente(indice));
}

void PainelTaras::NumEdit1Exit()
{
    sincronizar();
    tratar(
        m_taras->sairTaraCarretilha(NumEdit1->text(), m_fonteEspecie ? m_fonteEspecie() : false));
}

void PainelTaras::edtTaraGancheiraExit()
{
    sincronizar();
    tratar(m_taras->sairTaraGancheira(edtTaraGancheira->text()));
}

void PainelTaras::edtVarasExit()
{
    sincronizar();
    tratar(m_taras->sairVaras(edtVaras->text()));
}

bool PainelTaras::sairCampo(QLineEdit* campo)
{
    if (m_tratando)
        return true;
    m_tratando = true;
    m_ultimoRecusado = false;
    if (campo == NumEdit1)
        NumEdit1Exit();
    else if (campo == edtTaraGancheira)
        edtTaraGancheiraExit();
    else if (campo == edtVaras)
        edtVarasExit();
    m_tratando = false;
    return !m_ultimoRecusado;
}

bool PainelTaras::aplicarEdicaoPendente()
{
    for (QLineEdit* campo : {NumEdit1, edtTaraGancheira, edtVaras})
        if (campo->isModified() && campo->isVisibleTo(this)) {
            campo->setModified(false);
            if (!sairCampo(campo))
                return false;
        }
    return true;
}

bool PainelTaras::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (campo && evento->type() == QEvent::FocusOut) {
        // A message window or a menu taking the focus does not leave the
        // field; a field left without being typed in changes nothing (its
        // text may be older than a tare the product or the container just
        // set, and must not bring that old value back).
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason &&
            campo->isModified()) {
            campo->setModified(false);
            sairCampo(campo);
        }
    } else if (campo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            campo->setModified(false);
            sairCampo(campo);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace desossa

/*
 * Turns key presses, focus changes and search clicks on two fields into calls on the entry object,
 * then shows the results and signals the rest to the station. Leaving a field is what runs its
 * entry: Enter moves the focus on, the event filter sees it go and calls `Edit3Exit` or
 * `Edit4Exit`. The searches and the raw-material reading fill the field and call the same methods
 * directly. Each of these actions first runs `sincronizar`, so that the entry object works on the
 * station's present values.
 */
#include "PainelProdutoLote.h"

#include "PainelEspecie.h"
#include "PainelTaras.h"
#include "TF_PesquisaGlobal5.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace desossa {

PainelProdutoLote::PainelProdutoLote(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"pnlProdutoLote"_s);
    // The widgets must exist before `traduzirTela` writes their texts.
    montarTela();
    traduzirTela();
}

PainelProdutoLote::~PainelProdutoLote() = default;

void PainelProdutoLote::montarTela()
{
    QFont fonte = font();
    fonte.setPointSize(11);
    setFont(fonte);
    QFont negrito = fonte;
    negrito.setBold(true);

    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(4);
    // Builds one row of the grid: label, field, search button and description. The widgets go back
    // through the references, so one routine fills the members of both rows.
    const auto linha = [&](int i, QLabel*& rotulo, QLineEdit*& campo, QToolButton*& botao,
                           QLabel*& descricao, const QString& nomeCampo, const QString& nomeBotao,
                           const QString& nomeDescricao) {
        rotulo = new QLabel(this);
        rotulo->setObjectName(u"lbl"_s + nomeCampo);
        campo = new QLineEdit(this);
        campo->setObjectName(nomeCampo);
        campo->setFont(negrito);
        campo->setMaximumWidth(130);
        campo->setMaxLength(60);
        rotulo->setBuddy(campo);
        botao = new QToolButton(this);
        botao->setObjectName(nomeBotao);
        botao->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        // Clicking the button must not take the focus from the field, or the field's entry would
        // run before the search opens.
        botao->setFocusPolicy(Qt::NoFocus);
        descricao = new QLabel(this);
        descricao->setObjectName(nomeDescricao);
        descricao->setFont(negrito);
        descricao->setMinimumWidth(120);
        grade->addWidget(rotulo, i, 0);
        grade->addWidget(campo, i, 1);
        grade->addWidget(botao, i, 2);
        grade->addWidget(descricao, i, 3);
        // Without the filter neither F3, Enter nor leaving the field would start anything.
        campo->installEventFilter(this);
    };
    linha(0, lblProduto, Edit3, SpeedButton1, Label13, u"Edit3"_s, u"SpeedButton1"_s, u"Label13"_s);
    linha(1, lblLote, Edit4, SpeedButton12, Label16, u"Edit4"_s, u"SpeedButton12"_s, u"Label16"_s);
    grade->setColumnStretch(3, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, &PainelProdutoLote::SpeedButton1Click);
    connect(SpeedButton12, &QToolButton::clicked, this, &PainelProdutoLote::SpeedButton12Click);
}

void PainelProdutoLote::traduzirTela()
{
    lblProduto->setText(tr("Produto <Ctrl+F3>"));
    lblLote->setText(tr("Lote<Ctrl+F2>"));
    SpeedButton1->setToolTip(tr("Pesquisar produto (F3)"));
    SpeedButton12->setToolTip(tr("Pesquisar lote (F3)"));
}

void PainelProdutoLote::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange)
        traduzirTela();
    QWidget::changeEvent(evento);
}

void PainelProdutoLote::setFontes(FonteContexto contexto, FonteDados dados)
{
    m_fonteContexto = contexto;
    m_fonteDados = dados;
    // `setFontes` and `vincular` may come in either order: each passes the sources on to the
    // panels known at that moment.
    if (m_taras)
        m_taras->setFontes(contexto, dados);
    if (m_especie)
        m_especie->setFontes(contexto, dados);
}

void PainelProdutoLote::vincular(PainelTaras* taras, PainelEspecie* especie)
{
    m_taras = taras;
    m_especie = especie;
    // The tares are linked to the entry object in use now; an object chosen later with
    // `usarEntrada` keeps its own link.
    m_entrada->setTaras(taras ? &taras->taras() : nullptr);
    if (taras) {
        taras->setFontes(m_fonteContexto, m_fonteDados);
        taras->setFonteCodigoProduto([this] { return codigoProduto(); });
        // Evaluated at each call, so it follows later changes of the species panel and answers
        // false when there is none.
        taras->setFonteEspecieHabilitada([this] { return m_especie && m_especie->editavel(); });
        connect(taras, &PainelTaras::focoProdutoPedido, this, &PainelProdutoLote::focarProduto);
    }
    if (especie)
        especie->setFontes(m_fonteContexto, m_fonteDados);
}

void PainelProdutoLote::usarEntrada(EntradaProdutoEstacao* entrada)
{
    m_entrada = entrada ? entrada : &m_entradaPropria;
}

void PainelProdutoLote::sincronizar()
{
    // Without both sources the entry object keeps the values it already has.
    if (m_fonteContexto && m_fonteDados)
        m_entrada->atualizar(m_fonteContexto(), m_fonteDados());
}

void PainelProdutoLote::avisar(const AvisoOperador& aviso)
{
    if (aviso.vazio())
        return;
    // Tested for each notice, so a connection made or removed later counts from the next one.
    if (isSignalConnected(QMetaMethod::fromSignal(&PainelProdutoLote::mensagem)))
        emit mensagem(aviso);
    else
        exibirAvisoOperador(aviso, this);
}

void PainelProdutoLote::setPesquisa(TF_PesquisaGlobal5* pesquisa)
{
    m_pesquisa = pesquisa;
}

TF_PesquisaGlobal5* PainelProdutoLote::pesquisa()
{
    // The guarded pointer turns null when the given dialog is destroyed, and the panel then falls
    // back to its own, made on first use and owned by this widget.
    if (m_pesquisa)
        return m_pesquisa;
    if (!m_pesquisaPropria)
        m_pesquisaPropria = new TF_PesquisaGlobal5(this);
    return m_pesquisaPropria;
}

QString PainelProdutoLote::codigoProduto() const
{
    return Edit3->text().trimmed();
}

void PainelProdutoLote::setCodigoProduto(const QString& codigo)
{
    Edit3->setText(codigo);
}

void PainelProdutoLote::focarDepois(QWidget* alvo)
{
    // The focus is set once control returns to the event loop, because callers may be inside the
    // focus-out of the same field, where the focus change is still under way. By then the target
    // may be gone, disabled or hidden, so it is checked at that point and not now.
    QPointer<QWidget> p(alvo);
    QTimer::singleShot(0, this, [p] {
        if (p && p->isEnabled() && p->isVisible()) {
            p->setFocus(Qt::OtherFocusReason);
            if (auto* e = qobject_cast<QLineEdit*>(p.data()))
                e->selectAll();
        }
    });
}

void PainelProdutoLote::focarProduto()
{
    if (Edit3->isEnabled() && Edit3->isVisible()) {
        Edit3->setFocus(Qt::ShortcutFocusReason);
        Edit3->selectAll();
    }
}

void PainelProdutoLote::focarLote()
{
    if (Edit4->isEnabled() && Edit4->isVisible()) {
        Edit4->setFocus(Qt::ShortcutFocusReason);
        Edit4->selectAll();
    }
}

void PainelProdutoLote::pintarSomenteLeitura(QLineEdit* campo, bool somenteLeitura)
{
    campo->setReadOnly(somenteLeitura);
    QPalette p = campo->palette();
    // Both colours come from the style and not from the field's present palette, so repeated
    // locking and unlocking still ends on the right background.
    const QPalette padrao = campo->style()->standardPalette();
    p.setColor(QPalette::Base,
               somenteLeitura ? padrao.color(QPalette::Button) : padrao.color(QPalette::Base));
    campo->setPalette(p);
}

void PainelProdutoLote::iniciar()
{
    sincronizar();
    const bool rendimento = m_entrada->dados().utilizaRendimento == 1;
    habilitarLote(rendimento);
    QString numero, descricao;
    // When the call returns false, the lot field and its description stay as they are.
    if (m_entrada->carregarLoteOrdem(&numero, &descricao)) {
        Edit4->setText(numero);
        Label16->setText(descricao);
    }
    // The lot field was enabled above; a disabled one would be passed over by the delayed focus.
    focarDepois(rendimento ? Edit4 : Edit3);
}

void PainelProdutoLote::habilitarLote(bool habilitado)
{
    Edit4->setEnabled(habilitado);
    SpeedButton12->setEnabled(habilitado);
}

bool PainelProdutoLote::loteHabilitado() const
{
    return Edit4->isEnabled();
}

void PainelProdutoLote::bloquearProduto(bool bloqueado)
{
    pintarSomenteLeitura(Edit3, bloqueado);
    SpeedButton1->setEnabled(!bloqueado);
}

bool PainelProdutoLote::produtoBloqueado() const
{
    return Edit3->isReadOnly();
}

void PainelProdutoLote::bloquearLote(bool bloqueado)
{
    pintarSomenteLeitura(Edit4, bloqueado);
    SpeedButton12->setEnabled(!bloqueado);
}

double PainelProdutoLote::AtualizaNumeroCarcaca()
{
    sincronizar();
    return m_entrada->AtualizaNumeroCarcaca();
}

void PainelProdutoLote::TestaNumeracaoPecas(double restantes, double idOrdemProducaoHistorico)
{
    sincronizar();
    // A false answer leaves the look-ups as they are; this method opens them but does not close
    // them again.
    if (m_entrada->TestaNumeracaoPecas(restantes, idOrdemProducaoHistorico) && m_especie)
        m_especie->setEditavel(true);
}

// --- Product ----------------------------------------------------------------

void PainelProdutoLote::Edit3Exit()
{
    sincronizar();
    const QString texto = Edit3->text();
    const EntradaProdutoEstacao::ResultadoProduto r = m_entrada->entrarProduto(texto);
    // An ignored entry changes nothing on the screen and emits no `produtoEntrado`, so listeners
    // cannot count on one signal for each exit.
    if (r.situacao == EntradaProdutoEstacao::ResultadoProduto::Situacao::Ignorado)
        return;
    if (r.mostrarLoteOrdem) {
        Edit4->setText(r.numeroLote);
        Label16->setText(r.descricaoLote);
    }
    if (m_taras)
        m_taras->atualizarTela();
    // Slots connected directly run here, before the description is written and the notice is
    // shown.
    if (r.localizarOrdem)
        emit localizarOrdemProduto(codigoProduto());
    if (r.mostrarDescricao)
        Label13->setText(r.descricao);
    avisar(r.aviso);
    // A read-only field cannot be corrected by typing, so it is emptied for the next reading. An
    // editable one keeps its text for the operator to change.
    if (r.reiniciarLeitura && Edit3->isReadOnly())
        Edit3->clear();
    if (r.redesenharTara && m_taras)
        m_taras->avisarTara();
    // Delayed, since this method often runs while that very field is losing the focus.
    if (r.focarProduto)
        focarDepois(Edit3);
    // Sent last, when the fields, tares and notice are done; a focus request made above may still
    // be pending.
    emit produtoEntrado(r);
}

void PainelProdutoLote::SpeedButton1Click()
{
    // F3 calls this slot without going through the button, so the disabled state is tested here
    // too. This is what keeps a blocked product from being searched.
    if (!SpeedButton1->isEnabled())
        return;
    sincronizar();
    const EntradaProdutoEstacao::Instrucao sql = m_entrada->sqlBuscaProduto(true);
    const QVariant escolhido = pesquisa()->Open(sql.sql, 1, {}, pgWordSearch, 3, 2, sql.binds);
    if (!escolhido.isNull())
        Edit3->setText(escolhido.toString().trimmed());
    // When the search returns null the field keeps its text, and a code already there still goes
    // through product entry. Only an empty code or "0" stops here.
    const QString codigo = codigoProduto();
    if (codigo.isEmpty() || codigo == u"0"_s)
        return;
    // Written first because product entry replaces the description only when its result asks for
    // that.
    Label13->setText(m_entrada->descricaoProdutoPesquisado(codigo));
    Edit3Exit();
}

void PainelProdutoLote::localizarOrdemMateriaPrima(double sequencialProduto)
{
    sincronizar();
    const auto r = m_entrada->localizarOrdemMateriaPrima(sequencialProduto, Edit3->text());
    using S = EntradaProdutoEstacao::ResultadoOrdemMateriaPrima::Situacao;
    if (r.situacao == S::Ignorado)
        return;
    // With several candidate orders no product entry runs: the notice is given, a read-only field
    // is emptied and the station gets the result to act on.
    if (r.situacao == S::Varias) {
        avisar(r.aviso);
        if (Edit3->isReadOnly())
            Edit3->clear();
        emit ordemMateriaPrimaLocalizada(r);
        return;
    }
    // If the station changes its order in a directly connected slot, `Edit3Exit` already sees the
    // new order, because it synchronises again.
    emit ordemMateriaPrimaLocalizada(r);
    if (r.colocarProduto)
        Edit3->setText(r.codigoProduto);
    Edit3Exit();
}

// --- Lot ----------------------------------------------------------------

void PainelProdutoLote::Edit4Exit()
{
    sincronizar();
    const EntradaProdutoEstacao::ResultadoLote r = m_entrada->entrarLote(Edit4->text());
    // An entry that was not processed leaves the old description and emits nothing.
    if (!r.processado)
        return;
    Label16->setText(r.descricao);
    avisar(r.aviso);
    emit loteEntrado(r);
}

void PainelProdutoLote::SpeedButton12Click()
{
    if (!SpeedButton12->isEnabled())
        return;
    // If the product field has the focus, moving it here runs product entry first, so the lot
    // search is built after that entry.
    focarLote();
    sincronizar();
    const double especie = m_especie ? m_especie->idEspecieGado() : 0.0;
    const EntradaProdutoEstacao::Instrucao sql = m_entrada->sqlPesquisaLote(especie);
    const QVariant escolhido = pesquisa()->Open(sql.sql, 1, {}, pgWordSearch, 1, 1, sql.binds);
    if (escolhido.isNull())
        return;
    // A numeric key is written without decimals or exponent: 1234567 becomes "1234567", where the
    // default format would give "1.23457e+06". A key that is not a number, such as "A12", is used
    // as it is.
    bool numero = false;
    const double n = escolhido.toDouble(&numero);
    Edit4->setText(numero ? QString::number(n, 'f', 0) : escolhido.toString());
    Edit4Exit();
}

void PainelProdutoLote::SpeedButton13Click()
{
    // Asked for explicitly because the event filter sends this signal only when the product field
    // gains the focus, not the lot field.
    emit desligarBalanca();
    focarLote();
}

// --- Keys and focus ----------------------------------------------------------------

bool PainelProdutoLote::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (!campo)
        return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn: {
        // Coming back from another window or a menu is not a new entry into the field, so it does
        // not turn the scale off.
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (campo == Edit3 && razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
            emit desligarBalanca();
        break;
    }
    case QEvent::FocusOut: {
        // A message window or a menu taking the focus does not leave the field.
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || m_saindo)
            break;
        // The exit methods can show messages and move the focus, which may bring another focus-out
        // before they return. The flag, shared by both fields, keeps that one from starting a
        // second entry inside the first.
        m_saindo = true;
        if (campo == Edit3)
            Edit3Exit();
        else
            Edit4Exit();
        m_saindo = false;
        break;
    }
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Only F3 without modifiers searches; Ctrl+F3 is left to pass on, as it belongs to
        // focusing the product field.
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            if (campo == Edit3)
                SpeedButton1Click();
            else
                SpeedButton12Click();
            return true;
        }
        // The entry method is not called here: moving the focus causes the focus-out that runs it,
        // so calling it as well would run it twice.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // Enter leaves the field, as Tab does.
            focusNextPrevChild(true);
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Focus events are passed on after the work above, so the line edit still handles them itself,
    // cursor and selection included.
    return QWidget::eventFilter(objeto, evento);
}

} // namespace desossa

/*
 * Lets the operator pick graphic packages in one dialog and send their files from a second one.
 * The first reads packages and layouts from the shared EnvioGraficos in its constructor, so
 * carregarLayouts must have run by then. Its ticks pass through pacotesMarcados to arquivos(), and
 * the resulting list is handed to the second dialog, which sends it and shows the outcome. In
 * both, row i of the grid stands for element i of the list and column 0 holds the tick, so the
 * rows must not be sorted or removed on their own.
 */
#include "TF_ImpressaoEtiquetaInternaGRF.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace desossa {

namespace {

// The item can be ticked but not selected or edited. Its check state is what pacotesMarcados and
// lerMarcas read back.
QTableWidgetItem* marca(bool marcado)
{
    auto* i = new QTableWidgetItem;
    i->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    return i;
}

// Leaving out the editable flag keeps the cell read-only, so the grid cannot drift from the list
// behind it.
QTableWidgetItem* texto(const QString& t)
{
    auto* i = new QTableWidgetItem(t);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

} // namespace

// envio is kept by reference and used again when the button is pressed, so it must outlive the
// dialog.
TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(EnvioGraficos& envio, QString porta,
                                                               QString terminal, QWidget* parent)
    : TF_Global_Form5(parent), m_envio(envio), m_porta(std::move(porta)),
      m_terminal(std::move(terminal))
{
    setObjectName(u"F_ImpressaoEtiquetaInternaGRF"_s);
    btnConfirmar = adicionarBotao(u"btnConfirmar"_s);
    B_Sair = adicionarBotao(u"B_Sair"_s);
    connect(btnConfirmar, &QAction::triggered, this,
            &TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick);
    connect(B_Sair, &QAction::triggered, this, &QDialog::reject);
    auto* abas = new QTabWidget(this);
    auto* pagina = new QWidget(abas);
    auto* v = new QVBoxLayout(pagina);
    grdPacotes = new QTableWidget(0, 3, pagina);
    grdPacotes->setObjectName(u"grdPacotes"_s);
    grdPacotes->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(grdPacotes, 1);
    auto* botoes = new QHBoxLayout;
    // The order of the modes must match the captions in traduzirTela: tick all, untick all,
    // invert. Each lambda holds its own copy of modo.
    for (int modo : {1, 0, -1}) {
        auto* b = new QPushButton(pagina);
        connect(b, &QPushButton::clicked, this, [this, modo] { marcarTodos(modo); });
        botoes->addWidget(b);
        m_botoes << b;
    }
    v->addLayout(botoes);
    abas->addTab(pagina, QString());
    grdLayouts = new QTableWidget(0, 2, abas);
    grdLayouts->horizontalHeader()->setStretchLastSection(true);
    abas->addTab(grdLayouts, QString());
    areaTela()->addWidget(abas, 1);
    // Can run only once the actions, both grids and the buttons exist, since it sets text on them.
    traduzirTela();
    abas->setTabText(0, tr("Pacotes"));
    abas->setTabText(1, tr("Layouts Utilizados"));

    m_pacotes = m_envio.pacotes();
    grdPacotes->setRowCount(int(m_pacotes.size()));
    for (int i = 0; i < m_pacotes.size(); ++i) {
        grdPacotes->setItem(i, 0, marca(m_pacotes[i].selecionado));
        grdPacotes->setItem(i, 1, texto(QString::number(m_pacotes[i].id, 'f', 0)));
        grdPacotes->setItem(i, 2, texto(m_pacotes[i].descricao));
    }
    const auto& layouts = m_envio.layouts();
    grdLayouts->setRowCount(int(layouts.size()));
    for (int i = 0; i < layouts.size(); ++i) {
        grdLayouts->setItem(i, 0, texto(QString::number(layouts[i].id, 'f', 0)));
        grdLayouts->setItem(i, 1, texto(layouts[i].descricao));
    }
    // Without packages the button stays off, as there would be nothing to open.
    btnConfirmar->setEnabled(!m_pacotes.isEmpty());
    resize(640, 480);
}

void TF_ImpressaoEtiquetaInternaGRF::traduzirTela()
{
    TF_Global_Form5::traduzirTela();
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    btnConfirmar->setText(tr("&Arquivos"));
    btnConfirmar->setToolTip(tr("Envia .GRF para a Impressora"));
    B_Sair->setText(tr("&Sair"));
    grdPacotes->setHorizontalHeaderLabels({QString(), tr("Código Pacote"), tr("Descrição Pacote")});
    grdLayouts->setHorizontalHeaderLabels({tr("Código"), tr("Descrição")});
    // Matched to m_botoes by position, in the order 1, 0, -1 used when the buttons were created.
    const QStringList b{tr("Selecionar Todos"), tr("Desmarcar Todos"), tr("Inverter Seleção")};
    for (int i = 0; i < m_botoes.size(); ++i)
        m_botoes[i]->setText(b[i]);
}

void TF_ImpressaoEtiquetaInternaGRF::marcarTodos(int modo)
{
    for (int i = 0; i < grdPacotes->rowCount(); ++i) {
        QTableWidgetItem* it = grdPacotes->item(i, 0);
        // A negative mode flips each row, so ticked and unticked become unticked and ticked.
        // Otherwise 1 ticks the row and 0 unticks it.
        const bool marcado = modo < 0 ? it->checkState() != Qt::Checked : modo == 1;
        it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

// Works on a copy: m_pacotes keeps the ticks it was loaded with, and the grid holds the operator's
// current choice.
QList<EnvioGraficos::Pacote> TF_ImpressaoEtiquetaInternaGRF::pacotesMarcados() const
{
    QList<EnvioGraficos::Pacote> r = m_pacotes;
    for (int i = 0; i < r.size(); ++i)
        r[i].selecionado = grdPacotes->item(i, 0)->checkState() == Qt::Checked;
    return r;
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick()
{
    // Checked before the files are queried, so without a port the second dialog never opens.
    if (m_porta.trimmed().isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    const QList<EnvioGraficos::Arquivo> arquivos = m_envio.arquivos(pacotesMarcados());
    // Empty both when no package is ticked and when the ticked ones have no files; one message
    // covers the two cases.
    if (arquivos.isEmpty()) {
        const QString t = tr("É Necessário selecionar ao menos um pacote com arquivo!");
        if (mensagem)
            mensagem(t);
        else
            QMessageBox::warning(this, windowTitle(), t);
        return;
    }
    TF_ImpressaoEtiquetaInternaGRF_Enviar enviar(m_envio, arquivos, m_porta, m_terminal, this);
    enviar.mensagem = mensagem;
    F_Enviar = &enviar;
    // Declared after enviar and so destroyed before it: F_Enviar is already null when the dialog
    // it pointed to goes away, even if exec() is left by an exception.
    const auto fim = qScopeGuard([this] { F_Enviar = nullptr; });
    enviar.exec();
}

// Takes its own list of files, so ticks and statuses changed here do not reach the package dialog.
// envio is a reference and must stay alive while this dialog is open.
TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(
    const EnvioGraficos& envio, QList<EnvioGraficos::Arquivo> arquivos, QString porta,
    QString terminal, QWidget* parent)
    : TF_Global_Form5(parent), sPorta(std::move(porta)), m_envio(envio),
      m_arquivos(std::move(arquivos)), m_terminal(std::move(terminal))
{
    setObjectName(u"F_ImpressaoEtiquetaInternaGRF_Enviar"_s);
    btnConfirmar = adicionarBotao(u"btnConfirmar"_s);
    connect(btnConfirmar, &QAction::triggered, this,
            &TF_ImpressaoEtiquetaInternaGRF_Enviar::btnConfirmarClick);
    grdArquivos = new QTableWidget(0, 5, this);
    grdArquivos->horizontalHeader()->setStretchLastSection(true);
    areaTela()->addWidget(grdArquivos, 1);
    memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    areaTela()->addWidget(memo);
    traduzirTela();
    mostrar();
    resize(720, 480);
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::traduzirTela()
{
    TF_Global_Form5::traduzirTela();
    setWindowTitle(tr("Selecionar Arquivos"));
    btnConfirmar->setText(tr("&Enviar"));
    btnConfirmar->setToolTip(tr("Envia .GRF para a Impressora"));
    grdArquivos->setHorizontalHeaderLabels(
        {QString(), tr("Arquivo GRF"), tr("ID"), tr("Pacote"), tr("Status")});
}

// Rebuilds the rows from m_arquivos. setItem deletes the item it replaces, so ticks not yet copied
// by lerMarcas are lost here, and pointers to old items must not be kept.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::mostrar()
{
    grdArquivos->setRowCount(int(m_arquivos.size()));
    for (int i = 0; i < m_arquivos.size(); ++i) {
        const auto& a = m_arquivos[i];
        grdArquivos->setItem(i, 0, marca(a.selecionado));
        grdArquivos->setItem(i, 1, texto(a.nome));
        grdArquivos->setItem(i, 2, texto(QString::number(a.id, 'f', 0)));
        grdArquivos->setItem(i, 3, texto(a.descricaoPacote));
        grdArquivos->setItem(i, 4, texto(a.status));
    }
}

// The opposite direction of mostrar: copies the ticks from the grid into m_arquivos. It has to run
// before enviar(), which looks at the list and not at the grid.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::lerMarcas()
{
    for (int i = 0; i < m_arquivos.size(); ++i)
        m_arquivos[i].selecionado = grdArquivos->item(i, 0)->checkState() == Qt::Checked;
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnConfirmarClick()
{
    memo->clear();
    lerMarcas();
    const auto avisar = [this](const QString& t) {
        if (mensagem)
            mensagem(t);
        else
            QMessageBox::information(this, windowTitle(), t);
    };
    if (std::none_of(m_arquivos.begin(), m_arquivos.end(),
                     [](const auto& a) { return a.selecionado; })) {
        avisar(tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    QStringList log;
    // Changes m_arquivos in place, clearing ticks and setting statuses; mostrar then brings that
    // to the grid. With two files of which one cannot be printed, that one stays ticked, falhas is
    // 1 and the message asks to try again.
    const int falhas = m_envio.enviar(m_arquivos, sPorta, m_terminal, &log);
    memo->setPlainText(log.join(u'\n'));
    mostrar();
    grdArquivos->setCurrentCell(0, 0);
    avisar(falhas > 0
               ? tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!")
               : tr("Procedimento de Envio concluído!"));
}

} // namespace desossa

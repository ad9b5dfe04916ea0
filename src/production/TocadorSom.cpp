#include "TocadorSom.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace desossa {
namespace {

// The workstation folder of the sound files. Same rule as the other
// workstation files: DESOSSA_PASTA_ESTACAO, else the per-user configuration
// folder. Kept private here so this library does not depend on the devices
// library for one path.
QString pastaDosSons()
{
    QString pasta = qEnvironmentVariable("DESOSSA_PASTA_ESTACAO").trimmed();
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir::cleanPath(pasta);
}

} // namespace

TocadorSom::TocadorSom(const QString& arquivo, QObject* parent)
    : QObject(parent), m_arquivo(arquivo), m_habilitado(QFileInfo(arquivo).isFile())
{}

QString TocadorSom::arquivoSomErro()
{
    return pastaDosSons() + u"/Erro.wav"_s;
}

QString TocadorSom::arquivoSomOk()
{
    return pastaDosSons() + u"/ok.wav"_s;
}

void TocadorSom::bip()
{
    m_ultimaForma = Forma::Bip;
    QApplication::beep();
}

void TocadorSom::tocar()
{
    try {
        if (!m_habilitado || QMediaDevices::audioOutputs().isEmpty()) {
            bip();
            return;
        }
        if (!m_efeito) {
            m_efeito = new QSoundEffect(this);
            // Loading is asynchronous: a file found unplayable after tocar()
            // still gets its beep.
            connect(m_efeito, &QSoundEffect::statusChanged, this, [this] {
                if (m_efeito->status() == QSoundEffect::Error && m_aguardando) {
                    m_aguardando = false;
                    bip();
                }
            });
            m_efeito->setSource(QUrl::fromLocalFile(m_arquivo));
        }
        if (m_efeito->status() == QSoundEffect::Error) {
            bip();
            return;
        }
        m_aguardando = m_efeito->status() != QSoundEffect::Ready;
        m_ultimaForma = Forma::Arquivo;
        m_efeito->play();
    } catch (...) {
        // A sound is never worth an error on the production floor.
    }
}

} // namespace desossa

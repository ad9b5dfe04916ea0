#pragma once

#include "desossa_production_export.h"

#include <QObject>
#include <QString>

class QSoundEffect;

namespace desossa {

// A wave-file player of the production screens: the error sound of every
// message window and the OK/error sounds of the weighing station. The sound
// files live in the workstation folder (the folder named by the environment
// variable DESOSSA_PASTA_ESTACAO when it is set, otherwise the per-user
// application configuration folder): "Erro.wav" and "ok.wav".
//
// The player is enabled only when its file exists at creation. tocar() never
// fails and never waits for the audio device: a disabled player, a machine
// without an audio output, or a file that cannot be played sound the system's
// default beep instead; any other playing error is ignored.
class DESOSSA_PRODUCTION_EXPORT TocadorSom : public QObject
{
    Q_OBJECT
public:
    enum class Forma { Nenhuma, Arquivo, Bip };

    explicit TocadorSom(const QString& arquivo, QObject* parent = nullptr);

    // The error sound ("Erro.wav") and the success sound ("ok.wav") of this
    // workstation.
    static QString arquivoSomErro();
    static QString arquivoSomOk();

    const QString& arquivo() const { return m_arquivo; }
    bool habilitado() const { return m_habilitado; }

    void tocar();

    // How the last tocar() sounded (the file, or the beep when the file was
    // missing or could not be played). For the screens' tests.
    Forma ultimaForma() const { return m_ultimaForma; }

private:
    void bip();

    QString m_arquivo;
    bool m_habilitado = false;
    bool m_aguardando = false;
    QSoundEffect* m_efeito = nullptr;
    Forma m_ultimaForma = Forma::Nenhuma;
};

} // namespace desossa

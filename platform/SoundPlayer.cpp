/*
 * Keeps one QSoundEffect for each started sound, tagged with the scope and prop that started it,
 * so sounds can overlap and be stopped by either tag. The tags are only compared by address, not
 * dereferenced.
 */
#include "platform/SoundPlayer.h"
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include "platform/Log.h"

namespace lab {

SoundPlayer::SoundPlayer()
{
    if (QMediaDevices::audioOutputs().isEmpty()) {
        // Set only here, so an output device connected later does not end the silence.
        silent_ = true;
        qCInfo(lcSound) << "no audio output: running silent";
    }
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const Scope* scope, const Prop* prop, const QString& file)
{
    if (silent_) return;
    // Finished voices are recycled here rather than on a timer.
    std::erase_if(voices_, [](const Voice& v) { return !v.effect->isPlaying() && v.effect->status() != QSoundEffect::Loading; });
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(file));
    effect->play();
    voices_.push_back(Voice{scope, prop, std::move(effect)});
}

void SoundPlayer::stopProp(const Prop* prop)
{
    std::erase_if(voices_, [&](Voice& v) {
        if (v.prop != prop) return false;
        v.effect->stop();
        return true;
    });
}

void SoundPlayer::stopScope(const Scope* scope)
{
    std::erase_if(voices_, [&](Voice& v) {
        if (v.scope != scope) return false;
        v.effect->stop();
        return true;
    });
}

}

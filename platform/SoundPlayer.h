#pragma once
#include <QString>
#include <map>
#include <memory>
#include <vector>
#include "platform/Sound.h"

class QSoundEffect;

namespace lab {

// Plays the WAV sounds that authored frames start, with Qt Multimedia. With no
// audio output the program runs silent, and says so once.
class SoundPlayer : public SoundSink {
public:
    SoundPlayer();
    ~SoundPlayer() override;
    void play(const Scope* scope, const Prop* prop, const QString& file) override;
    void stopProp(const Prop* prop) override;
    void stopScope(const Scope* scope) override;
    bool silent() const { return silent_; }
private:
    struct Voice {
        const Scope* scope;
        const Prop* prop;
        std::unique_ptr<QSoundEffect> effect;
    };
    std::vector<Voice> voices_;
    bool silent_ = false;
};

}

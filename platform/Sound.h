#pragma once
#include <QString>

namespace lab {

class Prop;
class Scope;

// Where the runtime sends the sounds that authored frames start and stop.
// The default sink plays nothing; the program installs one that plays.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const Scope* scope, const Prop* prop, const QString& file) {}
    virtual void stopProp(const Prop* prop) {}
    virtual void stopScope(const Scope* scope) {}
};

}

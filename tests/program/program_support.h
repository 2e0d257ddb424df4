#pragma once
// Shared helpers for the program-layer tests: a sound sink that records what
// the runtime asks of it, pointer helpers on a bare stage, and files written
// beside the program for the length of a test.
#include <gtest/gtest.h>
#include <QFile>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "platform/Prop.h"
#include "platform/Sound.h"
#include "platform/Stage.h"

namespace labtest {

// Every call the runtime makes on the sound sink, and which voices would
// still be sounding.
class RecordingSink : public lab::SoundSink {
public:
    struct Call {
        enum Kind { Play, StopProp, StopScope } kind;
        const void* scope = nullptr;
        const void* prop = nullptr;
        QString file;
    };

    void play(const lab::Scope* scope, const lab::Prop* prop, const QString& file) override
    {
        calls.push_back({Call::Play, scope, prop, file});
        voices.emplace_back(scope, prop);
    }
    void stopProp(const lab::Prop* prop) override
    {
        calls.push_back({Call::StopProp, nullptr, prop, {}});
        std::erase_if(voices, [&](const auto& v) { return v.second == prop; });
    }
    void stopScope(const lab::Scope* scope) override
    {
        calls.push_back({Call::StopScope, scope, nullptr, {}});
        std::erase_if(voices, [&](const auto& v) { return v.first == scope; });
    }

    std::vector<Call> plays() const { return only(Call::Play); }
    bool stoppedProp(const void* prop) const
    {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const Call& c) { return c.kind == Call::StopProp && c.prop == prop; });
    }
    bool stoppedScope(const void* scope) const
    {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const Call& c) { return c.kind == Call::StopScope && c.scope == scope; });
    }
    bool sounding(const void* prop) const
    {
        return std::any_of(voices.begin(), voices.end(), [&](const auto& v) { return v.second == prop; });
    }

    std::vector<Call> calls;
    std::vector<std::pair<const void*, const void*>> voices;  // (scope, prop) still sounding

private:
    std::vector<Call> only(Call::Kind k) const
    {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.kind == k) out.push_back(c);
        return out;
    }
};

// Centre of what takes the pointer on a prop, in stage coordinates.
inline QPointF centreOf(const lab::Prop& p)
{
    const QRectF box = p.hitBox().isEmpty() ? p.contentBounds() : p.hitBox();
    return p.worldTransform().mapRect(box).center();
}

inline void clickAt(lab::Stage& stage, QPointF at)
{
    stage.pointerMove(at);
    stage.pointerPress();
    stage.pointerRelease();
}

// A file the test writes (into modules/ beside the program, say) and removes.
class TempFile {
public:
    TempFile(QString path, const QByteArray& bytes) : path_(std::move(path))
    {
        QFile f(path_);
        ok_ = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    ~TempFile() { QFile::remove(path_); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    bool ok() const { return ok_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    bool ok_ = false;
};

}

#pragma once
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>
#include "platform/Handlers.h"
#include "platform/Prop.h"
#include "platform/Sound.h"
#include "platform/Timer.h"

namespace lab {

class Scope;

// The display: one logical stage of 1024 x 640, its props, the pointer, the
// display tick, timers and posted completions, all on one thread, one event
// after another, on a clock that the caller advances.
class Stage {
public:
    static constexpr double kWidth = 1024;
    static constexpr double kHeight = 640;
    static constexpr int kTicksPerSecond = 24;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Prop& root() { return *root_; }
    PropRef rootRef() { return PropRef(root_); }

    // --- time, in microseconds from the stage's creation
    std::int64_t now() const { return now_; }
    std::int64_t ticks() const { return ticks_; }
    std::int64_t nextTickAt() const;
    // Runs, in time order, every posted completion, timer event and display
    // tick due up to `t` (ties: completions, then timers, then the tick).
    void advanceTo(std::int64_t t);
    void advanceBy(std::int64_t us) { advanceTo(now_ + us); }
    // Runs everything up to and including the next n display ticks.
    void runTicks(int n);
    // Runs posted completions now, without moving the clock.
    void runPosted();

    // --- pointer, in stage coordinates
    void pointerMove(QPointF p);
    void pointerPress();
    void pointerRelease();
    QPointF pointer() const { return pointer_; }
    bool pointerDown() const { return down_; }
    // The prop that takes the pointer where it is (deepest), if any.
    PropRef propUnderPointer() const;
    bool handCursorShown() const;
    bool textCursorShown() const;
    // Topmost prop taking the pointer at p.
    PropRef hitTest(QPointF p) const;

    // --- keyboard, for the one typed field
    void typeText(const QString& t);
    void typeBackspace();
    // A key pressed (a Qt::Key): the display-wide KeyDown handlers run.
    void keyDown(int key);
    PropRef focus() const { return focus_; }
    // Gives the keyboard to an input field (nothing for any other prop).
    void setFocus(const PropRef& field)
    {
        Prop* f = field.get();
        focus_ = f && f->isInput() ? field : PropRef();
    }

    // --- display-wide handlers: Tick, StageMove, StageRelease, KeyDown
    void on(EventType t, HandlerKey key, HandlerFn fn, Scope* scope);
    void off(EventType t, const HandlerKey& key);
    bool has(EventType t, const HandlerKey& key) const;

    // --- drag
    void startDrag(Prop& p, bool lockCentre, std::optional<QRectF> rect);
    void stopDrag();
    PropRef dragged() const { return drag_.prop; }

    // --- timers and completions
    void scheduleTimer(const std::shared_ptr<Timer>& t);
    std::uint64_t nextTimerOrder() { return ++timerOrder_; }
    void post(Scope* scope, std::function<void()> task);
    // Runs `work` on a thread of its own, off the display; once it has
    // finished, `done` runs on the stage's thread as a posted completion of
    // `scope` (never once the scope has closed). `work` must touch nothing of
    // the display.
    void runAside(Scope* scope, std::function<void()> work, std::function<void()> done);
    // A stage whose clock is advanced by hand (tests, tools) waits for the
    // work aside each time it runs what falls due, so that every run is the
    // same; the window's stage never waits.
    void setWaitForWorkAside(bool wait) { waitAside_ = wait; }

    // --- scopes
    void forgetScope(Scope* scope);
    // Display-wide handlers whose owner goes (a prop's behaviour) go with it.
    void forgetOwner(const void* owner);

    // --- sounds
    SoundSink& sounds() { return *sounds_; }
    void setSoundSink(SoundSink* sink);

    // Requests to the hosting application ("fullscreen", "true").
    void setRequestHandler(std::function<void(const QString&, const QString&)> handler) { request_ = std::move(handler); }
    void request(const QString& command, const QString& argument)
    {
        if (request_) request_(command, argument);
    }

    // Something changed since the last draw.
    bool dirty() const { return dirty_; }
    void setDirty(bool d = true) { dirty_ = d; }

private:
    struct Drag {
        PropRef prop;
        QPointF offset;
        bool lock = false;
        std::optional<QRectF> rect;
    };
    struct Posted {
        Scope* scope;
        std::function<void()> task;
    };
    struct Aside {
        Scope* scope;
        std::future<void> work;
        std::function<void()> done;
    };
    void collectAside();
    void displayTick();
    void fireTimer(const std::shared_ptr<Timer>& t);
    std::shared_ptr<Timer> dueTimer(std::int64_t t) const;
    std::vector<PropRef> chainAt(QPointF p) const;
    void chainAt(QPointF p, std::vector<PropRef>& chain) const;
    void updateOver();
    void followDrag();
    void bubble(EventType type, const std::vector<PropRef>& chain);
    HandlerSet& displaySet(EventType t);
    const HandlerSet* displaySetIf(EventType t) const;

    std::unique_ptr<Scope> system_;
    std::shared_ptr<Prop> root_;
    static constexpr std::size_t kPlayingReserve = 64;
    std::vector<PropRef> playing_;
    std::int64_t now_ = 0;
    std::int64_t ticks_ = 0;
    QPointF pointer_{-1, -1};
    bool down_ = false;
    std::vector<PropRef> overChain_;
    std::vector<PropRef> scratchChain_;
    std::vector<PropRef> pressChain_;
    PropRef focus_;
    Drag drag_;
    HandlerSet tick_, stageMove_, stageRelease_, keyDown_;
    std::vector<std::weak_ptr<Timer>> timers_;
    std::uint64_t timerOrder_ = 0;
    std::vector<Posted> posted_;
    std::vector<Aside> aside_;
    bool waitAside_ = true;
    SoundSink defaultSounds_;
    SoundSink* sounds_ = &defaultSounds_;
    bool dirty_ = true;
    std::function<void(const QString&, const QString&)> request_;
};

}

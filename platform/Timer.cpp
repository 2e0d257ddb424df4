/*
 * Counts ticks on the stage's clock. start() sets a due time and hands the timer to the stage;
 * fire() then counts, sends the tick and, on the last one, the end event before telling the scope.
 */
#include "platform/Timer.h"
#include <algorithm>
#include <cmath>
#include "platform/Scope.h"
#include "platform/Stage.h"

namespace lab {

// Delays below 1 ms become 1; a negative count becomes 0, which is endless.
Timer::Timer(Stage* stage, Scope* scope, double delayMs, int repeatCount)
    : stage_(stage), scope_(scope), delayMs_(std::max(1.0, delayMs)), repeat_(std::max(0, repeatCount))
{
}

void Timer::start()
{
    if (running_ || !stage_) return;
    // A finished timer starts again only after reset().
    if (repeat_ > 0 && count_ >= repeat_) return;
    running_ = true;
    // Milliseconds to the clock's microseconds: 250 becomes 250000.
    due_ = stage_->now() + static_cast<std::int64_t>(std::llround(delayMs_ * 1000.0));
    order_ = stage_->nextTimerOrder();
    stage_->scheduleTimer(shared_from_this());
}

// Only the flag changes; fire() checks it.
void Timer::stop() { running_ = false; }

void Timer::reset()
{
    running_ = false;
    count_ = 0;
}

void Timer::on(EventType t, HandlerKey key, HandlerFn fn)
{
    if (!stage_) return;
    if (t == EventType::TimerTick) tick_.add(std::move(key), std::move(fn), scope_);
    else if (t == EventType::TimerEnd) end_.add(std::move(key), std::move(fn), scope_);
}

void Timer::off(EventType t, const HandlerKey& key)
{
    if (t == EventType::TimerTick) tick_.remove(key);
    else if (t == EventType::TimerEnd) end_.remove(key);
}

void Timer::fire()
{
    if (!running_ || !stage_) return;
    // Keeps the timer alive if a handler drops the last reference.
    auto guard = shared_from_this();
    ++count_;
    const bool last = repeat_ > 0 && count_ >= repeat_;
    if (last) running_ = false;
    else due_ += static_cast<std::int64_t>(std::llround(delayMs_ * 1000.0));
    Event e;
    e.type = EventType::TimerTick;
    e.timer = this;
    tick_.dispatch(e);
    if (last) {
        e.type = EventType::TimerEnd;
        end_.dispatch(e);
        if (scope_) scope_->timerEnded(this);
    }
}

}

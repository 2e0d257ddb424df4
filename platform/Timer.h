#pragma once
#include <cstdint>
#include <memory>
#include "platform/Handlers.h"

namespace lab {

class Stage;
class Scope;

// A counted timer: one tick event every `delay` ms, `repeatCount` times
// (0: for ever), then an end event. Driven by the stage's clock.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    Timer(Stage* stage, Scope* scope, double delayMs, int repeatCount);
    static std::unique_ptr<Timer> makeStandIn() { return std::make_unique<Timer>(nullptr, nullptr, 1000, 1); }
    bool pristine() const { return !running_ && count_ == 0 && tick_.empty() && end_.empty(); }

    void start();
    void stop();
    void reset();  // stops and sets the count back to 0
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeat_; }
    double delay() const { return delayMs_; }

    template <class O>
    void on(EventType t, O* owner, void (O::*member)(Event&))
    {
        on(t, HandlerKey::of(owner, member), bindHandler(owner, member));
    }
    void on(EventType t, HandlerKey key, HandlerFn fn);
    void off(EventType t, const HandlerKey& key);
    Scope* scope() const { return scope_; }

    // For the stage: when the next tick is due, and firing it.
    std::int64_t dueAt() const { return due_; }
    std::uint64_t startOrder() const { return order_; }
    void fire();
    void detach() { stage_ = nullptr; scope_ = nullptr; running_ = false; tick_.clear(); end_.clear(); }

private:
    Stage* stage_;
    Scope* scope_;
    double delayMs_;
    int repeat_;
    int count_ = 0;
    bool running_ = false;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;
    HandlerSet tick_, end_;
};

}

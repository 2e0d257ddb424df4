#pragma once
#include <QPointF>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "platform/Handle.h"

namespace lab {

class Prop;
class Timer;
class Scope;

enum class EventType {
    // pointer events on a prop
    Over, Out, Press, Release, Click, Move,
    // the prop became part of the display
    Added,
    // display-wide
    Tick, StageMove, StageRelease, KeyDown,
    // timers
    TimerTick, TimerEnd,
};

constexpr int kPropEventKinds = 7;  // Over .. Added

struct Event {
    EventType type = EventType::Tick;
    // The prop the handler is attached to (empty for display and timer events).
    PropRef target;
    // The prop the pointer hit (deepest), for pointer events.
    PropRef origin;
    // Pointer position in stage coordinates.
    QPointF stage;
    Timer* timer = nullptr;
    // The key pressed, for KeyDown (a Qt::Key).
    int key = 0;
};

using HandlerFn = std::function<void(Event&)>;

// Identity of a handler: its owner plus a tag. Attaching the same identity twice
// keeps the first; detaching it removes it whatever function it carries.
struct HandlerKey {
    const void* owner = nullptr;
    std::string tag;
    bool operator==(const HandlerKey&) const = default;

    template <class O, class M>
    static HandlerKey of(const O* owner, M member)
    {
        HandlerKey k{owner, std::string(sizeof(M), '\0')};
        std::memcpy(k.tag.data(), &member, sizeof(M));
        return k;
    }
    static HandlerKey named(const void* owner, std::string tag) { return {owner, std::move(tag)}; }
};

struct HandlerEntry {
    HandlerKey key;
    HandlerFn fn;
    Scope* scope = nullptr;
    bool alive = true;
};

// An ordered set of handlers for one event kind of one source. Dispatch runs on
// a snapshot: a handler attached during dispatch waits for the next event, one
// detached during dispatch is skipped.
class HandlerSet {
public:
    bool add(HandlerKey key, HandlerFn fn, Scope* scope);  // false if already there
    bool remove(const HandlerKey& key);                     // false if absent
    bool contains(const HandlerKey& key) const;
    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }
    void dispatch(Event& e) const;
    void removeScope(const Scope* scope);
    void removeOwner(const void* owner);
    void clear();
private:
    std::vector<std::shared_ptr<HandlerEntry>> entries_;
};

// Binds a member function into a handler.
template <class O>
HandlerFn bindHandler(O* owner, void (O::*member)(Event&))
{
    return [owner, member](Event& e) { (owner->*member)(e); };
}

}

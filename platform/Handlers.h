#pragma once
#include <QPointF>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <algorithm>
#include <cstddef>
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

// Identity of a handler: its owner plus a tag of at most 24 bytes (a member
// function pointer, or a short name and a number). Attaching the same identity
// twice keeps the first; detaching it removes it whatever function it carries.
// Keys live in place: making or comparing one allocates nothing.
struct HandlerKey {
    static constexpr std::size_t kTagBytes = 24;
    const void* owner = nullptr;
    unsigned char tag[kTagBytes] = {};
    bool operator==(const HandlerKey& o) const { return owner == o.owner && std::memcmp(tag, o.tag, kTagBytes) == 0; }

    template <class O, class M>
    static HandlerKey of(const O* owner, M member)
    {
        static_assert(sizeof(M) + 1 <= kTagBytes, "member pointer too large for a handler key");
        HandlerKey k;
        k.owner = owner;
        k.tag[0] = 1;  // member pointers never equal named tags
        std::memcpy(k.tag + 1, &member, sizeof(M));
        return k;
    }
    // A name (its first 19 bytes count) and a number, e.g. ("allerActivite", 3).
    static HandlerKey named(const void* owner, std::string_view name, int number = 0)
    {
        HandlerKey k;
        k.owner = owner;
        k.tag[0] = 2;
        std::memcpy(k.tag + 1, &number, sizeof number);
        std::memcpy(k.tag + 1 + sizeof number, name.data(), std::min(name.size(), kTagBytes - 1 - sizeof number));
        return k;
    }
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

#pragma once
#include <memory>

namespace lab {

// A handle to an object the runtime owns (a prop, a timer). It becomes empty
// when the object goes; every operation through an empty handle acts on a detached
// stand-in and so does nothing that anyone sees.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::shared_ptr<T> p) : p_(std::move(p)) {}
    Handle(std::nullptr_t) {}

    T* get() const { return p_.lock().get(); }
    explicit operator bool() const { return !p_.expired(); }
    bool empty() const { return p_.expired(); }

    T* operator->() const
    {
        if (auto s = p_.lock()) return s.get();
        return standIn();
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    std::shared_ptr<T> lock() const { return p_.lock(); }
    void reset() { p_.reset(); }

private:
    // A small ring, so that stand-ins of one expression outlive each other. A
    // stand-in serves again until something changes it: an empty handle
    // allocates nothing unless code writes through it.
    static T* standIn()
    {
        static thread_local std::unique_ptr<T> ring[16];
        static thread_local unsigned next = 0;
        auto* slot = &ring[next % 16];
        if (*slot && (*slot)->pristine()) return slot->get();
        slot = &ring[++next % 16];
        *slot = T::makeStandIn();
        return slot->get();
    }
    std::weak_ptr<T> p_;
};

class Prop;
class Timer;
using PropRef = Handle<Prop>;
using TimerRef = Handle<Timer>;

}

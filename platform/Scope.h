#pragma once
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include "platform/Handlers.h"
#include "platform/Prop.h"
#include "platform/Random.h"
#include "platform/Symbol.h"
#include "platform/Timer.h"

namespace lab {

class Stage;

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(Prop&)>;

// Everything one module creates: its props, display handlers, timers, file
// loads and sounds. Closing the scope cancels and destroys all of it.
class Scope {
public:
    Scope(Stage& stage, QString module);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Stage& stage() const { return *stage_; }
    const QString& module() const { return module_; }

    // Loads assets/<module>/library.txt beside the program. False on any fault.
    bool loadLibrary();
    Library& library() { return library_; }
    const Library& library() const { return library_; }

    // Behaviour attached to every instance of a symbol class.
    void defineClass(const QString& className, BehaviourFactory factory);
    std::unique_ptr<Behaviour> makeBehaviour(const QString& className, Prop& p) const;

    // A new instance of a symbol, off the display until added somewhere.
    // An unknown class is an authoring fault: logged, and an empty handle.
    PropRef create(const QString& className);
    // The module's root timeline (symbol Main), created on first call.
    PropRef root();
    bool isRoot(const Prop* p) const { return p && p == root_.get(); }

    // Display-wide handlers owned by this scope.
    template <class O>
    void on(EventType t, O* owner, void (O::*member)(Event&))
    {
        on(t, HandlerKey::of(owner, member), bindHandler(owner, member));
    }
    template <class O>
    void off(EventType t, O* owner, void (O::*member)(Event&))
    {
        off(t, HandlerKey::of(owner, member));
    }
    template <class O>
    bool has(EventType t, O* owner, void (O::*member)(Event&)) const
    {
        return has(t, HandlerKey::of(owner, member));
    }
    void on(EventType t, HandlerKey key, HandlerFn fn);
    void off(EventType t, const HandlerKey& key);
    bool has(EventType t, const HandlerKey& key) const;

    // A timer owned by the scope. With `forgetWhenDone`, the scope lets go of it
    // after its end event, and its handle becomes empty.
    TimerRef newTimer(double delayMs, int repeatCount, bool forgetWhenDone = false);
    void timerEnded(Timer* t);

    // Reads a program-relative text file and delivers it later, as an event of
    // its own. A failed load delivers nothing and is logged.
    void loadText(const QString& relativePath, std::function<void(const QString&)> done);

    Random& random() { return random_; }

    // For the runtime: a created prop was put on a parent.
    void placed(Prop* p);
    bool closed() const { return closed_; }
    // Cancels and destroys everything the scope owns. Nothing of it runs after.
    void close();

private:
    Stage* stage_;
    QString module_;
    Library library_;
    std::map<QString, BehaviourFactory> classes_;
    std::shared_ptr<Prop> root_;
    std::vector<std::shared_ptr<Prop>> orphans_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<Timer*> forgetful_;
    Random random_;
    bool closed_ = false;
};

}

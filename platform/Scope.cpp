/*
 * Holds what one module puts on a shared stage: its symbol library, behaviour factories, root
 * prop, loose props and timers. Factories have to be defined before the symbols they serve are
 * instantiated, since a class name is looked up as the behaviour is made. Handlers and deferred
 * work go to the stage tagged with this scope. Closing is final: later requests to create,
 * register or load do nothing or return empty references.
 */
#include "platform/Scope.h"
#include <algorithm>
#include <functional>
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ScrollBar.h"
#include "platform/Stage.h"

namespace lab {

Scope::Scope(Stage& stage, QString module) : stage_(&stage), module_(std::move(module)) { registerPlatformClasses(*this); }

Scope::~Scope() { close(); }

bool Scope::loadLibrary() { return library_.load(files::assetsDir(), module_); }

void Scope::defineClass(const QString& className, BehaviourFactory factory)
{
    if (!closed_) classes_[className] = std::move(factory);
}

std::unique_ptr<Behaviour> Scope::makeBehaviour(const QString& className, Prop& p) const
{
    auto it = classes_.find(className);
    if (it == classes_.end() || !it->second) return nullptr;
    // Children still waiting to be inserted go in first, so that the behaviour's constructor can
    // find them.
    Prop::admitArrivals();
    return it->second(p);
}

PropRef Scope::create(const QString& className)
{
    if (closed_) return {};
    const Symbol* s = library_.find(className);
    if (!s) {
        qCWarning(lcAssets).noquote() << "unknown symbol" << className << "in module" << module_;
        return {};
    }
    auto p = Prop::instantiate(*s, this, nullptr, nullptr, 0);
    // Code run while the prop is built may already have given it a parent. Otherwise this list
    // holds a strong reference to it until placed() or close() drops it.
    if (!p->parentProp()) orphans_.push_back(p);
    return PropRef(p);
}

PropRef Scope::root()
{
    if (root_ || closed_) return PropRef(root_);
    const Symbol* s = library_.find(QStringLiteral("Main"));
    if (!s) {
        qCWarning(lcAssets).noquote() << "module" << module_ << "has no symbol Main";
        root_ = std::make_shared<Prop>(Prop::Kind::Container, this);
    } else {
        root_ = Prop::instantiate(*s, this, nullptr, nullptr, 0);
    }
    return PropRef(root_);
}

void Scope::placed(Prop* p)
{
    if (orphans_.empty()) return;
    std::erase_if(orphans_, [&](const std::shared_ptr<Prop>& o) { return o.get() == p; });
}

void Scope::on(EventType t, HandlerKey key, HandlerFn fn)
{
    if (!closed_) stage_->on(t, std::move(key), std::move(fn), this);
}

void Scope::off(EventType t, const HandlerKey& key) { stage_->off(t, key); }

bool Scope::has(EventType t, const HandlerKey& key) const { return stage_->has(t, key); }

TimerRef Scope::newTimer(double delayMs, int repeatCount, bool forgetWhenDone)
{
    if (closed_) return {};
    auto t = std::make_shared<Timer>(stage_, this, delayMs, repeatCount);
    timers_.push_back(t);
    if (forgetWhenDone) forgetful_.push_back(t.get());
    return TimerRef(t);
}

void Scope::timerEnded(Timer* t)
{
    auto it = std::find(forgetful_.begin(), forgetful_.end(), t);
    // Timers made without forgetWhenDone stay in timers_ until the scope closes.
    if (it == forgetful_.end()) return;
    forgetful_.erase(it);
    std::erase_if(timers_, [&](const std::shared_ptr<Timer>& s) { return s.get() == t; });
}

void Scope::loadText(const QString& relativePath, std::function<void(const QString&)> done)
{
    if (closed_) return;
    stage_->post(this, [relativePath, done = std::move(done)] {
        // If the file can't be read, done is never called.
        if (auto text = files::readText(relativePath)) done(*text);
    });
}

void Scope::close()
{
    if (closed_) return;
    // Set before the teardown, so that a nested close() returns at once and nothing new can be
    // added meanwhile.
    closed_ = true;
    stage_->forgetScope(this);
    for (auto& t : timers_) t->detach();
    timers_.clear();
    forgetful_.clear();
    auto disown = [this](Prop& p) {
        // A prop may outlive the scope if something else holds it, so its back pointer is cleared;
        // nested props of other scopes keep theirs.
        if (p.scope_ == this) p.scope_ = nullptr;
    };
    // Props of this scope that code put elsewhere on the display (on the stage
    // itself or in another scope's props) go too: nothing of the scope may
    // stay drawn or played. Found before anything is disowned.
    std::vector<std::shared_ptr<Prop>> strays;
    std::function<void(Prop&)> collect = [&](Prop& p) {
        for (const auto& c : p.children()) {
            // The search stops at a prop of this scope, as its subtree leaves with it. With
            // foreign A holding our B, which holds foreign C, only B is listed.
            if (c->scope_ == this) strays.push_back(c);
            else collect(*c);
        }
    };
    if (Prop* top = stage_->rootRef().get()) collect(*top);
    if (root_) {
        root_->removeFromParent();
        root_->forEach(disown);
    }
    for (auto& s : strays) {
        s->removeFromParent();
        s->forEach(disown);
    }
    strays.clear();
    for (auto& o : orphans_) o->forEach(disown);
    orphans_.clear();
    root_.reset();
    classes_.clear();
}

}

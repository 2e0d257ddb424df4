/*
 * Keeps the clock, the pointer and the handlers of one display. Advancing the clock goes one event
 * at a time through posted completions, due timers and display ticks, while pointer calls hit-test
 * the prop tree into a chain of props, deepest first, and send events along it. That chain is
 * shared: hover, press, click and cursor queries read the copy left by the last updateOver. Work
 * on other threads comes back only as posted completions. Handlers may destroy props or close
 * scopes, so props are held by handles and looked up again before use.
 */
#include "platform/Stage.h"
#include <algorithm>
#include <climits>
#include "platform/Log.h"
#include "platform/Scope.h"

namespace lab {

Stage::Stage()
{
    system_ = std::make_unique<Scope>(*this, QString());
    root_ = std::make_shared<Prop>(Prop::Kind::Container, system_.get());
    // Room for the props that play together, so that a tick does not grow it.
    playing_.reserve(kPlayingReserve);
}

Stage::~Stage()
{
    // Work still running aside is waited for; its completions never run.
    aside_.clear();
    // The root was built with a raw pointer to the system scope, so it is let go first.
    root_.reset();
    system_.reset();
}

// Computed from the tick count, not by adding a rounded period, so rounding never builds up: ticks
// 1, 2 and 3 fall at 41666, 83333 and 125000, and tick 24 at exactly 1000000.
std::int64_t Stage::nextTickAt() const { return (ticks_ + 1) * 1000000 / kTicksPerSecond; }

void Stage::runTicks(int n)
{
    if (n <= 0) return;
    advanceTo((ticks_ + n) * 1000000 / kTicksPerSecond);
}

std::shared_ptr<Timer> Stage::dueTimer(std::int64_t t) const
{
    // Earliest due time wins, and equal times go by start order. The shared pointer returned keeps
    // the timer alive while it fires, even if its handler drops the last other reference.
    std::shared_ptr<Timer> best;
    for (const auto& w : timers_) {
        auto tm = w.lock();
        if (!tm || !tm->running() || tm->dueAt() > t) continue;
        if (!best || tm->dueAt() < best->dueAt() ||
            (tm->dueAt() == best->dueAt() && tm->startOrder() < best->startOrder()))
            best = tm;
    }
    return best;
}

void Stage::advanceTo(std::int64_t t)
{
    // Each pass runs at most one timer or one tick and then looks again, so whatever a handler
    // posts, starts or stops counts before the next event. With t at 100000 on a new stage, a
    // timer due at 41666 fires before tick 1, tick 2 follows at 83333, timers up to 100000 come
    // next, and tick 3 at 125000 is left for later.
    for (;;) {
        runPosted();
        const std::int64_t tickAt = nextTickAt();
        const std::int64_t horizon = std::min(t, tickAt);
        if (auto tm = dueTimer(horizon)) {
            // A timer may be overdue, and the clock must not run backwards. The loop relies on
            // fire() to stop the timer or move its due time on.
            now_ = std::max(now_, tm->dueAt());
            tm->fire();
            continue;
        }
        if (tickAt > t) break;
        now_ = tickAt;
        displayTick();
    }
    now_ = std::max(now_, t);
    // Stopped timers leave the list here, so one that is started again has to go through
    // scheduleTimer again.
    std::erase_if(timers_, [](const std::weak_ptr<Timer>& w) {
        auto tm = w.lock();
        return !tm || !tm->running();
    });
}

void Stage::runPosted()
{
    if (!aside_.empty()) collectAside();
    if (posted_.empty()) return;
    std::vector<Posted> batch;
    // Tasks may post further tasks. Those land in the emptied posted_ and wait for the next call,
    // so the batch does not change while it is walked.
    batch.swap(posted_);
    for (auto& p : batch) {
        if (p.scope && p.scope->closed()) continue;
        try {
            p.task();
        } catch (...) {
            qCWarning(lcRuntime) << "posted task threw";
        }
    }
}

namespace {
void collectPlaying(Prop& p, std::vector<PropRef>& out)
{
    // Parents come before their children. A prop with a single frame is left out, but its children
    // are still visited.
    if (p.isPlaying() && p.totalFrames() > 1) out.push_back(p.self());
    for (const auto& c : p.children()) collectPlaying(*c, out);
}
}

void Stage::displayTick()
{
    ++ticks_;
    // 1. Every playing prop advances one frame, running the actions it reaches.
    playing_.clear();
    collectPlaying(*root_, playing_);
    for (auto& r : playing_) {
        // Actions of a prop earlier in the list may have destroyed, stopped or removed this one
        // since it was collected.
        Prop* p = r.get();
        if (p && p->isPlaying() && p->onStage()) p->advance();
    }
    playing_.clear();
    // 2. Display tick handlers, in attachment order.
    Event e;
    e.type = EventType::Tick;
    e.stage = pointer_;
    tick_.dispatch(e);
    // 3. What lies under a still pointer may have changed.
    if (pointer_.x() >= 0) {
        // The pointer starts at (-1, -1), so none of this runs before it has been on the stage.
        // The drag goes first because moving the prop can change what lies under the pointer.
        followDrag();
        updateOver();
    }
}

// ---------------------------------------------------------------- pointer

namespace {

Prop* hitIn(Prop& node, QPointF pt, const QTransform& parentWorld, bool isRoot)
{
    if (!node.visible()) return nullptr;
    const QTransform world = node.localTransform() * parentWorld;
    const auto& kids = node.children();
    // Later children are tried first and win over earlier ones. The node's own box counts only
    // when no child is hit.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (Prop* h = hitIn(**it, pt, world, false)) {
            // A node that shuts its children off takes their hit itself. If it does not take the
            // pointer either, the null result lets the caller go on to the siblings tried after
            // it.
            if (node.mouseChildren() || isRoot) return h;
            return node.mouseEnabled() ? &node : nullptr;
        }
    }
    if (isRoot || !node.mouseEnabled()) return nullptr;
    const QRectF box = node.hitBox();
    if (box.isEmpty()) return nullptr;
    bool ok = false;
    // The point is taken into the node's own coordinates, so rotated and scaled boxes are tested
    // exactly. A node scaled to zero has no inverse and cannot be hit.
    const QTransform inv = world.inverted(&ok);
    if (!ok) return nullptr;
    return box.contains(inv.map(pt)) ? &node : nullptr;
}

bool contains(const std::vector<PropRef>& v, const Prop* p)
{
    // A null p would match any handle that has gone empty, so callers check p first.
    return std::any_of(v.begin(), v.end(), [&](const PropRef& r) { return r.get() == p; });
}

}

PropRef Stage::hitTest(QPointF p) const
{
    Prop* h = hitIn(*root_, p, QTransform(), true);
    return h ? h->self() : PropRef();
}

std::vector<PropRef> Stage::chainAt(QPointF p) const
{
    std::vector<PropRef> chain;
    chainAt(p, chain);
    return chain;
}

void Stage::chainAt(QPointF p, std::vector<PropRef>& chain) const
{
    chain.clear();
    // Props that ignore the pointer are skipped, but the walk goes on to their ancestors. The root
    // is never part of a chain.
    Prop* h = hitIn(*root_, p, QTransform(), true);
    for (Prop* q = h; q && q != root_.get(); q = q->parentProp())
        if (q->mouseEnabled()) chain.push_back(q->self());
}

PropRef Stage::propUnderPointer() const { return overChain_.empty() ? PropRef() : overChain_.front(); }

bool Stage::handCursorShown() const
{
    for (const auto& r : overChain_)
        if (Prop* p = r.get(); p && p->handCursor()) return true;
    return false;
}

bool Stage::textCursorShown() const
{
    Prop* p = propUnderPointer().get();
    return p && p->isText() && !handCursorShown();
}

void Stage::updateOver()
{
    // Under a still pointer the chain is most often the same: then nothing
    // changes and nothing is allocated (the scratch keeps its capacity).
    chainAt(pointer_, scratchChain_);
    if (scratchChain_ == overChain_) return;
    std::vector<PropRef> chain = scratchChain_;
    const std::vector<PropRef> old = overChain_;
    // Stored before any event goes out, so handlers see the new chain, while the loops use local
    // copies that a nested update cannot alter. Going from A in B to C in B, A gets Out, C gets
    // Over and B gets nothing.
    overChain_ = chain;
    for (const auto& r : old) {
        Prop* p = r.get();
        if (!p || contains(chain, p)) continue;
        Event e;
        e.type = EventType::Out;
        e.origin = old.empty() ? PropRef() : old.front();
        e.stage = pointer_;
        p->dispatch(e);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Prop* p = it->get();
        if (!p || contains(old, p)) continue;
        Event e;
        e.type = EventType::Over;
        e.origin = chain.front();
        e.stage = pointer_;
        p->dispatch(e);
    }
}

void Stage::bubble(EventType type, const std::vector<PropRef>& chain)
{
    const PropRef origin = chain.empty() ? PropRef() : chain.front();
    for (const auto& r : chain) {
        Prop* p = r.get();
        if (!p) continue;
        // A fresh event for each prop, so nothing a handler changes in it reaches the next one.
        Event e;
        e.type = type;
        e.origin = origin;
        e.stage = pointer_;
        p->dispatch(e);
    }
}

void Stage::pointerMove(QPointF p)
{
    pointer_ = p;
    followDrag();
    updateOver();
    bubble(EventType::Move, overChain_);
    Event e;
    e.type = EventType::StageMove;
    e.stage = pointer_;
    stageMove_.dispatch(e);
}

void Stage::pointerPress()
{
    down_ = true;
    updateOver();
    // Kept until the release, which needs it to decide on a click.
    pressChain_ = overChain_;
    Prop* target = propUnderPointer().get();
    // Pressing anything but an input field takes the keyboard away from the current one.
    focus_ = target && target->isInput() ? target->self() : PropRef();
    bubble(EventType::Press, pressChain_);
}

void Stage::pointerRelease()
{
    down_ = false;
    updateOver();
    const std::vector<PropRef> chain = overChain_;
    const std::vector<PropRef> pressed = std::move(pressChain_);
    pressChain_.clear();
    bubble(EventType::Release, chain);
    Event e;
    e.type = EventType::StageRelease;
    e.stage = pointer_;
    stageRelease_.dispatch(e);
    // A click goes to the deepest prop that took both the press and the release.
    for (size_t i = 0; i < chain.size(); ++i) {
        // Pressed on A in B and released on C in B, the click starts at B, with B as its origin. A
        // prop destroyed by a release handler is passed over, and a release without a press clicks
        // nothing.
        if (chain[i].get() && contains(pressed, chain[i].get())) {
            bubble(EventType::Click, std::vector<PropRef>(chain.begin() + static_cast<long>(i), chain.end()));
            break;
        }
    }
}

void Stage::typeText(const QString& t)
{
    Prop* f = focus_.get();
    if (f && f->isInput() && f->onStage()) f->appendText(t);
}

void Stage::keyDown(int key)
{
    Event e;
    e.type = EventType::KeyDown;
    e.stage = pointer_;
    e.key = key;
    keyDown_.dispatch(e);
}

void Stage::typeBackspace()
{
    Prop* f = focus_.get();
    if (f && f->isInput() && f->onStage() && !f->text().isEmpty()) f->setText(f->text().chopped(1));
}

// ---------------------------------------------------------------- drag

void Stage::startDrag(Prop& p, bool lockCentre, std::optional<QRectF> rect)
{
    drag_.prop = p.self();
    drag_.lock = lockCentre;
    drag_.rect = rect;
    QTransform parentWorld = p.parentProp() ? p.parentProp()->worldTransform() : QTransform();
    QPointF local = parentWorld.inverted().map(pointer_);
    // The grip, in the parent's coordinates: a prop at (100, 50) taken at (110, 55) keeps an
    // offset of (-10, -5), so a pointer at (130, 55) puts it at (120, 50). A drag with lockCentre
    // ignores it and jumps to the pointer at once.
    drag_.offset = QPointF(p.x(), p.y()) - local;
    if (lockCentre) followDrag();
}

void Stage::stopDrag() { drag_ = Drag{}; }

void Stage::followDrag()
{
    if (drag_.prop.empty()) return;
    Prop* p = drag_.prop.get();
    if (!p || !p->onStage()) {
        // A drag ends when its prop leaves the display.
        drag_ = Drag{};
        return;
    }
    QTransform parentWorld = p->parentProp() ? p->parentProp()->worldTransform() : QTransform();
    QPointF pos = parentWorld.inverted().map(pointer_);
    if (!drag_.lock) pos += drag_.offset;
    if (drag_.rect) {
        const QRectF& r = *drag_.rect;
        // The rectangle may have a negative size, and std::clamp needs its bounds in order: left
        // 200 with width -150 allows 50 to 200.
        pos.setX(std::clamp(pos.x(), std::min(r.left(), r.left() + r.width()), std::max(r.left(), r.left() + r.width())));
        pos.setY(std::clamp(pos.y(), std::min(r.top(), r.top() + r.height()), std::max(r.top(), r.top() + r.height())));
    }
    // This also runs on ticks with a still pointer, so an unchanged position is not set again.
    if (pos.x() != p->x() || pos.y() != p->y()) p->setPosition(pos.x(), pos.y());
}

// ---------------------------------------------------------------- handlers

HandlerSet& Stage::displaySet(EventType t)
{
    switch (t) {
    case EventType::StageMove: return stageMove_;
    case EventType::StageRelease: return stageRelease_;
    case EventType::KeyDown: return keyDown_;
    default: return tick_;
    }
}

const HandlerSet* Stage::displaySetIf(EventType t) const
{
    // Null marks a type without display-wide handlers. Callers check this first, because
    // displaySet falls back to the tick handlers for such a type. A new display-wide type also
    // needs its line in displaySet, forgetScope and forgetOwner.
    switch (t) {
    case EventType::Tick: return &tick_;
    case EventType::StageMove: return &stageMove_;
    case EventType::StageRelease: return &stageRelease_;
    case EventType::KeyDown: return &keyDown_;
    default: return nullptr;
    }
}

void Stage::on(EventType t, HandlerKey key, HandlerFn fn, Scope* scope)
{
    if (!displaySetIf(t)) return;
    displaySet(t).add(std::move(key), std::move(fn), scope);
}

void Stage::off(EventType t, const HandlerKey& key)
{
    if (displaySetIf(t)) displaySet(t).remove(key);
}

bool Stage::has(EventType t, const HandlerKey& key) const
{
    const HandlerSet* s = displaySetIf(t);
    return s && s->contains(key);
}

// ---------------------------------------------------------------- timers, scopes

void Stage::scheduleTimer(const std::shared_ptr<Timer>& t)
{
    for (const auto& w : timers_)
        if (w.lock() == t) return;
    timers_.push_back(t);
}

void Stage::post(Scope* scope, std::function<void()> task) { posted_.push_back(Posted{scope, std::move(task)}); }

void Stage::runAside(Scope* scope, std::function<void()> work, std::function<void()> done)
{
    // The async policy matters: deferred work would never report ready to the poll in
    // collectAside.
    aside_.push_back(Aside{scope, std::async(std::launch::async, std::move(work)), std::move(done)});
}

// Work that has finished (all of it, on a stage that waits) hands its
// completion to the posted ones, in the order the work was started.
void Stage::collectAside()
{
    for (auto it = aside_.begin(); it != aside_.end();) {
        // A stage that waits skips this poll and blocks in get() below. Otherwise unfinished work
        // keeps its place, and later work that is ready can complete before it.
        if (!waitAside_ && it->work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        try {
            // Rethrows what the work threw, in which case its completion is not posted.
            it->work.get();
            if (it->done) post(it->scope, std::move(it->done));
        } catch (...) {
            qCWarning(lcRuntime) << "work aside threw";
        }
        it = aside_.erase(it);
    }
}

void Stage::forgetScope(Scope* scope)
{
    tick_.removeScope(scope);
    stageMove_.removeScope(scope);
    stageRelease_.removeScope(scope);
    keyDown_.removeScope(scope);
    std::erase_if(posted_, [&](const Posted& p) { return p.scope == scope; });
    // Work aside of the scope runs on to its end; only its completion is dropped.
    for (Aside& a : aside_)
        if (a.scope == scope) a.done = nullptr;
    // Only a drag or focus on a prop of this scope is dropped; those of other scopes carry on.
    if (Prop* d = drag_.prop.get(); d && d->scope() == scope) drag_ = Drag{};
    if (Prop* f = focus_.get(); f && f->scope() == scope) focus_ = {};
    sounds_->stopScope(scope);
}

void Stage::forgetOwner(const void* owner)
{
    tick_.removeOwner(owner);
    stageMove_.removeOwner(owner);
    stageRelease_.removeOwner(owner);
    keyDown_.removeOwner(owner);
}

// The sink is not owned and must outlive its use here. Null brings back the silent default, so
// sounds_ always points to a sink.
void Stage::setSoundSink(SoundSink* sink) { sounds_ = sink ? sink : &defaultSounds_; }

}

/*
 * Runs the tree of props: their timelines, children, geometry, handlers and text fields. A frame
 * change goes through showFrame(), which swaps the authored children, poses the tweened ones, cues
 * the sounds and last runs the frame action, so that the action finds the new frame in place.
 * instantiate() follows the same order for a new prop. Code may remove props from inside an action
 * or handler, so the methods that call out hold a shared pointer to themselves and work on copies
 * of the child list. Visible changes end in touch(), which the presenter relies on to find what to
 * draw again. Text is laid out when first asked for after a change.
 */
#include "platform/Prop.h"
#include <set>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include "platform/Log.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

namespace lab {

Behaviour::Behaviour(Prop& p) : prop_(&p) {}
PropRef Behaviour::self() const { return prop_->self(); }

// Held by text props alone, so a null text_ is how the methods below tell that a prop is no text
// field. The layout is a cache made from the other fields: code that changes the text, format,
// wrap, password or width must set `dirty`, or the old lines stay in use.
struct Prop::TextState {
    QString text;
    TextFormat format = TextFormat::defaults();
    AutoSize autoSize = AutoSize::None;
    bool wrap = false;
    bool multiline = true;
    bool input = false;
    bool password = false;
    double w = 100, h = 20;
    // First line shown, counted from 1. It may lie past the end once the text gets shorter;
    // scrollV() clamps it on reading.
    int scroll = 1;
    mutable bool dirty = true;
    mutable TextLayout layout;
};

namespace {
constexpr double kGutter = 2;

// Brings an angle into the range above -180 up to and including 180: 270 gives -90, -270 gives 90,
// and -180 gives 180. The remainder keeps the sign of its input, hence a correction on either
// side. NaN and infinities give 0, so that they never reach a transform.
double normaliseDegrees(double d)
{
    if (!std::isfinite(d)) return 0;
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}

Prop::Prop(Kind kind, Scope* scope) : kind_(kind), scope_(scope)
{
    if (kind == Kind::Text) text_ = std::make_unique<TextState>();
}

Prop::~Prop()
{
    // A child may outlive its parent when somebody else still holds a shared pointer to it; its
    // plain back pointer must not be left pointing here.
    for (auto& c : children_) c->parent_ = nullptr;
    // Display-wide handlers that this prop or its behaviour attached go with them.
    if (Stage* s = stage()) {
        // Reached through scope_, so a scope that is still set must be alive when its props are
        // destroyed.
        s->forgetOwner(this);
        if (behaviour_) s->forgetOwner(behaviour_.get());
    }
}

std::unique_ptr<Prop> Prop::makeStandIn()
{
    auto p = std::make_unique<Prop>(Kind::Container, nullptr);
    p->standIn_ = true;
    return p;
}

QString Prop::className() const { return symbol_ ? symbol_->className : QString(); }

Stage* Prop::stage() const { return scope_ ? &scope_->stage() : nullptr; }

PropRef Prop::parent() const { return parent_ ? PropRef(parent_->shared_from_this()) : PropRef(); }

// Climbs to the topmost ancestor and compares it with the stage's root. A prop in a detached
// branch, or one without a scope, is not on the stage.
bool Prop::onStage() const
{
    const Prop* p = this;
    while (p->parent_) p = p->parent_;
    Stage* s = stage();
    return s && p == &s->root();
}

// Joins the names from below the topmost ancestor down to this prop. Unnamed props are left out,
// so "a", an unnamed prop and "b" give "a.b", a text for messages rather than a path that find()
// must be able to follow.
QString Prop::path() const
{
    QStringList parts;
    for (const Prop* p = this; p && p->parent_; p = p->parent_)
        if (!p->name_.isEmpty()) parts.prepend(p->name_);
    return parts.join(QLatin1Char('.'));
}

// Both halves are needed: the dirty stage makes the presenter look at all, and the changed
// revision tells it which prop's old and new boxes to draw. syncChildren() also reads the revision
// to notice that code changed the children under it.
void Prop::touch()
{
    ++revision_;
    if (Stage* s = stage()) s->setDirty();
}

// ---------------------------------------------------------------- timeline

int Prop::totalFrames() const { return symbol_ ? symbol_->frames : 1; }

QString Prop::currentLabel() const
{
    if (!symbol_) return {};
    // The label of the frame shown or of the nearest labelled frame before it.
    QString best;
    // Starts below the first frame, so a label on frame 1 can win. With labels on 1, 10 and 20,
    // frame 15 gives the one on 10; of two labels on one frame the first met is kept.
    int bestFrame = 0;
    for (const auto& [name, f] : symbol_->labels)
        if (f <= frame_ && f > bestFrame) {
            best = name;
            bestFrame = f;
        }
    return best;
}

void Prop::play()
{
    if (totalFrames() > 1) playing_ = true;
}

void Prop::stop() { playing_ = false; }

void Prop::gotoAndStop(int frame)
{
    // Set before the frame is shown, since the frame's action runs inside showFrame() and its own
    // play() or stop() must have the last word.
    playing_ = false;
    showFrame(frame, true);
}

void Prop::gotoAndPlay(int frame)
{
    playing_ = totalFrames() > 1;
    showFrame(frame, true);
}

void Prop::gotoAndStop(const QString& label)
{
    int f = symbol_ ? symbol_->frameOfLabel(label) : 0;
    // A frame of 0 means that the label is unknown, as frames count from 1. The prop then keeps
    // both its frame and its playing state.
    if (!f) {
        if (!standIn_) qCWarning(lcAssets).noquote() << "no frame label" << label << "in" << className();
        return;
    }
    gotoAndStop(f);
}

void Prop::gotoAndPlay(const QString& label)
{
    int f = symbol_ ? symbol_->frameOfLabel(label) : 0;
    if (!f) {
        if (!standIn_) qCWarning(lcAssets).noquote() << "no frame label" << label << "in" << className();
        return;
    }
    gotoAndPlay(f);
}

void Prop::nextFrame()
{
    playing_ = false;
    // Stays on the last frame, whereas advance() goes round to the first.
    showFrame(std::min(frame_ + 1, totalFrames()));
}

void Prop::prevFrame()
{
    playing_ = false;
    showFrame(std::max(frame_ - 1, 1));
}

// Registers an action for later: one set for the frame now shown waits until that frame is entered
// again or restored. An empty function removes the action.
void Prop::setFrameAction(int frame, std::function<void()> action)
{
    if (standIn_) return;
    if (action) frameActions_[frame] = std::move(action);
    else frameActions_.erase(frame);
}

void Prop::advance()
{
    if (!playing_ || totalFrames() <= 1) return;
    // A playing prop goes round: with 3 frames it shows 1, 2, 3, 1. The jump flag is left off, so
    // a loop does not make again the props that code took off a root.
    showFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

void Prop::showFrame(int f, bool saut)
{
    if (!symbol_) return;
    f = std::clamp(f, 1, symbol_->frames);
    // Going to the frame already shown does nothing: no action runs again and no sound is cued
    // again.
    if (f == frame_) return;
    // The code called below may drop the last other reference to this prop.
    auto guard = shared_from_this();
    const int from = frame_;
    // Set before the children are made, because they take their pose from the parent's current
    // frame.
    frame_ = f;
    // A module's root going to another screen makes again, as authored, the
    // props of that screen that code took off, even those the screen left
    // also held.
    syncChildren(from, f, saut && scope_ && scope_->isRoot(this));
    applyTweens();
    touch();
    cueSounds(f);
    runFrameAction(f);
}

void Prop::runFrameAction(int f)
{
    auto it = frameActions_.find(f);
    if (it == frameActions_.end()) return;
    auto action = it->second;  // the action may replace itself
    // Lets the children still waiting, here and in the props being built around this one, into
    // their parents, so that the action can find them.
    admitArrivals();
    // An action that throws is logged and dropped; the frame change that called it carries on.
    try {
        action();
    } catch (...) {
        qCWarning(lcRuntime) << "frame action threw in" << className();
    }
}

void Prop::cueSounds(int f)
{
    if (!symbol_ || symbol_->sounds.empty()) return;
    Stage* s = stage();
    if (!s) return;
    // Cues of one frame are handled in their listed order, so a stop followed by a play on the
    // same frame leaves the new sound running.
    for (const auto& cue : symbol_->sounds) {
        if (cue.frame != f) continue;
        if (cue.stop) s->sounds().stopProp(this);
        else s->sounds().play(scope_, this, cue.file);
    }
}

// Children that a frame switch makes wait here, in stacking order, each with
// its index among the children once all are in, until the switch is done or
// code is about to run; then all go in, in one pass from the top, so that
// slotting many children in among many others costs one pass, not one each.
struct Prop::Arrivals {
    explicit Arrivals(Prop& p) : parent(p) {}
    ~Arrivals()
    {
        // Covers every way out of syncChildren(), its early return included: what still waits goes
        // in before the list is forgotten.
        admit();
        if (listed) std::erase(lists(), this);
    }
    Arrivals(const Arrivals&) = delete;
    Arrivals& operator=(const Arrivals&) = delete;
    // The open lists of this thread. Building a prop builds its children in turn, so several can
    // be open at once, one for each parent under construction that has taken a child.
    static std::vector<Arrivals*>& lists()
    {
        static thread_local std::vector<Arrivals*> all;
        return all;
    }
    // A new child: it holds no handlers yet (nothing to tell that it was
    // added) and was never a prop of the scope's own (nothing to unlist).
    void take(std::shared_ptr<Prop> c, int index)
    {
        if (!listed) {
            lists().push_back(this);
            listed = true;
        }
        // The parent is known at once, though the child is not yet in its list: transforms and
        // upward walks work while it waits, but a lookup from the parent does not find it.
        c->parent_ = &parent;
        waiting.emplace_back(static_cast<std::size_t>(std::max(index, 0)), std::move(c));
    }
    void admit()
    {
        if (waiting.empty()) return;
        auto& kids = parent.children_;
        // Tells whether anything else changed the parent since the walk looked. Only if not may
        // `seen` follow the revision raised by the touch() below; otherwise the walk would miss
        // that change.
        const bool clean = seen == parent.revision_;
        std::size_t src = kids.size(), dst = kids.size() + waiting.size();
        kids.resize(dst);
        // Fills the enlarged list from its end. With children A, B, C and X waiting for place 1, Y
        // for place 3: C moves to 4, Y goes to 3, B moves to 2, X goes to 1, giving A, X, B, Y, C.
        // The write place stays ahead of the read place while a child waits, so nothing is
        // overwritten before it has moved.
        for (std::size_t j = waiting.size(); j-- > 0;) {
            // Its index less the ones waiting below it: the children it goes above.
            const std::size_t above = std::min(waiting[j].first - std::min(waiting[j].first, j), src);
            while (src > above) kids[--dst] = std::move(kids[--src]);
            kids[--dst] = std::move(waiting[j].second);
        }
        waiting.clear();
        parent.touch();
        if (clean) seen = parent.revision_;
    }
    // Whether the child just made is (or will be) at that index.
    bool holds(const Prop& c, int index) const
    {
        // The new child is either the last one waiting, with its index counted as if all were in,
        // or already admitted and then checked in the list itself.
        if (!waiting.empty()) return waiting.back().second.get() == &c && waiting.back().first == std::size_t(index);
        return index < parent.numChildren() && parent.children_[index].get() == &c;
    }

    Prop& parent;
    std::vector<std::pair<std::size_t, std::shared_ptr<Prop>>> waiting;
    unsigned seen = 0;  // the parent's revision when the walk last saw it
    bool listed = false;
};

void Prop::admitArrivals()
{
    for (Arrivals* a : Arrivals::lists()) a->admit();
}

// Turns the children of frame `from` into those of frame `to`. A child whose item spans both
// frames stays the same object, with whatever code did to it. `from` is 0 for a prop just made,
// which holds nothing yet. With `refaire`, an item on both frames is made again if no child stands
// for it any more.
void Prop::syncChildren(int from, int to, bool refaire)
{
    // Children authored on the frame left and not on the new one go, unless
    // code restacked them: those stay until code takes them off. In one pass.
    std::vector<std::shared_ptr<Prop>> leaving;
    std::erase_if(children_, [&](const std::shared_ptr<Prop>& c) {
        const Item* it = c->item_;
        // Children added by code have no item and outlast the frames, as do those whose item is
        // also on the new frame.
        if (!it || it->frames.contains(to)) return false;
        if (c->restacked_) {
            // Cut from its item, the child is from now on like one that code added: no tween moves
            // it, and coming back to its frame makes a fresh one beside it.
            c->item_ = nullptr;
            return false;
        }
        leaving.push_back(c);
        return true;
    });
    // Done once the list is settled, since letGo() visits the whole branch. `leaving` keeps the
    // props alive until this function returns.
    for (auto& c : leaving) letGo(*c);

    // Items of the new frame that the old one did not hold are created as
    // authored, each above the topmost authored child of a lower item. With
    // the lowest order at or after each child, the places of items in rising
    // order come in one walk forward; code that changes the children
    // meanwhile (a behaviour, a frame action) has the walk start again.
    // Made after `leaving`, so that they are in before those go.
    Arrivals arrivals(*this);
    std::vector<int> lowestAfter;
    // `walked` counts the children already there that the walk has passed, `made` the new ones
    // placed since it began. Their sum is the place of the next child once all are in.
    std::size_t walked = 0, made = 0;
    bool walking = false;  // taken when the first item comes (a steady tick allocates nothing)
    auto startWalk = [&] {
        arrivals.admit();
        walking = true;
        lowestAfter.assign(children_.size(), INT_MAX);
        int lowest = INT_MAX;
        // Children with orders 1, none and 5 give 1, 5, 5. An item of order 3 passes the first and
        // stops, so it goes in at place 1, below the child that code added and below the one of
        // order 5.
        for (std::size_t i = children_.size(); i-- > 0;) {
            if (children_[i]->item_) lowest = std::min(lowest, children_[i]->item_->order);
            lowestAfter[i] = lowest;
        }
        walked = made = 0;
        arrivals.seen = revision_;
    };
    for (const Item& it : symbol_->items) {
        // Art items are drawn as part of the prop itself and never become children.
        if (it.kind == ItemKind::Art) continue;
        if (!it.frames.contains(to)) continue;
        if (from >= 1 && it.frames.contains(from)) {
            if (!refaire) continue;
            // Whether some child still stands for this item; if so, it is not made a second time.
            const bool tenu = std::any_of(children_.begin(), children_.end(),
                                          [&](const std::shared_ptr<Prop>& c) { return c->item_ == &it; });
            if (tenu) continue;
        }
        // The first item starts the walk; after that a changed revision means that code altered
        // this prop, and the places worked out before may no longer hold.
        if (!walking || revision_ != arrivals.seen) startWalk();
        while (walked < lowestAfter.size() && lowestAfter[walked] < it.order) ++walked;
        const int index = static_cast<int>(walked + made);
        std::shared_ptr<Prop> c;
        if (it.kind == ItemKind::Text) {
            c = makeText(it, scope_, this, index, &arrivals);
        } else {
            const Symbol* s = scope_ ? scope_->library().find(it.symbol) : nullptr;
            if (!s) {
                qCWarning(lcAssets).noquote() << "unknown symbol" << it.symbol << "placed in" << symbol_->name;
                continue;
            }
            c = instantiate(*s, scope_, &it, this, index, &arrivals);
        }
        if (!symbol_) return;  // a frame action took this prop apart
        // Nothing but the new child changed the children: the walk goes on.
        if (revision_ == arrivals.seen && arrivals.holds(*c, index)) ++made;
        else walking = false;
    }
}

// Poses the children on their tweens for the current frame. A child that code has posed itself
// (`scripted_`) is left where it was put, until restoreState() clears that mark.
void Prop::applyTweens()
{
    for (auto& c : children_) {
        if (!c->item_ || !c->item_->tweened() || c->scripted_) continue;
        c->pose_ = c->item_->poseAt(frame_);
        c->touch();
    }
}

std::shared_ptr<Prop> Prop::instantiate(const Symbol& sym, Scope* scope, const Item* item, Prop* parent, int index)
{
    return instantiate(sym, scope, item, parent, index, nullptr);
}

std::shared_ptr<Prop> Prop::instantiate(const Symbol& sym, Scope* scope, const Item* item, Prop* parent, int index,
                                        Arrivals* arrivals)
{
    auto p = std::make_shared<Prop>(Kind::Symbol, scope);
    p->symbol_ = &sym;
    if (item) {
        p->item_ = item;
        p->name_ = item->name;
        p->visible_ = item->visible;
        // Posed for the frame its parent shows, which may lie in the middle of a tween.
        p->pose_ = parent ? item->poseAt(parent->frame_) : item->pose;
    }
    p->frame_ = 1;
    p->playing_ = sym.frames > 1 && sym.autoPlay;
    // The prop gets its parent before its behaviour is made, so the behaviour can already reach
    // upward.
    if (arrivals) arrivals->take(p, index);
    else if (parent) parent->insertChild(p, index);
    // Comes before the authored children and the first action: the prop is still without children
    // here, while a frame action that the behaviour sets for frame 1 is in time to run below.
    if (scope) p->behaviour_ = scope->makeBehaviour(sym.className, *p);
    p->syncChildren(0, 1);
    p->applyTweens();
    p->cueSounds(1);
    p->runFrameAction(1);
    // Then to its authored start frame, playing on from there if it plays.
    if (item && item->startFrame > 1) p->showFrame(item->startFrame);
    return p;
}

std::shared_ptr<Prop> Prop::makeText(const Item& item, Scope* scope, Prop* parent, int index)
{
    return makeText(item, scope, parent, index, nullptr);
}

std::shared_ptr<Prop> Prop::makeText(const Item& item, Scope* scope, Prop* parent, int index, Arrivals* arrivals)
{
    auto p = std::make_shared<Prop>(Kind::Text, scope);
    p->item_ = &item;
    p->name_ = item.name;
    p->visible_ = item.visible;
    p->pose_ = parent ? item.poseAt(parent->frame_) : item.pose;
    // The text box's corner is moved into the pose, so that the prop's own origin is that corner
    // and textBox() can start at 0, 0. restoreState() must add the same offset.
    p->pose_.x += item.text.box.x();
    p->pose_.y += item.text.box.y();
    TextState& t = *p->text_;
    t.format.applyOver(item.text.format);
    t.autoSize = item.text.autoSize;
    t.wrap = item.text.wrap;
    t.multiline = item.text.multiline;
    t.input = item.text.input;
    t.password = item.text.password;
    t.w = item.text.box.width();
    t.h = item.text.box.height();
    t.text = item.text.value;
    p->mouseEnabled_ = item.text.mouse;
    // Fitted while the width is still the authored one, from which centred and right-aligned
    // fields work out their shift.
    p->fitAutoSize();
    if (arrivals) arrivals->take(p, index);
    else if (parent) parent->insertChild(p, index);
    return p;
}

void Prop::forEach(const std::function<void(Prop&)>& f)
{
    if (standIn_) return;  // reached through an empty handle: not owned, nothing to visit
    auto guard = shared_from_this();
    f(*this);
    // A copy, because `f` may add or remove children. A child removed meanwhile is still visited,
    // and one added by a later sibling's visit is not.
    const auto kids = children_;
    for (auto& c : kids) c->forEach(f);
}

// ---------------------------------------------------------------- children

PropRef Prop::child(const QString& name) const
{
    if (PropRef c = probe(name)) return c;
    reportMissing(name);
    return {};
}

PropRef Prop::find(const QString& path) const
{
    if (PropRef c = probe(path)) return c;
    reportMissing(path);
    return {};
}

void Prop::reportMissing(const QString& path) const
{
    if (standIn_) return;  // reached through an empty handle: the first lookup said so
    // Once per module, base and path.
    static std::set<QString> reported;
    const QString module = scope_ ? scope_->module() : QString();
    const QString base = this->path();
    QString key = module + QLatin1Char('|') + base + QLatin1Char('|') + path;
    if (!reported.insert(std::move(key)).second) return;
    qCWarning(lcAssets).noquote() << QStringLiteral("%1: no prop %2 below %3")
                                         .arg(module.isEmpty() ? QStringLiteral("(no module)") : module, path,
                                              base.isEmpty() ? QStringLiteral("the root") : base);
}

// Follows a dotted path down from this prop and says nothing when it fails; child() and find() add
// the message. For "a.b" the first turn looks up "a", and the second starts after the dot with
// "b".
PropRef Prop::probe(const QString& path) const
{
    if (path.isEmpty() || standIn_) return {};
    // Walks the path without splitting it, so that lookups made on every
    // tick allocate nothing.
    const Prop* cur = this;
    qsizetype from = 0;
    for (;;) {
        const qsizetype dot = path.indexOf(QLatin1Char('.'), from);
        const QStringView name = QStringView(path).mid(from, dot < 0 ? path.size() - from : dot - from);
        const Prop* next = nullptr;
        // Authored children win over those that code added under the same name, wherever they
        // stand in the stack. Within either group the lowest one wins.
        for (const auto& c : cur->children_)
            if (c->item_ && c->name_ == name) { next = c.get(); break; }
        if (!next)
            for (const auto& c : cur->children_)
                if (c->name_ == name) { next = c.get(); break; }
        if (!next) return {};
        if (dot < 0) return PropRef(const_cast<Prop*>(next)->shared_from_this());
        cur = next;
        from = dot + 1;
    }
}

void Prop::restore()
{
    if (standIn_) return;
    auto guard = shared_from_this();
    // First the authored state of the whole subtree, then each prop's frame
    // action, children before their parent, as when they were made: the
    // actions' changes to children (a label written, a part hidden) hold.
    std::vector<std::shared_ptr<Prop>> restored;
    // Fills the list with children ahead of their parent. The list holds shared pointers, so a
    // prop that an action takes off stays valid until the loop reaches it.
    restoreState(restored);
    for (auto& p : restored) {
        if (!p->symbol_ || (p.get() != this && !p->parent_)) continue;  // taken off by an earlier action
        p->playing_ = p->symbol_->frames > 1 && p->symbol_->autoPlay;
        p->runFrameAction(p->frame_);  // which may stop it
    }
}

void Prop::restoreState(std::vector<std::shared_ptr<Prop>>& restored)
{
    auto me = shared_from_this();
    if (item_) {
        // The parent has already been put back on its start frame when its children come here, so
        // the pose is taken for the right frame.
        Pose p = parent_ ? item_->poseAt(parent_->frame_) : item_->pose;
        if (kind_ == Kind::Text) {
            p.x += item_->text.box.x();
            p.y += item_->text.box.y();
        }
        scripted_ = false;
        pose_ = p;
        visible_ = item_->visible;
        mouseEnabled_ = kind_ == Kind::Text ? item_->text.mouse : true;
        mouseChildren_ = true;
        if (kind_ == Kind::Text) {
            TextState& t = *text_;
            t.w = item_->text.box.width();
            t.h = item_->text.box.height();
            t.text = item_->text.value;
            // Marked here because fitAutoSize() returns at once, marking nothing, for a field of
            // fixed size.
            t.dirty = true;
            fitAutoSize();
        }
        touch();
    }
    if (symbol_) {
        const int start = item_ ? std::clamp(item_->startFrame, 1, symbol_->frames) : 1;
        if (start != frame_) {
            const int from = frame_;
            frame_ = start;
            // The start frame's missing children are made and the others go, as in an ordinary
            // frame change. The frame's action is left to restore(), which runs it when the whole
            // branch is back.
            syncChildren(from, start);
            if (!symbol_) return;  // a new child's action took this prop apart
            touch();
            cueSounds(start);
        }
        applyTweens();
    }
    // Taken after the frame change, so it holds the start frame's children. Those that code added
    // have no item and are left as they are.
    const auto kids = children_;
    for (auto& c : kids)
        if (c->item_ && c->parent_ == this) c->restoreState(restored);
    restored.push_back(std::move(me));
}

bool Prop::pristine() const
{
    return revision_ == 0 && frame_ == 1 && !playing_ && visible_ && mouseEnabled_ && mouseChildren_ && !handCursor_ &&
           children_.empty() && frameActions_.empty() && !color_ && !graphics_ && name_.isEmpty();
}

PropRef Prop::childAt(int index) const
{
    if (index < 0 || index >= numChildren()) return {};
    return PropRef(children_[index]);
}

int Prop::childIndex(const PropRef& c) const
{
    Prop* p = c.get();
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == p) return i;
    return -1;
}

void Prop::insertChild(std::shared_ptr<Prop> c, int index)
{
    index = std::clamp(index, 0, numChildren());
    c->parent_ = this;
    children_.insert(children_.begin() + index, c);
    // The scope that made the child stops keeping it once it has a parent.
    if (c->scope_) c->scope_->placed(c.get());
    touch();
    // Props are told that they were added when they become part of the display, the branch's top
    // first. A branch built off the stage hears nothing until it, or an ancestor, is put on.
    if (onStage()) {
        c->forEach([](Prop& p) {
            if (p.handlerCount(EventType::Added) == 0) return;
            Event e;
            e.type = EventType::Added;
            e.target = p.self();
            p.dispatch(e);
        });
    }
}

std::shared_ptr<Prop> Prop::detachChild(Prop* c)
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& s) { return s.get() == c; });
    if (it == children_.end()) return nullptr;
    // Held before the erase, which may drop the last reference; the caller can go on using the
    // prop through the returned pointer.
    std::shared_ptr<Prop> keep = *it;
    children_.erase(it);
    letGo(*keep);
    return keep;
}

void Prop::letGo(Prop& c)
{
    c.parent_ = nullptr;
    // The link to the authored item ends with the parent's hold: if code puts the prop back, no
    // tween or restore applies to it, and its frame makes a new child when entered again.
    c.item_ = nullptr;
    if (Stage* s = stage()) {
        // Sounds belong to single props, so those of the whole branch are stopped one by one.
        c.forEach([s](Prop& p) { s->sounds().stopProp(&p); });
    }
    touch();
}

PropRef Prop::addChild(const PropRef& c) { return addChildAt(c, numChildren()); }

PropRef Prop::addChildAt(const PropRef& ref, int index)
{
    auto c = ref.lock();
    if (!c || standIn_ || c.get() == this) return ref;
    for (Prop* a = parent_; a; a = a->parent_)
        if (a == c.get()) return ref;  // would hold its own ancestor
    if (c->parent_ == this) {
        // Already a child here: it just moves. Detaching it first would cut its link to its item
        // and stop its sounds.
        setChildIndex(ref, index);
        return ref;
    }
    if (c->parent_) {
        // A prop has one parent at a time. The shared pointer `c` keeps it alive between the two.
        c->parent_->detachChild(c.get());
    }
    c->restacked_ = true;
    insertChild(c, index);
    return ref;
}

void Prop::removeChild(const PropRef& c)
{
    if (Prop* p = c.get(); p && p->parent_ == this) detachChild(p);
}

void Prop::removeChildAt(int index)
{
    if (index >= 0 && index < numChildren()) detachChild(children_[index].get());
}

void Prop::setChildIndex(const PropRef& ref, int index)
{
    int at = childIndex(ref);
    if (at < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    auto c = children_[at];
    // Marked even if the place does not change: asking is enough to keep the child when the
    // timeline leaves its frames.
    c->restacked_ = true;
    if (at == index) return;
    // The index is the place after the child has been taken out: moving A to 2 in A, B, C, D gives
    // B, C, A, D.
    children_.erase(children_.begin() + at);
    children_.insert(children_.begin() + index, c);
    touch();
}

void Prop::removeFromParent()
{
    if (parent_) parent_->detachChild(this);
}

void Prop::bringToFront()
{
    if (parent_) parent_->setChildIndex(self(), parent_->numChildren() - 1);
}

// ---------------------------------------------------------------- transform

void Prop::setX(double v) { pose_.x = v; markScripted(); touch(); }
void Prop::setY(double v) { pose_.y = v; markScripted(); touch(); }
void Prop::setPosition(double x, double y) { pose_.x = x; pose_.y = y; markScripted(); touch(); }
void Prop::setScaleX(double v) { pose_.sx = v; markScripted(); touch(); }
void Prop::setScaleY(double v) { pose_.sy = v; markScripted(); touch(); }
void Prop::setRotation(double d) { pose_.rot = normaliseDegrees(d); markScripted(); touch(); }
// NaN and infinities become fully opaque. Finite values are kept as given, even outside 0 to 1.
void Prop::setAlpha(double v) { pose_.alpha = std::isfinite(v) ? v : 1.0; markScripted(); touch(); }
// Visibility is not part of the pose, so the prop is not marked as scripted and its tween goes on
// while it is hidden.
void Prop::setVisible(bool v) { if (visible_ != v) { visible_ = v; touch(); } }
void Prop::setColor(std::uint32_t rgb) { color_ = rgb & 0xffffff; touch(); }
void Prop::clearColor() { color_.reset(); touch(); }
void Prop::setRotationY(double d) { rotationY_ = normaliseDegrees(d); markScripted(); touch(); }

void Prop::setPerspective(double fov, QPointF centre)
{
    // The projection divides by the tangent of half this angle, which is 0 at 0 degrees and grows
    // without bound towards 180, so both ends are kept away.
    perspective_ = std::make_pair(std::clamp(fov, 1.0, 179.0), centre);
    touch();
}

double Prop::width() const { return boundsIn(parent_).width(); }
double Prop::height() const { return boundsIn(parent_).height(); }

// A text field gets a new box and lays out its lines again, its letters keeping their size. Other
// props are scaled: content 50 wide asked to be 100 gets a scale of 2. The content is measured
// before the prop's own rotation, while width() measures after it, so the two agree only for an
// unrotated prop.
void Prop::setWidth(double w)
{
    if (isText()) {
        text_->w = std::max(0.0, w);
        text_->dirty = true;
        touch();
        return;
    }
    QRectF b = contentBounds();
    // Empty content has no scale that would give it a width, so the pose stays.
    if (b.width() <= 0) return;
    double s = w / b.width();
    // The sign of the old scale is kept, so a mirrored prop stays mirrored: -1 becomes -2 rather
    // than 2.
    pose_.sx = std::signbit(pose_.sx) ? -s : s;
    markScripted();
    touch();
}

void Prop::setHeight(double h)
{
    if (isText()) {
        text_->h = std::max(0.0, h);
        text_->dirty = true;
        touch();
        return;
    }
    QRectF b = contentBounds();
    if (b.height() <= 0) return;
    double s = h / b.height();
    pose_.sy = std::signbit(pose_.sy) ? -s : s;
    markScripted();
    touch();
}

QTransform Prop::localTransform() const
{
    QTransform inner;
    // Qt applies the operation added last to a point first: a point is scaled, then turned, then
    // moved to the prop's position.
    inner.rotate(pose_.rot);
    inner.scale(pose_.sx, pose_.sy);
    if (rotationY_ == 0) {
        QTransform t = inner;
        t *= QTransform::fromTranslate(pose_.x, pose_.y);
        return t;
    }
    // The perspective matrix includes the position itself, so no translation is added here.
    return inner * perspectiveTransform();
}

// The prop turned about its vertical axis and projected from the perspective
// of its nearest ancestor that sets one (by default the stage's centre).
QTransform Prop::perspectiveTransform() const
{
    // The search starts at the parent: a perspective set on a prop acts on what is below it, not
    // on itself.
    const Prop* owner = parent_;
    while (owner && !owner->perspective_) owner = owner->parent_;
    double fov = 55;
    QPointF centre(Stage::kWidth / 2, Stage::kHeight / 2);
    QTransform toOwner;  // parent space -> owner space (taken as affine)
    if (owner) {
        fov = owner->perspective_->first;
        centre = owner->perspective_->second;
        // Stops short of the owner, as the centre is given in the owner's own coordinates.
        for (const Prop* p = parent_; p && p != owner; p = p->parent_) toOwner *= p->localTransform();
    } else {
        toOwner = parent_ ? parent_->worldTransform() : QTransform();
    }
    // Distance from the eye to the picture plane, in stage units. The division by 360 gives half
    // the angle in radians: a field of 90 degrees has a tangent of 1, and the distance is half the
    // stage's width.
    const double f = (Stage::kWidth / 2) / std::tan(fov * M_PI / 360.0);
    const double th = rotationY_ * M_PI / 180.0;
    const double a = toOwner.m11(), b = toOwner.m21(), tx = toOwner.m31();
    const double c = toOwner.m12(), d = toOwner.m22(), ty = toOwner.m32();
    // The mean scale from the parent to the owner, so that depth shrinks and grows with the
    // picture.
    const double sA = std::sqrt(std::abs(a * d - b * c));
    const double k = sA * std::sin(th) / f;
    const double x = pose_.x, y = pose_.y;
    // Maps a point to its flat place p, drawn towards the centre c: c + (p - c) / (1 + k * x),
    // where x is measured from the prop's vertical axis. On the axis x is 0 and nothing moves; the
    // side where k * x is positive looks farther away and smaller.
    QTransform proj(a * std::cos(th) + centre.x() * k, c * std::cos(th) + centre.y() * k, k,
                    b, d, 0,
                    a * x + b * y + tx, c * x + d * y + ty, 1);
    // Back to the parent's space, because callers multiply by the ancestors' transforms
    // themselves.
    return proj * toOwner.inverted();
}

QTransform Prop::worldTransform() const
{
    QTransform t = localTransform();
    for (const Prop* p = parent_; p; p = p->parent_) t *= p->localTransform();
    return t;
}

QPointF Prop::localToGlobal(QPointF p) const { return worldTransform().map(p); }
// A prop scaled to 0 has no inverse; Qt then gives the identity, and the point comes back
// unchanged.
QPointF Prop::globalToLocal(QPointF p) const { return worldTransform().inverted().map(p); }

namespace {
// The box of a prop's own pictures on its current frame and of its drawing.
QRectF ownBox(const Symbol* symbol, int frame, const Graphics* graphics)
{
    QRectF r;
    if (symbol) {
        for (const Item& it : symbol->items) {
            if (it.kind != ItemKind::Art || !it.frames.contains(frame)) continue;
            Pose ps = it.poseAt(frame);
            QTransform t;
            t.translate(ps.x, ps.y);
            t.rotate(ps.rot);
            t.scale(ps.sx, ps.sy);
            const QRectF b = t.mapRect(it.artBox);
            r = r.isNull() ? b : r.united(b);
        }
    }
    if (graphics && !graphics->empty()) r = r.isNull() ? graphics->bounds() : r.united(graphics->bounds());
    return r;
}
}

// The box, in the prop's own coordinates, round its text, pictures, drawing and visible children.
// The prop's own visibility plays no part, so a hidden prop can still be measured. A clip cuts the
// result and never enlarges it.
QRectF Prop::contentBounds() const
{
    QRectF r = isText() ? textBox() : QRectF();
    auto add = [&](const QRectF& b) {
        if (b.isNull()) return;
        r = r.isNull() ? b : r.united(b);
    };
    add(ownBox(symbol_, frame_, graphics_.get()));
    for (const auto& c : children_) {
        if (!c->visible_) continue;
        QRectF cb = c->contentBounds();
        if (cb.isNull()) continue;
        add(c->localTransform().mapRect(cb));
    }
    if (clip_) r = r.isNull() ? QRectF() : (r & *clip_);
    return r;
}

void Prop::setClip(std::optional<QRectF> rect)
{
    clip_ = rect;
    touch();
}

// The upright box round the transformed content, so turning makes it larger: a 10 by 10 square
// turned by 45 degrees measures about 14.1 each way. A null space means stage coordinates.
QRectF Prop::boundsIn(const Prop* space) const
{
    QRectF local = contentBounds();
    QTransform t = worldTransform();
    if (space) t *= space->worldTransform().inverted();
    return t.mapRect(local);
}

bool Prop::hitTestObject(const PropRef& other) const
{
    Prop* o = other.get();
    if (!o || standIn_) return false;
    QRectF a = boundsIn(nullptr), b = o->boundsIn(nullptr);
    // Props without any area never touch anything, though the comparison below counts shared
    // edges.
    if (a.isEmpty() || b.isEmpty()) return false;
    // Touching edges count as an overlap.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool Prop::hitTestPoint(double sx, double sy) const
{
    if (standIn_) return false;
    return boundsIn(nullptr).contains(QPointF(sx, sy));
}

// The area that answers for the prop itself: an authored hit area replaces everything else, and
// children are not included, unlike in contentBounds().
QRectF Prop::hitBox() const
{
    if (symbol_ && symbol_->hitArea) return *symbol_->hitArea;
    if (isText()) return textBox();
    return ownBox(symbol_, frame_, graphics_.get());
}

// ---------------------------------------------------------------- drag

void Prop::startDrag(bool lockCentre, std::optional<QRectF> rect)
{
    if (Stage* s = stage(); s && !standIn_) s->startDrag(*this, lockCentre, rect);
}

void Prop::stopDrag()
{
    Stage* s = stage();
    // Another prop may be the one under drag; its drag must go on.
    if (s && s->dragged().get() == this) s->stopDrag();
}

// ---------------------------------------------------------------- handlers

void Prop::on(EventType t, HandlerKey key, HandlerFn fn)
{
    int i = static_cast<int>(t);
    // Props take the kinds from Over (0) to Added (6). Tick (7) and those after it belong to the
    // display and the timers and are ignored here.
    if (standIn_ || i >= kPropEventKinds) return;
    // Made with the first handler of its kind, so a prop without handlers carries only empty
    // pointers.
    if (!handlers_[i]) handlers_[i] = std::make_unique<HandlerSet>();
    handlers_[i]->add(std::move(key), std::move(fn), scope_);
}

void Prop::off(EventType t, const HandlerKey& key)
{
    int i = static_cast<int>(t);
    if (i < kPropEventKinds && handlers_[i]) handlers_[i]->remove(key);
}

bool Prop::has(EventType t, const HandlerKey& key) const
{
    int i = static_cast<int>(t);
    return i < kPropEventKinds && handlers_[i] && handlers_[i]->contains(key);
}

int Prop::handlerCount(EventType t) const
{
    int i = static_cast<int>(t);
    return i < kPropEventKinds && handlers_[i] ? handlers_[i]->size() : 0;
}

void Prop::dispatch(Event& e)
{
    int i = static_cast<int>(e.type);
    if (i >= kPropEventKinds || !handlers_[i]) return;
    // A handler may take this prop off and drop its last reference while its handler set is still
    // running.
    auto guard = shared_from_this();
    admitArrivals();
    // Overwritten at each prop, so one event can be passed on from prop to prop; `origin` keeps
    // the prop that was hit.
    e.target = self();
    handlers_[i]->dispatch(e);
}

// ---------------------------------------------------------------- text

namespace {
// text() returns a reference, so props without text need a string that outlives the call.
const QString kEmpty;

QFont fontOf(const TextFormat& f)
{
    QFont font(f.font.value_or(QStringLiteral("DejaVu Sans")));
    font.setPixelSize(pixelSizeOf(f));
    font.setBold(f.bold.value_or(false));
    font.setKerning(true);
    return font;
}

// Breaks paragraphs into lines no wider than `width`, greedily between words,
// and between characters inside a word wider than a line. Linear in the text:
// widths are added up from the advances of single characters (measured once
// each), and a line is measured whole only near the limit, a few times a
// line. Past the first kExactLines lines (only absurd texts have them), the
// sums are taken as they are.
class Wrapper {
public:
    Wrapper(const QFontMetricsF& fm, double width, TextLayout& out)
        : fm_(fm), width_(width), out_(out), margin_(std::max(1.0, 0.1 * fm.height()))
    {
        // Measured in the body, where the metrics and the cache of advances that it uses are
        // already built.
        space_ = advance(QStringView(u" "));
    }

    // A line as it stands.
    void line(QStringView text) { push(text.toString(), measure(text)); }

    // A short paragraph that fits is one line (true). A long one is not
    // measured whole (shaping it is slow): the wrap finds whether it fits.
    bool whole(QStringView para)
    {
        if (para.size() > kMeasuredWhole) return false;
        const double w = measure(para);
        if (w > width_) return false;
        push(para.toString(), w);
        return true;
    }

    void paragraph(QStringView para)
    {
        // Splitting keeps empty words, so two spaces between words on one line stay two. The space
        // at which a line is broken is dropped.
        for (const QStringView word : para.split(QLatin1Char(' '))) {
            const double w = widthOf(word);
            if (!line_.isEmpty()) {
                if (fits(line_, u" ", word, lineWidth_ + space_ + w)) {
                    line_ += QLatin1Char(' ');
                    line_ += word;
                    lineWidth_ += space_ + w;
                    continue;
                }
                endLine();
            }
            if (fits({}, {}, word, w)) {
                line_ = word.toString();
                lineWidth_ = w;
            } else {
                // Leaves the end of the word on the open line, where the next word may still join
                // it.
                breakWord(word);
            }
        }
        endLine();
    }

private:
    static constexpr int kExactPerLine = 3;
    static constexpr std::size_t kExactLines = 256;
    static constexpr qsizetype kMeasuredWhole = 2000;

    void push(const QString& text, double w)
    {
        out_.lines.push_back(text);
        out_.widths.push_back(w);
        out_.textWidth = std::max(out_.textWidth, w);
    }

    void endLine()
    {
        // The last exact measure, if it was of the line as it ends.
        push(line_, exactOf_ == line_.size() ? exact_ : measure(line_));
        line_.clear();
        lineWidth_ = 0;
        checks_ = 0;
        exactOf_ = -1;
    }

    // Whether head, joint and tail together, about `estimate` wide, fit on
    // the line. Only near the limit are they put together and measured.
    bool fits(QStringView head, QStringView joint, QStringView tail, double estimate)
    {
        // With a width of 100 and a line height of 16 the margin is 1.6: a sum up to 98.4 fits,
        // one above 101.6 does not, and between them the text is measured, as kerning can make it
        // differ from the sum. After three measures on a line the sum decides.
        if (estimate <= width_ - margin_) return true;
        if (estimate > width_ + margin_ || checks_ >= kExactPerLine || !exact()) return estimate <= width_;
        ++checks_;
        QString whole;
        whole.reserve(head.size() + joint.size() + tail.size());
        whole += head;
        whole += joint;
        whole += tail;
        const double w = fm_.horizontalAdvance(whole);
        // A failed measure is not recorded: the line ends without the tail, and an earlier exact
        // width may still be its own.
        if (w > width_) return false;
        exact_ = w;
        exactOf_ = whole.size();
        return true;
    }

    void breakWord(QStringView word)
    {
        for (qsizetype i = 0; i < word.size();) {
            const QStringView ch = word.mid(i, codePointLength(word, i));
            i += ch.size();
            const double a = advance(ch);
            // An empty line takes its character whatever the width, so a field narrower than one
            // letter gets a letter on each line instead of empty lines.
            if (!line_.isEmpty() && !fits(line_, {}, ch, lineWidth_ + a)) endLine();
            line_ += ch;
            lineWidth_ += a;
        }
    }

    static qsizetype codePointLength(QStringView s, qsizetype i)
    {
        // The two halves of a surrogate pair stay together, so a line is never broken inside a
        // character; a lone half counts as one.
        return s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
    }

    bool exact() const { return out_.lines.size() < kExactLines; }

    double measure(QStringView text) { return exact() ? fm_.horizontalAdvance(text.toString()) : widthOf(text); }

    double widthOf(QStringView word)
    {
        double w = 0;
        for (qsizetype i = 0; i < word.size();) {
            const QStringView ch = word.mid(i, codePointLength(word, i));
            i += ch.size();
            w += advance(ch);
        }
        return w;
    }

    double advance(QStringView ch)
    {
        const char32_t code = ch.size() == 2 ? QChar::surrogateToUcs4(ch[0], ch[1]) : ch[0].unicode();
        auto it = advances_.find(code);
        if (it != advances_.end()) return it->second;
        const double a = fm_.horizontalAdvance(ch.toString());
        advances_.emplace(code, a);
        return a;
    }

    const QFontMetricsF& fm_;
    const double width_;
    TextLayout& out_;
    const double margin_;
    double space_ = 0;
    QString line_;
    double lineWidth_ = 0;  // the sum of the line's advances
    int checks_ = 0;
    double exact_ = 0;
    qsizetype exactOf_ = -1;  // length of the text `exact_` measured
    std::unordered_map<char32_t, double> advances_;
};
}

const QString& Prop::text() const { return text_ ? text_->text : kEmpty; }

void Prop::setText(const QString& t)
{
    if (!text_) return;
    QString v = t;
    // Pairs go first: otherwise "\r\n" would become two line breaks.
    v.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    v.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!text_->multiline) v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Compared after the line ends are settled, so writing the same text on every tick causes
    // neither a layout nor a redraw.
    if (v == text_->text) return;
    text_->text = v;
    text_->dirty = true;
    fitAutoSize();
    touch();
}

void Prop::appendText(const QString& t) { setText(text() + t); }

TextFormat Prop::format() const { return text_ ? text_->format : TextFormat::defaults(); }

void Prop::setFormat(const TextFormat& partial)
{
    if (!text_) return;
    // Merged into a copy first, so a partial format that changes nothing costs no new layout.
    TextFormat f = text_->format;
    f.applyOver(partial);
    if (f == text_->format) return;
    text_->format = f;
    text_->dirty = true;
    fitAutoSize();
    touch();
}

AutoSize Prop::autoSize() const { return text_ ? text_->autoSize : AutoSize::None; }

void Prop::setAutoSize(AutoSize a)
{
    if (!text_) return;
    text_->autoSize = a;
    fitAutoSize();
    touch();
}

bool Prop::wordWrap() const { return text_ && text_->wrap; }

void Prop::setWordWrap(bool w)
{
    if (!text_) return;
    text_->wrap = w;
    text_->dirty = true;
    fitAutoSize();
    touch();
}

void Prop::relayout() const
{
    TextState& t = *text_;
    if (!t.dirty) return;
    // Calls made while the text is clean end above. Needs text_, which layout() checks before
    // coming here.
    t.dirty = false;
    TextLayout& L = t.layout;
    L = TextLayout{};
    const QFont font = fontOf(t.format);
    const QFontMetricsF fm(font);
    L.lineHeight = fm.height();
    L.ascent = fm.ascent();
    const QString shown = shownText();
    // The gutter is taken off both sides: a field 100 wide has 96 for its lines. When nothing is
    // left, the lines are kept unwrapped.
    const double wrapWidth = t.w - 2 * kGutter;
    Wrapper wrapper(fm, wrapWidth, L);
    for (const QStringView para : QStringView(shown).split(QLatin1Char('\n'))) {
        if (!t.wrap || wrapWidth <= 0) wrapper.line(para.toString());
        else if (!wrapper.whole(para)) wrapper.paragraph(para);
    }
    const bool emptyText = shown.isEmpty();
    // An empty text still has one line, but its height is reported as 0.
    L.textHeight = emptyText ? 0 : L.lineHeight * static_cast<double>(L.lines.size());
}

const TextLayout& Prop::layout() const
{
    static const TextLayout none;
    if (!text_) return none;
    relayout();
    return text_->layout;
}

// Fits the box to its text; without wrapping the width follows too. It does not call touch(),
// which is left to the callers.
void Prop::fitAutoSize()
{
    if (!text_ || text_->autoSize == AutoSize::None) return;
    TextState& t = *text_;
    t.dirty = true;
    const TextLayout& L = layout();
    const double oldW = t.w;
    if (!t.wrap) t.w = L.textWidth + 2 * kGutter;
    t.h = (L.lines.empty() ? 0 : L.lineHeight * static_cast<double>(L.lines.size())) + 2 * kGutter;
    if (!t.wrap) {
        // Keeps the middle or the right edge in place: when the width falls from 100 to 60, a
        // centred field moves right by 20 and a right-aligned one by 40.
        if (t.autoSize == AutoSize::Center) pose_.x += (oldW - t.w) / 2;
        else if (t.autoSize == AutoSize::Right) pose_.x += oldW - t.w;
    }
    t.dirty = true;
}

double Prop::textWidth() const { return text_ ? layout().textWidth : 0; }
double Prop::textHeight() const { return text_ ? layout().textHeight : 0; }
int Prop::numLines() const { return text_ ? static_cast<int>(layout().lines.size()) : 0; }

int Prop::visibleLines() const
{
    const TextLayout& L = layout();
    if (!(L.lineHeight > 0)) return 1;
    // Bounded before the conversion: a field may be given any height.
    const double rows = (text_->h - 2 * kGutter) / L.lineHeight;
    // Written so that NaN also gives 1. A field too low for one whole line still counts as showing
    // one, which keeps the scroll range valid.
    if (!(rows >= 1)) return 1;
    return static_cast<int>(std::min(rows, 1e9));
}

int Prop::maxScrollV() const
{
    if (!text_) return 1;
    const TextLayout& L = layout();
    // The first line shown when the last one is at the bottom: 12 lines with 5 visible give 8.
    return std::max(1, static_cast<int>(L.lines.size()) - visibleLines() + 1);
}

int Prop::scrollV() const { return text_ ? std::clamp(text_->scroll, 1, maxScrollV()) : 1; }

void Prop::setScrollV(int line)
{
    if (!text_) return;
    int v = std::clamp(line, 1, maxScrollV());
    if (v != text_->scroll) {
        text_->scroll = v;
        touch();
    }
}

int Prop::bottomScrollV() const
{
    if (!text_) return 1;
    return std::min(numLines(), scrollV() + visibleLines() - 1);
}

bool Prop::isInput() const { return text_ && text_->input; }
bool Prop::isPassword() const { return text_ && text_->password; }

void Prop::setPassword(bool p)
{
    if (!text_) return;
    text_->password = p;
    // Stars and letters differ in width, so the lines must be measured again.
    text_->dirty = true;
    touch();
}

QString Prop::shownText() const
{
    if (!text_) return {};
    // One star for each UTF-16 unit, so the layout never sees the real text, which text() still
    // returns.
    if (text_->password) return QString(text_->text.size(), QLatin1Char('*'));
    return text_->text;
}

QRectF Prop::textBox() const { return text_ ? QRectF(0, 0, text_->w, text_->h) : QRectF(); }

Graphics& Prop::graphics()
{
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    // The caller draws through the returned reference after this returns, so the prop is marked as
    // changed beforehand, even if nothing is then drawn.
    touch();
    return *graphics_;
}

}

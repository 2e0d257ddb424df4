#pragma once
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include "platform/Graphics.h"
#include "platform/Handle.h"
#include "platform/Handlers.h"
#include "platform/Symbol.h"
#include "platform/TextFormat.h"

namespace lab {

class Scope;
class Stage;
class Prop;

// Code attached to every instance of a symbol class (a control's own
// behaviour). Created with the prop, before its first frame is shown, and
// destroyed with it.
class Behaviour {
public:
    explicit Behaviour(Prop& p);
    virtual ~Behaviour() = default;
    Prop& prop() const { return *prop_; }
    PropRef self() const;
private:
    Prop* prop_;
};

// Laid-out lines of a text field.
struct TextLayout {
    std::vector<QString> lines;
    std::vector<double> widths;
    double lineHeight = 0;
    double ascent = 0;
    double textWidth = 0;
    double textHeight = 0;
};

// A prop on the display: an instance of an authored symbol, a text field, or a
// plain container.
class Prop : public std::enable_shared_from_this<Prop> {
public:
    enum class Kind { Container, Symbol, Text };

    Prop(Kind kind, Scope* scope);
    ~Prop();
    Prop(const Prop&) = delete;
    Prop& operator=(const Prop&) = delete;
    static std::unique_ptr<Prop> makeStandIn();
    // A stand-in that nothing has changed yet (it can serve again).
    bool pristine() const;

    // --- identity
    Kind kind() const { return kind_; }
    bool isText() const { return kind_ == Kind::Text; }
    const QString& name() const { return name_; }
    void setName(const QString& n) { name_ = n; }
    QString className() const;
    const Symbol* symbol() const { return symbol_; }
    Scope* scope() const { return scope_; }
    Stage* stage() const;
    PropRef self() { return PropRef(weak_from_this().lock()); }
    PropRef parent() const;
    Prop* parentProp() const { return parent_; }
    bool onStage() const;
    // Dotted path from the stage root, e.g. "bench.burner.flame".
    QString path() const;

    // --- timeline (frames from 1)
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    QString currentLabel() const;
    bool isPlaying() const { return playing_; }
    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(const QString& label);
    void gotoAndPlay(const QString& label);
    void nextFrame();
    void prevFrame();
    // Code run each time the prop comes to that frame from another one.
    void setFrameAction(int frame, std::function<void()> action);
    // Advances a playing prop by one frame (the display tick does this).
    void advance();

    // --- children
    // A named child, or a dotted path below this prop ("main.cuillere.sulfate").
    // A name that no prop has is an authoring fault, logged once per base and
    // path with the module's name; deliberate probes use probe() or exists().
    PropRef child(const QString& name) const;
    PropRef find(const QString& path) const;
    PropRef probe(const QString& path) const;
    bool exists(const QString& path) const { return !probe(path).empty(); }
    int numChildren() const { return static_cast<int>(children_.size()); }
    PropRef childAt(int index) const;
    int childIndex(const PropRef& c) const;  // -1 if not a child
    PropRef addChild(const PropRef& c);
    PropRef addChildAt(const PropRef& c, int index);
    void removeChild(const PropRef& c);
    void removeChildAt(int index);
    void setChildIndex(const PropRef& c, int index);
    void removeFromParent();
    // Moves the prop to the top of its parent's stacking order.
    void bringToFront();
    const std::vector<std::shared_ptr<Prop>>& children() const { return children_; }

    // Back to the state the library gives it on its parent's current frame,
    // as if made anew: its start frame (playing if its symbol plays),
    // position, scale, rotation, opacity, visibility, pointer flags and, for a
    // text field, its authored text and box; the same for its authored
    // children; then the frame actions of all of them run, children first.
    // Handlers and children that code added are kept; authored children that
    // code took off are not made again.
    void restore();

    // --- transform and looks
    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const { return pose_.sx; }
    double scaleY() const { return pose_.sy; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    double rotation() const { return pose_.rot; }
    void setRotation(double degrees);  // normalised to (-180, 180]
    double alpha() const { return pose_.alpha; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Width and height in the parent's space; setting them sets the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);
    // Colour transform: draws the prop in one 24-bit colour, opacity kept.
    void setColor(std::uint32_t rgb);
    void clearColor();
    std::optional<std::uint32_t> color() const { return color_; }
    // Clipping: the prop and its children are drawn (and measured) only
    // inside a rectangle of its own space; none by default.
    void setClip(std::optional<QRectF> rect);
    const std::optional<QRectF>& clip() const { return clip_; }

    // 3D pose about the vertical axis, drawn under the perspective of the
    // nearest ancestor that sets one (or a default one).
    void setRotationY(double degrees);
    double rotationY() const { return rotationY_; }
    void setPerspective(double fieldOfViewDegrees, QPointF projectionCentre);

    // --- pointer
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool v) { handCursor_ = v; }

    // --- coordinates and hit tests
    QTransform localTransform() const;   // local -> parent
    QTransform worldTransform() const;   // local -> stage
    QPointF localToGlobal(QPointF p) const;
    QPointF globalToLocal(QPointF p) const;
    // Box of what the prop shows, in its own space (pictures, drawing, text, visible children).
    QRectF contentBounds() const;
    // That box mapped into another prop's space (the stage when null).
    QRectF boundsIn(const Prop* space) const;
    bool hitTestObject(const PropRef& other) const;
    bool hitTestPoint(double stageX, double stageY) const;
    // The area that takes the pointer, in local space: the symbol's hit area or the content box.
    QRectF hitBox() const;

    // --- drag
    void startDrag(bool lockCentre = false, std::optional<QRectF> rect = std::nullopt);
    void stopDrag();

    // --- handlers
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
    int handlerCount(EventType t) const;
    void dispatch(Event& e);  // runs this prop's handlers for e.type

    // --- behaviour
    Behaviour* behaviour() const { return behaviour_.get(); }
    template <class B>
    B* behaviourAs() const { return dynamic_cast<B*>(behaviour_.get()); }

    // --- text fields
    const QString& text() const;
    void setText(const QString& t);
    void appendText(const QString& t);
    TextFormat format() const;
    void setFormat(const TextFormat& partial);
    AutoSize autoSize() const;
    void setAutoSize(AutoSize a);
    bool wordWrap() const;
    void setWordWrap(bool w);
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;
    bool isInput() const;
    bool isPassword() const;
    void setPassword(bool p);
    // Text as drawn (masked in password mode).
    QString shownText() const;
    const TextLayout& layout() const;
    QRectF textBox() const;  // the field's box in local space

    // --- drawing
    Graphics& graphics();
    const Graphics* graphicsIfAny() const { return graphics_.get(); }

    // --- for the runtime
    const Item* authoredItem() const { return item_; }
    bool scripted() const { return scripted_; }
    bool restacked() const { return restacked_; }
    const Pose& pose() const { return pose_; }
    // Creates an instance of a symbol; its children are built and its frame-1
    // action runs before this returns. With a parent, it is inserted first.
    static std::shared_ptr<Prop> instantiate(const Symbol& sym, Scope* scope, const Item* item,
                                             Prop* parent, int index);
    static std::shared_ptr<Prop> makeText(const Item& item, Scope* scope, Prop* parent, int index);
    // Calls f on this prop and every descendant, parents first.
    void forEach(const std::function<void(Prop&)>& f);
    // Bumped on every change that affects drawing.
    unsigned revision() const { return revision_; }
    void touch();

private:
    friend class Scope;
    struct TextState;
    struct Arrivals;
    // Puts the children that frame switches under way have made into place,
    // before code runs (it sees them as if each had gone in when made).
    static void admitArrivals();
    static std::shared_ptr<Prop> instantiate(const Symbol& sym, Scope* scope, const Item* item, Prop* parent,
                                             int index, Arrivals* arrivals);
    static std::shared_ptr<Prop> makeText(const Item& item, Scope* scope, Prop* parent, int index,
                                          Arrivals* arrivals);
    // `saut`: a jump by code (gotoAnd...), not a step of play.
    void showFrame(int f, bool saut = false);
    void restoreState(std::vector<std::shared_ptr<Prop>>& restored);
    // With `refaire`, an item that both frames hold but whose instance code
    // took off is made again too (a module's screen entered anew).
    void syncChildren(int from, int to, bool refaire = false);
    void applyTweens();
    void runFrameAction(int f);
    void cueSounds(int f);
    void insertChild(std::shared_ptr<Prop> c, int index);
    std::shared_ptr<Prop> detachChild(Prop* c);
    // What a child taken off this prop leaves: its parent, its item, its sounds.
    void letGo(Prop& c);
    void markScripted() { scripted_ = true; }
    void relayout() const;
    void reportMissing(const QString& path) const;
    int visibleLines() const;  // whole lines the field's box shows, at least 1
    void fitAutoSize();
    QTransform perspectiveTransform() const;

    Kind kind_;
    Scope* scope_ = nullptr;
    QString name_;
    const Symbol* symbol_ = nullptr;
    const Item* item_ = nullptr;
    Prop* parent_ = nullptr;
    std::vector<std::shared_ptr<Prop>> children_;
    int frame_ = 1;
    bool playing_ = false;
    Pose pose_;
    bool scripted_ = false;
    bool restacked_ = false;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool handCursor_ = false;
    bool standIn_ = false;
    std::optional<std::uint32_t> color_;
    std::optional<QRectF> clip_;
    double rotationY_ = 0;
    std::optional<std::pair<double, QPointF>> perspective_;
    std::map<int, std::function<void()>> frameActions_;
    std::array<std::unique_ptr<HandlerSet>, kPropEventKinds> handlers_;
    std::unique_ptr<Behaviour> behaviour_;
    std::unique_ptr<TextState> text_;
    std::unique_ptr<Graphics> graphics_;
    unsigned revision_ = 0;
};

}

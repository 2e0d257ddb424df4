#pragma once
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>
#include "platform/Prop.h"
#include "platform/Scope.h"
#include "platform/Sound.h"
#include "platform/Stage.h"

namespace lab {

// A sound sink that plays nothing and remembers what the runtime asked of it:
// every sound started, in order, and the voices that would still sound (a
// voice ends when its prop's sounds are stopped, the prop leaves the display
// or its scope closes; it has no length of its own).
class SoundRecorder : public SoundSink {
public:
    struct Voice {
        const Scope* scope = nullptr;
        const Prop* prop = nullptr;
        QString file;
    };
    void play(const Scope* scope, const Prop* prop, const QString& file) override;
    void stopProp(const Prop* prop) override;
    void stopScope(const Scope* scope) override;

    const std::vector<Voice>& voices() const { return voices_; }
    // Every file started, as the library names it, in order.
    const QStringList& started() const { return started_; }
    // The files still sounding on a prop, in the order they started.
    QStringList soundingOn(const Prop* prop) const;
    void clear();

private:
    std::vector<Voice> voices_;
    QStringList started_;
};

// A headless stage for tests and tools: a manual clock, synthetic pointer
// events in stage coordinates, lookups by path, a text dump of the display
// and screenshots.
class TestKit {
public:
    TestKit();
    ~TestKit();

    Stage& stage() { return *stage_; }
    // The recording sink the kit's stage sends its sounds to.
    SoundRecorder& sounds() { return sounds_; }

    // Opens a module's assets (assets/<module>/library.txt beside the program),
    // puts its root timeline on the stage, and returns its scope. `setup` runs
    // before the root is created (to define classes) — null for none.
    Scope* open(const QString& module, const std::function<void(Scope&)>& setup = {});
    Scope* scope() { return scope_.get(); }
    void close();

    // Lookup from the module's root ("bench.burner.flame"); an empty handle when
    // absent, without a fault (a probe).
    PropRef find(const QString& path) const;
    // As find, but a missing path fails the calling test's expectations via the fault count.
    PropRef at(const QString& path) const;

    void move(double x, double y);
    void press();
    void release();
    void click(double x, double y);
    // Moves over the centre of a prop's box, presses and releases.
    bool clickOn(const QString& path);
    // Presses on a prop's centre, moves to (x, y) in stage coordinates in a few steps, releases.
    bool drag(const QString& path, double x, double y);
    QPointF centreOf(const QString& path) const;

    void ticks(int n) { stage_->runTicks(n); }
    void wait(double seconds) { stage_->advanceBy(static_cast<std::int64_t>(seconds * 1e6)); }
    void type(const QString& t) { stage_->typeText(t); }

    // One line per prop: path, class, frame, x, y, scale, rotation, opacity, visible, text.
    QString dump() const;
    QImage screenshot(double scale = 1.0);
    bool saveScreenshot(const QString& file, double scale = 1.0);

private:
    SoundRecorder sounds_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Scope> scope_;
};

// The top right corner that the launcher's "Sommaire" button and its caption
// take above every page and module: nothing a pupil reads or presses lies there.
inline const QRectF kSommaireCorner(944, 0, 80, 80);

// What a pupil reads or presses: a drawn text field with text, or a drawn prop
// that takes the pointer (it has pointer handlers, the hand cursor, or is an
// input field). `box` is on the stage: a text's drawn lines, or the hit boxes
// of a control and of the parts of it that take the pointer.
struct ReadOrPressed {
    PropRef prop;
    QRectF box;
    bool text = false;
};
// Everything read or pressed at or below `root` whose box meets `area` (stage
// coordinates); the props in `except`, and what lies below them, are left out.
std::vector<ReadOrPressed> readOrPressedIn(const Prop& root, const QRectF& area,
                                           const std::vector<const Prop*>& except = {});
// One line per entry, for test messages: path, text or control, box.
QString describe(const std::vector<ReadOrPressed>& found);
// The box of a text field's drawn lines, on the stage (empty without text).
QRectF drawnTextBox(const Prop& field);
// Whether a prop is drawn: on the stage, it and its ancestors visible and not transparent.
bool isDrawn(const Prop& p);

// One line describing a prop, as the dump writes it.
QString describeProp(const Prop& p);
// Every prop of the display, parents first, one line each.
QString dumpDisplay(Stage& stage);

}

#pragma once
#include <QImage>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include "platform/Prop.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

namespace lab {

// A headless stage for tests and tools: a manual clock, synthetic pointer
// events in stage coordinates, lookups by path, a text dump of the display
// and screenshots.
class TestKit {
public:
    TestKit();
    ~TestKit();

    Stage& stage() { return *stage_; }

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
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Scope> scope_;
};

// One line describing a prop, as the dump writes it.
QString describeProp(const Prop& p);
// Every prop of the display, parents first, one line each.
QString dumpDisplay(Stage& stage);

}

#include "platform/TestKit.h"
#include <QFile>
#include <QTextStream>
#include "platform/Helpers.h"
#include "platform/Log.h"
#include "platform/Renderer.h"

namespace lab {

TestKit::TestKit() : stage_(std::make_unique<Stage>()) {}

TestKit::~TestKit() { close(); }

Scope* TestKit::open(const QString& module, const std::function<void(Scope&)>& setup)
{
    close();
    scope_ = std::make_unique<Scope>(*stage_, module);
    if (!scope_->loadLibrary()) qCWarning(lcAssets).noquote() << "module" << module << "did not load cleanly";
    if (setup) setup(*scope_);
    PropRef root = scope_->root();
    stage_->root().addChild(root);
    return scope_.get();
}

void TestKit::close()
{
    if (scope_) scope_->close();
    scope_.reset();
}

PropRef TestKit::find(const QString& path) const
{
    if (!scope_) return {};
    PropRef root = scope_->root();
    if (path.isEmpty()) return root;
    return root->probe(path);
}

PropRef TestKit::at(const QString& path) const
{
    PropRef p = find(path);
    if (!p) qCWarning(lcRuntime).noquote() << "no prop at" << path;
    return p;
}

void TestKit::move(double x, double y) { stage_->pointerMove(QPointF(x, y)); }
void TestKit::press() { stage_->pointerPress(); }
void TestKit::release() { stage_->pointerRelease(); }

void TestKit::click(double x, double y)
{
    move(x, y);
    press();
    release();
}

QPointF TestKit::centreOf(const QString& path) const
{
    PropRef p = find(path);
    if (!p) return QPointF(-1, -1);
    return p->worldTransform().mapRect(p->hitBox().isEmpty() ? p->contentBounds() : p->hitBox()).center();
}

bool TestKit::clickOn(const QString& path)
{
    PropRef p = at(path);
    if (!p) return false;
    QPointF c = centreOf(path);
    click(c.x(), c.y());
    return true;
}

bool TestKit::drag(const QString& path, double x, double y)
{
    PropRef p = at(path);
    if (!p) return false;
    QPointF from = centreOf(path);
    move(from.x(), from.y());
    press();
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
        move(from.x() + (x - from.x()) * i / steps, from.y() + (y - from.y()) * i / steps);
    release();
    return true;
}

QString describeProp(const Prop& p)
{
    QString line = QStringLiteral("%1 %2 frame=%3/%4 x=%5 y=%6 sx=%7 sy=%8 rot=%9 alpha=%10 visible=%11")
                       .arg(p.path().isEmpty() ? QStringLiteral("(root)") : p.path(),
                            p.isText() ? QStringLiteral("[text]") : (p.className().isEmpty() ? QStringLiteral("[container]") : p.className()))
                       .arg(p.currentFrame())
                       .arg(p.totalFrames())
                       .arg(numberToText(p.x()), numberToText(p.y()), numberToText(p.scaleX()), numberToText(p.scaleY()),
                            numberToText(p.rotation()), numberToText(p.alpha()))
                       .arg(p.visible() ? 1 : 0);
    if (p.isText()) {
        QString t = p.text();
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        line += QStringLiteral(" text=\"%1\"").arg(t);
    }
    return line;
}

QString dumpDisplay(Stage& stage)
{
    QString out;
    for (const auto& c : stage.root().children())
        c->forEach([&](Prop& p) { out += describeProp(p) + QLatin1Char('\n'); });
    return out;
}

QString TestKit::dump() const { return dumpDisplay(*stage_); }

QImage TestKit::screenshot(double scale)
{
    Renderer r;
    return r.snapshot(*stage_, scale);
}

bool TestKit::saveScreenshot(const QString& file, double scale) { return screenshot(scale).save(file); }

}

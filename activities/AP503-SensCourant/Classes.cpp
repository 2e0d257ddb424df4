/*
 * Gives the activity's props their behaviour, mostly through actions attached to frames: relays
 * that loop a motor, resets of the barrier's car, label texts and a final stop. The two leads also
 * draw themselves, sharing `tracerGaine` for their look. `Fil` works on each tick from the
 * positions of its plugs: it lays out its strands, then redraws only if they differ from the last
 * drawing. `CourbeDynamique` leaves the layout to its framework base and supplies the colour, the
 * zone and the stroke.
 */
#include "activities/AP503-SensCourant/Classes.h"
#include <algorithm>
#include <cmath>
#include <array>
#include <memory>
#include "framework/controls/Classes.h"
#include "platform/Stage.h"

using namespace lab;

namespace ap503 {

MoteurTournant::MoteurTournant(Prop& p) : Behaviour(p)
{
    // A playing motor reaches a relay frame only by advancing past its run.
    auto relais = [this](int debut) {
        // `debut` is captured by value because the action runs long after `relais` has returned.
        // One run loops over frames 2 to 12 and the other over 14 to 25; a stopped motor sent to a
        // relay frame lands stopped on the run's first frame.
        return [this, debut] {
            if (prop().isPlaying()) prop().gotoAndPlay(debut);
            else prop().gotoAndStop(debut);
        };
    };
    p.setFrameAction(kRelaisDroite, relais(2));
    p.setFrameAction(kRelaisGauche, relais(kRelaisDroite + 1));
}

AntiRetour::AntiRetour(Prop& p) : Behaviour(p)
{
    // Frame 1's action also runs at creation, once the children exist.
    p.setFrameAction(kDepartAutorise, [this] {
        Prop& a = prop();
        a.child(QStringLiteral("panneauG"))->setRotationY(-kAngle);
        a.child(QStringLiteral("panneauD"))->setRotationY(kAngle);
        a.child(QStringLiteral("voiture"))->gotoAndStop(1);
    });
    // The second run resets the car too, because the stop on `kArret` leaves it on frame 2.
    p.setFrameAction(kDepartInterdit, [this] { prop().child(QStringLiteral("voiture"))->gotoAndStop(1); });
    p.setFrameAction(kArret, [this] {
        prop().stop();
        prop().child(QStringLiteral("voiture"))->gotoAndStop(2);
    });
}

Flech1::Flech1(Prop& p) : Behaviour(p)
{
    p.setFrameAction(1, [this] { prop().child(QStringLiteral("etiquette"))->setText(QStringLiteral("Sens passant")); });
    p.setFrameAction(2, [this] { prop().child(QStringLiteral("etiquette"))->setText(QStringLiteral("Sens bloquant")); });
}

BoucleCourant::BoucleCourant(Prop& p) : Behaviour(p)
{
    p.setFrameAction(p.totalFrames(), [this] { prop().stop(); });
}


// ---------------------------------------------------------------- wire

namespace {
// A lead's look: its outline, its colour and the shine along it.
struct Teinte {
    std::uint32_t contour, couleur, reflet;
};
constexpr Teinte kRouge{0x7a1212, 0xd62828, 0xf08080};
constexpr Teinte kNoir{0x000000, 0x1d1d1d, 0x6a6a6a};

// Strokes the same path three times, widest first, so that each pass leaves the edges of the one
// before showing. A width of 5 gives strokes of 7, 5 and 1.25; the shine never gets thinner than
// 1. `trace` must begin with its own `moveTo`, as it is run once per stroke.
template <class Trace>
void tracerGaine(Graphics& g, const Teinte& t, double largeur, Trace trace)
{
    g.lineStyle(largeur + 2, t.contour);
    trace();
    g.lineStyle(largeur, t.couleur);
    trace();
    g.lineStyle(std::max(1.0, largeur / 4), t.reflet, 0.8);
    trace();
}
}

Fil::Fil(Prop& p) : Behaviour(p)
{
    // Frame 1's action also runs at creation, once the children exist.
    p.setFrameAction(1, [this] {
        prop().stop();
        h0 = kH0;
        prop().child(QStringLiteral("f_g"))->setHeight(kH0);
        prop().child(QStringLiteral("f_d"))->setHeight(kH0);
        attacher();
    });
    // Unlike frame 1, this keeps the strands' current heights and only renews the plugs and the
    // drawing.
    p.setFrameAction(2, [this] { attacher(); });
}

void Fil::attacher()
{
    for (const char* nom : {"p_g", "p_d"}) prop().child(QString::fromUtf8(nom))->gotoAndStop(prop().currentFrame());
    // Only the plugs take the pointer: the wire's own drawing spans the
    // whole of it.
    prop().setMouseEnabled(false);
    for (const char* nom : {"f_g", "f_d"}) prop().child(QString::fromUtf8(nom))->setMouseEnabled(false);
    if (Scope* s = prop().scope()) s->on(EventType::Tick, this, &Fil::actualiserClip);
    // NaN equals nothing, not even itself, so the next tick is sure to find a difference and
    // redraw with the laid-out strands.
    std::fill(std::begin(dessine_), std::end(dessine_), std::nan(""));
    dessiner();
}

void Fil::actualiserClip(Event&) { disposerBrins(); }

void Fil::disposerBrins()
{
    PropRef pg = prop().child(QStringLiteral("p_g"));
    PropRef pd = prop().child(QStringLiteral("p_d"));
    PropRef fg = prop().child(QStringLiteral("f_g"));
    PropRef fd = prop().child(QStringLiteral("f_d"));
    // Plugs level in x have no left or right, so the strands keep their last frame and width.
    if (pd->x() != pg->x()) {
        const int image = pd->x() > pg->x() ? 1 : 2;
        fg->gotoAndStop(image);
        fd->gotoAndStop(image);
        // While both strands stand at one x between the plugs, this is half the gap: with plugs at
        // 0 and 100 and strands at 50, 25 + 25 = 50.
        const double largeur = std::abs(pd->x() - fd->x()) / 2 + std::abs(pg->x() - fg->x()) / 2;
        fg->setWidth(largeur);
        fd->setWidth(largeur);
    }
    // The two 20s cancel out, leaving the midpoint between the plugs.
    const double milieu = (pd->x() - 20) / 2 + (pg->x() + 20) / 2;
    fg->setX(milieu);
    fd->setX(milieu);
    fd->setHeight(std::abs(pd->y() - fd->y()));
    fg->setHeight(std::abs(pg->y() - fg->y()));
    hmin = std::min(fd->height(), fg->height());
    h_diminue = hmin - h0;
    // Moves the shared top while the lower ends stay on the plugs. With tops at 10 and plugs at y
    // 30 and 80, the heights are 20 and 70, so `h_diminue` is 20 - 40 = -20. The heights become 40
    // and 90 and the tops -10, which still end at 30 and 80. Both strands must take the same
    // shift, or they would no longer meet.
    if (h_diminue != 0) {
        for (const PropRef& f : {fg, fd}) {
            f->setHeight(f->height() - h_diminue);
            f->setY(f->y() + h_diminue);
        }
    }
    // Redrawn only when a strand moved: a still wire costs nothing a tick.
    const double vu[8] = {fg->x(), fg->y(), fg->width(), fg->height(), fd->x(), fd->y(), fd->width(), fd->height()};
    // The frame is compared as well, because plugs that change sides can leave the same places and
    // sizes with the strands mirrored.
    if (std::equal(std::begin(vu), std::end(vu), std::begin(dessine_)) && fg->currentFrame() == frameDessine_) return;
    std::copy(std::begin(vu), std::end(vu), std::begin(dessine_));
    frameDessine_ = fg->currentFrame();
    dessiner();
}

void Fil::dessiner()
{
    // The wire runs along its strands: level at their shared top, then down
    // into each plug.
    Graphics& g = prop().graphics();
    g.clear();
    const Teinte& t = prop().currentFrame() == 2 ? kNoir : kRouge;
    for (const char* nom : {"f_g", "f_d"}) {
        PropRef f = prop().child(QString::fromUtf8(nom));
        // On frame 1 `f_g` runs left and `f_d` right; on frame 2 they swap, as `p_d` is then left
        // of `p_g`.
        const bool versGauche = (f->currentFrame() == 1) == (f->name() == QLatin1String("f_g"));
        const double x0 = f->x(), y0 = f->y();
        const double x1 = x0 + (versGauche ? -f->width() : f->width()), y1 = y0 + f->height();
        tracerGaine(g, t, 5, [&] {
            g.moveTo(x0, y0);
            // The control point is the corner above the plug, so the curve leaves the middle level
            // and comes down upright into the plug.
            g.curveTo(x1, y0, x1, y1);
        });
    }
}

// ---------------------------------------------------------------- lead

CourbeDynamique::CourbeDynamique(Prop& p) : fw::CourbeDynamique(p, {kDepart, kMaison, kEcartHauteur}) {}

// Any name other than "conduDroit" gives a red lead.
bool CourbeDynamique::rouge() const { return prop().name() != QLatin1String("conduDroit"); }

void CourbeDynamique::tracer(Graphics& g, QPointF a, QPointF c, QPointF b)
{
    // Set at each drawing, so the plugs keep the colour of the curve.
    const int image = rouge() ? 1 : 2;
    prop().child(QStringLiteral("p_g"))->child(QStringLiteral("banane"))->gotoAndStop(image);
    prop().child(QStringLiteral("p_d"))->child(QStringLiteral("banane"))->gotoAndStop(image);
    tracerGaine(g, rouge() ? kRouge : kNoir, 4, [&] {
        g.moveTo(a.x(), a.y());
        g.curveTo(c.x(), c.y(), b.x(), b.y());
    });
}

void CourbeDynamique::initialiserConducteurs()
{
    // The base runs first, so the height is read from the zone as its set-up leaves it.
    fw::CourbeDynamique::initialiserConducteurs();
    hauteurZone = static_cast<unsigned>(zoneDeplacement.height());
}

void definirClasses(Scope& scope)
{
    using fw::fabrique;
    scope.defineClass(QStringLiteral("moteurTournant"), fabrique<MoteurTournant>());
    scope.defineClass(QStringLiteral("antiRetour"), fabrique<AntiRetour>());
    scope.defineClass(QStringLiteral("flech1"), fabrique<Flech1>());
    scope.defineClass(QStringLiteral("boucleCourant"), fabrique<BoucleCourant>());
    scope.defineClass(QStringLiteral("fil"), fabrique<Fil>());
    // Inside this namespace the bare name means the activity's own class, not the framework's
    // class of the same name.
    scope.defineClass(QStringLiteral("courbeDynamique"), fabrique<CourbeDynamique>());
}

}

/*
 * Gives animated props their behaviour by tying actions to frame numbers with sur, mostly in the
 * constructors. Frame 1 actions look up child props, set their starting state and connect pointer
 * events. TerrainFoot and LuneGlisse also listen to the scope's tick, and their destructors remove
 * that listener. definirClassesAstres then registers the classes under the names the scope knows
 * them by.
 */
#include "activities/AP309_Gravitation/Astres.h"
#include <cmath>
#include "framework/controls/Classes.h"
#include "platform/Helpers.h"
#include "platform/Scope.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap309 {

// Reads the last character only: "curseur2" gives 2 and "aster12" would give 2 as well. A name
// with no final digit gives 0, which callers reject as out of range.
int numeroFinal(const QString& nom)
{
    const int n = digitAt(nom, static_cast<int>(nom.size()) - 1);
    return n < 0 ? 0 : n;
}

ArretFin::ArretFin(Prop& p) : MainAnimee(p)
{
    sur(p.totalFrames(), [this] { prop().stop(); });
}

// ---------------------------------------------------------------- the cursors

ChoixCurseurs::ChoixCurseurs(Prop& p) : MainAnimee(p)
{
    sur(1, [this] {
        noCurseur = 0;
        for (const QString& c : {u"curseur1"_s, u"curseur2"_s, u"curseur3"_s})
            enfant(c)->on(EventType::Click, this, &ChoixCurseurs::montrerTrajectoire);
        miseEnPlace();
    });
}

void ChoixCurseurs::montrerTrajectoire(Event& e)
{
    if (!e.target) return;
    const int n = numeroFinal(e.target->name());
    if (n < 1 || n > 3) return;
    noCurseur = static_cast<unsigned>(n);
    choisir(n);
}

void PassageAsteroid::miseEnPlace()
{
    for (int i = 1; i <= 3; ++i) envoyer(u"aster%1"_s.arg(i), 1);
}

// The chosen asteroid restarts from frame 1 even if it was already running, and the other two are
// rewound, so one passage plays at a time.
void PassageAsteroid::choisir(int n)
{
    for (int i = 1; i <= 3; ++i) {
        PropRef a = enfant(u"aster%1"_s.arg(i));
        if (i == n) a->gotoAndPlay(1);
        else a->gotoAndStop(1);
    }
}

// The three shots are stretches of a single timeline, each entered at its own start frame.
void SimulationCanon::choisir(int n)
{
    PropRef canon = enfant(u"canon"_s);
    if (n == 1) canon->gotoAndPlay(kDebutNormal);
    if (n == 2) canon->gotoAndPlay(kDebutPuissant);
    if (n == 3) {
        enfant(u"canon.traj_obus"_s)->setVisible(false);
        canon->gotoAndPlay(kDebutOrbite);
    }
}

// ---------------------------------------------------------------- the sling

MainFronde::MainFronde(Prop& p) : MainAnimee(p)
{
    sur(20, [this] { prop().gotoAndPlay(1); });
}

// ---------------------------------------------------------------- screen 6

TerrainFoot::TerrainFoot(Prop& p) : MainAnimee(p)
{
    sur(1, [this] {
        ballon_ = enfant(u"ballon"_s);
        ballon0_ = enfant(u"ballon.ballon0"_s);
        X0 = ballon_->x();
        // Gives the ball a first turn of 34 degrees before any movement has been measured.
        X = 17;
        if (Scope* s = prop().scope()) s->on(EventType::Tick, this, &TerrainFoot::rouler);
    });
}

TerrainFoot::~TerrainFoot()
{
    // The tick belongs to the scope, which could otherwise call an object that is gone.
    if (Scope* s = prop().scope()) s->off(EventType::Tick, this, &TerrainFoot::rouler);
}

void TerrainFoot::rouler(Event&)
{
    if (!ballon_ || !ballon0_) return;
    // Turns two degrees for each pixel moved in the previous tick, since X is updated below. A
    // move from 100 to 105 turns the ball 10 degrees on the next tick, and a move left turns it
    // the other way.
    if (X != 0) ballon0_->setRotation(ballon0_->rotation() + 2 * X);
    X1 = ballon_->x();
    X = X1 - X0;
    X0 = ballon_->x();
}

// Frames 1 to 40 loop, so the stretch that shows "boum" at 48 and stops at kFin is reached only by
// a jump past frame 40.
RotationPlanet::RotationPlanet(Prop& p) : MainAnimee(p)
{
    sur(1, [this] { enfant(u"boum"_s)->setVisible(false); });
    sur(40, [this] { prop().gotoAndPlay(1); });
    sur(48, [this] { enfant(u"boum"_s)->setVisible(true); });
    sur(kFin, [this] { prop().stop(); });
}

PaillasseBille1::PaillasseBille1(Prop& p) : MainAnimee(p)
{
    sur(1, [this] { enfant(u"bille"_s)->stop(); });
}

// ---------------------------------------------------------------- screen 7

Anim71::Anim71(Prop& p) : MainAnimee(p)
{
    sur(1, [this] { enfant(u"terre"_s)->stop(); });
}

LuneGlisse::LuneGlisse(Prop& p) : MainAnimee(p)
{
    sur(1, [this] {
        lune_ = enfant(u"lune"_s);
        oceans_ = enfant(u"oceans"_s);
        oceans_->setWidth(kOceans);
        oceans_->setHeight(kOceans);
        lune_->stop();
        lune_->setHandCursor(true);
        if (Scope* s = prop().scope()) s->on(EventType::Tick, this, &LuneGlisse::modifierEpaisseurMer);
    });
}

LuneGlisse::~LuneGlisse()
{
    if (Scope* s = prop().scope()) s->off(EventType::Tick, this, &LuneGlisse::modifierEpaisseurMer);
}

void LuneGlisse::modifierEpaisseurMer(Event&)
{
    if (!lune_ || !oceans_) return;
    // k is unsigned, so a moon to the right of kXLoin must be clamped to 0 before the cast. With
    // the moon 30 px to the left, the oceans are 3 wider and 3 lower than kOceans.
    const double d = roundHalfUp(kXLoin - lune_->x());
    k = d > 0 ? static_cast<unsigned>(d) : 0;
    const double w = kOceans + k / 10.0;
    const double h = kOceans - k / 10.0;
    // The sizes are set only when they differ, so a still moon causes no resizing on a tick.
    if (std::abs(oceans_->width() - w) > 1e-6) oceans_->setWidth(w);
    if (std::abs(oceans_->height() - h) > 1e-6) oceans_->setHeight(h);
}

Beaudruche::Beaudruche(Prop& p) : MainAnimee(p)
{
    sur(1, [this] {
        enfant(u"bt_Pourquoi"_s)->on(EventType::Click, this, &Beaudruche::allerImg2);
        enfant(u"mainTire"_s)->setVisible(false);
    });
    sur(2, [this] {
        prop().stop();
        PropRef main = enfant(u"mainTire"_s);
        main->setVisible(true);
        main->setPosition(kXGuide, kYGuide);
        main->gotoAndStop(1);
        envoyer(u"ballon"_s, 1);
        deplacement = 0;
    });
}

void Beaudruche::allerImg2(Event&) { prop().gotoAndStop(2); }

// Left of kXRelache the hand shows frame 1 and the balloon keeps its last image. Beyond it, the
// balloon follows the distance pulled from kXGuide.
void Beaudruche::tirerFicelle()
{
    PropRef main = prop().probe(u"mainTire"_s);
    PropRef ballon = prop().probe(u"ballon"_s);
    if (!main || !ballon) return;
    const double x = main->x();
    if (x < kXRelache) {
        if (main->currentFrame() != 1) main->gotoAndStop(1);
        return;
    }
    if (main->currentFrame() != 2) main->gotoAndStop(2);
    const double d = std::floor(x - kXGuide);
    deplacement = d > 0 ? static_cast<unsigned>(d) : 0;
    // One image for every two pixels: distances 1 and 2 give image 1, 3 and 4 give image 2.
    const int image = static_cast<int>((deplacement + 1) / 2);
    if (ballon->currentFrame() != image) ballon->gotoAndStop(image);
}

RotationLune2::RotationLune2(Prop& p) : MainAnimee(p)
{
    sur(1, [this] {
        for (int i = 1; i <= 4; ++i) {
            PropRef b = enfant(u"Bt_Lune%1"_s.arg(i));
            // Frame 1 can come round again as the animation plays; without this test each pass
            // would connect the handlers once more.
            if (b->has(EventType::Press, this, &RotationLune2::allerPosition)) continue;
            b->on(EventType::Press, this, &RotationLune2::allerPosition);
            b->on(EventType::Out, this, &RotationLune2::tourner);
        }
    });
}

void RotationLune2::allerPosition(Event& e)
{
    if (!e.target) return;
    const int n = numeroFinal(e.target->name());
    // The range check also guards the index into kImages, which starts at 0 for button 1.
    if (n < 1 || n > 4) return;
    no_Bt = static_cast<unsigned>(n);
    prop().gotoAndStop(kImages[n - 1]);
}

// Leaving the button resumes play from the frame allerPosition stopped on.
void RotationLune2::tourner(Event&)
{
    prop().play();
    no_Bt = 0;
}

// The names are separate from the C++ type names and vary in case: "arretFin" stands for ArretFin,
// while "LuneGlisse" keeps its capital.
void definirClassesAstres(Scope& scope)
{
    scope.defineClass(u"arretFin"_s, fabrique<ArretFin>());
    scope.defineClass(u"passageAsteroid"_s, fabrique<PassageAsteroid>());
    scope.defineClass(u"SimulationCanon"_s, fabrique<SimulationCanon>());
    scope.defineClass(u"mainFronde"_s, fabrique<MainFronde>());
    scope.defineClass(u"terrainFoot"_s, fabrique<TerrainFoot>());
    scope.defineClass(u"rotationPlanet"_s, fabrique<RotationPlanet>());
    scope.defineClass(u"paillasseBille1"_s, fabrique<PaillasseBille1>());
    scope.defineClass(u"anim71"_s, fabrique<Anim71>());
    scope.defineClass(u"LuneGlisse"_s, fabrique<LuneGlisse>());
    scope.defineClass(u"beaudruche"_s, fabrique<Beaudruche>());
    scope.defineClass(u"rotationLune2"_s, fabrique<RotationLune2>());
}

}

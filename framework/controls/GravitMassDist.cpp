/*
 * Turns the offsets of two sliders into the scales and positions of two bodies and their arrows. A
 * press goes through choisirMode, which sets the mode flags and puts the scene back to its start;
 * the tick handler then reads the active slider afresh and updates the picture. entreeImage1 has
 * to run before the rest, because it fills the child references and start positions that the other
 * methods use without checking them.
 */
#include "framework/controls/GravitMassDist.h"
#include <cmath>
#include "platform/Helpers.h"

namespace lab::fw {

const QString GravitMassDist::kTitreDepart = QStringLiteral("Deux astres en interaction gravitationnelle");
const QString GravitMassDist::kTitreMasse = QStringLiteral("Influence de la masse sur l'interaction gravitationnelle");
const QString GravitMassDist::kTitreDistance = QStringLiteral("Influence de la distance sur l'interaction gravitationnelle");
const QString GravitMassDist::kLegendeMasse = QStringLiteral("Variation de la masse");
const QString GravitMassDist::kLegendeDistance = QStringLiteral("Variation de la distance");

namespace {

// Pixels of knob offset per step of 0.1 of scale.
constexpr double kPixelsParPas = 20;

// Written only when they change, so that a still demonstration is not redrawn.
void poser(const PropRef& p, double x, double y)
{
    // An exact comparison is enough here: while the knob is still, a tick computes the same
    // doubles as the tick before.
    if (p->x() != x || p->y() != y) p->setPosition(x, y);
}

void echelonner(const PropRef& p, double s)
{
    if (p->scaleX() != s || p->scaleY() != s) p->setScale(s);
}

}

GravitMassDist::GravitMassDist(Prop& p) : Controle(p) {}

GravitMassDist::~GravitMassDist()
{
    // The update ends with the demonstration.
    if (Scope* s = prop().scope()) s->off(EventType::Tick, this, &GravitMassDist::actualiserClips);
}

void GravitMassDist::entreeImage1()
{
    Prop& p = prop();
    astreG_ = p.child(QStringLiteral("astreG"));
    astreD_ = p.child(QStringLiteral("astreD"));
    flecheG_ = p.child(QStringLiteral("flecheG"));
    flecheD_ = p.child(QStringLiteral("flecheD"));
    curseurM_ = p.child(QStringLiteral("curseurM"));
    curseurD_ = p.child(QStringLiteral("curseurD"));
    xG_ = astreG_->x();
    yG_ = astreG_->y();
    xD_ = astreD_->x();
    yD_ = astreD_->y();

    ctrlMasse = false;
    ctrlDistance = false;
    echelle0 = 1;
    abscisse0 = static_cast<int>(astreD_->x());
    if (CurseurMilieu* c = curseur(curseurM_)) c->ecrireLegende(kLegendeMasse);
    if (CurseurMilieu* c = curseur(curseurD_)) c->ecrireLegende(kLegendeDistance);
    ecrire(QStringLiteral("titre"), kTitreDepart);

    // Ticks arrive from here on, but actualiserClips changes nothing until a press has set one of
    // the two flags.
    if (Scope* s = p.scope()) s->on(EventType::Tick, this, &GravitMassDist::actualiserClips);
    curseurD_->on(EventType::Press, this, &GravitMassDist::varierDistance);
    curseurM_->on(EventType::Press, this, &GravitMassDist::varierMasse);
}

void GravitMassDist::remettreAstres()
{
    poser(astreG_, xG_, yG_);
    poser(astreD_, xD_, yD_);
    echelonner(astreG_, 1);
    echelonner(astreD_, 1);
    echelonner(flecheG_, 1);
    echelonner(flecheD_, 1);
    placerFleches();
}

// To be called after a body has moved or been reset, since the arrows are separate props that do
// not follow it.
void GravitMassDist::placerFleches()
{
    poser(flecheG_, astreG_->x(), astreG_->y());
    poser(flecheD_, astreD_->x(), astreG_->y());
}

void GravitMassDist::varierDistance(Event&) { choisirMode(false); }

void GravitMassDist::varierMasse(Event&) { choisirMode(true); }

// The pressed slider keeps its offset, so the next tick applies that offset to the scene just
// reset. Without the reset, traces of the previous mode would stay: mass mode does not move
// astreD_, and distance mode does not scale it.
void GravitMassDist::choisirMode(bool masse)
{
    ctrlMasse = masse;
    ctrlDistance = !masse;
    ecrire(QStringLiteral("titre"), masse ? kTitreMasse : kTitreDistance);
    // The other slider back to its centre.
    if (CurseurMilieu* c = curseur(masse ? curseurD_ : curseurM_)) {
        c->centrer();
        c->ecrireLegende(masse ? kLegendeDistance : kLegendeMasse);
    }
    remettreAstres();
}

void GravitMassDist::actualiserClips(Event&)
{
    if (ctrlMasse) {
        const CurseurMilieu* c = curseur(curseurM_);
        // An offset of 50 gives 2.5, rounded to 3, hence a scale of 1.3.
        echelle = static_cast<int>(roundHalfUp((c ? c->valCurseur : 0) / kPixelsParPas));
        const double s = echelle / 10.0 + echelle0;
        echelonner(astreD_, s);
        echelonner(flecheG_, s);
        echelonner(flecheD_, s);
        placerFleches();
    } else if (ctrlDistance) {
        const CurseurMilieu* c = curseur(curseurD_);
        const int v = c ? c->valCurseur : 0;
        abscisse = v;
        // The body moves first, so that its arrow is drawn on it in the same tick.
        poser(astreD_, abscisse + abscisse0, astreD_->y());
        // The sign is turned before rounding, so halves fall differently on the two sides: an
        // offset of 50 gives -2.5, rounded up to -2 and a scale of 0.8, while -50 gives 3 and a
        // scale of 1.3.
        echelle = static_cast<int>(roundHalfUp(-v / kPixelsParPas));
        const double s = echelle / 10.0 + echelle0;
        echelonner(flecheG_, s);
        echelonner(flecheD_, s);
        placerFleches();
    }
}

}

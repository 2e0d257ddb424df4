/*
 * Moves a balloon through two linked sequences. On screen 6, actualiserImg takes it through steps
 * 0 to 5: wait, speed up, steady run, slow down, wait, then the choice of a part. On screen 7 a
 * part is chosen by allerImage7, started by lanceChrono and run by course until the sixth marker,
 * its steps coded as ten times the part plus 0, 1 or 2. Both screens share the speed, the ctrl
 * ticks and the timer held by EcranVent, which the chrono screen reaches by reference.
 */
#include "activities/AP511-Mouvement/EcranVent.h"
#include "framework/shell/CoquilleActivite.h"
#include "platform/Scope.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap511 {

namespace {
void descriptionVent(DescriptionEcran& d)
{
    d.etiquetteSuite = u"Répondre aux questions"_s;
    d.ecranSuivant = 8;
    d.texteBulle = {u"definition60"_s, QString(), u"definition61"_s, u"definition62"_s};
}

// The part of a button's name: 1 for btnAB, 2 for btnBC, 3 for btnCD.
int partieDe(const Event& e)
{
    const QString nom = e.target ? e.target->name() : QString();
    for (int k = 0; k < 3; ++k)
        if (nom == QLatin1String(EcranChrono::kParties[k].bouton)) return k + 1;
    return 0;
}

void montrer(const PropEcran& p, bool v)
{
    if (p->visible() != v) p->setVisible(v);
}
}

// The number after the texts is the speed at the start of the run, in x per tick; the six widths
// say how far past each marker the balloon still counts as on it. A width below the speed there
// would let the balloon step over the marker: part 2 moves 3 per tick with widths of 5.
const Partie EcranChrono::kParties[3] = {
    {"btnAB", "message631", 0.05, {1, 1, 2, 4, 4, 5}},
    {"btnBC", "message632", 3, {5, 5, 5, 5, 5, 5}},
    {"btnCD", "message633", 5, {5, 4, 3, 2, 2, 2}},
};

// ---------------------------------------------------------------- screen 6

EcranVent::EcranVent(CoquilleActivite& a) : Ecran(a)
{
    descriptionVent(description);
    // Shown in the last phase; their cursor is the buttons' own.
    for (const Partie& p : EcranChrono::kParties)
        vivants_.ligne(QString::fromLatin1(p.bouton), aEtapes({5}),
                       {{EventType::Release, static_cast<PartiesMouvement*>(this), &PartiesMouvement::allerImage7}},
                       Vivacite::gestionnaires);
}

// The timer is made once and reused, so its handlers are attached a single time. Callers clear
// actionFin first; it turns true only at the timer's end, and the steps poll it.
void EcranVent::attendre()
{
    if (!attente_) {
        attente_ = scope().newTimer(1000, 2);
        attente_->on(EventType::TimerTick, HandlerKey::named(this, "donnerChrono"), [this](Event&) { actionFin = false; });
        attente_->on(EventType::TimerEnd, HandlerKey::named(this, "donnerFin"), [this](Event&) { actionFin = true; });
    }
    attente_->reset();
    attente_->start();
}

void EcranVent::annulerAttente()
{
    if (attente_) attente_->reset();
}

void EcranVent::initialiserImg()
{
    restaurer({"ballon", "paysage", "traceA", "traceB", "traceC", "traceD", "btnAB", "btnBC", "btnCD", "btnPhoto",
               "cac1", "cac2", "cac3"});
    for (const PropEcran& b : boutons_) b->setVisible(false);
    prop(u"btnPhoto"_s)->setVisible(false);
    for (bool& c : ctrl) c = false;
    etape = 0;
    // A true left by an earlier wait would end step 0 on the first tick.
    actionFin = false;
    acceleration = kVitesseDepart;
    attendre();
    lignes("message60", vide, "message601", vide);
}

void EcranVent::sortie() { annulerAttente(); }

void EcranVent::vent(bool souffle)
{
    for (const PropEcran& v : vents_) {
        if (!souffle) v->gotoAndStop(1);
        else if (!v->isPlaying()) v->play();
    }
}

void EcranVent::traces(int n)
{
    for (int k = 0; k < 4; ++k) montrer(traces_[k], k < n);
}

// The tests are separate and in step order, so a step that ends hands over within the same tick:
// once step 1 has reached 3, step 2 moves the balloon at once. acceleration holds the speed added
// to x on each tick; 0.03 is its change per tick.
void EcranVent::actualiserImg(Event&)
{
    PropRef ballon = ballon_();
    if (etape == 0) {
        lignes("message60", vide, "message601", vide);
        traces(0);
        vent(false);
        if (actionFin) etape = 1;
    }
    if (etape == 1) {
        lignes("message60", vide, "message602", vide);
        traces(1);
        vent(true);
        if (acceleration < 3) {
            acceleration += 0.03;
            ballon->setX(ballon->x() + acceleration);
        } else {
            acceleration = 3;
            etape = 2;
        }
    }
    if (etape == 2) {
        lignes("message60", vide, "message603", vide);
        traces(2);
        vent(true);
        ballon->setX(ballon->x() + acceleration);
        if (ballon->x() > kXFinVentFort) etape = 3;
    }
    if (etape == 3) {
        lignes("message60", vide, "message604", vide);
        traces(3);
        vent(true);
        if (acceleration > 0) {
            acceleration -= 0.03;
            ballon->setX(ballon->x() + acceleration);
        } else {
            acceleration = 0;
            // Still true from the wait of step 0; uncleared, it would end step 4 just below on
            // this same tick.
            actionFin = false;
            attendre();
            etape = 4;
        }
    }
    if (etape == 4) {
        lignes("message60", vide, "message605", vide);
        traces(4);
        vent(false);
        if (actionFin) etape = 5;
    }
    if (etape == 5) {
        lignes(vide, "message61", vide, "message62");
        vent(false);
        for (const PropEcran& b : boutons_) montrer(b, true);
    }
}

void EcranVent::allerImage7(Event& e)
{
    const int partie = partieDe(e);
    if (!partie) return;
    // Also called from screen 7, where the screen does not change; the explicit set-up below then
    // puts the balloon back at its start. The cast relies on screen 7 being an EcranChrono.
    if (ecranCourant() == 6) quitterVers(7);
    auto* chrono = static_cast<EcranChrono*>(activite.ecranObjet(7));
    chrono->initialiserImg();
    etape = 10 * static_cast<unsigned>(partie);
}

// ---------------------------------------------------------------- screen 7

EcranChrono::EcranChrono(CoquilleActivite& a, EcranVent& vent) : Ecran(a), vent_(vent)
{
    descriptionVent(description);
    description.ecranReset = 6;
    using enum EventType;
    for (const Partie& p : kParties)
        vivants_.ligne(QString::fromLatin1(p.bouton), [] { return true; },
                       {{Release, static_cast<PartiesMouvement*>(this), &PartiesMouvement::allerImage7}},
                       Vivacite::gestionnaires);
    vivants_.ligne(u"btnPhoto"_s, [] { return true; }, {{Release, this, &EcranChrono::lanceChrono}},
                   Vivacite::gestionnaires);
}

void EcranChrono::initialiserImg()
{
    PropRef photo = photo_();
    photo->setVisible(true);
    spot_()->gotoAndStop(1);
    bruit_()->gotoAndStop(1);
    ballon_()->gotoAndStop(2);
    ballon_()->setPosition(EcranVent::kXDepart, kYBalloon7);
    for (const PropEcran& m : marqueurs_) m->setVisible(false);
}

void EcranChrono::sortie() { vent_.annulerAttente(); }

void EcranChrono::allerImage7(Event& e) { vent_.allerImage7(e); }

void EcranChrono::lanceChrono(Event&)
{
    // Only 10, 20 and 30 pass, so a release during or after a run does nothing. At 20 it takes the
    // speed 3 of kParties[1] and moves to 21.
    if (etape % 10 != 0 || etape < 10 || etape > 30) return;
    vent_.acceleration = kParties[etape / 10 - 1].vitesseDepart;
    etape += 1;
}

double EcranChrono::xMarqueur(int k) const { return repere_()->x() + marqueurs_[static_cast<std::size_t>(k)]->x(); }

void EcranChrono::pret(int partie)
{
    lignes("message63", vide, kParties[partie - 1].titre, "message64");
    repere_()->gotoAndStop(partie);
    spot_()->gotoAndStop(1);
    main_()->gotoAndStop(1);
    chrono_()->gotoAndStop(1);
}

// Part 1 gains 0.03 a tick up to 5, part 2 keeps its speed, and part 3 loses 0.025 a tick, from 5
// to 0 in about 200 ticks. Each finally puts the balloon on marker 5 itself, so course can close
// the run even if that marker was overshot.
void EcranChrono::loi(int partie)
{
    PropRef ballon = ballon_();
    double& v = vent_.acceleration;
    if (partie == 1) {
        if (v < 5) {
            v += 0.03;
            ballon->setX(ballon->x() + v);
        } else {
            v = 5;
            ballon->setX(xMarqueur(5));
        }
    } else if (partie == 2) {
        if (ballon->x() < xMarqueur(5)) ballon->setX(ballon->x() + v);
        else ballon->setX(xMarqueur(5));
    } else {
        if (v >= 0) {
            v -= 0.025;
            ballon->setX(ballon->x() + v);
        } else {
            v = 0;
            ballon->setX(xMarqueur(5));
        }
    }
}

void EcranChrono::course(int partie)
{
    lignes("message65", garder, garder, vide);
    loi(partie);
    const double x = ballon_()->x();
    const Partie& p = kParties[partie - 1];
    bool photo = false;
    for (int k = 0; k < 6; ++k) {
        const double xm = xMarqueur(k);
        // A marker at 100 with width 5 takes x from 100 up to, but not including, 105. At 3 per
        // tick two ticks can fall inside, and the second repeats the same settings.
        if (x < xm || x >= xm + p.fenetres[static_cast<std::size_t>(k)]) continue;
        montrer(marqueurs_[static_cast<std::size_t>(k)], true);
        spot_()->gotoAndStop(5);
        bruit_()->gotoAndStop(5);
        if (k < 5) {
            chrono_()->gotoAndPlay(kImagesChrono[k]);
        } else {
            chrono_()->gotoAndStop(kImagesChrono[k]);
            // The sixth marker closes the run: 11 becomes 12, and fini follows in the same tick.
            etape += 1;
        }
        photo = true;
        break;
    }
    if (!photo) {
        spot_()->gotoAndStop(1);
        bruit_()->gotoAndStop(1);
    }
    main_()->gotoAndStop(spot_()->currentFrame() == 5 ? 5 : 1);
}

void EcranChrono::fini(int partie)
{
    spot_()->gotoAndStop(1);
    cases_[static_cast<std::size_t>(partie - 1)]->gotoAndStop(2);
    // Set before tous is computed, so the third part done shows message95 at once. initialiserImg
    // of this screen leaves these ticks alone, so they add up from part to part.
    vent_.ctrl[partie - 1] = true;
    const bool tous = vent_.ctrl[0] && vent_.ctrl[1] && vent_.ctrl[2];
    lignes(garder, "message66", vide, tous ? "message95" : "message67");
}

void EcranChrono::actualiserImg(Event&)
{
    for (int partie = 1; partie <= 3; ++partie) {
        const unsigned base = 10 * static_cast<unsigned>(partie);
        if (etape == base) pret(partie);
        if (etape == base + 1) course(partie);
        if (etape == base + 2) fini(partie);
    }
}

}

/*
 * Runs two acquisitions through one state machine: steps 0 to 6 for the left tube and 10 to 16 for
 * the right, each step of the second run being its counterpart plus ten. Drops and pointer
 * handlers start the actions, and actualiserImg polls every tick for their end. The timer only
 * counts minutes; acquerir turns that count into the reading, the curve and the freezing. Both
 * runs share the sensor, computer and keyboard, which step 10 puts back in place. valeursEntree
 * must have created the timer before lancerTimer uses it.
 */
#include "activities/AC507_EtatsolLiq/EcranCorpsPur.h"
#include <algorithm>
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "activities/AC507_EtatsolLiq/Versement.h"
#include "framework/shell/Glissement.h"
#include "platform/Scope.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac507 {

namespace {

// Entry 0 is minute 1. Cyclohexane stays at 5,8 °C from minute 4 to minute 8, its plateau; the sea
// water below never repeats a value, so its curve keeps falling.
const RelevesOrdi kCyclohexane = {u"20 °C"_s,  u"12 °C"_s,  u"7 °C"_s,   u"5,8 °C"_s, u"5,8 °C"_s, u"5,8 °C"_s,
                                  u"5,8 °C"_s, u"5,8 °C"_s, u"3 °C"_s,   u"-2 °C"_s,  u"-8 °C"_s};
const RelevesOrdi kEauDeMer = {u"15 °C"_s, u"9 °C"_s,  u"5 °C"_s,  u"02 °C"_s,  u"-1 °C"_s, u"-2 °C"_s,
                               u"-3 °C"_s, u"-4 °C"_s, u"-7 °C"_s, u"-11 °C"_s, u"-17 °C"_s};

// Each bottle pours exactly 100 px above its home, so the return of 10 px a tick lands on it after
// ten ticks: 160 to 260 on the left, 165 to 265 on the right.
const QPointF kBouteilleG(80, 260), kBouteilleD(220, 265);
const QPointF kVerseG(80, 160), kVerseD(220, 165);
// Poured, a bottle comes back 10 px down a tick.
const QPointF kRetour(0, 10);
// Eleven ticks of 2000 ms make a run of 22 seconds. kMinutes also bounds the index into the
// read-outs, so it must equal the size of RelevesOrdi.
constexpr int kMinutes = 11, kDelai = 2000;
// The sensor's timeline holds both trips: frames 2 to 30 to the left tube, a waiting frame at 31,
// then 32 to the last frame for the right tube.
constexpr int kFinPremierTrajet = 30, kAttenteSecond = 31, kDebutSecondTrajet = 32;

}

EcranCorpsPur::EcranCorpsPur(AC507_EtatsolLiq& a) : Ecran(a)
{
    description.texteBulle = {u"definition03"_s, u"definition04"_s, QString(), u"definition05"_s, u"definition06"_s};
    using enum EventType;
    using E = EcranCorpsPur;
    using A = AC507_EtatsolLiq;

    // Builds the drag of either bottle; they differ in path, bounds, target, points and the step
    // that pouring starts. The drop effect keeps the raw pointer chemin, which works because the
    // callers pass string literals; a temporary string would be gone by the time of the drop.
    const auto bouteille = [this](const char* chemin, QRectF rectangle, const char* cible, QPointF verse, QPointF maison,
                                  unsigned suivante) -> Deplacement& {
        return deplacement({.chemin = QString::fromLatin1(chemin),
                            .rectangle = rectangle,
                            .zones = {{.cible = QString::fromLatin1(cible),
                                       .bornes = [](double, double y) { return y < 200; },
                                       .point = verse,
                                       .effet = [this, chemin, suivante] {
                                           prop(QString::fromLatin1(chemin))->play();
                                           etape = suivante;
                                       }}},
                            .maison = maison,
                            .aLaPression = [](Prop& p) { p.gotoAndStop(2); },
                            .auRetour = [](Prop& p) { p.gotoAndStop(1); }});
    };
    Deplacement& gauche = bouteille("bouteilleG", QRectF(40, 120, 100, 160), "versementG", kVerseG, kBouteilleG, 1);
    Deplacement& droite = bouteille("bouteilleD", QRectF(180, 120, 100, 160), "versementD", kVerseD, kBouteilleD, 11);

    // The right bottle needs two stages: at step 6 the pointer over it only moves on to step 10,
    // where the second run is prepared, and from there a press can drag it.
    vivants_
        .ligne(u"bouteilleG"_s, aEtapes({0}),
               {{Over, &a, &A::montrerMain}, {Out, &a, &A::masquerMain}, {Press, &gauche, &Deplacement::presser}})
        .ligne(u"capteur"_s, aEtapes({2, 12}), {{Over, this, &E::montrerMainCapteur}, {Press, this, &E::deplacerCapteur}})
        .ligne(u"ordi"_s, aEtapes({4, 14}), {{Click, this, &E::lancerTimer}})
        .ligne(u"bouteilleD"_s, aEtapes({10}),
               {{Over, &a, &A::montrerMain}, {Out, &a, &A::masquerMain}, {Press, &droite, &Deplacement::presser}})
        // At step 6 the right bottle answers the pointer without the hand cursor.
        .ligne(u"bouteilleD"_s, aEtapes({6}), {{Over, this, &E::allerEtape10}}, Vivacite::gestionnaires);
}

void EcranCorpsPur::valeursEntree()
{
    // Created on the first entry and kept. Later entries only reset it, so the handler is attached
    // once and a tick counts one minute.
    if (!variationTemperature) {
        variationTemperature = scope().newTimer(kDelai, kMinutes);
        variationTemperature->on(EventType::TimerTick, this, &EcranCorpsPur::afficherTemperature);
    }
    variationTemperature->reset();
}

void EcranCorpsPur::initialiserImg()
{
    restaurerTout();
    etape = 0;
    nombreMinutes = 0;
    // The handle is empty until valeursEntree has run once, hence the test.
    if (variationTemperature) variationTemperature->reset();
    usb_()->setVisible(false);
    ecrire(lecture_(), QString());
    sondeG_()->setVisible(false);
    sondeD_()->setVisible(false);
}

void EcranCorpsPur::sortie()
{
    if (variationTemperature) variationTemperature->reset();
}

void EcranCorpsPur::montrerMainCapteur(Event& e) { e.target->gotoAndStop(2); }

void EcranCorpsPur::deplacerCapteur(Event& e)
{
    if (etape == 2) {
        e.target->gotoAndPlay(2);
        etape = 3;
    } else {
        e.target->gotoAndPlay(kDebutSecondTrajet);
        etape = 13;
    }
}

void EcranCorpsPur::lancerTimer(Event&)
{
    clavier_()->gotoAndPlay(1);
    etape = etape == 4 ? 5 : 15;
    // Without this, the second run would start from the 11 left by the first and end at once.
    nombreMinutes = 0;
    variationTemperature->reset();
    variationTemperature->start();
}

void EcranCorpsPur::afficherTemperature(Event&) { ++nombreMinutes; }

void EcranCorpsPur::allerEtape10(Event&) { etape = 10; }

bool EcranCorpsPur::acquerir(const PropRef& tube, const RelevesOrdi& releves)
{
    PropRef clavier = clavier_();
    if (derniereImage(clavier)) clavier->stop();
    if (nombreMinutes >= 1) {
        // The guard above keeps a count of 0 from giving index -1. At minute 4, m is 4: the
        // reading is entry 3, "5,8 °C", and the curve goes to frame 5, since frame 1 is its state
        // before any reading.
        const auto m = std::min<std::uint32_t>(nombreMinutes, kMinutes);
        ecrire(lecture_(), releves[m - 1]);
        courbe_()->gotoAndStop(static_cast<int>(m) + 1);
    }
    // From minute 4 the liquid freezes; the tube rests on its last frame.
    if (nombreMinutes == 4 && !derniereImage(tube)) tube->play();
    return nombreMinutes >= kMinutes;
}

// Called on every tick of step 10, not just once, so everything in it must bear repeating. It
// leaves the right bottle alone, because the pupil may be dragging it at that moment.
void EcranCorpsPur::preparerSecondEssai()
{
    PropRef capteur = capteur_();
    capteur->gotoAndStop(kAttenteSecond);
    capteur->setVisible(true);
    usb_()->gotoAndStop(1);
    usb_()->setVisible(false);
    ordi_()->gotoAndStop(2);
    courbe_()->gotoAndStop(1);
    ecrire(lecture_(), QString());
    clavier_()->gotoAndStop(1);
    PropRef b = bouteilleG_();
    b->gotoAndStop(1);
    b->setPosition(kBouteilleG.x(), kBouteilleG.y());
    PropRef g = tubeG_();
    // The left tube stays on its last frame, showing the result of the first run, while the right
    // one goes back to its first.
    g->gotoAndStop(g->totalFrames());
    g->setVisible(true);
    PropRef d = tubeD_();
    d->gotoAndStop(1);
    d->setVisible(true);
    liquideD_()->gotoAndStop(1);
    sondeG_()->setVisible(false);
    sondeD_()->setVisible(false);
}

void EcranCorpsPur::actualiserImg(Event&)
{
    if (etape == 0) lignes("message40", "message41", vide, "message42");
    if (etape == 1) {
        lignes(vide, "message43", vide, vide);
        if (verser(bouteilleG_(), liquideG_(), kBouteilleG, kRetour)) etape = 2;
    }
    if (etape == 2) {
        lignes(vide, "message43", vide, vide);
        tubeG_()->gotoAndStop(2);
    }
    if (etape == 3) {
        lignes(vide, vide, vide, vide);
        PropRef c = capteur_();
        // The first trip ends in mid-timeline, so it is recognised by its frame number; the
        // second, at step 13, runs to the last frame. Both then hide the sensor and show the probe
        // in the tube instead.
        if (c->currentFrame() == kFinPremierTrajet) {
            c->stop();
            c->setVisible(false);
            sondeG_()->setVisible(true);
            usb_()->setVisible(true);
            usb_()->gotoAndStop(2);
            etape = 4;
        }
    }
    if (etape == 4) lignes("message44", vide, vide, vide);
    if (etape == 5) {
        lignes(vide, "message45", vide, vide);
        // The steps share acquerir and differ in tube and readings; it returns true from minute
        // 11, once the last reading has been written.
        if (acquerir(tubeG_(), kCyclohexane)) etape = 6;
    }
    if (etape == 6) lignes("message46", vide, vide, "message47");
    if (etape == 10) preparerSecondEssai();
    if (etape == 11) {
        lignes(vide, "message43", vide, vide);
        if (verser(bouteilleD_(), liquideD_(), kBouteilleD, kRetour)) etape = 12;
    }
    if (etape == 12) {
        lignes(vide, "message43", vide, vide);
        tubeD_()->gotoAndStop(2);
    }
    if (etape == 13) {
        lignes(vide, vide, vide, vide);
        PropRef c = capteur_();
        if (derniereImage(c)) {
            c->stop();
            c->setVisible(false);
            sondeD_()->setVisible(true);
            usb_()->setVisible(true);
            usb_()->gotoAndStop(3);
            etape = 14;
        }
    }
    if (etape == 14) lignes("message44", vide, vide, vide);
    if (etape == 15) {
        lignes(vide, "message45", vide, vide);
        if (acquerir(tubeD_(), kEauDeMer)) etape = 16;
    }
    if (etape == 16) lignes("message46", vide, vide, "message94");
}

}

/*
 * Plays the ride as a whole journey or one stretch at a time, as etape says: 0 and 1 are the
 * journey before and after its first complete run, 2 to 5 are entries 0 to 3 of kSegments. The
 * button handlers set the step, the ride's frame and ctrlFIN; actualiserImg turns these into
 * messages, stops and the change of screen. A segment needs its press before its release, since
 * the press chooses the step and the release only lifts the hold and starts the motion.
 */
#include "activities/AP511-Mouvement/EcranManege.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap511 {

// Read as kSegments[etape - 2]; ctrl and cases_ use the same index, so the order here must match
// cac1 to cac4. For bt_CD, step 3 runs frames 36 to 88 at scale 2.
const Segment EcranManege::kSegments[4] = {
    {"bt_AB", 1, 30, 2, {60, -270}, "message451"},
    {"bt_CD", 36, 88, 2, {-200, -290}, "message452"},
    {"bt_DE", 90, 120, 2, {-520, -300}, "message453"},
    {"bt_EA", 150, 235, 1, {45, 37}, "message454"},
};

namespace {
void descriptionManege(DescriptionEcran& d)
{
    d.ecranSuivant = 6;
    d.texteBulle = {u"definition40"_s, QString(), u"definition41"_s, u"definition42"_s, u"definition43"_s};
}
}

EcranManege::EcranManege(CoquilleActivite& a) : Ecran(a)
{
    descriptionManege(description);
    using enum EventType;
    const auto surEcran4 = [this] { return ecranCourant() == 4; };
    // The launch button takes the hand cursor on the ride's first and last
    // frames, with the handlers of each; inert between.
    vivants_
        .ligne(u"bt_Lancer"_s,
               [this, surEcran4] {
                   const int i = imageManege();
                   return surEcran4() && (i == 1 || i == derniereImage());
               },
               {})
        .ligne(u"bt_Lancer"_s, [this, surEcran4] { return surEcran4() && imageManege() == 1; },
               {{Over, this, &EcranManege::ouvrirMain}, {Release, this, &EcranManege::lacherMobile}},
               Vivacite::gestionnaires)
        .ligne(u"bt_Lancer"_s, [this, surEcran4] { return surEcran4() && imageManege() == derniereImage(); },
               {{Press, this, &EcranManege::initialiserMvt}}, Vivacite::gestionnaires);
    // The segment buttons show once the whole journey has been seen.
    for (const Segment& s : kSegments)
        vivants_.ligne(QString::fromLatin1(s.bouton), [this] { return etape > 0; },
                       {{Press, this, &EcranManege::etudierMvt}, {Release, this, &EcranManege::lancerMvt}},
                       Vivacite::visible);
}

int EcranManege::imageManege() const { return manege_()->currentFrame(); }
int EcranManege::derniereImage() const { return manege_()->totalFrames(); }

void EcranManege::initialiserImg()
{
    restaurer({"manege", "mainMobile", "cac1", "cac2", "cac3", "cac4"});
    arreterRoues();
    ctrlFIN = false;
    for (bool& c : ctrl) c = false;
    etape = 0;
    lignes("message40", vide, "message41", vide);
}

void EcranManege::arreterRoues()
{
    r1_()->stop();
    r2_()->stop();
}

// Called on every tick, so it writes scale and position only when they differ.
void EcranManege::placerManege(double echelle, QPointF position)
{
    PropRef m = manege_();
    if (m->scaleX() != echelle || m->scaleY() != echelle) m->setScale(echelle);
    if (m->x() != position.x() || m->y() != position.y()) m->setPosition(position.x(), position.y());
}

void EcranManege::ouvrirMain(Event&) { main_()->gotoAndStop(1); }

void EcranManege::lacherMobile(Event&) { manege_()->play(); }

// The step stays at 1, so the segment buttons remain shown while the journey is replayed.
void EcranManege::initialiserMvt(Event&)
{
    manege_()->gotoAndStop(1);
    ctrlFIN = false;
}

void EcranManege::etudierMvt(Event& e)
{
    ctrlFIN = true;
    const QString nom = e.target ? e.target->name() : QString();
    for (unsigned k = 0; k < 4; ++k) {
        if (nom != QLatin1String(kSegments[k].bouton)) continue;
        etape = 2 + k;
        // Held on the segment's start at once: a release before the next
        // tick runs the segment from there, not from where the car was.
        manege_()->gotoAndStop(kSegments[k].debut);
        arreterRoues();
    }
}

void EcranManege::lancerMvt(Event&)
{
    ctrlFIN = false;
    manege_()->play();
    r1_()->play();
    r2_()->play();
}

void EcranManege::actualiserImg(Event&)
{
    PropRef manege = manege_();
    if (imageManege() == derniereImage()) ctrlFIN = true;
    const bool tous = ctrl[0] && ctrl[1] && ctrl[2] && ctrl[3];
    const char* ligne4 = tous ? "message94" : vide;

    if (etape <= 1) {
        if (etape == 0) lignes("message40", vide, "message41", ligne4);
        else lignes("message42", vide, "message43", ligne4);
        const int i = imageManege();
        PropRef main = main_();
        // Frame 2 still shows the hand, frames 3 to 235 hide it, and 236 shows it again.
        const bool avecMain = i < kDebutMain || i > kFinMain;
        if (main->visible() != avecMain) main->setVisible(avecMain);
        if (pointP_()->visible()) pointP_()->setVisible(false);
        placerManege(1, kPositionManege);
        if (i == derniereImage()) {
            manege->stop();
            arreterRoues();
            etape = 1;
        }
        // Past this point etape is at least 2; without the return, etape - 2 below would index
        // outside kSegments.
        return;
    }

    // Steps 2 to 5: the segment chosen, zoomed on screen 5.
    const Segment& s = kSegments[etape - 2];
    lignes("message44", vide, vide, ligne4);
    if (ecranCourant() != 5) quitterVers(5);
    if (!pointP_()->visible()) pointP_()->setVisible(true);
    placerManege(s.echelle, s.position);
    // While the button is held, each tick puts the ride back on the start frame, until lancerMvt
    // clears the flag.
    if (ctrlFIN) {
        manege->gotoAndStop(s.debut);
        arreterRoues();
        return;
    }
    // The end is matched by equality, so the update has to run while the ride is on that very
    // frame. For bt_AB the ride keeps playing on frame 29 and stops on 30.
    if (imageManege() != s.fin) {
        if (!manege->isPlaying()) manege->play();
        return;
    }
    manege->stop();
    arreterRoues();
    // ligne4 was chosen before ctrl is set below, so message94 appears on the tick after the
    // fourth segment ends.
    lignes(garder, s.question, "message46", garder);
    ctrl[etape - 2] = true;
    cases_[etape - 2]->gotoAndStop(2);
}

EcranSegment::EcranSegment(CoquilleActivite& a) : Ecran(a)
{
    descriptionManege(description);
    description.ecranBoucle = 4;
    description.ecranReset = 4;
}

}

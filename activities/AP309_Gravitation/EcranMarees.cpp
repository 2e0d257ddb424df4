/*
 * Runs the tides screen from the ruler's step: photos at 0, the Moon dragged on its rail at 1, the
 * turning Moon at 2. The handlers only move props or close the analogy; the texts, callouts and
 * arrows follow on the next update, worked out from the k of LuneGlisse and the no_Bt of
 * RotationLune2. The four ctrl flags gather the Moon positions seen at step 2 and are cleared only
 * by initialiserImg. The balloon analogy opens and closes within step 1 and has its own condition,
 * analogieOuverte(), shared by its handlers and by the pulling of the string.
 */
#include "activities/AP309_Gravitation/EcranMarees.h"
#include "activities/AP309_Gravitation/Astres.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap309 {

namespace {

const QString kMareeHaute = u"Marée haute"_s;
const QString kMareeBasse = u"Marée basse"_s;

void ecrireSi(const PropEcran& p, const QString& t)
{
    if (p()->text() != t) p()->setText(t);
}

// An arrow from the Earth's centre: its place, direction and size.
void poserFleche(const PropEcran& f, double x, double y, double rotation, double echelle)
{
    // Shows the arrow again, as rotation() hides both while the Moon turns, then writes only the
    // values that differ.
    PropRef p = f();
    if (!p->visible()) p->setVisible(true);
    if (p->x() != x || p->y() != y) p->setPosition(x, y);
    if (p->rotation() != rotation) p->setRotation(rotation);
    if (p->scaleX() != echelle || p->scaleY() != echelle) p->setScale(echelle);
}

}

EcranMarees::EcranMarees(CoquilleActivite& a) : EcranRegle(a)
{
    description.avecReset = false;
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.texteBulle = {u"definition70"_s, u"definition71"_s, QString(), u"definition72"_s, u"definition73"_s,
                              u"definition74"_s};
    using enum EventType;
    // A release anywhere ends the Moon's drag.
    Deplacement& lune = deplacement({.chemin = u"glissLune.lune"_s,
                                     .rectangle = kGlissiereLune,
                                     .resteOuLache = true,
                                     .relacheSurScene = true});
    // The hand follows the pointer along its rail until a release over it.
    Deplacement& main = deplacement({.chemin = u"animBeaudruche.mainTire"_s,
                                     .rectangle = kGuide,
                                     .verrouCentre = true,
                                     .resteOuLache = true});
    // The Moon can be dragged throughout step 1, the hand and the hide button only while the
    // analogy is open on its second frame.
    vivants_.ligne(u"glissLune.lune"_s, aEtapes({1}), {{Press, &lune, &Deplacement::presser}})
        .ligne(u"animBeaudruche.mainTire"_s, [this] { return analogieOuverte(); }, {{Press, &main, &Deplacement::presser}})
        .ligne(u"animBeaudruche.bt_Masquer"_s, [this] { return analogieOuverte(); },
               {{Release, this, &EcranMarees::masquerAnimation}});
}

bool EcranMarees::analogieOuverte() const
{
    // Visible is not enough: on frame 1 the analogy offers just its opening button, and the hand
    // that tirerFicelle() follows is hidden.
    return etape == 1 && beaudruche_()->visible() && beaudruche_()->currentFrame() == 2;
}

void EcranMarees::initialiserImg()
{
    restaurer({"anim70", "glissLune", "animBeaudruche", "grandesMarees"});
    lignes("message700", "message701", vide, vide);
    etape = 0;
    etapeVue();
    ctrl1 = ctrl2 = ctrl3 = ctrl4 = false;
}

void EcranMarees::masquerAnimation(Event&)
{
    // The Moon must go back as well: left near the Earth, with k above 100, the next update of
    // lune() would show the analogy again. At x 560, k falls to 0.
    if (lune_()->x() != LuneGlisse::kXLoin) lune_()->setX(LuneGlisse::kXLoin);
    montrerSi(beaudruche_, false);
    beaudruche_()->gotoAndStop(1);
}

void EcranMarees::actualiserImg(Event&)
{
    suivreEtape();
    if (etape != 2) grandesMarees_()->stop();
    if (etape == 0) {
        lignes("message700", vide, "message701", "message96");
        montrerSi(anim70_, true);
        for (const PropEcran* p : {&glissLune_, &grandesMarees_, &beaudruche_}) montrerSi(*p, false);
    }
    if (etape == 1) lune();
    if (etape == 2) rotation();
}

void EcranMarees::lune()
{
    montrerSi(anim70_, false);
    montrerSi(glissLune_, true);
    montrerSi(grandesMarees_, false);
    aLImage(bulle1_, 1);
    ecrireSi(etiquette1_, kMareeHaute);
    aLImage(bulle2_, 2);
    ecrireSi(etiquette2_, kMareeBasse);
    // k is 560 - x and the rail runs from x 310 to 560, so it lies between 0 and 250. At x 460 it
    // is 100, still far; at 459 it is 101, and the callouts appear. Without the behaviour the Moon
    // counts as far.
    const auto* rail = glissLune_()->behaviourAs<LuneGlisse>();
    const unsigned k = rail ? rail->k : 0;
    if (tenu(1)) {
        // Held: the Moon far away, the oceans even.
        if (lune_()->x() != LuneGlisse::kXLoin) lune_()->setX(LuneGlisse::kXLoin);
        montrerSi(beaudruche_, false);
        aLImage(beaudruche_, 1);
        montrerSi(bulle1_, false);
        montrerSi(bulle2_, false);
        lignes("message710", vide, "message711", vide);
    } else if (k > kProche) {
        lignes(vide, "message712", vide, vide);
        montrerSi(beaudruche_, true);
        montrerSi(bulle1_, true);
        montrerSi(bulle2_, true);
    } else {
        // Far but not held: only the callouts go. The analogy, if open, and the text lines stay as
        // they were, so dragging the Moon back does not close it.
        montrerSi(bulle1_, false);
        montrerSi(bulle2_, false);
    }
    if (analogieOuverte())
        if (auto* b = beaudruche_()->behaviourAs<Beaudruche>()) b->tirerFicelle();
}

void EcranMarees::rotation()
{
    for (const PropEcran* p : {&anim70_, &glissLune_, &beaudruche_}) montrerSi(*p, false);
    montrerSi(grandesMarees_, true);
    lignes("message720", vide, "message721", vide);
    const auto* tour = grandesMarees_()->behaviourAs<RotationLune2>();
    const unsigned n = tour ? tour->no_Bt : 0;
    // Positions 1 and 3 give the same picture, as do 2 and 4. The two arrows sit 74 either side of
    // the centre and turn opposite ways: along x at scale 0.5 here, along y at 0.3 below, so the
    // pair in line with the Sun is the larger.
    if (n == 1 || n == 3) {
        // In line with the Sun: the attractions add up along the line.
        lignes(garder, garder, "message722", garder);
        poserFleche(fleche1_, -74, 0, 180, 0.5);
        poserFleche(fleche2_, 74, 0, 0, 0.5);
    }
    if (n == 2 || n == 4) {
        lignes(garder, garder, "message723", garder);
        poserFleche(fleche1_, 0, -74, -90, 0.3);
        poserFleche(fleche2_, 0, 74, 90, 0.3);
    }
    // Turning freely: the third line changes to message95 once all four positions have been held,
    // in whatever order.
    if (n == 0) {
        montrerSi(fleche1_, false);
        montrerSi(fleche2_, false);
        lignes(garder, garder, ctrl1 && ctrl2 && ctrl3 && ctrl4 ? "message95" : "message721", garder);
    }
    if (n == 1) ctrl1 = true;
    if (n == 2) ctrl2 = true;
    if (n == 3) ctrl3 = true;
    if (n == 4) ctrl4 = true;
    // Sent back to frame 1 on each update while the button is held, so the lap really starts on
    // release.
    if (tenu(2)) grandesMarees_()->gotoAndPlay(1);
}

}

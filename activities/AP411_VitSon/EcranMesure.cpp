/*
 * Runs the measurement of the speed of sound, in air or in wood, as a step machine held in etape.
 * Presses move it from 0 to 1, 2 to 3 and 4 to 5; the tick handler moves it from 1 to 2 when the
 * typing hand ends and from 3 to 4 when the graph ends. A step's block runs again on each tick
 * while the step lasts, so what it does must bear repeating. ValeursMesure supplies the texts,
 * positions and read-outs that differ.
 */
#include "activities/AP411_VitSon/EcranMesure.h"
#include "activities/AP411_VitSon/AP411_VitSon.h"
#include "activities/AP411_VitSon/Sources.h"
#include "framework/shell/CoquilleActivite.h"
#include "platform/Stage.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap411 {

namespace {
constexpr int kImageClap = 5;       // the source's frame of the clap or the tap
constexpr int kImageProgramme = 10;  // the typing hand's frame that opens the program
const QString kCheminHands = u"bravo"_s;
const QString kCheminMain0 = u"mainCrayon.main0"_s;
}

// The read-outs are texts, not computed from t1 and t2, so they change together by hand. Here 45
// units of x stand for 1.47 ms; in wood 77 units stand for 0.24 ms, so the two graphs have
// different time scales.
ValeursMesure mesureAir()
{
    return {.imageOrdi = 1,
            .bois = false,
            .t1 = 33,
            .t2 = 78,
            .lectureH = u"1.12"_s,
            .lectureB = u"2.59"_s,
            .ligne0 = {"message30", "message31", vide, "message32"},
            .ligne2 = "message33",
            .question4 = "message38",
            .bulle = {u"definition30"_s, QString(), u"definition31"_s}};
}

ValeursMesure mesureBois()
{
    return {.imageOrdi = 2,
            .bois = true,
            .t1 = 43,
            .t2 = 120,
            .lectureH = u"0.13"_s,
            .lectureB = u"0.37"_s,
            .ligne0 = {"message40", "message41", "message42", "message43"},
            .ligne2 = "message44",
            .question4 = "message48",
            .bulle = {u"definition40"_s, QString(), u"definition41"_s}};
}

// source_ reads valeurs_, not v, which has been moved from by then. This relies on valeurs_ being
// declared before source_ in the class.
EcranMesure::EcranMesure(CoquilleActivite& a, ValeursMesure v)
    : Ecran(a), valeurs_(std::move(v)), source_(*this, valeurs_.bois ? kCheminMain0 : kCheminHands)
{
    description.texteBulle = valeurs_.bulle;
    using enum EventType;
    // Each press is live at one step only, which is why the handlers set etape without testing it.
    vivants_.ligne(u"ordi"_s, aEtapes({0}), {{Press, this, &EcranMesure::lancerAcquisition}})
        .ligne(valeurs_.bois ? kCheminMain0 : kCheminHands, aEtapes({2}), {{Press, this, &EcranMesure::applaudir}})
        .ligne(u"Bt_Zoom"_s, aEtapes({4}), {{Press, this, &EcranMesure::zoomPlus}});
}

Bravo2* EcranMesure::compteur() const { return source_()->behaviourAs<Bravo2>(); }

void EcranMesure::initialiserImg()
{
    // A noise still sounding goes with the set-up.
    if (Stage* s = bruit_()->stage()) s->sounds().stopProp(bruit_().get());
    cacherTableau(activite);
    // The computer small on the screen's frame, the home page over the graph
    // on its frame 1, cursors and gap bar hidden; the source hidden, opaque,
    // at rest; the magnifier hidden (as library.txt has them).
    restaurer({"ordi", "mainClavier", "bruit", "Bt_Zoom"});
    restaurer({valeurs_.bois ? "mainCrayon" : "bravo"});
    // A count left from an earlier visit would stop the source as soon as step 3 began.
    if (Bravo2* c = compteur()) c->compteur = 0;
    etape = 0;
    T1 = valeurs_.t1;
    T2 = valeurs_.t2;
    if (!valeurs_.bois) lignes(valeurs_.ligne0[0], valeurs_.ligne0[1], valeurs_.ligne0[2], valeurs_.ligne0[3]);
}

void EcranMesure::lancerAcquisition(Event&)
{
    etape = 1;
    mainClavier_()->play();
}

void EcranMesure::applaudir(Event&)
{
    source_()->play();
    etape = 3;
}

void EcranMesure::zoomPlus(Event&)
{
    PropRef o = ordi_();
    o->setScale(kEchelleGrand);
    o->setPosition(450, 280);
    etape = 5;
}

// The noise follows the source's frame and not the press, so each clap or tap of one run sounds in
// turn.
void EcranMesure::bruit()
{
    PropRef b = bruit_();
    if (source_()->currentFrame() == kImageClap) b->gotoAndPlay(kImageClap);
    else b->gotoAndStop(1);
}

namespace {
// Writes only on a change, as the steps call it again on every tick.
void montrer(const PropRef& p, bool v)
{
    if (p->visible() != v) p->setVisible(v);
}
void ecrire(const PropRef& p, const QString& t)
{
    if (p->text() != t) p->setText(t);
}
}

// The steps are separate ifs in rising order, not else-ifs: when step 1 ends, the block of step 2
// already runs in the same tick.
void EcranMesure::actualiserImg(Event&)
{
    bruit();

    if (etape == 0) {
        lignes(valeurs_.ligne0[0], valeurs_.ligne0[1], valeurs_.ligne0[2], valeurs_.ligne0[3]);
        PropRef m = mainClavier_();
        montrer(m, false);
        m->gotoAndStop(1);
        montrer(accueil_(), true);
    }
    if (etape == 1) {
        lignes(vide, vide, vide, vide);
        PropRef m = mainClavier_();
        montrer(m, true);
        // Done on this one frame; no later step shows the home page again.
        if (m->currentFrame() == kImageProgramme) montrer(accueil_(), false);
        if (m->currentFrame() == m->totalFrames()) {
            m->stop();
            montrer(m, false);
            etape = 2;
            // In wood the pencil hand must first move into place; step 2 stops it on
            // kImageEnPlace.
            if (valeurs_.bois) mainCrayon_()->play();
        }
    }
    if (etape == 2) {
        lignes(vide, valeurs_.ligne2, vide, vide);
        if (valeurs_.bois) {
            PropRef c = mainCrayon_();
            montrer(c, true);
            if (c->currentFrame() == MainCrayon::kImageEnPlace) c->stop();
        } else {
            montrer(source_(), true);
            montrer(accueil_(), false);
        }
    }
    if (etape == 3) {
        lignes(vide, vide, vide, vide);
        if (courbeH_()->x() != T1) courbeH_()->setX(T1);
        if (courbeB_()->x() != T2) courbeB_()->setX(T2);
        PropRef s = source_();
        // Without a counter n stays 0 and the source is not stopped by number.
        const unsigned n = compteur() ? compteur()->compteur : 0;
        if (valeurs_.bois) {
            // Two taps send the pencil back to frame 1, while three claps stop the hands where
            // they are.
            s->play();
            if (n >= 2) s->gotoAndStop(1);
        } else if (n >= 3) {
            s->stop();
        }
        PropRef g = graphique_();
        // The end of the graph closes this step, whatever the count of claps or taps.
        if (g->currentFrame() < g->totalFrames()) {
            if (!g->isPlaying()) g->play();
        } else {
            g->stop();
            etape = 4;
        }
    }
    if (etape == 4) {
        lignes("message34", vide, vide, vide);
        PropRef f = fondu()();
        // From alpha 1, steps of 0.05 take about twenty ticks. Repeated subtraction may miss 0 by
        // a little, so a negative remainder is set to 0 before the magnifier appears.
        if (f->alpha() > 0) {
            f->setAlpha(f->alpha() - kFondu);
        } else {
            if (f->alpha() != 0) f->setAlpha(0);
            montrer(zoom_(), true);
        }
    }
    if (etape == 5) {
        // garder leaves the third line alone, since ligneJointe fills it just after.
        lignes("message35", "message36", garder, "message91");
        ligneJointe(3, {"message37\n", valeurs_.question4});
        montrer(zoom_(), false);
        ecrire(lectureH_(), valeurs_.lectureH);
        ecrire(lectureB_(), valeurs_.lectureB);
        const double xh = courbeH_()->x();
        const double xb = courbeB_()->x();
        PropRef rh = reticH_();
        PropRef rb = reticB_();
        PropRef d = decalage_();
        if (rh->x() != xh) rh->setX(xh);
        if (rb->x() != xb) rb->setX(xb);
        if (d->x() != xh) d->setX(xh);
        // The bar starts at the upper signal and spans the delay: 78 - 33 = 45 in air, 120 - 43 =
        // 77 in wood. T2 must stay above T1 for a positive width.
        if (d->width() != xb - xh) d->setWidth(xb - xh);
        montrer(rh, true);
        montrer(rb, true);
        montrer(d, true);
    }
}

}

// Screen 3: the incomplete combustion. The burner is lit with its virole open;
// the pupil looks at the virole through the magnifier (steps 0 to 1), closes
// it (steps 1 to 3), holds the second saucer over the yellow flame until soot
// covers it (steps 3 to 6) and looks at the closed virole while the saucer is
// put back (steps 6 to 8).
#include "activities/AC406_Methane/Etapes.h"
#include "activities/AC406_Methane/controleurActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {

// Same name as in Ecran2.cpp but private to this file and with another value: the second saucer
// stands further right. lacherSoucoupe() repeats (900, 250) for screen 3, so both must change
// together.
const QPointF kMaisonPinceCoupelle(900, 250);
const QPointF kMainBunsen(225, 330);

constexpr int kPriseTenue = 15;   // the tongs hold the saucer
constexpr int kViroleTournee = 9; // the hand closes the virole above this frame
constexpr int kFinSuie = 80;      // main0 of the tongs: the soot has deposited
constexpr int kCoupelleLachee = 89;

}

// ---------------------------------------------------------------- set-up

void controleurActivite::initialiserImg3()
{
    lacherTout();
    prop(u"paillasse"_s)->gotoAndStop(6);
    prop(u"allumettes"_s)->setPosition(540, 220);

    PropRef loupe = prop(u"bt_Loupe"_s);
    loupe->setVisible(false);
    loupe->setHandCursor(true);

    PropRef animVirole = prop(u"animVirole"_s);
    animVirole->setPosition(300, 180);
    animVirole->setVisible(false);
    animVirole->gotoAndStop(1);

    PropRef soucoupe = prop(u"soucoupe"_s);
    soucoupe->setVisible(true);
    // The bench starts as screen 2 leaves it, with the first saucer, the sulfate and the bottle in
    // their end frames, whether or not the pupil has done that screen.
    soucoupe->gotoAndStop(soucoupe->totalFrames());

    PropRef soucoupe2 = prop(u"soucoupe2"_s);
    soucoupe2->setVisible(true);
    soucoupe2->gotoAndStop(1);
    soucoupe2->setPosition(450, 353);

    PropRef bulle1 = prop(u"bulle1"_s);
    bulle1->child(u"etiquette"_s)->setText(u"Combustion complète"_s);
    bulle1->gotoAndStop(4);
    bulle1->setVisible(false);
    PropRef bulle2 = prop(u"bulle2"_s);
    bulle2->child(u"etiquette"_s)->setText(u"Combustion incomplète"_s);
    bulle2->gotoAndStop(1);
    bulle2->setVisible(false);

    prop(u"sulfateBlanc"_s)->gotoAndStop(2);

    PropRef bouteille = prop(u"bouteille"_s);
    bouteille->gotoAndStop(bouteille->totalFrames());
    bouteille->setPosition(90, 300);

    PropRef bunsen = prop(u"bunsen"_s);
    bunsen->gotoAndStop(1);
    // Undoes an enlargement by zoomer() that was still on when the screen was left.
    bunsen->setScale(1);
    prop(u"bunsen.vanne"_s)->gotoAndStop(2);
    prop(u"bunsen.flamme"_s)->setVisible(true);

    PropRef mainBunsen = prop(u"mainBunsen"_s);
    mainBunsen->gotoAndStop(1);
    mainBunsen->setVisible(false);
    mainBunsen->setPosition(kMainBunsen.x(), kMainBunsen.y());

    PropRef mainPinceCoupel = prop(u"mainPinceCoupel"_s);
    mainPinceCoupel->gotoAndStop(1);
    prop(u"mainPinceCoupel.main0"_s)->gotoAndStop(1);
    mainPinceCoupel->setPosition(kMaisonPinceCoupelle.x(), kMaisonPinceCoupelle.y());
    mainPinceCoupel->setVisible(false);
    mainPinceCoupel->setAlpha(1);

    etape = 0;
    // dezoomer() raises this flag; cleared here, it holds back message330 until the magnifier has
    // been let go.
    ctrl1 = false;
    actionFin = false;
}

// ---------------------------------------------------------------- gating

void controleurActivite::gaterEcran3(bool ecranActif)
{
    using C = controleurActivite;
    using enum EventType;
    const auto vivant = [&](std::initializer_list<unsigned> etapes) { return ecranActif && parmi(etape, etapes); };
    // The tongs take no press before they hold the saucer.
    const bool pinceTient = prop(u"mainPinceCoupel"_s)->currentFrame() >= kPriseTenue;

    // Both Release and Out end the zoom, so sliding off the button with the mouse down does not
    // leave the burner enlarged. From steps 2 to 5 the magnifier is off, which protects the virole
    // and saucer animations from a change of scale.
    gater<C>(u"bt_Loupe"_s, vivant({0, 1, 6, 7, 8}), {{Press, &C::zoomer}, {Release, &C::dezoomer}, {Out, &C::dezoomer}},
             Vivacite::visible);
    gater<C>(u"bunsen"_s, vivant({1}), {{Press, &C::fermerVirole}});
    gater<C>(u"soucoupe2"_s, vivant({3}), {{Over, &C::prendreSoucoupe}});
    // Unlike screen 2, the pupil does not carry the saucer back: once it is placed the tongs take
    // no more presses, and step 7 moves them.
    gater<C>(u"mainPinceCoupel"_s, vivant({4}) && pinceTient,
             {{Press, &C::glisserSoucoupe}, {Release, &C::lacherSoucoupe}});
}

void controleurActivite::quitterEcran3()
{
    gaterEcran3(false);
    lacherTout();
}

// ---------------------------------------------------------------- update

void controleurActivite::actualiserImg3(Event&)
{
    gaterEcran3(true);

    PropRef bunsen = prop(u"bunsen"_s);
    PropRef mainBunsen = prop(u"mainBunsen"_s);
    PropRef mainPinceCoupel = prop(u"mainPinceCoupel"_s);
    PropRef pinceCoupelle = prop(u"mainPinceCoupel.main0"_s);
    PropRef soucoupe2 = prop(u"soucoupe2"_s);

    if (etape == 0) lignes("message300", "message301", vide, "message310");
    if (etape == 1) lignes("message311", "message312", vide, ctrl1 ? "message330" : vide);
    if (etape == 2) {
        lignes(vide, "message331", vide, vide);
        if (!derniereImage(mainBunsen)) {
            mainBunsen->setVisible(true);
            mainBunsen->play();
        }
        // The virole closes while the hand is still turning, from frame 10 on; the step itself
        // ends at the hand's last frame, which starts the wait for message340.
        if (mainBunsen->currentFrame() > kViroleTournee) bunsen->gotoAndStop(2);
        if (derniereImage(mainBunsen)) {
            mainBunsen->stop();
            mainBunsen->setVisible(false);
            minuteur();
            etape = 3;
        }
    }
    // Nothing advances here: hovering the second saucer does, and that is possible before the
    // message appears.
    if (etape == 3 && actionFin) lignes(garder, garder, garder, "message340");
    if (etape == 4) {
        // Cleared on every tick of step 4, so a wait from step 2 that ends late is wiped as well
        // and cannot release step 6 early.
        actionFin = false;
        ctrl1 = false;
        if (jouerJusquaImage(mainPinceCoupel, kPriseTenue)) soucoupe2->setVisible(false);
    }
    if (etape == 5) {
        lignes("message341", vide, vide, vide);
        bunsen->gotoAndStop(3);
        if (jouerJusquaImage(pinceCoupelle, kFinSuie)) {
            minuteur();
            etape = 6;
        }
    }
    // The step moves to 7 when zoomer() is pressed, not when this prompt is shown.
    if (etape == 6 && actionFin) lignes(garder, garder, "message350", garder);
    if (etape == 7) {
        lignes("message351", "message352", "message353", garder);
        bunsen->gotoAndStop(2);
        // B1: the tongs go back, then put the saucer down.
        if (mainPinceCoupel->x() < kMaisonPinceCoupelle.x()) {
            mainPinceCoupel->setPosition(mainPinceCoupel->x() + 10, mainPinceCoupel->y() + 6);
        } else {
            mainPinceCoupel->setPosition(kMaisonPinceCoupelle.x(), kMaisonPinceCoupelle.y());
            if (pinceCoupelle->currentFrame() == kCoupelleLachee) {
                soucoupe2->setVisible(true);
                soucoupe2->gotoAndStop(2);
            }
            if (jouerJusquaLaFin(pinceCoupelle)) etape = 8;
        }
    }
    if (etape == 8) {
        lignes(garder, garder, garder, "message94");
        prop(u"bulle1"_s)->setVisible(true);
        prop(u"bulle2"_s)->setVisible(true);
        // B2: the tongs leave.
        if (reculerJusquaDebut(mainPinceCoupel)) mainPinceCoupel->setVisible(false);
    }
    // The saucer carried from the yellow flame stays black with the soot it took.
    if (etape >= 4 && etape <= 7) prop(u"mainPinceCoupel.main0.suie"_s)->setVisible(true);
}

// ---------------------------------------------------------------- mouse handlers

void controleurActivite::zoomer(Event&)
{
    prop(u"bunsen"_s)->setScale(2);
    PropRef animVirole = prop(u"animVirole"_s);
    animVirole->setVisible(true);
    // The first zoom of step 0 or 6 moves the step on and picks the close-up, frame 1 for the open
    // virole and frame 2 for the closed one. At steps 1, 7 and 8 a new zoom shows the close-up
    // already chosen.
    if (etape == 0) {
        etape = 1;
        animVirole->gotoAndStop(1);
    } else if (etape == 6) {
        etape = 7;
        animVirole->gotoAndStop(2);
    }
}

// May run twice for one zoom, or with no zoom at all when the pointer merely leaves the button, so
// it just sets fixed values.
void controleurActivite::dezoomer(Event&)
{
    prop(u"bunsen"_s)->setScale(1);
    prop(u"animVirole"_s)->setVisible(false);
    ctrl1 = true;
}

void controleurActivite::fermerVirole(Event&)
{
    PropRef mainBunsen = prop(u"mainBunsen"_s);
    mainBunsen->setVisible(true);
    // The hand plays from the frame 1 given by the set-up; step 2 then follows it to the end, and
    // leaving step 1 stops further presses on the burner.
    mainBunsen->play();
    etape = 2;
}

}

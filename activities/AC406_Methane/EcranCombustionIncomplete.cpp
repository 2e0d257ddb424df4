/*
 * Runs the experiment as a state machine on etape, from 0 to 8. The constructor ties props to the
 * steps in which they react. The handlers and the drop effect of the drag move etape on, while
 * actualiserImg writes the panel lines, plays the props and moves on the steps that end with an
 * animation. Its step tests are separate ifs in rising order, so a step reached during an update
 * can already be handled further down in that same update. Steps 3 and 6 hold back a line until
 * actionFin is set.
 */
#include "activities/AC406_Methane/EcranCombustionIncomplete.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {

// The home serves both the drag and the glide back in step 7, so the tongs have one resting place.
const QPointF kMaisonPinceCoupelle(900, 250), kCoupelleAuFeu(680, 100);  // Z6

constexpr int kPriseTenue = 15;   // the tongs hold the saucer
constexpr int kViroleTournee = 9; // the hand closes the virole above this frame
constexpr int kFinSuie = 80;      // main0 of the tongs: the soot has deposited
// Must come after kFinSuie, where step 5 stops main0, and no later than its last frame: step 7
// tests for exactly this frame while main0 plays on from 80.
constexpr int kCoupelleLachee = 89;

}

// For the drag, x 700 and y 150 pass the bounds, while the home (900, 250) fails both. The drop
// sets step 5, and since the tongs' row asks for step 4, they take no further press.
EcranCombustionIncomplete::EcranCombustionIncomplete(CoquilleActivite& a) : Ecran(a)
{
    description.texteBulle = {u"definition31"_s, u"definition32"_s, QString(), u"definition33"_s, u"definition34"_s};
    using enum EventType;
    using E = EcranCombustionIncomplete;

    // Z6: the second saucer over the yellow flame.
    Deplacement& coupelle = deplacement(
        {.chemin = u"mainPinceCoupel"_s,
         .partie = u"main0"_s,
         .zones = {{.cible = u"bunsen.flammeJaune"_s,
                    .bornes = [](double x, double y) { return x < 730 && y < 190; },
                    .point = kCoupelleAuFeu,
                    .effet = [this] { prop(u"mainPinceCoupel.main0"_s)->play(); etape = 5; }}},
         .maison = kMaisonPinceCoupelle,
         .auRetour = [this](Prop&) { prop(u"mainPinceCoupel.main0"_s)->gotoAndStop(5); }});

    // The tongs take no press before they hold the saucer.
    vivants_.ligne(u"bt_Loupe"_s, aEtapes({0, 1, 6, 7, 8}), {{Press, this, &E::zoomer}, {Release, this, &E::dezoomer}, {Out, this, &E::dezoomer}},
                   Vivacite::visible)
        .ligne(u"bunsen"_s, aEtapes({1}), {{Press, this, &E::fermerVirole}})
        .ligne(u"soucoupe2"_s, aEtapes({3}), {{Over, this, &E::prendreSoucoupe}})
        .ligne(u"mainPinceCoupel"_s, [this] { return etape == 4 && prop(u"mainPinceCoupel"_s)->currentFrame() >= kPriseTenue; },
               {{Press, &coupelle, &Deplacement::presser}});
}

void EcranCombustionIncomplete::initialiserImg()
{
    // Comes first, so that the frames and flags set below have the last word.
    restaurerTout();
    prop(u"bt_Loupe"_s)->setHandCursor(true);
    PropRef soucoupe = prop(u"soucoupe"_s);
    soucoupe->gotoAndStop(soucoupe->totalFrames());
    prop(u"bulle1"_s)->child(u"etiquette"_s)->setText(u"Combustion complète"_s);
    prop(u"bulle1"_s)->gotoAndStop(4);
    prop(u"bulle2"_s)->child(u"etiquette"_s)->setText(u"Combustion incomplète"_s);
    prop(u"sulfateBlanc"_s)->gotoAndStop(2);
    PropRef bouteille = prop(u"bouteille"_s);
    bouteille->gotoAndStop(bouteille->totalFrames());
    prop(u"bunsen.vanne"_s)->gotoAndStop(2);
    prop(u"bunsen.flamme"_s)->setVisible(true);
    etape = 0;
    loupeLachee_ = false;
    actionFin = false;
}

void EcranCombustionIncomplete::actualiserImg(Event&)
{
    PropRef bunsen = bunsen_();
    PropRef mainBunsen = mainBunsen_();
    PropRef mainPinceCoupel = mainPinceCoupel_();
    PropRef pinceCoupelle = pinceCoupelle_();
    PropRef soucoupe2 = soucoupe2_();

    if (etape == 0) lignes("message300", "message301", vide, "message310");
    if (etape == 1) lignes("message311", "message312", vide, loupeLachee_ ? "message330" : vide);
    if (etape == 2) {
        lignes(vide, "message331", vide, vide);
        if (!derniereImage(mainBunsen)) {
            mainBunsen->setVisible(true);
            mainBunsen->play();
        }
        // The test is strict: with the hand on frame 9 the burner is left alone, from frame 10 it
        // goes to its frame 2.
        if (mainBunsen->currentFrame() > kViroleTournee) bunsen->gotoAndStop(2);
        if (derniereImage(mainBunsen)) {
            mainBunsen->stop();
            mainBunsen->setVisible(false);
            minuteur();
            etape = 3;
        }
    }
    if (etape == 3 && actionFin) lignes(garder, garder, garder, "message340");
    if (etape == 4) {
        // Lowers the flag step 3 waited on, so that a value left from there does not let step 6
        // write its line at once.
        actionFin = false;
        loupeLachee_ = false;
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
    if (etape == 6 && actionFin) lignes(garder, garder, "message350", garder);
    if (etape == 7) {
        lignes("message351", "message352", "message353", garder);
        bunsen->gotoAndStop(2);
        // B1: the tongs go back, then put the saucer down.
        if (glisserVers(mainPinceCoupel, kMaisonPinceCoupelle, QPointF(10, 6))) {
            if (pinceCoupelle->currentFrame() == kCoupelleLachee) {
                soucoupe2->setVisible(true);
                soucoupe2->gotoAndStop(2);
            }
            if (jouerJusquaLaFin(pinceCoupelle)) etape = 8;
        }
    }
    // With the tongs held on frame 15, fourteen updates step them back to frame 1 and the next one
    // hides them.
    if (etape == 8) {
        lignes(garder, garder, garder, "message94");
        bulle1_()->setVisible(true);
        bulle2_()->setVisible(true);
        // B2: the tongs leave.
        if (reculerJusquaDebut(mainPinceCoupel)) mainPinceCoupel->setVisible(false);
    }
    // The saucer carried from the yellow flame stays black with the soot it
    // took (the soot is there from the tongs' frame 15).
    if (etape >= 4 && etape <= 7 && existe(u"mainPinceCoupel.main0.suie"_s))
        mainPinceCoupelMain0Suie_()->setVisible(true);
}

// Moves the experiment on from steps 0 and 6 only; in the other steps a press just enlarges the
// burner again, with animVirole on the frame chosen earlier.
void EcranCombustionIncomplete::zoomer(Event&)
{
    prop(u"bunsen"_s)->setScale(2);
    PropRef animVirole = prop(u"animVirole"_s);
    animVirole->setVisible(true);
    if (etape == 0) {
        etape = 1;
        animVirole->gotoAndStop(1);
    } else if (etape == 6) {
        etape = 7;
        animVirole->gotoAndStop(2);
    }
}

// Bound to both release and out, so dragging the pointer off the magnifier also ends the zoom. It
// leaves etape alone; step 1 reads the flag to add its last line.
void EcranCombustionIncomplete::dezoomer(Event&)
{
    prop(u"bunsen"_s)->setScale(1);
    prop(u"animVirole"_s)->setVisible(false);
    loupeLachee_ = true;
}

void EcranCombustionIncomplete::fermerVirole(Event&)
{
    PropRef mainBunsen = prop(u"mainBunsen"_s);
    mainBunsen->setVisible(true);
    mainBunsen->play();
    etape = 2;
}

// Step 4 ends this row's hover, so the tongs are called once.
void EcranCombustionIncomplete::prendreSoucoupe(Event&)
{
    appelerMain(prop(u"mainPinceCoupel"_s));
    etape = 4;
}

}

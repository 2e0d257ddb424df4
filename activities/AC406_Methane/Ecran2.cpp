// Screen 2: the complete combustion of methane. The pupil lights the burner
// (steps 0 to 2), shows the water it forms with a cold saucer and anhydrous
// copper sulfate (steps 3 to 11), and the carbon dioxide with a test tube and
// lime water (steps 11 to 18).
#include "activities/AC406_Methane/Etapes.h"
#include "activities/AC406_Methane/controleurActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {

// Home points (the set-up positions) and snap points of the drop zones.
const QPointF kMaisonAllumette(510, 210), kAllumetteAuBec(146, 280);      // Z1
// For the five draggable props of this screen, the snap point lies inside its drop zone and the
// home outside it. Here the zone is x < 730 and y < 190: (680, 140) is in, (750, 250) is out.
// Moving a home into its zone would make a release at the starting place count as a successful
// drop.
const QPointF kMaisonPinceCoupelle(750, 250), kCoupelleAuFeu(680, 140);    // Z2
const QPointF kMaisonSulfate(700, 130), kCuillereSurCoupelle(550, 250);   // Z3
const QPointF kMaisonPinceTube(895, 185), kTubeAuFeu(630, 95);            // Z4
const QPointF kMaisonBouteille(90, 300), kBouteilleSurTube(380, 185);     // Z5
const QPointF kMainBunsen(198, 330);

// Frames the steps wait for.
constexpr int kPriseTenue = 15;    // the tongs hold what they came for
constexpr int kVanneTournee = 9;   // the valve hand turns the valve above this frame
// Serves twice: step 5 plays up to this frame and waits there, and lacherSoucoupe() restarts from
// it at step 7 so that the putting down follows the mist.
constexpr int kFinBuee = 80;       // main0 of the saucer tongs: the mist has formed
constexpr int kCoupelleLachee = 89;
constexpr int kDebutVersement = 10;  // the bottle starts pouring
constexpr int kTubeRempli = 7;
constexpr int kEauTroublee = 100;

// The match hand moves the valve hand while it is left of this x.
constexpr double kVersLeBec = 400;

}

// ---------------------------------------------------------------- set-up

void controleurActivite::initialiserImg2()
{
    // The set-up puts back all that the steps below change, so that the screen can be entered
    // again after being left halfway.
    lacherTout();
    prop(u"paillasse"_s)->gotoAndStop(6);
    prop(u"allumettes"_s)->setPosition(540, 220);

    PropRef soucoupe = prop(u"soucoupe"_s);
    soucoupe->setVisible(true);
    soucoupe->gotoAndStop(1);

    PropRef mainAllum = prop(u"mainAllum"_s);
    // Rewinding matters beyond the picture: allumer() starts this hand only from frame 1, and step
    // 0 takes its last frame as the sign to move on. A hand left at its end would skip the
    // lighting.
    mainAllum->gotoAndStop(1);
    prop(u"mainAllum.main0"_s)->gotoAndStop(1);
    mainAllum->setPosition(kMaisonAllumette.x(), kMaisonAllumette.y());
    mainAllum->setVisible(false);
    mainAllum->setAlpha(1);

    prop(u"sulfateBlanc"_s)->gotoAndStop(1);

    PropRef bouteille = prop(u"bouteille"_s);
    bouteille->gotoAndStop(1);
    bouteille->setPosition(kMaisonBouteille.x(), kMaisonBouteille.y());

    PropRef bunsen = prop(u"bunsen"_s);
    bunsen->gotoAndStop(1);
    prop(u"bunsen.vanne"_s)->gotoAndStop(1);
    prop(u"bunsen.flamme"_s)->setVisible(false);

    PropRef tube = prop(u"tube"_s);
    tube->gotoAndStop(1);
    tube->setPosition(450, 250);
    tube->setVisible(true);
    prop(u"support"_s)->setPosition(470, 340);

    PropRef mainBunsen = prop(u"mainBunsen"_s);
    mainBunsen->gotoAndStop(1);
    mainBunsen->setVisible(false);
    mainBunsen->setPosition(kMainBunsen.x(), kMainBunsen.y());

    PropRef mainSulfate = prop(u"mainSulfate"_s);
    mainSulfate->gotoAndStop(1);
    mainSulfate->setPosition(kMaisonSulfate.x(), kMaisonSulfate.y());
    prop(u"mainSulfate.main"_s)->gotoAndStop(1);
    prop(u"mainSulfate.main.cuillere.sulfate"_s)->setVisible(false);  // the spoon comes empty
    mainSulfate->setVisible(false);
    // The spoon hand leaves by fading to alpha 0 and is not hidden at the end of step 11, so
    // without this reset it would come back invisible on a second visit.
    mainSulfate->setAlpha(1);

    PropRef mainPinceTub = prop(u"mainPinceTub"_s);
    mainPinceTub->gotoAndStop(1);
    mainPinceTub->setPosition(kMaisonPinceTube.x(), kMaisonPinceTube.y());
    mainPinceTub->setVisible(false);
    mainPinceTub->setAlpha(1);
    prop(u"mainPinceTub.main0"_s)->gotoAndStop(1);

    PropRef mainPinceCoupel = prop(u"mainPinceCoupel"_s);
    mainPinceCoupel->gotoAndStop(1);
    prop(u"mainPinceCoupel.main0"_s)->gotoAndStop(1);
    mainPinceCoupel->setPosition(kMaisonPinceCoupelle.x(), kMaisonPinceCoupelle.y());
    mainPinceCoupel->setVisible(false);
    mainPinceCoupel->setAlpha(1);

    etape = 0;
    // Step 5 starts a wait without clearing this flag, so a true value left from an earlier visit
    // would let step 6 pass at once.
    actionFin = false;
}

// ---------------------------------------------------------------- gating

void controleurActivite::gaterEcran2(bool ecranActif)
{
    using C = controleurActivite;
    using enum EventType;
    // With ecranActif false this yields false for any step, which is how quitterEcran2() turns off
    // all the handlers through the same table.
    const auto vivant = [&](std::initializer_list<unsigned> etapes) { return ecranActif && parmi(etape, etapes); };
    // The tongs take no press before they hold the saucer, and the bottle none
    // before the valve hand has shut the gas off.
    const bool pinceTient = prop(u"mainPinceCoupel"_s)->currentFrame() >= kPriseTenue;
    // The hand also reaches its last frame while opening the valve in step 1, so the bottle's gate
    // needs this test and step 17 together. Step 16 rewinds the hand, which makes the test false
    // until the shutting is done.
    const bool gazFerme = derniereImage(prop(u"mainBunsen"_s));

    gater<C>(u"allumettes"_s, vivant({0}), {{Over, &C::allumer}});
    gater<C>(u"mainAllum"_s, vivant({1}), {{Press, &C::prendreAllumette}, {Release, &C::placerAllumette}});
    gater<C>(u"soucoupe"_s, vivant({3}), {{Over, &C::prendreSoucoupe}});
    // Step 4 is for bringing the saucer to the flame and step 7 for taking it away; in steps 5 and
    // 6, while the mist forms, the tongs cannot be moved.
    gater<C>(u"mainPinceCoupel"_s, vivant({4, 7}) && pinceTient,
             {{Press, &C::glisserSoucoupe}, {Release, &C::lacherSoucoupe}});
    gater<C>(u"sulfateBlanc"_s, vivant({9}), {{Over, &C::prendreSulfate}});
    gater<C>(u"mainSulfate"_s, vivant({10}), {{Press, &C::glisserSulfate}, {Release, &C::deposerSulfate}});
    gater<C>(u"tube"_s, vivant({11}), {{Over, &C::prendreTube}});
    gater<C>(u"mainPinceTub"_s, vivant({13, 15}), {{Press, &C::glisserTube}, {Release, &C::lacherTube}});
    gater<C>(u"bouteille"_s, vivant({17}) && gazFerme,
             {{Over, &C::prendreBouteille}, {Press, &C::glisserBouteille}, {Release, &C::verserBouteille}});
}

// The gates are closed before anything held is let go, in the same order as on screen 3.
void controleurActivite::quitterEcran2()
{
    gaterEcran2(false);
    lacherTout();
}

// ---------------------------------------------------------------- update

void controleurActivite::actualiserImg2(Event&)
{
    // The gates are set from the step as it stands before the rows run. When a row moves from 0 to
    // 1, the match therefore starts taking presses on the next tick, not on this one.
    gaterEcran2(true);

    PropRef mainAllum = prop(u"mainAllum"_s);
    PropRef mainBunsen = prop(u"mainBunsen"_s);
    PropRef mainPinceCoupel = prop(u"mainPinceCoupel"_s);
    PropRef pinceCoupelle = prop(u"mainPinceCoupel.main0"_s);
    PropRef soucoupe = prop(u"soucoupe"_s);
    PropRef mainSulfate = prop(u"mainSulfate"_s);
    PropRef cuillere = prop(u"mainSulfate.main"_s);
    PropRef mainPinceTub = prop(u"mainPinceTub"_s);
    PropRef pinceTube = prop(u"mainPinceTub.main0"_s);
    PropRef tube = prop(u"tube"_s);
    PropRef bouteille = prop(u"bouteille"_s);

    // The valve hand turns the gas valve, to `ouverte` or shut.
    const auto tournerVanne = [&](bool ouverte) {
        // Called again on every tick of its step: the hand plays to its last frame, then is
        // hidden. The valve itself changes once the hand is past frame 9, and repeating the change
        // on later ticks does no harm. Shutting also puts out the flame.
        if (!derniereImage(mainBunsen)) {
            mainBunsen->setVisible(true);
            mainBunsen->play();
        } else {
            mainBunsen->stop();
            mainBunsen->setVisible(false);
        }
        if (mainBunsen->currentFrame() > kVanneTournee) {
            prop(u"bunsen.vanne"_s)->gotoAndStop(ouverte ? 2 : 1);
            if (!ouverte) prop(u"bunsen.flamme"_s)->setVisible(false);
        }
    };

    // Separate rows, in ascending order: a row that moves the step on lets
    // the next one run in the same tick.
    if (etape == 0) {
        // The four arguments are the four text lines: vide clears a line and garder leaves what it
        // shows.
        lignes("message201", vide, "message202", vide);
        if (derniereImage(mainAllum)) etape = 1;
    }
    if (etape == 1) {
        mainAllum->gotoAndStop(mainAllum->totalFrames());
        prop(u"mainAllum.main0"_s)->gotoAndStop(2);
        prop(u"mainAllum.main0.allumette"_s)->gotoAndStop(2);
        // The match starts at x 510 and the burner's mouth is at 146, so crossing 400 means it is
        // on its way and the gas gets turned on. Pulled back to 420 before the hand passes frame
        // 9, the hand rewinds and the valve stays shut; later than that, the valve remains open.
        if (mainAllum->x() < kVersLeBec) {
            tournerVanne(true);
        } else {
            mainBunsen->gotoAndStop(1);  // an open valve stays open
            mainBunsen->setVisible(false);
        }
    }
    if (etape == 2) {
        lignes(vide, vide, vide, vide);
        mainBunsen->setVisible(false);
        // A1: the match hand withdraws.
        if (mainAllum->x() < 490) {
            mainAllum->setX(mainAllum->x() + 10);
            mainAllum->setAlpha(mainAllum->alpha() - 0.05);
        } else {
            mainAllum->setX(490);
            mainAllum->setAlpha(1);
            mainAllum->setVisible(false);
            etape = 3;
        }
    }
    if (etape == 3) lignes("message220", vide, vide, vide);
    if (etape == 4) {
        // From frame 15 the tongs show the saucer themselves, so the one on the bench is hidden to
        // avoid a double. The step stays at 4 until lacherSoucoupe() accepts a drop over the
        // flame.
        if (jouerJusquaImage(mainPinceCoupel, kPriseTenue)) soucoupe->setVisible(false);
    }
    if (etape == 5) {
        lignes("message221", vide, vide, vide);
        if (jouerJusquaImage(pinceCoupelle, kFinBuee)) {
            minuteur();
            etape = 6;
        }
    }
    // Reaching step 7 reopens the tongs' gate; the saucer cannot be taken away before the wait
    // begun in step 5 is over.
    if (etape == 6 && actionFin) {
        lignes(garder, garder, "message222", garder);
        etape = 7;
    }
    if (etape == 8) {
        // The test is for equality, so it relies on a tick seeing frame 89 itself; the bench
        // saucer reappears there, already at frame 2, as the tongs let go. The inner animation has
        // to finish before the outer hand starts to leave.
        if (pinceCoupelle->currentFrame() == kCoupelleLachee) {
            soucoupe->setVisible(true);
            soucoupe->gotoAndStop(2);
        }
        if (derniereImage(pinceCoupelle)) {
            pinceCoupelle->stop();
            if (jouerJusquaLaFin(mainPinceCoupel)) {
                mainPinceCoupel->setVisible(false);
                etape = 9;
            }
        }
    }
    if (etape == 9) {
        lignes("message223", vide, vide, vide);
        soucoupe->gotoAndStop(2);
        pinceCoupelle->gotoAndStop(pinceCoupelle->totalFrames());
        // prendreSulfate() starts this hand without changing the step; its arrival at the last
        // frame is what opens step 10, which has no row because it waits for the drop.
        if (derniereImage(mainSulfate)) {
            mainSulfate->stop();
            prop(u"sulfateBlanc"_s)->gotoAndStop(2);
            etape = 10;
        }
    }
    if (etape == 11) {
        lignes(vide, "message224", vide, garder);
        // deposerSulfate() starts the spoon, and the saucer's colour change waits for it to end.
        // The fourth line is kept by the call above so that message230, once shown here, is not
        // wiped on the next tick.
        if (derniereImage(cuillere)) {
            cuillere->stop();
            if (jouerJusquaLaFin(soucoupe)) lignes(garder, garder, garder, "message230");
            // A2: the spoon hand leaves.
            if (mainSulfate->x() < 750) {
                mainSulfate->setPosition(mainSulfate->x() + 10, mainSulfate->y() - 2);
                mainSulfate->setAlpha(mainSulfate->alpha() - 0.05);
            } else {
                mainSulfate->setPosition(750, 130);
                mainSulfate->setAlpha(0);
            }
        }
    }
    if (etape == 12) {
        lignes("message230", vide, vide, vide);
        // The tube can be taken as soon as step 11 begins, before the colour change has played
        // out, so the saucer is sent straight to its final frame.
        soucoupe->gotoAndStop(soucoupe->totalFrames());
        if (jouerJusquaImage(mainPinceTub, kPriseTenue)) {
            tube->setVisible(false);
            etape = 13;
        }
    }
    if (etape == 14) {
        lignes(vide, vide, vide, vide);
        // Step 6 left the flag true, so it is cleared before a new wait starts. This is a step of
        // its own because row 15 runs on every tick and would restart the wait each time; row 15
        // follows in this same tick.
        actionFin = false;
        minuteur();
        etape = 15;
    }
    if (etape == 15) {
        // The tube stays upside down over the flame until it is taken away.
        jouerJusquaLaFin(pinceTube);
        if (actionFin) lignes("message231", vide, garder, garder);
    }
    if (etape == 16) {
        lignes(vide, "message232", garder, garder);
        // Opening the valve left this hand somewhere in its animation. Back at frame 1, it can
        // play again in step 17, and the bottle's gate stays closed meanwhile.
        mainBunsen->gotoAndStop(1);
        mainBunsen->setVisible(false);
        // A3: the tube is put back in its rack, then the hand leaves.
        if (reculerJusquaDebut(pinceTube)) {
            tube->setVisible(true);
            if (reculerJusquaDebut(mainPinceTub)) {
                mainPinceTub->setVisible(false);
                etape = 17;
            }
        }
    }
    if (etape == 17) tournerVanne(false);
    if (etape == 18) {
        lignes("message233", vide, vide, garder);
        // The last frame is kept out of the pouring because it is the bottle's resting image after
        // its return, the one screen 3 also starts with.
        if (bouteille->currentFrame() < bouteille->totalFrames() - 1) {
            // The pouring: the lime water runs in from the bottle's frame 10.
            bouteille->play();
            if (bouteille->currentFrame() == kDebutVersement) tube->play();
            if (tube->currentFrame() == kTubeRempli) tube->stop();
        } else if (bouteille->x() > kMaisonBouteille.x()) {
            // A4: the bottle goes back.
            bouteille->stop();
            bouteille->setPosition(bouteille->x() - 10, bouteille->y() + 3);
        } else {
            bouteille->setPosition(kMaisonBouteille.x(), kMaisonBouteille.y());
            bouteille->gotoAndStop(bouteille->totalFrames());
            jouerJusquaLaFin(tube);  // the lime water turns cloudy
        }
        if (tube->currentFrame() >= kEauTroublee || derniereImage(tube)) lignes(garder, garder, garder, "message94");
    }
}

// ---------------------------------------------------------------- mouse handlers

void controleurActivite::allumer(Event&)
{
    PropRef mainAllum = prop(u"mainAllum"_s);
    mainAllum->setVisible(true);
    // Hovering can happen again while the hand is moving or after it has arrived; starting from
    // frame 1 alone keeps it from being set off a second time.
    if (mainAllum->currentFrame() == 1) mainAllum->play();
}

void controleurActivite::prendreAllumette(Event& e)
{
    prop(u"mainAllum.main0"_s)->gotoAndStop(2);
    prop(u"mainAllum.main0.allumette"_s)->gotoAndStop(2);
    e.target->startDrag();
}

void controleurActivite::placerAllumette(Event& e)
{
    e.target->stopDrag();
    // Z1: the lit match at the burner's mouth, once the gas is on.
    const auto bornes = [this](double x, double y) {
        // Frame 2 is the open valve, so a match brought over before the gas is on goes back to its
        // home and no flame appears.
        return entre(x, 100, 200, true) && y < 315 && prop(u"bunsen.vanne"_s)->currentFrame() == 2;
    };
    deposer(e.target,
            {ZoneDepot{bornes, kAllumetteAuBec,
                       [this] {
                           prop(u"bunsen.flamme"_s)->setVisible(true);
                           etape = 2;
                       }}},
            kMaisonAllumette);
}

void controleurActivite::prendreSoucoupe(Event&)
{
    PropRef mainPinceCoupel = prop(u"mainPinceCoupel"_s);
    mainPinceCoupel->setVisible(true);
    if (mainPinceCoupel->currentFrame() == 1) mainPinceCoupel->play();
    // The step changes at once, which closes the saucer's hover gate, while the tongs still have
    // to reach frame 15 before they can be pressed.
    etape = 4;
}

void controleurActivite::glisserSoucoupe(Event& e) { e.target->startDrag(); }

// Shared by screens 2 and 3, which use the same tongs with different homes, snap points and
// outcomes, hence the test on the current screen.
void controleurActivite::lacherSoucoupe(Event& e)
{
    e.target->stopDrag();
    PropRef pinceCoupelle = prop(u"mainPinceCoupel.main0"_s);
    const auto auDessusDuFeu = [](double x, double y) { return x < 730 && y < 190; };
    if (ecranCourant == 2) {
        // Z2; at step 7 the expected move is to take the saucer away.
        const bool pose = deposer(e.target, {ZoneDepot{auDessusDuFeu, kCoupelleAuFeu, [&] {
                                                           // At step 7 a release still over the flame just
                                                           // snaps the saucer back; without this test the mist
                                                           // would start again and the step would fall back to
                                                           // 5.
                                                           if (etape != 4) return;
                                                           pinceCoupelle->play();
                                                           etape = 5;
                                                       }}},
                                  kMaisonPinceCoupelle);
        if (pose) return;
        // A drop outside the zone resets the inner animation to frame 5; at step 7 this is
        // overridden at once, since leaving the flame is then the expected move.
        pinceCoupelle->gotoAndStop(5);
        if (etape == 7) {
            pinceCoupelle->gotoAndPlay(kFinBuee);
            etape = 8;
        }
    } else if (ecranCourant == 3) {
        // Z6: the second saucer over the yellow flame.
        const bool pose = deposer(e.target, {ZoneDepot{auDessusDuFeu, QPointF(680, 100), [&] {
                                                           pinceCoupelle->play();
                                                           etape = 5;
                                                       }}},
                                  QPointF(900, 250));
        if (!pose) pinceCoupelle->gotoAndStop(5);
    }
}

void controleurActivite::prendreSulfate(Event&)
{
    PropRef mainSulfate = prop(u"mainSulfate"_s);
    mainSulfate->setVisible(true);
    if (mainSulfate->currentFrame() == 1) mainSulfate->play();
}

void controleurActivite::glisserSulfate(Event& e) { e.target->startDrag(); }

void controleurActivite::deposerSulfate(Event& e)
{
    e.target->stopDrag();
    // Z3: the spoon over the saucer.
    const auto bornes = [](double x, double y) { return entre(x, 450, 650, true) && y > 200; };
    deposer(e.target,
            {ZoneDepot{bornes, kCuillereSurCoupelle,
                       [this] {
                           prop(u"mainSulfate.main"_s)->play();
                           etape = 11;
                       }}},
            kMaisonSulfate);
}

void controleurActivite::prendreTube(Event&)
{
    PropRef mainPinceTub = prop(u"mainPinceTub"_s);
    mainPinceTub->setVisible(true);
    if (mainPinceTub->currentFrame() == 1) mainPinceTub->play();
    etape = 12;
}

void controleurActivite::glisserTube(Event& e) { e.target->startDrag(); }

void controleurActivite::lacherTube(Event& e)
{
    e.target->stopDrag();
    // Z4: the tube upside down over the flame; at step 15 the expected move is
    // to take it away.
    const auto bornes = [](double x, double y) { return entre(x, 600, 660, true) && y < 140; };
    const bool pose = deposer(e.target, {ZoneDepot{bornes, kTubeAuFeu, [this] {
                                                       if (etape != 13) return;
                                                       prop(u"mainPinceTub.main0"_s)->play();
                                                       etape = 14;
                                                   }}},
                              kMaisonPinceTube);
    // Any release away from the flame counts as taking the tube away, even before message231 has
    // appeared.
    if (!pose && etape == 15) etape = 16;
}

void controleurActivite::prendreBouteille(Event&) { prop(u"bouteille"_s)->gotoAndStop(2); }

void controleurActivite::glisserBouteille(Event& e)
{
    e.target->gotoAndStop(2);
    e.target->startDrag();
}

void controleurActivite::verserBouteille(Event& e)
{
    e.target->stopDrag();
    // Z5: the bottle over the tube.
    const auto bornes = [](double x, double y) { return x > 350 && y < 240; };
    // Playing on from frame 2, where the grab left the bottle, leads to the pouring frame that
    // step 18 watches for; a missed drop returns it home still at frame 2.
    const bool pose = deposer(e.target, {ZoneDepot{bornes, kBouteilleSurTube, [this] {
                                                       prop(u"bouteille"_s)->play();
                                                       etape = 18;
                                                   }}},
                              kMaisonBouteille);
    if (!pose) e.target->gotoAndStop(2);
}

}

/*
 * Runs the weighing and reaction scene as a state machine on etape. Drops on the zones set up in
 * the constructor move it to steps 1, 2 and 4; actualiserImg moves it to 3, 5, 6 and 7 when an
 * animation has finished, and the ruler takes over from there. The three masses are the state
 * behind the balance's figure: the steps change them and each update writes their sum.
 * initialiserImg puts the props, the masses and the step back to the start together, since the
 * step blocks rely on all three agreeing.
 */
#include "activities/AC409_ConservMass/EcranTransformation.h"
#include <algorithm>
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac409 {

namespace {
// The flask's home (130, 300) lies outside its drop zone, so a press released without moving does
// not count as a weighing; (317, 250) lies inside it.
const QPointF kMaisonFlacon(130, 300), kFlaconSurPlateau(317, 250);
// kCraieSurPlateau serves twice: it is where the chalk lands in step 1 and where the hand returns
// after a miss in step 3.
const QPointF kMaisonMainCraie(480, 355), kCraieSurPlateau(315, 310), kCraieAuGoulot(307, 161);
}

// regle_ is a reference, so it has to be bound here, before the body runs.
EcranTransformation::EcranTransformation(CoquilleActivite& a)
    : Ecran(a), regle_(regle({.chemin = u"regle"_s, .decalage = kEtapeRegle, .depuis = kEtapeRegle}))
{
    description.texteBulle = {u"definition41"_s, u"definition42"_s, u"definition43"_s, u"definition44"_s};
    using enum EventType;
    using E = EcranTransformation;

    // The flask: any drop right of x 230 and above y 290 puts it on the pan.
    Deplacement& flacon = deplacement(
        {.chemin = u"flacon"_s,
         .zones = {{.cible = u"surPlateau"_s,
                    .bornes = [](double x, double y) { return x > 230 && y < 290; },
                    .point = kFlaconSurPlateau,
                    .effet = [this] {
                        // Undoes the frame 2 set by the press, as auRetour does for a flask that
                        // goes home.
                        prop(u"flacon"_s)->gotoAndStop(1);
                        etape = 1;
                    }}},
         .maison = kMaisonFlacon,
         .aLaPression = [](Prop& p) { p.gotoAndStop(2); },
         .auRetour = [](Prop& p) { p.gotoAndStop(1); }});
    // The chalk hand: its zones hold only once it has taken the chalk (its
    // last frame); before, a drop sends it home as a miss.
    const auto tient = [this] { return derniereImage(prop(u"mainCraie"_s)); };
    // One drag serves both trips of the chalk. Each zone also tests the step, so the neck refuses
    // a drop in step 1 and the pan refuses one in step 3.
    Deplacement& mainCraie = deplacement(
        {.chemin = u"mainCraie"_s,
         .partie = u"main.morceau"_s,
         .zones = {{.cible = u"balance.plateau"_s,
                    .bornes = [this](double x, double y) {
                        // The chalk it holds (10 right, 18 up) over the pan's drawn top face.
                        const QRectF plateau = prop(u"balance.plateau"_s)->boundsIn(nullptr);
                        // The test is on the chalk, not on the hand's own origin: a hand at (315,
                        // 310) puts the chalk at (325, 292). y grows downward and has no upper
                        // limit here, so a drop high above the pan counts too.
                        return entre(x + 10, plateau.left(), plateau.right(), false) && y - 18 <= plateau.bottom();
                    },
                    .condition = [this, tient] { return etape == 1 && tient(); },
                    .point = kCraieSurPlateau,
                    .effet = [this] { etape = 2; }},
                   {.cible = u"goulot"_s,
                    .bornes = [](double x, double y) { return entre(x, 280, 330) && y < 180; },
                    .condition = [this, tient] { return etape == 3 && tient(); },
                    .point = kCraieAuGoulot,
                    .effet = [this] { etape = 4; }}},
         .aLaPression = [](Prop& p) { p.find(u"main"_s)->gotoAndStop(2); },
         .auRetour = [this](Prop& p) {
             // In step 3 the chalk was picked up from the pan, so a missed drop goes back there,
             // not to the starting place beside the dish.
             const QPointF maison = etape == 3 ? kCraieSurPlateau : kMaisonMainCraie;
             p.setPosition(maison.x(), maison.y());
         }});

    // Lists which props answer the pointer at which steps. Hovering the dish in step 1 and the
    // balance in step 3 calls the same prendreCraie, because the chalk lies in the dish the first
    // time and on the pan the second.
    vivants_.ligne(u"flacon"_s, aEtapes({0}),
                   {{Out, this, &E::masquerMainFlacon}, {Over, this, &E::montrerMainFlacon},
                    {Press, &flacon, &Deplacement::presser}})
        .ligne(u"coupelle"_s, aEtapes({1}), {{Over, this, &E::prendreCraie}}, Vivacite::gestionnaires)
        .ligne(u"mainCraie"_s, aEtapes({1, 3}),
               {{Press, &mainCraie, &Deplacement::presser}})
        .ligne(u"balance"_s, aEtapes({3}), {{Over, this, &E::prendreCraie}}, Vivacite::gestionnaires);
}

// restaurerTout has to come first: it would undo the settings made on the balance after it.
void EcranTransformation::initialiserImg()
{
    // Every prop as authored: the flask whole, its stopper on, its gas on
    // frame 1, stopped, with its bubbles, ready for the next reaction.
    restaurerTout();
    PropRef balance = prop(u"balance"_s);
    balance->gotoAndStop(1);
    montrerAffichage(balance, true);
    // The balance is already on in this scene, so its switch takes no pointer.
    prop(u"balance.bt_OnOff"_s)->setMouseEnabled(false);
    lecture_.oublier();
    lecture_.ecrire(balance, 0);
    etape = 0;
    masse1 = masse2 = masse3 = 0;
}

void EcranTransformation::montrerMainFlacon(Event&)
{
    PropRef f = prop(u"flacon"_s);
    // Leaves any frame but 1 alone, because frames from kDebutReaction (3) on belong to the
    // reaction.
    if (f->currentFrame() == 1) f->gotoAndStop(2);
}

void EcranTransformation::masquerMainFlacon(Event&)
{
    PropRef f = prop(u"flacon"_s);
    // The reverse of montrerMainFlacon, with the same guard: it acts on frame 2 alone.
    if (f->currentFrame() == 2) f->gotoAndStop(1);
}

void EcranTransformation::prendreCraie(Event&)
{
    PropRef main = prop(u"mainCraie"_s);
    // retirerMainCraie leaves the hand at alpha 0, so without this the second take, in step 3,
    // would be transparent.
    main->setAlpha(1);
    appelerMain(main);
}

// Does one tick of the withdrawal per call, so the caller repeats it until it returns true. From
// frame 12 at alpha 1, eleven calls bring the hand to frame 1, the alpha reaching about 0 after
// ten, and the twelfth hides it.
bool EcranTransformation::retirerMainCraie()
{
    PropRef main = prop(u"mainCraie"_s);
    // Makes further calls harmless once the hand is hidden, which step 5 needs as it calls this on
    // each tick.
    if (!main->visible()) return true;
    main->stop();  // a hand still taking the chalk stops first
    if (main->currentFrame() > 1) {
        main->prevFrame();
        main->setAlpha(std::max(0.0, main->alpha() - kFonduMain));
        return false;
    }
    // A hand that starts from a low frame reaches frame 1 before its alpha has run down, so the
    // alpha is forced to 0 here.
    main->setAlpha(0);
    main->setVisible(false);
    return true;
}

// The step blocks are separate ifs in rising order, not an else chain: a block that advances etape
// lets the next one run in the same call. Moving a block up would delay its step by a tick.
void EcranTransformation::actualiserImg(Event&)
{
    PropRef balance = balance_();
    PropRef flacon = flacon_();
    PropRef bouchon = bouchon_();
    PropRef mainCraie = mainCraie_();
    PropRef mainCraieMain = mainCraieMain_();
    PropRef craie = craie_();
    PropRef mainBouchon = mainBouchon_();
    PropRef anim4 = anim4_();

    // Written before the blocks change the masses, so a new mass shows on the next call. The sums
    // run 405 with the flask and stopper, 435 with the chalk beside them, 405 when it is taken
    // back, 350 with the stopper off, 380 once the chalk has fallen in and 435 when the stopper is
    // back.
    lecture_.ecrire(balance, masse1 + masse2 + masse3);

    if (etape == 0) {
        lignes("message40", vide, "message41", vide);
        masse1 = masse2 = masse3 = 0;
    }
    if (etape == 1) {
        lignes(vide, "message42", vide, vide);
        masse1 = kMasseFlacon;
        masse2 = kMasseBouchon;
        masse3 = 0;
        flacon->gotoAndStop(1);
        // Held on its last frame, the hand keeps meeting the test in tient, without which the pan
        // refuses the chalk.
        if (derniereImage(mainCraie)) mainCraie->stop();
        // The dish changes once the inner hand has left frame 1, for instance when a press sends
        // it to frame 2.
        if (mainCraieMain->currentFrame() != 1) coupelle_()->gotoAndStop(2);
    }
    if (etape == 2) {
        lignes("message43", vide, vide, vide);
        masse3 = kMasseCraie;
        mainCraieMain->gotoAndStop(1);
        craie->setVisible(true);
        // Step 2 lasts as long as the withdrawal. It also brings the hand back to its first frame,
        // so the last-frame test of step 3 waits for a new take.
        if (retirerMainCraie()) etape = 3;
    }
    if (etape == 3) {
        lignes("message43", vide, "message44", vide);
        // Until the hand has finished taking the chalk, the piece stays visible on the pan and
        // keeps its 30 g in the sum.
        if (derniereImage(mainCraie)) {
            mainCraie->stop();
            mainCraieMain->gotoAndStop(2);
            craie->setVisible(false);
            masse3 = 0;
        }
    }
    if (etape == 4) {
        lignes(vide, vide, vide, vide);
        // The stopper hand lifts the stopper, then the chalk is let go.
        mainBouchon->setVisible(true);
        // The stopper's mass leaves the sum at the frame where the hand holds it, in the same tick
        // as the drawn stopper disappears from the flask.
        if (mainBouchon->currentFrame() >= kBouchonPris) {
            mainBouchonMain0_()->gotoAndStop(2);
            bouchon->setVisible(false);
            masse2 = 0;
        }
        // The order of the two calls matters: && skips the second until the stopper hand has
        // reached frame 13, so the chalk cannot fall into a closed flask.
        if (jouerJusquaImage(mainBouchon, kBouchonLeve) && jouerJusquaLaFin(mainCraieMain)) {
            // The chalk has fallen into the flask on the pan: it counts from now on.
            masse3 = kMasseCraie;
            flacon->gotoAndPlay(kDebutReaction);
            etape = 5;
        }
    }
    if (etape == 5) {
        lignes(vide, vide, vide, vide);
        // The stopper goes back while the chalk reacts and the hand withdraws.
        if (mainBouchon->currentFrame() > kBouchonRemis) {
            mainBouchonMain0_()->gotoAndStop(1);
            bouchon->setVisible(true);
            masse2 = kMasseBouchon;
        }
        // Kept in a variable so that the stopper hand plays on each tick. Called on the right of
        // the && below, it would wait for the flask to finish.
        const bool bouchonParti = jouerJusquaLaFin(mainBouchon);
        if (bouchonParti) mainBouchon->setVisible(false);
        retirerMainCraie();
        // Step 6 needs both the reaction and the stopper hand to be done, whichever ends last.
        if (jouerJusquaLaFin(flacon) && bouchonParti) etape = 6;
    }
    if (etape == 6) {
        lignes("message45", "message46", vide, vide);
        flacon->gotoAndStop(flacon->totalFrames());
        PropRef gaz = flaconEffervescence_();
        // The bubbles go when the gas animation ends, and the block for step 7 then runs in this
        // same call.
        if (jouerJusquaLaFin(gaz)) {
            flaconEffervescenceBulles_()->setVisible(false);
            etape = 7;
        }
    }
    if (etape == 7) {
        lignes("message47", vide, "message96", "message97");
        // From here on each step sets both the visibility and the frame of anim4, so the picture
        // is right whichever step the ruler comes from.
        anim4->setVisible(false);
        anim4->gotoAndStop(1);
    }
    if (etape == 8) {
        lignes("message480", "message481", vide, vide);
        anim4->setVisible(true);
        anim4->gotoAndStop(1);
    }
    if (etape == 9) {
        lignes("message482", vide, vide, vide);
        anim4->setVisible(true);
        anim4->gotoAndStop(kEtatInitial);
    }
    if (etape == 10) {
        lignes("message483", vide, vide, vide);
        anim4->setVisible(true);
        // While the button is down the model is pinned to frame 2. After its release the model
        // plays toward frame 100 and stays there, and a new press starts it over.
        if (!regle_.relache(3)) anim4->gotoAndStop(kEtatInitial);  // held while btRegle3 is down
        else jouerJusquaImage(anim4, kEtatFinal);
    }
    if (etape == 11) {
        lignes("message484", vide, vide, vide);
        anim4->setVisible(true);
        anim4->gotoAndStop(kEtatFinal);
    }
    if (etape == 12) {
        lignes("message485", vide, "message94", vide);
        anim4->setVisible(true);
        anim4->gotoAndStop(anim4->totalFrames());
    }
}

}

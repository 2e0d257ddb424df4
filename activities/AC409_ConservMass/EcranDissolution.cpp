/*
 * Runs the dissolution experiment as a sequence of steps held in etape. The drags and hover
 * handlers move, show or hide props, and actualiserImg recognises the result on its next tick, by
 * exact positions, frames and visibility, before moving to the next step. The balance shows masse1
 * plus masse2: the first is set by the beaker's drag, the second by the update. valeursEntree must
 * run before the sugar hand is dragged, because the hand's stacking uses the two values it
 * records.
 */
#include "activities/AC409_ConservMass/EcranDissolution.h"
#include <algorithm>
#include "activities/AC409_ConservMass/Classes.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Empilement.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac409 {

namespace {

const QPointF kMaisonBecher(150, 330), kBecherSurPlateau(310, 280);
const QPointF kMainAuSucrier(460, 330), kMaisonMainSucre(440, 330);
const QPointF kSucreSurPlateau(335, 300), kMainAuBecher(310, 160);

// Exact equality is enough because props are put on these same constants; a drop point changed in
// one place only would keep its step from ending.
bool en(const PropRef& p, QPointF point) { return p->x() == point.x() && p->y() == point.y(); }

}

EcranDissolution::EcranDissolution(CoquilleActivite& a)
    : Ecran(a), regle_(regle({.chemin = u"regle"_s, .decalage = kEtapeRegle, .depuis = kEtapeRegle}))
{
    description.texteBulle = {u"definition21"_s, u"definition22"_s, u"definition23"_s, u"definition24"_s,
                              QString(), u"definition10"_s};
    using enum EventType;
    using E = EcranDissolution;

    // The range follows the balance's current x: a balance at 250 accepts drops from 250 to 400.
    const auto surPlateau = [this](double x) {
        const double gauche = prop(u"balance"_s)->x();
        return entre(x, gauche, gauche + kLargeurBalance);
    };
    Deplacement& becher = deplacement(
        {.chemin = u"becher"_s,
         .partie = u"pied"_s,
         .zones = {{.cible = u"balance.plateau"_s,
                    .bornes = [surPlateau](double x, double y) { return surPlateau(x) && y < 300; },
                    .point = kBecherSurPlateau,
                    .effet = [this] {
                        prop(u"becher.main"_s)->setVisible(false);
                        // The drag itself sets this mass, and a missed drop puts it back to 0, so
                        // the update never works it out from the beaker's position.
                        masse1 = kMasseBecher;
                    }}},
         .maison = kMaisonBecher,
         .aLaPression = [](Prop& p) { p.find(u"main"_s)->gotoAndStop(2); },
         .auRetour = [this](Prop& p) {
             p.find(u"main"_s)->setVisible(false);
             masse1 = 0;
         }});
    // The hand of the sugar: laid on the pan at step 3, let go over the
    // beaker's mouth at step 4. Its home depends on the step.
    Deplacement& mainSucre = deplacement(
        {.chemin = u"mainD"_s,
         .partie = u"mainD0.morceau"_s,
         .zones = {{.cible = u"balance.plateau"_s,
                    .bornes = [surPlateau](double x, double y) { return surPlateau(x) && y < 350; },
                    .condition = [this] { return etape == 3; },
                    .point = kSucreSurPlateau,
                    .effet = [this] {
                        // The hand opens and the separate lump on the pan takes over from the one
                        // it held. The update weighs that lump by its visibility.
                        prop(u"mainD.mainD0"_s)->gotoAndStop(1);
                        prop(u"sucre"_s)->setVisible(true);
                    }},
                   {.cible = u"becher.embouchure"_s,
                    .bornes = [](double x, double y) { return entre(x, 270, 350) && y < 230; },
                    .condition = [this] { return etape == 4; },
                    .point = kMainAuBecher,
                    .effet = [this] {
                        // Behind the beaker, so that the lump falls into it.
                        empiler(prop(u"mainD"_s), static_cast<int>(indexBecher) - 1);
                        // Plays the hand's opening; step 4 waits for its last frame before the
                        // lump counts as dropped.
                        prop(u"mainD.mainD0"_s)->play();
                    }}},
         .aLaPression = [this](Prop& p) {
             // The hand closes on the lump and comes to the front for the drag; a drop over the
             // beaker then puts it behind again.
             p.find(u"mainD0"_s)->gotoAndStop(2);
             empiler(p.self(), sommet(activite.racine(), static_cast<int>(nombreOccurences)));
         },
         .auRetour = [this](Prop& p) {
             p.find(u"mainD0"_s)->gotoAndStop(1);
             // At step 3 the lump goes back with the hand and the pan stays empty. At step 4 it
             // was already weighed, so it returns to the pan and its mass counts again.
             if (etape == 3) {
                 p.setPosition(kMaisonMainSucre.x(), kMaisonMainSucre.y());
                 prop(u"sucre"_s)->setVisible(false);
             } else {
                 p.setPosition(kSucreSurPlateau.x(), kSucreSurPlateau.y());
                 prop(u"sucre"_s)->setVisible(true);
             }
         }});

    // The lump needs its own condition rather than a step list: it answers the pointer at step 4
    // only once the wait has ended.
    vivants_.ligne(u"balance.bt_OnOff"_s, aEtapes({0}), {{Press, this, &E::allumerBalance}}, Vivacite::sourisActive)
        .ligne(u"becher"_s, aEtapes({1}),
               {{Over, this, &E::montrerMainBecher}, {Press, &becher, &Deplacement::presser}})
        .ligne(u"sucrier"_s, aEtapes({2}), {{Over, this, &E::appelerMainSucre}})
        .ligne(u"mainD"_s, aEtapes({3, 4}),
               {{Press, &mainSucre, &Deplacement::presser}})
        .ligne(u"sucre"_s, [this] { return etape == 4 && actionFin; }, {{Over, this, &E::montrerMainSucre}});
}

void EcranDissolution::valeursEntree()
{
    PropRef racine = activite.racine();
    nombreOccurences = static_cast<unsigned>(racine->numChildren());
    // A negative index becomes 0 before the cast, which would otherwise turn it into a huge
    // number. The sugar hand is later placed one below this value: a beaker at 7 puts it at 6.
    indexBecher = static_cast<unsigned>(std::max(0, racine->childIndex(prop(u"becher"_s))));
}

void EcranDissolution::initialiserImg()
{
    restaurerTout();
    PropRef balance = prop(u"balance"_s);
    montrerAffichage(balance, false);
    prop(u"balance.bt_OnOff"_s)->setMouseEnabled(true);
    lecture_.oublier();
    etape = 0;
    masse1 = 0;
    masse2 = 0;
    actionFin = false;
}

void EcranDissolution::sortie()
{
    prop(u"becher"_s)->removeFromParent();
    prop(u"mainD"_s)->removeFromParent();
}

void EcranDissolution::allumerBalance(Event&) { basculerBalance(prop(u"balance"_s)); }

void EcranDissolution::montrerMainBecher(Event&)
{
    PropRef main = prop(u"becher.main"_s);
    main->gotoAndStop(1);
    main->setVisible(true);
}

void EcranDissolution::appelerMainSucre(Event&)
{
    PropRef mainD = prop(u"mainD"_s);
    mainD->setPosition(kMainAuSucrier.x(), kMainAuSucrier.y());
    mainD->setAlpha(1);
    mainD->setVisible(true);
    // Leaves frame 1, where the hand's own class stops it; step 2 ends when the last frame is
    // reached.
    mainD->play();
}

void EcranDissolution::montrerMainSucre(Event&)
{
    PropRef mainD = prop(u"mainD"_s);
    mainD->gotoAndStop(mainD->totalFrames());
    mainD->child(u"mainD0"_s)->gotoAndStop(2);
    mainD->setVisible(true);
    // From the next update the lump's 5.1 g leave the reading, since step 4 counts them only while
    // this prop is visible.
    prop(u"sucre"_s)->setVisible(false);
}

void EcranDissolution::actualiserImg(Event&)
{
    PropRef balance = balance_();
    PropRef becher = becher_();
    PropRef mainD = mainD_();
    PropRef mainD0 = mainD0_();
    PropRef sucre = sucre_();
    PropRef sucreDissous = sucreDissous_();
    PropRef mainAgitateur = mainAgitateur_();
    PropRef agitateur = agitateur_();
    PropRef anim2 = anim2_();

    // Written before the steps run, so a mass changed below appears on the next tick: 195.4 for
    // the beaker alone, 200.5 with the lump.
    lecture_.ecrire(balance, masse1 + masse2);
    if (etape < kEtapeRegle) anim2->setVisible(false);
    // Step 6 is left out because the rod is still withdrawing there and has to be seen.
    if (etape > kEtapeRegle) mainAgitateur->setVisible(false);

    if (etape == 0) {
        lignes("message20", vide, "message21", vide);
        if (balance->currentFrame() == 2) etape = 1;
    }
    if (etape == 1) {
        lignes("message22", vide, vide, vide);
        if (en(becher, kBecherSurPlateau)) etape = 2;
    }
    if (etape == 2) {
        lignes(vide, "message23", vide, vide);
        if (derniereImage(mainD)) {
            mainD->stop();
            etape = 3;
        }
    }
    if (etape == 3) {
        sucrier_()->gotoAndStop(2);
        masse2 = sucre->visible() ? kMasseSucre : 0;
        if (en(mainD, kSucreSurPlateau)) {
            mainD->setVisible(false);
            // A wait that ended before this one began must not pass it.
            actionFin = false;
            minuteur();
            etape = 4;
        }
    }
    if (etape == 4) {
        // Until the wait ends, the third line keeps whatever it already shows.
        lignes("message24", vide, actionFin ? "message25" : garder, vide);
        // The lump goes with the hand as soon as the hand leaves it.
        if (!en(mainD, kSucreSurPlateau)) sucre->setVisible(false);
        masse2 = sucre->visible() ? kMasseSucre : 0;
        // The position alone holds as soon as the hand is dropped; the last frame adds that it has
        // finished opening.
        if (en(mainD, kMainAuBecher) && derniereImage(mainD0)) etape = 5;
    }
    if (etape == 5) {
        lignes(vide, vide, vide, vide);
        // Set outright, no longer from the lump's visibility: the lump is hidden below, yet the
        // reading must stay at 200.5 while the sugar dissolves.
        masse2 = kMasseSucre;
        sucreDissous->setVisible(true);
        mainD->setVisible(false);
        sucre->setVisible(false);
        // The lump falls to the bottom, the rod comes in, then the strokes
        // repeat while the sugar fades away.
        if (jouerJusquaLaFin(sucreDissous)) {
            mainAgitateur->setVisible(true);
            if (jouerJusquaLaFin(mainAgitateur)) {
                if (!agitateur->isPlaying()) agitateur->play();
                // From an opacity of 1, forty ticks lead to 0.6. Stirring ends on the stroke
                // count, not on this value, and step 6 clears what remains.
                sucreDissous->setAlpha(std::max(0.0, sucreDissous->alpha() - kFonduSucre));
                const auto* coups = agitateur->behaviourAs<MainAgitateur22>();
                // If the rod does not carry the expected behaviour, coups is null and the step
                // stays at 5.
                if (coups && coups->compteur >= kCoups) etape = 6;
            }
        }
    }
    if (etape == 6) {
        lignes("message26", "message96", vide, "message97");
        anim2->setVisible(false);
        if (reculerJusquaDebut(mainAgitateur)) mainAgitateur->setVisible(false);
        // Frame 1 also resets the rod's stroke count, ready for another run.
        agitateur->gotoAndStop(1);
        sucreDissous->setAlpha(0);
    }
    if (etape == 7) {
        lignes("message270", "message271", "message272", vide);
        anim2->setVisible(true);
        anim2->gotoAndStop(1);
    }
    if (etape == 8) {
        lignes("message280", vide, "message281", vide);
        anim2->setVisible(true);
        anim2->gotoAndStop(2);
        anim2Eau_()->gotoAndStop(1);
        anim2Sucre_()->gotoAndStop(1);
    }
    if (etape == 9) {
        lignes(vide, "message283", vide, vide);
        anim2->setVisible(true);
        anim2->gotoAndStop(3);
        PropRef eau = anim2Eau_();
        PropRef sucreModele = anim2Sucre_();
        // Ruler button 3 belongs to step 9, since 9 - kEtapeRegle = 3.
        if (!regle_.relache(3)) {
            // Held still while btRegle3 is down.
            eau->gotoAndStop(1);
            sucreModele->gotoAndStop(1);
        } else if (sucreModele->currentFrame() < sucreModele->totalFrames()) {
            // The sugar's frame decides for both parts: the water plays and stops with it,
            // whatever its own length.
            eau->play();
            sucreModele->play();
        } else {
            eau->stop();
            sucreModele->stop();
        }
    }
    if (etape == 10) {
        lignes("message290", "message281", "message291", "message94");
        anim2->setVisible(true);
        anim2->gotoAndStop(4);
        PropRef eau = anim2Eau_();
        PropRef sucreModele = anim2Sucre_();
        // Both parts jump to their end, so this step looks the same whether or not step 9 was
        // played through.
        eau->gotoAndStop(eau->totalFrames());
        sucreModele->gotoAndStop(sucreModele->totalFrames());
    }
}

}

/*
 * Plays a fixed sequence held in etape: the spoon is called, dropped on the dish, tipped and
 * withdrawn, then the pipette is carried over and its drops change the heap. Mouse handlers and
 * accepted drops start the movements, while actualiserImg watches for their last frames and moves
 * the sequence on. The vivants_ rows tie the spoon's heap and both hands to given steps, so an
 * action out of turn has no effect. valeursEntree must run before initialiserImg, whose stacking
 * uses nombreOccurences.
 */
#include "activities/AC502_PresencEau/EcranTestEau.h"
#include "activities/AC502_PresencEau/PresencEau.h"
#include "framework/shell/Empilement.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac502 {

namespace {

const QPointF kCuillereSurCoupelle(570, 270);
const QPointF kPipetteSurCoupelle(320, 180);
const QPointF kPipetteDansVerre(130, 210);
// The spoon leaves to the right and the pipette to the left, 10 at a time: about 33 updates from
// 570 to 900, and 32 from 320 to 0.
constexpr double kFinDeriveCuillere = 900;
constexpr double kFinDerivePipette = 0;

}

EcranTestEau::EcranTestEau(AC502_PresencEau& a) : Ecran(a), presence_(a)
{
    description.texteBulle = {u"definition03"_s};
    using enum EventType;
    using E = EcranTestEau;

    // The spoon of white sulfate over the dish; a refused drop leaves it where it was let go.
    Deplacement& cuillere = deplacement(
        {.chemin = u"mainSulfate"_s,
         .partie = u"main.cuillere.sulfate"_s,
         .rectangle = QRectF(540, 130, 260, 170),
         .zones = {{.cible = u"coupelle"_s,
                    .bornes = [](double x, double y) { return x > 540 && x < 600 && y > 250; },
                    .point = kCuillereSurCoupelle,
                    .effet = [this] { etape = 2; }}},
         .resteOuLache = true,
         .aLaPression = [](Prop& p) { p.gotoAndStop(p.totalFrames()); }});
    // The pipette over the dish; a refused drop puts it back in the glass.
    Deplacement& pipette = deplacement(
        {.chemin = u"mainGauche"_s,
         .partie = u"mainG0"_s,
         .rectangle = QRectF(120, 170, 230, 80),
         .zones = {{.cible = u"coupelle"_s,
                    .bornes = [](double x, double) { return x > 290 && x < 350; },
                    .point = kPipetteSurCoupelle,
                    .effet = [this] {
                        PropRef g0 = prop(u"mainGauche.mainG0"_s);
                        // The step does not change here: actualiserImg asks for step 4 when this
                        // animation reaches its last frame.
                        if (!derniereImage(g0)) g0->play();  // the drops fall
                    }}},
         .maison = kPipetteDansVerre,
         .aLaPression = [this](Prop& p) {
             p.gotoAndStop(p.totalFrames());
             prop(u"mainGauche.mainG0"_s)->gotoAndStop(2);
             // Lifts the hand in front of the glass while it is carried; a refused drop puts it
             // back behind through gererPlans1.
             empiler(p.self(), sommet(activite.racine(), nombreOccurences));
         },
         .auRetour = [this](Prop&) {
             prop(u"mainGauche.mainG0"_s)->gotoAndStop(1);
             gererPlans1();
         }});

    // Step 3 alone is not enough for the pipette: its hand must also have finished the entrance
    // that actualiserImg plays, or it could be seized halfway.
    vivants_.ligne(u"sulfateBlanc"_s, aEtapes({0}), {{Over, this, &E::appelerCuillere}})
        .ligne(u"mainSulfate"_s, aEtapes({1}),
               {{Press, &cuillere, &Deplacement::presser}})
        .ligne(u"mainGauche"_s, [this] { return etape == 3 && derniereImage(prop(u"mainGauche"_s)); },
               {{Press, &pipette, &Deplacement::presser}});
}

void EcranTestEau::valeursEntree()
{
    zonePipette1 = QRectF(120, 170, 230, 80);
    nombreOccurences = activite.racine()->numChildren();
}

void EcranTestEau::initialiserImg()
{
    lignes(vide, vide, vide, vide);
    // Comes first so that the frames and hidden parts set below have the last word.
    restaurerTout();
    prop(u"verreEau"_s)->gotoAndStop(2);
    prop(u"mainSulfate.main"_s)->gotoAndStop(1);
    prop(u"mainSulfate.main.cuillere.sulfate"_s)->setVisible(false);
    prop(u"coupelle.sulfate"_s)->setVisible(false);
    prop(u"coupelle.sulfate"_s)->gotoAndStop(1);
    prop(u"coupelle.etiquette"_s)->setVisible(false);
    etape = 0;
    gererPlans1();
}

void EcranTestEau::gererPlans1()
{
    PropRef racine = activite.racine();
    const int haut = sommet(racine, nombreOccurences);
    empiler(prop(u"verreEau"_s), haut);
    empiler(prop(u"mainGauche"_s), haut - 1);
}

// The blocks are separate tests in step order, so a step set in one can be acted on by a later one
// within the same update, as when step 2 ends and the pipette appears.
void EcranTestEau::actualiserImg(Event&)
{
    PropRef mainSulfate = mainSulfate_();
    PropRef mainGauche = mainGauche_();
    if (etape <= 2) lignes("message30", "message31", vide, vide);
    if (etape == 1) {
        mainSulfateMainCuillereSulfate_()->setVisible(true);
        if (derniereImage(mainSulfate)) {
            mainSulfate->stop();
            sulfateBlanc_()->gotoAndStop(2);
        }
    }
    // Once the tipping has ended, this body runs again at each update until the spoon hand has
    // slid away. Repeating gotoAndStop(1) meanwhile holds the heap at its first picture.
    if (etape == 2 && jouerJusquaLaFin(mainSulfateMain_())) {
        mainSulfateMainCuillereSulfate_()->setVisible(false);
        PropRef tas = coupelleSulfate_();
        tas->setVisible(true);
        tas->gotoAndStop(1);
        // The spoon hand goes away, fading.
        if (glisserVers(mainSulfate, QPointF(kFinDeriveCuillere, mainSulfate->y()), QPointF(10, -1), -0.02)) {
            mainSulfate->setVisible(false);
            etape = 3;
        }
    }
    if (etape == 3) {
        lignes("message32", vide, vide, vide);
        mainGauche->setVisible(true);
        jouerJusquaLaFin(mainGauche);
        PropRef g0 = mainGaucheMainG0_();
        if (derniereImage(g0)) {
            g0->stop();
            differerEtape(4);
        }
    }
    if (etape == 4) {
        lignes("message33", "message34", vide, "message94");
        // The heap's colour change and the hand's departure run side by side; the visibility test
        // below ends the slide for good once the hand is hidden.
        jouerJusquaLaFin(coupelleSulfate_());
        // The pipette hand goes away, fading.
        if (mainGauche->visible() && glisserVers(mainGauche, QPointF(kFinDerivePipette, mainGauche->y()), QPointF(-10, -1), -0.02))
            mainGauche->setVisible(false);
    }
}

void EcranTestEau::appelerCuillere(Event&)
{
    PropRef main = prop(u"mainSulfate"_s);
    main->setVisible(true);
    prop(u"mainSulfate.main.cuillere.sulfate"_s)->setVisible(false);
    main->play();
    // Leaving step 0 also closes the sulfateBlanc row, so passing over the heap again does not
    // restart the spoon.
    etape = 1;
}

void EcranTestEau::sortie() { prop(u"verreEau"_s)->removeFromParent(); }

void EcranTestEau::sortieIndex()
{
    // Unlike sortie, this removes the pipette hand as well; sortie leaves it in place, and
    // EcranLiquides works with a prop of the same name.
    prop(u"mainGauche"_s)->removeFromParent();
    prop(u"verreEau"_s)->removeFromParent();
}

}

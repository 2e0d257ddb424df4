#include "activities/AC502_PresencEau/EcranChauffage.h"
#include "activities/AC502_PresencEau/PresencEau.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac502 {

namespace {

const QPointF kAllumetteAuBec(150, 300);
const QPointF kCuillereDansFlamme(295, 220);
constexpr int kBecAllume = 20;   // the burner's last frame: the tap worked
// BecBunsen puts the hand on the tap in its turning pose at frame 10, so the tap changes frame at
// the same moment; the two numbers have to move together.
constexpr int kRobinetTourne = 10;
constexpr double kVersLeBec = 250;  // the match hand sets the burner going left of this x
constexpr double kFinDerive = 650;  // the match hand goes away up to this x
// Beyond the x < 330 bound of the spoon's zone, so the spoon ends up clear of the flame.
constexpr double kCuillereSortie = 350;

}

EcranChauffage::EcranChauffage(AC502_PresencEau& a) : Ecran(a), presence_(a)
{
    description.etiquetteSuite = u"Poursuivre l'activité"_s;
    description.texteBulle = {u"definition01"_s, QString(), u"definition02"_s};
    using enum EventType;
    using E = EcranChauffage;

    // The lit match at the burner's mouth; a refused drop leaves it where it was let go.
    Deplacement& allumette = deplacement(
        {.chemin = u"mainAllum"_s,
         .partie = u"allumette"_s,
         .rectangle = QRectF(130, 290, 360, 100),
         .zones = {{.cible = u"bunsen.flamme"_s,
                    .bornes = [](double x, double y) { return x < 200 && y < 330; },
                    .point = kAllumetteAuBec,
                    .effet = [this] {
                        etape = 2;
                        // The flame burns from here on: the tap shows open with it.
                        prop(u"bunsen.valve"_s)->gotoAndStop(2);
                    }}},
         .resteOuLache = true,
         .aLaPression = [](Prop& p) { p.gotoAndStop(p.totalFrames()); }});
    // The spoon of blue sulfate in the flame; a refused drop leaves it where it was let go.
    Deplacement& cuillere = deplacement(
        {.chemin = u"mainSulfate"_s,
         .partie = u"main.sulfate"_s,
         .rectangle = QRectF(290, 170, 330, 100),
         .zones = {{.cible = u"bunsen.flamme"_s,
                    .bornes = [](double x, double) { return x < 330; },
                    .point = kCuillereDansFlamme,
                    .effet = [this] { etape = 4; }}},
         .resteOuLache = true,
         .aLaPression = [](Prop& p) { p.gotoAndStop(p.totalFrames()); }});

    vivants_.ligne(u"allumettes"_s, aEtapes({0}), {{Over, this, &E::montrerMainAllum}})
        .ligne(u"mainAllum"_s, aEtapes({1}),
               {{Press, &allumette, &Deplacement::presser}})
        .ligne(u"sulfateBleu"_s, aEtapes({2}), {{Over, this, &E::appelerCuillere}})
        .ligne(u"mainSulfate"_s, aEtapes({3}),
               {{Press, &cuillere, &Deplacement::presser}});
}

void EcranChauffage::valeursEntree() { zoneDepAllum = QRectF(130, 290, 360, 100); }

void EcranChauffage::initialiserImg()
{
    lignes(vide, vide, vide, vide);
    restaurerTout();
    prop(u"coupelle.sulfate"_s)->setVisible(false);
    prop(u"coupelle.etiquette"_s)->setVisible(false);
    // The spoon comes in empty; it is filled at the heap (frame 11).
    prop(u"mainSulfate.main.sulfate"_s)->setVisible(false);
    etape = 0;
}

void EcranChauffage::actualiserImg(Event&)
{
    PropRef bunsen = bunsen_();
    PropRef valve = valve_();
    PropRef flamme = flamme_();
    PropRef verre = verre_();
    PropRef mainAllum = mainAllum_();
    PropRef mainSulfate = mainSulfate_();

    if (etape == 0) {
        lignes("message20", vide, vide, vide);
        bunsen->gotoAndStop(1);
        verre->gotoAndStop(1);
    }
    if (etape == 1) {
        mainAllum->setVisible(true);
        if (derniereImage(mainAllum)) mainAllum->stop();
        if (mainAllum->x() < kVersLeBec && bunsen->currentFrame() < kBecAllume) bunsen->play();
        valve->gotoAndStop(bunsen->currentFrame() < kRobinetTourne ? 1 : 2);
    }
    if (etape == 2) {
        lignes("message21", vide, vide, vide);
        bunsen->gotoAndStop(1);
        flamme->setVisible(true);
        valve->gotoAndStop(2);
        // The match hand goes away, fading.
        if (mainAllum->visible() && glisserVers(mainAllum, QPointF(kFinDerive, mainAllum->y()), QPointF(10, 1), -0.01))
            mainAllum->setVisible(false);
    }
    if (etape == 3) {
        bunsen->gotoAndStop(1);
        valve->gotoAndStop(2);
        if (derniereImage(mainSulfate)) {
            mainSulfate->stop();
            sulfateBleu_()->gotoAndStop(2);
        }
    }
    if (etape == 4) {
        lignes("message22", vide, vide, vide);
        jouerJusquaLaFin(mainSulfateMainSulfate_());
        if (jouerJusquaLaFin(verre)) {
            if (jouerJusquaImage(bunsen, kBecAllume)) flamme->setVisible(false);
            valve->gotoAndStop(bunsen->currentFrame() < kRobinetTourne ? 2 : 1);
            if (valve->currentFrame() == 1 && !flamme->visible()) etape = 5;
        }
    }
    if (etape == 5) {
        lignes(vide, "message24", "message25", "message93");
        if (mainSulfate->x() != kCuillereSortie) mainSulfate->setX(kCuillereSortie);
    }
}

void EcranChauffage::montrerMainAllum(Event&)
{
    appelerMain(prop(u"mainAllum"_s));
    etape = 1;
}

void EcranChauffage::appelerCuillere(Event&)
{
    appelerMain(prop(u"mainSulfate"_s));
    etape = 3;
}

}

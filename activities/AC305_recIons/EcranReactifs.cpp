/*
 * Lets a reagent bottle be dragged from the shelf to the bench and makes it the current reagent. A
 * drop on the bench goes through poser, which starts the stopper hand and enters the test bench at
 * once; the reagent flags follow later, when the hand's frame 12 calls masquerBouchonFlacon. A
 * drop elsewhere goes through renvoyer. entrer sets up the slots, labels and tubes that the test
 * bench goes on using.
 */
#include "activities/AC305_recIons/EcranReactifs.h"
#include "activities/AC305_recIons/AC305_recIons.h"
#include "activities/AC305_recIons/Textes.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac305 {

namespace {
constexpr double kEchellePortee = 0.75;
const QString kNaOH = u"flaconNaOH"_s;
const QString kAgNO3 = u"flaconAgNO3"_s;
}

EcranReactifs::EcranReactifs(AC305_recIons& c)
    : c_(c),
      naoh_(c.scope(), [&c](const QString& p) { return c.prop(p); }, flacon(kNaOH)),
      agno3_(c.scope(), [&c](const QString& p) { return c.prop(p); }, flacon(kAgNO3))
{
}

// A press lifts the bottle above everything at scale 0.75; a release below
// y 250 puts it on the bench, anywhere else sends it home (its place in
// library.txt, on the shelf).
Deplacement::Reglages EcranReactifs::flacon(const QString& nom)
{
    Deplacement::Reglages r;
    r.chemin = nom;
    r.aLaPression = [this](Prop& p) {
        c_.empiler(p.self(), c_.plan[1]);
        p.setScale(kEchellePortee);
    };
    // The limit is excluded: a drop at y 250 sends the bottle home, one at 251 lands it at (100,
    // 300).
    r.zones = {{.cible = u"table"_s,
                .bornes = [](double, double y) { return y > 250; },
                .condition = {},
                .point = QPointF(kXPaillasse, kYPaillasse),
                .effet = [this, nom] { poser(nom); }}};
    r.auRetour = [this, nom](Prop&) {
        c_.gererPlans();
        c_.ecrire(QString());
        renvoyer(nom);
        c_.ecrire(kMessage1);
    };
    return r;
}

void EcranReactifs::entrer()
{
    c_.scope().stage().request(u"fullscreen"_s, u"true"_s);
    c_.racine()->stop();
    c_.prop(u"mainBouchon1"_s)->gotoAndStop(1);
    c_.prop(u"affichage"_s)->setMouseEnabled(false);
    // Counted with this screen's props on the display, and before gererPlans, which reads the
    // slots. The test bench uses the same count and does not take it again.
    c_.prendrePlans();
    c_.gererPlans();
    for (const auto& [nom, texte] : {std::pair{u"btInitialiser"_s, kRecommencerTout}, std::pair{u"btRetour"_s, kChangerReactif},
                                     std::pair{u"btAfficherBilan"_s, kPoursuivre}}) {
        PropRef b = c_.prop(nom);
        b->child(u"etiquette"_s)->setText(texte);
        b->setVisible(false);
    }
    c_.ecrire(kMessage1);
    // Both bottles home on the shelf at 0.45 with their stoppers, the bench
    // stopper hidden: as library.txt has them.
    c_.prop(kNaOH)->restore();
    c_.prop(kAgNO3)->restore();
    c_.prop(u"bouchon"_s)->restore();
    c_.prop(u"flaconNaOH.etiquette"_s)->setText(kProduitFlacon1);
    c_.prop(u"flaconAgNO3.etiquette"_s)->setText(kProduitFlacon2);
    c_.prop(u"supportBas.label"_s)->setText(QString());
    c_.essais().preparerTubes();
    for (Deplacement* d : {&naoh_, &agno3_}) {
        PropRef p = d->prop();
        p->setHandCursor(true);
        p->on(EventType::Press, d, &Deplacement::presser);
        p->on(EventType::Move, this, &EcranReactifs::replacerFlacons);
    }
}

void EcranReactifs::figerFlacons()
{
    for (Deplacement* d : {&naoh_, &agno3_}) {
        PropRef p = d->prop();
        p->setHandCursor(false);
        // The press alone is detached: without it the mouse starts no drag, so the move handler
        // can stay.
        p->off(EventType::Press, d, &Deplacement::presser);
    }
}

void EcranReactifs::poser(const QString& nom)
{
    c_.gererPlans();
    c_.ecrire(QString());
    PropRef p = c_.prop(nom);
    p->setScale(kEchellePortee);
    c_.prop(u"bouchon"_s)->setVisible(false);
    PropRef main = c_.prop(u"mainBouchon1"_s);
    c_.empiler(main, c_.plan[1]);
    main->gotoAndPlay(1);
    // The hand is started before the change of screen and plays on over the test bench, where its
    // frame 12 takes the stopper off the bottle and its frame 22 shows the one on the bench.
    c_.allerEcran(AC305_recIons::kEcranEssais);
}

// Home on the shelf at 0.45 with its stopper; the bench stopper hidden.
void EcranReactifs::renvoyer(const QString& nom)
{
    // Its place, scale and stopper as library.txt gives them.
    PropRef p = c_.prop(nom);
    p->restore();
    p->child(u"etiquette"_s)->setText(nom == kNaOH ? kProduitFlacon1 : kProduitFlacon2);
    c_.prop(u"bouchon"_s)->setVisible(false);
}

void EcranReactifs::replacerFlacons(Event&)
{
    const auto dansBande = [this](const QString& nom) {
        const double y = c_.prop(nom)->y();
        // Limits excluded: 230 counts, 200 and 250 do not. The band ends where the bench zone
        // begins.
        return y > 200 && y < 250;
    };
    if (dansBande(kNaOH)) renvoyer(kAgNO3);
    if (dansBande(kAgNO3)) renvoyer(kNaOH);
}

void EcranReactifs::masquerBouchonFlacon()
{
    c_.ecrire(kMessage2);
    const auto surPaillasse = [this](const QString& nom) {
        PropRef p = c_.prop(nom);
        // Exact equality holds because the bench zone lands the bottle on these same constants; a
        // bottle on the shelf does not match and keeps its stopper.
        return p->x() == kXPaillasse && p->y() == kYPaillasse;
    };
    if (surPaillasse(kNaOH)) {
        c_.prop(u"flaconNaOH.bouchon"_s)->setVisible(false);
        // One flag is set and the other cleared together, so that gererPlans2 and montrerPrecipite
        // see a single reagent.
        c_.experienceNaOH = true;
        c_.experienceAgNO3 = false;
    }
    if (surPaillasse(kAgNO3)) {
        c_.prop(u"flaconAgNO3.bouchon"_s)->setVisible(false);
        c_.experienceNaOH = false;
        c_.experienceAgNO3 = true;
    }
}

}

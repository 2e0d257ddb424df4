/*
 * Two leads with draggable plugs join a diode's terminals, and the lamp and schematic show whether
 * the current passes. The constructor gives each plug its landing zones and hover handlers; a drop
 * snaps or returns the plug, then has the lead's curve redrawn. The update takes no notice from
 * those drops: it tests which plug touches which terminal and derives the lamp, the schematic and
 * the two "seen" flags from that. The flags last until the screen is initialised again, and they
 * choose the messages.
 */
#include "activities/AP503-SensCourant/EcranPolarite.h"
#include "activities/AP503-SensCourant/Classes.h"

using namespace lab;
using namespace lab::fw;

namespace ap503 {

namespace {
const QString kConducteurs[] = {QStringLiteral("conduGauche"), QStringLiteral("conduDroit")};

// Callers test the result for null, so a lead without this behaviour is skipped.
CourbeDynamique* courbe(const PropRef& conducteur) { return conducteur->behaviourAs<CourbeDynamique>(); }
}

EcranPolarite::EcranPolarite(CoquilleActivite& a) : Ecran(a)
{
    description.etiquetteSuite = QStringLiteral("Activité suivante");
    description.miseEnPage = MiseEnPage::sansSaut;
    description.avecEtape = false;
    description.avecBulle = false;
    struct Prise {
        const char* borne;
        QPointF point;  // where the plug snaps, in the lead's space
    };
    // The red lead tries the anode first, the black lead the cathode.
    const Prise prises[2][2] = {{{"diode.borneR", {105, 160}}, {"diode.borneN", {185, 160}}},
                                {{"diode.borneN", {87, 103}}, {"diode.borneR", {167, 103}}}};
    for (int k = 0; k < 2; ++k) {
        // The handlers below copy this name and the index, because they run long after the loop
        // has ended.
        const QString nom = kConducteurs[k];
        // Dropped on a terminal or not, the plug lets go and the curve follows.
        auto lacher = [this, nom, k](bool pose) {
            // Counts every drop, whether it reached a terminal or not.
            ++depots[k];
            PropRef c = prop(nom);
            PropRef pd = c->child(QStringLiteral("p_d"));
            pd->gotoAndStop(1);
            // The tip is hidden while it sits in a terminal and shown again on a miss.
            pd->child(QStringLiteral("metal"))->setVisible(!pose);
            if (CourbeDynamique* b = courbe(c)) b->redessiner();
        };
        Deplacement::Reglages r{.chemin = nom + QStringLiteral(".p_d"),
                                .rectangle = CourbeDynamique::zone(k == 0),
                                .maison = CourbeDynamique::kMaison,
                                .relacheSurScene = true};
        for (const Prise& p : prises[k])
            r.zones.push_back({.cible = QString::fromUtf8(p.borne), .point = p.point, .effet = [lacher] { lacher(true); }});
        r.aLaPression = [this, nom](Prop&) {
            if (CourbeDynamique* b = courbe(prop(nom))) b->prendre();
        };
        r.auRetour = [lacher](Prop&) { lacher(false); };
        Deplacement& d = deplacement(std::move(r));
        vivants_.ligne(nom + QStringLiteral(".p_d"), {},
                       {{EventType::Over, this, &EcranPolarite::survolerFiche},
                        {EventType::Out, this, &EcranPolarite::quitterFiche},
                        {EventType::Press, &d, &Deplacement::presser}});
    }
}

void EcranPolarite::survolerFiche(Event& e) { e.target->gotoAndStop(2); }

void EcranPolarite::quitterFiche(Event& e) { e.target->gotoAndStop(1); }

void EcranPolarite::initialiserImg()
{
    restaurer({"lampe", "pile", "schemaElec", "diode", "conduGauche", "conduDroit"});
    // The battery turned round: the red lead's fixed end by its + blade.
    prop(QStringLiteral("pile.bornes"))->gotoAndStop(QStringLiteral("inversee"));
    PropRef schema = prop(QStringLiteral("schemaElec"));
    schema->gotoAndStop(5);
    schema->child(QStringLiteral("signeM"))->gotoAndStop(2);
    for (const QString& nom : kConducteurs)
        if (CourbeDynamique* b = courbe(prop(nom))) b->initialiserConducteurs();
    // With both flags cleared, the messages start again from message50.
    vuPassant = vuBloquant = false;
}

void EcranPolarite::actualiserImg(Event&)
{
    PropRef schema = schema_();
    // Read before the tests below change it, so the text follows the wiring one tick late: the
    // tick that first lights the lamp still writes message50, the next one message52 to message54.
    const bool montre = schema->visible();
    if (!vuPassant && !vuBloquant) lignes("message50\n", "message51\n", "\n", vide);
    else if (vuPassant && vuBloquant && montre) lignes("message52\n", "message53\n", "\nmessage55\n", "message56\n");
    else if (vuPassant && vuBloquant) lignes("message55\n", "message56\n", "\n", "message94");
    else lignes(montre ? "message52\n" : "\n", montre ? "message53\n" : "\n", "\n", "message54");

    const PropRef& ficheG = fiches_[0]();
    const PropRef& ficheD = fiches_[1]();
    PropRef borneR = diodeBorneR_(), borneN = diodeBorneN_();
    PropRef ampoule = lampeAmpoule_();
    if (ficheG->hitTestObject(borneR) && ficheD->hitTestObject(borneN)) {
        ampoule->gotoAndStop(2);
        schema->setVisible(true);
        schema->gotoAndStop(5);
        dipole3_->gotoAndStop(2);
        // Unplugging does not clear this flag, so the two directions can be found in either order.
        vuPassant = true;
    } else if (ficheG->hitTestObject(borneN) && ficheD->hitTestObject(borneR)) {
        ampoule->gotoAndStop(1);
        schema->setVisible(true);
        schema->gotoAndStop(6);
        dipole3_->gotoAndStop(1);
        vuBloquant = true;
    } else {
        ampoule->gotoAndStop(1);
        // Only the schematic is hidden; with both directions already seen, the next tick moves on
        // to the closing text with message94.
        schema->setVisible(false);
    }

    // Two plugs on one terminal: both are thrown off it.
    const bool surBorne = ficheG->hitTestObject(borneR) || ficheG->hitTestObject(borneN) || ficheD->hitTestObject(borneR) ||
                          ficheD->hitTestObject(borneN);
    if (surBorne && metaux_[0]->hitTestObject(metaux_[1]())) {
        for (int k = 0; k < 2; ++k) {
            // Both plugs go to the same point, each in its own lead's space. The tips, hidden by a
            // landing, must reappear, and the curves need redrawing because no drop handler runs
            // here.
            fiches_[k]->setPosition(140, 0);
            metaux_[k]->setVisible(true);
            if (CourbeDynamique* b = courbe(conducteurs_[k]())) b->redessiner();
        }
    }
}

}

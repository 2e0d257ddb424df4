#include "activities/AP503-SensCourant/EcranMoteur.h"
#include <algorithm>
#include <functional>
#include "activities/AP503-SensCourant/Classes.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Empilement.h"
#include "platform/Helpers.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

using namespace lab;
using namespace lab::fw;

namespace ap503 {

namespace {
const QString kFils[] = {QStringLiteral("conducteur1"), QStringLiteral("conducteur2")};
// The four terminals, each with the point where a plug's top goes once its
// metal tip is pushed into it, in the order a drop tries them.
struct Branchement {
    const char* borne;
    const char* cible;
};
const Branchement kBornes[] = {
    {"pile.borneP", "cible1"}, {"pile.borneM", "cible2"}, {"moteur.borneR", "cible3"}, {"moteur.borneN", "cible4"}};
}

EcranMoteur::EcranMoteur(CoquilleActivite& a) : Ecran(a)
{
    description.etiquetteSuite = QStringLiteral("Poursuivre l'activité");
    description.miseEnPage = MiseEnPage::sansSaut;
    description.avecEtape = false;
    description.avecBulle = false;
    for (const QString& fil : kFils) {
        for (const char* cote : {"p_g", "p_d"}) {
            const QString fiche = fil + QLatin1Char('.') + QString::fromUtf8(cote);
            // A plug lands where its metal tip is dropped over a motor
            // terminal, or where any of it (tip or grip) is dropped over a
            // battery blade, pushed onto it from above or from below. It is
            // dropped wherever the button is released, also over another plug
            // that lies above it.
            Deplacement::Reglages r{.chemin = fiche, .partie = QStringLiteral("metal"), .rectangle = Fil::kZone, .resteOuLache = true, .relacheSurScene = true};
            for (const Branchement& b : kBornes) {
                const QString borne = QString::fromUtf8(b.borne);
                std::function<bool(double, double)> surLame;
                if (borne.startsWith(QStringLiteral("pile.")))
                    surLame = [this, fiche, borne](double, double) { return prop(fiche)->hitTestObject(prop(borne)); };
                r.zones.push_back({.cible = borne, .bornes = std::move(surLame), .effet = [this, fiche, c = QString::fromUtf8(b.cible)] {
                                       poserFiche(fiche, c);
                                       suivreCircuit();
                                   }});
            }
            r.aLaPression = [this](Prop& p) {
                conducteurPremierPlan();
                p.child(QStringLiteral("metal"))->setVisible(true);
            };
            // Over no terminal, the plug lands on its wire's grid.
            r.auRetour = [this](Prop& p) {
                p.setPosition(roundHalfUp(p.x() / 10) * 10, roundHalfUp(p.y() / 10) * 10);
                suivreCircuit();
            };
            Deplacement& d = deplacement(std::move(r));
            vivants_.ligne(fiche, {}, {{EventType::Press, &d, &Deplacement::presser}});
        }
    }
}

void EcranMoteur::valeursEntree()
{
    // The wires join the display first, as if authored on the screen.
    creerConducteurs();
    nombreOccurences = activite.racine()->numChildren();
}

void EcranMoteur::creerConducteurs()
{
    for (const QString& nom : kFils) {
        if (existe(nom)) continue;
        PropRef fil = scope().create(QStringLiteral("Fil"));
        if (fil.empty()) continue;
        fil->setName(nom);
        fil->setScale(kEchelleFil);
        activite.racine()->addChild(fil);
    }
}

void EcranMoteur::sortie()
{
    // The wires are restacked props: they would outlive the screen.
    for (const QString& nom : kFils) prop(nom)->removeFromParent();
}

void EcranMoteur::initialiserImg()
{
    restaurer({"pile", "moteur", "schemaPile", "flecheRota"});
    // Under the shelf the battery shows its blades cut short.
    prop(QStringLiteral("pile.bornes"))->gotoAndStop(QStringLiteral("etagere"));
    const double xs[] = {100, 220};
    for (int k = 0; k < 2; ++k) {
        PropRef fil = prop(kFils[k]);
        fil->restore();
        fil->gotoAndStop(k + 1);
        fil->setPosition(xs[k], 175);
        fil->find(QStringLiteral("p_g.metal"))->setVisible(false);
        fil->find(QStringLiteral("p_d.metal"))->setVisible(false);
    }
    vuHoraire = vuAntihoraire = false;
    tensR = tensN = 0;
    lignes("message30\n", "message31\n", "message32\n", "\n");
}

void EcranMoteur::conducteurPremierPlan()
{
    // The count taken on entry may no longer match the display (a wire gone,
    // or props added since).
    empiler(prop(kFils[0]), sommet(activite.racine(), nombreOccurences));
}

void EcranMoteur::poserFiche(const QString& fiche, const QString& cible)
{
    PropRef f = prop(fiche);
    Prop* fil = f->parentProp();
    PropRef c = prop(cible);
    f->setPosition((c->x() - fil->x()) / kEchelleFil, (c->y() - fil->y()) / kEchelleFil);
    f->child(QStringLiteral("metal"))->setVisible(false);
}

bool EcranMoteur::tenue(const PropRef& fiche) const
{
    return activite.scope().stage().dragged().get() == fiche.get();
}

bool EcranMoteur::dans(int fil, int cote, const PropRef& borne) const
{
    return metaux_[2 * fil + cote]->hitTestObject(borne);
}

bool EcranMoteur::relie(int fil, const PropRef& a, const PropRef& b) const
{
    // A plug joins a terminal when it rests with its tip in it; a held plug
    // joins nothing, whatever it passes over.
    if (tenue(fiches_[2 * fil]()) || tenue(fiches_[2 * fil + 1]())) return false;
    return (dans(fil, 0, a) && dans(fil, 1, b)) || (dans(fil, 1, a) && dans(fil, 0, b));
}

void EcranMoteur::suivreCircuit()
{
    const PropRef& borneP = borneP_();
    const PropRef& borneM = borneM_();
    auto tension = [&](const PropRef& borne) -> unsigned {
        if (relie(0, borneP, borne) || relie(1, borneP, borne)) return 1;
        if (relie(0, borneM, borne) || relie(1, borneM, borne)) return 2;
        return 0;
    };
    const unsigned r = tension(borneR_());
    const unsigned n = tension(borneN_());
    // A circuit unchanged leaves a turning motor turning.
    if (r == tensR && n == tensN) return;
    tensR = r;
    tensN = n;
    const PropRef& moteur = moteur_();
    const PropRef& fleche = fleche_();
    if (tensR == 1 && tensN == 2) {
        moteur->gotoAndStop(QStringLiteral("gauche"));
        schema_->gotoAndStop(1);
        fleche->setVisible(true);
        fleche->gotoAndStop(2);
    } else if (tensR == 2 && tensN == 1) {
        moteur->gotoAndStop(QStringLiteral("droite"));
        schema_->gotoAndStop(2);
        fleche->setVisible(true);
        fleche->gotoAndStop(1);
    } else {
        moteur->gotoAndStop(1);
        fleche->setVisible(false);
    }
}

bool EcranMoteur::courtCircuit() const
{
    const PropRef& borneP = borneP_();
    const PropRef& borneM = borneM_();
    if (relie(0, borneM, borneP) || relie(1, borneM, borneP)) return true;
    for (const PropEcran& f : fiches_)
        if (tenue(f())) return false;
    const std::pair<const PropRef*, const PropRef*> bornes[] = {{&borneP, &borneM}, {&borneM, &borneP}};
    // A plug of the first wire on one terminal, its other plug on a plug of
    // the second wire, whose other plug is on the other terminal.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (const auto& [a, b] : bornes)
                if (dans(0, i, *a) && fiches_[1 - i]->hitTestObject(fiches_[2 + j]()) && dans(1, 1 - j, *b)) return true;
    return false;
}

void EcranMoteur::actualiserImg(Event&)
{
    suivreCircuit();
    const PropRef& pile = pile_();
    const PropRef& moteur = moteur_();
    bool auDepart = true;
    for (int k = 0; k < 2; ++k) auDepart = auDepart && fiches_[2 * k]->x() == -20 && fiches_[2 * k + 1]->x() == 20;
    if (auDepart) {
        lignes("message30\n", "message31\n", garder, garder);
    } else if (pile->currentFrame() == 2) {
        lignes("\n", "message35\n", garder, garder);
    } else if (moteur->currentFrame() == 2) {
        vuHoraire = true;
        lignes("message36\n", "\n", garder, garder);
    } else if (moteur->currentFrame() == 14) {
        vuAntihoraire = true;
        lignes("message37\n", "\n", garder, garder);
    } else if (activite.ligne(2).startsWith(texte(QStringLiteral("message35")))) {
        // The short circuit undone: its warning goes with it.
        lignes("\n", "\n", garder, garder);
    }
    if (!vuHoraire && !vuAntihoraire) lignes(garder, garder, "\n", garder);
    else if (vuHoraire && vuAntihoraire) lignes(garder, garder, "message34\n", "message94");
    else lignes(garder, garder, "\n", "message33");
    if (courtCircuit()) {
        pile->gotoAndStop(2);
        moteur->stop();
    } else {
        pile->gotoAndStop(1);
    }
    if (moteur->currentFrame() > 1 && pile->currentFrame() == 1) moteur->play();
    else moteur->stop();
}

}

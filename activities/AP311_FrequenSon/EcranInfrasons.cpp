#include "activities/AP311_FrequenSon/EcranInfrasons.h"
#include "activities/AP311_FrequenSon/FrequenSon.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Empilement.h"
#include <algorithm>

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap311 {

namespace {

// Per label N (index N - 1): its sound frame of gravesAigus, its right slot
// and the text it shows there.
struct Etiquette {
    const char* nom;
    int imageSon;
    QPointF place;
    QString frequence;
};
const Etiquette kEtiquettes[3] = {
    {"Son1", 50, QPointF(150, 271), u"200 Hz"_s},
    {"Son2", 100, QPointF(220, 271), u"400 Hz"_s},
    {"Son3", 150, QPointF(340, 271), u"2000 Hz"_s},
};

// The slots, tested in this order, bounds included, and the stretch of the
// scale each stands for (where a label's middle puts it there).
struct Emplacement {
    double de, a;
    QPointF point;
    QString plage;
};
const Emplacement kEmplacements[3] = {
    {120, 160, QPointF(150, 271), u"plageSon1"_s},
    {160, 300, QPointF(220, 271), u"plageSon2"_s},
    {300, 470, QPointF(340, 271), u"plageSon3"_s},
};

// Compared with == in actualiserImg, so it must stay equal to the y of the slots in both tables.
constexpr double kYEmplacement = 271;
// A smiley sits above its label's middle.
constexpr double kSmileyDx = 35, kSmileyDy = -15;

const QString kNoms[3] = {u"Son1"_s, u"Son2"_s, u"Son3"_s};

}

EcranInfrasons::EcranInfrasons(CoquilleActivite& a, AP311_FrequenSon& c) : Ecran(a), c_(c)
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.texteBulle = {u"definition70"_s, QString(), u"definition71"_s, u"definition72"_s};
    using enum EventType;
    using E = EcranInfrasons;
    for (unsigned n = 1; n <= 3; ++n) {
        const QString& nom = kNoms[n - 1];
        Deplacement::Reglages r{.chemin = nom};
        // A label over the scale snaps to the slot under its x.
        for (const Emplacement& em : kEmplacements)
            r.zones.push_back({.cible = em.plage,
                               .bornes = [this, nom, em](double x, double) {
                                   return entre(x, em.de, em.a, false) && prop(nom)->hitTestObject(prop(u"echelleSons"_s));
                               },
                               .point = em.point,
                               .effet = [this, n] { deposee(n); }});
        // Two labels on one slot: the one just dropped goes home.
        r.refus = [this](Prop&) {
            const auto contient = [this](const QString& a, const QString& b) {
                PropRef pb = prop(b);
                return prop(a)->hitTestPoint(pb->x() + 20, pb->y());
            };
            return contient(kNoms[0], kNoms[1]) || contient(kNoms[0], kNoms[2]) || contient(kNoms[1], kNoms[2]);
        };
        r.aLaPression = [this, n](Prop& s) {
            PropRef graphic7 = prop(u"graphic7"_s);
            graphic7->gotoAndStop(static_cast<int>(n));
            graphic7->setVisible(true);
            prop(u"gravesAigus"_s)->gotoAndStop(kEtiquettes[n - 1].imageSon);
            // Over the other labels while it is carried.
            int dessus = 0;
            for (const QString& nom : kNoms) dessus = std::max(dessus, activite.racine()->childIndex(prop(nom)));
            empiler(s.self(), dessus);
        };
        r.auRetour = [this, n](Prop&) { deposee(n); };
        Deplacement& d = deplacement(std::move(r));
        // Live from step 0 on: their handlers are never taken away on this screen.
        vivants_.ligne(nom, aEtapes({0}), {{Press, &d, &Deplacement::presser}, {Out, this, &E::couperSon}},
                       Vivacite::curseurMain, true);
    }
}

void EcranInfrasons::initialiserImg()
{
    restaurer({"echelleSons", "gravesAigus", "graphic7", "smiley1", "smiley2", "smiley3", "Son1", "Son2", "Son3"});
    for (int i = 0; i < 3; ++i) etiquettes_[i]->setText(kNoms[i]);
    lignes("message70", "message71", vide, vide);
    etape = 0;
}

void EcranInfrasons::couperSon(Event&) { silence(); }

void EcranInfrasons::silence()
{
    prop(u"gravesAigus"_s)->gotoAndStop(1);
    prop(u"graphic7"_s)->setVisible(false);
}

void EcranInfrasons::deposee(unsigned n)
{
    silence();
    c_.noEtiquette = n;
    renommer();
}

void EcranInfrasons::renommer()
{
    for (int i = 0; i < 3; ++i) {
        const PropRef& s = sons_[i]();
        const bool juste = s->x() == kEtiquettes[i].place.x() && s->y() == kEtiquettes[i].place.y();
        etiquettes_[i]->setText(juste ? kEtiquettes[i].frequence : kNoms[i]);
        smileys_[i]->gotoAndStop(juste ? 1 : 2);
    }
}

void EcranInfrasons::actualiserImg(Event&)
{
    if (etape == 0) {
        for (int i = 0; i < 3; ++i) {
            const PropRef& s = sons_[i]();
            smileys_[i]->setPosition(s->x() + kSmileyDx, s->y() + kSmileyDy);
            smileys_[i]->setVisible(s->y() == kYEmplacement);
        }
        lignes("message70", "message71", vide, vide);
        echelle_->gotoAndStop(1);
        if (etiquettes_[0]->text() == kEtiquettes[0].frequence && etiquettes_[1]->text() == kEtiquettes[1].frequence &&
            etiquettes_[2]->text() == kEtiquettes[2].frequence)
            etape = 1;
    }
    if (etape == 1) {
        lignes("message72", "message73", "message74", "message95");
        echelle_->gotoAndStop(2);
        for (const PropEcran& s : smileys_) s->setVisible(false);
    }
}

void EcranInfrasons::sortie()
{
    // A label raised over the others would stay on the display: take it off;
    // the next entry makes it anew.
    for (const QString& nom : kNoms)
        if (PropRef s = activite.racine()->probe(nom); s && s->restacked()) s->removeFromParent();
}

}

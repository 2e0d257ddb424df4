#include "activities/AP311_FrequenSon/EcranInfrasons.h"
#include "activities/AP311_FrequenSon/FrequenSon.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Empilement.h"
#include "platform/Stage.h"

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

// The slots, tested in this order, bounds included.
struct Emplacement {
    double de, a;
    QPointF point;
};
const Emplacement kEmplacements[3] = {
    {120, 160, QPointF(150, 271)},
    {160, 300, QPointF(220, 271)},
    {300, 470, QPointF(340, 271)},
};

constexpr double kYEmplacement = 271;
// A smiley sits above its label's middle.
constexpr double kSmileyDx = 35, kSmileyDy = -15;

const QString kNoms[3] = {u"Son1"_s, u"Son2"_s, u"Son3"_s};
const QString kSmileys[3] = {u"smiley1"_s, u"smiley2"_s, u"smiley3"_s};

}

EcranInfrasons::EcranInfrasons(CoquilleActivite& a, AP311_FrequenSon& c) : Ecran(a), c_(c)
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.texteBulle = {u"definition70"_s, QString(), u"definition71"_s, u"definition72"_s};
    using enum EventType;
    using E = EcranInfrasons;
    // Live from step 0 on: their handlers are never taken away on this screen.
    for (const QString& nom : kNoms)
        vivants_.ligne(nom, aEtapes({0}),
                       {{Press, this, &E::glisserEtiquette}, {Out, this, &E::couperSon}, {Release, this, &E::lacherEtiquette}},
                       Vivacite::curseurMain, true);
}

void EcranInfrasons::valeursEntree()
{
    c_.etiqX = 550;
    c_.etiqY[0] = 0;
    c_.etiqY[1] = 65;
    c_.etiqY[2] = 95;
    c_.etiqY[3] = 125;
}

void EcranInfrasons::initialiserImg()
{
    restaurer({"echelleSons", "gravesAigus", "graphic7", "smiley1", "smiley2", "smiley3"});
    for (unsigned n = 1; n <= 3; ++n) {
        PropRef s = prop(kNoms[n - 1]);
        s->setPosition(c_.etiqX, c_.etiqY[n]);
        s->child(u"etiquette"_s)->setText(kNoms[n - 1]);
    }
    lignes("message70", "message71", vide, vide);
    etape = 0;
}

unsigned EcranInfrasons::numero(const Prop& etiquette)
{
    const QString& nom = etiquette.name();
    return nom.size() > 3 && nom[3].isDigit() ? static_cast<unsigned>(nom[3].digitValue()) : 0;
}

void EcranInfrasons::glisserEtiquette(Event& e)
{
    const unsigned n = numero(*e.target);
    if (n < 1 || n > 3) return;
    PropRef graphic7 = prop(u"graphic7"_s);
    graphic7->gotoAndStop(static_cast<int>(n));
    graphic7->setVisible(true);
    prop(u"gravesAigus"_s)->gotoAndStop(kEtiquettes[n - 1].imageSon);
    // Over the other labels, so that its release comes back to it wherever it is dropped.
    int dessus = 0;
    for (const QString& nom : kNoms) dessus = std::max(dessus, activite.racine()->childIndex(prop(nom)));
    empiler(e.target, dessus);
    e.target->startDrag();
}

void EcranInfrasons::couperSon(Event&)
{
    prop(u"gravesAigus"_s)->gotoAndStop(1);
    prop(u"graphic7"_s)->setVisible(false);
}

void EcranInfrasons::lacherEtiquette(Event& e)
{
    PropRef s = e.target;
    prop(u"gravesAigus"_s)->gotoAndStop(1);
    prop(u"graphic7"_s)->setVisible(false);
    if (scope().stage().dragged().get() == s.get()) s->stopDrag();
    c_.noEtiquette = numero(*s);
    const unsigned n = c_.noEtiquette;
    if (n < 1 || n > 3) return;

    // The slot under its x, if it lies over the scale; otherwise home.
    const QPointF maison(c_.etiqX, c_.etiqY[n]);
    QPointF arrivee = maison;
    if (s->hitTestObject(prop(u"echelleSons"_s))) {
        for (const Emplacement& em : kEmplacements) {
            if (s->x() >= em.de && s->x() <= em.a) {
                arrivee = em.point;
                break;
            }
        }
    }
    s->setPosition(arrivee.x(), arrivee.y());

    // Two labels on one slot: the one just dropped goes home.
    const auto contient = [this](const QString& a, const QString& b) {
        PropRef pb = prop(b);
        return prop(a)->hitTestPoint(pb->x() + 20, pb->y());
    };
    if (contient(kNoms[0], kNoms[1]) || contient(kNoms[0], kNoms[2]) || contient(kNoms[1], kNoms[2]))
        s->setPosition(maison.x(), maison.y());
    renommer();
}

void EcranInfrasons::renommer()
{
    for (int i = 0; i < 3; ++i) {
        PropRef s = prop(kNoms[i]);
        const bool juste = s->x() == kEtiquettes[i].place.x() && s->y() == kEtiquettes[i].place.y();
        s->child(u"etiquette"_s)->setText(juste ? kEtiquettes[i].frequence : kNoms[i]);
        prop(kSmileys[i])->gotoAndStop(juste ? 1 : 2);
    }
}

void EcranInfrasons::actualiserImg(Event&)
{
    if (etape == 0) {
        for (int i = 0; i < 3; ++i) {
            PropRef s = prop(kNoms[i]);
            PropRef smiley = prop(kSmileys[i]);
            smiley->setPosition(s->x() + kSmileyDx, s->y() + kSmileyDy);
            smiley->setVisible(s->y() == kYEmplacement);
        }
        lignes("message70", "message71", vide, vide);
        prop(u"echelleSons"_s)->gotoAndStop(1);
        if (prop(u"Son1.etiquette"_s)->text() == kEtiquettes[0].frequence &&
            prop(u"Son2.etiquette"_s)->text() == kEtiquettes[1].frequence &&
            prop(u"Son3.etiquette"_s)->text() == kEtiquettes[2].frequence)
            etape = 1;
    }
    if (etape == 1) {
        lignes("message72", "message73", "message74", "message95");
        prop(u"echelleSons"_s)->gotoAndStop(2);
        for (const QString& s : kSmileys) prop(s)->setVisible(false);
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

#include "framework/shell/Deplacement.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

namespace lab::fw {

Deplacement::Deplacement(Scope& scope, std::function<PropRef(const QString&)> trouver, Reglages r)
    : scope_(scope), trouver_(std::move(trouver)), r_(std::move(r))
{
}

// Its display-wide release goes with the scope, which closes before or after
// the controller: nothing to undo here.
Deplacement::~Deplacement() = default;

PropRef Deplacement::prop() const { return trouver_(r_.chemin); }

namespace {
// The place library.txt gives the prop on its parent's current frame.
void allerALaPlaceAuteur(Prop& p)
{
    const Item* it = p.authoredItem();
    if (!it) return;
    const Pose a = p.parentProp() ? it->poseAt(p.parentProp()->currentFrame()) : it->pose;
    p.setPosition(a.x, a.y);
}
}

PropRef Deplacement::partie() const
{
    PropRef p = prop();
    return r_.partie.isEmpty() ? p : p->find(r_.partie);
}

bool Deplacement::tenu() const
{
    Prop* d = scope_.stage().dragged().get();
    return d && d == prop().get();
}

void Deplacement::presser(Event& e)
{
    PropRef p = prop();
    if (!p) return;
    if (r_.aLaPression) r_.aLaPression(*p);
    p->startDrag(r_.verrouCentre, r_.rectangle);
    if (r_.relacheSurScene) scope_.on(EventType::StageRelease, this, &Deplacement::relacher);
}

void Deplacement::lacher()
{
    if (tenu()) scope_.stage().stopDrag();
    scope_.off(EventType::StageRelease, this, &Deplacement::relacher);
}

bool Deplacement::zoneAccepte(const ZoneDepot& z) const
{
    PropRef p = prop();
    if (!p) return false;
    if (z.bornes) return z.bornes(p->x(), p->y());
    return partie()->hitTestObject(trouver_(z.cible));
}

void Deplacement::relacher(Event&)
{
    // The prop's own release and the display-wide one may both come: the
    // first one that finds the prop held makes the drop.
    if (!tenu()) return;
    lacher();
    PropRef p = prop();
    for (const ZoneDepot& z : r_.zones) {
        if (z.condition && !z.condition()) continue;
        if (!zoneAccepte(z)) continue;
        if (z.point) p->setPosition(z.point->x(), z.point->y());
        if (z.effet) z.effet();
        return;
    }
    if (r_.maison) p->setPosition(r_.maison->x(), r_.maison->y());
    else if (r_.maisonAuteur) allerALaPlaceAuteur(*p);
    if (r_.auRetour) r_.auRetour(*p);
}

}

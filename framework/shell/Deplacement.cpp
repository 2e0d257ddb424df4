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
    // The prop's own release goes to the topmost prop under the pointer,
    // which may be another one lying over the dragged prop: the drag takes
    // the display-wide release.
    scope_.on(EventType::StageRelease, this, &Deplacement::relacher);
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

bool Deplacement::sousLePointeur(const Prop& p, QPointF point) const
{
    if (p.hitTestPoint(point.x(), point.y())) return true;
    bool inversible = false;
    const QTransform versProp = p.worldTransform().inverted(&inversible);
    return inversible && p.hitBox().contains(versProp.map(point));
}

void Deplacement::relacher(Event& e)
{
    // The prop's own release and the display-wide one may both come: the
    // first one that finds the prop held makes the drop. Released off the
    // prop (a rectangle holds it back), the drag goes on.
    if (!tenu()) {
        // Ended otherwise (its prop left the display): nothing to drop.
        scope_.off(EventType::StageRelease, this, &Deplacement::relacher);
        return;
    }
    PropRef p = prop();
    if (e.type == EventType::StageRelease && !r_.relacheSurScene && !sousLePointeur(*p, e.stage)) return;
    lacher();
    for (const ZoneDepot& z : r_.zones) {
        if (z.condition && !z.condition()) continue;
        if (!zoneAccepte(z)) continue;
        if (z.point) p->setPosition(z.point->x(), z.point->y());
        if (r_.refus && r_.refus(*p)) break;
        if (z.effet) z.effet();
        return;
    }
    if (r_.maison) p->setPosition(r_.maison->x(), r_.maison->y());
    else if (!r_.resteOuLache) allerALaPlaceAuteur(*p);
    if (r_.auRetour) r_.auRetour(*p);
}

}

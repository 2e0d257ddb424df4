/*
 * Keeps stacking places within the parent's current children: with 3 children, a count of 8 gives
 * place 2.
 */
#include "framework/shell/Empilement.h"
#include <algorithm>

namespace lab::fw {

int sommet(const PropRef& parent, int nombre)
{
    return std::clamp(nombre, 1, std::max(1, parent->numChildren())) - 1;
}

void empiler(const PropRef& p, int position)
{
    Prop* parent = p ? p->parentProp() : nullptr;
    if (!parent) return;
    parent->setChildIndex(p, std::clamp(position, 0, parent->numChildren() - 1));
}

}

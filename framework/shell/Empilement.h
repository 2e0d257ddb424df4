#pragma once
// Stacking order worked out from a count taken earlier (the root's children
// on a screen's entry): the place asked is kept within the parent's children
// as they are now, whatever came or went since.
#include "platform/Prop.h"

namespace lab::fw {

// The topmost place of `nombre` children counted earlier, kept within the
// parent's children now (0 for a parent without children).
int sommet(const PropRef& parent, int nombre);

// Puts p at `position` in its parent's stacking order (0 the bottom), kept
// within it; nothing for a prop without parent.
void empiler(const PropRef& p, int position);

}

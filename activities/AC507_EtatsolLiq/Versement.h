#pragma once
// A bottle pouring into a tube, one tick at a time (screens 2 and 4): it
// plays on until its frame 21 and is held there; on its frame 12 the
// liquid starts to run into the tube; once the tube is full the bottle is
// carried back by `pas` a tick, then stands at `maison` on its last frame.
#include <QPointF>
#include "platform/Prop.h"

namespace ac507 {

// True once the bottle stands at home again.
bool verser(const lab::PropRef& bouteille, const lab::PropRef& liquide, QPointF maison, QPointF pas);

}

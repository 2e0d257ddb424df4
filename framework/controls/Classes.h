#pragma once
// Registering a behaviour class: the factory that makes B on each instance,
// with the same extra constructor arguments every time, e.g.
//   scope.defineClass(u"bt_regle"_s, fabrique<BtRegle>(BtRegle::Mode::Appui));
#include <memory>
#include "platform/Prop.h"
#include "platform/Scope.h"

namespace lab::fw {

template <class B, class... A>
BehaviourFactory fabrique(A... args)
{
    return [=](Prop& p) -> std::unique_ptr<Behaviour> { return std::make_unique<B>(p, args...); };
}

}

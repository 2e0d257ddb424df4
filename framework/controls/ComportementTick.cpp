/*
 * Subscribes to the scope's tick at construction and removes the same object and method at
 * destruction; without a scope, neither happens.
 */
#include "framework/controls/ComportementTick.h"
#include "platform/Scope.h"

namespace lab::fw {

ComportementTick::ComportementTick(Prop& p) : Behaviour(p)
{
    if (Scope* s = p.scope()) s->on(EventType::Tick, this, &ComportementTick::surTick);
}

ComportementTick::~ComportementTick()
{
    if (Scope* s = prop().scope()) s->off(EventType::Tick, this, &ComportementTick::surTick);
}

}

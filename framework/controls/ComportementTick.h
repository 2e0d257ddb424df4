#pragma once
// A prop behaviour with a handler on the display tick for as long as its prop
// lives: attached when the prop is made, detached when it goes (its screen
// left, taken off the display), so that leaving and entering a screen again
// and again leaves one handler per prop on the display, never more.
#include "platform/Prop.h"

namespace lab::fw {

class ComportementTick : public Behaviour {
public:
    explicit ComportementTick(Prop& p);
    ~ComportementTick() override;
    ComportementTick(const ComportementTick&) = delete;
    ComportementTick& operator=(const ComportementTick&) = delete;

    // The prop's own update, on every display tick, shown or hidden.
    virtual void tick(Event& e) = 0;

private:
    void surTick(Event& e) { tick(e); }
};

}

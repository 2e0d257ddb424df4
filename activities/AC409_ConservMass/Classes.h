#pragma once
// The activity's own prop classes.
#include "platform/Prop.h"
#include "platform/Scope.h"

namespace ac409 {

// mainD, the hand that takes a sugar lump from the bowl: its frame 1 stops it
// and opens its hand mainD0.
class MainMorceauSucre : public lab::Behaviour {
public:
    explicit MainMorceauSucre(lab::Prop& p);
};

// The stirring rod: one stroke is frames 2 to 14; `compteur` counts the
// strokes since it last showed frame 1, and each stroke goes on with the next
// until the rod is stopped.
class MainAgitateur22 : public lab::Behaviour {
public:
    explicit MainAgitateur22(lab::Prop& p);
    static constexpr int kFinCoup = 14;
    unsigned compteur = 0;
};

// The reaction picture on anim4's frame 1: it stops there and numbers its
// pastilles 1 to 4 (methane, dioxygen, carbon dioxide, water).
class AnimReaChim : public lab::Behaviour {
public:
    explicit AnimReaChim(lab::Prop& p);
};

// The balance's switch: lighter under the pointer, darker while pressed. Its
// screen makes it mouse-enabled while it may be pressed.
class BoutonMarche : public lab::Behaviour {
public:
    explicit BoutonMarche(lab::Prop& p);
    void survol(lab::Event&);
    void repos(lab::Event&);
    void appui(lab::Event&);
};

}

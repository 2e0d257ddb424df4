#pragma once
// The sound sources of the measuring screens: the clapping hands `bravo`
// and the tapping hand `main0` count their cycles in `compteur` (one on
// their frame 8, after the clap or the tap of frame 5); the pencil hand
// `mainCrayon` stops once in place, on its frame 10, its last.
#include "framework/controls/MainAnimee.h"

namespace ap411 {

class Bravo2 : public lab::fw::MainAnimee {
public:
    explicit Bravo2(lab::Prop& p);
    static constexpr int kImageCompte = 8;
    unsigned compteur = 0;
};

class MainCrayon : public lab::fw::MainAnimee {
public:
    explicit MainCrayon(lab::Prop& p);
    static constexpr int kImageEnPlace = 10;
};

}

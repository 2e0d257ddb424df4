#pragma once
// Small pieces the step rows of the lab screens share.
#include <initializer_list>
#include "platform/Prop.h"

namespace ac406 {

// Panel lines for controleurActivite::lignes: a text's name, `vide` for the
// empty line, `garder` for a line the row does not write.
inline constexpr const char* vide = "";
inline constexpr const char* garder = nullptr;

// The step is one of those of a gating row.
inline bool parmi(unsigned etape, std::initializer_list<unsigned> etapes)
{
    for (unsigned e : etapes)
        if (e == etape) return true;
    return false;
}

inline bool derniereImage(const lab::PropRef& p) { return p->currentFrame() == p->totalFrames(); }

// Plays a prop while it shows a frame below `image` and holds it from that
// frame on; true once it is there.
inline bool jouerJusquaImage(const lab::PropRef& p, int image)
{
    if (p->currentFrame() < image) {
        p->play();
        return false;
    }
    p->stop();
    return true;
}

inline bool jouerJusquaLaFin(const lab::PropRef& p) { return jouerJusquaImage(p, p->totalFrames()); }

// Steps a prop one frame back while it is above its frame 1; true once there.
inline bool reculerJusquaDebut(const lab::PropRef& p)
{
    if (p->currentFrame() > 1) {
        p->prevFrame();
        return false;
    }
    p->gotoAndStop(1);
    return true;
}

}

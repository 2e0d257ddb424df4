// The quiz illustration: 17 pictures, one per question, with no reveal;
// frame 1 hides the overlay. Frames 10, 11, 12, 15, 16 and 17 show four
// chronophotographs, each strip stopped on the kind of motion it records:
// 1 uniform rectilinear, 2 accelerated rectilinear, 3 slowed rectilinear,
// 4 uniform circular, 5 curvilinear, 6 accelerated circular.
#include "activities/AP511-Mouvement/Mouvement.h"

using namespace lab::fw;

namespace ap511 {

TableIllustration tableIllustration()
{
    TableIllustration t;
    t.image1CacheReponse = true;
    const auto bandes = [](int a, int b, int c, int d) {
        return ActionsImage{allerA("chrono1", a), allerA("chrono2", b), allerA("chrono3", c), allerA("chrono4", d)};
    };
    t.miseEnPlace[10] = bandes(1, 3, 4, 5);
    t.miseEnPlace[11] = bandes(6, 4, 3, 1);
    t.miseEnPlace[12] = bandes(1, 3, 2, 5);
    t.miseEnPlace[15] = bandes(2, 4, 6, 5);
    t.miseEnPlace[16] = bandes(2, 4, 6, 5);
    t.miseEnPlace[17] = bandes(1, 4, 6, 5);
    return t;
}

}

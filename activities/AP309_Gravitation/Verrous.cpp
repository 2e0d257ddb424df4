#include "activities/AP309_Gravitation/Verrous.h"

namespace ap309 {

void verrouiller(const lab::fw::Regle& regle, int s)
{
    const int n = regle.nombreBoutons();
    for (int i = 0; i < n; ++i) {
        lab::PropRef b = regle.bouton(i);
        const bool vivant = i <= s + 1;
        const double alpha = vivant ? 1.0 : 0.3;
        if (b->mouseEnabled() != vivant) b->setMouseEnabled(vivant);
        if (b->alpha() != alpha) b->setAlpha(alpha);
    }
}

}

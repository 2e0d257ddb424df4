#include "activities/AP309_Gravitation/Verrous.h"

using namespace Qt::StringLiterals;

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

EcranRegle::EcranRegle(lab::fw::CoquilleActivite& a) : Ecran(a), regle_(regle({.chemin = u"regle5"_s})) {}

void EcranRegle::suivreEtape()
{
    nouvelle_ = etape != vue_;
    vue_ = etape;
}

}

/*
 * Sets locks, visibility and frames by comparing with the current state first, so that the helpers
 * can be called on every tick, and detects step changes for the ruler screens. suivreEtape() has
 * to run before tenu() is read in an update, since tenu() relies on the flag it sets.
 */
#include "activities/AP309_Gravitation/Verrous.h"

using namespace Qt::StringLiterals;

namespace ap309 {

void verrouiller(const lab::fw::Regle& regle, int s)
{
    const int n = regle.nombreBoutons();
    for (int i = 0; i < n; ++i) {
        lab::PropRef b = regle.bouton(i);
        // At step 1, buttons 0, 1 and 2 are live. At the last step s + 1 lies past the last
        // button, which simply leaves them all live.
        const bool vivant = i <= s + 1;
        const double alpha = vivant ? 1.0 : 0.3;
        if (b->mouseEnabled() != vivant) b->setMouseEnabled(vivant);
        if (b->alpha() != alpha) b->setAlpha(alpha);
    }
}

void montrerSi(const lab::fw::PropEcran& p, bool v)
{
    if (p()->visible() != v) p()->setVisible(v);
}

void aLImage(const lab::fw::PropEcran& p, int image)
{
    const lab::PropRef& q = p();
    // The frame number alone is not enough: a clip that is playing may just be passing through
    // this frame and still has to be stopped.
    if (q->currentFrame() != image || q->isPlaying()) q->gotoAndStop(image);
}

void jouer(const lab::PropRef& p)
{
    if (!p->isPlaying()) p->play();
}

// regle_ is a reference, so it has to be bound in this list; the Ecran base is built before it,
// ready for the call to regle().
EcranRegle::EcranRegle(lab::fw::CoquilleActivite& a) : Ecran(a), regle_(regle({.chemin = u"regle5"_s})) {}

void EcranRegle::suivreEtape()
{
    // Compare first, store after: in the other order the flag would stay false. Going from step 1
    // to 2 gives true on this tick, then false on the next, when vue_ is already 2.
    nouvelle_ = etape != vue_;
    vue_ = etape;
}

}

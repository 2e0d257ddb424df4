/*
 * Creates the four experiment screens under numbers 2 to 5 and keeps a reference to each. It also
 * draws the index preview and supplies helpers the screens share: the hand frames and ecrire.
 */
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "activities/AC507_EtatsolLiq/EcranCongelation.h"
#include "activities/AC507_EtatsolLiq/EcranFusion.h"
#include "activities/AC507_EtatsolLiq/EcranCorpsPur.h"
#include "activities/AC507_EtatsolLiq/EcranMasseVolume.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ac507 {

namespace {

// Frozen means the tube's last frame, liquid its first; the label is set with it so that the two
// agree.
void apercu(const AC507_EtatsolLiq& a, bool gele)
{
    a.prop(u"becher"_s)->gotoAndStop(1);
    PropRef tube = a.prop(u"becher.tube"_s);
    tube->gotoAndStop(gele ? tube->totalFrames() : 1);
    a.prop(u"becher.tube.thermometre"_s)->gotoAndStop(1);
    ecrire(a.prop(u"becher.tube.thermometre.thermometre0.etiquette"_s), gele ? u"- 06"_s : u"22"_s);
}

}

void ecrire(const PropRef& champ, const QString& texte)
{
    if (champ->text() != texte) champ->setText(texte);
}

// The base class is built before the four references are bound, so descriptionEtatsolLiq must not
// use them during this call.
AC507_EtatsolLiq::AC507_EtatsolLiq(Scope& s)
    : CoquilleActivite(s, descriptionEtatsolLiq(*this), tableIllustration(), definirClasses),
      congelation(ecran<EcranCongelation>(2, *this)),
      fusion(ecran<EcranFusion>(3, *this)),
      corpsPur(ecran<EcranCorpsPur>(4, *this)),
      masseVolume(ecran<EcranMasseVolume>(5, *this))
{
}

void AC507_EtatsolLiq::miseEnPlaceIndex() { apercu(*this, false); }
void AC507_EtatsolLiq::survoler() { apercu(*this, true); }
void AC507_EtatsolLiq::arreterSurvol() { apercu(*this, false); }

// Only a prop at rest takes or lets go the hand: a bottle dropped and pouring
// is not stopped by the pointer leaving it before its row goes inert.
void AC507_EtatsolLiq::montrerMain(Event& e)
{
    if (!e.target->isPlaying() && e.target->currentFrame() == 1) e.target->gotoAndStop(2);
}

void AC507_EtatsolLiq::masquerMain(Event& e)
{
    // Checking for frame 2 leaves a prop showing another frame untouched.
    if (!e.target->isPlaying() && e.target->currentFrame() == 2) e.target->gotoAndStop(1);
}

}

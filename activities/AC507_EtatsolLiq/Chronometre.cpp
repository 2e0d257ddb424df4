/*
 * Takes the stopwatch through its stages while the owning screen calls it once a tick: sorti until
 * true, zoomer until true, then compterMinutes after a press and release. The step number is
 * shared with the screen by reference, but only the release writes it here; every other change of
 * step is left to the caller.
 */
#include "activities/AC507_EtatsolLiq/Chronometre.h"
#include <algorithm>
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac507 {

namespace {

constexpr double kEchelleChrono = 1.4, kEchelleBecher = 1.8, kOpaciteFond = 0.7;
constexpr double kPasEchelle = 0.1, kPasOpacite = 0.2;
constexpr int kMinuteFinale = 11;

const std::array<QString, kMinuteFinale + 1> kMinutes = {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s,  u"5"_s,
                                                         u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s};

}

Chronometre::Chronometre(const Ecran& ecran, unsigned& etape, unsigned lancee, const Releves& releves)
    : etape_(etape),
      lancee_(lancee),
      releves_(releves),
      chronometre_(ecran, u"chronometre"_s),
      main_(ecran, u"chronometre.main"_s),
      fondGris_(ecran, u"fondGris"_s)
{
}

void Chronometre::initialiser()
{
    temps = 0;
    temperature = releves_[0];
}

PropRef Chronometre::cadran() const { return main_()->child(u"chrono"_s); }

void Chronometre::prendreChrono(Event&) { chronometre_()->play(); }

void Chronometre::lancerChrono(Event& e)
{
    PropRef main = main_();
    if (e.type == EventType::Press) {
        main->gotoAndStop(2);
        cadran()->gotoAndStop(1);
        temps = 0;
    } else if (e.type == EventType::Release) {
        main->gotoAndStop(1);
        cadran()->play();
        etape_ = lancee_;
    }
}

bool Chronometre::sorti()
{
    PropRef c = chronometre_();
    if (!derniereImage(c)) return false;
    c->stop();
    cadran()->gotoAndStop(1);
    return true;
}

bool Chronometre::zoomer(const PropRef& becher, double pasX, std::optional<double> xFinal)
{
    PropRef c = chronometre_();
    PropRef fond = fondGris_();
    // Repeated on each tick of the zoom, so the stopwatch stays out of its case with an unlabelled
    // dial at rest.
    c->gotoAndStop(c->totalFrames());
    PropRef dial = cadran();
    dial->gotoAndStop(1);
    ecrire(dial->child(u"etiquette"_s), QString());
    // Sums of tenths: 1.1, 1.2, 1.3 and 1.4 in four ticks, the end values on the fifth.
    if (c->scaleX() < kEchelleChrono - 1e-6) {
        // The 1e-6 margin in the test absorbs rounding, so a sum a hair under 1.4 does not take an
        // extra step.
        c->setScale(c->scaleX() + kPasEchelle);
        c->setX(c->x() + pasX);
        becher->setScale(becher->scaleX() + kPasEchelle);
        fond->setAlpha(fond->alpha() + kPasOpacite);
        return false;
    }
    // Exact values replace the accumulated sums; without xFinal, the x reached through pasX is
    // kept.
    c->setScale(kEchelleChrono);
    if (xFinal) c->setX(*xFinal);
    becher->setScale(kEchelleBecher);
    fond->setAlpha(kOpaciteFond);
    return true;
}

void Chronometre::compterMinutes(const PropRef& lecture)
{
    PropRef dial = cadran();
    ecrire(dial->child(u"etiquette"_s), kMinutes[std::clamp(temps, 0, kMinuteFinale)]);
    ecrire(lecture, temperature);
    // The count moves after the label is written. With temps at 3 on the dial's last frame, this
    // tick still shows 3, temperature takes entry 4, and both appear on the next tick.
    if (derniereImage(dial)) ++temps;
    temperature = releves_[std::clamp(temps, 0, kMinuteFinale)];
    if (temps >= kMinuteFinale) {
        dial->gotoAndStop(1);
        main_()->gotoAndStop(2);
    }
}

}

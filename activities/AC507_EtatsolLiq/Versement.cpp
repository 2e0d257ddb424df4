/*
 * Advances a pour by one tick from the frames and positions of the two props, keeping no state of
 * its own.
 */
#include "activities/AC507_EtatsolLiq/Versement.h"
#include "framework/shell/Glissement.h"

using namespace lab;

namespace ac507 {

namespace {
constexpr int kImageLiquide = 12, kImageTenue = 21;
}

bool verser(const PropRef& bouteille, const PropRef& liquide, QPointF maison, QPointF pas)
{
    if (bouteille->currentFrame() >= kImageTenue) bouteille->gotoAndStop(kImageTenue);
    if (bouteille->currentFrame() == kImageLiquide) liquide->play();
    if (!fw::derniereImage(liquide)) return false;
    liquide->stop();
    // A negative x step means a journey to the left, judged on x; otherwise the bottle is taken to
    // move down, judged on y.
    const bool enRoute = pas.x() < 0 ? bouteille->x() > maison.x() : bouteille->y() < maison.y();
    if (enRoute) {
        bouteille->setPosition(bouteille->x() + pas.x(), bouteille->y() + pas.y());
        return false;
    }
    bouteille->setPosition(maison.x(), maison.y());
    bouteille->gotoAndStop(bouteille->totalFrames());
    return true;
}

}

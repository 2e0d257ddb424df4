/*
 * Drives the quiz picture and its answer overlay from the activity's table. Entering a frame
 * brings the overlay to the same frame; after that, each tick picks a set of actions by whether
 * the overlay is visible, so the quiz controls the reveal just by showing or hiding it.
 */
#include "framework/quiz/Illustration.h"
#include "framework/controls/Classes.h"
#include "platform/Helpers.h"
#include "platform/Log.h"
#include "platform/Scope.h"

namespace lab::fw {

namespace {
const QString kBonneReponse = QStringLiteral("bonneReponse");
}

// ---------------------------------------------------------------- illustration

PourImportImage::PourImportImage(Prop& p, const std::shared_ptr<const TableIllustration>& table)
    : ActionsAuxImages(p, {table, &table->miseEnPlace}), table_(table)
{
}

PourImportImage::~PourImportImage()
{
    if (Scope* s = prop().scope()) s->off(EventType::Tick, this, &PourImportImage::actualiserAffichage);
}

void PourImportImage::entree(int k)
{
    // This skips the overlay move and the tick registration too. A handler attached on an earlier
    // frame keeps running, though, and still applies the tick tables to this frame.
    if (table_->imagesSansEntree.contains(k)) return;
    Prop& p = prop();
    PropRef reponse = p.child(kBonneReponse);
    if (k == 1) {
        p.stop();
        if (table_->image1CacheReponse) reponse->setVisible(false);
    }
    reponse->gotoAndStop(k);
    if (Scope* s = p.scope()) s->on(EventType::Tick, this, &PourImportImage::actualiserAffichage);
    ActionsAuxImages::entree(k);
}

void PourImportImage::actualiserAffichage(Event&)
{
    Prop& p = prop();
    PropRef reponse = p.child(kBonneReponse);
    if (!reponse) return;
    appliquerTable(reponse->visible() ? table_->revelation : table_->avantRevelation, p.currentFrame());
}

// The pointer passed to the base shares ownership of the whole table while pointing at one member,
// so the table must not be null.
PourImportReponse::PourImportReponse(Prop& p, const std::shared_ptr<const TableIllustration>& table)
    : ActionsAuxImages(p, {table, &table->miseEnPlaceReponse})
{
    p.stop();
}

// ---------------------------------------------------------------- small kinds

ImageFixe::ImageFixe(Prop& p) : Behaviour(p) { p.stop(); }

AnimationUnique::AnimationUnique(Prop& p) : Behaviour(p)
{
    // The action sits on the last frame rather than being used up, so a replay from frame 1 comes
    // to rest there again.
    if (p.totalFrames() > 1) p.setFrameAction(p.totalFrames(), [this] { prop().stop(); });
}

void registerQuiz(Scope& scope, std::shared_ptr<const TableIllustration> table)
{
    // The constructors take addresses inside the table, hence an empty one in place of null.
    if (!table) table = std::make_shared<const TableIllustration>();
    scope.defineClass(QStringLiteral("PourImportImage"), fabrique<PourImportImage>(table));
    scope.defineClass(QStringLiteral("PourImportReponse"), fabrique<PourImportReponse>(table));
    scope.defineClass(QStringLiteral("OptionQuestion"), fabrique<ImageFixe>());
    scope.defineClass(QStringLiteral("ImageFixe"), fabrique<ImageFixe>());
    scope.defineClass(QStringLiteral("MainBravo"), fabrique<AnimationUnique>());
    scope.defineClass(QStringLiteral("MainFaux"), fabrique<AnimationUnique>());
}

}

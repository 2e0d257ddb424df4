#pragma once
// The quiz illustration `imageReponse` (class PourImportImage): one picture
// per question and an answer overlay `bonneReponse` that the quiz hides while
// a question waits and shows after the answer. What each picture does on its
// frame is data of the activity: a TableIllustration.
#include <map>
#include <memory>
#include <set>
#include "framework/controls/ActionsImage.h"
#include "platform/Prop.h"

namespace lab {
class Scope;
}

namespace lab::fw {

// What one activity's illustration does, frame by frame.
struct TableIllustration {
    // Frame 1 hides the overlay, or leaves it alone.
    bool image1CacheReponse = true;
    // Frames that run no entry action at all, not even the common ones.
    std::set<int> imagesSansEntree;
    // The set-up of frame K: its children as before the answer.
    ActionsParImage miseEnPlace;
    // On every tick while the overlay is visible.
    ActionsParImage revelation;
    // On every tick while the overlay is hidden (illustrations that go both ways).
    ActionsParImage avantRevelation;
    // The overlay's own set-up of its frame K (overlays of class PourImportReponse).
    ActionsParImage miseEnPlaceReponse;
};

// The illustration: on each frame it shows, the common entry (frame 1 stops,
// and may hide the overlay; the overlay to the same frame; the tick handler
// attached once), then the frame's set-up; on every tick, the reveals.
class PourImportImage : public ActionsAuxImages {
public:
    // Both take a table (registerQuiz gives an empty one for none).
    PourImportImage(Prop& p, const std::shared_ptr<const TableIllustration>& table);
    ~PourImportImage() override;

    void actualiserAffichage(Event& e);

protected:
    void entree(int k) override;

private:
    std::shared_ptr<const TableIllustration> table_;
};

// The overlay with actions of its own: stops on frame 1 when created, and
// runs its set-up on the frames the illustration sends it to.
class PourImportReponse : public ActionsAuxImages {
public:
    PourImportReponse(Prop& p, const std::shared_ptr<const TableIllustration>& table);
};

// A prop that keeps the frame it is given: it never plays by itself (the quiz
// options; an illustration without actions of its own).
class ImageFixe : public Behaviour {
public:
    explicit ImageFixe(Prop& p);
};

// An animation that plays once and rests on its last frame (the hands).
class AnimationUnique : public Behaviour {
public:
    explicit AnimationUnique(Prop& p);
};

// Defines the quiz classes on the scope: PourImportImage and
// PourImportReponse (reading `table`), OptionQuestion and
// ImageFixe, MainBravo and MainFaux. Call it before the scope's root is created.
void registerQuiz(Scope& scope, std::shared_ptr<const TableIllustration> table);

}

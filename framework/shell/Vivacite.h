#pragma once
// Gating: which props take the pupil's mouse at the current step. Each row
// names a prop, when it is live, how it shows it and its handlers; a row is
// applied only when its state changes (or its prop was made anew), so a live
// prop has each handler exactly once and a steady tick attaches nothing.
#include <QString>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>
#include "platform/Handlers.h"
#include "platform/Prop.h"

namespace lab::fw {

// How a gated prop shows that it is live: the hand cursor, taking the mouse,
// shown, its children taking the mouse (a meter whose buttons are live), or
// the handlers alone (`gestionnaires`: a second row on a prop whose cursor
// another row gives).
enum class Vivacite { curseurMain, sourisActive, visible, sourisEnfants, gestionnaires };

// One handler of a row: the event and the owner's member it runs. The owner
// is an object the screen holds, or the behaviour of class B of the row's prop
// or of its nearest ancestor that has one (a key of a keyboard runs the
// keyboard's handler): a behaviour is made with its prop, so it is found each
// time the row is applied.
struct Gestionnaire {
    EventType type;
    HandlerKey cle;
    HandlerFn fn;
    // Finds the behaviour's key and handler from the row's prop; empty for an owner given.
    std::function<bool(Prop&, HandlerKey&, HandlerFn&)> resoudre;

    template <class O>
    Gestionnaire(EventType t, O* owner, void (O::*member)(Event&))
        : type(t), cle(HandlerKey::of(owner, member)), fn(bindHandler(owner, member))
    {
    }
    template <class B>
        requires std::derived_from<B, Behaviour>
    Gestionnaire(EventType t, void (B::*member)(Event&))
        : type(t), resoudre([member](Prop& p, HandlerKey& cle, HandlerFn& fn) {
              for (Prop* q = &p; q; q = q->parentProp()) {
                  if (B* b = q->behaviourAs<B>()) {
                      cle = HandlerKey::of(b, member);
                      fn = bindHandler(b, member);
                      return true;
                  }
              }
              return false;
          })
    {
    }
};

class TableVivacite {
public:
    // Rows' paths are found below `racine`: a live row whose prop is absent is
    // an authoring fault; an inert one may name a prop of another screen that
    // the same update serves.
    explicit TableVivacite(std::function<PropRef()> racine) : racine_(std::move(racine)) {}

    // A row. `condition` is tested on every tick; with `sansInerte` the row
    // has no inert side: once live, it stays so until the screen is left.
    TableVivacite& ligne(const QString& chemin, std::function<bool()> condition,
                         std::initializer_list<Gestionnaire> gestionnaires, Vivacite v = Vivacite::curseurMain,
                         bool sansInerte = false);

    // Tested on every tick of the screen's update.
    void appliquer();
    // Every row inert: the screen is left or set up again.
    void toutInerte();
    // The rows' pointer flags again, after a restore gave their props the authored ones.
    void reposerSouris();

    // The row of a path's live state, as last applied (for tests and tools).
    bool vivant(const QString& chemin) const;

private:
    struct Ligne {
        QString chemin;
        std::function<bool()> condition;
        std::vector<Gestionnaire> gestionnaires;
        Vivacite v;
        bool sansInerte;
        PropRef prop;
        bool vivant = false;
        bool applique = false;
    };
    void poser(Ligne& l, bool vivant);
    std::function<PropRef()> racine_;
    std::vector<Ligne> lignes_;
};

// The step is one of those given.
inline std::function<bool()> aEtapes(const unsigned& etape, std::initializer_list<unsigned> etapes)
{
    return [&etape, v = std::vector<unsigned>(etapes)] {
        for (unsigned e : v)
            if (e == etape) return true;
        return false;
    };
}

}

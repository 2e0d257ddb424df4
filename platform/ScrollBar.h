#pragma once
#include "platform/Prop.h"

namespace lab {

class Scope;

// A scroll bar for a text field: an authored symbol with the children `piste`
// (the track, its box gives the travel), `curseur` (the thumb) and optionally
// `haut` and `bas` (arrow buttons). Dragging the thumb, clicking the track or
// the arrows scrolls the field; scrolling the field moves the thumb.
class ScrollBar : public Behaviour {
public:
    explicit ScrollBar(Prop& p);
    ~ScrollBar() override;
    // The field it scrolls; by default the sibling named by the bar's name
    // without its "barre" prefix is not guessed: hosts call this.
    void setTarget(const PropRef& field);
    PropRef target() const { return target_; }
    // Places the thumb for the field's current scroll position.
    void synchroniser();

    void presserCurseur(Event& e);
    void relacherCurseur(Event& e);
    void cliquerPiste(Event& e);
    void monter(Event& e);
    void descendre(Event& e);
    void suivre(Event& e);

private:
    double travel() const;
    double top() const;
    PropRef target_;
    bool dragging_ = false;
};

// Defines the runtime's own classes ("ScrollBar") on a scope.
void registerPlatformClasses(Scope& scope);

}

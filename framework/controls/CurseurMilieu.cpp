/*
 * Moves a slider knob along a horizontal rail and keeps an integer value read from the knob's x.
 * On frame 1 the slider measures its track, centres the knob and attaches the drag handlers. A
 * press then hooks display-wide move and release handlers, each move refreshes the value, and the
 * first release unhooks them before a last reading.
 */
#include "framework/controls/CurseurMilieu.h"
#include "platform/Helpers.h"
#include "platform/Stage.h"

namespace lab::fw {

// ---------------------------------------------------------------- knob

void CurseurCurseur::entreeImage1()
{
    Prop& p = prop();
    p.gotoAndStop(1);
    p.setHandCursor(true);
    p.on(EventType::Over, this, &CurseurCurseur::allerImg2);
    p.on(EventType::Press, this, &CurseurCurseur::allerImg2);
    p.on(EventType::Release, this, &CurseurCurseur::allerImg1);
    p.on(EventType::Out, this, &CurseurCurseur::allerImg1);
}

void CurseurCurseur::allerImg1(Event&) { prop().gotoAndStop(1); }
void CurseurCurseur::allerImg2(Event&) { prop().gotoAndStop(2); }

// ---------------------------------------------------------------- slider

CurseurMilieu::CurseurMilieu(Prop& p) : Controle(p) {}

CurseurMilieu::~CurseurMilieu()
{
    // No display-wide handler may outlive the slider.
    decrocher();
}

void CurseurMilieu::entreeImage1()
{
    curseur_ = prop().child(QStringLiteral("curseur"));
    xCurseur = curseur_->x();
    yCurseur = curseur_->y();
    longueur = prop().child(QStringLiteral("regle"))->width();
    valCurseur = 0;
    // A track 200 wide lets x run from -100 to 100; the zero height holds the knob at yCurseur.
    glissiere = QRectF(-longueur / 2, yCurseur, longueur, 0);
    curseur_->setX(0);
    curseur_->on(EventType::Press, this, &CurseurMilieu::deplacerCurseur);
    curseur_->on(EventType::Move, this, &CurseurMilieu::donnerPosition);
    curseur_->on(EventType::Release, this, &CurseurMilieu::stopCurseur);
}

void CurseurMilieu::deplacerCurseur(Event&)
{
    curseur_->startDrag(true, glissiere);
    glisse_ = true;
    if (Scope* s = prop().scope()) {
        // The pointer can leave the knob during a drag, so moves and the release are also taken
        // from the display.
        s->on(EventType::StageRelease, this, &CurseurMilieu::stopCurseur);
        s->on(EventType::StageMove, this, &CurseurMilieu::donnerPosition);
    }
}

void CurseurMilieu::donnerPosition(Event&) { calculer(); }

void CurseurMilieu::stopCurseur(Event&)
{
    // The knob's own release comes first, then the display's: only the first
    // ends the drag, and it unhooks the second.
    if (glisse_) {
        glisse_ = false;
        Prop* k = curseur_.get();
        // Stops the drag only if the stage still has this knob as its dragged prop, so another
        // prop's drag goes on.
        if (k && k->stage() && k->stage()->dragged() == k) k->stopDrag();
        decrocher();
    }
    calculer();
}

void CurseurMilieu::decrocher()
{
    if (Scope* s = prop().scope()) {
        s->off(EventType::StageRelease, this, &CurseurMilieu::stopCurseur);
        s->off(EventType::StageMove, this, &CurseurMilieu::donnerPosition);
    }
}

// Halves go up on both sides of zero: 2.5 gives 3, -2.5 gives -2.
void CurseurMilieu::calculer() { valCurseur = static_cast<int>(roundHalfUp(curseur_->x())); }

void CurseurMilieu::centrer()
{
    curseur_->setX(0);
    valCurseur = 0;
}

void CurseurMilieu::ecrireLegende(const QString& texte) { ecrire(QStringLiteral("etiquette"), texte); }

}

#pragma once
// The reusable controls: behaviours attached to authored props that change only
// their own prop (frame, scale, labels) and, for ruler buttons, the frame of the
// ruler that holds them. Hosts attach every screen action themselves.
//
// Each control sets itself up in its first-frame entry, which runs when the prop
// is created and again each time the prop comes back to frame 1. Handlers are
// attached as sets, so setting up again attaches nothing twice.
#include <QString>
#include <array>
#include <functional>
#include "platform/Prop.h"
#include "platform/Scope.h"
#include "platform/TextFormat.h"

namespace lab::fw {

// Defines every control class on the scope (before its root is created).
void registerControls(Scope& scope);

// Common ground: the first-frame entry and the text fields of the prop.
class Controle : public Behaviour {
public:
    explicit Controle(Prop& p);
protected:
    virtual void entreeImage1() = 0;
    PropRef champ(const QString& nom) const { return prop().probe(nom); }
    void inerte(const QString& nom) const { champ(nom)->setMouseEnabled(false); }
    void ecrire(const QString& nom, const QString& texte) const { champ(nom)->setText(texte); }
};

// Labelled button that stays on frame 1; the host writes `etiquette`.
class BtEtiquette : public Controle {
public:
    using Controle::Controle;
protected:
    void entreeImage1() override;
};

// Three-frame option button with the host's text in `texteOption`.
class BtCouleur : public Controle {
public:
    BtCouleur(Prop& p, bool texteInerte);
    void allerImg1(Event&);
    void allerImg2(Event&);
    void allerImg3(Event&);
protected:
    void entreeImage1() override;
private:
    bool texteInerte_;
};

// Button that grows under the pointer and keeps its start scale.
class BtGrossissant : public Controle {
public:
    enum class Legende { Aucune, Jouer, Go, Lettres };
    struct Modele {
        double facteur = 2;
        bool avecImages = false;  // frames 2 and 3 and the hand cursor
        Legende legende = Legende::Aucune;
    };
    BtGrossissant(Prop& p, Modele m);

    double echX = 1;
    double echY = 1;

    void zoomer(Event&);
    void dezoomer(Event&);
    void survol_Bt(Event&);
    void press_Bt(Event&);
    void lacher_Bt(Event&);
    const Modele& modele() const { return modele_; }
protected:
    void entreeImage1() override;
private:
    void lireEchelle();
    Modele modele_;
};

// Pastille showing one character of its instance name in `numero`; the
// active member also follows the pointer with its three frames.
class PastilleNumerotee : public Controle {
public:
    PastilleNumerotee(Prop& p, int position, bool active);
    void allerImg1(Event&);
    void allerImg2(Event&);
    void allerImg3(Event&);
protected:
    void entreeImage1() override;
private:
    int position_;
    bool active_;
};

// Step button `btRegleN` inside a ruler: sends the ruler to frame N + 1.
class BtRegle : public Controle {
public:
    enum class Mode {
        Appui,   // moves the ruler on press
        Clic,    // on click
        CtrlUp,  // on press, and keeps ctrlUP for the release
        Copie,   // on click, and marks the label of the current step
    };
    BtRegle(Prop& p, Mode mode);

    unsigned noBt = 0;
    bool ctrlUP = false;
    unsigned appuis = 0;  // presses so far (CtrlUp), seen even when released before the next tick
    TextFormat formatJauneGras;
    TextFormat formatBlancNormal;

    void allerEtape(Event&);
    void CtrlUpToTrue(Event&);
    Mode mode() const { return mode_; }
    // N of `btRegleN`, or -1 when the name has no digit there.
    int numero() const { return numero_; }
protected:
    void entreeImage1() override;
private:
    // The label of a sibling button of the same ruler.
    PropRef etiquetteDe(const QString& nomBouton) const;
    Mode mode_;
    bool chiffreLu_ = false;  // the name has a digit at its position
    int numero_ = -1;
};

// A step ruler as its host sees it: the ruler prop whose frame s + 1 shows
// step s, and the `bt_regle` buttons it holds, found among its children.
class Regle {
public:
    Regle() = default;
    explicit Regle(PropRef regle) : regle_(std::move(regle)) {}
    void lier(PropRef regle) { regle_ = std::move(regle); dernier_ = -1; }
    PropRef prop() const { return regle_; }

    int etape() const { return regle_->currentFrame() - 1; }
    // Back to step 0 (frame 1).
    void remettre() { regle_->gotoAndStop(1); }
    int nombreBoutons() const;
    PropRef bouton(int n) const;
    // The release flag of button n: false from a press on it until the
    // release on it (true for buttons that keep no flag).
    bool relache(int n) const;
    // How many times button n has been pressed (0 for buttons that keep no flag).
    unsigned appuis(int n) const;
    // Buttons 0 to s + 1 usable at full opacity, those above dimmed to 0.3.
    void progressive(int s) const;
    // Tested once a tick: true (and `changement` called) when the step differs
    // from the one seen last.
    bool actualiser();
    std::function<void(int)> changement;

private:
    BtRegle* regleBouton(int n) const;
    PropRef regle_;
    int dernier_ = -1;
};

// The presses on a ruler's buttons that keep their flag, as a screen's update
// sees them. A click quicker than a tick (a tap on a touchpad) leaves the
// flag released as the tick sees it: its press still reads as held for one
// tick, so what the step starts over on a held button starts over.
class AppuisVus {
public:
    void remettre() { vus_.fill(0); }
    // Button n down, or pressed since the last call for it.
    bool tenu(const Regle& regle, int n);

private:
    std::array<unsigned, 16> vus_{};
};

// Button whose `etiquette` shows a fixed caption while over or pressed.
class BtLegende : public Controle {
public:
    enum class Modele {
        Boucle,       // "Boucle", never changes frame, no hand cursor
        Initialiser,  // "Sommaire", three frames, hand cursor
    };
    BtLegende(Prop& p, Modele m);

    void afficherTexte(Event&);
    void masquerTexte(Event&);
    void allerImg1(Event&);
    void allerImg2(Event&);
    void allerImg3(Event&);
protected:
    void entreeImage1() override;
private:
    Modele modele_;
};

// The definitions bubble: frame 1 closed, frame 2 open with `etiquette` over
// the panel `fond`, which follows the text's height on every display tick.
class Bulle : public Controle {
public:
    explicit Bulle(Prop& p);
    ~Bulle() override;

    void allerImg(Event&);
    // The open bubble's card fits its text: as tall as the text, and no
    // wider than the stage leaves it right of where it opens.
    void ajusterHauteurFond(Event&);
protected:
    void entreeImage1() override;
private:
    void entreeImage2();
    // The card's and the text's authored widths (0: not read yet).
    double largeurFond_ = 0;
    double largeurTexte_ = 0;
};

// The camera's burst of light: rests on frame 1 until its host plays it.
class FlashPhoto : public Behaviour {
public:
    explicit FlashPhoto(Prop& p);
};

}

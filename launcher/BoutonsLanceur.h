#pragma once
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include "platform/Prop.h"
#include "platform/Scope.h"

namespace lab::lanceur {

// The launcher's captioned button: three frames (idle, over, pressed) and a
// caption drawn twice, the main label `texteR.etiquette` and its copy
// `texteJ.etiquette` one pixel right and lower. The controller writes only
// `texteR`; the button copies it in its first-frame entry.
class BtEtiquetteOmbree : public Behaviour {
public:
    struct Modele {
        QPointF positionTexte;  // where texteR sits; texteJ sits one pixel right and lower
        double hauteurTexte;    // height of the label box: lines are centred in it
        std::optional<std::uint32_t> couleurR, couleurJ;
    };
    BtEtiquetteOmbree(Prop& p, Modele m);

    // First-frame entry: runs at creation, on every return to frame 1, and
    // when the controller has written a new caption.
    void entreeImage1();
    void allerImg1(Event&);
    void allerImg2(Event&);
    void allerImg3(Event&);
    const Modele& modele() const { return modele_; }

private:
    void centrer(const PropRef& champ);
    Modele modele_;
};

// A button with its own idle, over and pressed pictures and no code of its
// own beyond them (the teacher panel's buttons).
class BtTroisEtats : public Behaviour {
public:
    explicit BtTroisEtats(Prop& p);
    void allerImg1(Event&);
    void allerImg2(Event&);
    void allerImg3(Event&);
};

// Defines bt_LampeRetour, bt_Lampe, bt_TP, bt_TubeEssais and btTroisEtats.
void definirBoutons(Scope& scope);

}

#pragma once
// The prop classes of the measurement screens: the two test leads, the
// lettered terminals, the multimeter's range selector and the generator's
// setting buttons.
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include "framework/controls/CourbeDynamique.h"
#include "platform/Prop.h"

namespace ap407 {

// A test lead of the multimeter (classes courbeDynamiqueNoire and
// courbeDynamiqueRouge): its curve is one opaque 3 px stroke of its colour;
// its plug shows the hand (frame 2) while hovered or held.
class Conducteur : public lab::fw::CourbeDynamique {
public:
    Conducteur(lab::Prop& p, std::uint32_t couleur, QRectF zone);
    static constexpr std::uint32_t kNoir = 0;
    static constexpr std::uint32_t kRouge = 16711680;
    static constexpr QRectF kZoneNoire{100, 0, 430, 130};
    static constexpr QRectF kZoneRouge{70, 0, 400, 130};
    static constexpr QPointF kMaison{100, 0};

    void initialiserConducteurs() override;
    void montrerMain(lab::Event& e);
    void masquerMain(lab::Event& e);

protected:
    QRectF zone() const override { return zone_; }
    void tracer(lab::Graphics& g, QPointF a, QPointF c, QPointF b) override;

private:
    std::uint32_t couleur_;
    QRectF zone_;
};

// A lettered terminal (class zoneTactiletexte2): terminal n (the sixth
// character of its name) bears the host's letter n; frame 1 for "C", "E"
// and "F", frame 2 for "A", "B" and "D", whose entry writes the label again.
class Borne : public lab::Behaviour {
public:
    Borne(lab::Prop& p, std::function<QString(int)> lettre);
    static int numero(const lab::Prop& p);

private:
    void ecrire();
    std::function<QString(int)> lettre_;
};

// The multimeter's range selector (class multimetBoutons): its frame is the
// range position 1 to 7; button btN sends it to frame N.
class SelecteurCalibre : public lab::Behaviour {
public:
    explicit SelecteurCalibre(lab::Prop& p);
    void allerSurCalibre(lab::Event& e);
};

// The generator's setting buttons (class B3pos): frames 1, 2, 3 for 0, 6 and
// 12 V; its read-out `NatureTension` says the setting chosen by a button and
// is empty whenever frame 1 comes back otherwise. 6 V and 12 V tell the host.
class Generateur : public lab::Behaviour {
public:
    Generateur(lab::Prop& p, std::function<void(int)> reglage);
    void allerTension0(lab::Event& e);
    void allerTension1(lab::Event& e);
    void allerTension2(lab::Event& e);

private:
    void aller(int image, const char* texte);
    std::function<void(int)> reglage_;
};

}

#pragma once
// Screens 6 and 7: the kinds of motion. On screen 6 a balloon is pushed by a
// wind that rises, holds and calms after two seconds of calm; two seconds
// after it stops, its motion is split into three parts A-B, B-C, C-D, one
// button each. A part button opens screen 7, where the part is run again
// with its own speed law and photographed as the balloon passes each of six
// markers of a distance ruler: the marker shows, the light comes on, the
// shutter clicks and the stopwatch shows the marker's time.
#include <array>
#include "framework/shell/Ecran.h"
#include "platform/Timer.h"

namespace ap511 {

class EcranVent;

// What the part buttons do on either screen.
class PartiesMouvement {
public:
    // Release on btnAB, btnBC or btnCD (on screen 6 or 7): screen 7, the part set up.
    virtual void allerImage7(lab::Event& e) = 0;
    virtual ~PartiesMouvement() = default;
};

// A part of the motion studied on screen 7.
struct Partie {
    const char* bouton;
    const char* titre;
    double vitesseDepart;
    // Photo windows after the markers b0 to b5, in pixels.
    std::array<double, 6> fenetres;
};

class EcranVent : public lab::fw::Ecran, public PartiesMouvement {
public:
    explicit EcranVent(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void sortie() override;
    void allerImage7(lab::Event& e) override;

    static constexpr double kXDepart = 55;
    static constexpr double kYBalloon6 = 230;
    static constexpr double kXFinVentFort = 430;
    static constexpr double kVitesseDepart = 0.05;

    // The balloon's speed in pixels per tick, on screens 6 and 7.
    double acceleration = kVitesseDepart;
    // Parts A-B, B-C, C-D photographed since screen 6's set-up.
    bool ctrl[3] = {};

    // The screen's only wait of two seconds: a new one, or none.
    void attendre();
    void annulerAttente();
    bool attenteEnCours() const { return attente_ && attente_->running(); }

private:
    void vent(bool souffle);
    void traces(int n);

    lab::TimerRef attente_;
    lab::fw::PropEcran ballon_{*this, QStringLiteral("ballon")};
    std::array<lab::fw::PropEcran, 4> vents_ = lab::fw::propsEcran(
        *this, {QStringLiteral("paysage.ar1"), QStringLiteral("paysage.ar2"), QStringLiteral("paysage.ar3"),
                QStringLiteral("paysage.ar4")});
    std::array<lab::fw::PropEcran, 4> traces_ = lab::fw::propsEcran(
        *this, {QStringLiteral("traceA"), QStringLiteral("traceB"), QStringLiteral("traceC"), QStringLiteral("traceD")});
    std::array<lab::fw::PropEcran, 3> boutons_ = lab::fw::propsEcran(
        *this, {QStringLiteral("btnAB"), QStringLiteral("btnBC"), QStringLiteral("btnCD")});
};

class EcranChrono : public lab::fw::Ecran, public PartiesMouvement {
public:
    EcranChrono(lab::fw::CoquilleActivite& a, EcranVent& vent);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void sortie() override;
    void allerImage7(lab::Event& e) override;
    // Release on "Photos": the run starts, at a ready step only.
    void lanceChrono(lab::Event& e);

    static constexpr double kYBalloon7 = 220;
    static const Partie kParties[3];
    // The stopwatch's frame at each marker (0 to 50 s); b5 holds it.
    static constexpr int kImagesChrono[6] = {1, 40, 78, 120, 158, 200};

    // The display x of marker k of the ruler as it stands.
    double xMarqueur(int k) const;

private:
    void pret(int partie);
    void course(int partie);
    void fini(int partie);
    void loi(int partie);

    EcranVent& vent_;
    lab::fw::PropEcran ballon_{*this, QStringLiteral("ballon")};
    lab::fw::PropEcran repere_{*this, QStringLiteral("repere")};
    lab::fw::PropEcran photo_{*this, QStringLiteral("btnPhoto")};
    lab::fw::PropEcran spot_{*this, QStringLiteral("btnPhoto.spot")};
    lab::fw::PropEcran bruit_{*this, QStringLiteral("bruit")};
    lab::fw::PropEcran main_{*this, QStringLiteral("mainChrono")};
    lab::fw::PropEcran chrono_{*this, QStringLiteral("mainChrono.chrono")};
    std::array<lab::fw::PropEcran, 6> marqueurs_ = lab::fw::propsEcran(
        *this, {QStringLiteral("repere.b0"), QStringLiteral("repere.b1"), QStringLiteral("repere.b2"),
                QStringLiteral("repere.b3"), QStringLiteral("repere.b4"), QStringLiteral("repere.b5")});
    std::array<lab::fw::PropEcran, 3> cases_ = lab::fw::propsEcran(
        *this, {QStringLiteral("cac1"), QStringLiteral("cac2"), QStringLiteral("cac3")});
};

}

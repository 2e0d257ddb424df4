#pragma once
// Screens 4 and 5: the trajectories of a model fairground ride. On screen 4
// the pupil lets the car go with the launch button and watches its whole
// journey; the four segment buttons then show. Pressing one shows screen 5,
// zoomed on that stretch of the track, the car held at the segment's start;
// releasing it runs the car to the segment's end, where the question on the
// shape of the trajectory shows and the segment's box is ticked. One update
// serves both screens.
#include <QPointF>
#include "framework/shell/Ecran.h"

namespace ap511 {

// A stretch of the track: its button, frames of the ride, and how screen 5
// shows it (position of the ride = display point - scale x ride point).
struct Segment {
    const char* bouton;
    int debut;
    int fin;
    double echelle;
    QPointF position;
    const char* question;
};

class EcranManege : public lab::fw::Ecran {
public:
    explicit EcranManege(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // The segments of steps 2 to 5: A-B, C-D, D-E, E-A.
    static const Segment kSegments[4];
    // The whole ride on screen 4.
    static constexpr QPointF kPositionManege{45, 37};
    // The hand shows below this frame and beyond kFinMain.
    static constexpr int kDebutMain = 3;
    static constexpr int kFinMain = 235;

    // Launch button: over (ride on frame 1) opens the hand; release lets the
    // car go; press (ride on its last frame) puts it back on frame 1.
    void ouvrirMain(lab::Event& e);
    void lacherMobile(lab::Event& e);
    void initialiserMvt(lab::Event& e);
    // Segment buttons: press holds the car at the segment's start; release runs it.
    void etudierMvt(lab::Event& e);
    void lancerMvt(lab::Event& e);

    // The ride is held: at its last frame, or a segment button pressed.
    bool ctrlFIN = false;
    // Segments A-B, C-D, D-E, E-A run to their end since the set-up.
    bool ctrl[4] = {};

private:
    int imageManege() const;
    int derniereImage() const;
    void placerManege(double echelle, QPointF position);
    void arreterRoues();

    lab::fw::PropEcran manege_{*this, QStringLiteral("manege")};
    lab::fw::PropEcran mobile_{*this, QStringLiteral("manege.mobile")};
    lab::fw::PropEcran pointP_{*this, QStringLiteral("manege.mobile.pointP")};
    lab::fw::PropEcran r1_{*this, QStringLiteral("manege.mobile.r1")};
    lab::fw::PropEcran r2_{*this, QStringLiteral("manege.mobile.r2")};
    lab::fw::PropEcran main_{*this, QStringLiteral("mainMobile")};
    std::array<lab::fw::PropEcran, 4> cases_ = lab::fw::propsEcran(
        *this, {QStringLiteral("cac1"), QStringLiteral("cac2"), QStringLiteral("cac3"), QStringLiteral("cac4")});
};

// Screen 5: one segment; screen 4's update goes on, and "Recommencer
// l'activité" goes back to screen 4.
class EcranSegment : public lab::fw::Ecran {
public:
    explicit EcranSegment(lab::fw::CoquilleActivite& a);
};

}

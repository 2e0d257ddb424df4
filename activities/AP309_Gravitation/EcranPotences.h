#pragma once
// Screens 3 and 4: the dependence of an interaction on distance and mass. The
// pupil drags the stand of a magnet along a rail towards the stand of an iron
// key: the nearer, the more both lean (frames 1 to 11). On screen 3 the key
// leans from 60 px nearer than on screen 4, whose magnet is heavier; on
// screen 4 a "?" button then opens the mass and distance demonstration.
#include <QRectF>
#include "framework/shell/Ecran.h"

namespace lab::fw {
class GravitMassDist;
}

namespace ap309 {

// The stand of the magnet: its rails, its deflection and its handlers.
class EcranPotence : public lab::fw::Ecran {
public:
    // The rails of the stand: x 360 to 465, or 300 to 465, at y 280.
    static inline const QRectF kZonGlisse1{360, 280, 105, 0};
    static inline const QRectF kZonGlisse2{300, 280, 165, 0};
    static constexpr double kXDepart = 465;
    static constexpr double kYRail = 280;
    static constexpr int kImagesAimant = 11;

    // Pointer over the stand: the hand comes beside it.
    void montrerMain(lab::Event& e);

    // The deflection index of the stand where it is now.
    int nombreImg = 0;

protected:
    // `decalage`: what is taken off the index (6 on screen 3, 0 on screen 4).
    EcranPotence(lab::fw::CoquilleActivite& a, int decalage);
    void initialiserPotences();
    // nombreImg from the stand's x, shown in etiquetImg; key and magnet on
    // that frame when it is above 0, else on frame 1.
    void deviation();
    // The two stands, the key and the magnet at their start.
    void remettrePotences();
    // The drag of the stand along a rail: gripped at the press, plain again
    // at the release, which runs `auLacher`.
    lab::fw::Deplacement& glissiere(const QRectF& rail, std::function<void()> auLacher = {});

    lab::fw::PropEcran potence_{*this, QStringLiteral("potenceDroite")};
    lab::fw::PropEcran aimant_{*this, QStringLiteral("potenceDroite.aimant")};
    lab::fw::PropEcran cle_{*this, QStringLiteral("clePotence")};
    lab::fw::PropEcran etiquetImg_{*this, QStringLiteral("etiquetImg")};

private:
    int decalage_;
    int ecrit_ = 0;
    bool ecritValide_ = false;
};

// Screen 3: the light magnet, a wait of two seconds, then the long rail.
class EcranAimant : public EcranPotence {
public:
    explicit EcranAimant(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
};

// Screen 4: the heavy magnet, the "?" button, the demonstration.
class EcranAimantLourd : public EcranPotence {
public:
    explicit EcranAimantLourd(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // Press on "?": the demonstration.
    void expliqInteraction(lab::Event& e);

    // The distance mode, the mass mode have been used.
    bool ctrl1 = false;
    bool ctrl2 = false;

private:
    lab::fw::GravitMassDist* demonstration() const;
    lab::fw::PropEcran explic_{*this, QStringLiteral("bt_Explic")};
    lab::fw::PropEcran animMD_{*this, QStringLiteral("anim_MD")};
};

}

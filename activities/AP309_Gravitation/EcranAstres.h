#pragma once
// Screen 5: the motion of the heavenly bodies on a step ruler of seven steps,
// one picture each: the Moon and a planet turning (0), the whirled sling let
// go (1) and its force and paths (2), an asteroid passing the Earth at three
// distances (3), the Moon held on its path (4), the cannon's three shots (5),
// the solar system (6). Each step unlocks the next ruler button only.
#include "activities/AP309_Gravitation/Verrous.h"

namespace ap309 {

class EcranAstres : public EcranRegle {
public:
    explicit EcranAstres(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // Click on the sling's button: it will leave the hand at frame 9.
    void mainLacher(lab::Event& e);

    // The sling has been let go.
    bool ctrl1 = false;

    static constexpr int kImageOrbite = 454;
    static constexpr int kImageImpact = 53;
    static constexpr int kImageBoum = 10;

private:
    void montrer(const lab::fw::PropEcran& image);
    void fronde();
    void frondePose();
    void asteroide();
    void terreLune();
    void canon();
    // The burst on frame 10 at (x, y), or on frame 1.
    void boum(bool montre, double x = 0, double y = 0);

    lab::fw::PropEcran anim51_{*this, QStringLiteral("anim51")};
    lab::fw::PropEcran anim52_{*this, QStringLiteral("anim52")};
    lab::fw::PropEcran anim53_{*this, QStringLiteral("anim53")};
    lab::fw::PropEcran anim54_{*this, QStringLiteral("anim54")};
    lab::fw::PropEcran anim55_{*this, QStringLiteral("anim55")};
    lab::fw::PropEcran systSol_{*this, QStringLiteral("systSol")};
    lab::fw::PropEcran boum_{*this, QStringLiteral("boum")};
    lab::fw::PropEcran mainFronde_{*this, QStringLiteral("anim52.mainFronde")};
    lab::fw::PropEcran fronde_{*this, QStringLiteral("anim52.fronde")};
    lab::fw::PropEcran bouton_{*this, QStringLiteral("anim52.bouton")};
    lab::fw::PropEcran force1_{*this, QStringLiteral("anim52.force1")};
    lab::fw::PropEcran rectiligne_{*this, QStringLiteral("anim52.rectiligne")};
    lab::fw::PropEcran circulaire_{*this, QStringLiteral("anim52.circulaire")};
    lab::fw::PropEcran etiq1_{*this, QStringLiteral("anim52.etiq1")};
    lab::fw::PropEcran etiq2_{*this, QStringLiteral("anim52.etiq2")};
    lab::fw::PropEcran aster1_{*this, QStringLiteral("anim53.aster1")};
    lab::fw::PropEcran aster2_{*this, QStringLiteral("anim53.aster2")};
    lab::fw::PropEcran aster3_{*this, QStringLiteral("anim53.aster3")};
    lab::fw::PropEcran terre_{*this, QStringLiteral("anim54.terre")};
    lab::fw::PropEcran orbiteLune_{*this, QStringLiteral("anim54.orbiteLune")};
    lab::fw::PropEcran vecteur1_{*this, QStringLiteral("anim54.vecteur1")};
    lab::fw::PropEcran vecteur2_{*this, QStringLiteral("anim54.vecteur2")};
    lab::fw::PropEcran lettre1_{*this, QStringLiteral("anim54.lettre1")};
    lab::fw::PropEcran lettre2_{*this, QStringLiteral("anim54.lettre2")};
    lab::fw::PropEcran canon_{*this, QStringLiteral("anim55.canon")};
    lab::fw::PropEcran trajObus_{*this, QStringLiteral("anim55.canon.traj_obus")};
};

}

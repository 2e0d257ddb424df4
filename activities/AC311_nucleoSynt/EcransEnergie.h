#pragma once
// Screen 6, fusion in a star, and screen 7, fission in a power station, each
// on a ruler whose buttons keep `ctrlUP`: the animation of a step waits on
// its first picture while the step's button is held and plays once after the
// release over it.
#include <array>

#include "framework/controls/Controls.h"
#include "framework/shell/Ecran.h"

namespace ac311 {

class EcranFusion : public lab::fw::Ecran {
public:
    explicit EcranFusion(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

private:
    // Exactly the props given of the screen's list shown.
    void montrer(std::initializer_list<const lab::fw::PropEcran*> montres);
    void ecrireCarte(const lab::fw::PropEcran& carte, int z, int a, const QString& nom, const QString& symbole);

    lab::fw::Regle& regle_;
    lab::fw::AppuisVus appuis_;
    lab::fw::PropEcran systSol_{*this, QStringLiteral("systSol")};
    lab::fw::PropEcran fusion_{*this, QStringLiteral("fusion")};
    lab::fw::PropEcran fusion2_{*this, QStringLiteral("fusion2")};
    lab::fw::PropEcran chaleur_{*this, QStringLiteral("chaleur")};
    lab::fw::PropEcran flech1_{*this, QStringLiteral("flech1")};
    lab::fw::PropEcran nucleoS_{*this, QStringLiteral("nucleoS")};
    lab::fw::PropEcran h1_{*this, QStringLiteral("elem_H1")};
    lab::fw::PropEcran h2_{*this, QStringLiteral("elem_H2")};
    lab::fw::PropEcran h3_{*this, QStringLiteral("elem_H3")};
};

class EcranFission : public lab::fw::Ecran {
public:
    explicit EcranFission(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

private:
    void uneFission();
    void reactionEnChaine();
    // A nucleus that has split: stopped, its neutrons gone.
    void terminer(const lab::fw::PropEcran& noyau) const;

    lab::fw::Regle& regle_;
    lab::fw::AppuisVus appuis_;
    lab::fw::PropEcran centrale_{*this, QStringLiteral("centrale")};
    lab::fw::PropEcran uranium_{*this, QStringLiteral("element_U")};
    lab::fw::PropEcran fission_{*this, QStringLiteral("fission")};
    lab::fw::PropEcran bilan_{*this, QStringLiteral("bilanEnerg")};
    lab::fw::PropEcran noyaux_[3] = {{*this, QStringLiteral("fission.fission0")},
                                     {*this, QStringLiteral("fission.fission1")},
                                     {*this, QStringLiteral("fission.fission2")}};
};

}

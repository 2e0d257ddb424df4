#pragma once
// Screen 7: infrasound and ultrasound. Three labels stand for three sounds:
// pressing one plays its sound and shows its signal, dropping it on a slot of
// the scale of frequencies names its frequency when the slot is right; a slot
// another label holds sends it home. Once the three are right, the scale
// shows the audible range (step 1).
#include "framework/shell/Ecran.h"

namespace ap311 {

class AP311_FrequenSon;

class EcranInfrasons : public lab::fw::Ecran {
public:
    EcranInfrasons(lab::fw::CoquilleActivite& a, AP311_FrequenSon& c);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void sortie() override;

    void couperSon(lab::Event& e);

private:
    void silence();
    // Label n has been dropped, on a slot or home.
    void deposee(unsigned n);
    void renommer();
    AP311_FrequenSon& c_;
    lab::fw::PropEcran sons_[3] = {{*this, QStringLiteral("Son1")}, {*this, QStringLiteral("Son2")}, {*this, QStringLiteral("Son3")}};
    lab::fw::PropEcran etiquettes_[3] = {
        {*this, QStringLiteral("Son1.etiquette")}, {*this, QStringLiteral("Son2.etiquette")}, {*this, QStringLiteral("Son3.etiquette")}};
    lab::fw::PropEcran smileys_[3] = {
        {*this, QStringLiteral("smiley1")}, {*this, QStringLiteral("smiley2")}, {*this, QStringLiteral("smiley3")}};
    lab::fw::PropEcran echelle_{*this, QStringLiteral("echelleSons")};
};


}

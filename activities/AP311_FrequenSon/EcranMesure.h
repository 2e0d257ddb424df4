#pragma once
// Screens 4 and 5: measuring a note, one step machine for both. The pupil
// plays a scale on the virtual keyboard (step 0), launches the acquisition
// program with "Go !" (step 1), plays Do and watches its signal recorded
// (step 2), zooms until the bracket over 0.1 s shows (step 3) and, at zoom
// 0.5, counts the motifs (step 4). Screen 4 on the clarinet, screen 5 on the
// violin. Screen 6 measures Do, Mi and La on the violin (pitch).
#include "framework/shell/Ecran.h"

namespace ap311 {

class PianoVirtuel;
class AcquisAudio;

// What the computer's programs look like on one screen.
struct Ordi2 {
    lab::PropRef piano, acquisition;
    PianoVirtuel* clavier = nullptr;
    AcquisAudio* exao = nullptr;
};

// The props of the computer that a screen's update uses, looked up once an entry.
struct PropsOrdi2 {
    explicit PropsOrdi2(const lab::fw::Ecran& e);
    Ordi2 ordi() const;
    lab::fw::PropEcran piano, acquisition, masque, courbe0, decalage, etiqFreq, zooms, btClarinet, btViolon;
};

class EcranMesure : public lab::fw::Ecran {
public:
    // instrument 1: the clarinet (screen 4); 2: the violin (screen 5).
    EcranMesure(lab::fw::CoquilleActivite& a, int instrument);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void masquerAccueil(lab::Event& e);

private:
    int instrument_;
    PropsOrdi2 o_{*this};
};

class EcranHauteur : public lab::fw::Ecran {
public:
    explicit EcranHauteur(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void masquerAccueil(lab::Event& e);

private:
    PropsOrdi2 o_{*this};
    lab::fw::PropEcran cases_[3] = {{*this, QStringLiteral("cacDo")}, {*this, QStringLiteral("cacMi")}, {*this, QStringLiteral("cacLa")}};
};

// The set-up both kinds of screens share (the computer's place and size are
// the library's): the keyboard on `imageClavier` with `instrument` chosen, the program behind its
// welcome panel on curve `image`, zoom buttons hidden.
void preparerOrdi2(const Ordi2& o, int imageClavier, int instrument, int image);

}

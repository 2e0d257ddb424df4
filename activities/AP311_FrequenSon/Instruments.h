#pragma once
// The two programs on the computer of screens 4 to 6: the virtual keyboard
// (class pianoVirtuel) and the audio acquisition program (class acquisAudio).
#include <QString>
#include <vector>
#include "framework/controls/Graphe.h"
#include "platform/Prop.h"

namespace ap311 {

// A part of a program by its path from the program, looked up again only once
// the one found has left the display: what the ticks use.
class Partie {
public:
    explicit Partie(QString chemin) : chemin_(std::move(chemin)) {}
    const lab::PropRef& de(const lab::Prop& programme);

private:
    QString chemin_;
    lab::PropRef p_;
};

// One octave of seven white keys `not1`..`not7` and five sharps `diz1`..`diz5`,
// the key-name field `noteMus`, the hidden sound prop `sonClarinette` (the
// instrument of the keyboard's frame: 1 clarinet, 2 and 3 violin) and the two
// instrument buttons with their pictures and tick boxes. Frame 3 also tracks
// the presses and releases of Do, Mi and La.
class PianoVirtuel : public lab::Behaviour {
public:
    explicit PianoVirtuel(lab::Prop& p);

    QString notMusic[8];
    QString notDies[6];
    unsigned noNote = 0;
    int ctrl[8] = {};  // ctrl[1]..ctrl[7]: 1 once white key N was pressed
    unsigned ctrlGamme = 0;
    bool ctrlUp1 = false;
    unsigned ctrlNotePress = 0;

    void initialierPiano();
    void nommerNote(lab::Event& e);
    void nommerRien(lab::Event& e);
    void jouerNote(lab::Event& e);
    void jouerDiez(lab::Event& e);
    void faireSilence(lab::Event& e);
    void choisirInstrument(lab::Event& e);
    void toucheBas(lab::Event& e);
    void toucheHaut(lab::Event& e);

    // The instrument chosen: 1 clarinet (keyboard frame 1), 2 violin (frame 2).
    void montrerInstrument(int instrument);

    // The number at character 3 of a key's name ("not6": 6).
    static unsigned numero(const lab::Prop& touche);

private:
    void brancher();
    Partie clarinette_{QStringLiteral("clarinet")}, cacClarinette_{QStringLiteral("cac_Clarinet")},
        violon_{QStringLiteral("violon")}, cacViolon_{QStringLiteral("cac_Violon")};
};

// The acquisition program: welcome panel `accueil` with "Go !" (`btLancer`),
// zoom buttons `Bt_Zooms` (`Bt_ZoomP`, `Bt_ZoomM`) and the graph: the curve
// `courbe0` under the recording cover `masque` (both in `courbe`, clipped to
// the graph's window), the time axis `echelleTps`, the bracket `decalage`,
// its arrows and the read-out `etiqFreq`. The zoom is a whole number of
// tenths, 1 to 50.
class AcquisAudio : public lab::Behaviour {
public:
    explicit AcquisAudio(lab::Prop& p);
    ~AcquisAudio() override;

    unsigned zoom = 1;
    void fixerZoom(unsigned z);
    double echelle() const { return zoom / 10.0; }

    void zoomerCourbe(lab::Event& e);
    void actualiserExao(lab::Event& e);

    // The curve's window in the graph (the bracket's left end is x 0).
    static const QRectF kFenetre;
    // Pixels a second of the curve at scale 1: at zoom 0.5 the bracket's 200 px are 0.1 s.
    static constexpr double kPixelsParSeconde = 4000;
    // Time between two samples of a curve: 4 a pixel at scale 1.
    static constexpr double kPas = 0.25 / kPixelsParSeconde;

private:
    Partie zoomM_{QStringLiteral("Bt_Zooms.Bt_ZoomM")}, zoomP_{QStringLiteral("Bt_Zooms.Bt_ZoomP")},
        echelleTps_{QStringLiteral("graphique.echelleTps")}, decalage_{QStringLiteral("graphique.decalage")},
        flecheG_{QStringLiteral("graphique.flecheG")}, flecheD_{QStringLiteral("graphique.flecheD")},
        etiqFreq_{QStringLiteral("graphique.etiqFreq")}, courbe0_{QStringLiteral("graphique.courbe.courbe0")};
    void dessinerCourbe();
    lab::fw::Graphe graphe_;
    std::vector<lab::fw::Serie> courbes_;  // per frame of courbe0
};

// The holder of courbe0 and its cover: its frame 1 puts courbe0 at x 0.
class CourbesMask : public lab::Behaviour {
public:
    explicit CourbesMask(lab::Prop& p);
};

}

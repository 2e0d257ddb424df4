#pragma once
// The stopwatch of screens 2 and 3: pointed at, it comes out of its case;
// then it and the beaker in use grow over a darkening grey backdrop; pressed
// and released, it starts, each cycle of its dial counting one minute, and
// the thermometer in the tube reads the minute's temperature.
#include <QString>
#include <array>
#include <optional>
#include "framework/shell/Ecran.h"

namespace ac507 {

// The thermometer's read-outs, minute 0 to minute 11 (and after).
using Releves = std::array<QString, 12>;

class Chronometre {
public:
    // `lancee`: the step the release starts.
    Chronometre(const lab::fw::Ecran& ecran, unsigned& etape, unsigned lancee, const Releves& releves);

    // Whole minutes counted, and the read-out of the minute.
    int temps = 0;
    QString temperature;

    void initialiser();
    // Pointer over: the stopwatch plays out of its case.
    void prendreChrono(lab::Event& e);
    // Press: the hand presses, the dial back to frame 1, `temps` 0; release:
    // the hand lifts, the dial plays and the step is `lancee`.
    void lancerChrono(lab::Event& e);

    // Once out of its case: held there, its dial on frame 1. True once out.
    bool sorti();
    // One tick of the zoom: the stopwatch and `becher` grow over the backdrop
    // (the stopwatch moved by `pasX`) until the stopwatch reaches 1.4; then
    // the end values (the stopwatch at `xFinal` if given). True at the end.
    bool zoomer(const lab::PropRef& becher, double pasX, std::optional<double> xFinal);
    // One tick of the count: the dial's label and `lecture` show the minute,
    // a full cycle of the dial adds one; from minute 11 the dial stands still.
    void compterMinutes(const lab::PropRef& lecture);
    // The dial's label, and whether the dial is playing (for tests).
    lab::PropRef cadran() const;

private:
    unsigned& etape_;
    unsigned lancee_;
    const Releves& releves_;
    lab::fw::PropEcran chronometre_;
    lab::fw::PropEcran main_;
    lab::fw::PropEcran fondGris_;
};

}

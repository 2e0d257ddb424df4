#pragma once
#include <QString>

namespace lab {

// Shortest decimal text that reads back as the same double, in fixed notation,
// never "-0" (195.4 + 5.1 -> "200.5", 100000 -> "100000", 1e-7 -> "0.0000001").
// NaN -> "NaN", infinities -> "Infinity" / "-Infinity".
QString numberToText(double v);

// Rounding half up: floor(v + 0.5); -0.5 -> 0, 2.5 -> 3, -2.5 -> -2.
double roundHalfUp(double v);

// Trims space, tab, CR and LF only, at both ends (U+00A0 stays).
QString trimXmlSpace(const QString& s);

// The character at a fixed position of an instance name, as a one-character
// text; empty when the name is shorter.
QString charAt(const QString& name, int position);

// The decimal digit at a fixed position of an instance name; -1 when absent.
int digitAt(const QString& name, int position);

}

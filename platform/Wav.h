#pragma once
#include <QString>

namespace lab::files {

// The largest sound the program plays (a WAV file's bytes).
inline constexpr qint64 kMaxSoundBytes = 16 << 20;

// What makes a regular file no sound the program can play, or empty: a
// RIFF/WAVE file of at most kMaxSoundBytes with one PCM format chunk (1 or 2
// channels, 8 000 to 96 000 Hz, 8 or 16 bits, its rates consistent) and a
// data chunk of at least one sample that lies inside the file.
QString wavProblem(const QString& path);

}

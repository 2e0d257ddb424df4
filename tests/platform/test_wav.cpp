// A sound a library names is checked when the library loads: a file that is
// no playable WAV, or too large, is told with its path and never played.
#include <gtest/gtest.h>
#include <QtEndian>
#include "platform/Files.h"
#include "platform/Symbol.h"
#include "platform/Wav.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::AssetDir;
using labtest::LogCapture;

namespace {

// Returns the four bytes of v, lowest first, on a host of any byte order, so 16 becomes 10 00 00
// 00. qToLittleEndian writes as many bytes as its argument's type holds, so the buffer must be as
// long as that type.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A WAV file: its format fields, its data chunk's declared size and the
// bytes it really holds.
QByteArray wav(quint16 kind, quint16 channels, quint32 rate, quint16 bits, quint32 declared, int held)
{
    // Bytes in one sample frame: 2 for mono 16-bit, 12 for six channels of 16 bits, 3 for mono
    // 24-bit.
    const quint16 align = static_cast<quint16>(channels * bits / 8);
    QByteArray fmt = le16(kind) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
    QByteArray body = "WAVEfmt " + le32(16) + fmt + "data" + le32(declared) + QByteArray(held, '\x10');
    // The RIFF size counts the bytes really held, so a case where declared and held differ is
    // wrong in its data chunk alone: the lying header declares 100000 bytes and holds 200.
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

class Wav : public labtest::Faultless {};

TEST_F(Wav, OnlyPlayableWavFilesAreKept)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* says;  // empty: accepted
    } cases[] = {
        {"mono_16_bit", wav(1, 1, 22050, 16, 200, 200), ""},
        {"stereo_8_bit_with_a_list_chunk", [] {
             // The first 36 bytes are the RIFF header (12) and the whole format chunk (8 + 16), so
             // the cut falls just before "data". The LIST chunk holds 3 bytes and a zero that pads
             // it to an even length; a reader that skipped only 3 bytes would miss the data chunk.
             QByteArray w = wav(1, 2, 8000, 8, 10, 10);
             return w.left(36) + "LIST" + le32(3) + "abc" + '\0' + w.mid(36);
         }(), ""},
        {"empty", QByteArray(), "is not a RIFF/WAVE file"},
        {"header_only", wav(1, 1, 22050, 16, 0, 0), "has no samples"},
        {"lying_header", wav(1, 1, 22050, 16, 100000, 200), "has a data chunk that runs past the end of the file"},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(500, '\x7f'), "is not a RIFF/WAVE file"},
        {"float", wav(3, 1, 22050, 32, 8, 8), "is not PCM (format 3)"},
        {"six_channels", wav(1, 6, 22050, 16, 24, 24), "has 6 channels"},
        {"rate_4000", wav(1, 1, 4000, 16, 8, 8), "has a rate of 4000 Hz"},
        {"24_bit", wav(1, 1, 22050, 24, 6, 6), "has 24-bit samples"},
        {"no_format", "RIFF" + le32(12) + "WAVEdata" + le32(2) + "ab", "has its data before its format chunk"},
        {"no_data", wav(1, 1, 22050, 16, 0, 0).left(36), "has no data chunk"},
        {"too_large", wav(1, 1, 22050, 16, 17 << 20, 17 << 20), "is larger than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AssetDir dir(labtest::uniqueModule() + QLatin1Char('_') + QLatin1String(c.what),
                     QStringLiteral("symbol Main\n  sound 1 son.wav\n"), {{QStringLiteral("son.wav"), c.bytes}});
        LogCapture log;
        // Read after the files are written and just before the load, so the comparisons below
        // count only what the load reports.
        const int before = faultCount();
        Library lib;
        const bool loaded = lib.load(files::assetsDir(), dir.module());
        if (!*c.says) {
            EXPECT_TRUE(loaded) << log.all();
            EXPECT_EQ(faultCount(), before) << log.all();
            ASSERT_TRUE(lib.has(QStringLiteral("Main")));
            continue;
        }
        EXPECT_FALSE(loaded);
        EXPECT_EQ(faultCount(), before + 1) << log.all();
        EXPECT_TRUE(log.contains(QStringLiteral("%1:2:").arg(dir.libraryPath()))) << log.all();
        EXPECT_TRUE(log.contains(files::assetsDir() + QLatin1Char('/') + dir.module() + QStringLiteral("/son.wav ") + QLatin1String(c.says)))
            << log.all();
        acceptFaults();
    }
}

}

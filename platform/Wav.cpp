/*
 * Judges whether a sound file can be played by reading its header and chunk list, without touching
 * the samples. The checks run from cheap to detailed: opening, size, the 12-byte RIFF/WAVE header,
 * then a walk over the chunks that ends at the first problem or at the data chunk. An empty result
 * means playable; otherwise it is a phrase meant to follow the file's name.
 */
#include "platform/Wav.h"
#include <QFile>
#include <QtEndian>

namespace lab::files {

namespace {

// Both readers give the same value on any host byte order, and p needs no alignment.
quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }

}

QString wavProblem(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read");
    const qint64 size = f.size();
    if (size > kMaxSoundBytes) return QStringLiteral("is larger than %1 bytes").arg(kMaxSoundBytes);
    char head[12];
    if (f.read(head, 12) != 12 || qstrncmp(head, "RIFF", 4) != 0 || qstrncmp(head + 8, "WAVE", 4) != 0)
        return QStringLiteral("is not a RIFF/WAVE file");
    bool format = false;
    quint16 blockAlign = 0;
    qint64 at = 12;
    while (at + 8 <= size) {
        char chunk[8];
        if (!f.seek(at) || f.read(chunk, 8) != 8) break;
        // Held in 64 bits so that adding a length near 4 GiB to the offset below cannot wrap round
        // and slip past the size check.
        const qint64 length = u32(chunk + 4);
        const qint64 body = at + 8;
        if (body + length > size) return QStringLiteral("has a %1 chunk that runs past the end of the file").arg(QString::fromLatin1(chunk, 4));
        if (qstrncmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (length < 16 || f.read(fmt, 16) != 16) return QStringLiteral("has a short format chunk");
            const quint16 kind = u16(fmt), channels = u16(fmt + 2), bits = u16(fmt + 14);
            const quint32 rate = u32(fmt + 4), byteRate = u32(fmt + 8);
            blockAlign = u16(fmt + 12);
            if (kind != 1) return QStringLiteral("is not PCM (format %1)").arg(kind);
            if (channels < 1 || channels > 2) return QStringLiteral("has %1 channels (1 or 2)").arg(channels);
            if (rate < 8000 || rate > 96000) return QStringLiteral("has a rate of %1 Hz (8000 to 96000)").arg(rate);
            if (bits != 8 && bits != 16) return QStringLiteral("has %1-bit samples (8 or 16)").arg(bits);
            // For example, 16-bit stereo at 44100 Hz needs a block of 2 * 16 / 8 = 4 bytes and
            // 176400 bytes per second.
            if (blockAlign != channels * bits / 8 || byteRate != rate * blockAlign)
                return QStringLiteral("has a format chunk whose rates do not agree");
            format = true;
        } else if (qstrncmp(chunk, "data", 4) == 0) {
            if (!format) return QStringLiteral("has its data before its format chunk");
            if (length < blockAlign || length == 0) return QStringLiteral("has no samples");
            // The walk ends here, so chunks after the data are not examined.
            return {};
        }
        // Chunks are padded to an even length.
        at = body + length + (length & 1);
    }
    return format ? QStringLiteral("has no data chunk") : QStringLiteral("has no format chunk");
}

}

#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace lab::files {

// The folder of the installed program: modules, banks and assets are found
// relative to it, never to the current directory.
QString programDir();
// Tests and tools may point it elsewhere.
void setProgramDir(const QString& dir);
QString assetsDir();
// Absolute path of a program-relative path; empty if the path is absolute or
// climbs out of the program's folder.
QString resolve(const QString& relative);
// Whether a cleaned path lies strictly inside a folder (both absolute).
bool inside(const QString& path, const QString& folder);

// The most the program reads of each kind of file.
inline constexpr qint64 kMaxTextBytes = 1 << 20;      // question banks and other texts
inline constexpr qint64 kMaxLibraryBytes = 4 << 20;   // library.txt
inline constexpr qint64 kMaxPictureBytes = 8 << 20;   // SVG pictures

// Whether the path names a regular file (after links): not a folder, a FIFO,
// a socket or a device.
bool isRegularFile(const QString& path);
// Reads a whole regular file of at most maxBytes. Anything else (missing,
// not a regular file, larger) is refused at once, without waiting on the
// file, and logged with its path.
std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes);
// Reads a UTF-8 text file by program-relative path (at most kMaxTextBytes);
// logs and returns nothing on failure. Invalid UTF-8 is logged and read
// with replacement characters.
std::optional<QString> readText(const QString& relative);
// Decodes UTF-8; a malformed sequence is logged once with `path`.
QString decodeUtf8(const QByteArray& bytes, const QString& path);

}

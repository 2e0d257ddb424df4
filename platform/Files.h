#pragma once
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
// Reads a UTF-8 text file by program-relative path; logs and returns nothing on failure.
std::optional<QString> readText(const QString& relative);

}

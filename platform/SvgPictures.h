#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace lab {

// The text of an SVG file as it may be parsed: the pictures its <image>
// elements name by file (relative to the SVG, inside `assetsRoot`, regular
// files, of a raster format, within the picture cap with the SVG) are put
// inside it, so that the SVG parser never opens a file of its own. Nothing,
// with each fault logged as `path`:line, for any other picture.
std::optional<QByteArray> withPicturesInside(const QByteArray& svg, const QString& path, const QString& assetsRoot);

}

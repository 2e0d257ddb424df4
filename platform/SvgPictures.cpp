#include "platform/SvgPictures.h"
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <vector>
#include "platform/Files.h"
#include "platform/Log.h"

namespace lab {

namespace {

constexpr qint64 kMaxPixels = 4096 * 4096;

// What keeps the SVG parser from decoding a picture as a raster of a bounded
// size, or nothing: an SVG inside would name files of its own.
QString rasterFault(const QByteArray& b)
{
    const bool raster = b.startsWith("\x89PNG\r\n\x1a\n") || b.startsWith("\xff\xd8\xff") || b.startsWith("GIF87a") ||
                        b.startsWith("GIF89a") || b.startsWith("BM") || (b.startsWith("RIFF") && b.mid(8, 4) == "WEBP");
    if (!raster) return QStringLiteral("not a PNG, JPEG, GIF, BMP or WebP image");
    // Its size from its header, before anything is decoded.
    QBuffer buffer;
    buffer.setData(b);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    if (!size.isValid()) return QStringLiteral("an unreadable image");
    if (qint64(size.width()) * size.height() > kMaxPixels) return QStringLiteral("larger than 4096 x 4096 pixels");
    return {};
}

// The attributes that name an <image>'s picture, read as the SVG parser reads
// them (by their written names, without namespaces).
constexpr const char* kHrefs[] = {"xlink:href", "href"};

bool isImage(const QXmlStreamReader& xml)
{
    return xml.tokenType() == QXmlStreamReader::StartElement && xml.qualifiedName() == QLatin1String("image");
}

}

std::optional<QByteArray> withPicturesInside(const QByteArray& svg, const QString& path, const QString& assetsRoot)
{
    // No element of that name can hide in an ASCII-compatible text without it.
    if (!svg.contains("image") && !svg.contains('\0')) return svg;

    // First the file as the parser reads it (in its own encoding): every
    // picture checked, those from files read.
    std::vector<std::pair<qint64, QByteArray>> named;  // line, bytes
    bool ok = true;
    qint64 budget = files::kMaxPictureBytes - svg.size();
    QXmlStreamReader xml(svg);
    xml.setNamespaceProcessing(false);
    auto fault = [&](const QString& what) {
        qCWarning(lcAssets).noquote() << QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(what);
        ok = false;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!isImage(xml)) continue;
        const auto attrs = xml.attributes();
        for (const char* name : kHrefs) {
            const QString href = attrs.value(QLatin1String(name)).toString();
            if (href.isEmpty()) continue;
            if (href.startsWith(QLatin1String("data"))) {
                // Decoded by the parser as it does: what follows the last "base64,".
                const qsizetype at = href.lastIndexOf(QLatin1String("base64,"));
                const QString why = at < 0 ? QString() : rasterFault(QByteArray::fromBase64(href.mid(at + 7).toLatin1()));
                if (!why.isEmpty()) fault(QStringLiteral("picture inside is %1").arg(why));
                continue;
            }
            const QString full = QDir::cleanPath(QFileInfo(path).absolutePath() + QLatin1Char('/') + href);
            std::optional<QByteArray> bytes;
            if (QDir::isAbsolutePath(href) || href.contains(QLatin1Char(':')) || !files::inside(full, assetsRoot))
                fault(QStringLiteral("picture outside the assets folder: %1").arg(href));
            else if (!(bytes = files::readFile(full, files::kMaxPictureBytes)))
                fault(QStringLiteral("unreadable picture %1").arg(full));
            else if (bytes->size() > budget)
                fault(QStringLiteral("the SVG and its pictures are larger than %1 bytes").arg(files::kMaxPictureBytes));
            else if (const QString why = rasterFault(*bytes); !why.isEmpty())
                fault(QStringLiteral("picture %1 is %2").arg(full, why));
            if (!ok) continue;
            budget -= bytes->size();
            named.push_back({xml.lineNumber(), *bytes});
        }
    }
    if (!ok) return std::nullopt;
    if (named.empty()) return svg;

    // Then, in UTF-8 only, each of those names replaced by the bytes, where
    // it is written in its start tag.
    const QString encoding = xml.documentEncoding().toString();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(svg);
    auto refuse = [&](qint64 line, const QString& what) {
        qCWarning(lcAssets).noquote() << QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what);
        return std::nullopt;
    };
    if ((!encoding.isEmpty() && encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0) || decoder.hasError() ||
        svg.contains('\0'))
        return refuse(named.front().first, QStringLiteral("pictures inside an SVG file that is not UTF-8"));
    QXmlStreamReader again(text);
    again.setNamespaceProcessing(false);
    QString out;
    qsizetype copied = 0, tokenStart = 0;
    std::size_t next = 0;
    while (!again.atEnd()) {
        again.readNext();
        const qsizetype tokenEnd = again.characterOffset();
        if (isImage(again)) {
            const auto attrs = again.attributes();
            for (const char* name : kHrefs) {
                const QString href = attrs.value(QLatin1String(name)).toString();
                if (href.isEmpty() || href.startsWith(QLatin1String("data")) || next == named.size()) continue;
                const QRegularExpression re(QStringLiteral(R"((?<![\w:.-])%1\s*=\s*(["'])(.*?)\1)")
                                                .arg(QRegularExpression::escape(QLatin1String(name))),
                                            QRegularExpression::DotMatchesEverythingOption);
                const auto m = re.match(text.mid(tokenStart, tokenEnd - tokenStart));
                if (!m.hasMatch() || tokenStart + m.capturedStart(2) < copied)
                    return refuse(again.lineNumber(), QStringLiteral("picture reference %1 not found where it is written").arg(href));
                out += text.mid(copied, tokenStart + m.capturedStart(2) - copied);
                out += QStringLiteral("data:;base64,") + QString::fromLatin1(named[next++].second.toBase64());
                copied = tokenStart + m.capturedEnd(2);
            }
        }
        tokenStart = tokenEnd;
    }
    if (next != named.size()) return refuse(named.front().first, QStringLiteral("pictures inside the SVG read differently"));
    out += text.mid(copied);
    return out.toUtf8();
}

}

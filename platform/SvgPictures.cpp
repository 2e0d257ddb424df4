#include "platform/SvgPictures.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include "platform/Files.h"
#include "platform/Log.h"

namespace lab {

namespace {

// Pictures the SVG parser decodes as rasters; an SVG inside would name files
// of its own.
bool rasterFormat(const QByteArray& b)
{
    return b.startsWith("\x89PNG\r\n\x1a\n") || b.startsWith("\xff\xd8\xff") || b.startsWith("GIF87a") ||
           b.startsWith("GIF89a") || b.startsWith("BM") || (b.startsWith("RIFF") && b.mid(8, 4) == "WEBP");
}

}

std::optional<QByteArray> withPicturesInside(const QByteArray& svg, const QString& path, const QString& assetsRoot)
{
    // Read as the SVG parser reads it: attributes by their written names.
    const QString text = QStringDecoder(QStringDecoder::Utf8)(svg);
    QXmlStreamReader xml(text);
    xml.setNamespaceProcessing(false);
    QString out;
    qsizetype copied = 0, tokenStart = 0;
    bool ok = true, embedded = false;
    qint64 budget = files::kMaxPictureBytes - svg.size();
    auto fault = [&](const QString& what) {
        qCWarning(lcAssets).noquote() << QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(what);
        ok = false;
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        const qsizetype tokenEnd = xml.characterOffset();
        if (token != QXmlStreamReader::StartElement || xml.qualifiedName() != QLatin1String("image")) {
            tokenStart = tokenEnd;
            continue;
        }
        const auto attrs = xml.attributes();
        for (const char* name : {"xlink:href", "href"}) {
            const QString href = attrs.value(QLatin1String(name)).toString();
            if (href.isEmpty()) continue;
            if (href.startsWith(QLatin1String("data"))) {
                // Decoded by the parser as it does: what follows the last "base64,".
                const qsizetype at = href.lastIndexOf(QLatin1String("base64,"));
                if (at >= 0 && !rasterFormat(QByteArray::fromBase64(href.mid(at + 7).toLatin1())))
                    fault(QStringLiteral("picture inside is not a PNG, JPEG, GIF, BMP or WebP image"));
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
            else if (!rasterFormat(*bytes))
                fault(QStringLiteral("picture %1 is not a PNG, JPEG, GIF, BMP or WebP image").arg(full));
            if (!ok) continue;
            budget -= bytes->size();
            // The value as written in the start tag, replaced by the bytes.
            const QRegularExpression re(QStringLiteral(R"((?<![\w:.-])%1\s*=\s*(["'])(.*?)\1)")
                                            .arg(QRegularExpression::escape(QLatin1String(name))),
                                        QRegularExpression::DotMatchesEverythingOption);
            const auto m = re.match(text.mid(tokenStart, tokenEnd - tokenStart));
            if (!m.hasMatch() || tokenStart + m.capturedStart(2) < copied) {
                fault(QStringLiteral("unreadable picture reference %1").arg(href));
                continue;
            }
            out += text.mid(copied, tokenStart + m.capturedStart(2) - copied);
            out += QStringLiteral("data:;base64,") + QString::fromLatin1(bytes->toBase64());
            copied = tokenStart + m.capturedEnd(2);
            embedded = true;
        }
        tokenStart = tokenEnd;
    }
    if (!ok) return std::nullopt;
    if (!embedded) return svg;
    const QString encoding = xml.documentEncoding().toString();
    if (!encoding.isEmpty() && encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0) {
        qCWarning(lcAssets).noquote() << QStringLiteral("%1:1: pictures inside an SVG file in %2, not UTF-8").arg(path, encoding);
        return std::nullopt;
    }
    out += text.mid(copied);
    return out.toUtf8();
}

}

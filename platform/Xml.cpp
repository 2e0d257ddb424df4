/*
 * Turns XML text into a tree of elements, or into nothing at all when any part is refused. Parsing
 * first scans the raw text for start tags with too many attributes, then feeds the stream reader's
 * tokens to a stack of open elements, whose top receives new children and text. The tree reaches
 * the document only after the last check, so callers never see a partial one. Lookups that find
 * nothing return a shared empty element, which lets them be chained without null checks.
 */
#include "platform/Xml.h"
#include <QXmlStreamReader>
#include "platform/Helpers.h"
#include "platform/Log.h"

namespace lab {

namespace {
// Deeper documents are refused: that keeps the tree's (recursive) destruction
// shallow. Question banks nest a handful of levels.
constexpr int maxDepth = 256;
// The reader checks an element's attributes pairwise; no file of ours needs
// many, so a start tag with more is refused before the reader sees it.
constexpr int maxAttributes = 64;

// The line of the first start tag with more than maxAttributes attributes
// (counted as '=' outside quotes), or 0. Comments, CDATA, processing
// instructions, declarations and end tags are skipped.
int lineOfCrowdedTag(const QString& text)
{
    const qsizetype n = text.size();
    int line = 1;
    // Moves i just past the end marker, counting the newlines on the way so that later line
    // numbers stay right. Without a marker it goes to the end of the text, which ends the scan and
    // leaves the malformation to the reader.
    auto skipTo = [&](qsizetype& i, QLatin1String end) {
        const qsizetype at = text.indexOf(end, i);
        const qsizetype stop = at < 0 ? n : at + end.size();
        for (; i < stop; ++i)
            if (text[i] == QLatin1Char('\n')) ++line;
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n')) ++line;
        if (c != QLatin1Char('<')) {
            ++i;
            continue;
        }
        const QStringView rest = QStringView(text).mid(i);
        if (rest.startsWith(QLatin1String("<!--"))) skipTo(i, QLatin1String("-->"));
        else if (rest.startsWith(QLatin1String("<![CDATA["))) skipTo(i, QLatin1String("]]>"));
        else if (rest.startsWith(QLatin1String("<?"))) skipTo(i, QLatin1String("?>"));
        else if (rest.startsWith(QLatin1String("<!")) || rest.startsWith(QLatin1String("</"))) skipTo(i, QLatin1String(">"));
        else {
            // Kept apart from the running count because a tag may span several lines, and the
            // report names the one it starts on.
            const int tagLine = line;
            int equals = 0;
            QChar quote;
            for (++i; i < n; ++i) {
                const QChar t = text[i];
                if (t == QLatin1Char('\n')) ++line;
                // Inside quotes only the same quote character matters, so an '=' or '>' in a value
                // such as "a=b>c" neither counts nor ends the tag.
                if (!quote.isNull()) {
                    if (t == quote) quote = QChar();
                } else if (t == QLatin1Char('"') || t == QLatin1Char('\'')) {
                    quote = t;
                } else if (t == QLatin1Char('=')) {
                    // The 64th '=' still passes; the 65th ends the scan at once.
                    if (++equals > maxAttributes) return tagLine;
                } else if (t == QLatin1Char('>')) {
                    ++i;
                    break;
                }
            }
        }
    }
    return 0;
}
}

QString XmlElement::attribute(const QString& name) const
{
    for (const auto& [key, value] : attributes_)
        if (key == name) return value;
    return {};
}

// The reference belongs to this element's tree, so it is good only while the document keeps that
// tree.
const XmlElement& XmlElement::child(int i) const
{
    if (i < 0 || i >= childCount()) return empty();
    return *children_[static_cast<std::size_t>(i)];
}

const XmlElement& XmlElement::child(const QString& name) const
{
    for (const auto& c : children_)
        if (c->name_ == name) return *c;
    return empty();
}

// One immutable instance serves all failed lookups. Its own children are looked up here again, so
// a chain of missing names ends in empty text.
const XmlElement& XmlElement::empty()
{
    static const XmlElement none;
    return none;
}

bool XmlDocument::parse(const QString& text, const QString& path)
{
    // Dropped before anything can fail, so a refused text does not leave the previous document's
    // tree in place.
    root_.reset();
    if (const int crowded = lineOfCrowdedTag(text)) {
        qCWarning(lcFiles).noquote().nospace()
            << "XML refused: " << path << ":" << crowded << ": an element with more than " << maxAttributes << " attributes";
        return false;
    }
    QXmlStreamReader reader(text);
    std::unique_ptr<XmlElement> root;
    // The path from the root to the current element. These pointers own nothing; they stay valid
    // while a parent's child list grows because the elements themselves live on the heap.
    std::vector<XmlElement*> open;
    QString problem;

    // The breaks below leave only the switch; it is a non-empty problem that stops the loop.
    while (problem.isEmpty() && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Tested before the element is added: with 256 elements open, one more is refused.
            if (static_cast<int>(open.size()) >= maxDepth) {
                problem = QStringLiteral("elements nested deeper than %1").arg(maxDepth);
                break;
            }
            auto element = std::make_unique<XmlElement>();
            element->name_ = reader.qualifiedName().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            element->attributes_.reserve(static_cast<std::size_t>(attributes.size()));
            for (const QXmlStreamAttribute& a : attributes)
                element->attributes_.emplace_back(a.qualifiedName().toString(), a.value().toString());
            // Taken before ownership moves into the root or the parent, since the stack needs the
            // address afterwards.
            XmlElement* raw = element.get();
            if (open.empty()) {
                if (root) {
                    problem = QStringLiteral("more than one root element");
                    break;
                }
                root = std::move(element);
            } else {
                open.back()->children_.push_back(std::move(element));
            }
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                // Trimmed at the end tag, not piece by piece, because text can arrive in several
                // runs: in "<a>x <b/>y</a>" the space after x must survive, giving "x y".
                open.back()->text_ = trimXmlSpace(open.back()->text_);
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            // Text goes to the innermost open element, so a parent's text does not include that of
            // its children.
            if (!open.empty()) open.back()->text_ += reader.text();
            break;
        case QXmlStreamReader::DTD:
            problem = QStringLiteral("document type declarations are not accepted");
            break;
        case QXmlStreamReader::EntityReference:
            problem = QStringLiteral("unresolved entity &%1;").arg(reader.name().toString());
            break;
        case QXmlStreamReader::Invalid:
            problem = reader.errorString();
            break;
        default:
            break;
        }
    }
    // These fallbacks run from specific to general, each keeping a problem already found, so the
    // log names the first cause.
    if (problem.isEmpty() && reader.hasError()) problem = reader.errorString();
    if (problem.isEmpty() && !root) problem = QStringLiteral("no root element");
    if (problem.isEmpty() && !open.empty()) problem = QStringLiteral("unclosed element");

    if (!problem.isEmpty()) {
        qCWarning(lcFiles).noquote().nospace()
            << "XML refused: " << path << ":" << reader.lineNumber() << ": " << problem;
        return false;
    }
    root_ = std::move(root);
    return true;
}

const XmlElement& XmlDocument::root() const
{
    return root_ ? *root_ : XmlElement::empty();
}

}

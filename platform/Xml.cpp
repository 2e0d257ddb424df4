/*
 * Turns XML text into a tree of owned elements in one pass of a pull reader, and serves lookups on
 * that tree. While parsing, a stack of raw pointers holds the elements still open; the last one
 * receives text and children, while ownership runs down from the root through unique_ptr. The new
 * tree stays local until the end and is handed over only when no problem was found, so a document
 * holds a complete tree or none. Element lookups that fail give one shared empty element, so calls
 * can be chained without null checks.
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
}

QString XmlElement::attribute(const QString& name) const
{
    for (const auto& [key, value] : attributes_)
        if (key == name) return value;
    return {};
}

const XmlElement& XmlElement::child(int i) const
{
    // Both ends are tested before the cast below, where a negative index would become a huge
    // unsigned one.
    if (i < 0 || i >= childCount()) return empty();
    return *children_[static_cast<std::size_t>(i)];
}

const XmlElement& XmlElement::child(const QString& name) const
{
    for (const auto& c : children_)
        if (c->name_ == name) return *c;
    return empty();
}

const XmlElement& XmlElement::empty()
{
    static const XmlElement none;
    return none;
}

bool XmlDocument::parse(const QString& text, const QString& path)
{
    // The old tree goes before reading starts, so a failed second parse leaves a null document.
    // References taken from that tree end here.
    root_.reset();
    QXmlStreamReader reader(text);
    std::unique_ptr<XmlElement> root;
    std::vector<XmlElement*> open;
    QString problem;

    while (problem.isEmpty() && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Tested before the push: the root is level 1, and an element opening while 256 are
            // open is refused.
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
            // Taken before the move below empties the unique_ptr. The element itself stays where
            // it is on the heap, even when the vector that owns it grows.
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
                // Trimmed only at the end tag, because text can arrive in pieces around child
                // elements: "a " and " c" must keep their inner spaces and give "a  c".
                open.back()->text_ = trimXmlSpace(open.back()->text_);
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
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

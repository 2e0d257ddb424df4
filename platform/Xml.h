#pragma once
#include <QString>
#include <memory>
#include <vector>

namespace lab {

// A read-only XML element tree built with QXmlStreamReader. No DTD is accepted
// and no entity is expanded: a document with a DTD, an unknown entity or any
// malformation parses to nothing and logs one line with its path and line.
class XmlElement {
public:
    const QString& name() const { return name_; }
    // Text content (concatenated character data of this element), trimmed of
    // space, tab, CR and LF only.
    const QString& text() const { return text_; }
    // Attribute value; empty text when absent.
    QString attribute(const QString& name) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // i-th child element (0-based); an empty element when out of range.
    const XmlElement& child(int i) const;
    // First child element with that name, in any order; an empty element when absent.
    const XmlElement& child(const QString& name) const;
    // Text of the first child element with that name; empty when absent.
    QString childText(const QString& name) const { return child(name).text(); }
    bool isNull() const { return name_.isEmpty(); }

    static const XmlElement& empty();

private:
    friend class XmlDocument;
    QString name_;
    QString text_;
    std::vector<std::pair<QString, QString>> attributes_;
    std::vector<std::unique_ptr<XmlElement>> children_;
};

class XmlDocument {
public:
    // Parses text; `path` only names the source in log lines. Returns false
    // (and logs) on any error, leaving the document null.
    bool parse(const QString& text, const QString& path);
    bool isNull() const { return !root_; }
    // The root element; an empty element for a null document.
    const XmlElement& root() const;
private:
    std::unique_ptr<XmlElement> root_;
};

}

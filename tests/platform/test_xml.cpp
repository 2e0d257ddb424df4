/*
 * Feeds XML text to XmlDocument::parse and checks both the tree it builds and the way it refuses
 * bad input. Texts that must parse mostly go through accepted(), which also requires that no fault
 * was counted; the refused ones run through one parameterised test that requires a null document
 * and exactly one more fault. Fault counts are compared with a value read just before the parse,
 * since the counter keeps running from test to test. The last test installs a Qt message handler
 * to read the log line itself.
 */
#include <gtest/gtest.h>
#include <QStringList>
#include <cctype>
#include <ostream>
#include <string>
#include "platform/Log.h"
#include "platform/Xml.h"

namespace {

using lab::XmlDocument;
using lab::XmlElement;

// Parses a document that must be accepted.
XmlDocument accepted(const QString& text)
{
    // The checks here are EXPECTs, so a failed parse is reported and the document is still
    // returned. A caller that goes on to read children by index should first assert what it needs,
    // as the bank test does with isNull and childCount.
    XmlDocument doc;
    const int before = lab::faultCount();
    EXPECT_TRUE(doc.parse(text, QStringLiteral("test.xml"))) << text.toStdString();
    EXPECT_EQ(lab::faultCount(), before) << text.toStdString();
    return doc;
}

TEST(Xml, ReadsABank)
{
    const XmlDocument doc = accepted(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- practice bank -->\n"
        "<ph>\n"
        "  <devoir id=\"1\" niveau=\"a&amp;b\">\n"
        "    <enonce>\n      Calcule la somme.\n    </enonce>\n"
        "    <reponse>405</reponse>\n"
        "  </devoir>\n"
        "  <devoir id=\"2\">\n"
        "    <reponse>12.18</reponse>\n"
        "    <?editor note?>\n"
        "    <enonce>Second</enonce>\n"
        "    <aide/>\n"
        "  </devoir>\n"
        "</ph>\n"));
    ASSERT_FALSE(doc.isNull());
    const XmlElement& ph = doc.root();
    EXPECT_EQ(ph.name(), u"ph");
    EXPECT_EQ(ph.text(), QString()); // only layout space between children
    ASSERT_EQ(ph.childCount(), 2);

    const XmlElement& first = ph.child(0);
    EXPECT_EQ(first.name(), u"devoir");
    EXPECT_EQ(first.attribute(QStringLiteral("id")), u"1");
    EXPECT_EQ(first.attribute(QStringLiteral("niveau")), u"a&b");
    EXPECT_EQ(first.childText(QStringLiteral("enonce")), u"Calcule la somme.");
    EXPECT_EQ(first.childText(QStringLiteral("reponse")), u"405");

    // Children are found by name whatever their order.
    const XmlElement& second = ph.child(1);
    EXPECT_EQ(second.attribute(QStringLiteral("id")), u"2");
    EXPECT_EQ(second.childText(QStringLiteral("enonce")), u"Second");
    EXPECT_EQ(second.childText(QStringLiteral("reponse")), u"12.18");
    // The processing instruction between the elements is not a child: only reponse, enonce and
    // aide count.
    EXPECT_EQ(second.childCount(), 3);

    // Present but empty, versus absent.
    EXPECT_FALSE(second.child(QStringLiteral("aide")).isNull());
    // QString compares a null and an empty string as equal, so childText gives the same answer for
    // an empty aide and an absent indice. Only isNull on the child tells them apart.
    EXPECT_EQ(second.childText(QStringLiteral("aide")), QString());
    EXPECT_TRUE(second.child(QStringLiteral("indice")).isNull());
    EXPECT_EQ(second.childText(QStringLiteral("indice")), QString());
    EXPECT_EQ(second.attribute(QStringLiteral("niveau")), QString());
    // Compares addresses: a failed lookup returns the one shared empty element, not a fresh
    // object. That is why a lookup on its result can go on without a null check.
    EXPECT_EQ(&second.child(QStringLiteral("indice")), &XmlElement::empty());

    // Out of range and absent lookups chain harmlessly.
    EXPECT_TRUE(ph.child(2).isNull());
    EXPECT_TRUE(ph.child(-1).isNull());
    EXPECT_TRUE(ph.child(7).child(0).child(QStringLiteral("x")).isNull());
    EXPECT_EQ(ph.child(7).childCount(), 0);
}

TEST(Xml, FirstChildOfANameWins)
{
    const XmlDocument doc = accepted(QStringLiteral("<r><a>1</a><b/><a>2</a></r>"));
    EXPECT_EQ(doc.root().childText(QStringLiteral("a")), u"1");
    // The second a is hidden from lookup by name but keeps its place, so index 2 still reaches it.
    EXPECT_EQ(doc.root().child(2).text(), u"2");
}

TEST(Xml, TextContent)
{
    // Qt's own QString::trimmed would strip U+00A0, which it counts as a space. These cases hold
    // the parser to trimming only space, tab, CR and LF.
    const QString nbsp(QChar(0x00A0));
    // Trimming applies to the joined text, not to each piece. In "own text around children" the
    // pieces " x", "y " and "z" join to " xy z" and lose only the leading space. For the same
    // reason CDATA keeps its inner spaces between a and c, but loses them when it stands alone.
    const struct { const char* what; QString xml; QString text; } cases[] = {
        {"space, tab, CR and LF trimmed", QStringLiteral("<t>\n\t  a  b \r\n</t>"), QStringLiteral("a  b")},
        {"no-break space kept at both ends", QStringLiteral("<t> &#160;x&#xA0; </t>"), nbsp + u'x' + nbsp},
        {"literal no-break space kept", QStringLiteral("<t>\u00A0x</t>"), nbsp + u'x'},
        {"predefined entities", QStringLiteral("<t>&lt;b&gt; &amp; &quot;&apos;</t>"), QStringLiteral("<b> & \"'")},
        {"CDATA taken as is", QStringLiteral("<t>a<![CDATA[ <b>&amp;</b> ]]>c</t>"), QStringLiteral("a <b>&amp;</b> c")},
        {"CDATA alone", QStringLiteral("<t><![CDATA[  x  ]]></t>"), QStringLiteral("x")},
        {"own text around children", QStringLiteral("<t> x<c>inner</c>y <c/>z</t>"), QStringLiteral("xy z")},
        {"comment splits nothing", QStringLiteral("<t>a<!-- c -->b</t>"), QStringLiteral("ab")},
        {"empty element", QStringLiteral("<t/>"), QString()},
    };
    for (const auto& c : cases) {
        const XmlDocument doc = accepted(c.xml);
        EXPECT_EQ(doc.root().text(), c.text) << c.what;
    }
}

TEST(Xml, ChildTextIsItsOwn)
{
    const XmlDocument doc = accepted(QStringLiteral("<t>x<c> inner </c>y</t>"));
    EXPECT_EQ(doc.root().childText(QStringLiteral("c")), u"inner");
}

struct RefusedCase {
    const char* what;
    QByteArray xml;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase. Without it a failure would print the case's raw contents, which for some cases run
// to hundreds of kilobytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class XmlRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(XmlRefused, IsNullAndLogsOnce)
{
    const RefusedCase& c = GetParam();
    XmlDocument doc;
    const int before = lab::faultCount();
    EXPECT_FALSE(doc.parse(QString::fromUtf8(c.xml), QStringLiteral("bad.xml")));
    EXPECT_TRUE(doc.isNull());
    EXPECT_TRUE(doc.root().isNull());
    EXPECT_EQ(doc.root().childCount(), 0);
    // One fault for the whole document, however many errors the text holds.
    EXPECT_EQ(lab::faultCount(), before + 1);
}

// The binary case gives its length, 14, because its first byte is zero and a plain literal would
// end there. The 5000 closed levels are well formed, so they can be refused only for their depth;
// with the 200 levels accepted further down, the limit lies between the two.
INSTANTIATE_TEST_SUITE_P(Xml, XmlRefused, ::testing::Values(
    RefusedCase{"unclosed tag", "<ph><devoir id=\"1\"><enonce>x</enonce></ph>"},
    RefusedCase{"unclosed root", "<ph><devoir/>"},
    RefusedCase{"bad attribute", "<ph id=1/>"},
    RefusedCase{"two roots", "<a/><b/>"},
    RefusedCase{"text after root", "<a/>junk"},
    RefusedCase{"doctype", "<!DOCTYPE ph><ph/>"},
    RefusedCase{"internal entity", "<!DOCTYPE ph [<!ENTITY x \"boom\">]><ph>&x;</ph>"},
    RefusedCase{"entity bomb", "<!DOCTYPE ph [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><ph>&b;</ph>"},
    RefusedCase{"external entity", "<!DOCTYPE ph [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><ph>&x;</ph>"},
    RefusedCase{"undeclared entity", "<ph>&nbsp;</ph>"},
    RefusedCase{"undeclared entity in attribute", "<ph id=\"&x;\"/>"},
    RefusedCase{"empty", ""},
    RefusedCase{"layout space only", " \n\t "},
    RefusedCase{"declaration only", "<?xml version=\"1.0\"?>"},
    RefusedCase{"comment only", "<!-- nothing -->"},
    RefusedCase{"plain text", "hello"},
    RefusedCase{"binary junk", QByteArray("\x00\x01<\xff\xfe>\x89PNG\r\n\x1a\n", 14)},
    RefusedCase{"undeclared prefix", "<x:ph/>"},
    RefusedCase{"deep nesting", QByteArray("<a>").repeated(100000)},
    RefusedCase{"deep nesting, closed", QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000)},
    RefusedCase{"65 attributes", [] {
        // The names run from a0 to a64 and are all different, so the text is well formed and only
        // the number of attributes can cause the refusal.
        QByteArray t = "<ph><devoir";
        for (int i = 0; i < 65; ++i) t += " a" + QByteArray::number(i) + "=\"x\"";
        return t + "/></ph>";
    }()},
    RefusedCase{"a megabyte of attributes", [] {
        // Adds distinct attributes until the text reaches 1048576 bytes. The values are in single
        // quotes, so a count that knew only double quotes would not do.
        QByteArray t = "<ph";
        for (int i = 0; t.size() < (1 << 20); ++i) t += " a" + QByteArray::number(i) + "='1'";
        return t + "/>";
    }()}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "deep
        // nesting, closed" becomes deep_nesting__closed. Two cases must not come out the same
        // after this, since names have to be unique. The cast is needed because isalnum is
        // undefined for negative char values.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Sixty-four attributes are read; '=' in quoted values, text, comments and
// CDATA is not counted.
TEST(Xml, AttributesUpToTheCapAreRead)
{
    QByteArray t = "<ph><!-- = = = --><devoir";
    // Each attribute has three '=' signs, two of them inside the quotes: 192 in this tag, so a
    // plain count of the sign would go far past the cap of 64.
    for (int i = 0; i < 64; ++i) t += " a" + QByteArray::number(i) + "=\"x=y=z\"";
    t += ">" + QByteArray(200, '=') + "<![CDATA[" + QByteArray(200, '=') + "]]></devoir></ph>";
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(QString::fromUtf8(t), QStringLiteral("ok.xml")));
    EXPECT_EQ(doc.root().child(0).attribute(QStringLiteral("a63")), QStringLiteral("x=y=z"));
}

TEST(Xml, ModerateNestingIsRead)
{
    const int depth = 200;
    const QString text = QStringLiteral("<a>").repeated(depth) + QStringLiteral("deep")
        + QStringLiteral("</a>").repeated(depth);
    const XmlDocument doc = accepted(text);
    // A pointer, as it moves down the tree. The root is level 1, so 199 steps reach the innermost
    // of the 200 elements. The assertion in the loop stops at the level where the tree breaks off,
    // instead of walking on through empty elements.
    const XmlElement* e = &doc.root();
    for (int i = 1; i < depth; ++i) {
        ASSERT_EQ(e->childCount(), 1) << i;
        e = &e->child(0);
    }
    EXPECT_EQ(e->text(), u"deep");
}

TEST(Xml, AFailedParseClearsTheDocument)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(QStringLiteral("<ph/>"), QStringLiteral("a.xml")));
    // The same document is used for all three parses: the refused one must drop the earlier tree,
    // and must not keep the next one from being read.
    EXPECT_FALSE(doc.parse(QStringLiteral("<ph>"), QStringLiteral("a.xml")));
    EXPECT_TRUE(doc.isNull());
    ASSERT_TRUE(doc.parse(QStringLiteral("<other/>"), QStringLiteral("a.xml")));
    EXPECT_EQ(doc.root().name(), u"other");
}

// Collects log lines while alive, still passing them on.
class LogCapture {
public:
    // The replaced handler is kept in a static member, so only one capture may be alive at a time.
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    // Outlives the capture, so a test can read the lines after the handler is restored. Nothing
    // here empties it; the test must clear it before each capture.
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
private:
    // Static because qInstallMessageHandler takes a plain function pointer, which is also why the
    // lines and the previous handler are static.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        lines().append(message);
        if (previous_) previous_(type, context, message);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

TEST(Xml, LogLineNamesPathAndLine)
{
    const struct { const char* what; QString xml; const char* line; } cases[] = {
        {"mismatched end tag", QStringLiteral("<ph>\n<devoir>\n</ph>\n"), ":3"},
        {"entity", QStringLiteral("<ph>\n\n\n<t>&foo;</t></ph>"), ":4"},
        {"doctype", QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE ph>\n<ph/>"), ":2"},
    };
    for (const auto& c : cases) {
        LogCapture::lines().clear();
        {
            LogCapture capture;
            XmlDocument doc;
            EXPECT_FALSE(doc.parse(c.xml, QStringLiteral("xml/bank7.xml"))) << c.what;
        }
        // An assertion, because front() below needs a line to be there.
        ASSERT_EQ(LogCapture::lines().size(), 1) << c.what;
        const QString& line = LogCapture::lines().front();
        EXPECT_TRUE(line.contains(u"xml/bank7.xml")) << line.toStdString();
        EXPECT_TRUE(line.contains(QLatin1String(c.line))) << c.what << ": " << line.toStdString();
    }
}

}

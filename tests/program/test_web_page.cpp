// Web pages open only for http and https addresses with a host and no control
// characters, through the opener, with exactly the validated address.
#include <gtest/gtest.h>
#include <QUrl>
#include <vector>
#include "platform/WebPage.h"
#include "tests/platform/kit_support.h"

using namespace lab;

namespace {

// Puts a recording function in place of the web opener, so the tests see which addresses would be
// opened while no browser starts.
class WebPage : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        setWebOpener([this](const QUrl& u) {
            opened.push_back(u);
            return answer;
        });
    }
    // The opener holds a pointer to this fixture, so it is taken out before the fixture is
    // destroyed.
    void TearDown() override
    {
        setWebOpener(nullptr);
        Faultless::TearDown();
    }
    std::vector<QUrl> opened;
    // What the recording opener returns, and so what openWebPage should report for an accepted
    // address.
    bool answer = true;
};

TEST_F(WebPage, OpensHttpAndHttpsAddressesAsGiven)
{
    // Covers both schemes, with and without a path, a port, a query with a fragment, and
    // percent-encoded UTF-8.
    const QString good[] = {
        QStringLiteral("https://example.com"),
        QStringLiteral("http://example.com/"),
        QStringLiteral("https://www.education.gouv.fr/les-programmes?niveau=college#physique"),
        QStringLiteral("https://sub.example.org:8443/a/b.html"),
        QStringLiteral("https://example.com/%C3%A9t%C3%A9"),
    };
    for (const QString& a : good) {
        SCOPED_TRACE(a.toStdString());
        EXPECT_TRUE(validWebAddress(a));
        // Emptied on each round, so the count of one below belongs to this address alone.
        opened.clear();
        EXPECT_TRUE(openWebPage(a));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl(a, QUrl::StrictMode));
        // The fully encoded form must equal the input character for character: %C3%A9 may not come
        // back decoded, nor a slash be added to a bare host.
        EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), a);
    }
    // What the desktop service answers is passed on.
    answer = false;
    EXPECT_FALSE(openWebPage(good[0]));
    // One address is left from the last round of the loop and one comes from the call just made: a
    // false answer still means the opener was called.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(WebPage, RefusesEverythingElseWithoutCallingTheOpener)
{
    const QString bad[] = {
        QString(),
        QStringLiteral("example.com"),
        QStringLiteral("//example.com/page"),
        QStringLiteral("http://"),
        QStringLiteral("https:///etc/passwd"),
        QStringLiteral("http:example.com"),
        QStringLiteral("javascript:alert(1)"),
        QStringLiteral("JavaScript://example.com/%0Aalert(1)"),
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("file://localhost/etc/passwd"),
        QStringLiteral("data:text/html,<script>alert(1)</script>"),
        QStringLiteral("ftp://example.com/pub"),
        QStringLiteral("mailto:prof@example.com"),
        QStringLiteral(" https://example.com"),
        QStringLiteral("https://example.com/a b"),
        QStringLiteral("https://example.com/\n--new-window"),
        QStringLiteral("https://example.com/\r"),
        QStringLiteral("https://example.com/a\tb"),
        QStringLiteral("https://exa\x01mple.com/"),
        QStringLiteral("https://example.com/\x7f"),
        QStringLiteral("https://example.com/") + QChar(0x85),    // next line, a C1 control
        QStringLiteral("https://example.com/") + QChar(0x9b),    // control sequence introducer
        QStringLiteral("https://example.com/") + QChar(0x2028),  // line separator
        QStringLiteral("https://example.com/") + QChar(0x2029),  // paragraph separator
    };
    for (const QString& a : bad) {
        // Percent-encoding keeps control characters readable in the failure trace.
        SCOPED_TRACE(QUrl::toPercentEncoding(a).toStdString());
        EXPECT_FALSE(validWebAddress(a));
        // Taken after validWebAddress, so the difference counts just what openWebPage logs.
        const int before = lab::faultCount();
        EXPECT_FALSE(openWebPage(a));
        EXPECT_EQ(lab::faultCount() - before, 1) << "a refused address is logged";
    }
    EXPECT_TRUE(opened.empty());
    // The faults counted in the loop are expected, so they are accepted before TearDown runs.
    acceptFaults();
}

}

// The quiz picture of the frequency of sound: on the questions that ask what
// an axis stands for, the picture does not name its axes before the answer.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include "activities/AP311_FrequenSon/FrequenSon.h"
#include "tests/support/ActiviteEnTest.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class ImageQuiz : public test::ActiviteEnTest<ap311::AP311_FrequenSon> {
protected:
    ImageQuiz() : ActiviteEnTest(u"AP311_FrequenSon"_s) {}
};

// Every text drawn at or below `p`: its text fields and the words of the
// SVG pictures it shows on its current frame.
void textesDessines(const Prop& p, QStringList& textes)
{
    if (!isDrawn(p)) return;
    if (p.isText()) {
        if (!p.shownText().isEmpty()) textes << p.shownText();
        return;
    }
    if (const Symbol* s = p.symbol()) {
        static const QRegularExpression mot(u"<text[^>]*>([^<]+)</text>"_s);
        for (const Item& it : s->items) {
            if (it.kind != ItemKind::Art || !it.art || !it.frames.contains(p.currentFrame())) continue;
            QFile f(it.art->path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString svg = QString::fromUtf8(f.readAll());
            for (auto m = mot.globalMatch(svg); m.hasNext();) textes << m.next().captured(1);
        }
    }
    for (const auto& c : p.children()) textesDessines(*c, textes);
}

}

TEST_F(ImageQuiz, TheAxesAreNamedOnlyWithTheAnswer)
{
    aller(8);
    kit.ticks(2);
    for (int q = 1; q <= 6; ++q) {
        SCOPED_TRACE(q);
        QStringList avant;
        textesDessines(*at(u"imageReponse"_s), avant);
        if (q >= 5) {
            EXPECT_FALSE(avant.contains(u"temps (ms)"_s)) << avant.join(u" | "_s).toStdString();
            EXPECT_FALSE(avant.contains(u"tension (V)"_s)) << avant.join(u" | "_s).toStdString();
            EXPECT_TRUE(avant.contains(u"10"_s)) << "the graduations are drawn";
        }
        clic(u"option1"_s);
        kit.ticks(1);
        if (q >= 5) {
            QStringList apres;
            textesDessines(*at(u"imageReponse"_s), apres);
            EXPECT_TRUE(apres.contains(u"temps (ms)"_s)) << apres.join(u" | "_s).toStdString();
            EXPECT_TRUE(apres.contains(u"tension (V)"_s)) << apres.join(u" | "_s).toStdString();
        }
        clic(u"btPoursuivre"_s);
        kit.ticks(1);
    }
}

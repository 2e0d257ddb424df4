/*
 * Drives the launcher from page to page with a simulated pointer and checks its layout: the corner
 * kept for "Sommaire", the edges of the summary cards and the contrast of texts. The corner checks
 * work on bounds in the display tree; the edge and contrast checks read the pixels of a
 * screenshot. The fixture opens pages and holds the reusable checks, which take a label so that a
 * failure names the screen. Within a test each step goes on from the page the last one left, so
 * the order of clicks matters.
 */
#include <QImage>
#include <cmath>
#include <map>
#include "tests/launcher/launcher_support.h"

using namespace lab;
using namespace lab::lanceur;
using namespace lab::lanceur::essai;

namespace {

// The index is the page number. Pages 0 and 1 have no button, and their empty entries keep
// bt_ItemP500 at 2 and bt_ItemC300 at 7; a loop over the table has to skip them.
const char* kBoutonsDePage[] = {"", "", "bt_ItemP500", "bt_ItemP400", "bt_ItemP300", "bt_ItemC500", "bt_ItemC400", "bt_ItemC300"};
constexpr QRgb kMur = 0xffeef2f5;  // the wall of the item pages

// Relative luminance and contrast ratio of two sRGB colours.
double luminance(QRgb c)
{
    // Undoes the sRGB curve of one channel, from 0..255 to linear 0..1. The weights below add up
    // to 1, so white has luminance 1 and black 0.
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double contraste(QRgb a, QRgb b)
{
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, two equal colours give 1.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour of a stage rectangle in a screenshot: what a text is drawn on.
QRgb fond(const QImage& image, const QRectF& zone)
{
    std::map<QRgb, int> n;
    // Grown to whole pixels and cut to the image, so that no pixel outside is read. A zone wholly
    // outside counts nothing and the result is 0.
    const QRect r = zone.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++n[image.pixel(x, y) | 0xff000000];
    QRgb best = 0;
    int most = -1;
    // The map runs in rising colour order and the test is strict, so of two equally common colours
    // the lower value wins.
    for (const auto& [c, k] : n)
        if (k > most) best = c, most = k;
    return best;
}

// Multiplies the alphas up to the root, because an item is dimmed on its button and not on its
// text: a text at 1 in a button at 0.5 gives 0.5.
double opaciteVue(const Prop& p)
{
    double a = 1;
    for (const Prop* q = &p; q; q = q->parentProp()) a *= q->alpha();
    return a;
}

class MiseEnPage : public LanceurTest {
protected:
    void demarrer() override
    {
        // Made before the launcher starts and released after the base teardown, so that the folder
        // is there all the while.
        dossier = std::make_unique<DossierProgramme>(QStringList{QStringLiteral("AC406_Methane")});
        LanceurTest::demarrer();
    }
    void TearDown() override
    {
        LanceurTest::TearDown();
        dossier.reset();
    }
    void ouvrirPage(int p)
    {
        // Pages are reached through the main menu only, so an item page is left first. Page 8 has
        // no way back here: a caller standing there must click "Sommaire" before.
        if (page() >= 2 && page() <= 7) cliquer(QStringLiteral("page%1.bt_ItemRet").arg(page()));
        cliquer(QString::fromLatin1(kBoutonsDePage[p]));
        ASSERT_EQ(page(), p);
    }
    std::vector<PropRef> items(int p)
    {
        std::vector<PropRef> v;
        for (const ItemCatalogue& i : pageItems(p)->items) v.push_back(at(QStringLiteral("page%1.%2").arg(p).arg(i.nomBouton())));
        return v;
    }
    void survolerProp(const PropRef& prop)
    {
        // The bare wall comes first, so that the prop gets a fresh over even if the pointer was on
        // it already.
        kit.move(1010, 620);
        const QPointF c = centre(prop);
        kit.move(c.x(), c.y());
    }
    // Nothing of the launcher, "Sommaire" and a module aside, lies in the corner.
    void coinLibre(const QString& ou)
    {
        std::vector<const Prop*> hors = {at(QStringLiteral("bt_Initialiser")).get(), c().conteneurChargeur.get()};
        const auto trouves = readOrPressedIn(*racine(), kSommaireCorner, hors);
        EXPECT_TRUE(trouves.empty()) << ou.toStdString() << ":\n" << describe(trouves).toStdString();
    }
    // Every text read on the screen stands out from what it is drawn on (dimmed
    // items, the shadow copies of captions and what a summary covers aside).
    void textesLisibles(const QString& ou)
    {
        const QImage image = kit.screenshot();
        // Off the item pages the card is null and its rectangle empty; an empty rectangle meets
        // nothing, so no text is skipped for it.
        Prop* carte = page() >= 2 && page() <= 7 ? c().sommaire.get() : nullptr;
        const QRectF sousLaCarte = carte && isDrawn(*carte) ? carte->boundsIn(nullptr) : QRectF();
        racine()->forEach([&](Prop& p) {
            // The colour compared below is the one in the text's format, which is the colour on
            // screen at full opacity only.
            if (!p.isText() || p.shownText().trimmed().isEmpty() || !isDrawn(p) || opaciteVue(p) < 1) return;
            if (p.parentProp() && p.parentProp()->name() == QLatin1String("texteJ")) return;
            const QRectF box = drawnTextBox(p);
            bool dansLaCarte = false;
            // Texts of the card itself are checked. A page text that meets the card is left out,
            // since the pixels sampled there belong to the card.
            for (const Prop* q = &p; q; q = q->parentProp()) dansLaCarte |= q == carte;
            if (!dansLaCarte && box.intersects(sousLaCarte)) return;
            const QRgb couleur = 0xff000000 | p.format().color.value_or(0);
            // The glyphs are counted too, so this holds as long as the ground fills more of the
            // box than any one glyph colour.
            const double c = contraste(couleur, fond(image, box));
            EXPECT_GE(c, 4.5) << ou.toStdString() << ": " << p.path().toStdString() << " \"" << p.text().toStdString() << "\" at "
                              << box.x() << "," << box.y() << " on #" << std::hex << (fond(image, box) & 0xffffff);
        });
    }
    std::unique_ptr<DossierProgramme> dossier;
};

// "Sommaire" and its caption stay inside the corner; only the icon takes the pointer.
TEST_F(MiseEnPage, SommaireAndItsCaptionStayInTheCorner)
{
    // The host page comes last: ouvrirPage() can leave pages 2 and 5 for the next one, but not
    // page 8.
    for (int p : {1, 2, 5, 8}) {
        if (p == 8) {
            ouvrirPage(6);
            cliquer(QStringLiteral("page6.bt_ItemC406"));
            kit.stage().runPosted();
            ASSERT_EQ(c().monChargeur->state(), ModuleHost::State::Running);
        } else if (p != 1) {
            ouvrirPage(p);
        }
        ASSERT_EQ(page(), p);
        PropRef sommaire = at(QStringLiteral("bt_Initialiser"));
        kit.move(996, 30);
        ASSERT_EQ(sommaire->currentFrame(), 2) << "page " << p;
        PropRef legende = at(QStringLiteral("bt_Initialiser.etiquette"));
        ASSERT_EQ(legende->text(), QStringLiteral("Sommaire"));
        const QRectF emprise = sommaire->boundsIn(nullptr);
        EXPECT_TRUE(kSommaireCorner.contains(emprise)) << "page " << p << ": " << emprise.x() << "," << emprise.y() << " "
                                                        << emprise.width() << "x" << emprise.height();
        const QRectF texte = drawnTextBox(*legende);
        EXPECT_GE(texte.top(), sommaire->worldTransform().mapRect(sommaire->hitBox()).bottom()) << "the caption shows below the icon";
        EXPECT_TRUE(emprise.contains(texte));
        // The caption and its strip take no pointer: below the icon, nothing happens.
        kit.move(texte.center().x(), texte.center().y());
        // The pointer is still within the drawn bounds but off the hit box, so the icon goes back
        // from its over look to frame 1.
        EXPECT_EQ(sommaire->currentFrame(), 1);
        kit.press();
        kit.release();
        EXPECT_EQ(page(), p) << "a click on the caption's place is not a click on Sommaire";
        if (p == 8) cliquer(QStringLiteral("bt_Initialiser"));
    }
}

// Over every page, with and without a summary or the teacher panel, the corner
// of "Sommaire" holds nothing else that a pupil reads or presses.
TEST_F(MiseEnPage, NothingLiesUnderSommaireOnAnyPage)
{
    kit.move(996, 30);
    coinLibre(QStringLiteral("main menu"));
    cliquer(QStringLiteral("bt_Professeur"));
    coinLibre(QStringLiteral("main menu, teacher panel"));
    // A wrong password leads to frame 2. The answer shows at a tick, so one has to pass before the
    // frame is read.
    taper(QStringLiteral("faux"));
    cliquer(QStringLiteral("accesTP.bt_Valider"));
    kit.ticks(1);
    ASSERT_EQ(at(QStringLiteral("accesTP"))->currentFrame(), 2);
    coinLibre(QStringLiteral("main menu, refusal"));
    cliquer(QStringLiteral("bt_Professeur"));
    taper(QString::fromLatin1(kMotDePasse));
    cliquer(QStringLiteral("accesTP.bt_Valider"));
    kit.ticks(1);
    ASSERT_EQ(at(QStringLiteral("accesTP"))->currentFrame(), 3);
    coinLibre(QStringLiteral("main menu, worksheets"));
    for (int p = 2; p <= 7; ++p) {
        ouvrirPage(p);
        kit.move(996, 30);
        coinLibre(QStringLiteral("page %1").arg(p));
        for (const PropRef& item : items(p)) {
            survolerProp(item);
            ASSERT_TRUE(at(QStringLiteral("page%1.sommaire").arg(p))->visible());
            coinLibre(QStringLiteral("page %1, summary of %2").arg(p).arg(item->name()));
        }
    }
    ouvrirPage(6);
    cliquer(QStringLiteral("page6.bt_ItemC406"));
    kit.stage().runPosted();
    ASSERT_EQ(page(), 8);
    coinLibre(QStringLiteral("host page"));
}

// A summary covers whole tiles and pictures or leaves them alone: where its
// card ends, the page shows bare wall all round.
TEST_F(MiseEnPage, ASummaryNeverShowsTheEdgeOfWhatItCovers)
{
    for (int p = 2; p <= 7; ++p) {
        ouvrirPage(p);
        PropRef sommaire = at(QStringLiteral("page%1.sommaire").arg(p));
        for (const PropRef& item : items(p)) {
            survolerProp(item);
            ASSERT_TRUE(sommaire->visible());
            // Rounded outwards: a left edge at 10.4 becomes pixel 10, and the column looked at is
            // 9, clear of the card.
            const QRect carte = sommaire->boundsIn(nullptr).toAlignedRect();
            // Hidden for the screenshot only, to show the page as it is without the card.
            sommaire->setVisible(false);
            const QImage image = kit.screenshot();
            sommaire->setVisible(true);
            int bords = 0;
            QPoint premier;
            auto voir = [&](int x, int y) {
                if (image.pixel(x, y) != kMur && bords++ == 0) premier = QPoint(x, y);
            };
            // The rows run one pixel past the card at both ends and so take in the four corners;
            // the columns need its own height only.
            for (int x = carte.left() - 1; x <= carte.right() + 1; ++x) {
                voir(x, carte.top() - 1);
                voir(x, carte.bottom() + 1);
            }
            for (int y = carte.top(); y <= carte.bottom(); ++y) {
                voir(carte.left() - 1, y);
                voir(carte.right() + 1, y);
            }
            EXPECT_EQ(bords, 0) << item->name().toStdString() << ": the card's edge crosses something at " << premier.x() << ","
                                << premier.y();
        }
    }
}

// Every text of every page, in every look of its button, reads at 4.5:1 or more.
TEST_F(MiseEnPage, EveryTextStandsOutFromWhatItIsDrawnOn)
{
    // Reads the screen with each button over (frame 2) and pressed (frame 3). The pointer leaves
    // before the release, so no click is made and the page stays open for the next button.
    auto boutons = [&](const QStringList& chemins, const QString& ou) {
        for (const QString& chemin : chemins) {
            PropRef b = at(chemin);
            survolerProp(b);
            ASSERT_EQ(b->currentFrame(), 2) << chemin.toStdString();
            textesLisibles(ou + QStringLiteral(", over ") + chemin);
            kit.press();
            ASSERT_EQ(b->currentFrame(), 3) << chemin.toStdString();
            textesLisibles(ou + QStringLiteral(", pressed ") + chemin);
            kit.move(1010, 620);
            kit.release();
        }
    };
    kit.move(1010, 620);
    textesLisibles(QStringLiteral("main menu"));
    QStringList menu;
    for (const char* b : kBoutonsDePage)
        if (*b) menu << QString::fromLatin1(b);
    menu << QStringLiteral("bt_Professeur");
    boutons(menu, QStringLiteral("main menu"));
    cliquer(QStringLiteral("bt_Professeur"));
    textesLisibles(QStringLiteral("teacher panel"));
    for (int p = 2; p <= 7; ++p) {
        ouvrirPage(p);
        kit.move(1010, 620);
        textesLisibles(QStringLiteral("page %1").arg(p));
        QStringList actifs{QStringLiteral("page%1.bt_ItemRet").arg(p)};
        for (const ItemCatalogue& i : pageItems(p)->items)
            if (i.actif()) actifs << QStringLiteral("page%1.%2").arg(p).arg(i.nomBouton());
        for (const PropRef& item : items(p)) {
            survolerProp(item);
            textesLisibles(QStringLiteral("page %1, summary of %2").arg(p).arg(item->name()));
        }
        boutons(actifs, QStringLiteral("page %1").arg(p));
    }
}

}

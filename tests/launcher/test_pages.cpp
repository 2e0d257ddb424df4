/*
 * Drives the launcher's six item pages with a simulated pointer and compares what they show with a
 * table written out by hand. Most tests walk the table in order, open a page when the page number
 * changes, and then hover or inspect each item's button and the one summary panel its page shares
 * among its items. An item's code ties these together: it gives the button's name, and its last
 * two digits give the summary's frame. The last test looks at the pixels of a page's picture
 * instead.
 */
#include <QImage>
#include <QRegularExpression>
#include "tests/launcher/launcher_support.h"

using namespace lab;
using namespace lab::lanceur;
using namespace lab::lanceur::essai;

namespace {

// The 67 items as the curriculum lists them: caption, whether a module opens,
// and where the summary shows (x, y).
struct ItemAttendu {
    // Runs from 2 to 7; page 1 is the menu that the others return to.
    int page;
    // A letter, a level digit and a two-digit number that starts again at 01 on each page.
    const char* code;
    // UTF-8, compared exactly: a line feed is a forced line break, and trailing blanks and the
    // kind of apostrophe count.
    const char* legende;
    // Also decides the opacity, 1.0 or 0.5, and whether the button has a click handler.
    bool actif;
    double x, y;
};

// Rows of one page must stay together, because the tests reopen a page at each change of page
// number. Each page has two active items, and y is 140 on pages 4 and 7 and 150 on the others.
const ItemAttendu kItems[] = {
    {2, "P501", "Le circuit électrique", false, 380, 150},
    {2, "P502", "Les matériaux conducteurs", false, 380, 150},
    {2, "P503", "Sens du courant", true, 10, 150},
    {2, "P504", "Circuit électrique en boucle simple", false, 10, 150},
    {2, "P505", "Circuit électrique avec dérivations", false, 380, 150},
    {2, "P506", "Sources de lumière", false, 380, 150},
    {2, "P507", "Propagation de la lumière", false, 10, 150},
    {2, "P508", "Les ombres", false, 10, 150},
    {2, "P509", "Ombre et lumière sur la Terre", false, 380, 150},
    {2, "P510", "Le système Soleil-Terre-Lune", false, 10, 150},
    {2, "P511", "Caractériser un mouvement", true, 10, 150},
    {3, "P401", "L'énergie : sources formes et transferts", false, 380, 150},
    {3, "P402", "Production de l'énergie électrique", false, 380, 150},
    {3, "P403", "Les centrales électriques", false, 10, 150},
    {3, "P404", "L'intensité de courant", false, 10, 150},
    {3, "P405", "Tension électrique", false, 380, 150},
    {3, "P406", "Lois des intensités", false, 380, 150},
    {3, "P407", "Lois des tensions", true, 10, 150},
    {3, "P408", "La vitesse", false, 10, 150},
    {3, "P409", "Vitesse de la lumière", false, 380, 150},
    {3, "P410", "Propagation du son ", false, 10, 150},
    {3, "P411", "Vitesse de propagation du son", true, 10, 150},
    {4, "P301", "L'énergie\nmécanique", false, 380, 140},
    {4, "P302", "L'énergie\ncinétique", false, 380, 140},
    {4, "P303", "Résistance\nélectrique", false, 380, 140},
    {4, "P304", "La loi d'Ohm", false, 10, 140},
    {4, "P305", "Puissance\nélectrique", false, 10, 140},
    {4, "P306", "L'énergie\nélectrique", false, 380, 140},
    {4, "P307", "Les forces", false, 380, 140},
    {4, "P308", "Interactions", false, 380, 140},
    {4, "P309", "La gravitation", true, 10, 140},
    {4, "P310", "Le poids\net la masse", false, 10, 140},
    {4, "P311", "La fréquence", true, 380, 140},
    {4, "P312", "Tension\nalternative", false, 380, 140},
    {4, "P313", "Mesures\nen alternatif", false, 10, 140},
    {4, "P314", "Visualiser une tension périodique à l'oscilloscope", false, 10, 140},
    {5, "C501", "L'eau dans notre environnement", false, 10, 150},
    {5, "C502", "Où trouve-t-on de l\u2019eau ?", true, 10, 150},
    {5, "C503", "Mesurer des masses et des volumes", false, 380, 150},
    {5, "C504", "Dissoudre et mélanger", false, 10, 150},
    {5, "C505", "Décanter et filtrer", false, 380, 150},
    {5, "C506", "Obtenir de l'eau pure", false, 10, 150},
    {5, "C507", "Solidification et fusion", true, 10, 150},
    {5, "C508", "Ebullition et pression", false, 10, 150},
    {5, "C509", "Des substances dans les boissons", false, 10, 150},
    {5, "C510", "La masse volumique", false, 10, 150},
    {6, "C401", "Matière et molécules", false, 380, 150},
    {6, "C402", "L'air est un mélange", false, 10, 150},
    {6, "C403", "Les propriétés de l'air", false, 10, 150},
    {6, "C404", "La masse volumique (2)", false, 380, 150},
    {6, "C405", "La combustion du carbone ", false, 10, 150},
    {6, "C406", "La combustion du méthane ", true, 10, 150},
    {6, "C407", "Atomes et molécules", false, 380, 150},
    {6, "C408", "Les atomes dans la réaction chimique", false, 10, 150},
    {6, "C409", "Conservation de la masse", true, 10, 150},
    {6, "C410", "Structure de l'Univers", false, 10, 150},
    {7, "C301", "Quelques métaux usuels", false, 380, 140},
    {7, "C302", "Conduction électrique dans les métaux", false, 380, 140},
    {7, "C303", "Conduction électrique dans les solutions", false, 380, 140},
    {7, "C304", "Les atomes et les ions", false, 10, 140},
    {7, "C305", "Reconnaissance des ions", true, 10, 140},
    {7, "C306", "Acidité et pH", false, 380, 140},
    {7, "C307", "Les ions responsables du pH", false, 380, 140},
    {7, "C308", "Le fer et l\u2019acide chlorhydrique", false, 380, 140},
    {7, "C309", "Energie libérée par une transformation chimique", false, 10, 140},
    {7, "C310", "La pile électrochimique", false, 10, 140},
    {7, "C311", "La nucléosynthèse", true, 380, 140},
};

// Gives the menu button that opens a page, so page 4 gives bt_ItemP300. The page is used directly
// as an index and must lie in 0 to 7; 0 and 1 hold empty names because no button leads there.
const char* boutonDePage(int page)
{
    static const char* noms[] = {"", "", "bt_ItemP500", "bt_ItemP400", "bt_ItemP300", "bt_ItemC500", "bt_ItemC400", "bt_ItemC300"};
    return noms[page];
}

// Adds moving between pages and turning a table row into a prop path or a frame number.
class Pages : public LanceurTest {
protected:
    // Goes through the menu, since the page buttons are there: from page 3 to page 5 it clicks
    // page 3's return button, then bt_ItemC500. A failed ASSERT leaves just this helper, and the
    // calling test runs on.
    void ouvrirPage(int p)
    {
        if (page() != 1) cliquer(QStringLiteral("page%1.bt_ItemRet").arg(page()));
        cliquer(QString::fromLatin1(boutonDePage(p)));
        ASSERT_EQ(page(), p);
    }
    // The row of P309 gives page4.bt_ItemP309.
    static QString bouton(const ItemAttendu& i) { return QStringLiteral("page%1.bt_Item%2").arg(i.page).arg(QLatin1String(i.code)); }
    // Drops the letter and the level digit: P309 leaves 09, read in base ten as 9.
    static int numero(const ItemAttendu& i) { return QString::fromLatin1(i.code).mid(2).toInt(); }
};

TEST_F(Pages, EveryItemHasItsCaptionAndItsOpacity)
{
    int actifs = 0, ternes = 0;
    // 0 is no page of the table, so the first row opens its page.
    int pageOuverte = 0;
    for (const ItemAttendu& i : kItems) {
        if (i.page != pageOuverte) {
            ouvrirPage(i.page);
            pageOuverte = i.page;
            EXPECT_EQ(texte(QStringLiteral("page%1.bt_ItemRet.texteR.etiquette").arg(i.page)), QStringLiteral("RETOUR"));
        }
        PropRef b = at(bouton(i));
        ASSERT_TRUE(b) << i.code;
        EXPECT_EQ(b->find(QStringLiteral("texteR.etiquette"))->text(), QString::fromUtf8(i.legende)) << i.code;
        // The button carries its caption in two separate labels, so a corrected caption has to be
        // changed in both.
        EXPECT_EQ(b->find(QStringLiteral("texteJ.etiquette"))->text(), QString::fromUtf8(i.legende)) << i.code;
        EXPECT_EQ(b->alpha(), i.actif ? 1.0 : 0.5) << i.code;
        (i.actif ? actifs : ternes)++;
    }
    // These totals are counted from the table, so they guard its actif column: 12 and 55 make the
    // 67 items. Activating an item means changing both numbers.
    EXPECT_EQ(actifs, 12);
    EXPECT_EQ(ternes, 55);
}

TEST_F(Pages, EachPageHoldsOnlyItsOwnItems)
{
    for (int p = 2; p <= 7; ++p) {
        ouvrirPage(p);
        int n = 0;
        PropRef conteneur = at(QStringLiteral("page%1").arg(p));
        // Counts the direct children by name prefix. The return button shares the prefix and is
        // left out. This finds a button that has no row in the table, which the tests that walk
        // the table would miss.
        for (int k = 0; k < conteneur->numChildren(); ++k)
            if (conteneur->childAt(k)->name().startsWith(QLatin1String("bt_Item")) && conteneur->childAt(k)->name() != QLatin1String("bt_ItemRet")) ++n;
        int attendus = 0;
        // The comparison adds 1 for each row of this page, which makes 11 for page 2.
        for (const ItemAttendu& i : kItems) attendus += i.page == p;
        EXPECT_EQ(n, attendus) << "page " << p;
    }
}

// Follows each item from hidden summary to shown summary, and checks that frame, position and noBt
// all agree with the item's row.
TEST_F(Pages, HoveringAnItemShowsItsSummaryAtItsPlace)
{
    int pageOuverte = 0;
    for (const ItemAttendu& i : kItems) {
        if (i.page != pageOuverte) {
            ouvrirPage(i.page);
            pageOuverte = i.page;
            EXPECT_FALSE(at(QStringLiteral("page%1.sommaire").arg(i.page))->visible());
        }
        // From empty wall, so that each item gets its own over.
        kit.move(1010, 620);
        PropRef sommaire = at(QStringLiteral("page%1.sommaire").arg(i.page));
        EXPECT_FALSE(sommaire->visible()) << i.code;
        survoler(bouton(i));
        EXPECT_TRUE(sommaire->visible()) << i.code;
        EXPECT_EQ(sommaire->currentFrame(), numero(i)) << i.code;
        // The frames belong to different items, so a summary that kept playing would run on to
        // another item's text.
        EXPECT_FALSE(sommaire->isPlaying()) << i.code;
        EXPECT_EQ(sommaire->x(), i.x) << i.code;
        EXPECT_EQ(sommaire->y(), i.y) << i.code;
        EXPECT_EQ(c().noBt, static_cast<unsigned>(numero(i))) << i.code;
        // The summary never hides the item that shows it.
        PropRef sous = kit.stage().propUnderPointer();
        // On the physics pages the summary itself takes the pointer. If it covered the item, the
        // item would lose the hover that shows it.
        EXPECT_TRUE(sous == at(bouton(i))) << i.code;
        EXPECT_EQ(at(bouton(i))->currentFrame(), 2) << i.code;
    }
}

TEST_F(Pages, OutHidesTheSummaryAndKeepsItsFrameAndPlace)
{
    ouvrirPage(4);
    survoler(QStringLiteral("page4.bt_ItemP311"));
    kit.move(1010, 620);
    PropRef sommaire = at(QStringLiteral("page4.sommaire"));
    EXPECT_FALSE(sommaire->visible());
    // Leaving the item changes the visibility alone; P311's frame and place stay until another
    // item is hovered.
    EXPECT_EQ(sommaire->currentFrame(), 11);
    EXPECT_EQ(sommaire->x(), 380);
    EXPECT_EQ(sommaire->y(), 140);
}

// Here the pointer does not rest on the wall between items, so one move causes both the out of the
// old item and the over of the new one. If the hiding took effect last, the new summary would stay
// invisible.
TEST_F(Pages, MovingStraightToTheNextItemShowsTheNextSummary)
{
    ouvrirPage(4);
    survoler(QStringLiteral("page4.bt_ItemP310"));
    PropRef sommaire = at(QStringLiteral("page4.sommaire"));
    ASSERT_EQ(sommaire->currentFrame(), 10);
    EXPECT_EQ(sommaire->x(), 10);
    survoler(QStringLiteral("page4.bt_ItemP309"));
    EXPECT_TRUE(sommaire->visible());
    EXPECT_EQ(sommaire->currentFrame(), 9);
    EXPECT_EQ(at(QStringLiteral("page4.bt_ItemP310"))->currentFrame(), 1);
    // P314 has the same x as P309, so just the frame changes.
    survoler(QStringLiteral("page4.bt_ItemP314"));
    EXPECT_EQ(sommaire->currentFrame(), 14);
    EXPECT_EQ(sommaire->x(), 10);
}

TEST_F(Pages, TheSummaryTakesThePointerOnPhysicsPagesOnly)
{
    for (int p = 2; p <= 7; ++p) {
        ouvrirPage(p);
        EXPECT_EQ(at(QStringLiteral("page%1.sommaire").arg(p))->mouseEnabled(), p <= 4) << "page " << p;
    }
}

// Takes a dimmed item through a whole click. Frame 2 is its hovered look, 3 its pressed look and 1
// its look at rest, to which the release returns it.
TEST_F(Pages, ADimmedItemChangesItsLookButOpensNothing)
{
    ouvrirPage(2);
    const QString chemin = QStringLiteral("page2.bt_ItemP501");
    PropRef b = at(chemin);
    survoler(chemin);
    EXPECT_EQ(b->currentFrame(), 2);
    EXPECT_TRUE(kit.stage().handCursorShown());
    kit.press();
    EXPECT_EQ(b->currentFrame(), 3);
    kit.release();
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(b->handlerCount(EventType::Click), 0);
    EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Empty);
    EXPECT_EQ(c().conteneurChargeur->numChildren(), 0);
    // Loading could be posted for later instead of run inside the click, so the state is read
    // again once the posted work is done.
    kit.stage().runPosted();
    EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Empty);
}

TEST_F(Pages, OnlyActiveItemsHaveALoadHandler)
{
    int pageOuverte = 0;
    for (const ItemAttendu& i : kItems) {
        if (i.page != pageOuverte) {
            ouvrirPage(i.page);
            pageOuverte = i.page;
        }
        EXPECT_EQ(at(bouton(i))->handlerCount(EventType::Click), i.actif ? 1 : 0) << i.code;
        // Dimmed items have both handlers too, since they also show a summary.
        EXPECT_EQ(at(bouton(i))->handlerCount(EventType::Over), 2) << i.code << ": its own look, then the summary";
    }
}

// The page is left by a click while a summary has been shown, and opened again from the menu. The
// panel must not come back with the earlier item's text.
TEST_F(Pages, EnteringAPageAgainHidesTheSummary)
{
    ouvrirPage(6);
    survoler(QStringLiteral("page6.bt_ItemC401"));
    cliquer(QStringLiteral("page6.bt_ItemRet"));
    cliquer(QStringLiteral("bt_ItemC400"));
    EXPECT_FALSE(at(QStringLiteral("page6.sommaire"))->visible());
}

// The summaries are lesson texts: each frame holds the item's title and two
// to four sentences in the house typography, and nothing is cut off.
TEST_F(Pages, EverySummaryIsWrittenAndFitsItsPanel)
{
    // Finds a mark whose preceding character is not a no-break space, or an opening guillemet not
    // followed by one. A question mark after an ordinary blank matches; after U+00A0 it does not.
    static const QRegularExpression espaceAvant(QStringLiteral("[^\u00a0][:;!?»]|«[^\u00a0]"));
    // Matches a digit, an ordinary blank and a unit, as in "5 V.". The lookahead wants the unit to
    // end there, so "3 Ampoules" is not taken for 3 A.
    static const QRegularExpression uniteCollee(QStringLiteral("\\d (°C|Hz|V|A|W|N|J|m/s|km/h|kg|g|mL|L|%)(?=[\\s.,;:)]|$)"));
    // The mark must be followed by white space or the end of the text, so the point inside "1.5"
    // is not counted as a sentence.
    static const QRegularExpression finDePhrase(QStringLiteral("[.!?](\\s|$)"));
    // "2 O₂": a coefficient stays on the line of its formula.
    static const QRegularExpression coefficientDetache(QStringLiteral("\\d [A-Z][a-z]?[\u2080-\u2089A-Z]"));
    int pageOuverte = 0;
    for (const ItemAttendu& i : kItems) {
        if (i.page != pageOuverte) {
            ouvrirPage(i.page);
            pageOuverte = i.page;
        }
        kit.move(1010, 620);
        survoler(bouton(i));
        PropRef sommaire = at(QStringLiteral("page%1.sommaire").arg(i.page));
        ASSERT_EQ(sommaire->currentFrame(), numero(i)) << i.code;
        // The names carry the item's number, titre9 for P309, so a text placed on the wrong frame
        // is not found. The frame is checked first for the same reason.
        PropRef titre = sommaire->child(QStringLiteral("titre%1").arg(numero(i)));
        PropRef resume = sommaire->child(QStringLiteral("resume%1").arg(numero(i)));
        ASSERT_TRUE(titre && resume) << i.code;
        EXPECT_EQ(sommaire->numChildren(), 2) << i.code << ": one item's texts only";
        const QString t = resume->text();
        const int phrases = static_cast<int>(t.count(finDePhrase));
        EXPECT_GE(phrases, 2) << i.code;
        EXPECT_LE(phrases, 4) << i.code;
        EXPECT_FALSE(t.contains(espaceAvant)) << i.code << ": " << t.toStdString();
        EXPECT_FALSE(titre->text().contains(espaceAvant)) << i.code;
        EXPECT_FALSE(t.contains(uniteCollee)) << i.code << ": a unit needs a no-break space";
        EXPECT_FALSE(t.contains(coefficientDetache)) << i.code << ": a coefficient needs a no-break space";
        // Either apostrophe is accepted alone; a summary that mixes the straight and the curly one
        // fails.
        EXPECT_FALSE(t.contains(QLatin1Char('\'')) && t.contains(QChar(0x2019))) << i.code << ": one kind of apostrophe";
        for (const PropRef& champ : {titre, resume}) {
            // The lines need 4 units more than their own height, with half a unit of tolerance:
            // three lines of 20 need 64, and a box of 63.5 just passes.
            EXPECT_LE(champ->layout().lineHeight * champ->numLines() + 4, champ->textBox().height() + 0.5)
                << i.code << ": the text is cut off";
            EXPECT_FALSE(champ->mouseEnabled()) << i.code;
        }
    }
}

// A caption is wrapped at blanks only, and stays inside its button.
TEST_F(Pages, EveryCaptionWrapsBetweenWords)
{
    int pageOuverte = 0;
    for (const ItemAttendu& i : kItems) {
        if (i.page != pageOuverte) {
            ouvrirPage(i.page);
            pageOuverte = i.page;
        }
        PropRef b = at(bouton(i));
        PropRef champ = b->find(QStringLiteral("texteR.etiquette"));
        // Skipping empty parts drops what the trailing blank of "Propagation du son " would leave.
        const QStringList mots = QString::fromUtf8(i.legende).split(QRegularExpression(QStringLiteral("[ \n]")), Qt::SkipEmptyParts);
        QStringList vus;
        for (const QString& ligne : champ->layout().lines) vus += ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A word broken by the wrapping would show up as two pieces, and a lost or swapped word
        // would also make the lists differ.
        EXPECT_EQ(vus, mots) << i.code;
        const QRectF texte = champ->worldTransform().mapRect(QRectF(0, 2, champ->textBox().width(), champ->layout().lineHeight * champ->numLines()));
        // A button without a hit box of its own is measured by its drawn content.
        const QRectF bouton = b->worldTransform().mapRect(b->hitBox().isEmpty() ? b->contentBounds() : b->hitBox());
        // The field may be wider than its text, so the rectangle is narrowed to textWidth around
        // the field's centre: a width of 100 centred at 300 spans 250 to 350.
        EXPECT_TRUE(bouton.contains(QRectF(texte.center().x() - champ->textWidth() / 2, texte.top(), champ->textWidth(), texte.height())))
            << i.code;
    }
}

}

// The picture of "Physique – niveau 1": along the bottom wire of its circuit
// (y 330, the battery's long + plate on top at the left) the current arrow
// points back to the battery's - plate, to the left: its wide base is on the
// right.
TEST_F(Pages, ThePhysics1PictureShowsTheCurrentReturningToMinus)
{
    ouvrirPage(2);
    const QImage image = kit.screenshot();
    // Counts the red pixels of column x over 25 rows, y 318 to 342, which centre on the wire at
    // 330. The colour limits leave room for blended edge pixels.
    auto rouges = [&](int x) {
        int n = 0;
        for (int y = 318; y <= 342; ++y) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 190 && c.green() < 110 && c.blue() < 120;
        }
        return n;
    };
    // The two columns lie 8 pixels apart on the arrow head. The right one must have at least 5
    // more red pixels, so a head drawn the other way round or a plain stretch of wire fails.
    EXPECT_GT(rouges(887), rouges(879) + 4) << "base right " << rouges(887) << ", left " << rouges(879);
}

/*
 * Checks the main menu, its page buttons and what each return to it does. Entering page 1 requests
 * full screen, discards the previous module host and makes a new one on top, so the tests count
 * requests, hosts and click handlers over many returns. Handles taken before a return are used to
 * see that the old host is gone. The fixture has already made the first entry by the time a test
 * begins, so the full-screen count starts at 1.
 */
#include "tests/launcher/launcher_support.h"

using namespace lab;
using namespace lab::lanceur;
using namespace lab::lanceur::essai;

namespace {

// A main menu button, the caption expected in both its label and the copy, and the page it opens.
// The caption is read as UTF-8.
struct BoutonPage {
    const char* nom;
    const char* legende;
    int page;
};

// The six buttons open pages 2 to 7 in this order.
const BoutonPage kBoutonsPages[] = {
    {"bt_ItemP500", "Physique\nniveau 1", 2}, {"bt_ItemP400", "Physique\nniveau 2", 3}, {"bt_ItemP300", "Physique\nniveau 3", 4},
    {"bt_ItemC500", "Chimie\nniveau 1", 5},   {"bt_ItemC400", "Chimie\nniveau 2", 6},   {"bt_ItemC300", "Chimie\nniveau 3", 7},
};

class Menu : public LanceurTest {};

TEST_F(Menu, StartsOnTheMainMenuInFullScreenWithItsCaptions)
{
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(racine()->isPlaying());
    // Counts only requests that switch full screen on.
    EXPECT_EQ(pleinEcran, 1);
    for (const BoutonPage& b : kBoutonsPages) {
        const QString nom = QString::fromLatin1(b.nom);
        EXPECT_EQ(texte(nom + QStringLiteral(".texteR.etiquette")), QString::fromUtf8(b.legende)) << b.nom;
        EXPECT_EQ(texte(nom + QStringLiteral(".texteJ.etiquette")), QString::fromUtf8(b.legende)) << b.nom;
        EXPECT_EQ(at(nom)->currentFrame(), 1);
    }
    EXPECT_EQ(texte(QStringLiteral("bt_Professeur.texteR.etiquette")), QStringLiteral("Accès aux T. P."));
    EXPECT_EQ(texte(QStringLiteral("bt_Professeur.texteJ.etiquette")), QStringLiteral("Accès aux T. P."));
    PropRef panneau = at(QStringLiteral("accesTP"));
    EXPECT_FALSE(panneau->visible());
    EXPECT_EQ(panneau->x(), 320);
    EXPECT_EQ(panneau->y(), 200);
    EXPECT_TRUE(at(QStringLiteral("bt_Initialiser"))->visible());
}

TEST_F(Menu, AFreshEmptyHostLiesOnTopOfThePictures)
{
    PropRef conteneur = c().conteneurChargeur;
    ASSERT_TRUE(conteneur);
    EXPECT_EQ(conteneur->parentProp(), racine().get());
    // The highest child index is the front of the display, so a loaded module covers the menu's
    // pictures.
    EXPECT_EQ(racine()->childIndex(conteneur), racine()->numChildren() - 1);
    EXPECT_EQ(conteneur->numChildren(), 0);
    EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Empty);
}

TEST_F(Menu, EachPageButtonLeadsToItsPage)
{
    for (const BoutonPage& b : kBoutonsPages) {
        cliquer(QString::fromLatin1(b.nom));
        EXPECT_EQ(page(), b.page) << b.nom;
        // The controller keeps its own page number, which must agree with the root's frame.
        EXPECT_EQ(c().page, b.page);
        cliquer(QStringLiteral("page%1.bt_ItemRet").arg(b.page));
        EXPECT_EQ(page(), 1);
    }
}

TEST_F(Menu, EveryReturnSwitchesToFullScreenAgainAndMakesANewHost)
{
    // Holding the handle across the return lets the test see it become empty once the host is
    // discarded.
    PropRef premier = c().conteneurChargeur;
    cliquer(QStringLiteral("bt_ItemC400"));
    // Opening a page makes no request; the count moves from 1 to 2 only with the return below.
    EXPECT_EQ(pleinEcran, 1);
    cliquer(QStringLiteral("page6.bt_ItemRet"));
    EXPECT_EQ(pleinEcran, 2);
    EXPECT_TRUE(premier.empty()) << "the host before is discarded";
    EXPECT_TRUE(c().conteneurChargeur);
    EXPECT_TRUE(c().conteneurChargeur->onStage());
}

TEST_F(Menu, SommaireOnTheMainMenuRunsItsEntryAgainAndChangesNothingVisible)
{
    // The state of the display before the click, compared as a whole at the end.
    const QString avant = kit.dump();
    cliquer(QStringLiteral("bt_Initialiser"));
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(pleinEcran, 2);
    // The click left the pointer over the button, whose hover look would show in the dump. The
    // pointer is moved away and one tick runs before comparing.
    kit.move(1, 600);
    kit.ticks(1);
    EXPECT_EQ(kit.dump(), avant);
}

TEST_F(Menu, AfterTwentyReturnsOneClickStillActsOnce)
{
    // Each round enters the main menu twice: once from page 2, and once more through
    // bt_Initialiser while already there.
    for (int i = 0; i < 20; ++i) {
        cliquer(QStringLiteral("bt_ItemP500"));
        ASSERT_EQ(page(), 2);
        cliquer(QStringLiteral("page2.bt_ItemRet"));
        ASSERT_EQ(page(), 1);
        cliquer(QStringLiteral("bt_Initialiser"));
        ASSERT_EQ(page(), 1);
    }
    // One entry at the start plus two in each of the twenty rounds: 1 + 20 * 2 = 41.
    EXPECT_EQ(pleinEcran, 41);
    for (const BoutonPage& b : kBoutonsPages) EXPECT_EQ(at(QString::fromLatin1(b.nom))->handlerCount(EventType::Click), 1) << b.nom;
    EXPECT_EQ(at(QStringLiteral("bt_Professeur"))->handlerCount(EventType::Click), 1);
    EXPECT_EQ(at(QStringLiteral("bt_Initialiser"))->handlerCount(EventType::Click), 1);
    // Only the newest host is left on the display.
    int conteneurs = 0;
    // Hosts are found by their prop name, so any that an earlier entry left behind would raise the
    // count.
    for (int i = 0; i < racine()->numChildren(); ++i)
        if (racine()->childAt(i)->name() == QLatin1String("monChargeur")) ++conteneurs;
    EXPECT_EQ(conteneurs, 1);

    cliquer(QStringLiteral("bt_ItemP400"));
    EXPECT_EQ(page(), 3);
    // Page 3 is opened here for the first time, after the twenty rounds, and its buttons must
    // still have a single click handler.
    EXPECT_EQ(at(QStringLiteral("page3.bt_ItemRet"))->handlerCount(EventType::Click), 1);
    EXPECT_EQ(at(QStringLiteral("page3.bt_ItemP401"))->handlerCount(EventType::Over), 2) << "its own look, then the summary";
    cliquer(QStringLiteral("page3.bt_ItemRet"));
    cliquer(QStringLiteral("bt_Professeur"));
    EXPECT_TRUE(at(QStringLiteral("accesTP"))->visible());
    EXPECT_EQ(at(QStringLiteral("accesTP.bt_Valider"))->handlerCount(EventType::Click), 1);
}

TEST_F(Menu, ThePanelDoesNotDisableTheMainMenu)
{
    cliquer(QStringLiteral("bt_Professeur"));
    ASSERT_TRUE(at(QStringLiteral("accesTP"))->visible());
    // The left end of the first physics button lies outside the panel.
    PropRef bouton = at(QStringLiteral("bt_ItemP500"));
    // The same box that centre() uses, with the content bounds standing in for an empty hit box.
    // Its left edge is needed here because the click must avoid the panel.
    const QRectF box = bouton->worldTransform().mapRect(bouton->hitBox().isEmpty() ? bouton->contentBounds() : bouton->hitBox());
    kit.click(box.left() + 20, box.center().y());
    EXPECT_EQ(page(), 2);
    cliquer(QStringLiteral("page2.bt_ItemRet"));
    // The panel was left open when the page changed, so it is the return to the main menu that
    // must find it hidden again.
    EXPECT_FALSE(at(QStringLiteral("accesTP"))->visible());
}

}

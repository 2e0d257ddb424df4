/*
 * Checks the launcher's menu and item buttons on a headless stage. The tests send pointer moves,
 * presses and releases through the test kit, then read back the button's frame, its label, the
 * offset copy of that label and the page the launcher is on. One table drives the layout checks
 * across the button classes, while the remaining tests follow single buttons through hover, press,
 * release and text changes. The fixture builds a new launcher for each test, so a test starts on
 * page 1 and has to click its way to other pages.
 */
#include "launcher/BoutonsLanceur.h"
#include "tests/launcher/launcher_support.h"

using namespace lab;
using namespace lab::lanceur;
using namespace lab::lanceur::essai;

namespace {

// One button of each class, as the authored pages use them.
struct Modele {
    // The class name the prop must report; the same class can appear in several rows under
    // different pages.
    const char* classe;
    int page;
    // Dotted path from the launcher's root; buttons of pages 2 to 4 sit under their page's prop.
    const char* chemin;
    double x, y;
    // Label and copy colours. A row without r skips both colour checks, so j counts only when r is
    // set.
    std::optional<std::uint32_t> r, j;
};

// The x and y are those of texteR; the copy is expected one pixel further on both axes. For
// bt_ItemC400 that gives texteR at (-100, -20) and texteJ at (-99, -19).
const Modele kModeles[] = {
    {"bt_Lampe", 1, "bt_ItemP500", -50, -25, std::nullopt, std::nullopt},
    {"bt_TubeEssais", 1, "bt_ItemC400", -100, -20, 0xFF0000u, 0xFFFF00u},
    {"bt_TP", 1, "bt_Professeur", -2, 40, std::nullopt, std::nullopt},
    {"bt_LampeRetour", 2, "page2.bt_ItemRet", -100, -20, std::nullopt, std::nullopt},
    {"bt_LampeRetour", 3, "page3.bt_ItemP401", -100, -20, std::nullopt, std::nullopt},
    {"bt_Lampe", 4, "page4.bt_ItemP301", -50, -25, std::nullopt, std::nullopt},
};

class Boutons : public LanceurTest {
protected:
    // Must be called from page 1, where the menu buttons are. The ASSERT leaves only this helper,
    // so the calling test goes on after a failure.
    void allerPage(int p)
    {
        // Indexed by page number: allerPage(3) clicks bt_ItemP400. The first two slots are not
        // clicked, since page 1 needs no move.
        static const char* boutons[] = {"", "", "bt_ItemP500", "bt_ItemP400", "bt_ItemP300"};
        if (p > 1) cliquer(QString::fromLatin1(boutons[p]));
        ASSERT_EQ(page(), p);
    }
};

TEST_F(Boutons, EachClassPlacesItsLabelAndTheCopy)
{
    for (const Modele& m : kModeles) {
        // The previous row may have left the launcher on page 2, 3 or 4, and allerPage needs the
        // main menu.
        if (page() != 1) cliquer(QStringLiteral("bt_Initialiser"));
        allerPage(m.page);
        PropRef b = at(QString::fromLatin1(m.chemin));
        ASSERT_TRUE(b) << m.chemin;
        EXPECT_EQ(b->className(), QString::fromLatin1(m.classe)) << m.chemin;
        PropRef r = b->child(QStringLiteral("texteR"));
        PropRef j = b->child(QStringLiteral("texteJ"));
        EXPECT_EQ(r->x(), m.x) << m.chemin;
        EXPECT_EQ(r->y(), m.y) << m.chemin;
        EXPECT_EQ(j->x(), m.x + 1) << m.chemin;
        EXPECT_EQ(j->y(), m.y + 1) << m.chemin;
        PropRef er = r->child(QStringLiteral("etiquette"));
        PropRef ej = j->child(QStringLiteral("etiquette"));
        EXPECT_FALSE(er->mouseEnabled()) << m.chemin;
        EXPECT_FALSE(ej->mouseEnabled()) << m.chemin;
        EXPECT_EQ(ej->text(), er->text()) << m.chemin;
        if (m.r) {
            EXPECT_EQ(er->format().color, m.r) << m.chemin;
            EXPECT_EQ(ej->format().color, m.j) << m.chemin;
        }
        EXPECT_TRUE(b->handCursor()) << m.chemin;
        EXPECT_EQ(b->currentFrame(), 1);
        EXPECT_FALSE(b->isPlaying()) << m.chemin;
        // The copy lies beneath the label, as its shadow.
        EXPECT_LT(b->childIndex(j), b->childIndex(r)) << m.chemin;
    }
}

TEST_F(Boutons, FramesFollowThePointer)
{
    PropRef b = at(QStringLiteral("bt_ItemP400"));
    survoler(QStringLiteral("bt_ItemP400"));
    EXPECT_EQ(b->currentFrame(), 2);
    kit.press();
    EXPECT_EQ(b->currentFrame(), 3);
    kit.release();
    // The pointer has not moved off the button, yet the frame is 1 and not the hover frame 2: the
    // release completes the click, which also turns the page.
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(page(), 3);
}

TEST_F(Boutons, PressedThenReleasedOutsideEndsOnFrameOne)
{
    PropRef b = at(QStringLiteral("bt_ItemP400"));
    survoler(QStringLiteral("bt_ItemP400"));
    kit.press();
    ASSERT_EQ(b->currentFrame(), 3);
    // A point away from the button, reached with the mouse still down; the frame must drop back
    // before the release comes.
    kit.move(512, 600);
    EXPECT_EQ(b->currentFrame(), 1);
    kit.release();
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(page(), 1) << "no click";
}

TEST_F(Boutons, ACaptionIsCopiedWholeAndAgainOnEveryReturnToFrameOne)
{
    PropRef b = at(QStringLiteral("bt_ItemC500"));
    EXPECT_EQ(b->find(QStringLiteral("texteJ.etiquette"))->text(), QStringLiteral("Chimie\nniveau 1"));
    EXPECT_EQ(b->find(QStringLiteral("texteJ.etiquette"))->numLines(), 2);
    // Only texteR changes here. Hovering leaves frame 1 and moving away returns to it, and that
    // return is what must bring the new text into texteJ.
    b->find(QStringLiteral("texteR.etiquette"))->setText(QStringLiteral("Autre\nlégende"));
    survoler(QStringLiteral("bt_ItemC500"));
    kit.move(512, 600);
    EXPECT_EQ(b->find(QStringLiteral("texteJ.etiquette"))->text(), QStringLiteral("Autre\nlégende"));
}

TEST_F(Boutons, OverALabelTheHandShowsAndTheButtonActs)
{
    PropRef label = at(QStringLiteral("bt_Professeur.texteR.etiquette"));
    // Aims at the middle of the label's own text box, so the pointer is over the text and not
    // merely somewhere on the button.
    const QPointF p = label->localToGlobal(QPointF(label->textBox().width() / 2, label->textBox().height() / 2));
    kit.move(p.x(), p.y());
    EXPECT_TRUE(kit.stage().handCursorShown());
    EXPECT_FALSE(kit.stage().textCursorShown());
    // The label has its mouse input off, so the hit goes to the button around it.
    EXPECT_TRUE(kit.stage().propUnderPointer() == at(QStringLiteral("bt_Professeur")));
    kit.press();
    kit.release();
    EXPECT_TRUE(at(QStringLiteral("accesTP"))->visible());
}

TEST_F(Boutons, LinesAreCentredInTheLabelBox)
{
    // Two lines and one line, in boxes centred on the button's point.
    PropRef deux = at(QStringLiteral("bt_ItemP500.texteR.etiquette"));
    PropRef un = at(QStringLiteral("bt_Professeur.texteR.etiquette"));
    // The vertical middle of the text box in stage coordinates, compared with the button's origin
    // to within half a pixel. For bt_Professeur the reference is 50 units below its origin
    // instead.
    const double milieuDeux = deux->localToGlobal(QPointF(0, deux->textBox().height() / 2)).y();
    EXPECT_NEAR(milieuDeux, at(QStringLiteral("bt_ItemP500"))->localToGlobal(QPointF(0, 0)).y(), 0.5);
    const double milieuUn = un->localToGlobal(QPointF(0, un->textBox().height() / 2)).y();
    EXPECT_NEAR(milieuUn, at(QStringLiteral("bt_Professeur"))->localToGlobal(QPointF(0, 50)).y(), 0.5);
}

}

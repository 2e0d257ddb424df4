// The solidification and melting activity: what its scenarios cannot say.
// Its texts hold the lines they are written for and none wraps in the panel;
// its bank has the form of every bank with this activity's elements; props
// not live at a step take no pointer; a steady tick of the minute count, of
// an acquisition or of the pouring on the balance allocates nothing; an
// acquisition left unfinished never counts into a later one.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include "activities/AC507_EtatsolLiq/EcranCongelation.h"
#include "activities/AC507_EtatsolLiq/EcranCorpsPur.h"
#include "activities/AC507_EtatsolLiq/EcranFusion.h"
#include "activities/AC507_EtatsolLiq/EcranMasseVolume.h"
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "platform/Xml.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"
#include "tests/support/Lignes.h"
#include "tests/support/Verifications.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

const QString kBanque = u"xml/C507_questEtatSolLiq.xml"_s;

class Etat : public test::ActiviteEnTest<ac507::AC507_EtatsolLiq> {
protected:
    Etat() : ActiviteEnTest(u"AC507_EtatsolLiq"_s) {}

    // Presses at `prise` and lets go at `lache`, in two moves.
    void glisser(QPointF prise, QPointF lache)
    {
        kit.move(prise.x(), prise.y());
        kit.press();
        kit.move((prise.x() + lache.x()) / 2, (prise.y() + lache.y()) / 2);
        kit.move(lache.x(), lache.y());
        kit.release();
        kit.ticks(1);
    }
    // Screen 2 up to step 6: water poured, tube in the beaker, thermometer in
    // the tube, the stopwatch out and grown.
    void jusquAuChrono()
    {
        aller(2);
        glisser({100, 270}, {130, 240});
        kit.ticks(40);
        glisser({235, 290}, {340, 280});
        glisser({535, 285}, {385, 240});
        kit.move(470, 330);
        kit.ticks(20);
        ASSERT_EQ(act->etapeCourante(), 6u);
    }
};

}

// ---------------------------------------------------------------- layout

// The index's title stands apart from its introduction's lines and out of
// the "Sommaire" corner.
TEST_F(Etat, TheIndexTitleStandsClearOfTheIntroduction)
{
    const QRectF titre = drawnTextBox(*at(u"titre"_s));
    const QRectF intro = drawnTextBox(*at(u"affichage"_s));
    ASSERT_FALSE(titre.isEmpty());
    ASSERT_FALSE(intro.isEmpty());
    EXPECT_FALSE(titre.adjusted(-20, 0, 20, 0).intersects(intro));
    EXPECT_FALSE(at(u"titre"_s)->boundsIn(nullptr).intersects(kSommaireCorner));
}

// ---------------------------------------------------------------- texts

TEST_F(Etat, EveryTextHoldsItsLinesAndNoneWrapsInThePanel)
{
    const std::map<QString, int> lignes = {{u"definition01"_s, 2}, {u"definition02"_s, 2}, {u"message24"_s, 3},
                                           {u"message27"_s, 4},    {u"message40"_s, 2},    {u"message45"_s, 2},
                                           {u"message46"_s, 2},    {u"message53"_s, 2},    {u"message57"_s, 2}};
    const test::CompteTextes n = test::verifierLignesTextes(*act, kit, lignes);
    // The 50 texts: 44 of the activity and the six closing lines.
    EXPECT_EQ(n.textes, 50);
    EXPECT_EQ(n.definitions, 6);
    // The fixed ones, as they stand (the missing hyphen of message34 kept).
    const std::map<QString, QString> fixes = {
        {u"message21"_s, u"Verse un peu d'eau distillée (eau pure) dans le tube à essais."_s},
        {u"message22"_s, u"Place ensuite le tube dans le bécher contenant un mélange réfrigérant (glace + sel)."_s},
        {u"message23"_s, u"Enfin, plonge le thermomètre dans le tube et prépare-toi à déclencher le chronomètre."_s},
        {u"message25"_s, u"Si tu es prêt, déclenche le chronomètre."_s},
        {u"message32"_s, u"Enlève le tube du mélange réfrigérant pour le placer dans le bécher d'eau chaude."_s},
        {u"message34"_s, u"Prépare toi à déclencher le chronomètre."_s},
        {u"message42"_s, u"Verse un peu de cyclohexane dans le tube de gauche."_s},
        {u"message43"_s, u"Déplace le capteur de température dans le tube."_s},
        {u"message44"_s, u"Lance l'acquisition à l'aide du clavier de l'ordinateur."_s},
        {u"message47"_s, u"Verse maintenant un peu d'eau de mer dans le tube de droite."_s},
        {u"message51"_s, u"Commence par mettre la balance en marche."_s},
        {u"message52"_s, u"Place ensuite l'éprouvette graduée sur la balance."_s},
        {u"message53"_s, u"Appuie éventuellement sur le bouton \"Tare\".\nVerse ensuite un peu d'eau dans l'éprouvette graduée."_s},
        {u"message55"_s, u"Déplace l'éprouvette dans le mélange réfrigérant."_s},
        {u"message94"_s, u"Si tu as bien compris, passe à l'activité suivante."_s},
    };
    for (const auto& [nom, texte] : fixes) EXPECT_EQ(act->texte(nom), texte) << nom.toStdString();
    EXPECT_TRUE(act->texte(u"message57"_s).endsWith(u"\nReplace à nouveau l'éprouvette graduée sur la balance."_s));
    // The science the texts state: 0 °C for water, -1 to -5 °C for sea water, about 6 °C for cyclohexane.
    EXPECT_TRUE(act->texte(u"definition02"_s).contains(u"0\u00A0°C"_s));
    EXPECT_TRUE(act->texte(u"definition04"_s).contains(u"-1\u00A0°C et -5\u00A0°C"_s));
    EXPECT_TRUE(act->texte(u"definition06"_s).contains(u"6\u00A0°C"_s));
}

// ---------------------------------------------------------------- question bank

TEST(BanqueEtat, HasThirteenQuestionsInTheFormOfEveryBank)
{
    const char* const bons[] = {"3", "4", "3", "3", "1", "4", "2", "1", "4", "3", "2", "4", "2"};
    const std::set<int> avecQuestionB = {4, 7, 8, 9, 10, 12, 13};
    const auto forme = [&](int id) { return test::FormeDevoir{avecQuestionB.contains(id), id != 5 && id != 11, id == 9}; };
    const auto devoir = [&](int id, const XmlElement& d) {
        EXPECT_EQ(d.childText(u"bonChoix"_s), QString::fromLatin1(bons[id - 1]));
        // Every question ends on a no-break space and its question mark.
        const QString question = d.childText(avecQuestionB.contains(id) ? u"questionB"_s : u"questionA"_s);
        EXPECT_TRUE(question.endsWith(QString(QChar(0x00A0)) + u"?"_s)) << question.toStdString();
    };
    // Before every "?" and ":" a no-break space, never an ordinary one.
    const auto champ = [](int, const QString& nom, const QString& t) {
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u'?' || t[i] == u':') {
                EXPECT_TRUE(i > 0 && t[i - 1] == QChar(0x00A0)) << nom.toStdString() << ": " << t.toStdString();
            }
        }
    };
    std::set<QString> justes;
    test::verifierDevoirs(test::lireFichier(kBanque), kBanque, 13, forme, devoir, champ, &justes);
}

TEST_F(Etat, EveryQuestionFitsTheQuizScreen) { test::verifierQuestionsDansQuiz(*act, kit, 13, 1, 3, 1); }

// ---------------------------------------------------------------- gating

// A prop is live only at its step: the bottle after it has poured, the tube
// before the water is in, the stopwatch before the thermometer is in the
// tube, or the frozen tube once in the hot beaker take no press and no hover.
TEST_F(Etat, PropsNotLiveAtTheStepTakeNoPointer)
{
    aller(2);
    // Step 0: the tube and the thermometer are inert, the stopwatch stays in its case.
    glisser({235, 290}, {340, 280});
    EXPECT_DOUBLE_EQ(at(u"tube"_s)->x(), 235);
    EXPECT_EQ(act->etapeCourante(), 0u);
    kit.move(535, 285);
    kit.ticks(1);
    EXPECT_EQ(at(u"thermometre"_s)->currentFrame(), 1);
    kit.move(470, 330);
    kit.ticks(20);
    EXPECT_EQ(at(u"chronometre"_s)->currentFrame(), 1);
    EXPECT_FALSE(at(u"chronometre"_s)->handCursor());
    // Poured: the bottle no longer takes the hand nor the drag.
    glisser({100, 270}, {130, 240});
    kit.ticks(40);
    ASSERT_EQ(act->etapeCourante(), 2u);
    EXPECT_FALSE(at(u"bouteille"_s)->handCursor());
    glisser({100, 270}, {130, 240});
    EXPECT_DOUBLE_EQ(at(u"bouteille"_s)->x(), 100);
    EXPECT_EQ(at(u"bouteille"_s)->currentFrame(), at(u"bouteille"_s)->totalFrames());
    // Screen 3: once in the hot beaker, the frozen tube is out of reach.
    clic(u"btSuite"_s);
    kit.ticks(2);
    glisser({365, 280}, {250, 280});
    ASSERT_EQ(act->etapeCourante(), 1u);
    EXPECT_FALSE(at(u"tubeGlace"_s)->visible());
    EXPECT_FALSE(at(u"tubeGlace"_s)->handCursor());
}

// ---------------------------------------------------------------- the minutes

// The read-out and the dial's label change on the same tick, minute after
// minute, and a steady tick of the count allocates nothing.
TEST_F(Etat, TheLabelAndTheReadOutAlwaysShowTheSameMinute)
{
    jusquAuChrono();
    kit.move(470, 263);
    kit.press();
    kit.release();
    const QStringList releves = {u"15"_s, u"10"_s, u"06"_s, u"02"_s, u"00"_s, u"00"_s, u"00"_s, u"00"_s, u"00"_s, u"- 02"_s, u"- 04"_s, u"-06"_s};
    PropRef lecture = at(u"becherD.tube.thermometre.thermometre0.etiquette"_s);
    PropRef minute = at(u"chronometre.main.chrono.etiquette"_s);
    for (int t = 0; t < 24 * 13; ++t) {
        kit.ticks(1);
        const int m = minute->text().toInt();
        ASSERT_LE(m, 11);
        ASSERT_EQ(lecture->text(), releves[m]) << "tick " << t;
        EXPECT_EQ(act->congelation.chrono.temps, std::min((t + 2) / 24, 11)) << "tick " << t;
    }
    EXPECT_EQ(minute->text(), u"11"_s);
    const long avant = test::gAllocations.load();
    kit.ticks(50);
    EXPECT_EQ(test::gAllocations.load() - avant, 0);
}

// Pressed on the stopwatch and released elsewhere: the hand stays down,
// nothing starts; the next press and release start it.
TEST_F(Etat, AReleaseOffTheStopwatchStartsNothing)
{
    jusquAuChrono();
    kit.move(470, 263);
    kit.press();
    kit.move(800, 500);
    kit.release();
    kit.ticks(30);
    EXPECT_EQ(act->etapeCourante(), 6u);
    EXPECT_EQ(at(u"chronometre.main"_s)->currentFrame(), 2);
    EXPECT_FALSE(at(u"chronometre.main.chrono"_s)->isPlaying());
    kit.move(470, 263);
    kit.press();
    kit.release();
    kit.ticks(30);
    EXPECT_EQ(act->etapeCourante(), 7u);
    EXPECT_EQ(act->congelation.chrono.temps, 1);
}

// ---------------------------------------------------------------- the acquisition

namespace {

// Screen 4 up to the click on the computer: cyclohexane poured, sensor in.
void jusquALAcquisition(Etat& t, TestKit& kit)
{
    kit.move(80, 260);
    kit.press();
    kit.move(80, 199);
    kit.release();
    kit.ticks(40);
    kit.move(440, 330);
    kit.press();
    kit.release();
    kit.ticks(40);
    (void)t;
}

}

// A run left at minute 3 by "Recommencer tout": on the next entry nothing
// counts before the click, and the click counts from 0; a steady tick of
// the acquisition allocates nothing.
TEST_F(Etat, AnUnfinishedAcquisitionNeverCountsIntoTheNextOne)
{
    aller(4);
    jusquALAcquisition(*this, kit);
    ASSERT_EQ(act->etapeCourante(), 4u);
    clic(u"ordi"_s);
    kit.ticks(150);
    ASSERT_EQ(act->corpsPur.nombreMinutes, 3u);
    clic(u"btIndex"_s);
    kit.ticks(1);
    clic(u"btOption3"_s);
    kit.ticks(2);
    EXPECT_EQ(act->corpsPur.nombreMinutes, 0u);
    kit.ticks(24 * 30);
    EXPECT_EQ(act->corpsPur.nombreMinutes, 0u) << "the earlier timer counts on";
    EXPECT_TRUE(at(u"ordi.etiquette"_s)->text().isEmpty());
    jusquALAcquisition(*this, kit);
    clic(u"ordi"_s);
    kit.ticks(47);
    EXPECT_EQ(act->corpsPur.nombreMinutes, 0u);
    kit.ticks(1);
    EXPECT_EQ(act->corpsPur.nombreMinutes, 1u);
    EXPECT_EQ(at(u"ordi.etiquette"_s)->text(), u"20 °C"_s);
    kit.ticks(2);
    const long avant = test::gAllocations.load();
    kit.ticks(40);
    EXPECT_EQ(test::gAllocations.load() - avant, 0);
    // "Recommencer l'activité" stops it too.
    clic(u"btReset"_s);
    kit.ticks(24 * 10);
    EXPECT_EQ(act->corpsPur.nombreMinutes, 0u);
    EXPECT_FALSE(act->corpsPur.variationTemperature->running());
}

// The display climbs while the water pours without allocating (its texts
// are made once); the pointer leaving the bottle just after the drop does
// not stop the pouring.
TEST_F(Etat, ThePouringOnTheBalanceAllocatesNothing)
{
    aller(5);
    clic(u"balance.bt_OnOff"_s);
    kit.ticks(1);
    kit.move(240, 260);
    kit.press();
    kit.move(379, 210);
    kit.release();
    kit.ticks(2);
    kit.move(80, 265);
    kit.press();
    kit.move(260, 150);
    kit.release();
    ASSERT_EQ(act->etapeCourante(), 3u);
    kit.move(1000, 630);
    kit.ticks(8);
    const long avant = test::gAllocations.load();
    kit.ticks(3);
    EXPECT_EQ(test::gAllocations.load() - avant, 0);
    EXPECT_EQ(act->masseVolume.masse, 298);
}

// The bottle tipped over the cylinder, and under the magnifier at steps 4
// and 7 the cylinder at full scale, stay clear of the panel's lines and of
// the buttons.
TEST_F(Etat, ThePouringBottleAndTheMagnifiedCylinderLeaveThePanelClear)
{
    aller(5);
    clic(u"balance.bt_OnOff"_s);
    kit.ticks(1);
    glisser({240, 260}, {379, 210});
    glisser({80, 265}, {260, 150});
    kit.move(1000, 630);
    // Tipped over the cylinder, the bottle and its hand stay under the panel.
    kit.ticks(12);
    {
        SCOPED_TRACE("pouring");
        ASSERT_EQ(act->etapeCourante(), 3u);
        test::verifierDegagement(*act);
    }
    kit.ticks(48);
    ASSERT_EQ(act->etapeCourante(), 4u);
    auto regarder = [&] {
        const QPointF loupe = act->prop(u"bt_Loupe"_s)->boundsIn(nullptr).center();
        kit.move(loupe.x(), loupe.y());
        kit.press();
        kit.ticks(1);
        ASSERT_DOUBLE_EQ(act->prop(u"eprouvette"_s)->scaleX(), 1.0);
        test::verifierDegagement(*act);
        kit.release();
        kit.ticks(1);
    };
    {
        SCOPED_TRACE("step 4");
        regarder();
    }
    // Frozen in the bath and weighed again: step 7 and its four lines.
    glisser({380, 230}, {515, 260});
    kit.ticks(60);
    ASSERT_EQ(act->etapeCourante(), 6u);
    kit.move(520, 330);
    kit.ticks(1);
    kit.move(515, 240);
    kit.press();
    kit.move(380, 190);
    kit.release();
    kit.ticks(3);
    ASSERT_EQ(act->etapeCourante(), 7u);
    SCOPED_TRACE("step 7");
    regarder();
}

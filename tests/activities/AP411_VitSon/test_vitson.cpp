// The speed of sound activity: what its scenarios cannot say. Its bank holds
// the questions it is written for; the measuring screens count their noises
// in a recording sink (three claps, two taps, none once the recording is
// over, none after "Recommencer l'activité" or "Activité suivante" in the
// middle of a recording); the pencil hand pressed early comes into place
// once; "Recommencer l'activité" at every step puts screen 4 back at its
// start; the typing, the recording and the fading tick without allocating.
#include <gtest/gtest.h>
#include <QStringList>
#include <set>
#include "activities/AP411_VitSon/AP411_VitSon.h"
#include "activities/AP411_VitSon/EcranMesure.h"
#include "activities/AP411_VitSon/Sources.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"
#include "tests/support/Lignes.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class VitSon : public test::ActiviteEnTest<ap411::AP411_VitSon> {
protected:
    VitSon() : ActiviteEnTest(u"AP411_VitSon"_s) {}

    unsigned etape() const { return act->etapeCourante(); }
    // The noises started so far from one file (the sink has their paths).
    int bruits(const QString& fichier)
    {
        int n = 0;
        for (const QString& f : kit.sounds().started()) n += f.endsWith(u'/' + fichier);
        return n;
    }
    int sonnant() { return static_cast<int>(kit.sounds().soundingOn(at(u"bruit"_s).get()).size()); }
    unsigned compteur(const QString& source) { return at(source)->behaviourAs<ap411::Bravo2>()->compteur; }
    // Screen k at step 2: the program opened by the typing hand.
    void jusquaEtape2(int k)
    {
        aller(k);
        clic(u"ordi"_s);
        for (int i = 0; i < 40 && etape() < 2; ++i) kit.ticks(1);
        ASSERT_EQ(etape(), 2u);
    }
    // From step 2, the source pressed, up to the end of the recording.
    void jusquaEtape4(const QString& source)
    {
        kit.ticks(1);
        clic(source);
        for (int i = 0; i < 80 && etape() < 4; ++i) kit.ticks(1);
        ASSERT_EQ(etape(), 4u);
    }
};

}

// The bank: 11 questions with their optional fields, their right answers,
// no no-break space; the worked answers of questions 5 and 9 from the
// read-outs the picture shows.
TEST(BanqueVitSon, HoldsItsElevenQuestionsWithTheirFields)
{
    const QString texte = test::lireFichier(u"xml/P411_questVitSon.xml"_s);
    test::verifierTexteBanque(texte);
    const std::set<int> questionB = {2, 5, 9}, sansReponseB = {3}, reponseC = {2, 5, 6, 8, 9, 11};
    const QStringList bons = {u"2"_s, u"1"_s, u"4"_s, u"4"_s, u"1"_s, u"3"_s, u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"3"_s};
    test::verifierDevoirs(
        texte, u"xml/P411_questVitSon.xml"_s, 11,
        [&](int id) {
            return test::FormeDevoir{questionB.count(id) > 0, sansReponseB.count(id) == 0, reponseC.count(id) > 0};
        },
        [&](int id, const XmlElement& d) { EXPECT_EQ(d.childText(u"bonChoix"_s), bons[id - 1]); },
        [](int, const QString& nom, const QString& t) { EXPECT_FALSE(t.contains(QChar(0x00A0))) << nom.toStdString(); });
    const std::vector<test::Devoir> devoirs = test::lireDevoirs(texte);
    ASSERT_EQ(devoirs.size(), 11u);
    const auto reponses = [&](int id) {
        const auto& t = devoirs[static_cast<std::size_t>(id - 1)].textes;
        return t.at(u"reponseA"_s) + t.at(u"reponseB"_s);
    };
    EXPECT_TRUE(reponses(5).contains(u"4,03 − 1,00 = 3,03 ms"_s));
    EXPECT_TRUE(reponses(5).contains(u"330 m/s"_s));
    EXPECT_TRUE(reponses(9).contains(u"0,24 ms"_s));
    EXPECT_TRUE(reponses(9).contains(u"3 330 m/s"_s));
    EXPECT_TRUE(reponses(8).contains(u"1,8 s"_s));
}

// Screen 3: three claps, one noise each, the hands then still; no noise once
// the recording is over, while the hands fade and after the magnifier.
TEST_F(VitSon, ThreeClapsThreeNoisesAndNoneAfterTheRecording)
{
    jusquaEtape2(3);
    EXPECT_EQ(bruits(u"clap.wav"_s), 0);
    jusquaEtape4(u"bravo"_s);
    EXPECT_EQ(bruits(u"clap.wav"_s), 3);
    EXPECT_EQ(compteur(u"bravo"_s), 3u);
    EXPECT_FALSE(at(u"bravo"_s)->isPlaying());
    const int frame = at(u"bravo"_s)->currentFrame();
    for (int i = 0; i < 30 && !at(u"Bt_Zoom"_s)->visible(); ++i) kit.ticks(1);
    ASSERT_TRUE(at(u"Bt_Zoom"_s)->visible());
    clic(u"Bt_Zoom"_s);
    kit.ticks(60);
    EXPECT_EQ(etape(), 5u);
    EXPECT_EQ(bruits(u"clap.wav"_s), 3);
    EXPECT_EQ(at(u"bravo"_s)->currentFrame(), frame);
    EXPECT_EQ(at(u"bravo"_s)->alpha(), 0);
}

// Screen 4: two taps, two noises, the hand then resting on its frame 1.
TEST_F(VitSon, TwoTapsTwoNoisesThenTheHandRests)
{
    jusquaEtape2(4);
    kit.ticks(12);
    ASSERT_EQ(at(u"mainCrayon"_s)->currentFrame(), ap411::MainCrayon::kImageEnPlace);
    jusquaEtape4(u"mainCrayon.main0"_s);
    EXPECT_EQ(bruits(u"coup_bois.wav"_s), 2);
    EXPECT_EQ(compteur(u"mainCrayon.main0"_s), 2u);
    EXPECT_EQ(at(u"mainCrayon.main0"_s)->currentFrame(), 1);
    EXPECT_FALSE(at(u"mainCrayon.main0"_s)->isPlaying());
    kit.ticks(80);
    EXPECT_EQ(bruits(u"coup_bois.wav"_s), 2);
}

// Pressed on the tick after step 2 begins, before the pencil hand is in
// place: it comes in once and stays on its frame 10, tapping twice.
TEST_F(VitSon, AnEarlyTapLetsThePencilHandComeInOnce)
{
    jusquaEtape2(4);
    kit.ticks(1);
    ASSERT_LT(at(u"mainCrayon"_s)->currentFrame(), ap411::MainCrayon::kImageEnPlace);
    clic(u"mainCrayon.main0"_s);
    ASSERT_EQ(etape(), 3u);
    bool revenue = false;
    int derniere = 0;
    for (int i = 0; i < 60; ++i) {
        kit.ticks(1);
        const int f = at(u"mainCrayon"_s)->currentFrame();
        if (f < derniere) revenue = true;
        derniere = f;
    }
    EXPECT_FALSE(revenue) << "the hand came in again";
    EXPECT_EQ(at(u"mainCrayon"_s)->currentFrame(), ap411::MainCrayon::kImageEnPlace);
    EXPECT_FALSE(at(u"mainCrayon"_s)->isPlaying());
    EXPECT_EQ(bruits(u"coup_bois.wav"_s), 2);
}

// "Recommencer l'activité" at every step of screen 4: step 0, the computer
// small on its frame 2, the home page, the graph on frame 1, cursors and gap
// bar hidden, the hand hidden, opaque, its counter 0, the magnifier hidden;
// nothing sounds and no noise starts.
TEST_F(VitSon, RestartingScreen4AtAnyStepPutsItBackAtItsStart)
{
    for (unsigned s = 0; s <= 5; ++s) {
        SCOPED_TRACE(s);
        if (act->ecranCourant() != 1) clic(u"btIndex"_s);
        aller(4);
        if (s >= 1) clic(u"ordi"_s);
        if (s == 1) kit.ticks(5);
        if (s >= 2) {
            for (int i = 0; i < 40 && etape() < 2; ++i) kit.ticks(1);
            kit.ticks(1);
        }
        if (s == 3) {
            clic(u"mainCrayon.main0"_s);
            for (int i = 0; i < 40 && bruits(u"coup_bois.wav"_s) == 0; ++i) kit.ticks(1);
            ASSERT_EQ(sonnant(), 1);
        }
        if (s >= 4) jusquaEtape4(u"mainCrayon.main0"_s);
        if (s == 4) kit.ticks(5);
        if (s == 5) {
            kit.ticks(25);
            clic(u"Bt_Zoom"_s);
            kit.ticks(1);
        }
        ASSERT_EQ(etape(), s);
        const int avant = bruits(u"coup_bois.wav"_s);
        clic(u"btReset"_s);
        kit.ticks(1);
        EXPECT_EQ(etape(), 0u);
        EXPECT_EQ(sonnant(), 0);
        PropRef ordi = at(u"ordi"_s);
        EXPECT_EQ(ordi->scaleX(), 0.7);
        EXPECT_EQ(ordi->x(), 500);
        EXPECT_EQ(ordi->y(), 280);
        EXPECT_EQ(ordi->currentFrame(), 2);
        EXPECT_TRUE(at(u"ordi.accueil"_s)->visible());
        EXPECT_EQ(at(u"ordi.graphique"_s)->currentFrame(), 1);
        for (const char* p : {"ordi.graphique.reticH", "ordi.graphique.reticB", "ordi.graphique.decalage", "mainCrayon",
                              "Bt_Zoom", "mainClavier"})
            EXPECT_FALSE(at(QString::fromLatin1(p))->visible()) << p;
        EXPECT_EQ(at(u"mainCrayon"_s)->alpha(), 1);
        EXPECT_EQ(compteur(u"mainCrayon.main0"_s), 0u);
        kit.ticks(60);
        EXPECT_EQ(bruits(u"coup_bois.wav"_s), avant);
        EXPECT_EQ(etape(), 0u);
    }
}

// "Activité suivante" in the middle of the recording of screen 3: nothing of
// it sounds on screen 4 and no noise starts.
TEST_F(VitSon, LeavingInMidRecordingLeavesNothingSounding)
{
    jusquaEtape2(3);
    kit.ticks(1);
    clic(u"bravo"_s);
    for (int i = 0; i < 40 && bruits(u"clap.wav"_s) < 1; ++i) kit.ticks(1);
    ASSERT_EQ(sonnant(), 1);
    clic(u"btSuite"_s);
    kit.ticks(1);
    ASSERT_EQ(act->ecranCourant(), 4);
    EXPECT_TRUE(kit.sounds().voices().empty());
    kit.ticks(80);
    EXPECT_EQ(bruits(u"clap.wav"_s), 1);
    EXPECT_EQ(bruits(u"coup_bois.wav"_s), 0);
}

// The typing hand, the recording after the last clap and the fading hands
// tick without allocating (the ticks that write a step or a line may).
TEST_F(VitSon, TypingRecordingAndFadingTickWithoutAllocating)
{
    aller(3);
    clic(u"ordi"_s);
    kit.move(1000, 1);
    test::ticksSansAllocation(*act, kit, 20, "typing", 0u);
    for (int i = 0; i < 40 && etape() < 2; ++i) kit.ticks(1);
    kit.ticks(1);
    clic(u"bravo"_s);
    kit.move(1000, 1);
    for (int i = 0; i < 60 && compteur(u"bravo"_s) < 3; ++i) kit.ticks(1);
    kit.ticks(1);
    test::ticksSansAllocation(*act, kit, 8, "recording");
    for (int i = 0; i < 40 && etape() < 4; ++i) kit.ticks(1);
    kit.ticks(1);
    test::ticksSansAllocation(*act, kit, 15, "fading");
}

// The quiz's frames 5 and 9: the program's screen in air and in wood, each
// cursor on its curve with its read-out, the gap bar between them.
TEST_F(VitSon, TheQuizPicturesOfQuestions5And9ShowTheirReadOuts)
{
    struct Cas {
        int image, tablette;
        double xh, xb;
        const char *h, *b;
    };
    for (const Cas& c : {Cas{5, 1, 30, 123, "1.00", "4.03"}, Cas{9, 2, 43, 120, "0.13", "0.37"}}) {
        SCOPED_TRACE(c.image);
        aller(7);
        at(u"imageReponse"_s)->gotoAndStop(c.image);
        kit.ticks(1);
        const QString g = u"imageReponse.tablette.graphique."_s;
        EXPECT_EQ(at(u"imageReponse.tablette"_s)->currentFrame(), c.tablette);
        EXPECT_EQ(at(g + u"courbeH"_s)->x(), c.xh);
        EXPECT_EQ(at(g + u"courbeB"_s)->x(), c.xb);
        EXPECT_EQ(at(g + u"reticH"_s)->x(), c.xh);
        EXPECT_EQ(at(g + u"reticB"_s)->x(), c.xb);
        EXPECT_EQ(at(g + u"decalage"_s)->x(), c.xh);
        EXPECT_NEAR(at(g + u"decalage"_s)->width(), c.xb - c.xh, 1e-9);
        EXPECT_EQ(at(g + u"reticH.bulle.etiquette"_s)->text(), QString::fromLatin1(c.h));
        EXPECT_EQ(at(g + u"reticB.bulle.etiquette"_s)->text(), QString::fromLatin1(c.b));
        aller(1);
    }
}

// Each question of the bank on the quiz screen: its question on one or two
// lines, each option on one, each line of its explanation on one.
TEST_F(VitSon, EveryQuestionFitsTheQuizScreen)
{
    test::verifierQuestionsDansQuiz(*act, kit, 11, 1, 2, 1);
}

// The quiz: a small activity (index, one activity screen, quiz screen 3,
// results screen 4) on a library written here over the framework's pieces,
// driven with pointer events; banks written under the program's xml/ folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include "framework/quiz/BanqueQuestions.h"
#include "framework/quiz/MoteurQuestions.h"
#include "framework/shell/CoquilleActivite.h"
#include "platform/Files.h"
#include "tests/platform/kit_support.h"
#include "tests/support/DossierProgramme.h"

using namespace lab;
using namespace lab::fw;

namespace {

// ---------------------------------------------------------------- fixture art

const char* kImageSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="380" height="286" viewBox="0 0 380 286">
<rect x="0" y="0" width="380" height="286" rx="8" fill="#f4f7fa"/>
<rect x="0" y="232" width="380" height="54" fill="#c9a46b"/>
<path d="M 160 60 H 220 M 170 60 V 140 L 130 224 Q 126 232 136 232 H 244 Q 254 232 250 224 L 210 140 V 60" fill="#ffffff" fill-opacity="0.3" stroke="#6f8ea8" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M 146 190 L 234 190 L 250 224 Q 254 232 244 232 H 136 Q 126 232 130 224 Z" fill="#9fd3f5" fill-opacity="0.8"/>
</svg>)";

// Drawn on the same 380 by 286 canvas as the image above. ReponseTest is placed inside the
// illustration without x or y, so the arrow and the check land on the picture only while both
// canvases keep the same size.
const char* kReponseSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="380" height="286" viewBox="0 0 380 286">
<path d="M 250 150 Q 300 110 330 80" fill="none" stroke="#2e9e44" stroke-width="4" stroke-linecap="round"/>
<circle cx="330" cy="60" r="20" fill="#2e9e44"/>
<path d="M 320 60 L 327 67 L 341 53" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)";

// The test activity's screens: 1 index, 2 an activity screen, 3 the quiz, 4 the results.
QString bibliotheque(const QString& illustration)
{
    // Two markers are filled by the single two-argument arg at the end. %1 is the symbol placed as
    // imageReponse, ImageTest or ImageIons. %2 is a whole extra line, written just before btIndex:
    // it carries its own newline, so that btIndex still starts a line of its own, and it is empty
    // except for ImageIons, the one library that has btRecommencerTout.
    return QStringLiteral(R"(include framework

symbol ReponseTest frames=13
  art reponse.svg
symbol ImageTest class=PourImportImage frames=13
  art image.svg
  place bonneReponse ReponseTest
symbol ImageIons class=ImageFixe frames=6
  art image.svg
  place bonneReponse ReponseTest
symbol Tableau
  art image.svg

symbol Main frames=4
  place fondQuiz FondQuiz frames=3
  place fondResultats FondResultats frames=4
  text affichage x=40 y=70 w=620 h=130 size=15 wrap=1 frames=1-3 value="Panneau"
  place btOption1 BoutonOption x=300 y=300 frames=1
  place btOption2 BoutonOption x=300 y=350 frames=1
  place bulle Bulle x=960 y=20 frames=1-3
  text etiquetEtape x=900 y=560 w=60 h=20 frames=2
  place tableau Tableau x=24 y=574 sx=0.16 sy=0.16 frames=2-3
  text titreNumero x=40 y=22 w=110 h=28 size=20 bold=1 mouse=0 value="Question" frames=3
  text numeroQuestion x=148 y=22 w=200 h=28 size=20 bold=1 mouse=0 frames=3 value="numéro"
  text texteQuestion x=40 y=54 w=950 h=60 size=15 wrap=1 mouse=0 frames=3 value="question"
  place option1 OptionQuestion x=24 y=136 frames=3
  place option2 OptionQuestion x=24 y=188 frames=3
  place option3 OptionQuestion x=24 y=240 frames=3
  place option4 OptionQuestion x=24 y=292 frames=3
  place option5 OptionQuestion x=24 y=344 frames=3
  place consignesNotation ConsignesNotation x=145 y=420 frames=3
  text texteReponse x=32 y=410 w=546 h=130 size=14 wrap=1 mouse=0 frames=3
  place imageReponse %1 x=618 y=138 frames=3
  place mainBravo MainBravo x=950 y=566 frames=3
  place mainFaux MainFaux x=950 y=566 frames=3
  text titreScore x=150 y=576 w=200 h=18 size=12 mouse=0 value="Ton score" frames=3-4
  place barre Barre x=150 y=599 frames=3-4
  place btPoursuivre BoutonNavigation x=900 y=603 frames=3
%2  place btIndex BoutonNavigation x=600 y=603
  place btSuite BoutonNavigation x=900 y=603 frames=1-4
  place btReset BoutonNavigation x=300 y=603 frames=1-4
  place panneauResultats PanneauResultats x=262 y=60 frames=4
  place nombreBonnesReponsesBis BadgeBonnes x=508 y=73 frames=4
  place nombreMauvaisesReponsesBis BadgeMauvaises x=592 y=73 frames=4
  place nombreNonReponsesBis BadgeNeSaitPas x=676 y=73 frames=4
  place nombreBonnesReponses CaseResultat x=652 y=133 frames=4
  place nombreMauvaisesReponses CaseResultat x=652 y=181 frames=4
  place nombreNonReponses CaseResultat x=652 y=229 frames=4
  place nombreQuestions CaseResultat x=652 y=277 frames=4
  place noteTotale CaseResultat x=652 y=325 frames=4
  place noteSurVingt NoteSurVingt x=602 y=393 frames=4
)")
        .arg(illustration, illustration == QLatin1String("ImageIons")
                               ? QStringLiteral("  place btRecommencerTout BoutonNavigation x=600 y=520 frames=3\n")
                               : QString());
}

// ---------------------------------------------------------------- banks

// The right option of question i (from 1) in the generated banks.
int bon(int i) { return (i - 1) % 4 + 1; }
// A wrong option among 1 to 4.
int faux(int i) { return bon(i) % 4 + 1; }

// Builds one devoir element whose texts all carry the id, so a test can tell from a displayed line
// which question it came from. bonChoix is written exactly as given, which lets tests pass an
// empty text or one with blanks around the digit. An empty reponseImage leaves the element out
// altogether instead of writing it empty.
QString devoir(int id, const QString& bonChoix, const QString& reponseImage = {})
{
    QString d = QStringLiteral("\t<devoir id=\"%1\">\n").arg(id);
    d += QStringLiteral("\t\t<questionA>Question %1 : quel gaz se forme ?</questionA>\n").arg(id);
    // The first arg replaces every %1 with k, in both tags and after the dot; the second then
    // finds only %2 left and puts the id there. With id 2 and k 3 this gives <option3>Réponse
    // 2.3</option3>. Swapping the two calls would number the tags by question.
    for (int k = 1; k <= 4; ++k) d += QStringLiteral("\t\t<option%1>Réponse %2.%1</option%1>\n").arg(k).arg(id);
    d += QStringLiteral("\t\t<option5>Je ne sais pas</option5>\n");
    d += QStringLiteral("\t\t<bonChoix>%1</bonChoix>\n").arg(bonChoix);
    d += QStringLiteral("\t\t<reponseA>Explication %1</reponseA>\n\t\t<reponseB>Ligne B %1</reponseB>\n\t\t<reponseC>Ligne C %1</reponseC>\n").arg(id);
    if (!reponseImage.isEmpty()) d += QStringLiteral("\t\t<reponseImage>%1</reponseImage>\n").arg(reponseImage);
    d += QStringLiteral("\t\t<questionB>Suite %1</questionB>\n\t</devoir>\n").arg(id);
    return d;
}

// Wraps ready-made devoir elements in the ph root. The text goes in as it is, without escaping, so
// a caller must pass well-formed XML.
QString banque(const QString& devoirs)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<ph xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n") +
           devoirs + QStringLiteral("</ph>\n");
}

// The right options cycle with the question number: bon gives 1, 2, 3, 4, then 1 again for
// question 5. faux takes the next one round, so for question 4 it gives 4 % 4 + 1 = 1. It never
// equals bon and never reaches 5, the "Je ne sais pas" option, so a wrong answer cannot be counted
// as a missing one.
QString banqueDe(int n)
{
    QString d;
    for (int i = 1; i <= n; ++i) d += devoir(i, QString::number(bon(i)));
    return banque(d);
}

// ---------------------------------------------------------------- the activity

const TexteNumerote kTextesQuiz[] = {{"message10", "Choisis une partie."}, {"message21", "un"}, {"message24", "quatre"}};

// The settings common to all the tests, made while ActiviteQuiz is being constructed. It reads the
// bank file to count its questions, so the file has to be written before the activity is built.
DescriptionActivite descriptionQuiz(const QString& chemin, const std::function<void(DescriptionActivite&)>& reglages)
{
    DescriptionActivite d;
    d.optionsIndex = {{QStringLiteral("L'expérience"), 2}, {QStringLiteral("Questions"), 3}};
    d.introIndex = {QStringLiteral("message10")};
    d.apercuSurvol.reset();
    d.numeroEcranQuestions = 3;
    d.quiz.cheminBanque = chemin;
    // The count of the bank the test wrote (at least one: a bank that does not
    // load has no count to compare).
    QFile f(files::programDir() + QLatin1Char('/') + chemin);
    // Counts opening tags only: "</devoir>" has a slash after the bracket and does not match
    // "<devoir". A self-closed element counts as well. When the file cannot be opened the count is
    // 0, and the next line raises it to 1.
    const qsizetype n = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).count(QStringLiteral("<devoir")) : 0;
    d.quiz.nombreQuestions = static_cast<unsigned>(std::max<qsizetype>(n, 1));
    d.quiz.illustration = QStringLiteral("imageReponse");
    d.textes = kTextesQuiz;
    // Called last, so a test can replace any value set above, the question count included. An
    // empty function, the default of ouvrir, leaves the description as it stands.
    if (reglages) reglages(d);
    return d;
}

// The shell under test with the smallest possible activity around it. Only screen 2 is registered
// here, as a plain Ecran; the index, the quiz and the results come from the description.
class ActiviteQuiz : public CoquilleActivite {
public:
    ActiviteQuiz(Scope& s, const QString& chemin, const std::function<void(DescriptionActivite&)>& reglages)
        : CoquilleActivite(s, descriptionQuiz(chemin, reglages))
    {
        ecran<Ecran>(2, *this);
    }
};

// A test writes a bank with ecrireBanque, opens the activity on it with ouvrir, enters the quiz
// with versQuiz, then alternates repondre and poursuivre. One test may open several activities in
// turn, provided it calls kit.close() and then activite.reset() before the next ouvrir. programme_
// is the first member, so it is made before the others of this class and destroyed after them.
class Quiz : public labtest::Faultless {
protected:
    // What the tests write (banks, libraries) goes to a folder of their own.
    test::DossierProgramme programme_;

    // The order follows who depends on whom. The activity was built on a scope that the kit
    // opened, and the kit plays the library kept in dir_; so the kit closes first, then the
    // activity goes, then the files and the library, and the base fixture finishes last.
    void TearDown() override
    {
        kit.close();
        activite.reset();
        for (const QString& f : fichiers_) QFile::remove(f);
        dir_.reset();
        Faultless::TearDown();
    }

    // A bank file under the program's xml/ folder, by program-relative path.
    QString ecrireBanque(const QString& contenu, const QString& nom = {})
    {
        // Without a name each bank gets a module name of its own, so the banks written in a loop
        // of cases do not overwrite one another. The relative path is what goes back to the
        // caller, because descriptionQuiz puts the program folder in front of it again.
        const QString relatif = QStringLiteral("xml/%1.xml").arg(nom.isEmpty() ? labtest::uniqueModule() : nom);
        const QString chemin = files::programDir() + QLatin1Char('/') + relatif;
        // QFile creates a missing file but not a missing folder, so xml/ has to exist before the
        // open.
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu.toUtf8());
        // Remembered by absolute path for TearDown. A test may delete the bank itself beforehand,
        // since removing a file that is gone only returns false. The QFile closes as the function
        // returns, so the content is all on disk before anyone reads the path.
        fichiers_.push_back(chemin);
        return relatif;
    }

    void ouvrir(const QString& cheminBanque, const std::function<void(DescriptionActivite&)>& reglages = {},
                const QString& illustration = QStringLiteral("ImageTest"))
    {
        cheminBanque_ = cheminBanque;
        // Released before the new one is made. The assignment below would otherwise build the
        // second folder while the first still existed, and drop the first only afterwards.
        dir_.reset();
        dir_ = std::make_unique<labtest::AssetDir>(labtest::uniqueModule(), bibliotheque(illustration),
                                                   std::map<QString, QByteArray>{{QStringLiteral("image.svg"), kImageSvg},
                                                                                 {QStringLiteral("reponse.svg"), kReponseSvg}});
        // The activity can only be built inside this callback, where the scope is given. activite
        // is assigned before demarrer is called, so the fixture already owns the object when it
        // starts.
        kit.open(dir_->module(), [&](Scope& s) { activite = std::make_unique<ActiviteQuiz>(s, cheminBanque, reglages);
            activite->demarrer();
        });
        ASSERT_TRUE(activite);
        ASSERT_EQ(activite->ecranCourant(), 1);
    }

    // The index's last option leads to the quiz; the load completes when asked.
    void versQuiz(bool charger = true)
    {
        ASSERT_TRUE(kit.clickOn(QStringLiteral("btOption2")));
        ASSERT_EQ(activite->ecranCourant(), 3);
        // Entering the screen posts the load of the bank, and runPosted carries it out. With
        // charger false the load stays pending, so a test can look at the screen in the chargement
        // state, or leave it, before calling runPosted itself.
        if (charger) kit.stage().runPosted();
    }

    QString optionNom(int k) const { return QStringLiteral("option%1").arg(k); }
    PropRef option(int k) const { return kit.at(optionNom(k)); }
    void survoler(int k)
    {
        const QPointF c = kit.centreOf(optionNom(k));
        kit.move(c.x(), c.y());
    }
    // A release over option k, after pointing at it and pressing there.
    void repondre(int k)
    {
        // The hover comes first for a reason: an option goes to frame 2 under the pointer, and a
        // release shows it as chosen, on frame 3, only from there. An option still on frame 1
        // scores without showing the choice.
        survoler(k);
        kit.press();
        kit.release();
    }
    void poursuivre() { ASSERT_TRUE(kit.clickOn(QStringLiteral("btPoursuivre"))); }
    // The frames of options 1 to 5 in order: 1 at rest, 2 under the pointer, 3 chosen. {1, 1, 1,
    // 3, 1} therefore reads as option 4 chosen and the others at rest.
    std::vector<int> images() const
    {
        std::vector<int> v;
        for (int k = 1; k <= 5; ++k) v.push_back(option(k)->currentFrame());
        return v;
    }
    MoteurQuestions& quiz() { return activite->quiz(); }
    QString texte(const QString& chemin) const { return kit.at(chemin)->text(); }
    bool visible(const QString& chemin) const { return kit.at(chemin)->visible(); }

    // The score bar: its children after the art.
    struct Barre {
        std::vector<double> carres;  // x in stacking order
        std::vector<double> points;
        bool ordre = true;           // art, then every square, then every dot
    };
    // Reads the bar back from the display list, so what is checked is the drawing and not the
    // engine's counters. Child 0 must be the art named "fond"; the rest are sorted by class name
    // into squares and dots, each list keeping the stacking order.
    Barre barre() const
    {
        Barre b;
        PropRef r = kit.at(QStringLiteral("barre"));
        EXPECT_GE(r->numChildren(), 1);
        EXPECT_EQ(r->childAt(0)->name(), QStringLiteral("fond"));
        for (int i = 1; i < r->numChildren(); ++i) {
            PropRef c = r->childAt(i);
            if (c->className() == QLatin1String("pointCarre")) {
                // A square found once a dot has been seen lies above that dot, which breaks the
                // expected stacking. A child of neither class clears the flag too, in the last
                // branch.
                if (!b.points.empty()) b.ordre = false;
                b.carres.push_back(c->x());
            } else if (c->className() == QLatin1String("pointRond")) {
                b.points.push_back(c->x());
            } else {
                b.ordre = false;
            }
            EXPECT_EQ(c->y(), 0);
        }
        return b;
    }

    TestKit kit;
    // Held by pointer because ouvrir builds a new one each time, and the close and reset in the
    // tests' loops end it while the fixture lives on.
    std::unique_ptr<ActiviteQuiz> activite;

    // The program-relative path of the bank last opened, kept so that a test can delete the file
    // between two visits.
    QString cheminBanque_;

private:
    // The library folder the kit is playing. It is replaced by ouvrir and released by TearDown
    // after the kit has closed.
    std::unique_ptr<labtest::AssetDir> dir_;
    std::vector<QString> fichiers_;
};

// ---------------------------------------------------------------- whole runs

struct Parcours {
    // Also becomes the last part of the test's name. GoogleTest accepts only letters, digits and
    // underscores there, and the names have to differ within the suite.
    const char* nom;
    int n;
    const char* reponses;  // per question: b right, m wrong, j "Je ne sais pas"; the last letter repeats
    // The raw score: +2 for a right answer, -1 for a wrong one, 0 for "Je ne sais pas". It runs
    // from -n to 2n.
    int note;
    unsigned nbr, nmr, nnr;
    // The raw score brought to a mark out of 20, never below 0.
    int noteFinale;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Parcours. Without
// it a failure would print the struct as raw bytes.
void PrintTo(const Parcours& p, std::ostream* os) { *os << p.nom; }

class QuizParcours : public Quiz, public ::testing::WithParamInterface<Parcours> {};

// Plays a whole quiz through the pointer, then checks the same result in three places: the
// engine's counters, the bar and the texts of the results screen. The expected values are written
// out in each row and not computed by the test, so an error in the scoring rule cannot hide in
// both.
TEST_P(QuizParcours, ScoresEveryAnswerDrawsTheBarAndGivesTheMark)
{
    const Parcours& p = GetParam();
    ouvrir(ecrireBanque(banqueDe(p.n)));
    versQuiz();
    const std::string lettres = p.reponses;
    for (int i = 1; i <= p.n; ++i) {
        // Checked before the answer, so it also proves that the previous poursuivre moved on by
        // exactly one question.
        ASSERT_EQ(texte(QStringLiteral("numeroQuestion")), QStringLiteral("%1 / %2").arg(i).arg(p.n));
        // The index is held at the last letter. For "mmmj" with 12 questions, questions 1 to 3
        // read m, and questions 4 to 12 all read j.
        const char l = lettres[std::min<std::size_t>(static_cast<std::size_t>(i - 1), lettres.size() - 1)];
        repondre(l == 'b' ? bon(i) : l == 'm' ? faux(i) : 5);
        // The maximum grows by 2 with every answer, whether right, wrong or "Je ne sais pas".
        ASSERT_EQ(quiz().noteMax, static_cast<unsigned>(2 * i));
        poursuivre();
    }
    ASSERT_EQ(activite->ecranCourant(), 4);
    EXPECT_EQ(quiz().note, p.note);
    EXPECT_EQ(quiz().noteMax, static_cast<unsigned>(2 * p.n));
    EXPECT_EQ(quiz().nbr, p.nbr);
    EXPECT_EQ(quiz().nmr, p.nmr);
    EXPECT_EQ(quiz().nnr, p.nnr);
    EXPECT_EQ(quiz().noteFinale, p.noteFinale);

    // The bar outlasts the quiz screen: the results screen shows it too.
    const Barre b = barre();
    EXPECT_TRUE(b.ordre);
    ASSERT_EQ(b.carres.size(), static_cast<std::size_t>(2 * p.n));
    // Two squares for each answer, 8 apart, the rightmost at the bottom of the stack. With one
    // question k = 0 gives 8 and k = 1 gives 0; with 13 questions the first square is at 8 * 25 =
    // 200.
    for (std::size_t k = 0; k < b.carres.size(); ++k) EXPECT_EQ(b.carres[k], 8.0 * (2 * p.n - 1 - static_cast<int>(k)));
    ASSERT_EQ(b.points.size(), static_cast<std::size_t>(std::abs(p.note)));
    for (std::size_t k = 0; k < b.points.size(); ++k) {
        const int i = static_cast<int>(k);
        // A positive score grows to the right from 0, a negative one to the left from -8. A score
        // of 3 puts dots at 0, 8 and 16; a score of -3 puts them at -8, -16 and -24. At 0 there is
        // no dot and the loop does not run.
        EXPECT_EQ(b.points[k], p.note >= 0 ? 8.0 * i : -8.0 * (i + 1));
    }

    const QString bonnes = QString::number(p.nbr), mauvaises = QString::number(p.nmr), nsp = QString::number(p.nnr);
    // Each of the three counts appears twice on the results screen, in a case of the panel and in
    // the badge whose name ends in Bis, and both must agree.
    EXPECT_EQ(texte(QStringLiteral("nombreBonnesReponses.etiquette")), bonnes);
    EXPECT_EQ(texte(QStringLiteral("nombreBonnesReponsesBis.etiquette")), bonnes);
    EXPECT_EQ(texte(QStringLiteral("nombreMauvaisesReponses.etiquette")), mauvaises);
    EXPECT_EQ(texte(QStringLiteral("nombreMauvaisesReponsesBis.etiquette")), mauvaises);
    EXPECT_EQ(texte(QStringLiteral("nombreNonReponses.etiquette")), nsp);
    EXPECT_EQ(texte(QStringLiteral("nombreNonReponsesBis.etiquette")), nsp);
    EXPECT_EQ(texte(QStringLiteral("nombreQuestions.etiquette")), QString::number(p.n));
    EXPECT_EQ(texte(QStringLiteral("noteTotale.etiquette")), QString::number(p.note));
    EXPECT_EQ(texte(QStringLiteral("noteSurVingt.etiquette")), QString::number(p.noteFinale));
    EXPECT_TRUE(visible(QStringLiteral("btIndex")));
}

// The rows follow from the letters. "bbbmmmj" over 12 questions is 3 right, 3 wrong and 6 unknown:
// 6 - 3 = 3, and 3 * 10 / 12 = 2.5 rounds up to 3. Ten right and one wrong out of 13 make 19, and
// 190 / 13 = 14.6 gives 15. Eight right make 16, and 160 / 13 = 12.3 gives 12. Scores below 0 give
// the mark 0.
INSTANTIATE_TEST_SUITE_P(Quiz, QuizParcours, ::testing::Values(
    Parcours{"all_right_13", 13, "b", 26, 13, 0, 0, 20},
    Parcours{"all_dont_know_9", 9, "j", 0, 0, 0, 9, 0},
    Parcours{"all_wrong_11", 11, "m", -11, 0, 11, 0, 0},
    Parcours{"note_3_of_12_rounds_half_up", 12, "bbbmmmj", 3, 3, 3, 6, 3},
    Parcours{"note_minus_3_of_12_is_0", 12, "mmmj", -3, 0, 3, 9, 0},
    Parcours{"note_16_of_13_gives_12", 13, "bbbbbbbbj", 16, 8, 0, 5, 12},
    Parcours{"note_19_of_13_gives_15", 13, "bbbbbbbbbbmj", 19, 10, 1, 2, 15},
    Parcours{"one_question_wrong", 1, "m", -1, 0, 1, 0, 0}),
    [](const ::testing::TestParamInfo<Parcours>& i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------- the mark

struct CasNote {
    int note;
    unsigned n;
    int attendue;
};

TEST(QuizNote, RoundsHalfUpWithExactFractions)
{
    // The mark is note * 10 / n, since the best score is 2n and the best mark 20. The rows 3, 9
    // and 21 out of 12 fall exactly on 2.5, 7.5 and 17.5 and must go up to 3, 8 and 18. -1 out of
    // 20 is -0.5, which ends at 0. The last two rows have no question at all, where a plain
    // division would divide by zero; the mark is 0.
    const CasNote cas[] = {
        {3, 12, 3}, {9, 12, 8}, {21, 12, 18}, {-3, 12, 0}, {16, 13, 12}, {19, 13, 15}, {26, 13, 20},
        {0, 9, 0}, {-11, 11, 0}, {1, 4, 3}, {-1, 20, 0}, {0, 0, 0}, {5, 0, 0},
    };
    for (const CasNote& c : cas)
        EXPECT_EQ(MoteurQuestions::calculerNoteFinale(c.note, c.n), c.attendue) << c.note << " / " << c.n;
}

TEST(QuizNote, AgreesWithTheDecimalRuleOnEveryReachableScore)
{
    // Away from the halves by at least 1/2n, so the decimal value decides safely.
    for (unsigned n = 1; n <= 40; ++n)
        for (int note = -static_cast<int>(n); note <= 2 * static_cast<int>(n); ++note) {
            // Adding a half and taking the floor rounds halves up: 7 out of 4 is 17.5, plus 0.5 is
            // 18. Because 10.0 is a double, the division is not an integer one.
            const double v = std::floor(note * 10.0 / n + 0.5);
            EXPECT_EQ(MoteurQuestions::calculerNoteFinale(note, n), std::max(0, static_cast<int>(v))) << note << " / " << n;
        }
}

// ---------------------------------------------------------------- the bank

TEST(QuizBanque, ReadsElementsByNameTrimmedAndAbsentOnesEmpty)
{
    // Written by its code because a no-break space looks like an ordinary one in the source. It
    // stands inside the line, before the question mark, so trimming the ends must leave it alone.
    const QString nbsp(QChar(0x00A0));
    // questionB and bonChoix come before questionA here, so a reader that relied on the order of
    // the elements would mix them up. Blanks and tabs surround some values to exercise the
    // trimming. The second devoir is empty and the third has only its reponseImage.
    const QString texte = banque(QStringLiteral(
        "\t<devoir id=\"1\">\n"
        "\t\t<questionB>Deuxième ligne</questionB>\n"
        "\t\t<bonChoix> 2 </bonChoix>\n"
        "\t\t<option2>Le dioxyde de carbone </option2>\n"
        "\t\t<questionA>Quel gaz trouble l’eau de chaux") + nbsp + QStringLiteral("?</questionA>\n"
        "\t\t<reponseA>\tParce que…\t</reponseA>\n"
        "\t</devoir>\n"
        "\t<devoir id=\"2\"/>\n"
        "\t<devoir id=\"3\"><reponseImage>4</reponseImage></devoir>\n"));
    BanqueQuestions b;
    ASSERT_TRUE(b.lire(texte, QStringLiteral("test")));
    EXPECT_TRUE(b.chargee());
    // The empty devoir counts as a question like the others; its texts then read as empty.
    ASSERT_EQ(b.nombre(), 3u);
    const Question& q = b.question(0);
    EXPECT_EQ(q.id, QStringLiteral("1"));
    EXPECT_EQ(q.questionA, QStringLiteral("Quel gaz trouble l’eau de chaux") + nbsp + QStringLiteral("?"));
    EXPECT_EQ(q.questionB, QStringLiteral("Deuxième ligne"));
    EXPECT_EQ(q.options[1], QStringLiteral("Le dioxyde de carbone"));
    EXPECT_EQ(q.options[0], QString());
    EXPECT_EQ(q.bonChoix, QStringLiteral("2"));
    EXPECT_EQ(q.reponseA, QStringLiteral("Parce que…"));
    EXPECT_EQ(q.reponseB, QString());
    EXPECT_EQ(b.question(1).questionA, QString());
    // Without a reponseImage element the frame is 0, which is no frame of the illustration since
    // frames count from 1.
    EXPECT_EQ(b.question(1).cadreReponseImage(), 0);
    EXPECT_EQ(b.question(2).cadreReponseImage(), 4);
    EXPECT_EQ(b.question(7).id, QString()) << "out of range reads as an empty question";
}

TEST(QuizBanque, ANonXmlTextGivesNoQuestion)
{
    labtest::LogCapture log;
    // This test has no fixture to follow the faults, so the count is taken before the read and
    // compared after it.
    const int avant = faultCount();
    BanqueQuestions b;
    // The devoir element is never closed, so the closing ph does not match and the text is not
    // well-formed. The second argument only labels the text: it is the name looked for in the log
    // below.
    EXPECT_FALSE(b.lire(QStringLiteral("<ph><devoir id=\"1\"></ph>"), QStringLiteral("xml/casse.xml")));
    EXPECT_FALSE(b.chargee());
    EXPECT_EQ(b.nombre(), 0u);
    EXPECT_GT(faultCount(), avant);
    EXPECT_TRUE(log.contains(QStringLiteral("xml/casse.xml")));
}

// ---------------------------------------------------------------- one question

TEST_F(Quiz, ShowsAQuestionAndRevealsItsAnswer)
{
    ouvrir(ecrireBanque(banqueDe(3)));
    versQuiz();
    EXPECT_EQ(quiz().etat, MoteurQuestions::Etat::attente);
    EXPECT_EQ(quiz().nombreDeDonnees, 3u);
    EXPECT_EQ(texte(QStringLiteral("numeroQuestion")), QStringLiteral("1 / 3"));
    // questionA and questionB share one text field, joined by a newline. The three lines of the
    // answer are joined in the same way, and their text is already in place while the field is
    // hidden.
    EXPECT_EQ(texte(QStringLiteral("texteQuestion")), QStringLiteral("Question 1 : quel gaz se forme ?\nSuite 1"));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(texte(optionNom(k) + QStringLiteral(".texteOption")), QStringLiteral("Réponse 1.%1").arg(k));
    EXPECT_EQ(texte(QStringLiteral("option5.texteOption")), QStringLiteral("Je ne sais pas"));
    EXPECT_EQ(texte(QStringLiteral("texteReponse")), QStringLiteral("Explication 1\nLigne B 1\nLigne C 1"));
    EXPECT_FALSE(visible(QStringLiteral("texteReponse")));
    EXPECT_TRUE(visible(QStringLiteral("consignesNotation")));
    EXPECT_EQ(kit.at(QStringLiteral("imageReponse"))->currentFrame(), 1);
    EXPECT_FALSE(visible(QStringLiteral("imageReponse.bonneReponse")));
    EXPECT_FALSE(visible(QStringLiteral("btPoursuivre")));
    EXPECT_FALSE(visible(QStringLiteral("mainBravo")));
    EXPECT_FALSE(visible(QStringLiteral("mainFaux")));
    EXPECT_EQ(texte(QStringLiteral("btPoursuivre.etiquette")), QStringLiteral("Poursuivre"));
    EXPECT_EQ(texte(QStringLiteral("btIndex.etiquette")), QStringLiteral("Recommencer tout"));
    EXPECT_TRUE(kit.at(QStringLiteral("btPoursuivre"))->handCursor());

    repondre(bon(1));
    EXPECT_EQ(quiz().etat, MoteurQuestions::Etat::repondu);
    EXPECT_EQ(quiz().reponse, QString::number(bon(1)));
    EXPECT_TRUE(visible(QStringLiteral("texteReponse")));
    EXPECT_FALSE(visible(QStringLiteral("consignesNotation")));
    EXPECT_TRUE(visible(QStringLiteral("imageReponse.bonneReponse")));
    EXPECT_TRUE(visible(QStringLiteral("btPoursuivre")));
    EXPECT_TRUE(visible(QStringLiteral("btIndex")));

    poursuivre();
    EXPECT_EQ(texte(QStringLiteral("numeroQuestion")), QStringLiteral("2 / 3"));
    // With the default setting the illustration follows the question number: question 2 shows
    // frame 2. The overlay is moved to the same frame but hidden again until the answer is given.
    EXPECT_EQ(kit.at(QStringLiteral("imageReponse"))->currentFrame(), 2);
    EXPECT_EQ(kit.at(QStringLiteral("imageReponse.bonneReponse"))->currentFrame(), 2);
    EXPECT_FALSE(visible(QStringLiteral("imageReponse.bonneReponse")));
    EXPECT_FALSE(visible(QStringLiteral("texteReponse")));
    EXPECT_TRUE(visible(QStringLiteral("consignesNotation")));
}

TEST_F(Quiz, NumbersTheQuestionWithOrWithoutTheCount)
{
    struct Cas {
        bool avecTotal;
        const char* attendu;
    };
    for (const Cas& c : {Cas{true, "3 / 13"}, Cas{false, "3"}}) {
        SCOPED_TRACE(c.attendu);
        // The setting is applied while ouvrir builds the description, so capturing the loop's row
        // by reference is enough.
        ouvrir(ecrireBanque(banqueDe(13)), [&](DescriptionActivite& d) { d.quiz.numeroAvecTotal = c.avecTotal; });
        versQuiz();
        // Two answers lead to question 3, the number both rows expect. Which option is chosen
        // makes no difference to the numbering.
        for (int i = 1; i <= 2; ++i) {
            repondre(5);
            poursuivre();
        }
        EXPECT_EQ(texte(QStringLiteral("numeroQuestion")), QString::fromUtf8(c.attendu));
        // Same order as in TearDown: the kit closes before the activity is released, and both are
        // done before the next ouvrir.
        kit.close();
        activite.reset();
    }
}

TEST_F(Quiz, AQuestionWithoutItsOptionalLinesShowsThemEmpty)
{
    ouvrir(ecrireBanque(banque(QStringLiteral(
        "\t<devoir id=\"1\">\n\t\t<questionA>Seule ligne </questionA>\n\t\t<option1>a</option1>\n"
        "\t\t<bonChoix>1</bonChoix>\n\t\t<reponseA>Une explication</reponseA>\n\t</devoir>\n"))));
    versQuiz();
    // The newline between the two lines stays even when questionB is missing, and the blank after
    // "ligne" is trimmed. The answer below keeps its two newlines for the same reason.
    EXPECT_EQ(texte(QStringLiteral("texteQuestion")), QStringLiteral("Seule ligne\n"));
    EXPECT_EQ(texte(QStringLiteral("texteReponse")), QStringLiteral("Une explication\n\n"));
    EXPECT_EQ(texte(QStringLiteral("option2.texteOption")), QString());
    repondre(2);  // an empty option still takes an answer
    EXPECT_EQ(quiz().nmr, 1u);
}

TEST_F(Quiz, RightAnswerIsTestedFirstSoOptionFiveCanBeRight)
{
    struct Cas {
        const char* bonChoix;
        int option;
        int note;
        unsigned nbr, nmr, nnr;
        bool bravo;
    };
    // The first row is the one that fixes the order of the tests: with bonChoix 5, option 5 earns
    // the 2 points of a right answer and is not counted in nnr. With no bonChoix nothing can be
    // right, so option 5 gives 0 and option 3 gives -1.
    const Cas cas[] = {
        {"5", 5, 2, 1, 0, 0, true},
        {"", 5, 0, 0, 0, 1, false},   // no bonChoix: option 5 is "Je ne sais pas"
        {"", 3, -1, 0, 1, 0, false},  // and every other option is wrong
        {" 3 ", 3, 2, 1, 0, 0, true}, // the digit read without its blanks
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string("bonChoix '") + c.bonChoix + "' option " + std::to_string(c.option));
        ouvrir(ecrireBanque(banque(devoir(1, QString::fromUtf8(c.bonChoix)))));
        versQuiz();
        repondre(c.option);
        EXPECT_EQ(quiz().note, c.note);
        EXPECT_EQ(quiz().nbr, c.nbr);
        EXPECT_EQ(quiz().nmr, c.nmr);
        EXPECT_EQ(quiz().nnr, c.nnr);
        EXPECT_EQ(visible(QStringLiteral("mainBravo")), c.bravo);
        EXPECT_EQ(visible(QStringLiteral("mainFaux")), !c.bravo);
        // A wrong answer's badge is the red cross, "Je ne sais pas"'s the grey dash.
        if (!c.bravo) EXPECT_EQ(kit.at(QStringLiteral("mainFaux.badge"))->currentFrame(), c.nnr ? 2 : 1);
        kit.close();
        activite.reset();
        acceptFaults();  // a bonChoix of 5 or none is logged
    }
}

// ---------------------------------------------------------------- options

TEST_F(Quiz, OptionsFollowThePointerUntilAnsweredThenFreeze)
{
    ouvrir(ecrireBanque(banqueDe(2)));
    versQuiz();
    kit.move(900, 40);  // off the options (the index click left the pointer over option 5)
    kit.ticks(4);
    EXPECT_EQ(images(), (std::vector<int>{1, 1, 1, 1, 1})) << "options never play by themselves";
    survoler(2);
    EXPECT_EQ(images(), (std::vector<int>{1, 2, 1, 1, 1}));
    EXPECT_FALSE(kit.stage().handCursorShown()) << "options show no hand cursor";
    survoler(3);
    EXPECT_EQ(images(), (std::vector<int>{1, 1, 2, 1, 1}));
    kit.move(900, 40);
    EXPECT_EQ(images(), (std::vector<int>{1, 1, 1, 1, 1}));

    repondre(4);  // bon(1) is 1: a wrong answer
    EXPECT_EQ(images(), (std::vector<int>{1, 1, 1, 3, 1}));
    // Taken after the answer and before the extra releases, so that any second scoring or
    // redrawing of the bar would show as a difference.
    const int note = quiz().note;
    const unsigned mauvaises = quiz().nmr;
    const int enfants = kit.at(QStringLiteral("barre"))->numChildren();

    // Frozen: hover and further releases change nothing.
    for (int k : {1, 4, 5, 2}) {
        survoler(k);
        kit.press();
        kit.release();
    }
    kit.move(900, 40);
    kit.ticks(2);
    EXPECT_EQ(images(), (std::vector<int>{1, 1, 1, 3, 1}));
    EXPECT_EQ(quiz().note, note);
    EXPECT_EQ(quiz().nmr, mauvaises);
    // Still the 2 points of a single answer, although the loop released over four options, the
    // chosen one included.
    EXPECT_EQ(quiz().noteMax, 2u);
    EXPECT_EQ(kit.at(QStringLiteral("barre"))->numChildren(), enfants);
    EXPECT_EQ(quiz().reponse, QStringLiteral("4"));

    // The next question ends the freeze: every option goes back to frame 1 and takes the hover
    // again.
    poursuivre();
    EXPECT_EQ(images(), (std::vector<int>{1, 1, 1, 1, 1}));
    survoler(1);
    EXPECT_EQ(images(), (std::vector<int>{2, 1, 1, 1, 1}));
}

TEST_F(Quiz, AReleaseOnAnOptionStillOnFrameOneScoresButShowsNoChoice)
{
    ouvrir(ecrireBanque(banqueDe(2)));
    versQuiz();
    repondre(1);  // right; the pointer stays over option 1
    ASSERT_EQ(option(1)->currentFrame(), 3);
    // Next question without moving the pointer: option 1 gets no over event.
    Event e;
    // The handler is called directly because a click on btPoursuivre would take the pointer off
    // option 1, and the case needs it to stay there.
    quiz().poursuivreQuest(e);
    kit.ticks(1);
    ASSERT_EQ(option(1)->currentFrame(), 1);
    kit.press();
    kit.release();
    EXPECT_EQ(option(1)->currentFrame(), 1);
    EXPECT_EQ(quiz().nmr, 1u) << "bon(2) is 2: option 1 is wrong";
    // The 2 points of the first question less 1 for this wrong answer.
    EXPECT_EQ(quiz().note, 1);
    EXPECT_EQ(quiz().etat, MoteurQuestions::Etat::repondu);
}

TEST_F(Quiz, ReleasesBeforeTheBankHasLoadedDoNothing)
{
    ouvrir(ecrireBanque(banqueDe(2)));
    versQuiz(false);
    EXPECT_EQ(quiz().etat, MoteurQuestions::Etat::chargement);
    survoler(2);
    EXPECT_EQ(option(2)->currentFrame(), 2) << "options take the hover from the entry on";
    kit.press();
    kit.release();
    repondre(5);
    EXPECT_EQ(quiz().noteMax, 0u);
    EXPECT_EQ(quiz().nnr, 0u);
    EXPECT_FALSE(visible(QStringLiteral("btPoursuivre")));
    // Only the art: no square is drawn for a release that comes before the questions.
    EXPECT_EQ(kit.at(QStringLiteral("barre"))->numChildren(), 1);

    // The pending load completes here, and the same visit then accepts answers as usual. The
    // releases made earlier must have left nothing behind, so noteMax ends at 2 and not more.
    kit.stage().runPosted();
    ASSERT_EQ(quiz().etat, MoteurQuestions::Etat::attente);
    survoler(3);
    EXPECT_EQ(option(3)->currentFrame(), 2) << "the hover was not frozen";
    repondre(3);
    EXPECT_EQ(quiz().noteMax, 2u);
}

// ---------------------------------------------------------------- hands, bar, buttons

TEST_F(Quiz, TheHandPlaysOnceFromItsFirstFrameAndRestsOnItsLast)
{
    ouvrir(ecrireBanque(banqueDe(3)));
    versQuiz();
    PropRef bravo = kit.at(QStringLiteral("mainBravo"));
    PropRef fauxMain = kit.at(QStringLiteral("mainFaux"));
    EXPECT_EQ(bravo->currentFrame(), 1);
    EXPECT_FALSE(bravo->isPlaying());
    repondre(bon(1));
    EXPECT_TRUE(bravo->visible());
    EXPECT_TRUE(bravo->isPlaying());
    EXPECT_FALSE(fauxMain->visible());
    // More ticks than the hand has frames, so a hand that looped would be caught still playing.
    kit.ticks(40);
    EXPECT_EQ(bravo->currentFrame(), bravo->totalFrames());
    EXPECT_FALSE(bravo->isPlaying());
    poursuivre();
    EXPECT_FALSE(bravo->visible());
    EXPECT_FALSE(fauxMain->visible());

    repondre(faux(2));
    EXPECT_TRUE(fauxMain->visible());
    // No tick has passed since the answer, so this reads the starting frame itself.
    EXPECT_EQ(fauxMain->currentFrame(), 1);
    kit.ticks(40);
    EXPECT_EQ(fauxMain->currentFrame(), fauxMain->totalFrames());
    poursuivre();
    // The hand left on its last frame plays again from the first.
    repondre(faux(3));
    EXPECT_EQ(fauxMain->currentFrame(), 1);
    EXPECT_TRUE(fauxMain->isPlaying());
}

TEST_F(Quiz, TheBarStacksTheArtThenTheSquaresLastFirstThenTheDots)
{
    ouvrir(ecrireBanque(banqueDe(4)));
    versQuiz();
    EXPECT_EQ(kit.at(QStringLiteral("barre"))->numChildren(), 1) << "nothing drawn before the first answer";
    struct Pas {
        int option;
        std::vector<double> points;
    };
    // Each row holds the dots after one more answer. The score goes 2, 1, 0, -1, so dots disappear
    // as well as appear: 0 and 8, then 0 alone, then none, then one on the left at -8.
    const Pas pas[] = {
        {bon(1), {0, 8}},
        {faux(2), {0}},
        {faux(3), {}},
        {faux(4), {-8}},
    };
    int i = 0;
    for (const Pas& p : pas) {
        ++i;
        repondre(p.option);
        const Barre b = barre();
        EXPECT_TRUE(b.ordre);
        std::vector<double> carres;
        // The squares expected after answer i, from the highest x down to 0. After the second
        // answer they are 24, 16, 8 and 0.
        for (int k = 2 * i - 1; k >= 0; --k) carres.push_back(8.0 * k);
        EXPECT_EQ(b.carres, carres) << "after answer " << i;
        EXPECT_EQ(b.points, p.points) << "after answer " << i;
        poursuivre();
    }
}

TEST_F(Quiz, RecommencerToutIsHiddenFromTheSecondQuestionUntilAnswered)
{
    ouvrir(ecrireBanque(banqueDe(3)));
    versQuiz(false);
    EXPECT_TRUE(visible(QStringLiteral("btIndex"))) << "shown from the entry";
    EXPECT_FALSE(visible(QStringLiteral("btPoursuivre")));
    kit.stage().runPosted();
    EXPECT_TRUE(visible(QStringLiteral("btIndex")));
    repondre(1);
    EXPECT_TRUE(visible(QStringLiteral("btIndex")));
    poursuivre();
    // From question 2 on the button is withdrawn until the answer, whereas question 1 shows it
    // from the entry, even before the bank has loaded.
    EXPECT_FALSE(visible(QStringLiteral("btIndex")));
    EXPECT_FALSE(visible(QStringLiteral("btPoursuivre")));
    repondre(1);
    EXPECT_TRUE(visible(QStringLiteral("btIndex")));
    EXPECT_TRUE(visible(QStringLiteral("btPoursuivre")));
}

TEST_F(Quiz, RestartingMidQuizStartsAFreshVisitEachTime)
{
    ouvrir(ecrireBanque(banqueDe(5)));
    for (int visite = 1; visite <= 3; ++visite) {
        SCOPED_TRACE(visite);
        versQuiz();
        // The engine outlives each visit, so this number goes on rising while the score, the
        // counts and the position start again from zero.
        EXPECT_EQ(quiz().visite, static_cast<unsigned>(visite));
        EXPECT_EQ(texte(QStringLiteral("numeroQuestion")), QStringLiteral("1 / 5"));
        EXPECT_EQ(quiz().note, 0);
        EXPECT_EQ(quiz().noteMax, 0u);
        EXPECT_EQ(quiz().nbr + quiz().nmr + quiz().nnr, 0u);
        // Counted from 0, while the text on the screen counts from 1: numero 0 goes with "1 / 5".
        EXPECT_EQ(quiz().numero, 0u);
        repondre(bon(1));
        const Barre b = barre();
        EXPECT_EQ(b.carres.size(), 2u);
        EXPECT_EQ(b.points.size(), 2u);
        poursuivre();
        // The second question has to be answered before leaving, because btIndex is hidden until
        // then. The visit thus ends with a score and a bar that the next one must clear.
        repondre(faux(2));
        ASSERT_TRUE(kit.clickOn(QStringLiteral("btIndex")));
        ASSERT_EQ(activite->ecranCourant(), 1);
    }
}

TEST_F(Quiz, TheMarkIsYellowBoldTwentyAndTheShellButtonsAreSet)
{
    ouvrir(ecrireBanque(banqueDe(2)));
    versQuiz();
    // One right answer and one "Je ne sais pas" make 2 points out of 4, so the mark read below is
    // 10.
    repondre(bon(1));
    poursuivre();
    repondre(5);
    poursuivre();
    ASSERT_EQ(activite->ecranCourant(), 4);
    PropRef note = kit.at(QStringLiteral("noteSurVingt.etiquette"));
    EXPECT_EQ(note->text(), QStringLiteral("10"));
    const TextFormat f = note->format();
    // 16776960 is 0xffff00, the same yellow that the last test counts in the screenshot.
    EXPECT_EQ(f.color, std::optional<std::uint32_t>(16776960u));
    EXPECT_EQ(f.size, std::optional<double>(20));
    EXPECT_EQ(f.bold, std::optional<bool>(true));
    EXPECT_TRUE(visible(QStringLiteral("btIndex")));
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btIndex")));
    EXPECT_EQ(activite->ecranCourant(), 1);
}

// ---------------------------------------------------------------- entry clean-ups

TEST_F(Quiz, TheEntryClearsWhatTheActivityAsks)
{
    struct Cas {
        const char* nom;
        NettoyageQuestions nettoyage;
        bool panneauVide, lignesVides, bulleCachee, tableauCache;
    };
    // Starts from the default clean-up and adds a prop to hide, with the point where it must end
    // up. The panel and the bubble are therefore expected to be cleared in this row as well.
    NettoyageQuestions vitesse;
    vitesse.propACacher = QStringLiteral("tableau");
    vitesse.pointPropACacher = QPointF(650, 0);
    NettoyageQuestions mouvement;
    mouvement.viderLignes = true;
    const Cas cas[] = {
        {"default", NettoyageQuestions{}, true, false, true, false},
        {"none", NettoyageQuestions::aucun(), false, false, false, false},
        {"hide_a_prop", vitesse, true, false, true, true},
        {"empty_the_lines", mouvement, true, true, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ouvrir(ecrireBanque(banqueDe(2)), [&](DescriptionActivite& d) { d.quiz.nettoyageQuestions = c.nettoyage; });
        // Goes through screen 2 rather than straight to the quiz, so that the panel, the lines and
        // the bubble hold something the entry can clear.
        ASSERT_TRUE(kit.clickOn(QStringLiteral("btOption1")));
        ASSERT_EQ(activite->ecranCourant(), 2);
        kit.ticks(1);
        activite->ecrireLignes("message21", garder, garder, "message24");
        // Turned on by hand so that the entry switching it off can be seen, and so that the "none"
        // row can show it left on.
        kit.at(QStringLiteral("affichage"))->setMouseEnabled(true);
        ASSERT_TRUE(visible(QStringLiteral("bulle")));
        ASSERT_TRUE(kit.clickOn(QStringLiteral("btSuite")));
        ASSERT_EQ(activite->ecranCourant(), 3);
        PropRef affichage = kit.at(QStringLiteral("affichage"));
        // Each check is an equality with the row's flag, so it works both ways: what the setting
        // asks for is cleared, and what it does not ask for is left untouched.
        EXPECT_EQ(affichage->text().isEmpty(), c.panneauVide);
        EXPECT_EQ(!affichage->mouseEnabled(), c.panneauVide);
        EXPECT_EQ(activite->ligne(1).isEmpty() && activite->ligne(4).isEmpty(), c.lignesVides);
        EXPECT_EQ(!visible(QStringLiteral("bulle")), c.bulleCachee);
        PropRef tableau = kit.at(QStringLiteral("tableau"));
        EXPECT_EQ(!tableau->visible(), c.tableauCache);
        if (c.tableauCache) {
            EXPECT_EQ(QPointF(tableau->x(), tableau->y()), QPointF(650, 0));
        }
        kit.close();
        activite.reset();
    }
}

// ---------------------------------------------------------------- failures

TEST_F(Quiz, ABankThatDoesNotLoadOrParseLeavesTheScreenWithoutQuestions)
{
    struct Cas {
        const char* nom;
        const char* contenu;  // null: no file
        bool faute;
    };
    const Cas cas[] = {
        {"missing", nullptr, true},
        {"not_xml", "<ph><devoir id=\"1\"><questionA>x</questionA></ph>", true},
        {"no_question", "<?xml version=\"1.0\"?><ph/>", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // In the first row no file is written, and the unique name makes sure that none is there.
        const QString chemin = c.contenu ? ecrireBanque(QString::fromUtf8(c.contenu))
                                         : QStringLiteral("xml/%1_absente.xml").arg(labtest::uniqueModule());
        ouvrir(chemin);
        versQuiz();
        // Read before acceptFaults, which must come before the next row so that each row is judged
        // on its own faults.
        EXPECT_EQ(newFaults() > 0, c.faute);
        acceptFaults();
        EXPECT_EQ(quiz().etat, MoteurQuestions::Etat::chargement);
        // The texts authored in the library are still in place, which shows that the engine wrote
        // no question over them.
        EXPECT_EQ(texte(QStringLiteral("numeroQuestion")), QStringLiteral("numéro"));
        EXPECT_EQ(texte(QStringLiteral("texteQuestion")), QStringLiteral("question"));
        EXPECT_EQ(kit.at(QStringLiteral("imageReponse"))->currentFrame(), 1);
        EXPECT_FALSE(visible(QStringLiteral("mainBravo")));
        EXPECT_FALSE(visible(QStringLiteral("btPoursuivre")));
        repondre(2);
        repondre(5);
        EXPECT_EQ(quiz().noteMax, 0u);
        // A failed load does not trap the user: the way back to the index still works.
        ASSERT_TRUE(kit.clickOn(QStringLiteral("btIndex")));
        EXPECT_EQ(activite->ecranCourant(), 1);
        kit.close();
        activite.reset();
    }
}

TEST_F(Quiz, ALoadThatCompletesAfterTheScreenWasLeftIsDiscarded)
{
    const QString bonne = ecrireBanque(banqueDe(3));
    ouvrir(bonne);
    // Left for the index before the load completed.
    versQuiz(false);
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btIndex")));
    // The load runs while the index is showing. The visit that asked for it is over, so its
    // questions are not kept, although the file is a good one.
    kit.stage().runPosted();
    EXPECT_EQ(quiz().etat, MoteurQuestions::Etat::chargement);
    EXPECT_FALSE(quiz().arboXML.chargee());

    // Left and entered again: only the newest visit's load counts (here one
    // that never completes).
    versQuiz(false);
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btIndex")));
    kit.stage().runPosted();  // the earlier visit's load, discarded on the index
    // Deleted only after the earlier load has run. The newest load is then the one that fails, and
    // any question on the screen could only come from an older visit.
    QFile::remove(files::programDir() + QLatin1Char('/') + cheminBanque_);
    versQuiz(false);
    kit.stage().runPosted();
    // Exactly one fault, for the missing file; the loads that were discarded count none.
    EXPECT_EQ(newFaults(), 1);
    acceptFaults();
    EXPECT_EQ(quiz().etat, MoteurQuestions::Etat::chargement);
    EXPECT_EQ(texte(QStringLiteral("numeroQuestion")), QStringLiteral("numéro"));
}

// ---------------------------------------------------------------- the variant

TEST_F(Quiz, TheIonsVariantTakesTheFrameFromTheBankAndItsOwnRestartButton)
{
    // The second question asks for frame 3 while its number is 2, so following the bank and
    // following the question number give different results.
    ouvrir(ecrireBanque(banque(devoir(1, QStringLiteral("1"), QStringLiteral("1")) + devoir(2, QStringLiteral("2"), QStringLiteral("3")))),
           [](DescriptionActivite& d) {
               d.quiz.cadreIllustration = CadreIllustration::reponseImage;
               d.quiz.boutonRecommencer = BoutonRecommencer::btRecommencerTout;
               d.quiz.nettoyageQuestions = NettoyageQuestions::aucun();
           },
           QStringLiteral("ImageIons"));
    PropRef recommencer;
    // Clicked directly and not through versQuiz, because the checks below need the state between
    // the entry and the end of the load. btRecommencerTout is only on frame 3, so it can be
    // fetched only after the click.
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btOption2")));
    recommencer = kit.at(QStringLiteral("btRecommencerTout"));
    EXPECT_EQ(recommencer->find(QStringLiteral("etiquette"))->text(), QStringLiteral("Recommencer tout"));
    EXPECT_TRUE(recommencer->visible()) << "the entry neither shows nor hides it";
    EXPECT_FALSE(visible(QStringLiteral("btIndex"))) << "nor any navigation button";
    EXPECT_EQ(texte(QStringLiteral("affichage")), QStringLiteral("Choisis une partie."));
    // Hidden by hand, so that the answer showing it again is a visible change.
    recommencer->setVisible(false);
    // On frame 1 the engine neither hides nor shows the overlay.
    PropRef reponse = kit.at(QStringLiteral("imageReponse.bonneReponse"));
    ASSERT_TRUE(reponse->visible());
    kit.stage().runPosted();
    PropRef image = kit.at(QStringLiteral("imageReponse"));
    EXPECT_EQ(image->currentFrame(), 1);
    EXPECT_TRUE(reponse->visible()) << "not hidden by the question on frame 1";
    EXPECT_FALSE(recommencer->visible());
    // The other direction: the overlay was visible and stayed so when the question arrived; now it
    // is hidden and must stay so when the answer is given.
    reponse->setVisible(false);
    repondre(2);
    EXPECT_TRUE(recommencer->visible()) << "shown by the answer";
    EXPECT_FALSE(reponse->visible()) << "not shown by the answer on frame 1";

    poursuivre();
    EXPECT_FALSE(recommencer->visible()) << "hidden by the next question";
    // The frame comes from the reponseImage of question 2. Off frame 1 the overlay is handled as
    // usual: hidden with the question, shown with the answer.
    EXPECT_EQ(image->currentFrame(), 3);
    EXPECT_FALSE(reponse->visible());
    EXPECT_FALSE(image->isPlaying());
    repondre(2);
    EXPECT_TRUE(reponse->visible());
    poursuivre();
    ASSERT_EQ(activite->ecranCourant(), 4);
    EXPECT_FALSE(visible(QStringLiteral("btIndex"))) << "the results screen sets no button";
    EXPECT_EQ(texte(QStringLiteral("noteSurVingt.etiquette")), QStringLiteral("5")) << "-1 then +2 out of 2";
}

// ---------------------------------------------------------------- looks

TEST_F(Quiz, TheScreensShowTheChoiceTheHandTheBarAndTheMark)
{
    const QString nbsp(QChar(0x00A0));
    // Texts of realistic length, with an option 3 far longer than the others, so the screenshots
    // also show how long lines sit in their fields.
    QString d = QStringLiteral(
        "\t<devoir id=\"1\">\n"
        "\t\t<questionA>Lors de la combustion complète du méthane, un gaz trouble l’eau de chaux.</questionA>\n"
        "\t\t<option1>Le dioxygène</option1>\n"
        "\t\t<option2>Le dioxyde de carbone</option2>\n"
        "\t\t<option3>La vapeur d’eau, que l’on reconnaît au sulfate de cuivre anhydre qui devient bleu</option3>\n"
        "\t\t<option4>Le monoxyde de carbone</option4>\n"
        "\t\t<option5>Je ne sais pas</option5>\n"
        "\t\t<bonChoix>2</bonChoix>\n"
        "\t\t<reponseA>Le dioxyde de carbone trouble l’eau de chaux : c’est le test de ce gaz.</reponseA>\n"
        "\t\t<reponseB>La vapeur d’eau, elle, bleuit le sulfate de cuivre anhydre.</reponseB>\n"
        "\t\t<questionB>Quel est ce gaz") + nbsp + QStringLiteral("?</questionB>\n"
        "\t</devoir>\n");
    d += devoir(2, QStringLiteral("1"));
    ouvrir(ecrireBanque(banque(d)));
    versQuiz();
    survoler(3);
    kit.ticks(1);
    // Names a folder where the screenshots are also saved for a look by eye. Unset, it reads as
    // empty and nothing is written. The folder has to exist, since QImage does not create it.
    const QString dossier = qEnvironmentVariable("LAB_QUIZ_SHOTS");
    QImage attente = kit.screenshot();
    if (!dossier.isEmpty()) attente.save(dossier + QStringLiteral("/quiz_attente.png"));
    // Hovered option 3: the highlighted fill; option 1 the normal one.
    EXPECT_EQ(labtest::pixel(attente, 578, 240 + 38), QColor(0xfff4c7));
    // Both samples are taken 38 below the option's own y and at the same x, so the two pixels
    // compare the same spot of two options, one hovered and one not.
    EXPECT_EQ(labtest::pixel(attente, 578, 136 + 38), QColor(0xfbfcfd));

    repondre(2);
    // Gives the hand time to come in before the picture is taken.
    kit.ticks(30);
    QImage repondu = kit.screenshot();
    if (!dossier.isEmpty()) repondu.save(dossier + QStringLiteral("/quiz_repondu.png"));
    EXPECT_EQ(labtest::pixel(repondu, 578, 188 + 38), QColor(0xa9c9f0)) << "the chosen option";
    // The bar is placed at 150, 599 and its first dot at x 0; dots are 8 apart, so adding 4 each
    // way aims at the middle of that dot.
    EXPECT_EQ(labtest::pixel(repondu, 150 + 4, 599 + 4), QColor(0x2e9e44)) << "a dot of the bar";
    // The approving hand has come in: skin and its green check show near it.
    int peau = 0, vert = 0;
    // The window lies just above the point 950, 566 where mainBravo is placed, and reaches 130 to
    // its left and 70 to its right.
    for (int y = 430; y < 566; ++y)
        for (int x = 820; x < 1020; ++x) {
            // The mask drops the alpha byte so that the colour can be compared with a plain RGB
            // value. The match is exact: blended pixels on the edges are not counted, which is why
            // the limits below are minimums and not exact areas.
            const QRgb c = repondu.pixel(x, y) & 0xffffff;
            peau += c == 0xf2c9a0;
            vert += c == 0x2e9e44;
        }
    EXPECT_GT(peau, 1500);
    EXPECT_GT(vert, 300);

    poursuivre();
    // "Je ne sais pas" brings in the other hand, so this picture shows the disapproving one.
    repondre(5);
    kit.ticks(30);
    if (!dossier.isEmpty()) kit.screenshot().save(dossier + QStringLiteral("/quiz_faux.png"));
    poursuivre();
    ASSERT_EQ(activite->ecranCourant(), 4);
    kit.ticks(1);
    QImage resultats = kit.screenshot();
    if (!dossier.isEmpty()) resultats.save(dossier + QStringLiteral("/quiz_resultats.png"));
    int jaune = 0;
    // The window starts at the place of noteSurVingt, 602, 393, and covers 128 by 50 pixels. Only
    // pixels of the pure yellow count, so a mark drawn in another colour would give none.
    for (int y = 393; y < 443; ++y)
        for (int x = 602; x < 730; ++x) jaune += (resultats.pixel(x, y) & 0xffffff) == 0xffff00;
    EXPECT_GT(jaune, 40) << "the mark in yellow";
}

}

// The quiz illustration: the common entry of every frame, the set-ups and
// reveals that activities give as tables, the states that follow the overlay
// both ways and the overlay with actions of its own. A small illustration
// written here holds a child of every kind the actions reach; each test drives
// it as the quiz does.
#include <gtest/gtest.h>
#include <memory>
#include "framework/quiz/Illustration.h"
#include "tests/platform/kit_support.h"
#include "tests/support/DossierProgramme.h"

using namespace lab;
using namespace lab::fw;

namespace {

// The one picture the library below refers to as carre.svg. The tests look at frames, visibility,
// texts and positions, so a plain square does for all the symbols.
const char* kCarre = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="10" height="10" viewBox="0 0 10 10">
<rect x="0" y="0" width="10" height="10" fill="#6f8ea8"/>
</svg>)";

// Builds the library text; reponse is the symbol placed as bonneReponse, ReponseSimple or
// ReponseActive. Frame counts and ranges here are part of the expected values: Piece has 6 frames,
// so its last frame is 6, and Boite's animation exists on frame 4 alone. A child can be reached by
// an action just on the frames where it is placed, so narrowing a range can turn a set-up into a
// logged fault.
QString bibliotheque(const QString& reponse)
{
    return QStringLiteral(R"(
symbol Piece class=ImageFixe frames=6
  art carre.svg
symbol Longue frames=200
  art carre.svg
symbol Animation frames=20
  label aller 1
  label retour 11
  art carre.svg

symbol Groupe class=ImageFixe frames=2
  art carre.svg
  place piece1 Piece
  place piece2 Piece
  place piece3 Piece
  place piece4 Piece
  place piece5 Piece frames=2
  place piece6 Piece frames=2
  place marque1 Piece
  place marque2 Piece
  place marque3 Piece
  place marque4 Piece
  place marque5 Piece frames=2
  place marque6 Piece frames=2

symbol Carte
  art carre.svg
  text nombreA x=0 y=0 w=20 h=10
  text nombreB x=0 y=10 w=20 h=10
  text nom x=20 y=0 w=60 h=10
  text abrege x=20 y=10 w=20 h=10

symbol Info
  art carre.svg
  text etiquette x=0 y=0 w=40 h=12
symbol Curseur
  art carre.svg
  place info Info y=-14
symbol Graphique
  art carre.svg
  place traceH Piece
  place traceB Piece y=40
  place curseurH Curseur
  place curseurB Curseur y=40
  place ecart Piece y=20
symbol Ecran class=ImageFixe frames=2
  art carre.svg
  place graphique Graphique

symbol Afficheur
  art carre.svg
  text valeur x=0 y=0 w=40 h=12
  text unite x=40 y=0 w=20 h=12
symbol Boite class=ImageFixe frames=4
  art carre.svg
  place couvercle Piece
  place animation Longue frames=4

symbol Plateau frames=2
  art carre.svg
  place jeton Piece
  text numero x=0 y=0 w=20 h=12 value="1"

symbol Schema class=ImageFixe frames=10
  art carre.svg
  place source Piece
  place voyant Piece
  place bouton Piece
  place temoin Piece
  place marqueP Piece
  place marqueM Piece
  place partieG Piece
  place partieD Piece
  place boucle Longue

symbol ReponseSimple frames=22
  art carre.svg
symbol ReponseActive class=PourImportReponse frames=22
  art carre.svg
  place fleche Piece frames=5-7
  place marqueP Piece frames=8
  place marqueM Piece frames=8
  place plateau1 Plateau frames=3
  place plateau2 Plateau frames=3

symbol Illustration class=PourImportImage frames=22
  art carre.svg
  place bonneReponse %1
  place schema Schema frames=1-9
  place variante Piece frames=2-3
  place animation1 Animation frames=2-3
  place animation2 Animation frames=2-3
  place plateau Plateau frames=1-2
  place groupe Groupe frames=3-7
  place ecran Ecran frames=5,9
  place carte1 Carte frames=7
  place carte2 Carte frames=7
  place carte3 Carte frames=7
  place carte4 Carte frames=7
  place carte5 Carte frames=7
  place carte6 Carte frames=7
  place carte7 Carte frames=7
  place carte8 Carte frames=7
  place jauge Piece frames=7-10
  place afficheurG Afficheur frames=8-9
  place afficheurD Afficheur frames=8-9
  place boiteG Boite frames=8-9
  place boiteD Boite frames=8-9
  place cadran1 Piece frames=10-17
  place cadran2 Piece frames=10-17
  place cadran3 Piece frames=10-17
  place cadran4 Piece frames=10-17
  place indicateur Piece frames=12

symbol Main frames=2
  place imageReponse Illustration frames=1
)")
        .arg(reponse);
}

// Each test fills a TableIllustration, hands it to ouvrir, then moves through frames with question
// and repondre. Those two differ in one thing, whether the overlay is visible when the tick comes,
// and that is what picks the actions run before the answer or those that reveal it.
class Illustration : public labtest::Faultless {
protected:
    // The libraries the tests write go to a folder of their own.
    test::DossierProgramme programme_;

    // The program is closed before the folder that holds its library goes.
    void TearDown() override
    {
        kit.close();
        dir_.reset();
        Faultless::TearDown();
    }

    // Opens a new program on the given table and leaves the illustration on its first frame, whose
    // set-up has then already run. It may be called again in one test once the kit has been
    // closed, as the module name is made anew.
    void ouvrir(TableIllustration t, const QString& reponse = QStringLiteral("ReponseSimple"))
    {
        table_ = std::make_shared<TableIllustration>(std::move(t));
        // Released first: assigning alone would build the new folder while the old one still
        // existed.
        dir_.reset();
        dir_ = std::make_unique<labtest::AssetDir>(labtest::uniqueModule(), bibliotheque(reponse),
                                                   std::map<QString, QByteArray>{{QStringLiteral("carre.svg"), kCarre}});
        kit.open(dir_->module(), [&](Scope& s) { registerQuiz(s, table_); });
        // Main's frame 2 has no illustration, so Main must not play on.
        kit.find(QString())->stop();
        ASSERT_TRUE(image());
    }

    PropRef image() const { return kit.at(QStringLiteral("imageReponse")); }
    PropRef reponse() const { return kit.at(QStringLiteral("imageReponse.bonneReponse")); }
    // Paths start at the illustration, with dots between levels; the overlay's own children are
    // therefore reached as "bonneReponse.fleche" and the like.
    PropRef enfant(const QString& chemin) const { return kit.at(QStringLiteral("imageReponse.") + chemin); }
    // With a path, image gives a frame number; without one, it gives the illustration itself.
    int image(const QString& chemin) const { return enfant(chemin)->currentFrame(); }
    bool visible(const QString& chemin) const { return enfant(chemin)->visible(); }
    QString texte(const QString& chemin) const { return enfant(chemin)->text(); }

    // As the quiz shows a question (then a tick) and takes its answer (then a tick).
    void question(int k)
    {
        // The move runs the set-up of frame k and puts the overlay on its own frame. The overlay
        // is then hidden before the tick, so that the tick finds an unanswered question and
        // reveals nothing.
        image()->gotoAndStop(k);
        reponse()->setVisible(false);
        kit.ticks(1);
    }
    void repondre()
    {
        // The illustration stays on its frame: the tick handler sees the overlay shown and applies
        // the reveal of that frame.
        reponse()->setVisible(true);
        kit.ticks(1);
    }

    TestKit kit;
    std::shared_ptr<TableIllustration> table_;

private:
    std::unique_ptr<labtest::AssetDir> dir_;
};

// ---------------------------------------------------------------- common entry

TEST_F(Illustration, EveryFrameStopsThereAndPutsTheOverlayOnTheSameFrame)
{
    // Both settings of image1CacheReponse go through the same steps; they differ in what frame 1
    // does to the overlay's visibility, and the close at the end lets the next pass open a new
    // program.
    for (bool cache : {true, false}) {
        SCOPED_TRACE(cache ? "frame 1 hides the overlay" : "frame 1 leaves the overlay");
        TableIllustration t;
        t.image1CacheReponse = cache;
        ouvrir(t);
        // Created on frame 1: stopped there, the overlay on frame 1.
        kit.ticks(3);
        // Both symbols have 22 frames, so three ticks would have carried them on had they not been
        // stopped.
        EXPECT_EQ(image()->currentFrame(), 1);
        EXPECT_FALSE(image()->isPlaying());
        EXPECT_EQ(reponse()->currentFrame(), 1);
        EXPECT_FALSE(reponse()->isPlaying());
        EXPECT_EQ(reponse()->visible(), !cache);
        for (int k = 2; k <= 22; ++k) {
            question(k);
            ASSERT_EQ(reponse()->currentFrame(), k);
            EXPECT_FALSE(reponse()->isPlaying());
            // Leaves the overlay shown. After frame 22, the return to frame 1 thus shows whether
            // it hides the overlay (cache true) or leaves it visible (cache false).
            repondre();
        }
        // Back to frame 1 from another frame: the overlay shown by an answer.
        image()->gotoAndStop(1);
        EXPECT_EQ(reponse()->currentFrame(), 1);
        EXPECT_EQ(reponse()->visible(), !cache);
        kit.close();
    }
}

TEST_F(Illustration, AFrameWithoutEntryLeavesTheOverlayWhereItWas)
{
    TableIllustration t;
    t.image1CacheReponse = false;
    t.imagesSansEntree = {5};
    // The gauge is placed from frame 7 on, so if this set-up ran it would also log a missing
    // child.
    t.miseEnPlace[5] = {allerA("jauge", 4)};  // never runs
    for (int k = 7; k <= 10; ++k) t.miseEnPlace[k] = {allerA("jauge", k - 6)};
    ouvrir(t);
    EXPECT_TRUE(reponse()->visible()) << "frame 1 leaves the overlay alone";
    question(4);
    repondre();
    question(5);
    // The illustration is on frame 5 while the overlay still stands where frame 4 put it.
    EXPECT_EQ(reponse()->currentFrame(), 4);
    repondre();
    EXPECT_TRUE(reponse()->visible());
    // Frames after the skipped one have their entry again: the overlay goes from frame 4 to 7, and
    // the gauge takes frames 1 to 4 in turn.
    for (int k = 7; k <= 10; ++k) {
        question(k);
        EXPECT_EQ(image(QStringLiteral("jauge")), k - 6);
        EXPECT_EQ(reponse()->currentFrame(), k);
    }
}

TEST_F(Illustration, TheTickHandlerRunsOncePerTickHoweverManyFramesAttachedIt)
{
    int appels = 0;
    TableIllustration t;
    // The same counting action sits on thirteen frames, and all of them are visited and answered
    // below, so a handler attached once per frame would add up.
    for (int k = 1; k <= 13; ++k) t.revelation[k] = {agir([&](Prop&) { ++appels; })};
    ouvrir(t);
    for (int k = 1; k <= 13; ++k) {
        question(k);
        repondre();
    }
    // The visits have already counted calls, so the count starts again. The overlay is still shown
    // on frame 13, where five ticks must give 5 calls; thirteen handlers would give 65.
    appels = 0;
    kit.ticks(5);
    EXPECT_EQ(appels, 5);
    // Gone with the illustration.
    kit.find(QString())->gotoAndStop(2);
    // Main's frame 2 does not place the illustration, so it no longer exists and its handler must
    // not run again.
    ASSERT_FALSE(kit.find(QStringLiteral("imageReponse")));
    appels = 0;
    kit.ticks(3);
    EXPECT_EQ(appels, 0);
}

// ---------------------------------------------------------------- set-up per frame

TEST_F(Illustration, EachFrameStopsItsPicturesOnTheFramesOfItsSetUp)
{
    // Frame, then the frames of cadran1 .. cadran4. Frame 16 sets again what
    // frame 15 set; frame 17 changes one of them.
    const int cadrans[][5] = {{10, 1, 2, 3, 4}, {11, 6, 5, 4, 3}, {12, 1, 3, 2, 5}, {15, 2, 4, 6, 5}, {16, 2, 4, 6, 5}, {17, 1, 4, 6, 5}};
    TableIllustration t;
    for (const auto& l : cadrans)
        t.miseEnPlace[l[0]] = {allerA("cadran1", l[1]), allerA("cadran2", l[2]), allerA("cadran3", l[3]), allerA("cadran4", l[4])};
    ouvrir(t);
    // The dials stay placed from frame 10 to 17 and are not made anew between these rows. A set-up
    // that did not run would thus show the row before: cadran1 would still be on 1 at frame 11
    // instead of 6.
    for (const auto& l : cadrans) {
        question(l[0]);
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(image(QStringLiteral("cadran%1").arg(c)), l[c]) << "frame " << l[0] << " cadran" << c;
    }
}

TEST_F(Illustration, SetUpsWriteTextsAndFramesThatTheAnswerChanges)
{
    // Two displays and two boxes; the right display's value is what the
    // answer gives, and frame 9 also takes the right box's lid off.
    TableIllustration t;
    // Actions apply in the order listed. The right box goes to its last frame, 4, before its
    // animation is sent to frame 200, because the animation does not exist on the box's earlier
    // frames.
    t.miseEnPlace[8] = {ecrire("afficheurG.valeur", QStringLiteral("12")), ecrire("afficheurG.unite", QStringLiteral("cm")),
                        allerA("boiteG", 1), montrer("boiteG.couvercle"),
                        ecrire("afficheurD.valeur", QStringLiteral("? ? ?")), ecrire("afficheurD.unite", QStringLiteral("cm")),
                        allerA("boiteD", kDerniereImage), montrer("boiteD.couvercle"), allerA("boiteD.animation", 200)};
    t.miseEnPlace[9] = t.miseEnPlace[8];
    // Added after the copied actions, which show the lid, so the lid ends hidden on frame 9; put
    // before them it would be shown again.
    t.miseEnPlace[9].push_back(cacher("boiteD.couvercle"));
    t.revelation[8] = {ecrire("afficheurD.valeur", QStringLiteral("12"))};
    t.revelation[9] = {ecrire("afficheurD.valeur", QStringLiteral("10"))};
    ouvrir(t);

    question(8);
    EXPECT_EQ(texte(QStringLiteral("afficheurG.valeur")), QStringLiteral("12"));
    EXPECT_EQ(texte(QStringLiteral("afficheurD.valeur")), QStringLiteral("? ? ?"));
    EXPECT_EQ(texte(QStringLiteral("afficheurD.unite")), QStringLiteral("cm"));
    EXPECT_EQ(image(QStringLiteral("boiteG")), 1);
    EXPECT_EQ(image(QStringLiteral("boiteD")), 4);
    EXPECT_EQ(image(QStringLiteral("boiteD.animation")), 200);
    // Sending a picture to a frame also stops it there.
    EXPECT_FALSE(enfant(QStringLiteral("boiteD.animation"))->isPlaying());
    EXPECT_TRUE(visible(QStringLiteral("boiteD.couvercle")));
    repondre();
    EXPECT_EQ(texte(QStringLiteral("afficheurD.valeur")), QStringLiteral("12"));

    // The displays stay placed from frame 8 to 9, so the right one still reads "12" from the
    // answer until frame 9's set-up writes the question marks again.
    question(9);
    EXPECT_EQ(texte(QStringLiteral("afficheurD.valeur")), QStringLiteral("? ? ?")) << "frame 9 starts again";
    EXPECT_FALSE(visible(QStringLiteral("boiteD.couvercle")));
    repondre();
    EXPECT_EQ(texte(QStringLiteral("afficheurD.valeur")), QStringLiteral("10"));
}

TEST_F(Illustration, SetUpsPlaceCursorsAndSizeTheGapBetweenThem)
{
    // Two traces placed by x; each cursor takes the x of its trace and the
    // gap bar spans from one to the other.
    auto mesure = [](int ecran, double xH, double xB, const QString& tH, const QString& tB) {
        const QString g = QStringLiteral("ecran.graphique.");
        // The order carries the result: the screen's frame first, then the traces, then the
        // cursors and the gap bar, which copy the x of a trace already placed. In xDe the last
        // argument is the trace read and the first what is moved. The bar's width is the distance
        // between the traces, 123 - 30 = 93 for frame 5 and 120 - 43 = 77 for frame 9.
        return ActionsImage{allerA("ecran", ecran), placerX(g + "traceH", xH), placerX(g + "traceB", xB),
                            xDe({g + "curseurH", g + "ecart"}, g + "traceH"), xDe(g + "curseurB", g + "traceB"),
                            ecrire(g + "curseurH.info.etiquette", tH), ecrire(g + "curseurB.info.etiquette", tB),
                            largeurEntre(g + "ecart", g + "traceH", g + "traceB")};
    };
    TableIllustration t;
    t.miseEnPlace[5] = mesure(1, 30, 123, QStringLiteral("1.00"), QStringLiteral("4.03"));
    t.miseEnPlace[9] = mesure(2, 43, 120, QStringLiteral("0.13"), QStringLiteral("0.37"));
    ouvrir(t);
    struct Cas {
        int question, ecran;
        double xH, xB;
        const char *tH, *tB;
    };
    for (const Cas& c : {Cas{5, 1, 30, 123, "1.00", "4.03"}, Cas{9, 2, 43, 120, "0.13", "0.37"}}) {
        SCOPED_TRACE(c.question);
        question(c.question);
        const QString g = QStringLiteral("ecran.graphique.");
        EXPECT_EQ(image(QStringLiteral("ecran")), c.ecran);
        EXPECT_EQ(enfant(g + "curseurH")->x(), c.xH);
        EXPECT_EQ(enfant(g + "ecart")->x(), c.xH);
        EXPECT_EQ(enfant(g + "curseurB")->x(), c.xB);
        EXPECT_DOUBLE_EQ(enfant(g + "ecart")->width(), c.xB - c.xH);
        EXPECT_EQ(texte(g + "curseurH.info.etiquette"), QString::fromUtf8(c.tH));
        EXPECT_EQ(texte(g + "curseurB.info.etiquette"), QString::fromUtf8(c.tB));
        // The lower trace keeps the y of 40 that the library gives it.
        EXPECT_EQ(enfant(g + "traceB")->y(), 40) << "only x is set";
    }
}

TEST_F(Illustration, SetUpsHideLabelsPerFrameInTheIllustrationAndItsOverlay)
{
    // Frames 1 and 2 hide the tray's number and put its token on the first or
    // the last frame; the overlay's frame 3 does the same on its two trays.
    TableIllustration t;
    // Keeps the overlay visible on frame 1, which is checked below before any question is asked.
    t.image1CacheReponse = false;
    t.miseEnPlace[1] = {allerA("plateau.jeton", 1), cacher("plateau.numero")};
    t.miseEnPlace[2] = {allerA("plateau.jeton", kDerniereImage), cacher("plateau.numero")};
    // Paths in the overlay's set-ups start at the overlay, so they have no bonneReponse in front,
    // unlike the paths the test reads with.
    t.miseEnPlaceReponse[3] = {cacher({"plateau1.numero", "plateau2.numero"}), allerA("plateau1.jeton", 1),
                               allerA("plateau2.jeton", kDerniereImage)};
    ouvrir(t, QStringLiteral("ReponseActive"));
    EXPECT_EQ(image(QStringLiteral("plateau.jeton")), 1);
    EXPECT_FALSE(visible(QStringLiteral("plateau.numero")));
    EXPECT_TRUE(reponse()->visible());
    question(2);
    EXPECT_EQ(image(QStringLiteral("plateau.jeton")), 6);
    // No answer follows: the overlay's set-up runs as it enters its frame, even though the overlay
    // is hidden afterwards.
    question(3);
    EXPECT_FALSE(visible(QStringLiteral("bonneReponse.plateau1.numero")));
    EXPECT_FALSE(visible(QStringLiteral("bonneReponse.plateau2.numero")));
    EXPECT_EQ(image(QStringLiteral("bonneReponse.plateau1.jeton")), 1);
    EXPECT_EQ(image(QStringLiteral("bonneReponse.plateau2.jeton")), 6);
}

// ---------------------------------------------------------------- reveals

TEST_F(Illustration, RevealsOnlyWhileTheOverlayShowsAndNeverTakesThemBack)
{
    // Frames 3 and 4 hide the same pieces and reveal two pairs each; frame 7
    // hides the whole group and reveals it; frame 12 moves a picture on.
    TableIllustration t;
    // Two lists because of the group's frames: pieces and marks 5 and 6 exist on its second frame
    // alone. Naming them on its first frame, as frames 3 and 4 use it, would reach missing
    // children.
    const QStringList quatre = numerotes(QStringLiteral("groupe.piece"), 1, 4) + numerotes(QStringLiteral("groupe.marque"), 1, 4);
    const QStringList six = numerotes(QStringLiteral("groupe.piece"), 1, 6) + numerotes(QStringLiteral("groupe.marque"), 1, 6);
    t.miseEnPlace[3] = {allerA("groupe", 1), cacher(quatre)};
    t.miseEnPlace[4] = t.miseEnPlace[3];
    // The group and its children are hidden separately. Going to the group's frame 2 comes before
    // hiding the six, since two of each kind appear there. The reveal shows the group itself, and
    // the children must keep their own hidden state.
    t.miseEnPlace[7] = {cacher("groupe"), allerA("groupe", 2), cacher(six)};
    t.miseEnPlace[12] = {allerA("indicateur", 2)};
    t.revelation[3] = {montrer({"groupe.piece1", "groupe.marque1", "groupe.piece2", "groupe.marque2"})};
    t.revelation[4] = {montrer({"groupe.piece3", "groupe.marque3", "groupe.piece4", "groupe.marque4"})};
    t.revelation[7] = {montrer("groupe")};
    t.revelation[12] = {allerA("indicateur", 3)};
    ouvrir(t);

    // Three more ticks without an answer must reveal nothing.
    question(3);
    kit.ticks(3);
    for (const QString& c : quatre) EXPECT_FALSE(visible(c)) << c.toStdString();
    repondre();
    EXPECT_TRUE(visible(QStringLiteral("groupe.piece2")));
    EXPECT_TRUE(visible(QStringLiteral("groupe.marque1")));
    EXPECT_FALSE(visible(QStringLiteral("groupe.piece3")));
    // Frame 3 has a reveal but no actions for the hidden state, so hiding the overlay again undoes
    // nothing.
    reponse()->setVisible(false);
    kit.ticks(1);
    EXPECT_TRUE(visible(QStringLiteral("groupe.piece2"))) << "a reveal is one-way";

    // The group stays placed from frame 3 to 4, so piece1 and marque2 are still shown when frame 4
    // is entered and have to be hidden again by its set-up.
    question(4);
    repondre();
    EXPECT_TRUE(visible(QStringLiteral("groupe.piece3")));
    EXPECT_TRUE(visible(QStringLiteral("groupe.marque4")));
    EXPECT_FALSE(visible(QStringLiteral("groupe.piece1"))) << "frame 4's set-up hides again what frame 3 revealed";
    EXPECT_FALSE(visible(QStringLiteral("groupe.marque2")));

    question(7);
    EXPECT_FALSE(visible(QStringLiteral("groupe")));
    EXPECT_EQ(image(QStringLiteral("groupe")), 2);
    repondre();
    EXPECT_TRUE(visible(QStringLiteral("groupe")));
    for (const QString& c : six) EXPECT_FALSE(visible(c)) << c.toStdString();

    question(8);  // no reveal: the overlay alone
    repondre();
    EXPECT_TRUE(reponse()->visible());

    question(12);
    EXPECT_EQ(image(QStringLiteral("indicateur")), 2);
    repondre();
    EXPECT_EQ(image(QStringLiteral("indicateur")), 3);
}

TEST_F(Illustration, CardsAreFilledFromTablesThatTheIllustrationKeeps)
{
    TableIllustration t;
    // Column values are indexed by card number: the first entry belongs to no card, and entry k
    // goes to the text of "carte" followed by k. Each column gives the name it is kept under, the
    // text it fills and its nine values.
    t.miseEnPlace[7] = {remplirCartes(TableauxCartes{
        QStringLiteral("carte"),
        {colonneTextes(QStringLiteral("noms"), QStringLiteral("nom"),
                       {"", "Première", "Deuxième", "Troisième", "Quatrième", "Cinquième", "Sixième", "Septième", "Huitième"}),
         colonneTextes(QStringLiteral("abreges"), QStringLiteral("abrege"), {"", "a", "b", "c", "d", "e", "f", "g", "h"}),
         colonneNombres(QStringLiteral("tableA"), QStringLiteral("nombreA"), {0, 1, 4, 9, 16, 25, 36, 49, 64}),
         colonneNombres(QStringLiteral("tableB"), QStringLiteral("nombreB"), {0, 2, 3, 5, 7, 11, 13, 17, 19})}})};
    ouvrir(t);
    question(7);
    struct Carte {
        int k;
        const char *nom, *abrege, *a, *b;
    };
    // The first card, one in the middle and the last. Card 3 takes entry 3 of each column:
    // "Troisième", "c", 9 and 5.
    for (const Carte& c : {Carte{1, "Première", "a", "1", "2"}, Carte{3, "Troisième", "c", "9", "5"}, Carte{8, "Huitième", "h", "64", "19"}}) {
        const QString e = QStringLiteral("carte%1.").arg(c.k);
        EXPECT_EQ(texte(e + "nom"), QString::fromUtf8(c.nom));
        EXPECT_EQ(texte(e + "abrege"), QString::fromUtf8(c.abrege));
        EXPECT_EQ(texte(e + "nombreA"), QString::fromUtf8(c.a));
        EXPECT_EQ(texte(e + "nombreB"), QString::fromUtf8(c.b));
    }
    const auto* b = image()->behaviourAs<PourImportImage>();
    ASSERT_TRUE(b);
    // The tables stay with the illustration's behaviour under their column names, with the unused
    // first entry included, so each holds nine values for eight cards. Numbers are kept as text.
    ASSERT_EQ(b->tableaux().size(), 4u);
    EXPECT_EQ(b->tableaux().at(QStringLiteral("tableA")).size(), 9u);
    EXPECT_EQ(b->tableaux().at(QStringLiteral("tableA"))[0], QStringLiteral("0"));
    EXPECT_EQ(b->tableaux().at(QStringLiteral("noms"))[0], QString());
    EXPECT_EQ(b->tableaux().at(QStringLiteral("abreges"))[6], QStringLiteral("f"));
}

// ---------------------------------------------------------------- both ways

TEST_F(Illustration, TickActionsFollowTheOverlayBothWays)
{
    // Frame 2 swaps two animations and a picture's frame; frames 6 and 7
    // switch one or two parts of the diagram; frame 8 only sets up.
    TableIllustration t;
    t.image1CacheReponse = false;
    const QStringList parties = {"schema.source", "schema.voyant", "schema.bouton", "schema.temoin", "schema.marqueP"};
    // The button and the indicator belong to both lists: frames 6 to 8 set them with the other
    // parts or on their own.
    const QStringList deux = {"schema.bouton", "schema.temoin"};
    t.miseEnPlace[1] = {allerA("schema", 3)};
    t.miseEnPlace[2] = {jouerDepuis("animation1", QStringLiteral("aller")), jouerDepuis("animation2", QStringLiteral("retour"))};
    t.miseEnPlace[6] = {allerA("schema", 8), allerA(parties, 1), allerA("schema.marqueM", 2)};
    t.miseEnPlace[7] = {allerA("schema", 9), allerA(parties, 1), allerA("schema.marqueM", 2)};
    t.miseEnPlace[8] = {allerA("schema", 10), allerA("schema.source", 1), allerA(deux, 2)};
    // Actions of avantRevelation apply on a tick while the overlay is hidden, those of revelation
    // while it is shown. Each pair below sets the same children to opposite states, which is what
    // makes the change reversible; a child named on one side alone would not come back.
    t.avantRevelation[2] = {allerA("variante", 1), montrer("animation2"), cacher("animation1")};
    t.revelation[2] = {allerA("variante", 2), cacher("animation2"), montrer("animation1")};
    t.avantRevelation[6] = {allerA("schema.bouton", 1)};
    t.revelation[6] = {allerA("schema.bouton", 2)};
    t.avantRevelation[7] = {allerA(deux, 1)};
    t.revelation[7] = {allerA(deux, 2)};
    ouvrir(t);
    EXPECT_EQ(image(QStringLiteral("schema")), 3);
    EXPECT_TRUE(reponse()->visible());

    question(2);
    // One tick has passed since the set-up, so the animations have left the frames 1 and 11 that
    // carry the labels; the current label is that of the section being played.
    EXPECT_EQ(enfant(QStringLiteral("animation1"))->currentLabel(), QStringLiteral("aller"));
    EXPECT_EQ(enfant(QStringLiteral("animation2"))->currentLabel(), QStringLiteral("retour"));
    EXPECT_TRUE(enfant(QStringLiteral("animation1"))->isPlaying());
    EXPECT_TRUE(enfant(QStringLiteral("animation2"))->isPlaying());
    EXPECT_TRUE(visible(QStringLiteral("animation2")));
    EXPECT_FALSE(visible(QStringLiteral("animation1")));
    EXPECT_EQ(image(QStringLiteral("variante")), 1);
    repondre();
    EXPECT_FALSE(visible(QStringLiteral("animation2")));
    EXPECT_TRUE(visible(QStringLiteral("animation1")));
    EXPECT_EQ(image(QStringLiteral("variante")), 2);
    // Hiding the overlay brings back the state before the answer on the next tick, without
    // entering the frame again.
    reponse()->setVisible(false);
    kit.ticks(1);
    EXPECT_TRUE(visible(QStringLiteral("animation2")));
    EXPECT_FALSE(visible(QStringLiteral("animation1")));
    EXPECT_EQ(image(QStringLiteral("variante")), 1);

    struct Cas {
        int question;
        int schema;
        // Frames of the button and the indicator before and after the answer. Question 6 switches
        // the button alone, so the indicator stays on 1; question 7 switches both from 1 to 2.
        int boutonAvant, boutonApres, temoinAvant, temoinApres;
    };
    for (const Cas& c : {Cas{6, 8, 1, 2, 1, 1}, Cas{7, 9, 1, 2, 1, 2}}) {
        SCOPED_TRACE(c.question);
        question(c.question);
        EXPECT_EQ(image(QStringLiteral("schema")), c.schema);
        EXPECT_EQ(image(QStringLiteral("schema.marqueM")), 2);
        EXPECT_EQ(image(QStringLiteral("schema.bouton")), c.boutonAvant);
        EXPECT_EQ(image(QStringLiteral("schema.temoin")), c.temoinAvant);
        repondre();
        EXPECT_EQ(image(QStringLiteral("schema.bouton")), c.boutonApres);
        EXPECT_EQ(image(QStringLiteral("schema.temoin")), c.temoinApres);
        reponse()->setVisible(false);
        kit.ticks(1);
        EXPECT_EQ(image(QStringLiteral("schema.bouton")), c.boutonAvant);
    }
    // Frame 8 has no tick actions: the tick in question leaves the button and the indicator on the
    // 2 that the set-up gave them.
    question(8);
    EXPECT_EQ(image(QStringLiteral("schema")), 10);
    EXPECT_EQ(image(QStringLiteral("schema.bouton")), 2);
    EXPECT_EQ(image(QStringLiteral("schema.temoin")), 2);
}

TEST_F(Illustration, ALoopPlaysOneFramePerTickUpToItsFrameAndHoldsIt)
{
    TableIllustration t;
    t.image1CacheReponse = false;
    // The loop has 200 frames and is sent to the first, so that its later frame number counts the
    // ticks played.
    t.miseEnPlace[9] = {allerA("schema", 1), allerA({"schema.partieG", "schema.partieD", "schema.boucle"}, 1)};
    t.avantRevelation[9] = {cacher("schema.boucle")};
    t.revelation[9] = {montrer("schema.boucle"), jouerJusqua("schema.boucle", 75)};
    ouvrir(t);
    question(9);
    PropRef boucle = enfant(QStringLiteral("schema.boucle"));
    // Without an answer the loop neither shows nor advances, however many ticks go by.
    kit.ticks(10);
    EXPECT_FALSE(boucle->visible());
    EXPECT_EQ(boucle->currentFrame(), 1);
    repondre();  // the tick after the answer starts it
    EXPECT_TRUE(boucle->visible());
    EXPECT_EQ(boucle->currentFrame(), 1);
    // The tick that started the loop left it on frame 1, so ten more lead to 11.
    kit.ticks(10);
    EXPECT_EQ(boucle->currentFrame(), 11);
    // A hundred more ticks would lead to 111, but the loop stops on 75. The reveal still applies
    // on these ticks, as the overlay stays shown, and must neither restart the loop nor carry it
    // further.
    kit.ticks(100);
    EXPECT_EQ(boucle->currentFrame(), 75);
    EXPECT_FALSE(boucle->isPlaying());
}

// ---------------------------------------------------------------- the overlay's own set-ups

TEST_F(Illustration, AnOverlayWithActionsStopsOnFrameOneAndSetsUpItsFrames)
{
    TableIllustration t;
    t.image1CacheReponse = false;
    // The arrow is placed on the overlay's frames 5 to 7 and the two marks on frame 8, so these
    // set-ups name just what their frame holds.
    t.miseEnPlaceReponse[5] = {allerA("fleche", 1)};
    t.miseEnPlaceReponse[6] = {allerA("fleche", 2)};
    t.miseEnPlaceReponse[7] = {allerA("fleche", 1)};
    t.miseEnPlaceReponse[8] = {allerA("marqueP", 1), allerA("marqueM", 2)};
    ouvrir(t, QStringLiteral("ReponseActive"));
    // Five ticks would have moved a playing overlay off frame 1.
    kit.ticks(5);
    EXPECT_EQ(reponse()->currentFrame(), 1);
    EXPECT_FALSE(reponse()->isPlaying());
    // The arrow stays placed over these three frames; going to 2 and back to 1 shows that each
    // frame sets it again.
    for (const auto& [k, fleche] : {std::pair{5, 1}, std::pair{6, 2}, std::pair{7, 1}}) {
        question(k);
        EXPECT_EQ(image(QStringLiteral("bonneReponse.fleche")), fleche) << k;
    }
    question(8);
    EXPECT_EQ(image(QStringLiteral("bonneReponse.marqueP")), 1);
    EXPECT_EQ(image(QStringLiteral("bonneReponse.marqueM")), 2);
}

// ---------------------------------------------------------------- faults

TEST_F(Illustration, AChildMissingFromItsFrameIsLoggedOnce)
{
    TableIllustration t;
    t.miseEnPlace[4] = {cacher("groupe.piece1")};
    // The group has no piece9. It comes first in the list to show that a missing child does not
    // keep the next action from running.
    t.revelation[4] = {montrer("groupe.piece9"), montrer("groupe.piece1")};
    ouvrir(t);
    labtest::LogCapture log;
    question(4);
    repondre();
    // With the tick in repondre, the reveal meets the missing child on six ticks, yet a single
    // fault is logged.
    kit.ticks(5);
    EXPECT_EQ(newFaults(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("groupe.piece9"))) << log.all();
    EXPECT_TRUE(visible(QStringLiteral("groupe.piece1"))) << "the other actions still apply";
    // The fault was provoked on purpose, so it is accepted before TearDown.
    acceptFaults();
}

}

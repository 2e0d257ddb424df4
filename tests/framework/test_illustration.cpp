// The quiz illustration: the common entry of every frame, the set-ups and
// reveals that activities give as tables, the overlay with actions of its own
// and the dish. A small illustration written here holds a child of every kind
// the activities' pictures have; each test drives it as the quiz does.
#include <gtest/gtest.h>
#include <memory>
#include "framework/quiz/Illustration.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using namespace lab::fw;

namespace {

const char* kCarre = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="10" height="10" viewBox="0 0 10 10">
<rect x="0" y="0" width="10" height="10" fill="#6f8ea8"/>
</svg>)";

QString bibliotheque(const QString& reponse)
{
    return QStringLiteral(R"(
symbol Piece class=ImageFixe frames=6
  art carre.svg
symbol Longue frames=200
  art carre.svg
symbol Moteur frames=20
  label droite 1
  label gauche 11
  art carre.svg

symbol Bec class=ImageFixe frames=2
  art carre.svg
  place pastille1 Piece
  place pastille2 Piece
  place pastille3 Piece
  place pastille4 Piece
  place pastille5 Piece frames=2
  place pastille6 Piece frames=2
  place fleche1 Piece
  place fleche2 Piece
  place fleche3 Piece
  place fleche4 Piece
  place fleche5 Piece frames=2
  place fleche6 Piece frames=2

symbol Carte
  art carre.svg
  text aAtome x=0 y=0 w=20 h=10
  text zAtome x=0 y=10 w=20 h=10
  text nomAtome x=20 y=0 w=60 h=10
  text symboleAtome x=20 y=10 w=20 h=10

symbol BulleTemps
  art carre.svg
  text etiquette x=0 y=0 w=40 h=12
symbol Reticule
  art carre.svg
  place bulle BulleTemps y=-14
symbol Graphique
  art carre.svg
  place courbeH Piece
  place courbeB Piece y=40
  place reticH Reticule
  place reticB Reticule y=40
  place decalage Piece y=20
symbol Tablette class=ImageFixe frames=2
  art carre.svg
  place graphique Graphique

symbol Balance
  art carre.svg
  text etiquette1 x=0 y=0 w=40 h=12
  text etiquette2 x=40 y=0 w=20 h=12
symbol Flacon class=ImageFixe frames=4
  art carre.svg
  place bouchon Piece
  place effervescence Longue frames=4

symbol Coupelle frames=2
  art carre.svg
  place sulfate Piece
  text etiquette x=0 y=0 w=20 h=12 value="1"

symbol SchemaElec class=ImageFixe frames=10
  art carre.svg
  place pile Piece
  place diode Piece
  place interrupteur Piece
  place lampe Piece
  place signeP Piece
  place signeM Piece
  place schemLG Piece
  place schemLD Piece
  place boucle Longue

symbol ReponseSimple frames=22
  art carre.svg
symbol ReponseActive class=PourImportReponse frames=22
  art carre.svg
  place flecheHaut Piece frames=5-7
  place signeP Piece frames=8
  place signeM Piece frames=8
  place coupelleQuestion1 Coupelle frames=3
  place coupelleQuestion2 Coupelle frames=3

symbol Illustration class=PourImportImage frames=22
  art carre.svg
  place bonneReponse %1
  place schemaElec SchemaElec frames=1-9
  place circuit2 Piece frames=2-3
  place moteur1 Moteur frames=2-3
  place moteur2 Moteur frames=2-3
  place coupelleQuestion Coupelle frames=1-2
  place bec Bec frames=3-7
  place tablette Tablette frames=5,9
  place elem1 Carte frames=7
  place elem2 Carte frames=7
  place elem3 Carte frames=7
  place elem4 Carte frames=7
  place elem5 Carte frames=7
  place elem6 Carte frames=7
  place elem7 Carte frames=7
  place elem8 Carte frames=7
  place courbes Piece frames=7-10
  place balanceG Balance frames=8-9
  place balanceD Balance frames=8-9
  place flaconG Flacon frames=8-9
  place flaconD Flacon frames=8-9
  place chrono1 Piece frames=10-17
  place chrono2 Piece frames=10-17
  place chrono3 Piece frames=10-17
  place chrono4 Piece frames=10-17
  place fusion Piece frames=12

symbol Main frames=2
  place imageReponse Illustration frames=1
)")
        .arg(reponse);
}

class Illustration : public labtest::Faultless {
protected:
    void TearDown() override
    {
        kit.close();
        dir_.reset();
        Faultless::TearDown();
    }

    void ouvrir(TableIllustration t, const QString& reponse = QStringLiteral("ReponseSimple"))
    {
        table_ = std::make_shared<TableIllustration>(std::move(t));
        dir_.reset();
        dir_ = std::make_unique<labtest::AssetDir>(labtest::uniqueModule(), bibliotheque(reponse),
                                                   std::map<QString, QByteArray>{{QStringLiteral("carre.svg"), kCarre}});
        kit.open(dir_->module(), [&](Scope& s) { registerQuiz(s, table_); });
        kit.find(QString())->stop();
        ASSERT_TRUE(image());
    }

    PropRef image() const { return kit.at(QStringLiteral("imageReponse")); }
    PropRef reponse() const { return kit.at(QStringLiteral("imageReponse.bonneReponse")); }
    PropRef enfant(const QString& chemin) const { return kit.at(QStringLiteral("imageReponse.") + chemin); }
    int image(const QString& chemin) const { return enfant(chemin)->currentFrame(); }
    bool visible(const QString& chemin) const { return enfant(chemin)->visible(); }
    QString texte(const QString& chemin) const { return enfant(chemin)->text(); }

    // As the quiz shows a question (then a tick) and takes its answer (then a tick).
    void question(int k)
    {
        image()->gotoAndStop(k);
        reponse()->setVisible(false);
        kit.ticks(1);
    }
    void repondre()
    {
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
    for (bool cache : {true, false}) {
        SCOPED_TRACE(cache ? "frame 1 hides the overlay" : "frame 1 leaves the overlay");
        TableIllustration t;
        t.image1CacheReponse = cache;
        ouvrir(t);
        // Created on frame 1: stopped there, the overlay on frame 1.
        kit.ticks(3);
        EXPECT_EQ(image()->currentFrame(), 1);
        EXPECT_FALSE(image()->isPlaying());
        EXPECT_EQ(reponse()->currentFrame(), 1);
        EXPECT_FALSE(reponse()->isPlaying());
        EXPECT_EQ(reponse()->visible(), !cache);
        for (int k = 2; k <= 22; ++k) {
            question(k);
            ASSERT_EQ(reponse()->currentFrame(), k);
            EXPECT_FALSE(reponse()->isPlaying());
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
    t.miseEnPlace[5] = {allerA("courbes", 4)};  // never runs
    for (int k = 7; k <= 10; ++k) t.miseEnPlace[k] = {allerA("courbes", k - 6)};
    ouvrir(t);
    EXPECT_TRUE(reponse()->visible()) << "frame 1 leaves the overlay alone";
    question(4);
    repondre();
    question(5);
    EXPECT_EQ(reponse()->currentFrame(), 4);
    repondre();
    EXPECT_TRUE(reponse()->visible());
    for (int k = 7; k <= 10; ++k) {
        question(k);
        EXPECT_EQ(image(QStringLiteral("courbes")), k - 6);
        EXPECT_EQ(reponse()->currentFrame(), k);
    }
}

TEST_F(Illustration, TheTickHandlerRunsOncePerTickHoweverManyFramesAttachedIt)
{
    int appels = 0;
    TableIllustration t;
    for (int k = 1; k <= 13; ++k) t.revelation[k] = {agir([&](Prop&) { ++appels; })};
    ouvrir(t);
    for (int k = 1; k <= 13; ++k) {
        question(k);
        repondre();
    }
    appels = 0;
    kit.ticks(5);
    EXPECT_EQ(appels, 5);
    // Gone with the illustration.
    kit.find(QString())->gotoAndStop(2);
    ASSERT_FALSE(kit.find(QStringLiteral("imageReponse")));
    appels = 0;
    kit.ticks(3);
    EXPECT_EQ(appels, 0);
}

TEST_F(Illustration, RevealsOnlyWhileTheOverlayShowsAndNeverTakesThemBack)
{
    // The combustion of methane illustration.
    TableIllustration t;
    const QStringList quatre = numerotes(QStringLiteral("bec.pastille"), 1, 4) + numerotes(QStringLiteral("bec.fleche"), 1, 4);
    const QStringList six = numerotes(QStringLiteral("bec.pastille"), 1, 6) + numerotes(QStringLiteral("bec.fleche"), 1, 6);
    t.miseEnPlace[3] = {allerA("bec", 1), cacher(quatre)};
    t.miseEnPlace[4] = t.miseEnPlace[3];
    t.miseEnPlace[7] = {cacher("bec"), allerA("bec", 2), cacher(six)};
    t.revelation[3] = {montrer({"bec.pastille1", "bec.fleche1", "bec.pastille2", "bec.fleche2"})};
    t.revelation[4] = {montrer({"bec.pastille3", "bec.fleche3", "bec.pastille4", "bec.fleche4"})};
    t.revelation[7] = {montrer("bec")};
    ouvrir(t);

    question(3);
    kit.ticks(3);
    for (const QString& c : quatre) EXPECT_FALSE(visible(c)) << c.toStdString();
    repondre();
    EXPECT_TRUE(visible(QStringLiteral("bec.pastille2")));
    EXPECT_TRUE(visible(QStringLiteral("bec.fleche1")));
    EXPECT_FALSE(visible(QStringLiteral("bec.pastille3")));
    reponse()->setVisible(false);
    kit.ticks(1);
    EXPECT_TRUE(visible(QStringLiteral("bec.pastille2"))) << "a reveal is one-way";

    question(4);
    repondre();
    EXPECT_TRUE(visible(QStringLiteral("bec.pastille3")));
    EXPECT_TRUE(visible(QStringLiteral("bec.fleche4")));
    EXPECT_FALSE(visible(QStringLiteral("bec.pastille1"))) << "question 4 keeps the reactants hidden";
    EXPECT_FALSE(visible(QStringLiteral("bec.fleche2")));

    question(7);
    EXPECT_FALSE(visible(QStringLiteral("bec")));
    EXPECT_EQ(image(QStringLiteral("bec")), 2);
    repondre();
    EXPECT_TRUE(visible(QStringLiteral("bec")));
    for (const QString& c : six) EXPECT_FALSE(visible(c)) << c.toStdString();

    question(8);  // no reveal: the overlay alone
    repondre();
    EXPECT_TRUE(reponse()->visible());
}

// ---------------------------------------------------------------- both ways

TableIllustration sensCourant()
{
    TableIllustration t;
    t.image1CacheReponse = false;
    const QStringList circuit = {"schemaElec.pile", "schemaElec.diode", "schemaElec.interrupteur", "schemaElec.lampe",
                                 "schemaElec.signeP"};
    t.miseEnPlace[1] = {allerA("schemaElec", 3)};
    t.miseEnPlace[2] = {jouerDepuis("moteur1", QStringLiteral("droite")), jouerDepuis("moteur2", QStringLiteral("gauche"))};
    t.miseEnPlace[3] = t.miseEnPlace[2];
    t.miseEnPlace[4] = {allerA("schemaElec", 7)};
    t.miseEnPlace[6] = {allerA("schemaElec", 8), allerA(circuit, 1), allerA("schemaElec.signeM", 2)};
    t.miseEnPlace[7] = {allerA("schemaElec", 9), allerA(circuit, 1), allerA("schemaElec.signeM", 2)};
    t.miseEnPlace[8] = {allerA("schemaElec", 10), allerA("schemaElec.pile", 1),
                        allerA({"schemaElec.interrupteur", "schemaElec.lampe"}, 2)};
    t.miseEnPlace[9] = {allerA("schemaElec", 1), allerA({"schemaElec.schemLG", "schemaElec.schemLD", "schemaElec.boucle"}, 1)};
    t.avantRevelation[2] = {allerA("circuit2", 1), montrer("moteur2"), cacher("moteur1")};
    t.revelation[2] = {allerA("circuit2", 2), cacher("moteur2"), montrer("moteur1")};
    t.avantRevelation[6] = {allerA("schemaElec.interrupteur", 1)};
    t.revelation[6] = {allerA("schemaElec.interrupteur", 2)};
    t.avantRevelation[7] = {allerA({"schemaElec.interrupteur", "schemaElec.lampe"}, 1)};
    t.revelation[7] = {allerA({"schemaElec.interrupteur", "schemaElec.lampe"}, 2)};
    t.avantRevelation[9] = {cacher("schemaElec.boucle")};
    t.revelation[9] = {montrer("schemaElec.boucle"), jouerJusqua("schemaElec.boucle", 75)};
    t.miseEnPlaceReponse[5] = {allerA("flecheHaut", 1)};
    t.miseEnPlaceReponse[6] = {allerA("flecheHaut", 2)};
    t.miseEnPlaceReponse[7] = {allerA("flecheHaut", 1)};
    t.miseEnPlaceReponse[8] = {allerA("signeP", 1), allerA("signeM", 2)};
    return t;
}

TEST_F(Illustration, TickActionsFollowTheOverlayBothWays)
{
    ouvrir(sensCourant(), QStringLiteral("ReponseActive"));
    EXPECT_EQ(image(QStringLiteral("schemaElec")), 3);
    EXPECT_TRUE(reponse()->visible());

    question(2);
    EXPECT_EQ(enfant(QStringLiteral("moteur1"))->currentLabel(), QStringLiteral("droite"));
    EXPECT_EQ(enfant(QStringLiteral("moteur2"))->currentLabel(), QStringLiteral("gauche"));
    EXPECT_TRUE(enfant(QStringLiteral("moteur1"))->isPlaying());
    EXPECT_TRUE(enfant(QStringLiteral("moteur2"))->isPlaying());
    EXPECT_TRUE(visible(QStringLiteral("moteur2")));
    EXPECT_FALSE(visible(QStringLiteral("moteur1")));
    EXPECT_EQ(image(QStringLiteral("circuit2")), 1);
    repondre();
    EXPECT_FALSE(visible(QStringLiteral("moteur2")));
    EXPECT_TRUE(visible(QStringLiteral("moteur1")));
    EXPECT_EQ(image(QStringLiteral("circuit2")), 2);
    reponse()->setVisible(false);
    kit.ticks(1);
    EXPECT_TRUE(visible(QStringLiteral("moteur2")));
    EXPECT_FALSE(visible(QStringLiteral("moteur1")));
    EXPECT_EQ(image(QStringLiteral("circuit2")), 1);

    struct Cas {
        int question;
        int schema;
        int interrupteurAvant, interrupteurApres, lampeAvant, lampeApres;
    };
    for (const Cas& c : {Cas{6, 8, 1, 2, 1, 1}, Cas{7, 9, 1, 2, 1, 2}}) {
        SCOPED_TRACE(c.question);
        question(c.question);
        EXPECT_EQ(image(QStringLiteral("schemaElec")), c.schema);
        EXPECT_EQ(image(QStringLiteral("schemaElec.signeM")), 2);
        EXPECT_EQ(image(QStringLiteral("schemaElec.interrupteur")), c.interrupteurAvant);
        EXPECT_EQ(image(QStringLiteral("schemaElec.lampe")), c.lampeAvant);
        repondre();
        EXPECT_EQ(image(QStringLiteral("schemaElec.interrupteur")), c.interrupteurApres);
        EXPECT_EQ(image(QStringLiteral("schemaElec.lampe")), c.lampeApres);
        reponse()->setVisible(false);
        kit.ticks(1);
        EXPECT_EQ(image(QStringLiteral("schemaElec.interrupteur")), c.interrupteurAvant);
    }
    question(8);
    EXPECT_EQ(image(QStringLiteral("schemaElec")), 10);
    EXPECT_EQ(image(QStringLiteral("schemaElec.interrupteur")), 2);
    EXPECT_EQ(image(QStringLiteral("schemaElec.lampe")), 2);
}

TEST_F(Illustration, ALoopPlaysOneFramePerTickUpToItsFrameAndHoldsIt)
{
    ouvrir(sensCourant(), QStringLiteral("ReponseActive"));
    question(9);
    PropRef boucle = enfant(QStringLiteral("schemaElec.boucle"));
    kit.ticks(10);
    EXPECT_FALSE(boucle->visible());
    EXPECT_EQ(boucle->currentFrame(), 1);
    repondre();  // the tick after the answer starts it
    EXPECT_TRUE(boucle->visible());
    EXPECT_EQ(boucle->currentFrame(), 1);
    kit.ticks(10);
    EXPECT_EQ(boucle->currentFrame(), 11);
    kit.ticks(100);
    EXPECT_EQ(boucle->currentFrame(), 75);
    EXPECT_FALSE(boucle->isPlaying());
}

TEST_F(Illustration, AnOverlayWithActionsStopsOnFrameOneAndSetsUpItsFrames)
{
    ouvrir(sensCourant(), QStringLiteral("ReponseActive"));
    kit.ticks(5);
    EXPECT_EQ(reponse()->currentFrame(), 1);
    EXPECT_FALSE(reponse()->isPlaying());
    for (const auto& [k, fleche] : {std::pair{5, 1}, std::pair{6, 2}, std::pair{7, 1}}) {
        question(k);
        EXPECT_EQ(image(QStringLiteral("bonneReponse.flecheHaut")), fleche) << k;
    }
    question(8);
    EXPECT_EQ(image(QStringLiteral("bonneReponse.signeP")), 1);
    EXPECT_EQ(image(QStringLiteral("bonneReponse.signeM")), 2);
}

// ---------------------------------------------------------------- texts, frames, positions

TEST_F(Illustration, SetUpsWriteTextsAndFramesThatTheAnswerChanges)
{
    // The conservation of mass illustration.
    TableIllustration t;
    t.miseEnPlace[8] = {ecrire("balanceG.etiquette1", QStringLiteral("208")), ecrire("balanceG.etiquette2", QStringLiteral("g")),
                        allerA("flaconG", 1), montrer("flaconG.bouchon"),
                        ecrire("balanceD.etiquette1", QStringLiteral("? ? ?")), ecrire("balanceD.etiquette2", QStringLiteral("g")),
                        allerA("flaconD", kDerniereImage), montrer("flaconD.bouchon"), allerA("flaconD.effervescence", 200)};
    t.miseEnPlace[9] = t.miseEnPlace[8];
    t.miseEnPlace[9].push_back(cacher("flaconD.bouchon"));
    t.revelation[8] = {ecrire("balanceD.etiquette1", QStringLiteral("208"))};
    t.revelation[9] = {ecrire("balanceD.etiquette1", QStringLiteral("198"))};
    ouvrir(t);

    question(8);
    EXPECT_EQ(texte(QStringLiteral("balanceG.etiquette1")), QStringLiteral("208"));
    EXPECT_EQ(texte(QStringLiteral("balanceD.etiquette1")), QStringLiteral("? ? ?"));
    EXPECT_EQ(texte(QStringLiteral("balanceD.etiquette2")), QStringLiteral("g"));
    EXPECT_EQ(image(QStringLiteral("flaconG")), 1);
    EXPECT_EQ(image(QStringLiteral("flaconD")), 4);
    EXPECT_EQ(image(QStringLiteral("flaconD.effervescence")), 200);
    EXPECT_FALSE(enfant(QStringLiteral("flaconD.effervescence"))->isPlaying());
    EXPECT_TRUE(visible(QStringLiteral("flaconD.bouchon")));
    repondre();
    EXPECT_EQ(texte(QStringLiteral("balanceD.etiquette1")), QStringLiteral("208"));

    question(9);
    EXPECT_EQ(texte(QStringLiteral("balanceD.etiquette1")), QStringLiteral("? ? ?")) << "question 9 starts again";
    EXPECT_FALSE(visible(QStringLiteral("flaconD.bouchon")));
    repondre();
    EXPECT_EQ(texte(QStringLiteral("balanceD.etiquette1")), QStringLiteral("198"));
}

TEST_F(Illustration, SetUpsPlaceCursorsAndSizeTheGapBetweenThem)
{
    // The speed of sound illustration.
    auto mesure = [](int ecran, double xH, double xB, const QString& tH, const QString& tB) {
        const QString g = QStringLiteral("tablette.graphique.");
        return ActionsImage{allerA("tablette", ecran), placerX(g + "courbeH", xH), placerX(g + "courbeB", xB),
                            xDe({g + "reticH", g + "decalage"}, g + "courbeH"), xDe(g + "reticB", g + "courbeB"),
                            ecrire(g + "reticH.bulle.etiquette", tH), ecrire(g + "reticB.bulle.etiquette", tB),
                            largeurEntre(g + "decalage", g + "courbeH", g + "courbeB")};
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
        const QString g = QStringLiteral("tablette.graphique.");
        EXPECT_EQ(image(QStringLiteral("tablette")), c.ecran);
        EXPECT_EQ(enfant(g + "reticH")->x(), c.xH);
        EXPECT_EQ(enfant(g + "decalage")->x(), c.xH);
        EXPECT_EQ(enfant(g + "reticB")->x(), c.xB);
        EXPECT_DOUBLE_EQ(enfant(g + "decalage")->width(), c.xB - c.xH);
        EXPECT_EQ(texte(g + "reticH.bulle.etiquette"), QString::fromUtf8(c.tH));
        EXPECT_EQ(texte(g + "reticB.bulle.etiquette"), QString::fromUtf8(c.tB));
        EXPECT_EQ(enfant(g + "courbeB")->y(), 40) << "only x is set";
    }
}

TEST_F(Illustration, SetUpsStopPicturesOnTheFramesOfTheirTable)
{
    // The characterising a motion illustration.
    const int chronos[][5] = {{10, 1, 3, 4, 5}, {11, 6, 4, 3, 1}, {12, 1, 3, 2, 5}, {15, 2, 4, 6, 5}, {16, 2, 4, 6, 5}, {17, 1, 4, 6, 5}};
    TableIllustration t;
    for (const auto& l : chronos)
        t.miseEnPlace[l[0]] = {allerA("chrono1", l[1]), allerA("chrono2", l[2]), allerA("chrono3", l[3]), allerA("chrono4", l[4])};
    ouvrir(t);
    for (const auto& l : chronos) {
        question(l[0]);
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(image(QStringLiteral("chrono%1").arg(c)), l[c]) << "frame " << l[0] << " chrono" << c;
    }
}

TEST_F(Illustration, CardsAreFilledFromTablesThatTheIllustrationKeeps)
{
    // The nucleosynthesis illustration.
    TableIllustration t;
    t.miseEnPlace[7] = {remplirCartes(TableauxCartes{
        QStringLiteral("elem"),
        {colonneTextes(QStringLiteral("elements"), QStringLiteral("nomAtome"),
                       {"", "Hydrogène", "Hélium", "Litium", "Oxygène", "Aluminium", "Fer", "Cuivre", "Zinc"}),
         colonneTextes(QStringLiteral("symboles"), QStringLiteral("symboleAtome"), {"", "H", "He", "Li", "O", "Al", "Fe", "Cu", "Zn"}),
         colonneNombres(QStringLiteral("aElement"), QStringLiteral("aAtome"), {0, 1, 4, 7, 16, 27, 56, 63, 64}),
         colonneNombres(QStringLiteral("zElement"), QStringLiteral("zAtome"), {0, 1, 2, 3, 8, 13, 26, 29, 30})}})};
    t.miseEnPlace[12] = {allerA("fusion", 2)};
    t.revelation[12] = {allerA("fusion", 3)};
    ouvrir(t);
    question(7);
    struct Carte {
        int k;
        const char *nom, *symbole, *a, *z;
    };
    for (const Carte& c : {Carte{1, "Hydrogène", "H", "1", "1"}, Carte{3, "Litium", "Li", "7", "3"}, Carte{8, "Zinc", "Zn", "64", "30"}}) {
        const QString e = QStringLiteral("elem%1.").arg(c.k);
        EXPECT_EQ(texte(e + "nomAtome"), QString::fromUtf8(c.nom));
        EXPECT_EQ(texte(e + "symboleAtome"), QString::fromUtf8(c.symbole));
        EXPECT_EQ(texte(e + "aAtome"), QString::fromUtf8(c.a));
        EXPECT_EQ(texte(e + "zAtome"), QString::fromUtf8(c.z));
    }
    const auto* b = image()->behaviourAs<PourImportImage>();
    ASSERT_TRUE(b);
    ASSERT_EQ(b->tableaux().size(), 4u);
    EXPECT_EQ(b->tableaux().at(QStringLiteral("aElement")).size(), 9u);
    EXPECT_EQ(b->tableaux().at(QStringLiteral("aElement"))[0], QStringLiteral("0"));
    EXPECT_EQ(b->tableaux().at(QStringLiteral("elements"))[0], QString());
    EXPECT_EQ(b->tableaux().at(QStringLiteral("symboles"))[6], QStringLiteral("Fe"));

    question(12);
    EXPECT_EQ(image(QStringLiteral("fusion")), 2);
    repondre();
    EXPECT_EQ(image(QStringLiteral("fusion")), 3);
}

// ---------------------------------------------------------------- the dishes

TEST_F(Illustration, DishesShowTheirSulfateAndHideTheirNumbers)
{
    // The presence of water illustration and its overlay.
    TableIllustration t;
    t.image1CacheReponse = false;
    t.miseEnPlace[1] = {allerA("coupelleQuestion.sulfate", 1), cacher("coupelleQuestion.etiquette")};
    t.miseEnPlace[2] = {allerA("coupelleQuestion.sulfate", kDerniereImage), cacher("coupelleQuestion.etiquette")};
    t.miseEnPlaceReponse[3] = {cacher({"coupelleQuestion1.etiquette", "coupelleQuestion2.etiquette"}),
                               allerA("coupelleQuestion1.sulfate", 1), allerA("coupelleQuestion2.sulfate", kDerniereImage)};
    ouvrir(t, QStringLiteral("ReponseActive"));
    EXPECT_EQ(image(QStringLiteral("coupelleQuestion.sulfate")), 1);
    EXPECT_FALSE(visible(QStringLiteral("coupelleQuestion.etiquette")));
    EXPECT_TRUE(reponse()->visible());
    question(2);
    EXPECT_EQ(image(QStringLiteral("coupelleQuestion.sulfate")), 6);
    question(3);
    EXPECT_FALSE(visible(QStringLiteral("bonneReponse.coupelleQuestion1.etiquette")));
    EXPECT_FALSE(visible(QStringLiteral("bonneReponse.coupelleQuestion2.etiquette")));
    EXPECT_EQ(image(QStringLiteral("bonneReponse.coupelleQuestion1.sulfate")), 1);
    EXPECT_EQ(image(QStringLiteral("bonneReponse.coupelleQuestion2.sulfate")), 6);
}

// ---------------------------------------------------------------- faults

TEST_F(Illustration, AChildMissingFromItsFrameIsLoggedOnce)
{
    TableIllustration t;
    t.miseEnPlace[4] = {cacher("bec.pastille1")};
    t.revelation[4] = {montrer("bec.pastille9"), montrer("bec.pastille1")};
    ouvrir(t);
    labtest::LogCapture log;
    question(4);
    repondre();
    kit.ticks(5);
    EXPECT_EQ(newFaults(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("bec.pastille9"))) << log.all();
    EXPECT_TRUE(visible(QStringLiteral("bec.pastille1"))) << "the other actions still apply";
    acceptFaults();
}

}

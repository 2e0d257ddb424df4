// The pieces lessons share: the registration helper, the animated hands and
// the white sulfate spoons, the frame-to-actions behaviour and the clamped
// stacking helper. A small library written here holds what each one drives.
#include <gtest/gtest.h>
#include <memory>
#include "framework/controls/ActionsImage.h"
#include "framework/controls/Classes.h"
#include "framework/controls/MainAnimee.h"
#include "framework/shell/Empilement.h"
#include "framework/shell/Vivacite.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using namespace lab::fw;

namespace {

constexpr const char* kLibrairie = R"(
symbol Tas
  art ../Fixture/flask.svg
symbol Cuillere
  art ../Fixture/flask.svg
  place sulfate Tas
symbol MainCuillere class=mainCuillereBlanc frames=4
  place cuillere Cuillere
symbol MainSulfate class=mainCuillereDeplaceBlanc frames=11
  place main MainCuillere
symbol Temoin class=temoin frames=3 play=0
  art ../Fixture/flask.svg
symbol Tableau class=tableau frames=4 play=0
  place voyant Tas
  place aiguille Temoin
  text legende x=0 y=0 w=80 h=14
symbol Main frames=2 play=0
  place mainSulfate MainSulfate frames=1
  place tableau Tableau frames=1
  place a Tas frames=2
  place b Tas frames=2
  place c Tas frames=2
)";

// A behaviour made with extra arguments, as the registration helper passes them.
class Temoin : public Behaviour {
public:
    Temoin(Prop& p, int rang, QString nom) : Behaviour(p), rang(rang), nom(std::move(nom)) {}
    int rang;
    QString nom;
};

class Pieces : public labtest::Faultless {
protected:
    void SetUp() override
    {
        labtest::Faultless::SetUp();
        auto table = std::make_shared<ActionsParImage>();
        (*table)[1] = {cacher("voyant"), allerA("aiguille", 1), ecrire("legende", "repos")};
        (*table)[3] = {montrer("voyant"), allerA("aiguille", kDerniereImage), ecrire("legende", "mesure")};
        (*table)[4] = {montrer("absent")};
        kit.open(dir.module(), [table](Scope& s) {
            definirMainsSulfateBlanc(s);
            s.defineClass("temoin", fabrique<Temoin>(2, QStringLiteral("aiguille")));
            s.defineClass("tableau", fabrique<ActionsAuxImages>(std::shared_ptr<const ActionsParImage>(table)));
        });
        ASSERT_TRUE(kit.find("mainSulfate"));
    }
    void jouerJusquArret(const PropRef& p)
    {
        for (int k = 0; k < 40 && p->isPlaying(); ++k) kit.ticks(1);
        ASSERT_FALSE(p->isPlaying());
    }
    labtest::AssetDir dir{labtest::uniqueModule(), QString::fromUtf8(kLibrairie)};
    TestKit kit;
};

TEST_F(Pieces, TheRegistrationHelperGivesEachInstanceItsArguments)
{
    const Temoin* t = kit.find("tableau.aiguille")->behaviourAs<Temoin>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rang, 2);
    EXPECT_EQ(t->nom, "aiguille");
    PropRef autre = kit.scope()->create("Temoin");
    ASSERT_TRUE(autre);
    ASSERT_TRUE(autre->behaviourAs<Temoin>());
    EXPECT_NE(autre->behaviourAs<Temoin>(), t) << "a behaviour of its own";
    EXPECT_EQ(autre->behaviourAs<Temoin>()->rang, 2);
}

TEST_F(Pieces, TheHandFetchesASpoonfulAndTheSpoonTipsItOut)
{
    PropRef main = kit.find("mainSulfate");
    PropRef spoon = kit.find("mainSulfate.main");
    PropRef prise = kit.find("mainSulfate.main.cuillere.sulfate");
    // Made: the hand waits on frame 1 with an empty spoon.
    EXPECT_EQ(main->currentFrame(), 1);
    EXPECT_FALSE(main->isPlaying());
    EXPECT_FALSE(prise->visible());
    EXPECT_FALSE(spoon->isPlaying());
    // Played, it comes in and stops on frame 11 with its spoonful.
    main->play();
    jouerJusquArret(main);
    EXPECT_EQ(main->currentFrame(), 11);
    EXPECT_TRUE(prise->visible());
    // The spoon tips it out and stops, empty, on frame 4.
    spoon->play();
    jouerJusquArret(spoon);
    EXPECT_EQ(spoon->currentFrame(), 4);
    EXPECT_FALSE(prise->visible());
    // Sent back, the spoon is full again; the hand restored comes empty again.
    spoon->gotoAndStop(1);
    EXPECT_TRUE(prise->visible());
    main->restore();
    EXPECT_EQ(main->currentFrame(), 1);
    EXPECT_FALSE(prise->visible());
    EXPECT_FALSE(main->isPlaying());
}

TEST_F(Pieces, EachFrameRunsItsActionsHoweverThePropComesToIt)
{
    PropRef tableau = kit.find("tableau");
    auto etat = [&] {
        return std::make_tuple(kit.find("tableau.voyant")->visible(), kit.find("tableau.aiguille")->currentFrame(),
                               kit.find("tableau.legende")->text());
    };
    // Frame 1's actions ran when it was made.
    EXPECT_EQ(etat(), std::make_tuple(false, 1, QStringLiteral("repos")));
    tableau->gotoAndStop(3);
    EXPECT_EQ(etat(), std::make_tuple(true, 3, QStringLiteral("mesure")));
    tableau->gotoAndStop(2);  // a frame without actions changes nothing
    EXPECT_EQ(etat(), std::make_tuple(true, 3, QStringLiteral("mesure")));
    tableau->prevFrame();
    EXPECT_EQ(etat(), std::make_tuple(false, 1, QStringLiteral("repos")));
    tableau->gotoAndStop(3);
    tableau->restore();
    EXPECT_EQ(etat(), std::make_tuple(false, 1, QStringLiteral("repos")));
    // A child the table names and the prop lacks: logged once, however often.
    tableau->gotoAndStop(4);
    tableau->gotoAndStop(1);
    tableau->gotoAndStop(4);
    EXPECT_EQ(newFaults(), 1);
    acceptFaults();
}

TEST_F(Pieces, StackingKeepsAPlaceCountedEarlierWithinTheChildrenNow)
{
    PropRef racine = kit.scope()->root();
    racine->gotoAndStop(2);
    ASSERT_EQ(racine->numChildren(), 3);
    PropRef a = kit.find("a");
    struct Cas {
        int nombre;  // children counted earlier
        int sommet;
    };
    for (const Cas& c : {Cas{2, 1}, Cas{3, 2}, Cas{50, 2}, Cas{0, 0}, Cas{-4, 0}}) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(sommet(racine, c.nombre), c.sommet);
        empiler(a, sommet(racine, c.nombre));
        EXPECT_EQ(racine->childIndex(a), c.sommet);
    }
    empiler(a, 1000);
    EXPECT_EQ(racine->childIndex(a), 2);
    empiler(a, -8);
    EXPECT_EQ(racine->childIndex(a), 0);
    // A prop off the display, an empty handle: nothing happens.
    PropRef seul = kit.scope()->create("Tas");
    empiler(seul, 1);
    EXPECT_FALSE(seul->parent());
    empiler(PropRef(), 1);
    PropRef vide = kit.scope()->create("Tas");
    EXPECT_EQ(sommet(vide, 5), 0);
}

// A restore gives props their authored pointer flags; the gating rows then
// give theirs back, so an inert prop stays inert until its step comes.
TEST_F(Pieces, GatedPropsKeepTheirRowsPointerFlagsOverARestore)
{
    bool vivant = false;
    TableVivacite vivants([this] { return kit.scope()->root(); });
    vivants.ligne("tableau", [&] { return vivant; }, {}, Vivacite::sourisActive)
        .ligne("mainSulfate", [&] { return vivant; }, {}, Vivacite::sourisEnfants);
    vivants.toutInerte();
    PropRef tableau = kit.find("tableau");
    PropRef main = kit.find("mainSulfate");
    tableau->restore();
    main->restore();
    EXPECT_TRUE(tableau->mouseEnabled()) << "the library's flag";
    vivants.reposerSouris();
    EXPECT_FALSE(tableau->mouseEnabled());
    EXPECT_FALSE(main->mouseChildren());
    vivant = true;
    vivants.appliquer();
    tableau->restore();
    vivants.reposerSouris();
    EXPECT_TRUE(tableau->mouseEnabled());
    EXPECT_TRUE(main->mouseChildren());
}

}

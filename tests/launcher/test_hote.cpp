/*
 * Drives the launcher's menu with simulated clicks and checks how page 8 hosts a module, from
 * opening an item to leaving with "Sommaire". Opening an item only puts the host in its Loading
 * state; the load finishes when the tests call runPosted() on the stage, so they can also step in
 * between. Two modules are copies of the fixture library in a temporary program folder and reach
 * Running, while the others listed have no file there and end in Failed. Going back to page 1 must
 * leave the host Empty, with no prop of the module on the display.
 */
#include "tests/launcher/launcher_support.h"

using namespace lab;
using namespace lab::lanceur;
using namespace lab::lanceur::essai;

namespace {

// One menu item and what opening it must give: the menu page it sits on, its code, the module's
// name as used for the library file, and the x at which the host is placed. The y is 0 for every
// item.
struct ModuleAttendu {
    int page;
    const char* code;
    const char* module;
    double x;
};

const ModuleAttendu kModules[] = {
    {2, "P503", "AP503-SensCourant", 0},  {2, "P511", "AP511-Mouvement", 0},   {3, "P407", "AP407_LoisU", 0},
    {3, "P411", "AP411_VitSon", 0},       {4, "P309", "AP309_Gravitation", 0}, {4, "P311", "AP311_FrequenSon", 0},
    {5, "C502", "AC502_PresencEau", 0},   {5, "C507", "AC507_EtatsolLiq", 0},  {6, "C406", "AC406_Methane", 0},
    {6, "C409", "AC409_ConservMass", 0},  {7, "C305", "AC305_recIons", 45},    {7, "C311", "AC311_nucleoSynt", 0},
};

// Indexed by page number, so the two empty strings only fill places 0 and 1. Valid indexes are 2
// to 7: kBoutons[6] is the button on page 1 that leads to page 6.
const char* kBoutons[] = {"", "", "bt_ItemP500", "bt_ItemP400", "bt_ItemP300", "bt_ItemC500", "bt_ItemC400", "bt_ItemC300"};

// Two modules stand in as the fixture; the others are missing.
class Hote : public LanceurTest {
protected:
    // SetUp() calls this before any test body. The folder must exist first, because its
    // constructor redirects the program directory from which the launcher then loads its assets.
    void demarrer() override
    {
        dossier = std::make_unique<DossierProgramme>(QStringList{QStringLiteral("AC406_Methane"), QStringLiteral("AC305_recIons")});
        LanceurTest::demarrer();
    }
    // The reverse order of demarrer(): the base class destroys the launcher and runs the posted
    // work while the folder still exists. Only then is the folder removed and the program
    // directory set back.
    void TearDown() override
    {
        LanceurTest::TearDown();
        dossier.reset();
    }
    // Starts from page 1, where the section buttons are. ouvrir(6, "C406") clicks bt_ItemC400,
    // checks that page 6 shows, then clicks page6.bt_ItemC406. A failed ASSERT here leaves only
    // this function, not the calling test, which is why callers check the page or the state
    // themselves.
    void ouvrir(int p, const char* code)
    {
        cliquer(QString::fromLatin1(kBoutons[p]));
        ASSERT_EQ(page(), p);
        cliquer(QStringLiteral("page%1.bt_Item%2").arg(p).arg(QLatin1String(code)));
    }
    // The props on the display that belong to a module's scope.
    int propsDuModule(const QString& module)
    {
        int n = 0;
        // Counts from the stage's root rather than from the host, so props that a module left
        // elsewhere on the stage are found too. Props without a scope are skipped.
        kit.stage().root().forEach([&](Prop& p) {
            if (p.scope() && p.scope()->module() == module) ++n;
        });
        return n;
    }
    std::unique_ptr<DossierProgramme> dossier;
};

TEST_F(Hote, OpeningAnItemShowsTheHostPageAndLoadsItsModule)
{
    ouvrir(6, "C406");
    EXPECT_EQ(page(), 8);
    EXPECT_TRUE(racine()->probe(QStringLiteral("page6.sommaire")).empty()) << "the summary is off the display";
    EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Loading);
    EXPECT_EQ(c().monChargeur->moduleName(), QStringLiteral("AC406_Methane"));
    kit.stage().runPosted();
    ASSERT_EQ(c().monChargeur->state(), ModuleHost::State::Running);
    PropRef conteneur = c().conteneurChargeur;
    EXPECT_EQ(conteneur->x(), 0);
    EXPECT_EQ(conteneur->y(), 0);
    ASSERT_EQ(conteneur->numChildren(), 1);
    // The module runs in the host: its index screen is there.
    PropRef module = conteneur->childAt(0);
    EXPECT_EQ(module->find(QStringLiteral("btOption.etiquette"))->text(), QStringLiteral("1) Commencer"));
    // "Sommaire" lies above the host and the module, and takes the pointer there.
    PropRef sommaire = at(QStringLiteral("bt_Initialiser"));
    EXPECT_EQ(racine()->childIndex(sommaire), racine()->numChildren() - 1);
    EXPECT_GT(racine()->childIndex(sommaire), racine()->childIndex(conteneur));
    survoler(QStringLiteral("bt_Initialiser"));
    EXPECT_TRUE(kit.stage().propUnderPointer() == sommaire);
    EXPECT_EQ(sommaire->find(QStringLiteral("etiquette"))->text(), QStringLiteral("Sommaire"));
}

TEST_F(Hote, SommaireUnloadsTheModuleWithEverythingItRuns)
{
    ouvrir(6, "C406");
    kit.stage().runPosted();
    PropRef module = c().conteneurChargeur->childAt(0);
    ASSERT_TRUE(module);
    // Into the module: its screen 2 plays a lamp that rings on one of its frames.
    PropRef option = module->child(QStringLiteral("btOption"));
    const QPointF o = centre(option);
    kit.click(o.x(), o.y());
    kit.ticks(30);
    ASSERT_FALSE(sons.joues.filter(QStringLiteral("tinte.wav")).isEmpty()) << "the module's lamp plays";
    Scope* portee = c().monChargeur->scope();
    ASSERT_TRUE(portee);
    // Keeps a handle on the present host, since the controller holds a fresh, empty one after the
    // return to the menu. Both are checked below.
    PropRef ancien = c().conteneurChargeur;

    cliquer(QStringLiteral("bt_Initialiser"));
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(portee->closed());
    EXPECT_TRUE(sons.arretes.contains(QStringLiteral("AC406_Methane")));
    EXPECT_TRUE(module.empty());
    EXPECT_TRUE(ancien.empty()) << "the old host takes no events and shows nothing";
    EXPECT_EQ(propsDuModule(QStringLiteral("AC406_Methane")), 0);
    EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Empty);
    EXPECT_EQ(c().conteneurChargeur->numChildren(), 0);
    // The handler that counts these requests is installed before the launcher is created, so the
    // total covers the whole test, start-up included.
    EXPECT_EQ(pleinEcran, 2);

    // Taken after the unload: time then runs on, by ticks and by waiting, and a timer or animation
    // that survived would raise the count.
    const int joues = static_cast<int>(sons.joues.size());
    kit.ticks(48);
    kit.wait(6);
    EXPECT_EQ(sons.joues.size(), joues) << "nothing of the module plays on";
    EXPECT_EQ(propsDuModule(QStringLiteral("AC406_Methane")), 0);
}

TEST_F(Hote, EachItemOpensItsModuleAtItsPlace)
{
    for (const ModuleAttendu& m : kModules) {
        // A new journal for each item, so a message logged for an earlier one cannot satisfy the
        // check on the path.
        Journal journal;
        ouvrir(m.page, m.code);
        ASSERT_EQ(page(), 8) << m.code;
        EXPECT_EQ(c().monChargeur->moduleName(), QString::fromLatin1(m.module)) << m.code;
        EXPECT_EQ(c().conteneurChargeur->x(), m.x) << m.code;
        EXPECT_EQ(c().conteneurChargeur->y(), 0) << m.code;
        kit.stage().runPosted();
        // Decided from the folder rather than from the table: AC406_Methane and AC305_recIons take
        // the first branch, the other ten the second.
        const bool present = QFile::exists(ModuleHost::libraryPath(QString::fromLatin1(m.module)));
        if (present) {
            EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Running) << m.code;
            EXPECT_EQ(c().conteneurChargeur->numChildren(), 1) << m.code;
        } else {
            // A missing module leaves the host page empty, and its path is logged.
            EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Failed) << m.code;
            EXPECT_EQ(c().conteneurChargeur->numChildren(), 0) << m.code;
            EXPECT_TRUE(journal.contient(ModuleHost::libraryPath(QString::fromLatin1(m.module)))) << m.code;
            fautesAttendues = true;
        }
        // The next ouvrir() needs page 1, whether or not the module was loaded.
        cliquer(QStringLiteral("bt_Initialiser"));
        EXPECT_EQ(page(), 1) << m.code;
        kit.stage().runPosted();
    }
}

TEST_F(Hote, TheRecognitionOfIonsModuleRunsFortyFivePixelsToTheRight)
{
    ouvrir(7, "C305");
    kit.stage().runPosted();
    ASSERT_EQ(c().monChargeur->state(), ModuleHost::State::Running);
    PropRef module = c().conteneurChargeur->childAt(0);
    EXPECT_EQ(module->localToGlobal(QPointF(0, 0)), QPointF(45, 0));
    // Its button answers where it is drawn, 45 pixels right of its own place.
    PropRef option = module->child(QStringLiteral("btOption"));
    EXPECT_EQ(option->localToGlobal(QPointF(0, 0)), QPointF(option->x() + 45, option->y()));
}

TEST_F(Hote, SommaireDuringTheLoadLeavesNoModuleBehind)
{
    ouvrir(6, "C406");
    ASSERT_EQ(c().monChargeur->state(), ModuleHost::State::Loading);
    // Leaves before the posted load has run. The runPosted() below then gives that load its
    // chance, and it must add nothing to the host.
    cliquer(QStringLiteral("bt_Initialiser"));
    EXPECT_EQ(page(), 1);
    kit.stage().runPosted();
    kit.ticks(5);
    EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Empty);
    EXPECT_EQ(c().conteneurChargeur->numChildren(), 0);
    EXPECT_EQ(propsDuModule(QStringLiteral("AC406_Methane")), 0);
}

TEST_F(Hote, AMissingModuleLeavesTheHostPageWithAWorkingSommaire)
{
    // TearDown() compares the fault count with the one taken in SetUp(), so a test that provokes a
    // logged failure must announce it.
    fautesAttendues = true;
    Journal journal;
    ouvrir(2, "P503");
    kit.stage().runPosted();
    EXPECT_EQ(page(), 8);
    EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Failed);
    EXPECT_TRUE(journal.contient(QStringLiteral("modules/AP503-SensCourant.so")));
    EXPECT_TRUE(at(QStringLiteral("bt_Initialiser"))->visible());
    cliquer(QStringLiteral("bt_Initialiser"));
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Empty);
}

TEST_F(Hote, ATruncatedModuleFileLeavesTheHostPageEmpty)
{
    // A copy cut 1 000 bytes short: the loader would fault in its pages.
    const QString chemin = ModuleHost::libraryPath(QStringLiteral("AC406_Methane"));
    // The program folder holds a real copy of the library, not a link, so shortening it leaves the
    // shared fixture file whole for the other tests.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() - 1000));
    f.close();
    fautesAttendues = true;
    Journal journal;
    ouvrir(6, "C406");
    kit.stage().runPosted();
    EXPECT_EQ(page(), 8);
    EXPECT_EQ(c().monChargeur->state(), ModuleHost::State::Failed);
    EXPECT_EQ(c().conteneurChargeur->numChildren(), 0);
    // The text sets a damaged file apart from a missing one, as both end in Failed.
    EXPECT_TRUE(journal.contient(QStringLiteral("module AC406_Methane is damaged: %1").arg(chemin)));
    cliquer(QStringLiteral("bt_Initialiser"));
    EXPECT_EQ(page(), 1);
}

TEST_F(Hote, TwentyOpeningsLeaveOneModuleAtATime)
{
    for (int i = 0; i < 20; ++i) {
        ouvrir(6, "C406");
        kit.stage().runPosted();
        // Proves that the module really was there in this round; without it, the zero below would
        // also pass if nothing had loaded.
        ASSERT_EQ(propsDuModule(QStringLiteral("AC406_Methane")) > 0, true) << i;
        cliquer(QStringLiteral("bt_Initialiser"));
        kit.stage().runPosted();
        ASSERT_EQ(propsDuModule(QStringLiteral("AC406_Methane")), 0) << i;
    }
    // One handler after twenty rounds shows that returning to a page does not add a second one,
    // which would make a single click act twice.
    EXPECT_EQ(at(QStringLiteral("bt_Initialiser"))->handlerCount(EventType::Click), 1);
    cliquer(QStringLiteral("bt_ItemC400"));
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(at(QStringLiteral("page6.bt_ItemC406"))->handlerCount(EventType::Click), 1);
    EXPECT_FALSE(at(QStringLiteral("page6.sommaire"))->visible());
}

TEST_F(Hote, AnItemCanOpenAnotherModuleForTests)
{
    // Only the module's name changes for the item. C305 keeps its own x of 45, although
    // AC406_Methane is placed at 0 when opened from C406.
    ASSERT_TRUE(c().remplacerModule(QStringLiteral("C305"), QStringLiteral("AC406_Methane")));
    EXPECT_FALSE(c().remplacerModule(QStringLiteral("C301"), QStringLiteral("AC406_Methane"))) << "a dimmed item opens nothing";
    ouvrir(7, "C305");
    EXPECT_EQ(c().monChargeur->moduleName(), QStringLiteral("AC406_Methane"));
    EXPECT_EQ(c().conteneurChargeur->x(), 45) << "the place stays the item's";
    kit.stage().runPosted();
    cliquer(QStringLiteral("bt_Initialiser"));
}

}

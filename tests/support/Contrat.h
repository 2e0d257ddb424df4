/*
 * Runs the same eight checks on any activity given as a type that carries its controller class and
 * module name. The fixture passes that name to ActiviteEnTest, which starts a new activity for
 * each case and afterwards compares the fault count. The cases hand the activity and its kit to
 * the shared checks, with the per-activity settings read from variable templates an activity may
 * specialise.
 */
#pragma once
// The contract every activity keeps, one typed test suite for all of them.
// An activity's test folder instantiates it in one line:
//
//   LAB_CONTRAT(Methane, ac406::AC406_Methane, "AC406_Methane");
//
// (a name for the test suite, the controller class, the module's name).
//
// Each case walks the activity as a pupil would and asserts what they see.
#include <gtest/gtest.h>
#include <QFile>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>
#include "platform/Files.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"
#include "tests/support/Verifications.h"

namespace lab::test {

// A module's name as a template argument.
template <std::size_t N>
struct NomModule {
    // Public so that the type can serve as a template argument. N counts the closing null:
    // "AC406_Methane" has 13 characters, so N is 14.
    char texte[N];
    constexpr NomModule(const char (&t)[N]) { std::copy_n(t, N, texte); }
};

// An activity under contract: its controller class and its module's name.
template <class A, NomModule M>
struct Lecon {
    using Activite = A;
    // Reads up to the null copied with the literal.
    static QString module() { return QString::fromUtf8(M.texte); }
};

}

template <class L>
class Contrat : public lab::test::ActiviteEnTest<typename L::Activite> {
protected:
    // The base depends on L, so the cases must reach act and kit through this->.
    Contrat() : lab::test::ActiviteEnTest<typename L::Activite>(L::module()) {}
};

TYPED_TEST_SUITE_P(Contrat);

TYPED_TEST_P(Contrat, EveryZoneTakesADropOverItsTargetAndNoneBesideIt)
{
    // An empty function unless the activity specialises it, hence the test before the call below.
    // It runs after preparerCommeTenu, on a prop already shown and pressed.
    const auto& preparer = lab::test::preparationZones<typename TypeParam::Activite>;
    lab::test::verifierZones(*this->act, this->kit, [&](int ecran, lab::fw::Deplacement& d) {
        lab::test::preparerCommeTenu(d);
        if (preparer) preparer(*this->act, ecran, d);
    }, lab::test::zonesCoteMaison<typename TypeParam::Activite>);
}

TYPED_TEST_P(Contrat, TheBankIsLaidOutAsEveryBank)
{
    QFile f(lab::files::resolve(this->act->parametresQuiz().cheminBanque));
    // Stops the case here, so that an unreadable bank is not reported as a badly laid out one.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    lab::test::verifierFormeBanque(QString::fromUtf8(f.readAll()));
}

TYPED_TEST_P(Contrat, EveryTextFitsItsFieldInFrenchTypography)
{
    lab::test::verifierTextes(*this->act, this->kit, lab::test::textesCites<typename TypeParam::Activite>,
                              lab::test::textesCitesTels<typename TypeParam::Activite>);
    lab::test::verifierLibelles(this->act->scope());
}

TYPED_TEST_P(Contrat, ATickAllocatesNothingAtRestDuringADragOrAnAnimation)
{
    lab::test::verifierTicksSansAllocation(*this->act, this->kit,
                                           lab::test::ecransQuiAvancentSeuls<typename TypeParam::Activite>);
    // Runs second, from whatever screen the first check left; each screen with drags is entered
    // again through the index.
    lab::test::verifierGlissersSansAllocation(*this->act, this->kit);
}

TYPED_TEST_P(Contrat, TheCornerThePanelAndTheButtonsStayClear)
{
    lab::test::verifierDisposition(*this->act, this->kit);
}

TYPED_TEST_P(Contrat, ADraggedPropIsDrawnAboveWhatItCrosses)
{
    lab::test::verifierGlissersAuDessus(*this->act, this->kit);
}

TYPED_TEST_P(Contrat, EveryOptionOpenedAgainShowsWhatItFirstShowed)
{
    lab::test::verifierRetours(*this->act, this->kit);
}

TYPED_TEST_P(Contrat, TheQuizAndResultsShowEveryTextWholeAndKeepTheirLayout)
{
    // verifierQuiz does not go to the quiz itself: it asserts that the quiz is already the current
    // screen.
    this->act->allerEcran(this->act->ecranQuestions());
    this->kit.ticks(2);
    lab::test::verifierQuiz(*this->act, this->kit);
}

// A new case must be added to this list too, as GoogleTest rejects a suite with a case left
// unregistered.
REGISTER_TYPED_TEST_SUITE_P(Contrat, EveryZoneTakesADropOverItsTargetAndNoneBesideIt, TheBankIsLaidOutAsEveryBank,
                            EveryTextFitsItsFieldInFrenchTypography,
                            ATickAllocatesNothingAtRestDuringADragOrAnAnimation,
                            TheCornerThePanelAndTheButtonsStayClear, ADraggedPropIsDrawnAboveWhatItCrosses,
                            EveryOptionOpenedAgainShowsWhatItFirstShowed,
                            TheQuizAndResultsShowEveryTextWholeAndKeepTheirLayout);

// The derived struct inherits Activite and module(), which the fixture and cases read; Methane
// gives LeconMethane.
#define LAB_CONTRAT(Nom, Classe, module)                           \
    struct Lecon##Nom : lab::test::Lecon<Classe, module> {}; \
    INSTANTIATE_TYPED_TEST_SUITE_P(Nom, Contrat, Lecon##Nom)

#pragma once
// The heap allocations of a test program (Allocations.cpp counts them), and
// the checks that a tick allocates nothing.
#include <gtest/gtest.h>
#include <atomic>
#include <optional>
#include <set>
#include <QString>
#include "framework/shell/CoquilleActivite.h"
#include "platform/TestKit.h"
#include "tests/support/Verifications.h"

namespace lab::test {
inline std::atomic<long> gAllocations{0};

inline void ticksSansAllocation(fw::CoquilleActivite& act, TestKit& kit, int n, const char* quand,
                                std::optional<unsigned> etapeAvant = {});

// Every screen of the activity in turn, entered from the index: 100 steady
// ticks allocate nothing, the pointer still, then resting on "Recommencer tout".
// On the screens `seuls`, which go on by themselves (a wait, then a motion),
// a tick that changes the step or the panel's text may allocate.
inline void verifierTicksSansAllocation(fw::CoquilleActivite& act, TestKit& kit, const std::set<int>& seuls = {})
{
    using namespace Qt::StringLiterals;
    for (int k = 1; k <= act.ecranQuestions() + 1; ++k) {
        SCOPED_TRACE(k);
        if (act.estEcranActivite(act.ecranCourant())) {
            ASSERT_TRUE(kit.clickOn(u"btIndex"_s));
        }
        kit.move(1000, 1);
        act.allerEcran(k);
        kit.ticks(6);
        if (seuls.count(k)) {
            ticksSansAllocation(act, kit, 100, "at rest");
            kit.move(120, 605);
            ticksSansAllocation(act, kit, 105, "pointer over btIndex");
            kit.move(1000, 1);
            continue;
        }
        const long avant = gAllocations.load();
        kit.ticks(100);
        EXPECT_EQ(gAllocations.load() - avant, 0) << "allocations over 100 ticks on screen " << k;
        kit.move(120, 605);
        kit.ticks(5);
        const long survol = gAllocations.load();
        kit.ticks(100);
        EXPECT_EQ(gAllocations.load() - survol, 0) << "pointer over btIndex, screen " << k;
        kit.move(1000, 1);
    }
}

// `n` ticks, one at a time: a tick allocates nothing unless it changes what
// the pupil is told (the screen, the step, the step label or the panel's text). `etapeAvant`:
// the step before what came just before the first tick (a drop that set a
// step, which the first tick shows).
inline void ticksSansAllocation(fw::CoquilleActivite& act, TestKit& kit, int n, const char* quand,
                                std::optional<unsigned> etapeAvant)
{
    PropRef panneau = act.prop(QStringLiteral("affichage"));
    // The step label shows a step set by a tick's rows on the next tick.
    PropRef libelle = act.existe(QStringLiteral("etiquetEtape")) ? act.prop(QStringLiteral("etiquetEtape")) : PropRef();
    for (int i = 0; i < n; ++i) {
        const int ecran = act.ecranCourant();
        const unsigned etape = i == 0 && etapeAvant ? *etapeAvant : act.etapeCourante();
        const QString texte = panneau->text();
        const QString montree = libelle ? libelle->text() : QString();
        const long avant = gAllocations.load();
        kit.ticks(1);
        const long faites = gAllocations.load() - avant;
        if (act.ecranCourant() != ecran || act.etapeCourante() != etape || panneau->text() != texte) continue;
        if (libelle && libelle->text() != montree) continue;
        EXPECT_EQ(faites, 0) << quand << ", tick " << i + 1;
        if (faites) return;
    }
}

// Each drag of every screen, the button held and after the drop, while what
// it sets going plays.
inline void verifierGlissersSansAllocation(fw::CoquilleActivite& act, TestKit& kit)
{
    unsigned tenue = 0;
    parcourirGlissers(
        act, kit,
        [&](int, fw::Deplacement&) {
            ticksSansAllocation(act, kit, 30, "the button held");
            tenue = act.etapeCourante();
        },
        [&](int, fw::Deplacement&) { ticksSansAllocation(act, kit, 200, "after the drop", tenue); });
}

}

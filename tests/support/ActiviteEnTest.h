#pragma once
// The shared fixture of activity tests: an activity started on a headless
// stage as the module host starts it, and a check at the end that no
// authoring fault (an unknown path, a missing text or file) was logged.
#include <gtest/gtest.h>
#include <QString>
#include <memory>
#include "framework/shell/CoquilleActivite.h"
#include "platform/Log.h"
#include "platform/TestKit.h"

namespace lab::test {

template <class A>
class ActiviteEnTest : public ::testing::Test {
protected:
    explicit ActiviteEnTest(QString module) : module_(std::move(module)) {}

    void SetUp() override
    {
        fautes_ = faultCount();
        kit.open(module_, [&](Scope& s) {
            act = std::make_unique<A>(s);
            act->demarrer();
        });
        ASSERT_TRUE(act);
        kit.ticks(1);
    }
    void TearDown() override
    {
        act.reset();  // as the module host unloads: the controller, then its scope
        kit.close();
        EXPECT_EQ(faultCount(), fautes_) << "authoring faults were logged";
    }

    // The prop at a path; a missing one fails the test through the fault count.
    PropRef at(const QString& chemin) const { return kit.at(chemin); }
    void clic(const QString& chemin) { ASSERT_TRUE(kit.clickOn(chemin)) << chemin.toStdString(); }
    // Straight to screen k, as its index option or button would go.
    void aller(int k)
    {
        act->allerEcran(k);
        kit.ticks(1);
    }

    TestKit kit;
    std::unique_ptr<A> act;

private:
    QString module_;
    int fautes_ = 0;
};

}

// A steady tick allocates nothing, on every screen of the activity: the heap
// allocations of 100 ticks, pointer still, after a few ticks to settle.
#include "activities/AP311_FrequenSon/FrequenSon.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class AllocationsFrequenSon : public test::ActiviteEnTest<ap311::AP311_FrequenSon> {
protected:
    AllocationsFrequenSon() : ActiviteEnTest(u"AP311_FrequenSon"_s) {}
};

}

// The busiest steady states: the pitch screen measuring a note at zoom 5.0,
// and the measuring screen at 0.5 with its questions.
TEST_F(AllocationsFrequenSon, ASteadyMeasureAllocatesNothing)
{
    for (int k : {4, 6}) {
        SCOPED_TRACE(k);
        if (act->estEcranActivite(act->ecranCourant())) clic(u"btIndex"_s);
        aller(k);
        for (int n = 1; n <= 6; ++n) clic(QStringLiteral("ordi2.pianoVirt.not%1").arg(n));
        kit.ticks(2);
        clic(u"ordi2.acquisition.accueil.btLancer"_s);
        kit.ticks(2);
        const QPointF c = kit.centreOf(u"ordi2.pianoVirt.not1"_s);
        kit.move(c.x(), c.y());
        kit.press();
        kit.ticks(1);
        kit.release();
        kit.ticks(40);
        for (int i = 0; i < (k == 6 ? 49 : 4); ++i) clic(u"ordi2.acquisition.Bt_Zooms.Bt_ZoomP"_s);
        kit.move(1000, 1);
        kit.ticks(5);
        ASSERT_GE(act->etapeCourante(), k == 6 ? 10u : 4u);
        const long avant = test::gAllocations.load();
        kit.ticks(100);
        EXPECT_EQ(test::gAllocations.load() - avant, 0) << "allocations over 100 ticks";
    }
}

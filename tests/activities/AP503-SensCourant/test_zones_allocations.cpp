// Every drop zone against the drawings, and a steady tick on every screen
// that allocates nothing.
#include <atomic>
#include <cstdlib>
#include <new>
#include "activities/AP503-SensCourant/SensCourant.h"
#include "tests/support/ActiviteEnTest.h"

namespace {
std::atomic<long> allocations{0};
}

// This test program's own operator new, counting.
void* operator new(std::size_t n)
{
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace lab;
using ap503::AP503_SensCourant;

namespace {

struct ZonesEtAllocations : lab::test::ActiviteEnTest<AP503_SensCourant> {
    ZonesEtAllocations() : ActiviteEnTest(QStringLiteral("AP503-SensCourant")) {}
    // Screen k (1 to the quiz) as the pupil reaches it: back to the index,
    // then its option.
    void entrer(int k)
    {
        if (act->ecranCourant() != 1) clic(QStringLiteral("btIndex"));
        kit.ticks(1);
        if (k > 1) clic(QStringLiteral("btOption%1").arg(k - 1));
        kit.ticks(1);
    }
};

// The dragged prop moved so that its dragged part's drawn centre lies at `ou`
// (display coordinates).
void amener(fw::Deplacement& d, QPointF ou)
{
    PropRef p = d.prop();
    const QPointF centre = d.partie()->boundsIn(nullptr).center();
    Prop* parent = p->parentProp();
    const QPointF delta = parent->globalToLocal(ou) - parent->globalToLocal(centre);
    p->setPosition(p->x() + delta.x(), p->y() + delta.y());
}

TEST_F(ZonesEtAllocations, ADropWithTheDraggedPartOverItsTargetLandsAndOneBesideItDoesNot)
{
    int zones = 0;
    for (int k = 2; k < act->ecranQuestions(); ++k) {
        entrer(k);
        for (const auto& d : act->ecranObjet(k)->deplacements()) {
            PropRef p = d->prop();
            const QPointF depart(p->x(), p->y());
            for (const fw::ZoneDepot& z : d->reglages().zones) {
                if (z.cible.isEmpty()) continue;
                SCOPED_TRACE(QStringLiteral("screen %1, %2 over %3").arg(k).arg(d->reglages().chemin, z.cible).toStdString());
                const QRectF cible = act->prop(z.cible)->boundsIn(nullptr);
                ASSERT_FALSE(cible.isEmpty());
                amener(*d, cible.center());
                EXPECT_TRUE(d->zoneAccepte(z));
                amener(*d, cible.center() + QPointF(cible.width() + d->partie()->boundsIn(nullptr).width(), 0));
                EXPECT_FALSE(d->zoneAccepte(z));
                ++zones;
            }
            p->setPosition(depart.x(), depart.y());
        }
    }
    EXPECT_EQ(zones, 20);  // four targets for each of four plugs, two for each lead
}

TEST_F(ZonesEtAllocations, ASteadyTickOnEveryScreenAllocatesNothing)
{
    for (int k = 1; k <= act->ecranQuestions() + 1; ++k) {
        SCOPED_TRACE(k);
        if (k <= act->ecranQuestions()) entrer(k);
        else aller(k);  // the results, from the quiz
        kit.move(5, 5);
        kit.ticks(5);
        const long avant = allocations;
        kit.ticks(100);
        EXPECT_EQ(allocations - avant, 0);
    }
}

}

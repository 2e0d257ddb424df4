// The balloon in the wind (screen 6) and its chronophotography (screen 7):
// the phases of the wind and their timing, waits that a reset or a new entry
// leaves behind, each part's law replayed marker by marker, one shutter
// click per photo, and the moves between the two screens.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "activities/AP511-Mouvement/EcranVent.h"
#include "activities/AP511-Mouvement/Mouvement.h"
#include "platform/Scope.h"
#include "tests/support/ActiviteEnTest.h"

using namespace lab;
using namespace Qt::StringLiterals;
using ap511::EcranChrono;
using ap511::EcranVent;

namespace {

class Chronophotographie : public test::ActiviteEnTest<ap511::AP511_Mouvement> {
protected:
    Chronophotographie() : ActiviteEnTest(u"AP511-Mouvement"_s) {}

    double x() { return at(u"ballon"_s)->x(); }
    unsigned etape() const { return act->etapeCourante(); }
    QString texte(const char* nom) const { return act->texte(QString::fromLatin1(nom)); }
    QString ligne(int n) const { return act->ligne(n); }
    int tracesMontrees()
    {
        int n = 0;
        for (const char* t : {"traceA", "traceB", "traceC", "traceD"}) n += at(QString::fromLatin1(t))->visible() ? 1 : 0;
        return n;
    }
    // Ticks until the step is `k` (at most `max`).
    int jusqua(unsigned k, int max = 400)
    {
        int n = 0;
        while (etape() != k && n < max) {
            kit.ticks(1);
            ++n;
        }
        return n;
    }
    // Screen 6 from the index, run to its last phase.
    void finVent()
    {
        clic(u"btOption3"_s);
        kit.ticks(1);
        kit.wait(2.05);
        ASSERT_LT(jusqua(4), 400);
        kit.wait(2.05);
        kit.ticks(1);
        ASSERT_EQ(etape(), 5u);
    }
    void relacherSur(const QString& bouton)
    {
        const QPointF c = at(bouton)->boundsIn(nullptr).center();
        kit.move(c.x(), c.y());
        kit.press();
        kit.release();
    }
};

}

TEST_F(Chronophotographie, TheBalloonWaitsTwoSecondsThenTheWindRisesHoldsAndCalms)
{
    clic(u"btOption3"_s);
    kit.ticks(1);
    EXPECT_EQ(at(u"btSuite.etiquette"_s)->text(), u"Répondre aux questions"_s);
    EXPECT_TRUE(at(u"btReset"_s)->visible());
    for (const char* b : {"btnAB", "btnBC", "btnCD", "btnPhoto"}) EXPECT_FALSE(at(QString::fromLatin1(b))->visible()) << b;
    EXPECT_EQ(at(u"ballon"_s)->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(at(u"ballon"_s)->y(), 230);
    // Still, no trace, the wind props held, for the whole two seconds.
    kit.wait(1.95);
    EXPECT_DOUBLE_EQ(x(), 55);
    EXPECT_EQ(tracesMontrees(), 0);
    EXPECT_EQ(ligne(3), texte("message601"));
    EXPECT_EQ(at(u"paysage.ar1"_s)->currentFrame(), 1);
    kit.wait(0.06);
    kit.ticks(1);
    EXPECT_EQ(etape(), 1u);
    EXPECT_EQ(ligne(3), texte("message602"));
    EXPECT_EQ(tracesMontrees(), 1);
    EXPECT_TRUE(at(u"paysage.ar2"_s)->isPlaying());
    // The rise: 99 additions, then the steady wind from x 208.45.
    jusqua(2);
    EXPECT_NEAR(x(), 208.45 + 3, 1e-6);
    EXPECT_EQ(ligne(3), texte("message603"));
    EXPECT_EQ(tracesMontrees(), 2);
    jusqua(3);
    EXPECT_NEAR(x(), 430.45 + 2.97, 1e-6);
    EXPECT_EQ(ligne(3), texte("message604"));
    EXPECT_EQ(tracesMontrees(), 3);
    const int calme = jusqua(4);
    EXPECT_NEAR(calme, 100, 1);
    // At rest near x 579, where trace D stands.
    EXPECT_NEAR(x(), 578.95, 0.05);
    EXPECT_EQ(ligne(3), texte("message605"));
    EXPECT_EQ(tracesMontrees(), 4);
    EXPECT_EQ(at(u"paysage.ar3"_s)->currentFrame(), 1);
    // The second calm: two seconds still, then the three part buttons.
    kit.wait(1.95);
    EXPECT_EQ(etape(), 4u);
    EXPECT_FALSE(at(u"btnAB"_s)->visible());
    kit.wait(0.06);
    kit.ticks(1);
    EXPECT_EQ(etape(), 5u);
    EXPECT_EQ(ligne(1), QString());
    EXPECT_EQ(ligne(2), texte("message61"));
    EXPECT_EQ(ligne(4), texte("message62"));
    for (const char* b : {"btnAB", "btnBC", "btnCD"}) EXPECT_TRUE(at(QString::fromLatin1(b))->visible()) << b;
    EXPECT_NEAR(x(), 578.95, 0.05);
    // The traces stand on the balloon's path where the phases began.
    const double traces[] = {55, 208.45, 430.45, 578.95};
    const char* noms[] = {"traceA", "traceB", "traceC", "traceD"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(at(QString::fromLatin1(noms[k]))->x(), traces[k], 1e-6);
        EXPECT_EQ(at(QString::fromLatin1(noms[k]) + u".etiquette"_s)->text(), QString(QChar(u'A' + k)));
    }
}

// A wait begun before a reset, or on an earlier visit, ends nothing: the
// balloon stays still two full seconds after each entry or reset.
TEST_F(Chronophotographie, AStaleWaitEndsNoCalm)
{
    struct Cas {
        const char* nom;
        bool quitter;
    } cas[] = {{"reset", false}, {"leave and come back", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        clic(u"btOption3"_s);
        kit.ticks(1);
        kit.wait(1.5);
        if (c.quitter) {
            clic(u"btIndex"_s);
            kit.ticks(1);
            EXPECT_EQ(act->boucleAttachee(6), false);
            EXPECT_FALSE(static_cast<EcranVent*>(act->ecranObjet(6))->attenteEnCours());
            clic(u"btOption3"_s);
        } else {
            clic(u"btReset"_s);
        }
        kit.ticks(1);
        kit.wait(1.95);
        EXPECT_EQ(etape(), 0u);
        EXPECT_DOUBLE_EQ(x(), 55);
        kit.wait(0.06);
        kit.ticks(1);
        EXPECT_EQ(etape(), 1u);
        clic(u"btIndex"_s);
        kit.ticks(1);
    }
}

// Each part replayed from x 55 with its law: every marker takes its photo at
// equal intervals of ticks, on the balloon's place on that tick.
TEST_F(Chronophotographie, EachPartsLawPhotographsItsSixMarkersAtEqualIntervals)
{
    struct Cas {
        const char* bouton;
        unsigned pret;
        int frame;
        std::vector<int> ticks;  // the tick of each photo
    } cas[] = {{"btnAB", 10, 1, {1, 33, 66, 99, 132, 165}},
               {"btnBC", 20, 2, {1, 33, 66, 99, 132, 165}},
               {"btnCD", 30, 3, {1, 40, 80, 120, 160, 201}}};
    finVent();
    kit.sounds().clear();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bouton);
        relacherSur(QString::fromLatin1(c.bouton));
        kit.ticks(1);
        ASSERT_EQ(act->ecranCourant(), 7);
        EXPECT_EQ(etape(), c.pret);
        EXPECT_EQ(ligne(1), texte("message63"));
        EXPECT_EQ(ligne(4), texte("message64"));
        EXPECT_EQ(at(u"repere"_s)->currentFrame(), c.frame);
        EXPECT_DOUBLE_EQ(x(), 55);
        EXPECT_DOUBLE_EQ(at(u"ballon"_s)->y(), 220);
        kit.sounds().clear();
        relacherSur(u"btnPhoto"_s);
        EXPECT_EQ(etape(), c.pret + 1);
        auto* ecran7 = static_cast<EcranChrono*>(act->ecranObjet(7));
        std::vector<int> vus;
        for (int t = 1; t <= 260 && etape() == c.pret + 1; ++t) {
            const int avant = static_cast<int>(vus.size());
            kit.ticks(1);
            for (int k = avant; k < 6; ++k) {
                if (!at(QStringLiteral("repere.b%1").arg(k))->visible()) break;
                vus.push_back(t);
                // The photo on the marker: the light lit (off again once the
                // last is taken), the hand's frame 5, the stopwatch on the
                // marker's time.
                EXPECT_GE(x(), ecran7->xMarqueur(k)) << k;
                EXPECT_EQ(at(u"btnPhoto.spot"_s)->currentFrame(), k < 5 ? 5 : 1);
                EXPECT_EQ(at(u"mainChrono"_s)->currentFrame(), 5);
                EXPECT_EQ(at(u"mainChrono.chrono"_s)->currentFrame(), EcranChrono::kImagesChrono[k]);
            }
        }
        EXPECT_EQ(vus, c.ticks);
        // A-B reaches b5 by itself, its speed 4.999... after 165 additions;
        // C-D is put at b5 once its speed falls below 0.
        const double v = static_cast<EcranVent*>(act->ecranObjet(6))->acceleration;
        if (c.frame == 1) EXPECT_NEAR(v, 5, 1e-6);
        if (c.frame == 3) {
            EXPECT_EQ(v, 0);
            EXPECT_DOUBLE_EQ(x(), 553);
        }
        EXPECT_EQ(etape(), c.pret + 2);
        EXPECT_EQ(kit.sounds().started().size(), 6u) << "one shutter click per photo";
        EXPECT_EQ(at(u"mainChrono.chrono"_s)->currentFrame(), 200);
        EXPECT_FALSE(at(u"mainChrono.chrono"_s)->isPlaying());
        EXPECT_EQ(at(u"btnPhoto.spot"_s)->currentFrame(), 1);
        EXPECT_EQ(ligne(2), texte("message66"));
        EXPECT_GE(x(), ecran7->xMarqueur(5));
        EXPECT_LT(x(), ecran7->xMarqueur(5) + EcranChrono::kParties[c.frame - 1].fenetres[5]);
    }
    // The three parts done: the invitation to the quiz, the three ticks.
    EXPECT_EQ(ligne(4), texte("message95"));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(at(QStringLiteral("cac%1").arg(k))->currentFrame(), 2);
}

// The markers of each ruler frame, where each law puts the balloon.
TEST_F(Chronophotographie, TheMarkersStandWhereTheLawsPutTheBalloon)
{
    const double marqueurs[3][6] = {
        {55, 73, 124, 208, 324, 474}, {55, 154, 253, 352, 451, 550}, {55, 234, 373, 473, 532, 553}};
    finVent();
    relacherSur(u"btnAB"_s);
    kit.ticks(1);
    auto* ecran7 = static_cast<EcranChrono*>(act->ecranObjet(7));
    for (int f = 1; f <= 3; ++f) {
        at(u"repere"_s)->gotoAndStop(f);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(ecran7->xMarqueur(k), marqueurs[f - 1][k], 1e-9) << f << " " << k;
        // Every window holds the balloon on a tick of its run: the law replayed.
        const ap511::Partie& p = EcranChrono::kParties[f - 1];
        double xb = 55, v = p.vitesseDepart;
        std::vector<bool> pris(6, false);
        for (int t = 0; t < 400; ++t) {
            if (f == 1) {
                if (v < 5) {
                    v += 0.03;
                    xb += v;
                } else xb = marqueurs[0][5];
            } else if (f == 2) {
                xb = xb < marqueurs[1][5] ? xb + v : marqueurs[1][5];
            } else {
                if (v >= 0) {
                    v -= 0.025;
                    xb += v;
                } else xb = marqueurs[2][5];
            }
            for (int k = 0; k < 6; ++k)
                if (xb >= marqueurs[f - 1][k] && xb < marqueurs[f - 1][k] + p.fenetres[k]) pris[k] = true;
            if (pris[5]) break;
        }
        for (int k = 0; k < 6; ++k) EXPECT_TRUE(pris[k]) << f << " " << k;
    }
    EXPECT_EQ(at(u"repere.b3.etiquette"_s)->text(), u"t = 30 S"_s);
}

TEST_F(Chronophotographie, PhotosActsAtAReadyStepOnlyAndAPartButtonSetsThePartUpAgain)
{
    finVent();
    relacherSur(u"btnBC"_s);
    kit.ticks(1);
    relacherSur(u"btnPhoto"_s);
    kit.ticks(50);
    EXPECT_EQ(etape(), 21u);
    const double vitesse = static_cast<EcranVent*>(act->ecranObjet(6))->acceleration;
    relacherSur(u"btnPhoto"_s);
    kit.ticks(1);
    EXPECT_EQ(etape(), 21u);
    EXPECT_DOUBLE_EQ(static_cast<EcranVent*>(act->ecranObjet(6))->acceleration, vitesse);
    // A part button mid-run: back to x 55, the markers hidden, ready again.
    relacherSur(u"btnCD"_s);
    EXPECT_EQ(etape(), 30u);
    EXPECT_DOUBLE_EQ(x(), 55);
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(at(QStringLiteral("repere.b%1").arg(k))->visible()) << k;
    kit.ticks(1);
    EXPECT_EQ(ligne(3), texte("message633"));
    EXPECT_EQ(at(u"mainChrono.chrono"_s)->currentFrame(), 1);
    // Run to the end, then "Photos" at the done step does nothing.
    relacherSur(u"btnPhoto"_s);
    jusqua(32);
    EXPECT_EQ(ligne(4), texte("message67"));
    relacherSur(u"btnPhoto"_s);
    kit.ticks(1);
    EXPECT_EQ(etape(), 32u);
    // The same part again ticks nothing new.
    relacherSur(u"btnCD"_s);
    kit.ticks(1);
    relacherSur(u"btnPhoto"_s);
    jusqua(32);
    EXPECT_EQ(at(u"cac1"_s)->currentFrame(), 1);
    EXPECT_EQ(at(u"cac2"_s)->currentFrame(), 1);
    EXPECT_EQ(at(u"cac3"_s)->currentFrame(), 2);
    EXPECT_EQ(ligne(4), texte("message67"));
}

TEST_F(Chronophotographie, ResetOnScreenSevenReplaysTheBalloonAndLeavingKeepsNothingRunning)
{
    finVent();
    relacherSur(u"btnAB"_s);
    kit.ticks(1);
    relacherSur(u"btnPhoto"_s);
    jusqua(12);
    EXPECT_EQ(at(u"cac1"_s)->currentFrame(), 2);
    clic(u"btReset"_s);
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 6);
    EXPECT_FALSE(act->boucleAttachee(7));
    EXPECT_TRUE(act->boucleAttachee(6));
    EXPECT_DOUBLE_EQ(x(), 55);
    EXPECT_DOUBLE_EQ(at(u"ballon"_s)->y(), 230);
    EXPECT_EQ(at(u"cac1"_s)->currentFrame(), 1);
    EXPECT_FALSE(at(u"btnAB"_s)->visible());
    EXPECT_TRUE(static_cast<EcranVent*>(act->ecranObjet(6))->attenteEnCours());
    kit.wait(1.95);
    EXPECT_EQ(etape(), 0u);
    clic(u"btIndex"_s);
    kit.ticks(1);
    EXPECT_EQ(at(u"affichage"_s)->text().left(texte("message10").size()), texte("message10"));
    EXPECT_FALSE(static_cast<EcranVent*>(act->ecranObjet(6))->attenteEnCours());
    // "Répondre aux questions" on screen 7: the quiz in one click, nothing left running.
    finVent();
    relacherSur(u"btnBC"_s);
    kit.ticks(1);
    clic(u"btSuite"_s);
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 8);
    for (int k = 2; k <= 7; ++k) EXPECT_FALSE(act->boucleAttachee(k)) << k;
    EXPECT_FALSE(static_cast<EcranVent*>(act->ecranObjet(6))->attenteEnCours());
}

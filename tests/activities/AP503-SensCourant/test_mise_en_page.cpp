// Layout of every screen as a pupil sees it: nothing to read or press under
// the top right corner, where the launcher puts "Sommaire" and its caption,
// and no bench prop over the guidance panel's text, at rest or where it snaps.
#include <QRectF>
#include <QTransform>
#include <functional>
#include <vector>
#include "activities/AP503-SensCourant/SensCourant.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Verifications.h"

using namespace lab;
using ap503::AP503_SensCourant;

namespace {

const QRectF kCoin(900, 0, 124, 80);

struct MiseEnPage : lab::test::ActiviteEnTest<AP503_SensCourant> {
    MiseEnPage() : ActiviteEnTest(QStringLiteral("AP503-SensCourant")) {}

    void entrer(int k)
    {
        if (act->ecranCourant() != 1) clic(QStringLiteral("btIndex"));
        kit.ticks(1);
        if (k > 1) clic(QStringLiteral("btOption%1").arg(k - 1));
        kit.ticks(2);
    }

    // Every prop shown (itself and its parents visible and not transparent)
    // that shows a text or takes the pointer stays out of the corner.
    void verifierCoin(const Prop& p, const QString& chemin, bool montre)
    {
        montre = montre && p.visible() && p.alpha() > 0;
        if (!montre) return;
        const bool texte = p.isText() && !p.shownText().trimmed().isEmpty();
        const bool actif = p.handCursor() || p.handlerCount(EventType::Press) > 0 || p.handlerCount(EventType::Release) > 0;
        if (texte || actif) {
            const QRectF b = p.boundsIn(nullptr);
            EXPECT_FALSE(b.intersects(kCoin)) << chemin.toStdString() << (texte ? " (text)" : " (live)") << " at " << b.x()
                                              << "," << b.y() << " " << b.width() << "x" << b.height();
        }
        for (const auto& c : p.children()) verifierCoin(*c, chemin + QLatin1Char('.') + c->name(), montre);
    }
    void verifierCoin(const char* etat)
    {
        SCOPED_TRACE(etat);
        verifierCoin(*act->racine(), QStringLiteral("root"), true);
    }

    // The panel's text as drawn, on the display.
    QRectF texteAffichage() const
    {
        PropRef a = at(QStringLiteral("affichage"));
        const QRectF box = a->textBox();
        return a->worldTransform().mapRect(QRectF(box.topLeft(), QSizeF(box.width(), a->textHeight())));
    }
};

TEST_F(MiseEnPage, NothingToReadOrPressLiesUnderTheTopRightCornerOnAnyScreen)
{
    entrer(1);
    verifierCoin("index");
    entrer(2);
    for (int k = 1; k <= 4; ++k) {
        at(QStringLiteral("schemaElec"))->setVisible(true);
        at(QStringLiteral("schemaElec"))->gotoAndStop(k);
        kit.ticks(1);
        verifierCoin(qPrintable(QStringLiteral("screen 2, schematic frame %1").arg(k)));
    }
    entrer(3);
    at(QStringLiteral("flecheRota"))->setVisible(true);
    verifierCoin("screen 3");
    entrer(4);
    for (int k = 0; k <= 6; ++k) {
        clic(QStringLiteral("regle.btRegle%1").arg(k));
        kit.ticks(45);
        verifierCoin(qPrintable(QStringLiteral("screen 4, ruler step %1").arg(k)));
    }
    entrer(5);
    for (int k = 5; k <= 6; ++k) {
        at(QStringLiteral("schemaElec"))->setVisible(true);
        at(QStringLiteral("schemaElec"))->gotoAndStop(k);
        verifierCoin(qPrintable(QStringLiteral("screen 5, schematic frame %1").arg(k)));
    }
    entrer(6);
    at(QStringLiteral("montage.boucle"))->setVisible(true);
    at(QStringLiteral("montage.boucle"))->gotoAndStop(at(QStringLiteral("montage.boucle"))->totalFrames());
    verifierCoin("screen 6");
}

TEST_F(MiseEnPage, NoBenchPropCoversThePanelsTextAtRestOrWhereItSnaps)
{
    int vus = 0;
    for (int k = 2; k < act->ecranQuestions(); ++k) {
        entrer(k);
        const QRectF texte = texteAffichage();
        ASSERT_FALSE(texte.isEmpty()) << "screen " << k;
        for (const auto& d : act->ecranObjet(k)->deplacements()) {
            PropRef p = d->prop();
            SCOPED_TRACE(QStringLiteral("screen %1, %2").arg(k).arg(d->reglages().chemin).toStdString());
            // The whole prop that carries the dragged one (a wire with its
            // plug, a lead with its curve).
            const Prop* porteur = p->parentProp() != act->racine().get() ? p->parentProp() : p.get();
            auto verifier = [&](const char* ou) {
                kit.ticks(2);
                const QRectF b = porteur->boundsIn(nullptr);
                EXPECT_FALSE(b.intersects(texte)) << ou << ": " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height()
                                                  << " over the text ending at y " << texte.bottom();
                ++vus;
            };
            verifier("at rest");
            const QPointF depart(p->x(), p->y());
            for (const fw::ZoneDepot& z : d->reglages().zones) {
                if (z.point) p->setPosition(z.point->x(), z.point->y());
                else if (z.effet) z.effet();
                verifier(qPrintable(QStringLiteral("snapped on %1").arg(z.cible)));
                p->setPosition(depart.x(), depart.y());
            }
        }
    }
    EXPECT_GT(vus, 20);
}

// The quiz from its first question to the results: every text whole, and the
// corner of "Sommaire" free before and after each answer and on the results.
TEST_F(MiseEnPage, TheQuizShowsEveryTextWholeAndKeepsTheCornerFree)
{
    entrer(act->ecranQuestions());
    lab::test::verifierQuiz(*act, kit, [&] { verifierCoin("quiz, an answer shown"); });
    verifierCoin("results");
}

}

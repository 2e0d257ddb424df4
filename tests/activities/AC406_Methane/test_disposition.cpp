// What a pupil reads and presses on every screen of the activity: nothing lies
// in the corner where the launcher puts "Sommaire" and its caption, and no
// bench prop, at rest or snapped to a drop zone, covers the panel's text.
#include <QRectF>
#include <map>
#include <set>
#include "activities/AC406_Methane/AC406_Methane.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Verifications.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

// The "Sommaire" button and its hover caption.
const QRectF kCoinSommaire(900, 0, 124, 80);

// The shell's props; every other child of the root is the lesson's.
const std::set<QString> kCoquille = {u"affichage"_s, u"affichage2"_s, u"bulle"_s, u"badgeEtape"_s, u"libelleEtape"_s,
                                     u"etiquetEtape"_s, u"btIndex"_s, u"btReset"_s, u"btSuite"_s, u"panneau"_s};

const std::set<QString> kTenuAuFeu = {u"mainPinceCoupel"_s, u"mainPinceTub"_s};

const std::map<QString, int> kImageTenue = {
    {u"mainAllum"_s, 16}, {u"mainPinceCoupel"_s, 15}, {u"mainSulfate"_s, 11}, {u"mainPinceTub"_s, 15}, {u"bouteille"_s, 2}};

bool montre(const Prop& p)
{
    for (const Prop* q = &p; q; q = q->parentProp())
        if (!q->visible() || q->alpha() <= 0) return false;
    return true;
}

class DispositionMethane : public test::ActiviteEnTest<ac406::AC406_Methane> {
protected:
    DispositionMethane() : ActiviteEnTest(u"AC406_Methane"_s) {}

    void verifierCoin(int ecran)
    {
        act->racine()->forEach([&](Prop& p) {
            if (!montre(p)) return;
            const bool texte = p.isText() && !p.shownText().trimmed().isEmpty();
            if (!texte && !p.handCursor()) return;
            EXPECT_FALSE(p.boundsIn(nullptr).intersects(kCoinSommaire))
                << "screen " << ecran << ": " << p.path().toStdString() << " under \"Sommaire\"";
        });
    }

    // The panel's text: its field, within the panel's picture where it has one.
    QRectF textePanneau()
    {
        QRectF r = at(u"affichage"_s)->boundsIn(nullptr);
        if (PropRef panneau = kit.find(u"panneau"_s); panneau && montre(*panneau)) r &= panneau->boundsIn(nullptr);
        return r;
    }

    void verifierPanneau(int ecran, const char* quand)
    {
        const QRectF texte = textePanneau();
        for (const auto& c : act->racine()->children()) {
            if (kCoquille.count(c->name()) || !montre(*c)) continue;
            EXPECT_FALSE(c->boundsIn(nullptr).intersects(texte))
                << "screen " << ecran << " " << quand << ": " << c->name().toStdString() << " over the panel's text";
        }
    }
};

}

TEST_F(DispositionMethane, NothingLiesUnderSommaireAndNoBenchPropCoversThePanel)
{
    verifierCoin(1);
    for (int k = 2; k <= act->ecranQuestions(); ++k) {
        aller(k);
        kit.ticks(2);
        verifierCoin(k);
        if (k == act->ecranQuestions()) break;
        verifierPanneau(k, "at rest");
        fw::Ecran* e = act->ecranObjet(k);
        ASSERT_TRUE(e);
        for (const auto& d : e->deplacements()) {
            // The tongs and the holder change their picture over the flame:
            // the next test poses them as they are there.
            if (kTenuAuFeu.count(d->reglages().chemin)) continue;
            PropRef p = d->prop();
            for (const fw::ZoneDepot& z : d->reglages().zones) {
                if (!z.point) continue;
                p->setVisible(true);
                if (auto it = kImageTenue.find(d->reglages().chemin); it != kImageTenue.end()) p->gotoAndStop(it->second);
                p->setPosition(z.point->x(), z.point->y());
                SCOPED_TRACE(d->reglages().chemin.toStdString());
                verifierPanneau(k, "at a snap point");
            }
        }
        clic(u"btIndex"_s);
    }
}

// What the tongs and the holder show once they hold their object over the
// flame at their snap points (the saucer, the turned tube): over the burner,
// below the panel.
TEST_F(DispositionMethane, WhatIsHeldOverTheFlameStaysBelowThePanel)
{
    struct Cas {
        int ecran;
        QString chemin;
        int image;  // of main0, once over the flame
        QPointF point;
    };
    const Cas cas[] = {{2, u"mainPinceCoupel"_s, 80, {680, 140}},
                       {2, u"mainPinceTub"_s, 24, {630, 95}},
                       {3, u"mainPinceCoupel"_s, 80, {680, 100}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("screen %1, %2").arg(c.ecran).arg(c.chemin).toStdString());
        aller(c.ecran);
        kit.ticks(2);
        PropRef p = at(c.chemin);
        p->setVisible(true);
        p->gotoAndStop(15);
        p->find(u"main0"_s)->gotoAndStop(c.image);
        p->setPosition(c.point.x(), c.point.y());
        // Each drawn piece, not their union: the tube stands left of the panel
        // while the hand holding it is below.
        const QRectF texte = textePanneau();
        p->forEach([&](Prop& piece) {
            if (!piece.children().empty() || !montre(piece)) return;
            EXPECT_FALSE(piece.boundsIn(nullptr).intersects(texte)) << piece.path().toStdString() << " over the panel's text";
        });
        const QRectF bec = at(u"bunsen.flamme"_s)->boundsIn(nullptr);
        const double gauche = p->find(c.chemin == u"mainPinceTub"_s ? u"main0.tube"_s : u"main0"_s)->boundsIn(nullptr).left();
        EXPECT_GT(gauche, bec.left() - 40);
        EXPECT_LT(gauche, bec.center().x());
        clic(u"btIndex"_s);
    }
}

// Screen 4: the closed bubble stands clear of the balance card of either
// combustion and of the burner's pastilles, and the card clear of them too.
TEST_F(DispositionMethane, TheClosedBubbleAndTheBalanceCardKeepApart)
{
    aller(4);
    kit.ticks(2);
    for (const char* bouton : {"regle.btRegle1", "regle.btRegle2", "regle.btRegle3", "regle.btRegle4", "regle.btRegle5",
                               "regle.btRegle6"}) {
        clic(QString::fromLatin1(bouton));
        kit.ticks(2);
        SCOPED_TRACE(bouton);
        PropRef carte = at(u"aniBilan2"_s);
        if (!montre(*carte)) continue;
        const QRectF c = carte->boundsIn(nullptr);
        EXPECT_FALSE(at(u"bulle"_s)->boundsIn(nullptr).intersects(c)) << "the bubble over the card";
        at(u"aniBilan1"_s)->forEach([&](Prop& p) {
            if (p.name().startsWith(u"pastille"_s) && montre(p))
                EXPECT_FALSE(p.boundsIn(nullptr).intersects(c)) << p.path().toStdString() << " under the card";
        });
    }
}

// The quiz from its first question to the results: every text whole, and the
// corner of "Sommaire" free before and after each answer and on the results.
TEST_F(DispositionMethane, TheQuizShowsEveryTextWholeAndKeepsTheCornerFree)
{
    clic(u"btOption5"_s);
    kit.ticks(2);
    test::verifierQuiz(*act, kit, [&] { verifierCoin(act->ecranQuestions()); });
    verifierCoin(act->ecranQuestions() + 1);
}

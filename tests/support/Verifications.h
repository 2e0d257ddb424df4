#pragma once
// Checks every activity shares: each drop zone agrees with the drawings; the
// quiz shows every text whole and keeps the "Sommaire" corner free; a bank is
// laid out as every bank.
#include <gtest/gtest.h>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <initializer_list>
#include "framework/shell/CoquilleActivite.h"
#include "platform/TestKit.h"

namespace lab::test {

// A question bank's text laid out as every bank: the XML declaration, the
// root, one question element a line, one field a line with no markup inside.
inline void verifierFormeBanque(const QString& texte)
{
    using namespace Qt::StringLiterals;
    const QStringList lignes = texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lignes.size(), 3);
    EXPECT_EQ(lignes.first(), u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"_s);
    EXPECT_EQ(lignes[1], u"<ph xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"_s);
    EXPECT_EQ(lignes.last(), u"</ph>"_s);
    const QRegularExpression devoir(u"^\t(<devoir id=\"\\d+\">|</devoir>)$"_s);
    const QRegularExpression element(u"^\t\t<(\\w+)>[^<>&\t]+</\\1>$"_s);
    for (qsizetype i = 2; i + 1 < lignes.size(); ++i) {
        const QString& l = lignes[i];
        EXPECT_TRUE(devoir.match(l).hasMatch() || element.match(l).hasMatch()) << i + 1 << ": " << l.toStdString();
    }
}

// Puts the dragged prop so that the centre of its dragged part's drawing is
// at `centre` (stage coordinates).
inline void centrerPartie(fw::Deplacement& d, QPointF centre)
{
    PropRef p = d.prop();
    const QPointF ecart = centre - d.partie()->boundsIn(nullptr).center();
    const QTransform parent = p->parentProp() ? p->parentProp()->worldTransform().inverted() : QTransform();
    const QPointF local = parent.map(QPointF(0, 0) + ecart) - parent.map(QPointF(0, 0));
    p->setPosition(p->x() + local.x(), p->y() + local.y());
}

// For every screen, every drag and every zone, each naming its target: the
// dragged part drawn over the target's drawing is accepted, drawn one width
// beside it (left or right) is not; with `coteMaisonSeul`, only on the side of
// a prop's home point (a zone open on the far side: a half-plane). `preparer`
// may put a prop in the state in which it is carried (a hand holding its
// object) before the check. A zone that names no target fails.
inline void verifierZones(fw::CoquilleActivite& act, TestKit& kit,
                          const std::function<void(int ecran, fw::Deplacement&)>& preparer = {},
                          bool coteMaisonSeul = false)
{
    for (int k = 2; k < act.ecranQuestions(); ++k) {
        fw::Ecran* e = act.ecranObjet(k);
        if (!e || e->deplacements().empty()) continue;
        act.allerEcran(k);
        kit.ticks(1);
        for (const auto& d : e->deplacements()) {
            PropRef p = d->prop();
            if (!p) continue;
            if (preparer) preparer(k, *d);
            const QPointF depart(p->x(), p->y());
            for (const fw::ZoneDepot& z : d->reglages().zones) {
                if (z.cible.isEmpty()) {
                    ADD_FAILURE() << "screen " << k << ", " << d->reglages().chemin.toStdString() << ": a zone names no target";
                    continue;
                }
                SCOPED_TRACE(QStringLiteral("screen %1, %2 over %3").arg(k).arg(d->reglages().chemin, z.cible).toStdString());
                const QRectF cible = act.prop(z.cible)->boundsIn(nullptr);
                const QRectF partie = d->partie()->boundsIn(nullptr);
                ASSERT_FALSE(cible.isEmpty());
                ASSERT_FALSE(partie.isEmpty());
                centrerPartie(*d, cible.center());
                EXPECT_TRUE(d->zoneAccepte(z)) << "a drop drawn over its target is refused";
                const double ecart = cible.width() / 2 + partie.width() / 2 + 10;
                const double maison = d->reglages().maison ? d->reglages().maison->x() - cible.center().x() : 0;
                for (double sens : {-1.0, 1.0}) {
                    if (coteMaisonSeul && maison * sens < 0) continue;
                    centrerPartie(*d, cible.center() + QPointF(sens * ecart, 0));
                    EXPECT_FALSE(d->zoneAccepte(z)) << "a drop drawn beside its target lands (" << sens << ")";
                }
                p->setPosition(depart.x(), depart.y());
            }
        }
        act.quitterVers(1);  // the screen's update ends with it
    }
}

// From the first question of the quiz to the results, as a pupil goes through
// it (each question answered with its first option, so that both hands come):
// every question, option and explanation shows whole in its field, and nothing
// to read or press lies in the corner "Sommaire" takes, before and after each
// answer and on the results. `apresReponse` checks more once an answer shows.
inline void verifierQuiz(fw::CoquilleActivite& act, TestKit& kit, const std::function<void()>& apresReponse = {})
{
    const int quiz = act.ecranQuestions();
    ASSERT_EQ(act.ecranCourant(), quiz);
    auto entier = [&](const QString& chemin) {
        PropRef t = act.prop(chemin);
        if (!t || !isDrawn(*t) || t->shownText().isEmpty()) return;
        EXPECT_LE(t->textHeight(), t->textBox().height() + 0.5)
            << chemin.toStdString() << " cut: " << t->text().toStdString();
    };
    auto coinLibre = [&](const char* quand) {
        const auto trouves = readOrPressedIn(*act.racine(), kSommaireCorner);
        EXPECT_TRUE(trouves.empty()) << quand << ":\n" << describe(trouves).toStdString();
    };
    int n = 0;
    while (act.ecranCourant() == quiz && n < 50) {
        SCOPED_TRACE(QStringLiteral("question %1").arg(++n).toStdString());
        entier(QStringLiteral("texteQuestion"));
        for (int i = 1; i <= 5; ++i) entier(QStringLiteral("option%1.texteOption").arg(i));
        coinLibre("before the answer");
        ASSERT_TRUE(kit.clickOn(QStringLiteral("option1")));
        kit.ticks(30);
        entier(QStringLiteral("texteReponse"));
        coinLibre("after the answer");
        if (apresReponse) apresReponse();
        ASSERT_TRUE(kit.clickOn(QStringLiteral("btPoursuivre")));
        kit.ticks(2);
    }
    EXPECT_GT(n, 1);
    ASSERT_EQ(act.ecranCourant(), quiz + 1);
    kit.ticks(10);
    coinLibre("results");
}

}

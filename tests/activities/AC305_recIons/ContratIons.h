#pragma once
// The contract's checks (tests/support/Contrat.h) for the recognition of
// ions, which runs on no shell: its own screens (1 start, 2 and 3 the
// benches, 4 and 5 the quiz), its drags (the bottles, the tubes, the pipette
// hand) and its restart buttons. Included before Contrat.h, these overloads
// are the ones its cases call for this activity; each checks what the
// shell's version checks.
#include <gtest/gtest.h>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <vector>
#include "activities/AC305_recIons/AC305_recIons.h"
#include "activities/AC305_recIons/Textes.h"
#include "framework/quiz/MoteurQuestions.h"
#include "framework/shell/Deplacement.h"
#include "tests/support/Allocations.h"
#include "tests/support/Verifications.h"

namespace lab::test {

using Ions = ac305::AC305_recIons;

// The contract's zone preparation, with this activity's controller.
template <>
inline const std::function<void(Ions&, int, fw::Deplacement&)> preparationZones<Ions> = {};

// The "Sommaire" corner as the launcher shows the module, 45 px to the right.
inline const QRectF kCoinDecale = kSommaireCorner.translated(-45, 0);

namespace ions {

// A pupil's drag with the pointer: pressed at `de`, carried in eight steps.
inline void glisser(TestKit& kit, QPointF de, QPointF vers, bool relacher = true)
{
    kit.move(de.x(), de.y());
    kit.press();
    for (int i = 1; i <= 8; ++i) kit.move(de.x() + (vers.x() - de.x()) * i / 8, de.y() + (vers.y() - de.y()) * i / 8);
    if (relacher) kit.release();
}

// Presses a prop 40 px below its reference point and carries it in `pas`
// steps so that its reference point stands at (x, y); released unless told.
inline void porter(TestKit& kit, const PropRef& p, double x, double y, bool relacher = true, int pas = 8)
{
    const QPointF prise(p->x(), p->y() + 40);
    kit.move(prise.x(), prise.y());
    kit.press();
    for (int i = 1; i <= pas; ++i) kit.move(prise.x() + (x - prise.x()) * i / pas, prise.y() + (y + 40 - prise.y()) * i / pas);
    kit.move(x, y + 40);
    if (relacher) kit.release();
}

// To the test bench as a pupil goes: the start, "Commencer les analyses",
// the bottle onto the bench, the stopper hand done; with `tube`, that tube
// in the holder and the pipette hand ready.
inline void allerEssais(Ions& act, TestKit& kit, const QString& flacon = QStringLiteral("flaconNaOH"), int tube = 0)
{
    act.allerEcran(1);
    kit.ticks(1);
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btDebut1")));
    kit.ticks(1);
    PropRef f = act.prop(flacon);
    glisser(kit, QPointF(f->x(), f->y() + 40), QPointF(150, 340));
    kit.ticks(40);
    ASSERT_EQ(act.ecranCourant(), 3);
    if (tube) {
        PropRef t = act.prop(QStringLiteral("tub%1").arg(tube));
        glisser(kit, QPointF(t->x(), t->y() + 40), QPointF(280, 360));
        kit.ticks(20);
    }
    kit.move(1000, 630);
    kit.ticks(1);
}

// The drags of a screen.
inline std::vector<fw::Deplacement*> deplacements(Ions& act, int ecran)
{
    if (ecran == 2) return {&act.reactifs().flaconNaOH(), &act.reactifs().flaconAgNO3()};
    std::vector<fw::Deplacement*> d;
    for (int k = 1; k <= 6; ++k) d.push_back(&act.essais().tube(k));
    d.push_back(&act.essais().pipette());
    return d;
}

inline void entrer(Ions& act, TestKit& kit, int ecran)
{
    if (ecran == 3) {
        allerEssais(act, kit, QStringLiteral("flaconNaOH"), 3);
        return;
    }
    act.allerEcran(ecran);
    kit.move(1000, 630);
    kit.ticks(2);
}

// The props of `noms` as the root stacks them, top first.
inline QStringList empilement(Ions& act, const QStringList& noms)
{
    QStringList l;
    PropRef r = act.racine();
    for (int i = r->numChildren() - 1; i >= 0; --i)
        if (noms.contains(r->childAt(i)->name())) l << r->childAt(i)->name();
    return l;
}

}  // namespace ions

// Every zone of both benches, its dragged part drawn over its target, lands;
// drawn one box width beside it (each way that stays on the stage), it does not.
inline void verifierZones(Ions& act, TestKit& kit, const std::function<void(int, fw::Deplacement&)>& preparer, bool)
{
    const QRectF scene(0, 0, Stage::kWidth, Stage::kHeight);
    for (int k : {2, 3}) {
        ions::entrer(act, kit, k);
        for (fw::Deplacement* d : ions::deplacements(act, k)) {
            PropRef p = d->prop();
            ASSERT_TRUE(p);
            if (preparer) preparer(k, *d);
            const QPointF depart(p->x(), p->y());
            const double echelle = p->scaleX();
            if (k == 3 && d != &act.essais().pipette()) p->setScale(1.5);  // as it is carried
            if (k == 2) p->setScale(0.75);
            for (const fw::ZoneDepot& z : d->reglages().zones) {
                SCOPED_TRACE(QStringLiteral("screen %1, %2 over %3").arg(k).arg(d->reglages().chemin, z.cible).toStdString());
                ASSERT_FALSE(z.cible.isEmpty()) << "a zone names no target";
                const QRectF cible = act.prop(z.cible)->boundsIn(nullptr);
                const QRectF partie = d->partie()->boundsIn(nullptr);
                centrerPartie(*d, cible.center());
                EXPECT_TRUE(d->zoneAccepte(z)) << "a drop drawn over its target is refused";
                int essais = 0;
                for (const QPointF sens : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
                    const double ecart = sens.x() != 0
                                             ? (cible.width() + partie.width()) / 2 + std::max(cible.width(), partie.width())
                                             : (cible.height() + partie.height()) / 2 + std::max(cible.height(), partie.height());
                    const QPointF c = cible.center() + sens * ecart;
                    if (!scene.contains(c)) continue;
                    ++essais;
                    centrerPartie(*d, c);
                    EXPECT_FALSE(d->zoneAccepte(z)) << "a drop drawn beside its target lands (" << sens.x() << ", " << sens.y() << ")";
                }
                EXPECT_GT(essais, 0);
            }
            p->setScale(echelle);
            p->setPosition(depart.x(), depart.y());
        }
    }
}

// The bench's texts show whole in the panel (and the summary's in its
// field), in French typography, those quoted as they stand excepted.
inline void verifierTextes(Ions& act, TestKit& kit, const QStringList&, const QStringList& = {})
{
    using namespace ac305;
    ions::allerEssais(act, kit);
    PropRef panneau = act.prop(QStringLiteral("affichage"));
    PropRef bilan = act.bilan->child(QStringLiteral("etiquette"));
    const std::vector<std::pair<QString, PropRef>> textes = {
        {kMessage1, panneau}, {kMessage2, panneau}, {kMessage3, panneau}, {kMessage4, panneau},
        {kMessage51, bilan}, {kMessage52, bilan}, {kMessage52, panneau}};
    for (const auto& [texte, champ] : textes) {
        SCOPED_TRACE(texte.toStdString());
        champ->setText(texte);
        EXPECT_LE(champ->textHeight(), champ->textBox().height() + 0.5) << "cut";
    }
    // Our own texts: captions and labels.
    QStringList propres = {kCommencer, kRepondre, kProduitFlacon1, kProduitFlacon2, kRecommencerTout, kChangerReactif,
                           kPoursuivre, kAutreTest, kQuestions};
    for (const QString& t : kProduitTub) propres << t;
    for (const QString& t : propres) {
        EXPECT_FALSE(t.contains(QStringLiteral("  "))) << t.toStdString();
        for (QChar signe : {QLatin1Char(':'), QLatin1Char('?'), QLatin1Char('!'), QLatin1Char(';')})
            EXPECT_FALSE(t.contains(QLatin1Char(' ') + signe)) << t.toStdString();
    }
    // The quoted texts keep the apostrophe and the spaces they stand with.
    for (const QString& t : {kMessage1, kMessage2, kMessage3, kMessage4, kMessage51, kMessage52})
        EXPECT_FALSE(t.contains(QChar(0x2019))) << t.toStdString();
}

// `n` ticks, one at a time, allocate nothing unless the screen or the
// panel's text changes on that tick.
// `ecranAvant`: the screen before what came just before the first tick (a
// drop that moved to another screen, which the first tick shows).
inline void ticksSansAllocation(Ions& act, TestKit& kit, int n, const char* quand, int ecranAvant = 0)
{
    for (int i = 0; i < n; ++i) {
        const int ecran = i == 0 && ecranAvant ? ecranAvant : act.ecranCourant();
        PropRef panneau = act.racine()->probe(QStringLiteral("affichage"));
        const QString texte = panneau ? panneau->text() : QString();
        const long avant = gAllocations.load();
        kit.ticks(1);
        const long faites = gAllocations.load() - avant;
        PropRef apres = act.racine()->probe(QStringLiteral("affichage"));
        if (act.ecranCourant() != ecran || (apres ? apres->text() : QString()) != texte) continue;
        EXPECT_EQ(faites, 0) << quand << ", tick " << i + 1;
        if (faites) return;
    }
}

// Every screen at rest, the pointer still and then on its restart button.
inline void verifierTicksSansAllocation(Ions& act, TestKit& kit, const std::set<int>& = {})
{
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        if (k == 5) {
            act.allerEcran(5);
        } else {
            ions::entrer(act, kit, k);
        }
        kit.ticks(6);
        ticksSansAllocation(act, kit, 100, "at rest");
        const char* bouton = k == 3 ? "btInitialiser" : k >= 4 ? "btRecommencerTout" : "btDebut1";
        if (k == 2) continue;  // no button
        const QPointF c = kit.centreOf(QString::fromLatin1(bouton));
        kit.move(c.x(), c.y());
        kit.ticks(5);
        ticksSansAllocation(act, kit, 100, "pointer on the button");
        kit.move(1000, 630);
    }
}

// Each drag of both benches, held and after its drop, while what it sets
// going plays (the stopper hand, the pipette hand, the drops, a precipitate).
inline void verifierGlissersSansAllocation(Ions& act, TestKit& kit)
{
    auto essayer = [&](const QPointF& de, const QPointF& vers, const char* quoi) {
        SCOPED_TRACE(quoi);
        ions::glisser(kit, de, vers, false);
        ticksSansAllocation(act, kit, 30, "the button held");
        const int ecran = act.ecranCourant();
        kit.release();
        kit.move(1000, 630);
        ticksSansAllocation(act, kit, 200, "after the drop", ecran);
    };
    ions::entrer(act, kit, 2);
    PropRef f = act.prop(QStringLiteral("flaconAgNO3"));
    essayer(QPointF(f->x(), f->y() + 40), QPointF(150, 340), "a bottle onto the bench");
    ASSERT_EQ(act.ecranCourant(), 3);
    PropRef t = act.prop(QStringLiteral("tub2"));
    essayer(QPointF(t->x(), t->y() + 40), QPointF(280, 360), "a tube into the holder");
    PropRef m = act.prop(QStringLiteral("mainG1"));
    essayer(QPointF(m->x() - 20, m->y()), QPointF(255, 130), "the pipette over the holder");
}

// Nothing read or pressed in the "Sommaire" corner (where the launcher puts
// it, and where it would stand over the module at the origin); no picture
// over the panel's lines or the bench buttons; the same with the summary shown.
inline void verifierDisposition(Ions& act, TestKit& kit)
{
    auto verifier = [&](const char* quand) {
        SCOPED_TRACE(quand);
        for (const QRectF& coin : {kSommaireCorner, kCoinDecale}) {
            const auto trouves = readOrPressedIn(*act.racine(), coin);
            EXPECT_TRUE(trouves.empty()) << describe(trouves).toStdString();
        }
        PropRef panneau = act.racine()->probe(QStringLiteral("affichage"));
        if (!panneau) return;
        std::vector<QRectF> libres = {drawnTextBox(*panneau)};
        for (const char* b : {"btInitialiser", "btRetour", "btAfficherBilan"})
            if (PropRef p = act.prop(QString::fromLatin1(b)); isDrawn(*p)) libres.push_back(p->boundsIn(nullptr));
        for (const auto& c : act.racine()->children()) {
            if (c->name() == QStringLiteral("affichage") || c->name().startsWith(QStringLiteral("bt")) || !isDrawn(*c))
                continue;
            c->forEach([&](Prop& p) {
                if (!isDrawn(p) || (act.bilan && p.isText() && &p == act.bilan->probe(QStringLiteral("etiquette")).get()))
                    return;
                for (const QRectF& b : imagesDessinees(p)) {
                    if (b.isEmpty() || b.width() >= 0.9 * Stage::kWidth) continue;
                    for (const QRectF& l : libres)
                        EXPECT_FALSE(!l.isEmpty() && b.intersects(l)) << p.path().toStdString() << " over the panel or a button";
                }
            });
        }
    };
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(QStringLiteral("screen %1").arg(k).toStdString());
        ions::entrer(act, kit, k);
        verifier("at rest");
    }
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btAfficherBilan")));
    kit.move(1000, 630);
    kit.ticks(2);
    verifier("the summary shown");
}

// A prop being dragged is the stage's dragged prop, which the renderer draws last.
inline void verifierGlissersAuDessus(Ions& act, TestKit& kit)
{
    for (int k : {2, 3}) {
        ions::entrer(act, kit, k);
        for (fw::Deplacement* d : ions::deplacements(act, k)) {
            PropRef p = d->prop();
            if (!isDrawn(*p) || !p->handCursor()) continue;
            SCOPED_TRACE(d->reglages().chemin.toStdString());
            const QPointF prise = kit.centreOf(d->reglages().chemin);  // where it takes the pointer
            ions::glisser(kit, prise, prise + QPointF(40, -30), false);
            kit.ticks(1);
            EXPECT_EQ(kit.stage().dragged().get(), p.get());
            kit.release();
            kit.ticks(1);
            if (act.ecranCourant() != k) break;
        }
    }
}

// The start screen and the test bench, left by "Recommencer tout" and
// reached again the same way, show what they showed.
inline void verifierRetours(Ions& act, TestKit& kit)
{
    for (int k : {1, 3}) {
        SCOPED_TRACE(k);
        ions::entrer(act, kit, k);
        kit.ticks(20);
        const QString panneau = act.racine()->probe(QStringLiteral("affichage")) ? act.prop(QStringLiteral("affichage"))->shownText() : QString();
        const QStringList premier = cequiEstMontre(act);
        if (k == 3) {
            ASSERT_TRUE(kit.clickOn(QStringLiteral("btInitialiser")));
        } else {
            ASSERT_TRUE(kit.clickOn(QStringLiteral("btDebut2")));
            kit.stage().runPosted();
            kit.ticks(2);
            ASSERT_TRUE(kit.clickOn(QStringLiteral("btRecommencerTout")));
        }
        kit.ticks(2);
        ASSERT_EQ(act.ecranCourant(), 1);
        ions::entrer(act, kit, k);
        kit.ticks(20);
        if (!panneau.isEmpty()) EXPECT_EQ(act.prop(QStringLiteral("affichage"))->shownText(), panneau);
        const QStringList ecarts = ecartsEntre(premier, cequiEstMontre(act));
        EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join(QLatin1Char('\n')).toStdString();
    }
}

// The quiz as every activity's (Verifications.h), the corner where the
// launcher shows "Sommaire" over this module kept free too.
inline void verifierQuiz(Ions& act, TestKit& kit)
{
    auto coinDecale = [&] {
        const auto trouves = readOrPressedIn(*act.racine(), kCoinDecale);
        EXPECT_TRUE(trouves.empty()) << describe(trouves).toStdString();
    };
    coinDecale();
    verifierQuiz<Ions>(act, kit, coinDecale);
    coinDecale();
}

}

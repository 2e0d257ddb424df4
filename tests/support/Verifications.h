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
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>
#include "framework/shell/CoquilleActivite.h"
#include "platform/Symbol.h"
#include "platform/TestKit.h"

namespace lab::test {

// A question bank's text laid out as every bank: the XML declaration, the
// root, one question element a line, one field a line with no markup inside,
// the second part of a question (questionB) always its last field.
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
        if (l.startsWith(u"\t\t<questionB>"_s)) {
            EXPECT_EQ(lignes[i + 1], u"\t</devoir>"_s) << i + 1 << ": questionB is not the last field";
        }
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
// dragged part drawn over the target's drawing is accepted, drawn one box
// width beside it (left or right, where the drag reaches) is not. A zone
// open on the far side (a half-plane) is checked on the side of the prop's
// home only, with `coteMaisonSeul`. `preparer` may put a prop in the state in
// which it is carried (a hand holding its object) before the check. A zone
// that names no target fails.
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
                // Clearly beside: the two boxes one box width apart, on
                // either side the drag can bring it to.
                const double ecart = (cible.width() + partie.width()) / 2 + std::max(cible.width(), partie.width());
                const double maison = d->reglages().maison ? d->reglages().maison->x() - cible.center().x() : 0;
                for (double sens : {-1.0, 1.0}) {
                    if (coteMaisonSeul && maison * sens < 0) continue;
                    centrerPartie(*d, cible.center() + QPointF(sens * ecart, 0));
                    if (const auto& r = d->reglages().rectangle; r && !r->contains(p->x(), p->y())) continue;
                    EXPECT_FALSE(d->zoneAccepte(z)) << "a drop drawn beside its target lands (" << sens << ")";
                }
                p->setPosition(depart.x(), depart.y());
            }
        }
        act.quitterVers(1);  // the screen's update ends with it
    }
}

// The navigation buttons the shell draws (and the quiz's restart button of
// an activity without the shell).
template <class A>
inline std::vector<PropRef> boutonsNavigation(A& act)
{
    std::vector<PropRef> b;
    for (const char* nom : {"btIndex", "btReset", "btSuite", "btPoursuivre", "btRecommencerTout"})
        if (act.existe(QString::fromLatin1(nom)))
            if (PropRef p = act.prop(QString::fromLatin1(nom)); p && isDrawn(*p)) b.push_back(p);
    return b;
}

// What `boite` (stage coordinates) meets: the navigation buttons drawn and the
// "Sommaire" corner, one line each; empty when it stays clear.
template <class A>
inline QString chevauchements(A& act, const QRectF& boite)
{
    QString out;
    if (boite.isEmpty()) return out;
    for (const PropRef& b : boutonsNavigation(act))
        if (b->boundsIn(nullptr).intersects(boite)) out += b->name() + QLatin1Char(' ');
    if (boite.intersects(kSommaireCorner)) out += QStringLiteral("the Sommaire corner ");
    return out;
}

// From the first question of the quiz to the results, as a pupil goes through
// it (each question answered with its first option, so that both hands come):
// every question, option and explanation shows whole in its field, and nothing
// to read or press lies in the corner "Sommaire" takes, before and after each
// answer and on the results. `apresReponse` checks more once an answer shows.
template <class A>
inline void verifierQuiz(A& act, TestKit& kit, const std::function<void()>& apresReponse = {})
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
    // The score bar and its title, clear of every navigation button.
    auto barreLibre = [&](const char* quand) {
        for (const char* nom : {"titreScore", "barre"}) {
            PropRef p = act.prop(QString::fromLatin1(nom));
            if (!p || !isDrawn(*p)) continue;
            const QString sous = chevauchements(act, p->isText() ? drawnTextBox(*p) : p->boundsIn(nullptr));
            EXPECT_TRUE(sous.isEmpty()) << quand << ": " << nom << " meets " << sous.toStdString();
        }
        // Every square and dot of the points won lies on the bar's track.
        PropRef barre = act.prop(QStringLiteral("barre"));
        PropRef fond = barre ? barre->child(QStringLiteral("fond")) : PropRef();
        if (!fond) return;
        const QRectF piste = fond->boundsIn(nullptr);
        for (const auto& c : barre->children()) {
            if (c.get() == fond.get() || c->x() < 0) continue;
            const QRectF b = c->boundsIn(nullptr);
            EXPECT_LE(b.right(), piste.right()) << quand << ": a point beyond the end of the score bar";
        }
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
        barreLibre("after the answer");
        if (apresReponse) apresReponse();
        ASSERT_TRUE(kit.clickOn(QStringLiteral("btPoursuivre")));
        kit.ticks(2);
    }
    EXPECT_GT(n, 1);
    ASSERT_EQ(act.ecranCourant(), quiz + 1);
    kit.ticks(10);
    coinLibre("results");
    barreLibre("results");
}

}

namespace lab::test {

// Back to the index (by "Recommencer tout" from an activity screen), then
// straight to screen k as its option would go; the pointer off every prop.
inline void entrerParIndex(fw::CoquilleActivite& act, TestKit& kit, int k)
{
    if (act.estEcranActivite(act.ecranCourant())) {
        ASSERT_TRUE(kit.clickOn(QStringLiteral("btIndex")));
    } else if (act.ecranCourant() != 1) {
        act.allerEcran(1);
    }
    kit.ticks(1);
    if (k > 1) act.allerEcran(k);
    kit.move(1000, 630);
    kit.ticks(2);
}

// The dragged prop in the state in which it is carried, as a press puts it.
inline void preparerCommeTenu(fw::Deplacement& d)
{
    PropRef p = d.prop();
    if (!p) return;
    p->setVisible(true);
    if (d.reglages().aLaPression) d.reglages().aLaPression(*p);
}

// What puts an activity's props in the state in which a drag carries them,
// beyond what a press does (a hand's frame while it holds, a flame lit):
// an activity whose zones need it specialises it.
using PreparationZones = std::function<void(fw::CoquilleActivite&, int ecran, fw::Deplacement&)>;
template <class A>
inline const PreparationZones preparationZones = {};
// The activity's zones are half-planes, checked beside on the home's side only.
template <class A>
inline constexpr bool zonesCoteMaison = false;

// Every numbered text of the activity and the shell's closing lines.
inline std::map<QString, QString> textesNumerotes(const fw::CoquilleActivite& act)
{
    std::map<QString, QString> t;
    for (const fw::TexteNumerote& n : act.description().textes) t[QString::fromUtf8(n.nom)] = QString::fromUtf8(n.texte);
    for (int k = 90; k <= 95; ++k) t[QStringLiteral("message%1").arg(k)] = act.texte(QStringLiteral("message%1").arg(k));
    return t;
}

// Texts an activity quotes exactly as they stand, with an ordinary space
// before "!" or ";" (an activity specialises it).
template <class A>
inline const QStringList textesCites = {};
// Texts an activity quotes exactly as they stand with an ordinary space
// before any sign ("CHARGE ELECTRIQUE :"), exempt from the sign checks.
template <class A>
inline const QStringList textesCitesTels = {};

// The screens that go on by themselves at rest (an activity specialises it):
// their ticks that change the step or the panel's text may allocate.
template <class A>
inline const std::set<int> ecransQuiAvancentSeuls = {};

// Every text shows whole where it is shown: a guidance text in the panel, a
// definition in the open bubble. French typography: a no-break space before
// ":" "?" "!" ";", never an ordinary one (but in the texts quoted as they
// stand, for "!" and ";"), no double space, one kind of apostrophe throughout.
inline void verifierTextes(fw::CoquilleActivite& act, TestKit& kit, const QStringList& cites = {},
                           const QStringList& citesTels = {})
{
    PropRef panneau = kit.at(QStringLiteral("affichage"));
    ASSERT_TRUE(panneau);
    const QString avant = panneau->text();
    QStringList typographiques, droites;  // the texts with an apostrophe of each kind
    for (const auto& [nom, texte] : textesNumerotes(act)) {
        SCOPED_TRACE(nom.toStdString());
        if (!nom.startsWith(QStringLiteral("definition"))) {
            panneau->setText(texte);
            EXPECT_LE(panneau->textHeight(), panneau->textBox().height() + 0.5) << "cut in the panel: " << texte.toStdString();
        }
        for (const QString& signe : {QStringLiteral(":"), QStringLiteral("?"), QStringLiteral("!"), QStringLiteral(";")}) {
            const bool cite = citesTels.contains(nom) ||
                              (cites.contains(nom) && (signe == QStringLiteral("!") || signe == QStringLiteral(";")));
            if (cite) continue;
            // A sign named between double quotes (the button "?") is no punctuation.
            const QString ponctuation = QString(texte).remove(QLatin1Char('"') + signe + QLatin1Char('"'));
            EXPECT_FALSE(ponctuation.contains(QLatin1Char(' ') + signe)) << texte.toStdString();
            if (ponctuation.contains(signe)) {
                EXPECT_TRUE(ponctuation.contains(QChar(0x00A0) + signe)) << texte.toStdString();
            }
        }
        EXPECT_FALSE(texte.contains(QStringLiteral("  "))) << texte.toStdString();
        if (texte.contains(QChar(0x2019))) typographiques << nom;
        if (texte.contains(QLatin1Char('\''))) droites << nom;
    }
    EXPECT_TRUE(typographiques.isEmpty() || droites.isEmpty())
        << "one kind of apostrophe: " << typographiques.join(QLatin1Char(' ')).toStdString();
    panneau->setText(avant);
}

// Every label the library writes shows whole in its field, as the symbol
// first shows it on the frame the field comes on: no line clipped by a field
// that does not wrap (a line starts 2 px in, but when centred), no more lines
// than a field that wraps holds. A field of lines set by hand may scroll.
inline void verifierLibelles(Scope& scope)
{
    for (const auto& [nom, sym] : scope.library().symbols()) {
        if (nom == QStringLiteral("Main")) continue;  // the root's fields are written by code
        PropRef p;
        for (const Item& it : sym->items) {
            if (it.kind != ItemKind::Text || it.text.value.isEmpty() || it.text.input ||
                it.text.autoSize != AutoSize::None)
                continue;
            if (!p) p = scope.create(nom);
            if (!p) break;
            p->gotoAndStop(it.frames.first());
            PropRef champ = p->child(it.name);
            if (!champ || !champ->isText() || champ->shownText().isEmpty()) continue;
            SCOPED_TRACE((nom + QLatin1Char('.') + it.name).toStdString());
            if (it.text.wrap) {
                EXPECT_LE(champ->textHeight(), champ->textBox().height() + 0.5)
                    << "cut at the foot of its field: " << champ->shownText().toStdString();
            } else {
                const bool centre = champ->format().align.value_or(Align::Left) == Align::Center;
                EXPECT_LE(champ->textWidth() + (centre ? 0 : 2), champ->textBox().width() + 0.5)
                    << "wider than its field: " << champ->shownText().toStdString();
            }
        }
    }
}

// The boxes a prop draws itself, on the stage: each picture of its current
// frame that shows (not its children's), or its text's lines.
inline std::vector<QRectF> imagesDessinees(const Prop& p)
{
    std::vector<QRectF> boites;
    if (p.isText()) {
        if (!p.shownText().isEmpty()) boites.push_back(drawnTextBox(p));
        return boites;
    }
    const Symbol* sym = p.symbol();
    if (!sym) return boites;
    const QTransform monde = p.worldTransform();
    for (const Item& it : sym->items) {
        if (it.kind != ItemKind::Art || !it.visible || !it.frames.contains(p.currentFrame())) continue;
        const Pose ps = it.poseAt(p.currentFrame());
        if (ps.alpha <= 0.001) continue;
        QTransform t;
        t.translate(ps.x, ps.y);
        t.rotate(ps.rot);
        t.scale(ps.sx, ps.sy);
        boites.push_back((t * monde).mapRect(it.artBox));
    }
    return boites;
}

// The screen shown as a pupil sees it: nothing read or pressed lies in the
// "Sommaire" corner; on an activity screen no prop of the activity is drawn
// over the panel's lines (or the second panel's), over a navigation button
// or in the corner.
inline void verifierDegagement(fw::CoquilleActivite& act)
{
    const auto trouves = readOrPressedIn(*act.racine(), kSommaireCorner);
    EXPECT_TRUE(trouves.empty()) << describe(trouves).toStdString();
    if (!act.estEcranActivite(act.ecranCourant())) return;
    QRectF lignes = drawnTextBox(*act.prop(QStringLiteral("affichage")));
    // The second panel of the screens that write their lines there.
    if (PropRef second = act.racine()->probe(QStringLiteral("affichage2")); second && isDrawn(*second)) {
        const QRectF b = drawnTextBox(*second);
        lignes = lignes.isEmpty() ? b : (b.isEmpty() ? lignes : lignes.united(b));
    }
    // A backdrop (a band across the stage, the panel's own picture)
    // lies behind by design.
    for (const auto& c : act.racine()->children()) {
        if (act.estPropCoquille(c->name()) || !isDrawn(*c)) continue;
        c->forEach([&](Prop& p) {
            if (!isDrawn(p)) return;
            for (const QRectF& b : imagesDessinees(p)) {
                if (b.isEmpty() || b.width() >= 0.9 * Stage::kWidth) continue;
                if (!b.contains(lignes)) {
                    EXPECT_FALSE(b.intersects(lignes)) << p.path().toStdString() << " over the panel's lines";
                }
                const QString sous = chevauchements(act, b);
                EXPECT_TRUE(sous.isEmpty()) << p.path().toStdString() << " meets " << sous.toStdString();
            }
        });
    }
}

// Every screen as a pupil sees it, at rest and with its bubble open: nothing
// read or pressed lies in the "Sommaire" corner; no prop of the activity is
// drawn over the panel's lines, over a navigation button or in the corner;
// the open bubble stays on the stage, clear of the buttons and the corner.
inline void verifierDisposition(fw::CoquilleActivite& act, TestKit& kit)
{
    const QRectF scene(0, 0, Stage::kWidth, Stage::kHeight);
    for (int k = 1; k < act.ecranQuestions(); ++k) {
        SCOPED_TRACE(QStringLiteral("screen %1").arg(k).toStdString());
        entrerParIndex(act, kit, k);
        auto verifier = [&](const char* quand) {
            SCOPED_TRACE(quand);
            verifierDegagement(act);
        };
        verifier("at rest");
        if (!act.estEcranActivite(k)) continue;
        PropRef bulle = act.existe(QStringLiteral("bulle")) ? act.prop(QStringLiteral("bulle")) : PropRef();
        if (!bulle || !isDrawn(*bulle)) continue;
        ASSERT_TRUE(kit.clickOn(QStringLiteral("bulle")));
        kit.move(1000, 630);
        kit.ticks(2);
        verifier("the bubble open");
        const QRectF b = bulle->boundsIn(nullptr);
        EXPECT_TRUE(scene.contains(b)) << "the open bubble leaves the stage: " << b.x() << "," << b.y() << " " << b.width()
                                       << "x" << b.height();
        const QString sous = chevauchements(act, b);
        EXPECT_TRUE(sous.isEmpty()) << "the open bubble meets " << sous.toStdString();
        bulle->forEach([&](Prop& t) {
            if (t.isText() && isDrawn(t)) {
                EXPECT_LE(t.textHeight(), t.textBox().height() + 0.5) << "the bubble's text cut";
            }
        });
        ASSERT_TRUE(kit.clickOn(QStringLiteral("bulle")));
        kit.ticks(1);
    }
}

// What shows on the display, one line per drawn prop (its place, frame and text).
template <class A>
inline QStringList cequiEstMontre(A& act)
{
    QStringList l;
    act.racine()->forEach([&](Prop& p) {
        if (isDrawn(p)) l << describeProp(p);
    });
    return l;
}

// The lines of one showing that the other lacks ("- ") and the reverse ("+ ").
inline QStringList ecartsEntre(const QStringList& premier, const QStringList& second)
{
    QStringList ecarts;
    for (const QString& l : premier)
        if (!second.contains(l)) ecarts << QStringLiteral("- ") + l;
    for (const QString& l : second)
        if (!premier.contains(l)) ecarts << QStringLiteral("+ ") + l;
    return ecarts;
}

// Every option of the index opened, left a few ticks, left by "Recommencer
// tout" and opened again shows what it showed the first time, the panel's
// text included.
inline void verifierRetours(fw::CoquilleActivite& act, TestKit& kit)
{
    const auto& options = act.description().optionsIndex;
    auto ouvrir = [&](std::size_t i) {
        if (act.ecranCourant() != 1) {
            ASSERT_TRUE(kit.clickOn(QStringLiteral("btIndex")));
            kit.ticks(2);
        }
        ASSERT_EQ(act.ecranCourant(), 1);
        ASSERT_TRUE(kit.clickOn(QStringLiteral("btOption%1").arg(i + 1)));
        kit.move(1000, 630);
        kit.ticks(20);
    };
    for (std::size_t i = 0; i < options.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("option %1").arg(i + 1).toStdString());
        ouvrir(i);
        const QString panneau = act.prop(QStringLiteral("affichage"))->shownText();
        const QStringList premier = cequiEstMontre(act);
        ouvrir(i);
        EXPECT_EQ(act.prop(QStringLiteral("affichage"))->shownText().toStdString(), panneau.toStdString());
        const QStringList ecarts = ecartsEntre(premier, cequiEstMontre(act));
        EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join(QLatin1Char('\n')).toStdString();
    }
}

// Each drag a pupil can start on each screen, in turn: pressed on its dragged
// part, carried half way to its first target (`pendant` then runs, the button
// held), released over that target (`apres` runs). At least one drag starts
// on an activity that has drags.
inline void parcourirGlissers(fw::CoquilleActivite& act, TestKit& kit,
                              const std::function<void(int, fw::Deplacement&)>& pendant,
                              const std::function<void(int, fw::Deplacement&)>& apres)
{
    int glissers = 0, tenus = 0;
    for (int k = 2; k < act.ecranQuestions(); ++k) {
        fw::Ecran* e = act.ecranObjet(k);
        if (!e || e->deplacements().empty()) continue;
        entrerParIndex(act, kit, k);
        std::set<const fw::Deplacement*> faits;
        for (int tour = 0; tour < 40; ++tour) {
            fw::Deplacement* d = nullptr;
            for (const auto& x : e->deplacements())
                if (!faits.count(x.get()) && x->prop() && isDrawn(*x->prop()) && x->prop()->handCursor()) {
                    d = x.get();
                    break;
                }
            if (!d || act.ecranCourant() != k) break;
            faits.insert(d);
            SCOPED_TRACE(QStringLiteral("screen %1, %2").arg(k).arg(d->reglages().chemin).toStdString());
            const QPointF prise = d->partie()->boundsIn(nullptr).center();
            QPointF vers = prise + QPointF(60, 0);
            for (const fw::ZoneDepot& z : d->reglages().zones)
                if (!z.cible.isEmpty() && (!z.condition || z.condition())) {
                    vers = act.prop(z.cible)->boundsIn(nullptr).center();
                    break;
                }
            kit.move(prise.x(), prise.y());
            kit.press();
            for (int i = 1; i <= 4; ++i) kit.move(prise.x() + (vers.x() - prise.x()) * i / 8, prise.y() + (vers.y() - prise.y()) * i / 8);
            ++glissers;
            if (kit.stage().dragged() == d->prop()) ++tenus;
            if (pendant) pendant(k, *d);
            for (int i = 5; i <= 8; ++i) kit.move(prise.x() + (vers.x() - prise.x()) * i / 8, prise.y() + (vers.y() - prise.y()) * i / 8);
            kit.release();
            kit.move(1000, 630);
            if (apres) apres(k, *d);
        }
    }
    if (glissers) {
        EXPECT_GT(tenus, 0) << "no drag started of " << glissers << " pressed";
    }
}

// A prop being dragged is drawn above every drawing it crosses: it is the
// stage's dragged prop, which the renderer draws last, or nothing painted
// after it meets it.
inline void verifierGlissersAuDessus(fw::CoquilleActivite& act, TestKit& kit)
{
    parcourirGlissers(
        act, kit,
        [&](int, fw::Deplacement& d) {
            kit.ticks(1);
            PropRef tenu = d.prop();
            if (!isDrawn(*tenu)) return;
            // The stage's dragged prop is drawn last.
            if (kit.stage().dragged() == tenu) return;
            const QRectF b = tenu->boundsIn(nullptr);
            bool apres = false;  // painted after the dragged prop
            act.racine()->forEach([&](Prop& p) {
                bool dedans = false;
                for (const Prop* q = &p; q; q = q->parentProp()) dedans = dedans || q == tenu.get();
                if (dedans) {
                    apres = true;
                    return;
                }
                if (!apres || !p.children().empty() || !isDrawn(p)) return;
                for (const Prop* q = tenu.get(); q; q = q->parentProp())
                    if (q == &p) return;
                const QRectF c = p.isText() ? drawnTextBox(p) : p.boundsIn(nullptr);
                EXPECT_FALSE(!c.isEmpty() && c.intersects(b)) << p.path().toStdString() << " drawn over the dragged prop";
            });
        },
        [&](int, fw::Deplacement&) { kit.ticks(30); });
}

}

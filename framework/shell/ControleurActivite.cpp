/*
 * Runs an activity as numbered frames of one root prop: frame 1 is the index, the activity screens
 * follow, then the quiz and its results. Moves end in allerEcran, which records the screen, shows
 * its frame and runs the entry code for that kind of screen. A screen either owns a per-tick
 * update or continues that of another screen, so the methods that leave it settle what happens to
 * the update before moving. demarrer has to run first, because it creates the quiz and the root
 * that the other methods use.
 */
#include "framework/shell/ControleurActivite.h"
#include <algorithm>
#include "framework/controls/Controls.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Log.h"
#include "platform/Stage.h"

namespace lab::fw {

namespace {
const QString kAffichage = QStringLiteral("affichage");
const QString kBulle = QStringLiteral("bulle");

// A lambda cannot be compared with another, so a key rebuilt from the same owner and name is what
// lets off and has find a handler that on registered.
HandlerKey cle(const void* owner, const QString& nom) { return HandlerKey::named(owner, nom.toStdString()); }
}

ControleurActivite::ControleurActivite(Scope& s) : scope(s) {}

ControleurActivite::~ControleurActivite() = default;

void ControleurActivite::demarrer()
{
    registerControls(scope);
    // A quiz already in place is kept, so a derived activity can install its own MoteurQuestions
    // before it calls demarrer.
    if (!quiz) quiz = std::make_unique<MoteurQuestions>(*this);
    racine = scope.root();
    racine->stop();
    // Zero is no screen's number, so the move to 1 below is not taken for a move to the screen
    // already shown.
    ecranCourant = 0;
    allerEcran(1);
}

PropRef ControleurActivite::prop(const QString& path) const { return racine->find(path); }

QString ControleurActivite::texte(const QString& nom) const
{
    // find leaves the map as it is, where operator[] would add an empty entry for an unknown name.
    auto it = textes.find(nom);
    return it == textes.end() ? QString() : it->second;
}

const DescriptionEcran& ControleurActivite::ecran(int k) const
{
    // A screen without a description gets this shared default, so callers can read its fields
    // without a test.
    static const DescriptionEcran aucun;
    auto it = description.ecrans.find(k);
    return it == description.ecrans.end() ? aucun : it->second;
}

// In these three lookups a zero field means "not given". Screen 5 with ecranBoucle 3 runs the
// update of 3; with 0 it runs its own.
int ControleurActivite::boucleDe(int k) const { return ecran(k).ecranBoucle ? ecran(k).ecranBoucle : k; }
// With the question screen at 6, screen 5 leads to the quiz without having to name it.
int ControleurActivite::suivantDe(int k) const { return ecran(k).ecranSuivant ? ecran(k).ecranSuivant : k + 1; }
int ControleurActivite::resetDe(int k) const { return ecran(k).ecranReset ? ecran(k).ecranReset : k; }

// ---------------------------------------------------------------- moves

void ControleurActivite::allerEcran(int k)
{
    // Asking for the screen already shown does nothing, so its entry code does not run twice.
    if (k == ecranCourant || k < 1) return;
    // Set before the entry code runs, which may read the current screen or move on again.
    ecranCourant = k;
    racine->gotoAndStop(k);
    if (k == 1) entreeIndex();
    else if (k == ecranQuestions()) quiz->entreeQuestions();
    else if (k == ecranQuestions() + 1) quiz->entreeResultats();
    else entreeActivite(k);
}

void ControleurActivite::entreeIndex()
{
    racine->stop();
    PropRef affichage = prop(kAffichage);
    affichage->setMouseEnabled(false);
    PropRef bulle = prop(kBulle);
    bulle->setVisible(false);
    if (description.bulleRefermee) bulle->gotoAndStop(1);
    if (description.miseEnPlaceIndex) description.miseEnPlaceIndex();
    // The texts must be assigned before the introduction below looks them up.
    assignerTextes();
    // Props are numbered from 1 and the vector from 0: btOption1 shows "1) " and the title of
    // optionsIndex[0].
    const int n = static_cast<int>(description.optionsIndex.size());
    for (int k = 1; k <= n; ++k)
        prop(QStringLiteral("btOption%1.texteOption").arg(k))
            ->setText(QStringLiteral("%1) %2").arg(k).arg(description.optionsIndex[k - 1].titre));
    QStringList intro;
    // An empty name gives a blank line between paragraphs.
    for (const QString& nom : description.introIndex) intro << (nom.isEmpty() ? QString() : texte(nom));
    affichage->setText(intro.join(QLatin1Char('\n')));
    if (const auto& a = description.apercuSurvol) {
        // Bounded by both counts: a preview set for 5 options on an index of 3 touches only 3.
        for (int k = 1; k <= std::min(a->nombre, n); ++k) {
            PropRef o = prop(QStringLiteral("btOption%1").arg(k));
            o->setHandCursor(true);
            o->on(EventType::Over, this, &ControleurActivite::survoler);
            o->on(EventType::Out, this, &ControleurActivite::arreterSurvol);
        }
    }
    for (int k = 1; k <= n; ++k) {
        const QString nom = QStringLiteral("allerActivite%1").arg(k);
        prop(QStringLiteral("btOption%1").arg(k))->on(EventType::Click, cle(this, nom), [this, k](Event&) { allerActivite(k); });
    }
    // A wait that ended during an earlier visit must not count as ended in the next one.
    actionFin = false;
    PropRef suite = prop(QStringLiteral("btSuite"));
    PropRef index = prop(QStringLiteral("btIndex"));
    PropRef reinit = prop(QStringLiteral("btReset"));
    suite->find(QStringLiteral("etiquette"))->setText(QStringLiteral("Activité suivante"));
    suite->on(EventType::Click, this, &ControleurActivite::poursuivre);
    index->find(QStringLiteral("etiquette"))->setText(QStringLiteral("Recommencer tout"));
    index->on(EventType::Click, this, &ControleurActivite::allerIndex);
    reinit->find(QStringLiteral("etiquette"))->setText(QStringLiteral("Recommencer l'activité"));
    reinit->on(EventType::Click, this, &ControleurActivite::reset);
    // The buttons stay hidden until entreeActivite meets a screen that has an etiquetteSuite.
    suite->setVisible(false);
    index->setVisible(false);
    reinit->setVisible(false);
    if (description.etiquetEtapeMasquee) prop(QStringLiteral("etiquetEtape"))->setVisible(false);
}

void ControleurActivite::allerActivite(int option)
{
    // Once these are removed, a pointer leaving the option after the move no longer runs
    // arreterSurvol. entreeIndex puts them back.
    if (description.apercuSurvol) supprimerFonctionsSurvol();
    if (option < 1 || option > static_cast<int>(description.optionsIndex.size())) return;
    // The last option opens the quiz whatever its own ecran says: of three options, 1 and 2 go to
    // their screens and 3 to ecranQuestions().
    const bool derniere = option == static_cast<int>(description.optionsIndex.size());
    allerEcran(derniere ? ecranQuestions() : description.optionsIndex[option - 1].ecran);
}

void ControleurActivite::survoler(Event&)
{
    const auto& a = description.apercuSurvol;
    if (!a) return;
    // An action in the description replaces the frame change. arreterSurvol chooses separately, so
    // one side may use an action and the other a frame.
    if (a->survol) a->survol();
    else prop(a->prop)->gotoAndStop(a->imageSurvol);
}

void ControleurActivite::arreterSurvol(Event&)
{
    const auto& a = description.apercuSurvol;
    if (!a) return;
    if (a->finSurvol) a->finSurvol();
    else prop(a->prop)->gotoAndStop(a->imageRepos);
}

void ControleurActivite::supprimerFonctionsSurvol()
{
    const auto& a = description.apercuSurvol;
    if (!a) return;
    for (int k = 1; k <= a->nombre; ++k) {
        PropRef o = prop(QStringLiteral("btOption%1").arg(k));
        o->off(EventType::Over, this, &ControleurActivite::survoler);
        o->off(EventType::Out, this, &ControleurActivite::arreterSurvol);
    }
}

void ControleurActivite::entreeActivite(int k)
{
    const DescriptionEcran& d = ecran(k);
    if (d.valeursEntree) d.valeursEntree();
    // Only a screen that owns its update is set up here. Screen 4 with ecranBoucle 3 keeps the
    // props and the running update of 3 as they stand.
    if (boucleDe(k) == k) {
        initialiserEcran(k);
        attacherBoucle(k);
        if (d.gestionnairesPermanents) d.gestionnairesPermanents();
    }
    // Without a label, the buttons stay as the previous screen left them.
    if (d.etiquetteSuite) {
        prop(QStringLiteral("btIndex"))->setVisible(true);
        prop(QStringLiteral("btReset"))->setVisible(d.avecReset);
        PropRef suite = prop(QStringLiteral("btSuite"));
        suite->setVisible(true);
        suite->find(QStringLiteral("etiquette"))->setText(*d.etiquetteSuite);
    }
}

// Shared by the entry and by a reset in place. valeursEntree is not run by such a reset, so
// whatever a reset must restore belongs in d.initialiser.
void ControleurActivite::initialiserEcran(int k)
{
    const DescriptionEcran& d = ecran(k);
    PropRef bulle = prop(kBulle);
    bulle->setVisible(d.avecBulle);
    if (description.bulleRefermee) bulle->gotoAndStop(1);
    prop(kAffichage)->setMouseEnabled(false);
    if (d.initialiser) d.initialiser();
}

void ControleurActivite::poursuivre(Event&)
{
    const int k = ecranCourant;
    if (!estEcranActivite(k)) return;
    // The update is registered under the screen that owns it, which may not be the one shown.
    detacherBoucle(boucleDe(k));
    if (ecran(k).actionsSortie) ecran(k).actionsSortie();
    allerEcran(suivantDe(k));
}

void ControleurActivite::allerIndex(Event&)
{
    const int k = ecranCourant;
    if (estEcranActivite(k)) {
        detacherBoucle(boucleDe(k));
        const DescriptionEcran& d = ecran(k);
        // An empty function set here means no action on the way to the index; no value at all
        // falls back to actionsSortie.
        if (d.actionsSortieIndex) {
            if (*d.actionsSortieIndex) (*d.actionsSortieIndex)();
        } else if (d.actionsSortie) {
            d.actionsSortie();
        }
    }
    allerEcran(1);
}

void ControleurActivite::reset(Event&)
{
    const int k = ecranCourant;
    if (!estEcranActivite(k) || !ecran(k).avecReset) return;
    const int p = resetDe(k);
    // Resetting in place leaves the update attached and makes no move.
    if (p == k) {
        initialiserEcran(k);
        return;
    }
    // Screens sharing an update keep it: going from 5 back to 4, both on the update of 4, detaches
    // nothing.
    if (boucleDe(k) != boucleDe(p)) detacherBoucle(boucleDe(k));
    allerEcran(p);
}

void ControleurActivite::quitterVers(int k)
{
    // This test must precede the detaching: allerEcran ignores the current screen, which would
    // then be left without its update.
    if (k == ecranCourant) return;
    // A target that continues another screen's update needs it still attached, since
    // entreeActivite will not attach it. No exit action runs on this path.
    if (estEcranActivite(ecranCourant) && boucleDe(k) == k) detacherBoucle(boucleDe(ecranCourant));
    allerEcran(k);
}

// ---------------------------------------------------------------- update loop

void ControleurActivite::attacherBoucle(int k)
{
    scope.on(EventType::Tick, cle(this, QStringLiteral("actualiserImg%1").arg(k)), [this, k](Event& e) { boucle(k, e); });
}

void ControleurActivite::detacherBoucle(int k) { scope.off(EventType::Tick, cle(this, QStringLiteral("actualiserImg%1").arg(k))); }

bool ControleurActivite::boucleAttachee(int k) const
{
    return scope.has(EventType::Tick, cle(this, QStringLiteral("actualiserImg%1").arg(k)));
}

// For lines a, b, c, d: standard puts a blank line before d, sautsSimples puts one break between
// lines, and sansSaut gives "abcd". secondPanneau shares the standard layout and differs only in
// the field boucle writes.
QString ControleurActivite::textePanneau(MiseEnPage m) const
{
    const QChar nl(QLatin1Char('\n'));
    switch (m) {
    case MiseEnPage::sautsSimples: return ligne1 + nl + ligne2 + nl + ligne3 + nl + ligne4;
    case MiseEnPage::sansSaut: return ligne1 + ligne2 + ligne3 + ligne4;
    case MiseEnPage::standard:
    case MiseEnPage::secondPanneau: break;
    }
    return ligne1 + nl + ligne2 + nl + ligne3 + nl + nl + ligne4;
}

QString ControleurActivite::texteBulle(int k) const
{
    QStringList parts;
    for (const QString& nom : ecran(k).texteBulle) parts << (nom.isEmpty() ? QString() : texte(nom));
    return parts.join(QLatin1Char('\n'));
}

void ControleurActivite::boucle(int k, Event& e)
{
    // The screen shown may continue k (its ecranBoucle is k): its own
    // description gives the layout and the bubble.
    const int shown = ecranCourant;
    const DescriptionEcran& d = ecran(estEcranActivite(shown) ? shown : k);
    if (d.miseEnPage == MiseEnPage::secondPanneau) {
        // The first panel is emptied so that it does not keep text from an earlier tick.
        prop(kAffichage)->setText(QString());
        prop(QStringLiteral("affichage2"))->setText(textePanneau(MiseEnPage::standard));
    } else {
        prop(kAffichage)->setText(textePanneau(d.miseEnPage));
    }
    if (d.avecEtape) prop(QStringLiteral("etiquetEtape"))->setText(QString::number(etape));
    PropRef bulle = prop(kBulle);
    if (bulle && bulle->currentFrame() == 2) bulle->child(QStringLiteral("etiquette"))->setText(texteBulle(estEcranActivite(shown) ? shown : k));
    // The update comes from the owner k, not from the screen shown. It runs after the panel is
    // written, so a line it changes appears on the next tick.
    const DescriptionEcran& own = ecran(k);
    if (own.actualiser) own.actualiser(e);
}

void ControleurActivite::gaterProp(const PropRef& p, bool vivant, Vivacite v)
{
    switch (v) {
    case Vivacite::curseurMain: p->setHandCursor(vivant); break;
    case Vivacite::sourisActive: p->setMouseEnabled(vivant); break;
    case Vivacite::visible: p->setVisible(vivant); break;
    }
}

bool ControleurActivite::deposer(const PropRef& p, const std::vector<ZoneDepot>& zones, std::optional<QPointF> maison)
{
    const double x = p->x(), y = p->y();
    for (const ZoneDepot& z : zones) {
        // A zone without bounds accepts any position, so zones listed after it are never reached.
        if (z.bornes && !z.bornes(x, y)) continue;
        // The prop snaps before the effect runs, so the effect finds it in its final place.
        p->setPosition(z.point.x(), z.point.y());
        if (z.effet) z.effet();
        return true;
    }
    if (maison) p->setPosition(maison->x(), maison->y());
    return false;
}

// Frame 1 is step 0, so frame 4 gives 3.
int ControleurActivite::etapeRegle(const QString& regle) const { return prop(regle)->currentFrame() - 1; }

void ControleurActivite::regleProgressive(const QString& regle, int s, int nombreBoutons)
{
    PropRef r = prop(regle);
    for (int n = 0; n < nombreBoutons; ++n) {
        PropRef b = r->child(QStringLiteral("btRegle%1").arg(n));
        // With s at 1 and 5 buttons, 0 to 2 are live and 3 and 4 are dimmed: one step forward, or
        // any step back.
        const bool permis = n <= s + 1;
        b->setMouseEnabled(permis);
        b->setAlpha(permis ? 1.0 : 0.3);
    }
}

void ControleurActivite::minuteur()
{
    if (!description.dureeMinuteur) return;
    TimerRef t = scope.newTimer(1000, *description.dureeMinuteur, true);
    // Ticks hold actionFin false and the end event sets it, so screens follow the wait by reading
    // the flag.
    t->on(EventType::TimerTick, this, &ControleurActivite::donnerChrono);
    t->on(EventType::TimerEnd, this, &ControleurActivite::donnerFin);
    t->start();
}

void ControleurActivite::donnerChrono(Event&) { actionFin = false; }
void ControleurActivite::donnerFin(Event&) { actionFin = true; }


}

/*
 * Drives an activity as numbered screens that are also frames of the root: the index is 1, the
 * activity screens follow, then the quiz and its results. Moves go through allerEcran(), which
 * shows the frame, forgets what was cached for the old one and calls the matching entry. A
 * screen's update is a Tick handler keyed by its number, so a later screen can keep an earlier
 * one's update running; whoever leaves a screen must detach that update first. Screens write four
 * text lines by name, and the next tick copies them to the panel if their revision moved.
 */
#include "framework/shell/CoquilleActivite.h"
#include <algorithm>
#include "framework/controls/Controls.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Log.h"
#include "platform/Stage.h"

namespace lab::fw {

namespace {
const QString kAffichage = QStringLiteral("affichage");
const QString kAffichage2 = QStringLiteral("affichage2");
const QString kBulle = QStringLiteral("bulle");
const QString kEtiquette = QStringLiteral("etiquette");
const QString kEtiquetEtape = QStringLiteral("etiquetEtape");
const QString kBtSuite = QStringLiteral("btSuite");
const QString kBtIndex = QStringLiteral("btIndex");
const QString kBtReset = QStringLiteral("btReset");

// The closing lines, the same in every activity (an activity may give its own).
const TexteNumerote kMessagesFin[] = {
    {"message90", "Quand tu auras terminé, tu pourras poursuivre l'activité."},
    {"message91", "Quand tu auras terminé, tu pourras passer à l'activité suivante."},
    {"message92", "Quand tu auras terminé, tu pourras répondre aux questions."},
    {"message93", "Si tu as bien compris, tu peux poursuivre l'activité."},
    {"message94", "Si tu as bien compris, passe à l'activité suivante."},
    {"message95", "Si tu as bien compris, tu peux répondre aux questions."},
};

// The name a joined line stands under in nomsLignes_: no text has it.
const char* const kLigneJointe = "\x01";

const char* const kPropsCoquille[] = {"affichage", "affichage2", "etiquetEtape", "libelleEtape", "badgeEtape",
                                      "bulle",     "btSuite",    "btIndex",      "btReset"};
}

// Only stores its arguments. The quiz engine and the root are set by demarrer(), so handlers and
// prop lookups must wait for it.
CoquilleActivite::CoquilleActivite(Scope& s, DescriptionActivite d, TableIllustration illustration,
                                   std::function<void(Scope&)> classes)
    : scope_(s), description_(std::move(d)), illustration_(std::move(illustration)), classes_(std::move(classes))
{
}

// Defined here, where MoteurQuestions is a complete type, as destroying quiz_ requires.
CoquilleActivite::~CoquilleActivite() = default;

// Classes are registered before the root is asked for: the controls, the activity's own, then the
// quiz's, which the engine's constructor defines.
void CoquilleActivite::demarrer()
{
    registerControls(scope_);
    if (classes_) classes_(scope_);
    // The illustration's table is assigned into the object the engine already holds, not replaced
    // by a new pointer, because the quiz classes were registered with that object.
    quiz_ = std::make_unique<MoteurQuestions>(*this);
    *quiz_->illustration = illustration_;
    verifierDescription();
    racine_ = scope_.root();
    racine_->stop();
    // No screen has the number 0, so allerEcran(1) is not taken for a move to the current screen.
    ecranCourant_ = 0;
    allerEcran(1);
}

// Only logs what the description lacks; the activity starts all the same.
void CoquilleActivite::verifierDescription() const
{
    const auto faute = [this](const QString& quoi) {
        qCWarning(lcAssets).noquote() << QStringLiteral("%1: %2").arg(scope_.module(), quoi);
    };
    const ParametresQuiz& q = description_.quiz;
    if (q.cheminBanque.isEmpty()) faute(QStringLiteral("the description gives no question bank"));
    if (q.nombreQuestions == 0) faute(QStringLiteral("the description gives no question count"));
    if (q.illustration.isEmpty()) faute(QStringLiteral("the description gives no quiz illustration"));
    // A preview needs a prop to move or at least one of the two actions, unless it is declared
    // without any preview.
    if (const auto& a = description_.apercuSurvol; a && !a->sansApercu && a->prop.isEmpty() && !a->survol && !a->finSurvol)
        faute(QStringLiteral("the index preview names no prop and no actions"));
    if (description_.optionsIndex.empty()) faute(QStringLiteral("the description gives no index option"));
    // With the quiz at 6, screens 2 to 5 must each have an object by the time demarrer() runs.
    for (int k = 2; k < ecranQuestions(); ++k)
        if (!ecrans_.count(k)) faute(QStringLiteral("no screen object for screen %1").arg(k));
}

// Returns a reference, so a missing name yields a static empty string that outlives the call. An
// empty name gets it too, without a warning.
const QString& CoquilleActivite::texte(const QString& nom) const
{
    static const QString kRien;
    auto it = textes_.find(nom);
    if (it != textes_.end()) return it->second;
    // insert() reports true only the first time, so a name looked up again and again is logged
    // once.
    if (!nom.isEmpty() && textesManquants_.insert(nom).second)
        qCWarning(lcAssets).noquote() << QStringLiteral("%1: no text %2").arg(scope_.module(), nom);
    return kRien;
}

void CoquilleActivite::assignerTextes()
{
    for (const TexteNumerote& t : kMessagesFin) textes_[QString::fromUtf8(t.nom)] = QString::fromUtf8(t.texte);
    // Written after the closing lines so that an activity's own text of the same name, say
    // message90, replaces the common one.
    for (const TexteNumerote& t : description_.textes) textes_[QString::fromUtf8(t.nom)] = QString::fromUtf8(t.texte);
}

// The pointer is null when the screen has no object; ownership stays with ecrans_.
Ecran* CoquilleActivite::ecranObjet(int k) const
{
    auto it = ecrans_.find(k);
    return it == ecrans_.end() ? nullptr : it->second.get();
}

// Never fails: a screen without an object gets a shared default description, so callers can read
// its fields unchecked.
const DescriptionEcran& CoquilleActivite::descriptionEcran(int k) const
{
    static const DescriptionEcran aucun;
    Ecran* e = ecranObjet(k);
    return e ? e->description : aucun;
}

// Compares whole names: "btSuite" matches, a path such as "btSuite.etiquette" does not.
bool CoquilleActivite::estPropCoquille(const QString& nom) const
{
    return std::any_of(std::begin(kPropsCoquille), std::end(kPropsCoquille),
                       [&](const char* n) { return nom == QLatin1String(n); });
}

// In these three, 0 in the description means the usual choice. Screen 4 with ecranBoucle 0 runs
// its own update, and with ecranBoucle 3 it runs on the update of screen 3; ecranSuivant 0 leads
// to 5.
int CoquilleActivite::boucleDe(int k) const { return descriptionEcran(k).ecranBoucle ? descriptionEcran(k).ecranBoucle : k; }
int CoquilleActivite::suivantDe(int k) const { return descriptionEcran(k).ecranSuivant ? descriptionEcran(k).ecranSuivant : k + 1; }
int CoquilleActivite::resetDe(int k) const { return descriptionEcran(k).ecranReset ? descriptionEcran(k).ecranReset : k; }

// ---------------------------------------------------------------- moves

void CoquilleActivite::allerEcran(int k)
{
    // A move to the screen already shown does nothing, so no entry runs twice. That is why reset()
    // sets a screen up in place instead of calling this.
    if (k == ecranCourant_ || k < 1) return;
    ecranCourant_ = k;
    // ~0u means that no step label has been written on this screen, which makes the first tick
    // write it.
    etapeEcrite_ = ~0u;
    // The cached panel and bubble label belong to the frame being left; they are dropped so that
    // the next tick looks them up in the new one.
    panneau_.reset();
    texteBulleEcrit_ = {};
    racine_->gotoAndStop(k);
    // The step label shows on the screens that count steps.
    const bool avecEtape = estEcranActivite(k) && descriptionEcran(k).avecEtape && !description_.etiquetEtapeMasquee;
    for (const char* nom : {"badgeEtape", "libelleEtape", "etiquetEtape"})
        if (PropRef p = racine_->probe(QString::fromLatin1(nom))) p->setVisible(avecEtape);
    // The entries run after gotoAndStop() because they look up props of the new frame.
    if (k == 1) entreeIndex();
    else if (k == ecranQuestions()) quiz_->entreeQuestions();
    else if (k == ecranQuestions() + 1) quiz_->entreeResultats();
    else entreeActivite(k);
}

void CoquilleActivite::entreeIndex()
{
    racine_->stop();
    PropRef affichage = prop(kAffichage);
    affichage->setMouseEnabled(false);
    PropRef bulle = racine_->probe(kBulle);
    bulle->setVisible(false);
    if (description_.bulleRefermee) bulle->gotoAndStop(1);
    if (description_.miseEnPlaceIndex) description_.miseEnPlaceIndex();
    // Must come before the introduction is built, since texte() reads what this fills.
    assignerTextes();
    const int n = static_cast<int>(description_.optionsIndex.size());
    for (int k = 1; k <= n; ++k)
        prop(QStringLiteral("btOption%1.texteOption").arg(k))
            ->setText(QStringLiteral("%1) %2").arg(k).arg(description_.optionsIndex[k - 1].titre));
    // An empty name stands for a blank line: {"message10", "", "message11"} gives the two texts
    // with an empty line between them.
    QStringList intro;
    for (const QString& nom : description_.introIndex) intro << (nom.isEmpty() ? QString() : texte(nom));
    affichage->setText(intro.join(QLatin1Char('\n')));
    if (const auto& a = description_.apercuSurvol) {
        // The preview may cover fewer options than the index has, and never reaches past the last
        // one.
        for (int k = 1; k <= std::min(a->nombre, n); ++k) {
            PropRef o = prop(QStringLiteral("btOption%1").arg(k));
            o->setHandCursor(true);
            if (a->sansApercu) continue;
            o->on(EventType::Over, this, &CoquilleActivite::survoler);
            o->on(EventType::Out, this, &CoquilleActivite::arreterSurvol);
        }
    }
    // k is part of the key, so each option's handler has an identity of its own.
    for (int k = 1; k <= n; ++k)
        prop(QStringLiteral("btOption%1").arg(k))
            ->on(EventType::Click, HandlerKey::named(this, "allerActivite", k), [this, k](Event&) { allerActivite(k); });
    actionFin_ = false;
    PropRef suite = prop(kBtSuite);
    PropRef index = prop(kBtIndex);
    PropRef reinit = prop(kBtReset);
    // Labels and handlers are set while the buttons are hidden; entreeActivite() later shows them
    // and changes only the label of btSuite.
    suite->child(kEtiquette)->setText(QStringLiteral("Activité suivante"));
    suite->on(EventType::Click, this, &CoquilleActivite::poursuivre);
    index->child(kEtiquette)->setText(QStringLiteral("Recommencer tout"));
    index->on(EventType::Click, this, &CoquilleActivite::allerIndex);
    reinit->child(kEtiquette)->setText(QStringLiteral("Recommencer l'activité"));
    reinit->on(EventType::Click, this, &CoquilleActivite::reset);
    suite->setVisible(false);
    index->setVisible(false);
    reinit->setVisible(false);
}

// Options count from 1, and the last one leads to the quiz whatever its ecran says. With 4
// options, option 2 goes to optionsIndex[1].ecran and option 4 to ecranQuestions().
void CoquilleActivite::allerActivite(int option)
{
    // Done before the move, while the option buttons are still those of the index frame.
    if (description_.apercuSurvol) supprimerFonctionsSurvol();
    if (option < 1 || option > static_cast<int>(description_.optionsIndex.size())) return;
    const bool derniere = option == static_cast<int>(description_.optionsIndex.size());
    allerEcran(derniere ? ecranQuestions() : description_.optionsIndex[option - 1].ecran);
}

void CoquilleActivite::survoler(Event&)
{
    const auto& a = description_.apercuSurvol;
    if (!a) return;
    // An action given by the activity replaces the frame change. arreterSurvol() makes the same
    // choice on its own, so an activity may give an action for one side and a frame for the other.
    if (a->survol) a->survol();
    else if (!a->prop.isEmpty()) prop(a->prop)->gotoAndStop(a->imageSurvol);
}

void CoquilleActivite::arreterSurvol(Event&)
{
    const auto& a = description_.apercuSurvol;
    if (!a) return;
    if (a->finSurvol) a->finSurvol();
    else if (!a->prop.isEmpty()) prop(a->prop)->gotoAndStop(a->imageRepos);
}

void CoquilleActivite::supprimerFonctionsSurvol()
{
    const auto& a = description_.apercuSurvol;
    if (!a) return;
    for (int k = 1; k <= a->nombre; ++k) {
        PropRef o = racine_->probe(QStringLiteral("btOption%1").arg(k));
        // Names the same type, object and member as entreeIndex() did, which is how the handler is
        // found again.
        o->off(EventType::Over, this, &CoquilleActivite::survoler);
        o->off(EventType::Out, this, &CoquilleActivite::arreterSurvol);
    }
}

void CoquilleActivite::entreeActivite(int k)
{
    Ecran* e = ecranObjet(k);
    const DescriptionEcran& d = descriptionEcran(k);
    // Runs for a screen that continues another's update too, and before any set-up, so the set-up
    // sees the entry values.
    if (e) e->valeursEntree();
    // A screen that continues another's update skips all of this: the props, handlers and loop of
    // the earlier screen stay as they are.
    if (boucleDe(k) == k) {
        initialiserEcran(k);
        attacherBoucle(k);
        if (e) e->gestionnairesPermanents();
    }
    // Without a label for btSuite, the three buttons are left untouched.
    if (d.etiquetteSuite) {
        prop(kBtIndex)->setVisible(true);
        prop(kBtReset)->setVisible(d.avecReset);
        PropRef suite = prop(kBtSuite);
        suite->setVisible(true);
        suite->child(kEtiquette)->setText(*d.etiquetteSuite);
    }
}

// Used on entry and by reset(), so it must be able to run again on a screen whose update is
// attached.
void CoquilleActivite::initialiserEcran(int k)
{
    const DescriptionEcran& d = descriptionEcran(k);
    PropRef bulle = racine_->probe(kBulle);
    bulle->setVisible(d.avecBulle);
    if (description_.bulleRefermee) bulle->gotoAndStop(1);
    prop(kAffichage)->setMouseEnabled(false);
    // Once a screen has counted steps of its own, later screens that inherit the step show its
    // number instead of an empty label.
    if (d.avecEtape && !d.etapeHeritee) etapePosee_ = true;
    if (Ecran* e = ecranObjet(k)) {
        // Props are made inert first, so the set-up starts with none left live by earlier use.
        e->rendreInerte();
        e->lierRegles();
        e->initialiserImg();
    }
}

// Two objects can be involved. If screen 5 continues the update of 4, the object of 4 is made
// inert, while the exit hook called is that of 5.
void CoquilleActivite::sortirEcran(int k, bool versIndex)
{
    // Nothing of a screen left stays live or dragged.
    Ecran* e = ecranObjet(boucleDe(k));
    if (e) e->rendreInerte();
    if (Ecran* own = ecranObjet(k)) {
        if (versIndex) own->sortieIndex();
        else own->sortie();
    }
}

void CoquilleActivite::poursuivre(Event&)
{
    const int k = ecranCourant_;
    if (!estEcranActivite(k)) return;
    // Detached while k is still the screen shown; after the move, boucleDe() of the current screen
    // would name another update.
    detacherBoucle(boucleDe(k));
    sortirEcran(k, false);
    allerEcran(suivantDe(k));
}

void CoquilleActivite::allerIndex(Event&)
{
    const int k = ecranCourant_;
    // From the quiz or the results there is no update to detach, but the move to the index still
    // takes place.
    if (estEcranActivite(k)) {
        detacherBoucle(boucleDe(k));
        sortirEcran(k, true);
    }
    allerEcran(1);
}

void CoquilleActivite::reset(Event&)
{
    const int k = ecranCourant_;
    if (!estEcranActivite(k) || !descriptionEcran(k).avecReset) return;
    const int p = resetDe(k);
    // Set up in place: the update stays attached and neither valeursEntree() nor an exit hook
    // runs.
    if (p == k) {
        initialiserEcran(k);
        return;
    }
    // If screen 5 continues 4 and resets to 4, both share one update, so it is kept and the entry
    // of 4 sets the props up again.
    if (boucleDe(k) != boucleDe(p)) {
        // A screen with an update of its own is set up again, then left for p.
        initialiserEcran(k);
        detacherBoucle(boucleDe(k));
    }
    allerEcran(p);
}

void CoquilleActivite::quitterVers(int k)
{
    // Must come before the detaching: allerEcran() ignores the current screen, which would then be
    // left without its update.
    if (k == ecranCourant_) return;
    // A screen with an update of its own leaves this one as "Activité
    // suivante" does; a screen that continues this update leaves it running.
    if (estEcranActivite(ecranCourant_) && boucleDe(k) == k) {
        detacherBoucle(boucleDe(ecranCourant_));
        sortirEcran(ecranCourant_, false);
    }
    allerEcran(k);
}

// ---------------------------------------------------------------- update loop

void CoquilleActivite::attacherBoucle(int k)
{
    // The key is made of this object, the name and k, so detacherBoucle() and boucleAttachee() can
    // find the handler without the lambda. All three must build it alike.
    scope_.on(EventType::Tick, HandlerKey::named(this, "actualiserImg", k), [this, k](Event& e) { boucle(k, e); });
}

void CoquilleActivite::detacherBoucle(int k) { scope_.off(EventType::Tick, HandlerKey::named(this, "actualiserImg", k)); }

bool CoquilleActivite::boucleAttachee(int k) const { return scope_.has(EventType::Tick, HandlerKey::named(this, "actualiserImg", k)); }

namespace {
// A line's text from a name with the line breaks written around it
// ("\nmessage482\n"); the name alone is looked up.
QString texteEntoure(const CoquilleActivite& a, const char* nom)
{
    QLatin1StringView n(nom);
    // The second count stops where the first ended, so breaks are not counted twice.
    // "\nmessage482\n" gives 1 and 1 around message482; "\n\n" gives 2 and 0, an empty core and no
    // lookup.
    qsizetype avant = 0, apres = 0;
    while (avant < n.size() && n[avant] == QLatin1Char('\n')) ++avant;
    while (apres < n.size() - avant && n[n.size() - 1 - apres] == QLatin1Char('\n')) ++apres;
    const QLatin1StringView coeur = n.sliced(avant, n.size() - avant - apres);
    QString t = coeur.isEmpty() ? QString() : a.texte(QString(coeur));
    if (avant || apres) t = QString(avant, QLatin1Char('\n')) + t + QString(apres, QLatin1Char('\n'));
    return t;
}
}

// A null name leaves its line as it is. Names are compared by address and kept, so they must
// outlive the call, and the text under a name is expected to stay the same while it is shown. An
// equal name at another address costs one lookup, after which the equal text leaves the revision
// alone.
void CoquilleActivite::ecrireLignes(const char* l1, const char* l2, const char* l3, const char* l4)
{
    const char* noms[4] = {l1, l2, l3, l4};
    for (int i = 0; i < 4; ++i) {
        // Names are literals: the one written last is skipped without a lookup.
        if (!noms[i] || noms[i] == nomsLignes_[i]) continue;
        nomsLignes_[i] = noms[i];
        // Line breaks around the name are written with its text.
        QString t = texteEntoure(*this, noms[i]);
        if (lignes_[i] == t) continue;
        lignes_[i] = t;
        ++revisionLignes_;
    }
}

// Joins up to four texts into line n, counted from 1; further names are ignored. {"message10",
// "\nmessage11"} puts the second text on a new line below the first.
void CoquilleActivite::ecrireLigneJointe(int n, std::initializer_list<const char*> noms)
{
    if (n < 1 || n > 4) return;
    std::array<const char*, 4> cle = {};
    std::size_t i = 0;
    for (const char* nom : noms)
        if (i < cle.size()) cle[i++] = nom;
    // Both tests are needed: ecrireLignes() replaces the name but leaves joints_ as it was, so a
    // matching key alone would not prove that the joined text is still there.
    if (nomsLignes_[n - 1] == kLigneJointe && joints_[n - 1] == cle) return;
    QString t;
    for (const char* nom : cle)
        if (nom && *nom) t += texteEntoure(*this, nom);
    nomsLignes_[n - 1] = kLigneJointe;
    joints_[n - 1] = cle;
    if (lignes_[n - 1] == t) return;
    lignes_[n - 1] = t;
    ++revisionLignes_;
}

void CoquilleActivite::viderLignesQuiz()
{
    for (QString& l : lignes_) l.clear();
    // The remembered names must go with the texts, or the next write of the same literal would be
    // skipped and the line would stay empty.
    for (const char*& n : nomsLignes_) n = nullptr;
    for (auto& j : joints_) j = {};
    ++revisionLignes_;
}

// Empty lines keep their breaks, so the later ones do not move up. For a, b, c, d the standard
// layout is "a\nb\nc\n\nd", with a blank line before the fourth; sautsSimples drops that blank
// line.
QString CoquilleActivite::textePanneau(MiseEnPage m, const QString (&lignes_)[4])
{
    const QChar nl(QLatin1Char('\n'));
    switch (m) {
    case MiseEnPage::sautsSimples: return lignes_[0] + nl + lignes_[1] + nl + lignes_[2] + nl + lignes_[3];
    case MiseEnPage::sansSaut: return lignes_[0] + lignes_[1] + lignes_[2] + lignes_[3];
    case MiseEnPage::standard:
    case MiseEnPage::secondPanneau: break;
    }
    return lignes_[0] + nl + lignes_[1] + nl + lignes_[2] + nl + nl + lignes_[3];
}

QString CoquilleActivite::texteBulle(int k) const
{
    QStringList parts;
    for (const QString& nom : descriptionEcran(k).texteBulle) parts << (nom.isEmpty() ? QString() : texte(nom));
    return parts.join(QLatin1Char('\n'));
}

void CoquilleActivite::ecrirePanneau(const DescriptionEcran& d)
{
    // Written again when a line changed, on a new screen, or when something
    // else (the index, a screen) wrote the panel since.
    const bool second = d.miseEnPage == MiseEnPage::secondPanneau;
    // Looked up once per screen; allerEcran() clears the handle.
    if (!panneau_) panneau_ = prop(second ? kAffichage2 : kAffichage);
    if (revisionPanneau_ == revisionLignes_ && ecranPanneau_ == ecranCourant_ && panneau_->text() == texteEcrit_) return;
    revisionPanneau_ = revisionLignes_;
    ecranPanneau_ = ecranCourant_;
    if (second) prop(kAffichage)->setText(QString());
    panneau_->setText(textePanneau(second ? MiseEnPage::standard : d.miseEnPage, lignes_));
    // Read back because the panel may return the text in another form than it was given. Comparing
    // with the given string could then differ on every tick and rewrite the panel each time.
    texteEcrit_ = panneau_->text();  // as the panel holds it
}

// The panel and the label are written before the screen's own update, so a line or a step changed
// by that update shows on the next tick.
void CoquilleActivite::boucle(int k, Event& e)
{
    // The screen shown may continue k (its ecranBoucle is k): its own
    // description gives the layout and the bubble.
    const int shown = estEcranActivite(ecranCourant_) ? ecranCourant_ : k;
    const DescriptionEcran& d = descriptionEcran(shown);
    ecrirePanneau(d);
    if (d.avecEtape) {
        // ~0u stands for the empty label of a screen that inherits no step yet.
        const unsigned montree = d.etapeHeritee && !etapePosee_ ? ~0u - 1 : etape_;
        // Two values are reserved: ~0u for nothing written yet, set by allerEcran(), and ~0u - 1
        // for an empty label already written. With etape_ at 3, "3" is written once, then not
        // again until the step or the screen changes.
        if (etapeEcrite_ != montree) {
            etapeEcrite_ = montree;
            prop(kEtiquetEtape)->setText(montree == ~0u - 1 ? QString() : QString::number(etape_));
        }
    }
    // The open bubble shows the screen's text; it is written when it opens.
    if (Prop* bulle = racine_->probe(kBulle).get(); bulle && bulle->currentFrame() == 2) {
        PropRef champ = bulle->probe(kEtiquette);
        // Written only when the label is not the object last filled or when the shown screen
        // changed, not on every tick the bubble stays open.
        if (champ != texteBulleEcrit_.get() || ecranBulle_ != shown) {
            champ->setText(texteBulle(shown));
            texteBulleEcrit_ = champ;
            ecranBulle_ = shown;
        }
    }
    // The update belongs to k, even when the layout and bubble above came from the screen shown.
    Ecran* ecran = ecranObjet(k);
    if (!ecran) return;
    ecran->lireRegles();
    ecran->vivants().appliquer();
    ecran->actualiserImg(e);
    ecran->appliquerEtapeDifferee();
}

// ---------------------------------------------------------------- step timer

void CoquilleActivite::minuteur()
{
    // Without a duration no timer starts and actionFin_ keeps its value.
    if (!description_.dureeMinuteur) return;
    // Asks for one tick every 1000 ms, dureeMinuteur times. Each call makes a new timer and leaves
    // earlier ones running.
    TimerRef t = scope_.newTimer(1000, *description_.dureeMinuteur, true);
    t->on(EventType::TimerTick, this, &CoquilleActivite::donnerChrono);
    t->on(EventType::TimerEnd, this, &CoquilleActivite::donnerFin);
    t->start();
}

// Each tick clears the flag, so a true left by an earlier wait does not last through a new one;
// only the end of a timer sets it.
void CoquilleActivite::donnerChrono(Event&) { actionFin_ = false; }
void CoquilleActivite::donnerFin(Event&) { actionFin_ = true; }

}

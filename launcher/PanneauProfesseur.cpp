/*
 * Runs a three-page panel that asks for a password and, once it is accepted, offers two worksheet
 * links. Frame actions set captions and handlers as pages 1 and 3 are entered. The button and the
 * Enter key both lead to verifierMotPasse, which hands the derivation to Stage::runAside; the
 * answer comes back through recevoirVerification, which turns the page. essai_ numbers the
 * requests, and afficher, masquer, masquerAvis and connecterAuSite raise it so that an earlier
 * answer is dropped.
 */
#include "launcher/PanneauProfesseur.h"
#include "platform/Stage.h"
#include "platform/Log.h"
#include "platform/Scope.h"
#include "platform/WebPage.h"

namespace lab::lanceur {

ConfigPanneau ConfigPanneau::lire(const Reglages& reglages)
{
    // The build checks both settings the same way; these are for settings given by other means.
    ConfigPanneau c{motdepasse::lireEmpreinte(reglages.empreinteMotDePasse), reglages.adresseSite};
    // Faults are only logged: the configuration is returned all the same, with no empreinte when
    // the hash is malformed.
    for (const QString& e : reglages.erreurs()) qCWarning(lcRuntime).noquote() << e;
    return c;
}

PanneauProfesseur::PanneauProfesseur(Prop& p, std::shared_ptr<const ConfigPanneau> config)
    : Behaviour(p), config_(std::move(config))
{
    p.setFrameAction(kPageMotDePasse, [this] { entreePage1(); });
    p.setFrameAction(kPageFiches, [this] { entreePage3(); });
}

PropRef PanneauProfesseur::enfant(const QString& nom) const
{
    PropRef c = prop().probe(nom);
    if (!c) qCWarning(lcAssets).noquote() << "the teacher panel has no" << nom << "on page" << prop().currentFrame();
    return c;
}

void PanneauProfesseur::entreePage1()
{
    Prop& p = prop();
    enfant(QStringLiteral("bt_Masquer"))->find(QStringLiteral("etiquette"))->setText(QStringLiteral("Retour"));
    enfant(QStringLiteral("bt_Valider"))->find(QStringLiteral("etiquette"))->setText(QStringLiteral("Valider"));
    p.stop();
    enfant(QStringLiteral("bt_Masquer"))->on(EventType::Click, this, &PanneauProfesseur::masquerAvis);
    enfant(QStringLiteral("bt_Valider"))->on(EventType::Click, this, &PanneauProfesseur::validerMotPass);
    enfant(QStringLiteral("bt_ConnexionSite"))->on(EventType::Click, this, &PanneauProfesseur::connecterAuSite);
    if (Scope* scope = p.scope()) scope->on(EventType::KeyDown, this, &PanneauProfesseur::touche);
}

void PanneauProfesseur::entreePage3()
{
    Prop& p = prop();
    enfant(QStringLiteral("bt_Masquer"))->find(QStringLiteral("etiquette"))->setText(QStringLiteral("Retour"));
    p.stop();
    enfant(QStringLiteral("bt_Masquer"))->on(EventType::Click, this, &PanneauProfesseur::masquerAvis);
    PropRef pdf = enfant(QStringLiteral("bt_FichPdfl"));
    PropRef doc = enfant(QStringLiteral("bt_FichDoc"));
    pdf->on(EventType::Click, this, &PanneauProfesseur::lienSitePdf);
    pdf->setHandCursor(true);
    doc->on(EventType::Click, this, &PanneauProfesseur::lienSiteDoc);
    doc->setHandCursor(true);
}

void PanneauProfesseur::viderMotPasse()
{
    // Uses probe and not enfant, so a page without the field is passed over with no warning.
    if (PropRef champ = prop().probe(QStringLiteral("motPasse"))) champ->setText(QString());
}

void PanneauProfesseur::afficher()
{
    // Comes first, or an answer to an earlier attempt could turn the newly opened page.
    oublierVerification();
    Prop& p = prop();
    p.setVisible(true);
    p.gotoAndStop(kPageMotDePasse);
    // Asked again at every opening, whatever was typed before; the field
    // takes the keyboard at once.
    viderMotPasse();
    if (Stage* s = p.stage()) s->setFocus(p.probe(QStringLiteral("motPasse")));
}

void PanneauProfesseur::masquer()
{
    oublierVerification();
    prop().setVisible(false);
    viderMotPasse();
}

void PanneauProfesseur::masquerAvis(Event&)
{
    oublierVerification();
    Prop& p = prop();
    p.setVisible(false);
    // From page 3 the panel hides without turning back; afficher brings it to page 1 at the next
    // opening.
    if (p.currentFrame() != kPageFiches) p.gotoAndStop(kPageMotDePasse);
    viderMotPasse();
}

void PanneauProfesseur::validerMotPass(Event&) { verifierMotPasse(); }

void PanneauProfesseur::touche(Event& e)
{
    if (e.key != Qt::Key_Return && e.key != Qt::Key_Enter) return;
    // The key handler sits on the scope and nothing here removes it, so Enter also arrives while
    // the panel is hidden or on another page.
    if (prop().visible() && prop().currentFrame() == kPageMotDePasse) verifierMotPasse();
}

void PanneauProfesseur::verifierMotPasse()
{
    Prop& p = prop();
    Stage* stage = p.stage();
    // One check at a time; what is typed meanwhile waits for the next one.
    if (enCours_ || !stage) return;
    PropRef champ = enfant(QStringLiteral("motPasse"));
    const QString tape = champ->text();
    champ->setText(QString());
    enCours_ = true;
    const unsigned essai = ++essai_;
    // Shared by the two functions below, which outlive this call: the first writes it, the second
    // reads it. It stays false when there is no empreinte.
    auto juste = std::make_shared<bool>(false);
    // A copy, so that the work done aside touches neither this object nor its configuration.
    const std::optional<motdepasse::Empreinte> empreinte = config_->empreinte;
    PropRef panneau = self();
    stage->runAside(
        p.scope(), [juste, tape, empreinte] { *juste = empreinte && motdepasse::verifier(tape, *empreinte); },
        [panneau, juste, essai] {
            if (auto* b = panneau->behaviourAs<PanneauProfesseur>()) b->recevoirVerification(essai, *juste);
        });
}

void PanneauProfesseur::recevoirVerification(unsigned essai, bool juste)
{
    // Say check 4 is running when the panel is closed (5), reopened (6) and a new check started
    // (7). Answer 4 is ignored, and enCours_ stays set because it now belongs to check 7.
    if (essai != essai_ || !enCours_) return;
    enCours_ = false;
    Prop& p = prop();
    if (p.visible() && p.currentFrame() == kPageMotDePasse) p.gotoAndStop(juste ? kPageFiches : kPageRefus);
}

void PanneauProfesseur::oublierVerification()
{
    ++essai_;
    enCours_ = false;
}

void PanneauProfesseur::connecterAuSite(Event&)
{
    oublierVerification();
    openWebPage(adresseSite());
    prop().setVisible(false);
    viderMotPasse();
}

void PanneauProfesseur::lienSitePdf(Event&)
{
    openWebPage(adresseFichesPdf());
    prop().setVisible(false);
    // Turned back while hidden: page 3 is next entered only from recevoirVerification, after
    // another accepted password.
    prop().gotoAndStop(kPageMotDePasse);
}

void PanneauProfesseur::lienSiteDoc(Event&)
{
    openWebPage(adresseFichesDoc());
    prop().setVisible(false);
    prop().gotoAndStop(kPageMotDePasse);
}

}

/*
 * Drives the launcher from page to page. allerPage() records the page, moves the root to its frame
 * and runs the entry for the menu, an item page or the host page; that entry looks up its props,
 * writes captions and attaches handlers. Entering the menu makes a fresh module host, which stays
 * under the root through later jumps until a click on an active item reaches ouvrirModule() and
 * loads into it. So the menu must be entered before a module is opened, and the constructor sees
 * to that.
 */
#include "launcher/ControleurLanceur.h"
#include "launcher/BoutonsLanceur.h"
#include "launcher/PanneauProfesseur.h"
#include "platform/Log.h"
#include "platform/Stage.h"

namespace lab::lanceur {

namespace {

using Chargeur = void (ControleurLanceur::*)(Event&);

// The load handler of each active item.
const std::map<QString, Chargeur>& chargeurs()
{
    // Handlers are attached by member pointer, so each active item has its own charger_ method.
    // The codes here must match the catalogue's active items; entreeItems() attaches a click only
    // when a code is in both.
    static const std::map<QString, Chargeur> table = {
        {QStringLiteral("P503"), &ControleurLanceur::charger_AP503},
        {QStringLiteral("P511"), &ControleurLanceur::charger_AP511},
        {QStringLiteral("P407"), &ControleurLanceur::charger_AP407},
        {QStringLiteral("P411"), &ControleurLanceur::charger_AP411},
        {QStringLiteral("P309"), &ControleurLanceur::charger_AP309},
        {QStringLiteral("P311"), &ControleurLanceur::charger_AP311},
        {QStringLiteral("C502"), &ControleurLanceur::charger_AC502},
        {QStringLiteral("C507"), &ControleurLanceur::charger_AC507},
        {QStringLiteral("C406"), &ControleurLanceur::charger_AC406},
        {QStringLiteral("C409"), &ControleurLanceur::charger_AC409},
        {QStringLiteral("C305"), &ControleurLanceur::charger_AC305},
        {QStringLiteral("C311"), &ControleurLanceur::charger_AC311},
    };
    return table;
}

// The teacher panel's place on the main menu.
constexpr double kXPanneau = 320;
constexpr double kYPanneau = 200;
// The item number lies at characters 9 and 10 of "bt_ItemP507".
constexpr int kPositionNumero = 9;

}

ControleurLanceur::ControleurLanceur(Scope& s) : scope(s)
{
    // The module names are copied so that remplacerModule() can change one without touching the
    // shared catalogue.
    for (const PageItems& p : pagesItems())
        for (const ItemCatalogue& i : p.items)
            if (i.actif()) modules_[i.code] = i.module;
    racine = scope.root();
    racine->stop();
    allerPage(kPageMenu);
}

ControleurLanceur::~ControleurLanceur()
{
    // The module is unloaded and its host destroyed while the container they use is still in
    // place; the container is removed last.
    if (monChargeur) monChargeur->unload();
    monChargeur.reset();
    conteneurChargeur->removeFromParent();
}

// Looks a child up by name and logs a warning when it is absent, but still returns the empty
// reference. The warning quotes page, which allerPage() sets before any lookup.
PropRef ControleurLanceur::enfant(const PropRef& parent, const QString& nom) const
{
    PropRef c = parent->probe(nom);
    if (!c) qCWarning(lcAssets).noquote() << "the launcher has no" << nom << "on page" << page;
    return c;
}

// Gives an empty string for an unknown or dimmed code, since modules_ holds active items only.
QString ControleurLanceur::moduleDe(const QString& code) const
{
    auto it = modules_.find(code);
    return it == modules_.end() ? QString() : it->second;
}

// Refuses a code that has no load handler and leaves the map as it was. The module name itself is
// not checked here; it is used the next time the item is opened.
bool ControleurLanceur::remplacerModule(const QString& code, const QString& module)
{
    if (!chargeurs().count(code)) return false;
    modules_[code] = module;
    return true;
}

void ControleurLanceur::allerPage(int p)
{
    // The order matters: the page number is set for warnings, the root moves so that the new
    // frame's props can be found, and bt_Initialiser is looked up before the entries that use it.
    page = p;
    racine->gotoAndStop(p);
    bt_Initialiser = enfant(racine, QStringLiteral("bt_Initialiser"));
    if (p == kPageMenu) entreeMenu();
    else if (p == kPageHote) entreeHote();
    else if (const PageItems* items = pageItems(p)) entreeItems(*items);
}

// Writes only the main label. The explicit call to entreeImage1() then copies the text to the
// shadow and centres both again, because the number of lines may have changed.
void ControleurLanceur::ecrireLegende(const PropRef& bouton, const QString& legende)
{
    enfant(bouton, QStringLiteral("texteR"))->child(QStringLiteral("etiquette"))->setText(legende);
    // The button takes its copy of the caption now that it is written.
    if (auto* b = bouton->behaviourAs<BtEtiquetteOmbree>()) b->entreeImage1();
}

// ---------------------------------------------------------------- main menu

void ControleurLanceur::entreeMenu()
{
    scope.stage().request(QStringLiteral("fullscreen"), QStringLiteral("true"));
    racine->stop();
    bt_ItemP500 = enfant(racine, QStringLiteral("bt_ItemP500"));
    bt_ItemP400 = enfant(racine, QStringLiteral("bt_ItemP400"));
    bt_ItemP300 = enfant(racine, QStringLiteral("bt_ItemP300"));
    bt_ItemC500 = enfant(racine, QStringLiteral("bt_ItemC500"));
    bt_ItemC400 = enfant(racine, QStringLiteral("bt_ItemC400"));
    bt_ItemC300 = enfant(racine, QStringLiteral("bt_ItemC300"));
    for (const PageItems& p : pagesItems()) ecrireLegende(racine->child(p.bouton), p.legendeBouton);

    accesTP = enfant(racine, QStringLiteral("accesTP"));
    // The panel hides itself through its own behaviour when it has one; otherwise the prop is
    // simply made invisible.
    if (auto* panneau = accesTP->behaviourAs<PanneauProfesseur>()) panneau->masquer();
    else accesTP->setVisible(false);
    accesTP->setPosition(kXPanneau, kYPanneau);

    bt_Professeur = enfant(racine, QStringLiteral("bt_Professeur"));
    ecrireLegende(bt_Professeur, QStringLiteral("Accès aux T. P."));

    // Each return to the menu replaces the host, so a module left running is unloaded here
    // whichever way the menu was reached.
    nouvelHote();

    bt_Professeur->on(EventType::Click, this, &ControleurLanceur::afficherTP);
    bt_Initialiser->on(EventType::Click, this, &ControleurLanceur::dechargerTout);
    for (const PageItems& p : pagesItems()) racine->child(p.bouton)->on(EventType::Click, this, &ControleurLanceur::allerItem);
}

void ControleurLanceur::nouvelHote()
{
    // Only the newest host is used: the one before is empty by now, and goes.
    if (monChargeur) monChargeur->unload();
    monChargeur.reset();
    conteneurChargeur->removeFromParent();
    auto conteneur = std::make_shared<Prop>(Prop::Kind::Container, &scope);
    conteneur->setName(QStringLiteral("monChargeur"));
    conteneurChargeur = racine->addChild(PropRef(conteneur));
    monChargeur = std::make_unique<ModuleHost>(scope.stage(), conteneurChargeur);
}

// Finds the page by the name of e.target, so the target must be the button itself and its name
// must match the catalogue. A name that matches no page does nothing.
void ControleurLanceur::allerItem(Event& e)
{
    const QString nom = e.target->name();
    for (const PageItems& p : pagesItems())
        if (nom == p.bouton) {
            allerPage(p.page);
            return;
        }
}

void ControleurLanceur::allerImg1(Event&) { allerPage(kPageMenu); }

void ControleurLanceur::afficherTP(Event&)
{
    if (auto* panneau = accesTP->behaviourAs<PanneauProfesseur>()) panneau->afficher();
}

void ControleurLanceur::dechargerTout(Event&)
{
    if (monChargeur) monChargeur->unload();
    allerPage(kPageMenu);
}

// ---------------------------------------------------------------- item pages

void ControleurLanceur::entreeItems(const PageItems& p)
{
    pageCourante = enfant(racine, p.nom);
    // The map holds the buttons of one page only; those of the page before are dropped.
    bt_Item.clear();
    for (const ItemCatalogue& i : p.items) {
        PropRef bouton = enfant(pageCourante, i.nomBouton());
        bt_Item[i.nomBouton()] = bouton;
        ecrireLegende(bouton, i.legende);
        bouton->setAlpha(i.actif() ? 1.0 : 0.5);
    }
    bt_ItemRet = enfant(pageCourante, QStringLiteral("bt_ItemRet"));
    ecrireLegende(bt_ItemRet, QStringLiteral("RETOUR"));
    sommaire = enfant(pageCourante, QStringLiteral("sommaire"));
    sommaire->setVisible(false);
    if (p.sommaireInerte()) sommaire->setMouseEnabled(false);
    bt_ItemRet->on(EventType::Click, this, &ControleurLanceur::allerImg1);
    // Dimmed items get the hover handlers too, so their summaries can be read although they open
    // nothing.
    for (const ItemCatalogue& i : p.items) {
        PropRef bouton = bt_Item[i.nomBouton()];
        bouton->on(EventType::Over, this, &ControleurLanceur::afficherSommaire);
        bouton->on(EventType::Out, this, &ControleurLanceur::masquerSommaire);
    }
    for (const ItemCatalogue& i : p.items) {
        auto it = chargeurs().find(i.code);
        if (i.actif() && it != chargeurs().end()) bt_Item[i.nomBouton()]->on(EventType::Click, this, it->second);
    }
}

void ControleurLanceur::afficherSommaire(Event& e)
{
    // Outside the item pages there is no catalogue page, and the hover is ignored.
    const PageItems* p = pageItems(page);
    if (!p) return;
    // "bt_ItemP507" gives "07" and so 7. That number picks both the summary's frame and its side:
    // on page 2, item 7 shows frame 7 at x 10, y 150.
    noBt = e.target->name().mid(kPositionNumero, 2).toUInt();
    sommaire->setVisible(true);
    sommaire->gotoAndStop(static_cast<int>(noBt));
    sommaire->setPosition(p->xSommaire(static_cast<int>(noBt)), p->ySommaire);
}

void ControleurLanceur::masquerSommaire(Event&) { sommaire->setVisible(false); }

// ---------------------------------------------------------------- host page

void ControleurLanceur::ouvrirModule(const QString& code)
{
    const ItemCatalogue* i = item(code);
    if (!i) return;
    // The summary is up when an item is clicked, since the mouse is over its button, so it is
    // taken away before the jump.
    sommaire->removeFromParent();
    allerPage(kPageHote);
    // Moves the container rather than the module: C305 is placed at (45, 0) and the other active
    // items at (0, 0).
    conteneurChargeur->setPosition(i->position.x(), i->position.y());
    // Goes through moduleDe() and not i->module, so that a replacement made by remplacerModule()
    // takes effect.
    monChargeur->load(moduleDe(code));
}

// Relies on allerPage() having just looked up bt_Initialiser for this page.
void ControleurLanceur::entreeHote()
{
    // "Sommaire" stays above the host and the module in it.
    bt_Initialiser->bringToFront();
}

// These handlers differ only in the item code; the page jump, position and loading are all in
// ouvrirModule().
void ControleurLanceur::charger_AP503(Event&) { ouvrirModule(QStringLiteral("P503")); }
void ControleurLanceur::charger_AP511(Event&) { ouvrirModule(QStringLiteral("P511")); }
void ControleurLanceur::charger_AP407(Event&) { ouvrirModule(QStringLiteral("P407")); }
void ControleurLanceur::charger_AP411(Event&) { ouvrirModule(QStringLiteral("P411")); }
void ControleurLanceur::charger_AP309(Event&) { ouvrirModule(QStringLiteral("P309")); }
void ControleurLanceur::charger_AP311(Event&) { ouvrirModule(QStringLiteral("P311")); }
void ControleurLanceur::charger_AC502(Event&) { ouvrirModule(QStringLiteral("C502")); }
void ControleurLanceur::charger_AC507(Event&) { ouvrirModule(QStringLiteral("C507")); }
void ControleurLanceur::charger_AC406(Event&) { ouvrirModule(QStringLiteral("C406")); }
void ControleurLanceur::charger_AC409(Event&) { ouvrirModule(QStringLiteral("C409")); }
void ControleurLanceur::charger_AC305(Event&) { ouvrirModule(QStringLiteral("C305")); }
void ControleurLanceur::charger_AC311(Event&) { ouvrirModule(QStringLiteral("C311")); }

}

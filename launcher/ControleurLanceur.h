#pragma once
#include <QString>
#include <map>
#include <memory>
#include "launcher/Catalogue.h"
#include "platform/ModuleHost.h"
#include "platform/Prop.h"
#include "platform/Scope.h"

namespace lab::lanceur {

// The launcher's controller: the main menu (page 1), the six item pages
// (pages 2 to 7) with their hover summaries, and the host page (page 8) on
// which one activity module runs. Every move is a jump to a page number and
// runs that page's entry.
class ControleurLanceur {
public:
    explicit ControleurLanceur(Scope& scope);
    ~ControleurLanceur();
    ControleurLanceur(const ControleurLanceur&) = delete;
    ControleurLanceur& operator=(const ControleurLanceur&) = delete;

    Scope& scope;
    PropRef racine;

    // main menu
    PropRef bt_ItemP500, bt_ItemP400, bt_ItemP300, bt_ItemC500, bt_ItemC400, bt_ItemC300;
    PropRef bt_Professeur;
    PropRef accesTP;
    // "Sommaire", on every page
    PropRef bt_Initialiser;
    // the current item page
    PropRef pageCourante;
    std::map<QString, PropRef> bt_Item;  // by instance name ("bt_ItemP501")
    PropRef bt_ItemRet;
    PropRef sommaire;
    // the newest module host and its container, on top of the launcher's pictures
    std::unique_ptr<ModuleHost> monChargeur;
    PropRef conteneurChargeur;

    unsigned noBt = 0;  // number of the item last hovered
    int page = 0;       // the page shown

    void allerPage(int p);

    // --- handlers
    void allerItem(Event& e);
    void allerImg1(Event& e);
    void afficherTP(Event& e);
    void dechargerTout(Event& e);
    void afficherSommaire(Event& e);
    void masquerSommaire(Event& e);
    void charger_AP503(Event& e);
    void charger_AP511(Event& e);
    void charger_AP407(Event& e);
    void charger_AP411(Event& e);
    void charger_AP309(Event& e);
    void charger_AP311(Event& e);
    void charger_AC502(Event& e);
    void charger_AC507(Event& e);
    void charger_AC406(Event& e);
    void charger_AC409(Event& e);
    void charger_AC305(Event& e);
    void charger_AC311(Event& e);

    // The module file an active item opens; tests and tools may open another
    // one through an item (its host position stays the item's).
    QString moduleDe(const QString& code) const;
    bool remplacerModule(const QString& code, const QString& module);

private:
    void entreeMenu();
    void entreeItems(const PageItems& p);
    void entreeHote();
    void nouvelHote();
    void ouvrirModule(const QString& code);
    void ecrireLegende(const PropRef& bouton, const QString& legende);
    PropRef enfant(const PropRef& parent, const QString& nom) const;
    std::map<QString, QString> modules_;
};

}

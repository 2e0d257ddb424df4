#pragma once
#include <QPointF>
#include <QString>
#include <vector>

// The curriculum items of the launcher's six item pages, and the modules
// that the active ones open.
namespace lab::lanceur {

struct ItemCatalogue {
    QString code;     // "P501": subject letter, level digit, number on the page
    QString legende;  // the button's caption, line breaks included
    QString module;   // the module file's name; empty for a dimmed item
    QPointF position; // where the module host sits while it runs
    int numero() const { return code.mid(2, 2).toInt(); }
    bool actif() const { return !module.isEmpty(); }
    QString nomBouton() const { return QStringLiteral("bt_Item") + code; }
};

struct PageItems {
    int page;                  // 2 to 7
    QString bouton;            // the main menu's page button
    QString legendeBouton;
    QString nom;               // the page's instance in the root ("page2")
    double ySommaire;
    std::vector<int> aDroite;  // items whose summary shows at x 380 (the others at x 10)
    std::vector<ItemCatalogue> items;
    bool sommaireInerte() const { return page >= 5; }
    double xSommaire(int numero) const;
};

inline constexpr int kPageMenu = 1;
inline constexpr int kPageHote = 8;

// Pages 2 to 7, in the order of the main menu.
const std::vector<PageItems>& pagesItems();
const PageItems* pageItems(int page);
const PageItems* pageDuBouton(const QString& nomBouton);
const ItemCatalogue* item(const QString& code);

}

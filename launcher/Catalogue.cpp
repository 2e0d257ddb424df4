/*
 * Holds the launcher's table of item pages and the searches over it. construire() fills the table
 * once, on the first call of pagesItems(), and the lookups by page, button name or item code all
 * walk that same table. They return pointers into it, or null when nothing matches. Whether an
 * item is active follows from its module name alone, so there is no separate flag to keep in step.
 */
#include "launcher/Catalogue.h"
#include <algorithm>

namespace lab::lanceur {

namespace {

// A dimmed item: the empty module name is what makes ItemCatalogue::actif() false. The code passes
// through fromLatin1, so it must stay plain ASCII, while captions come as QString and may hold
// accents.
ItemCatalogue terne(const char* code, const QString& legende) { return {QString::fromLatin1(code), legende, {}, {}}; }

// An item that opens a module, hosted at the origin unless a position is given. To answer a click,
// the item's code also needs an entry in chargeurs() in the controller; without one the button
// shows at full opacity but gets no click handler.
ItemCatalogue actif(const char* code, const QString& legende, const char* module, QPointF position = {})
{
    return {QString::fromLatin1(code), legende, QString::fromLatin1(module), position};
}

// Builds the pages in menu order. In each page the braces give the page number, menu button, menu
// caption, instance name, summary y, the item numbers whose summary sits on the right, and the
// items. Those numbers are the last two digits of the code, counted from 1, and not indexes into
// the list.
std::vector<PageItems> construire()
{
    std::vector<PageItems> pages;
    // For example, P505 is number 5, which is in the list, so its summary shows at x 380; P503 is
    // number 3, which is not, so it shows at x 10. Both use y 150.
    pages.push_back({2, QStringLiteral("bt_ItemP500"), QStringLiteral("Physique\nniveau 1"), QStringLiteral("page2"), 150,
                     {1, 2, 5, 6, 9},
                     {
                         terne("P501", QStringLiteral("Le circuit électrique")),
                         terne("P502", QStringLiteral("Les matériaux conducteurs")),
                         actif("P503", QStringLiteral("Sens du courant"), "AP503-SensCourant"),
                         terne("P504", QStringLiteral("Circuit électrique en boucle simple")),
                         terne("P505", QStringLiteral("Circuit électrique avec dérivations")),
                         terne("P506", QStringLiteral("Sources de lumière")),
                         terne("P507", QStringLiteral("Propagation de la lumière")),
                         terne("P508", QStringLiteral("Les ombres")),
                         terne("P509", QStringLiteral("Ombre et lumière sur la Terre")),
                         terne("P510", QStringLiteral("Le système Soleil-Terre-Lune")),
                         actif("P511", QStringLiteral("Caractériser un mouvement"), "AP511-Mouvement"),
                     }});
    // Both active items here, 7 and 11, are outside the list and have their summaries at x 10.
    pages.push_back({3, QStringLiteral("bt_ItemP400"), QStringLiteral("Physique\nniveau 2"), QStringLiteral("page3"), 150,
                     {1, 2, 5, 6, 9},
                     {
                         terne("P401", QStringLiteral("L'énergie : sources formes et transferts")),
                         terne("P402", QStringLiteral("Production de l'énergie électrique")),
                         terne("P403", QStringLiteral("Les centrales électriques")),
                         terne("P404", QStringLiteral("L'intensité de courant")),
                         terne("P405", QStringLiteral("Tension électrique")),
                         terne("P406", QStringLiteral("Lois des intensités")),
                         actif("P407", QStringLiteral("Lois des tensions"), "AP407_LoisU"),
                         terne("P408", QStringLiteral("La vitesse")),
                         terne("P409", QStringLiteral("Vitesse de la lumière")),
                         terne("P410", QStringLiteral("Propagation du son ")),
                         actif("P411", QStringLiteral("Vitesse de propagation du son"), "AP411_VitSon"),
                     }});
    // The longest page, with 14 items, and its summaries sit at y 140. Line breaks inside a
    // caption count as lines when the button centres its text. Of the active items, P309 has its
    // summary at x 10 and P311 at x 380.
    pages.push_back({4, QStringLiteral("bt_ItemP300"), QStringLiteral("Physique\nniveau 3"), QStringLiteral("page4"), 140,
                     {1, 2, 3, 6, 7, 8, 11, 12},
                     {
                         terne("P301", QStringLiteral("L'énergie\nmécanique")),
                         terne("P302", QStringLiteral("L'énergie\ncinétique")),
                         terne("P303", QStringLiteral("Résistance\nélectrique")),
                         terne("P304", QStringLiteral("La loi d'Ohm")),
                         terne("P305", QStringLiteral("Puissance\nélectrique")),
                         terne("P306", QStringLiteral("L'énergie\nélectrique")),
                         terne("P307", QStringLiteral("Les forces")),
                         terne("P308", QStringLiteral("Interactions")),
                         actif("P309", QStringLiteral("La gravitation"), "AP309_Gravitation"),
                         terne("P310", QStringLiteral("Le poids\net la masse")),
                         actif("P311", QStringLiteral("La fréquence"), "AP311_FrequenSon"),
                         terne("P312", QStringLiteral("Tension\nalternative")),
                         terne("P313", QStringLiteral("Mesures\nen alternatif")),
                         terne("P314", QStringLiteral("Visualiser une tension périodique à l'oscilloscope")),
                     }});
    // From this page on sommaireInerte() is true, because it tests for page 5 or above: moving a
    // page across that number changes how its summary treats the mouse.
    pages.push_back({5, QStringLiteral("bt_ItemC500"), QStringLiteral("Chimie\nniveau 1"), QStringLiteral("page5"), 150,
                     {3, 5},
                     {
                         terne("C501", QStringLiteral("L'eau dans notre environnement")),
                         actif("C502", QStringLiteral("Où trouve-t-on de l’eau ?"), "AC502_PresencEau"),
                         terne("C503", QStringLiteral("Mesurer des masses et des volumes")),
                         terne("C504", QStringLiteral("Dissoudre et mélanger")),
                         terne("C505", QStringLiteral("Décanter et filtrer")),
                         terne("C506", QStringLiteral("Obtenir de l'eau pure")),
                         actif("C507", QStringLiteral("Solidification et fusion"), "AC507_EtatsolLiq"),
                         terne("C508", QStringLiteral("Ebullition et pression")),
                         terne("C509", QStringLiteral("Des substances dans les boissons")),
                         terne("C510", QStringLiteral("La masse volumique")),
                     }});
    // Items 1, 4 and 7 have their summaries on the right; the active ones, 6 and 9, are on the
    // left.
    pages.push_back({6, QStringLiteral("bt_ItemC400"), QStringLiteral("Chimie\nniveau 2"), QStringLiteral("page6"), 150,
                     {1, 4, 7},
                     {
                         terne("C401", QStringLiteral("Matière et molécules")),
                         terne("C402", QStringLiteral("L'air est un mélange")),
                         terne("C403", QStringLiteral("Les propriétés de l'air")),
                         terne("C404", QStringLiteral("La masse volumique (2)")),
                         terne("C405", QStringLiteral("La combustion du carbone ")),
                         actif("C406", QStringLiteral("La combustion du méthane "), "AC406_Methane"),
                         terne("C407", QStringLiteral("Atomes et molécules")),
                         terne("C408", QStringLiteral("Les atomes dans la réaction chimique")),
                         actif("C409", QStringLiteral("Conservation de la masse"), "AC409_ConservMass"),
                         terne("C410", QStringLiteral("Structure de l'Univers")),
                     }});
    // The active items fall on both sides: C305 has its summary at x 10 and C311 at x 380. The
    // host position given to C305 moves the running module and has no effect on its summary.
    pages.push_back({7, QStringLiteral("bt_ItemC300"), QStringLiteral("Chimie\nniveau 3"), QStringLiteral("page7"), 140,
                     {1, 2, 3, 6, 7, 8, 11},
                     {
                         terne("C301", QStringLiteral("Quelques métaux usuels")),
                         terne("C302", QStringLiteral("Conduction électrique dans les métaux")),
                         terne("C303", QStringLiteral("Conduction électrique dans les solutions")),
                         terne("C304", QStringLiteral("Les atomes et les ions")),
                         // The recognition of ions module is the only one not at the origin.
                         actif("C305", QStringLiteral("Reconnaissance des ions"), "AC305_recIons", QPointF(45, 0)),
                         terne("C306", QStringLiteral("Acidité et pH")),
                         terne("C307", QStringLiteral("Les ions responsables du pH")),
                         terne("C308", QStringLiteral("Le fer et l’acide chlorhydrique")),
                         terne("C309", QStringLiteral("Energie libérée par une transformation chimique")),
                         terne("C310", QStringLiteral("La pile électrochimique")),
                         actif("C311", QStringLiteral("La nucléosynthèse"), "AC311_nucleoSynt"),
                     }});
    return pages;
}

}

// A number missing from aDroite gives x 10, even if the page has no such item, so callers need no
// range check.
double PageItems::xSommaire(int numero) const
{
    return std::find(aDroite.begin(), aDroite.end(), numero) != aDroite.end() ? 380 : 10;
}

const std::vector<PageItems>& pagesItems()
{
    // A function-local static is built on first use and lives until the program ends. As the
    // vector is const it never reallocates, so pointers to its pages and items stay valid for
    // callers to keep.
    static const std::vector<PageItems> pages = construire();
    return pages;
}

// Null for the menu (1), the host page (8) and other numbers outside 2 to 7; callers use this to
// tell whether a page has items.
const PageItems* pageItems(int page)
{
    for (const PageItems& p : pagesItems())
        if (p.page == page) return &p;
    return nullptr;
}

// Compares the whole instance name, so "bt_ItemP500" finds page 2 while an item's button such as
// "bt_ItemP503" finds nothing.
const PageItems* pageDuBouton(const QString& nomBouton)
{
    for (const PageItems& p : pagesItems())
        if (p.bouton == nomBouton) return &p;
    return nullptr;
}

// Searches the pages in turn and returns dimmed items as well as active ones, so a caller that
// needs a module must test actif() itself.
const ItemCatalogue* item(const QString& code)
{
    for (const PageItems& p : pagesItems())
        for (const ItemCatalogue& i : p.items)
            if (i.code == code) return &i;
    return nullptr;
}

}

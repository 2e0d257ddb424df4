#pragma once
// Frame-to-actions: what a prop does to its children on each frame it comes
// to, written as data (to a frame, shown, hidden, a text, a place). The quiz
// illustration is one such prop; any other is an ActionsAuxImages.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include "platform/Prop.h"

namespace lab::fw {

// A frame number that stands for the prop's last frame.
inline constexpr int kDerniereImage = -1;

// Dotted paths below the prop that acts; the empty path is the prop itself.
struct Chemins {
    QStringList liste;
    Chemins(const char* c) : liste{QString::fromUtf8(c)} {}
    Chemins(const QString& c) : liste{c} {}
    Chemins(QStringList l) : liste(std::move(l)) {}
    Chemins(std::initializer_list<QString> l) : liste(l) {}
};

// "prefixe1suffixe" .. "prefixeNsuffixe", e.g. numerotes("schema.repere", 1, 4).
QStringList numerotes(const QString& prefixe, int premier, int dernier, const QString& suffixe = {});

// Cards filled from tables: entry k of each column goes into the field
// `champ` of the child `carte` + k, for k from 1 (entry 0 is left unwritten).
// The prop that acts keeps the tables, by name, as its own state.
struct ColonneCartes {
    QString tableau;
    QString champ;
    std::vector<QString> valeurs;
};
struct TableauxCartes {
    QString carte;
    std::vector<ColonneCartes> colonnes;
};
ColonneCartes colonneTextes(QString tableau, QString champ, std::vector<QString> valeurs);
ColonneCartes colonneNombres(QString tableau, QString champ, const std::vector<double>& valeurs);

// One action on children of a prop. Every kind sets an absolute
// state, so that running it again on later ticks changes nothing (except
// jouerJusqua, which lets a loop run up to its frame and holds it there).
struct ActionImage {
    enum class Genre {
        allerA,          // to `image` and stop
        jouerDepuisImage,
        jouerDepuisEtiquette,
        jouerJusqua,     // plays while below `image`, then stops
        visibilite,
        texte,
        x,
        largeur,
        xDe,             // takes the x of `source`
        largeurEntre,    // width = x of `source2` - x of `source`
        cartes,
        fonction,
    };
    Genre genre = Genre::allerA;
    QStringList chemins;
    int image = 1;
    bool visible = true;
    QString texte;  // the text, or the frame label
    QString source;
    QString source2;
    double valeur = 0;
    std::shared_ptr<const TableauxCartes> cartes;
    std::function<void(Prop& base)> fonction;
};
using ActionsImage = std::vector<ActionImage>;

ActionImage allerA(Chemins c, int image);
ActionImage jouerDepuis(Chemins c, int image);
ActionImage jouerDepuis(Chemins c, const QString& etiquette);
ActionImage jouerJusqua(Chemins c, int image);
ActionImage montrer(Chemins c);
ActionImage cacher(Chemins c);
ActionImage ecrire(Chemins c, const QString& texte);
ActionImage placerX(Chemins c, double x);
ActionImage largeur(Chemins c, double w);
ActionImage xDe(Chemins c, const QString& source);
ActionImage largeurEntre(Chemins c, const QString& gauche, const QString& droite);
ActionImage remplirCartes(TableauxCartes t);
// Anything else, on the prop that acts itself.
ActionImage agir(std::function<void(Prop& base)> f);

// Applies actions below `base`; a missing child is logged once per base and path.
class ExecutantActions {
public:
    void appliquer(Prop& base, const ActionsImage& actions, int image);
    std::map<QString, std::vector<QString>> tableaux;
private:
    PropRef cible(Prop& base, const QString& chemin, int image);
    std::set<QString> signales_;
};

// Each frame's actions, by frame number.
using ActionsParImage = std::map<int, ActionsImage>;

// A prop that runs, every time it comes to a frame (forward, back or sent
// there, and when it is made or restored), the actions the table gives that frame.
class ActionsAuxImages : public Behaviour {
public:
    ActionsAuxImages(Prop& p, std::shared_ptr<const ActionsParImage> table);
    // The tables that card fillings keep, by name.
    const std::map<QString, std::vector<QString>>& tableaux() const { return executant_.tableaux; }

protected:
    // What the prop does on coming to frame k: by default the table's actions.
    virtual void entree(int k);
    void appliquer(const ActionsImage& actions, int k) { executant_.appliquer(prop(), actions, k); }
    void appliquerTable(const ActionsParImage& table, int k);

private:
    std::shared_ptr<const ActionsParImage> table_;
    ExecutantActions executant_;
};

}

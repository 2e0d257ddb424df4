#pragma once
// The quiz illustration `imageReponse` (class PourImportImage): one picture
// per question and an answer overlay `bonneReponse` that the quiz hides while
// a question waits and shows after the answer. What each picture does on its
// frame is data of the activity: a TableIllustration.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include "platform/Prop.h"

namespace lab {
class Scope;
}

namespace lab::fw {

// A frame number that stands for the prop's last frame.
inline constexpr int kDerniereImage = -1;

// Dotted paths below the illustration (or below the overlay, for its own
// set-ups); the empty path is the prop itself.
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
// The illustration keeps the tables, by name, as its own state.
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

// One action on children of the illustration. Every kind sets an absolute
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
// Anything else, on the illustration (or overlay) itself.
ActionImage agir(std::function<void(Prop& base)> f);

// What one activity's illustration does, frame by frame.
struct TableIllustration {
    // Frame 1 hides the overlay, or leaves it alone.
    bool image1CacheReponse = true;
    // Frames that run no entry action at all, not even the common ones.
    std::set<int> imagesSansEntree;
    // The set-up of frame K: its children as before the answer.
    std::map<int, ActionsImage> miseEnPlace;
    // On every tick while the overlay is visible.
    std::map<int, ActionsImage> revelation;
    // On every tick while the overlay is hidden (illustrations that go both ways).
    std::map<int, ActionsImage> avantRevelation;
    // The overlay's own set-up of its frame K (overlays of class PourImportReponse).
    std::map<int, ActionsImage> miseEnPlaceReponse;
};

// Applies actions below `base`; a missing child is logged once per base and path.
class ExecutantActions {
public:
    void appliquer(Prop& base, const ActionsImage& actions, int image);
    std::map<QString, std::vector<QString>> tableaux;
private:
    PropRef cible(Prop& base, const QString& chemin, int image);
    std::set<QString> signales_;
};

// The illustration: on each frame it shows, the common entry (frame 1 stops,
// and may hide the overlay; the overlay to the same frame; the tick handler
// attached once), then the frame's set-up; on every tick, the reveals.
class PourImportImage : public Behaviour {
public:
    PourImportImage(Prop& p, std::shared_ptr<const TableIllustration> table);
    ~PourImportImage() override;

    void actualiserAffichage(Event& e);
    // The tables that card fillings keep, by name.
    const std::map<QString, std::vector<QString>>& tableaux() const { return executant_.tableaux; }

private:
    void entree(int k);
    std::shared_ptr<const TableIllustration> table_;
    ExecutantActions executant_;
};

// The overlay with actions of its own: stops on frame 1 when created, and
// runs its set-up on the frames the illustration sends it to.
class PourImportReponse : public Behaviour {
public:
    PourImportReponse(Prop& p, std::shared_ptr<const TableIllustration> table);

private:
    std::shared_ptr<const TableIllustration> table_;
    ExecutantActions executant_;
};

// A prop that keeps the frame it is given: it never plays by itself (the quiz
// options; an illustration without actions of its own).
class ImageFixe : public Behaviour {
public:
    explicit ImageFixe(Prop& p);
};

// An animation that plays once and rests on its last frame (the hands).
class AnimationUnique : public Behaviour {
public:
    explicit AnimationUnique(Prop& p);
};

// Defines the quiz classes on the scope: PourImportImage and
// PourImportReponse (reading `table`), OptionQuestion and
// ImageFixe, MainBravo and MainFaux. Call it before the scope's root is created.
void registerQuiz(Scope& scope, std::shared_ptr<const TableIllustration> table);

}

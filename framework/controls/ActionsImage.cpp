/*
 * Turns declarative lists of actions into calls on props. The small builders only fill an
 * ActionImage record with a kind, its paths and its operands; no prop is touched until
 * ExecutantActions::appliquer walks a list in order, resolving each path below the acting prop as
 * it goes. ActionsAuxImages links this to the timeline: a frame action calls entree, which looks
 * the frame up in the table and hands its list to the executor. The table is constant and may be
 * shared between props, while the filled card tables and the set of reported paths belong to one
 * executor.
 */
#include "framework/controls/ActionsImage.h"
#include "platform/Helpers.h"
#include "platform/Log.h"

namespace lab::fw {

namespace {

using G = ActionImage::Genre;

// An action of kind g on the paths c, with what `regler` sets of it.
template <class F>
ActionImage action(G g, Chemins c, F regler)
{
    ActionImage a;
    a.genre = g;
    a.chemins = std::move(c.liste);
    regler(a);
    return a;
}

// Resolved on the target, not on the acting prop: kDerniereImage sent to children of 12 and 30
// frames means 12 for one and 30 for the other.
int imageVoulue(const Prop& p, int image) { return image == kDerniereImage ? p.totalFrames() : image; }
}

// Both ends are included: ("b", 0, 2, ".t") gives b0.t, b1.t, b2.t. The list is empty when dernier
// is below premier.
QStringList numerotes(const QString& prefixe, int premier, int dernier, const QString& suffixe)
{
    QStringList l;
    for (int k = premier; k <= dernier; ++k) l << prefixe + QString::number(k) + suffixe;
    return l;
}

ColonneCartes colonneTextes(QString tableau, QString champ, std::vector<QString> valeurs)
{
    return ColonneCartes{std::move(tableau), std::move(champ), std::move(valeurs)};
}

ColonneCartes colonneNombres(QString tableau, QString champ, const std::vector<double>& valeurs)
{
    ColonneCartes c{std::move(tableau), std::move(champ), {}};
    c.valeurs.reserve(valeurs.size());
    for (double v : valeurs) c.valeurs.push_back(numberToText(v));
    return c;
}

ActionImage allerA(Chemins c, int image)
{
    return action(G::allerA, std::move(c), [=](ActionImage& a) { a.image = image; });
}
ActionImage jouerDepuis(Chemins c, int image)
{
    return action(G::jouerDepuisImage, std::move(c), [=](ActionImage& a) { a.image = image; });
}
ActionImage jouerDepuis(Chemins c, const QString& etiquette)
{
    return action(G::jouerDepuisEtiquette, std::move(c), [&](ActionImage& a) { a.texte = etiquette; });
}
ActionImage jouerJusqua(Chemins c, int image)
{
    return action(G::jouerJusqua, std::move(c), [=](ActionImage& a) { a.image = image; });
}
ActionImage montrer(Chemins c)
{
    return action(G::visibilite, std::move(c), [](ActionImage& a) { a.visible = true; });
}
ActionImage cacher(Chemins c)
{
    return action(G::visibilite, std::move(c), [](ActionImage& a) { a.visible = false; });
}
ActionImage ecrire(Chemins c, const QString& texte)
{
    return action(G::texte, std::move(c), [&](ActionImage& a) { a.texte = texte; });
}
ActionImage placerX(Chemins c, double x)
{
    return action(G::x, std::move(c), [=](ActionImage& a) { a.valeur = x; });
}
ActionImage largeur(Chemins c, double w)
{
    return action(G::largeur, std::move(c), [=](ActionImage& a) { a.valeur = w; });
}
ActionImage xDe(Chemins c, const QString& source)
{
    return action(G::xDe, std::move(c), [&](ActionImage& a) { a.source = source; });
}
ActionImage largeurEntre(Chemins c, const QString& gauche, const QString& droite)
{
    return action(G::largeurEntre, std::move(c), [&](ActionImage& a) {
        a.source = gauche;
        a.source2 = droite;
    });
}
ActionImage remplirCartes(TableauxCartes t)
{
    // Held by shared pointer, so copying the action, as building a list from braces does, shares
    // the tables instead of duplicating them.
    return action(G::cartes, QStringList{},
                  [&](ActionImage& a) { a.cartes = std::make_shared<const TableauxCartes>(std::move(t)); });
}
ActionImage agir(std::function<void(Prop&)> f)
{
    return action(G::fonction, QStringList{}, [&](ActionImage& a) { a.fonction = std::move(f); });
}

// ---------------------------------------------------------------- actions

PropRef ExecutantActions::cible(Prop& base, const QString& chemin, int image)
{
    // Only a missing path reaches the insert, so the set holds nothing but failures, and the frame
    // in the message is the first one where the path was missing.
    PropRef p = chemin.isEmpty() ? base.self() : base.probe(chemin);
    if (!p && signales_.insert(chemin).second)
        qCWarning(lcAssets).noquote() << base.className() << base.path() << "frame" << image << "has no" << chemin;
    return p;
}

void ExecutantActions::appliquer(Prop& base, const ActionsImage& actions, int image)
{
    // Keeps the acting prop alive to the end of the loop, even if an action takes it off the
    // display.
    auto guard = base.self();
    for (const ActionImage& a : actions) {
        switch (a.genre) {
        case G::fonction:
            if (a.fonction) a.fonction(base);
            continue;
        case G::cartes: {
            if (!a.cartes) continue;
            for (const ColonneCartes& col : a.cartes->colonnes) {
                // The whole column is kept, entry 0 included, even if no card field is found. With
                // carte "fiche" and champ "nom", entry 2 is written to fiche2.nom.
                tableaux[col.tableau] = col.valeurs;
                for (std::size_t k = 1; k < col.valeurs.size(); ++k)
                    if (PropRef champ = cible(base, QStringLiteral("%1%2.%3").arg(a.cartes->carte).arg(k).arg(col.champ), image))
                        champ->setText(col.valeurs[k]);
            }
            continue;
        }
        case G::xDe:
        case G::largeurEntre: {
            PropRef s1 = cible(base, a.source, image);
            PropRef s2 = a.genre == G::largeurEntre ? cible(base, a.source2, image) : PropRef();
            // A missing source drops the action before any target changes. Otherwise sources at x
            // 40 and 130 give a width of 90.
            if (!s1 || (a.genre == G::largeurEntre && !s2)) continue;
            for (const QString& c : a.chemins)
                if (PropRef p = cible(base, c, image)) {
                    if (a.genre == G::xDe) p->setX(s1->x());
                    else p->setWidth(s2->x() - s1->x());
                }
            continue;
        }
        default: break;
        }
        for (const QString& c : a.chemins) {
            PropRef p = cible(base, c, image);
            if (!p) continue;
            switch (a.genre) {
            case G::allerA: p->gotoAndStop(imageVoulue(*p, a.image)); break;
            case G::jouerDepuisImage: p->gotoAndPlay(imageVoulue(*p, a.image)); break;
            case G::jouerDepuisEtiquette: p->gotoAndPlay(a.texte); break;
            case G::jouerJusqua:
                // Decided afresh at each call: with a target of 20, frame 12 plays on, and 20 or
                // beyond stops. Holding the loop there needs the action to be run again.
                if (p->currentFrame() < imageVoulue(*p, a.image)) p->play();
                else p->stop();
                break;
            case G::visibilite: p->setVisible(a.visible); break;
            case G::texte: p->setText(a.texte); break;
            case G::x: p->setX(a.valeur); break;
            case G::largeur: p->setWidth(a.valeur); break;
            default: break;
            }
        }
    }
}

// ---------------------------------------------------------------- a prop of its own

ActionsAuxImages::ActionsAuxImages(Prop& p, std::shared_ptr<const ActionsParImage> table)
    : Behaviour(p), table_(table ? std::move(table) : std::make_shared<const ActionsParImage>())
{
    // Hooks the frames without an entry too, so that an override of entree hears of each one. A
    // null table was replaced by an empty one, which lets entree dereference it.
    for (int k = 1; k <= p.totalFrames(); ++k) p.setFrameAction(k, [this, k] { entree(k); });
}

void ActionsAuxImages::entree(int k) { appliquerTable(*table_, k); }

void ActionsAuxImages::appliquerTable(const ActionsParImage& table, int k)
{
    if (auto it = table.find(k); it != table.end()) appliquer(it->second, k);
}

}

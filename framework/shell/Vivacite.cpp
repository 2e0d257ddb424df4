/*
 * Drives a table of rows from their conditions. Each change of a row goes through poser, which
 * finds the prop, records the state, then sets the flag and the handlers. appliquer decides from
 * that record whether to call it, while reposerSouris and vivant only read it.
 */
#include "framework/shell/Vivacite.h"
#include "platform/Log.h"

namespace lab::fw {

TableVivacite& TableVivacite::ligne(const QString& chemin, std::function<bool()> condition,
                                    std::initializer_list<Gestionnaire> gestionnaires, Vivacite v, bool sansInerte)
{
    lignes_.push_back(Ligne{chemin, std::move(condition), std::vector<Gestionnaire>(gestionnaires), v, sansInerte, {}});
    return *this;
}

void TableVivacite::poser(Ligne& l, bool vivant)
{
    if (!l.prop) l.prop = vivant ? racine_()->find(l.chemin) : racine_()->probe(l.chemin);
    Prop* p = l.prop.get();
    // Recorded before the null test, so an absent prop's row still has a state. Its reference
    // stays empty, so the next appliquer tries it again.
    l.vivant = vivant;
    l.applique = true;
    if (!p) return;
    switch (l.v) {
    case Vivacite::curseurMain: p->setHandCursor(vivant); break;
    case Vivacite::sourisActive: p->setMouseEnabled(vivant); break;
    case Vivacite::visible: p->setVisible(vivant); break;
    case Vivacite::gestionnaires: break;
    case Vivacite::sourisEnfants: p->setMouseChildren(vivant); break;
    }
    for (Gestionnaire& g : l.gestionnaires) {
        // A behaviour's handler: the behaviour of the prop as it is now.
        if (g.resoudre && !g.resoudre(*p, g.cle, g.fn)) {
            if (vivant) qCWarning(lcRuntime) << "no behaviour for the handlers of" << l.chemin;
            continue;
        }
        if (vivant) p->on(g.type, g.cle, g.fn);
        else p->off(g.type, g.cle);
    }
}

void TableVivacite::appliquer()
{
    for (Ligne& l : lignes_) {
        bool vivant = !l.condition || l.condition();
        // Once live at step 3, such a row ignores a false condition at step 4. toutInerte clears
        // l.vivant and so releases it.
        if (l.sansInerte && l.applique && l.vivant) vivant = true;
        // A prop made anew (the screen entered again) has none of the row's handlers.
        const bool refait = l.applique && l.prop.empty();
        if (!l.applique || refait || vivant != l.vivant) poser(l, vivant);
    }
}

void TableVivacite::toutInerte()
{
    for (Ligne& l : lignes_) poser(l, false);
}

void TableVivacite::reposerSouris()
{
    for (Ligne& l : lignes_) {
        // A row not yet applied has no recorded state to restore.
        if (!l.applique || !l.prop) continue;
        if (l.v == Vivacite::sourisActive) l.prop->setMouseEnabled(l.vivant);
        else if (l.v == Vivacite::sourisEnfants) l.prop->setMouseChildren(l.vivant);
    }
}

bool TableVivacite::vivant(const QString& chemin) const
{
    // When several rows share a path, the first one added answers.
    for (const Ligne& l : lignes_)
        if (l.chemin == chemin) return l.vivant;
    return false;
}

}

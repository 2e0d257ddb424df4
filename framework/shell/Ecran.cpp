/*
 * Connects a screen object to the shell and runs its rulers, drags and delayed step. `etape` and
 * `actionFin` are references into the activity, so a step written here is at once the shell's own.
 * lierRegles resets the rulers at set-up; lireRegles then turns the leading ruler's position into
 * `etape`. A delayed step stays in etapeDifferee_ until appliquerEtapeDifferee copies it.
 */
#include "framework/shell/Ecran.h"
#include "framework/shell/CoquilleActivite.h"
#include <algorithm>

namespace lab::fw {

Ecran::Ecran(CoquilleActivite& a)
    : vivants_([&a] { return a.racine(); }),
      activite(a),
      etape(a.etape_),
      actionFin(a.actionFin_)
{
}

Ecran::~Ecran() = default;

const PropRef& PropEcran::operator()() const
{
    const Prop* p = prop_.get();
    // A held prop may still exist but have left its parent, so both cases trigger a new lookup.
    if (!p || !p->parentProp()) prop_ = ecran_->prop(chemin_);
    return prop_;
}

PropRef Ecran::prop(const QString& chemin) const { return activite.prop(chemin); }
bool Ecran::existe(const QString& chemin) const { return activite.existe(chemin); }
const QString& Ecran::texte(const QString& nom) const { return activite.texte(nom); }
void Ecran::lignes(const char* l1, const char* l2, const char* l3, const char* l4) { activite.ecrireLignes(l1, l2, l3, l4); }
void Ecran::ligneJointe(int n, std::initializer_list<const char*> noms) { activite.ecrireLigneJointe(n, noms); }
void Ecran::minuteur() { activite.minuteur(); }
void Ecran::quitterVers(int k) { activite.quitterVers(k); }
int Ecran::ecranCourant() const { return activite.ecranCourant(); }
Scope& Ecran::scope() const { return activite.scope(); }

void Ecran::restaurer(std::initializer_list<const char*> chemins)
{
    for (const char* c : chemins) prop(QString::fromUtf8(c))->restore();
    // Comes after the restores, so that gated props end with the pointer flags of their rows.
    vivants_.reposerSouris();
}

void Ecran::restaurerTout()
{
    PropRef racine = activite.racine();
    const auto enfants = racine->children();
    for (const auto& c : enfants)
        if (c->authoredItem() && !activite.estPropCoquille(c->name())) c->restore();
    vivants_.reposerSouris();
}

Deplacement& Ecran::deplacement(Deplacement::Reglages r)
{
    // Held by pointer, so the reference returned stays valid when later declarations grow the
    // vector.
    deplacements_.push_back(std::make_unique<Deplacement>(
        activite.scope(), [this](const QString& chemin) { return activite.prop(chemin); }, std::move(r)));
    return *deplacements_.back();
}

Regle& Ecran::regle(ReglagesRegle r)
{
    regles_.push_back(std::make_unique<RegleDeclaree>(RegleDeclaree{std::move(r), Regle(), false}));
    return regles_.back()->regle;
}

void Ecran::lierRegles()
{
    // Without this, the ruler that led on the previous entry would go on setting `etape`.
    menante_ = nullptr;
    for (auto& r : regles_) {
        r->menee = false;
        const ReglagesRegle& g = r->reglages;
        // A ruler from a later step may stand on a later frame of the screen.
        if (g.depuis > 0 && !existe(g.chemin)) {
            r->regle.lier({});
            continue;
        }
        r->regle.lier(prop(g.chemin));
        r->regle.remettre();
        if (g.depuis > 0) r->regle.prop()->setVisible(false);
    }
}

void Ecran::prendreLaMain(RegleDeclaree& r)
{
    r.menee = true;
    menante_ = &r;
    if (!r.regle.prop()) r.regle.lier(prop(r.reglages.chemin));
    if (r.reglages.depuis > 0) r.regle.prop()->setVisible(true);
}

void Ecran::lireRegles()
{
    for (auto& r : regles_) {
        if (!r->menee) {
            if (etape < r->reglages.depuis) {
                // The set-up may have shown it again (restaurerTout).
                if (Prop* p = r->regle.prop().get()) p->setVisible(false);
                continue;
            }
            // `etape` is written only after the loop, so if several rulers start on one tick, the
            // last declared leads.
            prendreLaMain(*r);
        }
        // A prop made again when its frame was left and entered again.
        if (!r->regle.prop()) r->regle.lier(prop(r->reglages.chemin));
        if (r->regle.actualiser() && r->reglages.progressive) r->regle.progressive(r->regle.etape());
    }
    // With `decalage` 4, a ruler at step 2 gives `etape` 6; a negative sum becomes 0 instead of
    // wrapping to a huge unsigned value.
    if (menante_) etape = static_cast<unsigned>(std::max(0, menante_->regle.etape() + menante_->reglages.decalage));
}

void Ecran::appliquerEtapeDifferee()
{
    if (!etapeDifferee_) return;
    etape = *etapeDifferee_;
    etapeDifferee_.reset();
}

void Ecran::rendreInerte()
{
    // A step still pending would otherwise be applied to the shared counter later.
    etapeDifferee_.reset();
    for (auto& d : deplacements_) d->lacher();
    vivants_.toutInerte();
}

}

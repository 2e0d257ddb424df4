#include "framework/shell/Ecran.h"
#include "framework/shell/CoquilleActivite.h"

namespace lab::fw {

Ecran::Ecran(CoquilleActivite& a)
    : vivants_([&a] { return a.racine(); }),
      activite(a),
      etape(a.etape_),
      actionFin(a.actionFin_)
{
}

Ecran::~Ecran() = default;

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
    deplacements_.push_back(std::make_unique<Deplacement>(
        activite.scope(), [this](const QString& chemin) { return activite.prop(chemin); }, std::move(r)));
    return *deplacements_.back();
}

Regle& Ecran::regle(const QString& chemin, int decalage)
{
    regle_.emplace(chemin, Regle());
    decalageRegle_ = decalage;
    return regle_->second;
}

void Ecran::lierRegle()
{
    if (!regle_) return;
    regle_->second.lier(prop(regle_->first));
    regle_->second.remettre();
}

void Ecran::rendreInerte()
{
    for (auto& d : deplacements_) d->lacher();
    vivants_.toutInerte();
}

}

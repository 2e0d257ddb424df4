#pragma once
// One activity screen: its own state, set-up, per-tick update and exit. The
// shell owns the screen objects and runs them: the entry values and the
// set-up on every entry (the set-up again for "Recommencer l'activité"), the
// update on every tick while the screen shows, the exit actions on leaving.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>
#include "framework/controls/Controls.h"
#include "framework/shell/Deplacement.h"
#include "framework/shell/Description.h"
#include "framework/shell/Vivacite.h"
#include "platform/Prop.h"

namespace lab::fw {

class CoquilleActivite;

class Ecran {
public:
    explicit Ecran(CoquilleActivite& activite);
    virtual ~Ecran();
    Ecran(const Ecran&) = delete;
    Ecran& operator=(const Ecran&) = delete;

    DescriptionEcran description;

    // --- the screen's parts, in the order the shell runs them
    // Entry values, on every entry, before the set-up.
    virtual void valeursEntree() {}
    // The screen's set-up (initialiserImgK), after the shell's common one.
    virtual void initialiserImg() {}
    // Handlers attached once on every entry, after the set-up.
    virtual void gestionnairesPermanents() {}
    // The screen's own update (actualiserImgK), on every tick after the panel,
    // the step label, the bubble, the ruler and the gating.
    virtual void actualiserImg(Event&) {}
    // Exit actions: on "Activité suivante", and on "Recommencer tout" unless
    // sortieIndex says otherwise.
    virtual void sortie() {}
    virtual void sortieIndex() { sortie(); }

    // --- what the shell and the tests see of it
    TableVivacite& vivants() { return vivants_; }
    const std::vector<std::unique_ptr<Deplacement>>& deplacements() const { return deplacements_; }
    Regle* regle() { return regle_ ? &regle_->second : nullptr; }
    int decalageRegle() const { return decalageRegle_; }
    // The ruler linked to its prop of this entry, back to its step 0.
    void lierRegle();
    // Ends every drag of the screen and makes every gated prop inert.
    void rendreInerte();

protected:
    TableVivacite vivants_;
    CoquilleActivite& activite;
    // The step counter and the step timer's flag, the shell's.
    unsigned& etape;
    bool& actionFin;

    PropRef prop(const QString& chemin) const;
    bool existe(const QString& chemin) const;
    const QString& texte(const QString& nom) const;
    // The four panel lines: a text's name, `vide` or `garder` (see Textes.h).
    void lignes(const char* l1, const char* l2, const char* l3, const char* l4);
    // Line n as several texts joined (see CoquilleActivite::ecrireLigneJointe).
    void ligneJointe(int n, std::initializer_list<const char*> noms);
    void minuteur();
    // The current step is one of those given (for gating rows).
    std::function<bool()> aEtapes(std::initializer_list<unsigned> etapes) const { return fw::aEtapes(etape, etapes); }

    // Back to their authored state on this screen: the props named, or every
    // prop of the screen (the shell's own props excepted). Gated props keep
    // the pointer flags of their rows.
    void restaurer(std::initializer_list<const char*> chemins);
    void restaurerTout();

    // A drag-and-drop prop of this screen.
    Deplacement& deplacement(Deplacement::Reglages r);
    // The screen's step ruler: read on every tick, `etape` = its step + decalage.
    Regle& regle(const QString& chemin, int decalage = 0);
    // Leaves this screen for k by its own logic (k may continue this update).
    void quitterVers(int k);
    int ecranCourant() const;
    Scope& scope() const;

private:
    std::vector<std::unique_ptr<Deplacement>> deplacements_;
    std::optional<std::pair<QString, Regle>> regle_;
    int decalageRegle_ = 0;
};

}

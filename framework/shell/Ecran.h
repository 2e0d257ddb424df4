#pragma once
// One activity screen: its own state, set-up, per-tick update and exit. The
// shell owns the screen objects and runs them: the entry values and the
// set-up on every entry (the set-up again for "Recommencer l'activité"), the
// update on every tick while the screen shows, the exit actions on leaving.
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "framework/controls/Controls.h"
#include "framework/shell/Deplacement.h"
#include "framework/shell/Description.h"
#include "framework/shell/Vivacite.h"
#include "platform/Prop.h"

namespace lab::fw {

class CoquilleActivite;
class Ecran;

// A prop of a screen by its path, looked up on first use and again only once
// the prop found has gone (its frame left, taken off the display): a screen's
// update holds these instead of looking its props up on every tick.
class PropEcran {
public:
    PropEcran(const Ecran& ecran, QString chemin) : ecran_(&ecran), chemin_(std::move(chemin)) {}
    const PropRef& operator()() const;
    Prop* operator->() const { return operator()().operator->(); }

private:
    const Ecran* ecran_;
    QString chemin_;
    mutable PropRef prop_;
};

// One PropEcran for each path, in their order (a row of dishes, of labels).
template <std::size_t N>
std::array<PropEcran, N> propsEcran(const Ecran& ecran, const QString (&chemins)[N])
{
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<PropEcran, N>{PropEcran(ecran, chemins[I])...};
    }(std::make_index_sequence<N>());
}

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
    // Exit actions: on "Activité suivante" and quitterVers, and on
    // "Recommencer tout" unless sortieIndex says otherwise.
    virtual void sortie() {}
    virtual void sortieIndex() { sortie(); }

    // --- what the shell and the tests see of it
    TableVivacite& vivants() { return vivants_; }
    const std::vector<std::unique_ptr<Deplacement>>& deplacements() const { return deplacements_; }
    // The n-th ruler declared (0: the first), or none.
    Regle* regle(std::size_t n = 0) { return n < regles_.size() ? &regles_[n]->regle : nullptr; }
    // The set-up of the rulers: each linked to its prop of this entry and
    // back to its step 0; a ruler from a later step is hidden.
    void lierRegles();
    // On every tick, before the gating: a ruler takes over once `etape`
    // reaches its `depuis`; the one that took over last sets `etape`.
    void lireRegles();
    // The step given to differerEtape, once the rows have run.
    void appliquerEtapeDifferee();
    // Ends every drag of the screen and makes every gated prop inert.
    void rendreInerte();

protected:
    TableVivacite vivants_;
    CoquilleActivite& activite;
    // The step counter and the step timer's flag, the shell's.
    unsigned& etape;
    bool& actionFin;

    PropRef prop(const QString& chemin) const;
    friend class PropEcran;
    bool existe(const QString& chemin) const;
    const QString& texte(const QString& nom) const;
    // The four panel lines: a text's name, `vide` or `garder` (see Textes.h).
    void lignes(const char* l1, const char* l2, const char* l3, const char* l4);
    // Line n as several texts joined (see CoquilleActivite::ecrireLigneJointe).
    void ligneJointe(int n, std::initializer_list<const char*> noms);
    void minuteur();
    // Step k from the end of this tick's rows: the rows after this one still
    // see the current step; the label, the gating and the handlers see k.
    void differerEtape(unsigned k) { etapeDifferee_ = k; }
    // The current step is one of those given (for gating rows).
    std::function<bool()> aEtapes(std::initializer_list<unsigned> etapes) const { return fw::aEtapes(etape, etapes); }

    // Back to their authored state on this screen: the props named, or every
    // prop of the screen (the shell's own props excepted). Gated props keep
    // the pointer flags of their rows.
    void restaurer(std::initializer_list<const char*> chemins);
    void restaurerTout();

    // A drag-and-drop prop of this screen.
    Deplacement& deplacement(Deplacement::Reglages r);
    // A step ruler of this screen (several may be declared).
    struct ReglagesRegle {
        QString chemin;          // the ruler prop; its step is its frame - 1
        int decalage = 0;        // `etape` = the ruler's step + decalage
        unsigned depuis = 0;     // it sets `etape` from this step on; hidden before
        bool progressive = false;  // buttons beyond the next step dimmed (Regle::progressive)
    };
    Regle& regle(ReglagesRegle r);
    // Leaves this screen for k by its own logic: as "Activité suivante" does
    // (sortie() included) when k has an update of its own; nothing is left
    // when k continues this update.
    void quitterVers(int k);
    int ecranCourant() const;
    Scope& scope() const;

private:
    std::vector<std::unique_ptr<Deplacement>> deplacements_;
    struct RegleDeclaree {
        ReglagesRegle reglages;
        Regle regle;
        bool menee = false;  // it has taken over since the set-up
    };
    void prendreLaMain(RegleDeclaree& r);
    std::vector<std::unique_ptr<RegleDeclaree>> regles_;
    RegleDeclaree* menante_ = nullptr;
    std::optional<unsigned> etapeDifferee_;
};

}

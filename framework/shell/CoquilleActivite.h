#pragma once
// The activity shell: the index with its options, the activity screens (one
// object each) with their entry, set-up and per-tick update, the navigation
// buttons, the text panel, the bubble, the step counter and the step timer,
// then the quiz. An activity derives from it, gives its description to the
// constructor, adds its screens, and the module's entry starts it
// (LAB_ACTIVITE).
#include <QString>
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include "framework/quiz/HoteQuiz.h"
#include "framework/quiz/Illustration.h"
#include "framework/shell/Description.h"
#include "framework/shell/Ecran.h"
#include "platform/Module.h"
#include "platform/Prop.h"
#include "platform/Scope.h"

namespace lab::fw {

class MoteurQuestions;

class CoquilleActivite : public Module, public HoteQuiz {
public:
    // `classes` defines the activity's prop classes on the scope before its
    // root is created; `illustration` is what the quiz picture does per frame.
    CoquilleActivite(Scope& scope, DescriptionActivite description, TableIllustration illustration = {},
                     std::function<void(Scope&)> classes = {});
    ~CoquilleActivite() override;

    // Screen k, built with `args`; the shell owns it.
    template <class E, class... A>
    E& ecran(int k, A&&... args)
    {
        auto e = std::make_unique<E>(std::forward<A>(args)...);
        E& ref = *e;
        ecrans_[k] = std::move(e);
        return ref;
    }

    // Registers the controls and the quiz, creates the root, enters the index.
    void demarrer();

    // --- what screens, tests and tools see
    Scope& scope() const { return scope_; }
    PropRef racine() const { return racine_; }
    // A prop by dotted path from the root; a path that names no prop is an
    // authoring fault (logged once). exists() probes without a fault.
    PropRef prop(const QString& chemin) const { return racine_->find(chemin); }
    bool existe(const QString& chemin) const { return racine_->exists(chemin); }
    // A numbered text; a name the activity does not have is an authoring fault.
    const QString& texte(const QString& nom) const;
    const DescriptionActivite& description() const { return description_; }
    Ecran* ecranObjet(int k) const;
    const DescriptionEcran& descriptionEcran(int k) const;
    int ecranCourant() const { return ecranCourant_; }
    int ecranQuestions() const { return description_.numeroEcranQuestions; }
    bool estEcranActivite(int k) const { return k > 1 && k < ecranQuestions(); }
    unsigned etapeCourante() const { return etape_; }
    bool actionFinie() const { return actionFin_; }
    const QString& ligne(int n) const { return lignes_[n - 1]; }
    MoteurQuestions& quiz() const { return *quiz_; }
    bool boucleAttachee(int k) const;

    // --- moves (the navigation buttons' handlers, and tests)
    void allerEcran(int k);
    void quitterVers(int k);
    void poursuivre(Event& e);
    void allerIndex(Event& e);
    void reset(Event& e);

    // The panel's text from its four lines, by layout.
    static QString textePanneau(MiseEnPage m, const QString (&lignes)[4]);
    // The index's hover preview (an option's over and out).
    void survoler(Event& e);
    void arreterSurvol(Event& e);

    // --- for screens
    // The four panel lines: a text's name ("message201", with line breaks
    // before or after it where the layout joins lines without them:
    // "message20\n", "\n" alone for an empty line), `vide`, or `garder`.
    void ecrireLignes(const char* l1, const char* l2, const char* l3, const char* l4);
    // Line n (1 to 4) as the texts named, joined with nothing between them,
    // each name with its own line breaks around it ("\nmessage482\n"). Up to
    // four literal names; the same names again write nothing.
    void ecrireLigneJointe(int n, std::initializer_list<const char*> noms);
    void minuteur();
    // The props the shell places itself (panel, step label, bubble, buttons).
    bool estPropCoquille(const QString& nom) const;

private:
    friend class Ecran;
    void entreeIndex();
    void entreeActivite(int k);
    void initialiserEcran(int k);
    void sortirEcran(int k, bool versIndex);
    void allerActivite(int option);
    void supprimerFonctionsSurvol();
    int boucleDe(int k) const;
    int suivantDe(int k) const;
    int resetDe(int k) const;
    void attacherBoucle(int k);
    void detacherBoucle(int k);
    void boucle(int k, Event& e);
    void ecrirePanneau(const DescriptionEcran& d);
    QString texteBulle(int k) const;
    void assignerTextes();
    void verifierDescription() const;
    void donnerChrono(Event& e);
    void donnerFin(Event& e);

public:
    // What the quiz asks of its host.
    Scope& scopeQuiz() const override { return scope_; }
    PropRef propQuiz(const QString& chemin) const override { return prop(chemin); }
    PropRef racineQuiz() const override { return racine_; }
    const ParametresQuiz& parametresQuiz() const override { return description_.quiz; }
    bool quizAffiche() const override { return ecranCourant_ == ecranQuestions(); }
    void viderLignesQuiz() override;
    void allerResultats() override { allerEcran(ecranQuestions() + 1); }
    void allerIndexDepuisQuiz() override { allerEcran(1); }

private:

    Scope& scope_;
    DescriptionActivite description_;
    TableIllustration illustration_;
    std::function<void(Scope&)> classes_;
    PropRef racine_;
    std::map<int, std::unique_ptr<Ecran>> ecrans_;
    std::unique_ptr<MoteurQuestions> quiz_;
    std::map<QString, QString> textes_;
    mutable std::set<QString> textesManquants_;

    int ecranCourant_ = 0;
    unsigned etape_ = 0;
    bool actionFin_ = false;
    QString lignes_[4];
    const char* nomsLignes_[4] = {};
    std::array<const char*, 4> joints_[4] = {};

    // What the update last wrote, so that it writes only on a change.
    unsigned revisionLignes_ = 0;
    unsigned revisionPanneau_ = ~0u;
    int ecranPanneau_ = 0;
    PropRef panneau_;     // the panel the lines go to on the screen shown
    QString texteEcrit_;  // what they last wrote there
    unsigned etapeEcrite_ = ~0u;
    // A screen with steps of its own has been set up since the module started.
    bool etapePosee_ = false;
    int ecranBulle_ = 0;
    PropRef texteBulleEcrit_;
};

}

// Exports the entry point of an activity module whose controller is `Class`
// (a CoquilleActivite built from the module's scope).
#define LAB_ACTIVITE(Class)                                                                          \
    extern "C" __attribute__((visibility("default"))) lab::Module* lab_module_create(lab::Scope& s) \
    {                                                                                                \
        auto* a = new Class(s);                                                                      \
        a->demarrer();                                                                               \
        return a;                                                                                    \
    }

#pragma once
// The recognition of ions activity, module "AC305_recIons". It runs on no
// shell: a start screen (1) with two buttons, the reagent bench (2) where a
// bottle is put on the bench, the test bench (3) where the six tubes meet
// its drops one at a time, then the quiz (4) and its results (5), run by the
// framework's quiz without the shell.
#include <QString>
#include <array>
#include <memory>
#include "activities/AC305_recIons/EcranDepart.h"
#include "activities/AC305_recIons/EcranEssais.h"
#include "activities/AC305_recIons/EcranReactifs.h"
#include "framework/quiz/HoteQuiz.h"
#include "platform/Module.h"
#include "platform/Prop.h"

namespace lab {
class Scope;
}
namespace lab::fw {
class MoteurQuestions;
}

namespace ac305 {

class AC305_recIons : public lab::Module {
public:
    static constexpr int kEcranDepart = 1;
    static constexpr int kEcranReactifs = 2;
    static constexpr int kEcranEssais = 3;
    static constexpr int kEcranQuestions = 4;
    // Slots of the bench props, from the top (slot 1) down.
    static constexpr int kPlans = 13;

    explicit AC305_recIons(lab::Scope& scope);
    ~AC305_recIons() override;

    // Creates the root and enters the start screen.
    void demarrer();

    // --- what screens, tests and tools see
    lab::Scope& scope() const { return scope_; }
    lab::PropRef racine() const { return racine_; }
    lab::PropRef prop(const QString& chemin) const { return racine_->find(chemin); }
    bool existe(const QString& chemin) const { return racine_->exists(chemin); }
    // The screen shown: the root's frame (the quiz moves to the results itself).
    int ecranCourant() const { return racine_ ? racine_->currentFrame() : 0; }
    int ecranQuestions() const { return kEcranQuestions; }
    const lab::fw::ParametresQuiz& parametresQuiz() const { return quiz_->parametresQuiz(); }
    lab::fw::MoteurQuestions& quiz() const { return quiz_->quiz(); }
    EcranDepart& depart() { return depart_; }
    EcranReactifs& reactifs() { return reactifs_; }
    EcranEssais& essais() { return essais_; }

    // To screen k, with its entry.
    void allerEcran(int k);

    // --- state
    bool experienceNaOH = false;
    bool experienceAgNO3 = false;
    // The summary of the twelve tests, made anew on every entry of the start
    // screen; off the display until "Poursuivre" shows it.
    lab::PropRef bilan;
    unsigned nombreOccurences = 0;
    // plan[K], K from 1 to 13: the position of slot K, counted on entering
    // screen 2 (kept within the display's range).
    std::array<int, kPlans + 1> plan{};

    // --- stacking
    void prendrePlans();
    void gererPlans();
    void gererPlans2();
    void empilerDessous();
    void empiler(const QString& chemin, int position);
    void empiler(const lab::PropRef& p, int position);

    // The panel shows one message at a time.
    void ecrire(const QString& message);

    // --- what props run through their reference to the controller
    void masquerBouchonFlacon() { reactifs_.masquerBouchonFlacon(); }
    void montrerPrecipite() { essais_.montrerPrecipite(); }
    void allerAuxQuestions() { essais_.allerAuxQuestions(); }
    // The summary's cell of a reagent (1 soda, 2 silver nitrate) and a tube.
    lab::PropRef cellule(int reactif, int tube) const;
    // A new summary, every cell covered.
    void nouveauBilan();

private:

    lab::Scope& scope_;
    std::unique_ptr<lab::fw::HoteQuizAutonome> quiz_;
    lab::PropRef racine_;
    std::array<lab::PropRef, 12> cellules_;  // cac11 .. cac16, cac21 .. cac26
    EcranDepart depart_;
    EcranReactifs reactifs_;
    EcranEssais essais_;
};

// The quiz settings: the bank, its numbering "k / 11", the illustration's
// frame from each question's `reponseImage`, the restart `btRecommencerTout`.
lab::fw::ParametresQuiz parametresQuiz();

}

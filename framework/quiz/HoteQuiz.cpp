/*
 * Runs the quiz engine on two successive frames of the scope's root, moving to a frame before
 * calling the engine's entry for it, because that entry looks up the props shown there.
 */
#include "framework/quiz/HoteQuiz.h"
#include "framework/controls/Controls.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Scope.h"

namespace lab::fw {

HoteQuizAutonome::HoteQuizAutonome(Scope& s, ParametresQuiz p, int q, TableIllustration illustration)
    : scope_(s), parametres_(std::move(p)), ecranQuestions_(q)
{
    registerControls(scope_);
    // The engine's constructor registers the quiz classes with its illustration table. The table
    // is therefore filled in place afterwards: swapping the pointer would leave the factories
    // reading the old one.
    quiz_ = std::make_unique<MoteurQuestions>(*this);
    *quiz_->illustration = std::move(illustration);
}

HoteQuizAutonome::~HoteQuizAutonome() = default;

PropRef HoteQuizAutonome::racineQuiz() const { return scope_.root(); }
PropRef HoteQuizAutonome::propQuiz(const QString& chemin) const { return racineQuiz()->find(chemin); }
bool HoteQuizAutonome::quizAffiche() const { return racineQuiz()->currentFrame() == ecranQuestions_; }

void HoteQuizAutonome::allerQuestions()
{
    racineQuiz()->gotoAndStop(ecranQuestions_);
    quiz_->entreeQuestions();
}

void HoteQuizAutonome::allerResultats()
{
    racineQuiz()->gotoAndStop(ecranQuestions_ + 1);
    quiz_->entreeResultats();
}

void HoteQuizAutonome::allerIndexDepuisQuiz()
{
    if (recommencerTout) recommencerTout();
}

}

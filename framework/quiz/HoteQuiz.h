#pragma once
// What the quiz needs of the activity that runs it: its scope and props, its
// quiz settings, and the moves to the results and back to the index.
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include "framework/quiz/Illustration.h"
#include "platform/Prop.h"

namespace lab {
class Scope;
}

namespace lab::fw {

// Which value of a question gives the illustration's frame.
enum class CadreIllustration { id, reponseImage };

// Which button restarts from the quiz screen.
enum class BoutonRecommencer { btIndex, btRecommencerTout };

// What the entry of the quiz screen clears.
struct NettoyageQuestions {
    bool viderPanneau = true;
    bool viderLignes = false;
    QString propACacher;       // hidden and placed at pointPropACacher
    QPointF pointPropACacher;
    bool cacherBulle = true;

    static NettoyageQuestions aucun() { return {false, false, {}, {}, false}; }
};

// The quiz settings of one activity. The bank and the illustration name one
// lesson's files and props: each activity gives them.
struct ParametresQuiz {
    QString cheminBanque;          // program-relative, "xml/....xml"
    unsigned nombreQuestions = 0;  // what the bank holds
    QString illustration;          // the illustration prop, "imageReponse"
    bool numeroAvecTotal = true;   // "3 / 13" rather than "3"
    CadreIllustration cadreIllustration = CadreIllustration::id;
    BoutonRecommencer boutonRecommencer = BoutonRecommencer::btIndex;
    NettoyageQuestions nettoyageQuestions;
};

class HoteQuiz {
public:
    virtual ~HoteQuiz() = default;
    virtual Scope& scopeQuiz() const = 0;
    virtual PropRef propQuiz(const QString& chemin) const = 0;
    virtual PropRef racineQuiz() const = 0;
    virtual const ParametresQuiz& parametresQuiz() const = 0;
    // The quiz screen is the one shown.
    virtual bool quizAffiche() const = 0;
    virtual void viderLignesQuiz() = 0;
    virtual void allerResultats() = 0;
    virtual void allerIndexDepuisQuiz() = 0;
};

}

namespace lab::fw {

class MoteurQuestions;

// The quiz, its score bar and its results for an activity that is not a
// shell: the quiz screen q and the results q + 1 are frames of the root, and
// the activity says where "Recommencer tout" leads. Built before the root is
// created (it registers the controls and the quiz classes on the scope).
class HoteQuizAutonome : public HoteQuiz {
public:
    HoteQuizAutonome(Scope& scope, ParametresQuiz parametres, int ecranQuestions, TableIllustration illustration = {});
    ~HoteQuizAutonome() override;

    // Shows the quiz screen and starts its bank from the first question.
    void allerQuestions();
    MoteurQuestions& quiz() const { return *quiz_; }
    int ecranQuestions() const { return ecranQuestions_; }
    // What "Recommencer tout" does (the quiz's restart button); none: nothing.
    std::function<void()> recommencerTout;

    Scope& scopeQuiz() const override { return scope_; }
    PropRef propQuiz(const QString& chemin) const override;
    PropRef racineQuiz() const override;
    const ParametresQuiz& parametresQuiz() const override { return parametres_; }
    bool quizAffiche() const override;
    void viderLignesQuiz() override {}
    void allerResultats() override;
    void allerIndexDepuisQuiz() override;

private:
    Scope& scope_;
    ParametresQuiz parametres_;
    int ecranQuestions_;
    std::unique_ptr<MoteurQuestions> quiz_;
};

}

#pragma once
#include <QString>
#include <memory>
#include "framework/quiz/BanqueQuestions.h"
#include "framework/quiz/HoteQuiz.h"
#include "framework/quiz/Illustration.h"
#include "platform/Handlers.h"
#include "platform/Prop.h"
#include "platform/TextFormat.h"

namespace lab::fw {

// The quiz of an activity: the quiz screen q (the bank's questions in file
// order, each answer scored at once and drawn on the score bar) and the
// results screen q + 1 (the counts and the mark out of 20). Its state lives
// here, in the activity's controller, and outlasts the two screens; only the
// entry of the quiz screen resets it.
class MoteurQuestions {
public:
    // Also defines the quiz classes on the controller's scope (registerQuiz),
    // with `illustration` as the illustration's table.
    explicit MoteurQuestions(HoteQuiz& c);
    virtual ~MoteurQuestions();
    MoteurQuestions(const MoteurQuestions&) = delete;
    MoteurQuestions& operator=(const MoteurQuestions&) = delete;

    // What the activity's illustration does on each frame. The activity fills
    // it before the quiz screen is entered (each entry's illustration reads it).
    std::shared_ptr<TableIllustration> illustration;

    // --- state
    int note = 0;
    unsigned noteMax = 0;
    unsigned nbr = 0;  // right answers
    unsigned nmr = 0;  // wrong answers
    unsigned nnr = 0;  // "Je ne sais pas"
    unsigned numero = 0;           // index of the question shown
    unsigned nombreDeDonnees = 0;  // n, the number of questions
    QString reponse;               // digit of the option released: "1" .. "5"
    int noteFinale = 0;
    TextFormat formatJauneGras;
    BanqueQuestions arboXML;       // the parsed bank; not loaded until the load completes
    // Bumped by every entry of the quiz screen: a load started by an earlier
    // visit is discarded.
    unsigned visite = 0;

    // Where a visit of the quiz screen stands.
    enum class Etat { chargement, attente, repondu };
    Etat etat = Etat::chargement;

    // --- screens
    virtual void entreeQuestions();
    virtual void entreeResultats();

    // --- handlers
    void chargementXMLTermine(const QString& texte);
    void allerImage1(Event& e);
    void allerImage2(Event& e);
    void allerImage3(Event& e);
    void verifierReponse(Event& e);
    void poursuivreQuest(Event& e);
    void recommencerTout(Event& e);

    // --- score bar
    void actualiserNote();
    void actualiserPositif();
    void actualiserNegatif();
    void actualiserNotemax();

    // --- helpers
    void afficherQuestion(unsigned i);
    const Question& questionCourante() const { return arboXML.question(numero); }
    // The frame of the illustration for a question.
    int cadreDe(const Question& q) const;
    // note * 10 / n rounded half up, 0 when negative or when there is no question.
    static int calculerNoteFinale(int note, unsigned n);
    QString nomBoutonRecommencer() const;

protected:
    HoteQuiz& c_;

private:
    PropRef prop(const QString& chemin) const;
    PropRef option(int k) const;
    bool varianteImage() const;
    // Lets a completion tell whether this engine still exists.
    std::shared_ptr<int> vivant_ = std::make_shared<int>(0);
};

}

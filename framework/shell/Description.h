#pragma once
// The values by which an activity sets up the shell and the quiz.
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>
#include "framework/quiz/HoteQuiz.h"
#include "framework/shell/Textes.h"

namespace lab::fw {

// How the update joins the four panel lines.
enum class MiseEnPage { standard, sautsSimples, sansSaut, secondPanneau };

struct OptionIndex {
    QString titre;
    int ecran = 0;
};

// Hover preview of the index: options 1 to `nombre` get the hand cursor and
// the over and out actions. Without actions, the preview prop `prop` goes to
// its frames `imageSurvol` / `imageRepos`. A preview with neither is an
// authoring fault, unless it says `sansApercu` (curseurSeul): then the
// options only get the hand cursor and hovering shows nothing.
struct ApercuSurvol {
    int nombre = 5;
    QString prop;
    int imageSurvol = 2;
    int imageRepos = 1;
    std::function<void()> survol;
    std::function<void()> finSurvol;
    bool sansApercu = false;

    static ApercuSurvol curseurSeul(int nombre)
    {
        ApercuSurvol a;
        a.nombre = nombre;
        a.sansApercu = true;
        return a;
    }
};

// The description of one activity screen K (2 to q-1), filled by its screen
// object's constructor.
struct DescriptionEcran {
    std::optional<QString> etiquetteSuite = QStringLiteral("Activité suivante");
    bool avecReset = true;
    MiseEnPage miseEnPage = MiseEnPage::standard;
    int ecranSuivant = 0;  // 0: K + 1
    int ecranReset = 0;    // 0: K
    int ecranBoucle = 0;   // 0: K; another screen whose update goes on while K shows
    bool avecEtape = true;
    // The screen keeps no step of its own: its label shows the step as the
    // last screen left it, empty while no screen has set one.
    bool etapeHeritee = false;
    bool avecBulle = true;
    // The bubble text: text names joined by line breaks, "" for an empty line.
    std::vector<QString> texteBulle;
};

struct DescriptionActivite {
    std::vector<OptionIndex> optionsIndex;
    // Text names of the introduction, "" for an empty line.
    std::vector<QString> introIndex = {QStringLiteral("message10"), QStringLiteral("message11"),
                                       QStringLiteral("message12"), QStringLiteral("message13"),
                                       QStringLiteral("message14"), QString(), QStringLiteral("message15")};
    std::optional<ApercuSurvol> apercuSurvol = ApercuSurvol{};
    // The activity's own actions on entering the index.
    std::function<void()> miseEnPlaceIndex;
    int numeroEcranQuestions = 6;
    std::optional<int> dureeMinuteur = 1;
    bool bulleRefermee = true;
    bool etiquetEtapeMasquee = false;
    ParametresQuiz quiz;
    // The numbered texts; message90 to message95 are the shell's unless given here.
    std::span<const TexteNumerote> textes;
};

}

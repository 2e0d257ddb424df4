#pragma once
#include <QPointF>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include "platform/Handlers.h"

namespace lab::fw {

// How the update joins the four panel lines.
enum class MiseEnPage { standard, sautsSimples, sansSaut, secondPanneau };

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

struct OptionIndex {
    QString titre;
    int ecran = 0;
};

// Hover preview of the index: options 1 to `nombre` get the hand cursor and
// the over and out actions. Without actions, the preview prop goes to its
// frames `imageSurvol` / `imageRepos`.
struct ApercuSurvol {
    int nombre = 5;
    QString prop = QStringLiteral("bunsen0");
    int imageSurvol = 2;
    int imageRepos = 1;
    std::function<void()> survol;
    std::function<void()> finSurvol;
};

// One activity screen K (2 to q-1).
struct DescriptionEcran {
    std::optional<QString> etiquetteSuite = QStringLiteral("Activité suivante");
    bool avecReset = true;
    std::function<void()> actionsSortie;
    std::optional<std::function<void()>> actionsSortieIndex;  // default: actionsSortie
    MiseEnPage miseEnPage = MiseEnPage::standard;
    int ecranSuivant = 0;  // 0: K + 1
    int ecranReset = 0;    // 0: K
    int ecranBoucle = 0;   // 0: K
    bool avecEtape = true;
    bool avecBulle = true;

    // The screen's own parts.
    std::function<void()> valeursEntree;             // entry values, before the set-up
    std::function<void()> initialiser;               // initialiserImgK, after the common set-up
    std::function<void(Event&)> actualiser;          // actualiserImgK, after panel, step label and bubble
    std::function<void()> gestionnairesPermanents;   // handlers attached once on entry
    // The bubble text: text names joined by line breaks, "" for an empty line.
    std::vector<QString> texteBulle;
};

// The values by which an activity sets up the shell and the quiz. Defaults are
// those of the combustion of methane activity.
struct DescriptionActivite {
    std::vector<OptionIndex> optionsIndex;
    std::vector<QString> introIndex = {QStringLiteral("message10"), QStringLiteral("message11"),
                                       QStringLiteral("message12"), QStringLiteral("message13"),
                                       QStringLiteral("message14"), QString(), QStringLiteral("message15")};
    std::optional<ApercuSurvol> apercuSurvol = ApercuSurvol{};
    std::function<void()> miseEnPlaceIndex;
    int numeroEcranQuestions = 6;
    std::optional<int> dureeMinuteur = 1;
    QString cheminBanque = QStringLiteral("xml/C406_questMethane.xml");
    bool numeroAvecTotal = true;
    QString illustration = QStringLiteral("imageReponse");
    CadreIllustration cadreIllustration = CadreIllustration::id;
    BoutonRecommencer boutonRecommencer = BoutonRecommencer::btIndex;
    NettoyageQuestions nettoyageQuestions;
    bool bulleRefermee = true;
    bool etiquetEtapeMasquee = false;
    std::map<int, DescriptionEcran> ecrans;
};

}

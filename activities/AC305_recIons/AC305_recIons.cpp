/*
 * Moves the activity from screen to screen and keeps what the screens share: the two reagent
 * flags, the summary with its held cells, and the stacking slots. allerEcran puts the root on a
 * bench or start frame and then calls that screen's entrer, or hands over to the quiz. The slots
 * are counted on entering the reagent bench and used again on the test bench, so prendrePlans has
 * to run before gererPlans or gererPlans2.
 */
#include "activities/AC305_recIons/AC305_recIons.h"
#include <algorithm>
#include "activities/AC305_recIons/Classes.h"
#include "framework/quiz/MoteurQuestions.h"
#include "framework/shell/Empilement.h"
#include "platform/Scope.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac305 {

ParametresQuiz parametresQuiz()
{
    ParametresQuiz p;
    p.cheminBanque = u"xml/QC305_recIons.xml"_s;
    p.nombreQuestions = 11;
    p.illustration = u"imageReponse"_s;
    p.numeroAvecTotal = true;
    p.cadreIllustration = CadreIllustration::reponseImage;
    p.boutonRecommencer = BoutonRecommencer::btRecommencerTout;
    p.nettoyageQuestions = NettoyageQuestions::aucun();
    return p;
}

// The screens' constructors already call scope(), so scope_ has to stay declared ahead of them.
// The root is still null here and comes with demarrer().
AC305_recIons::AC305_recIons(Scope& s) : scope_(s), depart_(*this), reactifs_(*this), essais_(*this)
{
    // The quiz registers the controls and its own classes; the illustration
    // has no actions of its own (its class keeps the frame it is sent to).
    quiz_ = std::make_unique<HoteQuizAutonome>(scope_, ac305::parametresQuiz(), kEcranQuestions);
    quiz_->recommencerTout = [this] { allerEcran(kEcranDepart); };
    definirClasses(scope_, *this);
}

AC305_recIons::~AC305_recIons() = default;

void AC305_recIons::demarrer()
{
    racine_ = scope_.root();
    allerEcran(kEcranDepart);
}

void AC305_recIons::allerEcran(int k)
{
    // Read before the root moves. Going between 2 and 3 keeps the bench props, while 3 to 1 clears
    // them first: entering the start screen replaces bilan, after which the old panel could no
    // longer be reached through it.
    const int avant = ecranCourant();
    const bool banc = avant == kEcranReactifs || avant == kEcranEssais;
    if (banc && k != kEcranReactifs && k != kEcranEssais) essais_.quitterBanc();
    switch (k) {
    case kEcranDepart:
        racine_->gotoAndStop(k);
        depart_.entrer();
        break;
    case kEcranReactifs:
        racine_->gotoAndStop(k);
        reactifs_.entrer();
        break;
    case kEcranEssais:
        racine_->gotoAndStop(k);
        essais_.entrer();
        break;
    case kEcranQuestions:
        quiz_->allerQuestions();
        break;
    default:
        quiz_->allerResultats();
        break;
    }
}

void AC305_recIons::prendrePlans()
{
    nombreOccurences = static_cast<unsigned>(racine_->numChildren());
    // With 20 children slot 1 is position 19 and slot 13 is position 7; with 10, slots 10 to 13
    // all fall on 0.
    for (int k = 1; k <= kPlans; ++k) plan[static_cast<std::size_t>(k)] = std::max(0, static_cast<int>(nombreOccurences) - k);
}

void AC305_recIons::empiler(const PropRef& p, int position) { fw::empiler(p, position); }
void AC305_recIons::empiler(const QString& chemin, int position) { fw::empiler(prop(chemin), position); }

void AC305_recIons::gererPlans()
{
    empiler(u"supportBas"_s, plan[1]);
    empiler(u"supportGauche"_s, plan[2]);
    empiler(u"flaconNaOH"_s, plan[3]);
    empiler(u"flaconAgNO3"_s, plan[4]);
    for (int k = 1; k <= 6; ++k) empiler(u"tub"_s + QString::number(k), plan[static_cast<std::size_t>(4 + k)]);
    empilerDessous();
}

// The left shelf, the right shelf and the bench at the bottom.
void AC305_recIons::empilerDessous()
{
    empiler(u"etagereG"_s, 2);
    empiler(u"etagereD"_s, 1);
    empiler(u"table"_s, 0);
}

void AC305_recIons::gererPlans2()
{
    empiler(u"supportBas"_s, plan[2]);
    // The flags change on the stopper hand's frame 12, after screen 3 is entered, so the first
    // call after the start screen moves neither bottle.
    if (experienceNaOH) {
        empiler(u"flaconNaOH"_s, plan[2]);
        empiler(u"flaconAgNO3"_s, plan[13]);
    }
    if (experienceAgNO3) {
        empiler(u"flaconAgNO3"_s, plan[2]);
        empiler(u"flaconNaOH"_s, plan[13]);
    }
    empiler(u"mainG1"_s, plan[4]);
    empiler(u"supportGauche"_s, plan[5]);
    for (int k = 1; k <= 6; ++k) empiler(u"tub"_s + QString::number(k), plan[static_cast<std::size_t>(5 + k)]);
    empilerDessous();
}

void AC305_recIons::ecrire(const QString& message)
{
    PropRef a = prop(u"affichage"_s);
    if (a->text() != message) a->setText(message);
}

PropRef AC305_recIons::cellule(int reactif, int tube) const
{
    // One row of six per reagent: reagent 2 with tube 3 gives (2 - 1) * 6 + 3 - 1 = 8, the cell
    // cac23. nouveauBilan fills the array with the same formula.
    return cellules_[static_cast<std::size_t>((reactif - 1) * 6 + tube - 1)];
}

void AC305_recIons::nouveauBilan()
{
    bilan = scope_.create(u"BilanExperiences"_s);
    bilan->setName(u"bilan"_s);
    // Held, for the check of every tick.
    for (int r : {1, 2})
        for (int k = 1; k <= 6; ++k)
            cellules_[static_cast<std::size_t>((r - 1) * 6 + k - 1)] = bilan->child(u"cac%1%2"_s.arg(r).arg(k));
}

}

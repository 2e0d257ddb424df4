/*
 * Binds short actions to chosen frames of a prop, so that a spoon's contents appear or vanish as
 * its animation reaches them.
 */
#include "framework/controls/MainAnimee.h"
#include <utility>
#include "framework/controls/Classes.h"
#include "platform/Scope.h"

namespace lab::fw {

void MainAnimee::sur(int image, std::function<void()> action) { prop().setFrameAction(image, std::move(action)); }

// The path is resolved again at each call and no reference is kept, so an action works on the
// child that exists when its frame comes.
PropRef MainAnimee::enfant(const QString& chemin) const { return prop().find(chemin); }

void MainAnimee::envoyer(const QString& chemin, int image) const { enfant(chemin)->gotoAndStop(image); }

MainCuillereDeplace::MainCuillereDeplace(Prop& p, QString cuilleree) : MainAnimee(p), cuilleree_(std::move(cuilleree))
{
    sur(1, [this] { enfant(cuilleree_)->setVisible(false); prop().stop(); });
    sur(11, [this] { enfant(cuilleree_)->setVisible(true); prop().stop(); });
}

MainCuillereVerse::MainCuillereVerse(Prop& p, QString cuilleree) : MainAnimee(p), cuilleree_(std::move(cuilleree))
{
    sur(1, [this] { enfant(cuilleree_)->setVisible(true); prop().stop(); });
    sur(4, [this] { enfant(cuilleree_)->setVisible(false); prop().stop(); });
}

void definirMainsSulfateBlanc(Scope& scope)
{
    // Paths start from the prop that carries the class: the fetching hand reaches its spoonful
    // through main, the tipping spoon directly through cuillere.
    scope.defineClass(QStringLiteral("mainCuillereDeplaceBlanc"),
                      fabrique<MainCuillereDeplace>(QStringLiteral("main.cuillere.sulfate")));
    scope.defineClass(QStringLiteral("mainCuillereBlanc"), fabrique<MainCuillereVerse>(QStringLiteral("cuillere.sulfate")));
}

}

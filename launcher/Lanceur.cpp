/*
 * Builds the launcher in order of need: the library and the button, control and panel classes come
 * first, then the scope's root joins the stage. The controller comes last because its constructor
 * enters the main menu at once.
 */
#include "launcher/Lanceur.h"
#include "framework/controls/Controls.h"
#include "launcher/BoutonsLanceur.h"
#include "launcher/PanneauProfesseur.h"
#include "platform/Stage.h"

namespace lab::lanceur {

Lanceur::Lanceur(Stage& stage, const Reglages& reglages) : scope_(std::make_unique<Scope>(stage, QStringLiteral("launcher")))
{
    assets_ = scope_->loadLibrary();
    fw::registerControls(*scope_);
    definirBoutons(*scope_);
    // Read once here and shared by each panel the factory makes.
    auto config = std::make_shared<const ConfigPanneau>(ConfigPanneau::lire(reglages));
    scope_->defineClass(QStringLiteral("avertissementProff"), [config](Prop& p) -> std::unique_ptr<Behaviour> {
        return std::make_unique<PanneauProfesseur>(p, config);
    });
    stage.root().addChild(scope_->root());
    controleur_ = std::make_unique<ControleurLanceur>(*scope_);
}

Lanceur::~Lanceur()
{
    // The module goes first, then everything the launcher owns.
    controleur_.reset();
    scope_->close();
}

}

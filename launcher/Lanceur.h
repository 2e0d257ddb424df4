#pragma once
#include <memory>
#include "launcher/ControleurLanceur.h"
#include "launcher/Reglages.h"

namespace lab {
class Stage;
}

namespace lab::lanceur {

// The launcher on a stage: its scope (assets/launcher), the framework's
// controls and its own classes, its root on the display, and its controller,
// which starts on the main menu.
class Lanceur {
public:
    explicit Lanceur(Stage& stage, const Reglages& reglages = Reglages::compiles());
    ~Lanceur();
    Lanceur(const Lanceur&) = delete;
    Lanceur& operator=(const Lanceur&) = delete;

    // False when the launcher's assets had a fault (it is logged).
    bool assetsCharges() const { return assets_; }
    Scope& scope() { return *scope_; }
    ControleurLanceur& controleur() { return *controleur_; }

private:
    std::unique_ptr<Scope> scope_;
    std::unique_ptr<ControleurLanceur> controleur_;
    bool assets_ = false;
};

}

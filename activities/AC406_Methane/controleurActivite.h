#pragma once
// The combustion of methane activity, module "AC406_Methane": lighting a
// Bunsen burner, the complete combustion and its tests for water and carbon
// dioxide (screen 2), the incomplete combustion and its soot (screen 3), the
// reactants and products on a step ruler (screen 4), the safety rules against
// carbon monoxide (screen 5), then the quiz (screens 6 and 7).
#include <memory>
#include "framework/quiz/Illustration.h"
#include "framework/shell/ControleurActivite.h"

namespace ac406 {

class controleurActivite : public lab::fw::ControleurActivite {
public:
    explicit controleurActivite(lab::Scope& scope);

    // Flags of the shown screen. Screen 3: the magnifier has been let go since
    // the set-up. Screen 5: safety rule 1 (ctrl1) and rule 2 (ctrl2) revealed.
    bool ctrl1 = false;
    bool ctrl2 = false;

    // --- screen 2: complete combustion, tests for water and carbon dioxide
    void initialiserImg2();
    void actualiserImg2(lab::Event& e);
    void allumer(lab::Event& e);
    void prendreAllumette(lab::Event& e);
    void placerAllumette(lab::Event& e);
    void prendreSoucoupe(lab::Event& e);   // screens 2 and 3
    void glisserSoucoupe(lab::Event& e);   // screens 2 and 3
    void lacherSoucoupe(lab::Event& e);    // screens 2 and 3: zone Z2 or Z6
    void prendreSulfate(lab::Event& e);
    void glisserSulfate(lab::Event& e);
    void deposerSulfate(lab::Event& e);
    void prendreTube(lab::Event& e);
    void glisserTube(lab::Event& e);
    void lacherTube(lab::Event& e);
    void prendreBouteille(lab::Event& e);
    void glisserBouteille(lab::Event& e);
    void verserBouteille(lab::Event& e);

    // --- screen 3: incomplete combustion
    void initialiserImg3();
    void actualiserImg3(lab::Event& e);
    void zoomer(lab::Event& e);
    void dezoomer(lab::Event& e);
    void fermerVirole(lab::Event& e);

    // --- screen 4: reactants and products, step ruler
    void initialiserImg4();
    void actualiserImg4(lab::Event& e);

    // --- screen 5: dangers of an incomplete combustion
    void initialiserImg5();
    void actualiserImg5(lab::Event& e);
    void donnerValeurCtrl(lab::Event& e);

protected:
    void assignerTextes() override;

private:
    // Writes the four panel lines of a step row: each a text's name, `vide`
    // (the empty line) or `garder` (the line keeps its value); see Etapes.h.
    void lignes(const char* l1, const char* l2, const char* l3, const char* l4);
    // Gating of screens 2 and 3; with `ecranActif` false every prop of the
    // table is made inert, whatever the step (the screen is being left).
    void gaterEcran2(bool ecranActif);
    void gaterEcran3(bool ecranActif);
    // Leaving a lab screen: nothing of it stays live or dragged.
    void quitterEcran2();
    void quitterEcran3();
    void lacherTout();
};

// The hands whose frames act on their own children (defined on the scope
// before the root is created).
void definirMains(lab::Scope& scope);

// What the quiz illustration reveals, frame by frame.
lab::fw::TableIllustration tableIllustration();

}

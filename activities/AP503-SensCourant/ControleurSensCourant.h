#pragma once
#include <QPointF>
#include "framework/shell/ControleurActivite.h"

// The direction of current activity: the symbols of a simple circuit and its
// switch (screen 2), a motor wired to a battery (screen 3), the diode and its
// one-way traffic analogy (screen 4), the diode's two directions found with
// two leads and a lamp (screen 5), the current loop (screen 6), then the quiz
// (screen 7) and its results (screen 8).
class ControleurSensCourant : public lab::fw::ControleurActivite {
public:
    explicit ControleurSensCourant(lab::Scope& scope);

    // The perspective under which the analogy's signs are posed in 3D.
    static constexpr double kChampVision = 62.410833;
    static constexpr QPointF kCentreProjection{275, 200};

    // --- state of the screens
    bool ctrl1 = false;  // 2: battery seen; 3: clockwise seen; 4: no ruler button held; 5: passing seen
    bool ctrl2 = false;  // 2: switch seen; 3: anticlockwise seen; 5: blocking seen
    bool ctrl3 = false;  // 2: motor seen
    unsigned tensR = 0;  // 3: what a wire joins to the motor's terminal borneR
    unsigned tensN = 0;  // 3: the same for borneN
    int nombreOccurences = 0;  // 3: props on the display when the screen is entered
    int reglagesPerspective = 0;

    // --- screen 2: circuit symbols and switch
    void initialiserImg2();
    void actualiserImg2(lab::Event& e);
    void afficherShema(lab::Event& e);
    void masquerShema(lab::Event& e);
    void presserIterrupteur(lab::Event& e);

    // --- screen 3: motor wiring
    static constexpr double kEchelleFil = 2;  // the wires are shown at twice their size
    void initialiserImg3();
    void actualiserImg3(lab::Event& e);
    // Creates the two wires on the display (if not there) and wires their plugs.
    void creerConducteurs();
    void conducteurPremierPlan();
    void positionnerFicheD();
    void positionnerFicheG();
    void positionnerDepartRotation();
    // A wire's plugs lie one on each of the two terminals.
    bool relie(const QString& fil, const lab::PropRef& a, const lab::PropRef& b) const;
    bool courtCircuit() const;

    // --- screen 4: diode analogy
    void initialiserImg4();
    void actualiserImg4(lab::Event& e);
    void desactiverCtrl1(lab::Event& e);
    void activerCtrl1(lab::Event& e);
    void reglerPerspective(lab::Event& e);

    // --- screen 5: diode with curved leads
    void initialiserImg5();
    void actualiserImg5(lab::Event& e);

    // --- screen 6: current loop
    void initialiserImg6();
    void actualiserImg6(lab::Event& e);
    void dessinerBoucle(lab::Event& e);
    void masquerBoucle(lab::Event& e);
    void onOffInterrupteur(lab::Event& e);

    // Frames of the analogy's car run and of the loop that the screens read.
    static constexpr int kVoiturePassee = 40;
    static constexpr int kBoucleInterrupteur = 75;

protected:
    void assignerTextes() override;

private:
    // Screen 4: the car put where a held ruler button keeps it.
    void poserVoitureTenue(int imageRegle);
    void positionnerFiches(const QString& cote);
    void attacherBoutonsRegle();
};

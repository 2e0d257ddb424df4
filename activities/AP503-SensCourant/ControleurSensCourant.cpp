/*
 * Runs the activity on the direction of the current: the constructor describes the index, the quiz
 * and screens 2 to 6, then demarrer starts the shell on that description. Each screen pairs an
 * initialiser, which puts its props in their starting state, with an update that reads the props'
 * frames or contacts on the tick and sets the text lines. Handlers mostly change a frame or a flag
 * and leave the rest to the next tick. The screens share etape and the ctrl flags, so each
 * initialiser must reset those its own screen uses.
 */
#include "activities/AP503-SensCourant/ControleurSensCourant.h"
#include <algorithm>
#include <memory>
#include "activities/AP503-SensCourant/ClassesSensCourant.h"
#include "activities/AP503-SensCourant/IllustrationSensCourant.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Helpers.h"
#include "platform/Stage.h"

using namespace lab;
using namespace lab::fw;

namespace {
const QString kBr = QStringLiteral("\n");
constexpr int kBoutonsRegle = 7;
}

ControleurSensCourant::ControleurSensCourant(Scope& s) : ControleurActivite(s)
{
    // Comes first because the classes must be known to the scope before its root is created.
    sens_courant::definirClasses(scope);
    // The engine must exist before its illustration table can be replaced through the pointer.
    quiz = std::make_unique<MoteurQuestions>(*this);
    *quiz->illustration = sens_courant::tableIllustration();

    DescriptionActivite& d = description;
    // Each number is the screen its option opens: 2 to 6 are the keys given to d.ecrans below, and
    // 7 is numeroEcranQuestions. To renumber a screen, change both places.
    d.optionsIndex = {{QStringLiteral("Shématiser un circuit électrique avec un moteur"), 2},
                      {QStringLiteral("Faire tourner un moteur"), 3},
                      {QStringLiteral("Qu'est-ce qu'une diode ?"), 4},
                      {QStringLiteral("Quel est le sens du courant ?"), 5},
                      {QStringLiteral("Boucle de courant"), 6},
                      {QStringLiteral("Répondre aux questions"), 7}};
    // These are keys into the texts that assignerTextes fills, not the texts themselves.
    d.introIndex = {QStringLiteral("message10"), QStringLiteral("message11"), QStringLiteral("message12"),
                    QStringLiteral("message13"), QStringLiteral("message14"), QStringLiteral("message15"),
                    QString(), QStringLiteral("message16")};
    // Hovering an option closes the index circuit's switch and turns its motor.
    ApercuSurvol apercu;
    // One preview for each of the six entries of optionsIndex.
    apercu.nombre = 6;
    apercu.survol = [this] {
        prop(QStringLiteral("dipoleB"))->gotoAndStop(2);
        prop(QStringLiteral("dipoleC"))->play();
    };
    // The switch opens again but the motor stops on whatever frame it has reached;
    // miseEnPlaceIndex is what puts it back on frame 1.
    apercu.finSurvol = [this] {
        prop(QStringLiteral("dipoleB"))->gotoAndStop(1);
        prop(QStringLiteral("dipoleC"))->stop();
    };
    d.apercuSurvol = apercu;
    d.miseEnPlaceIndex = [this] {
        for (const char* nom : {"dipoleB", "dipoleC", "table"}) prop(QString::fromUtf8(nom))->gotoAndStop(1);
    };
    d.numeroEcranQuestions = 7;
    d.dureeMinuteur.reset();
    d.cheminBanque = QStringLiteral("xml/P503_questSensCourant.xml");
    d.numeroAvecTotal = false;
    d.illustration = QStringLiteral("imageReponse");
    d.nettoyageQuestions = NettoyageQuestions::aucun();

    DescriptionEcran e2;
    e2.etiquetteSuite = QStringLiteral("Poursuivre l'activité");
    e2.miseEnPage = MiseEnPage::sansSaut;
    e2.avecBulle = false;
    e2.initialiser = [this] { initialiserImg2(); };
    e2.actualiser = [this](Event& e) { actualiserImg2(e); };
    d.ecrans[2] = e2;

    DescriptionEcran e3;
    e3.etiquetteSuite = QStringLiteral("Poursuivre l'activité");
    e3.miseEnPage = MiseEnPage::sansSaut;
    // Screens 3, 4 and 5 clear avecEtape and never read etape; screens 2 and 6, whose updates
    // switch on it, leave the default.
    e3.avecEtape = false;
    e3.avecBulle = false;
    // The wires join the display first, as if authored on the screen.
    e3.valeursEntree = [this] {
        creerConducteurs();
        // Counted after the wires have been added, so that nombreOccurences - 1 is the topmost
        // index, the one conducteurPremierPlan aims for.
        nombreOccurences = racine->numChildren();
    };
    e3.initialiser = [this] { initialiserImg3(); };
    e3.actualiser = [this](Event& e) { actualiserImg3(e); };
    // The wires are restacked props: they would outlive the screen.
    e3.actionsSortie = [this] {
        prop(QStringLiteral("conducteur1"))->removeFromParent();
        prop(QStringLiteral("conducteur2"))->removeFromParent();
    };
    d.ecrans[3] = e3;

    DescriptionEcran e4;
    e4.etiquetteSuite = QStringLiteral("Poursuivre l'activité");
    e4.avecReset = false;
    e4.miseEnPage = MiseEnPage::sansSaut;
    e4.avecEtape = false;
    e4.avecBulle = false;
    e4.initialiser = [this] { initialiserImg4(); };
    e4.actualiser = [this](Event& e) { actualiserImg4(e); };
    e4.gestionnairesPermanents = [this] { attacherBoutonsRegle(); };
    d.ecrans[4] = e4;

    DescriptionEcran e5;
    e5.etiquetteSuite = QStringLiteral("Activité suivante");
    e5.miseEnPage = MiseEnPage::sansSaut;
    e5.avecEtape = false;
    e5.avecBulle = false;
    e5.initialiser = [this] { initialiserImg5(); };
    e5.actualiser = [this](Event& e) { actualiserImg5(e); };
    d.ecrans[5] = e5;

    DescriptionEcran e6;
    e6.etiquetteSuite = QStringLiteral("Répondre aux questions");
    e6.miseEnPage = MiseEnPage::sautsSimples;
    e6.avecBulle = false;
    e6.initialiser = [this] { initialiserImg6(); };
    e6.actualiser = [this](Event& e) { actualiserImg6(e); };
    // Release is not listened to: the loop stays on view after the button is let up and goes when
    // the pointer leaves it.
    e6.gestionnairesPermanents = [this] {
        PropRef b = prop(QStringLiteral("btBoucle"));
        b->on(EventType::Press, this, &ControleurSensCourant::dessinerBoucle);
        b->on(EventType::Out, this, &ControleurSensCourant::masquerBoucle);
    };
    d.ecrans[6] = e6;

    demarrer();
    // Set once, when the activity first joins the display.
    racine->on(EventType::Added, this, &ControleurSensCourant::reglerPerspective);
}

void ControleurSensCourant::reglerPerspective(Event&)
{
    racine->setPerspective(kChampVision, kCentreProjection);
    ++reglagesPerspective;
    // The handler takes itself off, so a later return to the display leaves the perspective alone.
    racine->off(EventType::Added, this, &ControleurSensCourant::reglerPerspective);
}

// ---------------------------------------------------------------- texts

void ControleurSensCourant::assignerTextes()
{
    // The keys follow the screens: message1x for the index, message2x to message6x for screens 2
    // to 6, and message9x for the closing lines that several screens can share. They are looked up
    // as strings at run time, so the compiler cannot catch a key that is misspelt here or in an
    // update.
    auto t = [this](const char* nom, const QString& texte) { textes[QString::fromUtf8(nom)] = texte; };
    t("message10", QStringLiteral("Dans cette activité, tu vas\u00a0:"));
    t("message11", QStringLiteral("1) brancher un moteur électrique dans un circuit et connaître son symbole\u00a0;"));
    t("message12", QStringLiteral("2) montrer que le courant électrique a un sens\u00a0;"));
    t("message13", QStringLiteral("3) comprendre le fonctionnement d'une diode et connaître son symbole\u00a0;"));
    t("message14", QStringLiteral("4) déterminer le sens conventionnel du courant\u00a0;"));
    t("message15", QStringLiteral("5) tracer une boucle de courant\u00a0;"));
    t("message16", QStringLiteral("6) enfin, tester tes connaissances."));

    t("message20", QStringLiteral("Le circuit ci-dessous comporte une pile, un interrupteur et un moteur."));
    t("message21", QStringLiteral("Passe la souris sur chaque élément du circuit pour découvrir son nom et son symbole."));
    t("message22", QStringLiteral("Dans un schéma, chaque élément est représenté par un symbole normalisé."));
    t("message23", QStringLiteral("Les dipôles sont reliés par des traits horizontaux et verticaux."));
    t("message24", QStringLiteral("Dans cet exemple, l'interrupteur est ouvert\u00a0: le circuit est ouvert et le moteur est arrêté."));
    t("message25", QStringLiteral("Clique sur l'interrupteur pour le fermer."));
    t("message26", QStringLiteral("Dans cet exemple, l'interrupteur est fermé\u00a0: le circuit est fermé et le moteur tourne."));

    t("message30", QStringLiteral("Tu veux faire tourner un moteur électrique à l'aide d'une pile."));
    t("message31", QStringLiteral("Réalise le circuit avec les fils posés sur l'étagère."));
    t("message32", QStringLiteral("Tu peux t'aider du schéma ci-contre."));
    t("message33", QStringLiteral("Modifie maintenant ton circuit pour que le moteur tourne dans l'autre sens."));
    t("message34", QStringLiteral("Pourquoi peut-on dire que le courant électrique circule dans un sens donné\u00a0?"));
    t("message35", QStringLiteral("Attention, la pile est en court-circuit !"));
    t("message36", QStringLiteral("Le moteur tourne dans le sens des aiguilles d'une montre."));
    t("message37", QStringLiteral("Le moteur tourne dans le sens inverse des aiguilles d'une montre."));

    t("message40", QStringLiteral("Comment fonctionne une diode\u00a0?"));
    t("message41", QStringLiteral("Procède par étape à l'aide de la règle ci-dessous et note tes observations."));
    t("message42", QStringLiteral("Une diode est un dipôle qui fonctionne comme une barrière anti-retour pour les voitures\u00a0:"));
    t("message43", QStringLiteral("la voiture roule dans le sens autorisé\u00a0: elle passe."));
    t("message44", QStringLiteral("la voiture roule dans le sens interdit\u00a0: elle est bloquée."));
    t("message45", QStringLiteral("Voici le schéma normalisé d'un circuit avec une diode et une lampe.\n"
                                  "Observe leur comportement quand un courant circule."));
    t("message46", QStringLiteral("Dans le sens passant, la diode laisse passer le courant\u00a0: la lampe brille."));
    t("message47", QStringLiteral("La diode se comporte alors comme un interrupteur fermé."));
    t("message48", QStringLiteral("Dans le sens bloquant, la diode ne laisse pas passer le courant\u00a0: la lampe ne brille pas."));

    t("message50", QStringLiteral("Tu disposes d'une pile, d'une lampe, d'une diode et de fils de connexion."));
    t("message51", QStringLiteral("Branche les fils sur les bornes de la diode et observe la lampe."));
    t("message52", QStringLiteral("Dessine le schéma de ce circuit en indiquant les bornes (+) et (−) de la pile."));
    t("message53", QStringLiteral("La lampe brille-t-elle\u00a0? Pourquoi\u00a0?"));
    t("message54", QStringLiteral("Inverse les fils sur les bornes de la diode et observe la lampe."));
    t("message55", QStringLiteral("Quand la lampe brille, le symbole de la diode indique le sens du courant."));
    t("message56", QStringLiteral("Peux-tu en déduire le sens du courant\u00a0?"));

    t("message60", QStringLiteral("Une boucle de courant est un tracé qui montre le chemin suivi par le courant dans un circuit."));
    t("message61", QStringLiteral("Elle part de la borne (+) de la pile, suit les fils et arrive à la borne (−)."));
    t("message62", QStringLiteral("Appuie sur le bouton «\u00a0Boucle\u00a0» et garde la souris dessus pour la tracer."));
    t("message63", QStringLiteral("Le circuit est fermé\u00a0: la boucle montre le chemin suivi par le courant."));
    t("message64", QStringLiteral("Ouvre l'interrupteur, puis appuie sur le bouton «\u00a0Boucle\u00a0»."));
    t("message65", QStringLiteral("Le circuit est ouvert\u00a0: le courant ne circule pas, la boucle ne peut pas être tracée."));

    t("message90", QStringLiteral("Quand tu auras terminé, tu pourras poursuivre l'activité."));
    t("message91", QStringLiteral("Quand tu auras terminé, tu pourras passer à l'activité suivante."));
    t("message92", QStringLiteral("Quand tu auras terminé, tu pourras répondre aux questions."));
    t("message93", QStringLiteral("Si tu as bien compris, tu peux poursuivre l'activité."));
    t("message94", QStringLiteral("Si tu as bien compris, passe à l'activité suivante."));
    t("message95", QStringLiteral("Si tu as bien compris, tu peux répondre aux questions."));
}

// ---------------------------------------------------------------- screen 2

void ControleurSensCourant::initialiserImg2()
{
    prop(QStringLiteral("dipole1"))->setPosition(150, 325);
    prop(QStringLiteral("dipole3"))->setPosition(470, 335);
    prop(QStringLiteral("dipole2"))->gotoAndStop(1);
    prop(QStringLiteral("dipole3"))->gotoAndStop(1);
    prop(QStringLiteral("schemaElec"))->setVisible(false);
    // Step 0 with the three flags down starts the discovery again: each element has to be hovered
    // once more before the switch is offered.
    etape = 0;
    ctrl1 = ctrl2 = ctrl3 = false;
}

void ControleurSensCourant::actualiserImg2(Event&)
{
    // Copies the switch's state to the motor and the diagram, then runs the row of the current
    // step. Step 0 waits until the three elements have been hovered, step 1 until the switch is
    // closed, and step 2 only chooses the text. The step rises by one at a time, and on this
    // screen only the initialiser takes it back.
    PropRef interrupteur = prop(QStringLiteral("dipole2"));
    PropRef moteur = prop(QStringLiteral("dipole3"));
    PropRef schema = prop(QStringLiteral("schemaElec"));
    const int position = interrupteur->currentFrame();

    // The motor turns while the switch is closed; the symbol follows the switch.
    if (position == 1) moteur->stop();
    else moteur->play();
    // Frames 1 to 3 of the diagram show a single element, whose symbol is the child dipole; on
    // frame 4, the whole circuit, the child that follows the switch is dipole2.
    schema->child(schema->currentFrame() < 4 ? QStringLiteral("dipole") : QStringLiteral("dipole2"))->gotoAndStop(position);

    // Exclusive rows: a step raised here acts from the next tick.
    switch (etape) {
    case 0: {
        for (int k = 1; k <= 3; ++k)
            gater<ControleurSensCourant>(QStringLiteral("dipole%1").arg(k), true,
                                         {{EventType::Over, &ControleurSensCourant::afficherShema},
                                          {EventType::Release, &ControleurSensCourant::masquerShema},
                                          {EventType::Out, &ControleurSensCourant::masquerShema}});
        // The three tests are made in turn and the last one that holds wins: with all the flags
        // up, the lines of the second test are written and then replaced by those of the third.
        if (!ctrl1 && !ctrl2 && !ctrl3) {
            ligne1 = texte(QStringLiteral("message20")) + kBr;
            ligne2 = kBr;
            ligne3 = texte(QStringLiteral("message21")) + kBr;
            ligne4.clear();
        }
        if (ctrl1 || ctrl2 || ctrl3) {
            ligne1 = texte(QStringLiteral("message21")) + kBr;
            ligne2 = kBr;
            ligne3 = texte(QStringLiteral("message22")) + kBr;
            ligne4.clear();
        }
        if (ctrl1 && ctrl2 && ctrl3) {
            ligne1 = texte(QStringLiteral("message22")) + kBr;
            ligne2 = texte(QStringLiteral("message23")) + kBr;
            ligne3 = texte(QStringLiteral("message24")) + kBr + kBr;
            ligne4 = texte(QStringLiteral("message25"));
            // The pointer can still be on the third element at this moment. When it leaves,
            // masquerShema finds step 1 and shows the whole circuit instead of hiding the diagram.
            etape = 1;
        }
        break;
    }
    case 1:
        // The battery and the motor keep their handlers but lose the hand.
        prop(QStringLiteral("dipole1"))->setHandCursor(false);
        prop(QStringLiteral("dipole3"))->setHandCursor(false);
        interrupteur->setHandCursor(true);
        interrupteur->on(EventType::Click, this, &ControleurSensCourant::presserIterrupteur);
        // Frame 2 is the closed switch, as presserIterrupteur leaves it after the first click.
        if (position == 2) etape = 2;
        break;
    case 2:
        ligne1 = kBr;
        // This row does not remove the click handler given at step 1, so the switch can be opened
        // and closed again, and the sentence follows its position.
        ligne2 = texte(position == 2 ? QStringLiteral("message26") : QStringLiteral("message24")) + kBr;
        ligne3 = kBr;
        ligne4 = texte(QStringLiteral("message94"));
        break;
    default: break;
    }
}

void ControleurSensCourant::afficherShema(Event& e)
{
    // The word dipole takes indices 0 to 5, so the digit is at index 6: dipole2 gives 2. That
    // number serves both as the diagram's frame and as the choice of the flag to raise.
    const int k = digitAt(e.target->name(), 6);
    PropRef schema = prop(QStringLiteral("schemaElec"));
    schema->setVisible(true);
    schema->gotoAndStop(k);
    // The flags are only ever raised here, so the elements may be hovered in any order and as
    // often as wanted.
    if (k == 1) ctrl1 = true;
    else if (k == 2) ctrl2 = true;
    else if (k == 3) ctrl3 = true;
}

void ControleurSensCourant::masquerShema(Event&)
{
    PropRef schema = prop(QStringLiteral("schemaElec"));
    // Step 1 is the one moment when the whole circuit stays on view without a hover. Before and
    // after it, the end of a hover hides the diagram.
    if (etape == 1) {
        schema->setVisible(true);
        schema->gotoAndStop(4);
    } else {
        schema->setVisible(false);
    }
}

void ControleurSensCourant::presserIterrupteur(Event& e)
{
    // Clears away the whole circuit that step 1 left on view. Once the tick has moved on to step
    // 2, the diagram comes back only for the time of a hover.
    prop(QStringLiteral("schemaElec"))->setVisible(false);
    // Only the frame changes here; the motor and the symbol follow on the next tick, in
    // actualiserImg2.
    e.target->gotoAndStop(e.target->currentFrame() == 1 ? 2 : 1);
}

// ---------------------------------------------------------------- screen 3

namespace {
// The order counts: the index into this table also picks each wire's starting place and frame in
// initialiserImg3, and the first entry is the wire that conducteurPremierPlan raises.
const QString kFils[] = {QStringLiteral("conducteur1"), QStringLiteral("conducteur2")};
const QString kCibles[] = {QStringLiteral("cible1"), QStringLiteral("cible2"), QStringLiteral("cible3"), QStringLiteral("cible4")};
}

// Adds whichever of the two wires the display lacks, so a wire already there is kept and not
// doubled. From then on the wires are found by name. One that could not be created is passed over,
// and the methods below that work on the wires test for an empty one.
void ControleurSensCourant::creerConducteurs()
{
    for (const QString& nom : kFils) {
        if (!prop(nom).empty()) continue;
        PropRef fil = scope.create(QStringLiteral("Fil"));
        if (fil.empty()) continue;
        fil->setName(nom);
        fil->setScale(kEchelleFil);
        auto* b = fil->behaviourAs<sens_courant::Fil>();
        if (b) {
            // The hooks lead from the wire back to this controller: stacking, the snapping of each
            // plug, and the motor's direction. positionnerDepartRotation is reached through
            // departRotation and not from the tick, which merely plays or stops the run it has
            // chosen.
            b->premierPlan = [this] { conducteurPremierPlan(); };
            b->positionnerFicheD = [this] { positionnerFicheD(); };
            b->positionnerFicheG = [this] { positionnerFicheG(); };
            b->departRotation = [this] { positionnerDepartRotation(); };
        }
        racine->addChild(fil);
    }
}

void ControleurSensCourant::initialiserImg3()
{
    PropRef pile = prop(QStringLiteral("pile"));
    pile->setPosition(150, 325);
    pile->gotoAndStop(1);
    PropRef moteur = prop(QStringLiteral("moteur"));
    moteur->setPosition(350, 345);
    moteur->gotoAndStop(1);
    const double xs[] = {100, 220};
    for (int k = 0; k < 2; ++k) {
        PropRef fil = prop(kFils[k]);
        if (fil.empty()) continue;
        fil->gotoAndStop(k + 1);
        fil->setPosition(xs[k], 175);
        // -20 and 20 are also the values actualiserImg3 compares against to know that the wires
        // are untouched; change them in both places.
        fil->child(QStringLiteral("p_g"))->setPosition(-20, 20);
        fil->child(QStringLiteral("p_d"))->setPosition(20, 20);
        fil->find(QStringLiteral("p_g.metal"))->setVisible(false);
        fil->find(QStringLiteral("p_d.metal"))->setVisible(false);
    }
    prop(QStringLiteral("schemaPile"))->gotoAndStop(1);
    PropRef fleche = prop(QStringLiteral("flecheRota"));
    fleche->setVisible(false);
    fleche->gotoAndStop(1);
    ctrl1 = ctrl2 = false;
    // 0 stands for a motor terminal that no wire joins to the battery.
    tensR = tensN = 0;
    ligne1 = texte(QStringLiteral("message30")) + kBr;
    ligne2 = texte(QStringLiteral("message31")) + kBr;
    ligne3 = texte(QStringLiteral("message32")) + kBr;
    ligne4 = kBr;
}

void ControleurSensCourant::conducteurPremierPlan()
{
    PropRef fil = prop(kFils[0]);
    if (fil.empty()) return;
    // The count taken on entry may no longer match the display (a wire gone,
    // or props added since): the index is kept within the stacking order.
    const int haut = racine->numChildren() - 1;
    // With 12 props counted on entry and 12 still there, the index is 11, the top; if one has gone
    // since, it is held to 10. The upper bound is at least 0 as long as the wire itself is on the
    // display, which std::clamp needs.
    racine->setChildIndex(fil, std::clamp(nombreOccurences - 1, 0, haut));
}

void ControleurSensCourant::positionnerFiches(const QString& cote)
{
    // The hook does not say which wire was dragged, so the plug on the given side is settled on
    // both. It goes to the first target it touches, in the order cible1 to cible4, and otherwise
    // to the nearest point of a grid of 10.
    for (const QString& nom : kFils) {
        PropRef fil = prop(nom);
        if (fil.empty()) continue;
        PropRef fiche = fil->child(cote);
        bool posee = false;
        for (const QString& c : kCibles) {
            PropRef cible = prop(c);
            if (cible.empty() || !fiche->hitTestObject(cible)) continue;
            // The plug's position is counted in its wire's own scaled space, so the offset from
            // wire to target is divided by the scale. For a wire at x 100, a target at x 160 and a
            // scale of 0.5, say, the plug goes to 60 / 0.5 = 120.
            fiche->setPosition((cible->x() - fil->x()) / kEchelleFil, (cible->y() - fil->y()) / kEchelleFil);
            fiche->child(QStringLiteral("metal"))->setVisible(false);
            posee = true;
            break;
        }
        // A plug dropped at 47 goes to 50 and one at 43 to 40. The starting places -20 and 20 are
        // on this grid, so a plug that was not moved keeps the exact value that actualiserImg3
        // tests.
        if (!posee) fiche->setPosition(roundHalfUp(fiche->x() / 10) * 10, roundHalfUp(fiche->y() / 10) * 10);
    }
}

void ControleurSensCourant::positionnerFicheD() { positionnerFiches(QStringLiteral("p_d")); }

void ControleurSensCourant::positionnerFicheG() { positionnerFiches(QStringLiteral("p_g")); }

bool ControleurSensCourant::relie(const QString& nom, const PropRef& a, const PropRef& b) const
{
    // True if the wire joins a and b, whichever plug is on which; a missing wire joins nothing. It
    // relies on contact between the drawings, so it gives the state of the moment and remembers
    // nothing.
    PropRef fil = prop(nom);
    if (fil.empty()) return false;
    PropRef g = fil->child(QStringLiteral("p_g")), d = fil->child(QStringLiteral("p_d"));
    return (g->hitTestObject(a) && d->hitTestObject(b)) || (d->hitTestObject(a) && g->hitTestObject(b));
}

void ControleurSensCourant::positionnerDepartRotation()
{
    PropRef borneP = prop(QStringLiteral("pile.borneP")), borneM = prop(QStringLiteral("pile.borneM"));
    // Gives 1 for a motor terminal that a wire joins to the battery's plus, 2 for the minus and 0
    // for neither. The plus is tested first, so a terminal wired to both gives 1.
    auto tension = [&](const PropRef& borne) -> unsigned {
        if (relie(kFils[0], borneP, borne) || relie(kFils[1], borneP, borne)) return 1;
        if (relie(kFils[0], borneM, borne) || relie(kFils[1], borneM, borne)) return 2;
        return 0;
    };
    tensR = tension(prop(QStringLiteral("moteur.borneR")));
    tensN = tension(prop(QStringLiteral("moteur.borneN")));
    PropRef moteur = prop(QStringLiteral("moteur"));
    PropRef fleche = prop(QStringLiteral("flecheRota"));
    // The motor turns only when its terminals have opposite poles. With 1 and 2 it takes the run
    // gauche, with 2 and 1 the run droite. Two equal values, or a 0, mean that no circuit goes
    // through it, and it returns to rest with its arrow hidden.
    if (tensR == 1 && tensN == 2) {
        // The motor is only placed at the start of its run here; actualiserImg3 plays it from the
        // next tick, unless the battery is short-circuited.
        moteur->gotoAndStop(QStringLiteral("gauche"));
        prop(QStringLiteral("schemaPile"))->gotoAndStop(1);
        fleche->setVisible(true);
        fleche->gotoAndStop(2);
    } else if (tensR == 2 && tensN == 1) {
        moteur->gotoAndStop(QStringLiteral("droite"));
        prop(QStringLiteral("schemaPile"))->gotoAndStop(2);
        fleche->setVisible(true);
        fleche->gotoAndStop(1);
    } else {
        moteur->gotoAndStop(1);
        fleche->setVisible(false);
    }
}

bool ControleurSensCourant::courtCircuit() const
{
    PropRef borneP = prop(QStringLiteral("pile.borneP")), borneM = prop(QStringLiteral("pile.borneM"));
    // The simple case comes first: a single wire laid across the battery's two terminals.
    if (relie(kFils[0], borneM, borneP) || relie(kFils[1], borneM, borneP)) return true;
    PropRef f1 = prop(kFils[0]), f2 = prop(kFils[1]);
    // The other case takes both wires end to end, so one missing wire settles it.
    if (f1.empty() || f2.empty()) return false;
    const PropRef fiches1[] = {f1->child(QStringLiteral("p_g")), f1->child(QStringLiteral("p_d"))};
    const PropRef fiches2[] = {f2->child(QStringLiteral("p_g")), f2->child(QStringLiteral("p_d"))};
    // Both orders of the terminals are tried with each pairing of plugs, which makes 2 x 2 x 2 = 8
    // arrangements, so neither the wire's direction nor its side matters.
    const std::pair<PropRef, PropRef> bornes[] = {{borneP, borneM}, {borneM, borneP}};
    // A plug of the first wire on one terminal, its other plug on a plug of
    // the second wire, whose other plug is on the other terminal.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (const auto& [a, b] : bornes)
                if (fiches1[i]->hitTestObject(a) && fiches1[1 - i]->hitTestObject(fiches2[j]) && fiches2[1 - j]->hitTestObject(b))
                    return true;
    return false;
}

void ControleurSensCourant::actualiserImg3(Event&)
{
    // The text is chosen from the frames the battery and motor have at the start of the tick. The
    // short circuit is tested further down, so its warning appears one tick after the battery has
    // changed frame.
    PropRef pile = prop(QStringLiteral("pile"));
    PropRef moteur = prop(QStringLiteral("moteur"));
    bool auDepart = true;
    for (const QString& nom : kFils) {
        PropRef fil = prop(nom);
        // One plug moved sideways, or one missing wire, is enough to leave the starting text; the
        // height of the plugs is not looked at.
        auDepart = auDepart && !fil.empty() && fil->child(QStringLiteral("p_g"))->x() == -20 && fil->child(QStringLiteral("p_d"))->x() == 20;
    }
    if (auDepart) {
        ligne1 = texte(QStringLiteral("message30")) + kBr;
        ligne2 = texte(QStringLiteral("message31")) + kBr;
    } else if (pile->currentFrame() == 2) {
        ligne1 = kBr;
        ligne2 = texte(QStringLiteral("message35")) + kBr;
    } else if (moteur->currentFrame() == 2) {
        // Frames 2 and 14 are the first frames of the motor's two runs, where its relays send it
        // back. On the frames in between no branch applies and the lines stay as they are.
        ctrl1 = true;
        ligne1 = texte(QStringLiteral("message36")) + kBr;
        ligne2 = kBr;
    } else if (moteur->currentFrame() == 14) {
        ctrl2 = true;
        ligne1 = texte(QStringLiteral("message37")) + kBr;
        ligne2 = kBr;
    }
    // The flags stay up once a direction has been seen: after one, the pupil is asked for the
    // other; after both, the question on the direction of the current appears with the closing
    // line, even if the wires are then taken off.
    if (!ctrl1 && !ctrl2) {
        ligne3 = kBr;
    } else if (ctrl1 && ctrl2) {
        ligne3 = texte(QStringLiteral("message34")) + kBr;
        ligne4 = texte(QStringLiteral("message94"));
    } else {
        ligne3 = kBr;
        ligne4 = texte(QStringLiteral("message33"));
    }
    if (courtCircuit()) {
        pile->gotoAndStop(2);
        moteur->stop();
    } else {
        pile->gotoAndStop(1);
    }
    // Decided after the battery's frame has been settled, so that a short circuit found on this
    // very tick holds the motor. Frame 1 is the motor at rest, which must not be played into a
    // run.
    if (moteur->currentFrame() > 1 && pile->currentFrame() == 1) moteur->play();
    else moteur->stop();
}

// ---------------------------------------------------------------- screen 4

void ControleurSensCourant::attacherBoutonsRegle()
{
    PropRef regle = prop(QStringLiteral("regle"));
    // The buttons are btRegle0 to btRegle6. A press lowers ctrl1 and a release raises it, so the
    // car waits at the start of its run for as long as the button is held down.
    for (int n = 0; n < kBoutonsRegle; ++n)
        regle->child(QStringLiteral("btRegle%1").arg(n))->on(EventType::Press, this, &ControleurSensCourant::desactiverCtrl1);
    for (int n = 0; n < kBoutonsRegle; ++n)
        regle->child(QStringLiteral("btRegle%1").arg(n))->on(EventType::Release, this, &ControleurSensCourant::activerCtrl1);
}

void ControleurSensCourant::initialiserImg4()
{
    PropRef anti = prop(QStringLiteral("antiRetour"));
    anti->setVisible(true);
    anti->gotoAndStop(1);
    // No run starts before a button of the ruler has been released.
    ctrl1 = false;
}

void ControleurSensCourant::poserVoitureTenue(int imageRegle)
{
    // The barrier's animation holds two runs, one after the other: step 3 plays from frame 1 up to
    // kVoiturePassee, and step 4 goes on from there until the barrier stops itself on frame 61.
    // The other steps have no run and leave it where it is.
    if (imageRegle == 3) prop(QStringLiteral("antiRetour"))->gotoAndStop(1);
    else if (imageRegle == 4) prop(QStringLiteral("antiRetour"))->gotoAndStop(kVoiturePassee);
}

void ControleurSensCourant::actualiserImg4(Event&)
{
    // The ruler's frame alone is the step. Everything shown is worked out from it again on each
    // tick, with ctrl1 as the only other state, so the ruler may jump from any step to any other.
    const int image = prop(QStringLiteral("regle"))->currentFrame();
    PropRef anti = prop(QStringLiteral("antiRetour"));
    PropRef schema = prop(QStringLiteral("schemaDiode"));
    PropRef fleche = schema->child(QStringLiteral("fleche"));
    PropRef diode = schema->child(QStringLiteral("animDiode1"));
    PropRef equivalent = schema->child(QStringLiteral("animDiode2"));
    const QString m42 = texte(QStringLiteral("message42")) + kBr;

    // Ruler frames 1 to 4: the analogy; 5 to 7: the schematics.
    schema->setVisible(image >= 5);
    fleche->setVisible(image >= 6);
    fleche->gotoAndStop(image == 7 ? 2 : 1);
    // The diode is not hidden below frame 5, because its parent schemaDiode is invisible then and
    // hides it.
    if (image >= 5) diode->setVisible(true);
    // The blocking direction shows the diode turned round in the same circuit.
    diode->gotoAndStop(image == 7 ? 2 : 1);
    // The current passes on step 6 alone: both lamps are lit and the equivalent switch is closed
    // there. Step 7 shows the same circuits with the lamps out and the switch open.
    diode->child(QStringLiteral("lampe"))->gotoAndStop(image == 6 ? 2 : 1);
    equivalent->setVisible(image >= 6);
    equivalent->child(QStringLiteral("interrupteur"))->gotoAndStop(image == 6 ? 2 : 1);
    equivalent->child(QStringLiteral("lampe"))->gotoAndStop(image == 6 ? 2 : 1);
    anti->setVisible(image >= 2 && image <= 4);

    switch (image) {
    case 1:
        ligne1 = texte(QStringLiteral("message40")) + kBr;
        ligne2 = texte(QStringLiteral("message41")) + kBr;
        ligne3 = ligne4 = kBr;
        anti->gotoAndStop(1);
        break;
    case 2:
        ligne1 = m42;
        ligne2 = ligne3 = ligne4 = kBr;
        anti->gotoAndStop(1);
        break;
    case 3:
        ligne1 = m42;
        ligne2 = texte(QStringLiteral("message43")) + kBr;
        ligne3 = ligne4 = kBr;
        // The car waits while the button is held, then runs up to kVoiturePassee and is kept
        // there, since playing on would take it into the run of step 4. The last branch also
        // brings back an animation that a tick finds beyond that frame.
        if (!ctrl1) poserVoitureTenue(3);
        else if (anti->currentFrame() < kVoiturePassee) anti->play();
        else anti->gotoAndStop(kVoiturePassee);
        break;
    case 4:
        ligne1 = m42;
        ligne2 = kBr;
        ligne3 = texte(QStringLiteral("message44")) + kBr;
        ligne4 = kBr;
        // Played only from the starting frame: the barrier stops itself on frame 61, and a call to
        // play on each tick would set it off again from there.
        if (!ctrl1) poserVoitureTenue(4);
        else if (anti->currentFrame() == kVoiturePassee) anti->play();
        break;
    case 5:
        ligne1 = texte(QStringLiteral("message45")) + kBr;
        ligne2 = ligne3 = ligne4 = kBr;
        break;
    case 6:
        ligne1 = kBr;
        ligne2 = texte(QStringLiteral("message46")) + kBr;
        ligne3 = texte(QStringLiteral("message47")) + kBr;
        ligne4 = kBr;
        break;
    case 7:
        ligne1 = kBr;
        ligne2 = texte(QStringLiteral("message48")) + kBr;
        ligne3 = kBr;
        ligne4 = texte(QStringLiteral("message94"));
        break;
    default: break;
    }
}

void ControleurSensCourant::desactiverCtrl1(Event&)
{
    ctrl1 = false;
    // The ruler has already moved (its button's own handler runs first): the
    // car is put at the start of the new step's run at once, so that even a
    // press and release between two ticks replays the run.
    poserVoitureTenue(prop(QStringLiteral("regle"))->currentFrame());
}

// The next tick of actualiserImg4 reads the flag and lets the car go.
void ControleurSensCourant::activerCtrl1(Event&) { ctrl1 = true; }

// ---------------------------------------------------------------- screen 5

void ControleurSensCourant::initialiserImg5()
{
    PropRef lampe = prop(QStringLiteral("lampe"));
    lampe->child(QStringLiteral("ampoule"))->gotoAndStop(1);
    lampe->setPosition(483, 345);
    PropRef pile = prop(QStringLiteral("pile"));
    pile->gotoAndStop(1);
    pile->setPosition(150, 325);
    PropRef schema = prop(QStringLiteral("schemaElec"));
    schema->setVisible(false);
    // Frame 5 is the circuit with the diode in its passing direction. It stays hidden until
    // actualiserImg5 finds the two plugs on the two terminals.
    schema->gotoAndStop(5);
    schema->child(QStringLiteral("signeP"))->gotoAndStop(1);
    schema->child(QStringLiteral("signeM"))->gotoAndStop(2);
    PropRef diode = prop(QStringLiteral("diode"));
    diode->setPosition(315, 325);
    const std::pair<const char*, QPointF> conducteurs[] = {{"conduGauche", {170, 185}}, {"conduDroit", {443, 243}}};
    for (const auto& [nom, position] : conducteurs) {
        PropRef c = prop(QString::fromUtf8(nom));
        c->setPosition(position.x(), position.y());
        c->child(QStringLiteral("p_d"))->gotoAndStop(1);
        c->find(QStringLiteral("p_d.metal"))->setVisible(true);
    }
    // ctrl1 will record that the passing direction has been seen, ctrl2 the blocking one.
    ctrl1 = ctrl2 = false;
    // A second pass, made once the diode and both leads are in place. Each lead is handed the
    // diode before its own set-up runs.
    for (const auto& [nom, position] : conducteurs) {
        auto* b = prop(QString::fromUtf8(nom))->behaviourAs<sens_courant::CourbeDynamique>();
        if (!b) continue;
        b->diode = diode;
        b->initialiserConducteurs();
    }
}

void ControleurSensCourant::actualiserImg5(Event&)
{
    PropRef schema = prop(QStringLiteral("schemaElec"));
    // The diagram's visibility tells whether the last tick found the diode connected. The contacts
    // are tested after the texts, so the text follows a new connection one tick later.
    const bool montre = schema->visible();
    const QString m = QStringLiteral("message%1");
    if (!ctrl1 && !ctrl2) {
        ligne1 = texte(m.arg(50)) + kBr;
        ligne2 = texte(m.arg(51)) + kBr;
        ligne3 = kBr;
        ligne4.clear();
    } else if (ctrl1 && ctrl2) {
        // Both directions have been tried. While the diode is connected the questions stay beside
        // the diagram; once a plug is taken off, only the conclusion and the closing line are
        // left.
        if (montre) {
            ligne1 = texte(m.arg(52)) + kBr;
            ligne2 = texte(m.arg(53)) + kBr;
            ligne3 = kBr + texte(m.arg(55)) + kBr;
            ligne4 = texte(m.arg(56)) + kBr;
        } else {
            ligne1 = texte(m.arg(55)) + kBr;
            ligne2 = texte(m.arg(56)) + kBr;
            ligne3 = kBr;
            ligne4 = texte(m.arg(94));
        }
    } else {
        // One direction has been tried so far: the questions show only while the diode is
        // connected, and the request to swap the leads stays either way.
        ligne1 = montre ? texte(m.arg(52)) + kBr : kBr;
        ligne2 = montre ? texte(m.arg(53)) + kBr : kBr;
        ligne3 = kBr;
        ligne4 = texte(m.arg(54));
    }

    PropRef gauche = prop(QStringLiteral("conduGauche")), droit = prop(QStringLiteral("conduDroit"));
    PropRef ficheG = gauche->child(QStringLiteral("p_d")), ficheD = droit->child(QStringLiteral("p_d"));
    PropRef borneR = prop(QStringLiteral("diode.borneR")), borneN = prop(QStringLiteral("diode.borneN"));
    PropRef ampoule = prop(QStringLiteral("lampe.ampoule"));
    // conduGauche on borneR with conduDroit on borneN is the passing direction: lamp lit, diagram
    // on frame 5. The reverse is the blocking one: lamp out, diagram on frame 6. In every other
    // case, one plug on the diode or none, the lamp goes out and the diagram is hidden, but the
    // flags already raised stay up.
    if (ficheG->hitTestObject(borneR) && ficheD->hitTestObject(borneN)) {
        ampoule->gotoAndStop(2);
        schema->setVisible(true);
        schema->gotoAndStop(5);
        schema->child(QStringLiteral("dipole3"))->gotoAndStop(2);
        ctrl1 = true;
    } else if (ficheG->hitTestObject(borneN) && ficheD->hitTestObject(borneR)) {
        ampoule->gotoAndStop(1);
        schema->setVisible(true);
        schema->gotoAndStop(6);
        schema->child(QStringLiteral("dipole3"))->gotoAndStop(1);
        ctrl2 = true;
    } else {
        ampoule->gotoAndStop(1);
        schema->setVisible(false);
    }

    // Two plugs on one terminal: both are thrown off it.
    const bool surBorne = ficheG->hitTestObject(borneR) || ficheG->hitTestObject(borneN) || ficheD->hitTestObject(borneR) ||
                          ficheD->hitTestObject(borneN);
    // Both conditions are needed: metal tips that touch each other away from the diode are left
    // alone.
    if (surBorne && ficheG->child(QStringLiteral("metal"))->hitTestObject(ficheD->child(QStringLiteral("metal")))) {
        for (const PropRef& c : {gauche, droit}) {
            PropRef f = c->child(QStringLiteral("p_d"));
            // The place is the same for both, but each counts it in its own lead's space. The
            // leads stand 443 - 170 = 273 apart, so the plugs land away from each other.
            f->setPosition(140, 0);
            f->child(QStringLiteral("metal"))->setVisible(true);
            // The plug was moved by code and not by a drag, so the lead is told to draw its curve
            // to the new place.
            if (auto* b = c->behaviourAs<sens_courant::CourbeDynamique>()) b->redessiner();
        }
    }
}

// ---------------------------------------------------------------- screen 6

void ControleurSensCourant::initialiserImg6()
{
    prop(QStringLiteral("pile"))->gotoAndStop(1);
    PropRef interrupteur = prop(QStringLiteral("interrupteur"));
    // Frame 2 is the closed switch. The lamp and the two diagrams are put on frame 2 as well, the
    // state that actualiserImg6 would copy to them from the switch.
    interrupteur->gotoAndStop(2);
    // Inert until the first loop is drawn, also after "Recommencer
    // l'activité": a switch that answered without the hand at step 0 could
    // be left open with no sign of how to close it again.
    interrupteur->setHandCursor(false);
    interrupteur->off(EventType::Press, this, &ControleurSensCourant::onOffInterrupteur);
    prop(QStringLiteral("lampe.ampoule"))->gotoAndStop(2);
    PropRef montage = prop(QStringLiteral("montage"));
    montage->gotoAndStop(1);
    montage->setPosition(410, 125);
    montage->child(QStringLiteral("schemLD"))->gotoAndStop(2);
    montage->child(QStringLiteral("schemLG"))->gotoAndStop(2);
    PropRef boucle = montage->child(QStringLiteral("boucle"));
    // Hidden and rewound, so that the first press draws the loop from its beginning.
    boucle->setVisible(false);
    boucle->gotoAndStop(1);
    etape = 0;
}

void ControleurSensCourant::actualiserImg6(Event&)
{
    // Copies the switch's frame to the lamp and the diagrams, stops the loop at an open switch,
    // then runs the row of the current step. Step 0 waits for a complete loop, step 1 for the
    // switch to be opened and step 2 for a loop drawn while it is open; step 3 only chooses the
    // text.
    PropRef interrupteur = prop(QStringLiteral("interrupteur"));
    PropRef montage = prop(QStringLiteral("montage"));
    PropRef boucle = montage->child(QStringLiteral("boucle"));
    PropRef schemLD = montage->child(QStringLiteral("schemLD"));
    const int position = interrupteur->currentFrame();
    const bool ouvert = position == 1;

    montage->child(QStringLiteral("schemLG"))->gotoAndStop(position);
    schemLD->gotoAndStop(position);
    prop(QStringLiteral("lampe.ampoule"))->gotoAndStop(position);
    // With the switch open the drawing goes no further than the frame where it reaches the switch.
    // With the switch closed it runs on to its last frame.
    if (ouvert && boucle->currentFrame() == kBoucleInterrupteur) boucle->stop();

    // The loop's button works at every step (its handlers are permanent).
    prop(QStringLiteral("btBoucle"))->setHandCursor(true);
    // The switch answers only after the first complete loop, and from then on at each later step,
    // so it can be opened and closed at will. initialiserImg6 takes the handler away again.
    if (etape >= 1) {
        interrupteur->setHandCursor(true);
        interrupteur->on(EventType::Press, this, &ControleurSensCourant::onOffInterrupteur);
    }

    // Exclusive rows.
    switch (etape) {
    case 0:
        ligne1 = texte(QStringLiteral("message60"));
        ligne2 = texte(QStringLiteral("message61"));
        ligne3.clear();
        ligne4 = texte(QStringLiteral("message62"));
        schemLD->gotoAndStop(2);
        // The loop rests on its last frame once it is complete, so the tick finds it there. If the
        // pointer leaves the button sooner, masquerBoucle rewinds the loop and the step goes on
        // waiting.
        if (boucle->currentFrame() == boucle->totalFrames()) etape = 1;
        break;
    case 1:
        ligne1 = texte(QStringLiteral("message63"));
        ligne2.clear();
        ligne3.clear();
        ligne4 = texte(QStringLiteral("message64"));
        // Opening the switch is all this step asks for; whether a loop is on view does not matter.
        if (ouvert) etape = 2;
        break;
    case 2:
        ligne1.clear();
        ligne2.clear();
        ligne3.clear();
        ligne4 = texte(QStringLiteral("message64"));
        if (ouvert && boucle->currentFrame() == kBoucleInterrupteur - 1) etape = 3;
        break;
    case 3:
        // The switch still works at this last step, so the sentence follows its position while the
        // closing line stays.
        ligne1 = texte(ouvert ? QStringLiteral("message65") : QStringLiteral("message63"));
        ligne2.clear();
        ligne3.clear();
        ligne4 = texte(QStringLiteral("message95"));
        break;
    default: break;
    }
}

void ControleurSensCourant::dessinerBoucle(Event&)
{
    PropRef boucle = prop(QStringLiteral("montage.boucle"));
    boucle->setVisible(true);
    // A loop at rest (complete, or held at the open switch) is drawn again
    // from the + terminal: played on from where it rests it would run past
    // the open switch.
    if (boucle->isPlaying()) return;
    // After masquerBoucle the loop waits on frame 1 and only has to be played; from any other
    // resting frame it is sent back there first.
    if (boucle->currentFrame() == 1) boucle->play();
    else boucle->gotoAndPlay(1);
}

void ControleurSensCourant::masquerBoucle(Event&)
{
    PropRef boucle = prop(QStringLiteral("montage.boucle"));
    // The rewind matters as much as the hiding: a loop left in the middle starts again from its
    // first frame at the next press, and a loop cut short does not count as complete in step 0.
    boucle->setVisible(false);
    boucle->gotoAndStop(1);
}

// Changes the switch's frame and nothing else; the lamp, the diagrams and the step follow on the
// next tick, in actualiserImg6.
void ControleurSensCourant::onOffInterrupteur(Event& e) { e.target->gotoAndStop(e.target->currentFrame() == 1 ? 2 : 1); }

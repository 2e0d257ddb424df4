/*
 * Runs the tests: a tube dropped in the holder makes the hand take up the pipette, the hand
 * dropped over the holder plays its drops, and their last frame calls montrerPrecipite, which
 * uncovers a summary cell. Positions carry the state: a tube is in the holder when it stands
 * exactly at placeSupport(), and at home when at its recorded place. entrer has to run first,
 * since it records those places and the props the tick handlers read. quitterBanc clears the
 * display when the benches are left.
 */
#include "activities/AC305_recIons/EcranEssais.h"
#include <algorithm>
#include <cstdint>
#include "activities/AC305_recIons/AC305_recIons.h"
#include "activities/AC305_recIons/Textes.h"
#include "platform/Scope.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac305 {

namespace {
// The precipitate colours: rust, white, dark blue, white, green, white.
constexpr std::array<std::uint32_t, EcranEssais::kTubes> kCouleurs = {0xFF6633, 0xFFFFFF, 0x0000FF,
                                                                    0xFFFFFF, 0x669966, 0xFFFFFF};
// Which tubes form a precipitate with each reagent.
constexpr std::array<bool, EcranEssais::kTubes> kAvecSoude = {true, false, true, true, true, true};
// The reverse of the soda row: tube 2 reacts with silver nitrate and the five others with soda, so
// each tube reacts with exactly one reagent.
constexpr std::array<bool, EcranEssais::kTubes> kAvecNitrate = {false, true, false, false, false, false};
constexpr int kMainPrete = 17;   // the pipette hand holds the full pipette
constexpr int kPipetteVide = 20;  // the inner hand, its drops fallen

QString nomTube(int k) { return u"tub"_s + QString::number(k); }
}

EcranEssais::EcranEssais(AC305_recIons& c)
    : c_(c),
      pipette_(c.scope(), [&c](const QString& p) { return c.prop(p); }, [this] {
          Deplacement::Reglages r;
          r.chemin = u"mainG1"_s;
          const auto auDessus = [](double x, double) { return x > 200 && x < 350; };
          // Both zones cover x between 200 and 350, limits excluded, and differ by condition. With
          // the inner hand on frame 20 the first is closed, so an emptied pipette can still rest
          // over the holder through the second, which starts no drops.
          r.zones = {{.cible = u"supportBas"_s,
                      .bornes = auDessus,
                      .condition = [this] { return c_.prop(u"mainG1.mainG0"_s)->currentFrame() != kPipetteVide; },
                      .point = kMainSurSupport,
                      .effet = [this] { c_.prop(u"mainG1.mainG0"_s)->gotoAndPlay(2); }},
                     {.cible = u"supportBas"_s,
                      .bornes = auDessus,
                      .condition = [this] { return c_.prop(u"mainG1"_s)->currentFrame() == kMainPrete; },
                      .point = kMainVideSurSupport,
                      .effet = {}}};
          r.maison = kMainRetour;
          // Going home refills the pipette: the inner hand leaves frame 20, which opens the first
          // zone again.
          r.auRetour = [this](Prop&) { c_.prop(u"mainG1.mainG0"_s)->gotoAndStop(2); };
          return r;
      }())
{
    for (int k = 1; k <= kTubes; ++k)
        tubes_[static_cast<std::size_t>(k - 1)] =
            std::make_unique<Deplacement>(c.scope(), [&c](const QString& p) { return c.prop(p); }, reglagesTube(k));
}

Deplacement::Reglages EcranEssais::reglagesTube(int k)
{
    Deplacement::Reglages r;
    r.chemin = nomTube(k);
    // Taking a tube sends the hand back to its start and readies it for the next test: inner frame
    // 2 if it already holds the pipette (frame 17), otherwise 1.
    r.aLaPression = [this](Prop& p) {
        c_.empiler(p.self(), c_.plan[1]);
        PropRef main = c_.prop(u"mainG1"_s);
        main->setPosition(kDepartMain.x(), kDepartMain.y());
        main->child(u"mainG0"_s)->gotoAndStop(main->currentFrame() == kMainPrete ? 2 : 1);
    };
    r.zones = {{.cible = u"supportBas"_s,
                .bornes = [](double x, double y) { return x > 150 && x < 400 && y > 280; },
                .condition = {},
                .point = std::nullopt,  // placed by the effect, at the holder's x
                .effet = [this, k] { placerDansSupport(k); }}};
    r.resteOuLache = true;  // its home is where it stood on entry
    r.auRetour = [this, k](Prop&) { renvoyerTube(k); };
    return r;
}

void EcranEssais::preparerTubes()
{
    for (int k = 1; k <= kTubes; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        PropRef t = c_.prop(nomTube(k));
        t->child(u"liquide"_s)->gotoAndStop(kCadreLiquide[i]);
        t->child(u"etiquette"_s)->gotoAndStop(kCadreEtiquette[i]);
        t->child(u"precipite"_s)->setColor(kCouleurs[i]);
    }
}

void EcranEssais::entrer()
{
    c_.racine()->stop();
    PropRef main = c_.prop(u"mainG1"_s);
    main->gotoAndStop(1);
    main->setPosition(kDepartMain.x(), kDepartMain.y());
    main->on(EventType::Press, this, &EcranEssais::deplacerMain);
    affichage_ = c_.prop(u"affichage"_s);
    affichage_->setMouseEnabled(false);
    c_.gererPlans2();
    c_.reactifs().figerFlacons();
    for (int k = 1; k <= kTubes; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        PropRef t = c_.prop(nomTube(k));
        // A home is where the tube stands at this moment, so the tubes must be in the rack on
        // entry; one left elsewhere would take that spot as its home.
        maisons_[i] = QPointF(t->x(), t->y());
        tubesTenus_[i] = t;
        t->setHandCursor(true);
        t->on(EventType::Press, tubes_[i].get(), &Deplacement::presser);
        t->on(EventType::Move, this, &EcranEssais::remettreTubesEnPlace);
    }
    c_.scope().on(EventType::Tick, this, &EcranEssais::modifierTailleTubes);
    PropRef initialiser = c_.prop(u"btInitialiser"_s);
    PropRef retour = c_.prop(u"btRetour"_s);
    PropRef bilan = c_.prop(u"btAfficherBilan"_s);
    for (const PropRef& b : {initialiser, retour, bilan}) b->setVisible(true);
    initialiser->on(EventType::Click, this, &EcranEssais::initialiser);
    retour->on(EventType::Click, this, &EcranEssais::allerDebut);
    bilan->on(EventType::Click, this, &EcranEssais::afficherBilan);
    c_.scope().on(EventType::Tick, this, &EcranEssais::montrerBilan);
}

void EcranEssais::deplacerMain(Event& e)
{
    if (c_.prop(u"mainG1"_s)->currentFrame() == kMainPrete) pipette_.presser(e);
}

QPointF EcranEssais::placeSupport() const { return QPointF(c_.prop(u"supportBas"_s)->x(), kYSupport); }

// An exact equality, which works because placerDansSupport sets the tube from the same
// placeSupport() values. Any offset given to a placed tube would make it count as absent.
bool EcranEssais::dansSupport(int k) const
{
    PropRef t = c_.prop(nomTube(k));
    const QPointF s = placeSupport();
    return t->x() == s.x() && t->y() == s.y();
}

bool EcranEssais::testable(int k) const
{
    if (!dansSupport(k)) return false;
    PropRef p = c_.prop(nomTube(k) + u".precipite"_s);
    // A precipitate on its last frame has fully formed, so that tube is not tested again; one
    // stopped on frame 1 stays testable.
    return p->currentFrame() != p->totalFrames();
}

void EcranEssais::placerDansSupport(int k)
{
    c_.gererPlans2();
    // One tube in the holder: a drop there sends any other one home.
    for (int j = 1; j <= kTubes; ++j)
        if (j != k && dansSupport(j)) {
            const QPointF m = maison(j);
            c_.prop(nomTube(j))->setPosition(m.x(), m.y());
        }
    PropRef t = c_.prop(nomTube(k));
    const QPointF s = placeSupport();
    t->setPosition(s.x(), s.y());
    c_.empiler(t, c_.plan[2] - 1);
    PropRef main = c_.prop(u"mainG1"_s);
    // The first tube makes the hand take up the pipette; once on frame 17 it already holds it and
    // is left there.
    if (main->currentFrame() != kMainPrete) main->play();
    c_.prop(u"supportBas.label"_s)->setText(kProduitTub[static_cast<std::size_t>(k - 1)]);
    c_.ecrire(kMessage3);
}

void EcranEssais::renvoyerTube(int k)
{
    c_.gererPlans2();
    const QPointF m = maison(k);
    c_.prop(nomTube(k))->setPosition(m.x(), m.y());
    c_.prop(u"supportBas.label"_s)->setText(QString());
    c_.ecrire(kMessage2);
}

void EcranEssais::remettreTubesEnPlace(Event&)
{
    for (int k = 1; k <= kTubes; ++k) {
        const double y = c_.prop(nomTube(k))->y();
        // A tube at y 210, say, sends the five others home, even one in the holder. At exactly 200
        // or 220 nothing happens, and a drag can jump the band between two moves;
        // placerDansSupport then clears the holder at the drop.
        if (!(y > 200 && y < 220)) continue;
        for (int j = 1; j <= kTubes; ++j)
            if (j != k) {
                const QPointF m = maison(j);
                c_.prop(nomTube(j))->setPosition(m.x(), m.y());
            }
    }
}

void EcranEssais::modifierTailleTubes(Event&)
{
    for (std::size_t i = 0; i < kTubes; ++i) {
        Prop* t = tubesTenus_[i].get();
        // The tick handler stays attached when the bench is left, so tubes off the display are
        // passed over.
        if (!t || !t->onStage()) continue;
        const double echelle = t->x() == maisons_[i].x() && t->y() == maisons_[i].y() ? 1.0 : 1.5;
        if (t->scaleX() != echelle || t->scaleY() != echelle) t->setScale(echelle);
    }
}

// Tests the tube in the holder with the reagent whose flag is set. Silver nitrate on tube 2 plays
// its precipitate and uncovers cac22; soda on tube 2 leaves the precipitate on frame 1 but still
// uncovers cac12, since no reaction is a result too. With the holder empty, neither a cell nor the
// message changes.
void EcranEssais::montrerPrecipite()
{
    const bool soude = c_.experienceNaOH;
    const bool nitrate = c_.experienceAgNO3;
    for (int reactif : {1, 2}) {
        if ((reactif == 1 && !soude) || (reactif == 2 && !nitrate)) continue;
        const auto& reagit = reactif == 1 ? kAvecSoude : kAvecNitrate;
        for (int k = 1; k <= kTubes; ++k) {
            if (!testable(k)) continue;
            PropRef p = c_.prop(nomTube(k) + u".precipite"_s);
            if (reagit[static_cast<std::size_t>(k - 1)]) p->gotoAndPlay(1);
            else p->gotoAndStop(1);
            c_.cellule(reactif, k)->gotoAndStop(2);
            c_.ecrire(kMessage4);
        }
    }
}

bool EcranEssais::tousLesTests() const
{
    if (!c_.bilan) return false;
    for (int r : {1, 2})
        for (int k = 1; k <= kTubes; ++k)
            if (c_.cellule(r, k)->currentFrame() != 2) return false;
    return true;
}

void EcranEssais::montrerBilan(Event&)
{
    Prop* a = affichage_.get();
    if (!a || !a->onStage() || !tousLesTests()) return;
    // Once the twelve cells are uncovered this message wins: another one written by ecrire is
    // replaced on the next tick.
    if (a->text() != kMessage52) a->setText(kMessage52);
}

void EcranEssais::afficherBilan(Event&)
{
    PropRef b = c_.bilan;
    PropRef racine = c_.racine();
    // A panel already shown is restacked, not added again. The insertion index is clamped because
    // plan[1] was counted on the other screen.
    if (b->parentProp() == racine.get()) c_.empiler(b, c_.plan[1]);
    else racine->addChildAt(b, std::clamp(c_.plan[1], 0, racine->numChildren()));
    c_.gererPlans2();
    // The slot counted on the reagent bench lies below the pipette hand here
    // (this screen holds the hand and the panel more): the panel goes on top.
    c_.empiler(b, racine->numChildren() - 1);
    b->setPosition(25, 140);
    b->setVisible(true);
    b->child(u"etiquette"_s)->setText(tousLesTests() ? kMessage52 : kMessage51);
}

void EcranEssais::retirer(std::initializer_list<const char*> chemins)
{
    for (const char* c : chemins)
        if (PropRef p = c_.racine()->probe(QString::fromLatin1(c))) p->removeFromParent();
}

void EcranEssais::quitterBanc()
{
    retirer({"supportBas", "mainG1", "flaconNaOH", "flaconAgNO3", "supportGauche", "tub1", "tub2", "tub3", "tub4",
             "tub5", "tub6", "table"});
    // Nor do the shelves, the stopper hand, the bench stopper or the summary
    // stay over the start screen or the quiz.
    retirer({"etagereG", "etagereD", "mainBouchon1", "bouchon"});
    if (c_.bilan) c_.bilan->removeFromParent();
}

void EcranEssais::initialiser(Event&)
{
    for (int k = 1; k <= kTubes; ++k) {
        c_.cellule(1, k)->gotoAndStop(1);
        c_.cellule(2, k)->gotoAndStop(1);
    }
    c_.allerEcran(AC305_recIons::kEcranDepart);
}

void EcranEssais::allerDebut(Event&)
{
    // This leads to the reagent bench, not to the start screen. allerEcran does not call
    // quitterBanc from screen 3 to 2, so the props are taken off here; the summary is kept, and
    // its uncovered cells still count with the next reagent.
    retirer({"flaconNaOH", "flaconAgNO3", "supportBas", "table", "supportGauche", "tub1", "tub2", "tub3", "tub4", "tub5",
             "tub6", "mainG1"});
    c_.allerEcran(AC305_recIons::kEcranReactifs);
    // A summary left shown stays above the reagent bench.
    PropRef b = c_.bilan;
    if (b && b->parentProp() == c_.racine().get()) c_.empiler(b, c_.racine()->numChildren() - 1);
}

void EcranEssais::allerAuxQuestions()
{
    c_.scope().off(EventType::Tick, this, &EcranEssais::montrerBilan);
    c_.allerEcran(AC305_recIons::kEcranQuestions);
}

}

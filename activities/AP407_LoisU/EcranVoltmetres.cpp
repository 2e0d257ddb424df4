/*
 * Runs the exercise in which three voltmeters are dragged onto the schematic of a series or a
 * parallel circuit. The constructor turns each row of the circuit's place table into a drop zone
 * for each voltmeter, and a zone's effect sets the voltmeter's rotation, look and face. The tick
 * handler then reads the props alone: the faces decide whether the exercise is finished, the
 * positions fill ctrl. A voltmeter's coordinates are the only record of the place it holds, so the
 * points in places() and placesJustes() must stay equal.
 */
#include "activities/AP407_LoisU/EcranVoltmetres.h"
#include "activities/AP407_LoisU/LoisU.h"

using namespace lab;
using namespace lab::fw;

namespace ap407 {

namespace {
const QString kSmiley = QStringLiteral("smiley");
const QString kEtiquette = QStringLiteral("etiquette");

QString nomVoltmetre(int n) { return QStringLiteral("voltmetre%1").arg(n); }

// The vertical tests are plain functions because Place holds a function pointer. sous250 and
// des250 meet without gap or overlap, y = 250 counting as the lower half; the two range tests
// exclude both their ends.
bool entre200Et330(double y) { return y > 200 && y < 330; }
bool sous250(double y) { return y < 250; }
bool des250(double y) { return y >= 250; }
bool entre230Et300(double y) { return y > 230 && y < 300; }
}

// ---------------------------------------------------------------- the symbol

SchemaVoltmetre::SchemaVoltmetre(Prop& p) : Behaviour(p)
{
    // Frame 1's action also runs at creation, once the children exist.
    p.setFrameAction(kRepos, [this] {
        prop().stop();
        // A name without a number gives 0 and leaves the label's text as it is.
        if (const int n = numero(prop())) prop().child(kEtiquette)->setText(QString::number(n));
    });
}

int SchemaVoltmetre::numero(const Prop& p)
{
    const QString& nom = p.name();
    // The size test comes first so that index 9 exists when it is read. "voltmetre3" gives 3,
    // "voltmetre" (nine characters) gives 0, and only one digit is read.
    return nom.size() > 9 && nom[9].isDigit() ? nom[9].digitValue() : 0;
}

// ---------------------------------------------------------------- the places

const std::vector<EcranVoltmetres::Place>& EcranVoltmetres::places(Circuit c)
{
    using V = SchemaVoltmetre;
    // A release at (200, 240) falls in the lamp 1 row and snaps to (230, 180); at (200, 250) it
    // falls in the generator row and snaps to (230, 350).
    static const std::vector<Place> serie = {
        {100, 175, entre200Et330, 0, {136, 265}, -90, V::kRepos, false, "filGauche"},
        {175, 275, sous250, 1, {230, 180}, 0, V::kBas, true, "lampe1"},
        {275, 370, sous250, 0, {320, 225}, 0, V::kRepos, false, "filHaut"},
        {370, 460, sous250, 2, {410, 180}, 0, V::kBas, true, "lampe2"},
        {175, 275, des250, 3, {230, 350}, 0, V::kHaut, true, "generateurSchema"},
        {275, 370, des250, 0, {320, 305}, 0, V::kRepos, false, "filBas"},
        {370, 460, des250, 0, {410, 350}, 0, V::kHaut, false, "interrupteur"},
        {460, 550, entre200Et330, 0, {505, 265}, 90, V::kRepos, false, "filDroit"},
    };
    // For x above 270 and up to 275, lamp 1's row overlaps the switch's and the generator's, so
    // the order of the rows, kept in the zones, is part of the data.
    static const std::vector<Place> derivation = {
        {100, 175, entre200Et330, 0, {136, 265}, -90, V::kRepos, false, "filGauche"},
        {175, 275, sous250, 0, {230, 180}, 0, V::kBas, false, "interrupteur"},
        {270, 370, entre230Et300, 1, {368, 265}, 90, V::kBas, true, "lampe1"},
        {370, 460, sous250, 2, {410, 180}, 0, V::kBas, true, "lampe2"},
        {175, 275, des250, 3, {230, 350}, 0, V::kHaut, true, "generateurSchema"},
        {370, 460, des250, 0, {410, 305}, 0, V::kRepos, false, "filBas"},
        {460, 550, entre200Et330, 0, {505, 265}, 90, V::kRepos, false, "filDroit"},
    };
    return c == Circuit::serie ? serie : derivation;
}

// Indexed by Place::placeJuste: 1 for lamp 1, 2 for lamp 2, 3 for the generator. Index 0 is a
// filler, which lets 0 mean "no condition" in the table.
const std::array<QPointF, 4>& EcranVoltmetres::placesJustes(Circuit c)
{
    static const std::array<QPointF, 4> serie{QPointF(), QPointF(230, 180), QPointF(410, 180), QPointF(230, 350)};
    static const std::array<QPointF, 4> derivation{QPointF(), QPointF(368, 265), QPointF(410, 180), QPointF(230, 350)};
    return c == Circuit::serie ? serie : derivation;
}

// ---------------------------------------------------------------- the screen

EcranVoltmetres::EcranVoltmetres(AP407_LoisU& a, Circuit c) : Ecran(a), circuit(c), loisU(a)
{
    description.etiquetteSuite = QStringLiteral("Activité suivante");
    description.miseEnPage = MiseEnPage::sautsSimples;
    description.texteBulle = {QStringLiteral("definition21")};

    // Each voltmeter gets its own zones, since their conditions and effects capture its number n.
    for (int n = 1; n <= 3; ++n) {
        Deplacement::Reglages r;
        r.chemin = nomVoltmetre(n);
        r.rectangle = AP407_LoisU::kZoneDeplacement2;
        // The places that take a number only while no other voltmeter holds it.
        for (const Place& p : places(c)) {
            ZoneDepot z;
            z.cible = QString::fromLatin1(p.cible);
            // Open on the left, closed on the right: in the series table x = 275 belongs to lamp
            // 1's row and not to the wire that starts there.
            z.bornes = [p](double x, double y) { return x > p.xMin && x <= p.xMax && p.y(y); };
            // A place that is not a right one gets no condition, so several voltmeters may be
            // released on it.
            if (p.placeJuste) z.condition = [this, p, n] { return placeLibre(p.placeJuste, n); };
            z.point = p.point;
            z.effet = [this, p, n] {
                PropRef v = prop(nomVoltmetre(n));
                v->setRotation(p.rotation);
                v->gotoAndStop(p.aspect);
                PropRef face = v->child(kSmiley);
                face->gotoAndStop(p.juste ? SchemaVoltmetre::kJuste : SchemaVoltmetre::kFaux);
                face->setVisible(true);
            };
            r.zones.push_back(std::move(z));
        }
        // Home: its place in the library.
        r.aLaPression = [](Prop& v) {
            // Hiding the face at the press makes the next tick count this voltmeter as not right,
            // so lifting one from a finished schematic opens the switch again.
            v.gotoAndStop(SchemaVoltmetre::kTenu);
            v.setRotation(0);
            v.child(kSmiley)->setVisible(false);
        };
        r.auRetour = [](Prop& v) {
            v.gotoAndStop(SchemaVoltmetre::kRepos);
            v.setRotation(0);
            v.child(kSmiley)->setVisible(false);
        };
        // r is given away here, so all its zones and callbacks must be set before.
        Deplacement& d = deplacement(std::move(r));
        // Live on its own screen from its set-up on.
        vivants_.ligne(nomVoltmetre(n), nullptr, {{EventType::Press, &d, &Deplacement::presser}});
    }
}

// Voltmeter n itself is skipped, so it can be dropped again on the place it already holds. p must
// be 1 to 3, as it indexes the array unchecked. The exact comparison of coordinates works only for
// a voltmeter set on the very point of the table.
bool EcranVoltmetres::placeLibre(int p, int n) const
{
    const QPointF& point = placesJustes(circuit)[static_cast<std::size_t>(p)];
    for (int m = 1; m <= 3; ++m) {
        if (m == n) continue;
        const PropRef& v = voltmetres_[m - 1]();
        if (v->x() == point.x() && v->y() == point.y()) return false;
    }
    return true;
}

void EcranVoltmetres::initialiserImg()
{
    // The voltmeters at home, resting, numbered, their faces hidden.
    restaurer({"voltmetre1", "voltmetre2", "voltmetre3", "lampe1", "lampe2", "interrupteur"});
    // Cleared so that nothing reads the result of an earlier visit before the next tick works it
    // out again.
    ctrl = {};
    termine = false;
    etape = 0;  // no steps here: the label shows 0, whatever screen 3 left
}

void EcranVoltmetres::actualiserImg(Event&)
{
    // Its own screen only: the voltmeters and symbols are its props.
    if (ecranCourant() != numeroEcran()) return;
    bool justes = true;
    // Three right faces are enough: a right place takes one voltmeter at a time, so they stand on
    // three different places.
    for (const PropEcran& f : faces_) {
        const PropRef& face = f();
        justes = justes && face->visible() && face->currentFrame() == SchemaVoltmetre::kJuste;
    }
    termine = justes;
    if (termine) lignes("message23", vide, "message24", "message94");
    else lignes(circuit == Circuit::serie ? "message20" : "message40", "message21", "message22", vide);
    // Set on every tick, so the lamps and the switch go back to frame 1 as soon as one voltmeter
    // is no longer right.
    const int image = termine ? 2 : 1;
    for (const PropEcran& s : symboles_) s->gotoAndStop(image);

    const auto& justesPlaces = placesJustes(circuit);
    for (std::size_t p = 1; p <= 3; ++p) {
        ctrl[p] = false;
        for (const PropEcran& m : voltmetres_) {
            const PropRef& v = m();
            if (v->x() == justesPlaces[p].x() && v->y() == justesPlaces[p].y()) ctrl[p] = true;
        }
    }
}

}

/*
 * Fills the arrays of the class from kTableau, writes each tile from those arrays and connects its
 * pointer events. After that the card `element0` is fed by the tiles themselves: a press copies
 * the tile's fields to the card, and the remark is worked out from the copied numbers. Leaving a
 * tile puts the card back to its general letters, so an explanation lasts only while the pointer
 * stays on the tile. A tile is on frame 1 at rest, 2 under the pointer and 3 once pressed.
 */
#include "activities/AC311_nucleoSynt/Tableau.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ac311 {

// The mass numbers as the table gives them (cobalt 59 before nickel 58).
extern const ElementTableau kTableau[kElementsTableau] = {
    {u"H", u"Hydrogène", 1, 2},    {u"He", u"Hélium", 4, 3},     {u"Li", u"Lithium", 7, 1},
    {u"Be", u"Bérylium", 9, 1},    {u"B", u"Bore", 11, 2},       {u"C", u"Carbone", 12, 2},
    {u"N", u"Azote", 14, 2},       {u"O", u"Oxygène", 16, 2},    {u"F", u"Fluor", 19, 2},
    {u"Ne", u"Néon", 20, 3},       {u"Na", u"Sodium", 23, 1},    {u"Mg", u"Magnésium", 24, 1},
    {u"Al", u"Aluminium", 27, 1},  {u"Si", u"Silicium", 28, 2},  {u"P", u"Phosphore", 31, 2},
    {u"S", u"Soufre", 32, 2},      {u"Cl", u"Chlore", 35, 2},    {u"Ar", u"Argon", 40, 3},
    {u"K", u"Potassium", 39, 1},   {u"Ca", u"Calcium", 40, 1},   {u"Sc", u"Scandium", 45, 1},
    {u"Ti", u"Titane", 48, 1},     {u"V", u"Vanadium", 51, 1},   {u"Cr", u"Chrome", 52, 1},
    {u"Mn", u"Manganèse", 55, 1},  {u"Fe", u"Fer", 56, 1},       {u"Co", u"Cobalt", 59, 1},
    {u"Ni", u"Nickel", 58, 1},     {u"Cu", u"Cuivre", 63, 1},    {u"Zn", u"Zinc", 64, 1},
    {u"Ga", u"Gallium", 69, 1},    {u"Ge", u"Germanium", 72, 1}, {u"As", u"Arsenic", 75, 2},
    {u"Se", u"Sélénium", 80, 2},   {u"Br", u"Brome", 79, 2},     {u"Kr", u"Krypton", 84, 3},
};

namespace {

// A tile's Z is its number less 100 ("element118" is argon).
constexpr int kDecalageTuile = 100;
// The tiles and the card `element0` name their fields alike, which lets donnerExplication copy one
// to the other in a single loop.
const QString kChamps[] = {u"zAtome"_s, u"symboleAtome"_s, u"nomAtome"_s, u"aAtome"_s};

// Skips the seven letters of "element" and reads the rest as a number: "element126" gives 126,
// then 26, iron. A name whose end is not a number gives 0, which is no element's Z and which
// construire passes over.
int zDeTuile(const Prop& tuile)
{
    bool ok = false;
    const int n = tuile.name().mid(7).toInt(&ok);
    return ok ? n - kDecalageTuile : 0;
}

}

// The neutrons are the difference a - z: for sodium, 23 nucleons less 11 protons leaves 12. The
// electrons repeat z, which holds for a neutral atom. The caller must give a at least equal to z,
// or the count of neutrons turns negative.
QString remarqueElement(const QString& nom, int a, int z)
{
    return u"Le noyau de l'atome de "_s + nom + u" comporte "_s + QString::number(a) + u" nucléons, dont "_s +
           QString::number(z) + u" protons. "_s + u" "_s + u"Le nombre de neutrons est donc : "_s +
           QString::number(a - z) + u". "_s + u"\n"_s + u"Le nombre d'électrons est égal au nombre de protons : "_s +
           QString::number(z) + u". "_s;
}

Mendeleiev::Mendeleiev(Prop& p) : MainAnimee(p)
{
    sur(1, [this] { construire(); });
}

PropRef Mendeleiev::tuile(int z) const { return enfant(u"element%1"_s.arg(kDecalageTuile + z)); }

void Mendeleiev::construire()
{
    prop().stop();
    // The arrays have to be filled before the loop over the tiles, which takes its texts from
    // them. Z shifts the index by one: Z = 8 reads row 7 of kTableau, oxygen, and writes entry 8.
    for (int z = 1; z <= kElementsTableau; ++z) {
        const ElementTableau& e = kTableau[z - 1];
        elements[z] = QString::fromUtf16(e.nom);
        symboles[z] = QString::fromUtf16(e.symbole);
        nbMasse[z] = e.a;
    }
    // The legend uses the same background frames as the tiles, so `genre2` shows the colour of
    // category 2.
    for (int k = 1; k <= 3; ++k) envoyer(u"genre%1.fond"_s.arg(k), k);
    enfant(u"remarque"_s)->setText(QString());
    for (int n = kDecalageTuile + 1; n <= kDecalageTuile + kElementsTableau; ++n) {
        PropRef t = enfant(u"element%1"_s.arg(n));
        const int z = zDeTuile(*t);
        // Guards the arrays and kTableau, since z comes from the prop's name and not from the loop
        // counter.
        if (z < 1 || z > kElementsTableau) continue;
        t->setHandCursor(true);
        // The texts lie on the tile and would take the pointer in its place; the handlers below
        // expect a target that has frames 1 to 3 and these fields as children.
        for (const QString& champ : kChamps) t->find(champ)->setMouseEnabled(false);
        t->find(u"symboleAtome"_s)->setText(symboles[z]);
        t->find(u"nomAtome"_s)->setText(elements[z]);
        t->find(u"zAtome"_s)->setText(QString::number(z));
        t->find(u"aAtome"_s)->setText(QString::number(nbMasse[z]));
        t->on(EventType::Over, this, &Mendeleiev::afficher2);
        t->on(EventType::Out, this, &Mendeleiev::afficher1);
        // Leaving a tile has two effects, one on the tile and one on the card, each in its own
        // handler. Neither reads what the other changes, so their order does not matter.
        t->on(EventType::Out, this, &Mendeleiev::masquerExplication);
        t->on(EventType::Press, this, &Mendeleiev::afficher3);
        t->on(EventType::Press, this, &Mendeleiev::donnerExplication);
        t->find(u"fond"_s)->gotoAndStop(kTableau[z - 1].categorie);
    }
}

void Mendeleiev::afficher2(Event& e) { e.target->gotoAndStop(2); }

void Mendeleiev::afficher1(Event& e)
{
    // Only the hover frame is undone. A tile just pressed is on frame 3 and keeps its mark when
    // the pointer leaves it.
    if (e.target->currentFrame() == 2) e.target->gotoAndStop(1);
}

void Mendeleiev::afficher3(Event& e)
{
    // Puts every tile but the pressed one back to rest, so that at most one carries the pressed
    // mark. The comparison is on the prop itself, not on its name.
    for (int z = 1; z <= kElementsTableau; ++z) {
        PropRef t = tuile(z);
        if (t.get() != e.target.get()) t->gotoAndStop(1);
    }
    e.target->gotoAndStop(3);
}

void Mendeleiev::donnerExplication(Event& e)
{
    // Everything shown comes from the pressed tile, its background frame included, so the card
    // takes the colour of the element's category. construire must have written the tiles first.
    PropRef carte = enfant(u"element0"_s);
    for (const QString& champ : kChamps) carte->find(champ)->setText(e.target->find(champ)->text());
    carte->find(u"fond"_s)->gotoAndStop(e.target->find(u"fond"_s)->currentFrame());
    // Read back from the card, so this has to follow the copy above. toInt gives 0 for a text that
    // is not a number, hence the tiles must carry plain digits: "26" and "56" for iron give a
    // remark with 30 neutrons.
    const int z = carte->find(u"zAtome"_s)->text().toInt();
    const int a = carte->find(u"aAtome"_s)->text().toInt();
    enfant(u"remarque"_s)->setText(remarqueElement(carte->find(u"nomAtome"_s)->text(), a, z));
}

void Mendeleiev::masquerExplication(Event&)
{
    // The card returns to the general notation, X with its A and Z, rather than to blank fields.
    // Its background is left on the frame the last press gave it.
    PropRef carte = enfant(u"element0"_s);
    carte->find(u"zAtome"_s)->setText(u"Z"_s);
    carte->find(u"aAtome"_s)->setText(u"A"_s);
    carte->find(u"nomAtome"_s)->setText(u"Elément"_s);
    carte->find(u"symboleAtome"_s)->setText(u"X"_s);
    enfant(u"remarque"_s)->setText(QString());
}

}

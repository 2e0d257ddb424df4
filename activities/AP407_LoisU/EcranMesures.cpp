/*
 * Runs a bench where two leads connect a multimeter to a series or a parallel circuit, as the
 * constructor's argument says. Dropping a plug records its terminal's letter; on a tick, the pair
 * of letters is looked up in a table, scaled by the generator's setting and shown according to the
 * range. The steps advance as the components get measured. Within a tick, the steps and the
 * display come before the new reading is worked out, so they use what the previous tick left.
 */
#include "activities/AP407_LoisU/EcranMesures.h"
#include <cmath>
#include <QLocale>
#include "activities/AP407_LoisU/Classes.h"
#include "activities/AP407_LoisU/LoisU.h"

using namespace lab;
using namespace lab::fw;

namespace ap407 {

namespace {
const QString kNoir = QStringLiteral("conduNoir");
const QString kRouge = QStringLiteral("conduRouge");
const QString kBoutons = QStringLiteral("multimetre.boutons");
const QString kZ = QStringLiteral("Z");

Conducteur* conducteur(const PropRef& p) { return p->behaviourAs<Conducteur>(); }
// True for one single letter found in the set: "B" is in "AB", while "Z", the letter of an
// unplugged lead, is in none of the sets used here.
bool dans(const QString& l, const char* lettres) { return l.size() == 1 && QByteArray(lettres).contains(l[0].toLatin1()); }
}

EcranMesures::EcranMesures(AP407_LoisU& a, Circuit c) : Ecran(a), circuit(c), loisU(a)
{
    const bool serie = c == Circuit::serie;
    description.etiquetteSuite = serie ? QStringLiteral("Activité suivante") : QStringLiteral("Répondre aux questions");
    description.miseEnPage = MiseEnPage::standard;
    description.texteBulle = serie ? std::vector<QString>{QStringLiteral("definition31"), QStringLiteral("definition32")}
                                   : std::vector<QString>{QStringLiteral("definition51"), QStringLiteral("definition52")};

    // The generator is always live (its buttons carry their handlers); the
    // multimeter's children and the leads from step 1 on.
    vivants_.ligne(QStringLiteral("multimetre"), aEtapes({1, 2, 3}), {}, Vivacite::sourisEnfants);
    for (bool rouge : {false, true}) {
        const QString nom = rouge ? kRouge : kNoir;
        vivants_.ligne(nom, aEtapes({1, 2, 3}), {}, Vivacite::visible);
        Deplacement::Reglages r;
        r.chemin = nom + QStringLiteral(".p_d");
        r.partie = QStringLiteral("metal");
        r.rectangle = rouge ? Conducteur::kZoneRouge : Conducteur::kZoneNoire;
        r.relacheSurScene = true;
        // The terminals in their order: the first the tip overlaps wins.
        for (int n = 1; n <= 6; ++n)
            r.zones.push_back({.cible = QStringLiteral("montage.cible%1").arg(n), .bornes = {}, .condition = {}, .point = {},
                               .effet = [this, rouge, n] { positionner(rouge, n); }});
        r.maison = Conducteur::kMaison;
        // The name is captured by value because it is a local of the loop and the callback runs
        // long after it.
        r.aLaPression = [this, nom](Prop&) {
            if (Conducteur* b = conducteur(prop(nom))) b->prendre();
        };
        // A plug that goes home must also lose its letter, or the bench would go on measuring at
        // the terminal it left.
        r.auRetour = [this, rouge](Prop&) { positionner(rouge, 0); };
        // The address of d goes into the live table, so this object must stay where it is when the
        // second lead's is added.
        Deplacement& d = deplacement(std::move(r));
        // The plug gives its own hand cursor.
        vivants_.ligne(nom + QStringLiteral(".p_d"), nullptr, {{EventType::Press, &d, &Deplacement::presser}}, Vivacite::gestionnaires);
    }
}

// Terminal n under the plug (0: none): the plug 20 px above it, its tip
// hidden, its letter; or home with its tip and "Z".
void EcranMesures::positionner(bool rouge, int borne)
{
    PropRef lead = prop(rouge ? kRouge : kNoir);
    PropRef pd = lead->child(QStringLiteral("p_d"));
    QString& lettre = rouge ? ctrlConduRouge : ctrlConduNoir;
    if (borne) {
        // The terminal's position is global and the plug's is relative to its lead, hence the
        // subtraction: a terminal at (300, 200) and a lead at (50, 120) put the plug at (250, 60).
        const QPointF t = prop(QStringLiteral("montage.cible%1").arg(borne))->localToGlobal(QPointF(0, 0));
        pd->setPosition(t.x() - lead->x(), t.y() - lead->y() - 20);
        lettre = loisU.cibles[static_cast<std::size_t>(borne)];
    } else {
        pd->setPosition(Conducteur::kMaison.x(), Conducteur::kMaison.y());
        lettre = kZ;
    }
    if (Conducteur* b = conducteur(lead)) b->poser(borne != 0);
}

// Puts the leads, their letters, the readings and the step back together. The letters must return
// to "Z" along with the plugs, since the tick measures from the letters and not from the plugs'
// positions.
void EcranMesures::initialiserImg()
{
    restaurer({"multimetre.boitier", "generateur", "montage"});
    for (const QString& nom : {kNoir, kRouge})
        if (Conducteur* b = conducteur(prop(nom))) b->initialiserConducteurs();
    valeurI_string.clear();
    valeurMaxi = QStringLiteral("1______");
    ctrl1 = ctrl2 = false;
    ctrlLamp1 = ctrlLamp2 = ctrlGene = false;
    mesureLamp1 = mesureLamp2 = mesureGene = false;
    ctrlConduNoir = ctrlConduRouge = kZ;
    valeurU = 0;
    etape = 0;
    lignes(vide, vide, vide, vide);
}

int EcranMesures::calibre() const { return boutons_->currentFrame(); }

// Follows what lecture shows: range 7 rounds to a tenth, so the hint is about precision; range 6
// gives the full value, which is to be noted down; the others call for a better choice.
const char* EcranMesures::ligneCalibre() const
{
    const int c = calibre();
    return c == 7 ? "message34" : c == 6 ? "message35" : "message33";
}

// Step 0 waits for a setting other than 0 V, step 1 for the generator and both lamps to be
// measured, step 2 for the same again. Both summaries are taken at the top, before step 1 clears
// the flags they are made from.
void EcranMesures::etapes()
{
    const bool mesure = mesureLamp1 || mesureLamp2 || mesureGene;
    const bool toutes = mesureLamp1 && mesureLamp2 && mesureGene;
    const bool serie = circuit == Circuit::serie;
    if (etape == 0) {
        lignes("message30", vide, "message31", vide);
        if (generateur_->currentFrame() > 1) differerEtape(1);
    }
    if (etape == 1) {
        lignes("message32", vide, mesure ? ligneCalibre() : "message33", vide);
        if ((ctrl1 || ctrl2) && toutes) {
            // Clearing the flags makes step 2 ask for a fresh set of measurements. Step 2 then
            // does nothing until actionFin is true again, so message36 stays alone on screen
            // meanwhile.
            mesureLamp1 = mesureLamp2 = mesureGene = false;
            lignes(vide, vide, vide, "message36");
            actionFin = false;
            minuteur();
            differerEtape(2);
        }
    }
    if (etape == 2 && actionFin) {
        lignes("message36", vide, mesure ? ligneCalibre() : vide, serie ? "message91" : "message92");
        if ((ctrl1 || ctrl2) && toutes) {
            lignes(vide, "message37", vide, serie ? "message94" : "message95");
            differerEtape(3);
        }
    }
}

// Looks up red and black by the wire they touch, not by exact terminal: in series, red on B and
// black on C give 2.81 for lamp 1, and swapping them gives -2.81. Values are for the 6 V setting;
// the caller scales them. A pair in no row gives a default Mesure.
EcranMesures::Mesure EcranMesures::mesure(Circuit c, const QString& r, const QString& n)
{
    struct Ligne {
        const char* rouge;
        const char* noir;
        double valeur;
        Composant composant;
    };
    // The lamps add up to the generator, 2.81 + 3.28 = 6.09, which is the relation the pupil has
    // to find; a changed value must keep that sum.
    static const Ligne serie[] = {
        {"AB", "EF", 6.09, Composant::generateur}, {"EF", "AB", -6.09, Composant::generateur},
        {"AB", "CD", 2.81, Composant::lampe1},     {"CD", "AB", -2.81, Composant::lampe1},
        {"CD", "EF", 3.28, Composant::lampe2},     {"EF", "CD", -3.28, Composant::lampe2},
    };
    // All these pairs join the wire of A, B and D to that of C, E and F, so the voltage is the
    // same and only the component credited differs. D with C counts as lamp 2.
    static const Ligne derivation[] = {
        {"AB", "EF", 6.09, Composant::generateur}, {"EF", "AB", -6.09, Composant::generateur},
        {"AB", "C", 6.09, Composant::lampe1},      {"C", "AB", -6.09, Composant::lampe1},
        {"D", "EF", 6.09, Composant::lampe2},      {"EF", "D", -6.09, Composant::lampe2},
        {"D", "C", 6.09, Composant::lampe2},       {"C", "D", -6.09, Composant::lampe2},
    };
    auto chercher = [&](const auto& table) -> Mesure {
        for (const Ligne& l : table)
            if (dans(r, l.rouge) && dans(n, l.noir)) return {l.valeur, l.composant};
        return {};
    };
    return c == Circuit::serie ? chercher(serie) : chercher(derivation);
}

// True when a lead is unplugged or both touch different terminals of one wire, such as A and B in
// series or A and D in parallel. On range 5, lecture then shows 0.00 instead of the over-range
// reading.
bool EcranMesures::paireNulle(Circuit c, const QString& r, const QString& n)
{
    if (r == kZ || n == kZ) return true;
    if (r == n) return false;
    if (c == Circuit::serie) {
        for (const char* fil : {"AB", "CD", "EF"})
            if (dans(r, fil) && dans(n, fil)) return true;
        return false;
    }
    // The parallel circuit's two wires: the generator's + and its -.
    return (dans(r, "ABD") && dans(n, "ABD")) || (dans(r, "CEF") && dans(n, "CEF"));
}

QString EcranMesures::texteValeur(double v)
{
    // Negative zero does occur: swapped leads with the generator at 0 V give -6.09 * 0. It
    // compares equal to 0 and so gets no minus sign.
    if (v == 0) return QStringLiteral("0.00");  // -0 included
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

// Ranges 2 to 4 are current ranges and show the text prepared by the tick: over-range across a
// component, 0.00 elsewhere. Range 1 gives an empty display.
QString EcranMesures::lecture(int c) const
{
    switch (c) {
    case 2:
    case 3:
    case 4: return valeurI_string;
    case 5: return paireNulle(circuit, ctrlConduRouge, ctrlConduNoir) ? QStringLiteral("0.00") : valeurMaxi;
    case 6: return texteValeur(valeurU);
    // Rounds to a tenth: 6.09 becomes 61.4, then 61, then 6.1; -2.81 becomes -27.6, then -28, then
    // -2.8.
    case 7: return texteValeur(std::floor(10 * valeurU + 0.5) / 10);
    default: return QString();
    }
}

void EcranMesures::actualiserImg(Event&)
{
    // Its own screen only: the bench's props are its own.
    if (ecranCourant() != (circuit == Circuit::serie ? 3 : 5)) return;
    etapes();

    const PropRef& generateur = generateur_();
    // Frames 1, 2 and 3 give factors 0, 1 and 2. The floor of 1 is applied before the subtraction,
    // so the conversion to unsigned cannot wrap on a frame below 1.
    multiplicateur = static_cast<unsigned>(std::max(1, generateur->currentFrame()) - 1);

    // The read-out from the reading the previous tick worked out.
    const int c = calibre();
    // The range is read now but the voltage dates from the previous tick, so a moved plug shows
    // its voltage one tick after its letter changed.
    afficheValeur = lecture(c);
    const PropRef& affichage = affichage_();
    if (affichage->text() != afficheValeur) affichage->setText(afficheValeur);

    const Mesure m = mesure(circuit, ctrlConduRouge, ctrlConduNoir);
    // The sign carries through: leads swapped on lamp 2 of the series circuit at 12 V give -3.28 *
    // 2 = -6.56.
    valeurU = m.valeur * multiplicateur;
    ctrlGene = m.composant == Composant::generateur;
    ctrlLamp1 = m.composant == Composant::lampe1;
    ctrlLamp2 = m.composant == Composant::lampe2;
    if (m.composant != Composant::aucun) {
        valeurI_string = valeurMaxi;
        // The ctrl flags describe the present connection only, whereas the mesure flags stay set
        // after the leads move on, until etapes or a reset clears them.
        mesureGene = mesureGene || ctrlGene;
        mesureLamp1 = mesureLamp1 || ctrlLamp1;
        mesureLamp2 = mesureLamp2 || ctrlLamp2;
    } else {
        valeurI_string = QStringLiteral("0.00");
    }

    // The bulbs follow the setting, but a current range across a component
    // short-circuits it.
    const int image = generateur->currentFrame();
    // Frame 1 is the bulb's look at 0 V. At 12 V with range 3 across lamp 1, bulb 1 goes to frame
    // 1 and bulb 2 stays on frame 3; across the generator, both go to frame 1.
    const bool court = c >= 2 && c <= 4;
    ampoule1_->gotoAndStop(court && (ctrlLamp1 || ctrlGene) ? 1 : image);
    ampoule2_->gotoAndStop(court && (ctrlLamp2 || ctrlGene) ? 1 : image);
}

}

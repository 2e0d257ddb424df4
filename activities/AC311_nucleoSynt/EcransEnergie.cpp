/*
 * Runs the fusion and fission screens from the ruler's step: each actualiserImg sets the texts,
 * the visible props and the animation state that the step wants, and may be repeated while the
 * step lasts. Animated steps also ask appuis_ whether the step's own ruler button is held, which
 * keeps the animation on its first picture until the release. On both screens initialiserImg
 * restores the props, resets appuis_ and returns to step 0.
 */
#include "activities/AC311_nucleoSynt/EcransEnergie.h"
#include "activities/AC311_nucleoSynt/ModeleAtome.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac311 {

namespace {

// Held on its first picture while the button is down; once released over
// it, played to its last picture and held there.
void animer(const PropRef& p, bool relache)
{
    if (!relache) {
        p->gotoAndStop(1);
        return;
    }
    jouerJusquaLaFin(p);
}

// Moves the prop only when its place differs, so a repeated update with the same values writes
// nothing.
void placer(const PropRef& p, double x, double y)
{
    if (p->x() != x || p->y() != y) p->setPosition(x, y);
}

void echelle(const PropRef& p, double s)
{
    if (p->scaleX() != s || p->scaleY() != s) p->setScale(s);
}

}


// ---------------------------------------------------------------- screen 6

EcranFusion::EcranFusion(CoquilleActivite& a) : Ecran(a), regle_(regle({.chemin = u"regle"_s}))
{
    description.avecReset = false;
    description.texteBulle = {u"definition60"_s, QString(), u"definition61"_s, u"definition62"_s, QString(),
                              u"definition63"_s};
}

// z and a index kNombres, so both must lie between 0 and 9; the card with 4 and 9 reaches the
// limit. Uranium, 92 and 235, is written field by field in EcranFission instead.
void EcranFusion::ecrireCarte(const PropEcran& carte, int z, int a, const QString& nom, const QString& symbole)
{
    static const QString kChamps[] = {u"zAtome"_s, u"aAtome"_s, u"nomAtome"_s, u"symboleAtome"_s};
    // Numbers written from literals, so that a steady tick builds no text.
    static const QString kNombres[] = {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
    // Same order as kChamps, since one k picks both the field and its value.
    const QString* valeurs[] = {&kNombres[z], &kNombres[a], &nom, &symbole};
    for (int k = 0; k < 4; ++k) ecrireTexte(carte()->find(kChamps[k]), *valeurs[k]);
}

void EcranFusion::initialiserImg()
{
    restaurer({"systSol", "fusion", "fusion2", "nucleoS", "chaleur", "flech1", "elem_H1", "elem_H2", "elem_H3"});
    // The cards that keep their texts: the result of the fusion, the elements formed next.
    const PropEcran he(*this, u"fusion2.elem_He"_s);
    ecrireCarte(he, 2, 4, u"Hélium"_s, u"He"_s);
    const PropEcran n1(*this, u"nucleoS.elem_H1"_s), n2(*this, u"nucleoS.elem_H2"_s), n3(*this, u"nucleoS.elem_H3"_s),
        n4(*this, u"nucleoS.elem_H4"_s);
    ecrireCarte(n1, 1, 1, u"Hydrogène"_s, u"H"_s);
    ecrireCarte(n2, 2, 4, u"Hélium"_s, u"He"_s);
    ecrireCarte(n3, 3, 7, u"Litium"_s, u"Li"_s);
    ecrireCarte(n4, 4, 9, u"Bérilium"_s, u"Be"_s);
    appuis_.remettre();
    etape = 0;
    lignes("message600", "message601", vide, "message97");
}

void EcranFusion::montrer(std::initializer_list<const PropEcran*> montres)
{
    // Props are matched by address against those given, and the rest are hidden. A prop left out
    // of this list would keep its visibility from the step before.
    for (const PropEcran* p : {&systSol_, &fusion_, &fusion2_, &chaleur_, &flech1_, &nucleoS_, &h1_, &h2_, &h3_}) {
        bool v = false;
        for (const PropEcran* m : montres) v = v || m == p;
        (*p)()->setVisible(v);
    }
}

void EcranFusion::actualiserImg(Event&)
{
    static const QString kHydrogene = u"Hydrogène"_s, kDeuterium = u"Deutérium"_s, kTritium = u"Tritium"_s,
                         kHelium = u"Hélium"_s, kH = u"H"_s, kHe = u"He"_s;
    // Leaving step 2 in mid-animation must not let the hidden fusion run on.
    if (etape != 2) fusion_()->stop();
    if (etape == 0) {
        lignes("message600", "message601", vide, "message97");
        montrer({&systSol_});
    }
    if (etape == 1) {
        lignes("message610", vide, "message611", vide);
        montrer({&h1_, &h2_, &h3_});
        // Steps 1 and 4 share these cards, so each writes both place and text: elem_H2 is
        // deuterium at x 315 here and helium at x 500 at step 4.
        placer(h1_(), 160, 280);
        placer(h2_(), 315, 280);
        placer(h3_(), 470, 280);
        ecrireCarte(h1_, 1, 1, kHydrogene, kH);
        ecrireCarte(h2_, 1, 2, kDeuterium, kH);
        ecrireCarte(h3_, 1, 3, kTritium, kH);
    }
    if (etape == 2) {
        lignes("message620", "message621", "message622", vide);
        montrer({&fusion_});
        // While button 2 is held, relache is false and the fusion stays on picture 1; once it is
        // up, the animation runs to its end.
        animer(fusion_(), !appuis_.tenu(regle_, 2));
    }
    if (etape == 3) {
        lignes(vide, "message63", vide, vide);
        montrer({&fusion2_});
    }
    if (etape == 4) {
        lignes("message640", "message641", "message642", "message643");
        montrer({&chaleur_, &flech1_, &h1_, &h2_});
        echelle(chaleur_(), 1.5);
        echelle(flech1_(), 4);
        placer(h1_(), 140, 290);
        placer(h2_(), 500, 290);
        ecrireCarte(h1_, 1, 1, kHydrogene, kH);
        ecrireCarte(h2_, 2, 4, kHelium, kHe);
    }
    if (etape == 5) {
        lignes("message650", "message651", vide, "message94");
        montrer({&nucleoS_});
    }
}

// ---------------------------------------------------------------- screen 7

EcranFission::EcranFission(CoquilleActivite& a) : Ecran(a), regle_(regle({.chemin = u"regle"_s}))
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.avecReset = false;
    description.texteBulle = {u"definition70"_s, u"definition71"_s, u"definition72"_s, QString(), u"definition73"_s};
}

void EcranFission::initialiserImg()
{
    // Places, frames and the bilan's height are the library's.
    restaurer({"centrale", "element_U", "fission", "bilanEnerg"});
    const PropRef u = uranium_();
    u->find(u"zAtome"_s)->setText(u"92"_s);
    u->find(u"aAtome"_s)->setText(u"235"_s);
    u->find(u"nomAtome"_s)->setText(u"Uranium"_s);
    u->find(u"symboleAtome"_s)->setText(u"U"_s);
    appuis_.remettre();
    etape = 0;
    lignes("message700", "message701", "message702", "message97");
}

void EcranFission::terminer(const PropEcran& noyau) const
{
    noyau()->stop();
    noyau()->find(u"neutron1"_s)->setVisible(false);
    noyau()->find(u"neutron2"_s)->setVisible(false);
}

// Step 2 uses one nucleus: the other two are hidden and put back on picture 1, so they are whole
// if step 3 follows.
void EcranFission::uneFission()
{
    for (const PropEcran* n : {&noyaux_[1], &noyaux_[2]}) {
        (*n)()->gotoAndStop(1);
        (*n)()->setVisible(false);
    }
    animer(noyaux_[0](), !appuis_.tenu(regle_, 2));
}

// A chain in two stages, advanced update by update: noyaux_[0] plays first, and only when it is on
// its last picture do noyaux_[1] and noyaux_[2] play, each ending by itself. Holding button 3
// sends all three back to picture 1, where the class's frame actions show again the neutrons that
// terminer hid.
void EcranFission::reactionEnChaine()
{
    for (const PropEcran& n : noyaux_) n()->setVisible(true);
    if (appuis_.tenu(regle_, 3)) {
        for (const PropEcran& n : noyaux_) n()->gotoAndStop(1);
        return;
    }
    if (!derniereImage(noyaux_[0]())) {
        noyaux_[0]()->play();
        return;
    }
    terminer(noyaux_[0]);
    for (const PropEcran* n : {&noyaux_[1], &noyaux_[2]}) {
        if (!derniereImage((*n)()))
            (*n)()->play();
        else
            terminer(*n);
    }
}

void EcranFission::actualiserImg(Event&)
{
    if (etape == 0) lignes("message700", "message701", "message702", "message97");
    if (etape == 1) lignes("message710", vide, "message711", vide);
    if (etape == 2) lignes("message720", vide, "message721", vide);
    if (etape == 3) lignes("message730", vide, "message731", vide);
    if (etape == 4) lignes("message740", "message741", "message742", "message95");
    centrale_()->setVisible(etape == 0);
    uranium_()->setVisible(etape == 1);
    fission_()->setVisible(etape == 2 || etape == 3);
    bilan_()->setVisible(etape == 4);
    if (etape == 2) {
        // Frame 1 of the prop goes with the single fission and frame 2 with the chain; it is set
        // before the nuclei inside are driven.
        if (fission_()->currentFrame() != 1) fission_()->gotoAndStop(1);
        uneFission();
    }
    if (etape == 3) {
        if (fission_()->currentFrame() != 2) fission_()->gotoAndStop(2);
        reactionEnChaine();
    }
    // The nuclei are hidden with their parent on the other steps; stopping them keeps a split
    // begun at step 2 or 3 from running on unseen.
    if (etape != 2 && etape != 3)
        for (const PropEcran& n : noyaux_) n()->stop();
}

}

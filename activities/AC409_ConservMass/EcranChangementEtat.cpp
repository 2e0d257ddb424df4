/*
 * Runs the melting experiment as a sequence of steps held in etape. The flask's drop zones move it
 * to steps 3, 4 and 6, while actualiserImg ends step 0 once the balance is on and step 4 once the
 * melting has played out. The same update writes the panel lines and sets the bath, the reading
 * and the molecular model to suit the step. The handlers in between only change how the flask
 * looks, and the update leaves etape alone from kEtapeRegle on.
 */
#include "activities/AC409_ConservMass/EcranChangementEtat.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac409 {

namespace {

const QPointF kDepartFiole(320, 280), kFioleSurBalance(160, 225), kFioleAuBain(430, 280);
const QString kLectureFiole = u"193.18"_s;
const QString kLectureVide = u"0.00"_s;


}

EcranChangementEtat::EcranChangementEtat(CoquilleActivite& a)
    : Ecran(a), regle_(regle({.chemin = u"regle"_s, .decalage = kEtapeRegle, .depuis = kEtapeRegle}))
{
    description.texteBulle = {u"definition31"_s, u"definition32"_s, u"definition33"_s, u"definition34"_s,
                              QString(), u"definition10"_s};
    using enum EventType;
    using E = EcranChangementEtat;

    // The release puts the flask on frame 1, then tests the zone of the step
    // it began in only: the flask on the balance, in the bath, back on the
    // balance. Its home depends on that step too.
    const auto poser = [this](unsigned suivante) {
        // The lambda copies suivante, so each zone carries its own next step: 1 leads to 3, 3 to 4
        // and 5 to 6. A missed drop leaves etape as it was and the same move can be tried again.
        return [this, suivante] {
            prop(u"mainFiole"_s)->gotoAndStop(1);
            etape = suivante;
        };
    };
    // On the balance: the flask's foot over the pan's drawn top face, from
    // its back to its front, the whole foot on the pan, held at any height.
    const auto surBalance = [this](double, double) {
        // Both outlines are measured in the same space and the coordinates passed in are ignored.
        // With a pan from 100 to 250 and a foot 40 wide, the foot's centre must lie between 120
        // and 230.
        const QRectF plateau = prop(u"balance.plateau"_s)->boundsIn(nullptr);
        const QRectF pied = prop(u"mainFiole.pied"_s)->boundsIn(nullptr);
        return entre(pied.center().x(), plateau.left() + pied.width() / 2, plateau.right() - pied.width() / 2, false) &&
               pied.center().y() <= plateau.bottom();
    };
    Deplacement& fiole = deplacement(
        {.chemin = u"mainFiole"_s,
         .partie = u"pied"_s,
         .zones = {{.cible = u"balance.plateau"_s,
                    .bornes = surBalance,
                    .condition = [this] { return etape == 1; },
                    .point = kFioleSurBalance,
                    .effet = poser(3)},
                   {.cible = u"becher"_s,
                    .bornes = [](double x, double y) { return entre(x, 380, 480) && y > 200; },
                    .condition = [this] { return etape == 3; },
                    .point = kFioleAuBain,
                    .effet = poser(4)},
                   {.cible = u"balance.plateau"_s,
                    .bornes = surBalance,
                    .condition = [this] { return etape == 5; },
                    .point = kFioleSurBalance,
                    .effet = poser(6)}},
         .aLaPression = [](Prop& p) { p.gotoAndStop(3); },
         .auRetour = [this](Prop& p) {
             p.gotoAndStop(1);
             // The last case stands for step 5, the only other step at which the table below lets
             // the flask be pressed.
             const QPointF maison = etape == 1 ? kDepartFiole : etape == 3 ? kFioleSurBalance : kFioleAuBain;
             p.setPosition(maison.x(), maison.y());
         }});

    // For the magnifier, Out does the same as Release, so sliding off the button while it is
    // pressed cannot leave the flask enlarged.
    vivants_.ligne(u"balance.bt_OnOff"_s, aEtapes({0}), {{Press, this, &E::allumerBalance}}, Vivacite::sourisActive)
        .ligne(u"mainFiole"_s, aEtapes({1, 3, 5}),
               {{Out, this, &E::masquerMainFiole}, {Over, this, &E::montrerMainFiole},
                {Press, &fiole, &Deplacement::presser}})
        .ligne(u"bt_Loupe"_s, aEtapes({3, 6, 7}),
               {{Press, this, &E::zoomerPlus}, {Release, this, &E::zoomerMoins}, {Out, this, &E::zoomerMoins}},
               Vivacite::visible)
        .ligne(u"becher.fiole"_s, aEtapes({5}), {{Over, this, &E::afficherMainFiole}}, Vivacite::gestionnaires);
}

void EcranChangementEtat::initialiserImg()
{
    restaurerTout();
    montrerAffichage(prop(u"balance"_s), false);
    prop(u"balance.bt_OnOff"_s)->setMouseEnabled(true);
    prop(u"bt_Loupe"_s)->setHandCursor(true);
    prop(u"mainFiole"_s)->setScale(1);
    lecture_.oublier();
    etape = 0;
}

void EcranChangementEtat::allumerBalance(Event&) { basculerBalance(prop(u"balance"_s)); }

void EcranChangementEtat::montrerMainFiole(Event&)
{
    PropRef f = prop(u"mainFiole"_s);
    // Hovering only swaps frames 1 and 2. Frame 3, set by a press, is left alone here and in
    // masquerMainFiole, so pointer moves during a drag do not change the hand.
    if (f->currentFrame() == 1) f->gotoAndStop(2);
}

void EcranChangementEtat::masquerMainFiole(Event&)
{
    PropRef f = prop(u"mainFiole"_s);
    if (f->currentFrame() == 2) f->gotoAndStop(1);
}

void EcranChangementEtat::zoomerPlus(Event&) { prop(u"mainFiole"_s)->setScale(kLoupe); }
void EcranChangementEtat::zoomerMoins(Event&) { prop(u"mainFiole"_s)->setScale(1); }

void EcranChangementEtat::afficherMainFiole(Event&)
{
    PropRef f = prop(u"mainFiole"_s);
    f->gotoAndStop(3);
    PropRef contenu = f->child(u"fiole"_s);
    // The flask taken from the bath must show its ice melted, hence the last frame of its
    // contents.
    contenu->gotoAndStop(contenu->totalFrames());
    f->setVisible(true);
    prop(u"becher.fiole"_s)->setVisible(false);
}

void EcranChangementEtat::actualiserImg(Event&)
{
    PropRef mainFiole = mainFiole_();
    PropRef bain = bain_();
    PropRef fioleBain = fioleBain_();
    PropRef anim3 = anim3_();

    // The ruler gives the step from step 6 on.
    if (etape >= kEtapeRegle) bain->gotoAndStop(1);  // the flask is back on the balance, however fast it was carried
    else anim3->setVisible(false);
    // The comparison is exact, with no tolerance, and relies on the drop placing the flask on this
    // very point. Anywhere else, even during a drag, the reading is 0.00; the magnifier changes
    // only the scale and so keeps the weight shown.
    const bool pesee = mainFiole->x() == kFioleSurBalance.x() && mainFiole->y() == kFioleSurBalance.y();
    lecture_.ecrireTexte(balance_(), pesee ? kLectureFiole : kLectureVide);

    // The steps are tested in rising order without else, so a step reached here is handled in the
    // same tick: once the balance shows frame 2, the line of step 1 replaces those of step 0 at
    // once.
    if (etape == 0) {
        lignes("message30", "message31", vide, "message32");
        if (balance_()->currentFrame() == 2) etape = 1;
    }
    if (etape == 1) lignes(vide, "message33", vide, vide);
    if (etape == 3) lignes("message34", "message35", vide, vide);
    if (etape == 4) {
        lignes(vide, vide, "message36", vide);
        mainFiole->setVisible(false);
        fioleBain->setVisible(true);
        bain->gotoAndStop(2);
        if (jouerJusquaLaFin(fioleBain)) etape = 5;
    }
    if (etape == 5) {
        lignes("message37", vide, vide, vide);
        // Only the height counts: at y 280 the bath shows frame 2, at 250 it shows frame 1.
        bain->gotoAndStop(mainFiole->y() == kFioleAuBain.y() ? 2 : 1);
    }
    if (etape == 6) {
        lignes("message38", "message96", vide, "message97");
        anim3->setVisible(false);
    }
    if (etape == 7) {
        lignes("message380", "message381", vide, vide);
        anim3->setVisible(true);
        anim3->gotoAndStop(1);
    }
    if (etape == 8) {
        lignes(vide, "message383", vide, vide);
        anim3->setVisible(true);
        // Ruler button 2 belongs to step 8, since 8 - kEtapeRegle = 2.
        if (!regle_.relache(2)) anim3->gotoAndStop(1);  // held while btRegle2 is down
        else jouerJusquaLaFin(anim3);
    }
    if (etape == 9) {
        lignes("message390", "message381", "message391", "message94");
        anim3->setVisible(true);
        // Set directly, so the final picture is right even if the animation of step 8 was not
        // played to its end.
        anim3->gotoAndStop(anim3->totalFrames());
    }
}

}

/*
 * Gives two kinds of button their three pictures and registers them as classes of a scope. Each
 * constructor hangs its set-up on frame 1; over goes to frame 2, press to frame 3, and release or
 * out back to frame 1. The captioned kind also redoes its text in that set-up: colours, copy,
 * position and centring.
 */
#include "launcher/BoutonsLanceur.h"
#include <algorithm>
#include <memory>

namespace lab::lanceur {

namespace {
const QString kTexteR = QStringLiteral("texteR");
const QString kTexteJ = QStringLiteral("texteJ");
const QString kEtiquette = QStringLiteral("etiquette");
}

BtEtiquetteOmbree::BtEtiquetteOmbree(Prop& p, Modele m) : Behaviour(p), modele_(std::move(m))
{
    p.setFrameAction(1, [this] { entreeImage1(); });
}

void BtEtiquetteOmbree::entreeImage1()
{
    Prop& p = prop();
    p.stop();
    p.setHandCursor(true);
    PropRef texteR = p.child(kTexteR);
    PropRef texteJ = p.child(kTexteJ);
    PropRef r = texteR->child(kEtiquette);
    PropRef j = texteJ->child(kEtiquette);
    if (modele_.couleurR) {
        TextFormat f;
        f.color = *modele_.couleurR;
        r->setFormat(f);
    }
    if (modele_.couleurJ) {
        TextFormat f;
        f.color = *modele_.couleurJ;
        j->setFormat(f);
    }
    // The copy must have its text before centrer() runs, since the height depends on the number of
    // lines.
    j->setText(r->text());
    texteR->setPosition(modele_.positionTexte.x(), modele_.positionTexte.y());
    texteJ->setPosition(modele_.positionTexte.x() + 1, modele_.positionTexte.y() + 1);
    centrer(r);
    centrer(j);
    // Keeps the caption fields from taking the mouse in place of the button.
    r->setMouseEnabled(false);
    j->setMouseEnabled(false);
    p.on(EventType::Out, this, &BtEtiquetteOmbree::allerImg1);
    p.on(EventType::Over, this, &BtEtiquetteOmbree::allerImg2);
    p.on(EventType::Press, this, &BtEtiquetteOmbree::allerImg3);
    p.on(EventType::Release, this, &BtEtiquetteOmbree::allerImg1);
}

// Centres the caption's lines in the label box, whatever their number.
void BtEtiquetteOmbree::centrer(const PropRef& champ)
{
    if (!champ) return;
    const int lignes = std::max(1, champ->numLines());
    // With a line height of 20 and a box of 40, one line gives height 24 and y 8; two lines give
    // 44 and y -2, so a tall caption overflows equally above and below.
    const double hauteur = champ->layout().lineHeight * lignes + 4;
    champ->setHeight(hauteur);
    champ->setY((modele_.hauteurTexte - hauteur) / 2);
}

void BtEtiquetteOmbree::allerImg1(Event&) { prop().gotoAndStop(1); }
void BtEtiquetteOmbree::allerImg2(Event&) { prop().gotoAndStop(2); }
void BtEtiquetteOmbree::allerImg3(Event&) { prop().gotoAndStop(3); }

BtTroisEtats::BtTroisEtats(Prop& p) : Behaviour(p)
{
    p.setFrameAction(1, [this] {
        Prop& b = prop();
        b.stop();
        b.setHandCursor(true);
        b.child(kEtiquette)->setMouseEnabled(false);
        b.on(EventType::Over, this, &BtTroisEtats::allerImg2);
        b.on(EventType::Press, this, &BtTroisEtats::allerImg3);
        b.on(EventType::Release, this, &BtTroisEtats::allerImg1);
        b.on(EventType::Out, this, &BtTroisEtats::allerImg1);
    });
}

void BtTroisEtats::allerImg1(Event&) { prop().gotoAndStop(1); }
void BtTroisEtats::allerImg2(Event&) { prop().gotoAndStop(2); }
void BtTroisEtats::allerImg3(Event&) { prop().gotoAndStop(3); }

void definirBoutons(Scope& scope)
{
    // The factory captures m by value because it can run after this function has returned; each
    // button then keeps its own copy of the model.
    auto modele = [&scope](const char* classe, BtEtiquetteOmbree::Modele m) {
        scope.defineClass(QString::fromLatin1(classe),
                          [m](Prop& p) -> std::unique_ptr<Behaviour> { return std::make_unique<BtEtiquetteOmbree>(p, m); });
    };
    modele("bt_LampeRetour", {QPointF(-100, -20), 40, std::nullopt, std::nullopt});
    modele("bt_Lampe", {QPointF(-50, -25), 50, std::nullopt, std::nullopt});
    modele("bt_TP", {QPointF(-2, 40), 20, std::nullopt, std::nullopt});
    // The one model with colours; without them the fields keep the format they already have.
    modele("bt_TubeEssais", {QPointF(-100, -20), 40, 0xFF0000u, 0xFFFF00u});
    scope.defineClass(QStringLiteral("btTroisEtats"), [](Prop& p) -> std::unique_ptr<Behaviour> { return std::make_unique<BtTroisEtats>(p); });
}

}

/*
 * Toggles the balance together with its display, and writes its reading only when it differs from
 * the last one written.
 */
#include "activities/AC409_ConservMass/Balance.h"
#include "platform/Helpers.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ac409 {

void montrerAffichage(const PropRef& balance, bool visible)
{
    balance->child(u"etiquette1"_s)->setVisible(visible);
    balance->child(u"etiquette2"_s)->setVisible(visible);
}

void basculerBalance(const PropRef& balance)
{
    const bool allumer = balance->currentFrame() == 1;
    balance->gotoAndStop(allumer ? 2 : 1);
    montrerAffichage(balance, allumer);
}

QString Lecture::texte(Forme f, double masse)
{
    if (f == Forme::zeroCentiemes) return masse == 0 ? u"0.00"_s : numberToText(masse);
    return numberToText(masse) + u".0"_s;
}

void Lecture::ecrire(const PropRef& balance, double masse)
{
    if (ecrit_ && !texte_ && masse == masse_) return;
    ecrit_ = true;
    texte_ = nullptr;
    masse_ = masse;
    balance->child(u"etiquette1"_s)->setText(texte(forme_, masse));
}

void Lecture::ecrireTexte(const PropRef& balance, const QString& t)
{
    // Compares addresses, not contents, so the caller must pass a string that outlives the
    // Lecture; a temporary could reuse an old address and be skipped.
    if (ecrit_ && texte_ == &t) return;
    ecrit_ = true;
    texte_ = &t;
    balance->child(u"etiquette1"_s)->setText(t);
}

}

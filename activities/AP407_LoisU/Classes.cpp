/*
 * Gives the props of the measurement screens their behaviour: drawn leads, lettered terminals, and
 * buttons that turn clicks into frames. The range and the generator setting are held as the
 * current frame of their props, which is where the measurement screen reads them. definirClasses
 * ties the class names to factories; its two callbacks refer to the activity, which must therefore
 * outlive the props that use them.
 */
#include "activities/AP407_LoisU/Classes.h"
#include <memory>
#include "activities/AP407_LoisU/LoisU.h"
#include "framework/controls/Classes.h"
#include "platform/Graphics.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

using namespace lab;

namespace ap407 {

namespace {
const QString kPd = QStringLiteral("p_d");
const QString kEtiquette = QStringLiteral("etiquette");
}

// ---------------------------------------------------------------- leads

Conducteur::Conducteur(Prop& p, std::uint32_t couleur, QRectF zone)
    : fw::CourbeDynamique(p, {QPointF(0, 100), kMaison, -100}), couleur_(couleur), zone_(zone)
{
}

// The base class sets the lead up first; the plug's own look and handlers come after. The metal
// tip is shown again because a lead left on a terminal has it hidden when the screen resets.
void Conducteur::initialiserConducteurs()
{
    fw::CourbeDynamique::initialiserConducteurs();
    PropRef pd = prop().child(kPd);
    pd->child(QStringLiteral("metal"))->setVisible(true);
    pd->setHandCursor(true);
    pd->on(EventType::Over, this, &Conducteur::montrerMain);
    pd->on(EventType::Out, this, &Conducteur::masquerMain);
}

void Conducteur::montrerMain(Event&) { prop().child(kPd)->gotoAndStop(2); }

void Conducteur::masquerMain(Event&)
{
    // A held plug keeps its hand.
    PropRef pd = prop().child(kPd);
    // Without a stage nothing can be held, so the plug simply goes back to frame 1.
    Stage* s = prop().stage();
    if (s && s->dragged().get() == pd.get()) return;
    pd->gotoAndStop(1);
}

// Draws a quadratic curve from a to b; c is the control point that the stroke bends towards, not a
// point it has to pass through.
void Conducteur::tracer(Graphics& g, QPointF a, QPointF c, QPointF b)
{
    g.lineStyle(3, couleur_, 1);
    g.moveTo(a.x(), a.y());
    g.curveTo(c.x(), c.y(), b.x(), b.y());
}

// ---------------------------------------------------------------- terminals

Borne::Borne(Prop& p, std::function<QString(int)> lettre) : Behaviour(p), lettre_(std::move(lettre))
{
    p.setFrameAction(1, [this] {
        prop().stop();
        // Keeps the label out of mouse handling, so it does not come between the pointer and the
        // terminal.
        prop().child(kEtiquette)->setMouseEnabled(false);
        const QString l = lettre_(numero(prop()));
        // Any letter other than these three, an empty one included, ends on frame 2.
        if (l != QLatin1String("C") && l != QLatin1String("E") && l != QLatin1String("F")) prop().gotoAndStop(2);
        ecrire();
    });
    p.setFrameAction(2, [this] { ecrire(); });
}

// Reads one digit at index 5: "cible4" gives 4. A shorter name, or one without a digit there,
// gives 0.
int Borne::numero(const Prop& p)
{
    const QString& nom = p.name();
    return nom.size() > 5 && nom[5].isDigit() ? nom[5].digitValue() : 0;
}

void Borne::ecrire() { prop().child(kEtiquette)->setText(lettre_(numero(prop()))); }

// ---------------------------------------------------------------- range selector

SelecteurCalibre::SelecteurCalibre(Prop& p) : Behaviour(p)
{
    p.setFrameAction(1, [this] {
        prop().stop();
        for (int k = 1; k <= 7; ++k) {
            PropRef bt = prop().child(QStringLiteral("bt%1").arg(k));
            bt->setHandCursor(true);
            bt->on(EventType::Click, this, &SelecteurCalibre::allerSurCalibre);
        }
    });
}

// "bt3" gives "3" and so frame 3. A name whose remainder is not a number, or a number beyond the
// selector's frames, leaves the range as it is.
void SelecteurCalibre::allerSurCalibre(Event& e)
{
    if (!e.target) return;
    bool ok = false;
    const int k = e.target->name().mid(2).toInt(&ok);
    if (ok && k >= 1 && k <= prop().totalFrames()) prop().gotoAndStop(k);
}

// ---------------------------------------------------------------- generator

Generateur::Generateur(Prop& p, std::function<void(int)> reglage) : Behaviour(p), reglage_(std::move(reglage))
{
    p.setFrameAction(1, [this] {
        Prop& g = prop();
        g.stop();
        g.find(QStringLiteral("boitier.fichGauche"))->gotoAndStop(2);
        g.find(QStringLiteral("boitier.fichdroite"))->gotoAndStop(3);
        g.child(QStringLiteral("NatureTension"))->setText(QString());
        for (int k = 0; k <= 2; ++k) g.child(QStringLiteral("btTens%1").arg(k))->setHandCursor(true);
        g.child(QStringLiteral("btTens0"))->on(EventType::Click, this, &Generateur::allerTension0);
        g.child(QStringLiteral("btTens1"))->on(EventType::Click, this, &Generateur::allerTension1);
        g.child(QStringLiteral("btTens2"))->on(EventType::Click, this, &Generateur::allerTension2);
    });
}

// The text is written after the move because the action of frame 1 empties the read-out; in the
// other order "U = 0 V" would be wiped.
void Generateur::aller(int image, const char* texte)
{
    prop().gotoAndStop(image);
    prop().child(QStringLiteral("NatureTension"))->setText(QString::fromUtf8(texte));
}

void Generateur::allerTension0(Event&) { aller(1, "U = 0 V"); }

void Generateur::allerTension1(Event&)
{
    aller(2, "U = 6 V");
    // The host gets the frame number less one, 1 for 6 V and 2 for 12 V, the same factor the
    // measurement screen works out from the frame. Calling an empty std::function would throw,
    // hence the test.
    if (reglage_) reglage_(1);
}

void Generateur::allerTension2(Event&)
{
    aller(3, "U = 12 V");
    if (reglage_) reglage_(2);
}

// ---------------------------------------------------------------- the classes

void definirClasses(Scope& scope, AP407_LoisU& a)
{
    using fw::fabrique;
    // The letter is looked up at each call, so a label follows the activity's current letters,
    // though it is rewritten only when the terminal enters a frame. Numbers outside 0 to 6 give an
    // empty string instead of reading past the letters.
    const std::function<QString(int)> lettre = [&a](int n) {
        return n >= 0 && n < 7 ? a.cibles[static_cast<std::size_t>(n)] : QString();
    };
    const std::function<void(int)> reglage = [&a](int k) { a.reglerGenerateur(k); };
    scope.defineClass(QStringLiteral("schemaVoltmetre"), fabrique<SchemaVoltmetre>());
    // Both leads share one class and differ by colour and zone. The same zone constants bound the
    // plug's drag in EcranMesures, so the two uses stay in step.
    scope.defineClass(QStringLiteral("courbeDynamiqueNoire"), fabrique<Conducteur>(Conducteur::kNoir, Conducteur::kZoneNoire));
    scope.defineClass(QStringLiteral("courbeDynamiqueRouge"), fabrique<Conducteur>(Conducteur::kRouge, Conducteur::kZoneRouge));
    scope.defineClass(QStringLiteral("zoneTactiletexte2"), fabrique<Borne>(lettre));
    scope.defineClass(QStringLiteral("multimetBoutons"), fabrique<SelecteurCalibre>());
    scope.defineClass(QStringLiteral("B3pos"), fabrique<Generateur>(reglage));
}

}

#include "activities/AC311_nucleoSynt/Classes.h"
#include <memory>
#include "activities/AC311_nucleoSynt/AC311_nucleoSynt.h"
#include "activities/AC311_nucleoSynt/Tableau.h"
#include "framework/controls/ActionsImage.h"
#include "framework/controls/Classes.h"
#include "platform/Scope.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac311 {

namespace {

// The four tiles of screen 3: atomic number, symbol, name.
struct Tuile {
    const char16_t* z;
    const char16_t* symbole;
    const char16_t* nom;
};
constexpr Tuile kTuiles[] = {
    {u"Z = 1", u"H", u"Hydrogène"},
    {u"Z = 6", u"C", u"Carbone"},
    {u"Z = 8", u"O", u"Oxygène"},
    {u"Z = 13", u"Al", u"Aluminium"},
};
// The tile's number is the digit ending its name ("element3").
constexpr int kPositionChiffreTuile = 7;

// The electrons of an atom model, `el1` to `el13`.
QStringList electrons() { return numerotes(u"el"_s, 1, 13); }

// The electrons of the nucleus atom at one opacity.
ActionImage opaciteElectrons(double alpha)
{
    return agir([alpha](Prop& base) {
        for (int k = 1; k <= 13; ++k) base.find(u"el%1"_s.arg(k))->setAlpha(alpha);
    });
}

}

Atome2::Atome2(Prop& p) : MainAnimee(p)
{
    sur(1, [this] { entreeImage1(); });
    sur(2, [this] { entreeImage2(); });
}

void Atome2::entreeImage1()
{
    prop().stop();
    noBouton = 0;
    for (int k = 1; k <= 4; ++k) {
        PropRef tuile = enfant(u"element%1"_s.arg(k));
        const Tuile& t = kTuiles[k - 1];
        for (const auto& [champ, texte] : {std::pair{u"zAtome"_s, t.z}, std::pair{u"symboleAtome"_s, t.symbole},
                                            std::pair{u"nomAtome"_s, t.nom}}) {
            PropRef f = tuile->find(champ);
            f->setText(QString::fromUtf16(texte));
            f->setMouseEnabled(false);
        }
        tuile->setHandCursor(true);
        tuile->on(EventType::Over, this, &Atome2::afficherJaune);
        tuile->on(EventType::Out, this, &Atome2::masquerJaune);
        tuile->on(EventType::Release, this, &Atome2::allerExplications);
    }
}

void Atome2::entreeImage2()
{
    prop().stop();
    PropRef bouton = enfant(u"btPause"_s);
    bouton->find(u"etiquette"_s)->setText(QString());
    bouton->setHandCursor(true);
    bouton->on(EventType::Press, this, &Atome2::arreterGravitation);
    bouton->on(EventType::Release, this, &Atome2::lancerGravitation);
    bouton->on(EventType::Over, this, &Atome2::afficherMessage);
    bouton->on(EventType::Out, this, &Atome2::afficherRien);
    bouton->on(EventType::Release, this, &Atome2::afficherRien);
}

void Atome2::afficherJaune(Event& e) { e.target->gotoAndStop(2); }

void Atome2::masquerJaune(Event& e) { e.target->gotoAndStop(1); }

void Atome2::allerExplications(Event& e)
{
    const QString& nom = e.target->name();
    if (nom.size() <= kPositionChiffreTuile || !nom.at(kPositionChiffreTuile).isDigit()) return;
    noBouton = static_cast<unsigned>(nom.at(kPositionChiffreTuile).digitValue());
    prop().gotoAndStop(2);
}

void Atome2::arreterGravitation(Event&)
{
    enfant(u"at3"_s)->gotoAndStop(2);
    enfant(u"btPause"_s)->gotoAndStop(1);
}

void Atome2::lancerGravitation(Event&)
{
    enfant(u"at3"_s)->gotoAndStop(1);
    enfant(u"btPause"_s)->gotoAndStop(2);
}

void Atome2::afficherMessage(Event&) { enfant(u"btPause.etiquette"_s)->setText(u"Pause"_s); }

void Atome2::afficherRien(Event&) { enfant(u"btPause.etiquette"_s)->setText(QString()); }

void definirClasses(Scope& scope)
{
    // The electron model: frame 1 orbiting, 2 stopped with their charges,
    // 3 the mass view (the electrons plain), 4 the diameter view.
    auto atome3 = std::make_shared<const ActionsParImage>(
        ActionsParImage{{2, {allerA(electrons(), 2)}}, {3, {allerA(electrons(), 1)}}});
    scope.defineClass(u"ATOME3"_s, fabrique<ActionsAuxImages>(atome3));

    // The atom and its nucleus: on frame 1 the nucleons alike and the
    // electrons faded; on frames 2 to 4 the protons with their charge and
    // the electrons opaque with theirs, whatever frame came before.
    const ActionsImage charges = {opaciteElectrons(1), allerA(electrons(), 2), allerA(numerotes(u"noyau.p"_s, 1, 6), 2)};
    auto atomNoyau = std::make_shared<const ActionsParImage>(ActionsParImage{
        {1, {opaciteElectrons(0.3), allerA(numerotes(u"noyau.p"_s, 1, 6), 1)}}, {2, charges}, {3, charges}, {4, charges}});
    scope.defineClass(u"AtomNoyau"_s, fabrique<ActionsAuxImages>(atomNoyau));

    scope.defineClass(u"ATOME2"_s, fabrique<Atome2>());
    scope.defineClass(u"mendeleiev"_s, fabrique<Mendeleiev>());

    // One splitting nucleus: on frame 1 it stops, whole, with its two
    // neutrons shown again (a chain hides them as each nucleus ends); the
    // fragments glow on frame 29 and settle on frame 31.
    const QStringList fragments = {u"noyauH"_s, u"noyauB"_s};
    auto fission = std::make_shared<const ActionsParImage>(ActionsParImage{
        {1, {agir([](Prop& base) { base.stop(); }), allerA(fragments, 1), montrer(QStringList{u"neutron1"_s, u"neutron2"_s})}},
        {29, {allerA(fragments, 2)}},
        {31, {allerA(fragments, 3)}}});
    scope.defineClass(u"fission"_s, fabrique<ActionsAuxImages>(fission));
}

}

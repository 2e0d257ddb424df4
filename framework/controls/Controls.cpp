/*
 * Gives the buttons, number badges, ruler and bubble their behaviour. Controle runs entreeImage1
 * when a prop is made and whenever it returns to frame 1, and there most controls stop, write a
 * label taken from their instance name and attach their pointer handlers; the handlers then mostly
 * just change frame. A ruler button moves its parent, the ruler, and the ruler's frame is the
 * current step: Regle reads it back from outside, and AppuisVus adds the presses that came and
 * went between two looks. registerControls binds class names to these behaviours, one behaviour
 * often serving several names with different arguments.
 */
#include "framework/controls/Controls.h"
#include <algorithm>
#include <cmath>
#include "framework/controls/Classes.h"
#include "framework/controls/CurseurMilieu.h"
#include "framework/controls/GravitMassDist.h"
#include "platform/Helpers.h"
#include "platform/Stage.h"

namespace lab::fw {

namespace {

const QString kEtiquette = QStringLiteral("etiquette");
const QString kTexteOption = QStringLiteral("texteOption");
const QString kNumero = QStringLiteral("numero");

// Characters of the instance name that label the controls, counted from 0.
constexpr int kPositionChiffreRegle = 7;  // btRegle3
// Counting from 0, btnBC has B at 3 and C at 4; btAvis2 has its digit at 6 and pastille5 at 8.
// Renaming an instance changes its label.
constexpr int kPositionLettreG = 3;       // btnBC
constexpr int kPositionLettreD = 4;
constexpr int kPositionNumeroBleu = 6;    // btAvis2
constexpr int kPositionNumeroViolet = 4;
constexpr int kPositionNumeroRose = 8;    // pastille5

// Ruler buttons reformatted after each move of the copied member.
constexpr int kBoutonsMarques = 4;

}

// ---------------------------------------------------------------- common

Controle::Controle(Prop& p) : Behaviour(p)
{
    // Runs on creation (once the children exist) and on every return to frame 1.
    p.setFrameAction(1, [this] { entreeImage1(); });
}

// ---------------------------------------------------------------- Bt_Etiquette

void BtEtiquette::entreeImage1()
{
    prop().gotoAndStop(1);
    prop().setHandCursor(true);
}

// ---------------------------------------------------------------- Bt_Couleur

BtCouleur::BtCouleur(Prop& p, bool texteInerte) : Controle(p), texteInerte_(texteInerte) {}

// Release goes to the resting frame, not to the hover one, so the button looks idle after a click
// even with the pointer still on it.
void BtCouleur::entreeImage1()
{
    Prop& p = prop();
    p.gotoAndStop(1);
    if (texteInerte_) inerte(kTexteOption);
    p.on(EventType::Over, this, &BtCouleur::allerImg2);
    p.on(EventType::Press, this, &BtCouleur::allerImg3);
    p.on(EventType::Release, this, &BtCouleur::allerImg1);
    p.on(EventType::Out, this, &BtCouleur::allerImg1);
}

void BtCouleur::allerImg1(Event&) { prop().gotoAndStop(1); }
void BtCouleur::allerImg2(Event&) { prop().gotoAndStop(2); }
void BtCouleur::allerImg3(Event&) { prop().gotoAndStop(3); }

// ---------------------------------------------------------------- Bt_Grossissant

BtGrossissant::BtGrossissant(Prop& p, Modele m) : Controle(p), modele_(m) {}

// Must run while the prop is at its resting size. Read during a zoom of 1.2, the enlarged scale
// would become the base, and the next zoom would reach 1.44.
void BtGrossissant::lireEchelle()
{
    echX = prop().scaleX();
    echY = prop().scaleY();
}

void BtGrossissant::entreeImage1()
{
    Prop& p = prop();
    // Without images the zoom is the only feedback, so no frame handlers are attached on this
    // path.
    if (!modele_.avecImages) {
        lireEchelle();
        p.gotoAndStop(1);
        if (modele_.legende == Legende::Jouer) ecrire(kEtiquette, QStringLiteral("Jouer"));
        p.on(EventType::Over, this, &BtGrossissant::zoomer);
        p.on(EventType::Out, this, &BtGrossissant::dezoomer);
        p.on(EventType::Release, this, &BtGrossissant::dezoomer);
        return;
    }
    p.gotoAndStop(1);
    switch (modele_.legende) {
    case Legende::Go:
        lireEchelle();
        ecrire(kEtiquette, QStringLiteral("Go !"));
        break;
    case Legende::Lettres:
        ecrire(QStringLiteral("etiquetteG"), charAt(p.name(), kPositionLettreG));
        ecrire(QStringLiteral("etiquetteD"), charAt(p.name(), kPositionLettreD));
        inerte(QStringLiteral("etiquetteG"));
        inerte(QStringLiteral("etiquetteD"));
        lireEchelle();
        break;
    default:
        lireEchelle();
        break;
    }
    // The scale is restored before the return to frame 1 reads it again.
    p.on(EventType::Over, this, &BtGrossissant::zoomer);
    p.on(EventType::Out, this, &BtGrossissant::dezoomer);
    p.on(EventType::Release, this, &BtGrossissant::dezoomer);
    p.on(EventType::Over, this, &BtGrossissant::survol_Bt);
    p.on(EventType::Press, this, &BtGrossissant::press_Bt);
    p.on(EventType::Release, this, &BtGrossissant::lacher_Bt);
    p.on(EventType::Out, this, &BtGrossissant::lacher_Bt);
    p.setHandCursor(true);
}

// Computed from the stored scale and not from the current one, so two Over events in a row do not
// add up: 0.5 with a factor of 1.2 stays at 0.6.
void BtGrossissant::zoomer(Event&)
{
    prop().setScaleX(echX * modele_.facteur);
    prop().setScaleY(echY * modele_.facteur);
}

void BtGrossissant::dezoomer(Event&)
{
    prop().setScaleX(echX);
    prop().setScaleY(echY);
}

void BtGrossissant::survol_Bt(Event&) { prop().gotoAndStop(2); }
void BtGrossissant::press_Bt(Event&) { prop().gotoAndStop(3); }
void BtGrossissant::lacher_Bt(Event&) { prop().gotoAndStop(1); }

// ---------------------------------------------------------------- pastilles

PastilleNumerotee::PastilleNumerotee(Prop& p, int position, bool active)
    : Controle(p), position_(position), active_(active)
{
}

void PastilleNumerotee::entreeImage1()
{
    Prop& p = prop();
    // An inactive badge is a plain label: it gets its number, but is not stopped and takes no
    // handlers.
    if (!active_) {
        ecrire(kNumero, charAt(p.name(), position_));
        return;
    }
    p.gotoAndStop(1);
    inerte(kNumero);
    ecrire(kNumero, charAt(p.name(), position_));
    p.setHandCursor(true);
    p.on(EventType::Over, this, &PastilleNumerotee::allerImg2);
    p.on(EventType::Out, this, &PastilleNumerotee::allerImg1);
    p.on(EventType::Press, this, &PastilleNumerotee::allerImg3);
    p.on(EventType::Release, this, &PastilleNumerotee::allerImg1);
}

void PastilleNumerotee::allerImg1(Event&) { prop().gotoAndStop(1); }
void PastilleNumerotee::allerImg2(Event&) { prop().gotoAndStop(2); }
void PastilleNumerotee::allerImg3(Event&) { prop().gotoAndStop(3); }

// ---------------------------------------------------------------- ruler buttons

BtRegle::BtRegle(Prop& p, Mode mode) : Controle(p), mode_(mode)
{
    // Only Copie mode applies these formats: yellow bold for the current step, white regular for
    // the other buttons.
    formatJauneGras.color = 0xFFFF00;
    formatJauneGras.bold = true;
    formatBlancNormal.color = 0xFFFFFF;
    formatBlancNormal.bold = false;
}

PropRef BtRegle::etiquetteDe(const QString& nomBouton) const
{
    Prop* regle = prop().parentProp();
    if (!regle) return {};
    return regle->child(nomBouton)->child(kEtiquette);
}

// Reads the step from the name: btRegle3 gives 3. CtrlUp mode stores noBt = 3 and adds 1 when it
// moves; the other modes store 4 and use it as is, so both send the ruler to frame 4. A name
// without a digit there leaves chiffreLu_ false, and the button then moves nothing.
void BtRegle::entreeImage1()
{
    Prop& p = prop();
    const int n = digitAt(p.name(), kPositionChiffreRegle);
    chiffreLu_ = n >= 0;
    numero_ = n;
    if (mode_ == Mode::CtrlUp) {
        // Until its first Release, relache() therefore reports this button as held.
        ctrlUP = false;
        inerte(kEtiquette);
        ecrire(kEtiquette, charAt(p.name(), kPositionChiffreRegle));
        p.setHandCursor(true);
        p.on(EventType::Press, this, &BtRegle::allerEtape);
        p.on(EventType::Release, this, &BtRegle::CtrlUpToTrue);
        if (!chiffreLu_) return;
        noBt = static_cast<unsigned>(n);
        ecrire(kEtiquette, QString::number(noBt));
        return;
    }
    inerte(kEtiquette);
    ecrire(kEtiquette, charAt(p.name(), kPositionChiffreRegle));
    p.setHandCursor(true);
    // Appui moves the ruler as soon as the button goes down; Clic and Copie wait for the full
    // click.
    p.on(mode_ == Mode::Appui ? EventType::Press : EventType::Click, this, &BtRegle::allerEtape);
    if (chiffreLu_) noBt = static_cast<unsigned>(n) + 1;
    if (mode_ == Mode::Copie) etiquetteDe(QStringLiteral("btRegle0"))->setFormat(formatJauneGras);
}

void BtRegle::allerEtape(Event&)
{
    if (mode_ == Mode::CtrlUp) {
        ctrlUP = false;
        // Counted before the digit is checked, so a press registers even when the ruler does not
        // move.
        ++appuis;
    }
    if (!chiffreLu_) return;
    // Held by a handle: the move may rebuild the ruler's buttons, this one included.
    PropRef regle = prop().parent();
    if (!regle) return;
    if (mode_ == Mode::CtrlUp) {
        regle->gotoAndStop(static_cast<int>(noBt) + 1);
        return;
    }
    regle->gotoAndStop(static_cast<int>(noBt));
    if (mode_ != Mode::Copie) return;
    // Read back after the move, since frame k + 1 belongs to btRegle k: on frame 3, btRegle2 turns
    // yellow and the other three white. The labels are looked up again through the ruler because
    // the move may have replaced them.
    const int image = regle->currentFrame();
    for (int k = 0; k < kBoutonsMarques; ++k) {
        PropRef label = regle->child(QStringLiteral("btRegle%1").arg(k))->child(kEtiquette);
        label->setFormat(image == k + 1 ? formatJauneGras : formatBlancNormal);
    }
}

void BtRegle::CtrlUpToTrue(Event&) { ctrlUP = true; }

// Searches the children at each call instead of keeping pointers, which a change of the ruler's
// frame could leave dangling. Returns null when the ruler is gone or no button has that number.
BtRegle* Regle::regleBouton(int n) const
{
    Prop* r = regle_.get();
    if (!r) return nullptr;
    for (const auto& c : r->children())
        if (auto* b = c->behaviourAs<BtRegle>(); b && b->numero() == n) return b;
    return nullptr;
}

// Counts up from 0 and ends at the first gap: buttons 0, 1 and 3 give 2.
int Regle::nombreBoutons() const
{
    int n = 0;
    while (regleBouton(n)) ++n;
    return n;
}

PropRef Regle::bouton(int n) const
{
    BtRegle* b = regleBouton(n);
    return b ? b->self() : PropRef();
}

// A button that is absent, or whose mode does not track the release, counts as released, so
// callers never wait on it.
bool Regle::relache(int n) const
{
    BtRegle* b = regleBouton(n);
    return !b || b->mode() != BtRegle::Mode::CtrlUp || b->ctrlUP;
}

unsigned Regle::appuis(int n) const
{
    BtRegle* b = regleBouton(n);
    return b ? b->appuis : 0;
}

// True while the button is down, and once more for a press already over by the time of the call,
// which a look at ctrlUP alone would miss. Each call consumes the press by storing the count:
// going from 0 to 1 answers true, then false once released. A step outside vus_ has no stored
// count, so only the present state is reported.
bool AppuisVus::tenu(const Regle& regle, int n)
{
    if (n < 0 || n >= static_cast<int>(vus_.size())) return !regle.relache(n);
    const unsigned a = regle.appuis(n);
    const bool nouveau = a != vus_[static_cast<std::size_t>(n)];
    vus_[static_cast<std::size_t>(n)] = a;
    return nouveau || !regle.relache(n);
}

// Opens the steps up to the one after s: with s = 1, buttons 0 to 2 respond and button 3 is dimmed
// to 0.3 and ignores the mouse. Children that are not numbered ruler buttons are left alone.
void Regle::progressive(int s) const
{
    Prop* r = regle_.get();
    if (!r) return;
    for (const auto& c : r->children()) {
        auto* b = c->behaviourAs<BtRegle>();
        if (!b || b->numero() < 0) continue;
        const bool permis = b->numero() <= s + 1;
        c->setMouseEnabled(permis);
        c->setAlpha(permis ? 1.0 : 0.3);
    }
}

// Reports a step once, when it differs from the last one seen. dernier_ is updated before the
// callback, so a nested call made from it on the same step returns false instead of looping. The
// result is true even if no callback is set.
bool Regle::actualiser()
{
    if (!regle_) return false;
    const int s = etape();
    if (s == dernier_) return false;
    dernier_ = s;
    if (changement) changement(s);
    return true;
}

// ---------------------------------------------------------------- captions on hover

BtLegende::BtLegende(Prop& p, Modele m) : Controle(p), modele_(m) {}

// The Boucle model returns before the stop on frame 1, so its timeline is left running; the other
// model stops and shows its caption only on hover or press.
void BtLegende::entreeImage1()
{
    Prop& p = prop();
    if (modele_ == Modele::Boucle) {
        // The caption stays as authored until the first over or press.
        p.on(EventType::Over, this, &BtLegende::afficherTexte);
        p.on(EventType::Press, this, &BtLegende::afficherTexte);
        p.on(EventType::Out, this, &BtLegende::masquerTexte);
        p.on(EventType::Release, this, &BtLegende::masquerTexte);
        return;
    }
    p.gotoAndStop(1);
    ecrire(kEtiquette, QString());
    p.setHandCursor(true);
    p.on(EventType::Over, this, &BtLegende::allerImg2);
    p.on(EventType::Press, this, &BtLegende::allerImg3);
    p.on(EventType::Release, this, &BtLegende::allerImg1);
    p.on(EventType::Out, this, &BtLegende::allerImg1);
}

void BtLegende::afficherTexte(Event&) { ecrire(kEtiquette, QStringLiteral("Boucle")); }
void BtLegende::masquerTexte(Event&) { ecrire(kEtiquette, QString()); }

void BtLegende::allerImg1(Event&)
{
    prop().gotoAndStop(1);
    ecrire(kEtiquette, QString());
}

void BtLegende::allerImg2(Event&)
{
    prop().gotoAndStop(2);
    ecrire(kEtiquette, QStringLiteral("Sommaire"));
}

void BtLegende::allerImg3(Event&)
{
    prop().gotoAndStop(3);
    ecrire(kEtiquette, QStringLiteral("Sommaire"));
}

// ---------------------------------------------------------------- bubble

Bulle::Bulle(Prop& p) : Controle(p)
{
    p.setFrameAction(2, [this] { entreeImage2(); });
}

Bulle::~Bulle()
{
    // The display tick must not call a bubble that is gone.
    if (Scope* s = prop().scope()) s->off(EventType::Tick, this, &Bulle::ajusterHauteurFond);
}

void Bulle::entreeImage1()
{
    Prop& p = prop();
    p.gotoAndStop(1);
    p.setHandCursor(true);
    p.on(EventType::Click, this, &Bulle::allerImg);
}

void Bulle::entreeImage2()
{
    Prop& p = prop();
    p.on(EventType::Click, this, &Bulle::allerImg);
    // Attached again at each opening, after the screen's own tick that writes
    // the text: the card fits the text from the first frame it shows.
    if (Scope* s = p.scope()) {
        // Removed first, so that reopening moves the handler to the end of the tick's list rather
        // than adding a second one.
        s->off(EventType::Tick, this, &Bulle::ajusterHauteurFond);
        s->on(EventType::Tick, this, &Bulle::ajusterHauteurFond);
    }
    champ(kEtiquette)->setAutoSize(AutoSize::Left);
}

void Bulle::allerImg(Event&)
{
    // A toggle: the closed frame 1 opens to 2, and any other frame closes to 1.
    prop().gotoAndStop(prop().currentFrame() == 1 ? 2 : 1);
}

// Stays attached after the bubble closes, hence the test on the frame. While it is open the order
// matters: card width, then text width, then a height measured on the text as newly wrapped.
void Bulle::ajusterHauteurFond(Event&)
{
    if (prop().currentFrame() != 2) return;
    PropRef fond = champ(QStringLiteral("fond"));
    PropRef texte = champ(kEtiquette);
    // Taken once, before any narrowing; 0 means not read yet. Measuring again later would take a
    // narrowed card for the authored size, and it could not widen back.
    if (largeurFond_ <= 0) {
        largeurFond_ = fond->width();
        largeurTexte_ = texte->textBox().width();
    }
    // The card ends a margin before the stage's right edge; the text narrows with it.
    constexpr double kMarge = 6;
    const double gauche = prop().localToGlobal(QPointF(fond->x(), 0)).x();
    // The horizontal scale turns stage distances into the bubble's own units; the floor avoids a
    // division by zero when the bubble is scaled to nothing.
    const double echelle = std::max(1e-6, prop().worldTransform().m11());
    // With 150 of free stage width at scale 0.5, the room is 300, so a card authored at 400
    // shrinks to 300. With only 60 free the room is 120, but the card stops at half its width,
    // 200.
    const double largeur = std::clamp((Stage::kWidth - kMarge - gauche) / echelle, largeurFond_ / 2, largeurFond_);
    if (std::abs(fond->width() - largeur) > 0.01) fond->setWidth(largeur);
    // The text loses as much as the card, which keeps its side margins: 400 to 300 for the card
    // takes a text of 370 to 270.
    const double pourTexte = largeurTexte_ - (largeurFond_ - largeur);
    if (std::abs(texte->textBox().width() - pourTexte) > 0.01) {
        texte->setWidth(pourTexte);
        texte->setAutoSize(texte->autoSize());  // its box grows with the lines the narrowing adds
    }
    fond->setHeight(texte->textHeight() + 15);
}

// ---------------------------------------------------------------- camera burst

FlashPhoto::FlashPhoto(Prop& p) : Behaviour(p)
{
    // Rests on frame 1 until something plays it, and stops there again whenever the timeline comes
    // back round.
    p.setFrameAction(1, [this] { prop().stop(); });
}

// ---------------------------------------------------------------- classes

void registerControls(Scope& scope)
{
    using G = BtGrossissant;
    scope.defineClass(QStringLiteral("Bt_Etiquette"), fabrique<BtEtiquette>());
    scope.defineClass(QStringLiteral("Bt_Couleur"), fabrique<BtCouleur>(false));
    scope.defineClass(QStringLiteral("Bt_CouleurTexteInerte"), fabrique<BtCouleur>(true));
    // Modele takes the zoom factor, whether the button has hover and press frames, and its
    // caption. The first two names double in size; the three with frames grow by 1.2.
    scope.defineClass(QStringLiteral("Bt_Grossissant"), fabrique<G>(G::Modele{2, false, G::Legende::Aucune}));
    scope.defineClass(QStringLiteral("Bt_GrossissantJouer"), fabrique<G>(G::Modele{2, false, G::Legende::Jouer}));
    scope.defineClass(QStringLiteral("Bt_Ovale"), fabrique<G>(G::Modele{1.2, true, G::Legende::Go}));
    scope.defineClass(QStringLiteral("Bt_OvaleLettre"), fabrique<G>(G::Modele{1.2, true, G::Legende::Lettres}));
    scope.defineClass(QStringLiteral("Bt_Photo"), fabrique<G>(G::Modele{1.2, true, G::Legende::Aucune}));
    // The position must match the naming of the instances that use the class. Only the blue badge
    // reacts to the pointer.
    scope.defineClass(QStringLiteral("Bt_NumeroBleu"), fabrique<PastilleNumerotee>(kPositionNumeroBleu, true));
    scope.defineClass(QStringLiteral("Bt_NumeroViolet"), fabrique<PastilleNumerotee>(kPositionNumeroViolet, false));
    scope.defineClass(QStringLiteral("etiq_Rose"), fabrique<PastilleNumerotee>(kPositionNumeroRose, false));
    scope.defineClass(QStringLiteral("bt_regle"), fabrique<BtRegle>(BtRegle::Mode::Appui));
    scope.defineClass(QStringLiteral("bt_regleClic"), fabrique<BtRegle>(BtRegle::Mode::Clic));
    scope.defineClass(QStringLiteral("bt_regleCtrlUP"), fabrique<BtRegle>(BtRegle::Mode::CtrlUp));
    scope.defineClass(QStringLiteral("Copiedebt_regle"), fabrique<BtRegle>(BtRegle::Mode::Copie));
    scope.defineClass(QStringLiteral("bt_Boucle"), fabrique<BtLegende>(BtLegende::Modele::Boucle));
    scope.defineClass(QStringLiteral("bt_Initialiser3"), fabrique<BtLegende>(BtLegende::Modele::Initialiser));
    scope.defineClass(QStringLiteral("bulleExplicatif"), fabrique<Bulle>());
    scope.defineClass(QStringLiteral("FlashPhoto"), fabrique<FlashPhoto>());
    scope.defineClass(QStringLiteral("curseurCurseur"), fabrique<CurseurCurseur>());
    scope.defineClass(QStringLiteral("curseurMilieu"), fabrique<CurseurMilieu>());
    scope.defineClass(QStringLiteral("GravitMassDist"), fabrique<GravitMassDist>());
}

}

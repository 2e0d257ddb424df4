/*
 * Plays notes on a virtual keyboard and draws recorded sound curves on an acquisition display,
 * mostly by moving props between frames. On the keyboard, the number read from a key's name picks
 * its label and the frame of the sound prop, and a release or the pointer leaving the key sends
 * that prop back to frame 1. On the display, the buttons change nothing but the whole-number zoom;
 * a tick handler then derives visibility, positions and curve from that zoom and from the current
 * frame of the curve prop.
 */
#include "activities/AP311_FrequenSon/Instruments.h"
#include <algorithm>
#include <cmath>
#include "platform/Scope.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ap311 {

namespace {

const QString kSon = u"sonClarinette"_s;
constexpr int kImageBlanche = 50;      // white key N sounds on frame 50 N
constexpr int kImageDiese = 450;       // sharp N on frame 450 + 50 N
constexpr unsigned kZoomMax = 50;
constexpr unsigned kZoomMesure = 5;    // the measuring view, 0.5
constexpr double kLargeurCrochet = 200;

bool commencePar(const Prop& p, const char* debut) { return p.name().startsWith(QLatin1String(debut)); }

}

// A cached part counts as stale once it has no parent, and is then looked up again by path. While
// it is still attached it is returned whatever program is passed, so one Partie must serve one
// program.
const PropRef& Partie::de(const Prop& programme)
{
    if (!p_ || !p_->parentProp()) p_ = programme.find(chemin_);
    return p_;
}

// ---------------------------------------------------------------- keyboard

PianoVirtuel::PianoVirtuel(Prop& p) : Behaviour(p)
{
    // Each frame that the keyboard comes to sets it up and gives the keys their
    // handlers; handlers a key already has are not added again.
    p.setFrameAction(1, [this] {
        initialierPiano();
        brancher();
    });
    p.setFrameAction(2, [this] {
        initialierPiano();
        brancher();
    });
    // Keys 1, 3 and 6 get toucheBas and toucheHaut on top of the handlers that brancher gives
    // them. The press state is cleared on entry, so a press from an earlier visit to this frame
    // does not count.
    p.setFrameAction(3, [this] {
        ctrlUp1 = false;
        ctrlNotePress = 0;
        initialierPiano();
        for (int n : {1, 3, 6}) {
            PropRef t = prop().child(QStringLiteral("not%1").arg(n));
            t->on(EventType::Press, this, &PianoVirtuel::toucheBas);
            t->on(EventType::Release, this, &PianoVirtuel::toucheHaut);
        }
        brancher();
    });
}

// Reads a single digit at index 3: "diz4" gives 4. A shorter name, or one without a digit there,
// gives 0, which jouerNote and jouerDiez reject as out of range.
unsigned PianoVirtuel::numero(const Prop& touche)
{
    const QString& nom = touche.name();
    return nom.size() > 3 && nom[3].isDigit() ? static_cast<unsigned>(nom[3].digitValue()) : 0;
}

// Index 0 of both name tables is a filler, so a key's number indexes them directly. Clearing ctrl
// here means that the count of white keys played starts again whenever the keyboard comes to a
// frame.
void PianoVirtuel::initialierPiano()
{
    const char* blanches[8] = {"", "Do_3", "Ré_3", "Mi_3", "Fa_3", "Sol_3", "La_3", "Si_3"};
    const char* dieses[6] = {"", "Do#_3", "Ré#_3", "Fa#_3", "Sol#_3", "La#_3"};
    for (int i = 0; i < 8; ++i) notMusic[i] = QString::fromUtf8(blanches[i]);
    for (int i = 0; i < 6; ++i) notDies[i] = QString::fromUtf8(dieses[i]);
    std::fill(std::begin(ctrl), std::end(ctrl), 0);
    ctrlGamme = 0;
    PropRef son = prop().child(kSon);
    son->setVisible(false);
    son->gotoAndStop(1);
}

void PianoVirtuel::brancher()
{
    // A key's name on hover and its note on press are the screens' gating
    // rows; falling silent is always the keyboard's.
    using enum EventType;
    using P = PianoVirtuel;
    for (int n = 1; n <= 5; ++n) {
        PropRef t = prop().child(QStringLiteral("diz%1").arg(n));
        t->on(Out, this, &P::nommerRien);
        t->on(Release, this, &P::nommerRien);
        t->on(Release, this, &P::faireSilence);
        // Out silences as well as Release, so a note also stops when the pointer slides off a key
        // that is still held.
        t->on(Out, this, &P::faireSilence);
    }
    for (int n = 1; n <= 7; ++n) {
        PropRef t = prop().child(QStringLiteral("not%1").arg(n));
        t->on(Out, this, &P::nommerRien);
        t->on(Release, this, &P::nommerRien);
        t->on(Release, this, &P::faireSilence);
        t->on(Out, this, &P::faireSilence);
    }
    for (const char* b : {"bt_Clarinet", "bt_Violon"}) {
        PropRef bt = prop().child(QString::fromLatin1(b));
        bt->on(Press, this, &P::choisirInstrument);
        bt->setHandCursor(true);
    }
}

// Sets noNote from a white key or a sharp alike, so the number alone does not tell which row it
// came from. The limits 7 and 5 are the last indexes of the two name tables; being unsigned,
// noNote needs no lower test.
void PianoVirtuel::nommerNote(Event& e)
{
    noNote = numero(*e.target);
    PropRef champ = prop().child(u"noteMus"_s);
    if (commencePar(*e.target, "not") && noNote <= 7) champ->setText(notMusic[noNote]);
    else if (commencePar(*e.target, "diz") && noNote <= 5) champ->setText(notDies[noNote]);
}

void PianoVirtuel::nommerRien(Event&) { prop().child(u"noteMus"_s)->setText(QString()); }

void PianoVirtuel::jouerNote(Event& e)
{
    const unsigned n = numero(*e.target);
    if (n < 1 || n > 7) return;
    noNote = n;
    // Key 4 goes to frame 200, key 7 to frame 350.
    prop().child(kSon)->gotoAndStop(kImageBlanche * static_cast<int>(n));
    ctrl[n] = 1;
    // Recounted from the flags instead of incremented, so a repeated key counts once: pressing 1,
    // 3, 1 gives 2, and the whole octave gives 7.
    ctrlGamme = 0;
    for (int i = 1; i <= 7; ++i) ctrlGamme += static_cast<unsigned>(ctrl[i]);
}

// Sharps leave ctrl and ctrlGamme alone: they do not count towards the octave.
void PianoVirtuel::jouerDiez(Event& e)
{
    const unsigned n = numero(*e.target);
    if (n < 1 || n > 5) return;
    noNote = n;
    // Sharp 2 goes to frame 550. The sharps start at frame 500, beyond the last white key at 350,
    // so the two rows share no frame.
    prop().child(kSon)->gotoAndStop(kImageDiese + kImageBlanche * static_cast<int>(n));
}

void PianoVirtuel::faireSilence(Event&) { prop().child(kSon)->gotoAndStop(1); }

// Any value other than 1 is shown as the violin. The chosen instrument's picture is opaque and its
// tick box on frame 1; the other is at half opacity and on frame 2.
void PianoVirtuel::montrerInstrument(int instrument)
{
    const bool clarinette = instrument == 1;
    // Written only when they change: a screen applies this on every tick.
    const auto opacite = [](const PropRef& p, double a) {
        if (p->alpha() != a) p->setAlpha(a);
    };
    opacite(clarinette_.de(prop()), clarinette ? 1 : 0.5);
    cacClarinette_.de(prop())->gotoAndStop(clarinette ? 1 : 2);
    opacite(violon_.de(prop()), clarinette ? 0.5 : 1);
    cacViolon_.de(prop())->gotoAndStop(clarinette ? 2 : 1);
}

void PianoVirtuel::choisirInstrument(Event& e)
{
    const int instrument = e.target->name() == QLatin1String("bt_Clarinet") ? 1 : 2;
    montrerInstrument(instrument);
    // Coming to the other instrument's frame runs that frame's setup, which clears the keys
    // counted so far.
    prop().gotoAndStop(instrument);
}

void PianoVirtuel::toucheBas(Event& e)
{
    ctrlUp1 = false;
    // Kept after the release: with ctrlUp1 true, it is the number of the last tracked key pressed
    // and let go.
    ctrlNotePress = numero(*e.target);
}

void PianoVirtuel::toucheHaut(Event&) { ctrlUp1 = true; }

// ---------------------------------------------------------------- acquisition program

const QRectF AcquisAudio::kFenetre(-20, -48, 444, 96);

// The loading order is the mapping dessinerCourbe relies on: the series for frame k of courbe0 is
// at index k - 1.
AcquisAudio::AcquisAudio(Prop& p)
    : Behaviour(p), graphe_({.fenetre = kFenetre, .pixelsParUnite = kPixelsParSeconde, .couleur = 0x1f6fd1})
{
    // The curves the build drew from the instruments' tables, 4 samples a pixel.
    for (int k = 1; k <= 4; ++k)
        courbes_.push_back(graphe_.lire(QStringLiteral("assets/AP311_FrequenSon/courbe0_%1.txt").arg(k), kPas));
    // On creation, once its children exist.
    p.setFrameAction(1, [this] {
        PropRef courbe = prop().find(u"graphique.courbe"_s);
        courbe->gotoAndStop(1);
        graphe_.decouper(*courbe);
        // Zoom 1 is scale 0.1, or 400 px a second, so the 444 px window spans 1.11 s.
        fixerZoom(1);
        for (const char* b : {"Bt_Zooms.Bt_ZoomP", "Bt_Zooms.Bt_ZoomM"}) {
            PropRef bt = prop().find(QString::fromLatin1(b));
            bt->setHandCursor(true);
            bt->on(EventType::Press, this, &AcquisAudio::zoomerCourbe);
        }
    });
    // For as long as the prop exists, and once.
    if (Scope* s = p.scope()) s->on(EventType::Tick, this, &AcquisAudio::actualiserExao);
}

// The tick subscription refers to this object, so it has to be withdrawn before the object goes.
AcquisAudio::~AcquisAudio()
{
    if (Scope* s = prop().scope()) s->off(EventType::Tick, this, &AcquisAudio::actualiserExao);
}

// The lower bound keeps echelle() at 0.1 or more, so the curve's scale cannot become 0; the upper
// bound makes it 5 at most.
void AcquisAudio::fixerZoom(unsigned z) { zoom = std::clamp(z, 1u, kZoomMax); }

// One click is one tenth of scale. The test for zoom above 1 matters because zoom is unsigned: 0 -
// 1 would wrap to a huge value and be clamped to 50.
void AcquisAudio::zoomerCourbe(Event& e)
{
    if (e.target->name() == QLatin1String("Bt_ZoomP")) fixerZoom(zoom + 1);
    else if (zoom > 1) fixerZoom(zoom - 1);
}

// Everything is derived afresh from zoom, so a zoom set by other means than the buttons also shows
// at the next tick. Widths and positions are written only when they differ.
void AcquisAudio::actualiserExao(Event&)
{
    zoomM_.de(prop())->setVisible(zoom > 1);
    zoomP_.de(prop())->setVisible(zoom < kZoomMax);
    const PropRef& decalage = decalage_.de(prop());
    const PropRef& flecheG = flecheG_.de(prop());
    const PropRef& flecheD = flecheD_.de(prop());
    const PropRef& etiqFreq = etiqFreq_.de(prop());
    const bool mesure = zoom == kZoomMesure;
    echelleTps_.de(prop())->gotoAndStop(mesure ? 2 : 1);
    decalage->setVisible(mesure);
    flecheG->setVisible(mesure);
    flecheD->setVisible(mesure);
    etiqFreq->setVisible(mesure);
    if (mesure) {
        if (decalage->width() != kLargeurCrochet) decalage->setWidth(kLargeurCrochet);
        const double xD = kLargeurCrochet + flecheD->width() + 2;
        if (flecheD->x() != xD) flecheD->setX(xD);
        // Centres the read-out between the x positions of the two arrows: with arrows at -32 and
        // 232 and a read-out 60 px wide, x is 70. It reads the right arrow's x, so that must be
        // placed first.
        const double xLecture = (flecheG->x() + flecheD->x() - etiqFreq->width()) / 2;
        if (etiqFreq->x() != xLecture) etiqFreq->setX(xLecture);
    }
    dessinerCourbe();
}

void AcquisAudio::dessinerCourbe()
{
    const PropRef& courbe0 = courbe0_.de(prop());
    const int image = courbe0->currentFrame();
    // Frames count from 1 and the vector from 0. A frame without a series passes a null curve
    // instead of indexing past the end.
    const bool dessinee = image >= 1 && image <= static_cast<int>(courbes_.size());
    graphe_.tracer(*courbe0, dessinee ? &courbes_[static_cast<size_t>(image - 1)] : nullptr, echelle());
}

// ---------------------------------------------------------------- courbe

CourbesMask::CourbesMask(Prop& p) : Behaviour(p)
{
    p.setFrameAction(1, [this] {
        if (PropRef c = prop().probe(u"courbe0"_s)) c->setX(0);
    });
}

}

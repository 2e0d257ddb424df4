/*
 * Drives the measuring screens 4 to 6, which share the computer's props through PropsOrdi2 and its
 * starting state through preparerOrdi2. Key presses go to PianoVirtuel, not to the screens: these
 * poll its state and the zoom of AcquisAudio on every tick. A recording is the mask playing from
 * frame 1 to its last frame, which is what ends step 2. EcranMesure goes through steps 0 to 4 in
 * order, while EcranHauteur comes back to step 2 for each new note.
 */
#include "activities/AP311_FrequenSon/EcranMesure.h"
#include "activities/AP311_FrequenSon/Instruments.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Glissement.h"
#include <algorithm>

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap311 {

namespace {

// Both kinds of screen hold back their questions until the program's zoom equals this value.
constexpr unsigned kZoomMesure = 5;

const QString kDieses[5] = {u"diz1"_s, u"diz2"_s, u"diz3"_s, u"diz4"_s, u"diz5"_s};
// Index 0 only fills the place, so that kBlanches[n] is white key n, the same number that indexes
// ctrl; loops over the keys start at 1.
const QString kBlanches[8] = {QString(), u"not1"_s, u"not2"_s, u"not3"_s, u"not4"_s, u"not5"_s, u"not6"_s, u"not7"_s};

// The rows of a key (its name on hover, its note on press) and of the welcome
// panel, whose content takes the pointer from step 1 on ("Go !" live).
void ligneTouche(TableVivacite& v, const QString& touche, std::function<bool()> vivante)
{
    using enum EventType;
    // The name alone decides: a key whose name starts with "diz" plays as a sharp, any other as a
    // white key.
    const Gestionnaire note = touche.startsWith(u"diz"_s) ? Gestionnaire(Press, &PianoVirtuel::jouerDiez)
                                                          : Gestionnaire(Press, &PianoVirtuel::jouerNote);
    v.ligne(u"ordi2.pianoVirt."_s + touche, std::move(vivante), {{Over, &PianoVirtuel::nommerNote}, note});
}
template <class E>
void lignesAccueil(TableVivacite& v, std::function<bool()> etape1, E* ecran)
{
    v.ligne(u"ordi2.acquisition.accueil"_s, etape1, {}, Vivacite::sourisEnfants, true)
        .ligne(u"ordi2.acquisition.accueil.btLancer"_s, etape1, {{EventType::Press, ecran, &E::masquerAccueil}},
               Vivacite::gestionnaires, true);
}

}

PropsOrdi2::PropsOrdi2(const Ecran& e)
    : piano(e, u"ordi2.pianoVirt"_s), acquisition(e, u"ordi2.acquisition"_s),
      masque(e, u"ordi2.acquisition.graphique.courbe.masque"_s), courbe0(e, u"ordi2.acquisition.graphique.courbe.courbe0"_s),
      decalage(e, u"ordi2.acquisition.graphique.decalage"_s), etiqFreq(e, u"ordi2.acquisition.graphique.etiqFreq"_s),
      zooms(e, u"ordi2.acquisition.Bt_Zooms"_s), btClarinet(e, u"ordi2.pianoVirt.bt_Clarinet"_s),
      btViolon(e, u"ordi2.pianoVirt.bt_Violon"_s)
{
}

// The two behaviour pointers can be null, so callers test clavier and exao before using them.
Ordi2 PropsOrdi2::ordi() const
{
    Ordi2 o;
    o.piano = piano();
    o.acquisition = acquisition();
    o.clavier = o.piano->behaviourAs<PianoVirtuel>();
    o.exao = o.acquisition->behaviourAs<AcquisAudio>();
    return o;
}

// Leaves the zoom to the caller. Both instrument buttons are shown again because step 2 of an
// earlier visit has hidden one, and the mask must be back on frame 1 or step 2 would find its
// recording already finished.
void preparerOrdi2(const Ordi2& o, int imageClavier, int instrument, int image)
{
    o.piano->gotoAndStop(imageClavier);
    o.piano->child(u"bt_Clarinet"_s)->setVisible(true);
    o.piano->child(u"bt_Violon"_s)->setVisible(true);
    if (o.clavier) o.clavier->montrerInstrument(instrument);
    o.acquisition->child(u"accueil"_s)->setVisible(true);
    o.acquisition->child(u"Bt_Zooms"_s)->setVisible(false);
    o.acquisition->find(u"graphique.etiqFreq"_s)->setText(u"26 motifs en 0,1 s"_s);
    o.acquisition->find(u"graphique.courbe.masque"_s)->gotoAndStop(1);
    o.acquisition->find(u"graphique.courbe.courbe0"_s)->gotoAndStop(image);
    o.acquisition->find(u"graphique.decalage"_s)->gotoAndStop(1);
}

// ---------------------------------------------------------------- screens 4 and 5

EcranMesure::EcranMesure(CoquilleActivite& a, int instrument) : Ecran(a), instrument_(instrument)
{
    if (instrument == 1) description.texteBulle = {u"definition40"_s, u"definition41"_s, u"definition42"_s};
    else description.texteBulle = {u"definition50"_s, u"definition51"_s, u"definition52"_s};
    // Every key but Do is live before step 2 only; Do always.
    const auto avant = [this] { return etape < 2; };
    for (const QString& d : kDieses) ligneTouche(vivants_, d, avant);
    ligneTouche(vivants_, kBlanches[1], nullptr);
    for (int n = 2; n <= 7; ++n) ligneTouche(vivants_, kBlanches[n], avant);
    lignesAccueil(vivants_, aEtapes({1}), this);
}

void EcranMesure::initialiserImg()
{
    const Ordi2 o = o_.ordi();
    // One number serves three times, as keyboard frame, instrument and curve frame: screen 5
    // passes 2, 2, 2.
    preparerOrdi2(o, instrument_, instrument_, instrument_);
    if (o.exao) o.exao->fixerZoom(1);
    if (instrument_ == 1) lignes("message40", "message41", "message42", "message43");
    etape = 0;
    if (o.clavier) o.clavier->initialierPiano();
}

void EcranMesure::masquerAccueil(Event&)
{
    prop(u"ordi2.acquisition.accueil"_s)->setVisible(false);
    // Moving to step 2 also ends the condition `avant`, so from here on Do is the one key still
    // live.
    etape = 2;
}

void EcranMesure::actualiserImg(Event&)
{
    const Ordi2 o = o_.ordi();
    if (!o.clavier || !o.exao) return;
    PianoVirtuel& clavier = *o.clavier;
    AcquisAudio& exao = *o.exao;
    const bool quatre = instrument_ == 1;

    if (etape == 0) {
        if (quatre) lignes("message40", "message41", "message42", "message43");
        else lignes("message50", "message51", vide, "message52");
        // The sixth count is the first to pass; step 1 then runs in this same tick.
        if (clavier.ctrlGamme > 5) etape = 1;
    }
    if (etape == 1) {
        if (quatre) lignes(vide, "message440", vide, "message45");
        else lignes("message50", "message51", vide, "message52");
        // Cleared on every tick of step 1, where the keys are still live, so that a Do played
        // during the scale does not start the recording: step 2 waits for a new one.
        clavier.ctrl[1] = 0;
    }
    if (etape == 2) {
        lignes(quatre ? "message441" : "message53", vide, "message461", vide);
        // The screen's instrument again, the other one's button hidden.
        o.piano->gotoAndStop(instrument_);
        clavier.montrerInstrument(instrument_);
        (quatre ? o_.btViolon : o_.btClarinet)->setVisible(false);
        const PropRef& masque = o_.masque();
        if (clavier.ctrl[1] == 1) jouerJusquaLaFin(masque);
        if (derniereImage(masque)) etape = 3;
    }
    if (etape == 3) {
        lignes("message470", "message471", vide, vide);
        o_.zooms->setVisible(true);
        if (exao.zoom == kZoomMesure) etape = 4;
    }
    if (etape == 4) {
        const bool mesure = exao.zoom == kZoomMesure;
        const char* fin = exao.zoom < kZoomMesure ? "message483" : "message484";
        if (quatre) {
            lignes("message480", "message481", mesure ? garder : vide, mesure ? "message94" : fin);
            if (mesure) ligneJointe(3, {"\nmessage482\n", "message49"});
        } else {
            lignes("message54", vide, mesure ? garder : vide, mesure ? garder : fin);
            // Follows lignes, where `garder` has left these two lines for the joined texts to
            // fill.
            if (mesure) {
                ligneJointe(3, {"message550\n", "message551\n", "message552"});
                ligneJointe(4, {"message56\n\n", "message94"});
            }
        }
    }
}

// ---------------------------------------------------------------- screen 6

namespace {

// One row per note to measure: touche indexes ctrl and is compared with ctrlNotePress, etape is
// the step reached once the note is recorded, courbe and crochet are frames of courbe0 and
// decalage.
struct NoteMesuree {
    unsigned touche;
    unsigned etape;
    int courbe;
    int crochet;
    const char* lecture;
    const char* caseNote;  // cases_ in this order
    const char* question;
};
// The readings give the pitch: 26 motifs in 0.1 s make 260 Hz, 33 make 330 Hz and 44 make 440 Hz.
// The steps 10, 20 and 30 stay clear of steps 0 to 2.
const NoteMesuree kNotes[3] = {
    {1, 10, 2, 1, "26 motifs en 0,1 s", "cacDo", "message651"},
    {3, 20, 3, 2, "33 motifs en 0,1 s", "cacMi", "message652"},
    {6, 30, 4, 3, "44 motifs en 0,1 s", "cacLa", "message653"},
};

}

EcranHauteur::EcranHauteur(CoquilleActivite& a) : Ecran(a)
{
    description.texteBulle = {u"definition60"_s, QString(), u"definition61"_s, u"definition62"_s, u"definition63"_s};
    // From step 2 only Do, Mi and La stay live.
    const auto avant = [this] { return etape < 2; };
    for (const QString& d : kDieses) ligneTouche(vivants_, d, avant);
    for (int n = 1; n <= 7; ++n) ligneTouche(vivants_, kBlanches[n], n == 1 || n == 3 || n == 6 ? std::function<bool()>() : avant);
    lignesAccueil(vivants_, aEtapes({1}), this);
}

void EcranHauteur::initialiserImg()
{
    const Ordi2 o = o_.ordi();
    // The zoom is left as it is: step 2 sets it.
    preparerOrdi2(o, 2, 2, 2);
    // Frame 2 marks a note still to be measured; frame 1, set at the end of its measure, marks it
    // done.
    for (const char* c : {"cacDo", "cacMi", "cacLa"}) prop(QString::fromLatin1(c))->gotoAndStop(2);
    etape = 0;
    if (o.clavier) o.clavier->initialierPiano();
}

void EcranHauteur::masquerAccueil(Event&)
{
    prop(u"ordi2.acquisition.accueil"_s)->setVisible(false);
    etape = 2;
}

void EcranHauteur::actualiserImg(Event&)
{
    const Ordi2 o = o_.ordi();
    if (!o.clavier || !o.exao) return;
    PianoVirtuel& clavier = *o.clavier;
    AcquisAudio& exao = *o.exao;

    const PropRef& masque = o_.masque();
    if (etape == 0) {
        lignes("message60", vide, vide, vide);
        if (clavier.ctrlGamme > 5) etape = 1;
    }
    if (etape == 1) {
        lignes(vide, "message61", vide, "message62");
        clavier.ctrl[1] = clavier.ctrl[3] = clavier.ctrl[6] = 0;
    }
    if (etape == 2) {
        lignes("message630", "message631", vide, vide);
        o.piano->gotoAndStop(3);
        o_.btClarinet->setVisible(false);
        clavier.montrerInstrument(2);
        // Repeated throughout step 2, so each recording starts at zoom 1 and the pupil has to zoom
        // in again for every note.
        exao.fixerZoom(1);
        o_.zooms->setVisible(false);
        for (const NoteMesuree& n : kNotes) {
            // Flags of several notes may be up together; ctrlNotePress picks the one pressed last,
            // so at most one row gets through.
            if (clavier.ctrl[n.touche] != 1 || clavier.ctrlNotePress != n.touche) continue;
            o_.courbe0->gotoAndStop(n.courbe);
            o_.decalage->gotoAndStop(n.crochet);
            const PropRef& lecture = o_.etiqFreq();
            if (lecture->text() != QLatin1String(n.lecture)) lecture->setText(QString::fromUtf8(n.lecture));
            jouerJusquaLaFin(masque);
            if (derniereImage(masque)) etape = n.etape;
            break;
        }
    }
    for (const NoteMesuree& n : kNotes) {
        if (etape != n.etape) continue;
        // A new press of Do, Mi or La records again.
        if (!clavier.ctrlUp1) {
            // Without this rewind the mask would still be on its last frame, and step 2 would end
            // at once without drawing the new curve.
            masque->gotoAndStop(1);
            etape = 2;
            break;
        }
        o_.zooms->setVisible(true);
        if (exao.zoom != kZoomMesure) {
            lignes("message470", "message471", vide, vide);
            break;
        }
        // The row's distance from the start of kNotes is its box: La gives 2, hence cacLa. The
        // loop must therefore go by reference, and kNotes and cases_ must keep the same order.
        cases_[&n - kNotes]->gotoAndStop(1);
        // Boxes stay on frame 1 through later recordings, so the notes can be measured in any
        // order; the closing lines show once all three are there.
        const bool toutes = std::ranges::all_of(cases_, [](const PropEcran& c) { return c->currentFrame() == 1; });
        lignes(n.question, vide, toutes ? "message67" : vide, toutes ? "message94" : "message66");
        break;
    }
}

}

/*
 * Runs a quiz from loading its bank to showing the results. entreeQuestions resets the tallies and
 * starts the load; when the text arrives, the first question is shown and etat goes from
 * chargement to attente. An answer moves it to repondu, and "Poursuivre" leads to the next
 * question or to the results. The mouse handlers check etat before they count an answer or move
 * on, and the results screen reads the tallies the quiz screen left.
 */
#include "framework/quiz/MoteurQuestions.h"
#include <algorithm>
#include <cstdint>
#include "platform/Log.h"
#include "platform/Scope.h"

namespace lab::fw {

namespace {
const QString kEtiquette = QStringLiteral("etiquette");
const QString kBonneReponse = QStringLiteral("bonneReponse");
const QString kPoursuivre = QStringLiteral("btPoursuivre");
const QString kBarre = QStringLiteral("barre");
// Has to equal the size of Question::options, which afficherQuestion indexes with k - 1; the last
// option, "5", is the "Je ne sais pas" one.
constexpr int kOptions = 5;
// The option's digit starts at this character of its name ("option3").
constexpr int kPositionChiffreOption = 6;
}

MoteurQuestions::MoteurQuestions(HoteQuiz& c)
    : illustration(std::make_shared<TableIllustration>()), c_(c)
{
    formatJauneGras.color = 0xFFFF00;
    formatJauneGras.size = 20;
    formatJauneGras.bold = true;
    // The factories keep this same table, so the activity can still fill it through `illustration`
    // after construction.
    registerQuiz(c_.scopeQuiz(), illustration);
}

MoteurQuestions::~MoteurQuestions() = default;

PropRef MoteurQuestions::prop(const QString& chemin) const { return c_.propQuiz(chemin); }

PropRef MoteurQuestions::option(int k) const { return c_.propQuiz(QStringLiteral("option%1").arg(k)); }

bool MoteurQuestions::varianteImage() const { return c_.parametresQuiz().cadreIllustration == CadreIllustration::reponseImage; }

QString MoteurQuestions::nomBoutonRecommencer() const
{
    return c_.parametresQuiz().boutonRecommencer == BoutonRecommencer::btIndex ? QStringLiteral("btIndex")
                                                                          : QStringLiteral("btRecommencerTout");
}

// An id or reponseImage that is not a number reads as 0 and ends up on frame 1, as do negative
// values.
int MoteurQuestions::cadreDe(const Question& q) const
{
    const int cadre = varianteImage() ? q.cadreReponseImage() : q.id.toInt();
    return std::max(1, cadre);
}

// Brings the note to a mark out of 20, given that a question is worth 2 points. With 4 questions
// and a note of 5, (100 + 4) / 8 gives 13, which is 12.5 rounded up. A full note of 8 gives 164 /
// 8, hence 20. Negative results become 0.
int MoteurQuestions::calculerNoteFinale(int note, unsigned n)
{
    // No question means no division: den would be 0.
    if (n == 0) return 0;
    // floor(note * 10 / n + 1/2) = floor((20 note + n) / 2n), in integers.
    const std::int64_t num = 20 * static_cast<std::int64_t>(note) + n;
    // Signed 64-bit on both sides: mixing an int note with the unsigned n would turn a negative
    // note into a huge positive number.
    const std::int64_t den = 2 * static_cast<std::int64_t>(n);
    std::int64_t q = num / den;
    // Integer division truncates toward zero, so a negative inexact quotient is lowered by one to
    // get the floor: a note of -1 over 13 questions gives -7 / 26, which truncates to 0 and
    // becomes -1.
    if (num % den != 0 && num < 0) --q;
    return q < 0 ? 0 : static_cast<int>(q);
}

// ---------------------------------------------------------------- quiz screen

void MoteurQuestions::entreeQuestions()
{
    const ParametresQuiz& d = c_.parametresQuiz();
    c_.racineQuiz()->stop();

    const NettoyageQuestions& n = d.nettoyageQuestions;
    if (n.viderPanneau) {
        PropRef affichage = prop(QStringLiteral("affichage"));
        affichage->setMouseEnabled(false);
        affichage->setText(QString());
    }
    if (!n.propACacher.isEmpty()) {
        PropRef p = prop(n.propACacher);
        p->setVisible(false);
        p->setPosition(n.pointPropACacher.x(), n.pointPropACacher.y());
    }
    if (n.viderLignes) {
        c_.viderLignesQuiz();
    }

    // Tallies, position and bank start afresh at each entry, before the load is requested, so the
    // callback finds numero at 0 and etat at chargement.
    reponse.clear();
    note = 0;
    noteMax = nbr = nmr = nnr = 0;
    numero = 0;
    nombreDeDonnees = 0;
    arboXML.vider();
    etat = Etat::chargement;

    // The text may arrive late. The weak pointer is tested first, before any member is read
    // through `this`, in case the engine is gone. The visit number drops a load overtaken by a new
    // entry: if the screen is entered twice, the callback of visit 1 sees visite at 2 and returns.
    // The last test drops a text that arrives when another screen is shown.
    const unsigned cetteVisite = ++visite;
    std::weak_ptr<int> vivant = vivant_;
    c_.scopeQuiz().loadText(d.cheminBanque, [this, cetteVisite, vivant](const QString& texte) {
        if (vivant.expired() || cetteVisite != visite || !c_.quizAffiche()) return;
        chargementXMLTermine(texte);
    });

    // An activity may have no bubble.
    if (n.cacherBulle) c_.racineQuiz()->probe(QStringLiteral("bulle"))->setVisible(false);
    for (const QString& nom : {QStringLiteral("mainBravo"), QStringLiteral("mainFaux")}) {
        PropRef main = prop(nom);
        main->gotoAndStop(1);
        main->setVisible(false);
    }

    PropRef recommencer = prop(nomBoutonRecommencer());
    recommencer->on(EventType::Click, this, &MoteurQuestions::recommencerTout);
    recommencer->child(kEtiquette)->setText(QStringLiteral("Recommencer tout"));

    PropRef poursuivre = prop(kPoursuivre);
    poursuivre->child(kEtiquette)->setText(QStringLiteral("Poursuivre"));
    poursuivre->setHandCursor(true);
    poursuivre->on(EventType::Click, this, &MoteurQuestions::poursuivreQuest);
    poursuivre->setVisible(false);

    // Frame 1 is the option at rest, 2 under the pointer, 3 chosen. On release, allerImage3 has to
    // act before verifierReponse: once the latter has set etat to repondu, the former returns at
    // once, without showing the choice or removing the hover handlers.
    for (int k = 1; k <= kOptions; ++k) {
        PropRef o = option(k);
        o->gotoAndStop(1);
        o->on(EventType::Over, this, &MoteurQuestions::allerImage2);
        o->on(EventType::Release, this, &MoteurQuestions::allerImage3);
        o->on(EventType::Out, this, &MoteurQuestions::allerImage1);
        o->on(EventType::Release, this, &MoteurQuestions::verifierReponse);
    }

    if (d.boutonRecommencer == BoutonRecommencer::btIndex) {
        prop(QStringLiteral("btIndex"))->setVisible(true);
        prop(QStringLiteral("btReset"))->setVisible(false);
        prop(QStringLiteral("btSuite"))->setVisible(false);
    }
}

// When the bank is unreadable or empty, etat stays at chargement, so releases on the options are
// ignored. A count that differs from the expected one is only logged; the real count serves for
// the numbering, the end of the quiz and the mark.
void MoteurQuestions::chargementXMLTermine(const QString& texte)
{
    if (!arboXML.lire(texte, c_.parametresQuiz().cheminBanque)) return;
    nombreDeDonnees = arboXML.nombre();
    if (nombreDeDonnees != 0 && nombreDeDonnees != c_.parametresQuiz().nombreQuestions)
        qCWarning(lcAssets).noquote() << QStringLiteral("%1 holds %2 questions, the activity expects %3")
                                             .arg(c_.parametresQuiz().cheminBanque)
                                             .arg(nombreDeDonnees)
                                             .arg(c_.parametresQuiz().nombreQuestions);
    if (nombreDeDonnees == 0) return;  // nothing to ask: the screen stays as entered
    afficherQuestion(numero);
}

void MoteurQuestions::afficherQuestion(unsigned i)
{
    const ParametresQuiz& d = c_.parametresQuiz();
    const Question& q = arboXML.question(i);
    const QChar nl(QLatin1Char('\n'));

    QString numeroTexte = q.id;
    if (d.numeroAvecTotal) numeroTexte += QStringLiteral(" / ") + QString::number(nombreDeDonnees);
    prop(QStringLiteral("numeroQuestion"))->setText(numeroTexte);
    prop(QStringLiteral("texteQuestion"))->setText(q.questionA + nl + q.questionB);
    for (int k = 1; k <= kOptions; ++k)
        option(k)->child(QStringLiteral("texteOption"))->setText(q.options[static_cast<std::size_t>(k - 1)]);
    PropRef texteReponse = prop(QStringLiteral("texteReponse"));
    texteReponse->setText(q.reponseA + nl + q.reponseB + nl + q.reponseC);
    texteReponse->setVisible(false);
    prop(QStringLiteral("consignesNotation"))->setVisible(true);

    PropRef image = prop(d.illustration);
    const int cadre = cadreDe(q);
    image->gotoAndStop(cadre);
    // When reponseImage gives the frame, frame 1 is also the fallback for a question without a
    // picture, so the overlay is left alone there. verifierReponse repeats this condition when it
    // shows the overlay.
    if (!varianteImage() || cadre > 1) image->child(kBonneReponse)->setVisible(false);
    etat = Etat::attente;
}

void MoteurQuestions::allerImage2(Event& e)
{
    // Limited to frame 1, so that hovering does not take an option off its chosen frame.
    if (e.target->currentFrame() == 1) e.target->gotoAndStop(2);
}

void MoteurQuestions::allerImage1(Event& e) { e.target->gotoAndStop(1); }

void MoteurQuestions::allerImage3(Event& e)
{
    // No question shown yet (or any more): the release takes no answer.
    if (etat != Etat::attente) return;
    if (e.target->currentFrame() == 2) e.target->gotoAndStop(3);
    // Hovering is switched off on the five options, so the chosen one stays marked until
    // poursuivreQuest restores the handlers.
    for (int k = 1; k <= kOptions; ++k) {
        PropRef o = option(k);
        o->off(EventType::Over, this, &MoteurQuestions::allerImage2);
        o->off(EventType::Out, this, &MoteurQuestions::allerImage1);
    }
}

// Scores one answer: 2 points for the right option, 0 for "Je ne sais pas", -1 for a wrong one.
// Nine right, one unknown and three wrong give 18 - 3 = 15, with noteMax at 26. The right option
// is tested first, so a bank whose bonChoix is "5" counts that answer as right.
void MoteurQuestions::verifierReponse(Event& e)
{
    if (etat != Etat::attente) return;
    const Question& q = questionCourante();

    prop(QStringLiteral("texteReponse"))->setVisible(true);
    prop(QStringLiteral("consignesNotation"))->setVisible(false);
    if (!varianteImage() || cadreDe(q) > 1) prop(c_.parametresQuiz().illustration)->child(kBonneReponse)->setVisible(true);

    // "option3" gives "3", compared as text with bonChoix.
    reponse = e.target->name().mid(kPositionChiffreOption);
    prop(kPoursuivre)->setVisible(true);
    prop(nomBoutonRecommencer())->setVisible(true);

    noteMax += 2;
    PropRef main;
    if (reponse == q.bonChoix) {
        main = prop(QStringLiteral("mainBravo"));
        note += 2;
        ++nbr;
    } else if (reponse == QLatin1String("5")) {
        main = prop(QStringLiteral("mainFaux"));
        ++nnr;
    } else {
        main = prop(QStringLiteral("mainFaux"));
        note -= 1;
        ++nmr;
    }
    // "Je ne sais pas" gets the wrong-answer hand with a neutral badge.
    if (reponse != q.bonChoix)
        if (PropRef badge = main->child(QStringLiteral("badge"))) badge->gotoAndStop(reponse == QLatin1String("5") ? 2 : 1);
    main->setVisible(true);
    main->gotoAndPlay(1);

    // Together with the change of etat, this keeps a second release from scoring the same question
    // again.
    for (int k = 1; k <= kOptions; ++k) option(k)->off(EventType::Release, this, &MoteurQuestions::verifierReponse);
    etat = Etat::repondu;

    actualiserNote();
    actualiserNotemax();
}

void MoteurQuestions::poursuivreQuest(Event&)
{
    // Without this test, a click before an answer would skip the question and leave it out of the
    // tallies.
    if (etat != Etat::repondu) return;
    for (int k = 1; k <= kOptions; ++k) {
        PropRef o = option(k);
        o->gotoAndStop(1);
        o->on(EventType::Over, this, &MoteurQuestions::allerImage2);
        o->on(EventType::Out, this, &MoteurQuestions::allerImage1);
        // allerImage3 was never removed, so putting verifierReponse back here keeps it behind
        // allerImage3.
        o->on(EventType::Release, this, &MoteurQuestions::verifierReponse);
    }
    // Written as an addition because the counters are unsigned: nombreDeDonnees - 1 would wrap
    // around at 0. With 13 questions, numero 12 is the last and leads to the results.
    if (numero + 1 < nombreDeDonnees) {
        ++numero;
        afficherQuestion(numero);
        prop(QStringLiteral("mainFaux"))->setVisible(false);
        prop(QStringLiteral("mainBravo"))->setVisible(false);
        prop(kPoursuivre)->setVisible(false);
        prop(nomBoutonRecommencer())->setVisible(false);
    } else {
        c_.allerResultats();
    }
}

void MoteurQuestions::recommencerTout(Event&) { c_.allerIndexDepuisQuiz(); }

// ---------------------------------------------------------------- score bar

void MoteurQuestions::actualiserNote()
{
    PropRef barre = prop(kBarre);
    while (barre->numChildren() > 1) barre->removeChildAt(barre->numChildren() - 1);
    if (note >= 0) actualiserPositif();
    else actualiserNegatif();
}

void MoteurQuestions::actualiserPositif()
{
    PropRef barre = prop(kBarre);
    for (int i = 0; i < note; ++i) {
        PropRef point = c_.scopeQuiz().create(QStringLiteral("pointRond"));
        if (!point) return;
        barre->addChild(point);
        point->setPosition(i * point->width(), 0);
    }
}

// Counts from 1 so that the first point lies left of the origin: a note of -2 puts points at minus
// one and minus two widths.
void MoteurQuestions::actualiserNegatif()
{
    PropRef barre = prop(kBarre);
    for (int k = 1; k <= -note; ++k) {
        PropRef point = c_.scopeQuiz().create(QStringLiteral("pointRond"));
        if (!point) return;
        barre->addChild(point);
        point->setPosition(-k * point->width(), 0);
    }
}

void MoteurQuestions::actualiserNotemax()
{
    PropRef barre = prop(kBarre);
    double fin = 0;
    for (unsigned i = 0; i < noteMax; ++i) {
        PropRef carre = c_.scopeQuiz().create(QStringLiteral("pointCarre"));
        if (!carre) return;
        // Index 1 puts the squares above the bar's first child but beneath the points already
        // added.
        barre->addChildAt(carre, 1);
        carre->setPosition(i * carre->width(), 0);
        fin = (i + 1) * carre->width();
    }
    // The track is drawn for a short quiz: a longer one stretches it so that
    // it reaches past the last square.
    PropRef fond = barre->child(QStringLiteral("fond"));
    if (!fond) return;
    // Measured at scale 1; otherwise the stretch left by the previous answer would enter the new
    // ratio. With a right edge at 200 and the last square ending at 260, the scale becomes 266 /
    // 200 = 1.33.
    fond->setScaleX(1);
    const double droite = fond->boundsIn(barre.get()).right();
    if (droite > 0 && fin + 6 > droite) fond->setScaleX((fin + 6) / droite);
}

// ---------------------------------------------------------------- results screen

void MoteurQuestions::entreeResultats()
{
    c_.racineQuiz()->stop();
    auto ecrire = [this](const QString& nom, const QString& texte) { prop(nom)->child(kEtiquette)->setText(texte); };
    ecrire(QStringLiteral("nombreBonnesReponses"), QString::number(nbr));
    ecrire(QStringLiteral("nombreBonnesReponsesBis"), QString::number(nbr));
    ecrire(QStringLiteral("nombreMauvaisesReponses"), QString::number(nmr));
    ecrire(QStringLiteral("nombreMauvaisesReponsesBis"), QString::number(nmr));
    ecrire(QStringLiteral("nombreNonReponses"), QString::number(nnr));
    ecrire(QStringLiteral("nombreNonReponsesBis"), QString::number(nnr));
    ecrire(QStringLiteral("nombreQuestions"), QString::number(nombreDeDonnees));
    // The raw note is shown as it is and may be negative, whereas the mark out of 20 stops at 0.
    ecrire(QStringLiteral("noteTotale"), QString::number(note));

    noteFinale = calculerNoteFinale(note, nombreDeDonnees);
    PropRef surVingt = prop(QStringLiteral("noteSurVingt"))->child(kEtiquette);
    surVingt->setText(QString::number(noteFinale));
    surVingt->setFormat(formatJauneGras);

    if (c_.parametresQuiz().boutonRecommencer == BoutonRecommencer::btIndex) {
        prop(QStringLiteral("btIndex"))->setVisible(true);
        prop(QStringLiteral("btReset"))->setVisible(false);
        prop(QStringLiteral("btSuite"))->setVisible(false);
    }
}

}

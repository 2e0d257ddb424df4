// The activity's description and its numbered texts.
#include "activities/AC406_Methane/controleurActivite.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Stage.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {

// The numbered texts, assigned on every entry of the index. A "\n" inside a
// text is a line break of its own; U+00A0 stands before ":", "?", "!" and ";".
struct TexteNumerote {
    // Key under which assignerTextes stores the text, and the string that lignes and the
    // texteBulle lists must spell exactly; a misspelt name still compiles. Keep it ASCII, because
    // it is decoded as UTF-8 when stored but as Latin-1 when lignes looks it up.
    const char* nom;
    // UTF-8 bytes, converted to QString only when the table is copied into textes.
    const char* texte;
};

const TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0: "},
    {"message11", "- réaliser la combustion complète du méthane\u00A0;"},
    {"message12", "- et sa combustion incomplète\u00A0;"},
    {"message13", "- identifier les réactifs et les produits\u00A0;"},
    {"message14", "- connaître les dangers d'une combustion incomplète."},
    {"message15", "Enfin, tu pourras tester tes connaissances."},

    // definitions, in the bubble of their screen
    {"definition21", "Test de l'eau\u00A0: le sulfate de cuivre anhydre, blanc, devient bleu au contact de l'eau."},
    {"definition22", "Test du dioxyde de carbone\u00A0: l'eau de chaux se trouble."},
    {"definition23", "La combustion complète du méthane forme 2 corps\u00A0: de l'eau et du dioxyde de carbone."},
    {"definition31", "S'il y a assez de dioxygène pour brûler tout le gaz, la combustion est complète."},
    {"definition32", "Elle produit alors de l'eau et du dioxyde de carbone."},
    {"definition33", "S'il n'y a pas assez de dioxygène pour brûler tout le gaz, la combustion est incomplète."},
    {"definition34", "Elle produit alors de l'eau et du dioxyde de carbone, mais aussi du carbone et du monoxyde de carbone."},
    {"definition40", "La combustion du méthane (ou du butane) dans l'air est une transformation chimique."},
    {"definition41", "S'il y a assez de dioxygène, la combustion est complète\u00A0:"},
    {"definition42", "le méthane réagit avec le dioxygène pour donner de l'eau et du dioxyde de carbone."},
    {"definition43", "S'il n'y a pas assez de dioxygène, la combustion est incomplète\u00A0:"},
    {"definition44", "le méthane réagit avec le dioxygène pour donner de l'eau, du dioxyde de carbone, du carbone et parfois du monoxyde de carbone."},
    {"definition50", "Les combustions sont dangereuses\u00A0: incendie, explosion, asphyxie."},
    {"definition51", "Une combustion incomplète fait courir un risque d'intoxication au monoxyde de carbone, un gaz incolore, inodore et mortel."},
    {"definition52", "Il faut respecter des règles de sécurité pour éviter tous ces dangers."},

    // screen 2: complete combustion
    {"message201", "Tu vas réaliser la combustion du méthane. "},
    {"message202", "Commence par allumer le bec Bunsen."},
    {"message220", "Prends la soucoupe transparente et retourne-la au-dessus de la flamme."},
    {"message221", "Observe la buée qui se forme sur la soucoupe."},
    {"message222", "Repose la soucoupe pour y mettre un peu de sulfate de cuivre anhydre."},
    {"message223", "Mets un peu de sulfate de cuivre anhydre dans la soucoupe."},
    {"message224", "Comment se comporte le sulfate de cuivre\u00A0?\nQue peux-tu en déduire\u00A0?"},
    {"message230", "Prends ensuite le tube à essai et retourne-le au-dessus de la flamme."},
    {"message231", "Repose le tube sur son support pour y verser un peu d'eau de chaux"},
    {"message232", "Verse un peu d'eau de chaux dans le tube à essai."},
    {"message233", "Comment se comporte l'eau de chaux\u00A0?\nQue peux-tu en déduire\u00A0?"},

    // screen 3: incomplete combustion
    {"message300", "Le bec Bunsen est déjà allumé. "},
    {"message301", "Sa virole est ouverte.\nDe quelle couleur est la flamme\u00A0?"},
    {"message310", "Utilise la loupe pour observer la position de la virole."},
    {"message311", "La virole est ouverte\u00A0: elle laisse entrer l'air dans la cheminée."},
    {"message312", "Le méthane se mélange au dioxygène\u00A0: la flamme est bleue.\n"
                   "La combustion est complète, elle produit de l'eau et du dioxyde de carbone."},
    {"message330", "Ferme la virole du bec Bunsen."},
    {"message331", "De quelle couleur est la flamme\u00A0?\nRemarque la fumée noire au-dessus de la flamme."},
    {"message340", "Prends la seconde soucoupe, à droite, et retourne-la au-dessus de la flamme."},
    {"message341", "Qu'observes-tu sur la soucoupe\u00A0?"},
    {"message350", "Observe la virole à la loupe pour en savoir plus."},
    {"message351", "La virole est fermée\u00A0: l'air n'entre plus dans la cheminée."},
    {"message352", "Le méthane ne rencontre le dioxygène de l'air qu'à la sortie de la cheminée\u00A0:\n"
                   "la combustion est incomplète."},
    {"message353", "La flamme est jaune car la combustion produit du carbone (la fumée noire)\n"
                   "et parfois un gaz invisible et dangereux, le monoxyde de carbone."},

    // screen 4: reactants and products
    {"message40", "On reconnaît une réaction chimique quand des corps disparaissent\net que d'autres corps se forment."},
    {"message41", "Les corps qui disparaissent sont appelés les «\u00A0réactifs\u00A0»."},
    {"message42", "Ceux qui se forment sont appelés les «\u00A0produits\u00A0»."},
    {"message43", "Procède par étape à l'aide de la règle ci-contre pour les identifier."},
    {"message440", "Cas d'une combustion complète \n"},
    {"message441", "Au début, 2 corps sont présents\u00A0:\n"
                   "1) le méthane, qui arrive par le tuyau d'alimentation\u00A0;\n"
                   "2) le dioxygène de l'air, qui passe par la virole ouverte."},
    {"message442", "Pendant l'expérience, le dioxygène se mélange au méthane\n"
                   "dans la cheminée du bec.\n"
                   "Le mélange brûle avec une flamme bleue."},
    {"message443", "À la fin, des corps se sont formés\u00A0:\n3) de l'eau (la buée)\u00A0;\n4) du dioxyde de carbone."},
    {"message444", "Conclusion\u00A0: le méthane réagit avec le dioxygène\npour donner de l'eau et du dioxyde de carbone."},
    {"message450", "Cas d'une combustion incomplète \n"},
    {"message451", "Au début, 2 corps sont présents\u00A0:\n"
                   "1) le méthane, qui arrive par le tuyau d'alimentation\u00A0;\n"
                   "2) le dioxygène de l'air, présent à la sortie du bec."},
    {"message452", "Pendant l'expérience, il n'y a que du méthane dans la cheminée.\n"
                   "En sortant du bec, il se mélange au peu de dioxygène\n"
                   "qu'il rencontre.\n"
                   "Il brûle alors avec une flamme jaune."},
    {"message453", "À la fin, des corps se sont formés\u00A0:\n"
                   "3) de l'eau\u00A0;\n"
                   "4) un peu de dioxyde de carbone\u00A0;\n"
                   "5) du carbone (la fumée)\u00A0;\n"
                   "6) et parfois du monoxyde de carbone."},
    {"message454", "Conclusion\u00A0: le méthane réagit avec le dioxygène pour donner de l'eau,\n"
                   "du dioxyde de carbone, du carbone et du monoxyde de carbone."},

    // screen 5: dangers
    {"message50", "Une combustion est dangereuse\u00A0: incendie, explosion, asphyxie par la fumée."},
    {"message51", "Incomplète, elle produit du monoxyde de carbone, mortel et indétectable."},
    {"message52", "Pour éviter les dégagements de monoxyde de carbone,\nil faut respecter au moins\n2 règles de sécurité."},
    {"message53", "Clique sur les 2 pastilles numérotées\npour les découvrir."},
    {"message54", "Pour éviter les dégagements de monoxyde de carbone,\nil faut respecter au moins 2 règles de sécurité\u00A0:"},
    {"message541", "1 - Faire entretenir chaque année les appareils de chauffage\npar un professionnel."},
    {"message542", "2 - Vérifier que les aérations proches de ces appareils\nne sont pas bouchées."},

    // closing lines, the same in every activity
    {"message90", "Quand tu auras terminé, tu pourras poursuivre l'activité."},
    {"message91", "Quand tu auras terminé, tu pourras passer à l'activité suivante."},
    {"message92", "Quand tu auras terminé, tu pourras répondre aux questions."},
    {"message93", "Si tu as bien compris, tu peux poursuivre l'activité."},
    {"message94", "Si tu as bien compris, passe à l'activité suivante."},
    {"message95", "Si tu as bien compris, tu peux répondre aux questions."},
};

}

// Works in a fixed order: the hand classes, the quiz engine, the description, then demarrer(). The
// lambdas stored on the way capture this and nothing local, so they stay usable after the
// constructor returns, for as long as the controller lives.
controleurActivite::controleurActivite(Scope& s) : ControleurActivite(s)
{
    // Comes first because a class name has to be known to the scope before a prop of that class is
    // created, and nothing may be created ahead of this call.
    definirMains(scope);
    // The controller owns the engine, while the engine is handed a reference back to the
    // controller. It must exist before the next statement, which writes the illustration table
    // through it.
    quiz = std::make_unique<MoteurQuestions>(*this);
    *quiz->illustration = tableIllustration();

    // Every field not written here takes its default, which is this
    // activity's value: the introduction message10 to message15, the preview
    // bunsen0 on the five options, the quiz on screen 6 with "k / 13" and the
    // illustration imageReponse, a step timer of one second.
    DescriptionActivite& d = description;
    // Each option pairs its label with the screen it opens. Numbers 2 to 5 are the keys filled in
    // d.ecrans below; 6 has no entry there because it is the quiz screen. Renumbering a screen
    // means changing both places.
    d.optionsIndex = {
        {u"Combustion complète du méthane"_s, 2},
        {u"Combustion incomplète"_s, 3},
        {u"Identifier les réacifs et les produits"_s, 4},
        {u"Dangers d'une combustion incomplète"_s, 5},
        {u"Répondre aux questions"_s, 6},
    };
    // Stored now and run later by the shell, so it looks its props up by name at each run instead
    // of keeping references taken before the root exists.
    d.miseEnPlaceIndex = [this] {
        prop(u"paillasse"_s)->gotoAndStop(6);
        prop(u"bunsen0"_s)->gotoAndStop(1);
        // Addressed after bunsen0 has been sent to frame 1, so the path is resolved on the frame
        // the burner will rest on.
        prop(u"bunsen0.vanne"_s)->gotoAndStop(2);
    };

    // Each screen is described in a local that is copied into d.ecrans at the end of its block.
    // The callbacks only forward to member functions, so a change to a screen's logic belongs in
    // those functions and not here.
    DescriptionEcran e2;
    e2.initialiser = [this] { initialiserImg2(); };
    e2.actualiser = [this](Event& e) { actualiserImg2(e); };
    // Leaving a lab screen leaves none of its props live: those that screens 2
    // and 3 share would otherwise keep their handlers on the next screen.
    e2.actionsSortie = [this] { quitterEcran2(); };
    // These are names from kTextes, not sentences, listed in the order of the bubble. The
    // QString() is an entry without a name, set between the two tests and the conclusion in
    // definition23.
    e2.texteBulle = {u"definition21"_s, u"definition22"_s, QString(),
                     u"definition23"_s};
    // A copy is taken here: a field set on e2 after this line would not reach the description.
    d.ecrans[2] = e2;

    DescriptionEcran e3;
    e3.initialiser = [this] { initialiserImg3(); };
    e3.actualiser = [this](Event& e) { actualiserImg3(e); };
    // Needed here as much as on screen 2, since the two screens share the saucer handlers
    // prendreSoucoupe, glisserSoucoupe and lacherSoucoupe.
    e3.actionsSortie = [this] { quitterEcran3(); };
    e3.texteBulle = {u"definition31"_s, u"definition32"_s, QString(),
                     u"definition33"_s, u"definition34"_s};
    d.ecrans[3] = e3;

    DescriptionEcran e4;
    e4.avecReset = false;  // the ruler takes the place of a reset
    e4.initialiser = [this] { initialiserImg4(); };
    e4.actualiser = [this](Event& e) { actualiserImg4(e); };
    // The two nameless entries cut the bubble into three groups: the general statement (40), the
    // complete combustion (41, 42) and the incomplete one (43, 44).
    e4.texteBulle = {u"definition40"_s, QString(), u"definition41"_s,
                     u"definition42"_s, QString(), u"definition43"_s,
                     u"definition44"_s};
    d.ecrans[4] = e4;

    DescriptionEcran e5;
    // Replaces the default label of the way onward, because what follows screen 5 is the quiz; the
    // wording matches the index option that opens screen 6.
    e5.etiquetteSuite = u"Répondre aux questions"_s;
    e5.initialiser = [this] { initialiserImg5(); };
    e5.actualiser = [this](Event& e) { actualiserImg5(e); };
    // Both buttons share one handler and the registration passes nothing to tell them apart, so
    // donnerValeurCtrl has the event to go by when it chooses between ctrl1 and ctrl2.
    e5.gestionnairesPermanents = [this] {
        prop(u"btAvis1"_s)->on(EventType::Press, this, &controleurActivite::donnerValeurCtrl);
        prop(u"btAvis2"_s)->on(EventType::Press, this, &controleurActivite::donnerValeurCtrl);
    };
    e5.texteBulle = {u"definition50"_s, u"definition51"_s, u"definition52"_s};
    d.ecrans[5] = e5;

    // Stays last: d is a reference to the inherited description, so everything written above is in
    // place when the activity starts. A setting added below this call could come too late to be
    // read.
    demarrer();
}

// Copies the whole table over textes. Running it again at each entry of the index gives the same
// result, because a name that is already there is overwritten, not added; names that are absent
// from kTextes are left alone.
void controleurActivite::assignerTextes()
{
    // The decoding has to be UTF-8: "é" is the two bytes C3 A9, which Latin-1 would show as "Ã©",
    // and the no-break space also takes two bytes.
    for (const TexteNumerote& t : kTextes) textes[QString::fromUtf8(t.nom)] = QString::fromUtf8(t.texte);
}

void controleurActivite::lignes(const char* l1, const char* l2, const char* l3, const char* l4)
{
    const auto ecrire = [this](QString& ligne, const char* nom) {
        // The test is on the pointer, not on the content: garder is null and skips the write,
        // while vide is a valid pointer to an empty name and so does write the line. Passing 0 or
        // nullptr by mistake therefore keeps the old text instead of clearing it.
        if (nom) ligne = texte(QString::fromLatin1(nom));
    };
    // ligne1 to ligne4 are inherited and outlive the step, which is what gives garder its meaning.
    ecrire(ligne1, l1);
    ecrire(ligne2, l2);
    ecrire(ligne3, l3);
    ecrire(ligne4, l4);
}

// Ends a drag in progress when a screen is left. It changes neither the step nor the prop's
// handlers, so making the props inert is a separate job for the caller.
void controleurActivite::lacherTout()
{
    Stage& stage = scope.stage();
    // With nothing dragged p is null and the && stops before p->scope() is read. The scopes are
    // compared by address, so a prop dragged from another scope on the same stage keeps its drag.
    if (PropRef p = stage.dragged(); p && p->scope() == &scope) stage.stopDrag();
}

}

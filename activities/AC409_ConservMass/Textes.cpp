// The activity's numbered texts, assigned on every entry of the index.
// A "\n" inside a text is a line break of its own; U+00A0 stands before ":",
// "?", "!" and ";". The closing lines message90 to message95 are the shell's.
#include "framework/shell/Textes.h"

#include <cstddef>
#include <iterator>

namespace ac409 {

extern const lab::fw::TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Après avoir vérifié que la masse se conserve"},
    {"message11", "dans une dissolution, un changement d'état et une transformation chimique,"},
    {"message12", "tu utiliseras le modèle moléculaire pour\u00A0:"},
    {"message13", "- distinguer un mélange d'une transformation chimique\u00A0;\n"
                  "- distinguer une transformation physique d'une transformation chimique."},
    {"message14", "Enfin, tu pourras tester tes connaissances."},

    // definitions, in the bubble of their screen
    {"definition21", "Lors d'une dissolution, entre l'état initial et l'état final\u00A0:"},
    {"definition22", "- le nombre total de molécules reste le même\u00A0;"},
    {"definition23", "- on retrouve les mêmes molécules, mélangées dans l'état final\u00A0;"},
    {"definition24", "- aucune nouvelle espèce chimique ne se forme\u00A0: il y a toujours de l'eau et du sucre."},
    {"definition31", "Lors d'un changement d'état, entre l'état initial et l'état final\u00A0:"},
    {"definition32", "- le nombre de molécules reste le même\u00A0;"},
    {"definition33", "- on retrouve les mêmes molécules, mais disposées autrement, ce qui explique le changement de volume\u00A0;"},
    {"definition34", "- aucune nouvelle espèce chimique ne se forme\u00A0: c'est toujours de l'eau."},
    {"definition10", "Pour toutes ces raisons, la masse n'a pas changé."},
    {"definition41", "Lors d'une transformation chimique\u00A0:"},
    {"definition42", "- des molécules disparaissent et d'autres se forment\u00A0;"},
    {"definition43", "- de nouvelles espèces chimiques apparaissent\u00A0;"},
    {"definition44", "- on retrouve les mêmes atomes, assemblés autrement\u00A0: c'est pourquoi la masse se conserve."},
    {"definition50", "Lors d'une transformation physique\u00A0:"},
    {"definition51", "- les molécules sont conservées, donc les atomes aussi\u00A0;"},
    {"definition52", "- aucune nouvelle substance ne se forme\u00A0;"},
    {"definition53", "- la transformation est réversible."},
    {"definition55", "Lors d'une transformation chimique\u00A0:"},
    {"definition56", "- les molécules ne sont pas conservées, mais les atomes le sont\u00A0;"},
    {"definition57", "- de nouvelles substances se forment\u00A0;"},
    {"definition58", "- la transformation n'est pas réversible."},

    // screen 2: dissolution
    {"message20", "Tu vas étudier la masse quand un morceau de sucre se dissout dans l'eau."},
    {"message21", "Commence par allumer la balance."},
    {"message22", "Pose le bécher d'eau sur la balance,"},
    {"message23", "puis pose un morceau de sucre sur le plateau, à côté du bécher."},
    {"message24", "Quelle est la masse de l'ensemble\u00A0?"},
    {"message25", "Prends le morceau de sucre et fais-le dissoudre dans le bécher."},
    {"message26", "La masse a-t-elle changé\u00A0?"},
    {"message96", "Justifie ta réponse à l'aide des modèles moléculaires."},
    {"message97", "Pour cela, procède étape par étape à l'aide de la règle ci-contre."},
    {"message270", "Les molécules de sucre sont des assemblages complexes d'atomes de carbone, d'oxygène et d'hydrogène."},
    {"message271", "Exemple\u00A0: le glucose, dont la molécule compte 6 atomes de carbone, 12 d'hydrogène et 6 d'oxygène."},
    {"message272", "\nPour simplifier, l'animation dessine les molécules de sucre en vert."},
    {"message280", "État initial\u00A0:\n"
                   "le bécher contient des molécules d'eau\u00A0;\n"
                   "sur le plateau, il n'y a que des molécules de sucre."},
    {"message281", "Combien de molécules de chaque sorte sont représentées\u00A0?"},
    {"message283", "Le sucre se dissout dans l'eau\u00A0:\n"
                   "ses molécules se dispersent entre les molécules d'eau."},
    {"message290", "État final\u00A0: le bécher contient un mélange de molécules d'eau et de sucre.\n"},
    {"message291", "Peux-tu expliquer pourquoi la masse se conserve\u00A0?"},

    // screen 3: change of state
    {"message30", "Une fiole d'eau a été placée au congélateur\u00A0: elle contient donc de la glace."},
    {"message31", "Tu vas comparer la masse de la fiole avant et après la fusion de la glace."},
    {"message32", "Commence par allumer la balance."},
    {"message33", "Pose la fiole de glace sur la balance."},
    {"message34", "Note la masse affichée.\n"
                  "Repère aussi le niveau de la glace dans la fiole."},
    {"message35", "Place ensuite la fiole dans l'eau chaude pour faire fondre la glace."},
    {"message36", "La glace se transforme lentement en eau liquide."},
    {"message37", "La glace a entièrement fondu\u00A0: repose la fiole sur la balance."},
    {"message38", "Qu'est-ce qui a changé\u00A0? Qu'est-ce qui n'a pas changé\u00A0?"},
    {"message380", "État initial\u00A0:\n"
                   "la fiole contient de la glace, c'est-à-dire de l'eau à l'état solide\u00A0;\n"
                   "il n'y a que des molécules d'eau\u00A0;\n"
                   "elles sont liées les unes aux autres en un ensemble compact."},
    {"message381", "Combien de molécules sont représentées\u00A0?"},
    {"message383", "La glace fond\u00A0: les molécules ne sont plus liées en un bloc,\n"
                   "et elles se rapprochent les unes des autres."},
    {"message390", "État final\u00A0:\n"
                   "la fiole contient de l'eau liquide\u00A0;\n"
                   "il n'y a toujours que des molécules d'eau."},
    {"message391", "Peux-tu expliquer pourquoi la masse se conserve\u00A0?"},

    // screen 4: chemical transformation
    {"message40", "Le flacon contient de l'acide chlorhydrique et la coupelle, de la craie."},
    {"message41", "La balance est allumée\u00A0: commence par peser le flacon."},
    {"message42", "Pose ensuite un morceau de craie sur le plateau, à côté du flacon."},
    {"message43", "Note la masse indiquée par la balance."},
    {"message44", "Reprends la craie et fais-la tomber dans le flacon."},
    {"message45", "Qu'observes-tu dans le flacon\u00A0?"},
    {"message46", "Le gaz qui se dégage trouble l'eau de chaux\u00A0: de quel gaz s'agit-il\u00A0?"},
    {"message47", "À la fin de la réaction\u00A0:\n"
                  "vois-tu encore la craie\u00A0?\n"
                  "La masse a-t-elle changé\u00A0?"},
    {"message480", "Prends l'exemple de la combustion du méthane\u00A0:"},
    {"message481", "le méthane (1) réagit avec le dioxygène (2) de l'air\n"
                   "pour donner du dioxyde de carbone (3) et de l'eau (4)."},
    {"message482", "État initial\u00A0:\n"
                   "nomme les molécules de réactifs et donne leur nombre\u00A0;\n"
                   "fais de même pour les atomes qui les composent."},
    {"message483", "Pendant la réaction\u00A0:\n"
                   "les molécules de réactifs disparaissent\u00A0;\n"
                   "leurs atomes se réarrangent pour former de nouvelles molécules."},
    {"message484", "État final\u00A0:\n"
                   "nomme les molécules de produits et donne leur nombre\u00A0;\n"
                   "fais de même pour les atomes qui les composent."},
    {"message485", "Ce sont toujours les mêmes atomes, en même nombre,\n"
                   "donc la même quantité de matière\u00A0: c'est pourquoi la masse ne varie pas."},

    // screen 5: physical and chemical transformations
    {"message50", "Pour distinguer une transformation physique d'une transformation chimique,\n"
                  "tu dois savoir répondre aux questions ci-dessous."},
    {"message51", "Pour plus d'explications, étudie trois exemples à l'aide de la règle ci-contre."},
    {"message52", "Fusion de la glace\u00A0:\n"
                  "- ce sont les mêmes molécules, donc les mêmes atomes\u00A0;\n"
                  "- c'est toujours de l'eau\u00A0;\n"
                  "- on peut congeler l'eau pour retrouver la glace."},
    {"message53", "Dissolution du sucre dans l'eau\u00A0:\n"
                  "- ce sont les mêmes molécules, donc les mêmes atomes\u00A0;\n"
                  "- il y a toujours de l'eau et du sucre\u00A0;\n"
                  "- en faisant évaporer l'eau, on récupère le sucre."},
    {"message54", "Combustion du méthane\u00A0:\n"
                  "- ce ne sont plus les mêmes molécules, mais ce sont les mêmes atomes\u00A0;\n"
                  "- de l'eau et du dioxyde de carbone se sont formés\u00A0;\n"
                  "- on ne peut pas retrouver le méthane\n"
                  "à partir de l'eau et du dioxyde de carbone."},
};
// The count is exported beside the table because a file that sees the array declared with empty
// brackets does not know its length and cannot apply std::size to it. It has to stay below the
// table, where the bound is known, and it follows the rows by itself: one more row raises it by
// one. As a constant expression it is set before any dynamic initialisation runs, so start-up code
// elsewhere can read it. It needs its own extern for the same reason as the table.
extern const std::size_t kNombreTextes = std::size(kTextes);

}

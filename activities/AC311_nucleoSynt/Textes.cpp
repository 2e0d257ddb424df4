// The activity's numbered texts, assigned on every entry of the index.
// A "\n" inside a text is a line break of its own; U+00A0 stands before ":",
// "?", "!" and ";". The closing lines message90 to message95 are the shell's.
#include "activities/AC311_nucleoSynt/Textes.h"

#include <iterator>

namespace ac311 {

// Each row pairs a name with its text. Names are plain strings that the compiler cannot check
// against their users, so a renamed row must be renamed there too, and each name occurs once. The
// first digit follows the screen the row serves (1 for the index, 4 for the nucleus), except for
// message97 and the messageAt rows. Neighbouring literals with no comma between them join into one
// text: message610 is five literals but one row. Spaces and breaks at the ends count as well, as
// in message262, which ends with a space, and message434, which opens with an empty line.
extern const lab::fw::TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0:"},
    {"message11", "- connaître les constituants de l'atome\u00A0;"},
    {"message12", "- connaître la structure interne du noyau d'un atome\u00A0;"},
    {"message13", "- relier le nombre de nucléons du noyau à la classification périodique des éléments\u00A0;"},
    {"message14", "- expliquer comment les noyaux se transforment lors d'une réaction de fusion nucléaire\u00A0;"},
    {"message15", "- et lors d'une réaction de fission."},
    {"message16", "Enfin, tu pourras tester tes connaissances."},

    // screens 2 and 3: the atom
    {"definition20", "Un atome est constitué d'un noyau autour duquel se déplacent des électrons."},
    {"definition21", "Le noyau porte une charge électrique positive, les électrons une charge négative."},
    {"definition22", "L'atome est électriquement neutre\u00A0: son noyau porte autant de charges positives que ses électrons portent de charges négatives."},
    {"definition23", "La masse des électrons est négligeable devant celle du noyau\u00A0: toute la masse de l'atome est dans son noyau."},
    {"definition24", "Le diamètre de l'atome est très grand devant celui du noyau\u00A0; entre les électrons et le noyau, il y a du vide."},
    {"message20", "L'atome est constitué d'un noyau autour duquel se déplacent des électrons."},
    {"message210", "CHARGE ELECTRIQUE :"},
    {"message211", "Chaque électron porte une charge électrique négative."},
    {"message212", "Le noyau porte autant de charges positives qu'il y a d'électrons."},
    {"message213", "La charge électrique totale de l'atome est donc nulle."},
    {"message220", "MASSE :"},
    {"message221", "La masse des électrons est négligeable devant celle du noyau."},
    {"message222", "Toute la masse de l'atome est concentrée dans son noyau."},
    {"message230", "DIAMETRE :"},
    {"message231", "Le diamètre de l'atome est 100\u00A0000 fois plus grand que celui de son noyau."},
    {"message232", "Entre les électrons et le noyau, il n'y a rien\u00A0: c'est du vide."},
    {"message233", "L'unité utilisée pour mesurer le diamètre des atomes est le nanomètre (nm)."},
    {"message97", "Procède par étape à l'aide de la règle ci-contre."},
    {"message261", "Il existe une centaine de sortes d'atomes, rangés dans la classification périodique selon leur numéro atomique Z."},
    {"message262", "Clique sur chacun des éléments ci-contre pour étudier 4 cas de la classification. "},
    {"message271", "Chaque atome ne diffère de ses voisins que par le nombre de charges positives de son noyau, donc par son nombre d'électrons."},
    {"message272", "Tous les électrons sont identiques."},
    {"message28", "Pour arrêter le mouvement des électrons, utilise le bouton \"Pause\"."},
    {"messageAt1", "Atome d'hydrogène"},
    {"messageAt2", "Atome de carbone"},
    {"messageAt3", "Atome d'oxygène"},
    {"messageAt4", "Atome d'aluminium"},

    // screen 4: the nucleus
    {"definition40", "Le noyau contient des protons et des neutrons."},
    {"definition41", "Le proton porte une charge positive, l'électron une charge négative, le neutron aucune charge."},
    {"definition42", "Un atome possède autant de protons que d'électrons\u00A0: c'est pourquoi il est électriquement neutre."},
    {"message40", "Le noyau de l'atome est constitué de particules appelées nucléons."},
    {"message410", "Il existe 2 sortes de nucléons dans le noyau\u00A0:"},
    {"message411", "- les protons, qui portent chacun une charge élémentaire positive\u00A0;"},
    {"message412", "- les neutrons, de charge neutre."},
    {"message413", "Un atome possède autant de protons que d'électrons\u00A0:\nc'est pourquoi il est électriquement neutre."},
    {"message420", "La quasi-totalité de la masse d'un atome est dans son noyau."},
    {"message421", "L'atome représenté est l'atome de carbone."},
    {"message422", "Dans cet atome, le noyau est environ 4\u00A0000 fois plus lourd que l'ensemble de ses électrons."},
    {"message430", "Ci-dessous, l'écriture symbolique du noyau\u00A0:"},
    {"message431", "X est le symbole de l'élément chimique,"},
    {"message432", "A est le nombre de nucléons (le nombre de masse),"},
    {"message433", "Z est le nombre de protons (le numéro atomique)."},
    {"message434", "\nAinsi, l'atome de carbone, de symbole C, possède 12 nucléons, dont 6 protons et 6 neutrons, et bien sûr 6 électrons."},

    // screen 5: the periodic table
    {"message50", "Il existe une centaine d'éléments chimiques, classés selon leur numéro atomique."},
    {"message51", "À l'aide du tableau ci-dessous, complète ta fiche de travaux pratiques\n"
                  "sur la composition des atomes\u00A0: hydrogène, hélium, oxygène, etc."},

    // screen 6: fusion in a star
    {"definition60", "La nucléosynthèse est la formation des éléments chimiques dans l'Univers."},
    {"definition61", "Dans une étoile comme le Soleil, des noyaux d'hydrogène fusionnent et forment un nouvel élément, l'hélium."},
    {"definition62", "De la même façon, quand l'étoile vieillit, des noyaux d'hélium fusionnent en un autre élément."},
    {"definition63", "Ces transformations libèrent des quantités gigantesques d'énergie."},
    {"message600", "Au cœur du Soleil et des étoiles se produisent des réactions de fusion entre les noyaux des atomes."},
    {"message601", "C'est la nucléosynthèse, qui libère une très grande quantité d'énergie."},
    {"message610", "Il existe 3 sortes de noyaux d'hydrogène\u00A0:\n"
                   "- l'hydrogène\u00A0;\n"
                   "- l'hydrogène lourd, ou deutérium\u00A0;\n"
                   "- l'hydrogène super-lourd, ou tritium.\n"
                   "Ce sont des isotopes."},
    {"message611", "Note sur ta fiche la composition en nucléons, protons et neutrons de ces 3 isotopes."},
    {"message620", "Dans cette réaction nucléaire, un noyau de deutérium et un noyau de tritium fusionnent."},
    {"message621", "Cette fusion libère une très grande quantité d'énergie."},
    {"message622", "Le noyau d'un nouvel élément se forme et un neutron est libéré."},
    {"message63", "Quel est le nom de ce nouvel élément\u00A0?"},
    {"message640", "Le Soleil, comme les étoiles, est le siège d'une réaction de fusion thermonucléaire."},
    {"message641", "Fusion, car 2 noyaux s'unissent pour en former un nouveau."},
    {"message642", "Chaque seconde, des millions de tonnes d'hydrogène se transforment en hélium,\n"
                   "en libérant une très grande quantité d'énergie."},
    {"message643", "Cette transformation s'appelle la nucléosynthèse\u00A0:\n"
                   "«\u00A0nucléo\u00A0» pour nucléon, «\u00A0synthèse\u00A0» pour assembler."},
    {"message650", "Quand l'étoile vieillit, la nucléosynthèse se poursuit entre les noyaux\n"
                   "des autres éléments\u00A0: lithium, béryllium, bore, etc."},
    {"message651", "C'est ainsi que sont apparus tous les éléments chimiques."},

    // screen 7: fission in a power station
    {"definition70", "Les noyaux de certains éléments, comme l'uranium, sont instables."},
    {"definition71", "Il suffit d'une collision entre le noyau et un neutron pour le casser."},
    {"definition72", "Deux nouveaux éléments se forment en libérant de l'énergie."},
    {"definition73", "Ce phénomène s'appelle la fission nucléaire."},
    {"message700", "Alors que la fusion nucléaire assemble plusieurs noyaux,"},
    {"message701", "la fission est la réaction inverse\u00A0: un noyau se casse pour en former de nouveaux."},
    {"message702", "Cette réaction est utilisée dans les centrales nucléaires pour produire de l'énergie électrique."},
    {"message710", "La source d'énergie est l'uranium 235, dont le noyau est instable."},
    {"message711", "Combien ce noyau possède-t-il\u00A0:\n"
                   "- de nucléons\u00A0?\n"
                   "- de protons\u00A0?\n"
                   "- de neutrons\u00A0?"},
    {"message720", "Un noyau bombardé par un «\u00A0neutron\u00A0» se casse en deux et libère d'autres neutrons."},
    {"message721", "Cette fission libère une grande quantité d'énergie sous forme de chaleur."},
    {"message730", "Si les neutrons libérés rencontrent d'autres noyaux d'uranium 235, le processus se répète\u00A0: c'est la réaction en chaîne."},
    {"message731", "C'est pourquoi cette réaction doit être contrôlée,\n"
                   "sinon c'est l'explosion nucléaire."},
    {"message740", "L'énergie libérée transforme l'eau en vapeur."},
    {"message741", "La vapeur fait tourner des turbines (l'énergie thermique devient énergie mécanique)."},
    {"message742", "Les turbines entraînent des alternateurs (l'énergie mécanique devient énergie électrique)."},
};
// Counted by the compiler from the array above, so adding or removing a row needs no other change.
// It counts rows, not literals: message711 is written as four strings and counts for one. The line
// has to stay after the array and in the same file, because std::size needs the array's full type,
// and a declaration without a bound does not give it. The value is a compile-time constant, so it
// is ready before any code runs at start-up.
extern const std::size_t kNombreTextes = std::size(kTextes);

}

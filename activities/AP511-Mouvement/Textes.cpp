// The activity's numbered texts, assigned on every entry of the index.
// A "\n" inside a text is a line break of its own; U+00A0 stands before ":",
// "?", "!" and ";". The closing lines message90 to message95 are the shell's.
#include "activities/AP511-Mouvement/Textes.h"

#include <iterator>

namespace ap511 {

extern const lab::fw::TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0:"},
    {"message11", "1) reconnaître si un objet est en mouvement ou immobile par rapport à un autre\u00A0;"},
    {"message12", "2) identifier une trajectoire rectiligne ou circulaire\u00A0;"},
    {"message13", "3) reconnaître un mouvement uniforme, accéléré ou ralenti."},
    {"message14", "4) Enfin, tu testeras tes connaissances."},

    // definitions, in the bubble of their screens
    {"definition21", "Pour définir un mouvement, il faut d'abord préciser le référentiel."},
    {"definition22", "C'est l'objet (le lieu) à partir duquel on observe le mouvement."},
    {"definition40", "Chaque point d'un objet en mouvement décrit une ligne appelée trajectoire."},
    {"definition41", "- Si la trajectoire est une portion de droite, le mouvement est rectiligne\u00A0;"},
    {"definition42", "- si c'est un arc de cercle, le mouvement est circulaire\u00A0;"},
    {"definition43", "- dans les autres cas, le mouvement est curviligne."},
    {"definition60", "La chronophotographie permet d'étudier un mouvement grâce à sa vitesse."},
    {"definition61", "- Si la vitesse est constante, le mouvement est uniforme\u00A0;"},
    {"definition62", "- sinon, il est accéléré (la vitesse augmente) ou ralenti (la vitesse diminue)."},

    // screens 2 and 3: the frame of reference
    {"message99", "Procède par étape à l'aide de la règle ci-dessous\npour obtenir plus d'explications."},
    {"message30", "Les deux montgolfières A et B avancent à la même vitesse."},
    {"message311", "Je marche sur le sol S et je regarde le paysage."},
    {"message321", "Je voyage dans la montgolfière A et je regarde le paysage."},
    {"message33", "Qui est en mouvement\u00A0?\nQui est immobile\u00A0?"},
    {"message312", "Pour le promeneur qui regarde le ciel, les voyageurs des montgolfières sont en mouvement,\n"
                   "alors que lui-même est immobile."},
    {"message322", "Pour les voyageurs qui regardent le sol, ce sont les promeneurs qui sont en mouvement,\n"
                   "alors qu'eux-mêmes sont immobiles."},
    {"message350", "Les voyageurs et les promeneurs n'ont pas le même référentiel."},
    {"message351", "- Le référentiel des promeneurs est le sol."},
    {"message352", "- Le référentiel des voyageurs est la montgolfière."},

    // screens 4 and 5: the trajectories of the ride
    {"message40", "Voici la maquette d'un impressionnant manège de fête foraine."},
    {"message41", "Lâche la voiture observe son mouvement."},
    {"message42", "Tu vas maintenant étudier ces trajectoires plus en détail."},
    {"message43", "Utilise pour cela les boutons à ta diposition."},
    {"message44", "Le point P de la voiture décrit une ligne appelée trajectoire."},
    {"message451", "Quelle est la forme de la trajectoire entre A et B\u00A0?"},
    {"message452", "Quelle est la forme de la trajectoire entre C et D\u00A0?"},
    {"message453", "Quelle est la forme de la trajectoire entre D et E\u00A0?"},
    {"message454", "Quelle est la forme de la trajectoire entre E et A\u00A0?"},
    {"message46", "Le mouvement est-il rectiligne, circulaire ou curviligne\u00A0?"},

    // screens 6 and 7: the balloon in the wind, chronophotography
    {"message60", "Que peut-on dire du mouvement de la montgolfière quand\u00A0:"},
    {"message601", "1) il n'y a pas de vent\u00A0?"},
    {"message602", "2) le vent se lève\u00A0?"},
    {"message603", "3) le vent souffle régulièrement\u00A0?"},
    {"message604", "4) le vent faiblit\u00A0?"},
    {"message605", "5) il n'y a plus de vent\u00A0?"},
    {"message61", "Ce mouvement peut être découpé en 3 parties, que tu vas étudier l'une après l'autre."},
    {"message62", "Utilise pour cela les boutons à ta diposition."},
    {"message63", "Pour étudier un mouvement, on photographie l'objet à intervalles de temps égaux\u00A0:\n"
                  "c'est la chronophotographie."},
    {"message631", "Etude du mouvement A -> B"},
    {"message632", "Etude du mouvement B -> C"},
    {"message633", "Etude du mouvement C -> D"},
    {"message64", "Clique sur le bouton \"Photos\" pour commencer l'expérience."},
    {"message65", "Note bien la distance parcourue et le temps indiqué par le chronomètre."},
    {"message66", "Que peut-on dire de ce mouvement\u00A0?"},
    {"message67", "Recommence l'expérience sur une autre partie du mouvement."},
};
// Has to be computed here, where the initialiser gives the array its length: the header declares
// kTextes without a bound, and std::size does not compile on that. The count follows when a row is
// added or removed. It stands at 5 + 9 + 10 + 10 + 16 = 50 for the five groups above; message312,
// message322 and message63 count once each although written as two literals. Being a constant
// expression, it is set before any dynamic initialisation runs. Without extern here or in the
// header, a const at namespace scope would be private to this file.
extern const std::size_t kNombreTextes = std::size(kTextes);

}

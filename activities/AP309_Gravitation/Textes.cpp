// The activity's numbered texts, assigned on every entry of the index.
// A "\n" inside a text is a line break of its own; U+00A0 stands before ":",
// "?", "!" and ";". The closing lines message90 to message95 are the shell's.
#include "activities/AP309_Gravitation/Textes.h"

#include <iterator>

namespace ap309 {

// The screens name these entries by key, as in lignes("message33", ...) or texteBulle, so a key
// changed here must change there too. A const at namespace scope is private to its source file by
// default; extern makes the table reachable from others. Neighbouring literals without a comma are
// joined with nothing between them, so a sentence split over two lines needs its space inside the
// quotes, as in message20, unless a "\n" ends the first part. The first digit usually gives the
// screen, though the rows are not in strict numerical order: message536 comes before message532.
extern const lab::fw::TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0:"},
    {"message11", "- montrer que l'interaction gravitationnelle existe\u00A0;"},
    {"message12", "- vérifier qu'elle dépend de la masse et de la distance\u00A0;"},
    {"message13", "- étudier son effet sur le mouvement ordonné des astres\u00A0;"},
    {"message14", "- voir qu'un mouvement rectiligne uniforme persiste sans frottement\u00A0;"},
    {"message15", "- analyser une conséquence de cette interaction\u00A0: les marées\u00A0;"},
    {"message16", "- enfin, tester tes connaissances."},

    // definitions, in the bubble of their screen
    {"definition21", "L'interaction gravitationnelle est l'attraction qui existe entre deux corps."},
    {"definition22", "Elle s'exerce entre les astres,\n"
                     "dont elle explique le mouvement\u00A0;\n"
                     "elle est aussi la cause de l'attraction terrestre."},
    {"definition30", "Dans une interaction à distance entre deux objets\u00A0:"},
    {"definition31", "- si la distance qui les sépare augmente, les forces d'interaction diminuent\u00A0;"},
    {"definition32", "- si la masse des objets (ou de l'un d'eux) augmente, les forces d'interaction augmentent."},
    {"definition33", "L'interaction gravitationnelle entre deux astres\n"
                     "dépend donc de la distance qui les sépare\n"
                     "et de leur masse."},
    {"definition50", "La gravitation est responsable\n"
                     "du mouvement des planètes autour du Soleil\n"
                     "et de celui de la Lune autour de la Terre."},
    {"definition60", "Un mobile en mouvement rectiligne uniforme se déplace à vitesse constante."},
    {"definition61", "Si le mobile subit des frottements,\n"
                     "son mouvement change\u00A0: sa vitesse diminue."},
    {"definition62", "S'il ne subit aucun frottement, sa vitesse\n"
                     "reste constante\u00A0: le mouvement persiste."},
    {"definition70", "La Terre et la Lune étant en interaction gravitationnelle, la Lune attire elle aussi la Terre."},
    {"definition71", "Les marées résultent de cette attraction lunaire."},
    {"definition72", "Le Soleil agit aussi un peu sur ce phénomène."},
    {"definition73", "Quand les actions de la Lune et du Soleil s'ajoutent, c'est une marée de vives-eaux."},
    {"definition74", "Quand elles s'opposent, c'est une marée de mortes-eaux."},

    // the prompt of the first step of the ruler screens
    {"message96", "Procède par étape à l'aide de la règle ci-contre."},

    // screen 2: gravitational interaction
    {"message20", "On doit à Newton la loi de la gravitation, ou attraction universelle\u00A0: "
                  "elle a permis de mieux comprendre l'Univers."},
    {"message21", "Une bille que l'on lâche subit l'attraction de la Terre (son poids)\u00A0:\n"
                  "elle tombe."},
    {"message221", "Comme la bille, la Lune subit une action à distance exercée par la Terre."},
    {"message222", "La Terre attire la Lune, mais la Lune attire aussi la Terre."},
    {"message223", "Cette interaction Terre-Lune s'appelle l'interaction gravitationnelle."},
    {"message231", "Elle agit partout dans l'espace, en particulier dans le système solaire."},
    {"message232", "Elle est à l'origine du mouvement des planètes autour du Soleil."},

    // screens 3 and 4: mass and distance
    {"message30", "Prenons l'exemple de l'interaction magnétique."},
    {"message31", "Une clé en fer et un aimant sont chacun suspendus à une potence."},
    {"message32", "Rapproche la potence de droite.\nFais en sorte que l'aimant et la clé ne se touchent pas."},
    {"message33", "Que remarques-tu\u00A0?\n"
                  "Pourquoi peut-on parler d'interaction à distance\u00A0?"},
    {"message34", "Rapproche davantage l'aimant de la clé, toujours en veillant à ce qu'ils ne se touchent pas."},
    {"message35", "La distance joue-t-elle un rôle dans cette interaction\u00A0?"},
    {"message40", "L'aimant a été remplacé par un aimant plus massif."},
    {"message41", "Rappoche-le à nouveau de la clé."},
    {"message42", "Note tes observations."},
    {"message43", "La masse joue-t-elle un rôle dans cette interaction\u00A0?"},
    {"message44", "Clique sur le bouton \"?\" pour obtenir plus d'explications."},
    {"message45", "Fais varier la distance entre les 2 planètes.\nFais varier leur masse."},
    {"message46", "Comment varie l'interaction si la masse augmente\u00A0? Si elle diminue\u00A0?"},
    {"message47", "Comment varie l'interaction si la distance augmente\u00A0? Si elle diminue\u00A0?"},

    // screen 5: motion of the heavenly bodies
    {"message500", "La Lune tourne autour de la Terre, une planète tourne autour du Soleil."},
    {"message501", "À quoi ces mouvements de rotation sont-ils dus\u00A0?"},
    {"message510", "On fait tourner une fronde autour de la main."},
    {"message511", "Lâche la fronde."},
    {"message512", "Décris le mouvement de la fronde avant et après le lâcher,\npuis passe à l'étape suivante."},
    {"message520", "La main exerce une action sur la fronde\u00A0: une force, représentée par un vecteur."},
    {"message521", "1) Quand cette force n'existe pas, le mouvement de la fronde est rectiligne."},
    {"message522", "2) Quand elle existe, le mouvement est modifié\u00A0: il devient circulaire."},
    {"message530", "Il en est de même dans l'espace."},
    {"message531", "Prenons l'exemple d'un astéroïde qui s'approche de la Terre."},
    {"message536", "Choisis une distance qui sépare l'astéroide de la Terre."},
    {"message532", "S'il passe très loin, l'attraction de la Terre est trop faible pour le dévier\u00A0: "
                   "l'astéroïde garde un mouvement rectiligne."},
    {"message533", "S'il passe assez près, la gravitation modifie son mouvement\n"
                   "tant qu'il est dans la zone d'influence de la Terre."},
    {"message534", "S'il passe trop près, il entre en collision avec la Terre."},
    {"message540", "De la même façon, l'attraction de la Terre retient la Lune en courbant sa trajectoire."},
    {"message541", "Pourquoi la Lune ne tombe-t-elle pas sur la Terre\u00A0?"},
    {"message550", "Prenons l'exemple d'un canon qui tire un obus."},
    {"message551", "Tout dépend de la puissance du tir."},
    {"message552", "Tir normal\u00A0: l'obus, attiré par la Terre, retombe après quelques kilomètres."},
    {"message553", "Tir puissant\u00A0: le rayon de courbure est plus grand et l'obus retombe plus loin."},
    {"message554", "Imaginons un tir si puissant que le rayon de courbure soit égal à celui de la Terre."},
    {"message555", "L'obus serait toujours attiré par la Terre, mais il ne retomberait jamais."},
    {"message556", "C'est ainsi que l'on met les satellites en orbite,\n"
                   "et c'est pourquoi la Lune est un satellite de la Terre."},
    {"message560", "La gravitation gouverne tout l'Univers\u00A0: le système solaire, les étoiles et les galaxies."},
    {"message561", "Grâce à elle,\n"
                   "les planètes tournent autour du Soleil\n"
                   "et la Lune tourne autour de la Terre."},

    // screen 6: persistence of uniform rectilinear motion
    {"message600", "Pourquoi le mouvement des planètes est-il perpétuel,"},
    {"message601", "alors qu'un objet en mouvement"},
    {"message602", "finit en général par s'arrêter\u00A0?"},
    {"message610", "On a posé sur la paillasse une feuille à surface rugueuse (du papier de verre)."},
    {"message611", "La bille est immobile. Pousse-la légèrement avec l'index."},
    {"message620", "On a retiré le papier de verre\u00A0: la surface de la paillasse est lisse."},
    {"message621", "Repousse la bille avec la même force."},
    {"message65", "Observe le mouvement de la bille."},
    {"message66", "La vitesse de la bille te semble-t-elle constante ou non\u00A0?"},
    {"message630", "Ce sont les frottements qui ralentissent la bille et l'arrêtent."},
    {"message631", "Sur une surface rugueuse, les frottements sont forts\u00A0: la bille s'arrête vite."},
    {"message632", "Sur une surface lisse, les frottements sont faibles\u00A0: la bille roule bien plus loin."},
    {"message633", "Les forces de frottement s'opposent au mouvement du mobile."},
    {"message640", "Dans l'espace, une planète se déplace dans le vide."},
    {"message641", "Aucun frottement ne la ralentit donc\u00A0:\n"
                   "une planète est toujours en mouvement."},
    {"message651", "S'il y avait de l'air, la planète ralentirait (frottements dus à la résistance de l'air)\n"
                   "et, attirée par le Soleil, finirait par s'y écraser."},

    // screen 7: tides
    {"message700", "La Terre et la Lune sont en interaction. Quel effet l'action de la Lune a-t-elle sur la Terre\u00A0?"},
    {"message701", "L'eau se déforme plus facilement que la roche\u00A0: l'attraction lunaire agit surtout sur les mers\u00A0; ce sont les marées."},
    {"message710", "Si la Lune n'existait pas ou était très loin, les océans auraient la même épaisseur "
                   "tout autour de la Terre."},
    {"message711", "Approche la Lune de la Terre et note tes observations."},
    {"message712", "L'attraction lunaire fait gonfler les océans en deux endroits du globe, "
                   "tandis qu'ils s'amincissent ailleurs."},
    {"message720", "Le Soleil participe aussi aux marées\u00A0: 400 fois plus loin que la Lune, il a une masse 30 millions de fois plus grande."},
    {"message721", "Utilise les 4 boutons de l'animation pour modifier la position de la Lune et note comment "
                   "varie la marée au cours de cette rotation."},
    {"message722", "Quand la Lune est alignée avec le Soleil, leurs attractions s'ajoutent\u00A0: c'est la grande marée (vives-eaux)."},
    {"message723", "Quand la Lune et le Soleil sont à angle droit, leurs attractions se contrarient\u00A0: la marée est plus faible (mortes-eaux)."},
};
// Computed here because the bound of kTextes is known only where its initialiser stands: code that
// sees a declaration with empty brackets cannot take its size. The count follows the table, so
// adding or removing a row needs no other edit. It is declared extern for the same reason as the
// table, and has to stay below it.
extern const std::size_t kNombreTextes = std::size(kTextes);

}

/*
 * Holds the wording of the buttons, products and instructions as shared constants, with two frame
 * tables beside them. The tables kProduitTub, kCadreLiquide and kCadreEtiquette run in parallel:
 * one index, the tube number less one, picks the solution, the liquid's frame and the label's
 * frame of the same tube. Being inline, each constant is one object for the whole program, however
 * many sources include the header.
 */
#pragma once
// The activity's texts, as the pupil reads them.
#include <QString>
#include <array>

namespace ac305 {

inline const QString kCommencer = QStringLiteral("Commencer les analyses");
inline const QString kRepondre = QStringLiteral("Répondre aux questions");
inline const QString kProduitFlacon1 = QStringLiteral("Solution de soude");
inline const QString kProduitFlacon2 = QStringLiteral("Nitrate d'argent");
// The solution of each tube, by tube number (entry 0 is tube 1).
inline const std::array<QString, 6> kProduitTub = {
    QStringLiteral("Solution d'ions fer III"), QStringLiteral("Solution d'ions chlorure"),
    QStringLiteral("Solution d'ions cuivre"),  QStringLiteral("Solution d'ions zinc"),
    QStringLiteral("Solution d'ions fer II"),  QStringLiteral("Solution d'ions aluminium")};
// The frames of each tube's liquid and label.
inline constexpr std::array<int, 6> kCadreLiquide = {2, 4, 1, 4, 3, 4};
// Tube 3 is entry 2: copper solution, liquid frame 1, label frame 4. The label frames are all
// different, while liquid frame 4 serves tubes 2, 4 and 6, so of the two frames only the label's
// tells those three apart.
inline constexpr std::array<int, 6> kCadreEtiquette = {3, 1, 4, 5, 2, 6};

inline const QString kMessage1 = QStringLiteral("Pose un des 2 réactifs sur la paillasse.");
inline const QString kMessage2 = QStringLiteral("Prends un des tubes et place-le sur le support de la paillasse.");
inline const QString kMessage3 =
    QStringLiteral("A l'aide de la pipette, laisse tomber quelques gouttes de réactifs dans le tube.");
inline const QString kMessage4 =
    QStringLiteral("Note tes observations sur ta fiche T.P.\npuis choisis un autre tube\nou poursuis ton travail.");
inline const QString kMessage51 =
    QStringLiteral("Attention ! \n Il faut effectuer tous les tests avant de répondre aux questions.");
inline const QString kMessage52 = QStringLiteral(" Tous les tests ont été effectués.  \nTu peux répondre aux questions.");

inline const QString kRecommencerTout = QStringLiteral("Recommencer tout");
inline const QString kChangerReactif = QStringLiteral("Changer de réactif");
inline const QString kPoursuivre = QStringLiteral("Poursuivre");
inline const QString kAutreTest = QStringLiteral("Autre test");
inline const QString kQuestions = QStringLiteral("Questions");

}

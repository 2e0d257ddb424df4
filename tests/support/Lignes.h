#pragma once
// Checks an activity's own tests call with the activity's own tables: the
// lines each text is written on and takes where it is shown, and a bank's
// questions read field by field.
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <set>
#include <vector>
#include "framework/quiz/BanqueQuestions.h"
#include "framework/quiz/MoteurQuestions.h"
#include "framework/shell/CoquilleActivite.h"
#include "platform/Files.h"
#include "platform/TestKit.h"
#include "platform/Xml.h"
#include "tests/support/Verifications.h"

namespace lab::test {

// The lines a text takes once laid out in a field.
inline int lignesDans(TestKit& kit, const QString& champ, const QString& texte)
{
    PropRef f = kit.at(champ);
    f->setText(texte);
    return f->numLines();
}

// The lines a text is written on.
inline int lignesPropres(const QString& texte) { return static_cast<int>(texte.count(QLatin1Char('\n'))) + 1; }

struct CompteTextes {
    int textes = 0, definitions = 0;
};

// Every numbered text (the shell's closing lines with them) is written on the
// lines `lignes` gives it, one when it is not named there; a guidance text,
// named messageN, takes as many in the panel (it does not wrap); a definition
// is left to the bubble, which wraps it. Returns what it counted.
inline CompteTextes verifierLignesTextes(const fw::CoquilleActivite& act, TestKit& kit, const std::map<QString, int>& lignes)
{
    const QRegularExpression guidage(QStringLiteral("^message\\d+$"));
    CompteTextes n;
    for (const auto& [nom, texte] : textesNumerotes(act)) {
        SCOPED_TRACE(nom.toStdString());
        ++n.textes;
        const auto it = lignes.find(nom);
        EXPECT_EQ(lignesPropres(texte), it == lignes.end() ? 1 : it->second);
        if (nom.startsWith(QStringLiteral("definition"))) {
            ++n.definitions;
            continue;
        }
        EXPECT_TRUE(guidage.match(nom).hasMatch());
        EXPECT_EQ(lignesDans(kit, QStringLiteral("affichage"), texte), lignesPropres(texte)) << "wraps in the panel";
    }
    return n;
}

// On the quiz screen, each of the `nombre` questions takes from `questionMin`
// to `questionMax` lines, each option at most `optionMax`, and each line of
// its explanation one line of the answer field.
inline void verifierQuestionsDansQuiz(fw::CoquilleActivite& act, TestKit& kit, unsigned nombre, int questionMin,
                                      int questionMax, int optionMax)
{
    act.allerEcran(act.ecranQuestions());
    kit.ticks(2);
    const fw::BanqueQuestions& banque = act.quiz().arboXML;
    ASSERT_EQ(banque.nombre(), nombre);
    for (unsigned i = 0; i < banque.nombre(); ++i) {
        const fw::Question& q = banque.question(i);
        SCOPED_TRACE(q.id.toStdString());
        const int question = lignesDans(kit, QStringLiteral("texteQuestion"), q.questionA + QStringLiteral("\n") + q.questionB);
        EXPECT_GE(question, questionMin);
        EXPECT_LE(question, questionMax);
        for (int k = 1; k <= 5; ++k)
            EXPECT_LE(lignesDans(kit, QStringLiteral("option%1.texteOption").arg(k), q.options[static_cast<std::size_t>(k - 1)]),
                      optionMax);
        for (const QString& ligne : {q.reponseA, q.reponseB, q.reponseC})
            EXPECT_EQ(lignesDans(kit, QStringLiteral("texteReponse"), ligne), 1) << ligne.toStdString();
    }
}

// One question of a bank as it stands in the file.
struct Devoir {
    QString id;
    std::vector<QString> enfants;  // names, in file order
    std::map<QString, QString> textes;
};

// A bank's questions, read field by field.
inline std::vector<Devoir> lireDevoirs(const QString& brut)
{
    std::vector<Devoir> devoirs;
    QXmlStreamReader xml(brut);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("devoir")) {
            devoirs.push_back({xml.attributes().value(QLatin1String("id")).toString(), {}, {}});
        } else if (xml.name() != QLatin1String("ph") && !devoirs.empty()) {
            const QString nom = xml.name().toString();
            devoirs.back().enfants.push_back(nom);
            devoirs.back().textes[nom] = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return devoirs;
}

// A bank's text: its declaration and root, a closing line break, plain text
// only (no entity or character reference, CDATA or comment), each field on a
// line of its own at two tabs.
inline void verifierTexteBanque(const QString& brut)
{
    EXPECT_TRUE(brut.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                               "<ph xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n")));
    EXPECT_TRUE(brut.endsWith(QStringLiteral("\n</ph>\n")));
    EXPECT_FALSE(brut.contains(QLatin1Char('&')));
    EXPECT_FALSE(brut.contains(QStringLiteral("<!")));
    for (const QString& ligne : brut.split(QLatin1Char('\n'))) {
        if (ligne.startsWith(QStringLiteral("\t<devoir")) || ligne == QStringLiteral("\t</devoir>")) continue;
        if (ligne.startsWith(QStringLiteral("<")) || ligne.isEmpty()) continue;
        EXPECT_TRUE(ligne.startsWith(QStringLiteral("\t\t<")) && !ligne.startsWith(QStringLiteral("\t\t\t"))) << ligne.toStdString();
    }
}

// A program file's text, empty when it cannot be read.
inline QString lireFichier(const QString& chemin)
{
    QFile f(files::resolve(chemin));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Which optional fields a question of a bank uses.
struct FormeDevoir {
    bool questionB, reponseB, reponseC;
};

// A bank of `nombre` questions as the quiz reads it: the root `ph`, each a
// `devoir` numbered in order with its fields in their order (the optional
// ones as `forme` says), "Je ne sais pas" as its fifth option, and each field
// a single line within the longest lengths any bank has, its right answer one
// of the four options (each gathered in `bonsChoix`). `devoir` checks more of
// each question, `champ` more of each of those fields.
inline void verifierDevoirs(const QString& texte, const QString& chemin, int nombre,
                            const std::function<FormeDevoir(int id)>& forme,
                            const std::function<void(int id, const XmlElement&)>& devoir,
                            const std::function<void(int id, const QString& nom, const QString&)>& champ,
                            std::set<QString>* bonsChoix = nullptr)
{
    const QRegularExpression unAQuatre(QStringLiteral("^[1-4]$"));
    ASSERT_FALSE(texte.isEmpty());
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(texte, chemin));
    const XmlElement& ph = doc.root();
    EXPECT_EQ(ph.name(), QStringLiteral("ph"));
    ASSERT_EQ(ph.childCount(), nombre);
    for (int i = 0; i < ph.childCount(); ++i) {
        const XmlElement& d = ph.child(i);
        const int id = i + 1;
        SCOPED_TRACE(id);
        EXPECT_EQ(d.name(), QStringLiteral("devoir"));
        EXPECT_EQ(d.attribute(QStringLiteral("id")), QString::number(id));
        const FormeDevoir f = forme(id);
        QStringList attendus = {QStringLiteral("questionA"), QStringLiteral("option1"), QStringLiteral("option2"),
                                QStringLiteral("option3"),   QStringLiteral("option4"), QStringLiteral("option5"),
                                QStringLiteral("bonChoix"),  QStringLiteral("reponseA")};
        if (f.reponseB) attendus << QStringLiteral("reponseB");
        if (f.reponseC) attendus << QStringLiteral("reponseC");
        if (f.questionB) attendus << QStringLiteral("questionB");
        QStringList lus;
        for (int k = 0; k < d.childCount(); ++k) lus << d.child(k).name();
        EXPECT_EQ(lus, attendus);
        EXPECT_EQ(d.childText(QStringLiteral("option5")), QStringLiteral("Je ne sais pas"));
        const QString bon = d.childText(QStringLiteral("bonChoix"));
        EXPECT_TRUE(unAQuatre.match(bon).hasMatch()) << bon.toStdString();
        if (bonsChoix) bonsChoix->insert(bon);
        if (devoir) devoir(id, d);
        const std::pair<const char*, int> limites[] = {{"questionA", 108}, {"questionB", 91}, {"option1", 81},
                                                       {"option2", 81},    {"option3", 81},   {"option4", 81},
                                                       {"reponseA", 160},  {"reponseB", 160}, {"reponseC", 160}};
        for (const auto& [nom, longueur] : limites) {
            const QString n = QString::fromLatin1(nom);
            const QString t = d.childText(n);
            EXPECT_LE(t.size(), longueur) << nom;
            EXPECT_FALSE(t.contains(QLatin1Char('\n'))) << nom;
            if (champ) champ(id, n, t);
        }
    }
}

}

/*
 * Reads a question bank from XML text into a list of Question and serves them by index. Reading is
 * tolerant: apart from a parse failure, faults in the content are logged and the question is kept,
 * so the number of questions equals the number of children of the root. Callers therefore have to
 * cope with empty texts, odd ids and a bonChoix that matches no option.
 */
#include "framework/quiz/BanqueQuestions.h"
#include "platform/Log.h"
#include "platform/Xml.h"
#include <QStringList>
#include <vector>

namespace lab::fw {

// Negative numbers pass through unchanged, so a caller that needs a real frame has to set its own
// lower bound.
int Question::cadreReponseImage() const
{
    bool ok = false;
    const int v = reponseImage.toInt(&ok);
    return ok ? v : 0;
}

namespace {

// Logs one fault of a bank's content, with the bank's path.
void signaler(const QString& chemin, const QString& quoi)
{
    qCWarning(lcFiles).noquote().nospace() << "question bank " << chemin << ": " << quoi;
}

}

bool BanqueQuestions::lire(const QString& texte, const QString& chemin)
{
    // Emptied before parsing, so that a failed read does not leave the questions of the previous
    // bank behind.
    vider();
    XmlDocument doc;
    if (!doc.parse(texte, chemin)) return false;
    const XmlElement& racine = doc.root();
    if (racine.name() != QLatin1String("ph"))
        signaler(chemin, QStringLiteral("the root element is %1, not ph").arg(racine.name()));
    if (racine.childCount() == 0) signaler(chemin, QStringLiteral("no question"));
    questions_.reserve(static_cast<std::size_t>(racine.childCount()));
    static const QStringList elements{
        QStringLiteral("questionA"), QStringLiteral("questionB"), QStringLiteral("option1"),  QStringLiteral("option2"),
        QStringLiteral("option3"),   QStringLiteral("option4"),   QStringLiteral("option5"),  QStringLiteral("bonChoix"),
        QStringLiteral("reponseA"),  QStringLiteral("reponseB"),  QStringLiteral("reponseC"), QStringLiteral("reponseImage")};
    // Indexed directly by id, from 1 to n; the extra slot makes index n valid and slot 0 stays
    // unused.
    std::vector<bool> idVu(static_cast<std::size_t>(racine.childCount()) + 1, false);
    for (int i = 0; i < racine.childCount(); ++i) {
        const XmlElement& d = racine.child(i);
        Question q;
        q.id = d.attribute(QStringLiteral("id"));
        // Every child is a question, as read; what is not as the format says is told.
        const QString ou = QStringLiteral("question %1 (id \"%2\")").arg(i + 1).arg(q.id);
        if (d.name() != QLatin1String("devoir"))
            signaler(chemin, QStringLiteral("%1 is a %2 element, not a devoir").arg(ou, d.name()));
        // The ids number the questions 1 to n: the illustration shows frame id.
        bool numero = false;
        // The tests below run in a fixed order: the range is checked before id is used as an index
        // into idVu. Comparing with the number written back refuses other spellings of it, such as
        // "03" or "+3". With 13 questions, "13" is accepted and "14" is logged.
        const int id = q.id.toInt(&numero);
        if (q.id.isEmpty())
            signaler(chemin, QStringLiteral("%1 has no id").arg(ou));
        else if (!numero || id < 1 || id > racine.childCount() || q.id != QString::number(id))
            signaler(chemin, QStringLiteral("%1: id is not a number from 1 to %2").arg(ou).arg(racine.childCount()));
        else if (idVu[static_cast<std::size_t>(id)])
            signaler(chemin, QStringLiteral("%1: id %2 is given to an earlier question too").arg(ou).arg(id));
        else
            idVu[static_cast<std::size_t>(id)] = true;
        for (int k = 0; k < d.childCount(); ++k)
            if (!elements.contains(d.child(k).name()))
                signaler(chemin, QStringLiteral("%1: unknown element %2, shown as nothing").arg(ou, d.child(k).name()));
        // The length test is strict, so a text of exactly kLongueurMax characters is kept whole.
        // The id is an attribute and does not pass through here.
        auto lireTexte = [&](const QString& nom) {
            QString t = d.childText(nom);
            if (t.size() > kLongueurMax) {
                signaler(chemin, QStringLiteral("%1: %2 is longer than %3 characters; cut").arg(ou, nom).arg(kLongueurMax));
                t.truncate(kLongueurMax);
            }
            return t;
        };
        q.questionA = lireTexte(QStringLiteral("questionA"));
        q.questionB = lireTexte(QStringLiteral("questionB"));
        for (int k = 0; k < 5; ++k) q.options[static_cast<std::size_t>(k)] = lireTexte(QStringLiteral("option%1").arg(k + 1));
        q.bonChoix = lireTexte(QStringLiteral("bonChoix"));
        q.reponseA = lireTexte(QStringLiteral("reponseA"));
        q.reponseB = lireTexte(QStringLiteral("reponseB"));
        q.reponseC = lireTexte(QStringLiteral("reponseC"));
        q.reponseImage = lireTexte(QStringLiteral("reponseImage"));
        // Compared as text with the released option's digit: anything else
        // than 1 to 4 leaves the question without a right option (or makes
        // "Je ne sais pas" right).
        static const QStringList chiffres{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        // Looks at the element itself, because lireTexte gives the same empty text for a missing
        // bonChoix and for an empty one; the empty one falls to the next test.
        if (d.child(QStringLiteral("bonChoix")).isNull())
            signaler(chemin, QStringLiteral("%1 has no bonChoix").arg(ou));
        else if (!chiffres.contains(q.bonChoix))
            signaler(chemin, QStringLiteral("%1: bonChoix \"%2\" is not 1, 2, 3 or 4").arg(ou, q.bonChoix));
        questions_.push_back(std::move(q));
    }
    // Also reached when the root has no child: the bank then counts as loaded with nombre() at 0,
    // which differs from a failed parse.
    chargee_ = true;
    return true;
}

void BanqueQuestions::vider()
{
    chargee_ = false;
    questions_.clear();
}

// The reference points into the list, so it must not be kept across a call to lire or vider. Since
// i is unsigned, a negative index converts to a huge one and yields the empty question.
const Question& BanqueQuestions::question(unsigned i) const
{
    static const Question aucune;
    return i < questions_.size() ? questions_[i] : aucune;
}

}

#include "framework/quiz/BanqueQuestions.h"
#include "platform/Xml.h"

namespace lab::fw {

int Question::cadreReponseImage() const
{
    bool ok = false;
    const int v = reponseImage.toInt(&ok);
    return ok ? v : 0;
}

bool BanqueQuestions::lire(const QString& texte, const QString& chemin)
{
    vider();
    XmlDocument doc;
    if (!doc.parse(texte, chemin)) return false;
    const XmlElement& racine = doc.root();
    questions_.reserve(static_cast<std::size_t>(racine.childCount()));
    for (int i = 0; i < racine.childCount(); ++i) {
        const XmlElement& d = racine.child(i);
        Question q;
        q.id = d.attribute(QStringLiteral("id"));
        q.questionA = d.childText(QStringLiteral("questionA"));
        q.questionB = d.childText(QStringLiteral("questionB"));
        for (int k = 0; k < 5; ++k) q.options[static_cast<std::size_t>(k)] = d.childText(QStringLiteral("option%1").arg(k + 1));
        q.bonChoix = d.childText(QStringLiteral("bonChoix"));
        q.reponseA = d.childText(QStringLiteral("reponseA"));
        q.reponseB = d.childText(QStringLiteral("reponseB"));
        q.reponseC = d.childText(QStringLiteral("reponseC"));
        q.reponseImage = d.childText(QStringLiteral("reponseImage"));
        questions_.push_back(std::move(q));
    }
    chargee_ = true;
    return true;
}

void BanqueQuestions::vider()
{
    chargee_ = false;
    questions_.clear();
}

const Question& BanqueQuestions::question(unsigned i) const
{
    static const Question aucune;
    return i < questions_.size() ? questions_[i] : aucune;
}

}

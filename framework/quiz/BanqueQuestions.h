#pragma once
#include <QString>
#include <array>
#include <vector>

namespace lab::fw {

// One `devoir` of a bank. Every element is found by name, whatever its
// position; an absent one reads as the empty text.
struct Question {
    QString id;
    QString questionA;
    QString questionB;
    std::array<QString, 5> options;  // option1 .. option5
    QString bonChoix;
    QString reponseA;
    QString reponseB;
    QString reponseC;
    QString reponseImage;

    // `reponseImage` as a frame number; 0 when absent or not a number.
    int cadreReponseImage() const;
};

// A question bank: an XML document with root `ph` and one `devoir` per
// question, in the order they are asked.
class BanqueQuestions {
public:
    // The longest text a bank's element may hold; longer ones are cut.
    static constexpr int kLongueurMax = 4096;

    // Parses a whole bank. On a malformed document (logged with `chemin` by
    // the XML reader) the bank stays empty and not loaded. Every child of the
    // root is a question, read by name; what the format does not allow (another
    // root, a child that is not a devoir, no question, a bonChoix other than
    // 1 to 4 or none, a text over kLongueurMax) is logged once with `chemin`
    // and the question.
    bool lire(const QString& texte, const QString& chemin);
    void vider();

    bool chargee() const { return chargee_; }
    // n: the number of child elements of the root.
    unsigned nombre() const { return static_cast<unsigned>(questions_.size()); }
    // Question i from 0; an empty question out of range.
    const Question& question(unsigned i) const;

private:
    bool chargee_ = false;
    std::vector<Question> questions_;
};

}

/*
 * Makes, writes, reads and checks salted password keys. creerEmpreinte draws a salt and derives a
 * key, and ecrireEmpreinte and lireEmpreinte carry the result to text and back. verifier derives
 * again with the stored salt and iteration count, then compares. A failed derivation yields an
 * empty key, which verifier does not accept.
 */
#include "launcher/MotDePasse.h"
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace lab::motdepasse {

QByteArray pbkdf2Sha256(const QByteArray& motDePasse, const QByteArray& sel, int iterations, int longueur)
{
    if (iterations < 1 || longueur < 1) return {};
    QByteArray cle(longueur, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(motDePasse.constData(), static_cast<int>(motDePasse.size()),
                                     reinterpret_cast<const unsigned char*>(sel.constData()), static_cast<int>(sel.size()),
                                     iterations, EVP_sha256(), longueur, reinterpret_cast<unsigned char*>(cle.data()));
    return ok == 1 ? cle : QByteArray();
}

std::optional<Empreinte> lireEmpreinte(const QString& texte)
{
    // The anchors make the whole text count, a trailing newline included. The salt is counted in
    // pairs of digits, the key in single ones: 32 bytes are 64 digits.
    static const QRegularExpression forme(QStringLiteral("\\A([1-9][0-9]{0,7})\\$((?:[0-9a-f]{2}){%1,%2})\\$([0-9a-f]{%3})\\z")
                                              .arg(kTailleSelMin)
                                              .arg(kTailleSelMax)
                                              .arg(2 * kTailleCle));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch()) return std::nullopt;
    Empreinte e;
    e.iterations = m.captured(1).toInt();
    // The pattern lets eight digits through, so 10000001 reaches this test and is refused; even
    // 99999999 fits an int.
    if (e.iterations > kIterationsMax) return std::nullopt;
    e.sel = QByteArray::fromHex(m.captured(2).toLatin1());
    e.cle = QByteArray::fromHex(m.captured(3).toLatin1());
    return e;
}

QString ecrireEmpreinte(const Empreinte& e)
{
    // toHex gives lowercase digits, the only case lireEmpreinte takes.
    return QStringLiteral("%1$%2$%3")
        .arg(e.iterations)
        .arg(QString::fromLatin1(e.sel.toHex()), QString::fromLatin1(e.cle.toHex()));
}

Empreinte creerEmpreinte(const QString& motDePasse, int iterations)
{
    Empreinte e;
    e.iterations = iterations;
    e.sel.resize(kTailleSel);
    QRandomGenerator* source = QRandomGenerator::system();
    for (int i = 0; i < kTailleSel; ++i) e.sel[i] = static_cast<char>(source->bounded(256));
    e.cle = pbkdf2Sha256(motDePasse.toUtf8(), e.sel, iterations, kTailleCle);
    return e;
}

bool verifier(const QString& motDePasse, const Empreinte& e)
{
    // Two empty arrays compare equal, so without the isEmpty test a failed derivation would match
    // an empty stored key.
    if (e.iterations < 1 || e.cle.isEmpty()) return false;
    return egauxTempsConstant(pbkdf2Sha256(motDePasse.toUtf8(), e.sel, e.iterations, static_cast<int>(e.cle.size())), e.cle);
}

bool egauxTempsConstant(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    return a.isEmpty() || CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

}

/*
 * Tests the two settings independently, so one call can report both. The hash goes through
 * lireEmpreinte, the reader the panel itself uses, so check and use agree on its form.
 */
#include "launcher/MotDePasse.h"
#include "launcher/Reglages.h"
#include "platform/WebPage.h"

namespace lab::lanceur {

QStringList Reglages::erreurs() const
{
    QStringList e;
    if (!motdepasse::lireEmpreinte(empreinteMotDePasse))
        e << QStringLiteral("LAB_TEACHER_PASSWORD_HASH must read iterations$salt_hex$key_hex: 1 to %1 iterations, a salt of %2 to %3 "
                            "bytes and a %4-byte key in lowercase hex (make one with passwordhash)")
                 .arg(motdepasse::kIterationsMax)
                 .arg(motdepasse::kTailleSelMin)
                 .arg(motdepasse::kTailleSelMax)
                 .arg(motdepasse::kTailleCle);
    if (!adresseSite.endsWith(QLatin1Char('/')) || !validWebAddress(adresseSite))
        e << QStringLiteral("LAB_SITE_ADDRESS must be an http or https address with a host, ending in /: %1").arg(adresseSite);
    return e;
}

}

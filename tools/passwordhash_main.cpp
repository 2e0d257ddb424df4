/*
 * Checks the arguments, then bounds, trims and decodes one line of standard input before
 * lab::motdepasse turns it into the printed setting. Exit code 2 means bad arguments, 1 an
 * unusable password; both leave standard output empty.
 */
#include <QCoreApplication>
#include <QStringConverter>
#include <QStringList>
#include <cstdio>
#include "launcher/MotDePasse.h"

// passwordhash [--iterations N] < password: prints the launcher's teacher
// password setting (iterations$salt_hex$key_hex) for the password read from
// standard input, its first line without the line ending: UTF-8, as the
// launcher's field gives it, of at most kLongueurMax bytes.
namespace {
constexpr int kLongueurMax = 1024;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    int iterations = lab::motdepasse::kIterationsParDefaut;
    for (int i = 1; i < args.size(); ++i) {
        bool ok = false;
        if (args[i] == QLatin1String("--iterations") && i + 1 < args.size()) iterations = args[++i].toInt(&ok);
        // ok stays false for an unknown argument or a final --iterations without a value, so both
        // end here, as do "abc" and 0.
        if (!ok || iterations < 1 || iterations > lab::motdepasse::kIterationsMax) {
            std::fprintf(stderr, "usage: passwordhash [--iterations N (1 to %d)] < password\n", lab::motdepasse::kIterationsMax);
            return 2;
        }
    }
    QByteArray line;
    bool fin = false;
    // Keeps up to 1025 bytes, so a 1024-byte password ending in CR LF still fits until its CR is
    // chopped.
    for (int c; !fin && (c = std::getchar()) != EOF;) {
        if (c == '\n') fin = true;
        else if (line.size() == kLongueurMax + 1) break;
        else line.append(static_cast<char>(c));
    }
    if (line.endsWith('\r')) line.chop(1);
    if (line.size() > kLongueurMax) {
        std::fprintf(stderr, "passwordhash: the password is longer than %d bytes\n", kLongueurMax);
        return 1;
    }
    if (line.isEmpty()) {
        std::fprintf(stderr, "passwordhash: no password on standard input\n");
        return 1;
    }
    // Stateless makes a character cut short at the end of the input count as an error.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The conversion runs as decode's result becomes a QString, so hasError is meaningful only
    // afterwards.
    const QString motDePasse = utf8.decode(line);
    if (utf8.hasError()) {
        std::fprintf(stderr, "passwordhash: the password is not UTF-8 text (the launcher could never be given it)\n");
        return 1;
    }
    const auto e = lab::motdepasse::creerEmpreinte(motDePasse, iterations);
    std::printf("%s\n", qPrintable(lab::motdepasse::ecrireEmpreinte(e)));
    return 0;
}

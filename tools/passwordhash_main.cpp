/*
 * Checks the options, then reads one line of bytes, hashes it and prints the result. Messages go
 * to standard error, so standard output holds only the setting; the exit status is 2 for bad usage
 * and 1 for an empty password.
 */
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include "launcher/MotDePasse.h"

// passwordhash [--iterations N] < password: prints the launcher's teacher
// password setting (iterations$salt_hex$key_hex) for the password read from
// standard input, its first line without the line ending.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    int iterations = lab::motdepasse::kIterationsParDefaut;
    for (int i = 1; i < args.size(); ++i) {
        bool ok = false;
        if (args[i] == QLatin1String("--iterations") && i + 1 < args.size()) iterations = args[++i].toInt(&ok);
        // `ok` is still false after an unknown word, a missing number or one toInt cannot parse,
        // so this test catches them all; "0" parses but fails the range.
        if (!ok || iterations < 1 || iterations > lab::motdepasse::kIterationsMax) {
            std::fprintf(stderr, "usage: passwordhash [--iterations N (1 to %d)] < password\n", lab::motdepasse::kIterationsMax);
            return 2;
        }
    }
    QByteArray line;
    for (int c; (c = std::getchar()) != EOF && c != '\n';) line.append(static_cast<char>(c));
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) {
        std::fprintf(stderr, "passwordhash: no password on standard input\n");
        return 1;
    }
    const auto e = lab::motdepasse::creerEmpreinte(QString::fromUtf8(line), iterations);
    std::printf("%s\n", qPrintable(lab::motdepasse::ecrireEmpreinte(e)));
    return 0;
}

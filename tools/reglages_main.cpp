#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include "launcher/Reglages.h"

// reglages FILE: checks the launcher's two settings, the password setting on
// the file's first line and the site address on its second, as the launcher
// reads them; prints what is wrong and exits 1. The build runs it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: reglages FILE\n");
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly) || f.size() > 65536) {
        std::fprintf(stderr, "reglages: cannot read %s\n", argv[1]);
        return 2;
    }
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    lab::lanceur::Reglages r{lignes.value(0), lignes.value(1)};
    const QStringList erreurs = r.erreurs();
    for (const QString& e : erreurs) std::fprintf(stderr, "%s\n", qPrintable(e));
    return erreurs.isEmpty() ? 0 : 1;
}

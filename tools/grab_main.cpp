#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

// grab FILE.png [X Y #rrggbb]...: saves what the X display shows and checks
// that each listed pixel is near the given colour (for end-to-end tests).
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: grab FILE.png [X Y #rrggbb]...\n");
        return 2;
    }
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 1;
    const QImage img = s->grabWindow(0).toImage();
    if (!img.save(QString::fromLocal8Bit(argv[1]))) return 1;
    int failures = 0;
    for (int i = 2; i + 2 < argc; i += 3) {
        const int x = std::atoi(argv[i]), y = std::atoi(argv[i + 1]);
        const QColor want(QString::fromLatin1(argv[i + 2]));
        const QColor got = img.pixelColor(x, y);
        const bool near = std::abs(got.red() - want.red()) <= 40 && std::abs(got.green() - want.green()) <= 40 &&
                          std::abs(got.blue() - want.blue()) <= 40;
        std::printf("%s pixel %d,%d is %s, expected near %s\n", near ? "ok" : "FAIL", x, y,
                    qPrintable(got.name()), qPrintable(want.name()));
        if (!near) ++failures;
    }
    return failures ? 1 : 0;
}

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

// grab FILE.png: saves what the X display shows (for end-to-end tests).
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 1;
    return s->grabWindow(0).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

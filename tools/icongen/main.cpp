// kavel_icongen <folder>: writes the built-in pictures into the folder.
#include "tools/icongen/IconGen.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kavel_icongen <output folder>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString fehler;
    if (!IconGen::AlleSchreiben(QString::fromLocal8Bit(argv[1]), &fehler)) {
        std::fprintf(stderr, "kavel_icongen: %s\n", qPrintable(fehler));
        return 1;
    }
    return 0;
}

#include "app/ModBilder.h"

namespace ModBilder {

QString Ordner = QStringLiteral(":/");

namespace {

struct Bild {
    const char* datei;
    QImage bild;
};

Bild gross{"IconsGross.png", {}};
Bild klein{"IconsKlein.png", {}};
Bild farben{"Farbtabelle.png", {}};

// Reads the file only while no picture is kept; a failed read leaves the
// image null so that the next call tries again.
const QImage& Laden(Bild& b)
{
    if (b.bild.isNull()) {
        QImage neu(Ordner + QLatin1String(b.datei));
        if (!neu.isNull())
            b.bild = std::move(neu);
    }
    return b.bild;
}

}

const QImage& IconsGross()
{
    return Laden(gross);
}

const QImage& IconsKlein()
{
    return Laden(klein);
}

const QImage& Farbtabelle()
{
    return Laden(farben);
}

void Vergessen()
{
    gross.bild = QImage();
    klein.bild = QImage();
    farben.bild = QImage();
}

}

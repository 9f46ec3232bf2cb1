// kavel_fontconv [--hershey DIR] OUTDIR
//
// Writes the six stroke fonts of the program from the Hershey vector fonts:
//   Standard  Roman simplex (rowmans), single strokes
//   Bangkok   Roman duplex (rowmand), double strokes
//   Draft     Roman simplex with its curves cut into few straight segments
//   Outline   the Standard glyphs drawn with a round pen, as closed contours
//   Outl_FT   the same with a broad pen (heavy outlines)
//   Script    Script simplex (scripts), single strokes
// The output depends only on the input files (and, for the outline fonts,
// on Qt's polygon union), so a rerun reproduces the committed fonts byte for
// byte; the font tests check that it does.
#include "FontBau.h"
#include "Hershey.h"
#include "KvfSchreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Draft: curve points closer than 0.5 Hershey units to the chord are dropped.
constexpr double DraftToleranz = 0.5 * HersheyMassstab;
// Pen widths of the outline fonts in font units (the capital height is 750).
constexpr double StiftOutline = 80;
constexpr double StiftOutlFT = 135;

bool Gesicht(const QString& ordner, const QString& datei, const Schnitt& schnitt,
             std::map<int, FGlyph>& glyphen, QString& fehler)
{
    std::map<int, HGlyph> h;
    if (!LeseJhf(QDir(ordner).filePath(datei), h, fehler))
        return false;
    for (int c = 32; c <= 126; ++c)
        if (!h.count(c)) {
            fehler = QStringLiteral("%1 lacks character %2").arg(datei).arg(c);
            return false;
        }
    HersheyErgaenzen(h, schnitt);
    glyphen = InFontEinheiten(h);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QString hershey = QStringLiteral("/usr/share/hershey-fonts");
    QString ausgabe;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--hershey") && i + 1 < args.size())
            hershey = args[++i];
        else if (ausgabe.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            ausgabe = args[i];
        else {
            err << "usage: kavel_fontconv [--hershey DIR] OUTDIR\n";
            return 2;
        }
    }
    if (ausgabe.isEmpty()) {
        err << "usage: kavel_fontconv [--hershey DIR] OUTDIR\n";
        return 2;
    }

    QString fehler;
    // The outline fonts space the umlaut dots by their pen, so that the
    // outlines keep the dots apart from each other and from the letter.
    std::map<int, FGlyph> simplex, duplex, schrift, umriss, umrissFett;
    if (!Gesicht(hershey, QStringLiteral("rowmans.jhf"), Schnitt{false, 0}, simplex, fehler)
        || !Gesicht(hershey, QStringLiteral("rowmans.jhf"), Schnitt{false, 0, 2, 2, StiftOutline}, umriss, fehler)
        || !Gesicht(hershey, QStringLiteral("rowmans.jhf"), Schnitt{false, 0, 2, 2, StiftOutlFT}, umrissFett, fehler)
        || !Gesicht(hershey, QStringLiteral("rowmand.jhf"), Schnitt{true, 0}, duplex, fehler)
        || !Gesicht(hershey, QStringLiteral("scripts.jhf"), Schnitt{false, 0.3}, schrift, fehler)) {
        err << fehler << "\n";
        return 1;
    }

    const KvfFont fonts[] = {
        StrichFont(QStringLiteral("Standard"), simplex, 0),
        StrichFont(QStringLiteral("Bangkok"), duplex, 0),
        StrichFont(QStringLiteral("Draft"), simplex, DraftToleranz),
        OutlineFont(QStringLiteral("Outline"), umriss, StiftOutline),
        OutlineFont(QStringLiteral("Outl_FT"), umrissFett, StiftOutlFT),
        StrichFont(QStringLiteral("Script"), schrift, 0),
    };
    QDir().mkpath(ausgabe);
    for (const KvfFont& f : fonts) {
        if (f.glyphen.size() != size_t(Zeichensatz().size())) {
            err << f.name << ": glyphs missing\n";
            return 1;
        }
        if (!KvfSpeichern(f, ausgabe, fehler)) {
            err << f.name << ": " << fehler << "\n";
            return 1;
        }
    }
    return 0;
}

#include "pages/file/ModDatei.h"

#include "core/HilfeDrop.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace ModDatei {

namespace {

// A local file of the drop, or an empty path for anything else.
QString LokalerPfad(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}

void LtzEinsort(QString& pfad, QString& name)
{
    using namespace ModDiverses;
    if (name.isEmpty())
        return;
    pfad = LtzOrdner(pfad);
    // The row on top already is no change of the list: the settings are not
    // marked, so that leaving the file page changes nothing.
    if (LtzDatei.size() <= LtzMaxVorEinsort && LtzZeileSuchen({pfad, name}) == 0) {
        LtzDateiIdx = 0;
        return;
    }
    while (LtzDatei.size() > LtzMaxVorEinsort)
        LtzDatei.pop_back();
    CfgGeandert = true;
    if (const int32_t i = LtzZeileSuchen({pfad, name}); i >= 0)
        LtzDatei.erase(LtzDatei.begin() + i);
    LtzDatei.insert(LtzDatei.begin(), LtzZeile{pfad, name});
    LtzDateiIdx = 0;
}

enDateiArt DateiArt(const QString& pfad)
{
    const QFileInfo datei(pfad);
    // A name that is all extension (".dxf", ".Kavel") gives no project a
    // name: it is neither opened nor imported, nor may it take the place of
    // the open project.
    if (ModDiverses::OhneName(pfad))
        return enDateiArt::Fremd;
    const QString art = datei.suffix();
    if (ModDiverses::GleicheDatei(art, QStringLiteral("Kavel")) || ModDiverses::GleicheDatei(art, QStringLiteral("KV5")))
        return enDateiArt::Projekt;
    if (ZeichnungsArten.contains(art, Qt::CaseInsensitive))
        return enDateiArt::Zeichnung;
    return enDateiArt::Fremd;
}

void ArtAbweisen(const QString& pfad, bool projekte)
{
    using ModEingabe::Sprache;
    QString text;
    if (projekte)
        text = Sprache(QStringLiteral("Die Datei ist weder ein Kavel-Projekt noch eine Zeichnung, "
                                      "die sich importieren lässt (DXF, PLT, KV4):"),
                       QStringLiteral("The file is neither a Kavel project nor a drawing that "
                                      "can be imported (DXF, PLT, KV4):"));
    else if (DateiArt(pfad) == enDateiArt::Projekt)
        text = Sprache(QStringLiteral("Projektdateien werden mit „Öffnen“ geladen, nicht importiert:"),
                       QStringLiteral("Project files are loaded with \"Open\", not imported:"));
    else
        text = Sprache(QStringLiteral("Die Datei ist keine Zeichnung, die sich importieren lässt (DXF, PLT, KV4):"),
                       QStringLiteral("The file is no drawing that can be imported (DXF, PLT, KV4):"));
    ModDiverses::DateiFehlerMelden(text + ModDiverses::KeyStrCR + pfad);
}

std::vector<DropDatei> DropDateien(const QMimeData& daten)
{
    std::vector<DropDatei> l;
    if (ModDiverses::IstHilfeDrag(&daten))
        return l;
    QList<QUrl> urls = daten.urls();
    if (urls.isEmpty() && daten.hasText()) {
        // Text of "file://" lines, as some desktops give a drop.
        QString text = daten.text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        for (const QString& zeile : text.split(u'\n', Qt::SkipEmptyParts))
            urls << QUrl(zeile.trimmed());
    }
    for (const QUrl& url : urls) {
        const QString pfad = LokalerPfad(url);
        if (pfad.isEmpty())
            break;
        l.push_back({DateiArt(pfad), pfad});
    }
    return l;
}

}

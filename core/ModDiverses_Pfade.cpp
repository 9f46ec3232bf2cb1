// Folders, file names of the current project, the drive part of project
// folders, and the version file.
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ModDiverses {

namespace {
const QString KavelOrdner = QStringLiteral("/Kavel/");
}

void PfadeSetzen(const QString& programmOrdner)
{
    QString prog = QDir::cleanPath(programmOrdner);
    if (!prog.endsWith(u'/'))
        prog += u'/';
    AppProgPath = prog;
    // The parent folder: the program folder without its last name.
    QString eltern = prog.left(prog.size() - 1);
    eltern = eltern.left(eltern.lastIndexOf(u'/') + 1);
    if (eltern.isEmpty())
        eltern = QStringLiteral("/");
    AppPath = eltern;
    AppFontPath = AppProgPath + QStringLiteral("Font") + Backslash;
    AppDatPath = AppProgPath + QStringLiteral("Dat") + Backslash;
    AppDokPath = AppProgPath + QStringLiteral("Dok") + Backslash;
    AppPrjPath = AppPath + QStringLiteral("PRJ") + Backslash;
    ImportPfad = AppPrjPath;
    ImpPrjPfad = AppPrjPath;
}

void OrdnerAnlegen()
{
    for (const QString* ordner : {&AppDatPath, &AppFontPath, &AppDokPath, &AppPrjPath}) {
        if (ordner->isEmpty() || QFileInfo(*ordner).isDir())
            continue;
        if (!QDir().mkpath(*ordner))
            DateiFehlerMelden(ModEingabe::Sprache(QStringLiteral("Ordner konnte nicht angelegt werden:"),
                                                  QStringLiteral("Folder could not be created:"))
                              + KeyStrCR + *ordner);
    }
}

QString OrdnerFuerEinstellungen(const QString& ordner)
{
    // Not the root folder: that tree would hold every folder.
    if (AppPath.size() > 1 && ordner.startsWith(AppPath)) {
        const QString rest = ordner.mid(AppPath.size());
        return rest.isEmpty() ? QStringLiteral("./") : rest;
    }
    return ordner;
}

QString OrdnerAusEinstellungen(const QString& text)
{
    if (text.isEmpty() || text.startsWith(u'/'))
        return text;
    return AppPath + text;
}

bool GleicheDatei(const QString& a, const QString& b)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    constexpr Qt::CaseSensitivity fall = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity fall = Qt::CaseSensitive;
#endif
    return a.compare(b, fall) == 0;
}

QString LtzOrdner(const QString& pfad)
{
    const qsizetype i = pfad.indexOf(KavelOrdner, 0, Qt::CaseInsensitive);
    if (i > 0 && GleicheDatei(pfad.left(i), AppDrive))
        return pfad.mid(i);
    return pfad;
}

int32_t LtzZeileSuchen(const LtzZeile& zeile)
{
    for (size_t i = 0; i < LtzDatei.size(); ++i)
        if (GleicheDatei(LtzDatei[i].Pfad, zeile.Pfad) && GleicheDatei(LtzDatei[i].Name, zeile.Name))
            return int32_t(i);
    return -1;
}

QString AktDateiName()
{
    if (LtzDateiIdx < 0 || size_t(LtzDateiIdx) >= LtzDatei.size())
        return QString();
    const auto& z = LtzDatei[size_t(LtzDateiIdx)];
    return z.Pfad + z.Name + QStringLiteral(".Kavel");
}

QString FensterTitel(bool minimiert)
{
    // Without a project the window says so, in either state.
    if (PrjDateiName.isEmpty())
        return ModEingabe::Sprache(QStringLiteral("Kein Projekt geladen"), QStringLiteral("No project loaded"));
    if (!minimiert)
        return QStringLiteral("Kavel  ") + PrjDateiName;
    QString ordner;
    QString name;
    PrjDateiZerlegen(PrjDateiName, ordner, name);
    return QStringLiteral("Kavel ") + name;
}

QString AktName()
{
    if (LtzDateiIdx < 0 || size_t(LtzDateiIdx) >= LtzDatei.size())
        return QString();
    return LtzDatei[size_t(LtzDateiIdx)].Name;
}

QString AktPath()
{
    if (LtzDateiIdx < 0 || size_t(LtzDateiIdx) >= LtzDatei.size())
        return NameMitDrive(ImpPrjPfad);
    return NameMitDrive(LtzDatei[size_t(LtzDateiIdx)].Pfad);
}

bool DateiVorhanden(const QString& path)
{
    const QString voll = NameMitDrive(path);
    return !voll.isEmpty() && QFileInfo::exists(voll);
}

QString PathDriveEntfernen(const QString& path)
{
    const qsizetype i = path.indexOf(KavelOrdner, 0, Qt::CaseInsensitive);
    if (i > 0)
        return path.mid(i);
    return path;
}

QString NameMitDrive(const QString& path)
{
    if (path.startsWith(KavelOrdner, Qt::CaseInsensitive))
        return AppDrive + path;
    return path;
}

QString NameOhneExt(const QString& name)
{
    // Only the file-name part is cut: a dot in a folder name does not count.
    const qsizetype schnitt = name.lastIndexOf(u'/') + 1;
    const qsizetype punkt = name.lastIndexOf(u'.');
    return punkt < schnitt ? name : name.left(punkt);
}

bool OhneName(const QString& pfad)
{
    return NameOhneExt(pfad.mid(pfad.lastIndexOf(u'/') + 1)).isEmpty();
}

void PrjDateiZerlegen(const QString& datei, QString& ordner, QString& name)
{
    const qsizetype schnitt = datei.lastIndexOf(u'/') + 1;
    ordner = datei.left(schnitt);
    name = NameOhneExt(datei.mid(schnitt));
}

bool DateiUmbenennen(const QString& alt, const QString& neu)
{
    if (QFileInfo::exists(neu))
        return false;
    return QFile::rename(alt, neu);
}

QString GetFileZeile()
{
    if (FileDat.isEmpty())
        return QString();
    return FileDat.takeFirst();
}

int32_t VersionNummer(int32_t major, int32_t minor, int32_t patch)
{
    return major * 10000 + minor * 100 + patch;
}

void VersionFileChecken(int32_t versionNr)
{
    const QString pfad = AppProgPath + QStringLiteral("Version.dat");
    Dictionary d;
    if (DictDateiLaden(d, pfad, QStringLiteral("Version")) == enDateiStatus::Geladen
        && d.intValue(QStringLiteral("VersionNr"), 0) == versionNr)
        return;
    d.clear();
    d.set(QStringLiteral("Kavel_Version"), QStringLiteral("---"));
    d.set(QStringLiteral("VersionNr"), versionNr);
    d.set(QStringLiteral("END----"), QStringLiteral("---"));
    if (!Dict_Speichern(d, pfad))
        DateiFehlerMelden(ModEingabe::Sprache(QStringLiteral("Datei konnte nicht gespeichert werden:"),
                                              QStringLiteral("File could not be saved:"))
                          + KeyStrCR + pfad);
}

void VersionFileChecken()
{
    VersionFileChecken(VersionNummer(KAVEL_VERSION_MAJOR, KAVEL_VERSION_MINOR, KAVEL_VERSION_PATCH));
}

}

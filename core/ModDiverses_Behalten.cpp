// A change kept away from its file: the name and the write of a file of its
// own beside it or elsewhere, the places an end that may not wait tries in
// turn, and at the next start the search for what such an end kept.
#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Ende.h"
#include "core/ModEingabe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace ModDiverses {

namespace {

// The lines after the marker line of a file kept by an end that may not
// wait: when it was kept and the file it belongs in. No reader takes them;
// the next start finds the file by them, also when the settings could not
// note it.
const QString KeyBehalten = QStringLiteral("Kavel_Behalten");
const QString KeyBehaltenVon = QStringLiteral("Kavel_BehaltenVon");

// The folders an end that may not wait keeps a file in, in the order it
// tries them, and the next start looks in: `erster` (the file's own folder),
// the data folder, the home folder and the temporary folder, each once.
QStringList BehaltenOrte(const QString& erster)
{
    QStringList orte;
    for (const QString& o : {erster, AppDatPath, QDir::homePath(), QDir::tempPath()}) {
        const QString ordner = o.isEmpty() ? QString() : QDir::cleanPath(QDir(o).absolutePath());
        if (!ordner.isEmpty() && !orte.contains(ordner))
            orte << ordner;
    }
    return orte;
}

// What the name of a kept file adds to its file's name.
const QRegularExpression& BehaltenMuster()
{
    static const QRegularExpression m(QStringLiteral(R"( \(Kavel \d{4}-\d{2}-\d{2} \d{2}\.\d{2}(?: \d+)?\)$)"));
    return m;
}

// The name of a file without its extension and without the time a kept
// file's name adds: a file kept from a kept file is named after the first.
QString NameOhneBehalten(const QString& pfad)
{
    QString name = NameOhneExt(QFileInfo(pfad).fileName());
    if (const QRegularExpressionMatch m = BehaltenMuster().match(name); m.hasMatch() && m.capturedStart() > 0)
        name.truncate(m.capturedStart());
    return name;
}

}

QString NebenName(const QString& pfad, const QString& ordner)
{
    const QFileInfo info(pfad);
    const QString ohneExt = NameOhneExt(info.fileName());
    const QString ext = ohneExt.size() < info.fileName().size() ? info.fileName().mid(ohneExt.size()) : QString();
    const QString name = NameOhneBehalten(pfad);
    const QString basis = (ordner.isEmpty() ? info.absolutePath() : QDir(ordner).absolutePath()) + u'/' + name
                          + QStringLiteral(" (Kavel ")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm"));
    for (int n = 1; n < 1000; ++n) {
        const QString neu = basis + (n > 1 ? u' ' + QString::number(n) : QString()) + u')' + ext;
        const QFileInfo f(neu);
        if (!f.exists() && !f.isSymLink())
            return neu;
    }
    return {};
}

bool NebenSchreiben(const Dictionary& d, const QString& neu, const QString& von)
{
    const QByteArray n = QFile::encodeName(neu);
    const int fd = ::open(n.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return false;
    struct stat eigen {};
    const bool gemacht = ::fstat(fd, &eigen) == 0;
    ::close(fd);
    Dictionary notiz;
    if (!von.isEmpty()) {
        notiz.set(KeyBehalten, QString::number(QDateTime::currentMSecsSinceEpoch()));
        notiz.set(KeyBehaltenVon, von);
    }
    if (Dict_Speichern(d, neu, von.isEmpty() ? nullptr : &notiz))
        return true;
    // The empty file made above is ours alone; what stands there now is not.
    struct stat jetzt {};
    if (gemacht && ::lstat(n.constData(), &jetzt) == 0 && jetzt.st_dev == eigen.st_dev
        && jetzt.st_ino == eigen.st_ino && jetzt.st_size == 0)
        ::unlink(n.constData());
    return false;
}

QString AmEndeAblegen(const Dictionary& d, const QString& pfad, const QString& was, bool nebenVersucht)
{
    const QStringList orte = BehaltenOrte(QFileInfo(pfad).absolutePath());
    QStringList versucht;
    for (qsizetype i = 0; i < orte.size(); ++i) {
        versucht << orte[i];
        if ((i == 0 && nebenVersucht) || !QFileInfo(orte[i]).isDir())
            continue;
        if (const QString neu = NebenName(pfad, orte[i]); !neu.isEmpty() && NebenSchreiben(d, neu, pfad)) {
            ModContCls::Protokoll(was + u' ' + pfad + QStringLiteral(" nicht speicherbar, behalten in: ") + neu);
            return neu;
        }
    }
    ModContCls::Protokoll(was + u' ' + pfad
                          + QStringLiteral(" nicht speicherbar, die Änderungen sind verloren: keiner dieser Orte "
                                           "nahm eine Datei an: ")
                          + versucht.join(QStringLiteral(", ")));
    return {};
}

namespace {

// The file `datei`, when it is one an end that may not wait kept: its note
// read from its first lines (a file no reader of the program would take,
// or that names no file of its own name, is none).
bool BehaltenLesen(const QString& datei, AmEndeBehaltenStruct& b)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(datei).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> zeilen = f.read(64 << 10).split('\n');
    if (zeilen.size() < 4 || !zeilen[0].startsWith("Kavel_") || !zeilen[0].contains(':'))
        return false;
    const QString zeit = QString::fromUtf8(zeilen[1]), von = QString::fromUtf8(zeilen[2]);
    if (!zeit.startsWith(KeyBehalten + u':') || !von.startsWith(KeyBehaltenVon + u':'))
        return false;
    bool ok = false;
    b.Zeit = zeit.mid(KeyBehalten.size() + 1).toLongLong(&ok);
    b.Projekt = von.mid(KeyBehaltenVon.size() + 1);
    b.Datei = datei;
    // Its name is the name of the file it belongs in, with the time added;
    // a file kept from a kept file has the first one's name.
    return ok && !b.Projekt.isEmpty() && NameOhneBehalten(b.Projekt) == NameOhneBehalten(datei);
}

// What ends that may not wait have kept since the last start that told it:
// the files found in the places such an end keeps them (the folder `prj` of
// the project, the data folder, the home and the temporary folder, and the
// folder of each file a kept one belongs in, where a change kept from it
// first went), oldest first.
std::vector<AmEndeBehaltenStruct> AmEndeBehaltenSuchen(const QString& prj)
{
    std::vector<AmEndeBehaltenStruct> l;
    QStringList orte = BehaltenOrte(prj);
    for (qsizetype i = 0; i < orte.size(); ++i) {
        const QDir dir(orte[i]);
        for (const QString& n : dir.entryList({QStringLiteral("* (Kavel *)*")}, QDir::Files | QDir::Hidden)) {
            AmEndeBehaltenStruct b;
            if (!BehaltenLesen(dir.filePath(n), b) || b.Zeit <= AmEndeGemeldetBis)
                continue;
            l.push_back(b);
            if (const QString ordner = QDir::cleanPath(QFileInfo(b.Projekt).absolutePath()); !orte.contains(ordner))
                orte << ordner;
        }
    }
    std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.Zeit < b.Zeit; });
    return l;
}

// A file's path as its note or a folder's list names it, comparable.
QString DateiPfad(const QString& pfad)
{
    const QFileInfo f(pfad);
    return f.exists() ? f.canonicalFilePath() : QDir::cleanPath(f.absoluteFilePath());
}

}

QString AmEndeNeuesteKopie(const QString& datei)
{
    if (datei.isEmpty())
        return {};
    // Oldest first: each file kept from the one found so far holds its
    // changes and those made after.
    const QString start = DateiPfad(datei);
    QString akt = start;
    for (const AmEndeBehaltenStruct& b : AmEndeBehaltenSuchen(QFileInfo(datei).absolutePath()))
        if (DateiPfad(b.Projekt) == akt)
            akt = DateiPfad(b.Datei);
    return akt == start ? QString() : akt;
}

void AmEndeBehaltenMelden()
{
    const std::vector<AmEndeBehaltenStruct> l =
        AmEndeBehaltenSuchen(PrjDateiName.isEmpty() ? QString() : QFileInfo(NameMitDrive(PrjDateiName)).absolutePath());
    if (l.empty())
        return;
    using ModEingabe::Sprache;
    // The settings keep the mark of what was told. Where they cannot be
    // written (a read-only data folder, a settings file kept as it was),
    // every start finds the same files again: it names them without
    // claiming that the last end kept them, and says why once, in the same
    // message.
    const QString cfg = CfgDateiName();
    // The save replaces the file through a new one beside it: its folder must
    // take files, for the program as it runs (effective ids).
    const bool notierbar =
        !DateiGehalten(cfg)
        && ::faccessat(AT_FDCWD, QFile::encodeName(QFileInfo(cfg).absolutePath()).constData(), W_OK | X_OK, AT_EACCESS)
               == 0;
    QString text = notierbar
                       ? Sprache(QStringLiteral("Als Kavel zuletzt beendet wurde, konnten Änderungen nicht in ihre "
                                                "Dateien gespeichert werden. Sie sind behalten:"),
                                 QStringLiteral("When Kavel was last ended, changes could not be saved into their "
                                                "files. They are kept:"))
                       : Sprache(QStringLiteral("Änderungen, die Kavel bei einem Ende nicht in ihre Dateien speichern "
                                                "konnte, sind behalten:"),
                                 QStringLiteral("Changes that Kavel could not save into their files when it was "
                                                "ended are kept:"));
    for (const AmEndeBehaltenStruct& b : l)
        text += KeyStrCR + KeyStrCR + b.Projekt + KeyStrCR + Sprache(QStringLiteral("behalten in:"), QStringLiteral("kept in:"))
                + KeyStrCR + b.Datei;
    if (!notierbar)
        text += KeyStrCR + KeyStrCR
                + Sprache(QStringLiteral("Kavel kann nicht notieren, dass es sie genannt hat, denn die Einstellungen "
                                         "lassen sich nicht speichern:"),
                          QStringLiteral("Kavel cannot note that it has named them, as the settings cannot be "
                                         "saved:"))
                + KeyStrCR + cfg + KeyStrCR
                + Sprache(QStringLiteral("Jeder Start nennt sie darum wieder."),
                          QStringLiteral("So every start names them again."));
    Msg(text);
    // An end that closed the box unseen leaves it for the next start; where
    // nothing can note it, nothing is changed for it.
    if (EndeErzwungen || !notierbar)
        return;
    // Told: from now on only what a later end keeps. The mark is the
    // program's own: one its save could not write (a full disk) is no
    // change an end keeps in a file of its own.
    const qint64 vorher = AmEndeGemeldetBis;
    const bool geaendert = CfgGeandert;
    AmEndeGemeldetBis = l.back().Zeit;
    CfgGeandert = true;
    CfgSpeichern(false);
    if (CfgGeandert && !geaendert) {
        AmEndeGemeldetBis = vorher;
        CfgGeandert = false;
    }
}

}

// The project file's two roads (saving and loading) as far as they are the
// file's business, and the three undo copies of the project.
#include "core/ModDiverses.h"
#include "app/ModContCls.h"
#include "core/ModDiverses_Ende.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "machine/ModMaschine_Link.h"

#include <QHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace ModDiverses {

namespace {

// The bytes of an open file, as a checksum (empty when it cannot be read).
// It tells another writer's change from a file that only got a new time, not
// a forger's work: a 64-bit hash of the bytes in pieces, each piece's hash
// the seed of the next, with the length, is enough, and a large project is
// read at the speed of its disk rather than of a cryptographic hash.
QByteArray Pruefsumme(QFile& f)
{
    if (!f.seek(0))
        return {};
    QByteArray stueck(1 << 20, Qt::Uninitialized);
    size_t h = 0x4b6176656c;
    qint64 gesamt = 0;
    for (;;) {
        const qint64 n = f.read(stueck.data(), stueck.size());
        if (n < 0)
            return {};
        if (n == 0)
            break;
        h = qHashBits(stueck.constData(), size_t(n), h);
        // A seed of 0 would choose a slower hash; the value stays one.
        if (h == 0)
            h = 1;
        gesamt += n;
    }
    return QByteArray::number(quint64(h), 16) + ':' + QByteArray::number(gesamt);
}

// The project file as this program last read or wrote it. A save first looks
// whether it is still that file: another copy of the program or an editor may
// have saved over it since, and its work would go unseen. Every save of this
// program puts a new file in the old one's place, so the file's identity on
// the disk tells a replaced file even of the same size and time. Its bytes'
// checksum tells a file that only got a new time or identity (a backup or
// sync tool, `touch`, a copy put back) from one that holds something else.
struct PrjDateiStand {
    QString Pfad;
    dev_t Geraet = 0;
    ino_t Knoten = 0;
    off_t Groesse = -1;
    timespec Zeit{};
    QByteArray Inhalt;

    static PrjDateiStand AusStat(const QString& pfad, const struct stat& st)
    {
        return {pfad, st.st_dev, st.st_ino, st.st_size, st.st_mtim, {}};
    }
    static PrjDateiStand Von(const QString& pfad)
    {
        // What is no file (a folder put in its place) the save itself refuses.
        struct stat st {};
        if (::stat(QFile::encodeName(pfad).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return {};
        return AusStat(pfad, st);
    }
    // The file `f`, open at `pfad`, with its bytes: the very file read, even
    // when another has taken its name meanwhile. A file beyond what a project
    // file may hold, which its reader refuses, is not read for them.
    static PrjDateiStand Offen(const QString& pfad, QFile& f)
    {
        struct stat st {};
        if (::fstat(f.handle(), &st) != 0 || !S_ISREG(st.st_mode))
            return {};
        PrjDateiStand s = AusStat(pfad, st);
        if (st.st_size <= DateiMaxBytes)
            s.Inhalt = Pruefsumme(f);
        return s;
    }
    // The file just written at `pfad`, with its bytes.
    static PrjDateiStand Geschrieben(const QString& pfad)
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return Von(pfad);
        return Offen(pfad, f);
    }
    bool GleicheDatei(const PrjDateiStand& b) const
    {
        return Pfad == b.Pfad && Geraet == b.Geraet && Knoten == b.Knoten && Groesse == b.Groesse
               && Zeit.tv_sec == b.Zeit.tv_sec && Zeit.tv_nsec == b.Zeit.tv_nsec;
    }
};
PrjDateiStand PrjStand;

// The row a project file `datei` has in the recent list: its folder as the
// list stores it, its name.
LtzZeile ZeileVon(const QString& datei)
{
    LtzZeile z;
    PrjDateiZerlegen(datei, z.Pfad, z.Name);
    z.Pfad = LtzOrdner(z.Pfad);
    return z;
}

// The file name `datei` in the form the list gives its files (AktDateiName).
QString ListenName(const QString& datei)
{
    const LtzZeile z = ZeileVon(datei);
    return z.Pfad + z.Name + QStringLiteral(".Kavel");
}

// Whether the file at `pfad`, read or written here last, now holds something
// else: another writer's work, which a save would lose. A file gone, one this
// program has not opened, or one whose bytes are still those read or written
// here (only its time changed) is no such file.
bool GeaendertSeitDemOeffnen(const QString& pfad)
{
    if (PrjStand.Pfad != pfad)
        return false;
    const PrjDateiStand jetzt = PrjDateiStand::Von(pfad);
    if (jetzt.Pfad.isEmpty() || jetzt.GleicheDatei(PrjStand))
        return false;
    QFile f(pfad);
    if (PrjStand.Inhalt.isEmpty() || jetzt.Groesse != PrjStand.Groesse || !f.open(QIODevice::ReadOnly))
        return true;
    return Pruefsumme(f) != PrjStand.Inhalt;
}

// Why a change is kept beside the file `pfad`, as the run log gives it.
enum class NebenGrund { Geaendert, NichtErsetzbar };

// The change that may not or cannot go over `pfad` (another writer's file,
// one that cannot be replaced) is kept beside it in a project file of its
// own, which becomes the open project: the top, selected row of the recent
// list, where later saves go without asking again. `neu` is the name proposed
// (empty: one is found); the name written is returned, empty when nothing
// could be written (the change then stays marked and the user is told).
QString NebenBehalten(const QString& pfad, QString neu, NebenGrund grund = NebenGrund::Geaendert)
{
    // The message names the file that could not be written, the new one:
    // the file at `pfad` was left alone.
    // An end that may not wait notes in the file where it belongs, for the
    // next start.
    const QString von = EndeErzwungen ? pfad : QString();
    QString versucht = neu;
    if (neu.isEmpty() || !NebenSchreiben(FilePrj, neu, von)) {
        if (neu = NebenName(pfad); !neu.isEmpty())
            versucht = neu;
        if (!neu.isEmpty() && !NebenSchreiben(FilePrj, neu, von))
            neu.clear();
    }
    // Such an end tries the places beyond the folder in turn; the run log
    // names where the change went or that it is lost. The message names the
    // project's own file then: the name tried beside it was never written.
    const bool anderswo = neu.isEmpty() && EndeErzwungen;
    if (anderswo)
        neu = AmEndeAblegen(FilePrj, pfad, QStringLiteral("Projekt"), true);
    if (neu.isEmpty()) {
        PrjGeandert.Wiederherstellen();
        DateiFehlerMelden(ModEingabe::Sprache(QStringLiteral("Projekt konnte nicht gespeichert werden:"),
                                              QStringLiteral("Project could not be saved:"))
                          + KeyStrCR + (versucht.isEmpty() || anderswo ? pfad : versucht));
        return {};
    }
    // The project is now the new file's, whether or not a page shows its row.
    PrjDateiName = ListenName(neu);
    PrjStand = PrjDateiStand::Geschrieben(neu);
    if (Anzeige.PrjEinsort)
        Anzeige.PrjEinsort(neu);
    if (anderswo) {
        CfgGeandert = true;
        return neu;
    }
    ModContCls::Protokoll(QStringLiteral("Projekt neben der ")
                          + (grund == NebenGrund::Geaendert ? QStringLiteral("geänderten")
                                                            : QStringLiteral("nicht ersetzbaren"))
                          + QStringLiteral(" Datei ") + pfad + QStringLiteral(" gespeichert: ") + neu);
    return neu;
}

QString TxtNebenGespeichert(const QString& neu)
{
    return ModEingabe::Sprache(QStringLiteral("Die Änderungen wurden als neues Projekt gespeichert:"),
                               QStringLiteral("The changes were saved as a new project:"))
           + KeyStrCR + neu;
}

}

bool PrjVorhanden()
{
    return PrjModell.Vorhanden && PrjModell.Vorhanden();
}

namespace {

// The project file `pfad` holds another writer's work: whether the save may
// go over it. Only the user, asked, lets it; no answer and no default loses a
// change. "Nein" keeps the change beside that file (the question names
// where), and an end that may not ask (a forced end, also one that comes
// while the question stands) does the same without asking. Asked with the
// project's change mark cleared, so that a save the auto-save starts while
// the question stands asks no second time.
bool UeberGeaenderteDatei(const QString& pfad)
{
    if (EndeErzwungen) {
        NebenBehalten(pfad, {});
        return false;
    }
    const QString neu = NebenName(pfad);
    QString behalten;
    // The end does not come back to a question that stands: it keeps the
    // change, and the recent list's new row, before it goes on.
    EndeVorsorge = [&] {
        behalten = NebenBehalten(pfad, neu);
        CfgSpeichern(false);
    };
    struct Weg {
        ~Weg() { EndeVorsorge = nullptr; }
    } weg;
    const bool ja =
        Msg(ModEingabe::Sprache(QStringLiteral("Die Datei wurde geändert, seit Kavel sie geöffnet hat:"),
                                QStringLiteral("The file was changed since Kavel opened it:"))
                + KeyStrCR + pfad + KeyStrCR
                + ModEingabe::Sprache(QStringLiteral("Überschreiben ?"), QStringLiteral("Overwrite ?")) + KeyStrCR
                + KeyStrCR
                + ModEingabe::Sprache(QStringLiteral("„Nein“ lässt sie, wie sie ist, und speichert die Änderungen "
                                                     "hier als neues Projekt daneben:"),
                                      QStringLiteral("\"No\" leaves it as it is and saves the changes made here "
                                                     "as a new project beside it:"))
                + KeyStrCR + neu,
            QString(), MsgJaNein, QString(), QString(), true);
    if (ja && !EndeErzwungen)
        return true;
    if (!behalten.isEmpty() || EndeErzwungen)
        return false;
    // The name proposed was taken meanwhile: the one written is told.
    if (behalten = NebenBehalten(pfad, neu); !behalten.isEmpty() && behalten != neu)
        Msg(TxtNebenGespeichert(behalten));
    return false;
}

}

bool PrjSpeichern(bool force)
{
    if (!force && !PrjGeandert)
        return true;
    // A project half-way through its load must not be written.
    if (PrjLaedt)
        return true;
    // A project without a file holds nothing the user made: nothing can be
    // typed into it.
    const QString name = PrjDateiName;
    if (name.isEmpty() || !PrjVorhanden())
        return true;
    PrjGeandert = false;
    ZurueckBakErstellen();
    const QString pfad = NameMitDrive(name);
    // The file is never replaced by one that its reader refuses: that would
    // lose the project at the next opening. The user's file stays as it is,
    // and the project keeps its change mark; the user is told what stands in
    // the way.
    QString grund = PrjModell.Grenzen ? PrjModell.Grenzen(FilePrj, EndZeilePruefen(FilePrj)) : QString();
    if (grund.isEmpty())
        grund = DictUnlesbar(FilePrj, QStringLiteral("Projekt"));
    if (!grund.isEmpty()) {
        PrjGeandert.Wiederherstellen();
        DateiFehlerMelden(ModEingabe::Sprache(QStringLiteral("Projekt konnte nicht gespeichert werden:"),
                                              QStringLiteral("Project could not be saved:"))
                          + KeyStrCR + pfad + KeyStrCR + grund);
        return false;
    }
    // "Nein" keeps the change beside the file: saved all the same.
    if (GeaendertSeitDemOeffnen(pfad) && !UeberGeaenderteDatei(pfad))
        return !PrjGeandert;
    if (!Dict_Speichern(FilePrj, pfad)) {
        PrjGeandert.Wiederherstellen();
        DateiFehlerMelden(ModEingabe::Sprache(QStringLiteral("Projekt konnte nicht gespeichert werden:"),
                                              QStringLiteral("Project could not be saved:"))
                          + KeyStrCR + pfad);
        // An end that may not wait for the user keeps the change beside a
        // file it cannot replace (read-only, another user's, a folder in its
        // place), as beside another writer's file, when the folder takes a
        // new one.
        if (!EndeErzwungen || NebenBehalten(pfad, {}, NebenGrund::NichtErsetzbar).isEmpty())
            return false;
        PrjGeandert = false;
        return true;
    }
    PrjStand = PrjDateiStand::Geschrieben(pfad);
    return true;
}

QString PrjDateiFinden(const QString& name)
{
    const QString pfad = NameMitDrive(name);
    if (QFileInfo::exists(pfad))
        return pfad;
    // A project of the older text format is given the current extension; the
    // old name differs from the new one only in the file name's extension.
    const QString alt = NameOhneExt(pfad) + QStringLiteral(".KV5");
    if (alt == pfad || !QFileInfo(alt).isFile())
        return QString();
    if (!DateiUmbenennen(alt, pfad))
        return QString();
    return QFileInfo::exists(pfad) ? pfad : QString();
}

int32_t PrjZeile()
{
    return PrjDateiName.isEmpty() ? -1 : LtzZeileSuchen(ZeileVon(PrjDateiName));
}

void PrjZeileWaehlen()
{
    LtzDateiIdx = PrjZeile();
}

namespace {

// What follows reading a project, taking the one just saved as read, or
// taking an undo copy back: the tool paths, the tool files and the displays,
// the menus at their first entries. The one way a project newly in memory
// reaches every page.
void NachDemLesen()
{
    if (PrjModell.Berechnen)
        PrjModell.Berechnen();
    WkzKorSpeichern();
    WkzSpeichern(true);
    if (PrjModell.Anzeigen)
        PrjModell.Anzeigen();
    if (Anzeige.MenusZumAnfang)
        Anzeige.MenusZumAnfang();
    PrjLaedt = false;
}

}

enDateiStatus PrjLesen(QIODevice& stream)
{
    Dictionary neu;
    const auto* datei = qobject_cast<const QFileDevice*>(&stream);
    const QString name = datei ? datei->fileName() : QString();
    enEndZeile ende = enEndZeile::Fehlt;
    const enDateiStatus st = DictLesen(neu, stream, QStringLiteral("Projekt"), &ende);
    QString grund;
    if (st == enDateiStatus::ZuGross)
        grund = TxtDateiZuGross(name);
    else if (st == enDateiStatus::Geladen && PrjModell.Grenzen)
        if (grund = PrjModell.Grenzen(neu, ende); !grund.isEmpty() && !name.isEmpty())
            grund = name + KeyStrCR + grund;
    if (!grund.isEmpty()) {
        DateiFehlerMelden(ModEingabe::Sprache(QStringLiteral("Das Projekt wird nicht geöffnet."),
                                              QStringLiteral("The project is not opened."))
                          + KeyStrCR + grund);
        return enDateiStatus::ZuGross;
    }
    if (st != enDateiStatus::Geladen)
        return st;
    FilePrj = std::move(neu);
    if (PrjModell.NeuAusDict) {
        // The values the records gave beyond their fields' ranges are named
        // once, after the whole file.
        ModBereich::Ersetzt.clear();
        PrjModell.NeuAusDict();
        ModBereich::ErsetztMelden(name);
        // The open project now holds what the file gave, and makes the text
        // anew whenever it is saved or an undo copy is taken: the text read
        // is not kept beside it (for a large project some three times the
        // file's size, while its positions are computed).
        FilePrj.clear();
    }
    return st;
}

namespace {

// A file that was there and is not opened: the user is told which, and the
// recent list keeps no row that would make it the current project (a later
// save would write the open project over it). The row of the project that
// stays open is kept, whatever its file now holds.
void Abgelehnt(const QString& name, const QString& pfad, enDateiStatus st, bool gelesen)
{
    if (st == enDateiStatus::Fremd)
        DateiFehlerMelden((gelesen ? TxtKeinProjekt()
                                   : ModEingabe::Sprache(QStringLiteral("Die Datei kann nicht gelesen werden:"),
                                                         QStringLiteral("The file cannot be read:")))
                          + KeyStrCR + pfad);
    if (GleicheDatei(name, PrjDateiName))
        return;
    if (const int32_t i = LtzZeileSuchen(ZeileVon(name)); i >= 0) {
        LtzDatei.erase(LtzDatei.begin() + i);
        CfgGeandert = true;
    }
}

}

void PrjOhneDateiMelden(const QString& name, const QString& genannt)
{
    // Told as a file that cannot be read, the same message and the same
    // row taken out.
    if (!name.isEmpty())
        Abgelehnt(name, genannt.isEmpty() ? name : genannt, enDateiStatus::Fremd, false);
}

enDateiStatus PrjLaden()
{
    const QString name = AktDateiName();
    if (name.isEmpty()) {
        ZurueckBakLoeschen();
        return enDateiStatus::Fehlt;
    }
    // No file to read: the open project stays as it was, with the copies
    // that take its changes back.
    const QString pfad = PrjDateiFinden(name);
    if (pfad.isEmpty()) {
        PrjZeileWaehlen();
        return enDateiStatus::Fehlt;
    }
    ZurueckBakLoeschen();
    PrjLaedt = true;
    const bool geaendert = PrjGeandert;
    bool gelesen = false;
    PrjDateiStand stand;
    const enDateiStatus st = DateiLesen(pfad, [&](QIODevice& s) {
        gelesen = true;
        // Taken of the very file read, before the reader closes it.
        if (auto* f = qobject_cast<QFile*>(&s)) {
            stand = PrjDateiStand::Offen(pfad, *f);
            if (!f->seek(0))
                return enDateiStatus::Fremd;
        }
        return PrjLesen(s);
    });
    if (st == enDateiStatus::Geladen) {
        PrjDateiName = name;
        PrjStand = stand;
    } else {
        Abgelehnt(name, pfad, st, gelesen);
        // The open project stays, and so does the file it is saved into.
        PrjZeileWaehlen();
    }
    NachDemLesen();
    // A file within the limits may still make a larger one when saved (one
    // written by hand leaves out what the writer writes of every path): the
    // user hears it once now, not at every save that follows.
    if (st == enDateiStatus::Geladen && PrjModell.GrenzenBeimSpeichern)
        if (const QString grund = PrjModell.GrenzenBeimSpeichern(); !grund.isEmpty())
            DateiFehlerMelden(ModEingabe::Sprache(QStringLiteral("Das Projekt kann so nicht gespeichert werden:"),
                                                  QStringLiteral("The project cannot be saved as it stands:"))
                              + KeyStrCR + pfad + KeyStrCR + grund);
    // What the reading and the computation after it set right in memory (a
    // material position held within the travel, a tool moved to another
    // place of the table, ...) is done again at every opening: the file is
    // rewritten only once the user changes the project. A project that
    // stays open keeps its own mark.
    if (st == enDateiStatus::Geladen || !geaendert)
        PrjGeandert = false;
    else
        PrjGeandert.Wiederherstellen();
    // The project as it is now open is the first copy: the first change the
    // user makes to it can be taken back.
    ZurueckBakErstellen();
    return st;
}

bool PrjGespeichertLaden()
{
    if (PrjGeandert || PrjLaedt || !PrjVorhanden() || !PrjModell.WieGelesen)
        return false;
    const QString name = PrjDateiName;
    if (name.isEmpty() || !QFileInfo(NameMitDrive(name)).isFile())
        return false;
    // What reading the file would refuse or change is left to reading it.
    if (!DictLiestSichZurueck(FilePrj, QStringLiteral("Projekt")))
        return false;
    if (PrjModell.Grenzen && !PrjModell.Grenzen(FilePrj, EndZeilePruefen(FilePrj)).isEmpty())
        return false;
    ZurueckBakLoeschen();
    PrjLaedt = true;
    PrjModell.WieGelesen();
    NachDemLesen();
    ZurueckBakErstellen();
    return true;
}

bool PrjNeuSpeichern(const QString& name)
{
    // The copies taken back would be another project's, saved into this file.
    ZurueckBakLoeschen();
    PrjDateiName = name;
    PrjStand = {};
    PrjGeandert = true;
    const bool gesichert = AllesSpeichern(false) && !PrjGeandert;
    if (gesichert) {
        // The project just saved is what reading its file gives: it is not
        // read back, unless its file might read differently.
        if (!PrjGespeichertLaden())
            PrjLaden();
        return true;
    }
    // Not written: the project stays this file's, shown as a project read
    // is shown, and keeps its change for the next save. Its copy the save
    // took is no step back.
    ZurueckBakLoeschen();
    PrjLaedt = true;
    NachDemLesen();
    PrjGeandert.Wiederherstellen();
    return false;
}

void PrjSchliessen()
{
    ZurueckBakLoeschen();
    PrjDateiName.clear();
    PrjStand = {};
    PrjGeandert = false;
}

// ---- undo copies ----

namespace {
// The newest copy is the open project as the pages show it, unchanged since.
bool StandGezeigt = false;
}

bool ZurueckMoeglich()
{
    // A run mills the project as it started: nothing takes a snapshot back
    // into it before the run has ended. Nor while the milling page stands:
    // its job holds the paths of the project it was made from, in the order
    // and with the checks they passed, and a start would mill those while
    // the pages showed the copy taken back. A newest copy that is the
    // project shown is no step back. A project without a file takes nothing
    // back: what it took back would be saved nowhere.
    const bool zurueck = !FilePrjBak[0].isEmpty() && (!StandGezeigt || !FilePrjBak[1].isEmpty());
    return zurueck && !PrjDateiName.isEmpty() && !LaufAktiv() && !(Anzeige.FrsSeiteGezeigt && Anzeige.FrsSeiteGezeigt());
}

void ZurueckNachAenderung()
{
    if (!StandGezeigt)
        return;
    StandGezeigt = false;
    ZurueckBakAnzeigen();
}

void ZurueckBakAnzeigen()
{
    if (Anzeige.ZurueckButEnabled)
        Anzeige.ZurueckButEnabled(ZurueckMoeglich());
}

void ZurueckBakLoeschen()
{
    for (auto& stufe : FilePrjBak)
        stufe.clear();
    StandGezeigt = false;
    ZurueckBakAnzeigen();
}

namespace {

// The key of the time of writing, which no reader takes.
bool IstZeit(QByteArrayView k)
{
    static const QByteArray zeit = QStringLiteral("Geändert").toUtf8();
    return k == zeit;
}

// Whether two writings of the project differ in nothing but the time of
// writing: the same project written at another minute.
bool NurZeitAnders(const Dictionary& a, const Dictionary& b)
{
    if (a.size() != b.size() || b.isEmpty())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QByteArrayView k = a.keyUtf8(i);
        if (k != b.keyUtf8(i) || (!IstZeit(k) && a.valueUtf8(i) != b.valueUtf8(i)))
            return false;
    }
    return true;
}

}

bool ZurueckBakAufnehmen()
{
    // Written against the newest copy, an unchanged project, also one
    // written at another time, is that copy: it takes the newer time, and
    // the project is held once.
    if (FilePrj.VorlageAnnehmen(FilePrjBak[0], IstZeit))
        return false;
    if (FilePrj == FilePrjBak[0])
        return false;
    // A page changed minutes later writes the unchanged project with another
    // time: it takes the place of the copy before it, which it shares, so
    // that a project at the limits is held once and not in every level.
    if (NurZeitAnders(FilePrj, FilePrjBak[0])) {
        FilePrjBak[0] = FilePrj;
        return false;
    }
    // The older copies move down a step, the oldest goes; only the new one
    // is copied.
    std::move_backward(FilePrjBak.begin(), FilePrjBak.end() - 1, FilePrjBak.end());
    FilePrjBak[0] = FilePrj;
    ZurueckBakAnzeigen();
    return true;
}

void ZurueckBakErstellen()
{
    // The project is written against its newest copy, so that a project as
    // it was is not held a second time while it is written and compared
    // (some 80 MB at the limits).
    FilePrj.VorlageSetzen(FilePrjBak[0]);
    if (PrjModell.DictErstellen)
        PrjModell.DictErstellen();
    ZurueckBakAufnehmen();
    StandGezeigt = !FilePrjBak[0].isEmpty();
    ZurueckBakAnzeigen();
}

bool ZurueckBakHolen()
{
    if (!ZurueckMoeglich())
        return false;
    // A newest copy that holds the project as it stands is no step back, and
    // goes: the one taken when the project was shown (saved on the way from
    // page to page, opened, taken back) and not changed since, or one the
    // project, written against it, turns out to be (a change that changed
    // nothing). No two copies in a row are the same, so one goes at most.
    bool gezeigt = StandGezeigt;
    if (!gezeigt) {
        FilePrj.VorlageSetzen(FilePrjBak[0]);
        if (PrjModell.DictErstellen)
            PrjModell.DictErstellen();
        gezeigt = FilePrj.VorlageAnnehmen(FilePrjBak[0], IstZeit) || FilePrj == FilePrjBak[0]
                  || NurZeitAnders(FilePrj, FilePrjBak[0]);
    }
    if (gezeigt) {
        std::move(FilePrjBak.begin() + 1, FilePrjBak.end(), FilePrjBak.begin());
        FilePrjBak.back().clear();
    }
    if (FilePrjBak[0].isEmpty()) {
        StandGezeigt = false;
        ZurueckBakAnzeigen();
        return false;
    }
    // The copy taken back stays the newest: it is the project from now on,
    // and a change made next is taken back to it.
    FilePrj = FilePrjBak[0];
    // Nothing writes the project while it is taken back.
    PrjLaedt = true;
    if (PrjModell.NeuAusDict)
        PrjModell.NeuAusDict();
    // An undo copy was made by the program: nothing in it lies beyond a range.
    ModBereich::Ersetzt.clear();
    // The project taken back is a new project object: it is shown as an
    // opened one is, with its own current group, path and text, and no page
    // keeps showing, or working on, the project it replaced.
    NachDemLesen();
    // The project now differs from its file: it must be saved again.
    PrjGeandert = true;
    StandGezeigt = true;
    ZurueckBakAnzeigen();
    return true;
}

}

namespace ModDiverses {

void FehlerButAnzeigen()
{
    const bool fehler = ModEingabe::FehlerGelistet();
    const bool hinweise = !ModEingabe::Hinweise.isEmpty();
    if (Anzeige.FehlerBut)
        Anzeige.FehlerBut(fehler || hinweise, fehler     ? QColor(255, 128, 64)
                                              : hinweise ? QColor(255, 224, 96)
                                                         : QColor(224, 224, 224));
}

bool FraesenSeiteErlaubt()
{
    // Without a board the page is the simulation (Demo, set by every
    // connection test that finds none): it shows the job, and its start
    // stays grey, as a run needs the connected board. Before the first
    // connection test there is neither.
    return !AktName().isEmpty() && !ModEingabe::FehlerGelistet() && (ModMaschine::DrvOk || Demo);
}

void TestErgebnissAnzeigen()
{
    const bool fehler = ModEingabe::FehlerGelistet();
    FehlerButAnzeigen();
    if (Anzeige.FrsButEnabled)
        Anzeige.FrsButEnabled(FraesenSeiteErlaubt());
    if (!fehler && Anzeige.FrsMenuEnable)
        Anzeige.FrsMenuEnable(true);
}

}

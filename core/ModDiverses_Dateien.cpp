// The key:value data files: writing a dictionary, reading one back, the
// loaders' marker test, and what happens to a file that is not recognised.
#include "core/BenutzerAenderung.h"
#include "core/DatenDateien.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QKeyEvent>
#include <QSaveFile>
#include <QSet>
#include <QStringConverter>
#include <QThread>
#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <utility>
#include <vector>

#include <unistd.h>

namespace ModDiverses {

namespace {

constexpr qsizetype BlockGroesse = 1 << 20;
// The pieces a pipe is read in; a pipe delivers little at a time anyway.
constexpr qsizetype StromBlock = 64 << 10;

// Copies UTF-8 text to `z` and returns its end; a line feed or carriage
// return inside it becomes a blank (their bytes never occur inside a
// multi-byte UTF-8 sequence, so they can be replaced byte by byte).
char* OhneUmbruch(char* z, QByteArrayView text)
{
    for (const char c : text)
        *z++ = (c == '\n' || c == '\r') ? ' ' : c;
    return z;
}

// What the line `zeile` (without its line end), read after those before it,
// makes of where the file ends (enEndZeile): the one rule for every file.
void EndeFolgen(enEndZeile& ende, QByteArrayView zeile)
{
    if (ende == enEndZeile::Danach)
        return;
    qsizetype n = zeile.size();
    while (n > 0 && (zeile[n - 1] == ' ' || zeile[n - 1] == '\t'))
        --n;
    if (n == 0)
        return;
    if (ende == enEndZeile::Da)
        ende = enEndZeile::Danach;
    else if (zeile.first(n) == "END----:---")
        ende = enEndZeile::Da;
}

// Stores one line (without its line end) into the dictionary, and follows
// it for the file's end.
void ZeileAblegen(Dictionary& dict, const char* z, qsizetype n, enEndZeile& ende)
{
    if (n > 0 && z[n - 1] == '\r')
        --n;
    EndeFolgen(ende, QByteArrayView(z, std::max<qsizetype>(n, 0)));
    if (n <= 0) {
        dict.setUtf8(QByteArrayView(), QByteArrayView());
        return;
    }
    const char* doppel = static_cast<const char*>(memchr(z, ':', size_t(n)));
    if (!doppel) {
        dict.setUtf8(QByteArrayView(z, n), QByteArrayView());
        return;
    }
    const qsizetype k = doppel - z;
    dict.setUtf8(QByteArrayView(z, k), QByteArrayView(doppel + 1, n - k - 1));
}

// The files kept because they could not be set aside: only a change of the
// user to their values ends the hold.
std::vector<QString> Gehaltene;

// The data files found without their end line as their last, and where
// they end, until they are set aside.
std::vector<std::pair<QString, enEndZeile>> OhneEnde;

std::vector<QString>::iterator GehalteneSuchen(const QString& path)
{
    return std::find(Gehaltene.begin(), Gehaltene.end(), path);
}

// The data files' messages come before the language texts set the control
// strings (an unusable settings file is told first of all): they break
// their lines with a character of their own.
const QString MeldungsUmbruch = QString(QChar(13));

}

bool DateiGehalten(const QString& path)
{
    return GehalteneSuchen(path) != Gehaltene.end();
}

void GehalteneDateienVergessen()
{
    Gehaltene.clear();
    OhneEnde.clear();
}

void VomBenutzerGeaendert(GeaendertFlag& aenderung)
{
    aenderung = true;
    if (const auto g = GehalteneSuchen(DateiDerAenderung(aenderung)); g != Gehaltene.end())
        Gehaltene.erase(g);
}

bool Dict_Speichern(const Dictionary& dict, const QString& path, const Dictionary* nachKennzeile)
{
    // The user's file stays until the user changes what it holds.
    if (DateiGehalten(path))
        return true;
    // Unbuffered: each block goes to the disk in its own write, whose failure
    // (a full disk, a size limit) is seen there. Through the device's buffer
    // a file smaller than the buffer would reach the disk only inside the
    // commit, which takes a failed last write for success and puts the cut
    // file in the old one's place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    QByteArray buf(BlockGroesse, Qt::Uninitialized);
    qsizetype belegt = 0;
    auto schreiben = [&] {
        const bool ok = f.write(buf.constData(), belegt) == belegt;
        belegt = 0;
        return ok;
    };
    auto zeileSchreiben = [&](QByteArrayView key, QByteArrayView value) {
        const qsizetype zeile = key.size() + value.size() + 2;
        if (belegt + zeile > buf.size()) {
            if (!schreiben())
                return false;
            // A line longer than the block gets a block of its length.
            if (zeile > buf.size())
                buf.resize(zeile);
        }
        char* z = buf.data() + belegt;
        z = OhneUmbruch(z, key);
        *z++ = ':';
        z = OhneUmbruch(z, value);
        *z++ = '\n';
        belegt = z - buf.constData();
        return true;
    };
    for (qsizetype i = 0; i < dict.size(); ++i) {
        bool ok = zeileSchreiben(dict.keyUtf8(i), dict.valueUtf8(i));
        for (qsizetype k = 0; ok && i == 0 && nachKennzeile && k < nachKennzeile->size(); ++k)
            ok = zeileSchreiben(nachKennzeile->keyUtf8(k), nachKennzeile->valueUtf8(k));
        if (!ok) {
            f.cancelWriting();
            return false;
        }
    }
    // A file system that reserves its blocks only when it stores the data
    // (a network share, a disk of delayed allocation) tells of a full disk
    // first here: the whole file is on the disk before it takes the old
    // one's name.
    if ((belegt > 0 && !schreiben()) || f.error() != QFileDevice::NoError || ::fsync(f.handle()) != 0) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString DictUnlesbar(const Dictionary& dict, const QString& kind, bool* umbruch)
{
    using ModEingabe::Sprache;
    // The marker line is read on its own and the rest from the next line; a
    // file of the marker alone would read as one empty line.
    if (dict.size() < 2 || !MarkerTest(dict.keyAt(0) + u':' + dict.valueAt(0), kind))
        return Sprache(QStringLiteral("Die Kennzeile der Datei fehlt."), QStringLiteral("The file's marker line is missing."));
    if (dict.size() > DateiMaxZeilen)
        return Sprache(QStringLiteral("Die Datei hätte mehr als %1 Zeilen."), QStringLiteral("The file would have more than %1 lines."))
            .arg(DateiMaxZeilen);
    qint64 bytes = 0;
    // Or-ed over all bytes rather than searched, so that the loop is one pass
    // without a branch per byte.
    bool bruch = false, doppel = false;
    for (qsizetype i = 0; i < dict.size(); ++i) {
        const QByteArrayView key = dict.keyUtf8(i), value = dict.valueUtf8(i);
        for (const char c : key) {
            bruch |= (c == '\n') | (c == '\r');
            doppel |= c == ':';
        }
        for (const char c : value)
            bruch |= (c == '\n') | (c == '\r');
        const qsizetype zeile = key.size() + 1 + value.size();
        if (zeile > DateiMaxZeilenLaenge)
            return Sprache(QStringLiteral("Eine Zeile der Datei wäre länger als %1 MB: %2"),
                           QStringLiteral("A line of the file would be longer than %1 MB: %2"))
                .arg(DateiMaxZeilenLaenge >> 20)
                .arg(QString::fromUtf8(key.first(std::min<qsizetype>(key.size(), 40))));
        bytes += zeile + 1;
    }
    if (umbruch)
        *umbruch = bruch;
    // A key holding ':' would be read as a shorter key.
    if (doppel)
        return Sprache(QStringLiteral("Ein Schlüssel enthält einen Doppelpunkt."), QStringLiteral("A key holds a colon."));
    if (bytes > DateiMaxBytes)
        return Sprache(QStringLiteral("Die Datei wäre größer als %1 MB."), QStringLiteral("The file would be larger than %1 MB."))
            .arg(DateiMaxBytes >> 20);
    return QString();
}

bool DictLiestSichZurueck(const Dictionary& dict, const QString& kind)
{
    // A line break is written as a blank: the file reads, but not as `dict`.
    bool umbruch = false;
    return DictUnlesbar(dict, kind, &umbruch).isEmpty() && !umbruch;
}

namespace {

enum class enLesen { Ok, Fehler, ZuGross };

// Appends with room doubled as the text grows: a long line arriving in many
// pieces is then copied a few times, not once per piece.
void Anhaengen(QByteArray& ziel, const char* p, qsizetype n)
{
    if (ziel.capacity() < ziel.size() + n)
        ziel.reserve(2 * (ziel.size() + n));
    ziel.append(p, n);
}

// Finds the line ends of a piece of a file: a line feed, a carriage return
// followed by a line feed, or a carriage return alone (a file of an old
// editor), all alike. The next line feed is looked for once and kept, so that
// a piece of carriage returns alone is searched once, not once per line.
struct ZeilenEnden {
    const char* lf = nullptr;
    bool gesucht = false;
    // The first line end in [p, ende), nullptr when the piece has none; the
    // same `ende` on every call.
    const char* naechstes(const char* p, const char* ende)
    {
        if (!gesucht || (lf && lf < p)) {
            lf = static_cast<const char*>(memchr(p, '\n', size_t(ende - p)));
            gesucht = true;
        }
        const char* cr = static_cast<const char*>(memchr(p, '\r', size_t((lf ? lf : ende) - p)));
        return cr ? cr : lf;
    }
};

// The number of lines of a piece, a carriage return and line feed counted
// once; `crVorher` tells whether the piece before ended in a carriage return,
// and is set for the next.
qsizetype ZeilenZaehlen(const char* p, const char* ende, bool& crVorher)
{
    qsizetype n = 0;
    if (p < ende && crVorher && *p == '\n')
        ++p;
    crVorher = false;
    ZeilenEnden suche;
    while (p < ende) {
        const char* e = suche.naechstes(p, ende);
        if (!e)
            break;
        ++n;
        if (*e == '\r') {
            if (e + 1 == ende)
                crVorher = true;
            else if (e[1] == '\n')
                ++e;
        }
        p = e + 1;
    }
    return n;
}

// Dict_Laden with the reason of a failure told apart. `lfUeberspringen`: the
// line before ended in a carriage return, so a line feed right at the start
// belongs to it.
enLesen ZeilenLesen(Dictionary& dict, QIODevice& stream, enEndZeile& ende, bool lfUeberspringen = false)
{
    dict.clear();
    ende = enEndZeile::Fehlt;
    // A file (not a pipe) is measured and counted first: one beyond the limits
    // is refused before anything is stored, and the dictionary is sized once.
    // A small file needs no larger block than itself.
    const qint64 rest0 = stream.isSequential() ? StromBlock - 1 : stream.size() - stream.pos();
    if (rest0 > DateiMaxBytes)
        return enLesen::ZuGross;
    QByteArray block(qsizetype(std::clamp<qint64>(rest0 + 1, 1, BlockGroesse)), Qt::Uninitialized);
    if (!stream.isSequential()) {
        const qint64 start = stream.pos();
        qsizetype zeilen = 1;
        bool cr = lfUeberspringen;
        for (qint64 n; (n = stream.read(block.data(), block.size())) > 0;) {
            zeilen += ZeilenZaehlen(block.constData(), block.constData() + n, cr);
            if (zeilen > DateiMaxZeilen)
                return enLesen::ZuGross;
        }
        if (!stream.seek(start))
            return enLesen::Fehler;
        // The index for every line of a small file at once (a large one,
        // mostly vertex lines that need no entry, grows as it needs).
        dict.reserve(zeilen, qsizetype(rest0), std::min<qsizetype>(zeilen, 4096));
    }
    QByteArray rest;     // start of a line whose end is still to come
    bool zeileGelesen = false;
    bool crOffen = lfUeberspringen; // the last line ended in a carriage return
    qint64 bytes = 0;
    qsizetype zeilen = 0;
    // Stores a line; false once a stream has more lines than a file may have.
    auto ablegen = [&](const char* z, qsizetype n) {
        ZeileAblegen(dict, z, n, ende);
        zeileGelesen = true;
        return ++zeilen <= DateiMaxZeilen;
    };
    for (;;) {
        const qint64 n = stream.read(block.data(), block.size());
        if (n < 0)
            return enLesen::Fehler;
        if (n == 0)
            break;
        bytes += n;
        if (bytes > DateiMaxBytes)
            return enLesen::ZuGross;
        const char* p = block.constData();
        const char* ende = p + n;
        if (crOffen && *p == '\n')
            ++p;
        crOffen = false;
        ZeilenEnden suche;
        // Past the line end at e: a carriage return takes the line feed that
        // follows it, here or at the start of the next piece.
        auto weiter = [&](const char* e) {
            if (*e == '\r') {
                if (e + 1 == ende)
                    crOffen = true;
                else if (e[1] == '\n')
                    ++e;
            }
            return e + 1;
        };
        if (!rest.isEmpty()) {
            const char* e = suche.naechstes(p, ende);
            if (!e) {
                Anhaengen(rest, p, ende - p);
                if (rest.size() > DateiMaxZeilenLaenge)
                    return enLesen::ZuGross;
                continue;
            }
            Anhaengen(rest, p, e - p);
            if (rest.size() > DateiMaxZeilenLaenge || !ablegen(rest.constData(), rest.size()))
                return enLesen::ZuGross;
            rest.clear();
            p = weiter(e);
        }
        while (p < ende) {
            const char* e = suche.naechstes(p, ende);
            if (!e) {
                Anhaengen(rest, p, ende - p);
                if (rest.size() > DateiMaxZeilenLaenge)
                    return enLesen::ZuGross;
                break;
            }
            if (e - p > DateiMaxZeilenLaenge || !ablegen(p, e - p))
                return enLesen::ZuGross;
            p = weiter(e);
        }
    }
    // The last line may lack its line feed; and the first read counts as a
    // line even when nothing followed the marker line.
    if (!rest.isEmpty() || !zeileGelesen)
        ZeileAblegen(dict, rest.constData(), rest.size(), ende);
    return enLesen::Ok;
}

}

bool Dict_Laden(Dictionary& dict, QIODevice& stream)
{
    enEndZeile ende;
    const enLesen r = ZeilenLesen(dict, stream, ende);
    stream.close();
    if (r == enLesen::ZuGross)
        dict.clear();
    return r == enLesen::Ok;
}

bool MarkerTest(const QString& line, const QString& kind)
{
    return line.contains(QStringLiteral("_") + kind + QStringLiteral(":"), Qt::CaseSensitive);
}

enDateiStatus DictLesen(Dictionary& dict, QIODevice& stream, const QString& kind, enEndZeile* ende)
{
    if (!stream.isOpen() && !stream.open(QIODevice::ReadOnly))
        return enDateiStatus::Fremd;
    if (!stream.isSequential() && stream.size() - stream.pos() > DateiMaxBytes) {
        stream.close();
        return enDateiStatus::ZuGross;
    }
    // The marker line is read piece by piece, with the same bound on its
    // length as any line, and taken from the stream up to its line end only.
    QByteArray erste;
    bool crOffen = false;
    for (;;) {
        char teil[4096];
        const qint64 n = stream.peek(teil, sizeof teil);
        if (n <= 0)
            break;
        ZeilenEnden suche;
        const char* e = suche.naechstes(teil, teil + n);
        const qint64 bis = e ? e - teil : n;
        Anhaengen(erste, teil, bis);
        qint64 weg = e ? bis + 1 : n;
        if (e && *e == '\r') {
            if (e + 1 == teil + n)
                crOffen = true;
            else if (e[1] == '\n')
                ++weg;
        }
        // Taken from the stream into the piece it was seen in.
        if (stream.read(teil, weg) != weg) {
            stream.close();
            return enDateiStatus::Fremd;
        }
        if (erste.size() > DateiMaxZeilenLaenge) {
            stream.close();
            return enDateiStatus::ZuGross;
        }
        if (e)
            break;
    }
    if (!MarkerTest(QString::fromUtf8(erste), kind)) {
        stream.close();
        return enDateiStatus::Fremd;
    }
    Dictionary neu;
    enEndZeile gelesen;
    const enLesen r = ZeilenLesen(neu, stream, gelesen, crOffen);
    stream.close();
    if (r == enLesen::ZuGross)
        return enDateiStatus::ZuGross;
    if (r != enLesen::Ok)
        return enDateiStatus::Fremd;
    dict = std::move(neu);
    if (ende)
        *ende = gelesen;
    return enDateiStatus::Geladen;
}

enDateiStatus DictLesen(Dictionary& dict, const QByteArray& inhalt, const QString& kind, enEndZeile* endeZeile)
{
    // The bytes read as a file of them is read (DictLesen of a stream), the
    // lines taken where they lie: no device, no block copied, no line
    // assembled.
    if (inhalt.size() > DateiMaxBytes)
        return enDateiStatus::ZuGross;
    const char* p = inhalt.constData();
    const char* const ende = p + inhalt.size();
    ZeilenEnden suche;
    // Past the line end at e, a carriage return with the line feed after it.
    auto weiter = [&](const char* e) {
        if (!e)
            return ende;
        if (*e == '\r' && e + 1 < ende && e[1] == '\n')
            ++e;
        return e + 1;
    };
    const char* e = suche.naechstes(p, ende);
    const QByteArrayView erste(p, (e ? e : ende) - p);
    if (erste.size() > DateiMaxZeilenLaenge)
        return enDateiStatus::ZuGross;
    if (!MarkerTest(QString::fromUtf8(erste), kind))
        return enDateiStatus::Fremd;
    p = weiter(e);
    bool cr = false;
    const qsizetype zeilen = 1 + ZeilenZaehlen(p, ende, cr);
    if (zeilen > DateiMaxZeilen)
        return enDateiStatus::ZuGross;
    Dictionary neu;
    neu.reserve(zeilen, ende - p, std::min<qsizetype>(zeilen, 4096));
    // The last line may lack its line feed; and nothing after the marker
    // line still counts as one line.
    bool zeileGelesen = false;
    enEndZeile gelesen = enEndZeile::Fehlt;
    while (p < ende) {
        e = suche.naechstes(p, ende);
        const char* z = e ? e : ende;
        if (z - p > DateiMaxZeilenLaenge)
            return enDateiStatus::ZuGross;
        ZeileAblegen(neu, p, z - p, gelesen);
        zeileGelesen = true;
        p = weiter(e);
    }
    if (!zeileGelesen)
        ZeileAblegen(neu, p, 0, gelesen);
    dict = std::move(neu);
    if (endeZeile)
        *endeZeile = gelesen;
    return enDateiStatus::Geladen;
}

enEndZeile EndZeilePruefen(const Dictionary& dict)
{
    // The file's lines are the entries, each its key, a colon and its
    // value; those before the end key's leave the end missing.
    enEndZeile stand = enEndZeile::Fehlt;
    const qsizetype ende = dict.indexOfUtf8("END----");
    for (qsizetype i = ende; i >= 0 && i < dict.size() && stand != enEndZeile::Danach; ++i)
        EndeFolgen(stand, dict.keyUtf8(i).toByteArray() + ':' + dict.valueUtf8(i).toByteArray());
    return stand;
}

QString TxtEndZeile(enEndZeile ende)
{
    switch (ende) {
    case enEndZeile::Fehlt:
        return ModEingabe::Sprache(QStringLiteral("Die Datei ist beschädigt: ihr Ende fehlt."),
                                   QStringLiteral("The file is damaged: its end is missing."));
    case enEndZeile::Danach:
        return ModEingabe::Sprache(QStringLiteral("Die Datei ist beschädigt: nach ihrem Ende folgen weitere Zeilen."),
                                   QStringLiteral("The file is damaged: more lines follow its end."));
    case enEndZeile::Da:
        break;
    }
    return QString();
}

enDateiStatus DatenDictLesen(Dictionary& dict, QIODevice& stream, const QString& kind)
{
    Dictionary neu;
    enEndZeile ende = enEndZeile::Fehlt;
    const enDateiStatus st = DictLesen(neu, stream, kind, &ende);
    if (st != enDateiStatus::Geladen)
        return st;
    // What is missing of a cut file cannot be told from what is there: read
    // as it stands, a tool table would lose its last tools unseen. Lines
    // after the end may be what is left of a longer file, or a value that
    // stood before, taken in its place.
    if (ende != enEndZeile::Da) {
        if (const auto* datei = qobject_cast<const QFileDevice*>(&stream))
            OhneEnde.emplace_back(datei->fileName(), ende);
        return enDateiStatus::Fremd;
    }
    dict = std::move(neu);
    return st;
}

enDateiStatus DateiLesen(const QString& path, const std::function<enDateiStatus(QIODevice&)>& lesen)
{
    const QFileInfo info(path);
    if (!info.exists())
        return enDateiStatus::Fehlt;
    // Only a regular file is opened: a named pipe would keep the opening
    // waiting for a writer, a device (a link to /dev/zero) gives bytes
    // without end. Such a file is one that cannot be read.
    if (!info.isFile())
        return enDateiStatus::Fremd;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return enDateiStatus::Fremd;
    const enDateiStatus st = lesen(f);
    // A kept file that reads now holds the data: it is saved as any other.
    if (st == enDateiStatus::Geladen)
        if (const auto g = GehalteneSuchen(path); g != Gehaltene.end())
            Gehaltene.erase(g);
    return st;
}

enDateiStatus DictDateiLaden(Dictionary& dict, const QString& path, const QString& kind)
{
    return DateiLesen(path, [&](QIODevice& f) { return DictLesen(dict, f, kind); });
}

namespace {
bool MeldungenGehalten = false;
QStringList GehalteneMeldungen;

int SpeichernTiefe = 0;
// The files a save of everything could not write, told when it is done.
QStringList Gesammelt;

// One intention of the user may save everything several times: a page
// switch saves on leaving the page and again after the click, a box that
// stands lets the auto-save try again, and the clicks on the way to a
// machine slot (the machine page, its selection, the lock, the slot) each
// save. Each file such a save could not write is named once: the texts told
// are kept until the user begins something new, a key pressed, a window
// closed, something dropped, or a button pressed after a change was made
// since (a click that changes nothing tries the same save again, which the
// user has been told of). What happens inside a box or dialog (a deeper
// event loop) still belongs to the action that opened it.
class AktionsMeldungen : public QObject {
public:
    // True when `text` was told already in this action; else it counts as
    // told from now on.
    bool Gemeldet(const QString& text)
    {
        const int ebene = QThread::currentThread()->loopLevel();
        if (mTexte.isEmpty()) {
            mGeaendert = false;
            mEbene = ebene;
            qApp->installEventFilter(this);
        } else if (mTexte.contains(text)) {
            return true;
        }
        mEbene = std::min(mEbene, ebene);
        mTexte.insert(text);
        mGezeigt = true;
        return false;
    }
    // Whether the user's last input has brought a message of this action.
    // With nothing told yet, the next message is the first.
    bool Gezeigt() const { return !mTexte.isEmpty() && mGezeigt; }
    void Zeigen() { mGezeigt = true; }
    // Something was changed: a button pressed from now on begins anew.
    void Geaendert()
    {
        if (!mTexte.isEmpty())
            mGeaendert = true;
    }
    void Vergessen()
    {
        if (mTexte.isEmpty())
            return;
        mTexte.clear();
        mGeaendert = false;
        if (qApp)
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        if (QThread::currentThread()->loopLevel() > mEbene)
            return false;
        if (Eingabe(ziel, *e))
            mGezeigt = false;
        if (NeueAktion(ziel, *e))
            Vergessen();
        return false;
    }

private:
    // An input of the user: each asks for something, which a message may
    // answer once.
    static bool Eingabe(QObject* ziel, const QEvent& e)
    {
        switch (e.type()) {
        case QEvent::KeyPress:
            return !static_cast<const QKeyEvent&>(e).isAutoRepeat();
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Drop:
            return true;
        case QEvent::Close: {
            auto* w = qobject_cast<QWidget*>(ziel);
            return w && w->isWindow();
        }
        default:
            return false;
        }
    }
    // A key (not one held down, whose press repeats), a drop or a window
    // closed begins anew; a click only after a change was made since.
    bool NeueAktion(QObject* ziel, const QEvent& e) const
    {
        const bool klick = e.type() == QEvent::MouseButtonPress || e.type() == QEvent::MouseButtonDblClick;
        return Eingabe(ziel, e) && (!klick || mGeaendert);
    }

    QSet<QString> mTexte;
    int mEbene = 0;
    bool mGeaendert = false;
    bool mGezeigt = false;
};

AktionsMeldungen& Aktion()
{
    static AktionsMeldungen a;
    return a;
}
}

void DateiFehlerMelden(const QString& text)
{
    if (MeldungenGehalten)
        GehalteneMeldungen << text;
    // Without an application there are no actions to tell apart.
    else if (SpeichernTiefe == 0 || !qApp)
        Msg(text);
    // A save of everything tells the files it could not write together,
    // once it is done: one click, one message.
    else if (!Aktion().Gemeldet(text))
        Gesammelt << text;
}

DateiMeldungenJeAktion::DateiMeldungenJeAktion()
{
    ++SpeichernTiefe;
}

DateiMeldungenJeAktion::~DateiMeldungenJeAktion()
{
    --SpeichernTiefe;
    if (!Gesammelt.isEmpty())
        Msg(std::exchange(Gesammelt, {}).join(KeyStrCR + KeyStrCR));
}

void DateiMeldungenVergessen()
{
    Aktion().Vergessen();
}

void NachMeldungSagen(const QString& text)
{
    if (qApp && Aktion().Gezeigt())
        return;
    if (qApp)
        Aktion().Zeigen();
    Msg(text);
}

void DateiAenderungNeu()
{
    if (qApp)
        Aktion().Geaendert();
}

void DateiMeldungenHalten()
{
    MeldungenGehalten = true;
}

void DateiMeldungenZeigen()
{
    MeldungenGehalten = false;
    // The start is one action: a file it tried to write more than once (the
    // tool table after its reading and again as the first page shows) is
    // named once.
    const QStringList meldungen = std::exchange(GehalteneMeldungen, {});
    for (const QString& m : meldungen)
        if (!qApp || !Aktion().Gemeldet(m))
            Msg(m);
}

QString TxtKeinProjekt()
{
    return ModEingabe::Sprache(QStringLiteral("Die Datei ist kein Kavel-Projekt:"),
                               QStringLiteral("The file is no Kavel project:"));
}

QString TxtKavelProjekt()
{
    return ModEingabe::Sprache(QStringLiteral("Kavel-Projekt"), QStringLiteral("Kavel project"));
}

QString TxtDateiZuGross(const QString& path)
{
    const QString z = QString::number(DateiMaxZeilen);
    const QString mb = QString::number(DateiMaxBytes >> 20);
    const QString zl = QString::number(DateiMaxZeilenLaenge >> 20);
    return ModEingabe::Sprache(QStringLiteral("Die Datei ist zu groß, um gelesen zu werden (mehr als %1 Zeilen "
                                              "oder %2 MB oder eine Zeile über %3 MB):").arg(z, mb, zl),
                               QStringLiteral("The file is too large to be read (more than %1 lines or %2 MB "
                                              "or a line over %3 MB):").arg(z, mb, zl))
           + MeldungsUmbruch + path;
}

QString TxtDateiUeberschreiben(const QString& name)
{
    return ModEingabe::Sprache(QStringLiteral("Datei ") + name + QStringLiteral(" bereits vorhanden !\rÜberschreiben ?"),
                               QStringLiteral("File ") + name + QStringLiteral(" already available !\rOverwrite ?"));
}

void DateiBeiseitelegen(const QString& path, enDateiStatus grund)
{
    if (!QFileInfo::exists(path))
        return;
    // A ".bad" already there may be the user's own, or an older file set
    // aside: it stays, and this one goes beside it under the next free name.
    // A link there takes the name too, also one to nowhere: a copy written
    // through it would land wherever it points.
    auto belegt = [](const QString& name) {
        const QFileInfo i(name);
        return i.exists() || i.isSymLink();
    };
    QString bad = path + QStringLiteral(".bad");
    for (int n = 1; belegt(bad); ++n)
        bad = path + QStringLiteral(".bad%1").arg(n);
    // A file too large to be read is moved aside rather than copied: it is
    // replaced by defaults right afterwards anyway.
    const bool zuGross = grund == enDateiStatus::ZuGross;
    // A pipe or a device is not copied (the copy would wait or never end):
    // it is kept as it is.
    const bool beiseite = QFileInfo(path).isFile() && (zuGross ? QFile::rename(path, bad) : QFile::copy(path, bad));
    const auto ohneEnde = std::find_if(OhneEnde.begin(), OhneEnde.end(), [&](const auto& o) { return o.first == path; });
    const enEndZeile ende = ohneEnde != OhneEnde.end() ? ohneEnde->second : enEndZeile::Da;
    OhneEnde.clear();
    QString text;
    if (zuGross)
        text = TxtDateiZuGross(path);
    else if (ende != enEndZeile::Da)
        text = TxtEndZeile(ende) + MeldungsUmbruch + path;
    else
        text = ModEingabe::Sprache(QStringLiteral("Die Datei ist unbrauchbar:"), QStringLiteral("The file is unusable:"))
               + MeldungsUmbruch + path;
    if (beiseite) {
        text += MeldungsUmbruch + ModEingabe::Sprache(QStringLiteral("Sie wird durch Vorgaben ersetzt. Der alte Inhalt liegt in "),
                                              QStringLiteral("It is replaced by defaults. Its old content is kept in "))
                + bad;
    } else {
        // Nothing of the user's file is lost: it stays until the user
        // changes what it holds.
        if (const auto g = GehalteneSuchen(path); g != Gehaltene.end())
            Gehaltene.erase(g);
        Gehaltene.push_back(path);
        text += MeldungsUmbruch + ModEingabe::Sprache(QStringLiteral("Eine Kopie war nicht möglich: die Datei bleibt, wie sie "
                                                              "ist. Kavel arbeitet mit Vorgaben und schreibt sie erst, "
                                                              "wenn Sie ihre Werte ändern."),
                                              QStringLiteral("A copy was not possible: the file stays as it is. Kavel "
                                                             "works with defaults and writes it only once you change "
                                                             "its values."));
    }
    DateiFehlerMelden(text);
}

}

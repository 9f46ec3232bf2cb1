// The key:value data files: writing a dictionary, reading one back, the
// loaders' marker test, and what happens to a file that is not recognised.
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStringConverter>
#include <QtDebug>

#include <algorithm>

namespace ModDiverses {

namespace {

constexpr qsizetype BlockGroesse = 1 << 20;

// Appends the UTF-8 form of `text` to `buf`; a line feed or carriage return
// inside it becomes a blank (their bytes never occur inside a multi-byte
// UTF-8 sequence, so they can be replaced after encoding).
void AnhaengenOhneUmbruch(QByteArray& buf, QStringEncoder& enc, const QString& text)
{
    const qsizetype alt = buf.size();
    const qsizetype max = enc.requiredSpace(text.size());
    buf.resize(alt + max);
    char* anfang = buf.data() + alt;
    char* ende = enc.appendToBuffer(anfang, text);
    buf.resize(ende - buf.data());
    for (char* p = buf.data() + alt; p != buf.data() + buf.size(); ++p)
        if (*p == '\n' || *p == '\r')
            *p = ' ';
}

// Stores one line (without its line end) into the dictionary.
void ZeileAblegen(Dictionary& dict, const char* z, qsizetype n)
{
    if (n > 0 && z[n - 1] == '\r')
        --n;
    if (n <= 0) {
        dict.set(QString(), QString());
        return;
    }
    const char* doppel = static_cast<const char*>(memchr(z, ':', size_t(n)));
    if (!doppel) {
        dict.set(QString::fromUtf8(z, n), QString());
        return;
    }
    const qsizetype k = doppel - z;
    dict.set(QString::fromUtf8(z, k), QString::fromUtf8(doppel + 1, n - k - 1));
}

}

bool Dict_Speichern(const Dictionary& dict, const QString& path)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QStringEncoder enc(QStringEncoder::Utf8);
    QByteArray buf;
    buf.reserve(BlockGroesse + 4096);
    for (const auto& [key, value] : dict) {
        AnhaengenOhneUmbruch(buf, enc, key);
        buf.append(':');
        AnhaengenOhneUmbruch(buf, enc, value);
        buf.append('\n');
        if (buf.size() >= BlockGroesse) {
            if (f.write(buf) != buf.size()) {
                f.cancelWriting();
                return false;
            }
            buf.resize(0);
        }
    }
    if (!buf.isEmpty() && f.write(buf) != buf.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool Dict_Laden(Dictionary& dict, QIODevice& stream)
{
    dict.clear();
    QByteArray block(BlockGroesse, Qt::Uninitialized);
    // A file (not a pipe) is counted first, so the dictionary is sized once.
    if (!stream.isSequential()) {
        const qint64 start = stream.pos();
        qsizetype zeilen = 1;
        for (qint64 n; (n = stream.read(block.data(), block.size())) > 0;)
            zeilen += std::count(block.constData(), block.constData() + n, '\n');
        if (!stream.seek(start)) {
            stream.close();
            return false;
        }
        dict.reserve(zeilen);
    }
    QByteArray rest;     // start of a line whose end is still to come
    bool zeileGelesen = false;
    bool ok = true;
    for (;;) {
        const qint64 n = stream.read(block.data(), block.size());
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        const char* p = block.constData();
        const char* ende = p + n;
        if (!rest.isEmpty()) {
            const char* lf = static_cast<const char*>(memchr(p, '\n', size_t(ende - p)));
            if (!lf) {
                rest.append(p, ende - p);
                continue;
            }
            rest.append(p, lf - p);
            ZeileAblegen(dict, rest.constData(), rest.size());
            zeileGelesen = true;
            rest.clear();
            p = lf + 1;
        }
        while (p < ende) {
            const char* lf = static_cast<const char*>(memchr(p, '\n', size_t(ende - p)));
            if (!lf) {
                rest.append(p, ende - p);
                break;
            }
            ZeileAblegen(dict, p, lf - p);
            zeileGelesen = true;
            p = lf + 1;
        }
    }
    // The last line may lack its line feed; and the first read counts as a
    // line even when nothing followed the marker line.
    if (!rest.isEmpty() || !zeileGelesen)
        ZeileAblegen(dict, rest.constData(), rest.size());
    stream.close();
    return ok;
}

bool MarkerTest(const QString& line, const QString& kind)
{
    return line.contains(QStringLiteral("_") + kind + QStringLiteral(":"), Qt::CaseSensitive);
}

enDateiStatus DictDateiLaden(Dictionary& dict, const QString& path, const QString& kind)
{
    QFileInfo info(path);
    if (!info.exists())
        return enDateiStatus::Fehlt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return enDateiStatus::Fremd;
    QByteArray erste = f.readLine();
    if (erste.endsWith('\n'))
        erste.chop(1);
    if (erste.endsWith('\r'))
        erste.chop(1);
    if (!MarkerTest(QString::fromUtf8(erste), kind))
        return enDateiStatus::Fremd;
    Dictionary neu;
    if (!Dict_Laden(neu, f))
        return enDateiStatus::Fremd;
    dict = std::move(neu);
    return enDateiStatus::Geladen;
}

void DateiFehlerMelden(const QString& text)
{
    Msg(text);
}

void DateiBeiseitelegen(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    const QString bad = path + QStringLiteral(".bad");
    QFile::remove(bad);
    const bool kopiert = QFile::copy(path, bad);
    QString text = ModEingabe::Sprache(QStringLiteral("Die Datei ist unbrauchbar und wird durch Vorgaben ersetzt:"),
                                       QStringLiteral("The file is unusable and is replaced by defaults:"))
        + KeyStrCR + path;
    if (kopiert)
        text += KeyStrCR + ModEingabe::Sprache(QStringLiteral("Der alte Inhalt liegt in "),
                                              QStringLiteral("Its old content is kept in ")) + bad;
    else
        text += KeyStrCR + ModEingabe::Sprache(QStringLiteral("Eine Kopie war nicht möglich."),
                                              QStringLiteral("A copy was not possible."));
    DateiFehlerMelden(text);
}

}

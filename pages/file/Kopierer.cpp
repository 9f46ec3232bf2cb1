#include "pages/file/Kopierer.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ModDatei {

namespace {

QString Verbinden(const QString& ordner, const QString& name)
{
    return ordner.endsWith(u'/') ? ordner + name : ordner + u'/' + name;
}

// Byte counts are 32-bit; a file of 2 GiB or more wraps.
int32_t Wrap32(int64_t v)
{
    return int32_t(uint32_t(uint64_t(v)));
}

QDateTime Geaendert(const QFileInfo& i)
{
    return i.fileTime(QFileDevice::FileModificationTime);
}

}

Kopierer::Kopierer(QObject* parent) : QObject(parent)
{
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    Uhr = [uhr] { return double(uhr->nsecsElapsed()) / 1000.0; };
}

void Kopierer::KopiereTickerStarten()
{
    KopiereTickerTime = Uhr() + TickerMikrosek;
}

bool Kopierer::KopiereTicker()
{
    if (Uhr() <= KopiereTickerTime)
        return false;
    KopiereTickerTime += TickerMikrosek;
    return true;
}

bool Kopierer::ZielInQuelle(const QString& quelle, const QString& ziel)
{
    const QString q = QFileInfo(quelle).canonicalFilePath();
    const QString z = QFileInfo(ziel).canonicalFilePath();
    if (q.isEmpty() || z.isEmpty())
        return false;
    if (q == QStringLiteral("/"))
        return true;
    return z == q || z.startsWith(q + u'/');
}

int32_t Kopierer::KopiereBaum(const QString& quelle, const QString& ziel)
{
    if (!QFileInfo(quelle).isDir() || !QFileInfo(ziel).isDir())
        return OrdnerFehlt;
    // A destination inside the tree would meet its own copies again and again.
    if (ZielInQuelle(quelle, ziel))
        return Fehler;
    emit Fortschritt(-2, QString());
    KopiereTickerStarten();
    const int32_t r = KopiereOrdner(quelle, ziel);
    if (r != 0)
        emit Fortschritt(r, QString());
    else
        emit Fortschritt(-1, QString());
    return r;
}

int32_t Kopierer::KopiereOrdner(const QString& quelle, const QString& ziel)
{
    const QFileInfoList eintraege =
        QDir(quelle).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& e : eintraege) {
        // Links are not followed: a link to a folder above would never end,
        // one to a file elsewhere is not part of the tree.
        if (!e.isSymLink() && !Auslassen.contains(QDir::cleanPath(e.absoluteFilePath()))) {
            const int32_t r = e.isDir() ? OrdnerSpiegeln(e, ziel) : e.isFile() ? DateiSpiegeln(e, ziel) : 0;
            if (r < 0)
                return r;
        }
        if (Abbruch)
            return AbbruchEsc;
    }
    return Fertig;
}

int32_t Kopierer::OrdnerSpiegeln(const QFileInfo& eintrag, const QString& ziel)
{
    const QString unter = Verbinden(ziel, eintrag.fileName());
    const QFileInfo zi(unter);
    if (!zi.isDir() && (zi.exists() || zi.isSymLink() || !QDir().mkdir(unter)))
        return Fehler; // the name is taken by a file, or no folder can be made
    return KopiereOrdner(eintrag.filePath(), unter);
}

int32_t Kopierer::DateiSpiegeln(const QFileInfo& eintrag, const QString& ziel)
{
    QString quellPfad = eintrag.filePath();
    if (quellPfad.endsWith(u'/'))
        quellPfad.chop(1);
    const QString zielPfad = Verbinden(ziel, eintrag.fileName());
    const QFileInfo zi(zielPfad);
    if (zi.exists() && !zi.isFile())
        return Fehler; // the name is taken by a folder
    const QDateTime quellZeit = Geaendert(eintrag);
    if (zi.exists() && quellZeit <= Geaendert(zi)) {
        emit Fortschritt(-1, quellPfad);
        return 0;
    }
    if (!KopiereDatei(quellPfad, ziel, eintrag.fileName()))
        return Fehler;
    // The copy takes the source's time, so the next run finds it up to date.
    QFile t(zielPfad);
    if (t.open(QIODevice::ReadOnly))
        t.setFileTime(quellZeit, QFileDevice::FileModificationTime);
    return 0;
}

bool Kopierer::KopiereDatei(const QString& quellPfad, QString zielOrdner, const QString& name)
{
    if (!QFileInfo(zielOrdner).isDir())
        return false;
    if (!zielOrdner.endsWith(u'/'))
        zielOrdner += u'/';
    QFile quelle(quellPfad);
    if (!quelle.exists() || !quelle.open(QIODevice::ReadOnly))
        return false;
    emit Fortschritt(Wrap32(quelle.size()), quellPfad);
    KopiereTickerStarten();

    QSaveFile ziel(zielOrdner + name);
    if (!ziel.open(QIODevice::WriteOnly))
        return false;
    int32_t summe = 0;
    QByteArray puffer;
    for (;;) {
        puffer = quelle.read(Block);
        if (puffer.isEmpty())
            break;
        if (ziel.write(puffer) != puffer.size() || !ziel.flush()) {
            ziel.cancelWriting();
            return false;
        }
        summe = Wrap32(int64_t(summe) + puffer.size());
        if (KopiereTicker())
            emit Fortschritt(summe, QString());
    }
    if (quelle.error() != QFileDevice::NoError) {
        ziel.cancelWriting();
        return false;
    }
    return ziel.commit();
}

}

#pragma once
// Helpers shared by the suites that work on real files in a temporary
// program folder: whole-file line reading and writing, and a hand clock for
// the auto-save countdown.
#include "core/DatenDateien.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Lauf.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace TestHilfe {

class HandUhr : public ModDiverses::ClassAutoSave::Uhr {
public:
    void Schalten(bool ein) override { mEin = ein; }
    bool Ein() const override { return mEin; }

private:
    bool mEin = false;
};

// No file changed, loading or remembered, and the auto-save countdown on the
// hand clock and stopped: the file state a fresh start has.
inline void DateiZustandZuruecksetzen()
{
    using namespace ModDiverses;
    TimerAutoSave.UhrSetzen(std::make_unique<HandUhr>());
    PrjGeandert = false;
    CfgGeandert = false;
    MaschGeandert = false;
    WkzGeandert = false;
    WkzKorGeandert = false;
    AutoSaveTimer = 0;
    PrjLaedt = false;
    // No run holds the project back from its saves.
    LaufAktiv(false);
    for (auto& d : FilePrjBak)
        d.clear();
    FileCfg.clear();
    FilePrj.clear();
    FileMas.clear();
    FileWkz.clear();
    FileWkzKor.clear();
    LtzDatei.clear();
    LtzDateiIdx = -1;
    PrjDateiName.clear();
    GehalteneDateienVergessen();
    DateiMeldungenVergessen();
}

// The lines of a text file without the final line feed; none when missing.
inline QStringList DateiZeilen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString s = QString::fromUtf8(f.readAll());
    if (s.endsWith(u'\n'))
        s.chop(1);
    return s.split(u'\n');
}

// The three-tool table of the fuzz corpus: a cutter, a graver and a laser
// whose radius is 0 (as if its spot were unknown); fewer tools than the
// program writes.
inline QByteArray DreiWerkzeuge()
{
    QFile f(QStringLiteral(KAVEL_SOURCE_DIR "/fuzz/korpus/wkztabelle/werkzeug_1-3.dat"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The bytes of a file; none when missing.
inline QByteArray DateiLesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void DateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    f.write(inhalt);
}

// Gives the entry (a file, a folder or a link itself, not what it points to)
// the time of its last change `sek` seconds ago.
inline void Altern(const QString& pfad, int64_t sek)
{
    timespec zeiten[2];
    ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &zeiten[0]), 0);
    zeiten[0].tv_sec -= time_t(sek);
    zeiten[1] = zeiten[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, AT_SYMLINK_NOFOLLOW), 0)
        << pfad.toStdString();
}

// Fills the file system that holds `ordner` to its last block; the filler
// stays until the file system goes.
inline void Fuellen(const QString& ordner)
{
    const QByteArray name = QFile::encodeName(ordner + QStringLiteral("/Fueller"));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray block(4096, 'x');
    for (qsizetype n = block.size(); n > 0;) {
        const ssize_t w = ::write(fd, block.constData(), size_t(n));
        if (w < 0) {
            EXPECT_EQ(errno, ENOSPC);
            break;
        }
        // What a block did not take is tried alone, down to a single byte.
        n = w == n ? n : n - w;
    }
    ::close(fd);
}

// Writes `datei` as a drawing of one closed 40 mm square in one colour
// (DXF lines) and returns its path.
inline QString QuadratDxfSchreiben(const QString& datei)
{
    QString dxf = QStringLiteral("0\nSECTION\n2\nENTITIES\n");
    const int ecken[5][2] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        dxf += QStringLiteral("0\nLINE\n8\n0\n62\n1\n10\n%1\n20\n%2\n30\n0\n11\n%3\n21\n%4\n31\n0\n")
                   .arg(ecken[i][0])
                   .arg(ecken[i][1])
                   .arg(ecken[i + 1][0])
                   .arg(ecken[i + 1][1]);
    dxf += QStringLiteral("0\nENDSEC\n0\nEOF\n");
    DateiSchreiben(datei, dxf.toLatin1());
    return datei;
}

}

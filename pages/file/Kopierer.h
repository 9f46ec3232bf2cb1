#pragma once
// The backup walk: mirrors a folder tree into a destination folder without
// deleting anything there. A file is copied when the destination lacks it or
// holds an older one, and then gets the source's modification time. The walk
// runs on a thread of its own and reports through queued signals, with the
// codes of the file page's progress line:
//   size >= 0 and the source path   a file starts (counted under both counts)
//   bytes >= 0 and an empty text    progress within that file
//   -1 and the source path          a file is up to date (counted under total)
//   -1 and an empty text            the walk is done
//   -3                              stopped by Escape
//   -4                              a file or folder could not be read or written
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>

class QFileInfo;

namespace ModDatei {

class Kopierer : public QObject {
    Q_OBJECT
public:
    // Result codes of the walk besides the progress codes.
    static constexpr int32_t Fertig = 0;
    static constexpr int32_t AbbruchEsc = -3;
    static constexpr int32_t Fehler = -4;
    static constexpr int32_t OrdnerFehlt = -5; // source or destination missing
    static constexpr int64_t Block = 16384;
    static constexpr double TickerMikrosek = 250000.0;

    explicit Kopierer(QObject* parent = nullptr);

    // Set from any thread: the walk ends after the entry in progress.
    std::atomic<bool> Abbruch{false};
    // Files the walk leaves out (absolute paths), set before it starts: a
    // file that only the running program may hold, as its lock.
    QStringList Auslassen;

    // Mirrors the tree: OrdnerFehlt when either folder is missing or no
    // folder (nothing is reported then); otherwise the walk is reported from
    // its reset on and ends with its end code (-1 with an empty text, -3 or
    // -4), which is also the result (0 for a completed walk).
    int32_t KopiereBaum(const QString& quelle, const QString& ziel);
    // One folder, recursively: 0, -3 or -4.
    int32_t KopiereOrdner(const QString& quelle, const QString& ziel);
    // One file into the destination folder under `name`: false when the
    // folder or the source is missing or a read or write fails. The target
    // is written beside itself and renamed into place when complete.
    bool KopiereDatei(const QString& quellPfad, QString zielOrdner, const QString& name);

    // The progress ticker: writing restarts it 250 ms from now; reading gives
    // true once the deadline has passed and moves the deadline on by 250 ms
    // from where it was (so after a stall several reads in a row give true).
    void KopiereTickerStarten();
    bool KopiereTicker();
    double KopiereTickerTime = 0;
    // The clock in microseconds; tests set their own.
    std::function<double()> Uhr;

    // True when `ziel` is `quelle` or lies inside it (links resolved).
    static bool ZielInQuelle(const QString& quelle, const QString& ziel);

signals:
    void Fortschritt(int32_t code, const QString& text);

private:
    int32_t OrdnerSpiegeln(const QFileInfo& eintrag, const QString& ziel);
    int32_t DateiSpiegeln(const QFileInfo& eintrag, const QString& ziel);
};

}

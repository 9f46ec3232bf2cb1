// The run log: lines collected in memory, written as a whole to the file
// "Protokoll.txt" beside the program folder.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"

#include <QByteArray>
#include <QDebug>
#include <QSaveFile>

namespace ModContCls {

void Protokoll(const QString& zeile)
{
    ProtokollDat.append(zeile);
}

bool ProtokollSpeichern()
{
    ProtokollDat.append(QStringLiteral("MasStat ") + ProtokollStat);
    ProtokollDat.append(QStringLiteral("Close"));

    // The log is written at shutdown and from the error handler: a failure
    // here must neither throw nor ask anything, so it is only reported on the
    // console and the caller goes on.
    if (ModDiverses::AppPath.isEmpty())
        return false; // the folders are not known yet
    try {
        QByteArray inhalt;
        for (const QString& z : std::as_const(ProtokollDat)) {
            inhalt += z.toUtf8();
            inhalt += '\n';
        }
        QSaveFile f(ModDiverses::AppPath + QStringLiteral("Protokoll.txt"));
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit()) {
            qWarning().noquote() << "Run log could not be written:" << f.fileName() << f.errorString();
            return false;
        }
        return true;
    } catch (...) {
        qWarning() << "Run log could not be written";
        return false;
    }
}

}

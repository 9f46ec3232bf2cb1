#include "model/Rechenumfang.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "text/ClassText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <cassert>
#include <mutex>

namespace ModClass {

namespace {

struct Stand {
    std::mutex sperre;
    int tiefe = 0;           // open computations, nested
    int64_t verbraucht = 0;  // cells taken
    QStringList zeilen;      // what was refused, each once, in order
};

Stand& S()
{
    static Stand s;
    return s;
}

// Whether the caller runs on the user-interface thread (or no application
// has been made, as in some tools).
[[maybe_unused]] bool AufUiFaden()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// A message names at most this many refusals, then how many more.
constexpr qsizetype MaxZeilen = 12;

void Notieren(const QString& zeile)
{
    Stand& s = S();
    const std::lock_guard<std::mutex> l(s.sperre);
    // Outside a computation nobody would report it.
    assert(s.tiefe > 0);
    if (!s.zeilen.contains(zeile))
        s.zeilen << zeile;
}

void Melden(const QStringList& zeilen)
{
    using ModEingabe::Sprache;
    QString t = Sprache(QStringLiteral("Nicht berechnet und nicht gefräst, da über den Grenzen einer Berechnung:"),
                        QStringLiteral("Not computed and not milled, as beyond the limits of one computation:"));
    for (qsizetype i = 0; i < zeilen.size() && i < MaxZeilen; ++i)
        t += QStringLiteral("\n- ") + zeilen[i];
    if (zeilen.size() > MaxZeilen)
        t += QStringLiteral("\n") + Sprache(QStringLiteral("... und %1 weitere"), QStringLiteral("... and %1 more"))
                                        .arg(zeilen.size() - MaxZeilen);
    ModDiverses::Msg(t, QString(), ModDiverses::MsgOK);
}

}

Rechnung::Rechnung()
{
    assert(AufUiFaden());
    Stand& s = S();
    const std::lock_guard<std::mutex> l(s.sperre);
    if (s.tiefe++ == 0) {
        s.verbraucht = 0;
        s.zeilen.clear();
    }
}

Rechnung::~Rechnung()
{
    assert(AufUiFaden());
    Stand& s = S();
    QStringList zeilen;
    {
        const std::lock_guard<std::mutex> l(s.sperre);
        if (--s.tiefe > 0)
            return;
        zeilen.swap(s.zeilen);
        s.verbraucht = 0;
    }
    if (!zeilen.isEmpty())
        Melden(zeilen);
}

bool Rechnung::Zellen(int64_t zellen, const std::function<QString()>& wer)
{
    Stand& s = S();
    {
        const std::lock_guard<std::mutex> l(s.sperre);
        assert(s.tiefe > 0);
        if (zellen >= 0 && zellen <= Grenzen.Zellen - s.verbraucht) {
            s.verbraucht += zellen;
            return true;
        }
    }
    Notieren(ModEingabe::Sprache(QStringLiteral("%1: %2 Rasterpunkte (alle Taschen und Füllungen zusammen "
                                                "höchstens %3)"),
                                 QStringLiteral("%1: %2 raster points (all pockets and fills together at "
                                                "most %3)"))
                 .arg(wer())
                 .arg(zellen)
                 .arg(Grenzen.Zellen));
    return false;
}

void Rechnung::ZuVieleDurchgaenge(const QString& wer, int64_t durchgaenge, int64_t minSchritt)
{
    const QString mm = QString::number(double(minSchritt) / 1000.0, 'f', 3);
    Notieren(ModEingabe::Sprache(QStringLiteral("%1: %2 Tiefendurchgänge (höchstens %3; Zustellung "
                                                "mindestens %4 mm)"),
                                 QStringLiteral("%1: %2 depth passes (at most %3; pass step at least %4 mm)"))
                 .arg(wer)
                 .arg(durchgaenge)
                 .arg(Grenzen.Durchgaenge)
                 .arg(mm));
}

int64_t Rechnung::Verbraucht()
{
    Stand& s = S();
    const std::lock_guard<std::mutex> l(s.sperre);
    return s.tiefe > 0 ? s.verbraucht : 0;
}

QString Rechnung::Name(const ClassPfad& pfad)
{
    using ModEingabe::Sprache;
    if (pfad.IstSpezFkt == 4) {
        const auto& prj = ModContCls::CPrj;
        const int32_t n = pfad.TextNr;
        QString txt;
        if (prj && n >= 0 && size_t(n) < prj->ClsText.size() && prj->ClsText[size_t(n)])
            txt = prj->ClsText[size_t(n)]->Txt.left(20);
        return Sprache(QStringLiteral("Text \"%1\""), QStringLiteral("Text \"%1\"")).arg(txt);
    }
    return Sprache(QStringLiteral("Pfad %1"), QStringLiteral("Path %1")).arg(int64_t(pfad.PfadNr) + 1);
}

}

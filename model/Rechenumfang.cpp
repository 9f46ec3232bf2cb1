#include "model/Rechenumfang.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "text/ClassText.h"

#include <QCoreApplication>
#include <QSet>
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
    int64_t positionen = 0;  // machine positions taken
    QStringList zeilen;      // what was refused, each once, in order
    QSet<QString> bekannt;   // the same, to look up: tens of thousands of paths may be refused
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
    if (!s.bekannt.contains(zeile)) {
        s.bekannt.insert(zeile);
        s.zeilen << zeile;
    }
}

// Takes `n` from the budget `grenze` of which `verbraucht` is taken. False
// when it would exceed what is left: nothing is taken, and the line `zeile`
// makes is noted.
bool AusDemBudget(int64_t n, int64_t grenze, int64_t Stand::*verbraucht, const std::function<QString()>& zeile)
{
    Stand& s = S();
    {
        const std::lock_guard<std::mutex> l(s.sperre);
        assert(s.tiefe > 0);
        if (n >= 0 && n <= grenze - s.*verbraucht) {
            s.*verbraucht += n;
            return true;
        }
    }
    Notieren(zeile());
    return false;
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
        s.positionen = 0;
        s.zeilen.clear();
        s.bekannt.clear();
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
        s.bekannt.clear();
        s.verbraucht = 0;
        s.positionen = 0;
    }
    if (!zeilen.isEmpty())
        Melden(zeilen);
}

bool Rechnung::Zellen(int64_t zellen, const std::function<QString()>& wer)
{
    return AusDemBudget(zellen, Grenzen.Zellen, &Stand::verbraucht, [&] {
        return ModEingabe::Sprache(QStringLiteral("%1: %2 Rasterpunkte (alle Taschen und Füllungen zusammen "
                                                  "höchstens %3)"),
                                   QStringLiteral("%1: %2 raster points (all pockets and fills together at "
                                                  "most %3)"))
            .arg(wer())
            .arg(zellen)
            .arg(Grenzen.Zellen);
    });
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

bool Rechnung::Positionen(int64_t positionen, const std::function<QString()>& wer)
{
    assert(AufUiFaden());
    return AusDemBudget(positionen, Grenzen.Positionen, &Stand::positionen, [&] {
        return ModEingabe::Sprache(QStringLiteral("%1: %2 Positionen (alle Pfade und Texte zusammen höchstens %3)"),
                                   QStringLiteral("%1: %2 positions (all paths and texts together at most %3)"))
            .arg(wer())
            .arg(positionen)
            .arg(Grenzen.Positionen);
    });
}

int64_t Rechnung::PositionenVerbraucht()
{
    Stand& s = S();
    const std::lock_guard<std::mutex> l(s.sperre);
    return s.tiefe > 0 ? s.positionen : 0;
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

#include "model/Rechenumfang.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/Regeln.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "text/ClassText.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace ModClass {

static_assert(MaxPfadAnteil == int64_t(PrjMaxPfade) * PfadAnteilPositionen,
              "the paths' share is bounded by that of the most paths a project may have");

namespace {

// The paths or texts a refusal being noted stands for, each counted once
// however often a computation refuses it. Most names stand for one item (a
// path is named by its number), and a computation may refuse tens of
// thousands of them: the first item is kept here, and only the others of
// its name take room in a set.
struct Wer {
    const void* erster = nullptr;
    QSet<const void*> weitere;
    // Adds `was` and returns how many items the refusal now stands for.
    int64_t Dazu(const void* was)
    {
        if (!erster)
            erster = was;
        else if (was != erster)
            weitere.insert(was);
        return 1 + weitere.size();
    }
};

struct Stand {
    std::mutex sperre;
    int tiefe = 0;                      // open computations, nested
    int64_t verbraucht = 0;             // cells taken
    int64_t positionen = 0;             // machine positions taken
    int64_t anteil = 0;                 // taken of their budget for the paths themselves
    int64_t striche = 0;                // taken of it for the texts' strokes
    QHash<const void*, bool> texte;     // the texts charged for their strokes: admitted?
    Pruefung ganz = Pruefung::Keine;    // kinds checked for every item
    // What was refused, each once, in order, and whom each line stands for;
    // the lines are handed over whole when the computation ends.
    Ablehnungen zeilen;
    std::vector<Wer> wer;
    // A refusal's kind and name -> its place in zeilen; the name shares the
    // text of the line.
    QHash<std::pair<uint8_t, QString>, size_t> index;
};

Stand& S()
{
    static Stand s;
    return s;
}

// Whether the caller runs on the user-interface thread (or no application
// has been made, as in some tools).
bool AufUiFaden()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// A message names at most this many refusals, then how many more.
constexpr qsizetype MaxZeilen = 12;

// Of two reasons for refusing items of one name, the one the line shows: the
// same whichever is noted first (threads note in any order), and with the
// same words the one with the larger numbers.
bool Vorrang(const QString& a, const QString& b)
{
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

// Notes that `was` (a path or text; none where each refusal of the name
// counts as the same item) is refused as `name` for `grund`. Items of one
// name and kind make one line, which says how many they are.
void Notieren(const QString& name, const QString& grund = QString(), Pruefung art = Pruefung::Keine,
              const void* was = nullptr)
{
    Stand& s = S();
    const std::lock_guard<std::mutex> l(s.sperre);
    // Outside a computation nobody would report it.
    KAVEL_REGEL(s.tiefe > 0, "a refusal noted outside an open computation");
    const std::pair<uint8_t, QString> schluessel(uint8_t(art), name);
    const auto it = s.index.constFind(schluessel);
    if (it == s.index.cend()) {
        s.index.insert(schluessel, s.zeilen.size());
        // Paths of one size refused one after another are refused for the
        // same reason: its text is kept once.
        const bool wieDavor = !s.zeilen.empty() && s.zeilen.back().Grund == grund;
        s.zeilen.push_back(Abgelehnt{name, wieDavor ? s.zeilen.back().Grund : grund, art, 1});
        Wer& w = s.wer.emplace_back();
        if (was)
            w.Dazu(was);
        return;
    }
    Abgelehnt& a = s.zeilen[*it];
    if (Vorrang(grund, a.Grund))
        a.Grund = grund;
    if (was)
        a.Anzahl = s.wer[*it].Dazu(was);
}

// Takes `n` from the budget `grenze` of which the member `verbraucht` is
// taken. False when it would exceed what is left: nothing is taken, and the
// item `was` is noted as `wer` names it, for the reason `grund` gives.
bool AusDemBudget(int64_t n, int64_t grenze, int64_t Stand::*verbraucht, Pruefung art, const void* was,
                  const std::function<QString()>& wer, const std::function<QString()>& grund)
{
    Stand& s = S();
    {
        const std::lock_guard<std::mutex> l(s.sperre);
        KAVEL_REGEL(s.tiefe > 0, "the budget drawn on outside an open computation");
        if (n >= 0 && n <= grenze - s.*verbraucht) {
            s.*verbraucht += n;
            return true;
        }
    }
    Notieren(wer(), grund(), art, was);
    return false;
}

// Why `positionen` machine positions were refused, with `anteil` of the
// budget taken for the paths themselves (their share and the texts'
// strokes).
QString PositionenGrund(int64_t positionen, int64_t anteil)
{
    return ModEingabe::Sprache(QStringLiteral("%1 Positionen (alle Pfade und Texte zusammen höchstens %2, "
                                              "davon %3 für die Pfade selbst)"),
                               QStringLiteral("%1 positions (all paths and texts together at most %2, "
                                              "%3 of them for the paths themselves)"))
        .arg(positionen)
        .arg(Grenzen.Positionen)
        .arg(anteil);
}

// The same refusals, in any order. Compared through their addresses: a
// computation may refuse tens of thousands, and the lists are not copied.
bool Gleich(const Ablehnungen& a, const Ablehnungen& b)
{
    if (a.size() != b.size())
        return false;
    auto geordnet = [](const Ablehnungen& l) {
        std::vector<const Abgelehnt*> z;
        z.reserve(l.size());
        for (const Abgelehnt& x : l)
            z.push_back(&x);
        std::sort(z.begin(), z.end(), [](const Abgelehnt* x, const Abgelehnt* y) {
            return std::tie(x->Art, x->Name, x->Grund, x->Anzahl) < std::tie(y->Art, y->Name, y->Grund, y->Anzahl);
        });
        return z;
    };
    const auto za = geordnet(a);
    const auto zb = geordnet(b);
    return std::equal(za.begin(), za.end(), zb.begin(), [](const Abgelehnt* x, const Abgelehnt* y) { return *x == *y; });
}

// What the project's user knows to be refused, after a computation that
// refused `neu` and checked the kinds `ganz` for every item: of those kinds
// only what it refused; of the others what was known, and what it refused
// besides (it checked only some of them). True when that differs from what
// was known: the user is then told.
bool Fortschreiben(Ablehnungen& bekannt, const Ablehnungen& neu, Pruefung ganz)
{
    Ablehnungen danach;
    for (const Abgelehnt& a : bekannt)
        if (!Enthaelt(ganz, a.Art))
            danach.push_back(a);
    // What was known of the kinds not checked whole; a line of `neu` has a
    // key of its own, so only these can name it already, and only when it
    // is of such a kind.
    const size_t behalten = danach.size();
    danach.reserve(behalten + neu.size());
    for (const Abgelehnt& a : neu) {
        const bool auchFrueher = !Enthaelt(ganz, a.Art)
                                 && std::any_of(danach.begin(), danach.begin() + ptrdiff_t(behalten),
                                                [&a](const Abgelehnt& b) { return b.Art == a.Art && b.Name == a.Name; });
        if (!auchFrueher)
            danach.push_back(a);
    }
    const bool anders = !Gleich(bekannt, danach);
    bekannt = std::move(danach);
    return anders;
}

}

QStringList AblehnungsZeilen(const Ablehnungen& zeilen)
{
    QStringList t;
    for (size_t i = 0; i < zeilen.size() && qsizetype(i) < MaxZeilen; ++i)
        t += zeilen[i].Text();
    if (qsizetype(zeilen.size()) > MaxZeilen)
        t += ModEingabe::Sprache(QStringLiteral("... und %1 weitere"), QStringLiteral("... and %1 more"))
                 .arg(qsizetype(zeilen.size()) - MaxZeilen);
    return t;
}

void Rechnung::Melden(const Ablehnungen& zeilen)
{
    using ModEingabe::Sprache;
    QString t = Sprache(QStringLiteral("Nicht berechnet und nicht gefräst, da über den Grenzen einer Berechnung:"),
                        QStringLiteral("Not computed and not milled, as beyond the limits of one computation:"));
    for (const QString& z : AblehnungsZeilen(zeilen))
        t += QStringLiteral("\n- ") + z;
    ModDiverses::Msg(t, QString(), ModDiverses::MsgOK);
}

QString Abgelehnt::Text() const
{
    QString t = Name;
    if (Anzahl > 1)
        t += QStringLiteral(" (%1 ×)").arg(Anzahl);
    if (!Grund.isEmpty())
        t += QStringLiteral(": ") + Grund;
    return t;
}

Rechnung::Rechnung(Pruefung ganz)
{
    KAVEL_REGEL(AufUiFaden(), "a computation opened, closed or drawn on off the user-interface thread");
    Stand& s = S();
    const std::lock_guard<std::mutex> l(s.sperre);
    if (s.tiefe++ == 0) {
        s.verbraucht = 0;
        s.positionen = 0;
        s.anteil = 0;
        s.striche = 0;
        s.texte.clear();
        s.zeilen.clear();
        s.wer.clear();
        s.index.clear();
        s.ganz = Pruefung::Keine;
    }
    s.ganz = s.ganz | ganz;
}

Rechnung::~Rechnung()
{
    KAVEL_REGEL(AufUiFaden(), "a computation opened, closed or drawn on off the user-interface thread");
    Stand& s = S();
    Ablehnungen zeilen;
    Pruefung ganz = Pruefung::Keine;
    {
        const std::lock_guard<std::mutex> l(s.sperre);
        if (--s.tiefe > 0)
            return;
        zeilen = std::exchange(s.zeilen, {});
        s.wer = {};
        s.index.clear();
        ganz = s.ganz;
        s.verbraucht = 0;
        s.positionen = 0;
        s.anteil = 0;
        s.striche = 0;
        s.texte.clear();
    }
    // Without a project (a tool's own computation) nothing is kept: every
    // refusal is told.
    const auto prj = ModContCls::CPrj;
    const bool neu = prj ? Fortschreiben(prj->Abgelehnte, zeilen, ganz) : true;
    // The project check lists what is refused now, without waiting for its
    // next run; listed before the message, so the button behind it shows it.
    if (neu && prj) {
        prj->AbgelehnteListen();
        ModDiverses::FehlerButAnzeigen();
    }
    if (neu && !zeilen.empty())
        Melden(zeilen);
}

bool Rechnung::Zellen(int64_t zellen, Pruefung art, const void* was, const std::function<QString()>& wer)
{
    return AusDemBudget(zellen, Grenzen.Zellen, &Stand::verbraucht, art, was, wer, [&] {
        return ModEingabe::Sprache(
                   QStringLiteral("%1 Rasterpunkte (alle Taschen und Füllungen zusammen höchstens %2)"),
                   QStringLiteral("%1 raster points (all pockets and fills together at most %2)"))
            .arg(zellen)
            .arg(Grenzen.Zellen);
    });
}

void Rechnung::ZuVieleDurchgaenge(const void* was, const QString& wer, int64_t durchgaenge, int64_t minSchritt)
{
    const QString mm = QString::number(double(minSchritt) / 1000.0, 'f', 3);
    Notieren(wer,
             ModEingabe::Sprache(QStringLiteral("%1 Tiefendurchgänge (höchstens %2; Zustellung mindestens %3 mm)"),
                                 QStringLiteral("%1 depth passes (at most %2; pass step at least %3 mm)"))
                 .arg(durchgaenge)
                 .arg(Grenzen.Durchgaenge)
                 .arg(mm),
             Pruefung::Durchgaenge, was);
}

bool Rechnung::Positionen(int64_t positionen, const void* was, const std::function<QString()>& wer)
{
    KAVEL_REGEL(AufUiFaden(), "a computation opened, closed or drawn on off the user-interface thread");
    Stand& s = S();
    int64_t anteil = 0;
    {
        const std::lock_guard<std::mutex> l(s.sperre);
        anteil = s.anteil + s.striche;
    }
    return AusDemBudget(positionen, Grenzen.Positionen - anteil, &Stand::positionen, Pruefung::Positionen, was, wer,
                        [&] { return PositionenGrund(positionen, anteil); });
}

bool Rechnung::Striche(int64_t anteil, const void* was, const std::function<QString()>& wer)
{
    KAVEL_REGEL(AufUiFaden(), "a computation opened, closed or drawn on off the user-interface thread");
    Stand& s = S();
    int64_t pfade = 0, genommen = 0, positionen = 0;
    {
        const std::lock_guard<std::mutex> l(s.sperre);
        const auto it = s.texte.constFind(was);
        if (it != s.texte.cend())
            return *it;
        pfade = s.anteil;
        genommen = s.anteil + s.striche;
        positionen = s.positionen;
    }
    // The strokes draw on what the paths' share and the positions leave.
    const bool zugelassen =
        AusDemBudget(anteil, Grenzen.Positionen - pfade - positionen, &Stand::striche, Pruefung::Positionen, was,
                     wer, [&] {
                         return ModEingabe::Sprache(QStringLiteral("Striche von "), QStringLiteral("strokes of "))
                                + PositionenGrund(anteil, genommen);
                     });
    const std::lock_guard<std::mutex> l(s.sperre);
    s.texte.insert(was, zugelassen);
    return zugelassen;
}

void Rechnung::PfadeAnrechnen(int64_t pfade)
{
    KAVEL_REGEL(AufUiFaden(), "a computation opened, closed or drawn on off the user-interface thread");
    Stand& s = S();
    const std::lock_guard<std::mutex> l(s.sperre);
    KAVEL_REGEL(s.tiefe > 0, "the paths' share taken outside an open computation");
    const int64_t frei = std::max<int64_t>(
        std::min(Grenzen.Positionen - s.anteil - s.striche - s.positionen, Grenzen.PfadAnteilHoechstens - s.anteil),
        0);
    const int64_t n = pfade > 0 && Grenzen.PfadAnteil > 0
                          ? (pfade > frei / Grenzen.PfadAnteil ? frei : pfade * Grenzen.PfadAnteil)
                          : 0;
    s.anteil += n;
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
            txt = prj->ClsText[size_t(n)]->Txt;
        return TextName(txt);
    }
    return Sprache(QStringLiteral("Pfad %1"), QStringLiteral("Path %1")).arg(int64_t(pfad.PfadNr) + 1);
}

QString Rechnung::TextName(const QString& txt)
{
    return ModEingabe::Sprache(QStringLiteral("Text \"%1\""), QStringLiteral("Text \"%1\"")).arg(txt.left(20));
}

const void* Rechnung::Was(const ClassPfad& pfad)
{
    if (pfad.IstSpezFkt == 4) {
        const auto& prj = ModContCls::CPrj;
        const int32_t n = pfad.TextNr;
        if (prj && n >= 0 && size_t(n) < prj->ClsText.size() && prj->ClsText[size_t(n)])
            return prj->ClsText[size_t(n)].get();
    }
    return &pfad;
}

}

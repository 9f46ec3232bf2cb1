#include "model/ClassWkzWechsler.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"

#include <algorithm>
#include <cstdlib>

namespace ModClass {

namespace {

// Corner and direction of the station row by layout format 0..8.
constexpr int32_t EckeTab[9] = {0, 0, 2, 1, 3, 0, 1, 2, 3};
constexpr int32_t RichtungTab[9] = {0, 1, 1, -1, -1, -2, -2, 2, 2};

// Two positions "a,b"; each within the travel, as the teaching keeps them.
bool LesePaar(const ModDiverses::Dictionary& d, const QString& key, int32_t& a, int32_t& b)
{
    const qsizetype i = d.indexOf(key);
    if (i < 0)
        return false;
    const QByteArrayView wert = d.valueUtf8(i);
    const qsizetype komma = wert.indexOf(',');
    if (komma < 0 || wert.indexOf(',', komma + 1) >= 0) {
        ModBereich::Notieren(key);
        return false;
    }
    bool ersetzt[2] = {false, false};
    a = ModBereich::Pruefen(wert.first(komma), ModBereich::Position, ersetzt[0]);
    b = ModBereich::Pruefen(wert.sliced(komma + 1), ModBereich::Position, ersetzt[1]);
    if (ersetzt[0] || ersetzt[1])
        ModBereich::Notieren(key);
    return true;
}

std::shared_ptr<ClassWkz> TabellenWkz(int32_t n)
{
    if (n < 0 || n >= int32_t(ModContCls::ClsWkz.size()))
        return nullptr;
    return ModContCls::ClsWkz[size_t(n)];
}

}

void WkzWechslerErstellen()
{
    if (!ModContCls::CWW)
        ModContCls::CWW = std::make_shared<ClassWkzWechsler>();
}

// ---- station entry ----

bool ClassWwWkz::WkzKompatibel(int32_t nr) const
{
    if (WkzNr != nr)
        return false;
    const auto t = TabellenWkz(nr);
    if (!t)
        return false;
    if (t->WkzTyp() != WkzTyp)
        return false;
    if (t->Radius != Radius)
        return false;
    if (WkzTyp == 2)
        return t->SpitzenWinkel == SpitzenWinkel;
    return true;
}

void ClassWwWkz::DictErstellen(ModDiverses::Dictionary& d, const QString& suffix) const
{
    d.set(QStringLiteral("WW_WTy") + suffix, WkzTyp);
    d.set(QStringLiteral("WW_WNr") + suffix, WkzNr);
    d.set(QStringLiteral("WW_WRd") + suffix, Radius);
    if (WkzTyp == 2)
        d.set(QStringLiteral("WW_WWi") + suffix, SpitzenWinkel);
}

void ClassWwWkz::DictAuslesen(const ModDiverses::Dictionary& d, const QString& suffix)
{
    // Type and tool number index the tool table and its type names.
    WkzTyp = ModBereich::Lesen(d, QStringLiteral("WW_WTy") + suffix, ModBereich::WkzTyp);
    WkzNr = ModBereich::Lesen(d, QStringLiteral("WW_WNr") + suffix, ModBereich::WkzNummer);
    // The snapshot is compared with the table's tool, whose radius the
    // reader holds within the machine's travel.
    Radius = ModBereich::Lesen(d, QStringLiteral("WW_WRd") + suffix, ModBereich::WkzLaenge);
    if (WkzTyp == 2)
        SpitzenWinkel = d.intValue(QStringLiteral("WW_WWi") + suffix, 0);
}

QString ClassWwWkz::Name() const
{
    QString s = (QStringLiteral(" ") + QString::number(WkzNr)).right(2);
    s += u' ' + ModEingabe::TxtWkzBezKurz.value(WkzTyp);
    if (WkzTyp != 0)
        s += ModEingabe::Fmt2(ModMathe::Wrap32(int64_t(Radius) * 2));
    return s;
}

// ---- changer ----

void ClassWkzWechsler::Leeren()
{
    *this = ClassWkzWechsler();
}

void ClassWkzWechsler::DictErstellen(ModDiverses::Dictionary& d) const
{
    d.set("WW_Mag_Anf", "---");
    d.set("WW_Typ", Typ);
    d.set("WW_Anz", AnzStationen);
    d.set("WW_WiM", WkzImMotor);
    d.set("WW_Frm", Format);
    d.set("WW_Abs", StatAbstand);
    d.set("WW_Sta", QString::number(PosStationEcke.x) + u',' + QString::number(PosStationEcke.y));
    d.set("WW_Abl", PosAblageZ);
    d.set("WW_Anf", QString::number(PosAnfahrenXY) + u',' + QString::number(PosAnfahrenZ));
    d.set("WW_Max", PosMaxWegXY);
    d.set("WW_Mag_End", "---");
    d.set("WW_Stat_Anf", "---");
    for (int32_t i = 1; i <= AnzStationen; ++i) {
        const QString suffix = u'_' + QString::number(i);
        if (size_t(i) < Station.size() && Station[size_t(i)])
            Station[size_t(i)]->DictErstellen(d, suffix);
        else
            ClassWwWkz().DictErstellen(d, suffix);
    }
    d.set("WW_Stat_End", "---");
}

void ClassWkzWechsler::DictErstellen() const
{
    DictErstellen(ModDiverses::FileMas);
}

void ClassWkzWechsler::DictAuslesen(const ModDiverses::Dictionary& d)
{
    DictAuslesen(d, {ModBereich::MaxVerfahrWeg, ModBereich::MaxVerfahrWeg});
}

void ClassWkzWechsler::DictAuslesen(const ModDiverses::Dictionary& d, const std::array<int32_t, 2>& reichweite)
{
    // Every value starts from the defaults, so nothing of the machine read
    // before survives a missing or malformed key.
    Leeren();
    namespace B = ModBereich;
    Typ = ModBereich::Lesen(d, "WW_Typ", B::MagTyp);
    // The station count sizes the arrays; a count beyond the tool table is
    // not a magazine this program can have written.
    AnzStationen = ModBereich::Lesen(d, "WW_Anz", B::MagStationen);
    WkzImMotor = ModBereich::Lesen(d, "WW_WiM", B::WkzNummer);
    Format = ModBereich::Lesen(d, "WW_Frm", B::MagFormat);
    StatAbstand = ModBereich::Lesen(d, "WW_Abs", B::MagStatAbstand);
    PosAblageZ = ModBereich::Lesen(d, "WW_Abl", B::Position);
    // With a magazine it is the travel of X.
    PosMaxWegXY = ModBereich::Lesen(d, "WW_Max", B::Position);
    // The stations lie within the axes (beyond the stretch a run may use):
    // the changer never goes to a place the travel refuses.
    if (LesePaar(d, "WW_Sta", PosStationEcke.x, PosStationEcke.y)) {
        PosStationEcke.x = ModBereich::Halten(PosStationEcke.x, QStringLiteral("WW_Sta"), 0, reichweite[0]);
        PosStationEcke.y = ModBereich::Halten(PosStationEcke.y, QStringLiteral("WW_Sta"), 0, reichweite[1]);
    }
    LesePaar(d, "WW_Anf", PosAnfahrenXY, PosAnfahrenZ);
    if (Typ == 1)
        PosAnfahrenXY = PosStationEcke.x;

    Station.assign(size_t(AnzStationen) + 1, nullptr);
    Status.assign(size_t(AnzStationen) + 1, ModMaschine::structWwStatus());
    for (int32_t i = 1; i <= AnzStationen; ++i) {
        auto e = std::make_shared<ClassWwWkz>(0);
        e->DictAuslesen(d, u'_' + QString::number(i));
        Station[size_t(i)] = e;
    }
    BerechnePositionen();
}

void ClassWkzWechsler::DictAuslesen()
{
    DictAuslesen(ModDiverses::FileMas);
}

void ClassWkzWechsler::EckeUndRichtungSetzen()
{
    const bool bekannt = Format >= 0 && Format <= 8;
    Ecke = bekannt ? EckeTab[Format] : 0;
    Richtung = bekannt ? RichtungTab[Format] : 0;
}

void ClassWkzWechsler::BerechnePositionen()
{
    if (Format >= 1 && Format <= 4)
        AchseEinfahren = 1;
    else if (Format >= 5 && Format <= 8)
        AchseEinfahren = 0;
    EckeUndRichtungSetzen();
}

int32_t ClassWkzWechsler::WW_PosStat(int32_t station)
{
    EckeUndRichtungSetzen();
    const int64_t k = (Richtung == -1 || Richtung == 2) ? int64_t(AnzStationen) - station : int64_t(station) - 1;
    const int64_t d = StatAbstand;
    switch (Richtung) {
    case 1:
        return ModMathe::Wrap32(PosStationEcke.x + k * d);
    case -1:
        return ModMathe::Wrap32(PosStationEcke.x - k * d);
    case 2:
        return ModMathe::Wrap32(PosStationEcke.y + k * d);
    case -2:
        return ModMathe::Wrap32(PosStationEcke.y - k * d);
    default:
        return 0;
    }
}

int32_t ClassWkzWechsler::WkzImMagazin(int32_t n) const
{
    for (int32_t s = 1; s <= AnzStationen && size_t(s) < Station.size(); ++s) {
        const auto& e = Station[size_t(s)];
        if (!e || e->WkzNr < 1 || e->WkzNr != n)
            continue;
        return e->WkzKompatibel(n) ? s : -1;
    }
    return 0;
}

void ClassWkzWechsler::WkzEintragen(int32_t station, int32_t n)
{
    const auto t = TabellenWkz(n);
    if (station < 1 || station > AnzStationen || size_t(station) >= Station.size() || !t)
        return;
    auto& e = Station[size_t(station)];
    if (!e)
        e = std::make_shared<ClassWwWkz>(0);
    e->WkzNr = n;
    e->WkzTyp = t->WkzTyp();
    e->Radius = t->Radius;
    e->SpitzenWinkel = t->SpitzenWinkel;
    ModDiverses::MaschSpeichern(true);
    DatenAnzeigen();
    MagazinTesten();
}

void ClassWkzWechsler::WkzEntfernen(int32_t station)
{
    if (station < 1 || station > AnzStationen || size_t(station) >= Station.size())
        return;
    auto& e = Station[size_t(station)];
    if (!e)
        e = std::make_shared<ClassWwWkz>(0);
    e->WkzNr = 0;
    e->WkzTyp = 0;
    e->Radius = 0;
    e->SpitzenWinkel = 0;
    ModDiverses::MaschSpeichern(true);
    DatenAnzeigen();
    MagazinTesten();
}

void ClassWkzWechsler::DatenAnzeigen()
{
    // Nothing of the model changes; the loading and set-up pages refresh
    // themselves from the changer.
    WwSeiten.Anzeigen();
}

int32_t ClassWkzWechsler::AktWkz() const
{
    // Row 0 of the station list is the spindle, not a station.
    const int32_t s = StatAuswahl;
    if (s < 1 || s > AnzStationen || size_t(s) >= Station.size() || !Station[size_t(s)])
        return 0;
    const int32_t nr = Station[size_t(s)]->WkzNr;
    return nr < 1 ? 0 : nr;
}

void ClassWkzWechsler::MagazinTesten()
{
    TxtFehler.clear();
    const int32_t last = int32_t(ModContCls::ClsWkz.size()) - 1;
    for (int32_t n = 1; n <= last; ++n) {
        StatTag[size_t(n)] = 0;
        StatText[size_t(n)].clear();
    }
    if (Typ == 0) {
        WwSeiten.Getestet();
        PrjTesten();
        return;
    }

    auto eintrag = [this](int32_t s) -> std::shared_ptr<ClassWwWkz> {
        return size_t(s) < Station.size() ? Station[size_t(s)] : nullptr;
    };

    for (int32_t s = 1; s <= AnzStationen; ++s) {
        const auto e = eintrag(s);
        if (e && e->WkzNr >= 1 && e->WkzNr <= last)
            StatText[size_t(e->WkzNr)] = (e->WkzNr == WkzImMotor ? QStringLiteral("M ") : QStringLiteral("S ")) + QString::number(s);
    }

    for (int32_t n = 1; n <= last; ++n) {
        const auto t = ModContCls::ClsWkz[size_t(n)];
        if (!t || !t->Verwendet)
            continue;
        const int32_t r = WkzImMagazin(n);
        if (r == 0 || r == -1) {
            StatTag[size_t(n)] = 2;
            StatText[size_t(n)] = QStringLiteral("???");
            TxtFehler << QStringLiteral("H4 W1,\t")
                    + ModEingabe::Sprache(QStringLiteral("Werkzeug ") + QString::number(n) + QStringLiteral(" nicht im Magazin"),
                                          QStringLiteral("Tool ") + QString::number(n) + QStringLiteral(" not in magazine"));
        }
    }

    if (Status.size() < size_t(AnzStationen) + 1)
        Status.resize(size_t(AnzStationen) + 1);
    for (int32_t s = 1; s <= AnzStationen; ++s)
        Status[size_t(s)] = ModMaschine::structWwStatus();

    const auto wahl = ModContCls::CWkzWahl;
    const int32_t k = wahl ? WkzImMagazin(wahl->WkzNr) : 0;
    StatAuswahl = k >= 1 ? k : -1;

    for (int32_t s = 1; s <= AnzStationen; ++s) {
        const auto e = eintrag(s);
        auto& r = Status[size_t(s)];
        // A station counts as empty by its tool number: a snapshot of a
        // contour-only tool still occupies its station.
        if (!e || e->WkzNr < 1) {
            // A tool recorded in a station, even one whose record no longer
            // matches the table (-1), is offered for no other station.
            if (k == 0)
                r.Eintrag = 1;
            continue;
        }
        if (e->WkzNr == WkzImMotor) {
            r.Wechsel = 1;
        } else {
            r.Wechsel = 2;
            r.Eintrag = 2;
        }
        if (!e->WkzKompatibel(e->WkzNr))
            r.Abweichung = 1;
    }
    WwSeiten.Getestet();
    // The project checks list what was found here.
    PrjTesten();
}

// ---- position tests of the set-up page ----

namespace {

int32_t VW(int32_t achse)
{
    const auto mas = ModContCls::CMas;
    return mas ? mas->VerfahrWeg(achse) : 0;
}

// The axis's whole travel: the corner station stands at the machine's end,
// beyond the farthest travel the spindle may use once a magazine is set.
int32_t VWMax(int32_t achse)
{
    const auto mas = ModContCls::CMas;
    return mas && achse >= 0 && achse <= 2 ? mas->VerfahrWegMax[size_t(achse)] : 0;
}

bool Innerhalb(int64_t v, int64_t min, int64_t max)
{
    return v >= min && v <= max;
}

// The rule a taught position broke, for the user: the axis, where it
// stands, the range it may take and why.
QString Regel(const QString& achse, int64_t wert, int64_t min, int64_t max, const QString& warum)
{
    using ModEingabe::Sprache;
    return Sprache(QStringLiteral("%1 %2 mm: erlaubt %3 bis %4 mm"), QStringLiteral("%1 %2 mm: allowed %3 to %4 mm"))
               .arg(achse, ModEingabe::Fmt2Genau(int32_t(std::clamp<int64_t>(wert, INT32_MIN, INT32_MAX))),
                    ModEingabe::Fmt2Weit(min), ModEingabe::Fmt2Weit(max))
           + (warum.isEmpty() ? QString() : QStringLiteral(" (") + warum + u')');
}

}

void ClassWkzWechsler::TesteInit()
{
    MarkStatEcke = {false, false, false};
    MarkAnfahren = {false, false};
    MarkMaxWeg = false;
    WwSeiten.Markiert();
}

bool ClassWkzWechsler::TestePosStatEcke(QStringList* gruende)
{
    using ModEingabe::Sprache;
    bool ok = true;
    const int64_t L = int64_t(AnzStationen) * StatAbstand;
    int64_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (Format == 6 || Format == 8) {
        xMin = int64_t(VWMax(0)) - 50000;
        xMax = VWMax(0);
        if (Format == 6) {
            yMin = int64_t(VW(1)) - L;
            yMax = VW(1);
        } else {
            yMin = 0;
            yMax = int64_t(VW(1)) - L;
        }
    }
    const bool ecke = Format == 6 || Format == 8;
    const auto& p = ModMaschine::M_Pos;
    if (!Innerhalb(p[0], xMin, xMax)) {
        MarkStatEcke[0] = true;
        ok = false;
        if (gruende)
            *gruende << Regel(QStringLiteral("X"), p[0], xMin, xMax,
                              ecke ? Sprache(QStringLiteral("in den letzten 50 mm des Verfahrwegs"),
                                             QStringLiteral("within the last 50 mm of the travel"))
                                   : Sprache(QStringLiteral("für diese Lage des Magazins"),
                                             QStringLiteral("for this place of the magazine")));
    }
    if (!Innerhalb(p[1], yMin, yMax)) {
        MarkStatEcke[1] = true;
        ok = false;
        if (gruende)
            *gruende << Regel(QStringLiteral("Y"), p[1], yMin, yMax,
                              ecke ? Sprache(QStringLiteral("alle Stationen, Anzahl mal Abstand, im Verfahrweg"),
                                             QStringLiteral("every station, count times spacing, within the travel"))
                                   : Sprache(QStringLiteral("für diese Lage des Magazins"),
                                             QStringLiteral("for this place of the magazine")));
    }
    if (!Innerhalb(p[2], 10000, int64_t(VW(2)) - 20000)) {
        MarkStatEcke[2] = true;
        ok = false;
        if (gruende)
            *gruende << Regel(QStringLiteral("Z"), p[2], 10000, int64_t(VW(2)) - 20000,
                              Sprache(QStringLiteral("ab 10 mm, bis 20 mm vor dem Ende des Verfahrwegs"),
                                      QStringLiteral("from 10 mm up to 20 mm before the end of the travel")));
    }
    WwSeiten.Markiert();
    return ok;
}

bool ClassWkzWechsler::TestePosAnfahren(QStringList* gruende)
{
    using ModEingabe::Sprache;
    if (Typ == 0)
        return true;
    bool ok = true;
    const auto& p = ModMaschine::M_Pos;
    const int64_t xs = PosStationEcke.x;
    bool xOk = true;
    if (Typ == 1)
        xOk = p[0] == xs;
    else if (Typ == 2)
        xOk = Innerhalb(p[0], xs - 100000, xs - 10000);
    if (!xOk) {
        MarkAnfahren[0] = true;
        ok = false;
        if (gruende)
            *gruende << (Typ == 1 ? Regel(QStringLiteral("X"), p[0], xs, xs,
                                          Sprache(QStringLiteral("das X der Station-Ecke"),
                                                  QStringLiteral("the corner station's X")))
                                  : Regel(QStringLiteral("X"), p[0], xs - 100000, xs - 10000,
                                          Sprache(QStringLiteral("10 bis 100 mm vor dem X der Station-Ecke"),
                                                  QStringLiteral("10 to 100 mm before the corner station's X"))));
    }
    // The approach height lies at least 2 mm above the deposit height.
    if (!Innerhalb(p[2], 10000, int64_t(PosAblageZ) - 2000)) {
        MarkAnfahren[1] = true;
        ok = false;
        if (gruende)
            *gruende << Regel(QStringLiteral("Z"), p[2], 10000, int64_t(PosAblageZ) - 2000,
                              Sprache(QStringLiteral("ab 10 mm, mindestens 2 mm über der Ablage-Höhe"),
                                      QStringLiteral("from 10 mm, at least 2 mm above the deposit height")));
    }
    WwSeiten.Markiert();
    return ok;
}

bool ClassWkzWechsler::TestePosMaxWeg(QStringList* gruende)
{
    const int64_t xa = PosAnfahrenXY;
    if (Innerhalb(ModMaschine::M_Pos[0], xa - 200000, xa - 10000))
        return true;
    if (gruende)
        *gruende << Regel(QStringLiteral("X"), ModMaschine::M_Pos[0], xa - 200000, xa - 10000,
                          ModEingabe::Sprache(QStringLiteral("10 bis 200 mm vor dem X vor der Station"),
                                              QStringLiteral("10 to 200 mm before the X in front of the station")));
    MarkMaxWeg = true;
    WwSeiten.Markiert();
    return false;
}

bool ClassWkzWechsler::MagLenOk() const
{
    const int64_t L = int64_t(AnzStationen) * StatAbstand;
    if (std::abs(Richtung) == 1)
        return VW(0) >= L;
    if (std::abs(Richtung) == 2)
        return VW(1) >= L;
    return false;
}

}

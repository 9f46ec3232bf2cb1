// The machine keys of the teach-in panel: the two key tables, the two 30 ms
// polls and the commands they hand on (teach commands, milling commands,
// feed and speed overrides).
#include "pages/milling/Container_TeachIn.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/KeyState.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassPrj.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/FraesenSeiten.h"

#include <QCoreApplication>

namespace {

using ModClass::ClassKey;

// Key codes read outside the tables.
constexpr int32_t KeyNull = 82;      // keypad 0
constexpr int32_t KeyNullHaupt = 29; // 0 of the main block
constexpr int32_t KeyEscape = 53;

struct TeachZeile {
    int32_t code;
    const char* befehl;
    bool nurKeypad; // only with keypad type 1
};

// The teach keys in polling order.
const TeachZeile TeachTabelle[] = {
    {83, "M--0", false},  {85, "M+-0", false}, {89, "M-+0", false}, {92, "M++0", false}, {86, "M-00", false},
    {88, "M+00", false},  {84, "M0-0", false}, {91, "M0+0", false}, {18, "M--0", true},  {20, "M+-0", true},
    {26, "M-+0", true},   {25, "M++0", true},  {21, "M-00", true},  {22, "M+00", true},  {19, "M0-0", true},
    {28, "M0+0", true},   {175, "S+", false},  {76, "EN", false},   {69, "S+", false},   {78, "S-", false},
    {49, "V1", true},     {75, "V2", true},    {67, "V3", true},    {51, "V4", true},    {36, "EN", false},
    {115, "HO", false},   {122, "V1", false},  {120, "V2", false},  {99, "V3", false},   {118, "V4", false},
    {123, "M-00", false}, {124, "M+00", false}, {125, "M0-0", false}, {126, "M0+0", false}, {121, "M00+", false},
    {116, "M00-", false}, {27, "S-", false},
};

std::shared_ptr<ClassKey> Neu(int32_t code, const char* name, const char* shift = "")
{
    return std::make_shared<ClassKey>(code, QString::fromLatin1(name), QString::fromLatin1(shift));
}

void Byte(uint8_t b)
{
    ModMaschine::RS232().SchreibeByte(b);
}

bool Pausiert()
{
    return ModMaschine::F_Status == 4;
}

// The run sends its lines, or waits for them to be carried out, to a board
// that hears.
bool LaufSendet()
{
    using namespace ModMaschine;
    return ModDiverses::LaufAktiv() && (F_Status == 2 || F_Status == 6) && DrvOk && RS232().IstOffen();
}

// The board's hold stops the axes, not the laser: a laser run held by a key
// or under a box would burn into one spot for as long as the hold lasts, and
// a hold in a phase without the beam (the tool's end on its way to the change
// position, a tool change) would leave the run standing with nothing on the
// screen that names it. So a laser run is never held, in none of its phases.
// One that sends its lines is parked instead, as "Pause" parks it (the board
// lifts Z and switches the laser's power off), and waits there for "Weiter";
// in every other phase the hold gets nothing: the board hears only what the
// run itself sends. True when the hold was taken so.
bool LaserParkenStattHalten()
{
    auto* f = ModContCls::ContFraesen;
    if (!f || !Container_Fraesen::LaserLauf() || !ModDiverses::LaufAktiv())
        return false;
    if (f->FrsModus() != 8 && !Pausiert() && LaufSendet())
        f->ParkenStarten();
    return true;
}

} // namespace

double Container_TeachIn::Jetzt()
{
    return Uhr ? Uhr() : ModMaschine::MikroSek();
}

void Container_TeachIn::PollZuruecksetzen()
{
    LetztKeyNr = -1;
    KeyRepeat.clear();
    Pause = 0.0;
    Ticker = 0;
    LetztX = 0;
    LetztY = 0;
    mBoxStand = false;
    mBoxHalt = false;
    mBoxHaltNaechst = 0.0;
    mBedienerHalt = false;
    mHaltGemeldet = false;
}

void Container_TeachIn::Halten()
{
    if (LaserParkenStattHalten())
        return;
    Byte(131);
    mBedienerHalt = true;
    mHaltGemeldet = false;
}

void Container_TeachIn::Loslassen()
{
    Byte(132);
    mBedienerHalt = false;
    mHaltGemeldet = false;
}

void Container_TeachIn::HaltVerfolgen()
{
    using namespace ModMaschine;
    if (!mBedienerHalt)
        return;
    // Whoever lets the machine go (the restart key, the board's cycle-start
    // input, a park, the run's end) ends the operator's hold: the board
    // reports motion again after it had reported the hold.
    auto* f = ModContCls::ContFraesen;
    const bool geparkt = Pausiert() || (f && f->FrsModus() == 8);
    if (MaschStatus() == MasGestoppt && !geparkt) {
        mHaltGemeldet = true;
    } else if (mHaltGemeldet || geparkt || !ModDiverses::LaufAktiv()) {
        mBedienerHalt = false;
        mHaltGemeldet = false;
    }
}

void Container_TeachIn::KeyInit()
{
    CKeyTeach.clear();
    CKeyFrs.clear();
    const bool keypad = ModContCls::Cfg.Key == 1;
    for (const auto& z : TeachTabelle)
        if (!z.nurKeypad || keypad)
            CKeyTeach.push_back(Neu(z.code, z.befehl));

    CKeyFrs.push_back(Neu(69, "V+"));
    CKeyFrs.push_back(Neu(78, "V-"));
    CKeyFrs.push_back(Neu(67, "D+"));
    CKeyFrs.push_back(Neu(75, "D-"));
    CKeyESC = Neu(KeyEscape, "ES");
    CKeyEnter = Neu(36, "EN");
    CKeyEnterKP = Neu(76, "EN");
    CKeyFrs.push_back(CKeyESC);
    CKeyFrs.push_back(CKeyEnter);
    CKeyFrs.push_back(CKeyEnterKP);
    CKeyFrs.push_back(Neu(27, "V-", "D-"));
    CKeyFrs.push_back(Neu(175, "V+", "D+"));

    CKeyCycStart = Neu(117, "CS");
    CKeyCycHold = Neu(114, "CH");

    // A step repeat or continuous jog of the old table ends here: its index
    // may lie beyond the new one.
    LetztKeyNr = -1;
    MoveModus = MovSchritt;
}

void Container_TeachIn::TimerKeyTeach_Action()
{
    using namespace ModMaschine;
    if (ModDiverses::MsgBoxOffen || ModContCls::ContTeachIn != this)
        return;
    const Beschaeftigt b(*this);
    const bool shift = KeyState::ShiftUnten();
    if (auto* f = ModContCls::ContFraesen)
        f->PosSollOderMasch = 1;

    if (KeyState::TasteUnten(KeyNull) || KeyState::TasteUnten(KeyNullHaupt)) {
        MoveModus = MovDauer;
    } else if (MoveModus == MovDauer) {
        MoveModus = MovSchritt;
        LetztKeyNr = -1;
    }

    const int32_t anzahl = int32_t(CKeyTeach.size());
    const auto status = MaschStatus();
    if (ModDiverses::KeyFokus) {
        // Keys typed into a field are the field's: their edges are taken
        // here so that none of them acts once the field lets go, and a step
        // repeat or continuous jog under way ends.
        for (auto& k : CKeyTeach)
            k->Check(shift);
        LetztKeyNr = -1;
        if (MoveModus == MovWiederholen)
            MoveModus = MovSchritt;
    } else if (status == MasIdle && H_HandFreigabe) {
        if (MoveModus == MovSchritt || MoveModus == MovDauer) {
            LetztKeyNr = -1;
            for (int32_t i = 0; i < anzahl; ++i) {
                // The entry stays alive while its command runs, even when
                // the command rebuilds the tables.
                const KeyPtr k = CKeyTeach[size_t(i)];
                if (k->Check(shift) != 1)
                    continue;
                const QString name = k->Name();
                if (name.startsWith(QLatin1Char('M'))) {
                    LetztKeyNr = i;
                    KeyRepeat = name;
                    if (MoveModus == MovDauer) {
                        H_TeachPosMove(name);
                    } else {
                        H_TeachPosTippen(name);
                        if (H_HandSchrittwWahl <= 2) {
                            MoveModus = MovWiederholen;
                            Pause = Jetzt() + 500000.0;
                        }
                    }
                } else {
                    KeyTeach(name);
                }
                break;
            }
        } else if (MoveModus == MovWiederholen) {
            if (LetztKeyNr < 0 || LetztKeyNr >= anzahl) {
                MoveModus = MovSchritt;
                LetztKeyNr = -1;
            } else if (CKeyTeach[size_t(LetztKeyNr)]->Check(false) == 2) {
                if (Jetzt() > Pause) {
                    H_TeachPosTippen(KeyRepeat);
                    Pause = Jetzt() + (H_HandSchrittwWahl == 2 ? 100000.0 : 50000.0);
                }
            } else {
                LetztKeyNr = -1;
                MoveModus = MovSchritt;
            }
        }
    } else if (status == MasLaeuft) {
        if (MoveModus == MovDauer && LetztKeyNr >= 0) {
            if (LetztKeyNr < anzahl && CKeyTeach[size_t(LetztKeyNr)]->Check(false) == 2) {
                H_TeachPosMove(KeyRepeat);
            } else {
                LetztKeyNr = -1;
                MoveModus = MovSchritt;
            }
        }
    }

    if (++Ticker >= 11) {
        Ticker = 0;
        if (M_Pos[0] != LetztX || M_Pos[1] != LetztY) {
            LetztX = M_Pos[0];
            LetztY = M_Pos[1];
            if (auto* f = ModContCls::ContFraesen)
                f->PosAnzeigen();
        }
    }
}

void Container_TeachIn::TimerKeyFrs_Action()
{
    using namespace ModMaschine;
    if (ModContCls::ContTeachIn != this || !CKeyCycHold)
        return;
    const Beschaeftigt b(*this);
    HaltVerfolgen();
    if (ModDiverses::MsgBoxOffen || mBoxStand) {
        UnterBox();
        return;
    }

    // Escape pressed in a paused run: the cancel comes once it is let go.
    if (mEscWartet) {
        if (KeyState::TasteUnten(KeyEscape))
            return;
        mEscWartet = false;
        QCoreApplication::processEvents();
        if (auto* f = ModContCls::ContFraesen)
            f->ParkenGanzAbbrechen();
        return;
    }

    const bool shift = KeyState::ShiftUnten();
    const auto status = MaschStatus();
    if (status == MasLaeuft) {
        if (CKeyCycHold->Check(false) == 1) {
            Halten();
            return;
        }
        // Keep the entries alive while a command runs.
        const std::vector<KeyPtr> tabelle = CKeyFrs;
        for (const auto& k : tabelle) {
            const int32_t r = k->Check(shift);
            if (r == 1) {
                KeyFrs(k->Name());
                return;
            }
            if (r == -1)
                return;
        }
    } else if (status == MasGestoppt) {
        const KeyPtr esc = CKeyESC, enter = CKeyEnter, enterKP = CKeyEnterKP, start = CKeyCycStart;
        if (esc->Check(false) == 1) {
            Loslassen();
            KeyFrs(esc->Name());
        } else if (enter->Check(false) == 1 || enterKP->Check(false) == 1) {
            Loslassen();
            PauseMSek(40);
            Halten();
        } else if (start->Check(false) == 1) {
            Loslassen();
        }
        return;
    }

    if (Pausiert()) {
        const int32_t startMit = MaschStartMit();
        if (startMit == 1 || startMit == 2)
            if (auto* f = ModContCls::ContFraesen)
                f->ParkenWeiter();
    }
}

void Container_TeachIn::UnterBox()
{
    using namespace ModMaschine;
    // Counted: a box over another one (a failed save over the close
    // question) going leaves the one beneath standing.
    const bool offen = ModDiverses::MsgBoxOffen > 0;
    mBoxStand = offen;
    // The keys pressed while a box stands, and the one that answers it, are
    // the box's: their presses are taken here and act on the run neither now
    // nor once the box has gone (the Escape that answers "Nein" would park
    // the run). A key still held after the box reads as held, not pressed.
    // Only the hold key is the run's as ever: the machine stays held after
    // the answer.
    const bool shift = KeyState::ShiftUnten();
    for (const KeyPtr& k : CKeyFrs)
        k->Check(shift);
    CKeyCycStart->Check(false);
    auto* f = ModContCls::ContFraesen;
    const bool laeuft = LaufSendet();
    if (CKeyCycHold->Check(false) == 1 && laeuft && !(f && f->FrsModus() == 8))
        Halten();
    if (offen) {
        // Read after the hold key: in a laser run it has parked.
        if (!laeuft || !f || f->FrsModus() == 8)
            return;
        const auto status = MaschStatus();
        // A laser run moving or held under a box is parked, not held.
        if ((status == MasLaeuft || status == MasGestoppt) && LaserParkenStattHalten())
            return;
        // A box standing while the run streams holds the feed, as the hold
        // key does, for as long as it stands: the machine is never left
        // cutting with nobody able to stop it. The hold is repeated while the
        // board still reports motion (a line that had not begun to move when
        // it came is not held by it).
        if (status == MasLaeuft && Jetzt() >= mBoxHaltNaechst) {
            Byte(131);
            mBoxHalt = true;
            mBoxHaltNaechst = Jetzt() + 100000.0;
        }
        return;
    }
    // The last box has gone: the run goes on as before the first, unless
    // the operator held it (just before the box or under it), paused or
    // ended it meanwhile.
    if (mBoxHalt && !mBedienerHalt && laeuft && f && f->FrsModus() == 3 && !ModDiverses::KavelClose)
        Byte(132);
    mBoxHalt = false;
    mBoxHaltNaechst = 0.0;
}

void Container_TeachIn::KeyTeach(const QString& name)
{
    auto nullpUebernehmen = [] {
        if (auto* f = ModContCls::ContFraesen)
            Kavel::Seiten::Rufen(f->Seiten.NullpUebernehmen);
    };
    if (name == QLatin1String("EN")) {
        if (NullpPosOk)
            nullpUebernehmen();
    } else if (name == QLatin1String("HO")) {
        const auto prj = ModContCls::CPrj;
        if (NullpPosOk && prj && (TeachMatPos.x != prj->MatPos[0] || TeachMatPos.y != prj->MatPos[1])) {
            // "Ja" writes over the project's work zero: Return keeps it.
            if (ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Neue Position übernehmen ?"),
                                                     QStringLiteral("Apply new position ?")),
                                 QString(), ModDiverses::MsgJaNein, QString(), QString(), true))
                nullpUebernehmen();
        }
        ModMaschine::M_ZurWkzWechselPos();
    } else if (name == QLatin1String("S+") || name == QLatin1String("S-") || name == QLatin1String("V1") ||
               name == QLatin1String("V2") || name == QLatin1String("V3") || name == QLatin1String("V4")) {
        H_TeachParameter(name);
    }
}

void Container_TeachIn::KeyFrs(const QString& name)
{
    using namespace ModMaschine;
    const bool gestoppt = MaschStatus() == MasGestoppt;
    if (name == QLatin1String("ES")) {
        if (F_Status == 2 || F_Status == 6) {
            if (M_Pos[2] == 0)
                Halten();
            else if (auto* f = ModContCls::ContFraesen)
                f->ParkenStarten();
        } else if (F_Status == 4) {
            mEscWartet = true;
        }
    } else if (name == QLatin1String("V+") || name == QLatin1String("V-")) {
        if (!Pausiert() && !gestoppt)
            H_FraesenVorschub(name);
    } else if (name == QLatin1String("D+") || name == QLatin1String("D-")) {
        if (!Pausiert() && !gestoppt)
            H_FraesenDrehzahl(name);
    }
}

void Container_TeachIn::H_FraesenVorschub(const QString& name)
{
    const auto drv = ModMaschine::CDrv;
    if (!drv)
        return;
    if (name == QLatin1String("V+"))
        drv->VorschubOverride(1);
    else if (name == QLatin1String("V-"))
        drv->VorschubOverride(-1);
}

void Container_TeachIn::H_FraesenDrehzahl(const QString& name)
{
    const auto drv = ModMaschine::CDrv;
    if (!drv)
        return;
    if (name == QLatin1String("D+"))
        drv->DrehzahlOverride(1);
    else if (name == QLatin1String("D-"))
        drv->DrehzahlOverride(-1);
}

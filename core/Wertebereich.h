#pragma once
// The ranges of the values of the machine, drive, magazine, tool and
// correction files: what the field of each on the pages accepts, and the value
// a file without the key gives. The pages' fields and the files' readers both
// take them from here, so that a value read from a file is never one that its
// field would refuse, and nothing beyond them reaches the board.
#include "core/Dictionary.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ModBereich {

struct Bereich {
    int32_t Min;
    int32_t Max;
    int32_t Def; // a file without the key, or with no whole number for it
    // A choice from a list or a count: a value beyond the range takes the
    // default, not the nearer limit (which would be another choice).
    bool Wahl = false;
    constexpr int32_t Begrenzt(int32_t v) const { return std::clamp(v, Min, std::max(Min, Max)); }
    constexpr bool Enthaelt(int64_t v) const { return v >= Min && v <= Max; }
};

// The longest travel an axis may have, micrometres: depths, pass steps and
// positions are held within it, no machine can move further.
inline constexpr int32_t MaxVerfahrWeg = 2'000'000;
// The fastest feed of an axis, micrometres per second (1 m/s).
inline constexpr int32_t MaxVorschub = 1'000'000;

// ---- machine ----
inline constexpr Bereich Treiber{0, 1, 0, true};
// The homing side of an axis: 0 at coordinate 0, 1 at the end of its travel.
inline constexpr Bereich RefPosEcke{0, 1, 0, true};
inline constexpr Bereich RefPosEckeZ{0, 1, 1, true};
// The tool's lift before it travels, micrometres.
inline constexpr Bereich WkzRueckzug{1000, MaxVerfahrWeg, 2000};
// Park, tool change and measuring positions; each is held within its axis'
// travel as well.
inline constexpr Bereich Position{0, MaxVerfahrWeg, 0};
// The height of the length sensor's switching point over the reference of
// Z; a sensor set below the reference has a negative one. Held within the Z
// travel above as well.
inline constexpr Bereich WkzKorHoehe{-MaxVerfahrWeg, MaxVerfahrWeg, 0};
inline constexpr Bereich WkzKorAuto{0, 1, 0, true};
// The function of an input: normal, inverted, not there.
inline constexpr Bereich SchalterFkt{0, 2, 0, true};
// What starts a drive: mouse, cycle start, external.
inline constexpr Bereich StartMit{0, 2, 0, true};
inline constexpr Bereich DrehzPwmAnalog{0, 1, 0, true};
inline constexpr Bereich LetzterMotor{0, 2, 0, true};
inline constexpr Bereich WkzNummer{0, 50, 0, true};
inline constexpr Bereich InvPls{0, 1, 0, true};
// The measuring feed, micrometres per second; held between the start feed of
// Z and half its rapid feed as well.
inline constexpr Bereich VorschKor{1, MaxVorschub, 5000};

// ---- axes ----
inline constexpr Bereich VerfahrWeg{1000, MaxVerfahrWeg, 100000};
inline constexpr Bereich DrehRichtung{0, 1, 0, true};
inline constexpr Bereich Steigung{1000, 20000, 1000};
inline constexpr Bereich StepsUmdr{100, 50000, 200};
inline constexpr Bereich Beschleunig{10, 2000, 100};
inline constexpr Bereich VorschStart{1, MaxVorschub, 1000};
inline constexpr Bereich VorschEil{1, MaxVorschub, 20000};
inline constexpr Bereich VorschRef{1, MaxVorschub, 1000};

// ---- drives ----
inline constexpr Bereich MotOffset{-2000, 2000, 0};
inline constexpr Bereich DrehzMax{100, 100000, 1000};
// The minimum speed, within 0 and the drive's maximum.
inline constexpr Bereich DrehzMin{0, 100000, 0};
// Ramp-up time, whole seconds.
inline constexpr Bereich HochlaufDauer{0, 10, 1, true};
inline constexpr Bereich SaegeAchse{0, 1, 0, true};
inline constexpr Bereich SaegeRicht{0, 1, 0, true};
// PWM frequency, whole kHz.
inline constexpr Bereich PwmFreq{1, 8, 2, true};
inline constexpr Bereich KorTyp{0, 1, 0, true};
// The laser's spot, micrometres.
inline constexpr Bereich LaserPoint{10, 500, 10};

// ---- magazine ----
inline constexpr Bereich MagTyp{0, 2, 0, true};
inline constexpr Bereich MagStationen{0, 50, 0, true};
inline constexpr Bereich MagFormat{0, 8, 0, true};
inline constexpr Bereich MagStatAbstand{0, 200000, 0};
inline constexpr Bereich WkzTyp{0, 6, 0, true};

// ---- tools ----
inline constexpr Bereich WkzRadius{50, 10000, 50};
inline constexpr Bereich SpitzenWinkel{15, 90, 15};
inline constexpr Bereich WkzFarbe{0, 25, 0, true};
// The feed of a tool, micrometres per second.
inline constexpr Bereich WkzVorschXY{100, 50000, 100};
// The plunge feed in percent of the feed: the steps the tool page's menu
// offers, and between the first and the last any whole percent a file may
// hold (the menu offers such a percentage beside its steps).
inline constexpr std::array<int32_t, 18> VorschZProzStufen{10,  20,  30,  40,  50,  60,  70,  80,  90,
                                                           100, 110, 120, 130, 140, 150, 160, 180, 200};
inline constexpr Bereich VorschZProz{VorschZProzStufen.front(), VorschZProzStufen.back(), 100, true};
// The spindle speed, rpm; held within its drive's range as well.
inline constexpr Bereich WkzDrehzahl{0, 100000, 0};
inline constexpr Bereich JaNein{0, 1, 0, true};
// Depths, pass steps and radii of a tool's presets.
inline constexpr Bereich WkzLaenge{0, MaxVerfahrWeg, 0};
inline constexpr Bereich Eintauchen{0, 3, 0, true};
inline constexpr Bereich NachBearb{0, 4, 0, true};
inline constexpr Bereich AnzSchneiden{1, 4, 1, true};

// ---- paths, texts and groups of a project ----
// The three kinds of a path: open, closed, a circle (one vertex).
inline constexpr Bereich PfadTyp{0, 2, 0, true};
// An ordinary path or group, the fret board's two, the neck's, a text's.
inline constexpr Bereich SpezFkt{0, 4, 0, true};
// A path's or text's own value in place of its tool's preset; -1 follows
// the tool. Lengths are held within the travel.
inline constexpr Bereich EigeneLaenge{-1, MaxVerfahrWeg, -1};
// Inner corners, flush ends and the finish's depth: one of two, or the
// tool's.
inline constexpr Bereich EigeneWahl{-1, 1, -1, true};
inline constexpr Bereich EigeneNachBearb{-1, NachBearb.Max, -1, true};
// The depth reached at rapid feed.
inline constexpr Bereich EilTiefe{0, MaxVerfahrWeg, 0};
// On the contour, or beside it to the one or the other side.
inline constexpr Bereich FrsPos{-1, 1, 0, true};
// A path's feed in percent of its tool's: what the path page's menu offers.
inline constexpr Bereich PfadVorschubProz{20, 200, 100, true};
// Off, complete, with islands, raised, sunk, spiral.
inline constexpr Bereich TascheTyp{0, 5, 0, true};
// The colour of the drawing a path was imported from, -1 none.
inline constexpr Bereich ImpFarbe{-1, std::numeric_limits<int32_t>::max(), -1};

// A text's height, micrometres, within the travel; its width and spacing in
// tens of percent and its angle in quarter turns, as the text page's menus
// offer them.
inline constexpr Bereich TextHoehe{0, MaxVerfahrWeg, 1000};
inline constexpr Bereich TextBreite{3, 15, 10, true};
inline constexpr Bereich TextAbstand{0, 10, 3, true};
inline constexpr Bereich TextWinkel{0, 3, 0, true};
// The point of the text at its place: left, centre, right; baseline,
// middle, top.
inline constexpr Bereich TextHotSpot{-1, 1, 0, true};

// ---- the copies of a project ----
// The quarter turns of every copy, plain copies or rotated pairs, and the
// milling order's four patterns, as the copy page's buttons set them.
inline constexpr Bereich NutzEckeDrehen{0, 3, 0, true};
inline constexpr Bereich NutzPaarGedreht{0, 1, 0, true};
inline constexpr Bereich NutzReihenfolge{0, 3, 0, true};
// Columns and rows: at most the copies one grid holds. 0 is the record as it
// stands before any layout, which a project saved before its copies were
// laid out writes (a fret board made so); the next layout counts them from
// the material.
inline constexpr Bereich NutzAnzahl{0, 100000, 1, true};
// The pitches of the columns and rows, micrometres: what the copy page's
// distance fields and drags take (1 mm up to a material of 32 bits), the
// copy's size where the page sets it, 0 in a record never laid out. A file
// without them takes the project's size.
inline constexpr Bereich NutzAbstand{0, std::numeric_limits<int32_t>::max(), 0};
// The upward shift of the odd columns of rotated pairs: a drag keeps it
// between 0 and the copy's height less 1 mm, which lies below 0 for a copy
// under 1 mm.
inline constexpr Bereich NutzPaarVersatz{-1000, std::numeric_limits<int32_t>::max(), 0};

// ---- the import ----
// The margin an import lays round a drawing, micrometres: below 0 the project
// would be smaller than its drawing, of a negative size for a narrow one,
// which no project file holds; more than any travel is no margin.
inline constexpr Bereich ImportRand{0, MaxVerfahrWeg, 5000};

// ---- the project's own record ----
// The project's size: a drawing may be larger than any machine's travel
// (it is milled in copies or parts), not beyond 32 bits. The material's
// height is within the travel.
inline constexpr Bereich PrjGroesse{0, std::numeric_limits<int32_t>::max(), 10000};
inline constexpr Bereich MatHoehe{0, MaxVerfahrWeg, 0};
// The material's place on the machine, within the travel; the whole sheet
// (a file without it takes the project's size) and the corner of the
// nesting layout on it, as large as a drawing.
inline constexpr Bereich MatPosition{0, MaxVerfahrWeg, 0};
inline constexpr Bereich GesMaterial{0, std::numeric_limits<int32_t>::max(), 0};
inline constexpr Bereich EckePosition{-std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0};
// A place in the project: a text's place, the free zero point.
inline constexpr Bereich PrjKoordinate{-MaxVerfahrWeg, MaxVerfahrWeg, 0};
// A group's position: the middle of its drawing, which lies wherever its
// vertices may (a drawing wider than twice the travel has it beyond the
// travel), as the group page's fields take it.
inline constexpr Bereich GrpPosition{-std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0};
// The perforation: the width's seven choices, and the depth to which its
// bridges are cut, within the travel. The contour page's field, a drawing's
// import and the project file hold the depth in this one range.
inline constexpr Bereich PerforBreite{0, 6, 0, true};
inline constexpr Bereich PerforTiefe{0, MaxVerfahrWeg, 0};
// Margins to the milling path or to the contours.
inline constexpr Bereich RandTyp{0, 1, 0, true};
// A help line's place, -1 a free line.
inline constexpr Bereich HilfLinie{-1, MaxVerfahrWeg, -1};
// A drawing's colours not yet assigned: none, DXF, HPGL.
inline constexpr Bereich ImportFormat{0, 2, 0, true};
// An ordinary project, the fret board's two, the neck.
inline constexpr Bereich PrjSpezFkt{0, 3, 0, true};
// The zero point on the whole sheet or on a copy, that copy, and its nine
// grid places and the free one.
inline constexpr Bereich NullpMatNutz{0, 1, 0, true};
inline constexpr Bereich NullpNutzNr{0, 100000 - 1, 0, true};
inline constexpr Bereich NullpunktTyp{0, 9, 0, true};
// The record a path or text names as its group (the reader holds it within
// the groups the file has as well).
inline constexpr Bereich GruppenNr{0, 1000 - 1, 0};
// A vertex's coordinate: any 32-bit value, as the path data page takes it;
// a file's value beyond 32 bits is held at the limit instead of wrapping.
inline constexpr Bereich VecKoordinate{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0};

// ---- the fret board ----
// Lengths of the board (scale, borders, offsets, depths, the grid), within
// the travel; below 1 the extra and saw-off positions are none.
inline constexpr Bereich MensLaenge{0, MaxVerfahrWeg, 0};
// The frets: at most the rows a fret board has (MensMaxReihen).
inline constexpr Bereich MensBuende{0, 10000, 0};
// The nut's distance from the board's start: above 0 a row of its own,
// below 0 every fret moved towards the start.
inline constexpr Bereich MensVersatz{-MaxVerfahrWeg, MaxVerfahrWeg, 0};

// ---- the neck ----
// Lengths of the neck and its blank, within the travel; the distances of the
// profiles from the blank's edge may lie on either side of it.
inline constexpr Bereich GHLaenge{0, MaxVerfahrWeg, 0};
inline constexpr Bereich GHAbstand{-MaxVerfahrWeg, MaxVerfahrWeg, 0};
// The finishing feed in percent: what the feed button offers (a file without
// it is brought there by the size check).
inline constexpr Bereich GHVorschub{20, 200, 20};
// The sampling's spacing; the size check keeps it between 0.2 mm and the
// tool's radius.
inline constexpr Bereich GHAufloesung{0, MaxVerfahrWeg, 0};

// ---- tools, as a file's record holds them ----
inline constexpr Bereich WkzAusspitzen{0, 1, 0, true};
// The finish's kind as a record holds it; -1 sends the reader to the older
// keys.
inline constexpr Bereich NachBearbDatei{-1, NachBearb.Max, NachBearb.Def, true};
// A tool's value that may be 0, not set yet (the program writes it for a
// tool whose page was never shown, which sets it): its field's range and 0.
constexpr Bereich OderUngesetzt(const Bereich& b)
{
    return {0, b.Max, b.Def, b.Wahl};
}

// ---- tool lengths ----
inline constexpr Bereich WkzKorrektur{0, MaxVerfahrWeg, 0};

// ---- the keys of the project file ----
// Every key the project's writer writes, with what it holds: a number in a
// range of this table, a list of numbers (separated by commas) each in its
// own, a text, a count of records (which the reader refuses when the records
// do not bear it out), or a mark of a section. A record's keys are given by
// pattern, '#' standing for its number ("P#_WNr", "W#_VXY", "P#V#").
enum class Inhalt : uint8_t { Zahl, Liste, Text, Anzahl, Marke };
struct PrjSchluessel {
    const char* Muster;
    Inhalt Art;
    // Zahl: the first; Liste: each element's, Teile of them.
    std::array<Bereich, 5> Bereiche{};
    uint8_t Teile = 0;
};
// The whole table.
const std::vector<PrjSchluessel>& PrjSchluesselTabelle();
// The entry whose pattern the key fits; nullptr for a key the program never
// writes.
const PrjSchluessel* PrjSchluesselFinden(QByteArrayView key);
// The range of a number's key: the reader of a record of a single instance
// (the project's own, the fret board's, the neck's) takes each of its keys'
// ranges from here, so that what it reads is what the table says.
const Bereich& PrjBereich(QByteArrayView key);

// A file's value as a whole number: blanks, a sign, digits, blanks; beyond
// 64 bits it is held at their limit. Nothing for any other text ("NaN",
// "inf", "1e308", "12.5", "").
std::optional<int64_t> GanzeZahl(QByteArrayView text);

// The keys of the file being read whose values lay outside their range, in
// the order met. The loaders of the files clear it before and tell the user
// once afterwards.
inline QStringList Ersetzt;

// A value of a file within its range: a missing key gives the default; a
// value that is no whole number gives the default, one beyond the range the
// nearer limit, and sets `ersetzt`.
int32_t Pruefen(std::optional<QByteArrayView> wert, const Bereich& b, bool& ersetzt);
// Notes a key in Ersetzt (once).
void Notieren(const QString& key);
// The same for a value of a file given by its key in a dictionary.
int32_t Pruefen(std::optional<QByteArrayView> wert, const QString& key, const Bereich& b);
// A key of a file dictionary read so.
int32_t Lesen(const ModDiverses::Dictionary& d, const QString& key, const Bereich& b);
// A value read already (a part of a pair) or bounds that follow other values
// (a position within its axis' travel): held within min..max, the key noted
// when it was outside.
int32_t Halten(int32_t v, const QString& key, int32_t min, int32_t max);
// A number a file gave (a binary one's field) held within its range as
// Pruefen holds a text's, the key noted when it was replaced.
int32_t Halten(int64_t v, const QString& key, const Bereich& b);

// A value listing numbers separated by commas, each held within its own
// range: a part that is missing keeps what `ziel` holds, one that is no
// whole number reads as its leading number (`keineZahl` without one), one
// beyond its range is replaced, and the key noted once.
void ListeLesen(std::optional<QByteArrayView> wert, const QString& key, std::span<const Bereich> bereiche,
                std::span<int32_t> ziel, int32_t keineZahl);

// The one message after a file was read whose values Ersetzt names; nothing
// when it names none. Empties Ersetzt.
void ErsetztMelden(const QString& pfad);
// The same words, German and English, without the file, for a reader whose
// notes are told after its file's name (a drawing's import); both empty
// when Ersetzt names nothing. Empties Ersetzt.
std::pair<QString, QString> ErsetztHinweis();

}

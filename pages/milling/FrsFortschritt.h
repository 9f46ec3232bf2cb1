#pragma once
// How far the board has come with a milling run. The board acknowledges a
// move as soon as it enters its planner, well before the tool gets there;
// only its position reports tell where it is. So every move the run writes
// is kept with the copy and the path it belongs to until a report shows the
// board beyond it, and what the run shows as being milled is what the board
// is on: a copy or a path chosen by the run counts once the board reports a
// position on a move written for it.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>

class FrsFortschritt {
public:
    using Punkt = std::array<int32_t, 3>;

    // What the board is on: a copy of the project and a path of the run's
    // path list (-1 none yet).
    struct Stand {
        int32_t Nutz = -1;
        int32_t Pfad = -1;
        bool operator==(const Stand&) const = default;
    };

    // Told each time the board has come onto another copy or path: the
    // stand before and the new one.
    std::function<void(const Stand& alt, const Stand& neu)> Weiter;

    // A new run: nothing written, nothing begun.
    void Beginnen();
    // The run chose a copy or a path; the moves written from now on belong
    // to it.
    void Nutzen(int32_t n) { mGewaehlt.Nutz = n; }
    void Pfad(int32_t i) { mGewaehlt.Pfad = i; }
    // A move line went out, from where the moves before it ended.
    void Zug(const Punkt& von, const Punkt& nach);
    // The board reported its position.
    void Position(const Punkt& p);
    // The board stands with every line done.
    void AllesFertig();

    const Stand& Jetzt() const { return mStand; }
    // Moves written and not yet known to be behind the board.
    size_t Offen() const { return mOffen.size(); }

    // How far a reported position may lie from the straight way of a move
    // and still count as on it: the move lines carry hundredths of a
    // millimetre, the reports thousandths.
    static constexpr int32_t Toleranz = 20;
    // The board holds far fewer moves than this ahead of its tool (its
    // planner and the lines waiting for it); older ones are behind it even
    // when no report showed it, for a board whose reports match no way.
    static constexpr size_t MaxOffen = 4096;

private:
    struct OffenerZug {
        Punkt Von{};
        Punkt Nach{};
        Stand Wahl;
    };
    // The reported position lies on the move's way beyond its start: there
    // the board has left whatever came before.
    static bool Auf(const OffenerZug& z, const Punkt& p);
    void Setzen(const Stand& s);

    std::deque<OffenerZug> mOffen;
    Stand mGewaehlt;
    Stand mStand;
};

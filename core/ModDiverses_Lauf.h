#pragma once
// Module ModDiverses, the milling run as the whole program sees it: a run
// owns the machine and the project it mills from its start to its end,
// also while it is held, parked, stopped by an error or waiting at a tool
// change. Every control that could reset the board, move it off the run's
// path, switch a drive off under the moving tool or change the project reads
// this one rule; only the run's start and end set it.
namespace ModDiverses {

inline bool mLaufAktiv = false;

inline bool LaufAktiv() { return mLaufAktiv; }
inline void LaufAktiv(bool wert) { mLaufAktiv = wert; }

}

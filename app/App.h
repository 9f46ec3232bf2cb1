#pragma once
#include <QString>

class QWidget;

// The application object: builds the main window and runs the event loop.
namespace App {
inline constexpr const char* Titel = "Kavel";

// Creates the main window (not shown); the caller owns it.
QWidget* HauptfensterErstellen();

// Runs the program; returns the exit code of the event loop.
int Starten(int argc, char** argv);
}

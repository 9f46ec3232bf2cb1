// One fuzz target: FuzzZielName names the reader. The fuzz build compiles
// this file once and links it into one executable per entry of
// FuzzZiele::Ziele, each with a one-line source that defines the name.
#include "fuzz/FuzzZiele.h"
#include "core/Regeln.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern const char* const FuzzZielName;

namespace {
const FuzzZiele::Ziel* gZiel = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A broken rule of the code ends the run as a sanitizer finding does.
    Regeln::Einschalten();
    // Message boxes need the widget application; none is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argc > 0) ? (*argv)[0] : const_cast<char*>("fuzz"), nullptr};
    static QApplication* app = new QApplication(qtArgc, qtArgv);
    (void)app;
    for (const auto& z : FuzzZiele::Ziele)
        if (std::strcmp(z.name, FuzzZielName) == 0)
            gZiel = &z;
    if (!gZiel) {
        std::fprintf(stderr, "unknown fuzz target %s\n", FuzzZielName);
        std::abort();
    }
    FuzzZiele::Verstoss = [](const char* was) {
        std::fprintf(stderr, "reader broke its promise: %s\n", was);
        std::abort();
    };
    // Messages are answered without building a box: no widget, style or
    // font work per input. The small limits let every project reach its
    // pockets and machine positions quickly.
    ModDiverses::MsgOhneBox = [](const QString&, ModDiverses::enMSG) { return false; };
    FuzzZiele::FuzzGrenzen();
    FuzzZiele::Grundzustand();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gZiel->lauf(data, size);
    // Each input starts from nothing it did not build itself: what it built
    // is let go of before it ends (see Freigeben); the import's current path
    // belongs to the drawing's project.
    if (gZiel->lauf == FuzzZiele::Projekt) {
        FuzzZiele::Freigeben();
    } else if (gZiel->lauf == FuzzZiele::Dxf || gZiel->lauf == FuzzZiele::Zusammenfuehren
               || gZiel->lauf == FuzzZiele::Font || gZiel->lauf == FuzzZiele::WkzTabelle) {
        ModImport::Zustand = {};
        FuzzZiele::Freigeben();
    }
    return 0;
}

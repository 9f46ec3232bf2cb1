#pragma once
// The input fields that the project checks mark: a faulty value yellow, a
// right one white. The checks cannot reach the pages, so they fill one record
// of field states during a run and hand it, at the end of the run, to the
// pages that hold those fields. Each page installs its entry when it is
// created and clears it when it goes; an empty entry is skipped. A field the
// run did not judge stays as it is.
#include "core/ModDiverses.h"

#include <QColor>
#include <array>
#include <cstdint>
#include <functional>

namespace ModClass {

enum class enFeldFarbe : int32_t {
    Unveraendert = 0, // not judged by this run: the page leaves the field alone
    Weiss = 1,        // the value passed
    Gelb = 2,         // the value is faulty
};

struct TestFelderStruct {
    // Project page: X size, Y size, material height.
    std::array<enFeldFarbe, 3> PrjGroesse{};
    // Milling menu: material position X, Y.
    std::array<enFeldFarbe, 2> MatPos{};
    // Nesting layout panel, per axis: the whole-material field; the borders,
    // columns/rows and rest-border fields (white or unchanged); and whether the
    // page is to test that axis's layout fields itself (TesteNutzen).
    std::array<enFeldFarbe, 2> GesMat{};
    std::array<enFeldFarbe, 2> NutzFelder{};
    std::array<bool, 2> TesteNutzen{};
    // Contour page: perforation depth.
    enFeldFarbe PerforTiefe = enFeldFarbe::Unveraendert;
    // Magazine set-up page: the station spacing field and the station-count
    // button, whose "white" is its normal grey (&hE0E0E0).
    enFeldFarbe StatAbstand = enFeldFarbe::Unveraendert;
    enFeldFarbe AnzStationen = enFeldFarbe::Unveraendert;
    // Fret-board page: the depth of sawing through ("Sägetiefe beim
    // durchtrennen"),
    enFeldFarbe TrennTiefe = enFeldFarbe::Unveraendert;
    // and the length it is sawn to ("Auf Länge sägen").
    enFeldFarbe AufLaenge = enFeldFarbe::Unveraendert;
    bool operator==(const TestFelderStruct&) const = default;
};

// One entry per page that holds marked fields.
struct TestFelderSeitenHooks {
    std::function<void(const TestFelderStruct&)> Projekt;     // project page
    std::function<void(const TestFelderStruct&)> FrsMenu;     // milling menu
    std::function<void(const TestFelderStruct&)> NutzEinteil; // nesting layout panel
    std::function<void(const TestFelderStruct&)> Kontur;      // contour page
    std::function<void(const TestFelderStruct&)> Magazin;     // magazine set-up page
    std::function<void(const TestFelderStruct&)> Mensur;      // fret-board page
};
inline TestFelderSeitenHooks TestFelderSeiten;

// Hands the record to every installed page entry.
inline void TestFelderAnzeigen(const TestFelderStruct& f)
{
    for (const auto* e : {&TestFelderSeiten.Projekt, &TestFelderSeiten.FrsMenu, &TestFelderSeiten.NutzEinteil,
                          &TestFelderSeiten.Kontur, &TestFelderSeiten.Magazin, &TestFelderSeiten.Mensur})
        if (*e)
            (*e)(f);
}

// The background of a marked field: yellow &hFFFF00, or `weiss` (a text
// field's ColWhite, the station-count button's grey). Unchanged gives an
// invalid colour: the page keeps what it has.
inline QColor TestFeldFarbe(enFeldFarbe f, const QColor& weiss = ModDiverses::ColWhite)
{
    switch (f) {
    case enFeldFarbe::Weiss: return weiss;
    case enFeldFarbe::Gelb: return QColor(0xFF, 0xFF, 0x00);
    default: return QColor();
    }
}

}

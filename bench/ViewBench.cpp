// A full redraw of the edit view: a project of 1,000 outlines of 100 or 1,000
// segments each (100,000 or 1,000,000 segments) drawn into a 1600 x 1000
// picture; and one hover paint pass of the line drawing tool with Ctrl held
// and a line pending (the vertex snap over the project of 100,000 segments
// and the rubber segment) on a view of that size.
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "bench/BenchAnsicht.h"
#include "core/KeyState.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "tests/view/UmrissProjekt.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/GrafikWkz.h"
#include "view/ModZeich.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// 1000 closed outlines of `segmente` segments each, spread over a 1000 x
// 600 mm sheet, with tools 1 to 10, as the paths of the project's group.
void ProjektFuellen(ModClass::ClassPrj& prj, int segmente)
{
    for (int i = 0; i < 1000; ++i) {
        auto p = prj.AddPfad();
        ViewTest::UmrissAnfuegen(*p, i, segmente);
        p->PfadTyp = 1;
        p->SetWkzNr(1 + i % 10);
        p->GrpNr = 0;
        p->MinMaxKonturErmitteln();
        p->CDimFrsBahn = std::make_shared<ModClass::ClassMinMax>(*p->CDimKontur);
    }
    prj.SetGroesseX(1000000);
    prj.SetGroesseY(600000);
    for (const auto& g : prj.ClsGrp)
        g->MinMaxErmitteln();
}

// What the edit view's redraw does on the project page, into a picture of
// 1600 x 1000 pixels: outline, every group in its tool colours, help lines.
void BM_AnsichtNeuZeichnen(benchmark::State& state)
{
    ModContCls::FarbenInit();
    ModClass::WkzTabelleErstellen();
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ProjektFuellen(*ModContCls::CPrj, int(state.range(0)));
    auto z = BenchAnsicht::Fenster(-50000, 1050000, -50000, 650000);
    ModZeich::ZeichPar = {};
    ModZeich::ZeichPar.ModusProjekt = true;
    ModZeich::ZeichPar.ZeigeFrsBahn = true;
    for (auto _ : state) {
        z->Z_Starten(1600, 1000);
        ModClass::ClassZeich::GraphFarbe(QColor(0, 0, 0));
        ModClass::ClassZeich::GraphPenSize(1);
        z->Z_Rechteck(0, 0, 1000000, 600000);
        ModZeich::AnzeigenGruppen();
        ModZeich::AnzeigenHilfLin();
        z->Z_Fertig();
        benchmark::DoNotOptimize(z->PicZeich.constBits());
    }
    // Pixels that the contours coloured: shows that the drawing took place.
    int64_t farbig = 0;
    for (int y = 0; y < z->PicZeich.height(); ++y)
        for (int x = 0; x < z->PicZeich.width(); ++x)
            farbig += qAlpha(z->PicZeich.pixel(x, y)) == 255;
    state.counters["Segmente"] = double(1000 * state.range(0));
    state.counters["Bildpunkte"] = double(farbig);
    ModContCls::CZ.reset();
    ModContCls::CPrj.reset();
    ModContCls::CAktGrp.reset();
    ModZeich::ZeichPar = {};
}
BENCHMARK(BM_AnsichtNeuZeichnen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();


void BM_LinieHoverMitCtrl(benchmark::State& state)
{
    ModContCls::FarbenInit();
    ModClass::WkzTabelleErstellen();
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ProjektFuellen(*ModContCls::CPrj, 100);
    ModContCls::CAktGrp = ModContCls::CPrj->ClsGrp.front();
    auto z = BenchAnsicht::Fenster(-50000, 1050000, -50000, 650000);
    z->Z_Starten(1600, 1000);
    z->Z_Fertig();
    Container_Zeich c;
    c.resize(1601, 1001);
    GrafikWkz::ZustandLeeren();
    GrafikWkz::Linie.LinAnf = false;
    GrafikWkz::Linie.Pos1 = {400000, 300000};
    KeyState::TasteSetzen(59, true);
    QImage bild(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    int x = 0;
    for (auto _ : state) {
        // The pointer wanders, as a hover does.
        x = (x + 37) % 1600;
        z->SetMausPixX(x);
        z->SetMausPixY(500);
        QPainter g(&bild);
        GrafikWkz::FktZeichneLinie(c, 15, &g);
        benchmark::DoNotOptimize(GrafikWkz::Linie.Pos);
    }
    KeyState::TasteSetzen(59, false);
    state.counters["Segmente"] = 100000;
    state.counters["Fang"] = z->PfadNr >= 0 ? 1 : 0;
    GrafikWkz::ZustandLeeren();
    ModContCls::CZ.reset();
    ModContCls::CAktGrp.reset();
    ModContCls::CPrj.reset();
}
BENCHMARK(BM_LinieHoverMitCtrl)->Unit(benchmark::kMillisecond);

}

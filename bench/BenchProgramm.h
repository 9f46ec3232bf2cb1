#pragma once
// The program's state that the benchmarks open projects in: its data and
// project folder, the shipped fonts, a machine with its tool table and tool
// changer, and the project model bound.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ClassMaschine.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "text/ClassFont.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

namespace BenchProgramm {

// Tools 1 to 10 of the tool table as end mills of 1.2 to 3 mm radius, three
// millimetres deep in passes of one.
inline void ZehnFraeser()
{
    for (int t = 1; t <= 10; ++t) {
        auto& w = *ModContCls::ClsWkz[size_t(t)];
        w.SetWkzTyp(1);
        w.Radius = 1000 + 200 * t;
        w.VorgTiefe = 3000;
        w.VorgAbstechen = 1000;
    }
}

inline void Einrichten(const QString& ordner)
{
    using namespace ModDiverses;
    AppDatPath = ordner + QStringLiteral("/");
    AppPrjPath = AppDatPath;
    AppFontPath = QCoreApplication::applicationDirPath() + QStringLiteral("/../Font/");
    FontAnhaengen = ModText::FontAnhaengen;
    ModContCls::ClsFont.clear();
    for (const char* f : {"Standard", "Outline"})
        FontLaden(QString::fromLatin1(f));
    ModClass::WkzTabelleErstellen();
    ModClass::WkzWechslerErstellen();
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    ModClass::PrjModellAnbinden();
}

}

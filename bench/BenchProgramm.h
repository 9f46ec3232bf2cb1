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

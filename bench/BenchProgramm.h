#pragma once
// The program's state that the benchmarks open projects in: its data and
// project folder, the shipped fonts, a machine with its tool table and tool
// changer, and the project model bound.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ClassMaschine.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "tests/view/UmrissProjekt.h"
#include "text/ClassFont.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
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

// The program's state of Einrichten in `ordner`, with its project `name`
// the one PrjLaden opens, a new project to open it into, and every message
// counted in `meldungen` instead of shown (until MsgAntwort is reset).
inline void ZumOeffnen(const QString& ordner, const QString& name, int& meldungen)
{
    using namespace ModDiverses;
    Einrichten(ordner);
    MsgAntwort = [&meldungen](QMessageBox&) -> QAbstractButton* {
        ++meldungen;
        return nullptr;
    };
    LtzDatei = {{AppDatPath, name}};
    LtzDateiIdx = 0;
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
}

// A program folder with the shipped fonts and a data folder; with the
// program itself when `mitProgramm` (a benchmark that starts it).
inline bool OrdnerAnlegen(const QString& prog, bool mitProgramm)
{
    const QString bau = QCoreApplication::applicationDirPath();
    if (!QDir().mkpath(prog + QStringLiteral("/Font")) || !QDir().mkpath(prog + QStringLiteral("/Dat")))
        return false;
    const QString quelle = bau + QStringLiteral("/../Font");
    for (const QString& f : QDir(quelle).entryList({QStringLiteral("*.kvf")}))
        QFile::copy(quelle + u'/' + f, prog + QStringLiteral("/Font/") + f);
    return !mitProgramm || QFile::copy(bau + QStringLiteral("/Kavel"), prog + QStringLiteral("/Kavel"));
}

// A project of 1,000 closed outlines of 100 vertices, tools 1 to 10 (end
// mills of 1 to 3 mm radius, cutting outside, three passes), over 1000 x
// 600 mm; written by the project model into `datei`.
inline bool ProjektSchreiben(const QString& datei)
{
    ModClass::PrjModellAnbinden();
    ModClass::WkzTabelleErstellen();
    ZehnFraeser();
    auto prj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj = prj;
    prj->SetGroesseX(1000000);
    prj->SetGroesseY(600000);
    for (int i = 0; i < 1000; ++i) {
        auto p = prj->AddPfad();
        ViewTest::UmrissAnfuegen(*p, i, 100, i * 0.01);
        p->PfadTyp = 1;
        p->SetWkzNr(1 + i % 10);
        p->WkzFrsPos = 1;
        p->GrpNr = 0;
    }
    ModDiverses::FilePrj.clear();
    prj->DictErstellen();
    const bool ok = ModDiverses::Dict_Speichern(ModDiverses::FilePrj, datei);
    ModDiverses::FilePrj.clear();
    ModContCls::CPrj.reset();
    return ok;
}

}

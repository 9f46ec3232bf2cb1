#pragma once
// The entry points of the fuzz targets: one per reader, each taking the bytes
// of one input as the reader would find them in a file (or, for the board, on
// the serial line). The fuzz targets (fuzz/Ziel.cpp) and the replay test of
// the normal test suite (tests/readers) call the same functions, so that an
// input once found harmful is replayed exactly as it was fuzzed.
//
// Besides not crashing, leaking or hanging, every entry checks what the reader
// promises about the values it let in; a broken promise is reported through
// `Verstoss` (the fuzz target aborts, the test fails).
#include "app/ModContCls.h"
#include "core/CfgSeiten.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassFrsCode.h"
#include "model/ClassGruppe.h"
#include "model/ClassMatrix.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "model/PrjSeiten.h"
#include "model/Rechenumfang.h"
#include "pages/file/ModImport.h"
#include "text/ClassFont.h"
#include "text/ClassText.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace FuzzZiele {

// Reports a broken promise of a reader: what, and the text of the check.
inline std::function<void(const char*)> Verstoss;

#define FUZZ_PRUEFEN(bedingung)                                                                                 \
    do {                                                                                                       \
        if (!(bedingung) && ::FuzzZiele::Verstoss)                                                             \
            ::FuzzZiele::Verstoss(#bedingung);                                                                 \
    } while (0)

// A stream that, unlike a buffer, cannot say its size or go back: the reader
// then takes the road of a pipe.
class Strom : public QIODevice {
public:
    explicit Strom(const QByteArray& daten)
        : mDaten(daten)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, mDaten.size() - mPos);
        std::memcpy(data, mDaten.constData() + mPos, size_t(n));
        mPos += n;
        return n;
    }
    // A line at once (a pipe's buffer gives it so), not byte by byte.
    qint64 readLineData(char* data, qint64 max) override
    {
        const char* von = mDaten.constData() + mPos;
        const qint64 rest = std::min<qint64>(max, mDaten.size() - mPos);
        const void* lf = std::memchr(von, '\n', size_t(rest));
        return readData(data, lf ? static_cast<const char*>(lf) - von + 1 : rest);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray mDaten;
    qint64 mPos = 0;
};

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The state every input starts from: the program's hooks that the readers
// reach, messages answered at once, a machine with its tool table and tool
// changer, no project, empty file dictionaries. Cheap enough to run for every
// input, so that no input depends on the one before.
inline void Grundzustand()
{
    using namespace ModDiverses;
    // The tool table as a missing tool-table file leaves it, made once; a
    // tool an input changed is copied back from it.
    static const std::vector<ModClass::ClassWkz> vorlage = [] {
        // Without TZ the C library looks at /etc/localtime again at every
        // reading of the local time, and a new project reads it for its
        // date: the same zone, named once, spares a file check per input.
        if (qEnvironmentVariableIsEmpty("TZ"))
            qputenv("TZ", ":/etc/localtime");
        ModEingabe::SpracheText();
        ModMaschine::LinkEinrichten();
        std::vector<ModClass::ClassWkz> v;
        const Dictionary leer;
        for (int32_t i = 0; i < int32_t(ModContCls::ClsWkz.size()); ++i) {
            v.emplace_back(i);
            v.back().DictAuslesen(leer, -1);
            v.back().CMot.reset();
        }
        return v;
    }();
    MsgAntwort = [](QMessageBox&) -> QAbstractButton* { return nullptr; };
    FontAnhaengen = ModText::FontAnhaengen;
    ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
    PrjModell = PrjModellHooks{};
    Anzeige = AnzeigeHooks{};
    AppPath.clear();
    ModContCls::Cfg = CfgStruct{};
    ModContCls::CPrj.reset();
    ModContCls::CAktGrp.reset();
    ModContCls::CAktPfad.reset();
    ModContCls::CAktText.reset();
    ModContCls::ProtokollDat.clear();
    ModContCls::CWW.reset();
    ModClass::WkzWechslerErstellen();
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    for (size_t i = 0; i < ModContCls::ClsWkz.size(); ++i) {
        auto& w = ModContCls::ClsWkz[i];
        if (!w)
            w = std::make_shared<ModClass::ClassWkz>(int32_t(i));
        // The drive of the last input's machine is let go of; the values are
        // compared with the template's (whose drive is none) and copied only
        // when an input changed them; the tool then takes the drive of the
        // new machine. Fewer counted references to take and give back than
        // a copy of every tool.
        std::shared_ptr<ModClass::ClassMotor> alt;
        alt.swap(w->CMot);
        if (!(*w == vorlage[i]))
            *w = vorlage[i];
        w->SetWkzTyp(w->WkzTyp());
    }
    ModContCls::CWkz = ModContCls::ClsWkz[0];
    for (Dictionary* d : {&FileCfg, &FilePrj, &FileMas, &FileWkz, &FileWkzKor})
        d->clear();
    PrjGeandert = false;
    WkzGeandert = false;
    WkzKorGeandert = false;
    MaschGeandert = false;
    CfgGeandert = false;
    TimerAutoSave.Enabled(false);
}

// Lets go of what an input built: the project with its paths and texts, the
// fonts, the file dictionaries and the log. The fuzz target calls it after
// each project, which then frees as much as it took: libFuzzer runs an input
// a second time whenever it took more than it gave back (to look for a leak),
// which was every other project. The replay test leaves the project in place
// to compare it.
inline void Freigeben()
{
    using namespace ModDiverses;
    ModContCls::CPrj.reset();
    ModContCls::CAktGrp.reset();
    ModContCls::CAktPfad.reset();
    ModContCls::CAktText.reset();
    ModContCls::ClsFont.clear();
    ModContCls::ProtokollDat.clear();
    for (Dictionary* d : {&FileCfg, &FilePrj, &FileMas, &FileWkz, &FileWkzKor})
        d->clear();
}

// The lengths that a tool holds after reading: within the machine's travel.
inline void WkzPruefen(const ModClass::ClassWkz& w)
{
    using ModClass::MaxVerfahrWeg;
    for (const int32_t v : {w.Radius, w.VorgTiefe, w.VorgAbstechen, w.VorgEilTiefe, w.VorgSchlichtXY,
                            w.VorgSchlichtZ, w.VorgEckeAbrunden})
        FUZZ_PRUEFEN(v >= 0 && v <= MaxVerfahrWeg);
}

// ---- the targets ----

// A key:value data file of any kind; the first byte chooses between the
// reading of a file and that of a pipe.
inline void Datei(const uint8_t* data, size_t size)
{
    using namespace ModDiverses;
    if (size == 0)
        return;
    const QByteArray inhalt = Bytes(data + 1, size - 1);
    Dictionary d;
    enDateiStatus st;
    if (data[0] & 1) {
        Strom s(inhalt);
        st = DictLesen(d, s, QStringLiteral("Projekt"));
    } else {
        st = DictLesen(d, inhalt, QStringLiteral("Projekt"));
    }
    FUZZ_PRUEFEN(st == enDateiStatus::Geladen || d.isEmpty());
    FUZZ_PRUEFEN(d.size() <= DateiMaxZeilen);
    for (const auto& [k, v] : d)
        FUZZ_PRUEFEN(k.size() + v.size() <= DateiMaxZeilenLaenge);
}

// The settings file.
inline void Einstellungen(const uint8_t* data, size_t size)
{
    Grundzustand();
    QBuffer b;
    b.setData(Bytes(data, size));
    if (ModDiverses::CfgLesen(b) != ModDiverses::enDateiStatus::Geladen)
        return;
    const auto& cfg = ModContCls::Cfg;
    FUZZ_PRUEFEN(cfg.LMN >= 0 && cfg.LMN <= 4);
    FUZZ_PRUEFEN(cfg.MxL >= 1 && cfg.MxL <= 1000);
}

// The tool table.
inline void WkzTabelle(const uint8_t* data, size_t size)
{
    Grundzustand();
    QBuffer b;
    b.setData(Bytes(data, size));
    ModDiverses::WkzLesen(b);
    for (const auto& w : ModContCls::ClsWkz)
        WkzPruefen(*w);
}

// The tool corrections, on a machine whose spindle keeps them.
inline void WkzKorrektur(const uint8_t* data, size_t size)
{
    Grundzustand();
    ModContCls::CMas->CMotFrs->KorTyp = 1;
    for (const auto& w : ModContCls::ClsWkz)
        w->SetWkzTyp(1);
    QBuffer b;
    b.setData(Bytes(data, size));
    ModDiverses::WkzKorLesen(b);
}

// The machine file with its drives and tool changer, then the machine's axis
// checks and its display.
inline void Maschine(const uint8_t* data, size_t size)
{
    Grundzustand();
    QBuffer b;
    b.setData(Bytes(data, size));
    ModDiverses::MaschLesen(b);
    auto& m = *ModContCls::CMas;
    for (const int32_t lp : m.CMotLaser->LaserPoint)
        FUZZ_PRUEFEN(lp >= ModClass::MinLaserPoint && lp <= ModClass::MaxLaserPoint);
    for (const int32_t w : m.VerfahrWegMax)
        FUZZ_PRUEFEN(w >= 0 && w <= ModClass::MaxVerfahrWeg);
    m.DatenAnzeigen();
    m.AnzeigeErmitteln(false, {false, false, false});
    for (int32_t a = 0; a < 3; ++a)
        m.VerfahrWeg(a);
    if (const auto ww = ModContCls::CWW)
        for (int32_t i = 0; i <= 50; ++i)
            ww->WkzImMagazin(i);
}

// A stroke font, then a text of every character it has laid out in it.
inline void Font(const uint8_t* data, size_t size)
{
    Grundzustand();
    ModContCls::ClsFont.clear();
    QBuffer b;
    b.setData(Bytes(data, size));
    ModDiverses::FontLesen(QStringLiteral("Fuzz"), b);
    if (ModContCls::ClsFont.empty())
        return;
    const auto& f = *ModContCls::ClsFont.front();
    QString alle;
    for (int c = 32; c <= 255; ++c)
        if (const auto& g = f.ClsChar[size_t(c)]) {
            int32_t punkte = 0;
            for (const auto& s : g->ClsSeg)
                punkte += int32_t(s->Pos.size());
            FUZZ_PRUEFEN(punkte <= ModText::FontMaxGlyphPunkte);
            alle += QChar(c);
        }
    // With the contour tool the strokes become paths without cutting; the
    // project target cuts and fills texts.
    ModText::ClassText t;
    t.SetFontName(QStringLiteral("Fuzz"));
    t.Txt = alle;
    t.Hoehe = 5000;
    t.Gefuellt = 1;
    t.BerechneFrsBahn();
    ModContCls::ClsFont.clear();
}

namespace intern {

// Two small fonts stand in for the shipped ones: a stroke font whose glyphs
// are an open stroke with a corner (the digits a dot besides, a one-point
// path) and an outline font whose glyphs, a closed outline round a closed
// island, can be filled. Every kind of stroke path is there, in as few
// points as show it: a text is laid out, cut and positioned stroke by
// stroke, and the texts without a record of their own, which a project may
// have by the thousand, are in the stroke font. Fonts never change once read.
inline void ProjektFonts()
{
    static const std::vector<std::shared_ptr<ModText::ClassFont>> fonts = [] {
        ModContCls::ClsFont.clear();
        for (const char* n : {"Standard", "Outline"}) {
            const bool umriss = n[0] == 'O';
            ModDiverses::Dictionary d;
            d.set("SHo", "1000");
            d.set("Out", umriss ? "1" : "0");
            for (int c = 48; c <= 90; ++c) {
                d.set(QStringLiteral("C_%1").arg(c), "600");
                if (umriss) {
                    d.set(QStringLiteral("C_%1_0").arg(c), "0,0;500,0;500,1000;0,1000;0,0");
                    d.set(QStringLiteral("C_%1_1").arg(c), "100,100;400,100;250,800;100,100");
                } else {
                    d.set(QStringLiteral("C_%1_0").arg(c), "0,0;250,1000;500,0");
                    if (c <= 57)
                        d.set(QStringLiteral("C_%1_1").arg(c), "250,400");
                }
            }
            ModText::FontAnhaengen(QString::fromLatin1(n), d);
        }
        return ModContCls::ClsFont;
    }();
    ModContCls::ClsFont = fonts;
}

inline void ProjektPruefen(const ModClass::ClassPrj& p)
{
    FUZZ_PRUEFEN(p.ClsGrp.size() <= size_t(ModClass::PrjMaxGruppen) + 1);
    FUZZ_PRUEFEN(p.ClsPfad.size() <= size_t(ModClass::PrjMaxPfade));
    FUZZ_PRUEFEN(p.ClsText.size() <= size_t(ModClass::PrjMaxTexte));
    int64_t zeichen = 0;
    for (const auto& t : p.ClsText)
        zeichen += t->Txt.size();
    FUZZ_PRUEFEN(zeichen <= ModClass::PrjMaxTextZeichen);
    for (const auto& pf : p.ClsPfad)
        for (const int32_t v : {pf->mWkzTiefe, pf->mWkzAbstechen, pf->mWkzSchlichtXY, pf->mWkzSchlichtZ,
                                pf->mWkzEckeAbrunden})
            FUZZ_PRUEFEN(v >= -1 && v <= ModClass::MaxVerfahrWeg);
    for (const auto& w : ModContCls::ClsWkz)
        WkzPruefen(*w);
}

}

// The paths the milling menu gives machine positions: the ordinary ones and
// those of the engraving texts.
inline std::vector<ModClass::ClassPfad*> FraesPfade(const ModClass::ClassPrj& prj)
{
    size_t n = prj.ClsPfad.size();
    for (const auto& t : prj.ClsText)
        n += t->ClsPfad.size();
    std::vector<ModClass::ClassPfad*> pfade;
    pfade.reserve(n);
    for (const auto& p : prj.ClsPfad)
        if (p && p->IstSpezFkt == 0)
            pfade.push_back(p.get());
    for (const auto& t : prj.ClsText)
        for (const auto& p : t->ClsPfad)
            pfade.push_back(p.get());
    return pfade;
}

// The limits of the fuzz build and of the replay of its inputs: the
// program's own scaled down, 2,000 raster cells for its 50 million (a pocket
// of some 45 x 45 raster points, room for rows, islands and their joins) and
// 8 depth passes for its 1,000, 20,000 machine positions for its 12 million
// (some twenty paths of a hundred points in eight passes). A project beyond them is refused in
// microseconds, so that every pocket, up to the program's own limit and
// beyond, reaches the code that pays for it or refuses it, and every path
// reaches its machine positions; with ten times the cells the fuzzer spent
// most of its time on the few largest pockets. The import's limits are the
// program's scaled to one 250th (200 paths, 6,000 vertices, 4,000 chords an
// arc or points a flattened spline, and a spline's work with them, 400
// control points): an arc of 10 m radius or a drawing of millions of
// vertices is refused as the program refuses one beyond its limits, after
// thousands of vertices instead of millions.
inline void FuzzGrenzen()
{
    ModClass::Grenzen.Zellen = 2'000;
    ModClass::Grenzen.Durchgaenge = 8;
    ModClass::Grenzen.Positionen = 20'000;
    // The paths' share scaled alike: at most the same part of the budget
    // (12,500 of 20,000), and the least share that counts, one position a
    // path, so that positions are still made for most inputs.
    ModClass::Grenzen.PfadAnteil = 1;
    ModClass::Grenzen.PfadAnteilHoechstens = ModClass::MaxPfadAnteil / 600;
    // A text's strokes likewise: one position a stroke and one a point.
    ModClass::Grenzen.StrichAnteil = 1;
    ModClass::Grenzen.PunktAnteil = 1;
    auto& i = ModImport::Grenzen;
    i.Pfade = ModImport::ImpMaxPfade / 250;
    i.Vec = ModImport::ImpMaxVec / 250;
    i.Sehnen = ModImport::DxfMaxSehnen / 250;
    i.SplinePunkte = ModImport::DxfMaxSplinePunkte / 250;
}

// Entering the milling menu, as one computation: the tool paths, texts and
// pockets again, then the machine positions of the ordinary paths and of
// the texts' paths: the passes of every path are checked.
inline void FraesenMenuRechnen(ModClass::ClassPrj& prj)
{
    const ModClass::Rechnung rechnung(ModClass::Pruefung::Durchgaenge | ModClass::Pruefung::Positionen);
    prj.BerechneFraesBahnen(true);
    prj.RefreshTaschen();
    prj.WkzBereichErmitteln();
    prj.MaschPositionenBerechnen(false);
}

// The machine positions a path has in its three lists.
inline int64_t Positionen(const ModClass::ClassPfad& p)
{
    int64_t n = 0;
    for (const auto& l : {p.ClsFrsBahnTasche, p.ClsFrsBahnSchrupp, p.ClsFrsBahnSchlicht})
        if (l)
            n += int64_t(l->FrsDat.size());
    return n;
}

// A project file read as the program opens one, then taken into the milling
// menu: its tool paths, texts and pockets computed, and every path's machine
// positions.
inline void Projekt(const uint8_t* data, size_t size)
{
    Grundzustand();
    // Reading makes the project: none before it.
    ModClass::PrjModellAnbinden(false);
    intern::ProjektFonts();
    QBuffer b;
    b.setData(Bytes(data, size));
    if (ModDiverses::PrjLesen(b) == ModDiverses::enDateiStatus::Geladen) {
        auto& p = *ModContCls::CPrj;
        FraesenMenuRechnen(p);
        intern::ProjektPruefen(p);
        // The pockets' rasters together keep to the budget (a refused one
        // lays out a single cell); a path beyond the passes gets no positions, and no
        // table is longer than the passes allow.
        int64_t zellen = 0, taschen = 0;
        for (const auto& pf : p.ClsPfad)
            if (pf->CTasche) {
                zellen += (int64_t(pf->CTasche->MaxCol) + 1) * (int64_t(pf->CTasche->MaxRow) + 1);
                ++taschen;
            }
        FUZZ_PRUEFEN(zellen <= ModClass::Grenzen.Zellen + taschen);
        // The machine positions of all paths together keep to theirs.
        int64_t positionen = 0;
        for (ModClass::ClassPfad* pf : FraesPfade(p)) {
            positionen += Positionen(*pf);
            if (pf->AbstechDurchgaenge() > ModClass::Grenzen.Durchgaenge)
                FUZZ_PRUEFEN(Positionen(*pf) == 0);
            pf->AbstechTabBerechnen();
            FUZZ_PRUEFEN(ModMaschine::AbstechTab.size() <= size_t(ModClass::Grenzen.Durchgaenge) + 2);
        }
        FUZZ_PRUEFEN(positionen <= ModClass::Grenzen.Positionen);
    }
    ModContCls::ClsFont.clear();
}

// A project file merged as a group into a new project (its tools into the
// table, the merged paths' tool paths computed), as the file page merges one.
inline void Zusammenfuehren(const uint8_t* data, size_t size)
{
    Grundzustand();
    // The project to merge into is made once the file has been read: an
    // input that is no project file needs none.
    ModClass::PrjModellAnbinden(false);
    auto ende = ModDiverses::enEndZeile::Fehlt;
    if (ModDiverses::DictLesen(ModDiverses::FilePrj, Bytes(data, size), QStringLiteral("Projekt"), &ende)
        == ModDiverses::enDateiStatus::Geladen) {
        intern::ProjektFonts();
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        auto& p = *ModContCls::CPrj;
        const int32_t r = p.DictGrpAuslesen(QStringLiteral("Fuzz"), ende);
        FUZZ_PRUEFEN(r >= -3 && r <= 0);
        intern::ProjektPruefen(p);
    }
    ModContCls::ClsFont.clear();
}

// Lines from the board as the receiver assembles them from the serial line:
// bytes below 128 make up the line, a carriage return or line feed ends it,
// other bytes are no part of a line.
inline void Board(const uint8_t* data, size_t size)
{
    Grundzustand();
    ModMaschine::MaschStatus(ModMaschine::MasIdle);
    auto drv = std::make_shared<ModClass::ClassCncKavel>();
    QString zeile;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t c = data[i];
        if (c == 13 || c == 10) {
            drv->ZeileEmpfangen(zeile);
            zeile.clear();
        } else if (c < 128) {
            zeile.append(QChar(c));
        }
    }
    drv->ZeileEmpfangen(zeile);
    ModContCls::ProtokollDat.clear();
}

namespace intern {

// A new project to import into, with the import settings of a fresh
// installation.
inline void ImportAnfang()
{
    Grundzustand();
    auto& cfg = ModContCls::Cfg;
    cfg.FRa = 100;
    cfg.MRa = 5000;
    cfg.IAl = 50;
    cfg.PBr = 2;
    ModDiverses::SekImport.Tabelle = {{1, 1, 3}, {2, 2, 5}, {1, 7, 99}};
    // Without a project the model's hooks make the new one to import into.
    ModContCls::CPrj.reset();
    ModClass::PrjModellAnbinden();
    ModImport::Zustand = {};
}

// What an import promises of the project it leaves: within the limits, every
// path with vertices and a tool of the table.
inline void ImportPruefen(const ModImport::LeseErgebnis& erg)
{
    const auto& p = *ModContCls::CPrj;
    if (erg.Status != ModImport::enLeseStatus::Gelesen)
        return;
    FUZZ_PRUEFEN(p.ClsPfad.size() <= size_t(ModImport::Grenzen.Pfade));
    int64_t vec = 0;
    for (const auto& pf : p.ClsPfad) {
        vec += int64_t(pf->CVec.size());
        FUZZ_PRUEFEN(!pf->CVec.empty() || pf->IstSpezFkt == 4);
        FUZZ_PRUEFEN(pf->WkzNr() >= 0 && pf->WkzNr() <= ModDiverses::LastWkz());
    }
    FUZZ_PRUEFEN(vec <= ModImport::Grenzen.Vec);
    ProjektPruefen(p);
}

}

// A DXF drawing imported into a new project, the pipeline included.
inline void Dxf(const uint8_t* data, size_t size)
{
    intern::ImportAnfang();
    intern::ImportPruefen(ModImport::DxfLesen(Bytes(data, size)));
}

// A plot file imported into a new project, the pipeline included.
inline void Hpgl(const uint8_t* data, size_t size)
{
    intern::ImportAnfang();
    intern::ImportPruefen(ModImport::HpglLesen(Bytes(data, size)));
}

// A project of the older binary format; the first byte answers the question
// whether its tools may go into the machine.
inline void Kv4(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    intern::ImportAnfang();
    const bool ja = data[0] & 1;
    ModDiverses::MsgAntwort = [ja](QMessageBox& box) -> QAbstractButton* {
        return ja && !box.buttons().isEmpty() ? box.buttons().first() : nullptr;
    };
    if (ModDiverses::MsgOhneBox)
        ModDiverses::MsgOhneBox = [ja](const QString&, ModDiverses::enMSG) { return ja; };
    intern::ImportPruefen(ModImport::Kv4Lesen(Bytes(data + 1, size - 1)));
    for (const auto& t : ModContCls::CPrj->ClsText)
        FUZZ_PRUEFEN(t->FaktBreite >= 3 && t->FaktBreite <= 15);
}

// The targets by name, for the fuzz build and the replay test.
struct Ziel {
    const char* name;
    void (*lauf)(const uint8_t*, size_t);
};
inline constexpr Ziel Ziele[] = {
    {"datei", Datei},           {"einstellungen", Einstellungen}, {"projekt", Projekt},
    {"zusammenfuehren", Zusammenfuehren}, {"wkztabelle", WkzTabelle}, {"wkzkorrektur", WkzKorrektur},
    {"maschine", Maschine},     {"font", Font},                   {"board", Board},
    {"dxf", Dxf},               {"hpgl", Hpgl},                   {"kv4", Kv4},
};

}

// Every number field of the pages, typed into as a user would and left: what
// the field shows afterwards is the value stored, the value lies within the
// field's range, and an entry without a number or beyond 32 bits changes
// nothing.
#include "shell/ShellUmgebung.h"
#include "common/TextDrop.h"
#include "model/PfadTestHilfe.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/HilfeDrop.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "model/ModNutzen.h"
#include "pages/machine/Container_Maschine.h"
#include "text/ClassText.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_Grafik.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Kontur.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
#include "pages/file/Container_Datei.h"
#include "pages/machine/Container_MasDat.h"
#include "pages/machine/Container_MaschFrsMot.h"
#include "pages/machine/Container_MaschPosit.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_FrsMenu.h"
#include "pages/milling/Container_FrsWkz.h"
#include "pages/nesting/Container_NutzEinteil.h"
#include "pages/nesting/Container_NutzNullp.h"
#include "pages/nesting/Container_Nutzen.h"
#include "pages/special/Container_Gitarrenhals.h"
#include "pages/special/Container_Mensur.h"
#include "pages/tools/Container_MaschMagazin.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/Container_WkzDaten.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using ModEingabe::Fmt1Genau;
using ModEingabe::Fmt2Genau;
using PfadTest::ProjektPfad;

constexpr int32_t Kleinst = std::numeric_limits<int32_t>::min();
constexpr int32_t Groesst = std::numeric_limits<int32_t>::max();
constexpr int32_t Weg = ModClass::MaxVerfahrWeg;

QString Zahl(int32_t v) { return QString::number(v); }
// The rapid depth shows no depth as "0.00", not ".00".
QString EilTiefe(int32_t v) { return v != 0 ? Fmt2Genau(v) : QStringLiteral("0.00"); }

// The focus enters the field, the text is typed, the focus leaves.
void Tippen(QLineEdit* f, const QString& text)
{
    QFocusEvent rein(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(f, &rein);
    f->setText(text);
    QFocusEvent raus(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(f, &raus);
}

struct Zeile {
    std::string Name;
    std::function<void()> Vorbereiten; // brings model and page into the row's state
    std::function<QLineEdit*()> Feld;
    std::function<int32_t()> Wert;     // the stored value
    int32_t Min, Max;                  // its range
    QString (*Format)(int32_t);        // how the field shows it
    QString Gueltig;                   // a valid entry ...
    int32_t GueltigWert;               // ... and the value it stores
    bool LeerHatBedeutung = false;     // an empty text sets the tool's value
    std::function<void(const QString&)> Eingeben = nullptr; // instead of Tippen
    std::function<QString()> Anzeige = nullptr;             // instead of the field's text
};

class FeldTabelle : public ShellTest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::ShellTest::SetUp();
        Starten();
        ASSERT_TRUE(ModContCls::CPrj && ModContCls::CMas);
        auto& prj = *ModContCls::CPrj;
        auto& w = *ModContCls::ClsWkz[1];
        w.SetWkzTyp(1);
        w.Radius = 1500;
        w.VorgTiefe = 3000;
        w.VorgAbstechen = 1000;
        w.SetKorrektur(20000);
        mPfad = ProjektPfad(prj, 0, 1, {{20000, 20000}, {80000, 20000}, {80000, 60000}, {20000, 20000}}, 0);
        // Milled beside the contour, so that the path has an allowance XY.
        mPfad->WkzFrsPos = 1;
        prj.SetGroesseX(120000);
        prj.SetGroesseY(100000);
        prj.GroesseZ = 20000;
        prj.MinMaxErmitteln();
        prj.Refresh();
        ModContCls::CAktPfad = mPfad;
        ModContCls::CWkzWahl = ModContCls::ClsWkz[1];
        ModMaschine::CFrsWkz = ModContCls::ClsWkz[1];
        ModMaschine::M_Pos = {};
    }
    void TearDown() override
    {
        ModMaschine::CFrsWkz.reset();
        ModContCls::CWkzWahl.reset();
        ShellTest::ShellTest::TearDown();
    }

    std::shared_ptr<ModClass::ClassPfad> mPfad;
};

ModClass::ClassPrj& Prj() { return *ModContCls::CPrj; }
ModClass::ClassWkz& Wkz(int nr) { return *ModContCls::ClsWkz[size_t(nr)]; }

void ProjektAnzeigen() { ModContCls::ContProjekt->DatenAnzeigen(); }

void ProjektZeigen()
{
    Prj().NullpMatNutz = 1;
    Prj().SetNullpunktPos({10000, 10000});
    ProjektAnzeigen();
}

void NutzenAnzeigen()
{
    ModContCls::ContNutzen->DatenAnzeigen();
    ModContCls::ContNutzNullp->NullpDatenAnzeigen();
}

void NutzenZeigen()
{
    Prj().SetGroesseX(120000);
    Prj().SetGroesseY(100000);
    Prj().NullpMatNutz = 0;
    Prj().SetNullpunktPos({20000, 20000});
    Prj().GesMat = {300000, 250000};
    Prj().EckePos = {10000, 10000};
    ModContCls::Nutz.AnzColRow = {2, 2};
    ModContCls::Nutz.ColRowOfs = {130000, 110000};
    ModContCls::Nutz.PaarOfs = {130000, 0};
    NutzenAnzeigen();
}

void PfadZeigen()
{
    ModContCls::CAktPfad->DatenAnzeigen(true);
}

void WkzZeigen()
{
    ModContCls::CWkzWahl = ModContCls::ClsWkz[1];
    Wkz(1).DatenAnzeigen();
}

void StichelAnzeigen() { Wkz(2).DatenAnzeigen(); }

void StichelZeigen()
{
    Wkz(2).SetWkzTyp(2);
    Wkz(2).Radius = 1000;
    Wkz(2).SpitzenWinkel = 30;
    ModContCls::CWkzWahl = ModContCls::ClsWkz[2];
    StichelAnzeigen();
}

void TextZeigen()
{
    if (Prj().ClsText.empty()) {
        auto t = Prj().AddText();
        t->SetWkzNr(1);
        t->Hoehe = 5000;
        t->Pos = {10000, 10000};
    }
    ModContCls::CAktText = Prj().ClsText.front();
    ModContCls::CAktText->DatenAnzeigen(true);
}

ModClass::ClassMotor& Antrieb(bool laser)
{
    auto& m = *ModContCls::CMas;
    auto& seite = *ModContCls::ContMasFrsMot;
    seite.CAktMot = laser ? m.CMotLaser : m.CMotFrs;
    seite.CAktMot->DatenAnzeigen();
    return *seite.CAktMot;
}

// A cell of the machine data table in the X column.
std::function<void(const QString&)> MasDatEingeben(int zeile)
{
    return [zeile](const QString& text) {
        auto& d = *ModContCls::ContMasDat;
        d.ListRow = zeile;
        d.ListAchse = 0;
        d.ListDat()->item(zeile, 1)->setText(text);
        d.ListDat_CellAction(zeile, 1);
    };
}
std::function<QString()> MasDatZelle(int zeile)
{
    return [zeile] { return ModContCls::ContMasDat->ListDat()->item(zeile, 1)->text(); };
}

// The zero point on the machine, as the milling menu's teach fields show it.
int32_t TeachWert(int i)
{
    auto& prj = Prj();
    const auto np = prj.NullpunktPos();
    return prj.MatPos[size_t(i)] + (i == 0 ? np.x : np.y);
}

// A help line that is not set shows nothing.
QString HilfsLinie(int32_t v) { return v < 0 ? QString() : Fmt2Genau(v); }

void HilfsLinieAnzeigen() { ModContCls::ContGrafik->DatenAnzeigen(); }

void HilfsLinieZeigen()
{
    Prj().HilfLin[0][0] = 30000;
    HilfsLinieAnzeigen();
}

// The extra fret position shows nothing while there is none.
QString ZusatzText(int32_t v) { return v >= 1 ? Fmt2Genau(v) : QString(); }

// A fret board from a scale length.
void BundZeigen()
{
    Prj().HatSpezFkt = 1;
    ModContCls::ContMens->DatenAnzeigen();
}

// A fret board as a grid.
void RasterZeigen()
{
    Prj().HatSpezFkt = 2;
    ModContCls::ContMens->DatenAnzeigen();
}

// The guitar neck with a plain cutter (radius 1.5 mm) as its tool: the neck
// cannot be computed, and every showing of the page says so.
void HalsOhneRadiusfraeser()
{
    ModContCls::ContGH->H().SetWkzNr(1);
    ModContCls::ContGH->DatenAnzeigen(true);
}

// The guitar neck with a ball cutter (tool 3, radius 3 mm) as its tool: the
// page computes the neck and shows its values.
void HalsMitRadiusfraeser()
{
    auto& w = Wkz(3);
    w.SetWkzTyp(3);
    w.Radius = 3000;
    w.VorgAbstechen = 2000;
    w.VorgSchlichtXY = 500;
    ModContCls::ContGH->H().SetWkzNr(3);
    ModContCls::ContGH->DatenAnzeigen(true);
}

// The machine data table: the travel of X, typed into its cell.
void VerfahrwegEingeben(const QString& text)
{
    auto& d = *ModContCls::ContMasDat;
    d.ListRow = 1;
    d.ListAchse = 0;
    d.ListDat()->item(1, 1)->setText(text);
    d.ListDat_CellAction(1, 1);
}

// The fields of the guitar-neck page as `zeigen` leaves it, the neck's tool
// `wkz` of radius `rad` the least margin and three of them the least length.
std::vector<Zeile> HalsZeilen(const std::string& art, void (*zeigen)(), int wkz, int32_t rad)
{
    using ModContCls::ContGH;
    return {
        {"Hals Laenge " + art, zeigen, [] { return ContGH->TextHalsLaenge; }, [] { return ContGH->H().HalsLaenge; },
         3 * rad, Groesst, Fmt2Genau, "300", 300000},
        {"Hals Rand links " + art, zeigen, [] { return ContGH->TextRandLinks; }, [] { return ContGH->H().RandLinks; },
         rad, Groesst, Fmt2Genau, "12", 12000},
        {"Hals Rand rechts " + art, zeigen, [] { return ContGH->TextRandRechts; },
         [] { return ContGH->H().RandRechts; }, rad, Groesst, Fmt2Genau, "14", 14000},
        {"Hals Hoehe " + art, zeigen, [] { return ContGH->TextHalsHoehe; }, [] { return ContGH->H().HalsHoehe; },
         Kleinst + 1, Groesst, Fmt2Genau, "22", 22000},
        // The tool's pass step and cut-off depth, entered on the neck page.
        {"Hals Schlichten YZ " + art, zeigen, [] { return ContGH->TextSchlichtenYZ; },
         [wkz] { return Wkz(wkz).VorgSchlichtXY; }, 0, Weg, Fmt2Genau, "1.5", 1500},
        {"Hals Abstechen " + art, zeigen, [] { return ContGH->TextAbstechen; },
         [wkz] { return Wkz(wkz).VorgAbstechen; }, 0, Weg, Fmt2Genau, "2.5", 2500},
        {"Hals Aufloesung " + art, zeigen, [] { return ContGH->TextAufloesung; },
         [] { return ContGH->H().Aufloesung; }, Kleinst + 1, Groesst, Fmt1Genau, ".5", 500},
    };
}

std::vector<Zeile> Zeilen()
{
    using namespace ModContCls;
    auto prj = [] { return ModContCls::CPrj; };
    std::vector<Zeile> z = {
        // ---- project page ----
        {"Projekt Breite", ProjektZeigen, [] { return ContProjekt->TextPrjGroesse[0]; },
         [prj] { return prj()->GroesseX(); }, 80000, Groesst, Fmt2Genau, "300", 300000},
        {"Projekt Hoehe", ProjektZeigen, [] { return ContProjekt->TextPrjGroesse[1]; },
         [prj] { return prj()->GroesseY(); }, 60000, Groesst, Fmt2Genau, "200", 200000},
        {"Projekt Materialhoehe", ProjektZeigen, [] { return ContProjekt->TextPrjGroesse[2]; },
         [prj] { return prj()->GroesseZ; }, 1, Weg, Fmt2Genau, "18", 18000},
        {"Projekt Rand links", ProjektZeigen, [] { return ContProjekt->TextRandLinks; },
         [prj] { return prj()->CDimKontur->Links; }, 0, Groesst, Fmt2Genau, "15", 15000},
        {"Projekt Rand unten", ProjektZeigen, [] { return ContProjekt->TextRandUnten; },
         [prj] { return prj()->CDimKontur->Unten; }, 0, Groesst, Fmt2Genau, "12", 12000},
        {"Projekt Nullpunkt X", ProjektZeigen, [] { return ContProjekt->TextNullpPos[0]; },
         [prj] { return prj()->mNullpunktPos.x; }, Kleinst + 1, 120000, Fmt2Genau, "50", 50000},
        {"Projekt Nullpunkt Y", ProjektZeigen, [] { return ContProjekt->TextNullpPos[1]; },
         [prj] { return prj()->mNullpunktPos.y; }, Kleinst + 1, 100000, Fmt2Genau, "40", 40000},
        // ---- nesting layout and zero point ----
        {"Nutzen Material X", NutzenZeigen, [] { return ContNutzEinteil->TextGesMat[0]; },
         [prj] { return prj()->GesMat[0]; }, 1, Groesst, Fmt2Genau, "400", 400000},
        {"Nutzen Material Y", NutzenZeigen, [] { return ContNutzEinteil->TextGesMat[1]; },
         [prj] { return prj()->GesMat[1]; }, 1, Groesst, Fmt2Genau, "300", 300000},
        {"Nutzen Rand X", NutzenZeigen, [] { return ContNutzEinteil->TextRand[0]; },
         [prj] { return prj()->EckePos[0]; }, Kleinst + 1, Groesst, Fmt2Genau, "5", 5000},
        {"Nutzen Rand Y", NutzenZeigen, [] { return ContNutzEinteil->TextRand[1]; },
         [prj] { return prj()->EckePos[1]; }, Kleinst + 1, Groesst, Fmt2Genau, "6", 6000},
        {"Nutzen Spaltenabstand", NutzenZeigen, [] { return ContNutzEinteil->TextAbstand[0]; },
         [] { return ModContCls::Nutz.ColRowOfs[0]; }, 1000, Groesst, Fmt2Genau, "140", 140000},
        {"Nutzen Reihenabstand", NutzenZeigen, [] { return ContNutzEinteil->TextAbstand[1]; },
         [] { return ModContCls::Nutz.ColRowOfs[1]; }, 1000, Groesst, Fmt2Genau, "120", 120000},
        {"Nutzen Spalten", NutzenZeigen, [] { return ContNutzEinteil->TextAnzColRow[0]; },
         [] { return ModContCls::Nutz.AnzColRow[0]; }, 1, Groesst, Zahl, "3", 3},
        {"Nutzen Reihen", NutzenZeigen, [] { return ContNutzEinteil->TextAnzColRow[1]; },
         [] { return ModContCls::Nutz.AnzColRow[1]; }, 1, Groesst, Zahl, "3", 3},
        {"Nutzen Nullpunkt X", NutzenZeigen, [] { return ContNutzNullp->TextNullpPos[0]; },
         [prj] { return prj()->mNullpunktPos.x; }, Kleinst + 1, 300000, Fmt2Genau, "30", 30000},
        {"Nutzen Nullpunkt Y", NutzenZeigen, [] { return ContNutzNullp->TextNullpPos[1]; },
         [prj] { return prj()->mNullpunktPos.y; }, Kleinst + 1, 250000, Fmt2Genau, "35", 35000},
        // ---- path data page ----
        {"Pfad Tiefe", PfadZeigen, [] { return ContDaten->TextDatTiefe; },
         [] { return ModContCls::CAktPfad->WkzTiefe(); }, 1, Weg, Fmt2Genau, "4", 4000},
        {"Pfad Abstechen", PfadZeigen, [] { return ContDaten->TextDatAbstechen; },
         [] { return ModContCls::CAktPfad->WkzAbstechen(); }, 1, Weg, Fmt2Genau, "1.5", 1500},
        {"Pfad Eiltiefe", PfadZeigen, [] { return ContDaten->TextDatEiltiefe; },
         [] { return ModContCls::CAktPfad->WkzEilTiefe; }, 0, Weg, EilTiefe, "2", 2000},
        {"Pfad Schlichten XY", PfadZeigen, [] { return ContDaten->TextDatSchlichtXY; },
         [] { return ModContCls::CAktPfad->WkzSchlichtXY(); }, 0, 2850, Fmt2Genau, ".5", 500, true},
        {"Pfad Schlichten Z", PfadZeigen, [] { return ContDaten->TextDatSchlichtZ; },
         [] { return ModContCls::CAktPfad->WkzSchlichtZ(); }, 0, Weg, Fmt2Genau, ".2", 200, true},
        {"Kontur Eckenradius", PfadZeigen, [] { return ContKontur->TextEckeAbrunden; },
         [] { return ModContCls::CAktPfad->WkzEckeAbrunden(); }, Kleinst + 1, Groesst, Fmt2Genau, "2", 2000},
        // ---- text pages ----
        {"Text Hoehe", TextZeigen, [] { return ContTextDaten->TextHoehe; },
         [] { return ModContCls::CAktText->Hoehe; }, 100, 120000, Fmt1Genau, "8", 8000},
        {"Text Position X", TextZeigen, [] { return ContTextDaten->TextPosX; },
         [] { return ModContCls::CAktText->Pos.x; }, 0, 120000, Fmt2Genau, "30", 30000},
        {"Text Position Y", TextZeigen, [] { return ContTextDaten->TextPosY; },
         [] { return ModContCls::CAktText->Pos.y; }, 0, 100000, Fmt2Genau, "25", 25000},
        {"Text Tiefe", TextZeigen, [] { return ContTextWkz->TextTiefe; },
         [] { return ModContCls::CAktText->WkzTiefe(); }, Kleinst + 1, Groesst, Fmt2Genau, ".8", 800},
        {"Text Eiltiefe", TextZeigen, [] { return ContTextWkz->TextEiltiefe; },
         [] { return ModContCls::CAktText->WkzEilTiefe; }, Kleinst + 1, Groesst, Fmt2Genau, ".4", 400},
        // ---- drives page ----
        {"Antrieb Versatz X", [] { Antrieb(false); }, [] { return ContMasFrsMot->TextOfs(0); },
         [] { return ModContCls::CMas->CMotFrs->Offset[0]; }, -2000, 2000, Fmt2Genau, ".5", 500},
        {"Antrieb Drehzahl max", [] { Antrieb(false); }, [] { return ContMasFrsMot->TextDrehzMaxUpm(); },
         [] { return ModContCls::CMas->CMotFrs->DrehzMaxUpm; }, 100, 100000, Zahl, "18000", 18000},
        {"Antrieb Laserpunkt", [] { Antrieb(true); }, [] { return ContMasFrsMot->TextDatLaser(0); },
         [] { return ModContCls::CMas->CMotLaser->LaserPoint[0]; }, 10, 500, Fmt2Genau, ".2", 200},
        {"Antrieb Versatz Y", [] { Antrieb(false); }, [] { return ContMasFrsMot->TextOfs(1); },
         [] { return ModContCls::CMas->CMotFrs->Offset[1]; }, -2000, 2000, Fmt2Genau, "-.5", -500},
        {"Antrieb Laserpunkt Hoehe", [] { Antrieb(true); }, [] { return ContMasFrsMot->TextDatLaser(1); },
         [] { return ModContCls::CMas->CMotLaser->LaserPoint[1]; }, 10, 500, Fmt2Genau, ".3", 300},
        // ---- contour page ----
        {"Kontur Perforationstiefe", PfadZeigen, [] { return ContKontur->TextPerforTiefe; },
         [prj] { return prj()->PerforTiefe; }, Kleinst + 1, Groesst, Fmt2Genau, "1", 1000},
        {"Kontur Teillaenge", [] { ContKontur->DatenAnzeigen(); }, [] { return ContKontur->TextMaxLaenge; },
         [] { return ModContCls::Cfg.MxL; }, 1, 1000, Zahl, "50", 50},
        // ---- graphic page: the first horizontal help line, typed into its cell ----
        {"Hilfslinie waagrecht", HilfsLinieZeigen, [] { return nullptr; }, [prj] { return prj()->HilfLin[0][0]; }, -1,
         100000, HilfsLinie, "40", 40000, true,
         [](const QString& t) {
             ContGrafik->ListHilfLin[0]->item(0, 0)->setText(t);
             ContGrafik->ListHilfLin_CellAction(0, 0);
         },
         [] { return ContGrafik->ListHilfLin[0]->item(0, 0)->text(); }},
        // ---- group page ----
        {"Gruppe Position X", [] { ModContCls::CAktGrp->DatenAnzeigen(true); },
         [] { return ContGruppe->TextGrpPos[0]; }, [] { return ModContCls::CAktGrp->GrpPos.x; }, Kleinst + 1,
         Groesst, Fmt2Genau, "10", 10000},
        {"Gruppe Position Y", [] { ModContCls::CAktGrp->DatenAnzeigen(true); },
         [] { return ContGruppe->TextGrpPos[1]; }, [] { return ModContCls::CAktGrp->GrpPos.y; }, Kleinst + 1,
         Groesst, Fmt2Genau, "12", 12000},
        // ---- file page ----
        {"Datei Materialrand", [] { ContDatei->DatenAnzeigen(); }, [] { return ContDatei->TextCfgMatRand; },
         [] { return ModContCls::Cfg.MRa; }, Kleinst + 1, Groesst, Fmt2Genau, "3", 3000},
        {"Datei Fangradius", [] { ContDatei->DatenAnzeigen(); }, [] { return ContDatei->TextCfgFangRadius; },
         [] { return ModContCls::Cfg.FRa; }, 10, 200, Fmt2Genau, ".1", 100},
        {"Datei Importaufloesung", [] { ContDatei->DatenAnzeigen(); }, [] { return ContDatei->TextCfgImpAufl; },
         [] { return ModContCls::Cfg.IAl; }, 10, 500, Fmt2Genau, ".2", 200},
        // ---- tool data page ----
        {"Werkzeug Durchmesser", WkzZeigen, [] { return ContWkzDat->TextDatDurchm; },
         [] { return 2 * Wkz(1).Radius; }, 100, 20000, Fmt2Genau, "6", 6000},
        {"Werkzeug Vorschub XY", WkzZeigen, [] { return ContWkzDat->TextDatVorschXY; },
         [] { return Wkz(1).VorschXY; }, 100, 50000, Fmt1Genau, "25", 25000},
        {"Werkzeug Vorgabe Tiefe", WkzZeigen, [] { return ContWkzDat->TextVorgTiefe; },
         [] { return Wkz(1).VorgTiefe; }, 0, Weg, Fmt2Genau, "5", 5000},
        {"Werkzeug Vorgabe Abstechen", WkzZeigen, [] { return ContWkzDat->TextVorgAbstech; },
         [] { return Wkz(1).VorgAbstechen; }, 0, Weg, Fmt2Genau, "2", 2000},
        {"Werkzeug Vorgabe Schlichten XY", WkzZeigen, [] { return ContWkzDat->TextVorgSchlichtXY; },
         [] { return Wkz(1).VorgSchlichtXY; }, 0, Weg, Fmt2Genau, ".3", 300},
        {"Werkzeug Vorgabe Schlichten Z", WkzZeigen, [] { return ContWkzDat->TextVorgSchlichtZ; },
         [] { return Wkz(1).VorgSchlichtZ; }, 0, Weg, Fmt2Genau, ".1", 100},
        {"Werkzeug Vorgabe Aussenradius", WkzZeigen, [] { return ContWkzDat->TextVorgAussenRad; },
         [] { return Wkz(1).VorgEckeAbrunden; }, 0, Weg, Fmt2Genau, "1", 1000},
        {"Stichel Spitzenwinkel", StichelZeigen, [] { return ContWkzDat->TextDatSpitzenWinkel; },
         [] { return Wkz(2).SpitzenWinkel; }, 15, 90, Zahl, "60", 60},
        // ---- tool corrections: tool page and milling page ----
        {"Werkzeugseite Korrektur", WkzZeigen, [] { return ContWkz->TextWkzKor; },
         [] { return Wkz(1).Korrektur(); }, 0, Weg, Fmt2Genau, "25", 25000, false,
         [](const QString& t) {
             ContWkz->CButWkzKorEingabe_MouseUp();
             Tippen(ContWkz->TextWkzKor, t);
         }},
        {"Fraesen Korrektur", [] { ContFrsWkz->DatenAnzeigen(); }, [] { return ContFrsWkz->TextWkzKor; },
         [] { return Wkz(1).Korrektur(); }, 0, Weg, Fmt2Genau, "25", 25000, false,
         [](const QString& t) {
             ContFrsWkz->CButWkzKorEingabe_MouseUp();
             Tippen(ContFrsWkz->TextWkzKor, t);
         }},
        // ---- milling menu: the material's place on the machine ----
        {"Fraesen Materialposition X", [] { ContFraesen->DatenAnzeigen(); }, [] { return ContFrsMenu->TextMatPos[0]; },
         [prj] { return prj()->MatPos[0]; }, 0, Weg, Fmt2Genau, "20", 20000},
        {"Fraesen Materialposition Y", [] { ContFraesen->DatenAnzeigen(); }, [] { return ContFrsMenu->TextMatPos[1]; },
         [prj] { return prj()->MatPos[1]; }, 0, Weg, Fmt2Genau, "20", 20000},
        {"Fraesen Teachposition X", [] { ContFraesen->DatenAnzeigen(); }, [] { return ContFrsMenu->TextTeachPos[0]; },
         [] { return TeachWert(0); }, 0, Groesst, Fmt2Genau, "60", 60000},
        {"Fraesen Teachposition Y", [] { ContFraesen->DatenAnzeigen(); }, [] { return ContFrsMenu->TextTeachPos[1]; },
         [] { return TeachWert(1); }, 0, Groesst, Fmt2Genau, "55", 55000},
        // ---- machine data and magazine ----
        {"Maschine Verfahrweg X", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return nullptr; },
         [] { return ModContCls::CMas->VerfahrWegMax[0]; },
         ModBereich::VerfahrWeg.Min, Weg, Fmt1Genau, "500", 500000, false, VerfahrwegEingeben,
         [] { return ContMasDat->ListDat()->item(1, 1)->text(); }},
        {"Maschine Steigung X", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return nullptr; },
         [] { return ModContCls::CMas->Steigung[0]; }, 1000, 20000, ModEingabe::Fmt3, "4", 4000, false,
         MasDatEingeben(2), MasDatZelle(2)},
        {"Maschine Schritte X", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return nullptr; },
         [] { return ModContCls::CMas->StepsUmdr[0]; }, 100, 50000, Zahl, "800", 800, false, MasDatEingeben(3),
         MasDatZelle(3)},
        {"Maschine Beschleunigung X", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return nullptr; },
         [] { return ModContCls::CMas->Beschleunig[0]; }, 10, 2000, Zahl, "300", 300, false, MasDatEingeben(4),
         MasDatZelle(4)},
        {"Maschine Startvorschub X", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return nullptr; },
         [] { return ModContCls::CMas->VorschStart[0]; },
         1, ModBereich::MaxVorschub, Fmt1Genau, "3", 3000, false, MasDatEingeben(5),
         MasDatZelle(5)},
        {"Maschine Eilvorschub X", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return nullptr; },
         [] { return ModContCls::CMas->VorschEil[0]; },
         1, ModBereich::MaxVorschub, Fmt1Genau, "40", 40000, false, MasDatEingeben(7),
         MasDatZelle(7)},
        {"Maschine Referenzvorschub X", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return nullptr; },
         [] { return ModContCls::CMas->VorschRef[0]; },
         1, ModBereich::MaxVorschub, Fmt1Genau, "10", 10000, false, MasDatEingeben(9),
         MasDatZelle(9)},
        {"Maschine Wechselposition Y", [] { ModContCls::CMas->DatenAnzeigen(); },
         [] { return ContMasPos->TextWkzWechsPos(1); }, [] { return ModContCls::CMas->WkzWechselPos[1]; }, 0, Weg,
         Fmt2Genau, "41", 41000},
        {"Maschine Messposition Y", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return ContMasPos->TextKorPos(1); },
         [] { return ModContCls::CMas->WkzKorPos[1]; }, 0, Weg, Fmt2Genau, "46", 46000},
        {"Maschine Messposition Z", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return ContMasPos->TextKorPos(2); },
         [] { return ModContCls::CMas->WkzKorPos[2]; }, 0, Weg, Fmt2Genau, "5", 5000},
        {"Maschine Parkposition Y", [] { ModContCls::CMas->DatenAnzeigen(); },
         [] { return ContMasPos->TextParkPos(1); },
         [] { return ModContCls::CMas->ParkPos[1]; }, 0, Weg, Fmt2Genau, "51",
         51000},
        {"Maschine Wechselposition X", [] { ModContCls::CMas->DatenAnzeigen(); },
         [] { return ContMasPos->TextWkzWechsPos(0); }, [] { return ModContCls::CMas->WkzWechselPos[0]; }, 0, Weg,
         Fmt2Genau, "40", 40000},
        {"Maschine Messposition X", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return ContMasPos->TextKorPos(0); },
         [] { return ModContCls::CMas->WkzKorPos[0]; }, 0, Weg, Fmt2Genau, "45", 45000},
        {"Maschine Parkposition X", [] { ModContCls::CMas->DatenAnzeigen(); },
         [] { return ContMasPos->TextParkPos(0); },
         [] { return ModContCls::CMas->ParkPos[0]; }, 0, Weg, Fmt2Genau, "50",
         50000},
        {"Maschine Messvorschub", [] { ModContCls::CMas->DatenAnzeigen(); }, [] { return ContMasPos->TextKorVorsch(); },
         [] { return ModContCls::CMas->VorschKor; }, 1, ModBereich::MaxVorschub, Fmt2Genau, "2", 2000},
        {"Maschine Sensorhoehe", [] { ModContCls::CMas->DatenAnzeigen(); },
         [] { return ContMasPos->TextWkzKorEinstHoehe(); }, [] { return ModContCls::CMas->WkzKorHoehe; }, -Weg, Weg,
         Fmt2Genau, "30", 30000},
        {"Magazin Stationsabstand", [] { ContMasMag->DatenAnzeigen(); }, [] { return ContMasMag->TextStatAbstand; },
         [] { return ModContCls::CWW->StatAbstand; }, 0, 200000, Fmt2Genau, "50", 50000},
        // ---- fret board ----
        {"Bund Mensur", BundZeigen, [] { return ContMens->TextMensur; }, [] { return ContMens->M().Mensur; },
         Kleinst + 1, Groesst, Fmt2Genau, "650", 650000},
        {"Bund Versatz", BundZeigen, [] { return ContMens->TextVersatz; }, [] { return ContMens->M().Versatz; },
         Kleinst + 1, Groesst, Fmt2Genau, "10", 10000},
        {"Bund Anzahl", BundZeigen, [] { return ContMens->TextAnzBuende; }, [] { return ContMens->M().AnzBuende; },
         Kleinst + 1, Groesst, Zahl, "22", 22},
        {"Bund Trenntiefe", BundZeigen, [] { return ContMens->TextTrennTiefe; },
         [] { return ContMens->M().TrennTiefe; }, Kleinst + 1, Groesst, Fmt2Genau, "2", 2000},
        {"Bund Zusatzposition", BundZeigen, [] { return ContMens->TextZusatzPos; },
         [] { return ContMens->M().ZusatzPos; }, Kleinst + 1, Groesst, ZusatzText, "30", 30000},
        {"Bund Auflaenge", BundZeigen, [] { return ContMens->TextAufLaenge; }, [] { return ContMens->M().AufLaenge; },
         Kleinst + 1, Groesst, Fmt2Genau, "480", 480000},
        {"Bund Rand links", BundZeigen, [] { return ContMens->TextRandLinks; }, [] { return ContMens->M().RandLinks; },
         Kleinst + 1, Groesst, Fmt2Genau, "15", 15000},
        {"Bund Rand unten oben", BundZeigen, [] { return ContMens->TextRandUntOb; },
         [] { return ContMens->M().RandUntenOben; }, 0, 33333, Fmt2Genau, "5", 5000},
        {"Raster Abstand", RasterZeigen, [] { return ContMens->TextRaster; }, [] { return ContMens->M().Raster; },
         Kleinst + 1, Groesst, Fmt2Genau, "20", 20000},
        {"Raster Laenge", RasterZeigen, [] { return ContMens->TextRasterLaenge; },
         [] { return ContMens->M().RasterLaenge; }, Kleinst + 1, Groesst, Fmt2Genau, "300", 300000},
    };
    // The guitar-neck page: with a plain cutter it cannot compute the neck,
    // with a ball cutter it computes it and shows its values. Underlay and
    // distance follow the computed neck, so only the first is typed into.
    for (auto& h : HalsZeilen("ohne Radiusfraeser", HalsOhneRadiusfraeser, 1, 1500))
        z.push_back(std::move(h));
    z.push_back({"Hals Unterlage", HalsOhneRadiusfraeser, [] { return ContGH->TextUnterlageHoehe; },
                 [] { return ContGH->H().UnterlageHoehe; }, Kleinst + 1, Groesst, Fmt2Genau, "3", 3000});
    z.push_back({"Hals Abstand", HalsOhneRadiusfraeser, [] { return ContGH->TextAbstand[0]; },
                 [] { return ContGH->H().Abstand[0]; }, Kleinst + 1, Groesst, Fmt2Genau, "4", 4000});
    for (auto& h : HalsZeilen("mit Radiusfraeser", HalsMitRadiusfraeser, 3, 3000))
        z.push_back(std::move(h));
    return z;
}

TEST_F(FeldTabelle, JedesFeldZeigtWasGespeichertIst)
{
    const QStringList eingaben = {QStringLiteral("abc"),         QString(),
                                  QStringLiteral("1e9"),         QStringLiteral("9999999999"),
                                  QStringLiteral("-9999999999"), QStringLiteral("-5"),
                                  QStringLiteral("0")};
    for (const Zeile& z : Zeilen()) {
        SCOPED_TRACE(z.Name);
        z.Vorbereiten();
        auto eingeben = [&](const QString& t) {
            if (z.Eingeben)
                z.Eingeben(t);
            else
                Tippen(z.Feld(), t);
        };
        auto anzeige = [&] { return z.Anzeige ? z.Anzeige() : z.Feld()->text(); };
        for (const QString& e : eingaben + QStringList{z.Gueltig}) {
            SCOPED_TRACE(e.toStdString());
            const int32_t alt = z.Wert();
            eingeben(e);
            const int32_t neu = z.Wert();
            const bool keineZahl = e == QLatin1String("abc") || e.contains(QLatin1String("9999999999"))
                || (e.isEmpty() && !z.LeerHatBedeutung);
            if (keineZahl) {
                EXPECT_EQ(neu, alt) << "an entry without a number or beyond 32 bits changes nothing";
            } else if (neu != alt) {
                EXPECT_TRUE(neu >= z.Min && neu <= z.Max) << neu;
            }
            EXPECT_EQ(anzeige(), z.Format(neu));
        }
        EXPECT_EQ(z.Wert(), z.GueltigWert);
    }
}


// What a project, the machine and its tools would write now, as lines; the
// project's time of writing ("Geändert") is the clock's, not a value.
QStringList Dateien()
{
    auto zeilen = [](const ModDiverses::Dictionary& d, QStringList& l) {
        for (qsizetype i = 0; i < d.size(); ++i)
            if (d.keyAt(i) != QStringLiteral("Geändert"))
                l << d.keyAt(i) + u':' + d.valueAt(i);
    };
    QStringList l;
    ModDiverses::Dictionary d;
    ModContCls::CMas->DictErstellen(d);
    for (const auto& w : ModContCls::ClsWkz)
        if (w) {
            w->DictErstellen(d);
            l << QString::number(w->Korrektur());
        }
    zeilen(d, l);
    Prj().DictErstellen();
    zeilen(ModDiverses::FilePrj, l);
    return l;
}

// Shows the row's page again as its display does: of the preparations that
// set values of their own, only the display.
void Zeigen(const Zeile& z)
{
    const std::pair<void (*)(), void (*)()> nurAnzeige[] = {{ProjektZeigen, ProjektAnzeigen},
                                                           {NutzenZeigen, NutzenAnzeigen},
                                                           {StichelZeigen, StichelAnzeigen},
                                                           {HilfsLinieZeigen, HilfsLinieAnzeigen}};
    if (const auto* f = z.Vorbereiten.target<void (*)()>())
        for (const auto& [vorbereiten, anzeigen] : nurAnzeige)
            if (*f == vorbereiten) {
                anzeigen();
                return;
            }
    z.Vorbereiten();
}

// A value whose last micrometres count, shown by its page, is kept when the
// user clicks into its field and leaves it without typing: the field shows
// every digit the value holds, nothing is marked changed, nothing written.
TEST_F(FeldTabelle, OhneEingabeVerlassenAendertNichts)
{
    for (const Zeile& z : Zeilen()) {
        SCOPED_TRACE(z.Name);
        z.Vorbereiten();
        auto anzeige = [&] { return z.Anzeige ? z.Anzeige() : z.Feld()->text(); };
        // The value stored through the field, then the page shown as it
        // shows a stored value.
        const bool ganz = z.Format == Zahl;
        const int32_t krumm = z.GueltigWert + (ganz ? 1 : 7);
        const QString text = ganz ? Zahl(krumm) : ModEingabe::Fmt3(krumm);
        if (z.Eingeben)
            z.Eingeben(text);
        else
            Tippen(z.Feld(), text);
        Zeigen(z);
        const int32_t wert = z.Wert();
        const QString gezeigt = anzeige();
        for (auto* f : {&ModDiverses::PrjGeandert, &ModDiverses::WkzGeandert, &ModDiverses::MaschGeandert,
                        &ModDiverses::WkzKorGeandert, &ModDiverses::CfgGeandert})
            *f = false;
        const QStringList vorher = Dateien();
        // In and out again: a field through its focus, a table cell through
        // its editor closing on the text it shows.
        if (z.Eingeben) {
            z.Eingeben(gezeigt);
        } else {
            QLineEdit* f = z.Feld();
            QFocusEvent rein(QEvent::FocusIn, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(f, &rein);
            QFocusEvent raus(QEvent::FocusOut, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(f, &raus);
        }
        EXPECT_EQ(z.Wert(), wert) << gezeigt.toStdString();
        EXPECT_EQ(anzeige(), gezeigt);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_FALSE(ModDiverses::WkzGeandert);
        EXPECT_FALSE(ModDiverses::MaschGeandert);
        EXPECT_FALSE(ModDiverses::WkzKorGeandert);
        EXPECT_FALSE(ModDiverses::CfgGeandert);
        EXPECT_EQ(Dateien(), vorher);
    }
}

// A number dropped on a field from another program, nothing clicked before:
// the field takes what it then holds as it takes the same text typed, at
// once, so that it shows the value stored and the files get it. A field
// that answers every drop with its help keeps its value and shows it.
TEST_F(FeldTabelle, EinDropWirdWieGetipptGenommen)
{
    int hilfen = 0;
    ModDiverses::Help = [&](ModDiverses::enHlp) { ++hilfen; };
    struct Weg {
        ~Weg() { ModDiverses::Help = nullptr; }
    } weg;
    // The machine's fields take typing only with the machine page's lock
    // open; it is opened as the user opens it before typing.
    ASSERT_NE(ModContCls::ContMasch, nullptr);
    if (!ModContCls::ContMasch->RiegelOffen())
        ModContCls::ContMasch->CIcoRiegel_MouseUp();
    ASSERT_TRUE(ModContCls::ContMasch->RiegelOffen());
    for (const Zeile& z : Zeilen()) {
        if (z.Eingeben)
            continue; // a table cell, edited only in its editor
        SCOPED_TRACE(z.Name);
        z.Vorbereiten();
        QLineEdit* f = z.Feld();
        // What the user cannot type into takes no drop either.
        if (!f->isEnabled() || f->isReadOnly())
            continue;
        // From the row's valid value; the digits dropped at the field's start
        // stand before what it shows.
        Tippen(f, z.Gueltig);
        const QString vorher = f->text();
        const int32_t alt = z.Wert();
        Tippen(f, z.Gueltig + vorher);
        const int32_t getippt = z.Wert();
        const QString getipptGezeigt = f->text();
        const QStringList getipptDateien = Dateien();
        Tippen(f, vorher);
        ASSERT_EQ(f->text(), vorher);
        ASSERT_EQ(z.Wert(), alt);
        ASSERT_NE(QApplication::focusWidget(), f);

        const QStringList vorDrop = Dateien();
        const int hilfenVorher = hilfen;
        EXPECT_TRUE(Eingabe::TextFallenLassen(f, QPoint(1, f->height() / 2), z.Gueltig));
        const bool hilfe = hilfen > hilfenVorher;
        EXPECT_EQ(z.Wert(), hilfe ? alt : getippt);
        EXPECT_EQ(f->text(), hilfe ? vorher : getipptGezeigt);
        EXPECT_EQ(f->text(), z.Format(z.Wert()));
        EXPECT_EQ(Dateien(), hilfe ? vorDrop : getipptDateien);
        EXPECT_FALSE(ModDiverses::KeyFokus);
    }
}

// The entries that were found taken, dropped or changed without the field
// showing it: each is refused, and the field shows the stored value again.
TEST_F(FeldTabelle, GefundeneEingabenAendernNichts)
{
    struct Fall {
        const char* Zeile;
        QString Eingabe;
        std::function<void()> Zuvor = nullptr;
    };
    const auto flach = [] { Prj().GroesseZ = 3000; };
    const auto dick = [] { Prj().GroesseZ = 20000; };
    const std::vector<Fall> faelle = {
        {"Nutzen Material X", QStringLiteral("9999999")},
        {"Nutzen Rand X", QStringLiteral("9999999")},
        {"Nutzen Reihenabstand", QStringLiteral("9999999")},
        {"Nutzen Nullpunkt X", QStringLiteral("9999999")},
        {"Projekt Nullpunkt X", QStringLiteral("9999999")},
        {"Fraesen Korrektur", QStringLiteral("abc")},
        {"Projekt Materialhoehe", QStringLiteral("abc"), dick},
        // A relative entry that leaves no height, and heights beyond the
        // longest travel.
        {"Projekt Materialhoehe", QStringLiteral("-5"), flach},
        {"Projekt Materialhoehe", QStringLiteral("99999999"), dick},
        {"Projekt Materialhoehe", QStringLiteral("2500"), dick},
        {"Werkzeug Durchmesser", QStringLiteral("abc")},
        {"Werkzeug Durchmesser", QStringLiteral("0")},
        {"Maschine Verfahrweg X", QStringLiteral("-50")},
    };
    const auto zeilen = Zeilen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Zeile) + " " + f.Eingabe.toStdString());
        const auto z = std::find_if(zeilen.begin(), zeilen.end(), [&](const Zeile& r) { return r.Name == std::string(f.Zeile); });
        ASSERT_NE(z, zeilen.end());
        z->Vorbereiten();
        if (f.Zuvor)
            f.Zuvor();
        const int32_t alt = z->Wert();
        if (z->Eingeben)
            z->Eingeben(f.Eingabe);
        else
            Tippen(z->Feld(), f.Eingabe);
        EXPECT_EQ(z->Wert(), alt);
        EXPECT_EQ(z->Anzeige ? z->Anzeige() : z->Feld()->text(), z->Format(alt));
    }
    // The tool correction shows what it stores, not the refused text.
    EXPECT_EQ(ModContCls::ContFrsWkz->TextWkzKor->text(), QStringLiteral("20.00"));
}

// A free zero point beyond the project is kept within it for good: the page
// shows the limited point and the project stores (and saves) it.
TEST_F(FeldTabelle, FreierNullpunktWirdImProjektGehalten)
{
    ProjektZeigen();
    Prj().SetNullpunktPos({130000, 30000});
    ModDiverses::PrjGeandert = false;
    ModContCls::ContProjekt->DatenAnzeigen();
    EXPECT_EQ(ModContCls::ContProjekt->TextNullpPos[0]->text(), QStringLiteral("120.00"));
    EXPECT_EQ(Prj().mNullpunktPos, (ModDiverses::PosStruct{120000, 30000}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

// The scale field is read when the group is scaled: text without a number,
// or beyond 32 bits, scales nothing.
TEST_F(FeldTabelle, SkalierenOhneZahlAendertNichts)
{
    auto& seite = *ModContCls::ContGruppe;
    // "Gruppe Skalieren ?" is answered yes.
    ModDiverses::MsgAntwort = [](QMessageBox& box) -> QAbstractButton* {
        for (QAbstractButton* b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::YesRole || box.buttonRole(b) == QMessageBox::AcceptRole)
                return b;
        return nullptr;
    };
    ModContCls::CAktGrp->DatenAnzeigen(true);
    const auto vorher = PfadTest::Punkte(*mPfad);
    for (const char* t : {"abc", "9999999999", "-9999999999"}) {
        SCOPED_TRACE(t);
        seite.TextSkalieren->setText(QString::fromLatin1(t));
        seite.CButSkalieren_MouseUp();
        EXPECT_EQ(PfadTest::Punkte(*mPfad), vorher);
    }
}

}

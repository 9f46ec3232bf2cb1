// The project data panel: what the pages show of the project, and the turn
// offsets of the placed copies.
#include "model/ClassPrj.h"

#include "core/ModEingabe.h"
#include "model/ClassGruppe.h"
#include "model/ClassNutzen.h"
#include "model/PrjSeiten.h"

namespace ModClass {

namespace {
// The seven perforation widths, by choice index.
const std::array<const char*, 7> PerfBreite = {"50 %", "75 %", "100 %", "0.5 mm", "1.0 mm", "1.5 mm", "2.0 mm"};
}

PrjAnzeige ClassPrj::AnzeigeErmitteln() const
{
    PrjAnzeige a;
    a.Caption = ModDiverses::FensterTitel();
    const QString cr = ModDiverses::KeyStrCR.isEmpty() ? QString(QChar(13)) : ModDiverses::KeyStrCR;
    a.TextBeschreibung = QString(Beschreibung).replace(u'~', cr);
    a.ImportFarbSeite = FarbenOffen();
    a.TextPerforTiefe = ModEingabe::Fmt2Genau(PerforTiefe);
    if (PerforBreite >= 0 && PerforBreite < int32_t(PerfBreite.size()))
        a.ButPerfBreiteCap = QString::fromUtf8(PerfBreite[size_t(PerforBreite)]);
    a.TextButtonsEna = LastText() >= 0;
    a.SpezFkt = HatSpezFkt;
    return a;
}

void ClassPrj::GroesseAnzeigen() const
{
    const PrjAnzeige a = AnzeigeErmitteln();
    ModDiverses::NutzOfsX = {0, GroesseY(), GroesseX(), 0};
    ModDiverses::NutzOfsY = {0, 0, GroesseY(), GroesseX()};
    if (PrjSeiten.ProjektAnzeigen)
        PrjSeiten.ProjektAnzeigen(a);
}

void ClassPrj::DatenAnzeigen()
{
    GroesseAnzeigen();
    if ((HatSpezFkt == 1 || HatSpezFkt == 2) && PrjSeiten.MensDatenAnzeigen)
        PrjSeiten.MensDatenAnzeigen();
    else if (HatSpezFkt == 3 && PrjSeiten.GHDatenAnzeigen)
        PrjSeiten.GHDatenAnzeigen(false);
    if (auto g = ModContCls::CAktGrp)
        g->DatenAnzeigen(true);
    if (PrjSeiten.NutzDatenAnzeigen)
        PrjSeiten.NutzDatenAnzeigen();
    PrjTesten();
}

}

#include "machine/LinkSeiten.h"

#include "app/Kavel.h"
#include "app/ModContCls.h"
#include "machine/ClassMaschine.h"

// The page containers named here are not part of the program yet; each call
// keeps its place so that it is filled in when its page exists. Calls on
// model objects go straight to them.
namespace ModMaschine::Seite {

void MaschButFarbe(uint32_t rgb) { ::Kavel::MaschButFarbe(rgb); }
void MaschButEnable(bool an) { ::Kavel::MaschButEnable(an); }
void ComWahlEnable(bool) {}
void ComWahlKeinePorts() {}
void TeachInZuruecksetzen() {}
void FraesenStoppen() {}
void FrsMenuEnable(bool) {}
void BalkenAus() { ::Kavel::BalkenAus(); }
void HandFreigabeAus() {}
void FreigabeButEnable(bool) {}
void DeckelBut() {}
void ReferenzButEnable(bool) {}
void SimulationAnzeigen(bool) {}
void HauptMenuEnable() {}
void MaschDatenAnzeigen()
{
    if (auto m = ModContCls::CMas)
        m->DatenAnzeigen();
}
int32_t HauptMenuIndex() { return -1; }
void FrsPosRefresh() {}
void CapStartPauseWeiter() {}
void FraesenPosAnzeigen() {}
void AnzeigenDrehzOverride() {}
void AnzeigenVorschOverride() {}
void LattePandaCaption(const QString&) {}
void EingZelle(int32_t, int32_t) {}
void FrsMotDatenAnzeigen() {}
int32_t FrsMotAusgTest() { return 0; }
void FrsMotAusgTest(int32_t) {}
void ConfFehlerText(const QString&) {}
void LabRefStatus(int32_t, bool) {}
void LabHandPos(int32_t, const QString&) {}
void TickerNeuStarten() {}
void WkzMagDatenAnzeigen() {}
void WkzMagZelle(int32_t, int32_t) {}
bool NullpunktTeachPos(int32_t&, int32_t&) { return false; }

}

// The page containers, the project classes and the drawing views are not part
// of the program yet: every call below names what it does once its page or
// class exists, and until then leaves the empty registry slot alone.
#include "app/KavelSeiten.h"

#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/ModContCls.h"
#include "core/ModDiverses.h"

#include <QStackedWidget>

#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "view/ClassZeich.h"

namespace Kavel::Seiten {

void SeitenErstellen()
{
    // ContTeachIn (not embedded), ContMenu at 0, 0 of the window, then the
    // page containers of the embedding table, each stored in its entry before
    // it is embedded; ModDiverses::Zeich = ContZeich's canvas. No page
    // container exists yet.
}

void AktuelleObjekteErstellen()
{
    // 2. CPrj, a new project: comes with the project class.
    // 3. A new empty path.
    ModContCls::CAktPfad = std::make_shared<ModClass::ClassPfad>();
    // 4. CAktGrp, a new group: comes with the group class.
    // 5. The drawing extent, all four bounds 0.
    ModContCls::CDimZeich = std::make_shared<ModClass::ClassMinMax>();
    // 6. CAktText, a new text, and 8. CSkizze, the sketch painter: come with
    // their classes.
}

void AnsichtenErstellen()
{
    ModContCls::CZ = std::make_shared<ModClass::ClassZeich>();
    for (auto* ansicht : {&ModContCls::CZB, &ModContCls::CZN, &ModContCls::CZV, &ModContCls::CZFT,
                          &ModContCls::CZFN, &ModContCls::CZFTI, &ModContCls::CZGHQ, &ModContCls::CZGHN,
                          &ModContCls::CZMR})
        *ansicht = std::make_shared<ModClass::ClassZeich>();
    // The views are bound to the canvases of their pages once these exist.
}

void MenuKnoepfeVerstecken() {}
void HauptMenuEnable(bool) {}
void ErsteAnzeigen() {}
void SpracheEinstellen() {}
void VorschauAnzeigen() {}

void TreiberInit()
{
    // The machine-selection page runs this; until it exists the shell does
    // what the page does: test the connection when there is a driver.
    if (Maschine::TreiberVorhanden()) {
        Maschine::VerbindungTesten();
        ProjektTesten();
    }
}

void LtzListeAnzeigen() {}
void SeitenZentrieren() {}
void ZeichResized() {}

bool PrjVorhanden()
{
    return ModDiverses::PrjVorhanden();
}

void ResizedMitProjekt(int) {}

void HauptMenu(int32_t n)
{
    if (auto* k = Instanz(); k && n >= 0 && n < k->PageMenu->count())
        k->PageMenu->setCurrentIndex(n);
}

int32_t HauptMenuIndex()
{
    if (auto* k = Instanz())
        return k->PageMenu->currentIndex();
    return -1;
}

void BearbMenu(int32_t) {}
int32_t BearbMenuIndex() { return 0; }
void PfadMenu(int32_t) {}
void TextMenu(int32_t) {}
void NutzenMenu(int32_t) {}
void WkzMenu(int32_t) {}
void MaschMenu(int32_t) {}
void ZeichAnzeigen() {}
void LtzListeFokus() {}

int32_t LastPfad() { return -1; }
int32_t LastGrp() { return -1; }
bool PfadWaehlen(int32_t, int32_t&, int32_t&) { return false; }
bool GrpWaehlen(int32_t) { return false; }
int32_t PfadNrAktuell() { return 0; }
void PfadAnzeigen() {}
void ProjektTesten() {}

}

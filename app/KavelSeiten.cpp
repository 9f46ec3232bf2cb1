// The page containers, the project classes and the drawing views are not part
// of the program yet: every call below names what it does once its page or
// class exists, and until then leaves the empty registry slot alone.
#include "app/KavelSeiten.h"

#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/ModContCls.h"
#include "core/ModDiverses.h"

#include <QPushButton>
#include <QStackedWidget>

#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"
#include "view/ClassSkizze.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

namespace Kavel::Seiten {

void SeitenErstellen()
{
    // ContTeachIn (not embedded), ContMenu at 0, 0 of the window, then the
    // page containers of the embedding table, each stored in its entry before
    // it is embedded. Of these only the drawing container exists so far: page
    // 1 of the main page panel, beside the edit page.
    auto* k = Instanz();
    if (!k || k->PageMenu->count() < 2)
        return;
    auto* zeich = new Container_Zeich(k->PageMenu->widget(1));
    ModContCls::ContZeich = zeich;
    zeich->move(128, 0);
    zeich->Event_Opening();
    ModContCls::InitContainer(zeich);
    zeich->show();
    ModDiverses::Zeich = zeich->CanvZeich;
    // The drawing view reports the pointer position on the status bar.
    ModZeich::Seiten.PosFeld = [](int32_t index, const QString& text, bool sofort) {
        auto* fenster = Instanz();
        if (!fenster || index < 0 || index > 1 || !fenster->BLabPos[size_t(index)])
            return;
        fenster->BLabPos[size_t(index)]->setText(text);
        if (sofort)
            fenster->BLabPos[size_t(index)]->repaint();
    };
}

void AktuelleObjekteErstellen()
{
    // 2. A new empty project (its first group and a fresh path become
    // current); the project file's loading and saving reach it from now on.
    ModClass::PrjModellAnbinden();
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    // 3. A new empty path, 4. a group of its own, replacing the project's.
    ModContCls::CAktPfad = std::make_shared<ModClass::ClassPfad>();
    ModContCls::CAktGrp = std::make_shared<ModClass::ClassGruppe>();
    // 5. The drawing extent, all four bounds 0.
    ModContCls::CDimZeich = std::make_shared<ModClass::ClassMinMax>();
    // 6. A new empty text.
    ModContCls::CAktText = std::make_shared<ModText::ClassText>();
    // 8. The sketch painter of the help window and the magazine pages.
    ModContCls::CSkizze = std::make_shared<ModClass::ClassSkizze>();
    // The project model redraws the edit view through the drawing view.
    ModZeich::Anbinden();
}

void AnsichtenErstellen()
{
    ModContCls::CZ = std::make_shared<ModClass::ClassZeich>();
    for (auto* ansicht : {&ModContCls::CZB, &ModContCls::CZN, &ModContCls::CZV, &ModContCls::CZFT,
                          &ModContCls::CZFN, &ModContCls::CZFTI, &ModContCls::CZGHQ, &ModContCls::CZGHN,
                          &ModContCls::CZMR})
        *ansicht = std::make_shared<ModClass::ClassZeich>();
    // Each view draws on its page's canvas; only the edit page's exists yet.
    if (auto* z = ModContCls::ContZeich)
        ModContCls::CZB->Canvas = z->CanvZeich;
}

void MenuKnoepfeVerstecken() {}
void HauptMenuEnable(bool) {}
void ErsteAnzeigen() {}
void SpracheEinstellen() {}
void VorschauAnzeigen()
{
    // Drawing is allowed from now on; the file page's preview comes with it.
    if (ModClass::PrjSeiten.AnzeigeEnabled)
        ModClass::PrjSeiten.AnzeigeEnabled(true);
    ModZeich::AnzeigenVorschau();
}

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
void ZeichResized()
{
    if (auto* z = ModContCls::ContZeich)
        z->Resized();
}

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
void ZeichAnzeigen()
{
    if (ModClass::PrjSeiten.ZeichAnzeigen)
        ModClass::PrjSeiten.ZeichAnzeigen();
}
void LtzListeFokus() {}

int32_t LastPfad()
{
    const auto prj = ModContCls::CPrj;
    return prj ? prj->LastPfad() : -1;
}

int32_t LastGrp()
{
    const auto prj = ModContCls::CPrj;
    return prj ? prj->LastGrp() : -1;
}

bool PfadWaehlen(int32_t n, int32_t& grpNr, int32_t& istSpezFkt)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || n < 0 || n > prj->LastPfad() || !prj->ClsPfad[size_t(n)])
        return false;
    ModContCls::CAktPfad = prj->ClsPfad[size_t(n)];
    grpNr = ModContCls::CAktPfad->GrpNr;
    istSpezFkt = ModContCls::CAktPfad->IstSpezFkt;
    PfadAnzeigen();
    return true;
}

bool GrpWaehlen(int32_t n)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || n < 0 || n > prj->LastGrp() || !prj->ClsGrp[size_t(n)])
        return false;
    ModContCls::CAktGrp = prj->ClsGrp[size_t(n)];
    ModContCls::CAktGrp->DatenAnzeigen(true);
    return true;
}

int32_t PfadNrAktuell()
{
    const auto pfad = ModContCls::CAktPfad;
    return pfad ? pfad->PfadNr : 0;
}

void PfadAnzeigen()
{
    // The main window's part of the path display; the path pages show the
    // rest once they exist. The checks run first, as the display does.
    ProjektTesten();
    const auto prj = ModContCls::CPrj;
    const auto pfad = ModContCls::CAktPfad;
    auto* k = Instanz();
    if (!prj || !pfad || !k)
        return;
    k->PfadBrowserAnzeigen(pfad->AnzeigeErmitteln(HauptMenuIndex(), prj->LastPfad(), prj->GroesseZ), true);
}

void ProjektTesten()
{
    ModClass::PrjTesten();
}

}

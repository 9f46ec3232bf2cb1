#pragma once
// The registry: one reference to every page container, every current model
// object and the shared records. Page slots stay empty (nullptr) until the page
// is built and created; every caller outside the pages tests the slot first:
//   if (auto* p = ModContCls::ContPfadDat) p->DatenAnzeigen();
#include "core/CfgStruct.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

// Page containers (QWidget subclasses, owned by their Qt parents).
class Container_Menu;
class Container_Datei;
class Container_Zeich;
class Container_Bearb;
class Container_Projekt;
class Container_PfadMenu;
class Container_Gruppe;
class Container_Text;
class Container_TextDaten;
class Container_TextWkz;
class Container_Import;
class Container_Kopieren;
class Container_Daten;
class Container_Kontur;
class Container_Grafik;
class Container_Sortieren;
class Container_Nutzen;
class Container_NutzEinteil;
class Container_NutzReihenf;
class Container_NutzNullp;
class Container_Fraesen;
class Container_FrsMenu;
class Container_FrsWkz;
class Container_FrsNullp;
class Container_FrsPosit;
class Container_FrsAuswahl;
class Container_TeachIn;
class Container_Werkz;
class Container_WkzDaten;
class Container_WkzMagazin;
class Container_Maschine;
class Container_MasDat;
class Container_MaschEA;
class Container_MaschPosit;
class Container_MaschFrsMot;
class Container_MaschWahl;
class Container_MaschMagazin;
class Container_Mensur;
class Container_Gitarrenhals;

// ---- machine and tool model ----
namespace ModClass {
class ClassMaschine;
class ClassWkz;
class ClassWkzWechsler;
}

// ---- stroke fonts ----
namespace ModText {
class ClassFont;
}

namespace ModContCls {

// ---- page containers ----
inline Container_Menu* ContMenu = nullptr;
inline Container_Datei* ContDatei = nullptr;
inline Container_Zeich* ContZeich = nullptr;
inline Container_Bearb* ContBearb = nullptr;
inline Container_Projekt* ContProjekt = nullptr;
inline Container_PfadMenu* ContPfadMenu = nullptr;
inline Container_Gruppe* ContGruppe = nullptr;
inline Container_Text* ContText = nullptr;
inline Container_TextDaten* ContTextDaten = nullptr;
inline Container_TextWkz* ContTextWkz = nullptr;
inline Container_Import* ContImport = nullptr;
inline Container_Kopieren* ContKop = nullptr;
inline Container_Daten* ContDaten = nullptr;
inline Container_Kontur* ContKontur = nullptr;
inline Container_Grafik* ContGrafik = nullptr;
inline Container_Sortieren* ContSort = nullptr;
inline Container_Nutzen* ContNutzen = nullptr;
inline Container_NutzEinteil* ContNutzEinteil = nullptr;
inline Container_NutzReihenf* ContNutzReihenf = nullptr;
inline Container_NutzNullp* ContNutzNullp = nullptr;
inline Container_Fraesen* ContFraesen = nullptr;
inline Container_FrsMenu* ContFrsMenu = nullptr;
inline Container_FrsWkz* ContFrsWkz = nullptr;
inline Container_FrsNullp* ContFrsNullp = nullptr;
inline Container_FrsPosit* ContFrsPos = nullptr;
inline Container_FrsAuswahl* ContFrsAuswahl = nullptr;
inline Container_TeachIn* ContTeachIn = nullptr;
inline Container_Werkz* ContWkz = nullptr;
inline Container_WkzDaten* ContWkzDat = nullptr;
inline Container_WkzMagazin* ContWkzMag = nullptr;
inline Container_Maschine* ContMasch = nullptr;
inline Container_MasDat* ContMasDat = nullptr;
inline Container_MaschEA* ContMasEA = nullptr;
inline Container_MaschPosit* ContMasPos = nullptr;
inline Container_MaschFrsMot* ContMasFrsMot = nullptr;
inline Container_MaschWahl* ContMasWahl = nullptr;
inline Container_MaschMagazin* ContMasMag = nullptr;
inline Container_Mensur* ContMens = nullptr;
inline Container_Gitarrenhals* ContGH = nullptr;

// ---- current objects and records ----
// Subsystems add their current objects here (shared_ptr of the model class,
// forward-declared above this namespace by the owner's header include).
inline CfgStruct Cfg;
inline QStringList ProtokollDat;
inline QString ProtokollStat;

// ---- machine and tool model ----
// The current machine; replaced when another machine is loaded.
inline std::shared_ptr<ModClass::ClassMaschine> CMas;
// The tool table of the current machine, index = tool number 0..50; created
// once at start-up (ModClass::WkzTabelleErstellen) and refilled per machine.
inline std::array<std::shared_ptr<ModClass::ClassWkz>, 51> ClsWkz;
// The current tool and the tool chosen for editing on the tool pages.
inline std::shared_ptr<ModClass::ClassWkz> CWkz;
inline std::shared_ptr<ModClass::ClassWkz> CWkzWahl;
// The one tool changer; created at start-up (ModClass::WkzWechslerErstellen),
// refilled whenever a machine file is read.
inline std::shared_ptr<ModClass::ClassWkzWechsler> CWW;

// ---- stroke fonts ----
// The loaded stroke fonts, filled once at start-up in the order Standard,
// Bangkok, Draft, Outline, Outl_FT, Script (a missing font is left out).
inline std::vector<std::shared_ptr<ModText::ClassFont>> ClsFont;

}

// ---- drawing view and current path ----
namespace ModClass {
class ClassZeich;
class ClassPfad;
class ClassBogen;
}
namespace ModContCls {

// The current drawing view: the one that model objects draw through. Empty
// until the application binds it; drawing does nothing while it is empty.
inline std::shared_ptr<ModClass::ClassZeich> CZ;
// The path being edited.
inline std::shared_ptr<ModClass::ClassPfad> CAktPfad;
// A new arc about (x, y) with its points already computed.
std::shared_ptr<ModClass::ClassBogen> Bogen(int32_t x, int32_t y, int32_t rad, float wiAnf, float wiEnd);

}

// ---- engraving text ----
namespace ModText {
class ClassText;
}
namespace ModContCls {

// The text that the text pages edit.
inline std::shared_ptr<ModText::ClassText> CAktText;

}

// ---- project model ----
namespace ModClass {
class ClassPrj;
class ClassGruppe;
}
namespace ModContCls {

// The open project; replaced when a project is created, opened or restored.
inline std::shared_ptr<ModClass::ClassPrj> CPrj;
// The current group; always present while a project is open.
inline std::shared_ptr<ModClass::ClassGruppe> CAktGrp;

}

// ---- application shell: run log and common control set-up ----
class QObject;
class QWidget;
namespace ModEingabe {
// The font of text controls (text fields, list boxes); set at start-up.
inline QString FontNameText;
inline int32_t FontSizeText = 0;
// The axis letters "X", "Y", "Z"; set at start-up.
inline QStringList TxtAchse;
}
namespace ModContCls {

// Appends one line to the run log (kept in ProtokollDat).
void Protokoll(const QString& zeile);
// Appends "MasStat " + ProtokollStat and "Close", then writes every line to
// AppPath + "Protokoll.txt" (replaced as a whole). Never throws; answers
// whether the file was written.
bool ProtokollSpeichern();

// Gives every control of the container the program's fonts, greys read-only
// text fields and makes controls drop targets for the help pointer.
void InitContainer(QWidget* container);
void InitControl(QObject* control);
// Large read-outs use the monospaced "Ubuntu Mono"; where it is not
// installed a close relative stands in. Once at start, before any page.
void MonoSchriftEinrichten();

}

// ---- application shell: drawing views ----
namespace ModClass {
class ClassZeich;
class ClassMinMax;
}
namespace ModContCls {
// The pixel extent of the edit canvas: Links 0, Rechts its width, Unten 0,
// Oben its height; refreshed when the main window changes size.
inline std::shared_ptr<ModClass::ClassMinMax> CDimZeich;
// The nine views bound to canvases (the current view CZ is repointed to one
// of them before drawing): edit page, nesting overview, file-page preview,
// milling part, milling nesting, milling teach-in, guitar-neck cross-section
// and normal view, fret board.
inline std::shared_ptr<ModClass::ClassZeich> CZB;
inline std::shared_ptr<ModClass::ClassZeich> CZN;
inline std::shared_ptr<ModClass::ClassZeich> CZV;
inline std::shared_ptr<ModClass::ClassZeich> CZFT;
inline std::shared_ptr<ModClass::ClassZeich> CZFN;
inline std::shared_ptr<ModClass::ClassZeich> CZFTI;
inline std::shared_ptr<ModClass::ClassZeich> CZGHQ;
inline std::shared_ptr<ModClass::ClassZeich> CZGHN;
inline std::shared_ptr<ModClass::ClassZeich> CZMR;
}

// ---- drawing view: sketch painter ----
namespace ModClass {
class ClassSkizze;
}
namespace ModContCls {
// The one sketch painter of the help window and the magazine set-up page;
// created once at start-up.
inline std::shared_ptr<ModClass::ClassSkizze> CSkizze;
}

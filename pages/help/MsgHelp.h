#pragma once
// The help window: explains one control of a page with a short bilingual text
// and a small drawing. A help drop on a control calls Help with the control's
// code; the code decides the size of the drawing and which sketch methods
// compose it. The sketch methods only feed the shared sketch painter with
// scripts and texts; Help shows the picture when they are done.
//
// The window itself lives in MsgHelp.cpp; the sketch methods are spread over
// MsgHelp_*.cpp by the pages they explain.
#include "core/HilfeDrop.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class Canvas;
class QCloseEvent;
class QKeyEvent;
class QLabel;

namespace ModClass {
class ClassSkizze;
class ClassStdButton;
}

class MsgHelp : public QDialog {
    Q_OBJECT
public:
    // The one window; the first call creates it hidden.
    static MsgHelp& Instanz();
    // True once the window exists (tests and shutdown ask without creating it).
    static bool Vorhanden();

    ~MsgHelp() override;

    // ---- controls ----
    Canvas* CanvHelp = nullptr;   // the drawing surface
    Canvas* CButOk = nullptr;     // painted by ButOk
    std::unique_ptr<ModClass::ClassStdButton> ButOk;

    // ---- script fragments the sketch methods append ----
    QString MausPfeil;   // grey mouse pointer, tip at the current point
    QString MausKlick;   // "TZ," + the word for a click
    QString MausStrg;    // "TZ," + the name of the control key

    // Shows the help of a code; a code without a drawing changes nothing.
    void Help(ModDiverses::enHlp code);
    // Sizes the window for a drawing of breite x hoehe, centres it over the
    // main window, starts a fresh sketch on CanvHelp and shows the window.
    void Init(int32_t breite, int32_t hoehe);
    // The language-dependent fragments.
    void SpracheEinstellen();
    // The program's sketch painter (made when it does not exist yet).
    static ModClass::ClassSkizze& Skizze();

    // ---- sketch methods: the path data page ----
    void S_EingabeFeld();
    void S_Tiefe();
    void S_EilTiefe();
    void S_Schlicht();
    void S_Tasche();
    void S_TascheEinzeln(int32_t art);
    void S_GanzSchl();
    void S_NachBearb();

    // ---- the contour and tool pages ----
    void S_WkzEing();
    void S_Buendig(int32_t art);
    void S_EckAussen();
    void S_EckInnen();
    void S_FrsPos();
    void S_Perfor();
    void S_LinTeilen();
    void S_WkzKor();
    void S_WkzTyp();

    // ---- the project page, graphic editor, material position and nesting ----
    void S_ZeichLin();
    void S_Verbind();
    void S_SchiebEndp();
    void S_SchiebPfad();
    void S_LoeschEndp();
    void S_Material();
    void S_PrjSpieg();
    void S_PrjZentr();
    void S_NutzenMat();

    // ---- the milling-order and group pages ----
    void S_SortVorWeit();
    void S_SortAnfEnd(int32_t art);
    void S_SortVorNachPf();
    void S_SortBelieb();
    void S_SortWkzBer();
    void S_Gruppe();
    void S_GrpSpez();

    // ---- the text and copy-data pages ----
    void S_Text();
    void S_TextWkzDat(int32_t hoehe);
    void S_TextSortWkz();
    void S_TextHotSpot();
    void S_DatKopie();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    explicit MsgHelp(QWidget* parent);
    void Event_Opening();
    void CButOk_Opening();
    void CButOk_MouseUp();
    // The window's size and the places of the canvas and the OK button in it.
    void Anordnen(int32_t breite, int32_t hoehe);
};

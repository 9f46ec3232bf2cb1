#pragma once
// The tool data page: panel 0 of the tool table page's panel. It edits the
// chosen tool (ModContCls::CWkzWahl): on the left its type, diameter, feeds,
// cutting edges, speed, coolant and graver data, on the right the machining
// defaults that every path of the tool takes unless it has its own value.
// The page keeps no copy of the tool: the tool's display fills the controls
// through the receiver the page adds to the tool display list, and every
// handler reads the tool afresh. A change of a tool that the project uses
// recomputes what that change shapes.
#include <QString>
#include <QWidget>
#include <QColor>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Canvas;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ModDiverses {
struct PopupMenu;
}

namespace ModClass {
class ClassSlider;
class ClassStdButton;
class ClassStdIcon;
class ClassWkz;
struct WkzAnzeige;
}

class Container_WkzDaten : public QWidget {
    Q_OBJECT
public:
    explicit Container_WkzDaten(QWidget* parent = nullptr);
    // Empties the registry slot and the display the page serves.
    ~Container_WkzDaten() override;

    static constexpr int Breite = 335;
    static constexpr int Hoehe = 505;

    // ---- controls, right-hand column (machining defaults) ----
    QGroupBox* GrpSchlTyp = nullptr;
    Canvas* CButGanzSchlichtXY = nullptr;
    QGroupBox* GrpNachbearb = nullptr;
    Canvas* CButNachBearb = nullptr;
    QGroupBox* GrpEintauch = nullptr;
    std::array<Canvas*, 4> CIcoVorgEintauch{};
    QGroupBox* GrpBuendig = nullptr;
    std::array<Canvas*, 2> CIcoVorgBuendig{};
    QGroupBox* GrpFreifrs = nullptr;
    std::array<Canvas*, 2> CIcoVorgEckeInnen{};
    QGroupBox* GrpAbrund = nullptr;
    QLineEdit* TextVorgAussenRad = nullptr;
    Canvas* CIcoVorgEckeAussen = nullptr;
    std::array<QLabel*, 13> LabCap{};
    QGroupBox* GrpVoreinst = nullptr;
    QLineEdit* TextVorgSchlichtZ = nullptr;
    QLineEdit* TextVorgSchlichtXY = nullptr;
    QLineEdit* TextVorgAbstech = nullptr;
    QLineEdit* TextVorgTiefe = nullptr;
    std::array<Canvas*, 4> CIcoVorgabe{};

    // ---- controls, left-hand column (tool data) ----
    QGroupBox* GrpTyp = nullptr;
    Canvas* CButWkzTyp = nullptr;
    QGroupBox* GrpDaten = nullptr;
    QLineEdit* TextDatDurchm = nullptr;
    QLineEdit* TextDatVorschXY = nullptr;
    QLineEdit* TextDatVorschZ = nullptr;
    QLabel* LabVorschXY = nullptr;
    QLabel* LabDurchmBreite = nullptr;
    Canvas* CButVorsZProz = nullptr;
    Canvas* CButAnzSchneiden = nullptr;
    QLineEdit* TextDatAnzSchneiden = nullptr;
    QGroupBox* GrpDrehz = nullptr;
    // 0 speed, 1 drive maximum, 2 drive minimum, 3 percent of the maximum.
    std::array<QLineEdit*, 4> TextDatDrehz{};
    Canvas* CSliderDrehz = nullptr;
    QFrame* Separator1 = nullptr;
    QGroupBox* GrpKuehl = nullptr;
    Canvas* CButKuehlmittel = nullptr;
    QGroupBox* GrpStichel = nullptr;
    QLineEdit* TextDatSpitzenWinkel = nullptr;
    QCheckBox* ChkAusspitzen = nullptr;
    // The unit and row labels 4, 20, 31, 32 and 33; nullptr for any other index.
    QLabel* Lab(int32_t index) const;

    // ---- painters of the canvases ----
    std::unique_ptr<ModClass::ClassStdButton> ButGanzSchlichtXY;
    std::unique_ptr<ModClass::ClassStdButton> ButNachBearb;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzTyp;
    std::unique_ptr<ModClass::ClassStdButton> ButVorsZProz;
    std::unique_ptr<ModClass::ClassStdButton> ButAnzSchneiden;
    std::unique_ptr<ModClass::ClassStdButton> ButKuehlmittel;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 4> IcoVorgEintauch;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 2> IcoVorgBuendig;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 2> IcoVorgEckeInnen;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 4> IcoVorgabe;
    std::unique_ptr<ModClass::ClassStdIcon> IcoVorgEckeAussen;
    std::unique_ptr<ModClass::ClassSlider> SlideDrehz;

    // The Z-feed percentages the percent menu offers (filled at opening).
    std::vector<int32_t> VorsZProzTab;

    // ---- page operations ----
    void Event_Opening();
    void SpracheEinstellen();
    // Marks the tools changed, and the project too when it uses the tool.
    void Geaendert();
    // Recomputes what the chosen tool shapes in the project, when it uses it.
    void PfadeNeuberechnen();
    // Whether the data groups are enabled (read from the defaults group);
    // setting it enables or disables them, the tool page's correction group
    // and the two menu buttons of the defaults.
    bool CanvWkzDat() const;
    void setCanvWkzDat(bool v);
    // Mark icon n of their row (-1 none); the same value again does nothing.
    void setIndexButEintauch(int32_t n);
    void setIndexButBuendig(int32_t n);
    void setIndexButEckeInnen(int32_t n);

    // ---- handlers (public so that the page can be driven as the user does) ----
    void CButWkzTyp_MouseUp();
    void CButVorsZProz_MouseUp();
    void CButAnzSchneiden_MouseUp();
    void CButKuehlmittel_MouseUp();
    void CButGanzSchlichtXY_MouseUp();
    void CButNachBearb_MouseUp();
    void CIcoVorgEintauch_MouseUp(int32_t index);
    void CIcoVorgBuendig_MouseUp(int32_t index);
    void CIcoVorgEckeInnen_MouseUp(int32_t index);
    bool CSliderDrehz_MouseDown(int32_t x, int32_t y);
    void CSliderDrehz_MouseMove(int32_t x, int32_t y);
    void CSliderDrehz_MouseDrag(int32_t x, int32_t y);
    void CSliderDrehz_MouseUp(int32_t x, int32_t y);
    void ChkAusspitzen_ValueChanged();
    // The common handling of the editable fields.
    void Feld_FocusReceived(QLineEdit* feld);
    void Feld_FocusLost(QLineEdit* feld);
    // A key in a field as its one-character text; true: the key is taken.
    bool Feld_KeyDown(QLineEdit* feld, const QString& taste);

    // The editable fields, the defaults first from the top down.
    std::array<QLineEdit*, 8> EingabeFelder() const;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ControlsErstellen();
    void RechteSpalteErstellen();
    void LinkeSpalteErstellen();
    void MalerErstellen();
    // Copies the tool display record into the controls.
    void Anzeigen(const ModClass::WkzAnzeige& a, const ModClass::ClassWkz& w);
    // Marks the speed and percent fields yellow while the tool has no speed.
    void DrehzahlMarkieren(bool fehlt);
    // Shows a popup and returns the tag of the chosen entry.
    static std::optional<int32_t> MenuWahl(const ModDiverses::PopupMenu& menu);
    // A menu of texts whose row index is the value; the stored value checked.
    void TextMenu(const QStringList& texte, int32_t ModClass::ClassWkz::*wert);
    void VorgabeFeld_FocusLost(QLineEdit* feld);
    void Durchm_FocusLost();
    void VorschXY_FocusLost();
    void SpitzenWinkel_FocusLost();
    // The next (or, with zurueck, the previous) field for Return and the
    // cursor keys; nullptr for a field outside the rings.
    QLineEdit* NaechstesFeld(QLineEdit* feld, bool zurueck) const;
    // The tool's paths that take a mode from the tool are recomputed, then the
    // project checks run.
    void ModusPfadeNeuberechnen(bool buendig);
    // A flush-ends (buendig) or inner-corner icon chosen.
    void ModusIcon_MouseUp(int32_t index, bool buendig);
    void AussenRadNeuberechnen();
    void ListeZeile(int32_t n);
    static void TesteProjekt();

    std::map<int32_t, QLabel*> mLab;
    int32_t mLetztEintauch = -1;
    int32_t mLetztBuendig = -1;
    int32_t mLetztEckeInnen = -1;
    int32_t mLetztDragY = -1;
};

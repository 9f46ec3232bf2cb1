#pragma once
// The contour page: panel 1 of the path panel of the edit page. It sets how
// the current path is cut at its start, its ends and its corners (milling
// start and side, flush ends, perforation, corner rounding, inner corners,
// division of long lines), chooses the drawing tools that set these with the
// mouse, and hands its corner edits to the copy-data page.
// The path's and the project's displays fill its values through the
// receivers the page adds to their lists; the three drawing tools it brings
// are installed into the drawing view while the page exists.
#include "pages/edit/KonturWerkzeuge.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ModClass {
class ClassPfad;
class ClassStdButton;
class ClassStdIcon;
struct PfadAnzeige;
struct PrjAnzeige;
struct TestFelderStruct;
}

class Container_Kontur : public QWidget {
    Q_OBJECT
public:
    explicit Container_Kontur(QWidget* parent = nullptr);
    // Empties the registry slot, the displays and the tools the page serves.
    ~Container_Kontur() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 445;

    // ---- controls ----
    Canvas* CButGruppeWahl = nullptr;
    QGroupBox* GrpFrsPos = nullptr;
    QPushButton* ButTest = nullptr;      // the reversal search; never shown
    QGroupBox* GrpBuendig = nullptr;
    std::array<Canvas*, 2> CIcoBuendig{};
    Canvas* CanvBuendigWkz = nullptr;
    QGroupBox* GrpPerfor = nullptr;
    QLineEdit* TextPerforTiefe = nullptr;
    Canvas* CButPerfBreite = nullptr;
    QGroupBox* GrpEcken = nullptr;
    Canvas* CanvEckeAbrunden = nullptr;
    QLineEdit* TextEckeAbrunden = nullptr;
    Canvas* CButEckeInnen = nullptr;
    QGroupBox* GrpLinTeilen = nullptr;
    QLineEdit* TextMaxLaenge = nullptr;
    Canvas* CButLinienTeilen = nullptr;
    Canvas* CButKopieren = nullptr;
    Canvas* CButAendern = nullptr;
    // The tool-mode icons by their index; 2, 5 and 6 have none.
    std::array<Canvas*, 9> CIcoKontur{};
    // Labels 10, 11 and 12 of the label set (depth, width, maximum length).
    std::array<QLabel*, 3> Lab{};

    // ---- painters ----
    std::unique_ptr<ModClass::ClassStdButton> ButGruppeWahl;
    std::unique_ptr<ModClass::ClassStdButton> ButPerfBreite;
    std::unique_ptr<ModClass::ClassStdButton> ButEckeInnen;
    std::unique_ptr<ModClass::ClassStdButton> ButLinienTeilen;
    std::unique_ptr<ModClass::ClassStdButton> ButKopieren;
    std::unique_ptr<ModClass::ClassStdButton> ButAendern;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 9> IcoKontur;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 2> IcoBuendig;

    // The stored value of the corner item being edited, before the edit.
    int32_t AltDat = 0;

    // The drawing tools of modes 12, 13 and 18.
    KonturWerkzeuge Werkzeuge;

    // Marks a tool-mode icon (or its pair) and sets the drawing tool mode:
    // 0, 1, 7 path data (19); 3, 8 perforation (13); 4 milling position (12);
    // anything else no icon and no tool (0).
    void setIndexButKontur(int32_t v);
    // Marks flush icon v (0 or 1); any other value marks none.
    void setIndexButBuendig(int32_t v);

    void Event_Opening();
    void SpracheEinstellen();
    // The maximum line length into its field.
    void DatenAnzeigen();

    // ---- handlers ----
    void CIcoKontur_MouseUp(int32_t index);
    void CIcoBuendig_MouseUp(int32_t index);
    void CanvBuendigWkz_MouseUp();
    // The reversal search: zooms to the first path with a turn of about 179°.
    void ButTest_Pressed();
    void CButPerfBreite_MouseUp();
    void CanvEckeAbrunden_MouseUp();
    void CButEckeInnen_MouseUp();
    void CButLinienTeilen_MouseUp();
    void CButKopieren_MouseUp();
    void CButAendern_MouseUp();
    void CButGruppeWahl_MouseUp();
    void Feld_FocusReceived(QLineEdit* feld);
    void Feld_FocusLost(QLineEdit* feld);
    // A key in a field as its one-character text; true: the key is taken.
    bool Feld_KeyDown(QLineEdit* feld, const QString& taste);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void PfadAnzeigen(const ModClass::PfadAnzeige& a);
    void ProjektAnzeigen(const ModClass::PrjAnzeige& a);
    void BuendigAnzeigen(int32_t bild, int32_t index);
    void TestFelder(const ModClass::TestFelderStruct& f);
    void PerforTiefeCommit();
    void EckeAbrundenCommit();
    void MaxLaengeCommit();
    std::array<QLineEdit*, 3> Felder() const;
};

#pragma once
// The path data page: panel 0 of the path panel of the edit page. It shows
// the machining values of the current path (tool, depths, finishing
// allowances, feed, post-processing, full finishing, pocket kind, island flag)
// and edits them; each value is either the path's own or follows its tool.
// The path's display fills the controls through the receiver the page adds to
// the path display list; edits are reported through the copy-data hooks.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ModClass {
class ClassPfad;
class ClassStdButton;
class ClassStdIcon;
class ClassWkz;
struct PfadAnzeige;
}

class Container_Daten : public QWidget {
    Q_OBJECT
public:
    explicit Container_Daten(QWidget* parent = nullptr);
    // Empties the registry slot and the displays the page serves.
    ~Container_Daten() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 445;

    // ---- controls ----
    QGroupBox* GrpDat = nullptr;
    std::array<QLabel*, 2> LabCap{};
    Canvas* CButGruppeWahl = nullptr;
    Canvas* CButWkzAuswahl = nullptr;
    std::array<Canvas*, 8> CIcoDaten{};
    Canvas* CanvDatTiefe = nullptr;
    QLineEdit* TextDatTiefe = nullptr;
    Canvas* CanvDatAbstechen = nullptr;
    QLineEdit* TextDatAbstechen = nullptr;
    QLineEdit* TextDatEiltiefe = nullptr;
    Canvas* CanvDatSchlichtXY = nullptr;
    QLineEdit* TextDatSchlichtXY = nullptr;
    Canvas* CanvDatSchlichtZ = nullptr;
    QLineEdit* TextDatSchlichtZ = nullptr;
    Canvas* CButVorschub = nullptr;
    Canvas* CButTascheAuswahl = nullptr;
    QCheckBox* ChkIstKeineInsel = nullptr;
    Canvas* CanvDatNachBearb = nullptr;
    Canvas* CButNachBearb = nullptr;
    Canvas* CanvDatGanzSchlicht = nullptr;
    Canvas* CButGanzSchlichtXY = nullptr;
    Canvas* CButKopieren = nullptr;
    Canvas* CButAendern = nullptr;

    std::unique_ptr<ModClass::ClassStdButton> ButGruppeWahl;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzAuswahl;
    std::unique_ptr<ModClass::ClassStdButton> ButVorschub;
    std::unique_ptr<ModClass::ClassStdButton> ButTascheAuswahl;
    std::unique_ptr<ModClass::ClassStdButton> ButNachBearb;
    std::unique_ptr<ModClass::ClassStdButton> ButGanzSchlichtXY;
    std::unique_ptr<ModClass::ClassStdButton> ButKopieren;
    std::unique_ptr<ModClass::ClassStdButton> ButAendern;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 8> IcoDaten;

    // ---- state ----
    QColor TextCol{0, 0, 0};
    // The path shown last (the current path or one previewed under the pointer).
    std::shared_ptr<ModClass::ClassPfad> CPfad;
    // The stored value of the edited item before the change; the tool page
    // reads it as the old tool number when it applies a chosen tool.
    int32_t AltDat = 0;

    // The page's own part of showing a path: remembers path and colour, sets
    // the pocket button and the island box.
    void DatenAnzeigen(const std::shared_ptr<ModClass::ClassPfad>& pfad, const QColor& farbe);
    // Copies the display record of a path into the controls.
    void Anzeigen(const ModClass::PfadAnzeige& a, const ModClass::ClassPfad& pfad);
    void SpracheEinstellen();
    void Event_Opening();

    // ---- handlers ----
    // Commit of a field (its focus loss).
    void Feld_FocusLost(QLineEdit* feld);
    void Feld_FocusReceived(QLineEdit* feld);
    // A key in a field as its one-character text; true: the key is taken.
    bool Feld_KeyDown(QLineEdit* feld, const QString& taste);
    // Release on a tool toggle.
    void Toggle_MouseUp(Canvas* toggle);
    void ChkIstKeineInsel_ValueChanged();
    void CButWkzAuswahl_MouseUp();
    void CButNachBearb_MouseUp();
    void CButVorschub_MouseUp();
    void CButGanzSchlichtXY_MouseUp();
    void CButTascheAuswahl_MouseUp();
    void CButKopieren_MouseUp();
    void CButAendern_MouseUp();
    void CButGruppeWahl_MouseUp();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // The current path when it has a tool object; null otherwise.
    std::shared_ptr<ModClass::ClassPfad> AktPfad() const;
    // A menu of a value that may follow the tool: first the tool's choice
    // (-1), then the texts with their indexes; the stored value is checked.
    void VorgabeMenu(int32_t ModClass::ClassPfad::*wert, int32_t ModClass::ClassWkz::*vorg, const QString& vorsatz,
                     const QStringList& texte, int32_t zeile);
    std::array<QLineEdit*, 5> Felder() const;
};

#pragma once
// The text tool and order page: panel 1 of the text menu's PageText. It holds
// the ordering icons, which choose the drawing view's tools that reorder texts
// within their tool, and the tool-order list of the engraving texts with its
// two arrow buttons: the list shows the text tools in milling order, the
// arrows exchange a tool's texts with its neighbour's.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLineEdit;
class QLabel;
class QListWidget;

namespace ModClass {
class ClassStdButton;
class ClassStdIcon;
}
namespace ModText {
struct TextAnzeige;
}

// An arrow button of the tool-order list: painted up or down, acting on release.
class TextWkzPfeil : public QWidget {
    Q_OBJECT
public:
    TextWkzPfeil(bool auf, QWidget* parent);
signals:
    void Geklickt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool mAuf;
};

class Container_TextWkz : public QWidget {
    Q_OBJECT
public:
    explicit Container_TextWkz(QWidget* parent = nullptr);
    // Empties the registry slot, the hooks and the receivers.
    ~Container_TextWkz() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 430;

    // ---- controls ----
    QGroupBox* GrpWkz = nullptr;      // "Werkzeug": tool, depth and rapid depth
    // The tool button: the current text's tool; opens the tool table page
    // to choose another.
    Canvas* CButWkzAuswahl = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzAuswahl;
    QLineEdit* TextTiefe = nullptr;
    QLineEdit* TextEiltiefe = nullptr;
    Canvas* CanvDatTiefe = nullptr;   // tool-preset marker of the depth
    std::array<Canvas*, 3> CIcoDaten{};
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 3> IcoDaten;
    QGroupBox* GrpFrsPos = nullptr;   // "Fräsposition"
    // Control index = the text's mill position + 1: 0 inside, 1 on the
    // line, 2 outside (drawn right, left, middle).
    std::array<Canvas*, 3> CIcoFrsPos{};
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 3> IcoFrsPos;
    QGroupBox* GrpTextSort = nullptr; // "Sortiere Text"
    // Ordering icons by control index; only 0, 1, 2 and 6 exist.
    std::array<Canvas*, 7> CIcoSort{};
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 7> IcoSort;
    // The two-line prompt of the any-order tool.
    std::array<QLabel*, 2> LabBeliebig{};
    QGroupBox* GrpSortWkz = nullptr;  // "Sortiere Werkzeuge"
    QListWidget* ListWkz = nullptr;   // one row per text tool, the tool number kept with the row
    TextWkzPfeil* CanvAuf = nullptr;
    TextWkzPfeil* CanvAb = nullptr;

    // The marked ordering icon, -1 for none.
    int32_t LetztButSort = -1;

    void Event_Opening();
    // Marks ordering icon v (any value without an icon marks none), ends a
    // click order in progress and resets its prompt.
    void setIndexButSort(int32_t v);
    // Chooses the ordering tool of icon k, or drops it when k is marked.
    void CIcoSort_MouseUp(int32_t k);
    void SpracheEinstellen();
    // The rows of the tool-order list, one per tool group in milling order.
    void ListeSetzen(const QStringList& namen);
    // Selects the first row of tool w; no row of w leaves everything as it is.
    void ListWkzMarkieren(int32_t w);
    // Up enabled from row 1 on, down before the last row.
    void AufAbEnable();
    // Exchanges the places of the two tools' hidden text-group paths in the
    // project's path list; no other path changes.
    void PlatzhalterTauschen(int32_t a, int32_t b);
    void GrpEnable(bool b);
    void GrpFrsPosEnable(bool b);
    // Marks mill-position icon n; any other value marks none.
    void setIndexButFrsPos(int32_t n);

    // Opens the tool table page in its text apply mode with the text's tool
    // selected; the chosen tool comes back through that page's apply.
    void CButWkzAuswahl_MouseUp();
    void CIcoFrsPos_MouseUp(int32_t k);
    void CanvDatTiefe_MouseUp();
    void Feld_FocusReceived(QLineEdit* feld);
    void Feld_FocusLost(QLineEdit* feld);
    bool Feld_KeyDown(QLineEdit* feld, const QString& taste);

    void CanvAuf_MouseUp();
    void CanvAb_MouseUp();
    // The tool number of row r, -1 for no row.
    int32_t ZeilenWkz(int32_t r) const;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void Anzeigen(const ModText::TextAnzeige& a);
    // The click-order prompt of the current state: the first text while no
    // order runs, else the next one.
    void SortHinweisZeigen();
    // The tool whose name the tool button shows, -1 for none.
    int32_t mAngezeigtWkz = -1;
    void ListWkz_SelectionChanged();
    // The texts of the later tool's group are put before the earlier tool's
    // group; the current text becomes the first text of the tool that now
    // stands in the selected row.
    void Tauschen(int32_t frueh, int32_t spaet, bool auf);
};

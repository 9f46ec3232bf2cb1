#pragma once
// The text tool and order page: panel 1 of the text menu's PageText. This
// first stage holds the tool-order list of the engraving texts with its two
// arrow buttons: the list shows the text tools in milling order, the arrows
// exchange a tool's texts with its neighbour's.
#include <QWidget>
#include <cstdint>

class QGroupBox;
class QListWidget;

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
    QGroupBox* GrpSortWkz = nullptr;  // "Sortiere Werkzeuge"
    QListWidget* ListWkz = nullptr;   // one row per text tool, the tool number kept with the row
    TextWkzPfeil* CanvAuf = nullptr;
    TextWkzPfeil* CanvAb = nullptr;

    void Event_Opening();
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

    void CanvAuf_MouseUp();
    void CanvAb_MouseUp();
    // The tool number of row r, -1 for no row.
    int32_t ZeilenWkz(int32_t r) const;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ListWkz_SelectionChanged();
    // The texts of the later tool's group are put before the earlier tool's
    // group; the current text becomes the first text of the tool that now
    // stands in the selected row.
    void Tauschen(int32_t frueh, int32_t spaet, bool auf);
};

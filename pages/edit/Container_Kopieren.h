#pragma once
// The copy-data page: panel 6 of the edit panel. It copies the checked
// machining values of the current path to the paths the user picks in the
// edit view, and carries a reported change of the current path over to the
// other paths of its group with the same tool.
#include "pages/edit/KopierDaten.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QCheckBox;
class QLabel;
class QPainter;

namespace ModClass {
class ClassPfad;
class ClassStdButton;
}

// One copy row: the copy check with the row's name between the source and
// target markers, and below it the source value, ">" and the target value.
// The check is the page's flag of this row; the row paints and toggles it.
class Container_KopierFeld : public QWidget {
    Q_OBJECT
public:
    explicit Container_KopierFeld(QWidget* parent = nullptr);

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 28;

    int32_t Nr = 0;
    // Painted on the check from its next paint on.
    QString Name;
    // Marker codes: -2 none, -1 the tool's preset, any other the own value.
    int32_t mWkzQuelle = KopierDaten::KeineMarke;
    int32_t mWkzZiel = KopierDaten::KeineMarke;
    Canvas* CanvBut = nullptr;
    Canvas* CanvWkzQuelle = nullptr;
    Canvas* CanvWkzZiel = nullptr;
    QLabel* LabQuelle = nullptr;
    QLabel* LabTrenn = nullptr;
    QLabel* LabZiel = nullptr;

    // Store the code and repaint only that marker.
    void setWkzQuelle(int32_t code);
    void setWkzZiel(int32_t code);
    // The page's flag of this row (1: the value is copied).
    bool Gewaehlt() const;

    void Event_Opening();
    void CanvBut_Paint(QPainter& g);
    void CanvBut_MouseUp();
    // The marker of a code into an 18 x 15 canvas in the painter's colour;
    // paints no background.
    static void ZeichneWkzFeld(QPainter& g, int32_t code);
};

class Container_Kopieren : public QWidget {
    Q_OBJECT
public:
    explicit Container_Kopieren(QWidget* parent = nullptr);
    ~Container_Kopieren() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 485;

    QLabel* LabCap = nullptr;
    QCheckBox* ChkAlleGruppen = nullptr;
    Canvas* CButFertig = nullptr;
    Canvas* CButAuswahl = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> ButFertig;
    std::unique_ptr<ModClass::ClassStdButton> ButAuswahl;
    std::array<Container_KopierFeld*, KopierDaten::Zeilen> ContFeld{};
    std::array<QString, 2> ZielMsgText;

    // The path whose values the target column last showed.
    std::shared_ptr<ModClass::ClassPfad> CFangZiel;
    // The pending change.
    KopierDaten::Aenderung Pending;

    void Event_Opening();
    void SpracheEinstellen();

    void AnzeigenAktDaten();
    void AnzeigenZielDaten(const std::shared_ptr<ModClass::ClassPfad>& p);
    void TextAnzeigen(int32_t zeile, int32_t seite, int32_t marke, const QString& text);
    // taschen false leaves the pockets to the caller (one refresh for many targets).
    void DatenKopieren(ModClass::ClassPfad& ziel, bool taschen = true);

    void Aendern(int32_t zeile, int32_t alt, int32_t neu);
    void AendernAutom();
    void DatenAendern(ModClass::ClassPfad& ziel);
    QString AendernName() const;

    // The click copy tool of the edit view (mode 29): the hovered path is
    // highlighted and shown as target, a press copies to it.
    void FktKopieren(int32_t code, QPainter* g);
    // The window copy tool of the edit view (mode 31): a crosshair while
    // hovering, a selection window while dragging that marks the paths lying
    // wholly inside it, a copy to the marked paths on release.
    void FktKopiereFenster(int32_t code, QPainter* g);
    // Whether a path counts for the window in micrometres (edges inclusive).
    bool ImFenster(const ModClass::ClassPfad& p, bool alleGruppen, bool mitWkz) const;

    // The selection window in micrometres (XA <= XE, YA <= YE after a drag
    // pass) and its fixed and moving corners in canvas pixels.
    int32_t XA = 0, XE = 0, YA = 0, YE = 0;
    int32_t XApix = 0, YApix = 0, XEpix = 0, YEpix = 0;

    void CButFertig_MouseUp();
    void CButAuswahl_MouseUp();
    void ChkAlleGruppen_ValueChanged();
};

#pragma once
// The nesting layout panel: material size, borders and rest borders with the
// centring menu, distances, counts, rotation and pair choice, and the
// measured distance. Panel 0 of the nesting page.
#include <QString>
#include <QWidget>
#include <array>

namespace ModClass {
class DateiVorher;
}
#include <cstdint>
#include <map>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;

namespace ModClass {
class ClassStdButton;
}
namespace ModNutzen {
struct NutzAnzeige;
}

class Container_NutzEinteil : public QWidget {
    Q_OBJECT
public:
    explicit Container_NutzEinteil(QWidget* parent = nullptr);
    ~Container_NutzEinteil() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 485;

    std::map<int32_t, QGroupBox*> Grp;
    std::map<int32_t, QLabel*> LabCap;
    std::array<QLineEdit*, 2> TextGesMat{};
    std::array<QLineEdit*, 2> TextRand{};
    std::array<QLineEdit*, 2> TextRestRand{};
    std::array<QLineEdit*, 2> TextAbstand{};
    std::array<QLineEdit*, 2> TextAnzColRow{};
    QLineEdit* TextAnzProduz = nullptr;
    QLineEdit* TextMessen = nullptr;
    std::array<Canvas*, 2> CanvPaarGedreht{};
    Canvas* CButEckeDrehen = nullptr;
    Canvas* CButZentrieren = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> ButEckeDrehen;
    std::unique_ptr<ModClass::ClassStdButton> ButZentrieren;

    void Event_Opening();
    void SpracheEinstellen();
    // The fields as the grid computation left them.
    void Anzeigen(const ModNutzen::NutzAnzeige& a);
    void TesteNutzen(int32_t achse);
    // Rotation button and rotated-pairs choice; off for special pieces.
    void SpezFktEnable(bool an);
    // Measuring on the material view.
    void MessenStarten();
    void MessenZeigen(int32_t abstand);
    void MessenBeenden();
    // The material size while its edge is dragged.
    void GesMatZeigen(int32_t achse, int32_t wert);

    // ---- handlers ----
    void TextAnzColRow_FocusLost(int32_t i);
    void TextAbstand_FocusLost(int32_t i);
    void TextGesMat_FocusLost(int32_t i);
    void TextRand_FocusLost(int32_t i);
    void Feld_FocusReceived(QLineEdit* f);
    // A key as its one-character text; true: taken.
    bool Feld_KeyDown(QLineEdit* f, const QString& taste);
    void CanvPaarGedreht_MouseUp(int32_t i);
    void CButEckeDrehen_MouseUp();
    void CButZentrieren_MouseUp();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // Sizes the material fields for the widest value they take, in their
    // font of the moment.
    void GesMatFelderEinpassen();
    void PaarPaint(int32_t i, QPainter& g);
    void FeldFarbe(QLineEdit* f, const QColor& c);
    QLineEdit* Naechstes(QLineEdit* f, bool vor) const;
    // Marks the project changed and computes the layout again; a change the
    // project file cannot take is given back (ModNutzen::AenderungVorher).
    void Geaendert(ModClass::DateiVorher& vorher);
};

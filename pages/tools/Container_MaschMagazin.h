#pragma once
// The magazine set-up page (tab 5 of the machine page): magazine type, layout
// format, number of stations and their spacing, the taught positions of the
// corner station, the approach and the farthest travel, and a help sketch of
// the chosen magazine type.
#include <QWidget>
#include <functional>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>
#include <QStringList>

class Canvas;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;

namespace ModClass {
class ClassStdButton;
struct TestFelderStruct;
}

class Container_MaschMagazin : public QWidget {
    Q_OBJECT
public:
    explicit Container_MaschMagazin(QWidget* parent = nullptr);
    ~Container_MaschMagazin() override;

    static constexpr int Breite = 500;
    static constexpr int Hoehe = 434;

    // ---- controls ----
    std::array<QGroupBox*, 5> GrpMag{};
    std::array<QLineEdit*, 3> TextPosStatEcke{};
    std::array<QLabel*, 3> LabPosStatEcke{};
    std::array<Canvas*, 2> CButPosStatEcke{};
    std::array<QLineEdit*, 2> TextPosAnfahren{};
    std::array<QLabel*, 2> LabPosAnfahren{};
    Canvas* CButPosAnfahr = nullptr;
    QLineEdit* TextPosMotor = nullptr;
    QLabel* LabPosMaxWeg = nullptr;
    Canvas* CButPosMotor = nullptr;
    QLabel* LabStationEckeNr = nullptr;
    Canvas* CanvSeite = nullptr;
    std::array<Canvas*, 9> CBut_Richt{}; // 1 to 8
    Canvas* CanvButTyp = nullptr;
    std::array<QLabel*, 3> LabCap{};
    Canvas* CButAnzStat = nullptr;
    QLineEdit* TextStatAbstand = nullptr;
    Canvas* CanvSkizze = nullptr;

    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> ButPosStatEcke;
    std::unique_ptr<ModClass::ClassStdButton> ButPosAnfahr;
    std::unique_ptr<ModClass::ClassStdButton> ButPosMotor;
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 9> ButRicht;
    std::unique_ptr<ModClass::ClassStdButton> ButTyp;
    std::unique_ptr<ModClass::ClassStdButton> ButAnzStat;

    // Whether a layout format's button is offered (only 6 and 8).
    static bool RichtungAktiv(int32_t i) { return i == 6 || i == 8; }

    // ---- operations ----
    void Event_Opening();
    void SpracheEinstellen();
    void DatenAnzeigen();
    void setIndexBut_Richtung(int32_t format);

    // ---- handlers (public so that the page can be driven as the user does) ----
    void CBut_Richt_MouseUp(int32_t i);
    void CBut_Richt_MouseEnter(int32_t i);
    void CBut_Richt_MouseExit(int32_t i);
    void CanvButTyp_MouseUp();
    void CButAnzStat_MouseUp();
    void CButPosStatEcke_MouseUp(int32_t i);
    void CButPosAnfahr_MouseUp();
    void CButPosMotor_MouseUp();
    void CanvSeite_Paint(QPainter& g);
    void TextStatAbstand_FocusReceived();
    void TextStatAbstand_FocusLost();
    // True when the key is consumed.
    bool TextStatAbstand_KeyDown(const QString& key);

    // ---- help sketches ----
    // One step of a sketch: the painter's origin, then a script.
    struct SkizzenSchritt {
        int32_t X = 0;
        int32_t Y = 0;
        QString Skript;
    };
    // The steps of the sketch of a magazine type (1 from above, 2 sideways;
    // none for any other) for the changer's present direction and count.
    static std::vector<SkizzenSchritt> Skizze(int32_t typ);
    static QString S_WkzAufnahme(bool imMotor);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ControlsErstellen();
    void HooksInstallieren();
    void MarkenAnzeigen();
    void TestFelder(const ModClass::TestFelderStruct& f);
    // Asks the machine page's input lock (open while it has no machine page).
    static bool RiegelOffen();
    // The hover and lock handling of the type and station buttons.
    static void MenuKnopfVerdrahten(ModClass::ClassStdButton& but, std::function<void()> aktion);
    // The teach sequence of one position: whether a button may act now, the
    // test with its refusal, the question.
    static bool TeachFrei();
    static bool TeachTest(bool ok, const QString& titel, const QStringList& gruende);
    static bool TeachFrage(const QString& frage);
    void TeachEnde();
    void SkizzeZeichnen();
};

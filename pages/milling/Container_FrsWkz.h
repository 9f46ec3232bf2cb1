#pragma once
// The tool-change panel of the milling page (side panel page 1), shown while
// a run waits for its tool: the run tool's type, name, diameter or width and
// speed, its length correction (typed or measured at the sensor), the move to
// the tool-change position, and the start and cancel of the run. It keeps no
// run state: it shows and changes the run tool and asks the milling page.
#include <QWidget>
#include <array>
#include <memory>

class Canvas;
class Container_Fraesen;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ModClass {
class ClassStdButton;
class ClassWkz;
}

class Container_FrsWkz : public QWidget {
public:
    // Installs the panel's entries in the page's hooks; placed at 0, 0 of
    // the parent given.
    Container_FrsWkz(Container_Fraesen& seite, QWidget* parent = nullptr);
    ~Container_FrsWkz() override;

    // ---- controls ----
    QLabel* LabTitel = nullptr;                  // "Werkzeug"
    QGroupBox* Grp = nullptr;                    // the length correction
    QLineEdit* TextWkzKor = nullptr;
    Canvas* CButWkzKorEingabe = nullptr;
    Canvas* CButWkzKorMachen = nullptr;
    QGroupBox* GrpWkz = nullptr;                 // the tool data
    QLabel* LabWkzDrehz = nullptr;
    QLabel* LabCapDrehz = nullptr;
    QLabel* LabWkzDurchm = nullptr;
    QLabel* LabCapDurchm = nullptr;              // "Durchmesser" or "Breite"
    std::array<QLabel*, 2> LabWkzName{};         // type, name
    Canvas* CButWkzWechselPos = nullptr;
    Canvas* CButWkzStart = nullptr;
    Canvas* CButWkzAbbruch = nullptr;
    Canvas* CInfoWkzStart = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzKorEingabe;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzKorMachen;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzWechselPos;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzStart;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzAbbruch;
    std::unique_ptr<ModClass::ClassStdButton> InfoWkzStart;

    void Event_Opening();
    void SpracheEinstellen();
    // Shows the run tool and its correction and enables the measuring.
    void DatenAnzeigen();

    void CButWkzKorEingabe_MouseUp();
    void CButWkzKorMachen_MouseUp();
    void CButWkzWechselPos_MouseUp();
    void CButWkzStart_MouseUp();
    void CButWkzAbbruch_MouseUp();
    void TextWkzKor_FocusReceived();
    // True when the key is consumed.
    bool TextWkzKor_KeyDown(const QString& key);
    void TextWkzKor_FocusLost();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // The tool's type word, its name and the caption of its size (diameter,
    // or width for a saw).
    void NameZeigen(const ModClass::ClassWkz& t);
    // The follow-ups of a changed correction, in their order.
    void KorrekturGeaendert();

    Container_Fraesen& mSeite;
    // An entry opened by "Eingabe" is under way.
    bool mKorOffen = false;
};

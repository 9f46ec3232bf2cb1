#pragma once
// The alternative-tool dialog: after an HPGL import whose tool comment fitted
// several tools, it shows the tool that was chosen and up to three others as
// buttons; the click leaves the answer in Antwort (0 keep the chosen tool,
// otherwise the number of the tool clicked) and hides the dialog. The import
// waits for the answer; tests answer through MsgAltWkzAntwort instead.
#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class Canvas;
class QLabel;

namespace ModClass {
class ClassStdButton;
}

class MsgAltWkz : public QDialog {
    Q_OBJECT
public:
    // The one dialog, made hidden on first use.
    static MsgAltWkz& Instanz();

    static constexpr int Breite = 300;
    static constexpr int Hoehe = 158;

    // -1 while waiting, 0 the chosen tool kept, else the tool clicked.
    int32_t Antwort = 0;
    // The tool numbers of the list: the chosen tool first.
    QStringList Item;

    std::array<QLabel*, 2> LabText{};
    std::array<Canvas*, 4> CButWkzWahl{};
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 4> ButWkzWahl;

    // Shows the dialog for one list of tool numbers separated by ";".
    void Init(const QString& text);
    // The release on choice button i.
    void CButWkzWahl_MouseUp(int i);

    ~MsgAltWkz() override;

private:
    explicit MsgAltWkz(QWidget* parent);
    void Event_Opening();
    void Zentrieren();
};

// Tests answer the dialog here instead of a modal wait: called with the dialog
// after Init; it clicks a button (CButWkzWahl_MouseUp). A dialog still
// waiting afterwards counts as answered with 0.
inline std::function<void(MsgAltWkz&)> MsgAltWkzAntwort;

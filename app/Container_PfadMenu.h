#pragma once
// The path sub-menu: four buttons at the top of the edit page's path panel
// choosing the path page (path data, contour, graphic editor, milling order).
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;

namespace ModClass {
class ClassStdButton;
}

class Container_PfadMenu : public QWidget {
    Q_OBJECT
public:
    explicit Container_PfadMenu(QWidget* parent = nullptr);
    ~Container_PfadMenu() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 41;

    std::array<Canvas*, 4> CButPfadMenu{};
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 4> ButPfadMenu;

    // The path page shown by the edit page's path panel (-1 without it).
    int32_t IndexPfadMenu() const;
    // Shows path page 0 to 3 with its button colour, group check and tool
    // mode; any other value changes nothing.
    void setIndexPfadMenu(int32_t v);
    // The button the setter marked last; -1 until the first switch.
    int32_t LetztIdx = -1;

    void SpracheEinstellen();
    void Event_Opening();

    // The release of button i, wherever the pointer is (a press takes the
    // focus away and is taken).
    void CButPfadMenu_MouseUp(int i);
};

#pragma once
// The text menu: page 3 of the edit page. Two tab buttons choose between the
// text data page (panel 0 of PageText) and the text tool and order page
// (panel 1). The page owns the refresh after any change of a text, the
// ordering of the texts by tool and the captions of both text pages. It also
// installs the drawing view's text tools (modes 35 to 39).
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QStackedWidget;
class TextWerkzeuge;

namespace ModClass {
class ClassStdButton;
}

class Container_Text : public QWidget {
    Q_OBJECT
public:
    explicit Container_Text(QWidget* parent = nullptr);
    // Empties the registry slot, the hooks and the drawing view's text tools.
    ~Container_Text() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 480;

    // ---- controls ----
    QStackedWidget* PageText = nullptr;   // 0 text data, 1 text tools and order
    std::array<Canvas*, 2> CButTextMenu{};
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> ButTextMenu;

    // Shows tab v (0 or 1) with its button colours and the drawing flags of
    // that tab; any other value changes nothing.
    void setIndexButTextMenu(int32_t v);
    // After a change of the current text: order the texts, show the text,
    // lay it out, check the project, mark it changed, redraw.
    void NeuBerechnen();
    // The texts of one tool together, numbered by their place; the tool list
    // of the text tool page rebuilt and the current text's tool selected.
    void TextSortieren();
    void SpracheEinstellen();
    void Event_Opening();

    void CButTextMenu_MouseUp(int32_t i);

    // The drawing view's text tools.
    TextWerkzeuge& Werkzeuge() { return *mWerkzeuge; }
    // Hands the text tools to the drawing view (when it exists).
    void WerkzeugeAnbinden();

private:
    std::unique_ptr<TextWerkzeuge> mWerkzeuge;
};

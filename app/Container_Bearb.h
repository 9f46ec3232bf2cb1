#pragma once
// The edit page: the narrow column beside the drawing editor with the four
// buttons of the edit sub-menu (project, path, group, text) and below them the
// page panel of the edit sub-pages; its panel 1 holds the path sub-menu with
// the panel of the four path pages.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QFrame;
class QStackedWidget;

namespace ModClass {
class ClassStdButton;
struct GrpAnzeige;
}

class Container_Bearb : public QWidget {
    Q_OBJECT
public:
    explicit Container_Bearb(QWidget* parent = nullptr);
    // Empties the registry entry and the displays the page serves.
    ~Container_Bearb() override;

    static constexpr int Breite = 128;
    static constexpr int Hoehe = 620;

    // ---- controls ----
    QStackedWidget* PageBearb = nullptr;   // 7 panels: 0 project, 1 paths, 2 group,
                                           // 3 text, 4 import colours, 5 -, 6 copy data
    QStackedWidget* PagePfad = nullptr;    // on panel 1: 4 path pages
    QFrame* Separator1 = nullptr;
    std::array<Canvas*, 4> CButBearbMenu{};
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 4> ButBearbMenu;

    // The edit sub-page shown (the panel of PageBearb).
    int32_t IndexBearbMenu() const;
    // Shows sub-page 0 to 6 with its button colours and tool mode; any other
    // value changes nothing.
    void setIndexBearbMenu(int32_t v);
    // The caption of the group-choice buttons of the path pages.
    void setButGruppeWahlCap(const QString& name);
    // The popup of the project's groups; the chosen group and its first path
    // become current.
    void GruppeWahl();

    void SpracheEinstellen();
    void Event_Opening();

    // The release of button i, wherever the pointer is (a press takes the
    // focus away and is taken).
    void CButBearbMenu_MouseUp(int i);

private:
    void GruppeAnzeigen(const ModClass::GrpAnzeige& a);
};

#pragma once
// The main menu bar across the top of the main window: the seven main menus
// (file, edit, special, nesting, milling, tool, machine), and at its right end
// the help icon, the Info, View and Save buttons and the settings icon. Every
// change of main page goes through IndexButMenu.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Canvas;
class QPainter;
class QPushButton;

namespace ModClass {
class ClassStdButton;
class ClassStdIcon;
}

class Container_Menu : public QWidget {
    Q_OBJECT
public:
    explicit Container_Menu(QWidget* parent = nullptr);
    // Empties the registry entry and the displays the bar serves.
    ~Container_Menu() override;

    // The bar's design size.
    static constexpr int Breite = 780;
    static constexpr int Hoehe = 30;

    // ---- controls ----
    Canvas* CanvHauptMenu = nullptr;
    Canvas* CanvEinstell = nullptr;              // settings icon
    QPushButton* Button1 = nullptr;              // spare, hidden at start
    QPushButton* Button2 = nullptr;
    std::array<Canvas*, 7> CButMenu{};           // index = menu number
    Canvas* CButInfo = nullptr;
    Canvas* CButAnsicht = nullptr;
    Canvas* CButSpeichern = nullptr;
    Canvas* CIcoHelp = nullptr;

    // ---- button objects ----
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 7> ButMenu;
    std::unique_ptr<ModClass::ClassStdButton> ButSpeichern;
    std::unique_ptr<ModClass::ClassStdButton> ButInfo;
    std::unique_ptr<ModClass::ClassStdButton> ButAnsicht;
    std::unique_ptr<ModClass::ClassStdIcon> IcoHelp;

    // The current main menu: the selected page of the main window's page
    // panel (-1 without the main window).
    int32_t IndexButMenu() const;
    // Switches the main menu: 0 to 6, or 8 and 9 (fret board, guitar neck).
    // Any other value changes nothing.
    void setIndexButMenu(int32_t v);
    // The menu given to the last switch that ran with a project (0 before
    // the first switch).
    int32_t LetztMenu = 0;

    bool HauptMenuEnable() const { return mHauptMenuEnable; }
    void setHauptMenuEnable(bool e);
    // Captions and enables the special menu from the project's special
    // function.
    void SpezFktButAnzeigen(bool e);

    void SpracheEinstellen();
    void Event_Opening();

    // ---- handlers ----
    void CanvHauptMenu_Paint(QPainter& g);
    void CanvEinstell_Paint(QPainter& g);
    bool CanvEinstell_MouseDown(int x, int y);
    void Button1_Pressed() {}
    void Button2_Pressed() {}
    bool CButMenu_MouseDown(int i, int x, int y);
    void CButMenu_MouseUp(int i, int x, int y);
    void CButMenu_MouseEnter(int i);
    void CButMenu_MouseExit(int i);
    bool CButInfo_MouseDown(int x, int y);
    void CButInfo_MouseUp(int x, int y);
    bool CButAnsicht_MouseDown(int x, int y);
    void CButAnsicht_MouseUp(int x, int y);
    bool CButSpeichern_MouseDown(int x, int y);
    void CButSpeichern_MouseUp(int x, int y);
    bool CIcoHelp_MouseDown(int x, int y);
    void CIcoHelp_MouseUp(int x, int y);

    // ---- manuals ----
    struct Handbuch {
        QString Anzeige;   // the name with its suffix in capitals
        QString Datei;     // the name as stored
    };
    // The manuals of a folder: files (not folders) ending in ".pdf" or ".txt"
    // in any case, in the order of the folder listing.
    static std::vector<Handbuch> HandbuecherListe(const QString& ordner);
    // The opener of a manual: program and arguments, the path one argument
    // whatever characters it holds.
    struct Befehl {
        QString Programm;
        QStringList Argumente;
    };
    static Befehl HandbuchBefehl(const QString& pfad);
    // Opens a manual without waiting for the viewer; tests install their own.
    static inline std::function<void(const QString& pfad)> HandbuchOeffnen;
    // Starts the opener on the manual; an opener that cannot be started or
    // reports a failure is said in one message naming the file.
    void HandbuchStarten(const QString& pfad);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ControlsErstellen();
    void Anordnen();
    void HooksInstallieren();
    void AnsichtBearbeiten();
    void AnsichtNutzen();
    void AnsichtFraesen();
    void BearbMenuEintreten();
    void FraesenMenuEintreten();
    bool mHauptMenuEnable = false;
};

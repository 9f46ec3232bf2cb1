#pragma once
// The project file page: open, new, save as and delete projects, the
// recent-projects list whose selected row is the current project, the
// settings of the drawing import, the preview and description of the current
// project, and the backup of the program's folders into a mirror folder.
#include "core/KeyState.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QCheckBox;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QMimeData;
class QPainter;
class QRadioButton;
class QRect;
class QTextEdit;
class QThread;
class QTimer;

namespace ModClass {
class ClassStdButton;
class ClassStdIcon;
struct PrjAnzeige;
}

namespace ModDatei {
class Kopierer;
class LtzModell;
class LtzTabelle;
}

class Container_Datei : public QWidget {
    Q_OBJECT
public:
    // Builds the page and its controls and installs the displays it serves.
    explicit Container_Datei(QWidget* parent = nullptr);
    // Stops a backup in progress and empties the registry entry and hooks.
    ~Container_Datei() override;

    static constexpr int Breite = 720;
    static constexpr int Hoehe = 520;

    // ---- control sets, by index (members that do not exist stay empty) ----
    std::array<QGroupBox*, 6> Grp{};          // 0 project, 1 list, 2 import, 5 backup
    std::array<QLabel*, 8> LabCap{};          // captions
    std::array<QLabel*, 9> LabTmp{};          // placeholders, closed when the page opens
    std::array<QLabel*, 3> Label1{};          // units beside the import fields
    std::array<QRadioButton*, 8> OptStartPos{}; // counter-clockwise from bottom left
    std::array<Canvas*, 2> CIcoVorgRichtung{};

    // ---- controls ----
    Canvas* CanvBackText = nullptr;
    QLineEdit* TextBackKopiert = nullptr;
    QLineEdit* TextBackGesamt = nullptr;
    Canvas* CButBackup = nullptr;
    Canvas* CButPrjLoeschen = nullptr;
    Canvas* CButPrjLaden = nullptr;
    Canvas* CButPrjNeu = nullptr;
    Canvas* CButPrjSpeichern = nullptr;
    Canvas* CButPrjEntfernen = nullptr;
    Canvas* CButPrjListeLeeren = nullptr;
    ModDatei::LtzTabelle* ListLtzDatei = nullptr;
    QCheckBox* ChkDrehenErlaubt = nullptr;
    Canvas* CanvStartPunkt = nullptr;
    QLineEdit* TextCfgMatRand = nullptr;
    QLineEdit* TextCfgFangRadius = nullptr;
    QLineEdit* TextCfgImpAufl = nullptr;
    QLineEdit* TextImpPfad = nullptr;
    QLineEdit* TextImpPrjPfad = nullptr;
    Canvas* CButZielPfad = nullptr;
    Canvas* CButImportieren = nullptr;
    Canvas* CanvVorschau = nullptr;
    QLabel* LabAugenblick = nullptr;
    QGroupBox* GrpBeschreibung = nullptr;
    QTextEdit* TextBeschreibung = nullptr;

    // ---- painted buttons and icons ----
    std::unique_ptr<ModClass::ClassStdButton> ButBackup;
    std::unique_ptr<ModClass::ClassStdButton> ButPrjLoeschen;
    std::unique_ptr<ModClass::ClassStdButton> ButPrjLaden;
    std::unique_ptr<ModClass::ClassStdButton> ButPrjNeu;
    std::unique_ptr<ModClass::ClassStdButton> ButPrjSpeichern;
    std::unique_ptr<ModClass::ClassStdButton> ButPrjEntfernen;
    std::unique_ptr<ModClass::ClassStdButton> ButPrjListeLeeren;
    std::unique_ptr<ModClass::ClassStdButton> ButZielPfad;
    std::unique_ptr<ModClass::ClassStdButton> ButImportieren;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 2> IcoVorgRichtung;

    // ---- page ----
    // Closes the placeholders, styles the controls, places the wait label,
    // shows the preview and the backup destination.
    void Event_Opening();
    void SpracheEinstellen();
    // The wait label in place of the preview (true) or the preview (false).
    void Augenblick(bool zeigen);

    // ---- recent-projects list ----
    // Enters a project as the top, selected row (see ModDatei::LtzEinsort)
    // and shows the list; the arguments come back in their stored forms.
    void DateiEinsort(QString& pfad, QString& name);
    // Buttons by whether the list has rows; an empty list gets an empty
    // project and the title "Kein Projekt geladen".
    void EintraegeVorhanden();
    // Shows the rows and the selected row of the list, then the buttons.
    void LtzListeAnzeigen();
    // The list takes the focus: the current row is shown, the focus rule runs.
    void LtzListeFokus();
    // Width of the first column in percent: set gives "n%,(101-n)%"; get
    // brings it into 25..75, sets that and returns it.
    int32_t Col1Width();
    void setCol1Width(int32_t n);
    void ListLtzDatei_CellPressed(int zeile);
    void ListLtzDatei_DoublePressed();
    void ListLtzDatei_DropObject(const QMimeData& daten);
    // Takes files picked (Open) or dropped, in order, each by its kind
    // (ModDatei::DateiArt): a drawing is imported, a project entered on top
    // and loaded, anything else refused with one message; a project that is
    // not there is told and gets no row.
    void DateienNehmen(const QStringList& dateien);
    bool ListLtzDatei_FocusReceived();

    // ---- project commands ----
    void CButPrjLaden_MouseUp();
    void CButPrjNeu_MouseUp();
    void CButPrjSpeichern_MouseUp();
    void CButPrjLoeschen_MouseUp();
    void CButPrjEntfernen_MouseUp();
    void CButPrjListeLeeren_MouseUp();

    // ---- settings section and import fields ----
    // Shows the import folders, the import values, direction and start corner,
    // refreshes the contour page and the buttons.
    void DatenAnzeigen();
    // Marks direction icon v and unmarks the other (any other value: both).
    void setIndexButRichtung(int32_t v);
    void CButZielPfad_MouseUp();
    void CButImportieren_MouseUp();
    void CIcoVorgRichtung_MouseUp(int i);
    void OptStartPos_ValueChanged(int i);
    void ChkDrehenErlaubt_ValueChanged();
    void TextBeschreibung_TextChanged();
    // The description's limit, for typing as for a paste or a drop: a text
    // beyond what a project file holds is not taken; the field shows the
    // description kept, and the user is told with the reader's words.
    bool BeschreibungNimmt(const QString& text);
    // Whether the description takes this key press (see the .cpp).
    bool BeschreibungNimmtTaste(const QKeyEvent& k);
    void CanvVorschau_MouseMove(int x, int y);

    // ---- backup ----
    QString KopiereBackText;
    int32_t KopiereAnzBytes = 0;
    int32_t KopiereBytesKopiert = 0;
    int32_t KopiereAnzGesamt = 0;
    int32_t KopiereAnzKopiert = 0;
    // Chooses the destination and starts the walk on its own thread; the
    // start button stays off until the walk has ended with its message.
    void CButBackup_MouseUp();
    void KopiereFortschrittAnz(int32_t code, const QString& text);
    bool BackupLaeuft() const;
    void CanvBackText_Paint(QPainter& g);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void HooksInstallieren();
    Canvas* KnopfErstellen(const char* name, const QRect& r, int tmp, int tmpBreite, const char* tmpText);
    void StartPosErstellen(int i, int l, int t, bool an);
    void ProjektAnzeigen(const ModClass::PrjAnzeige& a);

    // The three import fields share their handling; `feld` is 0 margin,
    // 1 catch radius, 2 resolution.
    int FeldIndex(const QObject* o) const;
    void Feld_FocusReceived(int feld);
    bool Feld_KeyDown(int feld, const QString& taste);
    void Feld_FocusLost(int feld);

    void AuswahlZeigen();
    // Closes the open project (ModDiverses::PrjSchliessen): an empty one
    // that no file backs takes its place, the title "Kein Projekt geladen".
    void ProjektSchliessen();
    // Loads the selected row's project and shows the list as the load left
    // it: a refused file's row gone, the open project's row selected. A row
    // whose file is gone is named in one message and leaves the list too;
    // the open project stays as it was. Returns whether the row was opened.
    bool ZeileLaden();
    void TitelSetzen(const QString& titel);
    void BackupEnde(int32_t code);

    ModDatei::LtzModell* mLtzModell = nullptr;
    // The percentage last given to the first column and its pixel width then.
    int32_t mCol1Prozent = 50;
    int mCol1Pixel = -1;
    bool mBreiteSetzen = false;
    // Whether the list had rows when the buttons were last set.
    bool mEintraegeAngezeigt = false;
    // Whether the last press on the list opened its row: a double click goes
    // on to the edit page only then.
    bool mZeileGeoeffnet = false;
    // The description is being filled by the program, not typed.
    bool mBeschreibungSetzen = false;
    // The last key whose press the description saw since it got the
    // keyboard (0 none): only that key's repeats are typed into it.
    int mBeschreibungTaste = 0;
    KeyState::Wiederholungen mWiederholungen; // of the keys the description receives

    ModDatei::Kopierer* mKopierer = nullptr;
    QThread* mKopierThread = nullptr;
    QTimer* mEscUhr = nullptr;
};

#pragma once
// The machine data page, set-up tab 0 of the machine page: the button that
// chooses the board's serial port, the axis table of the current machine,
// the status line of the configuration upload and the accessories group.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;

namespace ModClass {
class ClassStdButton;
}

class Container_MasDat : public QWidget {
    Q_OBJECT
public:
    explicit Container_MasDat(QWidget* parent = nullptr);
    ~Container_MasDat() override;

    static constexpr int Breite = 430;
    static constexpr int Hoehe = 470;
    static constexpr int Zeilen = 13;

    // ---- accessors ----
    QTableWidget* ListDat() const { return mListDat; }
    QLineEdit* TextConfFehler() const { return mTextConfFehler; }
    // Members 0 (port) and 2 (accessories); any other index gives nullptr.
    QGroupBox* GrpMaschDat(int32_t index) const;
    Canvas* CButComWahl() const { return mCButComWahl; }
    QCheckBox* ChkLattePanda() const { return mChkLattePanda; }
    ModClass::ClassStdButton* ButComWahl() const { return mButComWahl.get(); }

    // ---- state of the cell being edited ----
    int32_t ListAchse = 0;
    int32_t ListRow = 0;
    QString TextOrig;

    // ---- operations ----
    void Event_Opening();
    void SpracheEinstellen();
    // Shows the current machine in the axis table.
    void DatenAnzeigen();
    // False locks the page's inputs (hand operation on).
    void setGrpMaschDatEna(bool v);

    // ---- axis table editing ----
    // True while a cell editor or a menu of the table is open. Setting it
    // cancels (true) or schedules (false) the deferred configuration upload,
    // except one due at once after a shorter travel's box.
    bool MasDatFokus() const { return mMasDatFokus; }
    void setMasDatFokus(bool v);
    // Milliseconds after the last edit until the upload, and from a key to
    // the next cell's editor.
    static constexpr int UploadMs = 200;
    static constexpr int CellFocusMs = 50;
    // Uploads the configuration of the current machine through its driver;
    // inside a board wait it is put off until the wait has ended.
    void ConfUpload();
    // Opens the editor of the cell in work (ListRow, ListAchse + 1).
    void CellFocus();
    // The one cell editor, laid over the cell in work while it is open.
    QLineEdit* CellEditor() const { return mEditor; }
    QTimer* UploadTimer() const { return mUploadTimer; }

    // ---- handlers (public so that the page can be driven as the user does) ----
    void ListDat_CellPressed(int row, int column);
    void ListDat_CellAction(int row, int column);
    void ListDat_CellKeyDown(const QString& key);
    void ListDat_CellFocusReceived();
    void ListDat_CellFocusLost();
    void ListDat_MouseEnter();
    void ListDat_MouseExit();
    void CButComWahl_MouseEnter();
    void CButComWahl_MouseExit();
    void CButComWahl_MouseUp();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ControlsErstellen();
    void TabelleEinrichten();
    bool RiegelOffen() const;
    // Shows a popup menu of the table's rows 11 and 12 and stores the choice.
    void MenuWahl(int row, int32_t achse);

    QTableWidget* mListDat = nullptr;
    QLineEdit* mTextConfFehler = nullptr;
    std::array<QGroupBox*, 3> mGrpMaschDat{};
    Canvas* mCButComWahl = nullptr;
    QCheckBox* mChkLattePanda = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> mButComWahl;
    QLineEdit* mEditor = nullptr;
    // The cell the editor lies on.
    int mEditRow = 0;
    int mEditCol = 0;
    bool mMasDatFokus = false;
    QTimer* mUploadTimer = nullptr;
    // A travel made shorter moved positions, and the box told of it: the
    // upload goes at once, not put off by the edits that follow.
    bool mUploadSofort = false;
    // The enabled state hand operation gave the table and the port button;
    // the pointer leaving them restores it.
    bool mGrpEna = true;
};

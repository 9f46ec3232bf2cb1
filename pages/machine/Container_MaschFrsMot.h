#pragma once
// The drives page, set-up tab 3 of the machine page: one drive of the
// current machine at a time (spindle, saw or laser) with its speed range,
// ramp-up, PWM frequency, correction type and offset to the spindle, the
// start modes of spindle and laser, the spindle inputs, and the test group.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QWidget>
#include "machine/ClassMotor.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class Canvas;

namespace ModClass {
class ClassSlider;
class ClassStdButton;
class ClassStdIcon;
struct MotorAnzeige;
}

class Container_MaschFrsMot : public QWidget {
    Q_OBJECT
public:
    explicit Container_MaschFrsMot(QWidget* parent = nullptr);
    ~Container_MaschFrsMot() override;

    static constexpr int Breite = 456;
    static constexpr int Hoehe = 460;

    // ---- accessors ----
    QGroupBox* GrpTest() const { return mGrpTest; }
    QGroupBox* GrpAntrieb() const { return mGrpAntrieb; }
    QGroupBox* GrpDrehzahl() const { return mGrpDrehzahl; }
    QGroupBox* GrpKorTyp() const { return mGrpKorTyp; }
    QGroupBox* GrpOffset() const { return mGrpOffset; }
    QGroupBox* GrpSaegeRicht() const { return mGrpSaegeRicht; }
    QGroupBox* GrpLaserPoint() const { return mGrpLaserPoint; }
    // Members 2 (spindle start) and 3 (laser start); nullptr otherwise.
    QGroupBox* GrpEA(int32_t index) const;
    QStackedWidget* PageSaegeLaser() const { return mPageSaegeLaser; }
    QTableWidget* ListEing() const { return mListEing; }
    // Members 4, 50, 52..54, 56..60, 62, 63; nullptr otherwise.
    QLabel* Lab(int32_t index) const;
    QLabel* LabDrzEinheit(int32_t i) const { return mLabDrzEinheit.at(size_t(i)); }
    QLabel* LabJumper(int32_t i) const { return mLabJumper.at(size_t(i)); }
    QLabel* LabLas(int32_t i) const { return mLabLas.at(size_t(i)); }
    QLabel* LabHochlaufDauer() const { return mLabHochlaufDauer; }
    QLabel* LabPwmFreq() const { return mLabPwmFreq; }
    QLabel* Lab1() const { return mLab1; }
    QLineEdit* TextSlidDrehz(int32_t i) const { return mTextSlidDrehz.at(size_t(i)); }
    QLineEdit* TextOfs(int32_t i) const { return mTextOfs.at(size_t(i)); }
    QLineEdit* TextDatLaser(int32_t i) const { return mTextDatLaser.at(size_t(i)); }
    QLineEdit* TextDrehzMaxUpm() const { return mTextDrehzMaxUpm; }
    QLineEdit* TextDrehzMinUpm() const { return mTextDrehzMinUpm; }
    QLineEdit* TextDrehzMinProz() const { return mTextDrehzMinProz; }

    Canvas* CButMotorTyp(int32_t i) const { return mCButMotorTyp.at(size_t(i)); }
    Canvas* CButFrsMotAusg(int32_t i) const { return mCButFrsMotAusg.at(size_t(i)); }
    Canvas* CButStartFrsMit(int32_t i) const { return mCButStartFrsMit.at(size_t(i)); }
    Canvas* CButStartLasMit(int32_t i) const { return mCButStartLasMit.at(size_t(i)); }
    Canvas* CButKorTyp() const { return mCButKorTyp; }
    Canvas* CButHochlaufDauer() const { return mCButHochlaufDauer; }
    Canvas* CButPwmFreq() const { return mCButPwmFreq; }
    Canvas* CButSaegeAchse() const { return mCButSaegeAchse; }
    Canvas* CButSaegeRicht() const { return mCButSaegeRicht; }
    Canvas* CSlideAusgDrehz() const { return mCSlideAusgDrehz; }
    Canvas* CIcoLaser() const { return mCIcoLaser; }

    ModClass::ClassStdButton* ButMotorTyp(int32_t i) const { return mButMotorTyp.at(size_t(i)).get(); }
    ModClass::ClassStdButton* ButFrsMotAusg(int32_t i) const { return mButFrsMotAusg.at(size_t(i)).get(); }
    ModClass::ClassStdButton* ButStartFrsMit(int32_t i) const { return mButStartFrsMit.at(size_t(i)).get(); }
    ModClass::ClassStdButton* ButStartLasMit(int32_t i) const { return mButStartLasMit.at(size_t(i)).get(); }
    ModClass::ClassStdButton* ButKorTyp() const { return mButKorTyp.get(); }
    ModClass::ClassStdButton* ButHochLaufDauer() const { return mButHochLaufDauer.get(); }
    ModClass::ClassStdButton* ButPwmFreq() const { return mButPwmFreq.get(); }
    ModClass::ClassStdButton* ButSaegeAchse() const { return mButSaegeAchse.get(); }
    ModClass::ClassStdButton* ButSaegeRicht() const { return mButSaegeRicht.get(); }
    ModClass::ClassSlider* SlideAusgDrehz() const { return mSlideAusgDrehz.get(); }
    ModClass::ClassStdIcon* IcoLaser() const { return mIcoLaser.get(); }

    // ---- state ----
    // The drive shown and edited; empty until a drive has been chosen.
    std::shared_ptr<ModClass::ClassMotor> CAktMot;

    // ---- operations ----
    void Event_Opening();
    void SpracheEinstellen();
    // The machine's part of the page: start modes and the spindle-running
    // input's level sense.
    void DatenAnzeigen();
    // The drive's part of the page, from ClassMotor::DatenAnzeigen.
    void MotorAnzeigen(const ModClass::MotorAnzeige& a);

    void setIndexButMotorTyp(int32_t v);
    int32_t IndexButFrsMotAusg() const { return FrsMotBereit; }
    void setIndexButFrsMotAusg(int32_t v);
    void setIndexButStartFrsMit(int32_t v);
    void setIndexButStartLasMit(int32_t v);
    void setGrpAntriebEna(bool v);
    void setGrpSaegeRichtEna(bool v);
    void ButFrsMotEinBlink();
    // Popup of the level-sense texts 0..n beside row r of the input list;
    // a choice is written into v.
    void FktWahl(int32_t n, int32_t& v, int32_t r);

    // ---- handlers ----
    void CButMotorTyp_MouseUp(int32_t index);
    void CButKorTyp_MouseUp();
    void CButStartFrsMit_MouseUp(int32_t index);
    void CButStartLasMit_MouseUp(int32_t index);
    void TextOfs_FocusLost(int32_t index);
    // True when the key is consumed.
    bool TextOfs_KeyDown(int32_t index, int key);
    // The speed fields: 0 maximum, 1 minimum.
    void TextDrehz_FocusLost(int32_t index);
    bool TextDrehz_KeyDown(int32_t index, int key);
    void CButHochlaufDauer_MouseUp();
    void CButPwmFreq_MouseUp();
    // x in canvas pixels.
    void CSlideAusgDrehz_MouseDrag(int x);
    // The saw menus always edit the saw drive: 0 axis, 1 direction.
    void CButSaege_MouseUp(int32_t welcher);
    void TextDatLaser_FocusLost(int32_t index);
    bool TextDatLaser_KeyDown(int32_t index, int key);
    void ListEing_MouseUp(int x, int y);
    // The laser test: a press on the icon fires the beam, and every way the
    // press can end puts it out again, exactly once.
    bool CIcoLaser_MouseDown(int x, int y);
    void CIcoLaser_MouseUp(int x, int y);
    // The level of input row r (0 spindle running, 1 speed reached).
    int32_t Pegel(int32_t r) const;
    // True while a press on the laser icon has fired the beam.
    bool LaserFeuert() const { return mLaserAn; }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ControlsErstellen();
    void ButtonsVerdrahten();
    // The drive shown, when it still belongs to the current machine.
    ModClass::ClassMotor* AktMot() const;
    bool Riegel() const;
    // Popup of whole numbers von..bis with the unit; a choice is stored in
    // `wert` of the drive shown, marked and sent.
    void ZahlMenu(int32_t von, int32_t bis, const QString& einheit, int32_t ModClass::ClassMotor::*wert);
    // A test speed to the board; a value arriving while the board is still
    // answering the last one is sent after it, the last one winning.
    void TestDrehzahlSenden(int32_t prozent);
    // The drive's settings to the board while connected.
    void FrsMotorSenden();
    // Focus, key and lock handling shared by the number fields.
    bool FeldEreignis(QLineEdit* f, QEvent* e, const std::function<void()>& fokusWeg,
                      const std::function<bool(int)>& taste);
    // Keys of a number field: "+"/"-" start a new entry when `vorzeichen`;
    // Return and the cursor keys go to the partner field; Escape commits and
    // shows the drive again. True when the key is consumed.
    bool FeldTaste(QLineEdit* f, int key, QLineEdit* partner, bool vorzeichen);
    QLabel* NeuLab(int32_t index, const QString& text, QRect r, QWidget* parent);
    // The beam on at a press; off once, whatever ended the press.
    void LaserEin();
    void LaserAus();
    // The laser test's lines go out through the driver's one writer.
    void LaserZeile(const QString& befehl);
    // Whether an event anywhere in the program ends a press on the laser icon.
    bool BeendetLaserDruck(QObject* obj, QEvent* e) const;

    // What the start buttons show: the start mode, whether the board is
    // connected and the level of its external-start input (milling), the
    // start mode (laser); -2 before they are first marked. The board's input
    // reports ask for them four times a second; they are drawn again only
    // when one of these changes.
    std::array<int32_t, 3> mStartFrsGezeigt{-2, -2, -2};
    int32_t mStartLasGezeigt = -2;

    QGroupBox* mGrpTest = nullptr;
    QGroupBox* mGrpAntrieb = nullptr;
    QGroupBox* mGrpDrehzahl = nullptr;
    QGroupBox* mGrpKorTyp = nullptr;
    QGroupBox* mGrpOffset = nullptr;
    QGroupBox* mGrpSaegeRicht = nullptr;
    QGroupBox* mGrpLaserPoint = nullptr;
    std::array<QGroupBox*, 2> mGrpEA{};
    QStackedWidget* mPageSaegeLaser = nullptr;
    QTableWidget* mListEing = nullptr;
    std::map<int32_t, QLabel*> mLab;
    std::array<QLabel*, 2> mLabDrzEinheit{};
    std::array<QLabel*, 3> mLabJumper{};
    std::array<QLabel*, 2> mLabLas{};
    QLabel* mLabHochlaufDauer = nullptr;
    QLabel* mLabPwmFreq = nullptr;
    QLabel* mLab1 = nullptr;
    std::array<QLineEdit*, 2> mTextSlidDrehz{};
    std::array<QLineEdit*, 2> mTextOfs{};
    std::array<QLineEdit*, 2> mTextDatLaser{};
    QLineEdit* mTextDrehzMaxUpm = nullptr;
    QLineEdit* mTextDrehzMinUpm = nullptr;
    QLineEdit* mTextDrehzMinProz = nullptr;

    std::array<Canvas*, 3> mCButMotorTyp{};
    std::array<Canvas*, 2> mCButFrsMotAusg{};
    std::array<Canvas*, 3> mCButStartFrsMit{};
    std::array<Canvas*, 2> mCButStartLasMit{};
    Canvas* mCButKorTyp = nullptr;
    Canvas* mCButHochlaufDauer = nullptr;
    Canvas* mCButPwmFreq = nullptr;
    Canvas* mCButSaegeAchse = nullptr;
    Canvas* mCButSaegeRicht = nullptr;
    Canvas* mCSlideAusgDrehz = nullptr;
    Canvas* mCIcoLaser = nullptr;

    std::array<std::unique_ptr<ModClass::ClassStdButton>, 3> mButMotorTyp;
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> mButFrsMotAusg;
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 3> mButStartFrsMit;
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> mButStartLasMit;
    std::unique_ptr<ModClass::ClassStdButton> mButKorTyp;
    std::unique_ptr<ModClass::ClassStdButton> mButHochLaufDauer;
    std::unique_ptr<ModClass::ClassStdButton> mButPwmFreq;
    std::unique_ptr<ModClass::ClassStdButton> mButSaegeAchse;
    std::unique_ptr<ModClass::ClassStdButton> mButSaegeRicht;
    std::unique_ptr<ModClass::ClassSlider> mSlideAusgDrehz;
    std::unique_ptr<ModClass::ClassStdIcon> mIcoLaser;

    int32_t FrsMotBereit = 0;
    // The enabling a saw button had when the pointer entered it.
    bool mSaegeButEna = true;
    // The pointer column of the last drag handled.
    int32_t LetztX = -1;
    bool mDrehzahlSendet = false;
    int32_t mDrehzahlOffen = -1;
    bool mDrehzahlGeplant = false;
    // The enabling the drive display gave the input list; the pointer over
    // it only narrows it to the input lock.
    bool mListEingEna = true;
    // The beam is on: ">E" went out and ">A" has not.
    bool mLaserAn = false;
    // Watches the whole program while the beam is on.
    std::unique_ptr<QObject> mLaserWache;
};

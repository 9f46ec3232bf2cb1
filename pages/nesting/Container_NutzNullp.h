#pragma once
// The nesting zero-point panel: whether the zero point lies on the whole
// material or in one chosen copy, and, on the material, where. Panel 2 of
// the nesting page.
#include "core/ModDiverses.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ModClass {
class ClassStdButton;
}

class Container_NutzNullp : public QWidget {
    Q_OBJECT
public:
    explicit Container_NutzNullp(QWidget* parent = nullptr);
    ~Container_NutzNullp() override;

    QGroupBox* Grp7 = nullptr;
    Canvas* CButNullpMatNutz = nullptr;
    Canvas* CanvNullpunkt = nullptr;
    std::array<QLineEdit*, 2> TextNullpPos{};
    QLabel* LabFang = nullptr;
    Canvas* CButNullpNutzNr = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> ButNullpMatNutz;
    std::unique_ptr<ModClass::ClassStdButton> ButNullpNutzNr;

    void Event_Opening();
    void SpracheEinstellen();
    void NullpDatenAnzeigen();
    // 0 ends the copy choice; any other value toggles it.
    void setIndexButNullpNutzNr(int32_t v);
    // The previewed free zero point in the two fields.
    void PositionZeigen(const ModDiverses::PosStruct& p);

    void CButNullpMatNutz_MouseUp();
    void TextNullpPos_FocusLost(int32_t i);
    bool TextNullpPos_KeyDown(int32_t i, const QString& taste);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
};

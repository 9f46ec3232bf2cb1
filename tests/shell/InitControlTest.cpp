// The shared colours and the common set-up of a page's controls.
#include "ShellUmgebung.h"

#include "core/Canvas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace ShellTest;

namespace {

class InitControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModEingabe::FontNameCaption = QStringLiteral("Nimbus Sans");
        ModEingabe::FontSizeCaption = 12;
        ModEingabe::FontNameText = QStringLiteral("Nimbus Sans");
        ModEingabe::FontSizeText = 12;
    }
    static void Groesse(QWidget* w, int px)
    {
        QFont f = w->font();
        f.setFamily(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(px);
        w->setFont(f);
    }
};

TEST_F(InitControlTest, FontsFollowTheKindAndTheDesignedSize)
{
    struct Fall {
        QWidget* w;
        int px;
        QString name;
        int erwartetPx;
        bool drop;
    };
    QWidget seite;
    auto* feld15 = new QLineEdit(&seite);
    auto* feld16 = new QLineEdit(&seite);
    auto* lab = new QLabel(&seite);
    auto* labGross = new QLabel(&seite);
    auto* grp = new QGroupBox(&seite);
    auto* liste = new QListWidget(&seite);
    auto* chk = new QCheckBox(&seite);
    auto* chkGross = new QCheckBox(&seite);
    auto* canv = new Canvas(&seite);
    auto* knopf = new QPushButton(&seite);
    auto* opt = new QRadioButton(&seite);
    const Fall faelle[] = {
        {feld15, 15, "Nimbus Sans", 12, true},
        {feld16, 16, "Ubuntu Mono", 16, true},
        {lab, 10, "Nimbus Sans", 12, false},
        {labGross, 24, "Ubuntu Mono", 24, false},
        {grp, 30, "Nimbus Sans", 12, false},  // group boxes always take the caption font
        {liste, 20, "Nimbus Sans", 12, true},
        {chk, 11, "Nimbus Sans", 12, true},
        {chkGross, 18, "DejaVu Sans", 18, true}, // keeps its font, still a drop target
        {canv, 14, "DejaVu Sans", 14, true},
        {knopf, 14, "DejaVu Sans", 14, false},   // other kinds are left alone
        {opt, 14, "DejaVu Sans", 14, false},
    };
    for (const Fall& f : faelle) {
        Groesse(f.w, f.px);
        f.w->setAcceptDrops(false);
    }
    ModContCls::InitContainer(&seite);
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.w->font().family(), f.name) << f.w->metaObject()->className() << " " << f.px;
        EXPECT_EQ(f.w->font().pixelSize(), f.erwartetPx) << f.w->metaObject()->className() << " " << f.px;
        EXPECT_EQ(f.w->acceptDrops(), f.drop) << f.w->metaObject()->className();
    }
}

TEST_F(InitControlTest, ReadOnlyFieldsAreGreyedOnceWhenSetUp)
{
    QLineEdit nurLesen;
    nurLesen.setReadOnly(true);
    QLineEdit normal;
    const QColor vorher = normal.palette().color(QPalette::Base);
    ModContCls::InitControl(&nurLesen);
    ModContCls::InitControl(&normal);
    EXPECT_EQ(nurLesen.palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(normal.palette().color(QPalette::Base), vorher);
    // Made editable later, it stays grey.
    nurLesen.setReadOnly(false);
    EXPECT_EQ(nurLesen.palette().color(QPalette::Base), QColor(224, 224, 224));
}

TEST_F(InitControlTest, DefaultSizedControlsCountAsSmall)
{
    QLabel lab;
    QFont f = lab.font();
    f.setPointSize(9);
    lab.setFont(f);
    ModContCls::InitControl(&lab);
    EXPECT_EQ(lab.font().family(), QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(lab.font().pixelSize(), 12);
}

TEST(Farben, TablesHoldTheirEntries)
{
    ModContCls::FarbenInit();
    ASSERT_EQ(ModZeich::FarbTab.size(), 26u);
    EXPECT_EQ(ModZeich::FarbTab[0], QColor(255, 255, 0));
    EXPECT_EQ(ModZeich::FarbTab[13], QColor(192, 0, 0));
    EXPECT_EQ(ModZeich::FarbTab[24], QColor(153, 0, 204));
    EXPECT_EQ(ModZeich::FarbTab[25], QColor(112, 112, 112));
    EXPECT_EQ(ModDiverses::PinFillCol[0], QColor(192, 192, 192));
    EXPECT_EQ(ModDiverses::PinFillCol[1], QColor(128, 255, 128));
    EXPECT_EQ(ModDiverses::PinFillCol[2], QColor(240, 240, 240));
    // White at an opacity of one part in 255.
    EXPECT_EQ(ModDiverses::ColWhite.rgb(), qRgb(255, 255, 255));
    EXPECT_EQ(ModDiverses::ColWhite.alpha(), 1);
    // Filling again does not grow the table.
    ModContCls::FarbenInit();
    EXPECT_EQ(ModZeich::FarbTab.size(), 26u);
}

}

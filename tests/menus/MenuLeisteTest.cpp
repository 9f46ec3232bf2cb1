// The menu bar's controls: placement and anchoring, captions, hover and press
// feedback, painting, the save button and the help icon.
#include "MenuUmgebung.h"

#include "core/ClassStdIcon.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace MenuTest;

namespace {

class MenuLeiste : public MenuFixture {};

TEST_F(MenuLeiste, MenuSixStandsThirdFromTheLeft)
{
    Container_Menu& m = MenuStarten();
    std::vector<int> reihe = {0, 1, 2, 3, 4, 5, 6};
    std::sort(reihe.begin(), reihe.end(), [&](int a, int b) { return m.CButMenu[a]->x() < m.CButMenu[b]->x(); });
    EXPECT_EQ(reihe, (std::vector<int>{0, 1, 6, 2, 3, 4, 5}));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(m.CButMenu[size_t(i)]->geometry().size(), QSize(65, 20)) << i;
        EXPECT_EQ(m.CButMenu[size_t(i)]->y(), 4) << i;
        EXPECT_EQ(m.CButMenu[size_t(i)]->parentWidget(), &m) << "the button object puts its canvas on the bar";
    }
    EXPECT_EQ(m.CButMenu[3]->x() - m.CButMenu[2]->x(), 70);
}

TEST_F(MenuLeiste, ReleasingTheThirdAndFourthButtons)
{
    Container_Menu& m = MitProjektdatei();
    ModContCls::CPrj->HatSpezFkt = 0;
    // The special button of a project without special function is off; its
    // release handler still switches when called.
    EXPECT_FALSE(m.ButMenu[6]->Enabled());
    m.CButMenu_MouseUp(6, 0, 0);
    EXPECT_EQ(m.IndexButMenu(), 6);
    Klick(m.CButMenu[2]);
    EXPECT_EQ(m.IndexButMenu(), 2);
}

TEST_F(MenuLeiste, ReleaseOffTheButtonStillSwitchesAndSaves)
{
    Container_Menu& m = MitProjektdatei();
    ModDiverses::CfgGeandert = true;
    Maus(m.CButMenu[4], QEvent::MouseButtonPress);
    Maus(m.CButMenu[4], QEvent::MouseButtonRelease, QPoint(300, 90));
    EXPECT_EQ(m.IndexButMenu(), 4);
    EXPECT_FALSE(ModDiverses::CfgGeandert);
}

TEST_F(MenuLeiste, CaptionsInBothLanguages)
{
    struct Fall {
        int32_t spr;
        QStringList menus;
        QString ansicht, speichern, spezial;
    };
    const Fall faelle[] = {
        {0, {"Datei", "Bearbeiten", "Nutzen", "Fräsen", "Werkzeug", "Maschine"}, "Ansicht", "Speichern", "Spezial"},
        {1, {"File", "Edit", "Part", "Milling", "Tool", "Machine"}, "View", "Save", "Special"},
    };
    Container_Menu& m = MenuStarten();
    for (const Fall& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        m.SpracheEinstellen();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(m.ButMenu[size_t(i)]->Caption(), f.menus[i]) << f.spr;
        EXPECT_EQ(m.ButAnsicht->Caption(), f.ansicht);
        EXPECT_EQ(m.ButSpeichern->Caption(), f.speichern);
        EXPECT_EQ(m.ButInfo->Caption(), QStringLiteral("Info"));
        EXPECT_EQ(m.ButMenu[6]->Caption(), f.spezial);
    }
}

TEST_F(MenuLeiste, EveryCaptionFitsItsButton)
{
    // The captions are painted in the caption font; a caption wider than its
    // button's face would be cut off.
    Container_Menu& m = MenuStarten();
    auto* bearb = ModContCls::ContBearb;
    auto* pfad = ModContCls::ContPfadMenu;
    QFont f(ModEingabe::FontNameCaption);
    f.setPixelSize(ModEingabe::FontSizeCaption);
    const QFontMetrics fm(f);
    for (int32_t spr : {0, 1}) {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        mFenster->SpracheEinstellen();
        std::vector<const ModClass::ClassStdButton*> knoepfe = {m.ButInfo.get(), m.ButAnsicht.get(),
                                                                m.ButSpeichern.get()};
        for (const auto& b : m.ButMenu)
            knoepfe.push_back(b.get());
        for (const auto& b : bearb->ButBearbMenu)
            knoepfe.push_back(b.get());
        for (const auto& b : pfad->ButPfadMenu)
            knoepfe.push_back(b.get());
        for (const auto* b : knoepfe)
            EXPECT_LE(fm.horizontalAdvance(b->Caption()), b->Width - 4) << b->Caption().toStdString();
        // The longest special captions as well.
        for (const QString& name : ModEingabe::TxtSpezName)
            EXPECT_LE(fm.horizontalAdvance(name), m.ButMenu[6]->Width - 4) << name.toStdString();
    }
}

TEST_F(MenuLeiste, HoverFrameOnlyOnAnEnabledButton)
{
    Container_Menu& m = MitProjektdatei();
    Canvas* c = m.CButMenu[1];
    auto rahmen = [&] { return QColor(c->backdrop().pixel(0, 10)); };
    ASSERT_TRUE(m.ButMenu[1]->Enabled());
    QEnterEvent hinein(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(c, &hinein);
    EXPECT_EQ(rahmen(), QColor(255, 0, 255));
    QEvent hinaus(QEvent::Leave);
    QCoreApplication::sendEvent(c, &hinaus);
    EXPECT_EQ(rahmen(), QColor(0, 0, 0));

    m.ButMenu[1]->setEnabled(false);
    const QImage vorher = c->backdrop();
    m.CButMenu_MouseEnter(1);
    EXPECT_EQ(c->backdrop(), vorher);
    EXPECT_FALSE(c->isEnabled()) << "a disabled button takes no presses";
}

TEST_F(MenuLeiste, PressTakesTheFocusFromATextField)
{
    Container_Menu& m = MitProjektdatei();
    auto* feld = new QLineEdit(mFenster->PageMenu->widget(4));
    mFenster->activateWindow();
    QApplication::setActiveWindow(mFenster.get());
    feld->setFocus();
    if (!feld->hasFocus())
        GTEST_SKIP() << "the platform gives no keyboard focus here";
    Klick(m.CButMenu[4]);
    EXPECT_FALSE(feld->hasFocus());
    EXPECT_EQ(m.IndexButMenu(), 4);
}

TEST_F(MenuLeiste, RightHandControlsFollowTheWidth)
{
    Container_Menu& m = MenuStarten();
    mFenster->resize(Kavel::DesignBreite + 200, Kavel::DesignHoehe);
    EXPECT_EQ(m.width(), 980);
    EXPECT_EQ(m.CanvEinstell->x(), 950);
    EXPECT_EQ(m.CButSpeichern->x(), 881);
    EXPECT_EQ(m.CButAnsicht->x(), 826);
    EXPECT_EQ(m.CButInfo->x(), 781);
    EXPECT_EQ(m.CIcoHelp->x(), 748);
    EXPECT_EQ(m.CButMenu[5]->x(), 425);
    EXPECT_EQ(m.CButMenu[5]->y(), 4);
    // The bottom line spans the whole width.
    const QImage bild = m.CanvHauptMenu->grab().toImage();
    EXPECT_EQ(bild.width(), 980);
    for (int x : {0, 500, 979})
        EXPECT_EQ(QColor(bild.pixel(x, 29)), QColor(Qt::black)) << x;
    EXPECT_NE(QColor(bild.pixel(500, 28)), QColor(Qt::black));
}

TEST_F(MenuLeiste, NoPlaceholdersOrSpareButtonsShow)
{
    Container_Menu& m = MenuStarten();
    for (const QLabel* l : m.findChildren<QLabel*>())
        EXPECT_FALSE(l->isVisibleTo(&m)) << l->text().toStdString();
    EXPECT_FALSE(m.Button1->isVisibleTo(&m));
    EXPECT_FALSE(m.Button2->isVisibleTo(&m));
}

TEST_F(MenuLeiste, SettingsIconIsAGreyFaceWithThreeLines)
{
    Container_Menu& m = MenuStarten();
    const QImage bild = m.CanvEinstell->grab().toImage();
    EXPECT_EQ(QColor(bild.pixel(10, 5)), QColor(Qt::black));
    EXPECT_EQ(QColor(bild.pixel(10, 15)), QColor(Qt::black));
    EXPECT_EQ(QColor(bild.pixel(10, 7)), QColor(224, 224, 224));
    EXPECT_EQ(QColor(bild.pixel(18, 10)), QColor(224, 224, 224));
}

TEST_F(MenuLeiste, SaveButtonFollowsTheProjectFlag)
{
    Container_Menu& m = MenuStarten();
    // The start-up's switch to the file page saved and disabled it.
    EXPECT_FALSE(m.ButSpeichern->Enabled());
    EXPECT_FALSE(m.CButSpeichern->isEnabled());
    ModDiverses::PrjGeandert = true;
    EXPECT_TRUE(m.ButSpeichern->Enabled());
    ModDiverses::CfgGeandert = true;
    Klick(m.CButSpeichern);
    EXPECT_FALSE(ModDiverses::CfgGeandert) << "the save button saves what changed";
    EXPECT_FALSE(m.ButSpeichern->Enabled());
}

TEST_F(MenuLeiste, HelpIconHintForAReleaseInsideItsBounds)
{
    Container_Menu& m = MenuStarten();
    QStringList titel;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        titel << box.windowTitle();
        return box.buttons().value(0);
    };
    QPoint los;
    ModDiverses::HilfeDragAusfuehren = [&](QDrag&) { return m.CIcoHelp->mapToGlobal(los); };
    const int w = m.CIcoHelp->width(), h = m.CIcoHelp->height();
    struct Fall {
        QPoint p;
        bool hinweis;
    };
    const Fall faelle[] = {{{0, 0}, true}, {{w, h}, true}, {{w + 1, h}, false}, {{w, h + 1}, false},
                           {{-1, 5}, false}, {{15, 12}, true}};
    for (const Fall& f : faelle) {
        mMeldungen.clear();
        los = f.p;
        Klick(m.CIcoHelp);
        EXPECT_EQ(mMeldungen.size(), f.hinweis ? 1 : 0) << f.p.x() << "," << f.p.y();
    }
    ASSERT_FALSE(titel.isEmpty());
    EXPECT_EQ(titel.last(), QStringLiteral("Hilfe"));
    EXPECT_EQ(mMeldungen.last(), QStringLiteral("Ziehe die Maus zu einem Eingabefeld oder einem Knopf"));

    ModContCls::Cfg.Spr = 1;
    los = QPoint(3, 3);
    m.CIcoHelp_MouseDown(3, 3);
    EXPECT_EQ(titel.last(), QStringLiteral("Help"));
    EXPECT_EQ(mMeldungen.last(), QStringLiteral("Drag the mouse to an input field or an button"));
}

TEST_F(MenuLeiste, HelpDragFromTheIconReachesARegisteredControl)
{
    Container_Menu& m = MenuStarten();
    auto* feld = new QLineEdit(mFenster->PageMenu->widget(0));
    feld->show();
    ModDiverses::HilfeCodeSetzen(feld, 24);
    std::vector<ModDiverses::enHlp> codes;
    ModDiverses::Help = [&](ModDiverses::enHlp c) { codes.push_back(c); };
    // The drag ends over the field: the field's drop opens its help.
    ModDiverses::HilfeDragAusfuehren = [&](QDrag& d) {
        QDragEnterEvent hinein(QPoint(2, 2), Qt::CopyAction, d.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(feld, &hinein);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, d.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(feld, &drop);
        return feld->mapToGlobal(QPoint(2, 2));
    };
    m.CIcoHelp_MouseDown(4, 4);
    EXPECT_EQ(codes, std::vector<ModDiverses::enHlp>{24});
    EXPECT_TRUE(feld->text().isEmpty());
    EXPECT_TRUE(mMeldungen.isEmpty()) << "no hint for a release away from the icon";
}

}

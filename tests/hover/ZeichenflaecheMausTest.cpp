// The pointer over every drawing of the real main window: for each page with a
// drawing canvas and each tool mode it offers, the pointer moves over a path
// and over a text, presses, drags, releases and turns the wheel there, and the
// window paints after every step, as the event loop does for a user. Tools
// draw their hover feedback inside the canvas's paint; anything that repaints
// another widget synchronously from there ends the painter the tool goes on
// drawing with, and the program dies. Each row runs in a child process of its
// own, so one crash does not hide the next. With KAVEL_BILDER naming a folder,
// each row's window is saved there at its end.
#include "shell/ShellUmgebung.h"

#include "app/Container_Bearb.h"
#include "app/Container_Menu.h"
#include "app/Container_PfadMenu.h"
#include "core/Canvas.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "pages/edit/Container_Grafik.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Kopieren.h"
#include "pages/edit/Container_Sortieren.h"
#include "pages/edit/Container_TextWkz.h"
#include "pages/milling/Container_Fraesen.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// A closed rectangle, a thin triangle and, in the text group, one text on a
// sheet of 100 x 60 mm.
const char* const Projekt = R"(Kavel_Projekt:---
PrjDat_Anf:---
Txt:Maus
PGX:100000
PGY:60000
PGZ:10000
GMX:100000
GMY:60000
PrjDat_End:---
PrjWkz_Anf:---
W_Anz:0
Wkz_Anf_1:---
W1_Typ:1
W1_Rad:1500
W1_Frb:3
W1_VTi:2000
Wkz_End_1:---
PrjWkz_End:---
PrjGrp_Anf:---
G_Anz:1
Grp_Anf_0:---
G0_Nam:Teil
Grp_End_0:---
Grp_Anf_1:---
G1_Nam:Text
G1_SpF:4
G1_WNr:1
Grp_End_1:---
PrjGrp_End:---
PrjTxt_Anf:---
T_Anz:0
Text_Anf_0:---
T0_Txt:Kavel
T0_Fnt:Standard
T0_GNr:1
T0_Gro:12000,10,3
T0_HoS:0,0
T0_Pos:60000,40000
T0_WNr:1
Text_End_0:---
PrjTxt_End:---
PrjPfad_Anf:---
P_Anz:2
Pfad_Anf_0:---
P0_GNr:0
P0_WNr:1
P0_Typ:1
P0_VAn:4
P0V0:10000,10000,0
P0V1:50000,10000,0
P0V2:50000,30000,0
P0V3:10000,30000,0
P0V4:10000,10000,0
P0V_End:-
Pfad_End_0:---
Pfad_Anf_1:---
P1_GNr:0
P1_WNr:1
P1_Typ:1
P1_VAn:3
P1V0:60000,10000,0
P1V1:90000,12000,0
P1V2:60000,14000,0
P1V3:60000,10000,0
P1V_End:-
Pfad_End_1:---
Pfad_Anf_2:---
P2_GNr:1
P2_SpF:4
P2_WNr:1
P2_VAn:-1
Pfad_End_2:---
PrjPfad_End:---
END----:---
)";

// A guitar neck's two cross-sections (open, monotone, ends level) and the
// radius cutter it is carved with.
const char* const HalsProjekt = R"(Kavel_Projekt:---
PrjDat_Anf:---
Txt:Hals
PGX:100000
PGY:60000
PGZ:30000
GMX:100000
GMY:60000
PrjDat_End:---
PrjWkz_Anf:---
W_Anz:0
Wkz_Anf_1:---
W1_Typ:3
W1_Rad:3000
W1_Frb:3
W1_VTi:2000
Wkz_End_1:---
PrjWkz_End:---
PrjGrp_Anf:---
G_Anz:0
Grp_Anf_0:---
G0_Nam:Hals
Grp_End_0:---
PrjGrp_End:---
PrjPfad_Anf:---
P_Anz:1
Pfad_Anf_0:---
P0_GNr:0
P0_WNr:1
P0_Typ:0
P0_VAn:2
P0V0:10000,20000,0
P0V1:30000,12000,0
P0V2:50000,20000,0
P0V_End:-
Pfad_End_0:---
Pfad_Anf_1:---
P1_GNr:0
P1_WNr:1
P1_Typ:0
P1_VAn:2
P1V0:10000,50000,0
P1V1:30000,40000,0
P1V2:50000,50000,0
P1V_End:-
Pfad_End_1:---
PrjPfad_End:---
END----:---
)";

// Where a page and its tool are chosen, as its buttons choose them.
struct Zeile {
    std::string Name;
    std::function<void()> Waehlen;
    // The tool mode the drawing view is set to; -2: the drawing view in the
    // mode the page chose; -1: the page's own canvases.
    int64_t Modus = -1;
    const char* Projekt = "Maus";
};

void EditSeite(int32_t bearb)
{
    ModContCls::ContMenu->setIndexButMenu(1);
    ModContCls::ContBearb->setIndexBearbMenu(bearb);
}

void PfadSeite(int32_t pfad)
{
    EditSeite(1);
    ModContCls::ContPfadMenu->setIndexPfadMenu(pfad);
}

// One row for each of a page's tool icons, chosen as a click on it chooses
// it, the drawing view in the mode the icon gives.
void IconZeilen(std::vector<Zeile>& z, const std::string& name, std::initializer_list<int32_t> icons,
                void (*seite)(), void (*klick)(int32_t))
{
    for (int32_t i : icons)
        z.push_back({name + "_Icon" + std::to_string(i),
                     [=] {
                         seite();
                         klick(i);
                     },
                     -2});
}

std::vector<Zeile> Zeilen()
{
    std::vector<Zeile> z;
    z.push_back({"Projekt", [] { EditSeite(0); }, 0});
    z.push_back({"Daten", [] { PfadSeite(0); }, 19});
    for (int64_t m : {12, 13, 18, 19})
        z.push_back({"Kontur_Modus" + std::to_string(m), [] { PfadSeite(1); }, m});
    // The graphic editor's eight tools, the sorting page's seven, the text
    // order's four.
    IconZeilen(z, "Grafik", {0, 1, 2, 3, 4, 5, 6, 7}, [] { PfadSeite(2); },
               [](int32_t i) { ModContCls::ContGrafik->CIcoGrafik_MouseUp(i); });
    IconZeilen(z, "Sortieren", {0, 1, 2, 3, 4, 5, 6}, [] { PfadSeite(3); },
               [](int32_t i) { ModContCls::ContSort->CIcoSort_MouseUp(i); });
    z.push_back({"Gruppe", [] { EditSeite(2); }, -2});
    z.push_back({"Text", [] { EditSeite(3); }, -2});
    IconZeilen(z, "TextSortieren", {0, 1, 2, 6}, [] { EditSeite(3); },
               [](int32_t i) { ModContCls::ContTextWkz->CIcoSort_MouseUp(i); });
    // Copy data: by click and by window.
    for (int32_t typ : {0, 1})
        z.push_back({typ == 0 ? "KopiereDaten_Klick" : "KopiereDaten_Fenster",
                     [typ] {
                         ModContCls::Cfg.KpT = typ;
                         EditSeite(6);
                         ModContCls::ContKop->AnzeigenAktDaten();
                     },
                     -2});
    z.push_back({"Farbtabelle", [] { EditSeite(4); }, 26});
    z.push_back({"Nullpunkt", [] { EditSeite(0); }, 17});
    // The pages with drawings of their own.
    z.push_back({"Datei", [] { ModContCls::ContMenu->setIndexButMenu(0); }});
    z.push_back({"Nutzen", [] { ModContCls::ContMenu->setIndexButMenu(2); }});
    z.push_back({"Fraesen", [] { ModContCls::ContMenu->setIndexButMenu(3); }});
    // The special pieces, made from the group page as a user makes them.
    z.push_back({"Mensur", [] {
                     EditSeite(2);
                     ModContCls::ContGruppe->SpezialFktWahl(1);
                 }});
    z.push_back({"Gitarrenhals",
                 [] {
                     EditSeite(2);
                     ModContCls::ContGruppe->SpezialFktWahl(3);
                 },
                 -1, "Hals"});
    return z;
}

void Malen()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void Maus(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButtons knoepfe)
{
    const Qt::MouseButton knopf = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), knopf, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
    Malen();
}

void Rad(QWidget* w, QPoint p, int schritt)
{
    QWheelEvent e(QPointF(p), w->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, schritt), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
    Malen();
}

// What a user does over one spot: hover, a click, a drag away and back, a
// wheel turn each way.
void UeberStelle(QWidget* w, QPoint p)
{
    if (!w->rect().contains(p))
        return;
    Maus(w, QEvent::MouseMove, p + QPoint(-6, -3), Qt::NoButton);
    Maus(w, QEvent::MouseMove, p, Qt::NoButton);
    Maus(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
    Maus(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
    Maus(w, QEvent::MouseMove, p, Qt::NoButton);
    Maus(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
    for (int d = 1; d <= 4; ++d)
        Maus(w, QEvent::MouseMove, p + QPoint(8 * d, 5 * d), Qt::LeftButton);
    Maus(w, QEvent::MouseMove, p, Qt::LeftButton);
    Maus(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
    Rad(w, p, 120);
    Rad(w, p, -120);
}

class MausUeberZeichnung : public ShellTest::ShellTest, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override
    {
        ShellTest::ShellTest::SetUp();
        // The real start-up reads the fonts from the program folder and the
        // project from the folder of projects.
        ASSERT_TRUE(QFile::link(QStringLiteral(KAVEL_SOURCE_DIR "/Font"), mProg + QStringLiteral("/Font")));
        ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
        TestHilfe::DateiSchreiben(mWurzel + QStringLiteral("/PRJ/Maus.Kavel"), Projekt);
        TestHilfe::DateiSchreiben(mWurzel + QStringLiteral("/PRJ/Hals.Kavel"), HalsProjekt);
    }

    // The pixel of a point in millimetres on the drawing view.
    static QPoint Pixel(int32_t x, int32_t y)
    {
        const auto* z = ModContCls::CZ.get();
        return z ? QPoint(z->mm2PixX(x), z->mm2PixY(y)) : QPoint(-1, -1);
    }

    // Runs the row: the program opens the project, the row's page and tool
    // are chosen, and the pointer goes over every drawing the page shows.
    void Ausfuehren(const Zeile& zeile)
    {
        Kavel::Kavel& k = Starten();
        k.resize(1280, 800);
        k.show();
        Malen();
        ModDiverses::LtzDatei = {{mWurzel + QStringLiteral("/PRJ/"), QString::fromLatin1(zeile.Projekt)}};
        ModDiverses::LtzDateiIdx = 0;
        ModDiverses::PrjLaden();
        ASSERT_TRUE(ModContCls::CPrj);
        // Two drawn paths (the text's group has its placeholder path too).
        ASSERT_EQ(std::count_if(ModContCls::CPrj->ClsPfad.begin(), ModContCls::CPrj->ClsPfad.end(),
                                [](const auto& p) { return p->IstSpezFkt == 0; }),
                  2);
        Malen();
        zeile.Waehlen();
        const int32_t spez = zeile.Name == "Mensur" ? 1 : (zeile.Name == "Gitarrenhals" ? 3 : 0);
        ASSERT_EQ(ModContCls::CPrj->HatSpezFkt, spez) << "the piece was not made";
        if (zeile.Modus >= 0)
            ModDiverses::ZeichFkt = zeile.Modus;
        Malen();

        std::vector<QWidget*> flaechen;
        if (zeile.Modus != -1) {
            ASSERT_TRUE(ModDiverses::Zeich);
            ASSERT_TRUE(ModDiverses::Zeich->isVisible()) << "the drawing view is not shown";
            flaechen.push_back(ModDiverses::Zeich);
        } else {
            for (Canvas* c : k.PageMenu->currentWidget()->findChildren<Canvas*>())
                if (c->isVisible() && c->width() >= 150 && c->height() >= 100)
                    flaechen.push_back(c);
            if (ModDiverses::Zeich && ModDiverses::Zeich->isVisible())
                flaechen.push_back(ModDiverses::Zeich);
        }
        ASSERT_FALSE(flaechen.empty()) << "no drawing on this page";
        for (QWidget* w : flaechen) {
            // The rectangle's corner and edge, the triangle's sharp corner,
            // the text's first strokes; then a coarse sweep of the canvas.
            for (const QPoint& p : {Pixel(10000, 10000), Pixel(30000, 30000), Pixel(89000, 12000),
                                    Pixel(61000, 41000), Pixel(64000, 45000)})
                UeberStelle(w, p);
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j)
                    UeberStelle(w, QPoint(w->width() * i / 4, w->height() * j / 4));
            QEvent weg(QEvent::Leave);
            QCoreApplication::sendEvent(w, &weg);
            Malen();
        }
        // The window still paints as a whole; with KAVEL_BILDER naming a
        // folder it is saved there for a look by eye (under Xvfb, say),
        // hovering over the text once more.
        if (zeile.Modus != -1)
            Maus(flaechen.front(), QEvent::MouseMove, Pixel(61000, 41000), Qt::NoButton);
        const QImage bild = k.grab().toImage();
        EXPECT_FALSE(bild.isNull());
        const QByteArray ordner = qgetenv("KAVEL_BILDER");
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + u'/' + QString::fromStdString(zeile.Name) +
                                  QStringLiteral(".png")));
        }
    }
};

TEST_P(MausUeberZeichnung, UeberlebtJedenSchritt)
{
    const Zeile zeile = Zeilen()[GetParam()];
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Ausfuehren(zeile);
            std::fflush(nullptr);
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << zeile.Name << " mode " << zeile.Modus;
}

INSTANTIATE_TEST_SUITE_P(Seiten, MausUeberZeichnung, ::testing::Range<size_t>(0, Zeilen().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             const Zeile z = Zeilen()[info.param];
                             return z.Name;
                         });


// The window sized before a project is open (as at every start with the
// window's saved size): the milling page, which the window and not the page
// panel sizes, still fills the window when the milling menu is entered.
TEST_F(MausUeberZeichnung, FraesenSeiteFuelltDasFensterNachDemStart)
{
    Kavel::Kavel& k = Starten();
    // No project yet, as on a first start: the window is sized without one.
    ModContCls::CPrj.reset();
    k.resize(1280, 800);
    k.show();
    Malen();
    ModDiverses::LtzDatei = {{mWurzel + QStringLiteral("/PRJ/"), QStringLiteral("Maus")}};
    ModDiverses::LtzDateiIdx = 0;
    ModDiverses::PrjLaden();
    ASSERT_TRUE(ModContCls::CPrj);
    ModContCls::ContMenu->setIndexButMenu(3);
    Malen();
    auto* f = ModContCls::ContFraesen;
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->isVisible());
    // In the window: the page reaches to a few pixels from its right edge
    // and down to the status bar, and so does the part view on it.
    const QRect seite(f->mapTo(&k, QPoint(0, 0)), f->size());
    EXPECT_TRUE(QRect(QPoint(0, 0), k.size()).contains(seite));
    EXPECT_GE(seite.right(), k.width() - 10);
    EXPECT_GE(seite.bottom(), k.CanvStatusLeiste->y() - 10);
    EXPECT_LE(seite.bottom(), k.CanvStatusLeiste->y());
    ASSERT_TRUE(f->CanvTeil->isVisible());
    const QRect teil(f->CanvTeil->mapTo(&k, QPoint(0, 0)), f->CanvTeil->size());
    EXPECT_TRUE(seite.contains(teil));
    EXPECT_GE(teil.right(), k.width() - 20) << "the part view reaches the window's right edge";
    EXPECT_GE(teil.bottom(), k.CanvStatusLeiste->y() - 20) << "the part view reaches down to the status bar";
}

}

// The help window: one hidden instance from the start, the dispatcher's table
// of codes, sizing and centring, the OK button, closing and keys, languages.
#include "HilfeUmgebung.h"

#include "core/Canvas.h"

#include <QKeyEvent>

using namespace HilfeTest;

namespace {

// One row of the dispatcher: the drawing area and the sketches in order.
struct CodeZeile {
    int32_t code;
    int breite, hoehe;
    bool initSelbst; // the sketch sizes the window itself
    std::function<void(MsgHelp&)> skizzen;
};

const std::vector<CodeZeile>& Tabelle()
{
    static const std::vector<CodeZeile> t = {
        {1, 400, 270, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_Tiefe(); }},
        {2, 400, 350, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_EilTiefe(); }},
        {3, 400, 470, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_Schlicht(); }},
        {4, 400, 500, false, [](MsgHelp& h) { h.S_Tasche(); }},
        {5, 460, 460, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_GanzSchl(); }},
        {6, 560, 460, false, [](MsgHelp& h) { h.S_NachBearb(); }},
        {7, 400, 250, true, [](MsgHelp& h) { h.S_WkzEing(); }},
        {8, 320, 310, false, [](MsgHelp& h) { h.S_ZeichLin(); }},
        {9, 280, 190, false, [](MsgHelp& h) { h.S_Verbind(); }},
        {10, 340, 310, false, [](MsgHelp& h) { h.S_SchiebEndp(); }},
        {11, 260, 330, false, [](MsgHelp& h) { h.S_SchiebPfad(); }},
        {12, 280, 190, false, [](MsgHelp& h) { h.S_LoeschEndp(); }},
        {14, 300, 260, false, [](MsgHelp& h) { h.S_Buendig(0); }},
        {15, 380, 380, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_EckAussen(); }},
        {16, 260, 300, false, [](MsgHelp& h) { h.S_EckInnen(); }},
        {17, 280, 410, false, [](MsgHelp& h) { h.S_FrsPos(); }},
        {18, 370, 340, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_Perfor(); }},
        {19, 300, 340, false, [](MsgHelp& h) { h.S_LinTeilen(); }},
        {20, 250, 250, false, [](MsgHelp& h) { h.S_SortVorWeit(); }},
        {21, 250, 250, false, [](MsgHelp& h) { h.S_SortAnfEnd(0); }},
        {22, 450, 250, false, [](MsgHelp& h) { h.S_SortVorNachPf(); }},
        {23, 300, 400, false, [](MsgHelp& h) { h.S_SortBelieb(); }},
        {24, 350, 510, false, [](MsgHelp& h) { h.S_Text(); }},
        {26, 250, 250, false, [](MsgHelp& h) { h.S_SortAnfEnd(1); }},
        {27, 300, 400, false, [](MsgHelp& h) { h.S_SortBelieb(); }},
        {28, 400, 360, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_Tiefe(); h.S_TextWkzDat(270); }},
        {29, 320, 210, false, [](MsgHelp& h) { h.S_TextSortWkz(); }},
        {31, 300, 260, false, [](MsgHelp& h) { h.S_Buendig(0); }},
        {32, 400, 240, false, [](MsgHelp& h) { h.S_WkzKor(); }},
        {33, 410, 440, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_Material(); }},
        {34, 400, 390, false, [](MsgHelp& h) { h.S_Gruppe(); }},
        {37, 400, 420, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_EilTiefe(); h.S_TextWkzDat(330); }},
        {38, 320, 290, false, [](MsgHelp& h) { h.S_SortWkzBer(); }},
        {39, 500, 410, false, [](MsgHelp& h) { h.S_GrpSpez(); }},
        {40, 400, 470, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_WkzTyp(); }},
        {42, 380, 330, false, [](MsgHelp& h) { h.S_PrjSpieg(); }},
        {43, 560, 260, false, [](MsgHelp& h) { h.S_PrjZentr(); }},
        {45, 400, 270, false, [](MsgHelp& h) { h.S_EingabeFeld(); h.S_TextHotSpot(); }},
        {46, 560, 280, false, [](MsgHelp& h) { h.S_DatKopie(); }},
        {48, 320, 300, false, [](MsgHelp& h) { h.S_NutzenMat(); }},
        {49, 500, 410, false, [](MsgHelp&) {}},
        {50, 500, 410, false, [](MsgHelp&) {}},
    };
    return t;
}

class Fenster : public HilfeFixture {};

}

TEST_F(Fenster, TheStartMakesOneHiddenWindowThatTheHelpDropReaches)
{
    MsgHelp& h = Hilfe();
    EXPECT_FALSE(h.isVisible());
    EXPECT_EQ(h.parentWidget(), mFenster.get());
    EXPECT_EQ(&MsgHelp::Instanz(), &h) << "one instance";
    EXPECT_EQ(h.MausPfeil, QStringLiteral("CD;P4;U;L+14,-14;O;L+6,-11;O;L+11,-6;L-5,-5;P1;O;S+14,-14;"));
    EXPECT_EQ(h.MausKlick, QStringLiteral("TZ,Klick;"));
    EXPECT_EQ(h.MausStrg, QStringLiteral("TZ,[Strg];"));
    ASSERT_TRUE(h.ButOk);
    EXPECT_EQ(h.ButOk->Caption(), QStringLiteral("OK"));
    EXPECT_FALSE(h.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The seam of the help drops now leads to the window.
    ASSERT_TRUE(ModDiverses::Help);
    ModDiverses::Help(20);
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.size(), QSize(250, 280));
}

// Every code with a row: the window w x (h + 30), centred over the main
// window, titled, the painter bound to the canvas of the drawing's size, the
// sketches of the row in order, and the picture shown.
TEST_F(Fenster, EveryCodeSizesCentresAndDrawsItsRow)
{
    MsgHelp& h = Hilfe();
    for (const CodeZeile& z : Tabelle()) {
        SCOPED_TRACE(z.code);
        h.hide();
        h.move(3, 4);
        Aufzeichnung();
        h.Help(z.code);
        const QStringList ist = Aufzeichnung();
        EXPECT_TRUE(h.isVisible());
        EXPECT_EQ(h.size(), QSize(z.breite, z.hoehe + 30));
        EXPECT_EQ(h.CanvHelp->size(), QSize(z.breite, z.hoehe));
        EXPECT_EQ(h.CButOk->geometry(), QRect(5, z.hoehe, 100, 25));
        EXPECT_EQ(h.geometry().topLeft(), Mitte(z.breite, z.hoehe + 30));
        EXPECT_EQ(h.windowTitle(), QStringLiteral("Hilfe"));
        EXPECT_EQ(Skizze().CanvSkizze.data(), h.CanvHelp);
        EXPECT_EQ(Skizze().PicSkizze.size(), QSize(z.breite, z.hoehe));
        EXPECT_EQ(h.CanvHelp->backdrop(), Skizze().PicSkizze) << "the drawing is shown";
        const QImage bild = Skizze().PicSkizze;

        // The same calls made by hand give the same record and picture.
        if (!z.initSelbst)
            h.Init(z.breite, z.hoehe);
        z.skizzen(h);
        Skizze().Anzeigen();
        const QStringList soll = Aufzeichnung();
        EXPECT_EQ(ist, soll);
        ASSERT_FALSE(ist.isEmpty());
        EXPECT_EQ(ist.first(), QStringLiteral("Init:%1,%2").arg(z.breite).arg(z.hoehe));
        EXPECT_EQ(ist.last(), QStringLiteral("Anzeigen"));
        EXPECT_EQ(ist.count(QStringLiteral("Anzeigen")), 1) << "shown once, at the end";
        EXPECT_EQ(Skizze().PicSkizze, bild);
    }
}

TEST_F(Fenster, CodesThatDrawAlikeAndTheEmptyFramedDrawing)
{
    MsgHelp& h = Hilfe();
    auto zeichnung = [&](int32_t code) {
        h.Help(code);
        return std::make_pair(Aufzeichnung(), Skizze().PicSkizze);
    };
    EXPECT_EQ(zeichnung(14), zeichnung(31));
    EXPECT_EQ(zeichnung(23), zeichnung(27));
    // 49 and 50: a white drawing with its black frame and nothing else.
    for (int32_t code : {49, 50}) {
        const auto [aufz, bild] = zeichnung(code);
        EXPECT_EQ(aufz, (QStringList{"Init:500,410", "Anzeigen"}));
        EXPECT_EQ(bild.pixelColor(0, 0), QColor(0, 0, 0));
        EXPECT_EQ(bild.pixelColor(250, 200), QColor(255, 255, 255));
        EXPECT_EQ(Anzahl(bild, QRect(1, 1, 497, 407), QColor(255, 255, 255), 0), 497 * 407);
    }
}

// A code without a row changes nothing: hidden stays hidden, an open window
// keeps size, place and drawing; the painter is not touched, not even to
// show its last picture again (13 and 30 included).
TEST_F(Fenster, CodesWithoutARowChangeNothing)
{
    MsgHelp& h = Hilfe();
    const std::vector<int32_t> ohne = {0, 13, 25, 30, 35, 36, 41, 44, 47, 51, 99, -1, INT32_MIN, INT32_MAX};
    for (int32_t code : ohne) {
        h.Help(code);
        EXPECT_FALSE(h.isVisible()) << code;
    }
    EXPECT_TRUE(Aufzeichnung().isEmpty());

    h.Help(3);
    const QImage bild = h.CanvHelp->backdrop();
    const QRect platz = h.geometry();
    h.move(40, 50);
    const QPoint versetzt = h.geometry().topLeft();
    Aufzeichnung();
    for (int32_t code : ohne) {
        h.Help(code);
        EXPECT_TRUE(h.isVisible()) << code;
        EXPECT_EQ(h.geometry().topLeft(), versetzt) << code;
        EXPECT_EQ(h.size(), platz.size()) << code;
        EXPECT_EQ(h.CanvHelp->backdrop(), bild) << code;
    }
    EXPECT_TRUE(Aufzeichnung().isEmpty());

    // The painter bound to another page's canvas keeps that canvas's picture.
    Canvas fremd;
    fremd.resize(60, 40);
    Skizze().Init(60, 40, &fremd);
    Skizze().Zeichne(QStringLiteral("CR;S5,5;RF20,20"));
    for (int32_t code : {13, 30})
        h.Help(code);
    EXPECT_TRUE(fremd.backdrop().isNull()) << "no stale picture on the other canvas";
}

TEST_F(Fenster, EveryOpeningCentresAgainTruncatingTowardZero)
{
    MsgHelp& h = Hilfe();
    h.Help(1);
    h.move(700, 500);
    h.Help(2);
    EXPECT_EQ(h.geometry().topLeft(), Mitte(400, 380)) << "a window moved away comes back";
    EXPECT_EQ(h.size(), QSize(400, 380));

    // Halves below zero go toward zero, not down.
    mHaupt = QRect(-301, -401, 801, 701);
    mFenster->setGeometry(mHaupt);
    ASSERT_EQ(mFenster->geometry(), mHaupt);
    h.Help(20);
    EXPECT_EQ(h.geometry().topLeft(), QPoint(-25, -190));
    // A drawing area lower than the window's design minimum keeps its size.
    h.Help(9);
    EXPECT_EQ(h.size(), QSize(280, 220));
    EXPECT_EQ(h.CanvHelp->size(), QSize(280, 190));
}

TEST_F(Fenster, OkAndTheWindowManagerHideWhileReturnAndEscapeDoNothing)
{
    MsgHelp& h = Hilfe();
    h.Help(3);
    const QImage bild = h.CanvHelp->backdrop();
    for (int taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(&h, &druck);
        EXPECT_TRUE(h.isVisible()) << taste;
    }
    MenuTest::Klick(h.CButOk);
    EXPECT_FALSE(h.isVisible());
    EXPECT_EQ(&MsgHelp::Instanz(), &h) << "hidden, not destroyed";
    EXPECT_EQ(h.CanvHelp->backdrop(), bild) << "hiding keeps the drawing";

    h.Help(6);
    EXPECT_TRUE(h.isVisible());
    EXPECT_FALSE(h.close());
    EXPECT_FALSE(h.isVisible());
    EXPECT_TRUE(MsgHelp::Vorhanden());
    EXPECT_EQ(&MsgHelp::Instanz(), &h);
    h.Help(6);
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.size(), QSize(560, 490));
}

// The language at the time of the opening: the title, the pointer words and
// the texts of the sketches, shared lists included, German and English.
TEST_F(Fenster, TextsFollowTheLanguageAtEveryOpening)
{
    MsgHelp& h = Hilfe();
    const QString cr = QString(QChar(13));
    struct Fall {
        int32_t spr;
        QString titel, klick, strg;
        QStringList texte;
    };
    const Fall faelle[] = {
        {1, "Help", "TZ,Click;", "TZ,[Ctrl];",
         {"T,Relative values can also be" + cr + "entered in most input fields.", "T,Marking", "T,Offset (+/- ...)",
          "T,Finish XY", "T,Finish Z", "T,Top view", "T,Side view", "T,Depht"}},
        {0, "Hilfe", "TZ,Klick;", "TZ,[Strg];",
         {"T,In den meisten Eingabefeldern" + cr + "können auch relative Werte" + cr + "eingegeben werden.",
          "T,Markieren", "T,Offset (+/- ...)", "T,Schlichten XY", "T,Schlichten Z", "T,Ansicht von Oben",
          "T,Seitenansicht", "T,Tiefe"}},
    };
    for (const Fall& f : faelle) {
        SpracheWaehlen(f.spr);
        EXPECT_EQ(h.MausKlick, f.klick);
        EXPECT_EQ(h.MausStrg, f.strg);
        Aufzeichnung();
        h.Help(3);
        EXPECT_EQ(h.windowTitle(), f.titel);
        EXPECT_EQ(h.ButOk->Caption(), QStringLiteral("OK"));
        const QString alles = Aufzeichnung().join(u'\n');
        for (const QString& t : f.texte)
            EXPECT_TRUE(alles.contains(t + u'\n') || alles.endsWith(t)) << f.spr << " " << t.toStdString();
    }
}

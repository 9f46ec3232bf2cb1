// The fret-board page offscreen: captions, entry fields with their rings and
// limits, options, the tool button through the page hooks, the slot list's
// colours and the board picture.
#include "MensUmgebung.h"

#include "app/KavelSeitenHooks.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/KeyState.h"
#include "model/ClassFrsCode.h"
#include "pages/special/Container_Mensur.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>
#include <limits>

namespace {

void Taste(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

void Maus(QWidget* w, QEvent::Type typ, QPoint p)
{
    const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class MensSeiteTest : public MensTest {
protected:
    void SetUp() override
    {
        MensTest::SetUp();
        ModContCls::CZMR = std::make_shared<ModClass::ClassZeich>();
        fenster = std::make_unique<QWidget>();
        fenster->resize(600, 520);
        seite = new Container_Mensur(fenster.get());
        ModContCls::ContMens = seite;
        seite->Event_Opening();
        seite->SpracheEinstellen();
        fenster->show();
        fenster->activateWindow();
        QApplication::processEvents();
        if (QWidget* f = QApplication::focusWidget())
            f->clearFocus();
        ModDiverses::KeyFokus = false;
        // Message boxes are answered at once with their first button; their
        // texts are kept.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            meldungen << box.text();
            return box.buttons().value(0);
        };
    }
    void TearDown() override
    {
        ModDiverses::MsgAntwort = nullptr;
        fenster.reset();
        Kavel::Seiten::Hooks.Werkz = {};
        ModContCls::CZMR.reset();
        ModContCls::CZB.reset();
        ModContCls::CZ.reset();
        ModDiverses::KeyFokus = false;
        KeyState::AlleLoesen();
        MensTest::TearDown();
    }

    // A scale board of 650 mm with three frets, on show.
    void Skala()
    {
        Saege(3, 500);
        m.SetWkzNr(3);
        prj->HatSpezFkt = 1;
        m.Mensur = 650000;
        m.AnzBuende = 3;
        seite->DatenAnzeigen();
        ModDiverses::PrjGeandert = false;
    }
    // Types the text into the field and leaves it.
    void Tippen(QLineEdit* f, const QString& text)
    {
        f->setFocus();
        QApplication::processEvents();
        f->setText(text);
        f->clearFocus();
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> fenster;
    Container_Mensur* seite = nullptr;
    QStringList meldungen;
};

}

TEST_F(MensSeiteTest, CaptionsInBothLanguages)
{
    EXPECT_EQ(seite->LabCap[12]->text(), "Raster Länge");
    EXPECT_EQ(seite->LabCap[3]->text(), "Anzahl Bünde");
    EXPECT_EQ(seite->ChkAusraeumen->text(), "Ersten Zwischenraum ausräumen");
    EXPECT_EQ(seite->ChkAnfGanzDurch->text(), "Erster Schlitz ganz durchsägen");
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    seite->SpracheEinstellen();
    EXPECT_EQ(seite->LabCap[3]->text(), "Number of slots");
    EXPECT_EQ(seite->LabCap[13]->text(), "Number of slots");
    EXPECT_EQ(seite->LabCap[0]->text(), "Tool");
    EXPECT_EQ(seite->LabCap[10]->text(), "Tool");
    EXPECT_EQ(seite->LabCap[11]->text(), "Grid");
    EXPECT_EQ(seite->LabCap[14]->text(), "Grid");
    EXPECT_EQ(seite->LabCap[6]->text(), "Depth on Saw trough");
    EXPECT_EQ(seite->LabCap[15]->text(), "Border top/bottom");
    EXPECT_EQ(seite->ChkAusraeumen->text(), "Clear out first gap");
    EXPECT_EQ(seite->ChkAnfGanzDurch->text(), "Saw first slot through");
    // The same in both languages.
    EXPECT_EQ(seite->Lab[26]->text(), "Mensur");
    EXPECT_EQ(seite->LabCap[2]->text(), "Mensur");
    EXPECT_FALSE(seite->LabAnzSchlitze->isEnabled());
    EXPECT_EQ(seite->LabAnzSchlitze->focusPolicy(), Qt::NoFocus);
}

TEST_F(MensSeiteTest, RefreshShowsThePanelOfTheModeAndTheSawOnBothButtons)
{
    Skala();
    EXPECT_EQ(seite->PageMensurTyp->currentIndex(), 0);
    EXPECT_EQ(seite->TextMensur->text(), "650.00");
    EXPECT_EQ(seite->TextAnzBuende->text(), "3");
    EXPECT_EQ(seite->TextZusatzPos->text(), "");
    const QString name = ModContCls::ClsWkz[3]->Name() + " ";
    EXPECT_EQ(seite->ButWkzAuswahl[0]->Caption(), name);
    EXPECT_EQ(seite->ButWkzAuswahl[1]->Caption(), name);
    ASSERT_EQ(seite->ListMensur->rowCount(), 4);
    EXPECT_EQ(seite->ListMensur->item(2, 0)->text(), "3");
    EXPECT_EQ(seite->ListMensur->item(2, 1)->text(), "70.92");
    EXPECT_EQ(seite->ListMensur->item(2, 2)->text(), "579.08");
    EXPECT_EQ(seite->ListMensur->horizontalHeaderItem(2)->text(), "Mensur");

    prj->HatSpezFkt = 2;
    m.Raster = 10000;
    m.RasterLaenge = 30000;
    m.RandLinks = 5000;
    seite->DatenAnzeigen();
    EXPECT_EQ(seite->PageMensurTyp->currentIndex(), 1);
    EXPECT_EQ(seite->LabAnzSchlitze->text(), "4");
    EXPECT_EQ(seite->TextRandLinks->text(), "5.00");
    EXPECT_EQ(seite->ListMensur->horizontalHeaderItem(2)->text(), " ");
    EXPECT_EQ(seite->ListMensur->item(3, 0)->text(), "4");
    EXPECT_EQ(seite->ListMensur->item(3, 1)->text(), "35.00");
}

TEST_F(MensSeiteTest, FieldsTakeTypedValues)
{
    Skala();
    prj->SetGroesseY(120000);
    struct Eingabe {
        QLineEdit* feld;
        QString text;
        int32_t ModClass::MensurWerte::*wert;
        int32_t vorher, nachher;
    } const faelle[] = {
        {seite->TextMensur, "+2", &ModClass::MensurWerte::Mensur, 650000, 652000},
        {seite->TextVersatz, "-0.5", &ModClass::MensurWerte::Versatz, 0, -500},
        {seite->TextAufLaenge, "1.005", &ModClass::MensurWerte::AufLaenge, 0, 1004},
        {seite->TextTrennTiefe, "12,5", &ModClass::MensurWerte::TrennTiefe, 0, 12500},
        {seite->TextZusatzPos, "12.5", &ModClass::MensurWerte::ZusatzPos, 0, 12500},
        {seite->TextAnzBuende, "+3", &ModClass::MensurWerte::AnzBuende, 7, 3},
        {seite->TextAnzBuende, "2", &ModClass::MensurWerte::AnzBuende, 7, 2},
        {seite->TextRandUntOb, "-0.5", &ModClass::MensurWerte::RandUntenOben, 0, 0},
        {seite->TextRandUntOb, "50", &ModClass::MensurWerte::RandUntenOben, 0, 40000},
        {seite->TextRandLinks, "+1", &ModClass::MensurWerte::RandLinks, 2000, 3000},
    };
    for (const auto& f : faelle) {
        static_cast<ModClass::MensurWerte&>(m).*(f.wert) = f.vorher;
        ModDiverses::PrjGeandert = false;
        Tippen(f.feld, f.text);
        EXPECT_EQ(static_cast<ModClass::MensurWerte&>(m).*(f.wert), f.nachher) << f.text.toStdString();
        EXPECT_TRUE(ModDiverses::PrjGeandert) << f.text.toStdString();
        EXPECT_FALSE(ModDiverses::KeyFokus);
    }
    // The refresh wrote the value back.
    EXPECT_EQ(seite->TextRandUntOb->text(), "40.00");
    EXPECT_EQ(seite->TextMensur->text(), "652.00");

    // A third of 100 mm is the largest border.
    prj->SetGroesseY(100000);
    Tippen(seite->TextRandUntOb, "50");
    EXPECT_EQ(m.RandUntenOben, 33333);
    EXPECT_EQ(seite->TextRandUntOb->text(), "33.333");

    // The stored value again: no flag, the stored value is shown.
    ModDiverses::PrjGeandert = false;
    Tippen(seite->TextMensur, "652");
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(seite->TextMensur->text(), "652.00");
}

TEST_F(MensSeiteTest, KeysSignsRingsAndEscape)
{
    Skala();
    QLineEdit* f = seite->TextMensur;
    f->setFocus();
    QApplication::processEvents();
    Taste(f, Qt::Key_Plus, "+");
    EXPECT_EQ(f->text(), "+");
    EXPECT_EQ(f->cursorPosition(), 1);

    struct Schritt {
        QLineEdit* von;
        int key;
        QString text;
        QLineEdit* nach;
    } const schritte[] = {
        {seite->TextVersatz, Qt::Key_Up, QString(QChar(30)), seite->TextTrennTiefe},
        {seite->TextTrennTiefe, Qt::Key_Return, QString(QChar(13)), seite->TextVersatz},
        {seite->TextAnzBuende, Qt::Key_Down, QString(QChar(31)), seite->TextZusatzPos},
        {seite->TextRandLinks, Qt::Key_Up, QString(QChar(30)), seite->TextRandUntOb},
        {seite->TextRandUntOb, Qt::Key_Return, QString(QChar(13)), seite->TextRandLinks},
    };
    for (const auto& s : schritte) {
        s.von->setFocus();
        QApplication::processEvents();
        Taste(s.von, s.key, s.text);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), s.nach);
    }
    // The grid fields, on their panel.
    prj->HatSpezFkt = 2;
    seite->DatenAnzeigen();
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Up)}) {
        seite->TextRaster->setFocus();
        QApplication::processEvents();
        Taste(seite->TextRaster, key, QString(QChar(key == Qt::Key_Up ? 30 : 13)));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), seite->TextRasterLaenge);
    }

    // Escape takes the typed value over and refreshes.
    prj->HatSpezFkt = 1;
    seite->DatenAnzeigen();
    m.AufLaenge = 80000;
    seite->TextAufLaenge->setFocus();
    QApplication::processEvents();
    seite->TextAufLaenge->setText("+1");
    Taste(seite->TextAufLaenge, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(m.AufLaenge, 81000);
    EXPECT_EQ(seite->TextAufLaenge->text(), "81.00");
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(MensSeiteTest, OptionsOnlyByTheUser)
{
    Skala();
    // Set while nothing holds the focus, as a refresh does: no edit.
    seite->ChkOffset->setChecked(true);
    EXPECT_EQ(m.Offset, 0);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // The user's click.
    seite->ChkAnfGanzDurch->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(ModDiverses::KeyFokus);
    seite->ChkAnfGanzDurch->setChecked(true);
    EXPECT_EQ(m.AnfGanzDurch, 1);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_EQ(m.MensPos[0].Text, "Trennen");
    // The refresh set the box from the record again.
    EXPECT_FALSE(seite->ChkOffset->isChecked());
}

TEST_F(MensSeiteTest, ToolButtonCommitsTheFieldAndOpensTheToolPage)
{
    Skala();
    std::vector<std::pair<int32_t, int32_t>> rufe;
    Kavel::Seiten::Hooks.Werkz.WkzSeiteOeffnen = [&](int32_t code, int32_t nr) {
        rufe.emplace_back(code, nr);
        EXPECT_EQ(m.Mensur, 640000) << "the typed value is taken first";
    };
    seite->TextMensur->setFocus();
    QApplication::processEvents();
    seite->TextMensur->setText("640");
    Canvas* knopf = seite->CButWkzAuswahl[1];
    Maus(knopf, QEvent::MouseButtonPress, {10, 10});
    Maus(knopf, QEvent::MouseButtonRelease, {200, 10});
    EXPECT_EQ(rufe, (std::vector<std::pair<int32_t, int32_t>>{{3, 3}}));
    EXPECT_EQ(m.Mensur, 640000);

    // The tool page's take-over comes back through the project hooks.
    ASSERT_TRUE(ModClass::PrjSeiten.MensSetWkzNr);
    Saege(8, 600);
    ModClass::PrjSeiten.MensSetWkzNr(8);
    ModClass::PrjSeiten.MensDatenAnzeigen();
    EXPECT_EQ(seite->ButWkzAuswahl[0]->Caption(), ModContCls::ClsWkz[8]->Name() + " ");
}

TEST_F(MensSeiteTest, ListColoursMarkCutRowsInsideAndRowsBeyondTheTravel)
{
    // Rows 0, 36482, 50000 (cut), 70916, 103417; the first slot is cut too.
    Saege(3, 500);
    m.SetWkzNr(3);
    prj->HatSpezFkt = 1;
    m.Mensur = 650000;
    m.AnzBuende = 3;
    m.AufLaenge = 50000;
    m.TrennTiefe = 3000;
    m.AnfGanzDurch = 1;
    seite->DatenAnzeigen();
    const QColor weiss = ModDiverses::ColWhite, gelb(0xFF, 0xFF, 0x00);
    const std::vector<QColor> soll = {weiss, weiss, gelb, weiss, weiss};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(seite->ZeileFarbe(r), soll[size_t(r)]) << r;
        EXPECT_EQ(seite->ListMensur->item(r, 3)->background().color(), soll[size_t(r)]) << r;
    }
    EXPECT_FALSE(seite->ZeileFarbe(5).isValid());

    // At the travel white, one micrometre beyond yellow.
    const int32_t v = masch->VerfahrWeg(0);
    prj->HatSpezFkt = 2;
    m.RandLinks = v - 10000;
    m.Raster = 20000;
    for (int32_t laenge : {10000, 10001}) {
        m.RasterLaenge = laenge;
        seite->DatenAnzeigen();
        ASSERT_EQ(seite->ListMensur->rowCount(), 2);
        EXPECT_EQ(seite->ZeileFarbe(1), laenge == 10000 ? weiss : gelb) << laenge;
    }
}

TEST_F(MensSeiteTest, BoardPicture)
{
    Saege(3, 500);
    m.SetWkzNr(3);
    prj->HatSpezFkt = 2;
    prj->SetGroesseX(600000);
    prj->SetGroesseY(60000);
    m.RasterLaenge = 300000;
    m.RandLinks = 100000;
    m.RandUntenOben = 5000;
    seite->DatenAnzeigen();
    ASSERT_EQ(seite->CanvBrett->size(), QSize(293, 125));
    seite->AnzeigenImCont();
    const auto& z = *ModContCls::CZMR;
    EXPECT_EQ(ModContCls::CZ, ModContCls::CZMR);
    EXPECT_FLOAT_EQ(z.mmProPix, 2081.9114f);
    EXPECT_EQ(z.ZoomOfsLinks, -5000);
    EXPECT_EQ(z.ZoomOfsOben, 160119);
    const QImage& b = ModZeich::PicGB;
    ASSERT_EQ(b.size(), QSize(293, 125));
    EXPECT_EQ(QColor(b.pixel(0, 0)), QColor(Qt::black));
    // The board's left edge in grey, its bottom edge at row 76.
    EXPECT_EQ(QColor(b.pixel(1, 60)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(b.pixel(100, 76)), QColor(128, 128, 128));
    // Slot centre lines in the saw's colour between the margins.
    const QColor farbe = ModZeich::WkzFarbe(3);
    for (int32_t x : {100000, 400000})
        EXPECT_EQ(QColor(b.pixel(z.mm2PixX(x), z.mm2PixY(30000))), farbe) << x;
    EXPECT_EQ(seite->CanvBrett->backdrop(), b);

    // The mouse over the board reports board micrometres.
    seite->CanvBrett_MouseMove(z.mm2PixX(100000), z.mm2PixY(30000));
    EXPECT_NEAR(z.MausMmX, 100000, 2100);
    EXPECT_NEAR(z.MausMmY, 30000, 2100);
}

TEST_F(MensSeiteTest, FretCountsBelowZeroOrBeyondWhatTheSawSeparatesAreRefused)
{
    Skala(); // 650 mm, a saw of 1 mm kerf
    const int32_t hoechste = m.HoechsteBundZahl();
    // The limit is where the slots meet: at the highest count every fret
    // keeps a kerf to the one before, one more brings two closer.
    const auto engster = [&](int32_t n) {
        m.AnzBuende = n;
        m.BerechneMensur();
        int32_t d = std::numeric_limits<int32_t>::max();
        for (size_t i = 1; i < m.MensPos.size(); ++i)
            d = std::min(d, m.MensPos[i].Pos - m.MensPos[i - 1].Pos);
        return d;
    };
    EXPECT_GE(engster(hoechste), 1000);
    EXPECT_LT(engster(hoechste + 1), 1000);
    EXPECT_EQ(hoechste, 63);
    // A thinner saw separates more frets on the same scale.
    Saege(3, 300);
    EXPECT_EQ(m.HoechsteBundZahl(), 72);
    Saege(3, 500);

    struct Fall {
        QString text;
        int32_t nachher; // 3: refused, the stored count stays
        bool gesagt = false; // the refusal tells the limit and its reason
    };
    const Fall faelle[] = {
        {"-5", 3}, {"-1", 3}, {"abc", 3}, {"1000", 3, true}, {QString::number(hoechste + 1), 3, true},
        {"0", 0},  {"22", 22}, {QString::number(hoechste), hoechste},
    };
    const QString grund = QStringLiteral("Höchstens 63 Bünde: der letzte Abstand zwischen zwei Bünden muss mindestens "
                                         "so breit sein wie die Säge (1.00 mm) !");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        m.AnzBuende = 3;
        seite->DatenAnzeigen();
        ModDiverses::PrjGeandert = false;
        meldungen.clear();
        Tippen(seite->TextAnzBuende, f.text);
        EXPECT_EQ(meldungen, f.gesagt ? QStringList{grund} : QStringList{});
        EXPECT_EQ(m.AnzBuende, f.nachher);
        EXPECT_EQ(bool(ModDiverses::PrjGeandert), f.nachher != 3);
        // The field shows what is stored, as for any refused entry.
        EXPECT_EQ(seite->TextAnzBuende->text(), QString::number(f.nachher));
        EXPECT_EQ(seite->ListMensur->rowCount(), f.nachher == 0 ? 0 : f.nachher + 1) << "the nut and the frets";
    }
}

TEST_F(MensSeiteTest, ABoardThatGrowsTheProjectRefitsTheEditView)
{
    ModContCls::CZB = std::make_shared<ModClass::ClassZeich>();
    auto& f = *ModContCls::CZB->CDimFenster;
    // The edit view shows the 100 x 50 mm project.
    ModZeich::ZoomVoll();
    ASSERT_LT(f.Rechts, 200000);
    const auto ganz = [&] {
        return f.Links <= 0 && f.Rechts >= prj->GroesseX() && f.Unten <= 0 && f.Oben >= prj->GroesseY();
    };
    // Made: the board of three frets is in the view, and so is the longer
    // board of 22 frets.
    Skala();
    ASSERT_GT(prj->GroesseX(), 100000);
    EXPECT_TRUE(ganz()) << f.Links << ".." << f.Rechts;
    Tippen(seite->TextAnzBuende, QStringLiteral("22"));
    ASSERT_GT(prj->GroesseX(), 400000);
    EXPECT_TRUE(ganz()) << f.Links << ".." << f.Rechts;
    // A zoom of the user's holds while the project keeps its size.
    f.Links = 1000;
    f.Rechts = 2000;
    Tippen(seite->TextAnzBuende, QStringLiteral("2"));
    ASSERT_EQ(m.AnzBuende, 2);
    EXPECT_EQ(f.Links, 1000);
    EXPECT_EQ(f.Rechts, 2000);
    // More frets than ever before make the board longer: fitted again.
    const int32_t laenge = prj->GroesseX();
    Tippen(seite->TextAnzBuende, QStringLiteral("30"));
    ASSERT_GT(prj->GroesseX(), laenge);
    EXPECT_TRUE(ganz()) << f.Links << ".." << f.Rechts;
    ModContCls::CZB.reset();
}

TEST_F(MensSeiteTest, LeavingThePageRefreshesTheProject)
{
    Skala();
    m.AnzBuende = 5;
    // The page held the focus (a click on its free area) and gives it away.
    seite->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), seite);
    EXPECT_EQ(seite->ListMensur->rowCount(), 4);
    seite->TextRandLinks->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(seite->ListMensur->rowCount(), 6);
}

// The speed slider driven by mouse events on its canvas, and the captions of
// the tool data page in both languages.
#include "WkzDatenUmgebung.h"

using namespace WkzDatenTest;

namespace {

class Slider : public WkzDatenFixture {
protected:
    // Mouse event at height y on the slider canvas.
    void Maus(QEvent::Type typ, int y, Qt::MouseButtons knoepfe)
    {
        Canvas* c = Daten().CSliderDrehz;
        const QPointF p(12, y);
        QMouseEvent e(typ, p, c->mapToGlobal(p), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoepfe,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(c, &e);
    }
    void Bewegen(int y) { Maus(QEvent::MouseMove, y, Qt::NoButton); }
    void Ziehen(int y) { Maus(QEvent::MouseMove, y, Qt::LeftButton); }
    void Druecken(int y) { Maus(QEvent::MouseButtonPress, y, Qt::LeftButton); }
    void Loslassen(int y) { Maus(QEvent::MouseButtonRelease, y, Qt::NoButton); }
};

TEST_F(Slider, ZiehenSetztDieDrehzahlZwischenMinimumUndMaximum)
{
    auto& w = Waehle(2);
    auto& d = Daten();
    // 12000 of 6000..24000: two thirds down from the top.
    EXPECT_EQ(d.SlideDrehz->Value(), 66);
    EXPECT_EQ(d.TextDatDrehz[0]->text(), QStringLiteral("12000"));
    EXPECT_EQ(d.TextDatDrehz[1]->text(), QStringLiteral("24000"));
    EXPECT_EQ(d.TextDatDrehz[2]->text(), QStringLiteral("6000"));
    EXPECT_EQ(d.TextDatDrehz[3]->text(), QStringLiteral("50"));

    // A press away from the knob is not taken: dragging changes nothing.
    Druecken(20);
    Ziehen(10);
    Loslassen(10);
    EXPECT_EQ(w.DrehzUpm, 12000);
    EXPECT_FALSE(ModDiverses::WkzGeandert);

    // Onto the knob, press, drag to the top: the maximum.
    const int knopf = d.SlideDrehz->ValPix();
    Bewegen(knopf);
    Druecken(knopf);
    Ziehen(5);
    EXPECT_EQ(w.DrehzUpm, 24000);
    EXPECT_EQ(d.TextDatDrehz[0]->text(), QStringLiteral("24000"));
    EXPECT_EQ(d.TextDatDrehz[3]->text(), QStringLiteral("100"));
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    // Halfway: 6000 + 18000 x 50 / 100.
    Ziehen(50);
    EXPECT_EQ(w.DrehzUpm, 15000);
    // A second event at the same height does nothing.
    w.DrehzUpm = 1234;
    Ziehen(50);
    EXPECT_EQ(w.DrehzUpm, 1234);
    // At the bottom the minimum; the chip thickness follows at the release.
    Ziehen(95);
    EXPECT_EQ(w.DrehzUpm, 6000);
    EXPECT_EQ(d.TextDatAnzSchneiden->text(), QStringLiteral(".050")) << "shown at the release, not before";
    Loslassen(95);
    // 20 mm/s at 100 1/s with two edges: 0.1 mm per edge.
    EXPECT_EQ(d.TextDatAnzSchneiden->text(), QStringLiteral(".100"));
    EXPECT_FALSE(d.SlideDrehz->MausIstDown());
}

TEST_F(Slider, DrehzahlNullProzentIstGelbMarkiert)
{
    // A cutter at 0 % is marked as the project checks mark a faulty field,
    // on the slider that sets its speed, until the slider gives it one; the
    // fields beside it only show the speed and take no typing, so they keep
    // their look.
    auto& d = Daten();
    auto grund = [&](size_t i) { return d.TextDatDrehz[i]->palette().color(QPalette::Active, QPalette::Base); };
    // The slider's ground as the page shows it, beside its track and handle.
    auto schieber = [&] { return d.CSliderDrehz->grab().toImage().pixelColor(1, 50); };
    const QColor gelb(0xFF, 0xFF, 0x00);
    Waehle(2);
    const QColor normal0 = grund(0), normal3 = grund(3);
    const QColor schieberNormal = schieber();
    ASSERT_NE(schieberNormal, gelb);
    ModContCls::CMas->CMotFrs->DrehzMinUpm = 0;
    ModContCls::ClsWkz[3]->DrehzUpm = 0;
    auto& w = Waehle(3);
    EXPECT_EQ(d.TextDatDrehz[3]->text(), QStringLiteral("0"));
    EXPECT_EQ(schieber(), gelb);
    for (size_t i : {0, 1, 2, 3}) {
        EXPECT_TRUE(d.TextDatDrehz[i]->isReadOnly()) << i;
        EXPECT_NE(grund(i), gelb) << "field " << i << " is marked, but takes no typing";
    }
    // The page as the user sees it, kept for a look when asked for.
    if (const QByteArray ordner = qgetenv("KAVEL_BILDER"); !ordner.isEmpty()) {
        EXPECT_TRUE(Seite().grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/SchieberMarkiert.png")));
    }

    const int knopf = d.SlideDrehz->ValPix();
    Bewegen(knopf);
    Druecken(knopf);
    Ziehen(50);
    Loslassen(50);
    EXPECT_EQ(w.DrehzUpm, 12000);
    // Back to the slider's own look; the fields never changed theirs.
    EXPECT_EQ(schieber(), schieberNormal);
    EXPECT_EQ(grund(0), normal0);
    EXPECT_EQ(grund(3), normal3);

    // A laser at 0 % power is marked the same way: the run would fire it at
    // 0; with power it is not.
    ModContCls::ClsWkz[4]->SetWkzTyp(6);
    ModContCls::CMas->CMotLaser->DrehzMinUpm = 0;
    ModContCls::ClsWkz[4]->DrehzUpm = 0;
    Waehle(4);
    EXPECT_EQ(schieber(), gelb);
    ModContCls::ClsWkz[4]->DrehzUpm = 40;
    Waehle(4);
    EXPECT_EQ(schieber(), schieberNormal);
}

// The project check lists a used tool at 0 %; the slider's release gives the
// list the new speed at once, not only after the next edit elsewhere.
TEST_F(Slider, DieFehlerlisteFolgtDemSchieberBeimLoslassen)
{
    auto prj = ModContCls::CPrj;
    prj->GroesseZ = 10000;
    prj->ClsPfad.clear();
    Linie(3, 0);
    ModContCls::CMas->CMotFrs->DrehzMinUpm = 0;
    ModContCls::ClsWkz[3]->DrehzUpm = 0;
    auto& w = Waehle(3);
    ASSERT_TRUE(w.Verwendet);
    prj->TesteProjekt();
    const auto gelistet = [] { return ModEingabe::Fehler.join(u'\n').contains(QStringLiteral("Drehzahl 0 %")); };
    ASSERT_TRUE(gelistet()) << ModEingabe::Fehler.join(u'\n').toStdString();

    const int knopf = Daten().SlideDrehz->ValPix();
    Bewegen(knopf);
    Druecken(knopf);
    Ziehen(50);
    Loslassen(50);
    EXPECT_GT(w.DrehzUpm, 0);
    EXPECT_FALSE(gelistet()) << ModEingabe::Fehler.join(u'\n').toStdString();
}

TEST_F(Slider, NichtGeaenderteWerteBleiben)
{
    // A slider drag changes the speed only: no path is recomputed even for
    // a used tool.
    auto prj = ModContCls::CPrj;
    prj->ClsPfad.clear();
    auto p = Linie(2, 0);
    auto& w = Waehle(2);
    ASSERT_TRUE(w.Verwendet);
    w.Radius = 200;
    const int knopf = Daten().SlideDrehz->ValPix();
    Bewegen(knopf);
    Druecken(knopf);
    Ziehen(30);
    Loslassen(30);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(BahnRadius(*p), 1000);
}

class Sprache : public WkzDatenFixture {
protected:
    void Umschalten(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        Seite().SpracheEinstellen();
    }
};

TEST_F(Sprache, ZweiundzwanzigZeilenUndFesteTexte)
{
    auto& d = Daten();
    Waehle(2);
    for (int32_t spr : {1, 0}) {
        SCOPED_TRACE(spr);
        Umschalten(spr);
        const bool en = spr == 1;
        auto t = [en](const char* de, const char* eng) { return QString::fromUtf8(en ? eng : de); };
        const std::pair<QString, QString> zeilen[] = {
            {d.GrpTyp->title(), t("Wkz.-Typ", "Tool type")},
            {d.GrpDaten->title(), t("Wkz.-Daten", "Tool data")},
            {d.LabDurchmBreite->text(), t("Durch", "Dia")},
            {d.LabVorschXY->text(), t("Vorsch.XY", "Feed XY")},
            {d.LabCap[8]->text(), t("Vorsch.Z", "Feed Z")},
            {d.LabCap[6]->text(), t("mm/ Sek.", "mm/ Sec.")},
            {d.LabCap[7]->text(), d.LabCap[6]->text()},
            {d.GrpStichel->title(), t("Stichel", "Graver")},
            {d.LabCap[9]->text(), t("Spitzen- Winkel", "Tip angle")},
            {d.LabCap[10]->text(), t("Anzahl\nSchneiden", "Number of\nflutes")},
            {d.LabCap[11]->text(), t("Spandicke", "Chip load")},
            {d.ChkAusspitzen->text(), t("Ausspitzen", "Spiking")},
            {d.GrpKuehl->title(), t("Kühlmittel", "Coolant")},
            {d.GrpVoreinst->title(), t("Voreinstellung", "Default")},
            {d.LabCap[0]->text(), t("Tiefe   mm", "Depth  mm")},
            {d.LabCap[1]->text(), t("Abstech. mm", "Cutt.off mm")},
            {d.LabCap[2]->text(), t("Schl.XY  mm", "Finish XY mm")},
            {d.LabCap[3]->text(), t("Schl.Z  mm", "Finish Z mm")},
            {d.GrpAbrund->title(), t("Aussen abrunden", "Rounding outer corners")},
            {d.GrpFreifrs->title(), t("Ecken Freistechen", "Clear corners")},
            {d.GrpBuendig->title(), t("Enden Bündig", "Aligned Ends")},
            {d.GrpEintauch->title(), t("Eintauchen", "Diving in")},
            {d.GrpNachbearb->title(), t("Nachbearbeiten", "Postprocessing")},
            {d.GrpSchlTyp->title(), t("Beim Schlichten XY", "When finishing XY")},
        };
        for (size_t i = 0; i < std::size(zeilen); ++i)
            EXPECT_EQ(zeilen[i].first, zeilen[i].second) << "row " << i + 1;
        // Fixed in both languages.
        EXPECT_EQ(d.LabCap[4]->text(), QStringLiteral("Radius\nmm"));
        EXPECT_EQ(d.Lab(20)->text(), QStringLiteral("1/min"));
        EXPECT_EQ(d.Lab(31)->text(), QStringLiteral("Min"));
        EXPECT_EQ(d.Lab(32)->text(), QStringLiteral("Max"));
        EXPECT_EQ(d.LabCap[9]->toolTip(), QStringLiteral("Spitzen- Winkel;Tip angle"));
        // The data captions follow at the next display.
        EXPECT_EQ(d.GrpDrehz->title(), t("Speed RPM", "Drehzahl")) << "still the previous language";
        ModContCls::CWkzWahl->DatenAnzeigen();
        EXPECT_EQ(d.LabDurchmBreite->text(), t("Durchm.", "Diameter"));
        EXPECT_EQ(d.GrpDrehz->title(), t("Drehzahl", "Speed RPM"));
        EXPECT_EQ(d.ButKuehlmittel->Caption(), t("Aus", "Off"));
    }
}

TEST_F(Sprache, SaegeUndLaserBeschriftungen)
{
    auto& d = Daten();
    for (int32_t spr : {0, 1}) {
        Umschalten(spr);
        ModContCls::ClsWkz[2]->SetWkzTyp(5);
        Waehle(2);
        EXPECT_EQ(d.LabDurchmBreite->text(), spr ? QStringLiteral("Width") : QStringLiteral("Breite"));
        ModContCls::ClsWkz[2]->SetWkzTyp(6);
        Waehle(2);
        EXPECT_EQ(d.GrpDrehz->title(), spr ? QStringLiteral("Power") : QStringLiteral("Leistung"));
        EXPECT_EQ(d.LabDurchmBreite->text(), spr ? QStringLiteral("Diameter") : QStringLiteral("Durchm."));
    }
    // The type menu in English.
    WaehleTag(1);
    Klick(d.CButWkzTyp);
    EXPECT_EQ(Eintraege(mPopups.back()),
              (QStringList{"Contour", "Cutter", "Gravers", "RadiusCut", "Drill", "Saw", "Laser*"}));
}

}

// What the three panels show: feeds with the override, speeds at the motor's
// limits, positions, the tool, the measuring button, the start, pause and
// continue controls by start mode and run state, and the captions.
#include "PanelUmgebung.h"

#include "core/HilfeDrop.h"

#include <QFontInfo>
#include <QFontMetrics>

using namespace PanelTest;
using ModMaschine::F_Status;

TEST_F(PanelFixture, VorschubZeigtDieWerkzeugvorschuebeMitDemOverride)
{
    struct Fall {
        int32_t xy, zProz, override;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {20000, 50, 120, {"24.0", "12.0", "120"}},
        {20000, 50, 100, {"20.0", "10.0", "100"}},
        // The Z feed is at least 100 um/s before the override scales it.
        {1000, 5, 50, {".5", ".1", "50"}},
        // Rounded to the nearest micrometre per second: 899 x 0.5 = 449.5
        // gives 450, which shows .5 (truncated to 449 it would show .4).
        {899, 50, 50, {".5", ".2", "50"}},
        {0, 50, 0, {".0", ".0", "0"}},
    };
    for (const Fall& f : faelle) {
        w3->VorschXY = f.xy;
        w3->VorschZProz = f.zProz;
        ModMaschine::OverrideVorschProz = f.override;
        // The link's report of a changed override reaches the panel.
        ModMaschine::Seite.AnzeigenVorschOverride();
        EXPECT_EQ(Zeilen(posPanel->LabVorsch), f.zeilen) << f.xy << " " << f.override;
    }
    // Without a run tool the display keeps its text.
    ModMaschine::CFrsWkz.reset();
    ModMaschine::OverrideVorschProz = 10;
    ModMaschine::Seite.AnzeigenVorschOverride();
    EXPECT_EQ(Zeilen(posPanel->LabVorsch).last(), QStringLiteral("0"));
}

TEST_F(PanelFixture, DrehzahlWirdAufDieGrenzenDesMotorsGehalten)
{
    masch->CMotFrs->DrehzMinUpm = 5000;
    masch->CMotFrs->DrehzMaxUpm = 24000;
    w3->DrehzUpm = 12000;
    // The board's override is relative to the commanded speed (100 none):
    // the line shows the tool's speed under it, held within the drive's range.
    struct Fall {
        int32_t proz;
        QStringList zeilen;
    };
    const Fall faelle[] = {{10, {"5000", "10"}}, {0, {"5000", "0"}}, {50, {"6000", "50"}},
                           {100, {"12000", "100"}}, {150, {"18000", "150"}}, {250, {"24000", "250"}}};
    for (const Fall& f : faelle) {
        ModMaschine::OverrideDrehzProz = f.proz;
        ModMaschine::Seite.AnzeigenDrehzOverride();
        EXPECT_EQ(Zeilen(posPanel->LabFrsDrehz), f.zeilen) << f.proz;
    }
    // The page's refresh: the tool panel shows the tool's own speed and its
    // share of the maximum, the position panel that speed under the override.
    ModMaschine::OverrideDrehzProz = 100;
    masch->CMotFrs->DrehzMinUpm = 0;
    w3->DrehzUpm = 650;
    w3->DatenAnzeigen();
    seite->DatenAnzeigen();
    EXPECT_EQ(Zeilen(posPanel->LabFrsDrehz), QStringList({"650", "100"})) << "not 2 % of the maximum (480)";
    EXPECT_EQ(Zeilen(wkzPanel->LabWkzDrehz), QStringList({"650", "2"}));
}

namespace {
// The overrides as the program starts, read before any test sets them.
const int32_t DrehzOverrideAmStart = ModMaschine::OverrideDrehzProz;
const int32_t VorschOverrideAmStart = ModMaschine::OverrideVorschProz;
}

TEST_F(PanelFixture, VorDemErstenOverrideBerichtKeinOverride)
{
    // An 18000 1/min tool on a 6000 to 24000 1/min spindle.
    masch->CMotFrs->DrehzMinUpm = 6000;
    masch->CMotFrs->DrehzMaxUpm = 24000;
    w3->DrehzUpm = 18000;
    w3->VorschXY = 20000;
    w3->VorschZProz = 50;
    const QStringList drehz{"18000", "100"};
    const QStringList vorsch{"20.0", "10.0", "100"};

    // From program start, before the board has reported an override.
    EXPECT_EQ(DrehzOverrideAmStart, 100);
    EXPECT_EQ(VorschOverrideAmStart, 100);
    ModMaschine::OverrideDrehzProz = DrehzOverrideAmStart;
    ModMaschine::OverrideVorschProz = VorschOverrideAmStart;
    seite->DatenAnzeigen();
    EXPECT_EQ(Zeilen(posPanel->LabFrsDrehz), drehz);
    EXPECT_EQ(Zeilen(posPanel->LabVorsch), vorsch);

    // Opening the page starts both anew, whatever was left.
    ModMaschine::OverrideDrehzProz = 0;
    ModMaschine::OverrideVorschProz = 0;
    seite->Event_Opening();
    seite->DatenAnzeigen();
    EXPECT_EQ(Zeilen(posPanel->LabFrsDrehz), drehz);
    EXPECT_EQ(Zeilen(posPanel->LabVorsch), vorsch);
}

TEST_F(PanelFixture, PositionenMitZweiStellen)
{
    struct Fall {
        std::array<int32_t, 3> pos;
        QStringList texte;
    };
    const Fall faelle[] = {{{12340, 5000, 2500}, {"12.34", "5.00", "2.50"}},
                           {{-50, 990, 0}, {"-.05", ".99", ".00"}},
                           {{-1230, -10, 100}, {"-1.23", "-.01", ".10"}}};
    for (const Fall& f : faelle) {
        ModMaschine::Seite.FrsPosLabels(f.pos[0], f.pos[1], f.pos[2]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(posPanel->LabFrsPos[size_t(i)]->text(), f.texte[i]) << i;
    }
    // Through the page in the running mode: the machine position on the
    // material, the depth below the tool's length.
    prj->MatPos = {20000, 10000};
    ModMaschine::OfsWkzKorZ = 5000;
    ModMaschine::M_Pos = {32340, 10050, 4000};
    seite->FrsModus(3);
    seite->PosAnzeigen();
    EXPECT_EQ(posPanel->LabFrsPos[0]->text(), QStringLiteral("12.34"));
    EXPECT_EQ(posPanel->LabFrsPos[1]->text(), QStringLiteral(".05"));
    EXPECT_EQ(posPanel->LabFrsPos[2]->text(), QStringLiteral("1.00"));
    EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 3);
    // The board's position holds the run drive's offset to the spindle; the
    // panel shows where the tool works on the material, as the dots do.
    ASSERT_TRUE(ModMaschine::CFrsWkz && ModMaschine::CFrsWkz->CMot);
    ModMaschine::CFrsWkz->CMot->Offset = {2000, -1500};
    ModMaschine::M_Pos = {34340, 8550, 4000};
    seite->PosAnzeigen();
    EXPECT_EQ(posPanel->LabFrsPos[0]->text(), QStringLiteral("12.34"));
    EXPECT_EQ(posPanel->LabFrsPos[1]->text(), QStringLiteral(".05"));
    ModMaschine::CFrsWkz->CMot->Offset = {0, 0};
}

TEST_F(PanelFixture, WerkzeugAnzeigeFuerFraeserUndSaege)
{
    struct Fall {
        int32_t spr, typ, radius;
        const char *typName, *cap, *breite;
    };
    const Fall faelle[] = {{0, 1, 1500, "Fräser", "Durchmesser", "3.00"},
                           {1, 1, 1500, "Cutter", "Diameter", "3.00"},
                           {0, 5, 1250, "Säge", "Breite", "2.50"},
                           {1, 5, 1250, "Saw", "Width", "2.50"},
                           {0, 6, 50, "Laser", "Durchmesser", ".10"}};
    for (const Fall& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        seite->SpracheEinstellen();
        w3->SetWkzTyp(f.typ);
        w3->Radius = f.radius;
        w3->SetKorrektur(12340);
        wkzPanel->DatenAnzeigen();
        EXPECT_EQ(wkzPanel->LabWkzName[0]->text(), QString::fromUtf8(f.typName));
        EXPECT_EQ(wkzPanel->LabWkzName[1]->text(), w3->Name().trimmed());
        EXPECT_FALSE(wkzPanel->LabWkzName[1]->text().startsWith(u' '));
        EXPECT_EQ(wkzPanel->LabCapDurchm->text(), QString::fromUtf8(f.cap));
        EXPECT_EQ(wkzPanel->LabWkzDurchm->text(), QString::fromUtf8(f.breite));
        EXPECT_EQ(wkzPanel->TextWkzKor->text(), QStringLiteral("12.34"));
    }
    // A language change gives "Durchmesser" whatever the tool.
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    seite->SpracheEinstellen();
    EXPECT_EQ(wkzPanel->LabCapDurchm->text(), QStringLiteral("Durchmesser"));
}

TEST_F(PanelFixture, MessknopfFolgtSensorUndReferenz)
{
    struct Fall {
        int32_t schalter;
        bool ref, drvOk, erwartet;
    };
    const Fall faelle[] = {{2, true, true, false}, {0, true, true, true}, {1, true, true, true},
                           {0, false, true, false}, {1, true, false, false}};
    for (const Fall& f : faelle) {
        masch->FktWkzKorSchalter = f.schalter;
        ModMaschine::RefOk(f.ref);
        ModMaschine::DrvOk = f.drvOk;
        wkzPanel->DatenAnzeigen();
        EXPECT_EQ(wkzPanel->ButWkzKorMachen->Enabled(), f.erwartet) << f.schalter << f.ref << f.drvOk;
        EXPECT_EQ(wkzPanel->CButWkzKorMachen->isEnabled(), f.erwartet);
    }
    ModMaschine::DrvOk = false;
}

TEST_F(PanelFixture, StartPauseUndWeiterNachStartartUndLaufzustand)
{
    struct Fall {
        int32_t spr, startMit, typ, korrektur;
        int64_t fStatus;
        int32_t maschStatus;
        bool startKnopf;                    // ButWkzStart shown, else InfoWkzStart
        const char *info1, *info2;          // InfoWkzStart lines
        bool infoEna;
        const char *weiter1, *weiter2;      // InfoFrsWeiter lines (input start)
        bool weiterEna;                     // ButFrsWeiter (mouse start)
        const char *pause, *banner;         // pause caption, InfoFrsPause ("" hidden)
    };
    const Fall faelle[] = {
        {0, 0, 1, 20000, 2, 1, true, "", "", false, "", "", false, "Pause", ""},
        {0, 0, 1, 20000, 4, 0, true, "", "", false, "", "", true, "Abbrechen", "PAUSIERT"},
        {1, 0, 1, 20000, 4, 0, true, "", "", false, "", "", true, "Abort", "PAUSED"},
        {0, 1, 1, 20000, 2, 8, false, "Fräsen Start mit", "[Cycle Start]", true, "Weiter mit", "[Cycle Start]",
         false, "Pause", "CYCLE HOLD"},
        {1, 2, 1, 0, 0, 0, false, "Milling start with", "[Extern Start]", false, "Continue with", "[Extern Start]",
         false, "Pause", ""},
        // A laser tool is continued by mouse whatever the start setting.
        {0, 1, 6, 0, 4, 0, true, "", "", false, "", "", true, "Abbrechen", "PAUSIERT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.startMit << " typ " << f.typ << " F " << f.fStatus);
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        seite->SpracheEinstellen();
        masch->StartFrsMit = f.startMit;
        masch->StartLasMit = f.startMit;
        w3->SetWkzTyp(f.typ);
        w3->SetKorrektur(f.korrektur);
        F_Status = f.fStatus;
        ModMaschine::mMaschStatus = f.maschStatus;
        seite->CapStartPauseWeiter();

        EXPECT_EQ(wkzPanel->ButWkzStart->Visible(), f.startKnopf);
        EXPECT_EQ(wkzPanel->InfoWkzStart->Visible(), !f.startKnopf);
        EXPECT_EQ(posPanel->ButFrsWeiter->Visible(), f.startKnopf);
        EXPECT_EQ(posPanel->InfoFrsWeiter->Visible(), !f.startKnopf);
        if (f.startKnopf) {
            EXPECT_EQ(posPanel->ButFrsWeiter->Enabled(), f.weiterEna);
        } else {
            EXPECT_EQ(wkzPanel->InfoWkzStart->Caption(), QString::fromUtf8(f.info1));
            EXPECT_EQ(wkzPanel->InfoWkzStart->Caption2(), QString::fromUtf8(f.info2));
            EXPECT_EQ(wkzPanel->InfoWkzStart->Enabled(), f.infoEna);
            EXPECT_EQ(posPanel->InfoFrsWeiter->Caption(), QString::fromUtf8(f.weiter1));
            EXPECT_EQ(posPanel->InfoFrsWeiter->Caption2(), QString::fromUtf8(f.weiter2));
        }
        EXPECT_EQ(posPanel->ButFrsPause->Caption(), QString::fromUtf8(f.pause));
        EXPECT_EQ(posPanel->InfoFrsPause->Visible(), *f.banner != 0);
        if (*f.banner) {
            EXPECT_EQ(posPanel->InfoFrsPause->Caption(), QString::fromUtf8(f.banner));
        }
    }
    F_Status = 0;
    ModMaschine::mMaschStatus = 0;
}

TEST_F(PanelFixture, InfofelderLiegenUeberIhrenKnoepfen)
{
    EXPECT_EQ(wkzPanel->CInfoWkzStart->geometry(), QRect(6, 462, 113, 38));
    EXPECT_EQ(posPanel->CInfoFrsWeiter->geometry(), QRect(6, 462, 113, 35));
    EXPECT_TRUE(wkzPanel->CInfoWkzStart->geometry().intersects(wkzPanel->CButWkzStart->geometry()));
    EXPECT_FALSE(wkzPanel->CInfoWkzStart->geometry().intersects(wkzPanel->CButWkzAbbruch->geometry()));
    EXPECT_TRUE(posPanel->CInfoFrsWeiter->geometry().intersects(posPanel->CButFrsWeiter->geometry()));
    EXPECT_FALSE(posPanel->CInfoFrsWeiter->geometry().intersects(posPanel->CButFrsPause->geometry()));
    EXPECT_FALSE(posPanel->CInfoFrsWeiter->geometry().intersects(posPanel->CInfoFrsPause->geometry()));
    // After opening the correction field is read-only and grey.
    EXPECT_TRUE(wkzPanel->TextWkzKor->isReadOnly());
    EXPECT_EQ(wkzPanel->TextWkzKor->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_TRUE(wkzPanel->TextWkzKor->alignment() & Qt::AlignRight);
    // No canvas takes the keyboard focus; the correction field is the only
    // control of the three panels that does.
    for (QWidget* p : {static_cast<QWidget*>(wkzPanel), static_cast<QWidget*>(nullpPanel),
                       static_cast<QWidget*>(posPanel)})
        for (QWidget* w : p->findChildren<QWidget*>())
            EXPECT_TRUE(w->focusPolicy() == Qt::NoFocus || w == wkzPanel->TextWkzKor) << w->metaObject()->className();
}

TEST_F(PanelFixture, BeschriftungenInBeidenSprachen)
{
    struct Fall {
        int32_t spr;
        QStringList nullp, wkz, pos;
    };
    const Fall faelle[] = {
        {0,
         {"Werkzeug", "Werkzeug-Pos", "Material-Pos", "Zur Nullpunkt-Pos", "Pos. Übernehmen", "Abbrechen"},
         {"Eingabe", "Automatisch", "Wkz-Wechsel-Pos", "Fräsen Start", "Abbrechen", "Werkz.-Korrektur", "Werkzeug",
          "Drehzahl"},
         {"Weiter", "Nutzen", "Pfad", "Fräsen", "Vorschub", "Drehzahl", "Position"}},
        {1,
         {"Tool", "Tool posit", "Material posit", "To Origin posit", "Position Apply", "Abort"},
         {"Edit", "Automaticly", "Tool change pos.", "Milling start", "Abort", "Tool Length", "Tool", "Speed RPM"},
         {"Continue", "Part", "Path", "Milling", "Feedrate", "Speed RPM", "Position"}},
    };
    for (const Fall& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        seite->SpracheEinstellen();
        const auto* n = nullpPanel;
        EXPECT_EQ(QStringList({n->GrpWkz->title(), n->GrpWkzPos->title(), n->GrpMatPos->title(),
                               n->ButZumNullp->Caption(), n->ButNullpPosOk->Caption(), n->ButTeachAbbruch->Caption()}),
                  f.nullp);
        // Title and axis letters stay.
        EXPECT_EQ(n->LabTitel->text(), QStringLiteral("Teach-In"));
        const auto* w = wkzPanel;
        EXPECT_EQ(QStringList({w->ButWkzKorEingabe->Caption(), w->ButWkzKorMachen->Caption(),
                               w->ButWkzWechselPos->Caption(), w->ButWkzStart->Caption(), w->ButWkzAbbruch->Caption(),
                               w->Grp->title(), w->LabTitel->text(), w->LabCapDrehz->text()}),
                  f.wkz);
        const auto* p = posPanel;
        EXPECT_EQ(QStringList({p->ButFrsWeiter->Caption(), p->LabNutzPfad[0]->text(), p->LabNutzPfad[2]->text(),
                               p->LabCap->text(), p->GrpVorsch->title(), p->GrpDrehz->title(), p->GrpPos->title()}),
                  f.pos);
    }
    // A tool on the laser motor: "Lasern" at the tool change, and in the new
    // language at once after a language change.
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    w3->MotNr = 2;
    ModMaschine::Seite.AnzeigenDrehzOverride();
    seite->Seiten.FrsPosDatenAnzeigen();
    EXPECT_EQ(posPanel->LabCap->text(), QStringLiteral("Lasern"));
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    seite->SpracheEinstellen();
    EXPECT_EQ(posPanel->LabCap->text(), QStringLiteral("Lasering"));
}

TEST_F(PanelFixture, ZaehlerUndZeroPunktAnzeigenDerSeite)
{
    // The run writes the copy and path counters.
    seite->Seiten.FrsPosNutzPfad(1, QStringLiteral("3 von 6"));
    seite->Seiten.FrsPosNutzPfad(3, QStringLiteral("2 von 9"));
    EXPECT_EQ(posPanel->LabNutzPfad[1]->text(), QStringLiteral("3 von 6"));
    EXPECT_EQ(posPanel->LabNutzPfad[3]->text(), QStringLiteral("2 von 9"));
    EXPECT_EQ(posPanel->LabNutzPfad[0]->text(), QStringLiteral("Nutzen"));

    // Mode 2: the tool's name and, without a length, a red Z; the live
    // position written by the page.
    w3->SetKorrektur(0);
    ModMaschine::M_Pos = {12500, 8000, 3000};
    seite->FrsModus(2);
    EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 2);
    EXPECT_EQ(nullpPanel->LabTeachWkz->text(), w3->Name());
    EXPECT_EQ(nullpPanel->LabTeachPos[2]->palette().color(QPalette::WindowText), QColor(248, 24, 24));
    EXPECT_EQ(nullpPanel->LabTeachPos[0]->text(), QStringLiteral("12.50"));
    EXPECT_EQ(nullpPanel->LabTeachPos[1]->text(), QStringLiteral("8.00"));
    EXPECT_EQ(nullpPanel->LabTeachPos[2]->text(), QStringLiteral("-3.00"));
    EXPECT_EQ(nullpPanel->LabTeachMatPos[0]->text(), QStringLiteral("12.50"));
    w3->SetKorrektur(1);
    seite->FrsModus(2);
    EXPECT_EQ(nullpPanel->LabTeachPos[2]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // The teach-in keys' position test enables the take-over button.
    seite->Seiten.NullpPosOkEnable(false);
    EXPECT_FALSE(nullpPanel->CButNullpPosOk->isEnabled());
    seite->Seiten.NullpPosOkEnable(true);
    EXPECT_TRUE(nullpPanel->ButNullpPosOk->Enabled());
}

TEST_F(PanelFixture, HilfeNurAufDerWerkzeugkorrektur)
{
    for (QWidget* w : {static_cast<QWidget*>(wkzPanel->TextWkzKor), static_cast<QWidget*>(wkzPanel->CButWkzKorEingabe),
                       static_cast<QWidget*>(wkzPanel->CButWkzKorMachen)})
        EXPECT_EQ(ModDiverses::HilfeCode(w), std::optional<ModDiverses::enHlp>(32));
    for (QWidget* w : {static_cast<QWidget*>(wkzPanel->CButWkzStart), static_cast<QWidget*>(wkzPanel->CButWkzAbbruch),
                       static_cast<QWidget*>(posPanel->CButFrsPause), static_cast<QWidget*>(nullpPanel->CButZumNullp)})
        EXPECT_FALSE(ModDiverses::HilfeCode(w).has_value());
}

TEST_F(PanelFixture, PanelsRaeumenIhreEintraegeAuf)
{
    EXPECT_TRUE(bool(ModMaschine::Seite.FrsPosLabels));
    EXPECT_TRUE(bool(ModMaschine::Seite.NullpunktTeachPos));
    EXPECT_TRUE(bool(seite->Seiten.FrsWkzDatenAnzeigen));
    delete posPanel;
    delete nullpPanel;
    delete wkzPanel;
    EXPECT_FALSE(bool(ModMaschine::Seite.FrsPosLabels));
    EXPECT_FALSE(bool(ModMaschine::Seite.AnzeigenVorschOverride));
    EXPECT_FALSE(bool(ModMaschine::Seite.LabTeachPos));
    EXPECT_FALSE(bool(ModMaschine::Seite.NullpunktTeachPos));
    EXPECT_FALSE(bool(seite->Seiten.FrsWkzDatenAnzeigen));
    EXPECT_FALSE(bool(seite->Seiten.NullpUebernehmen));
    EXPECT_EQ(ModContCls::ContFrsPos, nullptr);
    EXPECT_EQ(ModContCls::ContFrsWkz, nullptr);
    // The page and its run go on without the panels.
    seite->DatenAnzeigen();
    seite->CapStartPauseWeiter();
    ModMaschine::Seite.AnzeigenDrehzOverride();
}

// Every caption and unit of the three panels reads whole, in both languages,
// in the monospaced font's stand-in and in a proportional font that takes
// its place where the stand-in is not installed.
TEST_F(PanelFixture, BeschriftungenPassenInIhrFeld)
{
    const QString mono = QStringLiteral("Ubuntu Mono");
    for (const QString& ersatz : {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans")}) {
        SCOPED_TRACE(ersatz.toStdString());
        for (int32_t spr : {0, 1}) {
            ModContCls::Cfg.Spr = spr;
            ModEingabe::SpracheText();
            seite->SpracheEinstellen();
            wkzPanel->DatenAnzeigen();
            for (QWidget* p : {static_cast<QWidget*>(wkzPanel), static_cast<QWidget*>(nullpPanel),
                               static_cast<QWidget*>(posPanel)})
                for (const QLabel* l : p->findChildren<QLabel*>()) {
                    QFont f = l->font();
                    if (f.family() == mono)
                        f.setFamily(ersatz);
                    for (const QString& zeile : l->text().split(u'\n'))
                        EXPECT_LE(QFontMetrics(f).horizontalAdvance(zeile), l->width())
                            << spr << " " << zeile.toStdString() << " in " << QFontInfo(f).family().toStdString();
                }
        }
    }
}

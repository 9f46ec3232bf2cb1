// The job list builders, the tool sections of the page, its preparation for
// a project, the arrangement of its views, its modes, its display and its
// settings section.
#include "FraesenUmgebung.h"

#include <QStackedWidget>

using namespace ModMaschine;

namespace {

QString Liste() { return DrvBef.join(' '); }

}

class JobTest : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
        Werkzeug(3);
        Werkzeug(5);
    }

    // The worked example: path 0 (tool 3) with roughing and finishing, path
    // 1 (tool 3) with pocket and finishing, path 2 (tool 5) with finishing;
    // sections 0 (tool 3, paths 0..1) and 1 (tool 5, path 2).
    void Beispiel()
    {
        Pfad(3, 0, 2, 3);
        Pfad(3, 4, 0, 1);
        Pfad(5, 0, 0, 2);
        Bereich(3, 0, 1);
        Bereich(5, 2, 2);
    }

    std::vector<int32_t> PfadNummern() const
    {
        std::vector<int32_t> n;
        for (const auto& p : seite->ClsFrsPfad)
            n.push_back(p ? p->PfadNr : -1);
        return n;
    }
};

TEST_F(JobTest, BuildersWriteTheJobOfTheSelection)
{
    enum Art { Alle, AbHier, NurPfad };
    struct Fall {
        const char* name;
        Art art;
        int32_t kopien;
        ModDiverses::AuswahlStruct auswahl;
        QString eintraege;
        std::vector<int32_t> pfade;
        int32_t positionen;
    };
    const Fall faelle[] = {
        {"all", Alle, 1, {0, -1, -1, 0, 1, 0},
         "N,0 W,3 P,0 F,1 F,2 P,1 F,0 F,2 N,0 E,0 W,5 P,2 F,2 E,0 L,0", {0, 1, 2}, 2 + 3 + 4 + 1 + 2},
        {"from a path on, roughing", AbHier, 1, {0, 1, -1, 0, 0, 1},
         "N,0 W,3 P,0 F,2 N,0 E,0 W,5 P,1 F,2 E,0 L,0", {1, 2}, 1 + 2},
        {"all, two copies", Alle, 2, {0, -1, -1, 0, 1, 0},
         "N,0 W,3 P,0 F,1 F,2 P,1 F,0 F,2 N,1 P,2 F,1 F,2 P,3 F,0 F,2 N,0 E,0 W,5 P,4 F,2 N,1 P,5 F,2 E,0 L,0",
         {0, 1, 0, 1, 2, 2}, 2 * 12},
        {"one section of two copies", Alle, 2, {0, -1, -1, 1, 1, 0}, "N,0 W,5 P,0 F,2 N,1 P,1 F,2 E,0 L,0", {2, 2}, 4},
        {"only this path from finishing", NurPfad, 2, {0, 0, -1, 0, 0, 2},
         "N,0 W,3 P,0 F,2 N,1 P,1 F,2 E,0 L,0", {0, 0}, 6},
        {"only this path from roughing", NurPfad, 1, {0, 1, -1, 0, 0, 1}, "N,0 W,3 P,0 F,2 E,0 L,0", {1}, 1},
        {"from the second copy on", AbHier, 2, {1, 2, -1, 1, 1, 0}, "N,1 W,5 P,0 F,2 E,0 L,0", {2}, 2},
        {"from a path that is not met", AbHier, 1, {0, 2, -1, 0, 0, 0}, "E,0 L,0", {}, 0},
        {"an empty range", Alle, 1, {0, -1, -1, 0, -1, 0}, "E,0 L,0", {}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        prj->ClsPfad.clear();
        prj->ClsNutz.resize(1);
        seite->ClsWkzBerFrs.clear();
        Beispiel();
        if (f.kopien == 2)
            Kopie(60000, 0);
        seite->Auswahl[0] = f.auswahl;
        seite->LetztWkzNr = 7;
        AnzahlPosGefraest = 99;
        if (f.art == Alle)
            seite->FraesenWkzBereich();
        else if (f.art == AbHier)
            seite->FraesenAbHier();
        else
            seite->FraesenNurDieserPfad();
        EXPECT_EQ(Liste(), f.eintraege);
        EXPECT_EQ(PfadNummern(), f.pfade);
        // The start was refused (no link), so the count is the job's total.
        EXPECT_EQ(AnzahlPosGefraest, f.positionen);
        EXPECT_FALSE(seite->LaufAktiv());
    }
}

TEST_F(JobTest, SectionOfContourToolAndTextsInTheJob)
{
    Beispiel();
    Werkzeug(7, 2);
    Text(7, 2);
    Text(7, 1);
    Bereich(0, 0, 0);
    Bereich(7, 0, 0, true);

    // Only this path on a section of tool 0: the copy entries alone.
    seite->Auswahl[0] = {0, 0, -1, 2, 2, 0};
    seite->FraesenNurDieserPfad();
    EXPECT_EQ(Liste(), "N,0 E,0 L,0");
    Kopie(60000, 0);
    seite->FraesenNurDieserPfad();
    EXPECT_EQ(Liste(), "N,0 N,1 E,0 L,0");
    prj->ClsNutz.resize(1);

    // A text section mills every text of its tool, stroke by stroke.
    seite->Auswahl[0] = {0, -1, -1, 3, 3, 0};
    seite->FraesenWkzBereich();
    EXPECT_EQ(Liste(), "N,0 W,7 P,0 F,2 P,1 F,2 P,2 F,2 E,0 L,0");
    EXPECT_EQ(AnzahlPosGefraest, 6);

    // From the second text on: the tool change comes before the copy entry.
    seite->Auswahl[0] = {0, -1, 1, 3, 3, 0};
    seite->FraesenAbHier();
    EXPECT_EQ(Liste(), "W,7 N,0 P,0 F,2 E,0 L,0");

    // Only one text.
    seite->Auswahl[0] = {0, -1, 0, 3, 3, 0};
    seite->FraesenNurDieserPfad();
    EXPECT_EQ(Liste(), "N,0 W,7 P,0 F,2 P,1 F,2 E,0 L,0");
}

TEST_F(JobTest, PathCounterCountsThePathsOfTheRun)
{
    // One path of tool 3 and a text of three strokes, on two copies: the
    // run takes up eight paths of a project that has one.
    Pfad(3, 0, 0, 1);
    Werkzeug(7, 2);
    Text(7, 3);
    Bereich(3, 0, 0);
    Bereich(7, 0, 0, true);
    Kopie(60000, 0);
    seite->Auswahl[0] = {0, -1, -1, 0, 1, 0};
    seite->FraesenWkzBereich();
    ASSERT_EQ(seite->ClsFrsPfad.size(), 8u) << Liste().toStdString();

    struct Fall {
        int32_t sprache;
        const char* von;
    };
    for (const Fall& f : {Fall{0, " von "}, Fall{1, " from "}}) {
        SCOPED_TRACE(f.sprache);
        ModContCls::Cfg.Spr = f.sprache;
        ModEingabe::SpracheText();
        QStringList zaehler, erwartet;
        seite->Seiten.FrsPosNutzPfad = [&](int32_t element, const QString& t) {
            if (element == 3)
                zaehler << t;
        };
        // Each shown once the board reports a position on a move of it.
        for (int32_t i = 0; i < 8; ++i) {
            ASSERT_TRUE(seite->F_BefPfad(i));
            seite->Fortschritt.Zug({1000 * i, 0, 0}, {1000 * i + 1000, 0, 0});
            seite->Fortschritt.Position({1000 * i + 500, 0, 0});
            erwartet << QString::number(i + 1) + f.von + "8";
        }
        EXPECT_EQ(zaehler, erwartet);
    }
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
}

TEST_F(JobTest, EntriesForToolsAndPaths)
{
    auto leer = Pfad(3, 0, 0, 0);
    auto voll = Pfad(3, 1, 1, 1);
    seite->LetztWkzNr = -1;
    // The first tool gets no end entry; the same tool nothing; tool 0 counts.
    seite->FrsCode_WkzWechsel(0);
    seite->FrsCode_WkzWechsel(0);
    seite->FrsCode_WkzWechsel(3);
    EXPECT_EQ(Liste(), "W,0 E,0 W,3");
    DrvBef.clear();

    seite->FrsCode_Pfad(leer, 0);
    seite->FrsCode_Pfad(voll, 0);
    seite->FrsCode_Pfad(voll, 1);
    seite->FrsCode_Pfad(voll, 2);
    EXPECT_EQ(Liste(), "P,0 P,1 F,0 F,1 F,2 P,2 F,1 F,2 P,3 F,2");
    EXPECT_EQ(seite->ClsFrsPfad.size(), 4u);
    EXPECT_EQ(seite->ClsFrsPfad[2], voll);
}

TEST_F(JobTest, SectionOfAPathOrText)
{
    Werkzeug(7, 2);
    Werkzeug(9, 2);
    Text(9, 1);
    Text(7, 1);
    Bereich(3, 0, 2);
    Bereich(7, 0, 0, true);
    Bereich(5, 3, 4);
    Bereich(7, 5, 5);
    // Paths by their range; the first matching section wins.
    const std::pair<int32_t, int32_t> pfade[] = {{0, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 3}, {6, -1}, {-1, -1}};
    for (const auto& [nr, cwb] : pfade)
        EXPECT_EQ(seite->ErmittleCwbVonPfad(nr), cwb) << nr;
    // Texts by their tool: text 0 (tool 9) has no text section, text 1
    // (tool 7) the text section even though a path section has tool 7 too.
    const std::pair<int32_t, int32_t> texte[] = {{0, -1}, {1, 1}, {2, -1}, {-1, -1}};
    for (const auto& [nr, cwb] : texte)
        EXPECT_EQ(seite->ErmittleCwbVonText(nr), cwb) << nr;
    seite->ClsWkzBerFrs.clear();
    EXPECT_EQ(seite->ErmittleCwbVonPfad(0), -1);
    EXPECT_EQ(seite->LastBereich(), -1);
}

TEST_F(JobTest, PreparationForTheProject)
{
    Werkzeug(8, 0);
    auto p0 = Pfad(5, 0, 0, 1);
    Pfad(8, 0, 0, 1);
    Pfad(3, 0, 0, 1);
    for (auto [wkz, von, bis] : {std::tuple{5, 0, 0}, {8, 1, 1}, {3, 2, 2}}) {
        auto b = std::make_shared<ModClass::ClassWkzBereich>();
        b->WkzNr = wkz;
        b->Von = von;
        b->Bis = bis;
        prj->ClsWkzBereich.push_back(b);
    }
    QList<int32_t> zeilen;
    seite->Seiten.AuswahlListeFuellen = [&](int32_t n) { zeilen << n; };
    bool startEna = true;
    seite->Seiten.AuswahlStartEnable = [&](bool e) { startEna = e; };
    seite->Auswahl[0] = {3, 2, -1, 1, 0, 2};
    seite->FrsModus(3);
    seite->OvalTeil->move(10, 10);

    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        seite->Init();
        // Contour-only ranges are left out.
        ASSERT_EQ(seite->ClsWkzBerFrs.size(), 2u);
        EXPECT_EQ(seite->ClsWkzBerFrs[0]->WkzNr, 5);
        EXPECT_EQ(seite->ClsWkzBerFrs[1]->WkzNr, 3);
        EXPECT_EQ(seite->Auswahl[0], (ModDiverses::AuswahlStruct{0, 2, -1, 0, 1, 0}));
        EXPECT_EQ(ModContCls::CAktPfad, p0);
        EXPECT_EQ(CFrsWkz, ModContCls::ClsWkz[5]);
        EXPECT_EQ(seite->FrsModus(), 0);
        EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 0);
        EXPECT_FALSE(startEna);
        EXPECT_EQ(seite->OvalTeil->x(), -20000);
        EXPECT_EQ(zeilen.last(), 2);
    }

    // A fret board takes the run's tool from its page.
    prj->HatSpezFkt = 1;
    ModClass::PrjSeiten.MensWkzNr = [] { return 3; };
    seite->Init();
    EXPECT_EQ(CFrsWkz, ModContCls::ClsWkz[3]);

    // Only contour tools: no section, the range ends at -1.
    prj->HatSpezFkt = 0;
    prj->ClsWkzBereich.erase(prj->ClsWkzBereich.begin());
    prj->ClsWkzBereich.pop_back();
    seite->Init();
    EXPECT_TRUE(seite->ClsWkzBerFrs.empty());
    EXPECT_EQ(seite->Auswahl[0].CwbBis, -1);
    EXPECT_EQ(zeilen.last(), 0);
}

TEST_F(JobTest, PositionListsOfTheWholeProject)
{
    auto w3 = ModContCls::ClsWkz[3];
    auto w9 = Werkzeug(9);
    w9->MaxPrjFrsTiefe = 777;
    auto mens = Pfad(3, 0, 0, 4);
    mens->IstSpezFkt = 1;
    auto hals = Pfad(3, 0, 3, 3);
    hals->IstSpezFkt = 3;
    auto textGrp = Pfad(3, 0, 0, 2);
    textGrp->IstSpezFkt = 4;
    auto ohne = Pfad(0, 0, 0, 2);
    bool menuEin = false;
    seite->Seiten.FrsMenuEnable = [&](bool e) { menuEin = e; };

    // Without their pages the special pieces have nothing to mill.
    seite->AlleFrsBahnenBerechnen();
    EXPECT_TRUE(mens->ClsFrsBahnSchlicht->FrsDat.empty());
    EXPECT_TRUE(hals->ClsFrsBahnSchrupp->FrsDat.empty());
    EXPECT_TRUE(ImProtokoll("FrsBahn fehlt 0"));
    EXPECT_TRUE(ImProtokoll("FrsBahn fehlt 1"));
    // The text group's placeholder is left alone; a path without tool is emptied.
    EXPECT_EQ(textGrp->ClsFrsBahnSchlicht->FrsDat.size(), 2u);
    EXPECT_TRUE(ohne->ClsFrsBahnSchlicht->FrsDat.empty());
    EXPECT_EQ(w9->MaxPrjFrsTiefe, 0);
    EXPECT_TRUE(menuEin);

    // With them, each such path calls its page once.
    int mensRufe = 0, halsRufe = 0;
    ModClass::PrjSeiten.MensFrsBahnBerechnen = [&] { ++mensRufe; };
    ModClass::PrjSeiten.GHFrsBahnBerechnen = [&] { ++halsRufe; };
    auto hals2 = Pfad(3, 0, 0, 0);
    hals2->IstSpezFkt = 3;
    seite->AlleFrsBahnenBerechnen();
    EXPECT_EQ(mensRufe, 1);
    EXPECT_EQ(halsRufe, 2);
    (void)w3;
}

TEST_F(JobTest, ArrangementOfTheViews)
{
    struct Fall {
        const char* name;
        int32_t ansicht, auft, kopien, dreh, breite, hoehe;
        QRect teil, nutz, trenner;
        bool nutzSichtbar;
    };
    const Fall faelle[] = {
        {"side by side 25:75", 2, 1, 2, 0, 1126, 560, {126, 0, 245, 560}, {381, 0, 745, 560}, {374, 0, 3, 560}, true},
        {"above 75:25", 3, 3, 2, 0, 1126, 560, {126, 0, 1000, 415}, {126, 425, 1000, 135}, {126, 419, 1000, 3}, true},
        {"no choice: side by side 50:50", 0, 3, 2, 0, 1126, 560, {126, 0, 495, 560}, {631, 0, 495, 560},
         {624, 0, 3, 560}, true},
        {"one copy alone", 3, 1, 1, 0, 1126, 560, {126, 0, 1000, 560}, {}, {}, false},
        {"one turned copy", 2, 2, 1, 1, 1126, 560, {126, 0, 495, 560}, {631, 0, 495, 560}, {624, 0, 3, 560}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        prj->ClsNutz.resize(1);
        prj->ClsNutz[0]->Dreh = f.dreh;
        if (f.kopien == 2)
            Kopie(0, 0);
        seite->FrsAnsicht(f.ansicht);
        seite->FrsAnsAuft(f.auft);
        seite->resize(f.breite, f.hoehe);
        seite->FrsModus(0);
        EXPECT_EQ(seite->CanvTeil->geometry(), f.teil);
        EXPECT_TRUE(seite->CanvTeil->isVisibleTo(seite.get()));
        EXPECT_EQ(seite->CanvNutz->isVisibleTo(seite.get()), f.nutzSichtbar);
        EXPECT_EQ(seite->CanvTrenner->isVisibleTo(seite.get()), f.nutzSichtbar);
        EXPECT_FALSE(seite->CanvTeach->isVisibleTo(seite.get()));
        if (f.nutzSichtbar) {
            EXPECT_EQ(seite->CanvNutz->geometry(), f.nutz);
            EXPECT_EQ(seite->CanvTrenner->geometry(), f.trenner);
        }
    }

    // Teaching the zero point: the teach-in view alone over the whole area,
    // laid out again when the page changes size.
    int zoom = 0;
    seite->Ansichten.ZoomVollTeach = [&] { ++zoom; };
    seite->FrsModus(2);
    EXPECT_EQ(seite->CanvTeach->geometry(), QRect(126, 0, 1000, 560));
    EXPECT_TRUE(seite->CanvTeach->isVisibleTo(seite.get()));
    EXPECT_FALSE(seite->CanvTeil->isVisibleTo(seite.get()));
    seite->resize(926, 400);
    seite->Resized();
    EXPECT_EQ(seite->CanvTeach->geometry(), QRect(126, 0, 800, 400));
    EXPECT_GE(zoom, 2);
}

TEST_F(JobTest, ModesChooseThePanelTheTimersAndHandOperation)
{
    struct Fall {
        ModMaschine::enFrsMod modus;
        int32_t panel;  // -1 unchanged
        bool timerFrs;
        bool hand;
    };
    const Fall faelle[] = {{0, 0, false, false}, {1, 4, true, false}, {2, 2, false, true}, {3, 3, true, false},
                           {4, 4, true, false},  {5, 4, true, false}, {6, 4, true, false}, {8, -1, true, false},
                           {9, 1, true, false},  {10, 0, false, false}, {11, 0, false, false}};
    bool timerFrs = false, timerTeach = false;
    QList<int32_t> bereiche;
    seite->Seiten.TimerKeyFrs = [&](bool e) { timerFrs = e; };
    seite->Seiten.TimerKeyTeach = [&](bool e) { timerTeach = e; };
    seite->Seiten.FrsBereich = [&](int32_t m) { bereiche << m; };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        seite->PageFrsMenu->setCurrentIndex(3);
        seite->PosSollOderMasch = 1;
        H_HandFreigabe = true;
        seite->FrsModus(f.modus);
        EXPECT_EQ(seite->FrsModus(), f.modus);
        EXPECT_EQ(seite->PageFrsMenu->currentIndex(), f.panel < 0 ? 3 : f.panel);
        EXPECT_EQ(timerFrs, f.timerFrs);
        EXPECT_EQ(timerTeach, f.modus == 2);
        EXPECT_EQ(H_HandFreigabe, f.hand);
        EXPECT_EQ(seite->PosSollOderMasch, 0);
    }
    EXPECT_EQ(bereiche, QList<int32_t>({1, 4, 5, 6}));
}

TEST_F(JobTest, ZeroPointModeShowsTheToolAndItsCorrection)
{
    prj->MatPos = {100000, 50000};
    auto w = Werkzeug(4);
    CFrsWkz = w;
    ModDiverses::PosStruct teach;
    QString name;
    bool rot = false;
    seite->Seiten.TeachMatPosSetzen = [&](const ModDiverses::PosStruct& p) { teach = p; };
    seite->Seiten.NullpTeachWkz = [&](const QString& n) { name = n; };
    seite->Seiten.NullpTeachZRot = [&](bool r) { rot = r; };
    seite->FrsModus(2);
    EXPECT_EQ(teach, (ModDiverses::PosStruct{100000, 50000}));
    EXPECT_EQ(name, w->Name());
    EXPECT_FALSE(rot);
    w->SetKorrektur(0);
    seite->FrsModus(2);
    EXPECT_TRUE(rot);
}

TEST_F(JobTest, DisplayFillsTheMenuPositionsAndEnablesTheMenu)
{
    prj->MatPos = {100000, 50000};
    prj->GesMat = {200000, 100000};
    prj->SetNullpunktPos({10000, 20000});
    FrsMenuPositionen p;
    std::optional<bool> menu;
    seite->Seiten.FrsMenuPosAnzeigen = [&](const FrsMenuPositionen& x) { p = x; };
    seite->Seiten.FrsMenuEnable = [&](bool e) { menu = e; };
    seite->DatenAnzeigen();
    EXPECT_EQ(p.MatPos, (std::array<QString, 2>{"100.00", "50.00"}));
    EXPECT_EQ(p.TeachPos, (std::array<QString, 2>{"110.00", "70.00"}));
    EXPECT_EQ(menu, false);
    // Without a board the menu is usable although nothing is homed.
    ModDiverses::Demo = true;
    seite->DatenAnzeigen();
    EXPECT_EQ(menu, true);

    // The speed: the tool panel shows the tool's revolutions above its share
    // of the drive's maximum; the position panel shows the speed under the
    // board's override.
    QString drehz;
    int overrideAnzeigen = 0;
    seite->Seiten.FrsWkzDrehz = [&](const QString& t) { drehz = t; };
    seite->Seiten.FrsPosDrehzOverride = [&] { ++overrideAnzeigen; };
    auto w = Werkzeug(4);
    w->DrehzUpm = 10000;
    CFrsWkz = w;
    seite->AnzeigenDrehz();
    EXPECT_EQ(drehz, QString("10000") + QChar(13) + "50");
    EXPECT_EQ(overrideAnzeigen, 1);
}

TEST_F(JobTest, CaptionsOfStartPauseAndContinue)
{
    struct Fall {
        const char* name;
        int32_t typ, startMit, status, maschStatus, korrektur;
        StartPauseWeiterAnzeige erwartet;
    };
    const Fall faelle[] = {
        {"button, running", 1, 0, 2, 1, 20000, {true, "", false, "", false, "Pause", false, ""}},
        {"button, paused", 1, 0, 4, 0, 20000, {true, "", false, "", true, "Abbrechen", true, "PAUSIERT"}},
        {"cycle start", 1, 1, 2, 8, 20000,
         {false, "Fräsen Start mit;[Cycle Start]", true, "Weiter mit;[Cycle Start]", false, "Pause", true, "CYCLE HOLD"}},
        {"external start, no correction", 1, 2, 3, 0, 0,
         {false, "Fräsen Start mit;[Extern Start]", false, "Weiter mit;[Extern Start]", false, "Pause", false, ""}},
        {"laser: always buttons", 6, 2, 4, 0, 0, {true, "", false, "", true, "Abbrechen", true, "PAUSIERT"}},
    };
    StartPauseWeiterAnzeige wkz, pos;
    int rufe = 0;
    seite->Seiten.FrsWkzStartAnzeigen = [&](const StartPauseWeiterAnzeige& a) { wkz = a; ++rufe; };
    seite->Seiten.FrsPosStartAnzeigen = [&](const StartPauseWeiterAnzeige& a) { pos = a; };
    // Without a run tool nothing changes.
    seite->CapStartPauseWeiter();
    EXPECT_EQ(rufe, 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto w = Werkzeug(4, f.typ);
        w->SetKorrektur(f.korrektur);
        CFrsWkz = w;
        masch->StartFrsMit = f.startMit;
        masch->StartLasMit = f.startMit;
        F_Status = f.status;
        mMaschStatus = f.maschStatus;
        seite->CapStartPauseWeiter();
        const auto& e = f.erwartet;
        EXPECT_EQ(wkz.PerKnopf, e.PerKnopf);
        EXPECT_EQ(wkz.InfoWkzStartCap, e.InfoWkzStartCap);
        EXPECT_EQ(wkz.InfoWkzStartEna, e.InfoWkzStartEna);
        EXPECT_EQ(wkz.InfoFrsWeiterCap, e.InfoFrsWeiterCap);
        EXPECT_EQ(wkz.ButFrsWeiterEna, e.ButFrsWeiterEna);
        EXPECT_EQ(wkz.ButFrsPauseCap, e.ButFrsPauseCap);
        EXPECT_EQ(wkz.InfoFrsPauseSichtbar, e.InfoFrsPauseSichtbar);
        EXPECT_EQ(wkz.InfoFrsPauseCap, e.InfoFrsPauseCap);
        EXPECT_EQ(pos.ButFrsPauseCap, e.ButFrsPauseCap);
    }
}

TEST_F(JobTest, LanguageSetsTheQuestionsOfTheRun)
{
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    seite->SpracheEinstellen();
    EXPECT_EQ(TxtIstFrsMotEin, "Spindle switched on ?");
    EXPECT_EQ(TxtIstLaserEin, "Laser switched on ?");
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    seite->SpracheEinstellen();
    EXPECT_EQ(TxtIstFrsMotEin, "Spindel Eingeschaltet ?");
}

TEST_F(JobTest, SettingsSection)
{
    // Opening sets the split to 50:50 until the settings are read.
    seite->Event_Opening();
    EXPECT_EQ(seite->FrsAnsAuft(), 2);
    EXPECT_EQ(OverrideVorschProz, 100);
    EXPECT_EQ(seite->OvalTeach->size(), QSize(7, 7));

    // A file without the section reads every value as 0.
    ModDiverses::FileCfg.clear();
    seite->DictAuslesen();
    EXPECT_EQ(seite->FrsAnsicht(), 0);
    EXPECT_EQ(seite->FrsAnsAuft(), 0);

    ModDiverses::DrehzAnzPrzUpm = -4;
    ModDiverses::SekFraesen.PosMaschNutz = 17;
    seite->FrsAnsicht(3);
    seite->FrsAnsAuft(3);
    seite->DictErstellen();
    QStringList keys;
    for (const auto& [k, v] : ModDiverses::FileCfg.entries())
        keys << k + ":" + v;
    EXPECT_EQ(keys, QStringList({"Frs_Anf:---", "F_DME:-4", "F_PMN:17", "F_Ans:3", "F_AAt:3", "Frs_End:---"}));

    ModDiverses::SekFraesen = {};
    ModDiverses::DrehzAnzPrzUpm = 0;
    seite->DictAuslesen();
    EXPECT_EQ(ModDiverses::DrehzAnzPrzUpm, -4);
    EXPECT_EQ(ModDiverses::SekFraesen.PosMaschNutz, 17);
    EXPECT_EQ(seite->FrsAnsicht(), 3);
    EXPECT_EQ(seite->FrsAnsAuft(), 3);
}

TEST_F(JobTest, PageHoldsTheLinkEntriesWhileItExists)
{
    EXPECT_TRUE(Seite.FraesenStoppen);
    EXPECT_TRUE(Seite.CapStartPauseWeiter);
    int pos = 0;
    seite->Ansichten.PosAnzeigen = [&] { ++pos; };
    Seite.FraesenPosAnzeigen();
    EXPECT_EQ(pos, 1);
    seite.reset();
    EXPECT_FALSE(Seite.FraesenStoppen);
    EXPECT_FALSE(Seite.CapStartPauseWeiter);
    EXPECT_FALSE(Seite.FraesenPosAnzeigen);
    // Empty entries are skipped; questions answer their defaults.
    Seite.FraesenStoppen();
    EXPECT_EQ(Seite.HauptMenuIndex(), -1);
    EXPECT_EQ(Seite.FrsMotAusgTest(), 0);
    int32_t x = 5, y = 6;
    EXPECT_FALSE(Seite.NullpunktTeachPos(x, y));
}

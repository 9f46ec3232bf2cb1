// The magazine set-up page offscreen: the display per type and direction,
// the side view, format, type, station and spacing controls, the teach
// buttons, the labels' colours and the help sketches.
#include "MaschMagazinUmgebung.h"
#include "common/WieReturn.h"

#include <QKeyEvent>

using namespace MagazinTest;
using MaschSeiteTest::TextFarbe;

namespace {

const QColor Rot(0xF8, 0x18, 0x18);
const QColor Gelb(0xFF, 0xFF, 0x00);
const QColor Grau(0xE0, 0xE0, 0xE0);

class MaschMagazin : public MaschMagFixture {
protected:
    void Taste(QWidget* w, int key, const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &e);
    }
    // Types into the spacing field as the user does and ends with Return.
    void Abstand(const QString& text)
    {
        QLineEdit* f = Mag().TextStatAbstand;
        f->setFocus();
        ASSERT_TRUE(f->hasFocus());
        f->selectAll();
        for (QChar c : text)
            Taste(f, c == u'+' ? Qt::Key_Plus : c == u'-' ? Qt::Key_Minus : Qt::Key_0 + (c.unicode() - u'0'), QString(c));
        Taste(f, Qt::Key_Return, QStringLiteral("\r"));
    }
    // The popup's entries as the menu tests write them.
    QStringList LetztesMenu() { return mPopups.empty() ? QStringList() : Eintraege(mPopups.back()); }
};

TEST_F(MaschMagazin, AnzeigeJeTypUndRichtung)
{
    struct Fall {
        int typ, format, n;
        QString typCap, anf, max, station;
        bool anfahrFeld, abstandEditierbar, magazinTab;
    };
    const std::vector<Fall> faelle = {
        {0, 6, 8, "Aus", "X2", "X3", "Station 1", true, false, false},
        {1, 6, 8, "Von oben;ablegen", "X2", "X3", "Station 1", false, true, true},
        {2, 8, 8, "Seitlich;einschieben", "X2", "X3", "Station 8", true, true, true},
        {2, 1, 5, "Seitlich;einschieben", "Y2", "Y3", "Station 1", true, true, true},
        {2, 3, 5, "Seitlich;einschieben", "Y2", "Y3", "Station 5", true, true, true},
    };
    for (const Fall& f : faelle) {
        Magazin(f.typ, f.format, f.n);
        const QString cap = Mag().ButTyp->Caption2().isEmpty() ? Mag().ButTyp->Caption()
                                                                 : Mag().ButTyp->Caption() + u';' + Mag().ButTyp->Caption2();
        EXPECT_EQ(cap, f.typCap) << f.typ << "/" << f.format;
        EXPECT_EQ(Mag().LabPosAnfahren[0]->text(), f.anf) << f.format;
        EXPECT_EQ(Mag().LabPosMaxWeg->text(), f.max) << f.format;
        EXPECT_EQ(Mag().LabStationEckeNr->text(), f.station) << f.format;
        EXPECT_EQ(Mag().TextPosAnfahren[0]->isEnabled(), f.anfahrFeld) << f.typ;
        EXPECT_EQ(Mag().LabPosAnfahren[0]->isEnabled(), f.anfahrFeld) << f.typ;
        EXPECT_EQ(!Mag().TextStatAbstand->isReadOnly(), f.abstandEditierbar) << f.typ;
        EXPECT_EQ(Mag().ButAnzStat->Enabled(), f.abstandEditierbar) << f.typ;
        EXPECT_EQ(ModContCls::ContWkz->ButWkzMenu[1]->Enabled(), f.magazinTab) << f.typ;
        EXPECT_EQ(Mag().ButAnzStat->Caption(), QString::number(f.n));
        for (int i : {6, 8})
            EXPECT_EQ(MenuTest::Farbe(Mag().CBut_Richt[size_t(i)]).rgb(),
                      (i == f.format ? MenuTest::Gewaehlt : MenuTest::Normal).rgb())
                << i;
    }
    // English captions of the type button.
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    Magazin(1, 6, 8);
    EXPECT_EQ(Mag().ButTyp->Caption(), QStringLiteral("Deposit"));
    EXPECT_EQ(Mag().ButTyp->Caption2(), QStringLiteral("from above"));
    // Type 0 shows the tool page's data tab.
    ModContCls::ContWkz->setIndexButWkzMenu(1);
    Magazin(0, 6, 8);
    EXPECT_EQ(ModContCls::ContWkz->PageWkz->currentIndex(), 0);
    // Values in millimetres.
    Ww().PosStationEcke = {612500, 30000};
    Ww().StatAbstand = 30000;
    Mag().DatenAnzeigen();
    EXPECT_EQ(Mag().TextPosStatEcke[0]->text(), QStringLiteral("612.50"));
    EXPECT_EQ(Mag().TextStatAbstand->text(), QStringLiteral("30.00"));
}

TEST_F(MaschMagazin, SeitenansichtZeigtDieEcke)
{
    struct Fall {
        int typ, format;
        QPoint kreuz; // (-1, -1): none
    };
    for (const Fall& f : {Fall{0, 6, {-1, -1}}, Fall{1, 6, {109, 13}}, Fall{1, 8, {109, 109}}, Fall{1, 0, {-1, -1}}}) {
        Magazin(f.typ, f.format, 4);
        const QImage b = Mag().CanvSeite->grab().toImage();
        EXPECT_EQ(b.pixelColor(60, 60).rgb(), QColor(0xF8, 0xF8, 0xF8).rgb());
        EXPECT_EQ(b.pixelColor(0, 60).rgb(), QColor(0, 0, 0).rgb());
        const QColor grau(0x80, 0x80, 0x80);
        for (QPoint p : {QPoint(109, 13), QPoint(109, 109)})
            EXPECT_EQ(b.pixelColor(p).rgb() == grau.rgb(), p == f.kreuz) << f.typ << "/" << f.format;
    }
    // Only the buttons of formats 6 and 8 are offered.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(Mag().CBut_Richt[size_t(i)]->isVisibleTo(&Mag()), i == 6 || i == 8) << i;
        EXPECT_EQ(Mag().ButRicht[size_t(i)]->Enabled(), i == 6 || i == 8) << i;
    }
}

TEST_F(MaschMagazin, RichtungSetztEckeUndAnfahrt)
{
    RiegelAuf();
    Magazin(0, 6, 4);
    Ww().PosStationEcke = {123000, 45000};
    Klick(Mag().CBut_Richt[8]);
    EXPECT_EQ(Ww().Format, 8);
    EXPECT_EQ(Ww().PosStationEcke, (ModDiverses::PosStruct{800000, 0}));
    EXPECT_EQ(Ww().PosAnfahrenXY, 800000);
    EXPECT_EQ(Ww().Richtung, 2);
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    EXPECT_EQ(MenuTest::Farbe(Mag().CBut_Richt[8]).rgb(), MenuTest::Gewaehlt.rgb());
    EXPECT_EQ(MenuTest::Farbe(Mag().CBut_Richt[6]).rgb(), MenuTest::Normal.rgb());

    // With a magazine the corner is still the machine's end, not the
    // farthest travel of the spindle.
    Ww().Typ = 1;
    Ww().PosMaxWegXY = 700000;
    Klick(Mag().CBut_Richt[6]);
    EXPECT_EQ(Ww().PosStationEcke, (ModDiverses::PosStruct{800000, 400000}));
    // A button not offered does nothing.
    ModDiverses::MaschGeandert = false;
    Mag().CBut_Richt_MouseUp(2);
    EXPECT_EQ(Ww().Format, 6);
    EXPECT_FALSE(ModDiverses::MaschGeandert);
}

TEST_F(MaschMagazin, GeschlossenerRiegelSperrtDieKnoepfe)
{
    Magazin(1, 6, 4);
    ASSERT_FALSE(Seite().RiegelOffen());
    for (Canvas* c : {Mag().CanvButTyp, Mag().CButAnzStat, Mag().CBut_Richt[8]}) {
        QEvent rein(QEvent::Enter);
        QCoreApplication::sendEvent(c, &rein);
        EXPECT_FALSE(c->isEnabled());
        Klick(c);
        EXPECT_TRUE(Seite().BlinkLaeuft());
        QEvent raus(QEvent::Leave);
        QCoreApplication::sendEvent(c, &raus);
        EXPECT_TRUE(c->isEnabled());
    }
    EXPECT_TRUE(mPopups.empty());
    EXPECT_EQ(Ww().Format, 6);
    QEvent rein(QEvent::Enter);
    QCoreApplication::sendEvent(Mag().TextStatAbstand, &rein);
    EXPECT_FALSE(Mag().TextStatAbstand->isEnabled());
    QEvent raus(QEvent::Leave);
    QCoreApplication::sendEvent(Mag().TextStatAbstand, &raus);
    EXPECT_TRUE(Mag().TextStatAbstand->isEnabled());
}

TEST_F(MaschMagazin, TypMenue)
{
    RiegelAuf();
    Magazin(2, 6, 4);
    Klick(Mag().CanvButTyp);
    EXPECT_EQ(LetztesMenu(), (QStringList{"Aus", "Von oben ablegen", "Seitlich einschieben*(x)"}));
    EXPECT_EQ(Ww().Typ, 2) << "closed without a choice";
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    WaehleTag(1);
    Klick(Mag().CanvButTyp);
    EXPECT_EQ(Ww().Typ, 1);
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    EXPECT_EQ(Mag().ButTyp->Caption(), QStringLiteral("Von oben"));
    // A type only a machine file can hold checks no row.
    Ww().Typ = 7;
    mWahl = nullptr;
    Klick(Mag().CanvButTyp);
    EXPECT_EQ(LetztesMenu(), (QStringList{"Aus", "Von oben ablegen", "Seitlich einschieben(x)"}));
}

TEST_F(MaschMagazin, StationsMenue)
{
    RiegelAuf();
    Magazin(1, 6, 4);
    Ww().Station[2]->WkzNr = 3;
    Ww().Station[2]->WkzTyp = 1;
    // From 4 to 6: two empty stations more, the loading page follows.
    WaehleTag(6);
    Klick(Mag().CButAnzStat);
    EXPECT_EQ(LetztesMenu().mid(2, 2), (QStringList{"3", "4*"}));
    EXPECT_EQ(Ww().AnzStationen, 6);
    ASSERT_EQ(Ww().Station.size(), 7u);
    EXPECT_EQ(Ww().Station[6]->WkzNr, 0);
    EXPECT_EQ(Ww().Station[2]->WkzNr, 3);
    EXPECT_EQ(ModContCls::ContWkzMag->ListStatDat->rowCount(), 7);
    EXPECT_EQ(Mag().ButAnzStat->Caption(), QStringLiteral("6"));
    EXPECT_TRUE(ModDiverses::MaschGeandert);

    // Down to 1 is refused while station 2 holds a tool: nothing changes.
    ModDiverses::MaschGeandert = false;
    WaehleTag(1);
    Klick(Mag().CButAnzStat);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Station 2 ist belegt !"));
    EXPECT_EQ(Ww().AnzStationen, 6);
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    // Down to 2 drops the empty ones.
    WaehleTag(2);
    Klick(Mag().CButAnzStat);
    EXPECT_EQ(Ww().AnzStationen, 2);
    EXPECT_EQ(Ww().Station.size(), 3u);
    EXPECT_EQ(Ww().Status.size(), 3u);
    EXPECT_EQ(ModContCls::ContWkzMag->ListStatDat->rowCount(), 3);
    // The current count again: nothing at all.
    ModDiverses::MaschGeandert = false;
    Klick(Mag().CButAnzStat);
    EXPECT_FALSE(ModDiverses::MaschGeandert);

    // The menu marks the count the button shows: none for 0 stations, nor
    // for a count beyond the menu.
    for (int32_t n : {0, 20}) {
        Magazin(1, 6, n);
        mWahl = nullptr;
        Klick(Mag().CButAnzStat);
        EXPECT_EQ(Mag().ButAnzStat->Caption(), QString::number(n));
        EXPECT_EQ(LetztesMenu().filter(QStringLiteral("*")), QStringList{}) << n;
    }
    WaehleTag(1);
    Klick(Mag().CButAnzStat);
    EXPECT_EQ(Ww().AnzStationen, 1);
    ASSERT_TRUE(Ww().Station[1]);
}

TEST_F(MaschMagazin, AbstandWirdVorDemBegrenzenVerglichen)
{
    RiegelAuf();
    struct Fall {
        QString eingabe;
        int32_t erwartet;
        bool geaendert;
    };
    for (const Fall& f : {Fall{"250", 200000, true}, Fall{"-50", 0, true}, Fall{"+12", 42000, true},
                          Fall{"30", 30000, false}, Fall{"99999999999", 30000, false}}) {
        Magazin(1, 8, 4, 30000);
        Abstand(f.eingabe);
        EXPECT_EQ(Ww().StatAbstand, f.erwartet) << f.eingabe.toStdString();
        EXPECT_EQ(bool(ModDiverses::MaschGeandert), f.geaendert) << f.eingabe.toStdString();
        EXPECT_FALSE(ModDiverses::KeyFokus);
        EXPECT_EQ(Mag().TextStatAbstand->text(), ModEingabe::Fmt2(f.erwartet));
    }
    // "5", then "-", then "2": a fresh relative entry.
    Magazin(1, 8, 4, 30000);
    Abstand(QStringLiteral("5-2"));
    EXPECT_EQ(Ww().StatAbstand, 28000);
}

TEST_F(MaschMagazin, ZuLangeReiheIstGelb)
{
    // Six stations of 50 mm along Y, 280 mm of Y travel.
    ModContCls::CMas->VerfahrWegMax[1] = 280000;
    Magazin(1, 6, 6, 50000);
    EXPECT_EQ(Feld(Mag().TextStatAbstand).rgb(), Gelb.rgb());
    EXPECT_EQ(MenuTest::Farbe(Mag().CButAnzStat).rgb(), Gelb.rgb());
    Ww().AnzStationen = 5;
    Mag().DatenAnzeigen();
    EXPECT_NE(Feld(Mag().TextStatAbstand).rgb(), Gelb.rgb());
    EXPECT_EQ(MenuTest::Farbe(Mag().CButAnzStat).rgb(), Grau.rgb());
    // The project checks' verdict reaches the same two controls.
    ModClass::TestFelderStruct t;
    t.StatAbstand = ModClass::enFeldFarbe::Gelb;
    ModClass::TestFelderAnzeigen(t);
    EXPECT_EQ(Feld(Mag().TextStatAbstand).rgb(), Gelb.rgb());
    EXPECT_EQ(MenuTest::Farbe(Mag().CButAnzStat).rgb(), Grau.rgb());
}

TEST_F(MaschMagazin, TeachKnoepfe)
{
    Magazin(2, 6, 4, 50000);
    for (const auto* b : {Mag().ButPosStatEcke[0].get(), Mag().ButPosStatEcke[1].get(), Mag().ButPosAnfahr.get(),
                          Mag().ButPosMotor.get()})
        EXPECT_FALSE(b->Enabled()) << "hand operation is off";
    Freigeben();
    auto& w = Ww();
    struct Fall {
        Canvas* knopf;
        std::array<int32_t, 3> pos;
        bool ja;
        QStringList meldungen;
        std::function<bool()> gespeichert;
    };
    const QString frage = QStringLiteral("Position ÜBERNEHMEN ?");
    const std::vector<Fall> faelle = {
        // Corner station, format 6: X 750..800 mm, Y 200..400 mm, Z 10..80 mm.
        {Mag().CButPosStatEcke[0], {749999, 300000, 40000}, true,
         {"Position nicht erlaubt !\nX 749.999 mm: erlaubt 750.00 bis 800.00 mm (in den letzten 50 mm des Verfahrwegs)"},
         [&] { return w.PosStationEcke.x == 800000; }},
        {Mag().CButPosStatEcke[0], {780000, 300000, 40000}, false, {"Position XYZ von Station 1 Übernehmen ?"},
         [&] { return w.PosStationEcke.x == 800000; }},
        {Mag().CButPosStatEcke[0], {780000, 300000, 40000}, true, {"Position XYZ von Station 1 Übernehmen ?"},
         [&] {
             return w.PosStationEcke == ModDiverses::PosStruct{780000, 300000} && w.PosAblageZ == 40000
                 && w.PosAnfahrenXY == 780000;
         }},
        // Move-to: only the check.
        {Mag().CButPosStatEcke[1], {790000, 310000, 30000}, true, {}, [&] { return w.PosStationEcke.x == 780000; }},
        // Approach, type 2: X 680..770 mm, Z 10 mm up to 2 mm below the deposit height.
        {Mag().CButPosAnfahr, {760000, 0, 38001}, true,
         {"Position nicht erlaubt !\nZ 38.001 mm: erlaubt 10.00 bis 38.00 mm (ab 10 mm, mindestens 2 mm über der "
          "Ablage-Höhe)"},
         [&] { return w.PosAnfahrenZ == 0; }},
        {Mag().CButPosAnfahr, {760000, 0, 38000}, true, {"Position XYZ vor der Station Übernehmen ?"},
         [&] { return w.PosAnfahrenXY == 760000 && w.PosAnfahrenZ == 38000; }},
        // Farthest travel: X 560..750 mm.
        {Mag().CButPosMotor, {750001, 0, 0}, true,
         {"Position nicht erlaubt !\nX 750.001 mm: erlaubt 560.00 bis 750.00 mm (10 bis 200 mm vor dem X vor der "
          "Station)"},
         [&] { return w.PosMaxWegXY == 0; }},
        {Mag().CButPosMotor, {600000, 0, 0}, true, {"Max. Verfahrweg vor dem Magazin Übernehmen ?"},
         [&] { return w.PosMaxWegXY == 600000; }},
    };
    Klick(Mag().CBut_Richt[6]);
    Freigeben();
    for (const Fall& f : faelle) {
        mMeldungen.clear();
        mTitel.clear();
        ModDiverses::MaschGeandert = false;
        ModMaschine::M_Pos = f.pos;
        mJa = f.ja;
        Klick(f.knopf);
        EXPECT_EQ(mMeldungen, f.meldungen) << mMeldungen.join(u'|').toStdString() << " " << f.pos[0] << "," << f.pos[1] << "," << f.pos[2];
        EXPECT_TRUE(f.gespeichert()) << f.pos[0] << "," << f.pos[1] << "," << f.pos[2];
        const bool gefragt = !f.meldungen.isEmpty() && f.meldungen[0].endsWith(u'?');
        if (gefragt) {
            EXPECT_EQ(mTitel.value(0), frage);
        }
        EXPECT_EQ(bool(ModDiverses::MaschGeandert), gefragt && f.ja);
    }
    EXPECT_EQ(Mag().TextPosMotor->text(), QStringLiteral("600.00"));
    // A refusal is titled with the position.
    mMeldungen.clear();
    mTitel.clear();
    ModMaschine::M_Pos = {0, 0, 0};
    Klick(Mag().CButPosMotor);
    EXPECT_EQ(mTitel.value(0), QStringLiteral("Max. Verfahrweg vor dem Magazin "));
    // Not homed any more: the buttons do nothing.
    ModMaschine::mRefOk = false;
    mMeldungen.clear();
    Klick(Mag().CButPosMotor);
    EXPECT_TRUE(mMeldungen.isEmpty());
}

// Taking a position over writes over the one taught before: Return at its
// question, a key pressed without reading, keeps that one.
TEST_F(MaschMagazin, ReturnBeimUebernehmenBehaeltDieGelehrtePosition)
{
    Magazin(2, 6, 4, 50000);
    Klick(Mag().CBut_Richt[6]);
    Freigeben();
    auto& w = Ww();
    const auto eckeVorher = w.PosStationEcke;
    const auto anfahrenVorher = std::pair(w.PosAnfahrenXY, w.PosAnfahrenZ);
    const auto motorVorher = w.PosMaxWegXY;
    QStringList texte;
    ModDiverses::MsgAntwort = TestHilfe::WieReturn(&texte);
    ModDiverses::MaschGeandert = false;
    const std::pair<Canvas*, std::array<int32_t, 3>> faelle[] = {
        {Mag().CButPosStatEcke[0], {780000, 300000, 40000}},
        {Mag().CButPosMotor, {600000, 0, 0}},
    };
    for (const auto& [knopf, pos] : faelle) {
        ModMaschine::M_Pos = pos;
        Klick(knopf);
    }
    EXPECT_EQ(texte.join(u'|').toStdString(),
              "Position XYZ von Station 1 Übernehmen ? → Nein|Max. Verfahrweg vor dem Magazin Übernehmen ? → Nein");
    EXPECT_EQ(w.PosStationEcke, eckeVorher);
    EXPECT_EQ(std::pair(w.PosAnfahrenXY, w.PosAnfahrenZ), anfahrenVorher);
    EXPECT_EQ(w.PosMaxWegXY, motorVorher);
    EXPECT_FALSE(ModDiverses::MaschGeandert);
}

TEST_F(MaschMagazin, LabelsNehmenDieFarbeDerMarken)
{
    Magazin(1, 6, 4, 50000);
    auto& w = Ww();
    w.PosStationEcke = {780000, 300000};
    w.PosAblageZ = 40000;
    w.PosAnfahrenXY = 780000;
    ModMaschine::M_Pos = {770000, 300000, 5000};
    w.TesteInit();
    w.TestePosStatEcke();
    w.TestePosAnfahren();
    w.TestePosMaxWeg();
    const std::vector<std::pair<QLabel*, bool>> labels = {
        {Mag().LabPosStatEcke[0], false}, {Mag().LabPosStatEcke[1], false}, {Mag().LabPosStatEcke[2], true},
        {Mag().LabPosAnfahren[0], true},  {Mag().LabPosAnfahren[1], true},  {Mag().LabPosMaxWeg, false}};
    for (const auto& [l, rot] : labels)
        EXPECT_EQ(TextFarbe(l).rgb(), (rot ? Rot : QColor(0, 0, 0)).rgb()) << l->text().toStdString();
    w.TesteInit();
    for (const auto& [l, rot] : labels)
        EXPECT_EQ(TextFarbe(l).rgb(), QColor(0, 0, 0).rgb()) << l->text().toStdString();
}

TEST_F(MaschMagazin, TexteInBeidenSprachen)
{
    struct Fall {
        int sprache;
        QStringList texte;
    };
    for (const Fall& f :
         {Fall{0, {"Station in der Ecke", "Magazin-Typ", "Vor der Station", "Max. Pos. Motor", "Übernehmen", "Anfahren"}},
          Fall{1, {"Station in the corner", "Magazine type", "In front of the station", "Max. pos. motor", "Apply",
                   "Move to"}}}) {
        ModContCls::Cfg.Spr = f.sprache;
        ModEingabe::SpracheText();
        Seite().SpracheEinstellen();
        const QStringList ist = {Mag().GrpMag[1]->title(), Mag().GrpMag[2]->title(),   Mag().GrpMag[3]->title(),
                                 Mag().GrpMag[4]->title(), Mag().ButPosAnfahr->Caption(), Mag().ButPosStatEcke[1]->Caption()};
        EXPECT_EQ(ist, f.texte) << f.sprache;
        EXPECT_EQ(Mag().GrpMag[0]->title(), QStringLiteral("Position"));
        EXPECT_EQ(Mag().LabCap[0]->text(), f.sprache == 0 ? QStringLiteral("Anzahl Stationen") : QStringLiteral("No. of stations"));
        EXPECT_EQ(Mag().LabCap[1]->text(), f.sprache == 0 ? QStringLiteral("Abstände") : QStringLiteral("Spacing"));
    }
}

TEST_F(MaschMagazin, SkizzenJeTyp)
{
    struct Fall {
        int typ, format, n;
        QStringList texte;
    };
    for (const Fall& f : {Fall{1, 6, 8, {"TZ,X 3;", "TZ,X 1/2;", "TZ,Station 1;"}},
                          Fall{2, 8, 8, {"TZ,X 3;", "TZ,X 2;", "TZ,X 1;", "TZ,Station 8;"}},
                          Fall{2, 3, 5, {"TZ,Y 3;", "TZ,Y 2;", "TZ,Y 1;", "TZ,Station 5;"}}}) {
        Magazin(f.typ, f.format, f.n);
        QString alle;
        for (const auto& s : Container_MaschMagazin::Skizze(f.typ))
            alle += s.Skript;
        for (const QString& t : f.texte)
            EXPECT_TRUE(alle.contains(t)) << f.typ << " " << t.toStdString();
        EXPECT_TRUE(ModContCls::CSkizze->FehlerItem.isEmpty()) << ModContCls::CSkizze->FehlerItem.toStdString();
        // The red way of the holder is drawn.
        const QImage b = Mag().CanvSkizze->backdrop();
        bool rot = false;
        for (int y = 0; y < b.height() && !rot; ++y)
            for (int x = 0; x < b.width() && !rot; ++x)
                rot = b.pixelColor(x, y).rgb() == Rot.rgb();
        EXPECT_TRUE(rot) << f.typ;
    }
    // Type 0: the white picture with its frame only.
    Magazin(0, 6, 8);
    EXPECT_TRUE(Container_MaschMagazin::Skizze(0).empty());
    const QImage b = Mag().CanvSkizze->backdrop();
    ASSERT_EQ(b.size(), QSize(265, 250));
    EXPECT_EQ(b.pixelColor(0, 0).rgb(), QColor(0, 0, 0).rgb());
    EXPECT_EQ(b.pixelColor(130, 120).rgb(), QColor(255, 255, 255).rgb());
}

}

TEST_F(MaschMagazin, AusgeschaltetesMagazinNimmtSeineFehlerMit)
{
    // Six stations of 50 mm along Y overrun the 280 mm of Y travel: the
    // checks list it, and the spacing field and the station button are
    // yellow. Switched off, the magazine is no error any more, at once.
    RiegelAuf();
    ModContCls::CMas->VerfahrWegMax[1] = 280000;
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    prj->GroesseZ = 10000;
    Magazin(1, 6, 6, 50000);
    // With a magazine the X travel ends at its taught position; the checks
    // see the material the project holds, so that travel must take it.
    Ww().PosMaxWegXY = 300000;
    prj->TesteProjekt();
    const QString zuLang = QStringLiteral("Zu viele Stationen oder zu große Abstände");
    auto gemeldet = [&] { return ModEingabe::Fehler.filter(zuLang).size(); };
    ASSERT_EQ(gemeldet(), 1) << ModEingabe::Fehler.join(" | ").toStdString();
    EXPECT_EQ(Feld(Mag().TextStatAbstand).rgb(), Gelb.rgb());
    EXPECT_EQ(MenuTest::Farbe(Mag().CButAnzStat).rgb(), Gelb.rgb());

    WaehleTag(0);
    Klick(Mag().CanvButTyp);
    ASSERT_EQ(Ww().Typ, 0);
    EXPECT_EQ(gemeldet(), 0) << ModEingabe::Fehler.join(" | ").toStdString();
    EXPECT_NE(Feld(Mag().TextStatAbstand).rgb(), Gelb.rgb());
    EXPECT_EQ(MenuTest::Farbe(Mag().CButAnzStat).rgb(), Grau.rgb());
    // Switched on again, the row is too long again.
    WaehleTag(1);
    Klick(Mag().CanvButTyp);
    EXPECT_EQ(gemeldet(), 1);
    EXPECT_EQ(Feld(Mag().TextStatAbstand).rgb(), Gelb.rgb());
}

// The teach-in view and the live position display: the fitting to the
// machine's travel, what the teach-in view draws, its events, the markers'
// places, edges and colours, and the labels each page mode writes.
#include "AnsichtUmgebung.h"

using namespace AnsichtTest;

namespace {

const QColor Reise(230, 230, 230);
const QColor Magenta(255, 0, 255);

class TeachPos : public AnsichtFixture {
protected:
    void SetUp() override
    {
        AnsichtFixture::SetUp();
        prj->MatPos = {50000, 40000};
        prj->GesMat = {120000, 80000};
        // The project's tool-path box: the copies' frames.
        *prj->CDimFrsBahn = ModClass::ClassMinMax();
        prj->CDimFrsBahn->Rechts = 100000;
        prj->CDimFrsBahn->Oben = 60000;
        auto& s = ModMaschine::Seite;
        s.NullpPosOk = [this] { return NullpOk; };
        s.TeachPosTesten = [this] { ++Testen; };
        s.TeachMatPos = [this](int32_t& x, int32_t& y) {
            x = TeachMat.x;
            y = TeachMat.y;
            return true;
        };
        s.TeachMatOfs = [](int32_t& x, int32_t& y) {
            x = 1000;
            y = 2000;
            return true;
        };
        s.TeachPosRahmen = [](std::array<int32_t, 6>& r) {
            r = {150000, 100000, 250000, 180000, 100000, 80000};
            return true;
        };
        s.LabHandPos = [this](int32_t i, const QString& t) { Labels << QString("Hand%1=%2").arg(i).arg(t); };
        s.LabTeachPos = [this](int32_t i, const QString& t) { Labels << QString("Teach%1=%2").arg(i).arg(t); };
        s.LabTeachMatPos = [this](int32_t i, const QString& t) { Labels << QString("Mat%1=%2").arg(i).arg(t); };
        s.FrsPosLabels = [this](int32_t x, int32_t y, int32_t d) { Pos = {x, y, d}; };
        s.MaschMenuIndex = [this] { return MaschTab; };
    }

    QColor Teach(int32_t x, int32_t y) { return ZTI().PicZeich.pixelColor(Pix(ZTI(), x, y)); }

    bool NullpOk = true;
    int Testen = 0;
    ModDiverses::PosStruct TeachMat{70000, 60000};
    QStringList Labels;
    std::array<int32_t, 3> Pos{-1, -1, -1};
    int32_t MaschTab = 0;
};

}

TEST_F(TeachPos, FitsTheTravelPlusFivePercent)
{
    struct Fall {
        int32_t weg, links, rechts;
    };
    for (const Fall& f : {Fall{1000000, -50000, 1050000}, Fall{999999, -49999, 1049998}}) {
        masch->VerfahrWegMax = {f.weg, 200000, 80000};
        Modus(2);
        const auto& w = *ZTI().CDimFenster;
        EXPECT_EQ(w.Links, f.links);
        EXPECT_EQ(w.Rechts, f.rechts);
        EXPECT_EQ(w.Unten, -10000);
        EXPECT_EQ(w.Oben, 210000);
    }
    // Hidden outside teach-in: neither fitting nor drawing changes anything.
    Modus(1);
    const QImage vorher = ZTI().PicZeich;
    masch->VerfahrWegMax = {400000, 400000, 80000};
    A().ZoomVollTeach();
    A().AnzeigenTeach();
    EXPECT_EQ(ZTI().CDimFenster->Rechts, 1049998);
    EXPECT_EQ(ZTI().PicZeich, vorher);
}

TEST_F(TeachPos, DrawsTravelSheetFramesTeachAreaAndPaths)
{
    Linie(3, 30000);
    prj->ClsNutz[0]->XP = 0;
    Modus(2);
    // The key poll has not ticked yet: the sheet at the project's material
    // position; travel area light grey around it.
    A().AnzeigenTeach();
    EXPECT_EQ(Teach(20000, 20000), Reise);
    EXPECT_EQ(Teach(50000, 110000), Schwarz); // left edge of the sheet
    // The teach area dashed in magenta, nothing magenta elsewhere.
    const QRect bereich(Pix(ZTI(), 150000, 180000), Pix(ZTI(), 250000, 100000));
    const int magenta = Anzahl(ZTI().PicZeich, Magenta, bereich.adjusted(-1, -1, 1, 1));
    EXPECT_GT(magenta, 0);
    EXPECT_EQ(Anzahl(ZTI().PicZeich, Magenta), magenta);
    const int rand = 2 * (bereich.width() + bereich.height());
    EXPECT_LT(magenta, rand);
    // Without "NuA" each copy shows only its frame, green while the zero
    // point is valid, red otherwise.
    const QRect rahmen(Pix(ZTI(), 50000, 100000), Pix(ZTI(), 150000, 40000));
    EXPECT_GT(Anzahl(ZTI().PicZeich, Gruen, rahmen.adjusted(-1, -1, 1, 1)), 0);
    EXPECT_EQ(Anzahl(ZTI().PicZeich, Farbe3), 0);
    NullpOk = false;
    A().AnzeigenTeach();
    EXPECT_GT(Anzahl(ZTI().PicZeich, Rot, rahmen.adjusted(-1, -1, 1, 1)), 0);
    EXPECT_EQ(Anzahl(ZTI().PicZeich, Gruen), 0);

    // With "NuA" the paths in their tool colour, placed on the material.
    ModContCls::Cfg.NuA = true;
    A().AnzeigenTeach();
    EXPECT_EQ(Teach(50000 + 100000, 40000 + 30000), Farbe3);
    EXPECT_EQ(Anzahl(ZTI().PicZeich, Rot), 0);

    // Once the key poll runs, the sheet follows the taught position.
    seite->PosSollOderMasch = 1;
    A().AnzeigenTeach();
    EXPECT_EQ(Teach(70000, 100000), Schwarz);
    EXPECT_EQ(Teach(70000 + 100000, 60000 + 30000), Farbe3);
    EXPECT_EQ(ModContCls::CZ, ModContCls::CZFTI);
}

TEST_F(TeachPos, NeckOutlineOncePerCopy)
{
    prj->HatSpezFkt = 3;
    prj->ClsNutz.push_back(std::make_shared<ModClass::ClassNutzen>());
    prj->ClsNutz[1]->XP = 30000;
    std::vector<std::array<int32_t, 3>> rufe;
    ModClass::PrjSeiten.GHAnzeigenUmrisse = [&rufe](int32_t x, int32_t y, bool eigen) {
        rufe.push_back({x, y, eigen ? 1 : 0});
    };
    Modus(2);
    rufe.clear();
    A().AnzeigenTeach();
    EXPECT_EQ(rufe, (std::vector<std::array<int32_t, 3>>{{50000, 40000, 1}, {80000, 40000, 1}}));
    prj->HatSpezFkt = 0;
    rufe.clear();
    A().AnzeigenTeach();
    EXPECT_TRUE(rufe.empty());
}

TEST_F(TeachPos, TeachViewEvents)
{
    Modus(2);
    auto* c = seite->CanvTeach;
    const auto gefittet = *ZTI().CDimFenster;
    // Enter makes it the current view; the wheel zooms it.
    ModContCls::CZ = ModContCls::CZFT;
    Rein(c);
    EXPECT_EQ(ModContCls::CZ, ModContCls::CZFTI);
    const auto breite = [this] { return ZTI().CDimFenster->Rechts - ZTI().CDimFenster->Links; };
    const int32_t vorher = breite();
    Rad(c, QPoint(100, 100), -1);
    EXPECT_LT(breite(), vorher);
    // A click with the focus in a field only ends the editing.
    EXPECT_FALSE(A().CanvTeach_MouseDown(5, 5, true, true));
    EXPECT_NE(ZTI().CDimFenster->Links, gefittet.Links);
    // The right button fits to the travel again; a plain click is taken.
    Klick(c, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(ZTI().CDimFenster->Links, gefittet.Links);
    EXPECT_TRUE(A().CanvTeach_MouseDown(5, 5, false, false));
    // While the machine runs nothing but the focus changes.
    ModMaschine::MaschStatus(ModMaschine::enMasStat(1));
    Rad(c, QPoint(100, 100), -1);
    EXPECT_EQ(breite(), vorher);
    EXPECT_FALSE(A().CanvTeach_MouseDown(5, 5, true, false));
    ZTI().NutzNr = 4;
    Raus(c);
    EXPECT_EQ(ZTI().NutzNr, 4);
    ModMaschine::MaschStatus(ModMaschine::enMasStat(0));
    Raus(c);
    EXPECT_EQ(ZTI().NutzNr, -1);
    EXPECT_EQ(ZTI().PfadNr, -1);
}

TEST_F(TeachPos, MarkerEdgesAreInclusive)
{
    // A view at 1 micrometre per pixel whose origin is the canvas's top
    // left: the marker's corner is the point minus 3 pixels.
    ModClass::ClassZeich z;
    z.mmProPix = 1.0f;
    z.ZoomOfsLinks = 0;
    z.ZoomOfsOben = 0;
    QWidget canvas;
    canvas.setGeometry(100, 50, 200, 120);
    FrsOval marker;
    struct Fall {
        const char* name;
        int32_t x, y;
        bool sichtbar;
    };
    // y in micrometres upwards: pixel row = -y.
    const Fall faelle[] = {
        {"inside", 50, -60, true},
        {"corner on the left edge", 3, -60, true},
        {"one pixel left of it", 2, -60, false},
        {"corner on the right edge", 203, -60, true},
        {"one pixel right of it", 204, -60, false},
        {"corner on the top edge", 50, -3, true},
        {"one pixel above", 50, -2, false},
        {"corner on the bottom edge", 50, -123, true},
        {"one pixel below", 50, -124, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        marker.show();
        A().ZeichneMPosWkz(f.x, f.y, &canvas, z, &marker, Rot);
        EXPECT_EQ(!marker.isHidden(), f.sichtbar);
        if (f.sichtbar) {
            EXPECT_EQ(marker.pos(), QPoint(100 + f.x - 3, 50 - f.y - 3));
            EXPECT_EQ(marker.FuellFarbe(), Rot);
        }
    }
}

TEST_F(TeachPos, LabelsAndMarkersByPageMode)
{
    using ModMaschine::M_Pos;
    // Menu: the machine page's hand labels; the magazine checks only on
    // its set-up tab.
    auto ww = ModContCls::CWW;
    ww->Typ = 1;
    ww->PosAnfahrenXY = 0;
    ww->PosMaxWegXY = 300000;
    M_Pos = {5000, 6000, -7000};
    Modus(0);
    for (int32_t tab : {3, 5}) {
        SCOPED_TRACE(tab);
        MaschTab = tab;
        ww->MarkMaxWeg = false;
        Labels.clear();
        seite->PosAnzeigen();
        EXPECT_EQ(Labels, (QStringList{"Hand0=5.00", "Hand1=6.00", "Hand2=-7.00"}));
        EXPECT_EQ(ww->MarkMaxWeg, tab == 5);
    }

    // Zero point: the teach labels, the check, the marker by the check.
    w3->SetKorrektur(20000);
    ModMaschine::CFrsWkz = w3;
    Modus(2);
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        NullpOk = ok;
        Labels.clear();
        Testen = 0;
        M_Pos = {60000, 70000, 5000};
        seite->PosAnzeigen();
        EXPECT_EQ(Labels, (QStringList{"Teach0=60.00", "Teach1=70.00", "Teach2=15.00", "Mat0=59.00", "Mat1=68.00"}));
        EXPECT_EQ(Testen, 1);
        EXPECT_FALSE(seite->OvalTeach->isHidden());
        EXPECT_EQ(seite->OvalTeach->FuellFarbe(), ok ? Hellgruen : Rot);
        const QPoint p = Pix(ZTI(), 60000, 70000) + seite->CanvTeach->pos() - QPoint(3, 3);
        EXPECT_EQ(seite->OvalTeach->pos(), p);
    }

    // Modes that show no position: nothing changes.
    for (int32_t m : {1, 4, 5, 6, 9, 10, 11}) {
        SCOPED_TRACE(m);
        Modus(m);
        Labels.clear();
        Pos = {-1, -1, -1};
        seite->PosAnzeigen();
        EXPECT_TRUE(Labels.isEmpty());
        EXPECT_EQ(Pos, (std::array<int32_t, 3>{-1, -1, -1}));
    }
}

TEST_F(TeachPos, RunningMarkerColourFollowsTheDepth)
{
    masch->CMotFrs->Offset = {1000, 2000};
    ModMaschine::CFrsWkz = w3;
    ModMaschine::CFrsNutzen = prj->ClsNutz[0];
    prj->ClsNutz[0]->XP = 10000;
    prj->ClsNutz[0]->YP = 5000;
    struct Fall {
        const char* name;
        int32_t ecke, oben, z, ofs;
        int32_t d;
    };
    const Fall faelle[] = {
        {"at the work zero", 0, 0, 3000, 3000, 0},
        {"one micrometre in", 0, 0, 2999, 3000, 1},
        {"above", 0, 0, 5000, 3000, -2000},
        {"measured down from the top", 1, 80000, 76000, 3000, -1000},
        {"from the top, one mm in", 1, 80000, 78000, 3000, 1000},
    };
    for (int32_t m : {3, 8}) {
        Modus(m);
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.name);
            masch->RefPosEcke[2] = f.ecke;
            ModMaschine::M_ZPosOben = f.oben;
            ModMaschine::OfsWkzKorZ = f.ofs;
            // Project point (40 mm, 30 mm) of the copy, by the drive.
            ModMaschine::M_Pos = {40000 + 10000 + 50000 + 1000, 30000 + 5000 + 40000 + 2000, f.z};
            seite->PosAnzeigen();
            // The labels: where the tool works on the material, without
            // the drive's offset.
            EXPECT_EQ(Pos, (std::array<int32_t, 3>{50000, 35000, f.d}));
            const QColor farbe = f.d >= 1 ? Rot : Hellgruen;
            EXPECT_FALSE(seite->OvalTeil->isHidden());
            EXPECT_EQ(seite->OvalTeil->FuellFarbe(), farbe);
            EXPECT_EQ(seite->OvalTeil->pos(), Pix(ZT(), 40000, 30000) + seite->CanvTeil->pos() - QPoint(3, 3));
        }
    }
    // Two copies: the nesting view shows the tool on the sheet, less the
    // drive's offset.
    prj->ClsNutz.push_back(std::make_shared<ModClass::ClassNutzen>());
    Modus(3);
    seite->PosAnzeigen();
    ASSERT_TRUE(seite->CanvNutz->isVisibleTo(seite.get()));
    EXPECT_FALSE(seite->OvalNutz->isHidden());
    EXPECT_EQ(seite->OvalNutz->pos(), Pix(ZN(), 50000, 35000) + seite->CanvNutz->pos() - QPoint(3, 3));

    // No copy being milled or no run tool: the markers go, nothing fails.
    ModMaschine::CFrsNutzen.reset();
    seite->PosAnzeigen();
    EXPECT_TRUE(seite->OvalTeil->isHidden());
    EXPECT_FALSE(seite->OvalNutz->isHidden());
    ModMaschine::CFrsWkz.reset();
    seite->PosAnzeigen();
    EXPECT_TRUE(seite->OvalNutz->isHidden());

    // Teaching the zero point after the run: only the teach-in view's
    // marker is shown; the others do not float over that view.
    ModMaschine::CFrsWkz = w3;
    ModMaschine::CFrsNutzen = prj->ClsNutz[0];
    seite->PosAnzeigen();
    ASSERT_FALSE(seite->OvalTeil->isHidden());
    Modus(2);
    seite->PosAnzeigen();
    EXPECT_TRUE(seite->OvalTeil->isHidden());
    EXPECT_TRUE(seite->OvalNutz->isHidden());
    EXPECT_FALSE(seite->OvalTeach->isHidden());
    Modus(3);
    seite->PosAnzeigen();
    EXPECT_TRUE(seite->OvalTeach->isHidden());
    EXPECT_FALSE(seite->OvalTeil->isHidden());
}

TEST_F(TeachPos, SpeedDisplayRpmThenPercent)
{
    QStringList texte;
    seite->Seiten.FrsPosDrehzOverride = [&texte] { texte << "pos"; };
    seite->Seiten.FrsWkzDrehz = [&texte](const QString& t) { texte << "wkz:" + t; };
    ModMaschine::CFrsWkz.reset();
    seite->AnzeigenDrehz();
    EXPECT_TRUE(texte.isEmpty());
    ModMaschine::CFrsWkz = w3;
    w3->DrehzUpm = 15000;
    seite->AnzeigenDrehz();
    // The tool panel: the tool's own speed over its share of the drive's
    // maximum; the position panel shows the speed under the override.
    const QString erwartet = QString::number(w3->GetDrehzUpm()) + QChar(13) + QString::number(w3->GetDrehzProz());
    EXPECT_EQ(texte, (QStringList{"pos", "wkz:" + erwartet}));
    EXPECT_TRUE(erwartet.contains(QChar(13)));
}

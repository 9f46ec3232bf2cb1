// The edit page: its sub-menu, the group choice, the path sub-menu, what
// a project load and the project display do to them, and taking back
// changes made on its pages.
#include "MenuUmgebung.h"

#include "app/Kavel.h"
#include "core/ModEingabe.h"
#include "pages/edit/Container_Projekt.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <array>

using namespace MenuTest;

namespace {

class Bearb : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        auto& p = Kavel::Seiten::Hooks.Pfad;
        p.DatenButGruppeWahlCap = [this](const QString& t) { mRuf << "Daten:" + t; };
        p.KonturButGruppeWahlCap = [this](const QString& t) { mRuf << "Kontur:" + t; };
        p.GrafikButGruppeWahlCap = [this](const QString& t) { mRuf << "Grafik:" + t; };
        p.DatenButAendernEnable = [this](bool an) { mRuf << QStringLiteral("DatenAendern(%1)").arg(an); };
        p.KonturButAendernEnable = [this](bool an) { mRuf << QStringLiteral("KonturAendern(%1)").arg(an); };
        p.IndexButKontur = [this](int32_t i) {
            mRuf << QStringLiteral("IndexButKontur(%1)").arg(i);
            ModDiverses::ZeichFkt = 19; // the contour page's own tool for icon 7
        };
        p.IndexButGrafik = [this](int32_t i) { mRuf << QStringLiteral("IndexButGrafik(%1)").arg(i); };
        p.BereichAuswaehlen = [this] { mRuf << QStringLiteral("BereichAuswaehlen(%1)").arg(ModZeich::ZeichPar.SortWkzNr); };
        auto& b = Kavel::Seiten::Hooks.Bearb;
        b.TextSortieren = [this] { mRuf << "TextSortieren"; };
        b.TextWkzIndexButSort = [this](int32_t i) { mRuf << QStringLiteral("TextWkzSort(%1)").arg(i); };
    }

    // A project of groups 0 "G0" and 3 "G3" (ordinary), 1 "Mensur" (fret
    // board) and 2 "Text" (text group); paths 0, 1 in group 3, path 2 in
    // group 0.
    std::shared_ptr<ModClass::ClassPrj> Projekt()
    {
        auto prj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj = prj;
        prj->ClsGrp[0]->GrpName = QStringLiteral("G0");
        for (auto [name, spez] : {std::pair{"Mensur", 1}, std::pair{"Text", 4}, std::pair{"G3", 0}}) {
            auto g = prj->AddGruppe();
            g->GrpName = QString::fromLatin1(name);
            g->IstSpezFkt = spez;
        }
        for (int32_t grp : {3, 3, 0})
            prj->AddPfad()->GrpNr = grp;
        ModContCls::CAktGrp = prj->ClsGrp[3];
        ModContCls::CAktPfad = prj->ClsPfad[0];
        return prj;
    }

    // The window with the project file; the path data and contour pages have
    // put their own entries (and the text menu its ordering) in place of the
    // recorders, so they are recorded on the way.
    Container_Menu& MitProjektdatei()
    {
        Container_Menu& m = MenuFixture::MitProjektdatei();
        auto& p = Kavel::Seiten::Hooks.Pfad;
        p.DatenButGruppeWahlCap = [this, seite = p.DatenButGruppeWahlCap](const QString& t) {
            mRuf << "Daten:" + t;
            Kavel::Seiten::Rufen(seite, t);
        };
        p.DatenButAendernEnable = [this, seite = p.DatenButAendernEnable](bool an) {
            mRuf << QStringLiteral("DatenAendern(%1)").arg(an);
            Kavel::Seiten::Rufen(seite, an);
        };
        // The contour page's entries likewise.
        p.KonturButGruppeWahlCap = [this, seite = p.KonturButGruppeWahlCap](const QString& t) {
            mRuf << "Kontur:" + t;
            Kavel::Seiten::Rufen(seite, t);
        };
        p.KonturButAendernEnable = [this, seite = p.KonturButAendernEnable](bool an) {
            mRuf << QStringLiteral("KonturAendern(%1)").arg(an);
            Kavel::Seiten::Rufen(seite, an);
        };
        p.IndexButKontur = [this, seite = p.IndexButKontur](int32_t i) {
            mRuf << QStringLiteral("IndexButKontur(%1)").arg(i);
            Kavel::Seiten::Rufen(seite, i);
        };
        // The graphic editor page likewise.
        p.GrafikButGruppeWahlCap = [this, seite = p.GrafikButGruppeWahlCap](const QString& t) {
            mRuf << "Grafik:" + t;
            Kavel::Seiten::Rufen(seite, t);
        };
        p.IndexButGrafik = [this, seite = p.IndexButGrafik](int32_t i) {
            mRuf << QStringLiteral("IndexButGrafik(%1)").arg(i);
            Kavel::Seiten::Rufen(seite, i);
        };
        // The milling-order page likewise.
        p.BereichAuswaehlen = [this, seite = p.BereichAuswaehlen] {
            mRuf << QStringLiteral("BereichAuswaehlen(%1)").arg(ModZeich::ZeichPar.SortWkzNr);
            Kavel::Seiten::Rufen(seite);
        };
        // The text menu orders the texts itself.
        auto& b = Kavel::Seiten::Hooks.Bearb;
        b.TextSortieren = [this, seite = b.TextSortieren] {
            mRuf << "TextSortieren";
            Kavel::Seiten::Rufen(seite);
        };
        // The text tool page keeps its ordering mark itself.
        b.TextWkzIndexButSort = [this, seite = b.TextWkzIndexButSort](int32_t i) {
            mRuf << QStringLiteral("TextWkzSort(%1)").arg(i);
            Kavel::Seiten::Rufen(seite, i);
        };
        return m;
    }

    QStringList Rufe(const QString& muster) const { return mRuf.filter(QRegularExpression(muster)); }

    QStringList mRuf;
};

// ---- edit sub-menu ----

TEST_F(Bearb, SubPagesColourTheirButtonAndSetTheToolMode)
{
    MitProjektdatei();
    auto& b = *ModContCls::ContBearb;
    struct Fall {
        int32_t v;
        int32_t markiert; // -1 none
        int64_t modus;
        QStringList rufe;
    };
    const Fall faelle[] = {{0, 0, 0, {}},
                           {1, 1, 19, {}},
                           {2, 2, 27, {}},
                           {3, 3, 35, {"TextSortieren", "TextWkzSort(-1)"}},
                           {4, -1, 0, {}},
                           {6, -1, 0, {}}};
    for (const Fall& f : faelle) {
        ModDiverses::ZeichFkt = 99;
        mRuf.clear();
        b.setIndexBearbMenu(f.v);
        EXPECT_EQ(b.IndexBearbMenu(), f.v);
        EXPECT_EQ(ModDiverses::IdxBearbPan(), f.v);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Farbe(b.CButBearbMenu[size_t(i)]), i == f.markiert ? Gewaehlt : Normal) << f.v << " " << i;
        EXPECT_EQ(ModDiverses::ZeichFkt, f.modus) << f.v;
        EXPECT_EQ(Rufe("Text"), f.rufe) << f.v;
    }
    // Selecting a panel directly has no side effect; an index beyond the
    // panels changes nothing.
    b.setIndexBearbMenu(2);
    ModDiverses::ZeichFkt = 5;
    ModDiverses::IdxBearbPan(6);
    EXPECT_EQ(b.IndexBearbMenu(), 6);
    EXPECT_EQ(Farbe(b.CButBearbMenu[2]), Gewaehlt);
    EXPECT_EQ(ModDiverses::ZeichFkt, 5);
    for (int32_t v : {-1, 7, 20}) {
        b.setIndexBearbMenu(v);
        EXPECT_EQ(b.IndexBearbMenu(), 6);
        EXPECT_EQ(ModDiverses::ZeichFkt, 5);
    }
}

TEST_F(Bearb, ReleaseSavesAChangedProjectAndTakesASnapshot)
{
    MitProjektdatei();
    auto& b = *ModContCls::ContBearb;
    ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
    ModDiverses::PrjGeandert = true;
    Maus(b.CButBearbMenu[2], QEvent::MouseButtonPress);
    Maus(b.CButBearbMenu[2], QEvent::MouseButtonRelease, QPoint(-40, 300));
    EXPECT_EQ(b.IndexBearbMenu(), 2);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(QFile::exists(mWurzel + QStringLiteral("/PRJ/Teil.Kavel")));
    EXPECT_FALSE(ModDiverses::FilePrjBak[0].isEmpty());

    // The same button again: every step runs again; the unchanged project
    // takes no second snapshot.
    ModDiverses::ZeichFkt = 0;
    const auto stand = ModDiverses::FilePrjBak;
    Klick(b.CButBearbMenu[2]);
    EXPECT_EQ(ModDiverses::ZeichFkt, 27);
    EXPECT_EQ(ModDiverses::FilePrjBak, stand);

    // Nor a minute later, when the project is written with another time:
    // the newer writing takes the snapshot's place, one copy held for both.
    const QString geaendert = QStringLiteral("Geändert");
    ModDiverses::FilePrjBak[0].set(geaendert, QStringLiteral("01.01.26 12:00"));
    Klick(b.CButBearbMenu[2]);
    EXPECT_TRUE(ModDiverses::FilePrjBak[1].isEmpty());
    EXPECT_EQ(ModDiverses::FilePrjBak[0], ModDiverses::FilePrj);
    EXPECT_NE(ModDiverses::FilePrjBak[0].value(geaendert), QStringLiteral("01.01.26 12:00"));
}

TEST_F(Bearb, PathButtonShowsThePathPageShownLast)
{
    MitProjektdatei();
    auto& b = *ModContCls::ContBearb;
    auto& pm = *ModContCls::ContPfadMenu;
    b.setIndexBearbMenu(1);
    pm.setIndexPfadMenu(2);
    b.setIndexBearbMenu(0);
    mRuf.clear();
    b.setIndexBearbMenu(1);
    EXPECT_EQ(pm.IndexPfadMenu(), 2);
    EXPECT_EQ(Rufe("Aendern"), (QStringList{"DatenAendern(0)", "KonturAendern(0)"})) << "its steps ran again";
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
}

TEST_F(Bearb, GroupDisplayCaptionsTheChoiceButtonsAndGatesPathAndText)
{
    MitProjektdatei();
    auto& b = *ModContCls::ContBearb;
    auto prj = Projekt();
    ModEingabe::SpracheText();
    for (int32_t nr : {1, 3}) {
        mRuf.clear();
        prj->ClsGrp[size_t(nr)]->DatenAnzeigen(true);
        const QString name = prj->ClsGrp[size_t(nr)]->GrpName;
        EXPECT_EQ(Rufe(":"), (QStringList{"Daten:" + name, "Kontur:" + name, "Grafik:" + name}));
        const bool an = nr == 3;
        EXPECT_EQ(b.ButBearbMenu[1]->Enabled(), an);
        EXPECT_EQ(b.ButBearbMenu[3]->Enabled(), an);
        EXPECT_EQ(b.CButBearbMenu[1]->isEnabled(), an) << "a disabled button takes no clicks";
        EXPECT_TRUE(b.ButBearbMenu[0]->Enabled());
        EXPECT_TRUE(b.ButBearbMenu[2]->Enabled());
    }
    // A group shown in passing leaves the buttons alone.
    prj->ClsGrp[1]->DatenAnzeigen(false);
    EXPECT_TRUE(b.ButBearbMenu[1]->Enabled());
}

TEST_F(Bearb, GroupPopupListsSpecialGroupsDisabled)
{
    MitProjektdatei();
    auto& b = *ModContCls::ContBearb;
    auto prj = Projekt();
    b.GruppeWahl();
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups[0]), (QStringList{"G0", "Mensur(x)", "Text(x)", "G3*"}));
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(mPopups[0].Eintraege[size_t(i)].Tag, i);

    // A special group as current carries no check mark.
    ModContCls::CAktGrp = prj->ClsGrp[1];
    b.GruppeWahl();
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"G0", "Mensur(x)", "Text(x)", "G3"}));

    // Choosing a special group or nothing changes nothing.
    ModContCls::CAktGrp = prj->ClsGrp[3];
    for (int32_t tag : {1, 2, -5}) {
        WaehleTag(tag);
        b.GruppeWahl();
        EXPECT_EQ(ModContCls::CAktGrp, prj->ClsGrp[3]) << tag;
        EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[0]) << tag;
    }

    // Only special groups: every entry disabled.
    prj->ClsGrp[0]->IstSpezFkt = 3;
    prj->ClsGrp[3]->IstSpezFkt = 2;
    mWahl = nullptr;
    b.GruppeWahl();
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"G0(x)", "Mensur(x)", "Text(x)", "G3(x)"}));
}

TEST_F(Bearb, ChosenGroupAndItsFirstPathBecomeCurrent)
{
    MitProjektdatei();
    auto& b = *ModContCls::ContBearb;
    auto prj = Projekt();
    int gruppenAnzeigen = 0;
    std::vector<const ModClass::ClassPfad*> pfadAnzeigen;
    ModClass::PrjSeiten.GruppeAnzeigen.Hinzufuegen(this, [&](const ModClass::GrpAnzeige&) { ++gruppenAnzeigen; });
    ModClass::PfadSeiten.PfadAnzeigen.Hinzufuegen(
        this, [&](const ModClass::PfadAnzeige&, const ModClass::ClassPfad& p) { pfadAnzeigen.push_back(&p); });

    // Group 0: the captions are set directly, the group page is left alone.
    WaehleTag(0);
    mRuf.clear();
    b.GruppeWahl();
    EXPECT_EQ(ModContCls::CAktGrp, prj->ClsGrp[0]);
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[2]);
    EXPECT_EQ(pfadAnzeigen, std::vector<const ModClass::ClassPfad*>{prj->ClsPfad[2].get()});
    EXPECT_EQ(gruppenAnzeigen, 0);
    EXPECT_EQ(Rufe(":"), (QStringList{"Daten:G0", "Kontur:G0", "Grafik:G0"}));

    // Any other group refreshes the group page, which sets the captions.
    WaehleTag(3);
    mRuf.clear();
    b.GruppeWahl();
    EXPECT_EQ(ModContCls::CAktGrp, prj->ClsGrp[3]);
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[0]);
    EXPECT_EQ(gruppenAnzeigen, 1);
    EXPECT_EQ(Rufe(":"), (QStringList{"Daten:G3", "Kontur:G3", "Grafik:G3"}));
    ModClass::PrjSeiten.GruppeAnzeigen.Entfernen(this);
    ModClass::PfadSeiten.PfadAnzeigen.Entfernen(this);
}

TEST_F(Bearb, GroupWithoutPaths)
{
    MitProjektdatei();
    auto& b = *ModContCls::ContBearb;
    auto prj = Projekt();
    // In a project with paths, a group without one makes path 0 current.
    prj->ClsPfad[2]->GrpNr = 3;
    WaehleTag(0);
    b.GruppeWahl();
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[0]);

    // A project without paths keeps a fresh empty path.
    prj->ClsPfad.clear();
    ModContCls::CAktPfad.reset();
    WaehleTag(3);
    b.GruppeWahl();
    EXPECT_EQ(ModContCls::CAktGrp, prj->ClsGrp[3]);
    ASSERT_TRUE(ModContCls::CAktPfad);
    EXPECT_TRUE(prj->ClsPfad.empty());
    EXPECT_EQ(ModContCls::CAktPfad->LastVec(), -1);
}

TEST_F(Bearb, CaptionsAndTheSubPagesInOrder)
{
    MitProjektdatei();
    auto& b = *ModContCls::ContBearb;
    auto& h = Kavel::Seiten::Hooks;
    QStringList reihe;
    auto merke = [&](const char* n) { return [&reihe, n] { reihe << QString::fromLatin1(n); }; };
    h.Bearb.GruppeSprache = merke("Gruppe");
    h.Bearb.TextSprache = merke("Text");
    h.Bearb.ImportSprache = merke("Import");
    h.Pfad.DatenSprache = merke("Daten");
    h.Pfad.KonturSprache = merke("Kontur");
    h.Pfad.GrafikSprache = merke("Grafik");
    h.Pfad.SortierenSprache = merke("Sortieren");
    h.Bearb.KopierenSprache = merke("Kopieren");
    h.Bearb.ProjektSprache = merke("Projekt");
    for (int32_t spr : {1, 0}) {
        ModContCls::Cfg.Spr = spr;
        reihe.clear();
        b.SpracheEinstellen();
        EXPECT_EQ(reihe, (QStringList{"Gruppe", "Text", "Import", "Daten", "Kontur", "Grafik", "Sortieren",
                                      "Kopieren"}))
            << "the project page is captioned by the main window";
        QStringList bearb, pfad;
        for (const auto& k : b.ButBearbMenu)
            bearb << k->Caption();
        for (const auto& k : ModContCls::ContPfadMenu->ButPfadMenu)
            pfad << k->Caption();
        EXPECT_EQ(bearb, spr ? QStringList({"Project", "Path", "Group", "Text"})
                             : QStringList({"Projekt", "Pfad", "Gruppe", "Text"}));
        EXPECT_EQ(pfad, spr ? QStringList({"Data", "Contour", "Graphics", "Sorting"})
                            : QStringList({"Daten", "Kontur", "Grafik", "Sortieren"}));
    }
}

// ---- path sub-menu ----

TEST_F(Bearb, PathMenuMovesItsMarkFromTheLastButton)
{
    MitProjektdatei();
    auto& pm = *ModContCls::ContPfadMenu;
    const QColor standard(221, 221, 221);
    EXPECT_EQ(pm.LetztIdx, -1);
    pm.setIndexPfadMenu(2);
    EXPECT_EQ(Farbe(pm.CButPfadMenu[2]), Gewaehlt);
    EXPECT_EQ(Farbe(pm.CButPfadMenu[0]), standard) << "the first switch resets no button";
    pm.setIndexPfadMenu(3);
    EXPECT_EQ(Farbe(pm.CButPfadMenu[2]), Normal);
    EXPECT_EQ(Farbe(pm.CButPfadMenu[3]), Gewaehlt);
    EXPECT_EQ(Farbe(pm.CButPfadMenu[0]), standard);
    pm.setIndexPfadMenu(3);
    EXPECT_EQ(Farbe(pm.CButPfadMenu[3]), Gewaehlt) << "the page shown again stays marked";
    for (int32_t v : {-1, 4}) {
        pm.setIndexPfadMenu(v);
        EXPECT_EQ(pm.IndexPfadMenu(), 3);
        EXPECT_EQ(pm.LetztIdx, 3);
    }
}

TEST_F(Bearb, PathPagesSetTheirToolModes)
{
    MitProjektdatei();
    auto& pm = *ModContCls::ContPfadMenu;
    Projekt();
    struct Fall {
        int32_t v;
        int64_t modus;
        QString ruf;
    };
    const Fall faelle[] = {{0, 19, ""}, {1, 19, "IndexButKontur(7)"}, {2, 0, ""}, {3, 0, "BereichAuswaehlen(-1)"}};
    for (const Fall& f : faelle) {
        ModZeich::ZeichPar.SortWkzNr = 5;
        ModDiverses::ZeichFkt = 99;
        mRuf.clear();
        pm.setIndexPfadMenu(f.v);
        EXPECT_EQ(ModContCls::ContBearb->PagePfad->currentIndex(), f.v);
        EXPECT_EQ(ModDiverses::ZeichFkt, f.modus) << f.v;
        EXPECT_EQ(mRuf.mid(0, 2), (QStringList{"DatenAendern(0)", "KonturAendern(0)"})) << f.v;
        EXPECT_EQ(Rufe("IndexButKontur|BereichAuswaehlen").join(u' '), f.ruf) << f.v;
        if (f.v == 3) {
            EXPECT_EQ(ModZeich::ZeichPar.SortWkzNr, -1);
        }
    }
}

TEST_F(Bearb, GroupCheckOnTheEditingPagesOnly)
{
    MitProjektdatei();
    auto& pm = *ModContCls::ContPfadMenu;
    auto prj = Projekt();
    for (int32_t v : {0, 1, 2, 3}) {
        ModContCls::CAktGrp = prj->ClsGrp[1]; // the fret board
        ModContCls::CAktPfad = prj->ClsPfad[0];
        pm.setIndexPfadMenu(v);
        if (v < 3) {
            EXPECT_EQ(ModContCls::CAktGrp, prj->ClsGrp[0]) << v;
            EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[2]) << v;
        } else {
            EXPECT_EQ(ModContCls::CAktGrp, prj->ClsGrp[1]) << "the milling-order page makes no group check";
        }
    }
}

TEST_F(Bearb, PathMenuReleaseClearsTheToolIconsOfItsPage)
{
    MitProjektdatei();
    auto& pm = *ModContCls::ContPfadMenu;
    std::vector<int32_t> sortIcons;
    ModZeich::Seiten.SortIndexBut = [&](int32_t i) { sortIcons.push_back(i); };
    Klick(pm.CButPfadMenu[2]);
    EXPECT_EQ(Rufe("IndexButGrafik"), QStringList{"IndexButGrafik(-1)"});
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    Klick(pm.CButPfadMenu[3]);
    EXPECT_EQ(sortIcons, std::vector<int32_t>{-1});
    mRuf.clear();
    Klick(pm.CButPfadMenu[1]);
    EXPECT_TRUE(Rufe("IndexButGrafik").isEmpty());
    EXPECT_EQ(sortIcons.size(), 1u);
    EXPECT_FALSE(ModDiverses::FilePrjBak[0].isEmpty()) << "every release takes a snapshot when the project differs";
    ModZeich::Seiten.SortIndexBut = nullptr;
}

// ---- project load and display ----

TEST_F(Bearb, LoadedProjectStartsAtTheFirstEntryOfEveryMenu)
{
    MitProjektdatei();
    QStringList menus;
    auto& h = Kavel::Seiten::Hooks;
    h.Bearb.IndexButTextMenu = [&](int32_t n) { menus << QStringLiteral("Text%1").arg(n); };
    h.Nutzen.IndexButNutzenMenu = [&](int32_t n) { menus << QStringLiteral("Nutzen%1").arg(n); };
    h.Werkz.IndexButWkzMenu = [&](int32_t n) { menus << QStringLiteral("Werkz%1").arg(n); };
    h.Maschine.IndexButMaschMenu = [&](int32_t n) { menus << QStringLiteral("Masch%1").arg(n); };
    // A project file to load.
    ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
    ModDiverses::PrjSpeichern(true);
    ASSERT_TRUE(QFile::exists(mWurzel + QStringLiteral("/PRJ/Teil.Kavel")));

    ModContCls::ContBearb->setIndexBearbMenu(2);
    ModContCls::ContPfadMenu->setIndexPfadMenu(3);
    ModDiverses::PrjLaden();
    EXPECT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 0);
    EXPECT_EQ(ModContCls::ContPfadMenu->IndexPfadMenu(), 0);
    EXPECT_EQ(menus, (QStringList{"Text0", "Nutzen0", "Werkz0", "Masch0"}));
}

TEST_F(Bearb, ProjectDisplayOfAFreshImportOpensTheColourTable)
{
    Container_Menu& m = MitProjektdatei();
    auto prj = ModContCls::CPrj;
    prj->HatSpezFkt = 1;
    m.SpezFktButAnzeigen(false);
    EXPECT_FALSE(m.ButMenu[6]->Enabled());
    prj->ImportFormat = 2;
    prj->DatenAnzeigen();
    EXPECT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 4);
    EXPECT_EQ(ModDiverses::IdxBearbPan(), 4);
    EXPECT_TRUE(m.ButMenu[6]->Enabled()) << "the project display ends with the special menu";
    prj->ImportFormat = 0;
    ModContCls::ContBearb->setIndexBearbMenu(0);
    prj->DatenAnzeigen();
    EXPECT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 0);
}

}

// ---- undo ----

// Three changes on the project page, each followed by a page change, are
// three steps back: "Zurück" takes them back newest first, the pages show
// each project taken back, and after the third the button is grey.
TEST_F(Bearb, BackTakesBackThreeChangesOfTheProjectPage)
{
    Container_Menu& m = MitProjektdatei();
    Kavel::Kavel& k = *mFenster;
    k.show();
    k.activateWindow();
    QApplication::setActiveWindow(&k);
    ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
    auto& b = *ModContCls::ContBearb;
    auto prj = ModContCls::CPrj;
    prj->SetGroesseX(100000);
    prj->SetGroesseY(50000);
    prj->GroesseZ = 10000;
    ModDiverses::PrjGeandert = true;
    Klick(m.CButMenu[1]);
    Klick(b.CButBearbMenu[0]);
    auto* seite = ModContCls::ContProjekt;
    ASSERT_TRUE(seite);
    using Stand = std::array<int32_t, 3>;
    const auto stand = [] {
        const auto p = ModContCls::CPrj;
        return Stand{p->GroesseX(), p->GroesseY(), p->GroesseZ};
    };
    // Types into a field of the project page and leaves it, then goes to the
    // group page and back.
    const auto aendern = [&](QLineEdit* feld, const QString& text) {
        feld->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), feld);
        feld->setText(text);
        feld->clearFocus();
        QApplication::processEvents();
        Klick(b.CButBearbMenu[2]);
        Klick(b.CButBearbMenu[0]);
    };
    ASSERT_NO_FATAL_FAILURE(aendern(seite->TextPrjGroesse[2], QStringLiteral("12")));
    ASSERT_NO_FATAL_FAILURE(aendern(seite->TextPrjGroesse[1], QStringLiteral("55")));
    ASSERT_NO_FATAL_FAILURE(aendern(seite->TextPrjGroesse[0], QStringLiteral("120")));
    ASSERT_EQ(stand(), (Stand{120000, 55000, 12000}));

    for (const Stand& erwartet : {Stand{100000, 55000, 12000}, Stand{100000, 50000, 12000}, Stand{100000, 50000, 10000}}) {
        SCOPED_TRACE(erwartet[0] + erwartet[1] + erwartet[2]);
        ASSERT_TRUE(k.ButZurueck->Enabled());
        Klick(k.CButZurueck);
        EXPECT_EQ(stand(), erwartet);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(seite->TextPrjGroesse[i]->text(), ModEingabe::Fmt2Genau(erwartet[i]));
    }
    EXPECT_FALSE(k.ButZurueck->Enabled()) << "the project as first shown is the oldest copy";
}

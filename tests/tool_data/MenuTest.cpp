// The menu buttons and icon rows of the tool data page, driven by clicks and
// answered through the popup seam.
#include "WkzDatenUmgebung.h"

using namespace WkzDatenTest;

namespace {

class Menues : public WkzDatenFixture {};

TEST_F(Menues, WerkzeugTypMitHakenUndMagazinSperrt)
{
    auto& w = Waehle(3);
    mWahl = nullptr;
    Klick(Daten().CButWkzTyp);
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups[0]),
              (QStringList{"Kontur", "Fräser*", "Stichel", "Radiusfr.", "Bohrer", "Säge", "Laser"}));
    for (int32_t i = 0; i <= 6; ++i)
        EXPECT_EQ(mPopups[0].Eintraege[size_t(i)].Tag, i);
    EXPECT_EQ(w.WkzTyp(), 1) << "a dismissed menu changes nothing";
    EXPECT_FALSE(ModDiverses::WkzGeandert);

    // A saw: the drive follows, the caption and the list row too.
    WaehleTag(5);
    Klick(Daten().CButWkzTyp);
    EXPECT_EQ(w.WkzTyp(), 5);
    EXPECT_EQ(w.CMot, ModContCls::CMas->CMotSaege);
    EXPECT_EQ(Daten().ButWkzTyp->Caption(), QStringLiteral("Säge"));
    EXPECT_EQ(Daten().LabDurchmBreite->text(), QStringLiteral("Breite"));
    EXPECT_EQ(Seite().ListWkz->item(3, 2)->text(), QStringLiteral("Säge"));
    EXPECT_TRUE(ModDiverses::WkzGeandert);

    // With a magazine the saw and the laser are greyed; choosing the marked
    // type again still counts as a change.
    ModContCls::CWW->Typ = 1;
    w.SetWkzTyp(1);
    Waehle(3);
    WaehleTag(1);
    Klick(Daten().CButWkzTyp);
    EXPECT_EQ(Eintraege(mPopups.back()),
              (QStringList{"Kontur", "Fräser*", "Stichel", "Radiusfr.", "Bohrer", "Säge(x)", "Laser(x)"}));
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    ModContCls::CWW->Typ = 0;
}

TEST_F(Menues, ZVorschubAchtzehnProzentwerte)
{
    auto& w = Waehle(2);
    WaehleTag(15); // 160 %
    Klick(Daten().CButVorsZProz);
    ASSERT_EQ(mPopups.size(), 1u);
    const QStringList e = Eintraege(mPopups[0]);
    ASSERT_EQ(e.size(), 18);
    EXPECT_EQ(e[4], QStringLiteral("50 %*"));
    EXPECT_FALSE(e.contains(QStringLiteral("170 %")));
    EXPECT_FALSE(e.contains(QStringLiteral("190 %")));
    EXPECT_EQ(e.last(), QStringLiteral("200 %"));
    EXPECT_EQ(w.VorschZProz, 160);
    EXPECT_EQ(Daten().ButVorsZProz->Caption(), QStringLiteral("160 %"));
    EXPECT_EQ(Daten().TextDatVorschZ->text(), QStringLiteral("32.0"));
    EXPECT_TRUE(ModDiverses::WkzGeandert);

    // A percentage the tool table may hold between the steps is offered in
    // its place, checked, and can be chosen again; one beyond the range is
    // not offered.
    struct Fall {
        int32_t gespeichert;
        int32_t nach; // the entry after it, -1 none offered
    };
    for (const Fall f : {Fall{137, 140}, Fall{170, 180}, Fall{11, 20}, Fall{250, -1}}) {
        SCOPED_TRACE(f.gespeichert);
        w.VorschZProz = f.gespeichert;
        mWahl = nullptr;
        Klick(Daten().CButVorsZProz);
        const QStringList l = Eintraege(mPopups.back());
        const QString eintrag = QString::number(f.gespeichert) + QStringLiteral(" %*");
        if (f.nach < 0) {
            EXPECT_EQ(l.size(), 18);
            for (const auto& t : l)
                EXPECT_FALSE(t.endsWith(u'*')) << t.toStdString();
            continue;
        }
        ASSERT_EQ(l.size(), 19);
        const qsizetype i = l.indexOf(eintrag);
        ASSERT_GE(i, 1) << l.join(u',').toStdString();
        EXPECT_EQ(l[i + 1], QString::number(f.nach) + QStringLiteral(" %"));
        WaehleTag(int32_t(i));
        Klick(Daten().CButVorsZProz);
        EXPECT_EQ(w.VorschZProz, f.gespeichert);
        EXPECT_EQ(Daten().ButVorsZProz->Caption(), QString::number(f.gespeichert) + QStringLiteral(" %"));
    }

    // A drill shows 100 % after the display and has no percent button.
    w.SetWkzTyp(4);
    w.DatenAnzeigen();
    EXPECT_EQ(w.VorschZProz, 100);
    EXPECT_EQ(Daten().ButVorsZProz->Caption(), QStringLiteral("100 %"));
    EXPECT_FALSE(Daten().ButVorsZProz->Enabled());
}

TEST_F(Menues, SchneidenUndKuehlmittel)
{
    auto& w = Waehle(2);
    WaehleTag(4);
    Klick(Daten().CButAnzSchneiden);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"1", "2*", "3", "4"}));
    EXPECT_EQ(w.AnzSchneiden, 4);
    EXPECT_EQ(Daten().ButAnzSchneiden->Caption(), QStringLiteral("4"));
    // 20 mm/s at 12000 1/min with four edges: 0.025 mm per edge.
    EXPECT_EQ(Daten().TextDatAnzSchneiden->text(), QStringLiteral(".025"));

    WaehleTag(1);
    Klick(Daten().CButKuehlmittel);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"Aus*", "Ein"}));
    EXPECT_EQ(w.Kuehlmittel, 1);
    EXPECT_EQ(Daten().ButKuehlmittel->Caption(), QStringLiteral("Ein"));

    // Drills, saws, lasers and contours show no cutting edges.
    for (int32_t typ : {0, 4, 5, 6}) {
        w.SetWkzTyp(typ);
        w.DatenAnzeigen();
        EXPECT_TRUE(Daten().ButAnzSchneiden->Caption().isEmpty()) << typ;
        EXPECT_FALSE(Daten().ButAnzSchneiden->Enabled()) << typ;
    }
}

TEST_F(Menues, NachbearbeitungUndSchlichtenXY)
{
    auto& w = Waehle(2);
    // A value no row holds (read from a file): no mark, empty caption; a
    // choice replaces it.
    w.VorgNachBearb = 7;
    w.VorgGanzSchlichtXY = 2;
    w.DatenAnzeigen();
    EXPECT_TRUE(Daten().ButNachBearb->Caption().isEmpty());
    EXPECT_TRUE(Daten().ButGanzSchlichtXY->Caption().isEmpty());
    WaehleTag(3);
    Klick(Daten().CButNachBearb);
    EXPECT_EQ(Eintraege(mPopups.back()),
              (QStringList{"Aus", "Fertig-Rückwärts", "Abstech-Rückwärts", "Fertig-Vorwärts", "Abstech-Vorwärts"}));
    EXPECT_EQ(w.VorgNachBearb, 3);
    EXPECT_EQ(Daten().ButNachBearb->Caption(), QStringLiteral("Fertig-Vorwärts"));
    WaehleTag(1);
    Klick(Daten().CButGanzSchlichtXY);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"Wie Abstechen", "Ganze Tiefe"}));
    EXPECT_EQ(w.VorgGanzSchlichtXY, 1);
    EXPECT_EQ(Daten().ButGanzSchlichtXY->Caption(), QStringLiteral("Ganze Tiefe"));

    // The marked row again still marks the change.
    ModDiverses::WkzGeandert = false;
    Klick(Daten().CButGanzSchlichtXY);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"Wie Abstechen", "Ganze Tiefe*"}));
    EXPECT_TRUE(ModDiverses::WkzGeandert);

    // Dismissed: nothing.
    mWahl = nullptr;
    ModDiverses::WkzGeandert = false;
    Klick(Daten().CButNachBearb);
    EXPECT_EQ(w.VorgNachBearb, 3);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(Menues, IkonenMarkierenUndMerkenDenLetztenWert)
{
    auto& w = Waehle(2);
    auto& d = Daten();
    auto marken = [](const auto& icons) {
        QString s;
        for (const auto& i : icons)
            s += QString::number(i->Mark());
        return s;
    };
    Klick(d.CIcoVorgEintauch[2]);
    EXPECT_EQ(w.Eintauchen, 2);
    EXPECT_EQ(marken(d.IcoVorgEintauch), QStringLiteral("0010"));
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    Klick(d.CIcoVorgBuendig[1]);
    EXPECT_EQ(w.VorgBuendig, 1);
    EXPECT_EQ(marken(d.IcoVorgBuendig), QStringLiteral("01"));
    Klick(d.CIcoVorgEckeInnen[1]);
    EXPECT_EQ(w.VorgEckeInnen, 1);
    EXPECT_EQ(marken(d.IcoVorgEckeInnen), QStringLiteral("01"));

    // The same value again does nothing; -1 marks none.
    d.IcoVorgBuendig[0]->setMark(1);
    d.setIndexButBuendig(1);
    EXPECT_EQ(marken(d.IcoVorgBuendig), QStringLiteral("11"));
    d.setIndexButBuendig(-1);
    EXPECT_EQ(marken(d.IcoVorgBuendig), QStringLiteral("00"));

    // The symbols change nothing.
    ModDiverses::WkzGeandert = false;
    for (Canvas* c : d.CIcoVorgabe)
        Klick(c);
    Klick(d.CIcoVorgEckeAussen);
    EXPECT_FALSE(ModDiverses::WkzGeandert);

    // A laser: plunge 0 marked in its disabled group.
    w.SetWkzTyp(6);
    w.DatenAnzeigen();
    EXPECT_EQ(w.Eintauchen, 0);
    EXPECT_EQ(marken(d.IcoVorgEintauch), QStringLiteral("1000"));
    EXPECT_FALSE(d.GrpEintauch->isEnabled());
}

TEST_F(Menues, PressAufSymbolUebernimmtOffenesFeld)
{
    auto& w = Waehle(2);
    Daten().TextVorgAussenRad->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(Daten().TextVorgAussenRad->hasFocus());
    Daten().TextVorgAussenRad->setText(QStringLiteral("1.5"));
    Maus(Daten().CIcoVorgEckeAussen, QEvent::MouseButtonPress);
    EXPECT_EQ(w.VorgEckeAbrunden, 1500);
    Maus(Daten().CIcoVorgEckeAussen, QEvent::MouseButtonRelease);
}

struct FreigabeFall {
    int32_t typ;
    bool voreinst, schlicht, eintauch, nachb, knoepfe, schlTypGrp;
};

TEST_F(Menues, FreigabeNachTyp)
{
    const FreigabeFall faelle[] = {
        {0, false, false, false, false, false, false}, {1, true, true, true, true, true, true},
        {2, true, true, true, true, true, true},      {3, true, true, true, true, true, true},
        {4, true, false, false, false, false, false},   {5, true, false, false, false, true, false},
        {6, true, true, false, false, false, true},
    };
    auto& d = Daten();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.typ);
        ModContCls::ClsWkz[7]->SetWkzTyp(f.typ);
        Waehle(7);
        EXPECT_EQ(d.CanvWkzDat(), f.voreinst);
        EXPECT_EQ(d.GrpVoreinst->isEnabled(), f.voreinst);
        EXPECT_EQ(Seite().GrpKor->isEnabled(), f.typ != 0) << "the correction group follows";
        EXPECT_EQ(d.GrpAbrund->isEnabled(), f.schlicht);
        EXPECT_EQ(d.TextVorgSchlichtXY->isEnabled(), f.schlicht);
        EXPECT_EQ(d.TextVorgSchlichtXY->text().isEmpty(), !f.schlicht);
        EXPECT_EQ(d.GrpEintauch->isEnabled(), f.eintauch);
        EXPECT_EQ(d.GrpNachbearb->isEnabled(), f.nachb);
        EXPECT_EQ(d.GrpSchlTyp->isEnabled(), f.schlTypGrp);
        EXPECT_EQ(d.ButNachBearb->Enabled(), f.knoepfe);
        EXPECT_EQ(d.ButGanzSchlichtXY->Enabled(), f.knoepfe);
        EXPECT_EQ(d.TextVorgTiefe->text().isEmpty(), !f.voreinst);
    }
    // Tool 0 disables the type group as well.
    Waehle(0);
    EXPECT_FALSE(d.GrpTyp->isEnabled());
    EXPECT_FALSE(d.GrpDaten->isEnabled());
    // A locked tool: no type change, no diameter, the feed stays editable.
    ModContCls::ClsWkz[7]->SetWkzTyp(2);
    ModContCls::ClsWkz[7]->Verriegelt = true;
    Waehle(7);
    EXPECT_FALSE(d.ButWkzTyp->Enabled());
    EXPECT_FALSE(d.TextDatDurchm->isEnabled());
    EXPECT_FALSE(d.GrpStichel->isEnabled());
    EXPECT_TRUE(d.TextDatVorschXY->isEnabled());
    ModContCls::ClsWkz[7]->Verriegelt = false;
}

TEST_F(Menues, HilfeCodesDerSteuerelemente)
{
    auto& d = Daten();
    const std::pair<QWidget*, int32_t> faelle[] = {
        {d.TextVorgTiefe, 1},       {d.TextVorgAbstech, 1},     {d.CIcoVorgabe[0], 1},   {d.CIcoVorgabe[1], 1},
        {d.TextVorgSchlichtXY, 3},  {d.TextVorgSchlichtZ, 3},   {d.CIcoVorgabe[2], 3},   {d.CIcoVorgabe[3], 3},
        {d.CButGanzSchlichtXY, 5},  {d.CButNachBearb, 6},       {d.TextVorgAussenRad, 15}, {d.CIcoVorgEckeAussen, 15},
        {d.CIcoVorgEckeInnen[1], 16}, {d.CIcoVorgBuendig[0], 31}, {d.CIcoVorgEintauch[3], 35}, {d.CButWkzTyp, 40},
        {d.TextDatDurchm, 40},      {d.TextDatSpitzenWinkel, 40},
    };
    for (const auto& [w, code] : faelle)
        EXPECT_EQ(ModDiverses::HilfeCode(w), std::optional<int32_t>(code));
    EXPECT_FALSE(ModDiverses::HilfeCode(d.TextDatVorschXY).has_value());
    EXPECT_FALSE(ModDiverses::HilfeCode(d.CButKuehlmittel).has_value());
}

}

namespace {

TEST_F(Menues, SeiteIstFeld0DerWerkzeugseite)
{
    auto& d = Daten();
    EXPECT_EQ(d.parentWidget(), Seite().PageWkz->widget(0));
    EXPECT_EQ(d.geometry(), QRect(0, 0, 335, 505));
    // The tab "Daten" shows it, "Magazin" the other panel (offered for a
    // machine with a magazine).
    ModContCls::CWW->Typ = 1;
    ModContCls::CWW->DatenAnzeigen();
    Klick(Seite().CButWkzMenu[1]);
    EXPECT_FALSE(d.isVisible());
    Klick(Seite().CButWkzMenu[0]);
    EXPECT_TRUE(d.isVisible());
    // The last group box ends 30 pixels above the page's bottom.
    EXPECT_EQ(d.GrpSchlTyp->geometry().bottom() + 1, 475);
    EXPECT_EQ(d.VorsZProzTab.size(), 18u);
}

}

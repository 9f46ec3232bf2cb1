// Every key the project's writer writes goes through the one range table
// (core/Wertebereich.h). Projects of every kind the program makes, saved by
// the program in its window: a drawing with groups, paths of their own
// values and a perforation bridge, a text, copies and a free zero point; a
// fret board on its scale and on a grid; a neck. Their files hold no key
// the table lacks and no number beyond its range; and each number of such
// a file changed by hand beyond its range, below and above, opens held
// within it and named in the reader's one message.
#include "menus/MenuMitFonts.h"

#include "common/MensZustand.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "model/ClassNutzen.h"
#include "model/ClassMensur.h"
#include "model/ClassVector.h"
#include "model/ModNutzen.h"
#include "neck/HalsUmgebung.h"
#include "pages/edit/Container_Gruppe.h"
#include "text/ClassText.h"

#include <QDir>
#include <set>

using namespace MenuTest;

namespace {

enum class Art { Teile, Mensur, Raster, Hals };

std::string ArtName(const ::testing::TestParamInfo<Art>& i)
{
    switch (i.param) {
    case Art::Teile: return "Teile";
    case Art::Mensur: return "Mensur";
    case Art::Raster: return "Raster";
    case Art::Hals: return "Hals";
    }
    return "?";
}

// A line of a file: its key and its value.
struct Zeile {
    QString key, wert, roh;
};

std::vector<Zeile> Zeilen(const QString& datei)
{
    std::vector<Zeile> z;
    for (const QString& l : TestHilfe::DateiZeilen(datei)) {
        const qsizetype d = l.indexOf(u':');
        z.push_back({d < 0 ? l : l.left(d), d < 0 ? QString() : l.mid(d + 1), l});
    }
    return z;
}

// The file of these lines, with the value of line i replaced.
QByteArray Text(const std::vector<Zeile>& zeilen, size_t i, const QString& wert)
{
    QByteArray t;
    for (size_t k = 0; k < zeilen.size(); ++k) {
        t += (k == i ? zeilen[k].key + u':' + wert : zeilen[k].roh).toUtf8() + '\n';
    }
    return t;
}

// The keys the reader's one message about the file names as replaced.
QStringList Genannt(const QStringList& meldungen, const QString& datei)
{
    QStringList keys;
    for (const QString& m : meldungen) {
        const qsizetype i = m.lastIndexOf(QStringLiteral("Ersetzt durch Vorgabe oder nächste Grenze: "));
        if (i >= 0 && m.contains(datei))
            keys += m.mid(m.indexOf(u':', i) + 2).split(QStringLiteral(", "));
    }
    return keys;
}

// The numbers of a value within the parts' ranges of its table entry.
testing::AssertionResult ImBereich(const ModBereich::PrjSchluessel& s, const QString& wert)
{
    const QStringList teile = wert.split(u',');
    const size_t n = s.Art == ModBereich::Inhalt::Zahl ? 1 : s.Teile;
    if (size_t(teile.size()) > n)
        return testing::AssertionFailure() << "more parts than " << n;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const auto z = ModBereich::GanzeZahl(teile[i].toUtf8());
        const auto& b = s.Bereiche[size_t(i)];
        if (!z || !b.Enthaelt(*z))
            return testing::AssertionFailure() << "part " << i << " beyond " << b.Min << " ... " << b.Max;
    }
    return testing::AssertionSuccess();
}

class SchluesselTabelle : public MenuMitFonts, public ::testing::WithParamInterface<Art> {
protected:
    void TearDown() override
    {
        MenuMitFonts::TearDown();
        TestHilfe::MensZuruecksetzen();
        ModContCls::Nutz = ModContCls::structNutz{};
        ModNutzen::Gitter = ModNutzen::NutzGitter{};
    }

    std::shared_ptr<ModClass::ClassPfad> Pfad(int32_t grp, int32_t wkz, std::initializer_list<std::array<int32_t, 3>> punkte)
    {
        auto p = ModContCls::CPrj->AddPfad();
        p->GrpNr = grp;
        p->SetWkzNr(wkz);
        for (const auto& [x, y, perfor] : punkte) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = x;
            v->Y = y;
            v->Perfor = perfor;
            p->CVec.push_back(v);
        }
        return p;
    }

    // The drawing: every value of the project's own record, groups, paths
    // with their own values, a text and copies.
    void Teile(ModClass::ClassPrj& p)
    {
        auto& fraeser = *ModContCls::ClsWkz[3];
        fraeser.SetWkzTyp(1);
        fraeser.Radius = 1500;
        fraeser.VorgTiefe = 3000;
        fraeser.VorgAbstechen = 1000;
        fraeser.VorschXY = 20000;
        fraeser.DrehzUpm = 18000;
        fraeser.VorgEckeInnen = 1;
        fraeser.VorgBuendig = 1;
        fraeser.Ausspitzen = 1;
        auto& stichel = *ModContCls::ClsWkz[5];
        stichel.SetWkzTyp(2);
        stichel.Radius = 1000;
        stichel.SpitzenWinkel = 60;
        stichel.VorgTiefe = 500;

        p.Beschreibung = QStringLiteral("Deckel mit Steg");
        p.SetGroesseX(120000);
        p.SetGroesseY(80000);
        p.GroesseZ = 6000;
        p.MatPos = {20000, 10000};
        p.GesMat = {300000, 200000};
        p.EckePos = {5000, 6000};
        p.PerforBreite = 2;
        p.PerforTiefe = 1500;
        p.RandTyp = 1;
        p.HilfLin[0] = {10000, -1, -1, -1, -1};
        p.HilfLin[1] = {-1, -1, 20000, -1, -1};
        p.ImportFormat = 1;
        p.NullpMatNutz = 1;
        p.SetNullpunktPos({4000, 5000});
        auto g = p.AddGruppe();
        g->GrpName = QStringLiteral("Deckel");
        g->GrpPos = {30000, 20000};
        g->WkzNr = 3;

        auto a = Pfad(1, 3, {{10000, 10000, 0}, {60000, 10000, 1}, {60000, 40000, 0}, {10000, 40000, 0}, {10000, 10000, 0}});
        a->PfadTyp = 1;
        a->SetWkzTiefe(2000);
        a->SetWkzAbstechen(500);
        a->SetWkzSchlichtXY(200);
        a->SetWkzSchlichtZ(100);
        a->mWkzEckeAbrunden = 300;
        a->mWkzEckeInnen = 1;
        a->mWkzBuendig = 1;
        a->mWkzGanzSchlichtXY = 1;
        a->mWkzNachBearb = 2;
        a->WkzFrsPos = 1;
        a->WkzEilTiefe = 100;
        a->WkzVorschubProz = 80;
        a->ImpFarbNr = 4;
        auto tasche = Pfad(0, 3, {{70000, 10000, 0}, {110000, 10000, 0}, {110000, 30000, 0}, {70000, 10000, 0}});
        tasche->PfadTyp = 1;
        tasche->Tasche = 1;
        tasche->IstKeineInsel = 1;
        auto kreis = Pfad(0, 5, {{90000, 60000, 0}});
        kreis->PfadTyp = 2;

        auto t = p.AddText();
        t->Txt = QStringLiteral("AB");
        t->SetWkzNr(5);
        t->Hoehe = 6000;
        t->Pos = {20000, 60000};
        t->HotSpot = {-1, 1};
        t->Winkel = 1;
        t->Kursiv = 1;
        t->WkzFrsPos = -1;
        t->SetWkzTiefe(300);
        t->WkzEilTiefe = 50;

        auto& n = ModContCls::Nutz;
        n.ColRowOfs = {125000, 85000};
        n.PaarOfs = {125000, 0};
        n.Reihenfolge = 2;
        ModNutzen::Berechnen(p, n, ModNutzen::Gitter);
        ASSERT_EQ(ModNutzen::Gitter.ClsNutzen.size(), 4u);
        ModNutzen::Gitter.ClsNutzen[2]->Gesperrt = 1;
        ModNutzen::Berechnen(p, n, ModNutzen::Gitter);
        p.NullpNutzNr = 1;
    }

    // The fret board of the page, on a scale or on a grid.
    void Brett(ModClass::ClassPrj& p, int32_t modus)
    {
        auto& saege = *ModContCls::ClsWkz[4];
        saege.SetWkzTyp(5);
        saege.Radius = 400;
        saege.VorgTiefe = 2500;
        ModContCls::CMas->VerfahrWegMax[0] = 800000;
        p.SetGroesseX(500000);
        p.SetGroesseY(60000);
        auto& m = ModMensur::Mens();
        m.Mensur = 648000;
        m.AnzBuende = 22;
        m.Versatz = 3000;
        m.ZusatzPos = 20000;
        m.AufLaenge = 470000;
        m.TrennTiefe = 6000;
        m.Offset = 1;
        m.Ausraeumen = 1;
        m.AnfGanzDurch = 1;
        m.Raster = 25000;
        m.RasterLaenge = 400000;
        m.RandLinks = 10000;
        m.RandUntenOben = 4000;
        ASSERT_TRUE(ModContCls::ContGruppe);
        ModContCls::ContGruppe->SpezialFktWahl(modus);
        ASSERT_EQ(p.HatSpezFkt, modus);
    }

    void Hals(ModClass::ClassPrj& p)
    {
        HalsTest::ZweiProfile(p, 4);
        ASSERT_TRUE(ModContCls::ContGruppe);
        ModContCls::ContGruppe->SpezialFktWahl(3);
        ASSERT_EQ(p.HatSpezFkt, 3) << mMeldungen.join(" | ").toStdString();
        ASSERT_TRUE(ModClass::CGH);
        ModClass::CGH->VorschSchlichten = 140;
        ModClass::CGH->AnzeigeSchliSchr = 1;
    }

    // The project of this kind, saved by the program: its file.
    QString Gespeichert()
    {
        MitProjektdatei();
        EXPECT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
        auto& p = *ModContCls::CPrj;
        switch (GetParam()) {
        case Art::Teile: Teile(p); break;
        case Art::Mensur: Brett(p, 1); break;
        case Art::Raster: Brett(p, 2); break;
        case Art::Hals: Hals(p); break;
        }
        p.Refresh();
        ModDiverses::PrjSpeichern(true);
        return mWurzel + QStringLiteral("/PRJ/Teil.Kavel");
    }

    // Keys that a project of the kind must show, so that it is one.
    QStringList Erwartet() const
    {
        switch (GetParam()) {
        case Art::Teile:
            return {"PeT", "NPX", "IpF", "HiH", "G1_PoX", "P0V1", "P0_WVP", "P1_Tas", "T0_Gro", "T0_HoS", "T0_Win",
                    "W3_VEI", "W5_SWi", "N_CRX", "N_Spe"};
        case Art::Mensur: return {"SpF", "R_Men", "R_ABu", "R_TTi", "R_AGD"};
        case Art::Raster: return {"SpF", "R_Ras", "R_RaL"};
        case Art::Hals: return {"SpF", "GH_VoS", "GH_HLa", "GH0_GNr", "GH1V2"};
        }
        return {};
    }
};

}

TEST_P(SchluesselTabelle, EveryKeyTheWriterWritesIsInTheTableWithItsValueInRange)
{
    const QString datei = Gespeichert();
    if (HasFatalFailure())
        return;
    const auto zeilen = Zeilen(datei);
    ASSERT_GT(zeilen.size(), 30u);
    QStringList keys;
    for (const auto& z : zeilen) {
        keys << z.key;
        // The marker line and the file's last line feed.
        if (&z == &zeilen.front() || (&z == &zeilen.back() && z.key.isEmpty()))
            continue;
        const auto* s = ModBereich::PrjSchluesselFinden(z.key.toUtf8());
        ASSERT_TRUE(s) << "no entry in the range table for " << z.key.toStdString();
        if (s->Art == ModBereich::Inhalt::Zahl || s->Art == ModBereich::Inhalt::Liste) {
            EXPECT_TRUE(ImBereich(*s, z.wert)) << z.key.toStdString() << ":" << z.wert.toStdString();
        }
    }
    for (const QString& k : Erwartet())
        EXPECT_TRUE(keys.contains(k)) << k.toStdString();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

TEST_P(SchluesselTabelle, EveryNumberBeyondItsRangeIsNamedAndHeldWithinIt)
{
    const QString datei = Gespeichert();
    if (HasFatalFailure())
        return;
    const auto zeilen = Zeilen(datei);
    // One key of each pattern: the records of a kind are read alike.
    std::set<const ModBereich::PrjSchluessel*> gesehen;
    int32_t geprueft = 0;
    for (size_t i = 1; i < zeilen.size(); ++i) {
        const auto* s = ModBereich::PrjSchluesselFinden(zeilen[i].key.toUtf8());
        if (!s || (s->Art != ModBereich::Inhalt::Zahl && s->Art != ModBereich::Inhalt::Liste) || !gesehen.insert(s).second)
            continue;
        const size_t teile = s->Art == ModBereich::Inhalt::Zahl ? 1 : s->Teile;
        for (const bool oben : {false, true}) {
            QStringList wert;
            for (size_t t = 0; t < teile; ++t) {
                const auto& b = s->Bereiche[t];
                wert << QString::number(oben ? int64_t(b.Max) + 1 : int64_t(b.Min) - 1);
            }
            const QString key = zeilen[i].key;
            SCOPED_TRACE(key.toStdString() + ":" + wert.join(u',').toStdString());
            TestHilfe::DateiSchreiben(datei, Text(zeilen, i, wert.join(u',')));
            mMeldungen.clear();
            ASSERT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
            // The reader's one message names the key with the file.
            EXPECT_EQ(Genannt(mMeldungen, datei).count(key), 1) << mMeldungen.join(" | ").toStdString();
            // Saved again, the key holds a value within its range.
            ModDiverses::PrjSpeichern(true);
            for (const auto& z : Zeilen(datei)) {
                if (z.key == key) {
                    EXPECT_TRUE(ImBereich(*s, z.wert)) << z.wert.toStdString();
                }
            }
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 10);
}

INSTANTIATE_TEST_SUITE_P(Projekte, SchluesselTabelle, ::testing::Values(Art::Teile, Art::Mensur, Art::Raster, Art::Hals),
                         ArtName);

#pragma once
// A project that passes every check, on a machine of 400 x 300 mm travel
// without a magazine: 100 x 50 mm, 10 mm high, tools 1 to 6 of the types 1 to
// 6 with a preset depth of 2 mm. The tests spoil one thing at a time and read
// the error list, the check's result and the field states.
#include "project/PrjFixture.h"

#include "core/ModEingabe.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassWkzWechsler.h"
#include "model/PrjTestFelder.h"

#include <QColor>
#include <QStringList>

namespace PruefTest {

using ModClass::enFeldFarbe;
using ModClass::TestFelderStruct;

// The three field states, short for the tables.
constexpr auto U = enFeldFarbe::Unveraendert;
constexpr auto W = enFeldFarbe::Weiss;
constexpr auto G = enFeldFarbe::Gelb;

// One entry of the error list as the checks write it.
inline QString E(const QString& code, const QString& auswahl, const QString& text)
{
    return code + u',' + auswahl + u'\t' + text;
}
inline QString Kopf(const QString& text)
{
    return E(QString(), QString(), text);
}
inline const QString Leer = QStringLiteral(",\t");

class PruefFixture : public PrjTest::PrjFixture {
protected:
    void SetUp() override
    {
        PrjTest::PrjFixture::SetUp();
        Zuruecksetzen();
        Sprache(0);
        ModEingabe::TxtAchse = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
        auto mas = std::make_shared<ModClass::ClassMaschine>(0);
        mas->VerfahrWegMax = {400000, 300000, 100000};
        ModContCls::CMas = mas;
        ModClass::WkzWechslerErstellen();
        for (int n = 1; n <= 6; ++n) {
            Wkz(n).SetWkzTyp(n);
            Wkz(n).Radius = 1000;
            Wkz(n).VorgTiefe = 2000;
        }
        Wkz(6).DrehzUpm = 50; // a laser at 0 % power is a finding of its own
        Prj().GroesseZ = 10000;
        Prj().GesMat = {100000, 50000};
        ModDiverses::PrjGeandert = false;
    }
    void TearDown() override
    {
        Zuruecksetzen();
        Sprache(0);
        ModEingabe::TxtAchse.clear();
        PrjTest::PrjFixture::TearDown();
    }
    static void Zuruecksetzen()
    {
        ModEingabe::Fehler.clear();
        ModEingabe::Hinweise.clear();
        ModClass::TestFelderSeiten = {};
        ModDiverses::Anzeige = {};
        ModMaschine::DrvOk = false;
        ModDiverses::LtzDatei.clear();
        ModDiverses::LtzDateiIdx = -1;
        ModMaschine::CFrsWkz.reset();
        ModMaschine::CEing.reset();
        ModContCls::CWW.reset();
    }
    static void Sprache(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
    }

    static QStringList Liste() { return ModEingabe::Fehler; }
    ModClass::TestFelderStruct& Felder() { return Prj().TestFelder; }
    static ModClass::ClassWkzWechsler& Ww() { return *ModContCls::CWW; }
    static ModClass::ClassMaschine& Mas() { return *ModContCls::CMas; }

    // A sideways magazine along X with empty stations 50 mm apart, its corner
    // station at X 200 mm, Y 100 mm, approached from `anfahren` on X; the X
    // travel with the magazine is 400 mm.
    static void SeitenMagazin(int32_t anzStationen, int32_t anfahren)
    {
        auto& w = Ww();
        w.Typ = 2;
        w.AchseEinfahren = 0;
        w.PosStationEcke = {200000, 100000};
        w.PosAnfahrenXY = anfahren;
        w.Richtung = 1;
        w.AnzStationen = anzStationen;
        w.StatAbstand = 50000;
        w.PosMaxWegXY = 400000;
        w.Station.assign(size_t(anzStationen) + 1, nullptr);
        for (int32_t s = 1; s <= anzStationen; ++s)
            w.Station[size_t(s)] = std::make_shared<ModClass::ClassWwWkz>(0);
    }

    // A group of the project named `name`, its boxes set to the given edges.
    std::shared_ptr<ModClass::ClassGruppe> Gruppe(const QString& name)
    {
        auto g = Prj().AddGruppe();
        g->GrpName = name;
        return g;
    }
    static void Box(ModClass::ClassMinMax& b, int32_t links, int32_t unten, int32_t rechts, int32_t oben)
    {
        b.Links = links;
        b.Unten = unten;
        b.Rechts = rechts;
        b.Oben = oben;
    }
    // An engraving text of the project with tool `wkz` and characters `txt`.
    std::shared_ptr<ModText::ClassText> Text(int32_t wkz, const QString& txt)
    {
        auto t = Prj().AddText();
        t->SetWkzNr(wkz);
        t->Txt = txt;
        return t;
    }
};

}

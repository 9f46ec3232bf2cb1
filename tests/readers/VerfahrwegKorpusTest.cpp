// Every project of the project's own corpora, opened and taken into the
// milling menu on machines of several travels, drive offsets and material
// positions: every position the run's lists would send, placed as the run
// places it, lies within the travel, or the travel check has a finding; and
// the check has none when every one lies within it.
#include "LeserFixture.h"

#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "model/ClassFrsCode.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "text/ClassText.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

class VerfahrwegKorpus : public LeserTest::LeserFixture {
protected:
    // The project files kept with the sources: the fuzz corpora's projects
    // and merges, the random driver's jobs and the tests' own projects.
    static QStringList Dateien()
    {
        QStringList dateien;
        const QString quelle = QStringLiteral(KAVEL_SOURCE_DIR "/");
        for (const char* ordner : {"fuzz/korpus/projekt", "fuzz/korpus/zusammenfuehren", "tools/zufallsfahrer",
                                   "tests/checks", "tests/import/daten"}) {
            const QDir dir(quelle + QString::fromLatin1(ordner));
            for (const QString& name : dir.entryList({QStringLiteral("*.Kavel")}, QDir::Files, QDir::Name))
                dateien << dir.filePath(name);
        }
        return dateien;
    }

    // The box of every position of the lists, placed independently of the
    // check (the copy's own placement, the material position, the tool's
    // drive offset): left, bottom, right, top; none when nothing is sent.
    static std::optional<std::array<int64_t, 4>> Ausdehnung(const ModClass::ClassPrj& prj)
    {
        std::vector<const ModClass::ClassPfad*> pfade;
        for (const auto& p : prj.ClsPfad)
            if (p && p->IstSpezFkt != 4)
                pfade.push_back(p.get());
        for (const auto& t : prj.ClsText)
            for (const auto& p : t->ClsPfad)
                pfade.push_back(p.get());
        std::optional<std::array<int64_t, 4>> box;
        for (const auto& n : prj.ClsNutz)
            for (const ModClass::ClassPfad* p : pfade)
                for (const auto& l : {p->ClsFrsBahnTasche, p->ClsFrsBahnSchrupp, p->ClsFrsBahnSchlicht})
                    for (const auto& r : l->FrsDat) {
                        if (r.x == PosNichtGesetzt || r.y == PosNichtGesetzt)
                            continue;
                        int64_t x = 0, y = 0;
                        n->PosPrjToMasch(int64_t(r.x), int64_t(r.y), x, y);
                        x += prj.MatPos[0] + (p->CWkz && p->CWkz->CMot ? p->CWkz->CMot->Offset[0] : 0);
                        y += prj.MatPos[1] + (p->CWkz && p->CWkz->CMot ? p->CWkz->CMot->Offset[1] : 0);
                        if (!box)
                            box = std::array<int64_t, 4>{x, y, x, y};
                        auto& b = *box;
                        b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
                    }
        return box;
    }
    // Whether one of those positions leaves the travel.
    static bool Ausserhalb(const ModClass::ClassPrj& prj, const ModClass::ClassMaschine& mas)
    {
        const auto b = Ausdehnung(prj);
        return b && ((*b)[0] < 0 || (*b)[1] < 0 || (*b)[2] > mas.VerfahrWeg(0) || (*b)[3] > mas.VerfahrWeg(1));
    }
};

}

TEST_F(VerfahrwegKorpus, EveryPositionTheRunSendsLiesWithinTheTravelOrIsAFinding)
{
    const QStringList dateien = Dateien();
    ASSERT_GE(dateien.size(), 8);
    struct Maschine {
        std::array<int32_t, 3> weg;
        int32_t offset;
        std::array<int32_t, 2> matPos;
    };
    const Maschine maschinen[] = {
        {{400000, 300000, 100000}, 0, {0, 0}},
        {{400000, 300000, 100000}, -2000, {0, 0}},
        {{400000, 300000, 100000}, 2000, {300000, 250000}},
        {{100000, 50000, 100000}, 2000, {0, 0}},
        {{60000, 40000, 100000}, 0, {1000, 500}},
    };
    int innen = 0, aussen = 0;
    for (const QString& datei : dateien) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
        const QByteArray inhalt = f.readAll();
        for (const Maschine& m : maschinen) {
            SCOPED_TRACE(datei.toStdString() + " travel " + std::to_string(m.weg[0]) + " offset "
                         + std::to_string(m.offset));
            FuzzZiele::Grundzustand();
            FontsLaden({"Outline", "Standard"});
            auto& mas = *ModContCls::CMas;
            mas.VerfahrWegMax = m.weg;
            for (const auto& mot : {mas.CMotFrs, mas.CMotSaege, mas.CMotLaser})
                mot->Offset = {m.offset, -m.offset / 2};
            ASSERT_EQ(PrjOeffnen(inhalt), ModDiverses::enDateiStatus::Geladen);
            auto& prj = Prj();
            prj.MatPos = m.matPos;
            // As the milling menu computes it.
            prj.MaschPositionenBerechnen(false);
            const bool draussen = Ausserhalb(prj, mas);
            ModEingabe::Fehler.clear();
            EXPECT_EQ(prj.Teste_PasstAufMaschine(), !draussen) << ModEingabe::Fehler.join(u'|').toStdString();
            (draussen ? aussen : innen) += 1;
        }
    }
    // Both outcomes are met, or the corpus proves nothing.
    EXPECT_GT(innen, 0);
    EXPECT_GT(aussen, 0);
}

// At the travel's very edge the check and the positions the run sends agree
// to the micrometre: each project, with every drive 2 mm off the spindle,
// placed so that its positions reach exactly from 0 to the end of the
// travel on both axes, is no finding; one micrometre further on any side,
// by the material position or by a shorter travel, is one on that axis.
TEST_F(VerfahrwegKorpus, AtTheTravelsEdgeTheCheckAgreesWithThePositionsToTheMicrometre)
{
    int geprueft = 0;
    for (const QString& datei : Dateien()) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
        const QByteArray inhalt = f.readAll();
        SCOPED_TRACE(datei.toStdString());
        FuzzZiele::Grundzustand();
        FontsLaden({"Outline", "Standard"});
        auto& mas = *ModContCls::CMas;
        for (const auto& mot : {mas.CMotFrs, mas.CMotSaege, mas.CMotLaser})
            mot->Offset = {2000, -2000};
        ASSERT_EQ(PrjOeffnen(inhalt), ModDiverses::enDateiStatus::Geladen);
        auto& prj = Prj();
        prj.MatPos = {0, 0};
        prj.MaschPositionenBerechnen(false);
        const auto b = Ausdehnung(prj);
        if (!b)
            continue;
        // Moved so that the positions start at 0, on a travel that ends
        // where they end.
        const std::array<int32_t, 2> matPos{int32_t(-(*b)[0]), int32_t(-(*b)[1])};
        const std::array<int32_t, 2> weg{int32_t((*b)[2] - (*b)[0]), int32_t((*b)[3] - (*b)[1])};
        if (weg[0] <= 0 || weg[1] <= 0)
            continue;
        const auto pruefen = [&](std::array<int32_t, 2> mp, std::array<int32_t, 2> w) {
            prj.MatPos = mp;
            mas.VerfahrWegMax[0] = w[0];
            mas.VerfahrWegMax[1] = w[1];
            ModEingabe::Fehler.clear();
            const bool ok = prj.Teste_PasstAufMaschine();
            std::array<bool, 2> achsen{};
            for (const QString& z : ModEingabe::Fehler)
                for (int a = 0; a < 2; ++a)
                    if (z.endsWith(QStringLiteral("Materialposition ") + QChar(u'X' + a)))
                        achsen[size_t(a)] = true;
            EXPECT_EQ(ok, !achsen[0] && !achsen[1]) << ModEingabe::Fehler.join(u'|').toStdString();
            return achsen;
        };
        using A = std::array<bool, 2>;
        EXPECT_EQ(pruefen(matPos, weg), (A{false, false}));
        EXPECT_EQ(pruefen({matPos[0] - 1, matPos[1]}, weg), (A{true, false}));
        EXPECT_EQ(pruefen({matPos[0] + 1, matPos[1]}, weg), (A{true, false}));
        EXPECT_EQ(pruefen({matPos[0], matPos[1] - 1}, weg), (A{false, true}));
        EXPECT_EQ(pruefen({matPos[0], matPos[1] + 1}, weg), (A{false, true}));
        EXPECT_EQ(pruefen(matPos, {weg[0] - 1, weg[1] - 1}), (A{true, true}));
        ++geprueft;
    }
    // Texts among them, or the strokes would not be met.
    EXPECT_GE(geprueft, 8);
}

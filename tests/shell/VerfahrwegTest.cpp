// Nothing beyond the machine's travel reaches the board, through the whole
// window on the board simulator: the travel check judges the positions the
// run sends (a drive's offset, a text's strokes), its findings name what
// leaves the travel and lead to a field that mends it, and the sending
// itself refuses a position beyond the travel that no check judged. Nor
// does a text's cut beyond the material, which the material check judges
// by its strokes.
#include "LaufMitBoard.h"

#include "app/Container_Bearb.h"
#include "app/Container_PfadMenu.h"
#include "app/KavelSeitenHooks.h"
#include "common/FehlerListeBild.h"
#include "common/TextKanten.h"
#include "fuzz/FuzzZiele.h"
#include "model/Rechenumfang.h"
#include "pages/edit/Container_Kontur.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
#include "pages/machine/Container_MaschFrsMot.h"
#include "pages/machine/Container_Maschine.h"
#include "pages/milling/Container_FrsAuswahl.h"
#include "pages/milling/Container_FrsMenu.h"
#include "pages/tools/Container_Werkz.h"
#include "text/ClassText.h"

#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <utility>

using namespace LaufTest;

namespace {

class Verfahrweg : public LaufMitBoard {
protected:
    // The window started with a project file of one laser line from
    // (0, 50) to (`ende`, 50) mm on a 300 x 100 mm sheet, on the connected,
    // homed board of 300 x 200 mm travel.
    void Bereit(int32_t ende) { Bereit({{0, 50000, ende, 50000}}); }
    // The same with a laser line for each entry (x1, y1, x2, y2), Pfad 0 on.
    void Bereit(const std::vector<std::array<int32_t, 4>>& linien)
    {
        QByteArray pfade = "PrjPfad_Anf:---\nP_Anz:" + QByteArray::number(qsizetype(linien.size()) - 1) + "\n";
        for (size_t i = 0; i < linien.size(); ++i) {
            const QByteArray n = QByteArray::number(qsizetype(i));
            const auto& l = linien[i];
            pfade += "Pfad_Anf_" + n + ":---\nP" + n + "_GNr:0\nP" + n + "_WNr:1\nP" + n + "_Typ:0\nP" + n
                     + "_VAn:1\nP" + n + "V0:" + QByteArray::number(l[0]) + "," + QByteArray::number(l[1]) + ",0\nP"
                     + n + "V1:" + QByteArray::number(l[2]) + "," + QByteArray::number(l[3]) + ",0\nP" + n
                     + "V_End:-\nPfad_End_" + n + ":---\n";
        }
        Oeffnen(QStringLiteral("Linie.Kavel"),
                QByteArray("Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:300000\nPGY:100000\nPGZ:10000\n"
                           "MPX:0\nMPY:0\nGMX:300000\nGMY:100000\nRTy:1\nPrjDat_End:---\n"
                           "Nutz_Anf:---\nN_EDr:0\nN_POX:300000\nN_POY:0\nN_PGd:0\nN_ROX:300000\n"
                           "N_ROY:100000\nN_CRX:1\nN_CRY:1\nN_RFo:0\nNutz_End:---\n"
                           "PrjWkz_Anf:---\nW_Anz:0\nWkz_Anf_1:---\nW1_Typ:6\nW1_Rad:0\nW1_VXY:20000\n"
                           "W1_Drz:60\nW1_VZP:100\nWkz_End_1:---\nPrjWkz_End:---\n"
                           "PrjGrp_Anf:---\nG_Anz:0\nGrp_Anf_0:---\nG0_Nam:Linie\nGrp_End_0:---\n"
                           "PrjGrp_End:---\nPrjTxt_Anf:---\nT_Anz:-1\nPrjTxt_End:---\n")
                    + pfade + "PrjPfad_End:---\nEND----:---\n");
        if (HasFatalFailure())
            return;
        auto laser = TestHilfe::FraesWerkzeug(1, 6);
        ASSERT_EQ(laser->CMot, ModContCls::CMas->CMotLaser);
    }

    // The window started with the project file `name` of `inhalt` in the
    // projects' folder, on the connected, homed board of 300 x 200 mm
    // travel, and shown.
    void Oeffnen(const QString& name, const QByteArray& inhalt)
    {
        MaschineSchreiben("X_VfW:300000\nY_VfW:200000\n");
        const QString ordner = mWurzel + QStringLiteral("/PRJ/");
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString projekt = ordner + name;
        DateiSchreiben(projekt, inhalt);
        mKommando = {QStringLiteral("prog/Kavel"), projekt};
        Starten();
        ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::DrvOk; }, 15000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        ASSERT_TRUE(ModMaschine::M_ReferenzFahrt(4));
        ASSERT_EQ(ModDiverses::AktDateiName(), projekt) << mMeldungen.join(" | ").toStdString();
        ASSERT_EQ(ModContCls::CMas->VerfahrWeg(0), 300000);
        mFenster->show();
        mFenster->activateWindow();
        QApplication::processEvents();
    }

    // The stroke font in the program's font folder, before the window starts.
    void FontKopieren()
    {
        ASSERT_TRUE(QDir().mkpath(mProg + "/Font"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/Font/Standard.kvf"), mProg + "/Font/Standard.kvf"));
    }

    // "yyy gjp" 4 mm high in the stroke font standing on its base line at
    // `pos`, made on the text page and given a fine cutter (tool 2, radius
    // 0.2 mm) on the tools page.
    void AbsteigerText(ModDiverses::PosStruct pos, std::shared_ptr<ModText::ClassText>& t)
    {
        auto w = TestHilfe::FraesWerkzeug(2);
        w->Radius = 200;
        w->VorgTiefe = 300;
        Kavel::Seiten::HauptMenu(1);
        Kavel::Seiten::BearbMenu(3);
        ASSERT_TRUE(ModContCls::ContTextDaten && ModContCls::ContTextWkz && ModContCls::ContWkz);
        Klick(ModContCls::ContTextDaten->CButNeu);
        t = ModContCls::CAktText;
        ASSERT_TRUE(t && ModContCls::CPrj->LastText() == 0);
        t->Txt = QStringLiteral("yyy gjp");
        t->SetFontName(QStringLiteral("Standard"));
        ASSERT_TRUE(t->CFont);
        t->Hoehe = 4000;
        t->HotSpot = {0, -1};
        t->Pos = pos;
        Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.WerkzZiel.TextNeuBerechnen);
        Klick(ModContCls::ContTextWkz->CButWkzAuswahl);
        ASSERT_EQ(mFenster->PageMenu->currentIndex(), 4);
        ModContCls::ContWkz->WkzAuswahl(2);
        Klick(ModContCls::ContWkz->CButUebernehmen);
        ASSERT_EQ(t->WkzNr(), 2);
    }

    // The laser's offset typed on its tab of the machine page.
    void LaserOffset(const QString& x)
    {
        Kavel::Seiten::HauptMenu(5);
        auto* masch = ModContCls::ContMasch;
        auto* antriebe = ModContCls::ContMasFrsMot;
        ASSERT_TRUE(masch && antriebe);
        Klick(masch->CButMaschMenu[3]);
        ASSERT_EQ(masch->IndexButMaschMenu(), 3);
        Klick(antriebe->CButMotorTyp(2));
        Tippen(antriebe->TextOfs(0), x);
    }

    // "Fräsen Alles" on the milling menu started from the job selection;
    // false when it did not start. `bisEnde`: run until the run has ended.
    bool AllesFraesen(bool bisEnde = true)
    {
        if (!AllesFraesenStarten())
            return false;
        auto* seite = ModContCls::ContFraesen;
        if (mVorDemStart)
            mVorDemStart();
        // The operator starts the laser by the mouse once it is in place.
        EXPECT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 3; }, 15000));
        seite->PerMausStarten = true;
        if (bisEnde) {
            EXPECT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 60000))
                << ModContCls::ProtokollDat.join(" | ").toStdString();
        }
        return true;
    }

    // The farthest the board was sent on an axis since line `ab` of what it
    // received: the smallest and the largest.
    std::pair<int32_t, int32_t> Grenzen(qsizetype ab, size_t achse) const
    {
        int32_t klein = std::numeric_limits<int32_t>::max(), gross = std::numeric_limits<int32_t>::min();
        const auto zeilen = Zeilen(mSim.Empfangen());
        for (const auto& z : TestZuege::Zuege(zeilen, {}))
            if (qsizetype(z.zeile) >= ab) {
                klein = std::min(klein, z.ziel[achse]);
                gross = std::max(gross, z.ziel[achse]);
            }
        return {klein, gross};
    }

    // A picture of the window with the message box that the next question
    // shows over it, for a look by eye (only when a folder is named).
    void MeldungAlsBild(const QString& datei)
    {
        const QByteArray ordner = qgetenv("KAVEL_BILDER");
        if (ordner.isEmpty())
            return;
        ModDiverses::MsgAntwort = [this, datei, ordner](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            if (!box.text().contains(QStringLiteral("Verfahrweg")))
                return box.buttons().isEmpty() ? nullptr : box.buttons().first();
            box.show();
            QApplication::processEvents();
            EXPECT_TRUE(BildPruefung::FensterMitPopup(*mFenster, box).save(QString::fromLocal8Bit(ordner) + u'/' + datei));
            box.hide();
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
    }

    void ListeBildSpeichern(const QString& datei) { BildPruefung::FehlerListeBild(*mFenster, datei); }

    const QString kopf = QStringLiteral(",\t--- Fräspfad außerhalb Verfahrweg ---");
    std::function<void()> mVorDemStart;
};

}

// A laser line ending at X 300.00 mm on a travel of 300 mm runs. The laser
// set 2 mm off the spindle on its tab of the machine page would be sent to X
// 302.00: a finding that names the line and the offset at once, "Fräsen"
// shut, and the board receives nothing. The finding leads to the offset;
// -2 mm there sends the line's start to X -2.00, again a finding; 0 mends
// it, and the board receives the line from X 0 to X 300.00.
TEST_F(Verfahrweg, ADrivesOffsetThatTakesALineBeyondTheTravelIsAFindingAndNeverReachesTheBoard)
{
    Bereit(300000);
    if (HasFatalFailure())
        return;
    auto* k = Kavel::Instanz();
    ASSERT_TRUE(k);
    Kavel::Seiten::ProjektTesten();
    EXPECT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(" | ").toStdString();

    struct Fall {
        const char* offset;
        const char* ort;
    };
    for (const Fall& f : {Fall{"2", "X 302.00 Y 50.00"}, Fall{"-2", "X -2.00 Y 50.00"}}) {
        SCOPED_TRACE(f.offset);
        LaserOffset(QString::fromLatin1(f.offset));
        ASSERT_EQ(ModContCls::CMas->CMotLaser->Offset[0], QString::fromLatin1(f.offset).toInt() * 1000);
        const QString offsetZeile = QStringLiteral("H5 M3,\tOffset XY zur Spindel : ")
                                    + ModEingabe::TxtMotName.value(2) + QStringLiteral(" X ")
                                    + ModEingabe::Fmt2(ModContCls::CMas->CMotLaser->Offset[0]);
        EXPECT_EQ(ModEingabe::Fehler,
                  (QStringList{kopf, QStringLiteral("H3,\tMaterialposition X"),
                               QStringLiteral("H1 B1 P0,G0 P0\tLinie : Pfad 0 >> ") + QString::fromLatin1(f.ort),
                               offsetZeile}));
        EXPECT_TRUE(k->ButFehler->Enabled());
        EXPECT_FALSE(ModContCls::ContMenu->ButMenu[3]->Enabled());
        const qsizetype vorher = mSim.Empfangen().size();
        EXPECT_FALSE(AllesFraesen());
        SimProgramm::Laufen(300);
        EXPECT_TRUE(mSim.Empfangen().mid(vorher).filter(QRegularExpression("^%[XYZ]")).isEmpty())
            << "the board receives no move";

        // The finding of the offset leads to the laser's tab.
        Kavel::Seiten::HauptMenu(1);
        ModDiverses::PopupAntwort = [&](const ModDiverses::PopupMenu& m) {
            return m.SucheText(offsetZeile.mid(offsetZeile.indexOf(u'\t') + 1));
        };
        Klick(k->CButFehler);
        EXPECT_EQ(mFenster->PageMenu->currentIndex(), 5);
        EXPECT_EQ(ModContCls::ContMasch->IndexButMaschMenu(), 3);
    }
    ListeBildSpeichern(QStringLiteral("Verfahrweg_Offset_Liste.png"));

    // Mended: the line reaches the board from 0 to 300.00 mm, no farther.
    LaserOffset(QStringLiteral("0"));
    EXPECT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(" | ").toStdString();
    const qsizetype vorher = mSim.Empfangen().size();
    ASSERT_TRUE(AllesFraesen()) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(ModContCls::ProtokollDat.contains(QStringLiteral("Fräsen Fertig")));
    const auto [links, rechts] = Grenzen(vorher, 0);
    EXPECT_EQ(links, 0);
    EXPECT_EQ(rechts, 300000);
}

// The sending is the last guard: a position beyond the travel that no check
// judged (here one put into the list being sent after the start was let
// through) is never sent. The run stops, parks and ends with one message
// that names the position; the board receives nothing beyond the travel.
TEST_F(Verfahrweg, ThePositionBeyondTheTravelThatNoCheckJudgedIsNeverSent)
{
    Bereit(290000);
    if (HasFatalFailure())
        return;
    Kavel::Seiten::ProjektTesten();
    ASSERT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(" | ").toStdString();
    const qsizetype vorher = mSim.Empfangen().size();
    auto* seite = ModContCls::ContFraesen;
    const auto linie = ModContCls::CPrj->ClsPfad[0];
    mVorDemStart = [&] {
        linie->ClsFrsBahnSchlicht->SetPos(305000, 50000, PosNichtGesetzt, 0);
        mMeldungen.clear();
        MeldungAlsBild(QStringLiteral("Verfahrweg_Verweigert.png"));
    };
    ASSERT_TRUE(AllesFraesen()) << mMeldungen.join(" | ").toStdString();
    SimProgramm::Laufen(500);
    EXPECT_FALSE(seite->LaufAktiv());

    // One message: the question to switch the laser on came before it.
    mMeldungen = mMeldungen.filter(QStringLiteral("Verfahrweg"));
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Fräspfad außerhalb Verfahrweg"))) << mMeldungen[0].toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("X 305.00 Y 50.00"))) << mMeldungen[0].toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Linie : Pfad 0"))) << mMeldungen[0].toStdString();
    EXPECT_FALSE(ModContCls::ProtokollDat.contains(QStringLiteral("Fräsen Fertig")));
    const QStringList empfangen = mSim.Empfangen().mid(vorher);
    const auto [links, rechts] = Grenzen(vorher, 0);
    EXPECT_EQ(rechts, std::max(290000, ModContCls::CMas->WkzWechselPos[0])) << empfangen.join(" ").toStdString();
    EXPECT_LE(rechts, 300000);
    // The line was lasered to its end, then the laser went off.
    EXPECT_TRUE(empfangen.contains(QStringLiteral(">A"))) << empfangen.join(" ").toStdString();
}

// A text is judged by its strokes as the run sends them, not by its layout
// box: "yyy gjp" 4 mm high in the stroke font on a base line at Y 0.5 mm
// reaches below Y 0 with its descenders, while its layout box (base line to
// cap height) lies within the material and the travel. A finding names the
// text and leads to it, the travel check names it too, and the board
// receives nothing; moved up to Y 5 mm its strokes are within the travel and
// every one reaches the board, none below Y 0.
TEST_F(Verfahrweg, ATextWhoseStrokesReachBelowTheTravelIsAFindingByItsStrokes)
{
    FontKopieren();
    Bereit(100000);
    if (HasFatalFailure())
        return;
    auto* k = Kavel::Instanz();
    auto& prj = *ModContCls::CPrj;
    std::shared_ptr<ModText::ClassText> t;
    AbsteigerText({10000, 500}, t);
    if (HasFatalFailure())
        return;
    ASSERT_GE(t->CDimFrsBahn->Unten, 0) << "the layout box lies within the material";

    // The strokes below the material and the travel are a finding that
    // names the text: the material check's, which comes first and judges
    // the strokes as the travel check does.
    const QStringList fehler = ModEingabe::Fehler;
    const auto text = std::find_if(fehler.begin(), fehler.end(), [](const QString& e) {
        return e.contains(QStringLiteral(",T0\tText : yyy gjp"));
    });
    ASSERT_NE(text, fehler.end()) << fehler.join(" | ").toStdString();
    EXPECT_TRUE(text->startsWith(QStringLiteral("H1 B3 T0,"))) << text->toStdString();
    // The travel check, which the material check's finding keeps from the
    // list, judges the strokes too, from the positions the run sends.
    prj.MaschPositionenBerechnen(true);
    const auto weg = prj.VerfahrwegBefunde();
    EXPECT_TRUE(std::any_of(weg.begin(), weg.end(), [](const auto& b) { return b.text.startsWith(QStringLiteral("Text : yyy gjp")); }));
    EXPECT_TRUE(k->ButFehler->Enabled());
    const qsizetype vorher = mSim.Empfangen().size();
    EXPECT_FALSE(AllesFraesen());
    SimProgramm::Laufen(300);
    EXPECT_TRUE(mSim.Empfangen().mid(vorher).filter(QRegularExpression("^%[XYZ]")).isEmpty())
        << "the board receives no move";

    // The finding leads to the text.
    ModDiverses::PopupAntwort = [&](const ModDiverses::PopupMenu& m) { return m.SucheText(text->mid(text->indexOf(u'\t') + 1)); };
    Klick(k->CButFehler);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 1);
    EXPECT_EQ(ModContCls::CAktText, t);

    // Moved up, it is milled: every stroke within the travel.
    t->Pos = {10000, 5000};
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.WerkzZiel.TextNeuBerechnen);
    Kavel::Seiten::ProjektTesten();
    EXPECT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(" | ").toStdString();
    const qsizetype ab = mSim.Empfangen().size();
    ASSERT_TRUE(AllesFraesen()) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(ModContCls::ProtokollDat.contains(QStringLiteral("Fräsen Fertig")));
    const auto [unten, oben] = Grenzen(ab, 1);
    EXPECT_GE(unten, 0);
    EXPECT_LT(unten, 5000) << "the descenders reach below the base line";
}

// The check after a change judges what the run would send: one budget for
// every path of the project, drawn in their order, however few changed.
// Three laser lines, the laser 2 mm off the spindle: the last line ends at
// X 299.00 on the sheet, beyond the travel at X 301.00, under a budget that
// admits the first two: the milling menu's computation refuses the third
// and names it in its message, and no travel finding stands. That line's
// flush side changed on the contour page (its list alone made anew) leaves
// it refused by the next check: no finding, "Fräsen" open, no more
// positions held than the budget grants.
// The run sends the first two lines and nothing of the third.
TEST_F(Verfahrweg, TheCheckAfterAChangeJudgesWhatOneComputationOfAllPathsAdmits)
{
    Bereit({{0, 50000, 100000, 50000}, {0, 60000, 100000, 60000}, {200000, 70000, 299000, 70000}});
    if (HasFatalFailure())
        return;
    auto& prj = *ModContCls::CPrj;
    auto* k = Kavel::Instanz();
    ASSERT_TRUE(k && prj.ClsPfad.size() == 3);
    struct GrenzenZurueck {
        ~GrenzenZurueck() { ModClass::Grenzen = {}; }
    } zurueck;
    // What the first two lines take of the positions budget.
    int64_t zweiLinien = 0;
    {
        const ModClass::Rechnung rechnung;
        ModClass::ClassPfad::UI_DrvFrsBahnenBerechnen({prj.ClsPfad[0].get(), prj.ClsPfad[1].get()});
        zweiLinien = ModClass::Rechnung::PositionenVerbraucht();
    }
    ASSERT_GT(zweiLinien, 0);
    ModClass::Grenzen.Positionen = 3 * ModClass::Grenzen.PfadAnteil + zweiLinien;
    mMeldungen.clear();
    LaserOffset(QStringLiteral("2"));
    auto gehalten = [&prj] {
        int64_t n = 0;
        for (const auto& p : prj.ClsPfad)
            n += FuzzZiele::Positionen(*p);
        return n;
    };
    auto reichtUeberDenWeg = [] {
        return std::any_of(ModEingabe::Fehler.begin(), ModEingabe::Fehler.end(),
                           [](const QString& e) { return e.contains(QStringLiteral("Linie : Pfad 2 >>")); });
    };

    // The milling menu's computation of all paths refuses the third line,
    // told once: by the check after the offset or by this computation.
    Kavel::Seiten::HauptMenu(3);
    ASSERT_EQ(mFenster->PageMenu->currentIndex(), 3);
    ASSERT_EQ(mMeldungen.filter(QStringLiteral("Pfad 3")).size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(prj.ClsPfad[2]->ClsFrsBahnSchlicht->FrsDat.empty());
    Kavel::Seiten::HauptMenu(1);
    Kavel::Seiten::ProjektTesten();
    EXPECT_FALSE(reichtUeberDenWeg()) << ModEingabe::Fehler.join(" | ").toStdString();

    // On the contour page, the third line's flush side clicked: its tool
    // path alone is made anew, the same as before for a laser. The next
    // path picked shows its data and the check runs.
    Klick(ModContCls::ContBearb->CButBearbMenu[1]);
    Klick(ModContCls::ContPfadMenu->CButPfadMenu[1]);
    auto* kontur = ModContCls::ContKontur;
    ASSERT_TRUE(kontur);
    ModContCls::CAktPfad = prj.ClsPfad[2];
    ModContCls::CAktPfad->DatenAnzeigen(true);
    const int32_t buendig = prj.ClsPfad[2]->WkzBuendig();
    Klick(kontur->CIcoBuendig[size_t(1 - buendig)]);
    ASSERT_EQ(prj.ClsPfad[2]->WkzBuendig(), 1 - buendig);
    ASSERT_FALSE(prj.ClsPfad[2]->MaschPosAktuell);
    ASSERT_TRUE(prj.ClsPfad[0]->MaschPosAktuell);
    ModContCls::CAktPfad = prj.ClsPfad[0];
    ModContCls::CAktPfad->DatenAnzeigen(true);
    ASSERT_TRUE(prj.ClsPfad[2]->MaschPosAktuell) << "the check computed it";
    EXPECT_TRUE(prj.ClsPfad[2]->ClsFrsBahnSchlicht->FrsDat.empty()) << "refused as the run's computation refuses it";
    EXPECT_FALSE(reichtUeberDenWeg()) << ModEingabe::Fehler.join(" | ").toStdString();
    EXPECT_TRUE(ModContCls::ContMenu->ButMenu[3]->Enabled()) << ModEingabe::Fehler.join(" | ").toStdString();
    EXPECT_LE(gehalten(), zweiLinien);
    if (const QByteArray ordner = qgetenv("KAVEL_BILDER"); !ordner.isEmpty()) {
        EXPECT_TRUE(mFenster->grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Verfahrweg_EinBudget.png")));
    }

    // The run sends what the check judged: the first two lines, none of the
    // third, nothing beyond the travel.
    const qsizetype vorher = mSim.Empfangen().size();
    ASSERT_TRUE(AllesFraesen()) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(ModContCls::ProtokollDat.contains(QStringLiteral("Fräsen Fertig")));
    const auto [links, rechts] = Grenzen(vorher, 0);
    const auto [unten, oben] = Grenzen(vorher, 1);
    EXPECT_EQ(links, std::min(2000, ModContCls::CMas->WkzWechselPos[0]));
    EXPECT_EQ(rechts, std::max(102000, ModContCls::CMas->WkzWechselPos[0]));
    EXPECT_EQ(oben, std::max(60000, ModContCls::CMas->WkzWechselPos[1]));
    EXPECT_EQ(unten, std::min(50000, ModContCls::CMas->WkzWechselPos[1]));
}

// The material holds what the run cuts of a text as well as the travel
// does: "yyy gjp" 4 mm high on a 100 x 60 mm sheet that lies at (50, 40) mm
// on the travel, turned so that its descenders face each edge of the sheet
// in turn, with either border type chosen on the project page. Set so that
// its strokes' cut just reaches the edge (on the milled area the cutter's
// edge, its centre a radius inside; on the contour the cutter's centre),
// the check finds nothing and the board receives the whole text, every
// position on the sheet by that measure and the outermost on its very edge.
// Half a millimetre further out it is a finding that names the text,
// "Fräsen" is shut and the board receives nothing, though the travel would
// hold it: only the material check keeps it off.
TEST_F(Verfahrweg, ADescenderTextAtEachEdgeOfTheMaterialNeverLeavesItOnTheBoard)
{
    constexpr int32_t matX = 100000, matY = 60000, posX = 50000, posY = 40000;
    FontKopieren();
    Oeffnen(QStringLiteral("Schild.Kavel"),
            QByteArray("Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:100000\nPGY:60000\nPGZ:10000\n"
                       "MPX:50000\nMPY:40000\nGMX:100000\nGMY:60000\nRTy:0\nPrjDat_End:---\n"
                       "Nutz_Anf:---\nN_EDr:0\nN_POX:100000\nN_POY:0\nN_PGd:0\nN_ROX:100000\n"
                       "N_ROY:60000\nN_CRX:1\nN_CRY:1\nN_RFo:0\nNutz_End:---\n"
                       "PrjGrp_Anf:---\nG_Anz:0\nGrp_Anf_0:---\nG0_Nam:Schild\nGrp_End_0:---\n"
                       "PrjGrp_End:---\nPrjTxt_Anf:---\nT_Anz:-1\nPrjTxt_End:---\nEND----:---\n"));
    if (HasFatalFailure())
        return;
    auto& prj = *ModContCls::CPrj;
    ASSERT_EQ(prj.MatPos, (std::array<int32_t, 2>{posX, posY}));
    std::shared_ptr<ModText::ClassText> t;
    AbsteigerText({matX / 2, matY / 2}, t);
    if (HasFatalFailure())
        return;
    const int32_t radius = t->CWkz->Radius;
    auto* menu = ModContCls::ContMenu;

    for (const int32_t randTyp : {0, 1}) {
        // The border type, chosen on the project page.
        Kavel::Seiten::HauptMenu(1);
        Kavel::Seiten::BearbMenu(0);
        const auto erste = ModDiverses::PopupAntwort;
        ModDiverses::PopupAntwort = [randTyp](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            for (const auto* e : m.AlleEintraege())
                if (e->Tag == randTyp)
                    return e;
            return nullptr;
        };
        Klick(ModContCls::ContProjekt->CButRandTyp);
        ModDiverses::PopupAntwort = erste;
        ASSERT_EQ(prj.RandTyp, randTyp);
        // How far the cut's measure of a cutter centre at (x, y) reaches
        // beyond the edge; negative: inside.
        const int32_t reichweite = randTyp == 0 ? radius : 0;
        // Whether a position the board receives lies on the sheet by that
        // measure.
        const auto aufBlech = [&](const Punkt& z) {
            const int64_t x = int64_t(z[0]) - posX, y = int64_t(z[1]) - posY;
            return x - reichweite >= 0 && x + reichweite <= matX && y - reichweite >= 0 && y + reichweite <= matY;
        };
        for (const auto& f : TextKanten::Faelle) {
            SCOPED_TRACE(testing::Message() << "border type " << randTyp << ", quarter turns " << f.winkel);
            const auto ueberstand = [&](int64_t x, int64_t y) {
                return TextKanten::Ueberstand(f.kante, x, y, matX, matY) + reichweite;
            };
            const auto setzen = [&](int32_t x, int32_t y) {
                t->Pos = {x, y};
                Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.WerkzZiel.TextNeuBerechnen);
                Kavel::Seiten::ProjektTesten();
                int64_t weit = std::numeric_limits<int64_t>::min();
                for (const auto& s : t->ClsPfad)
                    for (const auto& v : s->CVec)
                        weit = std::max(weit, ueberstand(v->X, v->Y));
                return weit;
            };
            t->Winkel = f.winkel;
            const int64_t weit = setzen(matX / 2, matY / 2);
            ASSERT_LT(weit, 0);
            // Moved out until its cut just reaches the edge.
            ASSERT_EQ(setzen(int32_t(matX / 2 - f.dx * weit), int32_t(matY / 2 - f.dy * weit)), 0);
            EXPECT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(" | ").toStdString();
            // The spindle starts the run by itself (the external start).
            const int lauf = int(mSim.Empfangen().count(QStringLiteral(">P100")));
            ASSERT_TRUE(AllesFraesenStarten()) << mMeldungen.join(" | ").toStdString();
            EXPECT_TRUE(SimProgramm::LaufenBis([] { return !ModContCls::ContFraesen->LaufAktiv(); }, 60000));
            EXPECT_TRUE(ModContCls::ProtokollDat.contains(QStringLiteral("Fräsen Fertig")));
            const auto ziele = Ziele(lauf);
            ASSERT_FALSE(ziele.empty());
            int64_t aussen = std::numeric_limits<int64_t>::min();
            for (const auto& z : ziele) {
                EXPECT_TRUE(aufBlech(z)) << "X " << z[0] << " Y " << z[1];
                aussen = std::max(aussen, ueberstand(int64_t(z[0]) - posX, int64_t(z[1]) - posY));
            }
            EXPECT_EQ(aussen, 0) << "the outermost position the board receives";

            // Half a millimetre beyond the edge.
            const ModDiverses::PosStruct rand = t->Pos;
            ASSERT_EQ(setzen(rand.x + f.dx * 500, rand.y + f.dy * 500), 500);
            EXPECT_EQ(ModEingabe::Fehler.join(u'|').toStdString(),
                      ",\t--- Text außerhalb Material ---|H1 B0,\tMaterialgröße|H1 B3 T0,T0\tText : yyy gjp");
            EXPECT_FALSE(menu->ButMenu[3]->Enabled());
            if (randTyp == 0 && f.kante == TextKanten::Unten)
                ListeBildSpeichern(QStringLiteral("Verfahrweg_Text_Materialrand_Liste.png"));
            const qsizetype vorher = mSim.Empfangen().size();
            // A start let through runs to its end, so that what it cuts is seen.
            if (AllesFraesenStarten()) {
                ADD_FAILURE() << "the run starts";
                SimProgramm::LaufenBis([] { return !ModContCls::ContFraesen->LaufAktiv(); }, 60000);
                const auto gesendet = Ziele(lauf + 1);
                const auto daneben =
                    std::count_if(gesendet.begin(), gesendet.end(), [&](const Punkt& z) { return !aufBlech(z); });
                EXPECT_EQ(daneben, 0) << "of " << gesendet.size() << " positions of the text beyond the material";
            }
            SimProgramm::Laufen(300);
            EXPECT_TRUE(mSim.Empfangen().mid(vorher).filter(QRegularExpression("^%[XYZ]")).isEmpty())
                << "the board receives no move";
        }
    }
}

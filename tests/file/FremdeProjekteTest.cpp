// Project files that are not what they claim, met as a user meets them: named
// on the command line, dropped on the recent list or picked in it. Each is
// refused with one message naming it, the project before stays (at the start:
// the project on top is loaded as without the argument), the list does not
// stand on the refused file, and no file is written. A project that opens is
// not written back when the program closes unless the user changed it.
#include "file/DateiUmgebung.h"
#include "neck/HalsUmgebung.h"
#include "core/Wertebereich.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Gruppe.h"
#include "model/ModNutzen.h"
#include "text/ClassText.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <functional>

#include <sys/stat.h>

namespace DateiTest {

using ModDiverses::LtzDatei;

namespace {

// A project in UTF-16, as an editor may save a copy of one.
QByteArray Utf16(const QByteArray& text)
{
    QByteArray b("\xff\xfe", 2);
    for (const char c : text)
        b.append(c).append('\0');
    return b;
}

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// n paths of three vertices each, the second of each at (40, 20) mm.
void PfadeAnlegen(ModClass::ClassPrj& p, int n)
{
    for (int i = 0; i < n; ++i) {
        auto pfad = p.AddPfad();
        for (const auto& [x, y] : {std::pair{10000, 10000}, std::pair{40000, 20000}, std::pair{60000, 50000}}) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = x;
            v->Y = y;
            pfad->CVec.push_back(v);
        }
    }
}

QByteArray Zufall(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((i * 7919 + 13) % 256));
    return b;
}

}

class FremdeProjekte : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(PrjOrdner()));
        mGut = PrjOrdner() + QStringLiteral("gut.Kavel");
    }

    // The project a test writes through the model, changed by `aendern`
    // before it is written.
    void PrjSchreiben(const QString& datei, const std::function<void(ModClass::ClassPrj&)>& aendern)
    {
        const auto alt = ModContCls::CPrj;
        auto prj = std::make_shared<ModClass::ClassPrj>();
        prj->SetGroesseX(123000);
        aendern(*prj);
        ModContCls::CPrj = prj;
        ModDiverses::FilePrj.clear();
        prj->DictErstellen();
        ASSERT_TRUE(ModDiverses::Dict_Speichern(ModDiverses::FilePrj, datei));
        ModContCls::CPrj = alt;
    }

    // Starts the program with the file as its argument, as the desktop does.
    void StartenMit(const QString& datei)
    {
        mKommando = {QStringLiteral("prog/Kavel"), datei};
        Starten();
    }

    // Closes the program and starts it again: the settings written at the
    // close are what the second start reads.
    void Neustart(const QString& datei)
    {
        mFenster->Event_Closing();
        mFenster.reset();
        TearDown();
        SetUp();
        StartenMit(datei);
    }

    QString mGut;
};

// Random bytes, NULs, a UTF-16 copy of a project, projects whose counts
// their records do not bear out, one cut short and one with a text beyond
// the limit, each as the argument of a start after one with a good project:
// one message naming the file, the good project loaded and current, the
// refused file not in the list, and after closing both files as they were.
TEST_F(FremdeProjekte, AnArgumentThatIsNoProjectLeavesTheStartAsWithoutIt)
{
    // Projects as the program writes them, then changed as a file may be.
    auto geschrieben = [this](const std::function<void(ModClass::ClassPrj&)>& aendern, const QByteArray& alt,
                              const QByteArray& neu) {
        PrjSchreiben(mGut, aendern);
        QByteArray b = Inhalt(mGut);
        EXPECT_TRUE(b.contains(alt)) << alt.toStdString();
        return b.replace(alt, neu);
    };
    const auto leer = [](ModClass::ClassPrj&) {};
    const QByteArray gezaehlt = geschrieben(leer, "P_Anz:-1", "P_Anz:99999999999999999999");
    const QByteArray dreiPfade = geschrieben(
        [](ModClass::ClassPrj& p) {
            for (int i = 0; i < 3; ++i)
                p.AddPfad();
        },
        "P_Anz:2", "P_Anz:2147483647");
    const QByteArray werkzeuge = geschrieben(leer, "W_Anz:-1", "W_Anz:2147483647");
    PrjSchreiben(mGut, leer);
    const QByteArray ganz = Inhalt(mGut);
    ASSERT_TRUE(ganz.endsWith("\nEND----:---\n"));
    const QByteArray langerText = geschrieben(
        [](ModClass::ClassPrj& p) { p.AddText()->Txt = QString(100000, u'A'); }, "T_Anz:0", "T_Anz:0");
    // Two paths of three vertices each, their count lowered, a vertex line
    // deleted; the end line moved up, also in a file cut inside a vertex line.
    const auto zweiPfade = [](ModClass::ClassPrj& p) { PfadeAnlegen(p, 2); };
    const QByteArray pfadNull = geschrieben(zweiPfade, "P_Anz:1", "P_Anz:0");
    const QByteArray pfadNegativ = geschrieben(zweiPfade, "P_Anz:1", "P_Anz:-7");
    const QByteArray ohneVertex = geschrieben(zweiPfade, "P1V1:40000,20000,0\n", "");
    const QByteArray endeOben = geschrieben(zweiPfade, "PrjDat_Anf:---\n", "END----:---\nPrjDat_Anf:---\n");
    const QByteArray endeObenGeschnitten = endeOben.left(endeOben.indexOf("P1V2:") + 8);
    // A description of one unbroken word, twice as long as a description
    // may be.
    const QByteArray beschreibung = geschrieben(leer, "\nTxt:\n", "\nTxt:" + QByteArray(20000, 'w') + "\n");
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"random bytes", Zufall(2048), "kein Kavel-Projekt"},
        {"NULs", QByteArray(2048, '\0'), "kein Kavel-Projekt"},
        {"a UTF-16 copy", Utf16("Kavel_Projekt:---\nP_Anz:-1\nEND----:---\n"), "kein Kavel-Projekt"},
        {"counts beyond its records", gezaehlt, "2147483648 Pfade, enthält aber nur 0"},
        {"counts beyond its lines", dreiPfade, "2147483648 Pfade, enthält aber nur 3"},
        {"a tool count beyond its records", werkzeuge, "2147483648 Werkzeuge, enthält aber nur 0"},
        {"cut in its last line", ganz.left(ganz.size() - 3), "Ende fehlt"},
        {"cut in a line", ganz.left(ganz.indexOf("\nPrjGrp_Anf") - 2), "Ende fehlt"},
        {"a text beyond the limit", langerText, "100000 Zeichen"},
        {"a path count below its records", pfadNull, "nennt 1 Pfade, enthält aber 2"},
        {"a negative path count", pfadNegativ, "nennt 0 Pfade, enthält aber 2"},
        {"a deleted vertex line", ohneVertex, "Pfad P1 nennt 3 Punkte, enthält aber 2"},
        {"an end line on line 2", endeOben, "nach ihrem Ende folgen weitere Zeilen"},
        {"an end line on line 2, cut in a vertex line", endeObenGeschnitten, "nach ihrem Ende folgen weitere Zeilen"},
        {"a description of one unbroken word", beschreibung, "20000 Zeichen in der Beschreibung, höchstens 10000"},
        // No file at all (a null content writes none).
        {"a file that is not there", QByteArray(), "kann nicht gelesen werden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        PrjSchreiben(mGut, [](ModClass::ClassPrj&) {});
        const QByteArray gut = Inhalt(mGut);
        const QString fremd = PrjOrdner() + QStringLiteral("fremd.Kavel");
        if (!f.inhalt.isNull())
            TestHilfe::DateiSchreiben(fremd, f.inhalt);
        else
            QFile::remove(fremd);
        StartenMit(mGut);
        ASSERT_EQ(ModContCls::CPrj->GroesseX(), 123000);
        mMeldungen.clear();

        Neustart(fremd);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(fremd)) << mMeldungen[0].toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.meldung))) << mMeldungen[0].toStdString();
        EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|gut")});
        EXPECT_EQ(ModDiverses::AktDateiName(), mGut);
        EXPECT_EQ(GezeigteZeile(Seite()), 0);
        EXPECT_EQ(ModContCls::CPrj->GroesseX(), 123000);
        EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + mGut);

        mFenster->Event_Closing();
        EXPECT_EQ(QFileInfo::exists(fremd), !f.inhalt.isNull());
        EXPECT_EQ(Inhalt(fremd), f.inhalt);
        EXPECT_EQ(Inhalt(mGut), gut);
        mFenster.reset();
        TearDown();
        SetUp();
    }
}

// Dropped on the recent list, or picked in it once its file has turned into
// something else: the open project stays with its row, the refused file's
// row leaves the list, one message.
TEST_F(FremdeProjekte, ADroppedOrPickedFileThatIsNoProjectLeavesTheOpenProject)
{
    PrjSchreiben(mGut, [](ModClass::ClassPrj&) {});
    const QString fremd = PrjOrdner() + QStringLiteral("fremd.Kavel");
    const QString anders = PrjOrdner() + QStringLiteral("anders.Kavel");
    PrjSchreiben(anders, [](ModClass::ClassPrj& p) { p.SetGroesseX(55000); });
    TestHilfe::DateiSchreiben(fremd, Zufall(2048));
    StartenMit(mGut);
    Container_Datei& s = Seite();
    mMeldungen.clear();

    auto daten = std::make_unique<QMimeData>();
    daten->setUrls({QUrl::fromLocalFile(fremd)});
    s.ListLtzDatei_DropObject(*daten);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(fremd));
    EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|gut")});
    EXPECT_EQ(ModDiverses::AktDateiName(), mGut);
    EXPECT_EQ(GezeigteZeile(s), 0);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 123000);

    // The open project's own file has since become something else: picked
    // again, it is refused, and its row stays, so the project in memory
    // keeps the name it is saved under.
    daten->setUrls({QUrl::fromLocalFile(anders)});
    s.ListLtzDatei_DropObject(*daten);
    ASSERT_EQ(ModContCls::CPrj->GroesseX(), 55000);
    TestHilfe::DateiSchreiben(anders, Zufall(100));
    mMeldungen.clear();
    s.ListLtzDatei_CellPressed(0);
    EXPECT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + QStringLiteral("|anders"), PrjOrdner() + QStringLiteral("|gut")}));
    EXPECT_EQ(ModDiverses::AktDateiName(), anders);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 55000);
    // Another row whose file is no project: it leaves the list.
    TestHilfe::DateiSchreiben(mGut, Zufall(300));
    mMeldungen.clear();
    s.ListLtzDatei_CellPressed(1);
    EXPECT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|anders")});
    EXPECT_EQ(ModDiverses::AktDateiName(), anders);
    EXPECT_EQ(GezeigteZeile(s), 0);
    mFenster->Event_Closing();
    EXPECT_EQ(Inhalt(fremd), Zufall(2048));
    EXPECT_EQ(Inhalt(anders), Zufall(100));
    EXPECT_EQ(Inhalt(mGut), Zufall(300));
}

// A project that the opening sets right in memory (a material position
// beyond the machine's travel, a free zero point outside the project) is
// opened and the program closed: the file is as it was. Changed by the user,
// it is saved.
TEST_F(FremdeProjekte, OpeningAndClosingWritesNothingBack)
{
    struct Fall {
        const char* was;
        std::function<void(ModClass::ClassPrj&)> aendern;
    };
    const Fall faelle[] = {
        {"material beyond the travel", [](ModClass::ClassPrj& p) { p.MatPos[0] = 20'000'000; }},
        {"free zero point outside",
         [](ModClass::ClassPrj& p) {
             p.NullpunktTyp = 9;
             p.SetNullpunktPos({900000, 900000});
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        PrjSchreiben(mGut, f.aendern);
        const QByteArray vorher = Inhalt(mGut);
        StartenMit(mGut);
        ASSERT_EQ(ModDiverses::PrjDateiName, mGut);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        mFenster->Event_Closing();
        EXPECT_EQ(Inhalt(mGut), vorher);
        mFenster.reset();
        TearDown();
        SetUp();
    }

    // A change of the user's is saved.
    PrjSchreiben(mGut, [](ModClass::ClassPrj&) {});
    StartenMit(mGut);
    ModContCls::CPrj->Beschreibung = QStringLiteral("geändert");
    ModContCls::CPrj->DatenAenderung();
    mFenster->Event_Closing();
    EXPECT_TRUE(Inhalt(mGut).contains("Txt:geändert"));
}

}

namespace DateiTest {

// Saved projects changed by hand into what the program reads: line ends of
// another system, texts of characters beyond the basic plane up to the limit,
// values beyond what their fields take. Each opens as the argument of a start
// and through Open, with the paths and texts the file holds; values beyond
// their fields are replaced and named in one message with the file. Closing
// writes nothing back.
TEST_F(FremdeProjekte, AHandChangedProjectOpensWithinWhatItsFieldsTake)
{
    auto geschrieben = [this](const std::function<void(ModClass::ClassPrj&)>& aendern) {
        PrjSchreiben(mGut, aendern);
        return Inhalt(mGut);
    };
    const auto zweiPfade = [](ModClass::ClassPrj& p) { PfadeAnlegen(p, 2); };
    const QByteArray lf = geschrieben(zweiPfade);
    ASSERT_FALSE(lf.contains('\r'));
    QByteArray cr = lf, crlf = lf;
    cr.replace('\n', '\r');
    crlf.replace("\n", "\r\n");
    // 49,999 emoji, each two UTF-16 units: within the 50,000 characters.
    QString emoji;
    for (int i = 0; i < 49999; ++i)
        emoji += QString::fromUcs4(U"\U0001F600", 1);
    const QByteArray bunt = geschrieben([&](ModClass::ClassPrj& p) { p.AddText()->Txt = emoji; });
    // Every key of a path, text and group beyond its field.
    QByteArray weit = geschrieben([](ModClass::ClassPrj& p) {
        PfadeAnlegen(p, 2);
        p.AddText()->Txt = QStringLiteral("Hallo");
        p.AddGruppe();
    });
    const QByteArray pfad0 = "P0_Typ:0\n";
    ASSERT_TRUE(weit.contains(pfad0));
    weit.replace(pfad0, pfad0 + "P0_WVP:2147483647\nP0_WFP:5\nP0_Tas:99\nP0_WEI:7\nP0_IKI:9\nP0_WTi:-50\n"
                            "P0_WET:999999999\n");
    // Keys a new path writes with its own value.
    for (const auto& [alt, neu] : {std::pair{"P0_WBu:0\n", "P0_WBu:-3\n"}, std::pair{"P0_WGS:0\n", "P0_WGS:2\n"},
                                   std::pair{"P0_WNB:0\n", "P0_WNB:17\n"}}) {
        ASSERT_TRUE(weit.contains(alt)) << alt;
        weit.replace(alt, neu);
    }
    weit.replace("P1_Typ:0\n", "P1_Typ:7\nP1_WVP:-100\nP1_SpF:12\n");
    ASSERT_TRUE(weit.contains("T0_Gro:4000,10,3\n"));
    weit.replace("T0_Gro:4000,10,3\n", "T0_Gro:-5,99,-1\nT0_Win:45\nT0_Des:2,0,0,0\n");
    ASSERT_TRUE(weit.contains("T0_FPo:0\n"));
    weit.replace("T0_FPo:0\n", "T0_FPo:3\n");
    ASSERT_TRUE(weit.contains("G1_SpF:0\n"));
    weit.replace("G1_SpF:0\n", "G1_SpF:9\n");
    weit.replace("G1_WNr:0\n", "G1_WNr:5000\n");
    // The project's own record of a tool, taken into the table and on to
    // the board.
    ASSERT_TRUE(weit.contains("W_Anz:-1\n"));
    weit.replace("W_Anz:-1\n", "W_Anz:0\nWkz_Anf_1:---\nW1_Typ:1\nW1_Rad:1500\nW1_VXY:2147483647\nW1_VZP:-3\n"
                               "W1_Drz:99999999\nW1_VTi:-1\nW1_Frb:26\nWkz_End_1:---\n");
    // The copies' record beyond what the copy page sets: a fifth turn, a
    // third pair mode and order, pitches and a shift below 0, a pitch of no
    // number, counts below 0 and beyond a grid. It stands where the program
    // writes it, before the tools.
    QByteArray kopien = lf;
    ASSERT_TRUE(kopien.contains("PrjWkz_Anf:---\n"));
    kopien.replace("PrjWkz_Anf:---\n", "Nutz_Anf:---\nN_EDr:4\nN_POX:-1\nN_POY:-1001\nN_PGd:2\nN_ROX:-5\n"
                                       "N_ROY:1e6\nN_CRX:-1\nN_CRY:100001\nN_RFo:-1\nN_Spe:\nNutz_End:---\n"
                                       "PrjWkz_Anf:---\n");
    // The record a fret board or neck made before its copies were ever laid
    // out is saved with (every member 0): the program's own, read as it is.
    QByteArray nieGelegt = lf;
    nieGelegt.replace("PrjWkz_Anf:---\n", "Nutz_Anf:---\nN_EDr:0\nN_POX:0\nN_POY:0\nN_PGd:0\nN_ROX:0\nN_ROY:0\n"
                                          "N_CRX:0\nN_CRY:0\nN_RFo:0\nN_Spe:\nNutz_End:---\nPrjWkz_Anf:---\n");
    // The project's own record of a tool of 1 um radius and one of 20 mm,
    // beyond the tool page's 0.05 to 10 mm.
    QByteArray radien = lf;
    ASSERT_TRUE(radien.contains("W_Anz:-1\n"));
    radien.replace("W_Anz:-1\n", "W_Anz:1\nWkz_Anf_1:---\nW1_Typ:1\nW1_Rad:1\nWkz_End_1:---\n"
                                 "Wkz_Anf_2:---\nW2_Typ:1\nW2_Rad:20000\nWkz_End_2:---\n");

    struct Fall {
        const char* was;
        QByteArray inhalt;
        size_t pfade;
        QStringList ersetzt; // the keys the message names
    };
    const Fall faelle[] = {
        {"line feeds", lf, 2, {}},
        {"carriage returns alone", cr, 2, {}},
        {"carriage returns and line feeds", crlf, 2, {}},
        {"49999 emoji", bunt, 0, {}},
        {"values beyond their fields", weit, 2,
         {"P0_WTi", "P0_WEI", "P0_WBu", "P0_WGS", "P0_WET", "P0_WFP", "P0_WVP", "P0_Tas", "P0_IKI", "P0_WNB",
          "P1_Typ", "P1_WVP", "P1_SpF", "T0_Win", "T0_FPo", "T0_Gro", "T0_Des", "G1_SpF", "G1_WNr",
          "W1_VXY", "W1_VZP", "W1_Drz", "W1_VTi", "W1_Frb"}},
        {"a copy record never laid out", nieGelegt, 2, {}},
        {"a copy record beyond its fields", kopien, 2,
         {"N_EDr", "N_POX", "N_POY", "N_PGd", "N_ROX", "N_ROY", "N_CRX", "N_CRY", "N_RFo"}},
        {"tool radii beyond their field", radien, 2, {"W1_Rad", "W2_Rad"}},
    };
    const QString datei = PrjOrdner() + QStringLiteral("hand.Kavel");
    for (const bool perDialog : {false, true}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.was) + (perDialog ? " through Open" : " as the argument"));
            TestHilfe::DateiSchreiben(datei, f.inhalt);
            mMeldungen.clear();
            if (perDialog) {
                PrjSchreiben(mGut, [](ModClass::ClassPrj&) {});
                StartenMit(mGut);
                mMeldungen.clear();
                mAntworten.push_back({datei});
                Seite().CButPrjLaden_MouseUp();
            } else {
                StartenMit(datei);
            }
            EXPECT_EQ(ModDiverses::PrjDateiName, datei);
            const auto prj = ModContCls::CPrj;
            ASSERT_TRUE(prj);
            EXPECT_EQ(prj->GroesseX(), 123000);
            ASSERT_EQ(prj->ClsPfad.size(), f.pfade);
            for (const auto& p : prj->ClsPfad) {
                ASSERT_EQ(p->CVec.size(), 3u);
                EXPECT_EQ(p->CVec[1]->X, 40000);
                EXPECT_EQ(p->CVec[1]->Y, 20000);
                // Within what the path page offers.
                EXPECT_GE(p->WkzVorschubProz, 20);
                EXPECT_LE(p->WkzVorschubProz, 200);
                EXPECT_GE(p->WkzFrsPos, -1);
                EXPECT_LE(p->WkzFrsPos, 1);
                EXPECT_LE(p->Tasche, 5);
                EXPECT_LE(p->IstKeineInsel, 1);
                EXPECT_LE(p->WkzEilTiefe, ModBereich::MaxVerfahrWeg);
                EXPECT_LE(p->IstSpezFkt, 4);
            }
            if (f.inhalt == bunt) {
                ASSERT_EQ(prj->ClsText.size(), 1u);
                EXPECT_EQ(prj->ClsText[0]->Txt, emoji);
            }
            for (const auto& t : prj->ClsText) {
                EXPECT_GE(t->Winkel, 0);
                EXPECT_LE(t->Winkel, 3);
                EXPECT_GE(t->FaktBreite, 3);
                EXPECT_LE(t->FaktBreite, 15);
                EXPECT_GE(t->FaktAbstand, 0);
                EXPECT_LE(t->FaktAbstand, 10);
                EXPECT_GE(t->Hoehe, 0);
                EXPECT_LE(t->Kursiv, 1);
            }
            for (const auto& g : prj->ClsGrp) {
                EXPECT_LE(g->IstSpezFkt, 4);
                EXPECT_LE(g->WkzNr, 50);
            }
            // The table's tool as its page would take it.
            if (f.inhalt == weit) {
                const auto& w = *ModContCls::ClsWkz[1];
                EXPECT_EQ(w.WkzTyp(), 1);
                EXPECT_EQ(w.VorschXY, ModBereich::WkzVorschXY.Max);
                EXPECT_EQ(w.VorschZProz, ModBereich::VorschZProz.Def);
                EXPECT_EQ(w.DrehzUpm, ModBereich::WkzDrehzahl.Max);
                EXPECT_EQ(w.VorgTiefe, 0);
                EXPECT_EQ(w.Farbe, ModBereich::WkzFarbe.Def);
            }
            if (f.inhalt == radien) {
                EXPECT_EQ(ModContCls::ClsWkz[1]->Radius, ModBereich::WkzRadius.Min);
                EXPECT_EQ(ModContCls::ClsWkz[2]->Radius, ModBereich::WkzRadius.Max);
            }
            // The copies as the copy page lays them.
            const auto& n = ModContCls::Nutz;
            EXPECT_GE(n.EckeDrehen, 0);
            EXPECT_LE(n.EckeDrehen, 3);
            EXPECT_GE(n.PaarGedreht, 0);
            EXPECT_LE(n.PaarGedreht, 1);
            EXPECT_GE(n.Reihenfolge, 0);
            EXPECT_LE(n.Reihenfolge, 3);
            for (size_t a = 0; a < 2; ++a) {
                EXPECT_GE(n.AnzColRow[a], 1);
                EXPECT_GE(n.ColRowOfs[a], 0);
            }
            EXPECT_GE(n.PaarOfs[0], 0);
            EXPECT_GE(n.PaarOfs[1], ModBereich::NutzPaarVersatz.Min);
            if (f.ersetzt.isEmpty()) {
                EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
            } else {
                ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
                EXPECT_TRUE(mMeldungen[0].contains(datei)) << mMeldungen[0].toStdString();
                for (const QString& k : f.ersetzt)
                    EXPECT_TRUE(mMeldungen[0].contains(k)) << k.toStdString() << ": " << mMeldungen[0].toStdString();
            }
            mFenster->Event_Closing();
            EXPECT_EQ(Inhalt(datei), f.inhalt);
            mFenster.reset();
            TearDown();
            SetUp();
        }
    }
}

}

namespace DateiTest {

// A fret board and a neck made on the group page of a project opened at the
// start, saved when the program closes, open again as the argument of the
// next start without a message (their copies' record is what the program
// writes for them), and closing leaves the file byte for byte.
TEST_F(FremdeProjekte, AFretBoardOrNeckTheProgramSavedOpensAgainAsItWasSaved)
{
    struct Fall {
        const char* was;
        int32_t spezFkt;
    };
    for (const Fall f : {Fall{"fret board", 1}, Fall{"neck", 3}}) {
        SCOPED_TRACE(f.was);
        PrjSchreiben(mGut, [](ModClass::ClassPrj&) {});
        StartenMit(mGut);
        ASSERT_EQ(ModDiverses::PrjDateiName, mGut);
        const auto prj = ModContCls::CPrj;
        ASSERT_TRUE(prj && ModContCls::ContGruppe);
        if (f.spezFkt == 3)
            HalsTest::ZweiProfile(*prj, 4);
        mMeldungen.clear();
        ModContCls::ContGruppe->SpezialFktWahl(f.spezFkt);
        ASSERT_EQ(ModContCls::CPrj->HatSpezFkt, f.spezFkt) << mMeldungen.join(u'|').toStdString();
        mFenster->Event_Closing();
        const QByteArray gespeichert = Inhalt(mGut);
        ASSERT_TRUE(gespeichert.contains("\nSpF:" + QByteArray::number(f.spezFkt) + "\n"));
        ASSERT_TRUE(gespeichert.contains("\nNutz_Anf:---\n"));

        Neustart(mGut);
        EXPECT_EQ(ModDiverses::PrjDateiName, mGut);
        EXPECT_EQ(ModContCls::CPrj->HatSpezFkt, f.spezFkt);
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        mFenster->Event_Closing();
        EXPECT_EQ(Inhalt(mGut), gespeichert);
        mFenster.reset();
        TearDown();
        SetUp();
    }
}

}

namespace DateiTest {

// A named pipe, a link to /dev/zero and a folder, each named as a project, and
// a pipe named as a drawing: as the argument of a start, through Open and
// dropped on the list, each is refused at once with one message naming it,
// and the project before stays. Nothing opens them (a pipe would keep the
// program waiting for a writer; the device would be read up to the limit).
TEST_F(FremdeProjekte, AFileThatIsNoRegularFileIsRefusedWithoutOpeningIt)
{
    struct Fall {
        const char* was;
        const char* name;
        std::function<bool(const QString&)> anlegen;
    };
    const Fall faelle[] = {
        {"a named pipe", "rohr.Kavel",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"a link to /dev/zero", "null.Kavel", [](const QString& p) { return QFile::link("/dev/zero", p); }},
        {"a folder", "ordner.Kavel", [](const QString& p) { return QDir().mkdir(p); }},
        {"a named pipe as a drawing", "strom.dxf",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
    };
    enum Weg { Argument, Oeffnen, Ablegen };
    for (const Fall& f : faelle) {
        const QString datei = PrjOrdner() + QString::fromLatin1(f.name);
        ASSERT_TRUE(f.anlegen(datei)) << f.was;
        const bool zeichnung = datei.endsWith(QStringLiteral(".dxf"));
        for (const Weg weg : {Argument, Oeffnen, Ablegen}) {
            // A drawing is not opened as a project.
            if (zeichnung && weg == Oeffnen)
                continue;
            SCOPED_TRACE(std::string(f.was) + (weg == Argument ? " as the argument" : weg == Oeffnen ? " through Open" : " dropped"));
            PrjSchreiben(mGut, [](ModClass::ClassPrj&) {});
            // A drawing goes to the program's own import, not the recorder.
            if (zeichnung)
                ModDatei::Import = {};
            StartenMit(mGut);
            ASSERT_EQ(ModContCls::CPrj->GroesseX(), 123000);
            mMeldungen.clear();
            if (weg == Argument) {
                if (zeichnung) {
                    mFenster->Event_Closing();
                    mFenster.reset();
                    TearDown();
                    SetUp();
                    ModDatei::Import = {};
                    StartenMit(datei);
                } else {
                    Neustart(datei);
                }
            } else if (weg == Oeffnen) {
                mAntworten.push_back({datei});
                Seite().CButPrjLaden_MouseUp();
            } else {
                auto daten = std::make_unique<QMimeData>();
                daten->setUrls({QUrl::fromLocalFile(datei)});
                Seite().ListLtzDatei_DropObject(*daten);
            }
            ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
            EXPECT_TRUE(mMeldungen[0].contains(QFileInfo(datei).fileName())) << mMeldungen[0].toStdString();
            EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("kann nicht gelesen werden"))) << mMeldungen[0].toStdString();
            EXPECT_EQ(ModDiverses::AktDateiName(), mGut);
            EXPECT_EQ(ModContCls::CPrj->GroesseX(), 123000);
            mFenster->Event_Closing();
            EXPECT_TRUE(QFileInfo::exists(datei) && !QFileInfo(datei).isFile());
            mFenster.reset();
            TearDown();
            SetUp();
        }
    }
}

}

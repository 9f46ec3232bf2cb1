// The main window's path counter and its two arrows follow every display of
// a path: a pick in the drawing, a finding's jump, an arrow, the way back to
// the edit page, a merged project, a language switch. A drawing of two
// squares is imported as a user imports it. The counter counts the paths the
// drawing shows: a text group's placeholder is none of them.
#include "MenuUmgebung.h"

#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "core/DateiDialog.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/file/Container_Datei.h"
#include "pages/file/Container_Import.h"
#include "pages/file/ModImport.h"
#include "view/ClassZeich.h"

#include <QFontMetrics>
#include <QLabel>

using namespace MenuTest;

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Rot(0xF8, 0x18, 0x18);

class PfadZaehler : public MenuFixture {
protected:
    // Two closed squares of 40 mm side, at x 0 and x 60 mm, in one colour.
    QString Zeichnung() const { return QuadrateDxf(mTmp.path() + QStringLiteral("/zwei.dxf"), {1, 1}); }

    static void Malen() { AllesMalen(); }

    static void Maus(QWidget* w, QEvent::Type typ, QPoint p)
    {
        const Qt::MouseButton knopf = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), knopf, knoepfe, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
        Malen();
    }

    // The pixel of a point in micrometres on the edit view.
    static QPoint Pixel(int32_t x, int32_t y)
    {
        const auto& z = *ModContCls::CZB;
        return QPoint(z.mm2PixX(x), z.mm2PixY(y));
    }

    // The pointer comes onto the drawing near a corner of square n: the
    // square is shown in passing.
    static void Zeigen(int n)
    {
        Maus(ModDiverses::Zeich, QEvent::MouseMove, Pixel(n * 60000 + 1000, 1000));
    }

    // A click on square n makes it the current path.
    static void Picken(int n)
    {
        Zeigen(n);
        Maus(ModDiverses::Zeich, QEvent::MouseButtonPress, Pixel(n * 60000 + 1000, 1000));
        Maus(ModDiverses::Zeich, QEvent::MouseButtonRelease, Pixel(n * 60000 + 1000, 1000));
    }

    // The drawing imported, the window shown with the path data page.
    Kavel::Kavel& MitZeichnung()
    {
        MenuStarten();
        Kavel::Kavel& k = *mFenster;
        k.resize(1280, 800);
        k.show();
        Malen();
        EXPECT_TRUE(ModImport::DateiImportieren(Zeichnung())) << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(ModContCls::CPrj->LastPfad(), 1);
        // The colours taken over first, as the edit page asks.
        ModContCls::ContMenu->setIndexButMenu(1);
        Klick(ModContCls::ContImport->CButUebernehmen);
        EXPECT_FALSE(ModContCls::CPrj->FarbenOffen());
        ModContCls::ContBearb->setIndexBearbMenu(1);
        ModContCls::ContPfadMenu->setIndexPfadMenu(0);
        Malen();
        EXPECT_EQ(ModDiverses::ZeichFkt, 19) << "the path data page picks paths";
        return k;
    }

    static void Bild(QWidget& k, const char* name) { FensterBild(k, name); }

    struct Stand {
        QString Text;
        bool Zurueck = false;
        bool Vor = false;
        QColor Farbe;
        bool operator==(const Stand&) const = default;
    };
    static Stand Browser(const Kavel::Kavel& k)
    {
        return {k.LabPfadNr->isVisibleTo(&k) ? k.LabPfadNr->text() : QStringLiteral("(hidden)"),
                k.ButPfadBlaettern[0]->Enabled(), k.ButPfadBlaettern[1]->Enabled(),
                k.LabPfadNr->palette().color(QPalette::WindowText)};
    }
    static std::string Text(const Stand& s)
    {
        return QStringLiteral("\"%1\" <%2 >%3 %4")
            .arg(s.Text)
            .arg(s.Zurueck)
            .arg(s.Vor)
            .arg(s.Farbe.name())
            .toStdString();
    }
};

TEST_F(PfadZaehler, APickInTheDrawingShowsItsNumberAndOpensTheArrowsItMayUse)
{
    Kavel::Kavel& k = MitZeichnung();
    const Stand erster{QStringLiteral("Pfad    1 / 2"), false, true, Schwarz};
    const Stand zweiter{QStringLiteral("Pfad    2 / 2"), true, false, Schwarz};

    Picken(0);
    EXPECT_EQ(ModContCls::CAktPfad, ModContCls::CPrj->ClsPfad[0]);
    EXPECT_EQ(Browser(k), erster) << Text(Browser(k));
    Bild(k, "zaehler_pick");
    Picken(1);
    EXPECT_EQ(ModContCls::CAktPfad, ModContCls::CPrj->ClsPfad[1]);
    EXPECT_EQ(Browser(k), zweiter) << Text(Browser(k));

    // The other square under the pointer is shown in passing: its number in
    // red, no arrow to step from it; leaving the drawing shows the current
    // path again.
    Zeigen(0);
    EXPECT_EQ(Browser(k), (Stand{QStringLiteral("Pfad    1 / 2"), false, false, Rot})) << Text(Browser(k));
    QEvent weg(QEvent::Leave);
    QCoreApplication::sendEvent(ModDiverses::Zeich, &weg);
    Malen();
    EXPECT_EQ(Browser(k), zweiter) << Text(Browser(k));

    // In English the counter reads "Path".
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    ModContCls::ContMenu->SpracheEinstellen();
    EXPECT_EQ(k.LabPfadNr->text(), QStringLiteral("Path    2 / 2"));
}

TEST_F(PfadZaehler, AfterAFindingsJumpAndAnArrowAPickStillShowsThePickedPath)
{
    Kavel::Kavel& k = MitZeichnung();
    // Both squares cut with a cutter that has no depth of its own, the first
    // with a depth set on the path: the finding names the second one.
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(ModContCls::CMas);
    ModContCls::CMas->VerfahrWegMax = {1000000, 1000000, 200000};
    prj->GroesseZ = 20000;
    ModContCls::ClsWkz[1]->SetWkzTyp(1);
    ModContCls::ClsWkz[1]->DrehzUpm = 12000;
    for (const auto& p : prj->ClsPfad)
        p->SetWkzNr(1);
    prj->ClsPfad[0]->SetWkzTiefe(1000);
    Picken(0);
    ASSERT_TRUE(k.ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    mWahl = [](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
        // Item i of the pop-up is finding i.
        for (size_t i = 0; i < m.Eintraege.size(); ++i)
            if (Kavel::Kavel::FehlerCode(i).section(u',', 1).contains(QStringLiteral("P1")))
                return &m.Eintraege[i];
        return nullptr;
    };
    Klick(k.CButFehler);
    Malen();
    ASSERT_EQ(ModContCls::CAktPfad, prj->ClsPfad[1])
        << "the finding led nowhere: " << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_EQ(Browser(k), (Stand{QStringLiteral("Pfad    2 / 2"), true, false, Schwarz})) << Text(Browser(k));

    Klick(k.CButPfadBlaettern[0]);
    Malen();
    ASSERT_EQ(ModContCls::CAktPfad, prj->ClsPfad[0]);
    EXPECT_EQ(Browser(k), (Stand{QStringLiteral("Pfad    1 / 2"), false, true, Schwarz})) << Text(Browser(k));
    Bild(k, "zaehler_sprung_pfeil");

    Picken(1);
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[1]);
    EXPECT_EQ(Browser(k), (Stand{QStringLiteral("Pfad    2 / 2"), true, false, Schwarz})) << Text(Browser(k));
    Klick(k.CButPfadBlaettern[0]);
    Malen();
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[0]) << "the arrow took the picked path as its start";
}

TEST_F(PfadZaehler, BackOnTheEditPageTheArrowsWorkAgain)
{
    Kavel::Kavel& k = MitZeichnung();
    Picken(0);
    const Stand erster{QStringLiteral("Pfad    1 / 2"), false, true, Schwarz};
    ASSERT_EQ(Browser(k), erster) << Text(Browser(k));
    for (int32_t seite : {4, 0, 5}) {
        SCOPED_TRACE(seite);
        Klick(ModContCls::ContMenu->CButMenu[size_t(seite)]);
        Malen();
        ASSERT_EQ(k.PageMenu->currentIndex(), seite);
        EXPECT_FALSE(k.ButPfadBlaettern[0]->Enabled());
        EXPECT_FALSE(k.ButPfadBlaettern[1]->Enabled()) << "the browser works on the edit page only";
        Klick(ModContCls::ContMenu->CButMenu[1]);
        Malen();
        ASSERT_EQ(k.PageMenu->currentIndex(), 1);
        EXPECT_EQ(Browser(k), erster) << Text(Browser(k));
    }
    Bild(k, "zaehler_zurueck");
    Klick(k.CButPfadBlaettern[1]);
    Malen();
    EXPECT_EQ(ModContCls::CAktPfad, ModContCls::CPrj->ClsPfad[1]);
    EXPECT_EQ(Browser(k), (Stand{QStringLiteral("Pfad    2 / 2"), true, false, Schwarz})) << Text(Browser(k));
    Bild(k, "zaehler_vor");
}

// Without a project there is no path to count: a switch of the language
// leaves the counter hidden and the arrows off, as the start left them.
TEST_F(PfadZaehler, WithoutAProjectTheLanguageSwitchShowsNoCounter)
{
    Container_Menu& m = MenuStarten();
    Kavel::Kavel& k = *mFenster;
    ASSERT_TRUE(ModDiverses::LtzDatei.empty());
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), -1);
    const Stand nichts{QStringLiteral("(hidden)"), false, false, Schwarz};
    for (int32_t tag : {11, 10}) {
        SCOPED_TRACE(tag);
        WaehleTag(tag);
        m.CanvEinstell_MouseDown(3, 3);
        ASSERT_EQ(ModContCls::Cfg.Spr, tag - 10);
        EXPECT_EQ(Browser(k), nichts) << Text(Browser(k));
    }
}

// A text's group brings a placeholder path that the drawing does not show:
// the counter leaves it out, and no arrow leads onto it.
TEST_F(PfadZaehler, ATextsPlaceholderPathIsNotCounted)
{
    Kavel::Kavel& k = MitZeichnung();
    auto prj = ModContCls::CPrj;
    // A new text on the text page, with the tool of the drawing.
    ModContCls::ContBearb->setIndexBearbMenu(3);
    ASSERT_TRUE(ModContCls::ContTextDaten);
    Klick(ModContCls::ContTextDaten->CButNeu);
    ASSERT_EQ(prj->LastText(), 0);
    ASSERT_EQ(prj->LastPfad(), 2) << "the text group's placeholder";
    ASSERT_EQ(prj->ClsPfad[2]->IstSpezFkt, 4);
    ModContCls::ContBearb->setIndexBearbMenu(1);
    ModContCls::ContPfadMenu->setIndexPfadMenu(0);
    Malen();

    const Stand erster{QStringLiteral("Pfad    1 / 2"), false, true, Schwarz};
    const Stand zweiter{QStringLiteral("Pfad    2 / 2"), true, false, Schwarz};
    ASSERT_EQ(ModDiverses::ZeichFkt, 19);
    Picken(0);
    ASSERT_EQ(ModContCls::CAktPfad, prj->ClsPfad[0]);
    EXPECT_EQ(Browser(k), erster) << Text(Browser(k));
    Klick(k.CButPfadBlaettern[1]);
    Malen();
    ASSERT_EQ(ModContCls::CAktPfad, prj->ClsPfad[1]);
    EXPECT_EQ(Browser(k), zweiter) << Text(Browser(k));
    Klick(k.CButPfadBlaettern[1]);
    Malen();
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[1]) << "no step onto the placeholder";
    EXPECT_EQ(Browser(k), zweiter) << Text(Browser(k));
}

// A project merged as a group on the group page: its paths are counted at
// once, not at the next display of a path.
TEST_F(PfadZaehler, AMergedProjectIsCountedAtOnce)
{
    Kavel::Kavel& k = MitZeichnung();
    Picken(1);
    ASSERT_EQ(Browser(k), (Stand{QStringLiteral("Pfad    2 / 2"), true, false, Schwarz})) << Text(Browser(k));

    const QString datei = mTmp.path() + QStringLiteral("/Deckel.Kavel");
    TestHilfe::DateiSchreiben(datei, QByteArrayLiteral("Kavel_Projekt:---\nP_Anz:0\nP0_SpF:0\nP0_WNr:1\nP0_GNr:0\n"
                                                       "P0_VAn:1\nP0V0:30000,30000,0\nP0V1:40000,44000,0\n"
                                                       "END----:---\n"));
    ModDiverses::DateiDialogAntwort = [&](const ModDiverses::DateiDialog&) { return QStringList{datei}; };
    ModContCls::ContBearb->setIndexBearbMenu(2);
    ASSERT_TRUE(ModContCls::ContGruppe);
    Klick(ModContCls::ContGruppe->CButGrpNeu);
    ModDiverses::DateiDialogAntwort = nullptr;
    Malen();
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), 2) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(Browser(k), (Stand{QStringLiteral("Pfad    2 / 3"), true, true, Schwarz})) << Text(Browser(k));
}


// A project made new and empty has no path of its own; two projects merged
// into it on the group page are counted at once, on the group page and on
// the project page, without the path page opened first.
TEST_F(PfadZaehler, TwoProjectsMergedIntoANewEmptyOneAreCountedAtOnce)
{
    Container_Menu& m = MenuStarten();
    Kavel::Kavel& k = *mFenster;
    k.resize(1280, 800);
    k.show();
    Malen();
    const QString ordner = mWurzel + QStringLiteral("/PRJ/");
    ModDiverses::DateiDialogAntwort = [&](const ModDiverses::DateiDialog&) {
        return QStringList{ordner + QStringLiteral("Leer.Kavel")};
    };
    ASSERT_TRUE(ModContCls::ContDatei);
    Klick(ModContCls::ContDatei->CButPrjNeu);
    ASSERT_EQ(ModDiverses::AktName(), QStringLiteral("Leer")) << mMeldungen.join(" | ").toStdString();
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), -1);

    QStringList dateien;
    for (const char* name : {"Deckel", "Boden"}) {
        const QString datei = ordner + QString::fromLatin1(name) + QStringLiteral(".Kavel");
        TestHilfe::DateiSchreiben(
            datei, QByteArrayLiteral("Kavel_Projekt:---\nP_Anz:1\nP0_SpF:0\nP0_WNr:1\nP0_GNr:0\n"
                                     "P0_VAn:1\nP0V0:30000,30000,0\nP0V1:40000,44000,0\n"
                                     "P1_SpF:0\nP1_WNr:1\nP1_GNr:0\n"
                                     "P1_VAn:1\nP1V0:50000,30000,0\nP1V1:60000,44000,0\n"
                                     "END----:---\n"));
        dateien << datei;
    }
    Klick(m.CButMenu[1]);
    Malen();
    Klick(ModContCls::ContBearb->CButBearbMenu[2]);
    Malen();
    ASSERT_TRUE(ModContCls::ContGruppe);
    ModDiverses::DateiDialogAntwort = [&](const ModDiverses::DateiDialog&) { return dateien; };
    Klick(ModContCls::ContGruppe->CButGrpNeu);
    ModDiverses::DateiDialogAntwort = nullptr;
    Malen();
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), 3) << mMeldungen.join(" | ").toStdString();
    const Stand erster{QStringLiteral("Pfad    1 / 4"), false, true, Schwarz};
    EXPECT_EQ(Browser(k), erster) << "group page: " << Text(Browser(k));
    Bild(k, "zaehler_neu_leer_gruppen");
    Klick(ModContCls::ContBearb->CButBearbMenu[0]);
    Malen();
    EXPECT_EQ(Browser(k), erster) << "project page: " << Text(Browser(k));
}

// A count of five digits keeps its word: the label's type is made smaller
// until the whole count fits, "Pfad" included.
TEST_F(PfadZaehler, ALongCountKeepsItsWordInTheLabel)
{
    Kavel::Kavel& k = MitZeichnung();
    auto prj = ModContCls::CPrj;
    const auto erster = prj->ClsPfad[0];
    while (prj->LastPfad() < 9999) {
        auto p = std::make_shared<ModClass::ClassPfad>();
        for (int32_t x : {0, 1000}) {
            p->CVec.push_back(std::make_shared<ModClass::ClassVector>());
            p->CVec.back()->X = x;
        }
        p->PfadNr = prj->LastPfad() + 1;
        prj->ClsPfad.push_back(p);
    }
    Picken(0);
    ASSERT_EQ(ModContCls::CAktPfad, erster);
    const QString text = k.LabPfadNr->text();
    ASSERT_EQ(text, QStringLiteral("Pfad    1 / 10000"));
    EXPECT_LE(QFontMetrics(k.LabPfadNr->font()).horizontalAdvance(text), k.LabPfadNr->contentsRect().width())
        << "the count runs over its word";
    Bild(k, "zaehler_10000");
    // A short count has the caption's type.
    Picken(1);
    prj->ClsPfad.resize(2);
    Picken(0);
    EXPECT_EQ(k.LabPfadNr->text(), QStringLiteral("Pfad    1 / 2"));
    EXPECT_EQ(k.LabPfadNr->font().pixelSize(), ModEingabe::FontSizeCaption);
}

}

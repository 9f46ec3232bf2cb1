// The project's limits in the started main window: every route that grows a
// project (typing and pasting on the text page, a new text, turning a text
// into a group, drawing a line or closing a path in the graphic editor,
// dividing lines on the contour page, the group page's import, a drawing
// imported on the file page, a path's own setting entered, copied or carried
// over, a path's or a text's tool chosen on the tool page, a free zero point,
// a value of the nesting, fret-board or neck page) refuses an operation that would take the
// project beyond what its reader opens, with the reader's message, and leaves
// the project and its file as they were; saved and opened again through the
// program's own save and open, the project opens. A save never replaces a
// file with one the reader refuses.
#include "menus/MenuMitFonts.h"

#include "readers/GrenzDateien.h"
#include "text/FontTestHilfe.h"

#include "app/Kavel.h"
#include "core/DateiDialog.h"
#include "fuzz/ImportSaat.h"
#include "pages/file/Container_Datei.h"
#include "pages/file/Container_Import.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Grafik.h"
#include "pages/edit/Container_Kontur.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/edit/Container_Text.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
#include "model/ClassWkz.h"
#include "model/ModNutzen.h"
#include "pages/nesting/Container_NutzEinteil.h"
#include "pages/nesting/Container_NutzNullp.h"
#include "pages/nesting/Container_Nutzen.h"
#include "pages/special/Container_Gitarrenhals.h"
#include "pages/special/Container_Mensur.h"
#include "pages/tools/Container_Werkz.h"
#include "core/ClassStdButton.h"
#include "text/ClassFont.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/GrafikWkz.h"
#include "view/ModZeich.h"
#include "core/CfgSeiten.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTableWidget>
#include <QTextEdit>
#include <QPainter>
#include <functional>

using namespace MenuTest;

namespace {

// A project file: tool 1, `pfade` lines of tool `wkz` (none by default) in
// group 0 (as many as wanted, quickly read), the first of `vertices`
// vertices, the others of two, and the texts given, each with tool 1. With
// `offen`, one more path: the open path of tool 1 through three vertices
// (150, 150), (200, 150), (250, 180) mm. `gruppen` groups.
QByteArray Projekt(int pfade, const std::vector<QByteArray>& texte, int vertices = 2, bool offen = false, int wkz = 0,
                   int gruppen = 1)
{
    GrenzDateien::PrjText t;
    // A date of its own, so that opening it again gives the same project.
    t.Zeile("Erstellt:01.01.26 12:00");
    t.Fraeser(1, 500, 1000, 0);
    t.Zeile("G_Anz:" + QByteArray::number(gruppen - 1));
    for (int g = 1; g < gruppen; ++g)
        t.Zeile("G" + QByteArray::number(g) + "_Nam:G" + QByteArray::number(g));
    t.Zeile("T_Anz:" + QByteArray::number(int(texte.size()) - 1));
    for (size_t n = 0; n < texte.size(); ++n)
        t.Text(int(n), 1, texte[n], 20000 + 30000 * int(n % 5), 100000, 5000, false);
    t.Zeile("P_Anz:" + QByteArray::number(pfade - int(!offen)));
    QByteArray zeilen;
    for (int n = 0; n < pfade; ++n) {
        const QByteArray p = "P" + QByteArray::number(n);
        const int anzahl = n == 0 ? vertices : 2;
        zeilen += p + "_WNr:" + QByteArray::number(wkz) + "\n" + p + "_VAn:" + QByteArray::number(anzahl - 1) + "\n";
        for (int i = 0; i < anzahl; ++i)
            zeilen += p + "V" + QByteArray::number(i) + ":" + QByteArray::number(1000 + (i % 1000) * 100 + n % 100)
                      + "," + QByteArray::number(1000 + (i / 1000) * 50) + ",0\n";
    }
    if (offen) {
        const QByteArray p = "P" + QByteArray::number(pfade);
        zeilen += p + "_WNr:1\n" + p + "_VAn:2\n" + p + "V0:150000,150000,0\n" + p + "V1:200000,150000,0\n" + p
                  + "V2:250000,180000,0\n";
    }
    t.Zeile(zeilen.chopped(1));
    return t.Ende();
}

// The project of Projekt() as an import whose colour table is still open:
// its first path has the import colour 3.
QByteArray ImportProjekt(int vertices)
{
    QByteArray d = Projekt(1, {}, vertices);
    const QByteArray erstellt = "Erstellt:01.01.26 12:00\n", pfad = "P0_WNr:0\n";
    EXPECT_TRUE(d.contains(erstellt) && d.contains(pfad));
    return d.replace(erstellt, erstellt + "IpF:1\n").replace(pfad, pfad + "P0_IFN:3\n");
}

// A kv4 drawing within the drawing's limits (50,000 paths, 1,200,000
// points) whose paths each carry their machining data: each path writes 19
// lines besides its vertices, 2,150,000 lines in all, more than a project
// file may have.
QByteArray Kv4Zeichnung()
{
    ImportSaat::Kv4 k;
    k.Tag(10).I32(400000).I32(300000).I32(19000);
    for (int n = 0; n < 50000; ++n) {
        k.Tag(2).I32(0).I32(0).I32(23);
        for (int i = 0; i < 24; ++i)
            k.I32(1000 + (n % 200) * 1500 + (i % 2) * 1000).I32(1000 + (n / 200) * 1000 + i * 30);
        k.Tag(3).I16(60);
        k.Tag(5).I32(1000).I16(500).I8(1);
        k.Tag(6).I16(100).I16(100);
        k.Tag(8).I16(0).I16(1).I32(2000);
    }
    k.Tag(999);
    return k.mBytes;
}

class GrenzenImFenster : public MenuMitFonts {
protected:
    void SetUp() override
    {
        MenuMitFonts::SetUp();
        ASSERT_TRUE(QDir().mkpath(PrjOrdner()));
    }
    void TearDown() override
    {
        GrafikWkz::ZustandLeeren();
        ModDiverses::DateiDialogAntwort = nullptr;
        MenuMitFonts::TearDown();
    }

    QString PrjOrdner() const { return mWurzel + QStringLiteral("/PRJ/"); }
    QString Datei() const { return PrjOrdner() + QStringLiteral("Teil.Kavel"); }

    // The window started with the project file `inhalt` opened from the
    // recent list, the edit menu shown.
    void Oeffnen(const QByteArray& inhalt)
    {
        MitProjektdatei();
        TestHilfe::DateiSchreiben(Datei(), inhalt);
        mMeldungen.clear();
        ModDiverses::LtzDatei = {{PrjOrdner(), QStringLiteral("Teil")}};
        ModDiverses::LtzDateiIdx = 0;
        ASSERT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
        ASSERT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        mFenster->show();
        mFenster->activateWindow();
        QApplication::setActiveWindow(mFenster.get());
        ModContCls::ContMenu->setIndexButMenu(1);
    }

    // The project as its writer puts it into a file, without the time of
    // the change.
    static QStringList Inhalt()
    {
        ModDiverses::PrjModell.DictErstellen();
        QStringList l;
        for (const auto& [k, v] : ModDiverses::FilePrj.entries())
            if (k != QStringLiteral("Geändert"))
                l << k + u':' + v;
        ModDiverses::FilePrj.clear();
        return l;
    }

    // Ctrl+S in the window, then the project opened again from the list.
    void SpeichernUndOeffnen()
    {
        QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
        QCoreApplication::sendEvent(mFenster.get(), &s);
        mMeldungen.clear();
        EXPECT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    }

    Container_TextDaten& TextSeite()
    {
        Klick(ModContCls::ContBearb->CButBearbMenu[3]);
        ModContCls::CAktText = ModContCls::CPrj->ClsText.front();
        ModContCls::CAktText->DatenAnzeigen(true);
        return *ModContCls::ContTextDaten;
    }

    static void Einfuegen(QLineEdit* feld, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QCoreApplication::sendEvent(feld, &e);
    }

    // Ctrl+S pressed where the keyboard is: sent to the focused control
    // (from which the window gets it), or to the window.
    void StrgS()
    {
        QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
        QWidget* ziel = QApplication::focusWidget();
        QCoreApplication::sendEvent(ziel ? ziel : mFenster.get(), &s);
    }

    // The file `name` in the project folder, holding `inhalt`, merged as a
    // group on the group page.
    void Zusammenfuehren(const QString& name, const QByteArray& inhalt)
    {
        const QString andere = PrjOrdner() + name;
        TestHilfe::DateiSchreiben(andere, inhalt);
        ModDiverses::DateiDialogAntwort = [andere](const ModDiverses::DateiDialog&) { return QStringList{andere}; };
        Klick(ModContCls::ContBearb->CButBearbMenu[2]);
        Klick(ModContCls::ContGruppe->CButGrpNeu);
        ModDiverses::DateiDialogAntwort = nullptr;
    }

    static void Tippen(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &e);
        }
    }

    // Hover (with its paint pass), press and release at a point in micrometres.
    static void Klicke(int32_t x, int32_t y)
    {
        auto* c = ModContCls::ContZeich;
        auto& z = *ModContCls::CZB;
        const int px = z.mm2PixX(x);
        const int py = z.mm2PixY(y);
        c->CanvZeich_MouseMove(px, py);
        QImage bild(c->CanvZeich->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter g(&bild);
        c->CanvZeich_Paint(g);
        g.end();
        c->CanvZeich_MouseDown(px, py, false, false);
        c->CanvZeich_MouseUp(px, py);
    }
};

// Each route at the limit: refused with the reader's message naming what
// would be over, the project as it was; saved and opened again, it opens.
TEST_F(GrenzenImFenster, JederWegLehntAnDerGrenzeAbUndDasProjektOeffnetWieder)
{
    const QByteArray leer(26000, ' ');
    // The lines a project of one path writes besides its vertices: a path
    // of as many more makes a file of 2,000,000 lines.
    Oeffnen(Projekt(1, {}, 10));
    const int64_t rahmen = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
    mFenster.reset();
    // The same with the open path of three vertices besides.
    Oeffnen(Projekt(1, {}, 10, true));
    const int64_t rahmenOffen = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
    mFenster.reset();
    // The same with four paths of tool 1.
    Oeffnen(Projekt(4, {}, 10, false, 1));
    const int64_t rahmenVier = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
    mFenster.reset();
    // The same with a closed path of tool 1 besides the open one's place: a
    // pocket, whose island box the path page offers.
    const auto mitTasche = [](int vertices) {
        QByteArray d = Projekt(1, {}, vertices, true);
        const QByteArray offen = "P1_VAn:2\nP1V0:150000,150000,0\nP1V1:200000,150000,0\nP1V2:250000,180000,0\n";
        const QByteArray zu = "P1_VAn:3\nP1V0:150000,150000,0\nP1V1:200000,150000,0\nP1V2:200000,200000,0\n"
                              "P1V3:150000,150000,0\n";
        EXPECT_TRUE(d.contains(offen));
        return d.replace(offen, zu);
    };
    // The same with one text.
    Oeffnen(Projekt(1, {"B"}, 10));
    const int64_t rahmenText = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
    mFenster.reset();
    Oeffnen(mitTasche(10));
    ASSERT_EQ(ModContCls::CPrj->ClsPfad.at(1)->PfadTyp, 1);
    const int64_t rahmenTasche = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
    mFenster.reset();
    // The same for an import whose colours still wait for their tools.
    Oeffnen(ImportProjekt(10));
    ASSERT_EQ(ModContCls::CPrj->ImportFormat, 1);
    const int64_t rahmenImport = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
    mFenster.reset();
    // What a project of one path of tool 1 merged as a group adds where tool
    // 1 is in use already (its record is written anyway).
    Oeffnen(Projekt(1, {}, 10, false, 1));
    const int64_t ohneMerge = ModContCls::CPrj->DateiGroesse().Zeilen;
    Zusammenfuehren(QStringLiteral("Andere.Kavel"), Projekt(1, {}, 2, false, 1));
    const int64_t gruppeUndPfad = ModContCls::CPrj->DateiGroesse().Zeilen - ohneMerge;
    ASSERT_GT(gruppeUndPfad, 2);
    mFenster.reset();
    // The path data page of the current path `nr`.
    auto datenSeite = [](size_t nr) -> Container_Daten& {
        Klick(ModContCls::ContBearb->CButBearbMenu[1]);
        Klick(ModContCls::ContPfadMenu->CButPfadMenu[0]);
        ModContCls::CAktPfad = ModContCls::CPrj->ClsPfad.at(nr);
        ModContCls::CAktPfad->DatenAnzeigen(true);
        return *ModContCls::ContDaten;
    };
    auto tiefe = [](Container_Daten& s, const QString& mm) {
        s.TextDatTiefe->setFocus(Qt::OtherFocusReason);
        s.TextDatTiefe->setText(mm);
        s.TextDatTiefe->clearFocus();
    };
    // Tool 2, which the project does not use, taken on the tool page.
    auto werkzeugZwei = [] {
        auto* w = ModContCls::ContWkz;
        ASSERT_GE(ModDiverses::LastWkz(), 2);
        w->WkzAuswahl(2);
        Klick(w->CButUebernehmen);
    };
    struct Fall {
        const char* was;
        std::function<QByteArray()> datei;
        std::function<void()> weg;
        const char* meldung;
        // A step before, saved: the project the route starts from.
        std::function<void()> vorbereiten = nullptr;
    };
    const Fall faelle[] = {
        {"one character typed at 50,000 characters",
         [] { return Projekt(1, {"B", QByteArray(49999, ' ')}); },
         [this] {
             auto& s = TextSeite();
             s.TextTxt->setFocus(Qt::OtherFocusReason);
             s.TextTxt->end(false);
             Tippen(s.TextTxt, QStringLiteral("C"));
             s.TextTxt->clearFocus();
         },
         "50001 Zeichen in Texten"},
        {"26,000 characters pasted beside 26,000",
         [&] { return Projekt(1, {"B", leer}); },
         [this] {
             auto& s = TextSeite();
             s.TextTxt->setFocus(Qt::OtherFocusReason);
             s.TextTxt->selectAll();
             Einfuegen(s.TextTxt, QString(26000, u'C'));
             s.TextTxt->clearFocus();
         },
         "52000 Zeichen in Texten"},
        {"a new text at 50,000 characters",
         [] { return Projekt(1, {"B", QByteArray(49998, ' ')}); },
         [this] { Klick(TextSeite().CButNeu); },
         "50003 Zeichen in Texten"},
        {"a text turned into a group at 50,000 paths",
         // With the placeholder path of the text group: 50,000 paths.
         [] { return Projekt(49999, {"AB"}); },
         [this] { Klick(TextSeite().CButTextUmwandeln); },
         "Pfade, h"},
        {"a line drawn at 50,000 paths",
         [] { return Projekt(50000, {}); },
         [] {
             Klick(ModContCls::ContBearb->CButBearbMenu[1]);
             Klick(ModContCls::ContPfadMenu->CButPfadMenu[2]);
             Klick(ModContCls::ContGrafik->CIcoGrafik[0]);
             const auto prj = ModContCls::CPrj;
             Klicke(prj->GroesseX() / 5, prj->GroesseY() / 5);
             Klicke(prj->GroesseX() * 3 / 5, prj->GroesseY() / 5);
         },
         "50001 Pfade"},
        {"a line drawn at 2,000,000 lines",
         [&] { return Projekt(1, {}, int(ModDiverses::DateiMaxZeilen - rahmen)); },
         [] {
             // The file the project makes is just within the limit.
             EXPECT_EQ(ModContCls::CPrj->DateiGroesse().Zeilen, ModDiverses::DateiMaxZeilen);
             Klick(ModContCls::ContBearb->CButBearbMenu[1]);
             Klick(ModContCls::ContPfadMenu->CButPfadMenu[2]);
             Klick(ModContCls::ContGrafik->CIcoGrafik[0]);
             Klicke(10000, 150000);
             Klicke(30000, 150000);
         },
         "Zeilen, h"},
        {"a project of 1,000,000 points imported as a group beside 1,000,000",
         [] { return Projekt(1, {}, 1000000); },
         [this] {
             const QString andere = PrjOrdner() + QStringLiteral("Zeichnung.Kavel");
             TestHilfe::DateiSchreiben(andere, Projekt(1, {}, 1000000));
             ModDiverses::DateiDialogAntwort = [andere](const ModDiverses::DateiDialog&) {
                 return QStringList{andere};
             };
             Klick(ModContCls::ContBearb->CButBearbMenu[2]);
             Klick(ModContCls::ContGruppe->CButGrpNeu);
         },
         "Zeilen, h"},
        {"the lines of the whole project divided at 2,000,000 lines",
         [&] { return Projekt(1, {}, int(ModDiverses::DateiMaxZeilen - rahmen)); },
         [this] {
             Klick(ModContCls::ContBearb->CButBearbMenu[1]);
             Klick(ModContCls::ContPfadMenu->CButPfadMenu[1]);
             WaehleTag(-2);
             Klick(ModContCls::ContKontur->CButLinienTeilen);
             mWahl = nullptr;
         },
         "Zeilen, h"},
        {"the lines of the current path divided at 2,000,000 lines",
         [&] { return Projekt(1, {}, int(ModDiverses::DateiMaxZeilen - rahmen)); },
         [this] {
             Klick(ModContCls::ContBearb->CButBearbMenu[1]);
             Klick(ModContCls::ContPfadMenu->CButPfadMenu[1]);
             ModContCls::CAktPfad = ModContCls::CPrj->ClsPfad.front();
             WaehleTag(-1);
             Klick(ModContCls::ContKontur->CButLinienTeilen);
             mWahl = nullptr;
         },
         "Zeilen, h"},
        {"an open path of three vertices closed in the graphic editor at 2,000,000 lines",
         [&] { return Projekt(1, {}, int(ModDiverses::DateiMaxZeilen - rahmenOffen), true); },
         [] {
             Klick(ModContCls::ContBearb->CButBearbMenu[1]);
             Klick(ModContCls::ContPfadMenu->CButPfadMenu[2]);
             Klick(ModContCls::ContGrafik->CIcoGrafik[1]);
             Klicke(150000, 150000);
             Klicke(250000, 180000);
         },
         "Zeilen, h"},
        {"a drawing imported on the file page that its project file could not hold",
         [] { return Projekt(1, {"B"}); },
         [this] {
             const QString zeichnung = mWurzel + QStringLiteral("/Fremd.kv4");
             TestHilfe::DateiSchreiben(zeichnung, Kv4Zeichnung());
             ModDiverses::ImpPrjPfad = PrjOrdner();
             ModDiverses::DateiDialogAntwort = [zeichnung](const ModDiverses::DateiDialog&) {
                 return QStringList{zeichnung};
             };
             auto zeilen = [] {
                 QStringList l;
                 for (const auto& z : ModDiverses::LtzDatei)
                     l << z.Pfad + z.Name;
                 return l.join(u'|').toStdString();
             };
             const std::string liste = zeilen();
             ModContCls::ContMenu->setIndexButMenu(0);
             Klick(ModContCls::ContDatei->CButImportieren);
             // Nothing of the drawing is kept: no project file, no row.
             EXPECT_FALSE(QFile::exists(PrjOrdner() + QStringLiteral("Fremd.Kavel")));
             EXPECT_EQ(zeilen(), liste);
             EXPECT_TRUE(mMeldungen.join(u'|').startsWith(QStringLiteral("Fremd.kv4")))
                 << mMeldungen.join(u'|').toStdString();
         },
         "Zeilen, h"},
        {"a path's depth set from its tool's to its own at 2,000,000 lines",
         [&] { return Projekt(1, {}, int(ModDiverses::DateiMaxZeilen - rahmenOffen), true); },
         [&] { tiefe(datenSeite(1), QStringLiteral("3")); },
         "Zeilen, h"},
        {"a change of the depth carried over to the paths of the tool at 2,000,000 lines",
         // The current path's own depth brings the file to the limit.
         [&] { return Projekt(4, {}, int(ModDiverses::DateiMaxZeilen - 1 - rahmenVier), false, 1); },
         [] { Klick(ModContCls::ContDaten->CButAendern); },
         "Zeilen, h",
         [&] {
             tiefe(datenSeite(1), QStringLiteral("3"));
             EXPECT_EQ(ModContCls::CPrj->DateiGroesse().Zeilen, ModDiverses::DateiMaxZeilen);
             ASSERT_TRUE(ModContCls::ContDaten->ButAendern->Enabled());
         }},
        {"the current path's own depth copied to the paths in a window at 2,000,000 lines",
         [&] { return Projekt(4, {}, int(ModDiverses::DateiMaxZeilen - 1 - rahmenVier), false, 1); },
         [] {
             // The depth row, to the paths of the same tool in the window.
             ModContCls::Cfg.KpT = 1;
             ModDiverses::SekKopie.KopChk.fill(0);
             ModDiverses::SekKopie.KopChk[1] = 1;
             Klick(ModContCls::ContDaten->CButKopieren);
             ASSERT_EQ(ModDiverses::ZeichFkt, 31);
             ModZeich::ZoomVoll();
             auto* zeich = ModContCls::ContZeich;
             auto& z = *ModContCls::CZ;
             // Around the short paths at (1, 1) mm, not the long first one.
             const QPoint von(z.mm2PixX(-2000), z.mm2PixY(4000));
             const QPoint bis(z.mm2PixX(4000), z.mm2PixY(-2000));
             zeich->CanvZeich_MouseMove(von.x(), von.y());
             zeich->CanvZeich->grab();
             zeich->CanvZeich_MouseDown(von.x(), von.y(), false, false);
             zeich->CanvZeich_MouseDrag(bis.x(), bis.y());
             zeich->CanvZeich->grab();
             const auto& pfade = ModContCls::CPrj->ClsPfad;
             EXPECT_TRUE(pfade[2]->Merker && pfade[3]->Merker && !pfade[0]->Merker);
             zeich->CanvZeich_MouseUp(bis.x(), bis.y());
         },
         "Zeilen, h",
         [&] { tiefe(datenSeite(1), QStringLiteral("3")); }},
        {"a pocket's island box ticked at 2,000,000 lines",
         [&] { return mitTasche(int(ModDiverses::DateiMaxZeilen - rahmenTasche)); },
         [&] {
             auto& s = datenSeite(1);
             ASSERT_TRUE(s.ChkIstKeineInsel->isEnabled());
             ASSERT_FALSE(s.ChkIstKeineInsel->isChecked());
             s.ChkIstKeineInsel->setFocus(Qt::MouseFocusReason);
             s.ChkIstKeineInsel->click();
             EXPECT_FALSE(s.ChkIstKeineInsel->isChecked()) << "the box shows what the path keeps";
         },
         "Zeilen, h"},
        {"a text's own depth typed at 2,000,000 lines",
         [&] { return Projekt(1, {"B"}, int(ModDiverses::DateiMaxZeilen - rahmenText)); },
         [this] {
             TextSeite();
             auto* f = ModContCls::ContTextWkz->TextTiefe;
             f->setFocus(Qt::OtherFocusReason);
             f->setText(QStringLiteral("3"));
             f->clearFocus();
         },
         "Zeilen, h"},
        {"a path given a tool the project does not use at 2,000,000 lines",
         // Tool 1 stays in use by the other paths.
         [&] { return Projekt(4, {}, int(ModDiverses::DateiMaxZeilen - rahmenVier), false, 1); },
         [&] {
             datenSeite(1);
             Klick(ModContCls::ContDaten->CButWkzAuswahl);
             werkzeugZwei();
         },
         "Zeilen, h"},
        {"a text set italic at 2,000,000 lines",
         // A style other than the default writes a line of its own.
         [&] { return Projekt(1, {"B"}, int(ModDiverses::DateiMaxZeilen - rahmenText)); },
         [this] {
             Klick(TextSeite().CIcoKursiv[1]);
             EXPECT_EQ(ModContCls::CPrj->ClsText.front()->Kursiv, 0);
         },
         "Zeilen, h"},
        {"a text turned by 90 degrees at 2,000,000 lines",
         [&] { return Projekt(1, {"B"}, int(ModDiverses::DateiMaxZeilen - rahmenText)); },
         [this] {
             auto& s = TextSeite();
             WaehleTag(1);
             Klick(s.CButWinkel);
             mWahl = nullptr;
             EXPECT_EQ(ModContCls::CPrj->ClsText.front()->Winkel, 0);
         },
         "Zeilen, h"},
        {"a project merged on the group page whose path brings a tool into use, at 2,000,000 lines",
         // The group and its path just fit; the record of tool 1, which only
         // the other project uses, does not.
         [&] { return Projekt(1, {}, int(ModDiverses::DateiMaxZeilen - gruppeUndPfad - rahmen)); },
         [&] {
             EXPECT_EQ(ModContCls::CPrj->DateiGroesse().Zeilen + gruppeUndPfad, ModDiverses::DateiMaxZeilen);
             Zusammenfuehren(QStringLiteral("Werkzeug.Kavel"), Projekt(1, {}, 2, false, 1));
         },
         "Zeilen, h"},
        {"an import colour given a tool the project does not use at 2,000,000 lines",
         [&] { return ImportProjekt(int(ModDiverses::DateiMaxZeilen - rahmenImport)); },
         [&] {
             auto* imp = ModContCls::ContImport;
             ASSERT_EQ(imp->ListImpFarbe->rowCount(), 1);
             emit imp->ListImpFarbe->cellPressed(0, 1);
             werkzeugZwei();
             EXPECT_EQ(ModContCls::CPrj->ClsPfad.front()->WkzNr(), 0);
         },
         "Zeilen, h"},
        {"the colour table's tools taken at 2,000,000 lines",
         [&] { return ImportProjekt(int(ModDiverses::DateiMaxZeilen - rahmenImport)); },
         [&] {
             // Colour 3 of this import format is set to tool 2 in the settings.
             ModDiverses::SekImport.Tabelle = {{1, 3, 2}};
             Klick(ModContCls::ContImport->CButUebernehmen);
             ModDiverses::SekImport.Tabelle.clear();
             EXPECT_EQ(ModContCls::CPrj->ClsPfad.front()->ImpFarbNr, 3);
         },
         "Zeilen, h"},
        {"a text given a tool without texts at 1,000 groups",
         [] { return Projekt(1, {"A", "B"}, 2, false, 0, 1000); },
         [&] {
             ASSERT_EQ(ModContCls::CPrj->ClsGrp.size(), size_t(ModClass::PrjMaxGruppen));
             TextSeite();
             Klick(ModContCls::ContText->CButTextMenu[1]);
             Klick(ModContCls::ContTextWkz->CButWkzAuswahl);
             werkzeugZwei();
         },
         "1001 Gruppen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Oeffnen(f.datei());
        if (f.vorbereiten) {
            f.vorbereiten();
            QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
            QCoreApplication::sendEvent(mFenster.get(), &s);
        }
        const QStringList vorher = Inhalt();
        const QByteArray datei = TestHilfe::DateiLesen(Datei());
        mMeldungen.clear();
        f.weg();
        EXPECT_EQ(TestHilfe::DateiLesen(Datei()), datei);
        // One message of the limits (turning a text into a group asks first).
        const QStringList grenzen = mMeldungen.filter(QStringLiteral("Das Projekt ist zu gro"));
        EXPECT_EQ(grenzen.size(), 1) << mMeldungen.join(" | ").toStdString();
        if (!grenzen.isEmpty()) {
            EXPECT_EQ(mMeldungen.last(), grenzen[0]);
            EXPECT_TRUE(grenzen[0].contains(QString::fromUtf8(f.meldung))) << grenzen[0].toStdString();
        }
        EXPECT_TRUE(Inhalt() == vorher);
        SpeichernUndOeffnen();
        EXPECT_TRUE(Inhalt() == vorher);
        mFenster.reset();
        GrafikWkz::ZustandLeeren();
        ModDiverses::DateiDialogAntwort = nullptr;
    }
}

// A paste of 40,000 characters is taken whole where the project can hold
// it: the field cuts nothing, and the text is saved and opened so.
TEST_F(GrenzenImFenster, EinLangerEingefuegterTextWirdGanzGenommen)
{
    Oeffnen(Projekt(1, {"B"}));
    auto& s = TextSeite();
    s.TextTxt->setFocus(Qt::OtherFocusReason);
    s.TextTxt->selectAll();
    const QString lang = QString(39999, u' ') + u'A';
    Einfuegen(s.TextTxt, lang);
    s.TextTxt->clearFocus();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(ModContCls::CPrj->ClsText.front()->Txt, lang);
    SpeichernUndOeffnen();
    ASSERT_EQ(ModContCls::CPrj->ClsText.size(), 1u);
    EXPECT_EQ(ModContCls::CPrj->ClsText.front()->Txt, lang);
}

// A project beyond what its reader opens is not saved: the file stays byte
// for byte, the user is told why, and the project keeps its change mark.
TEST_F(GrenzenImFenster, SpeichernErsetztKeineDateiDurchEineUnlesbare)
{
    struct Fall {
        const char* was;
        std::function<void(ModClass::ClassPrj&)> wachsen;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"50,001 paths",
         [](ModClass::ClassPrj& p) {
             while (p.ClsPfad.size() <= size_t(ModClass::PrjMaxPfade))
                 p.AddPfad();
         },
         "50001 Pfade"},
        {"50,001 characters",
         [](ModClass::ClassPrj& p) { p.ClsText.front()->Txt = QString(50001, u' '); },
         "50001 Zeichen in Texten"},
        // Within every count, but one line longer than the reader takes: the
        // user is told that, not a number of lines the file does not have.
        {"a group name longer than a line of the file may be",
         [](ModClass::ClassPrj& p) { p.ClsGrp.front()->GrpName = QString(ModDiverses::DateiMaxZeilenLaenge, u'G'); },
         "Eine Zeile der Datei wäre länger als 16 MB: G0_Nam"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Oeffnen(Projekt(1, {"B"}));
        const QByteArray datei = TestHilfe::DateiLesen(Datei());
        f.wachsen(*ModContCls::CPrj);
        ModDiverses::PrjGeandert = true;
        mMeldungen.clear();
        QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
        QCoreApplication::sendEvent(mFenster.get(), &s);
        EXPECT_EQ(TestHilfe::DateiLesen(Datei()), datei);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.meldung))) << mMeldungen[0].toStdString();
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        // The change is still unsaved: the save button stays for it.
        EXPECT_TRUE(ModContCls::ContMenu->ButSpeichern->Enabled());
        mFenster.reset();
    }
}

// A line break never stops a save: where one comes in (typed, pasted or
// dropped into a field, a file's name taken as a group's), it becomes a
// blank; one already in a project's text is written as a blank. Saved with
// Ctrl+S, the file is replaced without a word and opens with what was shown.
TEST_F(GrenzenImFenster, EinZeilenumbruchWirdZumLeerzeichenUndDasProjektGespeichert)
{
    struct Fall {
        const char* was;
        std::function<void()> weg;
        // The value as the project holds it.
        std::function<QString()> wert;
        // After the route, and after opening the saved file again.
        QString gezeigt, erwartet;
    };
    const auto text = [] { return ModContCls::CPrj->ClsText.front()->Txt; };
    const auto textFeld = [this]() -> QLineEdit* {
        auto* f = TextSeite().TextTxt;
        f->setFocus(Qt::OtherFocusReason);
        f->selectAll();
        return f;
    };
    // The name of group 1 (the first one that has a name of its own).
    const auto gruppeFeld = []() -> QLineEdit* {
        Klick(ModContCls::ContBearb->CButBearbMenu[2]);
        auto* liste = ModContCls::ContGruppe->ListGruppe;
        emit liste->itemPressed(liste->item(1));
        auto* f = ModContCls::ContGruppe->TextGrpName;
        EXPECT_TRUE(f->isEnabled());
        f->setFocus(Qt::OtherFocusReason);
        f->selectAll();
        return f;
    };
    const Fall faelle[] = {
        {"pasted into the text field",
         [&] {
             auto* f = textFeld();
             Einfuegen(f, QStringLiteral("AB\nCD"));
             EXPECT_EQ(f->text(), QStringLiteral("AB CD"));
             f->clearFocus();
         },
         text, QStringLiteral("AB CD"), QStringLiteral("AB CD")},
        {"dropped into the text field",
         [&] {
             auto* f = textFeld();
             f->clear();
             QMimeData daten;
             daten.setText(QStringLiteral("AB\r\nCD"));
             QDragEnterEvent hinein(QPoint(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(f, &hinein);
             QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(f, &drop);
             EXPECT_EQ(f->text(), QStringLiteral("AB  CD"));
             f->clearFocus();
         },
         text, QStringLiteral("AB  CD"), QStringLiteral("AB  CD")},
        {"pasted into the group name",
         [&] {
             auto* f = gruppeFeld();
             Einfuegen(f, QStringLiteral("G\nH"));
             f->clearFocus();
         },
         [] { return ModContCls::CPrj->ClsGrp.at(1)->GrpName; }, QStringLiteral("G H"), QStringLiteral("G H")},
        {"the name of a project file merged as a group",
         [this] { Zusammenfuehren(QStringLiteral("Dec\nkel.Kavel"), Projekt(1, {}, 2)); },
         [] { return ModContCls::CPrj->ClsGrp.back()->GrpName; }, QStringLiteral("Dec kel"),
         QStringLiteral("Dec kel")},
        {"a text that holds one already (as a drawing's text may bring it)",
         [] {
             ModContCls::CPrj->ClsText.front()->Txt = QStringLiteral("AB\nCD");
             ModDiverses::PrjGeandert = true;
         },
         text, QStringLiteral("AB\nCD"), QStringLiteral("AB CD")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Oeffnen(Projekt(1, {"B"}, 2, false, 0, 2));
        const QByteArray vorher = TestHilfe::DateiLesen(Datei());
        mMeldungen.clear();
        f.weg();
        EXPECT_EQ(f.wert(), f.gezeigt);
        StrgS();
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        EXPECT_NE(TestHilfe::DateiLesen(Datei()), vorher);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        mMeldungen.clear();
        ASSERT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(f.wert(), f.erwartet);
        mFenster.reset();
    }
}

// Ctrl+S while the text field holds typing or a paste not yet committed
// saves what the field shows, and the save button then says that nothing is
// left unsaved.
TEST_F(GrenzenImFenster, StrgSSpeichertWasDasFeldZeigt)
{
    for (const bool einfuegen : {false, true}) {
        SCOPED_TRACE(einfuegen ? "pasted" : "typed");
        Oeffnen(Projekt(1, {"B"}));
        auto& s = TextSeite();
        s.TextTxt->setFocus(Qt::OtherFocusReason);
        s.TextTxt->end(false);
        if (einfuegen)
            Einfuegen(s.TextTxt, QStringLiteral("CD"));
        else
            Tippen(s.TextTxt, QStringLiteral("CD"));
        ASSERT_EQ(s.TextTxt->text(), QStringLiteral("BCD"));
        mMeldungen.clear();
        StrgS();
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(s.TextTxt->text(), QStringLiteral("BCD"));
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_FALSE(ModContCls::ContMenu->ButSpeichern->Enabled());
        ASSERT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
        EXPECT_EQ(ModContCls::CPrj->ClsText.front()->Txt, QStringLiteral("BCD"));
        mFenster.reset();
    }
}

// A project file within the limits whose project a save would write beyond
// them (made by hand, without the lines the writer writes of every path) is
// named once as it opens; a save of it then leaves the file as it is.
TEST_F(GrenzenImFenster, EinProjektDasSoNichtGespeichertWerdenKannWirdBeimOeffnenGenannt)
{
    Oeffnen(Projekt(1, {}, 10));
    const int64_t rahmen = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
    mFenster.reset();
    const QByteArray inhalt = Projekt(1, {}, int(ModDiverses::DateiMaxZeilen - rahmen + 1));
    ASSERT_LT(inhalt.count('\n'), ModDiverses::DateiMaxZeilen);
    MitProjektdatei();
    TestHilfe::DateiSchreiben(Datei(), inhalt);
    ModDiverses::LtzDatei = {{PrjOrdner(), QStringLiteral("Teil")}};
    ModDiverses::LtzDateiIdx = 0;
    mMeldungen.clear();
    ASSERT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Das Projekt kann so nicht gespeichert werden:")))
        << mMeldungen[0].toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Das Projekt ist zu groß: %1 Zeilen, höchstens %2")
                                           .arg(ModDiverses::DateiMaxZeilen + 1)
                                           .arg(ModDiverses::DateiMaxZeilen)))
        << mMeldungen[0].toStdString();
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // A change that adds no line: the save refuses it and keeps the file.
    mFenster->show();
    ModContCls::CPrj->ClsGrp.front()->GrpName = QStringLiteral("X");
    ModDiverses::PrjGeandert = true;
    mMeldungen.clear();
    StrgS();
    EXPECT_EQ(TestHilfe::DateiLesen(Datei()), inhalt);
    EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
}

}

// What the limits count of a project is what its save writes: the lines and
// bytes of the file, for paths, texts and groups of all kinds.
TEST_F(GrenzenImFenster, GezaehltWirdWasDasSpeichernSchreibt)
{
    Oeffnen(Projekt(120, {"Kavel", "ÄÖÜ ß", QByteArray(3000, 'x')}, 15));
    // A text turned into a group besides.
    auto& s = TextSeite();
    Klick(s.CButTextUmwandeln);
    const auto prj = ModContCls::CPrj;
    const auto u = prj->DateiGroesse();
    ModDiverses::PrjGeandert = true;
    QKeyEvent e(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
    QCoreApplication::sendEvent(mFenster.get(), &e);
    const QByteArray datei = TestHilfe::DateiLesen(Datei());
    EXPECT_EQ(u.Zeilen, datei.count('\n'));
    EXPECT_EQ(u.Bytes, datei.size());
    EXPECT_EQ(u.Pfade, int64_t(prj->ClsPfad.size()));
    EXPECT_EQ(u.Texte, 2);
    EXPECT_GT(u.Pfade, 121);
}

// The group page's routes that move, turn, mirror or scale a group or start
// a special piece, and the project page's that move, turn or resize the
// whole drawing or set a free zero point: where the file holds no more lines
// or bytes, refused with the reader's message, the project and its file as
// they were; below the limit they change the project, which is saved and
// opens with the change.
TEST_F(GrenzenImFenster, DieGruppenseiteLehntAnDerGrenzeAbUndAendertDarunter)
{
    // `basis`, a project of ten groups, with names that hold `namen` bytes
    // together (a file of 128 MB is made of such lines).
    const auto mitNamen = [](QByteArray d, int64_t namen) {
        for (int g = 1; g < 10; ++g) {
            const QByteArray k = "G" + QByteArray::number(g) + "_Nam:";
            const int64_t n = g < 9 ? namen / 9 : namen - 8 * (namen / 9);
            EXPECT_TRUE(d.contains(k + "G" + QByteArray::number(g) + "\n"));
            d.replace(k + "G" + QByteArray::number(g) + "\n", k + QByteArray(n, 'N') + "\n");
        }
        return d;
    };
    // The same whose file the project writes has 128 MB, 134,217,728 bytes.
    const auto anDenBytes = [&](const QByteArray& basis) {
        Oeffnen(mitNamen(basis, 9));
        const int64_t rahmen = ModContCls::CPrj->DateiGroesse().Bytes - 9;
        mFenster.reset();
        return mitNamen(basis, ModDiverses::DateiMaxBytes - rahmen);
    };
    // One path of ten vertices of tool 1 in group 0; one of two vertices of
    // no tool, which a fret board replaces; the two open paths of three
    // vertices of tool 1, a radius cutter here, that a neck is made of.
    const QByteArray gruppe = Projekt(1, {}, 10, false, 1, 10), brett = Projekt(1, {}, 2, false, 0, 10);
    QByteArray profile = Projekt(2, {}, 3, false, 1, 10);
    ASSERT_TRUE(profile.contains("P1_VAn:1\n") && profile.contains("P1V1:1101,1000,0\n")
                && profile.contains("W1_Typ:1\n"));
    profile.replace("P1_VAn:1\n", "P1_VAn:2\n")
        .replace("P1V1:1101,1000,0\n", "P1V1:1101,1000,0\nP1V2:1201,1000,0\n")
        .replace("W1_Typ:1\n", "W1_Typ:3\n");
    // A path of `vertices` in group 0 and the text "B" of tool 1 in its
    // text group, group 1, with the group's placeholder path.
    const auto mitTextGruppe = [](int vertices) {
        QByteArray d = Projekt(1, {"B"}, vertices, false, 0, 2);
        for (const auto& [alt, neu] : std::vector<std::pair<QByteArray, QByteArray>>{
                 {"G1_Nam:G1\n", "G1_Nam:TEXT\nG1_SpF:4\nG1_WNr:1\n"},
                 {"T0_WNr:1\n", "T0_WNr:1\nT0_GNr:1\n"},
                 {"P_Anz:0\n", "P_Anz:1\n"},
                 {"END----:---", "P1_GNr:1\nP1_SpF:4\nP1_WNr:1\nP1_VAn:-1\nEND----:---"}}) {
            EXPECT_TRUE(d.contains(alt));
            d.replace(alt, neu);
        }
        return d;
    };
    Oeffnen(mitTextGruppe(10));
    ASSERT_EQ(ModContCls::CPrj->ClsGrp.size(), 2u);
    ASSERT_EQ(ModContCls::CPrj->ClsGrp[1]->IstSpezFkt, 4);
    const int64_t rahmenText = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
    mFenster.reset();
    const QByteArray gruppeVoll = anDenBytes(gruppe), brettVoll = anDenBytes(brett), profileVoll = anDenBytes(profile);
    const auto voll = [&] { return gruppeVoll; };
    const auto klein = [&] { return mitNamen(gruppe, 9); };
    const auto textVoll = [&] { return mitTextGruppe(int(ModDiverses::DateiMaxZeilen - rahmenText)); };
    const auto textKlein = [&] { return mitTextGruppe(10); };

    // The group page with the group of row `zeile` current.
    const auto seite = [](int zeile) {
        Klick(ModContCls::ContBearb->CButBearbMenu[2]);
        auto* liste = ModContCls::ContGruppe->ListGruppe;
        emit liste->itemPressed(liste->item(zeile));
        return ModContCls::ContGruppe;
    };
    const auto feld = [this](QLineEdit* f, const QString& text) {
        f->setFocus(Qt::OtherFocusReason);
        f->selectAll();
        Tippen(f, text);
        f->clearFocus();
    };
    const auto position = [&] { feld(seite(0)->TextGrpPos[0], QStringLiteral("+10")); };
    const auto skalieren = [&] {
        auto* s = seite(0);
        feld(s->TextSkalieren, QStringLiteral("1000"));
        Klick(s->CButSkalieren);
    };
    const auto drehen = [&](int zeile, int32_t tag) {
        return [&, zeile, tag] {
            auto* s = seite(zeile);
            WaehleTag(tag);
            Klick(s->CButDrehen);
            mWahl = nullptr;
        };
    };
    // The first vertex of the path, at (1, 1) mm, dragged by 50 mm, the
    // view painted as the pointer hovers and moves.
    const auto ziehen = [&] {
        seite(0);
        ModZeich::ZoomVoll();
        auto* c = ModContCls::ContZeich;
        auto& z = *ModContCls::CZ;
        const auto malen = [c] {
            QImage bild(c->CanvZeich->size(), QImage::Format_ARGB32_Premultiplied);
            QPainter g(&bild);
            c->CanvZeich_Paint(g);
        };
        const QPoint von(z.mm2PixX(1000), z.mm2PixY(1000)), bis(z.mm2PixX(51000), z.mm2PixY(51000));
        c->CanvZeich_MouseMove(von.x(), von.y());
        malen();
        c->CanvZeich_MouseDown(von.x(), von.y(), false, false);
        c->CanvZeich_MouseDrag(bis.x(), bis.y());
        malen();
        c->CanvZeich_MouseUp(bis.x(), bis.y());
    };
    // A fret board or a neck chosen among the special functions.
    const auto spezial = [&](int32_t tag) {
        return [&, tag] {
            seite(0);
            WaehleTag(tag);
            Klick(ModContCls::ContGruppe->CButSpezWahl);
            mWahl = nullptr;
        };
    };
    // On the project page: a value typed into a field, a choice of a menu.
    const auto projektFeld = [&](QLineEdit* Container_Projekt::*f, const QString& text) {
        return [&, f, text] {
            Klick(ModContCls::ContBearb->CButBearbMenu[0]);
            feld(ModContCls::ContProjekt->*f, text);
        };
    };
    const auto projektMenu = [&](Canvas* Container_Projekt::*knopf, int32_t tag) {
        return [&, knopf, tag] {
            Klick(ModContCls::ContBearb->CButBearbMenu[0]);
            WaehleTag(tag);
            Klick(ModContCls::ContProjekt->*knopf);
            mWahl = nullptr;
        };
    };
    const auto breite = [&] {
        Klick(ModContCls::ContBearb->CButBearbMenu[0]);
        feld(ModContCls::ContProjekt->TextPrjGroesse[0], QStringLiteral("1000"));
    };
    const auto nullpunkt = [&] {
        Klick(ModContCls::ContBearb->CButBearbMenu[0]);
        feld(ModContCls::ContProjekt->TextNullpPos[0], QStringLiteral("5"));
    };
    // A free zero point of short numbers; its button on the nesting page,
    // then a pick in the drawing far from it: longer numbers.
    const auto mitFreiemNullpunkt = [](QByteArray d) {
        const QByteArray ende = "END----:---";
        EXPECT_TRUE(d.contains(ende) && !d.contains("NPT:"));
        return d.replace(ende, "NPT:9\nNPX:1000\nNPY:1000\n" + ende);
    };
    const QByteArray nullpunktVoll = anDenBytes(mitFreiemNullpunkt(gruppe));
    const auto nullpunktImBild = [&] {
        ModContCls::ContMenu->setIndexButMenu(2);
        Klick(ModContCls::ContNutzen->CButNutzenMenu[2]);
        Klick(ModContCls::ContNutzNullp->CanvNullpunkt, QPoint(90, 10));
        ASSERT_EQ(ModDiverses::ZeichFkt, 17);
        const auto prj = ModContCls::CPrj;
        Klicke(prj->GroesseX() * 3 / 5, prj->GroesseY() * 3 / 5);
    };
    struct Fall {
        const char* was;
        std::function<QByteArray()> datei;
        std::function<void()> weg;
        // The reader's reason; none: the route changes the project.
        const char* meldung;
    };
    const Fall faelle[] = {
        {"group 0 moved by its position field at 128 MB", voll, position, "Bytes, h"},
        {"group 0 moved by its position field", klein, position, nullptr},
        {"group 0 dragged in the drawing at 128 MB", voll, ziehen, "Bytes, h"},
        {"group 0 dragged in the drawing", klein, ziehen, nullptr},
        {"group 0 scaled by 1000 % at 128 MB", voll, skalieren, "Bytes, h"},
        {"group 0 scaled by 1000 %", klein, skalieren, nullptr},
        {"group 0 turned by 90 degrees at 128 MB", voll, drehen(0, 4), "Bytes, h"},
        {"group 0 turned by 90 degrees", klein, drehen(0, 4), nullptr},
        {"a text group turned by 90 degrees at 2,000,000 lines", textVoll, drehen(1, 3), "Zeilen, h"},
        {"a text group turned by 90 degrees", textKlein, drehen(1, 3), nullptr},
        {"a fret board started at 128 MB", [&] { return brettVoll; }, spezial(1), "Bytes, h"},
        {"a fret board started", [&] { return mitNamen(brett, 9); }, spezial(1), nullptr},
        {"two paths made a neck at 128 MB", [&] { return profileVoll; }, spezial(3), "Bytes, h"},
        {"two paths made a neck", [&] { return mitNamen(profile, 9); }, spezial(3), nullptr},
        // The project page's routes that grow the whole drawing's numbers.
        {"the material made 1000 mm wide at 128 MB", voll, breite, "Bytes, h"},
        {"the material made 1000 mm wide", klein, breite, nullptr},
        {"the left margin made 10 mm at 128 MB", voll, projektFeld(&Container_Projekt::TextRandLinks, QStringLiteral("10")),
         "Bytes, h"},
        {"the left margin made 10 mm", klein, projektFeld(&Container_Projekt::TextRandLinks, QStringLiteral("10")), nullptr},
        {"the drawing centred on the material at 128 MB", voll, projektMenu(&Container_Projekt::CButZentrieren, 1),
         "Bytes, h"},
        {"the drawing centred on the material", klein, projektMenu(&Container_Projekt::CButZentrieren, 1), nullptr},
        {"the project turned by 90 degrees at 128 MB", voll, projektMenu(&Container_Projekt::CButDrehen, 3),
         "Bytes, h"},
        {"the project turned by 90 degrees", klein, projektMenu(&Container_Projekt::CButDrehen, 3), nullptr},
        {"a free zero point set at 128 MB", voll, nullpunkt, "Bytes, h"},
        {"a free zero point set", klein, nullpunkt, nullptr},
        {"a free zero point moved in the drawing at 128 MB", [&] { return nullpunktVoll; }, nullpunktImBild, "Bytes, h"},
        {"a free zero point moved in the drawing", [&] { return mitNamen(mitFreiemNullpunkt(gruppe), 9); },
         nullpunktImBild, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Oeffnen(f.datei());
        const QStringList vorher = Inhalt();
        const QByteArray datei = TestHilfe::DateiLesen(Datei());
        mMeldungen.clear();
        f.weg();
        const QStringList grenzen = mMeldungen.filter(QStringLiteral("Das Projekt ist zu gro"));
        if (f.meldung) {
            EXPECT_EQ(TestHilfe::DateiLesen(Datei()), datei);
            EXPECT_EQ(grenzen.size(), 1) << mMeldungen.join(" | ").toStdString();
            if (!grenzen.isEmpty()) {
                EXPECT_EQ(mMeldungen.last(), grenzen[0]);
                EXPECT_TRUE(grenzen[0].contains(QString::fromUtf8(f.meldung))) << grenzen[0].toStdString();
            }
            EXPECT_FALSE(ModDiverses::PrjGeandert);
            EXPECT_TRUE(Inhalt() == vorher);
            SpeichernUndOeffnen();
            EXPECT_TRUE(Inhalt() == vorher);
        } else {
            EXPECT_TRUE(grenzen.isEmpty()) << mMeldungen.join(" | ").toStdString();
            EXPECT_TRUE(ModDiverses::PrjGeandert);
            const QStringList nachher = Inhalt();
            EXPECT_FALSE(nachher == vorher);
            SpeichernUndOeffnen();
            EXPECT_TRUE(Inhalt() == nachher);
        }
        mFenster.reset();
        mWahl = nullptr;
    }
}

// The description takes what is typed into it, Return as a new line, and a
// held key's repeats; the repeats of a key that went down before it had the
// keyboard are not typed into it: a letter typed next is saved as the
// description, not after a row of line breaks.
TEST_F(GrenzenImFenster, DieBeschreibungNimmtKeineWiederholungEinerTasteVonAnderswo)
{
    Oeffnen(Projekt(1, {}));
    ModContCls::ContMenu->setIndexButMenu(0);
    auto* b = ModContCls::ContDatei->TextBeschreibung;
    ASSERT_TRUE(b->toPlainText().isEmpty());
    auto taste = [b](QEvent::Type typ, int key, const QString& text, bool wiederholt) {
        QKeyEvent e(typ, key, Qt::NoModifier, text, wiederholt);
        QCoreApplication::sendEvent(b, &e);
    };
    b->setFocus(Qt::ActiveWindowFocusReason);
    for (int i = 0; i < 10; ++i)
        taste(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), true);
    taste(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), false);
    taste(QEvent::KeyPress, Qt::Key_A, QStringLiteral("A"), false);
    taste(QEvent::KeyRelease, Qt::Key_A, QStringLiteral("A"), false);
    EXPECT_EQ(b->toPlainText(), QStringLiteral("A"));
    // Return typed here, and a letter held here, are taken.
    taste(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), false);
    taste(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), false);
    taste(QEvent::KeyPress, Qt::Key_B, QStringLiteral("B"), false);
    taste(QEvent::KeyPress, Qt::Key_B, QStringLiteral("B"), true);
    taste(QEvent::KeyRelease, Qt::Key_B, QStringLiteral("B"), false);
    EXPECT_EQ(b->toPlainText(), QStringLiteral("A\nBB"));
    EXPECT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("A~BB"));
    b->clearFocus();
    StrgS();
    ASSERT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
    EXPECT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("A~BB"));
    EXPECT_TRUE(TestHilfe::DateiLesen(Datei()).contains("\nTxt:A~BB\n"));
}

// The nesting page, the fret board and the neck at the limits: a zero point
// of its own (two lines more) at 2,000,000 lines, a number written longer at
// 128 MiB, refused with the reader's message, the project and its file as
// they were; below the limits the same route is taken, saved and opened so.
TEST_F(GrenzenImFenster, NutzenBrettUndHalsAnDerGrenze)
{
    Oeffnen(Projekt(1, {}, 10));
    const int64_t rahmen = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
    mFenster.reset();
    // Ten groups besides group 0, of which the last nine have names that take
    // `mehr` bytes more: none longer than a line of a file may be. Group 1,
    // the current one beside a special piece, keeps its short name.
    constexpr int gruppen = 11;
    const auto gefuellt = [](QByteArray d, int64_t mehr) {
        for (int g = 2; g < gruppen; ++g) {
            const QByteArray n = QByteArray::number(g), alt = "\nG" + n + "_Nam:G" + n + "\n";
            const int64_t dazu = mehr / (gruppen - 2) + (g == 2 ? mehr % (gruppen - 2) : 0);
            EXPECT_TRUE(d.contains(alt));
            d.replace(alt, alt.chopped(1) + QByteArray(qsizetype(dazu), 'x') + "\n");
        }
        return d;
    };
    // Two open profiles of tool 1, a ball cutter, as a neck is carved
    // between.
    const auto profile = [](int g) {
        QByteArray d = Projekt(1, {}, 3, true, 1, g);
        const QByteArray p0 = "P0V0:1000,1000,0\nP0V1:1100,1000,0\nP0V2:1200,1000,0\n";
        const QByteArray p1 = "P1V0:150000,150000,0\nP1V1:200000,150000,0\nP1V2:250000,180000,0\n";
        const QByteArray fraeser = "\nW1_Typ:1\nW1_Rad:500\n";
        EXPECT_TRUE(d.contains(p0) && d.contains(p1) && d.contains(fraeser));
        return d.replace(fraeser, "\nW1_Typ:3\nW1_Rad:3000\n")
            .replace(p0, "P0V0:0,0,0\nP0V1:28000,18000,0\nP0V2:56000,0,0\n")
            .replace(p1, "P1V0:0,0,0\nP1V1:20000,18000,0\nP1V2:40000,0,0\n");
    };
    // The group page's special menu makes the project a fret board or a neck.
    const auto spezial = [this](int32_t fkt) {
        Klick(ModContCls::ContBearb->CButBearbMenu[2]);
        WaehleTag(fkt);
        Klick(ModContCls::ContGruppe->CButSpezWahl);
        mWahl = nullptr;
        ASSERT_EQ(ModContCls::CPrj->HatSpezFkt, fkt);
    };
    struct Art {
        std::function<QByteArray(int)> datei;
        int32_t spezial;
    };
    const Art nutzen{[](int g) { return Projekt(1, {}, 2, false, 0, g); }, 0};
    const Art brett{[](int g) { return Projekt(1, {}, 2, false, 0, g); }, 1};
    const Art hals{profile, 3};
    // The project of art `a` as its file is just at 128 MiB.
    const auto amLimit = [&](const Art& a) {
        Oeffnen(a.datei(gruppen));
        if (a.spezial)
            spezial(a.spezial);
        const int64_t bytes = ModContCls::CPrj->DateiGroesse().Bytes;
        mFenster.reset();
        return gefuellt(a.datei(gruppen), ModDiverses::DateiMaxBytes - bytes);
    };
    const QByteArray nutzenLimit = amLimit(nutzen), brettLimit = amLimit(brett), halsLimit = amLimit(hals);
    // The fret board or neck made and saved, with one more path of `vertices`
    // vertices (of no tool) in its file.
    const auto mitPfad = [&](const Art& a) {
        Oeffnen(a.datei(1));
        spezial(a.spezial);
        StrgS();
        const QByteArray d = TestHilfe::DateiLesen(Datei());
        mFenster.reset();
        return [d](int vertices) {
            const qsizetype anz = d.lastIndexOf("\nP_Anz:") + 7, ende = d.indexOf('\n', anz);
            const int nr = d.mid(anz, ende - anz).toInt() + 1;
            const QByteArray p = "P" + QByteArray::number(nr);
            QByteArray pfad = p + "_WNr:0\n" + p + "_VAn:" + QByteArray::number(vertices - 1) + "\n";
            for (int i = 0; i < vertices; ++i)
                pfad += p + "V" + QByteArray::number(i) + ":" + QByteArray::number(1000 + i % 1000 * 100) + ","
                        + QByteArray::number(1000 + i / 1000 * 50) + ",0\n";
            QByteArray neu = d;
            neu.replace(anz, ende - anz, QByteArray::number(nr));
            return neu.replace("\nPrjPfad_End:", "\n" + pfad.chopped(1) + "\nPrjPfad_End:");
        };
    };
    // The same just at 2,000,000 lines.
    const auto zeilenLimit = [&](const std::function<QByteArray(int)>& datei) {
        Oeffnen(datei(10));
        const int64_t r = ModContCls::CPrj->DateiGroesse().Zeilen - 10;
        mFenster.reset();
        return datei(int(ModDiverses::DateiMaxZeilen - r));
    };
    const auto brettMitPfad = mitPfad(brett), halsMitPfad = mitPfad(hals);
    const QByteArray brettZeilen = zeilenLimit(brettMitPfad), halsZeilen = zeilenLimit(halsMitPfad);
    // Tool 2, which the project does not use, taken on the tool page for
    // the fret board (`knopf` its tool button) or the neck (a ball cutter).
    const auto werkzeugZwei = [](Canvas* knopf, const std::function<int32_t()>& jetzt) {
        ModContCls::ContMenu->setIndexButMenu(6);
        ASSERT_NE(jetzt(), 2);
        Klick(knopf);
        auto* w = ModContCls::ContWkz;
        w->WkzAuswahl(2);
        Klick(w->CButUebernehmen);
    };
    const auto saege = [&] {
        werkzeugZwei(ModContCls::ContMens->CButWkzAuswahl[0], ModClass::PrjSeiten.MensWkzNr);
    };
    const auto kugel = [&] {
        auto& w = *ModContCls::ClsWkz[2];
        w.SetWkzTyp(3);
        w.Radius = 2000;
        werkzeugZwei(ModContCls::ContGH->CButWkzAuswahl, ModClass::PrjSeiten.GHWkzNr);
    };
    const auto vorbereiten = [&](const Art& a) -> std::function<void()> {
        return [&, a] {
            if (a.spezial)
                spezial(a.spezial);
        };
    };
    const auto eingeben = [](QLineEdit* f, const QString& text) {
        f->setFocus(Qt::OtherFocusReason);
        f->setText(text);
        f->clearFocus();
    };
    const auto nutzenSeite = [](int32_t menu) {
        ModContCls::ContMenu->setIndexButMenu(2);
        Klick(ModContCls::ContNutzen->CButNutzenMenu[size_t(menu)]);
    };
    const auto nullpunktGetippt = [&] {
        nutzenSeite(2);
        eingeben(ModContCls::ContNutzNullp->TextNullpPos[0], QStringLiteral("12"));
    };
    const auto nullpunktKnopf = [&] {
        nutzenSeite(2);
        // The free zero point's button, top right of the panel's picture.
        Klick(ModContCls::ContNutzNullp->CanvNullpunkt, QPoint(90, 10));
    };
    const auto projektNullpunkt = [&] {
        Klick(ModContCls::ContBearb->CButBearbMenu[0]);
        eingeben(ModContCls::ContProjekt->TextNullpPos[1], QStringLiteral("7"));
    };
    const auto spalten = [&] {
        nutzenSeite(0);
        eingeben(ModContCls::ContNutzEinteil->TextAnzColRow[0], QStringLiteral("12"));
    };
    const auto buende = [&] {
        ModContCls::ContMenu->setIndexButMenu(6);
        eingeben(ModContCls::ContMens->TextAnzBuende, QStringLiteral("12"));
    };
    const auto halsLaenge = [&] {
        ModContCls::ContMenu->setIndexButMenu(6);
        eingeben(ModContCls::ContGH->TextHalsLaenge, QStringLiteral("1000"));
    };
    const auto prj = [] { return ModContCls::CPrj; };
    struct Fall {
        const char* was;
        QByteArray datei;
        std::function<void()> weg;
        // The reader's reason for a refusal; nullptr where the route is taken.
        const char* meldung;
        // What the route took, also after the save and the open.
        std::function<bool()> genommen = nullptr;
        std::function<void()> vorbereiten = nullptr;
    };
    const QByteArray anDerZeilenGrenze = Projekt(1, {}, int(ModDiverses::DateiMaxZeilen - rahmen));
    const Fall faelle[] = {
        {"a free zero point typed on the nesting page at 2,000,000 lines", anDerZeilenGrenze, nullpunktGetippt,
         "2000002 Zeilen"},
        {"the free zero point's button on the nesting page at 2,000,000 lines", anDerZeilenGrenze, nullpunktKnopf,
         "2000002 Zeilen"},
        {"a free zero point typed on the project page at 2,000,000 lines", anDerZeilenGrenze, projektNullpunkt,
         "2000002 Zeilen"},
        {"a free zero point typed on the project page", Projekt(1, {}), projektNullpunkt, nullptr,
         [&] { return prj()->NullpunktTyp == 9 && prj()->mNullpunktPos.y == 7000; }},
        {"a free zero point typed on the nesting page", Projekt(1, {}), nullpunktGetippt, nullptr,
         [&] { return prj()->NullpunktTyp == 9 && prj()->mNullpunktPos.x == 12000; }},
        {"the free zero point's button on the nesting page", Projekt(1, {}), nullpunktKnopf, nullptr,
         [&] { return prj()->NullpunktTyp == 9; }},
        {"a count of copies typed on the nesting page at 128 MiB", nutzenLimit, spalten, "Bytes, h"},
        {"a count of copies typed on the nesting page", nutzen.datei(1), spalten, nullptr,
         [] { return ModContCls::Nutz.AnzColRow[0] == 12; }},
        {"a fret count typed at 128 MiB", brettLimit, buende, "Bytes, h", nullptr, vorbereiten(brett)},
        {"a fret count typed", brett.datei(1), buende, nullptr, [] { return ModMensur::Mens().AnzBuende == 12; },
         vorbereiten(brett)},
        {"a saw chosen for the fret board at 2,000,000 lines", brettZeilen, saege, "Zeilen, h"},
        {"a saw chosen for the fret board", brettMitPfad(2), saege, nullptr,
         [] { return ModMensur::Mens().WkzNr() == 2; }},
        {"a ball cutter chosen for the neck at 2,000,000 lines", halsZeilen, kugel, "Zeilen, h"},
        {"a ball cutter chosen for the neck", halsMitPfad(2), kugel, nullptr,
         [] { return ModClass::CGH->WkzNr() == 2; }},
        {"a neck's length typed at 128 MiB", halsLimit, halsLaenge, "Bytes, h", nullptr, vorbereiten(hals)},
        {"a neck's length typed", hals.datei(1), halsLaenge, nullptr,
         [] { return ModClass::CGH->HalsLaenge == 1000000; }, vorbereiten(hals)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Oeffnen(f.datei);
        if (f.vorbereiten) {
            f.vorbereiten();
            StrgS();
        }
        if (f.meldung) {
            // Just at the limit that the route would take it beyond.
            const auto u = ModContCls::CPrj->DateiGroesse();
            if (QByteArray(f.meldung).contains("Bytes"))
                EXPECT_EQ(u.Bytes, ModDiverses::DateiMaxBytes);
            else
                EXPECT_EQ(u.Zeilen, ModDiverses::DateiMaxZeilen);
        }
        const QStringList vorher = Inhalt();
        const QByteArray datei = TestHilfe::DateiLesen(Datei());
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        mMeldungen.clear();
        f.weg();
        const QStringList grenzen = mMeldungen.filter(QStringLiteral("Das Projekt ist zu gro"));
        if (f.meldung) {
            // The reader's one message, and no other.
            EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
            EXPECT_TRUE(grenzen.size() == 1 && grenzen[0].contains(QString::fromUtf8(f.meldung)))
                << mMeldungen.join(" | ").toStdString();
            EXPECT_FALSE(ModDiverses::PrjGeandert);
            EXPECT_TRUE(Inhalt() == vorher);
            StrgS();
            EXPECT_EQ(TestHilfe::DateiLesen(Datei()), datei);
            SpeichernUndOeffnen();
            EXPECT_TRUE(Inhalt() == vorher);
        } else {
            EXPECT_TRUE(grenzen.isEmpty()) << grenzen.join(" | ").toStdString();
            EXPECT_TRUE(f.genommen());
            EXPECT_TRUE(ModDiverses::PrjGeandert);
            EXPECT_FALSE(Inhalt() == vorher);
            SpeichernUndOeffnen();
            EXPECT_TRUE(f.genommen());
        }
        mFenster.reset();
    }
}

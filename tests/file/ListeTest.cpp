// The recent-projects list: entering projects, the buttons that follow it,
// the first column's width, click, double click, drops and the focus rule.
#include "file/DateiUmgebung.h"

#include "app/Container_Bearb.h"

#include <QDir>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QUrl>

namespace DateiTest {

using ModDiverses::LtzDatei;
using ModDiverses::LtzDateiIdx;

class Liste : public DateiFixture {};

TEST_F(Liste, EntryStoresFolderAndNameAndMovesTheRowToTheTop)
{
    struct Fall {
        const char* was;
        QStringList vorher;
        QString pfad, name;
        QStringList nachher;
        QString pfadAus, nameAus;
    };
    const QStringList drei = {"/a/|eins", "/b/|zwei", "/c/|drei"};
    const Fall faelle[] = {
        {"new row on top", drei, "/d/", "vier", {"/d/|vier", "/a/|eins", "/b/|zwei", "/c/|drei"}, "/d/", "vier"},
        // The name is the project's, taken whole: its file is the name with
        // the extension.
        {"a dotted name is kept whole", {}, "/d/", "Lampe.alt", {"/d/|Lampe.alt"}, "/d/", "Lampe.alt"},
        {"drive folder dropped", {}, "/home/Kavel/PRJ/", "a", {"/Kavel/PRJ/|a"}, "/Kavel/PRJ/", "a"},
        // Letter case counts as the file system counts it: on Linux /HOME
        // is another folder than the drive /home.
        {"drive folder in other case is another folder", {}, "/HOME/Kavel/x/", "a", {"/HOME/Kavel/x/|a"},
         "/HOME/Kavel/x/", "a"},
        {"folder between drive and Kavel stays", {}, "/home/u/Kavel/x/", "a", {"/home/u/Kavel/x/|a"},
         "/home/u/Kavel/x/", "a"},
        {"drive-relative folder stays", {}, "/Kavel/x/", "a", {"/Kavel/x/|a"}, "/Kavel/x/", "a"},
        {"same row moves up", drei, "/c/", "drei", {"/c/|drei", "/a/|eins", "/b/|zwei"}, "/c/", "drei"},
        {"name in other case is another file", {"/p/|Hals", "/b/|zwei"}, "/p/", "hals",
         {"/p/|hals", "/p/|Hals", "/b/|zwei"}, "/p/", "hals"},
        {"folder in other case is another folder", drei, "/C/", "drei",
         {"/C/|drei", "/a/|eins", "/b/|zwei", "/c/|drei"}, "/C/", "drei"},
        {"same name in another folder is another row", drei, "/x/", "eins",
         {"/x/|eins", "/a/|eins", "/b/|zwei", "/c/|drei"}, "/x/", "eins"},
    };
    Container_Datei& s = Seite();
    for (const Fall& f : faelle) {
        LtzDatei.clear();
        for (const QString& z : f.vorher)
            LtzDatei.push_back({z.section(u'|', 0, 0), z.section(u'|', 1)});
        LtzDateiIdx = LtzDatei.empty() ? -1 : int32_t(LtzDatei.size()) - 1;
        ModDiverses::CfgGeandert = false;
        QString pfad = f.pfad;
        QString name = f.name;
        s.DateiEinsort(pfad, name);
        EXPECT_EQ(Zeilen(), f.nachher) << f.was;
        EXPECT_EQ(pfad, f.pfadAus) << f.was;
        EXPECT_EQ(name, f.nameAus) << f.was;
        EXPECT_EQ(LtzDateiIdx, 0) << f.was;
        EXPECT_TRUE(ModDiverses::CfgGeandert) << f.was;
        // The control shows the rows and the selection.
        ASSERT_EQ(s.ListLtzDatei->model()->rowCount(), int(f.nachher.size())) << f.was;
        EXPECT_EQ(s.ListLtzDatei->model()->index(0, 1).data().toString(), f.nameAus) << f.was;
        EXPECT_EQ(GezeigteZeile(s), 0) << f.was;
    }
}

TEST_F(Liste, EntryKeepsAtMostThirtyOneRows)
{
    Container_Datei& s = Seite();
    for (int i = 0; i < 30; ++i)
        LtzDatei.push_back({QStringLiteral("/p/"), QStringLiteral("n%1").arg(i)});
    QString pfad = QStringLiteral("/q/");
    QString name = QStringLiteral("neu1");
    s.DateiEinsort(pfad, name);
    ASSERT_EQ(LtzDatei.size(), 31u);
    EXPECT_EQ(LtzDatei.back().Name, QStringLiteral("n29"));
    pfad = QStringLiteral("/q/");
    name = QStringLiteral("neu2");
    s.DateiEinsort(pfad, name);
    ASSERT_EQ(LtzDatei.size(), 31u);
    EXPECT_EQ(LtzDatei[0].Name, QStringLiteral("neu2"));
    EXPECT_EQ(LtzDatei[1].Name, QStringLiteral("neu1"));
    EXPECT_EQ(LtzDatei.back().Name, QStringLiteral("n28"));
}

TEST_F(Liste, EmptyNameOnlySetsTheButtons)
{
    Container_Datei& s = Seite();
    LtzDatei = {{"/a/", "eins"}};
    LtzDateiIdx = 0;
    ModDiverses::CfgGeandert = false;
    QString pfad = QStringLiteral("/b/");
    QString name;
    s.DateiEinsort(pfad, name);
    EXPECT_EQ(Zeilen(), QStringList{"/a/|eins"});
    EXPECT_EQ(pfad, QStringLiteral("/b/"));
    EXPECT_FALSE(ModDiverses::CfgGeandert);
    EXPECT_TRUE(s.ButPrjLoeschen->Enabled());
}

TEST_F(Liste, ButtonsFollowWhetherTheListHasRows)
{
    Container_Datei& s = Seite();
    Container_Menu& m = *ModContCls::ContMenu;
    m.setHauptMenuEnable(true);
    QString pfad = PrjOrdner();
    QString name = QStringLiteral("teil");
    s.DateiEinsort(pfad, name);
    for (auto* but : {&s.ButPrjLoeschen, &s.ButPrjSpeichern, &s.ButPrjEntfernen, &s.ButPrjListeLeeren})
        EXPECT_TRUE((*but)->Enabled());
    for (size_t i : {1, 2, 4})
        EXPECT_TRUE(m.ButMenu[i]->Enabled()) << i;

    const auto vorher = ModContCls::CPrj;
    LtzDatei.clear();
    LtzDateiIdx = -1;
    s.EintraegeVorhanden();
    for (auto* but : {&s.ButPrjLoeschen, &s.ButPrjSpeichern, &s.ButPrjEntfernen, &s.ButPrjListeLeeren})
        EXPECT_FALSE((*but)->Enabled());
    for (size_t i : {1, 2, 4})
        EXPECT_FALSE(m.ButMenu[i]->Enabled()) << i;
    // The menu is as at a start without a project: File only; open and new
    // do not depend on the list.
    EXPECT_TRUE(m.ButMenu[0]->Enabled());
    for (size_t i : {3, 5})
        EXPECT_FALSE(m.ButMenu[i]->Enabled()) << i;
    EXPECT_TRUE(s.ButPrjLaden->Enabled());
    EXPECT_TRUE(s.ButPrjNeu->Enabled());
    // An empty project that no file backs.
    ASSERT_TRUE(ModContCls::CPrj);
    EXPECT_NE(ModContCls::CPrj, vorher);
    EXPECT_EQ(ModContCls::CPrj->LastPfad(), -1);
    EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kein Projekt geladen"));
}

TEST_F(Liste, FirstColumnWidthInPercent)
{
    Container_Datei& s = Seite();
    QHeaderView* kopf = s.ListLtzDatei->horizontalHeader();
    const int raum = s.ListLtzDatei->SpaltenRaum();
    auto prozent = [&](int spalte) { return kopf->sectionSize(spalte) * 100.0 / raum; };

    s.setCol1Width(50);
    EXPECT_NEAR(prozent(0), 50, 1);
    EXPECT_NEAR(prozent(1), 51, 1);
    EXPECT_EQ(s.Col1Width(), 50) << "a width as set reads back unchanged";
    EXPECT_EQ(s.Col1Width(), 50);

    // The user drags the border: the writer's value follows, the next read
    // brings it into 25..75 and applies it.
    struct Fall {
        int gezogen;
        int32_t gelesen;
    };
    for (const Fall& f : {Fall{80, 75}, Fall{10, 25}, Fall{60, 60}}) {
        kopf->resizeSection(0, raum * f.gezogen / 100 + 1);
        EXPECT_EQ(ModDiverses::SekDatei.Col1Width, f.gezogen) << f.gezogen;
        EXPECT_EQ(s.Col1Width(), f.gelesen) << f.gezogen;
        EXPECT_NEAR(prozent(0), f.gelesen, 1) << f.gezogen;
        EXPECT_NEAR(prozent(1), 101 - f.gelesen, 1) << f.gezogen;
        EXPECT_EQ(ModDiverses::SekDatei.Col1Width, f.gelesen);
    }

    // A stored 0 from a settings file without the key is shown as it is.
    ModDiverses::SekDatei.Col1Width = 0;
    s.LtzListeAnzeigen();
    EXPECT_EQ(kopf->sectionSize(0), 0);
    EXPECT_EQ(s.Col1Width(), 25);
}

TEST_F(Liste, HeadingsAndSettingsSection)
{
    Container_Datei& s = Seite();
    QAbstractItemModel* m = s.ListLtzDatei->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Prj-Pfad"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    ModContCls::Cfg.Spr = 1;
    s.SpracheEinstellen();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Prj-Path"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));

    // The rows and the dragged width reach the settings file.
    QString pfad = QStringLiteral("/a/");
    QString name = QStringLiteral("eins");
    s.DateiEinsort(pfad, name);
    s.ListLtzDatei->horizontalHeader()->resizeSection(0, s.ListLtzDatei->SpaltenRaum() * 9 / 10);
    ModDiverses::CfgSpeichern(true);
    const QStringList zeilen = DateiZeilen(Dat(QStringLiteral("Einstellungen.dat")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("D_CWi:75")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("DL_Anz:0")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("D0_LPf:/a/")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("D0_LPj:eins")));
}

// ---- click and double click ----

class ListeMitDateien : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        Seite();
        PrjDateiSchreiben(PrjOrdner() + QStringLiteral("eins.Kavel"), 111000);
        PrjDateiSchreiben(PrjOrdner() + QStringLiteral("zwei.Kavel"), 222000, QStringLiteral("Zeile 1~Zeile 2"));
        LtzDatei = {{PrjOrdner(), "eins"}, {PrjOrdner(), "zwei"}, {PrjOrdner(), "fehlt"}};
        LtzDateiIdx = 0;
        ModDiverses::PrjLaden();
        ModContCls::ContDatei->LtzListeAnzeigen();
        ModContCls::ContMenu->setHauptMenuEnable(true);
    }

    QPoint ZeilenMitte(int zeile)
    {
        Container_Datei& s = *ModContCls::ContDatei;
        return s.ListLtzDatei->visualRect(s.ListLtzDatei->model()->index(zeile, 1)).center();
    }
};

TEST_F(ListeMitDateien, ClickLoadsTheRowAndShowsItsDescription)
{
    Container_Datei& s = Seite();
    ASSERT_EQ(ModContCls::CPrj->GroesseX(), 111000);
    ModDiverses::CfgGeandert = false;
    Klick(s.ListLtzDatei->viewport(), ZeilenMitte(1));
    // Its row goes to the top, selected.
    EXPECT_EQ(LtzDateiIdx, 0);
    EXPECT_EQ(GezeigteZeile(s), 0);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 222000);
    EXPECT_EQ(ModDiverses::AktDateiName(), PrjOrdner() + QStringLiteral("zwei.Kavel"));
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    EXPECT_EQ(s.TextBeschreibung->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_FALSE(ModDiverses::PrjGeandert) << "showing a description is no edit";
    EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + PrjOrdner() + QStringLiteral("zwei.Kavel"));
    // The wait label is gone again and the preview shows the project.
    EXPECT_FALSE(s.LabAugenblick->isVisibleTo(&s));
    EXPECT_TRUE(s.CanvVorschau->isVisibleTo(&s));
    EXPECT_FALSE(s.CanvVorschau->backdrop().isNull());
    // The list never keeps the focus.
    EXPECT_NE(QApplication::focusWidget(), s.ListLtzDatei);
}

// A row whose file was renamed or removed outside the program, clicked or
// double clicked: the file is named in one message and its row leaves; the
// open project stays as it was, with its row selected and its step back,
// and a double click opens no page.
TEST_F(ListeMitDateien, ARowWhoseFileIsGoneIsToldOnceAndLeavesTheList)
{
    Container_Datei& s = Seite();
    // The project of a third file, listed, and the file renamed since.
    PrjDateiSchreiben(PrjOrdner() + QStringLiteral("drei.Kavel"), 333000);
    LtzDatei.push_back({PrjOrdner(), QStringLiteral("drei")});
    s.LtzListeAnzeigen();
    ASSERT_TRUE(QFile::rename(PrjOrdner() + QStringLiteral("drei.Kavel"), PrjOrdner() + QStringLiteral("vier.Kavel")));
    const auto doppelklick = [&s](QPoint p) {
        // As the window system gives it: press, release, double click,
        // release.
        QWidget* w = s.ListLtzDatei->viewport();
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                     QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
            Maus(w, t, p, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    };
    struct Fall {
        const char* was;
        QString name;
        int32_t sprache;
        bool doppelt;
        QString meldung;
    };
    const Fall faelle[] = {
        {"a click on a row whose file is missing", "fehlt", 0, false, "Die Datei kann nicht gelesen werden:"},
        {"a double click on a row whose file was renamed", "drei", 1, true, "The file cannot be read:"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ModContCls::Cfg.Spr = f.sprache;
        ModEingabe::SpracheText();
        // A change to the open project, which the press saves: one step back.
        const auto prj = ModContCls::CPrj;
        prj->Beschreibung = QStringLiteral("geändert ") + f.name;
        ModDiverses::PrjGeandert = true;
        const int zeile = int(Zeilen().indexOf(PrjOrdner() + u'|' + f.name));
        ASSERT_GT(zeile, 0);
        mMeldungen.clear();

        if (f.doppelt)
            doppelklick(ZeilenMitte(zeile));
        else
            Klick(s.ListLtzDatei->viewport(), ZeilenMitte(zeile));

        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].startsWith(f.meldung)) << mMeldungen[0].toStdString();
        EXPECT_TRUE(mMeldungen[0].endsWith(PrjOrdner() + f.name + QStringLiteral(".Kavel"))) << mMeldungen[0].toStdString();
        EXPECT_FALSE(Zeilen().contains(PrjOrdner() + u'|' + f.name)) << Zeilen().join(u' ').toStdString();
        EXPECT_EQ(ModContCls::CPrj, prj);
        EXPECT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("geändert ") + f.name);
        EXPECT_EQ(ModDiverses::AktName(), QStringLiteral("eins"));
        EXPECT_EQ(LtzDateiIdx, 0);
        EXPECT_EQ(GezeigteZeile(s), 0);
        EXPECT_TRUE(mFenster->ButZurueck->Enabled()) << "the step back of the project still open";
        EXPECT_EQ(mFenster->PageMenu->currentIndex(), 0) << "no page opens for the row that did not";
    }
    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + QStringLiteral("|eins"), PrjOrdner() + QStringLiteral("|zwei")}));
    // With KAVEL_BILDER naming a folder, the window is saved there (run
    // under Xvfb for a look by eye).
    if (const QString ordner = qEnvironmentVariable("KAVEL_BILDER"); !ordner.isEmpty()) {
        mFenster->show();
        QApplication::processEvents();
        EXPECT_TRUE(mFenster->grab().save(ordner + QStringLiteral("/liste_ohne_fehlende.png")));
    }
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();

    // The step back is the change the press saved.
    Klick(mFenster->CButZurueck);
    EXPECT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("geändert fehlt"));
}

TEST_F(ListeMitDateien, DoubleClickLoadsAndOpensTheEditPage)
{
    Container_Datei& s = Seite();
    ModContCls::ContBearb->setIndexBearbMenu(2);
    const QPoint p = ZeilenMitte(1);
    Klick(s.ListLtzDatei->viewport(), p);
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(p), s.ListLtzDatei->viewport()->mapToGlobal(QPointF(p)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.ListLtzDatei->viewport(), &doppel);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 1);
    EXPECT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 0);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 222000);
    // The project opened stands on top.
    EXPECT_EQ(Zeilen().first(), PrjOrdner() + QStringLiteral("|zwei"));
    EXPECT_EQ(LtzDateiIdx, 0);
}

// A project opened stands on top of the list at once, by whatever way it
// was opened: the row under the user's next click is the project the list
// shows there, the one selected is the one open, and what is typed into the
// description goes into that project.
TEST_F(ListeMitDateien, AProjectOpenedStandsOnTopAtOnceAndTheNextClickTakesTheRowShown)
{
    Container_Datei& s = Seite();
    PrjDateiSchreiben(PrjOrdner() + QStringLiteral("drei.Kavel"), 333000, QStringLiteral("Dritte"));
    // What the list shows, row by row, and the row showing `name`.
    auto gezeigt = [&s] {
        QStringList l;
        for (int z = 0; z < s.ListLtzDatei->model()->rowCount(); ++z)
            l << s.ListLtzDatei->model()->index(z, 1).data().toString();
        return l;
    };
    auto zeileVon = [&](const QString& name) { return int(gezeigt().indexOf(name)); };
    auto offen = [&s](const QString& name, int32_t breite) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(ModDiverses::AktName(), name);
        EXPECT_EQ(ModContCls::CPrj->GroesseX(), breite);
        // The row selected is the project open, and stands on top.
        EXPECT_EQ(GezeigteZeile(s), 0);
        EXPECT_EQ(s.ListLtzDatei->model()->index(0, 1).data().toString(), name);
    };

    Klick(s.ListLtzDatei->viewport(), ZeilenMitte(1));
    EXPECT_EQ(gezeigt(), QStringList({"zwei", "eins", "fehlt"}));
    offen(QStringLiteral("zwei"), 222000);
    Klick(s.ListLtzDatei->viewport(), ZeilenMitte(zeileVon(QStringLiteral("eins"))));
    EXPECT_EQ(gezeigt(), QStringList({"eins", "zwei", "fehlt"}));
    offen(QStringLiteral("eins"), 111000);

    // A press held while the row moves away: the row that came under the
    // button is not selected, nor is it by moving the pointer over others.
    const QPoint p = ZeilenMitte(zeileVon(QStringLiteral("zwei")));
    QWidget* vp = s.ListLtzDatei->viewport();
    Maus(vp, QEvent::MouseButtonPress, p, Qt::LeftButton);
    for (const QPoint q : {p + QPoint(3, 1), ZeilenMitte(2), p})
        Maus(vp, QEvent::MouseMove, q, Qt::LeftButton);
    Maus(vp, QEvent::MouseButtonRelease, p, Qt::NoButton);
    EXPECT_EQ(gezeigt(), QStringList({"zwei", "eins", "fehlt"}));
    offen(QStringLiteral("zwei"), 222000);

    // "Öffnen": the project chosen stands on top, and the next click takes
    // the row shown.
    mAntworten.push_back({PrjOrdner() + QStringLiteral("drei.Kavel")});
    Klick(s.CButPrjLaden);
    EXPECT_EQ(gezeigt(), QStringList({"drei", "zwei", "eins", "fehlt"}));
    offen(QStringLiteral("drei"), 333000);
    EXPECT_EQ(s.TextBeschreibung->toPlainText(), QStringLiteral("Dritte"));
    Klick(s.ListLtzDatei->viewport(), ZeilenMitte(zeileVon(QStringLiteral("eins"))));
    EXPECT_EQ(gezeigt(), QStringList({"eins", "drei", "zwei", "fehlt"}));
    offen(QStringLiteral("eins"), 111000);

    // What is typed into the description goes into the project the list
    // shows open.
    ASSERT_TRUE(Fokus(s.TextBeschreibung));
    Tippen(QStringLiteral("a"));
    ModDiverses::AllesSpeichern(false);
    EXPECT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("a"));
    EXPECT_TRUE(DateiZeilen(PrjOrdner() + QStringLiteral("eins.Kavel")).contains(QStringLiteral("Txt:a")));
    EXPECT_FALSE(DateiZeilen(PrjOrdner() + QStringLiteral("drei.Kavel")).contains(QStringLiteral("Txt:a")));
}

TEST_F(ListeMitDateien, ArrivingAtTheListSavesWhatChanged)
{
    Container_Datei& s = Seite();
    ModContCls::CPrj->SetGroesseX(333000);
    ModDiverses::PrjGeandert = true;
    s.LtzListeFokus();
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    ModDiverses::FilePrj.clear();
    ASSERT_EQ(ModDiverses::DictDateiLaden(ModDiverses::FilePrj, PrjOrdner() + QStringLiteral("eins.Kavel"),
                                          QStringLiteral("Projekt")),
              ModDiverses::enDateiStatus::Geladen);
    ModDiverses::PrjLaden();
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 333000);
}

// ---- drops ----

class ListeDrop : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        Seite();
        // A folder with a dot and a blank in its name.
        mOrdner = mWurzel + QStringLiteral("/Zeichnungen v1.2 neu/");
        ASSERT_TRUE(QDir().mkpath(mOrdner));
        PrjDateiSchreiben(mOrdner + QStringLiteral("teil.Kavel"), 77000);
    }

    static std::unique_ptr<QMimeData> Urls(const QStringList& pfade)
    {
        auto d = std::make_unique<QMimeData>();
        QList<QUrl> l;
        for (const QString& p : pfade)
            l << (p.startsWith(QStringLiteral("http")) ? QUrl(p) : QUrl::fromLocalFile(p));
        d->setUrls(l);
        return d;
    }

    QString mOrdner;
};

TEST_F(ListeDrop, DrawingsAreImportedAndProjectsEnteredInTheirOrder)
{
    Container_Datei& s = Seite();
    auto d = Urls({mOrdner + QStringLiteral("haus.neu.dxf"), mOrdner + QStringLiteral("Plan.PLT"),
                   mOrdner + QStringLiteral("notiz.txt"), mOrdner + QStringLiteral("teil.Kavel"),
                   mOrdner + QStringLiteral("alt.kv4")});
    // Through the toolkit's drop on the list's viewport.
    QDragEnterEvent eintritt(QPoint(20, 20), Qt::CopyAction, d.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.ListLtzDatei->viewport(), &eintritt);
    EXPECT_TRUE(eintritt.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, d.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.ListLtzDatei->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(mImporte, (QStringList{mOrdner + QStringLiteral("haus.neu.dxf"), mOrdner + QStringLiteral("Plan.PLT"),
                                     mOrdner + QStringLiteral("alt.kv4")}));
    EXPECT_EQ(Zeilen(), QStringList{mOrdner + QStringLiteral("|teil")});
    EXPECT_EQ(LtzDateiIdx, 0);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 77000);
}

// A dropped project whose name holds dots opens as itself, not as the
// project of its name's first piece beside it.
TEST_F(ListeDrop, ADottedProjectOpensAsItself)
{
    Container_Datei& s = Seite();
    PrjDateiSchreiben(mOrdner + QStringLiteral("teil.v2.Kavel"), 78000);
    auto d = Urls({mOrdner + QStringLiteral("teil.v2.Kavel")});
    s.ListLtzDatei_DropObject(*d);
    EXPECT_EQ(Zeilen(), QStringList{mOrdner + QStringLiteral("|teil.v2")});
    EXPECT_EQ(ModDiverses::PrjDateiName, mOrdner + QStringLiteral("teil.v2.Kavel"));
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 78000);
}

TEST_F(ListeDrop, TextLinesEndAtTheFirstLineThatIsNoFile)
{
    Container_Datei& s = Seite();
    QMimeData d;
    d.setText(QStringLiteral("file://") + QUrl::fromLocalFile(mOrdner + QStringLiteral("a b.dxf")).path(QUrl::FullyEncoded)
              + QStringLiteral("\r\nhttp://example.org/x.dxf\r\nfile://") + mOrdner + QStringLiteral("c.dxf"));
    s.ListLtzDatei_DropObject(d);
    EXPECT_EQ(mImporte, QStringList{mOrdner + QStringLiteral("a b.dxf")});
}

TEST_F(ListeDrop, ADropThatIsNoFileListChangesNothingButSaves)
{
    Container_Datei& s = Seite();
    LtzDatei = {{PrjOrdner(), "x"}};
    LtzDateiIdx = 0;
    ModDiverses::CfgGeandert = true;
    auto d = Urls({QStringLiteral("https://example.org/teil.Kavel")});
    s.ListLtzDatei_DropObject(*d);
    EXPECT_TRUE(mImporte.isEmpty());
    EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|x")});
    EXPECT_FALSE(ModDiverses::CfgGeandert) << "the first save ran";

    // The help pointer's drag is not taken by the list at all.
    QMimeData* hilfe = ModDiverses::HilfeDragDaten();
    QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, hilfe, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.ListLtzDatei->viewport(), &e);
    EXPECT_FALSE(e.isAccepted());
    delete hilfe;
}

TEST_F(ListeDrop, WithoutTheImportDrawingsAreSkipped)
{
    Container_Datei& s = Seite();
    ModDatei::Import = {};
    auto d = Urls({mOrdner + QStringLiteral("haus.dxf"), mOrdner + QStringLiteral("teil.Kavel")});
    s.ListLtzDatei_DropObject(*d);
    EXPECT_EQ(Zeilen(), QStringList{mOrdner + QStringLiteral("|teil")});
}

}

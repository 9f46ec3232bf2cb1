// The import command end to end: the main window is started in a temporary
// program folder, drawings are chosen through the file dialog seam, and the
// imported project is saved, listed on top, loaded and shown on the colour
// table page; the alternative-tool dialog is answered through its seam.
#include "file/DateiUmgebung.h"

#include "app/Container_Bearb.h"
#include "core/BenutzerAenderung.h"
#include "fuzz/ImportSaat.h"
#include "model/ClassMinMax.h"
#include "model/ModNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassWkz.h"
#include "pages/file/Container_Import.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"
#include "pages/file/ModImport.h"
#include "pages/file/MsgAltWkz.h"

#include <QDir>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QTextEdit>
#include <QUrl>
#include <QTableWidget>

namespace ImportTest {

using DateiTest::Klick;

class ImportBefehl : public DateiTest::DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        // The real import: the window installs it when it starts.
        ModDatei::Import = {};
        mZeichnungen = mWurzel + QStringLiteral("/Zeichnungen/");
        ASSERT_TRUE(QDir().mkpath(mZeichnungen));
        // Yes unless the test says no; every text is kept.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            for (QAbstractButton* b : box.buttons())
                if (box.buttonRole(b) == (mJa ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    return b;
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
    }
    void TearDown() override
    {
        MsgAltWkzAntwort = nullptr;
        ModImport::Zustand = {};
        ModDiverses::SekImport = {};
        DateiFixture::TearDown();
    }

    QString Zeichnung(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = mZeichnungen + name;
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    void Importieren(const QStringList& dateien)
    {
        mAntworten.push_back(dateien);
        Klick(Seite().CButImportieren);
    }

    QString PrjDatei(const QString& name) const
    {
        return ModDiverses::NameMitDrive(ModDiverses::ImpPrjPfad) + name + QStringLiteral(".Kavel");
    }

    QString mZeichnungen;
    bool mJa = true;
};

TEST_F(ImportBefehl, ADrawingBecomesTheCurrentProjectWithItsColours)
{
    Seite();
    ModDiverses::SekImport.Tabelle = {{1, 1, 3}};
    // The user's project of the name's first piece is another project.
    const QString haus = PrjDatei(QStringLiteral("haus"));
    PrjDateiSchreiben(haus, 90000);
    const QStringList hausVorher = TestHilfe::DateiZeilen(haus);
    Importieren({Zeichnung(QStringLiteral("haus.neu.dxf"), ImportSaat::DxfAlles())});
    ASSERT_EQ(mDialoge.size(), 1u);
    EXPECT_TRUE(mDialoge[0].Mehrere);
    EXPECT_EQ(ModDiverses::ImportPfad, mZeichnungen);
    // Saved under the drawing's name without its extension, listed on top,
    // loaded; nothing asked about or written to the other project.
    EXPECT_TRUE(QFile::exists(PrjDatei(QStringLiteral("haus.neu"))));
    EXPECT_EQ(TestHilfe::DateiZeilen(haus), hausVorher);
    ASSERT_FALSE(ModDiverses::LtzDatei.empty());
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("haus.neu"));
    EXPECT_EQ(ModDiverses::LtzDateiIdx, 0);
    const auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    EXPECT_EQ(prj->ClsPfad.size(), 8u);
    EXPECT_EQ(prj->ImportFormat, 1);
    EXPECT_EQ(prj->ClsGrp[0]->GrpName, QStringLiteral("haus.neu"));
    EXPECT_EQ(ModDiverses::SekDatei.ImportSicherung, 0);
    // What was passed over is told, with the file's name, and nothing else.
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
    EXPECT_TRUE(mMeldungen.last().contains(QStringLiteral("haus.neu.dxf")));
    EXPECT_TRUE(mMeldungen.last().contains(QStringLiteral("ELLIPSE")));
    // The colour table lists the colours in order, the first current, with
    // the tool the table gives colour 1.
    auto* imp = ModContCls::ContImport;
    ASSERT_TRUE(imp);
    QStringList farben;
    for (int z = 0; z < imp->ListImpFarbe->rowCount(); ++z)
        farben << imp->ListImpFarbe->item(z, 0)->text();
    EXPECT_EQ(farben, (QStringList{"1", "2", "3", "4", "6"}));
    EXPECT_EQ(imp->AktFarbNr, 1);
    EXPECT_EQ(imp->ListImpFarbe->item(0, 1)->text(), ModContCls::ClsWkz[3]->Name());
    EXPECT_TRUE(imp->ListImpFarbe->item(0, 0)->font().underline());
    EXPECT_FALSE(imp->ButOk->Enabled());
}

// The import command saves each drawing's project and keeps what it built
// as the loaded project: no project file is read back, neither for each
// drawing nor for the last one at the end of the batch.
TEST_F(ImportBefehl, TheImportedProjectIsNotReadBackFromItsFile)
{
    Seite();
    int ausDatei = 0;
    const auto neuAusDict = ModDiverses::PrjModell.NeuAusDict;
    ModDiverses::PrjModell.NeuAusDict = [&] {
        ++ausDatei;
        neuAusDict();
    };
    Importieren({Zeichnung(QStringLiteral("eins.dxf"), ImportSaat::DxfAlles()),
                 Zeichnung(QStringLiteral("zwei.plt"), ImportSaat::HpglAlles())});
    EXPECT_EQ(ausDatei, 0);
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("zwei"));
    EXPECT_EQ(ModDiverses::PrjDateiName, PrjDatei(QStringLiteral("zwei")));
    EXPECT_EQ(ModContCls::CPrj->ImportFormat, 2);
    EXPECT_EQ(ModContCls::CPrj->ClsGrp[0]->GrpName, QStringLiteral("zwei"));
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // The batch's last drawing refused: the project on top is read again.
    const QByteArray binaer("XX\r\n\x1a", 5);
    Importieren({Zeichnung(QStringLiteral("drei.dxf"), ImportSaat::DxfAlles()),
                 Zeichnung(QStringLiteral("kaputt.dxf"), binaer + QByteArray(20, '\0'))});
    ModDiverses::PrjModell.NeuAusDict = neuAusDict;
    EXPECT_EQ(ausDatei, 1);
    EXPECT_EQ(ModDiverses::PrjDateiName, PrjDatei(QStringLiteral("drei")));
    EXPECT_EQ(ModContCls::CPrj->ClsGrp[0]->GrpName, QStringLiteral("drei"));
}

TEST_F(ImportBefehl, AppliedColoursEndTheImportState)
{
    Seite();
    Importieren({Zeichnung(QStringLiteral("teil.dxf"), ImportSaat::DxfAlles())});
    auto* imp = ModContCls::ContImport;
    ASSERT_TRUE(imp);
    // Colour 2 gets tool 4 through the tool page's apply; then Apply.
    imp->ListImpFarbe_CellPressed(1, 0);
    EXPECT_EQ(imp->AktFarbNr, 2);
    imp->WkzUebernehmen(4);
    EXPECT_EQ(ModImport::GetFarbWkz(2), 4);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    imp->CButUebernehmen_MouseUp();
    const auto prj = ModContCls::CPrj;
    EXPECT_EQ(prj->ImportFormat, 0);
    for (const auto& p : prj->ClsPfad)
        EXPECT_EQ(p->ImpFarbNr, -1);
    int vier = 0;
    for (const auto& p : prj->ClsPfad)
        vier += p->WkzNr() == 4;
    EXPECT_EQ(vier, 1);
    EXPECT_TRUE(imp->ButOk->Enabled());
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 0);
}

TEST_F(ImportBefehl, ASecondFileOfTheSameNameAsksFirst)
{
    Seite();
    const QString dxf = Zeichnung(QStringLiteral("teil.dxf"), ImportSaat::DxfAlles());
    const QString plt = Zeichnung(QStringLiteral("teil.plt"), ImportSaat::HpglAlles());
    mJa = false;
    Importieren({dxf, plt});
    EXPECT_TRUE(mMeldungen.join(u'|').contains(QStringLiteral("teil.Kavel bereits vorhanden")));
    EXPECT_EQ(ModContCls::CPrj->ImportFormat, 1) << "the DXF project stays";
    EXPECT_EQ(ModDiverses::LtzDatei.size(), 1u);
}

TEST_F(ImportBefehl, AFailingReaderSavesNothingAndTheBatchGoesOn)
{
    Seite();
    QByteArray binaer("XX\r\n\x1a", 5);
    binaer.append(QByteArray(20, '\0'));
    const QString kaputt = Zeichnung(QStringLiteral("kaputt.dxf"), binaer);
    const QString gut = Zeichnung(QStringLiteral("gut.plt"), ImportSaat::HpglAlles());
    Importieren({kaputt, gut});
    EXPECT_FALSE(QFile::exists(PrjDatei(QStringLiteral("kaputt"))));
    EXPECT_TRUE(QFile::exists(PrjDatei(QStringLiteral("gut"))));
    EXPECT_TRUE(mMeldungen.join(u'|').contains(QStringLiteral("kaputt.dxf")));
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("gut"));
    EXPECT_EQ(ModContCls::CPrj->ImportFormat, 2);
}

// A name typed into the dialog past its filter: the file of another kind is
// refused with one message naming it, and the drawing chosen with it is
// still imported.
TEST_F(ImportBefehl, ATypedFileOfAnotherKindIsRefusedAndTheBatchGoesOn)
{
    Seite();
    Importieren({Zeichnung(QStringLiteral("notiz.txt"), "Leim\n"),
                 Zeichnung(QStringLiteral("gut.plt"), ImportSaat::HpglAlles())});
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("keine Zeichnung"))) << mMeldungen[0].toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(mZeichnungen + QStringLiteral("notiz.txt"))) << mMeldungen[0].toStdString();
    EXPECT_FALSE(QFile::exists(PrjDatei(QStringLiteral("notiz"))));
    EXPECT_TRUE(QFile::exists(PrjDatei(QStringLiteral("gut"))));
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("gut"));
    EXPECT_EQ(ModDiverses::ImportPfad, mZeichnungen);
}

// Files that give no path (random bytes as a drawing, a plot or a kv4
// project, a kv4 project cut off before its first record, a plot of moves
// only) are reported with their names, and nothing of them is kept: no
// project file, no row; the project before stays open.
TEST_F(ImportBefehl, AFileThatGivesNoPathKeepsNoProject)
{
    Seite();
    Importieren({Zeichnung(QStringLiteral("vorher.plt"), ImportSaat::HpglAlles())});
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
    QByteArray zufall;
    for (int i = 0; i < 2048; ++i)
        zufall.append(char(1 + (i * 7919 + 13) % 255));
    const QByteArray kv4 = ImportSaat::Kv4Alles();
    // A drawing cut inside its first entity: nothing of it is complete.
    const QByteArray dxf = ImportSaat::DxfAlles();
    const QByteArray ersteLinie = dxf.left(dxf.indexOf("LINE") + 20);
    const std::pair<QString, QByteArray> faelle[] = {
        {QStringLiteral("zufall.dxf"), zufall},
        {QStringLiteral("leer.dxf"), QByteArray()},
        {QStringLiteral("halb.dxf"), ersteLinie},
        {QStringLiteral("zufall.plt"), zufall},
        {QStringLiteral("zufall.kv4"), zufall},
        {QStringLiteral("halb.kv4"), kv4.left(12)},
        {QStringLiteral("wege.plt"), QByteArray("IN;PU;PA100,100;PA2000,300;")},
    };
    for (const auto& [name, inhalt] : faelle) {
        SCOPED_TRACE(name.toStdString());
        mMeldungen.clear();
        Importieren({Zeichnung(name, inhalt)});
        EXPECT_FALSE(QFile::exists(PrjDatei(QFileInfo(name).completeBaseName())));
        EXPECT_EQ(ModDiverses::LtzDatei.size(), 1u);
        EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("vorher"));
        EXPECT_EQ(ModDiverses::PrjDateiName, PrjDatei(QStringLiteral("vorher")));
        EXPECT_EQ(ModContCls::CPrj->ImportFormat, 2);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].startsWith(name)) << mMeldungen[0].toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("nichts, was sich importieren lässt")))
            << mMeldungen[0].toStdString();
        // Nothing was read, so nothing is said of what was.
        EXPECT_FALSE(mMeldungen[0].contains(QStringLiteral("gelesen wurde"))) << mMeldungen[0].toStdString();
    }
}

// A kv4 project whose tool has a feed of 3.3 m/s: the user is asked before
// its tool goes into the machine, then told once, with the file's name, which
// value of the tool table was replaced; the table holds the limit of the
// tool page's feed field.
TEST_F(ImportBefehl, AKv4ToolBeyondItsFieldsGoesInWithinThemAndIsNamed)
{
    Seite();
    ImportSaat::Kv4 k;
    k.Wkz(3, 0, 0, 1500, 32767, 1000, 0, 50).Pfad({{0, 0}, {10000, 0}}).Tag(8).I16(3).I16(0).I32(1000).Tag(999);
    mMeldungen.clear();
    Importieren({Zeichnung(QStringLiteral("schnell.kv4"), k.mBytes)});
    ASSERT_EQ(mMeldungen.size(), 2) << mMeldungen.join(u'|').toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Importieren ?"))) << mMeldungen[0].toStdString();
    EXPECT_TRUE(mMeldungen[1].startsWith(QStringLiteral("schnell.kv4"))) << mMeldungen[1].toStdString();
    EXPECT_TRUE(mMeldungen[1].contains(QStringLiteral("W3_VXY"))) << mMeldungen[1].toStdString();
    EXPECT_EQ(ModContCls::ClsWkz[3]->VorschXY, 50000);
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("schnell"));
    const QStringList tabelle = DateiTest::DateiZeilen(ModDiverses::WkzDateiName(0));
    EXPECT_TRUE(tabelle.contains(QStringLiteral("W3_VXY:50000"))) << tabelle.join(u'|').toStdString();
}

// A drawing of more points than a project takes is refused with one
// message naming it and the limit; nothing of it is kept, and the project
// before stays open.
TEST_F(ImportBefehl, ADrawingOfTooManyPointsIsRefusedWithOneMessage)
{
    Seite();
    Importieren({Zeichnung(QStringLiteral("vorher.plt"), ImportSaat::HpglAlles())});
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
    const auto prj = ModContCls::CPrj;
    struct Zurueck {
        ModImport::ImportGrenzen g = ModImport::Grenzen;
        ~Zurueck() { ModImport::Grenzen = g; }
    } zurueck;
    ModImport::Grenzen.Vec = 1000;
    ImportSaat::Dxf d;
    d.Abschnitt("ENTITIES");
    for (int i = 0; i < 1001; ++i)
        d.Linie(i * 3.0, 0, i * 3.0 + 1, 0, 1);
    d.Ende().Eof();
    mMeldungen.clear();
    Importieren({Zeichnung(QStringLiteral("gross.dxf"), d.Bytes())});
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
    EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("gross.dxf"))) << mMeldungen[0].toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("zu groß: mehr als 50000 Pfade oder 1000 Punkte")))
        << mMeldungen[0].toStdString();
    EXPECT_FALSE(QFile::exists(PrjDatei(QStringLiteral("gross"))));
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("vorher"));
    EXPECT_EQ(ModDiverses::PrjDateiName, PrjDatei(QStringLiteral("vorher")));
    EXPECT_EQ(ModContCls::CPrj->ImportFormat, 2);
    EXPECT_EQ(ModContCls::CPrj->ClsPfad.size(), prj->ClsPfad.size());
}

// A light-weight polyline is one path of as many points as a project takes:
// one of 150,000 vertices is imported whole, as the project's limits allow;
// with the limit lowered to 1000 points, one of 1000 is read and one of 1001
// is refused with one message naming the limit, and nothing of it is kept.
TEST_F(ImportBefehl, ALightWeightPolylineHoldsAsManyPointsAsAProject)
{
    Seite();
    struct Zurueck {
        ModImport::ImportGrenzen g = ModImport::Grenzen;
        ~Zurueck() { ModImport::Grenzen = g; }
    } zurueck;
    struct Fall {
        const char* name;
        int64_t grenze; // the points a project takes
        int ecken;
        bool gelesen;
    };
    const Fall faelle[] = {
        {"lang", ModImport::ImpMaxVec, 150000, true},
        {"voll", 1000, 1000, true},
        {"ueber", 1000, 1001, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModImport::Grenzen.Vec = f.grenze;
        ImportSaat::Dxf d;
        d.Abschnitt("ENTITIES");
        d.G(0, QStringLiteral("LWPOLYLINE")).G(8, QStringLiteral("0")).G(62, 1.0).G(90, double(f.ecken)).G(70, 0.0);
        // A zigzag, so that no vertex lies on the line of its neighbours.
        for (int k = 0; k < f.ecken; ++k)
            d.G(10, k * 0.1).G(20, (k % 2) * 0.1);
        d.Ende().Eof();
        const QString datei = QString::fromLatin1(f.name) + QStringLiteral(".dxf");
        mMeldungen.clear();
        Importieren({Zeichnung(datei, d.Bytes())});
        if (f.gelesen) {
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
            ASSERT_EQ(ModContCls::CPrj->ClsPfad.size(), 1u);
            EXPECT_EQ(ModContCls::CPrj->ClsPfad[0]->CVec.size(), size_t(f.ecken));
            EXPECT_TRUE(QFile::exists(PrjDatei(QString::fromLatin1(f.name))));
        } else {
            ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
            EXPECT_TRUE(mMeldungen[0].startsWith(datei)) << mMeldungen[0].toStdString();
            EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("zu groß: mehr als 50000 Pfade oder %1 Punkte").arg(f.grenze)))
                << mMeldungen[0].toStdString();
            EXPECT_FALSE(QFile::exists(PrjDatei(QString::fromLatin1(f.name))));
        }
    }
}

// A drawing becomes a project of its size and the margin on each side. Up
// to the largest size a project file holds it is imported, and the file it
// is saved in opens again without a word and as it was, a drawing wider than
// twice the travel too; beyond that it is refused with one message naming
// the size, and nothing of it is kept.
TEST_F(ImportBefehl, ADrawingOpensAgainAsItWasImportedOrIsRefused)
{
    Seite();
    ASSERT_EQ(ModContCls::Cfg.MRa, 5000);
    struct Fall {
        const char* name;
        double ende; // the line from X 0 to here, millimetres
        int32_t breite; // the project's, micrometres; 0: refused
        const char* meldung;
    };
    const Fall faelle[] = {
        {"schild", 5000, 5010000, nullptr},
        {"grenze", 2147473.647, 2147483647, nullptr},
        {"darueber", 2147473.648, 0, "zu groß: mit den Rändern 2147483.65 × 10.00 mm, ein Projekt höchstens "
                                     "2147483.65 × 2147483.65 mm"},
        {"ganz", 2147483.647, 0, "zu groß: mit den Rändern 2147493.65 × 10.00 mm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ImportSaat::Dxf d;
        d.Abschnitt("ENTITIES");
        d.Linie(0, 0, f.ende, 0, 1);
        d.Ende().Eof();
        const QString vorher = ModDiverses::PrjDateiName;
        const int32_t vorherBreite = ModContCls::CPrj->GroesseX();
        const size_t zeilen = ModDiverses::LtzDatei.size();
        mMeldungen.clear();
        Importieren({Zeichnung(QString::fromLatin1(f.name) + QStringLiteral(".dxf"), d.Bytes())});
        const QString datei = PrjDatei(QString::fromLatin1(f.name));
        if (f.breite == 0) {
            ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
            EXPECT_TRUE(mMeldungen[0].startsWith(QString::fromLatin1(f.name) + QStringLiteral(".dxf")));
            EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.meldung))) << mMeldungen[0].toStdString();
            EXPECT_FALSE(QFile::exists(datei));
            EXPECT_EQ(ModDiverses::LtzDatei.size(), zeilen);
            EXPECT_EQ(ModDiverses::PrjDateiName, vorher);
            EXPECT_EQ(ModContCls::CPrj->GroesseX(), vorherBreite);
            continue;
        }
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
        ASSERT_EQ(ModDiverses::PrjDateiName, datei);
        const QStringList geschrieben = TestHilfe::DateiZeilen(datei);
        const QString b = QString::number(f.breite);
        for (const QString& z : {"PGX:" + b, "GMX:" + b, "N_POX:" + b, "N_ROX:" + b,
                                 "G0_PoX:" + QString::number(f.breite / 2)})
            EXPECT_TRUE(geschrieben.contains(z)) << z.toStdString();
        // Opened again: nothing replaced, nothing to save.
        mMeldungen.clear();
        ASSERT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
        EXPECT_EQ(ModContCls::CPrj->GroesseX(), f.breite);
        EXPECT_EQ(ModContCls::CPrj->ClsGrp.front()->GrpPos.x, f.breite / 2);
        ModDiverses::PrjSpeichern(true);
        QStringList wieder = TestHilfe::DateiZeilen(datei);
        const auto ohneZeit = [](QStringList l) {
            l.removeIf([](const QString& z) { return z.startsWith(QStringLiteral("Geändert:")); });
            return l;
        };
        EXPECT_EQ(ohneZeit(wieder), ohneZeit(geschrieben));
    }
}

// "Ränder" typed through the keys, a leading sign changing it relatively from
// 5 mm: what would go below 0 or beyond any travel is cut to that limit and
// shown so. The import then makes a project of positive size, and the file it
// is saved in opens again without a word, as it was written.
TEST_F(ImportBefehl, AMarginOutsideItsRangeIsCutAndTheImportOpensAgainAsWritten)
{
    Container_Datei& s = Seite();
    struct Fall {
        const char* tasten;
        int32_t rand;
        const char* gezeigt;
    };
    const Fall faelle[] = {
        {"-995", 0, ".00"},  // 5 - 995: -990 mm
        {"-990", 0, ".00"},
        {"+2500", 2000000, "2000.00"},
        {"-3", 2000, "2.00"},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        ModContCls::Cfg.MRa = 5000;
        s.DatenAnzeigen();
        if (!Fokus(s.TextCfgMatRand))
            GTEST_SKIP() << "the platform gives no keyboard focus here";
        const QString tasten = QString::fromLatin1(f.tasten);
        DateiTest::Taste(tasten[0] == u'-' ? Qt::Key_Minus : Qt::Key_Plus, tasten.left(1));
        DateiTest::Tippen(tasten.mid(1));
        DateiTest::Taste(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(ModContCls::Cfg.MRa, f.rand);
        EXPECT_EQ(s.TextCfgMatRand->text(), QString::fromLatin1(f.gezeigt));

        // A drawing of 100 x 50 mm.
        ImportSaat::Dxf d;
        d.Abschnitt("ENTITIES");
        d.Linie(10, 20, 110, 70, 1);
        d.Ende().Eof();
        const QString name = QStringLiteral("rand") + QString::number(nr++);
        mMeldungen.clear();
        Importieren({Zeichnung(name + QStringLiteral(".dxf"), d.Bytes())});
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
        const QString datei = PrjDatei(name);
        ASSERT_EQ(ModDiverses::PrjDateiName, datei);
        const QStringList geschrieben = TestHilfe::DateiZeilen(datei);
        for (const QString& z : {QStringLiteral("PGX:") + QString::number(100000 + 2 * f.rand),
                                 QStringLiteral("PGY:") + QString::number(50000 + 2 * f.rand)})
            EXPECT_TRUE(geschrieben.contains(z)) << z.toStdString();
        mMeldungen.clear();
        ASSERT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
        EXPECT_EQ(ModContCls::CPrj->GroesseX(), 100000 + 2 * f.rand);
        EXPECT_EQ(ModContCls::CPrj->GroesseY(), 50000 + 2 * f.rand);
    }
    // The settings hold the cut value.
    ModDiverses::AllesSpeichern(false);
    EXPECT_TRUE(TestHilfe::DateiZeilen(ModDiverses::CfgDateiName()).contains(QStringLiteral("D_MRa:2000")));
}

// While the message about a file that gave nothing is open, the window
// still shows the project that stays: the registry holds it, the file page's
// preview, title and description and the drawing show it, and its nesting
// layout is untouched (after the message too). Through the import button and
// through a drop on the recent list.
TEST_F(ImportBefehl, TheMessageAboutAnEmptyFileShowsTheProjectThatStays)
{
    Container_Datei& s = Seite();
    Importieren({Zeichnung(QStringLiteral("vorher.plt"), ImportSaat::HpglAlles())});
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
    // A description and a nesting of three by two copies of its own, saved
    // with it.
    {
        auto& prj = *ModContCls::CPrj;
        const int32_t x = prj.GroesseX(), y = prj.GroesseY();
        prj.Beschreibung = QStringLiteral("Deckel");
        prj.GesMat = {3 * x + 1000, 2 * y + 1000};
        ModContCls::Nutz.PaarOfs = {x, 0};
        ModContCls::Nutz.ColRowOfs = {x, y};
        prj.DatenAnzeigen();
        ASSERT_EQ(ModContCls::Nutz.AnzColRow, (std::array<int32_t, 2>{3, 2}));
        ModDiverses::PrjGeandert = true;
        ModDiverses::AllesSpeichern(false);
    }
    auto nutzen = [] {
        const auto& n = ModContCls::Nutz;
        return std::array<int32_t, 6>{n.AnzColRow[0], n.AnzColRow[1], n.ColRowOfs[0],
                                      n.ColRowOfs[1], n.PaarOfs[0], n.PaarOfs[1]};
    };
    const auto nesting = nutzen();
    QByteArray zufall;
    for (int i = 0; i < 2048; ++i)
        zufall.append(char(1 + (i * 7919 + 13) % 255));
    // What the message says: that nothing was read, or (for a file of
    // another kind) what the button and the drop take.
    struct Datei {
        QString name;
        QByteArray inhalt;
        const char* knopf;
        const char* drop;
    };
    const char* nichts = "nichts, was sich importieren lässt";
    const Datei dateien[] = {
        {QStringLiteral("zufall.dxf"), zufall, nichts, nichts},
        {QStringLiteral("leer.dxf"), QByteArray("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"), nichts, nichts},
        {QStringLiteral("wege.plt"), QByteArray("IN;PU;PA100,100;PA2000,300;"), nichts, nichts},
        {QStringLiteral("notiz.txt"), QByteArray("Leim\n"), "keine Zeichnung", "weder ein Kavel-Projekt"},
    };
    for (const bool drop : {false, true})
        for (const auto& [name, inhalt, knopf, gezogen] : dateien) {
            SCOPED_TRACE(name.toStdString() + (drop ? " dropped" : " through the button"));
            const QString datei = Zeichnung(name, inhalt);
            ModZeich::AnzeigenVorschau();
            ModZeich::Anzeigen();
            const auto prj = ModContCls::CPrj;
            const auto grp = ModContCls::CAktGrp;
            const auto pfad = ModContCls::CAktPfad;
            const QImage vorschau = s.CanvVorschau->backdrop();
            const QImage zeichnung = ModContCls::CZB->PicZeich;
            const QString titel = mFenster->windowTitle();
            ASSERT_FALSE(vorschau.isNull());
            ASSERT_FALSE(zeichnung.isNull());
            ASSERT_EQ(s.TextBeschreibung->toPlainText(), QStringLiteral("Deckel"));
            ASSERT_EQ(nutzen(), nesting);
            QStringList falsch;
            ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
                mMeldungen << box.text();
                auto pruefen = [&](bool gut, const char* was) {
                    if (!gut)
                        falsch << QString::fromLatin1(was);
                };
                pruefen(ModContCls::CPrj == prj, "project");
                pruefen(ModContCls::CAktGrp == grp, "current group");
                pruefen(ModContCls::CAktPfad == pfad, "current path");
                pruefen(nutzen() == nesting, "nesting");
                pruefen(s.CanvVorschau->isVisible() && s.CanvVorschau->backdrop() == vorschau, "preview");
                pruefen(ModContCls::CZB->PicZeich == zeichnung, "drawing");
                pruefen(mFenster->windowTitle() == titel, "title");
                pruefen(s.TextBeschreibung->toPlainText() == QStringLiteral("Deckel"), "description");
                return box.buttons().isEmpty() ? nullptr : box.buttons().first();
            };
            mMeldungen.clear();
            if (drop) {
                QMimeData daten;
                daten.setUrls({QUrl::fromLocalFile(datei)});
                s.ListLtzDatei_DropObject(daten);
            } else {
                Importieren({datei});
            }
            ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
            EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(drop ? gezogen : knopf)))
                << mMeldungen[0].toStdString();
            EXPECT_EQ(falsch.join(u',').toStdString(), "") << "shown wrong while the message is open";
            EXPECT_EQ(nutzen(), nesting);
            EXPECT_EQ(ModContCls::CPrj->ClsPfad.size(), prj->ClsPfad.size());
            EXPECT_EQ(ModDiverses::LtzDatei.size(), 1u);
        }
}

TEST_F(ImportBefehl, TheAlternativeToolIsChosenInTheDialog)
{
    Seite();
    for (auto [nr, radius] : {std::pair{12, 400}, std::pair{15, 420}}) {
        ModContCls::ClsWkz[size_t(nr)]->SetWkzTyp(4);
        ModContCls::ClsWkz[size_t(nr)]->Radius = radius;
    }
    QStringList knoepfe;
    bool zweiAus = false;
    MsgAltWkzAntwort = [&](MsgAltWkz& d) {
        for (const auto& b : d.ButWkzWahl)
            knoepfe << b->Caption();
        zweiAus = !d.ButWkzWahl[2]->Enabled() && !d.ButWkzWahl[3]->Enabled();
        d.CButWkzWahl_MouseUp(2); // disabled: no answer
        EXPECT_EQ(d.Antwort, -1);
        d.CButWkzWahl_MouseUp(1);
    };
    Importieren({Zeichnung(QStringLiteral("bohr.plt"), ImportSaat::HpglAlles())});
    EXPECT_EQ(knoepfe, (QStringList{ModContCls::ClsWkz[12]->Name(), ModContCls::ClsWkz[15]->Name(), "-", "-"}));
    EXPECT_TRUE(zweiAus);
    int fuenfzehn = 0, zwoelf = 0;
    for (const auto& p : ModContCls::CPrj->ClsPfad) {
        fuenfzehn += p->WkzNr() == 15;
        zwoelf += p->WkzNr() == 12;
    }
    EXPECT_EQ(fuenfzehn, 1);
    EXPECT_EQ(zwoelf, 0);
}

TEST_F(ImportBefehl, ACancelledDialogImportsNothing)
{
    Seite();
    ModDiverses::SekDatei.ImportSicherung = 1;
    const size_t zeilen = ModDiverses::LtzDatei.size();
    Klick(Seite().CButImportieren);
    EXPECT_EQ(ModDiverses::SekDatei.ImportSicherung, 0);
    EXPECT_EQ(ModDiverses::LtzDatei.size(), zeilen);
}

}

namespace ImportTest {

// The colour table after an import and the alternative-tool dialog as the
// user sees them: their captions fit their controls. With KAVEL_BILDER set to
// a folder, both are saved there as pictures to look at.
TEST_F(ImportBefehl, ColourTableAndDialogShowTheirTextsWhole)
{
    Seite();
    mFenster->show();
    Importieren({Zeichnung(QStringLiteral("ansicht.dxf"), ImportSaat::DxfAlles())});
    // The edit page comes up on the colour table (after its message).
    ModContCls::ContMenu->setIndexButMenu(1);
    EXPECT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 4);
    auto* imp = ModContCls::ContImport;
    ASSERT_TRUE(imp);
    imp->WkzUebernehmen(3);
    QApplication::processEvents();
    EXPECT_TRUE(imp->isVisibleTo(mFenster.get()));
    EXPECT_LE(imp->LabImpCap->heightForWidth(imp->LabImpCap->width()), imp->LabImpCap->height());
    EXPECT_EQ(imp->ListImpFarbe->rowCount(), 5);
    const int zeilenHoehe = imp->ListImpFarbe->rowHeight(0) * imp->ListImpFarbe->rowCount();
    EXPECT_LE(zeilenHoehe + imp->ListImpFarbe->horizontalHeader()->height(), imp->ListImpFarbe->height());

    MsgAltWkz& d = MsgAltWkz::Instanz();
    d.Init(QStringLiteral("3;4"));
    QApplication::processEvents();
    for (QLabel* l : d.LabText)
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    EXPECT_EQ(d.ButWkzWahl[1]->Caption(), ModContCls::ClsWkz[4]->Name());

    const QString ordner = qEnvironmentVariable("KAVEL_BILDER");
    if (!ordner.isEmpty()) {
        mFenster->grab().save(ordner + QStringLiteral("/fenster.png"));
        ModContCls::ContBearb->grab().save(ordner + QStringLiteral("/farbtabelle.png"));
        d.grab().save(ordner + QStringLiteral("/altwkz.png"));
    }
    d.CButWkzWahl_MouseUp(0);
    EXPECT_FALSE(d.isVisible());
}

}

namespace ImportTest {

// In the drawing, a click on an imported path opens the tool page for its
// colour (tool mode 26, which the edit page sets on the colour table).
TEST_F(ImportBefehl, AClickOnAPathChoosesItsColoursTool)
{
    Seite();
    mFenster->show();
    ModDiverses::SekImport.Tabelle = {{1, 2, 7}};
    Importieren({Zeichnung(QStringLiteral("klick.dxf"), ImportSaat::DxfAlles())});
    ModContCls::ContMenu->setIndexButMenu(1);
    ASSERT_EQ(ModDiverses::ZeichFkt, 26);
    std::vector<std::pair<int32_t, int32_t>> geoeffnet;
    Kavel::Seiten::Hooks.Werkz.WkzSeiteOeffnen = [&](int32_t code, int32_t nr) { geoeffnet.emplace_back(code, nr); };
    // The point of colour 2.
    std::shared_ptr<ModClass::ClassPfad> punkt;
    for (const auto& p : ModContCls::CPrj->ClsPfad)
        if (p->ImpFarbNr == 2)
            punkt = p;
    ASSERT_TRUE(punkt);
    auto z = ModContCls::CZ;
    ASSERT_TRUE(z);
    const QPoint pos(z->mm2PixX(punkt->CVec[0]->X), z->mm2PixY(punkt->CVec[0]->Y));
    Canvas* c = ModContCls::ContZeich->CanvZeich;
    QMouseEvent bewegt(QEvent::MouseMove, QPointF(pos), c->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c, &bewegt);
    c->repaint();
    EXPECT_EQ(ModContCls::ContImport->AktFarbNr, 2) << "hovering marks the colour";
    Klick(c, pos);
    EXPECT_EQ(geoeffnet, (std::vector<std::pair<int32_t, int32_t>>{{2, 7}}));
}

}

namespace ImportTest {

// The light-weight polylines with bulges come in through the import button
// as drawn: the 7 x 3 mm part with its round ends closed, the open one with
// its quarter arc; the file page's preview shows them.
TEST_F(ImportBefehl, BulgedLightWeightPolylinesComeInThroughTheButton)
{
    Seite();
    mFenster->show();
    QFile quelle(QStringLiteral(KAVEL_SOURCE_DIR "/tests/import/daten/lwpolylinie.dxf"));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    Importieren({Zeichnung(QStringLiteral("bogen.dxf"), quelle.readAll())});
    const auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    ASSERT_EQ(prj->ClsPfad.size(), 2u);
    std::vector<std::pair<int32_t, int32_t>> groessen;
    for (const auto& p : prj->ClsPfad) {
        const auto& b = *p->CDimKontur;
        groessen.emplace_back(b.Rechts - b.Links, b.Oben - b.Unten);
        EXPECT_EQ(p->PfadTyp, p->ImpFarbNr == 1 ? 1 : 0);
    }
    std::sort(groessen.begin(), groessen.end());
    EXPECT_NEAR(groessen[0].first, 7000, 10);
    EXPECT_NEAR(groessen[0].second, 3000, 10);
    EXPECT_NEAR(groessen[1].first, 20000, 10);
    EXPECT_NEAR(groessen[1].second, 20000, 10);
    EXPECT_TRUE(QFile::exists(PrjDatei(QStringLiteral("bogen"))));

    const QString ordner = qEnvironmentVariable("KAVEL_BILDER");
    if (!ordner.isEmpty()) {
        QApplication::processEvents();
        mFenster->grab().save(ordner + QStringLiteral("/import_bogen.png"));
        ModContCls::ContMenu->setIndexButMenu(1);
        QApplication::processEvents();
        mFenster->grab().save(ordner + QStringLiteral("/import_bogen_bearb.png"));
    }
}

}

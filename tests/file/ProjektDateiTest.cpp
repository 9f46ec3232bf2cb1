// The open project and the file it is saved into: every route that makes a
// new project, with its first save refused by a read-only folder, leaves
// the new project that file's (row, title, the next save), never the file of
// the project open before; a project without a file takes no typing and
// nothing back.
#include "file/DateiUmgebung.h"

#include "common/SchreibSperre.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <functional>
#include <optional>

namespace DateiTest {

using ModDiverses::LtzDatei;

class ProjektDatei : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        // The drawing import itself, as the program installs it.
        ModDatei::Import = {};
        Seite();
        ASSERT_TRUE(QDir().mkpath(Gesperrt()));
        PrjDateiSchreiben(Meins(), 120000, QStringLiteral("Schrank für Anna"));
        // The user's project, opened as the user opens it.
        mAntworten.push_back({Meins()});
        Seite().CButPrjLaden_MouseUp();
        ASSERT_EQ(ModDiverses::PrjDateiName, Meins());
        mVorher = Inhalt(Meins());
        ASSERT_FALSE(mVorher.isEmpty());
        mMeldungen.clear();
        mDialoge.clear();
    }

    QString Meins() const { return PrjOrdner() + QStringLiteral("meins.Kavel"); }
    QString Gesperrt() const { return mWurzel + QStringLiteral("/gesperrt"); }

    static QByteArray Inhalt(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A drawing of one closed square, "kreis.dxf" in a folder of its own.
    QString Zeichnung() const
    {
        const QString ordner = mTmp.path() + QStringLiteral("/zeichnungen");
        EXPECT_TRUE(QDir().mkpath(ordner));
        return TestHilfe::QuadratDxfSchreiben(ordner + QStringLiteral("/kreis.dxf"));
    }

    bool Gemeldet(const QString& text) const
    {
        return std::any_of(mMeldungen.begin(), mMeldungen.end(), [&](const QString& m) { return m.contains(text); });
    }

    QByteArray mVorher;
};

// Neu (Leer), Speichern als, the import button, a drop, "Öffnen" with a
// drawing typed, and a drawing named as the program's argument: the new
// project's file lies in a folder that refuses it.
TEST_F(ProjektDatei, NewProjectWhoseFirstSaveFailsStaysItsOwnFilesProject)
{
    struct Fall {
        const char* weg;
        QString datei; // the new project's file
        // Before the folder is closed (a restart's settings written).
        std::function<void()> vorher;
        std::function<void()> tun;
    };
    const QString zeichnung = Zeichnung();
    const QString importiert = Gesperrt() + QStringLiteral("/kreis.Kavel");
    auto importOrdner = [this] {
        ModDiverses::ImpPrjPfad = Gesperrt() + u'/';
        ModDiverses::CfgGeandert = true;
    };
    const std::vector<Fall> faelle{
        {"Neu (Leer)", Gesperrt() + QStringLiteral("/neu.Kavel"), nullptr,
         [&] {
             mAntworten.push_back({Gesperrt() + QStringLiteral("/neu.Kavel")});
             Seite().CButPrjNeu_MouseUp();
         }},
        {"Speichern als", Gesperrt() + QStringLiteral("/kopie.Kavel"), nullptr,
         [&] {
             mAntworten.push_back({Gesperrt() + QStringLiteral("/kopie.Kavel")});
             Seite().CButPrjSpeichern_MouseUp();
         }},
        {"Import", importiert, importOrdner,
         [&] {
             mAntworten.push_back({zeichnung});
             Seite().CButImportieren_MouseUp();
         }},
        {"Drop", importiert, importOrdner,
         [&] {
             QMimeData daten;
             daten.setUrls({QUrl::fromLocalFile(zeichnung)});
             Seite().ListLtzDatei_DropObject(daten);
         }},
        {"Öffnen kreis.dxf", importiert, importOrdner,
         [&] {
             mAntworten.push_back({zeichnung});
             Seite().CButPrjLaden_MouseUp();
         }},
        {"Argument", importiert,
         [&] {
             importOrdner();
             // The next start finds the user's project on top of the list.
             ModDiverses::AllesSpeichern(true);
             mFenster.reset();
             mKommando = {QStringLiteral("prog/Kavel"), QStringLiteral("VonKavel"), zeichnung};
         },
         [&] { Seite(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        QFile::remove(f.datei);
        if (f.vorher)
            f.vorher();
        mVorher = Inhalt(Meins());
        mMeldungen.clear();
        std::optional<TestHilfe::SchreibSperre> sperre;
        sperre.emplace(Gesperrt(), mTmp.path());
        f.tun();
        auto* menu = ModContCls::ContMenu;
        ASSERT_NE(menu, nullptr);

        EXPECT_TRUE(Gemeldet(QStringLiteral("Projekt konnte nicht gespeichert werden"))) << mMeldungen.join(" / ").toStdString();
        EXPECT_FALSE(QFileInfo::exists(f.datei));
        // Memory, row and title name the new project's file, and it is not
        // reported saved.
        EXPECT_EQ(ModDiverses::PrjDateiName, f.datei);
        EXPECT_EQ(ModDiverses::AktDateiName(), f.datei);
        EXPECT_EQ(GezeigteZeile(Seite()), ModDiverses::LtzDateiIdx);
        EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + f.datei);
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        EXPECT_TRUE(menu->ButSpeichern->Enabled());

        // Still refused: "Speichern" writes nothing over the user's project.
        Klick(menu->CButSpeichern);
        EXPECT_EQ(Inhalt(Meins()), mVorher);
        EXPECT_TRUE(menu->ButSpeichern->Enabled());

        // The folder takes it now: the next "Speichern" writes the new
        // project's own file, and the close too.
        sperre.reset();
        Klick(menu->CButSpeichern);
        EXPECT_TRUE(QFileInfo::exists(f.datei));
        EXPECT_FALSE(menu->ButSpeichern->Enabled());
        ModContCls::CPrj->Beschreibung = QStringLiteral("nach dem Fehler");
        ModDiverses::PrjGeandert = true;
        mFenster->Event_Closing(true);
        EXPECT_EQ(Inhalt(Meins()), mVorher);
        EXPECT_TRUE(Inhalt(f.datei).contains("nach dem Fehler"));

        // The user's project again, for the next route.
        mFenster.reset();
        mKommando = {QStringLiteral("prog/Kavel")};
        ModDiverses::LtzDatei.clear();
        mAntworten.push_back({Meins()});
        Seite().CButPrjLaden_MouseUp();
        ASSERT_EQ(ModDiverses::PrjDateiName, Meins());
    }
}

// "Liste Leeren", "Entfernen" of the only row, and a first start in an
// empty folder leave no project open: nothing can be typed into the
// description, "Zurück" is grey and takes nothing back, "Speichern" stays
// grey.
TEST_F(ProjektDatei, WithoutAProjectNothingIsTypedOrTakenBack)
{
    struct Fall {
        const char* weg;
        std::function<void()> tun;
    };
    const std::vector<Fall> faelle{
        {"Liste Leeren", [&] { Seite().CButPrjListeLeeren_MouseUp(); }},
        {"Entfernen", [&] { Seite().CButPrjEntfernen_MouseUp(); }},
        {"erster Start",
         [&] {
             mFenster.reset();
             ::ShellTest::ModulZustandZuruecksetzen();
             ASSERT_TRUE(QDir(mProg).removeRecursively());
             ASSERT_TRUE(QDir().mkpath(mProg));
             Seite();
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        // A change saved gives an undo copy: "Zurück" is lit. Each round
        // changes the project anew (one that changes nothing is no step).
        ModContCls::CPrj->Beschreibung = QStringLiteral("geändert: ") + QString::fromUtf8(f.weg);
        ModDiverses::PrjGeandert = true;
        Seite().LtzListeFokus();
        ASSERT_TRUE(mFenster->ButZurueck->Enabled());
        const QByteArray gespeichert = Inhalt(Meins());

        f.tun();
        Container_Datei& s = Seite();
        auto* menu = ModContCls::ContMenu;
        EXPECT_TRUE(ModDiverses::PrjDateiName.isEmpty());
        EXPECT_FALSE(mFenster->ButZurueck->Enabled());
        Klick(mFenster->CButZurueck);
        EXPECT_TRUE(ModContCls::CPrj->Beschreibung.isEmpty()) << "a project without a file was taken back";
        EXPECT_FALSE(ModDiverses::PrjGeandert);

        EXPECT_TRUE(s.TextBeschreibung->isReadOnly());
        if (Fokus(s.TextBeschreibung)) {
            Tippen(QStringLiteral("abc"));
            EXPECT_TRUE(s.TextBeschreibung->toPlainText().isEmpty());
        }
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_FALSE(menu->ButSpeichern->Enabled());
        EXPECT_EQ(Inhalt(Meins()), gespeichert);

        // The user's project again, for the next route.
        mAntworten.push_back({Meins()});
        s.CButPrjLaden_MouseUp();
        ASSERT_EQ(ModDiverses::PrjDateiName, Meins());
        EXPECT_FALSE(s.TextBeschreibung->isReadOnly());
    }
}

// "Öffnen" with the name of a project that is not there says so and adds
// no row a save could fill with the project open now.
TEST_F(ProjektDatei, OpenOfAMissingProjectAddsNoRow)
{
    Container_Datei& s = Seite();
    const QStringList zeilen = Zeilen();
    mAntworten.push_back({PrjOrdner() + QStringLiteral("kreis.Kavel")});
    s.CButPrjLaden_MouseUp();
    EXPECT_TRUE(Gemeldet(PrjOrdner() + QStringLiteral("kreis.Kavel"))) << mMeldungen.join(" / ").toStdString();
    EXPECT_EQ(Zeilen(), zeilen);
    EXPECT_EQ(ModDiverses::PrjDateiName, Meins());
    EXPECT_EQ(ModDiverses::AktDateiName(), Meins());
    ModContCls::CPrj->Beschreibung = QStringLiteral("getippt");
    ModDiverses::PrjGeandert = true;
    Klick(ModContCls::ContMenu->CButSpeichern);
    EXPECT_FALSE(QFileInfo::exists(PrjOrdner() + QStringLiteral("kreis.Kavel")));
    EXPECT_TRUE(Inhalt(Meins()).contains("getippt"));
}

}

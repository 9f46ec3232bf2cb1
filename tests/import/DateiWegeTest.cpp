// A file reaches the program by three routes: a name typed into the import
// dialog, a drop on the recent list, and the program's argument. Whatever the
// file is, the three take it by the same kind: a drawing is imported, a
// project is opened (the import opens none), and a file that is neither, or
// whose content its reader cannot read, is refused with one message naming
// it, before any question, with nothing written and the open project kept.
#include "file/DateiUmgebung.h"
#include "import/AufDieListe.h"

#include "fuzz/ImportSaat.h"
#include "pages/file/ModImport.h"

#include <QDir>
#include <map>

namespace ImportTest {

using DateiTest::Klick;

class DateiWege : public DateiTest::DateiFixture {
protected:
    enum class enWeg { Import, Drop, Argument };
    enum class enErgebnis { Importiert, Geoeffnet, Abgelehnt };

    static const char* Name(enWeg w)
    {
        return w == enWeg::Import ? "import" : w == enWeg::Drop ? "drop" : "argument";
    }

    // A program folder of its own whose recent list holds the project
    // "vorher" (77 mm wide); the folder for imported projects is its PRJ.
    void FrischerStart(int n)
    {
        mFenster.reset();
        ::ShellTest::ModulZustandZuruecksetzen();
        ModDatei::Import = {};
        mMeldungen.clear();
        mFragen = 0;
        mWurzel = mTmp.path() + QStringLiteral("/weg%1").arg(n);
        mProg = mWurzel + QStringLiteral("/prog");
        mPrj = mWurzel + QStringLiteral("/PRJ/");
        ASSERT_TRUE(QDir().mkpath(Dat(QString())));
        ASSERT_TRUE(QDir().mkpath(mPrj));
        TestHilfe::DateiSchreiben(mPrj + QStringLiteral("vorher.Kavel"),
                       "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:77000\nPGY:45000\nPGZ:20000\nPrjDat_End:---\n"
                       "END----:---\n");
        TestHilfe::DateiSchreiben(Dat(QStringLiteral("Einstellungen.dat")),
                       "Kavel_Einstellungen:---\nOS_:L\nDat_Anf:---\nD_PPf:" + mPrj.toUtf8() + "\nDL_Anz:0\nD0_LPf:"
                           + mPrj.toUtf8() + "\nD0_LPj:vorher\nDat_End:---\nEND----:---\n");
        mKommando = {QStringLiteral("prog/Kavel")};
    }

    // The files of the project folder with their bytes.
    std::map<QString, QByteArray> Ordner() const
    {
        std::map<QString, QByteArray> m;
        for (const QString& n : QDir(mPrj).entryList(QDir::Files | QDir::Hidden))
            m[n] = TestHilfe::DateiLesen(mPrj + n);
        return m;
    }

    // The files of the folder that are new, gone or changed since `vorher`,
    // leaving out the open project's own file.
    static std::vector<std::string> Geaendert(const std::map<QString, QByteArray>& vorher,
                                              const std::map<QString, QByteArray>& nachher)
    {
        std::vector<std::string> l;
        for (const auto& [n, b] : nachher)
            if (n != QStringLiteral("vorher.Kavel") && (!vorher.count(n) || vorher.at(n) != b))
                l.push_back(n.toStdString());
        for (const auto& [n, b] : vorher)
            if (!nachher.count(n))
                l.push_back(n.toStdString() + " gone");
        return l;
    }

    QString mPrj;
    int mFragen = 0;
    // Where the next box is saved as a picture; none when empty.
    QString mBild;
};

TEST_F(DateiWege, EveryRouteTakesAFileByTheSameKind)
{
    // Every box is answered as the one who says yes to everything would: a
    // question about overwriting a project gets "Ja".
    ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        if (box.buttons().size() > 1)
            ++mFragen;
        if (!mBild.isEmpty()) {
            box.show();
            box.grab().save(mBild);
            mBild.clear();
        }
        for (QAbstractButton* b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::AcceptRole || box.buttonRole(b) == QMessageBox::YesRole)
                return b;
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    const QByteArray fahrt =
        "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:100000\nPGY:100000\nPGZ:20000\nPrjDat_End:---\n"
        "Wkz_Anf_1:---\nW1_Typ:1\nW1_Rad:1500\nW1_VXY:20000\nW1_Drz:18000\nW1_VTi:2000\nW1_VAb:0\n"
        "Wkz_End_1:---\nG_Anz:0\nP_Anz:0\nPfad_Anf_0:---\nP0_GNr:0\nP0_WNr:1\nP0_Typ:1\nP0_WTi:2000\n"
        "P0_WAb:0\nP0_VAn:4\nP0V0:10000,10000,0\nP0V1:50000,10000,0\nP0V2:50000,50000,0\n"
        "P0V3:10000,50000,0\nP0V4:10000,10000,0\nPfad_End_0:---\nEND----:---\n";
    const QByteArray notiz = "Einkaufen: Leim, Schrauben\n";
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0", 29);

    using E = enErgebnis;
    // What a route does with the file; for a refusal, a piece of its message.
    struct Weg {
        E ergebnis;
        const char* meldung = "";
    };
    struct Fall {
        const char* datei;
        QByteArray inhalt;
        Weg import, drop, argument;
    };
    const Weg importiert{E::Importiert}, geoeffnet{E::Geoeffnet};
    const Weg keineZeichnung{E::Abgelehnt, "keine Zeichnung, die sich importieren lässt"};
    const Weg weder{E::Abgelehnt, "weder ein Kavel-Projekt noch eine Zeichnung"};
    const Weg oeffnen{E::Abgelehnt, "Projektdateien werden mit „Öffnen“ geladen, nicht importiert"};
    const Weg binaer{E::Abgelehnt, "Binäre DXF-Dateien"}, nichts{E::Abgelehnt, "nichts, was sich importieren lässt"};
    const Weg keinProjekt{E::Abgelehnt, "kein Kavel-Projekt"};
    const Fall faelle[] = {
        // A drawing: imported by every route.
        {"plan.PLT", ImportSaat::HpglAlles(), importiert, importiert, importiert},
        // A project in the folder imported projects go to: opened where
        // projects are taken, and never written over by the import.
        {"Fahrt.Kavel", fahrt, oeffnen, geoeffnet, geoeffnet},
        // Neither a project nor a drawing. The argument takes a name without
        // an extension as a project's, "notiz.Kavel", which is not there.
        {"notiz.txt", notiz, keineZeichnung, weder, weder},
        {"notiz", notiz, keineZeichnung, weder, {E::Abgelehnt, "kann nicht gelesen werden"}},
        // Not what their names claim: their readers refuse them.
        {"bild.dxf", png, binaer, binaer, binaer},
        {"bild.plt", png, nichts, nichts, nichts},
        {"bild.kv4", png, nichts, nichts, nichts},
        {"notiz.Kavel", notiz, oeffnen, keinProjekt, keinProjekt},
        // Only an extension, no name: no project can be named after it, and
        // none may take its place.
        {".PLT", ImportSaat::HpglAlles(), keineZeichnung, weder, weder},
        {".Kavel", fahrt, keineZeichnung, weder, weder},
    };
    int n = 0;
    for (const Fall& f : faelle)
        for (const enWeg weg : {enWeg::Import, enWeg::Drop, enWeg::Argument}) {
            const QString name = QString::fromLatin1(f.datei);
            SCOPED_TRACE(name.toStdString() + " by " + Name(weg));
            const Weg& erwartet = weg == enWeg::Import ? f.import : weg == enWeg::Drop ? f.drop : f.argument;
            ASSERT_NO_FATAL_FAILURE(FrischerStart(++n));
            const QString datei = mPrj + name;
            TestHilfe::DateiSchreiben(datei, f.inhalt);
            const auto vorher = Ordner();
            if (weg == enWeg::Argument) {
                mKommando << datei;
                Starten();
            } else {
                Container_Datei& s = Seite();
                ASSERT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
                ASSERT_EQ(ModContCls::CPrj->GroesseX(), 77000);
                // A change not yet saved.
                ModContCls::CPrj->SetGroesseX(88000);
                ModDiverses::PrjGeandert = true;
                if (weg == enWeg::Import) {
                    // With KAVEL_BILDER naming a folder, the message about
                    // the text file is saved there as a picture to look at.
                    const QString bilder = qEnvironmentVariable("KAVEL_BILDER");
                    if (!bilder.isEmpty() && name == QStringLiteral("notiz.txt"))
                        mBild = bilder + QStringLiteral("/import_notiz.png");
                    // The name typed into the dialog, past its filter.
                    mAntworten.push_back({datei});
                    Klick(s.CButImportieren);
                } else {
                    ASSERT_NO_FATAL_FAILURE(AufDieListe(s, datei));
                }
            }
            const int32_t offen = weg == enWeg::Argument ? 77000 : 88000;
            const QString stamm = QFileInfo(name).completeBaseName();
            // The open project's file may take its change: the routes that
            // replace a project save it first.
            const std::vector<std::string> geaendert = Geaendert(vorher, Ordner());
            const std::string meldungen = mMeldungen.join(u'|').toStdString();
            EXPECT_EQ(mFragen, 0) << meldungen;
            switch (erwartet.ergebnis) {
            case E::Importiert:
                for (const QString& m : mMeldungen)
                    EXPECT_TRUE(m.startsWith(name)) << m.toStdString();
                EXPECT_EQ(geaendert, std::vector<std::string>{(stamm + QStringLiteral(".Kavel")).toStdString()});
                EXPECT_EQ(ModDiverses::PrjDateiName.toStdString(),
                          (mPrj + stamm + QStringLiteral(".Kavel")).toStdString());
                EXPECT_FALSE(ModContCls::CPrj->ClsPfad.empty());
                break;
            case E::Geoeffnet:
                EXPECT_TRUE(mMeldungen.isEmpty()) << meldungen;
                EXPECT_EQ(geaendert, std::vector<std::string>{});
                EXPECT_EQ(ModDiverses::PrjDateiName.toStdString(), datei.toStdString());
                EXPECT_EQ(ModContCls::CPrj->GroesseX(), 100000);
                break;
            case E::Abgelehnt:
                EXPECT_EQ(mMeldungen.size(), 1) << meldungen;
                EXPECT_TRUE(mMeldungen.value(0).contains(name)) << meldungen;
                EXPECT_TRUE(mMeldungen.value(0).contains(QString::fromUtf8(erwartet.meldung))) << meldungen;
                // Nothing new, nothing written over.
                EXPECT_EQ(geaendert, std::vector<std::string>{});
                // The project open before stays, with its change.
                EXPECT_EQ(ModDiverses::PrjDateiName.toStdString(),
                          (mPrj + QStringLiteral("vorher.Kavel")).toStdString());
                EXPECT_EQ(ModContCls::CPrj->GroesseX(), offen);
                EXPECT_EQ(ModDiverses::LtzDatei.empty() ? std::string() : ModDiverses::LtzDatei[0].Name.toStdString(),
                          "vorher");
                break;
            }
            EXPECT_TRUE(TestHilfe::DateiLesen(datei) == f.inhalt) << "the file handed in was written";
            // The open project's file holds what it held, or its change.
            const QString offenDatei = mPrj + QStringLiteral("vorher.Kavel");
            const QStringList offenZeilen = TestHilfe::DateiZeilen(offenDatei);
            EXPECT_TRUE(TestHilfe::DateiLesen(offenDatei) == vorher.at(QStringLiteral("vorher.Kavel"))
                        || (weg != enWeg::Argument && offenZeilen.contains(QStringLiteral("PGX:88000"))))
                << offenZeilen.mid(0, 8).join(u'|').toStdString();
        }
}

}

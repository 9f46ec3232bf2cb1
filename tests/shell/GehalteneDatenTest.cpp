// A data file that is unusable and cannot be copied aside is kept as it is
// through everything a user does that is no change of its data, tried on the
// whole program: started with a project, the window moved, a project merged,
// everything saved, the program closed. A change of the user on the file's
// page writes it.
#include "ShellUmgebung.h"

#include "common/SchreibSperre.h"

#include "app/Container_Menu.h"
#include "core/Canvas.h"
#include "core/DateiDialog.h"
#include "core/PopupMenu.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/machine/Container_MaschWahl.h"
#include "pages/machine/Container_Maschine.h"
#include "pages/tools/Container_Werkz.h"

#include <QFileInfo>
#include <QProcess>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>

using namespace ShellTest;

namespace {

// Press and release at p, as the mouse gives them.
void Klick(QWidget* w, QPoint p = QPoint(5, 5))
{
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// The tool page shown, its window the active one (fields commit when they
// lose the keyboard focus).
void WerkzeugSeite()
{
    ModContCls::ContMenu->setIndexButMenu(4);
    QWidget* fenster = ModContCls::ContWkz->window();
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    WarteBis([fenster] { return fenster->isActiveWindow(); }, 5000);
}

// A click in the lock column of the tool list's second row.
void WerkzeugSperren()
{
    WerkzeugSeite();
    Klick(ModContCls::ContWkz->ListFarbe->viewport(), QPoint(65, Container_Werkz::ZeilenHoehe + 2));
}

// A project whose tool `nr` has a radius no default tool has.
QByteArray ProjektMitWerkzeug(int nr, int rad)
{
    const QByteArray w = "W" + QByteArray::number(nr);
    return "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:100000\nPGY:100000\nPGZ:20000\nPrjDat_End:---\n"
           "Wkz_Anf_" + QByteArray::number(nr) + ":---\n" + w + "_Typ:1\n" + w + "_Rad:" + QByteArray::number(rad)
           + "\n" + w + "_VXY:20000\n" + w + "_Drz:18000\n" + w + "_VTi:2000\n" + w + "_VAb:0\nWkz_End_"
           + QByteArray::number(nr) + ":---\nG_Anz:0\nP_Anz:0\nPfad_Anf_0:---\nP0_GNr:0\nP0_WNr:" + QByteArray::number(nr)
           + "\nP0_Typ:1\nP0_WTi:2000\nP0_WAb:0\nP0_VAn:4\nP0V0:10000,10000,0\nP0V1:50000,10000,0\n"
             "P0V2:50000,50000,0\nP0V3:10000,50000,0\nP0V4:10000,10000,0\nPfad_End_0:---\nEND----:---\n";
}

class GehalteneDaten : public ShellTest::ShellTest {
protected:
    void TearDown() override
    {
        mSperre.reset();
        ModDiverses::DateiDialogAntwort = nullptr;
        ModDiverses::PopupAntwort = nullptr;
        ShellTest::ShellTest::TearDown();
    }

    // Starts the program with the data folder closed to writing until the
    // start has kept the file.
    Kavel::Kavel& StartenGesperrt()
    {
        mFenster.reset();
        ModulZustandZuruecksetzen();
        mMeldungen.clear();
        mSperre = std::make_unique<TestHilfe::SchreibSperre>(Dat(QString()).chopped(1), mTmp.path());
        // The folder is open again once the start has kept the file (its
        // message comes later, when the window shows).
        Kavel::StartBeobachter = [this](int) {
            for (const char* name : {"Einstellungen.dat", "Maschine_1.dat", "Werkzeug_1.dat", "Wkz_Kor_1.dat"})
                if (mSperre->Aktiv() && ModDiverses::DateiGehalten(Dat(QString::fromLatin1(name))))
                    mSperre->Aufheben();
        };
        Kavel::Kavel& k = Starten();
        Kavel::StartBeobachter = nullptr;
        EXPECT_FALSE(mSperre->Aktiv()) << "no message about the kept file";
        mSperre.reset();
        return k;
    }

    std::unique_ptr<TestHilfe::SchreibSperre> mSperre;
};

// Each data file in its turn: a first start writes all four, then the one is
// made unusable. Started with a project whose tool differs from the
// defaults (named as the argument, or on top of the recent list), the window
// moved, a project of another tool merged through the group page, everything
// saved and the program closed: the file is as it was, and the one message
// about it has its lines apart. Started again, the user changes its data on
// its page: it is written.
TEST_F(GehalteneDaten, AKeptFileIsWrittenOnlyWhenTheUserChangesItsData)
{
    struct Fall {
        const char* datei;
        const char* marker;
        bool ueberListe; // the project on top of the recent list, not the argument
        std::function<void()> aendern;
    };
    const Fall faelle[] = {
        {"Werkzeug_1.dat", "Kavel_WKZ:---", false, [] { WerkzeugSperren(); }},
        {"Werkzeug_1.dat", "Kavel_WKZ:---", true, [] { WerkzeugSperren(); }},
        {"Einstellungen.dat", "Kavel_Einstellungen:---", false,
         [] {
             // The settings icon, "English".
             ModDiverses::PopupAntwort = [](const ModDiverses::PopupMenu& m) { return m.SucheTag(11); };
             Klick(ModContCls::ContMenu->CanvEinstell);
         }},
        {"Maschine_1.dat", "Kavel_Maschine:---", false,
         [] {
             ModContCls::ContMasch->setRiegelEingabe(true);
             QLineEdit* f = ModContCls::ContMasWahl->TextMaschName;
             f->setFocus();
             QFocusEvent rein(QEvent::FocusIn);
             QCoreApplication::sendEvent(f, &rein);
             f->setText(QStringLiteral("Portal"));
             QFocusEvent raus(QEvent::FocusOut);
             QCoreApplication::sendEvent(f, &raus);
         }},
        {"Wkz_Kor_1.dat", "Kavel_WKZKOR:---", false,
         [] {
             // Tool 4's correction typed on the tool page.
             WerkzeugSeite();
             Container_Werkz& s = *ModContCls::ContWkz;
             s.WkzAuswahl(4);
             Klick(s.CButWkzKorEingabe);
             s.TextWkzKor->setText(QStringLiteral("15.0"));
             // The field commits as it loses the focus.
             s.TextWkzKor_FocusLost();
         }},
    };
    const QByteArray kaputt = "kein Kavel:---\nSpr:1\nW1_Rad:77\n";
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + (f.ueberListe ? ", project on top of the list" : ", project named"));
        mFenster.reset();
        ModulZustandZuruecksetzen();
        mWurzel = mTmp.path() + QStringLiteral("/start%1").arg(++n);
        mProg = mWurzel + QStringLiteral("/prog");
        const QString prj = mWurzel + QStringLiteral("/PRJ/");
        ASSERT_TRUE(QDir().mkpath(prj));
        const QString projekt = prj + QStringLiteral("Gitarre.Kavel");
        const QString zweites = prj + QStringLiteral("Hals.Kavel");
        DateiSchreiben(projekt, ProjektMitWerkzeug(1, 1234));
        DateiSchreiben(zweites, ProjektMitWerkzeug(2, 2345));
        // An earlier run that knew the project.
        mKommando = {QStringLiteral("prog/Kavel"), projekt};
        Starten().Event_Closing();
        const QString pfad = Dat(QString::fromLatin1(f.datei));
        ASSERT_TRUE(QFileInfo::exists(pfad));
        DateiSchreiben(pfad, kaputt);
        mKommando = {QStringLiteral("prog/Kavel")};
        if (!f.ueberListe)
            mKommando << projekt;

        Kavel::Kavel& k = StartenGesperrt();
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Die Datei ist unbrauchbar:\n") + pfad
                                           + QStringLiteral("\nEine Kopie war nicht möglich")))
            << mMeldungen[0].toStdString();
        ASSERT_EQ(ModDiverses::AktDateiName(), projekt);
        ASSERT_EQ(ModContCls::ClsWkz[1]->Radius, 1234) << "the project's tool is in the table";
        EXPECT_EQ(TestHilfe::DateiLesen(pfad), kaputt) << "after the start";

        // The window moved.
        const int32_t links = ModContCls::Cfg.WiL;
        k.move(k.x() + 37, k.y() + 11);
        QCoreApplication::processEvents();
        EXPECT_NE(ModContCls::Cfg.WiL, links) << "the move reached the window";
        ModDiverses::AllesSpeichern(false);
        EXPECT_EQ(TestHilfe::DateiLesen(pfad), kaputt) << "after the window moved";

        // A project of another tool merged as a group.
        ModDiverses::DateiDialogAntwort = [&](const ModDiverses::DateiDialog&) { return QStringList{zweites}; };
        Klick(ModContCls::ContGruppe->CButGrpNeu);
        ModDiverses::DateiDialogAntwort = nullptr;
        EXPECT_EQ(ModContCls::ClsWkz[2]->Radius, 2345) << "the merge brought its tool";
        ModDiverses::AllesSpeichern(false);
        ModDiverses::AllesSpeichern(true);
        EXPECT_EQ(TestHilfe::DateiLesen(pfad), kaputt) << "after the merge and the save of everything";

        k.Event_Closing();
        EXPECT_EQ(TestHilfe::DateiLesen(pfad), kaputt) << "after the close";
        EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();

        // Started again, the user changes its data.
        StartenGesperrt();
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        ASSERT_EQ(TestHilfe::DateiLesen(pfad), kaputt);
        f.aendern();
        ModDiverses::AllesSpeichern(false);
        EXPECT_EQ(DateiZeilen(pfad).value(0), QString::fromLatin1(f.marker)) << "after the user's change";
        EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        ModDiverses::PopupAntwort = nullptr;
    }
}

// The message about an unusable settings file comes before the language
// texts are set, at the first thing a program does: its lines stand apart
// all the same. Tried in a process of its own, which starts as the program
// starts.
TEST_F(GehalteneDaten, TheMessageAboutAnUnusableSettingsFileHasItsLineBreaks)
{
    if (!qEnvironmentVariableIsSet("KAVEL_ERSTER_START")) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KAVEL_ERSTER_START"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=GehalteneDaten.TheMessageAboutAnUnusableSettingsFileHasItsLineBreaks")});
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString aus = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << aus.toStdString();
        EXPECT_TRUE(aus.contains(QStringLiteral("[  PASSED  ] 1 test"))) << aus.toStdString();
        return;
    }
    const QString pfad = Dat(QStringLiteral("Einstellungen.dat"));
    // The folders of an earlier run: the program need not make them.
    for (const QString& ordner : {Dat(QString()), mProg + QStringLiteral("/Font"), mProg + QStringLiteral("/Dok"),
                                  mWurzel + QStringLiteral("/PRJ")})
        ASSERT_TRUE(QDir().mkpath(ordner));
    DateiSchreiben(pfad, "kein Kavel:---\nSpr:1\n");
    StartenGesperrt();
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
    // The message box shows each of its line breaks as a new line.
    EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Die Datei ist unbrauchbar:\n") + pfad
                                         + QStringLiteral("\nEine Kopie war nicht möglich")))
        << mMeldungen[0].toStdString();
}

}

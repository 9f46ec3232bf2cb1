// The neck in the started program: the group page's guitar-neck choice
// converts the project, the project page shows the new size, and the milling
// page's computation fills the neck path's lists.
#include "menus/MenuUmgebung.h"
#include "neck/HalsUmgebung.h"

#include "app/KavelSeitenHooks.h"
#include "machine/ClassMaschine.h"
#include "model/ClassGitarrenHals.h"
#include "model/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/file/Container_Datei.h"
#include "core/DateiDialog.h"
#include "common/BildPruefung.h"
#include "pages/special/Container_Gitarrenhals.h"
#include "view/ClassZeich.h"
#include "pages/milling/Container_Fraesen.h"

#include <QFocusEvent>
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>

using namespace MenuTest;

namespace {

class HalsEinbau : public MenuFixture {};

TEST_F(HalsEinbau, GroupChoiceConvertsAndTheRunComputesTheNeck)
{
    MitProjektdatei();
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    auto w = ModContCls::ClsWkz[4];
    ASSERT_TRUE(w);
    HalsTest::ZweiProfile(*prj, 4);
    const auto& umwandeln = Kavel::Seiten::Hooks.Spezial.GitarrenhalsPrjUmwandeln;
    ASSERT_TRUE(umwandeln);
    ASSERT_TRUE(umwandeln()) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(prj->HatSpezFkt, 3);
    ASSERT_TRUE(ModClass::CGH);
    EXPECT_TRUE(ModClass::CGH->Berechnet());
    EXPECT_EQ(ModClass::CGH->KonturBreite[0], 40000);
    EXPECT_EQ(ModContCls::ContProjekt->TextPrjGroesse[0]->text(), ModEingabe::Fmt2(prj->GroesseX()));

    ASSERT_TRUE(ModContCls::ContFraesen);
    ModContCls::ContFraesen->AlleFrsBahnenBerechnen();
    ASSERT_EQ(prj->ClsPfad.size(), 1u);
    EXPECT_FALSE(prj->ClsPfad[0]->ClsFrsBahnSchrupp->FrsDat.empty());
    EXPECT_FALSE(prj->ClsPfad[0]->ClsFrsBahnSchlicht->FrsDat.empty());
    EXPECT_GT(w->MaxPrjFrsTiefe, 0);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}


TEST_F(HalsEinbau, TheNeckPageJudgesTheSizeItSetsAndTheEditViewShowsItWhole)
{
    Container_Menu& m = MitProjektdatei();
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    HalsTest::ZweiProfile(*prj, 4);
    ModContCls::ClsWkz[4]->DrehzUpm = 12000;
    ModContCls::ClsWkz[4]->VorgTiefe = 5000;
    // A project of no height on a machine it fits: the checks name the height
    // and hold the milling back.
    ModContCls::CMas->VerfahrWegMax = {1000000, 1000000, 200000};
    prj->GroesseZ = 0;
    // The connection test found no board: the milling page would be the
    // simulation, open once the checks find nothing.
    ModDiverses::Demo = true;
    m.setIndexButMenu(1);
    ModContCls::ContBearb->setIndexBearbMenu(2);
    const auto fehler = [] { return ModEingabe::Fehler.join(u'|'); };
    ModClass::PrjTesten();
    ASSERT_TRUE(fehler().contains(QStringLiteral("Keine Projekt-Höhe !"))) << fehler().toStdString();
    ASSERT_FALSE(m.ButMenu[3]->Enabled());
    const auto& fenster = *ModContCls::CZB->CDimFenster;
    const auto ganz = [&] {
        return fenster.Links <= 0 && fenster.Rechts >= prj->GroesseX() && fenster.Unten <= 0
               && fenster.Oben >= prj->GroesseY();
    };
    ASSERT_TRUE(ganz());

    // The group page's guitar neck, chosen as a user chooses it: the neck
    // sets the project's height and size, and both are judged at once.
    WaehleTag(3);
    Klick(ModContCls::ContGruppe->CButSpezWahl);
    ASSERT_EQ(prj->HatSpezFkt, 3) << mMeldungen.join(" | ").toStdString();
    ASSERT_EQ(m.IndexButMenu(), 9);
    EXPECT_GT(prj->GroesseZ, 0);
    EXPECT_FALSE(fehler().contains(QStringLiteral("Keine Projekt-Höhe !"))) << fehler().toStdString();
    EXPECT_TRUE(m.ButMenu[3]->Enabled()) << fehler().toStdString();
    EXPECT_TRUE(ganz()) << "the edit view keeps the size before: " << fenster.Rechts << " of " << prj->GroesseX();
    // With KAVEL_BILDER naming a folder, the neck page and then the edit
    // view are saved there (run under Xvfb for a look by eye).
    if (const QByteArray ordner = qgetenv("KAVEL_BILDER"); !ordner.isEmpty()) {
        Kavel::Kavel& k = *mFenster;
        k.resize(1280, 800);
        k.show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(k.grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/hals_seite.png")));
        m.setIndexButMenu(1);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(k.grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/hals_bearbeiten.png")));
        m.setIndexButMenu(9);
    }

    // A longer neck typed into the page: the view follows; a zoom of the
    // user's holds while the size does.
    auto* seite = ModContCls::ContGH;
    ASSERT_TRUE(seite);
    // Into the field, the text, out of it: the field takes its entry over.
    const auto tippen = [](QLineEdit* f, const QString& text) {
        QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(f, &hinein);
        f->setText(text);
        QFocusEvent hinaus(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(f, &hinaus);
    };
    const int32_t laenge = prj->GroesseX();
    tippen(seite->TextGesLaenge, ModEingabe::Fmt2(laenge + 100000));
    ASSERT_EQ(prj->GroesseX(), laenge + 100000);
    EXPECT_TRUE(ganz()) << fenster.Rechts << " of " << prj->GroesseX();
    ModZeich::Zoom(ModClass::ClassMinMax{1000, 2000, 3000, 4000});
    const ModClass::ClassMinMax gezoomt = fenster;
    tippen(seite->TextHalsHoehe, ModEingabe::Fmt2(prj->GroesseZ));
    EXPECT_EQ(fenster.Links, gezoomt.Links);
    EXPECT_EQ(fenster.Rechts, gezoomt.Rechts);

    // A width taken down to nothing or below by a relative entry is refused
    // as the project page refuses it: the blank keeps its width, the field
    // shows it again, and no project with a negative size is saved.
    const int32_t breite = prj->GroesseY();
    ModDiverses::PrjGeandert = false;
    for (const int32_t weniger : {breite, breite + 10000}) {
        tippen(seite->TextHalsBreite, QStringLiteral("-") + ModEingabe::Fmt2(weniger));
        EXPECT_EQ(prj->GroesseY(), breite) << weniger;
        EXPECT_EQ(seite->TextHalsBreite->text(), ModEingabe::Fmt2(breite)) << weniger;
    }
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

// The height of the blank typed on the project page, then the group page's
// guitar neck: every Z of the run is figured from the top of that height. A
// 30 mm blank holds the 18 mm neck: the height stays 30 mm, the neck stands
// on a base of the 12 mm it leaves, and nothing is said. A 20 mm blank
// cannot hold it with the base the neck needs: the neck sets the height and
// says so, naming both heights.
TEST_F(HalsEinbau, TheNeckKeepsTheHeightTypedOrSaysThatItChangedIt)
{
    Container_Menu& m = MitProjektdatei();
    ASSERT_TRUE(ModContCls::ContDatei && ModContCls::ContProjekt && ModContCls::ContGruppe);
    // The message over the window, for a look by eye (only when a folder is
    // named).
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        if (!ordner.isEmpty()) {
            mFenster->show();
            box.show();
            QCoreApplication::processEvents();
            EXPECT_TRUE(BildPruefung::FensterMitPopup(*mFenster, box)
                            .save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Hals_Hoehe_geaendert.png")));
            box.hide();
        }
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    struct Fall {
        const char* name;
        const char* hoehe;
        bool bleibt;
    };
    for (const Fall& f : {Fall{"Dick.Kavel", "30", true}, Fall{"Duenn.Kavel", "20", false}}) {
        SCOPED_TRACE(f.name);
        ModDiverses::DateiDialogAntwort = [this, &f](const ModDiverses::DateiDialog&) {
            return QStringList{mWurzel + QStringLiteral("/PRJ/") + QString::fromLatin1(f.name)};
        };
        Klick(ModContCls::ContDatei->CButPrjNeu);
        ModDiverses::DateiDialogAntwort = nullptr;
        auto prj = ModContCls::CPrj;
        ASSERT_TRUE(prj);
        ASSERT_EQ(prj->HatSpezFkt, 0);
        HalsTest::ZweiProfile(*prj, 4);
        m.setIndexButMenu(1);
        ModContCls::ContBearb->setIndexBearbMenu(0);
        FeldTippen(ModContCls::ContProjekt->TextPrjGroesse[2], QString::fromLatin1(f.hoehe));
        const int32_t getippt = QString::fromLatin1(f.hoehe).toInt() * 1000;
        ASSERT_EQ(prj->GroesseZ, getippt);
        mMeldungen.clear();
        ModContCls::ContBearb->setIndexBearbMenu(2);
        WaehleTag(3);
        Klick(ModContCls::ContGruppe->CButSpezWahl);
        ASSERT_EQ(prj->HatSpezFkt, 3) << mMeldungen.join(" | ").toStdString();
        const auto& hals = *ModClass::CGH;
        EXPECT_EQ(hals.HalsHoehe, 18000);
        // The material height is the neck's and its base's, as always.
        EXPECT_EQ(prj->GroesseZ, hals.HalsHoehe + hals.UnterlageHoehe);
        m.setIndexButMenu(1);
        ModContCls::ContBearb->setIndexBearbMenu(0);
        EXPECT_EQ(ModContCls::ContProjekt->TextPrjGroesse[2]->text(), ModEingabe::Fmt2Genau(prj->GroesseZ));
        if (f.bleibt) {
            EXPECT_EQ(prj->GroesseZ, getippt);
            EXPECT_EQ(hals.UnterlageHoehe, 12000);
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
            continue;
        }
        EXPECT_NE(prj->GroesseZ, getippt);
        const QString gesagt = QStringLiteral("Materialhöhe geändert : 20.00 -> ") + ModEingabe::Fmt2(prj->GroesseZ);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(mMeldungen[0].startsWith(gesagt)) << mMeldungen[0].toStdString();
    }
}

}

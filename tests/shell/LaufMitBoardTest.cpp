// The whole window on the board simulator: a job is milled once untouched,
// then again while every control of the main window is clicked (and Ctrl+S
// and Ctrl+Z are pressed and a close answered "No") while the machine moves
// with the planner full, while it is held and while it stands parked. By the
// board's bytes: no reset, no connection test, no spindle or coolant off
// while the job's motion goes on, and every position the same as in the
// untouched run; the project is neither tested, saved nor taken back.
#include "LaufMitBoard.h"

#include <QDrag>

using namespace LaufTest;

namespace {

TEST_F(LaufMitBoard, EveryControlOfTheWindowLeavesTheRunAlone)
{
    Kavel::Kavel& k = Starten();
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::DrvOk; }, 15000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    ASSERT_TRUE(ModMaschine::M_ReferenzFahrt(4));
    if (!ModContCls::CPrj)
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj->GroesseZ = 10000;
    Kavel::Seiten::HauptMenu(3);
    ASSERT_EQ(k.PageMenu->currentIndex(), 3);
    auto* menu = ModContCls::ContMenu;
    auto* seite = ModContCls::ContFraesen;
    ASSERT_TRUE(menu && seite);

    // The untouched run.
    JobAnlegen(150);
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000));

    // The project has its file, and a change not yet saved when the run
    // starts (the auto-save's countdown still running): the run holds it
    // back, so no save of the window writes the project meanwhile.
    const QString ordner = mWurzel + QStringLiteral("/PRJ/");
    const QString datei = ordner + QStringLiteral("Teil.Kavel");
    ModDiverses::LtzDatei = {{ordner, QStringLiteral("Teil")}};
    ModDiverses::LtzDateiIdx = 0;
    ModDiverses::PrjDateiName = datei;
    ModDiverses::PrjSpeichern(true);
    const QStringList gespeichert = DateiZeilen(datei);
    ASSERT_FALSE(gespeichert.isEmpty());
    ModContCls::CPrj->Beschreibung = QStringLiteral("Vor dem Lauf");
    ModDiverses::PrjGeandert = true;

    // The same job with every control of the window reached in each state:
    // clicked (each enabled right before its click, as a stray enable would
    // leave it: a language switch once enabled the special menu during a
    // run; what keeps the run alone is each control's own guard, not its
    // grey look), Ctrl+S and Ctrl+Z pressed, the close answered "No". A
    // pop-up that opens all the same chooses its first entry that changes
    // something, a language, a page, a view, a manual. No pop-up opens, no
    // box but the close question, no page or language changes, the
    // project is neither tested nor saved nor taken back.
    ModDiverses::FilePrjBak[0].set(QStringLiteral("Kavel_Projekt"), "---");
    int popups = 0;
    ModDiverses::PopupAntwort = [&popups](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
        ++popups;
        for (const ModDiverses::PopupEintrag* e : m.AlleEintraege())
            if (e->Waehlbar() && !e->Haken)
                return e;
        return nullptr;
    };
    int handbuecher = 0;
    Container_Menu::HandbuchOeffnen = [&handbuecher](const QString&) { ++handbuecher; };
    // A manual to offer, and a help pointer that is let go on the help icon.
    ASSERT_TRUE(QDir().mkpath(ModDiverses::AppDokPath));
    DateiSchreiben(ModDiverses::AppDokPath + QStringLiteral("Handbuch.pdf"), "%PDF");
    ModDiverses::HilfeDragAusfuehren = [menu](QDrag&) { return menu->CIcoHelp->mapToGlobal(QPoint(5, 5)); };
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    // Every control of the window that a click reaches, with its button.
    std::vector<std::pair<Canvas*, ModClass::ClassStdButton*>> knoepfe;
    for (size_t i = 0; i < menu->CButMenu.size(); ++i)
        knoepfe.emplace_back(menu->CButMenu[i], menu->ButMenu[i].get());
    knoepfe.insert(knoepfe.end(), {{menu->CButInfo, menu->ButInfo.get()},
                                   {menu->CButAnsicht, menu->ButAnsicht.get()},
                                   {menu->CButSpeichern, menu->ButSpeichern.get()},
                                   {menu->CanvEinstell, nullptr},
                                   {menu->CIcoHelp, nullptr},
                                   {k.CButZurueck, k.ButZurueck.get()},
                                   {k.CButFehler, k.ButFehler.get()},
                                   {k.CButMaschOk, k.ButMaschOk.get()},
                                   {k.CButPfadBlaettern[0], k.ButPfadBlaettern[0].get()},
                                   {k.CButPfadBlaettern[1], k.ButPfadBlaettern[1].get()}});
    auto klicken = [&](const char* zustand) {
        SCOPED_TRACE(zustand);
        for (const auto& b : menu->ButMenu)
            EXPECT_FALSE(b->Enabled());
        EXPECT_FALSE(menu->ButInfo->Enabled());
        EXPECT_FALSE(menu->ButAnsicht->Enabled());
        EXPECT_FALSE(k.ButZurueck->Enabled());
        EXPECT_FALSE(k.ButPfadBlaettern[0]->Enabled());
        EXPECT_FALSE(k.ButPfadBlaettern[1]->Enabled());
        const QStringList befunde{QStringLiteral("H5 M0\tMaterial außerhalb Verfahrweg  ")};
        ModEingabe::Fehler = befunde;
        popups = 0;
        handbuecher = 0;
        mMeldungen.clear();
        const int32_t sprache = ModContCls::Cfg.Spr;
        for (const auto& [canvas, knopf] : knoepfe) {
            if (knopf)
                knopf->setEnabled(true);
            Klick(canvas);
        }
        for (Qt::Key taste : {Qt::Key_S, Qt::Key_Z}) {
            QKeyEvent e(QEvent::KeyPress, taste, Qt::ControlModifier, QString(QChar(taste).toLower()));
            QApplication::sendEvent(&k, &e);
        }
        EXPECT_FALSE(k.close());
        EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Fräsen läuft – beenden?")}) << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(popups, 0) << "a pop-up opened";
        EXPECT_EQ(handbuecher, 0) << "a manual opened";
        EXPECT_EQ(ModContCls::Cfg.Spr, sprache);
        EXPECT_TRUE(seite->LaufAktiv());
        EXPECT_EQ(k.PageMenu->currentIndex(), 3);
        EXPECT_TRUE(ModMaschine::DrvOk);
        EXPECT_EQ(ModEingabe::Fehler, befunde) << "the project was tested";
        EXPECT_FALSE(ModDiverses::FilePrjBak[0].isEmpty()) << "a snapshot was taken back";
        EXPECT_TRUE(ModDiverses::PrjGeandert) << "the project was saved";
        EXPECT_EQ(DateiZeilen(datei), gespeichert) << "the project's file was written";
        // Grey again as the run leaves them.
        menu->setHauptMenuEnable(false);
        ModDiverses::ZurueckBakAnzeigen();
        for (const auto& b : k.ButPfadBlaettern)
            b->setEnabled(false);
    };
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [this] { return mSim.Empfangen().filter(QRegularExpression("^%X")).size() >= 150 + 20; }, 15000));
    klicken("moving");
    ModMaschine::RS232().SchreibeByte(131);
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasGestoppt; }, 5000));
    klicken("held");
    ModMaschine::RS232().SchreibeByte(132);
    SimProgramm::Laufen(300);
    seite->ParkenStarten();
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 4; }, 5000));
    klicken("parked");
    // The external start continues from the park position on its own.
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    // The change held back is saved once the run has ended.
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
    QApplication::sendEvent(&k, &ctrlS);
    EXPECT_TRUE(DateiZeilen(datei).contains(QStringLiteral("Txt:Vor dem Lauf"))) << DateiZeilen(datei).join(" | ").toStdString();

    // Everything the simulator received has been told.
    SimProgramm::Laufen(500);
    const std::vector<Punkt> ohne = Ziele(0);
    ASSERT_EQ(ohne.size(), 150u);
    EXPECT_EQ(Ziele(1), ohne) << "a position differs from the untouched run";
    const QStringList alle = mSim.Empfangen();
    const QStringList danach = alle.mid(alle.indexOf(QStringLiteral(">P100")));
    EXPECT_FALSE(danach.contains(QStringLiteral("byte 133"))) << "the board was reset";
    EXPECT_FALSE(danach.contains(QStringLiteral("?")) || danach.contains(QStringLiteral("$$")))
        << "a connection test during the runs";
    // Spindle and coolant go off only after the job's last position.
    const auto zeilen = Zeilen(danach);
    const auto zuege = TestZuege::Zuege(zeilen, {});
    size_t letzterZug = 0;
    for (const auto& z : zuege)
        if (std::find(ohne.begin(), ohne.end(), z.ziel) != ohne.end())
            letzterZug = z.zeile;
    const auto ein2 = std::find(std::find(zeilen.begin(), zeilen.end(), ">P0"), zeilen.end(), ">P100");
    ASSERT_NE(ein2, zeilen.end());
    const auto ersterAus =
        std::find_if(ein2, zeilen.end(), [](const std::string& s) { return s == ">P0" || s == ">K0"; });
    EXPECT_GT(size_t(ersterAus - zeilen.begin()), letzterZug);
}

}

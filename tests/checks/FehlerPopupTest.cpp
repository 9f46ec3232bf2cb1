// The findings of a check run in the main window: the error button lights up,
// its popup lists the entries with separators and the notice of a cut list,
// and choosing a path's entry opens its page and makes it current. With the
// environment variable KAVEL_BILDER naming a folder, the window with its open
// popup is saved there as FehlerPopup.png (for a look by eye under Xvfb).
#include "shell/ShellUmgebung.h"

#include "app/Container_Menu.h"
#include "common/BildPruefung.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/PfadTestHilfe.h"
#include "text/ClassText.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>

namespace {

class FehlerPopup : public ShellTest::ShellTest {};

TEST_F(FehlerPopup, ButtonPopupAndChoiceOfAFinding)
{
    Kavel::Kavel& k = Starten();
    k.show();
    // A listed project: the file page keeps the project when the menu leaves it.
    ModDiverses::LtzDatei = {{mWurzel + QStringLiteral("/PRJ/"), QStringLiteral("teil")}};
    ModDiverses::LtzDateiIdx = 0;
    ModEingabe::TxtAchse = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    prj->GroesseZ = 10000;
    prj->GesMat = {prj->GroesseX(), prj->GroesseY()};
    prj->ClsGrp[0]->GrpName = QStringLiteral("Deckel");
    auto boden = prj->AddGruppe();
    boden->GrpName = QStringLiteral("Boden");
    auto& wkz = ModContCls::ClsWkz;
    wkz[1]->SetWkzTyp(1);
    wkz[4]->SetWkzTyp(4);
    wkz[5]->SetWkzTyp(5);
    for (int i = 0; i < 12; ++i) {
        const int32_t grp = i < 6 ? 0 : 1;
        const int32_t typ = i == 2 ? 1 : (i % 3 == 0 ? 5 : 4);
        auto p = PfadTest::ProjektPfad(*prj, grp, typ, {{1000 * i, 0}, {1000 * i, 5000}, {1000 * i + 900, 0}},
                                       i % 2);
        p->SetWkzTiefe(2000);
    }
    prj->AddText()->Txt = QStringLiteral("Kavel");
    ModClass::PrjTesten();

    // The list as the tool check wrote it: heading, ten findings, blank, notice.
    const QStringList& liste = ModEingabe::Fehler;
    ASSERT_EQ(liste.size(), 13);
    EXPECT_EQ(liste[0], QStringLiteral(",\t--- Ungeeignetes Werkzeug ---"));
    EXPECT_EQ(liste[1], QStringLiteral("H1 B1 P0,G0 P0\tDeckel : Pfad 0 >> Säge Pfad ist schräg !"));
    EXPECT_EQ(liste[2], QStringLiteral("H1 B1 P0,G0 P1\tDeckel : Pfad 1 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)"));
    EXPECT_EQ(liste[11], QStringLiteral(",\t"));
    EXPECT_EQ(liste[12], QStringLiteral(",\tSehr viele dieser Fehler !"));
    EXPECT_TRUE(k.ButFehler->Enabled());
    EXPECT_TRUE(k.CButFehler->isEnabled());
    EXPECT_EQ(QColor(k.CButFehler->grab().toImage().pixel(5, 10)).rgb(), QColor(0xFF, 0x80, 0x40).rgb());
    // Milling stays blocked while anything is listed, board or not.
    ASSERT_TRUE(ModContCls::ContMenu);
    EXPECT_FALSE(ModContCls::ContMenu->ButMenu[3]->Enabled());

    // The button's release opens the popup; the timer looks at it while it
    // is open and chooses the entry of path 7, in group "Boden".
    QStringList texte;
    int trenner = 0;
    QImage bild;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction* wahl = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                ++trenner;
                continue;
            }
            texte << a->text();
            if (a->text() == QStringLiteral("Boden : Pfad 7 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)"))
                wahl = a;
        }
        bild = BildPruefung::FensterMitPopup(k, *menu);
        if (!wahl) {
            menu->close();
            return;
        }
        menu->setActiveAction(wahl);
        QKeyEvent zurueck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &zurueck);
    });
    QCursor::setPos(k.CButFehler->mapToGlobal(QPoint(10, -400)));
    k.CButFehler_MouseUp();

    ASSERT_EQ(texte.size(), 12);
    EXPECT_EQ(texte.first(), QStringLiteral("--- Ungeeignetes Werkzeug ---"));
    EXPECT_EQ(texte.last(), QStringLiteral("Sehr viele dieser Fehler !"));
    EXPECT_EQ(trenner, 1);
    // Edit page, path 7 current and shown; showing it ran the checks again.
    EXPECT_EQ(k.PageMenu->currentIndex(), 1);
    ASSERT_TRUE(ModContCls::CAktPfad);
    EXPECT_EQ(ModContCls::CAktPfad->PfadNr, 7);
    EXPECT_EQ(ModEingabe::Fehler.size(), 13);

    ASSERT_FALSE(bild.isNull());
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/FehlerPopup.png")));
    }
    ModEingabe::TxtAchse.clear();
}

// What a computation left out is listed after the findings, below a blank
// and its heading, and lights the button yellow when it stands alone; a
// finding that names a long text is cut in the list, not stretched across
// the screen.
TEST_F(FehlerPopup, NotesFollowTheFindingsAndLongEntriesAreCut)
{
    Kavel::Kavel& k = Starten();
    k.show();
    ModDiverses::LtzDatei = {{mWurzel + QStringLiteral("/PRJ/"), QStringLiteral("teil")}};
    ModDiverses::LtzDateiIdx = 0;
    const QString lang = QStringLiteral("Text : ") + QString(300, u'W');
    ModEingabe::Hinweise = {QStringLiteral(",\t--- Nicht berechnet, nicht gefräst ---"),
                            QStringLiteral(",\tPfad 9: 2000 Tiefendurchgänge")};
    auto texte = [&k] {
        QStringList t;
        for (const auto& e : k.FehlerMenuErstellen().Eintraege)
            t << (e.IstTrenner() ? QStringLiteral("-") : e.Text);
        return t;
    };

    ModDiverses::FehlerButAnzeigen();
    EXPECT_TRUE(k.ButFehler->Enabled());
    EXPECT_EQ(QColor(k.CButFehler->grab().toImage().pixel(5, 10)).rgb(), QColor(0xFF, 0xE0, 0x60).rgb());
    EXPECT_EQ(texte(), (QStringList{"--- Nicht berechnet, nicht gefräst ---", "Pfad 9: 2000 Tiefendurchgänge"}));

    ModEingabe::Fehler = {QStringLiteral("H1 B3 T0,T0\t") + lang};
    ModDiverses::FehlerButAnzeigen();
    EXPECT_EQ(QColor(k.CButFehler->grab().toImage().pixel(5, 10)).rgb(), QColor(0xFF, 0x80, 0x40).rgb());
    const QStringList t = texte();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0], lang.left(99) + QChar(0x2026));
    EXPECT_EQ(t[1], QStringLiteral("-"));
    EXPECT_EQ(t[3], QStringLiteral("Pfad 9: 2000 Tiefendurchgänge"));
    // The choice of an entry finds its own code, notes included.
    EXPECT_EQ(Kavel::Kavel::FehlerCode(0), QStringLiteral("H1 B3 T0,T0"));
    EXPECT_EQ(Kavel::Kavel::FehlerCode(3), QStringLiteral(","));

    // Without a project nothing is listed, notes neither.
    ModDiverses::LtzDatei.clear();
    ModDiverses::FehlerButAnzeigen();
    EXPECT_FALSE(k.ButFehler->Enabled());
    EXPECT_TRUE(ModEingabe::FehlerUndHinweise().isEmpty());
}

}

// The shared seams on their own: the receiver list, popups answered through
// their seam, and the help drop.
#include "core/EmpfaengerListe.h"
#include "core/HilfeDrop.h"
#include "core/PopupMenu.h"
#include "model/ClassWkz.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// ---- receiver list ----

TEST(EmpfaengerListe, CallsInOrderAndRemovesByOwner)
{
    ModDiverses::EmpfaengerListe<int, const QString&> liste;
    EXPECT_FALSE(liste);
    QStringList ruf;
    int a = 0, b = 0;
    liste.Hinzufuegen(&a, [&](int n, const QString& t) { ruf << QStringLiteral("a%1").arg(n) + t; });
    liste.Hinzufuegen(&b, [&](int n, const QString& t) { ruf << QStringLiteral("b%1").arg(n) + t; });
    liste.Hinzufuegen(&a, [&](int n, const QString&) { ruf << QStringLiteral("a2-%1").arg(n); });
    liste.Hinzufuegen(&b, nullptr); // an empty receiver is not added
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste.Anzahl(), 3u);
    liste(1, QStringLiteral("x"));
    EXPECT_EQ(ruf, (QStringList{"a1x", "b1x", "a2-1"}));

    // Removing by owner takes all of its receivers, and only those.
    ruf.clear();
    liste.Entfernen(&a);
    liste(2, QStringLiteral("y"));
    EXPECT_EQ(ruf, QStringList{"b2y"});
    liste.Entfernen(&a); // nothing left of a: no effect
    liste.Entfernen(&b);
    EXPECT_FALSE(liste);
    liste(3, QStringLiteral("z"));
    EXPECT_EQ(ruf, QStringList{"b2y"});
}

TEST(EmpfaengerListe, ReceiversChangingTheListDuringACall)
{
    ModDiverses::EmpfaengerListe<> liste;
    QStringList ruf;
    int a = 0, b = 0, c = 0, d = 0;
    // a removes c (not yet called) and itself, and adds d.
    liste.Hinzufuegen(&a, [&] {
        ruf << "a";
        liste.Entfernen(&c);
        liste.Entfernen(&a);
        liste.Hinzufuegen(&d, [&] { ruf << "d"; });
    });
    liste.Hinzufuegen(&b, [&] { ruf << "b"; });
    liste.Hinzufuegen(&c, [&] { ruf << "c"; });
    liste();
    EXPECT_EQ(ruf, (QStringList{"a", "b"})) << "c went before its turn; d comes from the next call on";
    ruf.clear();
    liste();
    EXPECT_EQ(ruf, (QStringList{"b", "d"}));

    // A receiver that empties the whole list ends the call after itself.
    ruf.clear();
    liste.Hinzufuegen(&a, [&] { ruf << "a"; });
    ModDiverses::EmpfaengerListe<> andere;
    liste.Hinzufuegen(&c, [&] {
        ruf << "c";
        liste = std::move(andere);
    });
    liste.Hinzufuegen(&d, [&] { ruf << "d2"; });
    liste();
    EXPECT_EQ(ruf, (QStringList{"b", "d", "a", "c"}));
    EXPECT_FALSE(liste);
}

TEST(EmpfaengerListe, TheToolDisplayReachesEveryToolPage)
{
    ModClass::ClassWkz wkz(3);
    wkz.VorschXY = 2500;
    std::vector<std::pair<const ModClass::ClassWkz*, QString>> tabelle, daten;
    int t = 0, d = 0;
    auto& liste = ModClass::WkzSeiten.WkzAnzeigen;
    liste.Hinzufuegen(&t, [&](const ModClass::WkzAnzeige& a, const ModClass::ClassWkz& w) {
        tabelle.emplace_back(&w, a.TextDatVorschXY);
    });
    liste.Hinzufuegen(&d, [&](const ModClass::WkzAnzeige& a, const ModClass::ClassWkz& w) {
        daten.emplace_back(&w, a.TextDatVorschXY);
    });
    wkz.DatenAnzeigen();
    liste.Entfernen(&t);
    liste.Entfernen(&d);
    ASSERT_EQ(tabelle.size(), 1u);
    EXPECT_EQ(tabelle, daten);
    EXPECT_EQ(tabelle[0].first, &wkz);
    EXPECT_FALSE(tabelle[0].second.isEmpty());
    wkz.DatenAnzeigen();
    EXPECT_EQ(daten.size(), 1u);
}

// ---- popups ----

ModDiverses::PopupMenu Beispiel()
{
    ModDiverses::PopupMenu m;
    auto& unter = m.Add(QStringLiteral("Sub"));
    unter.Untermenu.push_back({QStringLiteral("Eins"), 1, true, true, {}});
    unter.Untermenu.push_back({QStringLiteral("Zwei"), 2, false, true, {}});
    m.Trenner();
    m.Add(QStringLiteral("Kopf"), std::nullopt, false, false);
    m.Add(QStringLiteral("Drei"), 3);
    return m;
}

class Popup : public ::testing::Test {
protected:
    void TearDown() override { ModDiverses::PopupAntwort = nullptr; }
};

TEST_F(Popup, EntriesAreFoundDepthFirst)
{
    const auto m = Beispiel();
    const auto alle = m.AlleEintraege();
    QStringList texte;
    for (const auto* e : alle)
        texte << e->Text;
    EXPECT_EQ(texte, (QStringList{"Sub", "Eins", "Zwei", "-", "Kopf", "Drei"}));
    ASSERT_TRUE(m.SucheTag(2));
    EXPECT_EQ(m.SucheTag(2)->Text, QStringLiteral("Zwei"));
    EXPECT_EQ(m.SucheText(QStringLiteral("Drei"))->Tag, 3);
    EXPECT_EQ(m.SucheTag(9), nullptr);
    EXPECT_TRUE(m.Eintraege[1].IstTrenner());
}

TEST_F(Popup, OnlyAChoosableEntryOfTheMenuComesBack)
{
    const auto m = Beispiel();
    const ModDiverses::PopupMenu fremd = Beispiel();
    struct Fall {
        const ModDiverses::PopupEintrag* antwort;
        const ModDiverses::PopupEintrag* erwartet;
        const char* was;
    };
    const Fall faelle[] = {
        {m.SucheTag(2), m.SucheTag(2), "entry of a sub-menu"},
        {m.SucheTag(3), m.SucheTag(3), "plain entry"},
        {nullptr, nullptr, "closed without a choice"},
        {&m.Eintraege[0], nullptr, "sub-menu heading"},
        {&m.Eintraege[1], nullptr, "separator"},
        {m.SucheText(QStringLiteral("Kopf")), nullptr, "disabled heading"},
        {fremd.SucheTag(3), nullptr, "entry of another menu"},
    };
    for (const Fall& f : faelle) {
        int gezeigt = 0;
        ModDiverses::PopupAntwort = [&](const ModDiverses::PopupMenu& gezeigtesMenu) {
            ++gezeigt;
            EXPECT_EQ(&gezeigtesMenu, &m);
            return f.antwort;
        };
        EXPECT_EQ(ModDiverses::PopupZeigen(m), f.erwartet) << f.was;
        EXPECT_EQ(gezeigt, 1) << f.was;
    }
}

// The menu on the screen shows an "&" of an entry as it is (a group or text
// named "Tisch & Stuhl"), in sub-menus too, and the choice of it comes back.
TEST_F(Popup, AnAmpersandIsShownAndNotTakenAsTheEntrysKey)
{
    ModDiverses::PopupMenu m;
    m.Add(QStringLiteral("Tisch & Stuhl"), 1);
    auto& unter = m.Add(QStringLiteral("R&D"));
    unter.Untermenu.push_back({QStringLiteral("A&B"), 2, false, true, {}});
    QStringList gezeigt;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions()) {
            gezeigt << a->iconText();
            if (QMenu* u = a->menu())
                for (QAction* b : u->actions())
                    gezeigt << b->iconText();
        }
        menu->setActiveAction(menu->actions().value(0));
        QKeyEvent zurueck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &zurueck);
    });
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(m);
    EXPECT_EQ(gezeigt, (QStringList{"Tisch & Stuhl", "R&D", "A&B"}));
    ASSERT_TRUE(wahl);
    EXPECT_EQ(wahl->Tag, 1);
}

// ---- help drop ----

class HilfeDrop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModDiverses::Help = [this](ModDiverses::enHlp code) { mCodes.push_back(code); };
    }
    void TearDown() override
    {
        ModDiverses::Help = nullptr;
        ModDiverses::HilfeDragAusfuehren = nullptr;
    }

    // Drags `daten` onto the widget and drops it; returns whether the drop
    // was accepted.
    static bool Fallenlassen(QWidget* w, const QMimeData& daten)
    {
        const QPointF p(3, 3);
        QDragEnterEvent hinein(p.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &hinein);
        QDropEvent drop(p, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &drop);
        return drop.isAccepted() && hinein.isAccepted();
    }

    std::vector<ModDiverses::enHlp> mCodes;
};

TEST_F(HilfeDrop, RegisteredControlOpensItsHelpAndTakesNoText)
{
    QLineEdit feld;
    feld.setText(QStringLiteral("12.5"));
    ModDiverses::HilfeCodeSetzen(&feld, 1);
    EXPECT_TRUE(feld.acceptDrops());
    EXPECT_EQ(ModDiverses::HilfeCode(&feld), 1);

    std::unique_ptr<QMimeData> hilfe(ModDiverses::HilfeDragDaten());
    EXPECT_TRUE(ModDiverses::IstHilfeDrag(hilfe.get()));
    EXPECT_FALSE(hilfe->hasText()) << "the help drag carries no text";
    EXPECT_TRUE(Fallenlassen(&feld, *hilfe));
    EXPECT_EQ(mCodes, std::vector<ModDiverses::enHlp>{1});
    EXPECT_EQ(feld.text(), QStringLiteral("12.5"));

    // Registering again replaces the code.
    ModDiverses::HilfeCodeSetzen(&feld, 3);
    Fallenlassen(&feld, *hilfe);
    EXPECT_EQ(mCodes, (std::vector<ModDiverses::enHlp>{1, 3}));

    // A foreign drop is the field's own business: no help.
    QMimeData text;
    text.setText(QStringLiteral("fremd"));
    EXPECT_FALSE(ModDiverses::IstHilfeDrag(&text));
    Fallenlassen(&feld, text);
    EXPECT_EQ(mCodes.size(), 2u);
    feld.setText(QStringLiteral("12.5"));

    // Without the help window a help drop is taken but opens nothing.
    ModDiverses::Help = nullptr;
    EXPECT_TRUE(Fallenlassen(&feld, *hilfe));
    EXPECT_EQ(feld.text(), QStringLiteral("12.5"));
}

TEST_F(HilfeDrop, UnregisteredRemovedOrGoneControlsIgnoreTheHelpDrag)
{
    std::unique_ptr<QMimeData> hilfe(ModDiverses::HilfeDragDaten());
    QLineEdit ohne;
    ohne.setAcceptDrops(true);
    EXPECT_FALSE(Fallenlassen(&ohne, *hilfe));
    EXPECT_TRUE(ohne.text().isEmpty());

    QCheckBox box;
    ModDiverses::HilfeCodeSetzen(&box, 4);
    ModDiverses::HilfeCodeEntfernen(&box);
    EXPECT_FALSE(ModDiverses::HilfeCode(&box));
    EXPECT_FALSE(Fallenlassen(&box, *hilfe));

    const QWidget* adresse = nullptr;
    {
        QCheckBox weg;
        ModDiverses::HilfeCodeSetzen(&weg, 5);
        adresse = &weg;
    }
    EXPECT_FALSE(ModDiverses::HilfeCode(adresse)) << "the entry goes with its control";
    EXPECT_TRUE(mCodes.empty());
}

TEST_F(HilfeDrop, AListTakesTheHelpDropOnItsViewport)
{
    QListWidget liste;
    liste.addItem(QStringLiteral("T1"));
    ModDiverses::HilfeCodeSetzen(&liste, 29);
    std::unique_ptr<QMimeData> hilfe(ModDiverses::HilfeDragDaten());
    EXPECT_TRUE(Fallenlassen(liste.viewport(), *hilfe));
    EXPECT_EQ(mCodes, std::vector<ModDiverses::enHlp>{29});
    EXPECT_EQ(liste.count(), 1);
}

TEST_F(HilfeDrop, TheDragCarriesTheHelpDataAndReportsTheRelease)
{
    QWidget quelle;
    quelle.resize(30, 24);
    bool hilfeDaten = false;
    QPoint punkt;
    ModDiverses::HilfeDragAusfuehren = [&](QDrag& d) {
        hilfeDaten = ModDiverses::IstHilfeDrag(d.mimeData()) && !d.mimeData()->hasText();
        punkt = d.hotSpot();
        return QPoint(77, 88);
    };
    EXPECT_EQ(ModDiverses::HilfeDragStarten(&quelle, QPoint(4, 6)), QPoint(77, 88));
    EXPECT_TRUE(hilfeDaten);
    EXPECT_EQ(punkt, QPoint(4, 6));
}

}

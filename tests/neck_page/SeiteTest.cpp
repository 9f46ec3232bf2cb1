// The guitar-neck page offscreen: fields typed into by real key and focus
// events (bounds, the total length through the right margin, the focus ring),
// the parallel option, the buttons and their popups, the texts of both
// languages, the diagram and the two views.
#include "menus/MenuUmgebung.h"
#include "neck/HalsUmgebung.h"

#include "app/KavelSeitenHooks.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "pages/special/Container_Gitarrenhals.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>

namespace HalsTest {
namespace {

void Taste(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

using MenuTest::Klick;
using MenuTest::Maus;

QWidget* Fokus()
{
    return QApplication::focusWidget();
}

// Entries of a popup as "text" with "*" after the checked one.
QStringList Eintraege(const ModDiverses::PopupMenu& m)
{
    QStringList l;
    for (const auto& e : m.Eintraege)
        l << e.Text + (e.Haken ? QStringLiteral("*") : QString());
    return l;
}

class HalsSeite : public HalsFixture {
protected:
    void SetUp() override
    {
        HalsFixture::SetUp();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        BeispielProfile();
        ASSERT_TRUE(Hals().PrjUmwandeln()) << mMeldungen.join(" | ").toStdString();
        fenster = std::make_unique<QWidget>();
        fenster->resize(Container_Gitarrenhals::Breite, Container_Gitarrenhals::Hoehe);
        seite = new Container_Gitarrenhals(fenster.get());
        ModContCls::ContGH = seite;
        seite->Event_Opening();
        seite->SpracheEinstellen();
        ModContCls::CZGHN = std::make_shared<ModClass::ClassZeich>();
        ModContCls::CZGHN->Canvas = seite->CanvNormal;
        ModContCls::CZGHQ = std::make_shared<ModClass::ClassZeich>();
        ModContCls::CZGHQ->Canvas = seite->CanvQuerschnitt;
        fenster->show();
        fenster->activateWindow();
        QApplication::processEvents();
        Masse(20000, 450000, 30000);
        ModDiverses::PopupAntwort = [this](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            mPopups.push_back(m);
            return mWahl ? m.SucheTag(*mWahl) : nullptr;
        };
    }
    void TearDown() override
    {
        fenster.reset();
        ModDiverses::PopupAntwort = nullptr;
        ModDiverses::Help = nullptr;
        Kavel::Seiten::Hooks.Werkz = {};
        Kavel::Seiten::Hooks.Spezial = {};
        ModContCls::CZGHN.reset();
        ModDiverses::KeyFokus = false;
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        KeyState::AlleLoesen();
        HalsFixture::TearDown();
    }

    // The neck's margins and length, shown; nothing marked changed.
    void Masse(int32_t links, int32_t laenge, int32_t rechts)
    {
        Hals().RandLinks = links;
        Hals().HalsLaenge = laenge;
        Hals().RandRechts = rechts;
        seite->DatenAnzeigen(true);
        if (QWidget* f = Fokus())
            f->clearFocus();
        ModDiverses::KeyFokus = false;
        ModDiverses::PrjGeandert = false;
        ModDiverses::WkzGeandert = false;
    }

    // Clicks into the field and types the text key by key.
    void Tippen(QLineEdit* f, const QString& text)
    {
        f->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        f->selectAll();
        for (const QChar c : text)
            Taste(f, c == u'+' ? Qt::Key_Plus : c == u'-' ? Qt::Key_Minus : c == u'.' ? Qt::Key_Period : Qt::Key_0 + (c.unicode() - u'0'),
                  QString(c));
    }

    std::unique_ptr<QWidget> fenster;
    Container_Gitarrenhals* seite = nullptr;
    std::vector<ModDiverses::PopupMenu> mPopups;
    std::optional<int32_t> mWahl;
};

// ---- fields ----

TEST_F(HalsSeite, EntriesAreBoundedStoredAndShown)
{
    using F = QLineEdit* Container_Gitarrenhals::*;
    struct Fall {
        const char* name;
        F feld;
        const char* text;
        int32_t links, laenge, rechts, gesamt;
        bool geaendert;
    };
    // Total 500, left 20, neck 450, right 30, cutter radius 3 (mm).
    const Fall faelle[] = {
        {"total longer", &Container_Gitarrenhals::TextGesLaenge, "520", 20000, 450000, 50000, 520000, true},
        {"total shorter", &Container_Gitarrenhals::TextGesLaenge, "460", 20000, 450000, 3000, 473000, true},
        {"total relative", &Container_Gitarrenhals::TextGesLaenge, "+10", 20000, 450000, 40000, 510000, true},
        {"total unchanged", &Container_Gitarrenhals::TextGesLaenge, "500", 20000, 450000, 30000, 500000, false},
        {"left margin to the radius", &Container_Gitarrenhals::TextRandLinks, "0", 3000, 450000, 30000, 483000, true},
        {"left margin relative", &Container_Gitarrenhals::TextRandLinks, "-5", 15000, 450000, 30000, 495000, true},
        {"neck length to three radii", &Container_Gitarrenhals::TextHalsLaenge, "5", 20000, 9000, 30000, 59000, true},
        {"right margin to the radius", &Container_Gitarrenhals::TextRandRechts, "1.5", 20000, 450000, 3000, 473000, true},
        {"right margin", &Container_Gitarrenhals::TextRandRechts, "42.5", 20000, 450000, 42500, 512500, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Masse(20000, 450000, 30000);
        QLineEdit* feld = seite->*f.feld;
        Tippen(feld, QString::fromUtf8(f.text));
        // Leaving the field takes the entry over.
        feld->clearFocus();
        QApplication::processEvents();
        EXPECT_EQ(Hals().RandLinks, f.links);
        EXPECT_EQ(Hals().HalsLaenge, f.laenge);
        EXPECT_EQ(Hals().RandRechts, f.rechts);
        EXPECT_EQ(Prj().GroesseX(), f.gesamt);
        EXPECT_EQ(ModDiverses::PrjGeandert, f.geaendert);
        EXPECT_FALSE(ModDiverses::KeyFokus);
        if (f.geaendert) {
            // The page shows the recomputed values.
            EXPECT_EQ(seite->TextGesLaenge->text(), ModEingabe::Fmt2(f.gesamt));
            EXPECT_EQ(seite->TextRandRechts->text(), ModEingabe::Fmt2(f.rechts));
            EXPECT_EQ(seite->TextRandLinks->text(), ModEingabe::Fmt2(f.links));
        }
    }
}

TEST_F(HalsSeite, SignStartsARelativeEntryAndReturnMovesOn)
{
    Hals().HalsHoehe = 25000;
    Masse(20000, 450000, 30000);
    EXPECT_EQ(seite->TextHalsHoehe->text(), "25.00");
    seite->TextHalsHoehe->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(ModDiverses::KeyFokus);
    Taste(seite->TextHalsHoehe, Qt::Key_Plus, "+");
    EXPECT_EQ(seite->TextHalsHoehe->text(), "+");
    EXPECT_EQ(seite->TextHalsHoehe->cursorPosition(), 1);
    for (const char* t : {"2", ".", "5"})
        Taste(seite->TextHalsHoehe, t[0] == '.' ? Qt::Key_Period : Qt::Key_0 + (t[0] - '0'), t);
    Taste(seite->TextHalsHoehe, Qt::Key_Return, "\r");
    QApplication::processEvents();
    EXPECT_EQ(Hals().HalsHoehe, 27500);
    EXPECT_EQ(Fokus(), seite->TextUnterlageHoehe);
    EXPECT_EQ(seite->TextHalsHoehe->text(), "27.50");
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(ModDiverses::KeyFokus) << "the next field has the focus";

    // Escape takes what was typed over and leaves no field focused.
    Taste(seite->TextUnterlageHoehe, Qt::Key_Plus, "+");
    Taste(seite->TextUnterlageHoehe, Qt::Key_1, "1");
    const int32_t vorher = Hals().UnterlageHoehe;
    Taste(seite->TextUnterlageHoehe, Qt::Key_Escape, QString(QChar(27)));
    QApplication::processEvents();
    EXPECT_EQ(Hals().UnterlageHoehe, vorher + 1000);
    EXPECT_EQ(Fokus(), nullptr);
    EXPECT_FALSE(ModDiverses::KeyFokus);
}

TEST_F(HalsSeite, FocusRingFollowsTheParallelOption)
{
    auto* s = seite;
    const std::vector<QLineEdit*> ringParallel = {s->TextGesLaenge, s->TextHalsHoehe, s->TextUnterlageHoehe,
                                                  s->TextHalsBreite, s->TextAbstand[0], s->TextRandLinks,
                                                  s->TextHalsLaenge};
    for (const int32_t parallel : {0, 1}) {
        SCOPED_TRACE(parallel);
        Hals().Parallel = parallel;
        Masse(20000, 450000, 30000);
        auto ring = ringParallel;
        if (parallel == 1)
            ring.push_back(s->TextAbstand[1]);
        const size_t n = ring.size();
        ring.front()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // Down, Return and Down again go round; Up goes back.
        for (size_t i = 1; i <= n; ++i) {
            Taste(Fokus(), i % 2 ? Qt::Key_Down : Qt::Key_Return, i % 2 ? QString() : QStringLiteral("\r"));
            QApplication::processEvents();
            EXPECT_EQ(Fokus(), ring[i % n]) << "step " << i;
        }
        for (size_t i = 1; i <= n; ++i) {
            Taste(Fokus(), Qt::Key_Up);
            QApplication::processEvents();
            EXPECT_EQ(Fokus(), ring[(n - i) % n]) << "back " << i;
        }
        EXPECT_FALSE(ModDiverses::PrjGeandert) << "moving without typing changes nothing";
        EXPECT_EQ(s->TextAbstand[1]->isReadOnly(), parallel == 0);
    }
}

TEST_F(HalsSeite, FieldsOutsideTheRing)
{
    auto* s = seite;
    // Down in the right margin takes the entry over; no field follows.
    s->TextRandRechts->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    Taste(s->TextRandRechts, Qt::Key_Up);
    EXPECT_EQ(Fokus(), s->TextRandRechts);
    s->TextRandRechts->setText("40");
    Taste(s->TextRandRechts, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(Fokus(), nullptr);
    EXPECT_EQ(Hals().RandRechts, 40000);

    // Return in a machining field takes the entry over and stays there.
    struct Fall {
        QLineEdit* feld;
        const char* text;
        std::function<int32_t()> wert;
        int32_t erwartet;
        bool wkzGeaendert;
    };
    const Fall faelle[] = {
        {s->TextAufloesung, "1.5", [this] { return Hals().Aufloesung; }, 1500, false},
        {s->TextAbstechen, "2.5", [] { return Wkz(4).VorgAbstechen; }, 2500, true},
        {s->TextSchlichtenYZ, "0.8", [] { return Wkz(4).VorgSchlichtXY; }, 800, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Masse(20000, 450000, 30000);
        f.feld->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        for (int key : {Qt::Key_Up, Qt::Key_Down}) {
            Taste(f.feld, key);
            EXPECT_EQ(Fokus(), f.feld);
        }
        f.feld->setText(QString::fromUtf8(f.text));
        Taste(f.feld, Qt::Key_Return, "\r");
        QApplication::processEvents();
        EXPECT_EQ(f.wert(), f.erwartet);
        EXPECT_EQ(Fokus(), f.feld);
        EXPECT_TRUE(ModDiverses::KeyFokus);
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        EXPECT_EQ(ModDiverses::WkzGeandert, f.wkzGeaendert);
        f.feld->clearFocus();
    }

    // The free widths and, while the profiles are parallel, the second
    // distance refuse the focus.
    Hals().Parallel = 0;
    Masse(20000, 450000, 30000);
    for (QLineEdit* f : {s->LabAbstand[0], s->LabAbstand[1], s->TextAbstand[1]}) {
        f->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(Fokus(), nullptr);
    }
    EXPECT_FALSE(ModDiverses::KeyFokus);
    for (QLineEdit* f : {s->TextGesLaenge, s->TextAufloesung, s->LabAbstand[0]})
        EXPECT_EQ(f->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(HalsSeite, ParallelOptionActsOnlyWhenTheUserChoosesIt)
{
    auto* s = seite;
    EXPECT_TRUE(s->OptParallel[0]->isChecked());
    EXPECT_FALSE(s->ButZentrieren[1]->Enabled());
    // Selecting the matching option while showing stores nothing.
    Hals().Parallel = 1;
    s->DatenAnzeigen(false);
    EXPECT_TRUE(s->OptParallel[1]->isChecked());
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(s->ButZentrieren[1]->Enabled());
    EXPECT_FALSE(s->TextAbstand[1]->isReadOnly());

    // The user's click on "Parallel".
    s->OptParallel[0]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    Klick(s->OptParallel[0]);
    QApplication::processEvents();
    EXPECT_EQ(Hals().Parallel, 0);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(s->TextAbstand[1]->isReadOnly());
    EXPECT_FALSE(s->ButZentrieren[1]->Enabled());

    ModDiverses::PrjGeandert = false;
    s->OptParallel[1]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    Klick(s->OptParallel[1]);
    QApplication::processEvents();
    EXPECT_EQ(Hals().Parallel, 1);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_FALSE(s->TextAbstand[1]->isReadOnly());
    EXPECT_EQ(Fokus(), nullptr);
}

// ---- buttons ----

TEST_F(HalsSeite, FeedPopupListsTenStepsWithTheCurrentChecked)
{
    auto* s = seite;
    EXPECT_EQ(s->ButVorschub->Caption(), "100 %");
    EXPECT_EQ(s->ButVorschub->MenuStyle(), 1);
    Klick(s->CButVorschub);
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups[0]), (QStringList{"20 %", "40 %", "60 %", "80 %", "100 %*", "120 %", "140 %", "160 %",
                                                  "180 %", "200 %"}));
    EXPECT_FALSE(ModDiverses::PrjGeandert) << "closed without a choice";
    EXPECT_EQ(Hals().VorschSchlichten, 100);

    // The checked entry chosen again still counts as a choice.
    mWahl = 100;
    Klick(s->CButVorschub);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    mWahl = 160;
    Klick(s->CButVorschub);
    EXPECT_EQ(Hals().VorschSchlichten, 160);
    EXPECT_EQ(s->ButVorschub->Caption(), "160 %");

    // A value from a file that is none of the steps: nothing checked.
    Hals().VorschSchlichten = 50;
    mWahl.reset();
    Klick(s->CButVorschub);
    EXPECT_FALSE(Eintraege(mPopups.back()).join("").contains('*'));
}

TEST_F(HalsSeite, ViewSwitchesRedrawTheirViewsWithoutMarkingTheProject)
{
    auto* s = seite;
    EXPECT_EQ(s->ButSchlichtSchrupp->Caption(), "Schlichten");
    EXPECT_EQ(s->ButLinksRechts->Caption(), "Links");
    const QImage planVorher = s->CanvNormal->backdrop();
    const QImage querVorher = s->CanvQuerschnitt->backdrop();
    ASSERT_FALSE(planVorher.isNull());
    ASSERT_FALSE(querVorher.isNull());

    mWahl = 1;
    Klick(s->CButLinksRechts);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"Links*", "Rechts"}));
    EXPECT_EQ(Hals().AnzeigeLinksRechts, 1);
    EXPECT_EQ(s->ButLinksRechts->Caption(), "Rechts");
    EXPECT_NE(s->CanvQuerschnitt->backdrop(), querVorher) << "the other end is shown";
    EXPECT_EQ(s->CanvNormal->backdrop(), planVorher) << "the plan view does not depend on the side";

    Klick(s->CButSchlichtSchrupp);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"Schlichten*", "Schruppen"}));
    EXPECT_EQ(Hals().AnzeigeSchliSchr, 1);
    EXPECT_EQ(s->ButSchlichtSchrupp->Caption(), "Schruppen");
    EXPECT_NE(s->CanvNormal->backdrop(), planVorher) << "the roughing pattern is drawn";
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    mWahl.reset();
    const QImage plan = s->CanvNormal->backdrop();
    Klick(s->CButSchlichtSchrupp);
    EXPECT_EQ(Hals().AnzeigeSchliSchr, 1);
    EXPECT_EQ(s->CanvNormal->backdrop(), plan);
}

TEST_F(HalsSeite, SwapAndCentring)
{
    auto* s = seite;
    const auto profile = Hals().CPO;
    const int32_t hoehe = Hals().MaxHoehePfad, breite = Hals().MaxBreitePfad;
    Klick(s->CButTauschen);
    EXPECT_EQ(Hals().CPO[0], profile[1]);
    EXPECT_EQ(Hals().MaxHoehePfad, 1 - hoehe);
    EXPECT_EQ(Hals().MaxBreitePfad, 1 - breite);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(s->LabKonturBreite[0]->text(), ModEingabe::Fmt2(Hals().KonturBreite[0]));

    // Centring: half of what the profile leaves free, truncated.
    Hals().Parallel = 1;
    Prj().SetGroesseY(300000);
    Hals().KonturBreite[1] = 55001;
    Masse(20000, 450000, 30000);
    const int32_t breite1 = Hals().KonturBreite[1];
    const int32_t abstand0 = Hals().Abstand[0];
    Klick(s->CButZentrieren[1]);
    EXPECT_EQ(Hals().Abstand[1], int32_t((300000 - breite1) / 2));
    EXPECT_EQ(Hals().Abstand[0], abstand0) << "only the clicked profile moves";
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(s->TextAbstand[1]->text(), ModEingabe::Fmt2Genau(Hals().Abstand[1]));
    EXPECT_EQ(s->LabAbstand[1]->text(), ModEingabe::Fmt2(300000 - breite1 - Hals().Abstand[1]));

    // Parallel profiles: the second button is disabled and does nothing.
    Hals().Parallel = 0;
    Masse(20000, 450000, 30000);
    const int32_t a1 = Hals().Abstand[1];
    Klick(s->CButZentrieren[1]);
    EXPECT_FALSE(s->CButZentrieren[1]->isEnabled());
    EXPECT_EQ(Hals().Abstand[1], a1);
    Klick(s->CButZentrieren[0]);
    EXPECT_EQ(Hals().Abstand[0], int32_t((300000 - Hals().KonturBreite[0]) / 2));
}

TEST_F(HalsSeite, ToolButtonOpensTheToolPageInNeckModeAndCarriesTheHelp)
{
    auto* s = seite;
    std::vector<std::pair<int32_t, int32_t>> rufe;
    Kavel::Seiten::Hooks.Werkz.WkzSeiteOeffnen = [&](int32_t code, int32_t nr) { rufe.emplace_back(code, nr); };
    EXPECT_EQ(s->ButWkzAuswahl->Caption(), Wkz(4).Name() + " ");
    EXPECT_EQ(s->ButWkzAuswahl->MenuStyle(), 2);
    // A pending entry is taken over before the button acts.
    s->TextRandLinks->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    s->TextRandLinks->setText("25");
    Maus(s->CButWkzAuswahl, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(Hals().RandLinks, 25000);
    EXPECT_TRUE(rufe.empty()) << "the action comes with the release";
    Maus(s->CButWkzAuswahl, QEvent::MouseButtonRelease, QPoint(500, 500));
    EXPECT_EQ(rufe, (std::vector<std::pair<int32_t, int32_t>>{{4, 4}}));

    std::vector<ModDiverses::enHlp> codes;
    ModDiverses::Help = [&](ModDiverses::enHlp c) { codes.push_back(c); };
    std::unique_ptr<QMimeData> hilfe(ModDiverses::HilfeDragDaten());
    QDragEnterEvent hinein(QPoint(3, 3), Qt::CopyAction, hilfe.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s->CButWkzAuswahl, &hinein);
    QDropEvent drop(QPointF(3, 3), Qt::CopyAction, hilfe.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s->CButWkzAuswahl, &drop);
    EXPECT_EQ(codes, std::vector<ModDiverses::enHlp>{30});
    for (QWidget* w : {static_cast<QWidget*>(s->CButVorschub), static_cast<QWidget*>(s->CButTauschen)})
        EXPECT_FALSE(ModDiverses::HilfeCode(w));
}

TEST_F(HalsSeite, ToolThatIsNoBallCutterIsRefusedAndNothingChanges)
{
    auto* s = seite;
    const QString laenge = s->TextHalsLaenge->text();
    Wkz(4).SetWkzTyp(1);
    Hals().HalsLaenge = 200000;
    mMeldungen.clear();
    s->DatenAnzeigen(true);
    ASSERT_EQ(mMeldungen.size(), 1);
    // The message box shows the program's line break as a new line.
    EXPECT_EQ(mMeldungen[0], "Werkzeug ungeeignet !\nWähle Radius-Fräser !");
    EXPECT_EQ(s->TextHalsLaenge->text(), laenge);
}

// ---- texts ----

TEST_F(HalsSeite, TextsInBothLanguages)
{
    auto* s = seite;
    struct Fall {
        int32_t cap;
        const char* de;
        const char* en;
    };
    const Fall faelle[] = {
        {0, "Gitarrenhals", "Guitar neck"},
        {1, "Werkzeug", "Tool"},
        {2, "Auflösung Kontur", "Resolution contour"},
        {3, "Vorschub Schlichten", "Feed\nfinish"},
        {4, "Aufmass Schlichten", "Oversize\nfinish"},
        {5, "Abstechen Schruppen", "Cutting off\nroughing"},
        {6, "(0.2 mm bis Wkz-Radius)", "(from 0.2mm to Tool radius)"},
        {7, "(20% bis 200%)", "(20% to 200%)"},
        {8, "(Wkz-\nSchlichten XY)", "(Tool finish XY)"},
        {9, "(Wkz- Abstechen)", "(Tool cutting off)"},
        {10, "Fräsbahnen Anzeigen", "Show milling path"},
        // Which way a profile must face.
        {11, "Profile gewölbt zeichnen: die Mitte höher als die Enden",
         "Draw the profiles arched: the middle higher than the ends"},
    };
    auto oben = [s](int32_t i) { return s->LabCap[i]->mapTo(s, QPoint(0, 0)).y(); };
    for (int32_t spr : {0, 1}) {
        SCOPED_TRACE(spr);
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        s->SpracheEinstellen();
        for (const auto& f : faelle)
            EXPECT_EQ(s->LabCap[f.cap]->text(), QString::fromUtf8(spr ? f.en : f.de)) << f.cap;
        EXPECT_EQ(oben(8), spr ? 175 : 168);
        EXPECT_EQ(oben(9), spr ? 135 : 128);
        EXPECT_EQ(s->ButTauschen->Caption(), spr ? "< Swap >" : "< Tauschen >");
        EXPECT_EQ(s->ButZentrieren[0]->Caption(), "=");
        EXPECT_EQ(s->ButZentrieren[1]->Caption(), "=");
        EXPECT_EQ(s->OptParallel[0]->text(), "Parallel");
        EXPECT_EQ(s->OptParallel[1]->text(), spr ? "Arbitrary" : "Beliebig");
        EXPECT_EQ(s->Label1[7]->text(), "mm");
    }
    // The switches and their popups follow the switch at once.
    EXPECT_EQ(s->ButSchlichtSchrupp->Caption(), "Finish");
    EXPECT_EQ(s->ButLinksRechts->Caption(), "Left");
    Klick(s->CButSchlichtSchrupp);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"Finish*", "Roughing"}));
}

// ---- drawings ----

TEST_F(HalsSeite, DiagramSlopesFollowTheHigherAndTheWiderEnd)
{
    auto* s = seite;
    const QColor orange(255, 128, 0);
    auto bild = [s] { return s->CanvGH->grab().toImage(); };
    auto orangeNahe = [&](const QImage& b, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (QColor(b.pixel(x, y + dy)) == orange)
                return true;
        return false;
    };
    for (const int32_t wahl : {0, 1}) {
        SCOPED_TRACE(wahl);
        Hals().MaxHoehePfad = wahl;
        Hals().MaxBreitePfad = wahl;
        const QImage b = bild();
        // The side view's top falls from the higher end: at x 200 it lies at
        // about 83 with the right end higher, 77 with the left.
        EXPECT_TRUE(orangeNahe(b, 200, wahl == 0 ? 83 : 77));
        EXPECT_FALSE(orangeNahe(b, 200, wahl == 0 ? 77 : 83));
        // The plan edges stand 57 pixels apart at the wider end, 37 at the other.
        EXPECT_TRUE(orangeNahe(b, wahl == 0 ? 300 : 187, 171));
        EXPECT_TRUE(orangeNahe(b, wahl == 0 ? 300 : 187, 226));
        EXPECT_TRUE(orangeNahe(b, wahl == 0 ? 187 : 300, 179));
        EXPECT_TRUE(orangeNahe(b, wahl == 0 ? 187 : 300, 218));
        // The constant parts: the blocks' thick black frames.
        EXPECT_EQ(QColor(b.pixel(150, 70)), QColor(0, 0, 0));
        EXPECT_EQ(QColor(b.pixel(370, 200)), QColor(0, 0, 0));
        EXPECT_EQ(QColor(b.pixel(140, 200)), QColor(b.pixel(141, 201))) << "the blocks are not filled";
    }
}

TEST_F(HalsSeite, ViewsAreRedrawnOnlyWhenAsked)
{
    auto* s = seite;
    const QImage plan = s->CanvNormal->backdrop();
    ASSERT_EQ(plan.size(), s->CanvNormal->size());
    // The material frame in black, the neck in its tool's colour.
    const auto& z = *ModContCls::CZGHN;
    EXPECT_EQ(QColor(plan.pixel(z.mm2PixX(0), z.mm2PixY(Prj().GroesseY() / 2))), QColor(0, 0, 0));
    bool wkzFarbe = false;
    const QColor farbe = ModZeich::WkzFarbe(4);
    for (int y = 0; y < plan.height() && !wkzFarbe; ++y)
        for (int x = 0; x < plan.width(); ++x)
            if (QColor(plan.pixel(x, y)).rgb() == farbe.rgb()) {
                wkzFarbe = true;
                break;
            }
    EXPECT_TRUE(wkzFarbe);

    Hals().AnzeigeSchliSchr = 1;
    s->DatenAnzeigen(false);
    EXPECT_EQ(s->CanvNormal->backdrop(), plan);
    s->DatenAnzeigen(true);
    EXPECT_NE(s->CanvNormal->backdrop(), plan);
}

TEST_F(HalsSeite, PointerEnteringThePageMarksTheToolsInUse)
{
    Wkz(4).Verwendet = false;
    Wkz(9).Verwendet = true;
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(seite, &e);
    EXPECT_TRUE(Wkz(4).Verwendet) << "the neck's ball cutter";
    EXPECT_FALSE(Wkz(9).Verwendet);
}

}
}

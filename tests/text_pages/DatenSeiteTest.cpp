// The text data page: typing, the commands, the value fields, the menus, the
// style icons, the hot spot, the enabling and the captions.
#include "TextSeitenUmgebung.h"
#include "common/TextDrop.h"
#include "common/WieReturn.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace TextSeitenTest;

namespace {

class DatenSeite : public TextSeitenFixture {};

}

TEST_F(DatenSeite, UserTypesATextPicksFontAndSizeAndSeesItDrawn)
{
    // An empty project: only New can be used.
    EXPECT_FALSE(D().TextTxt->isEnabled());
    EXPECT_FALSE(D().Grp[1]->isEnabled());
    EXPECT_TRUE(D().ButNeu->Enabled());

    Klick(D().CButNeu);
    auto t = Akt();
    ASSERT_EQ(Prj().LastText(), 0);
    EXPECT_EQ(Prj().ClsText[0], t);
    EXPECT_EQ(t->Txt, QStringLiteral("TEXT"));
    EXPECT_EQ(t->Pos, (ModDiverses::PosStruct{50000, 25000}));
    EXPECT_EQ(t->FontName(), QStringLiteral("Standard"));
    EXPECT_EQ(t->Hoehe, 4000);
    EXPECT_EQ(t->FaktBreite, 10);
    EXPECT_EQ(t->FaktAbstand, 3);
    EXPECT_EQ(t->Winkel, 0);
    EXPECT_EQ(t->WkzNr(), 0);
    EXPECT_EQ(t->mWkzTiefe, -1);
    EXPECT_TRUE(D().TextTxt->isEnabled());
    EXPECT_TRUE(D().TextTxt->hasFocus());
    EXPECT_EQ(D().TextTxt->selectedText(), QStringLiteral("TEXT"));
    EXPECT_TRUE(D().Grp[1]->isEnabled());
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    // The text lies in the text group of its tool.
    ASSERT_GE(t->GrpNr, 0);
    EXPECT_EQ(Prj().ClsGrp[size_t(t->GrpNr)]->IstSpezFkt, 4);

    // Typing replaces the selection; Return applies it and keeps the focus.
    Tippen(D().TextTxt, QStringLiteral("Kavel"));
    EXPECT_EQ(D().TextTxt->text(), QStringLiteral("Kavel"));
    EXPECT_EQ(t->Txt, QStringLiteral("TEXT"));
    Taste(D().TextTxt, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t->Txt, QStringLiteral("Kavel"));
    EXPECT_TRUE(D().TextTxt->hasFocus());
    const auto breiteStandard = t->CDimKontur->Rechts - t->CDimKontur->Links;
    D().TextTxt->clearFocus();

    // The font menu lists the loaded fonts in load order, the text's marked.
    mWahl = 5;
    Klick(D().CButFont);
    ASSERT_EQ(mPopups.size(), 1u);
    const auto eintraege = mPopups[0].AlleEintraege();
    ASSERT_EQ(eintraege.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(eintraege[i]->Text, FontTest::FontNamen[qsizetype(i)]);
        EXPECT_EQ(eintraege[i]->Haken, i == 0);
    }
    EXPECT_EQ(t->FontName(), QStringLiteral("Script"));
    EXPECT_EQ(t->FontNr, 5);
    EXPECT_EQ(D().ButFont->Caption(), QStringLiteral("Script"));

    const auto hoeheScript = t->CDimKontur->Oben - t->CDimKontur->Unten;
    // Height 7.5 mm; Return moves on to the X field.
    ASSERT_TRUE(Fokus(D().TextHoehe));
    D().TextHoehe->setText(QStringLiteral("7.5"));
    Taste(D().TextHoehe, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t->Hoehe, 7500);
    EXPECT_TRUE(D().TextPosX->hasFocus());
    D().TextPosX->clearFocus();
    EXPECT_EQ(D().TextHoehe->text(), QStringLiteral("7.5"));
    // The text was laid out again at its new size.
    EXPECT_NE(t->CDimKontur->Rechts - t->CDimKontur->Links, breiteStandard);
    EXPECT_NEAR(double(t->CDimKontur->Oben - t->CDimKontur->Unten), hoeheScript * 7.5 / 4.0, hoeheScript * 0.05);

    // The edit view shows the strokes in the tool's colour, and the hover of
    // the move tool draws them black with a dashed frame.
    const QImage bild = Z().PicZeich;
    ASSERT_FALSE(bild.isNull());
    const auto& k = *t->CDimKontur;
    const QRect boxPix(Pixel(k.Links, k.Oben), Pixel(k.Rechts, k.Unten));
    // Inside the frame of the current text: the strokes in the tool's colour.
    int gezeichnet = 0;
    const QColor farbe = ModZeich::WkzFarbe(t->WkzNr());
    const QRect innen = boxPix.adjusted(3, 3, -3, -3);
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x)
            gezeichnet += bild.pixelColor(x, y) == farbe ? 1 : 0;
    EXPECT_GT(gezeichnet, 150);
    Schweben(Pixel(t->Pos.x, t->Pos.y));
    const QImage hover = Malen();
    const auto& f = *t->CDimFrsBahn;
    int schwarz = 0;
    for (int x = Z().mm2PixX(f.Links); x <= Z().mm2PixX(f.Rechts); ++x)
        schwarz += hover.pixelColor(x, Z().mm2PixY(f.Oben)) == QColor(0, 0, 0) ? 1 : 0;
    EXPECT_GT(schwarz, 2);
    EXPECT_EQ(ModZeich::ZeichPar.FangTextNr, 0);
}

TEST_F(DatenSeite, KeyFilterOfTheTextField)
{
    auto t = NeuerText(QStringLiteral("A"), 50000, 25000);
    ASSERT_TRUE(Fokus(D().TextTxt));
    D().TextTxt->setText(QString());
    struct Fall {
        int key;
        QString text;
        bool rein;
    };
    const Fall faelle[] = {
        {0, QStringLiteral("B"), true},
        {0, QStringLiteral("ä"), true},                 // 228: the font has it
        {0, QString(QChar(0x20AC)), false},             // above 255
        {0, QString(QChar(0x7F)), false},               // Delete key text: passes the filter, inserts nothing
        {0, QString(QChar(0xB6)), false},               // 182: no glyph in the font
    };
    for (const auto& f : faelle) {
        const QString vorher = D().TextTxt->text();
        Taste(D().TextTxt, f.key, f.text);
        EXPECT_EQ(D().TextTxt->text(), f.rein ? vorher + f.text : vorher) << f.text.toStdString();
    }
    ASSERT_FALSE(t->CFont->CharVorhanden(QString(QChar(0xB6))));
    // Backspace always works.
    Taste(D().TextTxt, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(D().TextTxt->text(), QStringLiteral("B"));

    // A text without a font takes no printable character.
    t->CFont.reset();
    Taste(D().TextTxt, 0, QStringLiteral("C"));
    EXPECT_EQ(D().TextTxt->text(), QStringLiteral("B"));
}

// A character the text's font cannot draw does not go in, typed, pasted or
// dropped from another program, and the user is told which, once each; the
// rest of what came is taken where it was put.
TEST_F(DatenSeite, CharactersTheFontLacksAreToldByEveryRoute)
{
    auto t = NeuerText(QStringLiteral("Nr"), 50000, 25000);
    ASSERT_TRUE(t->CFont);
    ASSERT_FALSE(t->CFont->CharVorhanden(QStringLiteral("€")));
    const QString font = t->FontName();
    const auto gesagt = [&](const QString& zeichen) {
        return QStringLiteral("Die Schrift ") + font + QStringLiteral(" hat kein Zeichen für: ") + zeichen
               + QStringLiteral("\nDiese Zeichen sind nicht übernommen.");
    };
    struct Fall {
        const char* was;
        int weg; // 0 typed, 1 pasted with Ctrl+V, 2 dropped without a click
        QString text;
        QString danach;
        QString zeichen; // as the message names them; empty: no message
    };
    const Fall faelle[] = {
        {"typed", 0, QStringLiteral("€"), QStringLiteral("Nr"), QStringLiteral("„€“")},
        {"typed, the font has it", 0, QStringLiteral("x"), QStringLiteral("Nrx"), QString()},
        {"pasted", 1, QStringLiteral(" 3 – Küche €, –"), QStringLiteral("Nr 3  Küche , "), QStringLiteral("„–“ „€“")},
        {"dropped", 2, QStringLiteral("€1"), QStringLiteral("1Nr"), QStringLiteral("„€“")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        D().TextTxt->clearFocus();
        t->Txt = QStringLiteral("Nr");
        t->DatenAnzeigen(true);
        ASSERT_EQ(D().TextTxt->text(), QStringLiteral("Nr"));
        mFragen.clear();
        if (f.weg == 2) {
            ASSERT_FALSE(D().TextTxt->hasFocus());
            Eingabe::TextFallenLassen(D().TextTxt, QPoint(1, D().TextTxt->height() / 2), f.text);
        } else {
            ASSERT_TRUE(Fokus(D().TextTxt));
            D().TextTxt->setCursorPosition(2);
            if (f.weg == 0) {
                Taste(D().TextTxt, 0, f.text);
            } else {
                QGuiApplication::clipboard()->setText(f.text);
                QKeyEvent v(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
                QApplication::sendEvent(D().TextTxt, &v);
            }
        }
        QApplication::processEvents();
        EXPECT_EQ(D().TextTxt->text(), f.danach);
        if (f.zeichen.isEmpty()) {
            EXPECT_TRUE(mFragen.empty()) << (mFragen.empty() ? std::string() : mFragen.front().Text.toStdString());
        } else {
            ASSERT_EQ(mFragen.size(), 1u);
            EXPECT_EQ(mFragen.front().Text, gesagt(f.zeichen));
        }
        // Left after typing or pasting; a drop into the field, never
        // clicked into, is taken at once: the text holds what it shows.
        if (f.weg != 2)
            D().TextTxt->clearFocus();
        EXPECT_EQ(t->Txt, f.danach);
    }
}

TEST_F(DatenSeite, LeavingTheTextField)
{
    auto t = NeuerText(QStringLiteral("Abc"), 50000, 25000);
    ModDiverses::PrjGeandert = false;
    Eingabe(D().TextTxt, QStringLiteral("Abc"));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    Eingabe(D().TextTxt, QStringLiteral("ABc"));
    EXPECT_EQ(t->Txt, QStringLiteral("ABc"));
    EXPECT_TRUE(ModDiverses::PrjGeandert);

    // Emptied: deleted at once, no question; the page goes blank.
    Eingabe(D().TextTxt, QString());
    EXPECT_TRUE(mFragen.empty());
    EXPECT_EQ(Prj().LastText(), -1);
    EXPECT_NE(Akt(), t);
    EXPECT_FALSE(D().TextTxt->isEnabled());
    EXPECT_FALSE(D().Grp[1]->isEnabled());
}

TEST_F(DatenSeite, NewPlacesOneLineAwayAndCopiesTheStyle)
{
    struct Fall {
        int32_t winkel, hoehe, px, py;
        ModDiverses::PosStruct erwartet;
    };
    const Fall faelle[] = {
        {0, 5000, 30000, 20000, {30000, 13000}},
        {0, 5000, 30000, 3000, {30000, 0}},
        {1, 5000, 30000, 20000, {37000, 20000}},
        {1, 5000, 97000, 20000, {100000, 20000}},
        {2, 5000, 30000, 48000, {30000, 50000}},
        {2, 4000, 30000, 10000, {30000, 15600}},
        {3, 5000, 3000, 20000, {0, 20000}},
    };
    for (const auto& f : faelle) {
        auto vorher = NeuerText(QStringLiteral("V"), f.px, f.py, 2);
        vorher->Winkel = f.winkel;
        vorher->Hoehe = f.hoehe;
        vorher->Kursiv = 1;
        vorher->Fett = 1;
        vorher->Gefuellt = 1;
        vorher->Gespiegelt = 1;
        vorher->FaktBreite = 13;
        vorher->FaktAbstand = 7;
        vorher->mWkzTiefe = 900;
        vorher->HotSpot = {1, 0};
        vorher->SetFontName(QStringLiteral("Bangkok"));
        vorher->Pos = {f.px, f.py};
        Klick(D().CButNeu);
        auto neu = Akt();
        ASSERT_NE(neu, vorher);
        EXPECT_EQ(neu->Pos, f.erwartet) << f.winkel << " " << f.py;
        EXPECT_EQ(neu->Txt, QStringLiteral("TEXT"));
        EXPECT_EQ(neu->FontName(), QStringLiteral("Bangkok"));
        EXPECT_EQ(neu->Hoehe, f.hoehe);
        EXPECT_EQ(neu->Kursiv, 1);
        EXPECT_EQ(neu->Fett, 1);
        EXPECT_EQ(neu->Winkel, f.winkel);
        EXPECT_EQ(neu->FaktBreite, 13);
        EXPECT_EQ(neu->FaktAbstand, 7);
        EXPECT_EQ(neu->WkzNr(), 2);
        EXPECT_EQ(neu->mWkzTiefe, 900);
        EXPECT_EQ(neu->HotSpot, (ModDiverses::PosStruct{1, 0}));
        EXPECT_EQ(neu->Gefuellt, 0);
        EXPECT_EQ(neu->Gespiegelt, 0);
        D().TextTxt->clearFocus();
    }
    // Texts of one tool stand together and are numbered by their place.
    for (int32_t i = 0; i <= Prj().LastText(); ++i)
        EXPECT_EQ(Prj().ClsText[size_t(i)]->TextNr(), i);
}

TEST_F(DatenSeite, DeleteAndToGroupAskFirst)
{
    auto a = NeuerText(QStringLiteral("Eins"), 20000, 20000);
    auto b = NeuerText(QStringLiteral("Zweiundzwanzig"), 60000, 20000);
    ModDiverses::PrjGeandert = false;

    mJa = false;
    Klick(D().CButLoeschen);
    ASSERT_EQ(mFragen.size(), 1u);
    EXPECT_EQ(mFragen[0].Text, QStringLiteral("Text Löschen ?"));
    EXPECT_EQ(mFragen[0].Knoepfe.value(0), QStringLiteral("LÖSCHEN"));
    EXPECT_EQ(Prj().LastText(), 1);
    Klick(D().CButTextUmwandeln);
    ASSERT_EQ(mFragen.size(), 2u);
    EXPECT_EQ(mFragen[1].Text, QStringLiteral("Text in Gruppe umwandeln ?"));
    EXPECT_EQ(mFragen[1].Knoepfe.size(), 2);
    EXPECT_NE(mFragen[1].Knoepfe.value(0), QStringLiteral("LÖSCHEN"));
    EXPECT_EQ(Prj().LastText(), 1);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // To group: the strokes become ordinary paths of a new group.
    mJa = true;
    const size_t striche = b->ClsPfad.size();
    const auto gruppen = Prj().ClsGrp.size();
    Klick(D().CButTextUmwandeln);
    EXPECT_EQ(Prj().LastText(), 0);
    EXPECT_EQ(Prj().ClsText[0], a);
    ASSERT_EQ(Prj().ClsGrp.size(), gruppen + 1 - 0);
    const auto& g = Prj().ClsGrp.back();
    EXPECT_EQ(g->GrpName, QStringLiteral("Txt_Zweiundz"));
    EXPECT_EQ(g->IstSpezFkt, 0);
    size_t pfade = 0;
    for (const auto& p : Prj().ClsPfad)
        pfade += p->GrpNr == g->GrpNr && p->IstSpezFkt == 0 ? 1 : 0;
    EXPECT_EQ(pfade, striche);
    EXPECT_TRUE(ModDiverses::PrjGeandert);

    // Delete the last text: a free text with the defaults, the page off.
    Klick(D().CButLoeschen);
    EXPECT_EQ(Prj().LastText(), -1);
    EXPECT_EQ(Akt()->Txt, QString());
    EXPECT_EQ(Akt()->Hoehe, 4000);
    EXPECT_FALSE(D().TextTxt->isEnabled());
    EXPECT_FALSE(D().ButLoeschen->Enabled());
    EXPECT_TRUE(D().ButNeu->Enabled());
    // Nothing of the free text can be deleted or converted.
    const size_t fragen = mFragen.size();
    Klick(D().CButLoeschen);
    EXPECT_EQ(mFragen.size(), fragen);
}

// Both take the text away: Return at their question, a key pressed without
// reading, keeps it.
TEST_F(DatenSeite, ReturnAtDeleteOrToGroupKeepsTheText)
{
    NeuerText(QStringLiteral("Eins"), 20000, 20000);
    ModDiverses::PrjGeandert = false;
    QStringList texte;
    ModDiverses::MsgAntwort = TestHilfe::WieReturn(&texte);
    Klick(D().CButLoeschen);
    Klick(D().CButTextUmwandeln);
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Text Löschen ? → ABBRECHEN"),
                                  QStringLiteral("Text in Gruppe umwandeln ? → Nein")}));
    EXPECT_EQ(Prj().LastText(), 0);
    EXPECT_EQ(Akt()->Txt, QStringLiteral("Eins"));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(DatenSeite, HeightIsClamped)
{
    auto t = NeuerText(QStringLiteral("H"), 50000, 25000);
    struct Fall {
        int32_t vorher;
        const char* eingabe;
        int32_t nachher;
    };
    const Fall faelle[] = {
        {4000, "2.5", 2500}, {4000, "+1", 5000}, {4000, "-10", 100},
        {4000, "0.05", 100}, {4000, "150", 100000}, {4000, "4", 4000},
    };
    for (const auto& f : faelle) {
        t->Hoehe = f.vorher;
        ModDiverses::PrjGeandert = false;
        Eingabe(D().TextHoehe, QString::fromLatin1(f.eingabe));
        EXPECT_EQ(t->Hoehe, f.nachher) << f.eingabe;
        EXPECT_EQ(ModDiverses::PrjGeandert, f.vorher != f.nachher) << f.eingabe;
    }
    // The unchanged entry shows the stored height again.
    EXPECT_EQ(D().TextHoehe->text(), QStringLiteral("4.0"));

    // Never below 0.1 mm, also on a sheet smaller than that.
    Prj().SetGroesseX(50);
    Prj().SetGroesseY(40);
    t->Hoehe = 4000;
    Eingabe(D().TextHoehe, QStringLiteral("3"));
    EXPECT_EQ(t->Hoehe, 100);
}

TEST_F(DatenSeite, PositionFieldsAndTheFieldRing)
{
    auto t = NeuerText(QStringLiteral("P"), 50000, 25000);
    // "+" starts a relative entry.
    ASSERT_TRUE(Fokus(D().TextPosX));
    D().TextPosX->setText(QStringLiteral("50.00"));
    Taste(D().TextPosX, Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(D().TextPosX->text(), QStringLiteral("+"));
    EXPECT_EQ(D().TextPosX->cursorPosition(), 1);
    Tippen(D().TextPosX, QStringLiteral("12.5"));
    Taste(D().TextPosX, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t->Pos.x, 62500);
    EXPECT_TRUE(D().TextPosY->hasFocus());

    // Clamped to the sheet.
    D().TextPosY->setText(QStringLiteral("80"));
    Taste(D().TextPosY, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t->Pos.y, 50000);
    EXPECT_TRUE(D().TextHoehe->hasFocus());
    Taste(D().TextHoehe, Qt::Key_Up, QString());
    EXPECT_TRUE(D().TextPosY->hasFocus());
    Taste(D().TextPosY, Qt::Key_Up, QString());
    EXPECT_TRUE(D().TextPosX->hasFocus());
    Taste(D().TextPosX, Qt::Key_Up, QString());
    EXPECT_TRUE(D().TextHoehe->hasFocus());
    Taste(D().TextHoehe, Qt::Key_Down, QString());
    EXPECT_TRUE(D().TextPosX->hasFocus());
    D().TextPosX->setText(QStringLiteral("-99"));
    // Escape applies the entry and leaves the fields.
    Taste(D().TextPosX, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(t->Pos.x, 0);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(ModDiverses::KeyFokus);

    // An entry that gives the present value changes nothing.
    ModDiverses::PrjGeandert = false;
    Eingabe(D().TextPosY, QStringLiteral("50"));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(D().TextPosY->text(), QStringLiteral("50.00"));
}

TEST_F(DatenSeite, ValueMenus)
{
    auto t = NeuerText(QStringLiteral("M"), 50000, 25000);
    struct Fall {
        Canvas* knopf;
        size_t anzahl;
        QString erster, letzter, haken;
        int32_t wahl;
        int32_t ModText::ClassText::*feld;
        QString caption;
    };
    const Fall faelle[] = {
        {D().CButBreite, 13, QStringLiteral("30%"), QStringLiteral("150%"), QStringLiteral("100%"), 12,
         &ModText::ClassText::FaktBreite, QStringLiteral("120% ")},
        {D().CButAbstand, 11, QStringLiteral("0%"), QStringLiteral("100%"), QStringLiteral("30%"), 0,
         &ModText::ClassText::FaktAbstand, QStringLiteral("0% ")},
        {D().CButWinkel, 4, QStringLiteral("0 °"), QStringLiteral("270 °"), QStringLiteral("0 °"), 2,
         &ModText::ClassText::Winkel, QStringLiteral("180°")},
    };
    for (const auto& f : faelle) {
        mPopups.clear();
        // Dismissed: nothing changes.
        mWahl.reset();
        ModDiverses::PrjGeandert = false;
        const int32_t vorher = (*t).*f.feld;
        Klick(f.knopf);
        ASSERT_EQ(mPopups.size(), 1u);
        const auto e = mPopups[0].AlleEintraege();
        ASSERT_EQ(e.size(), f.anzahl);
        EXPECT_EQ(e.front()->Text, f.erster);
        EXPECT_EQ(e.back()->Text, f.letzter);
        for (const auto* i : e)
            EXPECT_EQ(i->Haken, i->Text == f.haken) << i->Text.toStdString();
        EXPECT_EQ((*t).*f.feld, vorher);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        mWahl = f.wahl;
        Klick(f.knopf);
        EXPECT_EQ((*t).*f.feld, f.wahl);
        EXPECT_TRUE(ModDiverses::PrjGeandert);
    }
    EXPECT_EQ(D().ButBreite->Caption(), QStringLiteral("120% "));
    EXPECT_EQ(D().ButAbstand->Caption(), QStringLiteral("0% "));
    EXPECT_EQ(D().ButWinkel->Caption(), QStringLiteral("180°"));
    // Choosing the marked item lays the text out again all the same.
    ModDiverses::PrjGeandert = false;
    mWahl = 12;
    Klick(D().CButBreite);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(DatenSeite, StyleIconsAndHotSpot)
{
    auto t = NeuerText(QStringLiteral("S"), 50000, 25000);
    const auto breite = t->CDimKontur->Rechts - t->CDimKontur->Links;
    Klick(D().CIcoKursiv[1]);
    EXPECT_EQ(t->Kursiv, 1);
    EXPECT_EQ(D().IcoKursiv[1]->Mark(), 1);
    EXPECT_GT(t->CDimKontur->Rechts - t->CDimKontur->Links, breite);
    Klick(D().CIcoGespiegelt[1]);
    EXPECT_EQ(t->Gespiegelt, 1);
    // The bold icons never take a click.
    EXPECT_FALSE(D().IcoFett[0]->Enabled());
    EXPECT_FALSE(D().IcoFett[1]->Enabled());
    Klick(D().CIcoFett[1]);
    EXPECT_EQ(t->Fett, 0);
    // Filled in a stroke font: reset by the display before any path.
    Klick(D().CIcoGefuellt[1]);
    EXPECT_EQ(t->Gefuellt, 0);
    EXPECT_EQ(D().IcoGefuellt[0]->Mark(), 1);
    // Clicking the marked icon still recomputes.
    ModDiverses::PrjGeandert = false;
    Klick(D().CIcoKursiv[1]);
    EXPECT_TRUE(ModDiverses::PrjGeandert);

    struct Fall {
        QPoint p;
        ModDiverses::PosStruct hs;
    };
    t->HotSpot = {1, -1};
    const Fall faelle[] = {
        {{5, 5}, {-1, 1}}, {{33, 17}, {0, 0}}, {{60, 30}, {1, -1}},
        {{20, 17}, {1, -1}},   // between the columns: nothing
        {{33, 11}, {1, -1}},   // between the rows: nothing
    };
    for (const auto& f : faelle) {
        D().CanvHotSpot_MouseMove(f.p.x(), f.p.y());
        Maus(D().CanvHotSpot, QEvent::MouseButtonPress, f.p);
        Maus(D().CanvHotSpot, QEvent::MouseButtonRelease, f.p);
        EXPECT_EQ(t->HotSpot, f.hs) << f.p.x() << "," << f.p.y();
    }
    // The chosen mark is green, the hovered cell blue.
    t->HotSpot = {-1, 1};
    D().CanvHotSpot_MouseMove(60, 30);
    QImage b(66, 35, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::white);
    {
        QPainter g(&b);
        D().CanvHotSpot_Paint(g);
    }
    EXPECT_EQ(b.pixelColor(5, 7), QColor(0, 153, 0));
    EXPECT_EQ(b.pixelColor(58, 28), QColor(0, 128, 255));
    EXPECT_EQ(b.pixelColor(30, 15), QColor(248, 24, 24));
}

TEST_F(DatenSeite, EnablingFollowsTheTexts)
{
    auto alle = [this] {
        return std::vector<bool>{D().Grp[1]->isEnabled(),          D().Grp[2]->isEnabled(),
                                 D().TextTxt->isEnabled(),          D().ButLoeschen->Enabled(),
                                 D().ButTextUmwandeln->Enabled(),   D().ButFont->Enabled(),
                                 D().ButBreite->Enabled(),          D().ButAbstand->Enabled(),
                                 D().ButWinkel->Enabled(),          D().CanvHotSpot->isEnabled(),
                                 D().IcoKursiv[0]->Enabled(),       D().IcoGespiegelt[1]->Enabled(),
                                 D().IcoGefuellt[0]->Enabled()};
    };
    for (bool b : alle())
        EXPECT_FALSE(b);
    EXPECT_TRUE(D().ButNeu->Enabled());
    NeuerText(QStringLiteral("E"), 50000, 25000);
    for (bool b : alle())
        EXPECT_TRUE(b);
    EXPECT_TRUE(D().ButNeu->Enabled());
    EXPECT_FALSE(D().IcoFett[0]->Enabled());
    // The filled icon follows the filled rule again at the next display.
    EXPECT_FALSE(D().IcoGefuellt[1]->Enabled());
}

TEST_F(DatenSeite, CaptionsInBothLanguages)
{
    struct Cap {
        QString de, en;
    };
    auto lesen = [this] {
        return QStringList{D().ButNeu->Caption(), D().ButLoeschen->Caption(), D().ButTextUmwandeln->Caption(),
                           D().Grp[1]->title(),   D().LabCap[1]->text(),     D().LabCap[2]->text(),
                           D().LabCap[6]->text(), D().LabCap[8]->text(),     D().Grp[0]->title(),
                           D().Grp[2]->title(),   D().LabCap[0]->text(),     D().LabCap[3]->text(),
                           D().LabCap[4]->text(), D().LabCap[7]->text(),     T().ButTextMenu[0]->Caption(),
                           T().ButTextMenu[1]->Caption()};
    };
    const QStringList de{"Neu", "Löschen", "Zu Gruppe", "Schriftart", "Höhe", "Abstand", "Breite", "Winkel",
                         "Text", "Pos", "Font", "Pos X", "Pos Y", "Hotspot", "Daten", "Wkz./Sort"};
    const QStringList en{"New", "Delete", "To group", "Font", "Height", "Distance", "Width", "Angle",
                         "Text", "Pos", "Font", "Pos X", "Pos Y", "Hotspot", "Data", "Tool/Sort"};
    EXPECT_EQ(lesen(), de);
    ModContCls::Cfg.Spr = 1;
    T().SpracheEinstellen();
    EXPECT_EQ(lesen(), en);
    ModContCls::Cfg.Spr = 0;
    T().SpracheEinstellen();
    EXPECT_EQ(lesen(), de);
}

TEST_F(DatenSeite, HelpCodes)
{
    for (QWidget* w : std::initializer_list<QWidget*>{D().TextTxt, D().TextHoehe, D().CButFont, D().CButBreite,
                                                      D().CButAbstand, D().CButWinkel, D().CIcoKursiv[0],
                                                      D().CIcoFett[1], D().CIcoGefuellt[1], D().CIcoGespiegelt[0]})
        EXPECT_EQ(ModDiverses::HilfeCode(w), 24);
    for (QWidget* w : std::initializer_list<QWidget*>{D().TextPosX, D().TextPosY, D().CanvHotSpot})
        EXPECT_EQ(ModDiverses::HilfeCode(w), 45);
    for (QWidget* w : std::initializer_list<QWidget*>{D().CButNeu, D().CButLoeschen, D().CButTextUmwandeln})
        EXPECT_FALSE(ModDiverses::HilfeCode(w).has_value());
}

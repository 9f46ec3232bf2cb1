// The import settings and the description: shown from the settings, edited
// through focus changes and keys, start corner, direction, target folder.
#include "file/DateiUmgebung.h"

#include "common/TextDrop.h"
#include "core/BenutzerAenderung.h"
#include "core/ClassStdIcon.h"
#include "app/Container_Menu.h"

#include <QClipboard>
#include <QTextDocument>

namespace DateiTest {

class Felder : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        Grundwerte();
    }

    // Margin 5 mm, catch radius 0.1 mm, resolution 0.05 mm, shown, unmarked.
    void Grundwerte()
    {
        auto& cfg = ModContCls::Cfg;
        cfg.MRa = 5000;
        cfg.FRa = 100;
        cfg.IAl = 50;
        Seite().DatenAnzeigen();
        ModDiverses::CfgGeandert = false;
    }

    // The project teil.Kavel of the description "alt", opened.
    void TeilOeffnen()
    {
        const QString datei = PrjOrdner() + QStringLiteral("teil.Kavel");
        PrjDateiSchreiben(datei, 100000, QStringLiteral("alt"));
        mAntworten.push_back({datei});
        Seite().CButPrjLaden_MouseUp();
        ASSERT_EQ(ModDiverses::PrjDateiName, datei);
    }
};

TEST_F(Felder, ShowsTheSettingsWithoutMarkingThem)
{
    struct Fall {
        int32_t rand, fang, aufl, ecke, richtung;
        QString textRand, textFang, textAufl;
        int gewaehlt;
    };
    const Fall faelle[] = {
        {5000, 100, 50, 0, 0, "5.00", ".10", ".05", 0},
        {-5000, 200, 500, 7, 1, "-5.00", ".20", ".50", 7},
        {12340, 10, 10, 6, 0, "12.34", ".01", ".01", 6},
        {0, 100, 50, 12, 1, ".00", ".10", ".05", 0}, // no button for 12: corner 0
    };
    Container_Datei& s = Seite();
    ModDiverses::ImportPfad = QStringLiteral("/imp/");
    ModDiverses::ImpPrjPfad = QStringLiteral("/Kavel/PRJ/");
    for (const Fall& f : faelle) {
        auto& cfg = ModContCls::Cfg;
        cfg.MRa = f.rand;
        cfg.FRa = f.fang;
        cfg.IAl = f.aufl;
        cfg.SPo = f.ecke;
        cfg.VRi = f.richtung;
        s.DatenAnzeigen();
        EXPECT_EQ(s.TextCfgMatRand->text(), f.textRand);
        EXPECT_EQ(s.TextCfgFangRadius->text(), f.textFang);
        EXPECT_EQ(s.TextCfgImpAufl->text(), f.textAufl);
        EXPECT_EQ(s.TextImpPfad->text(), QStringLiteral("/imp/"));
        EXPECT_EQ(s.TextImpPrjPfad->text(), QStringLiteral("/Kavel/PRJ/"));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(s.OptStartPos[size_t(i)]->isChecked(), i == f.gewaehlt) << i;
        EXPECT_EQ(cfg.SPo, f.ecke) << "showing stores nothing";
        EXPECT_EQ(s.IcoVorgRichtung[0]->Mark(), f.richtung == 0 ? 1 : 0);
        EXPECT_EQ(s.IcoVorgRichtung[1]->Mark(), f.richtung == 1 ? 1 : 0);
        EXPECT_FALSE(ModDiverses::CfgGeandert);
    }
}

TEST_F(Felder, EntryIsLimitedStoredAndShownOnFocusLoss)
{
    struct Fall {
        const char* was;
        int feld; // 0 margin, 1 catch radius, 2 resolution
        QString eingabe;
        int32_t wert;
        QString gezeigt;
        bool geaendert;
    };
    const Fall faelle[] = {
        {"catch radius above its limit", 1, "0.3", 200, ".20", true},
        {"catch radius below its limit", 1, "0", 10, ".01", true},
        {"resolution above its limit", 2, "0.6", 500, ".50", true},
        {"resolution below its limit", 2, "0", 10, ".01", true},
        {"margin, minus is relative", 0, "-2.5", 2500, "2.50", true},
        {"margin below its limit", 0, "-7.5", 0, ".00", true},
        {"margin beyond its limit", 0, "2500", 2000000, "2000.00", true},
        {"the stored value again: nothing stored", 1, "0.10", 100, ".10", false},
        {"no number: nothing stored", 0, "abc", 5000, "5.00", false},
        {"beyond 32 bits: nothing stored", 0, "9999999", 5000, "5.00", false},
    };
    Container_Datei& s = Seite();
    QLineEdit* feld[] = {s.TextCfgMatRand, s.TextCfgFangRadius, s.TextCfgImpAufl};
    int32_t CfgStruct::*wert[] = {&CfgStruct::MRa, &CfgStruct::FRa, &CfgStruct::IAl};
    for (const Fall& f : faelle) {
        Grundwerte();
        const auto& cfg = ModContCls::Cfg;
        if (!Fokus(feld[f.feld]))
            GTEST_SKIP() << "the platform gives no keyboard focus here";
        EXPECT_TRUE(ModDiverses::KeyFokus) << f.was;
        feld[f.feld]->setText(f.eingabe);
        feld[f.feld]->clearFocus();
        EXPECT_FALSE(ModDiverses::KeyFokus) << f.was;
        EXPECT_EQ(cfg.*wert[f.feld], f.wert) << f.was;
        EXPECT_EQ(feld[f.feld]->text(), f.gezeigt) << f.was;
        EXPECT_EQ(bool(ModDiverses::CfgGeandert), f.geaendert) << f.was;
    }
}

TEST_F(Felder, PlusStartsARelativeEntryAndReturnMovesOn)
{
    Container_Datei& s = Seite();
    if (!Fokus(s.TextCfgMatRand))
        GTEST_SKIP() << "the platform gives no keyboard focus here";
    Taste(Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(s.TextCfgMatRand->text(), QStringLiteral("+"));
    EXPECT_EQ(s.TextCfgMatRand->cursorPosition(), 1);
    Tippen(QStringLiteral("1"));
    Taste(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), s.TextCfgFangRadius);
    EXPECT_EQ(ModContCls::Cfg.MRa, 6000);
    EXPECT_EQ(s.TextCfgMatRand->text(), QStringLiteral("6.00"));
    EXPECT_TRUE(ModDiverses::CfgGeandert);

    // Minus ten from 5.00 mm stops at the margin's lower limit.
    ModContCls::Cfg.MRa = 5000;
    s.DatenAnzeigen();
    ASSERT_TRUE(Fokus(s.TextCfgMatRand));
    Taste(Qt::Key_Minus, QStringLiteral("-"));
    Tippen(QStringLiteral("10"));
    s.TextCfgMatRand->clearFocus();
    EXPECT_EQ(ModContCls::Cfg.MRa, 0);
    EXPECT_EQ(s.TextCfgMatRand->text(), QStringLiteral(".00"));
}

TEST_F(Felder, CursorKeysMoveBetweenTheFieldsInACircle)
{
    Container_Datei& s = Seite();
    struct Fall {
        QLineEdit* von;
        int taste;
        QString text;
        QLineEdit* nach;
    };
    const Fall faelle[] = {
        {s.TextCfgMatRand, Qt::Key_Down, QString(QChar(31)), s.TextCfgFangRadius},
        {s.TextCfgFangRadius, Qt::Key_Down, QString(QChar(31)), s.TextCfgImpAufl},
        {s.TextCfgImpAufl, Qt::Key_Down, QString(QChar(31)), s.TextCfgMatRand},
        {s.TextCfgImpAufl, Qt::Key_Return, QStringLiteral("\r"), s.TextCfgMatRand},
        {s.TextCfgMatRand, Qt::Key_Up, QString(QChar(30)), s.TextCfgImpAufl},
        {s.TextCfgImpAufl, Qt::Key_Up, QString(QChar(30)), s.TextCfgFangRadius},
        {s.TextCfgFangRadius, Qt::Key_Up, QString(QChar(30)), s.TextCfgMatRand},
    };
    for (const Fall& f : faelle) {
        if (!Fokus(f.von))
            GTEST_SKIP() << "the platform gives no keyboard focus here";
        Taste(f.taste, f.text);
        EXPECT_EQ(QApplication::focusWidget(), f.nach) << f.von->objectName().toStdString();
    }
}

TEST_F(Felder, EscapeLeavesTheFieldAndShowsTheValuesAgain)
{
    Container_Datei& s = Seite();
    if (!Fokus(s.TextCfgFangRadius))
        GTEST_SKIP() << "the platform gives no keyboard focus here";
    Tippen(QStringLiteral("x"));
    Taste(Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_EQ(s.TextCfgFangRadius->text(), QStringLiteral(".10"));
    EXPECT_EQ(ModContCls::Cfg.FRa, 100);
}

TEST_F(Felder, TabIsTypedIntoTheValueFieldsOnly)
{
    Container_Datei& s = Seite();
    if (!Fokus(s.TextCfgImpAufl))
        GTEST_SKIP() << "the platform gives no keyboard focus here";
    s.TextCfgImpAufl->clear();
    Taste(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(QApplication::focusWidget(), s.TextCfgImpAufl);
    EXPECT_EQ(s.TextCfgImpAufl->text(), QStringLiteral("\t"));
    EXPECT_TRUE(s.TextBeschreibung->tabChangesFocus());
}

TEST_F(Felder, StartCornerIsStoredOnlyWhenTheUserChoosesIt)
{
    Container_Datei& s = Seite();
    QRadioButton* oben_links = s.OptStartPos[6];
    if (!Fokus(oben_links))
        GTEST_SKIP() << "the platform gives no keyboard focus here";
    oben_links->click();
    EXPECT_EQ(ModContCls::Cfg.SPo, 6);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    EXPECT_FALSE(s.OptStartPos[0]->isChecked());
    oben_links->clearFocus();
    EXPECT_FALSE(ModDiverses::KeyFokus);

    // Shown from the settings: selected, nothing stored or marked.
    ModDiverses::CfgGeandert = false;
    ModContCls::Cfg.SPo = 3;
    s.DatenAnzeigen();
    EXPECT_TRUE(s.OptStartPos[3]->isChecked());
    EXPECT_FALSE(ModDiverses::CfgGeandert);
}

TEST_F(Felder, DirectionIconsMarkAndStoreTheirIndex)
{
    Container_Datei& s = Seite();
    Klick(s.CIcoVorgRichtung[1]);
    EXPECT_EQ(s.IcoVorgRichtung[1]->Mark(), 1);
    EXPECT_EQ(s.IcoVorgRichtung[0]->Mark(), 0);
    EXPECT_EQ(ModContCls::Cfg.VRi, 1);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    s.setIndexButRichtung(2);
    EXPECT_EQ(s.IcoVorgRichtung[0]->Mark(), 0);
    EXPECT_EQ(s.IcoVorgRichtung[1]->Mark(), 0);
}

TEST_F(Felder, TargetFolderFromTheFolderDialog)
{
    Container_Datei& s = Seite();
    ModDiverses::ImpPrjPfad = PrjOrdner();
    mAntworten.push_back({mWurzel + QStringLiteral("/ziel")});
    Klick(s.CButZielPfad);
    ASSERT_EQ(mDialoge.size(), 1u);
    EXPECT_EQ(mDialoge[0].Art, ModDiverses::enDateiDialog::Ordner);
    EXPECT_EQ(mDialoge[0].Titel, QStringLiteral("Ziel-Pfad für importierte Dateien"));
    EXPECT_EQ(mDialoge[0].StartOrdner, PrjOrdner());
    EXPECT_EQ(ModDiverses::ImpPrjPfad, mWurzel + QStringLiteral("/ziel/"));
    EXPECT_EQ(s.TextImpPrjPfad->text(), mWurzel + QStringLiteral("/ziel/"));
    EXPECT_TRUE(ModDiverses::CfgGeandert);

    // The same folder again still marks the settings; cancelling does not.
    ModDiverses::CfgGeandert = false;
    mAntworten.push_back({mWurzel + QStringLiteral("/ziel/")});
    s.CButZielPfad_MouseUp();
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    ModDiverses::CfgGeandert = false;
    s.CButZielPfad_MouseUp();
    EXPECT_FALSE(ModDiverses::CfgGeandert);
    EXPECT_EQ(ModDiverses::ImpPrjPfad, mWurzel + QStringLiteral("/ziel/"));
}

TEST_F(Felder, ImportButtonRunsTheImportWhenThereIsOne)
{
    Container_Datei& s = Seite();
    Klick(s.CButImportieren);
    int laeufe = 0;
    ModDatei::Import.Importieren = [&] { ++laeufe; };
    Klick(s.CButImportieren);
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(s.ButImportieren->Caption(), QStringLiteral("Import"));
}

TEST_F(Felder, DescriptionKeepsLineBreaksAsTilde)
{
    Container_Datei& s = Seite();
    // Typed into an open project, which has a file to keep it.
    PrjDateiSchreiben(PrjOrdner() + QStringLiteral("teil.Kavel"), 100000);
    mAntworten.push_back({PrjOrdner() + QStringLiteral("teil.Kavel")});
    s.CButPrjLaden_MouseUp();
    if (!Fokus(s.TextBeschreibung))
        GTEST_SKIP() << "the platform gives no keyboard focus here";
    ModDiverses::PrjGeandert = false;
    Tippen(QStringLiteral("1"));
    Taste(Qt::Key_Return, QStringLiteral("\r"));
    Tippen(QStringLiteral("2"));
    EXPECT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("1~2"));
    EXPECT_TRUE(ModDiverses::PrjGeandert);

    // Escape leaves the area; filling it from the project marks nothing.
    Taste(Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    ModDiverses::PrjGeandert = false;
    ModContCls::CPrj->Beschreibung = QStringLiteral("a~b~c");
    ModContCls::CPrj->DatenAnzeigen();
    EXPECT_EQ(s.TextBeschreibung->toPlainText(), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("a~b~c"));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

// Text dragged from another program onto a field that was never clicked
// into: the field takes it at once by its own rule, as typing is taken, or
// refuses it as typing is refused, with the same message. What it shows is
// what the project and the settings hold, after a change of page too, and
// what the save writes.
TEST_F(Felder, ADropWithoutAClickIsTakenAsTypingIs)
{
    Container_Datei& s = Seite();
    const QString datei = PrjOrdner() + QStringLiteral("teil.Kavel");
    PrjDateiSchreiben(datei, 100000, QStringLiteral("alt"));
    mAntworten.push_back({datei});
    s.CButPrjLaden_MouseUp();
    ASSERT_EQ(ModDiverses::PrjDateiName, datei);
    ModContCls::Cfg.MRa = 9000;
    s.DatenAnzeigen();
    ModDiverses::CfgGeandert = false;
    ModDiverses::PrjGeandert = false;

    struct Fall {
        const char* was;
        QWidget* ziel;
        QString text;
        QString beschreibung; // the project's, shown with line breaks for "~"
        int32_t rand, fang;
        int meldungen;
        bool genommen = true; // the drop taken (a refused one is ignored)
    };
    const Fall faelle[] = {
        {"the description, at its start", s.TextBeschreibung, QStringLiteral("neu\n"), QStringLiteral("neu~alt"), 9000,
         100, 0},
        {"the description, more than it holds", s.TextBeschreibung, QString(ModClass::PrjMaxBeschreibung + 1, u'x'),
         QStringLiteral("neu~alt"), 9000, 100, 1, false},
        {"the margin, a digit before its value", s.TextCfgMatRand, QStringLiteral("5"), QStringLiteral("neu~alt"), 59000,
         100, 0},
        {"the catch radius, beyond its limit", s.TextCfgFangRadius, QStringLiteral("3"), QStringLiteral("neu~alt"),
         59000, 200, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_NE(QApplication::focusWidget(), f.ziel) << "no click before the drop";
        mMeldungen.clear();
        EXPECT_EQ(Eingabe::TextFallenLassen(f.ziel, QPoint(1, 2), f.text), f.genommen);
        EXPECT_EQ(ModContCls::CPrj->Beschreibung, f.beschreibung);
        EXPECT_EQ(s.TextBeschreibung->toPlainText(), QString(f.beschreibung).replace(u'~', u'\n'));
        EXPECT_EQ(ModContCls::Cfg.MRa, f.rand);
        EXPECT_EQ(s.TextCfgMatRand->text(), ModEingabe::Fmt2Genau(f.rand));
        EXPECT_EQ(ModContCls::Cfg.FRa, f.fang);
        EXPECT_EQ(s.TextCfgFangRadius->text(), ModEingabe::Fmt2Genau(f.fang));
        EXPECT_EQ(mMeldungen.size(), f.meldungen) << mMeldungen.join(u'|').left(200).toStdString();
        EXPECT_FALSE(ModDiverses::KeyFokus) << "the field is left after the drop";
    }
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(ModDiverses::CfgGeandert);

    // Another page and back: the fields show what they showed.
    Klick(ModContCls::ContMenu->CButMenu[1]);
    Klick(ModContCls::ContMenu->CButMenu[0]);
    ASSERT_EQ(ModContCls::ContMenu->IndexButMenu(), 0);
    EXPECT_EQ(s.TextBeschreibung->toPlainText(), QStringLiteral("neu\nalt"));
    EXPECT_EQ(s.TextCfgMatRand->text(), QStringLiteral("59.00"));
    EXPECT_EQ(s.TextCfgFangRadius->text(), QStringLiteral(".20"));

    Klick(ModContCls::ContMenu->CButSpeichern);
    EXPECT_TRUE(DateiZeilen(datei).contains(QStringLiteral("Txt:neu~alt"))) << DateiZeilen(datei).join(u'|').toStdString();
    EXPECT_TRUE(DateiZeilen(ModDiverses::CfgDateiName()).contains(QStringLiteral("D_MRa:59000")))
        << DateiZeilen(ModDiverses::CfgDateiName()).join(u'|').toStdString();
}

// A line of 1,048,576 characters without a blank, pasted with Ctrl+V or
// dropped from another program onto the description: refused with the
// limit's message before it enters the field, which never holds it (so
// nothing of it is laid out) and keeps what it held; the drop is ignored.
TEST_F(Felder, AMegabyteLineIsRefusedBeforeItEntersTheDescription)
{
    Container_Datei& s = Seite();
    ASSERT_NO_FATAL_FAILURE(TeilOeffnen());
    const QString zeile(1 << 20, u'w');
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "pasted");
        mMeldungen.clear();
        int aenderungen = 0;
        const QMetaObject::Connection c =
            QObject::connect(s.TextBeschreibung->document(), &QTextDocument::contentsChange,
                             [&aenderungen](int, int, int dazu) { aenderungen += dazu > 0; });
        if (drop) {
            ASSERT_NE(QApplication::focusWidget(), s.TextBeschreibung) << "no click before the drop";
            EXPECT_FALSE(Eingabe::TextFallenLassen(s.TextBeschreibung, QPoint(5, 5), zeile));
        } else {
            if (!Fokus(s.TextBeschreibung))
                GTEST_SKIP() << "the platform gives no keyboard focus";
            QApplication::clipboard()->setText(zeile);
            for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent taste(typ, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
                QApplication::sendEvent(s.TextBeschreibung, &taste);
            }
            s.TextBeschreibung->clearFocus();
        }
        QObject::disconnect(c);
        EXPECT_EQ(aenderungen, 0) << "the line entered the field";
        EXPECT_EQ(s.TextBeschreibung->toPlainText(), QStringLiteral("alt"));
        EXPECT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("alt"));
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_TRUE(mMeldungen.first().contains(QStringLiteral("10000"))) << mMeldungen.first().toStdString();
    }
    QApplication::clipboard()->clear();
}

TEST_F(Felder, TurningFlagFollowsTheHiddenCheckBoxWhileItHasTheFocus)
{
    Container_Datei& s = Seite();
    ModContCls::Cfg.DrE = true;
    s.ChkDrehenErlaubt->setChecked(true);
    s.ChkDrehenErlaubt->setChecked(false);
    EXPECT_TRUE(ModContCls::Cfg.DrE) << "set by the program: not stored";
    s.ChkDrehenErlaubt->setChecked(true);
    s.ChkDrehenErlaubt->show();
    if (!Fokus(s.ChkDrehenErlaubt))
        GTEST_SKIP() << "the platform gives no keyboard focus here";
    s.ChkDrehenErlaubt->setChecked(false);
    EXPECT_FALSE(ModContCls::Cfg.DrE);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    // The change takes the focus away: the next one is the program's again.
    EXPECT_FALSE(ModDiverses::KeyFokus);
    ModDiverses::CfgGeandert = false;
    s.ChkDrehenErlaubt->setChecked(true);
    EXPECT_FALSE(ModContCls::Cfg.DrE);
    EXPECT_FALSE(ModDiverses::CfgGeandert);
}

}

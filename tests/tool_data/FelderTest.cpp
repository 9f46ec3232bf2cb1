// The text fields of the tool data page: what a commit stores in the chosen
// tool, within which limits, and what the keys do.
#include "WkzDatenUmgebung.h"

#include <QKeyEvent>

#include <array>
#include <utility>

using namespace WkzDatenTest;

namespace {

class Felder : public WkzDatenFixture {
protected:
    static void Taste(QWidget* w, int key, const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &e);
    }
};

struct VorgabeFall {
    const char* feld;
    int32_t ModClass::ClassWkz::*wert;
    int32_t vorher;
    const char* eingabe;
    int32_t nachher;
    const char* angezeigt;
};

// The five default fields: millimetres, relative after "+" or "-", never
// negative nor beyond the longest travel, two decimals without a leading
// zero, three where the micrometres need them.
TEST_F(Felder, VorgabenSpeichernMikrometerNieNegativ)
{
    using W = ModClass::ClassWkz;
    const VorgabeFall faelle[] = {
        {"TextVorgTiefe", &W::VorgTiefe, 2000, "+0.5", 2500, "2.50"},
        {"TextVorgTiefe", &W::VorgTiefe, 2000, "-3", 0, ".00"},
        {"TextVorgTiefe", &W::VorgTiefe, 2000, "12,345", 12345, "12.345"},
        {"TextVorgAbstech", &W::VorgAbstechen, 1000, "5", 5000, "5.00"},
        // A pass step that is not zero never reads as zero: the third
        // decimal where the micrometres need it.
        {"TextVorgAbstech", &W::VorgAbstechen, 1000, "0.001", 1, ".001"},
        {"TextVorgAbstech", &W::VorgAbstechen, 1000, "0.005", 5, ".005"},
        {"TextVorgAbstech", &W::VorgAbstechen, 1000, "0.01", 10, ".01"},
        {"TextVorgAbstech", &W::VorgAbstechen, 1000, "0.1", 100, ".10"},
        {"TextVorgAbstech", &W::VorgAbstechen, 2000, "1", 1000, "1.00"},
        {"TextVorgAbstech", &W::VorgAbstechen, 1000, "1,234", 1234, "1.234"},
        {"TextVorgAbstech", &W::VorgAbstechen, 1000, "0", 0, ".00"},
        {"TextVorgSchlichtXY", &W::VorgSchlichtXY, 0, "0.1", 100, ".10"},
        {"TextVorgSchlichtZ", &W::VorgSchlichtZ, 300, "-0.1", 200, ".20"},
        // No preset lies beyond the longest travel.
        {"TextVorgAussenRad", &W::VorgEckeAbrunden, 0, "3000", 2000000, "2000.00"},
        {"TextVorgAussenRad", &W::VorgEckeAbrunden, 500, "-1", 0, ".00"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + f.eingabe);
        auto& w = Waehle(3);
        w.*f.wert = f.vorher;
        w.DatenAnzeigen();
        const std::map<std::string, QLineEdit*> felder = {
            {"TextVorgTiefe", Daten().TextVorgTiefe},         {"TextVorgAbstech", Daten().TextVorgAbstech},
            {"TextVorgSchlichtXY", Daten().TextVorgSchlichtXY}, {"TextVorgSchlichtZ", Daten().TextVorgSchlichtZ},
            {"TextVorgAussenRad", Daten().TextVorgAussenRad}};
        QLineEdit* feld = felder.at(f.feld);
        ModDiverses::WkzGeandert = false;
        Eingeben(feld, QString::fromUtf8(f.eingabe));
        EXPECT_EQ(w.*f.wert, f.nachher);
        EXPECT_EQ(feld->text(), QString::fromUtf8(f.angezeigt));
        EXPECT_TRUE(ModDiverses::WkzGeandert);
        EXPECT_FALSE(ModDiverses::PrjGeandert) << "the project does not use tool 3";
    }
}

TEST_F(Felder, UnveraenderterWertAendertNichts)
{
    auto& w = Waehle(3);
    w.VorgTiefe = 2000;
    w.DatenAnzeigen();
    ModDiverses::WkzGeandert = false;
    // "2.000" reads as the stored value: nothing is marked, the stored
    // value is shown again.
    Eingeben(Daten().TextVorgTiefe, QStringLiteral("2.000"));
    EXPECT_EQ(w.VorgTiefe, 2000);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
    EXPECT_EQ(Daten().TextVorgTiefe->text(), QStringLiteral("2.00"));
    // Text without a number keeps the value as well.
    Eingeben(Daten().TextVorgAbstech, QStringLiteral("abc"));
    EXPECT_EQ(w.VorgAbstechen, 1000);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

struct DurchmFall {
    int32_t typ;
    int32_t radius;
    const char* eingabe;
    int32_t nachher;
    const char* angezeigt;
};

TEST_F(Felder, DurchmesserGrenzenUndHalbierung)
{
    auto& laser = *ModContCls::CMas->CMotLaser;
    laser.LaserPoint = {300, 100};
    const DurchmFall faelle[] = {
        // Below 0.05 mm: limited, then the display holds the radius at 50.
        {1, 3000, "0.03", 50, ".10"},
        {1, 3000, "0.07", 50, ".10"},
        {1, 3000, "25", 10000, "20.00"},
        {1, 3000, "3.001", 1500, "3.00"},
        {1, 3000, "+0.5", 3250, "6.50"},
        {5, 1000, "4", 2000, "4.00"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("type ") + std::to_string(f.typ) + " " + f.eingabe);
        auto& w = *ModContCls::ClsWkz[4];
        w.SetWkzTyp(f.typ);
        w.Radius = f.radius;
        Waehle(4);
        Eingeben(Daten().TextDatDurchm, QString::fromUtf8(f.eingabe));
        EXPECT_EQ(w.Radius, f.nachher);
        EXPECT_EQ(Daten().TextDatDurchm->text(), QString::fromUtf8(f.angezeigt));
        EXPECT_EQ(Seite().ListWkz->item(4, 3)->text(), QString::fromUtf8(f.angezeigt)) << "the list row follows";
    }
}

// A laser's width is its drive's focal point, the mean of its width and
// height: the field takes no typing and says where the width is set, instead
// of taking the keys and showing the focal width again on leaving. A drive
// without a focal point leaves the radius at 0.
TEST_F(Felder, LaserDurchmesserNimmtKeineEingabeUndSagtWarum)
{
    struct Fall {
        std::array<int32_t, 2> brennpunkt;
        int32_t radius;
        const char* angezeigt;
    };
    const Fall faelle[] = {{{300, 100}, 100, ".20"}, {{0, 0}, 0, ".00"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.angezeigt);
        ModContCls::CMas->CMotLaser->LaserPoint = f.brennpunkt;
        auto& w = *ModContCls::ClsWkz[5];
        w.SetWkzTyp(6);
        w.Radius = f.radius;
        Waehle(5);
        auto* feld = Daten().TextDatDurchm;
        ModDiverses::WkzGeandert = false;
        // The user clicks into the field (a click gives it the focus if it
        // takes any), types 5 and Return, and leaves it.
        feld->setFocus(Qt::MouseFocusReason);
        for (const auto& [key, text] : {std::pair{Qt::Key_5, QStringLiteral("5")}, {Qt::Key_Return, QStringLiteral("\r")}})
            Taste(feld, key, text);
        feld->clearFocus();
        EXPECT_EQ(feld->text(), QString::fromUtf8(f.angezeigt)) << "nothing typed is shown";
        EXPECT_EQ(w.Radius, f.radius);
        EXPECT_FALSE(ModDiverses::WkzGeandert);
        EXPECT_FALSE(feld->isEnabled());
        for (QWidget* wo : {static_cast<QWidget*>(feld), static_cast<QWidget*>(Daten().LabDurchmBreite)})
            EXPECT_TRUE(wo->toolTip().contains(QStringLiteral("Maschine > Antriebe > Laser Brennpunkt")))
                << wo->toolTip().toStdString();
    }
    // The page as the user sees it, kept for a look when asked for.
    const QImage bild = Seite().grab().toImage();
    ASSERT_FALSE(bild.isNull());
    if (const QByteArray ordner = qgetenv("KAVEL_BILDER"); !ordner.isEmpty()) {
        EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/LaserDurchmesser.png")));
    }
    // Another kind of tool in the same place takes typing again, with no
    // word of the laser.
    auto& w = *ModContCls::ClsWkz[5];
    w.SetWkzTyp(1);
    w.Radius = 1000;
    Waehle(5);
    EXPECT_TRUE(Daten().TextDatDurchm->isEnabled());
    EXPECT_TRUE(Daten().TextDatDurchm->toolTip().isEmpty());
    Eingeben(Daten().TextDatDurchm, QStringLiteral("4"));
    EXPECT_EQ(w.Radius, 2000);
}

TEST_F(Felder, VorschubXYNurUntereGrenze)
{
    auto& w = Waehle(2);
    Eingeben(Daten().TextDatVorschXY, QStringLiteral("0.05"));
    EXPECT_EQ(w.VorschXY, 100);
    EXPECT_EQ(Daten().TextDatVorschXY->text(), QStringLiteral(".1"));
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    // No upper limit when stored; the display holds the feed at 50 mm/s.
    Eingeben(Daten().TextDatVorschXY, QStringLiteral("80"));
    EXPECT_EQ(w.VorschXY, 50000);
    EXPECT_EQ(Daten().TextDatVorschXY->text(), QStringLiteral("50.0"));
    // The Z feed follows at 50 %.
    EXPECT_EQ(Daten().TextDatVorschZ->text(), QStringLiteral("25.0"));
}

TEST_F(Felder, SpitzenwinkelGanzzahligZwischen15Und90)
{
    auto& w = *ModContCls::ClsWkz[6];
    w.SetWkzTyp(2);
    w.SpitzenWinkel = 30;
    Waehle(6);
    ASSERT_TRUE(Daten().GrpStichel->isEnabled());
    const std::tuple<const char*, int32_t, int32_t> faelle[] = {{"+5", 30, 35}, {"10", 35, 15}, {"120", 15, 90}};
    for (const auto& [eingabe, vorher, nachher] : faelle) {
        EXPECT_EQ(w.SpitzenWinkel, vorher);
        Eingeben(Daten().TextDatSpitzenWinkel, QString::fromUtf8(eingabe));
        EXPECT_EQ(w.SpitzenWinkel, nachher) << eingabe;
        EXPECT_EQ(Daten().TextDatSpitzenWinkel->text(), QString::number(nachher));
    }
    // The spiking box stays disabled for a graver, and the display's
    // ticking is no change.
    w.Ausspitzen = 1;
    ModDiverses::WkzGeandert = false;
    w.DatenAnzeigen();
    EXPECT_TRUE(Daten().ChkAusspitzen->isChecked());
    EXPECT_FALSE(Daten().ChkAusspitzen->isEnabled());
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(Felder, PlusStartetRelativeEingabeEscapeUebernimmtUndZeigtNeu)
{
    auto& w = Waehle(2);
    w.VorgTiefe = 12500;
    w.DatenAnzeigen();
    QLineEdit* f = Daten().TextVorgTiefe;
    f->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(f->hasFocus());
    EXPECT_TRUE(ModDiverses::KeyFokus);
    Taste(f, Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(f->text(), QStringLiteral("+"));
    EXPECT_EQ(f->cursorPosition(), 1);
    f->insert(QStringLiteral("2"));
    // Escape: the entry is taken, the focus goes, the tool is shown anew.
    Taste(f, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(f->hasFocus());
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_EQ(w.VorgTiefe, 14500);
    EXPECT_EQ(f->text(), QStringLiteral("14.50"));

    // Escape after a typed value that is not taken still shows the stored one.
    Daten().TextDatVorschXY->setFocus(Qt::OtherFocusReason);
    Daten().TextDatVorschXY->setText(QStringLiteral("20.0"));
    Taste(Daten().TextDatVorschXY, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(Daten().TextDatVorschXY->text(), QStringLiteral("20.0"));
}

TEST_F(Felder, ReturnUndPfeileFolgenDenRingen)
{
    Waehle(2);
    auto& d = Daten();
    struct Schritt {
        QLineEdit* von;
        int key;
        QWidget* nach;
    };
    const Schritt schritte[] = {
        {d.TextVorgTiefe, Qt::Key_Return, d.TextVorgAbstech},
        {d.TextVorgAbstech, Qt::Key_Down, d.TextVorgSchlichtXY},
        {d.TextVorgSchlichtXY, Qt::Key_Return, d.TextVorgSchlichtZ},
        {d.TextVorgSchlichtZ, Qt::Key_Return, d.TextVorgAussenRad},
        {d.TextVorgAussenRad, Qt::Key_Down, d.TextVorgTiefe},
        {d.TextVorgTiefe, Qt::Key_Up, d.TextVorgAussenRad},
        {d.TextVorgAbstech, Qt::Key_Up, d.TextVorgTiefe},
        {d.TextDatDurchm, Qt::Key_Return, d.TextDatVorschXY},
        {d.TextDatDurchm, Qt::Key_Up, d.TextDatVorschXY},
        {d.TextDatVorschXY, Qt::Key_Down, d.TextDatDurchm},
    };
    for (const auto& s : schritte) {
        s.von->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(s.von->hasFocus());
        Taste(s.von, s.key, s.key == Qt::Key_Return ? QStringLiteral("\r") : QString());
        EXPECT_TRUE(s.nach->hasFocus()) << s.von->objectName().toStdString();
    }
    // The tip angle of a graver: down to the diameter, up to the read-only
    // Z feed.
    auto& g = *ModContCls::ClsWkz[6];
    g.SetWkzTyp(2);
    Waehle(6);
    d.TextDatSpitzenWinkel->setFocus(Qt::OtherFocusReason);
    Taste(d.TextDatSpitzenWinkel, Qt::Key_Up, QString());
    EXPECT_TRUE(d.TextDatVorschZ->hasFocus());
    d.TextDatSpitzenWinkel->setFocus(Qt::OtherFocusReason);
    Taste(d.TextDatSpitzenWinkel, Qt::Key_Down, QString());
    EXPECT_TRUE(d.TextDatDurchm->hasFocus());
    d.TextDatDurchm->clearFocus();
}

TEST_F(Felder, ReturnUebernimmtDenWert)
{
    auto& w = Waehle(2);
    QLineEdit* f = Daten().TextVorgSchlichtZ;
    f->setFocus(Qt::OtherFocusReason);
    f->setText(QStringLiteral("0.3"));
    Taste(f, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w.VorgSchlichtZ, 300);
    EXPECT_TRUE(Daten().TextVorgAussenRad->hasFocus());
    Daten().TextVorgAussenRad->clearFocus();
}

}

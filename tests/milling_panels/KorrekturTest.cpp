// The typed length correction of the tool-change panel, entered through the
// button, focus and key events as the operator gives them.
#include "PanelUmgebung.h"

#include <QDir>
#include <QFile>

using namespace PanelTest;

namespace {

class Korrektur : public PanelFixture {
protected:
    // "Eingabe", the text typed, then the key that ends the entry.
    void Tippen(const QString& text, int endTaste = Qt::Key_Return, const QString& endText = QStringLiteral("\r"))
    {
        Klick(wkzPanel->CButWkzKorEingabe);
        ASSERT_FALSE(wkzPanel->TextWkzKor->isReadOnly());
        ASSERT_TRUE(wkzPanel->TextWkzKor->hasFocus());
        EXPECT_TRUE(ModDiverses::KeyFokus);
        wkzPanel->TextWkzKor->setText(text);
        Taste(wkzPanel->TextWkzKor, endTaste, endText);
    }

    // The correction file as written, one "key:value" per line.
    QStringList KorDatei() const
    {
        const QStringList namen = QDir(dat.path()).entryList({QStringLiteral("Wkz_Kor_*.dat")});
        if (namen.isEmpty())
            return {};
        QFile f(dat.path() + '/' + namen.first());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

}

TEST_F(Korrektur, GetippterWertPlusMaschinenZ)
{
    struct Fall {
        int32_t z, vorher;
        const char* text;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {0, 10000, "+0.5", 10500},  {300, 10000, "+0.5", 10800}, {2000, 10000, "12", 14000},
        {0, 10000, "-30", 0},       {-5000, 0, "3", 0},          {0, 0, "7,25", 7250},
        {0, 20000, "-0.01", 19990},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        w3->SetKorrektur(f.vorher);
        ModDiverses::WkzKorGeandert = false;
        ModMaschine::M_Pos[2] = f.z;
        Tippen(QString::fromUtf8(f.text));
        EXPECT_EQ(w3->Korrektur(), f.erwartet);
        EXPECT_EQ(wkzPanel->TextWkzKor->text(), ModEingabe::Fmt2(f.erwartet));
        EXPECT_TRUE(wkzPanel->TextWkzKor->isReadOnly());
        EXPECT_FALSE(wkzPanel->TextWkzKor->hasFocus());
        EXPECT_FALSE(ModDiverses::KeyFokus);
        EXPECT_FALSE(ModDiverses::WkzKorGeandert) << "the correction file is written at once";
    }
    EXPECT_TRUE(KorDatei().contains(QStringLiteral("W3_Kor:19990"))) << KorDatei().join(u'|').toStdString();
}

TEST_F(Korrektur, UnveraendertOhneZahlOderUeberlaufSpeichertNichts)
{
    struct Fall {
        int32_t z, vorher;
        const char* text;
    };
    // Equal after adding Z; no number at all (it would add Z to the old
    // value); beyond 32 bits.
    const Fall faelle[] = {{5000, 20000, "15"}, {3000, 20000, "abc"}, {3000, 20000, "+"}, {3000, 20000, ""},
                           {2000000000, 2000000000, "+1000"}, {0, 0, "99999999999"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        w3->SetKorrektur(f.vorher);
        ModDiverses::WkzKorGeandert = false;
        ModMaschine::M_Pos[2] = f.z;
        Tippen(QString::fromUtf8(f.text));
        EXPECT_EQ(w3->Korrektur(), f.vorher);
        EXPECT_FALSE(ModDiverses::WkzKorGeandert);
        EXPECT_TRUE(wkzPanel->TextWkzKor->isReadOnly());
        EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
    }
    EXPECT_TRUE(KorDatei().isEmpty());
    // The equal value shows the stored correction again.
    w3->SetKorrektur(20000);
    ModMaschine::M_Pos[2] = 5000;
    Tippen(QStringLiteral("15.0"));
    EXPECT_EQ(wkzPanel->TextWkzKor->text(), QStringLiteral("20.00"));
}

TEST_F(Korrektur, TastenDesFeldes)
{
    w3->SetKorrektur(10000);
    auto* feld = wkzPanel->TextWkzKor;
    Klick(wkzPanel->CButWkzKorEingabe);
    feld->setText(QStringLiteral("12.34"));
    // "+" and "-" replace the whole text and are consumed.
    Taste(feld, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(feld->text(), QStringLiteral("-"));
    Taste(feld, Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(feld->text(), QStringLiteral("+"));
    EXPECT_EQ(feld->cursorPosition(), 1);
    // Other keys reach the field; Tab does not leave it.
    Taste(feld, Qt::Key_1, QStringLiteral("1"));
    Taste(feld, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_TRUE(feld->hasFocus());
    EXPECT_EQ(feld->text(), QStringLiteral("+1"));
    // Escape ends the entry as leaving does: the relative millimetre is taken.
    Taste(feld, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(feld->hasFocus());
    EXPECT_EQ(w3->Korrektur(), 11000);
    EXPECT_TRUE(feld->isReadOnly());

    // A press on another button of the panel ends the entry before it acts.
    Klick(wkzPanel->CButWkzKorEingabe);
    feld->setText(QStringLiteral("30"));
    Klick(wkzPanel->CButWkzStart);
    EXPECT_EQ(w3->Korrektur(), 30000);
    EXPECT_TRUE(feld->isReadOnly());
    EXPECT_FALSE(seite->PerMausStarten) << "start acts only in mode 9";
}

TEST_F(Korrektur, OhneEingabeKnopfSpeichertEinFokusverlustNichts)
{
    w3->SetKorrektur(10000);
    ModMaschine::M_Pos[2] = 3000;
    wkzPanel->TextWkzKor->setFocus();
    wkzPanel->TextWkzKor->clearFocus();
    EXPECT_EQ(w3->Korrektur(), 10000);
    EXPECT_TRUE(wkzPanel->TextWkzKor->isReadOnly());
}

TEST_F(Korrektur, NachDerEingabeStartfeldUndPruefung)
{
    // Started by the cycle-start input: the hint is drawn disabled while the
    // tool has no length, enabled once one has been typed.
    masch->StartFrsMit = 1;
    w3->SetKorrektur(0);
    seite->CapStartPauseWeiter();
    EXPECT_FALSE(wkzPanel->InfoWkzStart->Enabled());
    prj->GroesseZ = 10000;
    Tippen(QStringLiteral("40"));
    EXPECT_EQ(w3->Korrektur(), 40000);
    EXPECT_TRUE(wkzPanel->InfoWkzStart->Enabled());
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
    // A correction of 0 is reported by the run's tool check.
    Tippen(QStringLiteral("-50"));
    EXPECT_EQ(w3->Korrektur(), 0);
    EXPECT_FALSE(wkzPanel->InfoWkzStart->Enabled());
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].endsWith(QStringLiteral("Werkzeug-Korrektur fehlt !"))) << Meldungen[0].toStdString();
}

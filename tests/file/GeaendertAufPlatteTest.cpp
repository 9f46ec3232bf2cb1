// A project whose file something else saved over while it was open here
// (a second copy of the program, an editor): the save asks before it
// replaces that file, and "Nein" leaves the file as the other one wrote it.
#include "DateiUmgebung.h"

#include <QKeyEvent>

using namespace DateiTest;

class GeaendertAufPlatte : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(PrjOrdner()));
        mPrj = PrjOrdner() + QStringLiteral("Schild.Kavel");
        PrjDateiSchreiben(mPrj, 100000, QStringLiteral("hier"));
        // Questions are answered with the caption the test sets.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            for (QAbstractButton* b : box.buttons())
                if (b->text() == mAntwort)
                    return b;
            return box.buttons().value(0);
        };
        mKommando = {QStringLiteral("prog/Kavel"), mPrj};
        Starten();
        ASSERT_EQ(ModDiverses::PrjGeladenName, mPrj);
        mMeldungen.clear();
    }

    // One letter into the description, then Ctrl+S.
    void AendernUndSpeichern()
    {
        ASSERT_TRUE(Fokus(Seite().TextBeschreibung)) << "the platform gives no keyboard focus";
        Tippen(QStringLiteral("x"));
        QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
        QApplication::sendEvent(mFenster.get(), &ctrlS);
    }

    // The description as saved: the project's, with the letters typed.
    bool Gespeichert(const QString& vorher) const
    {
        const QString& b = ModContCls::CPrj->Beschreibung;
        return b.contains(vorher) && b.count(u'x') == 2
               && TestHilfe::DateiZeilen(mPrj).contains(QStringLiteral("Txt:") + b);
    }

    QString Frage() const
    {
        return QStringLiteral("Die Datei wurde geändert, seit Kavel sie geöffnet hat:\n") + mPrj
               + QStringLiteral("\nÜberschreiben ?");
    }

    QString mPrj;
    QString mAntwort;
};

TEST_F(GeaendertAufPlatte, OwnSavesAskNothing)
{
    AendernUndSpeichern();
    AendernUndSpeichern();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(Gespeichert(QStringLiteral("hier"))) << TestHilfe::DateiZeilen(mPrj).join(" | ").toStdString();
}

// The other copy saved the same project with the same size a moment later:
// "Nein" keeps its file byte for byte and the change here marked; "Ja"
// writes this one's project.
TEST_F(GeaendertAufPlatte, SaveOverAFileSavedElsewhereAsksFirst)
{
    PrjDateiSchreiben(mPrj, 100000, QStringLiteral("dort"));
    const QByteArray anderer = TestHilfe::DateiLesen(mPrj);

    mAntwort = QStringLiteral("Nein");
    AendernUndSpeichern();
    EXPECT_EQ(mMeldungen, QStringList{Frage()});
    EXPECT_EQ(TestHilfe::DateiLesen(mPrj), anderer);
    EXPECT_TRUE(ModDiverses::PrjGeandert) << "the change here waits for a save";

    mMeldungen.clear();
    mAntwort = QStringLiteral("Ja");
    AendernUndSpeichern();
    EXPECT_EQ(mMeldungen, QStringList{Frage()});
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(Gespeichert(QStringLiteral("hier"))) << TestHilfe::DateiZeilen(mPrj).join(" | ").toStdString();

    // The file now is this copy's: the next save asks nothing.
    mMeldungen.clear();
    AendernUndSpeichern();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

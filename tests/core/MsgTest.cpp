// The message box through its test answerer: captions by kind and language,
// result by the pressed button, focus taken from the edited field.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ModDiverses::Msg;

namespace {

struct Gesehen {
    QString titel, text;
    QStringList knoepfe;
    bool offen = false;
    QMessageBox::Icon icon = QMessageBox::Information;
};

class MsgTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ModDiverses::MsgAntwort = nullptr;
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
    }
    // Answers with the button of the given caption (empty: closes without one).
    void Antworte(const QString& knopf)
    {
        ModDiverses::MsgAntwort = [this, knopf](QMessageBox& box) -> QAbstractButton* {
            gesehen.titel = box.windowTitle();
            gesehen.text = box.text();
            gesehen.offen = ModDiverses::MsgBoxOffen;
            gesehen.icon = box.icon();
            gesehen.knoepfe.clear();
            QAbstractButton* treffer = nullptr;
            for (QAbstractButton* b : box.buttons()) {
                gesehen.knoepfe.append(b->text());
                if (b->text() == knopf)
                    treffer = b;
            }
            return treffer;
        };
    }
    static void Sprache(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
    }
    Gesehen gesehen;
};

TEST_F(MsgTest, CaptionsByKindAndLanguage)
{
    const struct {
        int32_t spr;
        ModDiverses::enMSG kind;
        QStringList knoepfe;
        QString titel;
    } faelle[] = {
        {0, ModDiverses::MsgOK, {u"OK"_s}, u"ACHTUNG !"_s},
        {1, ModDiverses::MsgOK, {u"OK"_s}, u"WARNING !"_s},
        {0, ModDiverses::MsgJaNein, {u"Ja"_s, u"Nein"_s}, u"ACHTUNG !"_s},
        {1, ModDiverses::MsgJaNein, {u"Yes"_s, u"No"_s}, u"WARNING !"_s},
        {0, ModDiverses::MsgUebernehmen, {u"ÜBERNEHMEN"_s, u"BEIBEHALTEN"_s}, u"ACHTUNG !"_s},
        {1, ModDiverses::MsgUebernehmen, {u"APPLY"_s, u"IGNORE"_s}, u"WARNING !"_s},
        {0, ModDiverses::MsgLoeschen, {u"LÖSCHEN"_s, u"ABBRECHEN"_s}, u"ACHTUNG !"_s},
        {1, ModDiverses::MsgLoeschen, {u"DELETE"_s, u"ABORT"_s}, u"WARNING !"_s},
        {0, ModDiverses::MsgOKAbbruch, {u"OK"_s, u"ABBRECHEN"_s}, u"ACHTUNG !"_s},
        {1, ModDiverses::MsgOKAbbruch, {u"OK"_s, u"ABORT"_s}, u"WARNING !"_s},
        {0, ModDiverses::enMSG(9), {u"OK"_s}, u"ACHTUNG !"_s},
    };
    for (const auto& f : faelle) {
        Sprache(f.spr);
        Antworte(f.knoepfe[0]);
        EXPECT_TRUE(Msg(u"Text"_s, QString(), f.kind));
        EXPECT_EQ(gesehen.knoepfe, f.knoepfe) << int(f.kind) << " " << f.spr;
        EXPECT_EQ(gesehen.titel, f.titel);
        EXPECT_EQ(gesehen.icon, QMessageBox::NoIcon);
        EXPECT_TRUE(gesehen.offen);
        EXPECT_FALSE(ModDiverses::MsgBoxOffen);
    }
}

TEST_F(MsgTest, ResultIsTrueOnlyForTheActionButton)
{
    Sprache(0);
    Antworte(u"Ja"_s);
    EXPECT_TRUE(Msg(u"?"_s, u"Frage"_s, ModDiverses::MsgJaNein));
    EXPECT_EQ(gesehen.titel, u"Frage"_s);
    Antworte(u"Nein"_s);
    EXPECT_FALSE(Msg(u"?"_s, u"Frage"_s, ModDiverses::MsgJaNein));
    Antworte(QString()); // closed without a button
    EXPECT_FALSE(Msg(u"?"_s, u"Frage"_s, ModDiverses::MsgJaNein));
    EXPECT_FALSE(ModDiverses::MsgBoxOffen);
}

TEST_F(MsgTest, CallerCaptionsReplaceTheKind)
{
    Sprache(0);
    Antworte(u"Weiter"_s);
    EXPECT_TRUE(Msg(u"x"_s, QString(), ModDiverses::MsgJaNein, u"Weiter"_s));
    EXPECT_EQ(gesehen.knoepfe, QStringList{u"Weiter"_s});
    Antworte(u"Zurück"_s);
    EXPECT_FALSE(Msg(u"x"_s, QString(), ModDiverses::MsgOK, u"Weiter"_s, u"Zurück"_s));
    EXPECT_EQ(gesehen.knoepfe, (QStringList{u"Weiter"_s, u"Zurück"_s}));
}

TEST_F(MsgTest, LinesShowAsLinesAndTextIsPlain)
{
    Sprache(0);
    Antworte(u"OK"_s);
    Msg(u"Zeile 1"_s + ModDiverses::KeyStrCR + u"<b>Zeile 2</b>"_s);
    EXPECT_EQ(gesehen.text, u"Zeile 1\n<b>Zeile 2</b>"_s);
}

TEST_F(MsgTest, BoxIsWideEnoughForItsTitle)
{
    // The frame's title is cut by the window manager when the box is
    // narrower than it ("Vorschub … erändert !").
    int breite = 0;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        box.layout()->activate();
        breite = box.layout()->minimumSize().width();
        return nullptr;
    };
    const QString titel = u"Vorschub wurde verändert ! Vorschub wurde verändert !"_s;
    Msg(u"OK ?"_s, titel, ModDiverses::MsgUebernehmen);
    EXPECT_GE(breite, QFontMetrics(QApplication::font()).horizontalAdvance(titel) + 100);
}

TEST_F(MsgTest, EditedFieldLosesFocusBeforeTheBox)
{
    QWidget fenster;
    auto* feld = new QLineEdit(&fenster);
    fenster.show();
    fenster.activateWindow();
    feld->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != feld)
        GTEST_SKIP() << "the platform gives no keyboard focus";
    bool fokusImDialog = true;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        fokusImDialog = feld->hasFocus();
        return box.buttons().value(0);
    };
    Msg(u"x"_s);
    EXPECT_FALSE(fokusImDialog);
}

}

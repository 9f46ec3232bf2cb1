// Language pick and the shared text tables.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMaschineText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SpracheTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
    }
    static void Setze(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
    }
};

TEST_F(SpracheTest, PicksByLanguageAndTreatsUnknownAsGerman)
{
    const struct {
        int32_t spr;
        QString erwartet;
    } faelle[] = {{0, u"Ja"_s}, {1, u"Yes"_s}, {2, u"Ja"_s}, {-1, u"Ja"_s}};
    for (const auto& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        EXPECT_EQ(ModEingabe::Sprache(u"Ja"_s, u"Yes"_s), f.erwartet) << f.spr;
    }
}

TEST_F(SpracheTest, SwitchToEnglishRewritesListsAndKeepsFixedSizes)
{
    Setze(0);
    EXPECT_EQ(ModEingabe::TxtNeinJa, (QStringList{u"Nein"_s, u"Ja"_s}));
    EXPECT_EQ(ModEingabe::TxtNachBearb[1], u"Fertig-Rückwärts"_s);
    Setze(1);
    EXPECT_EQ(ModEingabe::TxtNeinJa, (QStringList{u"No"_s, u"Yes"_s}));
    EXPECT_EQ(ModEingabe::TxtTascheTyp, (QStringList{u"Off"_s, u"Completly"_s, u"With isles"_s, u"Raised"_s,
                                                     u"Deepened"_s, u"Helix"_s}));
    EXPECT_EQ(ModEingabe::TxtNachBearb, (QStringList{u"Off"_s, u"Ready-Reverse"_s, u"CutOff-Reverse"_s,
                                                     u"Ready-Forward"_s, u"CutOff-Forward"_s}));
    EXPECT_EQ(ModEingabe::TxtNachBearbKurz[4], u"CutOf-Forw"_s);
    EXPECT_EQ(ModEingabe::TxtRandTyp, (QStringList{u"To milling path"_s, u"To the contour"_s}));
    // The driver list keeps its four entries; only the first is a text of ours.
    ModMaschine::TreiberListe[1] = u"Kavel-Drive"_s;
    Setze(0);
    EXPECT_EQ(ModMaschine::TreiberListe.size(), 4);
    EXPECT_EQ(ModMaschine::TreiberListe[0], u"Aus"_s);
    EXPECT_EQ(ModMaschine::TreiberListe[1], u"Kavel-Drive"_s);
}

TEST_F(SpracheTest, TextsVerbatimInBothLanguages)
{
    struct Fall {
        const QString* text;
        QString de, en;
    };
    const Fall faelle[] = {
        {&ModEingabe::TxtRefFahrtErr, u"Referenzfahrt fehlgeschlagen !"_s, u"Problems during Homing !"_s},
        {&ModEingabe::TxtUebernehmen, u"Übernehmen"_s, u"Apply"_s},
        {&ModEingabe::TxtTiefe, u"Tiefe"_s, u"Depht"_s},
        {&ModEingabe::TxtFrsPosit, u"Fräs-Position"_s, u"Cutter position"_s},
        {&ModEingabe::TxtPrjRandAnp, u"Ränder Rechts/Oben anpassen"_s, u"Adjust borders right/top"_s},
        {&ModEingabe::TxtWirklichLoeschen, u" wirklich LÖSCHEN ???"_s, u" really DELETE  ???"_s},
        {&ModEingabe::TxtVon, u" von "_s, u" from "_s},
        {&ModEingabe::TxtKopierDaten, u"Kopiere Daten"_s, u"Copie Data"_s},
        {&ModMaschine::TxtFraesenStart, u"Fräsen Start"_s, u"Milling start"_s},
        {&ModMaschine::TxtLaserStart, u"Laser Start"_s, u"Laser start"_s},
    };
    for (int32_t spr : {0, 1}) {
        Setze(spr);
        for (const Fall& f : faelle)
            EXPECT_EQ(*f.text, spr == 0 ? f.de : f.en);
    }
}

TEST_F(SpracheTest, ListsVerbatim)
{
    Setze(0);
    EXPECT_EQ(ModEingabe::TxtWkzBezKurz, (QStringList{u"Kontur "_s, u"Frs "_s, u"Sti "_s, u"Rad "_s, u"Boh "_s,
                                                      u"Säg "_s, u"Las "_s}));
    EXPECT_EQ(ModEingabe::TxtWkzBezLang[3], u"Radiusfr."_s);
    EXPECT_EQ(ModEingabe::TxtKopieren.size(), 13);
    EXPECT_EQ(ModEingabe::TxtKopieren[8], u"Fräsposition"_s);
    EXPECT_EQ(ModEingabe::TxtKopieren[12], u"Beim Schlicht."_s);
    EXPECT_EQ(ModEingabe::TxtRefStatus[0], u"! Ohne Ref !"_s);
    EXPECT_EQ(ModEingabe::TxtSpezName[3], u"Git-Hals"_s);
    Setze(1);
    EXPECT_EQ(ModEingabe::TxtWkzBezKurz[2], u"Grv "_s);
    EXPECT_EQ(ModEingabe::TxtWkzBezLang[2], u"Gravers"_s);
    EXPECT_EQ(ModEingabe::TxtKopieren[1], u"Depht"_s);
    EXPECT_EQ(ModEingabe::TxtKopieren[3], u"Express depth"_s);
    EXPECT_EQ(ModEingabe::TxtGanzSchlichtXY, (QStringList{u"Cutt. off"_s, u"Full depht"_s}));
    EXPECT_EQ(ModEingabe::TxtMotName, (QStringList{u"Spindle"_s, u"Saw"_s, u"Laser"_s}));
    EXPECT_EQ(ModEingabe::TxtKorTyp[0], u"Always required"_s);
    EXPECT_EQ(ModEingabe::TxtNullpMatNutz[1], u"Within part"_s);
    EXPECT_EQ(ModEingabe::TxtDrehRicht[0], u"Standard"_s);
}

TEST_F(SpracheTest, ControlStringsAndImportWarning)
{
    for (int32_t spr : {0, 1}) {
        Setze(spr);
        EXPECT_EQ(ModDiverses::KeyStrCR, QString(QChar(13)));
        EXPECT_EQ(ModDiverses::KeyStrLF, QString(QChar(10)));
        EXPECT_EQ(ModDiverses::KeyStrESC, QString(QChar(27)));
        EXPECT_EQ(ModDiverses::KeyStrUp, QString(QChar(30)));
        EXPECT_EQ(ModDiverses::KeyStrDown, QString(QChar(31)));
        EXPECT_EQ(ModMaschine::KeyCtrlX, QString(QChar(24)));
        EXPECT_EQ(ModEingabe::TxtImpFarben.count(QChar(13)), 1);
    }
    Setze(0);
    EXPECT_EQ(ModEingabe::TxtImpFarben, u"Importierte Farben wurden noch nicht zu Werkzeugen übernommen !\r"
                                        u"Mach dies als Erstes !"_s);
}

TEST_F(SpracheTest, CutterPositionNames)
{
    const struct {
        int32_t pos;
        QString de, en;
    } faelle[] = {{1, u"Aussen"_s, u"Outside"_s}, {-1, u"Innen"_s, u"Inside"_s}, {0, u"Auf"_s, u"On"_s},
                  {2, u"Auf"_s, u"On"_s}};
    for (const auto& f : faelle) {
        ModContCls::Cfg.Spr = 0;
        EXPECT_EQ(ModDiverses::TxtFrsPos(f.pos), f.de);
        ModContCls::Cfg.Spr = 1;
        EXPECT_EQ(ModDiverses::TxtFrsPos(f.pos), f.en);
    }
}

}

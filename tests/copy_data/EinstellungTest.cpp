// The page's section of the settings file read and written again.
#include "copy_data/KopierUmgebung.h"

#include "core/Dictionary.h"

using namespace KopierTest;
using ModDiverses::Dictionary;

namespace {

class Einstellung : public KopierFixture {};

TEST_F(Einstellung, SectionRoundTrip)
{
    const struct {
        const char* name;
        QString kop, kpT, kpG;
        QString kopNeu;
        int32_t kpTNeu;
        bool kpGNeu;
    } faelle[] = {
        {"short list sets the first flags", u"1,0,1"_s, u"1"_s, u"5"_s, u"1,0,1,0,0,0,0,0,0,0,0,0,0,0"_s, 1, true},
        {"extra items, non-numbers and big flags", u"1,x,7,0,0,0,0,0,0,0,0,0,0,1,1,1"_s, u"0"_s, u"0"_s,
         u"1,0,1,0,0,0,0,0,0,0,0,0,0,1"_s, 0, false},
        {"no keys at all", QString(), QString(), QString(), u"0,0,0,0,0,0,0,0,0,0,0,0,0,0"_s, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ModDiverses::SekKopie = {};
        ModContCls::Cfg.KpT = 0;
        ModContCls::Cfg.KpG = false;
        Dictionary ein;
        if (!f.kop.isNull()) {
            ein.set(u"Kop"_s, f.kop);
            ein.set(u"KpT"_s, f.kpT);
            ein.set(u"KpG"_s, f.kpG);
        }
        ModDiverses::KopieDictAuslesen(ein);
        EXPECT_EQ(ModContCls::Cfg.KpT, f.kpTNeu);
        EXPECT_EQ(ModContCls::Cfg.KpG, f.kpGNeu);

        Dictionary aus;
        ModDiverses::KopieDictErstellen(aus);
        EXPECT_EQ(aus.value(u"Kopie_Anf"_s), u"---"_s);
        EXPECT_EQ(aus.value(u"Kop"_s), f.kopNeu);
        EXPECT_EQ(aus.value(u"KpT"_s), QString::number(f.kpTNeu));
        EXPECT_EQ(aus.value(u"KpG"_s), f.kpGNeu ? u"1"_s : u"0"_s);
        EXPECT_EQ(aus.value(u"Kopie_End"_s), u"---"_s);
    }
}

TEST_F(Einstellung, RestoredChoiceShowsOnThePage)
{
    Dictionary ein;
    ein.set(u"Kop"_s, u"1,1"_s);
    ein.set(u"KpT"_s, u"1"_s);
    ein.set(u"KpG"_s, u"1"_s);
    ModDiverses::KopieDictAuslesen(ein);
    S().AnzeigenAktDaten();
    EXPECT_EQ(S().ButAuswahl->Caption(), u"Fenster, mit Wkz"_s);
    EXPECT_TRUE(S().ChkAlleGruppen->isChecked());
    EXPECT_EQ(ModDiverses::ZeichFkt, 31);
    EXPECT_TRUE(Zeile(1).Gewaehlt());
    EXPECT_FALSE(Zeile(2).Gewaehlt());
}

}

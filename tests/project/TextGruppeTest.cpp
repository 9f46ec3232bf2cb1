// Engraving texts in the project: text groups, deleting texts, texts in the
// file and in a merge, and the group operations on texts.
#include "PrjFixture.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>

using namespace PrjTest;
using ModDiverses::FilePrj;
using ModDiverses::PosStruct;

class TextGruppe : public PrjFixture {
protected:
    // A text of tool wkz, put into its text group as the text page does.
    std::shared_ptr<ModText::ClassText> Text(int32_t wkz, const QString& txt = "A", PosStruct pos = {1000, 1000})
    {
        auto t = Prj().AddText();
        t->Txt = txt;
        t->Pos = pos;
        t->SetWkzNr(wkz);
        Prj().TextGruppeNeu(*t);
        return t;
    }
    std::vector<int32_t> Werkzeuge() const
    {
        std::vector<int32_t> w;
        for (const auto& t : ModContCls::CPrj->ClsText)
            w.push_back(t->WkzNr());
        return w;
    }
    // Every text names the text group of its own tool.
    void GruppenStimmen()
    {
        auto& p = Prj();
        for (size_t i = 0; i < p.ClsText.size(); ++i) {
            const auto& t = *p.ClsText[i];
            EXPECT_EQ(t.TextNr(), int32_t(i));
            ASSERT_GE(t.GrpNr, 0);
            ASSERT_LE(t.GrpNr, p.LastGrp());
            const auto& g = *p.ClsGrp[size_t(t.GrpNr)];
            EXPECT_EQ(g.IstSpezFkt, 4) << i;
            EXPECT_EQ(g.WkzNr, t.WkzNr()) << i;
        }
    }
};

TEST_F(TextGruppe, NeueTextgruppeNurEinmalJeWerkzeug)
{
    auto& p = Prj();
    EXPECT_EQ(p.AddText()->TextNr(), 0);
    p.ClsText.clear();
    auto a = Text(5);
    ASSERT_EQ(p.LastGrp(), 1);
    const auto& g = *p.ClsGrp[1];
    EXPECT_EQ(g.GrpName, "TEXT");
    EXPECT_EQ(g.IstSpezFkt, 4);
    EXPECT_EQ(g.WkzNr, 5);
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[1]);
    ASSERT_EQ(p.LastPfad(), 0);
    EXPECT_EQ(p.ClsPfad[0]->IstSpezFkt, 4);
    EXPECT_EQ(p.ClsPfad[0]->GrpNr, 1);
    EXPECT_EQ(p.ClsPfad[0]->WkzNr(), 5);
    EXPECT_TRUE(p.ClsPfad[0]->CVec.empty());
    EXPECT_EQ(a->GrpNr, 1);

    auto b = Text(5);
    EXPECT_EQ(p.LastGrp(), 1);
    EXPECT_EQ(p.LastPfad(), 0);
    EXPECT_EQ(b->GrpNr, 1);
    auto c = Text(7);
    EXPECT_EQ(p.LastGrp(), 2);
    EXPECT_EQ(p.LastPfad(), 1);
    EXPECT_EQ(c->GrpNr, 2);
    // A changed tool puts the text into the group of its new tool; its old
    // group stays for b.
    a->SetWkzNr(7);
    p.TextGruppeNeu(*a);
    EXPECT_EQ(a->GrpNr, 2);
    EXPECT_EQ(p.LastGrp(), 2);
}

TEST_F(TextGruppe, EineTextgruppeOhneTexteGehtMitDemWerkzeugwechsel)
{
    // Texts a and b of tool 5, c of tool 7; one text at a time is given
    // another tool, as the tool page's take-over does. A text group left
    // without texts goes with its placeholder path, so that every group
    // and every text section of the milling order holds texts.
    struct Wechsel {
        int32_t text; // 0 a, 1 b, 2 c
        int32_t wkz;  // the new tool
    };
    struct Fall {
        const char* name;
        std::vector<Wechsel> wechsel;
        std::vector<int32_t> gruppenWkz; // the tools of the text groups after them
    };
    const Fall faelle[] = {
        {"b leaves a with tool 5", {{1, 7}}, {5, 7}},
        {"a and b to tool 7", {{1, 7}, {0, 7}}, {7}},
        {"the only text of tool 7 to a new tool", {{2, 9}}, {5, 9}},
        {"the same tool again", {{2, 7}}, {5, 7}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        auto& p = Prj();
        std::vector<std::shared_ptr<ModText::ClassText>> texte = {Text(5, "a"), Text(5, "b"), Text(7, "c")};
        for (const auto& w : f.wechsel) {
            texte[size_t(w.text)]->SetWkzNr(w.wkz);
            p.TextGruppeNeu(*texte[size_t(w.text)]);
        }
        p.WkzBereichErmitteln();

        std::vector<int32_t> gruppen;
        for (const auto& g : p.ClsGrp)
            if (g->IstSpezFkt == 4)
                gruppen.push_back(g->WkzNr);
        std::sort(gruppen.begin(), gruppen.end());
        EXPECT_EQ(gruppen, f.gruppenWkz);
        GruppenStimmen();
        // One placeholder path per text group, none for a group that went.
        std::vector<int32_t> platzhalter;
        for (const auto& pf : p.ClsPfad) {
            ASSERT_EQ(pf->IstSpezFkt, 4);
            ASSERT_LE(pf->GrpNr, p.LastGrp());
            EXPECT_EQ(p.ClsGrp[size_t(pf->GrpNr)]->WkzNr, pf->WkzNr());
            platzhalter.push_back(pf->WkzNr());
        }
        std::sort(platzhalter.begin(), platzhalter.end());
        EXPECT_EQ(platzhalter, f.gruppenWkz);
        // Every text section of the milling order has a text of its tool.
        for (const auto& b : p.ClsWkzBereich) {
            if (b->IstText) {
                EXPECT_GE(p.ErsterTextVonWkz(b->WkzNr), 0) << "section of tool " << b->WkzNr;
            }
        }
        EXPECT_EQ(p.LastText(), 2);
    }
}

TEST_F(TextGruppe, ErsterUndLetzterText)
{
    auto& p = Prj();
    for (int w : {5, 5, 7, 5})
        p.AddText()->SetWkzNr(w);
    EXPECT_EQ(p.ErsterTextVonWkz(5), 0);
    EXPECT_EQ(p.LetzterTextVonWkz(5), 1);
    EXPECT_EQ(p.ErsterTextVonWkz(7), 2);
    EXPECT_EQ(p.LetzterTextVonWkz(7), 2);
    EXPECT_EQ(p.ErsterTextVonWkz(9), -1);
    EXPECT_EQ(p.LetzterTextVonWkz(9), -1);
    EXPECT_EQ(p.TextGruppeErmitteln(9), -1);
}

TEST_F(TextGruppe, TextLoeschen)
{
    auto& p = Prj();
    int enable = -1;
    ModClass::PrjSeiten.TextGrpEnable.Hinzufuegen(this, [&](bool e) { enable = e; });
    Text(5, "a");
    Text(5, "b");
    Text(7, "c");
    ASSERT_EQ(Werkzeuge(), (std::vector<int32_t>{5, 5, 7}));
    p.LoescheText(0);
    EXPECT_EQ(p.LastText(), 1);
    EXPECT_EQ(p.TextGruppeErmitteln(5), 1);
    EXPECT_EQ(enable, 1);
    p.LoescheText(1);
    EXPECT_EQ(p.LastText(), 0);
    EXPECT_EQ(p.TextGruppeErmitteln(7), -1);
    EXPECT_EQ(p.LastGrp(), 1);
    EXPECT_EQ(p.LastPfad(), 0);
    EXPECT_EQ(ModContCls::CAktText, p.ClsText[0]);
    GruppenStimmen();
    EXPECT_TRUE(ModDiverses::PrjGeandert);

    p.LoescheText(0);
    EXPECT_EQ(p.LastText(), -1);
    EXPECT_EQ(p.LastGrp(), 0);
    EXPECT_EQ(p.LastPfad(), -1);
    EXPECT_EQ(ModContCls::CAktGrp, p.ClsGrp[0]);
    ASSERT_TRUE(ModContCls::CAktText);
    ASSERT_TRUE(ModContCls::CAktPfad);
    EXPECT_EQ(enable, 0);
    p.LoescheText(0); // nothing left
}

// A text whose group number names a group that is not its own text group
// never takes that group with it.
TEST_F(TextGruppe, TextLoeschenNimmtKeineFremdeGruppe)
{
    auto& p = Prj();
    auto g = p.AddGruppe();
    g->GrpName = "fremd";
    Pfad(1, 0, {{0, 0}, {10, 10}});
    auto t = p.AddText();
    t->SetWkzNr(9);
    t->GrpNr = 1;
    p.LoescheText(0);
    EXPECT_EQ(p.LastText(), -1);
    ASSERT_EQ(p.LastGrp(), 1);
    EXPECT_EQ(p.ClsGrp[1]->GrpName, "fremd");
    EXPECT_EQ(p.LastPfad(), 0);
}

TEST_F(TextGruppe, GruppeLoeschenMitTexten)
{
    auto& p = Prj();
    auto a = Text(5, "a");
    auto b = Text(7, "b");
    p.LoescheGruppe(1);
    ASSERT_EQ(p.LastText(), 0);
    EXPECT_EQ(p.ClsText[0], b);
    EXPECT_EQ(b->GrpNr, 1);
    EXPECT_EQ(b->TextNr(), 0);
    GruppenStimmen();
}

TEST_F(TextGruppe, WerkzeugeDerTexte)
{
    auto& p = Prj();
    auto a = Text(3);
    p.WkzVerwendet();
    EXPECT_TRUE(Wkz(3).Verwendet);
    p.WkzNrAendern(3, 5);
    EXPECT_EQ(a->WkzNr(), 5);
    EXPECT_EQ(a->CWkz, ModContCls::ClsWkz[5]);
    EXPECT_EQ(p.ClsGrp[1]->WkzNr, 5);
}

TEST_F(TextGruppe, VerschiebenUndDrehenDerTextgruppe)
{
    auto& p = Prj();
    auto a = Text(5, "a", {1000, 2000});
    auto b = Text(5, "b", {3000, 2000});
    auto c = Text(7, "c", {5000, 5000});
    auto g = p.ClsGrp[1];
    g->Verschieben(100, 200);
    EXPECT_EQ(a->Pos, (PosStruct{1100, 2200}));
    EXPECT_EQ(b->Pos, (PosStruct{3100, 2200}));
    EXPECT_EQ(c->Pos, (PosStruct{5000, 5000}));
    // Each text of the group turns once, no text of another group.
    g->GrpPos = {0, 0};
    g->SpiegelnDrehen(5, 0);
    EXPECT_EQ(a->Pos, (PosStruct{-1100, -2200}));
    EXPECT_EQ(a->Winkel, 2);
    EXPECT_EQ(c->Winkel, 0);
}

TEST_F(TextGruppe, TexteImProjektDateiRundreise)
{
    auto& p = Prj();
    Text(5, "Hallo: Welt", {1000, 2000});
    Text(7, "zwei", {3000, 4000});
    Pfad(0, 0, {{0, 0}, {100, 0}});
    p.DictErstellen();
    EXPECT_EQ(FilePrj.value("T_Anz"), "1");
    EXPECT_EQ(FilePrj.value("W_Anz"), "1");
    const ModDiverses::Dictionary erste = FilePrj;
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj->DictAuslesen();
    auto& q = Prj();
    ASSERT_EQ(q.LastText(), 1);
    EXPECT_EQ(q.ClsText[0]->Txt, "Hallo: Welt");
    EXPECT_EQ(q.ClsText[1]->CWkz, ModContCls::ClsWkz[7]);
    GruppenStimmen();
    q.DictErstellen();
    auto a = erste.entries();
    auto b = FilePrj.entries();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].first != "Geändert") {
            EXPECT_EQ(a[i], b[i]) << a[i].first.toStdString();
        }
}

TEST_F(TextGruppe, TextOhneGruppeImLesen)
{
    auto t = std::make_shared<ModText::ClassText>();
    t->SetWkzNr(6);
    t->GrpNr = 40;
    t->DictErstellen(0);
    FilePrj.set("T_Anz", 0);
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj->DictAuslesen();
    auto& p = Prj();
    ASSERT_EQ(p.LastText(), 0);
    GruppenStimmen();
}

TEST_F(TextGruppe, TexteImZusammenfuehren)
{
    auto& p = Prj();
    // The project: texts of tool 7 from index 1 on, its text group 1.
    Text(3, "x");
    Text(7, "y");
    Text(7, "z");
    p.AddGruppe()->GrpName = "danach";
    // The other file: two texts of tool 7 and one of tool 9, with group
    // numbers of the other project.
    FilePrj.clear();
    const char* txt[] = {"m1", "m2", "n"};
    const int32_t wkz[] = {7, 7, 9};
    for (int n = 0; n < 3; ++n) {
        ModText::ClassText t;
        t.Txt = txt[n];
        t.SetWkzNr(wkz[n]);
        t.GrpNr = 3; // in the other project; here the group "danach"
        t.DictErstellen(n);
    }
    FilePrj.set("T_Anz", 2);
    FilePrj.set("END----", "---");
    const auto aktGrp = ModContCls::CAktGrp;
    ASSERT_EQ(p.DictGrpAuslesen("X", ModDiverses::EndZeilePruefen(FilePrj)), 0);
    std::vector<QString> reihe;
    for (const auto& t : p.ClsText)
        reihe.push_back(t->Txt);
    EXPECT_EQ(reihe, (std::vector<QString>{"n", "x", "m1", "m2", "y", "z"}));
    GruppenStimmen();
    // Tool 9 got a proper text group with its placeholder path.
    const int32_t g9 = p.TextGruppeErmitteln(9);
    ASSERT_GE(g9, 0);
    EXPECT_EQ(p.ClsGrp[size_t(g9)]->GrpName, "TEXT");
    int platz = 0;
    for (const auto& pf : p.ClsPfad)
        platz += pf->IstSpezFkt == 4 && pf->GrpNr == g9;
    EXPECT_EQ(platz, 1);
    EXPECT_EQ(ModContCls::CAktGrp, aktGrp);
    // Deleting a merged text later never removes the unrelated group.
    p.LoescheText(0);
    EXPECT_EQ(p.ClsGrp[3]->GrpName, "danach");
    GruppenStimmen();
}

// A text record without a count is a record beyond it: the file is damaged
// and nothing of it is merged.
TEST_F(TextGruppe, ZusammenfuehrenOhneTextzahl)
{
    FilePrj.set("T0_Txt", "verwaist");
    FilePrj.set("END----", "---");
    ASSERT_EQ(Prj().DictGrpAuslesen("X", ModDiverses::EndZeilePruefen(FilePrj)), -3);
    EXPECT_EQ(Prj().LastText(), -1);
    EXPECT_EQ(Prj().LastGrp(), 0);
}

// The tool-order list of the text tool page: its rows, the selection, the
// up and down moves and what they do to the project's texts and paths.
#include "text_tool/TextWkzUmgebung.h"

#include <QListWidget>
#include <algorithm>

using namespace TextSeitenTest;
using namespace TextWkzTest;

namespace {

class TextWkzListe : public TextWkzFixture {
protected:
    std::vector<int32_t> Zeilen() const
    {
        std::vector<int32_t> r;
        for (int32_t i = 0; i < mWkz->ListWkz->count(); ++i)
            r.push_back(mWkz->ZeilenWkz(i));
        return r;
    }

    std::vector<int32_t> TextWkz()
    {
        std::vector<int32_t> r;
        for (size_t i = 0; i < Prj().ClsText.size(); ++i) {
            EXPECT_EQ(Prj().ClsText[i]->TextNr(), int32_t(i));
            r.push_back(Prj().ClsText[i]->WkzNr());
        }
        return r;
    }

    int32_t Auswahl() const
    {
        const auto sel = mWkz->ListWkz->selectedItems();
        return sel.isEmpty() ? -1 : mWkz->ListWkz->row(sel.front());
    }

    // Texts with the tools 1, 2, 1, 3 in the project's text list; the
    // ordering puts them as 1, 1, 2, 3 (A, C, B, D). The last one is current.
    std::vector<std::shared_ptr<ModText::ClassText>> VierTexte()
    {
        Prj().ClsText.clear();
        std::vector<std::shared_ptr<ModText::ClassText>> t;
        int32_t y = 10000;
        for (int32_t wkz : {1, 2, 1, 3}) {
            auto text = std::make_shared<ModText::ClassText>();
            text->Txt = QString(QChar('A' + int(t.size())));
            text->Pos = {10000, y};
            y += 10000;
            text->SetWkzNr(wkz);
            Prj().ClsText.push_back(text);
            Prj().TextGruppeNeu(*text);
            t.push_back(text);
        }
        ModContCls::CAktText = t.back();
        Prj().TextVorhanden();
        T().NeuBerechnen();
        return t;
    }

    // Tool numbers of the hidden text-group paths of the tools that have
    // texts, in path-list order.
    std::vector<int32_t> TextPfade()
    {
        std::vector<int32_t> r;
        for (const auto& p : Prj().ClsPfad)
            if (p->IstSpezFkt == 4 && Prj().ErsterTextVonWkz(p->WkzNr()) >= 0)
                r.push_back(p->WkzNr());
        return r;
    }

};

TEST_F(TextWkzListe, RowsFollowTheGroupsAndTheCurrentTextsToolIsSelected)
{
    const auto t = VierTexte();
    EXPECT_EQ(TextWkz(), (std::vector<int32_t>{1, 1, 2, 3}));
    EXPECT_EQ(Zeilen(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(W().ListWkz->item(1)->text(), Wkz(2).Name());
    // The last text made (tool 3) is current.
    EXPECT_EQ(Akt(), t[3]);
    EXPECT_EQ(Auswahl(), 2);
    EXPECT_TRUE(W().CanvAuf->isEnabled());
    EXPECT_FALSE(W().CanvAb->isEnabled());

    // Showing another text selects its tool's row.
    ModContCls::CAktText = t[1];
    t[1]->DatenAnzeigen(true);
    EXPECT_EQ(Auswahl(), 1);
    // A tool without a row leaves the selection as it is.
    W().ListWkzMarkieren(7);
    EXPECT_EQ(Auswahl(), 1);
    EXPECT_TRUE(W().CanvAuf->isEnabled());
    EXPECT_TRUE(W().CanvAb->isEnabled());
}

TEST_F(TextWkzListe, ArrowsFollowThePlaceOfTheSelection)
{
    VierTexte();
    struct Fall {
        int32_t wkz;
        bool auf, ab;
    };
    for (const Fall& f : {Fall{1, false, true}, Fall{2, true, true}, Fall{3, true, false}}) {
        W().ListWkzMarkieren(f.wkz);
        EXPECT_EQ(W().CanvAuf->isEnabled(), f.auf) << f.wkz;
        EXPECT_EQ(W().CanvAb->isEnabled(), f.ab) << f.wkz;
    }
    // Clearing the selection disables both, and a press then changes nothing.
    W().ListWkz->clearSelection();
    EXPECT_FALSE(W().CanvAuf->isEnabled());
    EXPECT_FALSE(W().CanvAb->isEnabled());
    ModDiverses::PrjGeandert = false;
    W().CanvAuf_MouseUp();
    W().CanvAb_MouseUp();
    EXPECT_EQ(TextWkz(), (std::vector<int32_t>{1, 1, 2, 3}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(TextWkzListe, SingleRowDisablesBothArrows)
{
    NeuerText(QStringLiteral("A"), 10000, 10000, 2);
    NeuerText(QStringLiteral("B"), 10000, 20000, 2);
    EXPECT_EQ(Zeilen(), (std::vector<int32_t>{2}));
    EXPECT_EQ(Auswahl(), 0);
    EXPECT_FALSE(W().CanvAuf->isEnabled());
    EXPECT_FALSE(W().CanvAb->isEnabled());
}

TEST_F(TextWkzListe, UpMovesTheToolsTextsBeforeItsNeighbour)
{
    const auto t = VierTexte(); // A(1) B(2) C(1) D(3) ordered A C B D
    // An ordinary path between the hidden text paths must stay where it is.
    auto normal = Prj().AddPfad();
    normal->SetWkzNr(1);
    std::rotate(Prj().ClsPfad.begin() + 1, Prj().ClsPfad.end() - 1, Prj().ClsPfad.end());
    Prj().NummerierePfade();
    const auto platzNormal = normal->PfadNr;
    const auto pfadeVorher = Prj().ClsPfad;
    EXPECT_EQ(TextPfade(), (std::vector<int32_t>{1, 2, 3}));

    W().ListWkzMarkieren(2);
    ModDiverses::PrjGeandert = false;
    Klick(W().CanvAuf);
    EXPECT_EQ(TextWkz(), (std::vector<int32_t>{2, 1, 1, 3}));
    EXPECT_EQ(Prj().ClsText[1], t[0]);
    EXPECT_EQ(Prj().ClsText[2], t[2]);
    EXPECT_EQ(Zeilen(), (std::vector<int32_t>{2, 1, 3}));
    // Row 1 stays selected; it now shows tool 1, whose first text is current.
    EXPECT_EQ(Auswahl(), 1);
    EXPECT_EQ(Akt(), t[0]);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    // The hidden paths exchanged places, each with its own tool and group.
    EXPECT_EQ(TextPfade(), (std::vector<int32_t>{2, 1, 3}));
    for (size_t i = 0; i < Prj().ClsPfad.size(); ++i) {
        const auto& p = Prj().ClsPfad[i];
        EXPECT_EQ(p->PfadNr, int32_t(i));
        if (p->IstSpezFkt == 4) {
            EXPECT_EQ(Prj().ClsGrp[size_t(p->GrpNr)]->WkzNr, p->WkzNr());
        }
    }
    EXPECT_EQ(Prj().ClsPfad[size_t(platzNormal)], normal);
    EXPECT_EQ(normal->WkzNr(), 1);
    EXPECT_EQ(normal->IstSpezFkt, 0);
    EXPECT_EQ(Prj().ClsPfad.size(), pfadeVorher.size());

    // Up once more from row 1 brings the first order back.
    W().ListWkzMarkieren(1);
    Klick(W().CanvAuf);
    EXPECT_EQ(TextWkz(), (std::vector<int32_t>{1, 1, 2, 3}));
    EXPECT_EQ(Zeilen(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(TextPfade(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Akt(), t[1]);
}

TEST_F(TextWkzListe, DownMovesTheNextToolsTextsBeforeTheSelectedTool)
{
    const auto t = VierTexte();
    W().ListWkzMarkieren(2);
    Klick(W().CanvAb);
    EXPECT_EQ(TextWkz(), (std::vector<int32_t>{1, 1, 3, 2}));
    EXPECT_EQ(Zeilen(), (std::vector<int32_t>{1, 3, 2}));
    // Row 1 shows tool 3 now, its (only) text is current.
    EXPECT_EQ(Auswahl(), 1);
    EXPECT_EQ(Akt(), t[3]);
    EXPECT_EQ(TextPfade(), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_TRUE(W().CanvAuf->isEnabled());
    EXPECT_TRUE(W().CanvAb->isEnabled());
}

TEST_F(TextWkzListe, ChoosingARowMakesTheToolsLastTextCurrent)
{
    const auto t = VierTexte();
    ASSERT_TRUE(Fokus(W().ListWkz));
    EXPECT_TRUE(ModDiverses::KeyFokus);
    W().ListWkz->setCurrentRow(0);
    // Tool 1 has the texts 0 and 1 (A and C): the last of them is current.
    EXPECT_EQ(Akt(), t[2]);
    EXPECT_EQ(ModContCls::CAktGrp, Prj().ClsGrp[size_t(t[2]->GrpNr)]);
    EXPECT_FALSE(W().ListWkz->hasFocus());
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_FALSE(W().CanvAuf->isEnabled());
    EXPECT_TRUE(W().CanvAb->isEnabled());

    // Without the list's focus a changed selection picks no text.
    W().ListWkz->setCurrentRow(2);
    EXPECT_EQ(Akt(), t[2]);
}

TEST_F(TextWkzListe, EnablingFollowsTheProjectsTextsAndCaptionsTheLanguage)
{
    VierTexte();
    W().GrpEnable(false);
    EXPECT_FALSE(W().ListWkz->isEnabled());
    EXPECT_FALSE(W().CanvAuf->isEnabled());
    EXPECT_FALSE(W().CanvAb->isEnabled());
    Prj().TextVorhanden();
    EXPECT_TRUE(W().ListWkz->isEnabled());
    EXPECT_TRUE(W().CanvAuf->isEnabled());

    EXPECT_EQ(W().GrpSortWkz->title(), QStringLiteral("Sortiere Werkzeuge"));
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    T().SpracheEinstellen();
    EXPECT_EQ(W().GrpSortWkz->title(), QStringLiteral("Sorting tools"));
}

} // namespace

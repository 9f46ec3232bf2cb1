// Which control passes which help code: in a started main window every
// listed control of every page has its code, a help drop on it opens that
// help (or nothing, for a code without a drawing), and no other control of
// the window takes the help drop.
#include "HilfeUmgebung.h"

#include "app/Container_Bearb.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_Grafik.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Kopieren.h"
#include "pages/edit/Container_Kontur.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/edit/Container_Sortieren.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
#include "pages/milling/Container_FrsMenu.h"
#include "pages/milling/Container_FrsWkz.h"
#include "pages/nesting/Container_NutzEinteil.h"
#include "pages/special/Container_Gitarrenhals.h"
#include "pages/special/Container_Mensur.h"
#include "pages/tools/Container_WkzDaten.h"
#include "pages/tools/Container_Werkz.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QListWidget>
#include <QSet>
#include <QTableWidget>

using namespace HilfeTest;

namespace {

struct Eintrag {
    const char* name;
    QWidget* control;
    int32_t code;
};

// The drawing area of a code, or none for a code without a row.
std::optional<QSize> Flaeche(int32_t code)
{
    static const std::map<int32_t, QSize> f = {
        {1, {400, 270}},  {2, {400, 350}},  {3, {400, 470}},  {4, {400, 500}},  {5, {460, 460}},  {6, {560, 460}},
        {7, {400, 250}},  {8, {320, 310}},  {9, {280, 190}},  {10, {340, 310}}, {11, {260, 330}}, {12, {280, 190}},
        {14, {300, 260}}, {15, {380, 380}}, {16, {260, 300}}, {17, {280, 410}}, {18, {370, 340}}, {19, {300, 340}},
        {20, {250, 250}}, {21, {250, 250}}, {22, {450, 250}}, {23, {300, 400}}, {24, {350, 510}}, {26, {250, 250}},
        {27, {300, 400}}, {28, {400, 360}}, {29, {320, 210}}, {31, {300, 260}}, {32, {400, 240}}, {33, {410, 440}},
        {34, {400, 390}}, {37, {400, 420}}, {38, {320, 290}}, {39, {500, 410}}, {40, {400, 470}}, {42, {380, 330}},
        {43, {560, 260}}, {45, {400, 270}}, {46, {560, 280}}, {48, {320, 300}}, {49, {500, 410}}, {50, {500, 410}},
    };
    const auto it = f.find(code);
    if (it == f.end())
        return std::nullopt;
    return it->second;
}

std::vector<Eintrag> Tabelle()
{
    std::vector<Eintrag> t;
    auto dazu = [&](const char* name, QWidget* w, int32_t code) { t.push_back({name, w, code}); };

    auto* d = ModContCls::ContDaten;
    dazu("Daten.TextDatTiefe", d->TextDatTiefe, 1);
    dazu("Daten.TextDatAbstechen", d->TextDatAbstechen, 1);
    dazu("Daten.TextDatEiltiefe", d->TextDatEiltiefe, 2);
    dazu("Daten.TextDatSchlichtXY", d->TextDatSchlichtXY, 3);
    dazu("Daten.TextDatSchlichtZ", d->TextDatSchlichtZ, 3);
    dazu("Daten.ChkIstKeineInsel", d->ChkIstKeineInsel, 4);
    dazu("Daten.CButTascheAuswahl", d->CButTascheAuswahl, 4);
    dazu("Daten.CButGanzSchlichtXY", d->CButGanzSchlichtXY, 5);
    dazu("Daten.CButNachBearb", d->CButNachBearb, 6);
    dazu("Daten.CanvDatTiefe", d->CanvDatTiefe, 7);
    dazu("Daten.CanvDatAbstechen", d->CanvDatAbstechen, 7);
    dazu("Daten.CanvDatGanzSchlicht", d->CanvDatGanzSchlicht, 7);
    dazu("Daten.CanvDatNachBearb", d->CanvDatNachBearb, 7);
    dazu("Daten.CButWkzAuswahl", d->CButWkzAuswahl, 30);
    dazu("Daten.CButKopieren", d->CButKopieren, 46);

    // The tool data page has the four default symbols depth, cutting off,
    // finishing XY and finishing Z (no rapid-depth symbol).
    auto* w = ModContCls::ContWkzDat;
    dazu("WkzDaten.TextVorgTiefe", w->TextVorgTiefe, 1);
    dazu("WkzDaten.TextVorgAbstech", w->TextVorgAbstech, 1);
    dazu("WkzDaten.CIcoVorgabe(0)", w->CIcoVorgabe[0], 1);
    dazu("WkzDaten.CIcoVorgabe(1)", w->CIcoVorgabe[1], 1);
    dazu("WkzDaten.TextVorgSchlichtXY", w->TextVorgSchlichtXY, 3);
    dazu("WkzDaten.TextVorgSchlichtZ", w->TextVorgSchlichtZ, 3);
    dazu("WkzDaten.CIcoVorgabe(2)", w->CIcoVorgabe[2], 3);
    dazu("WkzDaten.CIcoVorgabe(3)", w->CIcoVorgabe[3], 3);
    dazu("WkzDaten.CButGanzSchlichtXY", w->CButGanzSchlichtXY, 5);
    dazu("WkzDaten.CButNachBearb", w->CButNachBearb, 6);
    dazu("WkzDaten.TextVorgAussenRad", w->TextVorgAussenRad, 15);
    dazu("WkzDaten.CIcoVorgEckeAussen", w->CIcoVorgEckeAussen, 15);
    for (Canvas* c : w->CIcoVorgEckeInnen)
        dazu("WkzDaten.CIcoVorgEckeInnen", c, 16);
    for (Canvas* c : w->CIcoVorgBuendig)
        dazu("WkzDaten.CIcoVorgBuendig", c, 31);
    dazu("WkzDaten.CButWkzTyp", w->CButWkzTyp, 40);
    dazu("WkzDaten.TextDatDurchm", w->TextDatDurchm, 40);
    dazu("WkzDaten.TextDatSpitzenWinkel", w->TextDatSpitzenWinkel, 40);
    for (Canvas* c : w->CIcoVorgEintauch)
        dazu("WkzDaten.CIcoVorgEintauch", c, 35);

    auto* g = ModContCls::ContGrafik;
    for (int i = 0; i < 6; ++i)
        dazu("Grafik.CIcoGrafik(0..5)", g->CIcoGrafik[size_t(i)], 8 + i);

    auto* k = ModContCls::ContKontur;
    dazu("Kontur.CanvEckeAbrunden", k->CanvEckeAbrunden, 7);
    dazu("Kontur.CanvBuendigWkz", k->CanvBuendigWkz, 14);
    for (Canvas* c : k->CIcoBuendig)
        dazu("Kontur.CIcoBuendig", c, 14);
    dazu("Kontur.TextEckeAbrunden", k->TextEckeAbrunden, 15);
    dazu("Kontur.CIcoKontur(0)", k->CIcoKontur[0], 15);
    dazu("Kontur.CButEckeInnen", k->CButEckeInnen, 16);
    dazu("Kontur.CIcoKontur(1)", k->CIcoKontur[1], 16);
    dazu("Kontur.CIcoKontur(4)", k->CIcoKontur[4], 17);
    dazu("Kontur.CButPerfBreite", k->CButPerfBreite, 18);
    dazu("Kontur.TextPerforTiefe", k->TextPerforTiefe, 18);
    dazu("Kontur.CIcoKontur(3)", k->CIcoKontur[3], 18);
    dazu("Kontur.CIcoKontur(8)", k->CIcoKontur[8], 18);
    dazu("Kontur.TextMaxLaenge", k->TextMaxLaenge, 19);
    dazu("Kontur.CButLinienTeilen", k->CButLinienTeilen, 19);
    dazu("Kontur.CButKopieren", k->CButKopieren, 46);

    auto* s = ModContCls::ContSort;
    const int32_t sortCodes[7] = {20, 20, 21, 21, 22, 22, 23};
    for (int i = 0; i < 7; ++i)
        dazu("Sortieren.CIcoSort", s->CIcoSort[size_t(i)], sortCodes[i]);
    dazu("Sortieren.ListWkzBereich", s->ListWkzBereich, 38);
    for (Canvas* c : s->CButAufAb)
        dazu("Sortieren.CButAufAb", c, 38);

    auto* td = ModContCls::ContTextDaten;
    for (QWidget* c : std::initializer_list<QWidget*>{td->TextTxt, td->TextHoehe, td->CButAbstand, td->CButBreite,
                                                      td->CButWinkel, td->CButFont, td->CIcoKursiv[0], td->CIcoKursiv[1],
                                                      td->CIcoFett[0], td->CIcoFett[1], td->CIcoGefuellt[0],
                                                      td->CIcoGefuellt[1], td->CIcoGespiegelt[0], td->CIcoGespiegelt[1]})
        dazu("TextDaten.(text data)", c, 24);
    dazu("TextDaten.TextPosX", td->TextPosX, 45);
    dazu("TextDaten.TextPosY", td->TextPosY, 45);
    dazu("TextDaten.CanvHotSpot", td->CanvHotSpot, 45);

    auto* tw = ModContCls::ContTextWkz;
    dazu("TextWkz.CanvDatTiefe", tw->CanvDatTiefe, 7);
    for (Canvas* c : tw->CIcoFrsPos)
        dazu("TextWkz.CIcoFrsPos", c, 17);
    dazu("TextWkz.CIcoSort(0)", tw->CIcoSort[0], 26);
    dazu("TextWkz.CIcoSort(1)", tw->CIcoSort[1], 27);
    dazu("TextWkz.TextTiefe", tw->TextTiefe, 28);
    dazu("TextWkz.CIcoDaten(1)", tw->CIcoDaten[1], 28);
    dazu("TextWkz.CanvAb", tw->CanvAb, 29);
    dazu("TextWkz.CanvAuf", tw->CanvAuf, 29);
    dazu("TextWkz.ListWkz", tw->ListWkz, 29);
    dazu("TextWkz.CButWkzAuswahl", tw->CButWkzAuswahl, 30);
    dazu("TextWkz.CIcoDaten(0)", tw->CIcoDaten[0], 30);
    dazu("TextWkz.TextEiltiefe", tw->TextEiltiefe, 37);
    dazu("TextWkz.CIcoDaten(2)", tw->CIcoDaten[2], 37);

    auto* gr = ModContCls::ContGruppe;
    for (QWidget* c : std::initializer_list<QWidget*>{gr->TextGrpName, gr->ListGruppe, gr->TextSkalieren, gr->CButGrpNeu,
                                                      gr->CButGrpLoeschen, gr->CButSkalieren, gr->CButDrehen,
                                                      gr->TextGrpPos[0], gr->TextGrpPos[1]})
        dazu("Gruppe.(groups)", c, 34);
    dazu("Gruppe.CButSpezWahl", gr->CButSpezWahl, 39);

    auto* p = ModContCls::ContProjekt;
    dazu("Projekt.TextPrjGroesse(0)", p->TextPrjGroesse[0], 33);
    dazu("Projekt.TextPrjGroesse(1)", p->TextPrjGroesse[1], 33);
    dazu("Projekt.TextPrjGroesse(2)", p->TextPrjGroesse[2], 32);
    dazu("Projekt.CButDrehen", p->CButDrehen, 42);
    for (QWidget* c : std::initializer_list<QWidget*>{p->TextRandOben, p->TextRandRechts, p->TextRandUnten,
                                                      p->TextRandLinks, p->CButZentrieren})
        dazu("Projekt.(borders)", c, 43);

    auto* wk = ModContCls::ContWkz;
    dazu("Werkz.TextWkzKor", wk->TextWkzKor, 32);
    dazu("Werkz.CButWkzKorEingabe", wk->CButWkzKorEingabe, 32);
    dazu("Werkz.CButWkzKorMachen", wk->CButWkzKorMachen, 32);
    auto* fw = ModContCls::ContFrsWkz;
    dazu("FrsWkz.TextWkzKor", fw->TextWkzKor, 32);
    dazu("FrsWkz.CButWkzKorEingabe", fw->CButWkzKorEingabe, 32);
    dazu("FrsWkz.CButWkzKorMachen", fw->CButWkzKorMachen, 32);
    auto* fm = ModContCls::ContFrsMenu;
    for (QWidget* c : {fm->TextMatPos[0], fm->TextMatPos[1], fm->TextTeachPos[0], fm->TextTeachPos[1]})
        dazu("FrsMenu.(positions)", c, 33);

    for (Container_KopierFeld* f : ModContCls::ContKop->ContFeld)
        dazu("KopierFeld.CanvBut", f->CanvBut, 46);

    auto* n = ModContCls::ContNutzEinteil;
    for (QWidget* c : {n->TextGesMat[0], n->TextGesMat[1], n->TextRand[0], n->TextRand[1]})
        dazu("NutzEinteil.(material)", c, 48);
    dazu("NutzEinteil.CanvPaarGedreht(0)", n->CanvPaarGedreht[0], 49);
    dazu("NutzEinteil.CanvPaarGedreht(1)", n->CanvPaarGedreht[1], 49);
    dazu("NutzEinteil.CButEckeDrehen", n->CButEckeDrehen, 49);
    dazu("NutzEinteil.TextMessen", n->TextMessen, 50);

    for (Canvas* c : ModContCls::ContMens->CButWkzAuswahl)
        dazu("Mensur.CButWkzAuswahl", c, 30);
    dazu("Gitarrenhals.CButWkzAuswahl", ModContCls::ContGH->CButWkzAuswahl, 30);
    return t;
}

// Controls the table names without a code of their own: a help drop on
// them shows nothing.
std::vector<Eintrag> OhneHilfe()
{
    auto* d = ModContCls::ContDaten;
    auto* g = ModContCls::ContGrafik;
    auto* k = ModContCls::ContKontur;
    // The contour page makes no icons 2, 5 and 6.
    return {{"Daten.CButVorschub", d->CButVorschub, 0},
            {"Daten.CButAendern", d->CButAendern, 0},
            {"Grafik.CIcoGrafik(6)", g->CIcoGrafik[6], 0},
            {"Grafik.CIcoGrafik(7)", g->CIcoGrafik[7], 0},
            {"Kontur.CIcoKontur(7)", k->CIcoKontur[7], 0}};
}

class Seiten : public HilfeFixture {
protected:
    // A disabled control takes no drop at all (the page without a project or
    // text); the drop is tried as on the page in use.
    static void AnFallen(QWidget* w)
    {
        std::vector<QWidget*> aus;
        for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
            if (!p->isEnabled() && p->testAttribute(Qt::WA_Disabled))
                aus.push_back(p);
        for (QWidget* p : aus)
            p->setEnabled(true);
        HilfeFallen(w);
        for (QWidget* p : aus)
            p->setEnabled(false);
    }
};

}

TEST_F(Seiten, EveryListedControlHasItsCodeAndItsDropOpensIt)
{
    MsgHelp& h = Hilfe();
    for (const Eintrag& e : Tabelle()) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(e.control);
        EXPECT_EQ(ModDiverses::HilfeCode(e.control), e.code);
        h.hide();
        AnFallen(e.control);
        const auto flaeche = Flaeche(e.code);
        EXPECT_EQ(h.isVisible(), flaeche.has_value()) << e.code;
        if (flaeche) {
            EXPECT_EQ(h.CanvHelp->size(), *flaeche) << e.code;
        }
    }
}

TEST_F(Seiten, UnlistedControlsTakeNoHelpDrop)
{
    MsgHelp& h = Hilfe();
    for (const Eintrag& e : OhneHilfe()) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(e.control);
        h.hide();
        AnFallen(e.control);
        EXPECT_FALSE(h.isVisible());
    }
    for (const Eintrag& e : OhneHilfe())
        EXPECT_FALSE(ModDiverses::HilfeCode(e.control)) << e.name;

    // Across the whole window, only the listed controls (and the viewports
    // of listed lists) carry a code.
    QSet<const QWidget*> gelistet;
    for (const Eintrag& e : Tabelle()) {
        gelistet.insert(e.control);
        if (auto* b = qobject_cast<QAbstractScrollArea*>(e.control))
            gelistet.insert(b->viewport());
    }
    for (const Eintrag& e : OhneHilfe())
        gelistet.insert(e.control);
    int mitCode = 0;
    for (const QWidget* w : mFenster->findChildren<QWidget*>()) {
        if (!ModDiverses::HilfeCode(w))
            continue;
        ++mitCode;
        EXPECT_TRUE(gelistet.contains(w)) << w->metaObject()->className() << " '" << w->objectName().toStdString()
                                          << "' under " << w->parentWidget()->metaObject()->className()
                                          << " has code " << *ModDiverses::HilfeCode(w);
    }
    EXPECT_GE(mitCode, int(Tabelle().size()));
}

TEST_F(Seiten, AForeignDropOnAListedControlOpensNothing)
{
    MsgHelp& h = Hilfe();
    QMimeData text;
    text.setText(QStringLiteral("12.5"));
    for (QWidget* w : std::initializer_list<QWidget*>{ModContCls::ContDaten->TextDatTiefe, ModContCls::ContKontur->CIcoKontur[3],
                                                      ModContCls::ContSort->ListWkzBereich->viewport()}) {
        QDragEnterEvent hinein(QPoint(2, 2), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &hinein);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &drop);
        EXPECT_FALSE(h.isVisible());
    }
}

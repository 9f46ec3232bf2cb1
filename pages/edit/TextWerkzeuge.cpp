// The drawing view's text tools.
#include "pages/edit/TextWerkzeuge.h"
#include "core/Canvas.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPrj.h"
#include "pages/edit/Container_Text.h"
#include "pages/edit/Container_TextDaten.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QLineEdit>
#include <QPainter>
#include <algorithm>

using ModEingabe::Sprache;
using ModText::ClassText;
using namespace Kavel::Seiten;

namespace {

// Index of the text in the project, -1 when it is not one of its texts.
int32_t Index(const ModClass::ClassPrj& prj, const std::shared_ptr<ClassText>& t)
{
    const auto it = std::find(prj.ClsText.begin(), prj.ClsText.end(), t);
    return it == prj.ClsText.end() ? -1 : int32_t(it - prj.ClsText.begin());
}

void Schwarz(QPainter* g)
{
    if (!g)
        return;
    QPen pen = g->pen();
    pen.setColor(QColor(0, 0, 0));
    pen.setStyle(Qt::SolidLine);
    g->setPen(pen);
}

void ListWkzMarkieren(int32_t wkz)
{
    Rufen(Hooks.Bearb.TextWkzListWkzMarkieren, wkz);
}

}

void TextWerkzeuge::Schweben(int32_t& letzt, QPainter* g, bool nurWkz)
{
    auto* z = ModContCls::CZ.get();
    const auto akt = ModContCls::CAktText;
    z->Z_FangeNaechsterText(ModZeich::ZeichPar.TextSortPos);
    ModZeich::MausPosAnzeigen(*z);
    const auto t = z->TextNr >= 0 ? z->CText : nullptr;
    const bool treffer = t && (!nurWkz || (akt && t->WkzNr() == akt->WkzNr()));
    ModZeich::ZeichPar.FangTextNr = treffer ? t->TextNr() : -1;
    if (!treffer) {
        if (akt)
            akt->DatenAnzeigen(true);
        return;
    }
    if (g) {
        Schwarz(g);
        t->NachZeichnen(g, 0, 0);
        t->ZeichneRahmen(g);
    }
    if (t->TextNr() != letzt) {
        letzt = t->TextNr();
        t->DatenAnzeigen(akt && akt->TextNr() == t->TextNr());
    }
}

void TextWerkzeuge::Zuruecksetzen(int32_t& letzt)
{
    letzt = -1;
    if (auto t = ModContCls::CAktText)
        t->DatenAnzeigen(true);
    ModZeich::Anzeigen();
}

void TextWerkzeuge::FktText(ModDiverses::enMaus code, QPainter* g)
{
    const auto prj = ModContCls::CPrj;
    auto* z = ModContCls::CZ.get();
    auto* cz = ModContCls::ContZeich;
    if (!prj || !z || !cz || prj->LastText() < 0)
        return;
    cz->OfsX = z->OfsMmX();
    cz->OfsY = z->OfsMmY();
    cz->SchiebeOrthogonal();
    // Drag and release move the current text, and only one of the project.
    const auto akt = ModContCls::CAktText;
    const bool aktImPrj = akt && Index(*prj, akt) >= 0 && akt->CDimKontur;

    switch (code) {
    case 15:
        Schweben(LetztTxt, g, false);
        break;
    case 1:
        if (z->TextNr < 0 || !z->CText) {
            z->MausKey = 0;
            return;
        }
        z->MausKey = 2;
        ModContCls::CAktText = z->CText;
        z->CText->DatenAnzeigen(true);
        ListWkzMarkieren(z->CText->WkzNr());
        ModZeich::Anzeigen();
        break;
    case 2: {
        if (!cz->Drag || !aktImPrj)
            return;
        cz->PosBegrenzen(*akt->CDimKontur, cz->OfsX, cz->OfsY);
        if (g) {
            Schwarz(g);
            z->Z_NachZeichnenText(g, *akt, cz->OfsX, cz->OfsY);
        }
        const int32_t px = int32_t(std::clamp<int64_t>(int64_t(akt->Pos.x) + cz->OfsX, INT32_MIN, INT32_MAX));
        const int32_t py = int32_t(std::clamp<int64_t>(int64_t(akt->Pos.y) + cz->OfsY, INT32_MIN, INT32_MAX));
        cz->MausFangAnzeigen(px, py);
        if (auto* d = ModContCls::ContTextDaten) {
            d->TextPosX->setText(ModEingabe::Fmt2(px));
            d->TextPosY->setText(ModEingabe::Fmt2(py));
        }
        if (auto* t = ModContCls::ContText)
            JetztZeigen(t);
        break;
    }
    case 12:
        if (!cz->Drag || !aktImPrj)
            return;
        LetztTxt = -1;
        cz->PosBegrenzen(*akt->CDimKontur, cz->OfsX, cz->OfsY);
        akt->Verschieben(cz->OfsX, cz->OfsY);
        z->CText.reset();
        z->TextNr = -1;
        z->MausKey = 0;
        prj->MinMaxErmitteln();
        if (auto* t = ModContCls::ContText)
            t->NeuBerechnen();
        break;
    case 16:
        Zuruecksetzen(LetztTxt);
        break;
    default:
        break;
    }
}

std::shared_ptr<ClassText> TextWerkzeuge::OrdnenVorlauf(ModDiverses::enMaus code, QPainter* g, int32_t& letzt)
{
    const auto prj = ModContCls::CPrj;
    auto* z = ModContCls::CZ.get();
    if (!prj || !z || prj->LastText() < 0)
        return nullptr;
    switch (code) {
    case 15:
        Schweben(letzt, g, true);
        return nullptr;
    case 16:
        Zuruecksetzen(letzt);
        return nullptr;
    case 1:
        break;
    default:
        return nullptr;
    }
    // A press acts on the text the last hover found.
    const auto t = z->TextNr >= 0 ? z->CText : nullptr;
    if (!t || Index(*prj, t) < 0) {
        z->MausKey = 0;
        return nullptr;
    }
    z->MausKey = 2;
    return t;
}

void TextWerkzeuge::FktTextSort(ModDiverses::enMaus code, QPainter* g)
{
    const auto t = OrdnenVorlauf(code, g, LetztTxtSort);
    if (!t)
        return;
    const auto prj = ModContCls::CPrj;
    auto* z = ModContCls::CZ.get();
    {
        const int32_t n = Index(*prj, t);
        // The text moves inside its own tool's block, whatever the current
        // text's tool is.
        const int32_t w = t->WkzNr();
        const int32_t f = prj->ErsterTextVonWkz(w);
        const int32_t l = prj->LetzterTextVonWkz(w);
        auto& v = prj->ClsText;
        auto verschieben = [&v, &t](int32_t einfuegen, int32_t entfernen) {
            v.insert(v.begin() + einfuegen, t);
            v.erase(v.begin() + entfernen);
        };
        switch (ModDiverses::ZeichFkt) {
        case 36:
            if (f < n)
                verschieben(f, n + 1);
            break;
        case 37:
            if (f < n)
                verschieben(n - 1, n + 1);
            break;
        case 38:
            if (n < l)
                verschieben(n + 2, n);
            break;
        default:
            break;
        }
        prj->NummeriereTexte();
        z->MausKey = 0;
        ModDiverses::PrjGeandert = true;
        ModContCls::CAktText = t;
        ModZeich::Anzeigen();
    }
}

void TextWerkzeuge::FktTextSortBeliebig(ModDiverses::enMaus code, QPainter* g)
{
    const auto t = OrdnenVorlauf(code, g, LetztTxtBeliebig);
    if (!t)
        return;
    const auto prj = ModContCls::CPrj;
    auto* z = ModContCls::CZ.get();
    auto& par = ModZeich::ZeichPar;
    if (par.TextSortPos == -1) {
        // The anchor: the texts clicked next follow it.
        par.TextSortPos = t->TextNr();
        Rufen(Hooks.Bearb.TextWkzLabBeliebig, Sprache(QStringLiteral("Nächsten Text"), QStringLiteral("Click on")),
              Sprache(QStringLiteral("anklicken"), QStringLiteral("next text")));
    } else {
        const auto c = ModContCls::CAktText;
        auto& v = prj->ClsText;
        const int32_t alt = Index(*prj, t);
        if (c && c != t && Index(*prj, c) >= 0) {
            // The clicked text goes directly behind the one placed before.
            v.erase(v.begin() + alt);
            const int32_t ci = Index(*prj, c);
            v.insert(v.begin() + ci + 1, t);
        }
        prj->NummeriereTexte();
        par.TextSortPos = t->TextNr();
        const int32_t nr = t->TextNr();
        const bool fertig = prj->LastText() <= nr + 1 || v[size_t(nr) + 1]->WkzNr() != t->WkzNr();
        if (fertig) {
            par.TextSortPos = -1;
            Rufen(Hooks.Bearb.TextWkzLabBeliebig, Sprache(QStringLiteral("Ersten Text"), QStringLiteral("Click on")),
                  Sprache(QStringLiteral("anklicken"), QStringLiteral("first text")));
            Rufen(Hooks.Bearb.TextWkzIndexButSort, -1);
        }
        ModDiverses::PrjGeandert = true;
    }
    ModContCls::CAktText = t;
    t->DatenAnzeigen(true);
    ListWkzMarkieren(t->WkzNr());
    ModZeich::Anzeigen();
    z->MausKey = 0;
}

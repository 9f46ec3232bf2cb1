// The text menu page.
#include "pages/edit/Container_Text.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/TextWerkzeuge.h"
#include "text/ClassText.h"
#include "text/ModText.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QStackedWidget>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

Container_Text::Container_Text(QWidget* parent) : QWidget(parent), mWerkzeuge(std::make_unique<TextWerkzeuge>())
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    PageText = new QStackedWidget(this);
    PageText->setGeometry(0, 35, 125, 465);
    PageText->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 2; ++i) {
        auto* seite = new QWidget(PageText);
        seite->setObjectName(QStringLiteral("PageText_%1").arg(i));
        PageText->addWidget(seite);
    }
    PageText->setCurrentIndex(0);

    const std::array<QRect, 2> lage = {QRect(5, 7, 48, 20), QRect(55, 7, 63, 20)};
    for (int i = 0; i < 2; ++i) {
        auto* c = new Canvas(this);
        c->setGeometry(lage[size_t(i)]);
        CButTextMenu[size_t(i)] = c;
        ButTextMenu[size_t(i)] = std::make_unique<ModClass::ClassStdButton>(c, this);
        ModClass::ButtonVerdrahten(*ButTextMenu[size_t(i)], [this, i] { CButTextMenu_MouseUp(i); });
    }

    Hooks.Bearb.IndexButTextMenu = [this](int32_t v) { setIndexButTextMenu(v); };
    Hooks.Bearb.TextSortieren = [this] { TextSortieren(); };
    Hooks.Bearb.TextSprache = [this] { SpracheEinstellen(); };
    Hooks.WerkzZiel.TextNeuBerechnen = [this] { NeuBerechnen(); };
    // A deleted text leaves another current text to be shown.
    ModClass::PrjSeiten.TextDatenAnzeigen.Hinzufuegen(this, [] {
        if (auto t = ModContCls::CAktText)
            t->DatenAnzeigen(true);
    });
    WerkzeugeAnbinden();
}

Container_Text::~Container_Text()
{
    if (ModContCls::ContText == this)
        ModContCls::ContText = nullptr;
    Hooks.Bearb.IndexButTextMenu = {};
    Hooks.Bearb.TextSortieren = {};
    Hooks.Bearb.TextSprache = {};
    Hooks.WerkzZiel.TextNeuBerechnen = {};
    ModClass::PrjSeiten.TextDatenAnzeigen.Entfernen(this);
    if (auto* z = ModContCls::ContZeich) {
        z->FktText = nullptr;
        z->FktTextSort = nullptr;
        z->FktTextSortBeliebig = nullptr;
        z->TextDatenAnzeigen = nullptr;
    }
}

void Container_Text::WerkzeugeAnbinden()
{
    auto* z = ModContCls::ContZeich;
    if (!z)
        return;
    TextWerkzeuge* w = mWerkzeuge.get();
    z->FktText = [w](ModDiverses::enMaus code, QPainter* g) { w->FktText(code, g); };
    z->FktTextSort = [w](ModDiverses::enMaus code, QPainter* g) { w->FktTextSort(code, g); };
    z->FktTextSortBeliebig = [w](ModDiverses::enMaus code, QPainter* g) { w->FktTextSortBeliebig(code, g); };
    z->TextDatenAnzeigen = [] {
        if (auto t = ModContCls::CAktText)
            t->DatenAnzeigen(true);
    };
}

void Container_Text::Event_Opening()
{
    setIndexButTextMenu(0);
    ModContCls::InitContainer(this);
}

void Container_Text::setIndexButTextMenu(int32_t v)
{
    if (v < 0 || v > 1)
        return;
    PageText->setCurrentIndex(v);
    for (int32_t i = 0; i < 2; ++i)
        ButTextMenu[size_t(i)]->setBackgroundColor(i == v ? QColor(0x40, 0xE0, 0xD0) : QColor(0xE0, 0xE0, 0xE0));
    auto& par = ModZeich::ZeichPar;
    if (v == 0) {
        par.TextWkzMarkiert = -2;
    } else if (auto t = ModContCls::CAktText) {
        // The text tool page selects the tool's row and marks the tool, or
        // marks none (-1) when the tool is not listed.
        par.TextWkzMarkiert = -1;
        Rufen(Hooks.Bearb.TextWkzListWkzMarkieren, t->WkzNr());
    }
    par.FangTextNr = -1;
    // A click order in progress ends with the tab change.
    par.TextSortPos = -1;
}

void Container_Text::CButTextMenu_MouseUp(int32_t i)
{
    setIndexButTextMenu(i);
}

void Container_Text::TextSortieren()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const ModText::TextSortErgebnis r = ModText::TextSortieren(prj->ClsText, prj->ReihenfWkzText);
    if (r.Leer)
        return;
    if (r.Umsortiert) {
        if (auto t = ModContCls::CAktText)
            t->DatenAnzeigen(true);
        ModZeich::Anzeigen();
    }
    Rufen(Hooks.Bearb.TextWkzListeSetzen, r.ListWkz);
    if (auto t = ModContCls::CAktText)
        Rufen(Hooks.Bearb.TextWkzListWkzMarkieren, t->WkzNr());
}

void Container_Text::NeuBerechnen()
{
    TextSortieren();
    const auto t = ModContCls::CAktText;
    if (t) {
        t->DatenAnzeigen(true);
        t->BerechneFrsBahn();
    }
    if (auto prj = ModContCls::CPrj)
        prj->TesteProjekt();
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
}

void Container_Text::SpracheEinstellen()
{
    ButTextMenu[0]->setCaption(Sprache(QStringLiteral("Daten"), QStringLiteral("Data")));
    ButTextMenu[1]->setCaption(Sprache(QStringLiteral("Wkz./Sort"), QStringLiteral("Tool/Sort")));
    if (auto* d = ModContCls::ContTextDaten)
        d->SpracheEinstellen();
    Rufen(Hooks.Bearb.TextWkzSprache);
}

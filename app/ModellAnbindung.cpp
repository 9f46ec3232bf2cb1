#include "app/ModellAnbindung.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassWkz.h"
#include "text/ClassFont.h"

namespace Kavel {

namespace {

ModClass::ClassWkz* Wkz(int32_t nr)
{
    if (nr < 0 || size_t(nr) >= ModContCls::ClsWkz.size())
        return nullptr;
    return ModContCls::ClsWkz[size_t(nr)].get();
}

}

void ModellAnbinden()
{
    using namespace ModDiverses;

    MaschModell.Neu = [](int32_t n) { ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(n); };
    MaschModell.Nr = [] { return ModContCls::CMas ? ModContCls::CMas->Nr : ModContCls::Cfg.LMN; };
    MaschModell.DictErstellen = [] {
        if (auto m = ModContCls::CMas)
            m->DictErstellen();
    };
    MaschModell.DictAuslesen = [] {
        if (auto m = ModContCls::CMas)
            m->DictAuslesen();
    };

    WkzModell.LastWkz = [] { return int32_t(ModContCls::ClsWkz.size()) - 1; };
    WkzModell.DictErstellen = [](int32_t nr, Dictionary& d) {
        if (auto* w = Wkz(nr))
            w->DictErstellen(d);
    };
    WkzModell.DictAuslesen = [](int32_t nr, const Dictionary& d) {
        if (auto* w = Wkz(nr))
            w->DictAuslesen(d, -1);
    };
    WkzModell.Wkz0Aktuell = [] {
        if (auto w = ModContCls::ClsWkz[0]) {
            w->SetWkzTyp(0);
            ModContCls::CWkz = w;
        }
    };
    WkzModell.Korrektur = [](int32_t nr) {
        auto* w = Wkz(nr);
        return w ? w->Korrektur() : 0;
    };
    WkzModell.KorrekturSetzen = [](int32_t nr, int32_t v) {
        if (auto* w = Wkz(nr))
            w->SetKorrektur(v);
    };
    WkzModell.mKorrekturSetzen = [](int32_t nr, int32_t v) {
        if (auto* w = Wkz(nr))
            w->mKorrektur = v;
    };
    WkzModell.KorTyp = [](int32_t nr) {
        auto* w = Wkz(nr);
        return (w && w->CMot) ? w->CMot->KorTyp : 0;
    };

    FontAnhaengen = ModText::FontAnhaengen;
    // The board's driver and the input levels are made with each machine.
    ModMaschine::LinkEinrichten();
}

}

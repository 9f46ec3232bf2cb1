#include "machine/ModMaschine.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

namespace ModMaschine {

bool PortNameGueltig(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QStringLiteral(".."));
}

QString PortPfad(const QString& name)
{
    if (!PortNameGueltig(name))
        return QString();
    QString ordner = DevOrdner;
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    return ordner + name;
}

int32_t LeseIntBereich(const ModDiverses::Dictionary& d, const QString& key, int32_t def, int32_t min, int32_t max)
{
    const int32_t v = d.intValue(key, def);
    return (v < min || v > max) ? def : v;
}

namespace {

std::shared_ptr<ModClass::ClassWkz> Wkz(int32_t nr)
{
    if (nr < 0 || nr >= int32_t(ModContCls::ClsWkz.size()))
        return nullptr;
    return ModContCls::ClsWkz[size_t(nr)];
}

}

void ModellAnmelden()
{
    if (!ModContCls::ClsWkz[0])
        ModClass::WkzTabelleErstellen();
    ModClass::WkzWechslerErstellen();

    auto& m = ModDiverses::MaschModell;
    m.Neu = [](int32_t n) { ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(n); };
    m.Nr = [] { return ModContCls::CMas ? ModContCls::CMas->Nr : 0; };
    m.DictErstellen = [] {
        if (ModContCls::CMas)
            ModContCls::CMas->DictErstellen();
    };
    m.DictAuslesen = [] {
        if (ModContCls::CMas)
            ModContCls::CMas->DictAuslesen();
    };

    auto& w = ModDiverses::WkzModell;
    w.LastWkz = [] { return int32_t(ModContCls::ClsWkz.size()) - 1; };
    w.DictErstellen = [](int32_t nr, ModDiverses::Dictionary& d) {
        if (auto t = Wkz(nr))
            t->DictErstellen(d);
    };
    w.DictAuslesen = [](int32_t nr, const ModDiverses::Dictionary& d) {
        if (auto t = Wkz(nr))
            t->DictAuslesen(d, -1);
    };
    w.Wkz0Aktuell = [] {
        ModContCls::ClsWkz[0]->SetWkzTyp(0);
        ModContCls::CWkz = ModContCls::ClsWkz[0];
    };
    w.Korrektur = [](int32_t nr) {
        auto t = Wkz(nr);
        return t ? t->Korrektur() : 0;
    };
    w.KorrekturSetzen = [](int32_t nr, int32_t v) {
        if (auto t = Wkz(nr))
            t->SetKorrektur(v);
    };
    w.mKorrekturSetzen = [](int32_t nr, int32_t v) {
        if (auto t = Wkz(nr))
            t->mKorrektur = v;
    };
    w.KorTyp = [](int32_t nr) {
        auto t = Wkz(nr);
        return t && t->CMot ? t->CMot->KorTyp : 0;
    };

    ModDiverses::Anzeige.WkzWechslerAnzeigen = [] {
        if (ModContCls::CWW)
            ModContCls::CWW->DatenAnzeigen();
    };
}

static QStringList Paare(std::initializer_list<std::pair<const char*, const char*>> paare)
{
    QStringList l;
    for (const auto& [de, en] : paare)
        l << ModEingabe::Sprache(QString::fromUtf8(de), QString::fromUtf8(en));
    return l;
}

QStringList TxtSchalterFkt()
{
    return Paare({{"Eingang normal", "Input normal"},
                  {"Eingang invertiert", "Input inverted"},
                  {"Nicht vorhanden ", "Not available "}});
}

QStringList TxtDrehzPwmAnalog()
{
    return Paare({{"Digital PWM", "Digital PWM"}, {"Analog (10V)", "Analog (10V)"}});
}

QStringList TxtInvPls()
{
    return Paare({{"Schritt PLS Positiv", "Step PLS Positiv"}, {"Schritt PLS Negativ", "Step PLS Negativ"}});
}

QStringList TxtSaegeAchse()
{
    return Paare({{"X-Achse", "X-Axis"}, {"Y-Achse", "Y-Axis"}});
}

QStringList TxtSaegeRicht()
{
    return Paare({{"Nach Minus", "Minus direction"}, {"Nach Plus", "Plus direction"}});
}

}

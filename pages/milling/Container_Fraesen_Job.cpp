// The job list: the three builders (everything of a range of tool sections,
// from a path on, one path only) and the entries they write for tool
// changes, paths, texts and the sections of a path.
#include "pages/milling/Container_Fraesen.h"

#include "app/ModContCls.h"
#include "model/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "core/ModEingabe.h"
#include "model/ClassWkzBereich.h"
#include "model/Rechenumfang.h"
#include "text/ClassText.h"

#include <algorithm>
#include <limits>

using ModMaschine::DrvBef;

namespace {

QString Eintrag(char buchstabe, int32_t nr)
{
    return QString(QLatin1Char(buchstabe)) + QLatin1Char(',') + QString::number(nr);
}

int32_t Anzahl(const std::shared_ptr<ModClass::ClassFrsCode>& liste)
{
    return liste ? int32_t(liste->FrsDat.size()) : 0;
}

int64_t Positionen(const ModClass::ClassPfad& pfad)
{
    return int64_t(Anzahl(pfad.ClsFrsBahnTasche)) + Anzahl(pfad.ClsFrsBahnSchrupp) + Anzahl(pfad.ClsFrsBahnSchlicht);
}

// What the job list holds for one copy: its paths (text strokes counted
// each) and the positions they send.
struct JobUmfang {
    int64_t Pfade = 0;
    int64_t Positionen = 0;
    void Dazu(const ModClass::ClassPfad* pfad)
    {
        ++Pfade;
        if (pfad)
            Positionen += ::Positionen(*pfad);
    }
    void Dazu(const ModText::ClassText& text)
    {
        for (const auto& p : text.ClsPfad)
            Dazu(p.get());
    }
};

}

bool Container_Fraesen::JobPasst(int32_t von, int32_t bis, bool nurAuswahl) const
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return true;
    const auto& a = Auswahl[0];
    JobUmfang jeNutzen;
    if (nurAuswahl) {
        if (a.TextNr >= 0 && a.TextNr <= prj->LastText() && prj->ClsText[size_t(a.TextNr)])
            jeNutzen.Dazu(*prj->ClsText[size_t(a.TextNr)]);
        else if (a.PfadNr >= 0 && a.PfadNr <= prj->LastPfad())
            jeNutzen.Dazu(prj->ClsPfad[size_t(a.PfadNr)].get());
    } else {
        for (int32_t s = std::max(von, 0); s <= bis && s <= LastBereich(); ++s) {
            const auto& b = ClsWkzBerFrs[size_t(s)];
            if (!b)
                continue;
            if (b->IstText) {
                for (const auto& t : prj->ClsText)
                    if (t && t->WkzNr() == b->WkzNr)
                        jeNutzen.Dazu(*t);
            } else {
                for (int32_t p = std::max(b->Von, 0); p <= b->Bis && p <= prj->LastPfad(); ++p)
                    jeNutzen.Dazu(prj->ClsPfad[size_t(p)].get());
            }
        }
    }
    // The positions the project holds already, which the run sends from.
    int64_t gehalten = 0;
    for (const auto& p : prj->ClsPfad)
        if (p)
            gehalten += Positionen(*p);
    for (const auto& t : prj->ClsText)
        if (t)
            for (const auto& p : t->ClsPfad)
                if (p)
                    gehalten += Positionen(*p);
    // Each copy's entry and each of its paths count as a path of the job.
    const int64_t nutzen = int64_t(prj->ClsNutz.size());
    const int64_t kosten = gehalten + nutzen * (jeNutzen.Pfade + 1) * ModClass::JobPfadPositionen;
    const int64_t senden = nutzen * jeNutzen.Positionen;
    const auto& grenzen = ModClass::Grenzen;
    // The run counts the positions it sends in 32 bits.
    if (kosten <= grenzen.Positionen && senden <= std::numeric_limits<int32_t>::max())
        return true;
    using ModEingabe::Sprache;
    const QString name = Sprache(QStringLiteral("Fräsen von %1 Nutzen"), QStringLiteral("Milling %1 parts")).arg(nutzen);
    const QString grund =
        kosten > grenzen.Positionen
            ? Sprache(QStringLiteral("%1 Positionen mit der Auftragsliste (höchstens %2)"),
                      QStringLiteral("%1 positions with the job list (at most %2)"))
                  .arg(kosten)
                  .arg(grenzen.Positionen)
            : Sprache(QStringLiteral("%1 Positionen zu senden (höchstens %2)"),
                      QStringLiteral("%1 positions to send (at most %2)"))
                  .arg(senden)
                  .arg(std::numeric_limits<int32_t>::max());
    ModClass::Rechnung::Melden({ModClass::Abgelehnt{name, grund, ModClass::Pruefung::Positionen, 1}});
    return false;
}

bool Container_Fraesen::JobNeu()
{
    // The list of a run under way is not rewritten.
    if (LaufAktiv())
        return false;
    DrvBef.clear();
    LetztWkzNr = -1;
    ClsFrsPfad.clear();
    ModMaschine::AnzahlPosGefraest = 0;
    return true;
}

void Container_Fraesen::JobAbschliessen()
{
    DrvBef << QStringLiteral("E,0") << QStringLiteral("L,0");
    F_Starten();
}

void Container_Fraesen::FraesenAbschnitt(const std::shared_ptr<ModClass::ClassPfad>& pfad, int32_t start)
{
    if (!pfad)
        return;
    const std::shared_ptr<ModClass::ClassFrsCode> listen[3] = {pfad->ClsFrsBahnTasche, pfad->ClsFrsBahnSchrupp,
                                                               pfad->ClsFrsBahnSchlicht};
    for (int32_t s = 0; s < 3; ++s) {
        // Finishing is written whatever the start; the others only from it on.
        if (s < 2 && start > s)
            continue;
        const int32_t n = Anzahl(listen[s]);
        if (n == 0)
            continue;
        DrvBef << Eintrag('F', s);
        ModMaschine::AnzahlPosGefraest += n;
    }
}

void Container_Fraesen::FrsCode_WkzWechsel(int32_t wkz)
{
    if (wkz == LetztWkzNr)
        return;
    if (LetztWkzNr >= 0)
        DrvBef << QStringLiteral("E,0");
    LetztWkzNr = wkz;
    DrvBef << Eintrag('W', wkz);
}

void Container_Fraesen::FrsCode_Pfad(const std::shared_ptr<ModClass::ClassPfad>& pfad, int32_t start)
{
    ClsFrsPfad.push_back(pfad);
    DrvBef << Eintrag('P', int32_t(ClsFrsPfad.size()) - 1);
    FraesenAbschnitt(pfad, start);
}

void Container_Fraesen::FrsCode_Text(const ModText::ClassText& text)
{
    for (const auto& pfad : text.ClsPfad)
        FrsCode_Pfad(pfad, 0);
}

void Container_Fraesen::FraesenWkzBereich()
{
    if (!JobNeu())
        return;
    const auto prj = ModContCls::CPrj;
    const auto a = Auswahl[0];
    if (!JobPasst(a.CwbVon, a.CwbBis, false))
        return;
    for (int32_t s = a.CwbVon; prj && s <= a.CwbBis; ++s) {
        if (s < 0 || s > LastBereich() || !ClsWkzBerFrs[size_t(s)])
            continue;
        const auto b = ClsWkzBerFrs[size_t(s)];
        for (int32_t c = 0; c <= prj->LastNutz(); ++c) {
            DrvBef << Eintrag('N', c);
            FrsCode_WkzWechsel(b->WkzNr);
            if (b->IstText) {
                for (const auto& t : prj->ClsText)
                    if (t && t->WkzNr() == b->WkzNr)
                        FrsCode_Text(*t);
            } else {
                for (int32_t p = std::max(b->Von, 0); p <= b->Bis && p <= prj->LastPfad(); ++p)
                    FrsCode_Pfad(prj->ClsPfad[size_t(p)], 0);
            }
        }
    }
    JobAbschliessen();
}

void Container_Fraesen::FraesenAbHier()
{
    if (LaufAktiv())
        return;
    const auto a = Auswahl[0];
    AbFrsAbschnitt = a.FrsAbschnitt;
    JobNeu();
    // At most every section from the start on, on every copy.
    if (!JobPasst(0, LastBereich(), false))
        return;
    const auto prj = ModContCls::CPrj;
    bool gefunden = false;
    for (int32_t s = 0; prj && s <= LastBereich(); ++s) {
        const auto b = ClsWkzBerFrs[size_t(s)];
        if (!b)
            continue;
        for (int32_t c = 0; c <= prj->LastNutz(); ++c) {
            if (b->IstText) {
                for (const auto& t : prj->ClsText) {
                    if (!t || t->WkzNr() != b->WkzNr)
                        continue;
                    if (!gefunden && c == a.NutzNr && s == a.CwbVon && t->TextNr() == a.TextNr)
                        gefunden = true;
                    if (!gefunden)
                        continue;
                    FrsCode_WkzWechsel(t->WkzNr());
                    DrvBef << Eintrag('N', c);
                    FrsCode_Text(*t);
                    AbFrsAbschnitt = 0;
                }
            } else {
                for (int32_t p = std::max(b->Von, 0); p <= b->Bis && p <= prj->LastPfad(); ++p) {
                    if (!gefunden && c == a.NutzNr && s == a.CwbVon && p == a.PfadNr)
                        gefunden = true;
                    if (!gefunden)
                        continue;
                    const auto pfad = prj->ClsPfad[size_t(p)];
                    DrvBef << Eintrag('N', c);
                    FrsCode_WkzWechsel(pfad ? pfad->WkzNr() : 0);
                    FrsCode_Pfad(pfad, AbFrsAbschnitt);
                    AbFrsAbschnitt = 0;
                }
            }
        }
    }
    JobAbschliessen();
}

void Container_Fraesen::FraesenNurDieserPfad()
{
    if (!JobNeu())
        return;
    const auto prj = ModContCls::CPrj;
    const auto a = Auswahl[0];
    const auto b = a.CwbVon >= 0 && a.CwbVon <= LastBereich() ? ClsWkzBerFrs[size_t(a.CwbVon)] : nullptr;
    if (!JobPasst(a.CwbVon, a.CwbVon, true))
        return;
    for (int32_t c = 0; prj && c <= prj->LastNutz(); ++c) {
        DrvBef << Eintrag('N', c);
        if (!b || b->WkzNr == 0)
            continue;
        FrsCode_WkzWechsel(b->WkzNr);
        if (a.TextNr >= 0) {
            if (a.TextNr <= prj->LastText() && prj->ClsText[size_t(a.TextNr)])
                FrsCode_Text(*prj->ClsText[size_t(a.TextNr)]);
        } else if (a.PfadNr >= 0 && a.PfadNr <= prj->LastPfad()) {
            FrsCode_Pfad(prj->ClsPfad[size_t(a.PfadNr)], a.FrsAbschnitt);
        }
    }
    JobAbschliessen();
}

int32_t Container_Fraesen::ErmittleCwbVonPfad(int32_t pfadNr) const
{
    for (int32_t k = 0; k <= LastBereich(); ++k) {
        const auto& b = ClsWkzBerFrs[size_t(k)];
        if (b && !b->IstText && b->Von <= pfadNr && pfadNr <= b->Bis)
            return k;
    }
    return -1;
}

int32_t Container_Fraesen::ErmittleCwbVonText(int32_t textNr) const
{
    const auto prj = ModContCls::CPrj;
    if (!prj || textNr < 0 || textNr > prj->LastText() || !prj->ClsText[size_t(textNr)])
        return -1;
    const int32_t wkz = prj->ClsText[size_t(textNr)]->WkzNr();
    for (int32_t k = 0; k <= LastBereich(); ++k) {
        const auto& b = ClsWkzBerFrs[size_t(k)];
        if (b && b->IstText && b->WkzNr == wkz)
            return k;
    }
    return -1;
}

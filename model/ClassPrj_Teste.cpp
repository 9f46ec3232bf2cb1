// The project check run and the checks of the material: whether the material
// lies within the machine's travel, has a height and a perforation above its
// bottom, and whether the groups and texts lie on it.
#include "model/ClassPrj_Teste.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"

#include <algorithm>

namespace ModClass {

using ModEingabe::FehlerAdd;
using ModEingabe::Sprache;

void PrjTesten()
{
    if (auto p = ModContCls::CPrj)
        p->TesteProjekt();
}

void ClassPrj::TesteProjekt()
{
    // The checks judge the project as it stands, whatever changed it: the
    // boxes they read are gathered anew from the tool paths as computed, and
    // the sheet of a one-copy layout follows the project's size (a fret board
    // grows with its slots) without waiting for the nesting page.
    BoxenErmitteln();
    if (this == ModContCls::CPrj.get() && PrjSeiten.NutzProjektFolgen)
        PrjSeiten.NutzProjektFolgen();
    ModEingabe::Fehler.clear();
    TestFelder = TestFelderStruct{};
    // Each check runs only when all before it passed; the magazine check is
    // the last, so its result decides nothing more.
    if (Teste_Material() && Teste_PfadWkz() && Teste_PfadTiefe() && Teste_PasstAufMat()
        && Teste_PasstAufMaschine())
        Teste_Magazin();
    TestFelderAnzeigen(TestFelder);
    AbgelehnteListen();
    ModDiverses::TestErgebnissAnzeigen();
}

void ClassPrj::AbgelehnteListen() const
{
    auto& h = ModEingabe::Hinweise;
    h.clear();
    if (!Abgelehnte.empty()) {
        h.append(QStringLiteral(",\t")
                 + Sprache(QStringLiteral("--- Nicht berechnet, nicht gefräst ---"),
                           QStringLiteral("--- Not computed, not milled ---")));
        for (const QString& z : AblehnungsZeilen(Abgelehnte))
            h.append(QStringLiteral(",\t") + z);
    }
}

// ---- material against travel, height and perforation ----

bool ClassPrj::Teste_Material()
{
    using enum enFeldFarbe;
    bool ok = true;
    auto& f = TestFelder;
    // Without a machine there is no travel to compare with.
    const auto mas = ModContCls::CMas;
    // The check never moves the material: a position the user set stays
    // where it is, and a material that does not fit there is a finding
    // until it fits. Sums in 64 bit, so large values cannot wrap into a fit.
    for (size_t a = 0; a < 2; ++a) {
        const int64_t weg = mas ? int64_t(mas->VerfahrWeg(int32_t(a))) : 0;
        const int64_t ende = int64_t(MatPos[a]) + int64_t(GesMat[a]);
        f.PrjGroesse[a] = Weiss;
        f.MatPos[a] = Weiss;
        f.GesMat[a] = Weiss;
        f.NutzFelder[a] = Weiss;
        if (!mas || ende <= weg)
            continue;
        ok = false;
        const QString achse = ModEingabe::TxtAchse.value(qsizetype(a));
        if (int64_t(GesMat[a]) <= weg) {
            // The material would fit the travel, only not from where it lies:
            // the position is what mends it, on the milling menu.
            f.MatPos[a] = Gelb;
            FehlerAdd(QStringLiteral("H3"), QString(),
                      Sprache(QStringLiteral("Material-Position "), QStringLiteral("Material position ")) + achse
                          + QLatin1Char(' ') + ModEingabe::Fmt2Weit(MatPos[a])
                          + Sprache(QStringLiteral(" : Material bis "), QStringLiteral(" : material up to "))
                          + ModEingabe::Fmt2Weit(ende) + Sprache(QStringLiteral(" > Verfahrweg "), QStringLiteral(" > travel "))
                          + ModEingabe::Fmt2Weit(weg));
            FehlerAdd(QString(), QString(), QString());
            continue;
        }
        // The material alone is longer than the travel: no position mends
        // it. Named with the travel it exceeds.
        f.TesteNutzen[a] = true;
        f.GesMat[a] = Gelb;
        f.PrjGroesse[a] = Gelb;
        f.NutzFelder[a] = Unveraendert;
        FehlerAdd(QStringLiteral("H5 M0"), QString(),
                  Sprache(QStringLiteral("Material außerhalb Verfahrweg  "),
                          QStringLiteral("Material outside travel range  "))
                      + achse);
        FehlerAdd(QStringLiteral("H5 M0"), QString(),
                  QStringLiteral("   Material ") + ModEingabe::Fmt2Weit(GesMat[a])
                      + Sprache(QStringLiteral(" > Verfahrweg "), QStringLiteral(" > travel ")) + ModEingabe::Fmt2Weit(weg));
        // A fret board is as long as its layout: the fret list shortens it.
        if (HatSpezFkt == 1 || HatSpezFkt == 2)
            FehlerAdd(QStringLiteral("H6"), QString(),
                      Sprache(QStringLiteral("   > Bundliste : Anzahl Bünde / Mensur"),
                              QStringLiteral("   > Fret list : Number of slots / Scale")));
        FehlerAdd(QStringLiteral("H1 B0"), QString(),
                  Sprache(QStringLiteral("   > [Bearbeiten][Projekt] : Prj-Größe"),
                          QStringLiteral("   > [Edit][Project] : Project size")));
        FehlerAdd(QStringLiteral("H2 N0"), QString(),
                  Sprache(QStringLiteral("   > [Nutzen][Einteilen] : Mat-Größe / Ränder / Nutzen"),
                          QStringLiteral("   > [Part][Define] : Material size / Borders / Part")));
        FehlerAdd(QString(), QString(), QString());
    }

    if (GroesseZ != 0) {
        f.PrjGroesse[2] = Weiss;
    } else {
        FehlerAdd(QStringLiteral("H1 B0"), QString(),
                  Sprache(QStringLiteral("Keine Projekt-Höhe !"), QStringLiteral("No project height !")));
        f.PrjGroesse[2] = Gelb;
        ok = false;
    }

    if (GroesseZ > PerforTiefe || GroesseZ < 1) {
        f.PerforTiefe = Weiss;
    } else {
        FehlerAdd(QStringLiteral("H1 B1 P1"), QString(),
                  Sprache(QStringLiteral("Perforation zu tief !"), QStringLiteral("Perforation too deep !")));
        f.PerforTiefe = Gelb;
        ok = false;
    }
    return ok;
}

// ---- groups and texts on the material ----

namespace {

// Outside the material area 0..X by 0..Y; an edge on the material's edge is
// inside, and so is an empty box.
bool Ausserhalb(const ClassMinMax* b, int32_t x, int32_t y)
{
    if (!b)
        return false;
    return x < b->Rechts || b->Links < 0 || y < b->Oben || b->Unten < 0;
}

// Adds to `box` what border type `randTyp` measures of a path the run cuts:
// 0 its milled area, 1 its contour. A path only drawn (tool 0 or a contour
// tool) is cut nowhere, so it lies nowhere on the material.
void GeschnittenDazu(ClassMinMax& box, int32_t randTyp, const ClassPfad& p)
{
    if (!p.WirdGeschnitten())
        return;
    if (const ClassMinMax* b = randTyp == 0 ? p.CDimFrsBahn.get() : p.CDimKontur.get())
        box.DimErweitern(*b);
}

}

ClassMinMax ClassPrj::AufMatBox(const ClassGruppe& g) const
{
    // A group is judged by what the run cuts of it: its paths with a cutting
    // tool, not the box of everything it draws.
    ClassMinMax box;
    box.Init();
    for (const auto& p : ClsPfad)
        if (p && g.IstMitglied(*p))
            GeschnittenDazu(box, RandTyp, *p);
    return box;
}

ClassMinMax ClassPrj::AufMatBox(const ModText::ClassText& t) const
{
    // A text is judged by what the run cuts of it: its strokes, each as any
    // path is, not by its layout box, which leaves out descenders and dots.
    ClassMinMax striche;
    striche.Init();
    for (const auto& s : t.ClsPfad)
        if (s)
            GeschnittenDazu(striche, RandTyp, *s);
    return striche;
}

ClassMinMax ClassPrj::AufMatBox() const
{
    ClassMinMax box;
    box.Init();
    for (const auto& g : ClsGrp)
        if (g && g->IstSpezFkt == 0)
            box.DimErweitern(AufMatBox(*g));
    for (const auto& t : ClsText)
        if (t)
            box.DimErweitern(AufMatBox(*t));
    return box;
}

bool ClassPrj::Teste_PasstAufMat()
{
    using enum enFeldFarbe;
    auto& f = TestFelder;
    auto groesseGelb = [&] {
        f.PrjGroesse[0] = Gelb;
        f.PrjGroesse[1] = Gelb;
    };

    Teste::Kopf kopfGrp(Sprache(QStringLiteral("--- Projekt/Gruppe außerhalb Material ---"),
                                QStringLiteral("--- Project/Group outside of material ---")));
    for (const auto& g : ClsGrp) {
        if (!g || g->IstSpezFkt != 0)
            continue;
        const ClassMinMax box = AufMatBox(*g);
        if (!Ausserhalb(&box, GroesseX(), GroesseY()))
            continue;
        kopfGrp.Melden();
        FehlerAdd(QStringLiteral("H1 B0"), g->GrpNr == 0 ? QStringLiteral("G0") : QString(),
                  Sprache(QStringLiteral("Materialgröße oder Rand"), QStringLiteral("Material size or border")));
        groesseGelb();
        if (g->GrpNr >= 1)
            FehlerAdd(QStringLiteral("H1 B2"), QStringLiteral("G") + QString::number(g->GrpNr), g->GrpName);
    }
    if (!kopfGrp.Offen())
        return false;

    Teste::Kopf kopfText(Sprache(QStringLiteral("--- Text außerhalb Material ---"),
                                 QStringLiteral("--- Text outside of material ---")));
    for (const auto& t : ClsText) {
        if (!t)
            continue;
        const ClassMinMax striche = AufMatBox(*t);
        if (!Ausserhalb(&striche, GroesseX(), GroesseY()))
            continue;
        kopfText.Melden();
        FehlerAdd(QStringLiteral("H1 B0"), QString(), Sprache(QStringLiteral("Materialgröße"), QStringLiteral("Material size")));
        groesseGelb();
        FehlerAdd(QStringLiteral("H1 B3 T0"), QStringLiteral("T") + QString::number(t->TextNr()),
                  QStringLiteral("Text : ") + t->Txt);
    }
    if (!kopfText.Offen())
        return false;

    f.PrjGroesse[0] = Weiss;
    f.PrjGroesse[1] = Weiss;
    return true;
}

}

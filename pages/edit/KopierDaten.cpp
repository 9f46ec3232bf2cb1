// The copy-data rows and the carrying over of a change.
#include "pages/edit/KopierDaten.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"

using ModClass::ClassPfad;
using ModEingabe::Fmt2;
using ModEingabe::Sprache;

namespace KopierDaten {

namespace {

QString Eintrag(const QStringList& liste, int32_t i)
{
    return liste.value(i);
}

QString WkzName(int32_t nr)
{
    if (nr < 0 || size_t(nr) >= ModContCls::ClsWkz.size() || !ModContCls::ClsWkz[size_t(nr)])
        return {};
    return ModContCls::ClsWkz[size_t(nr)]->Name();
}

}

int32_t Feld(const ClassPfad& p, int32_t zeile)
{
    switch (zeile) {
    case 0: return p.WkzNr();
    case 1: return p.mWkzTiefe;
    case 2: return p.mWkzAbstechen;
    case 3: return p.WkzEilTiefe;
    case 4: return p.mWkzSchlichtXY;
    case 5: return p.mWkzSchlichtZ;
    case 6: return p.WkzVorschubProz;
    case 7: return p.Tasche;
    case 8: return p.WkzFrsPos;
    case 9: return p.mWkzEckeAbrunden;
    case 10: return p.mWkzEckeInnen;
    case 11: return p.mWkzNachBearb;
    case 12: return p.mWkzGanzSchlichtXY;
    default: return 0;
    }
}

void FeldSetzen(ClassPfad& p, int32_t zeile, int32_t wert)
{
    switch (zeile) {
    case 0: p.SetWkzNr(wert); break;
    case 1: p.mWkzTiefe = wert; break;
    case 2: p.mWkzAbstechen = wert; break;
    case 3: p.WkzEilTiefe = wert; break;
    case 4: p.mWkzSchlichtXY = wert; break;
    case 5: p.mWkzSchlichtZ = wert; break;
    case 6: p.WkzVorschubProz = wert; break;
    case 7: p.Tasche = wert; break;
    case 8: p.WkzFrsPos = wert; break;
    case 9: p.mWkzEckeAbrunden = wert; break;
    case 10: p.mWkzEckeInnen = wert; break;
    case 11: p.mWkzNachBearb = wert; break;
    case 12: p.mWkzGanzSchlichtXY = wert; break;
    default: break;
    }
}

bool Nimmt(const ClassPfad& p, int32_t zeile)
{
    if (zeile == 7)
        return p.PfadTyp == 1;
    if (zeile == 4 || (zeile >= 8 && zeile <= 12))
        return p.PfadTyp != 2;
    return zeile >= 0 && zeile <= 12;
}

QString WertText(const ClassPfad& p, int32_t zeile)
{
    switch (zeile) {
    case 0: return WkzName(p.WkzNr());
    case 1: return Fmt2(p.WkzTiefe());
    case 2: return ModEingabe::Fmt2Genau(p.WkzAbstechen());
    case 3: return Fmt2(p.WkzEilTiefe);
    case 4: return Fmt2(p.WkzSchlichtXY());
    case 5: return Fmt2(p.WkzSchlichtZ());
    case 6: return QString::number(p.WkzVorschubProz) + QStringLiteral(" %");
    case 7: return Eintrag(ModEingabe::TxtTascheTyp, p.Tasche);
    case 8: return ModDiverses::TxtFrsPos(p.WkzFrsPos);
    case 9: return Fmt2(p.WkzEckeAbrunden());
    case 10: return Eintrag(ModEingabe::TxtEinAus, p.WkzEckeInnen());
    case 11: return Eintrag(ModEingabe::TxtNachBearbKurz, p.WkzNachBearb());
    case 12: return Eintrag(ModEingabe::TxtGanzSchlichtXY, p.WkzGanzSchlichtXY());
    default: return {};
    }
}

int32_t Marke(const ClassPfad& p, int32_t zeile)
{
    switch (zeile) {
    case 0: return KeineMarke;
    case 3:
    case 6:
    case 7:
    case 8: return 0;
    default: return Feld(p, zeile);
    }
}

QString Kuerzen(QString text)
{
    while (text.size() > 9) {
        const qsizetype i = text.indexOf(QLatin1Char(' '));
        if (i < 0)
            break;
        text.remove(i, 1);
    }
    return text;
}

void Kopieren(const ClassPfad& quelle, ClassPfad& ziel, const Flags& chk, bool taschen)
{
    for (int32_t z = 0; z < Zeilen; ++z)
        if (chk[size_t(z)] == 1 && Nimmt(ziel, z))
            FeldSetzen(ziel, z, Feld(quelle, z));
    ziel.BerechneFrsBahn();
    if (taschen && chk[7] == 1 && ModContCls::CPrj)
        ModContCls::CPrj->RefreshTaschen();
}

QString WieWkz(int32_t wert)
{
    if (wert == -1)
        return Sprache(QStringLiteral("'Wie Wkz'"), QStringLiteral("'Like tool'"));
    return Fmt2(wert);
}

QString TxtFreiFraes(int32_t wert, const ClassPfad& aktPfad)
{
    if (wert == -1) {
        const bool ein = aktPfad.CWkz && aktPfad.CWkz->VorgEckeInnen != 0;
        return ein ? Sprache(QStringLiteral("Wkz. Ein"), QStringLiteral("Tool On"))
                   : Sprache(QStringLiteral("Wkz. Aus"), QStringLiteral("Tool Off"));
    }
    if (wert == 0)
        return Sprache(QStringLiteral("Immer Aus"), QStringLiteral("Always Off"));
    return Sprache(QStringLiteral("Immer Ein"), QStringLiteral("Always On"));
}

QString AendernWert(int32_t zeile, int32_t wert, const ClassPfad& aktPfad)
{
    switch (zeile) {
    case 0: return WkzName(wert);
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 9: return WieWkz(wert);
    case 6: return QString::number(wert) + QLatin1Char('%');
    case 8: return ModDiverses::TxtFrsPos(wert);
    case 10: return TxtFreiFraes(wert, aktPfad);
    // The option tables of these two rows have no entry for "taken from the
    // tool"; it reads like the numeric rows.
    case 11: return wert == -1 ? WieWkz(wert) : Eintrag(ModEingabe::TxtNachBearbKurz, wert);
    case 12: return wert == -1 ? WieWkz(wert) : Eintrag(ModEingabe::TxtGanzSchlichtXY, wert);
    default: return {};
    }
}

QString AendernFrage(const Aenderung& a, const ClassPfad& aktPfad)
{
    const QString& cr = ModDiverses::KeyStrCR;
    QString t = Sprache(QStringLiteral("Daten Ändern : "), QStringLiteral("Value change : "))
        + ModEingabe::TxtKopieren.value(a.Nr) + cr + Sprache(QStringLiteral(" Von "), QStringLiteral(" from "));
    const bool mitText = a.Nr >= 0 && a.Nr <= 12 && a.Nr != 7;
    if (mitText)
        t += AendernWert(a.Nr, a.Alt, aktPfad) + Sprache(QStringLiteral(" nach "), QStringLiteral(" to "))
            + AendernWert(a.Nr, a.Neu, aktPfad);
    return t + cr + cr
        + Sprache(QStringLiteral("Datenänderung bei allen Pfaden mit gleichem Werkzeug vornehmen ?"),
                  QStringLiteral("Make data change on all paths with the same tool ?"));
}

void DatenAendern(const Aenderung& a, const ClassPfad& aktPfad, ClassPfad& ziel)
{
    if (a.Nr == 0) {
        if (ziel.WkzNr() == a.Alt) {
            ziel.SetWkzNr(a.Neu);
            ziel.BerechneFrsBahn();
        }
        return;
    }
    if (a.Nr < 1 || a.Nr > 12 || ziel.WkzNr() != aktPfad.WkzNr())
        return;
    if (Nimmt(ziel, a.Nr) && Feld(ziel, a.Nr) == a.Alt)
        FeldSetzen(ziel, a.Nr, a.Neu);
    ziel.BerechneFrsBahn();
}

}

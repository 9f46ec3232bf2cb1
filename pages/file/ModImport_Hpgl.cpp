// The HPGL reader: the pen's strokes of a plot file become open paths of the
// current project, in plotter units of 25 µm, each with its pen number or with
// the tool that a tool comment of the file chose; then the pipeline runs.
#include "pages/file/ModImport.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "pages/file/ImportText.h"
#include "model/ClassWkz.h"

#include <QByteArrayView>
#include <charconv>
#include <limits>
#include <cmath>
#include <cstring>
#include <optional>

namespace ModImport {

namespace {

using ModClass::ClassPfad;

using intern::Trimmen;

// A field as a number: what it begins with that reads as a number; 0 when
// it begins with none, NaN when that number lies beyond a double's range.
double Zahl(QByteArrayView z)
{
    z = Trimmen(z);
    if (!z.isEmpty() && z[0] == '+')
        z = z.sliced(1);
    double v = 0;
    const auto [p, ec] = std::from_chars(z.data(), z.data() + z.size(), v);
    if (ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::quiet_NaN();
    if (ec != std::errc() || p == z.data())
        return 0;
    return v;
}

// A field as a whole number: the number written, cut toward zero and held
// within 32 bits; a field that is no number gives 0.
int32_t Ganz(QByteArrayView z)
{
    return ModMathe::TruncInt(Zahl(z));
}

// A coordinate in plotter units as whole micrometres; none when it is no
// finite number or lies beyond 32-bit micrometres.
std::optional<int32_t> Mikrometer(QByteArrayView z)
{
    const double v = Zahl(z);
    if (!std::isfinite(v))
        return std::nullopt;
    const double um = std::trunc(std::trunc(v) * double(25.0f));
    if (!(um >= -2147483648.0 && um <= 2147483647.0))
        return std::nullopt;
    return int32_t(um);
}

class HpglLeser {
public:
    HpglLeser()
        : mPrj(*ModContCls::CPrj)
    {
    }
    LeseErgebnis Lesen(const QByteArray& inhalt);

private:
    void Befehl(QByteArrayView b);
    void PfadOeffnen();
    void VecAnhaengen(int32_t x, int32_t y);
    void WkzKommentar(QByteArrayView b);

    ModClass::ClassPrj& mPrj;
    int64_t mAnzVec = 0;
    // Commands passed over for a position beyond 32-bit micrometres.
    int32_t mUngueltig = 0;
    bool mVoll = false;
    bool mOffen = false;
    int32_t mStift = 0;
    bool mPosGegeben = false;
    ModDiverses::PosStruct mPos;
    ModDiverses::PosStruct mStiftPos;
};

void HpglLeser::PfadOeffnen()
{
    if (mPrj.LastPfad() + 1 >= Grenzen.Pfade) {
        mVoll = true;
        return;
    }
    mOffen = true;
    auto p = mPrj.AddPfad();
    Zustand.CPfad = p;
    VecAnhaengen(mStiftPos.x, mStiftPos.y);
    if (mStift <= -1) {
        p->ImpFarbNr = -1;
        // "SP" takes any number: the lowest one has no negative in 32 bits
        // and is no tool anyway (tool 0, as for every number beyond the table).
        p->SetWkzNr(mStift == std::numeric_limits<int32_t>::min() ? 0 : -mStift);
    } else {
        p->ImpFarbNr = mStift;
    }
}

void HpglLeser::VecAnhaengen(int32_t x, int32_t y)
{
    if (!Zustand.CPfad)
        return;
    if (mAnzVec + 1 > Grenzen.Vec) {
        mVoll = true;
        return;
    }
    auto v = std::make_shared<ModClass::ClassVector>();
    v->X = x;
    v->Y = y;
    Zustand.CPfad->CVec.push_back(std::move(v));
    ++mAnzVec;
}

void HpglLeser::WkzKommentar(QByteArrayView b)
{
    const QByteArrayView rest = Trimmen(b.sliced(1));
    const qsizetype doppel = rest.indexOf(':');
    const QByteArrayView teil0 = doppel < 0 ? rest : rest.first(doppel);
    const int32_t durchmesser = ModEingabe::StrToInt(QString::fromLatin1(teil0));
    const int32_t r = ModMathe::TruncInt(double(durchmesser) * 0.5);
    // Without a kind there is nothing to search.
    if (r == 0 || doppel < 0)
        return;
    QByteArrayView art = rest.sliced(doppel + 1);
    if (const qsizetype weiter = art.indexOf(':'); weiter >= 0)
        art = art.first(weiter);
    int32_t typ = 0, ersatz = 0;
    auto ist = [&](const char* n) { return art.compare(QByteArrayView(n), Qt::CaseInsensitive) == 0; };
    if (ist("Rubout"))
        typ = 1;
    else if (ist("Isolate"))
        typ = 2;
    else if (ist("Drill") || ist("Fiducial"))
        typ = 4, ersatz = 1;
    else
        return;
    auto suchen = [&](int32_t t) {
        QString zeile;
        for (const auto& w : ModContCls::ClsWkz) {
            if (!w || w->WkzTyp() != t)
                continue;
            const double rad = double(w->Radius);
            if (rad < 0.95 * double(r) || rad > 1.05 * double(r))
                continue;
            if (zeile.isEmpty()) {
                mStift = -w->WkzNr;
                zeile = QString::number(w->WkzNr);
            } else {
                zeile += u';' + QString::number(w->WkzNr);
            }
        }
        if (!zeile.isEmpty())
            Zustand.WkzTab << zeile;
        return !zeile.isEmpty();
    };
    if (!suchen(typ) && ersatz != 0)
        suchen(ersatz);
}

void HpglLeser::Befehl(QByteArrayView b)
{
    // The fields of every command: exactly two make a position; one field,
    // an empty parameter text included, clears it.
    // A position that is no finite number or lies beyond 32-bit micrometres
    // would be held at the edge of the range and stretch the drawing to
    // kilometres: its command is passed over whole and counted.
    const QByteArrayView param = b.size() > 2 ? Trimmen(b.sliced(2)) : QByteArrayView();
    const qsizetype komma = param.indexOf(',');
    if (komma < 0) {
        mPosGegeben = false;
    } else if (param.sliced(komma + 1).indexOf(',') < 0) {
        const auto x = Mikrometer(param.first(komma));
        const auto y = Mikrometer(param.sliced(komma + 1));
        if (!x || !y) {
            ++mUngueltig;
            return;
        }
        mPos = {*x, *y};
        mPosGegeben = true;
    }
    const QByteArrayView name = b.first(std::min<qsizetype>(2, b.size()));
    auto ist = [&](const char* n) { return name.compare(QByteArrayView(n), Qt::CaseInsensitive) == 0; };
    if (ist("PA")) {
        if (mPosGegeben) {
            if (mOffen)
                VecAnhaengen(mPos.x, mPos.y);
            mStiftPos = mPos;
        }
    } else if (ist("PD")) {
        if (!mOffen)
            PfadOeffnen();
        if (mPosGegeben)
            VecAnhaengen(mPos.x, mPos.y);
        mStiftPos = mPos;
    } else if (ist("CI")) {
        if (!mOffen)
            PfadOeffnen();
        if (Zustand.CPfad && !Zustand.CPfad->CVec.empty()) {
            const auto& l = *Zustand.CPfad->CVec.back();
            VecAnhaengen(l.X, l.Y);
        }
        mOffen = false;
        mStiftPos = mPos;
    } else if (ist("PU")) {
        mOffen = false;
        mStiftPos = mPos;
    } else if (ist("SM") || ist("SI") || ist("LB")) {
    } else if (ist("SP")) {
        mStift = Ganz(param);
    } else if (!b.isEmpty() && b[0] == '*') {
        WkzKommentar(b);
    }
}

LeseErgebnis HpglLeser::Lesen(const QByteArray& inhalt)
{
    // The lines, trimmed, run together into one text: line breaks neither end
    // nor separate commands.
    QByteArray text;
    text.reserve(inhalt.size());
    const char* p = inhalt.constData();
    const char* ende = p + inhalt.size();
    while (p < ende) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(ende - p)));
        const char* e = lf ? lf : ende;
        const QByteArrayView z = Trimmen(QByteArrayView(p, e - p));
        text.append(z.data(), z.size());
        p = lf ? lf + 1 : ende;
    }
    qsizetype anf = 0;
    while (anf <= text.size() && !mVoll) {
        qsizetype semi = text.indexOf(';', anf);
        if (semi < 0)
            semi = text.size();
        Befehl(QByteArrayView(text.constData() + anf, semi - anf));
        anf = semi + 1;
    }
    if (mVoll)
        return ZuGrossErgebnis();
    mPrj.ImportFormat = 2;
    if (LeseErgebnis zuGross = ImportSortieren(); zuGross.Status != enLeseStatus::Gelesen)
        return zuGross;
    QStringList de, en;
    UnbrauchbareNotieren(mUngueltig, de, en);
    const LeseErgebnis erg{enLeseStatus::Gelesen, de.join(u'\r'), en.join(u'\r')};
    if (NichtsGelesen(mPrj))
        return NichtsGelesenErgebnis(erg);
    return erg;
}

}

LeseErgebnis HpglLesen(const QByteArray& inhalt)
{
    if (!ModContCls::CPrj)
        return {enLeseStatus::Fehler, {}, {}};
    Zustand.CPfad.reset();
    HpglLeser l;
    return l.Lesen(inhalt);
}

}

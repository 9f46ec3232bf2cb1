// The project file: the writer, the reader with its tool pass, and the merge
// of another project as a group.
#include "model/ClassPrj.h"

#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassWkz.h"
#include "model/ModNutzen.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"
#include "text/ModText.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

namespace ModClass {

namespace {

QString Jetzt()
{
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// The bytes of the file a dictionary is written to: each line its key, the
// colon, its value and the line feed.
int64_t DateiBytes(const ModDiverses::Dictionary& d)
{
    int64_t n = 0;
    for (qsizetype i = 0; i < d.size(); ++i)
        n += d.keyUtf8(i).size() + d.valueUtf8(i).size() + 2;
    return n;
}

QString HilfLinText(const std::array<int32_t, 5>& zeile)
{
    QString s;
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            s += u',';
        s += QString::number(zeile[size_t(i)]);
    }
    return s;
}

// The highest index that a file of this many entries can hold records for:
// every record has at least one line, so a larger count is a broken file and
// reads no more records than there are lines.
int32_t AngesagterIndex(const ModDiverses::Dictionary& d, const QString& key)
{
    return int32_t(std::min<qsizetype>(d.intValue(key, -1), d.size()));
}

// The index up to which records are read: as announced and held by the file,
// and never beyond the project's limit of `max` records.
int32_t AnzahlBegrenzt(const ModDiverses::Dictionary& d, const QString& key, int32_t max)
{
    return std::min(AngesagterIndex(d, key), max - 1);
}

// The tool record of tool i, in its current or its older start key.
bool HatWkzSatz(const ModDiverses::Dictionary& d, int32_t i)
{
    // The two start keys of every tool of the table, made once: every project
    // read asks for all of them. Held as the UTF-8 the dictionary keeps, so a
    // look-up converts nothing.
    struct Schluessel {
        QByteArray anf, alt;
    };
    static const auto tabelle = [] {
        std::array<Schluessel, std::tuple_size_v<decltype(ModContCls::ClsWkz)>> t;
        for (size_t j = 0; j < t.size(); ++j) {
            const QByteArray n = QByteArray::number(qulonglong(j));
            t[j] = {"Wkz_Anf_" + n, "W" + n + "_---"};
        }
        return t;
    }();
    if (i >= 0 && size_t(i) < tabelle.size())
        return d.indexOfUtf8(tabelle[size_t(i)].anf) >= 0 || d.indexOfUtf8(tabelle[size_t(i)].alt) >= 0;
    const QString n = QString::number(i);
    return d.contains(QStringLiteral("Wkz_Anf_") + n) || d.contains(QStringLiteral("W") + n + QStringLiteral("_---"));
}

ModDiverses::Dictionary WkzSatz(const ClassWkz& w)
{
    ModDiverses::Dictionary d;
    w.DictErstellen(d);
    return d;
}

std::shared_ptr<ClassWkz> TabWkz(int32_t i)
{
    if (i < 0 || i >= int32_t(ModContCls::ClsWkz.size()))
        return nullptr;
    return ModContCls::ClsWkz[size_t(i)];
}

// A number at k[i...] written plainly (no sign, no leading zero), i moved
// past it; false when there is none.
bool SchluesselZahl(QByteArrayView k, qsizetype& i, int64_t& n)
{
    const qsizetype anf = i;
    n = 0;
    for (; i < k.size() && k[i] >= '0' && k[i] <= '9'; ++i)
        n = std::min<int64_t>(n * 10 + (k[i] - '0'), int64_t(1) << 40);
    return i > anf && (k[anf] != '0' || i == anf + 1);
}

// A path whose vertex lines are not those its "_VAn" names (its last index):
// a line deleted, or one added beyond it, would silently change the path's
// shape. A path without the key is read as the file has it.
struct VecAbweichung {
    int64_t pfad, genannt, da;
};
std::optional<VecAbweichung> VecZeilenPruefen(const ModDiverses::Dictionary& d, int32_t pAnz)
{
    if (pAnz < 0)
        return std::nullopt;
    const size_t n = size_t(pAnz) + 1;
    std::vector<int64_t> zeilen(n, 0), hoechste(n, -1), letzter(n, std::numeric_limits<int64_t>::min());
    for (qsizetype z = 0; z < d.size(); ++z) {
        const QByteArrayView k = d.keyUtf8(z);
        if (k.size() < 3 || k[0] != 'P')
            continue;
        qsizetype i = 1;
        int64_t pfad = 0;
        if (!SchluesselZahl(k, i, pfad) || pfad > pAnz || i >= k.size())
            continue;
        if (k[i] == 'V') {
            ++i;
            int64_t v = 0;
            if (SchluesselZahl(k, i, v) && i == k.size()) {
                ++zeilen[size_t(pfad)];
                hoechste[size_t(pfad)] = std::max(hoechste[size_t(pfad)], v);
            }
        } else if (k.sliced(i) == "_VAn") {
            letzter[size_t(pfad)] = ModBereich::GanzeZahl(d.valueUtf8(z)).value_or(-1);
        }
    }
    for (size_t p = 0; p < n; ++p) {
        if (letzter[p] == std::numeric_limits<int64_t>::min())
            continue;
        const int64_t genannt = std::max<int64_t>(letzter[p] + 1, 0);
        if (zeilen[p] != genannt || hoechste[p] >= genannt)
            return VecAbweichung{int64_t(p), genannt, zeilen[p]};
    }
    return std::nullopt;
}

}

// Entries from the key `anf` up to and including the key `end`, in file
// order; nothing when either is missing or they stand the wrong way round.
ClassPrj::Eintraege SektionLesen(const QString& anf, const QString& end, bool mitRahmen)
{
    const auto& d = ModDiverses::FilePrj;
    const QByteArray a8 = anf.toUtf8(), e8 = end.toUtf8();
    qsizetype a = 0;
    while (a < d.size() && d.keyUtf8(a) != a8)
        ++a;
    qsizetype b = a;
    while (b < d.size() && d.keyUtf8(b) != e8)
        ++b;
    if (b >= d.size())
        return {};
    if (!mitRahmen) {
        ++a;
        --b;
    }
    ClassPrj::Eintraege s;
    for (qsizetype i = a; i <= b; ++i)
        s.push_back(d.entryAt(i));
    return s;
}

void SektionSchreiben(const ClassPrj::Eintraege& s)
{
    for (const auto& [k, v] : s)
        ModDiverses::FilePrj.set(k, v);
}

QString ClassPrj::TxtWkzNichtKompatibel()
{
    const QString cr = ModDiverses::KeyStrCR.isEmpty() ? QString(QChar(13)) : ModDiverses::KeyStrCR;
    return ModEingabe::Sprache(QStringLiteral("Werkzeuge von Projekt und Wkz-Tabelle") + cr
                                   + QStringLiteral("sind nicht kompatibel !"),
                               QStringLiteral("Project and tool table tools") + cr
                                   + QStringLiteral("are not compatible !"))
           + cr + cr + ModEingabe::Sprache(QStringLiteral("Werkzeuge prüfen !!"), QStringLiteral("Check tools !!"));
}

// ---- writer ----

void ClassPrj::WkzDictErstellen(const std::function<const ClassWkz*(int32_t)>& dazu)
{
    auto& d = ModDiverses::FilePrj;
    d.set(QStringLiteral("PrjWkz_Anf"), "---");
    WkzVerwendet();
    const int32_t last = ModDiverses::LastWkz();
    std::vector<const ClassWkz*> saetze;
    for (int32_t i = 1; i <= last; ++i) {
        if (auto w = TabWkz(i); w && w->Verwendet)
            saetze.push_back(w.get());
        else if (const ClassWkz* neu = dazu ? dazu(i) : nullptr)
            saetze.push_back(neu);
    }
    d.set(QStringLiteral("W_Anz"), int32_t(saetze.size()) - 1);
    for (const ClassWkz* w : saetze)
        w->DictErstellen(d);
    d.set(QStringLiteral("PrjWkz_End"), "---");
}

void ClassPrj::DictErstellen(Umfang* pfadeZaehlen)
{
    auto& d = ModDiverses::FilePrj;
    d.clear();
    d.set(QStringLiteral("Kavel_Projekt"), "---");
    d.set(QStringLiteral("Geändert"), Jetzt());
    d.set(QStringLiteral("Erstellt"), DatumErstellt);
    d.set(QStringLiteral("PrjDat_Anf"), "---");
    d.set(QStringLiteral("Txt"), Beschreibung);
    d.set(QStringLiteral("PGX"), GroesseX());
    d.set(QStringLiteral("PGY"), GroesseY());
    d.set(QStringLiteral("PGZ"), GroesseZ);
    d.set(QStringLiteral("MPX"), MatPos[0]);
    d.set(QStringLiteral("MPY"), MatPos[1]);
    d.set(QStringLiteral("GMX"), GesMat[0]);
    d.set(QStringLiteral("GMY"), GesMat[1]);
    d.set(QStringLiteral("EPX"), EckePos[0]);
    d.set(QStringLiteral("EPY"), EckePos[1]);
    d.set(QStringLiteral("PeB"), PerforBreite);
    d.set(QStringLiteral("PeT"), PerforTiefe);
    d.set(QStringLiteral("RTy"), RandTyp);
    d.set(QStringLiteral("HiH"), HilfLinText(HilfLin[0]));
    d.set(QStringLiteral("HiV"), HilfLinText(HilfLin[1]));
    if (ImportFormat >= 1)
        d.set(QStringLiteral("IpF"), ImportFormat);
    if (HatSpezFkt >= 1)
        d.set(QStringLiteral("SpF"), HatSpezFkt);
    d.set(QStringLiteral("NPM"), NullpMatNutz);
    d.set(QStringLiteral("NPN"), NullpNutzNr);
    d.set(QStringLiteral("NPT"), NullpunktTyp);
    if (NullpunktTyp == 9) {
        // The user's free point as set; limiting it to the project is the
        // reading's business, so a project that shrinks for a while keeps it.
        d.set(QStringLiteral("NPX"), mNullpunktPos.x);
        d.set(QStringLiteral("NPY"), mNullpunktPos.y);
    }
    d.set(QStringLiteral("PrjDat_End"), "---");

    if (PrjSeiten.NutzDictErstellen)
        PrjSeiten.NutzDictErstellen();
    else
        SektionSchreiben(NutzSektion);

    WkzDictErstellen();

    d.set(QStringLiteral("PrjGrp_Anf"), "---");
    d.set(QStringLiteral("G_Anz"), LastGrp());
    for (const auto& g : ClsGrp)
        g->DictErstellen();
    d.set(QStringLiteral("PrjGrp_End"), "---");

    ModText::TexteDictErstellen(ClsText);

    if (pfadeZaehlen) {
        d.set(QStringLiteral("PrjPfad_Anf"), "---");
        d.set(QStringLiteral("P_Anz"), LastPfad());
        for (const auto& p : ClsPfad) {
            const auto z = p->DateiUmfang(p->PfadNr, p->GrpNr, p->IstSpezFkt == 0);
            pfadeZaehlen->Zeilen += z.Zeilen;
            pfadeZaehlen->Bytes += z.Bytes;
        }
        d.set(QStringLiteral("PrjPfad_End"), "---");
        d.set(QStringLiteral("END----"), "---");
        return;
    }
    // A large project is mostly its vertex lines: room for them and the
    // other lines of the paths (at most 30 a path, mostly about 10) at once.
    qsizetype zeilen = d.size() + 2;
    for (const auto& p : ClsPfad)
        zeilen += qsizetype(p->CVec.size()) + 30;
    d.reserve(zeilen, zeilen * 24, d.size() + 2 + 12 * qsizetype(ClsPfad.size()));
    d.set(QStringLiteral("PrjPfad_Anf"), "---");
    d.set(QStringLiteral("P_Anz"), LastPfad());
    for (const auto& p : ClsPfad)
        p->DictErstellen(QStringLiteral("P") + QString::number(p->PfadNr), p->IstSpezFkt == 0);
    d.set(QStringLiteral("PrjPfad_End"), "---");
    d.set(QStringLiteral("END----"), "---");
}

// ---- reader ----

void ClassPrj::DictAuslesen()
{
    const auto& d = ModDiverses::FilePrj;
    // Every number is held within the range of the table that its field
    // holds (core/Wertebereich.h); a value beyond is replaced as it enters,
    // and its key named in the file's one message.
    auto zahl = [&](const char* key) {
        return ModBereich::Lesen(d, QString::fromUtf8(key), ModBereich::PrjBereich(key));
    };
    // The same for a key whose missing value follows another one.
    auto zahlOder = [&](const char* key, int32_t fehlt) {
        const QString k = QString::fromUtf8(key);
        return d.contains(k) ? ModBereich::Lesen(d, k, ModBereich::PrjBereich(key)) : fehlt;
    };
    auto liste = [&](const char* key, std::array<int32_t, 5>& ziel) {
        const auto& s = *ModBereich::PrjSchluesselFinden(key);
        ziel.fill(-1);
        const QString k = QString::fromUtf8(key);
        const qsizetype i = d.indexOf(k);
        ModBereich::ListeLesen(i < 0 ? std::nullopt : std::optional<QByteArrayView>(d.valueUtf8(i)), k,
                               std::span(s.Bereiche).first(s.Teile), ziel, -1);
    };

    // The clock is read only for a file without a date.
    const QString erstellt = QStringLiteral("Erstellt");
    DatumErstellt = d.contains(erstellt) ? d.value(erstellt) : Jetzt();
    Beschreibung = d.value(QStringLiteral("Txt"), QString());
    SetGroesseX(zahl("PGX"));
    SetGroesseY(zahl("PGY"));
    GroesseZ = zahl("PGZ");
    MatPos[0] = zahl("MPX");
    MatPos[1] = zahl("MPY");
    GesMat[0] = zahlOder("GMX", GroesseX());
    GesMat[1] = zahlOder("GMY", GroesseY());
    EckePos[0] = zahl("EPX");
    EckePos[1] = zahl("EPY");
    // The perforation width indexes the list of seven widths.
    PerforBreite = zahl("PeB");
    PerforTiefe = zahl("PeT");
    ImportFormat = zahl("IpF");
    HatSpezFkt = zahl("SpF");
    RandTyp = zahl("RTy");
    liste("HiH", HilfLin[0]);
    liste("HiV", HilfLin[1]);
    NullpMatNutz = zahl("NPM");
    NullpNutzNr = zahl("NPN");
    NullpunktTyp = zahl("NPT");
    if (NullpunktTyp == 9)
        SetNullpunktPos({zahl("NPX"), zahl("NPY")});

    if (PrjSeiten.NutzDictAuslesen)
        PrjSeiten.NutzDictAuslesen();
    else
        NutzSektion = SektionLesen(QStringLiteral("Nutz_Anf"), QStringLiteral("Nutz_End"), true);

    const int32_t gAnz = AnzahlBegrenzt(d, QStringLiteral("G_Anz"), PrjMaxGruppen);
    if (gAnz >= 0) {
        ClsGrp.clear();
        CGrpMens.reset();
        for (int32_t n = 0; n <= gAnz; ++n)
            AddGruppe()->DictAuslesen();
    } else {
        ClsGrp.resize(1);
    }
    ModContCls::CAktGrp = ClsGrp.front();

    ModText::TexteDictAuslesen(ClsText, GroesseX(), GroesseY());

    const int32_t pAnz = AnzahlBegrenzt(d, QStringLiteral("P_Anz"), PrjMaxPfade);
    ClsPfad.clear();
    for (int32_t n = 0; n <= pAnz; ++n) {
        auto p = AddPfad();
        p->DictAuslesen(QStringLiteral("P") + QString::number(n));
        // A path that names no group would be neither drawn nor deletable.
        if (p->GrpNr < 0 || p->GrpNr > LastGrp()) {
            p->GrpNr = 0;
            ModBereich::Notieren(QStringLiteral("P") + QString::number(n) + QStringLiteral("_GNr"));
        }
    }
    // A text that names no group goes to the text group of its tool.
    for (const auto& t : ClsText)
        if (t->GrpNr < 0 || t->GrpNr > LastGrp())
            t->GrpNr = TextGruppeHolen(t->WkzNr());
    // A text group without its path would keep its texts from being drawn
    // and milled (a fret board made over texts once dropped them).
    TextGruppenPfadeErgaenzen();

    WkzPass();
}

void ClassPrj::WieGelesen()
{
    // What each path and vertex starts without is said next to its reader.
    for (const auto& p : ClsPfad)
        p->WieGelesen();
}

// The stored tools against the tool table. A table tool takes at most one
// stored tool per pass, and a stored tool is never moved onto a table tool
// whose own record is still to come, so two stored tools never share one
// table tool.
void ClassPrj::WkzPass()
{
    const auto& d = ModDiverses::FilePrj;
    const int32_t last = ModDiverses::LastWkz();
    std::vector<bool> hatSatz(size_t(last) + 1, false), belegt(size_t(last) + 1, false);
    for (int32_t i = 1; i <= last; ++i)
        hatSatz[size_t(i)] = HatWkzSatz(d, i);

    bool meldung = false;
    int32_t naechsterFrei = 1;
    int32_t letzterPlatz = last;

    // A table tool that may take stored tool i: not yet taken in this pass
    // and not waiting for its own record.
    auto frei = [&](int32_t j, int32_t i) {
        return TabWkz(j) && !belegt[size_t(j)] && !(hatSatz[size_t(j)] && j > i);
    };
    auto uebernehmen = [&](ClassWkz& t, int32_t satz, bool korNull) {
        // Once the table is known to have changed, a tool need not be
        // written out twice to find out whether it changed too.
        if (ModDiverses::WkzGeandert) {
            t.DictAuslesen(d, satz);
        } else {
            const auto vorher = WkzSatz(t);
            t.DictAuslesen(d, satz);
            if (!(WkzSatz(t) == vorher))
                ModDiverses::WkzGeandert = true;
        }
        if (korNull)
            t.SetKorrektur(0);
        belegt[size_t(t.WkzNr)] = true;
    };

    for (int32_t i = 1; i <= last; ++i) {
        if (!hatSatz[size_t(i)])
            continue;
        auto tab = TabWkz(i);
        if (!tab)
            continue;
        ClassWkz neu(i);
        neu.DictAuslesen(d, i);
        if (!belegt[size_t(i)] && tab->WkzKompatibel(neu)) {
            uebernehmen(*tab, i, false);
            continue;
        }
        if (!belegt[size_t(i)] && !tab->Verriegelt) {
            uebernehmen(*tab, i, true);
            continue;
        }
        int32_t t = -1;
        for (int32_t j = 1; j <= last && t < 0; ++j)
            if (j != i && frei(j, i) && TabWkz(j)->WkzKompatibel(neu)) {
                t = j;
                uebernehmen(*TabWkz(j), i, false);
            }
        for (int32_t j = naechsterFrei; j <= last && t < 0; ++j)
            if (j != i && frei(j, i) && !TabWkz(j)->Verriegelt) {
                t = j;
                uebernehmen(*TabWkz(j), i, true);
                naechsterFrei = j + 1;
            }
        while (t < 0 && letzterPlatz >= 1) {
            const int32_t j = letzterPlatz--;
            if (j != i && frei(j, i)) {
                t = j;
                TabWkz(j)->Verriegelt = false;
                uebernehmen(*TabWkz(j), i, true);
            }
        }
        if (t < 0)
            continue; // no table tool left at all: the references stay
        WkzNrAendern(i, t);
        meldung = true;
    }

    if (meldung) {
        ModDiverses::Msg(TxtWkzNichtKompatibel(), QString(), ModDiverses::MsgOK);
        ModDiverses::PrjGeandert = true;
    }
}

// ---- limits ----

ClassPrj::Umfang ClassPrj::DateiUmfang(const ModDiverses::Dictionary& d)
{
    Umfang u;
    u.Gruppen = std::max(AngesagterIndex(d, QStringLiteral("G_Anz")), 0) + 1;
    u.Pfade = AngesagterIndex(d, QStringLiteral("P_Anz")) + 1;
    const int32_t texte = AngesagterIndex(d, QStringLiteral("T_Anz"));
    u.Texte = texte + 1;
    // The characters are counted only for a number of texts that is allowed;
    // a record the file has no key of counts as read from nothing.
    const int32_t bis = std::min(texte, PrjMaxTexte - 1);
    const std::vector<bool> da = d.SaetzeMitSchluessel("T", bis);
    const ModDiverses::Dictionary leer;
    for (int32_t n = 0; n <= bis; ++n)
        u.Zeichen += ModText::TextZeichenLesen(da[size_t(n)] ? d : leer, n);
    u.Zeilen = d.size();
    u.Bytes = DateiBytes(d);
    if (const qsizetype i = d.indexOfUtf8("Txt"); i >= 0)
        u.Beschreibung = ModText::ZeichenZaehlen(QString::fromUtf8(d.valueUtf8(i)));
    return u;
}

ClassPrj::Umfang& ClassPrj::Umfang::operator+=(const Umfang& u)
{
    Gruppen += u.Gruppen;
    Pfade += u.Pfade;
    Texte += u.Texte;
    Zeichen += u.Zeichen;
    Beschreibung += u.Beschreibung;
    Zeilen += u.Zeilen;
    Bytes += u.Bytes;
    return *this;
}

ClassPrj::Umfang& ClassPrj::Umfang::operator-=(const Umfang& u)
{
    Gruppen -= u.Gruppen;
    Pfade -= u.Pfade;
    Texte -= u.Texte;
    Zeichen -= u.Zeichen;
    Beschreibung -= u.Beschreibung;
    Zeilen -= u.Zeilen;
    Bytes -= u.Bytes;
    return *this;
}

ClassPrj::Umfang ClassPrj::Groesse() const
{
    Umfang u;
    u.Gruppen = int64_t(ClsGrp.size());
    u.Pfade = int64_t(ClsPfad.size());
    u.Texte = int64_t(ClsText.size());
    for (const auto& t : ClsText)
        u.Zeichen += ModText::ZeichenZaehlen(t->Txt);
    u.Beschreibung = ModText::ZeichenZaehlen(Beschreibung);
    return u;
}

ClassPrj::Umfang ClassPrj::SchreibUmfang(const std::function<void()>& schreiben)
{
    ModDiverses::Dictionary eigen;
    std::swap(eigen, ModDiverses::FilePrj);
    schreiben();
    std::swap(eigen, ModDiverses::FilePrj);
    Umfang u;
    u.Zeilen = eigen.size();
    u.Bytes = DateiBytes(eigen);
    return u;
}

ClassPrj::Umfang ClassPrj::DateiGroesse()
{
    Umfang pfade;
    Umfang u = SchreibUmfang([&] { DictErstellen(&pfade); });
    u += pfade;
    const Umfang n = Groesse();
    u.Gruppen = n.Gruppen;
    u.Pfade = n.Pfade;
    u.Texte = n.Texte;
    u.Zeichen = n.Zeichen;
    u.Beschreibung = n.Beschreibung;
    return u;
}

QString ClassPrj::GrenzenText(const Umfang& u)
{
    return GrenzenText(u, u);
}

QString ClassPrj::GrenzenText(const Umfang& u, const Umfang& zuwachs)
{
    struct Grenze {
        int64_t wert, dazu, max;
        const char* de;
        const char* en;
    };
    // A file beyond the lines or bytes of a data file is not read at all.
    const Grenze g[] = {
        {u.Gruppen, zuwachs.Gruppen, PrjMaxGruppen, "Gruppen", "groups"},
        {u.Pfade, zuwachs.Pfade, PrjMaxPfade, "Pfade", "paths"},
        {u.Texte, zuwachs.Texte, PrjMaxTexte, "Texte", "texts"},
        {u.Zeichen, zuwachs.Zeichen, PrjMaxTextZeichen, "Zeichen in Texten", "characters in texts"},
        {u.Zeilen, zuwachs.Zeilen, ModDiverses::DateiMaxZeilen, "Zeilen", "lines"},
        {u.Bytes, zuwachs.Bytes, ModDiverses::DateiMaxBytes, "Bytes", "bytes"},
        {u.Beschreibung, zuwachs.Beschreibung, PrjMaxBeschreibung, "Zeichen in der Beschreibung", "characters in the description"},
    };
    for (const auto& x : g)
        if (x.wert > x.max && x.dazu > 0)
            return ModEingabe::Sprache(
                QStringLiteral("Das Projekt ist zu groß: %1 %2, höchstens %3 sind möglich.")
                    .arg(x.wert).arg(QString::fromUtf8(x.de)).arg(x.max),
                QStringLiteral("The project is too large: %1 %2, at most %3 are possible.")
                    .arg(x.wert).arg(QString::fromUtf8(x.en)).arg(x.max));
    return QString();
}

QString ClassPrj::BeschaedigtText(const ModDiverses::Dictionary& d, ModDiverses::enEndZeile ende)
{
    if (ende != ModDiverses::enEndZeile::Da)
        return ModDiverses::TxtEndZeile(ende);
    const QString de = QStringLiteral("Die Datei ist beschädigt: "), en = QStringLiteral("The file is damaged: ");

    // Group 0 every project has: a file may leave it to its defaults, as a
    // file without groups does. The tools' records carry their tool numbers.
    struct Art {
        const char* anz;
        const char* praefix; // none: the tools, by their start keys
        int32_t erster;
        const char* de;
        const char* en;
    };
    auto Gezaehlt = [&](int64_t angesagt, const char* wasDe, const char* wasEn, int64_t da) {
        const bool nur = da < angesagt;
        return ModEingabe::Sprache(de + (nur ? QStringLiteral("sie nennt %1 %2, enthält aber nur %3.")
                                             : QStringLiteral("sie nennt %1 %2, enthält aber %3."))
                                            .arg(angesagt)
                                            .arg(QString::fromUtf8(wasDe))
                                            .arg(da),
                                   en + (nur ? QStringLiteral("it names %1 %2 but holds only %3.")
                                             : QStringLiteral("it names %1 %2 but holds %3."))
                                            .arg(angesagt)
                                            .arg(QString::fromUtf8(wasEn))
                                            .arg(da));
    };
    static constexpr Art arten[] = {
        {"W_Anz", nullptr, 0, "Werkzeuge", "tools"},
        {"G_Anz", "G", 1, "Gruppen", "groups"},
        {"T_Anz", "T", 0, "Texte", "texts"},
        {"P_Anz", "P", 0, "Pfade", "paths"},
    };
    for (const Art& a : arten) {
        const int64_t angesagt = int64_t(d.intValue(QString::fromLatin1(a.anz), -1)) + 1;
        int64_t da = a.erster;
        if (a.praefix) {
            // Records beyond the count would be dropped unseen by the next
            // save: a count below the records held is as wrong as one above.
            // A count of none leaves group 0 no default either: its record
            // would be emptied by the next save.
            const int64_t bis = angesagt > 0 ? std::max<int64_t>(angesagt, a.erster) : 0;
            if (angesagt <= 0)
                da = 0;
            da += d.SaetzeZaehlen(a.praefix, a.erster, bis - 1);
            const int64_t mehr = d.SaetzeZaehlen(a.praefix, bis, std::numeric_limits<int32_t>::max());
            if (mehr > 0)
                return Gezaehlt(std::max<int64_t>(angesagt, 0), a.de, a.en, da + mehr);
        } else {
            if (angesagt <= a.erster)
                continue;
            for (int32_t i = 1; i <= ModDiverses::LastWkz(); ++i)
                da += HatWkzSatz(d, i);
        }
        if (angesagt > a.erster && da < angesagt)
            return Gezaehlt(angesagt, a.de, a.en, da);
    }
    if (const auto v = VecZeilenPruefen(d, d.intValue(QStringLiteral("P_Anz"), -1))) {
        const QString pfad = QStringLiteral("P") + QString::number(v->pfad);
        return ModEingabe::Sprache(de + QStringLiteral("Pfad %1 nennt %2 Punkte, enthält aber %3.")
                                            .arg(pfad).arg(v->genannt).arg(v->da),
                                   en + QStringLiteral("path %1 names %2 points but holds %3.")
                                            .arg(pfad).arg(v->genannt).arg(v->da));
    }
    return QString();
}

QString ClassPrj::ZuwachsText(const Umfang& zuwachs, bool angewandt)
{
    Umfang nachher = Groesse();
    // The file is counted only when the operation adds lines or bytes to it.
    if (zuwachs.Zeilen > 0 || zuwachs.Bytes > 0)
        nachher = DateiGroesse();
    if (!angewandt)
        nachher += zuwachs;
    return GrenzenText(nachher, zuwachs);
}

bool ClassPrj::ZuwachsErlaubt(const Umfang& zuwachs, bool angewandt)
{
    const QString grund = ZuwachsText(zuwachs, angewandt);
    if (grund.isEmpty())
        return true;
    ModDiverses::Msg(grund, QString(), ModDiverses::MsgOK);
    return false;
}

QString ClassPrj::DateiFehlerText(const ModDiverses::Dictionary& d, ModDiverses::enEndZeile ende)
{
    // The limits first: they are told for a file beyond them whatever else
    // it lacks.
    const QString grenzen = GrenzenText(DateiUmfang(d));
    return grenzen.isEmpty() ? BeschaedigtText(d, ende) : grenzen;
}

// ---- merge as a group ----

ClassPrj::Umfang ClassPrj::GruppeUmfang(const ClassGruppe& g)
{
    Umfang u = SchreibUmfang([&g] { g.DictErstellen(); });
    u.Gruppen = 1;
    return u;
}

ClassPrj::Umfang ClassPrj::PfadUmfang(const ClassPfad& p, int32_t nr, int32_t grpNr, bool mitVec)
{
    const auto z = p.DateiUmfang(nr, grpNr, mitVec);
    Umfang u;
    u.Pfade = 1;
    u.Zeilen = z.Zeilen;
    u.Bytes = z.Bytes;
    return u;
}

ClassPrj::Umfang ClassPrj::TextUmfang(const ModText::ClassText& t, int32_t nr)
{
    Umfang u = SchreibUmfang([&] { t.DictErstellen(nr); });
    u.Texte = 1;
    u.Zeichen = ModText::ZeichenZaehlen(t.Txt);
    return u;
}

ClassPrj::Umfang ClassPrj::VecTauschUmfang(ClassPfad& p, ClassPfad::VecListe& neu)
{
    const bool mitVec = p.IstSpezFkt == 0;
    const Umfang alt = PfadUmfang(p, p.PfadNr, p.GrpNr, mitVec);
    std::swap(p.CVec, neu);
    Umfang u = PfadUmfang(p, p.PfadNr, p.GrpNr, mitVec);
    std::swap(p.CVec, neu);
    u -= alt;
    return u;
}

ClassPrj::Umfang ClassPrj::PfadDatenUmfang(const std::vector<std::shared_ptr<ClassPfad>>& pfade)
{
    Umfang u = SchreibUmfang([this] { WkzDictErstellen(); });
    for (const auto& p : pfade) {
        const auto z = p->DateiUmfang(p->PfadNr, p->GrpNr, false);
        u.Zeilen += z.Zeilen;
        u.Bytes += z.Bytes;
    }
    return u;
}

PfadDatenVorher::PfadDatenVorher(std::vector<std::shared_ptr<ClassPfad>> pfade)
    : mPrj(ModContCls::CPrj), mPfade(std::move(pfade))
{
    if (!mPrj)
        return;
    mAlt.reserve(mPfade.size());
    for (const auto& p : mPfade) {
        auto alt = std::make_unique<ClassPfad>();
        p->CopyNach(*alt, true);
        mAlt.push_back(std::move(alt));
    }
    mVorher = mPrj->PfadDatenUmfang(mPfade);
}

PfadDatenVorher::~PfadDatenVorher() = default;

bool PfadDatenVorher::Erlaubt()
{
    if (!mPrj)
        return true;
    ClassPrj::Umfang zuwachs = mPrj->PfadDatenUmfang(mPfade);
    zuwachs -= mVorher;
    if (mPrj->ZuwachsErlaubt(zuwachs, true))
        return true;
    bool taschen = false;
    for (size_t i = 0; i < mPfade.size(); ++i) {
        auto& p = *mPfade[i];
        taschen = taschen || p.Tasche != mAlt[i]->Tasche || p.IstKeineInsel != mAlt[i]->IstKeineInsel;
        mAlt[i]->CopyNach(p, true);
        p.BerechneFrsBahn();
    }
    if (taschen)
        mPrj->RefreshTaschen();
    return false;
}

DateiVorher::DateiVorher(std::function<void()> zurueck) : mPrj(ModContCls::CPrj), mZurueck(std::move(zurueck))
{
    if (!mPrj)
        return;
    mVorher = mPrj->DateiGroesse();
    mGroesse = {mPrj->GroesseX(), mPrj->GroesseY(), mPrj->GroesseZ};
    mMatPos = mPrj->MatPos;
    mGesMat = mPrj->GesMat;
    mEckePos = mPrj->EckePos;
    mNullpunktTyp = mPrj->NullpunktTyp;
    mNullpMatNutz = mPrj->NullpMatNutz;
    mNullpNutzNr = mPrj->NullpNutzNr;
    mNullpunktPos = mPrj->mNullpunktPos;
    if (mPrj == ModContCls::CPrj)
        mNutz = std::make_shared<ModContCls::structNutz>(ModContCls::Nutz);
    mPrjGeandert = ModDiverses::PrjGeandert;
    mWkzGeandert = ModDiverses::WkzGeandert;
}

DateiVorher::~DateiVorher() = default;

bool DateiVorher::Erlaubt()
{
    if (!mPrj || mPrj != ModContCls::CPrj)
        return true;
    ClassPrj::Umfang zuwachs = mPrj->DateiGroesse();
    zuwachs -= mVorher;
    if (mPrj->ZuwachsErlaubt(zuwachs, true))
        return true;
    auto& p = *mPrj;
    p.SetGroesseX(mGroesse[0]);
    p.SetGroesseY(mGroesse[1]);
    p.GroesseZ = mGroesse[2];
    p.MatPos = mMatPos;
    p.GesMat = mGesMat;
    p.EckePos = mEckePos;
    p.NullpunktTyp = mNullpunktTyp;
    p.NullpMatNutz = mNullpMatNutz;
    p.NullpNutzNr = mNullpNutzNr;
    p.mNullpunktPos = mNullpunktPos;
    if (mNutz)
        ModContCls::Nutz = *mNutz;
    if (mZurueck)
        mZurueck();
    // What the refused change marked changed is as it was.
    if (!mPrjGeandert)
        ModDiverses::PrjGeandert = false;
    if (!mWkzGeandert)
        ModDiverses::WkzGeandert = false;
    return false;
}

ClassPrj::Umfang ClassPrj::TextGruppeUmfang(int32_t wkz, int32_t grpNr, int32_t pfadNr)
{
    // As TextGruppeHolen makes it: the group and its placeholder path.
    ClassGruppe g;
    g.GrpNr = grpNr;
    g.GrpName = QStringLiteral("TEXT");
    g.IstSpezFkt = 4;
    g.WkzNr = wkz;
    ClassPfad p;
    p.IstSpezFkt = 4;
    p.SetWkzNr(wkz);
    Umfang u = GruppeUmfang(g);
    u += PfadUmfang(p, pfadNr, grpNr, false);
    return u;
}

int32_t ClassPrj::DictGrpAuslesen(const QString& name, ModDiverses::enEndZeile ende)
{
    const auto& d = ModDiverses::FilePrj;
    if (d.intValue(QStringLiteral("SpF"), 0) >= 1)
        return -1;
    // The other project arrives as one group (and the text groups of its
    // tools); its paths, texts and characters add to this project's. They
    // are counted before any record is read; the lines they bring are
    // counted once they are read, as this project will write them.
    Umfang u = DateiUmfang(d);
    u.Zeilen = u.Bytes = 0;
    const Umfang hier = Groesse();
    u.Gruppen = hier.Gruppen + 1;
    u.Pfade += hier.Pfade;
    u.Texte += hier.Texte;
    u.Zeichen += hier.Zeichen;
    // The other project's description is not taken.
    u.Beschreibung = hier.Beschreibung;
    QString grund = GrenzenText(u);
    if (grund.isEmpty())
        grund = BeschaedigtText(d, ende);
    if (!grund.isEmpty()) {
        ModDiverses::Msg(name + ModDiverses::KeyStrCR + grund, QString(), ModDiverses::MsgOK);
        return -3;
    }

    ModBereich::Ersetzt.clear();
    const int32_t last = ModDiverses::LastWkz();
    // A tool's start key is "Wkz_Anf_<n>" or "W<n>_---": only a tool with a
    // key of either form is looked for.
    const std::vector<bool> anfDa = d.SaetzeMitSchluessel("Wkz_Anf_", last);
    const std::vector<bool> wDa = d.SaetzeMitSchluessel("W", last);
    std::vector<bool> liste(size_t(std::max(last, 0)) + 1, false);
    for (int32_t i = 1; i <= last; ++i) {
        if (!anfDa[size_t(i)] && !wDa[size_t(i)])
            continue;
        if (!HatWkzSatz(d, i))
            continue;
        auto tab = TabWkz(i);
        if (!tab)
            continue;
        ClassWkz neu(i);
        neu.DictAuslesen(d, -1);
        if (tab->Verwendet) {
            if (!tab->WkzKompatibel(neu))
                return -2;
        } else {
            liste[size_t(i)] = true;
        }
    }

    // Every record the file announces is read, also one it has no key of
    // (it gives a path or text of the defaults): such a record is read from
    // an empty dictionary, without looking up each of its fields. They are
    // read beside the project, which takes them only once they fit.
    const ModDiverses::Dictionary leer;
    const int32_t pAnz = AnzahlBegrenzt(d, QStringLiteral("P_Anz"), PrjMaxPfade);
    const std::vector<bool> pfadDa = d.SaetzeMitSchluessel("P", pAnz);
    const int32_t neueGrp = LastGrp() + 1;
    std::vector<std::shared_ptr<ClassPfad>> pfade;
    pfade.reserve(size_t(std::max(pAnz + 1, 0)));
    Umfang zuwachs;
    for (int32_t n = 0; n <= pAnz; ++n) {
        auto p = std::make_shared<ClassPfad>();
        char praefix[16] = {'P'};
        const char* ende = std::to_chars(praefix + 1, praefix + sizeof praefix, n).ptr;
        p->DictAuslesen(pfadDa[size_t(n)] ? d : leer, QByteArrayView(praefix, ende - praefix));
        if (p->IstSpezFkt != 0)
            continue;
        zuwachs += PfadUmfang(*p, LastPfad() + 1 + int32_t(pfade.size()), neueGrp, true);
        pfade.push_back(std::move(p));
    }
    const int32_t tAnz = ModText::TextAnzLesen(d);
    const std::vector<bool> textDa = d.SaetzeMitSchluessel("T", tAnz);
    std::vector<std::shared_ptr<ModText::ClassText>> texte;
    texte.reserve(size_t(std::max(tAnz + 1, 0)));
    for (int32_t n = 0; n <= tAnz; ++n) {
        auto t = std::make_shared<ModText::ClassText>();
        t->DictAuslesen(textDa[size_t(n)] ? d : leer, n, GroesseX(), GroesseY());
        zuwachs += TextUmfang(*t, LastText() + 1 + int32_t(texte.size()));
        texte.push_back(std::move(t));
    }
    if (!pfade.empty()) {
        ClassGruppe g;
        g.GrpNr = neueGrp;
        g.GrpName = name;
        zuwachs += GruppeUmfang(g);
    }
    // The text groups of tools that have none yet.
    std::vector<int32_t> neueWkz;
    for (const auto& t : texte)
        if (TextGruppeErmitteln(t->WkzNr()) < 0
            && std::find(neueWkz.begin(), neueWkz.end(), t->WkzNr()) == neueWkz.end())
            neueWkz.push_back(t->WkzNr());
    for (size_t k = 0; k < neueWkz.size(); ++k)
        zuwachs += TextGruppeUmfang(neueWkz[k], LastGrp() + 1 + int32_t(!pfade.empty()) + int32_t(k),
                                    LastPfad() + 1 + int32_t(pfade.size() + k));
    // The tools the other project's paths and texts bring into use write
    // their records with this project, as the other project has them.
    {
        std::vector<std::unique_ptr<ClassWkz>> gelesen(size_t(std::max(last, 0)) + 1);
        std::vector<const ClassWkz*> saetze(gelesen.size(), nullptr);
        auto merken = [&](int32_t nr) {
            if (nr < 1 || nr > last || saetze[size_t(nr)] || !TabWkz(nr))
                return;
            saetze[size_t(nr)] = TabWkz(nr).get();
            if (liste[size_t(nr)]) {
                gelesen[size_t(nr)] = std::make_unique<ClassWkz>(nr);
                gelesen[size_t(nr)]->DictAuslesen(d, -1);
                saetze[size_t(nr)] = gelesen[size_t(nr)].get();
            }
        };
        for (const auto& p : pfade)
            merken(p->WkzNr());
        for (const auto& t : texte)
            merken(t->WkzNr());
        Umfang wkz = SchreibUmfang([&] { WkzDictErstellen([&](int32_t i) { return saetze[size_t(i)]; }); });
        wkz -= SchreibUmfang([this] { WkzDictErstellen(); });
        zuwachs += wkz;
    }
    if (grund = ZuwachsText(zuwachs); !grund.isEmpty()) {
        ModDiverses::Msg(name + ModDiverses::KeyStrCR + grund, QString(), ModDiverses::MsgOK);
        return -3;
    }

    // The other project's tools go into the table's own objects, so every
    // path, text and page that holds a table tool keeps holding it.
    for (int32_t j = 1; j <= last; ++j) {
        if (!liste[size_t(j)])
            continue;
        auto tab = TabWkz(j);
        tab->DictAuslesen(d, -1);
        tab->SetKorrektur(0);
        ModDiverses::WkzGeandert = true;
    }

    ClsPfad.reserve(ClsPfad.size() + pfade.size());
    for (const auto& p : pfade) {
        p->GrpNr = neueGrp;
        ClsPfad.push_back(p);
        p->BerechneFrsBahn();
    }
    if (!pfade.empty()) {
        auto g = AddGruppe();
        g->GrpName = name;
        g->MinMaxErmitteln();
        g->GrpPos = {g->CDimKontur->MitteX(), g->CDimKontur->MitteY()};
    }

    // Texts: each goes among the texts of its tool, in front of those the
    // project had, and into the text group of its tool (made when the tool
    // has none), so that its group number always names its own text group.
    int32_t letztesWkz = -1, einfuegen = 0;
    ClsText.reserve(ClsText.size() + texte.size());
    for (const auto& t : texte) {
        if (t->WkzNr() != letztesWkz) {
            letztesWkz = t->WkzNr();
            einfuegen = ErsterTextVonWkz(letztesWkz);
            if (einfuegen < 0)
                einfuegen = 0;
        }
        t->GrpNr = TextGruppeHolen(t->WkzNr());
        ClsText.insert(ClsText.begin() + einfuegen, t);
        ++einfuegen;
    }

    NummerierePfade();
    NummeriereTexte();
    ModDiverses::PrjGeandert = true;
    ModBereich::ErsetztMelden(name);
    return 0;
}

}

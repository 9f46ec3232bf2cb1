#include "core/Wertebereich.h"

#include "core/ModDiverses.h"
#include "core/ModEingabe.h"

#include <QHash>
#include <deque>
#include <string>

namespace ModBereich {

std::optional<int64_t> GanzeZahl(QByteArrayView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto blank = [&](qsizetype k) { return text[k] == ' ' || text[k] == '\t' || text[k] == '\r'; };
    while (i < n && blank(i))
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negativ = text[i] == '-';
        ++i;
    }
    if (i >= n || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    // Held at a bound far beyond every range, so that twenty digits stay a
    // number above the range instead of wrapping round.
    constexpr int64_t Grenze = int64_t(1) << 40;
    int64_t v = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
        v = std::min<int64_t>(v * 10 + (text[i] - '0'), Grenze);
    while (i < n && blank(i))
        ++i;
    if (i != n)
        return std::nullopt;
    return negativ ? -v : v;
}

void Notieren(const QString& key)
{
    if (!Ersetzt.contains(key))
        Ersetzt << key;
}

namespace {

int32_t ImBereich(int64_t z, const Bereich& b, bool& ersetzt)
{
    ersetzt = !b.Enthaelt(z);
    if (!ersetzt)
        return int32_t(z);
    return b.Wahl ? b.Def : z < b.Min ? b.Min : b.Max;
}

}

int32_t Pruefen(std::optional<QByteArrayView> wert, const Bereich& b, bool& ersetzt)
{
    ersetzt = false;
    if (!wert)
        return b.Def;
    const auto z = GanzeZahl(*wert);
    if (!z) {
        ersetzt = true;
        return b.Def;
    }
    return ImBereich(*z, b, ersetzt);
}

int32_t Halten(int64_t v, const QString& key, const Bereich& b)
{
    bool ersetzt = false;
    const int32_t h = ImBereich(v, b, ersetzt);
    if (ersetzt)
        Notieren(key);
    return h;
}

int32_t Pruefen(std::optional<QByteArrayView> wert, const QString& key, const Bereich& b)
{
    bool ersetzt = false;
    const int32_t v = Pruefen(wert, b, ersetzt);
    if (ersetzt)
        Notieren(key);
    return v;
}

int32_t Lesen(const ModDiverses::Dictionary& d, const QString& key, const Bereich& b)
{
    const qsizetype i = d.indexOf(key);
    return Pruefen(i < 0 ? std::nullopt : std::optional<QByteArrayView>(d.valueUtf8(i)), key, b);
}

int32_t Halten(int32_t v, const QString& key, int32_t min, int32_t max)
{
    max = std::max(min, max);
    if (v >= min && v <= max)
        return v;
    Notieren(key);
    return v < min ? min : max;
}

void ListeLesen(std::optional<QByteArrayView> wert, const QString& key, std::span<const Bereich> bereiche,
                std::span<int32_t> ziel, int32_t keineZahl)
{
    if (!wert)
        return;
    QByteArrayView rest = *wert;
    bool ersetzt = false;
    for (size_t i = 0; i < bereiche.size() && i < ziel.size(); ++i) {
        const qsizetype komma = rest.indexOf(',');
        // A part that is no whole number reads as its leading number, or
        // `keineZahl` when it has none.
        const QByteArrayView teil = komma < 0 ? rest : rest.first(komma);
        const auto z = GanzeZahl(teil);
        bool e = false;
        ziel[i] = ImBereich(z ? *z : ModDiverses::LeseInt(teil, keineZahl), bereiche[i], e);
        ersetzt = ersetzt || e;
        if (komma < 0)
            break;
        rest = rest.sliced(komma + 1);
    }
    if (ersetzt)
        Notieren(key);
}

namespace {

using enum Inhalt;

PrjSchluessel Zahl1(const char* muster, const Bereich& b)
{
    return {muster, Zahl, {b}, 1};
}

PrjSchluessel Liste1(const char* muster, std::initializer_list<Bereich> b)
{
    PrjSchluessel s{muster, Liste, {}, uint8_t(b.size())};
    std::copy(b.begin(), b.end(), s.Bereiche.begin());
    return s;
}

// The fields of a path's record, after its prefix: "P#" in the project's
// paths, "GH#" for the neck's two profiles.
void PfadFelder(std::vector<PrjSchluessel>& t, const char* praefix)
{
    const std::string p = praefix;
    // The patterns live as long as the table (a deque moves none of them).
    static std::deque<std::string> muster;
    auto k = [&](const char* feld) {
        muster.push_back(p + feld);
        return muster.back().c_str();
    };
    t.insert(t.end(), {
        Zahl1(k("_GNr"), GruppenNr),
        Zahl1(k("_SpF"), SpezFkt),
        Zahl1(k("_WNr"), WkzNummer),
        Zahl1(k("_Typ"), PfadTyp),
        Zahl1(k("_WTi"), EigeneLaenge),
        Zahl1(k("_WAb"), EigeneLaenge),
        Zahl1(k("_WSX"), EigeneLaenge),
        Zahl1(k("_WSZ"), EigeneLaenge),
        Zahl1(k("_WEA"), EigeneLaenge),
        Zahl1(k("_WEI"), EigeneWahl),
        Zahl1(k("_WNB"), EigeneNachBearb),
        Zahl1(k("_WGS"), EigeneWahl),
        Zahl1(k("_WBu"), EigeneWahl),
        Zahl1(k("_WFP"), FrsPos),
        Zahl1(k("_WET"), EilTiefe),
        Zahl1(k("_WVP"), PfadVorschubProz),
        Zahl1(k("_Tas"), TascheTyp),
        Zahl1(k("_IKI"), JaNein),
        Zahl1(k("_IFN"), ImpFarbe),
        {k("_VAn"), Anzahl},
        Liste1(k("V#"), {VecKoordinate, VecKoordinate, JaNein}),
        {k("V_End"), Marke},
    });
}

std::vector<PrjSchluessel> TabelleBauen()
{
    std::vector<PrjSchluessel> t = {
        // The sections and the records' frames.
        {"Kavel_Projekt", Marke}, {"PrjDat_Anf", Marke}, {"PrjDat_End", Marke}, {"Nutz_Anf", Marke},
        {"Nutz_End", Marke}, {"PrjWkz_Anf", Marke}, {"PrjWkz_End", Marke}, {"Wkz_Anf_#", Marke},
        {"Wkz_End_#", Marke}, {"PrjGrp_Anf", Marke}, {"PrjGrp_End", Marke}, {"Grp_Anf_#", Marke},
        {"Grp_End_#", Marke}, {"PrjTxt_Anf", Marke}, {"PrjTxt_End", Marke}, {"Text_Anf_#", Marke},
        {"Text_End_#", Marke}, {"PrjPfad_Anf", Marke}, {"PrjPfad_End", Marke}, {"Pfad_Anf_#", Marke},
        {"Pfad_End_#", Marke}, {"Mens_Anf", Marke}, {"Mens_End", Marke}, {"GitHals_Anf", Marke},
        {"GitHals_End", Marke}, {"GH_Pfad_Anf", Marke}, {"GH_Pfad_End", Marke}, {"END----", Marke},
        // The counts of the records.
        {"W_Anz", Anzahl}, {"G_Anz", Anzahl}, {"T_Anz", Anzahl}, {"P_Anz", Anzahl},

        // The project's own record.
        {"Geändert", Text}, {"Erstellt", Text}, {"Txt", Text},
        Zahl1("PGX", PrjGroesse), Zahl1("PGY", PrjGroesse), Zahl1("PGZ", MatHoehe),
        Zahl1("MPX", MatPosition), Zahl1("MPY", MatPosition),
        Zahl1("GMX", GesMaterial), Zahl1("GMY", GesMaterial),
        Zahl1("EPX", EckePosition), Zahl1("EPY", EckePosition),
        Zahl1("PeB", PerforBreite), Zahl1("PeT", PerforTiefe), Zahl1("RTy", RandTyp),
        Liste1("HiH", {HilfLinie, HilfLinie, HilfLinie, HilfLinie, HilfLinie}),
        Liste1("HiV", {HilfLinie, HilfLinie, HilfLinie, HilfLinie, HilfLinie}),
        Zahl1("IpF", ImportFormat), Zahl1("SpF", PrjSpezFkt),
        Zahl1("NPM", NullpMatNutz), Zahl1("NPN", NullpNutzNr), Zahl1("NPT", NullpunktTyp),
        Zahl1("NPX", PrjKoordinate), Zahl1("NPY", PrjKoordinate),

        // The copies.
        Zahl1("N_EDr", NutzEckeDrehen), Zahl1("N_POX", NutzAbstand), Zahl1("N_POY", NutzPaarVersatz),
        Zahl1("N_PGd", NutzPaarGedreht), Zahl1("N_ROX", NutzAbstand), Zahl1("N_ROY", NutzAbstand),
        Zahl1("N_CRX", NutzAnzahl), Zahl1("N_CRY", NutzAnzahl), Zahl1("N_RFo", NutzReihenfolge),
        // The copies left out, by their numbers; one that names no copy is none.
        {"N_Spe", Text},

        // The tools the project uses, as the tool table's records.
        Zahl1("W#_Typ", WkzTyp), Zahl1("W#_Rad", WkzLaenge), Zahl1("W#_SWi", OderUngesetzt(SpitzenWinkel)),
        Zahl1("W#_Frb", WkzFarbe), Zahl1("W#_VXY", OderUngesetzt(WkzVorschXY)), Zahl1("W#_Drz", WkzDrehzahl),
        Zahl1("W#_VZP", OderUngesetzt(VorschZProz)), Zahl1("W#_Sch", JaNein), Zahl1("W#_VTi", WkzLaenge),
        Zahl1("W#_VAb", WkzLaenge), Zahl1("W#_VET", WkzLaenge), Zahl1("W#_VSX", WkzLaenge),
        Zahl1("W#_VSZ", WkzLaenge), Zahl1("W#_VEA", WkzLaenge), Zahl1("W#_VEI", JaNein), Zahl1("W#_VBu", JaNein),
        Zahl1("W#_VGS", JaNein), Zahl1("W#_ETa", Eintauchen), Zahl1("W#_ASp", WkzAusspitzen),
        Zahl1("W#_VNA", NachBearbDatei), Zahl1("W#_AzS", OderUngesetzt(AnzSchneiden)), Zahl1("W#_Fix", JaNein),

        // The groups.
        {"G#_Nam", Text}, Zahl1("G#_PoX", GrpPosition), Zahl1("G#_PoY", GrpPosition),
        Zahl1("G#_SpF", SpezFkt), Zahl1("G#_WNr", WkzNummer),

        // The texts.
        {"T#_Txt", Text}, {"T#_Fnt", Text}, Zahl1("T#_GNr", GruppenNr),
        Liste1("T#_Gro", {TextHoehe, TextBreite, TextAbstand}),
        Liste1("T#_HoS", {TextHotSpot, TextHotSpot}), Liste1("T#_Pos", {PrjKoordinate, PrjKoordinate}),
        Zahl1("T#_WNr", WkzNummer), Zahl1("T#_FPo", FrsPos), Zahl1("T#_WTi", EigeneLaenge),
        Zahl1("T#_WET", EilTiefe), Liste1("T#_Des", {JaNein, JaNein, JaNein, JaNein}),
        Zahl1("T#_Win", TextWinkel),

        // The fret board.
        Zahl1("R_GNr", GruppenNr), Zahl1("R_WNr", WkzNummer), Zahl1("R_RLi", MensLaenge),
        Zahl1("R_RUO", MensLaenge), Zahl1("R_Ver", MensVersatz), Zahl1("R_Men", MensLaenge),
        Zahl1("R_ABu", MensBuende), Zahl1("R_ZuP", MensLaenge), Zahl1("R_AuL", MensLaenge),
        Zahl1("R_TTi", MensLaenge), Zahl1("R_Ofs", JaNein), Zahl1("R_Aur", JaNein), Zahl1("R_AGD", JaNein),
        Zahl1("R_Ras", MensLaenge), Zahl1("R_RaL", MensLaenge),

        // The neck.
        Zahl1("GH_WNr", WkzNummer), Zahl1("GH_MKB", GHLaenge), Zahl1("GH_MKH", GHLaenge),
        Zahl1("GH_KB0", GHLaenge), Zahl1("GH_KB1", GHLaenge), Zahl1("GH_KH0", GHLaenge),
        Zahl1("GH_KH1", GHLaenge), Zahl1("GH_HHo", GHLaenge), Zahl1("GH_HLa", GHLaenge),
        Zahl1("GH_Ab0", GHAbstand), Zahl1("GH_Ab1", GHAbstand), Zahl1("GH_RLi", GHLaenge),
        Zahl1("GH_RRe", GHLaenge), Zahl1("GH_Par", JaNein), Zahl1("GH_ULH", GHLaenge),
        Zahl1("GH_Afl", GHAufloesung), Zahl1("GH_VoS", GHVorschub), Zahl1("GH_MBP", JaNein),
        Zahl1("GH_MHP", JaNein), Zahl1("GH_ASS", JaNein), Zahl1("GH_ALR", JaNein),
    };
    PfadFelder(t, "P#");
    PfadFelder(t, "GH#");
    return t;
}

// A key's form: every run of digits one '#'.
QByteArray Form(QByteArrayView key)
{
    QByteArray f;
    f.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (key[i] >= '0' && key[i] <= '9') {
            f += '#';
            while (i + 1 < key.size() && key[i + 1] >= '0' && key[i + 1] <= '9')
                ++i;
        } else {
            f += key[i];
        }
    }
    return f;
}

struct Verzeichnis {
    // Patterns without a number by their text, the others by their form.
    QHash<QByteArray, qsizetype> genau, form;
};

const Verzeichnis& Index()
{
    static const Verzeichnis v = [] {
        Verzeichnis x;
        const auto& t = PrjSchluesselTabelle();
        for (qsizetype i = 0; i < qsizetype(t.size()); ++i) {
            const QByteArray m(t[size_t(i)].Muster);
            (m.contains('#') ? x.form : x.genau).insert(m, i);
        }
        return x;
    }();
    return v;
}

}

const std::vector<PrjSchluessel>& PrjSchluesselTabelle()
{
    static const std::vector<PrjSchluessel> t = TabelleBauen();
    return t;
}

const PrjSchluessel* PrjSchluesselFinden(QByteArrayView key)
{
    const auto& v = Index();
    const auto& t = PrjSchluesselTabelle();
    const QByteArray k = key.toByteArray();
    if (const auto i = v.genau.constFind(k); i != v.genau.cend())
        return &t[size_t(*i)];
    if (const auto i = v.form.constFind(Form(key)); i != v.form.cend())
        return &t[size_t(*i)];
    return nullptr;
}

const Bereich& PrjBereich(QByteArrayView key)
{
    const PrjSchluessel* s = PrjSchluesselFinden(key);
    // A reader names only keys of the table: a key it lacks is a fault of
    // the program, found by the first test that reads it.
    Q_ASSERT(s && s->Art == Inhalt::Zahl);
    static constexpr Bereich Keiner{0, 0, 0};
    return s && s->Art == Inhalt::Zahl ? s->Bereiche[0] : Keiner;
}

namespace {

const QString EinleitungDe = QStringLiteral("Die Datei enthält Werte, die kein Feld annimmt:");
const QString EinleitungEn = QStringLiteral("The file holds values that no field accepts:");
const QString ErsetztDe = QStringLiteral("Ersetzt durch Vorgabe oder nächste Grenze: ");
const QString ErsetztEn = QStringLiteral("Replaced by default or nearest limit: ");

}

void ErsetztMelden(const QString& pfad)
{
    if (Ersetzt.isEmpty())
        return;
    const QString keys = Ersetzt.join(QStringLiteral(", "));
    Ersetzt.clear();
    using ModEingabe::Sprache;
    ModDiverses::DateiFehlerMelden(Sprache(EinleitungDe, EinleitungEn) + ModDiverses::KeyStrCR + pfad
                                   + ModDiverses::KeyStrCR + Sprache(ErsetztDe, ErsetztEn) + keys);
}

std::pair<QString, QString> ErsetztHinweis()
{
    if (Ersetzt.isEmpty())
        return {};
    const QString keys = Ersetzt.join(QStringLiteral(", "));
    Ersetzt.clear();
    const QString cr = ModDiverses::KeyStrCR;
    return {EinleitungDe + cr + ErsetztDe + keys, EinleitungEn + cr + ErsetztEn + keys};
}

}

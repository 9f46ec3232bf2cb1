// The import keeps the project it has built and saved as the loaded one,
// instead of reading its file back. That project must be exactly what opening
// the saved file gives: every path, vertex, contour and tool path, every group
// and project field, the tool table and what the program records about the
// loaded project. Each drawing is imported (project A, recorded), then its
// file is opened (project B, recorded), and the two records must be equal.
#include "ImportFixture.h"

#include "model/ClassGruppe.h"
#include "model/ClassKontKreis.h"
#include "model/ClassMinMax.h"
#include "model/ClassNutzen.h"
#include "model/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/ClassPos.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "model/ClassWkz.h"
#include "model/ModNutzen.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"
#include "text/ModText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ImportTest {

namespace {

// A record of the open project and of what the program keeps about it, one
// line per object, so that a difference names the object and its field.
class Abbild {
public:
    QStringList Zeilen;

    static Abbild Von(const ModClass::ClassPrj& prj)
    {
        Abbild a;
        a.Projekt(prj);
        for (const auto& g : prj.ClsGrp)
            a.Gruppe(*g);
        for (const auto& p : prj.ClsPfad)
            a.Pfad(*p);
        a.Texte(prj);
        a.Werkzeuge();
        a.Programm(prj);
        return a;
    }

private:
    QString mZeile;

    template <typename... T>
    void Feld(const char* name, const T&... werte)
    {
        mZeile += u' ' + QString::fromLatin1(name) + u'=';
        ((mZeile += Text(werte) + u','), ...);
    }
    void Ende(const QString& was)
    {
        Zeilen << was + u':' + mZeile;
        mZeile.clear();
    }
    static QString Text(int32_t v) { return QString::number(v); }
    static QString Text(int64_t v) { return QString::number(v); }
    static QString Text(size_t v) { return QString::number(v); }
    static QString Text(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
    static QString Text(float v) { return QString::number(double(v), 'g', 9); }
    static QString Text(const QString& v) { return u'"' + v + u'"'; }
    static QString Text(const ModClass::ClassMinMax* b)
    {
        return b ? QStringLiteral("[%1 %2 %3 %4]").arg(b->Links).arg(b->Unten).arg(b->Rechts).arg(b->Oben)
                 : QStringLiteral("-");
    }
    static QString Text(const std::shared_ptr<ModClass::ClassMinMax>& b) { return Text(b.get()); }
    static QString Text(const ModDiverses::PosStruct& p) { return QStringLiteral("(%1 %2)").arg(p.x).arg(p.y); }
    static QString Text(const ModClass::LinienListe& l)
    {
        QString s = QString::number(l.size()) + u'/' + QString::number(l.Boegen.size());
        for (const auto& k : l)
            s += QStringLiteral(" %1 %2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(Text(k.A), Text(k.E), QString::number(k.Bog), Text(k.Winkel), Text(k.WinkelEcke))
                     .arg(k.Laenge)
                     .arg(k.Richtung)
                     .arg(k.EckTyp)
                     .arg(QString());
        for (const auto& b : l.Boegen)
            s += QStringLiteral(" B%1,%2,%3,%4,%5")
                     .arg(b.X)
                     .arg(b.Y)
                     .arg(b.Rad)
                     .arg(Text(b.WiAnf))
                     .arg(Text(b.WiEnd));
        return s;
    }
    static QString Text(const ModClass::ClassPfad::KreisListe& k)
    {
        QString s = QString::number(k.size());
        for (const auto& c : k)
            s += QStringLiteral(" (%1 %2 %3)").arg(c->X).arg(c->Y).arg(c->Rad);
        return s;
    }

    void Projekt(const ModClass::ClassPrj& p)
    {
        Feld("Groesse", p.GroesseX(), p.GroesseY(), p.GroesseZ);
        Feld("Dim", p.CDimMat, p.CDimKontur, p.CDimFrsPfad, p.CDimFrsBahn);
        Feld("Rand", p.RandTyp, p.PerforBreite, p.PerforTiefe, p.ImportFormat, p.HatSpezFkt);
        Feld("Null", p.NullpunktTyp, p.mNullpunktPos, p.NullpMatNutz, p.NullpNutzNr);
        Feld("Mat", p.MatPos[0], p.MatPos[1], p.GesMat[0], p.GesMat[1], p.EckePos[0], p.EckePos[1]);
        for (const auto& z : p.HilfLin)
            for (const int32_t h : z)
                Feld("Hilf", h);
        Feld("Text", p.DatumErstellt, p.Beschreibung);
        Feld("Anzahl", p.ClsGrp.size(), p.ClsPfad.size(), p.ClsText.size(), p.ClsNutz.size(), p.ClsWkzBereich.size());
        Feld("Nutz", int64_t(p.NutzSektion.size()), bool(p.CGrpMens));
        for (const int32_t r : p.ReihenfWkzText)
            Feld("Reihenf", r);
        Ende(QStringLiteral("Projekt"));
    }

    void Gruppe(const ModClass::ClassGruppe& g)
    {
        Feld("Nr", g.GrpNr, g.IstSpezFkt, g.WkzNr);
        Feld("Name", g.GrpName);
        Feld("Pos", g.GrpPos);
        Feld("Dim", g.CDimKontur, g.CDimFrsPfad, g.CDimFrsBahn);
        Feld("Spez", int64_t(g.SpezSektion.size()));
        Ende(QStringLiteral("Gruppe %1").arg(g.GrpNr));
    }

    void Pfad(const ModClass::ClassPfad& p)
    {
        Feld("Nr", p.PfadNr, p.GrpNr, p.TextNr, p.IstSpezFkt, p.PfadTyp);
        Feld("Wkz", p.WkzNr(), bool(p.CWkz), p.CWkz ? p.CWkz->WkzNr : -1);
        Feld("Eigen", p.mWkzTiefe, p.mWkzAbstechen, p.mWkzSchlichtXY, p.mWkzSchlichtZ, p.WkzEilTiefe,
             p.mWkzEckeAbrunden, p.mWkzEckeInnen, p.mWkzBuendig, p.mWkzGanzSchlichtXY, p.mWkzNachBearb,
             p.mNachBearbRicht, p.mDatBuendig);
        Feld("Frs", p.Tasche, p.TascheVersatz, p.WkzVorschubProz, p.WkzFrsPos, p.FrsPos_InnenAussen,
             p.FrsRichtung, p.WkzRueckzug, p.DrvFrsElement, p.IstKeineInsel);
        Feld("Import", p.ImpFarbNr, p.Engstelle, p.Merker, p.LastLin);
        Feld("Laenge", p.LaengePfad, p.LaengeFraesbahn, p.LaengeKonturLinks);
        Feld("Dim", p.CDimKontur, p.CDimFrsPfad, p.CDimFrsBahn);
        Feld("Teile", bool(p.CTasche), bool(p.CMatrix), bool(p.ClsFrsBahnTasche),
             bool(p.ClsFrsBahnSchrupp), bool(p.ClsFrsBahnSchlicht));
        QString vec;
        for (const auto& v : p.CVec) {
            vec += QStringLiteral(" %1,%2,%3,%4").arg(v->X).arg(v->Y).arg(v->Perfor).arg(v->AuflSperre);
            if (v->InnenEckePos)
                vec += QStringLiteral("/%1,%2").arg(v->InnenEckePos->X).arg(v->InnenEckePos->Y);
        }
        Feld("Vec", vec);
        Feld("CLin", Text(p.CLin));
        Feld("CFB1", Text(p.CFB1));
        Feld("CFB2", Text(p.CFB2));
        ModClass::ClassPfad::KonturSchnitt schnitt;
        p.KonturSchnittErmitteln(schnitt);
        Feld("CKont1", Text(schnitt.Links));
        Feld("CKont2", Text(schnitt.Rechts));
        Feld("Kontur", Text(p.ClsKontLinie), Text(p.ClsKontLinieZus()));
        QString enden;
        for (const auto& c : schnitt.Enden)
            enden += QStringLiteral(" (%1 %2 %3)").arg(c.X).arg(c.Y).arg(c.Rad);
        Feld("Kreise", Text(p.ClsKontKreis), Text(p.ClsKontKreisZus()), p.ClsKontBogen.size(), enden,
             schnitt.Rundungen.size());
        for (const auto* code : {&p.ClsFrsBahnTasche, &p.ClsFrsBahnSchrupp, &p.ClsFrsBahnSchlicht}) {
            QString bahn;
            if (*code)
                for (const auto& f : (*code)->FrsDat)
                    bahn += QStringLiteral(" %1,%2,%3,%4").arg(f.x).arg(f.y).arg(f.z).arg(f.code);
            Feld("Bahn", bahn);
        }
        Ende(QStringLiteral("Pfad %1").arg(p.PfadNr));
    }

    // The texts' records as the writer makes them, written into a store of
    // their own, and what they lay out: boxes, strokes and their positions.
    void Texte(const ModClass::ClassPrj& prj)
    {
        const ModDiverses::Dictionary datei = ModDiverses::FilePrj;
        ModDiverses::FilePrj.clear();
        ModText::TexteDictErstellen(prj.ClsText);
        for (const auto& [k, v] : ModDiverses::FilePrj)
            Feld("", k + u'=' + v);
        ModDiverses::FilePrj = datei;
        Ende(QStringLiteral("Texte"));
        for (const auto& t : prj.ClsText) {
            Feld("Nr", t->GrpNr, t->FontNr, t->Sortiert);
            Feld("Dim", t->CDimKontur, t->CDimFrsPfad, t->CDimFrsBahn);
            QString pos;
            for (const auto& f : t->FrsPos)
                pos += QStringLiteral(" %1,%2,%3").arg(f.x).arg(f.y).arg(f.Typ);
            Feld("FrsPos", pos);
            Ende(QStringLiteral("Text"));
            for (const auto& p : t->ClsPfad)
                Pfad(*p);
        }
    }

    void Werkzeuge()
    {
        for (const auto& w : ModContCls::ClsWkz) {
            if (!w)
                continue;
            ModDiverses::Dictionary d;
            w->DictErstellen(d);
            for (const auto& [k, v] : d)
                Feld("", k + u'=' + v);
            Feld("Verwendet", w->Verwendet, w->Verriegelt);
            Ende(QStringLiteral("Werkzeug %1").arg(w->WkzNr));
        }
    }

    void Programm(const ModClass::ClassPrj& p)
    {
        auto index = [](const auto& liste, const auto& wer) {
            for (size_t i = 0; i < liste.size(); ++i)
                if (liste[i] == wer)
                    return int32_t(i);
            return -1;
        };
        Feld("Aktuell", index(p.ClsGrp, ModContCls::CAktGrp), index(p.ClsPfad, ModContCls::CAktPfad),
             bool(ModContCls::CAktText));
        Feld("Datei", ModDiverses::PrjDateiName, ModDiverses::LtzDateiIdx, bool(ModDiverses::PrjGeandert),
             bool(ModDiverses::WkzGeandert), bool(ModDiverses::PrjLaedt));
        for (const auto& b : ModDiverses::FilePrjBak)
            Feld("Zurueck", b.isEmpty());
        const auto& n = ModContCls::Nutz;
        Feld("Nutz", n.AnzColRow[0], n.AnzColRow[1], n.ColRowOfs[0], n.ColRowOfs[1], n.EckeDrehen, n.PaarGedreht,
             n.PaarOfs[0], n.PaarOfs[1], n.Reihenfolge);
        const auto& g = ModNutzen::Gitter;
        Feld("Gitter", g.LetztAnzSpalten, g.LetztAnzReihen, g.ClsNutzen.size());
        for (const auto& k : g.ClsNutzen)
            Feld("Kopie", k->Gesperrt);
        Ende(QStringLiteral("Programm"));
    }
};

}

// The field where two lines of a record part, with the line's object.
std::string Unterschied(const QString& a, const QString& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype feld = std::max<qsizetype>(0, a.lastIndexOf(u' ', i));
    return (a.section(u':', 0, 0) + QStringLiteral(" differs at ") + a.mid(feld, i - feld + 40)
            + QStringLiteral(" / read: ") + b.mid(feld, i - feld + 40))
        .toStdString();
}

class ImportLaden : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        ASSERT_TRUE(mTmp.isValid());
        ASSERT_TRUE(QDir().mkpath(mTmp.filePath(QStringLiteral("PRJ"))));
        using namespace ModDiverses;
        AppPath = mTmp.path() + u'/';
        AppDatPath = AppPath;
        AppPrjPath = AppPath + QStringLiteral("PRJ/");
        ImpPrjPfad = AppPrjPath;
        LtzDatei.clear();
        LtzDateiIdx = -1;
        // The margin and the thinning of a fresh installation: the import's
        // own shifting and dropping of vertices is part of what is compared.
        ModContCls::Cfg.MRa = 5000;
        ModContCls::Cfg.IAl = 50;
    }
    void TearDown() override
    {
        using namespace ModDiverses;
        for (auto& b : FilePrjBak)
            b.clear();
        LtzDatei.clear();
        LtzDateiIdx = -1;
        PrjDateiName.clear();
        ImpPrjPfad.clear();
        AppPath.clear();
        AppDatPath.clear();
        AppPrjPath.clear();
        PrjGeandert = false;
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModContCls::Nutz = ModContCls::structNutz{};
        ModNutzen::Gitter = ModNutzen::NutzGitter{};
        ImportFixture::TearDown();
    }

    // Imports the drawing and opens its saved project again; both records
    // are compared line by line, so a failure names what differs.
    void Vergleichen(const QString& zeichnung)
    {
        SCOPED_TRACE(zeichnung.toStdString());
        // Every project made from a file is counted.
        int ausDatei = 0;
        const auto neuAusDict = ModDiverses::PrjModell.NeuAusDict;
        ModDiverses::PrjModell.NeuAusDict = [&] {
            ++ausDatei;
            neuAusDict();
        };
        ASSERT_TRUE(ModImport::DateiImportieren(zeichnung)) << mMeldungen.join(u'|').toStdString();
        ASSERT_FALSE(ModContCls::CPrj->ClsPfad.empty());
        EXPECT_EQ(ausDatei, 0) << "the import read its project back";
        const auto a = ModContCls::CPrj;
        const Abbild importiert = Abbild::Von(*a);
        ModDiverses::PrjLaden();
        ModDiverses::PrjModell.NeuAusDict = neuAusDict;
        ASSERT_EQ(ausDatei, 1) << "the project was not read from its file";
        ASSERT_NE(ModContCls::CPrj, a);
        const Abbild gelesen = Abbild::Von(*ModContCls::CPrj);
        ASSERT_EQ(importiert.Zeilen.size(), gelesen.Zeilen.size());
        for (qsizetype i = 0; i < importiert.Zeilen.size(); ++i)
            ASSERT_TRUE(importiert.Zeilen[i] == gelesen.Zeilen[i]) << Unterschied(importiert.Zeilen[i], gelesen.Zeilen[i]);
    }

    QString Datei(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = mTmp.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    QTemporaryDir mTmp;
};

TEST_F(ImportLaden, EveryDrawingFixtureIsTheProjectItsFileOpensAs)
{
    const QDir daten(QStringLiteral(KAVEL_SOURCE_DIR "/tests/import/daten"));
    const QStringList dateien = daten.entryList({QStringLiteral("*.dxf"), QStringLiteral("*.plt")}, QDir::Files, QDir::Name);
    ASSERT_GE(dateien.size(), 11);
    for (const QString& d : dateien)
        Vergleichen(daten.filePath(d));
    Vergleichen(Datei(QStringLiteral("alles.dxf"), ImportSaat::DxfAlles()));
    Vergleichen(Datei(QStringLiteral("alles.plt"), ImportSaat::HpglAlles()));
    Vergleichen(Datei(QStringLiteral("alles.kv4"), ImportSaat::Kv4Alles()));
    EXPECT_EQ(ModContCls::CPrj->ClsText.size(), 1u) << "the kv4 project's text is compared";
}

// The nesting layout of the project open before, a grid of two copies with
// one blocked, is replaced by the import's single copy; the layout kept is
// the one its file gives.
TEST_F(ImportLaden, TheNestingLayoutIsWhatTheFileGives)
{
    ModNutzen::Einrichten();
    ModContCls::Nutz.AnzColRow = {2, 1};
    auto& g = ModNutzen::Gitter;
    for (int i = 0; i < 2; ++i)
        g.ClsNutzen.push_back(std::make_shared<ModClass::ClassNutzen>());
    g.ClsNutzen[0]->Gesperrt = 1;
    g.LetztAnzSpalten = 2;
    g.LetztAnzReihen = 1;
    Vergleichen(QStringLiteral(KAVEL_SOURCE_DIR "/tests/import/daten/schliessen.dxf"));
}

// The kinds of shapes of the import benchmark's drawing, fewer of them:
// frames of lines given apart, slots of lines and half circles, circles and
// bulged closed light-weight polylines in four colours; the joining, the
// thinning and the colours' tools all take part.
TEST_F(ImportLaden, AGeneratedLargerDrawingIsTheProjectItsFileOpensAs)
{
    Vergleichen(Datei(QStringLiteral("gross.dxf"), ImportSaat::FormenZeichnung(400, 400, 200, 600)));
}

}

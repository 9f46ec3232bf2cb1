// Writes the seed corpus of the fuzz targets (fuzz/korpus/<target>/) with the
// program's own writers: projects, settings, tool tables, tool corrections and
// machines as the program saves them, the shipped stroke fonts, and the reply
// lines the board sends. Run from the build folder of the fuzz build:
//     build-fuzz/kavel_fuzz_saat fuzz/korpus
#include "fuzz/FuzzZiele.h"
#include "fuzz/ImportSaat.h"
#include "model/ClassVector.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

QString gZiel;

bool Ablegen(const char* ziel, const char* name, const QByteArray& inhalt)
{
    const QString ordner = gZiel + u'/' + QString::fromLatin1(ziel);
    QDir().mkpath(ordner);
    QFile f(ordner + u'/' + QString::fromLatin1(name));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

QByteArray DateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray DictInhalt(const ModDiverses::Dictionary& d, const QTemporaryDir& tmp)
{
    const QString pfad = tmp.filePath(QStringLiteral("d.dat"));
    ModDiverses::Dict_Speichern(d, pfad);
    return DateiInhalt(pfad);
}

// A path of the project in group `grp` with tool `wkz`, kind `typ`, pocket
// kind `tasche` and these vertices.
std::shared_ptr<ModClass::ClassPfad> Pfad(ModClass::ClassPrj& prj, int32_t grp, int32_t wkz, int32_t typ,
                                          int32_t tasche, std::initializer_list<std::pair<int32_t, int32_t>> ecken)
{
    auto p = prj.AddPfad();
    p->GrpNr = grp;
    p->SetWkzNr(wkz);
    p->PfadTyp = typ;
    p->Tasche = tasche;
    for (const auto& [x, y] : ecken) {
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = x;
        v->Y = y;
        p->CVec.push_back(v);
    }
    return p;
}

// The tools the projects use: a cutter, a graver and a laser.
void Werkzeuge()
{
    auto& f = *ModContCls::ClsWkz[1];
    f.SetWkzTyp(1);
    f.Radius = 1500;
    f.VorschXY = 5000;
    f.VorgTiefe = 3000;
    f.VorgAbstechen = 1000;
    f.VorgSchlichtXY = 200;
    f.VorgSchlichtZ = 100;
    auto& s = *ModContCls::ClsWkz[2];
    s.SetWkzTyp(2);
    s.Radius = 100;
    s.SpitzenWinkel = 30;
    s.VorgTiefe = 300;
    auto& l = *ModContCls::ClsWkz[3];
    l.SetWkzTyp(6);
    l.Radius = l.LaserRadius();
}

// A project of the given kind, as the program saves it.
QByteArray Projekt(int art, const QTemporaryDir& tmp)
{
    FuzzZiele::Grundzustand();
    ModClass::PrjModellAnbinden();
    Werkzeuge();
    auto& prj = *ModContCls::CPrj;
    if (art >= 1) {
        Pfad(prj, 0, 1, 1, 0, {{10000, 10000}, {60000, 10000}, {60000, 40000}, {10000, 40000}, {10000, 10000}})
            ->WkzFrsPos = 1;
        Pfad(prj, 0, 2, 0, 0, {{5000, 5000}, {20000, 8000}, {30000, 2000}})->SetWkzTiefe(400);
        Pfad(prj, 0, 1, 2, 0, {{70000, 20000}});
    }
    if (art >= 2) {
        Pfad(prj, 0, 1, 1, 2, {{10000, 50000}, {40000, 50000}, {40000, 80000}, {10000, 80000}, {10000, 50000}});
        Pfad(prj, 0, 1, 1, 0, {{20000, 60000}, {30000, 60000}, {30000, 70000}, {20000, 70000}, {20000, 60000}});
        auto g = prj.AddGruppe();
        g->GrpName = QStringLiteral("Zweite");
        Pfad(prj, g->GrpNr, 3, 1, 1, {{70000, 50000}, {80000, 50000}, {80000, 60000}, {70000, 50000}});
    }
    if (art >= 3) {
        auto t = prj.AddText();
        t->Txt = QStringLiteral("KAVEL 42");
        t->SetWkzNr(2);
        t->Pos = {20000, 30000};
        auto f = prj.AddText();
        f->Txt = QStringLiteral("FILL");
        f->SetFontName(QStringLiteral("Outline"));
        f->Gefuellt = 1;
        f->Hoehe = 10000;
        f->SetWkzNr(1);
        f->Pos = {50000, 30000};
        for (const auto& x : prj.ClsText)
            prj.TextGruppeNeu(*x);
    }
    prj.NummerierePfade();
    prj.DictErstellen();
    return DictInhalt(ModDiverses::FilePrj, tmp);
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kavel_fuzz_saat <corpus folder>\n");
        return 2;
    }
    gZiel = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir tmp;
    bool ok = true;

    // Projects from empty to paths, pockets, groups and texts.
    const char* prjNamen[] = {"leer.Kavel", "pfade.Kavel", "taschen.Kavel", "texte.Kavel"};
    QByteArray projekte[4];
    for (int art = 0; art < 4; ++art) {
        projekte[art] = Projekt(art, tmp);
        ok &= Ablegen("projekt", prjNamen[art], projekte[art]);
        ok &= Ablegen("zusammenfuehren", prjNamen[art], projekte[art]);
    }

    // Settings, tool table, tool corrections and machine, as saved.
    FuzzZiele::Grundzustand();
    ModDiverses::AppDatPath = tmp.path() + u'/';
    ModDiverses::AppPrjPath = ModDiverses::AppDatPath;
    // The settings of a first start, then a machine name and a recent project.
    ModDiverses::CfgDictLaden();
    ModDiverses::MaschName = {QStringLiteral("Fräse"), QString(), QString(), QString(), QString()};
    ModDiverses::LtzDatei = {{QStringLiteral("/Kavel/PRJ/"), QStringLiteral("pfade")}};
    ModDiverses::ImportPfad = QStringLiteral("/Kavel/Import/");
    ModDiverses::ImpPrjPfad = QStringLiteral("/Kavel/PRJ/");
    ModDiverses::CfgSpeichern(true);
    const QByteArray cfg = DateiInhalt(ModDiverses::AppDatPath + QStringLiteral("Einstellungen.dat"));
    ok &= Ablegen("einstellungen", "einstellungen.dat", cfg);

    Werkzeuge();
    ModContCls::ClsWkz[4]->SetWkzTyp(4);
    ModContCls::ClsWkz[5]->SetWkzTyp(5);
    ModContCls::ClsWkz[5]->Verriegelt = true;
    ModDiverses::WkzSpeichern(true);
    const QByteArray wkz = DateiInhalt(ModDiverses::WkzDateiName(0));
    // The written table holds all 50 tools; the seeds are excerpts of it (the
    // tools that differ), each with the file's marker and end line.
    {
        const QList<QByteArray> zeilen = wkz.split('\n');
        auto auszug = [&](int von, int bis) {
            QByteArray a = zeilen.value(0) + '\n';
            for (const QByteArray& z : zeilen) {
                const QByteArray n = z.startsWith("Wkz_") ? z.mid(8).split(':').value(0)
                                                          : z.mid(1).split('_').value(0);
                const int nr = n.toInt();
                if (z.startsWith('W') && nr >= von && nr <= bis)
                    a += z + '\n';
            }
            return a + "END----:---\n";
        };
        ok &= Ablegen("wkztabelle", "werkzeug_1-3.dat", auszug(1, 3));
        ok &= Ablegen("wkztabelle", "werkzeug_4-6.dat", auszug(4, 6));
    }

    ModDiverses::Dictionary kor;
    ModDiverses::WkzKorDictErstellen(kor, {0, 120, -35, 0, 4000, 7});
    const QByteArray wkzKor = DictInhalt(kor, tmp);
    ok &= Ablegen("wkzkorrektur", "wkz_kor.dat", wkzKor);

    auto& m = *ModContCls::CMas;
    m.SetName(QStringLiteral("Fräse"));
    m.DrvNr = 1;
    m.ComName = QStringLiteral("ttyUSB0");
    m.CMotLaser->LaserPoint = {100, 150};
    auto& ww = *ModContCls::CWW;
    ww.Typ = 1;
    ww.AnzStationen = 3;
    ww.Format = 2;
    ww.StatAbstand = 40000;
    ww.Station.assign(4, nullptr);
    ww.Status.assign(4, ModMaschine::structWwStatus());
    for (int i = 1; i <= 3; ++i) {
        ww.Station[size_t(i)] = std::make_shared<ModClass::ClassWwWkz>(0);
        ww.Station[size_t(i)]->WkzNr = i;
        ww.Station[size_t(i)]->WkzTyp = ModContCls::ClsWkz[size_t(i)]->WkzTyp();
        ww.Station[size_t(i)]->Radius = ModContCls::ClsWkz[size_t(i)]->Radius;
    }
    ModDiverses::MaschSpeichern(true);
    const QByteArray mas = DateiInhalt(ModDiverses::MaschDateiName(0));
    ok &= Ablegen("maschine", "maschine.dat", mas);

    // The key:value reader takes every kind of file, as a file (first byte
    // even) and as a pipe (odd).
    const std::pair<const char*, QByteArray> dateien[] = {
        {"projekt", projekte[3]}, {"einstellungen", cfg}, {"werkzeug", wkz}, {"maschine", mas}};
    for (const auto& [name, inhalt] : dateien) {
        ok &= Ablegen("datei", (QByteArray(name) + "_datei").constData(), QByteArray(1, '\0') + inhalt);
        ok &= Ablegen("datei", (QByteArray(name) + "_strom").constData(), QByteArray(1, '\1') + inhalt);
    }

    // The drawings of the import tests (fuzz/ImportSaat.h); the kv4 project
    // once with its tools declined (first byte even) and once taken.
    ok &= Ablegen("dxf", "alles.dxf", ImportSaat::DxfAlles());
    ok &= Ablegen("hpgl", "alles.plt", ImportSaat::HpglAlles());
    ok &= Ablegen("kv4", "alles_nein.kv4", QByteArray(1, '\0') + ImportSaat::Kv4Alles());
    ok &= Ablegen("kv4", "alles_ja.kv4", QByteArray(1, '\1') + ImportSaat::Kv4Alles());

    // The stroke fonts as shipped (made by tools/fontconv), each cut down to
    // its metrics and a few glyphs, so that inputs stay small.
    const QString fonts = QString::fromLocal8Bit(KAVEL_FONT_ORDNER);
    for (const char* f : {"Standard", "Outline", "Script"}) {
        ModDiverses::Dictionary voll, auszug;
        QFile datei(fonts + u'/' + QString::fromLatin1(f) + QStringLiteral(".kvf"));
        if (!datei.open(QIODevice::ReadOnly)
            || ModDiverses::DictLesen(voll, datei, QStringLiteral("Font")) != ModDiverses::enDateiStatus::Geladen) {
            ok = false;
            continue;
        }
        auszug.set(QStringLiteral("Kavel_Font"), QString::fromLatin1(f));
        for (const auto& [k, v] : voll) {
            const int code = k.startsWith(QStringLiteral("C_")) ? k.mid(2).section(u'_', 0, 0).toInt() : -1;
            if (code < 0 || code == 32 || code == 48 || code == 49 || code == 65 || code == 66 || code == 103)
                auszug.set(k, v);
        }
        ok &= Ablegen("font", (QByteArray(f) + ".kvf").constData(), DictInhalt(auszug, tmp));
    }

    // The board's replies: acknowledgement, error, state, input, data and
    // configuration reports and debug lines, as the board sends them.
    const std::pair<const char*, QByteArray> board[] = {
        {"quittung", "&\r&\r!E12 bad\r"},
        {"zustand", "/I\r/R\r/H\r/K\r/S:1\r/S:0\r/P:2\r/P:3\r/P:7\r/A:Ref X\r/A:Limit\r/A\r"},
        {"eingaenge", "<X1,Y0,Z1,A0,B1,C0,K1,N0,11,20,31,F1,S0,H1,V0,E1,D1\r"},
        {"daten", "%M:12.345,-3.5,0.000\r%P:110,100\r%F:100,90\r%K:12.345\r%L:1,57,0\r"},
        {"konfig", "$1=400\r$$\r;debug 1\r?\n"},
    };
    for (const auto& [name, inhalt] : board)
        ok &= Ablegen("board", name, inhalt);

    std::fprintf(stderr, ok ? "seed corpus written to %s\n" : "writing the seed corpus into %s failed\n", argv[1]);
    return ok ? 0 : 1;
}

// The group page's actions: moving a group by its fields and by dragging it
// in the drawing view, importing project files as groups, scaling, turning,
// mirroring and deleting, and the special functions.
#include "pages/edit/Container_Gruppe.h"
#include "core/Canvas.h"

#include "app/Container_Menu.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/ClassStdButton.h"
#include "core/DateiDialog.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/PrjSeiten.h"
#include "pages/edit/ProjektVorher.h"
#include "pages/file/ModDatei.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QLineEdit>
#include <QPainter>
#include <array>
#include <limits>
#include <vector>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

bool SpezialStueck(int32_t spez)
{
    return spez >= 1 && spez <= 3;
}

// A group's records before its place or orientation changes (moved by its
// fields or dragged, turned, mirrored): its vertices, its paths' tool side,
// its texts' places and angles and its own place go with it, and a longer
// number or an angle of its own is a longer file. Taken before the change,
// Erlaubt after it; a change the project cannot hold is given back whole.
class GeometrieVorher {
public:
    explicit GeometrieVorher(ModClass::ClassGruppe& g) : mGrp(g), mPos(g.GrpPos)
    {
        const auto prj = ModContCls::CPrj;
        if (!prj)
            return;
        for (const auto& p : prj->ClsPfad) {
            if (!p || !g.IstMitglied(*p))
                continue;
            Pfad a{p, std::make_unique<ModClass::ClassPfad>(), p->CVec, {}};
            p->CopyNach(*a.daten, true);
            a.werte.reserve(p->CVec.size());
            for (const auto& v : p->CVec)
                a.werte.push_back({v->X, v->Y, v->Perfor});
            mPfade.push_back(std::move(a));
        }
        for (const auto& t : prj->ClsText)
            if (t && t->GrpNr == g.GrpNr)
                mTexte.push_back({t, t->Pos, t->Winkel, t->Gespiegelt});
        mVorher = Umfang();
    }

    bool Erlaubt()
    {
        const auto prj = ModContCls::CPrj;
        if (!prj)
            return true;
        ModClass::ClassPrj::Umfang zuwachs = Umfang();
        zuwachs -= mVorher;
        if (prj->ZuwachsErlaubt(zuwachs, true))
            return true;
        for (auto& a : mPfade) {
            auto& p = *a.pfad;
            p.CVec = a.vec;
            for (size_t i = 0; i < a.werte.size(); ++i) {
                p.CVec[i]->X = a.werte[i][0];
                p.CVec[i]->Y = a.werte[i][1];
                p.CVec[i]->Perfor = a.werte[i][2];
            }
            a.daten->CopyNach(p, true);
            p.Init();
            p.MinMaxKonturErmitteln();
            p.BerechneFrsBahn();
        }
        for (auto& t : mTexte) {
            t.text->Pos = t.pos;
            t.text->Winkel = t.winkel;
            t.text->Gespiegelt = t.gespiegelt;
            t.text->BerechneFrsBahn();
        }
        mGrp.GrpPos = mPos;
        mGrp.MinMaxErmitteln();
        prj->RefreshTaschen();
        prj->MinMaxErmitteln();
        mGrp.DatenAnzeigen(true);
        ModZeich::Anzeigen();
        return false;
    }

private:
    // What the group's records write: the group, its paths, its texts.
    ModClass::ClassPrj::Umfang Umfang() const
    {
        ModClass::ClassPrj::Umfang u = ModClass::ClassPrj::GruppeUmfang(mGrp);
        for (const auto& a : mPfade)
            u += ModClass::ClassPrj::PfadUmfang(*a.pfad, a.pfad->PfadNr, a.pfad->GrpNr, a.pfad->IstSpezFkt == 0);
        for (const auto& t : mTexte)
            u += ModClass::ClassPrj::TextUmfang(*t.text, t.text->TextNr());
        return u;
    }

    struct Pfad {
        std::shared_ptr<ModClass::ClassPfad> pfad;
        // Its settings (the tool side among them), its vertices in their
        // order (a mirror reverses it) and what the file holds of each.
        std::unique_ptr<ModClass::ClassPfad> daten;
        ModClass::ClassPfad::VecListe vec;
        std::vector<std::array<int32_t, 3>> werte;
    };
    struct Text {
        std::shared_ptr<ModText::ClassText> text;
        ModDiverses::PosStruct pos;
        int32_t winkel, gespiegelt;
    };
    ModClass::ClassGruppe& mGrp;
    ModDiverses::PosStruct mPos;
    std::vector<Pfad> mPfade;
    std::vector<Text> mTexte;
    ModClass::ClassPrj::Umfang mVorher;
};

}

// ---- position fields ----

void Container_Gruppe::TextGrpPos_FocusReceived(int32_t)
{
    ModDiverses::KeyFokus = true;
}

void Container_Gruppe::TextGrpPos_FocusLost(int32_t index)
{
    QLineEdit* feld = TextGrpPos[size_t(index)];
    feld->deselect();
    ModDiverses::KeyFokus = false;
    const auto grp = ModContCls::CAktGrp;
    const auto prj = ModContCls::CPrj;
    if (!grp || !prj)
        return;
    const int32_t alt = index == 0 ? grp->GrpPos.x : grp->GrpPos.y;
    // Text without a number, or beyond 32 bits, keeps the value: nothing
    // moves, and the field shows the group's place again.
    const int32_t neu = ModEingabe::FeldZahl(alt, feld, 2).value_or(alt);
    const int64_t d = int64_t(neu) - alt;
    if (d == 0 || d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()) {
        grp->DatenAnzeigen(true);
        return;
    }
    GeometrieVorher vorher(*grp);
    if (index == 0)
        grp->Verschieben(int32_t(d), 0);
    else
        grp->Verschieben(0, int32_t(d));
    if (!vorher.Erlaubt())
        return;
    grp->Refresh();
    prj->MinMaxErmitteln();
    ModDiverses::PrjGeandert = true;
    grp->DatenAnzeigen(true);
}

bool Container_Gruppe::TextGrpPos_KeyDown(int32_t index, const QString& taste)
{
    QLineEdit* feld = TextGrpPos[size_t(index)];
    if (taste == QStringLiteral("+") || taste == QStringLiteral("-")) {
        feld->setText(taste);
        feld->setCursorPosition(1);
        return true;
    }
    if (taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrDown || taste == ModDiverses::KeyStrUp) {
        TextGrpPos[size_t(1 - index)]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return EscapeZeigtGruppe(taste);
}

bool Container_Gruppe::GruppeFangen(int32_t x, int32_t y)
{
    const auto prj = ModContCls::CPrj;
    const auto z = ModContCls::CZ;
    if (!z)
        return false;
    z->GrpNr = -1;
    if (prj) {
        for (const auto& g : prj->ClsGrp) {
            const auto& k = g ? g->CDimKontur : nullptr;
            if (k && k->Links <= x && x <= k->Rechts && k->Unten <= y && y <= k->Oben) {
                z->GrpNr = g->GrpNr;
                z->CGrp = g;
                return true;
            }
        }
    }
    z->CGrp.reset();
    z->GrpNr = -1;
    return false;
}

void Container_Gruppe::MinMaxErmitteln()
{
    if (!CDimKontur)
        return;
    CDimKontur->Init();
    CDimFrsPfad->Init();
    CDimFrsBahn->Init();
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    for (const auto& g : prj->ClsGrp) {
        if (!g)
            continue;
        CDimKontur->DimErweitern(*g->CDimKontur);
        CDimFrsPfad->DimErweitern(*g->CDimFrsPfad);
        CDimFrsBahn->DimErweitern(*g->CDimFrsBahn);
    }
}

void Container_Gruppe::PosBegrenzen(int32_t& dx, int32_t& dy) const
{
    const auto prj = ModContCls::CPrj;
    if (!prj || !CDimKontur)
        return;
    // Sums in 64 bit: an empty box's extreme edges never wrap round.
    const auto& k = *CDimKontur;
    const int64_t mx = prj->MaxGroesse(0);
    const int64_t my = prj->MaxGroesse(1);
    const auto begrenzt = [](int64_t v) {
        return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    if (int64_t(k.Links) + dx < 0)
        dx = begrenzt(-int64_t(k.Links));
    else if (int64_t(k.Rechts) + dx > mx)
        dx = begrenzt(mx - k.Rechts);
    if (int64_t(k.Unten) + dy < 0)
        dy = begrenzt(-int64_t(k.Unten));
    else if (int64_t(k.Oben) + dy > my)
        dy = begrenzt(my - k.Oben);
}

// ---- the drag tool of the drawing view ----

void Container_Gruppe::FktSchiebeGruppe(ModDiverses::enMaus code, QPainter* g)
{
    const auto prj = ModContCls::CPrj;
    auto* c = ModContCls::ContZeich;
    const auto z = ModContCls::CZ;
    // With only group 0 there is nothing to move, not even to highlight.
    if (!prj || !c || !z || prj->LastGrp() == 0)
        return;
    c->OfsX = z->OfsMmX();
    c->OfsY = z->OfsMmY();
    c->SchiebeOrthogonal();
    const auto akt = ModContCls::CAktGrp;

    switch (code) {
    case 15: {
        mGfang.reset();
        int32_t best = std::numeric_limits<int32_t>::max();
        z->Z_FangeNaechsterVec(true, false, true);
        if (z->PfadNr >= 0) {
            best = z->MinAbst;
            mGfang = z->CGrp;
        }
        // A text wins only when it lies strictly nearer than the vertex.
        z->Z_FangeNaechsterText(-1);
        if (z->TextNr >= 0 && z->MinAbst < best)
            mGfang = z->CGrp;
        ModZeich::MausPosAnzeigen(*z);
        if (mGfang) {
            if (g) {
                g->setPen(QPen(QColor(0, 0, 0), 1));
                mGfang->NachZeichnen(g, 0, 0);
            }
            if (mGfang->GrpNr != mLetzteGrp) {
                mLetzteGrp = mGfang->GrpNr;
                mGfang->DatenAnzeigen(mGfang == akt);
            }
        }
        break;
    }
    case 1:
        if (mGfang && SpezialStueck(mGfang->IstSpezFkt)) {
            mGfang.reset();
        } else if (mGfang) {
            ModContCls::CAktGrp = mGfang;
            mGfang->DatenAnzeigen(true);
        }
        z->MausKey = 0;
        break;
    case 2: {
        if (!c->Drag || !mGfang || mGfang->IstSpezFkt != 0 || !akt)
            break;
        c->PosBegrenzen(*akt->CDimKontur, c->OfsX, c->OfsY);
        if (g) {
            g->setPen(QPen(QColor(0, 0, 0), 1));
            akt->NachZeichnen(g, c->OfsX, c->OfsY);
        }
        const int32_t x = ModMathe::Wrap32(int64_t(akt->GrpPos.x) + c->OfsX);
        const int32_t y = ModMathe::Wrap32(int64_t(akt->GrpPos.y) + c->OfsY);
        c->MausFangAnzeigen(x, y);
        TextGrpPos[0]->setText(ModEingabe::Fmt2Genau(x));
        TextGrpPos[1]->setText(ModEingabe::Fmt2Genau(y));
        JetztZeigen(this);
        break;
    }
    case 12:
        if (!c->Drag || !mGfang) {
            ModZeich::Anzeigen();
            break;
        }
        mLetzteGrp = -1;
        if (mGfang->IstSpezFkt == 0 && akt) {
            c->PosBegrenzen(*akt->CDimKontur, c->OfsX, c->OfsY);
            GeometrieVorher vorher(*akt);
            akt->Verschieben(c->OfsX, c->OfsY, false);
            if (vorher.Erlaubt()) {
                akt->BerechneFraesbahnen();
                prj->RefreshTaschen();
                prj->MinMaxErmitteln();
                prj->DatenAenderungMitWkz(true);
                if (ModZeich::Seiten.ProjektDatenAnzeigen)
                    ModZeich::Seiten.ProjektDatenAnzeigen();
            }
        }
        z->CGrp.reset();
        mGfang.reset();
        z->GrpNr = -1;
        z->MausKey = 0;
        ModZeich::Anzeigen();
        break;
    case 16:
        mLetzteGrp = -1;
        break;
    default:
        break;
    }
}

// ---- import ----

namespace GruppeSeite {

QString TxtKeinGruppenProjekt(const QString& pfad)
{
    return ModDiverses::TxtKeinProjekt() + ModDiverses::KeyStrCR + pfad + ModDiverses::KeyStrCR
           + Sprache(QStringLiteral("Eine Gruppe entsteht aus einer Kavel-Projektdatei. Eine Zeichnung wird "
                                    "zuerst auf der Seite „Datei“ mit „Import“ eingelesen; das Projekt, das "
                                    "der Import anlegt, wird dann hier mit „Neu“ hinzugefügt."),
                     QStringLiteral("A group is made from a Kavel project file. A drawing is first imported "
                                    "on the file page (\"File\" → \"Import\"); the project that the import "
                                    "makes is then added here with \"New\"."));
}

}

void Container_Gruppe::CButGrpNeu_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    // The merge reads through the project's file buffer and changes the
    // project: a change that could not be written (the user has been told)
    // stops it, as every other route stops there.
    if (!ModDiverses::PrjSpeichern(false))
        return;
    ModDiverses::DateiDialog d;
    d.Art = ModDiverses::enDateiDialog::Oeffnen;
    d.Titel = ModEingabe::Sprache(QStringLiteral("Importiere Kavel-Projekt zu Gruppe"),
                                  QStringLiteral("Import Kavel project to group"));
    d.TypName = ModDiverses::TxtKavelProjekt();
    d.Endungen = {QStringLiteral("Kavel")};
    d.StartOrdner = ModDiverses::AktPath();
    d.Mehrere = true;
    const QStringList dateien = ModDiverses::DateiDialogZeigen(d);

    for (const QString& pfad : dateien) {
        const QString name = GruppeSeite::GruppenName(pfad);
        const QString kopf = Sprache(QStringLiteral("Projekt (Neu Gruppe) : "), QStringLiteral("Project (New group) : "))
                             + name + ModDiverses::KeyStrCR;
        QString problem;
        // A drawing or any other file typed past the dialog's filter is not
        // read as a project, and neither it nor a file that only claims to be
        // one gives a group: the user is told once, with the way a drawing
        // becomes a group, and goes on with the next file.
        bool gelesen = true;
        auto status = ModDiverses::enDateiStatus::Fremd;
        auto ende = ModDiverses::enEndZeile::Fehlt;
        if (ModDatei::DateiArt(pfad) == ModDatei::enDateiArt::Projekt) {
            gelesen = false;
            status = ModDiverses::DateiLesen(pfad, [&gelesen, &ende](QIODevice& s) {
                gelesen = true;
                return ModDiverses::DictLesen(ModDiverses::FilePrj, s, QStringLiteral("Projekt"), &ende);
            });
        }
        if (status == ModDiverses::enDateiStatus::Fremd && gelesen) {
            ModDiverses::DateiFehlerMelden(GruppeSeite::TxtKeinGruppenProjekt(pfad));
            continue;
        }
        // A file that is missing, cannot be opened or is beyond the limits.
        if (status != ModDiverses::enDateiStatus::Geladen) {
            problem = Sprache(QStringLiteral("Probleme beim einlesen !"), QStringLiteral("Problems with reading in !"));
        } else {
            switch (prj->DictGrpAuslesen(name, ende)) {
            case -1:
                problem = Sprache(QStringLiteral("Spezial-Funktionen können nicht als Gruppe eingelesen werden !"),
                                  QStringLiteral("Special funktions could not be read in as a group !"));
                break;
            case -2:
                problem = Sprache(QStringLiteral("Werkzeuge nicht kompatibel !"), QStringLiteral("Tools not compatible !"));
                break;
            default:
                break;
            }
        }
        if (!problem.isEmpty() && !ModDiverses::Msg(kopf + problem, QString(), ModDiverses::MsgOKAbbruch))
            break;
    }

    // Also after a cancelled dialog or message.
    prj->Refresh();
    prj->WkzBereichErmitteln();
    ModDiverses::ZeichFkt = 27;
    // A project that had no paths (one made new and empty) keeps a current
    // path that is none of its own: a merged one takes its place, as the
    // path page would take it, so that the window's path counter counts the
    // merged paths at once, on every page.
    ModDiverses::GruppeCheck();
    if (auto p = ModContCls::CAktPfad)
        p->DatenAnzeigen(true);
    ModZeich::ZoomVoll();
    ModZeich::Anzeigen();
}

// ---- scaling ----

int32_t Container_Gruppe::SkalierWert() const
{
    // Text without a number, or beyond 32 bits, scales nothing (100 %).
    return ModEingabe::FeldZahl(100000, TextSkalieren, 2).value_or(100000);
}

void Container_Gruppe::TextSkalieren_FocusReceived()
{
    ModDiverses::KeyFokus = true;
}

void Container_Gruppe::TextSkalieren_FocusLost()
{
    TextSkalieren->deselect();
    ModDiverses::KeyFokus = false;
}

bool Container_Gruppe::TextSkalieren_KeyDown(const QString& taste)
{
    // Escape brings "100.0 %" back; Return is left to the field.
    return EscapeZeigtGruppe(taste);
}

void Container_Gruppe::TextSkalieren_TextChanged()
{
    // A disabled field (a special group) keeps the button off as well.
    ButSkalieren->setEnabled(TextSkalieren->isEnabled() && SkalierWert() != 100000);
}

namespace GruppeSeite {

bool Skalieren(int32_t grp, int32_t gx, int32_t gy, float faktor)
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return false;
    const double f = double(faktor);
    const auto neu = [f](int32_t v, int32_t bezug, int64_t& r) {
        const double d = double(int64_t(v) - bezug) * f + double(bezug);
        if (!(d > -2147483649.0 && d < 2147483648.0))
            return false;
        r = int64_t(d);
        return true;
    };
    // First every vertex is worked out, so that a scaling that cannot be
    // held in 32 bits changes nothing at all.
    std::vector<std::pair<ModClass::ClassVector*, std::pair<int32_t, int32_t>>> ziel;
    std::vector<std::shared_ptr<ModClass::ClassPfad>> pfade;
    for (const auto& p : prj->ClsPfad) {
        if (!p || p->GrpNr != grp)
            continue;
        pfade.push_back(p);
        for (const auto& v : p->CVec) {
            int64_t x = 0, y = 0;
            if (!neu(v->X, gx, x) || !neu(v->Y, gy, y))
                return false;
            ziel.push_back({v.get(), {int32_t(x), int32_t(y)}});
        }
    }
    // Longer numbers are longer vertex lines of the file: counted before.
    ModClass::ClassPrj::Umfang zuwachs;
    for (const auto& [v, xy] : ziel) {
        ModClass::ClassVector n;
        n.X = xy.first;
        n.Y = xy.second;
        n.Perfor = v->Perfor;
        zuwachs.Bytes += ModClass::ClassPfad::VecUmfang(0, 0, n).Bytes - ModClass::ClassPfad::VecUmfang(0, 0, *v).Bytes;
    }
    if (!prj->ZuwachsErlaubt(zuwachs))
        return false;
    for (const auto& [v, xy] : ziel) {
        v->X = xy.first;
        v->Y = xy.second;
    }
    for (const auto& p : pfade)
        p->BerechneFrsBahn();
    return true;
}

}

void Container_Gruppe::CButSkalieren_MouseUp()
{
    const auto grp = ModContCls::CAktGrp;
    const auto prj = ModContCls::CPrj;
    if (!grp || !prj)
        return;
    if (!ModDiverses::Msg(Sprache(QStringLiteral("Gruppe Skalieren ?"), QStringLiteral("Group scaling ?")), QString(),
                          ModDiverses::MsgJaNein))
        return;
    const float faktor = float(double(SkalierWert()) / 100000.0);
    if (!GruppeSeite::Skalieren(grp->GrpNr, grp->GrpPos.x, grp->GrpPos.y, faktor))
        return;
    grp->MinMaxErmitteln();
    prj->MinMaxErmitteln();
    prj->RefreshTaschen();
    grp->DatenAnzeigen(true);
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
}

// ---- turning, mirroring, deleting ----

void Container_Gruppe::CButDrehen_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    const auto grp = ModContCls::CAktGrp;
    if (!prj || !grp || prj->LastGrp() == 0)
        return;
    // The group page names these operations in German in both languages.
    ModDiverses::PopupMenu m;
    m.Add(QStringLiteral("Spiegeln Horizontal"), 1);
    m.Add(QStringLiteral("Spiegeln Vertikal"), 2);
    m.Add(QStringLiteral("Drehen 90° Links"), 3);
    m.Add(QStringLiteral("Drehen 90° Rechts"), 4);
    m.Add(QStringLiteral("Drehen 180°"), 5);
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    GeometrieVorher vorher(*grp);
    grp->SpiegelnDrehen(*wahl->Tag, 0);
    if (!vorher.Erlaubt())
        return;
    grp->Refresh();
    prj->MinMaxErmitteln();
    ModDiverses::PrjGeandert = true;
}

void Container_Gruppe::CButGrpLoeschen_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    const auto grp = ModContCls::CAktGrp;
    if (!prj || !grp)
        return;
    if (!ModDiverses::Msg(Sprache(QStringLiteral("Gruppe Löschen ?"), QStringLiteral("Group Delete ?")), QString(),
                          ModDiverses::MsgLoeschen, QString(), QString(), true))
        return;
    prj->LoescheGruppe(grp->GrpNr);
}

// ---- special functions ----

void Container_Gruppe::CButSpezWahl_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    auto* menu = ModContCls::ContMenu;
    switch (prj->HatSpezFkt) {
    case 1:
    case 2:
        if (menu)
            menu->setIndexButMenu(8);
        if (ModClass::PrjSeiten.MensDatenAnzeigen)
            ModClass::PrjSeiten.MensDatenAnzeigen();
        return;
    case 3:
        if (menu)
            menu->setIndexButMenu(9);
        if (ModClass::PrjSeiten.GHDatenAnzeigen)
            ModClass::PrjSeiten.GHDatenAnzeigen(false);
        return;
    default:
        break;
    }
    const auto& namen = ModEingabe::TxtSpezName;
    ModDiverses::PopupMenu m;
    for (int32_t i = 0; i < 3; ++i)
        m.Add(namen.value(i), i);
    // A neck is carved between exactly two cross-sections.
    m.Add(Sprache(QStringLiteral("Gitarrenhals"), QStringLiteral("Guitar neck")), 3, false, prj->LastPfad() == 1);
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    SpezialFktWahl(*wahl->Tag);
}

void Container_Gruppe::SpezialFktWahl(int32_t fkt)
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    auto* menu = ModContCls::ContMenu;
    switch (fkt) {
    case 1:
    case 2:
        if (prj->HatSpezFkt == 0 && Hooks.Spezial.MensurInit
            && !ProjektVorher::Aendern([fkt] {
                   Hooks.Spezial.MensurInit(fkt);
                   return true;
               }))
            return;
        if (menu) {
            menu->setIndexButMenu(8);
            menu->SpezFktButAnzeigen(true);
        }
        ModDiverses::PrjGeandert = true;
        break;
    case 3:
        if (prj->HatSpezFkt == 0) {
            bool umgewandelt = false;
            // A special piece remakes the project (a fret board takes the place of
            // its paths and writes its own section, a neck turns its two paths
            // into its cross-sections).
            const bool behalten = ProjektVorher::Aendern([&] {
                umgewandelt = Hooks.Spezial.GitarrenhalsPrjUmwandeln && Hooks.Spezial.GitarrenhalsPrjUmwandeln();
                if (umgewandelt)
                    prj->HatSpezFkt = 3;
                return umgewandelt;
            });
            if (!umgewandelt) {
                ModDiverses::Msg(Sprache(QStringLiteral("Pfade können nicht zum Gitarrenhals umgewandelt werden !"),
                                         QStringLiteral("Paths can not be converted to guitar neck !")),
                                 QString(), ModDiverses::MsgOK);
                return;
            }
            if (!behalten)
                return;
            if (ModClass::PrjSeiten.NutzLoeschen)
                ModClass::PrjSeiten.NutzLoeschen();
        }
        prj->HatSpezFkt = 3;
        if (menu)
            menu->setIndexButMenu(9);
        ModDiverses::PrjGeandert = true;
        break;
    default:
        ModDiverses::PrjGeandert = true;
        break;
    }
}

#pragma once
// The milling page with a machine, a tool table, an empty project and every
// module value of the run reset; message boxes are answered by a script.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassFrsCode.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "model/ClassWkzWechsler.h"
#include "model/PrjSeiten.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/FraesenTakt.h"
#include "text/ClassText.h"
#include "link/LinkZustand.h"
#include "common/FraesWerkzeug.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class FraesenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModulZuruecksetzen();
        altDat = ModDiverses::AppDatPath;
        ModDiverses::AppDatPath = dat.path() + '/';
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModMaschine::LinkEinrichten();
        ModClass::WkzTabelleErstellen();

        masch = std::make_shared<ModClass::ClassMaschine>(0);
        masch->WkzRueckzug = 2000;
        masch->VerfahrWegMax = {300000, 200000, 80000};
        masch->WkzWechselPos = {50000, 5000};
        masch->CMotFrs->DrehzMaxUpm = 20000;
        masch->CMotFrs->DrehzMinUpm = 5000;
        masch->CMotFrs->KorTyp = 1;
        masch->CMotLaser->DrehzMaxUpm = 100;
        masch->CMotLaser->KorTyp = 1;
        ModContCls::CMas = masch;
        ModMaschine::CEing = std::make_shared<ModClass::ClassEing>();
        ModContCls::CWW = std::make_shared<ModClass::ClassWkzWechsler>();
        prj = std::make_shared<ModClass::ClassPrj>();
        prj->GroesseZ = 10000;
        ModContCls::CPrj = prj;

        seite = std::make_unique<Container_Fraesen>();
        seite->resize(1126, 560);
        seite->SpracheEinstellen();
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            Meldungen << box.windowTitle() + "|" + box.text();
            const bool ja = Antworten.isEmpty() ? true : Antworten.takeFirst();
            for (QAbstractButton* b : box.buttons())
                if (box.buttonRole(b) == (ja ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    return b;
            return nullptr;
        };
    }

    void TearDown() override
    {
        seite.reset();
        ModDiverses::MsgAntwort = nullptr;
        ModDiverses::AppDatPath = altDat;
        ModulZuruecksetzen();
    }

    static void ModulZuruecksetzen()
    {
        // The link's values as the link tests leave them, then the run's.
        LinkZustandZuruecksetzen();
        using namespace ModMaschine;
        RS232().Schliessen();
        CDrv.reset();
        DrvBef.clear();
        F_DrvBefIdx = 0;
        CFrsPfad.reset();
        CFrsWkz.reset();
        CFrsNutzen.reset();
        CFrsPrj.reset();
        ClsFrsDat.reset();
        LetztNutzNr = -1;
        AnzahlPosGefraest = 0;
        M_LetzterMotor = 0;
        M_LetztesWkz = 0;
        M_ZPosOben = 0;
        OfsWkzKorZ = 0;
        FrsMotGesendet = -1;
        H_HandFreigabe = false;
        ModClass::ClassCncKavel::AlleMeldungen = 0;
        ModClass::ClassCncKavel::MeldungenBeiAck = 0;
        ModClass::ClassCncKavel::ZustandsMeldungen = 0;
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        // Findings of a check stop the milling menu: each test starts with none.
        ModEingabe::Fehler.clear();
        ModEingabe::Hinweise.clear();
        ModDiverses::Demo = false;
        ModDiverses::WkzGeandert = false;
        ModDiverses::NutzOfsX = {};
        ModDiverses::NutzOfsY = {};
        ModDiverses::SekFraesen = {};
        ModDiverses::DrehzAnzPrzUpm = 0;
        ModContCls::CMas.reset();
        ModContCls::CWW.reset();
        ModContCls::CPrj.reset();
    }

    std::shared_ptr<ModClass::ClassWkz> Werkzeug(int32_t n, int32_t typ = 1) { return TestHilfe::FraesWerkzeug(n, typ); }

    // A path of the project with tool wkz and lists of the given lengths
    // (pocket, roughing, finishing).
    std::shared_ptr<ModClass::ClassPfad> Pfad(int32_t wkz, int32_t tasche, int32_t schrupp, int32_t schlicht)
    {
        auto p = std::make_shared<ModClass::ClassPfad>();
        p->SetWkzNr(wkz);
        p->PfadNr = int32_t(prj->ClsPfad.size());
        p->GrpNr = 0;
        const std::pair<std::shared_ptr<ModClass::ClassFrsCode>, int32_t> listen[] = {
            {p->ClsFrsBahnTasche, tasche}, {p->ClsFrsBahnSchrupp, schrupp}, {p->ClsFrsBahnSchlicht, schlicht}};
        int32_t k = 0;
        for (const auto& [liste, n] : listen) {
            ++k;
            for (int32_t i = 0; i < n; ++i)
                liste->SetPos(1000 * k + 100 * i, 2000 * k + 100 * i, -500 * (i % 2), 0);
        }
        prj->ClsPfad.push_back(p);
        return p;
    }

    // A tool section of the page.
    void Bereich(int32_t wkz, int32_t von, int32_t bis, bool text = false)
    {
        auto b = std::make_shared<ModClass::ClassWkzBereich>();
        b->WkzNr = wkz;
        b->Von = von;
        b->Bis = bis;
        b->IstText = text;
        seite->ClsWkzBerFrs.push_back(b);
    }

    // A text of the project with tool wkz and the given number of strokes,
    // each with a finishing list of two positions.
    std::shared_ptr<ModText::ClassText> Text(int32_t wkz, int32_t striche)
    {
        auto t = std::make_shared<ModText::ClassText>();
        t->SetWkzNr(wkz);
        t->SetTextNr(int32_t(prj->ClsText.size()));
        for (int32_t i = 0; i < striche; ++i) {
            auto p = std::make_shared<ModClass::ClassPfad>();
            p->SetWkzNr(wkz);
            p->IstSpezFkt = 4;
            // As a laid-out text numbers its strokes: within the text.
            p->TextNr = t->TextNr();
            p->PfadNr = i;
            p->ClsFrsBahnSchlicht->SetPos(100 * i, 0, 0, 0);
            p->ClsFrsBahnSchlicht->SetPos(100 * i, 500, 0, 0);
            t->ClsPfad.push_back(p);
        }
        prj->ClsText.push_back(t);
        return t;
    }

    // A second placed copy.
    void Kopie(int32_t xp, int32_t yp)
    {
        auto n = std::make_shared<ModClass::ClassNutzen>();
        n->XP = xp;
        n->YP = yp;
        prj->ClsNutz.push_back(n);
    }

    // Every path of the project in a tool section of its own, milled from
    // the selection's start.
    void AllesFraesen()
    {
        for (const auto& p : prj->ClsPfad) {
            auto b = std::make_shared<ModClass::ClassWkzBereich>();
            b->WkzNr = p->WkzNr();
            b->Von = b->Bis = p->PfadNr;
            prj->ClsWkzBereich.push_back(b);
        }
        seite->Init();
        seite->Auswahl[0] = {0, -1, -1, 0, seite->LastBereich(), 0};
        seite->FraesenWkzBereich();
    }

    bool ImProtokoll(const QString& zeile) const { return ModContCls::ProtokollDat.contains(zeile); }

    QTemporaryDir dat;
    QString altDat;
    std::shared_ptr<ModClass::ClassMaschine> masch;
    std::shared_ptr<ModClass::ClassPrj> prj;
    std::unique_ptr<Container_Fraesen> seite;
    // Every message shown, as "title|text"; the answers to give, in order
    // (true: the action button), then the action button.
    QStringList Meldungen;
    QList<bool> Antworten;
};

#pragma once
// Shared set-up of the import tests without pages: the state a fuzz input of
// the import starts from (a machine with its tool table, a new project, the
// import settings of a fresh installation), here with a margin and thinning
// of 0 so that the readers' coordinates stay as they are, and messages
// collected instead of shown.
#include "fuzz/ImportSaat.h"
#include "readers/LeserFixture.h"
#include "model/ClassVector.h"
#include "pages/file/ModImport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace ImportTest {

using Punkte = std::vector<std::pair<int32_t, int32_t>>;

inline Punkte PunkteVon(const ModClass::ClassPfad& p)
{
    Punkte v;
    for (const auto& c : p.CVec)
        v.emplace_back(c->X, c->Y);
    return v;
}

class ImportFixture : public LeserTest::LeserFixture {
protected:
    void SetUp() override
    {
        LeserFixture::SetUp();
        FuzzZiele::intern::ImportAnfang();
        ModContCls::Cfg.MRa = 0;
        ModContCls::Cfg.IAl = 0;
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            return mJa && !box.buttons().isEmpty() ? box.buttons().first() : nullptr;
        };
    }
    void TearDown() override
    {
        ModImport::Zustand = {};
        ModDiverses::SekImport = {};
        ModContCls::Cfg = CfgStruct{};
        LeserFixture::TearDown();
    }

    ModClass::ClassPrj& Prj() { return *ModContCls::CPrj; }

    // An open path of these vertices with the colour, appended to the project.
    std::shared_ptr<ModClass::ClassPfad> Pfad(const Punkte& vec, int32_t farbe = 1)
    {
        auto p = Prj().AddPfad();
        p->ImpFarbNr = farbe;
        for (const auto& [x, y] : vec) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = x;
            v->Y = y;
            p->CVec.push_back(v);
        }
        return p;
    }

    // The paths of the given colour, in project order.
    std::vector<std::shared_ptr<ModClass::ClassPfad>> VonFarbe(int32_t farbe)
    {
        std::vector<std::shared_ptr<ModClass::ClassPfad>> v;
        for (const auto& p : Prj().ClsPfad)
            if (p->ImpFarbNr == farbe)
                v.push_back(p);
        return v;
    }

    bool mJa = true;
};

}

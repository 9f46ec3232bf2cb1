#pragma once
// Shared set-up of the reader tests: the state every fuzz input starts from
// (a machine with its tool table and changer, the program's hooks, empty file
// dictionaries), the messages collected instead of shown, and on the way out
// every hook and registry entry left empty again.
#include "fuzz/FuzzZiele.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QMessageBox>
#include <QStringList>
#include <gtest/gtest.h>

namespace LeserTest {

class LeserFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        FuzzZiele::Grundzustand();
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            return nullptr;
        };
    }
    void TearDown() override
    {
        using namespace ModDiverses;
        MsgAntwort = nullptr;
        FontAnhaengen = nullptr;
        AppFontPath.clear();
        PrjModell = PrjModellHooks{};
        ModContCls::ClsFont.clear();
        ModContCls::CPrj.reset();
        ModContCls::CAktGrp.reset();
        ModContCls::CAktPfad.reset();
        ModContCls::CAktText.reset();
        ModContCls::CMas.reset();
        ModContCls::CWW.reset();
        ModContCls::CWkz.reset();
        for (auto& w : ModContCls::ClsWkz)
            w.reset();
        for (Dictionary* d : {&FileCfg, &FilePrj, &FileMas, &FileWkz, &FileWkzKor})
            d->clear();
    }

    // Reads a project from memory as opening one does: the file, then its
    // tool paths, texts and pockets.
    ModDiverses::enDateiStatus PrjOeffnen(const QByteArray& inhalt)
    {
        ModClass::PrjModellAnbinden();
        QBuffer b;
        b.setData(inhalt);
        const auto st = ModDiverses::PrjLesen(b);
        if (st == ModDiverses::enDateiStatus::Geladen)
            ModDiverses::PrjModell.Berechnen();
        return st;
    }

    // The shipped fonts of these names, loaded through the font loader.
    static void FontsLaden(std::initializer_list<const char*> namen)
    {
        ModDiverses::AppFontPath = QStringLiteral(KAVEL_SOURCE_DIR "/Font/");
        for (const char* n : namen)
            ModDiverses::FontLaden(QString::fromLatin1(n));
    }

    ModClass::ClassPrj& Prj() { return *ModContCls::CPrj; }

    QStringList mMeldungen;
};

}

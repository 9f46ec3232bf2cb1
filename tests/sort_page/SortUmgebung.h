#pragma once
// The milling-order page beside the edit canvas of the graphic editor tests
// (800 x 400 pixels, 100 micrometres a pixel, pixel 0, 0 at x -10 mm,
// y 35 mm): tools 1 and 2 are cutters, every path is a vertical line of
// group 0, path i at x = 2 + 5 i mm from y 5 to 10 mm, so a click at its
// lower end catches it.
#include "grafik/GrafikUmgebung.h"

#include "model/ClassWkzBereich.h"
#include "pages/edit/Container_Sortieren.h"
#include "text/ClassText.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <vector>

namespace SortTest {

class SortFixture : public GrafikTest::GrafikFixture {
protected:
    void SetUp() override
    {
        GrafikFixture::SetUp();
        Fraeser(2, 1000);
        ModZeich::Seiten.IndexPfadMenu = [] { return 3; };
        mSort = std::make_unique<Container_Sortieren>();
        ModContCls::ContSort = mSort.get();
        mSort->Event_Opening();
        mSort->SpracheEinstellen();
        mSort->resize(Container_Sortieren::Breite, Container_Sortieren::Hoehe);
        mSort->show();
        QApplication::setActiveWindow(mSort.get());
        // The list took the window's first focus: no control holds it.
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        ModZeich::ZeichPar.SortWkzNr = -1;
        ModZeich::ZeichPar.SortPos = 0;
        ModDiverses::ZeichFkt = 0;
        ModDiverses::KeyFokus = false;
    }

    void TearDown() override
    {
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        mSort.reset();
        ModContCls::ContSort = nullptr;
        ModZeich::ZeichPar.SortWkzNr = -1;
        ModZeich::ZeichPar.SortPos = 0;
        GrafikFixture::TearDown();
    }

    Container_Sortieren& S() { return *mSort; }

    static int32_t X(int32_t i) { return 2000 + 5000 * i; }
    static constexpr int32_t Y = 5000;

    // One path per entry, with that tool, in group grp.
    std::vector<std::shared_ptr<ModClass::ClassPfad>> Reihe(const std::vector<int32_t>& wkz, int32_t grp = 0)
    {
        std::vector<std::shared_ptr<ModClass::ClassPfad>> r;
        for (int32_t w : wkz) {
            const auto i = int32_t(Prj().ClsPfad.size());
            r.push_back(Linie(grp, {{X(i), Y}, {X(i), 10000}}, w));
        }
        Prj().NummerierePfade();
        Prj().WkzBereichErmitteln();
        ModDiverses::PrjGeandert = false;
        return r;
    }

    // The paths in array order, each by its place in `urspr`.
    std::vector<int> Ordnung(const std::vector<std::shared_ptr<ModClass::ClassPfad>>& urspr) const
    {
        std::vector<int> r;
        for (const auto& p : ModContCls::CPrj->ClsPfad)
            r.push_back(int(std::find(urspr.begin(), urspr.end(), p) - urspr.begin()));
        return r;
    }

    bool NummernStimmen() const
    {
        const auto& ps = ModContCls::CPrj->ClsPfad;
        for (size_t i = 0; i < ps.size(); ++i)
            if (ps[i]->PfadNr != int32_t(i))
                return false;
        return true;
    }

    // The icon marked on the page, -1 none (and more than one is a fault).
    int Markiert() const
    {
        int m = -1;
        for (int i = 0; i < 7; ++i) {
            if (mSort->IcoSort[size_t(i)]->Mark() == 1) {
                if (m >= 0)
                    return -2;
                m = i;
            }
        }
        return m;
    }

    void IconKlick(int i) { GrafikTest::Klick(mSort->CIcoSort[size_t(i)]); }
    void KnopfKlick(int i) { GrafikTest::Klick(mSort->CButAufAb[size_t(i)]); }

    // A click on row r of the list, as the user makes it: the press gives
    // the list the focus first (sent events skip the window system's part).
    void ZeileKlick(int r)
    {
        auto* l = mSort->ListWkzBereich;
        if (!l->hasFocus())
            l->setFocus(Qt::MouseFocusReason);
        const QRect rect = l->visualItemRect(l->item(r));
        QWidget* vp = l->viewport();
        const QPoint p = rect.center();
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(p), vp->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(p), vp->mapToGlobal(QPointF(p)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &los);
    }

    std::vector<QString> Prompt() const
    {
        std::vector<QString> r;
        for (auto* l : mSort->LabBeliebig)
            r.push_back(l->text());
        return r;
    }

    std::unique_ptr<Container_Sortieren> mSort;
};

}

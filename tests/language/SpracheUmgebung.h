#pragma once
// The main window with a project of two paths, started in German, and the
// language chosen through the settings popup as the user does it; the
// captions on screen gathered by widget.
#include "menus/MenuUmgebung.h"

#include "app/App.h"

#include "core/QtUebersetzung.h"
#include "model/ClassVector.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_FrsAuswahl.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <ostream>
#include <typeinfo>

// Texts in a failed comparison read as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace SpracheTest {

using namespace MenuTest;
using namespace Qt::StringLiterals;

// The captions that read the same in both languages: the texts the pages
// keep in German (or in English) whatever the language, words both
// languages share, units, axis names and names from the data.
inline const QSet<QString>& GleicheTexte()
{
    static const QSet<QString> texte = {
        // Units and axis names.
        u"mm"_s, u"1/min"_s, u"Min"_s, u"Max"_s, u"X"_s, u"Y"_s, u"Z"_s,
        // Menu bar and edit menu: "Info", "Text"; the import page's "OK".
        u"Info"_s, u"Text"_s, u"OK"_s,
        // The main window's version label.
        QStringLiteral("V %1.%2.%3 Lin").arg(App::VersionMajor).arg(App::VersionMinor).arg(App::VersionPatch),
        // File page: the units beside the import's snap radius and resolution.
        u"mm (0.01 - 0.20)"_s, u"mm (0.01 - 0.50)"_s,
        // File page: backup and import buttons; the name heading of the
        // file list, the group page and the machine selection.
        u"Start"_s, u"Import"_s, u"Name"_s,
        // Group page.
        u"Pos. X"_s,
        // Contour page: the perforation group.
        u"Perforation"_s,
        // Graphic editor: the help lines' list headers.
        u"Hor. Y"_s, u"Vert. X"_s,
        // Text data page: its text and position groups, labels, the font's name.
        u"Pos"_s, u"Font"_s, u"Pos X"_s, u"Pos Y"_s, u"Hotspot"_s, u"Standard"_s,
        // Tool page: list headings; tool data: the fixed labels.
        u"Fix"_s, u"Stat"_s, u"Radius\nmm"_s,
        // Nesting pages: material group, measuring hint, position group.
        u"Material"_s, u"Shift-"_s, u"Position"_s,
        // Milling menu: the material position group.
        u"Material-Pos."_s,
        // Milling page: zero-point teach-in title,
        // the position panel's units, axes, key hint and pause button.
        u"Teach-In"_s, u"XY\nZ"_s, u"mm/S\nmm/S\n%"_s, u"1/min\n%"_s, u"[Shift][+][-] 5%"_s,
        u"Pause"_s,
        // Machine positions: the park group.
        u"Park-Position"_s,
        // Machine selection: the number label.
        u"Nr."_s,
        // Drives: the laser tab, start inputs, jumper hints, units.
        u"Cycle Start"_s, u"Jumper"_s, u"x  [ D ]"_s, u"[ E ]  x"_s, u"Max."_s, u"Min."_s,
        u"kHz"_s, u"Laser"_s,
        // Magazine: the corner station and the axes.
        u"Station 0"_s, u"X1"_s, u"Y1"_s, u"Z1"_s, u"XY"_s, u"Z2"_s,
        // Guitar-neck page: the first radio button.
        u"Parallel"_s,
        // Fret-slot page: heading, an option and list headings.
        u"Mensur"_s, u"+ 0.3 mm"_s,
    };
    return texte;
}

// The class of a widget as the source names it.
inline QString Klasse(const QWidget* w)
{
    int status = 0;
    char* roh = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status);
    const QString k = QString::fromLatin1(status == 0 && roh ? roh : typeid(*w).name());
    std::free(roh);
    return k;
}

// A readable name of a widget for the report: its page, its class and its
// position on its parent.
inline QString Name(const QWidget* w)
{
    QString seite;
    for (const QWidget* p = w->parentWidget(); p && seite.isEmpty(); p = p->parentWidget())
        if (Klasse(p).startsWith(u"Container_"_s))
            seite = Klasse(p);
    return QStringLiteral("%1 %2 at %3,%4").arg(seite, Klasse(w)).arg(w->x()).arg(w->y());
}

// Every caption on screen, by widget and part (a tab, a header section).
using Beschriftungen = std::map<std::pair<const QWidget*, int>, QString>;

inline Beschriftungen Sammeln(QWidget* fenster)
{
    Beschriftungen b;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            b[{w, 0}] = l->text();
        } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
            b[{w, 0}] = k->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            b[{w, 0}] = g->title();
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                b[{w, i}] = t->tabText(i);
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            if (!h->model())
                continue;
            for (int i = 0; i < h->count(); ++i)
                if (!h->isSectionHidden(i))
                    b[{w, i}] = h->model()->headerData(i, h->orientation()).toString();
        } else if (dynamic_cast<Canvas*>(w)) {
            // A painted button carries its caption as its name.
            b[{w, 0}] = w->accessibleName();
        }
    }
    return b;
}

// A caption that holds no letter (a number, a sign) is the same in every
// language.
inline bool OhneWort(const QString& t)
{
    return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

class SeitenSprache : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        Container_Menu& m = MitProjektdatei();
        mMenu = &m;
        ProjektLaden();
    }

    void TearDown() override
    {
        mMenu = nullptr;
        MenuFixture::TearDown();
        // Qt's own texts go back to their English for the next test.
        ModEingabe::QtSpracheSetzen(1);
    }

    // A project of two closed rectangles, each a path of the first group,
    // saved and loaded as the file page does.
    void ProjektLaden()
    {
        auto prj = ModContCls::CPrj;
        ASSERT_TRUE(prj);
        for (int32_t n = 0; n < 2; ++n) {
            auto p = prj->AddPfad();
            p->GrpNr = 0;
            const int32_t x0 = 10000 + 40000 * n;
            for (auto [x, y] : {std::pair{x0, 10000}, std::pair{x0 + 30000, 10000}, std::pair{x0 + 30000, 30000},
                                std::pair{x0, 30000}, std::pair{x0, 10000}}) {
                auto v = std::make_shared<ModClass::ClassVector>();
                v->X = x;
                v->Y = y;
                p->CVec.push_back(v);
            }
        }
        ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
        ModDiverses::PrjSpeichern(true);
        ASSERT_TRUE(QFile::exists(mWurzel + QStringLiteral("/PRJ/Teil.Kavel")));
        ModDiverses::PrjLaden();
        ASSERT_EQ(ModContCls::CPrj->LastPfad(), 1);
        mMenu->setHauptMenuEnable(true);
    }

    // The language chosen in the settings popup, as the user does it.
    void Sprache(int32_t spr)
    {
        WaehleTag(10 + spr);
        mMenu->CanvEinstell_MouseDown(0, 0);
        mWahl = nullptr;
        ASSERT_EQ(ModContCls::Cfg.Spr, spr);
    }

    // What is on screen now, once in German and once after the switch to
    // English: every caption that did not change and is not one of the
    // texts that read the same in both languages is a leftover.
    void Pruefen(const QString& wo)
    {
        QWidget* fenster = Kavel::Instanz();
        const Beschriftungen deutsch = Sammeln(fenster);
        Sprache(1);
        const Beschriftungen englisch = Sammeln(fenster);
        Sprache(0);
        for (const auto& [schluessel, text] : englisch) {
            const auto de = deutsch.find(schluessel);
            if (de == deutsch.end() || de->second != text || OhneWort(text) || GleicheTexte().contains(text))
                continue;
            const QString meldung = wo + QStringLiteral(": ") + Name(schluessel.first) + QStringLiteral(" \"") + text + u'"';
            if (!mGemeldet.contains(meldung))
                mGemeldet << meldung;
        }
    }

    // Shows panel `index` of a page stack, with every stack above it turned
    // to the panel that holds it.
    static void PanelZeigen(QStackedWidget* stapel, int index)
    {
        for (QWidget* w = stapel; w && w->parentWidget(); w = w->parentWidget())
            if (auto* oben = qobject_cast<QStackedWidget*>(w->parentWidget()))
                if (oben != Kavel::Instanz()->PageMenu)
                    oben->setCurrentWidget(w);
        stapel->setCurrentIndex(index);
    }

    Container_Menu* mMenu = nullptr;
    QStringList mGemeldet;
};

}

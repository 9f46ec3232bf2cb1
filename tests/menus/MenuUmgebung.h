#pragma once
// The main window started in a temporary program folder (see the shell
// tests), with the page hooks, popups, help and manual opener answered by the
// test: popups are recorded and answered by `mWahl`, nothing ever waits.
#include "shell/ShellUmgebung.h"
#include "common/FeldTippen.h"

#include "app/Container_Bearb.h"
#include "app/Container_Menu.h"
#include "app/Container_PfadMenu.h"
#include "app/KavelSeitenHooks.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/PopupMenu.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>

namespace MenuTest {

inline const QColor Gewaehlt(64, 224, 208);
inline const QColor Normal(224, 224, 224);

// The face colour of a canvas button: a pixel inside its white inner frame.
inline QColor Farbe(const Canvas* c)
{
    return QColor(c->backdrop().pixel(3, 3));
}

inline void Maus(QWidget* w, QEvent::Type typ, QPoint p = QPoint(5, 5))
{
    const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A press and a release, as the mouse gives them.
inline void Klick(QWidget* w, QPoint p = QPoint(5, 5))
{
    Maus(w, QEvent::MouseButtonPress, p);
    Maus(w, QEvent::MouseButtonRelease, p);
}

// A drawing of closed squares of 40 mm side, 60 mm apart along X, square i
// in colour farben[i], written as a DXF file at `datei`.
inline QString QuadrateDxf(const QString& datei, std::initializer_list<int> farben)
{
    QString dxf = QStringLiteral("0\nSECTION\n2\nENTITIES\n");
    const int ecken[5][2] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};
    int links = 0;
    for (int farbe : farben) {
        for (int i = 0; i < 4; ++i)
            dxf += QStringLiteral("0\nLINE\n8\n0\n62\n%5\n10\n%1\n20\n%2\n30\n0\n11\n%3\n21\n%4\n31\n0\n")
                       .arg(links + ecken[i][0])
                       .arg(ecken[i][1])
                       .arg(links + ecken[i + 1][0])
                       .arg(ecken[i + 1][1])
                       .arg(farbe);
        links += 60;
    }
    dxf += QStringLiteral("0\nENDSEC\n0\nEOF\n");
    TestHilfe::DateiSchreiben(datei, dxf.toLatin1());
    return datei;
}

// Lets the window paint what the last event changed.
inline void AllesMalen()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// With KAVEL_BILDER naming a folder, the window is saved there as name.png
// (run under Xvfb for a look by eye).
inline void FensterBild(QWidget& k, const char* name)
{
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(k.grab().save(QString::fromLocal8Bit(ordner) + u'/' + QLatin1String(name) + QStringLiteral(".png")));
    }
}

inline void MaschinenZustandZuruecksetzen()
{
    ModMaschine::F_Status = 0;
    ModMaschine::mMaschineLaeuft = false;
    ModMaschine::mMaschStatus = 0;
    ModMaschine::DrvOk = false;
    ModDiverses::Demo = false;
}

class MenuFixture : public ShellTest::ShellTest {
protected:
    void SetUp() override
    {
        HooksZuruecksetzen();
        ShellTest::ShellTest::SetUp();
        ModDiverses::PopupAntwort = [this](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            mPopups.push_back(m);
            return mWahl ? mWahl(m) : nullptr;
        };
        ModDiverses::HilfeDragAusfuehren = [](QDrag&) { return QPoint(-1000, -1000); };
    }

    void TearDown() override
    {
        ShellTest::ShellTest::TearDown();
        HooksZuruecksetzen();
    }

    static void HooksZuruecksetzen()
    {
        Kavel::Seiten::Hooks = {};
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModZeich::ZeichPar = {};
        ModZeich::AnzeigeEnabled = false;
        ModDiverses::ZeichFkt = 0;
        ModDiverses::PopupAntwort = nullptr;
        ModDiverses::Help = nullptr;
        ModDiverses::HilfeDragAusfuehren = nullptr;
        Container_Menu::HandbuchOeffnen = nullptr;
        MaschinenZustandZuruecksetzen();
    }

    // Starts the window; the start-up leaves the file page shown.
    Container_Menu& MenuStarten()
    {
        Starten();
        return *ModContCls::ContMenu;
    }

    // Starts the window with an open project of a file, selected in the
    // list, and the menu enabled.
    Container_Menu& MitProjektdatei()
    {
        Container_Menu& m = MenuStarten();
        ModDiverses::LtzDatei = {{mWurzel + QStringLiteral("/PRJ/"), QStringLiteral("Teil")}};
        ModDiverses::LtzDateiIdx = 0;
        ModDiverses::PrjDateiName = ModDiverses::AktDateiName();
        m.setHauptMenuEnable(true);
        return m;
    }

    // Types the text into the field and leaves it, as a click elsewhere does.
    void FeldTippen(QLineEdit* f, const QString& text) { Eingabe::FeldTippen(*mFenster, f, text); }

    // The next popup answers with the entry of this tag (or text).
    void WaehleTag(int32_t tag)
    {
        mWahl = [tag](const ModDiverses::PopupMenu& m) { return m.SucheTag(tag); };
    }
    void WaehleText(const QString& text)
    {
        mWahl = [text](const ModDiverses::PopupMenu& m) { return m.SucheText(text); };
    }

    // Texts of the entries of a popup (separators as "-"), sub-menu entries
    // indented by two blanks, "*" after a checked and "(x)" after a disabled
    // entry.
    static QStringList Eintraege(const ModDiverses::PopupMenu& m)
    {
        QStringList l;
        std::function<void(const std::vector<ModDiverses::PopupEintrag>&, const QString&)> sammeln =
            [&](const std::vector<ModDiverses::PopupEintrag>& liste, const QString& einzug) {
                for (const auto& e : liste) {
                    QString t = einzug + e.Text;
                    if (e.Haken)
                        t += u'*';
                    if (!e.Enabled)
                        t += QStringLiteral("(x)");
                    l << t;
                    sammeln(e.Untermenu, einzug + QStringLiteral("  "));
                }
            };
        sammeln(m.Eintraege, QString());
        return l;
    }

    std::vector<ModDiverses::PopupMenu> mPopups;
    std::function<const ModDiverses::PopupEintrag*(const ModDiverses::PopupMenu&)> mWahl;
};

}

// The sketches of the path data page: depth, rapid depth, finishing
// allowances, full finishing, pocket kinds and post-processing.
#include "pages/help/MsgHelp.h"
#include "pages/help/MsgHelp_Teile.h"

#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "view/ClassSkizze.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

using ModEingabe::Sprache;
using MsgHelpTeile::Eintrag;
using MsgHelpTeile::N;

namespace {

// A legend entry: the field's large icon at the origin, its name above it.
void Legende(ModClass::ClassSkizze& s, int32_t x, int32_t y, int32_t icon, const QString& text)
{
    s.OriginPos(x, y);
    s.Zeichne(QStringLiteral("I") + N(icon) + QStringLiteral(",0"));
    s.Zeichne(QStringLiteral("S0,40;T,") + text);
}

// Pieces of a tool path in the post-processing sketch. Each piece is a start
// position, one line and an arrowhead; joined without a separator, the
// arrowhead swallows the next piece's start position, so every later line
// continues from where the one before ended.
QString Runter(int32_t von, int32_t bis)
{
    return QStringLiteral("S17,") + N(von) + QStringLiteral(";L,-") + N(von - bis) + QStringLiteral(";>");
}
QString Rechts(int32_t y)
{
    return QStringLiteral("S17,") + N(y) + QStringLiteral(";L+46,;>");
}
QString Links(int32_t y)
{
    return QStringLiteral("S63,") + N(y) + QStringLiteral(";L-46,;>");
}
QString Hoch(int32_t x, int32_t von)
{
    return QStringLiteral("S") + N(x) + QStringLiteral(",") + N(von) + QStringLiteral(";L,+") + N(70 - von)
           + QStringLiteral(";>");
}
// The rapid return above the workpiece, dashed.
QString Zurueck(int32_t laenge)
{
    return QStringLiteral("S63,70;D;L-") + N(laenge) + QStringLiteral(",;>");
}

}

void MsgHelp::S_Tiefe()
{
    ModClass::ClassSkizze& s = Skizze();
    const QStringList& kop = ModEingabe::TxtKopieren;
    Legende(s, 10, 160, 36, Eintrag(kop, 1));
    Legende(s, 10, 90, 37, Eintrag(kop, 2));
    // The groove still to be milled.
    s.OriginPos(150, 210);
    s.Zeichne(QStringLiteral("CB;RF80,40"));
    s.Zeichne(QStringLiteral("S15,40;CS;D;L,-30;D;L+50,;D;L,+30"));
    s.Zeichne(QStringLiteral("S90,30;CR;T,") + ModEingabe::TxtAnsichtSeite);
    // The first pass removed, each pass one cutting-off depth.
    s.OriginPos(150, 150);
    s.Zeichne(QStringLiteral("CB;RF80,40;S15,25;CW;RF50,15"));
    s.Zeichne(QStringLiteral("S15,25;CS;D;L,-15;D;L+50,;D;L,+15"));
    s.Zeichne(QStringLiteral("S90,26;CS;AV+14,3;S+7,+2;T,") + Eintrag(kop, 2));
    s.Zeichne(QStringLiteral("S90,9;CS;AV+14,3;S+7,+2;T,") + Eintrag(kop, 2));
    // The whole depth removed.
    s.OriginPos(150, 90);
    s.Zeichne(QStringLiteral("CB;RF80,40;S15,10;CW;RF50,30"));
    s.Zeichne(QStringLiteral("S90,10;CS;AV+30,4;S+7,+2;T,") + Eintrag(kop, 1));
}

void MsgHelp::S_EilTiefe()
{
    ModClass::ClassSkizze& s = Skizze();
    const QStringList& kop = ModEingabe::TxtKopieren;
    Legende(s, 10, 160, 36, Eintrag(kop, 1));
    Legende(s, 10, 90, 38, Eintrag(kop, 3));
    // Every view: the workpiece with its recess already removed.
    const QString werkstueck = QStringLiteral("CB;RF80,40;S10,25;CW;RF60,15");
    const QString nut = QStringLiteral("S20,25;CS;D;L,-15;D;L+40,;D;L,+15");
    s.OriginPos(150, 270);
    s.Zeichne(werkstueck);
    s.Zeichne(nut);
    s.Zeichne(QStringLiteral("S90,30;CR;T,") + ModEingabe::TxtAnsichtSeite);
    // The rapid descent down to just above the recess's floor.
    s.OriginPos(150, 210);
    s.Zeichne(werkstueck);
    s.Zeichne(nut);
    s.Zeichne(QStringLiteral("S90,25;CS;AV+15,4;S+7,+2;T,") + Eintrag(kop, 3));
    s.Zeichne(QStringLiteral("CR;S27,28;W7,25"));
    // Cutting from there.
    s.OriginPos(150, 150);
    s.Zeichne(werkstueck + QStringLiteral(";S20,10;RF15,15"));
    s.Zeichne(QStringLiteral("CS;S27,10;W7,30"));
    s.Zeichne(nut);
    s.Zeichne(QStringLiteral("S90,10;CS;AV+30,3;S+7,+2;T,") + Eintrag(kop, 1));
    s.OriginPos(150, 90);
    s.Zeichne(werkstueck + QStringLiteral(";S20,10;RF40,15"));
}

void MsgHelp::S_Schlicht()
{
    ModClass::ClassSkizze& s = Skizze();
    const QStringList& kop = ModEingabe::TxtKopieren;
    s.OriginPos(10, 345);
    s.Zeichne(QStringLiteral("I39,0"));
    s.Zeichne(QStringLiteral("S0,40;T,") + Eintrag(kop, 4));
    s.OriginPos(10, 135);
    s.Zeichne(QStringLiteral("I40,0"));
    s.Zeichne(QStringLiteral("S0,40;T,") + Eintrag(kop, 5));
    s.OriginPos(150, 400);
    s.Zeichne(QStringLiteral("CB;RF80,50;S10,5;CS;D;R60,40"));
    s.Zeichne(QStringLiteral("S90,40;CR;T,") + ModEingabe::TxtAnsichtOben);
    s.OriginPos(150, 340);
    s.Zeichne(QStringLiteral("CB;RF80,50;S10,5;CS;D;R60,40;S+10,+10;CW;RF40,20"));
    s.Zeichne(QStringLiteral("CS;S27,22;B7"));
    s.Zeichne(QStringLiteral("S90,35;CS;AV+10,3;S+7,+3;T,") + Eintrag(kop, 4));
    s.OriginPos(150, 280);
    s.Zeichne(QStringLiteral("CB;RF80,50;S+10,+5;CW;RF60,40"));
    s.Zeichne(QStringLiteral("CS;S17,12;B7"));
    s.Zeichne(QStringLiteral("Z0,260;G"));
    s.OriginPos(150, 190);
    s.Zeichne(QStringLiteral("CB;RF80,40"));
    s.Zeichne(QStringLiteral("S15,40;CS;D;L,-30;D;L+50,;D;L,+30"));
    s.Zeichne(QStringLiteral("S90,30;CR;T,") + ModEingabe::TxtAnsichtSeite);
    s.OriginPos(150, 140);
    s.Zeichne(QStringLiteral("CB;RF80,40;S15,20;CW;RF50,20"));
    s.Zeichne(QStringLiteral("S15,20;CS;D;L,-10;D;L+50,;D;L,+10"));
    s.Zeichne(QStringLiteral("S90,20;CS;AV-10,3;S+7,+3;T,") + Eintrag(kop, 5));
    s.OriginPos(150, 90);
    s.Zeichne(QStringLiteral("CB;RF80,40;S15,10;CW;RF50,30"));
    s.Zeichne(QStringLiteral("S90,10;CS;AV+30,4;S+7,+2;T,") + Eintrag(kop, 1));
}

void MsgHelp::S_Tasche()
{
    ModClass::ClassSkizze& s = Skizze();
    const QStringList& typ = ModEingabe::TxtTascheTyp;
    // One row per pocket kind but the last (the helix has no sketch).
    for (int32_t k = 0; k < int32_t(typ.size()) - 1; ++k) {
        const int32_t y = 420 - 90 * k;
        s.OriginPos(10, y);
        s.Zeichne(QStringLiteral("I") + N(29 + k) + QStringLiteral(",0"));
        s.Zeichne(QStringLiteral("CS;S0,40;T,") + typ[k]);
        s.OriginPos(100, y - 30);
        S_TascheEinzeln(k);
        if (k == 2) {
            // The island check box ticked: the island is milled away too.
            s.OriginPos(200, y - 30);
            S_TascheEinzeln(7);
            s.Zeichne(QStringLiteral("CR;P2;S50,66;L70,90;P1"));
            s.Zeichne(QStringLiteral("CU;S35,100;R13,10"));
            s.Zeichne(QStringLiteral("CS;S38,103;L43,109;S43,103;L38,109"));
            s.Zeichne(QStringLiteral("CS;S52,106;T,") + Sprache(QStringLiteral("Ist keine Insel"), QStringLiteral("Is no isle")));
            // What makes an island, below the ticked box's sketch: a path of
            // another tool inside is none, and is cleared over.
            const QString insel[] = {
                Sprache(QStringLiteral("Eine Insel ist ein geschlossener"), QStringLiteral("An island is a closed path")),
                Sprache(QStringLiteral("Pfad in der Tasche mit dem"), QStringLiteral("within the pocket that has")),
                Sprache(QStringLiteral("Werkzeug der Tasche (beim"), QStringLiteral("the pocket's tool (a V-bit:")),
                Sprache(QStringLiteral("V-Fräser auch ihrer Tiefe)."), QStringLiteral("and the pocket's depth).")),
                Sprache(QStringLiteral("Ein Pfad mit anderem Werkzeug"), QStringLiteral("A path of another tool is")),
                Sprache(QStringLiteral("ist keine Insel: die Tasche"), QStringLiteral("no island: the pocket clears")),
                Sprache(QStringLiteral("räumt über ihn hinweg."), QStringLiteral("over it.")),
            };
            s.Zeichne(QStringLiteral("CS"));
            for (int32_t i = 0; i < 7; ++i)
                s.Zeichne(QStringLiteral("S0,0;S,-") + N(25 + 15 * i) + QStringLiteral(";T,") + insel[i]);
        }
    }
}

void MsgHelp::S_TascheEinzeln(int32_t art)
{
    ModClass::ClassSkizze& s = Skizze();
    // Colours of the pocket area, the island and the island's inner contour:
    // light cyan is milled away, blue stays.
    QString flaeche = QStringLiteral("B"), insel = QStringLiteral("B"), innen = QStringLiteral("B");
    switch (art) {
    case 1:
        flaeche = insel = innen = QStringLiteral("C");
        break;
    case 2:
        flaeche = QStringLiteral("C");
        break;
    case 3:
        flaeche = innen = QStringLiteral("C");
        break;
    case 4:
        insel = QStringLiteral("C");
        break;
    case 7:
        flaeche = insel = QStringLiteral("C");
        break;
    default:
        break;
    }
    s.Zeichne(QStringLiteral("CB;S0,0;S-2,-2;RF84,84"));
    if (art == 0)
        s.Zeichne(QStringLiteral("CR;P2;S75,60;L100,75;P1;CS;S105,75;T,")
                  + Sprache(QStringLiteral("Tasche"), QStringLiteral("Mill pocket")));
    s.Zeichne(QStringLiteral("C") + flaeche + QStringLiteral(";S5,5;RF70,70"));
    s.Zeichne(QStringLiteral("C") + insel + QStringLiteral(";S40,54;BF15;S40,26;BF15"));
    s.Zeichne(QStringLiteral("C") + innen + QStringLiteral(";S40,54;BF8;S40,26;BF8"));
    s.Zeichne(QStringLiteral("CS;P2;S5,5;R70,70;S40,54;B15;S40,26;B15;S40,54;B8;S40,26;B8;P1"));
    // Over the outlines where the two circles meet: the island is one shape.
    s.Zeichne(QStringLiteral("C") + insel + QStringLiteral(";S36,38;RF8,4"));
}

void MsgHelp::S_GanzSchl()
{
    ModClass::ClassSkizze& s = Skizze();
    const QStringList& kop = ModEingabe::TxtKopieren;
    const QString seite = ModEingabe::TxtAnsichtSeite;
    Legende(s, 10, 240, 36, Eintrag(kop, 1));
    Legende(s, 10, 170, 37, Eintrag(kop, 2));
    Legende(s, 10, 100, 39, Eintrag(kop, 4));
    s.Zeichne(QStringLiteral("Z0,0;CU;P2;S260,90;D;L,+350;P1"));

    const QString kopf = Sprache(QStringLiteral("Beim "), QStringLiteral("When ")) + Eintrag(kop, 4);
    const QString werkstueck = QStringLiteral("CB;RF60,40");
    const QString abstechen1 = QStringLiteral("S70,25;CS;AV+15,3;S+7,+2;T,1. ") + Eintrag(kop, 2);
    const QString abstechen2 = QStringLiteral("S70,10;CS;AV+15,3;S+7,+2;T,2. ") + Eintrag(kop, 2);
    const QString tiefe = QStringLiteral("S70,10;CS;AV+30,3;S+7,+2;T,") + Eintrag(kop, 1);
    const QString schlichtMass = QStringLiteral("S10,45;CS;AH+15,3;S30,48;T,");
    for (int32_t modus = 0; modus <= 1; ++modus) {
        // The right column stands a little left of the middle of its half,
        // so its longest label, "2. Cutting off", still fits the window.
        const int32_t x = modus == 0 ? 100 : 290;
        // The column's head: the step still to be milled and the mode.
        s.OriginPos(x, 350);
        s.Zeichne(werkstueck);
        s.Zeichne(QStringLiteral("S10,40;CS;D;L,-30;D;L+48,"));
        s.Zeichne(QStringLiteral("S70,30;CR;T,") + seite);
        s.Zeichne(QStringLiteral("S45,85;CS;TZ,") + kopf);
        s.Zeichne(QStringLiteral("S0,60;CC;RF90,15;CS;S45,67;TZ,") + Eintrag(ModEingabe::TxtGanzSchlichtXY, modus));
        // The first pass roughed, the allowance left at the wall.
        s.OriginPos(x, 290);
        s.Zeichne(werkstueck + QStringLiteral(";S25,25;CW;RF35,15"));
        s.Zeichne(QStringLiteral("S9,40;CS;D;L,-30;D;L+48,"));
        s.Zeichne(abstechen1);
    }
    // Like cutting off: the wall is finished after every pass.
    s.OriginPos(100, 220);
    s.Zeichne(werkstueck + QStringLiteral(";S10,25;CW;RF50,15"));
    s.Zeichne(QStringLiteral("S9,25;CS;D;L,-15;D;L+48,"));
    s.Zeichne(schlichtMass + QStringLiteral("1. ") + Eintrag(kop, 4));
    s.OriginPos(100, 160);
    s.Zeichne(werkstueck + QStringLiteral(";S10,25;CW;RF50,15;S25,10;RF35,15"));
    s.Zeichne(abstechen2);
    s.Zeichne(QStringLiteral("S9,25;CS;D;L,-15;D;L+15,"));
    s.OriginPos(100, 90);
    s.Zeichne(werkstueck + QStringLiteral(";S10,10;CW;RF60,30"));
    s.Zeichne(tiefe);
    s.Zeichne(schlichtMass + QStringLiteral("2. ") + Eintrag(kop, 4));
    // Full depth: the wall is finished once, over the whole depth.
    s.OriginPos(290, 220);
    s.Zeichne(werkstueck + QStringLiteral(";S25,10;CW;RF35,30"));
    s.Zeichne(abstechen2);
    s.Zeichne(QStringLiteral("S10,40;CS;D;L,-30;D;L+15,"));
    s.OriginPos(290, 150);
    s.Zeichne(werkstueck + QStringLiteral(";S10,10;CW;RF60,30"));
    s.Zeichne(tiefe);
    s.Zeichne(schlichtMass + Eintrag(kop, 4));
}

void MsgHelp::S_NachBearb()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString titel = Sprache(QStringLiteral("Nachbearbeiten"), QStringLiteral("Postprocessing"));
    // Columns from the left: ready-reverse, ready-forward, cut-off-reverse,
    // cut-off-forward; the cut-off modes need one sketch more.
    for (int32_t i = 1; i <= 2; ++i) {
        for (int32_t j = 0; j <= 1; ++j) {
            const int32_t spalte = 2 * (i - 1) + j;
            s.OriginPos(140 * spalte + 10, 380);
            s.Zeichne(QStringLiteral("CS;S60,50;TZ,") + titel);
            s.Zeichne(QStringLiteral("S0,23;CC;RF120,16;CS;S60,32;TZ,") + Eintrag(ModEingabe::TxtNachBearb, i + 2 * j));
            for (int32_t k = 0; k <= i + 1; ++k) {
                s.OriginPos(140 * spalte + 30, 290 - 90 * k);
                s.Zeichne(QStringLiteral("CB;RF80,60"));
                s.Zeichne(QStringLiteral("S10,60;CS;D;L,-50;D;L+60,;D;L,+50"));
                s.Zeichne(QStringLiteral("S10,35;CS;D;L+60,"));
                if (k == 0)
                    s.Zeichne(QStringLiteral("CS;S17,70;W7,22"));
            }
        }
    }
    // The per-pass depth beside the bottom sketch of the third column, its
    // label ending just left of the arrow whatever its length.
    const QString abstechen = Eintrag(ModEingabe::TxtKopieren, 2);
    const int32_t breite = int32_t(QFontMetrics(QFont()).horizontalAdvance(abstechen));
    s.OriginPos(250, 20);
    s.Zeichne(QStringLiteral("CS;S50,60;AV-25,4;S-") + N(std::max(60, breite + 8)) + QStringLiteral(",+2;T,") + abstechen);
    s.OriginPos(40, 40);
    s.Zeichne(QStringLiteral("CR;S0,0;T,") + ModEingabe::TxtAnsichtSeite);

    // The tool paths, one script per sketch: down at x = 17, across to
    // x = 63, first pass at height 35, full depth at 10, rapid returns
    // dashed at 70.
    const QString erster = Runter(70, 35) + Rechts(35) + Hoch(63, 35) + Zurueck(35);
    const QString pfade[4][4] = {
        {erster, Runter(70, 10) + Rechts(10), Links(10) + Hoch(17, 10), QString()},
        {erster, Runter(70, 10) + Rechts(10) + Hoch(63, 10) + Zurueck(46), Runter(70, 10) + Rechts(10) + Hoch(63, 10),
         QString()},
        {Runter(70, 35) + Rechts(35), Links(35) + Hoch(17, 35), Runter(70, 10) + Rechts(10), Links(10) + Hoch(17, 10)},
        {erster, Runter(70, 35) + Rechts(35) + Hoch(63, 35) + Zurueck(46),
         Runter(70, 10) + Rechts(10) + Hoch(63, 10) + Zurueck(46), Runter(70, 10) + Rechts(10) + Hoch(63, 10)},
    };
    for (int32_t spalte = 0; spalte < 4; ++spalte) {
        for (int32_t k = 0; k < 4; ++k) {
            const QString& pfad = pfade[spalte][k];
            if (pfad.isEmpty())
                continue;
            s.OriginPos(140 * spalte + 30, 290 - 90 * k);
            s.Zeichne(QStringLiteral("CR;") + pfad);
        }
    }
}

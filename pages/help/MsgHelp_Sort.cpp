// The sketches of the milling-order page, the text order and the group page:
// moving paths in the order, ordering tool ranges, groups and their special
// functions.
#include "pages/help/MsgHelp.h"

#include "core/ModEingabe.h"
#include "pages/help/MsgHelp_Teile.h"
#include "view/ClassSkizze.h"

using ModEingabe::Sprache;
using MsgHelpTeile::N;
using MsgHelpTeile::Pos;

namespace {

// Rows of path numbers start 30 right of their origin (room for an icon);
// the n-th number stands 20 * n further right. The large digits reach from
// about 19 below to 9 above the row's height, so a row 18 above an icon's
// foot stands beside the icon, and a pointer tip 22 below a row stays clear
// of its digits.
constexpr int32_t ReiheX = 30;
constexpr int32_t NebenIcon = 18;
constexpr int32_t ZeigerUnter = 22;

int32_t ZifferX(int32_t n)
{
    return ReiheX + 20 * n;
}

// A row of path numbers at height y of the current origin: the first text
// light grey when a second follows, the second always blue.
void Reihe(ModClass::ClassSkizze& s, int32_t y, const QString& erster, const QString& zweiter = QString())
{
    s.Zeichne(QStringLiteral("CB;") + Pos(ReiheX, y));
    s.Z_SortText(erster, zweiter);
}

// The order word above the first row and the row of six paths with the
// pointer clicking the 4; then the two moves, each an icon with its result.
void SortSkizze(MsgHelp& h, int32_t iconOben, const QString& ergebnisOben, int32_t iconUnten,
                const QString& ergebnisUnten, bool mitUnten)
{
    ModClass::ClassSkizze& s = MsgHelp::Skizze();
    s.OriginPos(20, 140);
    s.Zeichne(QStringLiteral("CS;S0,80;T,") + ModEingabe::TxtReihenfolge);
    Reihe(s, 40, QStringLiteral("123456"));
    s.Zeichne(Pos(ZifferX(4), 40 - ZeigerUnter) + h.MausPfeil);
    s.Zeichne(QStringLiteral("CS;S,-12;") + h.MausKlick);
    s.OriginPos(20, 90);
    s.Zeichne(QStringLiteral("S0,0;I") + N(iconOben) + QStringLiteral(",0"));
    Reihe(s, NebenIcon, ergebnisOben);
    if (!mitUnten)
        return;
    s.OriginPos(20, 40);
    s.Zeichne(QStringLiteral("S0,0;I") + N(iconUnten) + QStringLiteral(",0"));
    Reihe(s, NebenIcon, ergebnisUnten);
}

}

void MsgHelp::S_SortVorWeit()
{
    SortSkizze(*this, 0, QStringLiteral("124356"), 1, QStringLiteral("123546"), true);
}

void MsgHelp::S_SortAnfEnd(int32_t art)
{
    SortSkizze(*this, 2, QStringLiteral("412356"), 3, QStringLiteral("123564"), art == 0);
}

void MsgHelp::S_SortVorNachPf()
{
    ModClass::ClassSkizze& s = Skizze();
    s.OriginPos(0, 0);
    s.Zeichne(QStringLiteral("CU;P2;S210,0;L210,250;P1"));
    for (int32_t i = 0; i <= 1; ++i) {
        s.OriginPos(20 + 210 * i, 30);
        s.Zeichne(QStringLiteral("CS;S0,185;T,") + ModEingabe::TxtReihenfolge);
        // First the path to move, then the path it goes before or behind.
        Reihe(s, 152, QStringLiteral("123456"));
        s.Zeichne(Pos(ZifferX(5), 152 - ZeigerUnter) + MausPfeil);
        s.Zeichne(QStringLiteral("CS;S,-12;") + MausKlick + QStringLiteral("S-30,;T,1."));
        Reihe(s, 85, QStringLiteral("123456"));
        s.Zeichne(Pos(ZifferX(2), 85 - ZeigerUnter) + MausPfeil);
        s.Zeichne(QStringLiteral("CS;S,-12;") + MausKlick + QStringLiteral("S-30,;T,2."));
        s.Zeichne(QStringLiteral("S0,0;I") + N(4 + i) + QStringLiteral(",0"));
        Reihe(s, NebenIcon, i == 0 ? QStringLiteral("152346") : QStringLiteral("125346"));
    }
}

void MsgHelp::S_SortBelieb()
{
    ModClass::ClassSkizze& s = Skizze();
    struct Zeile {
        int32_t y;
        const char* vorne; // already placed, light grey
        const char* rest;  // still open, blue
        int32_t klickAuf;  // the number clicked, 0 for none
    };
    const Zeile zeilen[] = {
        {290, "1234567", "", 4},
        {220, "123", "4567", 6},
        {150, "1236", "457", 7},
        {80, "12367", "45", 0},
    };
    int32_t nr = 0;
    for (const Zeile& z : zeilen) {
        s.OriginPos(20, z.y);
        if (nr == 0) {
            s.Zeichne(QStringLiteral("S0,0;I6,0"));
            s.Zeichne(QStringLiteral("CS;S0,45;T,") + ModEingabe::TxtReihenfolge);
        }
        Reihe(s, NebenIcon, QString::fromLatin1(z.vorne), QString::fromLatin1(z.rest));
        if (z.klickAuf > 0) {
            ++nr;
            // The tip lies below the row's origin: positions are counted
            // from a lower origin, as a script has no negative absolutes.
            s.OriginPos(20, z.y - 30);
            s.Zeichne(Pos(ZifferX(z.klickAuf), 30 + NebenIcon - ZeigerUnter) + MausPfeil);
            s.Zeichne(QStringLiteral("CS;S+40,;") + MausKlick + QStringLiteral("S-30,;T,") + N(nr)
                      + QLatin1Char('.'));
        }
    }
    // Clicking the icon again ends the choice.
    s.OriginPos(20, 40);
    s.Zeichne(QStringLiteral("S0,0;I6,0"));
    Reihe(s, NebenIcon, QStringLiteral("1236745"));
    s.Zeichne(QStringLiteral("S13,13;") + MausPfeil);
    s.Zeichne(QStringLiteral("CS;S,-12;") + MausKlick);
}

void MsgHelp::S_SortWkzBer()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString stueck[] = {
        QStringLiteral("TZ,4 Sti 0,30") + QStringLiteral(";S,+13;TZ,TEXT"),
        QStringLiteral("TZ,6 Frs 2,00") + QStringLiteral(";S,+13;TZ,")
            + Sprache(QStringLiteral("Schalter"), QStringLiteral("Switch")),
        QStringLiteral("TZ,6 Frs 2,00") + QStringLiteral(";S,+13;TZ,")
            + Sprache(QStringLiteral("Lampe"), QStringLiteral("Lamp")),
    };
    s.OriginPos(0, 0);
    s.Zeichne(QStringLiteral("CS;S10,270;T,")
              + Sprache(QStringLiteral("Werkzeug Reihenfolge"), QStringLiteral("Tool sequence")));
    for (int32_t liste = 0; liste <= 1; ++liste) {
        s.OriginPos(40 + 200 * liste, 60);
        // The selected range: TEXT, second from the top before, on top after.
        s.Zeichne(QStringLiteral("CU;") + Pos(0, liste == 0 ? 60 : 90) + QStringLiteral("RF60,30"));
        s.Zeichne(QStringLiteral("CD;P1;S0,0;L,120;S60,0;L,120"));
        s.Zeichne(QStringLiteral("CS;S30,135;TZ,")
                  + (liste == 0 ? Sprache(QStringLiteral("Vorher"), QStringLiteral("Before"))
                                : Sprache(QStringLiteral("Nachher"), QStringLiteral("Afterwards"))));
        for (int32_t j = 0; j <= 4; ++j) {
            s.Zeichne(QStringLiteral("CD;") + Pos(0, 30 * j) + QStringLiteral("L+60,"));
            int32_t eintrag = -1;
            if (j == 2)
                eintrag = 2;
            else if (j == 3)
                eintrag = liste == 0 ? 0 : 1;
            else if (j == 4)
                eintrag = liste == 0 ? 1 : 0;
            if (eintrag >= 0)
                s.Zeichne(QStringLiteral("CS;") + Pos(30, 30 * j - 21) + stueck[eintrag]);
        }
        if (liste != 0)
            continue;
        s.Zeichne(QStringLiteral("S52,78;") + MausPfeil);
        s.Zeichne(QStringLiteral("CS;S+10,-12;") + MausKlick);
        s.Zeichne(QStringLiteral("CU;S95,75;RR36,15;S+18,+8;CS;TZ,")
                  + Sprache(QStringLiteral("Auf"), QStringLiteral("Up")));
        s.Zeichne(QStringLiteral("CU;S95,35;RR36,15;S+18,+8;CS;TZ,")
                  + Sprache(QStringLiteral("Ab"), QStringLiteral("Down")));
        s.Zeichne(QStringLiteral("S125,80;") + MausPfeil);
        s.Zeichne(QStringLiteral("CS;S+10,-12;") + MausKlick);
    }
}

void MsgHelp::S_Gruppe()
{
    ModClass::ClassSkizze& s = Skizze();
    s.OriginPos(30, 30);
    s.Zeichne(QStringLiteral("S100,100;")
              + QStringLiteral("U;CB;P2;S-40,;B5;O;S+40,;B5;O;S-30,+10;L+60,;L-5,-20;L-50,;L-5,+20;O;CS;S,+20;TZ,"
                               "SUB-D-15"));
    s.Zeichne(QStringLiteral("S160,100;")
              + QStringLiteral("U;CB;P2;S-120,+40;L+240,;O;S-120,-40;L+240,;O;S-130,+30;L,-60;O;S+130,+30;L,-60;O;"
                               "S+121,-31;B10,1;O;S-120,-31;B10,2;O;S-120,+30;B10,3;O;S+121,+30;B10,0;O;CS;S-120,+50;"
                               "TZ,")
              + Sprache(QStringLiteral("Frontplatte"), QStringLiteral("Front panel")));
    s.Zeichne(QStringLiteral("S220,100;")
              + QStringLiteral("U;CB;P2;S-30,;B5;O;S+30,;B5;O;S-20,+10;L+40,;L-5,-20;L-30,;L-5,+20;O;CS;S,+20;TZ,"
                               "SUB-D-9"));
    s.Zeichne(QStringLiteral("CS;P1;S30,60;L,-60;"));
    s.Zeichne(QStringLiteral("S30,35;AH+70,5;S,+9;TZ,X 100"));
    s.Zeichne(QStringLiteral("CS;P1;S100,100;L,-75;"));
    s.Zeichne(QStringLiteral("S30,10;AH+190,5;S,+9;TZ,X 220"));
    s.Zeichne(QStringLiteral("CS;P1;S220,100;L,-100;"));
    s.Zeichne(QStringLiteral("S290,60;L+20,;S260,100;L+50,;"));
    s.Zeichne(QStringLiteral("S305,60;AV+40,5;S+5,-1;T,Y 40"));
    s.OriginPos(30, 180);
    s.Zeichne(QStringLiteral("S0,150;CC;RR60,15;S+30,+8;CS;TZ,") + Sprache(QStringLiteral("Datei"), QStringLiteral("File")));
    s.Zeichne(QStringLiteral("S0,125;CC;RR60,15;S+30,+8;CS;TZ,") + Sprache(QStringLiteral("Laden"), QStringLiteral("Load")));
    s.Zeichne(QStringLiteral("S0,83;CS;T,") + Sprache(QStringLiteral("Frontplatte"), QStringLiteral("Front panel")));
    s.Zeichne(QStringLiteral("S70,25;L,+140;S150,25;L,+90"));
    for (int32_t k = 0; k <= 1; ++k) {
        s.OriginPos(110 + 80 * k, 180);
        if (k == 0) {
            s.Zeichne(QStringLiteral("S0,150;CC;RR60,15;S+30,+8;CS;TZ,")
                      + Sprache(QStringLiteral("Bearbeiten"), QStringLiteral("Edit")));
            s.Zeichne(QStringLiteral("S0,125;CC;RR60,15;S+30,+8;CS;TZ,")
                      + Sprache(QStringLiteral("Gruppe"), QStringLiteral("Group")));
        }
        s.Zeichne(QStringLiteral("S0,100;CC;RR60,15;S+30,+8;CS;TZ,") + Sprache(QStringLiteral("Neu"), QStringLiteral("New")));
        s.Zeichne(QStringLiteral("S0,83;CS;T,SUB-D-") + (k == 0 ? QStringLiteral("15") : QStringLiteral("9")));
        s.Zeichne(QStringLiteral("CS;S0,58;T,X;S10,50;CW;RR50,15;S+25,+8;CS;TZ,")
                  + (k == 0 ? QStringLiteral("100.00") : QStringLiteral("220.00")));
        s.Zeichne(QStringLiteral("CS;S0,33;T,Y;S10,25;CW;RR50,15;S+25,+8;CS;TZ,40.00"));
    }
}

void MsgHelp::S_GrpSpez()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString datei = Sprache(QStringLiteral("Datei"), QStringLiteral("File"));
    const QString neuLeer = Sprache(QStringLiteral("Neu (Leer)"), QStringLiteral("New (Empty)"));
    const QString bearbeiten = Sprache(QStringLiteral("Bearbeiten"), QStringLiteral("Edit"));
    const QString gruppe = Sprache(QStringLiteral("Gruppe"), QStringLiteral("Group"));
    const QString knopf = QStringLiteral("CC;RR60,15;S+30,+8;CS;TZ,");
    const QString knopfReihe = QStringLiteral("S0,50;") + knopf + datei + QStringLiteral(";S65,50;") + knopf + neuLeer
                               + QStringLiteral(";S140,50;") + knopf + bearbeiten + QStringLiteral(";S205,50;")
                               + knopf + gruppe + QStringLiteral(";");
    const QString funktion = QStringLiteral("S0,25;T,") + Sprache(QStringLiteral("Funktionen"), QStringLiteral("Functions"))
                             + QStringLiteral(";S80,15;") + knopf + Sprache(QStringLiteral("Aus"), QStringLiteral("Off"))
                             + QStringLiteral(";S90,5;");
    const QString raster = Sprache(QStringLiteral("Raster"), QStringLiteral("Grid"));

    // The grid: evenly spaced lines.
    s.OriginPos(30, 310);
    s.Zeichne(QStringLiteral("CS;S60,65;TZ,") + raster);
    for (int32_t i = 0; i <= 8; ++i)
        s.Zeichne(QStringLiteral("CB;P2;") + Pos(15 * i, 0) + QStringLiteral("L,+50;P1"));
    s.OriginPos(180, 310);
    s.Zeichne(knopfReihe);
    s.Zeichne(funktion + QStringLiteral("T,[") + raster + QStringLiteral("]"));

    // The fret scale: each gap four fifths of the one before, in whole
    // pixels.
    s.OriginPos(30, 200);
    s.Zeichne(QStringLiteral("S0,90;G"));
    s.Zeichne(QStringLiteral("CS;S60,65;TZ,Mensur"));
    int32_t l = 150;
    for (int32_t i = 0; i < 8; ++i) {
        s.Zeichne(QStringLiteral("CB;P2;") + Pos(150 - l, 0) + QStringLiteral("L,+50;P1"));
        l = l * 4 / 5;
    }
    s.OriginPos(180, 200);
    s.Zeichne(knopfReihe);
    s.Zeichne(funktion + QStringLiteral("T,[Mensur]"));

    // The guitar neck: two cross-sections on one base.
    s.OriginPos(30, 30);
    s.Zeichne(QStringLiteral("S0,150;G"));
    s.Zeichne(QStringLiteral("CS;S70,65;TZ,") + Sprache(QStringLiteral("Gitarrenhals"), QStringLiteral("Guitar neck")));
    s.Zeichne(QStringLiteral("CB;P2;S10,0;L130,0;S10,0;L,25;S130,0;L,25;S35,50;L105,50;S35,25;B25,3;S105,25;B25,0"));
    s.Zeichne(QStringLiteral("S25,0;L,15;S115,0;L,15;S40,30;L100,30;S40,15;B15,3;S100,15;B15,0;P1"));
    s.OriginPos(180, 30);
    s.Zeichne(QStringLiteral("CS;S0,130;T,")
              + Sprache(QStringLiteral("Zeichne und importiere die beiden Querschnitte"),
                        QStringLiteral("Draw and import the two cross-sections")));
    s.Zeichne(QStringLiteral("S0,100;") + knopf + bearbeiten);
    s.Zeichne(QStringLiteral("CS;S0,80;T,")
              + Sprache(QStringLiteral("Werkzeug auswählen (Radius-Fräser)"),
                        QStringLiteral("Select tool (Radius cutter)")));
    s.Zeichne(QStringLiteral("S0,50;") + knopf + gruppe);
    s.Zeichne(funktion + QStringLiteral("T,") + Sprache(QStringLiteral("[Gitarrenhals]"), QStringLiteral("[Guitar neck]")));
}

// The sketches of the graphic editor's tools, the project page's rotating,
// mirroring and centring, the material position and the nesting material.
#include "pages/help/MsgHelp.h"

#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "pages/help/MsgHelp_Teile.h"
#include "view/ClassSkizze.h"

#include <QColor>

using ModEingabe::Sprache;
using MsgHelpTeile::N;
using MsgHelpTeile::Pos;

namespace {

// The small figure that stands for the project's drawing, 50 x 30, open at
// the top, its left arm higher than its right.
const QString Figur = QStringLiteral("CC;RF10,30;S+10,;RF30,10;S+30,;RF10,20");

QString Zwei(const QString& oben, const QString& unten)
{
    return oben + ModDiverses::KeyStrCR + unten;
}

}

void MsgHelp::S_ZeichLin()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString klick = QStringLiteral("CS;S,-12;") + MausKlick;
    const QString pfad = QStringLiteral("CB;P2;S60,10;L-50,;L,+50;L+60,;");
    // A line from click to click.
    s.OriginPos(30, 200);
    s.Zeichne(QStringLiteral("CB;P2;S10,60;L90,45;P1"));
    s.Zeichne(QStringLiteral("S10,60;") + MausPfeil);
    s.Zeichne(klick);
    s.Zeichne(QStringLiteral("S90,45;") + MausPfeil);
    s.Zeichne(klick);
    // With [Shift] the line stays level.
    s.OriginPos(150, 200);
    s.Zeichne(QStringLiteral("CB;P2;S10,60;L90,60;P1"));
    s.Zeichne(QStringLiteral("S10,60;") + MausPfeil);
    s.Zeichne(klick);
    s.Zeichne(QStringLiteral("S90,45;") + MausPfeil);
    s.Zeichne(QStringLiteral("CS;S,-12;TZ,[Shift]"));
    s.Zeichne(QStringLiteral("S,-14;") + MausKlick);
    s.OriginPos(0, 170);
    s.Zeichne(QStringLiteral("CU;P2;S0,0;L340,0;P1"));
    // [Ctrl] and a click beside a path's end goes on from that end ...
    s.OriginPos(30, 60);
    s.Zeichne(pfad);
    s.Zeichne(QStringLiteral("S80,60;") + MausPfeil);
    s.Zeichne(QStringLiteral("CS;S,-12;") + MausStrg);
    s.Zeichne(QStringLiteral("S,-14;") + MausKlick);
    // ... and beside its start closes the path.
    s.OriginPos(150, 60);
    s.Zeichne(pfad);
    s.Zeichne(QStringLiteral("CB;P2;S70,60;L60,10;P1"));
    s.Zeichne(QStringLiteral("S70,10;") + MausPfeil);
    s.Zeichne(QStringLiteral("CS;S,-12;") + MausStrg);
    s.Zeichne(QStringLiteral("S,-14;") + MausKlick);
}

void MsgHelp::S_Verbind()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString klick = QStringLiteral("CS;S,-12;") + MausKlick;
    s.OriginPos(20, 40);
    s.Zeichne(QStringLiteral("CB;P2;S0,30;L+50,"));
    s.Zeichne(QStringLiteral("CG;S60,50;L,+40;P1"));
    s.Zeichne(QStringLiteral("S50,20;") + MausPfeil);
    s.Zeichne(klick);
    s.Zeichne(QStringLiteral("S75,50;") + MausPfeil);
    s.Zeichne(klick);
    s.OriginPos(150, 40);
    s.Zeichne(QStringLiteral("CB;P2;S0,30;L+60,;L,+60;P1"));
}

void MsgHelp::S_SchiebEndp()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString druecken = Sprache(QStringLiteral("Drücken"), QStringLiteral("Press"));
    const QString loslassen = Sprache(QStringLiteral("Loslassen"), QStringLiteral("Release"));
    s.OriginPos(20, 180);
    s.Zeichne(QStringLiteral("CB;P2;S0,30;L60,30;L60,90;P1"));
    s.Zeichne(QStringLiteral("S70,20;") + MausPfeil);
    s.Zeichne(QStringLiteral("CS;S,-12;TZ,") + druecken);
    s.OriginPos(180, 180);
    s.Zeichne(QStringLiteral("CB;P2;S0,30;L90,50;L60,90;P1"));
    s.Zeichne(QStringLiteral("S100,40;") + MausPfeil);
    s.Zeichne(QStringLiteral("CS;S,-12;TZ,") + loslassen);
    s.OriginPos(180, 60);
    s.Zeichne(QStringLiteral("CB;P2;S0,30;L90,30;L60,90;P1"));
    s.Zeichne(QStringLiteral("S100,20;") + MausPfeil);
    s.Zeichne(QStringLiteral("CS;S,-12;TZ,[Shift]"));
    s.Zeichne(QStringLiteral("S,-14;TZ,") + loslassen);
}

void MsgHelp::S_SchiebPfad()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString druecken = Sprache(QStringLiteral("Drücken"), QStringLiteral("Press"));
    const QString loslassen = Sprache(QStringLiteral("Loslassen"), QStringLiteral("Release"));
    const QString rechteck = QStringLiteral("CB;P2;S0,30;R60,40;P1");
    const QString verschoben = QStringLiteral("CS;P1;S0,30;R60,40");
    const QString zeiger = QStringLiteral("S70,20;") + MausPfeil;
    s.OriginPos(30, 200);
    s.Zeichne(rechteck);
    s.Zeichne(zeiger);
    s.Zeichne(QStringLiteral("CS;S,-12;TZ,") + druecken);
    s.OriginPos(110, 230);
    s.Zeichne(verschoben);
    s.Zeichne(zeiger);
    s.Zeichne(QStringLiteral("CS;S,-12;TZ,") + loslassen);
    s.OriginPos(0, 160);
    s.Zeichne(QStringLiteral("CU;P2;S0,0;L340,0;P1"));
    s.OriginPos(30, 60);
    s.Zeichne(rechteck);
    s.Zeichne(zeiger);
    s.Zeichne(QStringLiteral("CS;S,-12;TZ,") + druecken);
    s.OriginPos(110, 60);
    s.Zeichne(verschoben);
    s.Zeichne(zeiger);
    s.Zeichne(QStringLiteral("CS;S,-12;TZ,[Shift]"));
    s.Zeichne(QStringLiteral("S,-14;TZ,") + loslassen);
}

void MsgHelp::S_LoeschEndp()
{
    ModClass::ClassSkizze& s = Skizze();
    s.OriginPos(30, 60);
    s.Zeichne(QStringLiteral("CB;P2;S0,30;R60,40;P1"));
    s.Zeichne(QStringLiteral("S70,20;") + MausPfeil);
    s.Zeichne(QStringLiteral("CS;S,-12;") + MausKlick);
    s.OriginPos(160, 60);
    s.Zeichne(QStringLiteral("CB;P2;S0,30;L0,70;L60,70;L0,30;P1"));
}

void MsgHelp::S_Material()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString verfahrweg = Sprache(QStringLiteral("Verfahrweg"), QStringLiteral("Traverse"));
    s.OriginPos(40, 120);
    // The machine table, lighter than any palette grey, with five slots.
    s.SetDrawingColor(QColor(224, 224, 224));
    s.Zeichne(QStringLiteral("S0,0;U;RF250,250"));
    for (int32_t i = 0; i <= 4; ++i)
        s.Zeichne(QStringLiteral("CU;S") + N(18 + 50 * i) + QStringLiteral(",0;U;RF14,250"));
    // The traverse and its two dimensions.
    s.Zeichne(QStringLiteral("CS;P2;S20,20;D;R210,210;P1"));
    s.Zeichne(QStringLiteral("CS;S265,20;AV+210,4;S+4,;T,") + verfahrweg + QStringLiteral(" Y"));
    s.Zeichne(QStringLiteral("S20,265;AH+210,4;S,+10;TZ,") + verfahrweg + QStringLiteral(" X"));
    // The directions from the traverse's zero corner.
    s.Zeichne(QStringLiteral("CS;S20,15;L,-35;S+5,+3;T,0   >>   +"));
    const QString cr = ModDiverses::KeyStrCR;
    s.Zeichne(QStringLiteral("S15,20;L-35,;S+2,+80;T,+") + cr + QStringLiteral(" ") + cr + QStringLiteral("^") + cr
              + QStringLiteral("^") + cr + QStringLiteral(" ") + cr + QStringLiteral("0"));
    // The material and its position.
    s.Zeichne(QStringLiteral("CB;S80,80;RF80,50"));
    s.Zeichne(QStringLiteral("S95,90;") + Figur);
    s.Zeichne(QStringLiteral("CS;S90,20;AV+60,4;S+4,;T,Mat. Position Y"));
    s.Zeichne(QStringLiteral("S22,120;AH+58,4;S25,140;T,Mat. Position X"));
}

void MsgHelp::S_PrjSpieg()
{
    ModClass::ClassSkizze& s = Skizze();
    struct Feld {
        int32_t x, y;
        const char* material;
        const char* figur; // the figure turned or mirrored, written out
        QString text;
        int32_t textY;
    };
    const Feld felder[] = {
        {130, 200, "CB;S0,0;RF70,50", "S60,10;CC;RF-10,30;S-10,;RF-30,10;S-30,;RF-10,20",
         Sprache(Zwei(QStringLiteral("Spiegeln"), QStringLiteral("Horizontal")),
                 Zwei(QStringLiteral("Mirror"), QStringLiteral("horizontally"))),
         75},
        {250, 200, "CB;S0,0;RF70,50", "S10,40;CC;RF10,-30;S+10,;RF30,-10;S+30,;RF10,-20",
         Sprache(Zwei(QStringLiteral("Spiegeln"), QStringLiteral("Vertikal")),
                 Zwei(QStringLiteral("Mirror"), QStringLiteral("vertically"))),
         75},
        {10, 20, "CB;S0,0;RF50,70", "S40,10;CC;RF-10,50;RF-30,10;S,+50;RF-20,-10",
         Sprache(Zwei(QStringLiteral("Drehen"), QStringLiteral("90° Links")),
                 Zwei(QStringLiteral("Rotate"), QStringLiteral("90° to Left"))),
         95},
        {130, 20, "CB;S0,0;RF50,70", "S10,60;CC;RF10,-50;RF30,-10;S,-50;RF20,10",
         Sprache(Zwei(QStringLiteral("Drehen"), QStringLiteral("90° Rechts")),
                 Zwei(QStringLiteral("Rotate"), QStringLiteral("90° to Right"))),
         95},
        {250, 20, "CB;S0,0;RF70,50", "S60,40;CC;RF-10,-30;S-10,;RF-30,-10;S-30,;RF-10,-20",
         Sprache(QStringLiteral("Drehen 180°"), QStringLiteral("Rotate 180°")), 75},
    };
    // The project as it is, under the page's button.
    s.OriginPos(10, 200);
    s.Zeichne(QStringLiteral("CB;S0,0;RF70,50"));
    s.Zeichne(QStringLiteral("S10,10;") + Figur);
    s.Zeichne(QStringLiteral("CC;S0,68;RR100,16;S+50,+9;CS;TZ,") + ModEingabe::TxtDrehSpieg);
    for (const Feld& f : felder) {
        s.OriginPos(f.x, f.y);
        s.Zeichne(QString::fromLatin1(f.material));
        s.Zeichne(QString::fromLatin1(f.figur));
        s.Zeichne(QStringLiteral("CS;") + Pos(0, f.textY) + QStringLiteral("T,") + f.text);
    }
}

void MsgHelp::S_PrjZentr()
{
    ModClass::ClassSkizze& s = Skizze();
    // The margins as they are, and the centring button.
    s.OriginPos(30, 40);
    s.Zeichne(QStringLiteral("CB;S30,50;RF100,70"));
    s.Zeichne(QStringLiteral("S40,60;") + Figur);
    s.Zeichne(QStringLiteral("CC;S45,130;RR70,16;S+35,+9;CS;TZ,") + ModEingabe::TxtZentrieren);
    s.Zeichne(QStringLiteral("CS;P1;S30,50;L3,;S30,60;L3,;S8,40;L,50;>;S8,70;L,60;>"));
    s.Zeichne(QStringLiteral("S8,85;TZ,") + Sprache(QStringLiteral("Unten"), QStringLiteral("Bottom")));
    s.Zeichne(QStringLiteral("S8,100;TZ,") + Sprache(QStringLiteral("Rand"), QStringLiteral("Border")));
    s.Zeichne(QStringLiteral("S30,50;L,25;S40,50;L,25;S20,32;L30,;>;S50,32;L40,;>"));
    s.Zeichne(QStringLiteral("S55,32;T,") + Sprache(QStringLiteral("Rand Links"), QStringLiteral("Border left")));
    // Centred on the material.
    s.OriginPos(180, 40);
    s.Zeichne(QStringLiteral("CB;S20,50;RF100,70"));
    s.Zeichne(QStringLiteral("S45,70;") + Figur);
    s.Zeichne(QStringLiteral("CS;S70,135;TZ,") + ModEingabe::TxtPrjZentr);
    // The right and upper borders cut down to the left and lower ones.
    s.OriginPos(370, 40);
    s.Zeichne(QStringLiteral("CB;S40,50;RF70,50"));
    s.Zeichne(QStringLiteral("S50,60;") + Figur);
    s.Zeichne(QStringLiteral("CS;S40,100;D;L,+20;D;L+100,;D;L,-70;D;L-30,"));
    s.Zeichne(QStringLiteral("S90,135;TZ,") + ModEingabe::TxtPrjRandAnp);
}

void MsgHelp::S_NutzenMat()
{
    ModClass::ClassSkizze& s = Skizze();
    s.OriginPos(30, 40);
    s.Zeichne(QStringLiteral("CB;S50,50;RF130,110"));
    s.Zeichne(QStringLiteral("CS;S70,70;P2;D;R90,70;P0"));
    s.Zeichne(QStringLiteral("S85,85;") + QStringLiteral("CC;RF10,40;S+10,;RF40,10;S+40,;RF10,25"));
    s.Z_NutzenHotspot(115, 105);
    s.Zeichne(QStringLiteral("CS;S115,153;P2;AV+15,4"));
    s.Zeichne(QStringLiteral("S115,175;TZ,") + Sprache(QStringLiteral("Mat.Größe Y"), QStringLiteral("Mat.-size Y")));
    s.Zeichne(QStringLiteral("CS;S170,105;P2;AH+17,4;P0"));
    s.Zeichne(QStringLiteral("S190,105;T,") + Sprache(QStringLiteral("Mat.Größe X"), QStringLiteral("Mat.-size X")));
    s.Zeichne(QStringLiteral("CR;S70,145;U;L,+55;O;S+90,;L,+55;O;S,+50;AH+90,5"));
    s.Zeichne(QStringLiteral("CS;S,+8;TZ,") + Sprache(QStringLiteral("Projekt-Größe"), QStringLiteral("Project size")));
    s.Zeichne(QStringLiteral("CR;S50,165;U;L,+55;O;S+130,;L,+55;O;S,+50;AH+130,5"));
    s.Zeichne(QStringLiteral("CS;S,+8;TZ,")
              + Sprache(QStringLiteral("Material-Größe"), QStringLiteral("Material size")));
    s.Zeichne(QStringLiteral("CR;S50,20;U;L,+25;O;S+20,;L,+45;O;S,+5;AH+20,5"));
    s.Zeichne(QStringLiteral("CS;O;S+25,+6;T,") + Sprache(QStringLiteral("Rand"), QStringLiteral("Border")));
    s.Zeichne(QStringLiteral("CR;S40,110;U;L+50,-10;O;CS;S-20,+5;TZ,")
              + Sprache(QStringLiteral("Nutzen"), QStringLiteral("Part")));
}

// The sketches of the contour and tool pages: where a value comes from,
// flush path ends, outer and inner corners, the cutter position, perforation,
// dividing lines, the tool length correction and the tool types.
#include "pages/help/MsgHelp.h"

#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "pages/help/MsgHelp_Teile.h"
#include "view/ClassSkizze.h"

using ModEingabe::Sprache;
using MsgHelpTeile::Eintrag;
using MsgHelpTeile::N;
using MsgHelpTeile::Pos;

void MsgHelp::S_WkzEing()
{
    Init(400, 250);
    ModClass::ClassSkizze& s = Skizze();
    const QString cr = ModDiverses::KeyStrCR;
    struct Block {
        int32_t y;
        const char* icon;  // column and row on the large icon sheet
        const char* text;  // where the text starts: lower for three lines
        QString deutsch, english;
    };
    const Block bloecke[] = {
        {190, "I0,0", "CS;S30,28;T,",
         QStringLiteral("Die Daten stammen aus den Werkzeugeinstellungen.") + cr
             + QStringLiteral("Bei einer Änderung der Daten in den Werkzeugeinstellungen,") + cr
             + QStringLiteral("ändern sich die Daten auch hier."),
         QStringLiteral("The data comes from the tool settings.") + cr
             + QStringLiteral("If the data in the tool settings is changed,") + cr
             + QStringLiteral("the data also changes here.")},
        {130, "I9,6", "CS;S30,22;T,",
         QStringLiteral("Die Daten wurden mit der Tastatur eingegeben.") + cr
             + QStringLiteral("Werden hier die Daten geändert, erscheint dieses Symbol."),
         QStringLiteral("The data was entered using the keyboard.") + cr
             + QStringLiteral("If the data is changed here, this icon appears.")},
        {70, "I8,6", "CS;S30,22;T,",
         QStringLiteral("Die Daten wurden mit der Maus eingestellt.") + cr + QStringLiteral("(Nur bei 'Bündig')"),
         QStringLiteral("The data was set with the mouse.") + cr + QStringLiteral("(Only for 'Ends aligned')")},
    };
    // The blocks stand close to the left edge: the longest German line
    // needs nearly the whole width.
    for (const Block& b : bloecke) {
        s.OriginPos(4, b.y);
        s.Zeichne(QString::fromLatin1(b.icon));
        s.Zeichne(QString::fromLatin1(b.text) + Sprache(b.deutsch, b.english));
    }
    s.OriginPos(0, 0);
    s.Zeichne(QStringLiteral("S0,50;G"));
    s.Zeichne(QStringLiteral("CS;S50,25;T,") + Sprache(QStringLiteral("Zum umschalten anklicken."),
                                                      QStringLiteral("Click to toggle.")));
}

void MsgHelp::S_Buendig(int32_t art)
{
    ModClass::ClassSkizze& s = Skizze();
    // The setting exists for both ends of a path; the upper block names the
    // start, the lower one the end.
    const QString anfang = Sprache(QStringLiteral("Pfad-Anfang"), QStringLiteral("Start of path"));
    const QString ende = Sprache(QStringLiteral("Pfad-Ende"), QStringLiteral("End of path"));
    struct Block {
        int32_t y;
        int32_t icon;
        int32_t ein;
        const QString& titel;
        int32_t links, rechts; // x of the tool circles at the two path ends
    };
    const Block bloecke[] = {{160, 8, 0, anfang, 0, 122}, {50, 9, 1, ende, 15, 107}};
    for (const Block& b : bloecke) {
        s.OriginPos(10, b.y + art);
        s.Zeichne(QStringLiteral("I") + N(b.icon) + QStringLiteral(",0"));
        s.Zeichne(QStringLiteral("CS;S0,40;T,") + Eintrag(ModEingabe::TxtEinAus, b.ein));
        s.Zeichne(QStringLiteral("S0,55;T,") + b.titel);
        s.OriginPos(110, b.y - 40 + art);
        // The paths: the tool on the line below, beside it above.
        s.Zeichne(QStringLiteral("CB;P3;S0,32;L+30,;D;L+60,;L+30,;S0,70;L+30,;D;L+60,;L+30,"));
        s.Zeichne(QStringLiteral("CU;P1;") + Pos(b.links, 30) + QStringLiteral("B15;") + Pos(b.rechts, 30)
                  + QStringLiteral("B15;") + Pos(b.links, 85) + QStringLiteral("B15;") + Pos(b.rechts, 85)
                  + QStringLiteral("B15"));
    }
}

void MsgHelp::S_EckAussen()
{
    ModClass::ClassSkizze& s = Skizze();
    s.OriginPos(10, 290);
    s.Zeichne(QStringLiteral("CS;S0,70;T,") + ModEingabe::TxtEckAussenAbr);
    s.Zeichne(QStringLiteral("S0,0;I23,0"));
    s.Zeichne(QStringLiteral("S35,0;CC;RR40,16;S+20,+9;CS;TZ,0.00"));
    s.Zeichne(QStringLiteral("S35,25;T,") + Eintrag(ModEingabe::TxtEinAus, 0));
    s.OriginPos(10, 160);
    s.Zeichne(QStringLiteral("I24,0"));
    s.Zeichne(QStringLiteral("S35,0;CC;RR40,16;S+20,+9;CS;TZ,2.00"));
    s.Zeichne(QStringLiteral("S35,25;T,") + Eintrag(ModEingabe::TxtEinAus, 1));
    const QString kontur = QStringLiteral("CS;P2;S0,50;D;L+50,;D;L,-50;P1");
    // Sharp corner: the tool runs out to the corner's diagonal.
    s.OriginPos(130, 250);
    s.Zeichne(QStringLiteral("CB;RF50,50"));
    s.Zeichne(QStringLiteral("CU;P1;S20,65;B15;S66,66;B15;S65,20;B15"));
    s.Zeichne(QStringLiteral("S0,80;L67,;S81,66;L,0"));
    s.Zeichne(kontur);
    // Rounded corner: the tool follows the rounding.
    s.OriginPos(130, 120);
    s.Zeichne(QStringLiteral("CB;S0,0;RF50,25;S0,25;RF25,25;S25,25;BF25"));
    s.Zeichne(QStringLiteral("CU;P1;S20,65;B15;S65,20;B15"));
    s.Zeichne(QStringLiteral("S0,80;L25,;S80,25;L,0;S25,25;B55,0"));
    s.Zeichne(kontur);
}

void MsgHelp::S_EckInnen()
{
    ModClass::ClassSkizze& s = Skizze();
    s.OriginPos(10, 210);
    s.Zeichne(QStringLiteral("CS;S0,70;T,") + ModEingabe::TxtEckInnenEinst);
    s.Zeichne(QStringLiteral("S0,0;I25,0"));
    s.Zeichne(QStringLiteral("CS;S35,14;T,") + Eintrag(ModEingabe::TxtEinAus, 0));
    s.OriginPos(10, 80);
    s.Zeichne(QStringLiteral("I26,0"));
    s.Zeichne(QStringLiteral("CS;S35,14;T,") + Eintrag(ModEingabe::TxtEinAus, 1));
    const QString werkzeug = QStringLiteral("CU;P1;S15,45;B15;S45,15;B15;S0,31;L30,;L,0");
    const QString kontur = QStringLiteral("CS;P2;S0,60;D;L+60,;D;L,-60;P1");
    // Off: the tool leaves its radius in the corner.
    s.OriginPos(130, 170);
    s.Zeichne(QStringLiteral("CB;S0,0;RF80,80;CW;RF45,60;S45,0;RF15,45;S45,45;BF15,0"));
    s.Zeichne(werkzeug);
    s.Zeichne(kontur);
    // On: the tool is driven into the corner.
    s.OriginPos(130, 40);
    s.Zeichne(QStringLiteral("CB;S0,0;RF80,80;CW;RF60,60;S52,52;BF15"));
    s.Zeichne(werkzeug);
    s.Zeichne(kontur);
}

void MsgHelp::S_FrsPos()
{
    ModClass::ClassSkizze& s = Skizze();
    struct Block {
        int32_t y;
        int32_t icon;
        QString text;
    };
    const Block bloecke[] = {
        {250, 17, Sprache(QStringLiteral("Innen"), QStringLiteral("Inside"))},
        {150, 16, Sprache(QStringLiteral("Auf der Linie"), QStringLiteral("On the line"))},
        {50, 18, Sprache(QStringLiteral("Aussen"), QStringLiteral("Outside"))},
    };
    s.OriginPos(10, 250);
    s.Zeichne(QStringLiteral("CS;S0,130;T,") + ModEingabe::TxtFrsPosit);
    // How a side is chosen: beside the edge, since that decides the path.
    const QString wahl[] = {
        Sprache(QStringLiteral("In der Zeichnung knapp neben die Kante"),
                QStringLiteral("In the drawing click just beside the")),
        Sprache(QStringLiteral("klicken: das Werkzeug läuft auf dieser"),
                QStringLiteral("edge: the cutter runs on that side.")),
        Sprache(QStringLiteral("Seite. Auf die Kante: auf der Linie."), QStringLiteral("On the edge: on the line.")),
        Sprache(QStringLiteral("Es gilt der Pfad der nächsten Kante."),
                QStringLiteral("The path of the nearest edge is set.")),
    };
    for (int32_t i = 0; i < 4; ++i)
        s.Zeichne(QStringLiteral("S0,") + N(108 - 15 * i) + QStringLiteral(";T,") + wahl[i]);
    for (const Block& b : bloecke) {
        s.OriginPos(10, b.y);
        s.Zeichne(QStringLiteral("S0,0;I") + N(b.icon) + QStringLiteral(",0"));
        s.Zeichne(QStringLiteral("CS;S35,14;T,") + b.text);
    }
    // Outside at the bottom, on the line in the middle, inside at the top:
    // the middle of the cut lies 50, 40 or 30 from the material's edges.
    for (int32_t i = -1; i <= 1; ++i) {
        const int32_t c = 40 - 10 * i;
        s.OriginPos(130, 110 + 100 * i);
        s.Zeichne(QStringLiteral("CB;RF80,80"));
        s.Zeichne(QStringLiteral("CW;") + Pos(0, c - 10) + QStringLiteral("RF") + N(c) + QStringLiteral(",20;")
                  + Pos(c - 10, 0) + QStringLiteral("RF20,") + N(c) + QLatin1Char(';') + Pos(c, c)
                  + QStringLiteral("BF10"));
        s.Zeichne(QStringLiteral("CU;P1;") + Pos(0, c) + QStringLiteral("B10"));
        s.Zeichne(QStringLiteral("CS;P2;S0,40;D;L40,;D;L,0;P1"));
    }
}

void MsgHelp::S_Perfor()
{
    ModClass::ClassSkizze& s = Skizze();
    s.OriginPos(10, 170);
    s.Zeichne(QStringLiteral("I44,0"));
    s.Zeichne(QStringLiteral("S35,0;CC;RR40,16;S+20,+9;CS;TZ,3.00"));
    s.Zeichne(QStringLiteral("S35,25;T,") + ModEingabe::TxtTiefe);
    s.Zeichne(QStringLiteral("S10,70;T,Perforation"));
    s.OriginPos(10, 120);
    s.Zeichne(QStringLiteral("I43,0"));
    s.Zeichne(QStringLiteral("S35,0;CC;RR50,16;S+5,+9;CS;T,100%"));
    s.Zeichne(QStringLiteral("S77,11;L,-5;>"));
    s.Zeichne(QStringLiteral("S35,25;T,") + ModEingabe::TxtBreite);
    s.OriginPos(130, 120);
    s.Zeichne(QStringLiteral("CB;RF100,60"));
    s.Zeichne(QStringLiteral("CC;S20,30;RF40,20"));
    s.Zeichne(QStringLiteral("CW;S20,40;BF10;S60,;BF10"));
    s.Zeichne(QStringLiteral("S10,0;RF20,40;S60,30;RF40,20"));
    s.Zeichne(QStringLiteral("CS;S30,70;AH+20,4;S,+11;TZ,") + ModEingabe::TxtBreite);
    s.Zeichne(QStringLiteral("CR;S120,2;T,") + ModEingabe::TxtAnsichtOben);
    s.OriginPos(130, 240);
    s.Zeichne(QStringLiteral("CB;RF10,40"));
    s.Zeichne(QStringLiteral("CC;S10,0;RF90,40"));
    s.Zeichne(QStringLiteral("CB;S30,0;RF20,15"));
    s.Zeichne(QStringLiteral("S20,0;D;L,+15;D;L+40,;D;L,-15"));
    s.Zeichne(QStringLiteral("CS;S110,40;AV-25,4;S+6,;T,") + ModEingabe::TxtTiefe);
    s.Zeichne(QStringLiteral("CR;S120,2;T,") + ModEingabe::TxtAnsichtSeite);
}

void MsgHelp::S_LinTeilen()
{
    ModClass::ClassSkizze& s = Skizze();
    // A diamond mark 10 x 10 around a point, four strokes.
    const auto raute = [](int32_t x, int32_t y) {
        return Pos(x, y - 5) + QStringLiteral("L+5,+5;L-5,+5;L-5,-5;L+5,-5;");
    };
    const QString pfeilUndKontur =
        QStringLiteral("CS;P4;S9,11;L,+15;U;L-6,-6;O;L+6,-6;") + QStringLiteral("CB;P2;S10,10;R120,50;P1");
    s.OriginPos(30, 210);
    s.Zeichne(pfeilUndKontur);
    s.Zeichne(QStringLiteral("CS;P1;") + raute(11, 61) + raute(128, 61) + raute(128, 10));
    s.Zeichne(QStringLiteral("S5,85;T,") + Sprache(QStringLiteral("Perforationen nur an drei Stellen möglich"),
                                                  QStringLiteral("Perforation only possible in three places")));
    s.OriginPos(30, 50);
    s.Zeichne(pfeilUndKontur);
    s.Zeichne(QStringLiteral("CS;P1;") + raute(11, 35) + raute(128, 35) + raute(35, 10) + raute(105, 10)
              + raute(35, 61) + raute(105, 61));
    s.Zeichne(QStringLiteral("S5,85;T,") + Sprache(QStringLiteral("Perforationen an vielen Stellen möglich"),
                                                  QStringLiteral("Perforations possible in many places")));
    s.OriginPos(10, 20);
    s.Zeichne(QStringLiteral("CU;S0,0;RR90,16;S+45,+9;CS;TZ,")
              + Sprache(QStringLiteral("Linien Teilen"), QStringLiteral("Divide lines")));
    s.Zeichne(QStringLiteral("CS;S120,0;R50,16;S+25,+9;TZ,10.0"));
}

void MsgHelp::S_WkzKor()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString cr = ModDiverses::KeyStrCR;
    // The machine table: seven profiles with their T-slots.
    s.OriginPos(20, 20);
    for (int32_t i = 0; i <= 6; ++i) {
        s.Zeichne(QStringLiteral("CU;S") + N(50 * i) + QStringLiteral(",0;U;RF50,20"));
        s.Zeichne(QStringLiteral("O;CW;S+20,14;RF10,6"));
        s.Zeichne(QStringLiteral("O;CW;S+15,8;RF20,6"));
    }
    // The tool length sensor on the table and the cutter touching it.
    s.OriginPos(100, 20);
    s.Zeichne(QStringLiteral("CS;P2;S10,21;R50,17;S10,38;L30,48;L40,48;L60,38;S30,48;R10,7;P1"));
    s.Zeichne(QStringLiteral("CS;P1;S30,120;W10,40;S50,120;L90,120"));
    s.Zeichne(QStringLiteral("S80,20;AV+100,5;S+5,+20;T,")
              + Sprache(QStringLiteral("Wkz. Korrektur"), QStringLiteral("Tool setting")));
    // The sensor's height.
    s.OriginPos(20, 20);
    s.Zeichne(QStringLiteral("CS;S75,20;AV+35,5"));
    s.Zeichne(QStringLiteral("S0,62;T,")
              + Sprache(QStringLiteral("Höhe") + cr + QStringLiteral("Wkz.längen") + cr + QStringLiteral("Sensor"),
                        QStringLiteral("Height") + cr + QStringLiteral("Tool length") + cr
                            + QStringLiteral("sensor")));
    // The material on the table.
    s.OriginPos(220, 20);
    s.Zeichne(QStringLiteral("CB;S0,20;RF50,30"));
    s.Zeichne(QStringLiteral("CS;S60,20;AV+30,4;S+5,+8;T,")
              + Sprache(QStringLiteral("Material") + cr + QStringLiteral("Höhe"),
                        QStringLiteral("Material") + cr + QStringLiteral("height")));
}

void MsgHelp::S_WkzTyp()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString& durchm = ModEingabe::TxtDurchm;
    const QStringList& namen = ModEingabe::TxtWkzBezLang;
    const QString cr = ModDiverses::KeyStrCR;
    // Each tool: its name centred above, its dimension arrow below.
    const auto werkzeug = [&s](int32_t x, int32_t y, const QString& zeichnung, const QString& name,
                               const QString& mass) {
        s.OriginPos(x, y);
        s.Zeichne(QStringLiteral("CS;P1;") + zeichnung);
        s.Zeichne(QStringLiteral("CS;P1;S40,90;TZ,") + name);
        s.Zeichne(mass);
    };
    const QString mass30 = QStringLiteral("CS;S25,5;AH+30,4;S,-16;TZ,") + durchm;
    werkzeug(20, 300, QStringLiteral("S40,20;W15,50"), Eintrag(namen, 1), mass30);
    werkzeug(120, 300,
             QStringLiteral("S40,35;W15,35;CW;S26,35;L54,35;CS;S40,35;B15,1;B15,2;S28,28;L+7,+7;S35,22;L+13,+13"),
             Sprache(QStringLiteral("Radiusfräser"), QStringLiteral("Radius cutter")), mass30);
    werkzeug(220, 300, QStringLiteral("S25,70;L,30;L40,20;L55,30;L,70;S25,40;L55,58;S25,55;L55,70"),
             Eintrag(namen, 4), mass30);
    werkzeug(20, 120,
             QStringLiteral("S25,80;L,45;L37,20;L+6,;L55,45;L,80;S25,50;L55,50;S32,30;L+5,+3;L+6,;L+5,-3;"
                            "S58,38;T,")
                 + Sprache(QStringLiteral("Spitzen") + cr + QStringLiteral("winkel"),
                           QStringLiteral("Tip") + cr + QStringLiteral("angle")),
             Eintrag(namen, 2), QStringLiteral("CS;S35,5;AH+10,3;S,-16;TZ,") + durchm);
    werkzeug(160, 120,
             QStringLiteral("S15,20;R10,50;S15,24;L+10,;S15,30;L+10,;S15,38;L+10,;S15,48;L+10,;S15,60;L+10,;"
                            "S90,70;B5;B50,1;B50,2"),
             Eintrag(namen, 5),
             QStringLiteral("CS;S15,5;AH+10,3;S,-16;TZ,") + Sprache(QStringLiteral("Breite"), QStringLiteral("Width")));
}

// The sketches whose every painter call is fixed: perforation, nesting
// material, groups and text shape, in both languages; and the texts of the
// other sketches in the language of the moment.
#include "SkizzenUmgebung.h"

using namespace SkizzenTest;
using namespace Qt::StringLiterals;

namespace {

// The recorded operations of one sketch method, called on its own after the
// window was sized for its help.
class Skript : public Fixture {
protected:
    template <typename F>
    QStringList Nur(int32_t breite, int32_t hoehe, F&& methode)
    {
        Hilfe().Init(breite, hoehe);
        Aufzeichnung();
        methode(Hilfe());
        return Aufzeichnung();
    }
};

struct Paar {
    const char16_t* de;
    const char16_t* en;
};

QString Text(const Paar& p, int32_t spr)
{
    return QString::fromUtf16(spr == 0 ? p.de : p.en);
}

}

TEST_F(Skript, PerforationIsTheFixedSequenceInBothLanguages)
{
    const Paar tiefe{u"Tiefe", u"Depht"};
    const Paar breite{u"Breite", u"Width"};
    const Paar oben{u"Ansicht von Oben", u"Top view"};
    const Paar seite{u"Seitenansicht", u"Side view"};
    for (int32_t spr : {0, 1}) {
        SpracheWaehlen(spr);
        const QStringList soll = {
            u"OriginPos:10,170"_s,
            u"Zeichne:I44,0"_s,
            u"Zeichne:S35,0;CC;RR40,16;S+20,+9;CS;TZ,3.00"_s,
            u"Zeichne:S35,25;T,"_s + Text(tiefe, spr),
            u"Zeichne:S10,70;T,Perforation"_s,
            u"OriginPos:10,120"_s,
            u"Zeichne:I43,0"_s,
            u"Zeichne:S35,0;CC;RR50,16;S+5,+9;CS;T,100%"_s,
            u"Zeichne:S77,11;L,-5;>"_s,
            u"Zeichne:S35,25;T,"_s + Text(breite, spr),
            u"OriginPos:130,120"_s,
            u"Zeichne:CB;RF100,60"_s,
            u"Zeichne:CC;S20,30;RF40,20"_s,
            u"Zeichne:CW;S20,40;BF10;S60,;BF10"_s,
            u"Zeichne:S10,0;RF20,40;S60,30;RF40,20"_s,
            u"Zeichne:CS;S30,70;AH+20,4;S,+11;TZ,"_s + Text(breite, spr),
            u"Zeichne:CR;S120,2;T,"_s + Text(oben, spr),
            u"OriginPos:130,240"_s,
            u"Zeichne:CB;RF10,40"_s,
            u"Zeichne:CC;S10,0;RF90,40"_s,
            u"Zeichne:CB;S30,0;RF20,15"_s,
            u"Zeichne:S20,0;D;L,+15;D;L+40,;D;L,-15"_s,
            u"Zeichne:CS;S110,40;AV-25,4;S+6,;T,"_s + Text(tiefe, spr),
            u"Zeichne:CR;S120,2;T,"_s + Text(seite, spr),
        };
        EXPECT_EQ(Nur(370, 340, [](MsgHelp& h) { h.S_Perfor(); }), soll) << spr;
    }
}

TEST_F(Skript, NestingMaterialIsTheFixedSequenceWithItsHotSpot)
{
    const Paar groesseY{u"Mat.Größe Y", u"Mat.-size Y"};
    const Paar groesseX{u"Mat.Größe X", u"Mat.-size X"};
    const Paar projekt{u"Projekt-Größe", u"Project size"};
    const Paar material{u"Material-Größe", u"Material size"};
    const Paar rand{u"Rand", u"Border"};
    const Paar nutzen{u"Nutzen", u"Part"};
    for (int32_t spr : {0, 1}) {
        SpracheWaehlen(spr);
        const QStringList alles = Nur(320, 300, [](MsgHelp& h) { h.S_NutzenMat(); });
        // The hot spot's own scripts belong to the painter, not to the sketch.
        const qsizetype hs = alles.indexOf(u"NutzenHotspot:115,105"_s);
        ASSERT_GE(hs, 0);
        QStringList ohne = alles.mid(0, hs + 1);
        for (qsizetype i = hs + 1; i < alles.size(); ++i)
            if (alles[i].startsWith(u"Zeichne:CS;S115,153"_s)) {
                ohne += alles.mid(i);
                break;
            }
        const QStringList soll = {
            u"OriginPos:30,40"_s,
            u"Zeichne:CB;S50,50;RF130,110"_s,
            u"Zeichne:CS;S70,70;P2;D;R90,70;P0"_s,
            u"Zeichne:S85,85;CC;RF10,40;S+10,;RF40,10;S+40,;RF10,25"_s,
            u"NutzenHotspot:115,105"_s,
            u"Zeichne:CS;S115,153;P2;AV+15,4"_s,
            u"Zeichne:S115,175;TZ,"_s + Text(groesseY, spr),
            u"Zeichne:CS;S170,105;P2;AH+17,4;P0"_s,
            u"Zeichne:S190,105;T,"_s + Text(groesseX, spr),
            u"Zeichne:CR;S70,145;U;L,+55;O;S+90,;L,+55;O;S,+50;AH+90,5"_s,
            u"Zeichne:CS;S,+8;TZ,"_s + Text(projekt, spr),
            u"Zeichne:CR;S50,165;U;L,+55;O;S+130,;L,+55;O;S,+50;AH+130,5"_s,
            u"Zeichne:CS;S,+8;TZ,"_s + Text(material, spr),
            u"Zeichne:CR;S50,20;U;L,+25;O;S+20,;L,+45;O;S,+5;AH+20,5"_s,
            u"Zeichne:CS;O;S+25,+6;T,"_s + Text(rand, spr),
            u"Zeichne:CR;S40,110;U;L+50,-10;O;CS;S-20,+5;TZ,"_s + Text(nutzen, spr),
        };
        EXPECT_EQ(ohne, soll) << spr;
    }
}

TEST_F(Skript, GroupsAreTheFixedSequence)
{
    const Paar front{u"Frontplatte", u"Front panel"};
    const Paar datei{u"Datei", u"File"};
    const Paar laden{u"Laden", u"Load"};
    const Paar bearb{u"Bearbeiten", u"Edit"};
    const Paar gruppe{u"Gruppe", u"Group"};
    const Paar neu{u"Neu", u"New"};
    for (int32_t spr : {0, 1}) {
        SpracheWaehlen(spr);
        QStringList soll = {
            u"OriginPos:30,30"_s,
            u"Zeichne:S100,100;U;CB;P2;S-40,;B5;O;S+40,;B5;O;S-30,+10;L+60,;L-5,-20;L-50,;L-5,+20;O;CS;S,+20;TZ,SUB-D-15"_s,
            u"Zeichne:S160,100;U;CB;P2;S-120,+40;L+240,;O;S-120,-40;L+240,;O;S-130,+30;L,-60;O;S+130,+30;L,-60;O;"
            u"S+121,-31;B10,1;O;S-120,-31;B10,2;O;S-120,+30;B10,3;O;S+121,+30;B10,0;O;CS;S-120,+50;TZ,"_s
                + Text(front, spr),
            u"Zeichne:S220,100;U;CB;P2;S-30,;B5;O;S+30,;B5;O;S-20,+10;L+40,;L-5,-20;L-30,;L-5,+20;O;CS;S,+20;TZ,SUB-D-9"_s,
            u"Zeichne:CS;P1;S30,60;L,-60;"_s,
            u"Zeichne:S30,35;AH+70,5;S,+9;TZ,X 100"_s,
            u"Zeichne:CS;P1;S100,100;L,-75;"_s,
            u"Zeichne:S30,10;AH+190,5;S,+9;TZ,X 220"_s,
            u"Zeichne:CS;P1;S220,100;L,-100;"_s,
            u"Zeichne:S290,60;L+20,;S260,100;L+50,;"_s,
            u"Zeichne:S305,60;AV+40,5;S+5,-1;T,Y 40"_s,
            u"OriginPos:30,180"_s,
            u"Zeichne:S0,150;CC;RR60,15;S+30,+8;CS;TZ,"_s + Text(datei, spr),
            u"Zeichne:S0,125;CC;RR60,15;S+30,+8;CS;TZ,"_s + Text(laden, spr),
            u"Zeichne:S0,83;CS;T,"_s + Text(front, spr),
            u"Zeichne:S70,25;L,+140;S150,25;L,+90"_s,
            u"OriginPos:110,180"_s,
            u"Zeichne:S0,150;CC;RR60,15;S+30,+8;CS;TZ,"_s + Text(bearb, spr),
            u"Zeichne:S0,125;CC;RR60,15;S+30,+8;CS;TZ,"_s + Text(gruppe, spr),
            u"Zeichne:S0,100;CC;RR60,15;S+30,+8;CS;TZ,"_s + Text(neu, spr),
            u"Zeichne:S0,83;CS;T,SUB-D-15"_s,
            u"Zeichne:CS;S0,58;T,X;S10,50;CW;RR50,15;S+25,+8;CS;TZ,100.00"_s,
            u"Zeichne:CS;S0,33;T,Y;S10,25;CW;RR50,15;S+25,+8;CS;TZ,40.00"_s,
            u"OriginPos:190,180"_s,
            u"Zeichne:S0,100;CC;RR60,15;S+30,+8;CS;TZ,"_s + Text(neu, spr),
            u"Zeichne:S0,83;CS;T,SUB-D-9"_s,
            u"Zeichne:CS;S0,58;T,X;S10,50;CW;RR50,15;S+25,+8;CS;TZ,220.00"_s,
            u"Zeichne:CS;S0,33;T,Y;S10,25;CW;RR50,15;S+25,+8;CS;TZ,40.00"_s,
        };
        EXPECT_EQ(Nur(400, 390, [](MsgHelp& h) { h.S_Gruppe(); }), soll) << spr;
    }
}

TEST_F(Skript, TextShapeIsTheFixedSequence)
{
    const Paar hoehe{u"Höhe", u"Height"};
    const Paar breite{u"Breite", u"Width"};
    const Paar abstand{u"Abstand", u"Distance"};
    const Paar gefuellt{u"gefüllt", u"filled"};
    const Paar gespiegelt{u"Gespiegelt", u"Mirrored"};
    const Paar normal{u"Normal", u"Normaly"};
    const Paar kursiv{u"Kursiv", u"Italic"};
    const QString umrissF = u"Zeichne:S0,0;CB;P2;L,+80;L+60,;L,-15;L-45,;L,-17;L+30,;L,-15;L-30,;L,0;L0,0"_s;
    for (int32_t spr : {0, 1}) {
        SpracheWaehlen(spr);
        const QStringList soll = {
            u"Zeichne:CB;P2"_s,
            u"OriginPos:60,30"_s,
            u"Zeichne:L+30,+80;L+30,-80"_s,
            u"Zeichne:S12,30;L+36,"_s,
            u"OriginPos:160,30"_s,
            u"Zeichne:U;L,+80;L+40,;O;L+40,;S,+40;L-40,"_s,
            u"Zeichne:S40,19;B20,0;B20,1"_s,
            u"Zeichne:S40,59;B20,0;B20,1"_s,
            u"OriginPos:260,30"_s,
            u"Zeichne:S0,20;L,+40;S20,0;L+20,;S20,80;L+20,"_s,
            u"Zeichne:S20,19;B20,2;S40,19;B20,1"_s,
            u"Zeichne:S20,59;B20,3;S40,59;B20,0"_s,
            u"OriginPos:20,30"_s,
            u"Zeichne:CS;P1;S30,0;AV+80,5"_s,
            u"Zeichne:S-35,;T,"_s + Text(hoehe, spr),
            u"Zeichne:S40,95;AH+60,5"_s,
            u"Zeichne:S,+11;TZ,"_s + Text(breite, spr),
            u"Zeichne:S200,95;AH+40,5"_s,
            u"Zeichne:S,+11;TZ,"_s + Text(abstand, spr),
            u"OriginPos:0,160"_s,
            u"Zeichne:CU;P2;S0,0;L360,0"_s,
            u"OriginPos:60,180"_s,
            umrissF,
            u"Zeichne:CS;S0,100;T,Outline "_s + Text(gefuellt, spr),
            u"OriginPos:180,180"_s,
            u"Zeichne:S0,0;CB;P1;RF15,80;S15,32;RF30,15;S15,65;RF45,15"_s,
            u"OriginPos:30,180"_s,
            u"Zeichne:S0,0;i6,0"_s,
            u"Zeichne:S120,0;i7,0"_s,
            u"OriginPos:0,300"_s,
            u"Zeichne:CU;P2;S0,0;L360,0"_s,
            u"OriginPos:60,330"_s,
            umrissF,
            u"Zeichne:CS;S0,100;T,"_s + Text(gespiegelt, spr),
            u"OriginPos:240,330"_s,
            u"Zeichne:S0,0;CB;P2;L,+80;L-60,;L,-15;L+45,;L,-17;L-30,;L,-15;L+30,;L,0;L0,0"_s,
            u"OriginPos:30,330"_s,
            u"Zeichne:S0,0;i4,0"_s,
            u"Zeichne:S120,0;i5,0"_s,
            u"OriginPos:0,450"_s,
            u"Zeichne:CU;P2;S0,0;L360,0"_s,
            u"OriginPos:30,470"_s,
            u"Zeichne:S0,0;i0,0"_s,
            u"Zeichne:CS;S30,10;T,"_s + Text(normal, spr),
            u"Zeichne:S120,0;i1,0"_s,
            u"Zeichne:CS;S150,10;T,"_s + Text(kursiv, spr),
        };
        EXPECT_EQ(Nur(350, 510, [](MsgHelp& h) { h.S_Text(); }), soll) << spr;
    }
}

// Each help shows its texts in the language of the moment and none of the
// other language, shared texts and window fragments included.
TEST_F(Skript, TextsFollowTheLanguageAtEveryOpening)
{
    struct Fall {
        int32_t code;
        Paar text;
    };
    const Fall faelle[] = {
        {7, {u"Zum umschalten anklicken.", u"Click to toggle."}},
        {7, {u"(Nur bei 'Bündig')", u"(Only for 'Ends aligned')"}},
        {8, {u"TZ,[Strg];", u"TZ,[Ctrl];"}},
        {8, {u"TZ,Klick;", u"TZ,Click;"}},
        {10, {u"Loslassen", u"Release"}},
        {11, {u"Drücken", u"Press"}},
        {14, {u"T,Pfad-Anfang", u"T,Start of path"}},
        {14, {u"T,Aus", u"T,Off"}},
        {15, {u"Ecken Aussen abrunden", u"Rounding outer corners"}},
        {16, {u"Ecken Innen Freistechen", u"Clear inside corners"}},
        {17, {u"Fräs-Position", u"Cutter position"}},
        {17, {u"T,Auf der Linie", u"T,On the line"}},
        {19, {u"Linien Teilen", u"Divide lines"}},
        {19, {u"Perforationen an vielen Stellen möglich", u"Perforations possible in many places"}},
        {20, {u"T,Reihenfolge", u"T,Sequence"}},
        {22, {u"T,Reihenfolge", u"T,Sequence"}},
        {28, {u"Achtung !", u"Attention !"}},
        {28, {u"werden im Werkzeug-Menü eingegeben.", u"entered in the tool menu."}},
        {29, {u"TZ,Nachher", u"TZ,Afterwards"}},
        {32, {u"Wkz. Korrektur", u"Tool setting"}},
        {32, {u"Höhe\rWkz.längen\rSensor", u"Height\rTool length\rsensor"}},
        {33, {u"Verfahrweg Y", u"Traverse Y"}},
        {33, {u"Verfahrweg X", u"Traverse X"}},
        {38, {u"TZ,Schalter", u"TZ,Switch"}},
        {38, {u"TZ,Auf", u"TZ,Up"}},
        {39, {u"T,[Gitarrenhals]", u"T,[Guitar neck]"}},
        {39, {u"TZ,Neu (Leer)", u"TZ,New (Empty)"}},
        {40, {u"TZ,Radiusfräser", u"TZ,Radius cutter"}},
        {40, {u"TZ,Durchmesser", u"TZ,Diameter"}},
        {40, {u"TZ,Stichel", u"TZ,Gravers"}},
        {40, {u"Spitzen\rwinkel", u"Tip\rangle"}},
        {42, {u"Spiegeln\rHorizontal", u"Mirror\rhorizontally"}},
        {42, {u"Drehen\r90° Rechts", u"Rotate\r90° to Right"}},
        {42, {u"TZ,Drehen/Spiegeln", u"TZ,Rotate/Mirroring"}},
        {43, {u"Projekt auf Material zentrieren", u"Centering on material"}},
        {43, {u"Ränder Rechts/Oben anpassen", u"Adjust borders right/top"}},
        {43, {u"T,Rand Links", u"T,Border left"}},
        {45, {u"TZ,Rechtsbündig", u"TZ,Right-aligned"}},
        {46, {u"TZ,Kopiere Daten", u"TZ,Copie Data"}},
        {46, {u"TZ,Abstechen", u"TZ,Cutting off"}},
        {46, {u"TZ,Tiefe", u"TZ,Depht"}},
    };
    for (int32_t runde = 0; runde < 2; ++runde) {
        // German, English, and German again: a switch back is followed too.
        for (int32_t spr : {0, 1}) {
            SpracheWaehlen(runde == 0 ? spr : 1 - spr);
            const int32_t s = runde == 0 ? spr : 1 - spr;
            for (const Fall& f : faelle) {
                const QString alles = Skripte(Oeffnen(f.code)).join(u'\n');
                EXPECT_TRUE(alles.contains(Text(f.text, s))) << f.code << " " << Text(f.text, s).toStdString();
                EXPECT_FALSE(alles.contains(Text(f.text, 1 - s)))
                    << f.code << " " << Text(f.text, 1 - s).toStdString();
            }
        }
    }
}

// Fixed texts stay the same in both languages.
TEST_F(Skript, FixedTextsAreTheSameInBothLanguages)
{
    struct Fall {
        int32_t code;
        const char16_t* text;
    };
    const Fall faelle[] = {
        {8, u"TZ,[Shift]"},         {33, u"T,0   >>   +"},      {33, u"T,+\r \r^\r^\r \r0"},
        {33, u"T,Mat. Position Y"}, {33, u"T,Mat. Position X"}, {38, u"TZ,4 Sti 0,30;S,+13;TZ,TEXT"},
        {39, u"T,[Mensur]"},        {45, u"TZ,Pos. X"},         {45, u"T,Pos. Y"},
        {29, u"TZ,6 Frs 1,00"},     {46, u"TZ,2 Frs 2.00"},     {18, u"T,Perforation"},
    };
    for (int32_t spr : {0, 1}) {
        SpracheWaehlen(spr);
        for (const Fall& f : faelle)
            EXPECT_TRUE(Skripte(Oeffnen(f.code)).join(u'\n').contains(QString::fromUtf16(f.text)))
                << f.code << " " << spr << " " << QString::fromUtf16(f.text).toStdString();
    }
}

// The sketches of the engraving-text pages and of copying path data: the
// text's shape and style, its reference point, the text tool's data and tool
// order, and the copy-data rows.
#include "pages/help/MsgHelp.h"

#include "core/ModEingabe.h"
#include "pages/help/MsgHelp_Teile.h"
#include "view/ClassSkizze.h"

using ModEingabe::Sprache;
using MsgHelpTeile::Eintrag;
using MsgHelpTeile::N;
using MsgHelpTeile::Pos;

namespace {

// A word of stroke letters (T, E, X), each 14 wide and 20 high on a pitch
// of 20, foot at height 0, starting at x.
QString StrichWort(const QString& wort, int32_t x)
{
    QString r = QStringLiteral("CB;P2;");
    for (const QChar c : wort) {
        const auto p = [x](int32_t dx, int32_t y) { return Pos(x + dx, y); };
        const auto l = [x](int32_t dx, int32_t y) {
            return QStringLiteral("L") + N(x + dx) + QLatin1Char(',') + N(y) + QLatin1Char(';');
        };
        if (c == QLatin1Char('T'))
            r += p(0, 20) + l(14, 20) + p(7, 20) + l(7, 0);
        else if (c == QLatin1Char('E'))
            r += p(14, 20) + l(0, 20) + l(0, 0) + l(14, 0) + p(0, 10) + l(8, 10);
        else if (c == QLatin1Char('X'))
            r += p(0, 0) + l(14, 20) + p(0, 20) + l(14, 0);
        x += 20;
    }
    return r + QStringLiteral("P1");
}

}

void MsgHelp::S_Text()
{
    ModClass::ClassSkizze& s = Skizze();
    s.Zeichne(QStringLiteral("CB;P2"));
    s.OriginPos(60, 30);
    s.Zeichne(QStringLiteral("L+30,+80;L+30,-80"));
    s.Zeichne(QStringLiteral("S12,30;L+36,"));
    s.OriginPos(160, 30);
    s.Zeichne(QStringLiteral("U;L,+80;L+40,;O;L+40,;S,+40;L-40,"));
    s.Zeichne(QStringLiteral("S40,19;B20,0;B20,1"));
    s.Zeichne(QStringLiteral("S40,59;B20,0;B20,1"));
    s.OriginPos(260, 30);
    s.Zeichne(QStringLiteral("S0,20;L,+40;S20,0;L+20,;S20,80;L+20,"));
    s.Zeichne(QStringLiteral("S20,19;B20,2;S40,19;B20,1"));
    s.Zeichne(QStringLiteral("S20,59;B20,3;S40,59;B20,0"));
    s.OriginPos(20, 30);
    s.Zeichne(QStringLiteral("CS;P1;S30,0;AV+80,5"));
    s.Zeichne(QStringLiteral("S-35,;T,") + Sprache(QStringLiteral("Höhe"), QStringLiteral("Height")));
    s.Zeichne(QStringLiteral("S40,95;AH+60,5"));
    s.Zeichne(QStringLiteral("S,+11;TZ,") + Sprache(QStringLiteral("Breite"), QStringLiteral("Width")));
    s.Zeichne(QStringLiteral("S200,95;AH+40,5"));
    s.Zeichne(QStringLiteral("S,+11;TZ,") + Sprache(QStringLiteral("Abstand"), QStringLiteral("Distance")));
    s.OriginPos(0, 160);
    s.Zeichne(QStringLiteral("CU;P2;S0,0;L360,0"));
    s.OriginPos(60, 180);
    const QString umrissF = QStringLiteral("S0,0;CB;P2;L,+80;L+60,;L,-15;L-45,;L,-17;L+30,;L,-15;L-30,;L,0;L0,0");
    s.Zeichne(umrissF);
    s.Zeichne(QStringLiteral("CS;S0,100;T,Outline ") + Sprache(QStringLiteral("gefüllt"), QStringLiteral("filled")));
    s.OriginPos(180, 180);
    s.Zeichne(QStringLiteral("S0,0;CB;P1;RF15,80;S15,32;RF30,15;S15,65;RF45,15"));
    s.OriginPos(30, 180);
    s.Zeichne(QStringLiteral("S0,0;i6,0"));
    s.Zeichne(QStringLiteral("S120,0;i7,0"));
    s.OriginPos(0, 300);
    s.Zeichne(QStringLiteral("CU;P2;S0,0;L360,0"));
    s.OriginPos(60, 330);
    s.Zeichne(umrissF);
    s.Zeichne(QStringLiteral("CS;S0,100;T,") + Sprache(QStringLiteral("Gespiegelt"), QStringLiteral("Mirrored")));
    s.OriginPos(240, 330);
    s.Zeichne(QStringLiteral("S0,0;CB;P2;L,+80;L-60,;L,-15;L+45,;L,-17;L-30,;L,-15;L+30,;L,0;L0,0"));
    s.OriginPos(30, 330);
    s.Zeichne(QStringLiteral("S0,0;i4,0"));
    s.Zeichne(QStringLiteral("S120,0;i5,0"));
    s.OriginPos(0, 450);
    s.Zeichne(QStringLiteral("CU;P2;S0,0;L360,0"));
    s.OriginPos(30, 470);
    s.Zeichne(QStringLiteral("S0,0;i0,0"));
    s.Zeichne(QStringLiteral("CS;S30,10;T,") + Sprache(QStringLiteral("Normal"), QStringLiteral("Normaly")));
    s.Zeichne(QStringLiteral("S120,0;i1,0"));
    s.Zeichne(QStringLiteral("CS;S150,10;T,") + Sprache(QStringLiteral("Kursiv"), QStringLiteral("Italic")));
}

void MsgHelp::S_TextHotSpot()
{
    ModClass::ClassSkizze& s = Skizze();
    struct Spalte {
        int32_t x;
        QString titel;
        int32_t teVersatz; // where TE starts, right of TEXT's start
        int32_t punkt;     // x of the reference point, from TEXT's start
    };
    const Spalte spalten[] = {
        {24, Sprache(QStringLiteral("Rechtsbündig"), QStringLiteral("Right-aligned")), 40, 76},
        {142, Sprache(QStringLiteral("Zentriert"), QStringLiteral("Centered")), 20, 38},
        {260, Sprache(QStringLiteral("Linksbündig"), QStringLiteral("Left-aligned")), 0, 0},
    };
    for (const Spalte& sp : spalten) {
        s.OriginPos(sp.x, 180);
        s.Zeichne(StrichWort(QStringLiteral("TEXT"), 0));
        s.Zeichne(QStringLiteral("CS;S38,40;TZ,") + sp.titel);
        s.OriginPos(sp.x, 140);
        s.Zeichne(StrichWort(QStringLiteral("TE"), sp.teVersatz));
        // The reference points, 10 above each word's foot; the mark's
        // corner may lie left of the column, so it is reached from the
        // point itself.
        for (int32_t y : {180, 140}) {
            s.OriginPos(sp.x + sp.punkt, y + 10);
            s.Zeichne(QStringLiteral("CS;S0,0;S-3,-3;RF5,5"));
        }
    }
    // The position is measured to the reference point.
    s.OriginPos(24 + 76, 140 + 10);
    s.Zeichne(QStringLiteral("CS;P1;S,-5;L,-35;S0,0;S,-33;AH-90,5;S,+8;TZ,Pos. X"));
    s.Zeichne(QStringLiteral("S5,0;L+25,;S23,0;AV-70,5;S+3,;T,Pos. Y"));
}

void MsgHelp::S_TextWkzDat(int32_t hoehe)
{
    ModClass::ClassSkizze& s = Skizze();
    s.OriginPos(10, hoehe);
    s.Zeichne(QStringLiteral("S0,0;G"));
    s.Zeichne(QStringLiteral("CS;S0,70;T,") + Sprache(QStringLiteral("Achtung !"), QStringLiteral("Attention !")));
    s.Zeichne(QStringLiteral("S0,50;T,")
              + Sprache(QStringLiteral("Hier können nur die Tiefe und die Eilzustellung eingegeben werden."),
                        QStringLiteral("Only the depth and express depht can be entered here.")));
    s.Zeichne(QStringLiteral("S0,35;T,")
              + Sprache(QStringLiteral("Andere Daten wie z.B. Abstechen, Schlichten u.s.w."),
                        QStringLiteral("Other data such as cutting off, finishing etc. are")));
    s.Zeichne(QStringLiteral("S0,20;T,")
              + Sprache(QStringLiteral("werden im Werkzeug-Menü eingegeben."), QStringLiteral("entered in the tool menu.")));
}

void MsgHelp::S_TextSortWkz()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString klick = QStringLiteral("CS;S+10,-12;") + MausKlick;
    s.OriginPos(0, 0);
    s.Zeichne(QStringLiteral("CS;S30,180;T,")
              + Sprache(QStringLiteral("Werkzeug Reihenfolge"), QStringLiteral("Tool sequence")));
    for (int32_t i = 0; i <= 1; ++i) {
        s.OriginPos(20 + 200 * i, 30);
        s.Zeichne(QStringLiteral("CU;") + Pos(1, 70 + 20 * i) + QStringLiteral("RF59,19"));
        s.Zeichne(QStringLiteral("CD;P1;S0,30;L,110;S60,30;L,110"));
        if (i == 0) {
            s.Zeichne(QStringLiteral("S55,75;") + MausPfeil);
            s.Zeichne(klick);
            s.Zeichne(QStringLiteral("CU;S120,40;RR17,24;CS;P3;S128,61;L,44;U;L-4,+6;O;L+4,+6;P1"));
            s.Zeichne(QStringLiteral("CU;S120,70;RR17,24;CS;P3;S128,73;L,90;U;L-4,-6;O;L+4,-6;P1"));
            s.Zeichne(QStringLiteral("S135,85;") + MausPfeil);
            s.Zeichne(klick);
        }
        s.Zeichne(QStringLiteral("CS;S30,125;TZ,")
                  + (i == 0 ? Sprache(QStringLiteral("Vorher"), QStringLiteral("Before"))
                            : Sprache(QStringLiteral("Nachher"), QStringLiteral("Afterwards"))));
        for (int32_t j = 0; j <= 4; ++j) {
            s.Zeichne(QStringLiteral("CD;P1;") + Pos(0, 30 + 20 * j) + QStringLiteral("L+60,"));
            if (j < 3)
                continue;
            // The row below the line: before, the graver is second; after,
            // it is on top.
            const bool sticheloben = i == 1;
            const bool zweiteReihe = j == 3;
            const QString eintrag = (zweiteReihe != sticheloben) ? QStringLiteral("4 Sti 0,30")
                                                                 : QStringLiteral("6 Frs 1,00");
            s.Zeichne(QStringLiteral("CS;") + Pos(30, 30 + 20 * j - 10) + QStringLiteral("TZ,") + eintrag);
        }
    }
}

void MsgHelp::S_DatKopie()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString klick = QStringLiteral("CS;S,-12;") + MausKlick;
    // The three value boxes of a path: tool, depth and cutting off.
    const auto werte = [&s](const QString& wkz, const QString& tiefe, const QString& abst) {
        s.Zeichne(QStringLiteral("CU;P1;S40,95;RR60,15;S+30,+8;CS;TZ,") + wkz);
        s.Zeichne(QStringLiteral("CS;P1;S60,65;R40,15;S+20,+8;TZ,") + tiefe);
        s.Zeichne(QStringLiteral("CS;P1;S60,35;R40,15;S+20,+8;TZ,") + abst);
    };
    const QString trenner = QStringLiteral(",0;D;L,+200;P1");

    // The target path with its data.
    s.OriginPos(20, 40);
    s.Zeichne(QStringLiteral("CG;P3;S80,180;B20;P1"));
    s.Zeichne(QStringLiteral("S0,90;I35,0;S0,60;I36,0;S0,30;I37,0"));
    werte(QStringLiteral("2 Frs 2.00"), QStringLiteral("3.00"), QStringLiteral("1.00"));

    // The source path clicked, its data, the copy button.
    s.OriginPos(120, 40);
    s.Zeichne(QStringLiteral("CB;P3;S40,160;R60,40;P1"));
    s.Zeichne(QStringLiteral("S50,160;") + MausPfeil);
    s.Zeichne(klick);
    werte(QStringLiteral("4 Sti 0.30"), QStringLiteral("0.50"), QStringLiteral("0.00"));
    s.Zeichne(QStringLiteral("CC;S20,0;RR90,15;S+45,+8;CS;TZ,") + ModEingabe::TxtKopierDaten);
    s.Zeichne(QStringLiteral("CD;P2;S130") + trenner);

    // The copy-data rows while the pointer is on the target; the rows are
    // 140 wide, so that a tool entry, ">" and the present value fit side by
    // side in the painter's default font.
    s.OriginPos(260, 40);
    s.Zeichne(QStringLiteral("CG;P3;S80,180;B20;P1"));
    s.Zeichne(QStringLiteral("S85,160;") + MausPfeil);
    struct Zeile {
        int32_t y;
        QString name;
        const char* quelle; // nullptr: the row is not marked
        const char* ziel;
    };
    const Zeile zeilen[] = {
        {90, Eintrag(ModEingabe::TxtKopieren, 0), "4 Sti 0.30", "2 Frs 2.00"},
        {60, ModEingabe::TxtTiefe, "0.50", "3.00"},
        {30, Eintrag(ModEingabe::TxtKopieren, 2), nullptr, nullptr},
    };
    for (const Zeile& z : zeilen) {
        s.Zeichne((z.quelle ? QStringLiteral("CG;") : QStringLiteral("CU;")) + Pos(20, z.y)
                  + QStringLiteral("RR140,30;CS;S+70,+23;TZ,") + z.name);
        if (!z.quelle)
            continue;
        s.Zeichne(QStringLiteral("CS;") + Pos(53, z.y + 8) + QStringLiteral("TZ,") + QString::fromLatin1(z.quelle)
                  + QStringLiteral(";") + Pos(90, z.y + 8) + QStringLiteral("TZ,>;CR;") + Pos(127, z.y + 8)
                  + QStringLiteral("TZ,") + QString::fromLatin1(z.ziel));
    }
    s.Zeichne(QStringLiteral("CC;S45,0;RR90,15;S+45,+8;CS;TZ,") + Sprache(QStringLiteral("Klick"), QStringLiteral("Click")));
    s.Zeichne(QStringLiteral("CD;P2;S170") + trenner);

    // The target after the click: tool and depth copied, cutting off kept.
    s.OriginPos(420, 40);
    s.Zeichne(QStringLiteral("CB;P3;S80,180;B20;P1"));
    s.Zeichne(QStringLiteral("S85,160;") + MausPfeil);
    s.Zeichne(klick);
    werte(QStringLiteral("4 Sti 0.30"), QStringLiteral("0.50"), QStringLiteral("1.00"));
}

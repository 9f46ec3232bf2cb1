// The sketches of the path data page: depth, rapid depth, finishing
// allowances, full finishing, pocket kinds and post-processing.
#include "pages/help/MsgHelp.h"

#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "view/ClassSkizze.h"

using ModEingabe::Sprache;

namespace {

QString Eintrag(const QStringList& liste, qsizetype i)
{
    return i >= 0 && i < liste.size() ? liste[i] : QString();
}

}

void MsgHelp::S_Tiefe() {}
void MsgHelp::S_EilTiefe() {}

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

void MsgHelp::S_Tasche() {}
void MsgHelp::S_TascheEinzeln(int32_t) {}
void MsgHelp::S_GanzSchl() {}
void MsgHelp::S_NachBearb() {}

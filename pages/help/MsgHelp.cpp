// The help window: its one instance, its sizing and placing, the OK button
// and the dispatcher from a help code to the sketches that explain it.
#include "pages/help/MsgHelp.h"

#include "app/Kavel.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "view/ClassSkizze.h"

#include <QCloseEvent>
#include <QKeyEvent>

using ModEingabe::Sprache;

namespace {
MsgHelp* gFenster = nullptr;

// The strip under the drawing that holds the OK button.
constexpr int32_t KnopfLeiste = 30;
}

MsgHelp& MsgHelp::Instanz()
{
    if (!gFenster) {
        gFenster = new MsgHelp(Kavel::Instanz());
        gFenster->Event_Opening();
    }
    return *gFenster;
}

bool MsgHelp::Vorhanden()
{
    return gFenster != nullptr;
}

MsgHelp::MsgHelp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("MsgHelp"));
    setWindowTitle(Sprache(QStringLiteral("Hilfe"), QStringLiteral("Help")));
    // Shown without blocking: a second drop while the window is open
    // replaces its drawing.
    setWindowModality(Qt::NonModal);
    setVisible(false);

    CanvHelp = new Canvas(this);
    CanvHelp->setObjectName(QStringLiteral("CanvHelp"));
    CanvHelp->setFocusPolicy(Qt::NoFocus);

    CButOk = new Canvas(this);
    CButOk->setObjectName(QStringLiteral("CButOk"));
    CButOk->setFocusPolicy(Qt::NoFocus);

    Anordnen(250, 250);
    CButOk_Opening();

    // Help drops of the pages arrive here.
    ModDiverses::Help = [this](ModDiverses::enHlp code) { Help(code); };
}

MsgHelp::~MsgHelp()
{
    if (gFenster == this) {
        gFenster = nullptr;
        ModDiverses::Help = nullptr;
    }
}

void MsgHelp::Anordnen(int32_t breite, int32_t hoehe)
{
    // Not resizable by the user; the program sets every size, also one
    // below the design minimum (a drawing only 190 pixels high).
    setFixedSize(breite, hoehe);
    CanvHelp->setGeometry(0, 0, breite, std::max(hoehe - KnopfLeiste, 0));
    CButOk->setGeometry(5, hoehe - KnopfLeiste, 100, 25);
}

void MsgHelp::CButOk_Opening()
{
    ButOk = std::make_unique<ModClass::ClassStdButton>(CButOk);
    ButOk->setCaption(QStringLiteral("OK"));
    ModClass::ButtonVerdrahten(*ButOk, [this] { CButOk_MouseUp(); });
}

void MsgHelp::CButOk_MouseUp()
{
    hide();
}

void MsgHelp::Event_Opening()
{
    hide();
    MausPfeil = QStringLiteral("CD;P4;U;L+14,-14;O;L+6,-11;O;L+11,-6;L-5,-5;P1;O;S+14,-14;");
    SpracheEinstellen();
}

void MsgHelp::SpracheEinstellen()
{
    MausKlick = QStringLiteral("TZ,") + Sprache(QStringLiteral("Klick;"), QStringLiteral("Click;"));
    MausStrg = QStringLiteral("TZ,") + Sprache(QStringLiteral("[Strg];"), QStringLiteral("[Ctrl];"));
}

ModClass::ClassSkizze& MsgHelp::Skizze()
{
    if (!ModContCls::CSkizze)
        ModContCls::CSkizze = std::make_shared<ModClass::ClassSkizze>();
    return *ModContCls::CSkizze;
}

void MsgHelp::Init(int32_t breite, int32_t hoehe)
{
    setWindowTitle(Sprache(QStringLiteral("Hilfe"), QStringLiteral("Help")));
    const int32_t fensterHoehe = hoehe + KnopfLeiste;
    Anordnen(breite, fensterHoehe);
    // Over the middle of the main window, every time: a window the user
    // moved away comes back.
    if (const QWidget* haupt = Kavel::Instanz()) {
        const QRect r = haupt->geometry();
        const double links = double(r.x()) + double(r.width()) * 0.5 - double(breite) * 0.5;
        const double oben = double(r.y()) + double(r.height()) * 0.5 - double(fensterHoehe) * 0.5;
        setGeometry(int(links), int(oben), breite, fensterHoehe);
    }
    Skizze().Init(breite, hoehe, CanvHelp);
    show();
}

void MsgHelp::closeEvent(QCloseEvent* e)
{
    // Closed by the window manager: hidden like OK, never destroyed.
    e->ignore();
    hide();
}

void MsgHelp::keyPressEvent(QKeyEvent* e)
{
    // No key closes the window: Return and Escape are passed on like every
    // other key instead of accepting or rejecting the dialog.
    QWidget::keyPressEvent(e);
}

void MsgHelp::Help(ModDiverses::enHlp code)
{
    switch (code) {
    case 1:
        Init(400, 270);
        S_EingabeFeld();
        S_Tiefe();
        break;
    case 2:
        Init(400, 350);
        S_EingabeFeld();
        S_EilTiefe();
        break;
    case 3:
        Init(400, 470);
        S_EingabeFeld();
        S_Schlicht();
        break;
    case 4:
        Init(400, 500);
        S_Tasche();
        break;
    case 5:
        Init(460, 460);
        S_EingabeFeld();
        S_GanzSchl();
        break;
    case 6:
        Init(560, 460);
        S_NachBearb();
        break;
    case 7:
        // The sketch sizes the window itself.
        S_WkzEing();
        break;
    case 8:
        Init(320, 310);
        S_ZeichLin();
        break;
    case 9:
        Init(280, 190);
        S_Verbind();
        break;
    case 10:
        Init(340, 310);
        S_SchiebEndp();
        break;
    case 11:
        Init(260, 330);
        S_SchiebPfad();
        break;
    case 12:
        Init(280, 190);
        S_LoeschEndp();
        break;
    case 14:
    case 31:
        Init(300, 260);
        S_Buendig(0);
        break;
    case 15:
        Init(380, 380);
        S_EingabeFeld();
        S_EckAussen();
        break;
    case 16:
        Init(260, 300);
        S_EckInnen();
        break;
    case 17:
        Init(280, 410);
        S_FrsPos();
        break;
    case 18:
        Init(370, 340);
        S_EingabeFeld();
        S_Perfor();
        break;
    case 19:
        Init(300, 340);
        S_LinTeilen();
        break;
    case 20:
        Init(250, 250);
        S_SortVorWeit();
        break;
    case 21:
        Init(250, 250);
        S_SortAnfEnd(0);
        break;
    case 22:
        Init(450, 250);
        S_SortVorNachPf();
        break;
    case 23:
    case 27:
        Init(300, 400);
        S_SortBelieb();
        break;
    case 24:
        Init(350, 510);
        S_Text();
        break;
    case 26:
        Init(250, 250);
        S_SortAnfEnd(1);
        break;
    case 28:
        Init(400, 360);
        S_EingabeFeld();
        S_Tiefe();
        S_TextWkzDat(270);
        break;
    case 29:
        Init(320, 210);
        S_TextSortWkz();
        break;
    case 32:
        Init(400, 240);
        S_WkzKor();
        break;
    case 33:
        Init(410, 440);
        S_EingabeFeld();
        S_Material();
        break;
    case 34:
        Init(400, 390);
        S_Gruppe();
        break;
    case 37:
        Init(400, 420);
        S_EingabeFeld();
        S_EilTiefe();
        S_TextWkzDat(330);
        break;
    case 38:
        Init(320, 290);
        S_SortWkzBer();
        break;
    case 39:
        Init(500, 410);
        S_GrpSpez();
        break;
    case 40:
        Init(400, 470);
        S_EingabeFeld();
        S_WkzTyp();
        break;
    case 42:
        Init(380, 330);
        S_PrjSpieg();
        break;
    case 43:
        Init(560, 260);
        S_PrjZentr();
        break;
    case 45:
        Init(400, 270);
        S_EingabeFeld();
        S_TextHotSpot();
        break;
    case 46:
        Init(560, 280);
        S_DatKopie();
        break;
    case 48:
        Init(320, 300);
        S_NutzenMat();
        break;
    case 49:
    case 50:
        // The framed empty drawing; what these helps should explain is
        // not decided yet.
        Init(500, 410);
        break;
    default:
        // No drawing for this code (13 and 30 among them: showing the
        // painter's last picture again would put a stale sketch on
        // whatever canvas it was bound to last).
        return;
    }
    Skizze().Anzeigen();
}

void MsgHelp::S_EingabeFeld()
{
    ModClass::ClassSkizze& s = Skizze();
    const QString cr = ModDiverses::KeyStrCR;
    s.Zeichne(QStringLiteral("Z0,0;S0,75;G"));
    s.Zeichne(QStringLiteral("S20,60;"));
    s.Zeichne(QStringLiteral("T,")
              + Sprache(QStringLiteral("In den meisten Eingabefeldern") + cr + QStringLiteral("können auch relative Werte") + cr
                            + QStringLiteral("eingegeben werden."),
                        QStringLiteral("Relative values can also be") + cr + QStringLiteral("entered in most input fields.")));
    s.Zeichne(QStringLiteral("S220,50;U;CC;RR50,16;CS;S+25,+8;TZ,10.00;O;S+65,+9;T,")
              + Sprache(QStringLiteral("Markieren"), QStringLiteral("Marking")));
    s.Zeichne(QStringLiteral("S220,30;U;CW;RR50,16;CS;S+25,+8;TZ,-1.3;O;S+65,+9;T,Offset (+/- ...)"));
    s.Zeichne(QStringLiteral("S220,10;U;CW;RR50,16;CS;S+25,+8;TZ,8.70"));
}

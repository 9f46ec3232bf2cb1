#include "core/KeyState.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>

namespace KeyState {

namespace {

QSet<int32_t>& Unten()
{
    static QSet<int32_t> s;
    return s;
}

// The code recorded at a press, by the key's scan code, so that the release
// finds it even when Shift or Num Lock changed the key's meaning meanwhile.
QHash<quint32, int32_t>& Gedrueckt()
{
    static QHash<quint32, int32_t> h;
    return h;
}

int32_t ZiffernblockCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_0: case Qt::Key_Insert: return 82;
    case Qt::Key_1: case Qt::Key_End: return 83;
    case Qt::Key_2: case Qt::Key_Down: return 84;
    case Qt::Key_3: case Qt::Key_PageDown: return 85;
    case Qt::Key_4: case Qt::Key_Left: return 86;
    case Qt::Key_5: case Qt::Key_Clear: return 87;
    case Qt::Key_6: case Qt::Key_Right: return 88;
    case Qt::Key_7: case Qt::Key_Home: return 89;
    case Qt::Key_8: case Qt::Key_Up: return 91;
    case Qt::Key_9: case Qt::Key_PageUp: return 92;
    case Qt::Key_Period: case Qt::Key_Comma: case Qt::Key_Delete: return 65;
    case Qt::Key_Asterisk: return 67;
    case Qt::Key_Plus: return 69;
    case Qt::Key_Slash: return 75;
    case Qt::Key_Enter: case Qt::Key_Return: return 76;
    case Qt::Key_Minus: return 78;
    case Qt::Key_Equal: return 81;
    default: return -1;
    }
}

int32_t TastaturCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_A: return 0;
    case Qt::Key_S: return 1;
    case Qt::Key_D: return 2;
    case Qt::Key_F: return 3;
    case Qt::Key_H: return 4;
    case Qt::Key_G: return 5;
    case Qt::Key_Z: return 6;
    case Qt::Key_X: return 7;
    case Qt::Key_C: return 8;
    case Qt::Key_V: return 9;
    case Qt::Key_B: return 11;
    case Qt::Key_Q: return 12;
    case Qt::Key_W: return 13;
    case Qt::Key_E: return 14;
    case Qt::Key_R: return 15;
    case Qt::Key_Y: return 16;
    case Qt::Key_T: return 17;
    case Qt::Key_1: case Qt::Key_Exclam: return 18;
    case Qt::Key_2: case Qt::Key_At: case Qt::Key_QuoteDbl: return 19;
    case Qt::Key_3: case Qt::Key_NumberSign: case Qt::Key_section: return 20;
    case Qt::Key_4: case Qt::Key_Dollar: return 21;
    case Qt::Key_6: case Qt::Key_AsciiCircum: case Qt::Key_Ampersand: return 22;
    case Qt::Key_5: case Qt::Key_Percent: return 23;
    case Qt::Key_Equal: return 24;
    // The plus key of the main block (its own key on German keyboards,
    // Shift and "=" on US ones) pairs with the minus key 27.
    case Qt::Key_Plus: return 175;
    case Qt::Key_9: case Qt::Key_ParenLeft: return 25;
    case Qt::Key_7: case Qt::Key_Slash: return 26;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 27;
    case Qt::Key_8: case Qt::Key_Asterisk: return 28;
    case Qt::Key_0: case Qt::Key_ParenRight: return 29;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 30;
    case Qt::Key_O: return 31;
    case Qt::Key_U: return 32;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 33;
    case Qt::Key_I: return 34;
    case Qt::Key_P: return 35;
    case Qt::Key_Return: return 36;
    case Qt::Key_L: return 37;
    case Qt::Key_J: return 38;
    case Qt::Key_Apostrophe: return 39;
    case Qt::Key_K: return 40;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 41;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 42;
    case Qt::Key_Comma: case Qt::Key_Less: return 43;
    case Qt::Key_Question: return 44;
    case Qt::Key_N: return 45;
    case Qt::Key_M: return 46;
    case Qt::Key_Period: case Qt::Key_Greater: return 47;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 48;
    case Qt::Key_Space: return 49;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 50;
    case Qt::Key_Backspace: return 51;
    case Qt::Key_Escape: return 53;
    case Qt::Key_Meta: return 55;
    case Qt::Key_Shift: return 56;
    case Qt::Key_CapsLock: return 57;
    case Qt::Key_Alt: case Qt::Key_AltGr: return 58;
    case Qt::Key_Control: return 59;
    case Qt::Key_Enter: return 76;
    case Qt::Key_Clear: return 71;
    case Qt::Key_F5: return 96;
    case Qt::Key_F6: return 97;
    case Qt::Key_F7: return 98;
    case Qt::Key_F3: return 99;
    case Qt::Key_F8: return 100;
    case Qt::Key_F9: return 101;
    case Qt::Key_F11: return 103;
    case Qt::Key_F13: return 105;
    case Qt::Key_F16: return 106;
    case Qt::Key_F14: return 107;
    case Qt::Key_F10: return 109;
    case Qt::Key_F12: return 111;
    case Qt::Key_F15: return 113;
    // Help, the Insert key of PC keyboards.
    case Qt::Key_Help: case Qt::Key_Insert: return 114;
    case Qt::Key_Home: return 115;
    case Qt::Key_PageUp: return 116;
    case Qt::Key_Delete: return 117;
    case Qt::Key_F4: return 118;
    case Qt::Key_End: return 119;
    case Qt::Key_F2: return 120;
    case Qt::Key_PageDown: return 121;
    case Qt::Key_F1: return 122;
    case Qt::Key_Left: return 123;
    case Qt::Key_Right: return 124;
    case Qt::Key_Down: return 125;
    case Qt::Key_Up: return 126;
    default: return -1;
    }
}

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->isAutoRepeat())
                break;
            const bool unten = e->type() == QEvent::KeyPress;
            int32_t code = MacCode(k->key(), k->modifiers());
            const quint32 scan = k->nativeScanCode();
            if (scan != 0) {
                if (unten && code >= 0)
                    Gedrueckt().insert(scan, code);
                else if (!unten) {
                    auto it = Gedrueckt().find(scan);
                    if (it != Gedrueckt().end()) {
                        code = *it;
                        Gedrueckt().erase(it);
                    }
                }
            }
            if (code >= 0)
                TasteSetzen(code, unten);
            break;
        }
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            // Whenever the keyboard goes elsewhere (a popup opens or closes,
            // a dialog opens, the window is deactivated) a key's release may
            // never reach the window that saw its press: a popup closed by
            // Escape takes the release to the grab that has just ended, a
            // box opened by a key gets its release, another program keeps
            // it. The key would stay down for good, the next run would take
            // it as pressed (an Escape at its start holds the feed), a jog
            // key would keep the machine moving. Every key is let go then; a
            // key really held is seen again at its next press.
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()
                && (e->type() == QEvent::WindowDeactivate || w->windowType() == Qt::Popup))
                AlleLoesen();
            break;
        case QEvent::ApplicationStateChange:
            // Keys let go while another program has the keyboard never
            // report their release here: a jog key would stay down.
            if (static_cast<QApplicationStateChangeEvent*>(e)->applicationState() != Qt::ApplicationActive)
                AlleLoesen();
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }
};

}

bool TasteUnten(int32_t macCode)
{
    FilterInstallieren();
    return Unten().contains(macCode);
}

bool ShiftUnten()
{
    return TasteUnten(MacShift) || TasteUnten(MacRechtsShift);
}

void TasteSetzen(int32_t macCode, bool unten)
{
    if (unten)
        Unten().insert(macCode);
    else
        Unten().remove(macCode);
}

void AlleLoesen()
{
    Unten().clear();
    Gedrueckt().clear();
}

void FilterInstallieren()
{
    static Filter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

int32_t MacCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        const int32_t c = ZiffernblockCode(qtKey);
        if (c >= 0)
            return c;
    }
    return TastaturCode(qtKey);
}

QString TastenText(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    default:
        return e.text();
    }
}


bool Wiederholungen::Wiederholung(const QKeyEvent& e)
{
    if (e.isAutoRepeat())
        return true;
    // Events the program sends itself carry no time and no repeat.
    if (!e.spontaneous())
        return false;
    // Releases of a held key and the presses after them share their moment;
    // no finger lets go and presses again within this time.
    constexpr quint64 WiederholungMs = 20;
    const quint64 t = e.timestamp();
    Taste& k = mTasten[e.key()];
    if (e.type() == QEvent::KeyRelease) {
        // The same release seen twice (passed on to a parent) tells nothing.
        if (!k.unten && !(k.losBekannt && k.losgelassen == t))
            k.anschlag = ++mAnschlaege;
        k.unten = false;
        k.losBekannt = true;
        k.losgelassen = t;
        return false;
    }
    // The same press again (its shortcut override first, then the press;
    // passed on to a parent) has the same answer.
    if (k.unten && k.gedrueckt == t)
        return k.wiederholung;
    const bool kurz = k.losBekannt && t >= k.losgelassen && t - k.losgelassen < WiederholungMs;
    k.wiederholung = kurz && k.anschlag == mAnschlaege;
    k.unten = true;
    k.gedrueckt = t;
    k.anschlag = ++mAnschlaege;
    return k.wiederholung;
}

}

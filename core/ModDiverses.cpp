#include "core/ModDiverses.h"

#include "app/ModContCls.h"
#include "core/DatenDateien.h"
#include "core/KeyState.h"
#include "core/ModDiverses_Ende.h"
#include "core/ModEingabe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <vector>

using namespace Qt::StringLiterals;

namespace ModDiverses {

using ModEingabe::Sprache;

namespace {

// An entry of a shared list, empty while the tables are not yet filled.
QString Eintrag(const QStringList& liste, qsizetype i)
{
    return i < liste.size() ? liste[i] : QString();
}

// A box often opens while the operator is busy with the machine: a link lost
// in a run pops up its message just as he presses Escape, Return or Space at
// the stalled machine, or clicks where the box then stands. The window system
// hands such a key to the box as soon as it has the keyboard, and the box
// would be answered before anybody saw it. Keys and clicks reach the box only
// once it has stood on the screen (painted) for longer than anybody needs to
// react to it; what comes before is dropped, not kept for later. A key held
// down from before keeps repeating into the box once it stands: its repeats
// would answer it all the same (a Return held across the delete question
// deleted the project), and those after that would go to the field behind.
// A key answers the box only when it was pressed while the box stood. A key
// dropped so is told in the box, so that the user presses it again. The
// window system's close of the box (Alt+F4, its frame's button) answers
// nothing the box asks: it is the user's close of the program, which follows
// the box and asks its own question.
constexpr qint64 MsgEingabeSperreMs = 300;

class FrueheEingabeSperre : public QObject {
public:
    explicit FrueheEingabeSperre(QMessageBox& box) : mBox(box) { qApp->installEventFilter(this); }
    ~FrueheEingabeSperre() override { qApp->removeEventFilter(this); }
    FrueheEingabeSperre(const FrueheEingabeSperre&) = delete;
    FrueheEingabeSperre& operator=(const FrueheEingabeSperre&) = delete;

    // The box was closed as a window, not answered.
    bool Geschlossen() const { return mGeschlossen; }

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(ziel);
        if (!w || (w != &mBox && !mBox.isAncestorOf(w)))
            return false;
        // Only the window system's close comes spontaneously: the box's
        // own end through a button closes it too, with an event of its own.
        if (e->type() == QEvent::Close && w == &mBox) {
            if (e->spontaneous())
                mGeschlossen = true;
            return false;
        }
        if (e->type() == QEvent::Paint) {
            if (!mSeit.isValid())
                mSeit.start();
            return false;
        }
        if (!Eingabe(e->type()))
            return false;
        const bool frueh = !mSeit.isValid() || mSeit.elapsed() < MsgEingabeSperreMs;
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            mTasteVerworfen = !TasteNehmen(*static_cast<QKeyEvent*>(e), frueh);
            if (mTasteVerworfen && frueh && e->type() == QEvent::KeyPress)
                FruehGesagt(*static_cast<QKeyEvent*>(e));
            return mTasteVerworfen;
        case QEvent::Shortcut:
            // A shortcut carries no sign of a repeat: the key event that set
            // it off tells.
            return frueh || mTasteVerworfen;
        default:
            return frueh;
        }
    }

private:
    // A key that would answer the box, pressed too early: the box says so.
    void FruehGesagt(const QKeyEvent& k)
    {
        if (k.isAutoRepeat() || k.text().isEmpty() || !mBox.informativeText().isEmpty())
            return;
        mBox.setInformativeText(Sprache(u"Die Taste kam, bevor die Meldung zu sehen war: bitte noch einmal drücken."_s,
                                        u"The key came before the message could be seen: please press it again."_s));
    }

    bool TasteNehmen(const QKeyEvent& k, bool frueh)
    {
        const int taste = k.key();
        const bool gesehen = mGedrueckt.contains(taste);
        if (mWiederholungen.Wiederholung(k))
            return gesehen;
        switch (k.type()) {
        case QEvent::KeyPress:
            if (!frueh)
                mGedrueckt.insert(taste);
            return !frueh;
        case QEvent::KeyRelease:
            mGedrueckt.remove(taste);
            return gesehen;
        default:
            return !frueh;
        }
    }

    static bool Eingabe(QEvent::Type t)
    {
        switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }

    QMessageBox& mBox;
    bool mGeschlossen = false;
    QElapsedTimer mSeit; // since the box was first painted
    KeyState::Wiederholungen mWiederholungen;
    QSet<int> mGedrueckt;         // keys pressed while the box stood, not yet let go
    bool mTasteVerworfen = false; // the last key event was not the box's
};

// The boxes that stand, the innermost last: an end on request answers them.
std::vector<QMessageBox*> gOffen;

// The main window's close, as the user asks for it, once no box stands (the
// box's caller has gone on by then).
void ProgrammSchliessenNachBox()
{
    const QPointer<QWidget> fenster = MsgHauptfenster;
    if (!fenster)
        return;
    QTimer::singleShot(MsgBoxOffen > 0 ? 50 : 0, fenster, [fenster] {
        if (!fenster || KavelClose)
            return;
        if (MsgBoxOffen > 0) {
            ProgrammSchliessenNachBox();
            return;
        }
        fenster->close();
    });
}

// The run log's line for a message answered without the user.
void ErzwungenProtokollieren(const QString& text, const QString& antwort)
{
    QString zeile = text;
    zeile.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');
    ModContCls::Protokoll(u"Meldung ("_s + antwort + u") "_s + zeile);
}

}

void MsgEndeErzwingen()
{
    EndeErzwungen = true;
    // The end is an action of its own: a file that the user's action named
    // already and that the end cannot write either goes to the run log.
    DateiMeldungenVergessen();
    for (QMessageBox* box : std::as_const(gOffen)) {
        if (!box->isVisible())
            continue;
        // Nobody answered it, and nothing it asked about is done: the end
        // never returns to the box's caller.
        ErzwungenProtokollieren(box->text(), QString::fromLatin1(MsgOhneAntwort));
        // The box's own loop ends once the caller returns to it.
        box->done(0);
    }
    if (auto vorsorge = std::exchange(EndeVorsorge, nullptr))
        vorsorge();
}

bool Msg(const QString& message, const QString& title, enMSG kind, const QString& actionCaption,
         const QString& cancelCaption, bool abbruchVorgewaehlt)
{
    ++MsgGezaehlt;
    if (MsgOhneBox)
        return MsgOhneBox(message, kind);
    const QString titel = title.isEmpty() ? Sprache(u"ACHTUNG !"_s, u"WARNING !"_s) : title;
    QString aktion = actionCaption;
    QString abbruch = cancelCaption;
    if (aktion.isEmpty()) {
        switch (kind) {
        case MsgJaNein:
            aktion = Eintrag(ModEingabe::TxtNeinJa, 1);
            abbruch = Eintrag(ModEingabe::TxtNeinJa, 0);
            break;
        case MsgUebernehmen:
            aktion = ModEingabe::TxtUebernehmen.toUpper();
            abbruch = Sprache(u"BEIBEHALTEN"_s, u"IGNORE"_s);
            break;
        case MsgLoeschen:
            aktion = Sprache(u"LÖSCHEN"_s, u"DELETE"_s);
            abbruch = ModEingabe::TxtAbbruch.toUpper();
            break;
        case MsgOKAbbruch:
            aktion = u"OK"_s;
            abbruch = ModEingabe::TxtAbbruch.toUpper();
            break;
        default: // kind 1, and any kind outside the table: one button
            aktion = u"OK"_s;
            abbruch.clear();
            break;
        }
    }

    // The answer a box gives that nobody answers: its default button's.
    const bool vorgabe = !(abbruchVorgewaehlt && !abbruch.isEmpty());
    if (EndeErzwungen) {
        ErzwungenProtokollieren(ModEingabe::Umlaute(message), vorgabe ? aktion : abbruch);
        return vorgabe;
    }

    ++MsgBoxOffen;
    struct Geschlossen {
        ~Geschlossen() { --MsgBoxOffen; }
    } geschlossen;
    // A field being edited commits in its focus-out handler before the box.
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    QWidget* eltern = QApplication::activeWindow();
    if (!eltern)
        eltern = MsgHauptfenster;
    QMessageBox box(eltern);
    // A box with no window of the program to stand over (a second start's)
    // is a window of its own: kept above the others, or the window manager
    // puts it under the window the user works in (a running copy's) when
    // it does not give it the focus.
    if (!eltern)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(titel);
    // Lines are joined with carriage returns; the dialog breaks at line feeds.
    QString text = ModEingabe::Umlaute(message);
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* aktionsKnopf = box.addButton(aktion, QMessageBox::AcceptRole);
    QPushButton* abbruchKnopf = abbruch.isEmpty() ? nullptr : box.addButton(abbruch, QMessageBox::RejectRole);
    box.setDefaultButton(abbruchVorgewaehlt && abbruchKnopf ? abbruchKnopf : aktionsKnopf);
    // The title stands in the window's frame, which the window manager cuts
    // (often in the middle) when the box is narrower: the box is made wide
    // enough for its title, with room for the frame's buttons.
    if (auto* gitter = qobject_cast<QGridLayout*>(box.layout())) {
        QFont fett = QApplication::font();
        fett.setBold(true);
        const int breite = QFontMetrics(fett).horizontalAdvance(titel) + 140;
        gitter->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), gitter->rowCount(), 0, 1,
                        gitter->columnCount());
    }

    FrueheEingabeSperre sperre(box);
    QAbstractButton* gedrueckt = nullptr;
    gOffen.push_back(&box);
    struct Gegangen {
        ~Gegangen() { gOffen.pop_back(); }
    } gegangen;
    if (MsgAntwort) {
        gedrueckt = MsgAntwort(box);
    } else {
        box.exec();
        gedrueckt = box.clickedButton();
    }
    if (EndeErzwungen)
        return vorgabe;
    // Closed as a window: the box is left as by its cancel button, and the
    // program's close follows once no box stands.
    if (sperre.Geschlossen() && !KavelClose)
        ProgrammSchliessenNachBox();
    return gedrueckt != nullptr && gedrueckt == aktionsKnopf;
}

QString TxtFrsPos(int32_t position)
{
    if (position == 1)
        return Sprache(u"Aussen"_s, u"Outside"_s);
    if (position == -1)
        return Sprache(u"Innen"_s, u"Inside"_s);
    return Sprache(u"Auf"_s, u"On"_s);
}

}

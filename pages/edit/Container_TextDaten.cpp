// The text data page.
#include "pages/edit/Container_TextDaten.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "pages/edit/PfadSeite.h"
#include "pages/edit/Container_Text.h"
#include "text/ClassFont.h"
#include "text/ClassText.h"
#include "text/ModText.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPainter>
#include <functional>

using ModEingabe::Sprache;
using ModText::ClassText;
using PfadSeite::FeldFarben;
using PfadSeite::FokusWeg;

namespace {

Canvas* NeueCanvas(QWidget* eltern, int x, int y, int b, int h)
{
    auto* c = new Canvas(eltern);
    c->setGeometry(x, y, b, h);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

QLineEdit* NeuesFeld(QWidget* eltern, int x, int y, int b)
{
    auto* f = new QLineEdit(eltern);
    f->setGeometry(x, y, b, 22);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    return f;
}

QLabel* NeuesLabel(QWidget* eltern, const QString& text, int x, int y, int b)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(x, y, b, 20);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

// Changes a setting of text `t` by `setzen`. Its record grows with it (a
// style or an angle other than the default writes a line of its own, a
// longer number or font name longer lines): measured before and after, and
// given back by `zurueck` when the project cannot take it (the user told).
bool Aendern(ClassText& t, const std::function<void()>& setzen, const std::function<void()>& zurueck)
{
    const auto prj = ModContCls::CPrj;
    const auto vorher = ModClass::ClassPrj::TextUmfang(t, t.TextNr());
    setzen();
    if (!prj)
        return true;
    auto zuwachs = ModClass::ClassPrj::TextUmfang(t, t.TextNr());
    zuwachs -= vorher;
    if (prj->ZuwachsErlaubt(zuwachs, true))
        return true;
    zurueck();
    return false;
}

// One value of text `t` set to `wert` in this way.
template <class T>
bool Setzen(ClassText& t, T& feld, const T& wert)
{
    const T alt = feld;
    return Aendern(t, [&] { feld = wert; }, [&] { feld = alt; });
}

void Markieren(std::array<std::unique_ptr<ModClass::ClassStdIcon>, 2>& paar, int32_t v)
{
    for (int32_t i = 0; i < 2; ++i)
        if (paar[size_t(i)])
            paar[size_t(i)]->setMark(i == v ? 1 : 0);
}

// The hot-spot cell of a pointer coordinate on the canvas, or KeinPunkt.
int32_t ZoneX(int32_t x)
{
    if (x >= 0 && x <= 9)
        return -1;
    if (x >= 28 && x <= 38)
        return 0;
    if (x >= 56 && x <= 65)
        return 1;
    return Container_TextDaten::KeinPunkt;
}

int32_t ZoneY(int32_t y)
{
    if (y >= 0 && y <= 9)
        return 1;
    if (y >= 13 && y <= 22)
        return 0;
    if (y >= 26 && y <= 35)
        return -1;
    return Container_TextDaten::KeinPunkt;
}

}

Container_TextDaten::Container_TextDaten(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The group boxes hold their controls, so enabling a box enables what is
    // in it; the positions below are the page's, moved into the box.
    Grp[0] = new QGroupBox(QStringLiteral("Text"), this);
    Grp[0]->setGeometry(0, 0, 125, 90);
    Grp[1] = new QGroupBox(QStringLiteral("Schrift"), this);
    Grp[1]->setGeometry(0, 95, 125, 215);
    Grp[2] = new QGroupBox(QStringLiteral("Pos"), this);
    Grp[2]->setGeometry(0, 315, 125, 107);
    QWidget* g0 = Grp[0];
    QWidget* g1 = Grp[1];
    QWidget* g2 = Grp[2];
    constexpr int y1 = 95;
    constexpr int y2 = 315;

    TextTxt = NeuesFeld(g0, 5, 16, 115);
    TextTxt->setEnabled(false);
    // Room for every text the project can hold, also one of characters
    // beyond the first plane (two units each): what the project cannot hold
    // is refused by its limits before the field would cut it.
    TextTxt->setMaxLength(int(2 * ModClass::PrjMaxTextZeichen));
    // A text is drawn on one line and kept on one line of the project file.
    ModEingabe::EinzeiligMachen(TextTxt);
    CButNeu = NeueCanvas(g0, 5, 41, 43, 20);
    CButLoeschen = NeueCanvas(g0, 50, 41, 68, 20);
    CButTextUmwandeln = NeueCanvas(g0, 50, 64, 68, 20);

    TextHoehe = NeuesFeld(g1, 70, 136 - y1, 50);
    LabCap[8] = NeuesLabel(g1, QStringLiteral("Winkel"), 5, 211 - y1, 41);
    LabCap[2] = NeuesLabel(g1, QStringLiteral("Abstand"), 5, 186 - y1, 50);
    LabCap[6] = NeuesLabel(g1, QStringLiteral("Breite"), 5, 161 - y1, 41);
    LabCap[1] = NeuesLabel(g1, QStringLiteral("Höhe"), 5, 136 - y1, 41);
    LabCap[0] = NeuesLabel(g1, QStringLiteral("Font"), 5, 111 - y1, 35);
    CButAbstand = NeueCanvas(g1, 70, 186 - y1, 48, 20);
    CButBreite = NeueCanvas(g1, 70, 161 - y1, 48, 20);
    CButWinkel = NeueCanvas(g1, 70, 211 - y1, 48, 20);
    CButFont = NeueCanvas(g1, 45, 111 - y1, 73, 20);
    CIcoKursiv[1] = NeueCanvas(g1, 31, 243 - y1, 22, 23);
    CIcoKursiv[0] = NeueCanvas(g1, 5, 243 - y1, 22, 23);
    CIcoFett[0] = NeueCanvas(g1, 31, 278 - y1, 22, 23);
    CIcoFett[1] = NeueCanvas(g1, 5, 278 - y1, 22, 23);
    CIcoGefuellt[0] = NeueCanvas(g1, 71, 243 - y1, 22, 23);
    CIcoGespiegelt[0] = NeueCanvas(g1, 71, 278 - y1, 22, 23);
    CIcoGefuellt[1] = NeueCanvas(g1, 97, 243 - y1, 22, 23);
    CIcoGespiegelt[1] = NeueCanvas(g1, 97, 278 - y1, 22, 23);

    TextPosX = NeuesFeld(g2, 70, 331 - y2, 50);
    TextPosY = NeuesFeld(g2, 70, 356 - y2, 50);
    CanvHotSpot = NeueCanvas(g2, 54, 381 - y2, 66, 35);
    LabCap[7] = NeuesLabel(g2, QStringLiteral("Hotspot"), 5, 387 - y2, 48);
    LabCap[4] = NeuesLabel(g2, QStringLiteral("Pos Y"), 5, 356 - y2, 41);
    LabCap[3] = NeuesLabel(g2, QStringLiteral("Pos X"), 5, 331 - y2, 41);

    // Canvas buttons: a press takes the focus (a field being edited commits)
    // and is taken, the action runs on release.
    auto knopf = [this](Canvas* c, int32_t stil, void (Container_TextDaten::*aktion)()) {
        auto b = std::make_unique<ModClass::ClassStdButton>(c);
        b->setMenuStyle(stil);
        ModClass::ButtonVerdrahten(*b, [this, aktion] { (this->*aktion)(); });
        return b;
    };
    ButNeu = knopf(CButNeu, 0, &Container_TextDaten::CButNeu_MouseUp);
    ButLoeschen = knopf(CButLoeschen, 0, &Container_TextDaten::CButLoeschen_MouseUp);
    ButTextUmwandeln = knopf(CButTextUmwandeln, 0, &Container_TextDaten::CButTextUmwandeln_MouseUp);
    ButFont = knopf(CButFont, 1, &Container_TextDaten::CButFont_MouseUp);
    ButBreite = knopf(CButBreite, 1, &Container_TextDaten::CButBreite_MouseUp);
    ButAbstand = knopf(CButAbstand, 1, &Container_TextDaten::CButAbstand_MouseUp);
    ButWinkel = knopf(CButWinkel, 1, &Container_TextDaten::CButWinkel_MouseUp);

    // The style pairs: member i stands for the flag value i; the pictures are
    // columns 0..7 of the small icon sheet.
    for (int32_t i = 0; i < 2; ++i) {
        const size_t k = size_t(i);
        IcoKursiv[k] = std::make_unique<ModClass::ClassStdIcon>(CIcoKursiv[k], nullptr, i + 0);
        IcoFett[k] = std::make_unique<ModClass::ClassStdIcon>(CIcoFett[k], nullptr, i + 2);
        IcoGespiegelt[k] = std::make_unique<ModClass::ClassStdIcon>(CIcoGespiegelt[k], nullptr, i + 4);
        IcoGefuellt[k] = std::make_unique<ModClass::ClassStdIcon>(CIcoGefuellt[k], nullptr, i + 6);
        ModClass::IconVerdrahten(*IcoKursiv[k], [this, i] { CIcoKursiv_MouseUp(i); });
        ModClass::IconVerdrahten(*IcoGespiegelt[k], [this, i] { CIcoGespiegelt_MouseUp(i); });
        ModClass::IconVerdrahten(*IcoGefuellt[k], [this, i] { CIcoGefuellt_MouseUp(i); });
        // The bold flag is kept with the text but changes no path: its
        // icons show it and never take a click.
        ModClass::IconVerdrahten(*IcoFett[k], nullptr);
        IcoFett[k]->setEnabled(false);
    }

    CanvHotSpot->Paint = [this](QPainter& g) { CanvHotSpot_Paint(g); };
    CanvHotSpot->MouseMove = [this](int x, int y) { CanvHotSpot_MouseMove(x, y); };
    CanvHotSpot->MouseDown = [this](int x, int y) { return CanvHotSpot_MouseDown(x, y); };
    CanvHotSpot->MouseExit = [this] {
        HotspotMaus = {KeinPunkt, KeinPunkt};
        CanvHotSpot->update();
    };

    for (QLineEdit* f : {TextTxt, TextHoehe, TextPosX, TextPosY})
        f->installEventFilter(this);
    // Return in the text field is handled by the page; Tab in the value
    // fields moves on.
    TextTxt->setFocusPolicy(Qt::StrongFocus);
    // Typing is filtered key by key; a paste or a drop by what it brought.
    connect(TextTxt, &QLineEdit::textEdited, this, [this] { TextTxt_Bearbeitet(); });

    using ModDiverses::HilfeCodeSetzen;
    for (QWidget* w : std::initializer_list<QWidget*>{TextTxt, TextHoehe, CButAbstand, CButBreite, CButWinkel,
                                                      CButFont, CIcoKursiv[0], CIcoKursiv[1], CIcoFett[0],
                                                      CIcoFett[1], CIcoGefuellt[0], CIcoGefuellt[1],
                                                      CIcoGespiegelt[0], CIcoGespiegelt[1]})
        HilfeCodeSetzen(w, 24);
    for (QWidget* w : {static_cast<QWidget*>(TextPosX), static_cast<QWidget*>(TextPosY),
                       static_cast<QWidget*>(CanvHotSpot)})
        HilfeCodeSetzen(w, 45);

    ModText::TextSeiten.TextAnzeigen.Hinzufuegen(
        this, [this](const ModText::TextAnzeige& a, const ClassText&) { Anzeigen(a); });
    ModClass::PrjSeiten.TextGrpEnable.Hinzufuegen(this, [this](bool b) { GrpEnable(b); });
    ModClass::PrjSeiten.ProjektAnzeigen.Hinzufuegen(this, [this](const ModClass::PrjAnzeige& a) {
        ButLoeschen->setEnabled(a.TextButtonsEna);
        ButTextUmwandeln->setEnabled(a.TextButtonsEna);
    });
}

Container_TextDaten::~Container_TextDaten()
{
    for (QLineEdit* f : {TextTxt, TextHoehe, TextPosX, TextPosY})
        f->removeEventFilter(this);
    if (ModContCls::ContTextDaten == this)
        ModContCls::ContTextDaten = nullptr;
    ModText::TextSeiten.TextAnzeigen.Entfernen(this);
    ModClass::PrjSeiten.TextGrpEnable.Entfernen(this);
    ModClass::PrjSeiten.ProjektAnzeigen.Entfernen(this);
}

void Container_TextDaten::Event_Opening()
{
    HotspotMaus = {KeinPunkt, KeinPunkt};
    setIndexButKursiv(0);
    setIndexButFett(0);
    setIndexButGespiegelt(0);
    setIndexButGefuellt(0);
    ModContCls::InitContainer(this);
}

std::shared_ptr<ClassText> Container_TextDaten::AktText() const
{
    const auto prj = ModContCls::CPrj;
    const auto t = ModContCls::CAktText;
    if (!prj || !t)
        return nullptr;
    for (const auto& p : prj->ClsText)
        if (p == t)
            return t;
    return nullptr;
}

void Container_TextDaten::NeuBerechnen()
{
    if (auto* t = ModContCls::ContText)
        t->NeuBerechnen();
}

// ---- marks, enabling, captions, display ----

void Container_TextDaten::setIndexButKursiv(int32_t v) { Markieren(IcoKursiv, v); }
void Container_TextDaten::setIndexButFett(int32_t v) { Markieren(IcoFett, v); }
void Container_TextDaten::setIndexButGespiegelt(int32_t v) { Markieren(IcoGespiegelt, v); }
void Container_TextDaten::setIndexButGefuellt(int32_t v) { Markieren(IcoGefuellt, v); }

void Container_TextDaten::GrpEnable(bool b)
{
    Grp[1]->setEnabled(b);
    Grp[2]->setEnabled(b);
    TextTxt->setEnabled(b);
    for (auto* but : {ButLoeschen.get(), ButTextUmwandeln.get(), ButAbstand.get(), ButBreite.get(), ButFont.get(),
                      ButWinkel.get()})
        but->setEnabled(b);
    CanvHotSpot->setEnabled(b);
    for (size_t i = 0; i < 2; ++i) {
        IcoGefuellt[i]->setEnabled(b);
        IcoKursiv[i]->setEnabled(b);
        IcoGespiegelt[i]->setEnabled(b);
    }
}

void Container_TextDaten::SpracheEinstellen()
{
    ButNeu->setCaption(Sprache(QStringLiteral("Neu"), QStringLiteral("New")));
    ButLoeschen->setCaption(Sprache(QStringLiteral("Löschen"), QStringLiteral("Delete")));
    ButTextUmwandeln->setCaption(Sprache(QStringLiteral("Zu Gruppe"), QStringLiteral("To group")));
    Grp[1]->setTitle(Sprache(QStringLiteral("Schriftart"), QStringLiteral("Font")));
    LabCap[1]->setText(Sprache(QStringLiteral("Höhe"), QStringLiteral("Height")));
    LabCap[2]->setText(Sprache(QStringLiteral("Abstand"), QStringLiteral("Distance")));
    LabCap[6]->setText(Sprache(QStringLiteral("Breite"), QStringLiteral("Width")));
    LabCap[8]->setText(Sprache(QStringLiteral("Winkel"), QStringLiteral("Angle")));
}

void Container_TextDaten::Anzeigen(const ModText::TextAnzeige& a)
{
    const QColor c = QColor::fromRgb(QRgb(a.TextCol));
    for (QLineEdit* f : {TextTxt, TextHoehe, TextPosX, TextPosY})
        FeldFarben(f, c, f->palette().color(QPalette::Base));
    for (auto* b : {ButFont.get(), ButBreite.get(), ButAbstand.get(), ButWinkel.get()})
        b->setTextColor(c);
    TextTxt->setText(a.TextTxt);
    ButFont->setCaption(a.ButFontCap);
    TextHoehe->setText(a.TextHoehe);
    ButBreite->setCaption(a.ButBreiteCap);
    ButAbstand->setCaption(a.ButAbstandCap);
    ButWinkel->setCaption(a.ButWinkelCap);
    TextPosX->setText(a.TextPosX);
    TextPosY->setText(a.TextPosY);
    IcoGefuellt[1]->setEnabled(a.IcoGefuelltEna);
    setIndexButGefuellt(a.IndexButGefuellt);
    setIndexButKursiv(a.IndexButKursiv);
    setIndexButFett(a.IndexButFett);
    setIndexButGespiegelt(a.IndexButGespiegelt);
    // The hot-spot choice always shows the current text.
    CanvHotSpot->update();
}

// ---- text field and commands ----

bool Container_TextDaten::TextTxt_KeyDown(const QString& taste)
{
    if (taste == ModDiverses::KeyStrCR) {
        FokusWeg();
        TextTxt->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (taste.isEmpty())
        return false;
    const char16_t code = taste.at(0).unicode();
    if (code < 32 || code == 127)
        return false;
    // Only what the text's font can draw goes in; a text without a font
    // takes no characters. A character its font lacks is told.
    const auto t = ModContCls::CAktText;
    if (t && t->CFont && t->CFont->CharVorhanden(taste))
        return false;
    if (t && t->CFont)
        FehlendeZeichenMelden(taste);
    return true;
}

namespace {

// The characters of the field's text that the font `font` can draw, the
// others (each once) in `fehlt`; `cursor` moves with what is taken out
// before it.
QString NurVorhandene(const ModText::ClassFont& font, const QString& alt, QString& fehlt, int& cursor)
{
    QString neu;
    for (qsizetype i = 0; i < alt.size();) {
        // One character, also one beyond the first plane (two units).
        const qsizetype n = alt.at(i).isHighSurrogate() && i + 1 < alt.size() ? 2 : 1;
        const QString zeichen = alt.mid(i, n);
        if (font.CharVorhanden(zeichen)) {
            neu += zeichen;
        } else {
            if (!fehlt.contains(zeichen))
                fehlt += zeichen;
            if (i < cursor)
                cursor -= int(std::min<qsizetype>(n, cursor - i));
        }
        i += n;
    }
    return neu;
}

}

void Container_TextDaten::TextTxt_Bearbeitet()
{
    const auto t = ModContCls::CAktText;
    if (!t || !t->CFont)
        return;
    QString fehlt;
    int cursor = TextTxt->cursorPosition();
    const QString neu = NurVorhandene(*t->CFont, TextTxt->text(), fehlt, cursor);
    if (fehlt.isEmpty())
        return;
    TextTxt->setText(neu);
    TextTxt->setCursorPosition(cursor);
    FehlendeZeichenMelden(fehlt);
}

void Container_TextDaten::FehlendeZeichenMelden(const QString& fehlt)
{
    const auto t = ModContCls::CAktText;
    QStringList zeichen;
    for (qsizetype i = 0; i < fehlt.size();) {
        const qsizetype n = fehlt.at(i).isHighSurrogate() && i + 1 < fehlt.size() ? 2 : 1;
        const QString z = fehlt.mid(i, n);
        // A control character or a blank of its own is named by its code.
        const char32_t code = z.toUcs4().value(0);
        zeichen << (code < 33 || code == 127 || z.trimmed().isEmpty()
                        ? QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper()
                        : u'„' + z + u'“');
        i += n;
    }
    const QString text =
        ModEingabe::Sprache(QStringLiteral("Die Schrift %1 hat kein Zeichen für: %2\nDiese Zeichen sind nicht übernommen."),
                            QStringLiteral("The font %1 has no character for: %2\nThese characters were left out."))
            .arg(t ? t->FontName() : QString(), zeichen.join(QStringLiteral(" ")));
    // Not while the key, paste or drop that brought them is still handled
    // (a drop's source waits for its end).
    QTimer::singleShot(0, this, [text] { ModDiverses::Msg(text, QString(), ModDiverses::MsgOK); });
}

void Container_TextDaten::TextTxt_FocusLost()
{
    const auto t = AktText();
    const auto prj = ModContCls::CPrj;
    if (!t || !prj)
        return;
    QString neu = TextTxt->text();
    // Whatever way a character the font lacks came in, it is not kept.
    if (t->CFont) {
        QString fehlt;
        int cursor = 0;
        neu = NurVorhandene(*t->CFont, neu, fehlt, cursor);
        if (!fehlt.isEmpty()) {
            // Nothing the font can draw is left: the text stays as it was.
            if (neu.isEmpty())
                neu = t->Txt;
            TextTxt->setText(neu);
            FehlendeZeichenMelden(fehlt);
        }
    }
    if (neu.isEmpty()) {
        prj->LoescheText(t->TextNr());
        prj->NummeriereTexte();
        ModDiverses::PrjGeandert = true;
        ModZeich::Anzeigen();
    } else if (!ModEingabe::CompareString(neu, t->Txt)) {
        if (!TextErlaubt(*t, neu)) {
            TextTxt->setText(t->Txt);
            return;
        }
        t->Txt = neu;
        NeuBerechnen();
    }
}

bool Container_TextDaten::TextErlaubt(const ClassText& t, const QString& neu)
{
    ModClass::ClassPrj::Umfang zuwachs;
    zuwachs.Zeichen = ModText::ZeichenZaehlen(neu) - ModText::ZeichenZaehlen(t.Txt);
    zuwachs.Bytes = neu.toUtf8().size() - t.Txt.toUtf8().size();
    return ModContCls::CPrj->ZuwachsErlaubt(zuwachs);
}

bool Container_TextDaten::TextTxt_Einfuegen(QEvent* e)
{
    // What a paste, a middle click (the selection) or a drop would put into
    // the field; nothing when the event brings no text.
    QString einfuegen;
    int32_t an = TextTxt->cursorPosition();
    bool ersetzt = TextTxt->hasSelectedText();
    auto* ablage = QGuiApplication::clipboard();
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
        einfuegen = ablage->text(QClipboard::Clipboard);
    } else if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton
               && ablage->supportsSelection()) {
        einfuegen = ablage->text(QClipboard::Selection);
        an = TextTxt->cursorPositionAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        ersetzt = false;
    } else if (e->type() == QEvent::Drop && static_cast<QDropEvent*>(e)->mimeData()->hasText()) {
        einfuegen = static_cast<QDropEvent*>(e)->mimeData()->text();
        an = TextTxt->cursorPositionAt(static_cast<QDropEvent*>(e)->position().toPoint());
        ersetzt = false;
    } else {
        return false;
    }
    const auto t = AktText();
    if (!t || !ModContCls::CPrj || einfuegen.isEmpty())
        return false;
    QString neu = TextTxt->text();
    if (ersetzt)
        neu.replace(TextTxt->selectionStart(), TextTxt->selectedText().size(), einfuegen);
    else
        neu.insert(an, einfuegen);
    // The field holds any text the project can (its limit is not the
    // field's); one that the project cannot hold is refused here, before
    // the field would take or cut it.
    return !TextErlaubt(*t, neu);
}

void Container_TextDaten::CButNeu_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const auto vorher = ModContCls::CAktText ? ModContCls::CAktText : std::make_shared<ClassText>();
    const auto t = std::make_shared<ClassText>();
    t->Txt = QStringLiteral("TEXT");
    t->SetFontName(vorher->FontName());
    t->FontNr = vorher->FontNr;
    t->Hoehe = vorher->Hoehe;
    t->Kursiv = vorher->Kursiv;
    t->Fett = vorher->Fett;
    t->Winkel = vorher->Winkel;
    t->FaktBreite = vorher->FaktBreite;
    t->FaktAbstand = vorher->FaktAbstand;
    t->SetWkzNr(vorher->WkzNr());
    t->mWkzTiefe = vorher->mWkzTiefe;
    t->HotSpot = vorher->HotSpot;

    if (prj->ClsText.empty()) {
        t->Pos = {ModMathe::TruncInt(double(prj->GroesseX()) * 0.5), ModMathe::TruncInt(double(prj->GroesseY()) * 0.5)};
    } else {
        // One line away from the previous text, across its writing direction.
        const int32_t d = ModMathe::TruncInt(double(t->Hoehe) * 1.4);
        const int32_t px = vorher->Pos.x;
        const int32_t py = vorher->Pos.y;
        const int32_t w = prj->GroesseX();
        const int32_t h = prj->GroesseY();
        auto summe = [](int32_t a, int64_t b) { return int32_t(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX)); };
        switch (t->Winkel) {
        case 0: t->Pos = {px, ModMathe::Begrenzung(summe(py, -int64_t(d)), 0, h)}; break;
        case 1: t->Pos = {ModMathe::Begrenzung(summe(px, d), 0, w), py}; break;
        case 2: t->Pos = {px, ModMathe::Begrenzung(summe(py, d), 0, h)}; break;
        case 3: t->Pos = {ModMathe::Begrenzung(summe(px, -int64_t(d)), 0, w), py}; break;
        default: t->Pos = {0, 0}; break;
        }
    }
    // The new text and, for a tool without texts so far, its text group.
    ModClass::ClassPrj::Umfang zuwachs = ModClass::ClassPrj::TextUmfang(*t, prj->LastText() + 1);
    if (prj->TextGruppeErmitteln(t->WkzNr()) < 0)
        zuwachs += ModClass::ClassPrj::TextGruppeUmfang(t->WkzNr(), prj->LastGrp() + 1, prj->LastPfad() + 1);
    if (!prj->ZuwachsErlaubt(zuwachs))
        return;
    prj->AddText(t);
    ModContCls::CAktText = t;
    auto* menu = ModContCls::ContText;
    if (menu)
        menu->TextSortieren();
    prj->TextGruppeNeu(*t);
    prj->TextVorhanden();
    NeuBerechnen();
    if (auto* z = ModContCls::ContZeich; z && z->FktText)
        z->FktText(16, nullptr);
    TextTxt->setEnabled(true);
    TextTxt->setFocus(Qt::OtherFocusReason);
    TextTxt->selectAll();
    if (menu)
        menu->ButTextMenu[1]->setEnabled(true);
}

void Container_TextDaten::CButLoeschen_MouseUp()
{
    const auto t = AktText();
    if (!t)
        return;
    if (!ModDiverses::Msg(Sprache(QStringLiteral("Text Löschen ?"), QStringLiteral("Text Delete ?")), QString(),
                          ModDiverses::MsgLoeschen, QString(), QString(), true))
        return;
    ModContCls::CPrj->LoescheText(t->TextNr());
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
}

void Container_TextDaten::CButTextUmwandeln_MouseUp()
{
    const auto t = AktText();
    if (!t)
        return;
    // The text goes: Return keeps it.
    if (!ModDiverses::Msg(Sprache(QStringLiteral("Text in Gruppe umwandeln ?"), QStringLiteral("Convert text to group ?")),
                          QString(), ModDiverses::MsgJaNein, QString(), QString(), true))
        return;
    if (!t->Aufloesen())
        return;
    ModContCls::CPrj->LoescheText(t->TextNr());
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
}

// ---- menus ----

bool Container_TextDaten::WertMenu(int32_t lo, int32_t hi, int32_t aktuell,
                                   const std::function<QString(int32_t)>& text, int32_t& wahl)
{
    ModDiverses::PopupMenu m;
    for (int32_t v = lo; v <= hi; ++v)
        m.Add(text(v), v, v == aktuell);
    const ModDiverses::PopupEintrag* e = ModDiverses::PopupZeigen(m);
    if (!e || !e->Tag)
        return false;
    wahl = *e->Tag;
    return true;
}

void Container_TextDaten::CButFont_MouseUp()
{
    const auto t = AktText();
    if (!t)
        return;
    const auto& fonts = ModContCls::ClsFont;
    int32_t wahl = 0;
    if (!WertMenu(0, int32_t(fonts.size()) - 1, t->FontNr,
                  [&fonts](int32_t v) { return fonts[size_t(v)] ? fonts[size_t(v)]->FontName : QString(); }, wahl))
        return;
    if (!fonts[size_t(wahl)])
        return;
    const QString alt = t->FontName();
    if (!Aendern(*t, [&] { t->SetFontName(fonts[size_t(wahl)]->FontName); }, [&] { t->SetFontName(alt); }))
        return;
    NeuBerechnen();
}

void Container_TextDaten::CButBreite_MouseUp()
{
    const auto t = AktText();
    int32_t wahl = 0;
    if (!t || !WertMenu(3, 15, t->FaktBreite, [](int32_t v) { return QString::number(v * 10) + QStringLiteral("%"); },
                        wahl))
        return;
    if (Setzen(*t, t->FaktBreite, wahl))
        NeuBerechnen();
}

void Container_TextDaten::CButAbstand_MouseUp()
{
    const auto t = AktText();
    int32_t wahl = 0;
    if (!t || !WertMenu(0, 10, t->FaktAbstand, [](int32_t v) { return QString::number(v * 10) + QStringLiteral("%"); },
                        wahl))
        return;
    if (Setzen(*t, t->FaktAbstand, wahl))
        NeuBerechnen();
}

void Container_TextDaten::CButWinkel_MouseUp()
{
    const auto t = AktText();
    int32_t wahl = 0;
    if (!t || !WertMenu(0, 3, t->Winkel, [](int32_t v) { return QString::number(v * 90) + QStringLiteral(" °"); },
                        wahl))
        return;
    if (Setzen(*t, t->Winkel, wahl))
        NeuBerechnen();
}

// ---- style icons ----

void Container_TextDaten::CIcoKursiv_MouseUp(int32_t i)
{
    const auto t = AktText();
    if (t && Setzen(*t, t->Kursiv, i))
        NeuBerechnen();
    setIndexButKursiv(t ? t->Kursiv : i);
}

void Container_TextDaten::CIcoGespiegelt_MouseUp(int32_t i)
{
    const auto t = AktText();
    if (t && Setzen(*t, t->Gespiegelt, i))
        NeuBerechnen();
    setIndexButGespiegelt(t ? t->Gespiegelt : i);
}

void Container_TextDaten::CIcoGefuellt_MouseUp(int32_t i)
{
    const auto t = AktText();
    if (t && Setzen(*t, t->Gefuellt, i))
        NeuBerechnen();
    setIndexButGefuellt(t ? t->Gefuellt : i);
}

// ---- hot spot ----

void Container_TextDaten::CanvHotSpot_Paint(QPainter& g)
{
    const int32_t w = CanvHotSpot->width();
    const int32_t h = CanvHotSpot->height();
    const int32_t m = h / 2;
    ModZeich::CanvRahmen(CanvHotSpot, g, nullptr);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(0, 0, 0));
    pen.setWidth(2);
    g.setPen(pen);
    const int32_t d = w / 6;
    const double halb = double(d) / 2.0;
    const int32_t unten = h - 7;
    for (int32_t x0 : {4, 49}) {
        g.drawLine(x0, 6, x0 + d, 6);
        g.drawLine(QPointF(x0 + halb, 6), QPointF(x0 + halb, unten));
    }
    {
        const int32_t x0 = 19;
        g.drawLine(x0, 6, x0, unten);
        g.drawLine(x0, 6, x0 + d, 6);
        g.drawLine(x0, unten, x0 + d, unten);
        g.drawLine(x0, m, x0 + d - 3, m);
    }
    {
        const int32_t x0 = 34;
        g.drawLine(x0, 6, x0 + d, unten);
        g.drawLine(x0 + d, 6, x0, unten);
    }
    const auto t = ModContCls::CAktText;
    const ModDiverses::PosStruct hs = t ? t->HotSpot : ModDiverses::PosStruct{KeinPunkt, KeinPunkt};
    for (int32_t i = -1; i <= 1; ++i) {
        const int32_t x = ModMathe::TruncInt(double(w) / 2.0 + 27.0 * i - 3.0);
        for (int32_t j = -1; j <= 1; ++j) {
            const int32_t y = m - 11 * j - 2;
            if (hs.x == i && hs.y == j) {
                g.fillRect(x, y, 6, 6, QColor(0, 153, 0));
            } else {
                QPen rot(QColor(248, 24, 24));
                rot.setWidth(1);
                g.setPen(rot);
                g.setBrush(Qt::NoBrush);
                g.drawRect(x, y, 5, 5);
            }
            if (HotspotMaus.x == i && HotspotMaus.y == j)
                g.fillRect(x - 1, y - 1, 8, 8, QColor(0, 128, 255));
        }
    }
    g.restore();
}

void Container_TextDaten::CanvHotSpot_MouseMove(int32_t x, int32_t y)
{
    HotspotMaus = {ZoneX(x), ZoneY(y)};
    CanvHotSpot->update();
}

bool Container_TextDaten::CanvHotSpot_MouseDown(int32_t x, int32_t y)
{
    // The press chooses where the pointer is now; between cells it chooses
    // nothing, so only -1, 0 and 1 ever reach the text.
    HotspotMaus = {ZoneX(x), ZoneY(y)};
    const auto t = AktText();
    if (t && HotspotMaus.x != KeinPunkt && HotspotMaus.y != KeinPunkt && Setzen(*t, t->HotSpot, HotspotMaus))
        NeuBerechnen();
    CanvHotSpot->update();
    return true;
}

// ---- value fields ----

bool Container_TextDaten::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == TextTxt && TextTxt_Einfuegen(e))
        return true;
    auto* feld = qobject_cast<QLineEdit*>(obj);
    if (feld && PfadSeite::FeldEreignis(*this, feld, e))
        return true;
    return QWidget::eventFilter(obj, e);
}

void Container_TextDaten::Feld_FocusReceived(QLineEdit* feld)
{
    ModDiverses::KeyFokus = true;
    FeldFarben(feld, feld->palette().color(QPalette::Text), ModDiverses::ColWhite);
}

void Container_TextDaten::Feld_FocusLost(QLineEdit* feld)
{
    feld->deselect();
    ModDiverses::KeyFokus = false;
    if (feld == TextTxt) {
        TextTxt_FocusLost();
        return;
    }
    const auto t = AktText();
    const auto prj = ModContCls::CPrj;
    if (!t || !prj)
        return;
    if (feld == TextHoehe) {
        // Text without a number, or beyond 32 bits, keeps the height.
        int32_t v = ModEingabe::FeldZahl(t->Hoehe, feld, 1).value_or(t->Hoehe);
        // Never below 0.1 mm, also on a sheet smaller than that.
        ModMathe::Bereich(v, 100, std::max(ModMathe::MaxInt(prj->GroesseX(), prj->GroesseY()), 100));
        if (v != t->Hoehe && Setzen(*t, t->Hoehe, v))
            NeuBerechnen();
        t->DatenAnzeigen(true);
        return;
    }
    const bool x = feld == TextPosX;
    int32_t& wert = x ? t->Pos.x : t->Pos.y;
    int32_t v = ModEingabe::FeldZahl(wert, feld, 1).value_or(wert);
    ModMathe::Bereich(v, 0, x ? prj->GroesseX() : prj->GroesseY());
    if (v != wert && Setzen(*t, wert, v))
        NeuBerechnen();
    t->DatenAnzeigen(true);
}

bool Container_TextDaten::Feld_KeyDown(QLineEdit* feld, const QString& taste)
{
    if (feld == TextTxt)
        return TextTxt_KeyDown(taste);
    // The three value fields form a ring: height, X, Y.
    const std::array<QLineEdit*, 3> ring = {TextHoehe, TextPosX, TextPosY};
    const size_t idx = size_t(std::find(ring.begin(), ring.end(), feld) - ring.begin());
    if (taste == QStringLiteral("+") || taste == QStringLiteral("-")) {
        feld->setText(taste);
        feld->setCursorPosition(1);
        return true;
    }
    if (taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrDown) {
        ring[(idx + 1) % 3]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (taste == ModDiverses::KeyStrUp) {
        ring[(idx + 2) % 3]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (taste == ModDiverses::KeyStrESC) {
        FokusWeg();
        if (auto p = ModContCls::CAktPfad)
            p->DatenAnzeigen(true);
        return true;
    }
    return false;
}

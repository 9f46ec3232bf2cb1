// The file page: its frame, its controls in the order of their creation, the
// page's opening, its captions and the wait label.
#include "pages/file/Container_Datei.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/CfgSeiten.h"
#include "core/ClassStdIcon.h"
#include "core/KeyState.h"
#include "core/MehrzeilenFeld.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Ende.h"
#include "core/ModEingabe.h"
#include "model/PrjSeiten.h"
#include "pages/file/Kopierer.h"
#include "pages/file/LtzListe.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

using ModEingabe::Sprache;

namespace {

// Left and top in page coordinates, also for a control inside a group box.
void Platz(QWidget* seite, QWidget* w, int links, int oben, int breite, int hoehe)
{
    QWidget* eltern = w->parentWidget();
    const QPoint o = eltern == seite ? QPoint() : eltern->mapTo(seite, QPoint(0, 0));
    w->setGeometry(links - o.x(), oben - o.y(), breite, hoehe);
}

void Schwarz(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

void Weiss(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
    Schwarz(w);
}

QLabel* Label(QWidget* seite, QWidget* eltern, const QString& name, const QRect& r, const char* text)
{
    auto* lab = new QLabel(QString::fromUtf8(text), eltern);
    lab->setObjectName(name);
    Schwarz(lab);
    Platz(seite, lab, r.x(), r.y(), r.width(), r.height());
    return lab;
}

QLineEdit* Feld(QWidget* seite, QWidget* eltern, const char* name, const QRect& r, bool nurLesen)
{
    auto* f = new QLineEdit(eltern);
    f->setObjectName(QString::fromLatin1(name));
    Weiss(f);
    Platz(seite, f, r.x(), r.y(), r.width(), r.height());
    f->setReadOnly(nurLesen);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    return f;
}

Canvas* CanvasNeu(QWidget* seite, QWidget* eltern, const char* name, const QRect& r)
{
    auto* c = new Canvas(eltern);
    c->setObjectName(QString::fromLatin1(name));
    Platz(seite, c, r.x(), r.y(), r.width(), r.height());
    return c;
}

// The caption font of the program, as the controls' opening gives it.
void CaptionFont(QWidget* w)
{
    QFont f = w->font();
    f.setFamily(ModEingabe::FontNameCaption);
    if (ModEingabe::FontSizeCaption > 0)
        f.setPixelSize(ModEingabe::FontSizeCaption);
    w->setFont(f);
}

}

Container_Datei::Container_Datei(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
    HooksInstallieren();
}

Container_Datei::~Container_Datei()
{
    if (mKopierThread) {
        mKopierer->Abbruch = true;
        mKopierThread->wait();
        delete mKopierThread;
        delete mKopierer;
    }
    Kavel::Seiten::Hooks.Datei = {};
    ModDiverses::Anzeige.PrjEinsort = nullptr;
    ModClass::PrjSeiten.ProjektAnzeigen.Entfernen(this);
    if (ModContCls::ContDatei == this)
        ModContCls::ContDatei = nullptr;
}

void Container_Datei::Layout()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void Container_Datei::CreateControls()
{
    _CreateControls0();
    _CreateControls1();

    // Tab order of the controls that take the focus.
    QWidget* kette[] = {ChkDrehenErlaubt, OptStartPos[2], OptStartPos[3], OptStartPos[4], OptStartPos[5],
                        OptStartPos[1], OptStartPos[0], OptStartPos[7], OptStartPos[6], TextCfgMatRand,
                        TextCfgFangRadius, TextCfgImpAufl, TextImpPfad, TextImpPrjPfad, TextBackKopiert,
                        TextBackGesamt, TextBeschreibung};
    for (size_t i = 1; i < std::size(kette); ++i)
        setTabOrder(kette[i - 1], kette[i]);
}

void Container_Datei::_CreateControls0()
{
    auto gruppe = [this](int i, int l, int t, int w, int h, const char* text) {
        auto* g = new QGroupBox(QString::fromUtf8(text), this);
        g->setObjectName(QStringLiteral("Grp(%1)").arg(i));
        Schwarz(g);
        Platz(this, g, l, t, w, h);
        Grp[size_t(i)] = g;
        return g;
    };
    auto caption = [this](int i, QWidget* eltern, int l, int t, int w, int h, const char* text) {
        QLabel* lab = Label(this, eltern, QStringLiteral("LabCap(%1)").arg(i), {l, t, w, h}, text);
        lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LabCap[size_t(i)] = lab;
        return lab;
    };
    auto knopf = [this](const char* name, int l, int t, int w, int tmp, int tmpBreite, const char* tmpText) {
        return KnopfErstellen(name, {l, t, w, 22}, tmp, tmpBreite, tmpText);
    };

    // ---- backup ----
    QGroupBox* g5 = gruppe(5, 410, 320, 295, 75, "Backup");
    CanvBackText = CanvasNeu(this, g5, "CanvBackText", {415, 366, 285, 22});
    TextBackKopiert = Feld(this, g5, "TextBackKopiert", {635, 338, 39, 22}, true);
    caption(6, g5, 585, 338, 45, 20, "Kopiert");
    TextBackGesamt = Feld(this, g5, "TextBackGesamt", {535, 338, 39, 22}, true);
    caption(5, g5, 485, 338, 45, 20, "Gesamt");
    CButBackup = knopf("CButBackup", 415, 338, 53, 8, 29, "Start");

    // ---- project commands ----
    gruppe(0, 10, 10, 390, 50, "Projekt");
    CButPrjLoeschen = knopf("CButPrjLoeschen", 305, 29, 83, 3, 45, "Lösch");
    CButPrjLaden = knopf("CButPrjLaden", 20, 29, 83, 0, 45, "Öffnen");
    CButPrjNeu = knopf("CButPrjNeu", 115, 29, 83, 1, 45, "Neu");
    CButPrjSpeichern = knopf("CButPrjSpeichern", 210, 29, 83, 2, 45, "SpAls");

    // ---- recent projects ----
    QGroupBox* g1 = gruppe(1, 10, 65, 390, 250, "Projekt");
    CButPrjEntfernen = knopf("CButPrjEntfernen", 20, 84, 83, 6, 60, "Entfernen");
    CButPrjListeLeeren = knopf("CButPrjListeLeeren", 115, 84, 83, 7, 43, "Leeren");
    ListLtzDatei = new ModDatei::LtzTabelle(g1);
    ListLtzDatei->setObjectName(QStringLiteral("ListLtzDatei"));
    Platz(this, ListLtzDatei, 15, 111, 380, 201);
    mLtzModell = new ModDatei::LtzModell(ListLtzDatei);
    ListLtzDatei->setModel(mLtzModell);
    ListLtzDatei->horizontalHeader()->setMinimumSectionSize(0);

    // ---- import ----
    QGroupBox* g2 = gruppe(2, 410, 10, 295, 305, "Import");
    ChkDrehenErlaubt = new QCheckBox(QStringLiteral("Drehen erlauben"), g2);
    ChkDrehenErlaubt->setObjectName(QStringLiteral("ChkDrehenErlaubt"));
    Platz(this, ChkDrehenErlaubt, 585, 273, 115, 20);
    ChkDrehenErlaubt->setChecked(false);
    ChkDrehenErlaubt->hide();
    caption(1, g2, 415, 276, 75, 20, "Fräs-Richtung");
    CanvStartPunkt = CanvasNeu(this, g2, "CanvStartPunkt", {500, 186, 76, 80});
    StartPosErstellen(2, 555, 241, false);
    StartPosErstellen(3, 555, 216, false);
    StartPosErstellen(4, 555, 191, false);

    // ---- events ----
    CanvBackText->Paint = [this](QPainter& g) { CanvBackText_Paint(g); };
    ButBackup = std::make_unique<ModClass::ClassStdButton>(CButBackup, this);
    ButBackup->setCaption(QStringLiteral("Start"));
    ModClass::ButtonVerdrahten(*ButBackup, [this] { CButBackup_MouseUp(); });
    const std::pair<Canvas*, std::unique_ptr<ModClass::ClassStdButton>*> knoepfe[] = {
        {CButPrjLoeschen, &ButPrjLoeschen}, {CButPrjLaden, &ButPrjLaden},
        {CButPrjNeu, &ButPrjNeu},           {CButPrjSpeichern, &ButPrjSpeichern},
        {CButPrjEntfernen, &ButPrjEntfernen}, {CButPrjListeLeeren, &ButPrjListeLeeren}};
    for (const auto& [c, but] : knoepfe)
        *but = std::make_unique<ModClass::ClassStdButton>(c, this);
    ModClass::ButtonVerdrahten(*ButPrjLoeschen, [this] { CButPrjLoeschen_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButPrjLaden, [this] { CButPrjLaden_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButPrjNeu, [this] { CButPrjNeu_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButPrjSpeichern, [this] { CButPrjSpeichern_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButPrjEntfernen, [this] { CButPrjEntfernen_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButPrjListeLeeren, [this] { CButPrjListeLeeren_MouseUp(); });

    ListLtzDatei->FokusErhalten = [this] { return ListLtzDatei_FocusReceived(); };
    ListLtzDatei->Drop = [this](const QMimeData& d) { ListLtzDatei_DropObject(d); };
    connect(ListLtzDatei, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& i) { ListLtzDatei_CellPressed(i.row()); });
    connect(ListLtzDatei, &QAbstractItemView::doubleClicked, this, [this] { ListLtzDatei_DoublePressed(); });
    // The writer of the settings stores the width the user dragged.
    connect(ListLtzDatei->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int i, int, int neu) {
        if (mBreiteSetzen || i != 0)
            return;
        ModDiverses::SekDatei.Col1Width = int32_t(int64_t(neu) * 100 / ListLtzDatei->SpaltenRaum());
    });

    ChkDrehenErlaubt->installEventFilter(this);
    connect(ChkDrehenErlaubt, &QCheckBox::toggled, this, [this] { ChkDrehenErlaubt_ValueChanged(); });
    CanvStartPunkt->Paint = [this](QPainter& g) { ModZeich::CanvRahmen(CanvStartPunkt, g, nullptr); };
}

void Container_Datei::_CreateControls1()
{
    QGroupBox* g2 = Grp[2];
    auto caption = [this, g2](int i, int l, int t, int w, int h, const char* text) {
        QLabel* lab = Label(this, g2, QStringLiteral("LabCap(%1)").arg(i), {l, t, w, h}, text);
        lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LabCap[size_t(i)] = lab;
        return lab;
    };

    StartPosErstellen(5, 530, 191, false);
    StartPosErstellen(1, 530, 241, false);
    StartPosErstellen(0, 505, 241, true);
    StartPosErstellen(7, 505, 216, false);
    StartPosErstellen(6, 505, 191, false);
    Label1[2] = Label(this, g2, QStringLiteral("Label1(2)"), {565, 153, 100, 20}, "mm (0.01 - 0.50)");
    Label1[0] = Label(this, g2, QStringLiteral("Label1(0)"), {565, 123, 100, 20}, "mm (0.01 - 0.20)");
    Label1[1] = Label(this, g2, QStringLiteral("Label1(1)"), {565, 93, 29, 20}, "mm");
    TextCfgMatRand = Feld(this, g2, "TextCfgMatRand", {500, 93, 50, 22}, false);
    TextCfgFangRadius = Feld(this, g2, "TextCfgFangRadius", {500, 123, 50, 22}, false);
    TextCfgImpAufl = Feld(this, g2, "TextCfgImpAufl", {500, 153, 50, 22}, false);
    caption(0, 415, 186, 75, 32, "Bevorzugte StartPos.")->setWordWrap(true);
    caption(4, 415, 155, 75, 20, "Auflösung");
    caption(3, 415, 123, 75, 20, "Fang-Radius");
    caption(2, 415, 93, 75, 20, "Ränder");
    TextImpPfad = Feld(this, g2, "TextImpPfad", {500, 61, 200, 22}, true);
    TextImpPrjPfad = Feld(this, g2, "TextImpPrjPfad", {500, 29, 200, 22}, true);
    CButZielPfad = KnopfErstellen("CButZielPfad", {415, 29, 75, 22}, 4, 35, "Ziel");
    CButImportieren = KnopfErstellen("CButImportieren", {415, 61, 75, 22}, 5, 55, "ImpPfad");
    CIcoVorgRichtung[1] = CanvasNeu(this, this, "CIcoVorgRichtung(1)", {500, 273, 32, 28});
    CIcoVorgRichtung[0] = CanvasNeu(this, this, "CIcoVorgRichtung(0)", {537, 273, 32, 28});
    caption(7, 605, 288, 98, 20, "Nur off. Pfade")->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabCap[7]->hide();

    CanvVorschau = CanvasNeu(this, this, "CanvVorschau", {10, 325, 390, 180});
    LabAugenblick = Label(this, this, QStringLiteral("LabAugenblick"), {124, 490, 150, 30}, "Augenblick ....");
    LabAugenblick->setAlignment(Qt::AlignCenter);
    QFont f = LabAugenblick->font();
    f.setPixelSize(20);
    LabAugenblick->setFont(f);
    LabAugenblick->hide();

    GrpBeschreibung = new QGroupBox(QStringLiteral("Beschreibung"), this);
    GrpBeschreibung->setObjectName(QStringLiteral("GrpBeschreibung"));
    Schwarz(GrpBeschreibung);
    Platz(this, GrpBeschreibung, 410, 400, 295, 105);
    auto* beschreibung = new MehrzeilenFeld(GrpBeschreibung);
    // A paste or a drop is put to the limit before it enters the field.
    beschreibung->Annahme = [this](const QString& text) { return BeschreibungNimmt(text); };
    TextBeschreibung = beschreibung;
    TextBeschreibung->setObjectName(QStringLiteral("TextBeschreibung"));
    Weiss(TextBeschreibung);
    Platz(this, TextBeschreibung, 415, 420, 285, 80);
    TextBeschreibung->setAcceptRichText(true);
    TextBeschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextBeschreibung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextBeschreibung->setLineWrapMode(QTextEdit::WidgetWidth);
    // A word longer than the field is broken where the field ends: no line
    // grows beyond the field, however the description was written.
    TextBeschreibung->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    TextBeschreibung->setTabChangesFocus(true);
    TextBeschreibung->setContextMenuPolicy(Qt::NoContextMenu);

    // ---- events ----
    for (int i = 0; i < 8; ++i) {
        OptStartPos[size_t(i)]->installEventFilter(this);
        connect(OptStartPos[size_t(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                OptStartPos_ValueChanged(i);
        });
    }
    for (QLineEdit* feld : {TextCfgMatRand, TextCfgFangRadius, TextCfgImpAufl})
        feld->installEventFilter(this);
    ButZielPfad = std::make_unique<ModClass::ClassStdButton>(CButZielPfad, this);
    ModClass::ButtonVerdrahten(*ButZielPfad, [this] { CButZielPfad_MouseUp(); });
    ButImportieren = std::make_unique<ModClass::ClassStdButton>(CButImportieren, this);
    ButImportieren->setCaption(QStringLiteral("Import"));
    ModClass::ButtonVerdrahten(*ButImportieren, [this] { CButImportieren_MouseUp(); });
    for (int i = 0; i < 2; ++i) {
        IcoVorgRichtung[size_t(i)] =
            std::make_unique<ModClass::ClassStdIcon>(CIcoVorgRichtung[size_t(i)], this, 27 + i, -1);
        ModClass::IconVerdrahten(*IcoVorgRichtung[size_t(i)], [this, i] { CIcoVorgRichtung_MouseUp(i); });
    }
    CanvVorschau->MouseMove = [this](int x, int y) { CanvVorschau_MouseMove(x, y); };
    TextBeschreibung->installEventFilter(this);
    connect(TextBeschreibung, &QTextEdit::textChanged, this, [this] { TextBeschreibung_TextChanged(); });
}

Canvas* Container_Datei::KnopfErstellen(const char* name, const QRect& r, int tmp, int tmpBreite, const char* tmpText)
{
    // A canvas button lies on the page (its button object makes the page its
    // parent anyway) with its placeholder label on it until the page opens.
    Canvas* c = CanvasNeu(this, this, name, r);
    LabTmp[size_t(tmp)] = Label(this, c, QStringLiteral("LabTmp(%1)").arg(tmp), {r.x(), r.y(), tmpBreite, 20}, tmpText);
    return c;
}

void Container_Datei::StartPosErstellen(int i, int l, int t, bool an)
{
    auto* r = new QRadioButton(CanvStartPunkt);
    r->setObjectName(QStringLiteral("OptStartPos(%1)").arg(i));
    Platz(this, r, l, t, 17, 20);
    r->setChecked(an);
    OptStartPos[size_t(i)] = r;
}

void Container_Datei::HooksInstallieren()
{
    auto& h = Kavel::Seiten::Hooks.Datei;
    // The list always takes a project at its top.
    h.DateiEinsort = [this](const QString& pfad, const QString& name, bool) {
        QString p = pfad;
        QString n = name;
        DateiEinsort(p, n);
    };
    // A project the save kept beside a file changed elsewhere is the open one.
    ModDiverses::Anzeige.PrjEinsort = [this](const QString& datei) {
        QString ordner;
        QString name;
        ModDiverses::PrjDateiZerlegen(datei, ordner, name);
        DateiEinsort(ordner, name);
        TitelSetzen(ModDiverses::FensterTitel());
    };
    h.KopiereFortschrittAnz = [this](int32_t code, const QString& text) { KopiereFortschrittAnz(code, text); };
    h.DatenAnzeigen = [this] { DatenAnzeigen(); };
    h.SpracheEinstellen = [this] { SpracheEinstellen(); };
    ModClass::PrjSeiten.ProjektAnzeigen.Hinzufuegen(this,
                                                   [this](const ModClass::PrjAnzeige& a) { ProjektAnzeigen(a); });

    mEscUhr = new QTimer(this);
    mEscUhr->setInterval(30);
    connect(mEscUhr, &QTimer::timeout, this, [this] {
        if (mKopierer && KeyState::TasteUnten(53))
            mKopierer->Abbruch = true;
    });
}

void Container_Datei::Event_Opening()
{
    // The controls' own opening steps come first.
    for (QLabel* lab : LabCap)
        CaptionFont(lab);
    for (QLabel* lab : Label1)
        CaptionFont(lab);
    for (QRadioButton* r : OptStartPos)
        CaptionFont(r);
    CaptionFont(TextBackKopiert);
    CaptionFont(TextBackGesamt);
    CaptionFont(ChkDrehenErlaubt);
    CaptionFont(TextBeschreibung);
    CaptionFont(ListLtzDatei);
    // The start-point frame lies on the page itself, where it was.
    const QPoint p = CanvStartPunkt->mapTo(this, QPoint(0, 0));
    CanvStartPunkt->ContainerSetzen(this);
    CanvStartPunkt->move(p);
    // Centred over the preview, 60 pixels in from either side: wide enough
    // for the wait text of either language in its large font.
    LabAugenblick->setGeometry(CanvVorschau->x() + 60, LabAugenblick->y(), CanvVorschau->width() - 120,
                               LabAugenblick->height());
    mBreiteSetzen = true;
    mLtzModell->Neuladen();
    mBreiteSetzen = false;
    setCol1Width(50);

    // 1. The placeholders go, highest first.
    for (int i = 8; i >= 0; --i) {
        delete LabTmp[size_t(i)];
        LabTmp[size_t(i)] = nullptr;
    }
    // 2. The program's fonts and colours.
    ModContCls::InitContainer(this);
    // 3.-4. The wait label in the middle of the preview, hidden.
    LabAugenblick->move(LabAugenblick->x(), 400);
    Augenblick(false);
    // 5. The backup line shows the destination.
    KopiereFortschrittAnz(-2, QString());
}

void Container_Datei::Augenblick(bool zeigen)
{
    CanvVorschau->setVisible(!zeigen);
    LabAugenblick->setVisible(zeigen);
    JetztZeigen(this);
}

void Container_Datei::TitelSetzen(const QString& titel)
{
    // A forced end names no project in a window about to go: its display
    // may be gone, and a title set on it then would end the process inside
    // the end (the display's library exits at the first request it cannot
    // send), before the run log is written and the rest kept.
    if (ModDiverses::EndeErzwungen)
        return;
    if (QWidget* fenster = window(); fenster && fenster != this)
        fenster->setWindowTitle(titel);
}

void Container_Datei::SpracheEinstellen()
{
    auto text = [](const char* de, const char* en) { return Sprache(QString::fromUtf8(de), QString::fromUtf8(en)); };
    Grp[0]->setTitle(text("Projekt", "Project"));
    Grp[1]->setTitle(text("Letzte Projekte", "Last Projects"));
    Grp[2]->setTitle(text("Importieren", "Importing"));
    Grp[5]->setTitle(text("Datensicherung", "Backup"));
    GrpBeschreibung->setTitle(text("Beschreibung", "Description"));
    ButPrjLaden->setCaption(text("Öffnen", "Open"));
    ButPrjNeu->setCaption(text("Neu (Leer)", "New (Empty)"));
    ButPrjSpeichern->setCaption(text("Speichern als", "Save as"));
    ButPrjLoeschen->setCaption(text("Löschen", "Delete"));
    ButPrjEntfernen->setCaption(text("Entfernen", "Remove"));
    ButPrjListeLeeren->setCaption(text("Liste Leeren", "Remove all"));
    ButZielPfad->setCaption(text("Ziel-Pfad", "Destination"));
    ChkDrehenErlaubt->setText(text("Drehen erlauben", "Allow turning"));
    LabCap[0]->setText(text("Bevorzugte Startposition", "Preferred starting pos."));
    LabCap[1]->setText(text("Fräsrichtung", "Mill direction"));
    LabCap[2]->setText(text("Ränder", "Borders"));
    LabCap[3]->setText(text("Fang-Radius", "Catch area"));
    LabCap[4]->setText(text("Auflösung", "Resolution"));
    LabCap[5]->setText(text("Gesamt", "Total"));
    LabCap[6]->setText(text("Kopiert", "Copied"));
    LabCap[7]->setText(text("Nur offene Pfade", "Only open paths"));
    LabAugenblick->setText(text("Augenblick ...", "Please wait ..."));
    mLtzModell->KopfSetzen(0, text("Prj-Pfad", "Prj-Path"));
    KopiereBackText = text("Ziel : ", "Destination : ") + ModDiverses::BackupPath;
    JetztZeigen(CanvBackText);
}

bool Container_Datei::BeschreibungNimmtTaste(const QKeyEvent& k)
{
    // A held key repeats, wherever the keyboard is by then. Held while the
    // keyboard came to the description (a click, a page shown, a control
    // given the focus by the program), its repeats would be typed here,
    // Return each a new line taken into the project keystroke by keystroke,
    // ahead of what is typed next. Only the repeats of a key whose press the
    // description saw are typed.
    if (mWiederholungen.Wiederholung(k))
        return k.key() == mBeschreibungTaste;
    if (k.type() == QEvent::KeyPress)
        mBeschreibungTaste = k.key();
    return true;
}

bool Container_Datei::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type typ = e->type();
    if (typ == QEvent::KeyRelease && o == TextBeschreibung)
        return !BeschreibungNimmtTaste(*static_cast<QKeyEvent*>(e));
    if (typ != QEvent::FocusIn && typ != QEvent::FocusOut && typ != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);

    if (const int feld = FeldIndex(o); feld >= 0) {
        if (typ == QEvent::FocusIn) {
            Feld_FocusReceived(feld);
        } else if (typ == QEvent::FocusOut) {
            Feld_FocusLost(feld);
        } else {
            auto* k = static_cast<QKeyEvent*>(e);
            // The Tab key is typed into the field.
            if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) {
                static_cast<QLineEdit*>(o)->insert(QStringLiteral("\t"));
                return true;
            }
            return Feld_KeyDown(feld, KeyState::TastenText(*k));
        }
        return false;
    }

    // Radio buttons, the check box and the description: the focus flag; the
    // description also commits on focus loss and takes Escape.
    if (typ == QEvent::FocusIn) {
        ModDiverses::KeyFokus = true;
        if (o == TextBeschreibung)
            mBeschreibungTaste = 0;
    } else if (typ == QEvent::FocusOut) {
        if (o == TextBeschreibung) {
            QTextCursor c = TextBeschreibung->textCursor();
            c.clearSelection();
            TextBeschreibung->setTextCursor(c);
        }
        ModDiverses::KeyFokus = false;
    } else if (o == TextBeschreibung && !BeschreibungNimmtTaste(*static_cast<QKeyEvent*>(e))) {
        return true;
    } else if (o == TextBeschreibung && KeyState::TastenText(*static_cast<QKeyEvent*>(e)) == QString(QChar(27))) {
        if (QWidget* f = QApplication::focusWidget())
            f->clearFocus();
        DatenAnzeigen();
        return true;
    }
    return false;
}

// The group page: its controls, the group list, the name field and the
// group display.
#include "pages/edit/Container_Gruppe.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModEingabe.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "pages/edit/PfadSeite.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;
using namespace PfadSeite;

namespace {

QLabel* NeuesLabel(QWidget* eltern, QWidget* seite, const QString& text, int x, int y, int b, Qt::Alignment a)
{
    auto* l = new QLabel(text, eltern);
    Platzieren(l, seite, x, y, b, 20);
    l->setAlignment(a | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QLineEdit* NeuesTextFeld(QWidget* eltern, QWidget* seite, int x, int y, int b)
{
    QLineEdit* f = NeuesFeld(eltern, seite, x, y, b, 22);
    FeldFarben(f, Qt::black, Qt::white);
    return f;
}

}

Container_Gruppe::Container_Gruppe(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);

    Grp[0] = new QGroupBox(QStringLiteral("Funktionen"), this);
    Grp[0]->setGeometry(0, 0, 125, 45);
    CButSpezWahl = NeueCanvas(Grp[0], this, 18, 18, 90, 20);

    Grp[1] = new QGroupBox(QStringLiteral("Gruppen"), this);
    Grp[1]->setGeometry(0, 50, 125, 416);
    TextGrpName = NeuesTextFeld(Grp[1], this, 5, 136, 115);
    // A group's name is kept on one line of the project file.
    ModEingabe::EinzeiligMachen(TextGrpName);
    LabCap[0] = NeuesLabel(Grp[1], this, QStringLiteral("Name"), 13, 116, 65, Qt::AlignLeft);
    ListGruppe = new QListWidget(this);
    ListGruppe->setGeometry(2, 304, 121, 155);
    ListGruppe->setSelectionMode(QAbstractItemView::SingleSelection);
    ListGruppe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListGruppe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListGruppe->setDragDropMode(QAbstractItemView::NoDragDrop);
    ListGruppe->setUniformItemSizes(true);
    ListGruppe->setContextMenuPolicy(Qt::NoContextMenu);
    TextSkalieren = NeuesTextFeld(Grp[1], this, 66, 255, 54);
    CButGrpNeu = NeueCanvas(Grp[1], this, 18, 68, 90, 20);
    CButGrpLoeschen = NeueCanvas(Grp[1], this, 18, 93, 90, 20);
    CButSkalieren = NeueCanvas(Grp[1], this, 5, 256, 58, 20);
    CButDrehen = NeueCanvas(Grp[1], this, 5, 226, 115, 20);
    TextGrpPos[0] = NeuesTextFeld(Grp[1], this, 65, 170, 55);
    TextGrpPos[1] = NeuesTextFeld(Grp[1], this, 65, 195, 55);
    LabCap[3] = NeuesLabel(Grp[1], this, QStringLiteral("Y"), 5, 195, 39, Qt::AlignRight);
    LabCap[2] = NeuesLabel(Grp[1], this, QStringLiteral("Pos. X"), 5, 170, 39, Qt::AlignRight);
    // The list lies over the frame's lower part and belongs to the page.
    ListGruppe->raise();

    ButSpezWahl = Knopf(CButSpezWahl, Grp[0], 1, [this] { CButSpezWahl_MouseUp(); });
    ButGrpNeu = Knopf(CButGrpNeu, Grp[1], 2, [this] { CButGrpNeu_MouseUp(); });
    ButGrpLoeschen = Knopf(CButGrpLoeschen, Grp[1], 0, [this] { CButGrpLoeschen_MouseUp(); });
    ButSkalieren = Knopf(CButSkalieren, Grp[1], 0, [this] { CButSkalieren_MouseUp(); });
    ButDrehen = Knopf(CButDrehen, Grp[1], 1, [this] { CButDrehen_MouseUp(); });

    // The keyboard runs through the frame's fields in this order.
    setTabOrder(TextGrpName, ListGruppe);
    setTabOrder(ListGruppe, TextSkalieren);
    setTabOrder(TextSkalieren, TextGrpPos[0]);
    setTabOrder(TextGrpPos[0], TextGrpPos[1]);

    for (QLineEdit* f : {TextGrpName, TextSkalieren, TextGrpPos[0], TextGrpPos[1]})
        f->installEventFilter(this);
    connect(ListGruppe, &QListWidget::itemPressed, this,
            [this](QListWidgetItem* it) { ListGruppe_CellPressed(int32_t(ListGruppe->row(it))); });
    connect(TextSkalieren, &QLineEdit::textChanged, this, [this] { TextSkalieren_TextChanged(); });

    // Help drops: the group help everywhere, the special functions' own on
    // their button.
    for (QWidget* w : std::initializer_list<QWidget*>{TextGrpName, ListGruppe, TextSkalieren, CButGrpNeu,
                                                      CButGrpLoeschen, CButSkalieren, CButDrehen, TextGrpPos[0],
                                                      TextGrpPos[1]})
        ModDiverses::HilfeCodeSetzen(w, 34);
    ModDiverses::HilfeCodeSetzen(CButSpezWahl, 39);

    // The displays and hooks the page serves.
    ModClass::PrjSeiten.GruppeAnzeigen.Hinzufuegen(this, [this](const ModClass::GrpAnzeige& a) { GruppeAnzeigen(a); });
    ModClass::PrjSeiten.WkzBereichListen.Hinzufuegen(this, [this] { ListeFuellen(); });
    Hooks.Bearb.GruppeSprache = [this] { SpracheEinstellen(); };
    Hooks.Bearb.ButSpezWahlCap = [this](const QString& name) { ButSpezWahl->setCaption(name); };
    if (auto* z = ModContCls::ContZeich)
        z->FktSchiebeGruppe = [this](ModDiverses::enMaus code, QPainter* g) { FktSchiebeGruppe(code, g); };
}

Container_Gruppe::~Container_Gruppe()
{
    for (QLineEdit* f : {TextGrpName, TextSkalieren, TextGrpPos[0], TextGrpPos[1]})
        f->removeEventFilter(this);
    if (ModContCls::ContGruppe == this)
        ModContCls::ContGruppe = nullptr;
    ModClass::PrjSeiten.GruppeAnzeigen.Entfernen(this);
    ModClass::PrjSeiten.WkzBereichListen.Entfernen(this);
    Hooks.Bearb.GruppeSprache = {};
    Hooks.Bearb.ButSpezWahlCap = {};
    if (auto* z = ModContCls::ContZeich)
        z->FktSchiebeGruppe = nullptr;
}

void Container_Gruppe::Event_Opening()
{
    CDimKontur = std::make_shared<ModClass::ClassMinMax>();
    CDimFrsPfad = std::make_shared<ModClass::ClassMinMax>();
    CDimFrsBahn = std::make_shared<ModClass::ClassMinMax>();
    ModContCls::InitContainer(this);
}

void Container_Gruppe::SpracheEinstellen()
{
    ButGrpNeu->setCaption(Sprache(QStringLiteral("Neu"), QStringLiteral("New")));
    ButGrpLoeschen->setCaption(Sprache(QStringLiteral("Löschen"), QStringLiteral("Delete")));
    ButDrehen->setCaption(Sprache(QStringLiteral("Drehen/Spiegeln"), QStringLiteral("Rotate/Mirroring")));
    ButSkalieren->setCaption(Sprache(QStringLiteral("Skalieren"), QStringLiteral("Scaling")));
    Grp[0]->setTitle(Sprache(QStringLiteral("Funktionen"), QStringLiteral("Functions")));
    Grp[1]->setTitle(Sprache(QStringLiteral("Gruppen"), QStringLiteral("Groups")));
}

void Container_Gruppe::ErsteGruppe()
{
    const auto prj = ModContCls::CPrj;
    if (prj && prj->LastGrp() >= 1)
        ModContCls::CAktGrp = prj->ClsGrp[1];
    else
        ModContCls::CAktGrp.reset();
}

void Container_Gruppe::GruppeAnzeigen(const ModClass::GrpAnzeige& a)
{
    for (QLineEdit* f : {TextGrpName, TextGrpPos[0], TextGrpPos[1]})
        FeldFarben(f, a.TextFarbe, f->palette().color(QPalette::Base));
    if (a.ListGruppeZeile >= 0 && a.ListGruppeZeile < ListGruppe->count())
        ListGruppe->setCurrentRow(a.ListGruppeZeile);
    TextGrpPos[0]->setText(a.TextGrpPosX);
    TextGrpPos[1]->setText(a.TextGrpPosY);
    ButSpezWahl->setCaption(a.ButSpezWahlCap);
    ButGrpLoeschen->setEnabled(a.LoeschenEna);
    TextGrpName->setEnabled(a.LoeschenEna);
    TextGrpName->setText(a.TextGrpName);
    ButSkalieren->setEnabled(a.GeometrieEna);
    TextSkalieren->setEnabled(a.GeometrieEna);
    TextGrpPos[0]->setEnabled(a.GeometrieEna);
    TextGrpPos[1]->setEnabled(a.GeometrieEna);
    // Setting the text brings the scale button's state from the text.
    TextSkalieren->setText(a.TextSkalieren);
    TextSkalieren_TextChanged();
}

void Container_Gruppe::ListeFuellen()
{
    const auto prj = ModContCls::CPrj;
    ListGruppe->clear();
    if (!prj)
        return;
    for (const auto& g : prj->ClsGrp) {
        auto* it = new QListWidgetItem(g ? g->GrpName : QString(), ListGruppe);
        it->setSizeHint(QSize(0, 22));
    }
    if (const auto& akt = ModContCls::CAktGrp; akt && akt->GrpNr >= 0 && akt->GrpNr < ListGruppe->count())
        ListGruppe->setCurrentRow(akt->GrpNr);
}

// ---- group list and name ----

bool Container_Gruppe::ListGruppe_CellPressed(int32_t zeile)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || zeile < 0 || zeile > prj->LastGrp() || !prj->ClsGrp[size_t(zeile)])
        return false;
    const auto grp = prj->ClsGrp[size_t(zeile)];
    ModContCls::CAktGrp = grp;
    const int32_t p = grp->SucheErstenPfad();
    if (p >= 0 && p <= prj->LastPfad() && prj->ClsPfad[size_t(p)])
        ModContCls::CAktPfad = prj->ClsPfad[size_t(p)];
    grp->DatenAnzeigen(true);
    ModZeich::Anzeigen();
    FokusWeg();
    return false;
}

void Container_Gruppe::TextGrpName_FocusReceived()
{
    ModDiverses::KeyFokus = true;
}

void Container_Gruppe::TextGrpName_FocusLost()
{
    TextGrpName->deselect();
    const auto grp = ModContCls::CAktGrp;
    const bool bearbeitet = ModDiverses::KeyFokus;
    ModDiverses::KeyFokus = false;
    if (!bearbeitet || !grp || TextGrpName->text() == grp->GrpName)
        return;
    // A longer name is a longer line of the file: beyond what the project can
    // hold, the field shows the name kept.
    ModClass::ClassPrj::Umfang zuwachs;
    zuwachs.Bytes = TextGrpName->text().toUtf8().size() - grp->GrpName.toUtf8().size();
    if (const auto prj = ModContCls::CPrj; prj && !prj->ZuwachsErlaubt(zuwachs)) {
        TextGrpName->setText(grp->GrpName);
        return;
    }
    grp->GrpName = TextGrpName->text();
    ModDiverses::PrjGeandert = true;
    grp->DatenAnzeigen(true);
}

bool Container_Gruppe::TextGrpName_KeyDown(const QString& taste)
{
    if (taste == ModDiverses::KeyStrCR) {
        // Stores the name and stays in the field.
        FokusWeg();
        TextGrpName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A name is never read as a number: "+" and "-" are typed as they are.
    return EscapeZeigtGruppe(taste);
}

bool Container_Gruppe::EscapeZeigtGruppe(const QString& taste)
{
    if (taste != ModDiverses::KeyStrESC)
        return false;
    FokusWeg();
    if (auto g = ModContCls::CAktGrp)
        g->DatenAnzeigen(true);
    return true;
}

// ---- event routing ----

int32_t Container_Gruppe::PosIndex(QObject* obj) const
{
    for (size_t i = 0; i < TextGrpPos.size(); ++i)
        if (TextGrpPos[i] == obj)
            return int32_t(i);
    return -1;
}

bool Container_Gruppe::eventFilter(QObject* obj, QEvent* e)
{
    const auto typ = e->type();
    if (typ == QEvent::ContextMenu)
        return true;
    if (typ != QEvent::FocusIn && typ != QEvent::FocusOut && typ != QEvent::KeyPress)
        return QWidget::eventFilter(obj, e);
    const QString taste =
        typ == QEvent::KeyPress ? KeyState::TastenText(*static_cast<QKeyEvent*>(e)) : QString();
    if (const int32_t i = PosIndex(obj); i >= 0) {
        if (typ == QEvent::FocusIn)
            TextGrpPos_FocusReceived(i);
        else if (typ == QEvent::FocusOut)
            TextGrpPos_FocusLost(i);
        else if (TextGrpPos_KeyDown(i, taste))
            return true;
    } else if (obj == TextGrpName) {
        if (typ == QEvent::FocusIn)
            TextGrpName_FocusReceived();
        else if (typ == QEvent::FocusOut)
            TextGrpName_FocusLost();
        else if (TextGrpName_KeyDown(taste))
            return true;
    } else if (obj == TextSkalieren) {
        if (typ == QEvent::FocusIn)
            TextSkalieren_FocusReceived();
        else if (typ == QEvent::FocusOut)
            TextSkalieren_FocusLost();
        else if (TextSkalieren_KeyDown(taste))
            return true;
    }
    return QWidget::eventFilter(obj, e);
}

namespace GruppeSeite {

QString GruppenName(const QString& pfad)
{
    return ModEingabe::Einzeilig(ModDiverses::NameOhneExt(pfad.section(QLatin1Char('/'), -1)));
}

}

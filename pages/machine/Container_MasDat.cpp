// The machine data page: controls, captions and enabling, and what the
// controller link writes into it.
#include "pages/machine/Container_MasDat.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/LinkSeiten.h"
#include "pages/machine/MaschUnterSeiten.h"

#include <QHeaderView>
#include <algorithm>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

Container_MasDat::Container_MasDat(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    ControlsErstellen();

    MaschSeiten::UnterSeiten.MasDatHand = [this](bool hand) { setGrpMaschDatEna(!hand); };
    ModClass::MaschSeiten.MaschAnzeigen.Hinzufuegen(this, [this](const ModClass::MaschAnzeige&) { DatenAnzeigen(); });
    Hooks.Maschine.MasDatSprache = [this] { SpracheEinstellen(); };
    auto& s = ModMaschine::Seite;
    s.ComWahlEnable = [this](bool v) { mButComWahl->setEnabled(v); };
    s.ComWahlKeinePorts = [this] { mButComWahl->setCaption(QStringLiteral("? ? ? ?")); };
    s.ConfFehlerText = [this](const QString& t) { mTextConfFehler->setText(t); };
    s.LattePandaCaption = [this](const QString& t) { mChkLattePanda->setText(t); };
}

Container_MasDat::~Container_MasDat()
{
    if (ModContCls::ContMasDat == this)
        ModContCls::ContMasDat = nullptr;
    MaschSeiten::UnterSeiten.MasDatHand = nullptr;
    ModClass::MaschSeiten.MaschAnzeigen.Entfernen(this);
    Hooks.Maschine.MasDatSprache = nullptr;
    auto& s = ModMaschine::Seite;
    s.ComWahlEnable = nullptr;
    s.ComWahlKeinePorts = nullptr;
    s.ConfFehlerText = nullptr;
    s.LattePandaCaption = nullptr;
}

QGroupBox* Container_MasDat::GrpMaschDat(int32_t index) const
{
    return index == 0 || index == 2 ? mGrpMaschDat[size_t(index)] : nullptr;
}

void Container_MasDat::ControlsErstellen()
{
    // The axis table: row 0 is its own heading, so the list box shows none.
    mListDat = new QTableWidget(Zeilen, 5, this);
    mListDat->setGeometry(5, 137, 417, 288);
    mListDat->horizontalHeader()->hide();
    mListDat->verticalHeader()->hide();
    mListDat->verticalHeader()->setMinimumSectionSize(1);
    mListDat->verticalHeader()->setDefaultSectionSize(22);
    const std::array<int, 4> breiten{120, 70, 70, 70};
    for (int i = 0; i < 4; ++i)
        mListDat->setColumnWidth(i, breiten[size_t(i)]);
    mListDat->horizontalHeader()->setStretchLastSection(true);
    mListDat->setShowGrid(true);
    mListDat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListDat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No row is ever shown selected, and the table never holds the focus:
    // its cells are edited in the page's own cell editor.
    mListDat->setSelectionMode(QAbstractItemView::NoSelection);
    mListDat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mListDat->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < Zeilen; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem;
            it->setTextAlignment(c == 0 ? Qt::AlignRight | Qt::AlignVCenter
                                        : c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            mListDat->setItem(r, c, it);
        }
    // Row 0 is the heading: the axis letters on light grey.
    for (int c = 0; c < 5; ++c)
        mListDat->item(0, c)->setBackground(QColor(224, 224, 224));
    for (int a = 0; a < 3; ++a)
        mListDat->item(0, a + 1)->setText(QString(QChar(u'X' + a)));
    // The step frequencies follow from the feeds: grey, never edited.
    for (int r : {6, 8, 10}) {
        for (int c = 1; c < 5; ++c)
            mListDat->item(r, c)->setForeground(QColor(128, 128, 128));
        mListDat->item(r, 4)->setText(QStringLiteral("Hz"));
    }

    // The upload's status line stays at the bottom edge.
    mTextConfFehler = new QLineEdit(this);
    mTextConfFehler->setGeometry(5, 439, 417, 22);
    mTextConfFehler->setReadOnly(true);
    QPalette pal = mTextConfFehler->palette();
    pal.setColor(QPalette::Text, Qt::black);
    mTextConfFehler->setPalette(pal);

    // Positions inside a group are the page's, less the group's corner.
    auto* port = new QGroupBox(QStringLiteral("Schnittstelle"), this);
    port->setGeometry(5, 5, 95, 120);
    mGrpMaschDat[0] = port;
    mCButComWahl = new Canvas(port);
    mCButComWahl->setGeometry(QRect(10, 33, 85, 20).translated(-5, -5));
    mCButComWahl->setFocusPolicy(Qt::NoFocus);
    mButComWahl = std::make_unique<ModClass::ClassStdButton>(mCButComWahl, port);
    mButComWahl->setMenuStyle(1);

    auto* zub = new QGroupBox(QStringLiteral("Zubehör"), this);
    zub->setGeometry(290, 5, 130, 120);
    mGrpMaschDat[2] = zub;
    // Written by the controller link only; never shown, ticked or read.
    mChkLattePanda = new QCheckBox(QStringLiteral("LattePanda"), zub);
    mChkLattePanda->setGeometry(QRect(300, 29, 119, 20).translated(-290, -5));
    mChkLattePanda->setEnabled(false);
    mChkLattePanda->hide();

    TabelleEinrichten();
}

void Container_MasDat::Event_Opening()
{
    ModContCls::InitContainer(this);
    // A read-only status line reads as such.
    QPalette pal = mTextConfFehler->palette();
    pal.setColor(QPalette::Base, QColor(224, 224, 224));
    mTextConfFehler->setPalette(pal);
    for (QWidget* w : {static_cast<QWidget*>(mListDat), static_cast<QWidget*>(mCButComWahl),
                       static_cast<QWidget*>(mTextConfFehler), static_cast<QWidget*>(mChkLattePanda)})
        w->setAcceptDrops(true);
}

void Container_MasDat::SpracheEinstellen()
{
    mGrpMaschDat[0]->setTitle(Sprache(QStringLiteral("Schnittstelle"), QStringLiteral("Port to Machine")));
    mGrpMaschDat[2]->setTitle(Sprache(QStringLiteral("Zubehör"), QStringLiteral("Accessories")));
    struct Zeile {
        int row;
        const char* de;
        const char* en;
    };
    static constexpr std::array<Zeile, 10> captions{{
        {0, "Achse", "Axis"},
        {1, "Verfahrweg", "Traverse"},
        {2, "Steigung", "Thread lead"},
        {3, "Schritte/Umdr.", "Steps/Revolution"},
        {4, "Beschleunigung", "Accelerate"},
        {5, "Start-Vorschub", "Feedrate Start"},
        {7, "Eil-Vorschub", "Feedrate Quickly"},
        {9, "Referenz-Vorschub", "Feedrate Homing"},
        {11, "Drehrichtung", "Rotation direction"},
        {12, "Referenz-Position", "Homing position"},
    }};
    for (const auto& z : captions)
        mListDat->item(z.row, 0)->setText(Sprache(QString::fromUtf8(z.de), QString::fromUtf8(z.en)));
    const QString mm = QStringLiteral("mm");
    const QString mmUmdr = Sprache(QStringLiteral("mm/Umdr"), QStringLiteral("mm/rev"));
    const QString mmSek = Sprache(QStringLiteral("mm/Sek"), QStringLiteral("mm/sec"));
    for (auto [row, einheit] : std::array<std::pair<int, QString>, 6>{
             {{1, mm}, {12, mm}, {2, mmUmdr}, {5, mmSek}, {7, mmSek}, {9, mmSek}}})
        mListDat->item(row, 4)->setText(einheit);
    // The machine refills the table and the other machine pages in the new
    // language.
    if (auto m = ModContCls::CMas)
        m->DatenAnzeigen();
}

void Container_MasDat::DatenAnzeigen()
{
    const auto m = ModContCls::CMas;
    if (!m)
        return;
    // Edited values show every digit they hold, so that a cell left without
    // typing stores what it held.
    using ModEingabe::Fmt1Genau;
    mButComWahl->setCaption(m->ComName);
    for (size_t i = 0; i < 3; ++i) {
        const int c = int(i) + 1;
        auto setze = [&](int row, const QString& t) { mListDat->item(row, c)->setText(t); };
        setze(1, Fmt1Genau(m->VerfahrWegMax[i]));
        setze(2, ModEingabe::Fmt3(m->Steigung[i]));
        setze(3, QString::number(m->StepsUmdr[i]));
        setze(4, QString::number(m->Beschleunig[i]));
        setze(5, Fmt1Genau(m->VorschStart[i]));
        setze(6, QString::number(m->FreqStart[i]));
        setze(7, Fmt1Genau(m->VorschEil[i]));
        setze(8, QString::number(m->FreqEil[i]));
        setze(9, Fmt1Genau(m->VorschRef[i]));
        setze(10, QString::number(m->FreqRef[i]));
        // A stored direction outside the list shows nothing rather than
        // reading past it.
        setze(11, ModEingabe::TxtDrehRicht.value(m->DrehRichtung[i]));
        setze(12, ModEingabe::Fmt2(int32_t(std::clamp<int64_t>(int64_t(m->VerfahrWegMax[i]) * m->RefPosEcke[i],
                                                                INT32_MIN, INT32_MAX))));
    }
}

void Container_MasDat::setGrpMaschDatEna(bool v)
{
    mGrpEna = v;
    mGrpMaschDat[0]->setEnabled(v);
    mGrpMaschDat[2]->setEnabled(v);
    mButComWahl->setEnabled(v);
    mListDat->setEnabled(v);
    // The check box stays disabled: the group's enabling does not reach it.
    mChkLattePanda->setEnabled(false);
}

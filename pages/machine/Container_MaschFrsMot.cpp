// The drives page: controls, captions, the display of the machine and of the
// drive shown, the drive tabs, correction type, offsets, start modes and the
// spindle-running input's level sense.
#include "pages/machine/Container_MaschFrsMot.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/FeldDrop.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/ClassSlider.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMaschineText.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "core/Wertebereich.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "pages/machine/Container_Maschine.h"
#include "pages/machine/MaschUnterSeiten.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

const QColor FarbeGewaehlt(0x40, 0xE0, 0xD0);
const QColor FarbeNormal(0xE0, 0xE0, 0xE0);
const QColor FarbeHinweis(0xFF, 0x80, 0x40);
const QColor FarbeHinweisText(0xF8, 0x18, 0x18);

// What the offset fields take, as the tooltip and the message about a
// value beyond it say.
QString OffsetBereichText()
{
    return Sprache(QStringLiteral("Offset XY zur Spindel: erlaubt sind %1 bis %2 mm."),
                   QStringLiteral("Offset XY to spindle: %1 to %2 mm are allowed."))
        .arg(ModEingabe::Fmt2(ModBereich::MotOffset.Min), ModEingabe::Fmt2(ModBereich::MotOffset.Max));
}

void TextFarbe(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Hands every event of the program to a check, passing all of them on.
class EreignisWache : public QObject {
public:
    explicit EreignisWache(std::function<void(QObject*, QEvent*)> pruefen) : mPruefen(std::move(pruefen)) {}
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        mPruefen(obj, e);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> mPruefen;
};

// The level cells of the input list, drawn from the inputs as they are now,
// and the drop arrow of row 0's function cell.
class EingPegelDelegate : public QStyledItemDelegate {
public:
    EingPegelDelegate(const Container_MaschFrsMot* seite, QObject* parent) : QStyledItemDelegate(parent), mSeite(seite) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::paint(p, o, i);
        if (i.column() == 0) {
            const size_t farbe = size_t(std::clamp(mSeite->Pegel(i.row()), 0, 2));
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(ModDiverses::PinFillCol.at(farbe));
            p->drawRoundedRect(QRectF(o.rect.adjusted(3, 3, -3, -3)), 5, 5);
            p->restore();
        } else if (i.column() == 2 && i.row() == 0) {
            QImage bild(o.rect.size(), QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            {
                QPainter g(&bild);
                ModZeich::ZeichneDropPfeil(g, -1);
            }
            p->drawImage(o.rect.topLeft(), bild);
        }
    }

private:
    const Container_MaschFrsMot* mSeite;
};

// Places w at a rectangle given in page coordinates, whatever its parent.
void Platzieren(QWidget* w, QWidget* seite, const QRect& r)
{
    QPoint ecke(0, 0);
    for (QWidget* p = w->parentWidget(); p && p != seite; p = p->parentWidget())
        ecke += p->pos();
    w->setGeometry(r.translated(-ecke));
}

}

Container_MaschFrsMot::Container_MaschFrsMot(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    ControlsErstellen();
    ButtonsVerdrahten();

    ModClass::MotorSeiten.MotorAnzeigen = [this](const ModClass::MotorAnzeige& a) { MotorAnzeigen(a); };
    ModClass::MaschSeiten.MaschAnzeigen.Hinzufuegen(this, [this](const ModClass::MaschAnzeige& a) {
        for (size_t i = 0; i < 2; ++i)
            mButFrsMotAusg[i]->setCaption(a.ButFrsMotAusgCap[i]);
        // Another machine (loaded or created): its drive last used is shown,
        // so no edit here reaches a drive of the former machine.
        if (!AktMot())
            setIndexButMotorTyp(std::clamp(ModMaschine::M_LetzterMotor, 0, 2));
        DatenAnzeigen();
    });
    Hooks.Maschine.MasFrsMotSprache = [this] { SpracheEinstellen(); };
    auto& u = MaschSeiten::UnterSeiten;
    u.FrsMotHand = [this](bool hand) {
        // The laser fires only in hand operation.
        if (!hand)
            mIcoLaser->setEnabled(false);
        setGrpAntriebEna(!hand);
        mGrpTest->setEnabled(hand);
        for (auto& b : mButFrsMotAusg)
            b->setEnabled(hand);
        mSlideAusgDrehz->setEnabled(hand);
        if (auto* m = AktMot())
            m->DatenAnzeigen();
        if (!hand)
            setIndexButFrsMotAusg(0);
    };
    u.FrsMotTabZurueck = [this] { setIndexButMotorTyp(0); };
    auto& s = ModMaschine::Seite;
    s.FrsMotDatenAnzeigen = [this] { DatenAnzeigen(); };
    s.FrsMotAusgTest = [this] { return IndexButFrsMotAusg(); };
    s.EingZelle[1] = [this](int32_t zeile) {
        if (zeile >= 0 && zeile < mListEing->rowCount())
            mListEing->viewport()->update(mListEing->visualRect(mListEing->model()->index(zeile, 0)));
    };
    // The program may end while the beam is on.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { LaserAus(); });
    s.FrsMotAusgTestSetzen = [this](int32_t v) {
        setIndexButFrsMotAusg(v);
        if (v != 2)
            return;
        // The spindle lost its speed during the test: once the input report
        // has been handled, the board gets speed 0 too, so it never keeps a
        // speed that the page shows as off.
        QTimer::singleShot(0, this, [this] {
            if (FrsMotBereit == 0 && ModMaschine::DrvOk)
                TestDrehzahlSenden(0);
            mIcoLaser->setEnabled(false);
        });
    };
}

Container_MaschFrsMot::~Container_MaschFrsMot()
{
    LaserAus();
    if (ModContCls::ContMasFrsMot == this)
        ModContCls::ContMasFrsMot = nullptr;
    ModClass::MotorSeiten.MotorAnzeigen = nullptr;
    ModClass::MaschSeiten.MaschAnzeigen.Entfernen(this);
    Hooks.Maschine.MasFrsMotSprache = nullptr;
    auto& u = MaschSeiten::UnterSeiten;
    u.FrsMotHand = nullptr;
    u.FrsMotTabZurueck = nullptr;
    auto& s = ModMaschine::Seite;
    s.FrsMotDatenAnzeigen = nullptr;
    s.FrsMotAusgTest = nullptr;
    s.FrsMotAusgTestSetzen = nullptr;
    s.EingZelle[1] = nullptr;
}

QGroupBox* Container_MaschFrsMot::GrpEA(int32_t index) const
{
    return index == 2 || index == 3 ? mGrpEA[size_t(index - 2)] : nullptr;
}

QLabel* Container_MaschFrsMot::Lab(int32_t index) const
{
    const auto it = mLab.find(index);
    return it == mLab.end() ? nullptr : it->second;
}

QLabel* Container_MaschFrsMot::NeuLab(int32_t index, const QString& text, QRect r, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    Platzieren(l, this, r);
    if (index >= 0)
        mLab[index] = l;
    return l;
}

void Container_MaschFrsMot::ControlsErstellen()
{
    auto gruppe = [this](const QString& titel, QRect r, QWidget* parent) {
        auto* g = new QGroupBox(titel, parent);
        Platzieren(g, this, r);
        return g;
    };
    auto feld = [this](QRect r, QWidget* parent, bool nurLesen = false) {
        auto* f = new QLineEdit(parent);
        Platzieren(f, this, r);
        f->setContextMenuPolicy(Qt::NoContextMenu);
        if (nurLesen) {
            f->setReadOnly(true);
            f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            f->setFocusPolicy(Qt::NoFocus);
        }
        return f;
    };
    // Canvases belong to the page itself: group enabling does not reach them.
    auto canvas = [this](QRect r) {
        auto* c = new Canvas(this);
        c->setGeometry(r);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };

    // Test group.
    mGrpTest = gruppe(QStringLiteral("Test"), {265, 53, 185, 135}, this);
    NeuLab(4, QStringLiteral("Drehzahl"), {274, 105, 83, 20}, mGrpTest);
    mTextSlidDrehz[0] = feld({276, 157, 45, 22}, mGrpTest, true);
    NeuLab(59, QStringLiteral("1/min"), {326, 157, 40, 20}, mGrpTest);
    mTextSlidDrehz[1] = feld({391, 157, 30, 22}, mGrpTest, true);
    NeuLab(60, QStringLiteral("%"), {426, 157, 15, 20}, mGrpTest);

    // The drive's settings.
    mGrpAntrieb = gruppe(QString(), {5, 0, 250, 455}, this);
    mGrpKorTyp = gruppe(QStringLiteral("KorTyp"), {15, 195, 230, 50}, mGrpAntrieb);
    mGrpOffset = gruppe(QStringLiteral("Offs zum FrsMot"), {15, 255, 230, 50}, mGrpAntrieb);
    NeuLab(58, QStringLiteral("X"), {23, 275, 15, 20}, mGrpOffset);
    mTextOfs[0] = feld({43, 275, 50, 22}, mGrpOffset);
    NeuLab(57, QStringLiteral("Y"), {118, 275, 15, 20}, mGrpOffset);
    mTextOfs[1] = feld({138, 275, 50, 22}, mGrpOffset);
    NeuLab(56, QStringLiteral("mm"), {208, 275, 30, 20}, mGrpOffset);

    // The spindle inputs: level, input, function; two rows, no scrolling.
    mListEing = new QTableWidget(0, 3, this);
    mListEing->setGeometry(15, 378, 230, 67);
    mListEing->verticalHeader()->hide();
    mListEing->verticalHeader()->setMinimumSectionSize(1);
    mListEing->verticalHeader()->setDefaultSectionSize(22);
    mListEing->horizontalHeader()->setFixedHeight(21);
    mListEing->horizontalHeader()->setSectionsClickable(false);
    mListEing->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mListEing->horizontalHeader()->setStretchLastSection(true);
    mListEing->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #E0E0E0; }"));
    mListEing->setColumnWidth(0, 45);
    mListEing->setColumnWidth(1, 80);
    mListEing->setHorizontalHeaderLabels({QStringLiteral("Pegel"), QStringLiteral("Eingang"), QStringLiteral("Funktion")});
    mListEing->setShowGrid(true);
    mListEing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListEing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListEing->setSelectionMode(QAbstractItemView::NoSelection);
    mListEing->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mListEing->setFocusPolicy(Qt::NoFocus);
    mListEing->viewport()->installEventFilter(this);
    mListEing->installEventFilter(this);
    mListEing->setItemDelegate(new EingPegelDelegate(this, mListEing));
    {
        // Black text while usable, grey while not.
        QPalette pal = mListEing->palette();
        pal.setColor(QPalette::Active, QPalette::Text, Qt::black);
        pal.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
        pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
        mListEing->setPalette(pal);
    }

    // Speed range, ramp-up and PWM frequency.
    mGrpDrehzahl = gruppe(QStringLiteral("Drehz"), {15, 50, 230, 135}, mGrpAntrieb);
    NeuLab(53, QStringLiteral("Max."), {25, 66, 30, 20}, mGrpDrehzahl);
    mTextDrehzMaxUpm = feld({65, 66, 50, 22}, mGrpDrehzahl);
    mLabDrzEinheit[0] = NeuLab(-1, QStringLiteral("1/min"), {120, 66, 40, 20}, mGrpDrehzahl);
    NeuLab(52, QStringLiteral("Min."), {25, 96, 30, 20}, mGrpDrehzahl);
    mTextDrehzMinUpm = feld({65, 96, 50, 22}, mGrpDrehzahl);
    mLabDrzEinheit[1] = NeuLab(-1, QStringLiteral("1/min"), {120, 96, 40, 20}, mGrpDrehzahl);
    mTextDrehzMinProz = feld({170, 96, 40, 22}, mGrpDrehzahl, true);
    NeuLab(54, QStringLiteral("%"), {215, 96, 20, 20}, mGrpDrehzahl);
    mLabHochlaufDauer = NeuLab(-1, QStringLiteral("Hochlaufdauer"), {25, 126, 91, 20}, mGrpDrehzahl);
    NeuLab(50, QStringLiteral("Sek."), {215, 131, 30, 20}, mGrpDrehzahl);
    mLabPwmFreq = NeuLab(-1, QStringLiteral("PWM-Frequenz"), {25, 156, 91, 20}, mGrpDrehzahl);
    NeuLab(62, QStringLiteral("kHz"), {215, 156, 30, 20}, mGrpDrehzahl);

    // Start modes with the jumper hint.
    mGrpEA[0] = gruppe(QStringLiteral("FrsStart"), {265, 255, 150, 115}, this);
    mLab1 = NeuLab(-1, QStringLiteral("Jumper"), {357, 270, 50, 20}, mGrpEA[0]);
    mLab1->setAlignment(Qt::AlignCenter);
    const std::array<QString, 3> jumper{QStringLiteral("x  [ D ]"), QStringLiteral("x  [ D ]"),
                                        QStringLiteral("[ E ]  x")};
    for (int i = 0; i < 3; ++i) {
        mLabJumper[size_t(i)] = NeuLab(-1, jumper[size_t(i)], {357, 291 + 25 * i, 50, 20}, mGrpEA[0]);
        mLabJumper[size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    mGrpEA[1] = gruppe(QStringLiteral("LasStart"), {265, 380, 150, 75}, this);

    // Saw direction and laser spot share one place.
    mPageSaegeLaser = new QStackedWidget(this);
    mPageSaegeLaser->setGeometry(10, 315, 240, 67);
    mPageSaegeLaser->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 2; ++i)
        mPageSaegeLaser->addWidget(new QWidget(mPageSaegeLaser));
    mGrpLaserPoint = gruppe(QStringLiteral("Laser"), {15, 315, 230, 50}, mPageSaegeLaser->widget(1));
    mLabLas[0] = NeuLab(-1, QStringLiteral("Breite"), {25, 335, 38, 20}, mGrpLaserPoint);
    mTextDatLaser[0] = feld({65, 335, 45, 22}, mGrpLaserPoint);
    mLabLas[1] = NeuLab(-1, QStringLiteral("Höhe"), {120, 335, 38, 20}, mGrpLaserPoint);
    mTextDatLaser[1] = feld({160, 335, 45, 22}, mGrpLaserPoint);
    NeuLab(63, QStringLiteral("mm"), {208, 335, 30, 20}, mGrpLaserPoint);
    mGrpSaegeRicht = gruppe(QStringLiteral("Erl. Sägericht."), {15, 315, 230, 50}, mPageSaegeLaser->widget(0));
    mPageSaegeLaser->setCurrentIndex(0);

    // The canvas buttons, in front of the groups.
    for (int i = 0; i < 2; ++i)
        mCButFrsMotAusg[size_t(i)] = canvas({275 + 65 * i, 77, 53, 20});
    mCIcoLaser = canvas({406, 73, 32, 29});
    mCSlideAusgDrehz = canvas({275, 127, 165, 25});
    mCButKorTyp = canvas({60, 215, 140, 20});
    for (int i = 0; i < 3; ++i)
        mCButMotorTyp[size_t(i)] = canvas({15 + 77 * i, 18, 75, 20});
    mCButHochlaufDauer = canvas({160, 126, 50, 20});
    mCButPwmFreq = canvas({160, 156, 50, 20});
    for (int i = 0; i < 3; ++i)
        mCButStartFrsMit[size_t(i)] = canvas({275, 291 + 25 * i, 70, 20});
    for (int i = 0; i < 2; ++i)
        mCButStartLasMit[size_t(i)] = canvas({275, 400 + 25 * i, 70, 20});
    mCButSaegeAchse = canvas({30, 337, 95, 20});
    mCButSaegeRicht = canvas({135, 337, 95, 20});

    for (size_t i = 0; i < 3; ++i)
        mButMotorTyp[i] = std::make_unique<ModClass::ClassStdButton>(mCButMotorTyp[i], this);
    for (size_t i = 0; i < 2; ++i)
        mButFrsMotAusg[i] = std::make_unique<ModClass::ClassStdButton>(mCButFrsMotAusg[i], this);
    for (size_t i = 0; i < 3; ++i)
        mButStartFrsMit[i] = std::make_unique<ModClass::ClassStdButton>(mCButStartFrsMit[i], this);
    for (size_t i = 0; i < 2; ++i)
        mButStartLasMit[i] = std::make_unique<ModClass::ClassStdButton>(mCButStartLasMit[i], this);
    auto menuKnopf = [this](Canvas* c) {
        auto b = std::make_unique<ModClass::ClassStdButton>(c, this);
        b->setMenuStyle(1);
        return b;
    };
    mButKorTyp = menuKnopf(mCButKorTyp);
    mButHochLaufDauer = menuKnopf(mCButHochlaufDauer);
    mButPwmFreq = menuKnopf(mCButPwmFreq);
    mButSaegeAchse = menuKnopf(mCButSaegeAchse);
    mButSaegeRicht = menuKnopf(mCButSaegeRicht);
    mSlideAusgDrehz = std::make_unique<ModClass::ClassSlider>(mCSlideAusgDrehz, this);
    mIcoLaser = std::make_unique<ModClass::ClassStdIcon>(mCIcoLaser, this, 51, -1);
    mIcoLaser->setMark(2);
    mIcoLaser->setEnabled(false);
    // Shown only with the laser tab.
    mIcoLaser->canvas()->hide();
    mCIcoLaser->installEventFilter(this);

    for (auto* f : {mTextOfs[0], mTextOfs[1], mTextDrehzMaxUpm, mTextDrehzMinUpm, mTextDatLaser[0], mTextDatLaser[1]}) {
        f->installEventFilter(this);
        ModEingabe::FeldSperren(f, [this] { return Riegel(); });
    }
}

void Container_MaschFrsMot::ButtonsVerdrahten()
{
    // A menu or choice button: locked input greys it under the pointer.
    auto verdrahten = [this](ModClass::ClassStdButton& b, std::function<void()> aktion) {
        Canvas* c = b.canvas();
        c->MouseEnter = [this, &b] {
            if (!Riegel())
                b.setEnabled(false);
            else
                b.setMouseOver(true);
        };
        c->MouseExit = [&b] {
            b.setEnabled(true);
            b.setMouseOver(false);
        };
        c->MouseDown = [](int, int) { return true; };
        c->MouseUp = [aktion = std::move(aktion)](int, int) { aktion(); };
    };
    for (int i = 0; i < 3; ++i)
        ModClass::ButtonVerdrahten(*mButMotorTyp[size_t(i)], [this, i] { CButMotorTyp_MouseUp(i); });
    for (int i = 0; i < 2; ++i)
        ModClass::ButtonVerdrahten(*mButFrsMotAusg[size_t(i)], [this, i] { setIndexButFrsMotAusg(i); });
    Canvas* sl = mCSlideAusgDrehz;
    sl->MouseDown = [this](int x, int) { return mSlideAusgDrehz->MausDown(x); };
    sl->MouseMove = [this](int x, int) { mSlideAusgDrehz->MausMove(x); };
    sl->MouseDrag = [this](int x, int) { CSlideAusgDrehz_MouseDrag(x); };
    sl->MouseUp = [this](int, int) { mSlideAusgDrehz->MausUp(); };
    Canvas* ico = mCIcoLaser;
    ico->MouseEnter = [this] { mIcoLaser->setMouseOver(true); };
    ico->MouseExit = [this] {
        mIcoLaser->setMouseOver(false);
        LaserAus();
    };
    ico->MouseDown = [this](int x, int y) { return CIcoLaser_MouseDown(x, y); };
    ico->MouseDrag = [this](int x, int y) {
        // Off the icon with the button held: the press is over.
        if (!mCIcoLaser->rect().contains(x, y))
            LaserAus();
    };
    ico->MouseUp = [this](int x, int y) { CIcoLaser_MouseUp(x, y); };
    verdrahten(*mButKorTyp, [this] { CButKorTyp_MouseUp(); });
    verdrahten(*mButHochLaufDauer, [this] { CButHochlaufDauer_MouseUp(); });
    verdrahten(*mButPwmFreq, [this] { CButPwmFreq_MouseUp(); });
    // The saw buttons keep the enabling they had when the pointer came.
    for (int w = 0; w < 2; ++w) {
        auto& b = w == 0 ? *mButSaegeAchse : *mButSaegeRicht;
        Canvas* c = b.canvas();
        c->MouseEnter = [this, &b] {
            mSaegeButEna = b.Enabled();
            if (!Riegel())
                b.setEnabled(false);
            else
                b.setMouseOver(true);
        };
        c->MouseExit = [this, &b] {
            b.setEnabled(mSaegeButEna);
            b.setMouseOver(false);
        };
        c->MouseDown = [](int, int) { return true; };
        c->MouseUp = [this, w](int, int) { CButSaege_MouseUp(w); };
    }
    for (int i = 0; i < 3; ++i)
        verdrahten(*mButStartFrsMit[size_t(i)], [this, i] { CButStartFrsMit_MouseUp(i); });
    for (int i = 0; i < 2; ++i)
        verdrahten(*mButStartLasMit[size_t(i)], [this, i] { CButStartLasMit_MouseUp(i); });
}

void Container_MaschFrsMot::Event_Opening()
{
    ModContCls::InitContainer(this);
    mListEing->setRowCount(0);
    mListEing->setRowCount(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            mListEing->setItem(r, c, new QTableWidgetItem);
    // Both panels show their group at the same place.
    mGrpLaserPoint->move(mGrpLaserPoint->x(), mGrpSaegeRicht->y());
    // The saw buttons lie on the page: they follow the panel by hand.
    connect(mPageSaegeLaser, &QStackedWidget::currentChanged, this, [this](int panel) {
        mButSaegeAchse->setVisible(panel == 0);
        mButSaegeRicht->setVisible(panel == 0);
    });
}

void Container_MaschFrsMot::SpracheEinstellen()
{
    for (int i = 0; i < 3; ++i)
        mButMotorTyp[size_t(i)]->setCaption(ModEingabe::TxtMotName.value(i));
    mLab[4]->setText(Sprache(QStringLiteral("Drehzahl"), QStringLiteral("Speed RPM")));
    mLabHochlaufDauer->setText(Sprache(QStringLiteral("Hochlaufdauer"), QStringLiteral("Acceleration")));
    mLab[50]->setText(Sprache(QStringLiteral("Sek."), QStringLiteral("Sec.")));
    mLabPwmFreq->setText(Sprache(QStringLiteral("PWM-Frequenz"), QStringLiteral("PWM-Frequency")));
    mGrpOffset->setTitle(Sprache(QStringLiteral("Offset XY zur Spindel"), QStringLiteral("Offset XY to spindle")));
    // The run adds the offset to every position it sends for this drive.
    mGrpOffset->setToolTip(OffsetBereichText() + u'\n' + Sprache(
        QStringLiteral("Wird zu jeder Position dieses Antriebs addiert: wo die Spindel steht, wenn der Antrieb über "
                       "dem Punkt der Zeichnung steht.\nSitzt der Antrieb 1,5 mm rechts (+X) der Spindel, X = -1.5 "
                       "eingeben."),
        QStringLiteral("Added to every position of this drive: where the spindle stands while the drive is over the "
                       "drawing's point.\nFor a drive 1.5 mm to the right (+X) of the spindle, type X = -1.5.")));
    mGrpKorTyp->setTitle(Sprache(QStringLiteral("Werkzeug-Korrektur"), QStringLiteral("Tool compensation")));
    mGrpSaegeRicht->setTitle(Sprache(QStringLiteral("Erlaubte Sägerichtung"), QStringLiteral("Allowed sawing direction")));
    mGrpLaserPoint->setTitle(QStringLiteral("Laser ") + Sprache(QStringLiteral("Brennpunkt"), QStringLiteral("focal point")));
    mLabLas[0]->setText(Sprache(QStringLiteral("Breite"), QStringLiteral("Width")));
    mLabLas[1]->setText(Sprache(QStringLiteral("Höhe"), QStringLiteral("Height")));
    const QString mit = Sprache(QStringLiteral(" mit..."), QStringLiteral(" with..."));
    mGrpEA[0]->setTitle(ModMaschine::TxtFraesenStart + mit);
    mGrpEA[1]->setTitle(ModMaschine::TxtLaserStart + mit);
    const QString maus = Sprache(QStringLiteral("Maus"), QStringLiteral("Mouse"));
    mButStartFrsMit[0]->setCaption(maus);
    mButStartLasMit[0]->setCaption(maus);
    mButStartFrsMit[1]->setCaption(QStringLiteral("Cycle Start"));
    mButStartLasMit[1]->setCaption(QStringLiteral("Cycle Start"));
    mButStartFrsMit[2]->setCaption(Sprache(QStringLiteral("Extern"), QStringLiteral("External")));
    mListEing->setHorizontalHeaderLabels({Sprache(QStringLiteral("Pegel"), QStringLiteral("Level")),
                                          Sprache(QStringLiteral("Eingang"), QStringLiteral("Input")),
                                          Sprache(QStringLiteral("Funktion"), QStringLiteral("Function"))});
    if (mListEing->rowCount() >= 2) {
        mListEing->item(0, 1)->setText(Sprache(QStringLiteral("Mot ist Ein"), QStringLiteral("Spindle is on")));
        mListEing->item(1, 1)->setText(Sprache(QStringLiteral("Drehzahl Ok"), QStringLiteral("Speed ok")));
    }
    // The drive shown names itself and its kinds in the language: shown
    // again, they follow the switch at once.
    if (auto* m = AktMot())
        m->DatenAnzeigen();
    DatenAnzeigen();
}

void Container_MaschFrsMot::DatenAnzeigen()
{
    const auto m = ModContCls::CMas;
    if (!m)
        return;
    setIndexButStartFrsMit(m->StartFrsMit);
    setIndexButStartLasMit(m->StartLasMit);
    if (mListEing->rowCount() >= 2) {
        const QString text = ModMaschine::TxtSchalterFkt().value(m->FktFrsMotIstEinSchalter);
        if (QTableWidgetItem* feld = mListEing->item(0, 2); feld->text() != text) {
            feld->setText(text);
            mListEing->viewport()->update();
        }
    }
}

void Container_MaschFrsMot::MotorAnzeigen(const ModClass::MotorAnzeige& a)
{
    mGrpTest->setTitle(a.GrpTestCap);
    if (a.MotNrBekannt) {
        mGrpOffset->setEnabled(a.GrpOffsetEna);
        setGrpSaegeRichtEna(a.GrpSaegeRichtEna);
        mButSaegeAchse->setCaption(a.ButSaegeAchseCap);
        mButSaegeRicht->setCaption(a.ButSaegeRichtCap);
        mGrpDrehzahl->setTitle(a.GrpDrehzahlCap);
        mListEingEna = a.ListEingEna;
        mListEing->setEnabled(a.ListEingEna);
        mPageSaegeLaser->setCurrentIndex(a.PageSaegeLaser);
        if (a.PageSaegeLaser == 1)
            for (size_t i = 0; i < 2; ++i)
                mTextDatLaser[i]->setText(a.TextDatLaser[i]);
    }
    mLabDrzEinheit[0]->setText(a.LabDrzEinheit[0]);
    mLabDrzEinheit[1]->setText(a.LabDrzEinheit[1]);
    mButKorTyp->setCaption(a.ButKorTypCap);
    mSlideAusgDrehz->setMax(a.SlideMax);
    mSlideAusgDrehz->setMin(a.SlideMin);
    mSlideAusgDrehz->setValue(a.SlideValue);
    // The speed beside the slider follows the slider's value.
    for (size_t i = 0; i < 2; ++i)
        mTextSlidDrehz[i]->setText(a.TextSlidDrehz[i]);
    mTextDrehzMaxUpm->setText(a.TextDrehzMaxUpm);
    mTextDrehzMinUpm->setText(a.TextDrehzMinUpm);
    mTextDrehzMinProz->setText(a.TextDrehzMinProz);
    mButHochLaufDauer->setCaption(a.ButHochLaufDauerCap);
    mButPwmFreq->setCaption(a.ButPwmFreqCap);
    for (size_t i = 0; i < 2; ++i)
        mTextOfs[i]->setText(a.TextOfs[i]);
    mGrpDrehzahl->setEnabled(a.GrpDrehzahlEna);
}

ModClass::ClassMotor* Container_MaschFrsMot::AktMot() const
{
    const auto m = ModContCls::CMas;
    if (!m || !CAktMot)
        return nullptr;
    if (CAktMot != m->CMotFrs && CAktMot != m->CMotSaege && CAktMot != m->CMotLaser)
        return nullptr;
    return CAktMot.get();
}

int32_t Container_MaschFrsMot::Pegel(int32_t r) const
{
    const auto& e = ModMaschine::CEing;
    if (!e)
        return 0;
    return r == 0 ? e->FrsMotIstEin() : r == 1 ? e->DrehzOk() : 0;
}

bool Container_MaschFrsMot::Riegel() const
{
    return !ModContCls::ContMasch || ModContCls::ContMasch->RiegelEingabe();
}

// ---- setters ----

void Container_MaschFrsMot::setIndexButMotorTyp(int32_t v)
{
    for (int i = 0; i < 3; ++i)
        mButMotorTyp[size_t(i)]->setBackgroundColor(i == v ? FarbeGewaehlt : FarbeNormal);
    if (const auto m = ModContCls::CMas; m && v >= 0 && v <= 2) {
        CAktMot = v == 0 ? m->CMotFrs : v == 1 ? m->CMotSaege : m->CMotLaser;
        mCIcoLaser->setVisible(v == 2);
    }
    mIcoLaser->setEnabled(false);
    if (auto* mot = AktMot())
        mot->DatenAnzeigen();
    // The board gets the drive's set-up once per change of drive, also when
    // the run's tool change chose another drive in between.
    if (ModMaschine::DrvOk && ModMaschine::CDrv && v >= 0 && v <= 2 && v != ModMaschine::FrsMotGesendet)
        if (auto* mot = AktMot())
            ModMaschine::CDrv->FrsMotor(mot);
}

void Container_MaschFrsMot::setIndexButFrsMotAusg(int32_t v)
{
    const int32_t n = v == 2 ? 0 : v;
    for (int i = 0; i < 2; ++i)
        mButFrsMotAusg[size_t(i)]->setBackgroundColor(i == n ? FarbeGewaehlt : FarbeNormal);
    FrsMotBereit = n;
    // Switched off: a press on the laser icon ends here, connected or not.
    if (v == 0)
        LaserAus();
    if (!ModMaschine::DrvOk || !ModMaschine::CDrv)
        return;
    if (n == 1)
        TestDrehzahlSenden(mSlideAusgDrehz->Value());
    else if (v == 0)
        TestDrehzahlSenden(0);
    if (CAktMot && CAktMot->MotNr == 2) {
        if (n == 1)
            mIcoLaser->setEnabled(true);
        else if (v == 0)
            mIcoLaser->setEnabled(false);
    }
}

void Container_MaschFrsMot::setIndexButStartFrsMit(int32_t v)
{
    const auto& eing = ModMaschine::CEing;
    const std::array<int32_t, 3> stand{v, ModMaschine::DrvOk ? 1 : 0, eing ? eing->ExternStart() : -1};
    if (stand == mStartFrsGezeigt)
        return;
    mStartFrsGezeigt = stand;
    for (int i = 0; i < 3; ++i) {
        mButStartFrsMit[size_t(i)]->setBackgroundColor(i == v ? FarbeGewaehlt : FarbeNormal);
        TextFarbe(mLabJumper[size_t(i)], Qt::black);
    }
    // A mode outside the buttons marks nothing.
    if (!ModMaschine::DrvOk || v < 0 || v > 2 || !ModMaschine::CEing)
        return;
    const int32_t pegel = ModMaschine::CEing->ExternStart();
    if ((v == 2 && pegel == 1) || (v != 2 && pegel == 0)) {
        mButStartFrsMit[size_t(v)]->setBackgroundColor(FarbeHinweis);
        TextFarbe(mLabJumper[size_t(v)], FarbeHinweisText);
    }
}

void Container_MaschFrsMot::setIndexButStartLasMit(int32_t v)
{
    if (v == mStartLasGezeigt)
        return;
    mStartLasGezeigt = v;
    for (int i = 0; i < 2; ++i)
        mButStartLasMit[size_t(i)]->setBackgroundColor(i == v ? FarbeGewaehlt : FarbeNormal);
}

void Container_MaschFrsMot::setGrpAntriebEna(bool v)
{
    mGrpAntrieb->setEnabled(v);
    for (auto* g : mGrpEA)
        g->setEnabled(v);
    for (auto& b : mButStartFrsMit)
        b->setEnabled(v);
    for (auto& b : mButStartLasMit)
        b->setEnabled(v);
    mButHochLaufDauer->setEnabled(v);
    mButKorTyp->setEnabled(v);
    mButPwmFreq->setEnabled(v);
    if (!v)
        mIcoLaser->setEnabled(false);
}

void Container_MaschFrsMot::setGrpSaegeRichtEna(bool v)
{
    mGrpSaegeRicht->setEnabled(v);
    mButSaegeAchse->setEnabled(v);
    mButSaegeRicht->setEnabled(v);
}

void Container_MaschFrsMot::ButFrsMotEinBlink()
{
    mButFrsMotAusg[1]->setBackgroundColor(FarbeNormal);
}

void Container_MaschFrsMot::FktWahl(int32_t n, int32_t& v, int32_t r)
{
    mListEing->clearSelection();
    const QStringList texte = ModMaschine::TxtSchalterFkt();
    ModDiverses::PopupMenu menu;
    for (int32_t i = 0; i <= n; ++i)
        menu.Add(texte.value(i), i, i == v);
    // Beside the row's function cell.
    menu.Pos = mListEing->mapToGlobal(QPoint(122, 22 * r + 45));
    if (const auto* e = ModDiverses::PopupZeigen(menu); e && e->Tag)
        v = *e->Tag;
}

// ---- handlers ----

void Container_MaschFrsMot::CButMotorTyp_MouseUp(int32_t index)
{
    setIndexButMotorTyp(index);
}

void Container_MaschFrsMot::CButKorTyp_MouseUp()
{
    auto* mot = AktMot();
    if (!Riegel() || !mot)
        return;
    ModDiverses::PopupMenu menu;
    for (int32_t i = 0; i < 2; ++i)
        menu.Add(ModEingabe::TxtKorTyp.value(i), i, i == mot->KorTyp);
    const auto* e = ModDiverses::PopupZeigen(menu);
    if (!e || !e->Tag)
        return;
    mot->KorTyp = *e->Tag;
    mot->DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
}

void Container_MaschFrsMot::CButStartFrsMit_MouseUp(int32_t index)
{
    const auto m = ModContCls::CMas;
    if (!Riegel() || !m)
        return;
    setIndexButStartFrsMit(index);
    m->StartFrsMit = index;
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    ModClass::PrjTesten();
}

void Container_MaschFrsMot::CButStartLasMit_MouseUp(int32_t index)
{
    const auto m = ModContCls::CMas;
    if (!Riegel() || !m)
        return;
    setIndexButStartLasMit(index);
    m->StartLasMit = index;
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
}

void Container_MaschFrsMot::TextOfs_FocusLost(int32_t index)
{
    QLineEdit* f = mTextOfs[size_t(index)];
    auto* mot = AktMot();
    if (!mot)
        return;
    auto& alt = mot->Offset[size_t(index)];
    const std::optional<int32_t> getippt = ModEingabe::FeldZahl(alt, f, 1, true);
    const int32_t wert = ModBereich::MotOffset.Begrenzt(getippt.value_or(alt));
    const bool geaendert = wert != alt;
    alt = wert;
    mot->DatenAnzeigen();
    if (geaendert) {
        ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
        // The drive's offset moves every position it sends: the travel check
        // judges them anew.
        ModClass::PrjTesten();
    }
    // A value beyond the range is not taken as typed: the user is told what
    // was stored instead, with the field showing it.
    if (getippt && *getippt != wert)
        ModDiverses::Msg(OffsetBereichText() + ModDiverses::KeyStrCR + (index == 0 ? u'X' : u'Y') + u' '
                         + ModEingabe::Fmt2(*getippt) + Sprache(QStringLiteral(" mm ist auf "), QStringLiteral(" mm was set to "))
                         + ModEingabe::Fmt2(wert) + Sprache(QStringLiteral(" mm gesetzt."), QStringLiteral(" mm.")),
                         QString(), ModDiverses::MsgOK);
}

bool Container_MaschFrsMot::TextOfs_KeyDown(int32_t index, int key)
{
    return FeldTaste(mTextOfs[size_t(index)], key, mTextOfs[size_t(index ^ 1)], false);
}

void Container_MaschFrsMot::ListEing_MouseUp(int x, int y)
{
    const int spalte = mListEing->columnAt(x);
    const int zeile = mListEing->rowAt(y);
    const auto m = ModContCls::CMas;
    if (spalte != 2 || zeile != 0 || !mListEing->isEnabled() || !m)
        return;
    int32_t v = m->FktFrsMotIstEinSchalter;
    FktWahl(1, v, 0);
    m->FktFrsMotIstEinSchalter = v;
    // Uploaded whether or not a choice was made.
    if (ModMaschine::CDrv)
        ModMaschine::CDrv->ConfigUpload(0);
    m->DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
}

bool Container_MaschFrsMot::FeldEreignis(QLineEdit* f, QEvent* e, const std::function<void()>& fokusWeg,
                                         const std::function<bool(int)>& taste)
{
    switch (e->type()) {
    case QEvent::FocusIn: {
        ModDiverses::KeyFokus = true;
        QPalette p = f->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 255));
        f->setPalette(p);
        return false;
    }
    case QEvent::FocusOut:
        f->deselect();
        ModDiverses::KeyFokus = false;
        fokusWeg();
        return false;
    case QEvent::KeyPress: return taste(static_cast<QKeyEvent*>(e)->key());
    // A locked field cannot be clicked into while the pointer is over it.
    case QEvent::Enter: f->setEnabled(Riegel()); return false;
    case QEvent::Leave: f->setEnabled(true); return false;
    default: return false;
    }
}

bool Container_MaschFrsMot::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == mCIcoLaser) {
        // Hidden (another tab, page or menu, the window closing) or disabled
        // (test off, settings editable again, speed lost): the beam goes out.
        if (e->type() == QEvent::Hide || (e->type() == QEvent::EnabledChange && !mCIcoLaser->isEnabled()))
            LaserAus();
        return QWidget::eventFilter(obj, e);
    }
    if (obj == mListEing) {
        // The pointer over the list narrows its enabling to the input lock;
        // leaving gives back what the drive display set.
        if (e->type() == QEvent::Enter)
            mListEing->setEnabled(Riegel() && mListEingEna);
        else if (e->type() == QEvent::Leave)
            mListEing->setEnabled(mListEingEna);
        return QWidget::eventFilter(obj, e);
    }
    for (int i = 0; i < 2; ++i) {
        if (obj == mTextOfs[size_t(i)])
            return FeldEreignis(mTextOfs[size_t(i)], e, [this, i] { TextOfs_FocusLost(i); },
                                [this, i](int k) { return TextOfs_KeyDown(i, k); });
        if (obj == mTextDatLaser[size_t(i)]) {
            // The spot fields take the Tab key: the focus stays.
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab)
                return true;
            return FeldEreignis(mTextDatLaser[size_t(i)], e, [this, i] { TextDatLaser_FocusLost(i); },
                                [this, i](int k) { return TextDatLaser_KeyDown(i, k); });
        }
        QLineEdit* drehz = i == 0 ? mTextDrehzMaxUpm : mTextDrehzMinUpm;
        if (obj == drehz)
            return FeldEreignis(drehz, e, [this, i] { TextDrehz_FocusLost(i); },
                                [this, i](int k) { return TextDrehz_KeyDown(i, k); });
    }
    if (obj == mListEing->viewport()) {
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto* me = static_cast<QMouseEvent*>(e);
            ListEing_MouseUp(me->position().toPoint().x(), me->position().toPoint().y());
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            return true;
    }
    return QWidget::eventFilter(obj, e);
}

// ---- speed range, ramp-up and PWM frequency ----

void Container_MaschFrsMot::FrsMotorSenden()
{
    if (ModMaschine::DrvOk && ModMaschine::CDrv)
        if (auto* mot = AktMot())
            ModMaschine::CDrv->FrsMotor(mot);
}

void Container_MaschFrsMot::TextDrehz_FocusLost(int32_t index)
{
    auto* mot = AktMot();
    if (!mot)
        return;
    // A field left without a change stores, marks and sends nothing.
    const int32_t altMax = mot->DrehzMaxUpm;
    const int32_t altMin = mot->DrehzMinUpm;
    if (index == 0) {
        int32_t wert = ModEingabe::FeldZahl(mot->DrehzMaxUpm, mTextDrehzMaxUpm, 0, true).value_or(mot->DrehzMaxUpm);
        wert = ModBereich::DrehzMax.Begrenzt(wert);
        mot->DrehzMaxUpm = wert;
        // A lower maximum lowers the minimum with it.
        if (wert < mot->DrehzMinUpm)
            mot->DrehzMinUpm = wert;
    } else {
        int32_t wert = ModEingabe::FeldZahl(mot->DrehzMinUpm, mTextDrehzMinUpm, 0, true).value_or(mot->DrehzMinUpm);
        ModMathe::Bereich(wert, 0, mot->DrehzMaxUpm);
        mot->DrehzMinUpm = wert;
    }
    if (mot->DrehzMaxUpm == altMax && mot->DrehzMinUpm == altMin) {
        mot->DatenAnzeigen();
        return;
    }
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    mot->DatenAnzeigen();
    // The current tool's speed follows its drive's range.
    if (ModContCls::CWkz)
        ModContCls::CWkz->DatenAnzeigen();
    FrsMotorSenden();
}

bool Container_MaschFrsMot::TextDrehz_KeyDown(int32_t index, int key)
{
    // A sign starts a new entry; the field is still read as absolute.
    return index == 0 ? FeldTaste(mTextDrehzMaxUpm, key, mTextDrehzMinUpm, true)
                      : FeldTaste(mTextDrehzMinUpm, key, mTextDrehzMaxUpm, true);
}

void Container_MaschFrsMot::ZahlMenu(int32_t von, int32_t bis, const QString& einheit,
                                     int32_t ModClass::ClassMotor::*wert)
{
    auto* mot = AktMot();
    if (!mot)
        return;
    ModDiverses::PopupMenu menu;
    for (int32_t i = von; i <= bis; ++i)
        menu.Add(QString::number(i) + einheit, i, i == mot->*wert);
    const auto* e = ModDiverses::PopupZeigen(menu);
    if (!e || !e->Tag)
        return;
    mot->*wert = *e->Tag;
    mot->DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    FrsMotorSenden();
}

void Container_MaschFrsMot::CButHochlaufDauer_MouseUp()
{
    // The button is disabled under the pointer while the lock is engaged.
    ZahlMenu(ModBereich::HochlaufDauer.Min, ModBereich::HochlaufDauer.Max, QStringLiteral(" Sek"),
             &ModClass::ClassMotor::HochlaufDauer);
}

void Container_MaschFrsMot::CButPwmFreq_MouseUp()
{
    if (!Riegel())
        return;
    ZahlMenu(ModBereich::PwmFreq.Min, ModBereich::PwmFreq.Max, QStringLiteral(" kHz"), &ModClass::ClassMotor::PwmFreq);
}

// ---- saw direction and laser spot ----

void Container_MaschFrsMot::CButSaege_MouseUp(int32_t welcher)
{
    const auto m = ModContCls::CMas;
    if (!Riegel() || !m || !m->CMotSaege)
        return;
    ModClass::ClassMotor& saege = *m->CMotSaege;
    int32_t& wert = welcher == 0 ? saege.SaegeAchse : saege.SaegeRicht;
    const QStringList texte = welcher == 0 ? ModMaschine::TxtSaegeAchse() : ModMaschine::TxtSaegeRicht();
    ModDiverses::PopupMenu menu;
    for (int32_t i = 0; i < 2; ++i)
        menu.Add(texte.value(i), i, i == wert);
    const auto* e = ModDiverses::PopupZeigen(menu);
    if (!e || !e->Tag)
        return;
    wert = *e->Tag;
    saege.DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
}

void Container_MaschFrsMot::TextDatLaser_FocusLost(int32_t index)
{
    auto* mot = AktMot();
    if (!mot)
        return;
    int32_t& alt = mot->LaserPoint[size_t(index)];
    // A leading sign changes the spot by the amount typed; the result is
    // compared before it is clamped.
    int32_t wert = ModEingabe::FeldZahl(alt, mTextDatLaser[size_t(index)], 1).value_or(alt);
    if (wert == alt) {
        mot->DatenAnzeigen();
        return;
    }
    wert = ModBereich::LaserPoint.Begrenzt(wert);
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    alt = wert;
    mot->DatenAnzeigen();
}

bool Container_MaschFrsMot::TextDatLaser_KeyDown(int32_t index, int key)
{
    // Return and the cursor keys neither commit nor move the focus.
    return FeldTaste(mTextDatLaser[size_t(index)], key, nullptr, true);
}

bool Container_MaschFrsMot::FeldTaste(QLineEdit* f, int key, QLineEdit* partner, bool vorzeichen)
{
    if (vorzeichen && (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        f->setText(key == Qt::Key_Plus ? QStringLiteral("+") : QStringLiteral("-"));
        f->setCursorPosition(1);
        return true;
    }
    if (partner && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_Up)) {
        // The field commits through its focus loss.
        partner->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (key == Qt::Key_Escape) {
        f->clearFocus();
        if (auto* mot = AktMot())
            mot->DatenAnzeigen();
        return true;
    }
    return false;
}

// ---- motor test ----

void Container_MaschFrsMot::TestDrehzahlSenden(int32_t prozent)
{
    mDrehzahlOffen = prozent;
    if (mDrehzahlSendet)
        return;
    // Another wait on the board is running (the link handling a report, a
    // homing): the driver would refuse the line, so it follows that wait.
    if (ModMaschine::BefehlGesperrt()) {
        if (!mDrehzahlGeplant) {
            mDrehzahlGeplant = true;
            QTimer::singleShot(50, this, [this] {
                mDrehzahlGeplant = false;
                if (mDrehzahlOffen >= 0)
                    TestDrehzahlSenden(mDrehzahlOffen);
            });
        }
        return;
    }
    mDrehzahlSendet = true;
    while (mDrehzahlOffen >= 0) {
        const int32_t wert = mDrehzahlOffen;
        mDrehzahlOffen = -1;
        // The driver may be gone while the board was answering.
        if (ModMaschine::CDrv)
            ModMaschine::CDrv->Drehzahl(wert, -1);
    }
    mDrehzahlSendet = false;
}

void Container_MaschFrsMot::CSlideAusgDrehz_MouseDrag(int x)
{
    if (x == LetztX)
        return;
    LetztX = x;
    mSlideAusgDrehz->MausMove(x);
    const int32_t wert = mSlideAusgDrehz->Value();
    if (FrsMotBereit == 1) {
        TestDrehzahlSenden(wert);
    } else {
        // The test is off: the ON button hints at it for a moment.
        mButFrsMotAusg[1]->setBackgroundColor(FarbeHinweis);
        QTimer::singleShot(400, this, [this] { ButFrsMotEinBlink(); });
    }
    if (auto* mot = AktMot())
        mTextSlidDrehz[0]->setText(QString::number(mot->GetProzUpm(wert)));
    mTextSlidDrehz[1]->setText(QString::number(wert));
}

// ---- laser test ----

bool Container_MaschFrsMot::CIcoLaser_MouseDown(int, int)
{
    LaserEin();
    return true;
}

void Container_MaschFrsMot::CIcoLaser_MouseUp(int, int)
{
    LaserAus();
}

void Container_MaschFrsMot::LaserEin()
{
    // One ">E" per press: a second button of the same press fires nothing.
    if (mLaserAn)
        return;
    mLaserAn = true;
    // From now on anything in the program that can end the press is seen,
    // also where the release never reaches the icon.
    mLaserWache = std::make_unique<EreignisWache>([this](QObject* obj, QEvent* e) {
        if (BeendetLaserDruck(obj, e))
            LaserAus();
    });
    qApp->installEventFilter(mLaserWache.get());
    // No answer is awaited, but the line is counted like every other, so
    // its answer is not taken for another command's. A closed port drops it.
    LaserZeile(QStringLiteral(">E"));
}

void Container_MaschFrsMot::LaserAus()
{
    if (!mLaserAn)
        return;
    mLaserAn = false;
    if (mLaserWache) {
        qApp->removeEventFilter(mLaserWache.get());
        // Not deleted inside its own filter call.
        mLaserWache.release()->deleteLater();
    }
    LaserZeile(QStringLiteral(">A"));
}

void Container_MaschFrsMot::LaserZeile(const QString& befehl)
{
    if (auto d = ModMaschine::CDrv)
        d->ZeileSchreiben(befehl);
}

bool Container_MaschFrsMot::BeendetLaserDruck(QObject* obj, QEvent* e) const
{
    switch (e->type()) {
    // The release, wherever it is delivered; another press.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    // The window or the program loses the focus, or a window closes.
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::Close:
        return true;
    case QEvent::ApplicationStateChange:
        return static_cast<QApplicationStateChangeEvent*>(e)->applicationState() != Qt::ApplicationActive;
    case QEvent::Show: {
        // A popup, menu or dialog opening takes the mouse from the icon.
        const auto* w = qobject_cast<QWidget*>(obj);
        return w && w->isWindow() && w != window();
    }
    default:
        return false;
    }
}

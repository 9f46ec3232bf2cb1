// The group page beside a drawing canvas: the group list and the display of
// a group, the name and position fields, the drag tool of the drawing view,
// importing project files as groups, scaling, turning, mirroring, deleting
// and the special functions.
#include "common/WieReturn.h"
#include "project/PrjFixture.h"

#include "common/SchreibSperre.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/DateiDialog.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "model/ClassMinMax.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "pages/edit/Container_Gruppe.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

using ModClass::ClassGruppe;
using ModClass::ClassPfad;

void Maus(QWidget* w, QEvent::Type typ, QPoint p = QPoint(5, 5))
{
    const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void Klick(QWidget* w, QPoint p = QPoint(5, 5))
{
    Maus(w, QEvent::MouseButtonPress, p);
    Maus(w, QEvent::MouseButtonRelease, p);
}

// A key as the keyboard gives it; true when the page or the field took it.
bool Taste(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
    return e.isAccepted();
}

struct Frage {
    QString Text;
    int Knoepfe = 0;
};

class GruppenSeite : public PrjTest::PrjFixture {
protected:
    void SetUp() override
    {
        PrjTest::PrjFixture::SetUp();
        ModContCls::FarbenInit();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModDiverses::ColWhite = FarbeAlpha(255, 255, 255, 254);
        ModDiverses::KeyFokus = false;
        ModDiverses::ZeichFkt = 0;
        Fraeser(1, 500);

        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mFragen.push_back({box.text(), int(box.buttons().size())});
            if (mBildNehmen) {
                // Shown, not run: the box lays out and wraps its text.
                box.show();
                mBild = box.grab().toImage();
                box.hide();
            }
            for (QAbstractButton* b : box.buttons())
                if (box.buttonRole(b) == (mJa ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    return b;
            return nullptr;
        };
        ModDiverses::PopupAntwort = [this](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            mPopups.push_back(m);
            if (!mWahl)
                return nullptr;
            for (const auto* e : m.AlleEintraege())
                if (e->Tag == *mWahl && e->Waehlbar())
                    return e;
            return nullptr;
        };
        ModDiverses::DateiDialogAntwort = [this](const ModDiverses::DateiDialog& d) {
            mDialog = d;
            return mDateien;
        };

        // The drawing canvas first: the page installs its drag tool there.
        mFenster = std::make_unique<QWidget>();
        mFenster->resize(1000, 520);
        mZeich = new Container_Zeich(mFenster.get());
        mZeich->setGeometry(130, 0, 801, 401);
        mZeich->Event_Opening();
        ModContCls::ContZeich = mZeich;
        mZ = std::make_shared<ModClass::ClassZeich>();
        mZ->Canvas = mZeich->CanvZeich;
        ModContCls::CZB = mZ;
        ModContCls::CZ = mZ;
        ModZeich::Anbinden();
        ModZeich::AnzeigeEnabled = true;

        mSeite = new Container_Gruppe(mFenster.get());
        ModContCls::ContGruppe = mSeite;
        mSeite->move(0, 0);
        mSeite->Event_Opening();
        mSeite->SpracheEinstellen();

        Aufbau();
        mFenster->show();
        mFenster->activateWindow();
        QApplication::setActiveWindow(mFenster.get());
        Fenster(0, 100000, 0, 50000);
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        ModDiverses::KeyFokus = false;
        ModDiverses::PrjGeandert = false;
        ModDiverses::ZeichFkt = 27;
    }

    void TearDown() override
    {
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        KeyState::AlleLoesen();
        mFenster.reset();
        Kavel::Seiten::Hooks = {};
        ModDiverses::PopupAntwort = nullptr;
        ModDiverses::DateiDialogAntwort = nullptr;
        ModZeich::AnzeigeEnabled = false;
        ModZeich::Seiten = ModZeich::SeitenHooks{};
        ModContCls::CZB.reset();
        ModContCls::ContZeich = nullptr;
        ModContCls::ContGruppe = nullptr;
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModDiverses::KeyFokus = false;
        ModDiverses::ZeichFkt = 0;
        ModDiverses::PrjModell = ModDiverses::PrjModellHooks{};
        ModDiverses::LtzDatei.clear();
        ModDiverses::LtzDateiIdx = -1;
        ModDiverses::PrjDateiName.clear();
        PrjTest::PrjFixture::TearDown();
    }

    // The open project saved as the file "Offen" in the folder "offen", its
    // row selected, through the project model's file roads; its path.
    QString OffenGespeichert()
    {
        EXPECT_TRUE(mOrdner.isValid());
        EXPECT_TRUE(QDir(mOrdner.path()).mkdir(QStringLiteral("offen")));
        ModDiverses::LtzDatei = {{mOrdner.filePath(QStringLiteral("offen/")), QStringLiteral("Offen")}};
        ModDiverses::LtzDateiIdx = 0;
        ModDiverses::PrjDateiName = ModDiverses::AktDateiName();
        ModClass::PrjModellAnbinden(false);
        EXPECT_TRUE(ModDiverses::PrjSpeichern(true));
        const QString datei = mOrdner.filePath(QStringLiteral("offen/Offen.Kavel"));
        EXPECT_TRUE(QFile::exists(datei));
        return datei;
    }

    // A project of 100 x 50 mm with group 0 and the groups "Eins" at
    // (20, 20) mm and "Zwei" at (70, 30) mm, one path each.
    void Aufbau()
    {
        auto& p = Prj();
        p.SetGroesseX(100000);
        p.SetGroesseY(50000);
        p.ClsGrp[0]->GrpName = QStringLiteral("Basis");
        auto g1 = p.AddGruppe();
        g1->GrpName = QStringLiteral("Eins");
        g1->GrpPos = {20000, 20000};
        auto g2 = p.AddGruppe();
        g2->GrpName = QStringLiteral("Zwei");
        g2->GrpPos = {70000, 30000};
        mPfad[0] = Pfad(0, 1, {{5000, 5000}, {10000, 5000}});
        mPfad[1] = Pfad(1, 1, {{15000, 15000}, {25000, 25000}});
        mPfad[2] = Pfad(2, 1, {{60000, 25000}, {80000, 35000}});
        Neuberechnen();
        ModContCls::CAktGrp = p.ClsGrp[0];
        ModContCls::CAktPfad = mPfad[0];
        p.WkzBereichErmitteln();
        p.ClsGrp[0]->DatenAnzeigen(true);
    }
    void Neuberechnen()
    {
        for (const auto& pf : Prj().ClsPfad)
            pf->Init();
        Prj().BerechneFraesBahnen(true);
        for (const auto& g : Prj().ClsGrp)
            g->MinMaxErmitteln();
        Prj().MinMaxErmitteln();
    }

    void Fenster(int32_t l, int32_t r, int32_t u, int32_t o)
    {
        mZ->CDimFenster->Links = l;
        mZ->CDimFenster->Rechts = r;
        mZ->CDimFenster->Unten = u;
        mZ->CDimFenster->Oben = o;
        mZ->Z_Starten();
        mZ->Z_Fertig();
    }

    std::shared_ptr<ClassGruppe> Grp(int i) { return Prj().ClsGrp.at(size_t(i)); }
    Container_Gruppe& S() const { return *mSeite; }
    static QStringList Ecken(const ClassPfad& p)
    {
        QStringList r;
        for (const auto& v : p.CVec)
            r << QStringLiteral("%1,%2").arg(v->X).arg(v->Y);
        return r;
    }
    QStringList Zeilen() const
    {
        QStringList r;
        for (int i = 0; i < S().ListGruppe->count(); ++i)
            r << S().ListGruppe->item(i)->text();
        return r;
    }
    bool Fokus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        return w->hasFocus();
    }
    void Eingabe(QLineEdit* feld, const QString& text)
    {
        ASSERT_TRUE(Fokus(feld));
        feld->setText(text);
        feld->clearFocus();
    }
    void ZeileDruecken(int zeile)
    {
        QWidget* vp = S().ListGruppe->viewport();
        Klick(vp, S().ListGruppe->visualItemRect(S().ListGruppe->item(zeile)).center());
    }
    static QColor Schrift(QLineEdit* f) { return f->palette().color(QPalette::Text); }

    // ---- the drawing canvas ----
    QPoint Pixel(int32_t x, int32_t y) const { return {mZ->mm2PixX(x), mZ->mm2PixY(y)}; }
    void Malen()
    {
        QImage b(801, 401, QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::white);
        QPainter g(&b);
        mZeich->CanvZeich_Paint(g);
    }
    void Schweben(QPoint p)
    {
        mZeich->CanvZeich_MouseMove(p.x(), p.y());
        Malen();
    }
    // Hover, press, drag to `ziel` with a paint pass, release there.
    void Ziehen(QPoint von, QPoint ziel)
    {
        Schweben(von);
        mZeich->CanvZeich_MouseDown(von.x(), von.y(), false, false);
        mZeich->CanvZeich_MouseDrag(ziel.x(), ziel.y());
        Malen();
        mZeich->CanvZeich_MouseUp(ziel.x(), ziel.y());
    }

    // ---- project files for the import ----
    QString Datei(const QString& name, const QStringList& zeilen)
    {
        const QString pfad = mOrdner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zeilen.join(QLatin1Char('\n')).toUtf8() + "\n");
        return pfad;
    }
    // The lines of a project file with one path of tool 1; more keys go in
    // before its end.
    static QStringList ProjektZeilen(const QStringList& mehr = {})
    {
        QStringList z = {QStringLiteral("Kavel_Projekt:---"), QStringLiteral("P_Anz:0"), QStringLiteral("P0_SpF:0"),
                         QStringLiteral("P0_WNr:1"),          QStringLiteral("P0_GNr:0"), QStringLiteral("P0_VAn:1"),
                         QStringLiteral("P0V0:30000,30000,0"), QStringLiteral("P0V1:40000,44000,0")};
        z << mehr << QStringLiteral("END----:---");
        return z;
    }
    QString Projekt(const QString& name, const QStringList& mehr = {})
    {
        return Datei(name, ProjektZeilen(mehr));
    }

    std::unique_ptr<QWidget> mFenster;
    Container_Zeich* mZeich = nullptr;
    Container_Gruppe* mSeite = nullptr;
    std::shared_ptr<ModClass::ClassZeich> mZ;
    std::array<std::shared_ptr<ClassPfad>, 3> mPfad;
    std::vector<Frage> mFragen;
    bool mJa = true;
    // The boxes are taken as pictures while this is set.
    bool mBildNehmen = false;
    QImage mBild;
    std::vector<ModDiverses::PopupMenu> mPopups;
    std::optional<int32_t> mWahl;
    ModDiverses::DateiDialog mDialog;
    QStringList mDateien;
    QTemporaryDir mOrdner;
};

const QColor Rot(248, 24, 24);

// ---- frame, list and display ----

TEST_F(GruppenSeite, CaptionsFollowTheLanguage)
{
    EXPECT_EQ(S().ButGrpNeu->Caption(), "Neu");
    EXPECT_EQ(S().ButGrpLoeschen->Caption(), QStringLiteral("Löschen"));
    EXPECT_EQ(S().ButDrehen->Caption(), "Drehen/Spiegeln");
    EXPECT_EQ(S().ButSkalieren->Caption(), "Skalieren");
    EXPECT_EQ(S().Grp[0]->title(), "Funktionen");
    EXPECT_EQ(S().ButSpezWahl->Caption(), "Aus");

    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    ASSERT_TRUE(Kavel::Seiten::Hooks.Bearb.GruppeSprache);
    Kavel::Seiten::Hooks.Bearb.GruppeSprache();
    EXPECT_EQ(S().ButGrpNeu->Caption(), "New");
    EXPECT_EQ(S().ButGrpLoeschen->Caption(), "Delete");
    EXPECT_EQ(S().ButDrehen->Caption(), "Rotate/Mirroring");
    EXPECT_EQ(S().ButSkalieren->Caption(), "Scaling");
    EXPECT_EQ(S().Grp[0]->title(), "Functions");
    EXPECT_EQ(S().Grp[1]->title(), "Groups");
    // Unchanged: the labels and the special-function caption.
    EXPECT_EQ(S().LabCap[0]->text(), "Name");
    EXPECT_EQ(S().LabCap[2]->text(), "Pos. X");
    EXPECT_EQ(S().LabCap[3]->text(), "Y");
    EXPECT_EQ(S().ButSpezWahl->Caption(), "Aus");
    // The menu bar names the special function on the page's button.
    ASSERT_TRUE(Kavel::Seiten::Hooks.Bearb.ButSpezWahlCap);
    Kavel::Seiten::Hooks.Bearb.ButSpezWahlCap(QStringLiteral("Mensur"));
    EXPECT_EQ(S().ButSpezWahl->Caption(), "Mensur");
}

TEST_F(GruppenSeite, ListIsRebuiltWithTheToolRangesAndTheReceiversGoWithThePage)
{
    EXPECT_EQ(Zeilen(), QStringList({"Basis", "Eins", "Zwei"}));
    EXPECT_EQ(S().ListGruppe->currentRow(), 0);
    Grp(2)->GrpName = QString();
    ModContCls::CAktGrp = Grp(1);
    Prj().WkzBereichErmitteln();
    EXPECT_EQ(Zeilen(), QStringList({"Basis", "Eins", ""}));
    EXPECT_EQ(S().ListGruppe->currentRow(), 1);

    ASSERT_TRUE(mZeich->FktSchiebeGruppe);
    delete mSeite;
    EXPECT_EQ(ModContCls::ContGruppe, nullptr);
    EXPECT_FALSE(mZeich->FktSchiebeGruppe);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Bearb.GruppeSprache);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Bearb.ButSpezWahlCap);
    // No receiver is left behind.
    Prj().WkzBereichErmitteln();
    Grp(1)->DatenAnzeigen(true);
}

TEST_F(GruppenSeite, ShowingAGroupSetsWhatCanBeDoneWithIt)
{
    struct Fall {
        const char* name;
        int grp;
        int32_t spez;
        bool aktuell;
        bool nameEna, geometrieEna;
    };
    const Fall faelle[] = {
        {"group 0", 0, 0, true, false, true},
        {"an ordinary group", 1, 0, true, true, true},
        {"a text group", 2, 4, true, false, false},
        {"a fret board", 2, 1, true, false, false},
        {"a neck", 2, 3, true, false, false},
        {"pointed at by the drag tool", 1, 0, false, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Grp(f.grp)->IstSpezFkt = f.spez;
        Grp(f.grp)->DatenAnzeigen(f.aktuell);
        EXPECT_EQ(S().ListGruppe->currentRow(), f.grp);
        EXPECT_EQ(S().TextGrpName->text(), Grp(f.grp)->GrpName);
        EXPECT_EQ(S().TextGrpPos[0]->text(), ModEingabe::Fmt2(Grp(f.grp)->GrpPos.x));
        EXPECT_EQ(S().TextGrpPos[1]->text(), ModEingabe::Fmt2(Grp(f.grp)->GrpPos.y));
        EXPECT_EQ(S().TextGrpName->isEnabled(), f.nameEna);
        EXPECT_EQ(S().ButGrpLoeschen->Enabled(), f.nameEna);
        EXPECT_EQ(S().TextGrpPos[0]->isEnabled(), f.geometrieEna);
        EXPECT_EQ(S().TextGrpPos[1]->isEnabled(), f.geometrieEna);
        EXPECT_EQ(S().TextSkalieren->isEnabled(), f.geometrieEna);
        EXPECT_EQ(S().TextSkalieren->text(), "100.0 %");
        // "100.0 %" reads as 100 %: nothing to scale.
        EXPECT_FALSE(S().ButSkalieren->Enabled());
        EXPECT_EQ(Schrift(S().TextGrpName), f.aktuell ? QColor(Qt::black) : Rot);
        EXPECT_EQ(Schrift(S().TextGrpPos[0]), f.aktuell ? QColor(Qt::black) : Rot);
        Grp(f.grp)->IstSpezFkt = 0;
    }
}

TEST_F(GruppenSeite, PressingARowMakesTheGroupAndItsFirstPathCurrent)
{
    ZeileDruecken(2);
    EXPECT_EQ(ModContCls::CAktGrp, Grp(2));
    EXPECT_EQ(ModContCls::CAktPfad, mPfad[2]);
    EXPECT_EQ(S().TextGrpName->text(), "Zwei");
    EXPECT_EQ(S().TextGrpPos[0]->text(), "70.00");
    EXPECT_EQ(S().ListGruppe->currentRow(), 2);

    // A group without paths: path 0 becomes current.
    auto leer = Prj().AddGruppe();
    leer->GrpName = QStringLiteral("Leer");
    Prj().WkzBereichErmitteln();
    ZeileDruecken(3);
    EXPECT_EQ(ModContCls::CAktGrp, leer);
    EXPECT_EQ(ModContCls::CAktPfad, mPfad[0]);
    EXPECT_EQ(S().ListGruppe->currentRow(), 3);
}

TEST_F(GruppenSeite, NameFieldStoresWhatIsTyped)
{
    ZeileDruecken(1);
    // Unchanged: nothing stored.
    ASSERT_TRUE(Fokus(S().TextGrpName));
    EXPECT_TRUE(ModDiverses::KeyFokus);
    EXPECT_EQ(ModDiverses::ZeichFkt, 27);
    S().TextGrpName->clearFocus();
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // The path pages' group-choice buttons follow the shown group.
    QString wahl;
    ModClass::PrjSeiten.GruppeAnzeigen.Hinzufuegen(this, [&](const ModClass::GrpAnzeige& a) { wahl = a.ButGruppeWahlCap; });
    Eingabe(S().TextGrpName, QStringLiteral("Deckel +1"));
    EXPECT_EQ(Grp(1)->GrpName, "Deckel +1");
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(wahl, "Deckel +1");
    ModClass::PrjSeiten.GruppeAnzeigen.Entfernen(this);

    // An empty name is a name.
    Eingabe(S().TextGrpName, QString());
    EXPECT_EQ(Grp(1)->GrpName, "");
    Prj().WkzBereichErmitteln();
    EXPECT_EQ(Zeilen()[1], "");

    // Enter stores and keeps the focus in the field.
    ASSERT_TRUE(Fokus(S().TextGrpName));
    S().TextGrpName->setText(QStringLiteral("Boden"));
    Taste(S().TextGrpName, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Grp(1)->GrpName, "Boden");
    EXPECT_TRUE(S().TextGrpName->hasFocus());

    // Escape shows the stored name again; the typed text was stored as the
    // focus went.
    S().TextGrpName->setText(QStringLiteral("Seite"));
    EXPECT_TRUE(Taste(S().TextGrpName, Qt::Key_Escape, QString(QChar(27))));
    EXPECT_FALSE(S().TextGrpName->hasFocus());
    EXPECT_EQ(S().TextGrpName->text(), Grp(1)->GrpName);
}

// ---- moving ----

TEST_F(GruppenSeite, PositionEntriesMoveTheGroup)
{
    struct Fall {
        const char* name;
        int feld;
        QString text;
        int32_t dx, dy;
    };
    // Group "Eins" at (20, 20) mm.
    const Fall faelle[] = {
        {"absolute X", 0, "25", 5000, 0},
        {"relative X", 0, "+5", 5000, 0},
        {"relative Y down", 1, "-2.5", 0, -2500},
        {"the same value", 0, "20.00", 0, 0},
        // Text without a number keeps the value.
        {"no number", 1, "abc", 0, 0},
        {"emptied", 0, "", 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ZeileDruecken(1);
        Grp(1)->GrpPos = {20000, 20000};
        const QStringList vorher = Ecken(*mPfad[1]);
        ModDiverses::PrjGeandert = false;
        Eingabe(S().TextGrpPos[size_t(f.feld)], f.text);
        EXPECT_EQ(Grp(1)->GrpPos.x, 20000 + f.dx);
        EXPECT_EQ(Grp(1)->GrpPos.y, 20000 + f.dy);
        const bool bewegt = f.dx != 0 || f.dy != 0;
        EXPECT_EQ(ModDiverses::PrjGeandert, bewegt);
        const auto& v = *mPfad[1]->CVec[0];
        EXPECT_EQ(v.X, vorher[0].section(',', 0, 0).toInt() + f.dx);
        EXPECT_EQ(v.Y, vorher[0].section(',', 1, 1).toInt() + f.dy);
        if (bewegt) {
            // The group shows itself again.
            EXPECT_EQ(S().TextGrpPos[0]->text(), ModEingabe::Fmt2(Grp(1)->GrpPos.x));
            mPfad[1]->CVec[0]->X -= f.dx;
            mPfad[1]->CVec[0]->Y -= f.dy;
            mPfad[1]->CVec[1]->X -= f.dx;
            mPfad[1]->CVec[1]->Y -= f.dy;
        }
    }
}

TEST_F(GruppenSeite, PositionKeys)
{
    ZeileDruecken(1);
    ASSERT_TRUE(Fokus(S().TextGrpPos[0]));
    EXPECT_TRUE(Taste(S().TextGrpPos[0], Qt::Key_Plus, QStringLiteral("+")));
    EXPECT_EQ(S().TextGrpPos[0]->text(), "+");
    EXPECT_EQ(S().TextGrpPos[0]->cursorPosition(), 1);
    S().TextGrpPos[0]->insert(QStringLiteral("5"));
    Taste(S().TextGrpPos[0], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(S().TextGrpPos[1]->hasFocus());
    EXPECT_EQ(Grp(1)->GrpPos.x, 25000);
    for (int taste : {int(Qt::Key_Up), int(Qt::Key_Down)}) {
        const bool inY = S().TextGrpPos[1]->hasFocus();
        Taste(inY ? S().TextGrpPos[1] : S().TextGrpPos[0], taste);
        EXPECT_TRUE(S().TextGrpPos[inY ? 0 : 1]->hasFocus());
    }
    // Escape ends the entry (it applies) and shows the group again.
    ASSERT_TRUE(Fokus(S().TextGrpPos[1]));
    S().TextGrpPos[1]->setText(QStringLiteral("+1"));
    EXPECT_TRUE(Taste(S().TextGrpPos[1], Qt::Key_Escape, QString(QChar(27))));
    EXPECT_FALSE(S().TextGrpPos[1]->hasFocus());
    EXPECT_EQ(Grp(1)->GrpPos.y, 21000);
    EXPECT_EQ(S().TextGrpPos[1]->text(), "21.00");
}

TEST_F(GruppenSeite, CatchingAndLimitingGroups)
{
    // Group 1's box (15..25, 15..25) mm, group 2's (60..80, 25..35) mm.
    Grp(2)->CDimKontur->Links = 20000; // overlapping group 1
    struct Fall {
        int32_t x, y;
        int grp;
    };
    const Fall faelle[] = {{22000, 22000, 1}, {15000, 15000, 1}, {70000, 30000, 2}, {90000, 45000, -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << ", " << f.y);
        mZ->CGrp = Grp(0);
        EXPECT_EQ(S().GruppeFangen(f.x, f.y), f.grp >= 0);
        EXPECT_EQ(mZ->GrpNr, f.grp);
        EXPECT_EQ(mZ->CGrp, f.grp >= 0 ? Grp(f.grp) : nullptr);
    }

    S().MinMaxErmitteln();
    EXPECT_EQ(S().CDimKontur->Links, 5000);
    EXPECT_EQ(S().CDimKontur->Rechts, 80000);
    EXPECT_EQ(S().CDimKontur->Unten, 5000);
    EXPECT_EQ(S().CDimKontur->Oben, 35000);
    struct Grenze {
        int32_t dx, dy, x, y;
    };
    // The largest size is the machine's travel without a special function:
    // give the project one, so the project size is the limit.
    Prj().HatSpezFkt = 1;
    const Grenze grenzen[] = {{-7000, 0, -5000, 0}, {30000, 20000, 20000, 15000}, {-1000, -6000, -1000, -5000}};
    for (const auto& g : grenzen) {
        int32_t dx = g.dx, dy = g.dy;
        S().PosBegrenzen(dx, dy);
        EXPECT_EQ(dx, g.x);
        EXPECT_EQ(dy, g.y);
    }
}

TEST_F(GruppenSeite, DragToolMovesTheCaughtGroupWithinTheProject)
{
    // Hovering over another group shows it in red.
    Schweben(Pixel(60000, 25000));
    EXPECT_EQ(S().TextGrpName->text(), "Zwei");
    EXPECT_EQ(Schrift(S().TextGrpName), Rot);
    EXPECT_EQ(ModContCls::CAktGrp, Grp(0));

    // A press without a drag only makes the group current.
    const QPoint p = Pixel(15000, 15000);
    Schweben(p);
    mZeich->CanvZeich_MouseDown(p.x(), p.y(), false, false);
    mZeich->CanvZeich_MouseUp(p.x(), p.y());
    EXPECT_EQ(ModContCls::CAktGrp, Grp(1));
    EXPECT_EQ(Schrift(S().TextGrpName), QColor(Qt::black));
    EXPECT_EQ(Grp(1)->GrpPos.x, 20000);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // Dragged far to the left: the box stops at x = 0.
    Ziehen(p, Pixel(-30000, 15000));
    EXPECT_EQ(Grp(1)->CDimKontur->Links, 0);
    EXPECT_EQ(Grp(1)->GrpPos.x, 5000);
    EXPECT_EQ(Grp(1)->GrpPos.y, 20000);
    EXPECT_EQ(mPfad[1]->CVec[0]->X, 0);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(S().TextGrpPos[0]->text(), "5.00");

    // With Shift a mostly vertical drag moves only vertically.
    KeyState::TasteSetzen(KeyState::MacShift, true);
    const QPoint q = Pixel(0, 15000);
    Ziehen(q, q + QPoint(12, -40));
    KeyState::TasteSetzen(KeyState::MacShift, false);
    EXPECT_EQ(Grp(1)->GrpPos.x, 5000);
    EXPECT_GT(Grp(1)->GrpPos.y, 20000);
}

TEST_F(GruppenSeite, DragToolLeavesSpecialGroupsAndALoneGroupZero)
{
    // A fret board cannot be taken.
    Grp(2)->IstSpezFkt = 1;
    Ziehen(Pixel(60000, 25000), Pixel(40000, 20000));
    EXPECT_EQ(ModContCls::CAktGrp, Grp(0));
    EXPECT_EQ(Grp(2)->GrpPos.x, 70000);

    // A text group becomes current but does not move.
    Grp(2)->IstSpezFkt = 4;
    Ziehen(Pixel(60000, 25000), Pixel(40000, 20000));
    EXPECT_EQ(ModContCls::CAktGrp, Grp(2));
    EXPECT_EQ(Grp(2)->GrpPos.x, 70000);
    EXPECT_EQ(mPfad[2]->CVec[0]->X, 60000);

    // Only group 0: nothing at all.
    Prj().LoescheGruppe(2);
    Prj().LoescheGruppe(1);
    ASSERT_EQ(Prj().LastGrp(), 0);
    ModDiverses::PrjGeandert = false;
    S().TextGrpName->setText(QStringLiteral("unberührt"));
    Ziehen(Pixel(5000, 5000), Pixel(40000, 20000));
    EXPECT_EQ(S().TextGrpName->text(), QStringLiteral("unberührt"));
    EXPECT_EQ(mPfad[0]->CVec[0]->X, 5000);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

// ---- scaling, turning, deleting ----

TEST_F(GruppenSeite, ScalingAboutTheGroupPosition)
{
    struct Fall {
        QString text;
        QStringList ecken;
    };
    // About (0, 0): vertices 100 mm right, 100 mm left, 12.345 mm up.
    const Fall faelle[] = {
        {"70", {"69999,0", "-69999,0", "0,8641"}},
        {"50", {"50000,0", "-50000,0", "0,6172"}},
        {"+50", {"150000,0", "-150000,0", "0,18517"}},
        {"-50", {"50000,0", "-50000,0", "0,6172"}},
        {"150 %", {"150000,0", "-150000,0", "0,18517"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        Grp(1)->GrpPos = {0, 0};
        mPfad[1]->CVec[0]->X = 100000;
        mPfad[1]->CVec[0]->Y = 0;
        mPfad[1]->CVec[1]->X = -100000;
        mPfad[1]->CVec[1]->Y = 0;
        if (mPfad[1]->CVec.size() < 3)
            mPfad[1]->CVec.push_back(std::make_shared<ModClass::ClassVector>());
        mPfad[1]->CVec[2]->X = 0;
        mPfad[1]->CVec[2]->Y = 12345;
        ZeileDruecken(1);
        ModDiverses::PrjGeandert = false;
        S().TextSkalieren->setText(f.text);
        EXPECT_TRUE(S().ButSkalieren->Enabled());
        mFragen.clear();
        Klick(S().CButSkalieren);
        ASSERT_EQ(mFragen.size(), 1u);
        EXPECT_EQ(mFragen[0].Text, "Gruppe Skalieren ?");
        EXPECT_EQ(mFragen[0].Knoepfe, 2);
        EXPECT_EQ(Ecken(*mPfad[1]), f.ecken);
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        // The reference point stays; the field starts again at 100 %.
        EXPECT_EQ(Grp(1)->GrpPos.x, 0);
        EXPECT_EQ(S().TextSkalieren->text(), "100.0 %");
        EXPECT_FALSE(S().ButSkalieren->Enabled());
        // Other groups are untouched.
        EXPECT_EQ(Ecken(*mPfad[2]), QStringList({"60000,25000", "80000,35000"}));
    }
}

TEST_F(GruppenSeite, ScalingThatCannotBeDoneChangesNothing)
{
    ZeileDruecken(1);
    const QStringList vorher = Ecken(*mPfad[1]);
    // Answered no: the entry stays in the field.
    mJa = false;
    S().TextSkalieren->setText("200");
    Klick(S().CButSkalieren);
    EXPECT_EQ(Ecken(*mPfad[1]), vorher);
    EXPECT_EQ(S().TextSkalieren->text(), "200");
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // Beyond 32 bits for one vertex: refused whole.
    mJa = true;
    mPfad[1]->CVec[1]->X = 2000000000;
    S().TextSkalieren->setText("200");
    Klick(S().CButSkalieren);
    EXPECT_EQ(mPfad[1]->CVec[0]->X, 15000);
    EXPECT_EQ(mPfad[1]->CVec[1]->X, 2000000000);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // 100 % leaves the button off; Escape brings "100.0 %" back.
    S().TextSkalieren->setText("100");
    EXPECT_FALSE(S().ButSkalieren->Enabled());
    ASSERT_TRUE(Fokus(S().TextSkalieren));
    S().TextSkalieren->setText("80");
    EXPECT_TRUE(S().ButSkalieren->Enabled());
    EXPECT_TRUE(Taste(S().TextSkalieren, Qt::Key_Escape, QString(QChar(27))));
    EXPECT_EQ(S().TextSkalieren->text(), "100.0 %");
    EXPECT_FALSE(S().ButSkalieren->Enabled());
    EXPECT_FALSE(ModDiverses::KeyFokus);
}

TEST_F(GruppenSeite, TurningAndMirroringAboutTheGroupPosition)
{
    struct Fall {
        int32_t tag;
        QString ecke;
    };
    // Group "Eins" about (20, 20) mm; its first vertex at (25, 22) mm.
    const Fall faelle[] = {
        {1, "15000,22000"}, {2, "25000,18000"}, {3, "18000,25000"}, {4, "22000,15000"}, {5, "15000,18000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag);
        mPfad[1]->CVec[0]->X = 25000;
        mPfad[1]->CVec[0]->Y = 22000;
        mPfad[1]->CVec[1]->X = 30000;
        mPfad[1]->CVec[1]->Y = 20000;
        ZeileDruecken(1);
        ModDiverses::PrjGeandert = false;
        mWahl = f.tag;
        Klick(S().CButDrehen);
        EXPECT_TRUE(Ecken(*mPfad[1]).contains(f.ecke));
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        EXPECT_EQ(Grp(1)->GrpPos.x, 20000);
    }
    // The items read German in both languages.
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    mWahl.reset();
    Klick(S().CButDrehen);
    QStringList texte;
    for (const auto& e : mPopups.back().Eintraege)
        texte << e.Text;
    EXPECT_EQ(texte, QStringList({QStringLiteral("Spiegeln Horizontal"), QStringLiteral("Spiegeln Vertikal"),
                                  QStringLiteral("Drehen 90° Links"), QStringLiteral("Drehen 90° Rechts"),
                                  QStringLiteral("Drehen 180°")}));

    // A quarter turn left and one right come back exactly.
    const QStringList vorher = Ecken(*mPfad[1]);
    for (int32_t tag : {3, 4}) {
        mWahl = tag;
        Klick(S().CButDrehen);
    }
    EXPECT_EQ(Ecken(*mPfad[1]), vorher);

    // Only group 0: no menu.
    Prj().LoescheGruppe(2);
    Prj().LoescheGruppe(1);
    const size_t menues = mPopups.size();
    Klick(S().CButDrehen);
    EXPECT_EQ(mPopups.size(), menues);
}

TEST_F(GruppenSeite, DeletingAGroupRenumbersTheOthers)
{
    ZeileDruecken(1);
    mJa = false;
    Klick(S().CButGrpLoeschen);
    ASSERT_EQ(mFragen.size(), 1u);
    EXPECT_EQ(mFragen[0].Text, QStringLiteral("Gruppe Löschen ?"));
    EXPECT_EQ(Prj().LastGrp(), 2);

    mJa = true;
    Klick(S().CButGrpLoeschen);
    ASSERT_EQ(Prj().LastGrp(), 1);
    EXPECT_EQ(Grp(1)->GrpName, "Zwei");
    EXPECT_EQ(mPfad[2]->GrpNr, 1);
    EXPECT_EQ(ModContCls::CAktGrp, Grp(0));
    EXPECT_EQ(Zeilen(), QStringList({"Basis", "Zwei"}));
    EXPECT_EQ(S().ListGruppe->currentRow(), 0);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

// Return at the question, a key pressed without reading, keeps the group.
TEST_F(GruppenSeite, ReturnAtTheDeleteQuestionKeepsTheGroup)
{
    ZeileDruecken(1);
    QStringList texte;
    ModDiverses::MsgAntwort = TestHilfe::WieReturn(&texte);
    Klick(S().CButGrpLoeschen);
    EXPECT_EQ(texte, QStringList{QStringLiteral("Gruppe Löschen ? → ABBRECHEN")});
    EXPECT_EQ(Prj().LastGrp(), 2);
    EXPECT_EQ(Zeilen(), QStringList({"Basis", "Eins", "Zwei"}));
}

// ---- special functions ----

TEST_F(GruppenSeite, SpecialFunctionMenuAndItsChoices)
{
    EXPECT_EQ(ModDiverses::HilfeCode(S().CButSpezWahl), 39);
    EXPECT_EQ(ModDiverses::HilfeCode(S().TextGrpName), 34);
    EXPECT_EQ(ModDiverses::HilfeCode(S().ListGruppe), 34);

    // Three paths: no neck.
    Klick(S().CButSpezWahl);
    ASSERT_EQ(mPopups.size(), 1u);
    QStringList texte;
    for (const auto& e : mPopups[0].Eintraege)
        texte << e.Text;
    EXPECT_EQ(texte, QStringList({"Aus", "Mensur", "Raster", "Gitarrenhals"}));
    EXPECT_FALSE(mPopups[0].Eintraege[3].Enabled);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // "Aus" only marks the project changed.
    mWahl = 0;
    Klick(S().CButSpezWahl);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(Prj().HatSpezFkt, 0);

    // "Raster": the fret board of that kind is set up.
    std::vector<int32_t> mensur;
    Kavel::Seiten::Hooks.Spezial.MensurInit = [&](int32_t k) { mensur.push_back(k); };
    mWahl = 2;
    Klick(S().CButSpezWahl);
    EXPECT_EQ(mensur, std::vector<int32_t>({2}));

    // Two paths: the neck is offered; a conversion that fails says so.
    Prj().LoescheGruppe(2);
    ASSERT_EQ(Prj().LastPfad(), 1);
    bool umwandeln = false;
    int umgewandelt = 0;
    Kavel::Seiten::Hooks.Spezial.GitarrenhalsPrjUmwandeln = [&] {
        ++umgewandelt;
        return umwandeln;
    };
    int nutzLoeschen = 0;
    ModClass::PrjSeiten.NutzLoeschen = [&] { ++nutzLoeschen; };
    ModDiverses::PrjGeandert = false;
    mWahl = 3;
    Klick(S().CButSpezWahl);
    EXPECT_TRUE(mPopups.back().Eintraege[3].Enabled);
    EXPECT_EQ(umgewandelt, 1);
    ASSERT_EQ(mFragen.size(), 1u);
    EXPECT_EQ(mFragen[0].Text, QStringLiteral("Pfade können nicht zum Gitarrenhals umgewandelt werden !"));
    EXPECT_EQ(mFragen[0].Knoepfe, 1);
    EXPECT_EQ(Prj().HatSpezFkt, 0);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(nutzLoeschen, 0);

    umwandeln = true;
    Klick(S().CButSpezWahl);
    EXPECT_EQ(Prj().HatSpezFkt, 3);
    EXPECT_EQ(nutzLoeschen, 1);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    ModClass::PrjSeiten.NutzLoeschen = nullptr;
}

TEST_F(GruppenSeite, ASpecialProjectOpensItsPageWithoutAMenu)
{
    int mensur = 0;
    std::vector<bool> hals;
    ModClass::PrjSeiten.MensDatenAnzeigen = [&] { ++mensur; };
    ModClass::PrjSeiten.GHDatenAnzeigen = [&](bool b) { hals.push_back(b); };
    for (int32_t spez : {1, 2, 3}) {
        Prj().HatSpezFkt = spez;
        Klick(S().CButSpezWahl);
    }
    EXPECT_TRUE(mPopups.empty());
    EXPECT_EQ(mensur, 2);
    EXPECT_EQ(hals, std::vector<bool>({false}));
    ModClass::PrjSeiten.MensDatenAnzeigen = nullptr;
    ModClass::PrjSeiten.GHDatenAnzeigen = nullptr;
}

// ---- import ----

TEST_F(GruppenSeite, ImportMergesEachFileAsAGroup)
{
    ASSERT_TRUE(mOrdner.isValid());
    Prj().WkzVerwendet();
    ModClass::ClassWkz fremd(1);
    fremd.SetWkzTyp(1);
    fremd.Radius = 999;
    ModDiverses::Dictionary wkz;
    fremd.DictErstellen(wkz);
    QStringList wkzZeilen;
    for (const auto& [k, v] : wkz)
        wkzZeilen << k + ":" + v;

    ASSERT_TRUE(QDir(mOrdner.path()).mkdir(QStringLiteral("alt")));
    mDateien = {
        Projekt(QStringLiteral("Deckel.v2.Kavel")),
        Datei(QStringLiteral("Notiz.Kavel"), {QStringLiteral("kavel_projekt:---"), QStringLiteral("P_Anz:0")}),
        Projekt(QStringLiteral("Bund.Kavel"), {QStringLiteral("SpF:1")}),
        Projekt(QStringLiteral("Fremd.Kavel"), wkzZeilen),
        mOrdner.filePath(QStringLiteral("Fehlt.Kavel")),
        // Cut short in its last vertex.
        Datei(QStringLiteral("Kurz.Kavel"), {QStringLiteral("Kavel_Projekt:---"), QStringLiteral("P_Anz:0"),
                                             QStringLiteral("P0_VAn:1"), QStringLiteral("P0V0:30000,30000,0"),
                                             QStringLiteral("P0V1:400")}),
        // A vertex after its end, of a key that stood before: no part of it.
        Datei(QStringLiteral("Angehaengt.Kavel"), ProjektZeilen() << QStringLiteral("P0V1:99000,99000,0")),
        // Blanks and a tab after its end, as an editor leaves them: whole.
        Datei(QStringLiteral("Leerzeichen.Kavel"),
              ProjektZeilen().replaceInStrings(QStringLiteral("END----:---"), QStringLiteral("END----:---  "))
                  << QStringLiteral("  ") << QStringLiteral("\t")),
        Projekt(QStringLiteral("Deckel.Kavel")),
        Projekt(QStringLiteral("alt/Deckel.Kavel")),
    };
    ModDiverses::ZeichFkt = 0;
    Klick(S().CButGrpNeu);

    EXPECT_EQ(mDialog.Titel, "Importiere Kavel-Projekt zu Gruppe");
    EXPECT_EQ(mDialog.TypName, "Kavel-Projekt");
    EXPECT_EQ(mDialog.Endungen, QStringList({"Kavel"}));
    EXPECT_TRUE(mDialog.Mehrere);
    EXPECT_EQ(mDialog.StartOrdner, ModDiverses::AktPath());

    // The message box breaks its lines at line feeds. The page asks whether
    // to go on; a file that is no project and the damaged file are told
    // with OK alone.
    QStringList texte;
    std::vector<int> knoepfe;
    for (const auto& f : mFragen) {
        texte << QString(f.Text).replace(QLatin1Char('\n'), QLatin1Char('\r'));
        knoepfe.push_back(f.Knoepfe);
    }
    const QString notiz = mOrdner.filePath(QStringLiteral("Notiz.Kavel"));
    EXPECT_EQ(texte, QStringList({"Die Datei ist kein Kavel-Projekt:\r" + notiz
                                      + QStringLiteral("\rEine Gruppe entsteht aus einer Kavel-Projektdatei. Eine "
                                                       "Zeichnung wird zuerst auf der Seite „Datei“ mit „Import“ "
                                                       "eingelesen; das Projekt, das der Import anlegt, wird dann "
                                                       "hier mit „Neu“ hinzugefügt."),
                                  QStringLiteral("Projekt (Neu Gruppe) : Bund\rSpezial-Funktionen können nicht als "
                                                 "Gruppe eingelesen werden !"),
                                  QStringLiteral("Projekt (Neu Gruppe) : Fremd\rWerkzeuge nicht kompatibel !"),
                                  QStringLiteral("Projekt (Neu Gruppe) : Fehlt\rProbleme beim einlesen !"),
                                  QStringLiteral("Kurz\rDie Datei ist beschädigt: ihr Ende fehlt."),
                                  QStringLiteral("Angehaengt\rDie Datei ist beschädigt: nach ihrem Ende folgen "
                                                 "weitere Zeilen.")}));
    EXPECT_EQ(knoepfe, std::vector<int>({1, 2, 2, 2, 1, 1}));
    // Each group is named as its project, the dots of the name kept; two
    // files of the same name give two groups of the same name.
    EXPECT_EQ(Zeilen(), QStringList({"Basis", "Eins", "Zwei", "Deckel.v2", "Leerzeichen", "Deckel", "Deckel"}));
    EXPECT_EQ(Prj().ClsPfad.back()->GrpNr, 6);
    // The closing steps: current group unchanged, the drag tool on.
    EXPECT_EQ(ModContCls::CAktGrp, Grp(0));
    EXPECT_EQ(S().TextGrpName->text(), "Basis");
    EXPECT_EQ(ModDiverses::ZeichFkt, 27);
}

TEST_F(GruppenSeite, CancelledImportStillRefreshes)
{
    ASSERT_TRUE(mOrdner.isValid());
    // Cancelling the message of the second file leaves the third unread.
    mDateien = {Projekt(QStringLiteral("A.Kavel")),
                Projekt(QStringLiteral("B.Kavel"), {QStringLiteral("SpF:1")}),
                Projekt(QStringLiteral("C.Kavel"))};
    mJa = false;
    Klick(S().CButGrpNeu);
    EXPECT_EQ(mFragen.size(), 1u);
    EXPECT_EQ(Zeilen(), QStringList({"Basis", "Eins", "Zwei", "A"}));

    // A cancelled dialog imports nothing but zooms, redraws and sets the
    // drag tool.
    mDateien.clear();
    ModDiverses::ZeichFkt = 0;
    Fenster(0, 10000, 0, 5000);
    Klick(S().CButGrpNeu);
    EXPECT_EQ(Prj().LastGrp(), 3);
    EXPECT_EQ(ModDiverses::ZeichFkt, 27);
    EXPECT_EQ(mZ->CDimFenster->Rechts - mZ->CDimFenster->Links, 110000);

    // No project: no dialog.
    ModContCls::CPrj.reset();
    mDialog = {};
    mDateien = {Projekt(QStringLiteral("D.Kavel"))};
    Klick(S().CButGrpNeu);
    EXPECT_TRUE(mDialog.Titel.isEmpty());
}

// A drawing chosen for a group, typed past the dialog's filter, or a file
// that only claims to be a project: one message with OK alone names the
// file and says how a drawing becomes a group; the open project, its file
// and the chosen file stay as they were, and the next file is still merged.
TEST_F(GruppenSeite, AFileThatIsNoProjectIsToldHowADrawingBecomesAGroup)
{
    // The open project has its file, so that a write to it would show.
    const QString prjDatei = OffenGespeichert();
    const auto inhalt = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    };
    const QByteArray prjVorher = inhalt(prjDatei);
    ASSERT_FALSE(prjVorher.isEmpty());

    const QStringList dxf = {QStringLiteral("0"),   QStringLiteral("SECTION"), QStringLiteral("2"),
                             QStringLiteral("ENTITIES"), QStringLiteral("0"),  QStringLiteral("LINE"),
                             QStringLiteral("10"),  QStringLiteral("0"),       QStringLiteral("20"),
                             QStringLiteral("0"),   QStringLiteral("11"),      QStringLiteral("30"),
                             QStringLiteral("21"),  QStringLiteral("0"),       QStringLiteral("0"),
                             QStringLiteral("ENDSEC"), QStringLiteral("0"),    QStringLiteral("EOF")};
    const QString de = QStringLiteral(
        "Die Datei ist kein Kavel-Projekt:\r%1\rEine Gruppe entsteht aus einer Kavel-Projektdatei. Eine Zeichnung "
        "wird zuerst auf der Seite „Datei“ mit „Import“ eingelesen; das Projekt, das der Import anlegt, wird dann "
        "hier mit „Neu“ hinzugefügt.");
    const QString en = QStringLiteral(
        "The file is no Kavel project:\r%1\rA group is made from a Kavel project file. A drawing is first imported "
        "on the file page (\"File\" → \"Import\"); the project that the import makes is then added here with "
        "\"New\".");
    struct Fall {
        const char* was;
        const char* name;
        bool zeichnung; // a drawing's lines, else a project's
        int32_t spr;
    };
    const Fall faelle[] = {
        {"a drawing", "Gitarre.dxf", true, 0},
        {"a drawing, English", "Gitarre.DXF", true, 1},
        // Not read as a project: its name says what it is.
        {"a project's lines under a drawing's name", "Deckel.dxf", false, 0},
        {"a drawing under a project's name", "Boden.Kavel", true, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        const QString name = QString::fromUtf8(f.name);
        const QString pfad = f.zeichnung ? Datei(name, dxf) : Projekt(name);
        const QByteArray vorher = inhalt(pfad);
        const QStringList dateienVorher = QDir(mOrdner.path()).entryList(QDir::Files);
        const QStringList ecken0 = Ecken(*mPfad[0]), ecken2 = Ecken(*mPfad[2]);
        mFragen.clear();
        mBild = QImage();
        mBildNehmen = true;
        mDateien = {pfad};
        Klick(S().CButGrpNeu);

        ASSERT_EQ(mFragen.size(), 1u);
        EXPECT_EQ(QString(mFragen[0].Text).replace(u'\n', u'\r'), (f.spr ? en : de).arg(pfad));
        EXPECT_EQ(mFragen[0].Knoepfe, 1);
        mBildNehmen = false;
        EXPECT_FALSE(mBild.isNull());
        // The box as shown, for a look at it.
        if (const QByteArray ziel = qgetenv("KAVEL_GRUPPE_BILD"); !ziel.isEmpty() && name == "Gitarre.dxf")
            mBild.save(QString::fromLocal8Bit(ziel));
        // Nothing of the file went into the project, nor onto the disk.
        EXPECT_EQ(Zeilen(), QStringList({"Basis", "Eins", "Zwei"}));
        EXPECT_EQ(Prj().LastGrp(), 2);
        ASSERT_EQ(Prj().ClsPfad.size(), 3u);
        EXPECT_EQ(Ecken(*Prj().ClsPfad[0]), ecken0);
        EXPECT_EQ(Ecken(*Prj().ClsPfad[2]), ecken2);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_EQ(inhalt(prjDatei), prjVorher);
        EXPECT_EQ(inhalt(pfad), vorher);
        EXPECT_EQ(QDir(mOrdner.path()).entryList(QDir::Files), dateienVorher);
    }

    // Among other files it is told and passed over; the project after it is
    // still merged.
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    mFragen.clear();
    mDateien = {Datei(QStringLiteral("Hals.dxf"), dxf), Projekt(QStringLiteral("Zarge.Kavel"))};
    Klick(S().CButGrpNeu);
    ASSERT_EQ(mFragen.size(), 1u);
    EXPECT_EQ(mFragen[0].Knoepfe, 1);
    EXPECT_EQ(Zeilen(), QStringList({"Basis", "Eins", "Zwei", "Zarge"}));
    ModDiverses::LtzDatei.clear();
    ModDiverses::LtzDateiIdx = -1;
    ModDiverses::PrjDateiName.clear();
}

// A change of the open project that its read-only folder refuses: "Neu"
// names the failed save once and stops there, with no dialog and no group
// merged, as every route that would go on over such a change stops.
TEST_F(GruppenSeite, MergeStopsAfterAFailedSave)
{
    OffenGespeichert();
    mDateien = {Projekt(QStringLiteral("Zarge.Kavel"))};
    {
        TestHilfe::SchreibSperre sperre(mOrdner.filePath(QStringLiteral("offen")), mOrdner.path());
        Prj().Beschreibung = QStringLiteral("geändert");
        ModDiverses::PrjGeandert = true;
        mDialog = {};
        mFragen.clear();
        Klick(S().CButGrpNeu);
    }
    ASSERT_EQ(mFragen.size(), 1u);
    EXPECT_TRUE(mFragen[0].Text.contains(QStringLiteral("Projekt konnte nicht gespeichert werden")))
        << mFragen[0].Text.toStdString();
    EXPECT_TRUE(mDialog.Titel.isEmpty()) << "the file dialog opened over the unsaved change";
    EXPECT_EQ(Zeilen(), QStringList({"Basis", "Eins", "Zwei"}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    ModDiverses::LtzDatei.clear();
    ModDiverses::LtzDateiIdx = -1;
    ModDiverses::PrjDateiName.clear();
}

// A group is named as the file page names the project: the file name
// without its last extension, dots in the name and the folder's kept apart.
TEST(GruppenName, TheProjectsNameWithoutItsExtension)
{
    struct Fall {
        const char* pfad;
        const char* name;
    };
    const Fall faelle[] = {
        {"/a/Boden.Kavel", "Boden"},
        {"/a/Deckel.v2.Kavel", "Deckel.v2"},
        {"/a/b.c/Deckel.v2.Kavel", "Deckel.v2"},
        {"/a/Gitarre.Hals.neu.Kavel", "Gitarre.Hals.neu"},
        {"/a/b.c/Ohne", "Ohne"},
        {"/a/.versteckt.Kavel", ".versteckt"},
        {"Zarge.alt.Kavel", "Zarge.alt"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(GruppeSeite::GruppenName(QString::fromUtf8(f.pfad)), QString::fromUtf8(f.name)) << f.pfad;
}

}

// The page frame: places and parents of the controls, the control sets, the
// state after opening, the captions in both languages and the wait label.
#include "file/DateiUmgebung.h"

#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>

namespace DateiTest {

class Seite : public DateiFixture {};

TEST_F(Seite, ControlsStandWhereThePageDesignPutsThem)
{
    Container_Datei& s = DateiFixture::Seite();
    struct Fall {
        QString name;
        QRect platz; // page coordinates
        QString eltern;
    };
    const Fall faelle[] = {
        {"Grp(0)", {10, 10, 390, 50}, ""},
        {"Grp(1)", {10, 65, 390, 250}, ""},
        {"Grp(2)", {410, 10, 295, 305}, ""},
        {"Grp(5)", {410, 320, 295, 75}, ""},
        {"GrpBeschreibung", {410, 400, 295, 105}, ""},
        {"CButPrjLaden", {20, 29, 83, 22}, ""},
        {"CButPrjNeu", {115, 29, 83, 22}, ""},
        {"CButPrjSpeichern", {210, 29, 83, 22}, ""},
        {"CButPrjLoeschen", {305, 29, 83, 22}, ""},
        {"CButPrjEntfernen", {20, 84, 83, 22}, ""},
        {"CButPrjListeLeeren", {115, 84, 83, 22}, ""},
        {"ListLtzDatei", {15, 111, 380, 201}, "Grp(1)"},
        {"CButZielPfad", {415, 29, 75, 22}, ""},
        {"CButImportieren", {415, 61, 75, 22}, ""},
        {"TextImpPrjPfad", {500, 29, 200, 22}, "Grp(2)"},
        {"TextImpPfad", {500, 61, 200, 22}, "Grp(2)"},
        {"TextCfgMatRand", {500, 93, 50, 22}, "Grp(2)"},
        {"TextCfgFangRadius", {500, 123, 50, 22}, "Grp(2)"},
        {"TextCfgImpAufl", {500, 153, 50, 22}, "Grp(2)"},
        {"Label1(1)", {565, 93, 29, 20}, "Grp(2)"},
        {"Label1(0)", {565, 123, 100, 20}, "Grp(2)"},
        {"Label1(2)", {565, 153, 100, 20}, "Grp(2)"},
        {"LabCap(2)", {415, 93, 75, 20}, "Grp(2)"},
        {"LabCap(3)", {415, 123, 75, 20}, "Grp(2)"},
        {"LabCap(4)", {415, 155, 75, 20}, "Grp(2)"},
        {"LabCap(0)", {415, 186, 75, 32}, "Grp(2)"},
        {"LabCap(1)", {415, 276, 75, 20}, "Grp(2)"},
        {"LabCap(7)", {605, 288, 98, 20}, "Grp(2)"},
        {"CanvStartPunkt", {500, 186, 76, 80}, ""},
        {"OptStartPos(0)", {505, 241, 17, 20}, "CanvStartPunkt"},
        {"OptStartPos(1)", {530, 241, 17, 20}, "CanvStartPunkt"},
        {"OptStartPos(2)", {555, 241, 17, 20}, "CanvStartPunkt"},
        {"OptStartPos(3)", {555, 216, 17, 20}, "CanvStartPunkt"},
        {"OptStartPos(4)", {555, 191, 17, 20}, "CanvStartPunkt"},
        {"OptStartPos(5)", {530, 191, 17, 20}, "CanvStartPunkt"},
        {"OptStartPos(6)", {505, 191, 17, 20}, "CanvStartPunkt"},
        {"OptStartPos(7)", {505, 216, 17, 20}, "CanvStartPunkt"},
        {"CIcoVorgRichtung(1)", {500, 273, 32, 28}, ""},
        {"CIcoVorgRichtung(0)", {537, 273, 32, 28}, ""},
        {"ChkDrehenErlaubt", {585, 273, 115, 20}, "Grp(2)"},
        {"CButBackup", {415, 338, 53, 22}, ""},
        {"LabCap(5)", {485, 338, 45, 20}, "Grp(5)"},
        {"TextBackGesamt", {535, 338, 39, 22}, "Grp(5)"},
        {"LabCap(6)", {585, 338, 45, 20}, "Grp(5)"},
        {"TextBackKopiert", {635, 338, 39, 22}, "Grp(5)"},
        {"CanvBackText", {415, 366, 285, 22}, "Grp(5)"},
        {"CanvVorschau", {10, 325, 390, 180}, ""},
        {"LabAugenblick", {70, 400, 270, 30}, ""},
        {"TextBeschreibung", {415, 420, 285, 80}, "GrpBeschreibung"},
    };
    EXPECT_EQ(s.size(), QSize(720, 520));
    for (const Fall& f : faelle) {
        auto* w = s.findChild<QWidget*>(f.name);
        ASSERT_TRUE(w) << f.name.toStdString();
        EXPECT_EQ(QRect(w->mapTo(&s, QPoint(0, 0)), w->size()), f.platz) << f.name.toStdString();
        EXPECT_EQ(w->parentWidget()->objectName(), f.eltern.isEmpty() ? s.objectName() : f.eltern)
            << f.name.toStdString();
    }
    // The page sits centred on page 0 of the page panel.
    EXPECT_EQ(s.parentWidget(), mFenster->PageMenu->widget(0));
    EXPECT_EQ(s.pos(), QPoint((mFenster->PageMenu->width() - 720) / 2,
                              (2 * mFenster->PageMenu->y() + mFenster->PageMenu->height() - 520) / 2));
}

TEST_F(Seite, StateAfterOpening)
{
    Container_Datei& s = DateiFixture::Seite();
    EXPECT_TRUE(s.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^LabTmp"))).isEmpty());
    for (QLabel* lab : s.LabTmp)
        EXPECT_EQ(lab, nullptr);
    EXPECT_FALSE(s.Grp[3]);
    EXPECT_FALSE(s.Grp[4]);
    EXPECT_FALSE(s.LabCap[7]->isVisibleTo(&s));
    EXPECT_FALSE(s.LabAugenblick->isVisibleTo(&s));
    EXPECT_FALSE(s.ChkDrehenErlaubt->isVisibleTo(&s));
    EXPECT_TRUE(s.CanvVorschau->isVisibleTo(&s));
    // One group of eight start corners.
    int gewaehlt = 0;
    for (QRadioButton* r : s.OptStartPos) {
        EXPECT_EQ(r->parentWidget(), s.CanvStartPunkt);
        EXPECT_TRUE(r->text().isEmpty());
        gewaehlt += r->isChecked();
    }
    EXPECT_EQ(gewaehlt, 1);
    for (int gewaehlt2 : {2, 6, 0}) {
        s.OptStartPos[size_t(gewaehlt2)]->setChecked(true);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(s.OptStartPos[size_t(i)]->isChecked(), i == gewaehlt2) << gewaehlt2 << " " << i;
    }
    // Read-only fields are grey, the others white.
    for (QLineEdit* f : {s.TextImpPfad, s.TextImpPrjPfad, s.TextBackGesamt, s.TextBackKopiert}) {
        EXPECT_TRUE(f->isReadOnly());
        EXPECT_EQ(f->palette().color(QPalette::Base), QColor(224, 224, 224)) << f->objectName().toStdString();
    }
    EXPECT_EQ(s.TextCfgMatRand->palette().color(QPalette::Base), QColor(Qt::white));
    for (QWidget* w : {static_cast<QWidget*>(s.TextCfgMatRand), static_cast<QWidget*>(s.TextImpPfad),
                       static_cast<QWidget*>(s.TextBeschreibung)})
        EXPECT_EQ(w->contextMenuPolicy(), Qt::NoContextMenu);
    // Caption labels in the caption font, the wait label large and monospaced.
    EXPECT_EQ(s.LabCap[3]->font().family(), ModEingabe::FontNameCaption);
    EXPECT_EQ(s.LabCap[3]->font().pixelSize(), ModEingabe::FontSizeCaption);
    EXPECT_EQ(s.LabAugenblick->font().pixelSize(), 20);
    EXPECT_EQ(s.LabAugenblick->font().family(), QStringLiteral("Ubuntu Mono"));
    EXPECT_EQ(s.LabCap[0]->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_TRUE(s.LabCap[0]->wordWrap());
    // The preview view draws on the preview canvas.
    ASSERT_TRUE(ModContCls::CZV);
    EXPECT_EQ(ModContCls::CZV->Canvas, s.CanvVorschau);
    EXPECT_EQ(s.KopiereBackText, QStringLiteral("Ziel : ") + ModDiverses::BackupPath);
}

TEST(SeiteNeu, CreatedWithTheBottomLeftCornerAloneAndInGerman)
{
    Container_Datei s;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.OptStartPos[size_t(i)]->isChecked(), i == 0) << i;
    EXPECT_FALSE(s.ChkDrehenErlaubt->isChecked());
    EXPECT_EQ(s.LabCap[0]->text(), QStringLiteral("Bevorzugte StartPos."));
    EXPECT_EQ(s.Grp[1]->title(), QStringLiteral("Projekt"));
    EXPECT_EQ(s.LabTmp[5]->text(), QStringLiteral("ImpPfad"));
    EXPECT_EQ(s.LabTmp[5]->parentWidget(), s.CButImportieren);
    for (QLineEdit* f : {s.TextCfgMatRand, s.TextImpPfad, s.TextBackGesamt})
        EXPECT_EQ(f->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(Seite, CaptionsInBothLanguages)
{
    Container_Datei& s = DateiFixture::Seite();
    struct Text {
        std::function<QString()> lesen;
        QString de, en;
    };
    const std::vector<Text> texte = {
        {[&] { return s.Grp[0]->title(); }, "Projekt", "Project"},
        {[&] { return s.Grp[1]->title(); }, "Letzte Projekte", "Last Projects"},
        {[&] { return s.Grp[2]->title(); }, "Importieren", "Importing"},
        {[&] { return s.Grp[5]->title(); }, "Datensicherung", "Backup"},
        {[&] { return s.GrpBeschreibung->title(); }, "Beschreibung", "Description"},
        {[&] { return s.ButPrjLaden->Caption(); }, "Öffnen", "Open"},
        {[&] { return s.ButPrjNeu->Caption(); }, "Neu (Leer)", "New (Empty)"},
        {[&] { return s.ButPrjSpeichern->Caption(); }, "Speichern als", "Save as"},
        {[&] { return s.ButPrjLoeschen->Caption(); }, "Löschen", "Delete"},
        {[&] { return s.ButPrjEntfernen->Caption(); }, "Entfernen", "Remove"},
        {[&] { return s.ButPrjListeLeeren->Caption(); }, "Liste Leeren", "Remove all"},
        {[&] { return s.ButZielPfad->Caption(); }, "Ziel-Pfad", "Destination"},
        {[&] { return s.ButBackup->Caption(); }, "Start", "Start"},
        {[&] { return s.ButImportieren->Caption(); }, "Import", "Import"},
        {[&] { return s.ChkDrehenErlaubt->text(); }, "Drehen erlauben", "Allow turning"},
        {[&] { return s.LabCap[0]->text(); }, "Bevorzugte Startposition", "Preferred starting pos."},
        {[&] { return s.LabCap[1]->text(); }, "Fräsrichtung", "Mill direction"},
        {[&] { return s.LabCap[2]->text(); }, "Ränder", "Borders"},
        {[&] { return s.LabCap[3]->text(); }, "Fang-Radius", "Catch area"},
        {[&] { return s.LabCap[4]->text(); }, "Auflösung", "Resolution"},
        {[&] { return s.LabCap[5]->text(); }, "Gesamt", "Total"},
        {[&] { return s.LabCap[6]->text(); }, "Kopiert", "Copied"},
        {[&] { return s.LabCap[7]->text(); }, "Nur offene Pfade", "Only open paths"},
        {[&] { return s.LabAugenblick->text(); }, "Augenblick ...", "Please wait ..."},
        {[&] { return s.Label1[0]->text(); }, "mm (0.01 - 0.20)", "mm (0.01 - 0.20)"},
        {[&] { return s.Label1[1]->text(); }, "mm", "mm"},
        {[&] { return s.Label1[2]->text(); }, "mm (0.01 - 0.50)", "mm (0.01 - 0.50)"},
        {[&] { return s.ListLtzDatei->model()->headerData(0, Qt::Horizontal).toString(); }, "Prj-Pfad", "Prj-Path"},
        {[&] { return s.ListLtzDatei->model()->headerData(1, Qt::Horizontal).toString(); }, "Name", "Name"},
    };
    ModDiverses::BackupPath = QStringLiteral("/media/usb");
    for (int32_t spr : {1, 0}) {
        ModContCls::Cfg.Spr = spr;
        s.SpracheEinstellen();
        for (const Text& t : texte)
            EXPECT_EQ(t.lesen(), spr == 0 ? t.de : t.en);
        EXPECT_EQ(s.KopiereBackText, (spr == 0 ? QStringLiteral("Ziel : ") : QStringLiteral("Destination : "))
                                         + QStringLiteral("/media/usb"));
    }
    ModDiverses::BackupPath.clear();
    s.SpracheEinstellen();
    EXPECT_EQ(s.KopiereBackText, QStringLiteral("Ziel : "));
}

TEST_F(Seite, WaitLabelTakesThePlaceOfThePreview)
{
    Container_Datei& s = DateiFixture::Seite();
    s.Augenblick(true);
    EXPECT_FALSE(s.CanvVorschau->isVisibleTo(&s));
    EXPECT_TRUE(s.LabAugenblick->isVisibleTo(&s));
    // Its middle lies on the preview's middle.
    EXPECT_EQ(s.LabAugenblick->geometry().center().y(), s.CanvVorschau->geometry().center().y());
    EXPECT_EQ(s.LabAugenblick->geometry().center().x(), s.CanvVorschau->geometry().center().x());
    // The text of either language is shown whole in the label's font, the
    // one the program starts with.
    ModContCls::MonoSchriftEinrichten();
    for (int32_t spr : {0, 1}) {
        ModContCls::Cfg.Spr = spr;
        s.SpracheEinstellen();
        const QLabel* l = s.LabAugenblick;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << l->text().toStdString();
        EXPECT_LE(l->fontMetrics().height(), l->contentsRect().height()) << l->text().toStdString();
    }
    ModContCls::Cfg.Spr = 0;
    s.SpracheEinstellen();
    s.Augenblick(false);
    EXPECT_TRUE(s.CanvVorschau->isVisibleTo(&s));
    EXPECT_FALSE(s.LabAugenblick->isVisibleTo(&s));
}

TEST_F(Seite, PointerOverThePreviewShowsItsPosition)
{
    Container_Datei& s = DateiFixture::Seite();
    ModZeich::AnzeigenVorschau();
    QMouseEvent e(QEvent::MouseMove, QPointF(100, 50), s.CanvVorschau->mapToGlobal(QPointF(100, 50)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s.CanvVorschau, &e);
    EXPECT_EQ(ModContCls::CZV->MausPixX(), 100);
    EXPECT_EQ(ModContCls::CZV->MausPixY(), 50);
    EXPECT_TRUE(mFenster->BLabPos[0]->text().startsWith(QStringLiteral("X ")));
}

TEST_F(Seite, PageGoesWithItsHooks)
{
    DateiFixture::Seite();
    EXPECT_TRUE(Kavel::Seiten::Hooks.Datei.DateiEinsort);
    const size_t empfaenger = ModClass::PrjSeiten.ProjektAnzeigen.Anzahl();
    delete ModContCls::ContDatei;
    EXPECT_EQ(ModContCls::ContDatei, nullptr);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Datei.DateiEinsort);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Datei.DatenAnzeigen);
    EXPECT_EQ(ModClass::PrjSeiten.ProjektAnzeigen.Anzahl(), empfaenger - 1);
}

}

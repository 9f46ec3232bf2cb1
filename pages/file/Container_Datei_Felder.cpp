// The import settings of the file page and the project description: showing
// the settings, the three value fields, start corner, direction, target
// folder, the hidden turning flag, the description and the preview's pointer.
#include "pages/file/Container_Datei.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/ClassStdIcon.h"
#include "core/DateiDialog.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "core/ModMathe.h"
#include "model/ClassPrj.h"
#include "text/ModText.h"
#include "pages/file/ModDatei.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The three value fields: their value in the settings record, their limits
// and their neighbours for Return / cursor down and cursor up.
struct FeldArt {
    int32_t CfgStruct::*Wert;
    bool Begrenzt;
    int32_t Min;
    int32_t Max;
    int Naechstes;
    int Voriges;
};
constexpr FeldArt Felder[3] = {
    {&CfgStruct::MRa, true, ModBereich::ImportRand.Min, ModBereich::ImportRand.Max, 1, 2}, // margin
    {&CfgStruct::FRa, true, 10, 200, 2, 0}, // catch radius
    {&CfgStruct::IAl, true, 10, 500, 0, 1}, // resolution
};

}

void Container_Datei::DatenAnzeigen()
{
    using namespace ModDiverses;
    const auto& cfg = ModContCls::Cfg;
    TextImpPfad->setText(ImportPfad);
    TextImpPrjPfad->setText(ImpPrjPfad);
    TextCfgMatRand->setText(ModEingabe::Fmt2Genau(cfg.MRa));
    TextCfgFangRadius->setText(ModEingabe::Fmt2Genau(cfg.FRa));
    TextCfgImpAufl->setText(ModEingabe::Fmt2Genau(cfg.IAl));
    setIndexButRichtung(cfg.VRi);
    // A stored corner outside 0..7 has no button: corner 0 is shown.
    const int32_t ecke = cfg.SPo >= 0 && cfg.SPo <= 7 ? cfg.SPo : 0;
    OptStartPos[size_t(ecke)]->setChecked(true);
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Pfad.KonturDatenAnzeigen);
    EintraegeVorhanden();
}

void Container_Datei::setIndexButRichtung(int32_t v)
{
    for (int32_t i = 0; i < 2; ++i)
        IcoVorgRichtung[size_t(i)]->setMark(i == v ? 1 : 0);
}

// ---- value fields ----

int Container_Datei::FeldIndex(const QObject* o) const
{
    if (o == TextCfgMatRand)
        return 0;
    if (o == TextCfgFangRadius)
        return 1;
    if (o == TextCfgImpAufl)
        return 2;
    return -1;
}

namespace {
QLineEdit* FeldVon(const Container_Datei& s, int i)
{
    return i == 0 ? s.TextCfgMatRand : i == 1 ? s.TextCfgFangRadius : s.TextCfgImpAufl;
}
}

void Container_Datei::Feld_FocusReceived(int feld)
{
    ModDiverses::KeyFokus = true;
    QLineEdit* f = FeldVon(*this, feld);
    QPalette p = f->palette();
    p.setColor(QPalette::Base, ModDiverses::ColWhite.isValid() ? ModDiverses::ColWhite : FarbeAlpha(255, 255, 255, 254));
    f->setPalette(p);
}

bool Container_Datei::Feld_KeyDown(int feld, const QString& taste)
{
    using namespace ModDiverses;
    QLineEdit* f = FeldVon(*this, feld);
    if (taste == QStringLiteral("+") || taste == QStringLiteral("-")) {
        // A relative entry begins: the sign alone, the caret behind it.
        f->setText(taste);
        f->setCursorPosition(1);
        return true;
    }
    const QChar c = taste.size() == 1 ? taste[0] : QChar();
    if (c == QChar(13) || c == QChar(31)) {
        FeldVon(*this, Felder[feld].Naechstes)->setFocus(Qt::TabFocusReason);
        return false;
    }
    if (c == QChar(30)) {
        FeldVon(*this, Felder[feld].Voriges)->setFocus(Qt::BacktabFocusReason);
        return false;
    }
    if (c == QChar(27)) {
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus();
        DatenAnzeigen();
        return true;
    }
    return false;
}

void Container_Datei::Feld_FocusLost(int feld)
{
    using namespace ModDiverses;
    const FeldArt& art = Felder[feld];
    QLineEdit* f = FeldVon(*this, feld);
    if (art.Begrenzt)
        f->deselect();
    KeyFokus = false;
    int32_t& wert = ModContCls::Cfg.*art.Wert;
    int32_t neu = ModEingabe::FeldZahl(wert, f, 2).value_or(wert);
    if (art.Begrenzt)
        ModMathe::Bereich(neu, art.Min, art.Max);
    if (neu == wert) {
        DatenAnzeigen();
        return;
    }
    wert = neu;
    DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
}

// ---- folders and import ----

void Container_Datei::CButZielPfad_MouseUp()
{
    using namespace ModDiverses;
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
    DateiDialog d;
    d.Art = enDateiDialog::Ordner;
    d.Titel = QStringLiteral("Ziel-Pfad für importierte Dateien");
    d.StartOrdner = NameMitDrive(ImpPrjPfad);
    const QStringList wahl = DateiDialogZeigen(d);
    if (!wahl.isEmpty()) {
        // Project files are named folder + name: the folder ends with "/".
        ImpPrjPfad = wahl.first();
        if (!ImpPrjPfad.endsWith(u'/'))
            ImpPrjPfad += u'/';
        ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    }
    DatenAnzeigen();
}

void Container_Datei::CButImportieren_MouseUp()
{
    Kavel::Seiten::Rufen(ModDatei::Import.Importieren);
}

// ---- start corner, direction, turning ----

void Container_Datei::OptStartPos_ValueChanged(int i)
{
    // Only a choice of the user counts, not the display of the settings.
    if (!ModDiverses::KeyFokus)
        return;
    ModContCls::Cfg.SPo = i;
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
}

void Container_Datei::CIcoVorgRichtung_MouseUp(int i)
{
    setIndexButRichtung(i);
    ModContCls::Cfg.VRi = i;
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
}

void Container_Datei::ChkDrehenErlaubt_ValueChanged()
{
    if (!ModDiverses::KeyFokus)
        return;
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
    ModContCls::Cfg.DrE = ChkDrehenErlaubt->isChecked();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
}

// ---- description and preview ----

void Container_Datei::TextBeschreibung_TextChanged()
{
    if (mBeschreibungSetzen || !ModDiverses::KeyFokus)
        return;
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    // The project file holds one line per key: line breaks are kept as "~".
    QString text = TextBeschreibung->toPlainText();
    for (QChar umbruch : {QChar(13), QChar(10), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        text.replace(umbruch, u'~');
    if (!BeschreibungNimmt(text))
        return;
    prj->Beschreibung = text;
    ModDiverses::PrjGeandert = true;
}

bool Container_Datei::BeschreibungNimmt(const QString& text)
{
    const int64_t n = ModText::ZeichenZaehlen(text);
    if (n <= ModClass::PrjMaxBeschreibung)
        return true;
    // What was typed is taken back; what was only offered never entered.
    if (const auto prj = ModContCls::CPrj) {
        QString kept = prj->Beschreibung;
        kept.replace(u'~', QChar(10));
        if (TextBeschreibung->toPlainText() != kept) {
            mBeschreibungSetzen = true;
            TextBeschreibung->setPlainText(kept);
            TextBeschreibung->moveCursor(QTextCursor::End);
            mBeschreibungSetzen = false;
        }
    }
    ModClass::ClassPrj::Umfang u;
    u.Beschreibung = n;
    ModDiverses::Msg(ModClass::ClassPrj::GrenzenText(u));
    return false;
}

void Container_Datei::ProjektAnzeigen(const ModClass::PrjAnzeige& a)
{
    TitelSetzen(a.Caption);
    QString text = a.TextBeschreibung;
    text.replace(QChar(13), QChar(10));
    mBeschreibungSetzen = true;
    TextBeschreibung->setPlainText(text);
    mBeschreibungSetzen = false;
    // Typed only into a project with a file, where a save can keep it.
    TextBeschreibung->setReadOnly(ModDiverses::PrjDateiName.isEmpty());
}

void Container_Datei::CanvVorschau_MouseMove(int x, int y)
{
    const auto z = ModContCls::CZV;
    if (!z)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    ModZeich::MausPosAnzeigen(*z);
}

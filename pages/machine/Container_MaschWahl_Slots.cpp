// The machine selection's slots: choosing another machine, New, Copy and
// Delete with their files.
#include "pages/machine/Container_MaschWahl.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/ClassStdButton.h"
#include "core/DatenDateien.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

bool Frage(const QString& de, const QString& en)
{
    return ModDiverses::Msg(Sprache(de, en), QString(), ModDiverses::MsgJaNein);
}

// A popup of slots; returns the chosen slot or -1.
int32_t SlotMenu(const ModDiverses::PopupMenu& menu)
{
    const auto* wahl = ModDiverses::PopupZeigen(menu);
    return wahl && wahl->Tag ? *wahl->Tag : -1;
}

// The popup of the slots that hold no machine, each entry the text and the
// shown slot number with ")"; returns the chosen slot or -1.
int32_t FreierSlot(const QString& de, const QString& en)
{
    ModDiverses::PopupMenu menu;
    for (int32_t n = 0; n < 5; ++n)
        if (!ModDiverses::MaschVorh[size_t(n)])
            menu.Add(Sprache(de, en) + QString::number(n + 1) + QStringLiteral(")"), n);
    return SlotMenu(menu);
}

}

// ---- choosing ----

void Container_MaschWahl::CButMaschWahl_MouseUp(int32_t c)
{
    using namespace ModDiverses;
    auto& cfg = ModContCls::Cfg;
    // 1.-2. The current machine, or the lock closed: nothing.
    if (c == cfg.LMN || c < 0 || c > 4)
        return;
    if (!RiegelOffen())
        return;
    // A run owns the machine and the project it mills; its save leaves the
    // project file alone, which would pass for saved below.
    if (LaufAktiv())
        return;
    // The click is one action: a file that the save before the question
    // could not write (the settings) is not named again when the new slot
    // is stored.
    const DateiMeldungenJeAktion einmal;
    // 3.-4. Save, then ask. The switch reads the machine, its tools and
    // corrections and the project anew from their files, where a change that
    // could not be written would be lost: it stays for the next save. The
    // settings stay in memory and are written with the new slot.
    if (!AllesGesichert(true))
        return;
    if (!Frage(QStringLiteral("Auf andere Maschine umschalten ?"), QStringLiteral("Switch to another machine ?")))
        return;
    // 5. The slot buttons.
    if (const auto mas = ModContCls::CMas)
        if (mas->Nr >= 0 && mas->Nr <= 4)
            ButMaschWahl[size_t(mas->Nr)]->setBackgroundColor(QColor(224, 224, 224));
    ButMaschWahl[size_t(c)]->setBackgroundColor(QColor(64, 224, 208));
    // 6. The link of the machine that goes ends.
    if (ModMaschine::DrvOk)
        ModMaschine::SetDrvOk(false);
    // 7.-8. The machine of slot c with its tools and corrections.
    MaschLaden(c);
    WkzLaden();
    WkzKorLaden();
    // 9.-11. The pages show it.
    DatenAnzeigen();
    Rufen(Hooks.Werkz.WkzListeAnzeigen);
    if (const auto ww = ModContCls::CWW)
        ww->MagazinTesten();
    if (const auto mas = ModContCls::CMas)
        mas->DatenAnzeigen();
    // 12. The project again, computed with the new machine, and checked.
    PrjLaden();
    ModClass::PrjTesten();
    // 13. The new slot is stored at once: the user chose it.
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    CfgSpeichern(true);
    // 14. The pages repaint, then the link to the new machine.
    QCoreApplication::processEvents();
    TreiberInit();
}

// ---- New ----

void Container_MaschWahl::CButTreiberNeu_MouseUp()
{
    if (!RiegelOffen())
        return;
    const int32_t n = FreierSlot(QStringLiteral("Neu : "), QStringLiteral("New : "));
    if (n >= 0)
        NeueMasch(n);
}

void Container_MaschWahl::NeueMasch(int32_t n)
{
    using namespace ModDiverses;
    if (n < 0 || n > 4)
        return;
    // The new machine takes the place of the current one in memory, with
    // its corrections: both are saved first, as for a slot switch. One click,
    // one message a file.
    const DateiMeldungenJeAktion einmal;
    if (!AllesGesichert(true))
        return;
    if (!Frage(QStringLiteral("Neue Maschine anlegen ?"), QStringLiteral("Create new machine ?")))
        return;
    // The link of the machine that goes ends first: the new machine has its
    // own port and driver, and the old board must not be left listening.
    if (ModMaschine::DrvOk)
        ModMaschine::SetDrvOk(false);
    ModMaschine::RS232().Schliessen();
    // The defaults, written at once; the driver object follows the new
    // machine's driver number (none by default). Reading the defaults clears
    // the slot's name, which the new machine takes.
    const QString name = MaschName[size_t(n)];
    MaschLaden(n);
    const auto mas = ModContCls::CMas;
    if (!mas)
        return;
    mas->SetName(name);
    MaschVorh[size_t(n)] = true;
    ModContCls::Cfg.LMN = n;
    mas->DatenAnzeigen();
    setIndexButMaschWahl(n);
    ModClass::PrjTesten();
    // The tool table that was current becomes the new machine's; its tools
    // have not been measured on it, so it starts with no corrections, and
    // its correction file is written.
    WkzKorGeandert = true;
    mas->WkzKorUngueltig();
    // The settings name the new machine.
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    AllesSpeichern(true);
    ModMaschine::DrvOk = false;
    ModMaschine::M_Sperren();
    TextMaschName->setFocus();
}

// ---- Copy ----

void Container_MaschWahl::CButTreiberKopie_MouseUp()
{
    if (!RiegelOffen())
        return;
    const int32_t n = FreierSlot(QStringLiteral("Kopiere Nach : "), QStringLiteral("Copy to : "));
    if (n >= 0)
        KopiereMasch(n);
}

void Container_MaschWahl::KopiereMasch(int32_t n)
{
    using namespace ModDiverses;
    const auto mas = ModContCls::CMas;
    if (n < 0 || n > 4 || !mas)
        return;
    AllesSpeichern(false);
    if (!Frage(QStringLiteral("Maschine Kopieren ?"), QStringLiteral("Copy machine ?")))
        return;
    MaschName[size_t(n)] = mas->Name();
    mas->Nr = n;
    MaschVorh[size_t(n)] = true;
    ModContCls::Cfg.LMN = n;
    setIndexButMaschWahl(n);
    DatenAnzeigen();
    mas->DatenAnzeigen();
    // The copy gets the machine, the tool table and the corrections in
    // memory, each in a file of its own slot.
    WkzKorGeandert = true;
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    AllesSpeichern(true);
    TextMaschName->setFocus();
}

// ---- Delete ----

void Container_MaschWahl::CButTreiberLoesch_MouseUp()
{
    if (!RiegelOffen())
        return;
    const auto mas = ModContCls::CMas;
    const int32_t aktuell = mas ? mas->Nr : -1;
    ModDiverses::PopupMenu menu;
    for (int32_t n = 0; n < 5; ++n)
        if (ModDiverses::MaschVorh[size_t(n)] && n != aktuell)
            menu.Add(Sprache(QStringLiteral("Lösche : "), QStringLiteral("Delete : ")) + QString::number(n + 1)
                         + QStringLiteral(") ") + ModDiverses::MaschName[size_t(n)],
                     n);
    const int32_t n = SlotMenu(menu);
    if (n >= 0)
        LoescheMasch(n);
}

void Container_MaschWahl::LoescheMasch(int32_t n)
{
    using namespace ModDiverses;
    if (n < 0 || n > 4)
        return;
    AllesSpeichern(false);
    const QString was = QString(QChar(13)) + QString::number(n + 1) + QStringLiteral(") ") + MaschName[size_t(n)];
    if (!Msg(Sprache(QStringLiteral("Maschine LÖSCHEN ?"), QStringLiteral("DELETE machine ?")) + was, QString(),
             MsgJaNein, QString(), QString(), true))
        return;
    // The machine file decides whether the slot holds a machine: when it
    // cannot be deleted the user is told and the slot stays as it is.
    for (const QString& pfad : {MaschDateiName(n), WkzKorDateiName(n), WkzDateiName(n)}) {
        if (!DateiVorhanden(pfad) || QFile::remove(pfad))
            continue;
        DateiFehlerMelden(Sprache(QStringLiteral("Datei konnte nicht gelöscht werden:"),
                                  QStringLiteral("File could not be deleted:"))
                          + QString(QChar(13)) + pfad);
        if (pfad == MaschDateiName(n))
            return;
    }
    MaschName[size_t(n)].clear();
    MaschVorh[size_t(n)] = false;
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    CfgSpeichern(true);
    DatenAnzeigen();
    if (const auto mas = ModContCls::CMas)
        mas->DatenAnzeigen();
}

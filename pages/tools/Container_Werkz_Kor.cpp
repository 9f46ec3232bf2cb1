// The tool table page: tool-length correction, typed or measured on the
// machine (also through the magazine), homing and the tool-change position.
#include "pages/tools/Container_Werkz.h"
#include "core/BenutzerAenderung.h"
#include "pages/tools/WkzKorEingabe.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "core/Wertebereich.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <QPalette>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

// Marks the page busy for the length of a machine action: presses on its
// buttons and on the tool list are ignored meanwhile.
class Beschaeftigt {
public:
    explicit Beschaeftigt(bool& flag) : mFlag(flag) { mFlag = true; }
    ~Beschaeftigt() { mFlag = false; }
    Beschaeftigt(const Beschaeftigt&) = delete;
    Beschaeftigt& operator=(const Beschaeftigt&) = delete;

private:
    bool& mFlag;
};

QString KorFehlerText()
{
    return Sprache(QStringLiteral("Probleme bei ") + ModEingabe::TxtWkzKor + QStringLiteral(" !"),
                   QStringLiteral("Problems with ") + ModEingabe::TxtWkzKor + QStringLiteral(" !"));
}

}

// ---- typed correction ----

void Container_Werkz::CButWkzKorEingabe_MouseUp()
{
    if (mLaeuft)
        return;
    mKorOffen = true;
    TextWkzKor->setReadOnly(false);
    TextWkzKor->setFocus(Qt::OtherFocusReason);
}

void Container_Werkz::TextWkzKor_FocusReceived()
{
    ModDiverses::KeyFokus = true;
    QPalette pal = TextWkzKor->palette();
    pal.setColor(QPalette::Base, FarbeAlpha(255, 255, 255, 254));
    TextWkzKor->setPalette(pal);
}

bool Container_Werkz::TextWkzKor_KeyDown(const QString& key)
{
    if (key == QStringLiteral("+") || key == QStringLiteral("-")) {
        TextWkzKor->setText(key);
        TextWkzKor->setCursorPosition(1);
        return true;
    }
    if (key == ModDiverses::KeyStrCR) {
        TextWkzKor->clearFocus();
        return false;
    }
    if (key == ModDiverses::KeyStrESC) {
        TextWkzKor->clearFocus();
        if (auto w = ModContCls::CWkzWahl)
            w->DatenAnzeigen();
        return true;
    }
    return false;
}

void Container_Werkz::TextWkzKor_FocusLost()
{
    TextWkzKor->deselect();
    ModDiverses::KeyFokus = false;
    const bool offen = mKorOffen;
    mKorOffen = false;
    TextWkzKor->setReadOnly(true);
    // Only an entry opened by "Eingabe" commits: the machine's Z is added to
    // what the field shows, so a stray focus loss must store nothing.
    const auto w = ModContCls::CWkzWahl;
    if (!offen || !w)
        return;
    const int32_t alt = w->Korrektur();
    const auto neu = WkzKorAusEingabe(alt, TextWkzKor, ModMaschine::M_Pos[2]);
    if (!neu || *neu == alt) {
        // A refused entry shows the stored correction again.
        w->DatenAnzeigen();
        return;
    }
    const int32_t wert = *neu;
    w->SetKorrektur(ModBereich::WkzKorrektur.Begrenzt(wert));
    w->DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::WkzKorGeandert);
    ModDiverses::WkzKorSpeichern();
}

void Container_Werkz::KorSpeichern(int32_t wkzNr, int32_t wert)
{
    const auto w = ModContCls::ClsWkz[size_t(wkzNr)];
    if (!w)
        return;
    w->SetKorrektur(wert);
    ModDiverses::VomBenutzerGeaendert(ModDiverses::WkzKorGeandert);
    ModDiverses::WkzKorSpeichern();
    w->DatenAnzeigen();
}

// ---- measured correction ----

void Container_Werkz::CButWkzKorMachen_MouseUp()
{
    // Only a homed machine with a length sensor measures; the magazine runs
    // would fetch tools first, so this is asked before anything moves.
    if (mLaeuft || !ModMaschine::DrvOk || !ModMaschine::WkzKorMoeglich())
        return;
    const auto ww = ModContCls::CWW;
    if (ww && ww->Vorhanden()) {
        if (!WW_WkzKor())
            ModDiverses::Msg(KorFehlerText(), QString(), ModDiverses::MsgOK);
        return;
    }
    const auto w = ModContCls::CWkzWahl;
    if (!w)
        return;
    const QString frage = Sprache(ModEingabe::TxtWkzKor + QStringLiteral(" Ausführen") + QStringLiteral(" ?"),
                                  QStringLiteral("Execute ") + ModEingabe::TxtWkzKor + QStringLiteral(" ?"));
    if (!ModDiverses::Msg(frage, QString(), ModDiverses::MsgJaNein))
        return;
    auto drv = ModMaschine::CDrv;
    bool ok = false;
    {
        Beschaeftigt b(mLaeuft);
        ok = drv && drv->WkzKorrektur();
    }
    // A measurement without a length report leaves KorPos below 0.
    if (ok && ModMaschine::KorPos >= 0) {
        KorSpeichern(w->WkzNr, ModMaschine::KorPos);
        return;
    }
    ModDiverses::Msg(KorFehlerText(), QString(), ModDiverses::MsgOK);
}

// ---- homing and tool-change position ----

void Container_Werkz::CButReferenz_MouseUp()
{
    if (mLaeuft)
        return;
    bool ok = false;
    {
        Beschaeftigt b(mLaeuft);
        ok = ModMaschine::M_ReferenzFahrt(4);
        if (ok)
            ModMaschine::M_ZurWkzWechselPos();
    }
    if (ok) {
        if (auto w = ModContCls::CWkzWahl)
            w->DatenAnzeigen();
        return;
    }
    ModDiverses::Msg(ModEingabe::TxtRefFahrtErr, QString(), ModDiverses::MsgOK);
}

void Container_Werkz::CButWkzWechselPos_MouseUp()
{
    if (mLaeuft)
        return;
    Beschaeftigt b(mLaeuft);
    ModMaschine::M_ZurWkzWechselPos();
}

// ---- measuring through the magazine ----

void Container_Werkz::ListenEnable(bool an)
{
    ListWkz->setEnabled(an);
    Rufen(Hooks.WerkzZiel.WkzMagListenEnable, an);
}

bool Container_Werkz::WW_WkzKor()
{
    const auto ww = ModContCls::CWW;
    if (!ww)
        return false;
    auto name = [](int32_t n) {
        const auto w = (n >= 0 && n <= ModDiverses::LastWkz()) ? ModContCls::ClsWkz[size_t(n)] : nullptr;
        return w ? w->Name() : QString::number(n);
    };
    ModDiverses::PopupMenu menu;
    const int32_t imMotor = ww->WkzImMotor;
    if (imMotor >= 1)
        menu.Add(Sprache(QStringLiteral("Werkzeug im Motor : "), QStringLiteral("Tool in the spindel : ")) +
                     name(imMotor),
                 imMotor);
    const int32_t akt = ww->AktWkz();
    if (akt >= 1 && akt != imMotor)
        menu.Add(Sprache(QStringLiteral("Ausgewählte Station : "), QStringLiteral("Selected station : ")) + name(akt),
                 akt);
    menu.Add(Sprache(QStringLiteral("Alle Wkz. im Magazin"), QStringLiteral("All tools in the magazine")), 0);
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(menu);
    if (!wahl || !wahl->Tag)
        return true;
    const int32_t tag = *wahl->Tag;

    Beschaeftigt b(mLaeuft);
    ListenEnable(false);
    bool ok = true;
    if (tag >= 1) {
        ok = ModMaschine::M_WwWkzAbholen(tag) && WW_AutoKor(tag) && ModMaschine::M_WwWkzAblegen();
    } else {
        const int32_t anz = std::min<int32_t>(ww->AnzStationen, int32_t(ww->Station.size()) - 1);
        auto stationWkz = [&ww](int32_t i) { return ww->Station[size_t(i)] ? ww->Station[size_t(i)]->WkzNr : 0; };
        auto stationTyp = [&ww](int32_t i) { return ww->Station[size_t(i)] ? ww->Station[size_t(i)]->WkzTyp : 0; };
        auto gueltig = [](int32_t n) { return n >= 0 && n <= ModDiverses::LastWkz() && ModContCls::ClsWkz[size_t(n)]; };
        for (int32_t i = 1; i <= anz; ++i)
            if (const int32_t n = stationWkz(i); gueltig(n))
                ModContCls::ClsWkz[size_t(n)]->SetKorrektur(0);
        if (ww->WkzImMotor >= 1)
            ok = WW_AutoKor(ww->WkzImMotor);
        for (int32_t j = 1; ok && j <= anz; ++j) {
            const int32_t n = stationWkz(j);
            if (stationTyp(j) == 0 || !gueltig(n) || ModContCls::ClsWkz[size_t(n)]->Korrektur() != 0)
                continue;
            ok = ModMaschine::M_WwWkzAbholen(n) && WW_AutoKor(n);
        }
        if (ok)
            ok = ModMaschine::M_WwWkzAblegen();
    }
    ListenEnable(true);
    return ok;
}

bool Container_Werkz::WW_AutoKor(int32_t n)
{
    if (n < 0 || n > ModDiverses::LastWkz() || !ModContCls::ClsWkz[size_t(n)])
        return false;
    if (!ModMaschine::M_ZurWkzKorPos())
        return false;
    auto drv = ModMaschine::CDrv;
    if (!drv || !drv->WkzKorrektur())
        return false;
    // No length report arrived: nothing is stored.
    if (ModMaschine::KorPos < 0)
        return false;
    KorSpeichern(n, ModMaschine::KorPos);
    return true;
}

// The machine positions page's buttons: take over the position the board
// last reported, or move the machine to the stored position, each after a
// yes/no question.
#include "pages/machine/Container_MaschPosit.h"

#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"

using ModEingabe::Sprache;

namespace {

// Title of a position in the questions, the English name in the move-there
// question and the question's ending.
struct PosTexte {
    QString titelDe;
    QString titelEn;
    QString nameEn;
    QString ende;
};

}

void Container_MaschPosit::CButWkzWechPos_MouseUp(int64_t index)
{
    PositionMouseUp(Position::WkzWechsPos, index);
}

void Container_MaschPosit::CButWkzKorPosXY_MouseUp(int64_t index)
{
    PositionMouseUp(Position::KorPosXY, index);
}

void Container_MaschPosit::CButWkzKorPosZ_MouseUp(int64_t index)
{
    PositionMouseUp(Position::KorPosZ, index);
}

void Container_MaschPosit::CButParkPos_MouseUp(int64_t index)
{
    PositionMouseUp(Position::ParkPos, index);
}

void Container_MaschPosit::PositionMouseUp(Position p, int64_t index)
{
    if (index == 0)
        Uebernehmen(p);
    else if (index == 1)
        Anfahren(p);
}

bool Container_MaschPosit::KnoepfeFrei() const
{
    // The reported position is current and a move may start only with the
    // link up, the machine homed, hand operation on and no other machine
    // operation waiting on the board.
    return ModMaschine::DrvOk && ModMaschine::RefOk() && ModMaschine::H_HandFreigabe && ModMaschine::CDrv
        && !ModMaschine::BefehlGesperrt() && ModContCls::CMas;
}

static PosTexte Texte(int p)
{
    switch (p) {
    case 0:
        return {QStringLiteral("Werkzeug-Wechsel-Position XY"), QStringLiteral("Tool change position XY"),
                QStringLiteral("Tool change position XY"), QStringLiteral(" ?")};
    case 1:
        return {QStringLiteral("Werkzeug-Korrektur-Position XY "), QStringLiteral("Tool correction position XY "),
                QStringLiteral("Tool correction position"), QStringLiteral(" XY ?")};
    case 2:
        // The sensor-Z title reads German in both languages.
        return {QStringLiteral("Werkzeug-Korrektur-Position Z "), QStringLiteral("Werkzeug-Korrektur-Position Z "),
                QStringLiteral("Tool correction position"), QStringLiteral(" Z ?")};
    default:
        return {QStringLiteral("Park-Position XY"), QStringLiteral("Park position XY"),
                QStringLiteral("Park position XY"), QStringLiteral(" ?")};
    }
}

// The title and the caption with one blank between them.
static QString MitBlank(const QString& titel, const QString& caption)
{
    return titel.endsWith(u' ') ? titel + caption : titel + u' ' + caption;
}

void Container_MaschPosit::Uebernehmen(Position p)
{
    if (!KnoepfeFrei())
        return;
    const PosTexte t = Texte(int(p));
    const QString& ueb = ModEingabe::TxtUebernehmen;
    const QString frage = MitBlank(Sprache(t.titelDe, t.titelEn), ueb) + QStringLiteral(" ?");
    // "Ja" writes over the position taught before: Return keeps it.
    if (!ModDiverses::Msg(frage, QStringLiteral("Position ") + ueb.toUpper(), ModDiverses::MsgJaNein, QString(),
                          QString(), true))
        return;
    // The position is read after the answer; a link lost meanwhile leaves
    // nothing current to take over.
    if (!KnoepfeFrei())
        return;
    const auto m = ModContCls::CMas;
    const auto& pos = ModMaschine::M_Pos;
    switch (p) {
    case Position::WkzWechsPos:
        m->WkzWechselPos[0] = pos[0];
        m->WkzWechselPos[1] = pos[1];
        break;
    case Position::KorPosXY:
        m->WkzKorPos[0] = pos[0];
        m->WkzKorPos[1] = pos[1];
        break;
    case Position::KorPosZ:
        m->WkzKorPos[2] = pos[2];
        break;
    case Position::ParkPos:
        m->ParkPos[0] = pos[0];
        m->ParkPos[1] = pos[1];
        break;
    }
    m->DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
}

void Container_MaschPosit::Anfahren(Position p)
{
    if (!KnoepfeFrei())
        return;
    const PosTexte t = Texte(int(p));
    const QString& anf = ModEingabe::TxtAnfahren;
    const QString frage = Sprache(MitBlank(t.titelDe, anf) + t.ende, anf + u' ' + t.nameEn + t.ende);
    const QString titel =
        Sprache(QStringLiteral("Position ") + anf.toUpper(), anf.toUpper() + QStringLiteral(" ..."));
    if (!ModDiverses::Msg(frage, titel, ModDiverses::MsgJaNein))
        return;
    if (!KnoepfeFrei())
        return;
    // The move routines report their own failures.
    switch (p) {
    case Position::WkzWechsPos:
        ModMaschine::M_ZurWkzWechselPos();
        break;
    case Position::KorPosXY:
        ModMaschine::M_ZurWkzKorPos();
        break;
    case Position::ParkPos:
        ModMaschine::M_ZurParkPos();
        break;
    case Position::KorPosZ: {
        // Z never goes down beside the sensor: up first, over the sensor,
        // then Z alone down to its height.
        if (!ModMaschine::M_ZurWkzKorPos())
            return;
        const auto d = ModMaschine::CDrv;
        const auto m = ModContCls::CMas;
        if (!d || !m || !d->Pos(PosNichtGesetzt, PosNichtGesetzt, m->WkzKorPos[2], 1, false))
            return;
        ModMaschine::M_WarteBisMaschSteht();
        break;
    }
    }
}

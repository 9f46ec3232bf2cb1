#pragma once
// Small pieces shared by the project checks: the heading that stands once
// above the first finding of a check, the group of a path and the tool type
// of a path or text.
#include "core/ModEingabe.h"
#include "model/ClassGruppe.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ModClass::Teste {

// A heading held back until the first finding; Melden adds it then (with
// empty codes) and only then.
class Kopf {
public:
    explicit Kopf(QString text) : mText(std::move(text)) {}
    void Melden()
    {
        if (!mOffen)
            return;
        ModEingabe::FehlerAdd(QString(), QString(), mText);
        mOffen = false;
    }
    // Still held back: nothing was found.
    bool Offen() const { return mOffen; }

private:
    QString mText;
    bool mOffen = true;
};

// The group at index nr of the project, or none: a number outside the
// project's groups names no group.
inline const ClassGruppe* Gruppe(const ClassPrj& prj, int32_t nr)
{
    if (nr < 0 || nr > prj.LastGrp())
        return nullptr;
    return prj.ClsGrp[size_t(nr)].get();
}

// Selection code and text of a path finding: "G1 P7" and "Name : Pfad 7".
inline QString PfadAuswahl(const ClassPrj& prj, int32_t grpNr, int32_t pfadNr)
{
    const ClassGruppe* g = Gruppe(prj, grpNr);
    return QStringLiteral("G") + QString::number(g ? g->GrpNr : grpNr) + QStringLiteral(" P")
           + QString::number(pfadNr);
}
inline QString PfadText(const ClassPrj& prj, int32_t grpNr, int32_t pfadNr)
{
    const ClassGruppe* g = Gruppe(prj, grpNr);
    return (g ? g->GrpName : QString()) + QStringLiteral(" : Pfad ") + QString::number(pfadNr);
}

// The type of a tool; a missing tool counts as the contour-only tool 0.
inline int32_t WkzTyp(const std::shared_ptr<ClassWkz>& w)
{
    return w ? w->WkzTyp() : 0;
}

}

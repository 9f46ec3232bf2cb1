// The list rows of a tool range.
#include "model/ClassWkzBereich.h"

#include "app/ModContCls.h"
#include "model/ClassGruppe.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"

namespace ModClass {

QString ClassWkzBereich::ZeileOben(const ClassPrj* prj) const
{
    if (IstText)
        return QStringLiteral("TEXT");
    if (prj && GrpNr >= 0 && GrpNr <= prj->LastGrp() && prj->ClsGrp[size_t(GrpNr)])
        return prj->ClsGrp[size_t(GrpNr)]->GrpName;
    return {};
}

std::shared_ptr<ClassWkz> ClassWkzBereich::Werkzeug() const
{
    const auto& tabelle = ModContCls::ClsWkz;
    if (WkzNr < 0 || size_t(WkzNr) >= tabelle.size())
        return nullptr;
    return tabelle[size_t(WkzNr)];
}

}

#include "core/ModEingabe.h"

#include "app/ModContCls.h"

namespace ModEingabe {

QString Sprache(const QString& deutsch, const QString& english)
{
    return ModContCls::Cfg.Spr == 1 ? english : deutsch;
}

}

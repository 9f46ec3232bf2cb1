#include "core/QtUebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ModEingabe {

namespace {
std::unique_ptr<QTranslator> gKatalog;
}

QString QtKatalogDeutsch()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
}

bool QtSpracheSetzen(int32_t spr)
{
    if (!QCoreApplication::instance())
        return false;
    if (spr == 1) {
        if (gKatalog) {
            QCoreApplication::removeTranslator(gKatalog.get());
            gKatalog.reset();
        }
        return true;
    }
    if (gKatalog)
        return true;
    auto katalog = std::make_unique<QTranslator>();
    if (!katalog->load(QtKatalogDeutsch()))
        return false;
    QCoreApplication::installTranslator(katalog.get());
    gKatalog = std::move(katalog);
    return true;
}

}

#include "machine/ModMaschine.h"

#include "core/ModEingabe.h"

namespace ModMaschine {

bool PortNameGueltig(const QString& name)
{
    // A device name inside the device folder: never the folder itself, its
    // parent, or a path.
    if (name.isEmpty() || name == QStringLiteral(".") || name.contains(u'/') || name.contains(QStringLiteral("..")))
        return false;
    // Only characters one can see and tell apart in the port list: a NUL would
    // cut the device path short where it is opened, a line separator, a blank
    // or a zero-width character would make two names read alike, and an
    // unassigned or private character has no look at all. Characters beyond
    // the basic plane are taken whole; half of a pair names nothing.
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
        }
    }
    return true;
}

void DevOrdnerAusUmgebung()
{
    QString ordner = qEnvironmentVariable(DevOrdnerVariable);
    if (ordner.isEmpty())
        return;
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    DevOrdner = ordner;
}

QString PortPfad(const QString& name)
{
    if (!PortNameGueltig(name))
        return QString();
    QString ordner = DevOrdner;
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    return ordner + name;
}

static QStringList Paare(std::initializer_list<std::pair<const char*, const char*>> paare)
{
    QStringList l;
    for (const auto& [de, en] : paare)
        l << ModEingabe::Sprache(QString::fromUtf8(de), QString::fromUtf8(en));
    return l;
}

QStringList TxtSchalterFkt()
{
    return Paare({{"Eingang normal", "Input normal"},
                  {"Eingang invertiert", "Input inverted"},
                  {"Nicht vorhanden ", "Not available "}});
}

QStringList TxtDrehzPwmAnalog()
{
    return Paare({{"Digital PWM", "Digital PWM"}, {"Analog (10V)", "Analog (10V)"}});
}

QStringList TxtInvPls()
{
    return Paare({{"Schritt PLS Positiv", "Step PLS Positiv"}, {"Schritt PLS Negativ", "Step PLS Negativ"}});
}

QStringList TxtSaegeAchse()
{
    return Paare({{"X-Achse", "X-Axis"}, {"Y-Achse", "Y-Axis"}});
}

QStringList TxtSaegeRicht()
{
    return Paare({{"Nach Minus", "Minus direction"}, {"Nach Plus", "Plus direction"}});
}

QStringList TxtHandVorsch()
{
    return Paare({{"Sehr Langsam", "Very slow"}, {"Langsam", "Slowly"}, {"Schnell", "Fast"}, {"Eilgang", "Rapid"}});
}

}

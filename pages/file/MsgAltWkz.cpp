// The alternative-tool dialog.
#include "pages/file/MsgAltWkz.h"

#include "app/Kavel.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModEingabe.h"
#include "model/ClassWkz.h"

#include <QLabel>

using ModEingabe::Sprache;

namespace {
MsgAltWkz* gDialog = nullptr;
}

MsgAltWkz& MsgAltWkz::Instanz()
{
    if (!gDialog) {
        gDialog = new MsgAltWkz(Kavel::Instanz());
        gDialog->Event_Opening();
    }
    return *gDialog;
}

MsgAltWkz::MsgAltWkz(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(Breite, Hoehe);
    setWindowModality(Qt::ApplicationModal);
    setVisible(false);
    const int oben[2] = {5, 47};
    for (size_t i = 0; i < LabText.size(); ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("LabText(%1)").arg(i));
        l->setGeometry(20, oben[i], 170, 23);
        // Fourteen of the designer's points are fourteen pixels; a monospaced
        // face stands in where the named one is missing.
        QFont f(QStringLiteral("Consolas"));
        f.setStyleHint(QFont::Monospace);
        f.setPixelSize(14);
        l->setFont(f);
        LabText[i] = l;
    }
    const int knopfOben[4] = {12, 61, 91, 121};
    for (size_t i = 0; i < CButWkzWahl.size(); ++i) {
        auto* c = new Canvas(this);
        c->setObjectName(QStringLiteral("CButWkzWahl(%1)").arg(i));
        c->setGeometry(200, knopfOben[i], 80, 25);
        c->setFocusPolicy(Qt::NoFocus);
        ButWkzWahl[i] = std::make_unique<ModClass::ClassStdButton>(c);
        ModClass::ButtonVerdrahten(*ButWkzWahl[i], [this, i] { CButWkzWahl_MouseUp(int(i)); });
    }
}

MsgAltWkz::~MsgAltWkz()
{
    if (gDialog == this)
        gDialog = nullptr;
}

void MsgAltWkz::Event_Opening()
{
    Zentrieren();
    setWindowTitle(Sprache(QStringLiteral("Automatische Werkzeug Auswahl"), QStringLiteral("Automatic tool selection")));
    LabText[0]->setText(Sprache(QStringLiteral("Ausgewählt wurde :"), QStringLiteral("Selected was :")));
    LabText[1]->setText(Sprache(QStringLiteral("Alternative Wkz. :"), QStringLiteral("Alternative tool :")));
}

void MsgAltWkz::Zentrieren()
{
    const QWidget* haupt = Kavel::Instanz();
    if (!haupt)
        return;
    const QRect r = haupt->frameGeometry();
    move(int(double(r.left()) + double(r.width()) * 0.5 - double(Breite) * 0.5),
         int(double(r.top()) + double(r.height()) * 0.5 - double(Hoehe) * 0.5));
}

void MsgAltWkz::Init(const QString& text)
{
    Zentrieren();
    Antwort = -1;
    Item = text.split(u';');
    const int32_t letzter = int32_t(Item.size()) - 1;
    for (int32_t i = 0; i <= std::min(letzter, 3); ++i) {
        const int32_t nr = Item[i].trimmed().toInt();
        auto& b = *ButWkzWahl[size_t(i)];
        const auto& tab = ModContCls::ClsWkz;
        b.setCaption(nr >= 0 && size_t(nr) < tab.size() && tab[size_t(nr)] ? tab[size_t(nr)]->Name() : QString::number(nr));
        b.setEnabled(true);
    }
    for (int32_t i = letzter + 1; i <= 3; ++i) {
        auto& b = *ButWkzWahl[size_t(i)];
        b.setEnabled(false);
        b.setCaption(QStringLiteral("-"));
    }
    setVisible(true);
    JetztZeigen(this);
}

void MsgAltWkz::CButWkzWahl_MouseUp(int i)
{
    if (i < 0 || i > 3 || !ButWkzWahl[size_t(i)]->Enabled())
        return;
    Antwort = i == 0 ? 0 : Item.value(i).trimmed().toInt();
    setVisible(false);
}

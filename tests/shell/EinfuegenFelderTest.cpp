// Every text field of the window, on every page, with nothing to paste (an
// empty clipboard, as the toolkit reports one that no program owns): Ctrl+V,
// Shift+Insert and the paste of the field's context menu leave the field as
// it was and the program running. A multi-line field without the program's
// guard crashes here.
#include "ShellUmgebung.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace ShellTest;

namespace {

// What a text field shows.
QString Inhalt(QWidget* feld)
{
    if (auto* z = qobject_cast<QLineEdit*>(feld))
        return z->text();
    if (auto* t = qobject_cast<QTextEdit*>(feld))
        return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(feld))
        return p->toPlainText();
    return {};
}

// The field's own context menu (what a right click shows).
std::unique_ptr<QMenu> KontextMenu(QWidget* feld)
{
    if (auto* z = qobject_cast<QLineEdit*>(feld))
        return std::unique_ptr<QMenu>(z->createStandardContextMenu());
    if (auto* t = qobject_cast<QTextEdit*>(feld))
        return std::unique_ptr<QMenu>(t->createStandardContextMenu());
    if (auto* p = qobject_cast<QPlainTextEdit*>(feld))
        return std::unique_ptr<QMenu>(p->createStandardContextMenu());
    return nullptr;
}

class EinfuegenFelder : public ShellTest {};

TEST_F(EinfuegenFelder, APasteOfNothingLeavesEveryFieldAsItWas)
{
    // A project with a file, so that its description can be edited.
    const QString projekt = mWurzel + QStringLiteral("/PRJ/fahrt.Kavel");
    ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"), projekt));
    QFile::setPermissions(projekt, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    mKommando << projekt;
    Kavel::Kavel& k = Starten();
    k.show();

    std::vector<QWidget*> felder;
    for (QWidget* w : k.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            felder.push_back(w);
    ASSERT_GT(felder.size(), 20u) << "the window's fields were not found";
    auto* beschreibung = k.findChild<QTextEdit*>(QStringLiteral("TextBeschreibung"));
    ASSERT_TRUE(beschreibung);
    ASSERT_FALSE(beschreibung->isReadOnly()) << "the description cannot be edited";

    struct Weg {
        const char* name;
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
    };
    const Weg wege[] = {{"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
                        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
                        {"the context menu", Qt::Key_unknown, Qt::NoModifier}};
    for (QWidget* feld : felder) {
        SCOPED_TRACE(feld->objectName().isEmpty() ? std::string(feld->metaObject()->className())
                                                  : feld->objectName().toStdString());
        for (const Weg& w : wege) {
            SCOPED_TRACE(w.name);
            const QString vorher = Inhalt(feld);
            if (w.taste != Qt::Key_unknown) {
                // Emptied anew each time: a field's own selection could fill it.
                QGuiApplication::clipboard()->setMimeData(new QMimeData);
                QKeyEvent druck(QEvent::KeyPress, w.taste, w.mit, w.taste == Qt::Key_V ? QStringLiteral("v") : QString());
                QApplication::sendEvent(feld, &druck);
            } else {
                // The menu opened while another program offered a text,
                // which is gone (that program ended) when "Paste" is chosen.
                QGuiApplication::clipboard()->setText(QStringLiteral("7"));
                const auto menu = KontextMenu(feld);
                ASSERT_TRUE(menu);
                QGuiApplication::clipboard()->setMimeData(new QMimeData);
                for (QAction* a : menu->actions())
                    if (a->objectName() == QLatin1String("edit-paste"))
                        a->trigger();
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(Inhalt(feld), vorher);
        }
    }
    QGuiApplication::clipboard()->clear();
}

}

// The program's save dialog as the user works it: a file of the folder
// clicked in the list, then a name dragged from another program into the
// name field, then Return or "Speichern". The dialog returns the name its
// field shows, and asks to replace no file.
#include "common/TextDrop.h"
#include "core/DateiDialog.h"
#include "core/FeldDrop.h"
#include "core/ModDiverses.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A press and release of the left button at p, as the mouse gives them.
void Klick(QWidget* w, QPoint p)
{
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// Runs `schritt` in the event loop of the dialog that is open, every 20 ms,
// until it returns true; a question of the dialog's own or of the program is
// recorded and answered "Nein".
class DialogLenker {
public:
    explicit DialogLenker(std::function<bool(QFileDialog&)> schritt) : mSchritt(std::move(schritt))
    {
        ModDiverses::MsgAntwort = [this](QMessageBox& b) -> QAbstractButton* {
            Fragen << b.text();
            return b.button(QMessageBox::No);
        };
        QObject::connect(&mTakt, &QTimer::timeout, [this] { Takt(); });
        mTakt.start(20);
    }
    ~DialogLenker() { ModDiverses::MsgAntwort = nullptr; }

    QStringList Fragen;
    bool Fertig = false;

private:
    void Takt()
    {
        QWidget* oben = QApplication::activeModalWidget();
        if (auto* frage = qobject_cast<QMessageBox*>(oben)) {
            Fragen << frage->text();
            frage->reject();
            return;
        }
        auto* dlg = qobject_cast<QFileDialog*>(oben);
        if (!dlg)
            return;
        // Still open half a second after the last step (a question
        // answered "Nein" keeps it), or nothing came of it within 10 s: the
        // dialog is closed.
        if (Fertig ? ++mDanach > 25 : ++mTakte > 500) {
            dlg->reject();
            return;
        }
        if (Fertig)
            return;
        Fertig = mSchritt(*dlg);
    }

    std::function<bool(QFileDialog&)> mSchritt;
    QTimer mTakt;
    int mTakte = 0;
    int mDanach = 0;
};

TEST(DateiDialog, ANameDroppedIntoTheFieldIsTheOneSavedWhateverTheListSelected)
{
    ModEingabe::FeldDropInstallieren();
    struct Weg {
        const char* was;
        bool knopf; // "Speichern" clicked, else Return pressed
    };
    for (const Weg& weg : {Weg{"Return", false}, Weg{"the save button", true}}) {
        SCOPED_TRACE(weg.was);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        {
            QFile f(tmp.filePath(QStringLiteral("alt.Kavel")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Kavel_Projekt:---\n");
        }
        QString gezeigt;
        int schritt = 0;
        DialogLenker lenker([&](QFileDialog& dlg) {
            // The folder's list, as a list or with details, whichever is shown.
            QAbstractItemView* liste = nullptr;
            for (const char* name : {"listView", "treeView"})
                if (auto* v = dlg.findChild<QAbstractItemView*>(QString::fromLatin1(name)); v && v->isVisible())
                    liste = v;
            auto* feld = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!liste || !feld || !liste->model())
                return false;
            if (schritt == 0) {
                // The folder's file is listed (the list fills on its own):
                // it is clicked, and the field shows its name.
                const QModelIndexList da = liste->model()->match(liste->model()->index(0, 0, liste->rootIndex()),
                                                                 Qt::DisplayRole, QStringLiteral("alt.Kavel"));
                if (da.isEmpty())
                    return false;
                // The press gives the list the focus, as the window system's does.
                liste->setFocus(Qt::MouseFocusReason);
                Klick(liste->viewport(), liste->visualRect(da.first()).center());
                ++schritt;
                return false;
            }
            if (schritt == 1) {
                if (feld->text() != QStringLiteral("alt.Kavel"))
                    return false;
                // A name dragged from another program, dropped at the end of
                // the field.
                EXPECT_TRUE(Eingabe::TextFallenLassen(feld, QPoint(feld->width() - 3, feld->height() / 2),
                                                      QStringLiteral("neu")));
                gezeigt = feld->text();
                // Pressed after this step, so that a question it brings is
                // answered by the next.
                QTimer::singleShot(0, &dlg, [&dlg, knopf = weg.knopf] {
                    if (knopf) {
                        auto* knoepfe = dlg.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                        QPushButton* speichern = knoepfe ? knoepfe->button(QDialogButtonBox::Save) : nullptr;
                        EXPECT_NE(speichern, nullptr);
                        if (speichern)
                            Klick(speichern, speichern->rect().center());
                        return;
                    }
                    QWidget* tasten = QApplication::focusWidget() ? QApplication::focusWidget() : &dlg;
                    for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease}) {
                        QKeyEvent taste(typ, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                        QApplication::sendEvent(tasten, &taste);
                    }
                });
                return true;
            }
            return true;
        });
        ModDiverses::DateiDialog d;
        d.Art = ModDiverses::enDateiDialog::Speichern;
        d.Titel = QStringLiteral("Speichern als");
        d.StartOrdner = tmp.path();
        d.TypName = QStringLiteral("Kavel-Projekt");
        d.Endungen = {QStringLiteral("Kavel")};
        const QStringList wahl = ModDiverses::DateiDialogZeigen(d);
        ASSERT_TRUE(lenker.Fertig) << "the dialog was not worked through";
        ASSERT_TRUE(gezeigt.contains(QStringLiteral("neu"))) << gezeigt.toStdString();
        EXPECT_TRUE(lenker.Fragen.isEmpty()) << lenker.Fragen.join(u'|').toStdString();
        ASSERT_EQ(wahl.size(), 1);
        EXPECT_EQ(wahl.first(), tmp.filePath(gezeigt + QStringLiteral(".Kavel")));
    }
}

}

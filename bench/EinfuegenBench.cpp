// A line of 1,048,576 characters without a blank pasted with Ctrl+V into the
// file page's description, or dropped on it from another program, in the
// event loop of the program started as the user starts it (a project of a
// file, whose description the field shows): from the paste or the drop
// until the limit's message, and from the message's answer until the window
// has painted again, which tells that it answers at once. Goal: the message
// within a second, the window at once after it, the description as it was.
// Before the limit was put to what is offered, the field laid the line out
// first: the message came after 70-72 s, and the window took no click
// meanwhile.
#include "app/ModContCls.h"
#include "bench/BenchKind.h"
#include "core/ModDiverses.h"
#include "model/ClassPrj.h"
#include "pages/file/Container_Datei.h"
#include "tests/common/TextDrop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// A project of one path-less piece whose description is "alt".
bool ProjektSchreiben(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::WriteOnly)
           && f.write("Kavel_Projekt:---\nPrjDat_Anf:---\nTxt:alt\nPGX:100000\nPGY:100000\nPGZ:20000\n"
                      "PrjDat_End:---\nG_Anz:0\nT_Anz:-1\nP_Anz:-1\nEND----:---\n")
                  > 0;
}

void Messen(benchmark::State& state, const QString& name)
{
    const QStringList f = BenchKind::StartJeDurchlauf(state, name, ProjektSchreiben, BenchKind::Einfuegen, 5,
                                                      [](const QStringList& f) {
                                                          return (f[1].toDouble() + f[2].toDouble()) / 1000.0;
                                                      });
    if (f.isEmpty())
        return;
    state.counters["toMessage_ms"] = f[1].toDouble();
    state.counters["afterMessage_ms"] = f[2].toDouble();
    state.counters["messages"] = f[3].toDouble();
    state.counters["unchanged"] = f[4].toDouble();
}

void BM_MegabyteZeileEingefuegt(benchmark::State& state)
{
    Messen(state, QStringLiteral("Einfuegen"));
}
BENCHMARK(BM_MegabyteZeileEingefuegt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_MegabyteZeileAbgelegt(benchmark::State& state)
{
    Messen(state, QStringLiteral("Ablegen"));
}
BENCHMARK(BM_MegabyteZeileAbgelegt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}

namespace BenchKind {

int EinfuegenLauf(int argc, char** argv)
{
    if (argc < 4)
        return 1;
    static const bool ablegen = QString::fromLocal8Bit(argv[3]).endsWith(QStringLiteral("Ablegen.Kavel"));
    static QElapsedTimer seit;
    static double bisMeldung = -1;
    static QElapsedTimer seitAntwort;
    static int meldungen = 0;
    ModDiverses::MsgAntwort = [](QMessageBox& box) -> QAbstractButton* {
        if (++meldungen == 1) {
            bisMeldung = Ms(seit);
            seitAntwort.start();
        }
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    return ProgrammStarten(argv[0], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), [] {
        auto* seite = ModContCls::ContDatei;
        const auto prj = ModContCls::CPrj;
        if (!seite || !prj || prj->Beschreibung != QStringLiteral("alt"))
            return QStringLiteral("fehlt");
        QTextEdit* feld = seite->TextBeschreibung;
        QWidget* fenster = feld->window();
        const QString zeile(1 << 20, u'w');
        QCoreApplication::processEvents();
        if (ablegen) {
            seit.start();
            Eingabe::TextFallenLassen(feld, QPoint(5, 5), zeile);
        } else {
            // Clicked into, as the user does before Ctrl+V.
            fenster->activateWindow();
            QApplication::setActiveWindow(fenster);
            feld->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            QApplication::clipboard()->setText(zeile);
            seit.start();
            for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent taste(typ, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
                QApplication::sendEvent(feld, &taste);
            }
        }
        QCoreApplication::processEvents();
        fenster->repaint();
        const double danach = meldungen > 0 ? Ms(seitAntwort) : -1;
        const bool unveraendert =
            feld->toPlainText() == QStringLiteral("alt") && prj->Beschreibung == QStringLiteral("alt");
        return QStringLiteral("bereit %1 %2 %3 %4")
            .arg(bisMeldung, 0, 'f', 3)
            .arg(danach, 0, 'f', 3)
            .arg(meldungen)
            .arg(unveraendert ? 1 : 0);
    });
}

}

// A window named "Wartepass" that for its first six seconds keeps to the
// program's passes between a machine operation's steps (clicks, keys and
// closes put aside for the next full pass), then stands idle. A close of
// the window prints "close" and ends it with exit code 0; without one it
// ends after 15 s with exit code 3.
#include "app/App.h"
#include "machine/ModMaschine_Link.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
class Fenster : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override
    {
        std::printf("close\n");
        std::fflush(stdout);
        e->accept();
        QApplication::exit(0);
    }
};
}

int main(int argc, char** argv)
{
    App::EreignisVerteilerWaehlen();
    QApplication app(argc, argv);
    Fenster w;
    w.setWindowTitle(QStringLiteral("Wartepass"));
    w.resize(300, 120);
    w.show();
    QElapsedTimer uhr;
    uhr.start();
    QTimer schritte;
    schritte.setInterval(30);
    QObject::connect(&schritte, &QTimer::timeout, [&] {
        if (uhr.elapsed() > 6000) {
            schritte.stop();
            return;
        }
        QElapsedTimer b;
        b.start();
        while (b.elapsed() < 300)
            ModMaschine::EventsMSek(50);
    });
    schritte.start();
    QTimer::singleShot(15000, [] { QApplication::exit(3); });
    return app.exec();
}

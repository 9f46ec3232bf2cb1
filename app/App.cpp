#include "app/App.h"

#include <QApplication>
#include <QMainWindow>

namespace App {

QWidget* HauptfensterErstellen()
{
    auto* w = new QMainWindow;
    w->setWindowTitle(QString::fromLatin1(Titel));
    w->resize(1024, 700);
    return w;
}

int Starten(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(Titel));
    QWidget* w = HauptfensterErstellen();
    w->show();
    int rc = app.exec();
    delete w;
    return rc;
}

}

// Another program on the X server that owns the clipboard and the selection,
// for the tests of a paste: with a text (`--text TEXT`), with data of no
// format a text field takes (`--fremd`), or with none at all (neither). It
// says "bereit" once it owns both and runs until it is ended.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    auto daten = [&args] {
        auto* m = new QMimeData;
        const qsizetype t = args.indexOf(QStringLiteral("--text"));
        if (t > 0)
            m->setText(args.value(t + 1));
        if (args.contains(QStringLiteral("--fremd")))
            m->setData(QStringLiteral("application/x-kavel-fremd"), QByteArrayLiteral("\x01\x02"));
        return m;
    };
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setMimeData(daten(), QClipboard::Clipboard);
    if (ablage->supportsSelection())
        ablage->setMimeData(daten(), QClipboard::Selection);
    std::printf("bereit\n");
    std::fflush(stdout);
    return app.exec();
}

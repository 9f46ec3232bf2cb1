// Another program on the X server that owns the clipboard and the selection,
// for the tests of a paste: with a text (`--text TEXT`), with data of no
// format a text field takes (`--fremd`), or with none at all (neither). It
// says "bereit" once it owns both and runs until it is ended.
//
// With `--ziehen TEXT` (or `--ziehen-aus FILE`, the text of a file) it is
// the other program text is dragged from: a
// window named "Ablage" whose press starts a drag of the text, offered to be
// copied or moved as a text editor offers it; it says "bereit" once the
// window is shown, and after each drag what the target answered: "kopiert",
// "verschoben" or "abgelehnt" (a text editor deletes the dragged text after
// "verschoben").
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>

namespace {

class Ziehen : public QWidget {
public:
    explicit Ziehen(QString text) : mText(std::move(text))
    {
        setWindowTitle(QStringLiteral("Ablage"));
        resize(120, 80);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* daten = new QMimeData;
        daten->setText(mText);
        drag->setMimeData(daten);
        const Qt::DropAction a = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::printf("%s\n", a == Qt::CopyAction ? "kopiert" : a == Qt::MoveAction ? "verschoben" : "abgelehnt");
        std::fflush(stdout);
    }

private:
    QString mText;
};

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (const qsizetype z = args.indexOf(QStringLiteral("--ziehen-aus")); z > 0) {
        // A text longer than a command line takes, read from a file.
        QFile f(args.value(z + 1));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        Ziehen fenster(QString::fromUtf8(f.readAll()));
        fenster.show();
        std::printf("bereit\n");
        std::fflush(stdout);
        return app.exec();
    }
    if (const qsizetype z = args.indexOf(QStringLiteral("--ziehen")); z > 0) {
        Ziehen fenster(args.value(z + 1));
        fenster.show();
        std::printf("bereit\n");
        std::fflush(stdout);
        return app.exec();
    }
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

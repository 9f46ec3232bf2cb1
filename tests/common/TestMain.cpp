// Shared entry point of every test executable: a QApplication on the offscreen
// platform, so widget and painting code can be tested without a display.
//
// Each executable runs in an empty temporary folder of its own, so a file
// written without a folder (a program folder left empty) never lands in the
// repository or the build folder. Whatever a test leaves there is named with
// the test and makes the run fail: tests keep their files in their own
// temporary folders.
//
// The rules the code relies on (core/Regeln.h) are checked in every test.
#include "core/Regeln.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class ArbeitsOrdnerWache : public ::testing::EmptyTestEventListener {
public:
    explicit ArbeitsOrdnerWache(QString ordner) : mOrdner(std::move(ordner)) {}

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        QDir d(mOrdner);
        const QStringList reste = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (reste.isEmpty())
            return;
        std::fprintf(stderr, "[  LEFT    ] %s.%s left in the folder it ran in: %s\n", test.test_suite_name(),
                     test.name(), qPrintable(reste.join(QStringLiteral(", "))));
        // The next test starts in an empty folder again.
        for (const QString& n : reste) {
            QFileInfo f(d.filePath(n));
            if (f.isDir() && !f.isSymLink())
                QDir(f.filePath()).removeRecursively();
            else
                d.remove(n);
        }
        ++mTests;
    }

    int Tests() const { return mTests; }

private:
    QString mOrdner;
    int mTests = 0;
};

}

int main(int argc, char** argv)
{
    Regeln::Einschalten();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir arbeit;
    if (!arbeit.isValid() || !QDir::setCurrent(arbeit.path())) {
        std::fprintf(stderr, "no temporary folder to run the tests in\n");
        return 1;
    }
    auto* wache = new ArbeitsOrdnerWache(arbeit.path());
    ::testing::UnitTest::GetInstance()->listeners().Append(wache); // owned by the listener list
    int rc = RUN_ALL_TESTS();
    if (wache->Tests() > 0) {
        std::fprintf(stderr, "FAILED: %d test(s) left files behind (see the lines marked LEFT)\n", wache->Tests());
        rc = 1;
    }
    QDir::setCurrent(QDir::tempPath());
    return rc;
}

#pragma once
// Closes a folder to writing for the program, as a read-only data folder
// or one on a full disk does.
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <unistd.h>

namespace TestHilfe {

// Nothing can be written into the folder `ordner` (a copy beside a data file
// there fails) until Aufheben() or the end of the object. The folder loses
// its write permission; root writes into any folder, so as root the process
// acts as the user "nobody" meanwhile, and every folder from `wurzel` down
// is opened for that user to read, as a user's own program folder is.
class SchreibSperre {
public:
    SchreibSperre(const QString& ordner, const QString& wurzel) : mOrdner(ordner)
    {
        const auto lesbar = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        if (::geteuid() == 0) {
            for (QString d = ordner; d.startsWith(wurzel); d = d.left(d.lastIndexOf(u'/'))) {
                EXPECT_TRUE(QFile::setPermissions(d, lesbar)) << d.toStdString();
            }
        }
        EXPECT_TRUE(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        if (::geteuid() == 0) {
            EXPECT_EQ(::seteuid(65534), 0);
            mAlsRoot = true;
        }
        mAktiv = true;
    }
    ~SchreibSperre() { Aufheben(); }
    SchreibSperre(const SchreibSperre&) = delete;
    SchreibSperre& operator=(const SchreibSperre&) = delete;

    void Aufheben()
    {
        if (!mAktiv)
            return;
        mAktiv = false;
        if (mAlsRoot) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        EXPECT_TRUE(QFile::setPermissions(mOrdner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    bool Aktiv() const { return mAktiv; }

private:
    QString mOrdner;
    bool mAlsRoot = false;
    bool mAktiv = false;
};

}

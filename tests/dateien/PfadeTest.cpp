// File names, folders, the drive part of project folders and the version file.
#include "DatenFixture.h"

#include <QDateTime>

using namespace ModDiverses;
using TestDaten::DateiLesen;
using TestDaten::DateiSchreiben;
using TestDaten::Zeilen;

class Pfade : public TestDaten::DatenTest {};

TEST_F(Pfade, DrivePartIsAddedAndRemoved)
{
    struct Fall {
        const char* ein;
        const char* mitDrive;
        const char* ohneDrive;
    };
    const Fall faelle[] = {
        {"/Kavel/PRJ/Test.Kavel", "/home/Kavel/PRJ/Test.Kavel", "/Kavel/PRJ/Test.Kavel"},
        {"/media/cnc/Test.Kavel", "/media/cnc/Test.Kavel", "/media/cnc/Test.Kavel"},
        {"/home/Kavel/PRJ/", "/home/Kavel/PRJ/", "/Kavel/PRJ/"},
        {"/home/KAVEL/PRJ/", "/home/KAVEL/PRJ/", "/KAVEL/PRJ/"},
        {"/kavel/x/", "/home/kavel/x/", "/kavel/x/"},
        {"", "", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(NameMitDrive(f.ein), QString::fromUtf8(f.mitDrive)) << f.ein;
        EXPECT_EQ(NameMitDrive(NameMitDrive(f.ein)), QString::fromUtf8(f.mitDrive)) << f.ein;
        EXPECT_EQ(PathDriveEntfernen(f.ein), QString::fromUtf8(f.ohneDrive)) << f.ein;
    }
}

TEST_F(Pfade, NameOhneExtCutsTheLastExtensionOfTheFileNameOnly)
{
    struct Fall {
        const char* ein;
        const char* aus;
    };
    // Only the last extension goes: the name with it names the file again.
    const Fall faelle[] = {
        {"Schild.Kavel", "Schild"},
        {"Schild", "Schild"},
        {"a.b.Kavel", "a.b"},
        {"Lampe.alt.Kavel", "Lampe.alt"},
        {"haus.neu.dxf", "haus.neu"},
        {"Gitarre.Kavel.backup", "Gitarre.Kavel"},
        {".versteckt.Kavel", ".versteckt"},
        {"/home/Kavel/PRJ/Schild.Kavel", "/home/Kavel/PRJ/Schild"},
        {"/home/Kavel/PRJ/Gitarre.v2.Kavel", "/home/Kavel/PRJ/Gitarre.v2"},
        {"/home/my.files/PRJ/Schild.Kavel", "/home/my.files/PRJ/Schild"},
        {"/home/my.files/PRJ/Schild", "/home/my.files/PRJ/Schild"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(NameOhneExt(f.ein), QString::fromUtf8(f.aus)) << f.ein;
}

TEST_F(Pfade, CurrentProjectNamesComeFromTheSelectedRow)
{
    ImpPrjPfad = "/Kavel/Import/";
    EXPECT_EQ(AktDateiName(), QString());
    EXPECT_EQ(AktName(), QString());
    EXPECT_EQ(AktPath(), QStringLiteral("/home/Kavel/Import/"));
    LtzDatei = {{"/Kavel/PRJ/", "Schild"}, {"/media/cnc/", "Platte"}};
    LtzDateiIdx = 0;
    EXPECT_EQ(AktDateiName(), QStringLiteral("/Kavel/PRJ/Schild.Kavel"));
    EXPECT_EQ(AktName(), QStringLiteral("Schild"));
    EXPECT_EQ(AktPath(), QStringLiteral("/home/Kavel/PRJ/"));
    LtzDateiIdx = 5;
    EXPECT_EQ(AktDateiName(), QString());
}

TEST_F(Pfade, FoldersAreSetFromTheProgramFolderAndCreated)
{
    const QString basis = mTmp.filePath("neu");
    PfadeSetzen(basis + "/Kavel");
    EXPECT_EQ(AppProgPath, basis + "/Kavel/");
    EXPECT_EQ(AppPath, basis + "/");
    EXPECT_EQ(AppDatPath, basis + "/Kavel/Dat/");
    EXPECT_EQ(AppFontPath, basis + "/Kavel/Font/");
    EXPECT_EQ(AppDokPath, basis + "/Kavel/Dok/");
    EXPECT_EQ(AppPrjPath, basis + "/PRJ/");
    EXPECT_EQ(ImpPrjPfad, AppPrjPath);
    OrdnerAnlegen();
    for (const QString& o : {AppDatPath, AppFontPath, AppDokPath, AppPrjPath})
        EXPECT_TRUE(QFileInfo(o).isDir()) << o.toStdString();
    EXPECT_TRUE(DateiVorhanden(AppDatPath));
    EXPECT_FALSE(DateiVorhanden(AppDatPath + "nichts"));
}

TEST_F(Pfade, GetFileZeileTakesLinesInOrderAndEndsEmpty)
{
    FileDat = QStringList{"0", "LINE"};
    EXPECT_EQ(GetFileZeile(), QStringLiteral("0"));
    EXPECT_EQ(GetFileZeile(), QStringLiteral("LINE"));
    EXPECT_TRUE(FileDat.isEmpty());
    EXPECT_EQ(GetFileZeile(), QString());
}

TEST_F(Pfade, RenameNeverReplacesAFile)
{
    const QString a = mTmp.filePath("a.KV5"), b = mTmp.filePath("a.Kavel");
    DateiSchreiben(a, "alt");
    DateiSchreiben(b, "neu");
    EXPECT_FALSE(DateiUmbenennen(a, b));
    EXPECT_EQ(DateiLesen(b), QByteArray("neu"));
    QFile::remove(b);
    EXPECT_TRUE(DateiUmbenennen(a, b));
    EXPECT_EQ(DateiLesen(b), QByteArray("alt"));
}

TEST_F(Pfade, VersionFileIsWrittenOnlyWhenItDiffers)
{
    EXPECT_EQ(VersionNummer(5, 1, 19), 50119);
    const QString pfad = AppProgPath + "Version.dat";
    const QStringList erwartet{"Kavel_Version:---", "VersionNr:50119", "END----:---"};

    VersionFileChecken(50119);
    EXPECT_EQ(Zeilen(pfad), erwartet);

    // Equal number: left untouched.
    const QDateTime alt = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(alt, QFileDevice::FileModificationTime));
    }
    VersionFileChecken(50119);
    EXPECT_EQ(QFileInfo(pfad).lastModified().toSecsSinceEpoch(), alt.toSecsSinceEpoch());

    for (const QByteArray& inhalt : {QByteArray("Kavel_Version:---\nVersionNr:50118\n"),
                                    QByteArray("Kavel_version:---\nVersionNr:50119\n")}) {
        DateiSchreiben(pfad, inhalt);
        VersionFileChecken(50119);
        EXPECT_EQ(Zeilen(pfad), erwartet) << inhalt.constData();
    }
    EXPECT_TRUE(mMeldungen.isEmpty());
}

// The start-up sequence of the main window: folders, run log, fonts,
// registry, settings, texts, machine slot, window placement, first data,
// captions, the deferred connection test and version check, the command line
// and the last project. Each step uses only what the steps before it set up.
#include "app/App.h"
#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "app/ModellAnbindung.h"
#include "core/ClassStdButton.h"
#include "core/DatenDateien.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Ende.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "machine/ModMaschine.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "pages/file/ModDatei.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>

namespace Kavel {

// The driver list lives in the machine texts, whose header cannot share a
// file with the machine model's (both name the list); see KavelTexte.cpp.
void TreiberNameSetzen();

QString ProgOrdner()
{
    if (ProgrammOrdner)
        return ProgrammOrdner();
    return QCoreApplication::applicationDirPath();
}

namespace {

QStringList KommandoZeile()
{
    if (Kommandozeile)
        return Kommandozeile();
    return QCoreApplication::arguments();
}

std::vector<QRect> BildschirmListe()
{
    if (Bildschirme)
        return Bildschirme();
    std::vector<QRect> l;
    if (QScreen* haupt = QGuiApplication::primaryScreen())
        l.push_back(haupt->geometry());
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            l.push_back(s->geometry());
    return l;
}

void Schritt(int n)
{
    if (StartBeobachter)
        StartBeobachter(n);
}

}

QString VersionText()
{
    return QStringLiteral("V %1.%2.%3 Lin").arg(App::VersionMajor).arg(App::VersionMinor).arg(App::VersionPatch);
}

void Kavel::Event_Opening()
{
    using namespace ModDiverses;

    // The data files' messages wait until the window shows, built and
    // captioned (below): a box before it would stand alone, or be covered
    // by the window coming up.
    DateiMeldungenHalten();
    // 1. Version label.
    LabVersion->setText(VersionText());
    Schritt(1);
    // 2. The placeholder labels never show.
    for (int i = 4; i >= 0; --i) {
        delete LabTmp[size_t(i)];
        LabTmp[size_t(i)] = nullptr;
    }
    Schritt(2);
    // 3. Driver name of the own board, no drawing function, corner threshold.
    TreiberNameSetzen();
    ZeichFkt = 0;
    SchwelleEcke = 100;
    Schritt(3);
    // 4. Axis letters, path separator, fonts of captions and text controls.
    ModEingabe::TxtAchse = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    Backslash = QStringLiteral("/");
    ModEingabe::FontNameCaption = QStringLiteral("Nimbus Sans");
    ModEingabe::FontSizeCaption = 12;
    ModEingabe::FontNameText = QStringLiteral("Nimbus Sans");
    ModEingabe::FontSizeText = 12;
    Schritt(4);
    // 5. Program folders beside the executable; missing ones are created.
    // The device folder of the serial ports may be named by the environment.
    AppDrive = QStringLiteral("/home");
    PfadeSetzen(ProgOrdner());
    OrdnerAnlegen();
    ModMaschine::DevOrdnerAusUmgebung();
    Schritt(5);
    // 6. Import folders start at the project folder.
    ImportPfad = AppPrjPath;
    ImpPrjPfad = AppPrjPath;
    Schritt(6);
    // 7. Run log.
    ModContCls::Protokoll(QStringLiteral("Start"));
    ModContCls::Protokoll(AppDrive);
    ModContCls::Protokoll(AppPath);
    Schritt(7);
    // 8. Stroke fonts (the model classes are bound to the file routines first).
    ModellAnbinden();
    for (const char* name : {"Standard", "Bangkok", "Draft", "Outline", "Outl_FT", "Script"})
        FontLaden(QString::fromLatin1(name));
    Schritt(8);
    // 9. Registry.
    InitContClassCol();
    Schritt(9);
    // 10.-11. Settings.
    FileCfg.clear();
    Schritt(10);
    CfgLaden();
    Schritt(11);
    // 12. Language texts.
    ModEingabe::SpracheText();
    Schritt(12);
    // 13. Machine slot.
    MaschErmitteln();
    Schritt(13);
    // 14. Window placement.
    FensterPlatzieren();
    Schritt(14);
    // 15. The menu bar's two spare buttons stay hidden.
    Seiten::MenuKnoepfeVerstecken();
    Schritt(15);
    // 16. Show the window.
    show();
    Schritt(16);
    // 17. Common set-up of the window's own controls.
    for (QWidget* c : mControls)
        ModContCls::InitControl(c);
    Schritt(17);
    // 18. First data.
    DatenInit();
    Schritt(18);
    // 19. Captions.
    SpracheEinstellen();
    DateiMeldungenZeigen();
    Schritt(19);
    // 20. Deferred: the connection test after 2 s, the version file after 4 s.
    QTimer::singleShot(TreiberInitVerzoegerung, this, [] { Seiten::TreiberInit(); });
    QTimer::singleShot(VersionVerzoegerung, this, [] { VersionFileChecken(); });
    Schritt(20);
    // 21. A file named on the command line: what it is. It is taken once
    // the window shows the project that stays (below).
    const enArgument argument = KommandozeileAuswerten(KommandoZeile());
    Schritt(21);
    // 22. A change the last ends kept from the project on top, kept again
    // from its kept file, is whole in the newest file kept so: that one is
    // put on top, as the file page puts a picked file there.
    if (const QString kopie = AmEndeNeuesteKopie(AktDateiName().isEmpty() ? QString() : NameMitDrive(AktDateiName()));
        !kopie.isEmpty()) {
        QString ordner;
        QString name;
        PrjDateiZerlegen(kopie, ordner, name);
        Seiten::Rufen(Seiten::Hooks.Datei.DateiEinsort, ordner, name, false);
    }
    // The current project, the top row of the list. A row whose file is
    // refused has left the list: the next one on top is loaded, so the list
    // never stands on a project not loaded.
    if (const enDateiStatus st = PrjLaden();
        st != enDateiStatus::Geladen && st != enDateiStatus::Fehlt && !LtzDatei.empty()) {
        LtzDateiIdx = 0;
        PrjLaden();
    }
    Seiten::LtzListeAnzeigen();
    Schritt(22);
    // 23. Drawing allowed; the file page's preview.
    Seiten::VorschauAnzeigen();
    Schritt(23);
    // 24. The file page.
    Seiten::HauptMenu(0);
    // Where the last end kept a change its project's folder did not take,
    // told over the project now open.
    AmEndeBehaltenMelden();
    Schritt(24);
    // The file named on the command line, taken as the file page takes a
    // file picked or dropped: whatever it brings up (its message, the
    // question before an import replaces a project) stands over the project
    // that stays, which the window shows.
    ArgumentNehmen(argument);
    // 25. No control keeps the focus.
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    Schritt(25);
}

void Kavel::InitContClassCol()
{
    using namespace ModDiverses;
    // 1. The 51 tools, tool 0 in the grey of colour 25.
    ModClass::WkzTabelleErstellen();
    // 2.-6., 8. Project, path, group, drawing extent, text, sketch painter.
    Seiten::AktuelleObjekteErstellen();
    // 7. The tool changer.
    ModClass::WkzWechslerErstellen();
    // 9. The file dictionaries.
    FileMas.clear();
    FileWkzKor.clear();
    FileWkz.clear();
    FilePrj.clear();
    for (auto& d : FilePrjBak)
        d.clear();
    // 10. Tool-preset pictures.
    PicWkzVorgInit();
    // 11. Shared colours.
    ModContCls::FarbenInit();
    // 12.-14. Teach-in panel, menu bar, page containers.
    Seiten::SeitenErstellen();
    // 15.-16. Views and their canvases.
    Seiten::AnsichtenErstellen();

    // The displays the data files switch: the back button.
    Anzeige.ZurueckButEnabled = [](bool an) {
        if (auto* k = Instanz(); k && k->ButZurueck)
            k->ButZurueck->setEnabled(an);
    };
    // A loaded project starts at the first entry of every menu.
    Anzeige.MenusZumAnfang = [] { Seiten::MenusZumAnfang(); };
    // The project checks' result: the error button, orange while findings
    // are listed, yellow while only notes are.
    Anzeige.FehlerBut = [](bool an, const QColor& farbe) {
        // Without a project (an empty recent list) the stand-in project has
        // nothing to check: its findings ("Keine Projekt-Höhe !") are not
        // listed.
        QColor f = farbe;
        if (an && LtzDatei.empty()) {
            ModEingabe::Fehler.clear();
            ModEingabe::Hinweise.clear();
            an = false;
            f = QColor(224, 224, 224);
        }
        if (auto* k = Instanz(); k && k->ButFehler) {
            k->ButFehler->setEnabled(an);
            k->ButFehler->setBackgroundColor(f);
        }
    };
}

void Kavel::MaschErmitteln()
{
    using namespace ModDiverses;
    auto& cfg = ModContCls::Cfg;
    for (int32_t n = 0; n < 5; ++n)
        MaschVorh[size_t(n)] = DateiVorhanden(MaschDateiName(n));
    // A slot number outside 0..4 names no machine.
    if (cfg.LMN >= 0 && cfg.LMN <= 4 && MaschVorh[size_t(cfg.LMN)])
        return;
    cfg.LMN = 0;
    CfgGeandert = true;
    for (int32_t n = 0; n < 5; ++n)
        if (MaschVorh[size_t(n)]) {
            cfg.LMN = n;
            break;
        }
}

void Kavel::FensterPlatzieren()
{
    auto& cfg = ModContCls::Cfg;
    const int minB = minimumWidth();
    const int minH = minimumHeight();
    if (cfg.Win == 1) {
        setWindowState(Qt::WindowMinimized);
    } else if (cfg.Win == 2) {
        setWindowState(Qt::WindowMaximized);
    } else {
        // The stored place is the client area's (see Event_Moved), so it is
        // set as such, not as the frame's.
        setGeometry(cfg.WiL, cfg.WiT, ModMathe::Begrenzung(cfg.WiW, minB, 4000),
                    ModMathe::Begrenzung(cfg.WiH, minH, 2500));
    }

    // The stored place must lie on a screen that is present: with one screen
    // the window's top left must leave room on it; with several, the top left
    // must lie on one of them.
    const std::vector<QRect> schirme = BildschirmListe();
    bool ausserhalb = false;
    if (schirme.size() == 1) {
        const QRect& s = schirme.front();
        ausserhalb = cfg.WiL > s.width() - 50 || cfg.WiT > s.height() - 300;
    } else if (schirme.size() > 1) {
        ausserhalb = std::none_of(schirme.begin(), schirme.end(),
                                  [&](const QRect& s) { return s.contains(cfg.WiL, cfg.WiT); });
    }
    if (!ausserhalb)
        return;
    cfg.Win = 0;
    cfg.WiL = 50;
    cfg.WiT = 50;
    cfg.WiW = minB;
    cfg.WiH = minH;
    setWindowState(Qt::WindowNoState);
    setGeometry(cfg.WiL, cfg.WiT, cfg.WiW, cfg.WiH);
    ModDiverses::CfgGeandert = true;
}

void Kavel::DatenInit()
{
    using namespace ModDiverses;
    // 1. The first row of the recent list is the current project.
    // Without a project the menu is enabled as well: then it offers only
    // File (the project menus need a chosen project), and the first project
    // that enters the list opens the rest (see the file page's list).
    if (!LtzDatei.empty()) {
        LtzDateiIdx = 0;
        Seiten::LtzListeAnzeigen();
    }
    Seiten::HauptMenuEnable(true);
    // 2. Nothing to undo yet.
    ButZurueck->setEnabled(false);
    // 3.-4. Drawing page and centred pages.
    Seiten::ZeichResized();
    Seiten::SeitenZentrieren();
    // 5.-7. Machine, its driver, tool table and tool corrections.
    MaschLaden(ModContCls::Cfg.LMN);
    // A first start writes the default machine's file: its slot then holds
    // a machine, so New and Copy never offer it.
    if (const int32_t lmn = ModContCls::Cfg.LMN; lmn >= 0 && lmn <= 4)
        MaschVorh[size_t(lmn)] = DateiVorhanden(MaschDateiName(lmn));
    Maschine::TreiberAnlegen();
    WkzLaden();
    WkzKorLaden();
    // 8. Displays.
    Maschine::MaschDatenAnzeigen();
    Seiten::ErsteAnzeigen();
    // 9. The start-up has finished.
    KavelOpen = true;
}

void Kavel::SpracheEinstellen()
{
    using ModEingabe::Sprache;
    Seiten::SpracheEinstellen();
    ButZurueck->setCaption(Sprache(QStringLiteral("Zurück"), QStringLiteral("Back")));
    ButFehler->setCaption(Sprache(QStringLiteral("Fehler"), QStringLiteral("Error")));
    ButMaschOk->setCaption(MaschButText(MaschVerbunden));
    Seiten::HilfeSpracheEinstellen();
    // The title without a project is a text of the language too.
    if (ModDiverses::PrjDateiName.isEmpty())
        setWindowTitle(ModDiverses::FensterTitel());
}

Kavel::enArgument Kavel::KommandozeileAuswerten(const QStringList& argumente)
{
    using ModDatei::enDateiArt;
    ModContCls::Protokoll(QStringLiteral("Command : ") + argumente.join(u' '));
    // The file is the first argument after the program, or after the one
    // that holds the marker. Each argument is taken whole: a file name may
    // hold blanks ("Fräse 2.Kavel").
    const QString marker = QStringLiteral("VonKavel");
    qsizetype vor = 0;
    for (qsizetype i = 0; i < argumente.size(); ++i)
        if (argumente[i].contains(marker, Qt::CaseInsensitive)) {
            vor = i;
            break;
        }
    ArgumentDatei = argumente.value(vor + 1);
    const QString& datei = ArgumentDatei;
    enArgument art = enArgument::Keins;
    if (!datei.isEmpty()) {
        // A name given relative to the folder the program was started in
        // ("Kavel Gitarre.v2.Kavel" in its folder) is stored with that
        // folder: the list names every project by its whole path.
        QString ordner;
        QString name;
        ModDiverses::PrjDateiZerlegen(QDir::cleanPath(QFileInfo(datei).absoluteFilePath()), ordner, name);
        const QString dateiName = datei.mid(datei.lastIndexOf(u'/') + 1);
        ModContCls::Protokoll(ordner);
        ModContCls::Protokoll(dateiName);
        ArgumentOrdner = ordner;
        ArgumentName = name;
        // A name without an extension is a project's name; any other is
        // taken by its extension, as a drop on the recent list is. The
        // project is opened by its own name only: "Gitarre.dxf" or
        // "Gitarre.v2" never stand for "Gitarre.Kavel".
        const enDateiArt da = dateiName.contains(u'.') ? ModDatei::DateiArt(datei) : enDateiArt::Projekt;
        if (da == enDateiArt::Projekt && !name.isEmpty())
            art = enArgument::Projekt;
        else if (da == enDateiArt::Zeichnung)
            art = enArgument::Zeichnung;
        else
            art = enArgument::Fremd;
    }
    ModContCls::Protokoll(QStringLiteral("---"));
    return art;
}

void Kavel::ProjektOeffnen()
{
    // As the file page's Open takes a picked file: on top of the list and
    // loaded; a file that is refused leaves the list, and the project before
    // stays.
    Seiten::Rufen(Seiten::Hooks.Datei.DateiEinsort, ArgumentOrdner, ArgumentName, false);
    ModDiverses::PrjLaden();
    Seiten::LtzListeAnzeigen();
    Seiten::VorschauAnzeigen();
}

void Kavel::ArgumentNehmen(enArgument art)
{
    using namespace ModDiverses;
    switch (art) {
    case enArgument::Keins:
        return;
    case enArgument::Projekt:
        // A project that is not there is told without entering the list.
    {
        const QString datei = PrjDateiFinden(ArgumentOrdner + ArgumentName + QStringLiteral(".Kavel"));
        if (datei.isEmpty()) {
            PrjOhneDateiMelden(ArgumentOrdner + ArgumentName + QStringLiteral(".Kavel"), ArgumentDatei);
        } else if (!PrjDateiName.isEmpty()
                   && QFileInfo(datei).canonicalFilePath()
                          == QFileInfo(NameMitDrive(PrjDateiName)).canonicalFilePath()) {
            // The project on top of the list, loaded and shown already: a
            // second load would only tell what the first told again.
            return;
        } else {
            ProjektOeffnen();
        }
        return;
    }
    case enArgument::Zeichnung:
        Seiten::Rufen(ModDatei::Import.DateiImportieren, ArgumentDatei);
        Seiten::VorschauAnzeigen();
        return;
    case enArgument::Fremd:
        ModDatei::ArtAbweisen(ArgumentDatei, true);
        return;
    }
}

}

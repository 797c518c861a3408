#include "course/coursepackage.h"
#include "course/graphicsinstaller.h"
#include "embeddedcourse.h"
#include "main_window/contents.h"
#include "progress/datafolder.h"
#include "pupilfolder.h"
#include "pupils/pupils.h"
#include "pupilsession.h"
#include "pupilswindow.h"
#include "runningcopy.h"
#include "sessionend.h"
#include "skin/dialogs.h"
#include "skin/picturecache.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

struct Options
{
    QString dataDir; // empty: the pupils of the per-user data folder
    QString courseDir;
    QString pupil;
};

struct CommandLine
{
    CommandLine()
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("main", "Practice papers for school pupils.\n\nEach pupil's progress is kept "
                                                "in %1 unless --data-dir names one pupil's folder.")
                .arg(QDir::toNativeSeparators(DataFolder::defaultPath())));
        // "-reverse" is one of the window system's options, not "-r -e -v...".
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({dataDir, pupil, course});
    }

    QCommandLineParser parser;
    const QCommandLineOption dataDir{QStringLiteral("data-dir"),
                                     QCoreApplication::translate("main", "Keep progress and pictures in <folder>."),
                                     QCoreApplication::translate("main", "folder")};
    const QCommandLineOption pupil{QStringLiteral("pupil"),
                                   QCoreApplication::translate("main", "Open the pupil called <name> straight away."),
                                   QCoreApplication::translate("main", "name")};
    const QCommandLineOption course{
        QStringLiteral("course"),
        QCoreApplication::translate("main", "Use the course package in <folder> instead of the one built in."),
        QCoreApplication::translate("main", "folder")};
};

[[noreturn]] void exitWithMistake(const QString &text)
{
    std::fprintf(stderr, "%s\n%s\n", qPrintable(text),
                 qPrintable(QCoreApplication::translate("main", "Try 'quorvale --help'.")));
    std::exit(2);
}

// The window system's own options, which QApplication takes away from the
// command line: known here so that a mistake can be told apart from them
// before there is a window system to ask.
void addWindowSystemOptions(QCommandLineParser &parser)
{
    const auto add = [&parser](const char *name, const QString &value) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), value);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style",
                             "stylesheet", "display", "name", "qmljsdebugger", "font", "fn", "background", "bg",
                             "foreground", "fg", "button", "btn", "inputstyle", "im", "visual", "ncols", "cmap"})
        add(name, QStringLiteral("value"));
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"})
        add(name, QString());
}

// Help, version and mistakes are answered before the window system is
// reached, so that they work in a terminal without a display.
void answerBeforeTheDisplay(int &argc, char **argv)
{
    const QCoreApplication plain(argc, argv);
    installTranslations();
    CommandLine commandLine;
    addWindowSystemOptions(commandLine.parser);
    if (!commandLine.parser.parse(QCoreApplication::arguments()))
        exitWithMistake(commandLine.parser.errorText());
    if (commandLine.parser.isSet(QStringLiteral("help")) || commandLine.parser.isSet(QStringLiteral("help-all")))
        commandLine.parser.showHelp(0);
    if (commandLine.parser.isSet(QStringLiteral("version")))
        commandLine.parser.showVersion();
}

// Parses what the window system left of the command line, help and version
// having been answered; exits with status 2 on an unknown option.
Options parseOptions(const QApplication &app)
{
    CommandLine commandLine;
    QCommandLineParser &parser = commandLine.parser;
    if (!parser.parse(app.arguments()))
        exitWithMistake(parser.errorText());
    // A folder named is one pupil's; the pupils' names belong to the data
    // folder of this computer.
    if (parser.isSet(commandLine.dataDir) && parser.isSet(commandLine.pupil))
        exitWithMistake(QCoreApplication::translate("main", "--pupil and --data-dir cannot be used together: "
                                                            "--data-dir names one pupil's folder."));
    if (parser.isSet(commandLine.dataDir) && parser.value(commandLine.dataDir).isEmpty())
        exitWithMistake(QCoreApplication::translate("main", "--data-dir needs a folder."));
    return {parser.value(commandLine.dataDir), parser.value(commandLine.course), parser.value(commandLine.pupil)};
}

void comeForward(QWidget *window)
{
    if (!window)
        return;
    window->showNormal();
    window->raise();
    window->activateWindow();
}

int refuse(const QString &text)
{
    QMessageBox::warning(nullptr, QStringLiteral("Quorvale"), text);
    return 1;
}

// "Who is practising?" until a pupil is opened; nothing when the window was
// closed without one.
std::optional<Pupil> choosePupil(Pupils &pupils, const CoursePackage &package, const QString &listProblem,
                                 std::unique_ptr<DataFolder> &opened)
{
    // The window's pictures are the data folder's own.
    Graphics::InstallGraphics(package, pupils.dataFolder());
    auto pictures = std::make_shared<PictureCache>(pupils.dataFolder());
    const PointerSource pointer = systemPointer();
    auto dialogs = std::make_shared<PopUpDialogs>(pictures, pointer);
    if (!listProblem.isEmpty())
        dialogs->tell(nullptr, QStringLiteral("Quorvale"), listProblem);
    PupilsWindow window(pupils, pictures, pointer, dialogs);
    window.setOpener([&opened](const Pupil &pupil) { return openPupilFolder(pupil, opened); });
    window.showPupils(QString(), nullptr);
    window.exec();
    return window.opened();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("quorvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVALE_VERSION));
    // Ties the windows to the installed desktop entry, for its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVALE_APP_ID));
    answerBeforeTheDisplay(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvale"));
    installTranslations();
    const Options options = parseOptions(app);
    // From here on, logout and shutdown end the program without losing work.
    SessionEnd sessionEnd;

    registerEmbeddedCourse();
    const CoursePackage package =
        options.courseDir.isEmpty() ? CoursePackage::embedded() : CoursePackage::fromFolder(options.courseDir);
    if (!package.isAvailable())
        return refuse(QApplication::translate("main", "No course was found in %1.")
                          .arg(QDir::toNativeSeparators(package.root())));

    // A folder named is one pupil's, as it always was.
    if (!options.dataDir.isEmpty()) {
        DataFolder dataFolder(options.dataDir);
        const QString refusal = dataFolder.open();
        if (!refusal.isEmpty())
            return RunningCopy::askToComeForward(dataFolder.path()) ? 0 : refuse(refusal);
        Contents contents(package, dataFolder.path());
        const RunningCopy running(dataFolder.path(), [&contents] { comeForward(&contents); });
        sessionEnd.setMainWindow(&contents);
        contents.start();
        // A start-up message answered by the end of the session has ended it already.
        return sessionEnd.hasEnded() ? 0 : app.exec();
    }

    Pupils pupils(DataFolder::defaultPath());
    QString listProblem;
    pupils.load(&listProblem);
    std::optional<Pupil> pupil;
    if (!options.pupil.isEmpty()) {
        pupil = pupils.find(options.pupil);
        if (!pupil) {
            QStringList names;
            for (const Pupil &each : pupils.list())
                names.append(each.name);
            std::fprintf(stderr, "%s\n",
                         qPrintable(QApplication::translate("main", "There is no pupil called %1. The pupils are: "
                                                                    "%2.")
                                        .arg(options.pupil, names.join(QStringLiteral(", ")))));
            return 2;
        }
    } else if (pupils.list().size() == 1 && listProblem.isEmpty()) {
        pupil = pupils.list().constFirst();
    }
    std::unique_ptr<DataFolder> dataFolder;
    if (pupil) {
        const QString refusal = openPupilFolder(*pupil, dataFolder);
        if (!refusal.isEmpty())
            return RunningCopy::askToComeForward(pupil->folder) ? 0 : refuse(refusal);
    } else {
        pupil = choosePupil(pupils, package, listProblem, dataFolder);
        if (!pupil)
            return 0;
    }

    PupilSession session(package, pupils, &sessionEnd);
    // The main window comes forward when the program is started again for
    // the pupil it is open on.
    RunningCopy running(pupil->folder, [&session] { comeForward(session.window()); });
    QObject::connect(&session, &PupilSession::started, &running, &RunningCopy::listenFor);
    session.start(*pupil, std::move(dataFolder));
    return sessionEnd.hasEnded() ? 0 : app.exec();
}

// quorvale-course: compiles a course source into the package the program
// carries, and checks a package against everything the program relies on.

#include "coursesource.h"
#include "namefit.h"
#include "packagebuilder.h"
#include "packagecheck.h"
#include "paintkit.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Adds "s" unless count is exactly 1: counted(1, "error") gives "1 error", counted(0, "error")
// gives "0 errors".
QString counted(qsizetype count, const char *noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun), count == 1 ? QString() : QStringLiteral("s"));
}

// arguments still holds the command word, so "build SRC PKG" has size 3, with at(1) the source
// folder and at(2) the package folder. Returns 2 on wrong usage, 1 on any error and 0 once the
// package is written.
int build(const QStringList &arguments, const QString &pictures)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "usage: quorvale-course build [--pictures DIR] SOURCE_DIR PACKAGE_DIR\n";
        return 2;
    }
    // Errors from reading, name fitting and pictures go into one list, so a single run reports
    // them all before anything is written.
    QStringList errors;
    const std::optional<CourseSource> course = CourseSource::read(arguments.at(1), &errors);
    QMap<int, QByteArray> resources;
    // Name checks and course resources need a course, so both are skipped when read gives none.
    // Pictures are still gathered so their errors appear in the same run.
    if (course) {
        errors += NameFit::problems(*course);
        resources = PackageBuilder::courseResources(*course);
    }
    // A package always carries the skin pictures: without any, the program's
    // buttons would be blank.
    const auto pictureResources = pictures.isEmpty() ? PackageBuilder::drawnPictureResources(&errors)
                                                     : PackageBuilder::pictureResources(pictures, &errors);
    // Merges the picture map into resources; where a number is in both, the picture's bytes win.
    if (pictureResources)
        resources.insert(*pictureResources);
    // Any error stops here, before writePackage, so the package folder is not touched.
    if (!errors.isEmpty()) {
        for (const QString &error : std::as_const(errors))
            err << error << '\n';
        err << "quorvale-course: the package was not built (" << counted(errors.size(), "error") << ")\n";
        return 1;
    }
    QString error;
    if (!PackageBuilder::writePackage(resources, arguments.at(2), &error)) {
        err << error << '\n';
        return 1;
    }
    // Pages are summed over every paper of every subject, only for the summary line.
    int pages = 0;
    for (const SourceSubject &subject : course->subjects) {
        for (const SourcePaper &paper : subject.papers)
            pages += int(paper.pages.size());
    }
    out << "quorvale-course: built " << counted(course->subjects.size(), "subject") << ", "
        << counted(pages, "question page") << " into " << arguments.at(2) << '\n';
    return 0;
}

// arguments is "check PKG". Problems go to stdout, one per line, followed by a count. The exit
// status is 1 when there are problems, 0 when there are none, and 2 on wrong usage.
int check(const QStringList &arguments)
{
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: quorvale-course check PACKAGE_DIR\n";
        return 2;
    }
    const QStringList problems = PackageCheck::problems(arguments.at(1));
    QTextStream out(stdout);
    for (const QString &problem : problems)
        out << problem << '\n';
    if (!problems.isEmpty()) {
        out << "quorvale-course: " << counted(problems.size(), "problem") << " in " << arguments.at(1) << '\n';
        return 1;
    }
    out << "quorvale-course: " << arguments.at(1) << " is sound\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Names are measured and pictures drawn in the windows' fonts, which needs
    // a GUI application, but never a screen: the build may run headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The variable is set before this line because the platform plugin is chosen when the
    // application is constructed.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvale-course"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVALE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds the course package the program carries from its source, or checks a package.\n"
        "\n"
        "Commands:\n"
        "  build [--pictures DIR] SOURCE_DIR PACKAGE_DIR\n"
        "      Compile the course source into a package; on any error nothing is written.\n"
        "      The skin pictures are drawn as the program's build draws them, unless --pictures names\n"
        "      a folder to take them from.\n"
        "      Example: quorvale-course build my-course my-package\n"
        "  check PACKAGE_DIR\n"
        "      Report every problem the program would meet in a package.\n"
        "      Example: quorvale-course check my-package\n"
        "\n"
        "The program uses a built package with: quorvale --course my-package"));
    parser.addHelpOption();
    parser.addVersionOption();
    // An empty value from this option, which is what parser.value gives when it is not set, makes
    // build draw the pictures instead.
    const QCommandLineOption picturesOption(QStringLiteral("pictures"),
                                            QStringLiteral("Take the skin pictures (resources 1..92) from <dir> "
                                                           "instead of drawing them."),
                                            QStringLiteral("dir"));
    parser.addOption(picturesOption);
    // This only shapes the help text; the parser accepts any number of positional arguments, and
    // each command checks its own count.
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("build or check, and its arguments"),
                                 QStringLiteral("<command> [arguments...]"));
    QTextStream err(stderr);
    // Every usage error exits with status 2, which keeps it apart from the status 1 of a failed
    // build or check.
    const auto usageError = [&err](const QString &message) {
        err << message << "\nTry 'quorvale-course --help'.\n";
        return 2;
    };
    // parse is used instead of process so that a bad option reaches usageError. showHelp and
    // showVersion end the process themselves.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return usageError(QStringLiteral("quorvale-course: no command given (build or check)"));
    // Fonts are loaded before either command runs, because names are measured and pictures drawn
    // in them. If loading fails, the tool exits with status 1.
    QString fontError;
    if (!loadSkinFonts(QStringLiteral(QUORVALE_DEJAVU_DIR), &fontError)) {
        err << "quorvale-course: " << fontError << '\n';
        return 1;
    }
    // The command word stays first in arguments, which is why build and check count it among their
    // arguments.
    const QString command = arguments.constFirst();
    if (command == u"build")
        return build(arguments, parser.value(picturesOption));
    if (command == u"check")
        return check(arguments);
    return usageError(QStringLiteral("quorvale-course: unknown command '%1'").arg(command));
}

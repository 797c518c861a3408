// quorvale-class: reads many pupils' folders, without changing anything in
// them, and writes one table of the class as CSV and as PDF.

#include "class_overview/classcsv.h"
#include "class_overview/classpdf.h"
#include "class_overview/classreader.h"
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "embeddedcourse.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// Parses the command line, picks the course package, reads the given folders through ClassReader
// and writes the CSV, the PDF or both. The exit status is 2 for a usage error and 1 when no course
// is found, no pupil's folder could be read or a write failed; otherwise it is 0.
int main(int argc, char *argv[])
{
    // The PDF is laid out in fonts, which needs a GUI application, but never a
    // screen: the overview runs over a remote shell or from a scheduled job.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvale-class"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVALE_VERSION));
    installTranslations();

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "ClassOverview",
        "Reads pupils' Quorvale folders and writes one table of the class: a row per pupil with each paper's\n"
        "first and second score, the topics' and the subject's averages and the weakest topic.\n"
        "\n"
        "Each FOLDER is one pupil's folder, or a folder whose subfolders are the pupils' folders (each named\n"
        "after its pupil). Nothing in them is changed. A folder Quorvale is using, one with a damaged file,\n"
        "one of another course or an empty one is left out and named on the standard error.\n"
        "\n"
        "Example: quorvale-class --csv class.csv --pdf class.pdf /srv/school/pupils"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption courseOption(
        QStringLiteral("course"),
        QCoreApplication::translate("ClassOverview", "Use the course package in <folder> instead of the one built in."),
        QCoreApplication::translate("ClassOverview", "folder"));
    const QCommandLineOption csvOption(QStringLiteral("csv"),
                                       QCoreApplication::translate("ClassOverview", "Write the table as CSV to <file>."),
                                       QCoreApplication::translate("ClassOverview", "file"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"),
                                       QCoreApplication::translate("ClassOverview", "Write the table as PDF to <file>."),
                                       QCoreApplication::translate("ClassOverview", "file"));
    parser.addOptions({courseOption, csvOption, pdfOption});
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QCoreApplication::translate("ClassOverview", "A pupil's folder or a folder of them."),
                                 QStringLiteral("FOLDER..."));

    QTextStream err(stderr);
    // Prints the message and the hint to try --help, then returns exit status 2, so each check
    // below can simply `return usageError(...)`.
    const auto usageError = [&err](const QString &message) {
        err << "quorvale-class: " << message << '\n'
            << QCoreApplication::translate("ClassOverview", "Try 'quorvale-class --help'.") << '\n';
        return 2;
    };
    // parse() is used rather than process(), so --help and --version are not acted on by the
    // parser and are checked by hand below; showHelp and showVersion end the program themselves.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    const QStringList folders = parser.positionalArguments();
    if (folders.isEmpty())
        return usageError(QCoreApplication::translate("ClassOverview", "no folder given"));
    const QString csvPath = parser.value(csvOption);
    const QString pdfPath = parser.value(pdfOption);
    // At least one output is required; giving both writes the same overview twice, once per
    // format.
    if (csvPath.isEmpty() && pdfPath.isEmpty())
        return usageError(
            QCoreApplication::translate("ClassOverview", "nothing to write: give --csv FILE, --pdf FILE or both"));

    // Called unconditionally, ahead of the package choice, whether or not --course is given.
    registerEmbeddedCourse();
    const QString courseDir = parser.value(courseOption);
    // An empty --course value selects the built-in package. Either way, isAvailable() decides
    // whether there is anything to read, and its root is named in the error.
    const CoursePackage package = courseDir.isEmpty() ? CoursePackage::embedded() : CoursePackage::fromFolder(courseDir);
    if (!package.isAvailable()) {
        err << "quorvale-class: "
            << QCoreApplication::translate("ClassOverview", "no course was found in %1")
                   .arg(QDir::toNativeSeparators(package.root()))
            << '\n';
        return 1;
    }
    // The reader keeps the package and its loaded model; reader.course() is then handed to both
    // writers, so both outputs describe the same course.
    const ClassReader reader(package, CourseModel::load(package));
    const ClassOverview overview = reader.read(folders);
    // Every skipped folder is reported before any output is written; the flush pushes these lines
    // out before the writers run.
    for (const SkippedFolder &skipped : overview.skipped)
        err << "quorvale-class: " << skipped.line() << '\n';
    err.flush();

    // The status starts at 1 when no pupil was read, but both writers still run, so an empty table
    // can be written in that case.
    int status = overview.pupils.isEmpty() ? 1 : 0;
    // Shared by both writers. Each failure is printed at once, so a CSV error is not overwritten
    // by a later PDF error.
    QString error;
    if (!csvPath.isEmpty() && !ClassCsv::write(csvPath, reader.course(), overview, &error)) {
        err << "quorvale-class: " << error << '\n';
        status = 1;
    }
    if (!pdfPath.isEmpty() && !ClassPdf::write(pdfPath, reader.course(), overview, QDate::currentDate(), &error)) {
        err << "quorvale-class: " << error << '\n';
        status = 1;
    }
    // Printed last, after any write errors, so it is the final line on the standard error.
    if (overview.pupils.isEmpty())
        err << "quorvale-class: " << QCoreApplication::translate("ClassOverview", "no pupil's folder could be read")
            << '\n';
    return status;
}

// quorvale-skin OUTPUT_DIR: draws every picture of the skin into OUTPUT_DIR,
// under the file names, sizes and formats the program installs them with.
// quorvale-skin --app-icon NAME OUTPUT_DIR: draws the application icon into
// OUTPUT_DIR/<size>x<size>/apps/NAME.png, the layout of an icon theme.
// quorvale-skin --twins OUTPUT_DIR: draws what the program carries inside
// itself, listed for rcc in OUTPUT_DIR/skinextras.qrc under ":/skin-extras":
// each picture's twin at twice the size, as twins/<pictureTwinPath>, and the
// window icon as icon/<size>.png.

#include "appicon.h"
#include "course/picturetable.h"
#include "paintkit.h"
#include "picturefile.h"
#include "skinpictures.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Draws each table entry at scale 1, checks it, and writes it. The first failure is reported and
// stops the run.
bool writeSkinPictures(const QDir &output, QTextStream &err)
{
    QString error;
    for (const PictureEntry &entry : pictureTable()) {
        const QImage picture = drawSkinPicture(entry.fileName, entry.size, 1);
        if (picture.isNull()) {
            err << "quorvale-skin: no drawing for " << entry.fileName << Qt::endl;
            return false;
        }
        // At scale 1 the picture must have exactly the size the table lists, or it is rejected.
        if (picture.size() != entry.size) {
            err << "quorvale-skin: " << entry.fileName << " was drawn at the wrong size" << Qt::endl;
            return false;
        }
        if (!writePictureFile(picture, output.filePath(entry.fileName), &error)) {
            err << "quorvale-skin: " << error << Qt::endl;
            return false;
        }
    }
    return true;
}

bool writeAppIcon(const QDir &output, const QString &name, QTextStream &err)
{
    QString error;
    for (const int size : appIconSizes()) {
        // Each size gets its own folder: size 48 and name "app" give
        // OUTPUT_DIR/48x48/apps/app.png.
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!output.mkpath(folder)) {
            err << "quorvale-skin: cannot create " << output.filePath(folder) << Qt::endl;
            return false;
        }
        const QString path = output.filePath(folder + u'/' + name + QStringLiteral(".png"));
        if (!writePictureFile(drawAppIcon(size), path, &error)) {
            err << "quorvale-skin: " << error << Qt::endl;
            return false;
        }
    }
    return true;
}

bool writeTwins(const QDir &output, QTextStream &err)
{
    QString error;
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/skin-extras\">\n");
    // The alias is the path inside the resource prefix, and the file entry is the path under
    // OUTPUT_DIR where rcc reads the picture.
    const auto listed = [&qrc, &output](const QString &relative) {
        qrc += QStringLiteral("    <file alias=\"%1\">%2</file>\n").arg(relative, output.filePath(relative));
    };
    for (const PictureEntry &entry : pictureTable()) {
        // The scale-1 drawing is encoded exactly as it would be installed, and those bytes,
        // together with the file name, decide where the twin is stored.
        const QByteArray installed = encodePicture(drawSkinPicture(entry.fileName, entry.size, 1), entry.fileName, &error);
        const QImage twin = drawSkinPicture(entry.fileName, entry.size, 2);
        if (installed.isEmpty() || twin.isNull()) {
            err << "quorvale-skin: no drawing for " << entry.fileName << Qt::endl;
            return false;
        }
        // A twin must be exactly twice the table size each way.
        if (twin.size() != entry.size * 2) {
            err << "quorvale-skin: " << entry.fileName << " was drawn at the wrong size" << Qt::endl;
            return false;
        }
        const QString relative = QStringLiteral("twins/") + pictureTwinPath(installed, entry.fileName);
        // Twin paths may hold subfolders, so the folder is created before writing.
        if (!output.mkpath(QFileInfo(relative).path())
            || !writePictureFile(twin, output.filePath(relative), &error)) {
            // When mkpath fails, error is empty because each earlier encodePicture call cleared
            // it, so the path is printed instead.
            err << "quorvale-skin: " << (error.isEmpty() ? output.filePath(relative) : error) << Qt::endl;
            return false;
        }
        listed(relative);
    }
    if (!output.mkpath(QStringLiteral("icon"))) {
        err << "quorvale-skin: cannot create " << output.filePath(QStringLiteral("icon")) << Qt::endl;
        return false;
    }
    for (const int size : windowIconSizes()) {
        const QString relative = QStringLiteral("icon/%1.png").arg(size);
        if (!writePictureFile(drawAppIcon(size), output.filePath(relative), &error)) {
            err << "quorvale-skin: " << error << Qt::endl;
            return false;
        }
        listed(relative);
    }
    // The resource list is closed only after every picture and icon has been added.
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QFile file(output.filePath(QStringLiteral("skinextras.qrc")));
    // Truncate replaces any earlier list, and a negative write count means the write failed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(qrc.toUtf8()) < 0) {
        err << "quorvale-skin: " << file.fileName() << ": " << file.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text needs a GUI application, but never a screen: the build may run headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is created after the platform variable is set, so it starts offscreen.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvale-skin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the pictures of the Quorvale skin."));
    parser.addHelpOption();
    const QCommandLineOption appIcon(QStringLiteral("app-icon"),
                                     QStringLiteral("Draw the application icon, named <name>, at every size instead."),
                                     QStringLiteral("name"));
    parser.addOption(appIcon);
    const QCommandLineOption twins(QStringLiteral("twins"),
                                   QStringLiteral("Draw the pictures at twice the size and the window icon instead."));
    parser.addOption(twins);
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("Folder to write the pictures into."));
    // process() handles --help and unknown options itself and exits on them.
    parser.process(app);
    // Exactly one output folder is required, and otherwise the help is shown with exit code 1.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    QTextStream err(stderr);
    QString error;
    // Fonts are loaded before any drawing, because skinFont reads the family names that loading
    // records.
    if (!loadSkinFonts(QStringLiteral(QUORVALE_DEJAVU_DIR), &error)) {
        err << "quorvale-skin: " << error << Qt::endl;
        return 1;
    }

    const QDir output(parser.positionalArguments().constFirst());
    // mkpath(".") creates the output folder itself, together with any missing parents.
    if (!output.mkpath(QStringLiteral("."))) {
        err << "quorvale-skin: cannot create " << output.path() << Qt::endl;
        return 1;
    }
    // --app-icon takes precedence when both options are given. Without either option, the skin
    // pictures are drawn.
    const bool written = parser.isSet(appIcon) ? writeAppIcon(output, parser.value(appIcon), err)
                         : parser.isSet(twins) ? writeTwins(output, err)
                                               : writeSkinPictures(output, err);
    return written ? 0 : 1;
}

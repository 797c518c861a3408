#include "coursefixture.h"

#include "main_window/practicelauncher.h"
#include "main_window/reportcard.h"
#include "practice/questionview.h"
#include "skin/nameplaces.h"
#include "skin/picturecache.h"
#include "skin/popupdialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QStyle>
#include <QTest>

using namespace CourseFixture;

// No text of the main window, the practice window or the pop-up is cut
// unseen: every caption and name shown fits its box, or ends in "…" and
// carries its whole text in its tooltip and accessible name. Run once with
// the system's fonts and once with a fontconfig of DejaVu fonts only, wider
// than the design's, as a minimal system has them.
class TestTextCut : public QObject
{
    Q_OBJECT

private slots:
    void fontsAskedForByName_data();
    void fontsAskedForByName();
    void noTextCutUnseen_data();
    void noTextCutUnseen();
};

namespace {

const QString longTopic = QStringLiteral("Editing Spelling, Punctuation and Grammar");

// Only DejaVu is at hand when the test runs on the private fontconfig.
bool dejaVuOnly()
{
    return qEnvironmentVariableIsSet("FONTCONFIG_FILE");
}

// The fixture course with its first topic named longTopic.
void writeCourse(const QTemporaryDir &course)
{
    for (const QFileInfo &file : QDir(QStringLiteral(QUORVALE_FIXTURE_COURSE)).entryInfoList(QDir::Files))
        QVERIFY(QFile::copy(file.filePath(), course.filePath(file.fileName())));
    const QString descriptor = course.filePath(QStringLiteral("30000"));
    QByteArray text = fileBytes(descriptor);
    QVERIFY(text.contains("#TN1#>Grammar>"));
    text.replace(QByteArray("#TN1#>Grammar>"), QByteArray("#TN1#>").append(longTopic.toLatin1()).append('>'));
    QFile file(descriptor);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Where a label draws its text, as the label reckons it.
QRect textRoom(const QLabel *label)
{
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int indent = label->indent() < 0 && label->frameWidth() > 0
                           ? label->fontMetrics().horizontalAdvance(u'x') / 2
                           : label->indent();
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    return room;
}

bool fits(const QLabel *label)
{
    const QRect room = textRoom(label);
    const QFontMetrics metrics(label->font());
    if (!label->wordWrap())
        return metrics.horizontalAdvance(label->text()) <= room.width();
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The control by its name, or by its parent's where it has none.
QString described(const QWidget *widget)
{
    const QString name = !widget->objectName().isEmpty() || !widget->parentWidget()
                             ? widget->objectName()
                             : QStringLiteral("in ") + widget->parentWidget()->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, widget->property("text").toString());
}

// Every visible text of the window that is cut without "…", or cut without
// its whole text in the tooltip and the accessible name.
QStringList textsCutUnseen(const QWidget *window)
{
    QStringList found;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || fits(label))
            continue;
        const QString text = label->text();
        const QString whole = label->accessibleName();
        if (!text.endsWith(u'…'))
            found.append(described(label) + QStringLiteral(" is cut without \"…\""));
        else if (whole.isEmpty() || whole.endsWith(u'…') || !label->toolTip().contains(whole))
            found.append(described(label) + QStringLiteral(" is cut, but its tooltip \"%1\" and name \"%2\" do not "
                                                           "give it whole")
                                                .arg(label->toolTip(), whole));
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty()
            && button->sizeHint().width() > button->width())
            found.append(described(button) + QStringLiteral(" is wider than its button"));
    }
    return found;
}

} // namespace

void TestTextCut::fontsAskedForByName_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QStringList>("twins");

    // The design's font where it is installed, else its free twin.
    QTest::newRow("window text") << NamePlaces::windowFont()
                                 << QStringList{"Arial", "Liberation Sans", "Arimo"};
    QTest::newRow("title bars") << NamePlaces::titleFont() << QStringList{"Trebuchet MS", "Cantarell"};
}

void TestTextCut::fontsAskedForByName()
{
    QFETCH(QFont, font);
    QFETCH(QStringList, twins);

    const QString used = QFontInfo(font).family();
    if (dejaVuOnly()) {
        // The private fontconfig is in force: what the test runs on below.
        QCOMPARE(used, QStringLiteral("DejaVu Sans"));
        return;
    }
    const auto installed = std::find_if(twins.cbegin(), twins.cend(),
                                        [](const QString &family) { return QFontDatabase::hasFamily(family); });
    if (installed == twins.cend())
        QSKIP("none of the fonts asked for is installed (scripts/install-dependencies.sh installs them)");
    QCOMPARE(used, *installed);
}

void TestTextCut::noTextCutUnseen_data()
{
    QTest::addColumn<QString>("view");

    QTest::newRow("home page, a long topic chosen") << "home";
    QTest::newRow("report card, overall results") << "overall";
    QTest::newRow("report card, topical results") << "topical";
    QTest::newRow("report card, trend") << "trend";
    QTest::newRow("about page") << "about";
    QTest::newRow("trash page") << "trash";
    QTest::newRow("practice window") << "practice";
    QTest::newRow("pop-up, the longest question") << "pop-up";
}

void TestTextCut::noTextCutUnseen()
{
    QFETCH(QString, view);

    QTemporaryDir course;
    writeCourse(course);
    if (QTest::currentTestFailed())
        return;
    Window w;
    // The long topic is the weakest and the strongest, so the report card names it.
    writeMarks(w.dir.path(), 1, {"40", "45", "", "", "", "90"}, {"50"});
    Services services = w.services();
    services.clock = [] { return QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)); };
    services.pageViews = {[](QString *) { return true; }, &QuestionView::create};
    const CoursePackage package = CoursePackage::fromFolder(course.path());
    w.contents = std::make_unique<Contents>(package, w.dir.path(), services);
    w.contents->start();
    w.contents->clickTab(1);
    w.contents->selectTopic(1);

    QWidget *window = w.contents.get();
    PracticeLauncher launcher(w.contents.get(), package, std::chrono::milliseconds(0));
    w.contents->setPracticeWindows(launcher.hooks());
    PopUpDialog popUp(std::make_shared<PictureCache>(w.dir.path()), services.pointer);
    if (view == u"overall" || view == u"topical" || view == u"trend") {
        w.contents->clickToolBar(2);
        auto *report = w.contents->findChild<ReportCard *>();
        report->setReportPos(view == u"overall" ? ReportCard::Overall
                             : view == u"topical" ? ReportCard::Topical
                                                  : ReportCard::Trend);
    } else if (view == u"about" || view == u"trash") {
        w.contents->clickTab(4);
        w.contents->clickToolBar(view == u"about" ? 1 : 2);
    } else if (view == u"practice") {
        w.contents->OpenPaper(0, 1);
        window = launcher.window();
        QVERIFY(window);
    } else if (view == u"pop-up") {
        popUp.CallPop(QStringLiteral("Marking"),
                      QStringLiteral("You have not answered all the questions.  Do you still want to mark your "
                                     "practice?"),
                      2, w.contents.get());
        popUp.show();
        window = &popUp;
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QStringList found = textsCutUnseen(window);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    launcher.closeAll();
}

QTEST_MAIN(TestTextCut)
#include "tst_textcut.moc"

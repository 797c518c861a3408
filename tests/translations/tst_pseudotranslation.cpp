// Every text a pupil sees goes through the translations: with a translation
// in which each text is its source in brackets ("[Mark]"), loaded as the
// program loads a language, the windows show no text without brackets.

#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "course/taggedrecords.h"
#include "main_window/contents.h"
#include "main_window/practicelauncher.h"
#include "main_window/reportcard.h"
#include "practice/pageview.h"
#include "practice/practicewindow.h"
#include "progress/marksrecords.h"
#include "progress/progressfiles.h"
#include "pupils/pupils.h"
#include "skin/dialogs.h"
#include "skin/imagebutton.h"
#include "skin/picturecache.h"
#include "skin/popupdialog.h"
#include "pupilswindow.h"
#include "translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// A question page that shows nothing: the page is the course's, not the program's.
class BlankPage : public QWidget, public PageView
{
public:
    BlankPage(QWidget *parent, PageView::Listener listener)
        : QWidget(parent)
        , m_listener(std::move(listener))
    {
    }

    QWidget *widget() override { return this; }
    void showPage(const QString &) override
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_listener.pageShown)
                    m_listener.pageShown(true);
            },
            Qt::QueuedConnection);
    }
    void moveTo(QWidget *parent, const PageView::Listener &listener) override
    {
        setParent(parent);
        m_listener = listener;
    }
    void print(QPrinter *) override
    {
        if (m_listener.printFinished)
            m_listener.printFinished(false);
    }

private:
    PageView::Listener m_listener;
};

PageViewSource blankPages()
{
    return {[](QString *) { return true; },
            [](QWidget *parent, const PageView::Listener &listener) -> PageView * {
                return new BlankPage(parent, listener);
            }};
}

// Texts that are not the program's own and stay as they are in every language:
// the course's names (course, subjects, topics), the program's name, the
// pupil's, web addresses and the locale's names of months. Whatever is left of
// a text once they are taken out must be translated, unless no word is left
// (numbers, scores, times, dates in figures, "%", "/", the answer rows' "(a)").
class Exemptions
{
public:
    Exemptions(const CourseModel &course, const QString &pupilName)
    {
        m_names = {course.courseName, QStringLiteral("Quorvale"), pupilName};
        for (int s = 1; s <= CourseModel::MaxSubjects; ++s) {
            if (!course.isPresent(s))
                continue;
            m_names.append(course.subject(s).name);
            for (const QString &topic : course.subject(s).topicNames) {
                if (!topic.trimmed().isEmpty())
                    m_names.append(topic.trimmed());
            }
        }
        // Dates are written in the words of the locale.
        const QLocale locale;
        for (int month = 1; month <= 12; ++month) {
            for (QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat})
                m_names += {locale.monthName(month, format), locale.standaloneMonthName(month, format)};
        }
        // The longest first, so that a topic named after its subject goes whole.
        std::sort(m_names.begin(), m_names.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }

    // True for a text the program should have translated.
    bool isProgramText(QString text) const
    {
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        for (const QString &name : m_names)
            text.remove(name);
        // A web address ("www.quorvale.example") is the same in every language.
        static const QRegularExpression webAddress(QStringLiteral("\\b[\\w-]+(\\.[\\w-]+)+\\b"));
        text.remove(webAddress);
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        return text.contains(word);
    }

private:
    QStringList m_names;
};

QString nameOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            return w == widget ? w->objectName()
                               : QStringLiteral("%1 in %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                                 w->objectName());
    }
    return QString::fromLatin1(widget->metaObject()->className());
}

// Every text of window's visible widgets that shows untranslated, named after
// its widget: labels, button captions, list items, tooltips, and what a screen
// reader says (accessible names and descriptions).
QStringList untranslated(const QWidget *window, const Exemptions &exemptions)
{
    QStringList found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(const_cast<QWidget *>(window));
    for (const QWidget *widget : std::as_const(widgets)) {
        if (widget != window && !widget->isVisibleTo(window))
            continue;
        QList<std::pair<const char *, QString>> texts = {{"tooltip", widget->toolTip()},
                                                         {"accessible name", widget->accessibleName()},
                                                         {"accessible description", widget->accessibleDescription()}};
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.append({"text", label->text()});
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.append({"text", button->text()});
        if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts.append({"item", list->itemText(i)});
        }
        for (const auto &[what, text] : std::as_const(texts)) {
            if (exemptions.isProgramText(text) && !text.trimmed().startsWith(u'['))
                found.append(QStringLiteral("%1 (%2): %3").arg(nameOf(widget), QLatin1String(what), text));
        }
    }
    return found;
}

// The titles and messages the windows put in dialogs, and each line of their
// lists of keys ("keys: what they do", the keys being the keyboard's names).
QStringList untranslated(const QList<ScriptedDialogs::Call> &calls, const Exemptions &exemptions)
{
    QStringList found;
    for (const ScriptedDialogs::Call &call : calls) {
        QStringList texts{call.title};
        if (call.kind == u"keys") {
            for (const QString &line : call.message.split(u'\n'))
                texts.append(line.section(QStringLiteral(": "), 1));
        } else if (call.kind == u"ask" || call.kind == u"tell" || call.kind == u"warn") {
            texts.append(call.message);
        }
        for (const QString &text : std::as_const(texts)) {
            if (exemptions.isProgramText(text) && !text.startsWith(u'['))
                found.append(QStringLiteral("%1 dialog: %2").arg(call.kind, text));
        }
    }
    return found;
}

void writeMarks(const QString &dataDir, int paperCount)
{
    MarksRecords marks = MarksRecords::empty(paperCount);
    marks.fse[0] = QStringLiteral("80");
    marks.fst[0] = QStringLiteral("1");
    marks.ltm[0] = QStringLiteral("00:05:00");
    marks.cdd[0] = QStringLiteral("05/03/2024");
    QVERIFY(TaggedRecords::WriteMarksRecords(marks.lists(), MarksRecords::keys(), paperCount,
                                             ProgressFiles::path(dataDir, ProgressFile::Marks, 1, u"FX"_qs)));
}

} // namespace

class TestPseudoTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindowPages_data();
    void mainWindowPages();
    void practiceWindow();
    void popUp();
    void pupilsWindow();

private:
    CoursePackage m_package = CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE));
    CourseModel m_course = CourseModel::load(m_package);
    const QString m_pupilName = QStringLiteral("Ann");
    Exemptions m_exemptions{m_course, m_pupilName};
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Contents> m_contents;
    PracticeLauncher *m_launcher = nullptr;
};

void TestPseudoTranslation::initTestCase()
{
    // Loaded as the program loads the language of the user's locale.
    installTranslations(QLocale(QLocale::Esperanto), QStringLiteral(QUORVALE_PSEUDO_DIR));
    QCOMPARE(QCoreApplication::translate("PopUpDialog", "OK"), u"[OK]"_qs);
}

void TestPseudoTranslation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    writeMarks(m_dir->path(), m_course.subject(1).paperCount);
    m_dialogs = std::make_shared<ScriptedDialogs>();
    Services services;
    services.dialogs = m_dialogs;
    services.clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); };
    services.pointer = [] { return QPoint(-1000, -1000); };
    services.pageViews = blankPages();
    m_contents = std::make_unique<Contents>(m_package, m_dir->path(), services);
    m_contents->setPupilName(m_pupilName);
    m_contents->start();
    m_launcher = new PracticeLauncher(m_contents.get(), m_package, std::chrono::milliseconds(0));
    m_contents->setPracticeWindows(m_launcher->hooks());
}

void TestPseudoTranslation::cleanup()
{
    m_launcher->closeAll();
    m_contents.reset();
    m_dir.reset();
}

void TestPseudoTranslation::mainWindowPages_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("toolBarSlot");
    QTest::addColumn<int>("reportSection");
    QTest::addColumn<bool>("askToTrash");

    QTest::newRow("home, first subject") << 1 << 1 << 0 << false;
    QTest::newRow("home, second subject") << 2 << 1 << 0 << false;
    QTest::newRow("report card, overall") << 1 << 2 << int(ReportCard::Overall) << false;
    QTest::newRow("report card, topical") << 1 << 2 << int(ReportCard::Topical) << false;
    QTest::newRow("report card, trend") << 1 << 2 << int(ReportCard::Trend) << false;
    QTest::newRow("about") << Contents::HelpTab << 1 << 0 << false;
    QTest::newRow("trash") << Contents::HelpTab << 2 << 0 << false;
    QTest::newRow("trash, are you sure") << Contents::HelpTab << 2 << 0 << true;
}

void TestPseudoTranslation::mainWindowPages()
{
    QFETCH(int, tab);
    QFETCH(int, toolBarSlot);
    QFETCH(int, reportSection);
    QFETCH(bool, askToTrash);

    m_contents->clickTab(tab);
    m_contents->clickToolBar(toolBarSlot);
    if (reportSection)
        m_contents->findChild<ReportCard *>()->setReportPos(reportSection);
    if (askToTrash)
        m_contents->findChild<ImageButton *>(QStringLiteral("ButTrash"))->click();
    m_contents->showKeys();

    const QStringList found = untranslated(m_contents.get(), m_exemptions) + untranslated(m_dialogs->calls, m_exemptions);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestPseudoTranslation::practiceWindow()
{
    m_contents->clickTab(1);
    m_contents->selectTopic(1);
    // Paper 2: paper 1 is marked already.
    m_contents->OpenPaper(1, 1);
    PracticeWindow *window = m_launcher->window();
    QVERIFY(window);
    // The answer sheet comes with the first page.
    QTRY_VERIFY(window->isSheetShown());
    window->showKeys();
    window->savePaper();
    QStringList found = untranslated(window, m_exemptions);

    // Marked: the results, the right answers and what the marking said.
    m_dialogs->answers = {true};
    QSignalSpy done(window, &PracticeWindow::markingDone);
    window->markPaper();
    QVERIFY(done.count() == 1 || done.wait(10000));
    found += untranslated(window, m_exemptions) + untranslated(m_dialogs->calls, m_exemptions);
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestPseudoTranslation::popUp()
{
    auto pictures = std::make_shared<PictureCache>(m_dir->path());
    PopUpDialog dialog(pictures, [] { return QPoint(-1000, -1000); });
    for (int buttons : {1, 2}) {
        dialog.CallPop(QCoreApplication::translate("PracticeWindow", "Marking"),
                       QCoreApplication::translate("PaperAttempt", "Do you want to mark your practice now?"), buttons,
                       nullptr);
        const QStringList found = untranslated(&dialog, m_exemptions);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
}

void TestPseudoTranslation::pupilsWindow()
{
    Pupils pupils(m_dir->path());
    QVERIFY(pupils.load());
    QVERIFY(pupils.add(m_pupilName));
    PupilsWindow window(pupils, std::make_shared<PictureCache>(m_dir->path()), [] { return QPoint(-1000, -1000); },
                        m_dialogs);
    window.showPupils(m_pupilName, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    m_dialogs->calls.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(m_dialogs->calls.size(), 1);
    const QStringList found = untranslated(&window, m_exemptions) + untranslated(m_dialogs->calls, m_exemptions);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudotranslation.moc"

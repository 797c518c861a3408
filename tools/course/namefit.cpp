#include "namefit.h"

#include "coursesource.h"
#include "practice/practicelayout.h"
#include "skin/nameplaces.h"

#include <QFontMetrics>

#include <algorithm>

namespace NameFit {

namespace {

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// The font as a window asks for it, and DejaVu Sans at the same size.
QList<QFont> measuredFonts(const QFont &font)
{
    QFont fallback = font;
    fallback.setFamilies({QStringLiteral("DejaVu Sans")});
    return {font, fallback};
}

int lineWidth(const QString &text, const QFont &font)
{
    int widest = 0;
    for (const QFont &measured : measuredFonts(font))
        widest = std::max(widest, QFontMetrics(measured).horizontalAdvance(text));
    return widest;
}

// The text wrapped at word ends into a box width wide, as a label wraps it.
QSize wrappedSize(const QString &text, const QFont &font, int width)
{
    QSize largest;
    for (const QFont &measured : measuredFonts(font)) {
        const QRect bounds = QFontMetrics(measured).boundingRect(QRect(0, 0, width, 100000),
                                                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        largest = largest.expandedTo(bounds.size());
    }
    return largest;
}

// "does not fit <place>: it is 140 pixels wide, with room for 133"; shown
// names what is measured when that is more than the name.
std::optional<QString> lineProblem(const QString &text, const QFont &font, int room, const QString &place,
                                   const QString &shown = QStringLiteral("it"))
{
    const int width = lineWidth(text, font);
    if (width <= room)
        return std::nullopt;
    return QStringLiteral("does not fit %1: %2 is %3 pixels wide, with room for %4").arg(place, shown).arg(width).arg(room);
}

std::optional<QString> boxProblem(const QString &text, const QFont &font, const QSize &room, const QString &place)
{
    const QSize size = wrappedSize(text, font, room.width());
    if (size.width() <= room.width() && size.height() <= room.height())
        return std::nullopt;
    return QStringLiteral("does not fit %1: wrapped, it needs %2 x %3 pixels, with room for %4 x %5")
        .arg(place)
        .arg(size.width())
        .arg(size.height())
        .arg(room.width())
        .arg(room.height());
}

// The first of the problems, if any.
std::optional<QString> first(std::initializer_list<std::optional<QString>> problems)
{
    for (const std::optional<QString> &problem : problems) {
        if (problem)
            return problem;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> courseNameProblem(const QString &name)
{
    return first({
        lineProblem(name, NamePlaces::titleFont(), NamePlaces::MainTitleWidth,
                    QStringLiteral("the main window's title bar")),
        // The box has room for two lines of DejaVu Sans, but not of every
        // font standing in for Arial (Nimbus Sans spaces its lines wider):
        // one line is shown whole wherever the program runs.
        lineProblem(name, NamePlaces::aboutNameFont(), NamePlaces::AboutNameSize.width(),
                    QStringLiteral("the About page on one line")),
    });
}

std::optional<QString> subjectNameProblem(const QString &name)
{
    // The tab's caption shrinks in half-point steps to fit (fitTextToWidth):
    // the name must fit at the smallest size it reaches.
    QFont font = NamePlaces::windowFont();
    font.setBold(true);
    qreal size = font.pointSizeF();
    while (size - 0.5 >= NamePlaces::SubjectCaptionSmallestPointSize)
        size -= 0.5;
    font.setPointSizeF(size);
    return lineProblem(name, font, NamePlaces::SubjectCaption.width(),
                       QStringLiteral("its subject tab even in %1-point type").arg(size));
}

std::optional<QString> topicNameProblem(const QString &name)
{
    const QFont font = NamePlaces::windowFont();
    const int smallestWindow = PracticeLayout::minimumSize().width();
    QStringList titles;
    for (int paper = 1; paper <= CourseSource::PapersPerTopic; ++paper)
        titles.append(name + QStringLiteral(" - Paper %1").arg(paper));
    const QString widestTitle = *std::max_element(titles.cbegin(), titles.cend(), [](const QString &a, const QString &b) {
        return lineWidth(a, NamePlaces::titleFont()) < lineWidth(b, NamePlaces::titleFont());
    });
    return first({
        lineProblem(name, font, NamePlaces::TopicEntryRoom,
                    QStringLiteral("the home page's list of topics")),
        lineProblem(name, font, NamePlaces::ReportTopicWidth, QStringLiteral("the report card's topical results")),
        boxProblem(name + u' ', font, NamePlaces::RankedTopicSize,
                   QStringLiteral("the report card's weakest and strongest topic")),
        lineProblem(widestTitle, NamePlaces::titleFont(), NamePlaces::practiceTitleWidth(smallestWindow),
                    QStringLiteral("the practice window's title bar at the window's smallest"), quoted(widestTitle)),
    });
}

QStringList problems(const CourseSource &course)
{
    QStringList found;
    const auto add = [&found](const SourcePlace &place, const QString &what, const QString &name,
                              const std::optional<QString> &problem) {
        if (problem)
            found.append(place.toString() + QStringLiteral(": the %1 %2 %3").arg(what, quoted(name), *problem));
    };
    add(course.namePlace, QStringLiteral("course name"), course.name, courseNameProblem(course.name));
    for (const SourceSubject &subject : course.subjects) {
        add(subject.place, QStringLiteral("subject name"), subject.name, subjectNameProblem(subject.name));
        for (int t = 0; t < subject.topics.size(); ++t)
            add(subject.topicPlaces.value(t), QStringLiteral("topic name"), subject.topics.at(t),
                topicNameProblem(subject.topics.at(t)));
    }
    return found;
}

} // namespace NameFit

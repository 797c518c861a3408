#pragma once

#include "focusring.h"
#include "twips.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>

// Where the windows show the names a course gives (the course, its subjects
// and its topics), how much room each place has and in which font. The
// windows lay out those labels from these figures, and the course tool
// measures every name of a course against the same figures, so a name the
// tool lets through is shown whole. Sizes are in pixels.
namespace NamePlaces {

// The fonts of every window, printout and report, asked for by name: the
// design's own first, where it is installed, then a free font of the same
// widths that the package depends on, so text laid out for the design fits
// on a system that has only the free fonts.
//
// Arial's twin is Liberation Sans (fonts-liberation2; Arimo of
// fonts-croscore has the same metrics).
inline QStringList textFamilies()
{
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

// Trebuchet MS has no free twin of the same widths. Cantarell
// (fonts-cantarell) stands in: a humanist sans as it is, drawn for the
// screen, and no wider than the design allows. In bold 9.75 point the
// longest titles ("Geometry and Data - Paper 5", "Quorvale Practice Papers")
// are 171 and 149 pixels wide, against 178 and 157 in Liberation Sans and
// 213 and 185 in DejaVu Sans. Open Sans and Andika set wider; Cabin and
// Lato are narrower, but further from the design's look.
inline QStringList titleFamilies()
{
    return {QStringLiteral("Trebuchet MS"), QStringLiteral("Cantarell"), QStringLiteral("Arial"),
            QStringLiteral("Liberation Sans")};
}

// Text in the windows' font at a size in points: 8.25 in the windows,
// other sizes in printouts and reports.
inline QFont textFont(qreal pointSize, bool bold = false)
{
    QFont font;
    font.setFamilies(textFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// The text of the main and practice windows and of their dialogs.
inline QFont windowFont()
{
    return textFont(8.25);
}

// The title bar of every window.
inline QFont titleFont()
{
    QFont font;
    font.setFamilies(titleFamilies());
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

inline constexpr int TitleButtonSize = 19;

// The main window is of one size. Its title bar shows the course name from
// MainTitleLeft, right of the icon, up to the minimise button; the close
// button stands MainCloseMargin from the right edge, the minimise button
// MainButtonGap left of it.
inline constexpr QSize MainWindowSize(twips(6070), twips(7380));
inline constexpr int MainTitleLeft = twips(450);
inline constexpr int MainCloseMargin = twips(60);
inline constexpr int MainButtonGap = twips(30);
inline constexpr int MainTitleWidth =
    MainWindowSize.width() - MainCloseMargin - 2 * TitleButtonSize - MainButtonGap - MainTitleLeft;

// The practice window's title bar shows "<topic> - Paper n" from
// PracticeTitleLeft up to its three buttons: close PracticeCloseMargin from
// the right edge, maximise and minimise each PracticeButtonGap further left.
inline constexpr int PracticeTitleLeft = himetric(800);
inline constexpr int PracticeCloseMargin = himetric(120);
inline constexpr int PracticeButtonGap = himetric(60);
inline constexpr int practiceTitleWidth(int windowWidth)
{
    return windowWidth - PracticeCloseMargin - 3 * TitleButtonSize - 2 * PracticeButtonGap - PracticeTitleLeft;
}

// A subject tab of the main window and the subject name on it: the window
// font in bold, made smaller in steps down to SubjectCaptionSmallestPointSize
// where the name is too wide for the caption.
inline constexpr QSize SubjectTabSize(79, 27);
inline constexpr QRect SubjectCaption(4, 4, SubjectTabSize.width() - 8, 20);
inline constexpr qreal SubjectCaptionSmallestPointSize = 6.0;

// A topic's entry in the home page's list, one line in the window font after
// its indent and clear of the focus ring along its right edge.
inline constexpr QSize TopicEntrySize(twips(2040), twips(210) + 2);
inline constexpr int TopicEntryIndent = 3;
inline constexpr int TopicEntryRoom = TopicEntrySize.width() - TopicEntryIndent - FocusRing::darkWidth;

// The report card: a topic's row of the topical results, one line in the
// window font; the weakest and strongest topic, in the window font wrapped
// into the box.
inline constexpr int ReportTopicWidth = twips(2895);
inline constexpr QSize RankedTopicSize(190, 32);

// The About page shows the course name in large bold letters, wrapped into
// the box: the page's width less its margins.
inline constexpr QSize AboutNameSize(401 - 32, 48);
inline QFont aboutNameFont()
{
    QFont font = windowFont();
    font.setPointSizeF(15);
    font.setBold(true);
    return font;
}

} // namespace NamePlaces

#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QUrl;

// The sections of the guide, by their anchors in it; F1 opens the guide at
// the section of the window it is pressed in.
namespace HelpSection {
inline const QString Contents = QStringLiteral("contents");
inline const QString Choosing = QStringLiteral("choosing");
inline const QString Answering = QStringLiteral("answering");
inline const QString Marking = QStringLiteral("marking");
inline const QString SecondAttempt = QStringLiteral("second");
inline const QString Report = QStringLiteral("report");
inline const QString Keys = QStringLiteral("keys");
inline const QString Progress = QStringLiteral("progress");
inline const QString BackUp = QStringLiteral("backup");
} // namespace HelpSection

// The guide for pupils and parents: choosing a paper, answering, marking, the
// second attempt, the report card, the keys, where progress is kept and how
// to back it up. It ships inside the program (":/help") and is read offline
// in a plain window: the contents list links to the sections, Tab goes from
// link to link and Return follows one, the text can be selected and copied,
// Ctrl+plus and Ctrl+minus make it larger and smaller, Escape closes it.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // pupilFolder: the folder of the pupil whose window asked, named in the
    // guide beside the computer's data folder and its pupils' folders.
    explicit HelpWindow(const QString &pupilFolder, QWidget *parent = nullptr);

    // Scrolls to a section (HelpSection); the start for one the guide lacks.
    void showSection(const QString &section);
    QString section() const { return m_section; }

    QTextBrowser *browser() const { return m_browser; }

    // The guide as shipped, in the user's language where there is one, with
    // this computer's folders filled in.
    static QString guideHtml(const QString &pupilFolder);

private:
    void followLink(const QUrl &url);
    void zoom(int steps);

    QTextBrowser *m_browser;
    QString m_section;
    int m_zoom = 0;
};

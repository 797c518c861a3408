#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

class ClickableLabel;
class PictureCache;
class QLabel;

// The About page (Body_About): logo, the course's name, the maker's web
// address as a link, the link to the guide, a copying notice and the version.
class AboutPage : public QWidget
{
    Q_OBJECT

public:
    static QUrl makerPage();

    AboutPage(std::shared_ptr<PictureCache> pictures, QWidget *parent = nullptr);

    void setProgramName(const QString &name);
    // Shows the link to the pupils of the computer, or hides it.
    void offerPupils(bool offered);

    // The page's focus stops: its links.
    QList<QWidget *> focusStops() const;

signals:
    void linkClicked();
    void pupilsClicked();
    void helpClicked();

private:
    QLabel *m_programName;
    ClickableLabel *m_link;
    ClickableLabel *m_pupils;
    ClickableLabel *m_help;
};

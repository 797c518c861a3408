#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

class ClickableLabel;
class PictureCache;
class QLabel;

// The About page (Body_About): logo, the course's name, the maker's web
// address as a link, a copying notice and the version.
class AboutPage : public QWidget
{
    Q_OBJECT

public:
    static QUrl makerPage();

    AboutPage(std::shared_ptr<PictureCache> pictures, QWidget *parent = nullptr);

    void setProgramName(const QString &name);
    // Shows the link to the pupils of the computer, or hides it.
    void offerPupils(bool offered);

    // The page's one focus stop: the link.
    QList<QWidget *> focusStops() const;

signals:
    void linkClicked();
    void pupilsClicked();

private:
    QLabel *m_programName;
    ClickableLabel *m_link;
    ClickableLabel *m_pupils;
};

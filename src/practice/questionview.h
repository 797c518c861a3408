#pragma once

#include "pageview.h"

#include <QUrl>
#include <QWebEngineView>

class QWebEngineProfile;

// The HTML view of the question pages. The pages are course content written
// out as web archives, yet the view stays locked down: a private profile that
// keeps nothing on disk, no request but those for the page on show, no link
// that navigates, no pop-up window, no script, no context menu. Copying,
// cutting and the right mouse button inside the page are swallowed and
// reported through guardTriggered(), for the window to answer. While a screen
// reader is on, the page is read out to it. A thin frame around the page
// turns into a dark ring while the page has the keyboard focus.
//
// One view serves a window for all its pages, and is handed on to the window
// of the next paper, its page's renderer with it. It is built into the question
// view library with the web engine; the program reaches it as a PageView
// through QuestionViewLibrary.
class QuestionView : public QWebEngineView, public PageView
{
    Q_OBJECT

public:
    explicit QuestionView(QWidget *parent = nullptr);
    ~QuestionView() override;

    // Starts the web engine, which takes a few hundred milliseconds the first
    // time a view is made in a run.
    static void startEngine();
    // Has the views drawn by Qt Quick's software renderer; before the first view.
    static void chooseSoftwareScene();
    // A view reporting to listener.
    static QuestionView *create(QWidget *parent, const PageView::Listener &listener);

    QWidget *widget() override { return this; }
    void showPage(const QString &path) override;
    void moveTo(QWidget *parent, const PageView::Listener &listener) override;
    void print(QPrinter *printer) override;
    QUrl pageUrl() const { return m_pageUrl; }

signals:
    void pageShown(bool ok);
    void guardTriggered();
    // A request or navigation for anything but the page on show, refused.
    void requestBlocked(const QUrl &url);

protected:
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void guard(QObject *child);
    void listen(const PageView::Listener &listener);

    QWebEngineProfile *m_profile = nullptr;
    QUrl m_pageUrl;
    // The listener's connections, dropped when the view moves to another window.
    QList<QMetaObject::Connection> m_listening;
    // Moved to another window and not yet shown its next page there.
    bool m_handedOver = false;
};

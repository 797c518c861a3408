#pragma once

#include "skin/pointersource.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class ClickableLabel;
class ImageButton;
class PictureBox;
class PictureCache;
class QLabel;
class ValueLabel;

// The home page (Body_Home): the subject's topics on the left and, for the
// selected topic, its five papers with their scores, load and try-again
// buttons on the right. It shows what it is given; the main window holds the
// selection and opens the papers.
//
// The topics are one list, as a list box is: one Tab stop (the selected
// entry), Up and Down move to the topic above or below and select it, Home
// and End the first and last. Screen readers hear a list of topics with the
// selected one marked, and each paper button's score as its description.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Papers = 5;

    HomePage(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent = nullptr);

    // Topic entries 1..10 show the names; those beyond topicCount are hidden.
    void showTopics(const QStringList &names, int topicCount);
    // The five paper rows of the selected topic: its name and each paper's
    // stored first and second score texts (empty when not marked).
    void TopicChoosing(const QString &topicName, const QStringList &firstScores, const QStringList &secondScores);
    // Marks topic entry 1..10 as the selected one; a focus in the list
    // moves with the selection.
    void Topicbuttoncolour(int topic);
    int selectedTopic() const { return m_selected; }
    // The selected topic's entry: the home page's first focus stop.
    ClickableLabel *selectedEntry() const;
    // Places the score texts and offers a second attempt for every marked
    // paper whose first score is at most 99.
    void LayoutPaperRows();

    QString SubH1() const;

    // When the subject's papers cannot be opened, the paper rows give way to
    // the reason and what to do; an empty reason brings them back.
    void showPapersClosed(const QString &reason);
    bool arePapersClosed() const { return !m_closedReason.isEmpty(); }

    // The page's focus stops in screen order: topics, then the paper buttons
    // (or the reason they are not offered); hidden ones are not reached.
    QList<QWidget *> focusStops() const;

    // Up and Down: selects the topic above or below the selected one, as a
    // click does, and puts the focus on it so that a screen reader names it.
    void stepTopic(int step);

signals:
    // A click on topic entry 1..10, or Up, Down, Home or End in the list.
    void topicClicked(int topic);
    void paperClicked(int paperOffset, int attempt);
    // The pointer or the keyboard focus came to a load or try-again button.
    void paperApproached();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct PaperRow
    {
        QLabel *title;
        QLabel *firstCaption;
        QLabel *secondCaption;
        ImageButton *load;
        ImageButton *again;
        ValueLabel *first;
        ValueLabel *second;
        QString firstScore;
        QString secondScore;
    };

    int shownTopics() const;

    QWidget *m_topicList;
    QList<ClickableLabel *> m_topics;
    int m_selected = 0;
    QList<PictureBox *> m_bullets;
    QLabel *m_topicName;
    QList<PaperRow> m_rows;
    ValueLabel *m_closedNotice;
    QString m_closedReason;
};

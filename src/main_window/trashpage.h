#pragma once

#include "skin/pointersource.h"

#include <QWidget>

#include <memory>

class ImageButton;
class PictureCache;
class QLabel;
class ValueLabel;

// The page for erasing past results (Body_Trash): it asks, asks again, and
// reports the outcome. The erasing itself is the main window's.
//
// A focus on the page follows the steps: from Trash to No (the safe answer),
// back to Trash, and at the end to the outcome, where a screen reader reads it.
class TrashPage : public QWidget
{
    Q_OBJECT

public:
    enum class State { Ask, Confirm, Done };

    TrashPage(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent = nullptr);

    State state() const { return m_state; }
    void showAsk();
    // Done, with the outcome of the erasing in words.
    void showDone(const QString &outcome);

    // The page's focus stops in screen order.
    QList<QWidget *> focusStops() const;

signals:
    void eraseConfirmed();

private:
    void showState(State state);

    State m_state = State::Ask;
    QLabel *m_ask;
    ImageButton *m_trash;
    QLabel *m_sure;
    ImageButton *m_yes;
    ImageButton *m_no;
    ValueLabel *m_done;
};

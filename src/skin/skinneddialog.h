#pragma once

#include "pointersource.h"

#include <QDialog>

#include <memory>

class ButtonTicker;
class ImageButton;
class PictureCache;
class SkinFrame;

// A small modal window in the pop-up's skin: borderless, on the skin's face
// colour, in the pop-up frame, with its picture buttons lit by a ticker that
// runs while it is shown. The pop-up dialog and the keys list are both one.
class SkinnedDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ButtonWidth = 80;
    static constexpr int ButtonHeight = 25;

    SkinFrame *frame() const { return m_frame; }
    ButtonTicker *ticker() const { return m_ticker; }

protected:
    SkinnedDialog(const QString &objectName, std::shared_ptr<PictureCache> pictures, PointerSource pointer,
                  QWidget *parent);

    // A dialog button with its caption label ("<name>_lbl") lying on it.
    ImageButton *makeButton(const QString &name, const QString &caption);
    // Centres the dialog over master, or over the screen when there is none.
    void centreOver(const QWidget *master);
    // The button that has the focus when the dialog opens.
    void setFirstFocus(QWidget *widget) { m_firstFocus = widget; }

    void showEvent(QShowEvent *event) override;

private:
    std::shared_ptr<PictureCache> m_pictures;
    PointerSource m_pointer;
    SkinFrame *m_frame;
    ButtonTicker *m_ticker;
    QWidget *m_firstFocus = nullptr;
};

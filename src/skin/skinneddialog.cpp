/*
 * Gives the skinned dialogs their shared base: a modal, frameless window on the skin's face
 * colour, covered by a pop-up SkinFrame and given a ButtonTicker. Subclasses make their picture
 * buttons with makeButton, choose the first focus with setFirstFocus and call centreOver before
 * showing; showEvent then starts the ticker and focuses that button.
 */
#include "skinneddialog.h"

#include "buttonticker.h"
#include "imagebutton.h"
#include "skinframe.h"

#include <QScreen>

SkinnedDialog::SkinnedDialog(const QString &objectName, std::shared_ptr<PictureCache> pictures,
                             PointerSource pointer, QWidget *parent)
    : QDialog(parent)
    , m_pictures(std::move(pictures))
    , m_pointer(std::move(pointer))
{
    setObjectName(objectName);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    // The skin's face, on which the button pictures are drawn.
    QPalette face = palette();
    face.setColor(QPalette::Window, QColor(244, 245, 235));
    setPalette(face);
    // Auto-fill paints the whole dialog in the Window colour set above.
    setAutoFillBackground(true);

    m_frame = new SkinFrame(SkinFrame::Kind::PopUp, m_pictures, m_pointer, this);
    m_ticker = new ButtonTicker(this, m_pointer);
}

ImageButton *SkinnedDialog::makeButton(const QString &name, const QString &caption)
{
    auto *button = new ImageButton(m_pictures, this);
    button->setObjectName(name);
    button->setPointerSource(m_pointer);
    button->setPictures({QStringLiteral("button_off.bmp"), QStringLiteral("button_on.bmp"), {}, {}});
    button->resize(ButtonWidth, ButtonHeight);
    // The caption label covers the whole 80 × 25 button.
    button->addCaption(name + QStringLiteral("_lbl"), caption, button->rect());
    button->setHint(caption);
    return button;
}

void SkinnedDialog::centreOver(const QWidget *master)
{
    // With no screen either, the dialog's own rectangle leaves it at (0, 0). For example, a 300 ×
    // 150 dialog over an 800 × 600 master at (100, 50) moves to (350, 275).
    const QRect over = master ? master->frameGeometry()
                              : (screen() ? screen()->availableGeometry() : QRect(0, 0, width(), height()));
    move(over.x() + (over.width() - width()) / 2, over.y() + (over.height() - height()) / 2);
}

void SkinnedDialog::showEvent(QShowEvent *event)
{
    // The base show runs first so the focus goes to a visible dialog.
    QDialog::showEvent(event);
    m_ticker->start();
    if (m_firstFocus)
        m_firstFocus->setFocus(Qt::OtherFocusReason);
}

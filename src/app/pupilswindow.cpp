/*
 * Lists the computer's pupils and lets them be added, renamed, removed or opened. Each change goes
 * through the Pupils store, and then fill rebuilds the list from it with the named pupil's row
 * current. Names are asked for through m_askName, which runs a NameDialog checked by
 * Pupils::nameProblem. Opening calls the opener the caller set, except for the pupil already open,
 * then records the pupil and accepts. Removal is refused for the open pupil, needs two
 * confirmations, and passes the store the date from m_today.
 */
#include "pupilswindow.h"

#include "namedialog.h"
#include "pupils/pupilname.h"
#include "skin/buttonticker.h"
#include "skin/focusring.h"
#include "skin/helpwindow.h"
#include "skin/imagebutton.h"
#include "skin/nameplaces.h"
#include "skin/skinframe.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QShortcut>

namespace {

constexpr int Margin = 16;
constexpr int ButtonGap = 8;
// The list is made tall enough for this many rows before it scrolls.
constexpr int VisibleRows = 8;

QString title()
{
    return PupilsWindow::tr("Who is practising?");
}

} // namespace

// The list of names: the skin's focus ring around it while it has the focus.
class PupilList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    // The ring is drawn after the list's own painting, so it lies over the items.
    void paintEvent(QPaintEvent *event) override
    {
        QListWidget::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(viewport());
            FocusRing::paint(painter, viewport()->rect());
        }
    }

    // Focus in and out both repaint the viewport, so the ring appears and goes with the focus.
    void focusInEvent(QFocusEvent *event) override
    {
        QListWidget::focusInEvent(event);
        viewport()->update();
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QListWidget::focusOutEvent(event);
        viewport()->update();
    }
};

PupilsWindow::PupilsWindow(Pupils &pupils, std::shared_ptr<PictureCache> pictures, PointerSource pointer,
                           std::shared_ptr<Dialogs> dialogs, QWidget *parent)
    : SkinnedDialog(QStringLiteral("frmPupils"), pictures, pointer, parent)
    , m_pupils(pupils)
    , m_pictures(std::move(pictures))
    , m_pointer(std::move(pointer))
    , m_dialogs(std::move(dialogs))
    , m_today([] { return QDate::currentDate(); })
{
    frame()->setTitle(title());
    setAccessibleName(title());
    setFont(NamePlaces::textFont(9));

    // A new NameDialog for each question; cancelling gives nothing, accepting gives the normalised
    // name.
    m_askName = [this](QWidget *master, const QString &title, const QString &prompt, const QString &name,
                       std::function<QString(const QString &)> check) -> std::optional<QString> {
        NameDialog dialog(m_pictures, m_pointer);
        dialog.setUp(title, prompt, name, std::move(check), master);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.name();
    };

    m_prompt = new QLabel(tr("Choose your name and press Open."), this);
    m_prompt->setObjectName(QStringLiteral("lblPrompt"));

    m_list = new PupilList(this);
    m_list->setObjectName(QStringLiteral("lstPupils"));
    m_list->setAccessibleName(tr("Pupils"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    // Rows a little taller than the names, easier to hit.
    m_list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 2px; }"));
    const QFont names = NamePlaces::textFont(11);
    m_list->setFont(names);
    m_prompt->setBuddy(m_list);
    connect(m_list, &QListWidget::activated, this, &PupilsWindow::openPupil);

    m_add = makeButton(QStringLiteral("cmdAdd"), tr("Add"));
    m_add->setHint(tr("Add a pupil"));
    m_add->setKeys({QKeySequence(Qt::CTRL | Qt::Key_N)});
    m_rename = makeButton(QStringLiteral("cmdRename"), tr("Rename"));
    m_rename->setHint(tr("Rename the pupil chosen"));
    m_rename->setKeys({QKeySequence(Qt::Key_F2)});
    m_remove = makeButton(QStringLiteral("cmdRemove"), tr("Remove"));
    m_remove->setHint(tr("Remove the pupil chosen"));
    m_remove->setKeys({QKeySequence(QKeySequence::Delete)});
    m_openButton = makeButton(QStringLiteral("cmdOpen"), tr("Open"));
    m_openButton->setHint(tr("Open the pupil chosen"));
    connect(m_add, &ImageButton::clicked, this, &PupilsWindow::addPupil);
    connect(m_rename, &ImageButton::clicked, this, &PupilsWindow::renamePupil);
    connect(m_remove, &ImageButton::clicked, this, &PupilsWindow::removePupil);
    connect(m_openButton, &ImageButton::clicked, this, &PupilsWindow::openPupil);

    setTabOrder(m_list, m_add);
    setTabOrder(m_add, m_rename);
    setTabOrder(m_rename, m_remove);
    setTabOrder(m_remove, m_openButton);
    setFirstFocus(m_list);

    // The guide's part on where each pupil's progress is kept; the keys as
    // everywhere else.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { m_dialogs->showHelp(this, HelpSection::Progress); });
    auto *keysList = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
    connect(keysList, &QShortcut::activated, this, [this] { m_dialogs->showKeys(this, title(), keys()); });
}

QListWidget *PupilsWindow::list() const
{
    return m_list;
}

void PupilsWindow::setOpenPupil(const QString &name)
{
    m_openPupil = name;
}

QList<KeyHelp> PupilsWindow::keys() const
{
    return {{tr("Up, Down, Home, End"), tr("Choose a pupil")},
            {tr("Return"), tr("Open the pupil chosen")},
            {tr("Tab, Shift+Tab"), tr("The list and the buttons in turn")},
            {tr("Ctrl+N"), tr("Add a pupil")},
            {tr("F2"), tr("Rename the pupil chosen")},
            {tr("Delete"), tr("Remove the pupil chosen")},
            {tr("Escape"), tr("Close this window")},
            {tr("F1"), tr("The guide for pupils and parents")},
            {tr("Shift+F1"), tr("This list of keys")}};
}

void PupilsWindow::showPupils(const QString &name, QWidget *master)
{
    // The list is filled first, because the row height below is measured on row 0.
    fill(name);
    const QRect inner = frame()->innerRect();
    const int sideBorders = inner.x() + (width() - inner.right() - 1);
    const int bottomBorder = height() - inner.bottom() - 1;
    const int left = inner.x() + Margin;
    // Four buttons with three gaps between set the width of the prompt and the list.
    const int innerWidth = 4 * ButtonWidth + 3 * ButtonGap;
    int y = SkinFrame::TitleHeight + Margin;
    m_prompt->setGeometry(left, y, innerWidth, m_prompt->sizeHint().height());
    y += m_prompt->height() + 6;
    // With no pupils there is no row 0 to measure, so the row height is taken from the font's
    // height plus 4.
    const int rowHeight = m_list->sizeHintForRow(0) > 0 ? m_list->sizeHintForRow(0)
                                                          : m_list->fontMetrics().height() + 4;
    // e.g. rows of 20 pixels and a frame 1 pixel wide give 8 * 20 + 2 = 162.
    const int listHeight = VisibleRows * rowHeight + 2 * m_list->frameWidth();
    m_list->setGeometry(left, y, innerWidth, listHeight);
    y += listHeight + Margin;
    int x = left;
    for (ImageButton *button : {m_add, m_rename, m_remove, m_openButton}) {
        button->move(x, y);
        x += ButtonWidth + ButtonGap;
    }
    resize(innerWidth + 2 * Margin + sideBorders, y + ButtonHeight + Margin + bottomBorder);
    centreOver(master);
}

void PupilsWindow::fill(const QString &name)
{
    m_list->clear();
    // Row 0 is made current when no pupil matches name, so a list with any pupils always has a
    // current row.
    int current = 0;
    for (const Pupil &pupil : m_pupils.list()) {
        auto *item = new QListWidgetItem(pupil.name, m_list);
        item->setToolTip(QDir::toNativeSeparators(pupil.folder));
        if (PupilName::same(pupil.name, name))
            current = m_list->count() - 1;
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(current);
}

std::optional<Pupil> PupilsWindow::chosen() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // The pupil is looked up again by the row's text, so a name the store no longer has gives
    // nothing.
    return item ? m_pupils.find(item->text()) : std::nullopt;
}

void PupilsWindow::addPupil()
{
    const std::optional<QString> name =
        m_askName(this, tr("Add a pupil"), tr("The new pupil's name:"), QString(),
                  [this](const QString &typed) { return m_pupils.nameProblem(typed); });
    if (!name)
        return;
    QString error;
    const std::optional<Pupil> added = m_pupils.add(*name, &error);
    if (!added) {
        m_dialogs->tell(this, tr("Add a pupil"), error);
        return;
    }
    fill(added->name);
    m_list->setFocus(Qt::OtherFocusReason);
}

void PupilsWindow::renamePupil()
{
    const std::optional<Pupil> pupil = chosen();
    if (!pupil)
        return;
    const std::optional<QString> name =
        m_askName(this, tr("Rename a pupil"), tr("The new name of %1:").arg(pupil->name), pupil->name,
                  [this, pupil](const QString &typed) { return m_pupils.nameProblem(typed, pupil->name); });
    if (!name)
        return;
    QString error;
    if (!m_pupils.rename(pupil->name, *name, &error)) {
        m_dialogs->tell(this, tr("Rename a pupil"), error);
        return;
    }
    // When the renamed pupil is the open one, the open name follows, so removing and opening still
    // recognise it.
    if (PupilName::same(m_openPupil, pupil->name))
        m_openPupil = *name;
    fill(*name);
    m_list->setFocus(Qt::OtherFocusReason);
}

void PupilsWindow::removePupil()
{
    const std::optional<Pupil> pupil = chosen();
    if (!pupil)
        return;
    const QString title = tr("Remove a pupil");
    // The pupil open now is never removed from here.
    if (PupilName::same(m_openPupil, pupil->name)) {
        m_dialogs->tell(this, title,
                        tr("%1 is open in Quorvale now. Open another pupil first, then remove %1.").arg(pupil->name));
        return;
    }
    if (!m_dialogs->ask(this, title, tr("Remove %1 from the pupils of this computer?").arg(pupil->name)))
        return;
    if (!m_dialogs->ask(this, title,
                        tr("Are you sure? %1's results will no longer be shown. Nothing is deleted: the folder is "
                           "kept in \"removed pupils\", where a parent can find it.")
                            .arg(pupil->name)))
        return;
    QString where;
    QString error;
    if (!m_pupils.remove(pupil->name, m_today(), &where, &error)) {
        m_dialogs->tell(this, title, error);
        return;
    }
    m_dialogs->tell(this, title, tr("%1's results are kept in %2.").arg(pupil->name, QDir::toNativeSeparators(where)));
    // The same row stays current after removal, moving up one when the last row went; with no
    // pupils left, count - 1 is -1 and no row is current.
    const int row = m_list->currentRow();
    fill(QString());
    m_list->setCurrentRow(qMin(row, m_list->count() - 1));
    m_list->setFocus(Qt::OtherFocusReason);
}

void PupilsWindow::openPupil()
{
    const std::optional<Pupil> pupil = chosen();
    if (!pupil)
        return;
    // Opening the pupil already open runs no opener; with no opener set, the pupil is taken
    // without opening its folder.
    if (!PupilName::same(m_openPupil, pupil->name) && m_open) {
        const QString refusal = m_open(*pupil);
        if (!refusal.isEmpty()) {
            m_dialogs->tell(this, title(), refusal);
            return;
        }
    }
    // Recorded for the caller, who reads it after exec returns.
    m_opened = pupil;
    ticker()->stop();
    accept();
}

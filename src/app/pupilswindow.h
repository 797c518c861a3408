#pragma once

#include "pupils/pupils.h"
#include "skin/dialogs.h"
#include "skin/skinneddialog.h"

#include <QDate>

#include <functional>
#include <optional>

class ImageButton;
class PupilList;
class QLabel;
class QListWidget;

// "Who is practising?": the pupils of this computer in a list, in the pop-up's
// skin, with Add, Rename, Remove and Open.
//
// Keys: Up, Down, Home and End move in the list and Return opens the pupil
// chosen; Tab goes on to the buttons; Ctrl+N adds, F2 renames, Delete
// removes; F1 lists the keys; Escape closes the window without opening
// anyone. A screen reader hears a list named "Pupils" whose entries are the
// names, and buttons named by their captions.
//
// Removing asks twice and moves the pupil's folder aside (Pupils::remove).
// Opening asks the opener, which takes the pupil's lock: a pupil another copy
// of the program has open stays closed, and the window says so.
class PupilsWindow : public SkinnedDialog
{
    Q_OBJECT

public:
    // Asks for a name (title, prompt, the name to start from, the check of
    // what is typed); nothing when the pupil cancelled.
    using NameAsker = std::function<std::optional<QString>(QWidget *master, const QString &title,
                                                           const QString &prompt, const QString &name,
                                                           std::function<QString(const QString &)> check)>;
    // Opens the pupil's folder for this run; empty when it was opened,
    // otherwise why not, as the message to show.
    using Opener = std::function<QString(const Pupil &)>;

    PupilsWindow(Pupils &pupils, std::shared_ptr<PictureCache> pictures, PointerSource pointer,
                 std::shared_ptr<Dialogs> dialogs, QWidget *parent = nullptr);

    // The real name dialog unless a test sets another.
    void setNameAsker(NameAsker asker) { m_askName = std::move(asker); }
    void setOpener(Opener opener) { m_open = std::move(opener); }
    void setClock(std::function<QDate()> today) { m_today = std::move(today); }
    // The pupil this copy of the program has open already, if any: Open on
    // them only closes the window, and they cannot be removed from here.
    void setOpenPupil(const QString &name);
    // Its name as it is now: renamed here, the new one.
    QString openPupilName() const { return m_openPupil; }

    // Fills the list from the pupils, choosing name (else the first), sizes
    // the window and centres it over master.
    void showPupils(const QString &name, QWidget *master);

    // The pupil opened, once the window was closed by Open.
    std::optional<Pupil> opened() const { return m_opened; }

    QListWidget *list() const;
    ImageButton *addButton() const { return m_add; }
    ImageButton *renameButton() const { return m_rename; }
    ImageButton *removeButton() const { return m_remove; }
    ImageButton *openButton() const { return m_openButton; }

    QList<KeyHelp> keys() const;

private:
    std::optional<Pupil> chosen() const;
    void fill(const QString &name);
    void addPupil();
    void renamePupil();
    void removePupil();
    void openPupil();

    Pupils &m_pupils;
    std::shared_ptr<PictureCache> m_pictures;
    PointerSource m_pointer;
    std::shared_ptr<Dialogs> m_dialogs;
    NameAsker m_askName;
    Opener m_open;
    std::function<QDate()> m_today;
    QString m_openPupil;
    std::optional<Pupil> m_opened;

    QLabel *m_prompt;
    PupilList *m_list;
    ImageButton *m_add;
    ImageButton *m_rename;
    ImageButton *m_remove;
    ImageButton *m_openButton;
};

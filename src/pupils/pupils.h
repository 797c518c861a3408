#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One pupil on this computer: a name and the folder that holds the pupil's
// progress, pictures and lock, laid out as any single data folder is.
struct Pupil
{
    QString name;
    QString folder; // absolute
    // The data folder itself: the one pupil the program had before it kept
    // several, whose files stay where they always were.
    bool isDataFolder = false;

    friend bool operator==(const Pupil &a, const Pupil &b)
    {
        return a.name == b.name && a.folder == b.folder && a.isDataFolder == b.isDataFolder;
    }
};

// The pupils kept under one data folder:
//
//   <data>/                      the first pupil's files, exactly as before
//   <data>/pupils/names.txt      "folder<TAB>name" per pupil, "." for <data>
//   <data>/pupils/<folder>/      every other pupil's files
//   <data>/removed pupils/<name> <date>/   pupils removed, kept for a parent
//
// A new pupil's folder is named after the pupil when that name is safe on
// every file system a school may keep it on (not too long, no trailing full
// stop, no device name such as "Con", no clash with an entry there in any
// letter case), so a teacher reading the folders sees who is who; otherwise
// "Pupil 2", "Pupil 3"... The list of names is the one place that says who
// a folder belongs to: a rename changes only the list, never a folder that
// may be in use. A folder found in pupils/ that the list does not name (one
// copied from another computer, a list lost) is a pupil of its folder's name.
//
// Before anything was ever changed there is no list: the data folder is the
// one pupil, named after the user's account, and nothing is written, so the
// first start of a program that keeps several pupils changes nothing at all.
//
// Changes read the list afresh and write it whole (atomically, for the owner
// alone) under a lock of their own, so two copies of the program changing
// pupils at once lose neither change.
class Pupils
{
public:
    explicit Pupils(QString dataFolder, QString accountName = defaultAccountName());

    // The name of the user's account (the full name where it has one), as
    // the first pupil's name.
    static QString defaultAccountName();

    QString dataFolder() const { return m_dataFolder; }
    QString pupilsFolder() const;
    QString removedFolder() const;
    QString listPath() const;

    // Reads the pupils from the disk. False, with the reason in error, when
    // the list of names is there but cannot be read; the pupils are then the
    // folders found.
    bool load(QString *error = nullptr);

    // In the order a reader sorts names ("Pupil 2" before "Pupil 10").
    const QList<Pupil> &list() const { return m_pupils; }
    std::optional<Pupil> find(const QString &name) const;

    // Why typed cannot become a pupil's name (or, with renaming, the new name
    // of that pupil), as a sentence to show; empty when it can.
    QString nameProblem(const QString &typed, const QString &renaming = {}) const;

    // Adds a pupil with a new, empty folder; nothing on failure, with the
    // reason in error.
    std::optional<Pupil> add(const QString &typed, QString *error = nullptr);
    bool rename(const QString &name, const QString &typed, QString *error = nullptr);
    // Moves the pupil's folder aside into removedFolder(), as "<name>
    // <today>", and takes the pupil off the list; nothing is deleted. The
    // last pupil, and a pupil another copy of the program has open, stay.
    // where gets the folder the files now lie in.
    bool remove(const QString &name, const QDate &today, QString *where = nullptr, QString *error = nullptr);

private:
    struct Entry
    {
        QString folder; // "." or a name in pupilsFolder()
        QString name;
    };

    QList<Entry> readEntries(QString *error) const;
    void setEntries(const QList<Entry> &entries);
    bool writeEntries(const QList<Entry> &entries, QString *error) const;
    QString folderPath(const QString &folder) const;
    QString newFolderName(const QString &name) const;
    bool removeDataFolderPupil(const QString &aside, QString *error) const;

    QString m_dataFolder;
    QString m_accountName;
    QList<Entry> m_entries;
    QList<Pupil> m_pupils;
};

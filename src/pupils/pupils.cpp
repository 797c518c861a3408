#include "pupils.h"

#include "course/atomicwrite.h"
#include "course/plainfile.h"
#include "progress/datafolder.h"
#include "pupilname.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSet>

#include <algorithm>
#include <memory>
#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString DataFolderEntry = QStringLiteral(".");
const QString LockName = QStringLiteral("quorvale.lock");
// Leaves room for the date and a number added when the folder is moved aside.
constexpr int MaxFolderBytes = 200;

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Pupils)
};

QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A folder name the list may name: one plain name inside pupils/.
bool isFolderName(const QString &folder)
{
    return !folder.isEmpty() && !folder.startsWith(u'.') && !folder.contains(u'/') && !folder.contains(u'\\')
           && !folder.contains(u'\t') && !folder.contains(u'\n') && !folder.contains(u'\r');
}

// Names no folder may have on the file systems of another kind of computer
// sharing the pupils' folders.
bool isDeviceName(const QString &name)
{
    const QString base = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QSet<QString> devices = [] {
        QSet<QString> names{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
        for (int n = 0; n <= 9; ++n) {
            names.insert(QStringLiteral("COM%1").arg(n));
            names.insert(QStringLiteral("LPT%1").arg(n));
        }
        return names;
    }();
    return devices.contains(base);
}

bool isSafeFolderName(const QString &name)
{
    return name.toUtf8().size() <= MaxFolderBytes && !name.endsWith(u'.') && !isDeviceName(name);
}

// Whether an entry of folder has name in any letter case.
bool holdsName(const QString &folder, const QString &name)
{
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(names.cbegin(), names.cend(), [&name](const QString &entry) {
        return QString::compare(entry.normalized(QString::NormalizationForm_C), name, Qt::CaseInsensitive) == 0;
    });
}

// Makes a folder of the data folder's own (pupils/, a pupil's, removed
// pupils/) unless there is one; a link, or anything else, standing there is
// refused and never written through.
bool makeFolder(const QString &path, QString *error)
{
    const EntryKind kind = entryKind(path);
    if (kind == EntryKind::Folder)
        return true;
    if (kind != EntryKind::Missing) {
        if (error)
            *error = refusedEntryText(path);
        return false;
    }
    return DataFolder(path).create(error);
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Takes the lock of a pupil's folder, or says why it cannot be had.
bool lockFolder(DataFolder &folder, const QString &name, QString *error)
{
    QString problem;
    switch (folder.lock(&problem)) {
    case DataFolder::Lock::Taken:
        return true;
    case DataFolder::Lock::HeldByAnother:
        return fail(error, QCoreApplication::translate("Pupils", "%1 is practising in a copy of Quorvale that is "
                                                                 "running now. Close it first.")
                               .arg(name));
    case DataFolder::Lock::Failed:
        break;
    }
    return fail(error, problem);
}

// The list's own lock, held while a change reads the list and writes it
// back. Changes take a moment, so waiting a little for another copy's is
// enough.
class ListLock
{
public:
    explicit ListLock(const QString &pupilsFolder)
        : m_lock(pupilsFolder + QStringLiteral("/names.lock"))
    {
        m_lock.setStaleLockTime(0);
    }

    bool take(QString *error)
    {
        if (m_lock.tryLock(5000)) {
            QFile::setPermissions(m_lock.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return true;
        }
        return fail(error, m_lock.error() == QLockFile::LockFailedError
                               ? Text::tr("Another copy of Quorvale is changing the pupils. Try again in a moment.")
                               : Text::tr("The list of pupils in %1 cannot be changed.")
                                     .arg(nativeName(QFileInfo(m_lock.fileName()).path())));
    }

private:
    QLockFile m_lock;
};

} // namespace

Pupils::Pupils(QString dataFolder, QString accountName)
    : m_dataFolder(QDir(dataFolder).absolutePath())
    , m_accountName(PupilName::fromAccount(accountName))
{
    setEntries({{DataFolderEntry, m_accountName}});
}

QString Pupils::defaultAccountName()
{
    if (const passwd *entry = ::getpwuid(::getuid())) {
        const QString full = QString::fromLocal8Bit(entry->pw_gecos).section(u',', 0, 0).trimmed();
        if (!full.isEmpty())
            return full;
        return QString::fromLocal8Bit(entry->pw_name);
    }
    return qEnvironmentVariable("USER");
}

QString Pupils::pupilsFolder() const
{
    return m_dataFolder + QStringLiteral("/pupils");
}

QString Pupils::removedFolder() const
{
    return m_dataFolder + QStringLiteral("/removed pupils");
}

QString Pupils::listPath() const
{
    return pupilsFolder() + QStringLiteral("/names.txt");
}

QString Pupils::folderPath(const QString &folder) const
{
    return folder == DataFolderEntry ? m_dataFolder : pupilsFolder() + u'/' + folder;
}

QList<Pupils::Entry> Pupils::readEntries(QString *error) const
{
    QList<Entry> entries;
    const auto nameTaken = [&entries](const QString &name) {
        return std::any_of(entries.cbegin(), entries.cend(),
                           [&name](const Entry &other) { return PupilName::same(other.name, name); });
    };
    // No folder is left without its pupil: a name the list holds twice (or
    // a folder's name that another pupil has) gets a number, and a name that
    // breaks the rules (a hand-edited list) becomes the folder's.
    const auto take = [&](const Entry &entry) {
        const bool folderTaken = std::any_of(entries.cbegin(), entries.cend(),
                                             [&entry](const Entry &other) { return other.folder == entry.folder; });
        if (folderTaken)
            return;
        QString name = entry.name;
        if (!PupilName::fault(name).isEmpty())
            name = PupilName::fault(entry.folder).isEmpty() ? entry.folder : QStringLiteral("Pupil");
        const QString base = name;
        for (int number = 2; nameTaken(name); ++number) {
            const QString suffix = QStringLiteral(" %1").arg(number);
            name = PupilName::normalised(base.left(PupilName::MaxLength - suffix.size()) + suffix);
            if (!PupilName::fault(name).isEmpty())
                name = QStringLiteral("Pupil") + suffix;
        }
        entries.append({entry.folder, name});
    };

    const EntryKind folderKind = entryKind(pupilsFolder());
    if (folderKind != EntryKind::Folder && folderKind != EntryKind::Missing) {
        if (error)
            *error = refusedEntryText(pupilsFolder());
        take({DataFolderEntry, m_accountName});
        return entries;
    }
    const EntryKind listKind = entryKind(listPath());
    if (listKind == EntryKind::Missing) {
        // Nothing was ever changed: the data folder is the one pupil.
        take({DataFolderEntry, m_accountName});
    } else {
        const std::optional<QByteArray> bytes = readPlainFile(listPath(), error);
        if (bytes) {
            for (const QByteArray &line : bytes->split('\n')) {
                if (line.isEmpty() || line.startsWith('#'))
                    continue;
                const qsizetype tab = line.indexOf('\t');
                const QString folder = QString::fromUtf8(line.left(tab));
                const QString name = PupilName::normalised(QString::fromUtf8(line.mid(tab + 1)));
                if (tab > 0 && (folder == DataFolderEntry || isFolderName(folder)))
                    take({folder, name});
            }
        }
    }

    // Pupils' folders the list does not name, by their folders' names; only
    // real folders, never a link standing there.
    if (entryKind(pupilsFolder()) == EntryKind::Folder) {
        const QStringList folders = QDir(pupilsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &folder : folders) {
            if (isFolderName(folder) && entryKind(folderPath(folder)) == EntryKind::Folder
                && PupilName::normalised(folder) == folder)
                take({folder, folder});
        }
    }
    return entries;
}

void Pupils::setEntries(const QList<Entry> &entries)
{
    m_entries = entries;
    m_pupils.clear();
    for (const Entry &entry : entries)
        m_pupils.append({entry.name, folderPath(entry.folder), entry.folder == DataFolderEntry});
    // The C locale has no order for words, only for character codes.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(m_pupils.begin(), m_pupils.end(), [&collator](const Pupil &a, const Pupil &b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

bool Pupils::writeEntries(const QList<Entry> &entries, QString *error) const
{
    QByteArray bytes = "# The pupils of Quorvale: the folder in pupils/ (\".\" for the folder above it), a tab, "
                       "the name.\n";
    for (const Entry &entry : entries)
        bytes += entry.folder.toUtf8() + '\t' + entry.name.toUtf8() + '\n';
    return writeFileAtomically(listPath(), bytes, error);
}

bool Pupils::load(QString *error)
{
    QString problem;
    setEntries(readEntries(&problem));
    return problem.isEmpty() || fail(error, problem);
}

std::optional<Pupil> Pupils::find(const QString &name) const
{
    for (const Pupil &pupil : m_pupils) {
        if (PupilName::same(pupil.name, name))
            return pupil;
    }
    return std::nullopt;
}

QString Pupils::nameProblem(const QString &typed, const QString &renaming) const
{
    const QString name = PupilName::normalised(typed);
    const QString fault = PupilName::fault(name);
    if (!fault.isEmpty())
        return fault;
    for (const Pupil &pupil : m_pupils) {
        if (PupilName::same(pupil.name, name) && !PupilName::same(pupil.name, renaming))
            return Text::tr("There is already a pupil called %1.").arg(pupil.name);
    }
    return QString();
}

QString Pupils::newFolderName(const QString &name) const
{
    if (isSafeFolderName(name) && !holdsName(pupilsFolder(), name))
        return name;
    for (int number = 2;; ++number) {
        const QString numbered = QStringLiteral("Pupil %1").arg(number);
        if (!holdsName(pupilsFolder(), numbered))
            return numbered;
    }
}

std::optional<Pupil> Pupils::add(const QString &typed, QString *error)
{
    if (!makeFolder(pupilsFolder(), error))
        return std::nullopt;
    ListLock lock(pupilsFolder());
    if (!lock.take(error))
        return std::nullopt;
    QString problem;
    QList<Entry> entries = readEntries(&problem);
    if (!problem.isEmpty()) {
        fail(error, problem);
        return std::nullopt;
    }
    setEntries(entries);
    problem = nameProblem(typed);
    if (!problem.isEmpty()) {
        fail(error, problem);
        return std::nullopt;
    }
    const QString name = PupilName::normalised(typed);
    const QString folder = newFolderName(name);
    const QString path = folderPath(folder);
    if (!makeFolder(path, error))
        return std::nullopt;
    entries.append({folder, name});
    if (!writeEntries(entries, error)) {
        // The folder was made empty a moment ago and nobody knows of it.
        QDir().rmdir(path);
        return std::nullopt;
    }
    setEntries(entries);
    return Pupil{name, path, false};
}

bool Pupils::rename(const QString &name, const QString &typed, QString *error)
{
    if (!makeFolder(pupilsFolder(), error))
        return false;
    ListLock lock(pupilsFolder());
    if (!lock.take(error))
        return false;
    QString problem;
    QList<Entry> entries = readEntries(&problem);
    if (!problem.isEmpty())
        return fail(error, problem);
    setEntries(entries);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&name](const Entry &entry) { return PupilName::same(entry.name, name); });
    if (found == entries.end())
        return fail(error, Text::tr("There is no pupil called %1.").arg(PupilName::normalised(name)));
    problem = nameProblem(typed, found->name);
    if (!problem.isEmpty())
        return fail(error, problem);
    found->name = PupilName::normalised(typed);
    if (!writeEntries(entries, error))
        return false;
    setEntries(entries);
    return true;
}

// Moves every entry of the data folder that belongs to its pupil into aside:
// all but the other pupils, the pupils removed, the lock this program holds
// and the skin's pictures, which "Who is practising?" is drawn from and every
// start writes again. On a failure, moves back what was moved.
bool Pupils::removeDataFolderPupil(const QString &aside, QString *error) const
{
    const QSet<QString> kept{QStringLiteral("pupils"), QStringLiteral("removed pupils"), LockName,
                             QStringLiteral("Graphics")};
    const QStringList names = QDir(m_dataFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot);
    if (::mkdir(QFile::encodeName(aside).constData(), 0700) != 0)
        return fail(error, fileFaultText(aside, errno, FileUse::Writing));
    QStringList moved;
    for (const QString &name : names) {
        if (kept.contains(name))
            continue;
        const QByteArray from = QFile::encodeName(m_dataFolder + u'/' + name);
        const QByteArray to = QFile::encodeName(aside + u'/' + name);
        if (::rename(from.constData(), to.constData()) != 0) {
            const int reason = errno;
            for (const QString &back : std::as_const(moved))
                ::rename(QFile::encodeName(aside + u'/' + back).constData(),
                         QFile::encodeName(m_dataFolder + u'/' + back).constData());
            ::rmdir(QFile::encodeName(aside).constData());
            return fail(error, fileFaultText(m_dataFolder + u'/' + name, reason, FileUse::Writing));
        }
        moved.append(name);
    }
    return true;
}

bool Pupils::remove(const QString &name, const QDate &today, QString *where, QString *error)
{
    if (!makeFolder(pupilsFolder(), error))
        return false;
    ListLock listLock(pupilsFolder());
    if (!listLock.take(error))
        return false;
    QString problem;
    QList<Entry> entries = readEntries(&problem);
    if (!problem.isEmpty())
        return fail(error, problem);
    setEntries(entries);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&name](const Entry &entry) { return PupilName::same(entry.name, name); });
    if (found == entries.end())
        return fail(error, Text::tr("There is no pupil called %1.").arg(PupilName::normalised(name)));
    const Entry entry = *found;
    if (entries.size() == 1)
        return fail(error, Text::tr("%1 is the only pupil, and Quorvale needs one. Add another pupil first.")
                               .arg(entry.name));

    // Nobody may be practising in the folder while it moves. The data
    // folder's lock stays in it and is held throughout; a folder of pupils/
    // moves with its lock, so it is checked before and, in case a copy
    // started on it in between, after the move.
    const QString path = folderPath(entry.folder);
    const bool inDataFolder = entry.folder == DataFolderEntry;
    auto folder = std::make_unique<DataFolder>(path);
    if (entryKind(path) != EntryKind::Missing && !lockFolder(*folder, entry.name, error))
        return false;
    if (!inDataFolder)
        folder.reset();

    if (!makeFolder(removedFolder(), error))
        return false;
    const QString base = isSafeFolderName(entry.name) ? entry.name : QStringLiteral("Pupil");
    const QString dated = base + u' ' + today.toString(Qt::ISODate);
    QString asideName = dated;
    for (int number = 2; holdsName(removedFolder(), asideName); ++number)
        asideName = dated + QStringLiteral(" (%1)").arg(number);
    const QString aside = removedFolder() + u'/' + asideName;

    const auto moveBack = [&] {
        if (inDataFolder) {
            const QStringList moved = QDir(aside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                            | QDir::NoDotAndDotDot);
            for (const QString &entryName : moved)
                ::rename(QFile::encodeName(aside + u'/' + entryName).constData(),
                         QFile::encodeName(m_dataFolder + u'/' + entryName).constData());
            ::rmdir(QFile::encodeName(aside).constData());
        } else {
            ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData());
        }
    };
    if (inDataFolder) {
        if (!removeDataFolderPupil(aside, error))
            return false;
    } else if (entryKind(path) != EntryKind::Missing) {
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
            return fail(error, fileFaultText(path, errno, FileUse::Writing));
        DataFolder moved(aside);
        if (!lockFolder(moved, entry.name, error)) {
            moveBack();
            return false;
        }
    }
    entries.erase(found);
    if (!writeEntries(entries, error)) {
        // The pupil stays on the list, so the files go back where it says.
        moveBack();
        return false;
    }
    setEntries(entries);
    if (where)
        *where = aside;
    return true;
}

#include "progressjournal.h"

#include "course/atomicwrite.h"
#include "course/plainfile.h"
#include "keptaside.h"
#include "progressfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray header = "Quorvale progress journal 1";
const QByteArray footer = "end";

ProgressJournal::StepWatcher &stepWatcher()
{
    static ProgressJournal::StepWatcher watcher;
    return watcher;
}

void reachStep(ProgressJournal::Step step, qsizetype replaced = 0)
{
    if (stepWatcher())
        stepWatcher()(step, replaced);
}

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProgressJournal)
};

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// "header\r\nwhat\r\n" then "name size\r\n" and the bytes with "\r\n" for each
// file, then "end\r\n": every size is given, so the journal is whole or refused.
QByteArray compose(const QString &what, const QList<std::pair<QString, QByteArray>> &named)
{
    QByteArray bytes = header + "\r\n" + what.toUtf8() + "\r\n";
    for (const auto &[name, content] : named)
        bytes += QFile::encodeName(name) + ' ' + QByteArray::number(content.size()) + "\r\n" + content + "\r\n";
    return bytes + footer + "\r\n";
}

struct Parsed
{
    QString what;
    QList<std::pair<QString, QByteArray>> named;
};

// The line at from up to its CR LF; from moves past it.
std::optional<QByteArray> takeLine(const QByteArray &bytes, qsizetype &from)
{
    const qsizetype end = bytes.indexOf("\r\n", from);
    if (end < 0)
        return std::nullopt;
    QByteArray line = bytes.mid(from, end - from);
    from = end + 2;
    return line;
}

std::optional<Parsed> parse(const QByteArray &bytes, const QStringList &names)
{
    qsizetype at = 0;
    const auto first = takeLine(bytes, at);
    const auto what = takeLine(bytes, at);
    if (!first || *first != header || !what)
        return std::nullopt;
    Parsed parsed{QString::fromUtf8(*what), {}};
    for (;;) {
        const auto line = takeLine(bytes, at);
        if (!line)
            return std::nullopt;
        if (*line == footer)
            return at == bytes.size() ? std::optional<Parsed>(parsed) : std::nullopt;
        const qsizetype space = line->lastIndexOf(' ');
        bool ok = false;
        const qsizetype size = space < 0 ? -1 : line->mid(space + 1).toLongLong(&ok);
        const QString name = QFile::decodeName(line->left(space));
        if (!ok || size < 0 || size > bytes.size() - at || !names.contains(name)
            || bytes.mid(at + size, 2) != "\r\n")
            return std::nullopt;
        parsed.named.append({name, bytes.mid(at, size)});
        at += size + 2;
    }
}

bool isReplaceable(const QString &path)
{
    const EntryKind kind = entryKind(path);
    return kind == EntryKind::Missing || kind == EntryKind::PlainFile;
}

struct Played
{
    bool done = false;
    qsizetype replaced = 0;
    QString error;
};

// Stores every new file beside its target, then replaces the targets one by
// one. A target that is not a plain file (nor missing) is skipped: the
// caller has made sure there is none, or leaves it alone on purpose.
Played play(const ProgressJournal::Files &files)
{
    Played played;
    QList<std::pair<QString, QByteArray>> staged; // (target, temporary)
    const auto discard = [&staged](qsizetype from) {
        for (qsizetype i = from; i < staged.size(); ++i)
            ::unlink(staged.at(i).second.constData());
    };
    for (const auto &[path, bytes] : files) {
        if (!isReplaceable(path))
            continue;
        const auto temporary = storeBeside(path, bytes, &played.error);
        if (!temporary) {
            discard(0);
            return played;
        }
        staged.append({path, *temporary});
    }
    reachStep(ProgressJournal::Step::FilesStaged);
    for (qsizetype i = 0; i < staged.size(); ++i) {
        const QString &path = staged.at(i).first;
        // A rename replaces the entry itself, never writing through a link
        // put there since the check above.
        if (::rename(staged.at(i).second.constData(), encoded(path).constData()) != 0) {
            played.error = fileFaultText(path, errno, FileUse::Writing);
            discard(i);
            return played;
        }
        played.replaced = i + 1;
        reachStep(ProgressJournal::Step::FileReplaced, played.replaced);
    }
    played.done = true;
    return played;
}

} // namespace

void ProgressJournal::watchSteps(StepWatcher watcher)
{
    stepWatcher() = std::move(watcher);
}

ProgressJournal::ProgressJournal(QString dataDir, const QString &courseCode)
    : m_dataDir(std::move(dataDir))
    , m_path(m_dataDir + QStringLiteral("/journal") + courseCode + QStringLiteral(".txt"))
{
    // Every subject the course could have: a journal left by a course that
    // had a subject more is still played whole.
    for (int subject = 1; subject <= 3; ++subject) {
        for (ProgressFile file : ProgressFiles::all())
            m_names.append(QFileInfo(ProgressFiles::path(m_dataDir, file, subject, courseCode)).fileName());
    }
}

ProgressJournal::Outcome ProgressJournal::commit(const QString &what, const Files &files, QString *error)
{
    QString why;
    const auto fail = [&](Outcome outcome) {
        if (error)
            *error = why;
        return outcome;
    };
    if (const Replay earlier = replay(); !earlier.done) {
        why = earlier.error;
        return fail(Outcome::NothingChanged);
    }
    QList<std::pair<QString, QByteArray>> named;
    for (const auto &[path, bytes] : files) {
        const QString name = QFileInfo(path).fileName();
        if (!m_names.contains(name) || path != m_dataDir + u'/' + name) {
            why = Text::tr("%1 is not a progress file of this course, so nothing was written.").arg(path);
            return fail(Outcome::NothingChanged);
        }
        if (!isReplaceable(path)) {
            why = refusedEntryText(path);
            return fail(Outcome::NothingChanged);
        }
        named.append({name, bytes});
    }

    const auto journal = storeBeside(m_path, compose(what, named), &why);
    if (!journal)
        return fail(Outcome::NothingChanged);
    reachStep(Step::JournalWritten);
    if (::rename(journal->constData(), encoded(m_path).constData()) != 0) {
        why = fileFaultText(m_path, errno, FileUse::Writing);
        ::unlink(journal->constData());
        return fail(Outcome::NothingChanged);
    }
    syncFolder(m_dataDir);
    reachStep(Step::JournalStored);

    const Played played = play(files);
    if (played.done || played.replaced == 0) {
        // Done: the journal has served, once the renames are on the disk.
        // Nothing replaced: the files are as they were and the journal must
        // not finish the change later.
        syncFolder(m_dataDir);
        ::unlink(encoded(m_path).constData());
        syncFolder(m_dataDir);
        if (played.done)
            return Outcome::Done;
        why = played.error;
        return fail(Outcome::NothingChanged);
    }
    why = played.error;
    return fail(Outcome::Unfinished);
}

ProgressJournal::Replay ProgressJournal::replay()
{
    Replay result;
    const EntryKind kind = entryKind(m_path);
    if (kind == EntryKind::Missing)
        return result;
    result.found = true;
    if (kind != EntryKind::PlainFile) {
        // Not one a commit wrote: left alone, and nothing can be written
        // until it is gone, as a commit could not store its journal.
        result.done = false;
        result.error = refusedEntryText(m_path);
        return result;
    }
    const std::optional<QByteArray> bytes = readPlainFile(m_path, &result.error);
    if (!bytes) {
        result.done = false;
        return result;
    }
    const std::optional<Parsed> parsed = parse(*bytes, m_names);
    if (!parsed) {
        // A commit stores its journal whole, under its name only once it is
        // on the disk; this one it did not write. Kept aside, not played.
        const auto kept = keepAside(m_path, QStringLiteral("damaged"), QDateTime::currentDateTime(), &result.error);
        if (!kept || (!kept->moved && ::unlink(encoded(m_path).constData()) != 0)) {
            if (kept && !kept->moved)
                result.error = fileFaultText(m_path, errno, FileUse::Writing);
            result.done = false;
            return result;
        }
        result.keptAs = kept->path;
        syncFolder(m_dataDir);
        return result;
    }
    result.what = parsed->what;
    Files files;
    for (const auto &[name, content] : parsed->named) {
        const QString path = m_dataDir + u'/' + name;
        if (isReplaceable(path))
            files.append({path, content});
        else
            result.leftAlone.append(refusedEntryText(path));
    }
    const Played played = play(files);
    if (!played.done) {
        result.done = false;
        result.error = played.error;
        return result;
    }
    syncFolder(m_dataDir);
    if (::unlink(encoded(m_path).constData()) != 0) {
        result.done = false;
        result.error = fileFaultText(m_path, errno, FileUse::Writing);
        return result;
    }
    syncFolder(m_dataDir);
    return result;
}

#include "progressjournal.h"

#include "course/atomicwrite.h"
#include "course/plainfile.h"
#include "keptaside.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <optional>

#include <unistd.h>

namespace {

const QByteArray header = "Quorvale progress journal 1";
const QByteArray footer = "end";

ProgressJournal::StepWatcher &stepWatcher()
{
    static ProgressJournal::StepWatcher watcher;
    return watcher;
}

void reachStep(ProgressJournal::Step step, const ProgressJournal::Files &files)
{
    if (stepWatcher())
        stepWatcher()(step, files);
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

} // namespace

void ProgressJournal::watchSteps(StepWatcher watcher)
{
    stepWatcher() = std::move(watcher);
}

ProgressJournal::ProgressJournal(QString dataDir, const QString &courseCode, QStringList names)
    : m_dataDir(std::move(dataDir))
    , m_path(m_dataDir + QStringLiteral("/journal") + courseCode + QStringLiteral(".txt"))
    , m_names(std::move(names))
{
}

ProgressJournal::Outcome ProgressJournal::commit(const QString &what, const Files &files, QString *error)
{
    if (entryKind(m_path) != EntryKind::Missing) {
        if (error)
            *error = QCoreApplication::translate("ProgressJournal",
                                                 "An earlier change to your results is not finished yet.");
        return Outcome::NothingChanged;
    }
    QList<std::pair<QString, QByteArray>> named;
    for (const auto &[path, bytes] : files)
        named.append({path.mid(m_dataDir.size() + 1), bytes});
    if (!writeFileAtomically(m_path, compose(what, named), error))
        return Outcome::NothingChanged;
    reachStep(Step::JournalStored, files);

    if (writeFilesAtomically(files, error)) {
        reachStep(Step::FilesReplaced, files);
        // Should the journal stay, the next write plays it first, which
        // stores the same bytes again.
        ::unlink(QFile::encodeName(m_path).constData());
        return Outcome::Done;
    }
    if (replay().done)
        return Outcome::Done;
    for (const auto &[path, bytes] : files) {
        if (readPlainFile(path) == bytes)
            return Outcome::Unfinished;
    }
    ::unlink(QFile::encodeName(m_path).constData());
    return Outcome::NothingChanged;
}

ProgressJournal::Replay ProgressJournal::replay()
{
    Replay result;
    const EntryKind kind = entryKind(m_path);
    if (kind == EntryKind::Missing)
        return result;
    result.found = true;
    const std::optional<QByteArray> bytes = kind == EntryKind::PlainFile ? readPlainFile(m_path) : std::nullopt;
    const std::optional<Parsed> parsed = bytes ? parse(*bytes, m_names) : std::nullopt;
    if (!parsed) {
        // Never written by a commit, which stores its journal whole: kept
        // aside, and nothing played.
        QString why;
        if (!keepAside(m_path, QStringLiteral("damaged"), QDateTime::currentDateTime(), &why)
            || ::unlink(QFile::encodeName(m_path).constData()) != 0) {
            result.done = false;
            result.error = why.isEmpty() ? fileFaultText(m_path, errno, FileUse::Writing) : why;
        }
        return result;
    }
    result.what = parsed->what;
    Files files;
    for (const auto &[name, content] : parsed->named)
        files.append({m_dataDir + u'/' + name, content});
    if (!writeFilesAtomically(files, &result.error)) {
        result.done = false;
        return result;
    }
    if (::unlink(QFile::encodeName(m_path).constData()) != 0) {
        result.done = false;
        result.error = fileFaultText(m_path, errno, FileUse::Writing);
    }
    return result;
}

#include "progresssalvage.h"

#include "course/codepage.h"
#include "course/taggedrecords.h"
#include "numbertext.h"

#include <algorithm>

namespace ProgressSalvage {

namespace {

const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
const QByteArrayView filler("...");

// Lines as the program writes them: ended by CR LF or LF.
QList<QByteArrayView> strictLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        from = next;
    }
    return lines;
}

// Lines however they are ended (CR LF, LF or a lone CR), after a byte-order mark.
QList<QByteArrayView> looseLines(QByteArrayView bytes)
{
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    QList<QByteArrayView> lines;
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    const char *from = begin;
    while (from < end) {
        const char *stop = std::find_if(from, end, [](char c) { return c == '\n' || c == '\r'; });
        lines.append(QByteArrayView(from, stop - from));
        if (stop < end && *stop == '\r' && stop + 1 < end && stop[1] == '\n')
            ++stop;
        from = stop + 1;
    }
    return lines;
}

bool isFiller(QByteArrayView line)
{
    return line.isEmpty() || line == filler;
}

int fieldCount(QByteArrayView line)
{
    return int(std::count(line.begin(), line.end(), '>'));
}

// The paper key of a row line "#101#..." (101), or 0 for any other line.
int rowKey(QByteArrayView line)
{
    if (line.size() < 5 || line.at(0) != '#' || line.at(4) != '#' || (line.size() > 5 && line.at(5) != '>'))
        return 0;
    int key = 0;
    for (int i = 1; i <= 3; ++i) {
        const char c = line.at(i);
        if (c < '0' || c > '9')
            return 0;
        key = key * 10 + (c - '0');
    }
    return key;
}

// Whether line is the record of key: "#KEY#" at its start (letters in any
// case) followed by the end or a field.
bool isRecordOf(QByteArrayView line, QByteArrayView key)
{
    const qsizetype k = key.size();
    if (line.size() < k + 2 || line.at(0) != '#' || line.at(k + 1) != '#' || (line.size() > k + 2 && line.at(k + 2) != '>'))
        return false;
    return line.sliced(1, k).compare(key, Qt::CaseInsensitive) == 0;
}

// The fields of a record line (decoded), after its key; none for "#KEY#".
QStringList fieldsOf(QByteArrayView line)
{
    const qsizetype open = line.indexOf('>');
    if (open < 0)
        return {};
    return Cp1252::decode(line.sliced(open + 1)).split(u'>');
}

// fields cut or padded with empty ones to count.
QStringList fitted(QStringList fields, int count, const QString &padding = QString())
{
    fields = fields.mid(0, count);
    while (fields.size() < count)
        fields.append(padding);
    return fields;
}

QString recordLine(const QString &key, const QStringList &fields)
{
    return fields.isEmpty() ? u'#' + key + u'#' : TaggedRecords::composeRecord(key, fields);
}

} // namespace

std::optional<RowShape> rowShape(QByteArrayView bytes)
{
    RowShape shape;
    const QList<QByteArrayView> lines = strictLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArrayView line = lines.at(i);
        if (line == filler || (line.isEmpty() && i == lines.size() - 1))
            continue;
        if (rowKey(line) != 101 + shape.size())
            return std::nullopt;
        shape.append(fieldCount(line));
    }
    return shape;
}

std::optional<int> marksShape(QByteArrayView bytes)
{
    const QStringList &keys = MarksRecords::keys();
    std::optional<int> count;
    qsizetype next = 0;
    const QList<QByteArrayView> lines = strictLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArrayView line = lines.at(i);
        if (line == filler || (line.isEmpty() && i == lines.size() - 1))
            continue;
        if (next == keys.size() || !isRecordOf(line, keys.at(next).toLatin1()))
            return std::nullopt;
        const int fields = fieldCount(line);
        if (count && *count != fields)
            return std::nullopt;
        count = fields;
        ++next;
    }
    if (next != keys.size())
        return std::nullopt;
    return count;
}

Rows salvageRows(QByteArrayView bytes, const QStringList &templateRows, const RowShape &earlier)
{
    const int paperCount = int(templateRows.size());
    const int known = std::max(paperCount, int(earlier.size()));
    // Every row line of each paper, in file order.
    QList<QList<QByteArrayView>> found(known);
    Rows rows;
    for (const QByteArrayView line : looseLines(bytes)) {
        if (isFiller(line))
            continue;
        const int paper = rowKey(line) - 100;
        if (paper >= 1 && paper <= known)
            found[paper - 1].append(line);
        else
            rows.strayLines = true;
    }

    for (int paper = 1; paper <= paperCount; ++paper) {
        const QString &fresh = templateRows.at(paper - 1);
        const int count = TaggedRecords::countFields(fresh);
        const int before = paper <= earlier.size() ? earlier.at(paper - 1) : -1;
        const QList<QByteArrayView> &candidates = found.at(paper - 1);
        // Of several usable rows, the first that holds something: a blank
        // copy must not hide the pupil's answers.
        QString kept;
        bool keptRefitted = false;
        for (const QByteArrayView line : candidates) {
            const int fields = fieldCount(line);
            QString usable;
            if (fields == count)
                usable = Cp1252::decode(line);
            else if (fields == before)
                usable = recordLine(QString::number(100 + paper), fitted(fieldsOf(line), count));
            if (usable.isEmpty() || (!kept.isEmpty() && usable == fresh))
                continue;
            kept = usable;
            keptRefitted = fields != count;
            if (kept != fresh)
                break;
        }
        if (keptRefitted)
            rows.refitted.append(paper);
        if (candidates.size() > 1 && !kept.isEmpty())
            rows.doubled.append(paper);
        // A paper the course has just gained has no row yet.
        if (kept.isEmpty() && (!candidates.isEmpty() || earlier.isEmpty() || paper <= earlier.size()))
            rows.lost.append(paper);
        rows.lines.append(kept.isEmpty() ? fresh : kept);
    }
    for (int paper = paperCount + 1; paper <= known; ++paper) {
        if (!found.at(paper - 1).isEmpty())
            rows.dropped.append(paper);
    }
    return rows;
}

Marks salvageMarks(QByteArrayView bytes, int paperCount, int earlierCount)
{
    enum Record { FSE, SSE, LTM, CDD, FST, SST, RecordCount };
    Marks marks;
    const QStringList &keys = MarksRecords::keys();
    QList<std::optional<QStringList>> read(RecordCount);
    for (const QByteArrayView line : looseLines(bytes)) {
        if (isFiller(line))
            continue;
        int k = 0;
        while (k < RecordCount && !isRecordOf(line, keys.at(k).toLatin1()))
            ++k;
        if (k == RecordCount || read.at(k)) {
            marks.strayLines = true;
            continue;
        }
        // A record of another length cannot be told apart: it is lost.
        const int fields = fieldCount(line);
        if (fields != paperCount && (earlierCount == 0 || fields != earlierCount))
            continue;
        // Papers the course has just gained are not marked.
        read[k] = fitted(fieldsOf(line), paperCount, k == FST || k == SST ? QStringLiteral("0") : QString());
    }

    QList<QStringList> lists = MarksRecords::empty(paperCount).lists();
    for (int k = 0; k < RecordCount; ++k) {
        if (read.at(k))
            lists[k] = *read.at(k);
        else
            marks.lostRecords.append(keys.at(k));
    }
    for (int j = 0; j < paperCount; ++j) {
        for (const int score : {FSE, SSE}) {
            QString &text = lists[score][j];
            if (!text.isEmpty() && !isStoredScore(text)) {
                text.clear();
                if (!marks.badScores.contains(j + 1))
                    marks.badScores.append(j + 1);
            }
        }
        // A paper with a score was marked: a state that was lost or is
        // neither "0" nor "1" is worked out from the score.
        for (const auto &[state, score] : {std::pair(FST, FSE), std::pair(SST, SSE)}) {
            QString &value = lists[state][j];
            if (read.at(state) && (value == u"0" || value == u"1"))
                continue;
            if (read.at(state) && !marks.badStates.contains(j + 1))
                marks.badStates.append(j + 1);
            value = lists.at(score).at(j).isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
        }
    }
    marks.records = MarksRecords::fromLists(lists);
    return marks;
}

Trend readTrend(QByteArrayView bytes, int paperCount)
{
    Trend trend;
    // Sound: filler lines and, once, the record at the start of its line.
    bool sound = true;
    QByteArrayView record;
    const QList<QByteArrayView> lines = strictLines(bytes);
    for (qsizetype i = 0; i < lines.size() && sound; ++i) {
        const QByteArrayView line = lines.at(i);
        if (line == filler || (line.isEmpty() && i == lines.size() - 1))
            continue;
        if (record.data() || !isRecordOf(line, "TRD"))
            sound = false;
        else
            record = line;
    }
    if (!sound || !record.data()) {
        // Damaged: the first line that is the record, however the lines end.
        record = QByteArrayView();
        for (const QByteArrayView line : looseLines(bytes)) {
            if (isRecordOf(line, "TRD")) {
                record = line;
                break;
            }
        }
        sound = false;
    }

    const int count = fieldCount(record);
    qsizetype from = record.size();
    QList<QByteArrayView> last;
    for (int taken = 0; taken < count && taken < paperCount; ++taken) {
        const qsizetype open = record.lastIndexOf('>', from - 1);
        last.prepend(record.sliced(open + 1, from - open - 1));
        from = open;
    }
    // A score is a few characters; a longer field is not decoded at all.
    constexpr qsizetype longestScore = 16;
    for (const QByteArrayView field : std::as_const(last)) {
        const QString text = field.size() <= longestScore ? Cp1252::decode(field) : QString();
        if (isStoredScore(text))
            trend.scores.append(text);
    }
    trend.leftOut = count - int(trend.scores.size());
    trend.sound = sound && trend.leftOut == 0;
    return trend;
}

} // namespace ProgressSalvage

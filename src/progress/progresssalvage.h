#pragma once

#include "marksrecords.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What can still be used of a progress file that is not in the shape its
// template gives it: a file damaged by hand or by a disk, or one written for
// an earlier version of the course. One bad line costs that line's row only;
// a row written for the course as it was is fitted to the course as it is.
// Everything here works on a file's bytes and writes nothing.
namespace ProgressSalvage {

// The field count of each row of a per-paper file, paper 1 first.
using RowShape = QList<int>;

// The shape of a file made only of the rows 101, 102, ... in order (and the
// "..." lines a template starts and ends with); nothing for any other file.
std::optional<RowShape> rowShape(QByteArrayView bytes);

// The field count shared by the six records of a marks file made only of
// them, in order (and "..." lines); nothing for any other file.
std::optional<int> marksShape(QByteArrayView bytes);

// The rows of a per-paper file that can be used, for the course's papers.
struct Rows
{
    QStringList lines;       // one row per paper of the course, paper 1 first
    QList<int> lost;         // papers whose row could not be read: it starts afresh
    QList<int> doubled;      // papers with more than one row: the first usable one is kept
    QList<int> refitted;     // papers whose row was cut or padded to the course's new blank count
    QList<int> dropped;      // papers the course no longer has, whose rows were left out
    bool strayLines = false; // lines that were no row of a paper were left out

    bool isClean() const { return lost.isEmpty() && doubled.isEmpty() && !strayLines; }
};

// templateRows are the template's rows, one per paper. A row with its
// paper's field count in the template is kept as it is; one with the count
// the course had before (earlier, when the course changed) is cut or padded
// to the new count; any other row, and a missing one, becomes the template's.
// Line ends may be CR LF, LF or a lone CR, and a byte-order mark is passed over.
Rows salvageRows(QByteArrayView bytes, const QStringList &templateRows, const RowShape &earlier = {});

// The marks records that can be used.
struct Marks
{
    MarksRecords records;     // fields as stored (escaped), paperCount each
    QStringList lostRecords;  // keys of records that could not be read
    QList<int> badScores;     // papers whose first or second score was no percentage: now none
    QList<int> badStates;     // papers whose marked state was neither "0" nor "1": worked out anew
    bool strayLines = false;

    bool isClean() const { return lostRecords.isEmpty() && badScores.isEmpty() && badStates.isEmpty() && !strayLines; }
};

// A record with paperCount fields is read as it is; one with earlierCount
// fields (the course's paper count before it changed; 0 when it did not) is
// cut or padded. A first or second score that is not a percentage from 0 to
// 100 is no score; a lost or unreadable marked state is worked out from the
// score (a paper with a score was marked).
Marks salvageMarks(QByteArrayView bytes, int paperCount, int earlierCount = 0);

// The trend record's scores.
struct Trend
{
    QStringList scores;  // the last scores it holds, at most paperCount, each a stored score
    bool sound = false;  // the file is its one record, of at most paperCount scores
    int leftOut = 0;     // fields that were no score, or more than the subject has papers
};

// Reads only as much of the record as it needs: its fields are counted on
// the bytes and just the last paperCount are split and decoded, so a record
// of millions of fields costs no more than a pass over its bytes.
Trend readTrend(QByteArrayView bytes, int paperCount);

} // namespace ProgressSalvage

#pragma once

#include "reportfigures.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <memory>

class ClickableLabel;
class PictureBox;
class PictureCache;
class QFrame;
class QLabel;
class QPushButton;
class TrendPlot;
class ValueLabel;

// The report card (Body_Report): overall results, topical results and the
// trend of recent scores, one section open at a time under three bars that
// switch them like an accordion. It shows a snapshot of figures computed
// when the card is opened; switching sections computes nothing.
class ReportCard : public QWidget
{
    Q_OBJECT

public:
    enum Section { Overall = 1, Topical = 2, Trend = 3 };

    ReportCard(std::shared_ptr<PictureCache> pictures, QWidget *parent = nullptr);

    void showFigures(const ReportFigures &figures, const QList<double> &trend);

    // The open section (1..3).
    int txtReportPos() const { return m_section; }
    // Opens a section without recomputing anything.
    void setReportPos(int section);
    void ArrangeReportSections();

    TrendPlot *trendPlot() const { return m_plot; }

    // The section bars, top to bottom, then the save and export buttons:
    // the card's focus stops.
    QList<QWidget *> focusStops() const;

    // The keys of the save and export buttons.
    static QKeySequence saveReportKey();
    static QKeySequence exportResultsKey();

signals:
    // The pupil asked to save this report as a PDF.
    void saveReportRequested();
    // The pupil asked to export the results of every subject as CSV.
    void exportResultsRequested();

private:
    struct TopicRowControls
    {
        QLabel *name;
        QFrame *firstTrack;
        QLabel *firstBar;
        ValueLabel *firstMark;
        QFrame *secondTrack;
        QLabel *secondBar;
        ValueLabel *secondMark;
    };

    void buildOverall();
    void buildTopical();
    void buildTrend();
    void buildActions();

    int m_section = Overall;
    QList<PictureBox *> m_bars;
    QList<ClickableLabel *> m_barCaptions;
    QList<QWidget *> m_panels;
    ValueLabel *m_firstAverage = nullptr;
    ValueLabel *m_secondAverage = nullptr;
    ValueLabel *m_completed = nullptr;
    ValueLabel *m_weakest = nullptr;
    ValueLabel *m_strongest = nullptr;
    QList<TopicRowControls> m_rows;
    TrendPlot *m_plot = nullptr;
    QPushButton *m_saveReport = nullptr;
    QPushButton *m_exportResults = nullptr;
};

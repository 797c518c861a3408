#pragma once

#include "reportfigures.h"

#include <QList>
#include <QWidget>

#include <memory>

class ClickableLabel;
class PictureBox;
class PictureCache;
class QFrame;
class QLabel;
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

    // The section bars, top to bottom: the card's focus stops.
    QList<QWidget *> focusStops() const;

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
};

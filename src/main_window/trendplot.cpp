/*
 * A widget that stores the values and paints them inside a grey frame Border pixels wide, with
 * every shape taken from trendChartGeometry. setValues only stores the values and schedules a
 * repaint. Painting shifts the origin to the plot area's corner, because the geometry is worked
 * out for the area's size from 0,0.
 */
#include "trendplot.h"

#include <QPainter>

TrendPlot::TrendPlot(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RC3TrendPlot"));
    setAccessibleName(tr("Recent Papers Attempted"));
}

void TrendPlot::setValues(const QList<double> &values)
{
    m_values = values;
    update();
}

QRect TrendPlot::plotArea() const
{
    return rect().adjusted(Border, Border, -Border, -Border);
}

TrendChartGeometry TrendPlot::chartGeometry() const
{
    return trendChartGeometry(m_values, plotArea().size());
}

void TrendPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    const QRect area = plotArea();
    painter.fillRect(area, Qt::white);
    // Clipping keeps the parts of dots at the top edge, such as a score of 100, from spilling onto
    // the frame.
    painter.setClipRect(area);
    painter.translate(area.topLeft());

    // Grid and drop lines crisp on whole pixels; the scores' line and dots smooth.
    const TrendChartGeometry chart = chartGeometry();
    // A pen width of 0 draws a one-pixel cosmetic line whatever the transform.
    painter.setPen(QPen(QColor(224, 224, 224), 0));
    painter.drawLines(chart.gridLines);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLines(chart.dropLines);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 0, 255);
    painter.setPen(QPen(blue, 1));
    painter.drawLines(chart.lines);
    painter.setBrush(blue);
    for (const QPointF &dot : chart.dots)
        painter.drawEllipse(dot, DotRadius, DotRadius);
}

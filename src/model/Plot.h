#pragma once

#include <QString>

#include <vector>

namespace tervo {

// A line diagram as a calculation leaves it: what is drawn, in the units of its axes. The window,
// the preview, the printer and the PDF all draw it through the report canvas, so they show the same
// picture; how it is laid out (ticks, labels, scale) is decided where it is drawn.
struct Plot
{
    struct Point
    {
        double x = 0.0;
        double y = 0.0;
    };

    // A curve through its points, in the order given.
    struct Series
    {
        enum class Style
        {
            Solid,  // the main curve
            Dashed, // a part of it, or a second quantity
            Dotted,
        };
        QString label; // for the legend
        std::vector<Point> points;
        Style style = Style::Solid;
    };

    // A straight line across the whole plot: a limit (horizontal, at y) or a boundary (vertical, at
    // x), with a label at its end.
    struct Guide
    {
        enum class Direction
        {
            Horizontal,
            Vertical,
        };
        Direction direction = Direction::Horizontal;
        double at = 0.0;
        QString label;
    };

    // A point that matters (the chosen thickness, the optimum), drawn as a marker with its label.
    struct Marker
    {
        Point at;
        QString label;
    };

    // A horizontal limit that holds over part of the x axis only (each layer's own limit in a
    // temperature profile).
    struct Segment
    {
        Point from;
        Point to;
        QString label;
    };

    QString title;
    QString xLabel; // with the unit, "Толщина изоляции, мм"
    QString yLabel;
    std::vector<Series> series;
    std::vector<Guide> guides;
    std::vector<Segment> segments;
    std::vector<Marker> markers;

    bool isEmpty() const { return series.empty(); }
};

} // namespace tervo

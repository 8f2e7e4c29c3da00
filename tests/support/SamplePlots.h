#pragma once

#include "model/CalculationWindow.h"
#include "model/ParameterLine.h"
#include "model/Plot.h"

#include <QString>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// Diagrams as the calculations that draw them leave them, with made-up but plausible numbers, for the
// tests of the drawing, the report and the window.
namespace tervo::test {

inline QString u8text(const char* text)
{
    return QString::fromUtf8(text);
}

// The surface temperature falling with the thickness, the limit and the thickness that meets it.
inline Plot surfaceTemperaturePlot()
{
    Plot plot;
    plot.title = u8text("Температура поверхности изоляции");
    plot.xLabel = u8text("Толщина изоляции, мм");
    plot.yLabel = u8text("Температура, °C");
    Plot::Series curve;
    curve.label = u8text("Температура поверхности");
    for (int t = 0; t <= 200; t += 10)
        curve.points.push_back({double(t), 25.0 + 120.0 / (1.0 + t / 15.0)});
    plot.series.push_back(curve);
    // 120 / (1 + t / 15) = 20 at t = 75.
    plot.guides.push_back({Plot::Guide::Direction::Horizontal, 45.0, u8text("Допустимая 45 °C")});
    plot.guides.push_back({Plot::Guide::Direction::Vertical, 75.0, QString()});
    plot.markers.push_back({{75.0, 45.0}, u8text("75 мм")});
    return plot;
}

// The heat cost (dashed), the annuity of the investment (dotted) and their sum (solid), with its
// lowest point.
inline Plot yearlyCostPlot()
{
    Plot plot;
    plot.title = u8text("Годовые затраты");
    plot.xLabel = u8text("Толщина изоляции, мм");
    plot.yLabel = u8text("Затраты, руб./(м·год)");
    Plot::Series heat{u8text("Теплопотери"), {}, Plot::Series::Style::Dashed};
    Plot::Series annuity{u8text("Аннуитет"), {}, Plot::Series::Style::Dotted};
    Plot::Series sum{u8text("Сумма"), {}, Plot::Series::Style::Solid};
    Plot::Point lowest{0, std::numeric_limits<double>::infinity()};
    for (int t = 20; t <= 200; t += 10) {
        const double x = t;
        const double h = 4000.0 / (1.0 + x / 20.0);
        const double a = 300.0 + 12.0 * x;
        heat.points.push_back({x, h});
        annuity.points.push_back({x, a});
        sum.points.push_back({x, h + a});
        if (h + a < lowest.y)
            lowest = {x, h + a};
    }
    plot.series = {heat, annuity, sum};
    plot.markers.push_back({lowest, u8text("Оптимум")});
    return plot;
}

// The temperature from the medium through two layers to the air, with the layers' boundaries and
// each layer's own limit over its thickness.
inline Plot temperatureProfilePlot()
{
    Plot plot;
    plot.title = u8text("Распределение температуры в изоляции");
    plot.xLabel = u8text("Расстояние от стенки трубы, мм");
    plot.yLabel = u8text("Температура, °C");
    plot.series.push_back(
        {QString(), {{0, 400}, {60, 240}, {110, 45}, {120, 25}}, Plot::Series::Style::Solid});
    plot.guides.push_back({Plot::Guide::Direction::Vertical, 0, u8text("Стенка")});
    plot.guides.push_back({Plot::Guide::Direction::Vertical, 60, u8text("Слой 2")});
    plot.guides.push_back({Plot::Guide::Direction::Vertical, 110, u8text("Поверхность")});
    plot.segments.push_back({{0, 650}, {60, 650}, u8text("Предел слоя 1: 650 °C")});
    plot.segments.push_back({{60, 250}, {110, 250}, u8text("Предел слоя 2: 250 °C")});
    return plot;
}

// Texts longer than a diagram is wide, and large numbers.
inline Plot longTextsPlot()
{
    Plot plot;
    plot.title = u8text("Зависимость температуры наружной поверхности теплоизоляционной конструкции от "
                        "толщины основного слоя");
    plot.xLabel = u8text("Толщина основного теплоизоляционного слоя конструкции, мм");
    plot.yLabel = u8text("Годовые эксплуатационные затраты с учётом капиталовложений, руб./(м·год)");
    Plot::Series curve{u8text("Приведённые годовые затраты на тепловую изоляцию трубопровода"),
                       {},
                       Plot::Series::Style::Solid};
    for (int t = 0; t <= 10; ++t)
        curve.points.push_back({t * 25.0, 1.0e6 + 4.0e5 * std::sin(t / 3.0)});
    plot.series.push_back(curve);
    plot.guides.push_back({Plot::Guide::Direction::Horizontal, 1.2e6,
                           u8text("Нормируемая величина по требованиям техники безопасности")});
    plot.markers.push_back({{125, 1.0e6 + 4.0e5 * std::sin(5 / 3.0)}, u8text("Выбранная толщина 125 мм")});
    return plot;
}

inline std::vector<Plot> samplePlots()
{
    return {surfaceTemperaturePlot(), yearlyCostPlot(), temperatureProfilePlot(), longTextsPlot()};
}

// Lines appended to form until it has as many input and result lines as the longest kind that draws
// a diagram, with long labels and units such as those kinds have.
inline void lengthenLikeAPlottedKind(CalculationWindow& form, int inputs = 21, int results = 9)
{
    auto add = [&form](ParameterLineList& lines, ParameterLineKind kind, int number, const char* label,
                       const char* unit) {
        auto line = std::make_unique<ParameterLine>(&form, kind);
        line->setLabelText(u8text(label) + u' ' + QString::number(number));
        line->setUnitText(u8text(unit));
        line->setEditText(QString::number(1234.5 + number, 'f', 2));
        lines.add(std::move(line));
    };
    for (int i = form.inputLines.count(); i < inputs; ++i)
        add(form.inputLines, lkValue, i, "Максимальная температура применения слоя", "°C");
    for (int i = form.resultLines.count(); i < results; ++i)
        add(form.resultLines, lkResult, i, "Годовые затраты на теплопотери", "руб./(м·год)");
}

} // namespace tervo::test

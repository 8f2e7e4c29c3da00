#include "desktop/CalculationWindowView.h"

#include "config/TextTable.h"
#include "desktop/ParameterLineView.h"
#include "desktop/PlotView.h"
#include "desktop/PocketCalculatorWindow.h"
#include "desktop/Skins.h"
#include "model/CalculationWindow.h"
#include "model/KindLayouts.h"
#include "model/Session.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tervo {

namespace {

const QColor Cream(0xFF, 0xFB, 0xF0);

constexpr int ButtonWidth = 105;
constexpr int ButtonHeight = 26;
constexpr int ButtonTop = 20;
constexpr int PlotMargin = 8;

// A skin is a style sheet over the whole application, with a palette of its own.
bool skinActive()
{
    return !qApp->styleSheet().isEmpty();
}

} // namespace

void execCalculationWindow(CalculationWindow& form, QWidget* parent)
{
    CalculationWindowView view(form, parent);
    view.exec();
}

CalculationWindowView::CalculationWindowView(CalculationWindow& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_form(form)
{
    setObjectName(QStringLiteral("PipeForm"));
    setFixedSize(geometryFor(form.layout()).client);
    setFont(sizedFont(FontSize));
    // Without a skin the window is cream; a skin brings its own window colour.
    if (!skinActive()) {
        QPalette cream = palette();
        cream.setColor(QPalette::Window, Cream);
        setPalette(cream);
    }

    build();

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    m_form.onChange = [this] { refresh(); };
}

CalculationWindowView::~CalculationWindowView()
{
    m_lines.clear();
    m_form.onChange = nullptr;
}

CalculationWindowView::Geometry CalculationWindowView::geometryFor(const KindLayout& layout)
{
    Geometry geometry;
    if (!layout.plotted) {
        const int resultsHeight = ClientHeight - ParametersHeight - ButtonsHeight;
        geometry.client = QSize(ClientWidth, ClientHeight);
        geometry.parameters = QRect(0, 0, ClientWidth, ParametersHeight);
        geometry.results = QRect(0, ParametersHeight, ClientWidth, resultsHeight);
        geometry.buttons = QRect(0, ParametersHeight + resultsHeight, ClientWidth, ButtonsHeight);
        return geometry;
    }
    // Room below the group box caption, then one row each.
    const auto boxHeight = [](int rows) { return FontSize + 12 + rows * PlottedRowHeight; };
    const int resultsHeight = boxHeight(resultRowCount(layout.kind));
    const int columnHeight =
        std::max(boxHeight(inputRowCount(layout.kind)), resultsHeight + PlottedMinimumPlotHeight);
    geometry.client = QSize(2 * ClientWidth, columnHeight + ButtonsHeight);
    geometry.parameters = QRect(0, 0, ClientWidth, columnHeight);
    geometry.results = QRect(ClientWidth, 0, ClientWidth, resultsHeight);
    geometry.plot = QRect(ClientWidth, resultsHeight, ClientWidth, columnHeight - resultsHeight);
    geometry.buttons = QRect(0, columnHeight, 2 * ClientWidth, ButtonsHeight);
    return geometry;
}

void CalculationWindowView::build()
{
    const Geometry geometry = geometryFor(m_form.layout());
    // The rows start just below the caption (their offset is the caption's font size), which needs
    // the frame to run through the middle of the caption as on the classic desktop; styles that put
    // the caption above the frame, or skins with a deep caption margin, would let the first row cut
    // the frame line. A skin keeps its own frame and caption colours; without one the frame is drawn
    // here.
    const int captionMiddle = QFontMetrics(font()).height() / 2;
    const QString groupBoxSheet =
        skinActive()
            ? QStringLiteral("QGroupBox { margin-top: %1px; }"
                             "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; }")
                  .arg(captionMiddle)
            : QStringLiteral(
                  "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: %1px; }"
                  "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                  " left: 8px; padding: 0px 3px; }")
                  .arg(captionMiddle);
    auto groupBox = [&](const char* name, TextId caption, const QRect& place) {
        auto* box = new QGroupBox(tx(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        box->setStyleSheet(groupBoxSheet);
        return box;
    };
    m_parameters = groupBox("GroupBox1", txtParameters, geometry.parameters);
    m_results = groupBox("GroupBox2", txtResults, geometry.results);
    m_buttons = groupBox("GroupBox3", txtCheck, geometry.buttons);

    // Five buttons spread evenly over the bottom panel, left to right in this order.
    const int spacing = (geometry.buttons.width() - 5 * ButtonWidth) / 6;
    int column = 0;
    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, m_buttons);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(spacing + column * (ButtonWidth + spacing), ButtonTop, ButtonWidth, ButtonHeight);
        ++column;
        return b;
    };
    m_calculate = button("Button1", tx(txtCalculate));
    m_help = button("Button2", tx(txtHelp));
    m_calculatorButton = button("sButton1", QStringLiteral("Calculator"));
    m_print = button("Button3", tx(txtPrint));
    m_close = button("Button4", tx(txtClose));
    m_calculate->setDefault(true);
    m_print->setEnabled(false);

    // Below the results, beside the inputs.
    m_plotView = new PlotView(this);
    m_plotView->setGeometry(
        geometry.plot.adjusted(PlotMargin / 2, PlotMargin / 2, -PlotMargin, -PlotMargin / 2));
    m_plotView->hide();

    connect(m_calculate, &QPushButton::clicked, this, [this] { m_form.calculate(); });
    connect(m_help, &QPushButton::clicked, this, [this] { m_form.showHelp(); });
    connect(m_calculatorButton, &QPushButton::clicked, this, &CalculationWindowView::openCalculator);
    connect(m_print, &QPushButton::clicked, this, [this] { m_form.print(); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void CalculationWindowView::showEvent(QShowEvent* event)
{
    if (!m_shown) {
        m_shown = true;
        m_form.show();
        buildLines();
        refresh();
    }
    QDialog::showEvent(event);
}

void CalculationWindowView::buildLines()
{
    const CalcType kind = m_form.kind();
    const int parametersFont = m_parameters->font().pointSize();
    const int offset = parametersFont + 1;
    const RowGrid inputs{RowGrid::gapFor(m_parameters->height(), parametersFont, inputRowCount(kind)),
                         offset};
    const RowGrid results{
        RowGrid::gapFor(m_results->height(), m_results->font().pointSize(), resultRowCount(kind)), offset};

    for (int i = 0; i < m_form.inputLines.count(); ++i) {
        auto view = std::make_unique<ParameterLineView>(m_form.inputLines[i], m_parameters,
                                                        QStringLiteral("ParaLine"), i, inputs);
        view->onHButtonDone = [this] { m_calculate->setFocus(); };
        m_lines.push_back(std::move(view));
    }
    for (int i = 0; i < m_form.resultLines.count(); ++i) {
        m_lines.push_back(std::make_unique<ParameterLineView>(m_form.resultLines[i], m_results,
                                                              QStringLiteral("Result"), i, results));
    }

    // Tab goes through the rows from top to bottom and then along the buttons; the user starts in the
    // first input.
    QList<QWidget*> chain;
    for (const auto& line : m_lines)
        chain += line->focusChain();
    chain += {m_calculate, m_help, m_calculatorButton, m_print, m_close};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    chain.constFirst()->setFocus();
}

void CalculationWindowView::refresh()
{
    setWindowTitle(m_form.caption());
    m_print->setEnabled(m_form.printEnabled());
    // Every change of the window passes here, a new calculation's diagram or the empty one of a
    // reopened window included.
    const bool plotted = m_form.layout().plotted;
    if (plotted)
        m_plotView->setPlot(m_form.plot(), m_form.session().config.FontName);
    m_plotView->setVisible(plotted);
}

PocketCalculatorWindow* CalculationWindowView::calculator() const
{
    return m_calculator;
}

void CalculationWindowView::openCalculator()
{
    if (!m_calculator) {
        m_calculator = new PocketCalculatorWindow(this);
        m_calculator->move(CalculatorLeft, CalculatorTop);
    }
    m_calculator->show();
    m_calculator->raise();
    m_calculator->activateWindow();
}

void CalculationWindowView::keyPressEvent(QKeyEvent* event)
{
    // The window closes through its close button or close box only: an Escape meant for a field must
    // not end the calculation.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CalculationWindowView::done(int result)
{
    if (!m_closed)
        finish();
    QDialog::done(result);
}

void CalculationWindowView::finish()
{
    m_closed = true;
    if (m_calculator)
        m_calculator->close();
    if (!m_shown)
        return;
    // The lines go with close(); their widgets stay on screen until the window is gone, but no longer
    // listen to them.
    m_lines.clear();
    m_form.close();
}

} // namespace tervo

#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QGroupBox;
class QPushButton;

namespace tervo {

class PocketCalculatorWindow;
class ParameterLineView;
class PlotView;
class CalculationWindow;
struct KindLayout;

// Shows the calculation window for form (already constructed for its kind, not yet shown) modally and
// returns once it has closed; the window runs the model's show and close steps.
void execCalculationWindow(CalculationWindow& form, QWidget* parent);

// The calculation window of every kind, bound to its CalculationWindow: the input lines in GroupBox1, the
// result lines in GroupBox2, the buttons in GroupBox3 and, for the kinds that draw one, the diagram in
// PlotView below the results, which then stand right of the inputs. Showing it the first time runs the
// model's show() and builds the lines' widgets; closing it (Button4, the close box) runs close(), which
// writes the inputs back. execCalculationWindow shows it modally; tests may show it like any widget.
class CalculationWindowView : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 632;
    static constexpr int ClientHeight = 606;
    static constexpr int ParametersHeight = 360; // GroupBox1
    static constexpr int ButtonsHeight = 54;     // GroupBox3
    // The kinds that draw a diagram put their results and the diagram in a second column, beside
    // their (longer) list of inputs.
    static constexpr int PlottedRowHeight = 29;
    static constexpr int PlottedMinimumPlotHeight = 270;
    // The font size of the window and its group boxes; the rows are spread below the group box
    // captions with it.
    static constexpr int FontSize = 10;
    static constexpr int CalculatorLeft = 100;
    static constexpr int CalculatorTop = 100;

    explicit CalculationWindowView(CalculationWindow& form, QWidget* parent = nullptr);
    ~CalculationWindowView() override;

    CalculationWindow& form() const { return m_form; }
    bool isClosed() const { return m_closed; }
    // The calculator, once sButton1 has opened it.
    PocketCalculatorWindow* calculator() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the group boxes and the diagram go for the window's kind.
    struct Geometry
    {
        QSize client;
        QRect parameters;
        QRect results;
        QRect buttons;
        QRect plot; // empty for a kind without a diagram
    };
    static Geometry geometryFor(const KindLayout& layout);

    void build();
    void buildLines();
    void refresh();
    void openCalculator();
    void finish();

    CalculationWindow& m_form;
    QGroupBox* m_parameters;
    QGroupBox* m_results;
    QGroupBox* m_buttons;
    QPushButton* m_calculate;
    QPushButton* m_help;
    QPushButton* m_calculatorButton;
    QPushButton* m_print;
    QPushButton* m_close;
    PlotView* m_plotView;
    QPointer<PocketCalculatorWindow> m_calculator;
    std::vector<std::unique_ptr<ParameterLineView>> m_lines;
    bool m_shown = false;
    bool m_closed = false;
};

} // namespace tervo

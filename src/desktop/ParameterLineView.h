#pragma once

#include "model/CalcType.h"
#include "model/ParameterLine.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tervo {

// The rows of a group box: row i has its top at i * (gap + RowHeight) + gap + offset.
struct RowGrid
{
    static constexpr int RowHeight = 26;

    int gap = 0;
    int offset = 0;

    // The gap that spreads rows evenly over a group box of height and font size (truncating, so the
    // last row never runs past the frame).
    static int gapFor(int groupBoxHeight, int groupBoxFontSize, int rows);
    int top(int row) const { return row * (gap + RowHeight) + gap + offset; }
};

// The numbers of rows the window reserves for each kind. They are fixed per kind rather than counted
// from the lines, so that the rows of a kind stand where its users are used to finding them.
int inputRowCount(CalcType kind);
int resultRowCount(CalcType kind);

// The widgets of one ParameterLine on a group box of the calculation window: label, value edit, unit label
// and the line kind's box or button, placed in the line's row. A result field grows to the right for a
// long text as far as its row has room, and beyond that shows the text shortened with the whole text
// as its tooltip (see ElidingLineEdit). The view shows what the line holds (it
// observes it) and hands everything the user does to the line: typed keys pass the line's key filter,
// box choices call the line's choose functions, buttons its click functions.
//
// Every widget is named after the line's place, so tests and the look can find it:
//   "<prefix><index>.Label", ".Edit", ".Unit", ".MaterialBox", ".FlowRateBox", ".MediumBox",
//   ".AlternativesBox", ".PresetBox", ".HButton", ".CO2Button"
// with prefix "ParaLine" for input lines and "Result" for result lines, index the line's position in
// its list (for example "ParaLine3.Edit", "ParaLine5.MaterialBox", "Result2.Edit").
class ParameterLineView : public QObject, public ParameterLineObserver
{
    Q_OBJECT

public:
    static constexpr int LabelLeft = 30;
    static constexpr int LabelFontSize = 11;
    static constexpr int EditFontSize = 10;
    static constexpr int UnitFontSize = 9;
    static constexpr int ButtonFontSize = 9;
    // The smallest size a label shrinks to before it is elided; below it Russian texts become hard
    // to read.
    static constexpr double MinLabelFontSize = 10.0;
    static constexpr double MinBoxFontSize = 9.0;
    // Space kept free between the end of a label and the first control of its row.
    static constexpr int LabelClearance = 8;

    // Creates the parts of the line's kind on host in row index of grid, named with prefix and index,
    // and shows the line's current state. The line must outlive the view or be
    // released after the view's destruction.
    ParameterLineView(ParameterLine& line, QGroupBox* host, const QString& prefix, int index,
                      const RowGrid& grid);
    ~ParameterLineView() override;
    ParameterLineView(const ParameterLineView&) = delete;
    ParameterLineView& operator=(const ParameterLineView&) = delete;

    ParameterLine& line() const { return m_line; }

    // The parts; null where the kind has none.
    QLabel* label() const { return m_label; }
    QLineEdit* edit() const { return m_edit; }
    QLabel* unit() const { return m_unit; }
    QComboBox* materialBox() const { return m_materialBox; }
    QComboBox* flowRateBox() const { return m_flowRateBox; }
    QComboBox* mediumBox() const { return m_mediumBox; }
    QComboBox* presetBox() const { return m_presetBox; }
    QComboBox* alternativesBox() const { return m_alternativesBox; }
    QPushButton* hButton() const { return m_hButton; }
    QPushButton* co2Button() const { return m_co2Button; }

    // The parts the user can tab to, left to right.
    QList<QWidget*> focusChain() const;

    // Called after the h button's click has been handled (the window moves the focus on).
    std::function<void()> onHButtonDone;

    void lineChanged(const ParameterLine& line) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A control of the line on the group box, named "<line>.<part>", in pointSize.
    template <typename Control> Control* makePart(const QString& part, int pointSize);
    QLabel* makeLabel(int fontSize, const QString& part);
    QLineEdit* makeEdit(int left, int width, const QString& part);
    QComboBox* makeBox(int left, int width, const QString& part, void (ParameterLine::*choose)(int));
    QPushButton* makeButton(int width, const QString& part);
    void editTextEdited(const QString& text);

    void refresh();
    void showLabel();
    void fitResultEdit();
    void placeUnit();
    void showColour();
    // How far the alternatives box stands right of its usual place, and is narrower, for what it offers.
    int alternativesShift() const;
    int firstControlLeft() const;

    ParameterLine& m_line;
    QGroupBox* m_host;
    QString m_name;
    int m_top;

    QLabel* m_label = nullptr;
    QLineEdit* m_edit = nullptr;
    QLabel* m_unit = nullptr;
    QComboBox* m_materialBox = nullptr;
    QComboBox* m_flowRateBox = nullptr;
    QComboBox* m_mediumBox = nullptr;
    QComboBox* m_presetBox = nullptr;
    QComboBox* m_alternativesBox = nullptr;
    QPushButton* m_hButton = nullptr;
    QPushButton* m_co2Button = nullptr;
};

} // namespace tervo

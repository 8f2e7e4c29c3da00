/*
 * Builds the CO2 and energy savings window over a Co2Dialog model. It has a panel of editable
 * inputs, a panel of read-only results and a panel of four buttons, and the panels are sized from
 * the row counts of the two row tables. Each row is a label, a NumericEditWidget bound to a
 * NumericEdit member of the model, and a unit. addRows keeps four parallel lists index-aligned,
 * inputs first, so refresh can re-read each label and unit from the model, redraw each field and
 * widen it to fit its figure. The buttons only forward to the model's calculate, help, print and
 * close.
 */
#include "desktop/Co2DialogView.h"

#include "config/TextTable.h"
#include "desktop/ModelDialog.h"
#include "desktop/NumericEditWidget.h"
#include "model/Co2Dialog.h"
#include "model/Session.h"
#include "model/UserInterface.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace tervo {

namespace {

// Rows of the two value panels: label, field and unit side by side.
constexpr int RowSpacing = 32;
constexpr int FirstRowTop = 26;
constexpr int LabelLeft = 14;
constexpr int LabelWidth = 300;
constexpr int FieldLeft = 322;
constexpr int FieldWidth = 110;
constexpr int UnitLeft = 442;
constexpr int UnitWidth = 74;
constexpr int RowHeight = 24;
// A long figure widens its field into the room its unit leaves free; the unit moves along.
constexpr int UnitDistance = UnitLeft - FieldLeft - FieldWidth;
// UnitDistance works out to 442 - 322 - 110 = 10 pixels, and this to 442 + 74 = 516, the right
// edge that a widened field and its moved unit must share.
constexpr int RowRight = UnitLeft + UnitWidth;

// The label and the unit come from the dialog, in the units its fields are in.
struct ValueRow
{
    // label, field and unit are only object names for the three widgets; the texts shown come from
    // the model, looked up through edit, the member that the row's field works on.
    const char* label;
    const char* field;
    NumericEdit Co2Dialog::*edit;
    const char* unit;
};

const ValueRow InputRows[] = {
    {"L7", "sEdit9", &Co2Dialog::heatingDaysEdit, "LUnit7"},
    {"L8", "sEdit15", &Co2Dialog::operatingHoursEdit, "LUnit8"},
    {"L9a", "sNumericEdit1", &Co2Dialog::oilPriceEdit, "LUnit9a"},
    {"L9", "sEdit11", &Co2Dialog::efficiencyEdit, "LUnit9"},
};

// Passed to addRows as read-only; the order here is the order on screen and, after the four
// inputs, the order in the parallel lists.
const ValueRow ResultRows[] = {
    {"L10", "sEdit6", &Co2Dialog::insulatedLossEdit, "LUnit10"},
    {"L11", "sEdit14", &Co2Dialog::bareLossEdit, "LUnit11"},
    {"L12", "sEdit7", &Co2Dialog::savingEdit, "LUnit12"},
    {"L14", "sEdit12", &Co2Dialog::oilSavedEdit, "LUnit14"},
    {"L13", "sEdit8", &Co2Dialog::moneySavedEdit, "LUnit13"},
    {"L15", "sEdit13", &Co2Dialog::co2SavedEdit, "LUnit15"},
};

class Co2DialogView final : public ModelDialog<Co2Dialog>
{
public:
    Co2DialogView(Co2Dialog& dialog, QWidget* parent);

protected:
    void refresh() override;

private:
    QGroupBox* groupBox(const char* name, TextId caption, QRect geometry);
    void addRows(QGroupBox* box, const ValueRow* rows, int count, bool readOnly);
    QPushButton* button(QWidget* parent, const char* name, TextId caption, QRect geometry);
    void fitField(NumericEditWidget* field, QLabel* unit);

    // Parallel lists with one entry per row, appended together by addRows, so index i names the
    // same row in each.
    QList<NumericEdit Co2Dialog::*> m_edits;
    QList<QLabel*> m_labels;
    QList<NumericEditWidget*> m_fields;
    QList<QLabel*> m_units;
    QPushButton* m_print = nullptr;
};

Co2DialogView::Co2DialogView(Co2Dialog& dialog, QWidget* parent)
    : ModelDialog(dialog, QStringLiteral("F_CO2"), QSize(542, 516), false, parent)
{
    setWindowTitle(tx(txtCo2Info));

    constexpr int inputRows = std::size(InputRows);
    constexpr int resultRows = std::size(ResultRows);
    // Four input rows give 26 + 128 + 4 = 158 pixels and six result rows 26 + 192 + 4 = 222, so
    // the results start at 174 and the buttons at 24 + 158 + 222 = 404, leaving the button panel
    // 516 - 8 - 404 = 104 pixels.
    const int inputHeight = FirstRowTop + inputRows * RowSpacing + 4;
    const int resultHeight = FirstRowTop + resultRows * RowSpacing + 4;
    QGroupBox* inputs = groupBox("GroupBox1", txtParameters, {8, 8, 526, inputHeight});
    addRows(inputs, InputRows, inputRows, false);
    QGroupBox* results = groupBox("GroupBox2", txtResults, {8, 16 + inputHeight, 526, resultHeight});
    addRows(results, ResultRows, resultRows, true);
    const int buttonsTop = 24 + inputHeight + resultHeight;
    QGroupBox* buttons = groupBox("GroupBox3", txtCheck, {8, buttonsTop, 526, 516 - 8 - buttonsTop});

    // Four equal buttons across the panel, centred in its height below the caption.
    const int buttonWidth = 116;
    // The integer gap is (526 - 464) / 5 = 12, so the buttons start at 12, 140, 268 and 396 and
    // the last ends at 512; buttonTop is (104 - 30) / 2 + 6 = 43.
    const int gap = (526 - 4 * buttonWidth) / 5;
    const int buttonTop = (buttons->height() - 30) / 2 + 6;
    const auto left = [&](int i) { return gap + i * (buttonWidth + gap); };
    QPushButton* calculate = button(buttons, "Button1", txtCalculate, {left(0), buttonTop, buttonWidth, 30});
    calculate->setDefault(true);
    QPushButton* help = button(buttons, "Button2", txtHelp, {left(1), buttonTop, buttonWidth, 30});
    m_print = button(buttons, "Button3", txtPrint, {left(2), buttonTop, buttonWidth, 30});
    QPushButton* close = button(buttons, "Button4", txtClose, {left(3), buttonTop, buttonWidth, 30});

    connect(calculate, &QPushButton::clicked, this, [this] { model().calculate(); });
    connect(help, &QPushButton::clicked, this, [this] { model().showHelp(); });
    connect(m_print, &QPushButton::clicked, this, [this] { model().print(); });
    connect(close, &QPushButton::clicked, this, [this] { model().close(); });

    // Run once here so the labels, field widths and print button match the model before the window
    // first appears.
    refresh();
}

QGroupBox* Co2DialogView::groupBox(const char* name, TextId caption, QRect geometry)
{
    auto* box = new QGroupBox(tx(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

void Co2DialogView::addRows(QGroupBox* box, const ValueRow* rows, int count, bool readOnly)
{
    UserInterface& ui = model().ui();
    for (int i = 0; i < count; ++i) {
        const ValueRow& row = rows[i];
        const int top = FirstRowTop + i * RowSpacing;
        auto* label = new QLabel(model().label(row.edit), box);
        label->setObjectName(QString::fromLatin1(row.label));
        label->setGeometry(LabelLeft, top, LabelWidth, RowHeight);
        label->setWordWrap(true);
        m_edits.append(row.edit);
        m_labels.append(label);

        // The field is bound to the model's own NumericEdit member, reached through the row's
        // member pointer.
        auto* field = new NumericEditWidget(model().*(row.edit), ui, box);
        field->setObjectName(QString::fromLatin1(row.field));
        field->setGeometry(FieldLeft, top, FieldWidth, RowHeight);
        field->setReadOnly(readOnly);
        m_fields.append(field);

        auto* unit = new QLabel(model().unit(row.edit), box);
        unit->setObjectName(QString::fromLatin1(row.unit));
        unit->setGeometry(UnitLeft, top, UnitWidth, RowHeight);
        m_units.append(unit);
    }
}

QPushButton* Co2DialogView::button(QWidget* parent, const char* name, TextId caption, QRect geometry)
{
    auto* result = new QPushButton(tx(caption), parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    return result;
}

void Co2DialogView::fitField(NumericEditWidget* field, QLabel* unit)
{
    // room is 516 - 10 - 322 = 184 minus the unit's preferred width; a unit of 40 leaves 144. The
    // field never gets narrower than 110, even when room is smaller, so a figure needing 130 gets
    // 130 and one needing 90 keeps 110.
    const int room = RowRight - unit->sizeHint().width() - UnitDistance - FieldLeft;
    const int width = std::max(FieldWidth, std::min(field->widthFor(field->text()), room));
    // Width unchanged: the unit stays where it is and nothing is moved.
    if (field->width() == width)
        return;
    field->resize(width, RowHeight);
    // In the example the unit moves to 322 + 130 + 10 = 462 and takes the rest of the row, 516 -
    // 462 = 54 pixels.
    const int unitLeft = FieldLeft + width + UnitDistance;
    unit->setGeometry(unitLeft, unit->y(), RowRight - unitLeft, RowHeight);
}

void Co2DialogView::refresh()
{
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        // Labels and units are read again on every refresh rather than kept from construction;
        // each field is refreshed before fitField measures its text.
        m_labels[i]->setText(model().label(m_edits[i]));
        m_units[i]->setText(model().unit(m_edits[i]));
        m_fields[i]->refresh();
        fitField(m_fields[i], m_units[i]);
    }
    m_print->setEnabled(model().printEnabled);
}

} // namespace

void execCo2Dialog(Co2Dialog& dialog, QWidget* parent)
{
    Co2DialogView view(dialog, parent);
    view.run();
}

} // namespace tervo

/*
 * Drives the calculation window through its real Qt widgets to check what it shows on opening,
 * where its rows stand, how fields filter keys and pasted text, how results turn grey when stale
 * and white when current, which dialogs it opens, how closing writes inputs back, and how the
 * pocket calculator behaves. PipeFormWindowTest holds a CalcFixture whose session and recording
 * user interface back every CalculationWindow. openWindow builds a model and a view over it, and
 * tests then reach the widgets by object names such as "ParaLine3.Edit" or "Result2.Edit". Dialogs
 * are played by scripts, which must be set on fx.ui before the click that opens them.
 * Parameterised suites repeat checks for each kind, each typed key sequence, each way of closing,
 * each skin and each kind's long results.
 */
#include "desktop/CalculationWindowView.h"
#include "config/TextTable.h"
#include "desktop/ElidingLineEdit.h"
#include "desktop/ParameterLineView.h"
#include "desktop/PocketCalculatorWindow.h"
#include "desktop/Skins.h"
#include "model/CalculationWindow.h"
#include "model/Co2Dialog.h"
#include "model/SurfaceCoefficientDialog.h"
#include "support/CalcFixture.h"
#include "support/Controls.h"
#include "support/ShownText.h"
#include "util/NumberText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace tervo;
using namespace tervo::test;

namespace {

// What a box shows: its selected item, or the line's text while nothing is selected.
QString shownText(const QComboBox& box)
{
    // A box whose currentIndex is -1 shows its placeholder. The material box opens that way, and
    // its prompt is what the "?" entries of Kinds are compared against.
    return box.currentIndex() >= 0 ? box.currentText() : box.placeholderText();
}

// The colour the user sees behind the text of a field (its right end stays free of text).
QColor background(QWidget& widget)
{
    // Sampled 5 pixels in from the right edge at mid-height, where no text reaches. In a
    // 100-pixel-wide field that is pixel (95, height/2).
    return widget.grab().toImage().pixelColor(widget.width() - 5, widget.height() / 2);
}

// A stale result is expected on the palette's Button colour. It is read at call time, so it
// follows whichever skin has been applied.
QColor grey()
{
    return QApplication::palette().color(QPalette::Button);
}

// A calculation window on the real widgets, over a known configuration whose session talks to a
// recording user interface (the dialogs it opens are played by scripts).
class PipeFormWindowTest : public testing::Test
{
protected:
    // Members are destroyed in reverse order: view first, then form, then fx. This keeps the view
    // from outliving the model it was built on, and the model from outliving the session it uses.
    CalcFixture fx;
    std::unique_ptr<CalculationWindow> form;
    std::unique_ptr<CalculationWindowView> view;

    // Each call replaces the window. The old view goes first because it was built over the old
    // form, which the next line destroys.
    CalculationWindowView& openWindow(CalcType kind)
    {
        view.reset();
        form = std::make_unique<CalculationWindow>(fx.session, kind);
        view = std::make_unique<CalculationWindowView>(*form);
        view->show();
        return *view;
    }

    // Each lookup dereferences view, so openWindow must have been called before any of them.
    template <class T> T& get(const QString& name) const { return requireChild<T>(*view, name); }
    QLineEdit& edit(const QString& name) const { return get<QLineEdit>(name); }
    QComboBox& box(const QString& name) const { return get<QComboBox>(name); }
    QPushButton& button(const QString& name) const { return get<QPushButton>(name); }

    // Types keys into a field after selecting what it holds, as a user replacing a value does.
    void typeInto(const QString& name, const QString& keys)
    {
        // Focus and a full selection make the typed keys replace the old value rather than add to
        // it, as they do for a user.
        QLineEdit& field = edit(name);
        field.setFocus();
        field.selectAll();
        typeKeys(field, keys);
    }

    static void typeKeys(QWidget& widget, const QString& keys)
    {
        // ASCII characters go through keyClick with their Latin-1 code. Any other character, such
        // as the Cyrillic letters in "2жб", has no Latin-1 key, so it is sent as an unknown key
        // carrying the character as its text.
        for (const QChar key : keys) {
            if (key.unicode() < 128)
                QTest::keyClick(&widget, key.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(key), Qt::NoModifier);
        }
    }

    // Chooses an item from the box's list with the keyboard.
    void pick(const QString& name, int index)
    {
        // The choice is made in the popup and committed with Return, so the box reacts as it does
        // to a user's choice rather than to a programmatic setCurrentIndex.
        QComboBox& target = box(name);
        target.showPopup();
        QAbstractItemView* list = target.view();
        list->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }

    void pressEnterIn(const QString& name) { QTest::keyClick(&edit(name), Qt::Key_Return); }

    // Every visible part of the panel stands inside its frame, clear of the caption and of every
    // other part.
    static void expectNoOverlap(const QGroupBox& panel)
    {
        // The option is filled as the style fills it when it paints the panel, so the rectangles
        // below match what is drawn.
        QStyleOptionGroupBox option;
        option.initFrom(&panel);
        option.text = panel.title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QStyle* style = panel.style();
        const QRect caption =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &panel);
        // Inside the frame lines (up to three pixels at the top in some skins).
        const QRect inside =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &panel)
                .adjusted(2, 4, -2, -2);
        std::vector<QWidget*> parts;
        // Only direct children count, and isVisibleTo skips hidden parts, such as a CO2 button
        // before a calculation.
        for (QWidget* child : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(&panel))
                parts.push_back(child);
        }
        // Without any parts, every check below would pass on nothing.
        ASSERT_FALSE(parts.empty());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const QRect a = parts[i]->geometry();
            const std::string name = parts[i]->objectName().toStdString();
            EXPECT_TRUE(inside.contains(a))
                << name << " outside the frame of " << panel.objectName().toStdString();
            EXPECT_FALSE(a.intersects(caption)) << name;
            // Each pair is compared once, with j starting after i.
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(a.intersects(parts[j]->geometry()))
                    << name << " / " << parts[j]->objectName().toStdString();
        }
    }

    // Returns one text per input line, in line order. A line that has a "ParaLine<i>.MaterialBox"
    // child gives that box's shown text; every other line gives its edit's text.
    QStringList shownInputs() const
    {
        QStringList texts;
        for (int i = 0; i < form->inputLines.count(); ++i) {
            const QString prefix = QStringLiteral("ParaLine%1.").arg(i);
            if (auto* material = view->findChild<QComboBox*>(prefix + QStringLiteral("MaterialBox")))
                texts << shownText(*material);
            else
                texts << edit(prefix + QStringLiteral("Edit")).text();
        }
        return texts;
    }
};

// One kind under test, with the texts its input rows show on a fresh start.
struct KindRow
{
    const char* name;
    CalcType kind;
    std::vector<const char*> inputs; // "?" stands for the material box asking for a choice
};

// The rows follow the order of the row-count lists in PlacesTheRowsWithoutOverlap, which are
// indexed by each kind's integer value. Their input counts match those lists: 6, 6, 8, 10, 11, 5,
// 7 and 5.
const KindRow Kinds[] = {
    {"CondensationPipe", ctCondensationPipe, {"25.00", "-5.00", "25.400", "?", "9.000", "60.00"}},
    {"SurfaceTempPipe", ctSurfaceTempPipe, {"25.00", "-5.00", "25.400", "10.000", "?", "9.000"}},
    {"HeatLossPipe", ctHeatLossPipe, {"25.00", "-5.00", "25.400", "10.000", "1.000", "?", "9.000", "0.500"}},
    {"TempDropPipe",
     ctTempDropPipe,
     {"25.00", "-5.00", "1000.00", "4180.00", "0.20", "25.400", "10.000", "1.00", "?", "9.000"}},
    {"FreezePipe",
     ctFreezePipe,
     {"25.00", "-5.00", "1000.00", "4180.00", "0.00", "335.00", "20", "25.400", "10.000", "?", "9.000"}},
    {"CondensationSheet", ctCondensationSheet, {"25.00", "-5.00", "?", "9.000", "60.00"}},
    {"HeatLossSheet", ctHeatLossSheet, {"25.00", "-5.00", "10.000", "1.000", "?", "9.000", "0.500"}},
    {"SurfaceTempSheet", ctSurfaceTempSheet, {"25.00", "-5.00", "10.000", "?", "9.000"}},
};

class PipeFormKindTest : public PipeFormWindowTest, public testing::WithParamInterface<KindRow>
{
};

// A fresh start shows every kind with the defaults in the kind's formats, empty results and printing
// disabled, in the fixed window with its three panels and five buttons.
TEST_P(PipeFormKindTest, OpensWithTheDefaults)
{
    const KindRow& row = GetParam();
    CalculationWindowView& window = openWindow(row.kind);

    // Every kind opens the same "PipeForm" window; only its title and rows differ.
    EXPECT_EQ(window.objectName(), QStringLiteral("PipeForm"));
    EXPECT_EQ(window.size(), QSize(632, 606));
    // Equal minimum and maximum sizes make the window fixed at 632 by 606.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), tx(kindLayout(row.kind).title));

    QStringList expected;
    // A "?" entry becomes the translated prompt; every other entry is taken as a literal, already
    // formatted default.
    for (const char* text : row.inputs)
        expected << (QByteArray(text) == "?" ? tx(txtSelect) : QString::fromUtf8(text));
    EXPECT_EQ(shownInputs(), expected);
    // On opening, an alternatives box has no items and every other result field is empty.
    for (int i = 0; i < form->resultLines.count(); ++i) {
        const QString prefix = QStringLiteral("Result%1.").arg(i);
        if (auto* alternatives = view->findChild<QComboBox*>(prefix + QStringLiteral("AlternativesBox"))) {
            EXPECT_EQ(alternatives->count(), 0);
        } else {
            EXPECT_TRUE(edit(prefix + QStringLiteral("Edit")).text().isEmpty()) << i;
        }
    }
    // Expects one line edit per input and result line, minus one for the material line, which uses
    // a box. The three kinds named here have one more line without an edit, and the bool adds 1
    // for them. With 8 inputs and 6 results, for example, the count comes to 8 + 6 − 1 − 1 = 12.
    EXPECT_EQ(view->findChildren<QLineEdit*>().size(),
              form->inputLines.count() + form->resultLines.count() - 1 /* material */ -
                  (row.kind == ctFreezePipe || row.kind == ctHeatLossPipe || row.kind == ctHeatLossSheet));
    // The CO2 button exists only in some kinds, and before any calculation it stays hidden.
    if (auto* co2 = view->findChild<QPushButton*>(QStringLiteral("Result3.CO2Button"))) {
        EXPECT_FALSE(co2->isVisible());
    }

    // The three panels are stacked full width, and their heights 360 + 192 + 54 add up to the
    // window's 606.
    const struct
    {
        const char* name;
        TextId caption;
        QRect geometry;
    } panels[] = {{"GroupBox1", txtParameters, {0, 0, 632, 360}},
                  {"GroupBox2", txtResults, {0, 360, 632, 192}},
                  {"GroupBox3", txtCheck, {0, 552, 632, 54}}};
    for (const auto& panel : panels) {
        const auto& groupBox = get<QGroupBox>(QString::fromLatin1(panel.name));
        EXPECT_EQ(groupBox.title(), tx(panel.caption));
        EXPECT_EQ(groupBox.geometry(), panel.geometry);
    }
    const struct
    {
        const char* name;
        QString caption;
    } buttons[] = {{"Button1", tx(txtCalculate)},
                   {"Button2", tx(txtHelp)},
                   {"sButton1", QStringLiteral("Calculator")},
                   {"Button3", tx(txtPrint)},
                   {"Button4", tx(txtClose)}};
    // Starting at -1 and requiring a strictly larger x proves the five buttons stand left to right
    // in the listed order.
    int left = -1;
    for (const auto& b : buttons) {
        const QPushButton& control = button(QString::fromLatin1(b.name));
        EXPECT_EQ(control.text(), b.caption);
        EXPECT_GT(control.x(), left) << b.name;
        left = control.x();
    }
    EXPECT_TRUE(button(QStringLiteral("Button1")).isDefault());
    // Printing needs a result, and none exists yet.
    EXPECT_FALSE(button(QStringLiteral("Button3")).isEnabled());
    EXPECT_TRUE(fx.ui.messages.isEmpty());
}

// Rows stand where the placement rules put them, and nothing on a panel overlaps anything else or
// its caption; a label too long for its row keeps its whole text in the tooltip.
TEST_P(PipeFormKindTest, PlacesTheRowsWithoutOverlap)
{
    const CalcType kind = GetParam().kind;
    // A hot medium, so that the heat-loss kinds show their CO2 button after the calculation.
    fx.session.values.MediumTemp = 70;
    fx.session.values.MaterialIndex = CalcFixture::Foam;
    openWindow(kind);
    const auto& parameters = get<QGroupBox>(QStringLiteral("GroupBox1"));
    const auto& results = get<QGroupBox>(QStringLiteral("GroupBox2"));
    // The panel's point size plus one stands for the height of its caption above the first row.
    const int fontSize = parameters.font().pointSize();
    const int offset = fontSize + 1;
    // Each list holds one entry per kind, indexed by the kind's integer value. The input counts
    // equal the Kinds rows' input counts.
    const int inputRows = QList<int>{6, 6, 8, 10, 11, 5, 7, 5}.at(static_cast<int>(kind));
    const int resultRows = QList<int>{3, 2, 6, 3, 2, 3, 6, 2}.at(static_cast<int>(kind));
    // The panel height, less the caption and rows of 26 pixels, is shared among rows + 1 equal
    // gaps, with integer division. With point size 9 and 8 inputs, the gap is (360 − 10 − 208) / 9
    // = 15. Row 0 then stands at 15 + 10 = 25, and row 1 at 41 + 25 = 66.
    const int gP = (360 - fontSize - 1 - inputRows * 26) / (inputRows + 1);
    // The same rule for the results panel. With point size 9 and 6 results, the gap is (192 − 10 −
    // 156) / 7 = 3, so row 0 stands at 13.
    const int gR = (192 - results.font().pointSize() - 1 - resultRows * 26) / (resultRows + 1);

    // Within a row, the label stands 30 pixels in and 2 down, the unit 4 down, and every control
    // at the row's top.
    auto checkRow = [&](const QString& prefix, const ParameterLine& line, int top) {
        const auto& label = get<QLabel>(prefix + QStringLiteral("Label"));
        EXPECT_EQ(label.pos(), QPoint(30, top + 2)) << prefix.toStdString();
        // A label whose shown text differs from the line's full text has been shortened, and its
        // tooltip must carry the whole text.
        if (label.text() != line.labelText()) {
            EXPECT_EQ(label.toolTip(), line.labelText()) << prefix.toStdString();
        }
        if (auto* unit = view->findChild<QLabel*>(prefix + QStringLiteral("Unit"))) {
            EXPECT_EQ(unit->y(), top + 4) << prefix.toStdString();
        }
        // Each row has only some of these parts; the ones that are absent are skipped.
        for (const char* part :
             {"Edit", "MaterialBox", "FlowRateBox", "MediumBox", "AlternativesBox", "HButton"}) {
            if (auto* control = view->findChild<QWidget*>(prefix + QString::fromLatin1(part))) {
                EXPECT_EQ(control->y(), top) << prefix.toStdString() << part;
            }
        }
    };
    for (int i = 0; i < form->inputLines.count(); ++i)
        checkRow(QStringLiteral("ParaLine%1.").arg(i), form->inputLines[i], i * (gP + 26) + gP + offset);
    for (int i = 0; i < form->resultLines.count(); ++i)
        checkRow(QStringLiteral("Result%1.").arg(i), form->resultLines[i], i * (gR + 26) + gR + offset);

    // The results panel is checked both before and after the calculation, because the CO2 button
    // appears only after it.
    expectNoOverlap(parameters);
    expectNoOverlap(results);
    QTest::mouseClick(&button(QStringLiteral("Button1")), Qt::LeftButton);
    if (kind == ctHeatLossPipe || kind == ctHeatLossSheet) {
        ASSERT_TRUE(button(QStringLiteral("Result3.CO2Button")).isVisible())
            << fx.ui.texts().join(u'\n').toStdString();
    }
    expectNoOverlap(results);
}

// Each instance is named after its KindRow, for readable test names.
INSTANTIATE_TEST_SUITE_P(Kinds, PipeFormKindTest, testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipeFormWindowTest, EnterCalculatesAndAnEditTurnsTheResultsGrey)
{
    openWindow(ctSurfaceTempSheet);
    // Without a material the calculation is refused and printing stays off.
    pressEnterIn(QStringLiteral("ParaLine0.Edit"));
    // Enter in any input calculates. Without a material, the only message recorded is the request
    // to select one.
    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgSelectMaterial)});
    EXPECT_FALSE(button(QStringLiteral("Button3")).isEnabled());

    pick(QStringLiteral("ParaLine3.MaterialBox"), CalcFixture::Foam);
    EXPECT_EQ(shownText(box(QStringLiteral("ParaLine3.MaterialBox"))), QStringLiteral("Foam"));
    pressEnterIn(QStringLiteral("ParaLine1.Edit"));
    // Still a single message: the earlier refusal. The successful calculation adds none.
    ASSERT_EQ(fx.ui.messages.size(), 1) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(button(QStringLiteral("Button3")).isEnabled());
    for (const char* name : {"Result0.Edit", "Result1.Edit"}) {
        QLineEdit& result = edit(QString::fromLatin1(name));
        EXPECT_FALSE(result.text().isEmpty()) << name;
        EXPECT_TRUE(result.isReadOnly()) << name;
        // Current results are read-only and drawn on white.
        EXPECT_EQ(background(result), QColor(Qt::white)) << name;
    }
    EXPECT_EQ(edit(QStringLiteral("Result1.Edit")).text(), form->result(txtSurfaceTemp).editText());

    // Editing an input turns the old results grey, yet printing stays enabled.
    typeInto(QStringLiteral("ParaLine0.Edit"), QStringLiteral("26"));
    for (const char* name : {"Result0.Edit", "Result1.Edit"})
        EXPECT_EQ(background(edit(QString::fromLatin1(name))), grey()) << name;
    EXPECT_TRUE(button(QStringLiteral("Button3")).isEnabled());

    // The calculate button itself does the same as Enter.
    QTest::mouseClick(&button(QStringLiteral("Button1")), Qt::LeftButton);
    EXPECT_EQ(background(edit(QStringLiteral("Result1.Edit"))), QColor(Qt::white));
    // After the second calculation, the report holds exactly four lines.
    EXPECT_EQ(form->reportLines.size(), 4);
}

// A field that holds no number when calculate is pressed is named in the message by its label and
// unit as the window shows them.
TEST_F(PipeFormWindowTest, FieldWithoutANumberIsNamedInTheMessage)
{
    openWindow(ctTempDropPipe);
    pick(QStringLiteral("ParaLine8.MaterialBox"), CalcFixture::Foam);
    // The density line beside the medium box takes any key.
    typeInto(QStringLiteral("ParaLine2.Edit"), QStringLiteral("abc"));
    QTest::mouseClick(&button(QStringLiteral("Button1")), Qt::LeftButton);
    // The label and unit exactly as shown, joined the way the error message names the field.
    const QString shown = get<QLabel>(QStringLiteral("ParaLine2.Label")).text().trimmed() +
                          QStringLiteral(", ") + get<QLabel>(QStringLiteral("ParaLine2.Unit")).text();
    EXPECT_EQ(shown, QString::fromUtf8("Плотность среды, кг/м3"));
    EXPECT_EQ(fx.ui.texts(), QStringList{QString::fromUtf8(
                                 "Ошибка вычисления! Поле «Плотность среды, кг/м3»: «abc» — не число.")});
    EXPECT_FALSE(button(QStringLiteral("Button3")).isEnabled());

    // The recorded messages are cleared so that the next check sees only the second error.
    fx.ui.clear();
    typeInto(QStringLiteral("ParaLine2.Edit"), QStringLiteral("1000"));
    QLineEdit& ambient = edit(QStringLiteral("ParaLine0.Edit"));
    ambient.setFocus();
    ambient.selectAll();
    // Backspace over a full selection empties the field. An empty field is also not a number, and
    // the message then quotes it as «».
    QTest::keyClick(&ambient, Qt::Key_Backspace);
    ASSERT_TRUE(ambient.text().isEmpty());
    QTest::mouseClick(&button(QStringLiteral("Button1")), Qt::LeftButton);
    EXPECT_EQ(fx.ui.texts(),
              QStringList{QString::fromUtf8(
                  "Ошибка вычисления! Поле «Температура окружающей среды, °C»: «» — не число.")});
}

// name is the test's name, field the edit's object name, keys what is typed, and shown what the
// field must end up holding.
struct TypingRow
{
    const char* name;
    const char* field;
    const char* keys;
    const char* shown;
};

class PipeFormTypingTest : public PipeFormWindowTest, public testing::WithParamInterface<TypingRow>
{
};

// Keys pass the line's key filter: the field shows, and the line holds, only what can be a number.
TEST_P(PipeFormTypingTest, FieldsTakeOnlyNumberKeys)
{
    openWindow(ctHeatLossPipe);
    const QString field = QString::fromLatin1(GetParam().field);
    typeInto(field, QString::fromUtf8(GetParam().keys));
    EXPECT_EQ(edit(field).text(), QString::fromUtf8(GetParam().shown));
    // "ParaLine" is 8 characters, so the character at index 8 is the line number. Only
    // single-digit line numbers work this way.
    const int line = field.mid(8, 1).toInt();
    EXPECT_EQ(form->inputLines[line].editText(), QString::fromUtf8(GetParam().shown));
}

// All rows run in a HeatLossPipe window; ParaLine6 there is the line with the h button. Only
// single keys are filtered, so "1..2" passes as typed.
INSTANTIATE_TEST_SUITE_P(Keys, PipeFormTypingTest,
                         testing::Values(TypingRow{"CommaBecomesPoint", "ParaLine0.Edit", "1,5", "1.5"},
                                         TypingRow{"LettersNeverAppear", "ParaLine1.Edit", "1a2b", "12"},
                                         TypingRow{"SpaceAndPlusDiscarded", "ParaLine2.Edit", " +3", "3"},
                                         TypingRow{"SeveralPointsAccepted", "ParaLine3.Edit", "1..2", "1..2"},
                                         TypingRow{"Minus", "ParaLine1.Edit", "-4", "-4"},
                                         TypingRow{"CyrillicDiscarded", "ParaLine4.Edit", "2жб", "2"},
                                         TypingRow{"HLineFiltersToo", "ParaLine6.Edit", "12,5x", "12.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipeFormWindowTest, PastedTextIsFilteredAndBoxesTakeNoTyping)
{
    openWindow(ctTempDropPipe);
    // The pasted "ab7,25 c" must arrive as "7.25": letters and spaces are dropped, and the comma
    // becomes a point.
    QGuiApplication::clipboard()->setText(QStringLiteral("ab7,25 c"));
    QLineEdit& ambient = edit(QStringLiteral("ParaLine0.Edit"));
    ambient.setFocus();
    ambient.selectAll();
    QTest::keyClick(&ambient, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ambient.text(), QStringLiteral("7.25"));
    EXPECT_EQ(form->input(&CurrentValues::AmbientTemp).editText(), QStringLiteral("7.25"));

    // Keys typed into the three boxes change nothing they show. The material box is still
    // unselected afterwards, with index -1.
    for (const char* name : {"ParaLine8.MaterialBox", "ParaLine2.MediumBox", "ParaLine4.FlowRateBox"}) {
        QComboBox& target = box(QString::fromLatin1(name));
        const QString before = shownText(target);
        typeKeys(target, QStringLiteral("Wgl ж"));
        EXPECT_EQ(shownText(target), before) << name;
    }
    EXPECT_EQ(form->inputOfKind(lkMaterial).materialIndex(), -1);
}

TEST_F(PipeFormWindowTest, MediumChoiceFillsThePresets)
{
    openWindow(ctFreezePipe);
    EXPECT_EQ(shownText(box(QStringLiteral("ParaLine2.MediumBox"))), QStringLiteral("Water"));
    // Choosing the second medium overwrites the four preset lines that follow the medium box, and
    // the session's current medium as well.
    pick(QStringLiteral("ParaLine2.MediumBox"), 1);
    EXPECT_EQ(shownText(box(QStringLiteral("ParaLine2.MediumBox"))), QStringLiteral("Glycol"));
    EXPECT_EQ(shownInputs().mid(2, 4), (QStringList{QStringLiteral("1040.00"), QStringLiteral("3700.00"),
                                                    QStringLiteral("-14.00"), QStringLiteral("250.00")}));
    EXPECT_EQ(fx.session.CurrentMedium->Density, 1040.0);
}

TEST_F(PipeFormWindowTest, TabGoesAlongTheRowsFromTheFirstInput)
{
    openWindow(ctTempDropPipe);
    // On opening, focus starts on the first input.
    EXPECT_EQ(view->focusWidget(), &edit(QStringLiteral("ParaLine0.Edit")));
    // Each box comes before the edit of its own row in the tab order.
    const char* expected[] = {"ParaLine1.Edit", "ParaLine2.MediumBox",   "ParaLine2.Edit",
                              "ParaLine3.Edit", "ParaLine4.FlowRateBox", "ParaLine4.Edit"};
    for (const char* name : expected) {
        QTest::keyClick(view->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(view->focusWidget()->objectName(), QString::fromLatin1(name));
    }
    // From the last result, Tab leaves the panels for the calculate button.
    edit(QStringLiteral("Result2.Edit")).setFocus();
    QTest::keyClick(&edit(QStringLiteral("Result2.Edit")), Qt::Key_Tab);
    EXPECT_EQ(view->focusWidget(), &button(QStringLiteral("Button1")));
}

TEST_F(PipeFormWindowTest, FlowUnitsAreOfferedInTheirOrder)
{
    // The stored unit index selects the fourth unit when the window opens.
    fx.session.values.FlowUnitIndex = 3;
    openWindow(ctTempDropPipe);
    QComboBox& units = box(QStringLiteral("ParaLine4.FlowRateBox"));
    ASSERT_EQ(units.count(), 4);
    EXPECT_EQ(units.itemText(0), QStringLiteral("m/s"));
    EXPECT_EQ(shownText(units), QStringLiteral("gal/min"));
    pick(QStringLiteral("ParaLine4.FlowRateBox"), 1);
    EXPECT_EQ(form->inputOfKind(lkFlowRate).flowRateIndex(), 1);
}

TEST_F(PipeFormWindowTest, UserDefinedMaterialOpensTheConductivityDialog)
{
    // The script must be in place before the pick, because the pick opens the dialog. The comma in
    // "0,04" is read as 0.04.
    fx.ui.thermalConductivityScript = [](ConductivityDialog& dialog) {
        dialog.conductivityText = QStringLiteral("0,04");
        dialog.confirm();
    };
    openWindow(ctSurfaceTempPipe);
    pick(QStringLiteral("ParaLine4.MaterialBox"), CalcFixture::UserDefined);
    EXPECT_EQ(fx.ui.thermalConductivityDialogs, 1);
    EXPECT_EQ(fx.session.values.UserConductivity, 0.04);
    EXPECT_EQ(shownText(box(QStringLiteral("ParaLine4.MaterialBox"))), tx(txtConductivity));
}

TEST_F(PipeFormWindowTest, HButtonWritesTheDialogsHBackAndFocusesCalculate)
{
    openWindow(ctHeatLossPipe);
    pick(QStringLiteral("ParaLine5.MaterialBox"), CalcFixture::Foam);
    // The dialog is played in this order: outside, cladding 2, wind speed 3, then compute and
    // close.
    fx.ui.surfaceCoefficientScript = [](SurfaceCoefficientDialog& dialog) {
        dialog.selectOutside();
        dialog.chooseCladding(2);
        dialog.windSpeedText = QStringLiteral("3");
        dialog.computeAndClose();
    };
    QPushButton& h = button(QStringLiteral("ParaLine6.HButton"));
    EXPECT_EQ(h.text(), tx(txtCalculateH));
    EXPECT_EQ(h.width(), 90);
    QTest::mouseClick(&h, Qt::LeftButton);
    EXPECT_EQ(fx.ui.surfaceCoefficientDialogs, 1);
    const QString written = edit(QStringLiteral("ParaLine6.Edit")).text();
    // The dialog's result is written back in "#0.000" format and differs from the default 9.000.
    EXPECT_EQ(written, formatNumber("#0.000", fx.session.values.SurfaceCoeff));
    EXPECT_NE(written, QStringLiteral("9.000"));
    // The session remembers that h came from the dialog, together with the cladding chosen there.
    EXPECT_TRUE(fx.session.SurfaceCoeffFromDialog);
    EXPECT_EQ(fx.session.CladdingChoice, 2);
    EXPECT_EQ(view->focusWidget(), &button(QStringLiteral("Button1")));
    // Editing h by hand forgets where it came from.
    typeInto(QStringLiteral("ParaLine6.Edit"), QStringLiteral("8"));
    EXPECT_FALSE(fx.session.SurfaceCoeffFromDialog);
}

TEST_F(PipeFormWindowTest, Co2ButtonOfAHotMediumPutsTheDialogsFiguresIntoTheReportRow)
{
    openWindow(ctHeatLossPipe);
    pick(QStringLiteral("ParaLine5.MaterialBox"), CalcFixture::Foam);
    // The button is looked up before the calculation, while it is still hidden.
    QPushButton& co2 = button(QStringLiteral("Result3.CO2Button"));
    // A cold medium gains heat: there is nothing to save, the button stays hidden.
    pressEnterIn(QStringLiteral("ParaLine0.Edit"));
    EXPECT_FALSE(co2.isVisible());

    typeInto(QStringLiteral("ParaLine1.Edit"), QStringLiteral("70"));
    pressEnterIn(QStringLiteral("ParaLine1.Edit"));
    ASSERT_TRUE(co2.isVisible()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(co2.text(), tx(txtCo2Info));
    const QLabel& unit = get<QLabel>(QStringLiteral("Result3.Unit"));
    // The button stands 25 pixels to the right of the end of its row's unit label.
    EXPECT_EQ(co2.x(), unit.x() + unit.width() + 25);

    QStringList figures;
    // The script fills in the heating days, calculates, and keeps the three figures the dialog
    // shows before it closes.
    fx.ui.co2Script = [&](Co2Dialog& dialog) {
        dialog.heatingDaysEdit.setText(QStringLiteral("200"));
        dialog.calculate();
        figures = {dialog.oilSavedEdit.text(), dialog.moneySavedEdit.text(), dialog.co2SavedEdit.text()};
        dialog.close();
    };
    QTest::mouseClick(&co2, Qt::LeftButton);
    EXPECT_EQ(fx.ui.co2Dialogs, 1);
    ASSERT_EQ(figures.size(), 3);
    EXPECT_NE(figures[0], QStringLiteral("0"));
    // The last report line ends with the dialog's inputs and its three computed figures, separated
    // by tabs and followed by a trailing tab.
    EXPECT_TRUE(form->reportLines.last().endsWith(QStringLiteral("200\t16.0\t0.90\t80.0\t") +
                                                  figures.join(u'\t') + u'\t'))
        << form->reportLines.last().toStdString();
}

TEST_F(PipeFormWindowTest, AlternativeThicknessRecalculates)
{
    openWindow(ctHeatLossSheet);
    QComboBox& alternatives = box(QStringLiteral("Result5.AlternativesBox"));
    // The sheet's alternatives box is 90 wide at x 410, so it ends at 500.
    EXPECT_EQ(alternatives.geometry().left(), 410);
    EXPECT_EQ(alternatives.width(), 90);
    pick(QStringLiteral("ParaLine4.MaterialBox"), CalcFixture::Wool);
    pressEnterIn(QStringLiteral("ParaLine0.Edit"));
    // A calculation fills the box with more than four choices but selects none, so the prompt
    // shows.
    ASSERT_GT(alternatives.count(), 4);
    EXPECT_EQ(shownText(alternatives), tx(txtSelect));
    // The style may shade a box's colour, so the box is compared with itself: below its text, it
    // is darker when stale than when current.
    auto boxShade = [&] {
        return alternatives.grab().toImage().pixelColor(alternatives.width() / 2, alternatives.height() - 4);
    };
    const QColor current = boxShade();
    // A current box is nearly white below its text, at lightness 245 or more.
    EXPECT_GE(current.lightness(), 245);
    const QString before = edit(QStringLiteral("Result2.Edit")).text();
    typeInto(QStringLiteral("ParaLine0.Edit"), QStringLiteral("20"));
    EXPECT_LT(boxShade().lightness(), current.lightness());
    // Choosing the fifth alternative writes it, with ".000" appended, into the third input and
    // recalculates. The result changes, its field turns white again, and the box's shade returns
    // to its current colour.
    pick(QStringLiteral("Result5.AlternativesBox"), 4);
    EXPECT_EQ(edit(QStringLiteral("ParaLine2.Edit")).text(),
              alternatives.itemText(4) + QStringLiteral(".000"));
    EXPECT_NE(edit(QStringLiteral("Result2.Edit")).text(), before);
    EXPECT_EQ(background(edit(QStringLiteral("Result2.Edit"))), QColor(Qt::white));
    EXPECT_EQ(boxShade(), current);
}

// The freezing times are a table to read: their box stands in the usual place, at its full width.
TEST_F(PipeFormWindowTest, FreezeTimeTableStandsInItsUsualPlace)
{
    // This box starts 60 pixels further left and is 150 wide, so it ends at 500, as the sheet's
    // 90-wide box at 410 does.
    openWindow(ctFreezePipe);
    const int line = form->layout().resultOfLabel(txtAltFreezeTime);
    QComboBox& alternatives = box(QStringLiteral("Result%1.AlternativesBox").arg(line));
    EXPECT_EQ(alternatives.geometry().left(), 350);
    EXPECT_EQ(alternatives.width(), 150);
}

// One way of closing the window, which names the test instance.
struct CloseRow
{
    const char* name;
    bool closeBox; // otherwise Button4
};

class PipeFormCloseTest : public PipeFormWindowTest, public testing::WithParamInterface<CloseRow>
{
};

// Closing writes the inputs back, and the next window, of another kind, starts from them.
TEST_P(PipeFormCloseTest, WritesBackForTheNextWindow)
{
    CalculationWindowView& sheet = openWindow(ctHeatLossSheet);
    // The comma in "18,5" is taken as a decimal point, so the session gets 18.5.
    typeInto(QStringLiteral("ParaLine0.Edit"), QStringLiteral("18,5"));
    typeInto(QStringLiteral("ParaLine2.Edit"), QStringLiteral("32"));
    pick(QStringLiteral("ParaLine4.MaterialBox"), CalcFixture::Wool);
    // Escape is not a way out.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    ASSERT_TRUE(sheet.isVisible());
    if (GetParam().closeBox)
        sheet.close();
    else
        QTest::mouseClick(&button(QStringLiteral("Button4")), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_TRUE(sheet.isClosed());
    // Closing empties the model's input lines once their values are written back.
    EXPECT_EQ(form->inputLines.count(), 0);
    EXPECT_EQ(fx.session.values.AmbientTemp, 18.5);
    EXPECT_EQ(fx.session.values.MaterialIndex, CalcFixture::Wool);

    // The next window is of another kind. It shows the written values in its own formats: 18.50
    // for the ambient temperature, and 32.000 in its fourth row for the value typed into the
    // sheet's third.
    openWindow(ctSurfaceTempPipe);
    EXPECT_EQ(edit(QStringLiteral("ParaLine0.Edit")).text(), QStringLiteral("18.50"));
    EXPECT_EQ(edit(QStringLiteral("ParaLine3.Edit")).text(), QStringLiteral("32.000"));
    EXPECT_EQ(shownText(box(QStringLiteral("ParaLine4.MaterialBox"))), QStringLiteral("Wool"));
}

INSTANTIATE_TEST_SUITE_P(Ways, PipeFormCloseTest,
                         testing::Values(CloseRow{"Button4", false}, CloseRow{"CloseBox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The modal way the main window uses: shown, built, calculated and closed inside exec.
TEST_F(PipeFormWindowTest, ExecCalculationWindowRunsShowAndClose)
{
    fx.session.values.MaterialIndex = CalcFixture::Wool;
    // Only the model is built here; execCalculationWindow builds and shows the view itself.
    CalculationWindow modal(fx.session, ctSurfaceTempPipe);
    bool seen = false;
    // exec blocks, so the window is driven from a zero-delay timer that fires once the modal loop
    // is running. The click on Button4 ends the loop.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<CalculationWindowView*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = true;
        EXPECT_TRUE(window->isModal());
        auto* ambient = window->findChild<QLineEdit*>(QStringLiteral("ParaLine0.Edit"));
        ASSERT_NE(ambient, nullptr);
        ambient->selectAll();
        QTest::keyClicks(ambient, QStringLiteral("31,5"));
        QTest::keyClick(ambient, Qt::Key_Return);
        EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("Button3"))->isEnabled());
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
    });
    execCalculationWindow(modal, nullptr);
    EXPECT_TRUE(seen);
    // After exec returns, the typed value is in the session and the input lines have been emptied.
    EXPECT_EQ(fx.session.values.AmbientTemp, 31.5);
    EXPECT_EQ(modal.inputLines.count(), 0);
    EXPECT_FALSE(modal.onChange);
}

TEST_F(PipeFormWindowTest, HelpButtonShowsTheKindsExplanation)
{
    openWindow(ctFreezePipe);
    QTest::mouseClick(&button(QStringLiteral("Button2")), Qt::LeftButton);
    // The recording user interface receives exactly the kind's explanation.
    EXPECT_EQ(fx.ui.helpTexts, QStringList{tx(txtInfoFreezePipe)});
}

TEST_F(PipeFormWindowTest, CalculatorComputesAndCopies)
{
    openWindow(ctHeatLossPipe);
    QTest::mouseClick(&button(QStringLiteral("sButton1")), Qt::LeftButton);
    PocketCalculatorWindow* calculator = view->calculator();
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());
    EXPECT_EQ(calculator->objectName(), QStringLiteral("sCalculator1"));
    // The calculator opens at (100,100) under the name "sCalculator1".
    EXPECT_EQ(calculator->pos(), QPoint(100, 100));
    auto* display = calculator->findChild<QLineEdit*>(QStringLiteral("Display"));
    ASSERT_NE(display, nullptr);

    // Keys typed into the calculator build "12/4". The pending operation shows as a division sign
    // until Return gives 3, and Ctrl+C then copies the display.
    QTest::keyClicks(calculator, QStringLiteral("12/4"));
    EXPECT_EQ(calculator->findChild<QLabel*>(QStringLiteral("PendingOperation"))->text(),
              QStringLiteral("\u00f7"));
    QTest::keyClick(calculator, Qt::Key_Return);
    EXPECT_EQ(display->text(), QStringLiteral("3"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(calculator, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("3"));

    // The same with the mouse; an error is shown but never copied.
    auto click = [&](const char* name) {
        auto* key = calculator->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(key, nullptr) << name;
        QTest::mouseClick(key, Qt::LeftButton);
    };
    // 12 divided by 0 shows "Error", and Copy leaves the clipboard holding the earlier 3.
    for (const char* name : {"Clear", "Digit1", "Digit2", "Divide", "Digit0", "Equals"})
        click(name);
    EXPECT_EQ(display->text(), QStringLiteral("Error"));
    click("Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("3"));
    // 7.5 with its sign changed, times 2, gives -15, and Copy puts -15 on the clipboard.
    for (const char* name :
         {"Digit7", "Point", "Digit5", "ChangeSign", "Multiply", "Digit2", "Equals", "Copy"})
        click(name);
    EXPECT_EQ(display->text(), QStringLiteral("-15"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("-15"));

    // A second click brings the same calculator back; closing the window closes it too.
    QTest::mouseClick(&button(QStringLiteral("sButton1")), Qt::LeftButton);
    // A second click reuses the open calculator rather than making another.
    EXPECT_EQ(view->calculator(), calculator);
    view->close();
    EXPECT_FALSE(calculator->isVisible());
}

class PipeFormSkinTest : public PipeFormWindowTest, public testing::WithParamInterface<int>
{
protected:
    // The view goes first, while the skin is still applied. Then the style sheet and palette
    // captured before applySkin are restored, so later tests start from the default look.
    void TearDown() override
    {
        view.reset();
        qApp->setStyleSheet(m_sheet);
        QApplication::setPalette(m_palette);
    }

private:
    // Both are initialised when the fixture is constructed, which is before the test body applies
    // a skin.
    QString m_sheet = qApp->styleSheet();
    QPalette m_palette = QApplication::palette();
};

// Every skin keeps the rows clear of its frames and captions and shows results white and grey.
TEST_P(PipeFormSkinTest, KeepsTheLayoutAndTheResultColours)
{
    applySkin(GetParam());
    fx.session.values.MediumTemp = 70;
    fx.session.values.MaterialIndex = CalcFixture::Foam;
    openWindow(ctHeatLossPipe);
    // A hot medium and a chosen material let Enter calculate, so the CO2 button appears before the
    // panels are checked.
    pressEnterIn(QStringLiteral("ParaLine0.Edit"));
    ASSERT_TRUE(button(QStringLiteral("Result3.CO2Button")).isVisible())
        << fx.ui.texts().join(u'\n').toStdString();
    for (const char* panel : {"GroupBox1", "GroupBox2", "GroupBox3"})
        expectNoOverlap(get<QGroupBox>(QString::fromLatin1(panel)));
    EXPECT_EQ(background(edit(QStringLiteral("Result2.Edit"))), QColor(Qt::white));
    typeInto(QStringLiteral("ParaLine4.Edit"), QStringLiteral("2"));
    EXPECT_EQ(background(edit(QStringLiteral("Result2.Edit"))), grey());
    // If a skin's Button colour were white, the grey check above could not tell stale results from
    // current ones.
    EXPECT_NE(grey(), QColor(Qt::white));
    // When TERVO_SCREENSHOTS names a folder, each skin's window is saved there as skin<n>.png.
    if (const QString folder = qEnvironmentVariable("TERVO_SCREENSHOTS"); !folder.isEmpty())
        view->grab().save(folder + QStringLiteral("/skin%1.png").arg(GetParam()));
}

// Runs the skin test for skins 0 to 3.
INSTANTIATE_TEST_SUITE_P(Skins, PipeFormSkinTest, testing::Range(0, 4));

// The longest texts the calculations write into result fields: product designations of the shipped
// tables, the governing condition, the checks of three layers, the texts instead of a figure, and a
// figure beyond the fixed patterns.
QStringList longResultTexts()
{
    // The margin format takes two arguments, and it is filled once for each of three layers.
    const QString margin = tx(txtLayerMarginFmt);
    return {QStringLiteral("TL-06 (рулон 1000 x 15000 мм)"),
            QStringLiteral("TL-50 (лист 1000 x 2000 мм)"),
            QStringLiteral("TT-50/114") + tx(txtProductSizeSuffix),
            tx(txtGovCondensation),
            tx(txtNoInsulationNeeded),
            tx(txtSeeHelp),
            QStringList{margin.arg(QStringLiteral("1"), QStringLiteral("-1234.5")),
                        margin.arg(QStringLiteral("2"), QStringLiteral("-1234.5")),
                        margin.arg(QStringLiteral("3"), QStringLiteral("-1234.5"))}
                .join(QStringLiteral("; ")),
            QStringLiteral("-1.23456789012346E24")};
}

class PipeFormLongResultTest : public PipeFormWindowTest, public testing::WithParamInterface<int>
{
};

// Whatever a calculation writes into a result field is shown whole, in a field widened into the
// free room of its row, or shortened visibly with the whole text in the tooltip; the wider fields
// stay clear of their units, buttons and the panel's frame.
TEST_P(PipeFormLongResultTest, ShowsLongResultsWholeOrVisiblyShortened)
{
    // Runs once for every kind value from 0 up to CalcTypeCount − 1.
    const auto kind = static_cast<CalcType>(GetParam());
    openWindow(kind);
    const QStringList texts = longResultTexts();
    for (int i = 0; i < form->resultLines.count(); ++i) {
        ParameterLine& line = form->resultLines[i];
        // Only read-only lines are tried, the fields a calculation writes into.
        if (!line.isReadOnly())
            continue;
        // Where a line has a CO2 button it is shown, so the field's room is measured with the
        // button taking its share.
        line.setCo2Visible(line.hasCo2Button());
        auto& field = get<ElidingLineEdit>(QStringLiteral("Result%1.Edit").arg(i));
        for (const QString& text : texts) {
            line.setEditText(text);
            expectWholeOrVisiblyShortened(field, text);
        }
        // The longest in every field at once: the panel still has room for all of them.
        line.setEditText(texts.at(6));
    }
    expectNoOverlap(get<QGroupBox>(QStringLiteral("GroupBox2")));

    // A short result gives the room back.
    for (int i = 0; i < form->resultLines.count(); ++i) {
        if (!form->resultLines[i].isReadOnly())
            continue;
        form->resultLines[i].setEditText(QStringLiteral("1.0"));
        // A short text returns every field to its base width of 100 pixels.
        EXPECT_EQ(edit(QStringLiteral("Result%1.Edit").arg(i)).width(), 100) << i;
    }
}

// Each instance is named by kindTestName for its kind.
INSTANTIATE_TEST_SUITE_P(Kinds, PipeFormLongResultTest, testing::Range(0, int(CalcTypeCount)),
                         [](const auto& info) { return std::string(kindTestName(CalcType(info.param))); });

// The sheet product names the size of the sheet; its result row has room for all of it.
TEST_F(PipeFormWindowTest, SheetProductShowsWhole)
{
    openWindow(ctCondensationSheet);
    const QString product = QStringLiteral("TL-50 (лист 1000 x 2000 мм)");
    // The third result row of this kind holds the product size.
    form->result(txtProductSize).setEditText(product);
    auto& field = get<ElidingLineEdit>(QStringLiteral("Result2.Edit"));
    // The product's text must be narrower than the room the field has for text, so nothing needs
    // shortening.
    EXPECT_LT(QFontMetrics(field.font()).horizontalAdvance(product), textRoom(field));
    EXPECT_EQ(field.shownText(), product);
    EXPECT_TRUE(field.toolTip().isEmpty());
}

// A shortened result is still whole underneath: selecting and copying it takes all of it.
TEST_F(PipeFormWindowTest, AShortenedResultCopiesWhole)
{
    openWindow(ctMultiLayerPipe);
    const QString checks = longResultTexts().at(6);
    int line = -1;
    // Uses the first read-only result line, the first field a calculation writes into.
    for (int i = 0; i < form->resultLines.count() && line < 0; ++i) {
        if (form->resultLines[i].isReadOnly())
            line = i;
    }
    ASSERT_GE(line, 0);
    form->resultLines[line].setEditText(checks);
    auto& field = get<ElidingLineEdit>(QStringLiteral("Result%1.Edit").arg(line));
    // The precondition is that the field really does shorten this text.
    ASSERT_NE(field.shownText(), checks);
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    // Copying a full selection puts the whole text on the clipboard, not the shortened text.
    EXPECT_EQ(QApplication::clipboard()->text(), checks);
}

// Not a check: writes what every kind looks like before and after a calculation to the folder named
// by TERVO_SCREENSHOTS, for a person to look at. Run with --gtest_also_run_disabled_tests.
TEST_F(PipeFormWindowTest, DISABLED_Screenshots)
{
    // Without the variable, the images go to the system's temporary folder.
    const QString folder = qEnvironmentVariable("TERVO_SCREENSHOTS", QDir::tempPath());
    // The longest names of the shipped configuration.
    fx.config.MaterialNames[CalcFixture::Foam] = QStringLiteral("Маты из стеклянного штапельного волокна");
    fx.config.MediumNames[0] = QStringLiteral("Раствор хлорида кальция 20 %");
    for (const KindRow& row : Kinds) {
        // Each kind starts from fresh values. Freezing needs a cold ambient with a medium just
        // above it, and the heat kinds need a hot medium.
        fx.session.values = CurrentValues{};
        if (row.kind == ctFreezePipe) {
            fx.session.values.AmbientTemp = -10;
            fx.session.values.MediumTemp = 5;
        } else if (row.kind == ctHeatLossPipe || row.kind == ctHeatLossSheet || row.kind == ctTempDropPipe) {
            fx.session.values.MediumTemp = 70;
        }
        fx.session.values.MaterialIndex = CalcFixture::Foam;
        openWindow(row.kind);
        // Three images per kind: on opening, after calculating, and with results made stale by an
        // edit.
        view->grab().save(folder + QStringLiteral("/kind%1-%2-before.png")
                                       .arg(static_cast<int>(row.kind))
                                       .arg(QString::fromLatin1(row.name)));
        QTest::mouseClick(&button(QStringLiteral("Button1")), Qt::LeftButton);
        view->grab().save(folder + QStringLiteral("/kind%1-%2-after.png")
                                       .arg(static_cast<int>(row.kind))
                                       .arg(QString::fromLatin1(row.name)));
        typeInto(QStringLiteral("ParaLine0.Edit"), QStringLiteral("1"));
        view->grab().save(folder + QStringLiteral("/kind%1-%2-stale.png")
                                       .arg(static_cast<int>(row.kind))
                                       .arg(QString::fromLatin1(row.name)));
        // The calculator is saved once, from the HeatLossPipe window, after "12/4=" has been typed
        // into it.
        if (row.kind == ctHeatLossPipe) {
            QTest::mouseClick(&button(QStringLiteral("sButton1")), Qt::LeftButton);
            QTest::keyClicks(view->calculator(), QStringLiteral("12/4="));
            view->calculator()->grab().save(folder + QStringLiteral("/calculator.png"));
        }
        view->close();
    }
}

} // namespace

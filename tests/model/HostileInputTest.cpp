// Texts no sensible user types but a paste, a stored value or a slip of the hand can put into a field:
// every one must end in the proper message or in results a person can read, never in "inf" or "nan",
// and a refused run must leave everything as it was.

#include "config/TextTable.h"
#include "model/Co2Dialog.h"
#include "model/ConductivityDialog.h"
#include "model/KindLayouts.h"
#include "model/Session.h"
#include "model/SurfaceCoefficientDialog.h"
#include "report/PrintDecision.h"
#include "support/CalcFixture.h"
#include "util/Errors.h"
#include "util/KeyFilter.h"
#include "util/NumberText.h"
#include "util/PocketCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace tervo;
using namespace tervo::test;

namespace {

using MessageKind = UserInterface::MessageKind;

// How the number parser takes a text.
enum class Parsed
{
    // The parser refuses the text, so a run must stop with the line's not-a-number message, which
    // names both the field and the text.
    NotANumber,
    // The text is numeric but lies beyond the range of a double, so a run must stop with the
    // calculation error prefix followed by the overflow text.
    Overflow,
    // The text reads as a finite number, so what happens next depends on the range checks and the
    // arithmetic rather than on parsing.
    Number
};

// Each row is tried pasted as it stands and, where a key filter changes it, typed key by key; each
// of the two has its own expected outcome.
struct HostileText
{
    // Becomes the last part of every parameterised test name, and gtest accepts only letters,
    // digits and underscores there.
    const char* name;
    // For the Empty row this is a null QString, which isEmpty() reports as empty; the conductivity
    // test relies on that.
    QString text;
    Parsed pasted; // the text as it stands
    Parsed typed;  // what is left of it after a numeric key filter
    double value;  // the number a Number text stands for
};

// Every row marked NoValue has a pasted outcome other than Number, and value is read only when
// pasted is Number, so this value is never compared.
constexpr double NoValue = 0.0;

// fromUtf16 with no length reads up to the first zero, so the Nul row builds its zero character
// separately with QChar(0) instead of putting it in a literal.
QString u16(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The table is built once, on the first call, and lives until the program ends, so references
// handed out by hostile() stay valid across all tests.
const std::vector<HostileText>& hostileTexts()
{
    using enum Parsed;
    // The 34 rows are addressed by index from every parameterised suite, while test names come
    // from the name field, so the names must stay unique for the generated test names to be
    // unique.
    static const std::vector<HostileText> texts = {
        {"Empty", QString(), NotANumber, NotANumber, NoValue},
        {"Minus", QStringLiteral("-"), NotANumber, NotANumber, NoValue},
        {"Point", QStringLiteral("."), NotANumber, NotANumber, NoValue},
        {"DoubleMinus", QStringLiteral("--1"), NotANumber, NotANumber, NoValue},
        {"InnerMinus", QStringLiteral("1-2"), NotANumber, NotANumber, NoValue},
        {"ExponentBeyondDouble", QStringLiteral("1e309"), Overflow, Number, NoValue},
        {"HugeExponent", QStringLiteral("1e99999"), Overflow, Number, NoValue},
        {"TinyExponent", QStringLiteral("1e-99999"), Number, NotANumber, 0.0},
        {"Subnormal", QStringLiteral("1e-320"), Number, NotANumber, 1e-320},
        {"Huge", QStringLiteral("1e300"), Number, Number, 1e300},
        {"HugeNegative", QStringLiteral("-1e300"), Number, Number, -1e300},
        {"LargestDouble", QStringLiteral("1.7976931348623157e308"), Number, Number, 1.7976931348623157e308},
        {"TwentyDigits", QStringLiteral("99999999999999999999"), Number, Number, 1e20},
        {"TenThousandDigits", QString(10000, u'9'), Overflow, Overflow, NoValue},
        {"TenThousandPlaces", QStringLiteral("0.") + QString(10000, u'0') + u'1', Number, Number, 0.0},
        {"Nan", QStringLiteral("nan"), NotANumber, NotANumber, NoValue},
        {"Inf", QStringLiteral("inf"), NotANumber, NotANumber, NoValue},
        {"MinusInf", QStringLiteral("-INF"), NotANumber, NotANumber, NoValue},
        {"Hex", QStringLiteral("0x1p3"), NotANumber, Number, NoValue},
        {"ArabicIndicDigits", u16(u"\u0661\u0662\u0663"), NotANumber, NotANumber, NoValue},
        {"FullwidthDigits", u16(u"\uff11\uff12\uff13"), NotANumber, NotANumber, NoValue},
        {"DevanagariDigits", u16(u"\u0967\u0968"), NotANumber, NotANumber, NoValue},
        {"MathMinus", u16(u"\u22125"), NotANumber, Number, NoValue},
        {"NoBreakSpaceGroups", u16(u"1\u00a0000"), NotANumber, Number, NoValue},
        {"Commas", QStringLiteral("1,,,2"), Number, Number, 1.2},
        {"Points", QStringLiteral("1..2"), Number, Number, 1.2},
        {"MixedSeparators", QStringLiteral("1,2,3.4"), Number, Number, 123.4},
        {"NegativeZero", QStringLiteral("-0"), Number, Number, 0.0},
        {"Plus", QStringLiteral("+5"), Number, Number, 5.0},
        {"Blanks", QStringLiteral(" 12 "), Number, Number, 12.0},
        {"LeadingTab", QStringLiteral("\t12"), NotANumber, Number, NoValue},
        {"Nul", QString(QStringLiteral("5")) + QChar(0), NotANumber, Number, NoValue},
        {"Backspace", QStringLiteral("12\b3"), NotANumber, Number, NoValue},
        {"BareExponent", QStringLiteral("1e"), NotANumber, Number, NoValue},
    };
    return texts;
}

// Produces the indexes 0 up to size - 1, the parameter list for every suite that runs once per
// hostile text.
std::vector<int> allTexts()
{
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(hostileTexts().size()); ++i)
        indexes.push_back(i);
    return indexes;
}

// at() throws std::out_of_range for an index outside the table rather than reading past its end.
const HostileText& hostile(int index)
{
    return hostileTexts().at(static_cast<std::size_t>(index));
}

// Builds the parser's refusal as the dialogs show it; for example, notANumber("1e") gives "'1e' is
// not a valid floating point value".
QString notANumber(const QString& text)
{
    return QStringLiteral("'") + text + QStringLiteral("' is not a valid floating point value");
}

// Kept in a single static so that the several comparisons against it share one text.
const QString& overflowMessage()
{
    static const QString text = QStringLiteral("Floating point overflow");
    return text;
}

// Matches only these three texts exactly, so a message that carries a prefix must have the prefix
// removed first, as isFloatingPointFailure and the surface test do.
bool isFloatingPointMessage(const QString& text)
{
    return text == overflowMessage() || text == QStringLiteral("Floating point division by zero") ||
           text == QStringLiteral("Invalid floating point operation");
}

// What a field shows after the user typed text through filter, one key after the other (0 discards a
// key, backspace removes the last character).
QString typedThrough(const std::function<QChar(QChar)>& filter, const QString& text)
{
    // Starts empty, like a field that was cleared before typing. Example: with a filter that
    // passes digits and backspace, "12\b3" ends as "13".
    QString shown;
    for (const QChar key : text) {
        const QChar taken = filter(key);
        // A null QChar from the filter means the key was discarded.
        if (taken.isNull())
            continue;
        // Backspace removes the last character shown; chop on an empty text leaves it empty, so a
        // leading backspace does nothing.
        if (taken == QChar(8))
            shown.chop(1);
        else
            shown.append(taken);
    }
    return shown;
}

// A case-insensitive substring test, so "Infinity", "NaN" and "-inf" are all caught, and so is any
// text that merely contains these letters, such as "information".
bool showsInfinityOrNan(const QString& text)
{
    return text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

// A result is a number that reads back (so no value beyond the range of a double) and is no negative
// zero, or one of the words the calculations write instead of a number. Huge values are not refused
// here: lengths, areas and prices have no upper limit, and a huge input gives a huge, true result.
void expectReadableResult(const QString& text, const std::string& where)
{
    // Runs before the list of words is consulted, so even a listed word fails if it contains these
    // letters.
    EXPECT_FALSE(showsInfinityOrNan(text)) << where << ": " << text.toStdString();
    // Built on the first call, so it holds the tx() texts of the language active at that moment.
    // The empty text is in the list, which means a blank result counts as readable.
    static const QStringList words = {QString(),
                                      QStringLiteral("-/-"),
                                      QStringLiteral("- / -"),
                                      tx(txtNever),
                                      tx(txtFrozenMedium),
                                      tx(txtSeeHelp),
                                      QStringLiteral("P22-13"),
                                      QStringLiteral("P22-19"),
                                      QStringLiteral("S13"),
                                      QStringLiteral("S19"),
                                      tx(txtNoInsulationNeeded),
                                      tx(txtNeverPaysBack),
                                      tx(txtGovEconomic),
                                      tx(txtGovPersonnel),
                                      tx(txtGovCondensation)};
    // A listed word ends the check here and is never parsed as a number.
    if (words.contains(text))
        return;
    // The layer check: "layer 1: 26.4 K; layer 2: 33.5 K", a margin per layer.
    const QString layerPrefix = tx(txtLayerMarginFmt).section(u'%', 0, 0);
    // Everything before the first '%' of the layer format marks the layer check. Each part split
    // at "; " is cut after ": " and then at the first space, so "layer 2: 33.5 K" gives "33.5",
    // which is checked recursively like any other result.
    if (text.startsWith(layerPrefix)) {
        for (const QString& part : text.split(QStringLiteral("; "))) {
            // A part with no ": " gives an empty section, which the list of words accepts.
            const QString margin = part.section(QStringLiteral(": "), 1).section(u' ', 0, 0);
            expectReadableResult(margin, where + " (layer margin)");
        }
        return;
    }
    // A text that parseNumber refuses with Error is reported as neither a number nor a known word,
    // instead of ending the test with an exception.
    try {
        const double value = parseNumber(text);
        EXPECT_TRUE(std::isfinite(value)) << where;
        // Refuses negative zero: "-0" and "-0.0" both parse to 0.0 while starting with '-'.
        EXPECT_FALSE(value == 0.0 && text.startsWith(u'-')) << where << ": " << text.toStdString();
    } catch (const Error& e) {
        ADD_FAILURE() << where << ": " << text.toStdString() << " is neither a number nor a known word ("
                      << e.message().toStdString() << ")";
    }
}

// --- Everything a refused calculation must leave as it was -----------------------------------------

QStringList valueTexts(const CurrentValues& v)
{
    // Lists each double field of the session values as a pointer to member so that one loop prints
    // them all; a field missing from this list is not compared by expectSameState.
    static const std::pair<const char*, double CurrentValues::*> doubles[] = {
        {"AmbientTemp", &CurrentValues::AmbientTemp},
        {"MediumTemp", &CurrentValues::MediumTemp},
        {"SurfaceCoeff", &CurrentValues::SurfaceCoeff},
        {"BareSurfaceCoeff", &CurrentValues::BareSurfaceCoeff},
        {"PipeDiameter", &CurrentValues::PipeDiameter},
        {"SheetWidth", &CurrentValues::SheetWidth},
        {"InsulationThickness", &CurrentValues::InsulationThickness},
        {"PipeLength", &CurrentValues::PipeLength},
        {"CostPerKw", &CurrentValues::CostPerKw},
        {"UserConductivity", &CurrentValues::UserConductivity},
        {"BarePipeLinearCoeff", &CurrentValues::BarePipeLinearCoeff},
        {"Emissivity", &CurrentValues::Emissivity},
        {"MediumDensity", &CurrentValues::MediumDensity},
        {"HeatCapacity", &CurrentValues::HeatCapacity},
        {"Flow", &CurrentValues::Flow},
        {"FreezingTemp", &CurrentValues::FreezingTemp},
        {"LatentHeat", &CurrentValues::LatentHeat},
        {"MaxIce", &CurrentValues::MaxIce},
        {"RelHumidity", &CurrentValues::RelHumidity},
        {"SurfaceArea", &CurrentValues::SurfaceArea},
    };
    QStringList texts;
    // Seventeen significant digits are enough to tell any two distinct finite doubles apart, so
    // any change to a stored value changes its text; for example, 0.1 prints as
    // 0.10000000000000001.
    for (const auto& [name, field] : doubles)
        texts << QString::fromLatin1(name) + u'=' + QString::number(v.*field, 'g', 17);
    // The three choice indexes are compared as plain integers, and -1 means no choice, as the box
    // tests show.
    texts << QStringLiteral("MaterialIndex=%1").arg(v.MaterialIndex)
          << QStringLiteral("FlowUnitIndex=%1").arg(v.FlowUnitIndex)
          << QStringLiteral("MediumIndex=%1").arg(v.MediumIndex);
    return texts;
}

// A snapshot of everything a refused run must leave as it was: the texts of every line, the
// colours, alternatives and CO2 buttons of the results, the report rows, the stored values and the
// session's dialog flags.
struct FormState
{
    QStringList inputs;
    QStringList results;
    QList<int> colours;
    QList<QStringList> alternatives;
    QList<bool> co2Buttons;
    QStringList report;
    QStringList values;
    bool fromDialog = false;
    int cladding = -1;
    bool printEnabled = false;

    // Called once before a run and once after it; both calls read the same members in the same
    // order, so the two snapshots line up entry for entry.
    static FormState of(const CalculationWindow& form)
    {
        FormState state;
        // Each input line adds four texts in a fixed order (edit, material, medium, flow rate), so
        // a change in any one of them shows up as a difference in the list.
        for (const auto& line : form.inputLines) {
            state.inputs << line->editText() << line->materialText() << line->mediumText()
                         << line->flowRateText();
        }
        for (const auto& line : form.resultLines) {
            state.results << line->editText();
            state.colours << line->editColor();
            state.alternatives << line->alternatives();
            state.co2Buttons << line->co2Visible();
        }
        // A copy of the rows, so report rows added later do not alter this snapshot.
        state.report = form.reportLines;
        const Session& session = form.session();
        state.values = valueTexts(session.values);
        state.fromDialog = session.SurfaceCoeffFromDialog;
        state.cladding = session.CladdingChoice;
        state.printEnabled = form.printEnabled();
        return state;
    }
};

// Compares every recorded part except printEnabled; expectCalculateOutcome checks the window's
// print state itself.
void expectSameState(const FormState& before, const FormState& after)
{
    // EXPECT_EQ rather than ASSERT, so that a single call reports every part that changed.
    EXPECT_EQ(after.inputs, before.inputs);
    EXPECT_EQ(after.results, before.results);
    EXPECT_EQ(after.colours, before.colours);
    EXPECT_EQ(after.alternatives, before.alternatives);
    EXPECT_EQ(after.co2Buttons, before.co2Buttons);
    EXPECT_EQ(after.report, before.report);
    EXPECT_EQ(after.values, before.values);
    EXPECT_EQ(after.fromDialog, before.fromDialog);
    EXPECT_EQ(after.cladding, before.cladding);
}

// A window of kind with a material chosen and one successful run behind it, so that a refused run has
// results and a report row to spoil.
std::unique_ptr<CalculationWindow> calculatedWindow(CalcFixture& fx, CalcType kind)
{
    // The caller owns the window. In the tests the fixture is declared first, so the window is
    // destroyed before the fixture.
    auto form = fx.open(kind);
    // A kind can have more than one material line; each gets Foam so that no run stops at the
    // material check.
    for (const int line : form->layout().materialLines())
        form->inputLines[line].chooseMaterial(CalcFixture::Foam);
    EXPECT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    // After clearing, later checks of fx.ui see only what the hostile run said.
    fx.ui.clear();
    return form;
}

// The messages a calculation may show on its own for a text that parses: the material checks, the
// slab recommendation and the refusal of values out of range.
// The refusals of the advanced kinds that name what was refused: the start of their texts.
bool isNamedRefusal(const QString& text)
{
    // These three formats carry a value, so only the text before the first '%' is compared, and a
    // message with any filled-in value matches.
    for (const TextId id : {txtMsgLimitNotReachableFmt, txtErrLayerTooHot, txtErrLayerTooCold}) {
        if (text.startsWith(tx(id).section(u'%', 0, 0)))
            return true;
    }
    // These three refusals carry no value and are compared whole.
    return text == tx(txtMsgLimitAtOrBelowAmbient) || text == tx(txtMsgThicknessList) ||
           text == tx(txtMsgThicknessListInches);
}

// The messages that may end a refused run: the plain request for sensible values, the too-high
// temperature, and the named refusals.
bool isRefusal(const QString& text)
{
    return text == tx(txtMsgEnterSensibleValues) || text == tx(txtErrTempTooHigh) || isNamedRefusal(text);
}

// Adds messages that may appear anywhere among a run's messages but may not be the final word of a
// refused run, since that one must pass isRefusal or be a floating-point failure.
bool isCalculationMessage(const QString& text)
{
    return isRefusal(text) || text == tx(txtErrTempTooLow) || text == tx(txtInfoPolyethylene) ||
           text == tx(txtRecommendSlabs) || text == tx(txtMsgExtendRange);
}

// Example: the calculation error prefix followed by "Floating point overflow" is cut after the
// prefix and leaves the overflow text, so it counts, while the prefix followed by anything else
// does not.
bool isFloatingPointFailure(const QString& text)
{
    return text.startsWith(tx(txtErrCalculation)) &&
           isFloatingPointMessage(text.mid(tx(txtErrCalculation).size()));
}

// Checks one press of calculate after the inputs were made hostile: the outcome is a finished run
// with readable results, or a refusal with its message that left everything as it was.
void expectCalculateOutcome(CalcFixture& fx, CalculationWindow& form, Parsed parsed, const QString& text,
                            const QString& lineName = {})
{
    // The snapshot and the count of report rows are taken before the run, so that either outcome
    // can be measured against them.
    const FormState before = FormState::of(form);
    const qsizetype rowsBefore = form.reportLines.size();
    const bool calculated = form.calculate();
    const FormState after = FormState::of(form);
    const QStringList messages = fx.ui.texts();
    const std::string shown = messages.join(QStringLiteral(" | ")).toStdString();

    // Readability is checked whatever the outcome, because a refused run keeps the earlier results
    // on show.
    for (int i = 0; i < form.resultLines.count(); ++i) {
        const ParameterLine& line = form.resultLines[i];
        expectReadableResult(line.editText(), "result " + std::to_string(i));
        for (const QString& item : line.alternatives())
            EXPECT_FALSE(showsInfinityOrNan(item))
                << "alternative of result " << i << ": " << item.toStdString();
    }
    // Report rows are free text with numbers inside, so they are only checked for inf and nan, not
    // parsed.
    for (const QString& row : form.reportLines)
        EXPECT_FALSE(showsInfinityOrNan(row)) << row.toStdString();

    // Set only when a parsed number is refused by the arithmetic rather than by a range check;
    // such a run may have changed results and stored values.
    bool computationFailed = false;
    switch (parsed) {
    case Parsed::NotANumber:
        // The message list must hold exactly one entry. arg() fills the lowest-numbered marker of
        // the format with the line name and the next with the text as entered.
        EXPECT_FALSE(calculated);
        // The message names the line, so that the user knows which field to correct.
        EXPECT_EQ(messages, QStringList{tx(txtErrLineNotANumberFmt).arg(lineName, text)});
        break;
    case Parsed::Overflow:
        // An overflow while parsing is refused as a calculation error with the overflow text,
        // again as the only message.
        EXPECT_FALSE(calculated);
        EXPECT_EQ(messages, QStringList{tx(txtErrCalculation) + overflowMessage()});
        break;
    case Parsed::Number:
        // When the text parses, every message must be one the calculations are known to show, or a
        // floating-point failure; any other message fails the test.
        for (const QString& message : messages)
            EXPECT_TRUE(isCalculationMessage(message) || isFloatingPointFailure(message)) << shown;
        if (!calculated) {
            // ASSERT stops the test here because calling last() on an empty list is undefined.
            ASSERT_FALSE(messages.isEmpty()) << "refused without a word";
            // The last message is the one that stopped the run; the messages before it may be
            // notes.
            EXPECT_TRUE(isRefusal(messages.last()) || isFloatingPointFailure(messages.last())) << shown;
            computationFailed = isFloatingPointFailure(messages.last());
        }
        break;
    }

    // A finished run must enable printing, add a report row, and leave every result with colour 0.
    if (calculated) {
        EXPECT_TRUE(form.printEnabled());
        // Only a flat surface that cannot collect condensate is calculated without a report row.
        const bool noCondensate =
            form.kind() == ctCondensationSheet && form.resultLines[1].editText() == QStringLiteral("-/-");
        // The flat condensation kind with "-/-" as its second result is the one finished run that
        // adds no row.
        EXPECT_EQ(form.reportLines.size(), rowsBefore + (noCondensate ? 0 : 1));
        // Colour 0 marks results that belong to the inputs shown; in the fault branch below, by
        // contrast, the colours must stay as they were.
        for (const int colour : after.colours)
            EXPECT_EQ(colour, 0);
        return;
    }
    // Every refused run leaves nothing to print, however it was refused.
    EXPECT_FALSE(form.printEnabled());
    // On an arithmetic fault, results and stored values may differ from the snapshot, so only the
    // report, the inputs and the colours are compared.
    if (computationFailed) {
        // A fault in the middle of the arithmetic keeps what was stored before it; the results it
        // wrote keep the colour of results that do not belong to the inputs shown. The inputs stay as
        // typed.
        EXPECT_EQ(form.reportLines, before.report);
        EXPECT_EQ(after.inputs, before.inputs);
        EXPECT_EQ(after.colours, before.colours);
        return;
    }
    // In every other refusal nothing may change except the first result of the freezing kind. That
    // change is made to a copy, so the snapshot itself stays as it was.
    FormState expected = before;
    // The freezing kind empties its time before every run, so that a refused run shows none.
    if (form.kind() == ctFreezePipe)
        expected.results[0].clear();
    expectSameState(expected, after);
}

// --- Every numeric input line of every kind ---------------------------------------------------------

struct LineRow
{
    // A unique test name built from the kind, the line index, the text's name and how the text was
    // entered.
    std::string name;
    CalcType kind;
    // Indexes both the window's inputLines and the layout's inputs, which run in the same order.
    int line;
    // An index into hostileTexts().
    int text;
    bool typed; // through the line's key filter rather than pasted
};

// gtest prints a parameter through PrintTo; printing the name keeps failure output short instead
// of showing a dump of the struct's bytes.
void PrintTo(const LineRow& row, std::ostream* os)
{
    *os << row.name;
}

// One pasted row per numeric line and hostile text, plus a typed row wherever the line's filter
// changes the text; lines whose spec names no stored field are skipped.
std::vector<LineRow> lineRows()
{
    std::vector<LineRow> rows;
    // Walks every kind by its integer value, from 0 to CalcTypeCount - 1.
    for (int k = 0; k < CalcTypeCount; ++k) {
        const auto kind = static_cast<CalcType>(k);
        const KindLayout& layout = kindLayout(kind);
        for (int i = 0; i < static_cast<int>(layout.inputs.size()); ++i) {
            const InputLineSpec& spec = layout.inputs[static_cast<std::size_t>(i)];
            if (!spec.field)
                continue;
            // A line of the same kind with no parent, built only to borrow its key filter while
            // the rows are listed; the test itself types through the real window's line.
            const ParameterLine probe(nullptr, spec.kind);
            for (const int t : allTexts()) {
                const std::string name =
                    std::string(kindTestName(kind)) + "_Line" + std::to_string(i) + "_" + hostile(t).name;
                rows.push_back({name + "_Pasted", kind, i, t, false});
                // Typing only adds a case where the key filter leaves a different text.
                const QString typed =
                    typedThrough([&](QChar key) { return probe.keyFilter(key); }, hostile(t).text);
                // A text the filter leaves unchanged would only repeat the pasted row, so it gets
                // no typed row.
                if (typed != hostile(t).text)
                    rows.push_back({name + "_Typed", kind, i, t, true});
            }
        }
    }
    return rows;
}

// An empty class derived from TestWithParam, which TEST_P needs; all setup happens in each test
// body.
class HostileLineTest : public testing::TestWithParam<LineRow>
{
};

TEST_P(HostileLineTest, CalculateRefusesWithItsMessageOrShowsReadableResults)
{
    const LineRow& row = GetParam();
    CalcFixture fx;
    // Each test starts after a finished run, so a refusal has earlier results and a report row
    // that it must keep.
    const auto form = calculatedWindow(fx, row.kind);
    ParameterLine& line = form->inputLines[row.line];
    const HostileText& h = hostile(row.text);
    // Typed rows are typed again through the window's own line, so the text set is exactly what
    // this line's filter leaves.
    const QString text =
        row.typed ? typedThrough([&](QChar key) { return line.keyFilter(key); }, h.text) : h.text;
    line.setEditText(text);
    // The same text can have different outcomes; per the table, "0x1p3" is NotANumber when pasted
    // but Number when typed.
    Parsed parsed = row.typed ? h.typed : h.pasted;
    // The economic thickness takes a blank surface temperature limit or humidity as "not given".
    const double CurrentValues::*field = form->layout().inputs[static_cast<std::size_t>(row.line)].field;
    // The field is a pointer to member, compared against the two fields that may stay blank.
    const bool optional = (row.kind == ctEconomicThicknessPipe || row.kind == ctEconomicThicknessSheet) &&
                          (field == &CurrentValues::SurfaceTempLimit || field == &CurrentValues::RelHumidity);
    // Only a text that is blank after trimming becomes optional, including one that the key filter
    // emptied. The Empty row on these two lines is then expected to behave as Number rather than
    // NotANumber.
    if (optional && text.trimmed().isEmpty())
        parsed = Parsed::Number;
    // The line as the window shows it: its label and its unit, or the chosen flow unit.
    const InputLineSpec& spec = form->layout().inputs[static_cast<std::size_t>(row.line)];
    // The flow rate line takes its unit from its chosen flow unit; any other line casts its
    // numeric unit to TextId unless it is NoText. For example, a label "Length " with unit "m"
    // would give the name "Length, m", and a line with no unit shows only its label.
    const QString unit = spec.kind == lkFlowRate ? line.flowRateText()
                         : spec.unit != NoText   ? tx(static_cast<TextId>(spec.unit))
                                                 : QString();
    const QString lineName =
        tx(spec.label).trimmed() + (unit.isEmpty() ? QString() : QStringLiteral(", ") + unit);
    expectCalculateOutcome(fx, *form, parsed, text, lineName);
}

// lineRows() runs while the tests are registered, before any of them starts, and the names it
// returns become the test names.
INSTANTIATE_TEST_SUITE_P(EveryKind, HostileLineTest, testing::ValuesIn(lineRows()),
                         [](const auto& info) { return info.param.name; });

// --- Faults of the arithmetic -----------------------------------------------------------------------

// Texts that parse and pass the range checks but break the arithmetic: the message names the fault
// the arithmetic ran into, as the classic floating-point unit would.
struct FaultRow
{
    const char* name;
    CalcType kind;
    // An index into that kind's inputLines; if the kind's layout order changed, the row would
    // point at another line.
    int line;
    const char* text;
    // The floating-point error whose message must follow the calculation error prefix.
    FloatingPointError::Kind fault;
};

void PrintTo(const FaultRow& row, std::ostream* os)
{
    *os << row.name;
}

class ArithmeticFaultTest : public testing::TestWithParam<FaultRow>
{
};

// The run must be refused with exactly one message: the calculation error prefix followed by the
// message of a FloatingPointError of the row's kind.
TEST_P(ArithmeticFaultTest, ReportsTheFault)
{
    const FaultRow& row = GetParam();
    CalcFixture fx;
    const auto form = calculatedWindow(fx, row.kind);
    type(*form, row.line, row.text);
    EXPECT_FALSE(form->calculate());
    EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtErrCalculation) + FloatingPointError(row.fault).message()});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ArithmeticFaultTest,
    testing::Values(
        // The mass flow through a pipe of 1e300 mm overflows before the temperature change is formed.
        FaultRow{"TempDropHugeDiameter", ctTempDropPipe, 5, "1e300", FloatingPointError::Kind::Overflow},
        FaultRow{"HeatLossPipeLongestPipe", ctHeatLossPipe, 4, "1.7976931348623157e308",
                 FloatingPointError::Kind::Overflow},
        FaultRow{"HeatLossSheetLargestArea", ctHeatLossSheet, 3, "1.7976931348623157e308",
                 FloatingPointError::Kind::Overflow},
        FaultRow{"SurfaceTempSheetSubnormalThickness", ctSurfaceTempSheet, 2, "1e-320",
                 FloatingPointError::Kind::Overflow},
        // The flat condensation kind has no lower limit on the humidity; the dew point of a negative one
        // is an invalid operation.
        FaultRow{"CondensationSheetNegativeHumidity", ctCondensationSheet, 4, "-5",
                 FloatingPointError::Kind::InvalidOperation}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The choice boxes -------------------------------------------------------------------------------

// The boxes take no typing; what reaches them besides a choice is a text set by the program (a stored
// value that names no item any more). It selects nothing.
enum class Box
{
    // The order of these values also indexes boxNames in boxRows, so the two must be kept in the
    // same order.
    Material,
    FlowRate,
    Medium
};

struct BoxRow
{
    std::string name;
    CalcType kind;
    Box box;
    // An index into hostileTexts(); the text is set on the box directly and never typed.
    int text;
};

void PrintTo(const BoxRow& row, std::ostream* os)
{
    *os << row.name;
}

// Five boxes, each tried with all 34 texts, give 170 rows; the medium box is tried on two kinds.
std::vector<BoxRow> boxRows()
{
    const std::pair<CalcType, Box> boxes[] = {{ctSurfaceTempPipe, Box::Material},
                                              {ctHeatLossSheet, Box::Material},
                                              {ctTempDropPipe, Box::FlowRate},
                                              {ctTempDropPipe, Box::Medium},
                                              {ctFreezePipe, Box::Medium}};
    // Indexed by the integer value of the Box.
    const char* const boxNames[] = {"Material", "FlowRate", "Medium"};
    std::vector<BoxRow> rows;
    for (const auto& [kind, box] : boxes) {
        for (const int t : allTexts()) {
            rows.push_back({std::string(kindTestName(kind)) + "_" + boxNames[static_cast<int>(box)] + "_" +
                                hostile(t).name,
                            kind, box, t});
        }
    }
    return rows;
}

class HostileBoxTest : public testing::TestWithParam<BoxRow>
{
};

TEST_P(HostileBoxTest, TextThatNamesNoItemSelectsNothing)
{
    const BoxRow& row = GetParam();
    CalcFixture fx;
    const auto form = calculatedWindow(fx, row.kind);
    const QString& text = hostile(row.text).text;
    const KindLayout& layout = form->layout();
    switch (row.box) {
    case Box::Material: {
        ParameterLine& line = form->inputLines[layout.materialLine()];
        // Setting a text that names no item must leave the box at index -1, the Empty text
        // included.
        line.setMaterialText(text);
        EXPECT_EQ(line.materialIndex(), -1);
        // The snapshot is taken after the box text is set, so the unselected box is part of the
        // state that must survive.
        const FormState before = FormState::of(*form);
        // With no material chosen, the run is refused with the select-material message alone and
        // changes nothing.
        EXPECT_FALSE(form->calculate());
        EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgSelectMaterial)});
        expectSameState(before, FormState::of(*form));
        break;
    }
    case Box::FlowRate: {
        ParameterLine& line = form->inputLines[layout.flowRateLine()];
        line.setFlowRateText(text);
        EXPECT_EQ(line.flowRateIndex(), -1);
        const FormState before = FormState::of(*form);
        // The same rule applies to the flow unit, with its own message.
        EXPECT_FALSE(form->calculate());
        EXPECT_EQ(fx.ui.texts(), QStringList{tx(txtMsgSelectFlowUnit)});
        expectSameState(before, FormState::of(*form));
        break;
    }
    case Box::Medium: {
        // The medium only fills its presets when chosen; the calculation reads the lines.
        ParameterLine& line = form->inputLines[layout.mediumLine()];
        line.setMediumText(text);
        EXPECT_EQ(line.mediumIndex(), -1);
        // An unmatched medium does not stop the run, because the calculation reads the values that
        // are already in the lines.
        EXPECT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
        // Closing stores "no medium"; the next window opens without presets and without complaint.
        form->close();
        // After closing, the session stores -1 for the medium.
        EXPECT_EQ(fx.session.values.MediumIndex, -1);
        // The new window is of the same kind, so the layout reference taken from the first window
        // still gives the right line indexes.
        const auto next = fx.open(row.kind);
        EXPECT_EQ(next->inputLines[layout.mediumLine()].mediumIndex(), -1);
        // The fresh window needs a material before it can run, just as the first one did.
        next->inputLines[layout.materialLine()].chooseMaterial(CalcFixture::Foam);
        EXPECT_TRUE(next->calculate()) << fx.ui.texts().join(u'\n').toStdString();
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, HostileBoxTest, testing::ValuesIn(boxRows()),
                         [](const auto& info) { return info.param.name; });

// --- The user-defined material: its conductivity dialog ---------------------------------------------

class HostileConductivityTest : public testing::TestWithParam<int>
{
};

// Choosing the user-defined material opens the conductivity dialog, whose edit takes any text. A text
// that is refused keeps the dialog open and the stored conductivity; one that is taken must not spoil
// any calculation made with it.
TEST_P(HostileConductivityTest, RefusedOrUsableByEveryKind)
{
    const HostileText& h = hostile(GetParam());
    CalcFixture fx;
    // The stored conductivity before the dialog opens, which a refused text must leave untouched.
    const double stored = fx.session.values.UserConductivity;
    bool stayedOpen = false;
    // The fixture runs this script when the dialog opens: it enters the text, confirms, and
    // records whether the dialog stayed open, which is what marks a refusal.
    fx.ui.thermalConductivityScript = [&](ConductivityDialog& dialog) {
        dialog.conductivityText = h.text;
        dialog.confirm();
        stayedOpen = dialog.isOpen();
    };
    const auto form = fx.open(ctSurfaceTempPipe);
    // Choosing the user-defined material opens the dialog and so runs the script above.
    form->inputLines[form->layout().materialLine()].chooseMaterial(CalcFixture::UserDefined);

    using Kind = MessageKind;
    QList<std::pair<Kind, QString>> expected;
    bool accepted = false;
    // The expected outcome follows the order of the checks: empty first, then not-a-number, then
    // overflow, then the accepted range (0, 0.065], and everything else refused as out of range,
    // with "%s" in a copy of the format replaced by the name of the conductivity. Examples:
    // Subnormal 1e-320 is accepted; Commas 1.2 and Huge 1e300 are too large; NegativeZero and
    // TinyExponent both give 0.0, which is not above 0.
    if (h.text.isEmpty())
        expected = {{Kind::Plain, tx(txtMsgEnterSensibleValues)}};
    else if (h.pasted == Parsed::NotANumber)
        expected = {{Kind::Error, notANumber(h.text)}};
    else if (h.pasted == Parsed::Overflow)
        expected = {{Kind::Error, overflowMessage()}};
    else if (h.value > 0.0 && h.value <= 0.065)
        accepted = true;
    else
        expected = {{Kind::Plain, QString(tx(txtMsgEnterSensibleValuesFmt))
                                      .replace(QStringLiteral("%s"), tx(txtConductivityLambda))}};
    // Messages are compared together with their kind, so the same text shown as a warning instead
    // of an error fails.
    QList<std::pair<Kind, QString>> shown;
    for (const auto& message : fx.ui.messages)
        shown.append({message.kind, message.text});
    EXPECT_EQ(shown, expected);
    // The dialog stays open exactly when the text is refused.
    EXPECT_EQ(stayedOpen, !accepted);
    if (!accepted) {
        EXPECT_EQ(fx.session.values.UserConductivity, stored);
        return;
    }
    // The stored value must equal the table's value exactly; 1e-320, for example, stays 1e-320.
    EXPECT_EQ(fx.session.values.UserConductivity, h.value);
    // With the conductivity accepted, every kind is opened and calculated with the user material.
    // An empty text is passed because a Number outcome never uses it.
    for (int k = 0; k < CalcTypeCount; ++k) {
        const auto kind = static_cast<CalcType>(k);
        SCOPED_TRACE(kindTestName(kind));
        // Clearing before each kind means the messages checked are those of this kind's run only.
        fx.ui.clear();
        auto window = fx.open(kind);
        for (const int line : window->layout().materialLines())
            window->inputLines[line].chooseMaterial(CalcFixture::UserDefined);
        // These windows have had no earlier run, so a refusal is compared against the state of a
        // freshly opened window.
        expectCalculateOutcome(fx, *window, Parsed::Number, QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileConductivityTest, testing::ValuesIn(allTexts()),
                         [](const auto& info) { return std::string(hostile(info.param).name); });

// --- The surface coefficient dialog -----------------------------------------------------------------

enum class DialogEdit
{
    // These values index editNames in surfaceRows, so the two orders must match.
    Emissivity,
    WindSpeed,
    SheetWidth
};

struct SurfaceRow
{
    std::string name;
    CalcType kind;
    // Whether the dialog is switched to outside, which brings in the wind speed and the cladding.
    bool outside;
    DialogEdit edit;
    int text;
    // Set only on emissivity rows.
    bool typed;
};

void PrintTo(const SurfaceRow& row, std::ostream* os)
{
    *os << row.name;
}

// The rows cover the four kinds, inside and outside, each edit shown in that case, and every text
// pasted, plus typed emissivity rows where the filter changes the text.
std::vector<SurfaceRow> surfaceRows()
{
    const CalcType kinds[] = {ctSurfaceTempPipe, ctCondensationPipe, ctHeatLossSheet, ctCondensationSheet};
    const char* const editNames[] = {"Emissivity", "WindSpeed", "SheetWidth"};
    std::vector<SurfaceRow> rows;
    for (const CalcType kind : kinds) {
        for (const bool outside : {false, true}) {
            for (const DialogEdit edit :
                 {DialogEdit::Emissivity, DialogEdit::WindSpeed, DialogEdit::SheetWidth}) {
                // The wind speed is only shown outside, the sheet width only for flat surfaces.
                if ((edit == DialogEdit::WindSpeed && !outside) ||
                    (edit == DialogEdit::SheetWidth && isPipeKind(kind)))
                    continue;
                for (const int t : allTexts()) {
                    const std::string name = std::string(kindTestName(kind)) +
                                             (outside ? "_Outside_" : "_Inside_") +
                                             editNames[static_cast<int>(edit)] + "_" + hostile(t).name;
                    rows.push_back({name + "_Pasted", kind, outside, edit, t, false});
                    // Only the emissivity edit filters its keys.
                    if (edit == DialogEdit::Emissivity &&
                        typedThrough(numericKey, hostile(t).text) != hostile(t).text)
                        rows.push_back({name + "_Typed", kind, outside, edit, t, true});
                }
            }
        }
    }
    return rows;
}

class HostileSurfaceCoefficientTest : public testing::TestWithParam<SurfaceRow>
{
};

TEST_P(HostileSurfaceCoefficientTest, RefusedInPlaceOrGivesAReadableH)
{
    const SurfaceRow& row = GetParam();
    const HostileText& h = hostile(row.text);
    CalcFixture fx;
    // No run is made first; the test looks at the h line and the stored values, not at results.
    const auto form = fx.open(row.kind);
    const KindLayout& layout = form->layout();
    form->inputLines[layout.materialLine()].chooseMaterial(CalcFixture::Foam);
    // The h line text and the whole stored values are kept before the dialog, so that a refusal
    // can be compared against them.
    const QString hBefore = form->inputLines[layout.surfaceCoeffLine()].editText();
    const CurrentValues stored = fx.session.values;

    QString text;
    bool stayedOpen = false;
    // Outside rows first select outside, cladding 2 and a usable wind speed of "3", so that the
    // only hostile text is the one under test; the WindSpeed case then overwrites that "3".
    fx.ui.surfaceCoefficientScript = [&](SurfaceCoefficientDialog& d) {
        if (row.outside) {
            d.selectOutside();
            d.chooseCladding(2);
            d.windSpeedText = QStringLiteral("3");
        }
        switch (row.edit) {
        case DialogEdit::Emissivity:
            // Typed emissivity starts from an empty edit and goes through the dialog's own key
            // handling, so text records what the edit shows rather than the table's text.
            if (row.typed) {
                d.emissivityText.clear();
                for (const QChar key : h.text)
                    d.typeEmissivityKey(key);
            } else {
                d.emissivityText = h.text;
            }
            text = d.emissivityText;
            break;
        case DialogEdit::WindSpeed:
            // Both the edit and the recorded text get the hostile text unchanged.
            d.windSpeedText = text = h.text;
            break;
        case DialogEdit::SheetWidth:
            d.sheetWidthText = text = h.text;
            break;
        }
        // The dialog stays open when it refuses, so stayedOpen is read straight after the attempt.
        d.computeAndClose();
        stayedOpen = d.isOpen();
    };
    // Clicking the h button opens the dialog and runs the script.
    form->inputLines[layout.surfaceCoeffLine()].clickHButton();
    // Exactly one dialog must have opened.
    EXPECT_EQ(fx.ui.surfaceCoefficientDialogs, 1);

    const QString hAfter = form->inputLines[layout.surfaceCoeffLine()].editText();
    // Whatever the outcome, the h line must show a readable result and the stored coefficient must
    // be finite.
    expectReadableResult(hAfter, "h line");
    EXPECT_TRUE(std::isfinite(fx.session.values.SurfaceCoeff));
    const std::string shown = fx.ui.texts().join(QStringLiteral(" | ")).toStdString();
    // A closed dialog means h was computed: it must lie strictly between 0 and 1000 and come with
    // no message at all.
    if (!stayedOpen) {
        // Computed: a sensible h, kept by the h line.
        EXPECT_TRUE(fx.session.values.SurfaceCoeff > 0.0 && fx.session.values.SurfaceCoeff < 1000.0)
            << fx.session.values.SurfaceCoeff;
        EXPECT_TRUE(fx.ui.messages.isEmpty()) << shown;
        return;
    }
    ASSERT_FALSE(fx.ui.messages.isEmpty()) << "refused without a word";
    bool computationFailed = false;
    // Each message must be one of three: the sensible-values request as plain or warning, the
    // sheet width error as plain, or the calculate-h error whose tail is the not-a-number text for
    // this very text or a floating-point message.
    for (const auto& message : fx.ui.messages) {
        const bool sensible = message.text == tx(txtMsgEnterSensibleValues) &&
                              (message.kind == MessageKind::Plain || message.kind == MessageKind::Warning);
        const bool sheetWidth = message.kind == MessageKind::Plain && message.text == tx(txtErrSheetWidth);
        // The tail is only meaningful when the message starts with the prefix, which calculateH
        // checks.
        const QString failure = message.text.mid(tx(txtErrCalculateH).size());
        const bool calculateH = message.kind == MessageKind::Error &&
                                message.text.startsWith(tx(txtErrCalculateH)) &&
                                (failure == notANumber(text) || isFloatingPointMessage(failure));
        EXPECT_TRUE(sensible || sheetWidth || calculateH) << shown;
        computationFailed = computationFailed || (calculateH && isFloatingPointMessage(failure));
    }
    // Applies to pasted texts only, because typed ones were changed by the filter, and not to an
    // empty emissivity, which the checks above allow to end either way.
    if (h.pasted == Parsed::NotANumber && !row.typed &&
        !(row.edit == DialogEdit::Emissivity && text.isEmpty())) {
        EXPECT_FALSE(computationFailed) << "a text the parser refuses must be reported as such: " << shown;
    }
    // A refusal leaves the h line, the stored coefficient and the from-dialog flag as they were,
    // and the cladding stays at -1 even though outside rows chose cladding 2 in the dialog.
    EXPECT_EQ(hAfter, hBefore);
    EXPECT_EQ(fx.session.values.SurfaceCoeff, stored.SurfaceCoeff);
    EXPECT_FALSE(fx.session.SurfaceCoeffFromDialog);
    EXPECT_EQ(fx.session.CladdingChoice, -1);
    // The sheet width is stored before the arithmetic, which may fail on it.
    if (!computationFailed) {
        EXPECT_EQ(fx.session.values.SheetWidth, stored.SheetWidth);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, HostileSurfaceCoefficientTest, testing::ValuesIn(surfaceRows()),
                         [](const auto& info) { return info.param.name; });

// --- The CO2 dialog ---------------------------------------------------------------------------------

struct Co2Row
{
    std::string name;
    // A pointer to the dialog's edit that receives the keys, so one test body serves all four
    // edits.
    NumericEdit Co2Dialog::*field;
    int text;
};

void PrintTo(const Co2Row& row, std::ostream* os)
{
    *os << row.name;
}

std::vector<Co2Row> co2Rows()
{
    // The figures are read-only and the assumptions take no paste, so typing is the only way in.
    const std::pair<const char*, NumericEdit Co2Dialog::*> fields[] = {
        {"HeatingDays", &Co2Dialog::heatingDaysEdit},
        {"OperatingHours", &Co2Dialog::operatingHoursEdit},
        {"OilPrice", &Co2Dialog::oilPriceEdit},
        {"Efficiency", &Co2Dialog::efficiencyEdit}};
    std::vector<Co2Row> rows;
    for (const auto& [name, field] : fields) {
        for (const int t : allTexts())
            rows.push_back({std::string(name) + "_" + hostile(t).name, field, t});
    }
    return rows;
}

class HostileCo2Test : public testing::TestWithParam<Co2Row>
{
};

TEST_P(HostileCo2Test, FiguresStayReadable)
{
    const Co2Row& row = GetParam();
    CalcFixture fx;
    // Ambient 10 and medium 60 are set before the window opens. With them the heat-loss result 3
    // offers the CO2 button, and the ASSERT stops the test if it does not, since every later check
    // depends on the dialog opening.
    fx.session.values.AmbientTemp = 10;
    fx.session.values.MediumTemp = 60;
    const auto form = calculatedWindow(fx, ctHeatLossPipe);
    ASSERT_TRUE(form->resultLines[3].co2Visible());

    QStringList figuresBefore;
    QStringList figuresAfter;
    QStringList reportBefore;
    bool printAfter = false;
    QStringList fieldTexts;
    // Runs inside clickCo2Button: it clears the field, types the text key by key, and leaves the
    // field so that its exit handling runs, before the figures and the report are taken and
    // calculate is pressed.
    fx.ui.co2Script = [&](Co2Dialog& d) {
        NumericEdit& field = d.*row.field;
        field.setText(QString());
        for (const QChar key : hostile(row.text).text)
            field.typeKey(key);
        field.exit(fx.session.ui);
        figuresBefore = {d.oilSavedEdit.text(), d.moneySavedEdit.text(), d.co2SavedEdit.text()};
        reportBefore = form->reportLines;
        // Clearing here discards whatever typing and leaving the field said, so the checks below
        // see only what calculate and later steps said.
        fx.ui.clear();
        d.calculate();
        figuresAfter = {d.oilSavedEdit.text(), d.moneySavedEdit.text(), d.co2SavedEdit.text()};
        printAfter = d.printEnabled;
        // All ten edits, assumptions and figures alike, are read so that none of them can show inf
        // or nan.
        for (const NumericEdit* f : {&d.heatingDaysEdit, &d.operatingHoursEdit, &d.oilPriceEdit,
                                     &d.efficiencyEdit, &d.insulatedLossEdit, &d.bareLossEdit, &d.savingEdit,
                                     &d.oilSavedEdit, &d.moneySavedEdit, &d.co2SavedEdit})
            fieldTexts << f->text();
    };
    form->resultLines[3].clickCo2Button();
    ASSERT_EQ(fx.ui.co2Dialogs, 1);

    for (const QString& text : fieldTexts)
        EXPECT_FALSE(showsInfinityOrNan(text)) << text.toStdString();
    for (const QString& text : form->reportLines)
        EXPECT_FALSE(showsInfinityOrNan(text)) << text.toStdString();
    bool failed = false;
    // Every message must be the range message for the days, the hours or the efficiency, or a
    // floating-point message; failed records whether the arithmetic broke.
    for (const QString& message : fx.ui.texts()) {
        const bool range = message == tx(txtMsgHeatingDaysRange) ||
                           message == tx(txtMsgOperatingHoursRange) || message == tx(txtMsgEfficiencyRange);
        EXPECT_TRUE(range || isFloatingPointMessage(message)) << message.toStdString();
        failed = failed || isFloatingPointMessage(message);
    }
    // After a failure the figures, the report and the print state are compared with the values
    // taken just before calculate.
    if (failed) {
        // A failed computation writes no figures and no report cells, and offers nothing to print.
        EXPECT_EQ(figuresAfter, figuresBefore);
        EXPECT_EQ(form->reportLines, reportBefore);
        EXPECT_FALSE(printAfter);
    } else {
        EXPECT_TRUE(printAfter);
        for (const QString& figure : figuresAfter)
            expectReadableResult(figure, "CO2 figure");
    }

    // The next heat-loss run copies the assumptions into its report row.
    fx.ui.clear();
    // The window must still calculate after the dialog, whatever was typed into it.
    EXPECT_TRUE(form->calculate()) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_FALSE(showsInfinityOrNan(form->reportLines.last())) << form->reportLines.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Assumptions, HostileCo2Test, testing::ValuesIn(co2Rows()),
                         [](const auto& info) { return info.param.name; });

// --- The print decision dialog ----------------------------------------------------------------------

struct PrintRow
{
    std::string name;
    PrintDecision::Field field;
    // The raw text, entered as it stands.
    QString text;
    // Typed key by key through the dialog, or set in one piece.
    bool typed;
    // Copy to the clipboard instead of opening a preview.
    bool copy;
};

void PrintTo(const PrintRow& row, std::ostream* os)
{
    *os << row.name;
}

// 11 texts times 3 fields times typed or pasted times copy or print give 132 rows.
std::vector<PrintRow> printRows()
{
    // The print fields get their own texts: control characters, line markers, placeholders, a long
    // text, right-to-left text, emoji, surrogates and path characters. The copy branch checks that
    // each reaches the report whole.
    const std::pair<const char*, QString> texts[] = {
        {"Empty", QString()},
        {"TenThousandCharacters", QString(10000, u'W')},
        {"ControlCharacters", QStringLiteral("a\r\nb\tc\x1b[0m") + QChar(0) + QStringLiteral("d\f\v")},
        {"LineBreakMarkers", QStringLiteral("<CR><CR>x<CR>")},
        {"Placeholders", QStringLiteral("%1 %s %d %n %%")},
        {"RightToLeft", u16(u"\u202e\u0645\u0631\u062d\u0628\u0627 \u05e9\u05dc\u05d5\u05dd")},
        {"Emoji", u16(u"\U0001F525\U0001F4A7")},
        {"LoneSurrogate", QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDFFF)},
        {"PathCharacters", QStringLiteral("../..\\C:/*?\"<>|")},
        {"Dots", QStringLiteral("...")},
        {"Nan", QStringLiteral("nan")},
    };
    const std::pair<const char*, PrintDecision::Field> fields[] = {
        {"Project", PrintDecision::Field::Project},
        {"Company", PrintDecision::Field::Company},
        {"Remarks", PrintDecision::Field::Remarks}};
    std::vector<PrintRow> rows;
    for (const auto& [fieldName, field] : fields) {
        for (const auto& [textName, text] : texts) {
            for (const bool typed : {false, true}) {
                for (const bool copy : {false, true}) {
                    rows.push_back({std::string(fieldName) + "_" + textName + (typed ? "_Typed" : "_Pasted") +
                                        (copy ? "_Copy" : "_Print"),
                                    field, text, typed, copy});
                }
            }
        }
    }
    return rows;
}

class HostilePrintDecisionTest : public testing::TestWithParam<PrintRow>
{
};

TEST_P(HostilePrintDecisionTest, ComposesTheReportWithTheTextAsTyped)
{
    const PrintRow& row = GetParam();
    CalcFixture fx;
    const auto form = calculatedWindow(fx, ctHeatLossPipe);
    // Pasted rows write through text(field), which hands back the field's text for writing; typed
    // rows go key by key and so run into the length limit.
    fx.ui.printDecisionScript = [&](PrintDecision& d) {
        if (row.typed) {
            for (const QChar key : row.text)
                d.typeKey(row.field, key);
        } else {
            d.text(row.field) = row.text;
        }
        if (row.copy)
            d.chooseCopy();
        d.proceed();
    };
    // print() opens the decision dialog, which runs the script.
    form->print();
    ASSERT_EQ(fx.ui.printDecisionDialogs, 1);

    // Typing beyond a field's limit warns on every further key; nothing else is said.
    const int limit = PrintDecision::lengthLimit(row.field);
    // Example: were the limit 40, the 10000-character text typed in would give 10000 - 40 - 1 =
    // 9959 warnings, and a text of at most 41 characters would give none; pasted text gives none.
    const qsizetype warnings = row.typed ? std::max<qsizetype>(0, row.text.size() - limit - 1) : 0;
    // ASSERT here so that the loop below runs over the expected number of messages.
    ASSERT_EQ(fx.ui.messages.size(), warnings) << fx.ui.texts().join(u'\n').toStdString();
    for (const auto& message : fx.ui.messages)
        EXPECT_EQ(message.kind, MessageKind::Warning);

    // The label of the field the text went into.
    const QString expected = row.field == PrintDecision::Field::Project   ? tx(txtProject)
                             : row.field == PrintDecision::Field::Company ? tx(txtCompany)
                                                                          : tx(txtRemarks);
    // Copy must put exactly one text on the clipboard and open no preview. That text must hold the
    // label, a space, the whole text and a CR LF, so a typed text beyond the limit must also
    // appear in full.
    if (row.copy) {
        ASSERT_EQ(fx.ui.clipboardTexts.size(), 1);
        EXPECT_TRUE(fx.ui.clipboardTexts[0].contains(expected + u' ' + row.text + QStringLiteral("\r\n")));
        EXPECT_TRUE(fx.ui.previews.empty());
        return;
    }
    // Print must give exactly one preview, and its page must hold items.
    ASSERT_EQ(fx.ui.previews.size(), 1u);
    const ReportDocument& document = fx.ui.previews.front();
    EXPECT_FALSE(document.page.items().empty());
    // The proposed file name must be one the file system takes.
    const QString fileName = document.proposedFileName();
    EXPECT_TRUE(fileName.endsWith(QStringLiteral(".pdf")));
    EXPECT_LE(fileName.toUtf8().size(), 255) << "a file name of " << fileName.toUtf8().size() << " bytes";
    for (const QChar c : fileName) {
        // c.unicode() < 32 catches every C0 control character, NUL and escape included.
        EXPECT_FALSE(c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            << "character " << int(c.unicode()) << " in the proposed file name";
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, HostilePrintDecisionTest, testing::ValuesIn(printRows()),
                         [](const auto& info) { return info.param.name; });

// --- The pocket calculator --------------------------------------------------------------------------

struct CalculatorRow
{
    const char* name;
    const char16_t* keys; // '~' changes the sign, '<' is backspace
    // The display expected after the last key.
    const char* display;
};

void PrintTo(const CalculatorRow& row, std::ostream* os)
{
    *os << row.name;
}

class HostileCalculatorTest : public testing::TestWithParam<CalculatorRow>
{
};

TEST_P(HostileCalculatorTest, ShowsANumberOrError)
{
    // A fresh calculator for each row, so every row starts from the calculator's initial display.
    PocketCalculator calculator;
    for (const QChar key : QString::fromUtf16(GetParam().keys)) {
        if (key == u'~')
            calculator.changeSign();
        else if (key == u'<')
            calculator.backspace();
        else
            calculator.typeKey(key);
        // Checked after every key rather than only at the end, so an inf or nan that shows for a
        // moment is caught too.
        EXPECT_FALSE(showsInfinityOrNan(calculator.display())) << calculator.display().toStdString();
        if (!calculator.hasError()) {
            bool ok = false;
            const double shown = calculator.display().toDouble(&ok);
            EXPECT_TRUE(ok && std::isfinite(shown)) << calculator.display().toStdString();
        }
    }
    EXPECT_EQ(calculator.display(), QString::fromLatin1(GetParam().display));
}

// Traced examples: twenty digits typed keep only the first fifteen, "123456789012345"; after 1/0=
// a point starts a new number, so ".5*2=" shows 1; and in the ForeignKeysIgnored row only the keys
// 1, 3, 0 and 9 may reach the display for it to read 1309.
INSTANTIATE_TEST_SUITE_P(
    Keys, HostileCalculatorTest,
    testing::Values(
        CalculatorRow{"ZeroByZero", u"0/0=", "Error"}, CalculatorRow{"NegativeByZero", u"5~/0=", "Error"},
        CalculatorRow{"ByNegativeZero", u"5/0~=", "Error"},
        CalculatorRow{"ByZeroThroughRepeatedEquals", u"5-5=/==", "Error"},
        CalculatorRow{"OverflowThroughPercent", u"999999999999999*999999999999999=*=*=*=+%", "Error"},
        CalculatorRow{"OverflowNegative", u"999999999999999~*999999999999999=====================", "Error"},
        CalculatorRow{
            "OverflowByAddition",
            u"999999999999999*999999999999999=*=*=*=*999999999999999===*999999999999999=*999999=*99=+=",
            "Error"},
        CalculatorRow{"UnderflowShowsZero", u"0.00000000000001*==========================", "0"},
        CalculatorRow{"UnderflowKeepsNoSign", u"0.00000000000001~*==========================", "0"},
        CalculatorRow{"SixteenDigitsIgnored", u"12345678901234567890", "123456789012345"},
        CalculatorRow{"PointsAfterFifteenDigits", u"999999999999999.999", "999999999999999."},
        CalculatorRow{"BackspaceOnError", u"1/0=<<", "Error"},
        CalculatorRow{"PointAfterErrorStartsAgain", u"1/0=.5*2=", "1"},
        CalculatorRow{"SignOnError", u"1/0=~", "Error"}, CalculatorRow{"PercentOnError", u"1/0=%", "Error"},
        CalculatorRow{"EqualsAlone", u"=====", "0"},
        CalculatorRow{"OperatorsAloneDivideZeroByZero", u"+-*/=", "Error"},
        CalculatorRow{"PercentOfNothing", u"%%%", "0"},
        CalculatorRow{"ForeignKeysIgnored", u"1e309\u0661nan inf=", "1309"},
        CalculatorRow{"SignOfMinusZero", u"~~~0=", "0"}, CalculatorRow{"BackspaceToLoneMinus", u"5~<", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

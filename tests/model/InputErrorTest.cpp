#include "config/TextTable.h"
#include "model/CurrentValues.h"
#include "support/CalcFixture.h"

#include <gtest/gtest.h>

using namespace tervo;
using namespace tervo::test;

namespace {

// A field that holds no number when calculate is pressed: the message names the field by its label
// and unit as the window shows them, and what it holds.
struct InputErrorRow
{
    const char* name;
    CalcType kind;
    int material;                 // the material line's choice
    double CurrentValues::*field; // the line that is spoilt, by its field; null: the list line
    const char* text;             // put into the line as if pasted
    const char* expected;         // the whole message, as the user reads it
};

void PrintTo(const InputErrorRow& row, std::ostream* os)
{
    *os << row.name;
}

class InputErrorTest : public testing::TestWithParam<InputErrorRow>
{
};

TEST_P(InputErrorTest, NamesTheLine)
{
    const InputErrorRow& row = GetParam();
    CalcFixture fx;
    auto form = fx.open(row.kind);
    for (const int line : form->layout().materialLines())
        form->inputLines[line].chooseMaterial(row.material);
    if (form->layout().diameterLine() >= 0 && row.field != &CurrentValues::PipeDiameter)
        type(*form, form->layout().diameterLine(), "114.3");
    const QStringList resultsBefore = results(*form);
    const int line = row.field ? form->layout().lineOfField(row.field)
                               : form->layout().lineOfText(&CurrentValues::Thicknesses);
    ASSERT_GE(line, 0);
    form->inputLines[line].setEditText(QString::fromUtf8(row.text));

    EXPECT_FALSE(form->calculate());
    ASSERT_EQ(fx.ui.messages.size(), 1) << fx.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(fx.ui.messages[0].kind, UserInterface::MessageKind::Error);
    EXPECT_EQ(fx.ui.messages[0].text, QString::fromUtf8(row.expected));
    EXPECT_EQ(results(*form), resultsBefore);
    EXPECT_FALSE(form->printEnabled());
}

using CV = CurrentValues;

INSTANTIATE_TEST_SUITE_P(
    Lines, InputErrorTest,
    testing::Values(
        // A plain number line; its label is shipped with a trailing blank, which the message drops.
        InputErrorRow{"EmptyPlainLine", ctHeatLossPipe, CalcFixture::Foam, &CV::AmbientTemp, "",
                      "Ошибка вычисления! Поле «Температура окружающей среды, °C»: «» — не число."},
        InputErrorRow{"LetterInAPlainLine", ctSurfaceTempPipe, CalcFixture::Foam, &CV::InsulationThickness,
                      "4o", "Ошибка вычисления! Поле «Толщина изоляции, мм»: «4o» — не число."},
        // The density line beside the medium box takes any key.
        InputErrorRow{"LineWithTheMediumBox", ctTempDropPipe, CalcFixture::Foam, &CV::MediumDensity, "abc",
                      "Ошибка вычисления! Поле «Плотность среды, кг/м3»: «abc» — не число."},
        // The flow line has no unit of its own: the chosen flow unit names it.
        InputErrorRow{"LineWithTheFlowUnitBox", ctTempDropPipe, CalcFixture::Foam, &CV::Flow, "",
                      "Ошибка вычисления! Поле «Расход среды, m/s»: «» — не число."},
        InputErrorRow{"LineWithTheHButton", ctHeatLossSheet, CalcFixture::Foam, &CV::SurfaceCoeff, "x",
                      "Ошибка вычисления! Поле «Коэффициент теплоотдачи поверхности h, Вт/м2К»: «x» — "
                      "не число."},
        InputErrorRow{"LineWithThePresetBox", ctPersonnelProtectionPipe, CalcFixture::Wool,
                      &CV::SurfaceTempLimit, "6o",
                      "Ошибка вычисления! Поле «Допустимая температура поверхности, °C»: «6o» — не число."},
        InputErrorRow{"LineOfALayer", ctMultiLayerSheet, CalcFixture::Wool, &CV::InsulationThickness2, "-",
                      "Ошибка вычисления! Поле «Толщина слоя 2, мм»: «-» — не число."},
        // A list names the entry that is not a number.
        InputErrorRow{"EntryOfAList", ctEconomicThicknessPipe, CalcFixture::Wool, nullptr, "30; 6x; 90",
                      "Ошибка вычисления! Поле «Или выбор из толщин, мм»: «6x» — не число."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

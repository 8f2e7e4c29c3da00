/*
 * Tests the program's global text table. Each TextId has a unique name that textIdByName finds
 * again, and tx returns the current text. setText overrides one entry until resetTexts, and
 * setLanguage swaps the whole table between the Russian and English texts that shippedText
 * returns. The checks fix exact wording that callers and users rely on, which entries are blank,
 * Latin, carry outer blanks or format directives, and how long line labels may be. The English
 * table must then keep the same empty entries, placeholders, blanks and shapes. Tests that change
 * texts or the language restore them in TearDown, since every test shares the table.
 */
#include "config/TextTable.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace tervo {
namespace {

// Builds a QString from a UTF-16 literal, so Cyrillic expectations compare without depending on
// the source file's encoding.
QString u16(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Blank entries are recognised by name alone; their text is checked separately.
bool isBlankName(int index)
{
    return QLatin1String(textName(TextId(index))).startsWith(QLatin1String("txtBlank"));
}

// Any character from U+0400 to U+04FF counts. "°", "%" and Latin letters do not.
bool hasCyrillic(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    }
    return false;
}

// Texts whose exact words are fixed: callers compare with them, users know them, or they are the
// units printed beside every figure.
struct ShippedRow
{
    // The numeric TextId the entry must keep.
    int index;
    const char* name;
    const char16_t* text;
};

// gtest prints a failing row by index and name instead of its raw bytes.
void PrintTo(const ShippedRow& row, std::ostream* os)
{
    *os << row.index << ' ' << row.name;
}

class ShippedTextTest : public testing::TestWithParam<ShippedRow>
{
};

TEST_P(ShippedTextTest, HasItsNameIndexAndExactText)
{
    const ShippedRow& row = GetParam();
    // Checks the fixed pairing both ways: index to name, and name back to index.
    EXPECT_STREQ(textName(TextId(row.index)), row.name);
    EXPECT_EQ(textIdByName(QString::fromLatin1(row.name)), std::optional<TextId>(TextId(row.index)));
    EXPECT_EQ(tx(TextId(row.index)), u16(row.text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ShippedTextTest,
    testing::Values(
        ShippedRow{53, "txtProductName", u"Tervo"},
        ShippedRow{55, "txtBasedOnStandard", u"Расчет основан на 'ISO 12241:1998'"},
        ShippedRow{58, "txtMsgEnterSensibleValues", u"Пожалуйста, введите значения, имеющие смысл!"},
        ShippedRow{60, "txtNever", u"никогда"},
        ShippedRow{61, "txtMsgSelectMaterial", u"Пожалуйста, перед расчетом введите тип материала."},
        ShippedRow{64, "txtOk", u"OK"},
        ShippedRow{72, "txtNone", u"Нет"},
        ShippedRow{88, "txtMsgSelectFlowUnit", u"Пожалуйста, выберите размерность расхода перед вычислением"},
        ShippedRow{89, "txtErrPrint", u"Ошибка печати! Error:"},
        ShippedRow{90, "txtErrShowForm", u"Невозможно показать форму расчета! Error:"},
        ShippedRow{91, "txtErrCalculation", u"Ошибка вычисления! Error:"},
        ShippedRow{92, "txtErrReadTolerance", u"Ошибка чтения таблицы допусков! Error:"},
        ShippedRow{93, "txtErrFindTolerance", u"Невозможно найти таблицу допусков! Error:"},
        ShippedRow{94, "txtErrReadIni", u"Ошибка чтения Inifile! Error:"},
        ShippedRow{95, "txtErrCladding", u"Невозможно получить параметры покрытия! Error:"},
        ShippedRow{96, "txtErrZeroEpsilon", u"нулевое значение epsilon!"},
        ShippedRow{97, "txtErrMedium", u"невозможно прочитать параметры вещества"},
        ShippedRow{98, "txtErrSheetWidth", u"Неправильное значение ширины листа! Пожалуйста, повторите!"},
        ShippedRow{99, "txtErrCalculateH",
                   u"Вычисление h не удалось! Пожалуйста, проверьте данные и повторите вычисление! Error:"},
        ShippedRow{100, "txtErrTempTooHigh",
                   u"Температура окружающий среды или вещества слишком высокие для выбранного материала! "
                   u"Вычисление игнорировано!"},
        ShippedRow{101, "txtErrTempTooLow",
                   u"Температура окружающий среды или вещества слишком низкие для выбранного материала!"},
        ShippedRow{103, "txtUnitHour", u"ч"},
        ShippedRow{104, "txtUnitCurrency", u"руб."},
        ShippedRow{105, "txtUnitCelsius", u"°C"},
        ShippedRow{106, "txtUnitMillimetre", u"мм"},
        ShippedRow{107, "txtUnitMetre", u"м"},
        ShippedRow{108, "txtUnitDensity", u"кг/м3"},
        ShippedRow{109, "txtUnitSpecificHeat", u"Дж/кгК"},
        ShippedRow{110, "txtUnitCoefficient", u"Вт/м2К"},
        ShippedRow{111, "txtUnitSquareMetre", u"м2"},
        ShippedRow{112, "txtUnitWatt", u"Вт"},
        ShippedRow{113, "txtUnitConductivity", u"Вт/мК"},
        ShippedRow{114, "txtUnitTransmittance", u"Вт/м2К"},
        ShippedRow{115, "txtUnitLatentHeat", u"кДж/кг"},
        ShippedRow{116, "txtUnitPercent", u"%"},
        ShippedRow{126, "txtMsgConfirmClose", u"Are you sure to close the program?"},
        ShippedRow{157, "txtUnitLitre", u"л"},
        ShippedRow{158, "txtUnitKilogram", u"кг"},
        ShippedRow{159, "txtUnitDays", u"дней"},
        ShippedRow{166, "txtSalesLink", u""},
        ShippedRow{185, "txtCo2Info", u"CO2 Info"},
        ShippedRow{188, "txtMsgFieldEmpty", u"This field may not be empty! Setting default value."},
        ShippedRow{189, "txtMsgFlowTempRange",
                   u"Flow temperature exceeds reasonable values! Setting default value."},
        ShippedRow{190, "txtMsgPipeLengthRange",
                   u"Pipe length too low for calculation! Setting default value."},
        ShippedRow{191, "txtMsgHeatingDaysRange",
                   u"Number of heating days exceeds reasonable values! Setting default value."},
        ShippedRow{192, "txtMsgOperatingHoursRange",
                   u"Daily operating hours exceed reasonable values! Setting default value."},
        ShippedRow{193, "txtMsgEfficiencyRange",
                   u"Efiiciency value exceeds reasonable values! Setting default value."},
        ShippedRow{212, "txtMsgEnterSensibleValuesFmt",
                   u"Пожалуйста, введите значения, имеющие смысл (%s)!"}),
    [](const testing::TestParamInfo<ShippedRow>& info) { return std::string(info.param.name); });
// clang-format on

TEST(TextTable, NamesAreUniqueAndFindTheirOwnIndex)
{
    // The table size is fixed; adding or removing an entry breaks this count and every fixed index
    // above.
    EXPECT_EQ(TextCount, 329);
    QSet<QString> seen;
    for (int i = 0; i < TextCount; ++i) {
        const QString name = QLatin1String(textName(TextId(i)));
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.startsWith(QLatin1String("txt")));
        EXPECT_FALSE(seen.contains(name));
        seen.insert(name);
        // Round trip: the name of entry i must find i again.
        EXPECT_EQ(textIdByName(name), std::optional<TextId>(TextId(i)));
    }
}

TEST(TextTable, BlankEntriesAreEmptyAndCarryTheirIndexInTheName)
{
    int blanks = 0;
    for (int i = 0; i < TextCount; ++i) {
        if (!isBlankName(i))
            continue;
        ++blanks;
        const QString name = QLatin1String(textName(TextId(i)));
        // A blank entry's name carries its own index: entry 127 is txtBlank127.
        EXPECT_EQ(name, QStringLiteral("txtBlank%1").arg(i));
        EXPECT_TRUE(tx(TextId(i)).isEmpty()) << name.toStdString();
    }
    // 127-134, 141, 146-147, 153, 160, 162-165, 167-184, 186-187, 195-196, 204-211, 316.
    EXPECT_EQ(blanks, 48);
}

TEST(TextTable, EveryOtherEntryHasAText)
{
    for (int i = 0; i < TextCount; ++i) {
        // txtSalesLink is empty by design, as its shipped row shows, without being a blank entry.
        if (isBlankName(i) || i == txtSalesLink)
            continue;
        EXPECT_FALSE(tx(TextId(i)).trimmed().isEmpty()) << textName(TextId(i));
    }
}

// The shipped table is Russian; only these entries are Latin text by design.
TEST(TextTable, IsRussianExceptTheLatinEntries)
{
    const QSet<int> latin{txtProductName,
                          txtOk,
                          txtUnitCelsius,
                          txtUnitPercent,
                          txtMsgConfirmClose,
                          txtCo2Info,
                          txtMsgFieldEmpty,
                          txtMsgFlowTempRange,
                          txtMsgPipeLengthRange,
                          txtMsgHeatingDaysRange,
                          txtMsgOperatingHoursRange,
                          txtMsgEfficiencyRange,
                          txtInfoCo2,
                          txtNoCo2Value,
                          txtUnitKelvin,
                          txtLanguageEnglish};
    for (int i = 0; i < TextCount; ++i) {
        const QString& text = tx(TextId(i));
        // Empty texts have no letters at all, so they are neither Russian nor Latin.
        if (text.isEmpty())
            continue;
        EXPECT_EQ(hasCyrillic(text), !latin.contains(i)) << textName(TextId(i));
    }
}

// Labels are glued to units and suffixes and compared with each other, so a stray blank changes
// captions and comparisons; only these entries begin or end with one on purpose.
TEST(TextTable, OnlyGluedEntriesHaveOuterBlanks)
{
    const QSet<int> glued{txtAmbientTemp, txtCo2OilSavings, txtCo2CostSavings, txtCo2ReductionUnit,
                          txtProductSizeSuffix};
    for (int i = 0; i < TextCount; ++i) {
        const QString& text = tx(TextId(i));
        // An entry has outer blanks when trimming changes it, and that must hold exactly for the
        // glued set.
        EXPECT_EQ(text != text.trimmed(), glued.contains(i)) << textName(TextId(i));
    }
    // Exactly one blank at the end and none at the start, so text glued after it is separated by a
    // single space.
    EXPECT_TRUE(tx(txtAmbientTemp).endsWith(u' '));
    EXPECT_FALSE(tx(txtAmbientTemp).endsWith(QStringLiteral("  ")));
    EXPECT_FALSE(tx(txtAmbientTemp).startsWith(u' '));
    EXPECT_TRUE(tx(txtCo2ReductionUnit).startsWith(u' '));
    EXPECT_TRUE(tx(txtProductSizeSuffix).startsWith(u' '));
}

TEST(TextTable, BothProductTitlesAreTheSame)
{
    EXPECT_EQ(tx(txtProductTitle), tx(txtProductTitle2));
}

TEST(TextTable, ErrorPrefixesEndWithErrorColon)
{
    for (TextId id : {txtErrPrint, txtErrShowForm, txtErrCalculation, txtErrReadTolerance,
                      txtErrFindTolerance, txtErrReadIni, txtErrCladding, txtErrCalculateH})
        EXPECT_TRUE(tx(id).endsWith(QLatin1String("Error:"))) << textName(id);
}

TEST(TextTable, FormatsHaveExactlyOnePlaceholder)
{
    const QString limit = tx(txtMsgLengthLimitFmt);
    EXPECT_EQ(limit.count(u'%'), 1);
    EXPECT_EQ(limit.count(QStringLiteral("%d")), 1);
    // Filled the printf way with 75; the result must contain the number, which proves the
    // directive is a working %d.
    EXPECT_TRUE(QString::asprintf(limit.toUtf8().constData(), 75).contains(QStringLiteral("75")));

    const QString sensible = tx(txtMsgEnterSensibleValuesFmt);
    EXPECT_EQ(sensible.count(u'%'), 1);
    EXPECT_EQ(sensible.count(QStringLiteral("%s")), 1);

    // No other text may carry a stray format directive.
    for (int i = 0; i < TextCount; ++i) {
        if (i == txtMsgLengthLimitFmt || i == txtMsgEnterSensibleValuesFmt)
            continue;
        // Matches "%" followed by a lowercase letter, the form of %d and %s. A bare "%", as in
        // txtUnitPercent, passes.
        EXPECT_FALSE(tx(TextId(i)).contains(QRegularExpression(QStringLiteral("%[a-z]"))))
            << textName(TextId(i));
    }
}

// Line labels stand left of an input field at a fixed position; a long one runs under the field.
TEST(TextTable, LineLabelsFitBeforeTheirField)
{
    // The ids from txtAmbientTemp to txtHeatLossReduction are consecutive. Every label in that
    // range, and each one listed below, must stay within 45 characters.
    for (int i = txtAmbientTemp; i <= txtHeatLossReduction; ++i)
        EXPECT_LE(tx(TextId(i)).size(), 45) << textName(TextId(i));
    for (TextId id : {txtInsulationMaterial, txtAltFreezeTime, txtCostPerHour, txtAltProductSize,
                      txtCo2HeatingDays, txtCo2OperatingHours, txtCo2OilPrice, txtCo2Efficiency,
                      txtCo2LossInsulated, txtCo2LossBare, txtCo2SavingsPercent, txtCo2OilSavings,
                      txtCo2CostSavings, txtCo2Reduction, txtCo2OilPricePerGallon})
        EXPECT_LE(tx(id).size(), 45) << textName(id);
}

TEST(TextTable, SurfaceCoefficientHelpNamesTypicalEmissivitiesAndTheStandard)
{
    // The Russian text writes emissivities with a decimal comma; the English check further down
    // looks for points.
    const QString& info = tx(txtInfoSurfaceCoefficient);
    for (const char* part : {"0,13", "0,44", "0,93", "ISO 12241:1998"})
        EXPECT_TRUE(info.contains(QLatin1String(part))) << part;
}

TEST(TextTable, UnknownNamesAreNotFound)
{
    // Look-up by name is exact: the empty name, an unknown name, a different case and a trailing
    // blank all fail.
    EXPECT_EQ(textIdByName(u""), std::nullopt);
    EXPECT_EQ(textIdByName(u"txtNoSuchEntry"), std::nullopt);
    EXPECT_EQ(textIdByName(u"TXTNEVER"), std::nullopt);
    EXPECT_EQ(textIdByName(u"txtNever "), std::nullopt);
}

class TextReplacementTest : public testing::Test
{
protected:
    // Brings back the shipped texts, so replacements cannot leak into later tests.
    void TearDown() override { resetTexts(); }
};

TEST_F(TextReplacementTest, SetTextChangesOnlyThatEntryUntilReset)
{
    const QString shipped = tx(txtNever);
    const QString neighbour = tx(txtSeeHelp);

    setText(txtNever, QStringLiteral("nie"));
    EXPECT_EQ(tx(txtNever), QStringLiteral("nie"));
    EXPECT_EQ(tx(txtSeeHelp), neighbour);

    // A blank entry can be filled as well, and resetTexts empties it again.
    setText(txtBlank127, QStringLiteral("filled"));
    EXPECT_EQ(tx(txtBlank127), QStringLiteral("filled"));

    resetTexts();
    EXPECT_EQ(tx(txtNever), shipped);
    EXPECT_TRUE(tx(txtBlank127).isEmpty());
    // Compared with the literal too, so reset must give the table's own text, not just the value
    // saved above.
    EXPECT_EQ(tx(txtNever), u16(u"никогда"));
}

TEST_F(TextReplacementTest, EveryEntryCanBeReplacedAndRestored)
{
    // A distinct text in each entry, read back one by one, shows that no two ids share storage.
    for (int i = 0; i < TextCount; ++i)
        setText(TextId(i), QStringLiteral("#%1").arg(i));
    for (int i = 0; i < TextCount; ++i)
        ASSERT_EQ(tx(TextId(i)), QStringLiteral("#%1").arg(i));

    resetTexts();
    // Reset restores the trailing blank as well as the words.
    EXPECT_EQ(tx(txtAmbientTemp).back(), u' ');
    EXPECT_EQ(tx(txtProductName), QStringLiteral("Tervo"));
    EXPECT_TRUE(tx(txtSalesLink).isEmpty());
}

QString russian(int index)
{
    // Reads the built-in text of a language directly, without changing the current language.
    return shippedText(Language::Russian, TextId(index));
}

QString english(int index)
{
    return shippedText(Language::English, TextId(index));
}

// The language menu names every language in its own words, whichever language is current.
bool namesALanguage(int index)
{
    // The three language-menu entries are skipped by the translation check.
    return index == txtMenuLanguage || index == txtLanguageRussian || index == txtLanguageEnglish;
}

// What a format is filled through: QString::arg()'s %1, %2, ... and printf's %d and %s, in order.
QStringList placeholders(const QString& text)
{
    // "%" followed by digits or one lowercase letter. "%12" gives "%12" and "%d" gives "%d"; in
    // "50 %" the "%" stands alone and matches nothing.
    static const QRegularExpression directive(QStringLiteral("%(\\d+|[a-z])"));
    QStringList found;
    for (const QRegularExpressionMatch& match : directive.globalMatch(text))
        found << match.captured();
    return found;
}

TEST(EnglishTable, HasATextExactlyWhereTheRussianTableHasOne)
{
    // An entry is empty in English exactly when it is empty in Russian, so the blank entries and
    // txtSalesLink stay aligned.
    for (int i = 0; i < TextCount; ++i)
        EXPECT_EQ(english(i).isEmpty(), russian(i).isEmpty()) << textName(TextId(i));
}

TEST(EnglishTable, TranslatesEveryRussianText)
{
    for (int i = 0; i < TextCount; ++i) {
        if (namesALanguage(i))
            continue;
        SCOPED_TRACE(textName(TextId(i)));
        EXPECT_FALSE(hasCyrillic(english(i))) << english(i).toStdString();
        // Only texts with Russian words must change; Latin and wordless ones may stay equal.
        if (hasCyrillic(russian(i))) {
            EXPECT_NE(english(i), russian(i));
        }
    }
}

// Texts the Russian table already ships in English, and those without words (units, "-"), are the
// program's own in every language.
TEST(EnglishTable, KeepsTheTextsThatHaveNoRussianWords)
{
    int kept = 0;
    for (int i = 0; i < TextCount; ++i) {
        if (hasCyrillic(russian(i)))
            continue;
        // Counts every entry whose Russian text has no Cyrillic, empty ones included; English must
        // equal each of them.
        ++kept;
        EXPECT_EQ(english(i), russian(i)) << textName(TextId(i));
    }
    // 53, 64, 105, 116, 126, 185, 188-194, 199, 286, 309 and the 49 empty entries.
    EXPECT_EQ(kept, 16 + 49);
}

TEST(EnglishTable, KeepsThePlaceholdersAndOuterBlanksOfEveryEntry)
{
    const auto outerBlanks = [](const QString& text) {
        // Splits off leading and trailing whitespace. An empty or all-blank text counts as leading
        // only: " " gives (" ", ""), and " t" gives (" ", "").
        const qsizetype first = text.indexOf(QRegularExpression(QStringLiteral("\\S")));
        if (first < 0)
            return std::pair(text, QString());
        const qsizetype last = text.lastIndexOf(QRegularExpression(QStringLiteral("\\S")));
        return std::pair(text.first(first), text.sliced(last + 1));
    };
    for (int i = 0; i < TextCount; ++i) {
        SCOPED_TRACE(textName(TextId(i)));
        // Same placeholders in the same order, so arguments fill the same slots in either
        // language.
        EXPECT_EQ(placeholders(english(i)), placeholders(russian(i)));
        EXPECT_EQ(outerBlanks(english(i)), outerBlanks(russian(i)));
    }
    // The check itself: the formats are found, the blanks told apart.
    EXPECT_EQ(placeholders(english(txtErrLayerTooHot)),
              (QStringList{QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3"),
                           QStringLiteral("%4")}));
    // A printf directive is found as well as the numbered ones.
    EXPECT_EQ(placeholders(english(txtMsgLengthLimitFmt)), QStringList{QStringLiteral("%d")});
    EXPECT_EQ(placeholders(english(txtUnitPercentPerYear)), QStringList());
    // A leading blank is kept apart from a trailing one.
    EXPECT_EQ(outerBlanks(english(txtCo2ReductionUnit)), std::pair(QStringLiteral(" "), QString()));
}

// What callers rely on in the Russian table holds for the English one too.
TEST(EnglishTable, KeepsTheShapesCallersRelyOn)
{
    // English prefixes must end in "! Error:", stricter than the Russian check, which needs only
    // "Error:".
    for (TextId id : {txtErrPrint, txtErrShowForm, txtErrCalculation, txtErrReadTolerance,
                      txtErrFindTolerance, txtErrReadIni, txtErrCladding, txtErrCalculateH})
        EXPECT_TRUE(english(id).endsWith(QLatin1String("! Error:"))) << textName(id);
    EXPECT_EQ(english(txtProductTitle), english(txtProductTitle2));
    // The %d stands between blanks in English, so 75 appears as " 75 ".
    EXPECT_TRUE(QString::asprintf(english(txtMsgLengthLimitFmt).toUtf8().constData(), 75)
                    .contains(QStringLiteral(" 75 ")));
    for (const char* part : {"0.13", "0.44", "0.93", "ISO 12241:1998"})
        EXPECT_TRUE(english(txtInfoSurfaceCoefficient).contains(QLatin1String(part))) << part;

    // English labels get the same 45-character limit as the Russian ones.
    for (int i = txtAmbientTemp; i <= txtHeatLossReduction; ++i)
        EXPECT_LE(english(i).size(), 45) << textName(TextId(i));
    for (TextId id : {txtInsulationMaterial, txtAltFreezeTime, txtCostPerHour, txtAltProductSize,
                      txtCo2HeatingDays, txtCo2OperatingHours, txtCo2OilPrice, txtCo2Efficiency,
                      txtCo2LossInsulated, txtCo2LossBare, txtCo2SavingsPercent, txtCo2OilSavings,
                      txtCo2CostSavings, txtCo2Reduction, txtCo2OilPricePerGallon})
        EXPECT_LE(english(id).size(), 45) << textName(id);
}

class LanguageTest : public testing::Test
{
protected:
    // The language is global; Russian is set back so later tests see the Russian table.
    void TearDown() override { setLanguage(Language::Russian); }
};

TEST_F(LanguageTest, SwitchesEveryTextAndBack)
{
    // A replacement made before switching; setLanguage must discard it, as the English "never"
    // below shows.
    setText(txtNever, QStringLiteral("nie"));

    setLanguage(Language::English);
    EXPECT_EQ(language(), Language::English);
    EXPECT_EQ(tx(txtCalculate), QStringLiteral("Calculate"));
    EXPECT_EQ(tx(txtUnitCurrency), QStringLiteral("RUB"));
    EXPECT_EQ(tx(txtNever), QStringLiteral("never"));
    EXPECT_EQ(tx(txtAboutCopyright), QStringLiteral("© Tervo LLC"));
    // Every entry equals shippedText for English, so the switch covers the whole table.
    for (int i = 0; i < TextCount; ++i)
        ASSERT_EQ(tx(TextId(i)), english(i)) << textName(TextId(i));

    setText(txtNever, QStringLiteral("nie"));
    // Reset restores the current language's text, English here, not the Russian one.
    resetTexts();
    EXPECT_EQ(tx(txtNever), QStringLiteral("never"));

    setLanguage(Language::Russian);
    EXPECT_EQ(language(), Language::Russian);
    EXPECT_EQ(tx(txtCalculate), u16(u"Рассчитать"));
    EXPECT_EQ(tx(txtUnitCurrency), u16(u"руб."));
    EXPECT_EQ(tx(txtAboutCopyright), u16(u"© ООО «Терво»"));
    // Switching back restores the whole Russian table, and the earlier replacement stays gone.
    for (int i = 0; i < TextCount; ++i)
        ASSERT_EQ(tx(TextId(i)), russian(i)) << textName(TextId(i));
}

} // namespace
} // namespace tervo

// Hostile texts typed and pasted into the real fields of the calculation window: whatever the field
// makes of them, calculate must leave no "inf" or "nan" on the screen, and results a refused run did
// not compute must not be shown as current.

#include "desktop/CalculationWindowView.h"
#include "model/CalculationWindow.h"
#include "model/KindLayouts.h"
#include "support/CalcFixture.h"
#include "support/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tervo;
using namespace tervo::test;

namespace {

struct Entry
{
    const char* name;
    QString text;
    bool paste; // otherwise typed key by key
};

// A few of the texts of the core tests, each the worst of its sort.
const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list = {
        {"PastedOverflow", QStringLiteral("1e309"), true},
        {"PastedTenThousandDigits", QString(10000, u'9'), true},
        {"PastedArabicIndicDigits", QString::fromUtf16(u"\u0661\u0662\u0663"), true},
        {"TypedInf", QStringLiteral("inf"), false},
        {"TypedMinus", QStringLiteral("-"), false},
    };
    return list;
}

struct WindowRow
{
    std::string name;
    CalcType kind;
    int line;
    int entry;
};

void PrintTo(const WindowRow& row, std::ostream* os)
{
    *os << row.name;
}

std::vector<WindowRow> windowRows()
{
    std::vector<WindowRow> rows;
    for (int k = 0; k < CalcTypeCount; ++k) {
        const auto kind = static_cast<CalcType>(k);
        const KindLayout& layout = kindLayout(kind);
        for (int i = 0; i < static_cast<int>(layout.inputs.size()); ++i) {
            if (!layout.inputs[static_cast<std::size_t>(i)].field)
                continue;
            for (int e = 0; e < static_cast<int>(entries().size()); ++e) {
                rows.push_back({std::string(kindTestName(kind)) + "_Line" + std::to_string(i) + "_" +
                                    entries()[static_cast<std::size_t>(e)].name,
                                kind, i, e});
            }
        }
    }
    return rows;
}

bool showsInfinityOrNan(const QString& text)
{
    return text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

// The colour the user sees behind the text of a field: near its top right corner, which a text that
// fills the whole field (a word rather than a number) leaves free as well.
QColor background(QWidget& widget)
{
    return widget.grab().toImage().pixelColor(widget.width() - 5, 3);
}

class HostileInputWindowTest : public testing::TestWithParam<WindowRow>
{
protected:
    CalcFixture fx;
    std::unique_ptr<CalculationWindow> form;
    std::unique_ptr<CalculationWindowView> view;

    template <class T> T& get(const QString& name) const { return requireChild<T>(*view, name); }

    QStringList resultTexts() const
    {
        QStringList texts;
        for (int i = 0; i < form->resultLines.count(); ++i) {
            if (auto* edit = view->findChild<QLineEdit*>(QStringLiteral("Result%1.Edit").arg(i)))
                texts << edit->text();
        }
        return texts;
    }

    // Every text the window shows, but the field the user filled.
    QStringList visibleTexts(const QWidget* except) const
    {
        QStringList texts{view->windowTitle()};
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            if (widget == except || !widget->isVisible())
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                texts << edit->text();
            else if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            else if (auto* box = qobject_cast<QComboBox*>(widget)) {
                texts << box->currentText();
                for (int i = 0; i < box->count(); ++i)
                    texts << box->itemText(i);
            }
        }
        return texts;
    }
};

TEST_P(HostileInputWindowTest, NoInfinityOnScreenAndRefusedResultsStayGrey)
{
    const WindowRow& row = GetParam();
    const Entry& entry = entries()[static_cast<std::size_t>(row.entry)];
    form = std::make_unique<CalculationWindow>(fx.session, row.kind);
    view = std::make_unique<CalculationWindowView>(*form);
    view->show();

    // A first run puts current results on the screen.
    const int materialLine = form->layout().materialLine();
    auto& materials = get<QComboBox>(QStringLiteral("ParaLine%1.MaterialBox").arg(materialLine));
    materials.showPopup();
    materials.view()->setCurrentIndex(materials.model()->index(CalcFixture::Foam, 0));
    QTest::keyClick(materials.view(), Qt::Key_Return);
    ASSERT_EQ(form->inputLines[materialLine].materialIndex(), CalcFixture::Foam);
    // The further layers of multi-layer insulation.
    for (const int line : form->layout().materialLines()) {
        if (line != materialLine)
            form->inputLines[line].chooseMaterial(CalcFixture::Foam);
    }
    auto& calculate = get<QPushButton>(QStringLiteral("Button1"));
    QTest::mouseClick(&calculate, Qt::LeftButton);
    ASSERT_TRUE(get<QPushButton>(QStringLiteral("Button3")).isEnabled())
        << fx.ui.texts().join(u'\n').toStdString();
    fx.ui.clear();

    auto& field = get<QLineEdit>(QStringLiteral("ParaLine%1.Edit").arg(row.line));
    field.setFocus();
    field.selectAll();
    if (entry.paste) {
        QGuiApplication::clipboard()->setText(entry.text);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, entry.text);
    }
    // The line holds what the field shows.
    EXPECT_EQ(form->inputLines[row.line].editText(), field.text());
    const QStringList before = resultTexts();

    QTest::mouseClick(&calculate, Qt::LeftButton);

    for (const QString& text : visibleTexts(&field))
        EXPECT_FALSE(showsInfinityOrNan(text)) << text.toStdString();
    const bool calculated = get<QPushButton>(QStringLiteral("Button3")).isEnabled();
    // Editing the h value or the flow value leaves the results as they were (white): only those edits
    // do not grey them, and a refused run does not change that.
    const ParameterLineKind lineKind = form->layout().inputs[static_cast<std::size_t>(row.line)].kind;
    const bool editGreys = lineKind == lkValue || lineKind == lkMedium || lineKind == lkPreset;
    const QColor expected =
        calculated || !editGreys ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button);
    for (int i = 0; i < form->resultLines.count(); ++i) {
        if (auto* edit = view->findChild<QLineEdit*>(QStringLiteral("Result%1.Edit").arg(i))) {
            EXPECT_EQ(background(*edit), expected)
                << "result " << i << (calculated ? " after a run" : " refused");
        }
    }
    if (calculated)
        return;
    EXPECT_FALSE(fx.ui.messages.isEmpty()) << "refused without a word";
    QStringList unchanged = before;
    // The freezing kind empties its time before every run.
    if (row.kind == ctFreezePipe)
        unchanged[0].clear();
    const bool arithmeticFailed =
        !fx.ui.messages.isEmpty() && fx.ui.messages.last().text.contains(QStringLiteral("Floating point"));
    if (!arithmeticFailed) {
        EXPECT_EQ(resultTexts(), unchanged) << fx.ui.texts().join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, HostileInputWindowTest, testing::ValuesIn(windowRows()),
                         [](const auto& info) { return info.param.name; });

} // namespace

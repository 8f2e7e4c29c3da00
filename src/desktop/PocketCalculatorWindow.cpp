/*
 * Builds a fixed-size dialog from a read-only display, a label for the waiting operation and a
 * grid of keys, all driving one PocketCalculator held in m_model. Each key click and each handled
 * keystroke changes the model first and then calls refresh, which copies the model's display text
 * and pending operation sign into the widgets. The grid layout must be installed on the dialog
 * before any key is made, because addKey fetches it through layout(). Keys never take focus, so
 * every keystroke reaches keyPressEvent; keys the model does not use go on to QDialog.
 */
#include "desktop/PocketCalculatorWindow.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tervo {

namespace {

constexpr int KeyWidth = 52;
constexpr int KeyHeight = 38;
constexpr int KeySpacing = 4;
constexpr int KeyFontSize = 12;
constexpr int DisplayFontSize = 18;

// The sign shown on an operation key and in the pending label; None gives an empty string, so the
// label is blank while no operation waits.
QString operationSign(PocketCalculator::Operation op)
{
    switch (op) {
    case PocketCalculator::Operation::Add:
        return QStringLiteral("+");
    case PocketCalculator::Operation::Subtract:
        return QStringLiteral("\u2212");
    case PocketCalculator::Operation::Multiply:
        return QStringLiteral("\u00d7");
    case PocketCalculator::Operation::Divide:
        return QStringLiteral("\u00f7");
    case PocketCalculator::Operation::None:
        break;
    }
    return QString();
}

} // namespace

PocketCalculatorWindow::PocketCalculatorWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("sCalculator1"));
    // A window does not inherit its owner's font; the calculator should look like part of the window
    // that opened it.
    if (parent)
        setFont(parent->font());
    setWindowTitle(QStringLiteral("Calculator"));

    auto* grid = new QGridLayout(this);
    grid->setSpacing(KeySpacing);
    grid->setContentsMargins(8, 8, 8, 8);
    // SetFixedSize sizes the dialog to exactly what the keys need and keeps the user from resizing
    // it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    m_display = new QLineEdit(this);
    m_display->setObjectName(QStringLiteral("Display"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setFocusPolicy(Qt::NoFocus);
    QFont displayFont = font();
    displayFont.setPointSize(DisplayFontSize);
    m_display->setFont(displayFont);
    // The keys decide the width; the display's own wish (room for many characters) would stretch them.
    m_display->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The display spans all four columns of row 0; row 1 holds the pending label on the left two
    // columns and Copy on the right two.
    grid->addWidget(m_display, 0, 0, 1, 4);

    m_pending = new QLabel(this);
    m_pending->setObjectName(QStringLiteral("PendingOperation"));
    QFont pendingFont = font();
    pendingFont.setPointSize(KeyFontSize);
    m_pending->setFont(pendingFont);
    m_pending->setTextFormat(Qt::PlainText);
    grid->addWidget(m_pending, 1, 0, 1, 2);

    connect(addKey("Copy", QStringLiteral("Copy"), 1, 2, 2), &QPushButton::clicked, this,
            &PocketCalculatorWindow::copyResult);

    using Op = PocketCalculator::Operation;
    // Every key runs its action on the model and then refreshes, so after any click the display
    // shows the model's state; action is captured by value because the lambda outlives this call.
    auto key = [this](const char* name, const QString& caption, int row, int column, auto action) {
        connect(addKey(name, caption, row, column), &QPushButton::clicked, this, [this, action] {
            action(m_model);
            refresh();
        });
    };
    key("Clear", QStringLiteral("C"), 2, 0, [](PocketCalculator& m) { m.clear(); });
    key("Backspace", QStringLiteral("\u232b"), 2, 1, [](PocketCalculator& m) { m.backspace(); });
    key("Percent", QStringLiteral("%"), 2, 2, [](PocketCalculator& m) { m.percent(); });
    key("Divide", operationSign(Op::Divide), 2, 3, [](PocketCalculator& m) { m.operation(Op::Divide); });
    key("Multiply", operationSign(Op::Multiply), 3, 3,
        [](PocketCalculator& m) { m.operation(Op::Multiply); });
    key("Subtract", operationSign(Op::Subtract), 4, 3,
        [](PocketCalculator& m) { m.operation(Op::Subtract); });
    key("Add", operationSign(Op::Add), 5, 3, [](PocketCalculator& m) { m.operation(Op::Add); });
    key("ChangeSign", QStringLiteral("\u00b1"), 6, 0, [](PocketCalculator& m) { m.changeSign(); });
    key("Digit0", QStringLiteral("0"), 6, 1, [](PocketCalculator& m) { m.digit(0); });
    key("Point", QStringLiteral("."), 6, 2, [](PocketCalculator& m) { m.decimalPoint(); });
    key("Equals", QStringLiteral("="), 6, 3, [](PocketCalculator& m) { m.equals(); });
    // Digits fill rows 5 to 3 from the bottom up: digit 1 gives row 5 - 0 = 5, column 0; digit 9
    // gives row 5 - 2 = 3, column 8 % 3 = 2; so 7 8 9 form the top row and 0 sits below in row 6.
    for (int digit = 1; digit <= 9; ++digit) {
        const QByteArray name = "Digit" + QByteArray::number(digit);
        const int row = 5 - (digit - 1) / 3;
        const int column = (digit - 1) % 3;
        key(name.constData(), QString::number(digit), row, column,
            [digit](PocketCalculator& m) { m.digit(digit); });
    }
    // Shows the model's starting state before any key is pressed.
    refresh();
}

QPushButton* PocketCalculatorWindow::addKey(const char* name, const QString& caption, int row, int column,
                                            int columnSpan)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    QFont keyFont = font();
    keyFont.setPointSize(KeyFontSize);
    button->setFont(keyFont);
    // The keyboard belongs to the calculator as a whole: Enter must mean equals, not "press the key
    // clicked last".
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    // A key spanning n columns also covers the n - 1 gaps between them, so it lines up with the
    // keys below: Copy spans 2, giving 52 * 2 + 4 = 108 pixels.
    button->setFixedSize(KeyWidth * columnSpan + KeySpacing * (columnSpan - 1), KeyHeight);
    qobject_cast<QGridLayout*>(layout())->addWidget(button, row, column, 1, columnSpan);
    return button;
}

void PocketCalculatorWindow::refresh()
{
    m_display->setText(m_model.display());
    m_pending->setText(operationSign(m_model.pendingOperation()));
}

void PocketCalculatorWindow::copyResult()
{
    // Nothing is copied while the model reports an error, so the clipboard keeps what it held.
    if (m_model.hasError())
        return;
    QGuiApplication::clipboard()->setText(m_model.display());
}

void PocketCalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // Checked before the key switch so the copy shortcut is never handed to typeKey as a typed
    // character.
    if (event->matches(QKeySequence::Copy)) {
        copyResult();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_model.equals();
        break;
    case Qt::Key_Backspace:
        m_model.backspace();
        break;
    case Qt::Key_Delete:
        m_model.clear();
        break;
    default:
        // Text longer than one character, no text at all, or a character typeKey refuses goes to
        // QDialog, so keys such as Escape keep their dialog meaning; no refresh follows since the
        // model did not change.
        if (event->text().size() != 1 || !m_model.typeKey(event->text().at(0))) {
            QDialog::keyPressEvent(event);
            return;
        }
        break;
    }
    // Reached only when the model took the key.
    refresh();
    event->accept();
}

} // namespace tervo

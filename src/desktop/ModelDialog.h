#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>
#include <utility>

namespace tervo {

// The frame shared by the modal dialogs: a fixed-size window bound to a dialog model. The model
// decides when the dialog is over; the window follows it, and its close box is the model's
// closeWindow(). Model needs onChange, isOpen() and closeWindow().
template <class Model> class ModelDialog : public QDialog
{
public:
    ModelDialog(Model& model, const QString& objectName, QSize clientSize, bool minimiseBox, QWidget* parent)
        : QDialog(parent), m_model(model), m_previousOnChange(std::move(model.onChange))
    {
        setObjectName(objectName);
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (minimiseBox)
            flags |= Qt::WindowMinimizeButtonHint;
        setWindowFlags(flags);
        setFixedSize(clientSize);
        m_model.onChange = [this] { modelChanged(); };
    }
    ~ModelDialog() override { m_model.onChange = std::move(m_previousOnChange); }
    ModelDialog(const ModelDialog&) = delete;
    ModelDialog& operator=(const ModelDialog&) = delete;

    // Runs the dialog until the model has closed; a model closed already shows nothing.
    void run()
    {
        if (!m_model.isOpen())
            return;
        centreOnScreen();
        exec();
    }

    Model& model() const { return m_model; }

protected:
    // Shows the model's state in the widgets.
    virtual void refresh() = 0;

    // The button Escape presses, as the cancel button of a form does; without one, Escape is the close
    // box.
    void setCancelButton(QPushButton* button) { m_cancelButton = button; }

    void reject() override
    {
        if (m_model.isOpen())
            m_model.closeWindow();
        else
            QDialog::reject();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_cancelButton) {
            m_cancelButton->click();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    void modelChanged()
    {
        refresh();
        if (!m_model.isOpen() && isVisible())
            done(QDialog::Accepted);
    }

    void centreOnScreen()
    {
        QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    Model& m_model;
    std::function<void()> m_previousOnChange;
    QPushButton* m_cancelButton = nullptr;
};

// The width button needs to show its whole caption in its style (a skin's padding and border included),
// and never less than it has: the caption's width added to what the style keeps around it.
inline int widthForCaption(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int caption = button.fontMetrics().horizontalAdvance(button.text());
    return button.width() + std::max(0, caption - contents.width());
}

// Under a skin's style sheet Qt keeps what it has worked out for drawing each widget and forgets it when
// the widget goes, except for the parts of a box it leaves to the box (the frame of its list, the field
// of an editable box); their entries stayed behind with every window that had a box. A blank style
// sheet of their own makes Qt forget them together with the part. Call it once the box has its font
// and is made editable or not.
inline void releaseListWithBox(QComboBox* box)
{
    for (QWidget* part : {box->view()->parentWidget(), static_cast<QWidget*>(box->lineEdit())}) {
        if (part && part->styleSheet().isEmpty())
            part->setStyleSheet(QStringLiteral(" "));
    }
}

} // namespace tervo

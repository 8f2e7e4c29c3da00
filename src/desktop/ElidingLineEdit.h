#pragma once

#include <QLineEdit>
#include <QString>

namespace tervo {

// A line edit that never cuts its text silently. While it has no focus, a text too long for the field
// is drawn shortened with an ellipsis, and the whole text is the field's tooltip; the text itself stays
// whole, so a click into the field shows it scrolling as usual and copying takes all of it.
class ElidingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ElidingLineEdit(QWidget* parent = nullptr);

    // The width the text is drawn in, inside the frame and the margins.
    int textRoom() const;
    // The field width at which text shows whole.
    int widthFor(const QString& text) const;
    // Whether the text shows whole in the field's present width.
    bool showsWholeText() const;
    // What the field shows while it has no focus: the text, or its shortened form.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The room a text needs beyond its advance: the cursor and the font's overhang on both sides.
    int overhang() const;
    void updateToolTip();
};

} // namespace tervo

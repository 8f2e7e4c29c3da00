#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace tervo {

// The help window: shows an explanation text when a kind or dialog has no help document. Created
// once and shown modally again for every text.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Replaces the memo's text, split into lines at its line breaks.
    void setHelpText(const QString& text);
    QString helpText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    QPlainTextEdit* m_memo;
    QPushButton* m_ok;
};

} // namespace tervo

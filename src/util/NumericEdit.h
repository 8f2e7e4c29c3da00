#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace tervo {

class MessageSink;

// A single-line field for one number. The text is its only state: the value is read back from the
// text, so what the user sees is what is computed with. Reading never fails (unreadable text reads
// as 0), and a field left empty is refilled with errorDefault after errorMessage is shown.
class NumericEdit
{
public:
    enum class Alignment
    {
        Left,
        Right,
        Centre
    };

    NumericEdit();

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

    Alignment alignment = Alignment::Left;
    QByteArray format; // a pattern of formatNumber, or empty for the general format
    QString errorMessage;
    double errorDefault = 0.0;

    double value() const;
    void setValue(double value);

    // The key the field takes for a typed key, or 0 to discard it: a comma or a full stop becomes the
    // system decimal separator, of which the field holds at most one.
    QChar keyPress(QChar key) const;
    // Types a key at the end of the text, through the key filter.
    void typeKey(QChar key);

    // Leaving the field. An empty text shows errorMessage and puts errorDefault back; returns whether the
    // owner's own exit handling runs (it does not for an empty field).
    bool exit(MessageSink& ui);

private:
    QString m_text;
};

} // namespace tervo

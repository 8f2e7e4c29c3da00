#pragma once

#include <QChar>
#include <QString>

namespace tervo::test {

// Whether text holds a letter of the Cyrillic block: a Russian word where the English interface shows
// its texts.
inline bool hasCyrillic(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    }
    return false;
}

} // namespace tervo::test

#include "util/PermanentText.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace tervo {

QString permanentText(const QString& text)
{
    if (text.isEmpty())
        return text;
    static std::mutex mutex;
    // Never freed: the texts handed out point into it. The elements of a node-based set keep their
    // place when it grows.
    static auto* const texts = new std::unordered_set<std::u16string>;
    const std::lock_guard lock(mutex);
    const std::u16string& kept =
        *texts
             ->emplace(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()))
             .first;
    return QString::fromRawData(reinterpret_cast<const QChar*>(kept.data()),
                                static_cast<qsizetype>(kept.size()));
}

} // namespace tervo

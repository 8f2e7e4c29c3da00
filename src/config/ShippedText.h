#pragma once

#include "config/TextTable.h"

#include <array>
#include <string_view>

namespace tervo {

// One entry of a shipped text table: its identifier, the identifier's name and the text.
struct ShippedText
{
    TextId id;
    const char* name;
    std::u16string_view text;
};

using ShippedTable = std::array<ShippedText, TextCount>;

// Every shipped table lists its entries in index order, one line each, so that a translator can work
// through it from top to bottom beside the Russian one.
#define TERVO_TEXT(id, text)                                                                                 \
    ShippedText                                                                                              \
    {                                                                                                        \
        id, #id, text                                                                                        \
    }

// The English table (EnglishTexts.cpp).
const ShippedTable& englishTexts();

// A missing or misplaced line would silently shift every later text onto the wrong entry.
constexpr bool inIndexOrder(const ShippedTable& table)
{
    for (int i = 0; i < TextCount; ++i) {
        if (table[i].id != i || table[i].name == nullptr)
            return false;
    }
    return true;
}

} // namespace tervo

#pragma once

#include "calculation/Outcome.h"

#include <initializer_list>

namespace tervo::calculation {

// An input and the range [low, high] it must lie in (high 1e300 for no upper bound).
struct RangeRule
{
    Field field;
    double value;
    double low;
    double high;
};

// The refusal naming the first rule whose value lies outside its range (a NaN lies outside every range),
// or, should every rule hold, one naming no input.
inline Refusal rangeRefusal(std::initializer_list<RangeRule> rules)
{
    for (const RangeRule& rule : rules) {
        if (!(rule.value >= rule.low && rule.value <= rule.high))
            return {RefusalCode::InputsOutOfRange, rule.field, rule.value, rule.low, rule.high};
    }
    return {RefusalCode::InputsOutOfRange, Field::Other};
}

} // namespace tervo::calculation

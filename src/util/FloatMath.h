#pragma once

#include "util/Errors.h"

#include <cmath>

// Arithmetic that raises FloatingPointError where IEEE arithmetic would quietly produce an infinity or
// a NaN, with the classic messages. The engine computes with these wherever an operand can be zero,
// negative or huge, so that a fault is reported to the user and never shown as a number.
namespace tervo::fp {

// Raises for an infinity (overflow) or a NaN (invalid operation).
inline double checked(double x)
{
    if (std::isnan(x))
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    if (std::isinf(x))
        throw FloatingPointError(FloatingPointError::Kind::Overflow);
    return x;
}

inline double div(double a, double b)
{
    if (b == 0.0) {
        throw FloatingPointError(a == 0.0 || std::isnan(a) ? FloatingPointError::Kind::InvalidOperation
                                                           : FloatingPointError::Kind::DivisionByZero);
    }
    return checked(a / b);
}

inline double ln(double x)
{
    if (x == 0.0)
        throw FloatingPointError(FloatingPointError::Kind::DivisionByZero);
    if (x < 0.0 || std::isnan(x))
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    return checked(std::log(x));
}

inline double exp(double x)
{
    return checked(std::exp(checked(x)));
}

// x^y; a negative base with a fractional exponent and 0 to a negative power are faults.
inline double pow(double x, double y)
{
    if (x == 0.0 && y < 0.0)
        throw FloatingPointError(FloatingPointError::Kind::DivisionByZero);
    if (x < 0.0 && y != std::trunc(y))
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    return checked(std::pow(checked(x), checked(y)));
}

inline double sqrt(double x)
{
    if (x < 0.0)
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    return checked(std::sqrt(checked(x)));
}

} // namespace tervo::fp

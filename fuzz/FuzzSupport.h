#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace tervo::fuzz {

// The folder the targets write their data files into, created once per process, in memory-backed
// storage where the machine has it so that a file per input costs little.
QString scratchDirectory();

// Replaces name inside the scratch folder with the bytes and returns the full path.
QString writeScratchFile(const QString& name, const QByteArray& bytes);
QByteArray readScratchFile(const QString& name);

// The data folder of the source tree (tervo.dat and the product tables as shipped).
QString shippedDataDirectory();

// Whether text holds "inf" or "nan" in any case: what an infinity or NaN that reached the output looks
// like, whatever formatted it.
bool holdsInfinityOrNan(const QString& text);

inline QByteArray bytesOf(const uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Stops the run with a message on stderr; libFuzzer then saves the input as a crash.
[[noreturn]] void fail(const char* what, const QString& detail = {});

} // namespace tervo::fuzz

// Checks an invariant of a target. Unlike assert() it stays on in every build type.
#define TERVO_FUZZ_CHECK(condition, detail)                                                                  \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::tervo::fuzz::fail(#condition, detail);                                                         \
    } while (false)

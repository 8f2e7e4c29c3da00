#pragma once

namespace tervo {

// Assigns from to to, unless to already shares from's data. Copying implicitly shared data (QString,
// QByteArray, QList) counts its users with atomic operations; when several threads copy the same
// data, say the texts of one table, those operations fight over one cache line. Skipping the copies
// that change nothing keeps that traffic away from state that is set back again and again.
template <typename T> void assignUnlessShared(T& to, const T& from)
{
    // A copy moved in: the copy and the move are inline, unlike the copying assignment.
    if (!to.isSharedWith(from) || to.constData() != from.constData() || to.size() != from.size())
        to = T(from);
}

} // namespace tervo

/*
 * Filters typed keys for numeric fields, turning a comma into a full stop and discarding others,
 * and expands line-break markers.
 */
#include "util/KeyFilter.h"

namespace tervo {

QChar numericKey(QChar key)
{
    if (key == u',')
        key = u'.';
    if (key == u'.' || key == u'-' || (key >= u'0' && key <= u'9') || key == QChar(8))
        return key;
    return QChar(0);
}

QString ExpandLineBreaks(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("<CR>"), QString(QChar(13)));
    return result;
}

} // namespace tervo

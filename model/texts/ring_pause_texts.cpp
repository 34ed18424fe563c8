/*
 * Builds the hundred ring-pause labels once, in 100 ms steps, and picks each label's form by the
 * size of the pause in tenths.
 */
#include "ring_pause_texts.h"

namespace kvr {

namespace {

QString ringPauseText(int tenths)
{
    if (tenths == 0)
        return QStringLiteral("0");
    if (tenths < 10)
        return QStringLiteral("%1 msec.").arg(tenths * 100);
    if (tenths % 10 == 0)
        return QStringLiteral("%1 Sec.").arg(tenths / 10);
    // Tenths 11 gives "1,1 Sec.": 11 / 10 = 1 whole second and 11 % 10 = 1 tenth, joined by a
    // decimal comma.
    return QStringLiteral("%1,%2 Sec.").arg(tenths / 10).arg(tenths % 10);
}

} // namespace

const QStringList& RingPauseTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (int tenths = 0; tenths < 100; ++tenths)
            list << ringPauseText(tenths);
        return list;
    }();
    return texts;
}

} // namespace kvr

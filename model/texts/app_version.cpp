#include "main_window_texts.h"

namespace kvr {

namespace {

constexpr quint32 kLowWordMask = 0xFFFF;

int highWord(quint32 word)
{
    return static_cast<int>(word >> 16);
}

int lowWord(quint32 word)
{
    return static_cast<int>(word & kLowWordMask);
}

} // namespace

QString formatAppVersion(quint32 mostSignificant, quint32 leastSignificant)
{
    // A program without version information has both words zero and shows no version at all.
    if (mostSignificant == 0 && leastSignificant == 0)
        return {};
    return QString::asprintf("V%d.%d.%d build %d", highWord(mostSignificant),
                             lowWord(mostSignificant), highWord(leastSignificant),
                             lowWord(leastSignificant));
}

QString AppVersionText()
{
    // The build passes the project's version as major.minor.patch.build.
    static const QString text =
        formatAppVersion((quint32{KVR_VERSION_MAJOR} << 16) | quint32{KVR_VERSION_MINOR},
                         (quint32{KVR_VERSION_PATCH} << 16) | quint32{KVR_VERSION_BUILD});
    return text;
}

} // namespace kvr

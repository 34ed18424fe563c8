#include "default_codes.h"

#include <QSettings>

#include <algorithm>

namespace kvr {

namespace {

constexpr int CodeDigits = 6;

// A new installation sends its codes as six digits; anything else would be cut to fit the field
// or refused by the panel.
bool isCode(const QString& text)
{
    return text.size() == CodeDigits &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A value with commas is read back as a list.
QString shownValue(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',')
                                                    : value.toString();
}

} // namespace

DefaultCodes defaultCodes()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Defaults"));
    QStringList refused;
    const auto code = [&settings, &refused](const QString& key, const QString& factoryCode) {
        const QVariant value = settings.value(key);
        if (!value.isValid())
            return factoryCode;
        const QString text = shownValue(value);
        if (isCode(text))
            return text;
        refused << QStringLiteral("%1 = \"%2\"").arg(key, text);
        return factoryCode;
    };
    DefaultCodes codes{
        code(QStringLiteral("RemoteManagementCode"), QStringLiteral("582914")),
        code(QStringLiteral("InstallerCode"), QStringLiteral("473618")),
        code(QStringLiteral("ResetCode"), QStringLiteral("250837")),
        code(QStringLiteral("MasterUserCode"), QStringLiteral("690425")),
        {},
    };
    codes.refused = refused;
    return codes;
}

QString refusedDefaultCodesText(const QStringList& refused)
{
    return QStringLiteral("Nelle impostazioni, gruppo Defaults, questi valori\n"
                          "non sono codici di %1 cifre:\n%2\n"
                          "Al loro posto la nuova configurazione usa\ni codici di fabbrica.")
        .arg(CodeDigits)
        .arg(refused.join(u'\n'));
}

} // namespace kvr

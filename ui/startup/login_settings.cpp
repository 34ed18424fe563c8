/*
 * Keeps the login password and the first-run window bounds in QSettings, and builds the messages
 * shown when that store fails. writeFirstRunValues and storeLoginPassword refuse at once when the
 * settings are not writable or settingsFileDamaged() is set. Otherwise they record each key's
 * previous value, set the new ones and pass both to commitOrUndo. The failure text takes its
 * reason from the process-wide damage flag first, and from the object's own status only when that
 * flag is clear.
 */
#include "login_settings.h"

#include "login_password.h"

#include "kit/window_bounds.h"
#include "settings/damaged_settings.h"

#include <QDir>
#include <QSettings>

namespace kvr {

namespace {

// Writes the pending changes out; on failure they are undone in memory too, so that a later
// login in this process does not trust values that never reached the store.
bool commitOrUndo(QSettings& settings, const QHash<QString, QVariant>& before)
{
    settings.sync();
    if (settings.isWritable() && settings.status() == QSettings::NoError)
        return true;
    // A key that had no value before holds an invalid QVariant in before, so it is removed rather
    // than set back.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.value().isValid())
            settings.setValue(it.key(), it.value());
        else
            settings.remove(it.key());
    }
    return false;
}

} // namespace

QString settingsFailureText(const QSettings& settings)
{
    QString reason;
    // Only the first reading in the process tells of the damage.
    switch (settingsFileDamaged() ? QSettings::FormatError : settings.status()) {
    case QSettings::AccessError:
        reason = QStringLiteral("il file non si può leggere o scrivere");
        break;
    case QSettings::FormatError:
        reason = QStringLiteral("il file è danneggiato o non contiene impostazioni");
        break;
    // Reached when the status shows no error but the caller still failed, as when isWritable() is
    // false.
    case QSettings::NoError:
        reason = QStringLiteral("il file non si può scrivere");
        break;
    }
    return QStringLiteral("Impossibile accedere nel registro di configurazione\n\n%1\n%2.\n"
                          "Correggere o eliminare il file, poi riprovare.")
        .arg(QDir::toNativeSeparators(settings.fileName()), reason);
}

QString damagedSettingsText(const QSettings& settings)
{
    return QStringLiteral("Il file delle impostazioni è danneggiato:\n%1\n\n"
                          "Il programma lo lascia com'è e fino alla sua chiusura non vi scrive "
                          "nulla: la posizione della finestra e una nuova password non vengono "
                          "salvate. Correggere o eliminare il file.")
        .arg(QDir::toNativeSeparators(settings.fileName()));
}

QString firstRunPassword(const QSettings& settings)
{
    return settings.value(QStringLiteral("FirstRunPassword"), QStringLiteral("wosky")).toString();
}

int eighthRoundedHalfToEven(int n)
{
    const int quotient = n / 8;
    const int remainder = n % 8;
    // Halves go to the even quotient: 12 is 1 remainder 4 with 1 odd, giving 2; 20 is 2 remainder
    // 4, staying 2; 13 is 1 remainder 5, giving 2.
    if (remainder > 4 || (remainder == 4 && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

bool writeFirstRunValues(QSettings& settings, const QRect& virtualDesktop)
{
    // Top and left are an eighth of the desktop's height and width; its x and y are not read. For
    // 1920 by 1080 that gives left 240 and top 135.
    const QList<std::pair<QString, QVariant>> values{
        {LogInKey, hashLoginPassword(firstRunPassword(settings))},
        {WindowBoundsKey::Top, eighthRoundedHalfToEven(virtualDesktop.height())},
        {WindowBoundsKey::Left, eighthRoundedHalfToEven(virtualDesktop.width())},
        {WindowBoundsKey::Height, 800},
        {WindowBoundsKey::Width, 1190},
    };
    if (!settings.isWritable() || settingsFileDamaged())
        return false;
    QHash<QString, QVariant> before;
    for (const auto& [key, value] : values) {
        before.insert(key, settings.value(key));
        settings.setValue(key, value);
    }
    return commitOrUndo(settings, before);
}

bool storeLoginPassword(QSettings& settings, const QString& password)
{
    if (!settings.isWritable() || settingsFileDamaged())
        return false;
    // Only LogIn is recorded, so a failed commit restores just the password.
    const QHash<QString, QVariant> before{{LogInKey, settings.value(LogInKey)}};
    settings.setValue(LogInKey, hashLoginPassword(password));
    return commitOrUndo(settings, before);
}

} // namespace kvr

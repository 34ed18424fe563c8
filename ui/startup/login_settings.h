#pragma once

#include <QRect>
#include <QString>

class QSettings;

namespace kvr {

// The settings key of the stored login password.
inline const QString LogInKey = QStringLiteral("LogIn");

// The password that the first start logs in with, until the user changes it.
QString firstRunPassword(const QSettings& settings);

// n / 8 rounded to the nearest integer, halves to the even one.
int eighthRoundedHalfToEven(int n);

// Writes `LogIn` (the stored form of the first-run password) and the main window's first
// position and size for the given virtual desktop. False, with nothing left behind, when the
// settings cannot be written or the file is damaged.
bool writeFirstRunValues(QSettings& settings, const QRect& virtualDesktop);

// The message for settings that cannot be read or written, naming their file and why.
QString settingsFailureText(const QSettings& settings);

// The message for a settings file that the program goes on with but leaves as it is, naming it.
QString damagedSettingsText(const QSettings& settings);

// Replaces the stored login password. False, with the old one kept, when the settings cannot be
// written or the file is damaged.
bool storeLoginPassword(QSettings& settings, const QString& password);

} // namespace kvr

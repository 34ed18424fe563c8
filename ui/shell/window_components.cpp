/*
 * WindowComponents indexes a window and all its descendants by object name, so that code can reach
 * them by name. Unnamed objects and Qt's own "qt_" parts are skipped. A name found on two
 * different objects is kept under its first and marked ambiguous. A lookup of an ambiguous or
 * unknown name, or of a wrong class, ends the program with qFatal.
 */
#include "window_components.h"

#include <QtGlobal>

namespace kvr {

namespace {

bool isQtsOwnPart(const QString& name)
{
    return name.startsWith(QLatin1String("qt_"));
}

} // namespace

void WindowComponents::gather(QObject& window)
{
    QList<QObject*> found = window.findChildren<QObject*>();
    found.prepend(&window);
    for (QObject* component : std::as_const(found)) {
        const QString name = component->objectName();
        if (name.isEmpty() || isQtsOwnPart(name))
            continue;
        const auto known = byName_.constFind(name);
        // Meeting the same object again, as when one window is gathered twice, is not a clash.
        if (known == byName_.constEnd())
            byName_.insert(name, component);
        else if (*known != component)
            ambiguous_.insert(name);
    }
}

QObject* WindowComponents::named(QStringView name) const
{
    const QString key = name.toString();
    if (ambiguous_.contains(key))
        qFatal("Two components are named %s", qPrintable(key));
    QObject* component = byName_.value(key);
    if (component == nullptr)
        qFatal("No component is named %s", qPrintable(name.toString()));
    return component;
}

void WindowComponents::failWrongClass(QStringView name, const char* expected)
{
    qFatal("The component %s is not a %s", qPrintable(name.toString()), expected);
}

} // namespace kvr

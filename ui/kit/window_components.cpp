/*
 * Indexes a window's named objects by name, walking the object tree from the window down, and
 * stops the program when a looked-up name is missing, is shared by two objects, or belongs to
 * another class. gather passes each object to add through the recursive gatherBelow, and a dynamic
 * property set by keepOwnComponents stops the walk below a frame.
 */
#include "window_components.h"

#include <QVariant>
#include <QtGlobal>

namespace kvr {

namespace {

// The dynamic property that marks a frame whose children are not walked.
constexpr char OwnComponents[] = "kvrOwnComponents";

bool isQtsOwnPart(const QString& name)
{
    return name.startsWith(QLatin1String("qt_"));
}

} // namespace

void WindowComponents::gather(QObject& window)
{
    add(window);
    gatherBelow(window);
}

void WindowComponents::keepOwnComponents(QObject& frame)
{
    frame.setProperty(OwnComponents, true);
}

bool WindowComponents::keepsOwnComponents(const QObject& object)
{
    return object.property(OwnComponents).toBool();
}

void WindowComponents::gatherBelow(const QObject& parent)
{
    for (QObject* child : parent.children()) {
        add(*child);
        // The marked child itself is still added; only what lies below it is skipped.
        if (!keepsOwnComponents(*child))
            gatherBelow(*child);
    }
}

void WindowComponents::add(QObject& component)
{
    const QString name = component.objectName();
    if (name.isEmpty() || isQtsOwnPart(name))
        return;
    const auto known = byName_.constFind(name);
    // Meeting the same object on a later gather is no duplicate; a different object under a known
    // name marks the name ambiguous, while byName_ keeps the first object.
    if (known == byName_.constEnd())
        byName_.insert(name, &component);
    else if (*known != &component)
        ambiguous_.insert(name);
}

QObject* WindowComponents::named(QStringView name) const
{
    const QString key = name.toString();
    // Ambiguity is checked first, so a shared name fails even though byName_ holds an entry for
    // it.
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

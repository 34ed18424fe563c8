#pragma once

#include <QHash>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringView>

namespace kvr {

// The named components of one window, gathered once its layout stands: the one place where the
// window's pages find a grid, a group box or an action by the name it was built with. A name
// that is missing, or that names a component of another class, stops the program with that
// name in every build: a page wired to a component that is not there would otherwise do
// nothing, silently.
class WindowComponents
{
public:
    // `window` and every object below it that has a name of its own (Qt's internal parts named
    // "qt_…" are left out). Gathering again adds what was made since. A name that two objects
    // share stops the program when it is looked up: some of Qt's own parts share names.
    // A frame placed on the window (keepOwnComponents) is gathered, its components are not.
    void gather(QObject& window);

    // `frame` names its own components, which may repeat names of the window it is placed on.
    static void keepOwnComponents(QObject& frame);
    static bool keepsOwnComponents(const QObject& object);

    template <typename T> T& get(QStringView name) const
    {
        auto* component = qobject_cast<T*>(named(name));
        if (component == nullptr)
            failWrongClass(name, T::staticMetaObject.className());
        return *component;
    }

    bool contains(QStringView name) const { return byName_.contains(name.toString()); }

private:
    void add(QObject& component);
    void gatherBelow(const QObject& parent);
    QObject* named(QStringView name) const;
    [[noreturn]] static void failWrongClass(QStringView name, const char* expected);

    QHash<QString, QObject*> byName_;
    QSet<QString> ambiguous_;
};

} // namespace kvr

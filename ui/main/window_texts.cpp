/*
 * Puts the texts of MainWindowTexts on the window's components, found by object name. The search
 * looks at a parent's direct children before going deeper into each one, and does not enter a
 * child that keepsOwnComponents reports, so names inside such frames never match. Page captions go
 * to a page control's tabs by position, and each single caption goes to whichever action, menu,
 * group box, button, label or tab sheet the name finds. Editor items are added to combo boxes.
 */
#include "window_texts.h"

#include "kit/window_components.h"
#include "texts/main_window_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace kvr {

namespace {

// The page control a tab sheet belongs to; its parent is the control's page stack.
QTabWidget* pageControlOf(QWidget& sheet)
{
    QWidget* stack = sheet.parentWidget();
    // A widget that is not a sheet of a page control gives null, and its caption is dropped.
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// The window's component of that name, found as findChild does, leaving out the components of
// the frames placed on the window, which name their own.
QObject* ownComponent(const QObject& parent, const QString& name)
{
    for (QObject* child : parent.children())
        if (child->objectName() == name)
            return child;
    for (QObject* child : parent.children())
        if (!WindowComponents::keepsOwnComponents(*child))
            if (QObject* found = ownComponent(*child, name))
                return found;
    return nullptr;
}

void setCaption(QObject& component, const QString& text)
{
    // Menus, group boxes, buttons and labels are all widgets, so each is tested before the last
    // branch, which treats any other widget as a tab sheet.
    if (auto* action = qobject_cast<QAction*>(&component))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(&component))
        menu->setTitle(text);
    else if (auto* box = qobject_cast<QGroupBox*>(&component))
        box->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&component))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&component))
        label->setText(text);
    else if (auto* sheet = qobject_cast<QWidget*>(&component)) {
        if (QTabWidget* pages = pageControlOf(*sheet))
            pages->setTabText(pages->indexOf(sheet), text);
    }
}

} // namespace

void applyWindowTexts(QWidget& window, const MainWindowTexts& texts)
{
    window.setWindowTitle(texts.windowCaption);
    for (auto it = texts.pageCaptions.cbegin(); it != texts.pageCaptions.cend(); ++it)
        if (auto* pages = qobject_cast<QTabWidget*>(ownComponent(window, it.key())))
            for (int index = 0; index < pages->count() && index < it.value().size(); ++index)
                pages->setTabText(index, it.value().at(index));
    for (auto it = texts.captions.cbegin(); it != texts.captions.cend(); ++it)
        if (QObject* component = ownComponent(window, it.key()))
            setCaption(*component, it.value());
    for (auto it = texts.editorItems.cbegin(); it != texts.editorItems.cend(); ++it)
        if (auto* editor = qobject_cast<QComboBox*>(ownComponent(window, it.key())))
            editor->addItems(it.value());
}

} // namespace kvr

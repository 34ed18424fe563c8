#include "window_texts.h"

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
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void setCaption(QObject& component, const QString& text)
{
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
        if (auto* pages = window.findChild<QTabWidget*>(it.key()))
            for (int index = 0; index < pages->count() && index < it.value().size(); ++index)
                pages->setTabText(index, it.value().at(index));
    for (auto it = texts.captions.cbegin(); it != texts.captions.cend(); ++it)
        if (QObject* component = window.findChild<QObject*>(it.key()))
            setCaption(*component, it.value());
    for (auto it = texts.editorItems.cbegin(); it != texts.editorItems.cend(); ++it)
        if (auto* editor = window.findChild<QComboBox*>(it.key()))
            editor->addItems(it.value());
}

} // namespace kvr

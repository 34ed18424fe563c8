#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QToolBar;

namespace kvr {

// The hints of a tool bar's buttons: each action's own hint, shown only while `allowed` says
// so; a button whose action has no hint shows none, not even its caption.
class ToolBarHints : public QObject
{
public:
    ToolBarHints(QToolBar& bar, std::function<bool()> allowed);

    void setHint(QAction* action, const QString& hint);
    // What hovering the button of `action` shows now; empty for nothing.
    QString hintShown(QAction* action) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolBar& bar_;
    std::function<bool()> allowed_;
    QHash<QAction*, QString> hints_;
};

} // namespace kvr

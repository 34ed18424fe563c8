#pragma once

#include <QImage>
#include <QWidget>

namespace kvr {

// A picture of the widget's own size that others draw on, shown stretched over the widget.
class CanvasImage : public QWidget
{
    Q_OBJECT

public:
    CanvasImage(QSize size, QWidget* parent = nullptr);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }
    // Back to the picture it starts with: nothing drawn.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage canvas_;
};

} // namespace kvr

#pragma once

#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QTimer;

namespace kvr {

// The splash: shown at start, it waits, fades out and then hands over to the login.
class TAboutBox : public QWidget
{
    Q_OBJECT

public:
    // `createLogin` runs once, when the fade has ended and the splash has hidden itself.
    explicit TAboutBox(std::function<void()> createLogin, QWidget* parent = nullptr);

    // How long the splash stays before it fades: the login never comes sooner after the start.
    static constexpr int shownMs = 1500;

    int fadeAlpha() const { return FadeAlpha; }

    void FormPaint();
    void Timer1Timer();
    void Timer2Timer();

    QFrame* Panel1;
    QLabel* Image2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Image1;
    QTimer* Timer1;
    QTimer* Timer2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyOpacity();

    std::function<void()> createLogin_;
    int FadeAlpha = 255;
    bool faded_ = false;
};

} // namespace kvr

#include "about_box.h"

#include "centre_on_screen.h"
#include "jpeg_picture.h"
#include "startup_icon.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "texts/main_window_texts.h"

// The picture lives in this static library's resources, which the linker keeps only when they
// are initialised by name, outside any namespace.
static void initUiResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace kvr {

namespace {

constexpr int FadeStep = 5;

QPixmap productPicture()
{
    initUiResources();
    QFile file(QStringLiteral(":/splash.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QPixmap::fromImage(JpegPicture::decode(file.readAll()));
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

} // namespace

TAboutBox::TAboutBox(std::function<void()> createLogin, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Panel1(new QFrame(this)), createLogin_(std::move(createLogin))
{
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(461, 242);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(rect());
    Panel1->setFrameShape(QFrame::NoFrame);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    Panel1->setAutoFillBackground(true);
    // The panel covers the whole window, so its paints are the window's paints.
    Panel1->installEventFilter(this);

    Image2 = makeLabel(Panel1, QStringLiteral("Image2"), QRect(8, 8, 445, 94));
    Image2->setScaledContents(true);
    Image2->setPixmap(productPicture());

    Label1 = makeLabel(Panel1, QStringLiteral("Label1"), QRect(16, 112, 360, 20));
    Label1->setText(QStringLiteral("Centrali antintrusione serie Q9Z"));
    ProductName = makeLabel(Panel1, QStringLiteral("ProductName"), QRect(16, 138, 360, 28));
    QFont italic(QStringLiteral("Arial"), 14);
    italic.setItalic(true);
    ProductName->setFont(italic);
    ProductName->setText(QCoreApplication::applicationName());
    Version = makeLabel(Panel1, QStringLiteral("Version"), QRect(16, 172, 360, 20));
    Version->setText(AppVersionText());
    Label2 = makeLabel(Panel1, QStringLiteral("Label2"), QRect(16, 212, 360, 20));
    Label2->setText(QStringLiteral("© VostrelTanduro"));
    Image1 = makeLabel(Panel1, QStringLiteral("Image1"), QRect(389, 170, 64, 64));
    Image1->setPixmap(drawStartupIcon(64));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(shownMs);
    connect(Timer2, &QTimer::timeout, this, &TAboutBox::Timer2Timer);
    Timer2->start();

    centreOnScreen(*this);
}

void TAboutBox::FormPaint()
{
    // A paint makes the splash opaque again; the fade then starts over from the top.
    if (faded_)
        return;
    if (!Timer2->isActive())
        Timer2->start();
    FadeAlpha = 255;
    applyOpacity();
}

void TAboutBox::Timer2Timer()
{
    Timer1->start();
    Timer2->stop();
}

void TAboutBox::Timer1Timer()
{
    FadeAlpha -= FadeStep;
    if (FadeAlpha >= 0) {
        applyOpacity();
        return;
    }
    // Both timers stop for good: a paint during the fade may have restarted the delay, which
    // must not start a second fade and a second login.
    faded_ = true;
    Timer1->stop();
    Timer2->stop();
    hide();
    createLogin_();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && event->type() == QEvent::Paint)
        FormPaint();
    return QWidget::eventFilter(watched, event);
}

void TAboutBox::applyOpacity()
{
    setWindowOpacity(FadeAlpha / 255.0);
}

} // namespace kvr

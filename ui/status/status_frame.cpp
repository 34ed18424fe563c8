/*
 * Builds the status frame's widget tree: a vertical splitter whose top half is a horizontal
 * splitter of three panes (the inputs grid, the outputs grid, and the GSM, battery and state
 * boxes) and whose bottom half is the wireless device grid. The constructor builds that tree
 * first. Then the place functions create each LED and label as a child of its grid or box, set it
 * into a grid cell or beside a label, and store its pointer in the frame's public arrays for the
 * status display to switch. Components are named through namedComponent, and showTexts sets
 * captions by those names. setStatusLive enables or disables the status widgets together, and
 * clearStatus darkens the LEDs and blanks the texts and levels.
 */
#include "status_frame.h"

#include "canvas_image.h"
#include "draw_grid.h"
#include "led.h"

#include "kit/window_components.h"
#include "texts/main_window_texts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace kvr {

namespace {

// This is the pixel size of the frame's Tahoma font, set on the frame so that children without a
// font of their own inherit it.
constexpr int FramePixelFont = 11;
// This is the starting width of both the inputs pane and the levels-and-states pane; only the
// latter stretches.
constexpr int InputsWidth = 295;
constexpr int OutputsWidth = 96;
constexpr int WirelessHeight = 342;
constexpr int SplitterWidth = 8;
constexpr int GridMargin = 3;
// Each block of devices takes nine grid columns: the name, seven LEDs and a gap. The fourth block
// has no gap, so the wireless grid has 4 × 9 − 1 = 35 columns.
constexpr int DeviceBlockColumns = 9;
constexpr int DevicesPerBlock = 16;
// The operator and credit labels show this until a status gives them text.
constexpr auto NoStatusText = "-----------------";

const QColor LedRed(255, 0, 0);
const QColor LedGray(128, 128, 128);
const QColor LedYellow(255, 255, 0);
const QColor LedLime(0, 255, 0);
const QColor DeviceGold(253, 223, 15);

// The state labels: left, width and height, then each one's top.
constexpr QRect StateLabel{14, 0, 251, 16};
constexpr int StateLabelTops[] = {20, 40, 60, 80};
// Each state LED stands 40 px right of its label, at 14 + 251 + 40 = 305 px from the box's left,
// level with the label's top.
constexpr int StateLedGap = 40;

// There is one width for each of the 35 wireless columns. Each block lists its name column, then T
// and S, then five widths of 16 for C1 to C5, then a gap of 16. The last block has no gap.
const QList<int> WirelessColumnWidths = {
    34, 20, 20, 16, 16, 16, 16, 16, 16, //
    35, 19, 19, 16, 16, 16, 16, 16, 16, //
    34, 19, 19, 16, 16, 16, 16, 16, 16, //
    34, 19, 19, 16, 16, 16, 16, 16,
};

// Sets the object name that showTexts looks captions up by, and returns the component itself, so
// it can be created, named and stored in one expression.
template <typename T> T* namedComponent(T* component, const char* name)
{
    component->setObjectName(QString::fromLatin1(name));
    return component;
}

QGroupBox* boldGroupBox(const char* name, QWidget* parent = nullptr)
{
    auto* box = namedComponent(new QGroupBox(parent), name);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

QScrollArea* scrollBox(const char* name, QWidget* content)
{
    auto* box = namedComponent(new QScrollArea, name);
    box->setWidget(content);
    box->setFrameShape(QFrame::NoFrame);
    return box;
}

// A group box holding one grid, kept at the grid's size.
QGroupBox* gridBox(const char* name, DrawGrid* grid)
{
    QGroupBox* box = boldGroupBox(name);
    auto* layout = new QVBoxLayout(box);
    // Narrow margins keep the inputs' grid within its box's width beside a vertical scroll bar.
    layout->setContentsMargins(GridMargin, GridMargin, GridMargin, GridMargin);
    layout->addWidget(grid, 0, Qt::AlignLeft | Qt::AlignTop);
    return box;
}

QLabel* placedLabel(const char* name, const QString& caption, const QRect& bounds, QWidget* parent)
{
    auto* text = namedComponent(new QLabel(caption, parent), name);
    text->setGeometry(bounds);
    return text;
}

// A sunken panel holding a level bar's picture.
QFrame* levelPanel(const char* name, const QPoint& place, QWidget* parent)
{
    auto* panel = namedComponent(new QFrame(parent), name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(QRect(place, QSize(130, 21)));
    return panel;
}

CanvasImage* levelImage(const char* name, QFrame* panel)
{
    // The image sits 2 px inside its 130 × 21 panel: 130 − 2·2 = 126 and 21 − 2·2 = 17.
    auto* image = namedComponent(new CanvasImage(QSize(126, 17), panel), name);
    image->move(2, 2);
    return image;
}

// Blink is switched off first because ThhALed starts with blink on; a lit LED made here stays
// steadily lit. Each following setter rebuilds the LED's pictures.
ThhALed* newLed(QWidget* parent, const QColor& lit, const QColor& dark, TLEDStyle style)
{
    auto* led = new ThhALed(parent);
    led->setBlink(false);
    led->setTrueColor(lit);
    led->setFalseColor(dark);
    led->setLEDStyle(style);
    return led;
}

QLabel* cellLabel(const QString& caption, Qt::Alignment alignment, DrawGrid* grid)
{
    auto* text = new QLabel(caption, grid);
    text->setAlignment(alignment | Qt::AlignVCenter);
    // The label stays hidden until placeInCell gives it a cell and shows it.
    text->hide();
    return text;
}

void placeInCell(QWidget* control, const DrawGrid* grid, int column, int row)
{
    // The cell's rectangle replaces an LED's own size, and its paintEvent stretches the picture to
    // fill it.
    control->setGeometry(grid->cellRect(column, row));
    control->show();
}

} // namespace

TPannello::TPannello(QWidget* parent) : QFrame(parent)
{
    WindowComponents::keepOwnComponents(*this);
    QFont frameFont(QStringLiteral("Tahoma"));
    frameFont.setPixelSize(FramePixelFont);
    setFont(frameFont);
    // The grids and boxes must exist before the place functions fill them. The state labels must
    // also be placed before placeStateLeds measures them.
    buildLayout();
    placeStateLeds();
    placeDeviceHeaders();
    placeInputs();
    placeOutputs();
    placeDevices();
    // buildWireless hid this grid, so it appears only once its headers, names and LEDs are placed.
    DrawGrid1->show();
    showTexts();
}

void TPannello::setStatusLive(bool live)
{
    if (live == statusLive_)
        return;
    statusLive_ = live;
    // What the scroll boxes hold, not the boxes themselves.
    const std::array<QWidget*, 4> shown = {GroupBox_Inputs, GroupBox_Outputs, ScrollBox1->widget(),
                                           GroupBox1};
    // Disabling a container disables everything inside it, so each LED there paints through
    // fadeWhenDisabled as disabled.
    for (QWidget* status : shown)
        status->setEnabled(live);
}

void TPannello::clearStatus()
{
    // findChildren searches all descendants, so this darkens input, output, state and device LEDs
    // alike and ends any blink. A dark LED ignores the call.
    for (ThhALed* led : findChildren<ThhALed*>())
        led->ApplyValue(false);
    Label_NomeOperatore->setText(QString::fromLatin1(NoStatusText));
    Label_Credito->setText(QString::fromLatin1(NoStatusText));
    Image_GSM_SIGNAL->clear();
    Image_BATTERY->clear();
    setStatusLive(true);
}

// The captions the program's texts give the frame's group boxes and labels.
void TPannello::showTexts()
{
    const QHash<QString, QString>& captions = mainWindowTexts().captions;
    // A name missing from the captions gives an empty title, since QHash::value returns a default
    // QString.
    for (QGroupBox* box :
         {GroupBox_Inputs, GroupBox_Outputs, GroupBox_Gsm, GroupBox_Battery, GroupBox_Stato})
        box->setTitle(captions.value(box->objectName()));
    for (QLabel* text :
         {Label_NomeOperatore_Label, Label_Credito_Label, Label_gsm_signal, Label_TamperCentrale,
          Label_TamperLinea, Label_TamperPeriferica, Label_Mancanza_AC})
        text->setText(captions.value(text->objectName()));
}

void TPannello::buildLayout()
{
    GroupBox2 = namedComponent(new QGroupBox, "GroupBox2");
    auto* columns = new QSplitter(Qt::Horizontal);
    columns->addWidget(buildInputs());
    columns->addWidget(buildOutputs());
    columns->addWidget(buildLevelsAndStates());
    columns->setSizes({InputsWidth, OutputsWidth, InputsWidth});
    columns->setStretchFactor(2, 1);
    // A QSplitter never shows handle 0, so handles 1 and 2 are the dividers between the three
    // panes.
    columns->handle(1)->setObjectName(QStringLiteral("Splitter2"));
    columns->handle(2)->setObjectName(QStringLiteral("Splitter1"));
    auto* topLayout = new QHBoxLayout(GroupBox2);
    topLayout->setContentsMargins(2, 2, 2, 2);
    topLayout->addWidget(columns);

    auto* halves = new QSplitter(Qt::Vertical, this);
    halves->setHandleWidth(SplitterWidth);
    halves->addWidget(GroupBox2);
    halves->addWidget(buildWireless());
    // Extra height goes to the top half; the wireless half keeps the fixed height of GroupBox3.
    halves->setStretchFactor(0, 1);
    halves->setStretchFactor(1, 0);
    halves->handle(1)->setObjectName(QStringLiteral("Splitter3"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(halves);
}

QWidget* TPannello::buildInputs()
{
    DrawGrid2 = namedComponent(new DrawGrid(8, 16, 0), "DrawGrid2");
    // The inputs grid has four pairs of columns, a name and then its LED, so its 16 rows hold 64
    // inputs.
    DrawGrid2->setColumnWidths({49, 17, 48, 16, 47, 16, 47, 16});
    GroupBox_Inputs = gridBox("GroupBox_Inputs", DrawGrid2);
    ScrollBox_Inputs = scrollBox("ScrollBox_Inputs", GroupBox_Inputs);
    return ScrollBox_Inputs;
}

QWidget* TPannello::buildOutputs()
{
    DrawGrid3 = namedComponent(new DrawGrid(2, 17, 0), "DrawGrid3");
    DrawGrid3->setColumnWidths({49, 17});
    GroupBox_Outputs = gridBox("GroupBox_Outputs", DrawGrid3);
    ScrollBox_Outputs = scrollBox("ScrollBox_Outputs", GroupBox_Outputs);
    return ScrollBox_Outputs;
}

QWidget* TPannello::buildLevelsAndStates()
{
    auto* content = new QWidget;
    // A fixed size lets ScrollBox1 scroll its content when the pane is smaller. The three boxes
    // span 2–126, 130–184 and 188–298 px of the 300 px height.
    content->setFixedSize(345, 300);

    GroupBox_Gsm = boldGroupBox("GroupBox_Gsm", content);
    GroupBox_Gsm->setGeometry(4, 2, 335, 124);
    Label_NomeOperatore_Label =
        placedLabel("Label_NomeOperatore_Label", QString(), {14, 24, 84, 16}, GroupBox_Gsm);
    Label_NomeOperatore = placedLabel("Label_NomeOperatore", QString::fromLatin1(NoStatusText),
                                      {100, 24, 225, 16}, GroupBox_Gsm);
    Label_Credito_Label =
        placedLabel("Label_Credito_Label", QString(), {14, 48, 84, 16}, GroupBox_Gsm);
    Label_Credito = placedLabel("Label_Credito", QString::fromLatin1(NoStatusText),
                                {100, 48, 225, 16}, GroupBox_Gsm);
    Label_gsm_signal = placedLabel("Label_gsm_signal", QString(), {14, 76, 84, 16}, GroupBox_Gsm);
    Panel_GSM_SIGNAL = levelPanel("Panel_GSM_SIGNAL", {100, 73}, GroupBox_Gsm);
    Image_GSM_SIGNAL = levelImage("Image_GSM_SIGNAL", Panel_GSM_SIGNAL);

    GroupBox_Battery = boldGroupBox("GroupBox_Battery", content);
    GroupBox_Battery->setGeometry(4, 130, 335, 54);
    Panel_Battery = levelPanel("Panel_Battery", {100, 22}, GroupBox_Battery);
    Image_BATTERY = levelImage("Image_BATTERY", Panel_Battery);

    GroupBox_Stato = boldGroupBox("GroupBox_Stato", content);
    GroupBox_Stato->setGeometry(4, 188, 335, 110);
    Label_TamperCentrale = placedLabel("Label_TamperCentrale", QString(),
                                       StateLabel.translated(0, StateLabelTops[0]), GroupBox_Stato);
    Label_TamperLinea = placedLabel("Label_TamperLinea", QString(),
                                    StateLabel.translated(0, StateLabelTops[1]), GroupBox_Stato);
    Label_TamperPeriferica =
        placedLabel("Label_TamperPeriferica", QString(),
                    StateLabel.translated(0, StateLabelTops[2]), GroupBox_Stato);
    Label_Mancanza_AC = placedLabel("Label_Mancanza_AC", QString(),
                                    StateLabel.translated(0, StateLabelTops[3]), GroupBox_Stato);

    ScrollBox1 = scrollBox("ScrollBox1", content);
    return ScrollBox1;
}

QWidget* TPannello::buildWireless()
{
    // The grid has 17 rows: row 0 holds the headers and rows 1 to 16 hold a block's sixteen
    // devices.
    DrawGrid1 = namedComponent(new DrawGrid(35, 17, 1), "DrawGrid1");
    DrawGrid1->setColumnWidths(WirelessColumnWidths);
    DrawGrid1->hide();
    GroupBox1 = gridBox("GroupBox1", DrawGrid1);
    // The title is set here because showTexts leaves GroupBox1 out of its list.
    GroupBox1->setTitle(QStringLiteral("WIRELESS"));
    GroupBox3 = namedComponent(new QGroupBox, "GroupBox3");
    GroupBox3->setFixedHeight(WirelessHeight);
    auto* layout = new QVBoxLayout(GroupBox3);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(GroupBox1, 0, Qt::AlignLeft | Qt::AlignTop);
    return GroupBox3;
}

// Each state LED stands beside its placedLabel.
void TPannello::placeStateLeds()
{
    const std::array<QLabel*, StateCount> labels = {Label_TamperCentrale, Label_TamperLinea,
                                                    Label_TamperPeriferica, Label_Mancanza_AC};
    for (int k = 0; k < StateCount; ++k) {
        const QLabel* beside = labels.at(std::size_t(k));
        ThhALed* led = newLed(GroupBox_Stato, LedRed, LedLime, TLEDStyle::LEDSmall);
        led->move(beside->x() + beside->width() + StateLedGap, beside->y());
        StateLeds.at(std::size_t(k)) = led;
    }
}

// " T" heads the four blocks' T columns, then " S", then C1 .. C5.
void TPannello::placeDeviceHeaders()
{
    const QString heads[DeviceColumnCount] = {
        QStringLiteral(" T"), QStringLiteral(" S"), QStringLiteral("C1"), QStringLiteral("C2"),
        QStringLiteral("C3"), QStringLiteral("C4"), QStringLiteral("C5")};
    int index = 0;
    // Headers are stored column by column, so index = 4·column + block. For example, " S" of block
    // 2 is at index 6, in grid column 9·2 + 1 + 1 = 20.
    for (int column = 0; column < DeviceColumnCount; ++column)
        for (int block = 0; block < 4; ++block) {
            QLabel* head = cellLabel(heads[column], Qt::AlignHCenter, DrawGrid1);
            placeInCell(head, DrawGrid1, DeviceBlockColumns * block + 1 + column, 0);
            DeviceHeaderLabels.at(std::size_t(index++)) = head;
        }
}

// Inputs 1-16 fill the first pair of columns from the top, 17-32 the second, and so on.
void TPannello::placeInputs()
{
    for (int k = 0; k < InputCount; ++k) {
        // For example, IN 21 (k = 20) goes to column 2, row 4, with its LED in column 3.
        const int column = 2 * (k / 16);
        const int row = k % 16;
        QLabel* text = cellLabel(QStringLiteral("IN %1").arg(k + 1), Qt::AlignRight, DrawGrid2);
        ThhALed* led = newLed(DrawGrid2, LedRed, LedGray, TLEDStyle::LEDSmall);
        led->hide();
        placeInCell(text, DrawGrid2, column, row);
        placeInCell(led, DrawGrid2, column + 1, row);
        InputLabels.at(std::size_t(k)) = text;
        InputLeds.at(std::size_t(k)) = led;
    }
}

void TPannello::placeOutputs()
{
    for (int k = 0; k < OutputCount; ++k) {
        QLabel* text = cellLabel(QStringLiteral("OUT %1").arg(k + 1), Qt::AlignRight, DrawGrid3);
        ThhALed* led = newLed(DrawGrid3, LedYellow, LedGray, TLEDStyle::LEDHorizontal);
        placeInCell(text, DrawGrid3, 0, k);
        placeInCell(led, DrawGrid3, 1, k);
        OutputLabels.at(std::size_t(k)) = text;
        OutputLeds.at(std::size_t(k)) = led;
    }
}

// Each block of sixteen devices takes nine columns: the name, T, S, C1 .. C5 and a gap. T and S
// take their lying style once placed, so they keep its width beyond their narrower cells.
void TPannello::placeDevices()
{
    for (int k = 0; k < DeviceCount; ++k) {
        // For example, D.38 (k = 37) is in block 2 with first column 18, in row 37 % 16 + 1 = 6.
        // Its T LED is in column 19 and its C5 LED in column 25.
        const int first = DeviceBlockColumns * (k / DevicesPerBlock);
        const int row = k % DevicesPerBlock + 1;
        QLabel* name = cellLabel(QStringLiteral("D.%1").arg(k + 1), Qt::AlignLeft, DrawGrid1);
        placeInCell(name, DrawGrid1, first, row);
        DeviceLabels.at(std::size_t(k)) = name;
        for (int column = 0; column < DeviceColumnCount; ++column) {
            ThhALed* led = newLed(DrawGrid1, DeviceGold, LedGray, TLEDStyle::LEDSmall);
            led->hide();
            placeInCell(led, DrawGrid1, first + 1 + column, row);
            if (column == T || column == S)
                led->setLEDStyle(TLEDStyle::LEDHorizontal);
            // DeviceLeds is indexed by column first, then by device.
            DeviceLeds.at(std::size_t(column)).at(std::size_t(k)) = led;
        }
    }
}

} // namespace kvr

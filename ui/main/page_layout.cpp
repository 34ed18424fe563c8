#include "page_layout.h"

#include "pane_sharing.h"
#include "grid/grid_style.h"
#include "kit/window_components.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>

#include <vector>

namespace kvr {

namespace {

constexpr int SplitterBarThickness = 10;

// One part of a tab sheet and the parts it holds.
struct Pane
{
    enum class Kind
    {
        GroupBox, // a named frame with its panes one above the other
        Stack,    // panes one above the other at their own heights, the rest of the space empty
        Beside,   // panes side by side, sharing the width
        Line,     // panes side by side at their own widths, the rest of the space empty
        Rows,     // a splitter with its panes one above the other
        Columns,  // a splitter with its panes side by side
        Grid,
        ToolBar,
        Scrolled,    // its one pane at its own size when there is room, scrolled when there is not
        Placed,      // a control the window made before its pages were arranged
        InputPicture // the connection picture of an input type with its zone labels
    };
    enum class Look
    {
        Shown,
        Hidden,
        ZeroWidth,
        NoWiderThanWanted // a list of short names, leaving the rest of the width to the others
    };

    Kind kind;
    const char* name = nullptr;
    std::vector<Pane> panes;
    Look look = Look::Shown;
};

Pane groupBox(const char* name, std::vector<Pane> panes = {})
{
    return {Pane::Kind::GroupBox, name, std::move(panes)};
}

Pane stack(std::vector<Pane> panes)
{
    return {Pane::Kind::Stack, nullptr, std::move(panes)};
}

Pane beside(std::vector<Pane> panes)
{
    return {Pane::Kind::Beside, nullptr, std::move(panes)};
}

Pane line(std::vector<Pane> panes)
{
    return {Pane::Kind::Line, nullptr, std::move(panes)};
}

Pane rows(const char* splitter, std::vector<Pane> panes)
{
    return {Pane::Kind::Rows, splitter, std::move(panes)};
}

Pane columns(const char* splitter, std::vector<Pane> panes)
{
    return {Pane::Kind::Columns, splitter, std::move(panes)};
}

Pane scrolled(Pane pane)
{
    return {Pane::Kind::Scrolled, nullptr, {std::move(pane)}};
}

Pane grid(const char* name)
{
    return {Pane::Kind::Grid, name, {}};
}

Pane toolBar(const char* name)
{
    return {Pane::Kind::ToolBar, name, {}};
}

Pane placed(const char* name)
{
    return {Pane::Kind::Placed, name, {}};
}

Pane inputPicture()
{
    return {Pane::Kind::InputPicture, nullptr, {}};
}

Pane hidden(Pane pane)
{
    pane.look = Pane::Look::Hidden;
    return pane;
}

Pane zeroWidth(Pane pane)
{
    pane.look = Pane::Look::ZeroWidth;
    return pane;
}

Pane noWiderThanWanted(Pane pane)
{
    pane.look = Pane::Look::NoWiderThanWanted;
    return pane;
}

struct SheetContent
{
    const char* sheet;
    Pane content;
};

// What each tab sheet holds. The controls bound to the catalogue's settings join their group
// boxes (and the code length the users' splitter) once the catalogue is there.
std::vector<SheetContent> sheetContents()
{
    return {
        // UTENTI
        // UTENTI: the installer's and the reset codes below the users.
        {"TabSheet4",
         rows("Splitter4",
              {groupBox("GroupBox14",
                        {grid("DBGrid6"), line({groupBox("GroupBox66"), groupBox("GroupBox67")})})})},
        // INGRESSI
        {"TabSheet1", groupBox("GroupBox5", {placed("PageControl_Ingressi")})},
        {"TabSheet15", grid("DBGrid10")},
        // Splitter2 holds the pictures of the input types on its own: hiding it, as the registry
        // does for the panel models without pictures, takes the bar between the grid and the
        // pictures away and leaves the grid the whole sheet.
        {"TabSheet16",
         rows(nullptr,
              {grid("DBGrid15"), hidden(rows("Splitter2", {hidden(groupBox("GroupBox70", {inputPicture()}))}))})},
        {"TabSheet17", grid("DBGrid11")},
        {"TabSheet18", grid("DBGrid26")},
        {"TabSheet32", grid("DBGrid44")},
        // USCITE: below the sub-pages, the inputs or the users associated with the output.
        {"TabSheet2",
         rows("Splitter13",
              {groupBox("GroupBox24", {placed("PageControl_Uscite")}),
               groupBox("GroupBox8",
                        {hidden(groupBox(
                             "GroupBox10",
                             {toolBar("ActionToolBar6"),
                              columns("Splitter9", {groupBox("GroupBox26", {grid("DBGrid19")}),
                                                    grid("DBGrid20")})})),
                         hidden(groupBox(
                             "GroupBox61",
                             {toolBar("ActionToolBar8"),
                              columns("Splitter17", {groupBox("GroupBox64", {grid("DBGrid23")}),
                                                     grid("DBGrid24")})}))})})},
        {"TabSheet19", grid("DBGrid16")},
        {"TabSheet20", grid("DBGrid27")},
        {"TabSheet21", grid("DBGrid29")},
        // PERIFERICHE
        {"TabSheet5", groupBox("GroupBox4", {placed("PageControl_Periferiche")})},
        {"TabSheet23",
         columns("Splitter6",
                 {rows("Splitter5", {groupBox("GroupBox18", {grid("DBGrid12")}),
                                     groupBox("GroupBox20", {grid("DBGrid13")})}),
                  rows("Splitter7",
                       {groupBox("GroupBox58", {grid("DBGrid14")}),
                        rows("Splitter16", {groupBox("GroupBox63", {grid("DBGrid41")}),
                                            groupBox("GroupBox123", {grid("DBGrid42")})})})})},
        {"TabSheet26",
         rows("Splitter3", {groupBox("GroupBox19", {grid("DBGrid18")}),
                            groupBox("GroupBox21", {columns("Splitter1", {grid("DBGrid17"),
                                                                          grid("DBGrid28")})})})},
        // TELEFONI
        {"TabSheet3", placed("PageControl2")},
        {"TabSheet29", groupBox("GroupBox30", {grid("DBGrid3")})},
        {"TabSheet30", beside({stack({groupBox("GroupBox69"), groupBox("GroupBox107")}),
                               stack({groupBox("GroupBox109"), groupBox("GroupBox108")})})},
        // PARAMETRI VARI: tampers and siren; the communicator; the arming and display options;
        // the radio and the clock.
        {"TabSheet6",
         scrolled(groupBox("GroupBox13",
                  {beside({stack({groupBox("GroupBox32"), groupBox("GroupBox76"),
                                  groupBox("GroupBox31"), groupBox("GroupBox126")}),
                           stack({groupBox("GroupBox34",
                                           {groupBox("GroupBox100"), groupBox("GroupBox99"),
                                            groupBox("GroupBox98"), groupBox("GroupBox94"),
                                            groupBox("GroupBox86"), hidden(groupBox("GroupBox37"))})}),
                           stack({groupBox("GroupBox50"), groupBox("GroupBox101"),
                                  groupBox("GroupBox68"), groupBox("GroupBox51"),
                                  groupBox("GroupBox9"), groupBox("GroupBox106"),
                                  groupBox("GroupBox53")}),
                           stack({groupBox("GroupBox78",
                                           {groupBox("GroupBox77"), groupBox("GroupBox11")}),
                                  placed("GroupBox33")})})}))},
        // PROGRAMMI: DBGrid8 shares the clicks of the inputs list without taking any room.
        {"TabSheet7",
         groupBox("GroupBox39",
                  {columns("Splitter11",
                           {groupBox("GroupBox43", {grid("DBGrid4")}),
                            columns("Splitter10",
                                    {groupBox("GroupBox44", {toolBar("ActionToolBar3"),
                                                             beside({grid("DBGrid5"),
                                                                     zeroWidth(grid("DBGrid8"))})}),
                                     groupBox("GroupBox41", {grid("DBGrid7")})})})})},
        // GRUPPI
        {"TabSheet9", groupBox("GroupBox40",
                               {columns("Splitter14",
                                        {groupBox("GroupBox54", {grid("DBGrid25")}),
                                         columns("Splitter15",
                                                 {groupBox("GroupBox60", {toolBar("ActionToolBar4"),
                                                                          grid("DBGrid22")}),
                                                  groupBox("GroupBox38", {grid("DBGrid21")})})})})},
        // WIRELESS
        {"TabSheet10", groupBox("GroupBox59", {grid("DBGrid9")})},
        // EVENTI DI SISTEMA
        {"TabSheet11", groupBox("GroupBox71", {groupBox("GroupBox72", {grid("DBGrid32")})})},
        // ADEMCO
        {"TabSheet12",
         rows("Splitter21",
              {columns("Splitter20", {groupBox("GroupBox2", {grid("DBGrid30")}),
                                      groupBox("GroupBox74",
                                               {stack({groupBox("GroupBox111"),
                                                       groupBox("GroupBox110"),
                                                       groupBox("GroupBox104"),
                                                       groupBox("GroupBox113"),
                                                       groupBox("GroupBox114")})})}),
               placed("PageControl_FPT")})},
        {"TabSheet24", grid("DBGrid31")},
        // CODICI (4+2): the users above the inputs, beside them the events with their long
        // names; three grids side by side leave none of them room for its columns.
        {"TabSheet25",
         columns("Splitter8",
                 {rows("Splitter12", {groupBox("GroupBox22", {grid("DBGrid39")}),
                                      groupBox("GroupBox16", {grid("DBGrid2")})}),
                  groupBox("GroupBox25", {grid("DBGrid40")})})},
        // TIMERS: the days, then the timers of the day above the exclusion periods (a column
        // for each period leaves the timers no room beside them), and below them what the
        // current timer does to users, partials and outputs.
        {"TabSheet13",
         beside(
             {noWiderThanWanted(groupBox("GroupBox83", {grid("DBGrid33")})),
              rows("Splitter24",
                   {groupBox("GroupBox82",
                             {rows("Splitter25", {groupBox("GroupBox84", {grid("DBGrid34")}),
                                                  groupBox("GroupBox90", {grid("DBGrid35")})})}),
                    groupBox(
                        "GroupBox85",
                        {columns("Splitter18", {grid("DBGrid36"),
                                                columns("Splitter23", {grid("DBGrid37"),
                                                                       grid("DBGrid38")})})})})})},
        // BLOCCO INSERIMENTO
        {"TabSheet14",
         beside({stack({groupBox("GroupBox91"), groupBox("GroupBox92"), groupBox("GroupBox93"),
                        groupBox("GroupBox95")}),
                 stack({groupBox("GroupBox96"), groupBox("GroupBox97"), groupBox("GroupBox55"),
                        groupBox("GroupBox119")})})},
        // PSTN: the priorities, the pause and the numbers on the left, the line checks on the
        // right.
        {"TabSheet22",
         beside({stack({groupBox("GroupBox45"), groupBox("GroupBox46"), groupBox("GroupBox52"),
                        groupBox("GroupBox80"), groupBox("GroupBox105")}),
                 stack({groupBox("GroupBox36"), groupBox("GroupBox56"), groupBox("GroupBox47"),
                        groupBox("GroupBox_PSTN_Notify")})})},
        // NETWORK SETUP
        {"TabSheet27", beside({stack({groupBox("GroupBox120"), groupBox("GroupBox122")}),
                               stack({groupBox("GroupBox121"), groupBox("GroupBox115")})})},
        // EDITA VOCABOLI
        {"TabSheet28", grid("DBGrid43")},
    };
}

QWidget* build(const Pane& pane, const WindowComponents& window, QWidget& parent);

// The picture centred in a scroll box, the zone labels standing over its terminals, hidden
// until an input's type calls for them.
QWidget* makeInputPicture(QWidget& parent)
{
    struct ZoneLabelPlace
    {
        const char* name;
        QPoint at;
    };
    static constexpr QSize PictureSize(718, 240);
    static constexpr QSize ZoneLabelSize(35, 19);
    static const ZoneLabelPlace ZoneLabels[] = {
        {"Label_Z", {72, 104}},
        {"Label_Z1", {168, 104}},
        {"Label_Z2", {440, 104}},
        {"Label_Z3", {320, 216}},
    };
    auto* box = new QScrollArea(&parent);
    box->setAlignment(Qt::AlignCenter);
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("Image3"));
    picture->setFixedSize(PictureSize);
    picture->setAlignment(Qt::AlignCenter);
    for (const ZoneLabelPlace& place : ZoneLabels) {
        auto* label = new QLabel(QStringLiteral("-----"), picture);
        label->setObjectName(QString::fromLatin1(place.name));
        label->setGeometry(QRect(place.at, ZoneLabelSize));
        label->setAutoFillBackground(true);
        label->hide();
    }
    box->setWidget(picture);
    // The grid above takes the room the picture does not need.
    box->setMaximumHeight(PictureSize.height() + 2 * box->frameWidth() +
                          box->horizontalScrollBar()->sizeHint().height());
    return box;
}

void addPanes(QBoxLayout& layout, const Pane& pane, const WindowComponents& window, QWidget& parent)
{
    for (const Pane& part : pane.panes)
        layout.addWidget(build(part, window, parent));
}

QWidget* make(const Pane& pane, const WindowComponents& window, QWidget& parent)
{
    switch (pane.kind) {
    case Pane::Kind::GroupBox: {
        auto* box = new QGroupBox(&parent);
        auto* layout = new QVBoxLayout(box);
        // The frame and the caption set the box apart: a margin inside would only take the
        // columns' room.
        layout->setContentsMargins(0, 0, 0, 0);
        addPanes(*layout, pane, window, *box);
        return box;
    }
    case Pane::Kind::Stack:
    case Pane::Kind::Beside:
    case Pane::Kind::Line: {
        auto* panel = new QWidget(&parent);
        auto* layout = pane.kind == Pane::Kind::Stack
                           ? static_cast<QBoxLayout*>(new QVBoxLayout(panel))
                           : new QHBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        addPanes(*layout, pane, window, *panel);
        if (pane.kind != Pane::Kind::Beside)
            layout->addStretch();
        return panel;
    }
    case Pane::Kind::Rows:
    case Pane::Kind::Columns: {
        auto* splitter =
            new QSplitter(pane.kind == Pane::Kind::Rows ? Qt::Vertical : Qt::Horizontal, &parent);
        splitter->setHandleWidth(SplitterBarThickness);
        for (const Pane& part : pane.panes)
            splitter->addWidget(build(part, window, *splitter));
        if (pane.kind == Pane::Kind::Columns)
            shareColumnsByNeed(*splitter);
        return splitter;
    }
    case Pane::Kind::Grid: {
        auto* grid = new QTableView(&parent);
        styleGrid(*grid);
        return grid;
    }
    case Pane::Kind::ToolBar:
        return new QToolBar(&parent);
    case Pane::Kind::Scrolled: {
        auto* box = new QScrollArea(&parent);
        box->setFrameShape(QFrame::NoFrame);
        box->setWidgetResizable(true);
        box->setWidget(build(pane.panes.front(), window, *box));
        return box;
    }
    case Pane::Kind::Placed: {
        return &window.get<QWidget>(QString::fromLatin1(pane.name));
    }
    case Pane::Kind::InputPicture:
        return makeInputPicture(parent);
    }
    return nullptr;
}

QWidget* build(const Pane& pane, const WindowComponents& window, QWidget& parent)
{
    QWidget* widget = make(pane, window, parent);
    if (pane.name != nullptr)
        widget->setObjectName(QString::fromLatin1(pane.name));
    if (pane.look == Pane::Look::Hidden)
        widget->hide();
    else if (pane.look == Pane::Look::ZeroWidth)
        widget->setFixedWidth(0);
    else if (pane.look == Pane::Look::NoWiderThanWanted)
        keepToWantedWidth(*widget);
    return widget;
}

} // namespace

void buildPageLayouts(const WindowComponents& window)
{
    for (const SheetContent& sheet : sheetContents()) {
        auto& page = window.get<QWidget>(QString::fromLatin1(sheet.sheet));
        // The tabs are in the page control's larger font; what the pages show is in the
        // window's own, which leaves their grids room for more columns.
        QFont font = page.font();
        font.setPointSizeF(page.window()->font().pointSizeF());
        page.setFont(font);
        fill(page, build(sheet.content, window, page));
    }
}

void fill(QWidget& sheet, QWidget* child)
{
    auto* layout = new QVBoxLayout(&sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

} // namespace kvr

// The layout of the main window: pages, sub-pages, the placeholders of the controls the window
// itself drives, and the status bar.
#include "main_window.h"

#include "kit/date_time_cells.h"
#include "kit/tab_highlight.h"
#include "main_window_images.h"
#include "page_layout.h"
#include "page_tab_widget.h"

#include "grid/grid_refits.h"
#include "grid/grid_style.h"
#include "grid/mouse_over_tracker.h"
#include "status/status_frame.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace kvr {

namespace {

struct SheetDef
{
    const char* name;
    const char* caption; // the form's caption; the run-time texts replace most
};

// In page order: the index of a page is also the section of its own transfer.
constexpr SheetDef Pages[] = {
    {"TabSheet4", "UTENTI"},
    {"TabSheet1", "INGRESSI"},
    {"TabSheet2", "USCITE"},
    {"TabSheet5", "MENU PERIFERICHE"},
    {"TabSheet3", "TELEFONI"},
    {"TabSheet6", "PARAMETRI VARI"},
    {"TabSheet7", "PROGRAMMI"},
    {"TabSheet9", "GRUPPI"},
    {"TabSheet10", "RADIO"},
    {"TabSheet11", "EVENTI DI SISTEMA"},
    {"TabSheet12", "CONTACT ID"},
    {"TabSheet13", "TIMERS"},
    {"TabSheet14", "BLOCCO INSERIMENTO"},
    {"TabSheet8", "TEST"},
    {"TabSheet22", "PSTN"},
    {"TabSheet31", "EVENTI"},
    {"TabSheet27", "PARAMETRI RETE"},
    {"TabSheet28", "EDITA VOCABOLI"},
};

struct SubPagesDef
{
    int page;
    const char* name;
    std::initializer_list<SheetDef> sheets;
};

const SubPagesDef SubPages[] = {
    {1,
     "PageControl_Ingressi",
     {{"TabSheet15", "Messaggi"},
      {"TabSheet16", "Funzioni / Tipo"},
      {"TabSheet17", "Telefoni"},
      {"TabSheet18", "Ingressi ON/OFF"},
      {"TabSheet32", "Adattamento"}}},
    {2,
     "PageControl_Uscite",
     {{"TabSheet19", "Messaggi"},
      {"TabSheet20", "Funzioni/Condizione di funzionamento"},
      {"TabSheet21", "Assegna Telefoni"}}},
    {3,
     "PageControl_Periferiche",
     {{"TabSheet23", "Espansioni"}, {"TabSheet26", "Tastiere/Prese"}}},
    {4, "PageControl2", {{"TabSheet29", "Rubrica"}, {"TabSheet30", "Parametri"}}},
    {10, "PageControl_FPT", {{"TabSheet24", "CONTACT ID"}, {"TabSheet25", "CODICI (4+2)"}}},
};

constexpr int ParametersPage = 5;
constexpr int FourPlusTwoTab = 1;
constexpr int PageFontPoints = 10;
constexpr int ImageSize = 24;

struct PanelDef
{
    int width;
    const char* text;
    bool image;
};

constexpr PanelDef Panels[TForm6::StatusPanelCount] = {
    {100, "Disconnect", false},
    {25, "", true},
    {150, "Ver.", false},
    {150, "", false},
    {50, "", false},
    {25, "", true},
    {50, "", false},
};

QWidget* addSheet(QTabWidget& pages, const SheetDef& def)
{
    auto* sheet = new QWidget(&pages);
    sheet->setObjectName(QString::fromLatin1(def.name));
    pages.addTab(sheet, QString::fromUtf8(def.caption));
    return sheet;
}

} // namespace

void TForm6::buildPages()
{
    auto* GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    // Without a caption its frame would only narrow the pages.
    GroupBox3->setFlat(true);
    GroupBox3->setContentsMargins(0, 0, 0, 0);
    PageControl_ = new PageTabWidget(GroupBox3);
    PageControl_->setObjectName(QStringLiteral("PageControl"));
    QFont pageFont = PageControl_->font();
    pageFont.setPointSize(PageFontPoints);
    PageControl_->setFont(pageFont);
    PageControl_->tabBar()->setCursor(Qt::PointingHandCursor);
    const QList<QPixmap>& icons = mainWindowImages().ImageList2;
    for (const SheetDef& def : Pages) {
        addSheet(*PageControl_, def);
        PageControl_->setTabIcon(PageControl_->count() - 1,
                                 icons.at(tabImageIndex(PageControl_->count() - 1)));
    }
    // The PSTN page belongs to some panel models only; the registry shows it for them.
    PageControl_->setTabVisible(PstnPage, false);
    highlightActiveTab(*PageControl_);
    fill(*GroupBox3, PageControl_);
    setCentralWidget(GroupBox3);
    buildSubPages();
    buildClockControls();
    buildTestPage();
    buildEventsPage();
    components_.gather(*this);
    buildPageLayouts(components_);
    watchGrids();
}

void TForm6::buildSubPages()
{
    for (const SubPagesDef& def : SubPages) {
        QWidget* sheet = page(def.page);
        auto* pages = new QTabWidget(sheet);
        pages->setObjectName(QString::fromLatin1(def.name));
        for (const SheetDef& sub : def.sheets)
            addSheet(*pages, sub);
        highlightActiveTab(*pages);
    }
    // The 4+2 codes are not offered by any panel model yet.
    components_.gather(*this);
    components_.get<QTabWidget>(u"PageControl_FPT").setTabVisible(FourPlusTwoTab, false);
}

void TForm6::buildClockControls()
{
    auto* GroupBox33 = new QGroupBox(QStringLiteral("DATA/ORA"), page(ParametersPage));
    GroupBox33->setObjectName(QStringLiteral("GroupBox33"));
    Data_ = new QDateEdit(QDate::currentDate(), GroupBox33);
    Data_->setObjectName(QStringLiteral("Data"));
    ora_ = new QTimeEdit(QTime::currentTime(), GroupBox33);
    ora_->setObjectName(QStringLiteral("ora"));
    CheckBox1_ = new QCheckBox(QStringLiteral("Ora Corrente"), GroupBox33);
    CheckBox1_->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1_->setChecked(true);
    Label2_ = new QLabel(GroupBox33);
    Label2_->setObjectName(QStringLiteral("Label2"));
    // The pickers above, the choice of the computer's clock and the clock itself below them.
    auto* layout = new QGridLayout(GroupBox33);
    layout->addWidget(Data_, 0, 0);
    layout->addWidget(ora_, 0, 1);
    layout->addWidget(CheckBox1_, 1, 0);
    layout->addWidget(Label2_, 1, 1);
}

void TForm6::buildTestPage()
{
    auto* Pannello1 = new TPannello(page(TestPage));
    Pannello1->setObjectName(QStringLiteral("Pannello1"));
    fill(*page(TestPage), Pannello1);
}

void TForm6::buildEventsPage()
{
    QWidget* sheet = page(EventsPage);
    auto* ActionToolBar11 = new QToolBar(sheet);
    ActionToolBar11->setObjectName(QStringLiteral("ActionToolBar11"));
    DBGrid1_ = new QTableView(sheet);
    DBGrid1_->setObjectName(QStringLiteral("DBGrid1"));
    styleGrid(*DBGrid1_);
    DBGrid1_->setItemDelegate(new DateTimeCells(DBGrid1_));
    // The log holds what the panel reported; nobody types into it.
    DBGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The events carry their own numbers, from 0: a row indicator would number them again.
    DBGrid1_->verticalHeader()->hide();
    DBGrid1_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ActionToolBar11);
    layout->addWidget(DBGrid1_);
}

// Every grid of the window keeps its columns fitted to its width without cutting a title, and
// tells the window which of its rows is under the mouse.
void TForm6::watchGrids()
{
    mouseOver_ = new MouseOverTracker(this);
    for (QTableView* grid : findChildren<QTableView*>()) {
        keepTitlesWhole(*grid);
        keepColumnsFitted(*grid);
        mouseOver_->watch(*grid);
    }
}

void TForm6::buildStatusBar()
{
    auto* StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    for (int index = 0; index < StatusPanelCount; ++index) {
        const PanelDef& def = Panels[index];
        auto* panel = new QLabel(QString::fromLatin1(def.text), StatusBar1);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        if (def.image) {
            auto* layout = new QHBoxLayout(panel);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setAlignment(Qt::AlignCenter);
        }
        // The last panel shows the catalogue's path, which is wider than its width.
        const bool stretches = index == CataloguePathPanel;
        if (stretches)
            panel->setMinimumWidth(def.width);
        else
            panel->setFixedWidth(def.width);
        StatusBar1->addWidget(panel, stretches ? 1 : 0);
        panels_[index] = panel;
    }
    const auto placeImage = [this](const char* name, int panel) {
        auto* image = new QLabel(panels_[panel]);
        image->setObjectName(QString::fromLatin1(name));
        image->setFixedSize(ImageSize, ImageSize);
        image->setAlignment(Qt::AlignCenter);
        panels_[panel]->layout()->addWidget(image);
        return image;
    };
    Image1_ = placeImage("Image1", 1);
    Image2_ = placeImage("Image2", 5);
    Image1_->setPixmap(mainWindowImages().ImageList4.at(0));
    Image2_->setPixmap(mainWindowImages().ImageList2.at(MainImage::PanelUnknown));
}

} // namespace kvr

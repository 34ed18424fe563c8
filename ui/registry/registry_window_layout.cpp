// The layout of the installation registry: the menu, the grid of installations above a splitter,
// and below it the customer's details and the commands.
#include "registry_window.h"

#include "registry_images.h"

#include "datamodule/data_module.h"
#include "fields/field_line_edit.h"
#include "fields/field_memo.h"
#include "grid/grid_cell_delegate.h"
#include "grid/grid_columns.h"
#include "grid/grid_fields.h"
#include "grid/grid_style.h"
#include "startup/centre_on_screen.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace kvr {

namespace {

// One grid column: its field and title, its starting width in pixels, and whether typing into it
// in the grid is refused.
struct ColumnDef
{
    GridColumn column;
    int width;
    bool readOnly;
};

// The columns in left-to-right order. buildGridGroup indexes this array by visual position, so
// reordering it moves each column together with its width and read-only flag. Only the customer's
// name may be typed into in the grid.
const ColumnDef Columns[] = {
    {{QStringLiteral("_NomeCliente"), QStringLiteral("Nome Cliente")}, 148, false},
    {{QStringLiteral("_TelTelegestione"), QStringLiteral("Telefono Telegestione")}, 168, true},
    {{QStringLiteral("_PswTeleGestione"), QStringLiteral("Password")}, 109, true},
    {{QStringLiteral("_IDCentrale"), QStringLiteral("ID")}, 20, true},
    {{QStringLiteral("_TipoCentrale"), QStringLiteral("Sistema")}, 94, true},
};
// Columns at this position or later are centred: ID at 3 and Sistema at 4. Name, telephone and
// password at 0 to 2 keep the delegate's own alignment.
constexpr int FirstCentredColumn = 3; // the panel's id and model
constexpr int NameColumnMinimum = 40;

// The client area below the menu bar; buildLayout adds the menu's height to this size.
constexpr QSize ClientSize(665, 421);
constexpr int MinimumHeight = 240;
constexpr int GridFontPoints = 10;
constexpr int Splitter2Width = 8;
const QColor ActiveBorder(180, 180, 180);
// The lower group's starting height; the grid gets the rest of the client height, 421 - 237 = 184.
constexpr int LowerGroupHeight = 237;
// Between the fixed-size groups of the lower group and around them: narrow enough for all of
// them to fit the window without scroll bars.
constexpr int LowerGroupSpacing = 3;
// With LowerGroupSpacing at 3, the fixed groups need 3 + 297 + 3 + 350 + 3 = 656 pixels across and
// 3 + 218 + 3 = 224 down. The memo group is taller than the edits over the buttons, 145 + 3 + 66,
// so it sets the height. Both fit within 665 and 237.
constexpr QSize EditGroupSize(297, 145);
constexpr QSize MemoGroupSize(350, 218);
// The note box's starting height in the memo splitter; the address box starts with 218 - 107 =
// 111.
constexpr int NoteHeight = 107;
// Either side of the memo splitter may be dragged down to a few lines.
constexpr int SplitPaneMinimum = 30;
// The note box may be dragged taller, but never to this height.
constexpr int NoteHeightRefused = 170;
constexpr QSize ButtonGroupSize(297, 66);

// The registry's grid: the panel's id and model centred in their cells.
class RegistryCellDelegate : public GridCellDelegate
{
public:
    using GridCellDelegate::GridCellDelegate;

protected:
    // The base delegate fills in the option first; only the alignment is then changed, for the
    // centred columns.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        GridCellDelegate::initStyleOption(option, index);
        // The comparison uses the position gridColumnOf gives for the model column, not the model
        // column itself.
        if (gridColumnOf(grid(), index.column()) >= FirstCentredColumn)
            option->displayAlignment = Qt::AlignCenter;
    }
};

// A group box with the given title under parent, named from the Latin-1 name.
QGroupBox* groupBox(const char* name, const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel* icon(const QPixmap& picture, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    // Fixed at the picture's own size, 32 by 32 for the registry images, so the layout neither
    // stretches nor squeezes it.
    label->setFixedSize(picture.size());
    return label;
}

} // namespace

// The menu needs the window's layout, and the grid and lower groups are created as children of
// Splitter2. The steps therefore run in this order: layout, menu, splitter, groups.
void TForm_Anagrafica::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    // The groups reach the window's edges, so the lower one has the width its fixed-size groups
    // need.
    layout->setContentsMargins(0, 0, 0, 0);
    // buildMenu puts the menu bar on layout(), which is the layout created just above.
    buildMenu();
    Splitter2 = new QSplitter(Qt::Vertical, this);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(Splitter2Width);
    Splitter2->setOpaqueResize(true);
    // Neither the grid nor the lower group can be dragged down to nothing.
    Splitter2->setChildrenCollapsible(false);
    Splitter2->setStyleSheet(
        QStringLiteral("QSplitter::handle { background: %1; }").arg(ActiveBorder.name()));
    buildGridGroup();
    buildLowerGroup();
    Splitter2->addWidget(GroupBox4);
    Splitter2->addWidget(GroupBox7);
    // Height gained or lost by resizing the window goes to the grid; the lower group keeps its
    // height.
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    layout->addWidget(Splitter2);

    // The menu bar's height is added so that the area below it is exactly ClientSize. A 20-pixel
    // menu, for example, makes the window 441 tall.
    const int menuHeight = layout->menuBar()->sizeHint().height();
    resize(ClientSize.width(), ClientSize.height() + menuHeight);
    // Splits the 421 pixels into 184 for the grid and 237 for the lower group.
    Splitter2->setSizes({ClientSize.height() - LowerGroupHeight, LowerGroupHeight});
    setMinimumHeight(MinimumHeight);
    // The splash the program starts from sits in the middle of the screen, and so does the
    // registry.
    centreOnScreen(*this, nullptr, ScreenArea::Available);
}

void TForm_Anagrafica::buildMenu()
{
    auto* MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = MainMenu1->addMenu(QStringLiteral("File"));
    Action1 = file->addAction(QStringLiteral("Export DB"));
    Action1->setObjectName(QStringLiteral("Action1"));
    layout()->setMenuBar(MainMenu1);
}

void TForm_Anagrafica::buildGridGroup()
{
    // The grid is created afterwards as a child of this group, so it inherits the bold 10-point
    // font set here.
    GroupBox4 = groupBox("GroupBox4", QString(), Splitter2);
    QFont bold = GroupBox4->font();
    bold.setBold(true);
    bold.setPointSize(GridFontPoints);
    GroupBox4->setFont(bold);

    DBGrid1 = new RegistryGrid(GroupBox4);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    styleGrid(*DBGrid1);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing, the platform's edit key, or a click on the cell already selected starts an edit. A
    // double click does not, because eventFilter sends it to the name edit instead.
    DBGrid1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::SelectedClicked);
    QList<GridColumn> shown;
    for (const ColumnDef& def : Columns)
        shown << def.column;
    showColumns(*DBGrid1, dm_.dataSource(u"DataSource_Vantor"), shown);
    QHeaderView& header = *DBGrid1->horizontalHeader();
    header.setDefaultAlignment(Qt::AlignCenter);
    header.setSectionResizeMode(QHeaderView::Interactive);
    // column is the visual position. logicalIndex maps it to the header section that shows it,
    // while setColumnReadOnly is passed the position itself.
    for (int column = 0; column < shown.size(); ++column) {
        header.resizeSection(header.logicalIndex(column), Columns[column].width);
        setColumnReadOnly(*DBGrid1, column, Columns[column].readOnly);
    }
    // The delegate is given the same tracker that watches the grid.
    mouseOver_.watch(*DBGrid1);
    DBGrid1->setItemDelegate(new RegistryCellDelegate(*DBGrid1, &mouseOver_));

    auto* layout = new QVBoxLayout(GroupBox4);
    layout->addWidget(DBGrid1);
}

void TForm_Anagrafica::buildLowerGroup()
{
    GroupBox7 = groupBox("GroupBox7", QString(), Splitter2);
    // The lower group holds a frameless scroll area whose contents carry the three fixed-size
    // groups.
    auto* ScrollBox1 = new QScrollArea(GroupBox7);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    auto* contents = new QWidget(ScrollBox1);
    buildEditGroup(contents);
    buildMemoGroup(contents);
    buildButtonGroup(contents);
    auto* arrangement = new QGridLayout(contents);
    arrangement->addWidget(GroupBox6, 0, 0);
    arrangement->addWidget(GroupBox1, 1, 0);
    // The edits sit top left with the buttons below them, and the memo group spans both rows on
    // the right.
    arrangement->addWidget(GroupBox5, 0, 1, 2, 1);
    arrangement->setContentsMargins(LowerGroupSpacing, LowerGroupSpacing, LowerGroupSpacing,
                                    LowerGroupSpacing);
    arrangement->setSpacing(LowerGroupSpacing);
    // The empty third column and third row take all spare space, so the fixed groups stay packed
    // in the top-left corner when the window grows.
    arrangement->setColumnStretch(2, 1);
    arrangement->setRowStretch(2, 1);
    // The box scrolls only when the window is made smaller than its groups need.
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setWidget(contents);
    auto* layout = new QVBoxLayout(GroupBox7);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox1);
}

void TForm_Anagrafica::buildEditGroup(QWidget* parent)
{
    // Each edit is bound to one field through DataSource_Vantor, the same source the grid shows.
    GroupBox6 = groupBox("GroupBox6", QString(), parent);
    GroupBox6->setFixedSize(EditGroupSize);
    DataSource& master = dm_.dataSource(u"DataSource_Vantor");
    DBEdit1 = new FieldLineEdit(master, QStringLiteral("_NomeCliente"), GroupBox6);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit3 = new FieldLineEdit(master, QStringLiteral("_TelTelegestione"), GroupBox6);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit2 = new FieldLineEdit(master, QStringLiteral("_PswTeleGestione"), GroupBox6);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    const RegistryImages& images = registryImages();
    auto* layout = new QGridLayout(GroupBox6);
    // Pairs each edit with its picture; the references point into the static images, which last
    // for the whole run.
    const std::pair<const QPixmap&, FieldLineEdit*> rows[] = {
        {images.customer, DBEdit1}, {images.telephone, DBEdit3}, {images.password, DBEdit2}};
    int row = 0;
    for (const auto& [picture, edit] : rows) {
        edit->setPostOnEnter(true);
        layout->addWidget(icon(picture, GroupBox6), row, 0);
        // row advances after each use, placing the three edits in rows 0, 1 and 2, with their
        // pictures in column 0.
        layout->addWidget(edit, row++, 1);
    }
}

void TForm_Anagrafica::buildMemoGroup(QWidget* parent)
{
    GroupBox5 = groupBox("GroupBox5", QString(), parent);
    GroupBox5->setFixedSize(MemoGroupSize);
    DataSource& master = dm_.dataSource(u"DataSource_Vantor");
    Splitter1 = new QSplitter(Qt::Vertical, GroupBox5);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    GroupBox3 = groupBox("GroupBox3", QStringLiteral("Indirizzo Cliente"), Splitter1);
    GroupBox3->setMinimumHeight(SplitPaneMinimum);
    DBMemo2 = new FieldMemo(master, QStringLiteral("_IndirizzoCliente"), GroupBox3);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    (new QVBoxLayout(GroupBox3))->addWidget(DBMemo2);
    GroupBox2 = groupBox("GroupBox2", QStringLiteral("Nota"), Splitter1);
    // At most 169 pixels, one less than the refused height.
    GroupBox2->setMaximumHeight(NoteHeightRefused - 1);
    GroupBox2->setMinimumHeight(SplitPaneMinimum);
    DBMemo1 = new FieldMemo(master, QStringLiteral("_Nota"), GroupBox2);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    (new QVBoxLayout(GroupBox2))->addWidget(DBMemo1);
    Splitter1->addWidget(GroupBox3);
    Splitter1->addWidget(GroupBox2);
    // A change in the splitter's height goes to the address box; the note box keeps its height.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    // Starting sizes are 218 - 107 = 111 for the address and 107 for the note, filling the group's
    // fixed height.
    Splitter1->setSizes({MemoGroupSize.height() - NoteHeight, NoteHeight});
    auto* layout = new QVBoxLayout(GroupBox5);
    // The memos fill the group, so the note box has room to reach the height it is refused.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter1);
}

void TForm_Anagrafica::buildButtonGroup(QWidget* parent)
{
    GroupBox1 = groupBox("GroupBox1", QString(), parent);
    GroupBox1->setFixedSize(ButtonGroupSize);
    Button_Crea = new QPushButton(QStringLiteral("NUOVO"), GroupBox1);
    Button_Crea->setObjectName(QStringLiteral("Button_Crea"));
    Button_Elimina = new QPushButton(QStringLiteral("CANCELLA"), GroupBox1);
    Button_Elimina->setObjectName(QStringLiteral("Button_Elimina"));
    Button_Ok = new QPushButton(QStringLiteral("OK"), GroupBox1);
    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));
    auto* layout = new QHBoxLayout(GroupBox1);
    for (QPushButton* button : {Button_Crea, Button_Elimina, Button_Ok}) {
        // Enter in an edit only posts what was typed: no button takes it as the default one.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    // OK comes first when tabbing through the buttons.
    setTabOrder(Button_Ok, Button_Crea);
    // Together with the call above, tabbing goes OK, NUOVO, CANCELLA.
    setTabOrder(Button_Crea, Button_Elimina);
}

// Stores a minimum width for each grid column in the tag of its field in the master table.
void TForm_Anagrafica::setMinimumColumnWidths()
{
    // The telephone and password columns stay wide enough for their field's name.
    Table& master = dm_.CDSet_Kelvaro;
    // The name column's minimum is a fixed 40 pixels.
    master.fieldByName(u"_NomeCliente").setTag(NameColumnMinimum);
    const QFontMetrics metrics(font());
    // The width of the field's name in the window's font, plus 4 pixels. A name measuring 100
    // pixels gives a tag of 104.
    for (const QString& field :
         {QStringLiteral("_TelTelegestione"), QStringLiteral("_PswTeleGestione")})
        master.fieldByName(field).setTag(metrics.horizontalAdvance(field) + 4);
    // ID and model both take the shared MinimumColumnWidth.
    for (const QString& field : {QStringLiteral("_IDCentrale"), QStringLiteral("_TipoCentrale")})
        master.fieldByName(field).setTag(MinimumColumnWidth);
}

} // namespace kvr

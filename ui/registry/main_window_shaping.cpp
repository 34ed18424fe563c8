#include "main_window_shaping.h"

#include "grid/grid_refits.h"
#include "kit/window_components.h"
#include "main/main_window.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

#include <array>
#include <initializer_list>

namespace kvr {

namespace {

enum class Shape
{
    Keep,          // left as it is
    Show,          // shown or enabled
    Hide,          // hidden or disabled
    ShowWithWidth, // columns shown with the width of the row's model column
    HideWithWidth  // columns hidden, taking that width for when they are shown again
};

constexpr Shape K = Shape::Keep;
constexpr Shape S = Shape::Show;
constexpr Shape H = Shape::Hide;
constexpr Shape SW = Shape::ShowWithWidth;
constexpr Shape HW = Shape::HideWithWidth;

enum class Kind
{
    Tab,        // the tab of page `first` of the page control `owner`
    Columns,    // columns `first` to `last` of the grid `owner`
    Visibility, // the controls `owner` (and `partner`) shown or hidden
    Enabling    // the control `owner` enabled or disabled
};

// Type ids 1 to 9, then 10 and 11 together, 12, and every other id.
constexpr int TypeColumns = 12;

struct ShapedElement
{
    Kind kind;
    const char* owner;
    int first;
    int last;
    int widthFrom; // the grid column whose width the shown or hidden columns take
    const char* partner;
    std::array<Shape, TypeColumns> byType;
};

constexpr ShapedElement tab(const char* pages, int page, std::array<Shape, TypeColumns> byType)
{
    return {Kind::Tab, pages, page, page, -1, nullptr, byType};
}

constexpr ShapedElement columns(const char* grid, int first, int last, int widthFrom,
                                std::array<Shape, TypeColumns> byType)
{
    return {Kind::Columns, grid, first, last, widthFrom, nullptr, byType};
}

constexpr ShapedElement shown(const char* control, std::array<Shape, TypeColumns> byType,
                              const char* partner = nullptr)
{
    return {Kind::Visibility, control, 0, 0, -1, partner, byType};
}

constexpr ShapedElement enabled(const char* control, std::array<Shape, TypeColumns> byType)
{
    return {Kind::Enabling, control, 0, 0, -1, nullptr, byType};
}

// By type id:                    1   2   3   4   5   6   7   8   9  10-11 12 other
// The elements that the panel models 10 to 12 would otherwise inherit from the installation
// opened before are set as a fresh start shows them, so an installation always looks the same.
const ShapedElement Elements[] = {
    // The phone sub-page "Parametri" and the phone book's columns 3 to 6.
    tab("PageControl2", 1, {S, S, S, S, S, H, S, S, H, S, S, S}),
    columns("DBGrid3", 3, 6, 2, {SW, SW, SW, SW, SW, H, SW, SW, H, S, S, S}),
    // The input-type pictures beside the inputs' functions and types.
    shown("GroupBox70", {H, H, H, H, H, S, H, H, S, S, S, H}, "Splitter2"),
    // The users' and the inputs' partials 5 to 8.
    columns("DBGrid6", 8, 11, 7, {SW, H, SW, H, H, H, SW, H, H, H, S, SW}),
    columns("DBGrid26", 6, 9, 5, {SW, H, SW, HW, H, H, SW, H, H, H, S, SW}),
    // The inputs' siren column and the normally closed column.
    columns("DBGrid15", 4, 4, 3, {SW, SW, SW, SW, SW, H, SW, SW, SW, SW, SW, K}),
    columns("DBGrid15", 11, 11, 10, {H, H, H, H, H, SW, H, H, SW, SW, SW, H}),
    // The PSTN page and the Contact ID 4+2 codes.
    tab("PageControl", 14, {H, H, S, S, S, S, H, H, S, S, S, H}),
    tab("PageControl_FPT", 1, {H, H, S, S, S, S, S, S, S, S, S, H}),
    // PARAMETRI VARI.
    enabled("DBCheckBox36", {S, S, H, H, H, H, S, S, H, H, H, S}),
    enabled("DBCheckBox37", {S, S, H, H, H, H, S, S, H, H, H, S}),
    shown("GroupBox37", {H, H, H, H, H, H, H, H, H, S, S, H}),
    enabled("DBCheckBox38", {S, S, S, S, H, H, S, S, H, S, S, S}),
    shown("GroupBox55", {H, H, S, S, S, S, H, H, S, S, S, H}),
    enabled("DBCheckBox10", {H, H, S, S, S, S, S, S, S, S, S, S}),
    enabled("DBCheckBox9", {H, H, S, S, S, S, S, S, S, S, S, H}),
    // The PSTN page's voice priority, answering machine skip and DTMF amplitude, and the GSM
    // DTMF amplitude.
    shown("GroupBox45", {S, S, S, S, S, H, S, S, H, S, S, S}),
    shown("GroupBox80", {S, S, S, S, S, H, S, S, H, S, S, S}),
    shown("GroupBox105", {S, S, S, S, S, H, S, S, H, H, H, S}),
    shown("GroupBox104", {S, S, S, S, S, H, S, S, H, H, H, S}),
    // The users' code length.
    shown("DBRadioGroup1", {H, H, H, H, H, S, H, H, S, S, S, H}),
};

int typeColumn(int panelTypeId)
{
    if (panelTypeId >= 1 && panelTypeId <= 9)
        return panelTypeId - 1;
    if (panelTypeId == 10 || panelTypeId == 11)
        return 9;
    if (panelTypeId == 12)
        return 10;
    return 11;
}

bool isOn(Shape shape)
{
    return shape == Shape::Show || shape == Shape::ShowWithWidth;
}

bool copiesWidth(Shape shape)
{
    return shape == Shape::ShowWithWidth || shape == Shape::HideWithWidth;
}

void shapeColumns(QTableView& grid, const ShapedElement& element, Shape shape)
{
    // Grid columns count in the order the grid shows them, hidden ones included.
    const QHeaderView& header = *grid.horizontalHeader();
    const int width = header.sectionSize(header.logicalIndex(element.widthFrom));
    for (int column = element.first; column <= element.last; ++column) {
        const int section = header.logicalIndex(column);
        grid.setColumnHidden(section, !isOn(shape));
        if (copiesWidth(shape))
            grid.setColumnWidth(section, width);
    }
}

void shapeElement(const WindowComponents& window, const ShapedElement& element, Shape shape)
{
    const QString name = QString::fromLatin1(element.owner);
    switch (element.kind) {
    case Kind::Tab:
        window.get<QTabWidget>(name).setTabVisible(element.first, isOn(shape));
        break;
    case Kind::Columns:
        shapeColumns(window.get<QTableView>(name), element, shape);
        break;
    case Kind::Visibility:
        for (const char* control : {element.owner, element.partner})
            if (control != nullptr)
                window.get<QWidget>(QString::fromLatin1(control)).setVisible(isOn(shape));
        break;
    case Kind::Enabling:
        window.get<QWidget>(name).setEnabled(isOn(shape));
        break;
    }
}

} // namespace

void shapeMainWindow(TForm6& mainWindow, int panelTypeId)
{
    const int column = typeColumn(panelTypeId);
    for (const ShapedElement& element : Elements) {
        const Shape shape = element.byType.at(column);
        if (shape != Shape::Keep)
            shapeElement(mainWindow.components(), element, shape);
    }
    // Columns shown or hidden leave the others' widths as they were.
    refitShownGrids(mainWindow);
}

} // namespace kvr

#include "registry_window.h"

#include "datamodule/data_module.h"
#include "grid/grid_columns.h"
#include "grid/grid_style.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kvr {

namespace {

// The columns the registry shows of each installation, with their titles.
const QList<GridColumn> kColumns = {
    {QStringLiteral("_NomeCliente"), QStringLiteral("Nome Cliente")},
    {QStringLiteral("_TelTelegestione"), QStringLiteral("Telefono Telegestione")},
    {QStringLiteral("_PswTeleGestione"), QStringLiteral("Password")},
    {QStringLiteral("_IDCentrale"), QStringLiteral("ID")},
    {QStringLiteral("_TipoCentrale"), QStringLiteral("Sistema")},
};

} // namespace

TForm_Anagrafica::TForm_Anagrafica(TDM& dm, const QString& caption, Commands commands,
                                   QWidget* parent)
    : QDialog(parent), dm_(dm), commands_(std::move(commands))
{
    setObjectName(QStringLiteral("Form_Anagrafica"));
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(665, 421);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    styleGrid(*DBGrid1);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    showColumns(*DBGrid1, dm_.dataSource(u"DataSource_Vantor"), kColumns);

    Button_Crea = new QPushButton(QStringLiteral("NUOVO"), this);
    Button_Crea->setObjectName(QStringLiteral("Button_Crea"));
    Button_Elimina = new QPushButton(QStringLiteral("CANCELLA"), this);
    Button_Elimina->setObjectName(QStringLiteral("Button_Elimina"));
    Button_Ok = new QPushButton(QStringLiteral("OK"), this);
    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button_Ok);
    buttons->addWidget(Button_Crea);
    buttons->addWidget(Button_Elimina);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addLayout(buttons);

    connect(Button_Crea, &QPushButton::clicked, this, [this] { commands_.askPanelModel(); });
    connect(Button_Elimina, &QPushButton::clicked, this, [this] { Button_EliminaClick(); });
    connect(Button_Ok, &QPushButton::clicked, this, [this] { Button_OkClick(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { Button_OkClick(); });
    updateButtons();
}

void TForm_Anagrafica::updateButtons()
{
    const bool any = !dm_.CDSet_Kelvaro.isEmpty();
    Button_Elimina->setEnabled(any);
    Button_Ok->setEnabled(any);
}

void TForm_Anagrafica::Button_CreaClick(int modelIndex)
{
    dm_.AddDataSet(modelIndex);
    updateButtons();
}

void TForm_Anagrafica::Button_EliminaClick()
{
    if (dm_.CDSet_Kelvaro.isEmpty() || !commands_.confirmDeletion())
        return;
    dm_.DeleteConfiguration();
    updateButtons();
}

void TForm_Anagrafica::Button_OkClick()
{
    if (dm_.CDSet_Kelvaro.isEmpty())
        return;
    dm_.SetPanelLimits(dm_.CDSet_Kelvaro.fieldByName(u"_IDCentrale").asInteger());
    hide();
}

void TForm_Anagrafica::closeEvent(QCloseEvent* event)
{
    if (!dm_.CDSet_Kelvaro.isEmpty()) {
        event->accept();
        Button_OkClick();
        return;
    }
    event->ignore();
    if (commands_.confirmQuit())
        commands_.closeMainWindow();
}

void TForm_Anagrafica::showEvent(QShowEvent* event)
{
    commands_.enableMainWindow(false);
    updateButtons();
    QDialog::showEvent(event);
}

void TForm_Anagrafica::hideEvent(QHideEvent* event)
{
    if (!dm_.CDSet_Kelvaro.isEmpty())
        commands_.showMainWindow();
    else
        commands_.enableMainWindow(true);
    QDialog::hideEvent(event);
}

} // namespace kvr

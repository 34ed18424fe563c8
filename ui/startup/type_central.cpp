/*
 * Asks which panel model a new installation uses. The editable combo holds PanelModelNames with
 * nothing selected. OK accepts only a selectedIndex of at least 1, then hides the dialog and calls
 * createInstallation_. Cancel and Escape hide it and call cancelled_, and the close button is
 * ignored. The dialog is hidden rather than deleted, so each use starts again from a cleared
 * selection.
 */
#include "type_central.h"

#include "centre_on_screen.h"
#include "startup_prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "panel/panel_models.h"
#include "texts/main_window_texts.h"

namespace kvr {

TTypeCentral::TTypeCentral(StartupPrompts& prompts,
                           std::function<void(int modelIndex)> createInstallation,
                           std::function<void()> cancelled, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Bevel1(new QFrame(this)), Label1(new QLabel(this)), ComboBox1(new QComboBox(this)),
      OKBtn(new QPushButton(this)), CancelBtn(new QPushButton(this)), prompts_(prompts),
      createInstallation_(std::move(createInstallation)), cancelled_(std::move(cancelled))
{
    setObjectName(QStringLiteral("TypeCentral"));
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    setWindowTitle(mainWindowTexts().windowCaption);
    setFixedSize(311, 119);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 295, 65);
    Label1->setText(QStringLiteral("Tipo centrale"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setGeometry(20, 16, 270, 17);
    // Typed text never becomes an entry of its own: only the listed models can be chosen.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(PanelModelNames());
    // Index -1 leaves the combo blank, so the user has to pick a model.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setGeometry(20, 38, 270, 24);
    OKBtn->setText(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    OKBtn->setGeometry(79, 84, 75, 25);
    CancelBtn->setText(QStringLiteral("Cancel"));
    CancelBtn->setGeometry(158, 84, 75, 25);

    connect(OKBtn, &QPushButton::clicked, this, &TTypeCentral::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TTypeCentral::CancelBtnClick);

    centreOnScreen(*this);
}

int TTypeCentral::selectedIndex() const
{
    const int index = ComboBox1->currentIndex();
    // An editable combo can show typed text while its index still names an item, so the two must
    // agree: choosing an entry and then typing one more letter gives -1.
    if (index < 0 || ComboBox1->itemText(index) != ComboBox1->currentText())
        return -1;
    return index;
}

void TTypeCentral::OKBtnClick()
{
    const int index = selectedIndex();
    // Index 0 is refused just like unmatched text, so only entries from 1 onward create an
    // installation.
    if (index < 1) {
        prompts_.showMessage(this, QStringLiteral("Selezionare tipo centrale"));
        return;
    }
    hide();
    createInstallation_(index);
    // The next new installation asks for its model afresh.
    ComboBox1->setCurrentIndex(-1);
}

void TTypeCentral::CancelBtnClick()
{
    ComboBox1->setCurrentIndex(-1);
    hide();
    cancelled_();
}

void TTypeCentral::reject()
{
    // Escape goes through reject, so it acts as Cancel instead of only closing the dialog.
    CancelBtnClick();
}

void TTypeCentral::closeEvent(QCloseEvent* event)
{
    // The dialog closes only through its two buttons.
    event->ignore();
}

} // namespace kvr

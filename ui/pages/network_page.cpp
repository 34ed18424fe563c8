/*
 * Builds the NETWORK SETUP controls over DataSource_Vantor from constant tables of group box,
 * label and field. It places labelled line edits, the DHCP check box that governs the
 * fixed-address edits, and the captioned notification check boxes. Everything is placed once, in
 * the constructor. DBCheckBox13Click runs there right after its connection, so the address edits
 * already match the stored DHCP value before any toggle.
 */
#include "network_page.h"

#include "field_placement.h"
#include "page_context.h"

#include "fields/dhcp_choice.h"
#include "fields/field_check_box.h"
#include "fields/field_line_edit.h"

#include "codec/network_part.h"
#include "datamodule/data_module.h"

namespace kvr {

namespace {

struct LabelledField
{
    const char* groupBox;
    const char* label;
    const char* field;
    // Edits marked so are limited to NetworkTextCharacters while typing; the others take any
    // length.
    bool sentToPanel = false; // its edit takes no more than the panel keeps
};

constexpr LabelledField Identification[] = {
    {"GroupBox120", "Label1", "_Net_UserName", true},
    {"GroupBox120", "Label5", "_Net_PSW", true},
};

constexpr LabelledField Addresses[] = {
    {"GroupBox121", "Label6", "_Net_LocalIPAddress"},
    {"GroupBox121", "Label9", "_Net_LocalSubAddress"},
    {"GroupBox121", "Label10", "_Net_LocalGwAddress"},
    {"GroupBox121", "Label11", "_Net_DNS1"},
    {"GroupBox121", "Label12", "_Net_DNS2"},
};

constexpr LabelledField Cloud[] = {
    {"GroupBox122", "Label13", "_Net_CloudName", true},
    {"GroupBox122", "Label14", "_Net_URL1", true},
    {"GroupBox122", "Label16", "_Net_URL2"},
    {"GroupBox122", "Label17", "_Net_URL3"},
};

struct NotificationBox
{
    const char* name;
    const char* field;
};

constexpr NotificationBox Notifications[] = {
    {"DBCheckBox14", "_NET_Notify_Ins"},
    {"DBCheckBox15", "_Net_Notify_Utenti"},
    {"DBCheckBox18", "_Net_Notify_Allarmi"},
};

// The installation's code has no label of the window's texts.
const QString IdCodeLabel = QStringLiteral("ID CODE");
const QString DhcpCaption = QStringLiteral("DHCP");

// For example, "_Net_DNS1" gives the object name "DBEdit_Net_DNS1".
QString editName(const char* field)
{
    return QStringLiteral("DBEdit") + QString::fromLatin1(field);
}

FieldLineEdit& addEdit(FieldPlacement& fields, const LabelledField& def)
{
    // Returns the placed edit, so callers can keep it, as the address edits are kept for the DHCP
    // switch.
    FieldLineEdit& edit = fields.labelled(
        QString::fromLatin1(def.groupBox), QString::fromLatin1(def.label), editName(def.field),
        new FieldLineEdit(fields.source(), QString::fromLatin1(def.field)));
    if (def.sentToPanel)
        edit.setTypingLimit(NetworkTextCharacters);
    return edit;
}

} // namespace

NetworkPage::NetworkPage(const PageContext& page, QObject* parent) : QObject(parent)
{
    FieldPlacement fields(page, page.dm.dataSource(u"DataSource_Vantor"));
    for (const LabelledField& def : Identification)
        addEdit(fields, def);
    // The code has its own caption text and no typing limit, unlike the identification edits
    // placed above it.
    fields.labelled(u"GroupBox120", u"Label_Net_IDCode", editName("_Net_IDCode"),
                    new FieldLineEdit(fields.source(), QStringLiteral("_Net_IDCode")), IdCodeLabel);

    DBCheckBox13_ = &fields.place(u"GroupBox121", u"DBCheckBox13",
                                  new FieldCheckBox(fields.source(), QStringLiteral("_Net_DHCP")));
    DBCheckBox13_->setText(DhcpCaption);
    for (const LabelledField& def : Addresses)
        addressEdits_ << &addEdit(fields, def);
    // Connected before the first call, so later changes to the box, from the user or from loaded
    // settings, keep the address edits in step.
    connect(DBCheckBox13_, &QCheckBox::toggled, this, &NetworkPage::DBCheckBox13Click);
    DBCheckBox13Click();

    for (const LabelledField& def : Cloud)
        addEdit(fields, def);

    for (const NotificationBox& def : Notifications) {
        const QString name = QString::fromLatin1(def.name);
        // Each notification box is captioned from the window's texts under its own object name.
        fields.place(u"GroupBox115", name,
                     new FieldCheckBox(fields.source(), QString::fromLatin1(def.field)))
            .setText(windowCaption(name));
    }
}

// Checked by the user or by another installation's or the panel's settings alike.
void NetworkPage::DBCheckBox13Click()
{
    // Passes the box's current state and the address edits collected in the constructor.
    applyDhcpChoice(DBCheckBox13_->isChecked(), addressEdits_);
}

} // namespace kvr

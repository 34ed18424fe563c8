/*
 * Tests the field-bound controls. It checks how edit masks become Qt input masks and how shown
 * text becomes stored text, then exercises line edits, memos, check boxes, radio groups, spin
 * boxes and combo boxes bound to the data sources of a new installation. The controls show the
 * current row of their table and follow its changes. They write through the field only when typing
 * ends and leave the post to the table unless asked to post. The fixture adds the Gorm data set,
 * and it can delete every installation to show how the controls behave on an empty table.
 */
#include "support/new_installation_fixture.h"

#include "fields/dhcp_choice.h"
#include "fields/edit_mask.h"
#include "fields/field_check_box.h"
#include "fields/field_combo_box.h"
#include "fields/field_line_edit.h"
#include "fields/field_memo.h"
#include "fields/field_radio_group.h"
#include "fields/field_spin_box.h"

#include "dataset/data_source.h"
#include "dataset/field.h"
#include "dataset/table.h"
#include "texts/shared_texts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace kvr;
using kvr::test::describe;
using kvr::test::Gorm;
using kvr::test::NewInstallationTest;
using kvr::test::Tarn;

namespace {

// ---- edit masks ---------------------------------------------------------------------------

struct MaskCase
{
    // The mask in the editor's own syntax: the pattern, then, after semicolons, whether literals
    // are stored and the blank character.
    const char* editMask;
    // Put in place of ':' in the mask, so 99:99:99 becomes 00.00.00 with '.'.
    char timeSeparator;
    // Put in place of '/', so 00/00 becomes 99.99 with '.'.
    char dateSeparator;
    // The expected Qt mask, which always ends in a semicolon and the blank character.
    const char* inputMask;
};

// gtest uses this to name a failing case by its mask and separators.
void PrintTo(const MaskCase& c, std::ostream* out)
{
    *out << '"' << c.editMask << "\" with '" << c.timeSeparator << "' and '" << c.dateSeparator
         << '\'';
}

class InputMaskTest : public ::testing::TestWithParam<MaskCase>
{};

TEST_P(InputMaskTest, BecomesTheQtInputMask)
{
    const MaskCase& c = GetParam();
    // Going by the cases, 9 becomes 0 and 0 becomes 9; l, L, c, C, a and A become a, A, x, X, n
    // and N; a leading ! and the store flag are dropped; a "<>" pair becomes "!". Qt's own pattern
    // letters used as literals, such as X, b and brackets, are escaped. An escaped separator stays
    // as that literal, the blank defaults to '_' and an empty mask stays empty.
    EXPECT_EQ(EditMask(QString::fromUtf8(c.editMask), QLatin1Char(c.timeSeparator),
                       QLatin1Char(c.dateSeparator))
                  .inputMask()
                  .toStdString(),
              c.inputMask);
}

// Every mask the catalogue holds.
INSTANTIATE_TEST_SUITE_P(
    CatalogueMasks, InputMaskTest,
    ::testing::Values(MaskCase{"!(+99) 999999999999;1;_", ':', '/', "(+00) 000000000000;_"},
                      MaskCase{"!999999;1;_", ':', '/', "000000;_"},
                      MaskCase{"!999.999.999.999;1; ", ':', '/', "000.000.000.000; "},
                      MaskCase{"!99:99:99;1;_", ':', '/', "00:00:00;_"},
                      MaskCase{"!99:99:99;1;_", '.', '.', "00.00.00;_"},
                      MaskCase{">CCCCCCCCCCCCCCCC;1;_", ':', '/', ">XXXXXXXXXXXXXXXX;_"},
                      MaskCase{"!#999999999999999;1;_", ':', '/', "#000000000000000;_"},
                      MaskCase{">hhhh;1;_", ':', '/', ">hhhh;_"},
                      MaskCase{"!99 >L<LL \\1\\900;1;_", ':', '/', "00 >A<AA 1\\999;_"},
                      MaskCase{"!90:00:00;1;_", ':', '/', "09:99:99;_"},
                      MaskCase{"!90:00:00;1;_", '.', '.', "09.99.99;_"},
                      MaskCase{"!90:00;1;_", ':', '/', "09:99;_"},
                      MaskCase{"!90:00;1;_", '.', '.', "09.99;_"},
                      MaskCase{"!00/00;1;_", ':', '/', "99/99;_"},
                      MaskCase{"!00/00;1;_", ':', '.', "99.99;_"}));

// The other pattern characters, literals Qt would read as its own, and shortened masks.
INSTANTIATE_TEST_SUITE_P(PatternCharacters, InputMaskTest,
                         ::testing::Values(MaskCase{"lLcCaA#;1;_", ':', '/', "aAxXnN#;_"},
                                           MaskCase{">LL<>ll<LL", ':', '/', ">AA!aa<AA;_"},
                                           MaskCase{"X-b[0]", ':', '/', "\\X-\\b\\[9\\];_"},
                                           MaskCase{"\\0\\:\\/\\\\0", ':', '/', "\\0:/\\\\9;_"},
                                           MaskCase{"99-99;0;*", ':', '/', "00-00;*"},
                                           MaskCase{"999", ':', '/', "000;_"},
                                           MaskCase{"", ':', '/', ""}));

struct StoredCase
{
    // Its ;1; part keeps the literals in the stored text, its ;0; part drops them, and an empty
    // part keeps them.
    const char* editMask;
    const char* shownText; // as the line edit shows it, one character per position
    const char* stored;
};

void PrintTo(const StoredCase& c, std::ostream* out)
{
    *out << '"' << c.shownText << "\" under \"" << c.editMask << '"';
}

class StoredTextTest : public ::testing::TestWithParam<StoredCase>
{};

TEST_P(StoredTextTest, DropsBlanksAndKeepsLiteralsWhenAsked)
{
    const StoredCase& c = GetParam();
    const EditMask mask(QString::fromUtf8(c.editMask), u':', u'/');
    EXPECT_EQ(mask.storedText(QString::fromUtf8(c.shownText)).toStdString(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredTextTest,
    ::testing::Values(
        StoredCase{"!(+99) 999999999999;1;_", "(+39) 0612345678__", "(+39) 0612345678"},
        StoredCase{"!(+99) 999999999999;1;_", "(+39) ____________", "(+39) "},
        StoredCase{"!(+99) 999999999999;1;_", "(+__) ____________", ""},
        StoredCase{"!999.999.999.999;1; ", "192.168.1  .10 ", "192.168.1.10"},
        StoredCase{"!90:00;1;_", "7_:3_", "7:3"}, StoredCase{"!99:99;0;_", "12:34", "1234"},
        StoredCase{"!99:99;;_", "12:34", "12:34"}, StoredCase{">CCCC;1;_", "A B_", "A B"}));

// ---- the controls on a new installation ---------------------------------------------------

void leave(QWidget& control)
{
    // The focus-out is sent straight to the control without any window taking focus; receiving it
    // is what makes a control write its text to the field.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&control, &focusOut);
}

// What a user does who selects the whole text and types over it.
void typeOver(QLineEdit& edit, const QString& text)
{
    edit.selectAll();
    // keyClicks goes through the input mask, so the typed characters fill its positions and skip
    // its literals.
    QTest::keyClicks(&edit, text);
}

QRadioButton& radioButton(const FieldRadioGroup& group, int index)
{
    // Relies on findChildren listing the buttons in item order; at() needs a valid index.
    return *group.findChildren<QRadioButton*>().at(index);
}

void setByCode(Field& field, const QVariant& value)
{
    // Edits and posts in one go, so the control sees a stored value and the table ends in browse
    // state.
    Table& table = field.dataSet();
    table.edit();
    field.setValue(value);
    table.post();
}

class FieldControlsTest : public NewInstallationTest
{
protected:
    void SetUp() override
    {
        NewInstallationTest::SetUp();
        // Every test starts with Gorm's installation; some tests add Tarn to get a second row.
        dm.AddDataSet(Gorm);
    }

    DataSource& source(const char* name) { return dm.dataSource(QString::fromLatin1(name)); }

    // The users page's choice of code length.
    std::unique_ptr<FieldRadioGroup> codeLengthGroup()
    {
        // Item 0 stands for the value "0" and item 1 for "1"; the group matches the field's value
        // against these strings.
        return std::make_unique<FieldRadioGroup>(
            source("DataSource_ParVari"), QStringLiteral("_Spare2"),
            QStringLiteral("LUNGHEZZA CODICI"),
            QStringList{QStringLiteral("- - - - - - "), QStringLiteral("- - - -")},
            QStringList{QStringLiteral("0"), QStringLiteral("1")});
    }

    void deleteEveryInstallation()
    {
        // Deletes again and again until the installation table is empty, so the controls can be
        // checked with no row.
        while (!dm.CDSet_Kelvaro.isEmpty())
            dm.DeleteConfiguration();
    }
};

struct DefaultCase
{
    const char* source;
    const char* field;
    const char* shown; // the line edit's display text
};

void PrintTo(const DefaultCase& c, std::ostream* out)
{
    *out << c.source << ' ' << c.field;
}

class DefaultValueTest : public FieldControlsTest, public ::testing::WithParamInterface<DefaultCase>
{};

TEST_P(DefaultValueTest, ShowsAndSurvivesAnUntouchedEdit)
{
    const DefaultCase& c = GetParam();
    FieldLineEdit edit(source(c.source), QString::fromLatin1(c.field));
    const QVariant before = edit.field().value();
    EXPECT_EQ(edit.displayText().toStdString(), c.shown);

    edit.setModified(true); // a key that changed nothing
    leave(edit);

    // A modified flag with unchanged text must not write, so the value stays the same and the
    // table never enters edit.
    EXPECT_EQ(describe(edit.field().value()), describe(before));
    EXPECT_EQ(edit.field().dataSet().state(), Table::State::Browse);
}

INSTANTIATE_TEST_SUITE_P(
    NewInstallation, DefaultValueTest,
    ::testing::Values(DefaultCase{"DataSource_Vantor", "_PswTeleGestione", "582914"},
                      DefaultCase{"DataSource_Vantor", "_PswInstallatore", "473618"},
                      DefaultCase{"DataSource_Vantor", "_TelTelegestione", "(+__) ____________"},
                      DefaultCase{"DataSource_Vantor", "_NomeCliente", "Unamed"},
                      DefaultCase{"DataSource_Vantor", "_Net_LocalIPAddress", "192.168.1  .10 "},
                      DefaultCase{"DataSource_Vantor", "_Net_LocalSubAddress", "255.255.255.0  "},
                      DefaultCase{"DataSource_Vantor", "_Net_DNS2", "8  .8  .8  .8  "},
                      DefaultCase{"DataSource_Uscite", "_PulseDuration", "00:00:00"},
                      DefaultCase{"DataSource_Time_Timers", "_Ora", "00:00"},
                      DefaultCase{"DataSource_Time_Esclusione_Data", "_Data1", "00/00"},
                      DefaultCase{"DataSource_ContactID", "_Tel", "________________"},
                      DefaultCase{"DataSource_ContactID", "_CodiceImp", "____"},
                      DefaultCase{"DataSource_ParVari", "_PausaSirena", "15"}));

struct TypingCase
{
    const char* source;
    const char* field;
    const char* typed;
    const char* stored;
};

void PrintTo(const TypingCase& c, std::ostream* out)
{
    *out << c.field << " typed \"" << c.typed << '"';
}

class TypingTest : public FieldControlsTest, public ::testing::WithParamInterface<TypingCase>
{};

TEST_P(TypingTest, StoresWhatWasTypedWithoutBlanks)
{
    const TypingCase& c = GetParam();
    FieldLineEdit edit(source(c.source), QString::fromLatin1(c.field));
    typeOver(edit, QString::fromUtf8(c.typed));
    leave(edit);
    // asString gives the stored text. Typing "39" into the phone mask stores "(+39) " with its
    // literals, "ab1" comes out upper-cased, and only "12" of "gh12" gets in.
    EXPECT_EQ(edit.field().asString().toStdString(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, TypingTest,
    ::testing::Values(
        TypingCase{"DataSource_Vantor", "_TelTelegestione", "390612345678", "(+39) 0612345678"},
        TypingCase{"DataSource_Vantor", "_TelTelegestione", "39", "(+39) "},
        TypingCase{"DataSource_Vantor", "_PswTeleGestione", "1234", "1234"},
        TypingCase{"DataSource_Vantor", "_Net_LocalIPAddress", "10.0.0.1", "10.0.0.1"},
        TypingCase{"DataSource_ContactID", "_Tel", "+3906", "+3906"},
        TypingCase{"DataSource_ContactID", "_CodiceImp", "ab1", "AB1"},
        // The panel keeps an account code's hexadecimal digits only.
        TypingCase{"DataSource_ContactID", "_CodiceImp", "gh12", "12"},
        TypingCase{"DataSource_Vantor", "_NomeCliente", "Rossi Impianti", "Rossi Impianti"}));

TEST_F(FieldControlsTest, LineEditFollowsTheCurrentRowAndItsChanges)
{
    dm.AddDataSet(Tarn);
    Table& installations = dm.CDSet_Kelvaro;
    // first() and next() need two rows; the edit follows whichever row is current.
    installations.first();
    FieldLineEdit edit(source("DataSource_Vantor"), QStringLiteral("_NomeCliente"));
    setByCode(edit.field(), QStringLiteral("Rossi"));
    EXPECT_EQ(edit.text(), u"Rossi");

    installations.next();
    EXPECT_EQ(edit.text(), u"Unamed");

    installations.edit(); // an unposted change shows too
    edit.field().setValue(QStringLiteral("Bianchi"));
    EXPECT_EQ(edit.text(), u"Bianchi");
    // cancel drops the unposted value, and the edit shows the stored one again.
    installations.cancel();
    EXPECT_EQ(edit.text(), u"Unamed");
    EXPECT_FALSE(edit.isReadOnly());
}

TEST_F(FieldControlsTest, LineEditWritesThroughTheFieldAndLeavesThePostToTheTable)
{
    FieldLineEdit edit(source("DataSource_Time_Timers"), QStringLiteral("_Ora"));
    // "2875" fills the positions as 28:75, which is no valid time; on leave the field's handler
    // makes it 23:59.
    typeOver(edit, QStringLiteral("2875"));
    EXPECT_EQ(edit.field().asString(), u"00:00"); // nothing is written while typing

    leave(edit);

    EXPECT_EQ(edit.field().asString(), u"23:59"); // the field's change handler corrected it
    EXPECT_EQ(edit.text(), u"23:59");
    // The write leaves the row in edit; posting it is the table's job.
    EXPECT_EQ(dm.CDSet_Time_Timers.state(), Table::State::Edit);
}

TEST_F(FieldControlsTest, LineEditKeepsTheTypingWhenAnotherFieldOfTheRowChanges)
{
    FieldLineEdit edit(source("DataSource_Vantor"), QStringLiteral("_NomeCliente"));
    typeOver(edit, QStringLiteral("Verdi"));

    // A change to another field of the same row is announced to the controls, and the edit keeps
    // its unsaved text instead of reloading the field.
    dm.CDSet_Kelvaro.edit();
    dm.CDSet_Kelvaro.fieldByName(u"_Nota").setValue(QStringLiteral("cliente nuovo"));
    EXPECT_EQ(edit.text(), u"Verdi");

    leave(edit);
    EXPECT_EQ(edit.field().asString(), u"Verdi");
}

TEST_F(FieldControlsTest, RefusedValueIsShownBackAndReported)
{
    FieldLineEdit edit(source("DataSource_ParVari"), QStringLiteral("_PausaSirena"));
    QSignalSpy failed(&edit, &FieldLineEdit::editFailed);
    // 300 is beyond the field's 0 to 255 range. On leave the refusal is signalled once, the edit
    // shows 15 again and the table stays in browse state.
    typeOver(edit, QStringLiteral("300"));

    leave(edit);

    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(),
              u"300 is not a valid value for field '_PausaSirena'. The allowed range is 0 to 255");
    EXPECT_EQ(edit.text(), u"15");
    EXPECT_EQ(edit.field().asInteger(), 15);
    EXPECT_EQ(dm.CDSet_ParVari.state(), Table::State::Browse);
}

TEST_F(FieldControlsTest, EnterPostsTheRecordOnlyWhenAsked)
{
    Table& installations = dm.CDSet_Kelvaro;
    FieldLineEdit installerCode(source("DataSource_Vantor"), QStringLiteral("_PswInstallatore"));
    typeOver(installerCode, QStringLiteral("123456"));
    // Return without postOnEnter writes the field but leaves the row in edit.
    QTest::keyClick(&installerCode, Qt::Key_Return);
    EXPECT_EQ(installerCode.field().asString(), u"123456");
    EXPECT_EQ(installations.state(), Table::State::Edit);

    FieldLineEdit resetCode(source("DataSource_Vantor"), QStringLiteral("_PswReset"));
    resetCode.setPostOnEnter(true);
    typeOver(resetCode, QStringLiteral("654321"));
    // With postOnEnter, Enter writes and then posts the whole row, taking the other edit's written
    // value with it.
    QTest::keyClick(&resetCode, Qt::Key_Enter);
    EXPECT_EQ(installations.state(), Table::State::Browse);
    // Reads the posted record's own values, so this shows the text reached the row and not only
    // the edit buffer.
    EXPECT_EQ(installations.currentRecord()->values.at(
                  static_cast<std::size_t>(resetCode.field().index())),
              QVariant(QStringLiteral("654321")));
    EXPECT_EQ(installerCode.field().asString(), u"123456"); // posted with it

    QTest::keyClick(&resetCode, Qt::Key_Return); // nothing being edited: nothing happens
    EXPECT_EQ(installations.state(), Table::State::Browse);
}

TEST_F(FieldControlsTest, MemoKeepsLineBreaks)
{
    // After Tarn is added the memo is bound to the last row, since first() shows an empty address
    // and last() shows the typed one.
    dm.AddDataSet(Tarn);
    Table& installations = dm.CDSet_Kelvaro;
    FieldMemo memo(source("DataSource_Vantor"), QStringLiteral("_IndirizzoCliente"));
    QTest::keyClicks(&memo, QStringLiteral("Via Roma 1"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("20100 Milano"));
    EXPECT_TRUE(memo.field().isNull());

    leave(memo);
    EXPECT_EQ(installations.state(), Table::State::Edit);
    EXPECT_EQ(memo.field().asString(), u"Via Roma 1\n20100 Milano");

    installations.first(); // posts
    EXPECT_EQ(memo.toPlainText(), u"");
    installations.last();
    EXPECT_EQ(memo.toPlainText(), u"Via Roma 1\n20100 Milano");
}

TEST_F(FieldControlsTest, MemoShowsStoredLineBreaksAndLeavesThemAlone)
{
    Field& address = dm.CDSet_Kelvaro.fieldByName(u"_IndirizzoCliente");
    // The stored value uses CR LF while the memo shows single line feeds; leaving without typing
    // must not write the converted text back.
    setByCode(address, QStringLiteral("Via Roma 1\r\n20100 Milano"));
    FieldMemo memo(source("DataSource_Vantor"), QStringLiteral("_IndirizzoCliente"));
    EXPECT_EQ(memo.toPlainText(), u"Via Roma 1\n20100 Milano");

    leave(memo);

    EXPECT_EQ(address.asString(), u"Via Roma 1\r\n20100 Milano");
    EXPECT_EQ(dm.CDSet_Kelvaro.state(), Table::State::Browse);
}

// A note of one very long line used to keep the window busy for minutes while the memo looked
// for word boundaries along it; such a line is broken anywhere, and the note is kept whole.
TEST_F(FieldControlsTest, MemoBreaksAVeryLongLineAnywhereAndKeepsTheNoteWhole)
{
    Field& note = dm.CDSet_Kelvaro.fieldByName(u"_Nota");
    const QString longNote = QString(20000, u'x') + QStringLiteral("\nfine");
    setByCode(note, longNote);
    FieldMemo memo(source("DataSource_Vantor"), QStringLiteral("_Nota"));
    // A small size, show() and processEvents let the memo lay out the long line before its
    // wrapping is checked.
    memo.resize(300, 150);
    memo.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(memo.wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(memo.toPlainText(), longNote);
    leave(memo);
    EXPECT_EQ(note.asString(), longNote);

    // A short note brings wrapping back to word boundaries.
    setByCode(note, QStringLiteral("Chiamare prima di passare"));
    EXPECT_EQ(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(FieldControlsTest, CheckBoxWritesOnClickAndFollowsTheTable)
{
    FieldCheckBox box(source("DataSource_ParVari"), QStringLiteral("_VisualizzaZone"));
    // The test starts from whatever the default is, so it holds for either value.
    const bool before = box.field().asBoolean();
    EXPECT_EQ(box.isChecked(), before);

    box.click();
    EXPECT_EQ(box.field().asBoolean(), !before);
    EXPECT_EQ(box.isChecked(), !before);
    EXPECT_EQ(dm.CDSet_ParVari.state(), Table::State::Edit);

    // cancel drops the clicked value, and the box goes back to the stored one.
    dm.CDSet_ParVari.cancel();
    EXPECT_EQ(box.isChecked(), before);
    setByCode(box.field(), !before);
    EXPECT_EQ(box.isChecked(), !before);
}

TEST_F(FieldControlsTest, OnOffLookFollowsEveryChangeOfTheBox)
{
    FieldCheckBox box(source("DataSource_ParVari"), QStringLiteral("_BLKGSM"));
    box.setText(QStringLiteral("GSM"));
    setByCode(box.field(), true);
    EXPECT_EQ(box.text(), u"GSM"); // only with the look

    // With the on-off look the text and its boldness come from the value, replacing the text that
    // was given.
    box.setOnOffLook(true);
    EXPECT_EQ(box.text(), u"ON");
    EXPECT_TRUE(box.font().bold());

    box.click();
    EXPECT_EQ(box.text(), u"OFF");
    EXPECT_FALSE(box.font().bold());

    dm.CDSet_ParVari.cancel(); // the table's value again
    EXPECT_EQ(box.text(), u"ON");
    EXPECT_TRUE(box.font().bold());
}

TEST_F(FieldControlsTest, RadioGroupChecksTheItemOfTheFieldsValue)
{
    const auto codeLength = codeLengthGroup();
    EXPECT_EQ(codeLength->title(), u"LUNGHEZZA CODICI");
    EXPECT_EQ(radioButton(*codeLength, 0).text(), u"- - - - - - ");
    EXPECT_EQ(codeLength->itemIndex(), 0);

    setByCode(codeLength->field(), 1);
    EXPECT_EQ(codeLength->itemIndex(), 1);
    EXPECT_TRUE(radioButton(*codeLength, 1).isChecked());

    // 7 matches neither item value, so no button is checked and itemIndex is -1.
    setByCode(codeLength->field(), 7);
    EXPECT_EQ(codeLength->itemIndex(), -1);
    EXPECT_FALSE(radioButton(*codeLength, 0).isChecked());
    EXPECT_FALSE(radioButton(*codeLength, 1).isChecked());
}

TEST_F(FieldControlsTest, RadioGroupClickWritesTheItemsValueOnce)
{
    const auto codeLength = codeLengthGroup();
    QSignalSpy clicked(codeLength.get(), &FieldRadioGroup::itemClicked);
    radioButton(*codeLength, 1).click();
    EXPECT_EQ(describe(codeLength->field().value()), describe(1));
    EXPECT_EQ(dm.CDSet_ParVari.state(), Table::State::Edit);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);

    dm.CDSet_ParVari.post();
    // Clicking the item that is already checked neither writes nor signals, so the count stays 1
    // and the table stays in browse state.
    radioButton(*codeLength, 1).click(); // already the field's value
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(dm.CDSet_ParVari.state(), Table::State::Browse);
}

TEST_F(FieldControlsTest, EmptyTableLeavesEveryControlEmptyAndUneditable)
{
    const auto codeLength = codeLengthGroup();
    FieldLineEdit edit(source("DataSource_Vantor"), QStringLiteral("_NomeCliente"));
    FieldMemo memo(source("DataSource_Vantor"), QStringLiteral("_Nota"));
    FieldCheckBox box(source("DataSource_Vantor"), QStringLiteral("_Net_DHCP"));
    QSignalSpy failed(&box, &FieldCheckBox::editFailed);
    // The first installation has DHCP on, so the unchecked box later shows that the control was
    // cleared.
    ASSERT_TRUE(box.isChecked());
    deleteEveryInstallation();

    EXPECT_EQ(edit.text(), u"");
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(memo.toPlainText(), u"");
    EXPECT_TRUE(memo.isReadOnly());
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(codeLength->itemIndex(), -1);
    EXPECT_FALSE(radioButton(*codeLength, 0).isEnabled());

    box.click(); // editing an empty table would begin a new installation
    EXPECT_FALSE(box.isChecked());
    EXPECT_TRUE(dm.CDSet_Kelvaro.isEmpty());
    // The click is refused silently, with no failure signalled.
    EXPECT_EQ(failed.count(), 0);

    // Adding a data set again fills every control from the new row and makes them editable.
    dm.AddDataSet(Gorm);
    EXPECT_EQ(edit.text(), u"Unamed");
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(codeLength->itemIndex(), 0);
    EXPECT_TRUE(radioButton(*codeLength, 0).isEnabled());
}

// ---- spin boxes and combo boxes --------------------------------------------------------------

// The range of a byte the panel keeps, for fields without a range of their own.
constexpr IntegerRange ByteRange{0, 255};

class FieldSpinBoxTest : public FieldControlsTest
{
protected:
    // otherwise is used only when the field has no range of its own.
    std::unique_ptr<FieldSpinBox> spinBox(const char* field, IntegerRange otherwise = ByteRange)
    {
        return std::make_unique<FieldSpinBox>(source("DataSource_ParVari"),
                                              QString::fromLatin1(field), otherwise);
    }

    static void typeInto(FieldSpinBox& box, const QString& text)
    {
        box.selectAll();
        QTest::keyClicks(&box, text);
    }
};

TEST_F(FieldSpinBoxTest, TakesTheFieldsOwnRangeBeforeTheOneGiven)
{
    // _PausaSirena has its own 0 to 255 range, so the given 1 to 10 is ignored; _CicliSirena has
    // none, so 0 to 15 is taken.
    const auto pause = spinBox("_PausaSirena", {1, 10});
    EXPECT_EQ(pause->minimum(), 0);
    EXPECT_EQ(pause->maximum(), 255);
    EXPECT_EQ(pause->value(), 15);

    const auto cycles = spinBox("_CicliSirena", {0, 15});
    EXPECT_EQ(cycles->minimum(), 0);
    EXPECT_EQ(cycles->maximum(), 15);
}

TEST_F(FieldSpinBoxTest, AnArrowWritesAtOnceAndTypingWhenItEnds)
{
    const auto pause = spinBox("_PausaSirena");
    // An arrow step writes at once, 15 becoming 16, and puts the row in edit.
    pause->stepUp();
    EXPECT_EQ(pause->field().asInteger(), 16);
    EXPECT_EQ(dm.CDSet_ParVari.state(), Table::State::Edit);
    dm.CDSet_ParVari.post();

    typeInto(*pause, QStringLiteral("120"));
    // Typed digits are not written until Return or a focus-out.
    EXPECT_EQ(pause->field().asInteger(), 16);
    QTest::keyClick(pause.get(), Qt::Key_Return);
    EXPECT_EQ(pause->field().asInteger(), 120);

    typeInto(*pause, QStringLiteral("30"));
    leave(*pause);
    EXPECT_EQ(pause->field().asInteger(), 30);
}

TEST_F(FieldSpinBoxTest, FollowsTheTableAndDropsTypingItReplaces)
{
    const auto lifeTest = spinBox("_TestInVita");
    setByCode(lifeTest->field(), 24);
    EXPECT_EQ(lifeTest->value(), 24);
    EXPECT_EQ(lifeTest->text(), u"24");

    lifeTest->stepDown();
    EXPECT_EQ(lifeTest->field().asInteger(), 23);
    // cancel after the step down brings back 24 and browse state.
    dm.CDSet_ParVari.cancel();
    EXPECT_EQ(lifeTest->text(), u"24");
    EXPECT_EQ(dm.CDSet_ParVari.state(), Table::State::Browse);
}

struct OutOfRangeCase
{
    const char* field;
    const char* typed;
    const char* message;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* out)
{
    *out << c.field << " typed \"" << c.typed << '"';
}

class OutOfRangeTest : public FieldSpinBoxTest, public ::testing::WithParamInterface<OutOfRangeCase>
{};

TEST_P(OutOfRangeTest, IsReportedShownBackAndNotStored)
{
    const OutOfRangeCase& c = GetParam();
    // Each field here is checked against 0 to 255, either its own range or ByteRange, so 256 and
    // 99999 are refused just as 300 is.
    const auto box = spinBox(c.field);
    const int before = box->field().asInteger();
    QSignalSpy failed(box.get(), &FieldSpinBox::editFailed);

    typeInto(*box, QString::fromLatin1(c.typed));
    EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)); // taken while typing, to be told off
    QTest::keyClick(box.get(), Qt::Key_Return);

    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString().toStdString(), c.message);
    EXPECT_EQ(box->field().asInteger(), before);
    // The shown text goes back to the stored value.
    EXPECT_EQ(box->text(), QString::number(before));
    EXPECT_EQ(dm.CDSet_ParVari.state(), Table::State::Browse);

    leave(*box); // the refusal is told once
    EXPECT_EQ(failed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfRangeTest,
    ::testing::Values(
        OutOfRangeCase{"_PausaSirena", "300",
                       "300 is not a valid value for field '_PausaSirena'. The allowed range is 0 "
                       "to 255"},
        OutOfRangeCase{"_CicliSirena", "256",
                       "256 is not a valid value for field '_CicliSirena'. The allowed range is 0 "
                       "to 255"},
        OutOfRangeCase{"_TimeNo220", "99999",
                       "99999 is not a valid value for field '_TimeNo220'. The allowed range is 0 "
                       "to 255"}));

TEST_F(FieldControlsTest, ComboBoxShowsTheFieldsItemAndWritesTheChosenOne)
{
    // LineTamperTypes supplies the items, and the field stores the chosen item's text itself.
    FieldComboBox lineTamper(source("DataSource_ParVari"), QStringLiteral("_TipoTamperLinea"),
                             LineTamperTypes());
    EXPECT_EQ(lineTamper.currentText(), u"Normalmente chiuso");

    QTest::keyClick(&lineTamper, Qt::Key_Down); // what a user picking the next item does
    EXPECT_EQ(lineTamper.field().asString(), u"Bilanciato");
    EXPECT_EQ(dm.CDSet_ParVari.state(), Table::State::Edit);
    dm.CDSet_ParVari.post();

    lineTamper.activated(1); // the same item again: nothing to edit
    EXPECT_EQ(dm.CDSet_ParVari.state(), Table::State::Browse);

    setByCode(lineTamper.field(), QStringLiteral("Doppio bilanciato"));
    // A stored text that is not among the items leaves no item selected.
    EXPECT_EQ(lineTamper.currentIndex(), -1);
    setByCode(lineTamper.field(), QStringLiteral("Normalmente chiuso"));
    EXPECT_EQ(lineTamper.currentIndex(), 0);
}

TEST_F(FieldControlsTest, SpinAndComboBoxesOfAnEmptyTableShowNothingAndEditNothing)
{
    FieldSpinBox pause(source("DataSource_ParVari"), QStringLiteral("_PausaSirena"), ByteRange);
    FieldComboBox lineTamper(source("DataSource_ParVari"), QStringLiteral("_TipoTamperLinea"),
                             LineTamperTypes());
    deleteEveryInstallation();

    EXPECT_EQ(pause.text(), u"");
    EXPECT_TRUE(pause.isReadOnly());
    EXPECT_EQ(lineTamper.currentIndex(), -1);
    EXPECT_FALSE(lineTamper.isEnabled());
    // On the empty table stepUp must neither write nor create a row.
    pause.stepUp();
    EXPECT_TRUE(dm.CDSet_Kelvaro.isEmpty());

    dm.AddDataSet(Gorm);
    EXPECT_EQ(pause.text(), u"15");
    EXPECT_FALSE(pause.isReadOnly());
    EXPECT_EQ(lineTamper.currentText(), u"Normalmente chiuso");
    EXPECT_TRUE(lineTamper.isEnabled());
}

TEST(DhcpChoiceTest, DhcpOnDisablesTheAddressEditsAndOffEnablesThem)
{
    QLineEdit address;
    QLineEdit gateway;
    // DHCP on disables every given edit and off enables them; no table is involved.
    applyDhcpChoice(true, {&address, &gateway});
    EXPECT_FALSE(address.isEnabled());
    EXPECT_FALSE(gateway.isEnabled());
    applyDhcpChoice(false, {&address, &gateway});
    EXPECT_TRUE(address.isEnabled());
    EXPECT_TRUE(gateway.isEnabled());
}

} // namespace

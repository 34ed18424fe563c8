#include "support/new_installation_fixture.h"

#include "codec/translation.h"

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

// A text field of an input row stands for any field kept as a text.
class TranslationTest : public NewInstallationTest
{
protected:
    void SetUp() override
    {
        NewInstallationTest::SetUp();
        dm.AddDataSet(Tarn);
        dm.CDSet_Ingressi.edit();
        field().setAsString(QStringLiteral("before"));
    }

    Field& field() { return dm.CDSet_Ingressi.fieldByName(u"_TipoNc"); }

    const QStringList texts{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gamma"),
                            QStringLiteral("beta")};
    const QStringList codes{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("G"),
                            QStringLiteral("b")};
};

TEST_F(TranslationTest, PositionFormReadsTheTextAtThePositionOrTheFirstBeyondTheEnd)
{
    const struct
    {
        std::uint8_t byte;
        const char* text;
    } cases[] = {{0, "Alfa"}, {2, "Gamma"}, {3, "beta"}, {4, "Alfa"}, {255, "Alfa"}};
    for (const auto& c : cases) {
        readPosition(field(), texts, c.byte);
        EXPECT_EQ(field().asString(), QString::fromLatin1(c.text)) << int(c.byte);
    }
}

TEST_F(TranslationTest, PositionFormWritesTheFirstMatchRegardlessOfCase)
{
    const struct
    {
        const char* text;
        std::uint8_t byte;
    } cases[] = {{"Gamma", 2}, {"BETA", 1}, {"beta", 1}, {"Delta", 0}, {"", 0}};
    for (const auto& c : cases) {
        field().setAsString(QString::fromLatin1(c.text));
        EXPECT_EQ(writePosition(field(), texts), c.byte) << c.text;
    }
}

TEST_F(TranslationTest, LetterFormReadsThePairedTextAndLeavesTheFieldForAnUnknownLetter)
{
    const struct
    {
        char letter;
        const char* text;
    } cases[] = {{'G', "Gamma"}, {'g', "Gamma"}, {'b', "Beta"}, {'Z', "before"}, {0, "before"}};
    for (const auto& c : cases) {
        field().setAsString(QStringLiteral("before"));
        readLetter(field(), texts, codes, static_cast<std::uint8_t>(c.letter));
        EXPECT_EQ(field().asString(), QString::fromLatin1(c.text)) << c.letter;
    }
}

TEST_F(TranslationTest, LetterFormWritesThePairedCodeOrLeavesThePreFill)
{
    const struct
    {
        const char* text;
        char byte;
    } cases[] = {{"gamma", 'G'}, {"beta", 'B'}, {"Delta", '-'}, {"", '-'}};
    for (const auto& c : cases) {
        field().setAsString(QString::fromLatin1(c.text));
        std::uint8_t byte = '-';
        writeLetter(field(), texts, codes, byte);
        EXPECT_EQ(byte, static_cast<std::uint8_t>(c.byte)) << c.text;
    }
}

} // namespace

} // namespace kvr::test

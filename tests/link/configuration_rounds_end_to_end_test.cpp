// Pages and the whole configuration written to a simulated panel, read into a second, new
// installation and written again, for each panel model, through the whole link: engine, codec,
// exchange and the real serial port.

#include "configuration_edits.h"

#include "support/link_rig.h"
#include "support/qstring_printer.h"

#include "engine/transfer_scripts.h"
#include "panel/panel_models.h"
#include "protocol/panel_parts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace kvr;
using kvr::test::LinkRig;
using kvr::test::PanelResponder;
using kvr::test::PartEdit;

namespace {

// Every exchange waits this long for the line to fall silent; short, as a whole configuration
// is some 330 exchanges and each round makes three transfers.
constexpr int ReplyTimeoutMs = 50;

const QString Success = QStringLiteral("message: Operazione conclusa con successo");

struct Model
{
    const char* name;
    int index; // in PanelModelNames
};

const Model Models[] = {{"Tarn", 1}, {"Feld", 2}, {"Gorm", 3}};

void PrintTo(const Model& model, std::ostream* out)
{
    *out << model.name;
}

// The radio devices' types (part 38), levels (39) and supervision (41) the panel has learnt; the
// program only reads them, and sends nothing or zeros for them.
QByteArray learntTypes()
{
    QByteArray bytes(64, '\0');
    bytes[0] = char(1);
    bytes[1] = char(9);
    return bytes;
}

QByteArray learntLevels()
{
    QByteArray bytes(64, '\0');
    bytes[2] = char(0xA7);
    return bytes;
}

QByteArray learntSupervision()
{
    QByteArray bytes(64, '\0');
    bytes[3] = char(0x33);
    return bytes;
}

// The parts a transfer of `section` exchanges block by block on a panel of `panelType`.
std::vector<int> partsOf(int section, int panelType, int direction)
{
    std::vector<int> parts;
    const std::vector<int> script = TransferScripts(section).value();
    for (const int step : script)
        if (step > PanelParts::Status && step <= PanelParts::Last &&
            !PartSkipped(step, panelType, direction))
            parts.push_back(step);
    return parts;
}

bool contains(const std::vector<int>& parts, int part)
{
    return std::ranges::find(parts, part) != parts.end();
}

// A rig whose panel answers every part with blocks of the size the codec's layouts give.
std::unique_ptr<LinkRig> makeRig(const Model& model)
{
    auto rig = std::make_unique<LinkRig>(model.index, ReplyTimeoutMs);
    rig->serveLayoutBlockSizes();
    return rig;
}

int panelTypeOf(const Model& model)
{
    return PanelModelCodes().at(model.index);
}

// What the panel was sent, part by part, block after block.
std::map<int, QByteArray> sentParts(const LinkRig& rig, const std::vector<int>& parts, int type)
{
    std::map<int, QByteArray> sent;
    for (const int part : parts)
        for (int block = 0; block < PartBlockCounts(part, type); ++block)
            sent[part] += rig.panel.writtenBlock(part, block);
    return sent;
}

void runTransfer(LinkRig& rig, int section, int direction)
{
    rig.dialogs.boxes.clear();
    ASSERT_TRUE(rig.run(section, direction));
    ASSERT_EQ(rig.dialogs.boxes, QStringList({Success}));
}

// The parts whose second write may not repeat the first, with what each sends instead.
void expectAsymmetricPart(int part, const QByteArray& first, const QByteArray& second)
{
    switch (part) {
    case 38: // the device types are never sent
        EXPECT_TRUE(first.isEmpty());
        EXPECT_TRUE(second.isEmpty());
        break;
    case 39: // levels and supervision go out as zeros, whatever was read
    case 41:
        EXPECT_EQ(first, QByteArray(64, '\0')) << part;
        EXPECT_EQ(second, QByteArray(64, '\0')) << part;
        break;
    case 29: { // the panel clock, bytes 29 to 35, is the computer's at each write
        constexpr int ClockOffset = 29;
        constexpr int ClockSize = 7;
        ASSERT_EQ(first.size(), 64);
        ASSERT_EQ(second.size(), 64);
        QByteArray firstRest = first;
        QByteArray secondRest = second;
        firstRest.replace(ClockOffset, ClockSize, QByteArray(ClockSize, '\0'));
        secondRest.replace(ClockOffset, ClockSize, QByteArray(ClockSize, '\0'));
        EXPECT_EQ(secondRest, firstRest);
        break;
    }
    default:
        FAIL() << "part " << part << " is not one that may differ";
    }
}

// The edited installation `first` is written through `writeSection`, read into a new one
// through `readSection` and written again: the second holds every edited value and sends the
// same blocks, except the parts in `asymmetric`.
void expectRound(const Model& model, int writeSection, int readSection,
                 const std::set<int>& asymmetric)
{
    const int type = panelTypeOf(model);
    const std::vector<int> written = partsOf(writeSection, type, 1);
    const std::vector<int> read = partsOf(readSection, type, 0);
    const std::vector<PartEdit> edits = test::editsOf(written);

    const auto first = makeRig(model);
    for (const PartEdit& edit : edits)
        edit.edit(first->dm);
    ASSERT_NO_FATAL_FAILURE(runTransfer(*first, writeSection, 1));
    const std::map<int, QByteArray> sent = sentParts(*first, written, type);

    const auto second = makeRig(model);
    for (const int part : read)
        second->panel.setPartImage(part, first->panel.partImage(part));
    second->panel.setPartImage(38, learntTypes());
    second->panel.setPartImage(39, learntLevels());
    second->panel.setPartImage(41, learntSupervision());
    for (const PartEdit& edit : edits)
        ASSERT_NE(edit.values(second->dm), edit.values(first->dm)) << "part " << edit.part;

    ASSERT_NO_FATAL_FAILURE(runTransfer(*second, readSection, 0));
    for (const PartEdit& edit : edits)
        EXPECT_EQ(edit.values(second->dm), edit.values(first->dm)) << "part " << edit.part;
    if (contains(read, 38)) {
        Table& devices = second->dm.CDSet_DeviceRadio;
        devices.setRecNo(2);
        EXPECT_EQ(devices.fieldByName(u"_NomeDevice").asString(), u"Device sconosciuto");
        devices.setRecNo(3);
        EXPECT_EQ(devices.fieldByName(u"_Segnale").asInteger(), 10);
        EXPECT_EQ(devices.fieldByName(u"_Batt").asInteger(), 7);
        devices.setRecNo(4);
        EXPECT_EQ(devices.fieldByName(u"_Supervisione").asInteger(), 0x33);
    }

    ASSERT_NO_FATAL_FAILURE(runTransfer(*second, writeSection, 1));
    const std::map<int, QByteArray> resent = sentParts(*second, written, type);
    for (const int part : written) {
        if (asymmetric.contains(part)) {
            expectAsymmetricPart(part, sent.at(part), resent.at(part));
            continue;
        }
        EXPECT_FALSE(sent.at(part).isEmpty()) << "part " << part;
        EXPECT_EQ(resent.at(part), sent.at(part)) << "part " << part;
    }
}

// The radio devices' types, levels and supervision only travel from the panel.
const std::set<int> ReadOnlyParts = {38, 39, 41};

std::string modelName(const Model& model)
{
    return model.name;
}

struct PageRound
{
    Model model;
    int section;
};

// Each page in its own transfers, on the models in turn; every part of every page goes through
// the round of the whole configuration on each model below.
const PageRound PageRounds[] = {
    {Models[0], 0}, {Models[1], 1}, {Models[2], 2}, {Models[0], 6}, {Models[1], 7}, {Models[2], 8},
};

void PrintTo(const PageRound& round, std::ostream* out)
{
    *out << "section " << round.section << " of " << round.model.name;
}

} // namespace

// One test per page, so that they run side by side.
class PageEndToEnd : public ::testing::TestWithParam<PageRound>
{};

TEST_P(PageEndToEnd, WrittenReadIntoANewInstallationAndWrittenAgainSendsTheSameBlocks)
{
    const PageRound& round = GetParam();
    expectRound(round.model, round.section, round.section, ReadOnlyParts);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageEndToEnd, ::testing::ValuesIn(PageRounds),
                         [](const auto& info) {
                             return "Section" + std::to_string(info.param.section) +
                                    modelName(info.param.model);
                         });

class WholeConfigurationEndToEnd : public ::testing::TestWithParam<Model>
{};

// "Invia tutto", "Ricevi tutto" into a new installation, "Invia tutto" again.
TEST_P(WholeConfigurationEndToEnd, WrittenReadIntoANewInstallationAndWrittenAgainSendsTheSameBlocks)
{
    // Part 5 is not among them: a new installation's users carry their row numbers, so the user
    // linked to an input comes back as it went.
    std::set<int> asymmetric = ReadOnlyParts;
    asymmetric.insert(29);
    expectRound(GetParam(), SectionWriteAll, SectionReadAll, asymmetric);
}

INSTANTIATE_TEST_SUITE_P(Models, WholeConfigurationEndToEnd, ::testing::ValuesIn(Models),
                         [](const auto& info) { return modelName(info.param); });

// A Contact ID code of four digits read from the panel keeps the field and is told once the
// read has ended, before its success.
TEST(ContactIdPageEndToEnd, ACodeOfAThousandReadFromThePanelIsToldAtTheEnd)
{
    const Model& model = Models[0];
    const auto rig = makeRig(model);
    Table& events = rig->dm.CDSet_ContactID_Eventi;
    events.setRecNo(5);
    const QString kept = events.fieldByName(u"_CodiceIDC").asString();
    QByteArray codes(3 * 64, '\0');
    codes[2 * 4] = char(0xE8); // 1000, low byte first
    codes[2 * 4 + 1] = char(0x03);
    rig->panel.setPartImage(35, codes);

    ASSERT_TRUE(rig->run(10, 0));
    EXPECT_EQ(rig->dialogs.boxes,
              QStringList({QStringLiteral("warning: Part 35 (Configuration: Events Code ContactID "
                                          "part): CDSet_ContactID_Eventi, row 5, field "
                                          "_CodiceIDC: the panel holds code 1000, longer than "
                                          "three digits; the field keeps ") +
                               kept,
                           Success}));
    events.setRecNo(5);
    EXPECT_EQ(events.fieldByName(u"_CodiceIDC").asString(), kept);
}

/*
 * Turns a panel status block into what the status frame and window show. Fixed offsets locate the
 * input and output bits, the level and tamper bytes, the operator, credit and version texts, the
 * panel type and one flag byte per wireless device. showStatusBlock first marks the panel
 * connected, then passes each piece to the StatusDisplay and records the panel type in the link
 * state.
 */
#include "status_block.h"

#include "byte_text.h"
#include "connection_display.h"
#include "wire_format.h"

#include "codec/status_display.h"
#include "engine/link_state.h"
#include "engine/link_window.h"

#include <cstdint>

namespace kvr {

namespace {

constexpr int InputCount = 64;
constexpr BitGroup Inputs{0, 8};
constexpr int OutputCount = 17;
constexpr BitGroup Outputs{8, 3};
constexpr int OperatorOffset = 11;
constexpr int OperatorWidth = 33;
constexpr int CreditOffset = 44;
constexpr int CreditWidth = 6;
constexpr int FirmwareOffset = 50;
constexpr int HardwareOffset = 54;
constexpr int VersionWidth = 4;
constexpr int LevelsOffset = 58;
constexpr int TampersOffset = 59;
constexpr int PanelTypeOffset = 60;
constexpr int HighestPanelType = 16;
constexpr int DevicesOffset = 64;
constexpr int DeviceCount = 64;
constexpr std::uint8_t DeviceNoNews = 0xFF;
// The panel's GSM credit is in euro.
constexpr char16_t CreditCurrency = u'\u20AC';

void showLeds(const QByteArray& status, StatusDisplay& display)
{
    // readBit is given numbers from 1, so input LED 0 shows bit 1 of the input group.
    for (int input = 0; input < InputCount; ++input)
        display.setInputLed(input, readBit(status, Inputs, input + 1));
    for (int output = 0; output < OutputCount; ++output)
        display.setOutputLed(output, readBit(status, Outputs, output + 1));
    // Bits 0 to 2 of the tamper byte drive state LEDs 0 to 2, and bit 3 of the levels byte drives
    // state LED 3.
    const std::uint8_t tampers = readByte(status, TampersOffset);
    for (int line = 0; line < 3; ++line)
        display.setStateLed(line, bitOf(tampers, line));
    display.setStateLed(3, bitOf(readByte(status, LevelsOffset), 3));
}

void showLevels(const QByteArray& status, StatusDisplay& display)
{
    const std::uint8_t levels = readByte(status, LevelsOffset);
    // The low three bits are the GSM level in steps of 25, and bits 4 to 6 are the battery level
    // in steps of 20. A levels byte of 0x52 shows GSM 50 and battery 100.
    display.showGsmLevel((levels & 0x07) * 25.0);
    display.showBatteryLevel(((levels >> 4) & 0x07) * 20.0);
}

// The credit ends at its first zero byte; only a complete credit carries its currency.
QString creditText(const QByteArray& status)
{
    const QString credit = textUpToZero(status, CreditOffset, CreditWidth);
    // A credit of "12.50" is five characters and shows as it is, while "012.50" fills all six and
    // gains " €".
    if (credit.size() < CreditWidth)
        return credit;
    return credit + QLatin1Char(' ') + QChar(CreditCurrency);
}

QString versionText(const QByteArray& status)
{
    return QStringLiteral("Ver. FW: ") + textUpToZero(status, FirmwareOffset, VersionWidth) +
           QStringLiteral(" HW: ") + textUpToZero(status, HardwareOffset, VersionWidth);
}

// Columns C1..C5 come from bits 0-4, S from bit 6 and T from bit 7.
void showDevices(const QByteArray& status, StatusDisplay& display)
{
    static constexpr int ColumnBits[] = {0, 1, 2, 3, 4, 6, 7};
    for (int device = 0; device < DeviceCount; ++device) {
        const std::uint8_t flags = readByte(status, DevicesOffset + device);
        // A device byte of 0xFF leaves that device's LEDs as they were.
        if (flags == DeviceNoNews)
            continue;
        // Column 5 reads bit 6 and column 6 reads bit 7; bit 5 is not shown.
        for (int column = 0; column < 7; ++column)
            display.setDeviceLed(device, column, bitOf(flags, ColumnBits[column]));
    }
}

} // namespace

void showStatusBlock(const QByteArray& status, LinkState& state, LinkWindow& window,
                     StatusDisplay& display)
{
    showPanelConnected(window, state);
    showLeds(status, display);
    showLevels(status, display);
    display.setOperatorName(textUpToZero(status, OperatorOffset, OperatorWidth));
    display.setCredit(creditText(status));
    window.setStatusText(LinkPanels::Versions, versionText(status));
    const int panelType = readByte(status, PanelTypeOffset);
    // A type byte above 16 is stored as 0.
    state.PanelTypeId = panelType > HighestPanelType ? 0 : panelType;
    showDevices(status, display);
}

} // namespace kvr

#include "transfer_engine.h"

#include "link_dialogs.h"
#include "link_state.h"
#include "link_window.h"
#include "panel/panel_models.h"
#include "part_transfer.h"
#include "protocol/exchange_result.h"
#include "protocol/panel_parts.h"
#include "protocol/port_control.h"
#include "transfer_scripts.h"

#include <algorithm>
#include <exception>

namespace kvr {

namespace {

// Ends the transfer without a message, after the installer declined a panel of another type.
constexpr int StepDeclined = 252;

constexpr int IdleImage = 8;
constexpr int BusyImage = 7;
constexpr int LinkLostImage = 13;
constexpr int TypeMatchImage = 15;
constexpr int TypeMismatchImage = 16;

constexpr int BusyActions[] = {1, 13, 19, 5, 6, 8, 18};
constexpr int IdleActions[] = {1, 5, 6, 7, 8, 13, 18, 19};
constexpr int MonitorAction = 4;

constexpr int LinkStatePanel = 0;
constexpr int ModelPanel = 3;
constexpr int TypeIdPanel = 4;

const char16_t* const TypeQuestion = u"ATTENZIONE SI STA UTILIZZANDO UNA CENTRALE\r\n"
                                     u"DIFFERENTE DA QUELLA SELEZIONATA IN PRECEDENZA.\r\n"
                                     u"CONTINUARE COMUNQUE?";
const char16_t* const TimeoutAdvice =
    u"La centrale non risponde!!!\r\nAumentare il valore di timeout.";
const char16_t* const WrongPassword = u"Attenzione Password errata";
const char16_t* const CheckList = u"La centrale non risponde!!!\r\n"
                                  u"1) Controllare il collegamento seriale.\r\n"
                                  u"2) Aumentare il valore di timeout se necessario.\r\n"
                                  u"3) Abilitare la telegestione sulla centrale.\r\n"
                                  u"4) Assicurarsi di essere uscito dal menù della centrale.";
const char16_t* const Success = u"Operazione conclusa con successo";

bool isKnownModelCode(int typeId)
{
    return PanelModelCodes().contains(typeId);
}

QString modelText(int typeId)
{
    const QStringList& names = PanelModelNames();
    if (typeId == 0)
        return names.at(1) + u'/' + names.at(2);
    const qsizetype index = PanelModelCodes().indexOf(typeId);
    return index > 0 ? names.at(index) : QString();
}

} // namespace

TransferEngine::TransferEngine(LinkState& state, PartTransfer& codec, PortControl& port,
                               LinkWindow& window, LinkDialogs& dialogs, TransferProgress& progress,
                               std::function<int()> panelType,
                               std::function<QString()> lastErrorText, QObject* parent)
    : QObject(parent), state_(state), codec_(codec), port_(port), window_(window),
      dialogs_(dialogs), progress_(progress), panelType_(std::move(panelType)),
      lastErrorText_(std::move(lastErrorText))
{
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &TransferEngine::Timer1Timer);
}

int TransferEngine::StartTransfer(int section, int direction)
{
    if (!port_.portChosen()) {
        dialogs_.showPortDialog();
        return 0;
    }
    if (!port_.hasPort())
        return 0;
    std::optional<std::vector<int>> script = TransferScripts(section);
    if (!script)
        return 0;
    if (running_ && section != SectionStop)
        endTransfer(End::Quiet);

    ++runId_;
    running_ = true;
    state_.StepScript = std::move(*script);
    state_.StepIndex = 0;
    state_.TransferDirection = direction;
    timer_.start();
    return 0;
}

void TransferEngine::Timer1Timer()
{
    if (!running_ || !port_.hasPort())
        return;
    if (state_.StepIndex < 0 || state_.StepIndex >= int(state_.StepScript.size()))
        return;
    markBusy();

    const int step = state_.StepScript[state_.StepIndex];
    if (step == PanelParts::Login)
        loginStep();
    else if (step == PanelParts::Status)
        statusStep();
    else if (step <= LastPart)
        partStep(step);
    else if (step == StepFinish)
        endTransfer(End::Finish);
    else if (step == StepFailed)
        endTransfer(End::Failed);
    else if (step == StepNoAnswer)
        endTransfer(End::NoAnswer);
    else if (step == StepDeclined)
        endTransfer(End::Quiet);
}

int TransferEngine::exchange(int part, int block)
{
    const int direction = part == PanelParts::Login ? 0 : state_.TransferDirection;
    try {
        const int result = codec_.TransferPart(part, block, direction);
        if (result == ExchangeResult::Failed)
            failureText_ = lastErrorText_();
        return result;
    } catch (const std::exception& error) {
        failureText_ = QString::fromUtf8(error.what());
        return ExchangeResult::Failed;
    }
}

void TransferEngine::markBusy()
{
    for (const int action : BusyActions)
        window_.setActionEnabled(action, false);
    window_.setActionImageIndex(MonitorAction, BusyImage);
}

void TransferEngine::loginStep()
{
    switch (exchange(PanelParts::Login, 0)) {
    case ExchangeResult::Done:
    case ExchangeResult::LoginAcceptedKeepWindow:
        ++state_.StepIndex;
        state_.PanelConnected = true;
        break;
    case ExchangeResult::Refused:
    case ExchangeResult::LoginRefused:
        failAt(StepFailed);
        break;
    case ExchangeResult::NoValidReply:
        failAt(StepNoAnswer);
        break;
    case ExchangeResult::Failed:
        endTransfer(End::Error);
        break;
    default:
        break;
    }
}

void TransferEngine::statusStep()
{
    switch (exchange(PanelParts::Status, state_.BlockIndex)) {
    case ExchangeResult::Done:
        ++state_.BlockIndex;
        state_.TransferActive = true;
        if (state_.BlockIndex >= PartBlockCounts(PanelParts::Status, 0))
            statusRead();
        break;
    case ExchangeResult::Refused:
    case ExchangeResult::NoValidReply:
        // The live status sends no login: until a status has come in, nothing shows that the
        // panel answers at all, so a password cannot be the cause.
        failAt(state_.PanelConnected ? StepFailed : StepNoAnswer);
        break;
    case ExchangeResult::Failed:
        endTransfer(End::Error);
        break;
    default:
        break;
    }
}

void TransferEngine::statusRead()
{
    state_.BlockIndex = 0;
    state_.PanelConnected = true;
    if (window_.isActionChecked(MonitorAction))
        state_.StepIndex = 0;
    else
        ++state_.StepIndex;
    window_.setStatusText(TypeIdPanel, QStringLiteral("ID:") + QString::number(state_.PanelTypeId));
    window_.setStatusText(ModelPanel, modelText(state_.PanelTypeId));
    checkPanelType();
}

void TransferEngine::checkPanelType()
{
    if (state_.PanelTypeId == 0) {
        if (!state_.TypeMismatchAccepted)
            askAboutPanelType();
        return;
    }
    if (panelType_() == state_.PanelTypeId)
        window_.showPanelTypeImage(TypeMatchImage);
    else if (state_.TypeMismatchAccepted)
        window_.showPanelTypeImage(TypeMismatchImage);
    else
        askAboutPanelType();
}

void TransferEngine::askAboutPanelType()
{
    timer_.stop();
    window_.showPanelTypeImage(TypeMismatchImage);
    const int run = runId_;
    const bool goOn = dialogs_.confirm(QString::fromUtf16(TypeQuestion));
    if (run != runId_)
        return;
    if (goOn)
        state_.TypeMismatchAccepted = true;
    else
        failAt(isKnownModelCode(state_.PanelTypeId) ? StepFailed : StepDeclined);
    timer_.start();
}

void TransferEngine::partStep(int part)
{
    const int type = panelType_();
    const int blocks = PartBlockCounts(part, type);
    if (PartSkipped(part, type, state_.TransferDirection) || state_.BlockIndex >= blocks) {
        nextStep();
        return;
    }
    switch (exchange(part, state_.BlockIndex)) {
    case ExchangeResult::Done:
        blockDone(part, blocks);
        break;
    case ExchangeResult::Refused:
        failAt(StepFailed);
        break;
    case ExchangeResult::NoValidReply:
        failAt(part == LastPart ? StepNoAnswer : StepFailed);
        break;
    case ExchangeResult::Failed:
        endTransfer(End::Error);
        break;
    default:
        break;
    }
}

void TransferEngine::blockDone(int part, int blocks)
{
    // Read after the exchange: the event log moves the counter on when the log has ended.
    const int done = ++state_.BlockIndex;
    const bool last = done >= blocks;
    state_.TransferActive = true;
    progress_.showProgress();
    QString line = PartCaptions(part) + QString::number(done);
    if (last)
        line += QStringLiteral("  ........Ok");
    progress_.appendProgressLine(line);
    progress_.setPartProgress(LastPart, part);
    progress_.setBlockProgress(blocks, std::min(done, blocks));
    if (last)
        nextStep();
}

void TransferEngine::nextStep()
{
    ++state_.StepIndex;
    state_.BlockIndex = 0;
}

void TransferEngine::failAt(int endStep)
{
    state_.StepIndex = 0;
    state_.StepScript[0] = endStep;
}

std::optional<QString> TransferEngine::warningFor(End end) const
{
    switch (end) {
    case End::Failed:
        return QString::fromUtf16(state_.PanelConnected ? TimeoutAdvice : WrongPassword);
    case End::NoAnswer:
        return QString::fromUtf16(CheckList);
    case End::Error:
        return failureText_;
    case End::Finish:
    case End::Quiet:
        break;
    }
    return std::nullopt;
}

void TransferEngine::endTransfer(End end)
{
    const std::optional<QString> warning = warningFor(end);

    timer_.stop();
    running_ = false;
    progress_.hideProgress();
    state_.TransferDirection = 0;
    state_.StepIndex = 0;
    state_.BlockIndex = 0;
    port_.closePort();

    for (const int action : IdleActions)
        window_.setActionEnabled(action, true);
    window_.setActionChecked(MonitorAction, false);
    state_.TransferActive = false;
    window_.setStatusText(LinkStatePanel, QStringLiteral("DISCONNESSO"));

    if (warning) {
        state_.PanelConnected = false;
        window_.showLinkImage(LinkLostImage);
        const int run = runId_;
        dialogs_.showWarning(*warning);
        if (run != runId_)
            return; // a transfer started while the box was open owns the window now
    }

    window_.setWindowEnabled(true);
    state_.PanelConnected = false;
    window_.runPageChange();
    state_.TypeMismatchAccepted = false;
    window_.setActionImageIndex(MonitorAction, IdleImage);
    if (end == End::Finish)
        dialogs_.showMessage(QString::fromUtf16(Success));
}

} // namespace kvr

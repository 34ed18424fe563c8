#include "transfer_engine.h"

#include "errors/error.h"
#include "link_dialogs.h"
#include "link_state.h"
#include "link_window.h"
#include "panel/panel_models.h"
#include "part_transfer.h"
#include "protocol/exchange_result.h"
#include "protocol/link_log.h"
#include "protocol/panel_parts.h"
#include "protocol/port_control.h"
#include "transfer_scripts.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace kvr {

namespace {

// Ends the transfer without a message, after the installer declined a panel of another type.
constexpr int StepDeclined = 252;
// Ends the live status without a message: the user stopped it.
constexpr int StepStopped = 250;
// Ends a transfer that was stopped before its script ended.
constexpr int StepInterrupted = 251;
// The step counter stands outside the script.
constexpr int NoStep = -1;

constexpr int BusyActions[] = {MainAction::Registry,     MainAction::RefreshEvents,
                               MainAction::ShowEvents,   MainAction::ReceiveAll,
                               MainAction::SendAll,      MainAction::SendTables,
                               MainAction::ReceiveTables};
constexpr int IdleActions[] = {MainAction::Registry,      MainAction::ReceiveAll,
                               MainAction::SendAll,       MainAction::Exit,
                               MainAction::SendTables,    MainAction::RefreshEvents,
                               MainAction::ReceiveTables, MainAction::ShowEvents};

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
const char16_t* const Interrupted = u"Operazione interrotta prima della fine.";
const char16_t* const PartsReceived = u"Parti ricevute e mantenute: %1 di %2.";
const char16_t* const PartsSent = u"Parti inviate alla centrale: %1 di %2.";
const char16_t* const PartCutShort =
    u"La parte in corso si è fermata al blocco %1 di %2 e può essere incompleta.";

// What one exchange came to, for the link's log; empty when it went through.
QString exchangeFailure(int result, const QString& failureText)
{
    switch (result) {
    case ExchangeResult::Refused:
    case ExchangeResult::LoginRefused:
        return QStringLiteral("refused by the panel");
    case ExchangeResult::NoValidReply:
        return QStringLiteral("no valid reply");
    case ExchangeResult::Failed:
        return QStringLiteral("failed: ") + failureText;
    default:
        return QString();
    }
}

std::chrono::milliseconds& programStepInterval()
{
    static std::chrono::milliseconds interval = TransferEngine::ProgramStepInterval;
    return interval;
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
    timer_.setInterval(programStepInterval());
    connect(&timer_, &QTimer::timeout, this, &TransferEngine::Timer1Timer);
}

std::chrono::milliseconds
TransferEngine::replaceProgramStepInterval(std::chrono::milliseconds interval)
{
    return std::exchange(programStepInterval(), interval);
}

int TransferEngine::StartTransfer(int section, int direction)
{
    if (!port_.portChosen()) {
        qCInfo(kvrLink) << "transfer of section" << section << "not started: no port chosen";
        refuseStart();
        dialogs_.showPortDialog();
        return 0;
    }
    if (!port_.hasPort()) {
        qCInfo(kvrLink) << "transfer of section" << section
                        << "not started: the port is not set up";
        refuseStart();
        return 0;
    }
    std::optional<std::vector<int>> script = TransferScripts(section);
    if (!script)
        return 0;
    if (section == SectionStop)
        script = std::vector<int>{stopStep()};
    else if (running_)
        endTransfer(End::Replaced);

    ++runId_;
    running_ = true;
    section_ = section;
    state_.StepScript = std::move(*script);
    state_.StepIndex = 0;
    state_.TransferDirection = direction;
    qCInfo(kvrLink) << "transfer of section" << section
                    << (direction == 1 ? "to the panel begins" : "from the panel begins");
    if (direction == 1 && !partsCanBeWritten())
        return 0;
    timer_.start();
    return 0;
}

// The end a stop leads to. The user's stop of the live status, or of nothing, is no news; a
// transfer cut short tells what it kept; an end already reached keeps its own message.
int TransferEngine::stopStep()
{
    const int step = running_ ? currentStep() : NoStep;
    const bool endReached = step > PanelParts::Last;
    if (!running_ || (section_ == SectionMonitor && (!endReached || step == StepFinish)))
        return StepStopped;
    if (endReached)
        return step;
    interruptionText_ = interruptionText();
    return StepInterrupted;
}

// A write stopped by a wrong value halfway would leave the panel with part of the installation:
// every part of the script is checked before the first frame.
bool TransferEngine::partsCanBeWritten()
{
    const int type = panelType_();
    try {
        for (const int step : state_.StepScript)
            if (step > PanelParts::Status && step <= PanelParts::Last &&
                !PartSkipped(step, type, 1))
                codec_.checkBeforeWrite(step);
    } catch (const std::exception& error) {
        failureText_ = errorText(error);
        qCInfo(kvrLink).noquote() << "write refused before the first frame:" << failureText_;
        endTransfer(End::Error);
        return false;
    }
    return true;
}

// A start that does not happen leaves no pressed connect button behind.
void TransferEngine::refuseStart()
{
    if (!running_)
        window_.setActionChecked(MainAction::Connect, false);
}

// How many parts of the script the transfer exchanges, and how many it has exchanged whole.
TransferEngine::PartCount TransferEngine::countParts() const
{
    const int type = panelType_();
    PartCount count;
    for (std::size_t index = 0; index < state_.StepScript.size(); ++index) {
        const int step = state_.StepScript[index];
        if (step <= PanelParts::Status || step > PanelParts::Last ||
            PartSkipped(step, type, state_.TransferDirection))
            continue;
        ++count.parts;
        count.done += int(index) < state_.StepIndex;
    }
    return count;
}

// How many parts the transfer has exchanged whole.
QString TransferEngine::exchangedText() const
{
    const PartCount count = countParts();
    return QString::fromUtf16(state_.TransferDirection == 0 ? PartsReceived : PartsSent)
        .arg(count.done)
        .arg(count.parts);
}

// Where the transfer stopped within its part, on a line of its own; empty between two parts.
QString TransferEngine::cutShortText() const
{
    const int step = currentStep();
    if (step <= PanelParts::Status || state_.BlockIndex == 0)
        return QString();
    return QStringLiteral("\r\n") + QString::fromUtf16(PartCutShort)
                                        .arg(state_.BlockIndex)
                                        .arg(PartBlockCounts(step, panelType_()));
}

QString TransferEngine::interruptionText() const
{
    return QString::fromUtf16(Interrupted) + QStringLiteral("\r\n") + exchangedText() +
           cutShortText();
}

// A failure leaves the installation with the parts read before it, or the panel with the blocks
// sent before it: the user must hear which. A part being read changes nothing until its last
// block has come, and nothing needs telling while nothing has changed.
QString TransferEngine::keptText() const
{
    const QString cutShort = state_.TransferDirection == 1 ? cutShortText() : QString();
    return countParts().done > 0 || !cutShort.isEmpty() ? exchangedText() + cutShort : QString();
}

int TransferEngine::currentStep() const
{
    const bool inScript = state_.StepIndex >= 0 && state_.StepIndex < int(state_.StepScript.size());
    return inScript ? state_.StepScript[state_.StepIndex] : NoStep;
}

void TransferEngine::Timer1Timer()
{
    if (!running_ || !port_.hasPort())
        return;
    const int step = currentStep();
    if (step == NoStep)
        return;
    markBusy();

    if (step == PanelParts::Login)
        loginStep();
    else if (step == PanelParts::Status)
        statusStep();
    else if (step <= PanelParts::Last)
        partStep(step);
    else if (step == StepFinish)
        endTransfer(End::Finish);
    else if (step == StepFailed)
        endTransfer(End::Failed);
    else if (step == StepNoAnswer)
        endTransfer(End::NoAnswer);
    else if (step == StepDeclined)
        endTransfer(End::Declined);
    else if (step == StepInterrupted)
        endTransfer(End::Interrupted);
    else if (step == StepStopped)
        endTransfer(End::Stopped);
}

int TransferEngine::exchange(int part, int block)
{
    const int direction = part == PanelParts::Login ? 0 : state_.TransferDirection;
    int result = ExchangeResult::Failed;
    try {
        result = codec_.TransferPart(part, block, direction);
        if (result == ExchangeResult::Failed)
            failureText_ = lastErrorText_();
    } catch (const std::exception& error) {
        failureText_ = errorText(error);
    }
    if (const QString failure = exchangeFailure(result, failureText_); !failure.isEmpty())
        qCInfo(kvrLink).noquote() << QStringLiteral("part %1 block %2 %3:")
                                         .arg(part)
                                         .arg(block)
                                         .arg(direction == 1 ? "write" : "read")
                                  << failure;
    return result;
}

void TransferEngine::markBusy()
{
    for (const int action : BusyActions)
        window_.setActionEnabled(action, false);
    window_.setActionImageIndex(MainAction::Connect, MainImage::BusyConnect);
}

void TransferEngine::loginStep()
{
    const int result = exchange(PanelParts::Login, 0);
    if (result == ExchangeResult::Done || result == ExchangeResult::LoginAcceptedKeepWindow) {
        ++state_.StepIndex;
        state_.PanelConnected = true;
    } else if (result == ExchangeResult::LoginRefused) {
        failAt(StepFailed);
    } else {
        endOnFailure(result, result == ExchangeResult::NoValidReply ? StepNoAnswer : StepFailed);
    }
}

void TransferEngine::statusStep()
{
    const int result = exchange(PanelParts::Status, state_.BlockIndex);
    if (result == ExchangeResult::Done) {
        ++state_.BlockIndex;
        state_.TransferActive = true;
        if (state_.BlockIndex >= PartBlockCounts(PanelParts::Status, 0))
            statusRead();
        return;
    }
    // The live status sends no login: until a status has come in, nothing shows that the
    // panel answers at all, so a password cannot be the cause.
    endOnFailure(result, state_.PanelConnected ? StepFailed : StepNoAnswer);
}

void TransferEngine::statusRead()
{
    state_.BlockIndex = 0;
    if (window_.isActionChecked(MainAction::Connect))
        state_.StepIndex = 0;
    else
        ++state_.StepIndex;
    window_.setStatusText(LinkPanels::TypeId,
                          QStringLiteral("ID:") + QString::number(state_.PanelTypeId));
    window_.setStatusText(LinkPanels::Model, modelText(state_.PanelTypeId));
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
        window_.showPanelTypeImage(MainImage::PanelMatch);
    else if (state_.TypeMismatchAccepted)
        window_.showPanelTypeImage(MainImage::PanelMismatch);
    else
        askAboutPanelType();
}

void TransferEngine::askAboutPanelType()
{
    timer_.stop();
    window_.showPanelTypeImage(MainImage::PanelMismatch);
    const int run = runId_;
    const bool goOn = dialogs_.confirm(QString::fromUtf16(TypeQuestion));
    if (run != runId_)
        return;
    // A No is the installer's own choice, whatever type the panel reports: no failure to tell.
    if (goOn)
        state_.TypeMismatchAccepted = true;
    else
        failAt(StepDeclined);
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
    const int result = exchange(part, state_.BlockIndex);
    if (result == ExchangeResult::Done)
        blockDone(part, blocks);
    else
        endOnFailure(result, result == ExchangeResult::NoValidReply && part == PanelParts::Last
                                 ? StepNoAnswer
                                 : StepFailed);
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
    progress_.setPartProgress(PanelParts::Last, part);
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
    keptText_ = keptText();
    state_.StepIndex = 0;
    state_.StepScript[0] = endStep;
}

void TransferEngine::endOnFailure(int result, int endStep)
{
    if (result == ExchangeResult::Refused || result == ExchangeResult::NoValidReply)
        failAt(endStep);
    else if (result == ExchangeResult::Failed) {
        keptText_ = keptText();
        endTransfer(End::Error);
    }
    // Any other answer leaves the step to be tried again on the next tick.
}

std::optional<QString> TransferEngine::warningFor(End end) const
{
    const auto withKept = [this](const QString& text) {
        return keptText_.isEmpty() ? text : text + QStringLiteral("\r\n") + keptText_;
    };
    switch (end) {
    case End::Failed:
        return withKept(QString::fromUtf16(state_.PanelConnected ? TimeoutAdvice : WrongPassword));
    case End::NoAnswer:
        return withKept(QString::fromUtf16(CheckList));
    case End::Error:
        return withKept(failureText_);
    case End::Interrupted:
        return interruptionText_;
    case End::Finish:
    case End::Declined:
    case End::Stopped:
    case End::Replaced:
        break;
    }
    return std::nullopt;
}

const char* TransferEngine::endName(End end)
{
    switch (end) {
    case End::Finish:
        return "finished";
    case End::Declined:
        return "declined: the panel is of another type";
    case End::Replaced:
        return "replaced by another transfer";
    case End::Stopped:
        return "stopped";
    case End::Interrupted:
        return "interrupted";
    case End::Failed:
        return "failed";
    case End::NoAnswer:
        return "failed: no answer";
    case End::Error:
        break;
    }
    return "failed with an error";
}

void TransferEngine::endTransfer(End end)
{
    qCInfo(kvrLink) << "transfer of section" << section_ << "ends:" << endName(end);
    const std::optional<QString> warning = warningFor(end);
    keptText_.clear();
    // Taken at every end, so that none is left for the next transfer.
    const QStringList notices = codec_.takeNotices();

    timer_.stop();
    running_ = false;
    progress_.hideProgress();
    state_.TransferDirection = 0;
    state_.StepIndex = 0;
    state_.BlockIndex = 0;
    port_.closePort();

    for (const int action : IdleActions)
        window_.setActionEnabled(action, true);
    // The live status switched on while another transfer ran must go on looping.
    if (end != End::Replaced)
        window_.setActionChecked(MainAction::Connect, false);
    state_.TransferActive = false;
    window_.setStatusText(LinkPanels::LinkState, DisconnectedText.toString());

    if (warning) {
        state_.PanelConnected = false;
        if (end != End::Interrupted) // the link itself did not fail
            window_.showLinkImage(MainImage::LinkLost);
        const int run = runId_;
        dialogs_.showWarning(*warning);
        if (run != runId_)
            return; // a transfer started while the box was open owns the window now
    }

    window_.setWindowEnabled(true);
    state_.PanelConnected = false;
    window_.runPageChange();
    state_.TypeMismatchAccepted = false;
    window_.setActionImageIndex(MainAction::Connect, MainImage::IdleConnect);
    // A transfer that another one replaced tells nothing of its own.
    if (!notices.isEmpty() && end != End::Replaced)
        dialogs_.showWarning(notices.join(QStringLiteral("\r\n")));
    if (end == End::Finish)
        dialogs_.showMessage(QString::fromUtf16(Success));
}

} // namespace kvr

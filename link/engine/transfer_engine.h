#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace kvr {

struct LinkState;
class PartTransfer;
class PortControl;
class LinkWindow;
class LinkDialogs;
class TransferProgress;

// Runs a transfer: one exchange of one block per tick of its step timer, through the steps of
// the section's script, and brings it to one of its ends.
class TransferEngine : public QObject
{
    Q_OBJECT

public:
    // The time between two steps in the program.
    static constexpr std::chrono::milliseconds ProgramStepInterval{50};

    // `panelType` gives the current installation's type code; `lastErrorText` why the last
    // exchange failed, in the port's words.
    TransferEngine(LinkState& state, PartTransfer& codec, PortControl& port, LinkWindow& window,
                   LinkDialogs& dialogs, TransferProgress& progress, std::function<int()> panelType,
                   std::function<QString()> lastErrorText, QObject* parent = nullptr);

    // Always answers 0. Shows the port dialog while no port has been chosen; ends a running
    // transfer before starting another, except for the stop section, which ends it itself:
    // quietly for the live status, as an interruption for a transfer cut short.
    int StartTransfer(int section, int direction);

    // One step of the running transfer.
    void Timer1Timer();
    void stopTimer() { timer_.stop(); }

    const QTimer& Timer1() const { return timer_; }

    // The step interval of engines made from now on: ProgramStepInterval until a test of the
    // whole program, whose panel answers on a clock of its own, steps at once. Returns the one it
    // replaces, for the test to put back.
    static std::chrono::milliseconds replaceProgramStepInterval(std::chrono::milliseconds interval);

private:
    enum class End
    {
        Finish,      // success message
        Declined,    // no message: the installer declined a panel of another type
        Replaced,    // no message: another transfer takes over, the live status switch included
        Stopped,     // no message: the user stopped the live status
        Interrupted, // stopped before its script ended; what was kept
        Failed,      // refused or invalid reply
        NoAnswer,    // the check-list
        Error,       // the exchange or the codec failed; its own text
    };

    struct PartCount
    {
        int parts = 0;
        int done = 0;
    };

    int currentStep() const;
    int stopStep();
    void refuseStart();
    bool partsCanBeWritten();
    PartCount countParts() const;
    QString exchangedText() const;
    QString cutShortText() const;
    QString interruptionText() const;
    QString keptText() const;
    int exchange(int part, int block);
    void markBusy();
    void loginStep();
    void statusStep();
    void statusRead();
    void checkPanelType();
    void askAboutPanelType();
    void partStep(int part);
    void blockDone(int part, int blocks);
    void nextStep();
    void failAt(int endStep);
    // Refused and invalid replies end the transfer at `endStep`; a failed exchange with its text.
    void endOnFailure(int result, int endStep);
    std::optional<QString> warningFor(End end) const;
    static const char* endName(End end); // for the link's log
    void endTransfer(End end);

    LinkState& state_;
    PartTransfer& codec_;
    PortControl& port_;
    LinkWindow& window_;
    LinkDialogs& dialogs_;
    TransferProgress& progress_;
    std::function<int()> panelType_;
    std::function<QString()> lastErrorText_;
    QTimer timer_;
    bool running_ = false;
    int section_ = 0; // of the running transfer
    int runId_ = 0;   // tells a step or an end whether a new transfer began while a box was open
    QString failureText_;
    QString interruptionText_;
    QString keptText_; // what a failed transfer leaves behind, noted as it fails
};

} // namespace kvr

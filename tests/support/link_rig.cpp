/*
 * Builds the program's link chain for tests: data module, panel, line, port choice, link, codec
 * and engine. Members start in the header's order, each taking the ones before it. The constructor
 * then prepares a new installation of the chosen model and the panel's password and type. run and
 * tick drive the engine by calling its timer's handler directly.
 */
#include "link_rig.h"

#include "panel/panel_models.h"
#include "protocol/panel_parts.h"

namespace kvr::test {

namespace {

// Over a pseudo-terminal the panel must serve a real port itself; on the in-process line a plain
// responder is enough.
std::unique_ptr<PanelResponder> makePanel(LinkRig::Wire wire)
{
    if (wire == LinkRig::Wire::PseudoTerminal)
        return std::make_unique<SimulatedPanel>();
    return std::make_unique<PanelResponder>();
}

} // namespace

// Member order matters: panel_ is made before the panel reference, and the line before the link,
// which takes its port maker, or an empty maker when there is none. The engine's lambdas read the
// model and error text only when called.
LinkRig::LinkRig(int modelIndex, int replyTimeoutMs, PartLayouts layouts, Port port,
                 StatusDisplay* display, LinkWindow* mainWindow, Wire wire)
    : dm(host, folder.path()), panel_(makePanel(wire)), panel(*panel_),
      line(wire == Wire::InProcess ? std::make_unique<InProcessLine>(panel) : nullptr),
      link(choice, nullptr, line ? line->portMaker() : PanelLink::PortMaker()),
      codec(dm, link, state, mainWindow ? *mainWindow : window, display ? *display : status,
            std::move(layouts)),
      engine(
          state, codec, link, mainWindow ? *mainWindow : window, dialogs, progress,
          [this] { return dm.GetPanelType(); }, [this] { return link.lastErrorText(); })
{
    dm.DataModuleCreate();
    dm.SetPanelLimits(PanelModelCodes().at(modelIndex));
    dm.AddDataSet(modelIndex);
    dm.setTransferState(&state);
    // The panel takes the installation's telemanagement password and the model's code, so that it
    // accepts the program's requests.
    panel.setPassword(dm.field(u"CDSet_Kelvaro_PswTeleGestione").asString().toLatin1());
    panel.setPanelType(static_cast<std::uint8_t>(PanelModelCodes().at(modelIndex)));
    choice.timeoutMs = replyTimeoutMs;
    // Without a chosen port the name stays empty and nothing connects.
    if (port == Port::NotChosen)
        return;
    choice.name = portName();
    link.connectPort();
}

QString LinkRig::portName() const
{
    if (line)
        return InProcessLine::portName();
    // With no line the panel was made as a SimulatedPanel, whose slave path is the port.
    return static_cast<const SimulatedPanel&>(panel).slavePath();
}

bool LinkRig::run(int section, int direction, int maxTicks)
{
    engine.StartTransfer(section, direction);
    tick(maxTicks);
    // The transfer has ended when its timer has stopped.
    return !engine.Timer1().isActive();
}

void LinkRig::tick(int ticks)
{
    // Stops as soon as the timer does.
    for (int i = 0; i < ticks && engine.Timer1().isActive(); ++i)
        engine.Timer1Timer();
}

void LinkRig::serveLayoutBlockSizes()
{
    const PartLayouts layouts = configurationPartLayouts();
    // Parts from just after Status to Last are covered; a part with no layout keeps the panel's
    // size.
    for (int part = PanelParts::Status + 1; part <= PanelParts::Last; ++part)
        if (const PartLayout* layout = layouts.find(part))
            panel.setBlockSize(part, layout->blockSize);
}

} // namespace kvr::test

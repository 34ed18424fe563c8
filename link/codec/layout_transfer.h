#pragma once

namespace kvr {

class BlockBuffer;
class PanelExchange;
class TDM;
struct PartLayout;

// One block of a configuration part, exchanged and coded as its layout says.
class LayoutTransfer
{
public:
    LayoutTransfer(TDM& dm, PanelExchange& exchange, BlockBuffer& partBuffer)
        : dm_(dm), exchange_(exchange), partBuffer_(partBuffer)
    {}

    // Returns an ExchangeResult; errors of the layout's coding propagate once the part's
    // tables are restored.
    int transfer(int part, const PartLayout& layout, int block, int direction);

private:
    int write(int part, const PartLayout& layout, int block);
    int read(int part, const PartLayout& layout, int block);

    TDM& dm_;
    PanelExchange& exchange_;
    BlockBuffer& partBuffer_;
};

} // namespace kvr

#pragma once

namespace kvr {

class BlockBuffer;
class PanelExchange;
struct CodecContext;
struct PartLayout;

// One block of a configuration part, exchanged and coded as its layout says.
class LayoutTransfer
{
public:
    LayoutTransfer(CodecContext& context, PanelExchange& exchange, BlockBuffer& partBuffer)
        : context_(context), exchange_(exchange), partBuffer_(partBuffer)
    {}

    // Returns an ExchangeResult: a reply shorter than the layout's block is NoValidReply and is
    // not decoded. Errors of the layout's coding propagate once the part's tables are left as the
    // layout says; a block the encoder left at another size than the layout's is one of them.
    int transfer(int part, const PartLayout& layout, int block, int direction);
    // Runs the layout's check before a write, its tables held as for a block: a check that walks
    // the rows leaves each table on the row it was on. Then refuses two rows of one of its
    // numbered tables with one number.
    void checkBeforeWrite(const PartLayout& layout);

private:
    int write(int part, const PartLayout& layout, int block);
    int read(int part, const PartLayout& layout, int block);

    CodecContext& context_;
    PanelExchange& exchange_;
    BlockBuffer& partBuffer_;
};

} // namespace kvr

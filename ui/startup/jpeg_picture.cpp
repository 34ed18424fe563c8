#include "jpeg_picture.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace kvr::JpegPicture {

namespace {

// libjpeg's own error handler ends the process; ours jumps back to the decoder instead.
struct JumpingErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JumpingErrorManager*>(info->err)->jump, 1);
}

// A warning means damaged data (a cut-off file is padded with grey by libjpeg): the picture is
// refused as a whole rather than shown half grey.
void failOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        jumpBack(info);
}

// Kept free of objects with destructors, since an error leaves it by longjmp. The image lives in
// the caller's frame, so its state is defined after the jump.
bool decodeInto(jpeg_decompress_struct& info, JumpingErrorManager& errors, const QByteArray& jpeg,
                QImage& image)
{
    if (setjmp(errors.jump) != 0)
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull() || info.output_components != 3)
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

QImage decode(const QByteArray& jpeg)
{
    if (jpeg.isEmpty())
        return {};
    jpeg_decompress_struct info{};
    JumpingErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpBack;
    errors.base.emit_message = failOnWarning;
    QImage image;
    const bool decoded = decodeInto(info, errors, jpeg, image);
    jpeg_destroy_decompress(&info); // safe also when creation itself failed: `info` starts zeroed
    return decoded ? image : QImage();
}

} // namespace kvr::JpegPicture

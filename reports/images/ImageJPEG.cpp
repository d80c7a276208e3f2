/*
 * Decodes and encodes JPEG streams with libjpeg, one scanline at a time. Decode and Encode hand
 * the work to two free functions, which set a jump point, and any library error lands there to
 * release the library's object and return 0. The reason for a failed read travels back in a
 * separate value, which Decode turns into the error text. Rows are swapped between the library's
 * red-green-blue order and the image's blue-green-red on the way.
 */
#include "reports/images/ImageJPEG.h"

#include "reports/images/ImageRowIterator.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

// The library reports errors by a jump back into the call that started it; the functions
// that set the jump point hold no C++ object with a destructor across it.

namespace {

// The manager must stay the first member: the library hands back only a pointer to it, which
// JumpBackOnError casts to the whole structure.
struct TJpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// The library requires that its error exit does not return; its default one would end the process.
[[noreturn]] void JumpBackOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<TJpegError*>(info->err)->jump, 1);
}

// Warnings are not shown; a file that ends early is an error.
void JpegMessage(j_common_ptr info, int level)
{
    // Warnings come with level -1. Without the jump the library would supply an end marker itself
    // and fill the rest of the picture.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        JumpBackOnError(info);
}

// The standard manager is filled in first, because that call sets every handler and would undo the
// two replaced here.
void SetUpErrors(TJpegError& error)
{
    jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpBackOnError;
    error.manager.emit_message = JpegMessage;
}

enum EJpegFailure { JPEG_READ, JPEG_UNSUPPORTED, JPEG_TOO_LARGE };

// 1, or 0 with the failure.
int DecodeJpeg(FILE* file, CImage& image, EJpegFailure& failure)
{
    jpeg_decompress_struct info;
    TJpegError error;
    SetUpErrors(error);
    info.err = &error.manager;
    // Set ahead of the jump point, so that an error raised by the library counts as a damaged file
    // unless a check below says otherwise.
    failure = JPEG_READ;
    // Returns 0 when the jump point is set and 1 after an error; pixels decoded so far are then
    // dropped.
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        image.Free();
        return 0;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        failure = JPEG_UNSUPPORTED;
        jpeg_destroy_decompress(&info);
        return 0;
    }
    // Leaves one component for grey and three for the rest, hence 8 or 24 bits a pixel.
    info.out_color_space = info.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
    // Gives the output size before decompression starts, so an oversized picture is refused before
    // its memory is allocated.
    jpeg_calc_output_dimensions(&info);
    if (!CImage::IsWithinLimits(info.output_width, info.output_height, 8 * info.output_components)) {
        failure = JPEG_TOO_LARGE;
        jpeg_destroy_decompress(&info);
        return 0;
    }
    jpeg_start_decompress(&info);
    const int components = info.output_components;
    if (image.Create(static_cast<int>(info.output_width), static_cast<int>(info.output_height), 8 * components) ==
        nullptr) {
        failure = JPEG_TOO_LARGE;
        jpeg_destroy_decompress(&info);
        return 0;
    }
    if (components == 1)
        image.SetGrayPalette();
    const JDIMENSION rowBytes = info.output_width * static_cast<JDIMENSION>(components);
    // The row belongs to the library's pool and goes with the destroy call, on the error path too.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, rowBytes, 1);
    CImageRowIterator rows(image);
    rows.SetToTop();
    // The library advances output_scanline with each line read, while the iterator moves down in
    // step.
    while (info.output_scanline < info.output_height) {
        jpeg_read_scanlines(&info, row, 1);
        if (components == 3)
            CImage::SwapRedBlue(row[0], rowBytes);
        rows.SetRow(row[0], static_cast<int>(rowBytes));
        rows.NextRowDown();
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 1;
}

int EncodeJpeg(FILE* file, const CImage& image)
{
    jpeg_compress_struct info;
    TJpegError error;
    SetUpErrors(error);
    info.err = &error.manager;
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_compress(&info);
        return 0;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.GetWidth());
    info.image_height = static_cast<JDIMENSION>(image.GetHeight());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Must follow jpeg_set_defaults, which sets a quality of its own; TRUE holds the quantization
    // values to the baseline range.
    jpeg_set_quality(&info, image.GetJpegQuality(), TRUE);
    jpeg_start_compress(&info, TRUE);
    const JDIMENSION width = info.image_width;
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, 3 * width, 1);
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (JDIMENSION x = 0; x < width; ++x) {
            const DWORD pixel = image.GetPixel(static_cast<int>(x), y);
            // In an image of 8 bits or fewer the pixel is a palette index, otherwise the colour
            // itself.
            const COLORREF color = image.GetBitsPerPixel() <= 8 ? image.GetPaletteColor(static_cast<int>(pixel)) : pixel;
            row[0][3 * x] = GetRValue(color);
            row[0][3 * x + 1] = GetGValue(color);
            row[0][3 * x + 2] = GetBValue(color);
        }
        jpeg_write_scanlines(&info, row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 1;
}

} // namespace

int CImageJPEG::Decode(FILE* file)
{
    EJpegFailure failure = JPEG_READ;
    if (DecodeJpeg(file, *this, failure) != 0)
        return 1;
    if (failure == JPEG_UNSUPPORTED)
        SetLastError("Unsupported image format");
    else if (failure == JPEG_TOO_LARGE)
        SetLastError("Image too large");
    return 0;
}

int CImageJPEG::Encode(FILE* file)
{
    if (file == nullptr || !IsValid())
        return 0;
    // A write error may show only when the stream's buffer is flushed, so the encoder's success
    // alone is not enough.
    return EncodeJpeg(file, *this) != 0 && std::fflush(file) == 0 && std::ferror(file) == 0 ? 1 : 0;
}

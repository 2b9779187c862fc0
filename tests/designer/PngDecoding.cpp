/*
 * Reads a PNG file back with GDI+ through the few flat C entries declared here. DecodePng starts
 * GDI+, loads the file as a bitmap, reads its width and height, then copies each pixel as ARGB
 * into a row-by-row array. After a successful startup it always disposes the bitmap and shuts GDI+
 * down, whether or not decoding succeeded.
 */
#include "PngDecoding.h"

// The few functions of GDI+'s flat interface that decoding needs.
extern "C" {
struct GdiplusStartupInputData {
    UINT32 version;
    void* debugEventCallback;
    BOOL suppressBackgroundThread;
    BOOL suppressExternalCodecs;
};
int WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInputData* input, void* output);
void WINAPI GdiplusShutdown(ULONG_PTR token);
int WINAPI GdipCreateBitmapFromFile(const WCHAR* file, void** bitmap);
int WINAPI GdipGetImageWidth(void* image, UINT* width);
int WINAPI GdipGetImageHeight(void* image, UINT* height);
int WINAPI GdipBitmapGetPixel(void* bitmap, INT x, INT y, DWORD* argb);
int WINAPI GdipDisposeImage(void* image);
}

bool DecodePng(const std::string& path, DecodedImage& image) {
    GdiplusStartupInputData input = {1, nullptr, FALSE, FALSE};
    ULONG_PTR token = 0;
    if (GdiplusStartup(&token, &input, nullptr) != 0)
        return false;
    // Widening each byte to a WCHAR maps only plain ASCII paths correctly.
    std::wstring wide(path.begin(), path.end());
    void* bitmap = nullptr;
    bool decoded = GdipCreateBitmapFromFile(wide.c_str(), &bitmap) == 0 && bitmap != nullptr &&
                   GdipGetImageWidth(bitmap, &image.width) == 0 &&
                   GdipGetImageHeight(bitmap, &image.height) == 0;
    if (decoded) {
        image.argb.resize(static_cast<std::size_t>(image.width) * image.height);
        // Both loops stop at the first pixel GDI+ fails to return, leaving decoded false.
        for (UINT y = 0; y < image.height && decoded; ++y)
            for (UINT x = 0; x < image.width && decoded; ++x)
                decoded = GdipBitmapGetPixel(bitmap, INT(x), INT(y),
                                             &image.argb[std::size_t(y) * image.width + x]) == 0;
    }
    if (bitmap != nullptr)
        GdipDisposeImage(bitmap);
    GdiplusShutdown(token);
    return decoded;
}

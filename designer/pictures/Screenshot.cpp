/*
 * Captures a window, frame included, into an RgbImage and saves it as a PNG. With paintFirst,
 * CaptureWindow first has the window painted, by PaintNow on the calling thread or by the window's
 * own thread through PaintOtherThreadsWindowNow. It then copies the window's device context into a
 * 32-bit top-down DIB section and repacks the pixels as RGB. SaveScreenshot runs the capture,
 * encodes the image with EncodePng and writes the file.
 */
#include "Screenshot.h"

#include <fstream>

namespace {

// Another thread's window (a dialog its own modal loop runs) is painted by that thread: it
// first handles what it has queued, then paints the window and each of its controls while
// this thread waits, so the picture is taken only once everything has been drawn.
void PaintOtherThreadsWindowNow(HWND window) {
    const UINT kWait = 5000; // ms
    DWORD_PTR ignored = 0;
    // Each WM_NULL send returns once the window's thread has handled it, or after kWait if it does
    // not, so a hung thread delays the capture by at most that long per send.
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kWait, &ignored);
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kWait, &ignored);
    GdiFlush();
}

void PaintNow(HWND window) {
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
        PaintOtherThreadsWindowNow(GetAncestor(window, GA_ROOT));
        return;
    }
    HWND top = GetAncestor(window, GA_ROOT);
    if (!IsWindowVisible(top))
        ShowWindow(top, SW_SHOWNOACTIVATE);
    RedrawWindow(top, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // What the display still has to do for the window arrives as messages.
    MSG msg;
    // Handles at most 50 messages from the thread's whole queue, so a steady stream of messages
    // cannot keep the capture waiting.
    for (int round = 0; round < 50 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++round) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    GdiFlush();
}

} // namespace

bool CaptureWindow(HWND window, bool paintFirst, RgbImage& image, std::string& error) {
    if (!IsWindow(window)) {
        error = "the window no longer exists";
        return false;
    }
    if (paintFirst)
        PaintNow(window);
    RECT rect;
    GetWindowRect(window, &rect);
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // The same bounds EncodePng enforces, so a captured image can always be encoded.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "the window has no size to capture";
        return false;
    }
    HDC source = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    // Any of the three handles may be null; the copy runs only when all exist, and otherwise
    // copied stays false.
    if (source != nullptr && memory != nullptr && bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        copied = BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY) != FALSE;
        GdiFlush();
        // The bitmap is selected out before it is deleted below, because GDI does not delete a
        // bitmap still selected into a DC.
        SelectObject(memory, old);
    }
    if (copied) {
        image.width = width;
        image.height = height;
        image.pixels.resize(static_cast<std::size_t>(width) * height * 3);
        const unsigned char* from = static_cast<const unsigned char*>(bits);
        // At 32 bits per pixel each row is width * 4 bytes with no padding, so pixel p starts at p
        // * 4; a 3x2 window reads 24 bytes and writes 18.
        for (std::size_t p = 0; p < static_cast<std::size_t>(width) * height; ++p) {
            image.pixels[p * 3] = from[p * 4 + 2]; // the bitmap holds blue, green, red
            image.pixels[p * 3 + 1] = from[p * 4 + 1];
            image.pixels[p * 3 + 2] = from[p * 4];
        }
    } else {
        // On this path image keeps its earlier contents; only error changes.
        error = "the window's pixels cannot be read";
    }
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    if (memory != nullptr)
        DeleteDC(memory);
    if (source != nullptr)
        ReleaseDC(window, source);
    return copied;
}

bool SaveScreenshot(HWND window, bool paintFirst, const std::string& path, RgbImage& image,
                    std::string& error) {
    if (!CaptureWindow(window, paintFirst, image, error))
        return false;
    std::string png = EncodePng(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    file.close();
    // Checked after close, so a failure to open, write or flush shows; image still holds the
    // capture when writing fails.
    if (png.empty() || !file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

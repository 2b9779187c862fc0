/*
 * Reads a window's on-screen pixels into a WindowPicture and writes one out as a PNG through WIC.
 * CaptureWindow repaints the window and lets the paint reach the screen. It then copies the
 * window's screen rectangle into a 24-bit top-down DIB and repacks the padded rows into bgr. At
 * reads that packed buffer, and SavePng hands it unchanged to a PNG encoder frame.
 */
#include "WindowPicture.h"

#include <wincodec.h>

namespace {
// Releases the held COM pointer at scope end; operator& exposes the raw slot for out-parameters,
// so fill each holder only once.
template <typename T> struct Released {
    T* p = nullptr;
    ~Released() {
        if (p != nullptr)
            p->Release();
    }
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

// The screen shows what a window painted only once the display driver has
// passed it on: give it the messages and a moment.
void LetTheDisplayCatchUp() {
    // Five rounds of draining messages, flushing GDI and waiting 40 ms give the paint about 200 ms
    // to show.
    for (int round = 0; round < 5; ++round) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        GdiFlush();
        Sleep(40);
    }
}
} // namespace

COLORREF WindowPicture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return CLR_INVALID;
    // Rows carry no padding, so pixel (x, y) starts at (y * width + x) * 3; for width 10, pixel
    // (2, 1) starts at byte 36. Blue comes first, hence the reversed order.
    const BYTE* pixel = &bgr[(static_cast<size_t>(y) * width + x) * 3];
    return RGB(pixel[2], pixel[1], pixel[0]);
}

WindowPicture CaptureWindow(HWND window) {
    WindowPicture picture;
    RECT rect;
    if (!IsWindow(window) || !GetWindowRect(window, &rect))
        return picture;
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    LetTheDisplayCatchUp();

    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes row 0 of bits the top row of the window.
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (memory != nullptr && bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        // The copy comes from screen coordinates, so anything covering the window is captured
        // instead of it.
        if (BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY)) {
            GdiFlush();
            // DIB rows are padded to four bytes: width 10 gives 30 bytes, rounded up to 32.
            int rowBytes = (width * 3 + 3) & ~3;
            picture.width = width;
            picture.height = height;
            picture.bgr.resize(static_cast<size_t>(width) * height * 3);
            for (int y = 0; y < height; ++y)
                memcpy(&picture.bgr[static_cast<size_t>(y) * width * 3],
                       static_cast<BYTE*>(bits) + static_cast<size_t>(y) * rowBytes,
                       static_cast<size_t>(width) * 3);
        }
        // The bitmap must be deselected before DeleteObject can free it.
        SelectObject(memory, old);
    }
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    if (memory != nullptr)
        DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

bool SavePng(const WindowPicture& picture, const std::wstring& path) {
    if (picture.Empty())
        return false;
    // S_FALSE (already initialized) still counts as success and needs balancing;
    // RPC_E_CHANGED_MODE does not.
    HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool saved = false;
    {
        Released<IWICImagingFactory> factory;
        Released<IWICStream> stream;
        Released<IWICBitmapEncoder> encoder;
        Released<IWICBitmapFrameEncode> frame;
        Released<IPropertyBag2> options;
        WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
        UINT stride = static_cast<UINT>(picture.width) * 3;
        // The chain stops at the first failure. SetPixelFormat may substitute another format, and
        // the check that follows it refuses to write then, since bgr is only 24bppBGR.
        saved = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                           IID_PPV_ARGS(&factory.p))) &&
                SUCCEEDED(factory->CreateStream(&stream)) &&
                SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
                SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
                SUCCEEDED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) &&
                SUCCEEDED(encoder->CreateNewFrame(&frame, &options)) &&
                SUCCEEDED(frame->Initialize(options.p)) &&
                SUCCEEDED(frame->SetSize(static_cast<UINT>(picture.width),
                                         static_cast<UINT>(picture.height))) &&
                SUCCEEDED(frame->SetPixelFormat(&format)) &&
                IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) &&
                SUCCEEDED(frame->WritePixels(static_cast<UINT>(picture.height), stride,
                                             static_cast<UINT>(picture.bgr.size()),
                                             const_cast<BYTE*>(picture.bgr.data()))) &&
                SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
    }
    if (SUCCEEDED(init))
        CoUninitialize();
    return saved;
}

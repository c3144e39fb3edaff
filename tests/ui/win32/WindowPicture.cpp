/*
 * Saves what a window shows as a PNG. Copy reads the whole window, frame included, into 32-bit
 * pixels through GDI, and SaveWindowPicture hands them to the Windows Imaging Component to encode.
 * The pixels are read before COM is started, so a window that cannot be read leaves no COM state
 * to undo.
 */
#include "WindowPicture.h"

#include <wincodec.h>

#include <vector>

namespace {

// Releases a COM object at the end of the scope.
template <class Object>
struct Held {
    Object* object = nullptr;
    ~Held() {
        if (object != nullptr) object->Release();
    }
    // Lets a Held stand where COM wants an address to write an interface to. Nothing is released
    // here, so it is meant for an object that is still null.
    Object** operator&() { return &object; }
    Object* operator->() const { return object; }
};

bool Copy(HWND window, int& width, int& height, std::vector<BYTE>& pixels) {
    RECT frame;
    if (!GetWindowRect(window, &frame)) return false;
    width = frame.right - frame.left;
    height = frame.bottom - frame.top;
    // The window's own surface: Wine draws each window into memory of the
    // process that owns it, so this works in that process only.
    const HDC screen = GetWindowDC(window);
    const HDC copy = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ old = SelectObject(copy, bitmap);
    const bool copied = BitBlt(copy, 0, 0, width, height, screen, 0, 0, SRCCOPY) != FALSE;
    // GetDIBits needs a bitmap that is not selected into a device context, so the old one goes
    // back first.
    SelectObject(copy, old);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // Rows of 32-bit pixels need no padding: 300 by 200 pixels take 240000 bytes.
    pixels.resize(static_cast<size_t>(width) * height * 4);
    const bool read = GetDIBits(copy, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format,
                                DIB_RGB_COLORS) == height;
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return copied && read;
}

}  // namespace

bool SaveWindowPicture(HWND window, const std::wstring& path) {
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;
    if (!Copy(window, width, height, pixels)) return false;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return false;
    bool saved = false;
    {
        // The inner scope releases these interfaces before CoUninitialize runs.
        Held<IWICImagingFactory> factory;
        Held<IWICStream> stream;
        Held<IWICBitmapEncoder> encoder;
        Held<IWICBitmapFrameEncode> frame;
        // SetPixelFormat may replace this with a format the encoder supports. The pixels are not
        // converted, so a different answer counts as a failure.
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
        // The steps build on one another, and && stops at the first that fails. The frame has to
        // be committed before the encoder.
        saved =
            SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_PPV_ARGS(&factory))) &&
            SUCCEEDED(factory->CreateStream(&stream)) &&
            SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
            SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
            SUCCEEDED(encoder->Initialize(stream.object, WICBitmapEncoderNoCache)) &&
            SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
            SUCCEEDED(frame->Initialize(nullptr)) &&
            SUCCEEDED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) &&
            SUCCEEDED(frame->SetPixelFormat(&format)) &&
            IsEqualGUID(format, GUID_WICPixelFormat32bppBGR) &&
            SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), static_cast<UINT>(width) * 4,
                                         static_cast<UINT>(pixels.size()), pixels.data())) &&
            SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
    }
    CoUninitialize();
    return saved;
}

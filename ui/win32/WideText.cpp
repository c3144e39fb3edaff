#include "ui/win32/WideText.h"

#include <climits>

#include "text/Cp932Wide.h"

namespace kelvaro::ui::win32 {

namespace {
constexpr UINT kCodePage = 932;
}  // namespace

std::wstring WideFromCp932(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(kCodePage, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(kCodePage, 0, bytes.data(), size, text.data(), length);
    return text;
}

bool Cp932FromWide(std::wstring_view text, std::string& bytes) {
    std::string converted;
    if (!WideToCp932(text, converted)) return false;
    bytes = std::move(converted);
    return true;
}

std::wstring WindowTextOf(HWND handle) {
    const int length = GetWindowTextLengthW(handle);
    if (length <= 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

}  // namespace kelvaro::ui::win32

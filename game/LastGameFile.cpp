#include "game/LastGameFile.h"

#include "game/GameFileFormat.h"
#include "game/TextFile.h"

namespace kelvaro {

namespace {

constexpr size_t kNameLimit = 255;
// Enough for any first line the reader keeps, with room for dropped CR bytes.
constexpr size_t kMaxFileBytes = 64 * 1024;

}  // namespace

std::string ReadLastGameName(Platform& platform) {
    std::string bytes;
    if (!platform.ReadFile(std::string(kLastGameFileName), kMaxFileBytes, bytes)) return {};
    TextReader reader(bytes);
    std::string name;
    reader.ReadLineWithEnd(kNameLimit, name);
    return name;
}

bool WriteLastGameName(Platform& platform, std::string_view name) {
    TextWriter writer;
    writer.WriteText(name);
    return platform.WriteFile(std::string(kLastGameFileName), writer.Contents());
}

}  // namespace kelvaro

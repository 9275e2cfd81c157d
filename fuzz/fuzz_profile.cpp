// Arbitrary bytes as a profile file in the Configure folder, and as a file to
// import: the store lists it, and a load or an import takes it only when it is
// a whole state (206920 bytes) or an image only (10060 bytes), and not only
// zeros. Anything else is refused with one line and leaves the state in memory
// untouched. What was
// taken must be what the file held (the key records' VK codes aside, which
// always come from the layout), and saving it back must write the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "profiles/ProfileStore.h"

namespace {

using namespace korvex;
namespace fs = std::filesystem;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

bool isOneLine(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](char c) { return c == '\n' || c == '\0'; });
}

fs::path g_folder;
fs::path g_import;

// A state every byte of which differs from a zero file.
void fillState(SettingsImage& image, KeyAssignmentTable& table) {
    for (std::size_t i = 0; i < kImageSize; ++i) image.bytes()[i] = Byte(i * 7 + 1);
    for (std::size_t i = 0; i < kAssignmentTableSize; ++i) table.bytes()[i] = Byte(i * 11 + 3);
}

// What a load of `data` must leave in memory, starting from fillState.
void expectedAfterLoad(const std::uint8_t* data, std::size_t size, SettingsImage& image,
                       KeyAssignmentTable& table) {
    fillState(image, table);
    std::memcpy(image.bytes().data(), data, kImageSize);
    if (size == kStateFileSize) {
        std::memcpy(table.bytes().data(), data + kImageSize, kAssignmentTableSize);
        resetVkCodes(table);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = fuzz::scratchFile("Configure");
    g_import = fuzz::scratchFile("import.bin");
    fs::create_directories(g_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto image = std::make_unique<SettingsImage>();
    static auto table = std::make_unique<KeyAssignmentTable>();
    static auto wantImage = std::make_unique<SettingsImage>();
    static auto wantTable = std::make_unique<KeyAssignmentTable>();
    // A file of zeros is an empty profile (older versions made them): never loaded.
    const bool usable = (size == kStateFileSize || size == kImageSize) &&
                        std::any_of(data, data + size, [](std::uint8_t b) { return b != 0; });

    std::error_code ec;
    for (const auto& e : fs::directory_iterator(g_folder, ec)) fs::remove(e.path(), ec);
    if (!fuzz::writeScratch(g_folder / "Game.bin", data, size)) return 0;
    if (!fuzz::writeScratch(g_import, data, size)) return 0;

    ProfileStore store(g_folder);
    store.Refresh();
    check(store.profiles().size() == 1 && store.profiles()[0].name == "Game");

    // Load from the profile.
    fillState(*image, *table);
    ProfileResult loaded = store.LoadProfile(0, *image, *table);
    check(loaded.ok == usable);
    check(isOneLine(loaded.line()));
    if (usable) {
        expectedAfterLoad(data, size, *wantImage, *wantTable);
    } else {
        fillState(*wantImage, *wantTable);
    }
    check(*image == *wantImage && *table == *wantTable);

    // Import the same bytes as a new profile.
    fillState(*image, *table);
    ProfileResult imported = store.ImportProfile(g_import, "Imported", *image, *table);
    check(imported.ok == usable);
    check(isOneLine(imported.line()));
    check(*image == *wantImage && *table == *wantTable);
    check(store.find("Imported").has_value() == usable);

    if (usable) {
        // Saved back, the profile holds exactly the state in memory.
        const auto index = store.find("Game");
        check(index.has_value());
        check(store.SaveProfile(*index, *image, *table).ok);
        const auto bytes = encodeStateFile(*image, *table);
        const ReadFileResult back = readFileBounded(g_folder / "Game.bin", kStateFileSize + 1);
        check(back.ok && back.bytes == bytes);
    }
    return 0;
}

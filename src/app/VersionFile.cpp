#include "app/VersionFile.h"

#include <array>
#include <fstream>

namespace korvex {

FileVersion parseVersionFile(std::span<const Byte> bytes) {
    FileVersion v;
    // The digit minus '0', kept as a byte (a byte below '0' wraps around);
    // only bytes that exist are used.
    if (bytes.size() > 5) v.major = static_cast<Byte>(bytes[5] - 0x30);
    if (bytes.size() > 7) v.minor = static_cast<Byte>(bytes[7] - 0x30);
    return v;
}

FileVersion readVersionFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::array<Byte, 12> buf{};
    in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(buf.size()));
    return parseVersionFile(std::span<const Byte>(buf.data(), static_cast<std::size_t>(in.gcount())));
}

bool isNewerThan(FileVersion file, const FirmwareVersion& keyboard) {
    return file.major > keyboard.major() || (file.major == keyboard.major() && file.minor > keyboard.minor());
}

}  // namespace korvex

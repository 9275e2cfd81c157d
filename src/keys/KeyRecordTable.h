#pragma once
// Translation from Windows virtual-key codes (what the host reports and what the
// assignment records store) to the keyboard's own device codes and to the names
// shown in the key editor. Built once at compile time; read-only afterwards.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvex {

struct KeyRecord {
    std::uint8_t vkCode = 0;
    // HID Keyboard/Keypad usage, the low byte of a Consumer usage for media
    // keys, or a vendor code for mouse functions; 0 when the code has none.
    std::uint8_t deviceCode = 0;
    // Most names end in one blank: combination texts are plain concatenations
    // and rely on it. The stored name field holds at most 99 units and a
    // terminator, which every name here respects.
    std::u16string_view name;
};

inline constexpr std::size_t kKeyRecordCount = 256;
inline constexpr std::size_t kKeyNameCapacity = 100;

using KeyRecordTable = std::array<KeyRecord, kKeyRecordCount>;

namespace detail {

inline constexpr std::array<std::u16string_view, 26> kLetterNames = {
    u"A ", u"B ", u"C ", u"D ", u"E ", u"F ", u"G ", u"H ", u"I ", u"J ", u"K ", u"L ", u"M ",
    u"N ", u"O ", u"P ", u"Q ", u"R ", u"S ", u"T ", u"U ", u"V ", u"W ", u"X ", u"Y ", u"Z "};
inline constexpr std::array<std::u16string_view, 9> kDigitNames = {u"1 ", u"2 ", u"3 ", u"4 ", u"5 ",
                                                                   u"6 ", u"7 ", u"8 ", u"9 "};
inline constexpr std::array<std::u16string_view, 12> kFunctionKeyNames = {
    u"F1 ", u"F2 ", u"F3 ", u"F4 ", u"F5 ", u"F6 ", u"F7 ", u"F8 ", u"F9 ", u"F10 ", u"F11 ", u"F12 "};
inline constexpr std::array<std::u16string_view, 10> kKeypadDigitNames = {
    u"0-num ", u"1-num ", u"2-num ", u"3-num ", u"4-num ",
    u"5-num ", u"6-num ", u"7-num ", u"8-num ", u"9-num "};

// Codes that follow no run: VK code, device code, name.
inline constexpr std::array<KeyRecord, 51> kNamedKeys = {{
    {8, 42, u"Back "},         {9, 43, u"Tab "},          {13, 40, u"Enter "},    {19, 72, u"Pause "},
    {20, 57, u"Caps "},        {27, 41, u"Esc "},         {32, 44, u"Space "},    {33, 75, u"PgUp "},
    {34, 78, u"PgDn "},        {35, 77, u"End "},         {36, 74, u"Home "},     {37, 80, u"Left "},
    {38, 82, u"Up "},          {39, 79, u"Right "},       {40, 81, u"Down "},     {44, 70, u"Prscr "},
    {45, 73, u"Inst "},        {46, 76, u"Del "},         {91, 227, u"LWin "},    {92, 231, u"RWin "},
    {93, 101, u"Apps "},       {106, 85, u"* "},          {107, 87, u"+ "},       {108, 88, u"Enter "},
    {109, 86, u"- "},          {110, 99, u". "},          {111, 84, u"/ "},       {144, 83, u"Num "},
    {145, 71, u"Scrol "},      {160, 225, u"LShift "},    {161, 229, u"RShift "}, {162, 224, u"LCtrl "},
    {163, 228, u"RCtrl "},     {164, 226, u"LAlt "},      {165, 230, u"RAlt "},   {174, 234, u"Volume DOWN "},
    {175, 233, u"Volume UP "}, {179, 205, u"Play/Pause"}, {181, 131, u"Media "},  {186, 51, u"; "},
    {187, 46, u"= "},          {188, 54, u", "},          {189, 45, u"- "},       {190, 55, u". "},
    {191, 56, u"/ "},          {192, 53, u"` "},          {219, 47, u"[ "},       {220, 50, u"\\ "},
    {221, 48, u"] "},          {222, 52, u"' "},          {226, 100, u"\\ "},
}};

// Mouse functions stand for no Windows key; their device code is the code itself.
inline constexpr std::array<KeyRecord, 10> kMouseKeys = {{
    {240, 240, u"MsLB"},
    {241, 241, u"MsRB"},
    {242, 242, u"MsMB"},
    {243, 243, u""},
    {244, 244, u""},
    {245, 245, u"Mouse Pointer Right"},
    {246, 246, u"Mouse Pointer Up"},
    {247, 247, u"Mouse pointer Down"},
    {248, 248, u"Mouse Wheel Up"},
    {249, 249, u"Mouse Wheel Down"},
}};

}  // namespace detail

constexpr KeyRecordTable buildKeyRecordTable() {
    KeyRecordTable t{};
    for (std::size_t vk = 0; vk < t.size(); ++vk) t[vk] = {static_cast<std::uint8_t>(vk), 0, u""};
    auto set = [&t](unsigned vk, unsigned device, std::u16string_view name) {
        t[vk].deviceCode = static_cast<std::uint8_t>(device);
        t[vk].name = name;
    };
    for (unsigned vk = 65; vk <= 90; ++vk) set(vk, vk - 61, detail::kLetterNames[vk - 65]);
    for (unsigned vk = 49; vk <= 57; ++vk) set(vk, vk - 19, detail::kDigitNames[vk - 49]);
    set(48, 39, u"0");
    for (unsigned vk = 112; vk <= 123; ++vk) set(vk, vk - 54, detail::kFunctionKeyNames[vk - 112]);
    set(96, 98, detail::kKeypadDigitNames[0]);
    for (unsigned vk = 97; vk <= 105; ++vk) set(vk, vk - 8, detail::kKeypadDigitNames[vk - 96]);
    for (const KeyRecord& r : detail::kNamedKeys) set(r.vkCode, r.deviceCode, r.name);
    for (const KeyRecord& r : detail::kMouseKeys) set(r.vkCode, r.deviceCode, r.name);
    return t;
}

inline constexpr KeyRecordTable kKeyRecords = buildKeyRecordTable();

// Name of a VK code as the editor shows it; empty for codes without a name.
constexpr std::u16string_view keyName(std::uint8_t vk) {
    return kKeyRecords[vk].name;
}
// The byte the keyboard expects in its key map for a VK code; 0 when it has none.
constexpr std::uint8_t deviceCode(std::uint8_t vk) {
    return kKeyRecords[vk].deviceCode;
}

}  // namespace korvex

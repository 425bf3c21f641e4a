// The saved equipment is JSON text read back from the store. Whatever the text, reading it never crashes;
// what reads as a save writes back as a text that reads as the very same records, and writing those
// again gives the same text byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "persistence/equip_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ParsedEquipSave first = parseEquipSave(text);
    if (!first.readable) return 0;
    const std::string written = equipSaveJson(first.data);
    const ParsedEquipSave second = parseEquipSave(written);
    if (!second.readable || second.malformed != 0 || equipSaveJson(second.data) != written) {
        std::fprintf(stderr, "equip_save: the text written back does not read as the same save: %s\n",
                     written.c_str());
        std::abort();
    }
    return 0;
}

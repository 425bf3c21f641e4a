// The preference store file is the player's whole progress, read from disk at start-up. Whatever its
// bytes, opening it either gives a working store or throws std::runtime_error; a file it cannot read is
// moved aside byte for byte, never overwritten; and an opened store keeps what it is given.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/log.h"
#include "platform/pref_store.h"

namespace {

namespace fs = std::filesystem;

// The run's setup: a private folder in memory (/dev/shm, else the temporary folder: every store write is
// synced to disk), emptied after every input and removed at exit or on a fault; and a silent log (every
// store moved aside logs a warning).
class Session {
public:
    Session() {
        platform::setLogSink([](platform::LogLevel, const std::string&) {});
        std::error_code ec;
        const fs::path parent = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                                    ? fs::path("/dev/shm")
                                    : fs::temp_directory_path();
        std::string pattern = (parent / "duelrun-pref-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("pref_store: cannot create a temporary folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~Session() { remove(); }
    void remove() const {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    void empty() const {
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(path_, ec))
            fs::remove_all(entry.path(), ec);
    }

private:
    fs::path path_;
};

const Session& session() {
    static const Session instance;
    return instance;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "pref_store: %s\n", what.c_str());
    session().remove();
    std::abort();
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True when the folder holds a file kept aside from the store with exactly these bytes.
bool keptAside(const fs::path& folder, const std::string& bytes) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("duelrun.db.unreadable-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal") && contentOf(entry.path()) == bytes) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = session().path();

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fs::path file = folder / "duelrun.db";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) fail("cannot write the input file");
    }

    std::unique_ptr<platform::SqlitePrefStore> store;
    try {
        store = std::make_unique<platform::SqlitePrefStore>(file.string());
    } catch (const std::runtime_error&) {
        // A refusal: the player's bytes must still be there, in place or kept aside.
        if (!bytes.empty() && contentOf(file) != bytes && !keptAside(folder, bytes))
            fail("a store that could not be opened neither left the file as it was nor kept it aside");
        session().empty();
        return 0;
    }
    if (!store->movedAside().empty() && contentOf(store->movedAside()) != bytes)
        fail("the file moved aside does not hold the unreadable bytes");

    // Saving twice under one key reads back the second value, and survives closing and opening again.
    try {
        store->setInt("fuzz.key", 1);
        store->setInt("fuzz.key", 424242);
        if (store->getInt("fuzz.key", -1) != 424242)
            fail("an opened store does not read back the value just written");
        store.reset();
        if (platform::SqlitePrefStore(file.string()).getInt("fuzz.key", -1) != 424242)
            fail("an opened store lost the value written before closing");
    } catch (const std::exception& e) {
        fail(std::string("an opened store cannot keep a value: ") + e.what());
    }

    session().empty();
    return 0;
}

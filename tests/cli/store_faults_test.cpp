// Stores the driver meets that it did not write: entries of a kind the game cannot read, a store path that
// is a folder, and a disk that is full.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/driver.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and a way to run a script against a store in it. A
// test can call drive several times to close a store and open it again.
class StoreFaultsTest : public ::testing::Test {
protected:
    // The process id and the test name together keep test processes running side by side out of
    // each other's folders.
    StoreFaultsTest()
        : dir(fs::temp_directory_path() / ("duelrun_store_faults_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Process ids are reused, so a folder left by a killed run could still be here; remove_all
        // accepts a path that does not exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~StoreFaultsTest() override { fs::remove_all(dir); }

    // Returns the driver's exit status and leaves in out and err the text of this call alone. The
    // driver is local, so it is gone before the test touches the files itself.
    int drive(const std::string& dataDir, const std::string& script) {
        out.str("");
        err.str("");
        cli::Driver driver({1, dataDir}, out, err);
        std::istringstream in(script);
        return driver.run(in);
    }

    fs::path dir;
    std::ostringstream out, err;
};

TEST_F(StoreFaultsTest, EntriesTheGameCannotReadAreNamedNotShownAsEmptyText) {
    const std::string data = (dir / "data").string();
    // The first run creates the database and its prefs table, which the inserts below need.
    ASSERT_EQ(drive(data, "start\n"), 0) << err.str();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data + "/duelrun.db").c_str(), &db), SQLITE_OK);
    // The value of wide is 2 to the power 40, far above the 32-bit maximum of 2147483647, though
    // its kind is the same 0 as that of fine. odd has a kind the game does not know.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs(key, kind, ivalue) VALUES('wide', 0, 1099511627776);"
                           "INSERT INTO prefs(key, kind, tvalue) VALUES('odd', 7, 'x');"
                           "INSERT INTO prefs(key, kind, ivalue) VALUES('fine', 0, 5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the driver opens the same file again.
    sqlite3_close(db);

    EXPECT_EQ(drive(data, "start\npref wide\npref odd\npref fine\n"), 1);
    EXPECT_EQ(
        err.str(),
        "error: 2: the entry \"wide\" is neither a 32-bit integer, a real nor a text; the game reads it "
        "as missing\n"
        "error: 3: the entry \"odd\" is neither a 32-bit integer, a real nor a text; the game reads it "
        "as missing\n");
    EXPECT_EQ(out.str(), "5\n");
}

TEST_F(StoreFaultsTest, AStorePathThatIsAFolderSaysSo) {
    // Puts a folder at the very path where the driver expects its database file.
    fs::create_directories(dir / "duelrun.db");
    EXPECT_EQ(drive(dir.string(), "start\n"), 1);
    EXPECT_EQ(err.str(), "duelrun-cli: the preference store " + (dir / "duelrun.db").string() +
                             " is a folder, not a file (move the folder away, or choose another folder with "
                             "--data-dir)\n");
}

// A full disk is made in a private mount namespace: a 256 KiB memory file system holding a store, filled
// up before the store is opened again. Where namespaces are not allowed the test is skipped.
TEST_F(StoreFaultsTest, AnExistingStoreOnAFullDiskBlamesTheFullDisk) {
    const fs::path mount = dir / "disk";
    fs::create_directories(mount);
    const std::string data = (mount / "data").string();
    // The built program runs as a separate process, because a mount made inside the private
    // namespace is not visible to this one.
    const std::string cli = DUELRUN_CLI_EXE;
    // Status 77 marks a refused mount. dd asks for 400 KiB on a 256 KiB disk and is meant to run
    // out of room, so a semicolon follows it and its failure does not end the script. The last
    // error text goes to a folder outside the full disk.
    const std::string inner = "mount -t tmpfs -o size=256k tmpfs " + mount.string() + " || exit 77; " +
                              "printf 'start\\n' | " + cli + " --data-dir " + data + " || exit 78; " +
                              "dd if=/dev/zero of=" + mount.string() + "/fill bs=4k count=100 2>/dev/null; " +
                              "printf 'start\\n' | " + cli + " --data-dir " + data + " 2>" +
                              (dir / "err").string();
    // -r maps the user to root inside the namespace, which mounting needs; -m makes the mount
    // private, so it disappears with the shell and the folder can be removed afterwards.
    const std::string command = "unshare -rm sh -c \"" + inner + "\" >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not an exit code; a shell ended by a signal counts as -1.
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // 127 is the shell's answer when unshare is not installed. When unshare itself fails, the last
    // command does not run and err is not created.
    if (status == 77 || status == 127 || status == -1 || !fs::exists(dir / "err")) {
        GTEST_SKIP() << "no private mount namespace here";
    }
    ASSERT_NE(status, 78) << "the first store could not be made";
    std::ifstream in(dir / "err");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.str().find("the disk is full (free some disk space and try again)"), std::string::npos)
        << text.str();
}

}  // namespace

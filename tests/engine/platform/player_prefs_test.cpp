/*
 * Checks that stored preferences survive reopening, damage, failing writes, a second writer and a
 * killed process. PlayerPrefs is static and answers reads from memory while changes go to an
 * SQLite file, so a value read straight after a set proves nothing about the file; tests therefore
 * close and reopen the store, or look at the file through a separate connection. The fixture gives
 * each test its own folder and ends by switching to the memory store. Failures are caused by
 * putting files or links where the store or its folder belongs, and are observed through warning
 * counts, the count of unsaved changes and the listener.
 */
#include "engine/platform/player_prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs_database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// mkdtemp fills in the X characters within the string, which then names the new folder.
std::string MakeTempDir() {
  std::string pattern = testing::TempDir() + "prefs-XXXXXX";
  EXPECT_NE(mkdtemp(pattern.data()), nullptr);
  return pattern;
}

// Truncating matters when damaged bytes are written back over a store. The folder must exist
// already, as a stream creates files but no folders.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A missing file reads as an empty string, the same as an empty file.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs SQL on a store file behind the store's back, as another program would.
void RunSql(const std::string& path, const char* sql) {
  // Opening creates the file if there is none, which is how the foreign databases below are made.
  // The connection is closed at the end so that it holds no lock when the store opens the file.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // The message stays null on success, and sqlite3_free accepts null.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Matches by name, so it also finds a link whose target does not exist. The folder must exist,
// since the iterator throws otherwise.
std::vector<std::string> CorruptCopies(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) found.push_back(entry.path().string());
  }
  return found;
}

// Plain == would call 0.0 and -0.0 equal, and a lost sign would pass unnoticed.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

class PlayerPrefsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MakeTempDir();
    // Neither of these two folder levels is created here, so opening the store has to make them.
    dir = root + "/data/tessaro";
    path = dir + "/prefs.db";
  }
  void TearDown() override {
    // The store leaves the file before its folder is deleted, and the next test starts without
    // this test's values.
    PlayerPrefs::UseMemory();
    // The read-only test leaves the folder at 0555, in which its files could not be deleted.
    chmod(dir.c_str(), 0755);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // Makes the following reads come from the file. The check in the middle shows that closing
  // really forgot the values in memory; without it, a store that wrote nothing could still pass. A
  // failed ASSERT here leaves this helper, not the calling test.
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Open(path));
  }

  std::string root;
  std::string dir;
  std::string path;
};

// These are values that a careless text or number conversion would change: the sign of zero, the
// smallest denormal, the infinities, and 0.1f, which has no exact decimal of a few digits.
// 16777217 is 2^24 + 1, which a float cannot hold, so the stored value is 16777216.
const float kFloats[] = {0.1f,
                         -0.0f,
                         3.14159274f,
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(),
                         -std::numeric_limits<float>::lowest(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN(),
                         16777217.f};
const int kInts[] = {0, 1, -1, INT_MAX, INT_MIN, 1234567};

// Covers an empty key, quotes and SQL text that must stay plain data, several scripts, and a long
// value. The two strings with zero bytes give their lengths, 10 and 5, because the constructor
// would otherwise stop at the first zero.
std::vector<std::pair<std::string, std::string>> Strings() {
  return {{"", ""},
          {"TessaroGameData", "<Root><Hex r=\"0\" c='1'/></Root>"},
          {"it's \"quoted\"; DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
          {"userlanguage", "日本語 — Ελληνικά — العربية 🎲"},
          {"ключ — 鍵 — 🎲", "unicode key"},
          {std::string("nul\0inside", 10), std::string("a\0b\0c", 5)},
          {"long", std::string(200000, 'x')}};
}

TEST_F(PlayerPrefsFileTest, EveryTypeRoundTripsExactlyThroughTheFile) {
  ASSERT_TRUE(PlayerPrefs::Open(path));  // makes data/tessaro on the way
  for (std::size_t i = 0; i < std::size(kInts); ++i) PlayerPrefs::SetInt("int" + std::to_string(i), kInts[i]);
  for (std::size_t i = 0; i < std::size(kFloats); ++i) PlayerPrefs::SetFloat("float" + std::to_string(i), kFloats[i]);
  for (const auto& [key, value] : Strings()) PlayerPrefs::SetString(key, value);

  // The first pass reads what memory holds and the second what came back from the file, with the
  // same expectations for both.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "before reopening" : "after reopening");
    for (std::size_t i = 0; i < std::size(kInts); ++i) {
      EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 99), kInts[i]);
    }
    for (std::size_t i = 0; i < std::size(kFloats); ++i) {
      const float got = PlayerPrefs::GetFloat("float" + std::to_string(i), 99.f);
      // NaN has many bit patterns, so any NaN is accepted for it; every other value must match bit
      // for bit.
      EXPECT_TRUE(SameBits(got, kFloats[i]) || (std::isnan(got) && std::isnan(kFloats[i])))
          << i << ": " << got << " != " << kFloats[i];
    }
    for (const auto& [key, value] : Strings()) {
      EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
      EXPECT_EQ(PlayerPrefs::GetString(key, "missing"), value) << key;
    }
    if (pass == 0) Reopen();
  }
  // The sizes add up to 6 + 10 + 7 = 23, so no key replaced another and no extra row was stored.
  EXPECT_EQ(PlayerPrefs::All().size(), std::size(kInts) + std::size(kFloats) + Strings().size());
}

TEST_F(PlayerPrefsFileTest, AllIsSortedByKeyWithValuesAsText) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetString("c", "three");
  PlayerPrefs::SetFloat("b", 0.1f);
  PlayerPrefs::SetInt("a", -42);
  PlayerPrefs::SetInt("B", 7);
  Reopen();
  const std::vector<PlayerPrefs::Entry> all = PlayerPrefs::All();
  ASSERT_EQ(all.size(), 4u);
  // Keys sort by byte value, so the capital B (66) comes before the small a (97).
  EXPECT_EQ(all[0].key, "B");
  EXPECT_EQ(all[1].key, "a");
  EXPECT_EQ(all[1].type, PlayerPrefs::Type::Int);
  EXPECT_EQ(all[1].value, "-42");
  EXPECT_EQ(all[2].key, "b");
  EXPECT_EQ(all[2].type, PlayerPrefs::Type::Float);
  // The text is parsed back instead of compared, because what counts is that it has enough digits
  // to give the same float, not how it is written.
  float parsed = 0;
  std::from_chars(all[2].value.data(), all[2].value.data() + all[2].value.size(), parsed);
  EXPECT_TRUE(SameBits(parsed, 0.1f)) << all[2].value;
  EXPECT_EQ(all[3].key, "c");
  EXPECT_EQ(all[3].type, PlayerPrefs::Type::String);
  EXPECT_EQ(all[3].value, "three");
}

TEST_F(PlayerPrefsFileTest, AKeyOfAnotherTypeReadsAsTheDefault) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("i", 5);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "7");
  // Each key is read with the two getters that do not match its type. Nothing is converted: the
  // string "7" is not the integer 7, and the integer 5 is not 5.0.
  for (const char* key : {"i", "f", "s"}) {
    SCOPED_TRACE(key);
    const std::string k = key;
    if (k != "i") {
      EXPECT_EQ(PlayerPrefs::GetInt(k, -9), -9);
    }
    if (k != "f") {
      EXPECT_EQ(PlayerPrefs::GetFloat(k, -9.f), -9.f);
    }
    if (k != "s") {
      EXPECT_EQ(PlayerPrefs::GetString(k, "dflt"), "dflt");
    }
  }
  // Overwriting with another type replaces the value and its type, also on disk.
  PlayerPrefs::SetString("i", "now text");
  PlayerPrefs::SetInt("f", 3);
  Reopen();
  // The string replaced the integer under the same key, so the integer getter falls back to its
  // default; the old 5 must not remain beside it.
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
  EXPECT_EQ(PlayerPrefs::GetFloat("f", -1.f), -1.f);
  EXPECT_EQ(PlayerPrefs::GetInt("f"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "7");
}

TEST_F(PlayerPrefsFileTest, ABatchWritesItsChangesTogetherWhenTheLastOneEnds) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("kept", 1);
  // What another connection finds in the file.
  auto onDisk = [&] {
    PrefsValues values;
    const auto reader = PrefsDatabase::Open(path, values);
    EXPECT_NE(reader, nullptr);
    return values;
  };
  {
    const PlayerPrefs::Batch batch;
    PlayerPrefs::DeleteKey("kept");
    PlayerPrefs::SetString("a", "x");
    {
      // Batches nest, and the changes wait for the outermost one to end.
      const PlayerPrefs::Batch inner;
      PlayerPrefs::SetInt("b", 2);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2) << "read back at once";
    const PrefsValues held = onDisk();
    // The delete is held back as well as the sets, so the file still has the old key and neither
    // of the new ones.
    EXPECT_EQ(held.count("kept"), 1u);
    EXPECT_EQ(held.count("a"), 0u);
    EXPECT_EQ(held.count("b"), 0u) << "an inner batch ending writes nothing yet";
  }
  const PrefsValues written = onDisk();
  EXPECT_EQ(written.count("kept"), 0u);
  EXPECT_EQ(written.count("a"), 1u);
  EXPECT_EQ(written.count("b"), 1u);
  EXPECT_EQ(PlayerPrefs::unsavedChanges(), 0);

  // A store closed inside a batch still writes what it held.
  {
    const PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("c", 3);
    // The batch object outlives the store here, so its destructor runs after the close and has
    // nothing left to write.
    PlayerPrefs::Close();
  }
  EXPECT_EQ(onDisk().count("c"), 1u);
}

TEST_F(PlayerPrefsFileTest, DeletesReachTheFile) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetString("c", "3");
  PlayerPrefs::DeleteKey("b");
  // Deleting a key that does not exist changes nothing and is no error.
  PlayerPrefs::DeleteKey("never-there");
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  Reopen();
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetString("c"), "3");
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(PlayerPrefs::All().empty());
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_TRUE(PlayerPrefs::All().empty());
  // The store is still usable after DeleteAll.
  PlayerPrefs::SetInt("a", 4);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
}

// Two copies of the game on one store, each working from what it read when it opened: the
// one that read less must not lower a larger value the other wrote since.
TEST_F(PlayerPrefsFileTest, RaisingAnIntegerNeverLowersWhatTheFileHolds) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("best", 100);
  PlayerPrefs::SetString("text", "not a number");
  // Filled once when the second connection opens. It is not updated later, which is what makes
  // that connection the one with old knowledge.
  PrefsValues otherRead;
  std::unique_ptr<PrefsDatabase> other = PrefsDatabase::Open(path, otherRead);
  ASSERT_NE(other, nullptr);

  PlayerPrefs::RaiseInt("best", 11390);
  // The result says that the statement worked, not that the value changed: 1480 is below the 11390
  // already in the file, which stays.
  ASSERT_TRUE(other->PutLarger("best", 1480));
  // Going through the store, 50 is below the known 11390, so neither memory nor the file moves.
  PlayerPrefs::RaiseInt("best", 50);
  EXPECT_EQ(PlayerPrefs::GetInt("best"), 11390) << "nor in memory";
  ASSERT_TRUE(other->PutLarger("text", 7));
  // A missing key takes the number as it is, even a negative one; it is not compared with a
  // default of 0.
  ASSERT_TRUE(other->PutLarger("new", -3));
  // The second connection is closed first, so the store is then alone on the file.
  other.reset();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("best"), 11390);
  EXPECT_EQ(PlayerPrefs::GetInt("text", -1), 7) << "a value of another type is replaced";
  EXPECT_EQ(PlayerPrefs::GetInt("new"), -3);
  PlayerPrefs::RaiseInt("best", 20000);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("best"), 20000);
}

TEST_F(PlayerPrefsFileTest, AStoreLinkingOutOfItsFolderIsMovedAsideNotFollowed) {
  fs::create_directories(dir);
  fs::create_directories(root + "/elsewhere");
  // SQLite takes an empty file as a new database, so the link that is allowed leads to something
  // it can fill.
  WriteBytes(dir + "/inside.db", "");
  struct Case {
    const char* name;
    std::string target;
    bool followed;
  };
  const Case cases[] = {
      {"a dangling link out", root + "/elsewhere/made.db", false},
      {"a link to a file out", root + "/elsewhere/there.db", false},
      {"a relative link climbing out", "../../elsewhere/up.db", false},
      {"a link within the folder", "inside.db", true},
  };
  WriteBytes(root + "/elsewhere/there.db", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies left by the previous case are removed so that the count below is 0 or 1 for this case
    // alone.
    for (const std::string& aside : CorruptCopies(dir)) fs::remove(aside);
    // Removing a link deletes the link and not its target, so the files outside stay for the
    // checks at the end.
    fs::remove(path);
    fs::create_symlink(c.target, path);
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Close();
    // A link within the folder stays in use. The others have been renamed away, and a regular file
    // now stands at the path.
    EXPECT_EQ(fs::is_symlink(path), c.followed);
    EXPECT_EQ(CorruptCopies(dir).size(), c.followed ? 0u : 1u) << "the link itself is kept aside";
  }
  EXPECT_FALSE(fs::exists(root + "/elsewhere/made.db"));
  EXPECT_FALSE(fs::exists(root + "/elsewhere/up.db"));
  EXPECT_EQ(fs::file_size(root + "/elsewhere/there.db"), 0u) << "never written";
}

// The maker is a plain function pointer, which works because the lambdas below capture nothing and
// take the path as an argument.
struct CorruptCase {
  const char* name;
  void (*make)(const std::string& path);
};

// Closing at the end leaves a complete file that nothing has open, which the callers can then
// change byte by byte.
void MakeValidStore(const std::string& path, int entries) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  for (int i = 0; i < entries; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(300, 'v'));
  PlayerPrefs::Close();
}

// The cases fail at different depths. The first two are not SQLite files at all; the next two are
// sound databases, one without the prefs table and one whose prefs table lacks the type column;
// the last two are real stores with bytes changed.
const CorruptCase kCorruptCases[] = {
    {"garbage bytes", [](const std::string& p) { WriteBytes(p, std::string(5000, '\x5a') + "not a database"); }},
    {"text file", [](const std::string& p) { WriteBytes(p, "Sound=1\nMusic=0\n"); }},
    {"foreign database", [](const std::string& p) { RunSql(p, "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"other columns", [](const std::string& p) { RunSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)"); }},
    {"damaged page",
     [](const std::string& p) {
       // Sixty values of 300 bytes are over 18000 bytes, so the data spreads across several pages.
       MakeValidStore(p, 60);
       std::string bytes = ReadBytes(p);
       ASSERT_GT(bytes.size(), 3u * 4096);
       // Bytes 4096 to 8191 are the second page. The first page with the header stays intact, so
       // the damage shows when the contents are read rather than at the header.
       for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xff);
       WriteBytes(p, bytes);
     }},
    {"damaged header",
     [](const std::string& p) {
       MakeValidStore(p, 5);
       std::string bytes = ReadBytes(p);
       // The replacement has 16 characters like the signature it overwrites, so everything after
       // it keeps its place.
       bytes.replace(0, 16, "SQLite format 9!");
       WriteBytes(p, bytes);
     }},
};

TEST_F(PlayerPrefsFileTest, UnreadableFilesAreMovedAsideAndReplacedByAFreshStore) {
  for (const CorruptCase& c : kCorruptCases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty folder, otherwise the copy kept by the previous case would be
    // counted too.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(path);
    // Taken before opening, since the path holds a new store afterwards. The copy set aside must
    // equal it byte for byte, so the player's data could still be recovered.
    const std::string original = ReadBytes(path);
    const int warnings = Log::Count(LogLevel::Warning);

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_GT(Log::Count(LogLevel::Warning), warnings);
    EXPECT_TRUE(PlayerPrefs::All().empty());
    const std::vector<std::string> copies = CorruptCopies(dir);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), original);

    PlayerPrefs::SetInt("a", 11);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 11);
    // The fresh store opens normally the second time; another copy would mean that it had been
    // rejected as well.
    EXPECT_EQ(CorruptCopies(dir).size(), 1u);
  }
}

TEST_F(PlayerPrefsFileTest, RowsItCannotReadAreSkippedAndTheRestIsKept) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("good", 1);
  PlayerPrefs::SetString("also good", "x");
  PlayerPrefs::Close();
  // Three kinds of bad row: a type number that is not known, a number above the int limit of
  // 2147483647, and text in a row whose type calls for an integer.
  RunSql(path,
         "INSERT INTO prefs VALUES('future type', 9, 'x');"
         "INSERT INTO prefs VALUES('too big', 0, 99999999999);"
         "INSERT INTO prefs VALUES('int as text', 0, 'seven');");
  const int warnings = Log::Count(LogLevel::Warning);
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // One warning covers all three rows, and single bad rows are no reason to set the whole file
  // aside.
  EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
  EXPECT_TRUE(CorruptCopies(dir).empty());
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("also good"), "x");
  EXPECT_FALSE(PlayerPrefs::HasKey("future type"));
  EXPECT_FALSE(PlayerPrefs::HasKey("too big"));
  EXPECT_FALSE(PlayerPrefs::HasKey("int as text"));
}

TEST_F(PlayerPrefsFileTest, AStoreThatCannotBeOpenedLivesInMemory) {
  fs::create_directories(root);
  // A regular file takes the name of the parent folder, so the folders cannot be created, even by
  // root.
  WriteBytes(root + "/data", "a regular file where the folder should be");
  const int warnings = Log::Count(LogLevel::Warning);
  EXPECT_FALSE(PlayerPrefs::Open(path));
  EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
  // An empty path is how a caller can tell that the store lives in memory.
  EXPECT_EQ(PlayerPrefs::path(), "");
  PlayerPrefs::SetInt("a", 3);
  PlayerPrefs::SetString("b", "kept");
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("b"), "kept");
}

// A folder in the store's way at launch: the run plays from memory, keeps its changes, says
// so, and writes them over what the file holds once the file opens at a later save.
TEST_F(PlayerPrefsFileTest, AStoreThatCouldNotOpenIsTriedAgainAtEachSave) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("kept", 7);
  PlayerPrefs::SetInt("best", 900);
  PlayerPrefs::SetString("gone", "soon");
  PlayerPrefs::SetInt("changed", 1);
  PlayerPrefs::Close();
  // The real store is kept intact under another name so that it can come back later, while a
  // regular file blocks the path.
  fs::rename(dir, dir + ".away");
  WriteBytes(dir, "in the way");

  int told = 0;
  PlayerPrefs::SetSavingFailsListener([&] { ++told; });
  EXPECT_FALSE(PlayerPrefs::Open(path));
  EXPECT_TRUE(PlayerPrefs::savingFails());
  // Open itself tells the listener, so it has to be set before the call.
  EXPECT_EQ(told, 1);
  PlayerPrefs::SetInt("changed", 2);
  PlayerPrefs::SetString("new", "x");
  // Memory does not know the 900 in the file, so 300 looks like an increase for now. The change
  // must be remembered as a raise, not as a plain set, or it would overwrite 900 with 300 later.
  PlayerPrefs::RaiseInt("best", 300);
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::savingFails()) << "still in the way";
  EXPECT_EQ(told, 1) << "told once, not at every change or save";

  fs::remove(dir);
  fs::rename(dir + ".away", dir);
  // This save opens the file, reads it and applies the held changes on top: "changed" becomes 2,
  // "new" is added, "gone" is deleted, and max(900, 300) leaves "best" at 900.
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::savingFails());
  EXPECT_EQ(PlayerPrefs::path(), path);
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7) << "what the file held is read";
  EXPECT_EQ(PlayerPrefs::GetInt("best"), 900);
  // The listener refers to a local variable, so it is taken away before the test returns.
  PlayerPrefs::SetSavingFailsListener(nullptr);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("changed"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("new"), "x");
  EXPECT_EQ(PlayerPrefs::GetInt("best"), 900) << "a raise never lowers what the file held";
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST_F(PlayerPrefsFileTest, FailingWritesAreToldOnceAndRetriedAtASave) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  int told = 0;
  PlayerPrefs::SetSavingFailsListener([&] { ++told; });
  // The database file is already open, but SQLite creates its journal by path, and that path no
  // longer leads to a folder.
  fs::rename(dir, dir + ".away");
  WriteBytes(dir, "in the way");
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  EXPECT_TRUE(PlayerPrefs::savingFails());
  // Two changes failed, yet the listener hears once, when saving starts to fail.
  EXPECT_EQ(told, 1);
  fs::remove(dir);
  fs::rename(dir + ".away", dir);
  // No new change is made here, so the save alone has to write both held values.
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::savingFails());
  EXPECT_EQ(PlayerPrefs::unsavedChanges(), 0);
  PlayerPrefs::SetSavingFailsListener(nullptr);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

// The folder vanishes under the running game (the same failure a read-only folder or a full
// disk gives SQLite: the journal cannot be written). Works for root too, unlike chmod.
TEST_F(PlayerPrefsFileTest, AStoreThatStopsBeingWritableKeepsServingAndCatchesUpLater) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("gone", "soon");
  fs::rename(dir, dir + ".away");
  WriteBytes(dir, "in the way");

  const int warnings = Log::Count(LogLevel::Warning);
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::SetString("b", "x");
  PlayerPrefs::DeleteKey("gone");
  EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);  // once, not per change
  // The three waiting changes are the new "a", the added "b" and the deletion of "gone"; a
  // deletion counts like a set.
  EXPECT_EQ(PlayerPrefs::unsavedChanges(), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("b"), "x");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

  fs::remove(dir);
  fs::rename(dir + ".away", dir);
  // An ordinary change also retries what is waiting, so all four changes reach the file without a
  // call to Save.
  PlayerPrefs::SetInt("c", 3);
  EXPECT_EQ(PlayerPrefs::unsavedChanges(), 0);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("b"), "x");
  EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST_F(PlayerPrefsFileTest, AReadOnlyFolderKeepsServingWhatWasRead) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the test above covers it";
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Close();
  // Mode 0555 allows reading and entering the folder but not creating files in it, so the store
  // still opens and the first write fails for want of a journal.
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  const int warnings = Log::Count(LogLevel::Warning);
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::SetInt("b", 3);
  EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
}

// A child process writes two keys in turn, one transaction each, and is killed at some
// moment; whatever the moment, the file opens cleanly and holds either the old or the new
// value of each key.
TEST_F(PlayerPrefsFileTest, AKillAtAnyMomentLeavesOldOrNewValues) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The parent has no store file open at this point, which matters because an SQLite connection
    // must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      // _exit ends the child at once, without running the test framework's or the parent's exit
      // handlers a second time.
      if (!PlayerPrefs::Open(path)) _exit(1);
      // Continues from the stored number, so later rounds work on a store that has already been
      // through a kill.
      for (int i = PlayerPrefs::GetInt("n") + 1;; ++i) {
        PlayerPrefs::SetInt("n", i);
        PlayerPrefs::SetString("s", std::to_string(i));
        // A mark is sent at every fifth number, once both keys are written. The parent can thus
        // tell how much was certainly saved.
        if (i % 5 == 0 && write(pipeFds[1], "!", 1) != 1) _exit(2);
      }
    }
    // The parent gives up its own writing end, so if the child dies early, read returns 0 and the
    // test fails instead of waiting forever.
    close(pipeFds[1]);
    // Let it get going, then kill it wherever it is.
    char mark = 0;
    // Waits for 2, 3 and then 4 marks, so that the rounds are cut off at different points.
    for (int i = 0; i < 2 + round; ++i) ASSERT_EQ(read(pipeFds[0], &mark, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    // Shows that the child was killed while running and had not left by itself with code 1 or 2.
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(CorruptCopies(dir).empty());
    const int n = PlayerPrefs::GetInt("n", -1);
    const std::string s = PlayerPrefs::GetString("s");
    // The first round waits for two marks, sent at 5 and 10, so at least 10 was committed before
    // the kill; later rounds start higher.
    EXPECT_GE(n, 10);
    // "n" is written before "s" in a transaction of its own, so a kill between the two leaves,
    // say, n=12 with s=11. A larger gap, or s ahead of n, would mean a lost or reordered write.
    EXPECT_TRUE(s == std::to_string(n) || s == std::to_string(n - 1)) << "n=" << n << " s=" << s;
    // Closed before the next round forks.
    PlayerPrefs::Close();
  }
}

TEST(PlayerPrefsMemoryTest, MemoryStoreStartsEmptyAndForgetsOnReset) {
  PlayerPrefs::UseMemory();
  // The default of 1 differs from the 0 stored next, so the two reads can tell a missing key from
  // a stored zero.
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", 1), 1);
  PlayerPrefs::SetInt("Sound", 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", 1), 0);
  EXPECT_EQ(PlayerPrefs::path(), "");
  // A memory store has no file to fall behind, so its changes do not count as unsaved.
  EXPECT_EQ(PlayerPrefs::unsavedChanges(), 0);
  PlayerPrefs::UseMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
}

}  // namespace
}  // namespace engine

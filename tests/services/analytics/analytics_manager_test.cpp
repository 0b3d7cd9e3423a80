/*
 * Runs the analytics components against the local service, which appends one JSON line per entry
 * to a log in the data folder. DataUpload writes nothing until the dependency check has answered,
 * which takes two frames after Build: one to start the components and ask, one for the answer. The
 * tests cover that order, a data folder or log that cannot be written, the log kept in memory, the
 * move of a long log to a ".1" file, and the escaping of texts.
 */
#include "services/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../service_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "services/analytics/data_manager.h"
#include "services/analytics/local_analytics.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

/// The analytics components on the local service, in a data folder of the test's own that
/// holds the settings store, as the game's runs have it.
class AnalyticsTest : public ::testing::Test {
 protected:
  // The data path is set before DefaultPath is asked, so that the store opens in the test's
  // folder. The error count is shared by the process and starts from zero for each test.
  AnalyticsTest() {
    engine::Application::SetPersistentDataPath(folder.path().string());
    engine::PlayerPrefs::Open(engine::PlayerPrefs::DefaultPath());
    engine::Log::ResetCounts();
  }
  // The store and the data path are process-wide. This body runs before the members are destroyed,
  // so both have left the folder by the time it goes.
  ~AnalyticsTest() override {
    engine::PlayerPrefs::UseMemory();
    engine::Application::SetPersistentDataPath("");
  }

  /// Builds both components; the check starts in the next frame.
  void Build() {
    manager = engine.scene().CreateRoot("AnalyticsManager")->AddComponent<AnalyticsManager>();
    data = engine.scene().CreateRoot("DataManager")->AddComponent<DataManager>();
  }
  [[nodiscard]] fs::path Log() const { return folder.path() / "analytics.jsonl"; }

  TempFolder folder;
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  AnalyticsManager* manager = nullptr;
  DataManager* data = nullptr;
};

TEST_F(AnalyticsTest, AnEventSentBeforeTheServiceIsReadyIsDroppedForGood) {
  Build();
  // Neither this event, sent before the first frame, nor the one sent while the check is pending
  // is queued: the log ends with Start1 alone.
  data->DataUpload("Start0");
  engine.Step();  // the components start and the check is asked
  EXPECT_EQ(manager->dependencyStatus, DependencyStatus::UnavailableOther) << "no answer yet";
  data->DataUpload("Start0");
  EXPECT_FALSE(data->isReady);
  engine.Step();  // the answer
  ASSERT_TRUE(data->isReady);
  data->DataUpload("Start1");
  engine.Advance(1.0);
  EXPECT_EQ(LoggedEvents(Log()), std::vector<std::string>{"Start1"});
}

TEST_F(AnalyticsTest, AWritableLogSetsTheServiceUpForThisDevice) {
  Build();
  engine.Step();
  engine.Step();
  EXPECT_EQ(manager->dependencyStatus, DependencyStatus::Available);
  EXPECT_TRUE(manager->analyticsInitialized);
  EXPECT_EQ(manager->GetDeviceID(), engine::Application::deviceUniqueIdentifier());
  data->DataUpload("RAdsShow0");
  const std::string log = ReadFile(Log());
  // The log is searched as plain text, so a change in key order or spacing fails here even if the
  // JSON means the same.
  EXPECT_NE(log.find(R"("kind":"userProperty","name":"sign_up_method","value":"device identifier")"), std::string::npos)
      << log;
  EXPECT_NE(log.find(R"("kind":"userId","user":")" + engine::Application::deviceUniqueIdentifier() + "\""),
            std::string::npos);
  EXPECT_NE(log.find(R"("name":"RAdsShow0","parameters":{"RAdsShow0":1}})"), std::string::npos) << log;
}

TEST_F(AnalyticsTest, AnUnwritableDataFolderFailsTheCheckAndAnalyticsStaysOff) {
  // A plain file where the data folder should be: nothing can be made under it, even by root.
  const fs::path blocker = folder.path() / "blocker";
  std::ofstream(blocker) << "not a folder";
  // Redirected before Build, so the check meets the blocked path when the components start.
  engine::Application::SetPersistentDataPath((blocker / "data").string());
  Build();
  const int errors = engine::Log::Count(engine::LogLevel::Error);
  engine.Advance(0.5);
  EXPECT_EQ(manager->dependencyStatus, DependencyStatus::UnavailablePermission);
  EXPECT_FALSE(manager->analyticsInitialized);
  EXPECT_FALSE(data->isReady);
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), errors + 1) << "the failed check is logged";
  data->DataUpload("Start0");
  // The dropped event must not try to create the folder either.
  EXPECT_FALSE(fs::exists(blocker / "data"));
}

TEST_F(AnalyticsTest, AnEventTheServiceCannotWriteIsLostAndTheGameGoesOn) {
  Build();
  engine.Advance(0.1);
  ASSERT_TRUE(data->isReady);
  // A folder under the log's name makes the append fail; removing it lets the next event through,
  // and the lost one is not sent again.
  fs::remove(Log());
  fs::create_directory(Log());  // appending to a folder fails
  EXPECT_NO_THROW(data->DataUpload("Start0"));
  fs::remove(Log());
  data->DataUpload("Start1");
  EXPECT_EQ(LoggedEvents(Log()), std::vector<std::string>{"Start1"});
}

TEST_F(AnalyticsTest, WhileTheStoreIsInMemoryTheLogIsKeptInMemory) {
  engine::PlayerPrefs::UseMemory();
  auto local = std::make_shared<LocalAnalytics>();
  Build();
  // The service is exchanged between Build and the first frame, because the components start and
  // ask it for the check in that frame.
  manager->service = local;
  engine.Advance(0.1);
  ASSERT_TRUE(data->isReady);
  data->DataUpload("Start0");
  EXPECT_TRUE(local->path().empty());
  EXPECT_FALSE(fs::exists(Log()));
  ASSERT_FALSE(local->memoryLines().empty());
  EXPECT_NE(local->memoryLines().back().find(R"("name":"Start0")"), std::string::npos);
}

TEST_F(AnalyticsTest, ALogNearItsLimitIsMovedAsideAndTheNewLinesStartAFreshOne) {
  // One run of the service: the files it finds, and whether the log is moved before the first new
  // line is written.
  struct Case {
    const char* name;
    std::uintmax_t size;  // of the log before the run; 0: no log yet
    bool olderLog;        // an "analytics.jsonl.1" from an earlier move
    bool movedAside;
  };
  // The third log is still 10 bytes under the limit yet is moved, as the next line would pass it.
  // The fourth overwrites an existing ".1" file, so one older log is kept at most.
  const Case cases[] = {
      {"no log yet", 0, false, false},
      {"a small log grows in place", 4096, true, false},
      {"a log one line short of the limit", LocalAnalytics::kFileLimit - 10, false, true},
      {"a full log replaces the older one", LocalAnalytics::kFileLimit, true, true},
  };
  const fs::path older = Log().string() + ".1";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are cleared so that no case sees the last one's; removing a file that is not
    // there is no error.
    fs::remove(Log());
    fs::remove(older);
    const std::string before(c.size, 'x');
    if (c.size > 0) std::ofstream(Log(), std::ios::binary) << before;
    if (c.olderLog) std::ofstream(older) << "older\n";
    Build();
    engine.Advance(0.1);
    ASSERT_TRUE(data->isReady);
    data->DataUpload("Start0");
    EXPECT_EQ(LoggedEvents(Log()), std::vector<std::string>{"Start0"});
    // For a log that grows in place, this allows 4096 bytes of new lines. It says little about a
    // moved log, which has its own bound below.
    EXPECT_LE(fs::file_size(Log()), std::max<std::uintmax_t>(c.size, 4096) + 4096);
    if (c.movedAside) {
      EXPECT_EQ(ReadFile(older), before) << "the whole old log is kept once";
      EXPECT_LT(fs::file_size(Log()), 4096u);
    } else {
      // The old bytes must still lead the file: new lines are appended and nothing is rewritten.
      EXPECT_EQ(ReadFile(Log()).substr(0, before.size()), before);
      EXPECT_EQ(fs::exists(older), c.olderLog);
    }
    // The next Build makes a new pair and overwrites both pointers, so the old components have to
    // go first, or two managers would run side by side.
    engine.scene().Destroy(manager->gameObject());
    engine.scene().Destroy(data->gameObject());
    engine.Step();
  }
}

TEST(LocalAnalyticsTest, TextsAreWrittenAsJsonStrings) {
  const std::pair<std::string, std::string> cases[] = {
      {"Start0", R"("Start0")"},
      {R"(say "hi" \ bye)", R"("say \"hi\" \\ bye")"},
      {"tab\tline\nreturn\r", R"("tab\tline\nreturn\r")"},
      {std::string("bell\x07 del\x7f", 10), R"("bell\u0007 del\u007f")"},
      {"日本語", R"("日本語")"},
  };
  for (const auto& [text, json] : cases) {
    SCOPED_TRACE(json);
    EXPECT_EQ(LocalAnalytics::JsonString(text), json);
  }
}

}  // namespace
}  // namespace game::testing

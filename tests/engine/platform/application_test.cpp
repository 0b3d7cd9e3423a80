/*
 * Checks how the platform layer opens web addresses, names the player's languages, derives a
 * device id, picks its data and asset folders, judges network interfaces and quits through the
 * engine. Most of this is static state and process environment, so the tests point it at a fresh
 * temporary folder and at environment values of their own, call the static functions, and compare
 * results, warning counts and files. The fixture puts the static settings back after each test and
 * ScopedEnv does the same for the environment, which keeps tests independent of their order and of
 * the machine. The reachability and engine tests do without the fixture: they pass in hand-made
 * addresses or build an engine on a virtual backend.
 */
#include "engine/platform/application.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/language_names.h"
#include "engine/platform/network_reachability.h"
#include "engine/platform/sha256.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// mkdtemp replaces the X characters inside the string itself, so the pattern that was passed in is
// also the resulting path. The check is EXPECT because ASSERT cannot be used in a function that
// returns a value.
std::string MakeTempDir() {
  std::string pattern = testing::TempDir() + "app-XXXXXX";
  EXPECT_NE(mkdtemp(pattern.data()), nullptr);
  return pattern;
}

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnv {
 public:
  // An empty optional means the variable did not exist before, which differs from existing with an
  // empty value, so it is unset rather than set to "".
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const char* value) {
    // Only the first Set of a name records the old value. A loop that sets LANG for thirty cases
    // would otherwise restore the value of its own previous case.
    if (std::none_of(saved_.begin(), saved_.end(), [&](const auto& s) { return s.first == name; })) {
      const char* old = std::getenv(name.c_str());
      // The old value is copied into a string because the pointer from getenv may stop being valid
      // once setenv changes the same variable.
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    if (value) {
      setenv(name.c_str(), value, 1);
    } else {
      unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { root = MakeTempDir(); }
  void TearDown() override {
    // These settings are static and outlive the fixture object, so a test that changes one would
    // otherwise hand it to the next test. The environment is restored a little later, when the env
    // member is destroyed.
    Application::dryRunOpenURL = false;
    Application::machineIdPath = "/etc/machine-id";
    Application::SetPersistentDataPath("");
    Application::SetAssetPath("");
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string root;
  ScopedEnv env;
};

TEST_F(ApplicationTest, OpenURLOpensOnlyWebAddresses) {
  Application::dryRunOpenURL = true;
  // Besides other schemes, the list holds near misses: a scheme with no host, a single slash, no
  // scheme, a leading space, and a line break after an otherwise valid address.
  const char* refused[] = {"file:///etc/passwd",
                           "javascript:alert(1)",
                           "ftp://x",
                           "",
                           "http://",
                           "https:/example.org",
                           "example.org",
                           " https://example.org",
                           "https://example.org/\nrm -rf",
                           "mailto:a@b.c",
                           "data:text/html,<b>hi</b>"};
  // One accepted address comes first so that lastOpenedURL has a known value, which each refusal
  // below must leave as it is.
  ASSERT_TRUE(Application::OpenURL("https://example.org/start"));
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    const int warnings = Log::Count(LogLevel::Warning);
    EXPECT_FALSE(Application::OpenURL(url));
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/start");
  }
  // The scheme matches in any letter case, and the address is recorded exactly as given, without
  // being lowered or normalised.
  for (const char* url : {"https://example.org", "HTTP://EXAMPLE.ORG/a?b=1", "HtTpS://example.org/#x"}) {
    SCOPED_TRACE(url);
    EXPECT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(Application::lastOpenedURL(), url);
  }
}

TEST_F(ApplicationTest, OpenURLHandsTheAddressToXdgOpenAsOneArgument) {
  // A stand-in xdg-open that writes its arguments into a pipe the test reads.
  const std::string bin = root + "/bin";
  // Opening a fifo blocks until both ends are open, so the test waits for the script without
  // sleeping. It also means OpenURL must return while the script is still running: if it waited
  // for the script to end, neither side could go on.
  const std::string fifo = root + "/args";
  fs::create_directories(bin);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  {
    // The inner scope closes the script before it is run, since Linux refuses to execute a file
    // that is still open for writing.
    std::ofstream script(bin + "/xdg-open");
    // The script prints the number of arguments, a bar and the first argument. A URL split at its
    // space would give a count of 2.
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << fifo << "'\n";
  }
  fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
  // With this folder as the whole PATH, an xdg-open installed on the machine cannot be found
  // instead.
  env.Set("PATH", bin.c_str());

  // The address holds a command substitution, backquotes, a semicolon, a space and quotes. A shell
  // in between would run the touch and create the file tested for below.
  const std::string url = "https://example.org/?q=$(touch " + root + "/pwned);`id` &x='y'";
  ASSERT_TRUE(Application::OpenURL(url));
  std::ifstream received(fifo);
  std::string arguments((std::istreambuf_iterator<char>(received)), std::istreambuf_iterator<char>());
  EXPECT_EQ(arguments, "1|" + url);
  EXPECT_FALSE(fs::exists(root + "/pwned"));
  EXPECT_EQ(Application::lastOpenedURL(), url);
}

TEST_F(ApplicationTest, OpenURLFailsCleanlyWithoutXdgOpen) {
  // The folder exists but holds no xdg-open, so the start itself fails. OpenURL has to notice this
  // before it returns, and an address that was not opened must not be recorded.
  env.Set("PATH", root.c_str());
  const std::string before = Application::lastOpenedURL();
  const int warnings = Log::Count(LogLevel::Warning);
  EXPECT_FALSE(Application::OpenURL("https://example.org/none"));
  EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
  EXPECT_EQ(Application::lastOpenedURL(), before);
}

// Null and "" are separate inputs: null removes the variable, while "" leaves it set but empty.
// Both are expected to be passed over.
struct LocaleCase {
  const char* language;  // null: unset
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  const char* expected;
};

TEST_F(ApplicationTest, SystemLanguageFollowsTheLocaleVariablesInOrder) {
  // The first rows use LANG alone and cover spelling: region, encoding, modifier, hyphen and
  // letter case. The last rows cover priority: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. With
  // LANGUAGE "" and LC_ALL "es_ES.UTF-8" the result is Spanish although the two later variables
  // name Italian and French. In ":uk_UA:en" the empty first entry is skipped.
  const LocaleCase cases[] = {
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "French"},
      {nullptr, nullptr, nullptr, "zh_TW.UTF-8", "ChineseTraditional"},
      {nullptr, nullptr, nullptr, "zh_HK", "ChineseTraditional"},
      {nullptr, nullptr, nullptr, "zh_CN.GB2312", "ChineseSimplified"},
      {nullptr, nullptr, nullptr, "zh", "ChineseSimplified"},
      {nullptr, nullptr, nullptr, "C", "Unknown"},
      {nullptr, nullptr, nullptr, "C.UTF-8", "Unknown"},
      {nullptr, nullptr, nullptr, "POSIX", "Unknown"},
      {nullptr, nullptr, nullptr, nullptr, "Unknown"},
      {"", "", "", "", "Unknown"},
      {nullptr, nullptr, nullptr, "xx_YY", "Unknown"},
      {nullptr, nullptr, nullptr, "sr_RS@latin", "Serbian"},
      {nullptr, nullptr, nullptr, "sr_RS.UTF-8", "Serbian"},
      {nullptr, nullptr, nullptr, "hr_HR.UTF-8", "Croatian"},
      {nullptr, nullptr, nullptr, "bs_BA", "Bosnian"},
      {nullptr, nullptr, nullptr, "cy_GB", "Welsh"},
      {nullptr, nullptr, nullptr, "sw_KE", "Swahili"},
      {nullptr, nullptr, nullptr, "sq_AL", "Albanian"},
      {nullptr, nullptr, nullptr, "nb_NO.UTF-8", "Norwegian"},
      {nullptr, nullptr, nullptr, "en-US", "English"},
      {nullptr, nullptr, nullptr, "pt_BR", "Portuguese"},
      {nullptr, nullptr, nullptr, "he_IL", "Hebrew"},
      {nullptr, nullptr, nullptr, "fil_PH", "Filipino"},
      {nullptr, nullptr, nullptr, "fa_IR", "Persian"},
      {nullptr, nullptr, nullptr, "DE_de", "German"},
      {"de_DE:en_US", "it_IT", "ja_JP", "fr_FR", "German"},
      {":uk_UA:en", nullptr, nullptr, "fr_FR", "Ukrainian"},
      {"", "es_ES.UTF-8", "it_IT", "fr_FR", "Spanish"},
      {nullptr, "it_IT.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8", "Italian"},  // LC_ALL alone decides
      {nullptr, nullptr, "ja_JP.UTF-8", "fr_FR", "Japanese"},
      {nullptr, "", "ko_KR", "fr_FR", "Korean"},
  };
  for (const LocaleCase& c : cases) {
    // Null is shown as a dash because building a std::string from a null pointer is undefined.
    SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lcAll ? c.lcAll : "-") + " " +
                 (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
    // All four variables are set or removed for every case, so neither the previous case nor the
    // developer's own locale can decide the result.
    env.Set("LANGUAGE", c.language);
    env.Set("LC_ALL", c.lcAll);
    env.Set("LC_MESSAGES", c.lcMessages);
    env.Set("LANG", c.lang);
    EXPECT_EQ(Application::systemLanguage(), c.expected);
  }
}

TEST_F(ApplicationTest, SystemLanguagesListEveryPreferenceInOrderThenTheLocale) {
  struct Case {
    const char* language;
    const char* lang;
    std::vector<std::string> expected;
  };
  // Each language appears once, at its first mention: "nb:es" with LANG nb_NO gives Norwegian and
  // Spanish, without a second Norwegian. Entries with no known language are dropped, so
  // "C:xx:fr_FR::" leaves French alone, and a list with nothing usable is empty rather than
  // holding "Unknown".
  const std::vector<Case> cases = {
      {"nb:es", "nb_NO.UTF-8", {"Norwegian", "Spanish"}},
      {"sr@latin:hr:en", "sr_RS.UTF-8", {"Serbian", "Croatian", "English"}},
      {"C:xx:fr_FR::", "C", {"French"}},
      {nullptr, "de_DE", {"German"}},
      {"", "C", {}},
      {"pt_BR:pt:en", "en_US", {"Portuguese", "English"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + c.lang);
    env.Set("LANGUAGE", c.language);
    // LC_ALL and LC_MESSAGES rank above LANG, so they must be absent for the case's LANG to count.
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", c.lang);
    EXPECT_EQ(Application::systemLanguages(), c.expected);
  }
}

TEST_F(ApplicationTest, DeviceIdIsASaltedHashOfTheMachineId) {
  const std::string machineId = "4c4c4544004d3510804ac4c04f4e3232";
  Application::machineIdPath = root + "/machine-id";
  // The unnamed stream is destroyed at the end of the statement, which writes the file out before
  // the id is read from it.
  std::ofstream(Application::machineIdPath) << machineId << "\n";
  const std::string id = Application::deviceUniqueIdentifier();
  // A SHA-256 digest is 32 bytes, hence 64 hexadecimal digits.
  ASSERT_EQ(id.size(), 64u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
  EXPECT_EQ(id.find(machineId), std::string::npos);
  // Neither the bare id nor the whole line with its newline may hash to the result, as anyone
  // knowing the machine id could then recompute it with plain SHA-256.
  EXPECT_NE(id, Sha256::Hex(machineId));
  EXPECT_NE(id, Sha256::Hex(machineId + "\n"));

  // Opening the stream truncates the file, so it now holds another id. The changed result shows
  // that the identifier follows the file and is not fixed at the first call.
  std::ofstream(Application::machineIdPath) << "another-machine\n";
  EXPECT_NE(Application::deviceUniqueIdentifier(), id);
}

TEST_F(ApplicationTest, WithoutAMachineIdARandomIdIsMadeOnceAndKept) {
  Application::machineIdPath = root + "/no-machine-id";
  Application::SetPersistentDataPath(root + "/data");
  const std::string id = Application::deviceUniqueIdentifier();
  ASSERT_EQ(id.size(), 64u);
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
  EXPECT_TRUE(fs::exists(root + "/data/device-id"));

  // Another installation (another data folder) gets another id.
  Application::SetPersistentDataPath(root + "/other");
  EXPECT_NE(Application::deviceUniqueIdentifier(), id);
  // Going back to the first folder must bring back its id, so the id belongs to the folder and not
  // to the latest call.
  Application::SetPersistentDataPath(root + "/data");
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

  // A folder that cannot be written still gives an id that holds for the run.
  std::ofstream(root + "/file") << "x";
  Application::SetPersistentDataPath(root + "/file/data");
  const int warnings = Log::Count(LogLevel::Warning);
  const std::string unsaved = Application::deviceUniqueIdentifier();
  EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
  EXPECT_EQ(unsaved.size(), 64u);
  EXPECT_EQ(Application::deviceUniqueIdentifier(), unsaved);
}

TEST_F(ApplicationTest, DataAndAssetFoldersFollowTheEnvironmentUnlessSet) {
  env.Set("HOME", "/home/player");
  env.Set("XDG_DATA_HOME", "/xdg/data");
  EXPECT_EQ(Application::persistentDataPath(), "/xdg/data/tessaro");
  // An empty path ends any earlier choice, so the next call works the folder out from the
  // environment just set.
  Application::SetPersistentDataPath("");
  // The XDG rules require absolute paths, so a relative value counts as unset and the folder under
  // HOME is used.
  env.Set("XDG_DATA_HOME", "relative/ignored");
  EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/tessaro");
  Application::SetPersistentDataPath("");
  env.Set("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/tessaro");
  Application::SetPersistentDataPath("/chosen");
  EXPECT_EQ(Application::persistentDataPath(), "/chosen");

  EXPECT_EQ(Application::assetPath(), TESSARO_ASSET_DIR);
  Application::SetAssetPath("/elsewhere");
  EXPECT_EQ(Application::assetPath(), "/elsewhere");
}

// The braces zero the whole structure, leaving the port at 0, and inet_pton stores the address in
// network byte order. Callers must pass a valid dotted address.
sockaddr_in V4(const char* text) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  inet_pton(AF_INET, text, &address.sin_addr);
  return address;
}

sockaddr_in6 V6(const char* text) {
  sockaddr_in6 address{};
  address.sin6_family = AF_INET6;
  inet_pton(AF_INET6, text, &address.sin6_addr);
  return address;
}

// Three conditions must hold together: the interface is up, it is not flagged as loopback, and its
// address is one that reaches beyond the machine and its link. IFF_RUNNING is not needed, as the
// "global v6" case passes without it.
TEST(NetworkReachabilityTest, OnlyAnUpNonLoopbackInterfaceWithARoutableAddressCounts) {
  const sockaddr_in lan = V4("192.168.1.20");
  const sockaddr_in loopback = V4("127.0.0.1");
  const sockaddr_in selfAssigned = V4("169.254.10.2");
  const sockaddr_in unset = V4("0.0.0.0");
  const sockaddr_in6 global6 = V6("2001:db8::5");
  const sockaddr_in6 linkLocal6 = V6("fe80::1");
  const sockaddr_in6 loopback6 = V6("::1");
  // A family other than IPv4 or IPv6 must be refused by its sa_family alone, since the remaining
  // bytes are no IP address.
  sockaddr other{};
  other.sa_family = AF_UNIX;
  const auto* lanAddress = reinterpret_cast<const sockaddr*>(&lan);
  struct Case {
    const char* name;
    unsigned flags;
    const sockaddr* address;
    bool expected;
  };
  const Case cases[] = {
      {"lan up", IFF_UP | IFF_RUNNING, lanAddress, true},
      {"lan down", IFF_RUNNING, lanAddress, false},
      {"loopback flag", IFF_UP | IFF_LOOPBACK, lanAddress, false},
      {"127.0.0.1", IFF_UP, reinterpret_cast<const sockaddr*>(&loopback), false},
      {"169.254", IFF_UP, reinterpret_cast<const sockaddr*>(&selfAssigned), false},
      {"0.0.0.0", IFF_UP, reinterpret_cast<const sockaddr*>(&unset), false},
      {"global v6", IFF_UP, reinterpret_cast<const sockaddr*>(&global6), true},
      {"link-local v6", IFF_UP, reinterpret_cast<const sockaddr*>(&linkLocal6), false},
      {"::1", IFF_UP, reinterpret_cast<const sockaddr*>(&loopback6), false},
      {"no address", IFF_UP, nullptr, false},
      {"not ip", IFF_UP, &other, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CountsAsReachable(c.flags, c.address), c.expected);
  }
}

// Both callbacks write to one list, so a test can check their order as well as that they ran.
class FocusRecorder : public Component {
 public:
  std::vector<std::string> calls;
  void OnApplicationFocus(bool focus) override { calls.push_back(focus ? "focus" : "unfocus"); }
  void OnApplicationQuit() override { calls.push_back("quit"); }
};

TEST(ApplicationEngineTest, QuitLeavesThroughTheEngineAndScreenReadsItsBackend) {
  EXPECT_EQ(Screen::width(), 0);
  Application::Quit();  // no engine: nothing to do, nothing breaks
  {
    auto backend = std::make_unique<VirtualBackend>(ScreenSize{720, 1280});
    // The engine takes ownership of the backend, so this plain pointer is kept for resizing and is
    // valid only while the engine lives.
    VirtualBackend* virtualBackend = backend.get();
    Engine engine(std::move(backend));
    auto* recorder = engine.scene().CreateRoot("Root")->AddComponent<FocusRecorder>();
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    // The new size shows without a Step in between, so Screen asks the backend at each call and
    // keeps no copy.
    virtualBackend->Resize({1080, 1920});
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);

    engine.Step();
    Application::Quit();
    EXPECT_TRUE(engine.quitting());
    // The callbacks run inside Quit, losing focus first and then quitting. The exact comparison
    // also shows that the step before it reported no focus change.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"unfocus", "quit"}));
  }
  // With the engine gone there is no backend to ask, and Screen reports 0 again as it did at the
  // start.
  EXPECT_EQ(Screen::height(), 0);
}

}  // namespace
}  // namespace engine

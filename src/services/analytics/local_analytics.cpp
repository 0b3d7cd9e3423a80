/*
 * Records analytics as one JSON object per line, in a file or, when PlayerPrefs has no path, in
 * memory. CheckDependencies settles the destination unless a path was given, so it comes before
 * any write. The setters and LogEvent all write through Append, which does nothing until
 * collection is enabled and moves a full file aside first. A failed write throws: the setters log
 * it, while LogEvent passes it on to its caller.
 */
#include "services/analytics/local_analytics.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "services/service_dispatcher.h"

namespace game {
namespace {

constexpr const char* kCategory = "services";
constexpr const char* kFileName = "analytics.jsonl";

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The text takes 20 characters, as in "2026-12-23T00:00:00Z", plus the terminator.
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buffer;
}

std::string Number(double value) {
  std::ostringstream out;
  // JSON needs a point as the decimal mark and no digit grouping, whatever the global locale is.
  // With 17 significant digits a double reads back exactly; 1.0 is written as 1.
  out.imbue(std::locale::classic());
  out.precision(17);
  out << value;
  return out.str();
}

// Whether the file can be opened for appending, its folder made first.
DependencyStatus CheckWritable(const std::string& path) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // The error is not examined, because a missing folder makes the opening below fail anyway.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  // Append mode creates a missing file and leaves existing lines untouched.
  std::ofstream out(path, std::ios::app);
  if (!out) {
    engine::LogWarning(kCategory, "the analytics log {} cannot be written", path);
    return DependencyStatus::UnavailablePermission;
  }
  return DependencyStatus::Available;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value that is none of the enumerators.
  return "UnavailableOther";
}

LocalAnalytics::LocalAnalytics(std::string path) : path_(std::move(path)) {}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
  // A path given at construction or chosen by an earlier check is kept.
  if (path_.empty() && !inMemory_) {
    if (engine::PlayerPrefs::path().empty()) {
      inMemory_ = true;
    } else {
      path_ = (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
    }
  }
  // The answer comes on a later frame, as a real service's would.
  ServiceDispatcher::Post(0.f, [path = path_, onAnswer = std::move(onAnswer)] {
    // Works on a copy of the path, so the callback does not need this object to be alive. An empty
    // path here means memory, where there is nothing to check.
    const DependencyStatus status = path.empty() ? DependencyStatus::Available : CheckWritable(path);
    if (onAnswer) onAnswer(status);
  });
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  try {
    Append("userProperty", "\"name\":" + JsonString(name) + ",\"value\":" + JsonString(value));
  } catch (const std::exception& error) {
    engine::LogDebug(kCategory, "{}", error.what());
  }
}

void LocalAnalytics::SetUserId(const std::string& userId) {
  // Remembered even while collection is off, so that events logged later carry it.
  userId_ = userId;
  try {
    Append("userId", "\"user\":" + JsonString(userId));
  } catch (const std::exception& error) {
    engine::LogDebug(kCategory, "{}", error.what());
  }
}

void LocalAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName, double value) {
  // An event "RAdsShow0" sent by DataManager ends in
  // "name":"RAdsShow0","parameters":{"RAdsShow0":1}}.
  Append("event", "\"user\":" + JsonString(userId_) + ",\"name\":" + JsonString(eventName) + ",\"parameters\":{" +
                      JsonString(parameterName) + ":" + Number(value) + "}");
}

void LocalAnalytics::Append(const std::string& kind, const std::string& fields) {
  if (!collectionEnabled_) return;
  // The fields must be finished JSON members without outer braces, and not empty, since a comma
  // precedes them.
  const std::string line = "{\"time\":" + JsonString(UtcNow()) + ",\"kind\":" + JsonString(kind) + "," + fields + "}";
  if (inMemory_) {
    memoryLines_.push_back(line);
    return;
  }
  // The extra 1 counts the line break.
  RotateIfFull(line.size() + 1);
  std::ofstream out(path_, std::ios::app);
  out << line << '\n';
  // Buffered text may fail only when it reaches the file, so the flush has to come before the
  // stream is tested.
  out.flush();
  if (!out) throw std::runtime_error("the analytics log " + path_ + " cannot be written");
}

void LocalAnalytics::RotateIfFull(std::uintmax_t adding) const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  // A file that does not exist yet reports an error and needs no move. Reaching the limit exactly
  // is still allowed.
  if (error || size + adding <= kFileLimit) return;
  // One older log is kept, as with the program's own log file.
  std::filesystem::rename(path_, path_ + ".1", error);
  // A failed move does not stop the write: the line goes to the current file, which then grows
  // past the limit.
  if (error) engine::LogDebug(kCategory, "the analytics log {} could not be moved aside: {}", path_, error.message());
}

std::string LocalAnalytics::JsonString(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as control characters;
    // unsigned, they are copied unchanged and UTF-8 text survives.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7f) {
          out += "\\u00";
          out += kHex[u >> 4];
          out += kHex[u & 15];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace game

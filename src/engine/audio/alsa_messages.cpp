#include "engine/audio/alsa_messages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

// libasound's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void LogAlsaMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
  char message[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  LogDebug("engine", "ALSA {}:{} ({}) {}{}{}", file ? file : "?", line, function ? function : "?", message,
           error ? ": " : "", error ? std::strerror(error < 0 ? -error : error) : "");
}

// SDL reaches ALSA when no driver is set or when ALSA is among the ones set.
bool SdlMayUseAlsa() {
  const char* drivers = std::getenv("SDL_AUDIODRIVER");
  return !drivers || !*drivers || std::strstr(drivers, "alsa") != nullptr;
}

}  // namespace

void RouteAlsaMessagesToLog() {
  if (!SdlMayUseAlsa()) return;
  // Kept open for the process's life: the handler must stay in place while SDL uses ALSA.
  static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&LogAlsaMessage);
}

}  // namespace engine

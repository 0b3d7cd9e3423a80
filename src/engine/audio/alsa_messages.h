#pragma once

namespace engine {

/// libasound writes every failed step of opening a device to stderr (eight lines on a machine
/// without a sound card) before SDL gets to report the failure, which the audio module logs
/// in one line. Routes libasound's messages to the log's debug level (shown with --verbose)
/// instead. libasound is taken by its soname at run time, as SDL takes it, so that both share
/// one copy; without it this does nothing. Call before SDL opens audio.
void RouteAlsaMessagesToLog();

}  // namespace engine

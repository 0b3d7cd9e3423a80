#pragma once

struct sockaddr;

namespace engine {

/// Whether an interface with these `ifa_flags` and this address gives a way out: up, not
/// loopback, and an IPv4 or IPv6 address that is neither loopback, link-local nor unset.
[[nodiscard]] bool CountsAsReachable(unsigned int interfaceFlags, const sockaddr* address);

}  // namespace engine

/*
 * Judges one interface address by its flags and address family, without keeping state.
 * Application::internetReachability() calls it along the system's list until one address passes.
 */
#include "engine/platform/network_reachability.h"

#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

namespace engine {

bool CountsAsReachable(unsigned int interfaceFlags, const sockaddr* address) {
  // getifaddrs lists interfaces without an address too, with a null pointer.
  if (!address || !(interfaceFlags & IFF_UP) || (interfaceFlags & IFF_LOOPBACK)) return false;
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    const std::uint32_t ip = ntohl(v4->sin_addr.s_addr);
    const bool loopback = (ip >> 24) == 127;
    // 169.254/16 is what an interface gives itself when no network answered.
    const bool linkLocal = (ip >> 16) == 0xA9FE;
    return ip != 0 && !loopback && !linkLocal;
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    const in6_addr& ip = v6->sin6_addr;
    return !IN6_IS_ADDR_UNSPECIFIED(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_LINKLOCAL(&ip);
  }
  return false;
}

}  // namespace engine

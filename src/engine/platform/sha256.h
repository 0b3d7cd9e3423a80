#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// SHA-256 (FIPS 180-4) over bytes fed in any number of pieces. Used for identifiers that
/// must not reveal what they were made from; not meant for bulk data.
class Sha256 {
 public:
  Sha256();
  /// Appends bytes to the message.
  void Update(std::string_view bytes);
  /// The 32-byte digest of everything fed so far; the object must not be updated afterwards.
  [[nodiscard]] std::array<std::uint8_t, 32> Finish();
  /// The digest of `bytes` as 64 lowercase hex characters.
  [[nodiscard]] static std::string Hex(std::string_view bytes);

 private:
  void Compress(const std::uint8_t* block);
  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t totalBytes_ = 0;
};

}  // namespace engine

/*
 * Checks SHA-256 in two ways: one-shot hex digests against known values, then a message fed in
 * random pieces against the same message fed at once. The second test compares the hasher only
 * with itself, so correct values rest on the first.
 */
#include "engine/platform/sha256.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace engine {
namespace {

struct Vector {
  std::string message;
  const char* digest;
};

// Lengths around 55/56 and 64 bytes cross the padding boundary, where hashes usually break.
TEST(Sha256Test, MatchesReferenceDigests) {
  // Padding adds a 0x80 byte and an 8-byte length: 55 + 1 + 8 = 64 just fills one block, while 56
  // bytes need a second.
  const Vector vectors[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Vector& v : vectors) {
    SCOPED_TRACE(v.message.size());
    EXPECT_EQ(Sha256::Hex(v.message), v.digest);
  }
}

TEST(Sha256Test, PiecewiseUpdatesEqualOneShot) {
  // The fixed seed repeats the same bytes and cuts on each run.
  std::mt19937 random(7);
  std::string message(1000, '\0');
  for (char& c : message) c = static_cast<char>(random());
  Sha256 pieces;
  for (std::size_t at = 0; at < message.size();) {
    // From 0 to 69 bytes, so a piece can be empty or longer than a 64-byte block; the minimum ends
    // the last one with the message.
    const std::size_t n = std::min<std::size_t>(random() % 70, message.size() - at);
    pieces.Update(std::string_view(message).substr(at, n));
    at += n;
  }
  Sha256 whole;
  whole.Update(message);
  EXPECT_EQ(pieces.Finish(), whole.Finish());
}

}  // namespace
}  // namespace engine

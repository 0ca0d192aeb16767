#include "platform/linux/nt_hash.h"

#include <array>
#include <bit>
#include <cstring>

namespace vekt {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr size_t kBlockSize = 64;
using Digest = std::array<uint32_t, 4>;

struct Round {
  uint32_t (*mix)(uint32_t, uint32_t, uint32_t);
  uint32_t constant;
  std::array<int, 4> rotations;
  std::array<uint8_t, 16> order;
};

constexpr Round kRounds[] = {
    {[](uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); },
     0,
     {3, 7, 11, 19},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {[](uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (x & z) | (y & z); },
     0x5A827999,
     {3, 5, 9, 13},
     {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},
    {[](uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; },
     0x6ED9EBA1,
     {3, 9, 11, 15},
     {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15}},
};

void Absorb(Digest& digest, const uint8_t* block) {
  std::array<uint32_t, 16> words{};
  std::memcpy(words.data(), block, kBlockSize);
  Digest state = digest;
  for (const Round& round : kRounds) {
    for (size_t step = 0; step < words.size(); ++step) {
      const auto [a, b, c, d] = state;
      const uint32_t sum = a + round.mix(b, c, d) + words[round.order[step]] + round.constant;
      state = {d, std::rotl(sum, round.rotations[step % 4]), b, c};
    }
  }
  for (size_t index = 0; index < digest.size(); ++index) digest[index] += state[index];
}

}  // namespace

Bytes NtHash(TextView password) {
  Bytes message = ToUtf16Bytes(password);
  const auto bitCount = std::bit_cast<std::array<uint8_t, 8>>(uint64_t{message.size()} * 8);
  message.push_back(0x80);
  while ((message.size() + bitCount.size()) % kBlockSize != 0) message.push_back(0);
  message.insert(message.end(), bitCount.begin(), bitCount.end());

  Digest digest = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  for (size_t at = 0; at < message.size(); at += kBlockSize) Absorb(digest, &message[at]);
  const auto bytes = std::bit_cast<std::array<uint8_t, sizeof digest>>(digest);
  return {bytes.begin(), bytes.end()};
}

}  // namespace vekt

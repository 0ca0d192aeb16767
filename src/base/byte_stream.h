// Little-endian fields, as every binary format of Windows has them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/bytes.h"

namespace vekt {

/// Never reads past the end: from the first read that would, every read gives zero or no bytes and `ok` is false.
/// So a parser reads a record's fields and asks once.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : rest_(bytes) {}

  uint8_t U8() { return Number<uint8_t>(); }
  uint16_t U16() { return Number<uint16_t>(); }
  uint32_t U32() { return Number<uint32_t>(); }
  uint64_t U64() { return Number<uint64_t>(); }

  ByteView Take(size_t count) {
    if (count > rest_.size()) {
      Fail();
      return {};
    }
    return std::exchange(rest_, rest_.subspan(count)).first(count);
  }

  /// For a parser that finds a field malformed.
  void Fail() {
    ok_ = false;
    rest_ = {};
  }

  bool ok() const { return ok_; }
  /// What has not been read yet.
  ByteView rest() const { return rest_; }

 private:
  template <class T>
  T Number() {
    uint64_t number = 0;
    const ByteView bytes = Take(sizeof(T));
    for (size_t i = 0; i < bytes.size(); ++i) number |= uint64_t{bytes[i]} << 8 * i;
    return static_cast<T>(number);
  }

  ByteView rest_;
  bool ok_ = true;
};

class ByteWriter {
 public:
  ByteWriter& U8(uint8_t number) { return Number(number); }
  ByteWriter& U16(uint16_t number) { return Number(number); }
  ByteWriter& U32(uint32_t number) { return Number(number); }
  ByteWriter& U64(uint64_t number) { return Number(number); }

  ByteWriter& Append(ByteView bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }

  size_t size() const { return bytes_.size(); }
  /// Hands over what was written, and leaves the writer empty.
  Bytes Finish() { return std::exchange(bytes_, {}); }

 private:
  template <class T>
  ByteWriter& Number(T number) {
    for (size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<uint8_t>(number >> 8 * i));
    return *this;
  }

  Bytes bytes_;
};

}  // namespace vekt

// The event log of another machine. Failures are Win32 errors.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "base/status.h"
#include "base/text.h"
#include "platform/domain_account.h"

namespace vekt::event_log {

/// Next fails with this after the last event.
inline constexpr Code kNoMoreItems = 259;

/// One value of an event: a string, an array of strings or a 16-bit number. Any other, and a path that selects
/// nothing, is std::monostate.
using Value = std::variant<std::monostate, Text, Texts, int16_t, uint16_t>;
/// One value for each selected path, or why they could not be had.
using Event = Result<std::vector<Value>>;

/// Reads the events of one query, oldest first.
class Reader {
 public:
  /// Fails when there is no session with that machine: it never reads this machine's log in its place.
  static Result<Reader> Connect(const Text& host, const DomainAccount& account);

  Reader(Reader&&) noexcept;
  Reader& operator=(Reader&&) noexcept;
  ~Reader();

  Status Query(const Text& channel, const Text& xpath);
  /// Chooses the values of the events, by XPath. Until this has succeeded they have none.
  Status Select(const Texts& valuePaths);
  /// Waits for at least one event, and gives at most `limit`.
  Result<std::vector<Event>> Next(uint32_t limit);

 private:
  struct State;
  explicit Reader(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace vekt::event_log
